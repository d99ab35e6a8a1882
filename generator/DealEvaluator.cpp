/*
 * Measures the hands of a deal from each suit's card bits and length: points, controls, stoppers,
 * tricks and shape. Simple card tests read the deal directly, while the other measures go through
 * mCached or mCachedSuit, which return the stored value when its stamp equals the caller's and
 * otherwise run the lambda and store the result. Larger measures ask the smaller ones with the
 * same stamp, so one request can fill several entries. The stamp is the whole key: neither the
 * deal nor the pair profile is compared, so changing either under a stamp already used needs
 * mClear first.
 */
#include "generator/DealEvaluator.h"

#include <stdexcept>

#include "core/Ut.h"
#include "profile/BiddingConventionTables.h"

namespace {

// The index checks return their argument so that they can stand inside a subscript; they throw
// while the entry is being looked up, before mCached runs.
int seatIndex(const int& seat) {
  if (seat < 0 || seat > 3) throw std::out_of_range("CFixedLenVecPlayer4::operator[]");
  return seat;
}
int suitIndex(const int& suit) {
  if (suit < 0 || suit > 3) throw std::out_of_range("CFixedLenVecSuit4::operator[]");
  return suit;
}
int pairIndex(const int& partnership) {
  if (partnership < 0 || partnership > 1) throw std::out_of_range("CFixedLenVecPartnership2::operator[]");
  return partnership;
}

int holdingOf(const CDeal& deal, int seat, int suit) { return deal.mHand(seat).m_holdings[suit]; }
int lengthOf(const CDeal& deal, int seat, int suit) { return deal.mHand(seat).m_lengths[suit]; }

// Honours A K Q J T held, of the holding's five top cards.
constexpr int honourCount(int top5) {
  int n = 0;
  for (int b = 0; b < 5; ++b) n += (top5 >> b) & 1;
  return n;
}

int systemOf(const sPairProfile& profile) {
  return profile.m_biddingConventions.mGetSetting(ConvSlot::BIDDING_SYSTEM);
}

}  // namespace

void CDealEvaluator::mClear() {
  auto clear = [](auto& table) {
    for (auto& e : table) e = sEntry{};
  };
  auto clear2 = [&](auto& table) {
    for (auto& row : table) clear(row);
  };
  // A cache table added to the class must also be listed in this function, or its old stamps
  // survive the clear and answer for a later deal.
  for (SeatTable* t : {&m_hcp, &m_totalPoints, &m_aces, &m_kings, &m_playingTricks, &m_balanced, &m_distribution,
                       &m_longest, &m_shortest, &m_longerMajor, &m_quickTricks})
    clear(*t);
  for (SeatSuitTable* t : {&m_stopper, &m_suitPlayingTricks, &m_firstRound, &m_secondRound, &m_keycards,
                           &m_suitDistribution, &m_aceOrKing, &m_twoTop, &m_suitQuickTricks})
    clear2(*t);
  clear(m_pairTotal);
  clear(m_pairHcp);
  clear2(m_pairLength);
  // Before any deal the suit measures answer "no suit" and the shortest length 13.
  for (int s = 0; s < 4; ++s) {
    // This must follow the clearing above, which sets these fields to 0. The first request with a
    // stamp other than -1 overwrites both value and length.
    m_longest[s].value = m_shortest[s].value = m_longerMajor[s].value = 5;
    m_shortest[s].length = 13;
  }
  m_computations = 0;
}

// The entry is stamped only after compute() returns, so a failed computation leaves it uncounted
// and unchanged. compute() may ask for other cached measures, but asking for its own entry would
// recurse without end. Yes-or-no measures are stored as 0 or 1.
template <class F>
int CDealEvaluator::mCached(sEntry& entry, const int& stamp, F compute) {
  if (entry.stamp == stamp) return entry.value;
  entry.value = compute();
  entry.stamp = stamp;
  ++m_computations;
  return entry.value;
}

// For the suit measures: compute() returns the suit and sets the entry's length.
template <class F>
int CDealEvaluator::mCachedSuit(sEntry& entry, const int& stamp, F compute) {
  if (entry.stamp == stamp) return entry.value;
  // The length is written through the reference while the suit is worked out, so suit and length
  // share one stamp and the length getters need no entry of their own.
  entry.value = compute(entry.length);
  entry.stamp = stamp;
  ++m_computations;
  return entry.value;
}

