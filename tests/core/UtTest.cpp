/*
 * Checks the arithmetic on a suit's holding, an int whose bits 0 to 12 are the deuce to the ace,
 * and the point counts of a whole hand. Hands and many holdings are written as card letters and
 * turned into masks by the shared test helpers. The cases are largely tables of input and wanted
 * result, with an empty suit and a full one beside the ordinary values.
 */
#include "core/Ut.h"

#include <gtest/gtest.h>

#include <string>

#include "core/Hand.h"
#include "core/Types.h"
#include "tests/core/CoreTestSupport.h"

namespace {

using core_test::errorOf;
using core_test::holdingOf;

// Joins the suits with dots, spades first, into the one string the shared helper takes; "-" stands
// for a void.
sHand handOf(const char* spades, const char* hearts, const char* diamonds, const char* clubs) {
  return core_test::handOf(std::string(spades) + "." + hearts + "." + diamonds + "." + clubs);
}

}  // namespace

TEST(CUt, HoldingOperations) {
  struct Case {
    const char* op;
    // Matches the operations' own signature, so that one table can hold them all.
    int (*f)(const int&);
    int holding, want;
  };
  // For 0x0500, the ten and the queen, the cards above are those higher than the lowest one held,
  // less those held: 0x1E00 without 0x0400 is 0x1A00.
  const Case cases[] = {
      {"highest", CUt::mHighestCard, 0, 0},
      {"highest", CUt::mHighestCard, 0x1FFF, 0x1000},
      {"highest", CUt::mHighestCard, 0x0006, 0x0004},
      {"held", CUt::mCardsHeld, 0, 0},
      {"held", CUt::mCardsHeld, 0x1FFF, 13},
      {"held", CUt::mCardsHeld, 0x1001, 2},
      {"lowest", CUt::mLowestCard, 0x0C00, 0x0400},
      {"lowest", CUt::mLowestCard, 0, 0},
      {"lowest", CUt::mLowestCard, 0x1FFF, 0x0001},
      {"fromLowest", CUt::mCardsFromLowest, 0x0100, 0x1F00},
      {"fromLowest", CUt::mCardsFromLowest, 0, 0x1FFF},
      {"fromLowest", CUt::mCardsFromLowest, 0x1000, 0x1000},
      {"above", CUt::mCardsAbove, 0x0100, 0x1E00},
      {"above", CUt::mCardsAbove, 0x0500, 0x1A00},
      {"above", CUt::mCardsAbove, 0, 0x1FFF},
      {"above", CUt::mCardsAbove, 0x1000, 0},
      {"below", CUt::mCardsBelow, 0x0100, 0x00FF},
      {"below", CUt::mCardsBelow, 0, 0},
      {"below", CUt::mCardsBelow, 0x0001, 0},
  };
  for (const auto& c : cases) EXPECT_EQ(c.f(c.holding), c.want) << c.op << " of " << std::hex << c.holding;
}

TEST(CUt, HoldingsOutside13BitsAreRefusedByTheTableLookups) {
  // 0x2000 sets bit 13, the first one past the ace.
  for (int h : {0x2000, -1, 0x7FFFFFFF}) {
    EXPECT_EQ(errorOf([h] { CUt::mHighestCard(h); }), "CUt::mHighestCard()") << h;
    EXPECT_EQ(errorOf([h] { CUt::mCardsHeld(h); }), "CUt::mCardsHeld()") << h;
  }
  // The bit arithmetic accepts any int, the extremes included.
  EXPECT_EQ(CUt::mLowestCard(INT32_MIN), INT32_MIN);
  EXPECT_NO_THROW(CUt::mCardsBelow(INT32_MIN));
  EXPECT_NO_THROW(CUt::mCardsAbove(INT32_MIN));
}

TEST(CUt, NthHighestCard) {
  struct Case {
    int n, holding, want;
  };
  // An n of 0, or one beyond the number of cards held, gives 0. 0x3C00 has bit 13 set as well, and
  // the answer is still the ace.
  const Case cases[] = {{2, 0x1C00, 0x0800}, {4, 0x1C00, 0},       {0, 0x1C00, 0},  {1, 0x3C00, 0x1000},
                        {3, 0x1C00, 0x0400}, {13, 0x1FFF, 0x0001}, {14, 0x1FFF, 0}, {1, 0, 0}};
  for (const auto& c : cases) EXPECT_EQ(CUt::mNthHighestCard(c.n, c.holding), c.want) << c.n << " of " << c.holding;
}

