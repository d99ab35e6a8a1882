/*
 * Turns card keys into a choice of suit and rank, and Enter into a card to play. RankOfKey and
 * SuitOfKey translate characters into the value that ApplyCardKey takes with the key. The choice
 * belongs to the caller and is carried from one key to the next, so a rank and a suit can be given
 * in either order. A key that finds no matching card is mostly consumed with the choice left as it
 * was.
 */
#include "document/KeyboardPlay.h"

#include <bit>

namespace {

// The range tests come before the shift and the index, so the "none" values, suit 5 and rank -1,
// simply count as not held.
bool holds(const sKeyPosition& p, int suit, int rank) {
  return suit >= 0 && suit < 4 && rank >= 0 && rank < 13 && (p.m_Hand.m_holdings[suit] & (1 << rank)) != 0;
}
bool holdsSuit(const sKeyPosition& p, int suit) { return suit >= 0 && suit < 4 && p.m_Hand.m_holdings[suit] != 0; }
bool mustFollow(const sKeyPosition& p) { return p.m_SuitLed >= 0 && p.m_SuitLed < 4 && holdsSuit(p, p.m_SuitLed); }

// The suit must not be empty here or in lowest: no bits would give rank -1 here and the full bit
// width there. Ace and deuce, bits 12 and 0, give 12 and 0.
int highest(const sKeyPosition& p, int suit) {
  return std::bit_width(static_cast<unsigned>(p.m_Hand.m_holdings[suit])) - 1;
}
int lowest(const sKeyPosition& p, int suit) { return std::countr_zero(static_cast<unsigned>(p.m_Hand.m_holdings[suit])); }

eKeyResult choose(sKeyChoice& choice, int suit, int rank) {
  choice.m_Suit = suit;
  choice.m_Rank = rank;
  return KEY_HANDLED;
}

// Starts in the suit led if it must be followed, else in trumps, else in the first suit held from
// clubs upwards. Up takes the highest card, the other arrows the lowest.
eKeyResult firstChoice(const sKeyPosition& p, int key, sKeyChoice& choice) {
  int suit = -1;
  if (mustFollow(p))
    suit = p.m_SuitLed;
  else if (holdsSuit(p, p.m_Trump))
    suit = p.m_Trump;
  else
    for (int s = 0; s < 4 && suit < 0; ++s)
      if (holdsSuit(p, s)) suit = s;
  if (suit < 0) return KEY_HANDLED;
  return choose(choice, suit, key == CARD_KEY_UP ? highest(p, suit) : lowest(p, suit));
}

// The rank in trumps, then in clubs upwards.
eKeyResult rankAnywhere(const sKeyPosition& p, int rank, sKeyChoice& choice) {
  if (holds(p, p.m_Trump, rank)) return choose(choice, p.m_Trump, rank);
  for (int s = 0; s < 4; ++s)
    if (holds(p, s, rank)) return choose(choice, s, rank);
  return KEY_HANDLED;
}

}  // namespace

int RankOfKey(char c) {
  if (c >= '2' && c <= '9') return c - '2';
  switch (c) {
    case '1': case 'T': case 't': return 8;
    case 'J': case 'j': return 9;
    case 'Q': case 'q': return 10;
    case 'K': case 'k': return 11;
    case 'A': case 'a': return 12;
    default: return -1;
  }
}

int SuitOfKey(char c) {
  switch (c) {
    case 'C': case 'c': return 0;
    case 'D': case 'd': return 1;
    case 'H': case 'h': return 2;
    case 'S': case 's': return 3;
    default: return -1;
  }
}

int NextSuitInDisplayOrder(const sKeyPosition& p, int suit, int key) {
  if (mustFollow(p)) return p.m_SuitLed;
  int i = 0;
  while (i < 4 && p.m_DisplayOrder[static_cast<std::size_t>(i)] != suit) ++i;
  // A suit missing from the order counts as the leftmost. Adding 3 steps left without going
  // negative: in the default order hearts (2) is at index 1, so Left gives index 0, spades.
  if (i == 4) i = 0;
  const int next = key == CARD_KEY_LEFT ? (i + 3) % 4 : (i + 1) % 4;
  return p.m_DisplayOrder[static_cast<std::size_t>(next)];
}

