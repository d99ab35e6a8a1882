#pragma once
// The model of the bidding-flowchart viewer: the table of the 45 charts that can be shown, each
// chart's intro text and elements (text boxes and the connectors that join them on a grid), the
// grid bounds and an index of the elements by row; and the viewing state: the current chart,
// the cursor and the part of a decision path that no chart has taken yet.
//
// A chart is read from its file ("<folder><id>.fv") the first time an operation needs it and
// laid out right after; until then it is one placeholder box that says "Flowchart not read".
// The object is a value: the chart list dialog and the viewer dialog work on their own copies.
//
// Every read of a chart file is checked: a count or a number that is missing, out of range or
// not a number, a box that names a missing text block, a direction outside -1..4 or a first box
// that is not the root at column 0, row 0 leaves the chart as it was (its placeholder, unread),
// never with elements half read. Navigation tests every cell lookup, bounds every walk along a
// line by the number of elements of the chart, and never makes an unknown chart current: an
// operation that meets such chart data leaves the cursor where it stood and says why in
// mLastFault().

#include <string>
#include <vector>

// One element of a chart: a text box or a connector (a piece of line that fills one cell).
struct sFlowchartNode {
  int m_column = 0;
  int m_row = 0;
  int m_layoutX = 0;  // offset of the cell's column, in character units
  int m_layoutY = 0;  // offset of the cell's row, in line units
  bool m_onPath = false;
  bool m_isBox = true;
  std::string m_linkedChart;  // box: id of the chart the box leads to, empty for none
  std::vector<std::string> m_boxLines;
  std::vector<std::string> m_commentLines;
  int m_yesExit = 4;   // box: direction of the "yes" line, 4 none
  int m_noExit = 4;    // box: direction of the "no" line, 4 none
  int m_entryDir = 4;  // connector: direction of travel into its cell
  int m_exitDir = 4;   // connector: direction of travel out of its cell
};

// Direction codes: 0 towards the next row, 1 towards the next column, 2 towards the previous
// row, 3 towards the previous column, 4 (and anything else) none.
int DirectionDX(const int& direction);
int DirectionDY(const int& direction);

// Where the viewer stands: the chart's id and the cursor's cell.
struct sFlowchartLocation {
  std::string m_chartId;
  int m_column = 0;
  int m_row = 0;
};

class CFlowchartScreen {
 public:
  static constexpr int kChartCount = 45;
  // A chart file larger than this is refused as damaged.
  static constexpr long long kMaxChartFileBytes = 8 * 1024 * 1024;

  // `folder` ends with the path separator; nothing is read yet.
  explicit CFlowchartScreen(const std::string& folder);

  // Reads chart c from its file unless it is read already (more than one element); a file that
  // is missing or malformed leaves the chart unread. An index outside the table throws
  // std::out_of_range("invalid vector<T> subscript").
  void mLoadChart(const int& chart);
  // Rebuilds the chart's row index from its elements and row bounds.
  void mBuildRowIndex(const int& chart);

  // The index of the chart with exactly this id, or -1.
  int mFindChart(const std::string& id) const;
  // The chart's intro (read first); "No such flowchart" for an index outside the table.
  std::vector<std::string> mGetIntroLines(const int& chart);
  std::vector<std::string> mGetChartTitles() const { return m_chartTitles; }
  // Makes the chart current with the cursor on its root; std::out_of_range
  // ("CFlowchartScreen::mSetStartLocation()") for an index outside the table.
  void mSetStartLocation(const int& chart);
  // Clears the chart's earlier marks, reads it and lays the "y"/"n" path from its root;
  // std::out_of_range("CFlowchartScreen::mStartNewPath()") for an index outside the table.
  void mStartNewPath(const int& chart, const std::string& path);
  // Lays m_pendingPath on the current chart from its root; the cursor ends on the root.
  void mLayPath();

