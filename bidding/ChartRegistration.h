#pragma once
// How a flowchart becomes a pair of registered chart objects.
//
// One chart file provides its context types, its applicability test, its interpretation body
// and its node table, and ties them together in a ChartDefinition:
//
//   struct OpeningContext : ChartContext { using ChartContext::ChartContext; ... };
//   using OpeningCompute = TComputeContext<OpeningContext>;
//   bool OpeningApplies(OpeningContext& c);
//   CEngineCallInfo OpeningInterpret(OpeningContext& c, const TCall& call);
//   const ChartNode<OpeningCompute> kNodes[] = { ... };
//   const ChartGraph<OpeningCompute> kGraph("Opening", kNodes);
//   const ChartDefinition<OpeningContext, OpeningCompute> kOpening{"Opening", OpeningApplies,
//                                                                   OpeningInterpret, kGraph};
//   void RegisterOpeningChart() { RegisterChart(kOpening); }
//
// A chart reaches another chart only by id, through the registries: a switch node names the
// target chart's id ({"LebenFlowchart", kSwitch, "Leben"}), and an interpretation body that
// hands over calls InterpretWithChartId (ChartRun.h) and lists the ids it hands over to in the
// definition's handsOverTo, so chart libraries never link to each other.
//
// Each chart group offers one function (RegisterOpeningCharts() and so on) that calls its
// charts' registration functions; InstallBiddingEngine() calls every group's function once at
// start-up and then checks that every expected chart is there. Registering twice is harmless.
// InstallBiddingEngine() lives above the chart groups (flowcharts/install/): a new group adds
// its registration call and its chart ids there. The keys (priority, display key, title) come
// from the table of all charts (ChartTable.h). The slam and passed-partner charts take their
// applicability tests from SpecialChartApplicability.h, which the post-compute check also asks.

#include <memory>
#include <span>
#include <string>
#include <vector>

#include "bidding/ChartContext.h"
#include "bidding/ChartTable.h"
#include "bidding/ChartWalker.h"
#include "bidding/ComputeChart.h"
#include "bidding/InterpChart.h"

template <class Ctx, class CCtx>
struct ChartDefinition {
  const char* id;
  bool (*applies)(Ctx& context);
  CEngineCallInfo (*interpret)(Ctx& context, const TCall& call);
  const ChartGraph<CCtx>& graph;
  // The charts whose interpretation this chart's body hands over to (InterpretWithChartId), so
  // the graph check can tell the pending ones; switch targets come from the graph itself.
  std::span<const char* const> handsOverTo = {};
};

// Whether the acting partnership traces, and the "flowchart <id>" line of a computed call.
bool ChartTraceOn(const CAuctionSituation& situation);
void WriteChartTraceHeader(const CAuctionSituation& situation, const std::string& chartId);

template <class Ctx, class CCtx>
class TInterpChart final : public CInterpChart {
 public:
  TInterpChart(const ChartDefinition<Ctx, CCtx>& def, const int& priority, const char* id = nullptr)
      : CInterpChart(priority, id ? id : def.id), m_def(def) {}

  bool mApplies(const CAuctionSituation& situation, std::vector<int>* codes) override {
    Ctx context(situation, codes);
    return m_def.applies(context);
  }
  CEngineCallInfo mInterpret(const CAuctionSituation& situation, const TCall& call, std::vector<int>* codes) override {
    Ctx context(situation, codes);
    context.mInitChartContext();
    return m_def.interpret(context, call);
  }

 private:
  const ChartDefinition<Ctx, CCtx>& m_def;
};

template <class Ctx, class CCtx>
class TComputeChart final : public CComputeChart {
 public:
  TComputeChart(const ChartDefinition<Ctx, CCtx>& def, const sChartKeys& keys)
      : CComputeChart(keys.priority, keys.displayKey, keys.id, keys.title), m_def(def) {}

