// The first constructive chart's slam check with a minor, the La Majeure competitive double and
// the bids of an unbid five-card suit at the one, two or three level.

#include "flowcharts/constructive/Constr1Nodes.h"
#include "profile/BiddingConventions.h"

using namespace constructive;

namespace constr1 {

namespace {

// Unbid, and five cards or more of mine.
bool Qualifies(const C& c, int s) { return IsSuit(s) && c.m_unbidSuits[s] && c.Len(s) >= 5; }

// The strain of the lowest legal bid (5 when nothing is legal).
int LowestStrain(const C& c) { return IsBid(c.m_lowestLegalBid) ? BID_STRAIN(c.m_lowestLegalBid) : kNoSuit; }

bool SomeQualifiesFrom(const C& c, int low) {
  for (int s = low; s <= SPADES; ++s)
    if (Qualifies(c, s)) return true;
  return false;
}

// The highest qualifying suit from `low` up, 5 when none.
int HighestQualifyingFrom(const C& c, int low) {
  for (int s = SPADES; s >= low && s >= CLUBS; --s)
    if (Qualifies(c, s)) return s;
  return kNoSuit;
}

// The suit from which a two-level suit is looked for.
int TwoLevelFloor(const C& c) { return c.m_lowestLegalBid <= B(2, CLUBS) ? CLUBS : LowestStrain(c); }

bool MajorQualifies(const C& c) { return Qualifies(c, HEARTS) || Qualifies(c, SPADES); }

// Five of the fourth suit beside five of a suit I have bid count a point more: the five-five
// bids it from 24 combined.
bool FiveFiveInTheFourthSuit(const C& c, int s) {
  if (c.Len(s) < 5) return false;
  for (int t = CLUBS; t <= SPADES; ++t)
    if (t != s && c.Len(t) >= 5 && c.m_myShownLengths[t].min >= 4) return true;
  return false;
}
bool FourthSuitWithoutValues(const C& c, int s) {
  return c.mNaturalFourthSuitForces(s) && c.TpMin() < (FiveFiveInTheFourthSuit(c, s) ? 24 : 25);
}

}  // namespace

bool MinorSlamValues(C& c) {
  if (c.TpMin() < 32) return false;
  const auto selfSufficient = [&c](int s) { return c.m_suitPtX2[s] >= 12 && !c.m_opponentSuits[s]; };
  return (c.Len(CLUBS) >= 7 && selfSufficient(CLUBS)) || (c.Len(DIAMONDS) == 7 && selfSufficient(DIAMONDS)) ||
         c.m_trumpSuit != kNoSuit;
}

bool LaMajeureCompetitiveDouble(C& c) {
  if (!LaMajeure(c) || c.m_callCount < 3) return false;
  if (c.m_call1 < B(1, CLUBS) || c.m_call1 > B(2, SPADES) || c.m_hcp < 9) return false;
  const sTopSuits unbid = TopSuits([&c](int s) { return c.m_unbidSuits[s]; });
  const int n = unbid.count;
  const int high = unbid.high;
  const int next = unbid.next;
  if (c.m_code3 == 1) {
    if (n == 1) return c.Len(high) >= 5;
    return n == 2 && c.Len(high) >= 4 && c.Len(next) >= 4 && IsBid(c.m_call2);
  }
  if (c.m_callCount < 5 || c.m_code5 != 1 || !IsBid(c.m_call2)) return false;
  const int s = BID_STRAIN(c.m_call2);
  return IsSuit(s) && c.Len(s) == 2 && IsBid(c.m_call3) && IsBid(c.m_call4) && n == 0 && c.m_call2 != c.m_call4 + 16;
}

bool UnbidFiveCardSuit(C& c) {
  bool allShown = true;
  for (int s = CLUBS; s <= SPADES; ++s)
    if (c.ShownMin(s) < 2) allShown = false;
  for (int s = CLUBS; s <= SPADES; ++s) {
    if (!Qualifies(c, s) || c.ShownMin(s) >= 4) continue;
    if (c.mShownHand(c.m_lho).m_Length[s].min >= 5 || c.mShownHand(c.m_rho).m_Length[s].min >= 5) continue;
    if (!IsMajor(s) && allShown) continue;
    if (c.m_fourthSuitAvailable && c.mCheapest(s) == c.m_fourthSuitBid) continue;
    // Without the convention the fourth suit still forces one round, read from 25 combined.
    if (FourthSuitWithoutValues(c, s)) continue;
    return true;
  }
  return false;
}

bool FiveCardSuitAtOneLevel(C& c) {
  return IsBid(c.m_lowestLegalBid) && c.m_lowestLegalBid <= B(1, SPADES) && SomeQualifiesFrom(c, LowestStrain(c));
}

TCall OneLevelFiveCardSuit(C& c) {
  if (c.m_totalPoints < 6) return PASS;
  const int s = HighestQualifyingFrom(c, LowestStrain(c));
  return s == kNoSuit ? PASS : B(1, s);
}

bool FiveCardSuitAtTwoLevel(C& c) {
  if (CheckbackConventionAuction(c)) return Qualifies(c, DIAMONDS) || MajorQualifies(c);
  if (NewMinorConventionAuction(c)) return MajorQualifies(c);
  if (RelayConventionAuction(c)) return MajorQualifies(c);
  const sBiddingConventions& card = c.mOurCard();
  if (c.m_fourthSuitAvailable && card.mFourthSuitForcingIsFourthSuitForcingGame() && c.m_totalPoints < 13)
    return false;
  if (c.m_fourthSuitAvailable && card.mFourthSuitForcingIsFourthSuitForcingOneRound() && c.m_totalPoints < 10)
    return false;
  if (c.m_lowestLegalBid <= B(2, CLUBS)) return true;
  if (c.m_lowestLegalBid > B(2, SPADES)) return false;
  return SomeQualifiesFrom(c, LowestStrain(c));
}

bool NoFiveCardSuitBelowOurFirst(C& c) {
  int first = NOTRUMP;
  for (int i = c.m_callCount % 2; i < c.m_callCount; i += 2) {
    const TCall call = c.mCallAt(i);
    if (call >= B(1, CLUBS) && call <= B(1, SPADES)) {
      first = BID_STRAIN(call);
      break;
    }
  }
  for (int s = TwoLevelFloor(c); s < first && s <= SPADES; ++s)
    if (Qualifies(c, s)) return false;
  return true;
}

bool ReverseValues(C& c) { return c.m_totalPoints >= 9 && c.TpMin() >= 19; }

TCall ReverseBid(C& c) {
  const int s = HighestQualifyingFrom(c, TwoLevelFloor(c));
  if (s == kNoSuit) return PASS;
  // A single jump in a new suit opposite partner's opening is weak by agreement, and over the
  // opponents' call always.
  const bool weakJumps = c.m_code2 == 1 && (c.mOurCard().mJumpShiftsIsWeakJumpShifts() || c.m_call1 != PASS);
  return c.TpMin() >= 26 && !weakJumps ? B(3, s) : B(2, s);
}

bool TwoLevelValues(C& c) { return c.TpMin() >= 21; }

TCall TwoLevelFiveCardSuit(C& c) {
  const int s = HighestQualifyingFrom(c, TwoLevelFloor(c));
  if (s == kNoSuit) return PASS;
  // The fourth suit forces at the two level: no jump.
  return c.m_totalPoints >= 12 && c.m_call1 == PASS && !c.mNaturalFourthSuitForces(s) ? B(3, s) : B(2, s);
}

bool FiveCardSuitAtThreeLevel(C& c) {
  if (c.m_lowestLegalBid <= B(3, CLUBS)) return true;
  if (c.m_lowestLegalBid > B(3, SPADES)) return false;
  return SomeQualifiesFrom(c, LowestStrain(c));
}

bool ThreeLevelValues(C& c) { return c.TpMin() >= 25; }

TCall ThreeLevelFiveCardSuit(C& c) {
  const int low = c.m_lowestLegalBid <= B(3, CLUBS) ? CLUBS : LowestStrain(c);
  const int s = HighestQualifyingFrom(c, low);
  return s == kNoSuit ? PASS : B(3, s);
}

}  // namespace constr1
