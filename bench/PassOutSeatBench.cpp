// Bids random deals at a table of four computer players at judging level 0, both partnerships on
// one system, for every system, and counts the calls made in the pass-out seat (after an opening
// and two passes): those for which no chart computed the call (the engine failure log's
// "no chart"), and the chart that made the others. Also prints the time per auction.
//
//   pass_out_seat_bench [deals per system, default 1000]

#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>

#include "bench/BenchSupport.h"
#include "bidding/EngineFailureLog.h"
#include "core/Deal.h"
#include "flowcharts/install/InstallBiddingEngine.h"
#include "profile/BiddingConventionTables.h"
#include "tests/table/TableTestSupport.h"

using bench_support::NowMicros;

namespace {

struct System {
  int value;
  const char* name;
};
constexpr System kSystems[] = {{ConvValue::STANDARD_AMERICAN, "Standard American"},
                               {ConvValue::TWO_OVER_ONE, "Two over One"},
                               {ConvValue::ACOL, "Acol"},
                               {ConvValue::LA_MAJEURE, "La Majeure"},
                               {ConvValue::PRECISION, "Precision"},
                               {ConvValue::SAYC, "SAYC"},
                               {ConvValue::FORUM_D, "Forum D"},
                               {ConvValue::MOSCITO, "Moscito"}};

// Call i follows an opening and two passes (any passes may come before the opening).
bool InPassOutSeat(const CTableSupervisor& t, int i) {
  if (i < 3 || t.m_Calls[i - 1] != PASS || t.m_Calls[i - 2] != PASS || t.m_Calls[i - 3] == PASS) return false;
  for (int k = 0; k < i - 3; ++k)
    if (t.m_Calls[k] != PASS) return false;
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  const int deals = argc > 1 ? std::atoi(argv[1]) : 1000;
  InstallBiddingEngine();
  int totalMissing = 0;
  for (const System& system : kSystems) {
    tabletest::TableArgs a;
    a.humans = tabletest::allSeats(false);
    for (int p = 0; p < 2; ++p) {
      a.profiles[p].m_biddingConventions.m_aSlotValues[ConvSlot::BIDDING_SYSTEM] = system.value;
      a.profiles[p].m_levels.m_biddingLevel = 0;
    }
    std::map<std::string, int> byChart;
    int seatCalls = 0, missing = 0, unexpected = 0, unfinished = 0, calls = 0;
    const long long start = NowMicros();
    for (int n = 0; n < deals; ++n) {
      ClearEngineFailures();
      // A fresh table for every deal: each auction starts from the deal alone.
      CTableSupervisor t = tabletest::makeTable(a);
      tabletest::Driver d{t};
      d.dealHands(CDeal(n), n % 4, n % 3 == 1, n % 5 == 2);
      for (int i = 0; i < 80 && t.m_AuctionInProgress; ++i) d.command(CV_STEP_FORWARD);
      if (t.m_AuctionInProgress) ++unfinished;
      unexpected += UnexpectedEngineFailureCount();
      calls += t.m_CallCount;
      for (int i = 0; i < t.m_CallCount; ++i) {
        if (!InPassOutSeat(t, i)) continue;
        ++seatCalls;
        const std::string& chart = t.m_CallChartNames[i];
        if (chart.empty())
          ++missing;
        else
          ++byChart[chart];
      }
    }
    const double perAuction = static_cast<double>(NowMicros() - start) / deals;
    std::printf("%-18s %5d deals, %6d calls, %8.1f us per auction; pass-out seat: %4d calls, %d with no chart",
                system.name, deals, calls, perAuction, seatCalls, missing);
    for (const auto& [chart, count] : byChart) std::printf(", %s %d", chart.c_str(), count);
    std::printf("; unexpected engine failures %d, unfinished auctions %d\n", unexpected, unfinished);
    totalMissing += missing;
  }
  std::printf("no chart in the pass-out seat over all systems: %d\n", totalMissing);
  return totalMissing == 0 ? 0 : 1;
}
