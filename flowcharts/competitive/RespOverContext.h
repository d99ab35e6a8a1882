#pragma once
// The contexts of the chart for the partner of a simple overcaller (RespOver), which also chooses
// the overcaller's rebid after the advancer's artificial or forcing answer: the common competitive
// context with the strain of partner's last call beside the opening strain.

#include "bidding/ChartWalker.h"
#include "bidding/EngineCallInfo.h"
#include "flowcharts/competitive/CompetitiveContext.h"

struct RespOverContext : OpeningStrainContext {
  using OpeningStrainContext::OpeningStrainContext;
  // The chart applies only when partner's last call is a bid, so it has a strain.
  void mInitChartContext() {
    OpeningStrainContext::mInitChartContext();
    m_partnerStrain = BID_STRAIN(m_call2);
  }
  // Partner's last call carries one of the codes of the advances this chart made artificial or
  // forcing (cue-bid raise, mixed raise, splinter, forcing new suit).
  bool OvercallerRebids() const { return m_code2 >= 186 && m_code2 <= 189; }

  int m_partnerStrain = 0;
};

struct RespOverCompute : CompetitiveCompute<RespOverContext> {
  using CompetitiveCompute<RespOverContext>::CompetitiveCompute;
};

bool RespOverApplies(RespOverContext& c);
CEngineCallInfo RespOverInterpret(RespOverContext& c, const TCall& call);
const ChartGraph<RespOverCompute>& RespOverGraph();
