/*
 * Supplies the parts of the chart walk that do not depend on the context type: the observer and
 * trace stream shared by all walks, the two ways a walk can give up, and the check of a graph's
 * shape. CheckChartShapes gathers its faults in a list instead of stopping at the first, going
 * from single nodes to cycles and then to reachability. All three steps resolve successors by name
 * through FindNode, as the ChartGraph constructor does, so check and walk follow the same edges.
 */
#include "bidding/ChartWalker.h"

#include <iostream>
#include <set>

#include "bidding/EngineFailureLog.h"

namespace {

// mWalk reads this once at its start, so a change made during a walk takes effect with the next
// one.
std::atomic<IChartNodeObserver*> g_observer{nullptr};
std::atomic<std::ostream*> g_traceStream{nullptr};

}  // namespace

void SetChartNodeObserver(IChartNodeObserver* observer) { g_observer.store(observer); }
IChartNodeObserver* GetChartNodeObserver() { return g_observer.load(); }

void SetChartTraceStream(std::ostream* out) { g_traceStream.store(out); }
std::ostream& ChartTraceStream() {
  // Loaded once into a local, so the null test and the dereference see the same pointer even if
  // another thread changes the stream in between.
  std::ostream* out = g_traceStream.load();
  return out ? *out : std::cout;
}

namespace chart_walker_detail {

void FailWalk(std::string_view chartId, std::string_view what) {
  throw std::out_of_range("ChartGraph::mWalk(): " + std::string(chartId) + ": " + std::string(what));
}

// Reached when run.depth is already kMaxChartSwitchDepth: with the limit at 16, depths 0 to 15 may
// still switch. Unlike FailWalk it does not throw, so the caller still gets a call.
TCall TooDeep(std::string_view chartId, std::string_view node, std::string_view target) {
  RecordEngineFailure("call", "ChartGraph::mWalk(): " + std::string(chartId) + ": switch " + std::string(node) +
                                  " to " + std::string(target) + " goes deeper than " +
                                  std::to_string(kMaxChartSwitchDepth) + " charts");
  return PASS;
}

// The first match wins, so of two nodes with one name the later can never be a successor;
// CheckChartShapes then reports it both as duplicate and as unreachable.
int FindNode(const std::vector<ChartNodeShape>& shapes, std::string_view name) {
  for (std::size_t i = 0; i < shapes.size(); ++i)
    if (shapes[i].name == name) return static_cast<int>(i);
  return -1;
}

}  // namespace chart_walker_detail

namespace {

// Depth-first search over the decision edges; a node met again while still on the stack
// closes a cycle.
bool FindCycle(const std::vector<ChartNodeShape>& nodes, int at, std::vector<int>& state, std::string& where) {
  // States: 0 is not visited, 1 is on the current search path, 2 is finished. If A leads to B and
  // B back to A, A is still 1 when met again and the result is "B -> A".
  state[static_cast<std::size_t>(at)] = 1;
  const ChartNodeShape& n = nodes[static_cast<std::size_t>(at)];
  if (n.kind == ChartNodeKind::kDecision) {
    for (std::string_view next : {n.yes, n.no}) {
      const int j = chart_walker_detail::FindNode(nodes, next);
      // A missing successor has already been reported by the caller.
      if (j < 0) continue;
      if (state[static_cast<std::size_t>(j)] == 1) {
        where = std::string(n.name) + " -> " + std::string(next);
        return true;
      }
      if (state[static_cast<std::size_t>(j)] == 0 && FindCycle(nodes, j, state, where)) return true;
    }
  }
  // Finished nodes may be met again without fault, which lets several decisions share one subtree.
  state[static_cast<std::size_t>(at)] = 2;
  return false;
}

}  // namespace

std::vector<std::string> CheckChartShapes(std::string_view chartId, const std::vector<ChartNodeShape>& nodes) {
  std::vector<std::string> faults;
  const std::string prefix = std::string(chartId) + ": ";
  std::set<std::string_view> names;
  for (const ChartNodeShape& n : nodes) {
    if (n.name.empty()) faults.push_back(prefix + "a node without a name");
    if (!names.insert(n.name).second) faults.push_back(prefix + "duplicate node " + std::string(n.name));
    if (!n.hasFunction) faults.push_back(prefix + "node " + std::string(n.name) + " has no function");
    if (n.kind == ChartNodeKind::kDecision) {
      for (std::string_view next : {n.yes, n.no})
        if (chart_walker_detail::FindNode(nodes, next) < 0)
          faults.push_back(prefix + "node " + std::string(n.name) + " leads to missing node '" + std::string(next) +
                           "'");
    }
    if (n.kind == ChartNodeKind::kSwitch && n.switchTo.empty())
      faults.push_back(prefix + "switch " + std::string(n.name) + " names no chart");
  }
  const int root = chart_walker_detail::FindNode(nodes, "RootNode");
  if (root < 0) faults.push_back(prefix + "no RootNode");
  std::vector<int> state(nodes.size(), 0);
  std::string where;
  // Starting from each unvisited node also finds cycles that RootNode does not lead to.
  for (std::size_t i = 0; i < nodes.size(); ++i) {
    if (state[i] == 0 && FindCycle(nodes, static_cast<int>(i), state, where)) {
      faults.push_back(prefix + "cycle at " + where);
      // The search left its path nodes in state 1, so going on could report cycles that do not
      // exist.
      break;
    }
  }
  if (root >= 0) {
    // A node no walk can reach is a row left over or a successor misspelt elsewhere.
    std::vector<bool> reached(nodes.size(), false);
    std::vector<int> todo{root};
    // Nodes are marked when queued, not when taken out, so each enters the list at most once and
    // the loop ends even on a graph with a cycle.
    reached[static_cast<std::size_t>(root)] = true;
    while (!todo.empty()) {
      const ChartNodeShape& n = nodes[static_cast<std::size_t>(todo.back())];
      todo.pop_back();
      if (n.kind != ChartNodeKind::kDecision) continue;
      for (std::string_view next : {n.yes, n.no}) {
        const int j = chart_walker_detail::FindNode(nodes, next);
        if (j >= 0 && !reached[static_cast<std::size_t>(j)]) {
          reached[static_cast<std::size_t>(j)] = true;
          todo.push_back(j);
        }
      }
    }
    for (std::size_t i = 0; i < nodes.size(); ++i)
      if (!reached[i])
        faults.push_back(prefix + "node " + std::string(nodes[i].name) + " is unreachable from RootNode");
  }
  return faults;
}
