#include <gtest/gtest.h>

#include <random>
#include <sstream>
#include <string>

#include "core/Deal.h"

namespace {

const std::string kD = "53644737765488792839237440000";

std::string text(const CVectorOfDigits& n) {
  std::ostringstream s;
  s << n;
  return s.str();
}

// A random decimal number in 1..D from a fixed-seed engine (the tests stay repeatable).
CVectorOfDigits randomNumber(std::mt19937_64& rng) {
  for (;;) {
    std::string digits;
    const int length = 1 + static_cast<int>(rng() % 29);
    for (int i = 0; i < length; ++i) digits += static_cast<char>('0' + rng() % 10);
    CVectorOfDigits n(digits);
    if (n.mIsValidDealNumber()) return n;
  }
}

bool holdsAll(const CDeal& d, int seat, int suit) { return d.mHand(seat).m_holdings[suit] == 0x1FFF; }

}  // namespace

TEST(DealIndex, TheFirstAndLastIndexNameTheSuitDeals) {
  // Index 0: North all clubs, East diamonds, South hearts, West spades; index D - 1 the reverse.
  CDeal first;
  CDeal last;
  for (int seat = 0; seat < 4; ++seat) {
    first.mHand(seat).m_holdings[seat] = 0x1FFF;
    first.mHand(seat).m_lengths[seat] = 13;
    last.mHand(seat).m_holdings[3 - seat] = 0x1FFF;
    last.mHand(seat).m_lengths[3 - seat] = 13;
  }
  EXPECT_EQ(text(CDealIndex(first)), "0");
  CVectorOfDigits dMinus1(kD);
  dMinus1.mSubtract(CVectorOfDigits(1));
  EXPECT_EQ(CDealIndex(last), dMinus1);
  // The neighbours of index 0: the deuce of hearts is the last card with a choice (South or West);
  // given to West, it sends the first spade, the ace, to South: index 1. South taking the deuce of
  // spades instead comes twelve places later.
  CDeal second = first;
  second.mHand(SOUTH).m_holdings[HEARTS] = 0x1FFE;
  second.mHand(SOUTH).m_holdings[SPADES] = 0x1000;
  second.mHand(SOUTH).m_lengths[HEARTS] = 12;
  second.mHand(SOUTH).m_lengths[SPADES] = 1;
  second.mHand(WEST).m_holdings[SPADES] = 0x0FFF;
  second.mHand(WEST).m_holdings[HEARTS] = 0x0001;
  second.mHand(WEST).m_lengths[SPADES] = 12;
  second.mHand(WEST).m_lengths[HEARTS] = 1;
  ASSERT_TRUE(second.mIsValid());
  EXPECT_EQ(text(CDealIndex(second)), "1");
  CDeal thirteenth = second;
  thirteenth.mHand(SOUTH).m_holdings[SPADES] = 0x0001;
  thirteenth.mHand(WEST).m_holdings[SPADES] = 0x1FFE;
  ASSERT_TRUE(thirteenth.mIsValid());
  EXPECT_EQ(text(CDealIndex(thirteenth)), "13");
  // Decoding goes the same way: the index of a deal is the index the deal is decoded from.
  for (const CDeal* d : {&first, &last, &second, &thirteenth}) {
    CVectorOfDigits n = d->mComputeNewDealNumber();
    EXPECT_TRUE(CDeal(n) == *d);
  }
}

TEST(DealNumber, NumbersGiveDealsWhoseNumbersAreTheSameNumbers) {
  std::mt19937_64 rng(20261215);
  std::vector<CVectorOfDigits> numbers = {CVectorOfDigits(1), CVectorOfDigits(2), CVectorOfDigits(kD),
                                          CVectorOfDigits("53644737765488792839237439999"), CVectorOfDigits(1000000)};
  for (int i = 0; i < 60; ++i) numbers.push_back(randomNumber(rng));
  for (const auto& n : numbers) {
    const CDeal deal(n);
    ASSERT_TRUE(deal.mIsValid()) << text(n);
    CVectorOfDigits back(123);
    deal.mComputeNewDealNumber(back);
    EXPECT_EQ(back, n) << text(n);
    EXPECT_EQ(deal.mComputeNewDealNumber(), n) << text(n);
  }
}

