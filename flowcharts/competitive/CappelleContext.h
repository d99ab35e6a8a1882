#pragma once
// The contexts of the chart that follows a Cappelletti bid over the opponents' 1NT (Cappelle):
// my answer to partner's Cappelletti bid, and my rebid after partner has answered mine. The chart
// keeps no fields of its own.

#include "bidding/ChartWalker.h"
#include "bidding/EngineCallInfo.h"
#include "flowcharts/competitive/CompetitiveContext.h"

// The calls the answers, the rebids and their meanings name.
namespace cappelle_calls {
constexpr TCall k2C = competitive::B(2, CLUBS);
constexpr TCall k2D = competitive::B(2, DIAMONDS);
constexpr TCall k2H = competitive::B(2, HEARTS);
constexpr TCall k2S = competitive::B(2, SPADES);
constexpr TCall k2NT = competitive::B(2, NOTRUMP);
constexpr TCall k3C = competitive::B(3, CLUBS);
constexpr TCall k3D = competitive::B(3, DIAMONDS);
constexpr TCall k3H = competitive::B(3, HEARTS);
constexpr TCall k3S = competitive::B(3, SPADES);
constexpr TCall k3NT = competitive::B(3, NOTRUMP);
constexpr TCall k4C = competitive::B(4, CLUBS);
constexpr TCall k4D = competitive::B(4, DIAMONDS);
constexpr TCall k4H = competitive::B(4, HEARTS);
constexpr TCall k4S = competitive::B(4, SPADES);
constexpr TCall k5C = competitive::B(5, CLUBS);
constexpr TCall k5D = competitive::B(5, DIAMONDS);
}  // namespace cappelle_calls

struct CappelleContext : OpeningStrainContext {
  using OpeningStrainContext::OpeningStrainContext;
  void mInitChartContext() {}
};

using CappelleCompute = CompetitiveCompute<CappelleContext>;

bool CappelleApplies(CappelleContext& c);
CEngineCallInfo CappelleInterpret(CappelleContext& c, const TCall& call);
const ChartGraph<CappelleCompute>& CappelleGraph();
