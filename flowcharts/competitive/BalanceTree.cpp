// The decision tree of the balancing player (LHO opened, partner and RHO passed): the chain that
// sorts the openings, then one subtree each for one of a suit, 1NT (natural, or the partnership's
// defence to 1NT, which the overcaller's chart shares), their weak twos, three-level preempts and
// openings at the four level and higher. Every call is found by rule; nothing is judged.

#include <tuple>

#include "flowcharts/competitive/BalanceContext.h"
#include "flowcharts/competitive/CompetitiveFragments.h"

using namespace competitive;

// Fills the two members that Bs and L read. Until it has run both are 0, so it must come before
// any test or leaf that looks at the best suit.
void BalanceCompute::mInitComputeContext() {
  std::tie(m_bestSuit, m_bestSuitLength) = BestSuitAgainst(*this, m_openingStrain);
}

namespace {

using C = BalanceCompute;

constexpr TCall k1NT = B(1, NOTRUMP);
constexpr TCall k2S = B(2, SPADES);

int O(const C& c) { return c.m_openingStrain; }
int Bs(const C& c) { return c.m_bestSuit; }
int L(const C& c) { return c.m_bestSuitLength; }
int Lo(const C& c) { return c.Len(O(c)); }
// Pt counts half tricks, so T is whole playing tricks rounded down: 13 half tricks count as 6.
// Thresholds compared with Pt directly are twice the trick count.
int T(const C& c) { return c.Pt() / 2; }
bool LaMajeure(const C& c) { return c.Ours().BiddingSystemIsLaMajeure(); }
bool AboveTakeoutLimit(const C& c) { return c.m_openingCall > c.Ours().mTakeoutDoubleLimitCall(); }
// Playing tricks enough for a bid in the best suit: more when it ranks below the opener's suit and
// when we are vulnerable.
bool TricksForTheSuit(const C& c) {
  // Hearts over a diamond opening need 5 tricks when not vulnerable; clubs over the same opening
  // need 6, or 7 when vulnerable.
  const int need = (Bs(c) > O(c) ? 5 : 6) + (c.m_weVulnerable ? 1 : 0);
  return T(c) >= need;
}

// ---- the root chain ---------------------------------------------------------------------------

bool OneOfASuit(C& c) { return c.m_openingCall < k1NT; }
bool OneNotrump(C& c) { return c.m_openingCall == k1NT; }
bool TheirWeakTwo(C& c) {
  return c.Theirs().mTwoLevelOpeningsIsWeakTwos() && c.m_openingCall >= B(2, DIAMONDS) && c.m_openingCall <= k2S;
}
bool ThreeOfASuit(C& c) { return c.m_openingCall >= B(3, CLUBS) && c.m_openingCall <= B(3, SPADES); }
// Openings of 2C, 2NT and 3NT, and two-level suits from opponents who do not play weak twos, match
// none of the five root tests, so Overcall4 sends them to Pass whatever the hand.
bool FourLevelOrHigher(C& c) { return c.m_openingCall >= B(4, CLUBS); }

// ---- one of a suit ----------------------------------------------------------------------------

bool Balancing1NT(C& c) {
  const int hcp = c.Hcp(), lo = Lo(c), ho = c.Hold(O(c));
  // La Majeure narrows the general range of 10 to 15 down to 10 to 12. BalanceInterpret reports
  // the same ranges for this bid, so the two must change together.
  if (LaMajeure(c) && (hcp < 10 || hcp > 12)) return false;
  if (hcp < 10 || hcp > 15 || lo > 4 || c.SL() < 2 || c.LL() > 5) return false;
  // A five-card unbid major refuses notrump, which leaves the hand to the later nodes that can bid
  // the suit.
  if (c.ML() >= 5 && c.Unbid(c.m_longerMajor)) return false;
  if (lo < 2) return false;
  // The shorter the holding in the opener's suit, the better it must be: two cards need a Stop
  // value of 3, three cards a holding of at least the queen, and four cards only the jack.
  if (lo == 2) return c.Stop(O(c)) >= 3;
  if (lo == 3) return ho >= QUEEN;
  return ho >= JACK;
}
bool Balancing2NT(C& c) {
  const int hcp = c.Hcp();
  // The range moves with our system, 17 to 19 for La Majeure and 20 to 22 otherwise, in step with
  // what BalanceInterpret says of 2NT.
  if (LaMajeure(c) ? (hcp < 17 || hcp > 19) : (hcp < 20 || hcp > 22)) return false;
  return c.SL() >= 2 && c.LL() <= 5 && GuardedForNotrump(c);
}
bool ThreeInEveryOtherSuit(C& c) { return EveryOtherSuitAtLeast(c, 3, 3); }
bool FiveCardBestSuit(C& c) { return L(c) >= 5; }
bool SixCardBestSuit(C& c) { return L(c) >= 6; }
bool OvercallStrength(C& c) {
  // Node 1X3 has already required five cards, so x starts at 0 or more. A six-card suit with two
  // honours and 4 HCP makes x 2, and then a Tp of 6 is enough at the one level and 8 at the two
  // level.
  int x = L(c) - 5;
  if (c.SHcp(Bs(c)) >= 4 && c.Hon(Bs(c)) >= 2) ++x;
  return c.Tp() + x >= (LevelOf(c.Cheap(Bs(c))) == 1 ? 8 : 10);
}
// Twelve half tricks are six playing tricks. Below that the suit is bid at its cheapest; from
// there on the hand cue-bids, jumps or doubles.
bool FewTricks(C& c) { return c.Pt() < 12; }
bool OneLevelCueBid(C& c) {
  bool longSuit = false;
  for (int s = CLUBS; s <= SPADES; ++s)
    if (c.Unbid(s) && c.Len(s) >= 6) longSuit = true;
  if (!longSuit)
    for (int m : {HEARTS, SPADES})
      if (c.Unbid(m) && c.Len(m) < 4) return false;
  // Sixteen half tricks are eight playing tricks, the same minimum BalanceInterpret gives for the
  // cue bid.
  return c.Pt() >= 16;
}
bool OneLevelTakeout(C& c) {
  const int o = O(c);
  // Points are corrected for length in the opener's suit: a singleton adds 2, three cards nothing,
  // and four take 1 away. Over 1H, 11 HCP with three hearts worth 5 HCP start at 11, lose 2 below
  // and miss the limit of 10. A refused hand goes on to 1X3 and may still overcall.
  int d = c.Hcp() + (3 - Lo(c));
  const bool majorsUnbid = c.Unbid(HEARTS) && c.Unbid(SPADES);
  if (majorsUnbid && c.Len(HEARTS) >= 4 && c.Len(SPADES) >= 4) ++d;
  if (majorsUnbid && c.Len(HEARTS) < 4 && c.Len(SPADES) < 4) --d;
  if (c.SL() == 3) --d;
  if (c.LL() >= 6) return false;
  if (c.SHcp(o) >= 5)
    d -= 2;
  else if (c.SHcp(o) >= 3)
    d -= 1;
  if (Lo(c) >= 4 || d < 10) return false;
  // A void adds 3, so 7 HCP could reach the limit of 10 on shape alone; this floor prevents that.
  if (c.Hcp() < 8) return false;
  // With a five-card unbid suit the double is kept for hands holding at most one card in the
  // opener's suit; otherwise the hand moves on to the overcall nodes.
  if (L(c) < 5 || !c.Unbid(Bs(c))) return true;
  return Lo(c) <= 1;
}
// Reached from 1X3 and WeakTwo3 when the best suit is shorter than five cards, so 13 HCP double
// even though the shape tests did not lead to a takeout.
TCall DoubleOrPass(C& c) { return c.Hcp() >= 13 ? DOUBLE : PASS; }
TCall SimpleOvercall(C& c) { return c.Cheap(Bs(c)); }
TCall CueBid(C& c) { return c.Cheap(O(c)); }
// Over a one-level opening this is one level above the cheapest bid: over 1D, hearts could be bid
// at 1H and jump to 2H, while clubs start at 2C and jump to 3C.
TCall JumpOvercall(C& c) { return Bs(c) > O(c) ? B(2, Bs(c)) : B(3, Bs(c)); }

// ---- 1NT, natural ------------------------------------------------------------------------------

bool DefenceInThisSeat(C& c) { return c.Ours().mNTDefenseInBalancingSeatIsOn(); }
bool NaturalTwoLevelSuit(C& c) { return c.Tp() >= 12 && L(c) >= 5; }
// Asked only after NaturalTwoLevelSuit has failed, so a hand with a biddable five-card suit bids
// it in preference to doubling.
bool TwelvePoints(C& c) { return c.Hcp() >= 12; }
// Two of any suit is legal over 1NT, so no search for the cheapest level is needed.
TCall TwoOfTheBestSuit(C& c) { return B(2, Bs(c)); }

// ---- their weak twos ---------------------------------------------------------------------------

// Notrump over a weak two: the range, a guard in their suit, no singleton or six-card suit, and no
// five-card major that two of it would show.
bool WeakTwoNotrump(const C& c, int lo, int hi, bool guarded) {
  if (c.Hcp() < lo || c.Hcp() > hi || !guarded) return false;
  if (c.SL() <= 1 || c.LL() >= 6) return false;
  // The major matters only while it can still be bid at the two level. Over 2H, five spades refuse
  // notrump because 2S is available; over 2S, five hearts would cost 3H, so they do not.
  return !(c.ML() >= 5 && c.Cheap(c.m_longerMajor) <= k2S);
}
bool WeakTwo2NT(C& c) { return WeakTwoNotrump(c, 15, 18, GuardedForNotrump(c)); }
bool WeakTwo3NT(C& c) { return WeakTwoNotrump(c, 20, 22, GuardedForGame(c)); }
bool LeapingMichaels(C& c) {
  // BalanceApplies accepts only auctions where m_call3 equals the opening, so this is the opener's
  // bid.
  const TCall o = c.m_call3;
  if (!c.Ours().mLeapingMichaelsIsOn() || (o != B(2, HEARTS) && o != k2S)) return false;
  const int d = c.Len(DIAMONDS), cl = c.Len(CLUBS);
  if (d < 5 && cl < 5) return false;
  // LeapingMichaelsBid compares the minors in the same way; the two must agree, or the suit bid
  // would not be the one tested here.
  const int minor = d > cl ? DIAMONDS : CLUBS;
  const int major = o == B(2, HEARTS) ? SPADES : HEARTS;
  if (c.Len(major) != 5 || c.Tp() < 17) return false;
  // Each of the two suits qualifies by 5 HCP or by three honours. The four combinations are the
  // four alternatives that OverWeakTwo records for this bid.
  return (c.SHcp(minor) >= 5 || c.Hon(minor) >= 3) && (c.SHcp(major) >= 5 || c.Hon(major) >= 3);
}
TCall LeapingMichaelsBid(C& c) {
  // This leaf also changes the context: it adds the code to m_specialCodes, at most once, when our
  // profile has both the code and the flag.
  if (c.m_ourProfile->mSpecialCodeIs(514) && c.m_ourProfile->m_specialFlag) AddIfAbsent(c.m_specialCodes, 514);
  if (c.m_call3 == B(2, DIAMONDS)) return PASS;
  return c.Len(DIAMONDS) > c.Len(CLUBS) ? B(4, DIAMONDS) : B(4, CLUBS);
}
bool WeakTwoDoubleShape(C& c) {
  if (c.LL() >= 6) return false;
  for (int s = CLUBS; s <= SPADES; ++s)
    if (c.Unbid(s) && c.Len(s) < 3) return false;
  return true;
}
bool WeakTwoTakeout(C& c) {
  // Points in the opener's suit are left out, and the amount needed rises as the shape gets worse:
  // 10, then 12, then 13. The last resort counts the full hand again: 17 HCP with 3 in their suit
  // give h = 14, pass the limit of 13 and then meet the 16.
  const int h = c.Hcp() - c.SHcp(O(c));
  if (h < 10) return false;
  if (EveryOtherSuitAtLeast(c, 4, 4)) return true;
  if (h < 12) return false;
  bool majorsFour = true;
  for (int m : {HEARTS, SPADES})
    if (m != O(c) && c.Len(m) < 4) majorsFour = false;
  if (EveryOtherSuitAtLeast(c, 3, 3) && majorsFour) return true;
  if (h < 13) return false;
  int short4 = 0;
  for (int s = CLUBS; s <= SPADES; ++s)
    if (s != O(c) && c.Len(s) < 4) ++short4;
  if (short4 <= 1) return true;
  return c.Hcp() >= 16;
}
bool SoundOvercall(C& c) {
  // A suit ranking above the opener's stays at the two level, so it needs fewer points than one
  // that must be bid at the three level. A hand short of either standard can still qualify by
  // playing tricks at the end.
  if (Bs(c) > O(c)) {
    if (c.Hcp() >= 11 || (c.Hcp() >= 10 && L(c) >= 6)) return true;
  } else if ((c.Hcp() >= 14 && c.SHcp(Bs(c)) >= 6) || (c.Hcp() >= 13 && L(c) >= 6)) {
    return true;
  }
  return TricksForTheSuit(c);
}
bool WeakTwoFewTricks(C& c) { return c.Pt() < 14; }
bool WeakTwoCueBid(C& c) {
  bool longSuit = false;
  // Unlike OneLevelCueBid, a five-card unbid major also counts as a long suit here and lifts the
  // demand for four cards in each unbid major.
  for (int s = CLUBS; s <= SPADES; ++s)
    if (c.Unbid(s) && (c.Len(s) >= 6 || (IsMajor(s) && c.Len(s) >= 5))) longSuit = true;
  if (!longSuit)
    for (int m : {HEARTS, SPADES})
      if (c.Unbid(m) && c.Len(m) < 4) return false;
  return c.Pt() >= 18;
}

// ---- three of a suit ---------------------------------------------------------------------------

bool NineHcp(C& c) { return c.Hcp() >= 9; }
bool ThreeLevelSuit(C& c) {
  if (L(c) <= 4) return false;
  if (L(c) >= 6) return true;
  for (int s = CLUBS; s <= SPADES; ++s) {
    // Looks at every five-card suit outside the opener's, not only the best one. Eight half
    // tricks, four tricks from the suit alone, are enough whatever its rank or the hand's points.
    if (s == O(c) || c.Len(s) != 5) continue;
    if ((c.Hon(s) >= 3 || c.SHcp(s) >= 5) && s > O(c) && c.Tp() >= 13) return true;
    if (c.SPt(s) >= 8) return true;
  }
  return false;
}
bool ThreeLevelStrength(C& c) {
  // The order of these tests matters: a six-card suit is bid before the strong-hand tests can
  // divert it. With five cards, 18 HCP, or 16 with fewer than three cards in their suit, go to the
  // double instead.
  if (L(c) >= 6) return true;
  if (c.Hcp() >= 18) return false;
  if (c.Hcp() >= 16 && Lo(c) < 3) return false;
  if (c.Tp() >= 13 && Bs(c) > O(c)) return true;
  if (c.Tp() < 14 && Bs(c) < O(c)) return false;
  return TricksForTheSuit(c);
}
TCall ThreeLevelBid(C& c) {
  int s = Bs(c);
  const int m = c.m_longerMajor;
  // A five-card unbid major with two honours replaces a longer best suit, as with six clubs and
  // five spades over 3H.
  if (m != s && c.Len(m) >= 5 && c.Hon(m) >= 2 && c.Unbid(m)) s = m;
  int level;
  // From twelve tricks the level is simply tricks less six, so 24 half tricks bid six. Below that
  // four tricks are added when not vulnerable and three when vulnerable, with a ceiling of five,
  // or four in a major: 15 half tricks in spades, not vulnerable, give 7 - 2 = 5 and end at 4S.
  if (c.Pt() >= 24) {
    level = T(c) - 6;
  } else {
    level = T(c) - (c.m_weVulnerable ? 3 : 2);
    if (level > 5) level = 5;
    if (level == 5 && IsMajor(s)) level = 4;
  }
  const TCall bid = B(level, s);
  // The computed level may lie below the opening. Ten half tricks in spades, vulnerable, give 2S,
  // which over 3D becomes 3S.
  return bid < c.m_lowestLegalBid ? c.Cheap(s) : bid;
}
bool ThreeLevelDouble(C& c) {
  const int o = O(c);
  // Above the limit of our takeout doubles the test turns round and asks for length and honours in
  // their suit.
  if (AboveTakeoutLimit(c)) return c.Hcp() >= 17 && Lo(c) >= 4 && c.Hon(o) >= 2;
  if (c.Tp() < 13) return false;
  if (c.Hcp() >= 18) return true;
  // With 16 or 17 HCP and four or more cards in their suit, the next test refuses the double.
  if (c.Hcp() >= 16 && Lo(c) < 4) return true;
  if (Lo(c) >= 3) return false;
  for (int m : {HEARTS, SPADES}) {
    if (m == o) continue;
    // Each major other than the opener's needs four cards, or three when Tp is at least 15.
    if (c.Len(m) < 3 || (c.Len(m) == 3 && c.Tp() < 15)) return false;
  }
  return true;
}

// ---- four of a suit and higher -----------------------------------------------------------------

bool FourLevelDouble(C& c) {
  const int o = O(c);
  // The demand falls as the opening rises: against a four-level bid m_quality must be at least 8,
  // against a five-level bid at least 6.
  if (AboveTakeoutLimit(c)) return c.m_quality / 2 > 7 - LevelOf(c.m_openingCall);
  if (c.Hcp() < 14) return false;
  for (int m : {HEARTS, SPADES}) {
    if (m == o) continue;
    // A three-card major is accepted only with 3 HCP in it; four cards need no strength.
    if (c.Len(m) < 3 || (c.Len(m) == 3 && c.SHcp(m) < 3)) return false;
  }
  return true;
}
TCall FourLevelStrongSuit(C& c) {
  const int s = HighTrickSuit(c);
  if (s == 5) return PASS;
  const TCall cb = c.Cheap(s);
  // The highest level the tricks allow: eight tricks reach the five level when not vulnerable and
  // the four level when vulnerable. If the cheapest bid in the suit is higher than that, the hand
  // passes.
  const int most = T(c) - (c.m_weVulnerable ? 4 : 3);
  if (!IsBid(cb) || LevelOf(cb) > most) return PASS;
  return cb;
}

// Node 1NT1Dorvi continues at 1NTConsiderCappelletti, which has no row in kNodes, so these rows
// have to be part of the same graph.
constexpr auto kDefenceRows = OneNotrumpDefenceFragment<C>();

// clang-format off
const ChartNode<C> kNodes[] = {
  // name                               kind       test / leaf / call            yes                               no
  // The sorting by opening
  {"RootNode",                          kDecision, OneOfASuit,                   "1X1",                            "Overcall1"},
  {"Overcall1",                         kDecision, OneNotrump,                   "1NT1New",                        "Overcall2"},
  {"Overcall2",                         kDecision, TheirWeakTwo,                 "WeakTwo1",                       "Overcall3"},
  {"Overcall3",                         kDecision, ThreeOfASuit,                 "3X1",                            "Overcall4"},
  {"Overcall4",                         kDecision, FourLevelOrHigher,            "4Level1",                        "Pass"},
  // One of a suit
  {"1X1",                               kDecision, Balancing1NT,                 "1NT",                            "1X8"},
  {"1X8",                               kDecision, Balancing2NT,                 "2NT",                            "1X2"},
  {"1X2",                               kDecision, ThreeInEveryOtherSuit,        "1XDbl",                          "1X3"},
  {"1X3",                               kDecision, FiveCardBestSuit,             "1X4",                            "DoubleOrPass"},
  {"DoubleOrPass",                      kLeaf,     DoubleOrPass},
  {"1X4",                               kDecision, OvercallStrength,             "1X5",                            "Pass"},
  {"1X5",                               kDecision, FewTricks,                    "SimpleOvercall",                 "1X6"},
  {"SimpleOvercall",                    kLeaf,     SimpleOvercall},
  {"1X6",                               kDecision, SixCardBestSuit,              "1X7",                            "Dbl"},
  {"1X7",                               kDecision, OneLevelCueBid,               "CueBid",                         "JumpOvercall"},
  {"CueBid",                            kLeaf,     CueBid},
  {"JumpOvercall",                      kLeaf,     JumpOvercall},
  {"1XDbl",                             kDecision, OneLevelTakeout,              "Double",                         "1X3"},
  // 1NT: natural, or the strength double and the partnership's defence
  {"1NT1New",                           kDecision, DefenceInThisSeat,            "1NT1Dorvi",                      "1NT1"},
  {"1NT1",                              kDecision, NaturalTwoLevelSuit,          "1NTSuit",                        "1NT2Kestrin"},
  {"1NTSuit",                           kLeaf,     TwoOfTheBestSuit},
  {"1NT2Kestrin",                       kDecision, TwelvePoints,                 "Dbl",                            "Pass"},
  {"1NT1Dorvi",                         kDecision, nt_defence::StrengthDouble<C>, "Dbl",                           "1NTConsiderCappelletti"},
  // Their weak twos
  {"WeakTwo1",                          kDecision, WeakTwo2NT,                   "2NT",                            "WeakTwo1AndAHalf"},
  {"WeakTwo1AndAHalf",                  kDecision, WeakTwo3NT,                   "3NT",                            "WeakTwoCheckLeapingMichaels"},
  {"WeakTwoCheckLeapingMichaels",       kDecision, LeapingMichaels,              "MakeLeapingMichaelsBid",         "WeakTwo2"},
  {"MakeLeapingMichaelsBid",            kLeaf,     LeapingMichaelsBid},
  {"WeakTwo2",                          kDecision, WeakTwoDoubleShape,           "WeakTwoDbl",                     "WeakTwo3"},
  {"WeakTwo3",                          kDecision, FiveCardBestSuit,             "WeakTwo4",                       "DoubleOrPass"},
  {"WeakTwo4",                          kDecision, SoundOvercall,                "WeakTwo5",                       "Pass"},
  {"WeakTwo5",                          kDecision, WeakTwoFewTricks,             "SimpleOvercall",                 "WeakTwo6"},
  {"WeakTwo6",                          kDecision, SixCardBestSuit,              "WeakTwo7",                       "Dbl"},
  {"WeakTwo7",                          kDecision, WeakTwoCueBid,                "CueBid",                         "JumpOvercall"},
  {"WeakTwoDbl",                        kDecision, WeakTwoTakeout,               "Double",                         "WeakTwo3"},
  // Three of a suit
  {"3X1",                               kDecision, NineHcp,                      "3X2",                            "Pass"},
  {"3X2",                               kDecision, ThreeLevelSuit,               "3X3",                            "3XDbl"},
  {"3X3",                               kDecision, ThreeLevelStrength,           "3X4",                            "3XDbl"},
  {"3X4",                               kLeaf,     ThreeLevelBid},
  {"3XDbl",                             kDecision, ThreeLevelDouble,             "Dbl",                            "Pass"},
  // Four of a suit and higher
  {"4Level1",                           kDecision, TricksReachTheLevel<C>,       "4Level2",                        "4Level3"},
  {"4Level2",                           kLeaf,     LongSuitAtTrickLevel<C>},
  {"4Level3",                           kDecision, FourLevelDouble,              "Dbl",                            "4Level4"},
  {"4Level4",                           kLeaf,     FourLevelStrongSuit},
  // Constant leaves of every subtree
  {"Pass",                              kConstant, PASS},
  {"1NT",                               kConstant, ChartBid(1, NOTRUMP)},
  {"2NT",                               kConstant, ChartBid(2, NOTRUMP)},
  {"Dbl",                               kConstant, DOUBLE},
  {"Double",                            kConstant, DOUBLE},
  {"2C",                                kConstant, ChartBid(2, CLUBS)},
  {"3NT",                               kConstant, ChartBid(3, NOTRUMP)},
};
// clang-format on

}  // namespace

// The graph is built on the first call and then shared until the program ends. Its rows refer to
// one another by name, so renaming a node means changing every row that leads to it.
const ChartGraph<BalanceCompute>& BalanceGraph() {
  static const ChartGraph<BalanceCompute> graph("Balance", {kNodes, kDefenceRows});
  return graph;
}
