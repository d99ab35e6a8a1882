// The decision tree of the partner of a reopening double: after RHO's bid or redouble a known
// fit or a penalty double; after RHO's pass a known fit, the penalty pass, or a suit chosen by
// partner's shown lengths.

#include "flowcharts/competitive/ReopenContext.h"

using namespace competitive;

namespace {

using C = ReopenCompute;

constexpr TCall k2S = B(2, SPADES);
constexpr TCall k3S = B(3, SPADES);
constexpr TCall k4S = B(4, SPADES);

bool Biddable(const C& c, int s, TCall highest) { return IsBid(c.Cheap(s)) && c.Cheap(s) <= highest; }
// Four of my cards where partner's double showed three.
bool FourOppositeThree(const C& c, int s) { return c.Len(s) == 4 && c.PartnerMin(s) == 3; }
bool FourOppositeThreeOrMore(const C& c, int s) { return c.Len(s) >= 4 && c.PartnerMin(s) >= 3; }

bool RhoCalled(C& c) { return c.m_call1 != PASS; }
bool KnownFit(C& c) {
  for (int s = CLUBS; s <= SPADES; ++s)
    if (c.Combined(s) >= 8) return true;
  return false;
}
// Leaving the double in: length and honours in the doubled suit, or enough points against
// notrump.
bool PenaltyPass(C& c) {
  const int o = StrainOf(c.m_call5);
  const bool values = c.Hcp() + c.PartnerTp() >= 21;
  if (o == NOTRUMP) return values;
  const int len = c.Len(o), hon = c.Hon(o);
  if (c.Hcp() >= 5 && len >= 5 && hon >= 2) return true;
  if (len >= 6) return true;
  if (len >= 5 && hon >= 2 && (c.m_lastBid == B(2, CLUBS) || c.m_lastBid == B(2, DIAMONDS))) return true;
  for (int s = CLUBS; s <= SPADES; ++s)
    if (c.Combined(s) >= 7 && c.Len(s) >= 3) return false;
  if (len >= 5 && hon >= 2) return true;
  return len >= 4 && hon >= 2 && c.SHcp(o) >= 5 && values;
}

TCall Interference(C& c) {
  for (int s = CLUBS; s <= SPADES; ++s)
    if (c.Combined(s) >= 8 && Biddable(c, s, k3S)) return c.Cheap(s);
  if (c.m_combinedTp.min >= 21 && IsBid(c.m_call1)) {
    const int r = StrainOf(c.m_call1);
    if (r == NOTRUMP || c.Len(r) >= 4) return DOUBLE;
  }
  return PASS;
}

// A major fit: the cheapest bid when weak, a jump below the three level with invitational
// values, else game.
TCall MajorFit(const C& c, int m, TCall jumpBelow) {
  const TCall cheap = c.Cheap(m);
  if (c.Tp() <= 8) return cheap;
  if (cheap < jumpBelow && c.Tp() < 12) return cheap + 16;
  return B(4, m);
}
TCall NoInterferenceFit(C& c) {
  if (c.Combined(HEARTS) >= 8) return MajorFit(c, HEARTS, B(3, HEARTS));
  if (c.Combined(SPADES) >= 8) return MajorFit(c, SPADES, B(3, SPADES));
  const int m = c.Combined(CLUBS) >= c.Combined(DIAMONDS) ? CLUBS : DIAMONDS;
  const TCall cheap = c.Cheap(m);
  if (c.Tp() <= 9) return cheap;
  // Never five of the minor: the jump stops below it.
  return cheap + 16 < B(5, m) ? cheap + 16 : cheap;
}

// The highest suit that a call has shown and partner's double promised three of; 5 when none.
int ShownSuitWithSupport(const C& c) {
  for (int s = SPADES; s >= CLUBS; --s)
    if (!c.m_unbidSuits[s] && c.PartnerMin(s) >= 3) return s;
  return 5;
}
// The first suit, clubs to spades, with four of mine and three of partner's (biddable up to
// `highest`); 5 when none.
int FourCardFit(const C& c, TCall highest) {
  for (int s = CLUBS; s <= SPADES; ++s)
    if (FourOppositeThreeOrMore(c, s) && Biddable(c, s, highest)) return s;
  return 5;
}
// Hearts, then spades, with three of mine opposite three at the two level.
int ThreeCardMajor(const C& c) {
  for (int s : {HEARTS, SPADES})
    if (c.Len(s) == 3 && c.PartnerMin(s) == 3 && Biddable(c, s, k2S)) return s;
  return 5;
}
TCall CheapOrPass(const C& c, int s) { return s == 5 ? PASS : c.Cheap(s); }
// The shown minor: four of the other minor opposite three, a three-card major at the two level,
// or three of the shown minor itself.
TCall ShownMinor(const C& c, int u) {
  const int other = OtherMinor(u);
  if (FourOppositeThree(c, other)) return c.Cheap(other);
  if (const int m = ThreeCardMajor(c); m != 5) return c.Cheap(m);
  return c.Len(u) == 3 ? c.Cheap(u) : PASS;
}

TCall NoInterferenceNoFit(C& c) {
  for (int m : {HEARTS, SPADES})
    if (FourOppositeThree(c, m) && Biddable(c, m, k2S)) {
      if (c.Tp() < 9) return c.Cheap(m);
      return c.Tp() < 12 ? c.Cheap(m) + 16 : B(4, m);
    }
  for (int m : {HEARTS, SPADES})
    if (FourOppositeThree(c, m) && c.Hcp() >= 6 && Biddable(c, m, k4S)) return c.Cheap(m);
  const int u = ShownSuitWithSupport(c);
  if (u == 5) {
    const int low = FourCardFit(c, k2S);
    return CheapOrPass(c, low != 5 ? low : FourCardFit(c, B(7, NOTRUMP)));
  }
  if (c.Len(u) >= 4) return c.Cheap(u);
  for (int m : {HEARTS, SPADES})
    if (FourOppositeThree(c, m)) return c.Cheap(m);
  if (IsMinor(u)) return ShownMinor(c, u);
  if (c.Len(u) == 3 || (c.Len(u) == 2 && Biddable(c, u, k2S))) return c.Cheap(u);
  return CheapOrPass(c, FourCardFit(c, B(7, NOTRUMP)));
}

// clang-format off
const ChartNode<C> kNodes[] = {
  // name                    kind       test / leaf          yes                  no
  {"RootNode",               kDecision, RhoCalled,           "Interference",      "NoInterference"},
  {"NoInterference",         kDecision, KnownFit,            "NoInterferenceFit", "NoInterferenceNoFit1"},
  {"NoInterferenceNoFit1",   kDecision, PenaltyPass,         "Pass",              "NoInterferenceNoFit2"},
  {"Interference",           kLeaf,     Interference},
  {"NoInterferenceFit",      kLeaf,     NoInterferenceFit},
  {"NoInterferenceNoFit2",   kLeaf,     NoInterferenceNoFit},
  {"Pass",                   kConstant, PASS},
};
// clang-format on

}  // namespace

const ChartGraph<ReopenCompute>& ReopenGraph() {
  static const ChartGraph<ReopenCompute> graph("Reopen", kNodes);
  return graph;
}
