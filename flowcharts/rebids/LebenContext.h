#pragma once
// The contexts of the Lebensohl chart. The chart context adds what both sides read of the
// interference that the Lebensohl sequence answers: the interfering call, the hand its maker has
// shown (a copy, owned by value) and the shape that hand shows. The compute context adds the
// penalty estimate against the right-hand opponent's last call and short names for what the
// nodes read.

#include <vector>

#include "bidding/ChartContext.h"
#include "bidding/Meaning.h"
#include "core/FixedLenVec.h"
#include "core/Types.h"
#include "flowcharts/rebids/OpenRbdContext.h"

struct LebenContext : ChartContext {
  using ChartContext::ChartContext;

  // Finds the interfering call and the shape of the interference (clears them first).
  void mInitChartContext();

  const sBiddingConventions& Conv() const { return *m_ourConventions; }
  TCall Cheapest(int strain) const { return m_cheapestBids[strain]; }
  // The minimum length the interfering opponent has shown in the suit.
  int IMin(int suit) const { return interfererHand.m_Length[suit].min; }
  bool Long(int suit) const { return interfererLongSuits[suit]; }
  int PartnerMin(int suit) const { return m_partnerLengths[suit].min; }
  int PartnerHcpMin() const { return m_partnerHcp.min; }
  int PartnerTpMin() const { return m_partnerTp.min; }
  // The interference is a bid naturally showing one suit of five or more in the bid strain.
  bool NaturalOneSuited() const;
  // Two long suits, the minors.
  bool MinorsTwoSuiter() const {
    return interfererTwoSuited && Long(CLUBS) && Long(DIAMONDS) && !Long(HEARTS) && !Long(SPADES);
  }
  // Partner's call (call2) as a cue bid of a suit the interference showed, the suits taken going
  // up from the interfering strain (wrapping; clubs first over notrump) and cue-bid at the two
  // level above that strain, at the three level at or below it: 1 for the first shown suit of
  // that order, 2 for a later one, 0 when partner's call is neither.
  int PartnersCueRank() const;

  TCall interferingCall = PASS;                        // the opponents' call the sequence answers; 0 when none
  TCall rhoCall = PASS;                                // the last call (set once two calls are made)
  CMeaning interfererHand;                             // what the interfering opponent has shown
  CFixedLenVecSuit4<bool> interfererLongSuits{false};  // four or more cards shown
  bool interfererOneSuited = false;                    // exactly one long suit, of five or more
  int interfererSuit = CLUBS;                          // the highest long suit, else the bid strain
  bool interfererTwoSuited = false;                    // exactly two long suits
  bool interfererFourCardSuit = false;                 // exactly one long suit, of four cards
};

struct LebenCompute : TComputeContext<LebenContext> {
  using TComputeContext<LebenContext>::TComputeContext;
  // Sets penaltyDouble.
  void mInitComputeContext();

  int Len(int s) const { return m_lengths[s]; }
  int Hold(int s) const { return m_holdings[s]; }
  int SHcp(int s) const { return m_suitHcp[s]; }
  int Stop(int s) const { return m_stopperCodes[s]; }
  int Tp() const { return m_totalPoints; }
  int Hcp() const { return m_hcp; }
  int ML() const { return m_longerMajorLength; }
  int CombinedTpMin() const { return m_combinedTp.min; }
  int CombinedHcpMin() const { return m_combinedHcp.min; }
  int CombinedMin(int s) const { return m_combinedLengths[s].min; }
  // The minimum length the left-hand opponent has shown in the suit.
  int LhoMin(int s) const { return mShownHand(m_lho).m_Length[s].min; }

  // The partnership expects to defeat the contract that the right-hand opponent's call names.
  bool penaltyDouble = false;
};

namespace leben {
using openrbd::B;
using openrbd::IsBid;
using openrbd::IsMajor;
using openrbd::IsMinor;
using openrbd::LevelOf;
using openrbd::StrainOf;
inline bool IsSuitBid(TCall c) { return IsBid(c) && c % 16 < NOTRUMP; }

// The bids the Lebensohl rules name.
constexpr TCall k1NT = B(1, NOTRUMP), k2S = B(2, SPADES), k2NT = B(2, NOTRUMP);
constexpr TCall k3C = B(3, CLUBS), k3D = B(3, DIAMONDS), k3H = B(3, HEARTS), k3S = B(3, SPADES), k3NT = B(3, NOTRUMP);
constexpr TCall k4C = B(4, CLUBS), k4D = B(4, DIAMONDS), k4H = B(4, HEARTS), k4S = B(4, SPADES), k4NT = B(4, NOTRUMP);
constexpr TCall k5NT = B(5, NOTRUMP), k6NT = B(6, NOTRUMP);

// The chart applies: partner's last call carries one of the codes of a Lebensohl sequence.
bool Applies(LebenContext& c);
}  // namespace leben
