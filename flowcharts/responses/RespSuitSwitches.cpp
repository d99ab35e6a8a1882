/*
 * Hands decisions and interpretations to charts found by id at call time. A computed call comes
 * from the chart's own mCompute; an interpretation comes from the first registered chart whose
 * priority equals the one listed for the id.
 */
#include "flowcharts/responses/RespSuitSwitches.h"

#include "bidding/ChartTable.h"
#include "bidding/ComputeChart.h"
#include "bidding/InterpChart.h"

namespace respsuit {
namespace {

template <const char* Id>
TCall RunById(CBiddingSituation& situation, const ChartRun& run) {
  CComputeChart* chart = CComputeChart::mFind(Id);
  if (!chart) return PASS;
  std::string path;
  bool record = run.recordPath;
  const TCall call = chart->mCompute(situation, run.codes, &record, path);
  // The path is appended, so the trace of the calling chart stays in front.
  if (run.recordPath && run.path) *run.path += path;
  return call;
}

// Named arrays, because a string literal cannot be a template argument.
constexpr char kConstr1[] = "Constr1";
constexpr char kSlam[] = "Slam";

}  // namespace

const ChartSwitchTarget kConstr1Switch{kConstr1, RunById<kConstr1>};
const ChartSwitchTarget kSlamSwitch{kSlam, RunById<kSlam>};

CEngineCallInfo HandOverInterpretation(const char* chartId, const CAuctionSituation& situation, TCall call,
                                       std::vector<int>* codes) {
  const int priority = ChartKeysOf(chartId).priority;
  for (CInterpChart* c = CInterpChart::mFirst(); c; c = c->mNext())
    if (c->mGetPriority() == priority) return c->mInterpret(situation, call, codes);
  CEngineCallInfo pending;
  pending.m_Call = call;
  pending.mSetMeaning(CMeaning());
  return pending;
}

}  // namespace respsuit
