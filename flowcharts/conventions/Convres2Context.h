#pragma once
// The contexts of the second chart of conventional answers, which takes over from Convresp the
// auctions of the rarer conventions (Puppet Stayman, Gambling 3NT, Truscott, the runouts, XYZ
// ...). The chart keeps no fields of its own; the compute context gives the nodes short names
// for the hand facts they read.

#include "bidding/BiddingSituation.h"
#include "bidding/ChartContext.h"
#include "bidding/EngineCallInfo.h"
#include "core/Types.h"
#include "flowcharts/competitive/CompetitiveContext.h"
#include "profile/BiddingConventions.h"

struct Convres2Context : ChartContext {
  using ChartContext::ChartContext;
  const sBiddingConventions& Ours() const { return *m_ourConventions; }
  const sBiddingConventions& Theirs() const { return *m_theirConventions; }
  TCall Cheap(int strain) const { return m_cheapestBids[strain]; }
  // The keycard suit partner has shown; 5 when none.
  int K() const { return m_partnerKeycardSuit; }
};

struct Convres2Compute : CompetitiveCompute<Convres2Context> {
  using CompetitiveCompute<Convres2Context>::CompetitiveCompute;
  // The partnership's least total points and HCP (partner's shown minimum and my own).
  int CombinedTp() const { return m_combinedTp.min; }
  int CombinedHcp() const { return m_combinedHcp.min; }
  // The known fit in a suit: partner's shown minimum length and mine.
  int Fit(int s) const { return m_combinedLengths[s].min; }
  bool Unfavourable() const { return m_weVulnerable && !m_theyVulnerable; }
  bool Favourable() const { return !m_weVulnerable && m_theyVulnerable; }
  // The seat of my partnership that would declare the strain.
  int Declarer(int strain) const { return mBiddingSituation().mFindDeclarer(strain, PartnershipOf(m_me)); }
};

namespace convres2 {

// The chart is never chosen by a registry: it runs only as Convresp's continuation.
bool Applies(Convres2Context& c);
// Only the call: the codes of the calls this chart makes come from Convresp's interpretation.
CEngineCallInfo Interpret(Convres2Context& c, const TCall& call);

}  // namespace convres2
