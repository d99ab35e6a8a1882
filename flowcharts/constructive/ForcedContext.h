#pragma once
// The contexts of the chart for the player whose partner has just made a forcing call (or whose
// side has already forced to game). Before any node or the interpretation runs, every call the
// player could make is classified by the engine code it would carry.

#include "bidding/ChartContext.h"
#include "flowcharts/constructive/CallCodeTable.h"
#include "flowcharts/constructive/ConstructiveContext.h"

struct ForcedContext : ConstructiveContext {
  using ConstructiveContext::ConstructiveContext;

  // The fields below, and the class of every call.
  void mInitChartContext();

  bool m_opponentsSilent = true;
  bool m_gameForceEstablished = false;
  CCallCodeTable m_callCodes;
  int m_partnerFirstSuit = constructive::kNoSuit;
  int m_partnerSecondSuit = constructive::kNoSuit;
};

struct ForcedCompute : TComputeContext<ForcedContext> {
  using TComputeContext<ForcedContext>::TComputeContext;

  // The partnership's fit suit and my rebiddable six-card suit.
  void mInitComputeContext();

  int Len(int s) const { return m_lengths[s]; }
  int Stop(int s) const { return m_stopperCodes[s]; }
  int CombinedMin(int s) const { return m_combinedLengths[s].min; }
  int TpMin() const { return m_combinedTp.min; }
  int TpMax() const { return m_combinedTp.max; }

  int m_fitSuit = constructive::kNoSuit;
  int m_mySixCardSuit = constructive::kNoSuit;
};

namespace forced {
// The chart applies: partner's last call is forcing, or our side has forced to game, with the
// right-hand opponent silent.
bool Applies(ForcedContext& c);
// Partner's last call is below 4H and is not 3NT (only then does an earlier game force count).
bool BelowGameForceLimit(const ForcedContext& c);
// Some call of our side carries the game-forcing flag.
bool OurSideForcedToGame(const ForcedContext& c);
// Partner's shown minimum in the suit, five when four are shown and partner has bid it twice (a
// suit rebid shows a fifth card).
int PartnerMinWithRebid(const ForcedContext& c, int s);
}  // namespace forced
