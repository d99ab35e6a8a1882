#pragma once
// Choosing and playing a card with the keyboard: the arrow keys walk through the cards of the
// hand on turn, the rank and suit letters pick one, Enter plays it and Escape drops the choice.
// The windows turn key presses into these keys and show the chosen card raised.

#include <array>

#include "core/Hand.h"
#include "core/Types.h"

enum eCardKey : int { CARD_KEY_ENTER, CARD_KEY_ESCAPE, CARD_KEY_UP, CARD_KEY_DOWN, CARD_KEY_LEFT, CARD_KEY_RIGHT,
                      CARD_KEY_RANK, CARD_KEY_SUIT };

// The position the keys act on.
struct sKeyPosition {
  sHand m_Hand;                            // the holding of the seat on turn
  int m_SuitLed = -1;                      // the suit of the trick's first card, -1 when leading
  int m_Trump = 0;                         // the contract's strain; notrump counts as clubs
  std::array<int, 4> m_DisplayOrder{3, 2, 1, 0};  // suits from left to right on the table
};

// The keyboard's choice: a suit (5 none) and a rank index (0 deuce .. 12 ace, -1 none).
struct sKeyChoice {
  int m_Suit = 5;
  int m_Rank = -1;
};

enum eKeyResult : int {
  KEY_PASSED_ON,  // not a key of the card play here: the menus and the window get it
  KEY_HANDLED,    // consumed; the choice may have changed
  KEY_PLAY,       // Enter on a chosen card: play `card`
};

// The rank index of a rank key's character ('2'..'9', '1' and 'T' ten, 'J', 'Q', 'K', 'A'), or
// the suit of a suit key ('C', 'D', 'H', 'S'); -1 for any other character.
int RankOfKey(char c);
int SuitOfKey(char c);

// Applies one key. `value` is the rank index of a rank key or the suit of a suit key. `hinted`
// is a card shown by a hint (suit 5 when none): Enter without a choice plays it. On KEY_PLAY
// `card` is the card to play; the caller checks it is legal.
eKeyResult ApplyCardKey(const sKeyPosition& position, int key, int value, const sCard& hinted, sKeyChoice& choice,
                        sCard& card);

// The suit next to `suit` on the table in the direction of the key (Left or Right), staying in
// the suit led when the hand must follow.
int NextSuitInDisplayOrder(const sKeyPosition& position, int suit, int key);
