// Reading a chart file: the intro, the text blocks, the boxes and the connectors.
//
//   line, line            free text, not used
//   I, I lines            the intro
//   B, B blocks           each: L, L box lines, M, M commentary lines, the linked chart's id line
//   X, X box records      each: block column row - - yes no    (the first box is the root)
//   C, C connector rec.   each: - - - entry exit column row
//
// A number item is one or more integers after any white space (line ends included); the rest of
// the line after its last integer is skipped. Everything is read into locals and taken into the
// chart only when the whole file read soundly.

#include <fstream>
#include <algorithm>
#include <limits>
#include <string>
#include <utility>

#include "viewer/FlowchartScreen.h"
#include "viewer/FlowchartScreenInternal.h"

namespace {

// Cells farther out than this are refused: the layout's tables span the bounds.
constexpr int kMaxCoordinate = 100000;
// A chart file larger than this is not a chart file (the largest the build makes is a few
// hundred kilobytes).
constexpr std::streamoff kMaxFileBytes = CFlowchartScreen::kMaxChartFileBytes;
// Boxes share text blocks, each taking its own copy: the copies together stay below this.
constexpr std::size_t kMaxBoxTextBytes = 32 * 1024 * 1024;

class CChartFileText {
 public:
  explicit CChartFileText(std::string text) : m_text(std::move(text)) {}

  // One text line, without its line end; false at the end of the file.
  bool mLine(std::string& out) {
    if (m_pos >= m_text.size()) return false;
    std::size_t end = m_text.find('\n', m_pos);
    if (end == std::string::npos) end = m_text.size();
    out.assign(m_text, m_pos, end - m_pos);
    if (!out.empty() && out.back() == '\r') out.pop_back();
    m_pos = end < m_text.size() ? end + 1 : end;
    return true;
  }

  // A number item of `count` integers; the rest of its last line is skipped.
  bool mNumbers(int* out, int count) {
    for (int i = 0; i < count; ++i)
      if (!mInteger(out[i])) return false;
    const std::size_t end = m_text.find('\n', m_pos);
    m_pos = end == std::string::npos ? m_text.size() : end + 1;
    return true;
  }

  bool mNumber(int& out) { return mNumbers(&out, 1); }

 private:
  static bool isSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f'; }

  bool mInteger(int& out) {
    while (m_pos < m_text.size() && isSpace(m_text[m_pos])) ++m_pos;
    bool negative = false;
    if (m_pos < m_text.size() && (m_text[m_pos] == '+' || m_text[m_pos] == '-')) negative = m_text[m_pos++] == '-';
    long long value = 0;
    std::size_t digits = 0;
    for (; m_pos < m_text.size() && m_text[m_pos] >= '0' && m_text[m_pos] <= '9'; ++m_pos, ++digits) {
      value = value * 10 + (m_text[m_pos] - '0');
      if (value > static_cast<long long>(std::numeric_limits<int>::max()) + 1) return false;
    }
    if (digits == 0) return false;
    if (negative) value = -value;
    if (value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max()) return false;
    out = static_cast<int>(value);
    return true;
  }

  std::string m_text;
  std::size_t m_pos = 0;
};

struct sTextBlock {
  std::vector<std::string> m_boxLines;
  std::vector<std::string> m_commentLines;
  std::string m_linkedChart;

  std::size_t mBytes() const {
    std::size_t n = m_linkedChart.size() + 1;
    for (const std::string& l : m_boxLines) n += l.size() + 1;
    for (const std::string& l : m_commentLines) n += l.size() + 1;
    return n;
  }
};

bool readLines(CChartFileText& f, std::vector<std::string>& out) {
  int n = 0;
  if (!f.mNumber(n)) return false;
  std::string line;
  for (int i = 0; i < n; ++i) {
    if (!f.mLine(line)) return false;
    out.push_back(line);
  }
  return true;
}

bool isDirection(int d) { return d >= -1 && d <= 4; }
bool isCoordinate(int v) { return v >= -kMaxCoordinate && v <= kMaxCoordinate; }

// What a sound file gives, before it becomes the chart's.
struct sReadChart {
  std::vector<std::string> m_intro;
  std::vector<sFlowchartNode> m_nodes;
  int m_minColumn, m_maxColumn, m_minRow, m_maxRow;

