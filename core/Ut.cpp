/*
 * Picks cards out of holdings with bit arithmetic and two tables that have one entry for each of
 * the 8192 possible holdings. Both tables are computed by constexpr functions, and entry 0, the
 * void, stays 0 in each.
 */
#include "core/Ut.h"

#include <array>
#include <stdexcept>

namespace {

constexpr std::array<int, 8192> makeHighestCardTable() {
  std::array<int, 8192> t{};
  for (int h = 1; h < 8192; ++h) {
    int bit = 1;
    while ((bit << 1) <= h) bit <<= 1;
    t[h] = bit;
  }
  return t;
}

constexpr std::array<int, 8192> makeCardCountTable() {
  std::array<int, 8192> t{};
  // The entry for h >> 1 is already filled because it is smaller than h: 13 (binary 1101) takes
  // the 2 of entry 6 and adds 1.
  for (int h = 1; h < 8192; ++h) t[h] = t[h >> 1] + (h & 1);
  return t;
}

}  // namespace

// Constant-initialised, so readable from any other file's start-up code.
constexpr std::array<int, 8192> ut_detail::kHighestCard = makeHighestCardTable();
constexpr std::array<int, 8192> ut_detail::kCardCount = makeCardCountTable();

void CUt::mFailHolding(const char* what) { throw std::out_of_range(what); }

int CUt::mLowestCard(const int& holding) {
  // Computed unsigned so that the most negative int does not overflow.
  const unsigned h = static_cast<unsigned>(holding);
  // The XOR keeps the lowest set bit and all bits below it: 0x0C ^ 0x0B = 0x07, and 0x07 & 0x0C =
  // 0x04.
  return static_cast<int>((h ^ (h - 1u)) & h);
}

int CUt::mNthHighestCard(const int& n, const int& holding) {
  int h = holding & 0x1FFF;
  if (n <= 0) return 0;
  // Strips the highest card n - 1 times: for n = 3, 0x1600 becomes 0x0600, then 0x0200, the jack.
  for (int k = 1; k < n && h != 0; ++k) h &= ~ut_detail::kHighestCard[h];
  return mHighestCard(h);
}

int CUt::mCardsFromLowest(const int& holding) {
  if (holding == 0) return 0x1FFF;
  return static_cast<int>((0u - static_cast<unsigned>(holding)) & 0x1FFFu);
}

int CUt::mCardsAbove(const int& holding) { return mCardsFromLowest(holding) & ~holding; }

int CUt::mCardsBelow(const int& holding) {
  return holding != 0 ? static_cast<int>(static_cast<unsigned>(holding) - 1u) : 0;
}

void OrdinalBitmapToFlags(CFixedLenVec13<bool>& flags, int bitmap) {
  for (int i = 0; i < 13; ++i) flags[i] = (bitmap & (1 << (12 - i))) != 0;
}