  bool mApplies(CBiddingSituation& situation, std::vector<int>* codes) override {
    Ctx context(situation, codes);
    return m_def.applies(context);
  }
  TCall mCompute(CBiddingSituation& situation, std::vector<int>* codes, bool* recordPath, std::string& path) override {
    WriteChartTraceHeader(situation, mGetName());
    const ChartRun run{codes, recordPath != nullptr && *recordPath, &path};
    return RunChartFromRoot(m_def.graph, situation, run);
  }
  TCall mRunFromRoot(CBiddingSituation& situation, const ChartRun& run) override {
    return RunChartFromRoot(m_def.graph, situation, run);
  }
  std::vector<std::string> mCheckGraph() const override { return m_def.graph.mCheck(); }
  std::vector<std::string> mSwitchTargets() const override {
    std::vector<std::string> ids;
    for (const ChartNodeShape& n : m_def.graph.mShapes())
      if (n.kind == ChartNodeKind::kSwitch && n.byId) ids.emplace_back(n.switchTo);
    return ids;
  }
  std::vector<std::string> mHandOverTargets() const override {
    return std::vector<std::string>(m_def.handsOverTo.begin(), m_def.handsOverTo.end());
  }
  const std::vector<ChartNodeShape>* mNodeShapes() const override { return &m_def.graph.mShapes(); }

 private:
  const ChartDefinition<Ctx, CCtx>& m_def;
};

// The objects of a registered chart, kept until the program exits.
class CChartObjects {
 public:
  virtual ~CChartObjects() = default;
};

// The two objects of one chart, interpretation object first.
template <class Ctx, class CCtx>
class TChartPair final : public CChartObjects {
 public:
  TChartPair(const ChartDefinition<Ctx, CCtx>& def, const sChartKeys& keys)
      : m_interp(def, keys.priority, keys.id), m_compute(def, keys) {}
  TInterpChart<Ctx, CCtx>& mInterp() { return m_interp; }
  TComputeChart<Ctx, CCtx>& mCompute() { return m_compute; }

 private:
  TInterpChart<Ctx, CCtx> m_interp;
  TComputeChart<Ctx, CCtx> m_compute;
};

namespace chart_registration_detail {
bool IsRegistered(const void* definition);
void Keep(const void* definition, std::unique_ptr<CChartObjects> objects);
}  // namespace chart_registration_detail

// Registers the chart once, with the keys of the table of all charts; later calls for the same
// definition do nothing. Throws std::out_of_range when the id is not in the table.
template <class Ctx, class CCtx>
void RegisterChart(const ChartDefinition<Ctx, CCtx>& def) {
  if (chart_registration_detail::IsRegistered(&def)) return;
  chart_registration_detail::Keep(&def, std::make_unique<TChartPair<Ctx, CCtx>>(def, ChartKeysOf(def.id)));
}

// The start-up check: every id given is registered once in the compute list with the keys of
// the table of all charts, and both registries hold the same number of objects. Returns the
// faults found (empty when all is well).
std::vector<std::string> CheckRegisteredCharts(const std::vector<std::string>& expectedIds);
// The graph check of all registered charts together.
struct sChartGraphReport {
  // Faults: every chart's own graph faults, and switch or hand-over targets that are not in the
  // table of all charts (a misspelt id).
  std::vector<std::string> m_faults;
  // Targets in the table of charts that are not registered yet, as "From -> Target" (switches)
  // or "From => Target" (interpretation hand-overs), sorted. Such a hand-over throws the
  // registry's no-chart text until the target's group is installed.
  std::vector<std::string> m_pending;
  // Loops of switches between registered charts, each as "A -> B -> A" starting at its
  // smallest id. The walker bounds them at run time; each must be one the charts intend.
  std::vector<std::string> m_cycles;
};
sChartGraphReport CheckChartGraphs();
// The faults of CheckChartGraphs() alone.
std::vector<std::string> CheckAllChartGraphs();
