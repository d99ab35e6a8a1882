#pragma once
// The contexts of the chart for a player whose partner has passed at every turn so far, or has
// not called yet (Solo). The chart context reads the auction as it stands (there need not be an
// opening bid); the compute context adds the two calls that its judged tests choose, kept for the
// leaves that bid them.

#include "bidding/ChartWalker.h"
#include "bidding/EngineCallInfo.h"
#include "flowcharts/competitive/CompetitiveContext.h"

struct SoloContext : OpeningStrainContext {
  using OpeningStrainContext::OpeningStrainContext;
  // Nothing to set up: the chart applies before anybody has opened too.
  void mInitChartContext() {}

  bool StandardTwoSuiters() const { return Ours().mDelayedTwoSuiterIsStandardDelayedTwoSuiters(); }
  bool ForumDTwoSuiters() const { return Ours().mDelayedTwoSuiterIsForumDTwoSuiters(); }
  bool LaMajeure() const { return Ours().BiddingSystemIsLaMajeure(); }
  bool Sandwich() const { return Ours().mSandwichNotrumpIsOn(); }
  // The lower ends of what my left- and right-hand opponents have shown.
  int LhoMin(int s) const { return mShownHand(m_lho).m_Length[s].min; }
  int RhoMin(int s) const { return mShownHand(m_rho).m_Length[s].min; }
  int MyMin(int s) const { return m_myShownLengths[s].min; }
  int UnbidCount() const;
  // Some call of mine before this one is not Pass (my calls are every fourth from the end).
  bool IHaveBid() const;
  // The opponents' calls carry one of the codes after which a double asks for a lead.
  bool LeadDirectingSituation() const;
  // The opponents opened a Flannery 2D and it was answered with 2H or 2S.
  bool TheirFlanneryAnswered() const;
  // My LHO's natural opening (code 1) and RHO's 1NT answer.
  bool OpeningAndOneNotrump() const;
};

struct SoloCompute : CompetitiveCompute<SoloContext> {
  using CompetitiveCompute<SoloContext>::CompetitiveCompute;
  // Both judged calls start empty in every run.
  void mInitComputeContext() {
    m_desperationCall = NO_CALL;
    m_balancingCall = NO_CALL;
  }

  int SPt(int s) const { return m_suitPtX2[s]; }
  int Pt() const { return m_ptX2; }
  int ML() const { return m_longerMajorLength; }
  int Risk() const { return m_ourProfile->m_overcallingRiskiness; }
  int Combined(int s) const { return m_combinedLengths[s].min; }
  // The HCP of singleton honours other than the ace.
  int SingletonHonours() const;
  // The bid in the suit can still be made below `limit` (0: the suit cannot be bid at all).
  bool CheapBelow(int s, TCall limit) const { return IsBidCall(Cheap(s)) && Cheap(s) < limit; }
  // Room for a natural notrump bid: no notrump above 2NT, no two-level notrump that standard
  // delayed two-suiters take for the minors, no singleton and every opponents' suit stopped.
  bool NotrumpRoom() const;
  // Levels from playing tricks: P/2 - 3 not vulnerable, P/2 - 4 vulnerable.
  int TrickLevel() const { return Pt() / 2 - (m_weVulnerable ? 4 : 3); }
  static bool IsBidCall(TCall c) { return c >= 16 && c < NO_CALL; }

  TCall m_desperationCall = NO_CALL;  // the rescue of my doubled contract that the judge chose
  TCall m_balancingCall = NO_CALL;    // the pass-out seat call that the judge chose
};

bool SoloApplies(SoloContext& c);
CEngineCallInfo SoloInterpret(SoloContext& c, const TCall& call);
const ChartGraph<SoloCompute>& SoloGraph();
// The rows of the tree for a player who has bid before, or holds a six-card suit at a later turn.
std::span<const ChartNode<SoloCompute>> SoloLaterRows();
