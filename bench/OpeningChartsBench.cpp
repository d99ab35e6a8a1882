// Measures one opening decision of each opening chart (the chart's applicability test, the
// walk of its tree and the interpretation of the call it chose) over random deals, from the
// dealer's seat. Prints the median time per decision over several batches and the peak memory.

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "bidding/ComputeChart.h"
#include "bidding/InterpChart.h"
#include "core/Deal.h"
#include "core/EngineClock.h"
#include "flowcharts/openings/OpeningCharts.h"
#include "tests/bidding/BiddingTestSupport.h"

namespace {

constexpr int kBatches = 7;
constexpr int kDeals = 2000;

template <class F>
double medianMicrosPerItem(int itemsPerBatch, F f) {
  std::vector<double> perItem;
  for (int b = 0; b < kBatches; ++b) {
    const long long start = EngineClockMs();
    for (int i = 0; i < itemsPerBatch; ++i) f(b * itemsPerBatch + i);
    const long long ms = EngineClockMs() - start;
    perItem.push_back(1000.0 * static_cast<double>(ms) / itemsPerBatch);
  }
  std::sort(perItem.begin(), perItem.end());
  return perItem[kBatches / 2];
}

std::string peakMemory() {
  std::ifstream status("/proc/self/status");
  std::string line;
  while (std::getline(status, line))
    if (line.rfind("VmHWM:", 0) == 0) return line.substr(6);
  return " unknown";
}

volatile int g_sink = 0;

}  // namespace

int main() {
  RegisterOpeningCharts();
  std::vector<CDeal> deals;
  for (int i = 0; i < kDeals; ++i) deals.emplace_back(i);
  struct System { int value; const char* chart; };
  const System systems[] = {{6, "Opening"}, {8, "AOpening"}, {9, "LOpening"}, {12, "FOpening"}};
  for (const System& sys : systems) {
    CComputeChart* chart = CComputeChart::mFind(sys.chart);
    CInterpChart* interp = nullptr;
    for (CInterpChart* c = CInterpChart::mFirst(); c; c = c->mNext())
      if (c->mGetPriority() == chart->mGetPriority()) interp = c;
    bidding_test::CAuctionBench bench;
    for (int p = 0; p < 2; ++p) bench.Card(p).m_aSlotValues[ConvSlot::BIDDING_SYSTEM] = sys.value;
    const double us = medianMicrosPerItem(kDeals, [&](int i) {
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
  std::printf("peak memory:%s\n", peakMemory().c_str());
  return 0;
}
