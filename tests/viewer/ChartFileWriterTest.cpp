// Writing a chart file from a node table, and reading it back as the viewer does.

#include "viewer/ChartFileWriter.h"

#include <gtest/gtest.h>

#include <set>

#include "tests/viewer/ChartFileFixture.h"
#include "viewer/FlowchartScreen.h"

namespace {

using viewertest::ChartFolder;

// The helpers fill ChartNodeShape by position. A decision names its two successors and leaves the
// link target empty; a constant carries a call instead, and a switch names another chart.
ChartNodeShape decision(const char* name, const char* yes, const char* no) {
  return {name, ChartNodeKind::kDecision, true, yes, no, "", false};
}
ChartNodeShape constant(const char* name, TCall call) {
  return {name, ChartNodeKind::kConstant, true, "", "", "", false, call};
}
ChartNodeShape leaf(const char* name) { return {name, ChartNodeKind::kLeaf, true, "", "", "", false}; }
// The only helper that gives a link target and sets the flag after it; the target is a chart id,
// not a node of this table.
ChartNodeShape switchTo(const char* name, const char* target) {
  return {name, ChartNodeKind::kSwitch, true, "", "", target, true};
}

// RootNode -y-> CheckMajor -y-> 1S
//                         -n-> Shared
//          -n-> CheckSlam  -y-> SlamFlowchart (to Slam)
//                         -n-> Shared -y-> StrongTwo (leaf)
//                                     -n-> Pass
const std::vector<ChartNodeShape> kTable = {
    decision("RootNode", "CheckMajor", "CheckSlam"), decision("CheckMajor", "1S", "Shared"),
    decision("CheckSlam", "SlamFlowchart", "Shared"), decision("Shared", "StrongTwo", "Pass"),
    constant("1S", ChartBid(1, SPADES)),           constant("Pass", PASS),
    leaf("StrongTwo"),                             switchTo("SlamFlowchart", "Slam"),
};

// Only the id that kTable's switch node points to has a title; any other id gets an empty string.
std::string titleOf(std::string_view id) { return id == "Slam" ? "Bidding When a Slam is Likely" : ""; }

// The node named by each box's first commentary line.
std::string nodeOf(const sFlowchartNode& n) { return n.m_commentLines.empty() ? "" : n.m_commentLines[0].substr(6); }

// Draws kTable, reads the file back through the screen and compares the boxes with the table, so
// the writer and the reader are checked against each other.
TEST(ChartFileWriter, TheFileHoldsEveryNodeAndReadsBack) {
  ChartFolder f;
  f.write("Opening", WriteChartFile({"Opening", "Deciding on an Opening Bid", &kTable, titleOf}));
  CFlowchartScreen s(f.folder());
  const std::vector<std::string> intro = s.mGetIntroLines(0);
  ASSERT_FALSE(intro.empty());
  EXPECT_EQ(intro[0], "Deciding on an Opening Bid");
  std::multiset<std::string> names;
  // Connectors are in the same list as the boxes but stand for no node, so they are left out of
  // the name count.
  for (const sFlowchartNode& n : s.mNodes(0))
    if (n.m_isBox) names.insert(nodeOf(n));
  // At least one, not exactly one: a node reached by several routes has a box for each.
  for (const ChartNodeShape& n : kTable) EXPECT_GE(names.count(std::string(n.name)), 1u) << n.name;
  // The subtree under Shared is drawn under both decisions that lead to it.
  EXPECT_EQ(names.count("Shared"), 2u);
  EXPECT_EQ(names.count("Pass"), 2u);
  // Eight nodes, plus a second box each for Shared, StrongTwo and Pass: 8 + 3 = 11.
  EXPECT_EQ(names.size(), 11u);
  EXPECT_EQ(nodeOf(s.mNodes(0)[0]), "RootNode");
  // No two elements share a cell.
  std::set<std::pair<int, int>> cells;
  // Connectors count here too; insert reports false for a column and row already taken.
  for (const sFlowchartNode& n : s.mNodes(0)) EXPECT_TRUE(cells.insert({n.m_column, n.m_row}).second);
}

TEST(ChartFileWriter, BoxesSayWhatTheNodeDoes) {
  ChartFolder f;
  f.write("Opening", WriteChartFile({"Opening", "Deciding on an Opening Bid", &kTable, titleOf}));
  CFlowchartScreen s(f.folder());
  // From RootNode, n leads to CheckSlam and y to SlamFlowchart, where this tree ends with one y
  // left over.
  s.mStartNewPath(0, "nyy");
  s.mNextOnPath();
  EXPECT_EQ(s.mCursorNode().m_boxLines, std::vector<std::string>{"Check Slam?"});
  s.mNextOnPath();
  const sFlowchartNode& end = s.mCursorNode();
  EXPECT_EQ(end.m_boxLines, (std::vector<std::string>{"Slam Flowchart", "On to: Bidding When a Slam is Likely"}));
  EXPECT_EQ(end.m_linkedChart, "Slam");
  EXPECT_EQ(s.mPendingPath(), "y");  // the walk goes on in Slam's tree
  s.mFollowNo();
  // Back to the root, so that the three No steps run through CheckSlam and Shared to Pass.
  s.mMoveHome();
  s.mFollowNo();
  s.mFollowNo();
  s.mFollowNo();
  EXPECT_EQ(s.mCursorNode().m_boxLines, std::vector<std::string>{"Call: Pass"});
  s.mMoveHome();
  s.mFollowYes();
  s.mFollowYes();
  EXPECT_EQ(s.mCursorNode().m_boxLines, std::vector<std::string>{"Call: 1S"});
}

TEST(ChartFileWriter, ReadableNames) {
  const std::pair<const char*, const char*> cases[] = {
      {"CheckFlannery", "Check Flannery"}, {"5CardMajor1", "5 Card Major 1"}, {"2NT3NT", "2NT3NT"},
      {"RootNode", "Root Node"},           {"NTRaise", "NT Raise"},           {"Opening3", "Opening 3"},
      {"weak_two", "weak two"},            {"1NT", "1NT"}};
  // Words split at capitals and digits, yet runs such as 2NT3NT and the NT of NTRaise stay whole.
  for (const auto& [name, want] : cases) EXPECT_EQ(ReadableNodeName(name), want) << name;
  EXPECT_EQ(ChartCallText(PASS), "Pass");
  EXPECT_EQ(ChartCallText(DOUBLE), "Dbl");
  EXPECT_EQ(ChartCallText(ChartBid(7, NOTRUMP)), "7NT");
  EXPECT_EQ(ChartCallText(ChartBid(1, CLUBS)), "1C");
}

TEST(ChartFileWriter, TablesThatCannotBeDrawnAreRefused) {
  struct Case {
    const char* what;
    std::vector<ChartNodeShape> nodes;
  };
  const std::vector<Case> cases = {
      {"no RootNode", {constant("Pass", PASS)}},
      {"a successor that names no node", {decision("RootNode", "Pass", "Nowhere"), constant("Pass", PASS)}},
      {"a cycle", {decision("RootNode", "A", "Pass"), decision("A", "RootNode", "Pass"), constant("Pass", PASS)}},
  };
  // None of these tables has a switch node, so there is no linked chart whose title would be
  // needed.
  for (const Case& c : cases) EXPECT_THROW(WriteChartFile({"Opening", "t", &c.nodes, nullptr}), CChartFileError) << c.what;
  // A table whose shared subtrees would be drawn too often.
  std::vector<std::string> names;
  // All names are stored before any c_str() is taken below, since a growing vector could move the
  // strings and leave the pointers dangling.
  for (int i = 0; i < 40; ++i) names.push_back(i == 0 ? "RootNode" : "N" + std::to_string(i));
  std::vector<ChartNodeShape> chain;
  for (int i = 0; i < 40; ++i) {
    // Both answers lead to the same next node, so the boxes double at each level: 1, 2, 4 and so
    // on, up to 2^40 for Pass.
    const char* next = i + 1 < 40 ? names[static_cast<std::size_t>(i) + 1].c_str() : "Pass";
    chain.push_back(decision(names[static_cast<std::size_t>(i)].c_str(), next, next));
  }
  // With Pass present every successor exists and there is no cycle, which leaves the size of the
  // drawing as the reason to refuse.
  chain.push_back(constant("Pass", PASS));
  EXPECT_THROW(WriteChartFile({"Opening", "t", &chain, nullptr}), CChartFileError);
}

}  // namespace
