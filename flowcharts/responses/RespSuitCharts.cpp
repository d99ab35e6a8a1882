/*
 * Splits the opening call into strain and level for the context, exposes the graph's node shapes,
 * and hands one chart definition, naming the charts it may delegate to, to the registry.
 */
#include "flowcharts/responses/RespSuitCharts.h"

#include "flowcharts/responses/RespSuitMeanings.h"
#include "flowcharts/responses/RespSuitTree.h"

void RespSuitContext::mInitChartContext() {
  m_openingStrain = BID_STRAIN(m_openingCall);
  m_openingLevel = BID_LEVEL(m_openingCall);
}

const std::vector<ChartNodeShape>& RespSuitChartShapes() { return respsuit::RespSuitGraph().mShapes(); }

void RegisterRespSuitChart() {
  // The interpretation hands slam-level bids to Slam and four-level openings to Constr1.
  static constexpr const char* kHandsOver[] = {"Slam", "Constr1"};
  // Built on the first call only and kept for the program's lifetime.
  static const ChartDefinition<RespSuitContext, RespSuitCompute> chart{
      "RespSuit", respsuit::RespSuitApplies, respsuit::InterpretRespSuit, respsuit::RespSuitGraph(), kHandsOver};
  RegisterChart(chart);
}