// ---- card tests (not cached) ----

bool CDealEvaluator::mHasAce(const int& seat, const int& suit, const CDeal& deal, const int&) {
  return (holdingOf(deal, seatIndex(seat), suitIndex(suit)) & ACE) != 0;
}
bool CDealEvaluator::mHasKing(const int& seat, const int& suit, const CDeal& deal, const int&) {
  return (holdingOf(deal, seatIndex(seat), suitIndex(suit)) & KING) != 0;
}
bool CDealEvaluator::mHasQueen(const int& seat, const int& suit, const CDeal& deal, const int&) {
  return (holdingOf(deal, seatIndex(seat), suitIndex(suit)) & QUEEN) != 0;
}
int CDealEvaluator::mSuitLength(const int& seat, const int& suit, const CDeal& deal, const int&) {
  return lengthOf(deal, seatIndex(seat), suitIndex(suit));
}
int CDealEvaluator::mSuitHCP(const int& seat, const int& suit, const CDeal& deal, const int&) {
  return HoldingHcp(holdingOf(deal, seatIndex(seat), suitIndex(suit)));
}
int CDealEvaluator::mSuitHonours(const int& seat, const int& suit, const CDeal& deal, const int&) {
  // The shift brings the ten down to bit 0 and the ace to bit 4: a holding of 0x1900 (A K T)
  // becomes 0x19, which has three bits set.
  return honourCount((holdingOf(deal, seatIndex(seat), suitIndex(suit)) >> 8) & 0x1F);
}

// ---- cached card tests ----

bool CDealEvaluator::mHasAceOrKing(const int& seat, const int& suit, const CDeal& deal, const int& stamp) {
  return mCached(m_aceOrKing[seatIndex(seat)][suitIndex(suit)], stamp,
                 [&] { return (holdingOf(deal, seat, suit) & (ACE | KING)) != 0; });
}
bool CDealEvaluator::mHasTwoTopHonours(const int& seat, const int& suit, const CDeal& deal, const int& stamp) {
  return mCached(m_twoTop[seatIndex(seat)][suitIndex(suit)], stamp, [&] {
    const int h = holdingOf(deal, seat, suit);
    // Addition binds tighter than >=, so the three tests are summed first and the sum is compared
    // with 2.
    return ((h & ACE) != 0) + ((h & KING) != 0) + ((h & QUEEN) != 0) >= 2;
  });
}
// The ace or a void gives first-round control.
bool CDealEvaluator::mHasFirstRoundControl(const int& seat, const int& suit, const CDeal& deal, const int& stamp) {
  return mCached(m_firstRound[seatIndex(seat)][suitIndex(suit)], stamp,
                 [&] { return (holdingOf(deal, seat, suit) & ACE) != 0 || lengthOf(deal, seat, suit) == 0; });
}
// The king or a singleton gives second-round control. A void does not count here, nor does an ace
// with small cards, so a caller who wants either round must ask both measures; a bare ace
// satisfies both.
bool CDealEvaluator::mHasSecondRoundControl(const int& seat, const int& suit, const CDeal& deal, const int& stamp) {
  return mCached(m_secondRound[seatIndex(seat)][suitIndex(suit)], stamp,
                 [&] { return (holdingOf(deal, seat, suit) & KING) != 0 || lengthOf(deal, seat, suit) == 1; });
}

// ---- counts and points ----

