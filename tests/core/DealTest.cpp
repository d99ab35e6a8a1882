#include "core/Deal.h"

#include <gtest/gtest.h>

#include <climits>
#include <sstream>
#include <string>
#include <vector>

#include "core/Ut.h"
#include "tests/core/CoreTestSupport.h"

namespace {

using core_test::errorOf;
using core_test::handOf;
using core_test::holdingOf;

CDeal dealOf(const std::string& n, const std::string& e, const std::string& s, const std::string& w) {
  CDeal d;
  d.mSetHand(NORTH, handOf(n));
  d.mSetHand(EAST, handOf(e));
  d.mSetHand(SOUTH, handOf(s));
  d.mSetHand(WEST, handOf(w));
  return d;
}

std::string textOf(const CDeal& d) {
  std::ostringstream out;
  out << d;
  return out.str();
}

// The cards of every seat and every suit are disjoint, all 52 are dealt, 13 a seat, and the
// stored lengths agree with the holdings — checked here independently of mIsValid.
void expectComplete(const CDeal& d, const std::string& what) {
  for (int s = 0; s < 4; ++s) {
    int all = 0;
    for (int p = 0; p < 4; ++p) {
      const int h = d.mHand(p).m_holdings[s];
      EXPECT_EQ(h & all, 0) << what << " card twice, suit " << s;
      all |= h;
      EXPECT_EQ(d.mHand(p).m_lengths[s], CUt::mCardsHeld(h)) << what;
    }
    EXPECT_EQ(all, 0x1FFF) << what << " suit " << s;
  }
  for (int p = 0; p < 4; ++p) EXPECT_EQ(d.mHand(p).mNumCards(), 13) << what << " seat " << p;
}

const CDeal kSample = dealOf("AKQJ.T98.765.432", "T98.765.432.AKQJ", "765.432.AKQJ.T98", "432.AKQJ.T98.765");

}  // namespace

TEST(RandomDeal, EverySeedGivesTheSameCompleteDealEachTime) {
  std::vector<int> seeds = {0, 1, 2, 12345, -1, INT_MAX, INT_MIN, INT_MAX - 31, -32};
  for (int i = 0; i < 200; ++i) seeds.push_back(i * 104729 - 7777777);
  for (int seed : seeds) {
    CDeal a(seed);
    CDeal b(seed);
    expectComplete(a, "seed " + std::to_string(seed));
    EXPECT_TRUE(a.mIsValid()) << seed;
    EXPECT_TRUE(a == b) << seed;
  }
  EXPECT_FALSE(CDeal(1) == CDeal(2));
}

TEST(RandomDeal, DrawsFromWestWithTheSharedGenerator) {
  // Re-derive the first card North draws for seed 0: the generator starts at seed + 32 and the
  // draw picks the r-th card of West's 52, clubs upward from the deuce.
  unsigned x = 32u * 214013u + 2531011u;
  int r = static_cast<int>((x >> 16) & 0x7FFF) % 52;
  const int suit = r / 13;
  const int mask = 1 << (r % 13);
  const CDeal d(0);
  EXPECT_TRUE(d.mHand(NORTH).m_holdings[suit] & mask);
}

TEST(CompleteAtRandom, FillsOnlyTheMissingCards) {
  CDeal empty;
  empty.mCompleteAtRandom(77);
  EXPECT_TRUE(empty == CDeal(77));

  CDeal full = kSample;
  full.mCompleteAtRandom(5);
  EXPECT_TRUE(full == kSample);

  CDeal partial;
  partial.mSetHand(SOUTH, kSample.mHand(SOUTH));
  partial.mAddCard(NORTH, {SPADES, ACE});
  partial.mAddCard(WEST, {HEARTS, ACE});
  partial.mCompleteAtRandom(9);
  expectComplete(partial, "partial");
  EXPECT_TRUE(partial.mHand(SOUTH) == kSample.mHand(SOUTH));
  EXPECT_TRUE(partial.mHand(NORTH).m_holdings[SPADES] & ACE);
  EXPECT_TRUE(partial.mHand(WEST).m_holdings[HEARTS] & ACE);
}

