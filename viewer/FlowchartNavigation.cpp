// Navigation on the charts: lookups by id and by cell, making a chart current, laying a decision
// path, stepping along it (into the chart an end box leads to), following a box's exits and the
// four directional moves.
//
// Chart data that does not hold together (an exit or a line that leads to an empty cell, a loop
// of connectors, a link to a chart the table does not have) stops the operation where it met it:
// the cursor goes back to the box it stood on and mLastFault() says what was met.

#include <string>

#include "viewer/FlowchartScreen.h"
#include "viewer/FlowchartScreenInternal.h"

using flowchart_detail::At;

// Exact, case-sensitive scan in table order. The result indexes every per-chart vector, and -1 is
// what lets mNextOnPath refuse a link before it changes the current chart.
int CFlowchartScreen::mFindChart(const std::string& id) const {
  for (std::size_t i = 0; i < m_chartIds.size(); ++i)
    if (m_chartIds[i] == id) return static_cast<int>(i);
  return -1;
}

// Scans one row only: the elements of row r sit in order[starts[r - minRow]] up to, not including,
// order[starts[r - minRow + 1]]. With the placeholder's starts {0, 1}, row 0 scans k = 0, while
// row 1 gives r + 1 = 2, not below the size 2, and so -1. If two elements share a cell the lower
// index wins, so a box comes before a connector.
int CFlowchartScreen::mFindNode(const int& chart, const int& column, const int& row) const {
  const std::vector<int>& starts = At(m_rowStarts, chart);
  const std::vector<int>& order = At(m_rowOrder, chart);
  const std::vector<sFlowchartNode>& nodes = At(m_nodes, chart);
  // Widened first, because a row such as 2147483647 less a minimum row of -5 would overflow int.
  const long long r = static_cast<long long>(row) - At(m_minRow, chart);
  if (r < 0 || r + 1 >= static_cast<long long>(starts.size())) return -1;
  const int ri = static_cast<int>(r);
  for (int k = At(starts, ri); k < At(starts, ri + 1); ++k) {
    const int n = At(order, k);
    if (At(nodes, n).m_column == column) return n;
  }
  return -1;
}

// A bad index gives a line of text here, where mSetStartLocation throws. A chart whose file cannot
// be read keeps the intro line set by the constructor. The current chart and the cursor are not
// touched.
std::vector<std::string> CFlowchartScreen::mGetIntroLines(const int& chart) {
  static const std::vector<std::string> kNoSuchChart{"No such flowchart"};
  if (chart < 0 || chart >= static_cast<int>(m_nodes.size())) return kNoSuchChart;
  mLoadChart(chart);
  return m_introLines[static_cast<std::size_t>(chart)];
}

// Needs no lookup: the placeholder and any chart that readChart accepts have element 0 in cell 0,
// 0, so the three fields agree.
void CFlowchartScreen::mCursorToRoot() {
  m_cursorColumn = 0;
  m_cursorRow = 0;
  m_cursorNode = 0;
}

// The chart is not part of the saved cursor, so this only undoes moves made within one chart.
void CFlowchartScreen::mRestoreCursor(const sCursor& c) {
  m_cursorColumn = c.column;
  m_cursorRow = c.row;
  m_cursorNode = c.node;
}

void CFlowchartScreen::mSetStartLocation(const int& chart) {
  if (chart < 0 || chart >= static_cast<int>(m_nodes.size()))
    throw std::out_of_range("CFlowchartScreen::mSetStartLocation()");
  // Cleared before the load, so that a damaged-file message from mLoadChart is still there for the
  // caller.
  m_lastFault.clear();
  m_currentChart = chart;
  mLoadChart(chart);
  m_currentChartId = m_chartIds[static_cast<std::size_t>(chart)];
  mCursorToRoot();
}

void CFlowchartScreen::mStartNewPath(const int& chart, const std::string& path) {
  if (chart < 0 || chart >= static_cast<int>(m_nodes.size()))
    throw std::out_of_range("CFlowchartScreen::mStartNewPath()");
  m_lastFault.clear();
  m_currentChart = chart;
  std::vector<sFlowchartNode>& nodes = m_nodes[static_cast<std::size_t>(chart)];
  // mLayPath marks element 0 before any other, so an unmarked root means there are no marks to
  // clear. The clearing is needed because mLoadChart returns at once for a chart already read and
  // would leave the old marks.
  if (At(nodes, 0).m_onPath)
    for (sFlowchartNode& n : nodes) n.m_onPath = false;
  mLoadChart(chart);
  m_pendingPath = path;
  mLayPath();
}

