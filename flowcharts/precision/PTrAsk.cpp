// The Precision asking bids after a 1C opening and a positive response: the answer to the Gamma
// trump ask, the asker's Epsilon control ask (or the constructive chart when Epsilon asks are not
// played), its answer, the repeated asks and their answers, and the asker's closing call.
//
// Answers count steps above partner's ask: step 1 is the cheapest bid, every further step the
// next bid up, so step 5 is the asked strain one level higher and step 6 a level above step 1.

#include "bidding/MeaningBuilder.h"
#include "flowcharts/precision/PrecisionCharts.h"
#include "flowcharts/precision/PrecisionContext.h"
#include "profile/BiddingConventions.h"

namespace {

constexpr TCall B(int level, int strain) { return ChartBid(level, strain); }
constexpr int kGammaAsk = 106, kGammaAnswer = 107, kEpsilonAsk = 108, kEpsilonAnswer = 109, kRepeatAsk = 110;
constexpr int kAceAskCode = 14;

bool Applies(PrecisionContext& c) {
  return c.m_callCount >= 2 && c.m_code2 >= kGammaAsk && c.m_code2 <= kRepeatAsk && c.m_call1 == PASS;
}

// The position of a bid in the order of bids (1C 0 .. 7NT 34).
int BidIndex(TCall bid) { return (BID_LEVEL(bid) - 1) * 5 + BID_STRAIN(bid); }
// Step k above partner's bid; beyond 7NT there is no bid, and the answer is Pass.
TCall Step(const PrecisionContext& c, int k) {
  const int index = BidIndex(c.m_lowestLegalBid) + k - 1;
  return index > 34 ? PASS : B(index / 5 + 1, index % 5);
}
// Bids from `from` up to `to`, every bid counted.
int StepsBetween(TCall from, TCall to) { return BidIndex(to) - BidIndex(from); }
int TopHonours(int holding) { return ((holding & ACE) != 0) + ((holding & KING) != 0) + ((holding & QUEEN) != 0); }

struct PTrAskCompute : PrecisionCompute {
  using PrecisionCompute::PrecisionCompute;
  int L() const { return Len(P()); }
  int H() const { return m_holdings[P()]; }
};

using C = PTrAskCompute;

bool PartnerGammaAsked(C& c) { return c.m_code2 == kGammaAsk; }
bool PartnerGammaAnswered(C& c) { return c.m_code2 == kGammaAnswer; }
bool EpsilonAsksPlayed(C& c) { return c.Ours().mEpsilonControlAskIsOn(); }
bool PartnerEpsilonAsked(C& c) { return c.m_code2 == kEpsilonAsk; }
bool PartnerRepeated(C& c) { return c.m_code2 == kRepeatAsk; }
bool RepeatOfGamma(C& c) { return c.m_code6 == kGammaAsk; }
bool AfterMyRepeatedEpsilon(C& c) {
  return c.m_code4 == kRepeatAsk && c.m_callCount >= 8 && c.mInfoAt(c.m_callCount - 8).m_EngineCode == kEpsilonAsk;
}
bool Minimum(C& c) { return c.Tp() <= 20; }

// The answer to the Gamma ask by top honours and length. Three top honours, and only they, take
// step 6: one or two honours answer by length, five cards or fewer as five, six or more as six,
// so that the asker reads every step with one meaning.
TCall GammaAnswer(C& c) {
  const int n = TopHonours(c.H());
  if (n == 3) return Step(c, 6);
  if (n == 0) return Step(c, 1);
  return Step(c, c.L() <= 5 ? 1 + n : 3 + n);
}

TCall EpsilonAnswer(C& c) {
  const int h = c.H();
  if (c.L() == 0) return Step(c, 4);
  if ((h & ACE) && (h & (KING | QUEEN))) return Step(c, 5);
  if (h & ACE) return Step(c, 4);
  if ((h & KING) || c.L() == 1) return Step(c, 3);
  if ((h & QUEEN) || c.L() == 2) return Step(c, 2);
  return Step(c, 1);
}

TCall EpsilonRepeatAnswer(C& c) {
  const int h = c.H();
  if (h & ACE) return Step(c, c.L() <= 2 ? 3 : 2);
  if (h & KING) return Step(c, c.L() <= 1 ? 1 : (h & QUEEN) ? 3 : 2);
  if (h & QUEEN) return Step(c, c.L() <= 1 ? 1 : 2);
  return Step(c, 1);
}

TCall GammaRepeatAnswer(C& c) { return Step(c, c.L() <= 5 ? 1 : 2); }

// The game in the asked suit: four of a major; five of a minor with a shortness, else 3NT.
TCall TrumpGame(C& c, int a) {
  if (a >= HEARTS) return B(4, a);
  return c.m_shortestLength <= 1 ? B(5, a) : B(3, NOTRUMP);
}

// The asker after the Gamma answer: sign off with too few top honours between the hands, else
// ask for controls in the side suit with the most losers.
TCall AfterGammaAnswer(C& c) {
  const int a = StrainOf(c.m_call4);
  const int k = StepsBetween(c.m_call4, c.m_call2);
  static constexpr int kShown[] = {0, 0, 1, 2, 1, 2, 3};
  const int partners = k >= 1 && k <= 6 ? kShown[k] : 0;
  const int total = partners + TopHonours(c.m_holdings[a]);
  if (total <= 1 || (total == 2 && c.Tp() <= 19)) return TrumpGame(c, a);
  int asked = kNoStrain, most = 0;
  for (int s = CLUBS; s <= SPADES; ++s) {
    if (s == a) continue;
    const int losers = c.Len(s) - c.m_suitPtX2[s] / 2;
    if (losers > most) most = losers, asked = s;
  }
  // No side suit with a loser: nothing to ask, the game.
  return asked == kNoStrain ? TrumpGame(c, a) : c.Cheap(asked);
}

TCall SignOff(C& c) {
  int fit = CLUBS;
  for (int s = DIAMONDS; s <= SPADES; ++s)
    if (c.m_combinedShownLengths[s].min >= c.m_combinedShownLengths[fit].min) fit = s;
  const TCall bound = fit >= HEARTS ? B(4, SPADES) : B(5, DIAMONDS);
  if (c.Cheap(fit) != 0 && c.Cheap(fit) <= bound) return c.Cheap(fit);
  return c.P() == fit ? PASS : c.Cheap(fit);
}

TCall AfterRepeatedEpsilonAnswer(C& c) {
  const int a = StrainOf(c.m_call4), t = StrainOf(c.m_call8);
  if (!IsSuit(t)) return PASS;
  static constexpr TCall kBound[] = {B(4, HEARTS), B(4, SPADES), B(4, CLUBS), B(4, DIAMONDS)};
  static constexpr TCall kGame[] = {B(5, CLUBS), B(5, DIAMONDS), B(4, HEARTS), B(4, SPADES)};
  if (IsSuit(a) && c.Cheap(a) != 0 && c.Cheap(a) <= kBound[t]) return c.Cheap(a);
  return c.Tp() <= 20 ? kGame[t] : B(4, NOTRUMP);
}

// clang-format off
constexpr ChartNode<C> kNodes[] = {
  // name                          kind        test / leaf                    yes                        no
  {"RootNode",                     kDecision,  PartnerGammaAsked,             "gammaAsk",                "checkGammaResponse"},
  {"checkGammaResponse",           kDecision,  PartnerGammaAnswered,          "gammaResponse",           "checkEpsilonAsk"},
  {"gammaResponse",                kDecision,  EpsilonAsksPlayed,             "gammaResponse2",          "constructiveBidding"},
  {"checkEpsilonAsk",              kDecision,  PartnerEpsilonAsked,           "epsilonAsk",              "checkRepeatAsk"},
  {"checkRepeatAsk",               kDecision,  PartnerRepeated,               "repeatAsk",               "checkNewAsk"},
  {"repeatAsk",                    kDecision,  RepeatOfGamma,                 "gammaRepeat",             "epsilonRepeat"},
  {"checkNewAsk",                  kDecision,  AfterMyRepeatedEpsilon,        "noEpsilonRepeatAsk",      "alreadyEpsilonRepeatAsk"},
  {"alreadyEpsilonRepeatAsk",      kDecision,  Minimum,                       "signOff",                 "4NT"},
  {"gammaAsk",                     kLeaf,      GammaAnswer},
  {"gammaResponse2",               kLeaf,      AfterGammaAnswer},
  {"constructiveBidding",          kSwitch,    "Constr1"},
  {"epsilonAsk",                   kLeaf,      EpsilonAnswer},
  {"gammaRepeat",                  kLeaf,      GammaRepeatAnswer},
  {"epsilonRepeat",                kLeaf,      EpsilonRepeatAnswer},
  {"noEpsilonRepeatAsk",           kLeaf,      AfterRepeatedEpsilonAnswer},
  {"signOff",                      kLeaf,      SignOff},
  {"4NT",                          kConstant,  ChartBid(4, NOTRUMP)},
};
// clang-format on

const ChartGraph<C>& Graph() {
  static const ChartGraph<C> graph("PTrAsk", kNodes);
  return graph;
}

// ---------------------------------------------------------------------------------------------
// Interpretation

// Strains from `from` up to `to`, counted round the five strains.
int StrainsAbove(int from, int to) { return ((to - from) % 5 + 5) % 5; }

CEngineCallInfo GammaAnswerMeaning(const TCall& call, int s, int t) {
  MeaningBuilder m;
  const int d = StrainsAbove(s, t);
  if (d == 2 || d == 3) m.MaxLength(s, 5);
  if (d == 4 || d == 0) m.MinLength(s, 6);
  return CallInfo(call).Code(kGammaAnswer).Description(136).Alert().Meaning(m);
}

CEngineCallInfo EpsilonAnswerMeaning(const TCall& call, int s, int t) {
  MeaningBuilder m;
  const int d = StrainsAbove(s, t);
  if (d == 1) m.MinLength(s, 3);
  if (d == 2 || d == 4) m.Src(s);
  if (d == 3 || d == 4) m.Frc(s);
  return CallInfo(call).Code(kEpsilonAnswer).Description(138).Alert().Meaning(m);
}

CEngineCallInfo EpsilonRepeatMeaning(PrecisionContext& c, const TCall& call, int s, int t) {
  MeaningBuilder m;
  const int d = IsBid(c.m_call4) ? StrainsAbove(s, BID_STRAIN(c.m_call4)) : 0;
  if (call == c.m_lowestLegalBid) {
    if (d >= 1 && d <= 3) m.MaxLength(s, 3 - d);
  } else if (t == s + 3 && d == 3) {
    m.Src(s);
  }
  return CallInfo(call).Code(kEpsilonAnswer).Description(138).Alert().Meaning(m);
}

CEngineCallInfo NoMeaning(const TCall& call, int code) { return CallInfo(call).Code(code).Alert(); }

CEngineCallInfo Interpret(PrecisionContext& c, const TCall& call) {
  if (!IsBid(call)) return CallInfo(call);  // a Pass shows nothing
  const int t = BID_STRAIN(call), s = c.P();
  const bool belowFourHearts = call < B(4, HEARTS);
  switch (c.m_code2) {
    case kGammaAsk:
      return GammaAnswerMeaning(call, s, t);
    case kEpsilonAsk:
      return EpsilonAnswerMeaning(call, s, t);
    case kRepeatAsk:
      if (c.m_code6 == kGammaAsk) {
        MeaningBuilder m;
        if (StrainsAbove(s, t) != 1) m.MinLength(s, 6);
        return CallInfo(call).Code(kGammaAnswer).Description(136).Alert().Meaning(m);
      }
      if (c.m_code6 == kEpsilonAsk) return EpsilonRepeatMeaning(c, call, s, t);
      return CallInfo(call).Meaning(Describe());
    case kGammaAnswer:
      if (t == StrainOf(c.m_call4) && belowFourHearts && call == c.Cheap(t)) return NoMeaning(call, kRepeatAsk);
      if (t != NOTRUMP && belowFourHearts) {
        if (c.Ours().mEpsilonControlAskIsOn()) return CallInfo(call).Code(kEpsilonAsk).Description(137).Alert();
        return c.mInterpretWithChart("Constr1", call);
      }
      return CallInfo(call).Meaning(Describe().Tp(0, 19).Shows(t));
    default:  // partner answered my Epsilon ask
      if (t == StrainOf(c.m_call4)) return NoMeaning(call, kRepeatAsk);
      if (call == B(4, NOTRUMP)) return CallInfo(call).Code(kAceAskCode).Meaning(Describe().Shows(NOTRUMP));
      if (t == StrainOf(c.m_call8)) return CallInfo(call).Meaning(Describe().Tp(0, 20).Shows(t));
      return CallInfo(call).Code(kEpsilonAsk).Description(137).Alert();
  }
}

}  // namespace

const std::vector<ChartNodeShape>& PTrAskChartShapes() { return Graph().mShapes(); }

void RegisterPTrAskChart() {
  constexpr static const char* kHandsOver[] = {"Constr1"};
  static const ChartDefinition<PrecisionContext, PTrAskCompute> chart{"PTrAsk", Applies, Interpret, Graph(),
                                                                      kHandsOver};
  RegisterChart(chart);
}
