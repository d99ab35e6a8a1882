/*
 * Builds an auction with agreements on both cards and runs the RespNT chart on it, either to
 * choose a call for a hand or to interpret a call. Prepare does the shared setup, and each entry
 * point makes its own bench, so cards and auctions do not carry over between runs. The trace
 * stream and the node observer are set globally and point at local objects, so they must be
 * cleared before the function that set them ends. Codes and Described turn a result into the text
 * that the tables compare.
 */
#include "tests/flowcharts/responses/RespNTTestSupport.h"

#include <gtest/gtest.h>

#include <sstream>
#include <stdexcept>

#include "bidding/ChartTable.h"
#include "bidding/ComputeChart.h"
#include "bidding/InterpChart.h"
#include "flowcharts/responses/RespNT.h"
#include "tests/bidding/BiddingTestSupport.h"
#include "tests/flowcharts/bench/ChartBench.h"

namespace {

// Who "ours" is depends on the number of calls, so the auction is parsed before the convention
// pairs are written. They come after the system and would override it if they named its slot.
void Prepare(bidding_test::CAuctionBench& bench, const NTSetup& setup, const std::string& auction) {
  RegisterRespNTChart();
  for (int p = 0; p < 2; ++p) {
    bench.Card(p).m_aSlotValues[ConvSlot::BIDDING_SYSTEM] = setup.system;
    bench.Profile(p).m_levels.m_biddingLevel = setup.level;
  }
  std::istringstream in(auction);
  std::string word;
  std::vector<std::pair<TCall, int>> calls;
  bool opened = false;
  while (in >> word) {
    // Without a colon, find returns npos and substr takes the whole word as the call.
    const auto colon = word.find(':');
    const TCall call = Call(word.substr(0, colon));
    int code = 0;
    if (colon != std::string::npos)
      code = std::stoi(word.substr(colon + 1));
    else if (!opened && call >= 16)
      code = 1;
    // Set for a bid with an explicit code too, so a later bid without one gets 0. In "1H 1NT P"
    // the codes are 1, 0, 0.
    if (call >= 16) opened = true;
    calls.emplace_back(call, code);
  }
  const int me = static_cast<int>(calls.size()) % 4;  // dealer North
  const int ours = me & 1;
  for (const auto& [slot, value] : setup.ours) bench.Card(ours).m_aSlotValues[slot] = value;
  for (const auto& [slot, value] : setup.theirs) bench.Card(1 - ours).m_aSlotValues[slot] = value;
  bench.Profile(ours).m_specialCode = setup.specialCode;
  bench.Profile(ours).m_specialFlag = setup.specialFlag;
  // Every bid of the prefix shows its strain, as a natural bid does.
  for (const auto& [call, code] : calls) {
    CMeaning m;
    if (call >= 16) m.m_Shown[BID_STRAIN(call)] = true;
    bench.Add(call, m, code);
  }
  // Only the strength is narrowed; partner's suit lengths keep the defaults of CMeaning.
  CMeaning partner;
  partner.m_HCP = setup.partnerHcp;
  partner.m_TP = setup.partnerTp;
  bench.Shown((me + 2) % 4, partner);
}

CComputeChart& Chart() {
  CComputeChart* chart = CComputeChart::mFind("RespNT");
  if (!chart) throw std::out_of_range("no chart RespNT");
  return *chart;
}

// The interpretation object is found by the priority it shares with the chart's keys; the first
// match in the list wins, so that priority has to be unique.
CInterpChart& Interp() {
  const int priority = ChartKeysOf("RespNT").priority;
  for (CInterpChart* c = CInterpChart::mFirst(); c; c = c->mNext())
    if (c->mGetPriority() == priority) return *c;
  throw std::out_of_range("no interpretation chart RespNT");
}

}  // namespace

NTRun RunRespNT(const NTSetup& setup, const std::string& auction, const std::string& hand) {
  bidding_test::CAuctionBench bench;
  Prepare(bench, setup, auction);
  for (int p = 0; p < 2; ++p) bench.Profile(p).m_trace = true;
  auto situation = bench.Situation(hand);
  NTRun run;
  bool record = true;
  std::ostringstream trace;
  SetChartTraceStream(&trace);
  try {
    // mApplies also fills run.codes, which mCompute then receives, so this order matters.
    if (!Chart().mApplies(*situation, &run.codes)) throw std::logic_error("RespNT does not apply to " + auction);
    run.call = Chart().mCompute(*situation, &run.codes, &record, run.path);
  } catch (...) {
    // The stream is a local object, so it is detached before the exception leaves.
    SetChartTraceStream(nullptr);
    throw;
  }
  SetChartTraceStream(nullptr);
  run.trace = trace.str();
  return run;
}

