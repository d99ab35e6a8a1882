// The compute tree of the chart for the player whose partner has made a forcing call: first the
// strong two-club sequences and the auctions with an eight-card fit, then, without a fit, new
// suits, rebids, notrump with the suits stopped, the fourth suit and the best call left.

#include <algorithm>

#include "bidding/BiddingSituation.h"
#include "bidding/ChartRegistration.h"
#include "flowcharts/constructive/ConstructiveCharts.h"
#include "flowcharts/constructive/ForcedContext.h"
#include "flowcharts/constructive/ForcedInterpret.h"
#include "profile/BiddingConventions.h"

using namespace constructive;

namespace forced {
namespace {

using C = ForcedCompute;

const sBiddingConventions& Card(const C& c) { return c.mOurCard(); }
// A pass or double gives kNoSuit, while a notrump bid gives NOTRUMP, so callers still test for a
// suit.
int PartnerStrain(const C& c) { return IsBid(c.m_call2) ? BID_STRAIN(c.m_call2) : kNoSuit; }
bool HoldsAnAce(const C& c) {
  for (int s = CLUBS; s <= SPADES; ++s)
    if (c.m_holdings[s] & (1 << 12)) return true;
  return false;
}
// Neither opponent has shown four or more cards in the suit.
bool Safe(const C& c, int s) { return !c.mOpponentShown(s, 4); }

// ---- The root, strong two clubs and Kokish --------------------------------------------------

bool StrongTwoClubsWaiting(C& c) {
  const sBiddingConventions& card = Card(c);
  if (!card.mTwoLevelOpeningsIsWeakTwos() || card.mBiddingSystemIsPrecision()) return false;
  if (c.m_openingCall != B(2, CLUBS)) return false;
  // The first 2C in the auction settles the answer, whether or not the call two places later is
  // 2D.
  for (int i = 0; i < c.m_callCount; ++i)
    if (c.mCallAt(i) == B(2, CLUBS)) return i + 2 < c.m_callCount && c.mCallAt(i + 2) == B(2, DIAMONDS);
  return false;
}

bool PartnerMajorAfterWaiting(C& c) {
  // An opponent's double on my right does not spoil the sequence, but a bid does. On a no the tree
  // goes on to OldRoot, and a Kokish auction is picked up from there.
  return c.m_call4 == B(2, DIAMONDS) && (c.m_call2 == B(2, HEARTS) || c.m_call2 == B(2, SPADES)) && !IsBid(c.m_call1);
}

bool WaitingResponderFits(C& c) {
  // Under Kokish the 2S relay comes before any support, so even a hand with a fit goes to
  // WaitingRebidWithoutFit, whose first step bids it.
  if (Card(c).mKokishIsOn() && c.m_call2 == B(2, HEARTS)) return false;
  const int s = PartnerStrain(c);
  return IsMajor(s) && c.CombinedMin(s) >= 8;
}

bool TwoOverOneDelayedSupport(C& c) {
  if (c.m_callCount < 6) return false;
  // This condition and the next three match those in Interpret, so the bid chosen here is read
  // back as delayed support.
  if (c.m_call6 != c.m_openingCall || (c.m_call6 != B(1, HEARTS) && c.m_call6 != B(1, SPADES))) return false;
  const int s = BID_STRAIN(c.m_call6);
  if (!IsBid(c.mCheapest(s)) || c.mCheapest(s) >= B(3, NOTRUMP)) return false;
  if (!Card(c).mBiddingSystemIsTwoOverOne()) return false;
  if (!c.mInfoAt(c.m_callCount - 4).m_GameForcing) return false;
  return c.Len(s) >= 3 && c.m_myShownLengths[s].min < 3;
}

bool MajorFitSuit(C& c) { return IsMajor(c.m_fitSuit); }
// FindABid asks this late, after the five-card suits, delayed support, rebids, notrump and
// four-card suits, so a minor fit is raised only when none of those gave a call.
bool MinorFitSuit(C& c) { return IsMinor(c.m_fitSuit); }

bool KokishRelayAnswered(C& c) {
  // Seen from the opener: m_call8 and m_call4 are my 2C and 2H, m_call6 and m_call2 partner's 2D
  // and 2S.
  return Card(c).mKokishIsOn() && c.m_call8 == B(2, CLUBS) && c.m_call6 == B(2, DIAMONDS) &&
         c.m_call4 == B(2, HEARTS) && c.m_call2 == B(2, SPADES);
}

// The point tests read the two ends of the partnership's range. With a major fit and 24 to 27
// points, game is possible but not certain and 23 is reached, so the tree arrives at
// ThreeLevelRaise.
bool GameCertain(C& c) { return c.TpMin() >= 26; }
bool GamePossible(C& c) { return c.TpMax() >= 26; }
bool SlamCertain(C& c) { return c.TpMin() >= 32; }
bool ThreeLevelValues(C& c) { return c.TpMin() >= 23; }
// Five of a minor needs two points more than the game in GamePossible.
bool MinorGamePossible(C& c) { return c.TpMax() >= 28; }

bool SlamOrLongMinor(C& c) {
  // A seven-card minor of my own goes to the slam chart at 32 points even without a fit. Major
  // fits have already left the tree at OldRoot.
  if (c.TpMin() >= 32 && (c.Len(CLUBS) >= 7 || c.Len(DIAMONDS) >= 7)) return true;
  if (c.m_fitSuit == kNoSuit) return false;
  return c.TpMin() >= 32;
}

// Partner's call with code 22 shows long suits; I look for a fit in one of them.
bool QuorTest(C& c) {
  // The three passes below rank the hands: three cards in partner's long suit say yes, then a
  // six-card unbid suit of my own says no, and only then is a doubleton enough.
  if (c.m_code2 != 22 || IsBid(c.m_call1)) return false;
  for (int s = CLUBS; s <= SPADES; ++s)
    if (c.mPartnerMin(s) >= 5 && c.Len(s) >= 3) return true;
  for (int s = CLUBS; s <= SPADES; ++s)
    if (c.m_unbidSuits[s] && c.Len(s) >= 6) return false;
  for (int s = CLUBS; s <= SPADES; ++s)
    if (c.mPartnerMin(s) >= 5 && c.Len(s) >= 2) return true;
  return false;
}

// Five of the minor against the cheapest bid in it, judged; without a judgement, the points.
bool MinorGameJudged(C& c) {
  const int f = c.m_fitSuit;
  const TCall cheapest = c.mCheapest(f);
  // With the cheapest bid already at five of the minor or beyond there is nothing to compare, and
  // the points decide.
  if (IsBid(cheapest) && cheapest < B(5, f)) {
    // The parity of my seat names our side, since partners sit two seats apart.
    const int declarer = c.mBiddingSituation().mFindDeclarer(f, c.m_me % 2);
    const TCall judged = c.mBiddingSituation().mJudgeTwoCalls(c.m_specialCodes, B(5, f), declarer, 0, 0, cheapest,
                                                              declarer, 0, 0, NO_CALL);
    if (judged == B(5, f)) return true;
    // Only these two verdicts are taken. Any other result falls through to the 28 points.
    if (judged == cheapest) return false;
  }
  return c.TpMin() >= 28;
}

TCall WaitingRebidWithFit(C& c) {
  const int m = PartnerStrain(c);
  if (c.TpMin() >= 32) return B(4, NOTRUMP);
  // An ace alone is 4 high-card points, so a weak hand may hold one. It then stays at the three
  // level, because the jump to game denies an ace.
  if (c.m_totalPoints < 6 && c.m_hcp <= 4) return HoldsAnAce(c) ? B(3, m) : B(4, m);
  return B(3, m);
}

// The steps follow AfterWaiting: 3C claims nothing of its own, while 2NT promises 4 high-card
// points and two cards in the suits partner has not shown.
TCall WaitingRebidWithoutFit(C& c) {
  if (Card(c).mKokishIsOn() && c.m_call2 == B(2, HEARTS)) return B(2, SPADES);
  if (c.m_totalPoints <= 3) return B(3, CLUBS);
  // A five-card major comes before five diamonds, so a hand with both bids the major.
  if (c.m_longerMajorLength >= 5 && c.m_unbidSuits[c.m_longerMajor]) return c.mCheapest(c.m_longerMajor);
  if (c.Len(DIAMONDS) >= 5) return B(3, DIAMONDS);
  if (c.m_hcp >= 4 && c.m_shortestLength >= 2 && c.m_longestLength <= 6) return B(2, NOTRUMP);
  if (c.m_totalPoints <= 5) return B(3, CLUBS);
  if (c.Len(CLUBS) >= 7 && c.m_shortestLength < 2) return B(4, CLUBS);
  // A singleton in diamonds or a major partner has not bid would break what 2NT promises, so such
  // a hand falls back on 3C.
  for (int s = DIAMONDS; s <= SPADES; ++s)
    if (!c.m_partnerSuits[s] && c.Len(s) < 2) return B(3, CLUBS);
  return B(2, NOTRUMP);
}

// The test before this leaf has already found this bid to exist below 3NT.
TCall DelayedMajorSupport(C& c) { return c.mCheapest(BID_STRAIN(c.m_openingCall)); }

TCall KokishRebid(C& c) {
  // The balanced range is tested first, so 26 points with five hearts and no suit shorter than two
  // cards bid 2NT, not hearts.
  if (c.m_hcp >= 25 && c.m_hcp <= 27 && c.m_shortestLength >= 2) return B(2, NOTRUMP);
  // Past this line the hand holds exactly five hearts, as the readings of the two-suited answers
  // need.
  if (c.Len(HEARTS) < 5 || c.Len(HEARTS) >= 6) return B(3, HEARTS);
  if (c.Len(CLUBS) >= 4) return B(3, CLUBS);
  if (c.Len(DIAMONDS) >= 4) return B(3, DIAMONDS);
  if (c.Len(SPADES) == 4) return B(3, SPADES);
  return B(3, HEARTS);
}

TCall MajorGame(C& c) {
  const int f = c.m_fitSuit;
  // Partner is already at game in our suit, and another bid would only raise the level.
  if (IsBid(c.m_call2) && BID_STRAIN(c.m_call2) == f && LevelOf(c.m_call2) >= 4) return PASS;
  if (c.mLegal(B(4, f))) return B(4, f);
  // When 4H is no longer legal, say over 4S, the cheapest heart bid is 5H.
  return c.mCheapest(f);
}

// My double, partner's forced answer, my cue bid, and partner's four of our minor that forces
// nothing: that is partner's sign-off. Without the values for game opposite a minimum advance (the
// minor game test said no) five of the minor would raise a hand that has said it holds no more.
bool PartnerSignedOffAfterMyCueBid(const C& c) {
  constexpr int kCueBidCode = 9;
  const int f = c.m_fitSuit;
  // Two calls at a time keeps to our side: m_call8 and m_call4 are mine, m_call2 is partner's. A
  // major fit fails at once.
  return IsMinor(f) && c.m_call2 == B(4, f) && c.m_call8 == DOUBLE && c.m_code4 == kCueBidCode &&
         !c.mInfoAt(c.m_callCount - 2).m_Forcing;
}

// Reached with a major or a minor fit. When four of the suit is gone a minor may go on to five,
// but a major passes.
TCall ThreeLevelRaise(C& c) {
  const int f = c.m_fitSuit;
  if (PartnerSignedOffAfterMyCueBid(c)) return PASS;
  if (c.mLegal(B(3, f))) return B(3, f);
  if (c.mLegal(B(4, f))) return B(4, f);
  if (IsMinor(f) && c.mLegal(B(5, f))) return B(5, f);
  return PASS;
}

// The pass is checked first, because opposite partner's four of the minor the cheapest bid would
// be five.
TCall SignOff(C& c) { return PartnerSignedOffAfterMyCueBid(c) ? PASS : c.mCheapest(c.m_fitSuit); }

// The suit among those partner has shown that suits my hand best.
TCall QuorAnswer(C& c) {
  // The first suit with five from partner and three here gives the answer unless a higher one is
  // longer. Clubs at 5 + 3 = 8 lose to spades at 4 + 5 = 9.
  for (int s = CLUBS; s <= SPADES; ++s) {
    if (c.mPartnerMin(s) < 5 || c.Len(s) < 3) continue;
    for (int t = s + 1; t <= SPADES; ++t)
      if (c.mPartnerMin(t) >= 4 && c.mPartnerMin(t) + c.Len(t) > c.mPartnerMin(s) + c.Len(s)) return c.mCheapest(t);
    return c.mCheapest(s);
  }
  auto bestByHcp = [&c](int partnerMin, int mine) {
    int best = kNoSuit;
    // The comparison is strict, so equal high cards leave the lower suit in place.
    for (int s = CLUBS; s <= SPADES; ++s)
      if (c.mPartnerMin(s) >= partnerMin && c.Len(s) >= mine && (best == kNoSuit || c.m_suitHcp[s] > c.m_suitHcp[best]))
        best = s;
    return best;
  };
  if (const int s = bestByHcp(4, 3); s != kNoSuit) return c.mCheapest(s);
  if (const int s = bestByHcp(5, 2); s != kNoSuit) return c.mCheapest(s);
  return c.mCheapest(NOTRUMP);
}

TCall MinorGame(C& c) {
  const int f = c.m_fitSuit;
  if (Card(c).mCABConventionIsOn() && c.m_opponentsSilent && c.m_unbidSuits[f] && c.m_myShownLengths[f].min <= 2 &&
      B(5, f) > c.mCheapest(f))
    return B(4, f);
  return c.mLegal(B(5, f)) ? B(5, f) : PASS;
}

// ---- Without a fit: new suits, rebids and notrump -------------------------------------------

bool UnbidFiveCardSuit(C& c) {
  // A suit in which an opponent has shown five cards is not counted.
  for (int s = SPADES; s >= CLUBS; --s)
    if (c.m_unbidSuits[s] && c.Len(s) >= 5 && !c.mOpponentShown(s, 5)) return true;
  return false;
}

bool UnbidFiveCardShowable(C& c) {
  if (c.m_lowestLegalBid <= B(3, CLUBS)) return true;
  if (c.m_lowestLegalBid > B(3, SPADES)) return false;
  // Suits below this strain would need the four level. With 3H the lowest legal bid, five diamonds
  // do not count.
  for (int s = BID_STRAIN(c.m_lowestLegalBid); s <= SPADES; ++s) {
    if (!c.m_unbidSuits[s] || c.Len(s) < 5) continue;
    if (IsMajor(s) || c.Len(s) >= 6) return true;
    // A five-card minor at this height is worth showing only if a suit that notrump would need
    // lacks a full stopper.
    for (int t = CLUBS; t <= SPADES; ++t)
      if ((c.m_unbidSuits[t] || c.mOpponentShown(t, 4)) && c.Stop(t) < 2) return true;
  }
  return false;
}

// Partner has shown five cards in the suit: by the lengths read, or by bidding it twice.
bool PartnerShowedFive(const C& c, int s) { return PartnerMinWithRebid(c, s) >= 5; }

int DelayedSupportSuit(const C& c) {
  for (int s : {HEARTS, SPADES}) {
    if (!IsBid(c.mCheapest(s)) || c.Len(s) != 3 || c.m_myShownLengths[s].min >= 3) continue;
    if (c.mCheapest(s) <= B(3, SPADES) && c.mPartnerMin(s) == 4 && c.m_myShownLengths[s].max == 3) return s;
    // Three cards opposite the five partner showed by bidding the suit twice make the 5-3 fit,
    // up to game in it.
    if (c.mCheapest(s) <= B(4, s) && PartnerShowedFive(c, s)) return s;
  }
  return kNoSuit;
}
bool DelayedSupportTest(C& c) { return DelayedSupportSuit(c) != kNoSuit; }

bool SixCardMajorToRebid(C& c) {
  // A nine-card minor fit comes before rebidding my major.
  if (c.CombinedMin(CLUBS) >= 9 || c.CombinedMin(DIAMONDS) >= 9) return false;
  return IsMajor(c.m_mySixCardSuit);
}

// Rebid1 is shared by six-card majors and minors. Seven cards with 26 points go to game, 25 points
// may jump, and the rest make the cheapest rebid.
bool SixCardSuitGame(C& c) {
  const int s = c.m_mySixCardSuit;
  if (c.m_lowestLegalBid > B(4, s)) return false;
  if (c.TpMin() < 26) return false;
  return c.Len(s) >= 7;
}

bool SixCardSuitJump(C& c) {
  const int s = c.m_mySixCardSuit;
  // With two of the suit still available, three of it is a full level above the lowest legal bid.
  // Interpret then counts it as a jump and reads the same 25 points.
  if (c.m_lowestLegalBid > B(2, s)) return false;
  return c.TpMin() >= 25;
}

bool PartnerShowedNotrump(C& c) {
  // A cheapest notrump bid of 4NT is past game, so the notrump leaf is not entered from here.
  if (c.mCheapest(NOTRUMP) == B(4, NOTRUMP)) return false;
  for (int i : c.mPartnerCallIndexes()) {
    const int code = c.mInfoAt(i).m_EngineCode;
    if (code == 8) return true;
    // A call whose shown strain is notrump does not count when it carries one of these three
    // codes.
    if (code != 29 && code != 22 && code != 23 && c.mShownStrainAt(i) == NOTRUMP) return true;
  }
  return false;
}

bool SuitsStoppedTest(C& c) {
  if (c.mCheapest(NOTRUMP) == B(4, NOTRUMP)) return false;
  // With this system and code, a full stopper in the suit partner bid is the whole test.
  if (c.mOurCard().BiddingSystemIsLaMajeure() && c.m_code2 == 82) {
    const int s = PartnerStrain(c);
    return IsSuit(s) && c.Stop(s) >= 2;
  }
  // Covered suits need no stopper from me when the open suits are counted: those shown through
  // code 9 and those where partner has four cards.
  bool covered[4] = {false, false, false, false};
  for (int i = (c.m_callCount + 2) % 4; i < c.m_callCount; ++i)
    if (c.mInfoAt(i).m_EngineCode == 9 && IsSuit(c.mShownStrainAt(i))) covered[c.mShownStrainAt(i)] = true;
  for (int s = CLUBS; s <= SPADES; ++s)
    if (c.mPartnerMin(s) >= 4) covered[s] = true;
  int n = 0, first = kNoSuit;
  for (int s = CLUBS; s <= SPADES; ++s) {
    if (!(c.m_unbidSuits[s] || c.m_opponentSuits[s]) || covered[s]) continue;
    if (n++ == 0) first = s;
  }
  for (int m : {CLUBS, DIAMONDS}) {
    if (c.CombinedMin(m) < 9 || c.m_shortestLength >= 2) continue;
    // A nine-card minor with a short suit rules notrump out. The exception is a singleton in a
    // suit where partner has four, with the minor no longer than nine.
    const bool singletonInPartnersSuit =
        c.m_shortestLength == 1 && c.mPartnerMin(c.m_shortestSuit) >= 4 && c.CombinedMin(m) == 9;
    if (!singletonInPartnersSuit) return false;
  }
  // With one suit open, a full stopper (2) in it decides. Otherwise the loop below asks a partial
  // one (1) in unbid suits and a full one in the opponents' uncovered suits.
  if (n == 1) return c.Stop(first) >= 2;
  for (int s = CLUBS; s <= SPADES; ++s) {
    if (c.m_unbidSuits[s] && c.Stop(s) < 1) return false;
    if (c.m_opponentSuits[s] && !covered[s] && c.Stop(s) < 2) return false;
  }
  return true;
}

bool SixCardMinorToRebid(C& c) {
  const int s = c.m_mySixCardSuit;
  if (!IsMinor(s)) return false;
  // When my minor can only be bid above 3NT, another suit with an eight-card fit comes first.
  for (int t = CLUBS; t <= SPADES; ++t)
    if (t != s && c.CombinedMin(t) >= 8 && c.mCheapest(s) > B(3, NOTRUMP)) return false;
  return true;
}

bool FourCardCandidate(const C& c, int s) { return c.m_unbidSuits[s] && c.Len(s) >= 4 && !c.mOpponentShown(s, 5); }

bool UnbidFourCardSuit(C& c) {
  // With an eight-card fit anywhere, a four-card suit is worth showing only below 3NT. Otherwise
  // the tree goes to FindABid, where a minor fit can be raised.
  bool anyFit = false;
  for (int s = CLUBS; s <= SPADES; ++s)
    if (c.CombinedMin(s) >= 8) anyFit = true;
  bool any = false, anyBelowGame = false;
  for (int s = CLUBS; s <= SPADES; ++s) {
    if (!FourCardCandidate(c, s)) continue;
    any = true;
    if (IsBid(c.mCheapest(s)) && c.mCheapest(s) < B(3, NOTRUMP)) anyBelowGame = true;
  }
  if (anyFit && !anyBelowGame) return false;
  return any;
}

bool FourCardSuitAtTwoLevel(C& c) {
  for (int s = CLUBS; s <= SPADES; ++s)
    if (c.m_unbidSuits[s] && c.Len(s) >= 4 && IsBid(c.mCheapest(s)) && c.mCheapest(s) <= B(2, SPADES)) return true;
  return false;
}

bool FourCardSuitAtThreeLevel(C& c) {
  // No suit is looked for here, because UnbidFourCardSuit has already found one on the way to this
  // node.
  if (c.m_lowestLegalBid <= B(3, CLUBS)) return true;
  if (c.m_lowestLegalBid > B(3, SPADES)) return false;
  for (int s = BID_STRAIN(c.m_lowestLegalBid); s <= SPADES; ++s)
    if (c.m_unbidSuits[s] && c.Len(s) >= 4) return true;
  return false;
}

bool FourthSuitAvailable(C& c) {
  if (c.mAnyOpponentSuit()) return false;
  if (c.mUnbidCount() != 1) return false;
  // The fourth suit is used once: an earlier call with code 11 blocks it.
  return !c.mAnyCallCarries(11);
}

// An unbid major gives kNoSuit, in line with the table, where class 11 goes to minors only.
int FourthSuitOf(const C& c) {
  if (c.m_unbidSuits[CLUBS]) return CLUBS;
  if (c.m_unbidSuits[DIAMONDS]) return DIAMONDS;
  return kNoSuit;
}

bool FourthSuitValues(C& c) {
  const sBiddingConventions& card = Card(c);
  if (card.mFourthSuitForcingIsFourthSuitForcingOneRound() && !card.mFourthSuitForcingIsFourthSuitForcingGame() &&
      c.m_code4 == 168)
    return false;
  const int f = FourthSuitOf(c);
  if (f == kNoSuit || c.Stop(f) < 1) return false;
  // Opposite 12 points this asks 13 at the two level and 15 at the three level. Both exceed what
  // Interpret reads into the bid, 11 and 14, so the hand is at least as good as shown.
  if (c.mLegal(B(2, f))) return c.m_totalPoints >= 25 - c.m_partnerTp.min;
  if (c.mLegal(B(3, f))) return c.m_totalPoints >= 27 - c.m_partnerTp.min;
  return false;
}

TCall FirstUnbidFrom(const C& c, int length, TCall none) {
  // Spades come first, so a hand with five spades and five hearts bids spades.
  for (int s = SPADES; s >= CLUBS; --s)
    if (c.m_unbidSuits[s] && c.Len(s) >= length) return c.mCheapest(s);
  return none;
}

TCall UnbidFiveCard(C& c) { return FirstUnbidFrom(c, 5, B(3, NOTRUMP)); }
// The last argument is what is bid when no unbid suit has the length.
TCall UnbidFourCard(C& c) { return FirstUnbidFrom(c, 4, B(2, NOTRUMP)); }

// Suits visited from the strain of the lowest legal bid up to spades, then from clubs upward.
template <class F>
int FirstFromLowestStrain(const C& c, F take) {
  // Suits that can still be bid at the current level come first. With 2H the lowest the order is
  // hearts, spades, clubs, diamonds. With notrump the lowest the first loop is empty and the
  // second visits all four.
  const int st = IsBid(c.m_lowestLegalBid) ? BID_STRAIN(c.m_lowestLegalBid) : CLUBS;
  for (int s = st; s <= SPADES; ++s)
    if (take(s)) return s;
  for (int s = CLUBS; s < st && s <= SPADES; ++s)
    if (take(s)) return s;
  return kNoSuit;
}

TCall UnbidFourCardAbove(C& c) {
  const int s = FirstFromLowestStrain(c, [&c](int t) { return c.m_unbidSuits[t] && c.Len(t) >= 4; });
  // With 3D the lowest legal bid and four cards in both clubs and hearts, this gives 3H and not
  // 4C.
  return s == kNoSuit ? B(3, NOTRUMP) : c.mCheapest(s);
}

TCall DelayedSupport(C& c) {
  const int s = DelayedSupportSuit(c);
  // From 27 points the support jumps: with 2H the cheapest, 26 points bid 2H and 27 bid 3H. Above
  // three of the suit the cheapest bid is all that is left.
  return c.TpMin() < 27 || c.mCheapest(s) > B(3, s) ? c.mCheapest(s) : B(3, s);
}

TCall SixCardGame(C& c) {
  const int s = c.m_mySixCardSuit;
  // With game already forced, the low rebid saves room.
  if (c.m_gameForceEstablished && c.mCheapest(s) <= B(3, s)) return c.mCheapest(s);
  // Partnership length beyond seven cards counts as points: 26 points and nine cards make 28,
  // enough for five of a minor. Below 28 or from 32 a minor stops at four, and a major bids four
  // either way.
  const int x = c.TpMin() + c.CombinedMin(s) - 7;
  if (IsMinor(s) && x >= 28 && x < 32) return B(5, s);
  return B(4, s);
}

TCall SixCardJump(C& c) { return B(3, c.m_mySixCardSuit); }
TCall SixCardRebid(C& c) { return c.mCheapest(c.m_mySixCardSuit); }

// Game in a major partner has shown five of, with three cards of it here, rather than 3NT.
TCall GameInPartnersFiveCardMajor(const C& c, TCall notrump) {
  // Only 3NT is exchanged for the major game, so 2NT or 4NT goes through unchanged.
  if (notrump != B(3, NOTRUMP)) return notrump;
  for (int s : {HEARTS, SPADES})
    if (PartnerShowedFive(c, s) && c.Len(s) >= 3 && c.mLegal(B(4, s))) return B(4, s);
  return notrump;
}

TCall SuitsStopped(C& c) {
  const int x = c.m_hcp + c.m_partnerTp.min;
  // Twelve high-card points opposite 14 make 26 and bid 3NT. One point less bids 2NT.
  const TCall bid = x >= 33 ? B(4, NOTRUMP) : x >= 26 ? B(3, NOTRUMP) : x >= 24 ? B(2, NOTRUMP) : B(1, NOTRUMP);
  // A wanted bid that is already too low gives way to the cheapest notrump, so a hand worth 1NT
  // may have to bid 2NT.
  if (c.mLegal(bid)) return GameInPartnersFiveCardMajor(c, bid);
  // Under this convention 5NT has class 18 and would be read by the slam chart, so it cannot serve
  // as a natural bid.
  if (Card(c).mGSFConventionIsOn() && c.mCheapest(NOTRUMP) == B(5, NOTRUMP)) return PASS;
  return GameInPartnersFiveCardMajor(c, c.mCheapest(NOTRUMP));
}

TCall FourthSuit(C& c) {
  const int f = FourthSuitOf(c);
  // FourthSuitValues has passed, so the suit is a minor and one of these two bids is legal.
  return c.mLegal(B(2, f)) ? B(2, f) : B(3, f);
}

// The best call when nothing else fits: a long safe suit, notrump as high as my holdings in
// the opponents' suits allow, a partnership seven-card suit, or the cheapest safe suit.
TCall Desperate(C& c) {
  // A longer suit may go higher: five cards up to 2S, six up to 3S, seven up to 4S. Within each
  // length clubs are tried first.
  for (const auto& [length, limit] :
       {std::pair{5, B(2, SPADES)}, std::pair{6, B(3, SPADES)}, std::pair{7, B(4, SPADES)}})
    for (int s = CLUBS; s <= SPADES; ++s)
      if (Safe(c, s) && c.Len(s) >= length && IsBid(c.mCheapest(s)) && c.mCheapest(s) <= limit) return c.mCheapest(s);

  // a is the highest notrump level that the opponents' suits allow.
  int a = 3;
  bool halfOnce = false;
  for (int s = CLUBS; s <= SPADES; ++s) {
    if (!c.m_opponentSuits[s]) continue;
    const int h = c.m_holdings[s];
    // More than bit 11 alone means the ace, or the king with a lower card. This suit is held and
    // does not lower the level.
    if (h > (1 << 11)) continue;
    // A queen or better with three cards lowers the level to 2 the first time. A second such suit,
    // or one with less, lowers it to 1.
    if (h > (1 << 10) && c.Len(s) >= 3 && !halfOnce) {
      halfOnce = true;
      if (a == 3) a = 2;
      continue;
    }
    a = 1;
  }
  int b = a;
  // b also counts the single unbid suit. A partial holding there lowers 3 to 2, but 2 to 1, since
  // two weak suits are too many.
  if (c.mUnbidCount() == 1 && c.Stop(c.mFirstUnbid()) < 2) b = c.Stop(c.mFirstUnbid()) == 1 && b == 3 ? 2 : 1;

  const TCall nt = c.mCheapest(NOTRUMP);
  // Notrump is taken first while it meets the stricter level.
  if (IsBid(nt) && LevelOf(nt) <= b) return nt;
  // Above the one level notrump needs something in the one suit still unbid (partner's fourth
  // suit asks for it).
  const bool unstopped = c.mUnbidCount() == 1 && c.Stop(c.mFirstUnbid()) == 0;
  auto sevenCardSuit = [&c](int s) { return c.CombinedMin(s) >= 7 && !c.m_opponentSuits[s] && IsBid(c.mCheapest(s)); };
  // A seven-card suit in which I hold three cards, up to game in it, comes before one in which I
  // hold two: bidding partner's five-card suit on a doubleton would show a third card there, and
  // partner would play the five-two when the other suit is four-three or better.
  bool threeCardSuit = false;
  for (int s = CLUBS; s <= SPADES; ++s)
    if (sevenCardSuit(s) && c.Len(s) >= 3 && c.mCheapest(s) <= B(IsMajor(s) ? 4 : 5, s)) threeCardSuit = true;
  // Returns the lowest suit that qualifies, or NO_CALL so that the caller can try something else.
  auto sevenCardFit = [&c, &sevenCardSuit, threeCardSuit](int maxLevel) {
    for (int s = CLUBS; s <= SPADES; ++s)
      if (sevenCardSuit(s) && (c.Len(s) >= 3 || !threeCardSuit) && LevelOf(c.mCheapest(s)) <= maxLevel)
        return c.mCheapest(s);
    return TCall{NO_CALL};
  };
  // Here the unbid suit is the only obstacle. A seven-card suit within level a is preferred, then
  // notrump at that level if the unbid suit is not bare.
  if (a != b) {
    if (const TCall f = sevenCardFit(a); f != NO_CALL) return f;
    if (IsBid(nt) && LevelOf(nt) <= a && !unstopped) return nt;
  }
  // Level 7 means no limit, so a seven-card suit at any height comes before more notrump.
  if (const TCall f = sevenCardFit(7); f != NO_CALL) return f;
  // 4NT is held back here, so that the long safe suits below are tried before it.
  if (nt != B(4, NOTRUMP) && !unstopped) return nt;
  // A five-card suit anywhere comes before a four-card one, even when the shorter suit could be
  // bid lower.
  for (int length : {5, 4}) {
    const int s = FirstFromLowestStrain(c, [&c, length](int t) { return Safe(c, t) && c.Len(t) >= length; });
    if (s != kNoSuit) return c.mCheapest(s);
  }
  return B(4, NOTRUMP);
}

// clang-format off
const ChartNode<ForcedCompute> kNodes[] = {
  // name                                      kind       test / leaf / call / target   yes                                       no
  // The root: strong two clubs, delayed support, Kokish
  {"RootNode",                                 kDecision, StrongTwoClubsWaiting,        "Dorvi2CSequence",                        "DorviCheck1MWithSupport"},
  {"Dorvi2CSequence",                          kDecision, PartnerMajorAfterWaiting,     "Dorvi2CSequenceResponderRebid",          "OldRoot"},
  {"Dorvi2CSequenceResponderRebid",            kDecision, WaitingResponderFits,         "Dorvi2CSequenceResponderRebidWithFit",   "Dorvi2CSequenceResponderRebidWithoutFit"},
  {"Dorvi2CSequenceResponderRebidWithFit",     kLeaf,     WaitingRebidWithFit},
  {"Dorvi2CSequenceResponderRebidWithoutFit",  kLeaf,     WaitingRebidWithoutFit},
  {"DorviCheck1MWithSupport",                  kDecision, TwoOverOneDelayedSupport,     "Dorvi1MWithSupport",                     "OldRoot"},
  {"Dorvi1MWithSupport",                       kLeaf,     DelayedMajorSupport},
  {"OldRoot",                                  kDecision, MajorFitSuit,                 "MajorFit1",                              "CheckKokish"},
  {"CheckKokish",                              kDecision, KokishRelayAnswered,          "KokishRebid",                            "CheckMinorSlamC1"},
  {"KokishRebid",                              kLeaf,     KokishRebid},
  // A major fit
  {"MajorFit1",                                kDecision, GameCertain,                  "MajorGame1",                             "MajorFit2"},
  {"MajorFit2",                                kDecision, GamePossible,                 "GamePossible1",                          "SignOff"},
  {"MajorGame1",                               kDecision, SlamCertain,                  "SlamFlowchart",                          "BidMajorGame"},
  {"GamePossible1",                            kDecision, ThreeLevelValues,             "ThreeLevelRaise",                        "SignOff"},
  {"BidMajorGame",                             kLeaf,     MajorGame},
  {"ThreeLevelRaise",                          kLeaf,     ThreeLevelRaise},
  {"SignOff",                                  kLeaf,     SignOff},
  {"SlamFlowchart",                            kSwitch,   "Slam"},
  // Slam with a minor, partner's long suits
  {"CheckMinorSlamC1",                         kDecision, SlamOrLongMinor,              "SlamFlowchart",                          "QuorC1"},
  {"QuorC1",                                   kDecision, QuorTest,                     "Quor2NT",                                "C1"},
  {"Quor2NT",                                  kLeaf,     QuorAnswer},
  // A minor fit
  {"FindABid",                                 kDecision, MinorFitSuit,                 "MinorFit1",                              "C7"},
  {"MinorFit1",                                kDecision, MinorGameJudged,              "MinorGame1",                             "MinorFit2"},
  {"MinorFit2",                                kDecision, MinorGamePossible,            "GamePossible1",                          "SignOff"},
  {"MinorGame1",                               kDecision, SlamCertain,                  "SlamFlowchart",                          "BidMinorGame"},
  {"BidMinorGame",                             kLeaf,     MinorGame},
  // Without a fit: five-card suits, delayed support, six-card rebids
  {"C1",                                       kDecision, UnbidFiveCardSuit,            "UnbidFiveCard1",                         "C2"},
  {"UnbidFiveCard1",                           kDecision, UnbidFiveCardShowable,        "UnbidFiveCard2",                         "C2"},
  {"UnbidFiveCard2",                           kLeaf,     UnbidFiveCard},
  {"C2",                                       kDecision, DelayedSupportTest,           "DelayedSupport",                         "C3"},
  {"DelayedSupport",                           kLeaf,     DelayedSupport},
  {"C3",                                       kDecision, SixCardMajorToRebid,          "Rebid1",                                 "C3AndAHalf"},
  {"Rebid1",                                   kDecision, SixCardSuitGame,              "Rebid2",                                 "Rebid3"},
  {"Rebid3",                                   kDecision, SixCardSuitJump,              "Rebid4",                                 "Rebid5"},
  {"Rebid2",                                   kLeaf,     SixCardGame},
  {"Rebid4",                                   kLeaf,     SixCardJump},
  {"Rebid5",                                   kLeaf,     SixCardRebid},
  // Notrump, six-card minors, four-card suits
  {"C3AndAHalf",                               kDecision, PartnerShowedNotrump,         "SuitsStopped",                           "C4"},
  {"C4",                                       kDecision, SuitsStoppedTest,             "SuitsStopped",                           "C5"},
  {"SuitsStopped",                             kLeaf,     SuitsStopped},
  {"C5",                                       kDecision, SixCardMinorToRebid,          "Rebid1",                                 "CheckUnbidFourCard"},
  {"CheckUnbidFourCard",                       kDecision, UnbidFourCardSuit,            "UnbidFourCard1",                         "FindABid"},
  {"UnbidFourCard1",                           kDecision, FourCardSuitAtTwoLevel,       "UnbidFourCard2",                         "UnbidFourCard3"},
  {"UnbidFourCard3",                           kDecision, FourCardSuitAtThreeLevel,     "UnbidFourCard9",                         "FindABid"},
  {"UnbidFourCard2",                           kLeaf,     UnbidFourCard},
  {"UnbidFourCard9",                           kLeaf,     UnbidFourCardAbove},
  // The fourth suit and the last resort
  {"C7",                                       kDecision, FourthSuitAvailable,          "FourthSuit1",                            "Desperate"},
  {"FourthSuit1",                              kDecision, FourthSuitValues,             "FourthSuit2",                            "Desperate"},
  {"FourthSuit2",                              kLeaf,     FourthSuit},
  {"Desperate",                                kLeaf,     Desperate},
};
// clang-format on

const ChartGraph<ForcedCompute>& Graph() {
  // Built on the first call and shared from then on, so ForcedChartShapes and RegisterForcedChart
  // work on the same graph.
  static const ChartGraph<ForcedCompute> graph("Forced", kNodes);
  return graph;
}

}  // namespace
}  // namespace forced

const std::vector<ChartNodeShape>& ForcedChartShapes() { return forced::Graph().mShapes(); }

void RegisterForcedChart() {
  // The definition has static storage and outlives this call. kHandsOver names the slam chart,
  // which both Interpret and the SlamFlowchart node pass control to, so a further hand-over
  // belongs in that list too.
  static const ChartDefinition<ForcedContext, ForcedCompute> chart{"Forced", forced::Applies, forced::Interpret,
                                                                   forced::Graph(), forced::kHandsOver};
  RegisterChart(chart);
}
