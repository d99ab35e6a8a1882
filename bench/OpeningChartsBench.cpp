// Measures one opening decision of each opening chart (the chart's applicability test, the
// walk of its tree and the interpretation of the call it chose) over random deals, from the
// dealer's seat. Prints the median time per decision over several batches and the peak memory.

#include <cstdio>
#include <string>
#include <vector>

#include "bench/BenchSupport.h"
#include "bidding/ComputeChart.h"
#include "bidding/InterpChart.h"
#include "core/Deal.h"
#include "flowcharts/openings/OpeningCharts.h"
#include "testkit/BiddingTestSupport.h"

using bench_support::MedianMicrosPerItem;
using bench_support::PeakMemory;

namespace {

constexpr int kDeals = 2000;

volatile int g_sink = 0;

}  // namespace

int main() {
  RegisterOpeningCharts();
  std::vector<CDeal> deals;
  for (int i = 0; i < kDeals; ++i) deals.emplace_back(i);
  struct System {
    int value;
    const char* chart;
  };
  const System systems[] = {{6, "Opening"}, {8, "AOpening"}, {9, "LOpening"}, {12, "FOpening"}};
  for (const System& sys : systems) {
    CComputeChart* chart = CComputeChart::mFind(sys.chart);
    CInterpChart* interp = nullptr;
    for (CInterpChart* c = CInterpChart::mFirst(); c; c = c->mNext())
      if (c->mGetPriority() == chart->mGetPriority()) interp = c;
    bidding_test::CAuctionBench bench;
    for (int p = 0; p < 2; ++p) bench.Card(p).m_aSlotValues[ConvSlot::BIDDING_SYSTEM] = sys.value;
    const double us = MedianMicrosPerItem(kDeals, [&](int i) {
      auto situation = bench.Situation(deals[i % kDeals].mHand(NORTH));
      std::vector<int> codes;
      bool record = true;
      std::string path;
      if (!chart->mApplies(*situation, &codes)) return;
      const TCall call = chart->mCompute(*situation, &codes, &record, path);
      g_sink = g_sink + static_cast<int>(interp->mInterpret(*situation, call, &codes).mAlternatives().size());
    });
    std::printf("%-9s decision: %8.3f us per deal\n", sys.chart, us);
  }
  std::printf("peak memory:%s\n", PeakMemory().c_str());
  return 0;
}
