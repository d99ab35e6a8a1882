/*
 * Checks what a CFlowchartScreen holds when it is built, how it answers a chart index outside its
 * table, and that a copy shares no state with its source. The first two tests name a folder
 * without charts, so they see only placeholders. The third writes two chart files before it builds
 * the screen, then starts a path in one and moves the copy to the other. A chart is read only when
 * it is needed, and mIsRead tells a read chart from a placeholder.
 */
#include "viewer/FlowchartScreen.h"

#include <gtest/gtest.h>

#include "tests/viewer/ChartFileFixture.h"

namespace {

using viewertest::Block;
using viewertest::Box;
using viewertest::ChartFolder;
using viewertest::ChartText;

TEST(FlowchartScreen, ANewScreenHoldsTheWholeTableAsPlaceholders) {
  CFlowchartScreen s("/nowhere/");
  ASSERT_EQ(s.mChartIds().size(), 45u);
  ASSERT_EQ(s.mGetChartTitles().size(), 45u);
  EXPECT_EQ(s.mChartIds()[0], "Opening");
  EXPECT_EQ(s.mChartIds()[8], "Jacoby");
  EXPECT_EQ(s.mChartIds()[44], "PGF");
  EXPECT_EQ(s.mGetChartTitles()[2], "Deciding on an Opening Bid (La Majeure 5eme)");
  EXPECT_EQ(s.mCurrentChart(), 0);
  EXPECT_EQ(s.mPendingPath(), "");
  for (int c = 0; c < 45; ++c) {
    ASSERT_EQ(s.mNodes(c).size(), 1u) << c;
    const sFlowchartNode& n = s.mNodes(c)[0];
    EXPECT_TRUE(n.m_isBox);
    EXPECT_EQ(n.m_column, 0);
    EXPECT_EQ(n.m_row, 0);
    EXPECT_EQ(n.m_boxLines, std::vector<std::string>{"Flowchart not read"});
    EXPECT_EQ(n.m_commentLines, std::vector<std::string>{"Unable to read this flowchart."});
    EXPECT_EQ(n.m_yesExit, 4);
    EXPECT_EQ(n.m_noExit, 4);
    EXPECT_EQ(n.m_entryDir, 4);
    EXPECT_EQ(n.m_exitDir, 4);
    EXPECT_EQ(s.mRowOrder(c), std::vector<int>{0});
    // One row that runs from entry 0 up to, but not including, entry 1 of the row order.
    EXPECT_EQ(s.mRowStarts(c), (std::vector<int>{0, 1}));
    // The four bounds are ORed together, so a single nonzero one, even a negative one, makes the
    // result differ from 0.
    EXPECT_EQ(s.mMinColumn(c) | s.mMaxColumn(c) | s.mMinRow(c) | s.mMaxRow(c), 0);
    EXPECT_FALSE(s.mIsRead(c));
  }
  // Reading the intro of a chart without a file keeps the placeholder intro.
  EXPECT_EQ(s.mGetIntroLines(3), std::vector<std::string>{"Unable to read this flowchart intro."});
}

TEST(FlowchartScreen, AChartIndexOutsideTheTableIsRefused) {
  CFlowchartScreen s("/nowhere/");
  for (int c : {-1, 45, 1000}) {
    EXPECT_EQ(s.mGetIntroLines(c), std::vector<std::string>{"No such flowchart"}) << c;
    // EXPECT_THROW cannot look at the message, so the exception is caught by hand, and ADD_FAILURE
    // reports a call that returns normally.
    try {
      s.mLoadChart(c);
      ADD_FAILURE() << c;
    } catch (const std::out_of_range& e) {
      EXPECT_STREQ(e.what(), "invalid vector<T> subscript");
    }
    EXPECT_THROW(s.mNodes(c), std::out_of_range);
    EXPECT_EQ(s.mFindNode(0, 0, 0), 0);
  }
}

TEST(FlowchartScreen, ACopyHasChartsOfItsOwn) {
  ChartFolder f;
  const std::string two = ChartText({"Two boxes"}, {{{"Root"}, {"root"}, ""}, {{"End"}, {"end"}, ""}},
                                    {{0, 0, 0, 0, -1}, {1, 0, 1, -1, -1}}, {});
  f.write("Opening", two);
  f.write("AOpening", two);
  CFlowchartScreen original(f.folder());
  original.mStartNewPath(0, "y");
  CFlowchartScreen copy = original;
  EXPECT_EQ(copy.mNodes(0).size(), 2u);
  EXPECT_TRUE(copy.mNodes(0)[1].m_onPath);
  EXPECT_EQ(copy.mGetIntroLines(0), original.mGetIntroLines(0));
  EXPECT_EQ(copy.mRowStarts(0), original.mRowStarts(0));
  EXPECT_EQ(copy.mMaxRow(0), 1);

  // Chart 1 is read through the copy alone; the original must still count it as unread and stay on
  // chart 0.
  copy.mSetStartLocation(1);
  EXPECT_TRUE(copy.mIsRead(1));
  EXPECT_FALSE(original.mIsRead(1));
  EXPECT_EQ(original.mCurrentChart(), 0);
  // Marks laid in the copy stay in the copy.
  copy.mStartNewPath(0, "");
  EXPECT_FALSE(copy.mNodes(0)[1].m_onPath);
  EXPECT_TRUE(original.mNodes(0)[1].m_onPath);
}

}  // namespace
