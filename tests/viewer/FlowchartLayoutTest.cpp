// The layout of a chart on its grid and the index of its elements by row.

#include <gtest/gtest.h>

#include "tests/viewer/ChartFileFixture.h"
#include "viewer/FlowchartScreen.h"

namespace {

using viewertest::Block;
using viewertest::Box;
using viewertest::ChartFolder;
using viewertest::ChartText;
using viewertest::Connector;

std::string chars(int n) { return std::string(static_cast<std::size_t>(n), 'w'); }

// Direction 0 steps down, 1 right, 2 up and 3 left, with rows growing downwards; 4 stays in its
// cell.
TEST(FlowchartLayout, DirectionSteps) {
  const int dx[] = {0, 1, 0, -1, 0};
  const int dy[] = {1, 0, -1, 0, 0};
  for (int d = 0; d <= 4; ++d) {
    EXPECT_EQ(DirectionDX(d), dx[d]) << d;
    EXPECT_EQ(DirectionDY(d), dy[d]) << d;
  }
  // The OR is 0 only when both steps are 0, so these numbers outside 0 to 4 move nowhere.
  for (int d : {-1, 5, 100}) EXPECT_EQ(DirectionDX(d) | DirectionDY(d), 0) << d;
}

TEST(FlowchartLayout, ColumnOffsetsFollowTheWidestBoxOfEachColumn) {
  struct Case {
    const char* what;
    std::vector<Block> blocks;
    std::vector<Box> boxes;
    std::vector<Connector> connectors;
    std::vector<int> x;  // layout X of each element in file order
  };
  // Column 0 lies at X 0, and neighbouring columns are set apart by the widths of both plus 15:
  // column 1 at 20 + 5 + 15 = 40, column -1 at -(20 + 10 + 15) = -45. In the second case the
  // connector column lies at 8 + 0 + 15 = 23 and column 2 at 23 + 0 + 6 + 15 = 44.
  const std::vector<Case> cases = {
      {"columns -1, 0, 1 of widths 10, 20, 5",
       {{{chars(20)}, {}, ""}, {{chars(10), "w"}, {}, ""}, {{chars(5)}, {}, ""}},
       {{0, 0, 0, -1, -1}, {1, -1, 0, -1, -1}, {2, 1, 0, -1, -1}},
       {},
       {0, -45, 40}},
      {"a column of connectors only has width 0",
       {{{chars(8)}, {}, ""}, {{chars(6)}, {}, ""}},
       {{0, 0, 0, 1, -1}, {1, 2, 0, -1, -1}},
       {{1, 1, 1, 0}},
       {0, 44, 23}},
      {"all in column 0",
       {{{chars(30)}, {}, ""}, {{}, {}, ""}},
       {{0, 0, 0, 0, -1}, {1, 0, 1, -1, -1}, {1, 0, 3, -1, -1}},
       {{0, 0, 0, 2}},
       {0, 0, 0, 0}},
  };
  ChartFolder f;
  for (const Case& c : cases) {
    f.write("Opening", ChartText({}, c.blocks, c.boxes, c.connectors));
    CFlowchartScreen s(f.folder());
    s.mLoadChart(0);
    // The placeholder has one element, fewer than any case here, so a file that was not read stops
    // the test before the indexing below.
    ASSERT_EQ(s.mNodes(0).size(), c.x.size()) << c.what;
    for (std::size_t i = 0; i < c.x.size(); ++i) EXPECT_EQ(s.mNodes(0)[i].m_layoutX, c.x[i]) << c.what << ", element " << i;
  }
}

TEST(FlowchartLayout, RowOffsetsAndTheRowIndex) {
  ChartFolder f;
  // Rows -1 (two lines), 0 (one line), 1 (connectors only), 2 (nothing), 3 (three lines).
  f.write("Opening",
          ChartText({}, {{{"root"}, {}, ""}, {{"a", "b"}, {}, ""}, {{"a", "b", "c"}, {}, ""}, {{}, {}, ""}},
                    {{0, 0, 0, 0, 2}, {1, 1, -1, -1, -1}, {2, 0, 3, -1, -1}, {3, 2, 0, -1, -1}},
                    {{0, 0, 0, 1}, {2, 2, 2, 1}}));
  CFlowchartScreen s(f.folder());
  s.mLoadChart(0);
  const std::vector<sFlowchartNode>& n = s.mNodes(0);
  EXPECT_EQ(n[0].m_layoutY, 0);
  EXPECT_EQ(n[1].m_layoutY, -5);      // 0 - 2 - 1 - 2
  EXPECT_EQ(n[4].m_layoutY, 3);       // 0 + 1 + 0 + 2
  EXPECT_EQ(n[2].m_layoutY, 3 + 2 + 5);  // row 2: + 0 + 0 + 2, row 3: + 0 + 3 + 2
  // Rows from -1: [1], [0, 3], [4, 5], [], [2]; the empty row has two equal starts.
  EXPECT_EQ(s.mRowOrder(0), (std::vector<int>{1, 0, 3, 4, 5, 2}));
  // Five rows have six starts: row r holds the entries of the row order from starts[r + 1] up to,
  // but not including, starts[r + 2]. For row 1 that is 3 up to 5, elements 4 and 5.
  EXPECT_EQ(s.mRowStarts(0), (std::vector<int>{0, 1, 3, 5, 5, 6}));
  for (std::size_t k = 0; k < n.size(); ++k)
    EXPECT_EQ(s.mFindNode(0, n[k].m_column, n[k].m_row), static_cast<int>(k)) << k;
  // An empty row, a free column in a filled row, then a row above and a row below the bounds.
  EXPECT_EQ(s.mFindNode(0, 0, 2), -1);
  EXPECT_EQ(s.mFindNode(0, 5, 0), -1);
  EXPECT_EQ(s.mFindNode(0, 0, -2), -1);
  EXPECT_EQ(s.mFindNode(0, 0, 4), -1);
}

TEST(FlowchartLayout, TheFirstOfTwoElementsInOneCellIsFound) {
  ChartFolder f;
  f.write("Opening", ChartText({}, {{{"a"}, {}, ""}, {{"b"}, {}, ""}}, {{0, 0, 0, -1, -1}, {1, 0, 0, -1, -1}}, {}));
  CFlowchartScreen s(f.folder());
  s.mLoadChart(0);
  EXPECT_EQ(s.mFindNode(0, 0, 0), 0);
}

}  // namespace
