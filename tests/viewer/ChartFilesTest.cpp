// The chart files made at build time from the charts' node tables: every node of every table is
// drawn with its exits leading to the nodes its table names, and for calls made at a table the
// path the viewer marks is the path the walker took.

#include <gtest/gtest.h>

#include <map>
#include <set>

#include "bidding/ComputeChart.h"
#include "flowcharts/install/InstallBiddingEngine.h"
#include "profile/BiddingConventionTables.h"
#include "testkit/ChartBench.h"
#include "testkit/TableTestSupport.h"
#include "viewer/ChartFileWriter.h"
#include "viewer/FlowchartScreen.h"

namespace {

const std::string kFolder = VIVAZE_FLOWCHART_DIR;

// The node a box stands for, from its first commentary line.
std::string nodeOf(const sFlowchartNode& n) {
  const std::string prefix = NodeCommentLine("");
  if (n.m_commentLines.empty() || n.m_commentLines[0].rfind(prefix, 0) != 0) return "";
  return n.m_commentLines[0].substr(prefix.size());
}

const std::vector<ChartNodeShape>& shapesOf(const std::string& id) {
  const CComputeChart* chart = CComputeChart::mFind(id);
  if (!chart || !chart->mNodeShapes()) throw std::runtime_error("no node table for " + id);
  return *chart->mNodeShapes();
}

// From a box along one exit and its line to the next box; -1 when the line breaks off.
int boxAlong(const CFlowchartScreen& s, int chart, const sFlowchartNode& from, int exit) {
  int column = from.m_column + DirectionDX(exit), row = from.m_row + DirectionDY(exit);
  for (std::size_t steps = 0; steps <= s.mNodes(chart).size(); ++steps) {
    const int k = s.mFindNode(chart, column, row);
    if (k < 0) return -1;
    const sFlowchartNode& n = s.mNodes(chart)[static_cast<std::size_t>(k)];
    if (n.m_isBox) return k;
    column += DirectionDX(n.m_exitDir);
    row += DirectionDY(n.m_exitDir);
  }
  return -1;
}

TEST(ChartFiles, EveryChartFileDrawsEveryNodeOfItsTable) {
  InstallBiddingEngine();
  CFlowchartScreen s(kFolder);
  for (int c = 0; c < CFlowchartScreen::kChartCount; ++c) {
    const std::string id = s.mChartIds()[static_cast<std::size_t>(c)];
    SCOPED_TRACE(id);
    s.mSetStartLocation(c);
    ASSERT_TRUE(s.mIsRead(c)) << s.mLastFault();
    EXPECT_EQ(s.mGetIntroLines(c).at(0), s.mGetChartTitles()[static_cast<std::size_t>(c)]);
    std::map<std::string, const ChartNodeShape*> table;
    for (const ChartNodeShape& n : shapesOf(id)) table[std::string(n.name)] = &n;
    std::set<std::string> drawn;
    const std::vector<sFlowchartNode>& nodes = s.mNodes(c);
    EXPECT_EQ(nodeOf(nodes[0]), "RootNode");
    for (const sFlowchartNode& box : nodes) {
      if (!box.m_isBox) continue;
      const std::string name = nodeOf(box);
      auto it = table.find(name);
      ASSERT_NE(it, table.end()) << "a box for " << name;
      drawn.insert(name);
      const ChartNodeShape& shape = *it->second;
      if (shape.kind == ChartNodeKind::kDecision) {
        const int yes = boxAlong(s, c, box, box.m_yesExit), no = boxAlong(s, c, box, box.m_noExit);
        ASSERT_GE(yes, 0) << name;
        ASSERT_GE(no, 0) << name;
        EXPECT_EQ(nodeOf(nodes[static_cast<std::size_t>(yes)]), shape.yes) << name;
        EXPECT_EQ(nodeOf(nodes[static_cast<std::size_t>(no)]), shape.no) << name;
      } else {
        EXPECT_EQ(box.m_yesExit, 4) << name;
        EXPECT_EQ(box.m_noExit, 4) << name;
        EXPECT_EQ(box.m_linkedChart, std::string(shape.switchTo)) << name;
        if (!box.m_linkedChart.empty()) {
          EXPECT_GE(s.mFindChart(box.m_linkedChart), 0) << name;
        }
      }
    }
    EXPECT_EQ(drawn.size(), table.size());
  }
}

struct sSystem {
  const char* name;
  int value;
};
const sSystem kSystems[] = {{"Standard American", ConvValue::STANDARD_AMERICAN},
                            {"Acol", ConvValue::ACOL},
                            {"Precision", ConvValue::PRECISION},
                            {"Forum D", ConvValue::FORUM_D},
                            {"La Majeure", ConvValue::LA_MAJEURE}};

// The boxes the viewer steps through along the marks from the root, into linked charts, as
// "Chart/Node".
std::vector<std::string> stepAlongTheMarks(CFlowchartScreen& s) {
  std::vector<std::string> seen;
  for (int steps = 0; steps < 1000; ++steps) {
    const sFlowchartNode& at = s.mCursorNode();
    seen.push_back(s.mGetLocation().m_chartId + "/" + nodeOf(at));
    const sFlowchartLocation before = s.mGetLocation();
    s.mNextOnPath();
    const sFlowchartLocation after = s.mGetLocation();
    if (after.m_chartId == before.m_chartId && after.m_column == before.m_column && after.m_row == before.m_row) break;
  }
  return seen;
}

TEST(ChartFiles, ForCallsMadeAtATableTheMarkedPathIsTheWalkersPath) {
  InstallBiddingEngine();
  std::set<std::string> chartsSeen;
  int calls = 0;
  for (const sSystem& system : kSystems) {
    for (int deal = 1; deal <= 8; ++deal) {
      tabletest::TableArgs a;
      a.humans = tabletest::allSeats(false);
      for (int p = 0; p < 2; ++p) a.profiles[p].m_biddingConventions.m_aSlotValues[ConvSlot::BIDDING_SYSTEM] = system.value;
      CTableSupervisor t = tabletest::makeTable(a);
      tabletest::Driver d{t};
      const int number = 1000 * system.value + deal;
      d.dealHands(CDeal(number), (deal - 1) % 4);
      for (int i = 0; i < 60 && t.m_AuctionInProgress; ++i) {
        chart_bench::CRunRecorder recorder;
        const int n = t.m_CallCount;
        d.command(CV_STEP_FORWARD);
        if (t.m_CallCount != n + 1) break;
        const std::string& chart = t.m_CallChartNames[n];
        const std::string& path = t.m_CallChartPaths[n];
        SCOPED_TRACE(std::string(system.name) + ", deal " + std::to_string(number) + ", call " + std::to_string(n) +
                     " by " + chart + " path \"" + path + "\"");
        if (chart.empty()) continue;  // no chart made it (a failure the table turned into Pass)
        CFlowchartScreen s(kFolder);
        const int index = s.mFindChart(chart);
        ASSERT_GE(index, 0);
        s.mStartNewPath(index, path);
        EXPECT_EQ(s.mLastFault(), "");
        const std::vector<std::string> marked = stepAlongTheMarks(s);
        EXPECT_EQ(marked, recorder.m_visited);
        EXPECT_EQ(s.mPendingPath(), "");
        ++calls;
        chartsSeen.insert(chart);
      }
    }
  }
  // The deals reach the openings of every system and the charts that follow them.
  EXPECT_GE(calls, 300) << calls;
  for (const char* id : {"Opening", "AOpening", "POpen", "FOpening", "LOpening"}) EXPECT_EQ(chartsSeen.count(id), 1u) << id;
  EXPECT_GE(chartsSeen.size(), 10u) << chartsSeen.size();
}

}  // namespace