int CDealEvaluator::mNumAces(const int& seat, const CDeal& deal, const int& stamp) {
  return mCached(m_aces[seatIndex(seat)], stamp, [&] {
    int n = 0;
    for (int u = 0; u < 4; ++u) n += (holdingOf(deal, seat, u) & ACE) != 0;
    return n;
  });
}
int CDealEvaluator::mNumKings(const int& seat, const CDeal& deal, const int& stamp) {
  return mCached(m_kings[seatIndex(seat)], stamp, [&] {
    int n = 0;
    for (int u = 0; u < 4; ++u) n += (holdingOf(deal, seat, u) & KING) != 0;
    return n;
  });
}
// Counts the four aces and the king of the given suit, so the result runs from 0 to 5; the queen
// is not counted. The ace count comes from the seat's own entry and is shared by all four suits.
int CDealEvaluator::mKeycards(const int& seat, const int& suit, const CDeal& deal, const int& stamp) {
  return mCached(m_keycards[seatIndex(seat)][suitIndex(suit)], stamp,
                 [&] { return mNumAces(seat, deal, stamp) + ((holdingOf(deal, seat, suit) & KING) != 0); });
}
int CDealEvaluator::mHCP(const int& seat, const CDeal& deal, const int& stamp) {
  return mCached(m_hcp[seatIndex(seat)], stamp, [&] {
    int n = 0;
    for (int u = 0; u < 4; ++u) n += mSuitHCP(seat, u, deal, stamp);
    return n;
  });
}
int CDealEvaluator::mPartnershipHCP(const int& partnership, const CDeal& deal, const int& stamp) {
  // Partnership p consists of seats p and p + 2: 0 is seats 0 and 2, 1 is seats 1 and 3.
  return mCached(m_pairHcp[pairIndex(partnership)], stamp,
                 [&] { return mHCP(partnership, deal, stamp) + mHCP(partnership + 2, deal, stamp); });
}

// Shape points of one suit, on one of three scales chosen by the profile's bidding system. The
// profile is not part of the cache key, so one stamp must go with one profile.
int CDealEvaluator::mSuitDistributionPoints(const int& seat, const int& suit, const CDeal& deal, const int& stamp,
                                            const sPairProfile& profile) {
  return mCached(m_suitDistribution[seatIndex(seat)][suitIndex(suit)], stamp, [&] {
    const int h = holdingOf(deal, seat, suit);
    const int L = lengthOf(deal, seat, suit);
    const int system = systemOf(profile);
    if (system == ConvValue::LA_MAJEURE) {
      if (L == 0) return 3;
      // Comparing the whole holding with a single card matches only the bare honour. Such a king
      // or queen earns nothing for shortness here, where a small singleton earns 2.
      if (L == 1) return (h == KING || h == QUEEN) ? 0 : 2;
      if (L == 2) return 1;
      // Length counts from the sixth card: six cards give 1, seven give 2, and three to five give
      // 0.
      return L >= 6 ? L - 5 : 0;
    }
    if (system == ConvValue::FORUM_D) {
      // These are exact holdings: a bare king or queen, or a doubleton K Q, K J or Q J. Any
      // further card in the suit makes the comparison fail.
      if (h == KING || h == QUEEN || h == (KING | QUEEN) || h == (KING | JACK) || h == (QUEEN | JACK)) return -1;
      // A five-card suit counts only when headed by the jack or better (0x200); a suit of six or
      // more counts whatever its cards. Shortness earns nothing on this scale.
      if (L >= 6 || (L == 5 && h >= 0x200)) {
        int points = L - 4;
        // One extra point for ten and nine together, or for a ten among at least three honours,
        // the ten itself being one of them.
        if ((h & 0x180) == 0x180 || ((h & TEN) != 0 && mSuitHonours(seat, suit, deal, stamp) >= 3)) ++points;
        // The mask looks at ace down to nine, and the match is A J T without K, Q or 9. That
        // holding has just gained the extra point as three honours with the ten, so this takes it
        // back: A J T and two small cards score 1 + 1 - 1 = 1.
        if ((h & 0x1F80) == 0x1300) --points;
        return points;
      }
      return 0;
    }
    if (L == 0) return 3;
    if (L == 1) return (h == KING || h == QUEEN) ? 1 : 2;
    // A doubleton Q J loses its shortness point, just as a bare king or queen above drops from 2
    // to 1.
    if (L == 2) return h == (QUEEN | JACK) ? 0 : 1;
    return 0;
  });
}

