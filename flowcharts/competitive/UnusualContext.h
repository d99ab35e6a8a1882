#pragma once
// The contexts of the chart that answers and follows up a two-suited overcall (Unusual): partner's
// or my own Michaels cue bid (engine code 75) or Unusual notrump (22). The chart context keeps the
// opening strain and the two suits the overcall showed.

#include "bidding/ChartWalker.h"
#include "bidding/EngineCallInfo.h"
#include "flowcharts/competitive/CompetitiveContext.h"

// The second suit of a Michaels cue bid over a major: "a minor", not named.
constexpr int kUnnamedMinor = 5;

struct UnusualContext : OpeningStrainContext {
  using OpeningStrainContext::OpeningStrainContext;
  void mInitChartContext();

  bool PartnerUnusual() const { return m_code2 == 22; }
  bool PartnerMichaels() const { return m_code2 == 75; }
  bool SecondNamed() const { return m_secondSuit != kUnnamedMinor; }

  int m_firstSuit = 0;
  int m_secondSuit = 0;
};

struct UnusualCompute : CompetitiveCompute<UnusualContext> {
  using CompetitiveCompute<UnusualContext>::CompetitiveCompute;
  int SPt(int s) const { return m_suitPtX2[s]; }
  int Pt() const { return m_ptX2; }
  int PartnerMin(int s) const { return m_partnerLengths[s].min; }
};

bool UnusualApplies(UnusualContext& c);
CEngineCallInfo UnusualInterpret(UnusualContext& c, const TCall& call);
const ChartGraph<UnusualCompute>& UnusualGraph();
