#pragma once
// The contexts of the chart that bids on after opener's reverse. The chart context is opener's
// rebid context (its short names serve here too) plus the four strains of the reverse auction,
// which both the compute tree and the interpretation read; the compute context adds the contract
// that the judging node finds for its leaf.

#include "flowcharts/rebids/OpenRbdContext.h"

struct ReverseContext : OpenRbdContext {
  using OpenRbdContext::OpenRbdContext;

  // Sets the four strains from the auction: who reversed and who relayed decides which calls
  // they are read from.
  void mInitChartContext();

  // The relay bid: the cheapest bid in the fourth suit when that is below 2NT, the lowest legal
  // bid when there is no fourth suit (responder answered 1NT), else 2NT.
  TCall mCheapestLongSuitBidBelow2NT() const;

  bool RelayAgreed() const;  // Lebensohl or the fourth-suit relay after a reverse
  bool Lebensohl() const;
  bool FourthSuitRelay() const;

  int openingStrain = 0;   // opener's first suit
  int reverseSuit = 0;     // the suit of the reverse
  int responseStrain = 0;  // responder's first answer (4 after 1NT)
  int fourthSuit = 5;      // the suit none of the three names (5 after a 1NT answer)
};

struct ReverseCompute : TComputeContext<ReverseContext> {
  using TComputeContext<ReverseContext>::TComputeContext;
  void mInitComputeContext() { judgedContract = NO_CALL; }

  int Len(int s) const { return m_lengths[s]; }
  int Stop(int s) const { return m_stopperCodes[s]; }
  int SHcp(int s) const { return m_suitHcp[s]; }

  TCall judgedContract = NO_CALL;  // found by the judging node's test, bid by its leaf
};

namespace reverse {

constexpr int kNoSuit = 5;

// The chart applies: the right-hand opponent passed and partner has just reversed over my
// answer (not my forcing 1NT to a major), or one of us has just made the weak relay.
bool Applies(ReverseContext& c);

}  // namespace reverse
