/*
 * Checks whole numbers kept as decimal digits, of the size needed to number bridge deals. Text
 * goes in through num and comes out through text, so results can be compared as plain strings. The
 * operations change the number in place, so the steps of a test build on each other. Later a
 * number is split into 33 coefficients, one for each radix, and built up again by multiplying and
 * adding.
 */
#include "core/VectorOfDigits.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <sstream>
#include <string>

#include "tests/core/CoreTestSupport.h"

namespace {

using core_test::errorOf;

// 52! / (13!)^4, the number of ways to deal 52 cards into four hands of 13, and the highest valid
// deal number; it has 29 digits.
const std::string kD = "53644737765488792839237440000";

std::string text(const CVectorOfDigits& n) {
  std::ostringstream s;
  s << n;
  return s.str();
}

CVectorOfDigits num(const std::string& t) { return CVectorOfDigits(t); }

// The clipboard form: padded to 29 digits, "N" then groups of 4, 5, 5, 5, 5, 5.
std::string clipboardText(const CVectorOfDigits& n) {
  std::string t = text(n);
  // n may have at most 29 digits, because the unsigned difference would wrap for a longer one.
  t.insert(0, 29 - t.size(), '0');
  char buf[64];
  std::snprintf(buf, sizeof buf, "N%s-%s-%s-%s-%s-%s", t.substr(0, 4).c_str(), t.substr(4, 5).c_str(),
                t.substr(9, 5).c_str(), t.substr(14, 5).c_str(), t.substr(19, 5).c_str(), t.substr(24, 5).c_str());
  return buf;
}

}  // namespace

TEST(VectorOfDigits, TextFormsAndConstruction) {
  struct Case {
    std::string in, out;
  };
  // Characters other than digits are skipped and leading zeros dropped. An empty text gives 0, but
  // a text with characters and no digit gives a number without digits, which prints as nothing.
  const Case cases[] = {{"000123", "123"}, {"0", "0"},   {"", "0"},
                        {"12a3", "123"},   {kD, kD},     {"N5364-47377-65488-79283-92374-40000", kD},
                        {"abc", ""},       {"  7 ", "7"}};
  for (const auto& c : cases) EXPECT_EQ(text(num(c.in)), c.out) << "'" << c.in << "'";
  EXPECT_EQ(text(CVectorOfDigits()), "0");
  EXPECT_EQ(text(CVectorOfDigits(0)), "0");
  EXPECT_EQ(text(CVectorOfDigits(907)), "907");
  EXPECT_EQ(text(CVectorOfDigits(-45)), "45");
  // The size of INT32_MIN doesn't fit an int, so negating it as one would overflow.
  EXPECT_EQ(text(CVectorOfDigits(INT32_MIN)), "2147483648");
  EXPECT_EQ(num("000123").mDigits().size(), 3u);
  EXPECT_EQ(num("0").mDigits().size(), 1u);
  EXPECT_EQ(clipboardText(num(kD)), "N5364-47377-65488-79283-92374-40000");
  EXPECT_EQ(clipboardText(num("42")), "N0000-00000-00000-00000-00000-00042");
  for (const char* n : {"1", "42", "9999999999", "53644737765488792839237440000"})
    EXPECT_EQ(num(clipboardText(num(n))), num(n)) << n;
}

TEST(VectorOfDigits, ValidDealNumbersAreOneToD) {
  struct Case {
    std::string n;
    bool valid;
  };
  // Near D the digits decide, and D itself is still valid. A number with fewer digits is below D
  // whatever they are, and one with more is above it once leading zeros are gone.
  const Case cases[] = {
      {kD, true},
      {"53644737765488792839237440001", false},
      {"53644737765488792839237439999", true},
      {"53644737765488792839237450000", false},
      {"43644737765488792839237449999", true},
      {"99999999999999999999999999999", false},
      {"0", false},
      {"", false},
      {"x", false},
      {"1", true},
      {"0001", true},
      {"100000000000000000000000000000", false},
      {"9999999999999999999999999999", true},
      {"000" + kD, true},
  };
  for (const auto& c : cases) EXPECT_EQ(num(c.n).mIsValidDealNumber(), c.valid) << "'" << c.n << "'";
  CVectorOfDigits dPlus = num(kD);
  dPlus.mIncrement();
  EXPECT_FALSE(dPlus.mIsValidDealNumber());
  EXPECT_EQ(NumberOfDeals(), num(kD));
}

TEST(VectorOfDigits, Arithmetic) {
  CVectorOfDigits a = num("999");
  a.mAdd(1);
  EXPECT_EQ(text(a), "1000");
  a.mAdd(2147483647);
  EXPECT_EQ(text(a), "2147484647");
  CVectorOfDigits b = num("99999999999999999999");
  b.mIncrement();
  EXPECT_EQ(text(b), "100000000000000000000");
  b.mAddNumber(num("999"));
  EXPECT_EQ(text(b), "100000000000000000999");
  CVectorOfDigits c = num("5");
  c.mAddNumber(num("99999"));
  EXPECT_EQ(text(c), "100004");

  CVectorOfDigits m = num("123456789");
  m.mMultiply(52);
  EXPECT_EQ(text(m), "6419753028");
  m.mMultiply(0);
  EXPECT_EQ(text(m), "0");
  EXPECT_EQ(m.mDigits().size(), 1u);
  CVectorOfDigits big = num("99");
  // 9 * 2147483647 is past the range of int, so the product of one digit needs a wider type.
  big.mMultiply(2147483647);
  EXPECT_EQ(text(big), "212600881053");

  CVectorOfDigits q = num(kD);
  // Starts at -1 so that the 0 wanted below must come from the division.
  int rem = -1;
  q.mDivideWithRemainder(47, rem);
  EXPECT_EQ(rem, 0);
  EXPECT_EQ(text(q), "1141377399265718996579520000");  // D / 47
  CVectorOfDigits seven = num("7");
  seven.mDivideWithRemainder(52, rem);
  EXPECT_EQ(rem, 7);
  EXPECT_EQ(text(seven), "0");
  EXPECT_EQ(seven.mDigits().size(), 1u);
  CVectorOfDigits same = num("8642");
  same.mDivideWithRemainder(1, rem);
  EXPECT_EQ(text(same), "8642");
  EXPECT_EQ(rem, 0);

  CVectorOfDigits s = num("1000");
  s.mSubtract(num("1"));
  EXPECT_EQ(text(s), "999");
  s.mSubtract(num("999"));
  EXPECT_EQ(text(s), "0");
  EXPECT_EQ(s.mDigits().size(), 1u);

  EXPECT_EQ(num("0123").mToInt(), 123);
  // Only the last four digits count.
  EXPECT_EQ(num("987654321").mToInt(), 4321);
  EXPECT_EQ(num("x").mToInt(), 0);
  EXPECT_TRUE(num("000100").mIsNonZero());
  EXPECT_FALSE(num("000").mIsNonZero());
  EXPECT_FALSE(num("x").mIsNonZero());
}