// The cursor fields are written only after the lookup succeeds. A direction without an offset,
// such as 4, looks up the cursor's own cell and succeeds without moving; a connector with such an
// exit is stopped by the step limit of the walks.
bool CFlowchartScreen::mStepTo(const int& direction) {
  const int column = m_cursorColumn + DirectionDX(direction);
  const int row = m_cursorRow + DirectionDY(direction);
  const int n = mFindNode(m_currentChart, column, row);
  if (n < 0) {
    m_lastFault = "The flowchart " + m_currentChartId + " has no box or line at column " + std::to_string(column) +
                  ", row " + std::to_string(row) + ".";
    return false;
  }
  m_cursorColumn = column;
  m_cursorRow = row;
  m_cursorNode = n;
  return true;
}

// Returns true without a step when the cursor is already on a box. On failure the cursor is left
// on the connector reached, so the caller has to restore it.
bool CFlowchartScreen::mWalkForward() {
  // A line of connectors passes each cell of the chart at most once.
  const std::size_t limit = At(m_nodes, m_currentChart).size();
  for (std::size_t steps = 0; !mCursorNode().m_isBox; ++steps) {
    if (steps >= limit) {
      m_lastFault = "A line of the flowchart " + m_currentChartId + " does not end at a box.";
      return false;
    }
    if (!mStepTo(mCursorNode().m_exitDir)) return false;
  }
  return true;
}

bool CFlowchartScreen::mWalkBackward() {
  const std::size_t limit = At(m_nodes, m_currentChart).size();
  for (std::size_t steps = 0; !mCursorNode().m_isBox; ++steps) {
    if (steps >= limit) {
      m_lastFault = "A line of the flowchart " + m_currentChartId + " does not start at a box.";
      return false;
    }
    // m_entryDir tells how the line came into this cell, so the cell before it lies the other way:
    // a connector at column 2 with entry 1 was entered from column 1.
    const int back = mCursorNode().m_entryDir;
    // Against the direction of travel: the opposite step.
    const int column = m_cursorColumn - DirectionDX(back);
    const int row = m_cursorRow - DirectionDY(back);
    const int n = mFindNode(m_currentChart, column, row);
    if (n < 0) {
      m_lastFault = "The flowchart " + m_currentChartId + " has no box or line at column " + std::to_string(column) +
                    ", row " + std::to_string(row) + ".";
      return false;
    }
    m_cursorColumn = column;
    m_cursorRow = row;
    m_cursorNode = n;
  }
  return true;
}

// Each letter is used up at one box, "y" taking the yes exit and any other letter the no exit.
// Letters that meet a box without that exit stay in m_pendingPath for the chart it links to. With
// "yny", if "y" reaches a box whose no exit is 4, "ny" is left over.
void CFlowchartScreen::mLayPath() {
  m_currentChartId = At(m_chartIds, m_currentChart);
  mCursorToRoot();
  // A copy, because m_pendingPath is emptied now and may receive the tail of these same letters
  // below.
  const std::string letters = m_pendingPath;
  m_pendingPath.clear();
  std::vector<sFlowchartNode>& nodes = At(m_nodes, m_currentChart);
  At(nodes, 0).m_onPath = true;
  for (std::size_t i = 0; i < letters.size(); ++i) {
    const sFlowchartNode& box = mCursorNode();
    const int exit = letters[i] == 'y' ? box.m_yesExit : box.m_noExit;
    if (exit == 4) {
      // Starts at letter i itself, which this chart has not used.
      m_pendingPath = letters.substr(i);
      break;
    }
    // Every cell passed is marked, connectors and the box the line ends at.
    bool sound = mStepTo(exit);
    if (sound) nodes[static_cast<std::size_t>(m_cursorNode)].m_onPath = true;
    // The same walk as mWalkForward, written out because each cell has to be marked as it is
    // passed; mNextOnPath finds its way by those marks.
    for (std::size_t steps = 0; sound && !mCursorNode().m_isBox; ++steps) {
      if (steps >= nodes.size()) {
        m_lastFault = "A line of the flowchart " + m_currentChartId + " does not end at a box.";
        sound = false;
        break;
      }
      sound = mStepTo(mCursorNode().m_exitDir);
      if (sound) nodes[static_cast<std::size_t>(m_cursorNode)].m_onPath = true;
    }
    // The rest of the path has no place on a chart whose line breaks off.
    if (!sound) break;
  }
  mCursorToRoot();
}

// The second walk runs only if the first step succeeded. Restoring the cursor keeps m_lastFault,
// so the reason stays readable.
void CFlowchartScreen::mTakeExit(const int& direction) {
  const sCursor before = mSaveCursor();
  if (!mStepTo(direction) || !mWalkForward()) mRestoreCursor(before);
}

