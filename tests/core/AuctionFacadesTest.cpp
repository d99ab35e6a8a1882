#include "core/AuctionFacades.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/core/CoreTestSupport.h"

namespace {

using core_test::errorOf;

// A stand-in for the bidding engine's records: the views need nothing of them.
struct Record {
  int value = -1;
};

}  // namespace

TEST(AuctionFacades, RefuseIndexesAtOrBeyondTheCount) {
  CFixedLenVec<CRecordedCall, 319> calls(NO_CALL);
  CFixedLenVec<Record, 319> meanings;
  CFixedLenVec<Record, 319> engine;
  int count = 0;
  const CVectorTCallFacade callView(&calls, &count);
  const CVectorCMeaningFacade<Record> meaningView(&meanings, &count);
  const CVectorCEngineCallInfoFacade<Record> engineView(&engine, &count);
  for (int i : {0, 1, 318, 319, 1000}) {
    EXPECT_EQ(errorOf([&] { (void)callView[i]; }), "CVectorTCallFacade::operator[]") << i;
    EXPECT_EQ(errorOf([&] { (void)meaningView[i]; }), "CVectorCMeaningFacade::operator[]") << i;
    EXPECT_EQ(errorOf([&] { (void)engineView[i]; }), "CVectorCEngineCallInfoFacade::operator[]") << i;
  }
  const TCall auction[] = {PASS, BID(1, 0), DOUBLE, REDOUBLE, BID(1, 4)};
  for (TCall c : auction) {
    calls[count] = c;
    meanings[count].value = c + 1000;
    ++count;
  }
  // Views built before the calls were recorded follow the count.
  EXPECT_EQ(callView[4], BID(1, 4));
  EXPECT_EQ(meaningView[4].value, BID(1, 4) + 1000);
  EXPECT_EQ(errorOf([&] { (void)callView[5]; }), "CVectorTCallFacade::operator[]");
  EXPECT_EQ(errorOf([&] { (void)engineView[5]; }), "CVectorCEngineCallInfoFacade::operator[]");
  // A negative index passes the view and is refused by the vector.
  EXPECT_EQ(errorOf([&] { (void)callView[-1]; }), "CFixedLenVec::operator[]");
  EXPECT_EQ(errorOf([&] { (void)meaningView[-1]; }), "CFixedLenVec::operator[]");
  // A count beyond the vector cannot lead outside it.
  count = 400;
  EXPECT_EQ(errorOf([&] { (void)callView[350]; }), "CFixedLenVec::operator[]");
  // Copies see the same auction.
  count = 5;
  CVectorTCallFacade copy = callView;
  calls[5] = PASS;
  ++count;
  EXPECT_EQ(copy[5], PASS);
  EXPECT_EQ(copy.mCount(), 6);
}
