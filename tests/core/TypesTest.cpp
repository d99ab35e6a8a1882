#include "core/Types.h"

#include <gtest/gtest.h>

#include <string>

namespace {
template <class F>
std::string errorOf(F f) {
  try {
    f();
  } catch (const std::out_of_range& e) {
    return e.what();
  }
  return "";
}
}  // namespace

TEST(CallCodes, BuildAndSplit) {
  EXPECT_EQ(BID(1, 0), 16);
  EXPECT_EQ(BID(7, 4), 116);
  EXPECT_EQ(BID(8, 4), 132);
  EXPECT_EQ(BID(0, 0), 0);
  struct { TCall call; int level; } levels[] = {{0, 0}, {1, 0}, {2, 0}, {16, 1}, {116, 7}, {132, 8}};
  for (auto c : levels) EXPECT_EQ(BID_LEVEL(c.call), c.level) << c.call;
  struct { TCall call; int strain; } strains[] = {{16, 0}, {116, 4}, {132, 4}, {34, 2}};
  for (auto c : strains) EXPECT_EQ(BID_STRAIN(c.call), c.strain) << c.call;
}

TEST(CallCodes, RefusedValuesThrowTheOperationName) {
  EXPECT_EQ(errorOf([] { BID(1, 5); }), "BID");
  EXPECT_EQ(errorOf([] { BID(1, -1); }), "BID");
  for (TCall c : {133, 21, -1}) EXPECT_EQ(errorOf([c] { BID_LEVEL(c); }), "BID_LEVEL") << c;
  for (TCall c : {0, 1, 2, 15, 133}) EXPECT_EQ(errorOf([c] { BID_STRAIN(c); }), "BID_STRAIN") << c;
}
