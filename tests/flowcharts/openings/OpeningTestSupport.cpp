/*
 * Turns an opening setup into a bench auction, runs the compute or the interpretation side of a
 * chart on it, and renders the outcome as short text for comparison. The agreements, profiles,
 * vulnerability and leading passes go onto the bench before a situation is taken from it. The
 * chart is then asked whether it applies, and the codes vector from that question is handed on to
 * the computation or interpretation. A chart that is missing or does not apply raises an
 * exception, so a misconfigured case cannot pass as an ordinary result.
 */
#include "tests/flowcharts/openings/OpeningTestSupport.h"

#include <gtest/gtest.h>

#include <sstream>
#include <stdexcept>

#include "bidding/ComputeChart.h"
#include "bidding/InterpChart.h"
#include "flowcharts/openings/OpeningCharts.h"
#include "tests/bidding/BiddingTestSupport.h"
#include "tests/flowcharts/bench/ChartBench.h"

namespace {

void Prepare(bidding_test::CAuctionBench& bench, const OpeningSetup& setup) {
  RegisterOpeningCharts();
  for (int p = 0; p < 2; ++p) {
    sBiddingConventions& card = bench.Card(p);
    card.m_aSlotValues[ConvSlot::BIDDING_SYSTEM] = setup.system;
    // Pairs are written in order, so when two name the same slot the later one wins. Flannery and
    // Mini-Roman share a slot and cannot be combined by listing both.
    for (const auto& [slot, value] : setup.conventions) card.m_aSlotValues[slot] = value;
    bench.Profile(p).m_openingRiskiness = setup.openingRisk;
    bench.Profile(p).m_preemptingRiskiness = setup.preemptRisk;
    bench.Profile(p).m_nonTournamentPlay = setup.styleA;
  }
  // Vulnerability is given from the opener's side, so it has to be mapped through the opener's
  // partnership. With seat 1, Vul::We marks the side that did not deal.
  const int me = setup.seat % 4;  // dealer North, `seat` passes before
  const bool we = setup.vul == Vul::We || setup.vul == Vul::Both;
  const bool they = setup.vul == Vul::They || setup.vul == Vul::Both;
  bench.m_vulnerability[PartnershipOf(me)] = we;
  bench.m_vulnerability[1 - PartnershipOf(me)] = they;
  for (int i = 0; i < setup.seat; ++i) bench.Add(PASS);
}

CComputeChart& Chart(const char* id) {
  CComputeChart* chart = CComputeChart::mFind(id);
  if (!chart) throw std::out_of_range(std::string("no chart ") + id);
  return *chart;
}

}  // namespace

ChartResult RunOpeningChart(const char* chartId, const OpeningSetup& setup, const std::string& hand) {
  bidding_test::CAuctionBench bench;
  Prepare(bench, setup);
  // Both profiles trace, because the seat decides which partnership opens.
  for (int p = 0; p < 2; ++p) bench.Profile(p).m_trace = true;
  auto situation = bench.Situation(hand);
  std::vector<int> codes;
  bool record = true;
  ChartResult result;
  std::ostringstream trace;
  SetChartTraceStream(&trace);
  try {
    CComputeChart& chart = Chart(chartId);
    if (!chart.mApplies(*situation, &codes)) throw std::logic_error(std::string(chartId) + " does not apply");
    result.call = chart.mCompute(*situation, &codes, &record, result.path);
  } catch (...) {
    // The stream is a local of this function, so the pointer must be cleared before the exception
    // leaves, or later walks would write to a destroyed object.
    SetChartTraceStream(nullptr);
    throw;
  }
  SetChartTraceStream(nullptr);
  result.trace = trace.str();
  return result;
}

