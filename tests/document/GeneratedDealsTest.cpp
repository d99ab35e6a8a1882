#include "document/GeneratedDeals.h"

#include <gtest/gtest.h>

#include <fstream>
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

TEST(GeneratedDeals, EachLineGivesItsLeadingNumberWhenItIsAboveZero) {
  const struct {
    const char* text;
    std::vector<int> want;
  } cases[] = {
      {"12\n\n0\n-5\nabc\n345\n", {12, 345}},
      {"  42xyz\n", {42}},
      {"\t+7\r\n8\r\n", {7, 8}},  // written in text mode: CR LF
      {"9", {9}},                 // the last line without a line end
      {"5\n5\n", {5, 5}},         // duplicates stay
      {"1 2\n", {1}},             // only the leading number
      {"- 3\n+\n\n   \n", {}},
      {"2147483647\n99999999999999\n", {2147483647, 2147483647}},  // too large: the largest number
      {"", {}},
  };
  for (const auto& c : cases) EXPECT_EQ(read(c.text), c.want) << '"' << c.text << '"';
}

TEST(GeneratedDeals, ALongLineIsReadInPiecesOf254Characters) {
  // 252 blanks and "1234": the cut falls after "12", so "34" is the next piece.
  EXPECT_EQ(read(std::string(252, ' ') + "1234\n7\n"), (std::vector<int>{12, 34, 7}));
  // Exactly 254 characters: the line end after them is an empty piece, skipped.
  EXPECT_EQ(read(std::string(251, ' ') + "123\n7\n"), (std::vector<int>{123, 7}));
  EXPECT_EQ(read(std::string(600, 'x') + "\n5\n"), (std::vector<int>{5}));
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
