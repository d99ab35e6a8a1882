// Responder's first call over partner's Precision 1C when RHO passed: the 1D negative, the
// positive suit and notrump responses, the 4-4-4-1 treatments, the weak jump shifts, the
// three-level preempts and the pass with long clubs and nothing else.

#include "bidding/MeaningBuilder.h"
#include "flowcharts/precision/PrecisionCharts.h"
#include "flowcharts/precision/PrecisionContext.h"
#include "profile/BiddingConventions.h"

namespace {

constexpr TCall B(int level, int strain) { return ChartBid(level, strain); }
constexpr int kUnusualPositiveCode = 117;
constexpr int kImpossibleNegativeCode = 114;
constexpr int kPositiveCode = 2;

bool Applies(PrecisionContext& c) {
  return c.m_callCount >= 2 && c.Ours().mBiddingSystemIsPrecision() && c.m_code2 == 1 && c.m_call2 == B(1, CLUBS) &&
         c.m_call1 == PASS;
}

using C = PrecisionCompute;

// The ace or the king, or the queen with the jack.
bool WithTop(C& c, int s) { return c.m_holdings[s] >= 1536; }
bool UnusualPositive(C& c) { return c.Ours().mFourFourFourOneIsUnusualPositive(); }
bool ImpossibleNegative2NT(C& c) { return c.Ours().mFourFourFourOneIsImpossibleNegativeTwoNT(); }

bool Positive(C& c) {
  return c.Hcp() >= 8 || (c.Hcp() == 7 && c.m_longestLength >= 6 && c.m_suitPtX2[c.m_longestSuit] >= 10);
}
bool FiveCardSuit(C& c) { return c.m_longestLength >= 5; }
bool NoSingleton(C& c) { return c.m_shortestLength > 1; }
bool NotImpossibleNegative(C& c) { return !ImpossibleNegative2NT(c); }
bool SevenCardSuit(C& c) { return c.m_longestLength >= 7; }

TCall PositiveSuit(C& c) {
  const int s = c.m_longestSuit;
  return s >= HEARTS ? c.Cheap(s) : B(2, s);
}
TCall StandardNotrump(C& c) { return c.Hcp() <= 10 ? B(1, NOTRUMP) : c.Hcp() <= 13 ? B(2, NOTRUMP) : B(3, NOTRUMP); }
TCall WideNotrump(C& c) { return c.Hcp() <= 13 ? B(1, NOTRUMP) : B(3, NOTRUMP); }
TCall Singleton(C& c) {
  if (c.Len(SPADES) <= 1) return B(2, SPADES);
  if (c.Len(HEARTS) <= 1) return B(2, HEARTS);
  if (c.Len(DIAMONDS) <= 1) return B(3, DIAMONDS);
  if (c.Len(CLUBS) <= 1) return B(3, CLUBS);
  return PASS;
}
TCall NoUnusualPositive(C& c) { return ImpossibleNegative2NT(c) ? B(2, NOTRUMP) : B(1, DIAMONDS); }
TCall Preempt(C& c) {
  const int s = c.m_longestSuit;
  if (s <= DIAMONDS && UnusualPositive(c)) return B(1, DIAMONDS);
  return WithTop(c, s) ? B(3, s) : B(1, DIAMONDS);
}
TCall Negative(C& c) {
  if (UnusualPositive(c)) return B(1, DIAMONDS);
  if (c.Len(SPADES) == 6 && WithTop(c, SPADES)) return B(2, SPADES);
  if (c.Len(HEARTS) == 6 && WithTop(c, HEARTS)) return B(2, HEARTS);
  if (c.Len(CLUBS) >= 6 && c.Tp() <= 2) return PASS;
  return B(1, DIAMONDS);
}

// clang-format off
constexpr ChartNode<C> kNodes[] = {
  // name                             kind        test / leaf              yes                               no
  {"RootNode",                        kDecision,  Positive,                "positiveResponse",               "negativeResponse"},
  {"positiveResponse",                kDecision,  FiveCardSuit,            "positiveResponseFiveCardSuit",   "positiveResponse2"},
  {"positiveResponse2",               kDecision,  NoSingleton,             "positiveBalanced",               "impossibleNegative"},
  {"positiveBalanced",                kDecision,  NotImpossibleNegative,   "standardNTResponses",            "positiveBalanced2"},
  {"impossibleNegative",              kDecision,  UnusualPositive,         "unusualPositive",                "impossibleNegative2"},
  {"negativeResponse",                kDecision,  SevenCardSuit,           "sevenCardSuit",                  "negativeResponse2"},
  {"positiveResponseFiveCardSuit",    kLeaf,      PositiveSuit},
  {"standardNTResponses",             kLeaf,      StandardNotrump},
  {"positiveBalanced2",               kLeaf,      WideNotrump},
  {"unusualPositive",                 kLeaf,      Singleton},
  {"impossibleNegative2",             kLeaf,      NoUnusualPositive},
  {"sevenCardSuit",                   kLeaf,      Preempt},
  {"negativeResponse2",               kLeaf,      Negative},
};
// clang-format on

const ChartGraph<C>& Graph() {
  static const ChartGraph<C> graph("PResp", kNodes);
  return graph;
}

// ---------------------------------------------------------------------------------------------
// Interpretation

// The four 4-4-4-1 shapes with at least 8 HCP.
void AddFourFourFourOne(CallInfoBuilder& rec) {
  for (int single = CLUBS; single <= SPADES; ++single) {
    MeaningBuilder m;
    for (int s = CLUBS; s <= SPADES; ++s) m.Length(s, s == single ? 1 : 4, s == single ? 1 : 4);
    rec.Or(m.Hcp(8, 37));
  }
}

// A weak jump shift (six cards) or a three-level preempt (seven or more).
CEngineCallInfo Preemptive(const TCall& call, int s, int minLength, int maxLength, int maxHcp) {
  MeaningBuilder m;
  m.Shows(s).Hcp(3, maxHcp).Length(s, minLength, maxLength).SuitHcp(s, 3, 10).Honours(s, 2, 5);
  return CallInfo(call).Description(53).Alert().Meaning(m);
}

CEngineCallInfo Interpret(PrecisionContext& c, const TCall& call) {
  const bool unusual = c.Ours().mFourFourFourOneIsUnusualPositive();
  const bool impossible = c.Ours().mFourFourFourOneIsImpossibleNegativeTwoNT();
  const int s = StrainOf(call);
  if (call == PASS) return CallInfo(call).Meaning(Describe().Tp(0, 2).MinLength(CLUBS, 6));
  if (call == B(1, DIAMONDS)) {
    // The 4-4-4-1 hands of 8 HCP or more respond 1D too when neither 4-4-4-1 treatment is played;
    // responder shows them with a jump at the next turn.
    CallInfoBuilder rec(call);
    // The negative is told by HCP alone: a shapely 7 counts more total points.
    rec.Forcing().Description(145).Alert().Meaning(Describe().Tp(0, 12).Hcp(0, 7));
    if (!unusual && !impossible) AddFourFourFourOne(rec);
    return rec;
  }
  if (call == B(1, HEARTS) || call == B(1, SPADES) || call == B(2, CLUBS) || call == B(2, DIAMONDS)) {
    // 8 HCP or more, or exactly 7 with a six-card suit of five playing tricks.
    return CallInfo(call)
        .Code(kPositiveCode)
        .GameForcing()
        .Forcing()
        .Description(146)
        .Alert()
        .Meaning(Describe().Shows(s).MinLength(s, 5).Hcp(8, 37).Tp(9, 37))
        .Or(Describe().Shows(s).MinLength(s, 6).Hcp(7, 7).PtX2(10, 26));
  }
  if (call == B(1, NOTRUMP)) {
    const int top = impossible ? 13 : 10;
    MeaningBuilder m;
    // The range is told by HCP: a doubleton or a five-card suit adds a total point.
    m.Shows(NOTRUMP)
        .Hcp(8, top)
        .Tp(8, top + 1)
        .Length(CLUBS, 2, 5)
        .Length(DIAMONDS, 2, 5)
        .Length(HEARTS, 2, 4)
        .Length(SPADES, 2, 4);
    return CallInfo(call).GameForcing().Alert().Meaning(m);
  }
  if (call == B(2, NOTRUMP)) {
    // A 4-4-4-1 of 8 HCP counts 10 with its singleton, as the unusual positive describes it.
    if (impossible)
      return CallInfo(call)
          .Code(kImpossibleNegativeCode)
          .GameForcing()
          .Forcing()
          .Description(131)
          .Alert()
          .Meaning(Describe().Hcp(8, 37).Tp(10, 37));
    MeaningBuilder m;
    m.Shows(NOTRUMP).Hcp(11, 13).Tp(11, 14);
    for (int t = CLUBS; t <= SPADES; ++t) m.Length(t, 2, 4);
    return CallInfo(call).GameForcing().Forcing().Alert().Meaning(m);
  }
  const bool twoMajor = call == B(2, HEARTS) || call == B(2, SPADES);
  const bool threeSuit = call >= B(3, CLUBS) && call <= B(3, SPADES);
  if (unusual && (twoMajor || call == B(3, CLUBS) || call == B(3, DIAMONDS))) {
    MeaningBuilder m;
    for (int t = CLUBS; t <= SPADES; ++t) m.Length(t, t == s ? 1 : 4, t == s ? 1 : 4);
    return CallInfo(call)
        .Code(kUnusualPositiveCode)
        .GameForcing()
        .Forcing()
        .Description(134)
        .Alert()
        .Meaning(m.Hcp(8, 37).Tp(10, 37));
  }
  if (twoMajor) return Preemptive(call, s, 6, 6, 7);
  // A seven-card suit with a top is bid with 7 HCP too when it is short of five playing tricks.
  if (threeSuit) return Preemptive(call, s, 7, 13, 7);
  if (call == B(3, NOTRUMP)) {
    MeaningBuilder m;
    m.Shows(NOTRUMP).Hcp(14, 37).Tp(14, 37);
    for (int t = CLUBS; t <= SPADES; ++t) m.Length(t, 2, 4);
    return CallInfo(call).GameForcing().Forcing().Alert().Meaning(m);
  }
  CEngineCallInfo rec;
  rec.m_Call = call;
  return rec;
}

}  // namespace

const std::vector<ChartNodeShape>& PRespChartShapes() { return Graph().mShapes(); }

void RegisterPRespChart() {
  static const ChartDefinition<PrecisionContext, PrecisionCompute> chart{"PResp", Applies, Interpret, Graph()};
  RegisterChart(chart);
}
