#pragma once
// The contexts of the chart for my rebid after partner has answered my Stayman 2C (Stayman):
// whether the answer denied a four-card major, and the notrump call that the slam try's
// judgement chose.

#include "bidding/ChartContext.h"
#include "bidding/ChartWalker.h"
#include "bidding/EngineCallInfo.h"
#include "core/Types.h"
#include "profile/BiddingConventions.h"
#include "profile/PairProfile.h"

// The calls the rebid's tests and meanings name.
namespace stayman_calls {
constexpr TCall k2D = ChartBid(2, DIAMONDS);
constexpr TCall k2H = ChartBid(2, HEARTS);
constexpr TCall k2S = ChartBid(2, SPADES);
constexpr TCall k2NT = ChartBid(2, NOTRUMP);
constexpr TCall k3C = ChartBid(3, CLUBS);
constexpr TCall k3D = ChartBid(3, DIAMONDS);
constexpr TCall k3H = ChartBid(3, HEARTS);
constexpr TCall k3S = ChartBid(3, SPADES);
constexpr TCall k3NT = ChartBid(3, NOTRUMP);
constexpr TCall k4C = ChartBid(4, CLUBS);
constexpr TCall k4H = ChartBid(4, HEARTS);
constexpr TCall k4NT = ChartBid(4, NOTRUMP);
constexpr TCall k5NT = ChartBid(5, NOTRUMP);
constexpr TCall k6NT = ChartBid(6, NOTRUMP);
constexpr TCall k7NT = ChartBid(7, NOTRUMP);
}  // namespace stayman_calls

struct StaymanContext : ChartContext {
  using ChartContext::ChartContext;
  // With Extended Stayman 2NT denies a major (2D shows both minors there); otherwise 2D does.
  void mInitChartContext() {
    m_partnerDeniedMajor = m_call2 == (Extended() ? ChartBid(2, NOTRUMP) : ChartBid(2, DIAMONDS));
  }

  const sBiddingConventions& Ours() const { return *m_ourConventions; }
  bool Extended() const { return Ours().mResponseOf2CTo1NTIsExtendedStayman(); }
  // Smolen is played and still available: the answer denied a major and RHO left room below 3H.
  bool SmolenSituation() const { return Ours().mSmolenIsOn() && m_partnerDeniedMajor && m_call1 <= ChartBid(3, DIAMONDS); }
  // Extended Stayman's three-level answers show a stronger notrump.
  bool ExtendedThreeLevel() const { return Extended() && m_call2 >= ChartBid(3, CLUBS); }
  TCall Cheap(int strain) const { return m_cheapestBids[strain]; }
  int P() const { return m_partnerTp.min; }
  int PartnerMin(int s) const { return m_partnerLengths[s].min; }

  bool m_partnerDeniedMajor = false;
};

struct StaymanCompute : TComputeContext<StaymanContext> {
  using TComputeContext<StaymanContext>::TComputeContext;
  void mInitComputeContext() { m_judgedNotrumpCall = NO_CALL; }

  int Len(int s) const { return m_lengths[s]; }
  int Hcp() const { return m_hcp; }
  int Tp() const { return m_totalPoints; }
  int PartnershipTp() const { return m_combinedTp.min; }
  int PartnershipHcp() const { return m_combinedHcp.min; }
  bool JudgingOn() const { return m_ourProfile->m_levels.m_biddingLevel > 0; }

  TCall m_judgedNotrumpCall = NO_CALL;
};

namespace stayman {
bool Applies(StaymanContext& c);
CEngineCallInfo Interpret(StaymanContext& c, const TCall& call);
const ChartGraph<StaymanCompute>& Graph();
}  // namespace stayman
