#pragma once
// Constant tables of the lead and signal agreements besides the lead-pattern key tables: the rules
// of leads around dummy's holding and the vocabulary of the old-style lead and signal choices.

#include "core/Types.h"

// One rule of leads around dummy. It applies to a leader's holding L (length n) and dummy's
// holding D (length d) when, with window = the lowest of the leader cards and every card above it,
// L & window == m_leaderCards, D & window == m_dummyCards, n >= m_leaderMinLength and
// d >= m_dummyMinLength. m_choice is an ordinal card mask over the leader's cards.
struct sLeadRule5 {
  int m_leaderCards;
  int m_leaderMinLength;
  int m_dummyCards;
  int m_dummyMinLength;
  int m_choice;
};

constexpr int kLeadRulesDummyOnRightCount = 44;
constexpr int kLeadRulesDummyOnLeftCount = 20;
// Dummy on the leader's right: the leader is declarer's right-hand opponent.
extern const sLeadRule5 kLeadRulesDummyOnRight[kLeadRulesDummyOnRightCount];
extern const sLeadRule5 kLeadRulesDummyOnLeft[kLeadRulesDummyOnLeftCount];

// The leader's cards that the first applicable rule of the side's table names, or 0 when no rule
// applies.
Holding LeadCardsAroundDummy(bool dummyOnLeft, Holding leader, int leaderLength, Holding dummy, int dummyLength);

// The cards of a holding of the given length that an ordinal card mask names: the mask shifted
// right by 13 - length has bit 0 for the lowest card held, bit 1 for the next lowest, and so on.
// A length outside 1..13 names nothing.
Holding CardsNamedByOrdinalMask(int mask, Holding holding, int length);

// Old-style lead patterns: an old lead choice is the position of the chosen card's letter in the
// pattern's name ("x" a small card, "H" an honour, "+" or more cards).
extern const char* const kOldLeadPatternNames30[30];  // against a suit contract
extern const char* const kOldLeadPatternNames31[31];  // against notrump

// Old-style signal items: column 0 names the item, columns 1..8 its values, "?" an empty column.
extern const char* const kOldSignalOptionTexts[14][9];
