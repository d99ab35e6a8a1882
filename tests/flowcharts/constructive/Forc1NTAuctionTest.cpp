// Whole auctions at a table of four computer players at judging level 0 through a forcing 1NT:
// every call, the chart that made it, the final contract, and no unexpected engine failure. The
// opponents hold flat hands and pass.

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "profile/BiddingConventionTables.h"
#include "tests/flowcharts/bench/ChartBench.h"
#include "tests/flowcharts/bench/WholeAuction.h"

using namespace ConvSlot;
using namespace ConvValue;

namespace {

struct WholeAuction {
  const char* what;
  std::vector<std::pair<int, int>> conventions;
  const char* north;
  const char* east;
  const char* south;
  const char* west;
  const char* calls;     // the whole auction, dealer North
  const char* charts;    // the chart of each call of North and South ("-" for the opponents)
  const char* contract;  // the final contract and its declarer
};

const std::pair<int, int> kForcing{ONE_MAJOR_ONE_NOTRUMP, FORCING_1NT};

// clang-format off
const WholeAuction kAuctions[] = {
  {"a minor rebid and preference", {kForcing},
   "AK432.32.KQ32.32", "965.AQT6.87.KT87", "Q7.KJ54.J54.Q954", "JT8.987.AT96.AJ6",
   "1S P 1NT P 2D P 2S P P P", "Opening - RespSuit - Forc1NT - Forc1NT - - -", "2S N"},
  // The responder's call after the opener's rebid over the relay is the constructive chart's,
  // whose compute side is still to come: the table passes.
  // Over the opener's 3C the responder's call is the constructive chart's: with game values
  // together he shows his five diamonds, and the opener bids the notrump game.
  {"Gazzilli: the relay and the opener's 3C", {kForcing, {BART, GAZZILLI_AFTER_1S_P_1NT}},
   "AKJ32.K2.2.AQ432", "T94.9876.AK8.T98", "8.QJ43.Q6543.KJ5", "Q765.AT5.JT97.76",
   "1S P 1NT P 2C P 2D P 3C P 3D P 3NT P P P", "Opening - RespSuit - Forc1NT - Forc1NT - Forc1NT - Constr1 - Forced - - -",
   "3NT S"},
  {"Bart: the artificial 2D", {kForcing, {BART, IS_ON}},
   "AK432.32.76.KQ32", "Q87.AQT.A98.J987", "65.KJ876.Q432.54", "JT9.954.KJT5.AT6",
   "1S P 1NT P 2C P 2D P 2H P P P", "Opening - RespSuit - Forc1NT - Forc1NT - Forc1NT - - -", "2H N"},
};
// clang-format on

}  // namespace

TEST(Forc1NTAuction, WholeAuctionsThroughAForcingNotrumpAtLevelZero) {
  for (const WholeAuction& c : kAuctions) {
    const chart_bench::sWholeAuction r =
        chart_bench::PlayWholeAuction(STANDARD_AMERICAN, c.conventions, c.north, c.east, c.south, c.west);
    EXPECT_EQ(chart_bench::Joined(r.calls), c.calls) << c.what;
    EXPECT_EQ(r.mOurCharts(), c.charts) << c.what;
    EXPECT_EQ(r.contract, c.contract) << c.what;
    EXPECT_EQ(r.unexpectedFailures, 0) << c.what;
  }
}
