// Whole auctions at a table of four computer players at judging level 0 through partner's simple
// overcall: North (the dealer) passes, East opens 1C, South overcalls 1S and North advances by
// RespOver; after an artificial advance South rebids by RespOver too. Every call, the chart that
// made it, the final contract, and no unexpected engine failure. West holds a weak hand and passes
// or raises the opening.

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "profile/BiddingConventionTables.h"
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
  const char* charts;    // the chart of each call of North and South ("-" for the opponents and passes)
  const char* contract;  // the final contract and its declarer
};

const std::pair<int, int> kCueLimit{CUE_BID_RESPONSE_TO_OVERCALL, LIMIT_RAISE_OR_BETTER};
const std::pair<int, int> kMixed{JUMP_CUE_RESPONSE_TO_OVERCALL, MIXED_RAISE};

// clang-format off
const WholeAuction kAuctions[] = {
  {"the issue's example: North raises to 2S and all pass", {},
   "862.K954.K63.Q82", "A75.J76.A9.KJ973", "KQJ94.A83.Q72.54", "T3.QT2.JT854.AT6",
   "P 1C 1S P 2S P P P", "- - Overcall - RespOver - - -", "2S S"},
  {"a limit raise by the cue bid, and South bids game", {kCueLimit},
   "8652.KQ54.K63.Q8", "A7.J76.A9.KJ9763", "KQJ94.A83.Q72.54", "T3.T92.JT854.AT2",
   "P 1C 1S P 2C P 4S P P P", "- - Overcall - RespOver - RespOver - - -", "4S S"},
  {"West raises clubs: the cheapest cue bid is still the limit raise", {kCueLimit, kMixed},
   "8652.KQ54.KT63.8", "A7.J76.A9.KJ9763", "KQJ94.A83.Q72.54", "T3.T92.J854.AQT2",
   // The opener competes to 4C by the constructive chart; the advancer's 4S is then its call too.
   "P 1C 1S 2C 3C 4C 4S P P P", "- - Overcall - RespOver - Constr1 - - -", "4S S"},
  // North's first-seat pass is read up to 12 HCP and 13 total points (what the strength test
  // passes), so after the jump raise game stays in reach and the overcaller's 12 HCP accept.
  {"without the cue-bid raise the same hand jumps to 3S", {},
   "8652.KQ54.K63.Q8", "A7.J76.A9.KJ9763", "KQJ94.A83.Q72.54", "T3.T92.JT854.AT2",
   "P 1C 1S P 3S P 4S P P P", "- - Overcall - RespOver - Constr1 - - -", "4S S"},
};
// clang-format on

}  // namespace

TEST(RespOverAuction, WholeAuctionsThroughPartnersOvercallAtLevelZero) {
  for (const WholeAuction& c : kAuctions) {
    const chart_bench::sWholeAuction r =
        chart_bench::PlayWholeAuction(STANDARD_AMERICAN, c.conventions, c.north, c.east, c.south, c.west);
    EXPECT_EQ(chart_bench::Joined(r.calls), c.calls) << c.what;
    EXPECT_EQ(r.mOurCharts(), c.charts) << c.what;
    EXPECT_EQ(r.contract, c.contract) << c.what;
    EXPECT_EQ(r.unexpectedFailures, 0) << c.what;
  }
}
