#pragma once
// The one walker that runs every flowchart's decision tree.
//
// A chart writes its tree as a constant table of nodes over its compute context type:
//
//   const ChartNode<OpeningCompute> kNodes[] = {
//     // name            kind        test / leaf / call / target   yes            no
//     {"RootNode",       kDecision,  CheckFlannery,                 "Flannery2D",  "CheckGambling"},
//     {"CheckGambling",  kDecision,  CheckGambling,                 "3NT",         "CheckMiniRoman"},
//     {"3NT",            kConstant,  ChartBid(3, NOTRUMP)},
//     {"FourthSeatWeakTwo", kLeaf,   LeafFourthSeatWeakTwo},
//     {"SlamFlowchart",  kSwitch,    "Slam"},
//   };
//   const ChartGraph<OpeningCompute> kOpeningGraph("Opening", kNodes);
//
// Tests are `bool f(Ctx&)`, computed leaves `TCall f(Ctx&)`; they are plain functions over the
// context. The walk starts at the node named "RootNode". For every visited node the walker
// writes the node's name to the trace stream when the acting partnership traces, tells the
// node observer (tests), and for a decision appends "y" or "n" to the decision path when the
// caller asked for the path. A switch node hands the rest of the decision to another chart's
// tree: the target builds its own compute context on the same situation and walks from its
// RootNode, continuing the same trace and path (no second "flowchart " line). A switch names
// its target by chart id and reaches it through the compute registry (RunChartById), so chart
// libraries never link to each other; a target that is not registered yet throws the
// registry's no-chart text. Switches deeper than kMaxChartSwitchDepth end in Pass with a logged
// failure.
//
// The context type must provide `bool mTraceOn() const` (ChartContext does) and, for
// RunChartFromRoot, a constructor (CBiddingSituation&, std::vector<int>*) and the setup steps
// `mInitChartContext()` and `mInitComputeContext()`.

#include <atomic>
#include <cstring>
#include <initializer_list>
#include <ostream>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "bidding/ChartRun.h"
#include "core/Types.h"

class CBiddingSituation;

// BID for the constant tables (the same code, usable in constant expressions).
constexpr TCall ChartBid(int level, int strain) { return level * 16 + strain; }

enum class ChartNodeKind { kDecision, kConstant, kLeaf, kSwitch };

struct ChartDecisionTag {};
struct ChartConstantTag {};
struct ChartLeafTag {};
struct ChartSwitchTag {};
inline constexpr ChartDecisionTag kDecision{};
inline constexpr ChartConstantTag kConstant{};
inline constexpr ChartLeafTag kLeaf{};
inline constexpr ChartSwitchTag kSwitch{};

// The entry of another chart's tree given by a function, for a switch between charts of one
// library (and the framework's tests). Charts of different groups switch by chart id instead.
struct ChartSwitchTarget {
  const char* chartId;
  TCall (*run)(CBiddingSituation& situation, const ChartRun& run);
};

template <class Ctx>
struct ChartNode {
  using TestFn = bool (*)(Ctx&);
  using LeafFn = TCall (*)(Ctx&);

  const char* name = "";
  ChartNodeKind kind = ChartNodeKind::kConstant;
  TestFn test = nullptr;
  LeafFn leaf = nullptr;
  TCall call = PASS;
  const char* yes = nullptr;
  const char* no = nullptr;
  const ChartSwitchTarget* target = nullptr;
  const char* switchTo = nullptr;  // the target chart's id, run through the compute registry

  constexpr ChartNode(const char* n, ChartDecisionTag, TestFn t, const char* y, const char* f)
      : name(n), kind(ChartNodeKind::kDecision), test(t), yes(y), no(f) {}
  constexpr ChartNode(const char* n, ChartConstantTag, TCall c) : name(n), kind(ChartNodeKind::kConstant), call(c) {}
  constexpr ChartNode(const char* n, ChartLeafTag, LeafFn l) : name(n), kind(ChartNodeKind::kLeaf), leaf(l) {}
  constexpr ChartNode(const char* n, ChartSwitchTag, const ChartSwitchTarget* t)
      : name(n), kind(ChartNodeKind::kSwitch), target(t) {}
  constexpr ChartNode(const char* n, ChartSwitchTag, const char* chartId)
      : name(n), kind(ChartNodeKind::kSwitch), switchTo(chartId) {}
};

