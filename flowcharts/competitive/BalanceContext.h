#pragma once
// The contexts of the balancing chart (Balance): my left-hand opponent opened, partner and my
// right-hand opponent passed. The chart context keeps the opener's strain; the compute context
// adds the suit I would bid and its length.

#include "bidding/ChartWalker.h"
#include "bidding/EngineCallInfo.h"
#include "flowcharts/competitive/CompetitiveContext.h"

struct BalanceContext : OpeningStrainContext {
  using OpeningStrainContext::OpeningStrainContext;
};

struct BalanceCompute : CompetitiveCompute<BalanceContext> {
  using CompetitiveCompute<BalanceContext>::CompetitiveCompute;
  // My longest suit other than the opener's (ties to the higher suit); over notrump, among the
  // longest suits the one with the most playing tricks.
  void mInitComputeContext();

  int SPt(int s) const { return m_suitPtX2[s]; }
  int Pt() const { return m_ptX2; }
  int ML() const { return m_longerMajorLength; }
  int BestSuit() const { return m_bestSuit; }
  int BestLength() const { return m_bestSuitLength; }

  int m_bestSuit = 0;
  int m_bestSuitLength = 0;
};

bool BalanceApplies(BalanceContext& c);
CEngineCallInfo BalanceInterpret(BalanceContext& c, const TCall& call);
const ChartGraph<BalanceCompute>& BalanceGraph();
