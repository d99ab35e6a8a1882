#pragma once
// Small helpers shared by the supervisor's source files.

#include "core/Deal.h"
#include "core/Types.h"

namespace table_detail {

inline int holdingOf(const CDeal& deal, int seat, int suit) { return deal.mHand(seat).m_holdings[suit]; }
inline int lengthOf(const CDeal& deal, int seat, int suit) { return deal.mHand(seat).m_lengths[suit]; }
inline bool holds(const CDeal& deal, int seat, const sCard& card) {
  return (holdingOf(deal, seat, card.m_suit) & card.m_mask) != 0;
}
inline bool isBid(TCall call) { return call >= 16 && call <= 116 && call % 16 <= 4; }
inline bool isSingleRank(int mask) { return mask >= 1 && mask <= 4096 && (mask & (mask - 1)) == 0; }
inline bool isWellFormedCard(const sCard& card) {
  return card.m_suit >= 0 && card.m_suit <= 3 && isSingleRank(card.m_mask);
}
inline int lowestCard(int holding) { return holding & -holding; }
inline int mod4(int v) { return ((v % 4) + 4) % 4; }

}  // namespace table_detail

namespace table_detail {

constexpr int kCarriedOut = -1;
constexpr int kNothingHappens = -2;
// The cell of the command x state table for a command 0..33 and a state 1..11: kCarriedOut,
// kNothingHappens or the result code of the refusal.
int CommandCell(int command, int state);

}  // namespace table_detail
