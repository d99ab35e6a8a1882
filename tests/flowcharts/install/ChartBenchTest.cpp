// The shared chart bench on the opening charts: an auction prefix interpreted through the real
// registries, a chart run by id with its path, trace, reached nodes and fit check, and the
// registry's own choice.

#include "tests/flowcharts/bench/ChartBench.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>

#include "bidding/ChartRun.h"
#include "bidding/EngineFailureLog.h"
#include "flowcharts/openings/OpeningCharts.h"
#include "profile/BiddingConventionTables.h"

namespace {

using chart_bench::CChartBench;
using chart_bench::sChartReport;

TEST(ChartBench, RunsAChartByIdAndReportsPathTraceLeafAndFit) {
  CChartBench bench;
  bench.System(ConvValue::STANDARD_AMERICAN).Convention(ConvSlot::ONE_NT_OPENING_RANGE, ConvValue::ONE_NT_15_17);
  const sChartReport r = bench.Run("Opening", "KQ4.A32.KJ54.Q32");
  EXPECT_TRUE(r.applies);
  EXPECT_EQ(r.mCallText(), "1NT");
  EXPECT_EQ(r.path, "y");
  EXPECT_EQ(r.trace, "flowchart Opening\nRootNode\n1NT\n");
  EXPECT_EQ(r.visited, (std::vector<std::string>{"Opening/RootNode", "Opening/1NT"}));
  EXPECT_EQ(r.mLeaf(), "Opening/1NT");
  EXPECT_TRUE(r.mReached("Opening", "RootNode"));
  EXPECT_EQ(r.interpretFailure, "");
  EXPECT_EQ(r.interpretation.m_Call, chart_bench::CallOf("1NT"));
  EXPECT_EQ(r.misfit, "");
}

TEST(ChartBench, TheAuctionPrefixIsInterpretedThroughTheRegistries) {
  CChartBench bench;
  bench.System(ConvValue::ACOL).Auction("P");
  ASSERT_EQ(bench.SeatOnTurn(), EAST);
  EXPECT_EQ(bench.Info(0).m_Call, PASS);
  EXPECT_FALSE(bench.Info(0).mAlternatives().empty());
  EXPECT_LE(bench.Info(0).mGetEnvelope().m_HCP.max, 12);
  // What North has shown is what the pass showed.
  EXPECT_LE(bench.Table().m_shown[NORTH].m_HCP.max, 12);
  const sChartReport r = bench.Choose("AKJ76.K3.Q82.976");
  EXPECT_EQ(r.chartId, "AOpening");
  EXPECT_EQ(r.mCallText(), "1S");
  EXPECT_EQ(r.misfit, "");
  // In the balancing seat the balancing chart applies.
  bench.Auction("1S P P");
  EXPECT_EQ(bench.Choose("5432.7654.543.32").chartId, "Balance");
  EXPECT_FALSE(bench.Applies("AOpening", "5432.7654.543.32"));
  EXPECT_FALSE(bench.Run("AOpening", "5432.7654.543.32").applies);
  // A passed hand whose partner has passed throughout calls by the passed partner's chart, which
  // takes every such seat that no other chart takes, without an engine failure.
  ClearEngineFailures();
  CChartBench passed;
  passed.System(ConvValue::ACOL).Auction("P P P 1H P 2H");
  EXPECT_EQ(passed.Choose("5432.7654.543.32").chartId, "Solo");
  EXPECT_EQ(UnexpectedEngineFailureCount(), 0);
}

TEST(ChartBench, InterpretsThroughTheRegistryOrByChartId) {
  CChartBench bench;
  bench.System(ConvValue::STANDARD_AMERICAN).Convention(ConvSlot::TWO_LEVEL_OPENINGS, ConvValue::WEAK_TWOS);
  const CEngineCallInfo byRegistry = bench.Interpret(chart_bench::CallOf("2C"));
  const CEngineCallInfo byId = bench.InterpretWith("Opening", chart_bench::CallOf("2C"));
  EXPECT_EQ(byRegistry.m_EngineCode, byId.m_EngineCode);
  EXPECT_EQ(byRegistry.m_Call, chart_bench::CallOf("2C"));
  // An id that names no registered chart is refused.
  EXPECT_THROW(bench.InterpretWith("NoSuchChart", PASS), std::out_of_range);
  try {
    bench.Run("NoSuchChart", "KQ4.A32.KJ54.Q32");
    FAIL();
  } catch (const std::out_of_range& e) {
    EXPECT_EQ(std::string(e.what()), NoChartText("CComputeChart::mRunChart()", "NoSuchChart"));
  }
}

TEST(ChartBench, TheFitCheckNamesWhatTheInterpretationDoesNotAdmit) {
  CChartBench bench;
  chart_bench::sHandFacts hand = bench.Facts("KQ4.A32.KJ54.Q32");
  EXPECT_EQ(hand.hcp, 15);
  EXPECT_EQ(hand.len[DIAMONDS], 4);
  EXPECT_EQ(hand.aces, 1);
  EXPECT_EQ(hand.kings, 2);
  CEngineCallInfo record;
  CMeaning strong;
  strong.m_HCP = sRange(16, 18);
  CMeaning longHearts;
  longHearts.m_Length[HEARTS] = sRange(5, 13);
  EXPECT_EQ(chart_bench::Misfit(record, hand), "");  // no alternatives: anything fits
  record.mSetMeaning(strong);
  EXPECT_EQ(chart_bench::Misfit(record, hand), "HCP 15 not in 16-18");
  record.mOr(longHearts);
  EXPECT_EQ(chart_bench::Misfit(record, hand), "no alternative holds it (first: HCP 15 not in 16-18)");
  record.mSetMeaning(CMeaning());
  EXPECT_EQ(chart_bench::Misfit(record, hand), "");
  CMeaning balancedFifteen;
  balancedFifteen.m_HCP = sRange(15, 17);
  record.mAddToSecondList(balancedFifteen);
  EXPECT_EQ(chart_bench::Misfit(record, hand), "excluded description 0 holds it");
}

TEST(ChartBench, UnreachedLeavesListsTheNodesNoRunReached) {
  CChartBench bench;
  bench.System(ConvValue::STANDARD_AMERICAN).Convention(ConvSlot::ONE_NT_OPENING_RANGE, ConvValue::ONE_NT_15_17);
  const std::vector<sChartReport> runs = {bench.Run("Opening", "KQ4.A32.KJ54.Q32")};
  const std::vector<std::string> left = chart_bench::UnreachedLeaves("Opening", OpeningChartShapes(), runs);
  EXPECT_EQ(std::count(left.begin(), left.end(), "Opening/1NT"), 0);
  EXPECT_EQ(std::count(left.begin(), left.end(), "Opening/Pass"), 1);
}

}  // namespace
