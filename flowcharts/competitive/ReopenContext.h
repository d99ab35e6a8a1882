#pragma once
// The contexts of the chart for the partner of a reopening double (Reopen): an opponent bid, I
// passed, LHO passed, partner doubled in the pass-out seat and RHO has called. The chart reads no
// field of its own.

#include "bidding/ChartWalker.h"
#include "bidding/EngineCallInfo.h"
#include "flowcharts/competitive/CompetitiveContext.h"

struct ReopenContext : OpeningStrainContext {
  using OpeningStrainContext::OpeningStrainContext;
  // Nothing to set up: the chart reads the doubled bid (m_call5) itself.
  void mInitChartContext() {}

  // Partner's shown minimum length in a suit and shown minimum total points.
  int PartnerMin(int s) const { return m_partnerLengths[s].min; }
  int PartnerTp() const { return m_partnerTp.min; }
};

struct ReopenCompute : CompetitiveCompute<ReopenContext> {
  using CompetitiveCompute<ReopenContext>::CompetitiveCompute;
  // The lower end of the partnership's known length in a suit.
  int Combined(int s) const { return m_combinedLengths[s].min; }
};

bool ReopenApplies(ReopenContext& c);
CEngineCallInfo ReopenInterpret(ReopenContext& c, const TCall& call);
const ChartGraph<ReopenCompute>& ReopenGraph();
