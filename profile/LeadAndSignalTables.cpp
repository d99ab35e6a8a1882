/*
 * Finds the cards to lead when the leader's high cards surround a holding in dummy, and holds the
 * names of old-style lead and signal choices. LeadCardsAroundDummy picks the rule table for
 * dummy's side, takes the first rule that fits both hands, and lets CardsNamedByOrdinalMask turn
 * its choice into actual cards. Choices count from the top of the suit, with 4096 for the highest
 * card, 2048 for the second, 1024 for the third and 512 for the fourth, so one mask suits holdings
 * of different lengths. The name tables are plain constants whose positions are their meaning.
 */
#include "profile/LeadAndSignalTables.h"

// leader cards, leader length at least, dummy cards, dummy length at least, choice
const sLeadRule5 kLeadRulesDummyOnRight[kLeadRulesDummyOnRightCount] = {
    {ACE | QUEEN | TEN, 4, JACK, 1, 6656},             //  0
    {ACE | QUEEN | TEN, 3, JACK, 1, 6144},             //  1
    {ACE | QUEEN | NINE, 4, JACK, 1, 6656},            //  2
    {ACE | QUEEN | NINE, 3, JACK, 1, 6144},            //  3
    {ACE | JACK | NINE, 4, TEN, 1, 6656},              //  4
    {ACE | JACK | NINE, 3, TEN, 1, 6144},              //  5
    {KING | JACK | NINE, 4, TEN, 1, 2560},             //  6
    {KING | JACK | NINE, 3, TEN, 1, 3072},             //  7
    {KING | JACK | EIGHT, 4, TEN, 1, 2560},            //  8
    {KING | JACK | EIGHT, 3, TEN, 1, 3072},            //  9
    {ACE | JACK | EIGHT, 4, TEN, 1, 6656},             // 10
    {ACE | JACK | EIGHT, 3, TEN, 1, 7168},             // 11
    {QUEEN | TEN | EIGHT, 4, NINE, 1, 2560},           // 12
    {QUEEN | TEN | EIGHT, 3, NINE, 1, 3072},           // 13
    {QUEEN | TEN | EIGHT, 4, ACE | NINE, 1, 2560},     // 14
    {QUEEN | TEN | EIGHT, 3, ACE | NINE, 1, 3072},     // 15
    {KING | TEN | EIGHT, 4, NINE, 1, 2560},            // 16
    {KING | TEN | EIGHT, 3, NINE, 1, 3072},            // 17
    {KING | TEN | EIGHT, 4, ACE | NINE, 1, 2560},      // 18
    {KING | TEN | EIGHT, 3, ACE | NINE, 1, 2048},      // 19
    {QUEEN | TEN | SEVEN, 4, NINE, 1, 2560},           // 20
    {QUEEN | TEN | SEVEN, 3, NINE, 1, 2048},           // 21
    {KING | TEN | SEVEN, 4, NINE, 1, 2560},            // 22
    {KING | TEN | SEVEN, 3, NINE, 1, 3072},            // 23
    {QUEEN | TEN | SEVEN, 4, ACE | NINE, 1, 2560},     // 24
    {QUEEN | TEN | SEVEN, 3, ACE | NINE, 1, 3072},     // 25
    {KING | TEN | SEVEN, 4, ACE | NINE, 1, 2560},      // 26
    {KING | TEN | SEVEN, 3, ACE | NINE, 1, 3072},      // 27
    {JACK | NINE | SEVEN, 4, ACE | EIGHT, 2, 2560},    // 28
    {JACK | NINE | SEVEN, 3, ACE | EIGHT, 2, 2048},    // 29
    {QUEEN | NINE | SEVEN, 4, ACE | EIGHT, 2, 2560},   // 30
    {QUEEN | NINE | SEVEN, 3, ACE | EIGHT, 2, 3072},   // 31
    {JACK | NINE | SEVEN, 4, KING | EIGHT, 2, 2560},   // 32
    {JACK | NINE | SEVEN, 3, KING | EIGHT, 2, 3072},   // 33
    {QUEEN | NINE | SEVEN, 4, KING | EIGHT, 2, 2560},  // 34
    {QUEEN | NINE | SEVEN, 3, KING | EIGHT, 2, 2048},  // 35
    {JACK | NINE | SIX, 4, ACE | EIGHT, 2, 2560},      // 36
    {JACK | NINE | SIX, 3, ACE | EIGHT, 2, 3072},      // 37
    {QUEEN | NINE | SIX, 4, ACE | EIGHT, 2, 2560},     // 38
    {QUEEN | NINE | SIX, 3, ACE | EIGHT, 2, 3072},     // 39
    {JACK | NINE | SIX, 4, KING | EIGHT, 2, 2560},     // 40
    {JACK | NINE | SIX, 3, KING | EIGHT, 2, 2048},     // 41
    {QUEEN | NINE | SIX, 4, KING | EIGHT, 2, 2560},    // 42
    {QUEEN | NINE | SIX, 3, KING | EIGHT, 2, 3072},    // 43
};