int CDealEvaluator::mDistributionPoints(const int& seat, const CDeal& deal, const int& stamp,
                                        const sPairProfile& profile) {
  return mCached(m_distribution[seatIndex(seat)], stamp, [&] {
    int points = 0;
    for (int u = 0; u < 4; ++u) points += mSuitDistributionPoints(seat, u, deal, stamp, profile);
    if (systemOf(profile) == ConvValue::LA_MAJEURE) {
      const int longest = mLongestSuit(seat, deal, stamp);
      const int n = mLongestSuitLength(seat, deal, stamp);
      // A strong two-suiter earns a bonus when both suits have five or more cards and at least 6
      // high-card points: 1 point, or 2 when the longest has six. A 5-5-2-1 hand with a small
      // singleton scores 0 + 0 + 1 + 2 from its suits and 1 here, 4 in all. Thirteen cards leave
      // room for only one such second suit, so the bonus is added at most once.
      if (n >= 5 && mSuitHCP(seat, longest, deal, stamp) >= 6)
        for (int u = 0; u < 4; ++u)
          if (u != longest && lengthOf(deal, seat, u) >= 5 && mSuitHCP(seat, u, deal, stamp) >= 6)
            points += n >= 6 ? 2 : 1;
    }
    return points;
  });
}

int CDealEvaluator::mTotalPoints(const int& seat, const CDeal& deal, const int& stamp, const sPairProfile& profile) {
  return mCached(m_totalPoints[seatIndex(seat)], stamp,
                 [&] { return mHCP(seat, deal, stamp) + mDistributionPoints(seat, deal, stamp, profile); });
}
int CDealEvaluator::mPartnershipTotalPoints(const int& partnership, const CDeal& deal, const int& stamp,
                                            const sPairProfile& profile) {
  return mCached(m_pairTotal[pairIndex(partnership)], stamp, [&] {
    // Both hands are valued with the one profile given.
    return mTotalPoints(partnership, deal, stamp, profile) + mTotalPoints(partnership + 2, deal, stamp, profile);
  });
}

// ---- shape ----

int CDealEvaluator::mPartnershipSuitLength(const int& partnership, const int& suit, const CDeal& deal,
                                           const int& stamp) {
  return mCached(m_pairLength[pairIndex(partnership)][suitIndex(suit)], stamp, [&] {
    return mSuitLength(partnership, suit, deal, stamp) + mSuitLength(partnership + 2, suit, deal, stamp);
  });
}

int CDealEvaluator::mLongestSuit(const int& seat, const CDeal& deal, const int& stamp) {
  return mCachedSuit(m_longest[seatIndex(seat)], stamp, [&](int& length) {
    // The scan starts at suit 3 and moves down only for a strictly longer suit, so a tie goes to
    // the higher suit. Lengths 4, 4, 3, 2 for suits 0 to 3 give suit 1.
    int best = 3;
    length = lengthOf(deal, seat, 3);
    for (int u = 2; u >= 0; --u)
      if (lengthOf(deal, seat, u) > length) best = u, length = lengthOf(deal, seat, u);
    return best;
  });
}
int CDealEvaluator::mLongestSuitLength(const int& seat, const CDeal& deal, const int& stamp) {
  // This call fills the entry for the stamp and also checks the seat, so the plain subscript below
  // is in range and its length current.
  mLongestSuit(seat, deal, stamp);
  return m_longest[seat].length;
}
int CDealEvaluator::mShortestSuit(const int& seat, const CDeal& deal, const int& stamp) {
  return mCachedSuit(m_shortest[seatIndex(seat)], stamp, [&](int& length) {
    // Ties go to the higher suit here too, since only a strictly shorter one replaces it.
    int best = 3;
    length = lengthOf(deal, seat, 3);
    for (int u = 2; u >= 0; --u)
      if (lengthOf(deal, seat, u) < length) best = u, length = lengthOf(deal, seat, u);
    return best;
  });
}
int CDealEvaluator::mShortestSuitLength(const int& seat, const CDeal& deal, const int& stamp) {
  mShortestSuit(seat, deal, stamp);
  return m_shortest[seat].length;
}
int CDealEvaluator::mLongerMajor(const int& seat, const CDeal& deal, const int& stamp) {
  return mCachedSuit(m_longerMajor[seatIndex(seat)], stamp, [&](int& length) {
    const int hearts = lengthOf(deal, seat, 2), spades = lengthOf(deal, seat, 3);
    length = hearts > spades ? hearts : spades;
    // Equal majors answer 3, the spades.
    return hearts > spades ? 2 : 3;
  });
}
int CDealEvaluator::mLongerMajorLength(const int& seat, const CDeal& deal, const int& stamp) {
  mLongerMajor(seat, deal, stamp);
  return m_longerMajor[seat].length;
}

