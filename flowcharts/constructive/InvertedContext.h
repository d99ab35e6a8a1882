#pragma once
// The contexts of the chart for the opening side after one of a minor and partner's raise of it,
// when the pair plays inverted minor raises: the single raise is the strong one, the jump raise to
// the three level the weak one. The chart takes over from the responder's second call onward.

#include "bidding/ChartContext.h"
#include "core/FixedLenVec.h"
#include "flowcharts/constructive/ConstructiveContext.h"

struct InvertedContext : ConstructiveContext {
  using ConstructiveContext::ConstructiveContext;

  void mInitChartContext();

  // The opening's index in the auction (found by its engine code among the first four calls).
  int m_openingIndex = 0;
  // The opened minor.
  int m_openingStrain = constructive::kNoSuit;
  // The responder's raise and the opener's rebid (no call before they are made).
  TCall m_raiseCall = NO_CALL;
  TCall m_rebidCall = NO_CALL;
  int m_rebidStrain = constructive::kNoSuit;
  // The strain of partner's last call (5 when it is not a bid).
  int m_partnerLastStrain = constructive::kNoSuit;

  bool mSingleRaise() const { return m_raiseCall == m_openingCall + 16; }
  bool mJumpRaise() const { return m_raiseCall == m_openingCall + 32; }
  // This is the responder's second call (the opening side's fourth).
  bool mResponderSecondCall() const { return m_callCount - m_openingIndex == 6; }
  // The last bid belongs to a contract our side would declare.
  bool mOurSideDeclares() const { return m_likelyDeclarer % 2 == m_me % 2; }
  // Our side would declare 3NT, or 2NT that the opponents have doubled.
  bool mOurNotrumpStands() const {
    return mOurSideDeclares() && (m_lastBid == constructive::B(3, NOTRUMP) ||
                                  (m_lastBid == constructive::B(2, NOTRUMP) && m_redoubleAllowed));
  }
  // One of my own calls so far is Pass.
  bool mIHavePassed() const;
};

struct InvertedCompute : TComputeContext<InvertedContext> {
  using TComputeContext<InvertedContext>::TComputeContext;

  void mInitComputeContext();

  // The suits our side has bid.
  CFixedLenVecSuit4<bool> m_ourSuits{false};
  // Partner has bid 2NT at our side's fourth call or later, or has redoubled.
  bool m_partnerShowedStoppers = false;
  // Every suit our side has not bid is stopped in my hand (five cards count as a stopper).
  bool m_unbidSuitsStopped = true;
  // My shown minimum plus partner's shown minimum.
  int m_combinedMinTp = 0;
};

namespace inverted {
bool Applies(InvertedContext& c);
// The suit does not hold a stopper for notrump by the count of the unbid suits: no ace and at
// most a singleton, no king and at most two cards, no queen and at most three, no jack and at
// most four.
bool Unstopped(int holding, int length);
}  // namespace inverted
