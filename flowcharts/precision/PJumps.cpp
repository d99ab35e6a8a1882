// The Precision 1C opener's rebid after partner's jump response (2H to 3S), the opponents
// silent: a weak jump shift at the two or the three level, or the unusual positive of a 4-4-4-1.
// Only bids name strains: the opener's Pass shows no suit.

#include "bidding/MeaningBuilder.h"
#include "flowcharts/precision/PrecisionCharts.h"
#include "flowcharts/precision/PrecisionContext.h"
#include "profile/BiddingConventions.h"

namespace {

constexpr TCall B(int level, int strain) { return ChartBid(level, strain); }
// UnusualPositive() and Interpret() both compare m_code2 with 117, the code PResp.cpp puts on its
// 4-4-4-1 responses. The two constants must stay equal, or those hands would be handled as weak
// jumps.
constexpr int kUnusualPositiveCode = 117, kNotrumpCode = 8;

// The count is tested first, so m_call4 is read only when four calls exist. The range test on
// m_call2 relies on calls being ordered by level and then strain.
bool Applies(PrecisionContext& c) {
  return c.m_callCount >= 4 && c.Ours().mBiddingSystemIsPrecision() && c.m_call4 == B(1, CLUBS) && c.m_code4 == 1 &&
         c.m_call2 >= B(2, HEARTS) && c.m_call2 <= B(3, SPADES) && c.m_call3 == PASS && c.m_call1 == PASS;
}

// Adds the hand valuations that the leaves below share. Each is worked out on request from the
// holdings and lengths, so nothing here has to be kept up to date.
struct PJumpsCompute : PrecisionCompute {
  using PrecisionCompute::PrecisionCompute;
  bool Holds(int s, int card) const { return (m_holdings[s] & card) != 0; }
  // Aces with their kings, kings with their queens, and shortness without them, outside partner's suit.
  int SideValue() const {
    // Each side suit gives 0 to 4, so three suits give at most 12. Ace-king in one suit, a bare
    // king in the second and a small singleton in the third make 4 + 1 + 2 = 7. Shortness counts
    // only in a suit without ace or king, so a singleton ace is worth 2, not 4.
    int v = 0;
    for (int s = CLUBS; s <= SPADES; ++s) {
      // The trump honours are left out because TrumpValue() counts them and the leaves add the two
      // results.
      if (s == P()) continue;
      if (Holds(s, ACE))
        v += Holds(s, KING) ? 4 : 2;
      else if (Holds(s, KING))
        v += Holds(s, QUEEN) ? 2 : 1;
      else
        v += Len(s) == 0 ? 4 : Len(s) == 1 ? 2 : 0;
    }
    return v;
  }
  // Each Holds() is a bool that adds as 0 or 1, so the result runs from 0 to 3.
  int TopTrumps() const { return Holds(P(), ACE) + Holds(P(), KING) + Holds(P(), QUEEN); }
  // The top trumps as a level value, for a two-level or a three-level major response.
  int TrumpValue(bool threeLevel) const {
    // Doubling gives 0, 2, 4 or 6, so the tests below mean two or more honours, exactly one, and
    // none.
    const int raw = 2 * TopTrumps();
    const int base = threeLevel ? 1 : 0;
    // Two top honours score the same as three: 12 at the two level, 14 at the three level.
    if (raw >= 4) return 12 + 2 * base;
    // A lone ace is worth one more than a lone king or queen: 11 against 10, or 13 against 12 at
    // the three level.
    if (raw == 2) return (Holds(P(), ACE) ? 11 : 10) + 2 * base;
    // No top honour is a case of its own and does not follow the two-point step between the
    // levels.
    return threeLevel ? 11 : 8;
  }
  // Sums the three side suits with each capped at 2, so 6 means Stop() is at least 2 in all of
  // them and 5 means exactly one suit has only 1.
  int StopperScore() const {
    int v = 0;
    for (int s = CLUBS; s <= SPADES; ++s)
      if (s != P()) v += Stop(s) >= 2 ? 2 : Stop(s) == 1 ? 1 : 0;
    return v;
  }
};

using C = PJumpsCompute;

bool UnusualPositive(C& c) { return c.m_code2 == kUnusualPositiveCode; }
bool TwoLevel(C& c) { return c.m_call2 <= B(2, NOTRUMP); }
// True for two cards or more, not just two. The "no" branch therefore always holds a void or a
// singleton in this suit.
bool Doubleton(C& c) { return c.Len(c.P()) >= 2; }
// Under 20 HCP the hand passes, with two exceptions that go on to bid their own suit: a void with
// a longest suit of six, and a singleton with one of seven.
bool PassWithoutSupport(C& c) {
  const int p = c.Len(c.P());
  return c.Hcp() < 20 && !(p == 0 && c.m_longestLength == 6) && !(p == 1 && c.m_longestLength == 7);
}
bool MajorResponse(C& c) { return c.P() >= HEARTS; }
// The minimum combined length is used, so a fit counts only when it is certain from what is known.
// Majors need eight cards, the minors below need nine.
bool MajorFit(C& c) { return c.m_combinedLengths[HEARTS].min >= 8 || c.m_combinedLengths[SPADES].min >= 8; }
bool MinorFit(C& c) { return c.m_combinedLengths[CLUBS].min >= 9 || c.m_combinedLengths[DIAMONDS].min >= 9; }

TCall TwoLevelWithSupport(C& c) {
  // The sum reaches at most 12 + 12 = 24. A lone trump ace with a side value of 7 gives 11 + 7 =
  // 18, just enough for game.
  const int v = c.TrumpValue(false) + c.SideValue();
  // Slam is tested before game, because every hand that qualifies here would also pass one of the
  // game tests.
  if (c.Hcp() >= 28 || v >= 22) return B(6, c.P());
  // A side value of 6 is enough by itself: without a top trump v is only 8 + 6 = 14, yet the hand
  // still bids game.
  if (c.Hcp() >= 19 || c.SideValue() >= 6 || v >= 18) return B(4, c.P());
  return PASS;
}
TCall TwoLevelWithoutSupport(C& c) {
  // The HCP steps run from the top down: 22 or more bids 3NT, 20 or 21 bids 2NT. A seven-card suit
  // skips both and plays in the suit.
  if (c.Hcp() >= 22 && c.m_longestLength < 7) return B(3, NOTRUMP);
  if (c.Hcp() >= 20 && c.m_longestLength < 7) return B(2, NOTRUMP);
  if (c.Hcp() >= 20) return GameIn(c.m_longestSuit);
  // Fewer than 20 HCP arrive here only through the two exceptions in PassWithoutSupport(), so the
  // long suit has six or seven cards.
  return c.Cheap(c.m_longestSuit);
}
TCall ThreeLevelWithoutSupport(C& c) {
  // With a longest suit under seven cards, 21 HCP still pass. A seven-card suit lowers the
  // threshold to 21 and changes the contract to game in that suit.
  if (c.Hcp() >= 22 && c.m_longestLength < 7) return B(3, NOTRUMP);
  if (c.Hcp() >= 21 && c.m_longestLength >= 7) return GameIn(c.m_longestSuit);
  return PASS;
}
TCall ThreeMajor(C& c) {
  // Trump values are higher here than at the two level. Two top trumps give 14, so a side value of
  // 4 reaches game at 18 and one of 8 reaches slam at 22.
  const int v = c.TrumpValue(true) + c.SideValue();
  if (c.Hcp() >= 28 || v >= 22) return B(6, c.P());
  if (c.Hcp() >= 21 || v >= 18) return B(4, c.P());
  return PASS;
}
TCall ThreeMinor(C& c) {
  const int side = c.SideValue(), stops = c.StopperScore(), top = c.TopTrumps(), p = c.P();
  // Below the slam zone, which starts at a side value of 10 or at 26 HCP. All paths in this block
  // return, so the tests after it see only slam-zone hands.
  if (side < 10 && c.Hcp() <= 25) {
    // Notrump comes before the raises. One side suit may have a Stop() of just 1 if a top trump
    // makes up for it.
    if (stops == 6 || (stops == 5 && top >= 1)) return B(3, NOTRUMP);
    if (c.Hcp() >= 19 && c.Hcp() <= 21) return B(4, p);
    if (c.Hcp() >= 22) return B(5, p);
    return PASS;
  }
  // A side value of 12 is the maximum, with ace-king or a void in each side suit. The strictest
  // tests come first, because a grand slam hand would also satisfy the small slam tests.
  if (top >= 2 && side >= 12) return stops == 6 ? B(7, NOTRUMP) : B(7, p);
  if (top >= 2 && side >= 10 && stops == 6) return B(6, NOTRUMP);
  if (top >= 1 && side >= 10) return B(6, p);
  // Slam-zone hands without the needed controls stop here, such as 26 HCP with a side value of 8,
  // or a side value of 10 without a top trump.
  return B(5, p);
}
TCall MajorFitBid(C& c) {
  // Equal lengths go to hearts. MajorFit() has already ensured that the longer of the two combined
  // lengths is at least eight.
  return c.m_combinedLengths[HEARTS].min >= c.m_combinedLengths[SPADES].min ? c.Cheap(HEARTS) : c.Cheap(SPADES);
}
TCall MinorFitBid(C& c) {
  return c.m_combinedLengths[CLUBS].min >= c.m_combinedLengths[DIAMONDS].min ? c.Cheap(CLUBS) : c.Cheap(DIAMONDS);
}
TCall NoFit(C& c) {
  const int p = c.P();
  // A holding in p good enough for notrump goes first. Otherwise a four-card minor is shown, clubs
  // before diamonds, and notrump returns as the last resort.
  if (c.Stop(p) == 3 || (c.Stop(p) == 2 && c.Len(p) >= 4)) return c.Cheap(NOTRUMP);
  if (c.Len(CLUBS) >= 4 && p != CLUBS) return c.Cheap(CLUBS);
  if (c.Len(DIAMONDS) >= 4 && p != DIAMONDS) return c.Cheap(DIAMONDS);
  return c.Cheap(NOTRUMP);
}

// clang-format off
constexpr ChartNode<C> kNodes[] = {
  // name                               kind        test / leaf                 yes                              no
  {"RootNode",                          kDecision,  UnusualPositive,            "unusualPositive",               "weakJumpShift"},
  {"weakJumpShift",                     kDecision,  TwoLevel,                   "weakJumpShiftTwoLevel",         "weakJumpShiftThreeLevel"},
  {"weakJumpShiftTwoLevel",             kDecision,  Doubleton,                  "WJS_TwoLevelWithSupport",       "WJS_TwoLevelWithoutSupport"},
  {"WJS_TwoLevelWithoutSupport",        kDecision,  PassWithoutSupport,         "Pass",                          "WJS_TwoLevelWithoutSupport2"},
  {"weakJumpShiftThreeLevel",           kDecision,  Doubleton,                  "WJS_ThreeLevelWithSupport",     "WJS_ThreeLevelWithoutSupport"},
  {"WJS_ThreeLevelWithSupport",         kDecision,  MajorResponse,              "WJS_ThreeMajor",                "WJS_ThreeMinor"},
  {"unusualPositive",                   kDecision,  MajorFit,                   "unusualPositiveMajorFit",       "unusualPositive2"},
  {"unusualPositive2",                  kDecision,  MinorFit,                   "unusualPositiveMinorFit",       "unusualPositive3"},
  {"WJS_TwoLevelWithSupport",           kLeaf,      TwoLevelWithSupport},
  {"WJS_TwoLevelWithoutSupport2",       kLeaf,      TwoLevelWithoutSupport},
  {"WJS_ThreeLevelWithoutSupport",      kLeaf,      ThreeLevelWithoutSupport},
  {"WJS_ThreeMajor",                    kLeaf,      ThreeMajor},
  {"WJS_ThreeMinor",                    kLeaf,      ThreeMinor},
  {"unusualPositiveMajorFit",           kLeaf,      MajorFitBid},
  {"unusualPositiveMinorFit",           kLeaf,      MinorFitBid},
  {"unusualPositive3",                  kLeaf,      NoFit},
  {"Pass",                              kConstant,  PASS},
};
// clang-format on

const ChartGraph<C>& Graph() {
  // Built on the first call and then shared by the shape list and the registration, so both
  // describe the same graph.
  static const ChartGraph<C> graph("PJumps", kNodes);
  return graph;
}

// ---------------------------------------------------------------------------------------------
// Interpretation

CEngineCallInfo AfterUnusualPositive(PrecisionContext& c, const TCall& call, int s) {
  CallInfoBuilder rec(call);
  const int p = c.P();
  // A Pass names no suit: it shows nothing.
  if (!IsBid(call)) return rec;
  if (s == NOTRUMP) return rec.Code(kNotrumpCode).Meaning(Describe().MinLength(p, 4).Shows(NOTRUMP));
  // A minor denies four cards in either major, because the chart looks for a major fit before a
  // minor one.
  if (s <= DIAMONDS) return rec.Meaning(Describe().MaxLength(HEARTS, 3).MaxLength(SPADES, 3).MinLength(s, 4).Shows(s));
  return rec.Meaning(Describe().MinLength(s, 4).Shows(s));
}

// Turns the two-level leaves back into ranges. A change to their HCP limits or suit lengths has to
// be made here too.
CEngineCallInfo AfterTwoLevelJump(PrecisionContext& c, const TCall& call, int s, int level) {
  CallInfoBuilder rec(call);
  const int p = c.P();
  if (s == p) {
    MeaningBuilder m;
    m.Shows(p).MinLength(p, 2);
    if (level == 3) m.Hcp(18, 21).Tp(19, 22);
    if (level == 4) m.Hcp(22, 27).Tp(22, 27);
    return rec.Meaning(m);
  }
  if (s == NOTRUMP) {
    MeaningBuilder m;
    m.MaxLength(p, 2).Shows(NOTRUMP);
    // These limits mirror TwoLevelWithoutSupport(), where 20 and 21 HCP bid 2NT and 22 or more bid
    // 3NT.
    if (level == 2) m.Hcp(20, 21).Tp(20, 22);
    if (level == 3) m.Hcp(22, 28).Tp(22, 28);
    return rec.Meaning(m);
  }
  // Six is the shortest suit that reaches this bid, held with a void in partner's suit.
  return rec.Meaning(Describe().Shows(s).MinLength(s, 6));
}

CEngineCallInfo AfterThreeLevelJump(PrecisionContext& c, const TCall& call, int s, int level) {
  CallInfoBuilder rec(call);
  const int p = c.P();
  if (s == p) {
    MeaningBuilder m;
    m.Shows(p).MinLength(p, 2);
    if (p >= HEARTS && level == 4) m.Hcp(21, 26).Tp(22, 26);
    if (p <= DIAMONDS && level == 4) m.Hcp(19, 21).Tp(19, 21);
    // The raise to five: 22 to 25 HCP below the slam zone, or the slam zone's fallback.
    if (p <= DIAMONDS && level == 5) m.Hcp(22, 37).Tp(22, 37);
    return rec.Meaning(m);
  }
  // No strength or length is given, because 3NT can come from a hand with stoppers and support or
  // from a strong hand without support.
  if (s == NOTRUMP) return rec.Meaning(Describe().Shows(NOTRUMP));
  // Only ThreeLevelWithoutSupport() bids a new suit. It needs seven cards, and Doubleton() has
  // already sent hands with two or more in partner's suit elsewhere.
  return rec.Meaning(Describe().Shows(s).MinLength(s, 7).MaxLength(p, 1));
}

CEngineCallInfo Interpret(PrecisionContext& c, const TCall& call) {
  const int s = StrainOf(call), level = IsBid(call) ? BID_LEVEL(call) : 0;
  // The code must be checked before the level, because the 4-4-4-1 responses use the same calls as
  // weak jumps, for instance 2H or 3C.
  if (c.m_code2 == kUnusualPositiveCode) return AfterUnusualPositive(c, call, s);
  // A Pass names no suit: it leaves partner's jump, with or without support, and shows nothing.
  // Double and Redouble are never legal here.
  if (!IsBid(call)) return CallInfo(call).Meaning(Describe());
  if (c.m_call2 <= B(2, NOTRUMP)) return AfterTwoLevelJump(c, call, s, level);
  return AfterThreeLevelJump(c, call, s, level);
}

}  // namespace

const std::vector<ChartNodeShape>& PJumpsChartShapes() { return Graph().mShapes(); }

void RegisterPJumpsChart() {
  // Static, so the definition outlives this call. It names PJumpsCompute as the compute type,
  // which gives the nodes access to the added valuations.
  static const ChartDefinition<PrecisionContext, PJumpsCompute> chart{"PJumps", Applies, Interpret, Graph()};
  RegisterChart(chart);
}
