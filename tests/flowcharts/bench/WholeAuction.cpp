/*
 * Plays one deal with four computer players until the auction ends, and returns the calls, their
 * charts, the contract and the number of unexpected engine failures. PlayWholeAuction gives both
 * partnerships the same system and conventions; Joined and mOurCharts turn the lists into text.
 */
#include "tests/flowcharts/bench/WholeAuction.h"

#include "bidding/EngineFailureLog.h"
#include "flowcharts/install/InstallBiddingEngine.h"
#include "profile/BiddingConventionTables.h"
#include "tests/bidding/BiddingTestSupport.h"
#include "tests/flowcharts/bench/ChartBench.h"
#include "tests/table/TableTestSupport.h"

namespace chart_bench {

sWholeAuction PlayWholeAuction(int system, const std::vector<std::pair<int, int>>& conventions, const char* north,
                               const char* east, const char* south, const char* west) {
  InstallBiddingEngine();
  tabletest::TableArgs a;
  a.humans = tabletest::allSeats(false);
  for (int p = 0; p < 2; ++p) {
    a.profiles[p].m_biddingConventions.m_aSlotValues[ConvSlot::BIDDING_SYSTEM] = system;
    for (const auto& [slot, value] : conventions) a.profiles[p].m_biddingConventions.m_aSlotValues[slot] = value;
    a.profiles[p].m_levels.m_biddingLevel = 0;
  }
  // Cleared before the table is made, so that the count taken at the end belongs to this auction.
  ClearEngineFailures();
  CTableSupervisor t = tabletest::makeTable(a);
  tabletest::Driver d{t};
  d.dealHands(bidding_test::DealOf(north, east, south, west), NORTH);
  // The limit of 40 steps stops an auction that never ends; its calls so far are still returned.
  for (int i = 0; i < 40 && t.m_AuctionInProgress; ++i) d.command(CV_STEP_FORWARD);
  sWholeAuction out;
  for (int i = 0; i < t.m_CallCount; ++i) {
    out.calls.push_back(CallText(t.m_Calls[i]));
    out.charts.push_back(t.m_CallChartNames[i]);
  }
  out.contract = t.m_ContractCall == 0 ? "-" : CallText(t.m_ContractCall) + " " + "NESW"[t.m_Declarer];
  out.unexpectedFailures = UnexpectedEngineFailureCount();
  return out;
}

std::string Joined(const std::vector<std::string>& parts) {
  std::string out;
  for (const std::string& p : parts) out += (out.empty() ? "" : " ") + p;
  return out;
}

std::string sWholeAuction::mOurCharts() const {
  std::vector<std::string> ours;
  // North deals, so even indexes are North's and South's calls.
  for (std::size_t i = 0; i < charts.size(); ++i) ours.push_back(i % 2 == 0 && calls[i] != "P" ? charts[i] : "-");
  return Joined(ours);
}

}  // namespace chart_bench