eKeyResult ApplyCardKey(const sKeyPosition& p, int key, int value, const sCard& hinted, sKeyChoice& choice,
                        sCard& card) {
  const bool chosen = choice.m_Suit >= 0 && choice.m_Suit < 4 && choice.m_Rank >= 0 && choice.m_Rank < 13;
  switch (key) {
    case CARD_KEY_ENTER:
      // A complete choice takes precedence over the hinted card.
      if (chosen) {
        card = sCard{choice.m_Suit, 1 << choice.m_Rank};
        return KEY_PLAY;
      }
      if (hinted.m_suit >= 0 && hinted.m_suit < 4 && hinted.m_mask != 0) {
        card = hinted;
        return KEY_PLAY;
      }
      return KEY_HANDLED;
    case CARD_KEY_ESCAPE:
      choice = sKeyChoice();
      return KEY_HANDLED;
    case CARD_KEY_UP:
    case CARD_KEY_DOWN:
      if (choice.m_Suit < 0 || choice.m_Suit > 3 || !holdsSuit(p, choice.m_Suit)) return firstChoice(p, key, choice);
      return choose(choice, choice.m_Suit, key == CARD_KEY_UP ? highest(p, choice.m_Suit) : lowest(p, choice.m_Suit));
    case CARD_KEY_LEFT:
    case CARD_KEY_RIGHT: {
      if (!chosen) return firstChoice(p, key, choice);
      int s = choice.m_Suit, b = 1 << choice.m_Rank;
      // At most every card of the hand and one turn past each suit.
      for (int step = 0; step < 4 * 14; ++step) {
        // Left climbs in rank and Right descends. Past the ace (4096), Left enters the next suit
        // at its deuce; past the deuce, Right enters at the ace. Ranks not held are stepped over,
        // and a lone card is found again after a full round.
        if (b == 4096 && key == CARD_KEY_LEFT) {
          s = NextSuitInDisplayOrder(p, s, key);
          b = 1;
        } else if (b == 1 && key == CARD_KEY_RIGHT) {
          s = NextSuitInDisplayOrder(p, s, key);
          b = 4096;
        } else {
          b = key == CARD_KEY_LEFT ? b << 1 : b >> 1;
        }
        if (p.m_Hand.m_holdings[s] & b) return choose(choice, s, std::countr_zero(static_cast<unsigned>(b)));
      }
      return KEY_HANDLED;
    }
    case CARD_KEY_RANK:
    case CARD_KEY_SUIT: {
      if (key == CARD_KEY_RANK && (value < 0 || value > 12)) return KEY_PASSED_ON;
      if (key == CARD_KEY_SUIT && (value < 0 || value > 3)) return KEY_PASSED_ON;
      const int oldRank = choice.m_Rank;
      // The key replaces one half of the choice and keeps the other. With the heart queen chosen,
      // a spade key asks for the spade queen.
      const int s = key == CARD_KEY_SUIT ? value : choice.m_Suit;
      const int r = key == CARD_KEY_RANK ? value : choice.m_Rank;
      if (s == choice.m_Suit && r == choice.m_Rank) return KEY_PASSED_ON;
      if (mustFollow(p)) {
        // When following, a rank is looked up in the suit led, whatever suit was asked for.
        if (r >= 0) return holds(p, p.m_SuitLed, r) ? choose(choice, p.m_SuitLed, r) : KEY_HANDLED;
        return s == p.m_SuitLed ? choose(choice, s, highest(p, s)) : KEY_HANDLED;
      }
      if (r < 0) return holdsSuit(p, s) ? choose(choice, s, highest(p, s)) : KEY_HANDLED;
      if (s < 0 || s > 3) return rankAnywhere(p, r, choice);
      if (holds(p, s, r)) return choose(choice, s, r);
      // Only a rank key gets here with a new rank, and it may search the other suits. A suit key
      // that finds its rank missing leaves the choice alone.
      if (r != oldRank) return rankAnywhere(p, r, choice);
      return KEY_HANDLED;
    }
    default:
      return KEY_PASSED_ON;
  }
}
