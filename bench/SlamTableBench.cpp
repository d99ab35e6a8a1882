// Bids random deals at a table of four computer players at judging level 0 on each of the seven
// bidding systems and measures the slam chart there: the time of every computer call that the
// registry gives to Slam (median and maximum), the "no chart" failures of the engine failure log
// that concern Slam (a switch or hand-over to Slam that found no tree, and the switches from the
// slam tree to charts still to come, by target) and the failures the log does not expect. Then
// the slams: every final contract at the six or seven level with its double-dummy tricks (slams
// bid, slams making), and the slams missed: deals where a partnership holds 33 or more HCP and
// twelve tricks make double-dummy for it in some strain while it stops below six. Prints the
// peak memory.
//
// Usage: slam_table_bench [deals per system] (default 1000).

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "bench/BenchSupport.h"
#include "bidding/BiddingEngine.h"
#include "bidding/BiddingSituation.h"
#include "bidding/ChartRun.h"
#include "bidding/EngineFailureLog.h"
#include "core/Deal.h"
#include "flowcharts/install/InstallBiddingEngine.h"
#include "play/VaskSearch.h"
#include "profile/BiddingConventionTables.h"
#include "table/TableSupervisor.h"
#include "tests/table/TableTestSupport.h"

using bench_support::NowMicros;
using bench_support::PeakMemory;

namespace {

struct sTally {
  std::vector<long long> slamMicros;
  // "no chart" texts raised while Slam computed, by the chart named.
  std::map<std::string, int> slamPending;
};

sTally g_tally;

std::string MissingChart(const std::string& what) {
  const std::string key = ": no chart ";
  const std::size_t at = what.find(key);
  return at == std::string::npos ? "" : what.substr(at + key.size());
}

TCall TimedChoice(CTableSupervisor&, CBiddingSituation& situation, std::vector<int>* codes, bool* recordPath,
                  std::string& chartName, std::string& path) {
  chartName.clear();
  const long long start = NowMicros();
  try {
    const TCall call = situation.mChooseCall(codes, recordPath, chartName, path);
    if (chartName == "Slam") g_tally.slamMicros.push_back(NowMicros() - start);
    return call;
  } catch (const std::out_of_range& e) {
    if (chartName == "Slam") {
      g_tally.slamMicros.push_back(NowMicros() - start);
      if (IsNoChartText(e.what())) ++g_tally.slamPending[MissingChart(e.what())];
    }
    throw;
  }
}

// Double-dummy tricks of the declarer in the strain.
int Tricks(CVaskSearch& solver, const CDeal& deal, int strain, int declarer) {
  sSolverPosition p;
  for (int seat = 0; seat < 4; ++seat)
    for (int s = 0; s < 4; ++s) p.m_hands[seat][s] = deal.mHand(seat).m_holdings[s];
  p.m_playerToPlay = (declarer + 1) & 3;
  p.m_trump = strain;
  solver.mClearTable();
  return 13 - solver.mSolve(CVaskSearch::kNoTimeLimit, p, nullptr, 0, 13).m_tricks;
}

int Hcp(const CDeal& deal, int seat) {
  int n = 0;
  for (int s = 0; s < 4; ++s) {
    const int h = deal.mHand(seat).m_holdings[s];
    n += ((h & ACE) ? 4 : 0) + ((h & KING) ? 3 : 0) + ((h & QUEEN) ? 2 : 0) + ((h & JACK) ? 1 : 0);
  }
  return n;
}

struct sSlams {
  int bid = 0, making = 0, grands = 0, grandsMaking = 0, missed = 0, chances = 0;
};

void Print(const char* label, std::vector<long long> times) {
  std::sort(times.begin(), times.end());
  const double median = times.empty() ? 0.0 : static_cast<double>(times[times.size() / 2]);
  const double maximum = times.empty() ? 0.0 : static_cast<double>(times.back());
  std::printf("%-18s %7zu Slam calls, median %8.1f us, maximum %9.1f us\n", label, times.size(), median, maximum);
}

}  // namespace

