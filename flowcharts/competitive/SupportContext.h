#pragma once
// The contexts of the chart for the responder after a support double (Support): partner opened,
// I bid a suit, LHO overcalled (or doubled), and partner's double (or redouble) showed three cards
// in my suit. The chart context keeps my suit and partner's.

#include "bidding/ChartWalker.h"
#include "bidding/EngineCallInfo.h"
#include "flowcharts/competitive/CompetitiveContext.h"

struct SupportContext : OpeningStrainContext {
  using OpeningStrainContext::OpeningStrainContext;
  // The response (my previous call) and the opening (partner's first call) are bids in every
  // auction the chart takes; BID_STRAIN throws otherwise.
  void mInitChartContext() {
    m_mySuit = BID_STRAIN(m_call4);
    m_partnerSuit = BID_STRAIN(m_call6);
  }

  int m_mySuit = 0;
  int m_partnerSuit = 0;
};

using SupportCompute = CompetitiveCompute<SupportContext>;

bool SupportApplies(SupportContext& c);
CEngineCallInfo SupportInterpret(SupportContext& c, const TCall& call);
const ChartGraph<SupportCompute>& SupportGraph();
