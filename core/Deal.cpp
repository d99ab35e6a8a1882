/*
 * Stores four hands as per-suit bit masks with matching lengths, and deals, edits, checks and
 * prints them. Random dealing draws single cards from a pool, moving each from the pool's masks
 * and lengths into a hand, and West takes what remains. Every change has to keep mask and length
 * in step, because drawing and printing rely on the lengths while the validity tests compare the
 * two. The constructor from holdings and the card edits do not check the deal as a whole; mIsValid
 * does that.
 */
#include "core/Deal.h"

#include <cstdint>

#include "core/Names.h"
#include "core/RandomSource.h"
#include "core/Ut.h"

namespace {

// The program's generator started at seed + 32.
struct Generator {
  CRandomSource source;
  // The seed is converted to unsigned before the addition, so negative or very large seeds wrap
  // instead of overflowing.
  explicit Generator(int seed) : source(static_cast<std::uint32_t>(seed) + 32u) {}
  int draw() { return source.mNext(); }
};

// The card at position r (from the deuce upward) of a holding.
int cardAtPositionFromBottom(int holding, int r) {
  // Counts down r at each set bit: for holding 0x16 (bits 1, 2 and 4) and r = 1 the result is 0x4.
  // Too large an r falls through to 0, which drawFrom treats as failure.
  for (int bit = 0; bit < 13; ++bit) {
    if (holding & (1 << bit)) {
      if (r == 0) return 1 << bit;
      --r;
    }
  }
  return 0;
}

// Draws one card from a pool (per-suit holdings and lengths); false when the pool is empty or
// does not hold what its lengths claim.
bool drawFrom(Generator& g, CFixedLenVecSuit4<int>& poolHoldings, CFixedLenVecSuit4<int>& poolLengths, int& cardsLeft,
              sCard& card) {
  if (cardsLeft <= 0) return false;
  // One number selects both suit and card. With four full suits, r = 30 loses 13 twice, giving
  // suit 2 and position 4, the six. Both failure tests below come before the pool is changed, so a
  // failed draw leaves it intact.
  int r = g.draw() % cardsLeft;
  int s = 0;
  while (s < 4 && r >= poolLengths[s]) {
    r -= poolLengths[s];
    ++s;
  }
  if (s == 4) return false;
  const int mask = cardAtPositionFromBottom(poolHoldings[s], r);
  if (mask == 0) return false;
  poolHoldings[s] &= ~mask;
  poolLengths[s] -= 1;
  --cardsLeft;
  card.m_suit = s;
  card.m_mask = mask;
  return true;
}

// Clearing the lowest set bit leaves zero only when there was a single bit; the upper bound 0x1000
// is the ace.
bool isSingleCard(int mask) { return mask > 0 && mask <= 0x1000 && (mask & (mask - 1)) == 0; }

int bitsOf13(int holding) { return CUt::mCardsHeld(holding & 0x1FFF); }

}  // namespace

CDeal::CDeal() = default;

CDeal::CDeal(const CFixedLenVecPlayer4<CFixedLenVecSuit4<int>>& holdings,
             const CFixedLenVecPlayer4<CFixedLenVecSuit4<int>>& lengths) {
  for (int seat = 0; seat < 4; ++seat) {
    m_hands[seat].m_holdings = holdings[seat];
    m_hands[seat].m_lengths = lengths[seat];
  }
}

// West starts with the whole pack and serves as the pool. After 39 draws for the other three
// seats, West's own 13 cards are left. The pool still has 14 cards at the last draw, so the result
// of drawFrom is not tested. Changing the seat or draw order would change the deal that a seed
// produces.
CDeal::CDeal(const int& seed) {
  Generator g(seed);
  sHand& west = m_hands[WEST];
  for (int s = 0; s < 4; ++s) {
    west.m_holdings[s] = FULL_SUIT;
    west.m_lengths[s] = 13;
  }
  int cardsLeft = 52;
  for (int seat = NORTH; seat <= SOUTH; ++seat) {
    sHand& hand = m_hands[seat];
    for (int k = 0; k < 13; ++k) {
      sCard card;
      drawFrom(g, west.m_holdings, west.m_lengths, cardsLeft, card);
      hand.m_holdings[card.m_suit] |= card.m_mask;
      hand.m_lengths[card.m_suit] += 1;
    }
  }
}

