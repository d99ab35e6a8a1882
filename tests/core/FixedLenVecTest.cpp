/*
 * Exercises the fixed-length vector templates: range tests on both index operators, construction,
 * copying, assignment and memory layout. A shared template, expectRangeTest, runs the same index
 * checks on each class and takes the expected error text as its argument. The remaining tests
 * write to one vector and read another to prove they are independent, or compare element addresses
 * before and after an assignment. The assertions at the end are checked while compiling, so a
 * change of layout stops the build and not just a test.
 */
#include "core/FixedLenVec.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "tests/core/CoreTestSupport.h"

namespace {

using core_test::errorOf;

// Every class of the family: index N - 1 is the last one accepted, and N, -1 and the extreme
// ints are refused with the class's own text, by both overloads, leaving the vector unchanged.
template <class Vec>
void expectRangeTest(const std::string& text) {
  // The fill value 7 differs from the 42 stored below and from the 1 that the refused writes
  // carry, so a stray write can be told apart.
  Vec v(7);
  // Indexing through the const reference selects the const overload, which has its own range test
  // to prove.
  const Vec& cv = v;
  const int n = Vec::size();
  v[n - 1] = 42;
  EXPECT_EQ(cv[n - 1], 42) << text;
  // n is the first index past the end: for a vector of 7 that is 7, while 6 was accepted above.
  for (int bad : {n, -1, INT_MIN, INT_MAX}) {
    EXPECT_EQ(errorOf([&] { v[bad] = 1; }), text) << bad;
    EXPECT_EQ(errorOf([&] { (void)cv[bad]; }), text) << bad;
  }
  // With a size of 1 this loop runs zero times, and the check of the last element below covers the
  // whole vector.
  for (int i = 0; i < n - 1; ++i) EXPECT_EQ(cv[i], 7) << text << " " << i;
  EXPECT_EQ(cv[n - 1], 42) << text;
}

}  // namespace

// Each text names the class template without its arguments, so the message tells which vector was
// misused but not the element type.
TEST(FixedLenVec, EveryClassRefusesIndexesOutsideItsRangeWithItsOwnText) {
  expectRangeTest<CFixedLenVec2<int>>("CFixedLenVec2::operator[]");
  expectRangeTest<CFixedLenVec3<int>>("CFixedLenVec3::operator[]");
  expectRangeTest<CFixedLenVec4<int>>("CFixedLenVec4::operator[]");
  expectRangeTest<CFixedLenVec5<int>>("CFixedLenVec5::operator[]");
  expectRangeTest<CFixedLenVec6<int>>("CFixedLenVec6::operator[]");
  expectRangeTest<CFixedLenVec7<int>>("CFixedLenVec7::operator[]");
  expectRangeTest<CFixedLenVec9<int>>("CFixedLenVec9::operator[]");
  expectRangeTest<CFixedLenVec10<int>>("CFixedLenVec10::operator[]");
  expectRangeTest<CFixedLenVec13<int>>("CFixedLenVec13::operator[]");
  expectRangeTest<CFixedLenVec14<int>>("CFixedLenVec14::operator[]");
  expectRangeTest<CFixedLenVec15<int>>("CFixedLenVec15::operator[]");
  expectRangeTest<CFixedLenVec20<int>>("CFixedLenVec20::operator[]");
  expectRangeTest<CFixedLenVec25<int>>("CFixedLenVec25::operator[]");
  expectRangeTest<CFixedLenVec26<int>>("CFixedLenVec26::operator[]");
  expectRangeTest<CFixedLenVec27<int>>("CFixedLenVec27::operator[]");
  expectRangeTest<CFixedLenVec28<int>>("CFixedLenVec28::operator[]");
  expectRangeTest<CFixedLenVec33<int>>("CFixedLenVec33::operator[]");
  expectRangeTest<CFixedLenVec44<int>>("CFixedLenVec44::operator[]");
  expectRangeTest<CFixedLenVec66<int>>("CFixedLenVec66::operator[]");
  expectRangeTest<CFixedLenVec92<int>>("CFixedLenVec92::operator[]");
  // Classes named for a role report their own name, even where a numbered class has the same size:
  // a bad seat index says CFixedLenVecPlayer4, not CFixedLenVec4.
  expectRangeTest<CFixedLenVecPlayer4<int>>("CFixedLenVecPlayer4::operator[]");
  expectRangeTest<CFixedLenVecSuit4<int>>("CFixedLenVecSuit4::operator[]");
  expectRangeTest<CFixedLenVecSuit5<int>>("CFixedLenVecSuit5::operator[]");
  expectRangeTest<CFixedLenVecPartnership2<int>>("CFixedLenVecPartnership2::operator[]");
  expectRangeTest<CFixedLenVecRelativePosition4<int>>("CFixedLenVecRelativePosition4::operator[]");
  // The generic text never depends on N.
  expectRangeTest<CFixedLenVec<int, 1>>("CFixedLenVec::operator[]");
  // Sizes 1, 103 and 319 share one text, unlike the numbered classes above.
  expectRangeTest<CFixedLenVec<int, 103>>("CFixedLenVec::operator[]");
  expectRangeTest<CFixedLenVec<int, 319>>("CFixedLenVec::operator[]");
}

