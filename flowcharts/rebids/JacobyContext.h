#pragma once
// The contexts of the chart that carries on after partner's answer to a Jacoby transfer when
// that answer is not the simple completion: the transfer strain and the suit it shows, found
// in the auction, and short names for what the nodes read.

#include "bidding/ChartContext.h"
#include "bidding/EngineCallInfo.h"
#include "core/Types.h"

struct JacobyContext : ChartContext {
  using ChartContext::ChartContext;
  // The last transfer bid of the auction (engine code 32) gives the strain and the suit.
  void mInitChartContext();

  const sBiddingConventions& Ours() const { return *m_ourConventions; }
  TCall Cheap(int strain) const { return m_cheapestBids[strain]; }

  int m_transferStrain = DIAMONDS;  // the strain of the transfer bid
  int m_transferSuit = HEARTS;      // the major it shows
};

struct JacobyCompute : TComputeContext<JacobyContext> {
  using TComputeContext<JacobyContext>::TComputeContext;
  int Len(int s) const { return m_lengths[s]; }
};

// The engine codes this chart gives or reads.
namespace jacoby {
constexpr int kCodeTransfer = 32;
constexpr int kCodeTransferAnswer = 33;
constexpr int kCodeBlackwood = 14;
constexpr int kCodeControlCueBid = 52;
constexpr int kCodeStopperAsk = 82;
constexpr int kCodeRetransfer = 209;
constexpr int kCodePlaced = 210;
constexpr int kCodeQuantitative = 211;

bool Applies(JacobyContext& c);
CEngineCallInfo Interpret(JacobyContext& c, const TCall& call);
}  // namespace jacoby
