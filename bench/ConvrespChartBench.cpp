// Measures one computer call of the chart of answers to conventional calls at judging level 0
// over random deals. The auctions are written with the records their calls carry (partner's
// conventional call with its engine code), so every deal reaches the chart: the answers to
// Stayman, Jacoby and Texas transfers, Blackwood, key-card and Gerber asks, the responder after
// the transfer is completed, Flannery and Drury; the hand on turn is the deal's South. Prints the
// median and the maximum time per call, how many calls ended in a hand-over to a chart still to
// come ("no chart"), and the peak memory.

#include <cstdio>
#include <stdexcept>
#include <string>
#include <vector>

#include "bench/BenchSupport.h"
#include "bench/ChartCallTiming.h"
#include "bidding/ChartRun.h"
#include "bidding/ComputeChart.h"
#include "core/Deal.h"
#include "flowcharts/install/InstallBiddingEngine.h"
#include "profile/BiddingConventionTables.h"
#include "testkit/ChartBench.h"
#include "testkit/ChartRecords.h"

namespace {

constexpr int kDeals = 2000;

struct Prefix {
  const char* what;
  const char* auction;
  int blackwood;
};

const Prefix kPrefixes[] = {
    {"Stayman", "1NT{NT,HCP15-17,TP15-17,c1} P 2C{c12} P", ConvValue::STANDARD_BLACKWOOD},
    {"Jacoby", "1NT{NT,HCP15-17,TP15-17,c1} P 2D{c32,H5} P", ConvValue::STANDARD_BLACKWOOD},
    {"after the completion", "1NT{NT,HCP15-17,TP15-17,c1} P 2D{c32,H5} P 2H{c33} P", ConvValue::STANDARD_BLACKWOOD},
    {"Texas", "1NT{NT,HCP15-17,TP15-17,c1} P 4D{c38,H6} P", ConvValue::STANDARD_BLACKWOOD},
    {"Blackwood", "1H{H5,TP12-21,c1} P 4NT{c14,kH} P", ConvValue::STANDARD_BLACKWOOD},
    {"key-card", "1H{H5,TP12-21,c1} P 4NT{c14,kH} P", ConvValue::RKC1430_BLACKWOOD},
    {"Gerber", "1NT{NT,HCP15-17,TP15-17,c1} P 4C{c16} P", ConvValue::STANDARD_BLACKWOOD},
    {"Flannery", "2D{H5,S4,HCP11-15,TP11-15,c41} P", ConvValue::STANDARD_BLACKWOOD},
    {"Drury", "P P 1S{S5,TP12-21,c1} P 2C{c44} P", ConvValue::STANDARD_BLACKWOOD},
    {"minor-suit Stayman", "1NT{NT,HCP15-17,TP15-17,c1} P 2S{c62} P", ConvValue::STANDARD_BLACKWOOD},
    {"relay to 3C", "1NT{NT,HCP15-17,TP15-17,c1} P 2S{c123} P", ConvValue::STANDARD_BLACKWOOD},
};

}  // namespace

int main() {
  InstallBiddingEngine();
  CComputeChart* chart = CComputeChart::mFind("Convresp");
  std::vector<long long> times;
  int calls = 0, noChart = 0;
  for (int i = 0; i < kDeals; ++i) {
    const CDeal deal(i);
    const std::string hand = chart_call_timing::HandText(deal.mHand(SOUTH));
    for (const Prefix& p : kPrefixes) {
      chart_bench::CChartBench b;
      b.System(ConvValue::STANDARD_AMERICAN)
          .Convention(ConvSlot::ONE_NT_OPENING_RANGE, ConvValue::ONE_NT_15_17)
          .Convention(ConvSlot::JACOBY_TRANSFERS, ConvValue::IS_ON)
          .Convention(ConvSlot::BLACKWOOD_TYPE, p.blackwood);
      chart_bench::GivenAuction(b, p.auction);
      chart_call_timing::TimeCall(chart, b, hand, times);
      ++calls;
      if (!chart_call_timing::NoChartText(b, hand).empty()) ++noChart;
    }
  }
  chart_call_timing::Print("Convresp", times);
  std::printf("Convresp no chart: %d of %d calls\n", noChart, calls);
  std::printf("peak memory:%s\n", bench_support::PeakMemory().c_str());
  return 0;
}
