// Bids random deals at a table of four computer players at judging level 0, both partnerships on
// one system, for every system, and counts the calls made in two kinds of pass-out seat: right
// after an opening and two passes (the balancing seat), and after any later bid and two passes
// when partner has passed throughout (the passed partner's seat). For each it counts the calls
// for which no chart computed the call (the engine failure log's "no chart") and the chart that
// made the others. Also prints the time per auction.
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
#include "testkit/TableTestSupport.h"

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

// Call i follows a call other than Pass and two passes: passing now ends the auction.
bool InPassOutSeat(const CTableSupervisor& t, int i) {
  return i >= 3 && t.m_Calls[i - 1] == PASS && t.m_Calls[i - 2] == PASS && t.m_Calls[i - 3] != PASS;
}

// The pass-out seat right after the opening (any passes may come before the opening).
bool AfterOpeningAndTwoPasses(const CTableSupervisor& t, int i) {
  if (!InPassOutSeat(t, i)) return false;
  for (int k = 0; k < i - 3; ++k)
    if (t.m_Calls[k] != PASS) return false;
  return true;
}

// A later pass-out seat whose player's partner has made no call but Pass.
bool PartnerSilentLater(const CTableSupervisor& t, int i) {
  if (!InPassOutSeat(t, i) || AfterOpeningAndTwoPasses(t, i)) return false;
  for (int k = i - 2; k >= 0; k -= 4)
    if (t.m_Calls[k] != PASS) return false;
  return true;
}

// The calls of one kind of seat: how many, how many with no chart, and by chart.
struct SeatCount {
  int calls = 0, missing = 0;
  std::map<std::string, int> byChart;

  void Add(const std::string& chart) {
    ++calls;
    if (chart.empty())
      ++missing;
    else
      ++byChart[chart];
  }
  void Print(const char* seat) const {
    std::printf("; %s: %4d calls, %d with no chart", seat, calls, missing);
    for (const auto& [chart, count] : byChart) std::printf(", %s %d", chart.c_str(), count);
  }
};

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
    SeatCount balancing, silent;
    int unexpected = 0, unfinished = 0, calls = 0;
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
        if (AfterOpeningAndTwoPasses(t, i)) balancing.Add(t.m_CallChartNames[i]);
        if (PartnerSilentLater(t, i)) silent.Add(t.m_CallChartNames[i]);
      }
    }
    const double perAuction = static_cast<double>(NowMicros() - start) / deals;
    std::printf("%-18s %5d deals, %6d calls, %8.1f us per auction", system.name, deals, calls, perAuction);
    balancing.Print("after an opening and two passes");
    silent.Print("later, partner silent");
    std::printf("; unexpected engine failures %d, unfinished auctions %d\n", unexpected, unfinished);
    totalMissing += balancing.missing + silent.missing;
  }
  std::printf("no chart in the pass-out seat over all systems: %d\n", totalMissing);
  return totalMissing == 0 ? 0 : 1;
}
