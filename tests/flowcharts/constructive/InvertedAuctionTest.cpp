// Whole auctions at a table of four computer players at judging level 0 through inverted minor
// raises: every call, the chart that made it, the final contract, and no unexpected engine
// failure. The opponents hold flat weak hands and pass. And which chart takes the calls after
// 1D - 2D: the order of asking puts the opener's rebid chart and the Forced chart first.

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "flowcharts/install/InstallBiddingEngine.h"
#include "profile/BiddingConventionTables.h"
#include "tests/flowcharts/bench/ChartBench.h"
#include "tests/flowcharts/bench/WholeAuction.h"
#include "tests/flowcharts/constructive/ConstructiveTestSupport.h"

using namespace ConvSlot;
using namespace ConvValue;

namespace {

const std::pair<int, int> kInverted{ONE_MINOR_THREE_MINOR, INVERTED_RAISES};

struct WholeAuction {
  const char* what;
  const char* north;
  const char* east;
  const char* south;
  const char* west;
  const char* calls;     // the whole auction, dealer North
  const char* charts;    // the chart of each call of North and South ("-" for the opponents and passes)
  const char* contract;  // the final contract and its declarer
};

// clang-format off
const WholeAuction kAuctions[] = {
  // The example bids 3NT at once over 2NT. By the chart, the responder's clubs (J84) are
  // not stopped, so the tree shows the heart stopper on the way (a stopper bid below 3NT with game
  // values), and the opener, with clubs held, bids the game.
  {"the example: 1D - 2D - 2NT, a heart stopper, 3NT",
   "KJ5.Q82.AJ74.Q93", "QT98.AJT9.T8.765", "A73.K5.KQ963.J84", "642.7643.52.AKT2",
   "1D P 2D P 2NT P 3H P 3NT P P P", "Opening - RespSuit - OpenRbd - Inverted - Inverted - - -", "3NT N"},
  // The opener bids game over the strong raise; with partner's 3NT standing the responder passes.
  {"the single raise: the opener's 3NT stands",
   "K2.A3.AQ432.K432", "Q975.QT86.J9.QT8", "AJ3.K54.K765.A76", "T864.J972.T8.J95",
   "1D P 2D P 3NT P P P", "Opening - RespSuit - OpenRbd - - -", "3NT N"},
  // After the weak jump raise the responder passes the opener's 3NT.
  {"the jump raise: the opener's 3NT stands",
   "AK2.KQ3.K32.A432", "QJ98.T98.QT98.JT", "543.J54.J4.KQ765", "T76.A762.A765.98",
   "1C P 3C P 3NT P P P", "Opening - RespSuit - OpenRbd - - -", "3NT N"},
};
// clang-format on

}  // namespace

TEST(InvertedAuction, WholeAuctionsThroughInvertedRaisesAtLevelZero) {
  for (const WholeAuction& c : kAuctions) {
    const chart_bench::sWholeAuction r =
        chart_bench::PlayWholeAuction(STANDARD_AMERICAN, {kInverted}, c.north, c.east, c.south, c.west);
    EXPECT_EQ(chart_bench::Joined(r.calls), c.calls) << c.what;
    EXPECT_EQ(r.mOurCharts(), c.charts) << c.what;
    // The responder's second call (index 6) is Inverted's, a pass included.
    EXPECT_EQ(r.charts.size() > 6 ? r.charts[6] : "", "Inverted") << c.what;
    EXPECT_EQ(r.contract, c.contract) << c.what;
    EXPECT_EQ(r.unexpectedFailures, 0) << c.what;
  }
}

// After 1D - 2D the opener's rebid is the opener's rebid chart's (asked first; Inverted starts at
// the responder's second call). The responder's second call is Inverted's when partner's rebid is
// not forcing: neither the raise nor any rebid the opener's rebid chart gives is marked forcing.
// A rebid marked forcing goes to the Forced chart, asked before Inverted.
TEST(InvertedAuction, WhichChartTakesTheCallsAfterOneDiamondTwoDiamonds) {
  InstallBiddingEngine();
  const std::string responder = "A73.K5.KQ963.J84";
  {
    chart_bench::CChartBench bench;
    bench.System(STANDARD_AMERICAN).Convention(ONE_MINOR_THREE_MINOR, INVERTED_RAISES).Auction("1D P 2D P");
    EXPECT_FALSE(bench.Info(2).m_Forcing);
    EXPECT_FALSE(bench.Applies("Inverted", "KJ5.Q82.AJ74.Q93"));
    const chart_bench::sChartReport r = bench.Choose("KJ5.Q82.AJ74.Q93");
    EXPECT_EQ(r.chartId, "OpenRbd");
    EXPECT_EQ(r.mCallText(), "2NT");
  }
  for (const char* rebid : {"2NT", "2H", "2S", "3C", "3D"}) {
    chart_bench::CChartBench bench;
    bench.System(STANDARD_AMERICAN).Convention(ONE_MINOR_THREE_MINOR, INVERTED_RAISES);
    bench.Auction(std::string("1D P 2D P ") + rebid + " P");
    EXPECT_FALSE(bench.Info(4).m_Forcing) << rebid;
    EXPECT_FALSE(bench.Applies("Forced", responder)) << rebid;
    EXPECT_EQ(bench.Choose(responder).chartId, "Inverted") << rebid;
  }
  {
    chart_bench::CChartBench bench;
    constructive_test::Prepare(bench, STANDARD_AMERICAN, {kInverted},
                               "1D{D4,TP12-21,c1} P 2D{D4,TP10,c3} P 2H{H4,TP12-21,F} P");
    EXPECT_TRUE(bench.Applies("Inverted", responder));
    EXPECT_TRUE(bench.Applies("Forced", responder));
    EXPECT_EQ(bench.Choose(responder).chartId, "Forced");
  }
}