TEST(CompleteAtRandom, AnInconsistentDealNeverDrawsPastThePool) {
  // A card held twice and a seat over 13 cards: nothing may be read outside the pool.
  CDeal bad;
  bad.mSetHand(NORTH, kSample.mHand(NORTH));
  bad.mSetHand(EAST, kSample.mHand(NORTH));
  bad.mHand(SOUTH).m_lengths[CLUBS] = 20;
  EXPECT_NO_THROW(bad.mCompleteAtRandom(3));
  EXPECT_FALSE(bad.mIsValid());
}

TEST(DealEditing, AddAndRemoveLookOnlyAtTheGivenSeat) {
  CDeal d = kSample;
  EXPECT_FALSE(d.mAddCard(NORTH, {SPADES, ACE}));
  EXPECT_TRUE(d == kSample);
  EXPECT_TRUE(d.mAddCard(EAST, {SPADES, ACE}));  // North holds it too now
  EXPECT_EQ(d.mHand(EAST).m_lengths[SPADES], 4);
  EXPECT_FALSE(d.mIsValid());
  EXPECT_TRUE(d.mRemoveCard(EAST, {SPADES, ACE}));
  EXPECT_TRUE(d == kSample);
  EXPECT_FALSE(d.mRemoveCard(EAST, {SPADES, ACE}));
  EXPECT_TRUE(d == kSample);
  // Masks that are not one card are refused and leave the lengths alone.
  for (int mask : {0, 0x0003, 0x2000, -1}) {
    EXPECT_FALSE(d.mAddCard(EAST, {CLUBS, mask})) << mask;
    EXPECT_FALSE(d.mRemoveCard(NORTH, {CLUBS, mask})) << mask;
  }
  EXPECT_TRUE(d == kSample);
  EXPECT_EQ(errorOf([&] { d.mAddCard(4, {CLUBS, ACE}); }), "CFixedLenVecPlayer4::operator[]");
  EXPECT_EQ(errorOf([&] { d.mAddCard(NORTH, {4, ACE}); }), "CFixedLenVecSuit4::operator[]");
  EXPECT_EQ(errorOf([&] { d.mClearHand(-1); }), "CFixedLenVecPlayer4::operator[]");
  d.mClearHand(WEST);
  EXPECT_EQ(d.mHand(WEST).mNumCards(), 0);
  EXPECT_FALSE(d.mIsValid());
}

TEST(DealEditing, HandsAreCopiedNotShared) {
  CDeal d = kSample;
  sHand copy = d.mGetHand(NORTH);
  copy.m_holdings[SPADES] = 0;
  EXPECT_TRUE(d == kSample);
  d.mHand(NORTH).m_lengths[CLUBS] = 0;
  EXPECT_FALSE(d == kSample);
  EXPECT_TRUE(kSample.mIsValid());
  CDeal e;
  e = kSample;
  e = e;
  EXPECT_TRUE(e == kSample);
}

TEST(DealFromHoldings, CopiesWhatItIsGiven) {
  CFixedLenVecPlayer4<CFixedLenVecSuit4<int>> holdings;
  CFixedLenVecPlayer4<CFixedLenVecSuit4<int>> lengths;
  for (int p = 0; p < 4; ++p)
    for (int s = 0; s < 4; ++s) {
      holdings[p][s] = kSample.mHand(p).m_holdings[s];
      lengths[p][s] = kSample.mHand(p).m_lengths[s];
    }
  EXPECT_TRUE(CDeal(holdings, lengths) == kSample);
  lengths[WEST][CLUBS] = 2;
  EXPECT_FALSE(CDeal(holdings, lengths).mIsValid());
}

TEST(DealRotation, MovesHandsClockwise) {
  CDeal d = kSample;
  d.mRotate(1);
  EXPECT_TRUE(d.mHand(EAST) == kSample.mHand(NORTH));
  EXPECT_TRUE(d.mHand(SOUTH) == kSample.mHand(EAST));
  EXPECT_TRUE(d.mHand(WEST) == kSample.mHand(SOUTH));
  EXPECT_TRUE(d.mHand(NORTH) == kSample.mHand(WEST));
  d.mRotate(1);
  d.mRotate(1);
  d.mRotate(1);
  EXPECT_TRUE(d == kSample);
  for (int steps : {0, 4, -4, 8}) {
    CDeal r = kSample;
    r.mRotate(steps);
    EXPECT_TRUE(r == kSample) << steps;
  }
  CDeal minus = kSample;
  minus.mRotate(-1);
  CDeal three = kSample;
  three.mRotate(3);
  EXPECT_TRUE(minus == three);
  EXPECT_TRUE(minus.mHand(WEST) == kSample.mHand(NORTH));
}

