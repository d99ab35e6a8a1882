// Measures one computer call of each Precision chart at judging level 0 over random deals: the
// opening, the 1D opener's rebid, the answers and rebids after 2C and 2D, the defence to the
// opponents' strong club, 2C and 2D, and the charts after a strong 1C. The auctions before the call are bid through the
// interpretation registry as at the table; the hand on turn is the deal's South. Prints per
// chart the median and the maximum time per call and how many calls through the registry ended
// in a chart still to come ("no chart"), and the peak memory.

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

namespace {

constexpr int kDeals = 1000;

struct sChartAuctions {
  const char* chart;
  std::vector<const char*> auctions;  // dealer North
};

const sChartAuctions kCharts[] = {
    {"POpen", {"", "P", "P P", "P P P"}},
    {"P1DRebid", {"1D P 1H P", "1D P 1NT P", "1D P 2C P", "1D 1S 2C P", "1D P 1H 1S", "1D X XX P"}},
    {"P2C", {"2C P", "2C X", "2C 2H", "2C 3NT", "2C P 2D P", "2C P 2S P", "2C P 3H P"}},
    {"P2D", {"2D P", "2D P 2NT P", "2D P 3H P", "2D 2S 3H P"}},
    {"PDefense", {"P 1C", "P 2C", "P 2D", "P 1C X P", "P 1C 1NT P", "P 2D 3C P"}},
    {"PResp", {"1C P", "P 1C P"}},
    {"PInter", {"1C X", "1C 1S", "1C 2H"}},
    {"PPos", {"1C P 1H P", "1C P 2D P", "1C P 1S 2H"}},
    {"PRes1C1D", {"1C P 1D P 1H P", "1C P 1D P 2S P", "1C P 1D P 3D P"}},
    {"P1C1D", {"1C P 1D P", "1C P 1D 1S", "1C 1S P P", "1C 1H X P"}},
    {"P1C1NT", {"1C P 1NT P", "1C P 1NT P 2C P"}},
    {"P1C2NT", {"1C P 2NT P", "1C P 2NT P 3C P", "1C P 3NT P"}},
    {"PJumps", {"1C P 2H P", "1C P 3D P"}},
    {"PTrAsk", {"1C P 1H P 2H P", "1C P 1H P 2H P 2S P"}},
    {"PGF", {"1C P 1H P 2C P", "1C P 2C P 3C P"}},
};

}  // namespace

int main() {
  InstallBiddingEngine();
  for (const sChartAuctions& c : kCharts) {
    CComputeChart* chart = CComputeChart::mFind(c.chart);
    std::vector<long long> times;
    int calls = 0, noChart = 0;
    for (int i = 0; i < kDeals; ++i) {
      const CDeal deal(i);
      const std::string hand = chart_call_timing::HandText(deal.mHand(SOUTH));
      for (const char* auction : c.auctions) {
        chart_bench::CChartBench b;
        b.System(ConvValue::PRECISION)
            .Convention(ConvSlot::WEAK_JUMP_OVERCALLS, ConvValue::IS_ON)
            .Convention(ConvSlot::SUPPORT_DOUBLES, ConvValue::IS_ON)
            .Convention(ConvSlot::GAMMA_TRUMP_ASK, ConvValue::IS_ON)
            .Convention(ConvSlot::EPSILON_CONTROL_ASK, ConvValue::IS_ON);
        b.Auction(auction);
        chart_call_timing::TimeCall(chart, b, hand, times);
        ++calls;
        if (!chart_call_timing::NoChartText(b, hand).empty()) ++noChart;
      }
    }
    chart_call_timing::Print(c.chart, times);
    std::printf("%s no chart: %d of %d calls\n", c.chart, noChart, calls);
  }
  std::printf("peak memory:%s\n", bench_support::PeakMemory().c_str());
  return 0;
}