TEST(VectorOfDigits, ArithmeticErrorsThrowTheOperationName) {
  CVectorOfDigits n = num("10");
  EXPECT_EQ(errorOf([&] { n.mAdd(-1); }), "CVectorOfDigits::mAdd");
  EXPECT_EQ(errorOf([&] { n.mMultiply(-1); }), "CVectorOfDigits::mMultiply");
  int rem = 5;
  EXPECT_EQ(errorOf([&] { n.mDivideWithRemainder(0, rem); }), "CVectorOfDigits::mDivideWithRemainder");
  // rem was 5: a refused division still sets it to 0 before it throws.
  EXPECT_EQ(rem, 0);
  EXPECT_EQ(errorOf([&] { n.mDivideWithRemainder(-3, rem); }), "CVectorOfDigits::mDivideWithRemainder");
  CVectorOfDigits small = num("5");
  EXPECT_EQ(errorOf([&] { small.mSubtract(num("7")); }), "CVectorOfDigits::mSubtract");
  CVectorOfDigits ten = num("10");
  EXPECT_EQ(errorOf([&] { ten.mSubtract(num("11")); }), "CVectorOfDigits::mSubtract");
  // A number without digits refuses to be added to.
  CVectorOfDigits none = num("x");
  EXPECT_THROW(none.mAdd(1), std::out_of_range);
  CVectorOfDigits two = num("2");
  EXPECT_THROW(two.mAddNumber(num("x")), std::out_of_range);
}

TEST(VectorOfDigits, Comparison) {
  struct Case {
    std::string a, b;
    bool less;
  };
  // A number without digits is below 1, but 0 is not below it. Otherwise the longer number is the
  // larger, and leading zeros make no difference.
  const Case cases[] = {{"5", "5", false},     {"5", "6", true},
                        {"6", "5", false},     {"99", "100", true},
                        {"100", "99", false},  {"0", "x", false},
                        {"x", "1", true},      {"0012", "12", false},
                        {"12", "0012", false}, {kD, "53644737765488792839237440001", true}};
  for (const auto& c : cases) EXPECT_EQ(num(c.a).mIsLessThan(num(c.b)), c.less) << c.a << " < " << c.b;
}

TEST(VectorOfDigits, CoefficientsInBothDirections) {
  const CFixedLenVec33<int>& radices = DealNumberRadices();
  CVectorOfDigits product = num("1");
  for (int k = 0; k < 33; ++k) product.mMultiply(radices[k]);
  // The radices multiply to D, so the 33 coefficients tell apart exactly the numbers 0 to D - 1.
  EXPECT_EQ(product, num(kD));

  CFixedLenVec33<int> low(0), high(0);
  CVectorOfDigits n = num("123456789012345678901234567");
  n.mGetCoefficients(radices, low);
  n.mGetCoefficientsFromLast(radices, high);
  EXPECT_EQ(text(n), "123456789012345678901234567");
  CVectorOfDigits fromLow = num("0"), fromHigh = num("0");
  // low[0] is the remainder of the first division, so the number is rebuilt from the other end:
  // multiply by the radix, then add. high was taken starting from the last radix and is rebuilt
  // from index 0.
  for (int k = 32; k >= 0; --k) {
    EXPECT_GE(low[k], 0);
    EXPECT_LT(low[k], radices[k]);
    fromLow.mMultiply(radices[k]);
    fromLow.mAdd(low[k]);
  }
  for (int k = 0; k <= 32; ++k) {
    fromHigh.mMultiply(radices[k]);
    fromHigh.mAdd(high[k]);
  }
  EXPECT_EQ(fromLow, n);
  EXPECT_EQ(fromHigh, n);
  // A number of D or more gives the coefficients of n mod D.
  CVectorOfDigits over = num(kD);
  over.mAddNumber(n);
  CFixedLenVec33<int> overLow(0);
  over.mGetCoefficients(radices, overLow);
  EXPECT_TRUE(overLow == low);
}

TEST(CodeLists, PopAllAndAddIfAbsent) {
  std::vector<int> list;
  PopAllInts(list);
  EXPECT_TRUE(list.empty());
  AddIfAbsent(list, 765);
  AddIfAbsent(list, 3);
  AddIfAbsent(list, 765);
  // 765 stays once, at the place where it was first added.
  EXPECT_EQ(list, (std::vector<int>{765, 3}));
  PopAllInts(list);
  EXPECT_TRUE(list.empty());
}
