#include "core/Hand.h"

#include <gtest/gtest.h>

#include "tests/core/CoreTestSupport.h"

namespace {

using core_test::handOf;
using core_test::holdingOf;

TEST(HighCardPoints, CountTheHonoursOfAHolding) {
  struct Case {
    const char* cards;
    int want;
  };
  const Case cases[] = {{"", 0},      {"T98765432", 0},      {"A", 4},   {"K", 3}, {"Q", 2}, {"J", 1},
                        {"AKQJ", 10}, {"AKQJT98765432", 10}, {"KJ3", 4}, {"Q2", 2}};
  for (const Case& c : cases) EXPECT_EQ(HoldingHcp(holdingOf(c.cards)), c.want) << c.cards;
  EXPECT_EQ(HonourHcp(4, 4, 4, 4), 40);
  EXPECT_EQ(HonourHcp(1, 0, 2, 3), 4 + 4 + 3);
}

TEST(HighCardPoints, AHandSumsItsFourSuits) {
  struct Case {
    const char* hand;
    int hcp, total;
  };
  const Case cases[] = {
      {"AKQJ.AKQJ.AKQJ.A", 34, 34 + 2},      // a singleton ace counts 2 more
      {"-.-.-.AKQJT98765432", 10, 10 + 9},   // three voids
      {"KJ5.Q2.A9843.T76", 10, 10 + 0},      // a doubleton queen adds nothing
      {"K.J2.T9876.AQ543", 10, 10 + 1},      // a singleton king 1, a doubleton jack nothing
      {"AK.32.QJ987.T654", 10, 10 + 1 + 1},  // doubletons headed by the king or a small card 1
  };
  for (const Case& c : cases) {
    const sHand h = handOf(c.hand);
    EXPECT_EQ(h.mHCP(), c.hcp) << c.hand;
    EXPECT_EQ(h.mTotalPoints(), c.total) << c.hand;
  }
}

}  // namespace
