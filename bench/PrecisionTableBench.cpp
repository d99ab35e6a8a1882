// Bids random deals at a table of four computer players at judging level 0 on each of the seven
// bidding systems, each partnership with the system's whole convention card, and measures the
// Precision charts after a strong 1C there: per chart the computer calls that the registry gave
// it (median and maximum time per call, the choice of chart and the walk and the post-compute
// check together), the "no chart" failures of the engine failure log by the chart they name (and
// those where no chart applied), and the failures the log does not expect. Prints the peak memory.
//
// Usage: precision_table_bench [deals per system] (default 1000).

#include <cstdio>
#include <cstdlib>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "bench/BenchSupport.h"
#include "bench/TableBenchSupport.h"
#include "bidding/BiddingEngine.h"
#include "bidding/BiddingSituation.h"
#include "bidding/ChartRun.h"
#include "bidding/EngineFailureLog.h"
#include "flowcharts/install/InstallBiddingEngine.h"

using table_bench::MissingChart;

namespace {

constexpr const char* kCharts[] = {"PResp",  "PPos",   "PTrAsk", "PRes1C1D", "P1C1D", "P1C1NT",
                                   "P1C2NT", "PJumps", "PInter", "PCuebid",  "PGF"};

std::map<std::string, std::vector<long long>> g_micros;  // by chart, all systems

bool Measured(const std::string& chart) {
  for (const char* c : kCharts)
    if (chart == c) return true;
  return false;
}

TCall TimedChoice(CTableSupervisor&, CBiddingSituation& situation, std::vector<int>* codes, bool* recordPath,
                  std::string& chartName, std::string& path) {
  return table_bench::TimedChoice(situation, codes, recordPath, chartName, path,
                                  [](const std::string& chart, long long micros, const std::out_of_range*) {
                                    if (Measured(chart)) g_micros[chart].push_back(micros);
                                  });
}

}  // namespace

int main(int argc, char** argv) {
  const int deals = argc > 1 ? std::atoi(argv[1]) : 1000;
  InstallBiddingEngine();
  SetCallChooser(TimedChoice);
  for (const table_bench::sSystem& sys : table_bench::kSystems) {
    ClearEngineFailures();
    const tabletest::TableArgs a = table_bench::ComputerTable(sys.value, true);
    int unexpected = 0;
    std::map<std::string, int> noChart;  // by the chart named ("" : no chart applies)
    for (int i = 0; i < deals; ++i) {
      CTableSupervisor t = tabletest::makeTable(a);
      table_bench::BidOut(t, CDeal(7919 * i + sys.value), i % 4);
      for (const sEngineFailure& f : EngineFailures()) {
        if (!f.m_NoChart) {
          if (++unexpected <= 3) std::printf("  unexpected: %s %s\n", f.m_Where.c_str(), f.m_What.c_str());
        } else {
          ++noChart[MissingChart(f.m_What)];
        }
      }
      ClearEngineFailures();
    }
    std::printf("%s, %d deals: unexpected failures %d\n", sys.name, deals, unexpected);
    for (const char* c : kCharts) std::printf("  \"no chart\" %s: %d\n", c, noChart.count(c) ? noChart[c] : 0);
    for (const auto& [chart, n] : noChart)
      if (!Measured(chart))
        std::printf("  other \"no chart\" %s: %d\n", chart.empty() ? "(no chart applies)" : chart.c_str(), n);
  }
  for (const char* c : kCharts) table_bench::PrintCallTimes("all systems", c, g_micros[c]);
  std::printf("peak memory:%s\n", bench_support::PeakMemory().c_str());
  return 0;
}
