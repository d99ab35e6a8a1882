// The Lebensohl tree after responder's first call: the 1NT bidder's rebid (after the relay,
// partner's 3NT, cue bids, doubles and three-level suits, and over a 2NT overcall), responder's
// rebid and the 1NT bidder's second rebid; and the tests and answers the tree files share.

#include "flowcharts/rebids/LebenShared.h"
#include "flowcharts/rebids/LebenTree.h"

namespace leben::tree {

namespace {
// The interfering strain, the origin of the cue order.
int T(const C& c) { return StrainOf(c.interferingCall); }
bool ShownAboveInterference(const C& c) {
  for (int s = T(c) + 1; s <= SPADES; ++s)
    if (c.Long(s)) return true;
  return false;
}
// The new-suit penalty estimate against RHO's bid in a suit the interference has not shown:
// the partnership's defence plus my length in it plus two.
bool NewSuitPenalty(const C& c) {
  const int n = (c.CombinedHcpMin() - 16) / 3 + c.Len(StrainOf(c.rhoCall)) + 2;
  return 13 - n < LevelOf(c.rhoCall) + 6;
}
// Over RHO's bid: Double of notrump; of a suit the interference did not show when the new-suit
// estimate says so; of a shown suit when the penalty estimate says so. Pass otherwise.
TCall PenaltyAfterCue(const C& c) {
  const int r = StrainOf(c.rhoCall);
  if (r == NOTRUMP) return DOUBLE;
  if (!c.Long(r)) return NewSuitPenalty(c) ? DOUBLE : PASS;
  return c.penaltyDouble ? DOUBLE : PASS;
}
// Clubs, then diamonds: the cheapest bid of a minor with an eight-card fit up to the five level,
// with a combined total-points minimum of 28.
TCall FittingMinor(const C& c) {
  if (c.CombinedTpMin() < 28) return PASS;
  for (int m : {CLUBS, DIAMONDS})
    if (c.CombinedMin(m) >= 8 && c.Cheapest(m) <= B(5, m)) return c.Cheapest(m);
  return PASS;
}
// Four of a suit when the one-suited interference is not stopped.
TCall RunToFour(const C& c) {
  const int is = c.interfererSuit;
  if (IsMinor(is)) {
    const int m = is == CLUBS ? DIAMONDS : CLUBS;
    if (c.Len(HEARTS) > c.Len(m) && c.Len(SPADES) > c.Len(m)) {
      if (c.Len(HEARTS) != c.Len(SPADES)) return c.Len(HEARTS) > c.Len(SPADES) ? B(4, HEARTS) : B(4, SPADES);
      return c.SHcp(HEARTS) >= c.SHcp(SPADES) ? B(4, HEARTS) : B(4, SPADES);
    }
    return B(4, m);
  }
  if (c.Len(CLUBS) != c.Len(DIAMONDS)) return c.Len(CLUBS) > c.Len(DIAMONDS) ? B(4, CLUBS) : B(4, DIAMONDS);
  return c.SHcp(CLUBS) >= c.SHcp(DIAMONDS) ? B(4, CLUBS) : B(4, DIAMONDS);
}
// Responder's check of the majors over a natural one-suited interference: 3NT at once without
// four cards in an unshown major; the cue bid of the interference with at least one unshown
// major (when that bid is still legal); nothing otherwise.
TCall MajorCheck(const C& c) {
  int count = 0;
  for (int m : {HEARTS, SPADES}) {
    if (c.Len(m) < 4 && !c.Long(m)) return k3NT;
    if (!c.Long(m)) ++count;
  }
  const TCall cue = B(3, c.interfererSuit);
  return count >= 1 && cue >= c.m_lowestLegalBid ? cue : NO_CALL;
}
TCall LadderBid(const C& c) { return B(NotrumpLevel(c.CombinedHcpMin()), NOTRUMP); }
}  // namespace

// ---------------------------------------------------------------------------------------------
// What the tree files share

bool Stopper(const LebenCompute& c, int suit) {
  const unsigned h = static_cast<unsigned>(c.Hold(suit));
  const int n = c.Len(suit);
  return h > 0x1000 || (h > 0x800 && n >= 2) || (h > 0x400 && n >= 3) || (h > 0x200 && n >= 4);
}
int NotrumpLevel(int m) {
  if (m <= 30) return 3;
  if (m <= 32) return 4;
  if (m <= 34) return 6;
  if (m <= 36) return 5;
  return 7;
}
bool RhoBid(const LebenCompute& c) { return IsBid(c.m_call1); }
TCall PenaltyAnswer(const LebenCompute& c) {
  if (StrainOf(c.rhoCall) == NOTRUMP) return DOUBLE;
  return c.penaltyDouble ? DOUBLE : PASS;
}
TCall FittingMajor(const LebenCompute& c) {
  for (int m : {HEARTS, SPADES})
    if (c.CombinedMin(m) >= 8 && c.Cheapest(m) <= B(4, m)) return c.Cheapest(m);
  return PASS;
}

// ---------------------------------------------------------------------------------------------
// The 1NT bidder's rebid

bool TwoLevelInterference(C& c) { return c.m_call3 <= k2S; }
bool Interference2NT(C& c) { return c.m_call3 == k2NT; }
bool PartnerDoubledThreeLevel(C& c) { return c.m_call3 <= k3S && c.m_call2 == DOUBLE; }
bool Partner2NT(C& c) { return c.m_call2 == k2NT; }
bool Partner3NT(C& c) { return c.m_call2 == k3NT; }
bool PartnerFastCueBid(C& c) { return c.interfererOneSuited && c.m_call2 == B(3, c.interfererSuit); }
bool PartnerDouble(C& c) { return c.m_call2 == DOUBLE; }
bool PartnerCheapCue(C& c) {
  const bool shaped = c.interfererTwoSuited || c.interfererFourCardSuit || c.interfererOneSuited;
  return shaped && ShownAboveInterference(c) && c.PartnersCueRank() == 1;
}
bool PartnerHigherCue(C& c) { return c.interfererTwoSuited && ShownAboveInterference(c) && c.PartnersCueRank() == 2; }
bool PartnerThreeSuit(C& c) { return c.m_call2 >= k3C && c.m_call2 <= k3S; }
bool Partner3COverMinors(C& c) { return c.MinorsTwoSuiter() && c.m_call2 == k3C; }
bool Partner3DOverMinors(C& c) { return c.MinorsTwoSuiter() && c.m_call2 == k3D; }

TCall OpenerPassOr3C(C& c) { return RhoBid(c) ? PenaltyAnswer(c) : k3C; }
TCall OpenerAfter3NT(C& c) {
  if (RhoBid(c)) return PenaltyAnswer(c);
  if (!c.interfererOneSuited || Stopper(c, c.interfererSuit)) return PASS;
  return RunToFour(c);
}
TCall OpenerAfterCueBid(C& c) {
  if (const TCall fit = FittingMajor(c); fit != PASS) return fit;
  if (c.interfererOneSuited && Stopper(c, c.interfererSuit) && c.m_lowestLegalBid <= k3NT) return k3NT;
  if (RhoBid(c)) return PenaltyAnswer(c);
  if (!c.interfererOneSuited) return PASS;
  return RunToFour(c);
}
TCall OpenerAfterSingleSuitedDouble(C& c) {
  if (!RhoBid(c)) return PASS;
  const int r = StrainOf(c.rhoCall);
  if (r == NOTRUMP || r == c.interfererSuit) return DOUBLE;
  return c.penaltyDouble ? DOUBLE : PASS;
}
TCall OpenerAfterTwoSuitedDouble(C& c) {
  if (c.CombinedHcpMin() >= 24 && c.m_lowestLegalBid <= k3NT) return k3NT;
  return RhoBid(c) ? PenaltyAnswer(c) : PASS;
}
TCall OpenerAfterThreeLevelDouble(C& c) {
  if (c.interfererOneSuited && c.m_lowestLegalBid <= k3NT && Stopper(c, c.interfererSuit)) return k3NT;
  return RhoBid(c) ? PenaltyAnswer(c) : PASS;
}

TCall OpenerAfterCheapCue(C& c) {
  if (c.CombinedTpMin() >= 24)
    for (int m : {HEARTS, SPADES})
      if (c.CombinedMin(m) >= 8 && c.Cheapest(m) <= B(4, m)) return B(4, m);
  if (RhoBid(c) && PenaltyAfterCue(c) == DOUBLE) return DOUBLE;
  for (int m : {HEARTS, SPADES})
    if (c.CombinedMin(m) >= 8 && c.Cheapest(m) <= B(3, m)) return c.Cheapest(m);
  if (RhoBid(c)) return PASS;
  int a = -1, b = -1;
  for (int s = CLUBS; s <= SPADES; ++s)
    if (c.PartnerMin(s) >= 4) {
      if (a < 0)
        a = s;
      else if (b < 0)
        b = s;
    }
  if (a < 0) return PASS;
  if (b < 0) return c.Cheapest(a);
  if (c.Len(b) != c.Len(a)) return c.Len(b) > c.Len(a) ? c.Cheapest(b) : c.Cheapest(a);
  if (c.Cheapest(b) < c.Cheapest(a)) return c.Cheapest(b);
  if (IsMajor(b) && IsMinor(a)) return c.Cheapest(b);
  return c.SHcp(a) > c.SHcp(b) ? c.Cheapest(a) : c.Cheapest(b);
}
TCall OpenerAfterHigherCue(C& c) {
  if (const TCall fit = FittingMajor(c); fit != PASS) return fit;
  if (const TCall fit = FittingMinor(c); fit != PASS) return fit;
  if (c.Cheapest(NOTRUMP) <= k3NT) return k3NT;
  return RhoBid(c) ? PenaltyAfterCue(c) : PASS;
}
TCall OpenerAfterThreeSuit(C& c) {
  if (const TCall fit = FittingMajor(c); fit != PASS) return fit;
  if (const TCall fit = FittingMinor(c); fit != PASS) return fit;
  if (c.Cheapest(NOTRUMP) <= k3NT) return k3NT;
  return RhoBid(c) ? PenaltyAnswer(c) : PASS;
}

// ---------------------------------------------------------------------------------------------
// Responder's rebid and the 1NT bidder's second rebid

bool RhoBidAgain(C& c) { return c.rhoCall > B(1, CLUBS); }
bool ResponderInvitation(C& c) {
  if (c.CombinedHcpMin() >= 23) return true;
  if (c.CombinedTpMin() < 23) return false;
  for (int s = T(c) + 1; s <= SPADES; ++s)
    if (c.Len(s) >= 5 && !c.Long(s)) return true;
  return false;
}
TCall ResponderOverInterference(C& c) {
  if (c.CombinedHcpMin() >= 25 && LadderBid(c) >= c.m_lowestLegalBid) return LadderBid(c);
  if (StrainOf(c.rhoCall) == NOTRUMP) return DOUBLE;
  return c.penaltyDouble ? DOUBLE : PASS;
}
TCall ResponderStrong(C& c) {
  if (c.NaturalOneSuited())
    if (const TCall answer = MajorCheck(c); answer != NO_CALL) return answer;
  return LadderBid(c) >= c.m_lowestLegalBid ? LadderBid(c) : PASS;
}
TCall ResponderInvitational(C& c) {
  for (int s = T(c) + 1; s <= SPADES; ++s)
    if (c.Len(s) >= 5 && !c.Long(s)) return B(3, s);
  if (c.NaturalOneSuited())
    if (const TCall answer = MajorCheck(c); answer != NO_CALL) return answer;
  return k3NT;
}
TCall ResponderWeak(C& c) {
  int best = CLUBS;
  if (c.Len(DIAMONDS) > c.Len(CLUBS) || (c.Len(DIAMONDS) == c.Len(CLUBS) && c.SHcp(DIAMONDS) >= c.SHcp(CLUBS)))
    best = DIAMONDS;
  if (c.Len(HEARTS) > c.Len(best)) best = HEARTS;
  if (c.Len(SPADES) > c.Len(best) ||
      (best == HEARTS && c.Len(SPADES) == c.Len(HEARTS) && c.SHcp(SPADES) >= c.SHcp(HEARTS)))
    best = SPADES;
  return best == CLUBS ? PASS : B(3, best);
}
TCall OpenerSecondRebid(C& c) {
  if (const TCall fit = FittingMajor(c); fit != PASS) return fit;
  if (c.m_lowestLegalBid <= k3NT) return k3NT;
  return RhoBid(c) ? PenaltyAnswer(c) : PASS;
}

}  // namespace leben::tree
