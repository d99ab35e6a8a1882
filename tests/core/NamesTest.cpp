/*
 * Checks how strains, ranks, seats, cards and holdings turn into text, and how wide strings are
 * converted to UTF-8. The stream-writing functions are wrapped in small helpers that return a
 * string to compare. Card masks and the rank name table run in opposite directions, which the
 * expected texts pin down. The conversion tests look at both the result code and the bytes left in
 * the buffer.
 */
#include "core/Names.h"

#include <gtest/gtest.h>

#include <sstream>

#include "core/TextConversion.h"
#include "tests/core/CoreTestSupport.h"

namespace {

using core_test::errorOf;

std::string holdingText(int h) {
  std::ostringstream s;
  HoldingText(s, h);
  return s.str();
}

std::string cardText(sCard c) {
  std::ostringstream s;
  CardText(s, c);
  return s.str();
}

}  // namespace

TEST(NameTables, HoldStrainRankAndSeatNamesInIndexOrder) {
  const char* strains[] = {"C", "D", "H", "S", "NT"};
  for (int s = 0; s < 5; ++s) {
    EXPECT_EQ(StrainShortNames[s], strains[s]);
    // Filled beforehand to show that StrainName replaces the text.
    std::string name = "stale";
    StrainName(name, s);
    EXPECT_EQ(name, strains[s]);
  }
  // Index 0 is the ace and 12 the deuce, whereas in a card mask bit 0 is the deuce and bit 12 the
  // ace: bit b has its name at index 12 - b.
  const char* ranks[] = {"A", "K", "Q", "J", "10", "9", "8", "7", "6", "5", "4", "3", "2"};
  for (int r = 0; r < 13; ++r) EXPECT_EQ(RankNames[r], ranks[r]);
  const char* seats[] = {"North", "East", "South", "West"};
  for (int p = 0; p < 4; ++p) {
    std::ostringstream s;
    SeatText(s, p);
    EXPECT_EQ(s.str(), seats[p]);
  }
  EXPECT_EQ(kSignalChoicesFileVersion, "090721");
}

TEST(NameTables, IndexesOutsideTheTablesThrowTheVectorText) {
  std::string name;
  for (int s : {5, -1}) EXPECT_EQ(errorOf([&] { StrainName(name, s); }), "CFixedLenVecSuit5::operator[]") << s;
  EXPECT_EQ(errorOf([] { (void)RankNames[13]; }), "CFixedLenVec13::operator[]");
  for (int p : {4, -1}) EXPECT_EQ(errorOf([p] { SeatName(p); }), "CFixedLenVecPlayer4::operator[]") << p;
  std::ostringstream out;
  // The rank mask is a valid ace, so the error comes from looking up strain 5, one past notrump.
  EXPECT_EQ(errorOf([&] { CardText(out, sCard{5, 0x1000}); }), "CFixedLenVecSuit5::operator[]");
}

TEST(HoldingText, RankNamesFromTheAceDownWithoutSeparator) {
  struct Case {
    int holding;
    const char* text;
  };
  // 0x0904 is 0x0800 + 0x0100 + 0x0004, the king, ten and four. The ten takes two characters, so
  // the text length is not the card count.
  const Case cases[] = {{0, ""},      {0x1000, "A"}, {0x0100, "10"}, {0x0904, "K104"}, {0x1FFF, "AKQJ1098765432"},
                        {0x0001, "2"}};
  for (const auto& c : cases) {
    EXPECT_EQ(holdingText(c.holding), c.text) << c.holding;
    EXPECT_EQ(HoldingString(c.holding), c.text) << c.holding;
  }
}

TEST(RankNames, OfCardMasks) {
  struct Case {
    int mask;
    const char* name;
  };
  // Masks 3 and 0x0180 hold two cards and are named after the higher one, while 0, -1, 0x2000 and
  // 0x1001 give a question mark and no exception.
  const Case cases[] = {{0x1000, "A"},  {1, "2"},  {3, "3"},      {0, "?"},      {0x1001, "?"},
                        {0x0100, "10"}, {-1, "?"}, {0x2000, "?"}, {0x0180, "10"}};
  for (const auto& c : cases) {
    EXPECT_EQ(RankNameOfMask(c.mask), c.name) << c.mask;
    EXPECT_EQ((sCard{HEARTS, c.mask}.mRankName()), c.name) << c.mask;
  }
  EXPECT_EQ((sCard{SPADES, 0x1000}.mSuitName()), "S");
  EXPECT_EQ((sCard{CLUBS, 0x1000}.mSuitName()), "C");
}

TEST(CardText, RankThenStrain) {
  EXPECT_EQ(cardText({HEARTS, 0x0100}), "10H");
  EXPECT_EQ(cardText({SPADES, 0x1000}), "AS");
  EXPECT_EQ(cardText({CLUBS, 0x0001}), "2C");
}

TEST(WideToAnsi, ConvertsTerminatesAndReports) {
  char buf[16];
  EXPECT_EQ(WideToAnsi(buf, L"host-1", sizeof buf), VZ_S_OK);
  EXPECT_STREQ(buf, "host-1");
  // Each accented letter takes two bytes in UTF-8, so three characters become five bytes and a
  // terminator.
  EXPECT_EQ(WideToAnsi(buf, L"\u00e9t\u00e9", sizeof buf), VZ_S_OK);
  EXPECT_STREQ(buf, "\xc3\xa9t\xc3\xa9");

  char one[1] = {'z'};
  // The size counts the terminator: one byte is enough for an empty string, but "a" needs two.
  EXPECT_EQ(WideToAnsi(one, L"", 1), VZ_S_OK);
  EXPECT_EQ(one[0], 0);
  one[0] = 'z';
  EXPECT_EQ(WideToAnsi(one, L"a", 1), VZ_E_FAIL);
  EXPECT_EQ(one[0], 0);

  // Too long: truncated, still terminated, and never split inside a character.
  char four[4];
  EXPECT_EQ(WideToAnsi(four, L"abcdef", 4), VZ_E_FAIL);
  EXPECT_STREQ(four, "abc");
  // One byte for the a and two for the first accented letter leave one for the terminator, so the
  // second accented letter is dropped whole.
  EXPECT_EQ(WideToAnsi(four, L"a\u00e9\u00e9", 4), VZ_E_FAIL);
  EXPECT_STREQ(four, "a\xc3\xa9");
  char exact[4];
  // Three characters and the terminator fill the four bytes exactly, which still counts as
  // success.
  EXPECT_EQ(WideToAnsi(exact, L"abc", 4), VZ_S_OK);
  EXPECT_STREQ(exact, "abc");
}

TEST(WideToAnsi, BadArgumentsWriteNothing) {
  // The buffer has no terminator, which is why it is compared below as a string of four given
  // bytes.
  char buf[4] = {'k', 'e', 'e', 'p'};
  EXPECT_EQ(WideToAnsi(buf, nullptr, 4), VZ_E_INVALIDARG);
  EXPECT_EQ(WideToAnsi(nullptr, L"x", 4), VZ_E_INVALIDARG);
  EXPECT_EQ(WideToAnsi(buf, L"x", 0), VZ_E_INVALIDARG);
  EXPECT_EQ(WideToAnsi(buf, L"x", -3), VZ_E_INVALIDARG);
  EXPECT_EQ(std::string(buf, 4), "keep");
  // These are the values of the standard Windows codes E_INVALIDARG and E_FAIL.
  EXPECT_EQ(VZ_E_INVALIDARG, static_cast<HResult>(0x80070057u));
  EXPECT_EQ(VZ_E_FAIL, static_cast<HResult>(0x80004005u));
}
