#pragma once
// The contexts of the chart that follows a Cappelletti bid over the opponents' 1NT (Cappelle):
// my answer to partner's Cappelletti bid, and my rebid after partner has answered mine. The chart
// keeps no fields of its own.

#include "bidding/ChartWalker.h"
#include "bidding/EngineCallInfo.h"
#include "flowcharts/competitive/CompetitiveContext.h"

struct CappelleContext : OpeningStrainContext {
  using OpeningStrainContext::OpeningStrainContext;
  void mInitChartContext() {}
};

using CappelleCompute = CompetitiveCompute<CappelleContext>;

bool CappelleApplies(CappelleContext& c);
CEngineCallInfo CappelleInterpret(CappelleContext& c, const TCall& call);
const ChartGraph<CappelleCompute>& CappelleGraph();