bool RespNTAppliesTo(const NTSetup& setup, const std::string& auction) {
  bidding_test::CAuctionBench bench;
  Prepare(bench, setup, auction);
  auto situation = bench.Situation("AKJ54.K3.Q82.976");
  std::vector<int> codes;
  const bool compute = Chart().mApplies(*situation, &codes);
  // The computing and the interpreting object must accept the same auctions; a difference is an
  // error, not an answer.
  if (compute != Interp().mApplies(*situation, &codes)) throw std::logic_error("the two objects disagree");
  return compute;
}

// The fixed hand just completes the situation. mApplies is not asked first, so codes starts out
// empty.
CEngineCallInfo InterpretRespNT(const NTSetup& setup, const std::string& auction, TCall call) {
  bidding_test::CAuctionBench bench;
  Prepare(bench, setup, auction);
  auto situation = bench.Situation("AKJ54.K3.Q82.976");
  std::vector<int> codes;
  return Interp().mInterpret(*situation, call, &codes);
}

TCall Call(const std::string& text) { return bidding_test::ParseCall(text); }

std::string CallText(TCall call) {
  if (call == PASS) return "P";
  if (call == DOUBLE) return "X";
  if (call == REDOUBLE) return "XX";
  if (call == NO_CALL) return "-";
  static const char* kStrains[] = {"C", "D", "H", "S", "NT"};
  return std::to_string(BID_LEVEL(call)) + kStrains[BID_STRAIN(call)];
}

std::string RangeText(const sRange& r) { return std::to_string(r.min) + "-" + std::to_string(r.max); }

std::string Codes(const CEngineCallInfo& r) {
  return std::to_string(r.m_EngineCode) + " d" + std::to_string(r.m_Description) + (r.m_Forcing ? " F" : "") +
         (r.m_GameForcing ? " GF" : "") + (r.m_Alert ? " A" : "") + " a" + std::to_string(r.m_Announcement) + " " +
         std::to_string(r.mAlternatives().size());
}

std::string RespNTTraceOfPath(const std::string& path) {
  return chart_bench::TraceOfPath("RespNT", RespNTChartShapes(), path);
}

namespace {
// A walk can enter other charts, so nodes are filtered by chart id. Names are copied into strings,
// in visiting order and with repeats.
class CReached : public IChartNodeObserver {
 public:
  void mVisited(std::string_view chartId, std::string_view node, ChartNodeKind) override {
    if (chartId == "RespNT") m_seen.emplace_back(node);
  }
  std::vector<std::string> m_seen;
};
}  // namespace

std::vector<std::string> WalkRespNTCases(const std::vector<NTTreeCase>& cases) {
  CReached reached;
  SetChartNodeObserver(&reached);
  for (const NTTreeCase& c : cases) {
    try {
      const NTRun r = RunRespNT(c.setup, c.auction, c.hand);
      EXPECT_EQ(CallText(r.call), c.call) << c.what << " (" << c.auction << " / " << c.hand << ")";
      EXPECT_EQ(r.path, c.path) << c.what << " (" << c.auction << " / " << c.hand << ")";
      EXPECT_EQ(r.trace, RespNTTraceOfPath(c.path)) << c.what;
    } catch (const std::exception& e) {
      ADD_FAILURE() << c.what << ": " << e.what();
    }
  }
  // Reached after failed cases too, since their exceptions are caught inside the loop.
  SetChartNodeObserver(nullptr);
  return reached.m_seen;
}

std::string Described(const CEngineCallInfo& r) {
  std::string text = Codes(r);
  static const char* kSuits = "CDHSN";
  for (std::size_t i = 0; i < r.mAlternatives().size(); ++i) {
    const CMeaning& m = r.mAlternatives()[i];
    text += i == 0 ? ":" : " |";
    if (m.m_TP.min != 0 || m.m_TP.max != 37) text += " tp " + RangeText(m.m_TP);
    if (m.m_HCP.min != 0 || m.m_HCP.max != 37) text += " hcp " + RangeText(m.m_HCP);
    // Lengths print from spades down, but shown strains from clubs up; expected texts rely on both
    // orders.
    for (int s = SPADES; s >= CLUBS; --s)
      if (m.m_Length[s].min != 0 || m.m_Length[s].max != 13)
        text += std::string(" ") + kSuits[s] + RangeText(m.m_Length[s]);
    std::string shown;
    for (int s = 0; s <= NOTRUMP; ++s)
      if (m.m_Shown[s]) shown += kSuits[s];
    if (!shown.empty()) text += " shows " + shown;
  }
  return text;
}
