#include "document/CallTexts.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "document/Utilities.h"
#include "platform/SettingsStore.h"

namespace {

TEST(CallTexts, ContractTexts) {
  struct Case {
    TCall contract;
    int declarer, doubling;
    const char* want;
  };
  const Case cases[] = {
      {BID(4, 3), 2, 1, "  4S* by South"}, {BID(7, 4), 3, 2, "  7NT** by West"}, {BID(1, 0), 0, 0, "  1C by North"},
      {DOUBLE, 0, 0, "Passed Out"},        {PASS, 1, 0, "Passed Out"},
  };
  for (const auto& c : cases) EXPECT_EQ(ContractText(c.contract, c.declarer, c.doubling), c.want) << c.contract;
  EXPECT_EQ(ContractTextByPair(BID(3, 4), 0, 0), "  3NT by North/South");
  EXPECT_EQ(ContractTextByPair(BID(2, 1), 1, 1), "  2D* by East/West");
}

TEST(CallTexts, CallWordsUseTheSingularAtLevelOne) {
  struct Case {
    TCall call;
    const char* want;
  };
  const Case cases[] = {
      {BID(1, 0), "1 Club"},
      {BID(1, 4), "1 Notrump"},
      {BID(2, 2), "2 Hearts"},
      {BID(7, 4), "7 Notrump"},
      {BID(5, 1), "5 Diamonds"},
      {PASS, "Pass"},
      {DOUBLE, "Dbl"},
      {REDOUBLE, "Rdbl"},
      {3, ""},
      {15, ""},
  };
  for (const auto& c : cases) EXPECT_EQ(CallText(c.call), c.want) << c.call;
}

TEST(CallTexts, ResultTexts) {
  struct Case {
    TCall contract;
    int tricks;
    const char* want;
  };
  const Case cases[] = {
      {BID(4, 3), 8, "  -2"},  {BID(4, 3), 11, "  +1"}, {BID(4, 3), 10, "   ="},
      {BID(7, 4), 13, "   ="}, {NO_CALL, 5, " "},       {PASS, 0, "   ="},
  };
  for (const auto& c : cases) EXPECT_EQ(ResultText(c.contract, c.tricks), c.want) << c.contract << "/" << c.tricks;
}

TEST(CallTexts, CodesThatAreNoCallThrowTheBidLevelError) {
  for (TCall bad : {133, 21, -1, 200}) {
    try {
      ContractText(bad, 0, 0);
      ADD_FAILURE() << bad;
    } catch (const std::out_of_range& e) {
      EXPECT_STREQ(e.what(), "BID_LEVEL");
    }
  }
  EXPECT_THROW(CallText(133), std::out_of_range);
  EXPECT_THROW(CallText(BID(3, 4) + 1), std::out_of_range);
  EXPECT_THROW(ResultText(BID(1, 4) + 2, 7), std::out_of_range);
}

TEST(Utilities, PointsToImpsFollowsTheScale) {
  struct Case {
    int points, imps;
  };
  const Case cases[] = {{0, 0},     {19, 0},    {20, 1},     {-20, -1},    {49, 1},          {50, 2},
                        {3999, 23}, {4000, 24}, {10000, 24}, {-4500, -24}, {2147483647, 24}, {-2147483647 - 1, -24}};
  for (const auto& c : cases) EXPECT_EQ(PointsToImps(c.points), c.imps) << c.points;
}

TEST(Utilities, Ran0IsTheMinimalStandardGeneratorBehindItsMask) {
  // State 0 works on the masked value 123459876.
  int state = 0;
  const int first = Ran0(&state);
  EXPECT_EQ(first, static_cast<int>((16807LL * 123459876) % 2147483647));
  EXPECT_EQ(state, first ^ 123459876);
  // From seed 1 the generator gives 16807, then 282475249 (the published check values).
  state = 1 ^ 123459876;
  EXPECT_EQ(Ran0(&state), 16807);
  EXPECT_EQ(Ran0(&state), 282475249);
  for (int i = 0; i < 1000; ++i) {
    const int v = Ran0(&state);
    ASSERT_GE(v, 1);
    ASSERT_LE(v, 2147483646);
  }
}

TEST(Utilities, TempStoredIntsAndMachineTexts) {
  CMemorySettingsStore store;
  EXPECT_EQ(GetTempStoredInt(store, "m_ADoNotRotateHands"), -3132);
  ASSERT_TRUE(WriteTempStoredInt(store, "m_ADoNotRotateHands", 0));
  EXPECT_EQ(GetTempStoredInt(store, "m_ADoNotRotateHands"), 0);
  std::string text = "unchanged";
  EXPECT_FALSE(ReadLocalMachineString(store, "SOFTWARE/Orvane/Vivaze Tavik 29", "Version", text));
  EXPECT_EQ(text, "unchanged");
  // A long value is a string of its own length: nothing to overflow.
  const std::string longValue(5000, 'x');
  ASSERT_TRUE(WriteLocalMachineString(store, "SOFTWARE/Orvane/Vivaze Tavik 29", "Version", longValue));
  EXPECT_TRUE(ReadLocalMachineString(store, "SOFTWARE/Orvane/Vivaze Tavik 29", "Version", text));
  EXPECT_EQ(text, longValue);
}

TEST(Utilities, FileDialogsOpenInTheirUserFolders) {
  const std::string user = "/home/u/.local/share/Vivaze Tavik 29/";
  EXPECT_EQ(FileDialogFolder(user, 0), user + "My Saved Matches/");
  EXPECT_EQ(FileDialogFolder(user, 3), user + "My Saved Option Sets/");
  EXPECT_EQ(FileDialogFolder(user, 4), user + "My Saved Scores/");
  EXPECT_EQ(FileDialogFolder(user, 5), user);
  EXPECT_EQ(FileDialogFolder(user, -1), user);
}

}  // namespace
