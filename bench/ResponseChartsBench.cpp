// Measures one computer response to partner's opening at judging level 0 over random deals:
// the applicability test, the walk of the tree and the interpretation of the chosen call.
// RespSuit answers North's suit opening by the standard opening chart, East passing; RespNT
// answers 1NT (RHO passing, doubling or overcalling), 2NT and 3NT. Prints the median and the
// maximum time per call and the peak memory.

#include <cstdio>
#include <stdexcept>
#include <string>
#include <vector>

#include "bench/BenchSupport.h"
#include "bench/ChartBenchSupport.h"
#include "bidding/ComputeChart.h"
#include "core/Deal.h"
#include "flowcharts/install/InstallBiddingEngine.h"

using bench_support::NowMicros;
using bench_support::PeakMemory;
using chart_bench_support::InterpretAt;
using chart_bench_support::PrintTimes;

namespace {

constexpr int kDeals = 2000;

volatile int g_sink = 0;

// One timed call of the chart for the seat on turn: applicability, walk (a switch to a chart
// still to come passes, as at the table) and the interpretation of the call.
void TimeCall(CComputeChart* chart, bidding_test::CAuctionBench& bench, const sHand& hand, std::vector<double>& out) {
  const long long start = NowMicros();
  auto situation = bench.Situation(hand);
  std::vector<int> codes;
  bool record = true;
  std::string path;
  if (!chart->mApplies(*situation, &codes)) return;
  TCall call = PASS;
  try {
    call = chart->mCompute(*situation, &codes, &record, path);
  } catch (const std::out_of_range&) {
  }
  g_sink = g_sink + static_cast<int>(InterpretAt(bench, call).mAlternatives().size());
  out.push_back(static_cast<double>(NowMicros() - start));
}

void RespSuitCalls(const std::vector<CDeal>& deals) {
  CComputeChart* opening = CComputeChart::mFind("Opening");
  CComputeChart* respSuit = CComputeChart::mFind("RespSuit");
  std::vector<double> micros;
  for (const CDeal& deal : deals) {
    bidding_test::CAuctionBench bench;
    auto north = bench.Situation(deal.mHand(NORTH));
    std::vector<int> codes;
    bool record = false;
    std::string path;
    const TCall open = opening->mCompute(*north, &codes, &record, path);
    if (open < 16 || (open & 15) == NOTRUMP) continue;
    chart_bench_support::AddInterpreted(bench, open);
    bench.Add(PASS);
    TimeCall(respSuit, bench, deal.mHand(SOUTH), micros);
  }
  PrintTimes("RespSuit over 1x-2x P", micros);
}

struct Prefix {
  const char* text;
  std::vector<TCall> calls;
  int hcpLo, hcpHi;
};

void RespNTCalls(const std::vector<CDeal>& deals) {
  CComputeChart* chart = CComputeChart::mFind("RespNT");
  const Prefix prefixes[] = {{"RespNT over 1NT P", {BID(1, NOTRUMP), PASS}, 15, 17},
                             {"RespNT over 1NT X", {BID(1, NOTRUMP), DOUBLE}, 15, 17},
                             {"RespNT over 1NT 2H", {BID(1, NOTRUMP), BID(2, HEARTS)}, 15, 17},
                             {"RespNT over 2NT P", {BID(2, NOTRUMP), PASS}, 20, 21},
                             {"RespNT over 3NT P", {BID(3, NOTRUMP), PASS}, 25, 27}};
  for (const Prefix& p : prefixes) {
    bidding_test::CAuctionBench bench;
    for (int side = 0; side < 2; ++side) {
      sBiddingConventions& card = bench.Card(side);
      card.m_aSlotValues[ConvSlot::JACOBY_TRANSFERS] = ConvValue::IS_ON;
      card.m_aSlotValues[ConvSlot::TEXAS_TRANSFERS] = ConvValue::IS_ON;
      card.m_aSlotValues[ConvSlot::NOTRUMP_RUNOUTS] = ConvValue::HELVIC_RUNOUTS;
    }
    bench.Add(p.calls[0], CMeaning(), 1).Add(p.calls[1]);
    CMeaning partner;
    partner.m_HCP = sRange(p.hcpLo, p.hcpHi);
    partner.m_TP = sRange(p.hcpLo, p.hcpHi + 1);
    bench.Shown(NORTH, partner);
    std::vector<double> micros;
    for (const CDeal& deal : deals) TimeCall(chart, bench, deal.mHand(SOUTH), micros);
    PrintTimes(p.text, micros);
  }
}

}  // namespace

int main() {
  InstallBiddingEngine();
  std::vector<CDeal> deals;
  for (int i = 0; i < kDeals; ++i) deals.emplace_back(i);
  RespSuitCalls(deals);
  RespNTCalls(deals);
  std::printf("peak memory:%s\n", PeakMemory().c_str());
  return 0;
}
