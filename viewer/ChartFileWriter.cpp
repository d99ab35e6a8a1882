// Writing a chart's file from its node table: the text blocks, then the tree laid on the grid.
//
// Placement: a node at (column, row) has its "yes" successor right below it, at (column, row + 1),
// and its "no" successor in the same row, to the right of everything the "yes" side takes; the
// cells between carry the "no" line as connectors. A subtree thus fills the columns from its root
// to the right and the rows from its root downwards, and no two subtrees share a cell.

#include "viewer/ChartFileWriter.h"

#include <algorithm>
#include <cctype>
#include <limits>
#include <sstream>

namespace {

constexpr int kDown = 0, kRight = 1, kNone = -1;

struct sBox {
  int block, column, row, yes, no;
};
struct sConnector {
  int column, row;
};

class CChartLayout {
 public:
  CChartLayout(const sChartFileSource& chart, std::size_t maxBoxes) : m_chart(chart), m_nodes(*chart.m_nodes) {
    m_yes.assign(m_nodes.size(), -1);
    m_no.assign(m_nodes.size(), -1);
    for (std::size_t i = 0; i < m_nodes.size(); ++i) {
      if (m_nodes[i].kind != ChartNodeKind::kDecision) continue;
      m_yes[i] = mFind(m_nodes[i].yes, i);
      m_no[i] = mFind(m_nodes[i].no, i);
    }
    m_root = mFind("RootNode", m_nodes.size());
    m_count.assign(m_nodes.size(), 0);
    m_state.assign(m_nodes.size(), 0);
    if (mCount(m_root) > maxBoxes)
      throw CChartFileError(chart.m_id + ": more than " + std::to_string(maxBoxes) + " boxes");
    mPlace(m_root, 0, 0);
  }

  std::vector<sBox> m_boxes;
  std::vector<sConnector> m_connectors;

 private:
  int mFind(std::string_view name, std::size_t from) const {
    for (std::size_t i = 0; i < m_nodes.size(); ++i)
      if (m_nodes[i].name == name) return static_cast<int>(i);
    const std::string at = from < m_nodes.size() ? " (from " + std::string(m_nodes[from].name) + ")" : "";
    throw CChartFileError(m_chart.m_id + ": no node " + std::string(name) + at);
  }

  // Boxes of the subtree as drawn (shared nodes once per way in), saturating; a cycle throws.
  std::size_t mCount(int n) {
    const auto i = static_cast<std::size_t>(n);
    if (m_state[i] == 2) return m_count[i];
    if (m_state[i] == 1) throw CChartFileError(m_chart.m_id + ": the nodes loop at " + std::string(m_nodes[i].name));
    m_state[i] = 1;
    std::size_t total = 1;
    if (m_nodes[i].kind == ChartNodeKind::kDecision) {
      const std::size_t cap = std::numeric_limits<std::size_t>::max() / 4;
      total = std::min(cap, 1 + mCount(m_yes[i]) + mCount(m_no[i]));
    }
    m_state[i] = 2;
    m_count[i] = total;
    return total;
  }

  // Places the subtree of node n with its root at (column, row); returns the columns it takes.
  int mPlace(int n, int column, int row) {
    const auto i = static_cast<std::size_t>(n);
    const bool decision = m_nodes[i].kind == ChartNodeKind::kDecision;
    m_boxes.push_back({n, column, row, decision ? kDown : kNone, decision ? kRight : kNone});
    if (!decision) return 1;
    const int yesWidth = mPlace(m_yes[i], column, row + 1);
    for (int c = column + 1; c < column + yesWidth; ++c) m_connectors.push_back({c, row});
    const int noWidth = mPlace(m_no[i], column + yesWidth, row);
    return yesWidth + noWidth;
  }

  const sChartFileSource& m_chart;
  const std::vector<ChartNodeShape>& m_nodes;
  std::vector<int> m_yes, m_no;
  std::vector<std::size_t> m_count;
  std::vector<int> m_state;  // 0 not counted, 1 being counted, 2 counted
  int m_root = -1;
};

std::string titleOf(const sChartFileSource& chart, std::string_view id) {
  std::string t = chart.m_titleOf ? chart.m_titleOf(id) : std::string();
  return t.empty() ? std::string(id) : t;
}

struct sBlock {
  std::vector<std::string> box, comment;
  std::string link;
};

sBlock blockOf(const sChartFileSource& chart, const ChartNodeShape& n) {
  sBlock b;
  const std::string name(n.name);
  const std::string readable = ReadableNodeName(n.name);
  b.comment.push_back(NodeCommentLine(n.name));
  switch (n.kind) {
    case ChartNodeKind::kDecision:
      b.box = {readable + "?"};
      b.comment.push_back("A question about the hand and the auction.");
      b.comment.push_back("Yes (down): on to \"" + std::string(n.yes) + "\".");
      b.comment.push_back("No (right): on to \"" + std::string(n.no) + "\".");
      break;
    case ChartNodeKind::kConstant: {
      const std::string call = ChartCallText(n.call);
      b.box = name == call ? std::vector<std::string>{"Call: " + call}
                           : std::vector<std::string>{readable, "Call: " + call};
      b.comment.push_back("The chart ends here with the call " + call + ".");
      break;
    }
    case ChartNodeKind::kLeaf:
      b.box = {readable, std::string(kWorkedOutCallLine)};
      b.comment.push_back("The chart ends here: the call is worked out from the hand and the auction.");
      break;
    case ChartNodeKind::kSwitch: {
      const std::string target(n.switchTo);
      const std::string title = titleOf(chart, target);
      b.box = {readable, "On to: " + title};
      b.comment.push_back("The rest of the decision is made in the flowchart \"" + title + "\".");
      b.comment.push_back("Next (or Enter) on the path switches to it.");
      b.link = target;
      break;
    }
  }
  return b;
}

void lines(std::ostringstream& out, const std::vector<std::string>& text) {
  out << text.size() << "\n";
  for (const std::string& l : text) out << l << "\n";
}

}  // namespace

