/*
 * Checks that CContractTable gives each of the 35 bids a cell of its own and throws for other
 * calls.
 */
#include "core/ContractTable.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/core/CoreTestSupport.h"

using core_test::errorOf;

TEST(ContractTable, EveryBidAddressesItsOwnCell) {
  CContractTable t;
  for (int level = 1; level <= 7; ++level)
    for (int strain = 0; strain <= 4; ++strain) t.mCellForContract(BID(level, strain)) = 0;
  int n = 0;
  for (int level = 1; level <= 7; ++level)
    for (int strain = 0; strain <= 4; ++strain) {
      // The cell must still be 0 when its bid comes up; if two bids shared one, the earlier number
      // would show here.
      EXPECT_EQ(t.mCellForContract(BID(level, strain)), 0);
      t.mCellForContract(BID(level, strain)) = ++n;
    }
  const CContractTable& ct = t;
  // The loop numbers row by row: 3S is 16 * 3 + 3 = 51 and gets 2 * 5 + 3 + 1 = 14.
  EXPECT_EQ(ct.mCellForContract(16), 1);    // 1C: row 0, column 0
  EXPECT_EQ(ct.mCellForContract(116), 35);  // 7NT: row 6, column 4
  EXPECT_EQ(ct.mCellForContract(51), 14);   // 3S: row 2, column 3
  EXPECT_EQ(ct.mCellForContract(52), 15);   // 3NT: row 2, column 4
  CContractTable copy = t;
  copy.mCellForContract(51) = -7;
  EXPECT_EQ(ct.mCellForContract(51), 14);
}

TEST(ContractTable, NonBidsAndLevelEightAreRefused) {
  CContractTable t;
  for (TCall c : {PASS, DOUBLE, REDOUBLE, NO_CALL, 21, 15})
    EXPECT_EQ(errorOf([&] { t.mCellForContract(c); }), "BID_STRAIN") << c;
  // 128 is 16 * 8 + 0: its strain is valid, so it is row index 7 that is refused.
  for (TCall c : {128, 132}) EXPECT_EQ(errorOf([&] { t.mCellForContract(c); }), "CFixedLenVec7::operator[]") << c;
  const CContractTable& ct = t;
  EXPECT_EQ(errorOf([&] { ct.mCellForContract(128); }), "CFixedLenVec7::operator[]");
}
