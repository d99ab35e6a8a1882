// The layout of a chart just read: a width for every grid column and a height for every row from
// the box texts in them, the offsets of the columns and rows from column 0 and row 0, and the
// index of the elements by row that lets a cell lookup scan one row only.

#include <algorithm>
#include <limits>

#include "viewer/FlowchartScreen.h"
#include "viewer/FlowchartScreenInternal.h"

using flowchart_detail::At;

int DirectionDX(const int& direction) { return direction == 1 ? 1 : direction == 3 ? -1 : 0; }
int DirectionDY(const int& direction) { return direction == 0 ? 1 : direction == 2 ? -1 : 0; }

namespace {

int clampToInt(long long v) {
  return static_cast<int>(
      std::clamp<long long>(v, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

// Offsets of the cells from `min` to `max`, the cell 0 at 0: each step adds both sizes and the gap.
std::vector<int> offsets(const std::vector<long long>& size, int min, int max, int gap) {
  std::vector<long long> at(size.size(), 0);
  const auto i = [min](int cell) { return static_cast<std::size_t>(cell - min); };
  for (int c = 1; c <= max; ++c) at[i(c)] = at[i(c - 1)] + size[i(c - 1)] + size[i(c)] + gap;
  for (int c = -1; c >= min; --c) at[i(c)] = at[i(c + 1)] - size[i(c)] - size[i(c + 1)] - gap;
  std::vector<int> out;
  out.reserve(at.size());
  for (long long v : at) out.push_back(clampToInt(v));
  return out;
}

}  // namespace

void CFlowchartScreen::mLayout(const int& chart) {
  std::vector<sFlowchartNode>& nodes = At(m_nodes, chart);
  const int minColumn = At(m_minColumn, chart), maxColumn = At(m_maxColumn, chart);
  const int minRow = At(m_minRow, chart), maxRow = At(m_maxRow, chart);
  std::vector<long long> width(static_cast<std::size_t>(maxColumn - minColumn + 1), 0);
  std::vector<long long> height(static_cast<std::size_t>(maxRow - minRow + 1), 0);
  for (const sFlowchartNode& n : nodes) {
    long long w = 0;
    for (const std::string& line : n.m_boxLines) w = std::max<long long>(w, static_cast<long long>(line.size()));
    const long long h = static_cast<long long>(n.m_boxLines.size());
    long long& cw = At(width, n.m_column - minColumn);
    long long& rh = At(height, n.m_row - minRow);
    cw = std::max(cw, w);
    rh = std::max(rh, h);
  }
  const std::vector<int> columnAt = offsets(width, minColumn, maxColumn, 15);
  const std::vector<int> rowAt = offsets(height, minRow, maxRow, 2);
  for (sFlowchartNode& n : nodes) {
    n.m_layoutX = At(columnAt, n.m_column - minColumn);
    n.m_layoutY = At(rowAt, n.m_row - minRow);
  }
}

void CFlowchartScreen::mBuildRowIndex(const int& chart) {
  const std::vector<sFlowchartNode>& nodes = At(m_nodes, chart);
  const int minRow = At(m_minRow, chart);
  const int rows = At(m_maxRow, chart) - minRow + 1;
  std::vector<std::vector<int>> byRow(static_cast<std::size_t>(rows));
  for (std::size_t k = 0; k < nodes.size(); ++k) At(byRow, nodes[k].m_row - minRow).push_back(static_cast<int>(k));
  std::vector<int>& order = At(m_rowOrder, chart);
  std::vector<int>& starts = At(m_rowStarts, chart);
  order.clear();
  starts.clear();
  starts.push_back(0);
  for (const std::vector<int>& row : byRow) {
    order.insert(order.end(), row.begin(), row.end());
    starts.push_back(static_cast<int>(order.size()));
  }
}
