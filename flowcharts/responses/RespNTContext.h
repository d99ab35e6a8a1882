#pragma once
// The contexts of the chart that answers partner's notrump (RespNT): the chart context with the
// balancing-seat flag, and the compute context with the hand evaluation, the one judged call
// that a walk remembers, and short names for what the nodes read most.

#include "bidding/ChartContext.h"
#include "core/Types.h"
#include "profile/BiddingConventions.h"

struct RespNTContext : ChartContext {
  using ChartContext::ChartContext;
  // Partner's last call came in the balancing seat: RHO opened, then my pass and LHO's pass.
  void mInitChartContext();

  const sBiddingConventions& Conv() const { return *m_ourConventions; }
  const sBiddingConventions& TheirConv() const { return *m_theirConventions; }
  // Partner's notrump was an opening bid (engine code 1).
  bool PartnerOpened() const { return m_code2 == 1; }
  // Our notrump agreements hold: partner opened, or we play them after an overcall too.
  bool SystemsOn() const { return PartnerOpened() || Conv().mSystemsAfter1NTOvercallIsOn(); }
  // When our profile carries this special code, it joins the decision's special-code list.
  void Marker(int code) const;
  // Special code 420 with the profile's special flag.
  bool Special420() const;

  bool m_partnerBalancing = false;
};

struct RespNTCompute : TComputeContext<RespNTContext> {
  using TComputeContext<RespNTContext>::TComputeContext;
  void mInitComputeContext() { m_callMemo = NO_CALL; }

  int Len(int suit) const { return m_lengths[suit]; }
  int Hold(int suit) const { return m_holdings[suit]; }
  int Clubs() const { return m_lengths[CLUBS]; }
  int Diamonds() const { return m_lengths[DIAMONDS]; }
  int Hearts() const { return m_lengths[HEARTS]; }
  int Spades() const { return m_lengths[SPADES]; }
  int LL() const { return m_longestLength; }
  int SL() const { return m_shortestLength; }
  int ML() const { return m_longerMajorLength; }
  // The lower ends of the partnership's combined total points and HCP.
  int TpMin() const { return m_combinedTp.min; }
  int HcpMin() const { return m_combinedHcp.min; }

  // The judged call of the double test after RHO's bid over partner's 2NT overcall.
  TCall m_callMemo = NO_CALL;
};