// The shape of a node as the generic checks and the observer see it, whatever the context type.
struct ChartNodeShape {
  std::string_view name;
  ChartNodeKind kind;
  bool hasFunction;  // test for a decision, function for a computed leaf, target for a switch
  std::string_view yes;
  std::string_view no;
  std::string_view switchTo;  // target chart id of a switch
  bool byId = false;          // a switch through the registry (not a direct target function)
  TCall call = PASS;          // the call of a constant leaf
};

// Sees every node that any walk visits (tests record paths and reached leaves with it).
class IChartNodeObserver {
 public:
  virtual ~IChartNodeObserver() = default;
  virtual void mVisited(std::string_view chartId, std::string_view node, ChartNodeKind kind) = 0;
};
// Installs the observer (null removes it); the caller keeps it alive while installed.
void SetChartNodeObserver(IChartNodeObserver* observer);
IChartNodeObserver* GetChartNodeObserver();

// The trace stream of the flowcharts: standard output unless a test redirects it (null
// restores standard output).
void SetChartTraceStream(std::ostream* out);
std::ostream& ChartTraceStream();

// Faults of a graph: duplicate names, a missing RootNode, successors that name no node, a
// decision or leaf without its function, a switch without a target, cycles and nodes that no
// walk from RootNode reaches. Empty when the graph is sound. Whether switch targets exist is the
// registry's check (CheckChartGraphs in ChartRegistration.h).
std::vector<std::string> CheckChartShapes(std::string_view chartId, const std::vector<ChartNodeShape>& nodes);

namespace chart_walker_detail {
[[noreturn]] void FailWalk(std::string_view chartId, std::string_view what);
// A switch beyond kMaxChartSwitchDepth: logs the failure and answers Pass.
TCall TooDeep(std::string_view chartId, std::string_view node, std::string_view target);
int FindNode(const std::vector<ChartNodeShape>& shapes, std::string_view name);
}  // namespace chart_walker_detail

template <class Ctx>
class ChartGraph {
 public:
  template <std::size_t N>
  ChartGraph(const char* chartId, const ChartNode<Ctx> (&nodes)[N])
      : ChartGraph(chartId, std::span<const ChartNode<Ctx>>(nodes, N)) {}

  ChartGraph(const char* chartId, std::span<const ChartNode<Ctx>> nodes)
      : ChartGraph(chartId, std::initializer_list<std::span<const ChartNode<Ctx>>>{nodes}) {}

  // A chart's own rows followed by the fragments it includes (shared subtrees, see
  // flowcharts/README.md): one graph whose node names must be distinct across all parts.
  ChartGraph(const char* chartId, std::initializer_list<std::span<const ChartNode<Ctx>>> parts) : m_id(chartId) {
    for (std::span<const ChartNode<Ctx>> part : parts) m_nodes.insert(m_nodes.end(), part.begin(), part.end());
    // Successors are resolved once, here; the walk then follows indexes.
    m_shapes.reserve(m_nodes.size());
    for (const ChartNode<Ctx>& n : m_nodes) {
      const bool hasFunction =
          (n.kind == ChartNodeKind::kDecision && n.test) || (n.kind == ChartNodeKind::kLeaf && n.leaf) ||
          (n.kind == ChartNodeKind::kSwitch && (n.target || n.switchTo)) || n.kind == ChartNodeKind::kConstant;
      const char* to = n.switchTo ? n.switchTo : n.target && n.target->chartId ? n.target->chartId : "";
      m_shapes.push_back({n.name, n.kind, hasFunction, n.yes ? n.yes : "", n.no ? n.no : "", to,
                          n.kind == ChartNodeKind::kSwitch && n.switchTo != nullptr, n.call});
    }
    m_yes.resize(m_nodes.size(), -1);
    m_no.resize(m_nodes.size(), -1);
    for (std::size_t i = 0; i < m_nodes.size(); ++i) {
      if (m_nodes[i].kind != ChartNodeKind::kDecision) continue;
      m_yes[i] = chart_walker_detail::FindNode(m_shapes, m_shapes[i].yes);
      m_no[i] = chart_walker_detail::FindNode(m_shapes, m_shapes[i].no);
    }
    m_root = chart_walker_detail::FindNode(m_shapes, "RootNode");
  }

