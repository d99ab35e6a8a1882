// Control-showing cue bids once a trump suit is agreed on the way to a possible slam: the
// cheapest first-round control not yet cue-bid, then (after a first cue bid) the cheapest
// second-round control, else the sign-off in the trump suit or 4NT with extra values.
//
// Only bids name strains: a Pass, Double or Redouble shows no control and counts as no cue bid.

#include <array>

#include "bidding/MeaningBuilder.h"
#include "flowcharts/precision/PrecisionCharts.h"
#include "flowcharts/precision/PrecisionContext.h"
#include "profile/BiddingConventions.h"

namespace {

constexpr TCall B(int level, int strain) { return ChartBid(level, strain); }
constexpr int kCueBidCode = 10, kSuitSettingJumpCode = 158, kAceAskCode = 14;
constexpr int kStrengthShowingCue = 18;

// A control-showing cue bid. The answers to partner's overcall give code 10 to the strength-showing
// cue bid of the opener's suit too; that one is a competitive call and shows no control.
bool ControlCue(const CEngineCallInfo& info) {
  return info.m_EngineCode == kCueBidCode && info.m_Description != kStrengthShowingCue;
}

struct PCuebidContext : PrecisionContext {
  using PrecisionContext::PrecisionContext;
  bool Ours(int index) const { return index % 2 == m_callCount % 2; }
  // Our side's cue bids per suit and the agreed trump suit.
  void mInitChartContext() {
    PrecisionContext::mInitChartContext();
    m_trumpSuit = kNoStrain;
    m_cueBidCounts.fill(0);
    for (int i = 0; i < m_callCount; ++i) {
      if (!Ours(i)) continue;
      const int code = mInfoAt(i).m_EngineCode, s = StrainOf(mCallAt(i));
      if (ControlCue(mInfoAt(i)) && IsSuit(s)) ++m_cueBidCounts[s];
      if (code == kSuitSettingJumpCode && IsSuit(s)) m_trumpSuit = s;
    }
    if (m_trumpSuit == kNoStrain)  // the highest suit of an eight-card fit shown together
      for (int s = CLUBS; s <= SPADES; ++s)
        if (m_combinedShownLengths[s].min >= 8) m_trumpSuit = s;
    if (m_trumpSuit != kNoStrain) return;
    for (int i = 2; i < m_callCount; ++i) {
      if (!Ours(i) || !ControlCue(mInfoAt(i))) continue;
      const int s = StrainOf(mCallAt(i - 2));
      if (IsSuit(s)) m_trumpSuit = s;
    }
  }
  int CueBids() const { return m_cueBidCounts[0] + m_cueBidCounts[1] + m_cueBidCounts[2] + m_cueBidCounts[3]; }

