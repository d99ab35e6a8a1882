#pragma once
// The contexts of the chart that answers partner's take-out double (DblResp): the common
// competitive context, and the group's compute context with short names for what the nodes read.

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

struct DblRespCompute : CompetitiveCompute<DblRespContext> {
  using CompetitiveCompute<DblRespContext>::CompetitiveCompute;
};

bool DblRespApplies(DblRespContext& c);
CEngineCallInfo DblRespInterpret(DblRespContext& c, const TCall& call);
const ChartGraph<DblRespCompute>& DblRespGraph();
