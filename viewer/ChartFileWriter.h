#pragma once
// The chart files of the flowchart viewer, written from the charts' own node tables (the tables
// that bidding/ChartWalker walks), so that a chart and its picture cannot disagree.
//
// Every node of the table becomes a text block; the tree that the walk from RootNode follows is
// drawn with "yes" leading down and "no" leading right, each node in its own cell; a node that
// several decisions lead to is drawn once under each of them (the same text block), so that a
// decision path of "y"/"n" letters always names one line of boxes. A switch node is an end box
// that leads to the chart it names, where the rest of the path goes on.

#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "bidding/ChartWalker.h"

// A node table that cannot be drawn: a successor that names no node, no RootNode, a cycle, or
// more boxes than the writer's limit.
class CChartFileError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

struct sChartFileSource {
  std::string m_id;
  std::string m_title;
  const std::vector<ChartNodeShape>* m_nodes = nullptr;
  // The title of another chart, for the boxes of switches (the id itself when unset or empty).
  std::function<std::string(std::string_view id)> m_titleOf;
};

// The whole text of the chart's file. Throws CChartFileError for a table that cannot be drawn.
std::string WriteChartFile(const sChartFileSource& chart, std::size_t maxBoxes = 100000);

// "CheckFlannery" -> "Check Flannery", "5CardMajor1" -> "5 Card Major 1"; "2NT3NT" stays.
std::string ReadableNodeName(std::string_view name);
// "1C" .. "7NT", "Pass", "Dbl", "Rdbl".
std::string ChartCallText(TCall call);
// The last line of the box of a node that works its call out from the hand and the auction; the
// viewer writes the call in its place at the end of the path of the call on turn.
inline constexpr std::string_view kWorkedOutCallLine = "Call: worked out";
// The commentary line that names a box's node, "Node: <name>" (the first of every box).
std::string NodeCommentLine(std::string_view name);
