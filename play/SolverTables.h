#pragma once
// Lookup tables indexed by a 13-bit holding (bit 12 = ace), shared by both double-dummy solvers.
// They are generated from their definitions at compile time, so they cannot disagree with them.

#include <array>
#include <cstdint>

namespace solver_tables {

constexpr int kHoldings = 8192;

struct sHoldingTables {
  std::array<uint16_t, kHoldings> highest{};    // highest card as a one-bit mask, 0 for none
  std::array<uint8_t, kHoldings> lowestRank{};  // rank number of the lowest card: 1 deuce .. 13 ace
  std::array<uint8_t, kHoldings> count{};       // number of cards
};

constexpr sHoldingTables BuildHoldingTables() {
  sHoldingTables t;
  for (int h = 1; h < kHoldings; ++h) {
    int top = 12;
    while (!(h & (1 << top))) --top;
    t.highest[h] = static_cast<uint16_t>(1 << top);
    int low = 0;
    while (!(h & (1 << low))) ++low;
    t.lowestRank[h] = static_cast<uint8_t>(low + 1);
    t.count[h] = static_cast<uint8_t>(t.count[h & (h - 1)] + 1);
  }
  return t;
}

extern const sHoldingTables kTables;

inline int HighestCard(int h) { return kTables.highest[h & 0x1FFF]; }
inline int LowestRank(int h) { return kTables.lowestRank[h & 0x1FFF]; }
inline int CardCount(int h) { return kTables.count[h & 0x1FFF]; }
inline int LowestCard(int h) { return h & -h; }

}  // namespace solver_tables
