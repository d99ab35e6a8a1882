/*
 * Checks the record that describes what is known of a hand, from its small range and flag helpers
 * up to whole records. Narrowing combines two records that must both hold: ranges are intersected,
 * shown strains are joined, and contradictions are counted while a usable value is kept. Widening
 * combines two records of which either may hold: ranges are stretched over both, flags that differ
 * become open, and conflict counts are summed. The later tests cover steps that derive one field
 * from another, such as shown suits from lengths.
 */
#include "bidding/Meaning.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

// Range a is narrowed by b and must end as want; excess is the returned gap, 0 when the ranges
// share a point.
struct RangeCase {
  sRange a, b;
  sRange want;
  int excess;
};

const RangeCase kIntersections[] = {
    {{0, 10}, {12, 15}, {10, 10}, 2},  // gap above: the point of a nearest to b
    {{5, 10}, {0, 3}, {5, 5}, 2},      // gap below
    {{5, 10}, {7, 20}, {7, 10}, 0},   {{5, 10}, {6, 8}, {6, 8}, 0},   {{5, 10}, {10, 10}, {10, 10}, 0},  // touching
    {{5, 10}, {11, 11}, {10, 10}, 1}, {{0, 37}, {0, 37}, {0, 37}, 0},
};

// The gap is the distance between the facing bounds: 0-10 by 12-15 gives 12 - 10 = 2. Collapsing
// to a single point instead of an inverted range keeps min at or below max, so later narrowing
// still has a valid range to work on.
TEST(MeaningRanges, IntersectRangeCollapsesAnEmptyResultAndReportsTheGap) {
  for (const RangeCase& c : kIntersections) {
    // The call changes its first argument, so it works on a copy and the table entry stays intact
    // for the messages.
    sRange a = c.a;
    EXPECT_EQ(IntersectRange(a, c.b), c.excess) << c.a.min << "-" << c.a.max << " by " << c.b.min << "-" << c.b.max;
    EXPECT_EQ(a, c.want) << c.a.min << "-" << c.a.max << " by " << c.b.min << "-" << c.b.max;
  }
}

// This variant collapses in the same way but tells only whether the ranges met, not how far apart
// they were. The gap of 2 in the first two cases is reported simply as false.
TEST(MeaningRanges, CheckedIntersectionOfStoppersKeepsTheUpperBoundWhenTheLowerOvershoots) {
  sRange a{2, 3};
  EXPECT_FALSE(IntersectRangeChecked(a, sRange{0, 1}));
  EXPECT_EQ(a, sRange(2, 2));
  sRange b{0, 1};
  EXPECT_FALSE(IntersectRangeChecked(b, sRange{3, 3}));
  EXPECT_EQ(b, sRange(1, 1));
  sRange c{0, 3};
  EXPECT_TRUE(IntersectRangeChecked(c, sRange{1, 2}));
  EXPECT_EQ(c, sRange(1, 2));
}

// Sums are not capped at a suit's 13 cards: 1-1 plus 0-13 gives 1-14. A plain range starts as
// 0-99, so fields with tighter limits need their own defaults.
TEST(MeaningRanges, AdditionAddsBothBounds) {
  sRange r{2, 5};
  r += sRange{3, 4};
  EXPECT_EQ(r, sRange(5, 9));
  EXPECT_EQ(sRange(1, 1) + sRange(0, 13), sRange(1, 14));
  EXPECT_EQ(sRange(), sRange(0, 99));
}

// A flag of 0 leaves the question open, while 1 and -1 are opposite answers. The ok field matters
// for merging alone; the widening cases do not read it.
struct FlagCase {
  int a, b, want;
  bool ok;
};