  ChartGraph(const ChartGraph&) = delete;
  ChartGraph& operator=(const ChartGraph&) = delete;

  const char* mId() const { return m_id; }
  const std::vector<ChartNodeShape>& mShapes() const { return m_shapes; }
  std::vector<std::string> mCheck() const { return CheckChartShapes(m_id, m_shapes); }

  // Walks the tree from RootNode over a context that is already set up.
  TCall mWalk(Ctx& ctx, const ChartRun& run) const {
    const bool trace = ctx.mTraceOn();
    IChartNodeObserver* observer = GetChartNodeObserver();
    int at = m_root;
    // A sound graph has no cycle, so no walk visits more nodes than the graph has.
    for (std::size_t steps = 0; steps <= m_nodes.size(); ++steps) {
      if (at < 0) chart_walker_detail::FailWalk(m_id, "successor not found");
      const ChartNode<Ctx>& node = m_nodes[static_cast<std::size_t>(at)];
      if (trace) ChartTraceStream() << node.name << std::endl;
      if (observer) observer->mVisited(m_id, node.name, node.kind);
      switch (node.kind) {
        case ChartNodeKind::kDecision: {
          if (!node.test) chart_walker_detail::FailWalk(m_id, node.name);
          const bool yes = node.test(ctx);
          if (run.recordPath && run.path) run.path->push_back(yes ? 'y' : 'n');
          at = yes ? m_yes[static_cast<std::size_t>(at)] : m_no[static_cast<std::size_t>(at)];
          break;
        }
        case ChartNodeKind::kConstant:
          return node.call;
        case ChartNodeKind::kLeaf:
          if (!node.leaf) chart_walker_detail::FailWalk(m_id, node.name);
          return node.leaf(ctx);
        case ChartNodeKind::kSwitch: {
          if (!node.switchTo && (!node.target || !node.target->run)) chart_walker_detail::FailWalk(m_id, node.name);
          const char* to = node.switchTo ? node.switchTo : node.target->chartId;
          if (run.depth >= kMaxChartSwitchDepth) return chart_walker_detail::TooDeep(m_id, node.name, to);
          ChartRun next = run;
          ++next.depth;
          if (node.switchTo) return RunChartById(node.switchTo, ctx.mBiddingSituation(), next);
          return node.target->run(ctx.mBiddingSituation(), next);
        }
      }
    }
    chart_walker_detail::FailWalk(m_id, "cycle");
  }

 private:
  const char* m_id;
  std::vector<ChartNode<Ctx>> m_nodes;
  std::vector<ChartNodeShape> m_shapes;
  std::vector<int> m_yes;
  std::vector<int> m_no;
  int m_root = -1;
};

// Builds the chart's compute context on the situation, runs its setup steps and walks from
// RootNode. The context lives on this frame, so it is destroyed however the walk ends.
template <class Ctx>
TCall RunChartFromRoot(const ChartGraph<Ctx>& graph, CBiddingSituation& situation, const ChartRun& run) {
  Ctx ctx(situation, run.codes);
  ctx.mInitChartContext();
  ctx.mInitComputeContext();
  return graph.mWalk(ctx, run);
}