std::string ReadableNodeName(std::string_view name) {
  std::string out;
  const auto up = [](char c) { return std::isupper(static_cast<unsigned char>(c)) != 0; };
  const auto low = [](char c) { return std::islower(static_cast<unsigned char>(c)) != 0; };
  const auto digit = [](char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; };
  for (std::size_t i = 0; i < name.size(); ++i) {
    const char c = name[i];
    if (c == '_') {
      if (!out.empty() && out.back() != ' ') out += ' ';
      continue;
    }
    if (i > 0 && !out.empty() && out.back() != ' ') {
      const char p = name[i - 1];
      const bool nextLow = i + 1 < name.size() && low(name[i + 1]);
      // A word starts at a capital after a small letter, at a digit after a small letter, and at
      // the capital that ends a run of capitals when a small letter follows ("NTRaise").
      if ((up(c) && low(p)) || (digit(c) && low(p)) || (up(c) && up(p) && nextLow) || (up(c) && digit(p) && nextLow))
        out += ' ';
    }
    out += c;
  }
  return out;
}

std::string ChartCallText(TCall call) {
  if (call == PASS) return "Pass";
  if (call == DOUBLE) return "Dbl";
  if (call == REDOUBLE) return "Rdbl";
  const int level = call / 16, strain = call % 16;
  static const char* const kStrains[] = {"C", "D", "H", "S", "NT"};
  if (level < 1 || level > 7 || strain > 4) return "call " + std::to_string(call);
  return std::to_string(level) + kStrains[strain];
}

std::string NodeCommentLine(std::string_view name) { return "Node: " + std::string(name); }

std::string WriteChartFile(const sChartFileSource& chart, std::size_t maxBoxes) {
  if (!chart.m_nodes) throw CChartFileError(chart.m_id + ": no node table");
  const std::vector<ChartNodeShape>& nodes = *chart.m_nodes;
  const CChartLayout layout(chart, maxBoxes);

  std::ostringstream out;
  out << "Vivaze Tavik 29 flowchart\n" << chart.m_id << "\n";

  int questions = 0, results = 0;
  std::vector<std::string> onTo;
  for (const ChartNodeShape& n : nodes) {
    if (n.kind == ChartNodeKind::kDecision) ++questions;
    else ++results;
    if (n.kind == ChartNodeKind::kSwitch) {
      const std::string title = titleOf(chart, n.switchTo);
      if (std::find(onTo.begin(), onTo.end(), title) == onTo.end()) onTo.push_back(title);
    }
  }
  std::vector<std::string> intro = {
      chart.m_title,
      "",
      std::to_string(questions) + " questions lead to " + std::to_string(results) + " results.",
      "At a question the line down is the answer yes,",
      "the line to the right the answer no."};
  if (!onTo.empty()) {
    intro.push_back("Some results go on in another flowchart:");
    for (const std::string& t : onTo) intro.push_back("    " + t);
  }
  intro.push_back("The path of the call on turn is drawn in yellow.");
  lines(out, intro);

  out << nodes.size() << "\n";
  for (const ChartNodeShape& n : nodes) {
    const sBlock b = blockOf(chart, n);
    lines(out, b.box);
    lines(out, b.comment);
    out << b.link << "\n";
  }
  out << layout.m_boxes.size() << "\n";
  for (const sBox& b : layout.m_boxes)
    out << b.block << " " << b.column << " " << b.row << " 0 0 " << b.yes << " " << b.no << "\n";
  out << layout.m_connectors.size() << "\n";
  // A "no" line runs to the right: it enters and leaves each of its cells travelling right.
  for (const sConnector& c : layout.m_connectors)
    out << "0 0 0 " << kRight << " " << kRight << " " << c.column << " " << c.row << "\n";
  return out.str();
}