// Every rule with dummy on the left asks for at least three cards in both hands.
const sLeadRule5 kLeadRulesDummyOnLeft[kLeadRulesDummyOnLeftCount] = {
    {ACE | QUEEN | TEN, 3, KING, 3, 6144},           //  0
    {ACE | QUEEN | NINE, 3, KING, 3, 6144},          //  1
    {KING | JACK | NINE, 3, ACE | QUEEN, 3, 2048},   //  2
    {KING | JACK | EIGHT, 3, ACE | QUEEN, 3, 2048},  //  3
    {KING | JACK | NINE, 3, QUEEN, 3, 2048},         //  4
    {ACE | JACK | NINE, 3, QUEEN, 3, 6144},          //  5
    {KING | JACK | EIGHT, 3, QUEEN, 3, 2048},        //  6
    {ACE | JACK | EIGHT, 3, QUEEN, 3, 6144},         //  7
    {QUEEN | TEN | EIGHT, 3, ACE | JACK, 3, 2048},   //  8
    {KING | TEN | EIGHT, 3, ACE | JACK, 3, 2048},    //  9
    {QUEEN | TEN | SEVEN, 3, ACE | JACK, 3, 2048},   // 10
    {KING | TEN | SEVEN, 3, ACE | JACK, 3, 2048},    // 11
    {JACK | NINE | SEVEN, 3, KING | TEN, 3, 2048},   // 12
    {JACK | NINE | SEVEN, 3, ACE | TEN, 3, 2048},    // 13
    {QUEEN | NINE | SEVEN, 3, KING | TEN, 3, 2048},  // 14
    {QUEEN | NINE | SEVEN, 3, ACE | TEN, 3, 2048},   // 15
    {JACK | NINE | SIX, 3, KING | TEN, 3, 2048},     // 16
    {JACK | NINE | SIX, 3, ACE | TEN, 3, 2048},      // 17
    {QUEEN | NINE | SIX, 3, KING | TEN, 3, 2048},    // 18
    {QUEEN | NINE | SIX, 3, ACE | TEN, 3, 2048},     // 19
};

// The length must be the number of cards in the holding, since it fixes where the top card's bit
// lands. With three cards but a length of 4, mask 4096 becomes bit 3, and there is no
// fourth-lowest card for it to name.
Holding CardsNamedByOrdinalMask(int mask, Holding holding, int length) {
  // Keeps the shift below within 0..12; a length over 13 would make it negative.
  if (length < 1 || length > 13) return 0;
  // Moves the bit of the highest card down to bit length - 1. For 2560 (second and fourth) and
  // five cards, 2560 >> 8 is binary 1010, the second and fourth lowest, which are also the fourth
  // and second highest. With three cards 2560 >> 10 is binary 10: the fourth place is shifted out
  // and only the middle card remains.
  unsigned named = static_cast<unsigned>(mask) >> (13 - length);
  Holding result = 0;
  // Bits outside the thirteen ranks would be counted as cards and upset the numbering.
  Holding rest = holding & FULL_SUIT;
  // Walk the held cards from the lowest upward; bit j stands for the j-th lowest.
  for (int j = 0; rest != 0 && j < 13; ++j) {
    // A value ANDed with its own negative leaves only its lowest set bit, here the lowest card not
    // yet visited.
    const Holding lowest = rest & -rest;
    if (named & (1u << j)) result |= lowest;
    rest &= ~lowest;
  }
  return result;
}

