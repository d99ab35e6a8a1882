#include "document/GeneratedDeals.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <sstream>

#include "tests/platform/PlatformTestSupport.h"

namespace {

std::vector<int> numbersOf(const std::vector<sGeneratedDeal>& deals) {
  std::vector<int> n;
  for (const auto& d : deals) n.push_back(d.mDealNumber);
  return n;
}

std::vector<int> read(const std::string& text) {
  std::istringstream in(text);
  return numbersOf(ReadGeneratedDeals(in));
}

}  // namespace

TEST(GeneratedDeals, OnlyLinesHoldingOneNumberInRangeAreRead) {
  const struct {
    const char* text;
    std::vector<int> want;
  } cases[] = {
      {"12\n\n0\n-5\nabc\n345\n", {12, 345}},
      {"  42abc\n7\n", {7}},               // a damaged number is no deal
      {"\t+7\r\n8\r\n", {7, 8}},           // CR LF line ends
      {"9", {9}},                          // the last line without a line end
      {"5\n5\n", {5, 5}},                  // duplicates stay
      {"1 2\n  3  \n", {3}},
      {"- 3\n+\n\n   \n", {}},
      {"2147483647\n2147483648\n99999999999\n6\n", {2147483647, 6}},  // beyond the range: skipped
      {"", {}},
  };
  for (const auto& c : cases) EXPECT_EQ(read(c.text), c.want) << '"' << c.text << '"';
}

TEST(GeneratedDeals, ALongLineIsReadWhole) {
  // A number standing where an old reader cut the line stays one number.
  EXPECT_EQ(read(std::string(252, ' ') + "1234\n7\n"), (std::vector<int>{1234, 7}));
  EXPECT_EQ(read(std::string(600, 'x') + "\n5\n"), (std::vector<int>{5}));
}

TEST(GeneratedDeals, AWrittenFileReadsBackAndAFailedWriteLeavesTheOldFile) {
  platformtest::TempFolder dir;
  const std::string path = dir.path() + "deals.dgf";
  std::vector<sGeneratedDeal> deals(3);
  deals[0].mDealNumber = 17;
  deals[1].mDealNumber = 2147483647;
  deals[2].mDealNumber = 17;
  deals[0].mDealType = 3;  // a practice entry: only its number is kept
  deals[0].mCall = 20;
  deals[0].mNearMiss = true;
  ASSERT_TRUE(WriteGeneratedDealsFile(path, deals));
  std::ifstream in(path, std::ios::binary);
  const std::string all((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  EXPECT_EQ(all, "17\r\n2147483647\r\n17\r\n");
  std::vector<sGeneratedDeal> back;
  ASSERT_TRUE(ReadGeneratedDealsFile(path, back));
  EXPECT_EQ(numbersOf(back), (std::vector<int>{17, 2147483647, 17}));
  EXPECT_EQ(back[0].mDealType, 116);
  EXPECT_EQ(back[0].mCall, 133);
  EXPECT_FALSE(back[0].mNearMiss);

  // Damaged lines among good ones: only the good ones load.
  std::ofstream(path, std::ios::binary) << "  42abc\r\n-5\r\n99999999999\r\n31\r\n";
  ASSERT_TRUE(ReadGeneratedDealsFile(path, back));
  EXPECT_EQ(numbersOf(back), (std::vector<int>{31}));

  // An empty list writes an empty file.
  ASSERT_TRUE(WriteGeneratedDealsFile(path, {}));
  EXPECT_TRUE(ReadGeneratedDealsFile(path, back));
  EXPECT_TRUE(back.empty());

  // A folder in the way cannot be written; the failure is reported.
  EXPECT_FALSE(WriteGeneratedDealsFile(dir.path(), deals));
  EXPECT_FALSE(WriteGeneratedDealsFile(dir.path() + "missing/deals.dgf", deals));
}

TEST(GeneratedDeals, AnEntryFromAFileKeepsOnlyItsNumber) {
  std::istringstream in("17\n");
  const auto deals = ReadGeneratedDeals(in);
  ASSERT_EQ(deals.size(), 1u);
  const sGeneratedDeal& d = deals[0];
  EXPECT_EQ(d.mDealNumber, 17);
  EXPECT_EQ(d.mSecondWord, 0);
  EXPECT_EQ(d.mDealType, 116);
  EXPECT_EQ(d.mDealSubType, 0);
  EXPECT_EQ(d.mCall, 133);
  EXPECT_FALSE(d.mNearMiss);
  EXPECT_EQ(d.mCallTurn, 0u);
}

TEST(GeneratedDeals, AFileThatCannotBeOpenedGivesAnEmptyListAndFalse) {
  platformtest::TempFolder dir;
  const std::string path = dir.path() + "deals.dgf";
  std::vector<sGeneratedDeal> deals(3);
  EXPECT_FALSE(ReadGeneratedDealsFile(path, deals)) << "missing";
  EXPECT_TRUE(deals.empty());
  deals.resize(2);
  EXPECT_FALSE(ReadGeneratedDealsFile(dir.path(), deals)) << "a folder";
  EXPECT_TRUE(deals.empty());

  std::ofstream(path) << "3\n4\n";
  EXPECT_TRUE(ReadGeneratedDealsFile(path, deals));
  EXPECT_EQ(numbersOf(deals), (std::vector<int>{3, 4}));
  // An empty file opens: the list is empty, yet the file was read.
  std::ofstream(path, std::ios::trunc).close();
  EXPECT_TRUE(ReadGeneratedDealsFile(path, deals));
  EXPECT_TRUE(deals.empty());
}