TEST(CUt, PlayingTricksByReferenceHoldings) {
  struct Case {
    const char* cards;
    int want;
  };
  // The results are in half tricks: AQ gives 3, one and a half tricks, and a full suit of thirteen
  // cards gives 26.
  const Case cases[] = {
      {"", 0},
      {"A", 2},
      {"K", 0},
      {"2", 0},
      {"AK", 4},
      {"AQ", 3},
      {"AJ", 2},
      {"A2", 2},
      {"KQ", 2},
      {"KJ", 1},
      {"K2", 1},
      {"QJ", 0},
      {"AKQ2", 6},
      {"AKQT", 7},
      {"AKQJ", 8},
      {"AKQ5432", 14},
      {"AKQJT98765432", 26},
      {"432", 0},
      {"KQJ", 4},
      {"AKQ", 6},
      {"QJT9", 4},
      {"65432", 2},
      {"AKQJ2", 10},
      {"AQJT98765432", 24},
      {"KQJT98765432", 22},
  };
  for (const auto& c : cases) {
    const int h = holdingOf(c.cards);
    EXPECT_EQ(CUt::mPlayingTricksX2(h, static_cast<int>(std::string(c.cards).size())), c.want) << c.cards;
  }
  for (int len : {14, -1})
    EXPECT_EQ(errorOf([len] { CUt::mPlayingTricksX2(0, len); }), "CUt::mPlayingTricksX2()") << len;
}

TEST(OrdinalBitmapToFlags, WritesAllThirteenFlagsAceFirst) {
  // Starts all true, so a flag the call left unwritten would show up where false is wanted.
  CFixedLenVec13<bool> flags(true);
  OrdinalBitmapToFlags(flags, 0x1001);
  for (int i = 0; i < 13; ++i) EXPECT_EQ(flags[i], i == 0 || i == 12) << i;
  HoldingToRankFlags(flags, 0x0100);
  // 0x0100 is bit 8, which is index 12 - 8 = 4; the two flags set before must be cleared.
  for (int i = 0; i < 13; ++i) EXPECT_EQ(flags[i], i == 4) << i;
}

TEST(sHand, PointCounts) {
  struct Case {
    sHand hand;
    int hcp, total;
  };
  const Case cases[] = {
      // void, singleton king, doubleton queen-small, ten-card suit: 3 + 1 + 0 + 0
      {handOf("-", "K", "Q2", "AJT9876543"), 3 + 2 + 4 + 1, 10 + 4},
      // doubletons AK, K2, 32 add 1 each; QJ and J2 add nothing
      {handOf("AK", "K2", "32", "AKQJT98"), 7 + 3 + 10, 20 + 3},
      {handOf("QJ", "J2", "AKQJT", "5432"), 3 + 1 + 10, 14},
      // singleton ace and singleton small card add 2 each
      {handOf("A", "2", "KQJT98765", "AK"), 4 + 6 + 7, 17 + 2 + 2 + 1},
      {handOf("AKQJ", "AKQ", "AKQ", "AKQ"), 37, 37},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(c.hand.mHCP(), c.hcp);
    EXPECT_EQ(c.hand.mTotalPoints(), c.total);
    EXPECT_EQ(c.hand.mNumCards(), 13);
  }
  EXPECT_EQ(sHand().mNumCards(), 0);
  // Shortness is judged by the stored length, not by the cards of the holding.
  sHand odd = handOf("AKQJT98765432", "-", "-", "-");
  // Clubs hold no card but now count as a doubleton: 1 point for them in place of the 3 of a void.
  odd.m_lengths[CLUBS] = 2;
  EXPECT_EQ(odd.mTotalPoints(), 10 + 3 + 3 + 1);
}

TEST(sHand, CopiesAreIndependent) {
  sHand a = handOf("AK", "QJT", "98765", "432");
  sHand b = a;
  b.m_holdings[SPADES] = 0;
  EXPECT_EQ(a.m_holdings[SPADES], holdingOf("AK"));
  sHand c;
  c = a;
  EXPECT_TRUE(c == a);
  c = c;
  EXPECT_TRUE(c == a);
}