// Tries the rules of one side in table order and stops at the first that fits. For example, ace,
// queen, ten and a small card with the jack in dummy on the right meet rule 0: 6656 >> 9 is binary
// 1101, which names the ace, the queen and the small card.
Holding LeadCardsAroundDummy(bool dummyOnLeft, Holding leader, int leaderLength, Holding dummy, int dummyLength) {
  const sLeadRule5* rules = dummyOnLeft ? kLeadRulesDummyOnLeft : kLeadRulesDummyOnRight;
  const int count = dummyOnLeft ? kLeadRulesDummyOnLeftCount : kLeadRulesDummyOnRightCount;
  for (int i = 0; i < count; ++i) {
    const sLeadRule5& r = rules[i];
    const int low = r.m_leaderCards & -r.m_leaderCards;
    // low - 1 has every bit below the lowest leader card set, so the complement drops the small
    // cards. For ace, queen and ten the window runs from ten to ace.
    const int window = FULL_SUIT & ~(low - 1);  // the lowest leader card and every card above it
    // Both tests are for equality, not for containing the cards. A leader who also holds the king
    // fails an ace-queen-ten rule, and so does a dummy with the king beside the jack, while small
    // cards below the window matter only through the lengths.
    if ((leader & window) == r.m_leaderCards && (dummy & window) == r.m_dummyCards &&
        leaderLength >= r.m_leaderMinLength && dummyLength >= r.m_dummyMinLength)
      return CardsNamedByOrdinalMask(r.m_choice, leader, leaderLength);
  }
  return 0;
}

// An index has meaning only with its own list. The first eight names agree with
// kOldLeadPatternNames31, but then "AKx+" is 9 here and 8 there, so the lists cannot stand in for
// each other.
const char* const kOldLeadPatternNames30[30] = {
    "xx",   "xxx",  "xxxx", "xxxxx", "Txx", "T9x", "Hxx",  "Hxxx", "KQx+", "AKx+", "AK", "QJx+", "JT9", "KQT9", "KJTx",
    "KT9x", "QT9x", "AQJ",  "AJT",   "AT9", "JTx", "KQTx", "QJ9x", "JT8x", "KQ",   "QJ", "JT",   "T9",  "9xx",  "98x",
};

// Inserting or sorting names would change the meaning of every index after that point.
const char* const kOldLeadPatternNames31[31] = {
    "xx",   "xxx",  "xxxx", "xxxxx", "Txx",  "T9x",  "Hxx",  "Hxxx", "AKx+", "AK",   "AKJx",
    "AJT9", "KQJx", "QJTx", "JT9x",  "AQJx", "AT9x", "KQT9", "QT9x", "AKJT", "AKQT", "KJTx",
    "KT9x", "KQx",  "QJx",  "JTx",   "KQTx", "QJ9x", "JT8x", "9xx",  "98x",
};

// Rows are padded to nine columns with "?" because a shorter row would leave null pointers in the
// remaining cells. Row 5, column 4, for instance, reads "Lavinthal" for the first discard.
const char* const kOldSignalOptionTexts[14][9] = {
    {"against NT", "third/fifth", "fourth", "lowest", "?", "?", "?", "?", "?"},
    {"against suit", "third/fifth", "fourth", "?", "?", "?", "?", "?", "?"},
    {"any signal to partner's lead", "yes", "no", "?", "?", "?", "?", "?", "?"},
    {"primary signal to partner's lead", "count", "attitude", "odd/even", "?", "?", "?", "?", "?"},
    {"first discard is relevant", "yes", "no", "?", "?", "?", "?", "?", "?"},
    {"first discard is generally", "attitude", "count", "odd/even", "Lavinthal", "revolving (Attwood)", "?", "?", "?"},
    {"attitude signal high card", "encourages", "discourages", "?", "?", "?", "?", "?", "?"},
    {"count signal high-low shows", "even", "odd", "?", "?", "?", "?", "?", "?"},
    {"trump signal", "Vinje", "none", "high-low with 3+", "?", "?", "?", "?", "?"},
    {"count signal to opponent's lead", "yes", "no", "?", "?", "?", "?", "?", "?"},
    {"Smith signal by leader's partner", "none", "high-low for shift", "low-high for shift", "?", "?", "?", "?", "?"},
    {"Smith signal by leader", "none", "high-low for shift", "low-high for shift", "?", "?", "?", "?", "?"},
    {"allow deceptive signals", "yes", "no", "?", "?", "?", "?", "?", "?"},
    {"computer opponent", "generic", "cautious", "aggressive", "tricky", "solid", "wild", "steady", "ERROR"},
};
