// The Lebensohl tree for responder's first call over partner's overcalled 1NT: the Texas
// transfer, game-forcing, invitational and weak hands over a two-level overcall, the answers over
// a 2NT overcall and over a three-level overcall, and the quantitative notrump raise.

#include "flowcharts/rebids/LebenShared.h"
#include "flowcharts/rebids/LebenTree.h"
#include "profile/BiddingConventions.h"

namespace leben::tree {

namespace {
// A suit I can show: five or more that neither the overcaller (four or more) nor the left-hand
// opponent (three or more) has shown.
bool Free(const C& c, int s) { return c.Len(s) >= 5 && c.IMin(s) < 4 && c.LhoMin(s) < 3; }
// Six cards against at most four shown, or five against at most three.
bool LongAgainst(const C& c, int s) { return (c.Len(s) >= 6 && c.IMin(s) <= 4) || (c.Len(s) >= 5 && c.IMin(s) <= 3); }
bool Biddable(const C& c, int s) { return LongAgainst(c, s) && c.Cheapest(s) < k3NT; }
int LowestStrain(const C& c) { return StrainOf(c.m_lowestLegalBid); }
// A suit from the lowest legal bid's strain up to spades (none over a notrump lowest bid).
template <class F>
bool SomeBiddableNow(const C& c, F f) {
  for (int s = LowestStrain(c); s <= SPADES; ++s)
    if (f(s)) return true;
  return false;
}
// Every suit the interference has not shown holds at least `minor` cards in a minor and `major`
// in a major.
bool Covered(const C& c, int minor, int major) {
  for (int s = CLUBS; s <= SPADES; ++s)
    if (!c.Long(s) && c.Len(s) < (IsMajor(s) ? major : minor)) return false;
  return true;
}
// The suits in cyclic order from the lowest legal bid's strain (clubs first over notrump).
int Cyclic(const C& c, int k) {
  const int ls = LowestStrain(c);
  return ((ls == NOTRUMP ? CLUBS : ls) + k) % 4;
}
}  // namespace

// ---------------------------------------------------------------------------------------------
// The Texas transfer and game-forcing hands over a two-level overcall

bool Texas(C& c) {
  if (!c.Conv().mTexasTransfersIsOn()) return false;
  if (c.ML() >= 7) return true;
  if (c.Tp() + c.PartnerHcpMin() < 24) return false;
  if (c.interferingCall >= k3NT) return false;
  return c.ML() >= 6;
}
bool TwoLevelOvercall(C& c) { return c.interferingCall <= k2S; }
bool TwoLevelGame(C& c) {
  return GameTest(c, [&](int m) { return LongAgainst(c, m); });
}
bool FreeSuitForThreeLevel(C& c) {
  if (c.m_shortestLength <= 1 && (Free(c, CLUBS) || Free(c, DIAMONDS))) return true;
  return Free(c, HEARTS) || Free(c, SPADES);
}
bool SlamZone(C& c) { return c.CombinedHcpMin() >= 31; }
bool OneSuited(C& c) { return c.interfererOneSuited; }
bool InterferenceStopped(C& c) { return c.Stop(c.interfererSuit) >= 2; }
bool MajorTest(C& c) {
  for (int m : {HEARTS, SPADES})
    if (c.Len(m) < 4 && !c.Long(m)) return false;
  return !c.Long(HEARTS) || !c.Long(SPADES);
}
bool TwoSuitedAboveOvercall(C& c) {
  if (!c.interfererTwoSuited) return false;
  for (int s = StrainOf(c.interferingCall) + 1; s <= SPADES; ++s)
    if (c.Long(s)) return true;
  return false;
}
bool FourInEveryOtherSuit(C& c) { return Covered(c, 4, 4); }

TCall BidTexas(C& c) { return c.Len(HEARTS) >= 6 ? B(4, DIAMONDS) : B(4, HEARTS); }
// The first free suit, spades down to clubs, at the three level. A suit whose three-level bid is
// no longer legal (over a three-level overcall) is passed over.
TCall BidThreeSuit(C& c) {
  for (int s = SPADES; s >= CLUBS; --s)
    if (Free(c, s) && B(3, s) >= c.m_lowestLegalBid) return B(3, s);
  return k3NT;
}
TCall CueBidInterference(C& c) { return B(3, c.interfererSuit); }
TCall HigherCueBid(C& c) {
  bool passed = false;
  for (int k = 0; k < 4; ++k) {
    const int s = Cyclic(c, k);
    if (!c.Long(s)) continue;
    if (passed) return c.Cheapest(s);
    passed = true;
  }
  return k3NT;
}

// ---------------------------------------------------------------------------------------------
// Invitational and weak hands over a two-level overcall

bool InvitationalWithFreeSuit(C& c) {
  return c.CombinedTpMin() >= 23 && SomeBiddableNow(c, [&](int s) { return Free(c, s); });
}
bool CheapCueTwoSuited(C& c) {
  return c.CombinedTpMin() >= 22 && c.interfererTwoSuited && Covered(c, 4, 4) &&
         SomeBiddableNow(c, [&](int s) { return c.Long(s); });
}
bool CheapCueOneSuited(C& c) {
  return c.CombinedTpMin() >= 22 && (c.interfererFourCardSuit || c.interfererOneSuited) && Covered(c, 3, 4) &&
         SomeBiddableNow(c, [&](int s) { return c.Long(s); });
}
bool Invitational(C& c) { return c.CombinedHcpMin() >= 23; }
bool PenaltyDouble(C& c) { return c.penaltyDouble; }
bool ThreeInInterference(C& c) { return c.Len(c.interfererSuit) >= 3; }
bool WeakPenaltyDouble(C& c) { return c.interfererOneSuited && c.penaltyDouble; }
bool WeakWithFreeSuit(C& c) {
  if (c.CombinedTpMin() < 21) return false;
  for (int s = CLUBS; s <= SPADES; ++s)
    if (Free(c, s)) return true;
  return false;
}
TCall CheapCueBid(C& c) {
  for (int k = 0; k < 4; ++k)
    if (c.Long(Cyclic(c, k))) return c.Cheapest(Cyclic(c, k));
  return k3NT;
}
TCall WeakWithSuit(C& c) {
  for (int s = SPADES; s >= CLUBS; --s)
    if (Free(c, s)) return c.Cheapest(s) < k2NT ? c.Cheapest(s) : k2NT;
  return PASS;
}

// ---------------------------------------------------------------------------------------------
// Over a 2NT overcall; the notrump raise

bool Overcall2NT(C& c) { return c.interferingCall == k2NT; }
bool NotrumpGame(C& c) {
  return GameTest(c, [&](int m) { return Free(c, m); });
}
bool AnyFreeSuit(C& c) {
  for (int s = CLUBS; s <= SPADES; ++s)
    if (Free(c, s)) return true;
  return false;
}
bool MinorsAndBothMajors(C& c) { return c.MinorsTwoSuiter() && c.Len(HEARTS) >= 4 && c.Len(SPADES) >= 4; }
bool CheapCueOverMinors(C& c) { return c.CombinedTpMin() >= 22 && MinorsAndBothMajors(c); }
bool InvitationalHcp(C& c) { return c.CombinedHcpMin() >= 23; }
TCall Over2NTWithSuit(C& c) {
  for (int s = SPADES; s >= CLUBS; --s)
    if (Free(c, s)) return B(3, s);
  return k3NT;
}
TCall NTRaise(C& c) {
  if (c.interfererOneSuited && c.Cheapest(NOTRUMP) == k2NT && Stopper(c, c.interfererSuit)) return k2NT;
  const TCall b = B(std::max(4, NotrumpLevel(c.CombinedHcpMin())), NOTRUMP);
  if (b < c.m_lowestLegalBid) return c.m_doubleAllowed ? DOUBLE : PASS;
  return b;
}

// ---------------------------------------------------------------------------------------------
// Over a three-level overcall

bool NaturalThreeLevel(C& c) { return c.interferingCall >= k3C && c.interferingCall <= k3S && c.NaturalOneSuited(); }
bool ThreeLevelGame(C& c) {
  return GameTest(c, [&](int m) { return Free(c, m) && c.Cheapest(m) < k3NT; });
}
bool AnyBiddableSuit(C& c) {
  for (int s = CLUBS; s <= SPADES; ++s)
    if (Biddable(c, s)) return true;
  return false;
}
bool SixCardMajor(C& c) { return c.ML() >= 6; }
bool SupportTest(C& c) {
  for (int s : {HEARTS, SPADES, CLUBS, DIAMONDS})
    if (c.Len(s) < (IsMajor(s) ? 4 : 3) && !c.Long(s)) return false;
  return true;
}
bool MajorGameValues(C& c) { return c.Tp() + c.PartnerHcpMin() >= 24 && c.ML() >= 6; }
bool CompetitiveDouble(C& c) { return c.CombinedTpMin() >= 24 && SupportTest(c); }
bool ArtificialThreeLevel(C& c) { return c.interferingCall >= k3C && c.interferingCall <= k3S; }
bool ArtificialGame(C& c) {
  return GameTest(c, [&](int m) { return Biddable(c, m); });
}
bool NotOneSuitedOrStopped(C& c) { return !c.interfererOneSuited || Stopper(c, c.interfererSuit); }
TCall BidMajorGame(C& c) { return c.Len(HEARTS) >= 6 ? B(4, HEARTS) : B(4, SPADES); }

}  // namespace leben::tree
