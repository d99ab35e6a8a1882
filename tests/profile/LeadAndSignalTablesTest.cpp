// Leads around dummy and the old-style vocabularies.

#include <gtest/gtest.h>

#include <cstring>

#include "profile/LeadAndSignalTables.h"
#include "profile/SignalChecks.h"

namespace {

// Clears the lowest set bit on each pass, so the number of passes is the number of cards held. An
// empty holding gives 0, and a holding of ACE | TEN takes two passes.
int lengthOf(Holding h) {
  int n = 0;
  for (; h != 0; h &= h - 1) ++n;
  return n;
}

}  // namespace

TEST(LeadsAroundDummy, FirstApplicableRuleNamesTheLeadersCards) {
  struct Case {
    const char* what;
    bool dummyOnLeft;
    Holding leader;
    Holding dummy;
    Holding want;
  };
  // A want of 0 means that no rule applies. Choices are named by position in the leader's holding:
  // AQT54 and AQT5 both give ACE | QUEEN | FIVE, because the five is the fourth highest card in
  // each.
  const Case cases[] = {
      {"AQT54 against J6 on the right: rule 0", false, ACE | QUEEN | TEN | FIVE | FOUR, JACK | SIX, ACE | QUEEN | FIVE},
      {"AQT5 against J6 on the right: rule 0 names the 4th", false, ACE | QUEEN | TEN | FIVE, JACK | SIX,
       ACE | QUEEN | FIVE},
      {"AQT against J on the right: rule 1", false, ACE | QUEEN | TEN, JACK, ACE | QUEEN},
      {"AKQT5 holds a card the rules forbid", false, ACE | KING | QUEEN | TEN | FIVE, JACK | SIX, 0},
      {"AQT5 with dummy also holding the K", false, ACE | QUEEN | TEN | FIVE, KING | JACK | SIX, 0},
      {"KT8 against A9: rule 19 allows only the ten", false, KING | TEN | EIGHT, ACE | NINE, TEN},
      {"QT8 against A9: rule 15 allows the ten or the eight", false, QUEEN | TEN | EIGHT, ACE | NINE, TEN | EIGHT},
      {"J97 against A8: rule 29 allows the nine", false, JACK | NINE | SEVEN, ACE | EIGHT, NINE},
      {"J97 against a bare 8: dummy lacks the ace or king", false, JACK | NINE | SEVEN, EIGHT | DEUCE, 0},
      {"J973 against A84: rule 28", false, JACK | NINE | SEVEN | THREE, ACE | EIGHT | FOUR, NINE | THREE},
      {"dummy on the left with two cards", true, KING | JACK | NINE | THREE, ACE | QUEEN, 0},
      {"KJ93 against AQ4 on the left: rule 2", true, KING | JACK | NINE | THREE, ACE | QUEEN | FOUR, JACK},
      {"AQT5 against K72 on the left: rule 0", true, ACE | QUEEN | TEN | FIVE, KING | SEVEN | DEUCE, ACE | QUEEN},
      {"a leader's doubleton never qualifies", true, ACE | QUEEN, KING | SEVEN | DEUCE, 0},
  };
  for (const Case& c : cases)
    EXPECT_EQ(LeadCardsAroundDummy(c.dummyOnLeft, c.leader, lengthOf(c.leader), c.dummy, lengthOf(c.dummy)), c.want)
        << c.what;
}

