// The Lebensohl tree as a whole: its registration and graph, the tables of both halves reaching
// every node, and the computed calls whose interpretation does not admit the hand, each reviewed.

#include <gtest/gtest.h>

#include <algorithm>

#include "bidding/ChartRegistration.h"
#include "bidding/ComputeChart.h"
#include "flowcharts/install/InstallBiddingEngine.h"
#include "flowcharts/rebids/LebenCharts.h"
#include "tests/flowcharts/rebids/LebenTestSupport.h"

using namespace leben_test;

namespace {

std::vector<chart_bench::sChartReport> WalkAll(std::vector<std::string>* misfits) {
  std::vector<chart_bench::sChartReport> all;
  std::vector<const std::vector<TreeCase>*> tables = WeakTwoTables();
  for (const auto* t : NotrumpTables()) tables.push_back(t);
  for (const auto* table : tables) {
    const std::vector<chart_bench::sChartReport> r = WalkEveryCase(*table, misfits);
    all.insert(all.end(), r.begin(), r.end());
  }
  return all;
}

}  // namespace

TEST(LebenTree, IsRegisteredAndItsGraphIsSound) {
  InstallBiddingEngine();
  CComputeChart* chart = CComputeChart::mFind("Leben");
  ASSERT_NE(chart, nullptr);
  EXPECT_EQ(chart->mGetName(), "Leben");
  EXPECT_EQ(chart->mCheckGraph(), std::vector<std::string>{});
  EXPECT_EQ(chart->mSwitchTargets(), std::vector<std::string>{"Slam"});
  EXPECT_EQ(chart->mHandOverTargets(), std::vector<std::string>{"Slam"});
  EXPECT_EQ(LebenChartShapes().size(), 126u);
}

TEST(LebenTree, TheTablesReachEveryNode) { EXPECT_EQ(UnvisitedNodes(WalkAll(nullptr)), std::vector<std::string>{}); }

// Each computed call's interpretation (as the registry gives it) admits the hand that made it,
// but for these, each with its reason.
TEST(LebenTree, TheInterpretationOfEachComputedCallAdmitsTheHand) {
  std::vector<std::string> misfits;
  WalkAll(&misfits);
  const std::vector<std::string> reviewed = {
      // The jump above the cue bid is bid with up to 12 points; its meaning stops at 11.
      "2H doubled, four spades, 11 points: the jump: TP 12 not in 10-11",
      // A seven-card major is transferred whatever the strength; the meaning asks for game values.
      "Texas: seven hearts and nothing else: TP 5 not in 9-37",
      // Invitational hands without a stopper use the game-forcing cue bid and 3NT.
      "invitational, no stopper, four spades: HCP 8 not in 10-37",
      "invitational, two hearts: HCP 9 not in 10-37",
      // Over a 2NT overcall the cue bids are read as natural suits (the cue condition asks for a
      // suit overcall).
      "2NT showing the minors: the higher cue bid: length of diamonds 3 not in 6-13",
      "2NT showing the minors: the cheap cue bid: HCP 6 not in 10-37",
      // Without support for the other suits 3NT is bid over 3S unstopped.
      "3S: short in a minor: stopper in spades 0 not in 2-3",
      // Over 3NT, or after partner's pass, the notrump-response chart and the passed-partner chart
      // take the auction: the table never runs Leben there.
      "3NT: nothing to do: HCP 13 not in 0-7",
      // With no free suit the three-level suit leaf falls back on 3NT, stopper or not.
      "partner's 1NT overcall, 3D: no legal free suit: stopper in diamonds 0 not in 2-3",
      // 3NT without an eight-card minor fit, whatever the length in partner's suit.
      "a forcing 3C: 3NT: length of clubs 3 not in 0-2",
      // The weak rebid takes the best of four-card minors, and bids a major above the
      // interference without the invitational points its meaning shows.
      "weak: diamonds with more points: length of diamonds 4 not in 5-13",
      "weak: both majors: TP 6 not in 8-37",
  };
  EXPECT_EQ(misfits, reviewed);
}