  void mWiden(int column, int row) {
    m_minColumn = std::min(m_minColumn, column);
    m_maxColumn = std::max(m_maxColumn, column);
    m_minRow = std::min(m_minRow, row);
    m_maxRow = std::max(m_maxRow, row);
  }
};

bool readChart(CChartFileText& f, sReadChart& chart) {
  std::string unused;
  if (!f.mLine(unused) || !f.mLine(unused)) return false;
  if (!readLines(f, chart.m_intro)) return false;

  int blockCount = 0;
  if (!f.mNumber(blockCount)) return false;
  std::vector<sTextBlock> blocks;
  for (int b = 0; b < blockCount; ++b) {
    sTextBlock block;
    if (!readLines(f, block.m_boxLines) || !readLines(f, block.m_commentLines) || !f.mLine(block.m_linkedChart))
      return false;
    blocks.push_back(std::move(block));
  }

  int boxCount = 0;
  if (!f.mNumber(boxCount)) return false;
  std::size_t textBytes = 0;
  for (int i = 0; i < boxCount; ++i) {
    int v[7];
    if (!f.mNumbers(v, 7)) return false;
    const int block = v[0], column = v[1], row = v[2];
    if (block < 0 || block >= static_cast<int>(blocks.size())) return false;
    if (!isCoordinate(column) || !isCoordinate(row) || !isDirection(v[5]) || !isDirection(v[6])) return false;
    // Laying a path and the Home key start at element 0 in the root cell.
    if (i == 0 && (column != 0 || row != 0)) return false;
    textBytes += blocks[static_cast<std::size_t>(block)].mBytes();
    if (textBytes > kMaxBoxTextBytes) return false;
    sFlowchartNode n;
    n.m_column = column;
    n.m_row = row;
    n.m_isBox = true;
    n.m_boxLines = blocks[static_cast<std::size_t>(block)].m_boxLines;
    n.m_commentLines = blocks[static_cast<std::size_t>(block)].m_commentLines;
    n.m_linkedChart = blocks[static_cast<std::size_t>(block)].m_linkedChart;
    n.m_yesExit = v[5] == -1 ? 4 : v[5];
    n.m_noExit = v[6] == -1 ? 4 : v[6];
    chart.mWiden(column, row);
    chart.m_nodes.push_back(std::move(n));
  }
  // Without a root box the cursor would have nowhere to stand.
  if (chart.m_nodes.empty()) return false;

  int connectorCount = 0;
  if (!f.mNumber(connectorCount)) return false;
  for (int i = 0; i < connectorCount; ++i) {
    int v[7];
    if (!f.mNumbers(v, 7)) return false;
    const int column = v[5], row = v[6];
    if (!isCoordinate(column) || !isCoordinate(row) || !isDirection(v[3]) || !isDirection(v[4])) return false;
    sFlowchartNode n;
    n.m_column = column;
    n.m_row = row;
    n.m_isBox = false;
    n.m_entryDir = v[3];
    n.m_exitDir = v[4];
    chart.mWiden(column, row);
    chart.m_nodes.push_back(std::move(n));
  }
  return true;
}

bool readFile(const std::string& path, std::string& text) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  in.seekg(0, std::ios::end);
  const std::streamoff size = in.tellg();
  if (size < 0 || size > kMaxFileBytes) return false;
  in.seekg(0, std::ios::beg);
  text.assign(static_cast<std::size_t>(size), '\0');
  in.read(text.data(), size);
  return in.gcount() == size;
}

}  // namespace

void CFlowchartScreen::mLoadChart(const int& chart) {
  std::vector<sFlowchartNode>& nodes = flowchart_detail::At(m_nodes, chart);
  if (nodes.size() > 1) return;
  const std::string path = m_folder + flowchart_detail::At(m_chartIds, chart) + ".fv";
  std::string text;
  if (!readFile(path, text)) return;  // a missing chart stays its placeholder, silently

  CChartFileText file(std::move(text));
  sReadChart read{{}, {}, m_minColumn[chart], m_maxColumn[chart], m_minRow[chart], m_maxRow[chart]};
  if (!readChart(file, read)) {
    m_lastFault = "The flowchart file " + path + " is damaged.";
    return;
  }
  m_introLines[chart] = std::move(read.m_intro);
  nodes = std::move(read.m_nodes);
  m_minColumn[chart] = read.m_minColumn;
  m_maxColumn[chart] = read.m_maxColumn;
  m_minRow[chart] = read.m_minRow;
  m_maxRow[chart] = read.m_maxRow;
  mLayout(chart);
  mBuildRowIndex(chart);
}
