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
#include "bench/TableBenchSupport.h"
#include "bidding/BiddingEngine.h"
#include "bidding/BiddingSituation.h"
#include "bidding/ChartRun.h"
#include "bidding/EngineFailureLog.h"
#include "flowcharts/install/InstallBiddingEngine.h"
#include "play/VaskSearch.h"

using bench_support::NowMicros;
using bench_support::PeakMemory;
using table_bench::MissingChart;

namespace {

struct sTally {
  std::vector<long long> slamMicros;
  // "no chart" texts raised while Slam computed, by the chart named.
  std::map<std::string, int> slamPending;
};

sTally g_tally;
// Whether the slam chart made a call in the auction being bid.
bool g_slamInAuction = false;

TCall TimedSlamChoice(CTableSupervisor&, CBiddingSituation& situation, std::vector<int>* codes, bool* recordPath,
                      std::string& chartName, std::string& path) {
  return table_bench::TimedChoice(situation, codes, recordPath, chartName, path,
                                  [](const std::string& chart, long long micros, const std::out_of_range* failure) {
                                    if (chart != "Slam") return;
                                    g_tally.slamMicros.push_back(micros);
                                    g_slamInAuction = true;
                                    if (failure && IsNoChartText(failure->what()))
                                      ++g_tally.slamPending[MissingChart(failure->what())];
                                  });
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
  int bySlamChart = 0, bySlamChartMaking = 0;  // slams in whose auction the slam chart called
};


}  // namespace

int main(int argc, char** argv) {
  const int deals = argc > 1 ? std::atoi(argv[1]) : 1000;
  InstallBiddingEngine();
  SetCallChooser(TimedSlamChoice);
  CVaskSearch solver;
  std::vector<long long> all;
  sSlams total;
  for (const table_bench::sSystem& sys : table_bench::kSystems) {
    g_tally.slamMicros.clear();
    ClearEngineFailures();
    // The whole card: the slam conventions of each system's card are what the slams rest on.
    const tabletest::TableArgs a = table_bench::ComputerTable(sys.value, true);
    int noChartSlam = 0, unexpected = 0;
    sSlams slams;
    for (int i = 0; i < deals; ++i) {
      CTableSupervisor t = tabletest::makeTable(a);
      const CDeal deal(7919 * i + sys.value);
      g_slamInAuction = false;
      table_bench::BidOut(t, deal, i % 4);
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
        if (g_slamInAuction) {
          ++slams.bySlamChart;
          slams.bySlamChartMaking += tricks >= need ? 1 : 0;
        }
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
    table_bench::PrintCallTimes(sys.name, "Slam", g_tally.slamMicros);
    all.insert(all.end(), g_tally.slamMicros.begin(), g_tally.slamMicros.end());
    std::printf("  %d deals: \"no chart\" Slam %d; unexpected failures %d\n", deals, noChartSlam, unexpected);
    for (const auto& [target, n] : g_tally.slamPending)
      std::printf("  Slam's switch to %s (not built yet): %d\n", target.c_str(), n);
    g_tally.slamPending.clear();
    std::printf("  slams bid %d, making double-dummy %d (grand slams %d, making %d; with the slam chart in the "
                "auction %d, making %d); 33+ HCP without a slam %d, of them twelve tricks making (missed) %d\n",
                slams.bid, slams.making, slams.grands, slams.grandsMaking, slams.bySlamChart, slams.bySlamChartMaking,
                slams.chances, slams.missed);
    total.bid += slams.bid;
    total.making += slams.making;
    total.grands += slams.grands;
    total.grandsMaking += slams.grandsMaking;
    total.chances += slams.chances;
    total.missed += slams.missed;
    total.bySlamChart += slams.bySlamChart;
    total.bySlamChartMaking += slams.bySlamChartMaking;
  }
  table_bench::PrintCallTimes("all systems", "Slam", all);
  std::printf("all systems: slams bid %d, making double-dummy %d (grand slams %d, making %d; with the slam chart "
              "in the auction %d, making %d); missed %d of %d\n",
              total.bid, total.making, total.grands, total.grandsMaking, total.bySlamChart, total.bySlamChartMaking,
              total.missed, total.chances);
  std::printf("peak memory:%s\n", PeakMemory().c_str());
  return 0;
}
