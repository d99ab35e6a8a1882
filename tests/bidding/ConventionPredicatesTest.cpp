/*
 * Pins down how a convention card answers yes/no questions from its slot values. The first test
 * gives three slots a neutral baseline, overwrites one of them with the row's value, and compares
 * six predicates with the expected answers. The second keeps one card, changes its slots step by
 * step and asks after each change.
 */
#include <gtest/gtest.h>

#include "profile/BiddingConventionTables.h"
#include "profile/BiddingConventions.h"

namespace {

using namespace ConvSlot;
using namespace ConvValue;

// Rows are filled by position, so the six flags must stay in this order, and a new predicate needs
// a flag here, a value in every row and a check in the loop.
struct PredicateCase {
  int slot, value;
  bool laMajeure, forumD, longSuit, laMajeureCount, forumDCount, matchpoints;
};

TEST(EngineConventionPredicates, EachAnswersOneSlotByEquality) {
  const PredicateCase cases[] = {
      {BIDDING_SYSTEM, FORUM_D, false, true, false, false, false, false},
      {BIDDING_SYSTEM, LA_MAJEURE, true, false, false, false, false, false},
      {BIDDING_SYSTEM, STANDARD_AMERICAN, false, false, false, false, false, false},
      {POINT_COUNTING_METHOD, LONG_SUIT_POINT_COUNT, false, false, true, false, false, false},
      {POINT_COUNTING_METHOD, LA_MAJEURE_POINT_COUNT, false, false, false, true, false, false},
      {POINT_COUNTING_METHOD, FORUM_D_POINT_COUNT, false, false, false, false, true, false},
      {POINT_COUNTING_METHOD, SHORT_SUIT_POINT_COUNT, false, false, false, false, false, false},
      {FORCE_MATCHPOINT_MODE, IS_ON, false, false, false, false, false, true},
  };
  for (const PredicateCase& c : cases) {
    sBiddingConventions card;
    // With these three values all six predicates are expected to be false, so a true answer can be
    // traced to the one slot written last.
    card.m_aSlotValues[BIDDING_SYSTEM] = STANDARD_AMERICAN;
    card.m_aSlotValues[POINT_COUNTING_METHOD] = SHORT_SUIT_POINT_COUNT;
    card.m_aSlotValues[FORCE_MATCHPOINT_MODE] = 0;
    // Has to come after the baseline, which would otherwise overwrite the row's value, since each
    // row uses one of those three slots.
    card.m_aSlotValues[c.slot] = c.value;
    EXPECT_EQ(card.BiddingSystemIsLaMajeure(), c.laMajeure) << c.slot << "=" << c.value;
    EXPECT_EQ(card.BiddingSystemIsForumD(), c.forumD) << c.slot << "=" << c.value;
    EXPECT_EQ(card.mPointCountingMethodIsLongSuitPointCount(), c.longSuit) << c.slot << "=" << c.value;
    EXPECT_EQ(card.mPointCountingMethodIsLaMajeurePointCount(), c.laMajeureCount) << c.slot << "=" << c.value;
    EXPECT_EQ(card.mPointCountingMethodIsForumDPointCount(), c.forumDCount) << c.slot << "=" << c.value;
    EXPECT_EQ(card.mForceMatchpointModeIsOn(), c.matchpoints) << c.slot << "=" << c.value;
  }
}

TEST(EngineConventionPredicates, SystemAndNotrumpShapeQuestions) {
  sBiddingConventions card;
  card.m_aSlotValues[BIDDING_SYSTEM] = ACOL;
  EXPECT_TRUE(card.mBiddingSystemIsAcol());
  EXPECT_FALSE(card.mBiddingSystemIsTwoOverOne());
  card.m_aSlotValues[BIDDING_SYSTEM] = TWO_OVER_ONE;
  EXPECT_TRUE(card.mBiddingSystemIsTwoOverOne());
  card.m_aSlotValues[BIDDING_SYSTEM] = MOSCITO;
  EXPECT_TRUE(card.mBiddingSystemIsMoscito());
  card.m_aSlotValues[ALLOW_FIVE_CARD_MAJOR_1NT] = IS_ON;
  card.m_aSlotValues[ALLOW_FIVE_FOUR_TWO_TWO_NT] = 0;
  EXPECT_TRUE(card.mAllowFiveCardMajor1NTIsOn());
  EXPECT_FALSE(card.mAllowFiveFourTwoTwoNTIsOn());
}

}  // namespace
