// Navigation: lookups, laying a decision path, stepping along it into linked charts, exits and
// the four moves; and chart data that does not hold together.

#include <gtest/gtest.h>

#include "tests/viewer/ChartFileFixture.h"
#include "viewer/FlowchartScreen.h"

namespace {

using viewertest::Block;
using viewertest::Box;
using viewertest::ChartFolder;
using viewertest::ChartText;
using viewertest::Connector;

// Opening:                       U (-1,0)   Root (0,0) --no--> R (1,0)
//   Root yes: down through (0,1), the corner (0,2), right into P (1,2); P no: right to Q (2,2),
//   which leads to Jacoby. A connector at (2,1) passes above Q, joined to nothing.
// Element indices: 0 Root, 1 P, 2 Q, 3 R, 4 U, 5 (0,1), 6 (0,2), 7 (2,1).
std::string openingChart() {
  return ChartText({"Opening intro"},
                   {{{"Root"}, {"at the root"}, ""},
                    {{"P"}, {"p"}, ""},
                    {{"Q"}, {"q"}, "Jacoby"},
                    {{"R"}, {"r"}, ""},
                    {{"U"}, {"u"}, ""}},
                   {{0, 0, 0, 0, 1}, {1, 1, 2, -1, 1}, {2, 2, 2, -1, -1}, {3, 1, 0, -1, -1}, {4, -1, 0, 0, -1}},
                   {{0, 0, 0, 1}, {0, 1, 0, 2}, {1, 1, 2, 1}});
}
// Jacoby: Root yes down to J1 (0,1), no right to J2 (1,0).
std::string jacobyChart() {
  return ChartText({"Jacoby intro"}, {{{"JRoot"}, {}, ""}, {{"J1"}, {}, ""}, {{"J2"}, {}, ""}},
                   {{0, 0, 0, 0, 1}, {1, 0, 1, -1, -1}, {2, 1, 0, -1, -1}}, {});
}

struct Charts : ::testing::Test {
  ChartFolder f;
  Charts() {
    f.write("Opening", openingChart());
    f.write("Jacoby", jacobyChart());
    // AOpening: the yes exit leads to an empty cell, the no line breaks off after one cell.
    f.write("AOpening", ChartText({}, {{{"Root"}, {}, ""}}, {{0, 0, 0, 0, 1}}, {{1, 1, 1, 0}}));
    // LOpening: the yes line runs round four connectors for ever; the no line stays in its cell.
    f.write("LOpening", ChartText({}, {{{"Root"}, {}, ""}}, {{0, 0, 0, 0, 1}},
                                  {{2, 1, 0, 1}, {1, 0, 1, 1}, {0, 3, 1, 2}, {3, 2, 0, 2}, {1, -1, 1, 0}}));
    // FOpening: a line into B whose way back stays in its cell.
    f.write("FOpening", ChartText({}, {{{"Root"}, {}, ""}, {{"B"}, {}, ""}}, {{0, 0, 0, -1, 1}, {1, 2, 0, -1, -1}},
                                  {{-1, 1, 1, 0}}));
    // Overcall: the root leads to a chart that is not in the table.
    f.write("Overcall", ChartText({}, {{{"Root"}, {}, "Nowhere"}}, {{0, 0, 0, -1, -1}}, {}));
  }
  static std::vector<int> marked(const CFlowchartScreen& s, int chart) {
    std::vector<int> out;
    for (std::size_t i = 0; i < s.mNodes(chart).size(); ++i)
      if (s.mNodes(chart)[i].m_onPath) out.push_back(static_cast<int>(i));
    return out;
  }
  static std::string cursorText(const CFlowchartScreen& s) { return s.mCursorNode().m_boxLines.at(0); }
  static void expectCursor(const CFlowchartScreen& s, int column, int row, const std::string& text) {
    EXPECT_EQ(s.mGetLocation().m_column, column);
    EXPECT_EQ(s.mGetLocation().m_row, row);
    EXPECT_EQ(cursorText(s), text);
    EXPECT_TRUE(s.mCursorNode().m_isBox);
  }
};

TEST_F(Charts, FindChartTakesOnlyAnExactId) {
  CFlowchartScreen s(f.folder());
  struct Case {
    const char* id;
    int want;
  };
  const Case cases[] = {{"Opening", 0}, {"PGF", 44}, {"Jacoby", 8}, {"opening", -1}, {"Open", -1},
                        {"Openings", -1}, {"", -1}, {"Jacoby ", -1}};
  for (const Case& c : cases) EXPECT_EQ(s.mFindChart(c.id), c.want) << '"' << c.id << '"';
}

TEST_F(Charts, AnEmptyPathMarksOnlyTheRoot) {
  CFlowchartScreen s(f.folder());
  s.mStartNewPath(0, "");
  EXPECT_EQ(marked(s, 0), std::vector<int>{0});
  EXPECT_EQ(s.mPendingPath(), "");
  expectCursor(s, 0, 0, "Root");
  EXPECT_EQ(s.mGetLocation().m_chartId, "Opening");
}

TEST_F(Charts, APathMarksEveryCellItPassesAndKeepsWhatTheChartCannotTake) {
  CFlowchartScreen s(f.folder());
  s.mStartNewPath(0, "y");
  EXPECT_EQ(marked(s, 0), (std::vector<int>{0, 1, 5, 6}));  // the root, both connectors, P
  expectCursor(s, 0, 0, "Root");

  s.mStartNewPath(0, "ynyn");  // the old marks go first
  EXPECT_EQ(marked(s, 0), (std::vector<int>{0, 1, 2, 5, 6}));
  EXPECT_EQ(s.mPendingPath(), "yn");  // Q has no exits: the rest waits for the linked chart
  expectCursor(s, 0, 0, "Root");

  // Stepping along the marks, then into the chart Q leads to.
  s.mNextOnPath();
  expectCursor(s, 1, 2, "P");
  s.mNextOnPath();
  expectCursor(s, 2, 2, "Q");
  s.mNextOnPath();
  EXPECT_EQ(s.mCurrentChart(), 8);
  EXPECT_EQ(s.mGetLocation().m_chartId, "Jacoby");
  expectCursor(s, 0, 0, "JRoot");
  EXPECT_EQ(marked(s, 8), (std::vector<int>{0, 1}));
  EXPECT_EQ(s.mPendingPath(), "n");  // J1 has no "no" exit
  s.mNextOnPath();
  expectCursor(s, 0, 1, "J1");
  s.mNextOnPath();  // an end without a link: nothing further
  expectCursor(s, 0, 1, "J1");
}

TEST_F(Charts, EveryLetterButASmallYIsANo) {
  CFlowchartScreen s(f.folder());
  s.mStartNewPath(0, "Y");
  EXPECT_EQ(marked(s, 0), (std::vector<int>{0, 3}));
  s.mStartNewPath(0, "x");
  EXPECT_EQ(marked(s, 0), (std::vector<int>{0, 3}));
}

TEST_F(Charts, NextOnPathFollowsMarksOnlyAndTriesYesFirst) {
  CFlowchartScreen s(f.folder());
  s.mStartNewPath(0, "");
  s.mMoveRight();
  expectCursor(s, 1, 0, "R");
  s.mNextOnPath();  // R is not marked
  expectCursor(s, 1, 0, "R");

  // Jacoby gets the "no" side laid directly, then the "yes" side through Q's link, which adds
  // marks without clearing.
  s.mStartNewPath(8, "n");
  EXPECT_EQ(marked(s, 8), (std::vector<int>{0, 2}));
  s.mStartNewPath(0, "yny");
  s.mNextOnPath();
  s.mNextOnPath();
  s.mNextOnPath();
  EXPECT_EQ(s.mCurrentChart(), 8);
  EXPECT_EQ(marked(s, 8), (std::vector<int>{0, 1, 2}));
  s.mNextOnPath();
  expectCursor(s, 0, 1, "J1");
  // Laying Jacoby anew clears what both paths marked.
  s.mStartNewPath(8, "");
  EXPECT_EQ(marked(s, 8), std::vector<int>{0});
}

TEST_F(Charts, ExitsAndMovesFollowTheLines) {
  CFlowchartScreen s(f.folder());
  s.mSetStartLocation(0);
  s.mFollowNo();
  expectCursor(s, 1, 0, "R");
  s.mFollowNo();  // R has no exits
  expectCursor(s, 1, 0, "R");
  s.mMoveLeft();  // the root's "no" line points at R from the left
  expectCursor(s, 0, 0, "Root");
  s.mMoveLeft();  // U beside the root is not joined to it
  expectCursor(s, 0, 0, "Root");
  s.mMoveUp();  // nothing above
  expectCursor(s, 0, 0, "Root");
  s.mFollowYes();
  expectCursor(s, 1, 2, "P");
  s.mMoveUp();  // an empty cell
  expectCursor(s, 1, 2, "P");
  s.mMoveLeft();  // against the flow, round the corner, back to the root
  expectCursor(s, 0, 0, "Root");
  s.mMoveDown();
  expectCursor(s, 1, 2, "P");
  s.mMoveRight();
  expectCursor(s, 2, 2, "Q");
  s.mMoveUp();  // the line above Q passes by
  expectCursor(s, 2, 2, "Q");
  s.mMoveLeft();  // P's exit points at Q
  expectCursor(s, 1, 2, "P");
  s.mMoveHome();
  expectCursor(s, 0, 0, "Root");
  EXPECT_EQ(s.mLastFault(), "");
}

TEST_F(Charts, TheWindowHandsOverTheCellsOfItsRowsAndColumns) {
  CFlowchartScreen s(f.folder());
  s.mSetStartLocation(0);
  const auto cells = [&](int x0, int x1, int y0, int y1) {
    std::vector<std::pair<int, int>> out;
    for (const sFlowchartNode& n : s.mGetNodesInWindow(x0, x1, y0, y1)) out.emplace_back(n.m_column, n.m_row);
    return out;
  };
  using V = std::vector<std::pair<int, int>>;
  EXPECT_EQ(cells(-5, 5, -10, -1), V{});
  EXPECT_EQ(cells(-5, 5, 3, 20), V{});
  EXPECT_EQ(cells(-5, 5, 2, 1), V{});
  EXPECT_EQ(cells(0, 1, -5, 5), (V{{0, 0}, {1, 0}, {0, 1}, {1, 2}, {0, 2}}));
  EXPECT_EQ(cells(-5, 5, 1, 100), (V{{0, 1}, {2, 1}, {1, 2}, {2, 2}, {0, 2}}));
}

TEST_F(Charts, ALineToAnEmptyCellLeavesTheCursorWhereItStood) {
  CFlowchartScreen s(f.folder());
  s.mSetStartLocation(1);
  s.mFollowYes();
  expectCursor(s, 0, 0, "Root");
  EXPECT_NE(s.mLastFault(), "");
  s.mFollowNo();  // one connector, then nothing
  expectCursor(s, 0, 0, "Root");
  s.mMoveDown();
  expectCursor(s, 0, 0, "Root");
  s.mStartNewPath(1, "ny");
  EXPECT_EQ(marked(s, 1), (std::vector<int>{0, 1}));
  EXPECT_EQ(s.mPendingPath(), "");
  EXPECT_NE(s.mLastFault(), "");
  expectCursor(s, 0, 0, "Root");
  s.mNextOnPath();  // the marked connector leads nowhere
  expectCursor(s, 0, 0, "Root");
}

TEST_F(Charts, ALoopOfConnectorsEndsTheWalk) {
  CFlowchartScreen s(f.folder());
  s.mSetStartLocation(2);
  s.mFollowYes();
  expectCursor(s, 0, 0, "Root");
  EXPECT_NE(s.mLastFault().find("does not end"), std::string::npos);
  s.mFollowNo();  // a connector whose exit is -1 stays in its cell
  expectCursor(s, 0, 0, "Root");
  s.mStartNewPath(2, "yn");
  EXPECT_EQ(marked(s, 2), (std::vector<int>{0, 1, 2, 3, 4}));
  expectCursor(s, 0, 0, "Root");

  // Backwards: the way back out of the connector before B stays in its cell.
  s.mSetStartLocation(3);
  s.mFollowNo();
  expectCursor(s, 2, 0, "B");
  s.mMoveLeft();
  expectCursor(s, 2, 0, "B");
  EXPECT_NE(s.mLastFault().find("does not start"), std::string::npos);
}

TEST_F(Charts, ALinkToAnUnknownChartKeepsTheChartOnShow) {
  CFlowchartScreen s(f.folder());
  s.mStartNewPath(4, "yy");
  EXPECT_EQ(s.mPendingPath(), "yy");
  s.mNextOnPath();
  EXPECT_EQ(s.mCurrentChart(), 4);
  EXPECT_EQ(s.mGetLocation().m_chartId, "Overcall");
  expectCursor(s, 0, 0, "Root");
  EXPECT_NE(s.mLastFault().find("Nowhere"), std::string::npos);
  EXPECT_EQ(s.mPendingPath(), "yy");
}

TEST_F(Charts, AChartIndexOutsideTheTableChangesNothing) {
  CFlowchartScreen s(f.folder());
  s.mStartNewPath(0, "ynyn");
  for (int c : {-1, 45}) {
    try {
      s.mSetStartLocation(c);
      ADD_FAILURE();
    } catch (const std::out_of_range& e) {
      EXPECT_STREQ(e.what(), "CFlowchartScreen::mSetStartLocation()");
    }
    try {
      s.mStartNewPath(c, "y");
      ADD_FAILURE();
    } catch (const std::out_of_range& e) {
      EXPECT_STREQ(e.what(), "CFlowchartScreen::mStartNewPath()");
    }
  }
  EXPECT_EQ(s.mCurrentChart(), 0);
  EXPECT_EQ(s.mPendingPath(), "yn");
  EXPECT_EQ(marked(s, 0), (std::vector<int>{0, 1, 2, 5, 6}));
}

TEST_F(Charts, AChartNotReadKeepsTheWholePath) {
  CFlowchartScreen s(f.folder());
  s.mStartNewPath(20, "yny");
  EXPECT_EQ(marked(s, 20), std::vector<int>{0});
  EXPECT_EQ(s.mPendingPath(), "yny");
  for (auto move : {&CFlowchartScreen::mNextOnPath, &CFlowchartScreen::mFollowYes, &CFlowchartScreen::mMoveDown,
                    &CFlowchartScreen::mMoveRight}) {
    (s.*move)();
    expectCursor(s, 0, 0, "Flowchart not read");
  }
  EXPECT_EQ(s.mGetCommentary(), std::vector<std::string>{"Unable to read this flowchart."});
}

}  // namespace