TEST(DealChecks, ValidityAndValidityForSeats) {
  EXPECT_FALSE(CDeal().mIsValid());
  CDeal wrongLength = kSample;
  wrongLength.mHand(EAST).m_lengths[HEARTS] = 2;
  wrongLength.mHand(EAST).m_lengths[DIAMONDS] = 4;  // still 13 cards, holdings a correct deal
  EXPECT_FALSE(wrongLength.mIsValid());

  CFixedLenVecPlayer4<bool> all(true);
  CFixedLenVecPlayer4<bool> none(false);
  EXPECT_TRUE(kSample.mIsValidForSeats(all));
  EXPECT_FALSE(CDeal().mIsValidForSeats(all));
  EXPECT_TRUE(CDeal().mIsValidForSeats(none));

  // One seat flagged: any 13-card hand whose lengths match, whatever the others hold.
  CDeal oneHand;
  oneHand.mSetHand(SOUTH, kSample.mHand(NORTH));
  oneHand.mSetHand(EAST, kSample.mHand(NORTH));
  CFixedLenVecPlayer4<bool> south(false);
  south[SOUTH] = true;
  EXPECT_TRUE(oneHand.mIsValidForSeats(south));
  CFixedLenVecPlayer4<bool> southEast = south;
  southEast[EAST] = true;
  EXPECT_FALSE(oneHand.mIsValidForSeats(southEast));  // a card held twice
  oneHand.mHand(SOUTH).m_lengths[CLUBS] = 2;
  EXPECT_FALSE(oneHand.mIsValidForSeats(south));
}

TEST(DealFilter, StrongerSideShapeAndWeakerSideWhenStrong) {
  struct Deal {
    const char* what;
    CDeal deal;
    bool want;
  };
  const Deal deals[] = {
      // North-South 23 against 17: the weaker side has 16 or more, and its 4-4 spade fit fails.
      {"weak 17 with 4-4 spades",
       dealOf("AK2.432.Q32.J432", "QJ65.KJ7.AJ7.KQ5", "43.AQ65.K654.A76", "T987.T98.T98.T98"), false},
      {"weak 17 with 4-3 spades",
       dealOf("AK2.432.Q32.J432", "QJ76.KJ7.AJ7.KQ5", "543.AQ6.K654.A76", "T98.T985.T98.T98"), true},
      // Stronger side 4-4 in spades (8 together) fails; 4-4 in clubs does not; 5-4 in clubs does.
      {"strong 4-4 spades", dealOf("AK32.K32.Q32.J32", "T98.JT98.JT9.QT9", "QJ54.AQ4.AK4.AK4", "76.765.8765.8765"),
       false},
      {"strong 4-4 clubs", dealOf("J32.K32.Q32.AK32", "QT9.JT98.JT9.T98", "AK4.AQ4.AK4.QJ54", "8765.765.8765.76"),
       true},
      {"strong 5-4 clubs", dealOf("J32.K32.Q3.AK732", "QT9.JT98.JT9.T98", "AK4.AQ4.AK4.QJ54", "8765.765.87652.6"),
       false},
      {"strong singleton", dealOf("J32.K.Q8732.AK32", "QT9.JT98.JT9.T98", "AK4.AQ4.AK4.QJ54", "8765.76532.65.76"),
       false},
      // A weaker side of exactly 15: a void and six-card suits are not looked at.
      {"weak 15 any shape", dealOf("AKJ2.K32.432.K32", ".QJT987.AJ76.AQ9", "Q43.A54.KQ5.T654", "T98765.6.T98.J87"),
       true},
      // A weaker side of 17 may hold a void, but not a six-card suit.
      {"weak 17 void", dealOf("AK2.432.432.AK32", "QT987.AJT9.AJT9.", "J43.K65.KQ5.7654", "65.Q87.876.QJT98"), true},
      {"weak 17 six-card suit", dealOf("AK2.432.432.AK32", "QT987.AJT9.AJT9.", "J43.K765.KQ5.765", "65.Q8.876.QJT984"),
       false},
      // Exactly 16 is already enough for the weaker side's shape to be looked at.
      {"weak 16 void", dealOf("AK2.432.432.AK32", "QT987.AJT9.AJT9.", "J43.K65.KQ5.J654", "65.Q87.876.QT987"), true},
      {"weak 16 six-card suit", dealOf("AK2.432.432.AK32", "QT987.AJT9.AJT9.", "J43.K765.KQ5.J65", "65.Q8.876.QT9874"),
       false},
      // 20 against 20: North-South count as the stronger side, so its singleton fails the deal...
      {"tie, North-South singleton",
       dealOf("KJ432.432.Q32.Q2", "QT98.AJ7.KJ8.AT9", "A.KQ65.7654.K543", "765.T98.AT9.J876"), false},
      // ...while the same singleton in the weaker East-West side of 20 is allowed.
      {"tie, East-West singleton",
       dealOf("765.T98.AT9.J876", "KJ432.432.Q32.Q2", "QT98.AJ7.KJ8.AT9", "A.KQ65.7654.K543"), true},
  };
  for (const auto& d : deals) {
    ASSERT_TRUE(d.deal.mIsValid()) << d.what;
    EXPECT_EQ(d.deal.mIsNoFitDeal(), d.want) << d.what;
  }
  EXPECT_FALSE(CDeal().mIsNoFitDeal());
  // The stronger side may be East-West: a singleton there fails as it does for North-South.
  CDeal rotated = deals[5].deal;
  rotated.mRotate(1);
  EXPECT_FALSE(rotated.mIsNoFitDeal());
  rotated = deals[3].deal;
  rotated.mRotate(1);
  EXPECT_TRUE(rotated.mIsNoFitDeal());
}

