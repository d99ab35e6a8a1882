// Responding to partner's Precision 1C after RHO doubled or bid: by strength (0-4, 5-8, 9 or
// more HCP) and, with 9 or more, by shape.

#include "bidding/MeaningBuilder.h"
#include "flowcharts/precision/PrecisionCharts.h"
#include "flowcharts/precision/PrecisionContext.h"
#include "profile/BiddingConventions.h"

namespace {

constexpr TCall B(int level, int strain) { return ChartBid(level, strain); }

// The call count is tested first because partner's opening and the opponent's action must both
// exist. Partner's latest call has to be the 1C opening itself, so this covers just the first
// response.
bool Applies(PrecisionContext& c) {
  return c.m_callCount >= 2 && c.Ours().mBiddingSystemIsPrecision() && c.m_call2 == B(1, CLUBS) && c.m_code2 == 1 &&
         c.m_call1 != PASS;
}

using C = PrecisionCompute;

bool GameForcing(C& c) { return c.Hcp() >= 9; }
// The root has already taken 9 HCP and up, so this separates 5-8 from the hands that pass.
bool FiveToEight(C& c) { return c.Hcp() >= 5; }
bool RhoDoubled(C& c) { return c.m_call1 == DOUBLE; }
// Accepts just 4-3-3-3 and 4-4-3-2. A 5-3-3-2 hand goes to UnbalancedForce so that the five-card
// suit can be shown.
bool Balanced(C& c) { return c.m_shortestLength >= 2 && c.m_longestLength <= 4; }

// The club length splits the two calls, and Interpret reads them back with the same boundary of
// three.
TCall AfterDouble(C& c) { return c.Len(CLUBS) >= 3 ? REDOUBLE : B(1, DIAMONDS); }
TCall AfterBid(C& c) {
  // Since this branch stops at 8 HCP, a suit is bid with exactly 8. A hand with 7 HCP and six
  // spades doubles.
  if (c.m_longestLength < 5 || c.Hcp() < 8) return DOUBLE;
  for (int s = SPADES; s >= CLUBS; --s)
    if (c.Len(s) == c.m_longestLength && s != c.Rho()) return c.Cheap(s);
  return DOUBLE;
}
TCall BalancedForce(C& c) {
  const TCall nt = c.Cheap(NOTRUMP);
  if (nt == 0 || nt > B(3, NOTRUMP)) return DOUBLE;
  const int r = c.Rho();
  // A double or a notrump bid leaves no suit to stop, so both cases are settled before Stop is
  // asked about r.
  if (c.m_call1 == DOUBLE || r == NOTRUMP || c.Stop(r) >= 2) return nt;
  // Without a stopper, an overcall of 2S still leaves room for a cue bid of 3S, but over 3D the
  // hand doubles.
  return c.m_call1 <= B(2, NOTRUMP) ? c.Cheap(r) : DOUBLE;
}
TCall UnbalancedForce(C& c) {
  for (int s = SPADES; s >= CLUBS; --s) {
    const TCall b = c.Cheap(s);
    // Just a longest suit of five or more, not held by the opponents and biddable by 3NT, is
    // accepted. Equal lengths go to the higher suit.
    if (b == 0 || b > B(3, NOTRUMP) || c.Len(s) < 5 || c.m_opponentSuits[s] || c.Len(s) != c.m_longestLength) continue;
    // After a double, 1D is the weak response, so a game-forcing hand with diamonds has to jump to
    // 2D.
    return s == DIAMONDS && b == B(1, DIAMONDS) ? B(2, DIAMONDS) : b;
  }
  const int r = c.Rho();
  if (r == NOTRUMP) return DOUBLE;
  // Length in the opponent's suit makes defending attractive. This also keeps the six-card test
  // below from bidding that suit.
  if (IsSuit(r) && c.Len(r) >= 4) return DOUBLE;
  if (c.m_longestLength >= 6) return c.Cheap(c.m_longestSuit);
  // Left for hands such as 4-4-4-1, or a five-card suit that was refused in the loop.
  return c.Cheap(NOTRUMP);
}

// clang-format off
constexpr ChartNode<C> kNodes[] = {
  // name                              kind        test / leaf        yes                               no
  {"RootNode",                         kDecision,  GameForcing,       "gameForcing",                    "notGameForcing"},
  {"notGameForcing",                   kDecision,  FiveToEight,       "fiveToEight",                    "Pass"},
  {"fiveToEight",                      kDecision,  RhoDoubled,        "fiveToEightWithRHODouble",       "fiveToEightWithoutRHODouble"},
  {"gameForcing",                      kDecision,  Balanced,          "gameForcingBalanced",            "gameForcingUnbalanced"},
  {"Pass",                             kConstant,  PASS},
  {"fiveToEightWithRHODouble",         kLeaf,      AfterDouble},
  {"fiveToEightWithoutRHODouble",      kLeaf,      AfterBid},
  {"gameForcingBalanced",              kLeaf,      BalancedForce},
  {"gameForcingUnbalanced",            kLeaf,      UnbalancedForce},
};
// clang-format on

const ChartGraph<C>& Graph() {
  static const ChartGraph<C> graph("PInter", kNodes);
  return graph;
}

// ---------------------------------------------------------------------------------------------
// Interpretation

CEngineCallInfo Interpret(PrecisionContext& c, const TCall& call) {
  CallInfoBuilder rec(call);
  rec.Alert();
  const bool rhoDoubled = c.m_call1 == DOUBLE;
  // The steps go by HCP alone: shape adds total points to each.
  if (call == PASS) return rec.Meaning(Describe().Hcp(0, 4).Tp(0, 7));
  // The calls used by weak hands must be recognised before the general cases below, or 1D would be
  // read as a game-forcing diamond suit.
  if (rhoDoubled && call == B(1, DIAMONDS)) return rec.Meaning(Describe().Hcp(4, 8).Tp(5, 11).MaxLength(CLUBS, 2));
  if (rhoDoubled && call == REDOUBLE) return rec.Meaning(Describe().Hcp(4, 8).Tp(5, 11).MinLength(CLUBS, 3));
  if (!rhoDoubled && call == DOUBLE) return rec.Meaning(Describe().Hcp(4, 8).Tp(5, 11));
  if (!IsBid(call)) return rec;
  const int s = BID_STRAIN(call);
  // A bid of the opponent's suit comes from a balanced hand without a stopper, so it gets the same
  // shape and strength as notrump but doesn't show notrump itself.
  if (s == NOTRUMP || s == c.Rho()) {
    MeaningBuilder m;
    for (int t = CLUBS; t <= SPADES; ++t) m.Length(t, 2, 4);
    m.Hcp(8, 37).Tp(9, 37);
    if (s != c.Rho()) m.Shows(NOTRUMP);
    return rec.GameForcing().Meaning(m);
  }
  // The floor is 8 and not 9 because AfterBid also bids a five-card suit with 8 HCP.
  return rec.GameForcing().Meaning(Describe().Shows(s).MinLength(s, 5).Hcp(8, 37).Tp(9, 37));
}

}  // namespace

const std::vector<ChartNodeShape>& PInterChartShapes() { return Graph().mShapes(); }

void RegisterPInterChart() {
  static const ChartDefinition<PrecisionContext, PrecisionCompute> chart{"PInter", Applies, Interpret, Graph()};
  RegisterChart(chart);
}
