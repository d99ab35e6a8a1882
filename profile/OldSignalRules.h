#pragma once
// How each chosen-lead entry is derived from the old-style lead choices (OldSignalRules.cpp).
//
// A rule names an old item by its pattern name; p is that item's value (the position of the card
// led in the name). Notation:
//   =ITEM        the card at the same position, ordinal p + 1
//   =ITEM+1      the card one position lower, ordinal p + 2
//   ORD          a fixed choice: 1st..5th, sums such as 1st+3rd, or L4 / L5, the low card of a
//                four-card or five-card suit by the old lead style
//   pN>V         when p >= N the value is V instead (V an ORD or =ITEM, another item's card)
//   pN=V         when p == N the value is V instead
//   plus ORD     ORD is added to what the rule gave so far
//   @98, @9      the two spot-card rules of 98xx(x+) and 9xxx(x+) against notrump

struct sOldLeadRule {
  int m_table;            // eChosenLeadTable
  const char* m_pattern;  // key-pattern label
  const char* m_rule;
};

extern const sOldLeadRule kOldLeadRules[];
extern const int kOldLeadRuleCount;