bool OpeningChartApplies(const char* chartId, const OpeningSetup& setup, const std::vector<std::string>& calls) {
  bidding_test::CAuctionBench bench;
  OpeningSetup s = setup;
  // The calls hold the whole auction, so the seat is zeroed to keep Prepare from adding passes of
  // its own.
  s.seat = 0;
  Prepare(bench, s);
  bench.Calls(calls);
  auto situation = bench.Situation("AKJ54.K3.Q82.976");
  std::vector<int> codes;
  return Chart(chartId).mApplies(*situation, &codes);
}

CEngineCallInfo InterpretOpeningCall(const char* chartId, const OpeningSetup& setup, TCall call) {
  bidding_test::CAuctionBench bench;
  Prepare(bench, setup);
  auto situation = bench.Situation("AKJ54.K3.Q82.976");
  std::vector<int> codes;
  const int priority = Chart(chartId).mGetPriority();
  // The shared priority is the link between a compute chart and its interpretation chart. The
  // first match is used, and if it does not apply the search does not go on to another.
  for (CInterpChart* c = CInterpChart::mFirst(); c; c = c->mNext())
    if (c->mGetPriority() == priority) {
      if (!c->mApplies(*situation, &codes)) throw std::logic_error(std::string(chartId) + " does not interpret");
      return c->mInterpret(*situation, call, &codes);
    }
  throw std::out_of_range(std::string("no interpretation chart for ") + chartId);
}

void CVisitedNodes::mVisited(std::string_view chartId, std::string_view node, ChartNodeKind) {
  // The views are copied into owned strings, since the set outlives each walk, and repeated visits
  // collapse into one entry.
  m_seen.emplace(std::string(chartId), std::string(node));
}

bool CVisitedNodes::mSeen(const std::string& chartId, const std::string& node) const {
  return m_seen.count({chartId, node}) > 0;
}

std::string TraceOfPath(const char* chartId, const std::vector<ChartNodeShape>& shapes, const std::string& path) {
  return chart_bench::TraceOfPath(chartId, shapes, path);
}

TCall Call(const std::string& text) { return bidding_test::ParseCall(text); }

std::string CallText(TCall call) {
  if (call == PASS) return "P";
  if (call == DOUBLE) return "X";
  if (call == REDOUBLE) return "XX";
  static const char* kStrains[] = {"C", "D", "H", "S", "NT"};
  // The table relies on strains being numbered from clubs at 0 to notrump at 4.
  return std::to_string(BID_LEVEL(call)) + kStrains[BID_STRAIN(call)];
}

void WalkEveryCase(const char* chartId, const std::vector<ChartNodeShape>& shapes, const TreeCase* begin,
                   const TreeCase* end) {
  CVisitedNodes seen;
  SetChartNodeObserver(&seen);
  for (const TreeCase* c = begin; c != end; ++c) {
    const ChartResult r = RunOpeningChart(chartId, c->setup, c->hand);
    EXPECT_EQ(CallText(r.call), c->call) << c->what << " (" << c->hand << ")";
    EXPECT_EQ(r.path, c->path) << c->what << " (" << c->hand << ")";
    EXPECT_EQ(r.trace, TraceOfPath(chartId, shapes, c->path)) << c->what << " (" << c->hand << ")";
  }
  SetChartNodeObserver(nullptr);
  // Coverage is judged only after the last case, because the rows reach the leaves together and
  // not singly.
  for (const ChartNodeShape& n : shapes)
    if (n.kind != ChartNodeKind::kDecision) {
      EXPECT_TRUE(seen.mSeen(chartId, std::string(n.name))) << n.name;
    }
}

std::string RangeText(const sRange& r) { return std::to_string(r.min) + "-" + std::to_string(r.max); }

std::string Codes(const CEngineCallInfo& r) {
  return std::to_string(r.m_EngineCode) + " d" + std::to_string(r.m_Description) + (r.m_Forcing ? " F" : "") +
         (r.m_GameForcing ? " GF" : "") + (r.m_Alert ? " A" : "") + " a" + std::to_string(r.m_Announcement) + " " +
         std::to_string(r.mAlternatives().size()) + "/" + std::to_string(r.mSecondList().size());
}
