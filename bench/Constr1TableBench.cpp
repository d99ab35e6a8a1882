// Bids random deals at a table of four computer players at judging level 0 on each of the seven
// bidding systems and measures the first constructive chart there: the time of every computer
// call that the registry gives to Constr1 (the choice of chart, the walk and the post-compute
// check; median and maximum), and the "no chart" failures of the engine failure log that
// concern Constr1: a switch or hand-over to Constr1 that found no tree, and the switches from
// Constr1's own tree to charts still to come (by target), and the failures the log does not
// expect. Then every call of Constr1's tree that the post-compute check had to turn into Pass
// because it was not legal, by the node that made it and whether partner's last call was
// forcing. Prints the peak memory.
//
// Usage: constr1_table_bench [deals per system] (default 1000).

#include <algorithm>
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
#include "bidding/ChartContext.h"
#include "bidding/ComputeChart.h"
#include "core/Deal.h"
#include "flowcharts/constructive/ConstructiveCharts.h"
#include "flowcharts/install/InstallBiddingEngine.h"
#include "profile/BiddingConventionTables.h"
#include "table/TableSupervisor.h"
#include "testkit/ChartBench.h"
#include "testkit/TableTestSupport.h"

using bench_support::NowMicros;
using bench_support::PeakMemory;
using table_bench::MissingChart;

namespace {

struct sTally {
  std::vector<long long> constr1Micros;
  int constr1Calls = 0;
  // "no chart" texts raised while Constr1 computed, by the chart named.
  std::map<std::string, int> constr1Pending;
};

sTally g_tally;
// "node, forcing or not" -> count, over all systems.
std::map<std::string, int> g_illegal;

bool Legal(const CBiddingSituation& s, TCall call) {
  if (call == PASS) return true;
  if (call == DOUBLE) return s.mGetDoubleAllowed();
  if (call == REDOUBLE) return s.mGetRedoubleAllowed();
  return call >= s.mGetLowestLegalBid() && call <= 116;
}

// Runs Constr1's tree again for its raw call (no post-compute check) and notes an illegal one.
void NoteIllegalCall(CBiddingSituation& situation) {
  std::vector<int> codes;
  bool record = true;
  std::string path;
  TCall raw = PASS;
  try {
    raw = CComputeChart::mFind("Constr1")->mCompute(situation, &codes, &record, path);
  } catch (const std::out_of_range&) {
    return;
  }
  if (Legal(situation, raw)) return;
  // The last node of Constr1's walk; a walk that went on into Constr2 ends at its switch.
  std::vector<std::string> lines;
  std::string line;
  for (char ch : chart_bench::TraceOfPath("Constr1", Constr1ChartShapes(), path)) {
    if (ch != '\n') {
      line += ch;
      continue;
    }
    lines.push_back(line);
    line.clear();
  }
  std::string leaf = lines.back();
  if (leaf.front() == '(' && lines.size() >= 2) leaf = lines[lines.size() - 2] + " (then Constr2)";
  ChartContext c(situation, &codes);
  const bool forcing = c.m_callCount >= 2 && c.mInfoAt(c.m_callCount - 2).m_Forcing;
  ++g_illegal[leaf + " " + chart_bench::CallText(raw) + (forcing ? ", partner forcing" : "")];
}

TCall TimedConstr1Choice(CTableSupervisor&, CBiddingSituation& situation, std::vector<int>* codes,
                         bool* recordPath, std::string& chartName, std::string& path) {
  return table_bench::TimedChoice(situation, codes, recordPath, chartName, path,
                                  [&situation](const std::string& chart, long long micros,
                                               const std::out_of_range* failure) {
                                    if (chart != "Constr1") return;
                                    g_tally.constr1Micros.push_back(micros);
                                    ++g_tally.constr1Calls;
                                    if (!failure)
                                      NoteIllegalCall(situation);
                                    else if (IsNoChartText(failure->what()))
                                      ++g_tally.constr1Pending[MissingChart(failure->what())];
                                  });
}


}  // namespace

int main(int argc, char** argv) {
  const int deals = argc > 1 ? std::atoi(argv[1]) : 1000;
  InstallBiddingEngine();
  SetCallChooser(TimedConstr1Choice);
  std::vector<long long> all;
  for (const table_bench::sSystem& sys : table_bench::kSystems) {
    g_tally.constr1Micros.clear();
    ClearEngineFailures();
    const tabletest::TableArgs a = table_bench::ComputerTable(sys.value);
    int noChartConstr1 = 0;
    int unexpected = 0;
    std::map<std::string, int> noChartOther;  // by the chart missing ("" : no chart applies)
    for (int i = 0; i < deals; ++i) {
      CTableSupervisor t = tabletest::makeTable(a);
      table_bench::BidOut(t, CDeal(7919 * i + sys.value), i % 4);
      for (const sEngineFailure& f : EngineFailures()) {
        if (!f.m_NoChart) {
          ++unexpected;
          if (unexpected <= 3) std::printf("  unexpected: %s %s\n", f.m_Where.c_str(), f.m_What.c_str());
        } else if (MissingChart(f.m_What) == "Constr1") {
          ++noChartConstr1;
        } else {
          ++noChartOther[f.m_Where + " " + MissingChart(f.m_What)];
        }
      }
      ClearEngineFailures();
    }
    table_bench::PrintCallTimes(sys.name, "Constr1", g_tally.constr1Micros);
    all.insert(all.end(), g_tally.constr1Micros.begin(), g_tally.constr1Micros.end());
    std::printf("  %d deals: \"no chart\" Constr1 %d; unexpected failures %d\n", deals, noChartConstr1, unexpected);
    for (const auto& [what, n] : noChartOther)
      std::printf("  other \"no chart\" (%s): %d\n", what.back() == ' ' ? (what + "no chart applies").c_str() : what.c_str(), n);
    for (const auto& [target, n] : g_tally.constr1Pending)
      std::printf("  Constr1's switch to %s (not built yet): %d\n", target.c_str(), n);
    g_tally.constr1Pending.clear();
  }
  table_bench::PrintCallTimes("all systems", "Constr1", all);
  std::printf("calls of Constr1's tree made Pass by the post-compute check (node, call):\n");
  for (const auto& [what, n] : g_illegal) std::printf("  %s: %d\n", what.c_str(), n);
  std::printf("peak memory:%s\n", PeakMemory().c_str());
  return 0;
}