  std::array<int, 4> m_cueBidCounts{};
  int m_trumpSuit = kNoStrain;
};

bool Applies(PCuebidContext& c) {
  if (c.m_code2 == kSuitSettingJumpCode) return true;
  if (c.m_callCount >= 2 && IsBid(c.m_call2) && c.m_call2 >= GameIn(BID_STRAIN(c.m_call2))) return false;
  for (int i = c.m_callCount - 2; i >= 0; i -= 2)
    if (ControlCue(c.mInfoAt(i))) return true;
  return false;
}

struct PCuebidCompute : TPrecisionCompute<PCuebidContext> {
  using TPrecisionCompute<PCuebidContext>::TPrecisionCompute;
  bool Trump(int t) const { return m_trumpSuit == t; }
  bool FirstRound(int s) const {
    const TCall b = Cheap(s);
    if (s == m_trumpSuit || b == 0 || m_cueBidCounts[s] != 0) return false;
    if (!(Len(s) == 0 || (m_holdings[s] & ACE))) return false;
    const TCall limit = Trump(SPADES)     ? B(4, SPADES)
                        : Trump(CLUBS)    ? B(5, CLUBS)
                        : Trump(DIAMONDS) ? B(5, DIAMONDS)
                                          : B(4, HEARTS);
    return b < limit;
  }
  bool SecondRound(int s) const {
    const TCall b = Cheap(s);
    if (s == m_trumpSuit || b == 0) return false;
    if (!(Len(s) == 1 || (m_holdings[s] & KING))) return false;
    const TCall limit = Trump(SPADES) ? B(4, SPADES) : Trump(CLUBS) || Trump(DIAMONDS) ? B(4, NOTRUMP) : B(4, HEARTS);
    return b < limit;
  }
  bool AnySuit(bool (PCuebidCompute::*test)(int) const) const {
    for (int s = CLUBS; s <= SPADES; ++s)
      if ((this->*test)(s)) return true;
    return false;
  }
  // The cheapest bid in the first control suit above partner's strain, going round.
  TCall Walk(bool (PCuebidCompute::*test)(int) const) const {
    const int t = P();
    const int start = IsSuit(t) ? t + 1 : CLUBS;
    for (int i = 0; i < 4; ++i) {
      const int s = (start + i) % 4;
      if (IsSuit(t) && s == t) break;
      if ((this->*test)(s)) return Cheap(s);
    }
    return PASS;
  }
};

using C = PCuebidCompute;

bool AnyFirstRound(C& c) { return c.AnySuit(&C::FirstRound); }
bool SecondRoundAfterCueBid(C& c) { return c.CueBids() >= 1 && c.AnySuit(&C::SecondRound); }
TCall FirstRoundCue(C& c) { return c.Walk(&C::FirstRound); }
TCall SecondRoundCue(C& c) { return c.Walk(&C::SecondRound); }
TCall SignOff(C& c) {
  const int t = c.m_trumpSuit;
  if (t == kNoStrain) return PASS;
  const TCall trump = c.Cheap(t);
  if (c.Hcp() < c.m_myShownHcp.min + 2 || c.Hcp() + c.m_partnerTp.min + c.m_distributionPoints < 30) return trump;
  if (trump != 0 && trump < GameIn(t)) return trump;
  if (c.Cheap(NOTRUMP) != 0 && c.Cheap(NOTRUMP) <= B(4, NOTRUMP)) return B(4, NOTRUMP);
  return trump;
}

// clang-format off
constexpr ChartNode<C> kNodes[] = {
  // name                         kind        test / leaf                yes                        no
  {"RootNode",                    kDecision,  AnyFirstRound,             "firstRoundControl",       "checkSecondRoundControl"},
  {"checkSecondRoundControl",     kDecision,  SecondRoundAfterCueBid,    "secondRoundControl",      "signOff"},
  {"firstRoundControl",           kLeaf,      FirstRoundCue},
  {"secondRoundControl",          kLeaf,      SecondRoundCue},
  {"signOff",                     kLeaf,      SignOff},
};
// clang-format on

const ChartGraph<C>& Graph() {
  static const ChartGraph<C> graph("PCuebid", kNodes);
  return graph;
}

// ---------------------------------------------------------------------------------------------
// Interpretation

CEngineCallInfo Interpret(PCuebidContext& c, const TCall& call) {
  if (call == B(4, NOTRUMP)) return CallInfo(call).Code(kAceAskCode).Description(27);
  const int s = StrainOf(call);
  if (!IsSuit(s) || s == c.m_trumpSuit) return CallInfo(call);
  MeaningBuilder m;
  if (c.CueBids() == 0)
    m.Frc(s);
  else
    m.Src(s);
  return CallInfo(call).Code(kCueBidCode).Meaning(m);
}

}  // namespace

const std::vector<ChartNodeShape>& PCuebidChartShapes() { return Graph().mShapes(); }

void RegisterPCuebidChart() {
  static const ChartDefinition<PCuebidContext, PCuebidCompute> chart{"PCuebid", Applies, Interpret, Graph()};
  RegisterChart(chart);
}