TEST(LeadsAroundDummy, EveryRuleNamesCardsOfItsMinimumHolding) {
  // On its own minimum holdings (filled with low cards) some rule applies and names a card: a rule
  // whose choice lay beyond its minimum length would name none.
  for (bool left : {false, true}) {
    const sLeadRule5* rules = left ? kLeadRulesDummyOnLeft : kLeadRulesDummyOnRight;
    const int count = left ? kLeadRulesDummyOnLeftCount : kLeadRulesDummyOnRightCount;
    for (int i = 0; i < count; ++i) {
      const sLeadRule5& r = rules[i];
      Holding leader = r.m_leaderCards;
      // OR-ing in a card already held leaves the length unchanged, so the loop climbs to the next
      // card until the minimum length is reached.
      for (Holding low = DEUCE; lengthOf(leader) < r.m_leaderMinLength; low <<= 1) leader |= low;
      Holding dummy = r.m_dummyCards;
      // Starts one bit above DEUCE and skips the leader's cards, since one card cannot lie in both
      // hands.
      for (Holding low = DEUCE << 1; lengthOf(dummy) < r.m_dummyMinLength; low <<= 1)
        if ((low & leader) == 0) dummy |= low;
      const Holding got = LeadCardsAroundDummy(left, leader, lengthOf(leader), dummy, lengthOf(dummy));
      EXPECT_NE(got, 0) << (left ? "left " : "right ") << i;
      // No earlier rule takes these holdings with another choice.
      EXPECT_EQ(got, CardsNamedByOrdinalMask(r.m_choice, leader, lengthOf(leader))) << (left ? "left " : "right ") << i;
    }
  }
}

// A choice is the position of a letter in the pattern's name. For "KQx+" 0 to 2 pick K, Q or x,
// while 3 would pick the plus sign, which is no card. "KQT9" has no plus, so 3 is its nine and 4
// lies past the end.
TEST(OldStyleVocabulary, OldLeadChoicesAreCheckedAgainstTheirNames) {
  CFixedLenVec<int, 30> suit(0);
  EXPECT_TRUE(CheckLeadChoices30(suit));
  for (int v : {0, 1, 2}) {
    suit[8] = v;  // "KQx+"
    EXPECT_TRUE(CheckLeadChoices30(suit)) << v;
  }
  suit[8] = 3;
  EXPECT_FALSE(CheckLeadChoices30(suit));
  suit[8] = 0;
  suit[13] = 3;  // "KQT9": the nine
  EXPECT_TRUE(CheckLeadChoices30(suit));
  suit[13] = 4;
  EXPECT_FALSE(CheckLeadChoices30(suit));

  CFixedLenVec<int, 31> nt(0);
  // Points each choice at the last character of its name, which is the highest position that could
  // still be valid.
  for (int i = 0; i < 31; ++i) nt[i] = static_cast<int>(std::strlen(kOldLeadPatternNames31[i])) - 1;
  // The last letter of every name is a card except where the name ends in "+".
  bool anyPlus = false;
  for (int i = 0; i < 31; ++i) anyPlus = anyPlus || kOldLeadPatternNames31[i][nt[i]] == '+';
  EXPECT_EQ(CheckLeadChoices31(nt), !anyPlus);
  // Only this entry is moved off its final character, so the expectation below also requires that
  // no other name in the table ends in a plus sign.
  nt[8] = 2;  // "AKx+": its x
  EXPECT_TRUE(CheckLeadChoices31(nt));
}

// The number of accepted values differs by row: row 0 stops at 3, row 5 at 5 and row 13 at 8. The
// other rows stay 0 in each case, so 0 has to be valid in every row for a true result.
TEST(OldStyleVocabulary, OldSignalChoicesNameAColumnWithText) {
  struct Case {
    int row;
    int value;
    bool valid;
  };
  const Case cases[] = {{1, 4, false}, {1, 2, true},  {0, 3, true},   {0, 4, false},  {5, 5, true},
                        {5, 6, false}, {13, 8, true}, {13, 9, false}, {2, -1, false}, {12, 0, true}};
  for (const Case& c : cases) {
    CFixedLenVec<int, 14> signals(0);
    signals[c.row] = c.value;
    EXPECT_EQ(CheckSignalChoices14(signals), c.valid) << "row " << c.row << " value " << c.value;
  }
  // 9 is one more than the longest row tried above accepts, so it must fail whichever row holds
  // it.
  for (int row = 0; row < 14; ++row) {
    CFixedLenVec<int, 14> signals(0);
    signals[row] = 9;
    EXPECT_FALSE(CheckSignalChoices14(signals)) << row;
  }
}
