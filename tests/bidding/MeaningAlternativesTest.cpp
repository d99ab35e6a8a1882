/*
 * Checks how a list of alternative hand descriptions changes as more is learned about the hand.
 * mOr and mSetOnly fill the list, mRefine narrows its entries by one record, mRefineByList narrows
 * them by another object's entries, and mGetEnvelope merges what is left into one record. After a
 * narrowing the entries without conflicts stay; if there are none, those with the lowest conflict
 * count stay. A second list travels with the object, gathers entries from both sides, and stays
 * out of the envelope.
 */
#include "bidding/MeaningAlternatives.h"

#include <gtest/gtest.h>

namespace {

// The other fields keep their defaults, which constrain nothing, so conflicts in these tests come
// from the point range alone.
CMeaning Hcp(int lo, int hi) {
  CMeaning m;
  m.m_HCP = {lo, hi};
  return m;
}

// The spade minimum works as a label: the refining records used with it leave spades open, so it
// survives narrowing and shows which entries remain.
CMeaning Tagged(int spadesMin, int conflicts = 0) {
  CMeaning m;
  m.m_Length[SPADES].min = spadesMin;  // identifies the alternative
  m.m_Conflicts = conflicts;
  return m;
}

TEST(MeaningAlternatives, RefineOfAnEmptyObjectAppendsTheRecord) {
  CMeaningAlternatives a;
  a.mRefine(Hcp(12, 14));
  ASSERT_EQ(a.mAlternatives().size(), 1u);
  EXPECT_EQ(a.mAlternatives()[0], Hcp(12, 14));
}

// From 12-14 to 18-21 the gap is 18 - 14 = 4. The range collapses to its nearest point, 14, and
// the gap is added to the conflicts. A lone entry has no better rival, so it stays however badly
// it fits.
TEST(MeaningAlternatives, ASingleContradictedAlternativeIsKeptWithItsConflicts) {
  CMeaningAlternatives a;
  a.mOr(Hcp(12, 14));
  a.mRefine(Hcp(18, 21));
  ASSERT_EQ(a.mAlternatives().size(), 1u);
  EXPECT_EQ(a.mAlternatives()[0].m_HCP, sRange(14, 14));
  EXPECT_EQ(a.mAlternatives()[0].mGetConflicts(), 4);
}

// Against 15-21 the entry 12-14 has a gap of 1 and 15-17 has none, so the second stays alone.
// Against 18-21 both fail, with gaps of 4 and 1, and the smaller gap wins.
TEST(MeaningAlternatives, RefineKeepsTheCleanAlternativesOrElseTheLeastContradicted) {
  CMeaningAlternatives a;
  a.mOr(Hcp(12, 14)).mOr(Hcp(15, 17));
  a.mRefine(Hcp(15, 21));
  ASSERT_EQ(a.mAlternatives().size(), 1u);
  EXPECT_EQ(a.mAlternatives()[0].m_HCP, sRange(15, 17));

  CMeaningAlternatives b;
  b.mOr(Hcp(12, 14)).mOr(Hcp(15, 17));
  b.mRefine(Hcp(18, 21));
  ASSERT_EQ(b.mAlternatives().size(), 1u);
  EXPECT_EQ(b.mAlternatives()[0].m_HCP, sRange(17, 17));
  EXPECT_EQ(b.mAlternatives()[0].mGetConflicts(), 1);
}

TEST(MeaningAlternatives, SelectionKeepsWalkOrder) {
  // A and C clean, B contradicted earlier: A, C remain.
  CMeaningAlternatives a;
  a.mOr(Tagged(1)).mOr(Tagged(2, 1)).mOr(Tagged(3));
  // The default record narrows nothing, so the call serves only to run the selection on the
  // conflicts already stored.
  a.mRefine(CMeaning());
  ASSERT_EQ(a.mAlternatives().size(), 2u);
  EXPECT_EQ(a.mAlternatives()[0].m_Length[SPADES].min, 1);
  EXPECT_EQ(a.mAlternatives()[1].m_Length[SPADES].min, 3);

  // None clean: B has 3 conflicts after narrowing (the gap of 2 and the given record's prior
  // conflicts, which count 1 whatever their number), C and D 1 each.
  CMeaningAlternatives b;
  // This entry's range 0-3 misses 5-37 by 2, which gives 2 + 1 = 3 conflicts. The other two have
  // open point ranges and get just the 1 for the contradicted record, so they tie and both stay.
  CMeaning bRec = Tagged(2);
  bRec.m_HCP = {0, 3};
  b.mOr(bRec).mOr(Tagged(3)).mOr(Tagged(4));
  CMeaning contradicted = Hcp(5, 37);
  contradicted.m_Conflicts = 7;
  b.mRefine(contradicted);
  ASSERT_EQ(b.mAlternatives().size(), 2u);
  EXPECT_EQ(b.mAlternatives()[0].m_Length[SPADES].min, 3);
  EXPECT_EQ(b.mAlternatives()[1].m_Length[SPADES].min, 4);
}

// With no entries of its own to narrow, the object takes over the other's. Second lists are joined
// instead of replaced, its own entries first: 0-5, then 10-12.
TEST(MeaningAlternatives, RefineByListOfAnEmptyObjectCopiesTheOthersLists) {
  CMeaningAlternatives other;
  other.mOr(Hcp(6, 9)).mOr(Hcp(15, 17)).mAddToSecondList(Hcp(10, 12));
  CMeaningAlternatives a;
  a.mAddToSecondList(Hcp(0, 5));
  a.mRefineByList(other);
  ASSERT_EQ(a.mAlternatives().size(), 2u);
  EXPECT_EQ(a.mAlternatives()[1].m_HCP, sRange(15, 17));
  ASSERT_EQ(a.mSecondList().size(), 2u);
  EXPECT_EQ(a.mSecondList()[0].m_HCP, sRange(0, 5));
  EXPECT_EQ(a.mSecondList()[1].m_HCP, sRange(10, 12));
}

// The object's own entries form the outer loop and the other's the inner one, giving a1b1, a1b2,
// a2b1, a2b2. The four combinations are free of conflicts, so the selection drops none of them.
TEST(MeaningAlternatives, RefineByListTriesEveryPairInOrder) {
  CMeaningAlternatives a;
  CMeaning a1 = Hcp(10, 20);
  a1.m_Length[HEARTS] = {0, 3};
  CMeaning a2 = Hcp(10, 20);
  a2.m_Length[HEARTS] = {4, 13};
  a.mOr(a1).mOr(a2);
  CMeaningAlternatives b;
  CMeaning b1;
  b1.m_Length[CLUBS] = {5, 13};
  CMeaning b2;
  b2.m_Length[DIAMONDS] = {5, 13};
  b.mOr(b1).mOr(b2);
  a.mRefineByList(b);
  ASSERT_EQ(a.mAlternatives().size(), 4u);
  const auto& r = a.mAlternatives();
  EXPECT_EQ(r[0].m_Length[HEARTS].max, 3);
  EXPECT_EQ(r[0].m_Length[CLUBS].min, 5);
  EXPECT_EQ(r[1].m_Length[HEARTS].max, 3);
  EXPECT_EQ(r[1].m_Length[DIAMONDS].min, 5);
  EXPECT_EQ(r[2].m_Length[HEARTS].min, 4);
  EXPECT_EQ(r[2].m_Length[CLUBS].min, 5);
  EXPECT_EQ(r[3].m_Length[HEARTS].min, 4);
  EXPECT_EQ(r[3].m_Length[DIAMONDS].min, 5);
  EXPECT_EQ(b.mAlternatives().size(), 2u);  // the other object is not changed
}

// A failed interpretation is recorded with no alternatives; refining by it must not wipe what
// the auction has already shown about the hand.
TEST(MeaningAlternatives, RefiningByAnObjectWithoutAlternativesKeepsWhatIsKnown) {
  CMeaningAlternatives a;
  a.mOr(Hcp(12, 14)).mOr(Hcp(15, 17));
  // A full copy taken before the call, so the comparison below covers whole records and not just
  // their point ranges.
  const CMeaningAlternatives before = a;
  a.mRefineByList(CMeaningAlternatives());
  ASSERT_EQ(a.mAlternatives().size(), 2u);
  EXPECT_EQ(a.mAlternatives()[0], before.mAlternatives()[0]);
  EXPECT_EQ(a.mAlternatives()[1], before.mAlternatives()[1]);
  EXPECT_EQ(a.mGetEnvelope().m_HCP, sRange(12, 17));

  // Even without alternatives to refine by, the other object's second list is still carried over.
  CMeaningAlternatives excludedOnly;
  excludedOnly.mAddToSecondList(Hcp(20, 37));
  a.mRefineByList(excludedOnly);
  EXPECT_EQ(a.mAlternatives().size(), 2u);
  EXPECT_EQ(a.mSecondList().size(), 1u);
}

// The argument is the object being changed, so its lists must not be read while they are rewritten
// or grown. One second-list entry becomes two because the list is appended to itself once.
TEST(MeaningAlternatives, RefineByListOfItselfIsSafe) {
  CMeaningAlternatives a;
  a.mOr(Hcp(12, 14)).mAddToSecondList(Hcp(0, 3));
  a.mRefineByList(a);
  ASSERT_EQ(a.mAlternatives().size(), 1u);
  EXPECT_EQ(a.mAlternatives()[0].m_HCP, sRange(12, 14));
  EXPECT_EQ(a.mSecondList().size(), 2u);
}

// Without alternatives the envelope is the unconstrained default record. The 30-37 in the second
// list does not stretch the upper bound past 17.
TEST(MeaningAlternatives, EnvelopeCoversEveryAlternative) {
  EXPECT_EQ(CMeaningAlternatives().mGetEnvelope(), CMeaning());
  CMeaningAlternatives a;
  a.mOr(Hcp(12, 14)).mOr(Hcp(15, 17)).mAddToSecondList(Hcp(30, 37));
  EXPECT_EQ(a.mGetEnvelope().m_HCP, sRange(12, 17));
}

// Replacing works the same from three entries or from none, and the second list survives it.
TEST(MeaningAlternatives, SetOnlyLeavesOneAlternativeAndTheSecondList) {
  CMeaningAlternatives a;
  a.mOr(Hcp(1, 2)).mOr(Hcp(3, 4)).mOr(Hcp(5, 6)).mAddToSecondList(Hcp(7, 8));
  a.mSetOnly(Hcp(10, 11));
  ASSERT_EQ(a.mAlternatives().size(), 1u);
  EXPECT_EQ(a.mAlternatives()[0], Hcp(10, 11));
  EXPECT_EQ(a.mSecondList().size(), 1u);
  CMeaningAlternatives empty;
  empty.mSetOnly(Hcp(10, 11));
  EXPECT_EQ(empty.mAlternatives().size(), 1u);
}

// The same record goes into both lists, so a difference afterwards can come only from the two
// calls. In the alternatives 15 total points raise the high-card minimum to 15 - 2 = 13, and five
// hearts mark the suit as shown.
TEST(MeaningAlternatives, TiePointRangesAndMarkingTouchOnlyTheAlternatives) {
  CMeaningAlternatives a;
  CMeaning m;
  m.m_TP = {15, 17};
  m.m_Length[HEARTS].min = 5;
  a.mOr(m).mAddToSecondList(m);
  a.mTiePointRanges();
  a.mMarkShownSuitsByLength();
  EXPECT_EQ(a.mAlternatives()[0].m_HCP.min, 13);
  EXPECT_TRUE(a.mAlternatives()[0].m_Shown[HEARTS]);
  EXPECT_EQ(a.mSecondList()[0].m_HCP.min, 0);
  EXPECT_FALSE(a.mSecondList()[0].m_Shown[HEARTS]);
}

}  // namespace
