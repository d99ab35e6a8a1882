#pragma once
// The cards of one seat: per suit (0 clubs .. 3 spades) a holding and a stored length. The
// lengths are kept, not derived; every operation that adds or removes a card updates both.

#include "core/FixedLenVec.h"
#include "core/Types.h"

// High-card points: ace 4, king 3, queen 2, jack 1. Every count of high-card points goes
// through one of these two.
constexpr int HonourHcp(int aces, int kings, int queens, int jacks) {
  return 4 * aces + 3 * kings + 2 * queens + jacks;
}
// Of one suit's holding, or of a single card's mask.
constexpr int HoldingHcp(Holding holding) {
  return HonourHcp((holding & ACE) != 0, (holding & KING) != 0, (holding & QUEEN) != 0, (holding & JACK) != 0);
}

struct sHand {
  CFixedLenVecSuit4<int> m_holdings;
  CFixedLenVecSuit4<int> m_lengths;

  // Both vectors start at 0 in every suit (an empty hand).
  sHand() : m_holdings(0), m_lengths(0) {}

  bool operator==(const sHand& o) const { return m_holdings == o.m_holdings && m_lengths == o.m_lengths; }
  bool operator!=(const sHand& o) const { return !(*this == o); }

  // HoldingHcp summed over the four suits.
  int mHCP() const;
  // mHCP plus shortness points: void 3; singleton 2 (1 for a singleton K, Q or J); doubleton 1
  // unless headed by the queen or the jack. Judged by the stored lengths.
  int mTotalPoints() const;
  // The sum of the four stored lengths.
  int mNumCards() const;
};