void CDeal::mClearHand(const int& seat) {
  sHand& hand = m_hands[seat];
  for (int s = 0; s < 4; ++s) {
    hand.m_holdings[s] = 0;
    hand.m_lengths[s] = 0;
  }
}

// Refuses a mask that is not exactly one card or a card this hand already has, leaving the hand
// unchanged. Other hands are not searched for the card.
bool CDeal::mAddCard(const int& seat, const sCard& card) {
  sHand& hand = m_hands[seat];
  int& holding = hand.m_holdings[card.m_suit];
  if (!isSingleCard(card.m_mask) || (holding & card.m_mask)) return false;
  holding |= card.m_mask;
  hand.m_lengths[card.m_suit] += 1;
  return true;
}

bool CDeal::mRemoveCard(const int& seat, const sCard& card) {
  sHand& hand = m_hands[seat];
  int& holding = hand.m_holdings[card.m_suit];
  if (!isSingleCard(card.m_mask) || !(holding & card.m_mask)) return false;
  holding &= ~card.m_mask;
  hand.m_lengths[card.m_suit] -= 1;
  return true;
}

void CDeal::mRotate(const int& steps) {
  // Masking also handles negative steps: -1 becomes 3.
  const int r = steps & 3;
  if (r == 0) return;
  // The copy is needed because each assignment overwrites a hand that a later one reads. With one
  // step, seat 0's hand goes to seat 1 and seat 3's to seat 0.
  const CFixedLenVecPlayer4<sHand> copy = m_hands;
  for (int i = 0; i < 4; ++i) m_hands[i] = copy[(i + 4 - r) % 4];
}

// Lengths must match the masks first, since the later count of 13 cards per hand has meaning only
// then. In between, each suit must be held completely with no card in two hands.
bool CDeal::mIsValid() const {
  for (int seat = 0; seat < 4; ++seat)
    for (int s = 0; s < 4; ++s)
      if (m_hands[seat].m_lengths[s] != bitsOf13(m_hands[seat].m_holdings[s])) return false;
  for (int s = 0; s < 4; ++s) {
    int seen = 0;
    for (int seat = 0; seat < 4; ++seat) {
      const int h = m_hands[seat].m_holdings[s];
      if (h & seen) return false;
      seen |= h;
    }
    if (seen != FULL_SUIT) return false;
  }
  for (int seat = 0; seat < 4; ++seat)
    if (m_hands[seat].mNumCards() != 13) return false;
  return true;
}

// Unselected hands are ignored, so a suit need not be complete here. With no seat selected the
// result is true.
bool CDeal::mIsValidForSeats(const CFixedLenVecPlayer4<bool>& seats) const {
  for (int seat = 0; seat < 4; ++seat) {
    if (!seats[seat]) continue;
    for (int s = 0; s < 4; ++s)
      if (m_hands[seat].m_lengths[s] != bitsOf13(m_hands[seat].m_holdings[s])) return false;
  }
  for (int s = 0; s < 4; ++s) {
    int seen = 0;
    for (int seat = 0; seat < 4; ++seat) {
      if (!seats[seat]) continue;
      const int h = m_hands[seat].m_holdings[s];
      if (h & seen) return false;
      seen |= h;
    }
  }
  for (int seat = 0; seat < 4; ++seat)
    if (seats[seat] && m_hands[seat].mNumCards() != 13) return false;
  return true;
}

