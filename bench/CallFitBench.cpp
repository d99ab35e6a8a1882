// Bids random deals at a table of four computer players at judging level 0 on each of the seven
// bidding systems, each partnership with the system's whole convention card, and checks every
// computed call against its own interpretation (the fit check of the chart bench: points, total
// points, lengths, honours, stoppers, keycards). Prints per system the share of calls whose
// interpretation does not admit the hand that made them, then over all systems the chart nodes
// that made them (the node, the calls it made there, the misfits and the first reason seen).
// It also counts the forcing bids passed: a Pass straight over partner's forcing bid (the
// interpretation's forcing or game-forcing flag; partner's doubles and redoubles are left out)
// while the right-hand opponent passed, per system and per node, each with its first auction.
//
// Usage: call_fit_bench [deals per system] [nodes to list] (defaults 500 and 40). With
// CALL_FIT_NODE=Chart/Node set (several nodes apart by commas), every misfit of those nodes is
// listed with its system, node, auction and hand on stderr; with CALL_FIT_FORCING set, every
// forcing bid passed is listed with its hand and auction there; with CALL_FIT_PATH=Chart/Node,
// every call whose walk passed that node.

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "bench/BenchSupport.h"
#include "bench/TableBenchSupport.h"
#include "bidding/BiddingEngine.h"
#include "bidding/BiddingSituation.h"
#include "bidding/EngineFailureLog.h"
#include "flowcharts/install/InstallBiddingEngine.h"
#include "table/TableSupervisor.h"
#include "testkit/ChartBench.h"
#include "testkit/TableTestSupport.h"

namespace {

struct sNodeTally {
  int calls = 0;
  int misfits = 0;
  std::string example;
  int forcingPassed = 0;
  std::string forcingExample;
};

struct sSystemTally {
  int calls = 0;
  int misfits = 0;
  int forcingPassed = 0;
};

sSystemTally g_system;
const char* g_systemName = "";
std::map<std::string, sNodeTally> g_nodes;  // "Chart/Node" over all systems

chart_bench::sHandFacts FactsOf(const CBiddingSituation& s) {
  chart_bench::sHandFacts f;
  f.hcp = s.mGetHcp();
  f.tp = s.mGetTotalPoints();
  f.ptX2 = s.mGetPtX2();
  for (int suit = CLUBS; suit <= SPADES; ++suit) {
    f.len[suit] = s.mGetMyLengths()[suit];
    f.suitHcp[suit] = s.mGetSuitHcps()[suit];
    f.honours[suit] = s.mGetHonourCounts()[suit];
    f.stoppers[suit] = s.mGetStopperCodes()[suit];
    if (s.mGetMyHoldings()[suit] & ACE) ++f.aces;
    if (s.mGetMyHoldings()[suit] & KING) ++f.kings;
  }
  return f;
}

std::string HandOf(const CBiddingSituation& s) {
  std::string hand;
  for (int suit = SPADES; suit >= CLUBS; --suit) {
    if (suit != SPADES) hand += '.';
    for (int bit = 12; bit >= 0; --bit)
      if (s.mGetMyHoldings()[suit] & (1 << bit)) hand += "23456789TJQKA"[bit];
  }
  return hand;
}

std::string AuctionOf(const CBiddingSituation& s) {
  std::string text;
  for (int i = 0; i < s.mGetCallCount(); ++i) text += (i == 0 ? "" : " ") + chart_bench::CallText(s.mGetCall(i));
  return text;
}

constexpr int kAnnouncementSemiForcing = 5;

bool IsABid(TCall call) { return call >= 16 && call < NO_CALL; }

bool BelowGame(TCall bid) {
  const int level = bid / 16, strain = bid % 16;
  return strain == NOTRUMP ? level < 3 : strain == HEARTS || strain == SPADES ? level < 4 : level < 5;
}

// A Pass straight over partner's bid, the right-hand opponent having passed, when that bid was
// forcing by its own interpretation (a semi-forcing one aside) or came below game after one of
// our side's calls forced to game.
bool PassesAForcingBid(const CBiddingSituation& s, TCall call) {
  const int n = s.mGetCallCount();
  if (call != PASS || n < 2 || s.mGetCall(n - 1) != PASS || !IsABid(s.mGetCall(n - 2))) return false;
  const CEngineCallInfo& partners = s.mGetEngineCallInfo(n - 2);
  // A semi-forcing bid (announced so) may be passed with a minimum.
  if (partners.m_Announcement == kAnnouncementSemiForcing) return false;
  if (partners.m_Forcing || partners.m_GameForcing) return true;
  if (!BelowGame(s.mGetCall(n - 2))) return false;
  for (int i = n - 4; i >= 0; i -= 2)
    if (s.mGetEngineCallInfo(i).m_GameForcing) return true;
  return false;
}

// The registry's choice, with the node that made it recorded and the call checked against the
// interpretation the registry gives it.
TCall CheckedChoice(CTableSupervisor&, CBiddingSituation& situation, std::vector<int>* codes, bool* recordPath,
                    std::string& chartName, std::string& path) {
  TCall call = PASS;
  std::string node;
  std::vector<std::string> visited;
  {
    chart_bench::CRunRecorder recorder;
    call = situation.mChooseCall(codes, recordPath, chartName, path);
    visited = recorder.m_visited;
  }
  if (!visited.empty()) node = visited.back();
  if (node.empty()) node = chartName.empty() ? "(no chart)" : chartName;
  // CALL_FIT_PATH=Chart/Node lists every call whose walk passed that node, with its auction.
  static const char* const listedPath = std::getenv("CALL_FIT_PATH");
  if (listedPath != nullptr && std::find(visited.begin(), visited.end(), listedPath) != visited.end())
    std::fprintf(stderr, "%s: %s with %s -> %s\n", node.c_str(), AuctionOf(situation).c_str(), HandOf(situation).c_str(),
                 chart_bench::CallText(call).c_str());
  std::vector<int> interpretCodes = *codes;
  CEngineCallInfo info;
  std::string misfit;
  try {
    situation.mInterpretCall(call, &interpretCodes, info);
    misfit = chart_bench::Misfit(info, FactsOf(situation));
  } catch (const std::exception& e) {
    misfit = std::string("not interpreted: ") + e.what();
  }
  sNodeTally& n = g_nodes[node];
  ++n.calls;
  ++g_system.calls;
  if (!misfit.empty()) {
    ++n.misfits;
    ++g_system.misfits;
    if (n.example.empty()) n.example = chart_bench::CallText(call) + ": " + misfit;
    // CALL_FIT_NODE=Chart/Node[,Chart/Node...] lists every misfit of those nodes with its hand
    // (spades first).
    static const char* const listed = std::getenv("CALL_FIT_NODE");
    if (listed != nullptr && ("," + std::string(listed) + ",").find("," + node + ",") != std::string::npos)
      std::fprintf(stderr, "%s %s | %s| %s %s: %s\n", g_systemName, node.c_str(), AuctionOf(situation).c_str(),
                   HandOf(situation).c_str(), chart_bench::CallText(call).c_str(), misfit.c_str());
  }
  if (PassesAForcingBid(situation, call)) {
    ++n.forcingPassed;
    ++g_system.forcingPassed;
    const std::string seen = AuctionOf(situation) + " with " + HandOf(situation);
    if (n.forcingExample.empty()) n.forcingExample = seen;
    if (std::getenv("CALL_FIT_FORCING") != nullptr) std::fprintf(stderr, "forcing bid passed: %s %s\n", node.c_str(), seen.c_str());
  }
  return call;
}

double Percent(int part, int whole) { return whole == 0 ? 0.0 : 100.0 * part / whole; }

}  // namespace

