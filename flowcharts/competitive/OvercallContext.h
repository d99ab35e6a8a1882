#pragma once
// The contexts of the chart for the player right after the opening bid (Overcall): the common
// competitive context, and the compute context with the suit that a natural overcall would bid.

#include <vector>

#include "bidding/ChartWalker.h"
#include "bidding/EngineCallInfo.h"
#include "flowcharts/competitive/CompetitiveContext.h"

struct OvercallContext : OpeningStrainContext {
  using OpeningStrainContext::OpeningStrainContext;
};

struct OvercallCompute : CompetitiveCompute<OvercallContext> {
  using CompetitiveCompute<OvercallContext>::CompetitiveCompute;
  // Finds the best suit other than the one the opening showed.
  void mInitComputeContext();

  int SPt(int s) const { return m_suitPtX2[s]; }
  int Pt() const { return m_ptX2; }
  int ML() const { return m_longerMajorLength; }
  int BestSuit() const { return m_bestOtherSuit; }
  int BestLength() const { return m_bestOtherLength; }
  // The strain that the opening bid showed, 5 when it showed none or several.
  int ShownStrain() const;

  int m_bestOtherSuit = 0;
  int m_bestOtherLength = 0;
};

bool OvercallApplies(OvercallContext& c);
CEngineCallInfo OvercallInterpret(OvercallContext& c, const TCall& call);
const ChartGraph<OvercallCompute>& OvercallGraph();
