// The hand measures: their values on the hands that mark the rules' edges, and the cache keyed
// by the deal stamp.

#include "generator/DealEvaluator.h"

#include <gtest/gtest.h>

#include "GeneratorTestSupport.h"

namespace {

using gentest::dealWith;
using gentest::profilesOn;

// Deals a written hand to one seat, asks CDealEvaluator for its measures and compares them with
// tabled or worked-out values. The measures take a stamp beside the deal, and a cached one answers
// from the stamp without looking at the deal or the profile again. The tests therefore take a
// fresh evaluator, a new stamp or mClear whenever either changes. mComputations shows whether a
// value was worked out or came from the cache.
constexpr int S = 3, H = 2, D = 1, C = 0;

struct SuitCase {
  const char* hand;  // spades first
  int suit;
  int standard, laMajeure, forumD;  // distribution points of the suit
  // Quick tricks are doubled so that halves stay whole numbers: K5 is worth a half and stands as
  // 1, KQ876 is worth one and stands as 2.
  int stopper, quickX2;
  bool first, second;
};
// The first four rows ask about short diamonds, the others about spades. Rows often differ by one
// card: the 9 in place of the 3 lifts AJT32 from 1 to 2 in Forum D, and Q7654 loses its point when
// it becomes 76543. Forum D can also go below zero, as with a singleton king.
const SuitCase kSuits[] = {
    {"AKQJ32.AKQJ5.-.32", D, 3, 3, 0, NO_STOPPER, 0, true, false},      // void
    {"KQJ632.KQJ5.A.32", D, 2, 2, 0, HALF_STOPPER, 2, true, true},       // singleton ace
    {"AQJ632.AQJ5.K.32", D, 1, 0, -1, NO_STOPPER, 0, false, true},       // singleton king
    {"AK8632.AK85.QJ.3", D, 0, 1, -1, HALF_STOPPER, 0, false, false},    // doubleton QJ
    {"AJT32.K5.Q82.976", S, 0, 0, 1, DOUBLE_STOPPER, 2, true, false},    // Forum D: AJT32
    {"AJT92.K5.Q82.976", S, 0, 0, 2, DOUBLE_STOPPER, 2, true, false},
    {"KQ876.A5.Q82.976", S, 0, 0, 1, FULL_STOPPER, 2, false, true},
    {"Q7654.AK.Q82.976", S, 0, 0, 1, FULL_STOPPER, 0, false, false},
    {"76543.AK.Q82.976", S, 0, 0, 0, 1, 0, false, false},
    {"AKQ.76543.Q82.97", S, 0, 0, 0, DOUBLE_STOPPER, 6, true, true},
    {"AK.765432.Q82.97", S, 1, 1, 0, DOUBLE_STOPPER, 4, true, true},
    {"K5.AQ65432.Q82.9", S, 1, 1, 0, FULL_STOPPER, 1, false, true},
};

TEST(HandMeasures, SuitMeasuresFollowEachSystemsRules) {
  for (const auto& c : kSuits) {
    const CDeal d = dealWith(SOUTH, c.hand);
    // Every hand is asked about under stamp 1, so an evaluator shared between the rows could
    // answer with the values of an earlier hand.
    CDealEvaluator e;
    EXPECT_EQ(e.mSuitDistributionPoints(SOUTH, c.suit, d, 1, profilesOn(ConvValue::STANDARD_AMERICAN)[0]),
              c.standard)
        << c.hand;
    // The stamp stays the same while the profile changes; clearing makes sure the points are
    // counted by the new system.
    e.mClear();
    EXPECT_EQ(e.mSuitDistributionPoints(SOUTH, c.suit, d, 1, profilesOn(ConvValue::LA_MAJEURE)[0]), c.laMajeure)
        << c.hand;
    e.mClear();
    EXPECT_EQ(e.mSuitDistributionPoints(SOUTH, c.suit, d, 1, profilesOn(ConvValue::FORUM_D)[0]), c.forumD) << c.hand;
    // The stopper, the quick tricks and the controls take no profile, so one check per hand covers
    // all three systems.
    EXPECT_EQ(e.mStopper(SOUTH, c.suit, d, 1), c.stopper) << c.hand;
    EXPECT_EQ(e.mSuitQuickTricksX2(SOUTH, c.suit, d, 1), c.quickX2) << c.hand;
    EXPECT_EQ(e.mHasFirstRoundControl(SOUTH, c.suit, d, 1), c.first) << c.hand;
    EXPECT_EQ(e.mHasSecondRoundControl(SOUTH, c.suit, d, 1), c.second) << c.hand;
  }
}

struct ShapeCase {
  const char* hand;
  bool balanced;
  int longest, shortest, longerMajor;
};
// On equal lengths the higher suit is expected for the longest, the shortest and the longer major
// alike: with 3-4-4-2 the longest is hearts, not diamonds.
const ShapeCase kShapes[] = {
    {"A5432.K32.Q32.J2", true, S, C, S},   // 5-3-3-2
    {"A5432.K432.Q2.J2", false, S, D, S},  // 5-4-2-2: the tie goes to diamonds
    {"A432.K432.Q432.2", false, S, C, S},  // 4-4-4-1, singleton club
    {"A432.K32.Q32.J32", true, S, H, S},   // 4-3-3-3: ties go to the higher suit
    {"A43.K432.Q432.J2", true, H, C, H},   // 4-4-3-2
    {"A4.K432.QJ65432.-", false, D, C, H},
};

TEST(HandMeasures, ShapeMeasures) {
  for (const auto& c : kShapes) {
    const CDeal d = dealWith(NORTH, c.hand);
    CDealEvaluator e;
    EXPECT_EQ(e.mIsBalanced(NORTH, d, 1), c.balanced) << c.hand;
    EXPECT_EQ(e.mLongestSuit(NORTH, d, 1), c.longest) << c.hand;
    EXPECT_EQ(e.mShortestSuit(NORTH, d, 1), c.shortest) << c.hand;
    EXPECT_EQ(e.mLongerMajor(NORTH, d, 1), c.longerMajor) << c.hand;
    // The expected length is read from the hand itself at the tabled suit, which also catches a
    // suit and a length that do not belong together.
    EXPECT_EQ(e.mLongestSuitLength(NORTH, d, 1), d.mHand(NORTH).m_lengths[c.longest]) << c.hand;
    EXPECT_EQ(e.mShortestSuitLength(NORTH, d, 1), d.mHand(NORTH).m_lengths[c.shortest]) << c.hand;
  }
}

TEST(HandMeasures, LaMajeureAddsABonusForASecondStrongFiveCardSuit) {
  const CDeal d = dealWith(WEST, "AKJ65.KQJ54.2.76");
  CDealEvaluator e;
  const sPairProfile p = profilesOn(ConvValue::LA_MAJEURE)[1];
  EXPECT_EQ(e.mHCP(WEST, d, 1), 14);
  // The singleton gives 2 and the doubleton 1; the second strong suit adds 1 more. With 14
  // high-card points that makes 18.
  EXPECT_EQ(e.mDistributionPoints(WEST, d, 1, p), 4);
  EXPECT_EQ(e.mTotalPoints(WEST, d, 1, p), 18);
  EXPECT_EQ(e.mLongestSuit(WEST, d, 1), S);
}

TEST(HandMeasures, CountsAndPartnershipSums) {
  CDeal d = dealWith(NORTH, "AK2.A32.A432.A32");
  // Only South's hand is replaced. The cards of East and West are left as dealt, and no measure in
  // this test reads them.
  d.mSetHand(SOUTH, dealWith(SOUTH, "QJ3.KQ4.KQ5.KQJ4").mHand(SOUTH));
  CDealEvaluator e;
  EXPECT_EQ(e.mNumAces(NORTH, d, 7), 4);
  // Four aces and the king of spades.
  EXPECT_EQ(e.mKeycards(NORTH, S, d, 7), 5);
  EXPECT_EQ(e.mKeycards(NORTH, H, d, 7), 4) << "the king of another suit counts nothing";
  EXPECT_EQ(e.mNumKings(SOUTH, d, 7), 3);
  EXPECT_EQ(e.mSuitHonours(SOUTH, C, d, 7), 3);
  EXPECT_EQ(e.mPartnershipHCP(NORTH_SOUTH, d, 7), 19 + 19);
  EXPECT_EQ(e.mPartnershipSuitLength(NORTH_SOUTH, S, d, 7), 6);
  // 3 + 4 clubs against 3 + 3 spades: the lengths differ, so a value stored for one suit and
  // returned for the other would show.
  EXPECT_EQ(e.mPartnershipSuitLength(NORTH_SOUTH, C, d, 7), 7) << "each suit has its own entry";
  // Ace and king together make two tricks, hence 4; each lone ace makes one, hence 2.
  EXPECT_EQ(e.mQuickTricksX2(NORTH, d, 7), 4 + 2 + 2 + 2);
}

TEST(HandMeasures, TheCacheAnswersByStampUntilCleared) {
  CDeal d = dealWith(NORTH, "AKQ2.A32.A432.32");
  CDealEvaluator e;
  EXPECT_EQ(e.mHCP(NORTH, d, 5), 17);
  const long long computed = e.mComputations();
  // The hand changes on purpose without a new stamp. Code that alters a deal has to pass a new
  // stamp or clear, or it gets the old values, here 17 instead of 0.
  d.mSetHand(NORTH, dealWith(NORTH, "5432.432.5432.32").mHand(NORTH));
  EXPECT_EQ(e.mHCP(NORTH, d, 5), 17) << "same stamp: the stored value";
  EXPECT_EQ(e.mComputations(), computed);
  EXPECT_EQ(e.mSuitHCP(NORTH, S, d, 5), 0) << "uncached measures read the deal";
  EXPECT_EQ(e.mHCP(NORTH, d, 6), 0) << "a new stamp computes again";
  // A profile change under one stamp: cleared, the total is counted by the new profile.
  const CDeal v = dealWith(EAST, "AKQJ32.AKQJ5.-.32");
  // 20 high-card points, 3 for the void and 1 for the doubleton make 24. Without the clearing that
  // follows, this 24 would come back for Forum D, where 23 is right.
  EXPECT_EQ(e.mTotalPoints(EAST, v, 9, profilesOn(ConvValue::STANDARD_AMERICAN)[1]), 20 + 3 + 1);
  e.mClear();
  EXPECT_EQ(e.mTotalPoints(EAST, v, 9, profilesOn(ConvValue::FORUM_D)[1]), 20 + 2 + 1);
  // The longest suit's length asked first computes the suit; the suit then comes from the cache.
  e.mClear();
  EXPECT_EQ(e.mLongestSuitLength(EAST, v, 9), 6);
  const long long before = e.mComputations();
  EXPECT_EQ(e.mLongestSuit(EAST, v, 9), S);
  EXPECT_EQ(e.mComputations(), before);
}

TEST(HandMeasures, BadIndexesThrowBeforeAnyEntryChanges) {
  const CDeal d = dealWith(NORTH, "AKQ2.A32.A432.32");
  CDealEvaluator e;
  // Turns the exception into its text, so the cases can compare which index class refused. An
  // exception of another type passes through and fails the test.
  auto text = [](auto f) {
    try {
      f();
    } catch (const std::out_of_range& x) {
      return std::string(x.what());
    }
    return std::string("no throw");
  };
  // Seat 4, suit 4 and partnership 2 are each the first index past the end.
  EXPECT_EQ(text([&] { e.mHCP(4, d, 1); }), "CFixedLenVecPlayer4::operator[]");
  EXPECT_EQ(text([&] { e.mStopper(0, 4, d, 1); }), "CFixedLenVecSuit4::operator[]");
  EXPECT_EQ(text([&] { e.mPartnershipHCP(2, d, 1); }), "CFixedLenVecPartnership2::operator[]");
  // Nothing was counted as computed, so a refused index leaves no entry behind.
  EXPECT_EQ(e.mComputations(), 0);
}

}  // namespace