TEST(FixedLenVec, SameSizeClassesAreDistinctTypes) {
  // A per-seat vector must not be usable where a per-suit one is asked for.
  EXPECT_FALSE((std::is_same_v<CFixedLenVecPlayer4<int>, CFixedLenVecSuit4<int>>));
  // The doubled parentheses keep the comma between template arguments from being read as a
  // separator of macro arguments.
  EXPECT_FALSE((std::is_same_v<CFixedLenVec4<int>, CFixedLenVecRelativePosition4<int>>));
  EXPECT_FALSE((std::is_same_v<CFixedLenVec2<int>, CFixedLenVecPartnership2<int>>));
}

TEST(FixedLenVec13By4, TwoIndexAccessIsRowMajorAndRangeTested) {
  CFixedLenVec13By4<int> m(0);
  for (int i = 0; i < 13; ++i)
    for (int j = 0; j < 4; ++j) m(i, j) = i * 4 + j;
  // Each cell holds a different value from 0 to 51, so swapped or overlapping indexes would show;
  // the last is 12 * 4 + 3 = 51.
  EXPECT_EQ(m(12, 3), 51);
  EXPECT_EQ(m(0, 0), 0);
  const CFixedLenVec13By4<int>& cm = m;
  struct Bad {
    int i, j;
  };
  // Both indexes need their own test. For {0, 4} the flat position would be 4, which lies inside
  // the 52 cells and belongs to (1, 0), so a check on the flat position alone would let it
  // through.
  const Bad bad[] = {{13, 0}, {0, 4}, {-1, 0}, {0, -1}, {INT_MIN, 0}, {0, INT_MAX}};
  for (auto b : bad) {
    EXPECT_EQ(errorOf([&] { m(b.i, b.j) = 9; }), "CFixedLenVec13By4::operator[]") << b.i << "," << b.j;
    EXPECT_EQ(errorOf([&] { (void)cm(b.i, b.j); }), "CFixedLenVec13By4::operator[]") << b.i << "," << b.j;
  }
  EXPECT_EQ(m(12, 3), 51);
  CFixedLenVec13By4<int> copy = m;
  copy(5, 2) = -1;
  // The original keeps 5 * 4 + 2 = 22 after the copy was changed.
  EXPECT_EQ(m(5, 2), 22);
  copy = copy;
  EXPECT_EQ(copy(5, 2), -1);
}

TEST(FixedLenVec, ConstructorFromElementsStoresThemInArgumentOrder) {
  CFixedLenVec4<int> four(10, 20, 30, 40);
  for (int i = 0; i < 4; ++i) EXPECT_EQ(four[i], 10 * (i + 1));
  // The pattern is not the same read backwards, so elements stored in reverse order would be
  // noticed.
  CFixedLenVec9<bool> nine(true, false, false, true, false, true, true, false, true);
  const bool want[] = {true, false, false, true, false, true, true, false, true};
  for (int i = 0; i < 9; ++i) EXPECT_EQ(nine[i], want[i]) << i;
  // Bool arguments for an unsigned char vector must still pick the four-element constructor and
  // convert to 0.
  CFixedLenVec4<unsigned char> flags(false, false, false, false);
  for (int i = 0; i < 4; ++i) EXPECT_EQ(flags[i], 0);
  CFixedLenVecSuit5<std::string> names("C", "D", "H", "S", "NT");
  EXPECT_EQ(names[4], "NT");
}

