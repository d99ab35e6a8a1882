// The decision tree after partner's answer to a Jacoby transfer: completing the transfer when
// partner asks for it, passing a placed contract, the responder's call after the opener passed
// the doubled transfer, and the judged continuations after a super-accept or a strong answer.
// A transfer over a higher notrump and an auction in which RHO has bid go to the charts that
// own them.

#include <initializer_list>
#include <utility>
#include <vector>

#include "bidding/BiddingSituation.h"
#include "bidding/ChartRegistration.h"
#include "bidding/ChartWalker.h"
#include "flowcharts/competitive/CompetitiveContext.h"
#include "flowcharts/rebids/JacobyContext.h"
#include "flowcharts/rebids/OpenRbdCharts.h"
#include "profile/BiddingConventions.h"

using competitive::B;
using competitive::IsBid;
using competitive::StrainOf;

namespace jacoby {
namespace {

using C = JacobyCompute;

int T(const C& c) { return c.m_transferSuit; }
int t(const C& c) { return c.m_transferStrain; }
TCall L(const C& c) { return c.m_lowestLegalBid; }
bool Legal(const C& c, TCall bid) { return bid >= 16 && bid >= L(c); }
// The first of these bids that may be made now; Pass when none may.
TCall FirstLegal(const C& c, std::initializer_list<TCall> bids) {
  for (TCall b : bids)
    if (Legal(c, b)) return b;
  return PASS;
}
int CombinedHcp(const C& c) { return c.m_combinedHcp.min; }
int CombinedTp(const C& c) { return c.m_combinedTp.min; }

// ---- decisions -------------------------------------------------------------------------------

bool RetransferAsked(C& c) { return c.m_code2 == kCodeRetransfer; }
bool ContractPlaced(C& c) { return c.m_code2 == kCodePlaced; }
bool QuantitativeRaise(C& c) { return c.m_code2 == kCodeQuantitative; }
bool TransferOver1NT(C& c) { return c.m_call6 == B(1, NOTRUMP); }
bool RhoBid(C& c) { return c.m_call1 >= 16; }
bool DoubledTransferPassed(C& c) { return c.m_call2 == PASS && c.m_call3 == DOUBLE; }
bool NotTheCompletion(C& c) { return c.m_call2 != c.m_call4 + 1; }
bool SuperAcceptsAgreedLhoSilent(C& c) { return c.Ours().mJacobySuperAcceptsIsOn() && c.m_call3 < 16; }
bool TwoNotrumpSuperAccept(C& c) { return c.m_call2 == B(2, NOTRUMP); }
bool ThreeOfTheSuit(C& c) { return c.m_call2 == B(3, T(c)); }
bool Always(C&) { return true; }

// ---- leaves ----------------------------------------------------------------------------------

TCall Retransfer(C& c) { return c.Cheap(T(c)); }

// Responder after 1NT, the transfer, LHO's double and partner's pass (RHO passed).
TCall AfterDoubledTransferPassed(C& c) {
  if (c.Len(T(c)) >= 6) return REDOUBLE;
  const int ch = CombinedHcp(c);
  if (ch < 23) return PASS;
  const auto sideSuit = [&](int length) {
    for (int x = CLUBS; x <= SPADES; ++x)
      if (x != T(c) && x != t(c) && c.Len(x) >= length) return x;
    return -1;
  };
  const TCall notrump = ch >= 25 ? B(3, NOTRUMP) : B(2, NOTRUMP);
  if (const int x = sideSuit(5); x >= 0) return c.Cheap(x);
  if (c.m_stopperCodes[t(c)] >= 2) return notrump;
  if (const int x = sideSuit(4); x >= 0) return c.Cheap(x);
  if (c.m_stopperCodes[t(c)] >= 1) return notrump;
  return ch < 25 ? PASS : c.Cheap(t(c));
}

// With a void: the cheapest bid in the first suit, from the strain of the lowest legal bid up
// to spades and then from clubs up to the transfer suit, in which I hold the ace or no card.
// NO_CALL when there is none.
TCall ControlBid(const C& c) {
  const auto control = [&](int x) { return (c.m_holdings[x] & (1 << 12)) != 0 || c.Len(x) == 0; };
  const int from = L(c) >= 16 ? StrainOf(L(c)) : NOTRUMP;
  for (int x = from; x <= SPADES; ++x)
    if (control(x)) return c.Cheap(x);
  for (int x = CLUBS; x < T(c); ++x)
    if (control(x)) return c.Cheap(x);
  return NO_CALL;
}
// Blackwood without a void; with one, a control bid, else the slam given.
TCall SlamTry(const C& c, TCall slam) {
  if (c.m_shortestLength >= 1) return B(4, NOTRUMP);
  const TCall control = ControlBid(c);
  return control != NO_CALL ? control : slam;
}

// A judged contract that is the one standing now is kept by passing.
TCall Kept(const C& c, TCall judged) { return judged == c.m_lastBid ? PASS : judged; }

struct Candidates {
  std::vector<int> calls, declarers;
  void add(TCall call, int seat) {
    calls.push_back(call);
    declarers.push_back(seat);
  }
  std::vector<int> zeros() const { return std::vector<int>(calls.size(), 0); }
};

std::pair<TCall, int> JudgeScored(C& c, const Candidates& k) {
  return c.m_biddingSituation->mJudgeCallListScored(c.m_specialCodes, k.calls, k.declarers, k.zeros(), k.zeros(),
                                                    NO_CALL, false);
}

// The retransfer so that partner declares, or else the judged call or the game.
TCall PartnerDeclares(const C& c, TCall judged) { return FirstLegal(c, {B(3, t(c)), judged, B(4, T(c))}); }

// After a super-accept, judged with the declarer of each candidate: 2NT and the other
// non-minimum answers. A judged result that is not a bid is read as no judgement.
TCall JudgedSuperAccept(C& c, bool withNotrump) {
  const int me = c.m_me, p = c.m_partner, s = T(c);
  Candidates k;
  k.add(B(3, s), p);
  k.add(B(3, s), me);
  if (withNotrump) k.add(B(3, NOTRUMP), p);
  k.add(B(4, s), p);
  k.add(B(4, s), me);
  k.add(B(6, s), p);
  k.add(B(7, s), p);
  if (withNotrump) {
    k.add(B(6, NOTRUMP), p);
    k.add(B(7, NOTRUMP), p);
  }
  const auto [call, seat] = JudgeScored(c, k);
  if (!IsBid(call)) return FirstLegal(c, {B(3, t(c)), B(4, s)});
  if (withNotrump && StrainOf(call) == NOTRUMP) return call;
  if (seat == me && call < B(4, NOTRUMP)) return call;
  return PartnerDeclares(c, call);
}
TCall SuperAccept2NT(C& c) { return JudgedSuperAccept(c, true); }
TCall SuperAcceptDoubleton(C& c) { return JudgedSuperAccept(c, false); }

// Partner super-accepted with three of the suit; every candidate is partner's.
TCall SuperAccept3M(C& c) {
  const int p = c.m_partner, s = T(c);
  const std::vector<int> calls = {B(3, s), B(3, NOTRUMP), B(4, s), B(6, s), B(7, s), B(6, NOTRUMP), B(7, NOTRUMP)};
  const std::vector<int> declarers(calls.size(), p), zeros(calls.size(), 0);
  const TCall judged =
      c.m_biddingSituation->mJudgeCallList(c.m_specialCodes, calls, declarers, zeros, zeros, NO_CALL, false);
  const int ct = CombinedTp(c);
  if (judged == NO_CALL) {
    if (ct >= 32) return SlamTry(c, ct >= 37 ? B(7, s) : B(6, s));
    return ct >= 25 ? B(4, s) : PASS;
  }
  if (judged < B(4, NOTRUMP)) return Kept(c, judged);
  return SlamTry(c, judged);
}

// Super-accepts not agreed, or LHO has bid: partner declares every candidate.
TCall StrongAnswer(C& c) {
  const int p = c.m_partner, s = T(c);
  const TCall last = c.m_lastBid;
  const int ls = StrainOf(last);
  const TCall judged =
      Kept(c, c.m_biddingSituation->mJudgeFiveCalls(c.m_specialCodes, last, p, 0, 0, B(3, NOTRUMP), p, 0, 0, B(4, ls),
                                                    p, 0, 0, B(6, ls), p, 0, 0, B(6, NOTRUMP), p, 0, 0, NO_CALL));
  const int ct = CombinedTp(c);
  if (judged == NO_CALL) {
    if (ct < 25) return c.Len(s) >= 6 && ct >= 23 ? B(4, s) : PASS;
    if (ct < 32) return B(4, s);
    return SlamTry(c, B(6, s));
  }
  if (judged == PASS) return PASS;
  if (judged == B(3, NOTRUMP)) return judged;
  if (judged < B(4, NOTRUMP) && ct < 32) return B(4, s);
  return SlamTry(c, B(6, s));
}

// clang-format off
const ChartNode<C> kNodes[] = {
  {"RootNode",                         kDecision, RetransferAsked,             "Retransfer",                       "CheckPlacedContract"},
  {"CheckPlacedContract",              kDecision, ContractPlaced,              "Pass",                             "CheckQuantitative"},
  {"CheckQuantitative",                kDecision, QuantitativeRaise,           "Quantitative",                     "JacobyRebid"},
  {"JacobyRebid",                      kDecision, TransferOver1NT,             "Partner1NT",                       "Partner2NT"},
  {"Partner1NT",                       kDecision, RhoBid,                      "ConstrFlowchart",                  "Partner1NT2"},
  {"Partner1NT2",                      kDecision, DoubledTransferPassed,       "DoubledTransferPassed",            "Partner1NT3"},
  {"Partner1NT3",                      kDecision, NotTheCompletion,            "Partner1NTSuperAccepted",          "Partner1NT4"},
  {"Partner1NTSuperAccepted",          kDecision, SuperAcceptsAgreedLhoSilent, "ConventionalSuperAccept",          "Partner1NTSuperAccepted2"},
  {"ConventionalSuperAccept",          kDecision, TwoNotrumpSuperAccept,       "ConventionalSuperAccept2NT",       "ConventionalSuperAccept2"},
  {"ConventionalSuperAccept2",         kDecision, ThreeOfTheSuit,              "ConventionalSuperAccept3M",        "ConventionalSuperAcceptDoubleton"},
  {"Partner2NT",                       kDecision, Always,                      "ConvRespFlowchart",                "Pass"},
  {"Retransfer",                       kLeaf,     Retransfer},
  {"DoubledTransferPassed",            kLeaf,     AfterDoubledTransferPassed},
  {"ConventionalSuperAccept2NT",       kLeaf,     SuperAccept2NT},
  {"ConventionalSuperAccept3M",        kLeaf,     SuperAccept3M},
  {"ConventionalSuperAcceptDoubleton", kLeaf,     SuperAcceptDoubleton},
  {"Partner1NTSuperAccepted2",         kLeaf,     StrongAnswer},
  {"ConstrFlowchart",                  kSwitch,   "Constr1"},
  {"ConvRespFlowchart",                kSwitch,   "Convresp"},
  // No auction the chart takes reaches these two: a quantitative raise never stands second
  // last here, and the simple completion belongs to the chart after the transfer.
  {"Quantitative",                     kConstant, PASS},
  {"Partner1NT4",                      kConstant, PASS},
  {"Pass",                             kConstant, PASS},
};
// clang-format on

const ChartGraph<C>& Graph() {
  static const ChartGraph<C> graph("Jacoby", kNodes);
  return graph;
}

constexpr const char* kHandsOver[] = {"Convresp", "Constr1"};

}  // namespace
}  // namespace jacoby

const std::vector<ChartNodeShape>& JacobyChartShapes() { return jacoby::Graph().mShapes(); }

void RegisterJacobyChart() {
  static const ChartDefinition<JacobyContext, JacobyCompute> chart{"Jacoby", jacoby::Applies, jacoby::Interpret,
                                                                   jacoby::Graph(), jacoby::kHandsOver};
  RegisterChart(chart);
}
