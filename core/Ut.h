#pragma once
// Operations on single holdings (13-bit masks, bit 12 the ace .. bit 0 the deuce) that the card
// play, the leads and the deal code use to pick cards out of a suit.

#include <array>

#include "core/FixedLenVec.h"

namespace ut_detail {
// Per 13-bit holding: the mask of its highest card, and its number of cards (a lookup is cheaper
// than counting bits on processors without a bit-count instruction, which the build does not
// assume).
extern const std::array<int, 8192> kHighestCard;
extern const std::array<int, 8192> kCardCount;
}  // namespace ut_detail

class CUt {
 public:
  // The mask of the highest card; 0 for a void. A holding outside 0..0x1FFF throws
  // "CUt::mHighestCard()".
  // (Inline, as the next: the sample tests of the card play call both in their inner loops.)
  static int mHighestCard(const int& holding) {
    if (holding < 0 || holding > 0x1FFF) mFailHolding("CUt::mHighestCard()");
    return ut_detail::kHighestCard[static_cast<unsigned>(holding)];
  }
  // The number of cards, 0..13. A holding outside 0..0x1FFF throws "CUt::mCardsHeld()".
  static int mCardsHeld(const int& holding) {
    if (holding < 0 || holding > 0x1FFF) mFailHolding("CUt::mCardsHeld()");
    return ut_detail::kCardCount[static_cast<unsigned>(holding)];
  }
  // The mask of the lowest card; 0 for a void.
  static int mLowestCard(const int& holding);
  // The n-th highest card (n = 1 the highest) of the holding's low 13 bits; 0 when n = 0 or
  // when the holding has fewer than n cards.
  static int mNthHighestCard(const int& n, const int& holding);
  // The lowest card and every card above it; 0x1FFF for a void.
  static int mCardsFromLowest(const int& holding);
  // The cards above the lowest card that the holding does not hold; 0x1FFF for a void.
  static int mCardsAbove(const int& holding);
  // Every card below a single card (holding - 1); 0 for a void.
  static int mCardsBelow(const int& holding);
  // Playing tricks of a suit, in half tricks (0..26), from a fixed table of reference holdings;
  // the length must be the number of cards of the holding. A length outside 0..13 throws
  // "CUt::mPlayingTricksX2()".
  static int mPlayingTricksX2(const int& holding, const int& length);

 private:
  // Throws std::out_of_range with the operation's text.
  [[noreturn]] static void mFailHolding(const char* what);
};

// Sets flag i (0 ace .. 12 deuce) to whether bit (12 - i) of `bitmap` is set; all thirteen flags
// are written. Serves holdings (rank flags) and ordinal card masks alike.
void OrdinalBitmapToFlags(CFixedLenVec13<bool>& flags, int bitmap);
// The same operation under the name the holding code uses.
inline void HoldingToRankFlags(CFixedLenVec13<bool>& flags, int holding) { OrdinalBitmapToFlags(flags, holding); }