TEST(DealNumber, RandomDealsGiveValidNumbersThatDecodeToThem) {
  for (int seed = 0; seed < 60; ++seed) {
    const CDeal deal(seed * 7919);
    const CVectorOfDigits n = deal.mComputeNewDealNumber();
    EXPECT_TRUE(n.mIsValidDealNumber()) << seed;
    EXPECT_TRUE(CDeal(n) == deal) << seed << " " << text(n);
  }
}

TEST(DealNumber, NeighbouringIndexesGetUnrelatedNumbers) {
  // The coefficient step scrambles: number 1 is not the suit deal of index 0, and the numbers
  // 1 and 2 name deals that differ in more than one exchange of two cards.
  const CDeal one(CVectorOfDigits(1));
  EXPECT_FALSE(holdsAll(one, NORTH, CLUBS) && holdsAll(one, EAST, DIAMONDS));
  const CDeal two(CVectorOfDigits(2));
  int differing = 0;
  for (int seat = 0; seat < 4; ++seat)
    for (int suit = 0; suit < 4; ++suit)
      differing += __builtin_popcount(one.mHand(seat).m_holdings[suit] ^ two.mHand(seat).m_holdings[suit]);
  EXPECT_GT(differing, 4);
}

TEST(DealNumber, ZeroAndNumbersAboveDWrapAround) {
  EXPECT_TRUE(CDeal(CVectorOfDigits(0)) == CDeal(CVectorOfDigits(1)));
  CVectorOfDigits dPlus1(kD);
  dPlus1.mIncrement();
  EXPECT_TRUE(CDeal(dPlus1) == CDeal(CVectorOfDigits(1)));
  CVectorOfDigits dPlus5(kD);
  dPlus5.mAdd(5);
  EXPECT_TRUE(CDeal(dPlus5) == CDeal(CVectorOfDigits(5)));
}

TEST(DealNumber, IncompleteDealsHaveNumberZero) {
  EXPECT_EQ(text(CDeal().mComputeNewDealNumber()), "0");
  CDeal twice(CVectorOfDigits(77));
  // Give East a card North holds as well.
  int suit = 0;
  while (twice.mHand(NORTH).m_holdings[suit] == 0) ++suit;
  const int mask = twice.mHand(NORTH).m_holdings[suit] & -twice.mHand(NORTH).m_holdings[suit];
  twice.mHand(EAST).m_holdings[suit] |= mask;
  twice.mHand(EAST).m_lengths[suit] += 1;
  CVectorOfDigits n(55);
  twice.mComputeNewDealNumber(n);
  EXPECT_EQ(text(n), "0");
  EXPECT_FALSE(n.mIsValidDealNumber());
}

TEST(DealNumber, TheCoefficientStepUndoesItself) {
  const int radices[] = {2, 3, 5, 7, 17, 19, 23, 29, 31, 37, 41, 43, 47};
  for (int radix : radices)
    for (int position = 0; position <= 32; ++position)
      for (int c = 0; c < radix; ++c) {
        int v = c;
        CDeal::mRandomizeCoefficient(v, radix, position);
        EXPECT_GE(v, 0);
        EXPECT_LT(v, radix);
        CDeal::mUnrandomizeCoefficient(v, radix, position);
        EXPECT_EQ(v, c) << radix << " " << position;
      }
}

TEST(DealNumber, TheClipboardTextConvertsBack) {
  const CVectorOfDigits n = CDeal(4242).mComputeNewDealNumber();
  std::string t = text(n);
  t.insert(0, 29 - t.size(), '0');
  const std::string clip = "N" + t.substr(0, 4) + "-" + t.substr(4, 5) + "-" + t.substr(9, 5) + "-" + t.substr(14, 5) +
                           "-" + t.substr(19, 5) + "-" + t.substr(24, 5);
  EXPECT_TRUE(CDeal(CVectorOfDigits(clip)) == CDeal(4242));
}