int main(int argc, char** argv) {
  const int deals = argc > 1 ? std::atoi(argv[1]) : 500;
  const int listed = argc > 2 ? std::atoi(argv[2]) : 40;
  InstallBiddingEngine();
  SetCallChooser(CheckedChoice);
  int allCalls = 0, allMisfits = 0, allForcingPassed = 0, unexpected = 0;
  for (const table_bench::sSystem& sys : table_bench::kSystems) {
    g_system = {};
    g_systemName = sys.name;
    ClearEngineFailures();
    const tabletest::TableArgs a = table_bench::ComputerTable(sys.value, true);
    for (int i = 0; i < deals; ++i) {
      CTableSupervisor t = tabletest::makeTable(a);
      table_bench::BidOut(t, CDeal(7919 * i + sys.value), i % 4);
      for (const sEngineFailure& f : EngineFailures())
        if (!f.m_NoChart) ++unexpected;
      ClearEngineFailures();
    }
    std::printf("%-18s %6d calls, %5d misfits (%.1f%%), %d forcing bids passed\n", sys.name, g_system.calls,
                g_system.misfits, Percent(g_system.misfits, g_system.calls), g_system.forcingPassed);
    allCalls += g_system.calls;
    allMisfits += g_system.misfits;
    allForcingPassed += g_system.forcingPassed;
  }
  std::printf("%-18s %6d calls, %5d misfits (%.1f%%), %d forcing bids passed; unexpected engine failures %d\n",
              "all systems", allCalls, allMisfits, Percent(allMisfits, allCalls), allForcingPassed, unexpected);
  std::vector<std::pair<std::string, sNodeTally>> nodes(g_nodes.begin(), g_nodes.end());
  std::sort(nodes.begin(), nodes.end(), [](const auto& x, const auto& y) { return x.second.misfits > y.second.misfits; });
  std::printf("nodes by misfits (node: misfits of calls, share of all calls; first reason):\n");
  for (int k = 0; k < listed && k < static_cast<int>(nodes.size()) && nodes[k].second.misfits > 0; ++k)
    std::printf("  %-48s %5d of %5d, %.2f%% of all; %s\n", nodes[k].first.c_str(), nodes[k].second.misfits,
                nodes[k].second.calls, Percent(nodes[k].second.misfits, allCalls), nodes[k].second.example.c_str());
  std::printf("forcing bids passed by node (node: passes; the first auction, the passer's hand):\n");
  for (const auto& [name, tally] : nodes)
    if (tally.forcingPassed > 0)
      std::printf("  %-48s %5d; %s\n", name.c_str(), tally.forcingPassed, tally.forcingExample.c_str());
  std::printf("peak memory:%s\n", bench_support::PeakMemory().c_str());
  return 0;
}