bool CDealEvaluator::mIsBalanced(const int& seat, const CDeal& deal, const int& stamp) {
  return mCached(m_balanced[seatIndex(seat)], stamp, [&] {
    int doubletons = 0;
    for (int u = 0; u < 4; ++u) {
      const int L = lengthOf(deal, seat, u);
      if (L > 5 || L < 2) return false;
      doubletons += L == 2;
    }
    // With every suit between 2 and 5 cards, two doubletons can only mean 5-4-2-2. Refusing that
    // leaves 4-3-3-3, 4-4-3-2 and 5-3-3-2.
    return doubletons != 2;
  });
}

// ---- stoppers and tricks ----

int CDealEvaluator::mStopper(const int& seat, const int& suit, const CDeal& deal, const int& stamp) {
  // Holdings are compared as numbers: a higher card outweighs all lower ones together, so each
  // threshold means "this holding or better". The results are the stopper constants of the header.
  return mCached(m_stopper[seatIndex(seat)][suitIndex(suit)], stamp, [&] {
    const int h = holdingOf(deal, seat, suit);
    const int L = lengthOf(deal, seat, suit);
    if (h == ACE) return 1;
    if (L <= 1) return 0;
    // With two cards, A Q or A K is a double stopper, a king or any other ace a full one, and a
    // queen half.
    if (L == 2) return h >= 0x1400 ? 3 : h >= 0x800 ? 2 : h >= 0x400 ? 1 : 0;
    // With three cards, A J T or better is double, a queen or better full and a jack half; A J 9
    // (0x1280) falls just short of double.
    if (L == 3) return h >= 0x1300 ? 3 : h >= 0x400 ? 2 : h >= 0x200 ? 1 : 0;
    // The ace test must come before the 0xD00 one: A T and two small cards is at least 0x1100 and
    // would otherwise pass as K Q T or better. Four or more small cards still count as a half
    // stopper.
    return h >= 0x1200 ? 3 : h >= 0x1000 ? 2 : h >= 0xD00 ? 3 : h >= 0x300 ? 2 : 1;
  });
}

// Quick tricks in halves, so that they stay whole numbers: A K Q is 6, A K 4, A Q 3, a lone ace or
// K Q 2, and a king with at least one other card 1. A bare king gives 0. The tests run from the
// strongest holding down, and the first that fits decides.
int CDealEvaluator::mSuitQuickTricksX2(const int& seat, const int& suit, const CDeal& deal, const int& stamp) {
  return mCached(m_suitQuickTricks[seatIndex(seat)][suitIndex(suit)], stamp, [&] {
    const int h = holdingOf(deal, seat, suit);
    if (h >= 0x1C00) return 6;
    if (h >= 0x1800) return 4;
    if (h >= 0x1400) return 3;
    if (h >= 0xC00) return 2;
    if (h >= 0x800 && lengthOf(deal, seat, suit) >= 2) return 1;
    return 0;
  });
}
int CDealEvaluator::mQuickTricksX2(const int& seat, const CDeal& deal, const int& stamp) {
  return mCached(m_quickTricks[seatIndex(seat)], stamp, [&] {
    int n = 0;
    for (int u = 0; u < 4; ++u) n += mSuitQuickTricksX2(seat, u, deal, stamp);
    return n;
  });
}

int CDealEvaluator::mSuitPlayingTricksX2(const int& seat, const int& suit, const CDeal& deal, const int& stamp) {
  return mCached(m_suitPlayingTricks[seatIndex(seat)][suitIndex(suit)], stamp,
                 [&] { return CUt::mPlayingTricksX2(holdingOf(deal, seat, suit), lengthOf(deal, seat, suit)); });
}
int CDealEvaluator::mPlayingTricksX2(const int& seat, const CDeal& deal, const int& stamp) {
  return mCached(m_playingTricks[seatIndex(seat)], stamp, [&] {
    int n = 0;
    for (int u = 0; u < 4; ++u) n += mSuitPlayingTricksX2(seat, u, deal, stamp);
    return n;
  });
}