int main(int argc, char** argv) {
  const int deals = argc > 1 ? std::atoi(argv[1]) : 1000;
  InstallBiddingEngine();
  SetCallChooser(TimedChoice);
  struct System {
    int value;
    const char* name;
  };
  const System systems[] = {{ConvValue::STANDARD_AMERICAN, "Standard American"},
                            {ConvValue::TWO_OVER_ONE, "Two over One"},
                            {ConvValue::ACOL, "Acol"},
                            {ConvValue::LA_MAJEURE, "La Majeure"},
                            {ConvValue::PRECISION, "Precision"},
                            {ConvValue::SAYC, "SAYC"},
                            {ConvValue::FORUM_D, "Forum D"}};
  CVaskSearch solver;
  std::vector<long long> all;
  sSlams total;
  for (const System& sys : systems) {
    g_tally.slamMicros.clear();
    ClearEngineFailures();
    tabletest::TableArgs a;
    a.humans = tabletest::allSeats(false);
    for (int p = 0; p < 2; ++p) {
      a.profiles[p].m_biddingConventions.mResetForSystem(sys.value);
      a.profiles[p].m_levels.m_biddingLevel = 0;
    }
    int noChartSlam = 0, unexpected = 0;
    sSlams slams;
    for (int i = 0; i < deals; ++i) {
      CTableSupervisor t = tabletest::makeTable(a);
      tabletest::Driver d{t};
      const CDeal deal(7919 * i + sys.value);
      d.dealHands(deal, i % 4);
      for (int k = 0; k < 80 && t.m_AuctionInProgress; ++k) d.command(CV_STEP_FORWARD);
      for (const sEngineFailure& f : EngineFailures()) {
        if (!f.m_NoChart) {
          ++unexpected;
          if (unexpected <= 3) std::printf("  unexpected: %s %s\n", f.m_Where.c_str(), f.m_What.c_str());
        } else if (MissingChart(f.m_What) == "Slam") {
          ++noChartSlam;
        }
      }
      ClearEngineFailures();
      const TCall contract = t.m_ContractCall;
      const int declarer = t.m_Declarer;
      const bool slamBid = contract >= 96 && contract <= 116 && declarer < 4;
      if (slamBid) {
        const int tricks = Tricks(solver, deal, BID_STRAIN(contract), declarer);
        const int need = 6 + BID_LEVEL(contract);
        ++slams.bid;
        slams.making += tricks >= need ? 1 : 0;
        if (BID_LEVEL(contract) == 7) {
          ++slams.grands;
          slams.grandsMaking += tricks >= need ? 1 : 0;
        }
      }
      for (int side = 0; side < 2; ++side) {
        if (Hcp(deal, side) + Hcp(deal, side + 2) < 33) continue;
        if (slamBid && declarer % 2 == side) continue;
        bool twelve = false;
        for (int strain = 0; strain < 5 && !twelve; ++strain)
          for (int seat : {side, side + 2}) twelve = twelve || Tricks(solver, deal, strain, seat) >= 12;
        ++slams.chances;
        slams.missed += twelve ? 1 : 0;
      }
    }
    Print(sys.name, g_tally.slamMicros);
    all.insert(all.end(), g_tally.slamMicros.begin(), g_tally.slamMicros.end());
    std::printf("  %d deals: \"no chart\" Slam %d; unexpected failures %d\n", deals, noChartSlam, unexpected);
    for (const auto& [target, n] : g_tally.slamPending)
      std::printf("  Slam's switch to %s (not built yet): %d\n", target.c_str(), n);
    g_tally.slamPending.clear();
    std::printf("  slams bid %d, making double-dummy %d (grand slams %d, making %d); "
                "33+ HCP without a slam %d, of them twelve tricks making (missed) %d\n",
                slams.bid, slams.making, slams.grands, slams.grandsMaking, slams.chances, slams.missed);
    total.bid += slams.bid;
    total.making += slams.making;
    total.grands += slams.grands;
    total.grandsMaking += slams.grandsMaking;
    total.chances += slams.chances;
    total.missed += slams.missed;
  }
  Print("all systems", all);
  std::printf("all systems: slams bid %d, making double-dummy %d (grand slams %d, making %d); missed %d of %d\n",
              total.bid, total.making, total.grands, total.grandsMaking, total.missed, total.chances);
  std::printf("peak memory:%s\n", PeakMemory().c_str());
  return 0;
}
