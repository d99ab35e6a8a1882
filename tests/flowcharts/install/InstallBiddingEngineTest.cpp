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
