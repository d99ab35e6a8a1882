/*
 * Grades and picks apart suit holdings, kept as bit masks, for the lead and play rules.
 * SuitHonourValue gathers the cards gone through GoneBefore, squeezes them out of both holdings
 * and takes the first pattern that matches; most others answer a small question about one holding
 * or card. They keep no state between calls.
 */
#include "play/CardFunctions.h"

#include "core/Ut.h"
#include "profile/LeadAndSignalTables.h"

int TopSequenceLength(const int& holding) {
  const int h = holding & FULL_SUIT;
  int count = 0;
  // A K Q 9 gives 3; shifting past the deuce makes bit 0, which ends a run through the whole suit.
  for (int bit = CUt::mHighestCard(h); bit != 0 && (h & bit); bit >>= 1) ++count;
  return count;
}

int RankNumber(const int& card) { return 12 - RankIndexOfCard(card); }

int LookUpCardCombination(std::vector<int>*, const bool& dummyAfterMe, const int& myHolding, const int& myLength,
                          const int& dummyHolding, const int& dummyLength) {
  return LeadCardsAroundDummy(dummyAfterMe, myHolding, myLength, dummyHolding, dummyLength);
}

namespace {

int GoneBefore(const TPlayRecord& plays, int suit, int trick, int position) {
  int gone = 0;
  for (int t = 0; t < trick; ++t)
    for (int i = 0; i < 4; ++i)
      if (plays(t, i).m_suit == suit) gone |= plays(t, i).m_mask;
  for (int i = 0; i < position; ++i)
    if (plays(trick, i).m_suit == suit) gone |= plays(trick, i).m_mask;
  return gone;
}

bool Has(int h, int cards) { return (h & cards) == cards; }
bool Lacks(int h, int cards) { return (h & cards) == 0; }

}  // namespace

int SuitHonourValue(std::vector<int>*, const int& suit, const TPlayRecord& plays, const int& trick, const int& position,
                    const CFixedLenVecSuit4<int>& myHoldings, const CFixedLenVecSuit4<int>& dummyHoldings,
                    const int& mySeat, const int& declarer) {
  const int gone = GoneBefore(plays, suit, trick, position);
  const int a = MakeRelativeHolding(myHoldings[suit], gone);
  const int b = MakeRelativeHolding(dummyHoldings[suit], gone);
  // This seat is at declarer's left, with dummy playing after it. The first match decides, so the
  // order of the tests matters: A Q scores 14000 when dummy lacks the king, and otherwise falls
  // through to 12000.
  if (mySeat == (declarer + 1) % 4) {
    if ((a & 0x1C00) == 0x1400 && Lacks(b, KING)) return 14000;
    if (a >= 0x1800) return 13000;
    if (a & ACE) return 12000;
    if ((a & 0xE00) == 0xA00 && Lacks(b, ACE | QUEEN)) return 11000;
    if ((a & 0xE00) == 0xA00 && Lacks(b, QUEEN)) return 10000;
    if (Has(a, KING | QUEEN)) return 9000;
    if (a & KING) return 8000;
    if ((a & 0x700) == 0x500 && Lacks(b, ACE | KING | JACK)) return 7000;
    if ((a & 0x700) == 0x500 && Lacks(b, KING | JACK)) return 6000;
    if (a & QUEEN) {
      const bool oneTop = ((b & ACE) != 0) != ((b & KING) != 0);
      return (oneTop && (b & (JACK | TEN))) ? -1000 : 5000;
    }
    // Without ace, king or queen the mask itself is the value, at most 0x3FF = 1023, so below the
    // positive honour grades but above the negative ones.
    return a;
  }
  if ((a & 0x1C00) == 0x1400 && (b & KING)) return 14000;
  if (a >= 0x1800) return 13000;
  if (a & ACE) return 12000;
  if ((b & 0x1E00) == 0x800) return -1000;
  if ((a & 0xE00) == 0xA00 && b >= 0x1400) return 11000;
  if ((a & 0xE00) == 0xA00 && (b & QUEEN)) return 10000;
  if (Has(a, KING | QUEEN)) return 9000;
  if (a & KING) return 8000;
  if ((b & 0x1C00) == 0x400) return -4000;
  if ((b & 0x1C00) == 0x1400) return -2000;
  if ((a & 0x700) == 0x500 && b >= 0x1A00) return 7000;
  if ((a & 0x700) == 0x500 && Has(b, KING | JACK)) return 6000;
  if (a & QUEEN) return 5000;
  if ((b & 0x1E00) == 0x1A00) return -3000;
  if ((b & 0x1E00) == 0xA00) return -5000;
  return a;
}

bool DummyHonourRunTest(std::vector<int>*, const int& suit, const TPlayRecord& plays, const TTrickLeaders&,
                        const int& trick, const int& position, const sHand& dummyHand, const int&, const int&, bool&,
                        const int& playHistory) {
  int inTrick = 0;
  for (int i = 0; i < position; ++i)
    if (plays(trick, i).m_suit == suit) inTrick |= plays(trick, i).m_mask;
  if (playHistory != 0 || position < 1) return false;
  for (int s = 0; s < 4; ++s)
    if (dummyHand.m_holdings[s] & ACE) return false;
  if (dummyHand.m_lengths[suit] < 4) return false;
  const int h = dummyHand.m_holdings[suit];
  // The four patterns are K Q J, K Q T without the jack, K J T without the queen and Q J T without
  // the king. An ace already in the trick cancels the first two.
  if ((h & 0x1E00) == 0xE00 && !(inTrick & ACE)) return true;
  if ((h & 0x1F00) == 0xD00 && !(inTrick & ACE)) return true;
  if ((h & 0x1F00) == 0xB00) return true;
  if ((h & 0x1F00) == 0x700) return true;
  return false;
}

int NthLowestCard(const int& n, const int& holding) {
  if (n <= 0) return 0;
  int h = holding & FULL_SUIT;
  // Each step clears the lowest card, and 0 stays 0, so too few cards end in 0.
  for (int i = 1; i < n; ++i) h &= h - 1;
  return CUt::mLowestCard(h);
}

// 0x0010 gives 0x001F; without the test, 0 - 1 would set every bit.
int CardAndBelow(const int& card) { return card == 0 ? 0 : (card | (card - 1)); }

bool SpotGuardsOverDummy(const int& spot, const int& holding, const int& dummyHolding, const int& othersOut) {
  const int above = CUt::mCardsAbove(spot);
  const int next = CUt::mLowestCard(holding & above);
  if (next == 0 || (dummyHolding & above & (next - 1)) == 0) return false;
  const int held = CUt::mCardsHeld(holding & above);
  // For the nine of A Q 9 4 over T 7, held is 2: K and T out above the nine pass, K, J and T do
  // not.
  return held <= 2 && CUt::mCardsHeld(dummyHolding) <= held && CUt::mCardsHeld(othersOut & above) <= held;
}