// Does nothing on a box off the path. A link is looked at before the exits, and following it lays
// the remaining letters on the target chart, with the cursor on its root.
void CFlowchartScreen::mNextOnPath() {
  m_lastFault.clear();
  const sFlowchartNode& box = mCursorNode();
  if (!box.m_onPath) return;
  if (!box.m_linkedChart.empty()) {
    const int target = mFindChart(box.m_linkedChart);
    if (target < 0) {
      m_lastFault = "The flowchart " + box.m_linkedChart + " is not among the flowcharts.";
      return;
    }
    m_currentChart = target;
    // If the file cannot be read, the target stays a placeholder without exits, and mLayPath then
    // keeps all the remaining letters pending.
    mLoadChart(m_currentChart);
    mLayPath();
    return;
  }
  const auto marked = [this](int exit) {
    // Without this test an exit of 4 would look up the box's own cell, which is marked, and count
    // as a way on.
    if (exit == 4) return false;
    // Testing the neighbouring cell is enough, since mLayPath marks connectors as well as boxes.
    const int n = mFindNode(m_currentChart, m_cursorColumn + DirectionDX(exit), m_cursorRow + DirectionDY(exit));
    return n >= 0 && mNodeRef(m_currentChart, n).m_onPath;
  };
  const int yes = box.m_yesExit, no = box.m_noExit;
  if (marked(yes))
    mTakeExit(yes);
  else if (marked(no))
    mTakeExit(no);
}

void CFlowchartScreen::mFollowYes() {
  m_lastFault.clear();
  const int exit = mCursorNode().m_yesExit;
  // A missing exit is not a fault: the cursor stays and m_lastFault is empty.
  if (exit != 4) mTakeExit(exit);
}

void CFlowchartScreen::mFollowNo() {
  m_lastFault.clear();
  const int exit = mCursorNode().m_noExit;
  if (exit != 4) mTakeExit(exit);
}

// Leaves by an exit of the box if one points that way; otherwise goes back along a line that
// enters the box from that side. For mMoveLeft, mMove(3, 1), the neighbour on the left must have
// an exit of 1, towards this box. An empty neighbour is no fault, just no move.
void CFlowchartScreen::mMove(const int& direction, const int& opposite) {
  m_lastFault.clear();
  const sFlowchartNode& box = mCursorNode();
  if (box.m_yesExit == direction || box.m_noExit == direction) {
    mTakeExit(direction);
    return;
  }
  const int column = m_cursorColumn + DirectionDX(direction);
  const int row = m_cursorRow + DirectionDY(direction);
  const int k = mFindNode(m_currentChart, column, row);
  if (k < 0) return;
  const sFlowchartNode& next = mNodeRef(m_currentChart, k);
  if (next.m_isBox) {
    if (next.m_yesExit != opposite && next.m_noExit != opposite) return;
    m_cursorNode = k;
    m_cursorColumn = column;
    m_cursorRow = row;
    return;
  }
  // A connector that only passes by, without leading into this cell, is not followed.
  if (next.m_exitDir != opposite) return;
  // Saved before the cursor goes onto the connector, where mWalkBackward has to start.
  const sCursor before = mSaveCursor();
  m_cursorNode = k;
  m_cursorColumn = column;
  m_cursorRow = row;
  if (!mWalkBackward()) mRestoreCursor(before);
}

void CFlowchartScreen::mMoveRight() { mMove(1, 3); }
void CFlowchartScreen::mMoveLeft() { mMove(3, 1); }
void CFlowchartScreen::mMoveDown() { mMove(0, 2); }
void CFlowchartScreen::mMoveUp() { mMove(2, 0); }

void CFlowchartScreen::mMoveHome() {
  m_lastFault.clear();
  m_cursorColumn = 0;
  m_cursorRow = 0;
  const int n = mFindNode(m_currentChart, 0, 0);
  m_cursorNode = n < 0 ? 0 : n;
}

// Both bounds are inclusive. The rows lie one after another in the index, so the window is one
// span of it, filtered by column; within a row the elements keep their index order, not column
// order. With minimum row -2 and starts {0, 1, 3, 4}, rows -1 to 0 give r0 = 1, r1 = 2 and k from
// 1 to 3.
std::vector<sFlowchartNode> CFlowchartScreen::mGetNodesInWindow(const int& minColumn, const int& maxColumn,
                                                                const int& minRow, const int& maxRow) const {
  const int c = m_currentChart;
  const std::vector<int>& starts = At(m_rowStarts, c);
  const std::vector<int>& order = At(m_rowOrder, c);
  const std::vector<sFlowchartNode>& nodes = At(m_nodes, c);
  const long long rows = static_cast<long long>(starts.size()) - 1;
  long long r0 = static_cast<long long>(minRow) - At(m_minRow, c);
  if (r0 < 0) r0 = 0;
  if (r0 >= rows) return {};
  long long r1 = static_cast<long long>(maxRow) - At(m_minRow, c);
  // Also catches a window wholly above the grid: r0 has been raised to 0 while r1 is still
  // negative.
  if (r1 < r0) return {};
  if (r1 >= rows) r1 = rows - 1;
  std::vector<sFlowchartNode> out;
  for (int k = At(starts, static_cast<int>(r0)); k < At(starts, static_cast<int>(r1 + 1)); ++k) {
    const sFlowchartNode& n = At(nodes, At(order, k));
    if (n.m_column >= minColumn && n.m_column <= maxColumn) out.push_back(n);
  }
  return out;
}
