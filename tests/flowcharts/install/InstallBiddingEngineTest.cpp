#include "flowcharts/install/InstallBiddingEngine.h"

#include <gtest/gtest.h>

#include "bidding/ChartRegistration.h"

namespace {

TEST(InstallBiddingEngine, RegistersEveryInstalledChartOnceWithSoundGraphs) {
  InstallBiddingEngine();
  InstallBiddingEngine();  // a second start-up changes nothing
  EXPECT_TRUE(CheckRegisteredCharts(InstalledChartIds()).empty());
  EXPECT_TRUE(CheckAllChartGraphs().empty());
  int compute = 0;
  for (const CComputeChart* c = CComputeChart::mFirstByPriority(); c; c = c->mNextByPriority()) ++compute;
  EXPECT_EQ(compute, static_cast<int>(InstalledChartIds().size()));
  // Priority order follows the table of charts.
  int last = -1;
  for (const CComputeChart* c = CComputeChart::mFirstByPriority(); c; c = c->mNextByPriority()) {
    EXPECT_GT(c->mGetPriority(), last) << c->mGetName();
    last = c->mGetPriority();
  }
}

}  // namespace

namespace {

// Every switch and interpretation hand-over of the installed charts whose target is not built
// yet. A new chart group that builds a target removes its lines; a chart that adds a hand-over
// to a chart still to come adds its line. Each such call throws the registry's no-chart text
// at run time, which the failure log counts as expected.
TEST(InstallBiddingEngine, ThePendingSwitchTargetsAreExactlyThese) {
  InstallBiddingEngine();
  const sChartGraphReport report = CheckChartGraphs();
  EXPECT_EQ(report.m_faults, std::vector<std::string>{});
  // One target a line, sorted, so that groups building charts at once do not touch the same line.
  // clang-format off
  const std::vector<std::string> pending = {
      "Constr1 -> Slam",
      "Constr1 => Slam",
      "Convresp -> Convres2",
      "Convresp -> Slam",
      "Convresp => Slam",
      "Forced -> Slam",
      "Forced => Slam",
      "Inverted -> Slam",
      "Inverted => Slam",
      "Leben -> Slam",
      "Leben => Slam",
      "OpenRbd -> Slam",
      "OpenRbd => Slam",
      "RespSuit -> Slam",
      "RespSuit => Slam",
  };
  // clang-format on
  // Constr1's compute tree is built: the switches to it run it, and its own switch to Constr2
  // (built) runs that tree; only its switch to Slam is still to come.
  EXPECT_EQ(report.m_pending, pending);
  // Loops of switches between charts that the charts intend (the walker bounds them).
  const std::vector<std::string> loops = {};
  EXPECT_EQ(report.m_cycles, loops);
}

}  // namespace
