// Whole auctions at a table of four computer players at judging level 0, through the auctions
// that the Forced chart carries on: every call, the chart that made it, the final contract, and
// no unexpected engine failure. The opponents hold flat weak hands and pass.

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "flowcharts/install/InstallBiddingEngine.h"
#include "profile/BiddingConventionTables.h"
#include "tests/flowcharts/bench/ChartBench.h"
#include "tests/flowcharts/bench/WholeAuction.h"

using namespace ConvSlot;
using namespace ConvValue;

namespace {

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

// clang-format off
const WholeAuction kAuctions[] = {
  // The example gives South 2C; the suit-response chart raises to 3H with the
  // three-card support instead, and opener's rebid chart bids the game.
  {"Two Over One: the example's hands", TWO_OVER_ONE, {},
   "AQ.KJ9762.K83.52", "J986.A5.T976.T87", "K73.Q84.A5.KJ963", "T542.T3.QJ42.AQ4",
   "1H P 3H P 4H P P P", "Opening - RespSuit - OpenRbd - - -", "4H N"},
  // Over the responder's 3NT the opener's third call is the constructive chart's: six hearts not
  // headed by the ace, king and queen or jack go to 4H.
  {"Two Over One: 2C without heart support, notrump with the suits stopped", TWO_OVER_ONE, {},
   "AQ.KJ9762.K83.52", "J986.AT5.JT9.T87", "K73.Q4.AQ2.KJ963", "T542.83.7654.AQ4",
   "1H P 2C P 2H P 3NT P 4H P P P", "Opening - RespSuit - OpenRbd - Forced - Constr1 - - -", "4H N"},
};
// clang-format on

}  // namespace

TEST(ForcedAuction, WholeAuctionsThroughPartnersForcingCallsAtLevelZero) {
  for (const WholeAuction& c : kAuctions) {
    const chart_bench::sWholeAuction r =
        chart_bench::PlayWholeAuction(c.system, c.conventions, c.north, c.east, c.south, c.west);
    EXPECT_EQ(chart_bench::Joined(r.calls), c.calls) << c.what;
    EXPECT_EQ(r.mOurCharts(), c.charts) << c.what;
    EXPECT_EQ(r.contract, c.contract) << c.what;
    EXPECT_EQ(r.unexpectedFailures, 0) << c.what;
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