// Keeps the cards already placed and fills North to South up to 13 by drawing. On an empty deal it
// makes the same draws as the seed constructor, so the same seed gives the same deal.
void CDeal::mCompleteAtRandom(const int& seed) {
  Generator g(seed);
  CFixedLenVecSuit4<int> poolHoldings(FULL_SUIT);
  CFixedLenVecSuit4<int> poolLengths(0);
  for (int s = 0; s < 4; ++s) {
    // Cards held by any seat, West included, leave the pool so that they cannot be dealt twice.
    for (int seat = 0; seat < 4; ++seat) poolHoldings[s] &= ~m_hands[seat].m_holdings[s];
    poolLengths[s] = CUt::mCardsHeld(poolHoldings[s]);
  }
  // The cards that are really left: for a consistent partial deal this is 52 minus the stored
  // lengths; for an inconsistent one it keeps every draw inside the pool.
  int cardsLeft = 0;
  for (int s = 0; s < 4; ++s) cardsLeft += poolLengths[s];
  for (int seat = NORTH; seat <= SOUTH; ++seat) {
    sHand& hand = m_hands[seat];
    int count = hand.mNumCards();
    while (count < 13) {
      sCard card;
      if (!drawFrom(g, poolHoldings, poolLengths, cardsLeft, card)) break;
      hand.m_holdings[card.m_suit] |= card.m_mask;
      hand.m_lengths[card.m_suit] += 1;
      ++count;
    }
  }
  // West receives the rest without drawing, added to any cards already there.
  sHand& west = m_hands[WEST];
  for (int s = 0; s < 4; ++s) {
    west.m_holdings[s] |= poolHoldings[s];
    west.m_lengths[s] += poolLengths[s];
  }
}

namespace {

// Each hand of the side has min..5 cards in the suit; together at most 8, and 7 in the majors.
bool sideShapeFits(const sHand& a, const sHand& b, int minLength) {
  for (int s = 0; s < 4; ++s) {
    const int la = a.m_lengths[s];
    const int lb = b.m_lengths[s];
    if (la < minLength || lb < minLength || la > 5 || lb > 5) return false;
    const int together = la + lb;
    // A 5-3 division passes in a minor but fails in a major, where 4-3 is the limit.
    if (together > 8) return false;
    if ((s == HEARTS || s == SPADES) && together > 7) return false;
  }
  return true;
}

}  // namespace

bool CDeal::mIsNoFitDeal() const {
  const int ns = m_hands[NORTH].mHCP() + m_hands[SOUTH].mHCP();
  const int ew = m_hands[EAST].mHCP() + m_hands[WEST].mHCP();
  // Equal points make North-South the strong side.
  const int strong = ns >= ew ? NORTH : EAST;
  const int weak = strong == NORTH ? EAST : NORTH;
  if (!sideShapeFits(m_hands[strong], m_hands[strong + 2], 2)) return false;
  const int weakPoints = strong == NORTH ? ew : ns;
  // The weaker side's shape matters only from 16 points: at 25-15 it is not tested, at 24-16 it
  // is, and there short suits and voids are allowed.
  if (weakPoints < 16) return true;
  return sideShapeFits(m_hands[weak], m_hands[weak + 2], 0);
}

namespace {

void writeSuit(std::ostream& out, const sHand& hand, int s) {
  std::string letter;
  StrainName(letter, s);
  out << letter << ": ";
  if (hand.m_lengths[s] == 0)
    out << "-";
  else
    HoldingText(out, hand.m_holdings[s]);
}

void writeSingleHand(std::ostream& out, const sHand& hand) {
  for (int s = SPADES; s >= CLUBS; --s) {
    out << "                ";
    writeSuit(out, hand, s);
    out << std::endl;
  }
}

}  // namespace

std::ostream& operator<<(std::ostream& out, const CDeal& deal) {
  out << "                North" << std::endl;
  writeSingleHand(out, deal.mHand(NORTH));
  out << "West                            East" << std::endl;
  const sHand& west = deal.mHand(WEST);
  for (int s = SPADES; s >= CLUBS; --s) {
    writeSuit(out, west, s);
    // East's column starts at position 32, and the suit letter, colon and space take 3. A ten
    // prints as two characters, so A K 10 leaves 29 - 3 - 1 = 25 spaces; a void prints one dash.
    int count = 32 - 3;
    if (west.m_lengths[s] == 0) {
      count -= 1;
    } else {
      count -= CUt::mCardsHeld(west.m_holdings[s]);
      if (west.m_holdings[s] & TEN) count -= 1;
    }
    for (; count > 0; --count) out << ' ';
    writeSuit(out, deal.mHand(EAST), s);
    out << std::endl;
  }
  out << "                South" << std::endl;
  writeSingleHand(out, deal.mHand(SOUTH));
  return out;
}
