// The decision tree of the player right after the opening bid: the chain that sorts the
// openings, then one subtree each for one-level suits, 1NT, Flannery, weak twos, other twos,
// three-level preempts, 2NT/3NT and four-level and higher openings. Every call is found by
// rule; nothing here is judged by simulation.

#include <algorithm>
#include <tuple>
#include <utility>

#include "flowcharts/competitive/CompetitiveFragments.h"
#include "flowcharts/competitive/OvercallContext.h"

using namespace competitive;

// Reads the strain from the opening's meaning, not from the bid itself, so an artificial opening
// rules out the suit it shows and not the one it names.
int OvercallCompute::ShownStrain() const { return (*m_meanings)[m_callCount - 1].mGetOnlyShownStrain(); }

// Must run before the chart is walked: Bs and L return these two fields, and most suit tests and
// bidding leaves below rest on them.
void OvercallCompute::mInitComputeContext() {
  std::tie(m_bestOtherSuit, m_bestOtherLength) = BestSuitAgainst(*this, ShownStrain());
}

namespace {

using C = OvercallCompute;

// ---- short names ------------------------------------------------------------------------------

int O(const C& c) { return c.m_openingStrain; }
// The best suit apart from the one the opening shows. It decides which overcall is considered,
// whether or not it is the longest suit of the hand.
int Bs(const C& c) { return c.m_bestOtherSuit; }
int L(const C& c) { return c.m_bestOtherLength; }
int Lo(const C& c) { return c.Len(O(c)); }
bool Ghestem(const C& c) { return c.Ours().mComprehensiveTwoSuiterConventionIsGhestemTwoSuiters(); }
bool JackGhestem(const C& c) { return c.Ours().mComprehensiveTwoSuiterConventionIsJackGhestemTwoSuiters(); }
bool AnyGhestem(const C& c) { return Ghestem(c) || JackGhestem(c); }
bool Michaels(const C& c) { return c.Ours().mMichaelsConventionIsOn(); }
bool UnusualNT(const C& c) { return c.Ours().mUnusualNTConventionIsOn(); }
bool Wjo(const C& c) { return c.Ours().mWeakJumpOvercallsIsOn(); }
bool FourCard(const C& c) { return c.Ours().mFourCardOvercallsIsOn(); }
bool LeapingMichaels(const C& c) { return c.Ours().mLeapingMichaelsIsOn(); }
bool LaMajeure(const C& c) { return c.Ours().BiddingSystemIsLaMajeure(); }
bool ForumD(const C& c) { return c.Ours().BiddingSystemIsForumD(); }
int OvercallRisk(const C& c) { return c.m_ourProfile->m_overcallingRiskiness; }
int PreemptRisk(const C& c) { return c.m_ourProfile->m_preemptingRiskiness; }
bool Unbid(const C& c, int s) { return c.m_unbidSuits[s]; }
bool Call1In(const C& c, TCall lo, TCall hi) { return c.m_call1 >= lo && c.m_call1 <= hi; }
// Leaping Michaels over their 2H or 2S with a minor as my longest suit.
bool LeapingMinor(const C& c) {
  return LeapingMichaels(c) && Call1In(c, B(2, HEARTS), B(2, SPADES)) && IsMinor(c.m_longestSuit);
}

// Every unbid major holds at least this many cards (true when no major is unbid).
bool UnbidMajorsAtLeast(const C& c, int n) {
  for (int s = HEARTS; s <= SPADES; ++s)
    if (Unbid(c, s) && c.Len(s) < n) return false;
  return true;
}
// No unbid suit of six or more and no unbid major of five or more.
bool NoLongUnbidSuit(const C& c) {
  for (int s = CLUBS; s <= SPADES; ++s) {
    if (!Unbid(c, s)) continue;
    if (c.Len(s) >= 6 || (IsMajor(s) && c.Len(s) >= 5)) return false;
  }
  return true;
}
// Counts suits of exactly this length. StrongBalancedFirst uses it to turn away hands with two
// doubletons.
int CountSuits(const C& c, int length) {
  int n = 0;
  for (int s = CLUBS; s <= SPADES; ++s)
    if (c.Len(s) == length) ++n;
  return n;
}
// HCP without the points of singletons other than the ace.
int AdjustedHcp(const C& c) {
  // A 14 HCP hand with a singleton king counts 11, while a singleton ace keeps its 4. This loss of
  // up to 3 is what the extra 3 HCP in the denials of Pass allows for.
  int a = c.Hcp();
  for (int s = CLUBS; s <= SPADES; ++s)
    if (c.Len(s) == 1 && !(c.Hold(s) & ACE)) a -= c.SHcp(s);
  return a;
}
bool WeakHandFloor(const C& c) {
  if (c.m_weVulnerable) return c.Hcp() >= 5;
  // Vulnerable hands need 5 HCP and others 3, except that favourable vulnerability removes the
  // floor.
  return c.Hcp() >= 3 || c.Favourable();
}

// ---- root chain -------------------------------------------------------------------------------

bool OneLevelSuit(C& c) { return c.m_openingCall < B(1, NOTRUMP); }
// The chart's tests take a changeable context, and LeapingMichaelsHand does write to it; plain
// helpers take it as const.
bool OneNotrump(C& c) { return c.m_openingCall == B(1, NOTRUMP); }
// Sits ahead of the weak-two test in the chart, because both can accept a 2D opening.
bool Flannery(C& c) {
  return c.m_openingCall == B(2, DIAMONDS) && c.Theirs().mArtificialTwoLevelOpeningsIsFlanneryConvention();
}
bool WeakTwoOpening(C& c) {
  const TCall o = c.m_openingCall;
  return (c.Theirs().mTwoLevelOpeningsIsWeakTwos() && o >= B(2, DIAMONDS) && o <= B(2, SPADES)) ||
         (c.Theirs().mTwoLevelOpeningsIsBenjamin() && o >= B(2, HEARTS) && o <= B(2, SPADES));
}
bool ThreeLevelSuit(C& c) { return c.m_openingCall >= B(3, CLUBS) && c.m_openingCall <= B(3, SPADES); }
// Reached after Flannery and the weak twos have been taken out, so it collects the two-level suit
// openings that neither of them claimed, 2C among them.
bool TwoLevelSuit(C& c) { return c.m_openingCall >= B(2, CLUBS) && c.m_openingCall <= B(2, SPADES); }
bool TwoOrThreeNotrump(C& c) { return c.m_openingCall == B(2, NOTRUMP) || c.m_openingCall == B(3, NOTRUMP); }

// ---- one-level suit openings ------------------------------------------------------------------

bool MichaelsShape(const C& c) {
  // Seven cards in one suit make the hand a one-suiter, whatever else it holds.
  if (c.LL() >= 7) return false;
  const int o = O(c);
  if (IsMinor(o)) return c.Len(HEARTS) >= 5 && c.Len(SPADES) >= 5;
  const bool minor = c.Len(CLUBS) >= 5 || c.Len(DIAMONDS) >= 5;
  return minor && c.Len(OtherMajor(o)) >= 5;
}
// Asks for the two lowest unbid suits: the other minor with hearts over a minor, both minors over
// a major.
bool UnusualShape(const C& c) {
  const int o = O(c);
  if (IsMinor(o)) return c.Len(OtherMinor(o)) >= 5 && c.Len(HEARTS) >= 5;
  return c.Len(CLUBS) >= 5 && c.Len(DIAMONDS) >= 5;
}
// La Majeure without Michaels has a 2NT two-suiter of its own, handled by LaMajeureTwoSuiter
// earlier in the chart, so the unusual notrump is shut off for it.
bool UnusualAllowed(const C& c) { return UnusualNT(c) && !(LaMajeure(c) && !Michaels(c)); }

bool GhestemTwoSuiter(C& c) {
  if (!AnyGhestem(c) || c.Hcp() < 5 || c.Hcp() > 11) return false;
  // Thirteen cards hold at most two five-card suits, so a count of two fixes the pair. BidGhestem
  // depends on this and finds the second suit by elimination.
  int fives = 0;
  for (int s = CLUBS; s <= SPADES; ++s)
    if (s != O(c) && c.Len(s) >= 5) ++fives;
  return fives == 2;
}
bool LaMajeureTwoSuiter(C& c) {
  // 12 total points are enough when not vulnerable, 15 are needed when vulnerable.
  if (!LaMajeure(c) || AnyGhestem(c) || c.Tp() < 12 || (c.m_weVulnerable && c.Tp() < 15)) return false;
  const int o = O(c);
  // One suit is fixed, hearts over a minor and clubs over a major, and the second may be one of
  // two. BidLM5eTwoSuited has no bid for the remaining pair, such as diamonds and spades over 1C,
  // so it must not pass here.
  if (IsMinor(o)) return c.Len(HEARTS) >= 5 && (c.Len(SPADES) >= 5 || c.Len(OtherMinor(o)) >= 5);
  return c.Len(CLUBS) >= 5 && (c.Len(DIAMONDS) >= 5 || c.Len(OtherMajor(o)) >= 5);
}
// Placed before the notrump overcall and the double in the chart, so a five-five hand of 16 HCP or
// more names its shape first.
bool StrongMichaels(C& c) { return Michaels(c) && c.Hcp() >= 16 && MichaelsShape(c); }
bool StrongUnusual(C& c) { return UnusualAllowed(c) && c.Hcp() >= 16 && UnusualShape(c); }
bool StrongCueBid(C& c) {
  // 18 total points are the floor, and below 22 the trick count must reach 18 as well. These are
  // the two alternatives the strong cue bid is read as.
  if (c.Tp() < 18 || (c.Pt() < 18 && c.Tp() < 22)) return false;
  // With one of these in use the cue bid is taken by another meaning, and the strong hand has to
  // find its way through the double or a jump.
  if (AnyGhestem(c) || Michaels(c) || LaMajeure(c) || ForumD(c)) return false;
  if (Unbid(c, Bs(c)) && c.Len(Bs(c)) >= 6) return true;
  if (Unbid(c, c.m_longerMajor) && c.ML() >= 5) return true;
  return UnbidMajorsAtLeast(c, 4);
}
bool OneNotrumpOvercall(C& c) {
  if (!GuardedForNotrump(c)) return false;
  const int lo = Lo(c), ho = c.Hold(O(c));
  // One point is added for a king or ace with a second card, or a queen with two, in the opener's
  // suit. 15 HCP with king and one then count as 16, and since the plain count is also tried, an
  // 18 with the same holding is not pushed out.
  const int bonus = ((lo >= 2 && ho >= KING) || (lo >= 3 && ho >= QUEEN)) ? 1 : 0;
  const bool strength = (c.Hcp() >= 16 && c.Hcp() <= 18) || (c.Hcp() + bonus >= 16 && c.Hcp() + bonus <= 18);
  if (!strength) return false;
  // A void rules notrump out. A singleton must be a queen or better, and the hand needs length or
  // real strength in the opener's suit; a singleton major also fails beside a five-card suit of
  // its own.
  if (c.SL() <= 1) {
    if (c.SL() == 0) return false;
    const int single = c.m_shortestSuit;
    if (c.SHcp(single) < 2) return false;
    if (!((IsMinor(O(c)) && lo >= 5) || (c.SHcp(O(c)) >= 5 && lo >= 3))) return false;
    if (IsMajor(single) && c.LL() >= 5 && c.m_longestSuit != O(c)) return false;
  }
  if (c.LL() >= 6) return false;
  // A five-card major that can still be bid at the one level is overcalled instead. Over 1S, five
  // hearts cost 2H, so they do not stop 1NT.
  if (c.Len(HEARTS) == 5 && c.Cheap(HEARTS) == B(1, HEARTS)) return false;
  if (c.Len(SPADES) == 5 && c.Cheap(SPADES) == B(1, SPADES)) return false;
  return true;
}

// What a strong hand's holding costs in short suits and in the opener's suit.
int ShortHonourDeduction(const C& c) {
  // The charges add up, and the opener's suit goes through both passes: doubleton king-queen costs
  // 2 in a side suit, but 4 in the opener's, 2 for the queen and 2 for the pair.
  int d = 0;
  const int ho = c.Hold(O(c));
  if (Lo(c) <= 2) {
    if ((ho & QUEEN) && !(ho & ACE)) d += 2;
    if (ho & JACK) d += 1;
  }
  for (int s = CLUBS; s <= SPADES; ++s) {
    const int h = c.Hold(s), p = c.SHcp(s);
    // A singleton ace is charged 2 of its 4 points, while a lower singleton honour loses its whole
    // value.
    if (c.Len(s) == 1 && p > 0) d += (h & ACE) ? 2 : p;
    if (c.Len(s) != 2) continue;
    if ((h & KING) && (h & QUEEN)) d += 2;
    if ((h & QUEEN) && (h & JACK)) d += 3;
    if ((h & QUEEN) && (h & ACE)) d += 1;
    if (p == 2) d += 1;
    if (p == 1) d += 1;
    if (p == 7) d += 2;
    if ((h & ACE) && (h & JACK)) d += 1;
    if ((h & KING) && (h & JACK)) d += 1;
  }
  return d;
}
bool StrongOneSuiterFirst(const C& c) {
  const int t = c.m_longestSuit, n = c.Len(t), p = c.SHcp(t), h = c.Hon(t);
  if (!Unbid(c, t) || n < 5 || c.Hcp() < 16 || c.Tp() < 18) return false;
  const bool good =
      (n >= 6 && h >= 3) || (n >= 6 && p >= 6) || (n == 5 && IsMajor(t) && (p >= 7 || (p >= 5 && h >= 3)));
  if (!good) return false;
  const int a = c.Hcp() - ShortHonourDeduction(c);
  // With 18 HCP, six good spades and a queen doubleton on the side, one point comes off and 17
  // with six cards still passes. With a queen-jack doubleton 3 come off, and 15 needs 20 total
  // points too.
  return a >= 19 || (a >= 17 && n >= 6) || (a >= 16 && IsMajor(t) && n >= 6) || (a >= 15 && c.Tp() >= 20 && n >= 6);
}
bool StrongBalancedFirst(const C& c) {
  // A balanced hand from 19 HCP, just above the notrump overcall's 18, that doubles first and
  // holds a stopper.
  return c.Stop(O(c)) >= 2 && c.Hcp() >= 19 && c.SL() >= 2 && CountSuits(c, 2) < 2;
}
bool DoubleShape(const C& c) {
  // Outside Forum D this is a plain shape test: three cards in every unbid suit and no other suit
  // of six. The strength is judged later by TakeoutDouble.
  if (!ForumD(c)) {
    if (L(c) >= 6) return false;
    for (int s = CLUBS; s <= SPADES; ++s)
      if (Unbid(c, s) && c.Len(s) < 3) return false;
    return true;
  }
  // A strong hand doubles first with the strong double's high cards: a long suit's total points
  // alone do not make one.
  if (c.Tp() >= 19 && c.Hcp() >= 16) return true;
  if (c.Tp() < 12 || c.ML() >= 5 || c.LL() >= 6) return false;
  const int o = O(c);
  for (int s = CLUBS; s <= SPADES; ++s) {
    if (s == o) continue;
    if (c.Len(s) < 2 || c.Len(s) > 5) return false;
    if (IsMajor(s) && c.Len(s) < 3) return false;
  }
  const int h = c.Len(HEARTS), sp = c.Len(SPADES);
  // The loop above has already asked for three cards in each major, so a sum of seven means four
  // and three. That weaker fit also requires shortness in the opener's suit.
  if (IsMinor(o)) return (h == 4 && sp == 4) || (h + sp == 7 && Lo(c) <= 2);
  if (L(c) >= 5 && c.Len(OtherMajor(o)) < 4) return false;
  if (c.Len(CLUBS) + c.Len(DIAMONDS) >= 10) return false;
  return Lo(c) <= 2;
}
// Being a candidate is not yet a double. Under the node 1XDbl the hand must still pass
// TakeoutDouble, and if it fails there the chart goes on to the suit overcalls.
bool DoubleCandidate(C& c) { return StrongOneSuiterFirst(c) || StrongBalancedFirst(c) || DoubleShape(c); }

int SuitsOtherThanOShorterThan(const C& c, int n) {
  int k = 0;
  for (int s = CLUBS; s <= SPADES; ++s)
    if (s != O(c) && c.Len(s) < n) ++k;
  return k;
}
bool TakeoutDouble(C& c) {
  // Forum D has settled shape and strength together in DoubleShape, so nothing is left to count.
  if (ForumD(c)) return true;
  const int o = O(c), ho = c.Hold(o);
  // Takes out all points in the opener's suit, then gives back an ace, or a king that is not
  // alone. With 13 HCP, king and one there leave 13 and a singleton king leaves 10; king-queen
  // doubleton loses the queen's 2.
  int v = c.Hcp() - c.SHcp(o);
  if (ho & ACE) v += 4;
  if ((ho & KING) && Lo(c) >= 2) v += 3;
  if (v < 10) return false;
  if (EveryOtherSuitAtLeast(c, 4, 4)) return true;
  if (v < 12) return false;
  if (EveryOtherSuitAtLeast(c, 3, 4)) return true;
  // Looks for a suit under three cards, which a strong hand may bring here, or for two three-card
  // suits. Both raise the price to 13, and with two suits below four cards to 16 HCP in all. A
  // 5-4-3 pattern has one three-card suit and needs just the 12 already tested.
  int threes = 0;
  bool early = false;
  for (int s = CLUBS; s <= SPADES; ++s) {
    if (s == o) continue;
    if (c.Len(s) < 3) {
      early = true;
      break;
    }
    if (c.Len(s) == 3) ++threes;
  }
  if (early || threes >= 2) {
    if (v < 13) return false;
    if (SuitsOtherThanOShorterThan(c, 4) < 2) return true;
    return c.Hcp() >= 16;
  }
  return true;
}
// Shared by the one-level and weak-two subtrees. It tests the best suit other than the opener's,
// so length in the opener's suit alone does not pass.
bool FiveCardSuit(C& c) { return c.Len(Bs(c)) >= 5; }
// Asked after FiveCardSuit has said no, as the last chance before DoubleOrPass. Less strength is
// made up for by length: 14 HCP with 2 points in clubs, 12 HCP with a sixth club.
bool Natural2C(C& c) {
  if (c.Len(CLUBS) < 5 || !(LaMajeure(c) || AnyGhestem(c))) return false;
  return (c.Hcp() >= 14 && c.SHcp(CLUBS) >= 2) || (c.Hcp() >= 12 && c.Len(CLUBS) >= 6) ||
         c.Pt() >= (c.m_weVulnerable ? 12 : 10);
}
bool NotStrong(C& c) {
  // Without weak jumps the jump overcall itself starts at 14, so the simple overcall must stop
  // below it. With weak jumps the line moves up to 18.
  if (!Wjo(c)) return c.Pt() < 14;
  // A hand with neither a long suit nor support for the unbid majors has no strong action further
  // on, so it is kept on the simple-overcall path at any strength.
  if (NoLongUnbidSuit(c) && !UnbidMajorsAtLeast(c, 4)) return true;
  return c.Tp() < 18 || c.Pt() < 18;
}

// The two-level overcall's strength by our overcalling riskiness; the weak-two subtree adds
// one more rule for the middle values at the one-level chart's call.
bool TwoLevelStrength(const C& c, bool sixthRule) {
  // Riskiness is added to the hand, which has the effect of lowering the floors: at riskiness 1 a
  // hand of 14 total points meets the test for 15. A value outside -2 to 2 matches no rule, and
  // the overcall is refused.
  const int r = OvercallRisk(c), a = AdjustedHcp(c), l = L(c), tp = c.Tp();
  const int p = c.SHcp(Bs(c)), h = c.Hon(Bs(c));
  if (r == 2) return (tp >= 13 && l >= 5) || (a >= 10 && l >= 6) || (a >= 10 && l == 5 && p >= 1);
  if (r >= -1 && r <= 1)
    return (tp + r >= 15 && l >= 5) || (tp + r >= 14 && l >= 5 && p >= 2 && h >= 2) ||
           (a + r >= 11 && l >= 6 && p >= 2) || (a + r >= 12 && l == 5 && p >= 2 && h >= 2) ||
           (a + r >= 13 && l == 5 && p >= 1) || (sixthRule && a + r >= 10 && l >= 6 && p >= 6);
  if (r == -2)
    return (tp >= 16 && l >= 5) || (tp >= 15 && l >= 5 && p >= 2 && h >= 2) || (a >= 13 && l >= 6 && p >= 2) ||
           (a >= 14 && l == 5 && p >= 2 && h >= 2) || (a >= 14 && l == 5 && p >= 1);
  return false;
}
bool SimpleOvercallStrength(C& c) {
  // A best suit above the opener's can be bid at the one level; the rest go to the two-level test.
  if (O(c) < Bs(c)) {
    const int r = OvercallRisk(c), ar = AdjustedHcp(c) + r, l = L(c);
    // The exact counts lose no hand on the way up: five points in a suit take at least two
    // honours, so what passes at 10 passes at 11 as well, and 12 asks for five cards alone. Above
    // that the total-points rule takes over.
    return (c.Tp() + r >= 13 && l >= 5) || (ar >= 10 && l >= 6) || (ar == 10 && l == 5 && c.SHcp(Bs(c)) >= 5) ||
           (ar == 11 && l == 5 && c.Hon(Bs(c)) >= 2) || (ar == 12 && l >= 5);
  }
  return TwoLevelStrength(c, true);
}
// The four-card major the hand may overcall, spades first; 5 when none.
int FourCardMajor(const C& c) {
  if (c.Len(SPADES) == 4 && c.m_lowestLegalBid <= B(1, SPADES)) return SPADES;
  if (c.Len(HEARTS) == 4 && c.m_lowestLegalBid <= B(1, HEARTS)) return HEARTS;
  return 5;
}
// Seven points is ace-king; with less, five points must come with three honours.
bool GoodFourCardSuit(const C& c, int s) { return c.SHcp(s) >= 7 || (c.SHcp(s) >= 5 && c.Hon(s) >= 3); }
bool FourCardMajorOvercall(C& c) {
  // The chart gets here when a five-card suit exists but is not strong enough to overcall, so this
  // looks for a good four-card major beside it.
  if (!FourCard(c)) return false;
  const int s = FourCardMajor(c);
  if (s == 5 || !GoodFourCardSuit(c, s)) return false;
  return c.Hcp() >= 10 && c.SL() <= 1 && c.m_shortestSuit != O(c);
}
// This and the next test have no upper limit of their own. They hold weak hands because
// SimpleOvercallStrength stands before them in the chart and has taken the better ones.
bool WeakMichaels(C& c) { return Michaels(c) && WeakHandFloor(c) && MichaelsShape(c); }
bool WeakUnusual(C& c) { return UnusualAllowed(c) && WeakHandFloor(c) && UnusualShape(c); }
bool WeakJumpGate(C& c) {
  const TCall o = c.m_openingCall;
  // A jump that carries a two-suited meaning cannot be used as weak: 2D over 1C shows the majors,
  // and 3C is a Ghestem call. Six diamonds are shut out but seven are not, since DorviWJO takes
  // those to 3D.
  if (Ghestem(c)) {
    if (o == B(1, CLUBS) && Bs(c) == DIAMONDS && L(c) == 6) return false;
    if (o != B(1, CLUBS) && Bs(c) == CLUBS) return false;
  } else if (LaMajeure(c) && o == B(1, CLUBS) && Bs(c) == DIAMONDS && L(c) == 6) {
    return false;
  }
  return L(c) >= 6 && Unbid(c, Bs(c)) && Wjo(c) && c.Hcp() <= 11;
}
bool StrongOneSuiter(C& c) {
  // The cheapest bid tells where a jump would land: 1D over 1C jumps to 2D and 2C jumps to 3C,
  // both artificial here. Such hands fall to the double.
  const TCall cb = c.Cheap(Bs(c));
  if (AnyGhestem(c) && ((cb == B(1, DIAMONDS) && c.m_openingCall == B(1, CLUBS)) || cb == B(2, CLUBS))) return false;
  if (LaMajeure(c) && cb == B(1, DIAMONDS) && c.m_openingCall == B(1, CLUBS)) return false;
  // With weak jumps and Michaels together neither the jump nor the cue bid can show a strong hand,
  // so the answer sends it to the double.
  if (Wjo(c) && Michaels(c)) return false;
  if (!Wjo(c)) return L(c) >= 6;
  return c.Pt() >= 18 && L(c) >= 6;
}
// Chooses between the two strong calls once StrongOneSuiter has accepted the hand: a no leads to
// the jump overcall.
bool StrongCueOrJump(C& c) {
  if (LaMajeure(c) || AnyGhestem(c) || Michaels(c)) return false;
  if (c.Tp() < 18 || c.Pt() < 18) return false;
  return c.Len(Bs(c)) >= 6 || UnbidMajorsAtLeast(c, 4);
}

TCall BidGhestem(C& c) {
  // Relies on GhestemTwoSuiter having found exactly two suits. Over 1C fewer than five hearts
  // leaves diamonds and spades, so 3C. The replies have to match the readings in CueBid and
  // AboveCueBid of the interpreting side.
  const int h = c.Len(HEARTS), s = c.Len(SPADES), d = c.Len(DIAMONDS);
  switch (O(c)) {
    case CLUBS:
      if (h < 5) return B(3, CLUBS);
      return s >= 5 ? B(2, DIAMONDS) : B(2, NOTRUMP);
    case DIAMONDS:
      if (h < 5) return B(2, DIAMONDS);
      return s >= 5 ? B(3, CLUBS) : B(2, NOTRUMP);
    case HEARTS:
      if (s < 5) return B(2, NOTRUMP);
      return d >= 5 ? B(3, CLUBS) : B(2, HEARTS);
    default:
      if (h < 5) return B(2, NOTRUMP);
      return d >= 5 ? B(3, CLUBS) : B(2, SPADES);
  }
}
TCall BidLM5eTwoSuited(C& c) {
  // Relies on LaMajeureTwoSuiter too: over a minor hearts are certain, so without five spades the
  // second suit is the other minor and 2NT shows it. 2D is a jump over 1C and the cue bid over 1D.
  switch (O(c)) {
    case CLUBS:
    case DIAMONDS:
      return c.Len(SPADES) >= 5 ? B(2, DIAMONDS) : B(2, NOTRUMP);
    case HEARTS:
      return c.Len(SPADES) >= 5 ? B(2, HEARTS) : B(2, NOTRUMP);
    default:
      return c.Len(HEARTS) >= 5 ? B(2, SPADES) : B(2, NOTRUMP);
  }
}
TCall DoubleOrPass(C& c) { return c.Hcp() >= 17 ? DOUBLE : PASS; }
// Gives 2H over 1H and 3H over 2H, which lets the weak-two subtree use the same leaf.
TCall CueBid(C& c) { return c.Cheap(O(c)); }
// One level above the cheapest bid: over 1D spades go from 1S to 2S and clubs from 2C to 3C.
TCall JumpOvercall(C& c) { return c.Cheap(Bs(c)) + 16; }
TCall DorviSimpleOvercall(C& c) {
  const int b = Bs(c), l = L(c);
  // A long major with many tricks but at most 12 HCP goes straight to game, ahead of the weak-jump
  // split below.
  if (l >= 7 && c.Pt() >= 17 && IsMajor(b) && c.Hcp() <= 12) return B(4, b);
  // When weak jumps are played, 11 HCP or 5 points outside the suit call for the simple overcall.
  // What remains has its strength in the suit and jumps according to length.
  if (l >= 6 && Wjo(c)) {
    if (c.Hcp() >= 11) return c.Cheap(b);
    if (c.Hcp() - c.SHcp(b) >= 5) return c.Cheap(b);
    // Over 2H or 2S a jump in a minor would be 4C or 4D, which Leaping Michaels has taken, so the
    // hand settles for the cheapest bid. The eight-card case at the end steps down to three for
    // the same reason.
    if (l == 6) return LeapingMinor(c) ? c.Cheap(b) : c.Cheap(b) + 16;
    if (l == 7) return B(3, b);
    if (IsMajor(b)) return B(4, b);
    if (l >= 9) return B(5, b);
    return LeapingMinor(c) ? B(3, b) : B(4, b);
  }
  return c.Cheap(b);
}
TCall Dorvi1X4Overcall(C& c) {
  // Repeats the spade half of FourCardMajorOvercall. When it fails, the chart's test can only have
  // passed on hearts, so 1H needs no check; the two conditions must stay alike.
  if (c.Len(SPADES) == 4 && c.m_lowestLegalBid <= B(1, SPADES) && GoodFourCardSuit(c, SPADES) && c.Hcp() >= 10 &&
      c.SL() <= 1)
    return B(1, SPADES);
  return B(1, HEARTS);
}

// The weak jump overcall by our preempting riskiness and the vulnerability.
bool JumpToTwo(const C& c, int r, int hn, int p) {
  // The columns run unfavourable, equal, favourable. At riskiness 0 three honours will do in each,
  // while two honours need 5, 4 or 2 points. The default is riskiness 2, because DorviWJO turns
  // away values off the scale first.
  const int col = c.Unfavourable() ? 0 : c.Favourable() ? 2 : 1;
  switch (r) {
    case -2: {
      const bool rows[3] = {hn >= 3 && p >= 6, hn >= 3 && p >= 4, hn >= 3 || (hn == 2 && p >= 5)};
      return rows[col];
    }
    case -1: {
      const bool rows[3] = {hn >= 3 && p >= 4, hn >= 3 || (hn == 2 && p >= 5), hn >= 3 || (hn == 2 && p >= 4)};
      return rows[col];
    }
    case 0: {
      const bool rows[3] = {hn >= 3 || (hn == 2 && p >= 5), hn >= 3 || (hn == 2 && p >= 4),
                            hn >= 3 || (hn == 2 && p >= 2)};
      return rows[col];
    }
    case 1: {
      const bool rows[3] = {hn >= 3 || (hn == 2 && p >= 4), hn >= 3 || (hn == 2 && p >= 2), hn >= 2 || p >= 3};
      return rows[col];
    }
    default: {
      const bool rows[3] = {hn >= 3 || (hn == 2 && p >= 2), hn >= 2 || p >= 3, hn >= 2 || p >= 2};
      return rows[col];
    }
  }
}
// Used for a suit below the opener's, where the jump lands a level higher, so the demands are
// stricter: riskiness -1 allows it just when not vulnerable.
bool JumpToThree(const C& c, int r, int hn, int p) {
  const bool v = c.m_weVulnerable;
  switch (r) {
    case -2:
      return false;
    case -1:
      return !v && hn >= 3 && p >= 6;
    case 0:
      return v ? hn >= 3 && p >= 6 : hn >= 3 && p >= 5;
    case 1:
      return v ? hn >= 3 && p >= 5 : hn >= 3 || (hn == 2 && p >= 5);
    default:
      return v ? hn >= 3 || (hn == 2 && p >= 3) : hn >= 2;
  }
}
// For seven cards points can stand in for honours. At riskiness 0 a vulnerable hand needs 5 points
// or three honours, otherwise 3 points and two honours.
bool SevenCardPreempt(const C& c, int r, int hn, int p) {
  const bool v = c.m_weVulnerable;
  switch (r) {
    case -2:
      return v ? p >= 6 : p >= 5;
    case -1:
      return v ? p >= 5 : p >= 5 || hn >= 3;
    case 0:
      return v ? p >= 5 || hn >= 3 : p >= 3 && hn >= 2;
    case 1:
      return v ? p >= 3 && hn >= 2 : (p >= 2 && hn >= 2) || p >= 3;
    default:
      return v ? (p >= 2 && hn >= 2) || p >= 3 : p >= 1;
  }
}
TCall DorviWJO(C& c) {
  const int b = Bs(c), p = c.SHcp(b), hn = c.Hon(b), r = PreemptRisk(c), n = c.LL();
  const bool known = r >= -2 && r <= 2;
  // Stands before the riskiness check, so nine cards are bid at game level on any profile and any
  // suit quality.
  if (n >= 9) return IsMinor(b) ? B(5, b) : B(4, b);
  if (n < 6 || !known) return PASS;
  if (n == 6) {
    // A suit above the opener's jumps to the two level and a lower one to the three level, which
    // decides the table to consult.
    const bool ok = b > O(c) ? JumpToTwo(c, r, hn, p) : JumpToThree(c, r, hn, p);
    return ok ? c.Cheap(b) + 16 : PASS;
  }
  if (n == 7) {
    if (SevenCardPreempt(c, r, hn, p)) return B(3, b);
    // A seven-card suit that fails the three-level test may still jump to two at riskiness 1, if
    // it holds a point and ranks above the opener's.
    if (r == 1 && p >= 1 && b > O(c)) return B(2, b);
    return PASS;
  }
  // From here on the suit has eight cards. Cautious and middle profiles go to four with 3 points
  // in it and stop at three with fewer.
  if (r <= 0) return p >= 3 ? B(4, b) : B(3, b);
  // With 1 point the bid is 3 of the suit, with 2 a major goes to game, and a minor needs 5 to go
  // to five.
  if (r == 1) {
    if (p < 2) return B(3, b);
    if (IsMajor(b)) return B(4, b);
    return p >= 5 ? B(5, b) : B(3, b);
  }
  return B(4, b);
}

// ---- Flannery 2D ------------------------------------------------------------------------------

TCall Flannery1(C& c) {
  // Revalues the hand for shortness, more in the majors the opener holds. With 13 HCP a singleton
  // king of hearts loses 3 and gains 2, giving 12; a heart void adds 3.
  int v = c.Hcp();
  for (int s = CLUBS; s <= SPADES; ++s) {
    const int n = c.Len(s), h = c.Hold(s);
    if (n <= 1 && (h & (KING | QUEEN))) v -= c.SHcp(s);
    if (n == 0 && IsMajor(s)) v += 3;
    if (n == 1 && !(h & ACE)) v += IsMajor(s) ? 2 : 1;
    if (n == 2 && IsMajor(s)) v += 1;
  }
  const int cl = c.Len(CLUBS), d = c.Len(DIAMONDS);
  // Both figures must be low to end here. A hand of 10 HCP with a heart void counts 13 and goes on
  // to the constructive bids.
  if (c.Hcp() <= 10 && v <= 12) return d >= 6 && c.Hon(DIAMONDS) >= 2 && c.Hcp() >= 5 ? B(3, DIAMONDS) : PASS;
  // The order runs from the most exact shape to the loosest: three suits, both minors of close
  // length, then diamonds alone. Swapping them would let the double hide the better descriptions.
  if (c.Len(SPADES) >= 4 && d >= 4 && cl >= 4) return B(2, HEARTS);
  if (d >= 4 && cl >= 4 && d + cl >= 9 && d - cl <= 1 && cl - d <= 1) return B(2, SPADES);
  if (d >= 5) return DOUBLE;
  if (c.Stop(HEARTS) >= 2 && c.Stop(SPADES) >= 1 && c.Hcp() >= 16 && c.SL() >= 2)
    return c.Hcp() < 20 ? B(2, NOTRUMP) : B(3, NOTRUMP);
  if ((cl >= 6 && c.Hon(CLUBS) >= 2) || (cl >= 5 && c.Hon(CLUBS) >= 2 && c.SHcp(CLUBS) >= 3)) return B(3, CLUBS);
  return PASS;
}

// ---- weak twos --------------------------------------------------------------------------------

bool NoFiveCardMajorToBid(const C& c) { return c.ML() < 5 || c.Cheap(c.m_longerMajor) > B(2, SPADES); }
bool WeakTwoNotrump(C& c) {
  return c.Hcp() >= 16 && c.Hcp() <= 19 && GuardedForNotrump(c) && c.SL() >= 2 && c.LL() <= 5 &&
         NoFiveCardMajorToBid(c);
}
bool WeakTwoThreeNotrump(C& c) {
  return c.Hcp() >= 20 && c.Hcp() <= 22 && GuardedForGame(c) && c.SL() >= 2 && L(c) <= 5 && NoFiveCardMajorToBid(c);
}
bool LeapingMichaelsHand(C& c) {
  // Done before any test, so the code is noted whenever the chart asks this question with the
  // profile flag set, even if the answer is no. AddIfAbsent keeps it from being entered twice.
  if (c.m_ourProfile->mSpecialCodeIs(508)) AddIfAbsent(c.m_specialCodes, 508);
  if (!LeapingMichaels(c) || !Call1In(c, B(2, DIAMONDS), B(2, SPADES))) return false;
  const int d = c.Len(DIAMONDS), cl = c.Len(CLUBS), o = O(c);
  // The first form is a single long minor, later bid as a cue bid. It needs a near-solid suit and
  // less than a full stopper in the opener's.
  if (c.LL() >= 6 && IsMinor(c.m_longestSuit) && c.Len(HEARTS) < 5 && c.Len(SPADES) < 5) {
    if (c.m_call1 == B(2, DIAMONDS) && c.m_longestSuit == DIAMONDS) return false;
    const int m = d > cl ? DIAMONDS : CLUBS;
    const int h = c.Hold(m);
    if (c.Pt() >= 15 && c.Stop(o) < 2 && c.SL() >= 1) {
      // The longer the suit, the less it has to hold beside ace and king: the queen at any length,
      // jack and ten plus an outside ace with six cards, the jack with seven, nothing with eight.
      if ((h & ACE) && (h & KING) && (h & QUEEN)) return true;
      if ((h & ACE) && (h & KING)) {
        bool outsideAce = false;
        for (int s = CLUBS; s <= SPADES; ++s)
          if (s != m && s != o && (c.Hold(s) & ACE)) outsideAce = true;
        if (c.LL() == 6 && (h & JACK) && (h & TEN) && outsideAce) return true;
        if (c.LL() == 7 && (h & JACK)) return true;
        if (c.LL() == 8) return true;
      }
    }
  }
  if (c.m_call1 == B(2, DIAMONDS)) return false;
  if (d < 5 && cl < 5) return false;
  // With equal minors clubs are chosen. MakeLeapingMichaelsBid compares in the same way, so the
  // suit tested here is the one that gets bid.
  const int m = d > cl ? DIAMONDS : CLUBS;
  const int major = c.m_call1 == B(2, HEARTS) ? SPADES : HEARTS;
  if (c.Len(major) != 5) return false;
  if (c.Tp() < 17) return false;
  if (c.SHcp(m) < 5 && c.Hon(m) < 3) return false;
  if (c.SHcp(major) < 5 && c.Hon(major) < 3) return false;
  return true;
}
bool BothMajorsStrong(C& c) {
  // With Leaping Michaels on, the cue bid over these openings has another meaning, so a strong
  // hand with both majors may not use it.
  return !(LeapingMichaels(c) && Call1In(c, B(2, DIAMONDS), B(2, SPADES))) && c.Len(HEARTS) >= 4 &&
         c.Len(SPADES) >= 4 && c.Tp() >= 20;
}
bool WeakTwoDoubleShape(C& c) {
  if (c.LL() > 5) return false;
  for (int s = CLUBS; s <= SPADES; ++s)
    if (Unbid(c, s) && c.Len(s) < 3) return false;
  return true;
}
bool WeakTwoTakeout(C& c) {
  // All points in the opener's suit are dropped, even the ace that the one-level double gives
  // back. 14 HCP with that ace count 10 and fail the first floor of 12.
  const int v = c.Hcp() - c.SHcp(O(c));
  if (v < 12) return false;
  if (EveryOtherSuitAtLeast(c, 4, 4)) return true;
  if (v < 14) return false;
  if (EveryOtherSuitAtLeast(c, 3, 4)) return true;
  if (v < 15) return false;
  if (SuitsOtherThanOShorterThan(c, 4) < 2) return true;
  return c.Hcp() >= 18;
}
int WeakTwoAdjusted(const C& c) {
  // Removes just a bare honour in the opener's suit; AdjustedHcp does the same for every suit. The
  // result decides at 16 whether the hand goes to WeakTwoWoolsey.
  const int o = O(c);
  return c.Hcp() - (Lo(c) == 1 && !(c.Hold(o) & ACE) ? c.SHcp(o) : 0);
}
bool WeakTwoStrongHand(C& c) { return WeakTwoAdjusted(c) >= 16; }
bool WeakTwoOvercallStrength(C& c) {
  // A suit above the opener's stays at the two level and uses the ordinary test without its sixth
  // rule. A lower one must go to three and asks more.
  if (Bs(c) > O(c)) return TwoLevelStrength(c, false);
  const int r = OvercallRisk(c), a = AdjustedHcp(c), tp = c.Tp(), p = c.SHcp(Bs(c)), h = c.Hon(Bs(c));
  // At riskiness 0 a five-card suit needs 14 adjusted HCP or 16 total points with three honours or
  // 6 points in it. A sixth card takes one off both and leaves two honours to find.
  if (L(c) <= 5) return (a + r >= 14 || tp + r >= 16) && (h >= 3 || p >= 6);
  return (a + r >= 13 || tp + r >= 15) && h >= 2;
}
// A long minor under Leaping Michaels has no natural jump, so it overcalls simply on more strength
// than other hands: up to 16 HCP and 17 total points.
bool WeakTwoSimple(C& c) { return (LeapingMinor(c) && c.LL() >= 6 && c.Hcp() <= 16 && c.Tp() <= 17) || c.Pt() < 14; }
bool WeakTwoLongSuit(C& c) { return !LeapingMinor(c) && L(c) >= 6; }
bool WeakTwoCueOrJump(C& c) {
  // The cue bid is unavailable here for the same reason as in BothMajorsStrong, and the long suit
  // goes to the jump instead.
  if (LeapingMichaels(c) && Call1In(c, B(2, DIAMONDS), B(2, SPADES))) return false;
  if (NoLongUnbidSuit(c) && !UnbidMajorsAtLeast(c, 4)) return false;
  return c.Tp() >= 20 || c.Pt() >= 18;
}
TCall MakeLeapingMichaelsBid(C& c) {
  // Follows the branches of LeapingMichaelsHand in the same order. Over 2D just the long-minor
  // form can have passed, so 3D needs no further test.
  if (c.m_call1 == B(2, DIAMONDS)) return B(3, DIAMONDS);
  if (c.LL() >= 6 && IsMinor(c.m_longestSuit) && c.Len(HEARTS) < 5 && c.Len(SPADES) < 5) return B(3, O(c));
  return c.Len(DIAMONDS) > c.Len(CLUBS) ? B(4, DIAMONDS) : B(4, CLUBS);
}
TCall WeakTwoNTDoubleOrPass(C& c) {
  if (c.Hcp() < 17) return PASS;
  // The hand has no five-card suit and at least 17 HCP. Even half a stopper is enough for notrump,
  // and from 20 HCP it goes to game.
  if (c.Stop(O(c)) >= 1) return c.Hcp() >= 20 ? B(3, NOTRUMP) : B(2, NOTRUMP);
  return DOUBLE;
}
TCall WeakTwoWoolsey(C& c) {
  const int a = WeakTwoAdjusted(c), o = O(c), h = c.Len(HEARTS), s = c.Len(SPADES);
  const TCall open = c.m_openingCall;
  // Entered with a five-card suit and 16 or more. From 19 the hand settles the game itself: a
  // six-card major, 3NT when no unbid major has five cards, otherwise a double.
  if (a >= 19) {
    if (s >= 6 && o != SPADES) return B(4, SPADES);
    if (h >= 6 && o != HEARTS) return B(4, HEARTS);
    if (c.Stop(o) >= 1 && (h < 5 || open == B(2, HEARTS)) && (s < 5 || open == B(2, SPADES))) return B(3, NOTRUMP);
    return DOUBLE;
  }
  // Over 2D, four-four and five-four in the majors double. Five-five is past the limit of nine
  // cards and bids spades on the next line.
  if (open == B(2, DIAMONDS) && h >= 4 && s >= 4 && h + s <= 9) return DOUBLE;
  if ((open == B(2, DIAMONDS) || open == B(2, HEARTS)) && s >= 5) return B(2, SPADES);
  if (open == B(2, DIAMONDS) && h >= 5) return B(2, HEARTS);
  if (open == B(2, SPADES) && h >= 5) return B(3, HEARTS);
  if (c.Stop(o) >= 1 && c.SL() > 0) return B(2, NOTRUMP);
  const int d = c.Len(DIAMONDS), cl = c.Len(CLUBS);
  // 5 means no minor found yet. Clubs replace diamonds when longer, or when equal in length with
  // at least as many points. Over 2D diamonds are not considered, so five clubs are taken at once.
  int minor = 5;
  if (d >= 5 && open != B(2, DIAMONDS)) minor = DIAMONDS;
  if (cl >= 5 && (minor == 5 || cl > d || (cl == d && c.SHcp(CLUBS) >= c.SHcp(DIAMONDS)))) minor = CLUBS;
  return minor == 5 ? DOUBLE : c.Cheap(minor);
}

// ---- three-level suit openings ----------------------------------------------------------------

bool AboveTakeoutLimit(const C& c) { return c.m_openingCall > c.Ours().mTakeoutDoubleLimitCall(); }
bool ThreeLevelValues(C& c) {
  if (L(c) >= 6 && c.Tp() >= 13) return true;
  // A call count of one means the opener was the first to speak, and then 14 total points are
  // enough. After one or more passes 15 are needed. A six-card suit gets by on 13 in both cases.
  return c.Tp() >= (c.m_callCount == 1 ? 14 : 15);
}
bool ThreeLevelNotrump(C& c) {
  const int st = c.Stop(O(c));
  // Four cards in the opener's suit above the limit are kept for the penalty double further down
  // the chart.
  if (AboveTakeoutLimit(c) && Lo(c) >= 4) return false;
  if (st < 2 || c.SL() <= 1 || c.Hcp() < 19 || L(c) >= 7 || c.ML() >= 6) return false;
  // A five-card major that would cost the four level needs a better stopper before notrump is
  // chosen over it.
  if (c.ML() >= 5 && c.Cheap(c.m_longerMajor) >= B(4, CLUBS) && st <= 2) return false;
  if (L(c) >= 6 && st < 3) return false;
  return true;
}
bool ThreeLevelOvercall(C& c) {
  const int h = c.Hon(Bs(c)), p = c.SHcp(Bs(c));
  // Five cards must have both two honours and 3 points. With six, either of them will do, and
  // seven are not tested.
  if (L(c) == 5 && (h < 2 || p < 3)) return false;
  if (L(c) == 6 && h < 2 && p < 3) return false;
  if (c.ML() >= 5 && c.Cheap(c.m_longerMajor) <= B(3, SPADES)) return true;
  // Over 3C diamonds can still be bid at the three level, so five cards suffice. The hands that
  // must go to four need seven cards, or six with 15 total points.
  if (O(c) == CLUBS && c.Len(DIAMONDS) >= 5) return true;
  return L(c) >= 7 || (L(c) == 6 && c.Tp() >= 15);
}
bool ThreeLevelDouble(C& c) {
  const int o = O(c);
  // Above the limit the double is for penalties and the shape tests for take-out below are
  // skipped. The figures match the reading in OverThreeLevel.
  if (AboveTakeoutLimit(c)) return c.Hcp() >= 14 && Lo(c) >= 4 && c.Hon(o) >= 2 && c.SHcp(o) >= 4;
  for (int s = CLUBS; s <= SPADES; ++s)
    if (Unbid(c, s) && c.Len(s) < 3) return false;
  if (IsMajor(o) && (c.Len(OtherMajor(o)) < 4 || c.Tp() < 15)) return false;
  if (Lo(c) >= 3 || c.ML() < 4) return false;
  if (Lo(c) == 2 && c.Tp() < 15) return false;
  return true;
}
// Over 3S the answer is no: the cue bid would be 4S, pushing a heart fit to the five level.
bool ThreeLevelMichaels(C& c) {
  if (!Michaels(c)) return false;
  const int o = O(c);
  if (IsMinor(o)) return c.Len(HEARTS) >= 5 && c.Len(SPADES) >= 5;
  return o == HEARTS && c.Len(SPADES) >= 5 && (c.Len(CLUBS) >= 5 || c.Len(DIAMONDS) >= 5);
}
bool EighteenHcp(C& c) { return c.Hcp() >= 18; }
TCall Dorvi3XOvercall(C& c) {
  const int m = c.m_longerMajor;
  // Prefers a five-card major to a better minor while the major can still be bid at three.
  if (IsMinor(Bs(c)) && c.ML() >= 5 && Unbid(c, m) && c.Cheap(m) <= B(3, SPADES)) return B(3, m);
  return c.Cheap(Bs(c));
}
TCall Dorvi3XCuebid(C& c) { return c.m_openingCall + 16; }

// ---- other two-level openings, 2NT and 3NT ----------------------------------------------------

bool TwoLevelTakeout(C& c) { return c.Hcp() >= 15 && EveryOtherSuitAtLeast(c, 4, 4); }
bool LongStrongSuit(C& c) {
  // Seven cards are enough whatever their quality. Six must also reach 10 by the suit's own count.
  if (L(c) >= 7) return true;
  if (L(c) != 6) return false;
  const int x = c.ShownStrain();
  for (int s = CLUBS; s <= SPADES; ++s)
    if (s != x && c.Len(s) >= 6 && c.SPt(s) >= 10) return true;
  return false;
}
TCall TwoX3(C& c) {
  const int x = c.ShownStrain();
  int suit = c.m_longestSuit;
  // Goes from spades down, so of two equal suits the higher is bid. If none qualifies the longest
  // suit stands.
  for (int s = SPADES; s >= CLUBS; --s)
    if (s != x && c.Len(s) == L(c) && (c.Len(s) >= 7 || c.SPt(s) >= 10)) {
      suit = s;
      break;
    }
  const int level = NaturalTrickLevel(c);
  // A hand whose tricks do not reach the one level passes, and so does one whose bid would not
  // outrank the opening. The second check keeps an insufficient bid from coming out.
  if (level < 1) return PASS;
  const TCall bid = B(level, suit);
  return bid > c.m_openingCall ? bid : PASS;
}

// ---- four-level and higher openings -----------------------------------------------------------

bool FourLevelDouble(C& c) {
  const int o = O(c), level = LevelOf(c.m_openingCall);
  if (AboveTakeoutLimit(c)) {
    if (o == NOTRUMP) return false;
    if (c.Hcp() >= 14 && Lo(c) >= 4 && c.Hon(o) >= 2 && c.SHcp(o) >= 4) return true;
    // 7 - level is the most tricks the contract can lose and still make, 3 at the four level, so
    // the halved quality must come to 4 there.
    return c.m_quality / 2 > 7 - level;
  }
  if (c.Hcp() < 13) return false;
  // Starts at 13, the longest a suit can be, and ends as the shortest side suit. 13 HCP are enough
  // when each of these suits has four cards; one with just three raises the floor to 16.
  int shortest = 13;
  for (int s = CLUBS; s <= SPADES; ++s) {
    if (s == o) continue;
    if (c.Len(s) < 3) return false;
    shortest = std::min(shortest, c.Len(s));
  }
  if (o != NOTRUMP && Lo(c) > 2) return false;
  return shortest != 3 || c.Hcp() >= 16;
}
TCall FourLevel4(C& c) {
  const int s = HighTrickSuit(c);
  if (s == 5) return PASS;
  // The level the hand can afford: 18 halves to 9, less 4 when vulnerable gives the five level,
  // less 3 otherwise gives six.
  const int k = c.Pt() / 2 - (c.m_weVulnerable ? 4 : 3);
  const int level = LevelOf(c.m_openingCall);
  // A higher suit can be bid at the opening's level, a lower one costs a level more, so there the
  // affordable level must exceed the opening's. Nothing is bid beyond seven. The bid made is the
  // cheapest, not the highest affordable.
  if (s > O(c)) return k < level ? PASS : B(level, s);
  if (k <= level || level + 1 > 7) return PASS;
  return B(level + 1, s);
}

// clang-format off
const ChartNode<C> kNodes[] = {
  // name                               kind       test / leaf / call            yes                               no
  // The sorting by opening
  {"RootNode",                          kDecision, OneLevelSuit,                 "1X1",                            "Overcall1"},
  {"Overcall1",                         kDecision, OneNotrump,                   "1NT1",                           "Overcall2"},
  {"Overcall2",                         kDecision, Flannery,                     "Flannery1",                      "Overcall2B"},
  {"Overcall2B",                        kDecision, WeakTwoOpening,               "WeakTwo1",                       "Overcall3"},
  {"Overcall3",                         kDecision, ThreeLevelSuit,               "Dorvi3X2",                       "Overcall4"},
  {"Overcall4",                         kDecision, TwoLevelSuit,                 "2X1",                            "Overcall5"},
  {"Overcall5",                         kDecision, TwoOrThreeNotrump,            "2X2",                            "4Level1"},
  // One-level suit openings: two-suiters, the strong cue bid, 1NT and the double
  {"1X1",                               kDecision, GhestemTwoSuiter,             "BidGhestem",                     "CheckLM5eTwoSuited"},
  {"CheckLM5eTwoSuited",                kDecision, LaMajeureTwoSuiter,           "BidLM5eTwoSuited",               "Dorvi1X1B"},
  {"Dorvi1X1B",                         kDecision, StrongMichaels,               "CueBid",                         "Dorvi1X1C"},
  {"Dorvi1X1C",                         kDecision, StrongUnusual,                "2NT",                            "1X1B"},
  {"1X1B",                              kDecision, StrongCueBid,                 "CueBid",                         "Vask1X1"},
  {"Vask1X1",                           kDecision, OneNotrumpOvercall,           "1NT",                            "1X2"},
  {"1X2",                               kDecision, DoubleCandidate,              "1XDbl",                          "1X3"},
  {"1XDbl",                             kDecision, TakeoutDouble,                "Double",                         "1X3"},
  {"1X3",                               kDecision, FiveCardSuit,                 "1X5",                            "CheckNatural2C"},
  {"CheckNatural2C",                    kDecision, Natural2C,                    "2C",                             "DoubleOrPass"},
  // One-level suit openings: a five-card suit
  {"1X5",                               kDecision, NotStrong,                    "1X4",                            "1X6"},
  {"1X4",                               kDecision, SimpleOvercallStrength,       "DorviSimpleOvercall",            "Dorvi1X4"},
  {"Dorvi1X4",                          kDecision, FourCardMajorOvercall,        "Dorvi1X4Overcall",               "Dorvi1X4A"},
  {"Dorvi1X4A",                         kDecision, WeakMichaels,                 "CueBid",                         "Dorvi1X4B"},
  {"Dorvi1X4B",                         kDecision, WeakUnusual,                  "2NT",                            "Dorvi1X4C"},
  {"Dorvi1X4C",                         kDecision, WeakJumpGate,                 "DorviWJO",                       "Pass"},
  {"1X6",                               kDecision, StrongOneSuiter,              "1X7",                            "Dbl"},
  {"1X7",                               kDecision, StrongCueOrJump,              "CueBid",                         "JumpOvercall"},
  {"BidGhestem",                        kLeaf,     BidGhestem},
  {"BidLM5eTwoSuited",                  kLeaf,     BidLM5eTwoSuited},
  {"DoubleOrPass",                      kLeaf,     DoubleOrPass},
  {"DorviSimpleOvercall",               kLeaf,     DorviSimpleOvercall},
  {"Dorvi1X4Overcall",                  kLeaf,     Dorvi1X4Overcall},
  {"DorviWJO",                          kLeaf,     DorviWJO},
  {"CueBid",                            kLeaf,     CueBid},
  {"JumpOvercall",                      kLeaf,     JumpOvercall},
  // Flannery 2D
  {"Flannery1",                         kLeaf,     Flannery1},
  // Weak twos
  {"WeakTwo1",                          kDecision, WeakTwoNotrump,               "2NT",                            "WeakTwo1AndAHalf"},
  {"WeakTwo1AndAHalf",                  kDecision, WeakTwoThreeNotrump,          "3NT",                            "WeakTwoCheckLeapingMichaels"},
  {"WeakTwoCheckLeapingMichaels",       kDecision, LeapingMichaelsHand,          "MakeLeapingMichaelsBid",         "WeakTwoSevenFourths"},
  {"WeakTwoSevenFourths",               kDecision, BothMajorsStrong,             "CueBid",                         "WeakTwo2"},
  {"WeakTwo2",                          kDecision, WeakTwoDoubleShape,           "WeakTwoDbl",                     "WeakTwo3"},
  {"WeakTwoDbl",                        kDecision, WeakTwoTakeout,               "Double",                         "WeakTwo3"},
  {"WeakTwo3",                          kDecision, FiveCardSuit,                 "WeakTwoThreeAndAHalf",           "WeakTwoNTDoubleOrPass"},
  {"WeakTwoThreeAndAHalf",              kDecision, WeakTwoStrongHand,            "WeakTwoWoolsey",                 "WeakTwo4"},
  {"WeakTwo4",                          kDecision, WeakTwoOvercallStrength,      "WeakTwo5",                       "Pass"},
  {"WeakTwo5",                          kDecision, WeakTwoSimple,                "DorviSimpleOvercall",            "WeakTwo6"},
  {"WeakTwo6",                          kDecision, WeakTwoLongSuit,              "WeakTwo7",                       "Dbl"},
  {"WeakTwo7",                          kDecision, WeakTwoCueOrJump,             "CueBid",                         "JumpOvercall"},
  {"MakeLeapingMichaelsBid",            kLeaf,     MakeLeapingMichaelsBid},
  {"WeakTwoNTDoubleOrPass",             kLeaf,     WeakTwoNTDoubleOrPass},
  {"WeakTwoWoolsey",                    kLeaf,     WeakTwoWoolsey},
  // Three-level suit openings
  {"Dorvi3X2",                          kDecision, ThreeLevelValues,             "Dorvi3X3",                       "Pass"},
  {"Dorvi3X3",                          kDecision, ThreeLevelNotrump,            "3NT",                            "Dorvi3X4"},
  {"Dorvi3X4",                          kDecision, ThreeLevelOvercall,           "Dorvi3XOvercall",                "Dorvi3X5"},
  {"Dorvi3X5",                          kDecision, ThreeLevelDouble,             "Dbl",                            "Dorvi3X6"},
  {"Dorvi3X6",                          kDecision, ThreeLevelMichaels,           "Dorvi3XCuebid",                  "Dorvi3X7"},
  {"Dorvi3X7",                          kDecision, EighteenHcp,                  "Dbl",                            "Pass"},
  {"Dorvi3XOvercall",                   kLeaf,     Dorvi3XOvercall},
  {"Dorvi3XCuebid",                     kLeaf,     Dorvi3XCuebid},
  // Other two-level openings, 2NT and 3NT
  {"2X1",                               kDecision, TwoLevelTakeout,              "Double",                         "2X2"},
  {"2X2",                               kDecision, LongStrongSuit,               "2X3",                            "Pass"},
  {"2X3",                               kLeaf,     TwoX3},
  // Four-level and higher openings
  {"4Level1",                           kDecision, TricksReachTheLevel<C>,       "4Level2",                        "4Level3"},
  {"4Level3",                           kDecision, FourLevelDouble,              "Dbl",                            "4Level4"},
  {"4Level2",                           kLeaf,     LongSuitAtTrickLevel<C>},
  {"4Level4",                           kLeaf,     FourLevel4},
  // Defences to 1NT
  {"1NT1",                              kDecision, nt_defence::StrengthDouble<C>, "Dbl",                            "1NTConsiderCappelletti"},
  // Constant leaves of every subtree
  {"2NT",                               kConstant, ChartBid(2, NOTRUMP)},
  {"1NT",                               kConstant, ChartBid(1, NOTRUMP)},
  {"2C",                                kConstant, ChartBid(2, CLUBS)},
  {"Pass",                              kConstant, PASS},
  {"Dbl",                               kConstant, DOUBLE},
  {"Double",                            kConstant, DOUBLE},
  {"3NT",                               kConstant, ChartBid(3, NOTRUMP)},
};
// clang-format on

}  // namespace

// Built on the first call and kept for later ones, so callers share one graph. A hand starts at
// RootNode and follows the yes or no name of each test until it meets a leaf, which computes the
// call, or a constant.
const ChartGraph<OvercallCompute>& OvercallGraph() {
  static constexpr auto kDefenceRows = OneNotrumpDefenceFragment<OvercallCompute>();
  // The two tables make one graph and refer to each other by name: 1NT1 leads on to
  // 1NTConsiderCappelletti, which comes from the defence rows. Renaming a node means changing
  // every row that points to it.
  static const ChartGraph<OvercallCompute> graph("Overcall", {kNodes, kDefenceRows});
  return graph;
}
