// Whole auctions at a table of four computer players at judging level 0, through the auctions
// that the Forced chart carries on: every call, the chart that made it, the final contract, and
// no unexpected engine failure. The opponents hold flat weak hands and pass.

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "bidding/EngineFailureLog.h"
#include "flowcharts/install/InstallBiddingEngine.h"
#include "profile/BiddingConventionTables.h"
#include "tests/bidding/BiddingTestSupport.h"
#include "tests/flowcharts/bench/ChartBench.h"
#include "tests/table/TableTestSupport.h"

using namespace ConvSlot;
using namespace ConvValue;

namespace {

using bidding_test::DealOf;

struct WholeAuction {
  const char* what;
  int system;
  std::vector<std::pair<int, int>> conventions;
  const char* north;
  const char* east;
  const char* south;
  const char* west;
  const char* calls;     // the whole auction, dealer North
  const char* charts;    // the chart of each call of North and South ("-" for the opponents)
  const char* contract;  // the final contract and its declarer ("4H N"; "-" when passed out)
};

std::string Joined(const std::vector<std::string>& parts) {
  std::string out;
  for (const std::string& p : parts) out += (out.empty() ? "" : " ") + p;
  return out;
}

// clang-format off
const WholeAuction kAuctions[] = {
  // The example gives South 2C; the suit-response chart raises to 3H with the
  // three-card support instead, and opener's rebid chart bids the game.
  {"Two Over One: the example's hands", TWO_OVER_ONE, {},
   "AQ.KJ9762.K83.52", "J986.A5.T976.T87", "K73.Q84.A5.KJ963", "T542.T3.QJ42.AQ4",
   "1H P 3H P 4H P P P", "Opening - RespSuit - OpenRbd - - -", "4H N"},
  {"Two Over One: 2C without heart support, notrump with the suits stopped", TWO_OVER_ONE, {},
   "AQ.KJ9762.K83.52", "J986.AT5.JT9.T87", "K73.Q4.AQ2.KJ963", "T542.83.7654.AQ4",
   "1H P 2C P 2H P 3NT P P P", "Opening - RespSuit - OpenRbd - Forced - - -", "3NT S"},
};
// clang-format on

}  // namespace

TEST(ForcedAuction, WholeAuctionsThroughPartnersForcingCallsAtLevelZero) {
  InstallBiddingEngine();
  for (const WholeAuction& c : kAuctions) {
    tabletest::TableArgs a;
    a.humans = tabletest::allSeats(false);
    for (int p = 0; p < 2; ++p) {
      a.profiles[p].m_biddingConventions.m_aSlotValues[BIDDING_SYSTEM] = c.system;
      for (const auto& [slot, value] : c.conventions) a.profiles[p].m_biddingConventions.m_aSlotValues[slot] = value;
      a.profiles[p].m_levels.m_biddingLevel = 0;
    }
    ClearEngineFailures();
    CTableSupervisor t = tabletest::makeTable(a);
    tabletest::Driver d{t};
    d.dealHands(DealOf(c.north, c.east, c.south, c.west), NORTH);
    for (int i = 0; i < 40 && t.m_AuctionInProgress; ++i) d.command(CV_STEP_FORWARD);
    std::vector<std::string> calls, charts;
    for (int i = 0; i < t.m_CallCount; ++i) {
      calls.push_back(chart_bench::CallText(t.m_Calls[i]));
      charts.push_back(i % 2 == 0 && t.m_Calls[i] != PASS ? t.m_CallChartNames[i] : "-");
    }
    EXPECT_EQ(Joined(calls), c.calls) << c.what;
    EXPECT_EQ(Joined(charts), c.charts) << c.what;
    const std::string contract = t.m_ContractCall == 0
                                     ? "-"
                                     : chart_bench::CallText(t.m_ContractCall) + " " + "NESW"[t.m_Declarer];
    EXPECT_EQ(contract, c.contract) << c.what;
    EXPECT_EQ(UnexpectedEngineFailureCount(), 0) << c.what;
  }
}

// The example's last call: after 1H - 2C - 2H (each call interpreted through the registries),
// South's three hearts, not shown by the game-forcing 2C, are shown first by the cheapest heart
// bid; the example's 4H would skip the delayed support that the chart gives priority.
TEST(ForcedAuction, TheExampleAuctionShowsTheDelayedSupport) {
  InstallBiddingEngine();
  chart_bench::CChartBench bench;
  bench.System(TWO_OVER_ONE).Auction("1H P 2C P 2H P");
  const chart_bench::sChartReport r = bench.Run("Forced", "K73.Q84.A5.KJ963");
  EXPECT_TRUE(r.applies);
  EXPECT_EQ(r.mCallText(), "3H");
  EXPECT_EQ(r.path, "ny");
  EXPECT_EQ(r.mLeaf(), "Forced/Dorvi1MWithSupport");
  EXPECT_EQ(r.misfit, "");
}