// Merging takes the other's answer when its own is open and keeps its own on a contradiction,
// returning false. Widening keeps an answer only if both sides give it, so 1 with -1 or with 0
// becomes 0.
TEST(MeaningFlags, MergeAndWidenOfThreeValuedFlags) {
  const FlagCase merges[] = {{0, -1, -1, true}, {1, -1, 1, false}, {1, 1, 1, true}, {-1, 0, -1, true}, {0, 0, 0, true}};
  for (const FlagCase& c : merges) {
    int a = c.a;
    EXPECT_EQ(MergeFlag(a, c.b), c.ok) << c.a << " with " << c.b;
    EXPECT_EQ(a, c.want) << c.a << " with " << c.b;
  }
  const FlagCase widens[] = {{1, 1, 1, true}, {1, -1, 0, true}, {0, 1, 0, true}, {-1, -1, -1, true}};
  for (const FlagCase& c : widens) {
    int a = c.a;
    WidenFlag(a, c.b);
    EXPECT_EQ(a, c.want) << c.a << " widened by " << c.b;
  }
}

// The value 5 means no suit. Unlike a flag, merging two different suits is no contradiction: 2
// merged with 3 becomes 3 and succeeds. Merging with 5 keeps the suit already known, and widening
// two different suits falls back to 5.
TEST(MeaningFlags, KeycardSuitNarrowsToTheOtherAndWidensToNone) {
  int k = 2;
  EXPECT_TRUE(MergeKeycardSuit(k, 3));
  EXPECT_EQ(k, 3);
  k = 5;
  MergeKeycardSuit(k, 1);
  EXPECT_EQ(k, 1);
  k = 2;
  MergeKeycardSuit(k, 5);
  EXPECT_EQ(k, 2);
  k = 2;
  WidenKeycardSuit(k, 3);
  EXPECT_EQ(k, 5);
  k = 2;
  WidenKeycardSuit(k, 2);
  EXPECT_EQ(k, 2);
}

// These defaults are the neutral start for both operations: combining two default records, either
// way, must give the default again without adding a conflict.
TEST(Meaning, DefaultRecordConstrainsNothing) {
  const CMeaning m;
  EXPECT_EQ(m.m_TP, sRange(0, 37));
  EXPECT_EQ(m.m_HCP, sRange(0, 37));
  EXPECT_EQ(m.m_PTx2, sRange(0, 26));
  EXPECT_EQ(m.m_Keycards, sRange(0, 6));
  for (int s = 0; s < 4; ++s) {
    EXPECT_EQ(m.m_Length[s], sRange(0, 13));
    EXPECT_EQ(m.m_Stoppers[s], sRange(0, 3));
    EXPECT_EQ(m.m_SuitHCP[s], sRange(0, 10));
    EXPECT_EQ(m.m_Honours[s], sRange(0, 5));
    EXPECT_EQ(m.m_FRC[s], 0);
  }
  for (int t = 0; t < 5; ++t) EXPECT_FALSE(m.m_Shown[t]);
  EXPECT_EQ(m.m_KeycardSuit, 5);
  EXPECT_EQ(m.mGetConflicts(), 0);

  CMeaning n;
  n.mIntersect(CMeaning());
  EXPECT_EQ(n, m);
  CMeaning w;
  w.mWiden(CMeaning());
  EXPECT_EQ(w, m);
}

// The gap between 10 and 12 is 2, yet the count is 4 and both ranges end at 10, although the other
// record says nothing about total points. The two ranges cannot be narrowed independently.
TEST(Meaning, TotalPointsNarrowedByHighCardPointsCouplesBothRanges) {
  CMeaning m;
  m.m_TP = {5, 10};
  CMeaning o;
  o.m_HCP = {12, 15};
  m.mIntersect(o);
  EXPECT_EQ(m.m_TP, sRange(10, 10));
  EXPECT_EQ(m.m_HCP, sRange(10, 10));
  EXPECT_EQ(m.mGetConflicts(), 4);
}

// The other's 3 conflicts count as a single one here, so a long chain of contradictions does not
// outweigh the new evidence. Widening, in contrast, adds the full counts.
TEST(Meaning, AContradictedOtherRecordAddsExactlyOneConflict) {
  CMeaning m;
  CMeaning o;
  o.m_Conflicts = 3;
  m.mIntersect(o);
  EXPECT_EQ(m.mGetConflicts(), 1);
}