  // Cursor moves. Each leaves the cursor on a box; one that meets an empty cell, a line that
  // does not end, or a link to an unknown chart leaves it where it stood (see mLastFault()).
  void mNextOnPath();  // one step along the marks, or into the chart a marked end box leads to
  void mFollowYes();
  void mFollowNo();
  void mMoveRight();
  void mMoveLeft();
  void mMoveDown();
  void mMoveUp();
  // Column 0, row 0 of the current chart.
  void mMoveHome();

  // The element in that cell of the chart, or -1.
  int mFindNode(const int& chart, const int& column, const int& row) const;
  // Copies of the current chart's elements inside the window, rows ascending.
  std::vector<sFlowchartNode> mGetNodesInWindow(const int& minColumn, const int& maxColumn, const int& minRow,
                                                const int& maxRow) const;

  // The viewer's reads.
  sFlowchartLocation mGetLocation() const { return {m_currentChartId, m_cursorColumn, m_cursorRow}; }
  // A copy of the current chart's element in that cell; an empty cell throws
  // std::out_of_range("invalid vector<T> subscript").
  sFlowchartNode mGetNodeAt(const int& column, const int& row) const;
  std::vector<std::string> mGetCommentary() const;
  const sFlowchartNode& mCursorNode() const;
  int mCurrentChart() const { return m_currentChart; }
  const std::string& mPendingPath() const { return m_pendingPath; }
  // Why the last navigation operation refused to move; empty when it did not.
  const std::string& mLastFault() const { return m_lastFault; }

  // The per-chart records, for the painter and the tests.
  const std::vector<sFlowchartNode>& mNodes(const int& chart) const;
  const std::vector<int>& mRowOrder(const int& chart) const;
  const std::vector<int>& mRowStarts(const int& chart) const;
  const std::vector<std::string>& mChartIds() const { return m_chartIds; }
  int mMinColumn(const int& chart) const;
  int mMaxColumn(const int& chart) const;
  int mMinRow(const int& chart) const;
  int mMaxRow(const int& chart) const;
  bool mIsRead(const int& chart) const { return mNodes(chart).size() > 1; }

 private:
  struct sCursor {
    int column, row, node;
  };
  sCursor mSaveCursor() const { return {m_cursorColumn, m_cursorRow, m_cursorNode}; }
  void mRestoreCursor(const sCursor& c);
  void mCursorToRoot();
  void mLayout(const int& chart);
  // The cursor steps one cell in the direction; false (cursor unchanged) at an empty cell.
  bool mStepTo(const int& direction);
  // Along connectors from the cursor cell to the next box (forward) or back to the box a line
  // starts from (backward); false at an empty cell or after more steps than the chart has
  // elements (a loop of connectors).
  bool mWalkForward();
  bool mWalkBackward();
  // Leaves along an exit and walks on to the next box; on failure the cursor is restored.
  void mTakeExit(const int& direction);
  void mMove(const int& direction, const int& opposite);
  sFlowchartNode& mNodeRef(const int& chart, const int& node);
  const sFlowchartNode& mNodeRef(const int& chart, const int& node) const;

  std::vector<std::vector<sFlowchartNode>> m_nodes;
  std::vector<std::vector<int>> m_rowOrder;
  std::vector<std::vector<int>> m_rowStarts;
  std::vector<std::string> m_chartIds;
  std::vector<std::string> m_chartTitles;
  std::vector<std::vector<std::string>> m_introLines;
  std::string m_currentChartId;
  int m_cursorColumn = 0;
  int m_cursorRow = 0;
  int m_currentChart = 0;
  int m_cursorNode = 0;
  std::string m_folder;
  std::string m_pendingPath;
  std::vector<int> m_minColumn;
  std::vector<int> m_maxColumn;
  std::vector<int> m_minRow;
  std::vector<int> m_maxRow;
  std::string m_lastFault;
};

// The chart table: id and title of every chart the viewer shows, in table order.
struct sFlowchartTitle {
  const char* id;
  const char* title;
};
const std::vector<sFlowchartTitle>& FlowchartTable();
