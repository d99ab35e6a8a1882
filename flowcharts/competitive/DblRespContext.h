#pragma once
// The contexts of the chart that answers partner's take-out double (DblResp): the common
// competitive context, and a compute context with short names for what the nodes read.

#include "bidding/ChartWalker.h"
#include "bidding/EngineCallInfo.h"
#include "flowcharts/competitive/CompetitiveContext.h"

struct DblRespContext : OpeningStrainContext {
  using OpeningStrainContext::OpeningStrainContext;

  // RHO's redouble showed support for its partner's suit (their support redoubles).
  bool SupportRedoubleShape() const;
  // RHO's redouble is answered like a pass: support-showing, or marked so by its chart.
  bool RedoubleIsAPass() const { return m_code1 == 122 || SupportRedoubleShape(); }
  bool ForumD() const { return Ours().BiddingSystemIsForumD(); }
  // Our Lebensohl over their doubled weak two applies (LHO opened it and partner doubled).
  bool LebensohlOverWeakTwo() const;
};

struct DblRespCompute : TComputeContext<DblRespContext> {
  using TComputeContext<DblRespContext>::TComputeContext;

  int Len(int s) const { return m_lengths[s]; }
  int Hold(int s) const { return m_holdings[s]; }
  int SHcp(int s) const { return m_suitHcp[s]; }
  int Hon(int s) const { return m_honourCounts[s]; }
  int Stop(int s) const { return m_stopperCodes[s]; }
  int Hcp() const { return m_hcp; }
  int Tp() const { return m_totalPoints; }
  int LL() const { return m_longestLength; }
  int SL() const { return m_shortestLength; }
  bool Unbid(int s) const { return m_unbidSuits[s]; }
};

bool DblRespApplies(DblRespContext& c);
CEngineCallInfo DblRespInterpret(DblRespContext& c, const TCall& call);
const ChartGraph<DblRespCompute>& DblRespGraph();