// Hearts disagree, 1 against -1, and count once. Spades are open and simply take -1. The stoppers
// miss each other by 2 but also count once, unlike a point range, which makes 2 in total.
TEST(Meaning, ConflictingFlagsAndStoppersCountOnceEach) {
  CMeaning m;
  m.m_FRC[HEARTS] = 1;
  m.m_Stoppers[CLUBS] = {2, 3};
  CMeaning o;
  o.m_FRC[HEARTS] = -1;
  o.m_FRC[SPADES] = -1;
  o.m_Stoppers[CLUBS] = {0, 0};
  m.mIntersect(o);
  EXPECT_EQ(m.m_FRC[HEARTS], 1);
  EXPECT_EQ(m.m_FRC[SPADES], -1);
  EXPECT_EQ(m.m_Stoppers[CLUBS], sRange(2, 2));
  EXPECT_EQ(m.mGetConflicts(), 2);
}

// Narrowing collects hearts, spades and notrump. Widening that result by b drops hearts, since b
// does not show them.
TEST(Meaning, NarrowingAddsShownStrainsAndWideningKeepsOnlyCommonOnes) {
  CMeaning a;
  a.m_Shown[HEARTS] = true;
  CMeaning b;
  b.m_Shown[SPADES] = true;
  b.m_Shown[NOTRUMP] = true;
  CMeaning narrowed(a);
  narrowed.mIntersect(b);
  EXPECT_TRUE(narrowed.m_Shown[HEARTS]);
  EXPECT_TRUE(narrowed.m_Shown[SPADES]);
  EXPECT_TRUE(narrowed.m_Shown[NOTRUMP]);
  CMeaning widened(narrowed);
  widened.mWiden(b);
  EXPECT_FALSE(widened.m_Shown[HEARTS]);
  EXPECT_TRUE(widened.m_Shown[SPADES]);
  EXPECT_TRUE(widened.m_Shown[NOTRUMP]);
}

// The spade ranges 5-6 and 2-4 do not overlap, yet widening them to 2-6 is no conflict. The count
// is just 1 + 2 = 3.
TEST(Meaning, WideningCoversBothAndSumsConflicts) {
  CMeaning a;
  a.m_HCP = {12, 14};
  a.m_Length[SPADES] = {5, 6};
  a.m_Balanced = 1;
  a.m_Conflicts = 1;
  CMeaning b;
  b.m_HCP = {15, 17};
  b.m_Length[SPADES] = {2, 4};
  b.m_Balanced = 1;
  b.m_Conflicts = 2;
  a.mWiden(b);
  EXPECT_EQ(a.m_HCP, sRange(12, 17));
  EXPECT_EQ(a.m_Length[SPADES], sRange(2, 6));
  EXPECT_EQ(a.m_Balanced, 1);
  EXPECT_EQ(a.mGetConflicts(), 3);
}

// Changing a copy must leave its source alone, whether it was made by construction or by
// assignment.
TEST(Meaning, CopiesAreDeepAndSelfAssignmentChangesNothing) {
  CMeaning a;
  a.m_Length[HEARTS] = {5, 7};
  CMeaning b(a);
  b.m_Length[HEARTS] = {0, 1};
  EXPECT_EQ(a.m_Length[HEARTS], sRange(5, 7));
  CMeaning c;
  c = a;
  c.m_Length[HEARTS].max = 13;
  EXPECT_EQ(a.m_Length[HEARTS], sRange(5, 7));
  CMeaning& self = a;
  a = self;
  EXPECT_EQ(a.m_Length[HEARTS], sRange(5, 7));
}

