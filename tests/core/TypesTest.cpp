/*
 * Fixes the numbers that calls, seats, suits and card masks stand for, and what the helpers
 * refuse. A call is 16 times its level plus its strain, and BID, BID_LEVEL and BID_STRAIN are
 * checked against each other over a whole range of codes. errorOf runs a small function and gives
 * the name carried by what it throws, or an empty string when nothing is thrown.
 */
#include "core/Types.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/core/CoreTestSupport.h"

using core_test::errorOf;

TEST(CallCodes, BuildAndSplit) {
  EXPECT_EQ(BID(1, 0), 16);
  EXPECT_EQ(BID(7, 4), 116);
  EXPECT_EQ(BID(8, 4), 132);
  EXPECT_EQ(BID(0, 0), 0);
  struct {
    TCall call;
    int level;
  } levels[] = {{0, 0}, {1, 0}, {2, 0}, {16, 1}, {116, 7}, {132, 8}};
  for (auto c : levels) EXPECT_EQ(BID_LEVEL(c.call), c.level) << c.call;
  struct {
    TCall call;
    int strain;
  } strains[] = {{16, 0}, {116, 4}, {132, 4}, {34, 2}};
  for (auto c : strains) EXPECT_EQ(BID_STRAIN(c.call), c.strain) << c.call;
}

TEST(CallCodes, RefusedValuesThrowTheOperationName) {
  EXPECT_EQ(errorOf([] { BID(1, 5); }), "BID");
  EXPECT_EQ(errorOf([] { BID(1, -1); }), "BID");
  // 21 is 16 + 5, a strain one above the highest; 133 is one past BID(8, 4).
  for (TCall c : {133, 21, -1}) EXPECT_EQ(errorOf([c] { BID_LEVEL(c); }), "BID_LEVEL") << c;
  for (TCall c : {0, 1, 2, 15, 133}) EXPECT_EQ(errorOf([c] { BID_STRAIN(c); }), "BID_STRAIN") << c;
}

TEST(CallCodes, TheFullAcceptedRangesOfTheSplitters) {
  // Every code 0..140 is accepted by the splitters exactly when it is below 133 with a strain of
  // at most 4; BID_STRAIN also needs a level of at least 1.
  for (TCall c = -3; c <= 140; ++c) {
    // c >= 0 has to be tested too: -3 % 16 is -3 in C++, which would pass as a strain.
    const bool strainOk = c >= 0 && c < 133 && c % 16 <= 4;
    EXPECT_EQ(errorOf([c] { BID_LEVEL(c); }).empty(), strainOk) << c;
    EXPECT_EQ(errorOf([c] { BID_STRAIN(c); }).empty(), strainOk && c >= 16) << c;
    if (strainOk) {
      EXPECT_EQ(BID_LEVEL(c), c >> 4) << c;
    }
    if (strainOk && c >= 16) {
      EXPECT_EQ(BID(BID_LEVEL(c), BID_STRAIN(c)), c) << c;
    }
  }
}

TEST(EnumSteps, StepPastTheEndsWithoutWrapping) {
  int seat = WEST;
  EXPECT_EQ(EnumPreIncrement(seat), 4);
  EXPECT_EQ(seat, 4);
  seat = NORTH;
  EXPECT_EQ(EnumPreDecrement(seat), -1);
  int suit = SPADES;
  EXPECT_EQ(EnumPostIncrement(suit), SPADES);
  EXPECT_EQ(suit, NOTRUMP);
  int s = 0;
  // Ends only because the step from 3 gives 4; wrapping to 0 would loop for ever.
  for (s = 0; s <= 3; EnumPreIncrement(s)) {
  }
  EXPECT_EQ(s, 4);
}

TEST(RankIndexOfCard, GivesTheHighestCardsIndex) {
  struct Case {
    int mask, index;
  };
  // The index is 12 minus the highest set bit, so 3 gives 12 - 1 = 11; zero and negative masks
  // give 12.
  const Case cases[] = {{ACE, 0}, {KING, 1}, {TEN, 4}, {DEUCE, 12}, {0, 12}, {-5, 12}, {0x1001, 0}, {3, 11}};
  for (const auto& c : cases) EXPECT_EQ(RankIndexOfCard(c.mask), c.index) << c.mask;
}

TEST(Cards, EqualWhenSuitAndMaskAgree) {
  EXPECT_TRUE((sCard{HEARTS, TEN} == sCard{HEARTS, TEN}));
  EXPECT_TRUE((sCard{HEARTS, TEN} != sCard{SPADES, TEN}));
  EXPECT_TRUE((sCard{HEARTS, TEN} != sCard{HEARTS, NINE}));
  EXPECT_TRUE(TwoWordEquals({CLUBS, ACE}, {CLUBS, ACE}));
  EXPECT_EQ(PartnershipOf(WEST), EAST_WEST);
  EXPECT_EQ(PartnershipOf(SOUTH), NORTH_SOUTH);
}
