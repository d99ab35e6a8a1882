// The first constructive chart's notrump games, delayed three-card support, the five-four hands
// and the stopper test before a notrump bid at the level the combined points give.

#include "bidding/BiddingSituation.h"
#include "flowcharts/constructive/Constr1Nodes.h"
#include "profile/BiddingConventions.h"
#include "profile/PairProfile.h"

using namespace constructive;

namespace constr1 {

namespace {

// Filters a, c and d of the delayed support: the suit can be bid low enough and I hold three
// cards opposite partner's shown four that I have not shown yet.
bool DelayedSupportSuit(const C& c, int s) {
  const TCall cheapest = c.mCheapest(s);
  if (!IsBid(cheapest) || cheapest > B(3, SPADES)) return false;
  if (cheapest >= B(3, CLUBS) && c.m_hcp + c.m_partnerTp.min <= 23) return false;
  return c.Len(s) == 3 && c.mPartnerMin(s) == 4 && c.m_myShownLengths[s].max == 3 && c.ShownMin(s) != 3;
}

// Suits that earlier cue bids showed (engine code 9 on a call that shows one suit), from
// partner's first call on, whoever made them.
void MarkCueBidSuits(const C& c, bool marked[4]) {
  for (int i = (c.m_callCount + 2) % 4; i < c.m_callCount; ++i) {
    if (c.mInfoAt(i).m_EngineCode != 9) continue;
    const int s = c.mShownSuitAt(i);
    if (IsSuit(s)) marked[s] = true;
  }
}

bool BothOpponentsShown(const C& c, int s, int n) {
  return c.mShownHand(c.m_lho).m_Length[s].min >= n && c.mShownHand(c.m_rho).m_Length[s].min >= n;
}

int NotrumpDeclarer(const C& c) { return c.mBiddingSituation().mFindDeclarer(NOTRUMP, c.m_me % 2); }

bool FourthSuitExcluded(const C& c, int s) {
  if (!c.m_fourthSuitAvailable || c.mCheapest(s) != c.m_fourthSuitBid) return false;
  const sBiddingConventions& card = c.mOurCard();
  return (card.mFourthSuitForcingIsFourthSuitForcingGame() && c.m_totalPoints < 13) ||
         (card.mFourthSuitForcingIsFourthSuitForcingOneRound() && c.m_totalPoints < 10);
}

}  // namespace

bool LaMajeureReverseAnswer(C& c) {
  return LaMajeure(c) && LaMajeureReverseShape(c) && c.m_hcp >= 5 && c.m_hcp <= 8;
}

bool DelayedSupportTest(C& c) {
  if (c.m_callCount >= 4 && (c.m_code4 == 13 || c.m_code4 == 90)) return false;
  if (c.m_shortestLength == 3 && LastStrain(c) == NOTRUMP && IsBid(c.mCheapest(HEARTS)) &&
      c.mCheapest(HEARTS) <= B(2, HEARTS) && c.m_ourSideBidLast)
    return false;
  if (c.TpMax() <= 24) return false;
  for (int s : {HEARTS, SPADES}) {
    if (!DelayedSupportSuit(c, s)) continue;
    if (s == c.m_partnerSecondSuit && c.m_callCount >= 6 &&
        (c.m_call6 <= B(1, CLUBS) || BID_STRAIN(c.m_call6) != s))
      continue;
    // The special-code hook of the pair profile.
    if (c.m_ourProfile->mSpecialCodeIs(2) && c.m_partnerLengths[s].max == 4) {
      AddIfAbsent(c.m_specialCodes, 2);
      if (c.m_ourProfile->m_specialFlag) continue;
    }
    return true;
  }
  return false;
}

TCall DelayedSupportBid(C& c) {
  for (int s : {HEARTS, SPADES})
    if (DelayedSupportSuit(c, s)) return c.TpMin() < 27 ? c.mCheapest(s) : B(3, s);
  return PASS;
}

bool PartnerInNotrumpGame(C& c) {
  return c.m_code2 != 22 && (c.m_call2 == B(3, NOTRUMP) || (c.m_call2 == B(2, NOTRUMP) && c.m_call1 == DOUBLE));
}

bool SixNotrumpJudged(C& c) {
  if (c.m_lowestLegalBid > B(6, NOTRUMP)) return false;
  const int d = NotrumpDeclarer(c);
  Candidates k;
  if (IsBid(c.m_call1)) {
    const int e = Declarer(c, LastStrain(c), c.m_rho % 2);
    k.Add(c.m_lastBid, e, -1, 0);
    k.Add(c.m_lastBid, e, 1, 0);
  } else {
    k.Add(c.m_lastBid, d, c.m_redoubleAllowed ? 1 : 0, 0);
  }
  k.Add(B(6, NOTRUMP), d, 0, 0);
  const TCall judged = k.Judge(c);
  if (judged != NO_CALL) return judged == B(6, NOTRUMP);
  // A partner whose calls set no upper limit (a two-over-one and 3NT) holds more than the
  // minimum: 21 HCP opposite the 10 of a two-over-one go on to 6NT.
  const bool unlimited = c.m_partnerTp.max - c.m_partnerTp.min >= 10;
  return c.m_hcp + c.m_partnerTp.min + (unlimited ? 1 : 0) >= 32;
}

TCall PassOrMajor(C& c) {
  if (c.m_code2 == 74 || c.m_code2 == 80) {
    const sTopSuits long5 = TopSuits([&c](int s) { return c.mPartnerMin(s) >= 5; });
    const int high = long5.high;
    const int next = long5.next;
    if (high == kNoSuit) return B(3, NOTRUMP);
    if (next == kNoSuit) return c.mCheapest(high);
    return c.Len(high) > c.Len(next) ? c.mCheapest(high) : c.mCheapest(next);
  }
  const int lm = c.m_longerMajor;
  // Five-five in the majors: game in the one partner may still hold three cards of, rather than
  // 3NT (the one he holds most of when both are open).
  if (c.m_longerMajorLength == 5 && c.Len(HEARTS) == 5 && c.Len(SPADES) == 5) {
    const int s = c.m_partnerLengths[HEARTS].max >= c.m_partnerLengths[SPADES].max ? HEARTS : SPADES;
    if (c.m_partnerLengths[s].max >= 3 && c.mLegal(B(4, s))) return B(4, s);
  }
  if (c.m_longerMajorLength < 6) return PASS;
  if (c.ShownMin(lm) > 5) return PASS;
  if (c.m_longerMajorLength == 6 && c.m_partnerLengths[lm].max < 2) return PASS;
  Candidates k;
  k.Add(B(3, NOTRUMP), NotrumpDeclarer(c), 0, 0);
  k.Add(B(4, lm), c.mBiddingSituation().mFindDeclarer(lm, c.m_me % 2), 0, 0);
  const TCall judged = k.Judge(c);
  if (judged != NO_CALL) return judged >= c.m_lowestLegalBid ? judged : PASS;
  for (int s : {HEARTS, SPADES})
    if (c.Len(s) >= 6 && c.m_holdings[s] < (kAce | kKing | kJack) && (c.ShownMin(s) <= 5 || c.m_suitPtX2[s] > 8))
      return B(4, s);
  return PASS;
}

bool FiveFourHand(C& c) {
  if (c.m_totalPoints < c.m_myShownTp.min + 2) return false;
  int m = kNoSuit;
  for (int s : {HEARTS, SPADES})
    if (c.Len(s) >= 5 && c.ShownMin(s) == 4) {
      m = s;
      break;
    }
  if (m == kNoSuit) return false;
  int n = 0;
  for (int s = CLUBS; s <= SPADES; ++s)
    if (c.m_unbidSuits[s] || c.m_opponentSuits[s]) ++n;
  if (n <= 1) return false;
  for (int s = CLUBS; s < m; ++s) {
    if (!c.m_unbidSuits[s] || c.Len(s) < 4 || c.ShownMin(s) >= 4 || !IsBid(c.mCheapest(s)) ||
        c.mCheapest(s) >= B(3, NOTRUMP))
      continue;
    if (CheckbackConventionAuction(c) && (s == CLUBS || (s == HEARTS && c.Len(HEARTS) == 4))) continue;
    if (NewMinorConventionAuction(c) && (IsMinor(s) || (s == HEARTS && c.Len(HEARTS) == 4))) continue;
    if (RelayConventionAuction(c) && c.m_trumpSuit == CLUBS) continue;
    if (FourthSuitExcluded(c, s)) continue;
    // A new suit at the three level over partner's own rebid forces: it needs the values.
    if (c.mCheapest(s) >= B(3, CLUBS) && c.m_ourSideBidLast && c.m_totalPoints < 23 - c.m_partnerTp.min) continue;
    return true;
  }
  return false;
}

TCall FiveFourBid(C& c) {
  for (int s = CLUBS; s <= SPADES; ++s) {
    if (!c.m_unbidSuits[s] || c.Len(s) < 4) continue;
    const bool jump = c.m_callCount >= 6 && c.m_code6 == 1 && c.m_call2 == B(1, NOTRUMP) && c.m_hcp >= 12;
    return jump ? c.mCheapest(s) + 16 : c.mCheapest(s);
  }
  return PASS;
}

bool PartnerBidNotrump(C& c) {
  for (int i = (c.m_callCount + 2) % 4; i < c.m_callCount; i += 4) {
    const int code = c.mInfoAt(i).m_EngineCode;
    if (code == 29 && i != c.m_callCount - 2) continue;
    if (code == 22 || code == 23) continue;
    const TCall call = c.mCallAt(i);
    if ((IsBid(call) && BID_STRAIN(call) == NOTRUMP) || code == 8) return true;
  }
  return false;
}

bool StoppersForNotrump(C& c) {
  bool marked[4] = {false, false, false, false};
  if (LaMajeure(c)) {
    if (c.m_code2 == 82) {
      const int s = IsBid(c.m_call2) ? BID_STRAIN(c.m_call2) : kNoSuit;
      return IsSuit(s) && c.Stop(s) >= 2;
    }
    MarkCueBidSuits(c, marked);
  }
  for (int s = CLUBS; s <= SPADES; ++s)
    if (c.mPartnerMin(s) >= 4) marked[s] = true;
  int n = 0;
  int first = kNoSuit;
  for (int s = CLUBS; s <= SPADES; ++s)
    if (c.m_unbidSuits[s] || (c.m_opponentSuits[s] && !marked[s])) {
      ++n;
      if (first == kNoSuit) first = s;
    }
  if (n == 1) {
    // 1NT promises two cards or more in each suit partner has shown four of.
    if (c.mCheapest(NOTRUMP) == B(1, NOTRUMP))
      for (int s = CLUBS; s <= SPADES; ++s)
        if (c.mPartnerMin(s) >= 4 && c.Len(s) <= 1) return false;
    if (c.m_opponentSuits[first] && BothOpponentsShown(c, first, 3))
      return c.Stop(first) >= 3 || (c.Stop(first) >= 2 && c.m_holdings[first] >= kKing && c.Len(first) >= 3);
    return c.Stop(first) >= 2;
  }
  int gaps = 0;
  for (int s = CLUBS; s <= SPADES; ++s) {
    if (c.m_unbidSuits[s] && c.Stop(s) < 1) ++gaps;
    if (c.m_opponentSuits[s] && !marked[s]) {
      if (c.Stop(s) < 2) return false;
      if (BothOpponentsShown(c, s, 3) && c.Stop(s) < 3) return false;
    }
  }
  if (gaps == 0) return true;
  if (c.m_shortestLength <= 1 || c.m_longestLength >= 6) return false;
  for (int s = CLUBS; s <= SPADES; ++s)
    if (c.m_unbidSuits[s] && c.Len(s) >= 4 && IsBid(c.mCheapest(s)) && c.mCheapest(s) < B(3, NOTRUMP)) return false;
  return true;
}

bool SuitsStopped(C& c) {
  const TCall choice = c.mChooseNotrumpContractByPoints();
  const bool partnerNotrump = IsBid(c.m_call2) && BID_STRAIN(c.m_call2) == NOTRUMP;
  if (choice == PASS) {
    if (c.m_call1 != PASS || !partnerNotrump) return false;
    if (c.m_longestLength <= 5 && c.m_shortestLength >= 2 && c.m_call2 == B(1, NOTRUMP)) {
      for (int s = CLUBS; s <= SPADES; ++s)
        if (c.m_unbidSuits[s] && c.m_partnerLengths[s].max <= 4 && c.Stop(s) < 1 && c.Len(s) < 4) return false;
      return c.m_hcp + c.m_partnerTp.min < 24;
    }
    // Partner's notrump game stands, and so does his quantitative 4NT declined.
    return c.m_call2 == B(3, NOTRUMP) || (c.m_call2 == B(4, NOTRUMP) && c.m_code2 == 8);
  }
  if (!IsBid(choice)) return false;
  if (LaMajeure(c) && choice == B(2, NOTRUMP) && LaMajeureReverseShape(c) && c.m_hcp >= 5 && c.m_hcp <= 8)
    return false;
  if (choice == B(1, NOTRUMP)) {
    for (int s = CLUBS; s <= SPADES; ++s)
      if (c.Len(s) == 0 && c.mPartnerMin(s) >= 4) return false;
    if (c.m_hcp <= 4 && !c.mInfoAt(c.m_callCount - 2).m_Forcing && c.m_partnerTp.min < 15) return false;
  }
  return true;
}

TCall BidNotrump(C& c) { return c.mChooseNotrumpContractByPoints(); }

}  // namespace constr1
