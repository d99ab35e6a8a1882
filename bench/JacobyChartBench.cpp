// Measures one computer call of the chart after partner's answer to a Jacoby transfer at judging
// level 0 over random deals. The answer's engine code comes from a chart still to come, so the
// auctions are written with their records: North's 15-17 notrump, South's transfer to hearts
// and North's pass of the doubled transfer, 2NT, 3C or 3H; South's hand is the deal's (its
// heart length as dealt). Prints the median and the maximum time per call and the peak memory.

#include <string>
#include <vector>

#include "bench/BenchSupport.h"
#include "bench/ChartCallTiming.h"
#include "bidding/ComputeChart.h"
#include "core/Deal.h"
#include "flowcharts/install/InstallBiddingEngine.h"
#include "profile/BiddingConventionTables.h"
#include "testkit/ChartBench.h"
#include "testkit/ChartRecords.h"

namespace {

constexpr int kDeals = 3000;

}  // namespace

int main() {
  InstallBiddingEngine();
  CComputeChart* jacoby = CComputeChart::mFind("Jacoby");
  const char* const auctions[] = {
      "1NT{NT,HCP15-17,TP15-17} P 2D{c32,h5} X P{c33} P",
      "1NT{NT,HCP15-17,TP15-17} P 2D{c32,h5} P 2NT{c33,H4,TP17-17} P",
      "1NT{NT,HCP15-17,TP15-17} P 2D{c32,h5} P 3C{c33,H4,C4,TP17-17} P",
      "1NT{NT,HCP15-17,TP15-17} P 2D{c32,h5} P 3H{c33,H4,TP17-17} P",
  };
  std::vector<long long> times;
  for (int i = 0; i < kDeals; ++i) {
    const CDeal deal(i);
    const std::string south = chart_call_timing::HandText(deal.mHand(SOUTH));
    for (const char* auction : auctions) {
      chart_bench::CChartBench b;
      b.System(ConvValue::STANDARD_AMERICAN)
          .Convention(ConvSlot::JACOBY_TRANSFERS, ConvValue::IS_ON)
          .Convention(ConvSlot::JACOBY_SUPER_ACCEPTS, i % 2 ? ConvValue::IS_ON : ConvValue::IS_OFF);
      chart_bench::GivenAuction(b, auction);
      chart_call_timing::TimeCall(jacoby, b, south, times);
    }
  }
  chart_call_timing::Print("Jacoby", times);
  std::printf("peak memory:%s\n", bench_support::PeakMemory().c_str());
  return 0;
}
