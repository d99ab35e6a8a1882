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
  };
  // clang-format on
  EXPECT_EQ(report.m_pending, pending);
  // Loops of switches between charts that the charts intend (the walker bounds them): the slam
  // chart hands partner's asks to the charts of conventional answers, which go back to the slam
  // chart (directly, or through the opener's rebid and the forcing-bid charts) once the answer is
  // given; the constructive chart's slam hand reaches the opener's rebid chart that way, and the
  // second chart of conventions hands fourth suit forcing back to the constructive chart.
  const std::vector<std::string> loops = {
      "Constr1 -> Slam -> Convresp -> Convres2 -> Constr1",
      "Constr1 -> Slam -> Convresp -> Convres2 -> OpenRbd -> Constr1",
      "Convres2 -> OpenRbd -> Forced -> Slam -> Convresp -> Convres2",
      "Convres2 -> OpenRbd -> Slam -> Convresp -> Convres2",
      "Convres2 -> Slam -> Convresp -> Convres2",
      "Convresp -> Slam -> Convresp",
  };
  EXPECT_EQ(report.m_cycles, loops);
}

}  // namespace