// Index 4 is past the four suits but valid among the five strains, where it is notrump. The
// exception texts name the vector, so they tell the two apart.
TEST(Meaning, IndexOutsideTheSuitsThrowsTheVectorsText) {
  CMeaning m;
  try {
    (void)m.m_Length[4];
    // Reached only if the index was accepted; it records a failure and leaves the test.
    FAIL();
  } catch (const std::out_of_range& e) {
    EXPECT_STREQ(e.what(), "CFixedLenVecSuit4::operator[]");
  }
  try {
    (void)m.m_Shown[5];
    FAIL();
  } catch (const std::out_of_range& e) {
    EXPECT_STREQ(e.what(), "CFixedLenVecSuit5::operator[]");
  }
}

// The minimum lengths are the input; want tells which suits must be marked as shown.
struct ShownByLengthCase {
  int mins[4];  // clubs .. spades
  bool want[4];
};

// Three clubs are marked when diamonds are shorter, but with 3-3 neither minor is. With 5-3 the
// clubs alone are marked, and with four cards in both majors both are. Notrump has no length and
// stays unmarked.
TEST(Meaning, MarkShownSuitsByLength) {
  const ShownByLengthCase cases[] = {
      {{3, 2, 0, 0}, {true, false, false, false}},
      {{3, 3, 0, 0}, {false, false, false, false}},
      {{5, 3, 0, 0}, {true, false, false, false}},
      {{0, 0, 4, 4}, {false, false, true, true}},
  };
  for (const ShownByLengthCase& c : cases) {
    CMeaning m;
    for (int s = 0; s < 4; ++s) m.m_Length[s].min = c.mins[s];
    m.mMarkShownSuitsByLength();
    for (int s = 0; s < 4; ++s) EXPECT_EQ(m.m_Shown[s], c.want[s]) << c.mins[0] << c.mins[1] << c.mins[2] << c.mins[3];
    EXPECT_FALSE(m.m_Shown[NOTRUMP]);
  }
}

// The result 5 stands both for no strain and for more than one, so a caller cannot tell these
// apart from it. Notrump counts as a strain here: hearts with notrump is already ambiguous.
TEST(Meaning, OnlyShownStrain) {
  CMeaning none;
  EXPECT_EQ(none.mGetOnlyShownStrain(), 5);
  CMeaning heartsAndNotrump;
  heartsAndNotrump.m_Shown[HEARTS] = true;
  heartsAndNotrump.m_Shown[NOTRUMP] = true;
  EXPECT_EQ(heartsAndNotrump.mGetOnlyShownStrain(), 5);
  CMeaning notrump;
  notrump.m_Shown[NOTRUMP] = true;
  EXPECT_EQ(notrump.mGetOnlyShownStrain(), 4);
  CMeaning diamonds;
  diamonds.m_Shown[DIAMONDS] = true;
  EXPECT_EQ(diamonds.mGetOnlyShownStrain(), DIAMONDS);
  EXPECT_EQ(diamonds.mCountShownSuits(), 1);
}

// A total-point minimum lifts the high-card minimum, 15 to 13, and a high-card maximum limits the
// total, 10 to 12. In the third case the existing minimum of 10 rises to 20 - 3 = 17. The last
// range is already inverted and counts as one conflict, not as its width of 2.
TEST(Meaning, TiePointRanges) {
  CMeaning a;
  a.m_TP = {15, 17};
  a.mTiePointRanges();
  EXPECT_EQ(a.m_HCP, sRange(13, 37));
  CMeaning b;
  b.m_HCP = {0, 10};
  b.mTiePointRanges();
  EXPECT_EQ(b.m_TP, sRange(0, 12));
  CMeaning c;
  c.m_TP = {20, 37};
  c.m_HCP = {10, 37};
  c.mTiePointRanges();
  EXPECT_EQ(c.m_HCP.min, 17);  // at most three distribution points
  CMeaning d;
  d.m_HCP = {12, 10};
  d.mTiePointRanges();
  EXPECT_EQ(d.mGetConflicts(), 1);
}

}  // namespace
