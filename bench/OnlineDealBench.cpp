// Measures a whole deal on loopback: our communications server as a process of its own, an
// unattended host (the real host table with three computer seats) and a scripted guest that
// joins through the server and opens 1NT. Prints the median time of a deal from the new deal to
// its result, without the host's pacing pauses (the machinery alone) and, for one deal, with
// them (what a player waits), and the peak memory. The server is started without its rate
// limit, which a guest playing deal after deal at machine speed would reach.

#include <algorithm>
#include <cstdio>
#include <vector>

#include "bench/BenchSupport.h"
#include "online/host/HostSession.h"
#include "testkit/ScriptedGuestNet.h"

using bench_support::NowMicros;
using bench_support::PeakMemory;

namespace {

// Plays `deals` boards and gives the microseconds from each new deal to its result.
std::vector<double> PlayDeals(int port, const char* table, int deals, bool paced) {
  CNetHostSession host;
  if (!paced) host.m_thread.m_robots.m_pause = [](int) {};
  host.m_thread.m_robots.m_log = [](const std::string&) {};
  sUnattendedHost config;
  config.m_tableName = table;
  config.m_boards = deals;
  host.mConfigure(config, port);
  host.mStart();
  CScriptedNetClient client;
  std::vector<double> times;
  if (!client.mConnect(port)) return times;
  CScriptedGuest guest;
  long long started = 0;
  int lastDeals = 0, lastResults = 0;
  auto watch = [&](CScriptedNetClient&) {
    if (guest.m_deals > lastDeals) {
      lastDeals = guest.m_deals;
      started = NowMicros();
    }
    if (guest.m_results > lastResults) {
      lastResults = guest.m_results;
      times.push_back(static_cast<double>(NowMicros() - started));
    }
  };
  PlayAtTable(client, guest, table, deals, watch);
  watch(client);
  host.mStop();
  return times;
}

double Median(std::vector<double> v) {
  if (v.empty()) return 0;
  std::sort(v.begin(), v.end());
  return v[v.size() / 2];
}

}  // namespace

int main() {
  CServerProcess server;
  const int port = server.mStart(VIVAZE_SERVER_PROGRAM, {"--quiet", "--rate", "100000", "--burst", "100000"});
  if (port <= 0) {
    std::printf("the server did not start\n");
    return 1;
  }
  const std::vector<double> fast = PlayDeals(port, "Bench", 20, false);
  std::printf("whole deal, no pauses:   %10.1f ms median over %zu deals\n", Median(fast) / 1000.0, fast.size());
  const std::vector<double> paced = PlayDeals(port, "Paced", 1, true);
  std::printf("whole deal, host pauses: %10.1f ms\n", Median(paced) / 1000.0);
  std::printf("peak memory:            %s\n", PeakMemory().c_str());
  return 0;
}