TEST(DealText, LaysOutTheFourHands) {
  // A complete deal in which West holds A-10-4 of spades and East K-Q.
  const CDeal deal = dealOf("J987.T98.765.432", "KQ.765.432.AKQJT", "6532.432.AKQJ.98", "AT4.AKQJ.T98.765");
  ASSERT_TRUE(deal.mIsValid());
  const std::string want =
      "                North\n"
      "                S: J987\n"
      "                H: 1098\n"
      "                D: 765\n"
      "                C: 432\n"
      "West                            East\n"
      "S: A104                         S: KQ\n"
      "H: AKQJ                         H: 765\n"
      "D: 1098                         D: 432\n"
      "C: 765                          C: AKQJ10\n"
      "                South\n"
      "                S: 6532\n"
      "                H: 432\n"
      "                D: AKQJ\n"
      "                C: 98\n";
  EXPECT_EQ(textOf(deal), want);
  // East's suit letter starts at character 32 of every middle line, tens or not.
  std::istringstream in(textOf(deal));
  std::string line;
  for (int k = 0; k < 6; ++k) std::getline(in, line);
  for (const char* letter : {"S: ", "H: ", "D: ", "C: "}) {
    std::getline(in, line);
    EXPECT_EQ(line.find(letter, 1), 32u) << line;
  }
}

TEST(DealText, TheEmptyDealShowsDashesWithEastAtColumn32) {
  const std::string text = textOf(CDeal());
  std::istringstream in(text);
  std::string line;
  std::vector<std::string> lines;
  while (std::getline(in, line)) lines.push_back(line);
  ASSERT_EQ(lines.size(), 15u);
  const char* letters = "SHDC";
  for (int k = 0; k < 4; ++k) {
    EXPECT_EQ(lines[1 + k], std::string(16, ' ') + letters[k] + ": -");
    EXPECT_EQ(lines[6 + k], std::string(1, letters[k]) + ": -" + std::string(28, ' ') + letters[k] + ": -");
    EXPECT_EQ(lines[6 + k].find(letters[k], 1), 32u);
    EXPECT_EQ(lines[11 + k], std::string(16, ' ') + letters[k] + ": -");
  }
  EXPECT_EQ(lines[5], "West                            East");
}

TEST(DealText, DashIsDecidedByTheStoredLength) {
  CDeal d;
  d.mHand(NORTH).m_holdings[SPADES] = ACE;  // length still 0
  const std::string text = textOf(d);
  EXPECT_NE(text.find("                S: -\n"), std::string::npos);
}
