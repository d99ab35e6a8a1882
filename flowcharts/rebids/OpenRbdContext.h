#pragma once
// The contexts of the opener's-rebid chart. The chart context is the common one plus the two
// auction tests that both the compute tree and the interpretation ask; the compute context adds
// the one field that the strong-two nodes share, and short names for what the nodes read.

#include <vector>

#include "bidding/ChartContext.h"
#include "bidding/EngineCallInfo.h"
#include "core/Types.h"

struct OpenRbdContext : ChartContext {
  using ChartContext::ChartContext;

  // Partner's response is to be handled as a jump or a free bid.
  bool mResponseJumpTest() const;
  // The right-hand opponent bid, or the response counts as a jump or free bid.
  bool mPartnerHasBidTest() const;

  const sBiddingConventions& Conv() const { return *m_ourConventions; }
  TCall Cheapest(int strain) const { return m_cheapestBids[strain]; }
  // Whether a computed bid may be made now (a computed Pass never may).
  bool Legal(TCall bid) const { return bid >= 16 && m_lowestLegalBid <= bid; }
  int PartnerMin(int suit) const { return m_partnerLengths[suit].min; }
  int PartnerTpMin() const { return m_partnerTp.min; }
  // The upper bound of the aces partner has shown.
  int PartnerAcesMax() const { return mShownHand(m_partner).m_Aces.max; }
  // The engine record of partner's last call.
  const CEngineCallInfo& PartnerInfo() const { return mInfoAt(m_callCount - 2); }
};

struct OpenRbdCompute : TComputeContext<OpenRbdContext> {
  using TComputeContext<OpenRbdContext>::TComputeContext;
  void mInitComputeContext() { strongTwoRebid = PASS; }

  int Len(int s) const { return m_lengths[s]; }
  int Hold(int s) const { return m_holdings[s]; }
  int SHcp(int s) const { return m_suitHcp[s]; }
  int Stop(int s) const { return m_stopperCodes[s]; }
  int Hon(int s) const { return m_honourCounts[s]; }
  int Tp() const { return m_totalPoints; }
  int Hcp() const { return m_hcp; }
  int LL() const { return m_longestLength; }
  int SL() const { return m_shortestLength; }
  int ML() const { return m_longerMajorLength; }
  int CombinedTpMin() const { return m_combinedTp.min; }
  int CombinedMin(int s) const { return m_combinedLengths[s].min; }
  // Suits of exactly two cards.
  int Doubletons() const;
  // At least two cards, at most five, and fewer than two doubletons.
  bool BalancedHere() const { return SL() >= 2 && LL() < 6 && Doubletons() < 2; }

  TCall strongTwoRebid = PASS;  // found by the StrongTwo test, bid by RebidStrongTwo
};

namespace openrbd {
// The strain and level of a call that is a bid (throw otherwise, as BID_STRAIN and BID_LEVEL).
inline int StrainOf(TCall c) { return BID_STRAIN(c); }
inline int LevelOf(TCall c) { return BID_LEVEL(c); }
inline bool IsBid(TCall c) { return c >= 16 && c < NO_CALL; }
inline bool IsMajor(int s) { return s == HEARTS || s == SPADES; }
inline bool IsMinor(int s) { return s == CLUBS || s == DIAMONDS; }
constexpr TCall B(int level, int strain) { return level * 16 + strain; }
}  // namespace openrbd
