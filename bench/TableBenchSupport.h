#pragma once
// What the benchmarks that bid random deals at a table of four computer players share: the
// systems they bid, the table of one system at judging level 0, the bidding of one deal to the
// end of its auction, and the chart that a "no chart" text of the engine failure log names.

#include <algorithm>
#include <cstdio>
#include <stdexcept>
#include <string>
#include <vector>

#include "bench/BenchSupport.h"
#include "bidding/BiddingSituation.h"
#include "bidding/ChartRun.h"
#include "core/Deal.h"
#include "profile/BiddingConventionTables.h"
#include "table/TableSupervisor.h"
#include "testkit/TableTestSupport.h"

namespace table_bench {

struct sSystem {
  int value;
  const char* name;
};
inline constexpr sSystem kSystems[] = {{ConvValue::STANDARD_AMERICAN, "Standard American"},
                                       {ConvValue::TWO_OVER_ONE, "Two over One"},
                                       {ConvValue::ACOL, "Acol"},
                                       {ConvValue::LA_MAJEURE, "La Majeure"},
                                       {ConvValue::PRECISION, "Precision"},
                                       {ConvValue::SAYC, "SAYC"},
                                       {ConvValue::FORUM_D, "Forum D"}};

// Four computer players, both partnerships on the system at judging level 0: only the system
// slot set, or (`wholeCard`) the system's whole convention card as the program deals it out.
inline tabletest::TableArgs ComputerTable(int system, bool wholeCard = false) {
  tabletest::TableArgs a;
  a.humans = tabletest::allSeats(false);
  for (int p = 0; p < 2; ++p) {
    if (wholeCard)
      a.profiles[p].m_biddingConventions.mResetForSystem(system);
    else
      a.profiles[p].m_biddingConventions.m_aSlotValues[ConvSlot::BIDDING_SYSTEM] = system;
    a.profiles[p].m_levels.m_biddingLevel = 0;
  }
  return a;
}

// Deals the deal with the dealer given and lets the computer players bid until the auction ends.
inline void BidOut(CTableSupervisor& t, const CDeal& deal, int dealer) {
  tabletest::Driver d{t};
  d.dealHands(deal, dealer);
  for (int k = 0; k < 80 && t.m_AuctionInProgress; ++k) d.command(CV_STEP_FORWARD);
}

// The chart a "no chart" text names ("" when the text names none, that is no chart applies).
inline std::string MissingChart(const std::string& what) {
  const std::string key = ": no chart ";
  const std::size_t at = what.find(key);
  return at == std::string::npos ? "" : what.substr(at + key.size());
}

// The registry's choice of a call, timed. `seen(chartName, micros, failure)` follows it, with the
// failure that escaped the choice (null when it succeeded); the failure is passed on. The
// registry names the chart it chose; a failure before that leaves the name empty.
template <class Seen>
TCall TimedChoice(CBiddingSituation& situation, std::vector<int>* codes, bool* recordPath, std::string& chartName,
                  std::string& path, Seen seen) {
  chartName.clear();
  const long long start = bench_support::NowMicros();
  try {
    const TCall call = situation.mChooseCall(codes, recordPath, chartName, path);
    seen(chartName, bench_support::NowMicros() - start, static_cast<const std::out_of_range*>(nullptr));
    return call;
  } catch (const std::out_of_range& e) {
    seen(chartName, bench_support::NowMicros() - start, &e);
    throw;
  }
}

// "label   n <chart> calls, median x us, maximum y us" of the chart's call times.
inline void PrintCallTimes(const char* label, const char* chart, std::vector<long long> times) {
  std::sort(times.begin(), times.end());
  const double median = times.empty() ? 0.0 : static_cast<double>(times[times.size() / 2]);
  const double maximum = times.empty() ? 0.0 : static_cast<double>(times.back());
  std::printf("%-18s %7zu %s calls, median %8.1f us, maximum %9.1f us\n", label, times.size(), chart, median, maximum);
}

}  // namespace table_bench
