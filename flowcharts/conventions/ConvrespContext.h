#pragma once
// The contexts of the chart that answers partner's conventional calls (Blackwood and the other
// asks, Stayman, the transfers, Flannery, Drury, the grand slam force ...) and carries on after
// them: the suit a voluntary five-level bid asks about, and short names for what the nodes and
// the interpretation read.

#include "bidding/ChartContext.h"
#include "bidding/EngineCallInfo.h"
#include "core/Types.h"
#include "profile/BiddingConventions.h"
#include "profile/PairProfile.h"

struct ConvrespContext : ChartContext {
  using ChartContext::ChartContext;
  // Chooses m_askSuit from the controls both partners have shown.
  void mInitChartContext();

  const sBiddingConventions& Ours() const { return *m_ourConventions; }
  TCall Cheap(int strain) const { return m_cheapestBids[strain]; }
  // The keycard suit partner has shown; NO_SUIT when none.
  int K() const { return m_partnerKeycardSuit; }

  // The suit a voluntary five-level bid asks about; NO_SUIT when none.
  int m_askSuit = 5;
};

struct ConvrespCompute : TComputeContext<ConvrespContext> {
  using TComputeContext<ConvrespContext>::TComputeContext;

  int Len(int s) const { return m_lengths[s]; }
  bool Has(int s, int card) const { return (m_holdings[s] & card) != 0; }
  int Aces() const;
  int Kings() const;
  // The partnership's least total points and HCP, and its least length in a suit (partner's shown
  // minimum and my cards).
  int CombinedTp() const { return m_combinedTp.min; }
  int CombinedHcp() const { return m_combinedHcp.min; }
  int Fit(int s) const { return m_combinedLengths[s].min; }
  bool Stopped(int s) const { return m_stopperCodes[s] >= 2; }
  bool JudgingOn() const { return m_ourProfile->m_levels.m_biddingLevel > 0; }
  // Of two suits the longer; on equal length `first` unless `second` holds more HCP.
  int Better(int first, int second) const;
};

namespace convresp {

constexpr int NO_SUIT = 5;

bool Applies(ConvrespContext& c);
CEngineCallInfo Interpret(ConvrespContext& c, const TCall& call);

}  // namespace convresp
