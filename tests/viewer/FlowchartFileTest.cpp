// Reading chart files: the format, the counts, and files that are damaged.

#include <gtest/gtest.h>

#include "tests/viewer/ChartFileFixture.h"
#include "viewer/FlowchartScreen.h"

namespace {

using viewertest::Block;
using viewertest::Box;
using viewertest::ChartFolder;
using viewertest::ChartText;
using viewertest::Connector;

// Root at (0,0) with "yes" down to a connector and a box, "no" right to a box that leads to
// Jacoby; the second text block is used twice.
std::string sampleChart() {
  // A block holds box lines, commentary lines and a linked chart id; a box gives block, column,
  // row, yes exit and no exit; a connector gives entry, exit, column and row. So {1, -2, 3, -1, 1}
  // puts block 1 at column -2, row 3, with only a no exit. Four boxes and two connectors make six
  // elements, the number the tests below tell from the placeholder's one.
  return ChartText({"First intro line", "  second, with its spaces  "},
                   {{{"Root?"}, {"Node: Root", "asks"}, ""},
                    {{"End", "of chart"}, {"Node: End"}, ""},
                    {{"Jacoby"}, {"Node: Go"}, "Jacoby"}},
                   {{0, 0, 0, 0, 1}, {1, 0, 2, -1, -1}, {2, 1, 0, -1, 4}, {1, -2, 3, -1, 1}},
                   {{0, 0, 0, 1}, {-1, -1, 3, 4}});
}

// Checks what a screen shows for a chart it could not read: one box with fixed texts in the root
// cell. The intro is not compared here.
void expectPlaceholder(const CFlowchartScreen& s, int chart) {
  // A failed ASSERT leaves only this helper, not the test that called it; it keeps the [0] below
  // from reaching into an empty list.
  ASSERT_EQ(s.mNodes(chart).size(), 1u);
  EXPECT_EQ(s.mNodes(chart)[0].m_boxLines, std::vector<std::string>{"Flowchart not read"});
  EXPECT_EQ(s.mNodes(chart)[0].m_commentLines, std::vector<std::string>{"Unable to read this flowchart."});
  // The bitwise OR is 0 only when all four bounds are 0, negative ones included.
  EXPECT_EQ(s.mMinColumn(chart) | s.mMaxColumn(chart) | s.mMinRow(chart) | s.mMaxRow(chart), 0);
  EXPECT_EQ(s.mRowStarts(chart), (std::vector<int>{0, 1}));
}

TEST(FlowchartFile, ReadsIntroBlocksBoxesAndConnectorsInFileOrder) {
  ChartFolder f;
  f.write("Opening", sampleChart());
  CFlowchartScreen s(f.folder());
  EXPECT_EQ(s.mGetIntroLines(0), (std::vector<std::string>{"First intro line", "  second, with its spaces  "}));
  const std::vector<sFlowchartNode>& n = s.mNodes(0);
  ASSERT_EQ(n.size(), 6u);
  // Boxes first, then connectors; exits of -1 become 4, a connector keeps -1 as read.
  EXPECT_TRUE(n[0].m_isBox);
  EXPECT_EQ(n[0].m_yesExit, 0);
  EXPECT_EQ(n[0].m_noExit, 1);
  EXPECT_EQ(n[1].m_boxLines, (std::vector<std::string>{"End", "of chart"}));
  EXPECT_EQ(n[1].m_yesExit, 4);
  EXPECT_EQ(n[1].m_noExit, 4);
  EXPECT_EQ(n[2].m_linkedChart, "Jacoby");
  EXPECT_EQ(s.mFindChart(n[2].m_linkedChart), 8);
  EXPECT_EQ(n[1].m_linkedChart, "");
  // Boxes 1 and 3 both name block 1, so both carry its full texts, while the exits belong to the
  // box: no exit 4 on the first, 1 on the second.
  EXPECT_EQ(n[3].m_boxLines, n[1].m_boxLines);
  EXPECT_EQ(n[3].m_commentLines, n[1].m_commentLines);
  EXPECT_EQ(n[3].m_noExit, 1);
  EXPECT_FALSE(n[4].m_isBox);
  EXPECT_EQ(n[4].m_entryDir, 0);
  EXPECT_EQ(n[4].m_exitDir, 0);
  EXPECT_TRUE(n[4].m_boxLines.empty());
  EXPECT_EQ(n[4].m_yesExit, 4);
  EXPECT_EQ(n[5].m_entryDir, -1);
  EXPECT_EQ(n[5].m_exitDir, -1);
  EXPECT_EQ(n[5].m_column, 3);
  EXPECT_EQ(n[5].m_row, 4);
  // The minimum column comes from the box at (-2,3) and both maxima from the connector at (3,4),
  // so both kinds of element count towards the bounds.
  EXPECT_EQ(s.mMinColumn(0), -2);
  EXPECT_EQ(s.mMaxColumn(0), 3);
  EXPECT_EQ(s.mMinRow(0), 0);
  EXPECT_EQ(s.mMaxRow(0), 4);
}

TEST(FlowchartFile, BoundsAlwaysHoldTheRootCell) {
  ChartFolder f;
  f.write("Opening", ChartText({}, {{{"x"}, {}, ""}}, {{0, 0, 0, 1, -1}, {0, 5, 2, -1, -1}}, {{1, 1, 1, 0}}));
  CFlowchartScreen s(f.folder());
  EXPECT_EQ(s.mGetIntroLines(0), std::vector<std::string>{});  // I = 0: no intro, not the placeholder's
  EXPECT_EQ(s.mMinColumn(0), 0);
  EXPECT_EQ(s.mMaxColumn(0), 5);
  EXPECT_EQ(s.mMinRow(0), 0);
  EXPECT_EQ(s.mMaxRow(0), 2);
}

// A failed read is not final: while the placeholder stands, the next call that needs the chart
// looks for the file again. Here mGetIntroLines does so, with no new mSetStartLocation after the
// file appears.
TEST(FlowchartFile, AMissingFileIsLookedForAgainAtTheNextNeed) {
  ChartFolder f;
  CFlowchartScreen s(f.folder());
  s.mSetStartLocation(0);
  expectPlaceholder(s, 0);
  EXPECT_EQ(s.mGetIntroLines(0), std::vector<std::string>{"Unable to read this flowchart intro."});
  EXPECT_EQ(s.mLastFault(), "");  // a missing chart is met silently
  f.write("Opening", sampleChart());
  EXPECT_EQ(s.mGetIntroLines(0)[0], "First intro line");
  EXPECT_EQ(s.mNodes(0).size(), 6u);
  // Once read, the chart is not read again.
  f.remove("Opening");
  s.mSetStartLocation(0);
  EXPECT_EQ(s.mNodes(0).size(), 6u);
}

// A chart of a single box has as many elements as the placeholder and is likewise read again, so
// the second intro replaces the first.
TEST(FlowchartFile, AChartOfOneBoxIsReadAgainAtEveryNeed) {
  ChartFolder f;
  f.write("Opening", ChartText({"one"}, {{{"Only"}, {}, ""}}, {{0, 0, 0, -1, -1}}, {}));
  CFlowchartScreen s(f.folder());
  EXPECT_EQ(s.mGetIntroLines(0), std::vector<std::string>{"one"});
  f.write("Opening", ChartText({"again"}, {{{"Only"}, {}, ""}}, {{0, 0, 0, -1, -1}}, {}));
  EXPECT_EQ(s.mGetIntroLines(0), std::vector<std::string>{"again"});
  ASSERT_EQ(s.mNodes(0).size(), 1u);
  EXPECT_EQ(s.mNodes(0)[0].m_boxLines, std::vector<std::string>{"Only"});
}

// Chart 0 gets text after its last record, some of it starting with a number; chart 1 is the same
// chart with each line ended by a carriage return and a line feed. Both must read alike.
TEST(FlowchartFile, CarriageReturnsAndTrailingTextChangeNothing) {
  ChartFolder f;
  std::string crlf;
  for (char c : sampleChart()) crlf += c == '\n' ? std::string("\r\n") : std::string(1, c);
  f.write("Opening", sampleChart() + "anything after the last record\n12 x\n");
  f.write("AOpening", crlf);
  CFlowchartScreen s(f.folder());
  s.mLoadChart(0);
  s.mLoadChart(1);
  ASSERT_EQ(s.mNodes(0).size(), s.mNodes(1).size());
  EXPECT_EQ(s.mGetIntroLines(0), s.mGetIntroLines(1));
  for (std::size_t i = 0; i < s.mNodes(0).size(); ++i) {
    EXPECT_EQ(s.mNodes(0)[i].m_boxLines, s.mNodes(1)[i].m_boxLines) << i;
    EXPECT_EQ(s.mNodes(0)[i].m_linkedChart, s.mNodes(1)[i].m_linkedChart) << i;
    // A carriage return left on a box line would widen its column by one character and shift the
    // neighbours, so the layout is compared as well as the texts.
    EXPECT_EQ(s.mNodes(0)[i].m_layoutX, s.mNodes(1)[i].m_layoutX) << i;
  }
}

// The rest of a count's line is dropped, so "1 trailing words" is 1 and the intro starts on the
// next line. The box record takes its seven numbers from four lines: 0, then 0 0, then 0 0 -1,
// then -1. The last 0 is the connector count.
TEST(FlowchartFile, NumbersOfOneItemMayRunOverSeveralLines) {
  ChartFolder f;
  f.write("Opening", "a\nb\n  1 trailing words\nintro\n1\n1\nRoot\n0\n\n1\n0\n0 0\n0 0 -1\n-1\n0\n");
  CFlowchartScreen s(f.folder());
  EXPECT_EQ(s.mGetIntroLines(0), std::vector<std::string>{"intro"});
  ASSERT_EQ(s.mNodes(0).size(), 1u);
  EXPECT_EQ(s.mNodes(0)[0].m_boxLines, std::vector<std::string>{"Root"});
}

// Every cut of a sound file either leaves the chart as it was or, cut only after its last
// record, reads the whole chart: nothing is half read and no count is taken from nowhere.
TEST(FlowchartFile, ACutFileLeavesTheChartAsItWas) {
  ChartFolder f;
  const std::string whole = sampleChart();
  for (std::size_t cut = 0; cut < whole.size(); ++cut) {
    f.write("Opening", whole.substr(0, cut));
    CFlowchartScreen s(f.folder());
    s.mStartNewPath(0, "yyn");
    const std::size_t n = s.mNodes(0).size();
    // 1 is the placeholder, 6 the whole chart; a number between them would mean that part of a
    // half read file was kept.
    ASSERT_TRUE(n == 1 || n == 6) << "cut at " << cut;
    if (n == 1) {
      expectPlaceholder(s, 0);
      EXPECT_EQ(s.mGetIntroLines(0), std::vector<std::string>{"Unable to read this flowchart intro."}) << cut;
    }
  }
}

TEST(FlowchartFile, DamagedFilesLeaveThePlaceholder) {
  const std::string good = sampleChart();
  struct Case {
    const char* what;
    std::string text;
  };
  // With six numbers in the box record, the reader goes on to the next line and takes the
  // connector count 0 as the seventh, so the count itself is then missing. The long intro
  // announces 5 lines and only two follow.
  const std::vector<Case> cases = {
      {"empty file", ""},
      {"a count that is not a number", "a\nb\nabc\n"},
      {"a count beyond int", "a\nb\n99999999999\n"},
      {"a block count of -1: the boxes name no block", ChartText({}, {}, {{0, 0, 0, -1, -1}}, {})},
      {"a block number past the blocks", ChartText({}, {{{"x"}, {}, ""}}, {{0, 0, 0, -1, -1}, {1, 0, 1, -1, -1}}, {})},
      {"a negative block number", ChartText({}, {{{"x"}, {}, ""}}, {{-1, 0, 0, -1, -1}}, {})},
      {"an exit that is no direction", ChartText({}, {{{"x"}, {}, ""}}, {{0, 0, 0, 7, -1}}, {})},
      {"a connector direction that is no direction", ChartText({}, {{{"x"}, {}, ""}}, {{0, 0, 0, 0, -1}}, {{0, 9, 0, 1}})},
      {"no box at all", ChartText({}, {{{"x"}, {}, ""}}, {}, {{0, 0, 0, 1}})},
      {"a first box away from the root cell", ChartText({}, {{{"x"}, {}, ""}}, {{0, 1, 0, -1, -1}}, {})},
      {"a cell beyond the grid", ChartText({}, {{{"x"}, {}, ""}}, {{0, 0, 0, -1, -1}, {0, 2000000000, 0, -1, -1}}, {})},
      {"a box record of six numbers", "a\nb\n0\n1\n1\nx\n0\n\n1\n0 0 0 0 -1 -1\n0\n"},
      {"a number with letters inside a record", "a\nb\n0\n1\n1\nx\n0\n\n1\n0 0 0 0x -1 -1 -1\n0\n"},
      {"an intro longer than the file", "a\nb\n5\none\ntwo\n"},
      {"a connector count without its records", good.substr(0, good.rfind("0 0 0 -1"))},
  };
  ChartFolder f;
  for (const Case& c : cases) {
    f.write("Opening", c.text);
    CFlowchartScreen s(f.folder());
    s.mSetStartLocation(0);
    SCOPED_TRACE(c.what);
    expectPlaceholder(s, 0);
    EXPECT_EQ(s.mGetIntroLines(0), std::vector<std::string>{"Unable to read this flowchart intro."});
    EXPECT_EQ(s.mCursorNode().m_boxLines, std::vector<std::string>{"Flowchart not read"});
  }
  // A damaged file says so, where a missing one does not.
  f.write("Opening", cases[1].text);
  CFlowchartScreen s(f.folder());
  s.mLoadChart(0);
  EXPECT_NE(s.mLastFault().find("damaged"), std::string::npos);
}

// A negative count takes no lines, so the next line is already the next item: after -3 comes the
// block count 2, after -4 the commentary count 0. Two boxes with the right texts show that the
// reader stayed in step.
TEST(FlowchartFile, NegativeCountsReadNothing) {
  ChartFolder f;
  // I = -3, then block 0 with M = -1 and block 1 with L = -4, then C = -2.
  f.write("Opening", "a\nb\n-3\n2\n1\nRoot\n-1\n\n-4\n0\n\n2\n0 0 0 0 0 -1 -1\n1 0 1 0 0 -1 -1\n-2\n");
  CFlowchartScreen s(f.folder());
  EXPECT_EQ(s.mGetIntroLines(0), std::vector<std::string>{});
  ASSERT_EQ(s.mNodes(0).size(), 2u);
  EXPECT_EQ(s.mNodes(0)[0].m_boxLines, std::vector<std::string>{"Root"});
  EXPECT_TRUE(s.mNodes(0)[0].m_commentLines.empty());
  EXPECT_TRUE(s.mNodes(0)[1].m_boxLines.empty());
}

TEST(FlowchartFile, BoxesSharingABlockCannotMultiplyItBeyondBounds) {
  ChartFolder f;
  // One block of a megabyte named by 80 boxes: 80 copies of it are more than a chart may hold.
  std::vector<Box> boxes;
  // Separate columns, with the first box in the root cell, leave the size as the reason for
  // refusal: 80 copies of 1048576 characters make 83886080, though the file holds the text once.
  for (int i = 0; i < 80; ++i) boxes.push_back({0, i, 0, -1, -1});
  f.write("Opening", ChartText({}, {{{std::string(1 << 20, 'x')}, {}, ""}}, boxes, {}));
  CFlowchartScreen s(f.folder());
  s.mLoadChart(0);
  expectPlaceholder(s, 0);
  // The same with a few boxes reads.
  boxes.resize(3);
  f.write("Opening", ChartText({}, {{{std::string(1 << 20, 'x')}, {}, ""}}, boxes, {}));
  s.mLoadChart(0);
  EXPECT_EQ(s.mNodes(0).size(), 3u);
}

}  // namespace
