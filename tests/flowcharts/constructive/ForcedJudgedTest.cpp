// The judged node of the Forced chart (five of the fit minor against its cheapest bid) at bidding
// level 1: the candidate contracts it hands to the judging service, seen through the play-outs
// that the judging asks for. The play-out and the clock are fixed, so the judging is reproducible.

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "bidding/BiddingSituation.h"
#include "bidding/PlayOutScoring.h"
#include "core/EngineClock.h"
#include "flowcharts/install/InstallBiddingEngine.h"
#include "tests/flowcharts/constructive/ConstructiveTestSupport.h"

using namespace ConvSlot;
using namespace ConvValue;
using namespace constructive_test;

namespace {

class ForcedJudged : public ::testing::Test {
 protected:
  void SetUp() override {
    SetEngineClockForTesting([] { return 0; });
    SetPlayOutHookForTesting([this](CBiddingSituation&, const sPlayOutRequest& r) {
      m_seen.insert(chart_bench::CallText(r.m_Call) + " " + "NESW"[r.m_Declarer] + (r.m_Doubled ? " X" : ""));
      return 11;
    });
  }
  void TearDown() override {
    SetPlayOutHookForTesting(nullptr);
    SetEngineClockForTesting(nullptr);
  }
  std::set<std::string> m_seen;
};

}  // namespace

TEST_F(ForcedJudged, FiveOfTheMinorIsJudgedAgainstItsCheapestBid) {
  InstallBiddingEngine();
  chart_bench::CChartBench bench;
  Prepare(bench, STANDARD_AMERICAN, {}, "1D{D5,TP12-17,c1} P 1H{H4,F} P 2C{C4,F} P");
  bench.Profile(NORTH_SOUTH).m_levels.m_biddingLevel = 1;
  const sRun r = RunChart(bench, "Forced", "432.AKJ2.K32.432");
  EXPECT_TRUE(r.report.mReached("Forced", "MinorFit1"));
  // Partner bid diamonds first, so partner declares both.
  EXPECT_EQ(std::vector<std::string>(m_seen.begin(), m_seen.end()), (std::vector<std::string>{"2D N", "5D N"}));
  EXPECT_EQ(r.leaf, "Forced/BidMinorGame");
  EXPECT_EQ(r.call, "5D");
}