TEST(FixedLenVec, FillConstructorSetsEveryElement) {
  CFixedLenVecSuit4<int> zeros(0);
  for (int s = 0; s < 4; ++s) EXPECT_EQ(zeros[s], 0);
  CFixedLenVec<bool, 36> yes(true);
  for (int i = 0; i < 36; ++i) EXPECT_TRUE(yes[i]);
}

TEST(FixedLenVec, CopiesAreDeepForVectorsOfVectorsAndOfRecords) {
  // The inner vector of ones is built once and used as the fill value for all seven rows.
  CFixedLenVec7<CFixedLenVecSuit5<int>> rows(CFixedLenVecSuit5<int>(1));
  CFixedLenVec7<CFixedLenVecSuit5<int>> copy = rows;
  // The last element of the last row is changed, so a copy that shared or missed the end of the
  // source would fail.
  copy[6][4] = 99;
  EXPECT_EQ(rows[6][4], 1);
  // This one is default constructed and then assigned, which tests operator= where the copy above
  // tested the copy constructor.
  CFixedLenVec7<CFixedLenVecSuit5<int>> assigned;
  assigned = rows;
  assigned[0][0] = 5;
  EXPECT_EQ(rows[0][0], 1);
  EXPECT_EQ(assigned[6][4], 1);

  struct Record {
    // A member that owns heap memory: copying the record byte by byte would leave two records with
    // one buffer, and the push_back below would disturb both.
    std::vector<int> items;
    bool operator==(const Record& o) const { return items == o.items; }
  };
  CFixedLenVecPartnership2<Record> a;
  a[0].items = {1, 2, 3};
  CFixedLenVecPartnership2<Record> b;
  b = a;
  b[0].items.push_back(4);
  EXPECT_EQ(a[0].items.size(), 3u);
  EXPECT_EQ(b[0].items.size(), 4u);
}

TEST(FixedLenVec, SelfAssignmentChangesNothing) {
  CFixedLenVec92<int> v(3);
  v[91] = 4;
  // The address of the first element is kept to show that assigning a vector to itself does not
  // move its storage.
  const int* before = &v[0];
  v = v;
  EXPECT_EQ(&v[0], before);
  EXPECT_EQ(v[91], 4);
  // Strings make the same check meaningful for elements with their own assignment, where freeing
  // before copying would lose the text.
  CFixedLenVec<std::string, 319> g(std::string("x"));
  const std::string* g0 = &g[0];
  g = g;
  EXPECT_EQ(&g[0], g0);
  EXPECT_EQ(g[318], "x");
}

TEST(FixedLenVec, AssignmentBetweenSameClassReusesTheArray) {
  CFixedLenVec<int, 103> a(1);
  CFixedLenVec<int, 103> b(2);
  // A pointer taken before the assignment must still point at the first element afterwards, so
  // code may hold on to it.
  const int* storage = &b[0];
  b = a;
  EXPECT_EQ(&b[0], storage);
  for (int i = 0; i < 103; ++i) EXPECT_EQ(b[i], 1) << i;
  CFixedLenVecSuit4<int> s(3);
  CFixedLenVecSuit4<int> t(4);
  const int* ts = &t[0];
  t = s;
  EXPECT_EQ(&t[0], ts);
  EXPECT_EQ(t[3], 3);
}

TEST(FixedLenVec, GenericCopyTakesTheSourceCount) {
  CFixedLenVec<int, 12> a(5);
  CFixedLenVec<int, 12> b = a;
  // mCount() reports the number of elements, 12 here, so 11 is the last index.
  EXPECT_EQ(b.mCount(), 12);
  EXPECT_EQ(b[11], 5);
  b[11] = 6;
  EXPECT_EQ(a[11], 5);
}

// The elements live inside the vector: no pointer to a heap array beside them.
static_assert(sizeof(CFixedLenVecSuit4<int>) == 4 * sizeof(int));
// 13 * 4 = 52 chars, with no room for a count or padding.
static_assert(sizeof(CFixedLenVec13By4<char>) == 52);
// The generic class takes the space of one int more than its 103 elements, unlike the two classes
// above.
static_assert(sizeof(CFixedLenVec<int, 103>) == 104 * sizeof(int));
