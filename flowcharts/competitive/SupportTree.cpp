// The responder's decision after partner's support double: leave it in or double them for
// penalties; with a five-card suit (an eight-card fit now) decide how high to bid it or hand a
// strong hand to the slam chart; without it look for another fit, notrump, a raise of partner's
// minor, a cue bid, a new suit or a retreat.

#include "flowcharts/competitive/SupportContext.h"

using namespace competitive;

namespace {

using C = SupportCompute;

constexpr TCall k2S = B(2, SPADES);
constexpr TCall k2NT = B(2, NOTRUMP);
constexpr TCall k3S = B(3, SPADES);
constexpr TCall k3NT = B(3, NOTRUMP);

bool IsSuitBid(TCall c) { return IsBid(c) && StrainOf(c) != NOTRUMP; }
bool IsNotrumpBid(TCall c) { return IsBid(c) && StrainOf(c) == NOTRUMP; }
// A suit bid whose suit I stop only partly or not at all.
bool WeakStopIn(const C& c, TCall call) { return IsSuitBid(call) && c.Stop(StrainOf(call)) < 2; }
// Pass where the bid would need more tricks than the partnership has trumps (mine plus three).
TCall UnlessTooHigh(const C& c, TCall r) {
  return c.Len(c.m_mySuit) + 3 < LevelOf(r) + 6 ? PASS : r;
}

bool Penalize(C& c) {
  if (c.Tp() < 10) return false;
  const TCall rho = c.m_call1, lho = c.m_call3;
  if (!IsBid(rho)) {
    if (!IsBid(lho)) return false;
    const int s = StrainOf(lho);
    return s == NOTRUMP || (c.Len(s) >= 5 && c.Hon(s) >= 2);
  }
  const int s = StrainOf(rho);
  return s == NOTRUMP || c.Len(s) >= 5 || (c.Len(s) == 4 && c.SHcp(s) >= 6);
}
bool FiveCardSuit(C& c) { return c.Len(c.m_mySuit) >= 5; }
bool SlamValues(C& c) { return c.Tp() >= 18; }
bool OtherFitKnown(C& c) {
  for (int s = CLUBS; s <= SPADES; ++s)
    if (c.m_combinedLengths[s].min >= 8) return true;
  return false;
}
// Notrump: no singleton and both opponents' suits held well enough.
bool NotrumpFits(C& c) {
  if (c.SL() < 2) return false;
  const TCall lho = c.m_call3, rho = c.m_call1;
  if (IsNotrumpBid(lho)) return false;
  if (lho != DOUBLE && c.Stop(StrainOf(lho)) < 2) return false;
  if (IsNotrumpBid(rho)) return false;
  return !WeakStopIn(c, rho);
}
bool FourOfPartners(C& c) { return c.Len(c.m_partnerSuit) >= 4; }
bool GameValues(C& c) { return c.Tp() >= 13; }
bool PartnerRedoubled(C& c) { return c.m_call2 == REDOUBLE; }
bool RhoCalled(C& c) { return c.m_call1 != PASS; }
// The first unbid suit, clubs upward, with four of my cards; 5 when none.
int UnbidFourCardSuit(const C& c) {
  for (int s = CLUBS; s <= SPADES; ++s)
    if (c.Unbid(s) && c.Len(s) >= 4) return s;
  return 5;
}
bool HaveUnbidSuit(C& c) { return UnbidFourCardSuit(c) != 5; }
bool LhoSuitStopped(C& c) { return IsSuitBid(c.m_call3) && c.Stop(StrainOf(c.m_call3)) > 0; }

TCall Penalty(C& c) { return c.m_call1 > ChartBid(1, CLUBS) ? DOUBLE : PASS; }

TCall HaveFitRebid(C& c) {
  const TCall r = c.Cheap(c.m_mySuit);
  if (c.Tp() < 10 || (c.Tp() == 10 && c.Hcp() < 10)) {
    if (r > k2S && (r > k3S || c.m_lastBid > k2S)) return UnlessTooHigh(c, r);
    return r;
  }
  if (c.Tp() < 12) {
    if (r <= k2S) return r + 16;
    if (r <= k3S) return c.Tp() > 10 ? B(4, c.m_mySuit) : r;
    return UnlessTooHigh(c, r);
  }
  return B(4, c.m_mySuit);
}

TCall OtherFit(C& c) {
  const int p = c.m_partnerSuit;
  const TCall cheap = c.Cheap(p);
  if (c.Tp() < 10) return cheap <= k3S ? cheap : PASS;
  if (c.Tp() < 12) {
    if (cheap <= k2S) return cheap + 16;
    return cheap <= k3S ? cheap : PASS;
  }
  if (IsMajor(p)) return B(4, p);
  const bool unsafe = IsNotrumpBid(c.m_call3) || WeakStopIn(c, c.m_call3) || IsNotrumpBid(c.m_call1) ||
                      WeakStopIn(c, c.m_call1);
  if (unsafe) return B(5, p);
  return c.Len(p) < 6 ? k3NT : B(5, p);
}

TCall NTRebid(C& c) {
  const TCall cheap = c.Cheap(NOTRUMP);
  if (c.Hcp() < 10) return c.m_call1 <= ChartBid(1, CLUBS) && cheap <= k2NT ? cheap : PASS;
  if (c.Hcp() < 12 || c.Tp() < 13) return c.m_lowestLegalBid <= k2NT ? k2NT : DOUBLE;
  return k3NT;
}

TCall MinorRebid2(C& c) {
  const TCall cheap = c.Cheap(c.m_partnerSuit);
  if (cheap > k3S) return PASS;
  return c.Tp() < 10 ? cheap : cheap + 16;
}

TCall CueBid(C& c) {
  const TCall rho = c.m_call1, lho = c.m_call3;
  if (IsSuitBid(rho) && rho < k2NT) return c.Cheap(StrainOf(rho));
  if (IsNotrumpBid(rho)) return DOUBLE;
  if (lho == DOUBLE || IsNotrumpBid(lho)) return PASS;
  const TCall cheap = c.Cheap(StrainOf(lho));
  return cheap <= k3S ? cheap : DOUBLE;
}

TCall UnbidSuit(C& c) { return c.Cheap(UnbidFourCardSuit(c)); }
TCall ImperfectNTRebid(C& c) { return c.Cheap(NOTRUMP); }
TCall Desperate(C& c) { return c.Cheap(c.m_mySuit); }

// clang-format off
const ChartNode<C> kNodes[] = {
  // name                 kind       test / leaf         yes                 no
  {"RootNode",            kDecision, Penalize,           "Penalize",         "SupportDoubles"},
  {"Penalize",            kLeaf,     Penalty},
  {"SupportDoubles",      kDecision, FiveCardSuit,       "HaveFit",          "NoFit"},
  {"HaveFit",             kDecision, SlamValues,         "SwitchSlam",       "HaveFitRebid"},
  {"SwitchSlam",          kSwitch,   "Slam"},
  {"HaveFitRebid",        kLeaf,     HaveFitRebid},
  {"NoFit",               kDecision, OtherFitKnown,      "OtherFit",         "NoFit2"},
  {"OtherFit",            kLeaf,     OtherFit},
  {"NoFit2",              kDecision, NotrumpFits,        "NTRebid",          "NoFit3"},
  {"NTRebid",             kLeaf,     NTRebid},
  {"NoFit3",              kDecision, FourOfPartners,     "MinorRebid",       "NoFit4"},
  {"MinorRebid",          kDecision, GameValues,         "CueBid",           "MinorRebid2"},
  {"MinorRebid2",         kLeaf,     MinorRebid2},
  {"NoFit4",              kDecision, PartnerRedoubled,   "Pass",             "NoFit5"},
  {"NoFit5",              kDecision, GameValues,         "CueBid",           "NoFit6"},
  {"CueBid",              kLeaf,     CueBid},
  {"NoFit6",              kDecision, RhoCalled,          "Pass",             "NoFit7"},
  {"NoFit7",              kDecision, HaveUnbidSuit,      "UnbidSuit",        "NoFit8"},
  {"UnbidSuit",           kLeaf,     UnbidSuit},
  {"NoFit8",              kDecision, LhoSuitStopped,     "ImperfectNTRebid", "Desperate"},
  {"ImperfectNTRebid",    kLeaf,     ImperfectNTRebid},
  {"Desperate",           kLeaf,     Desperate},
  {"Pass",                kConstant, PASS},
};
// clang-format on

}  // namespace

const ChartGraph<SupportCompute>& SupportGraph() {
  static const ChartGraph<SupportCompute> graph("Support", kNodes);
  return graph;
}
