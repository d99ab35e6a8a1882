#pragma once
// The contexts of the Precision charts after the opening: the auction read through short names
// (partner's suit, the strains of the opponents' last calls, the cheapest bids) and, on the
// compute side, the hand.

#include "bidding/ChartContext.h"
#include "bidding/ChartWalker.h"
#include "bidding/EngineCallInfo.h"
#include "core/Types.h"

struct sBiddingConventions;

// The strain of a call that is a bid, else 5 (no strain: Pass, Double, Redouble, no call).
constexpr int kNoStrain = 5;
int StrainOf(TCall call);
constexpr bool IsBid(TCall call) { return call >= ChartBid(1, CLUBS) && call <= ChartBid(7, NOTRUMP); }
constexpr bool IsSuit(int strain) { return strain >= CLUBS && strain <= SPADES; }
// Game in the strain: 5C, 5D, 4H, 4S or 3NT.
constexpr TCall GameIn(int strain) {
  return strain == NOTRUMP ? ChartBid(3, NOTRUMP) : ChartBid(strain >= HEARTS ? 4 : 5, strain);
}

struct PrecisionContext : ChartContext {
  using ChartContext::ChartContext;
  // Partner's strain: the strain of partner's last call when it is a bid.
  void mInitChartContext() { m_partnerStrain = StrainOf(m_call2); }

  const sBiddingConventions& Ours() const { return *m_ourConventions; }
  const sBiddingConventions& Theirs() const { return *m_theirConventions; }
  int P() const { return m_partnerStrain; }
  int Lho() const { return StrainOf(m_call3); }  // LHO's last call's strain
  int Rho() const { return StrainOf(m_call1); }  // RHO's last call's strain
  TCall Cheap(int strain) const { return m_cheapestBids[strain]; }
  // The 1NT rebid of an 11-to-15 opener: below the 1NT opening, or above it with a weak 1NT.
  static sRange OneNotrumpRebid(int ntMin);

  int m_partnerStrain = kNoStrain;
};

// The hand as the Precision compute trees read it, over the chart's own context.
template <class Ctx>
struct TPrecisionCompute : TComputeContext<Ctx> {
  using TComputeContext<Ctx>::TComputeContext;

  int Len(int s) const { return this->m_lengths[s]; }
  int Stop(int s) const { return this->m_stopperCodes[s]; }
  int Hcp() const { return this->m_hcp; }
  int Tp() const { return this->m_totalPoints; }
  // 15 HCP or 16 total points: the top of the opening range.
  bool Strong() const { return this->m_hcp >= 15 || this->m_totalPoints >= 16; }
  // One for each doubleton, two for each singleton or void.
  int ShortnessCount() const {
    int n = 0;
    for (int s = CLUBS; s <= SPADES; ++s) n += Len(s) == 2 ? 1 : Len(s) <= 1 ? 2 : 0;
    return n;
  }
  // No singleton or void and at most one doubleton.
  bool SemiBalanced() const {
    int doubletons = 0;
    for (int s = CLUBS; s <= SPADES; ++s) doubletons += Len(s) == 2;
    return this->m_shortestLength >= 2 && doubletons <= 1;
  }
  // The shape that relays over partner's notrump response: no suit longer than five, and a
  // five-card major only in a hand without a singleton and with one doubleton at most.
  bool RelayShape() const {
    return this->m_longestLength <= 5 && ((Len(HEARTS) < 5 && Len(SPADES) < 5) || SemiBalanced());
  }
  // The Stayman answer's strain: hearts with four (unless spades are five), spades with four,
  // else diamonds (no major).
  int StaymanAnswerStrain() const {
    if (Len(HEARTS) >= 4 && Len(SPADES) < 5) return HEARTS;
    return Len(SPADES) >= 4 ? SPADES : DIAMONDS;
  }
  // Some four-card minor with the other: four clubs, four diamonds and nine cards together.
  bool BothMinors() const { return Len(CLUBS) >= 4 && Len(DIAMONDS) >= 4 && Len(CLUBS) + Len(DIAMONDS) >= 9; }
};

using PrecisionCompute = TPrecisionCompute<PrecisionContext>;
