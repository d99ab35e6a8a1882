#pragma once
// The contexts of the chart that answers partner's opening suit bid. The chart context adds the
// opening's strain and level to the shared fields; the compute context reads the hand evaluation
// through the compute block. Both only refer into the situation, so they own nothing.

#include "bidding/ChartContext.h"
#include "core/Types.h"
#include "profile/BiddingConventions.h"

struct RespSuitContext : ChartContext {
  using ChartContext::ChartContext;
  void mInitChartContext();

  int m_openingStrain = 0;  // clubs .. spades while this chart runs
  int m_openingLevel = 1;

  // Shorthands the node and interpretation tables use throughout.
  const sBiddingConventions& Conv() const { return *m_ourConventions; }
  const sBiddingConventions& TheirConv() const { return *m_theirConventions; }
  TCall Cheapest(int strain) const { return m_cheapestBids[strain]; }
  int PartnerMinLen(int suit) const { return m_partnerLengths[suit].min; }
  int PartnerMinTp() const { return m_partnerTp.min; }
  bool RhoPassed() const { return m_call1 == PASS; }
  bool RhoDoubled() const { return m_call1 == DOUBLE; }
  bool RhoBid() const { return m_call1 >= 16; }
  // RHO bid a suit (not notrump); its strain is then RhoStrain().
  bool RhoBidSuit() const { return RhoBid() && (m_call1 & 15) <= SPADES; }
  int RhoStrain() const { return m_call1 & 15; }
  bool PassedHand() const { return m_callCount >= 4; }
  bool MajorOpening() const { return m_openingStrain >= HEARTS; }
  bool PartnerOpenedMajor() const { return m_call2 == BID(1, HEARTS) || m_call2 == BID(1, SPADES); }
  // Bergen or inverted Bergen raises.
  bool Bergen() const {
    return Conv().mOneMajorThreeMajorIsBergenRaises() || Conv().mOneMajorThreeMajorIsInvertedBergenRaises();
  }
  bool LaMajeure() const { return Conv().BiddingSystemIsLaMajeure(); }
  bool ForumD() const { return Conv().BiddingSystemIsForumD(); }
  bool Acol() const { return Conv().mBiddingSystemIsAcol(); }
  bool TwoOverOne() const { return Conv().mBiddingSystemIsTwoOverOne() || Conv().mPrecisionTwoOverOneIsOn(); }
  // A double of RHO's bid is negative: the agreement is on and the bid is within its limit.
  bool InNegativeDoubleRange() const {
    return Conv().mNegativeDoublesIsOn() && m_call1 <= Conv().mNegativeDoubleLimitCall();
  }
  bool Unbid(int suit) const { return m_unbidSuits[suit]; }
};

struct RespSuitCompute : TComputeContext<RespSuitContext> {
  using TComputeContext<RespSuitContext>::TComputeContext;

  int O() const { return m_openingStrain; }
  int Len(int s) const { return m_lengths[s]; }
  int Hold(int s) const { return m_holdings[s]; }
  int SuitHcp(int s) const { return m_suitHcp[s]; }
  int Hon(int s) const { return m_honourCounts[s]; }
  int Stop(int s) const { return m_stopperCodes[s]; }
  int Tp() const { return m_totalPoints; }
  int Hcp() const { return m_hcp; }
  int L() const { return m_longestSuit; }
  int LL() const { return m_longestLength; }
  int SL() const { return m_shortestLength; }
  int ML() const { return m_longerMajorLength; }
  int CombinedMin(int s) const { return m_combinedLengths[s].min; }
  // Three cards in a major opening, four in a minor.
  bool Fit() const { return Len(O()) >= (MajorOpening() ? 3 : 4); }
  int Aces() const;
  int Kings() const;
};
