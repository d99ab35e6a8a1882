#pragma once
// The contexts of the chart for the auctions after one of a major and partner's forcing or
// semi-forcing 1NT: the opener's rebid, the responder's second call, and the calls of Bart and
// Gazzilli that the pair may play over the 1NT.

#include "bidding/ChartContext.h"
#include "flowcharts/constructive/ConstructiveContext.h"

struct Forc1NTContext : ConstructiveContext {
  using ConstructiveContext::ConstructiveContext;

  void mInitChartContext();

  int m_openingSuit = constructive::kNoSuit;
  // The one strain the meaning of the last call shows (5: not a bid, none or several).
  int m_lastShownStrain = constructive::kNoSuit;
  // The strain of the second-last call (5 when it is not a bid).
  int m_secondLastStrain = constructive::kNoSuit;
};

// The compute side reads the hand through the compute block and adds nothing of its own.
using Forc1NTCompute = TComputeContext<Forc1NTContext>;

namespace forc1nt {
// Engine codes of the calls this chart reads back.
inline constexpr int kForcingNotrumpCode = 29;
inline constexpr int kBartRelayCode = 207;
inline constexpr int kGazzilliClubsCode = 248;
inline constexpr int kGazzilliRelayCode = 249;

bool Applies(Forc1NTContext& c);
// The 1NT may be passed: the pair plays it semi-forcing, or partner was a passed hand.
bool SemiForcing(const Forc1NTContext& c);
// The other major of the opening suit.
inline int OtherMajor(const Forc1NTContext& c) { return c.m_openingSuit == SPADES ? HEARTS : SPADES; }
}  // namespace forc1nt
