#pragma once
// A decimal big number, least significant digit first, that holds a deal number (1 to
// 53644737765488792839237440000, the number of distinct deals). Its text form is the plain
// decimal text; the text constructor skips every character that is not a digit, so the
// clipboard form "N5364-47377-..." converts back directly.

#include <ostream>
#include <string>
#include <vector>

#include "core/FixedLenVec.h"

class CVectorOfDigits {
 public:
  // Zero: the single digit 0.
  CVectorOfDigits();
  // The decimal digits of the value's magnitude (0 gives the single digit 0).
  explicit CVectorOfDigits(const int& value);
  // Reads the digit characters from the last to the first, skipping every other character, then
  // drops leading zero digits (keeping one). An empty text is zero; a non-empty text without a
  // digit gives a number with no digits, which counts as zero and is not a valid deal number.
  explicit CVectorOfDigits(const std::string& text);

  // Adds a non-negative int; a negative one throws "CVectorOfDigits::mAdd".
  void mAdd(int value);
  void mIncrement() { mAdd(1); }
  void mAddNumber(const CVectorOfDigits& other);
  // Multiplies by a non-negative int (0 gives zero); a negative factor throws
  // "CVectorOfDigits::mMultiply".
  void mMultiply(int factor);
  // The quotient replaces the number; a divisor below 1 throws
  // "CVectorOfDigits::mDivideWithRemainder".
  void mDivideWithRemainder(int divisor, int& remainder);
  // Subtracts a number not above this one and not longer in stored digits; otherwise throws
  // "CVectorOfDigits::mSubtract" (this number may already be partly changed then).
  void mSubtract(const CVectorOfDigits& other);

  bool mIsLessThan(const CVectorOfDigits& other) const;
  bool mIsNonZero() const;
  // True for 1 .. 53644737765488792839237440000, leading zeros ignored.
  bool mIsValidDealNumber() const;
  // Digit 0 + 10 digit 1 + 100 digit 2 + 1000 digit 3 (missing digits count 0).
  int mToInt() const;

  // The coefficients over the 33 radices: low-first (dividing by radix 0 first) and high-first
  // (dividing by radix 32 first). For numbers of D or more, those of the number mod D.
  void mGetCoefficients(const CFixedLenVec33<int>& radices, CFixedLenVec33<int>& coefficients) const;
  void mGetCoefficientsFromLast(const CFixedLenVec33<int>& radices, CFixedLenVec33<int>& coefficients) const;

  // The stored digits, least significant first.
  const std::vector<int>& mDigits() const { return m_digits; }
  std::string mToString() const;

  bool operator==(const CVectorOfDigits& o) const { return m_digits == o.m_digits; }
  bool operator!=(const CVectorOfDigits& o) const { return !(*this == o); }

 private:
  void stripLeadingZeros();

  std::vector<int> m_digits;
};

// The digits from the highest down; a digit outside 0..9 is written between two "!".
std::ostream& operator<<(std::ostream& out, const CVectorOfDigits& number);

// The number of distinct deals, 53644737765488792839237440000.
const CVectorOfDigits& NumberOfDeals();
// The 33 prime factors of the number of deals, ascending, with multiplicity.
const CFixedLenVec33<int>& DealNumberRadices();

// Small helpers on lists of codes.
void PopAllInts(std::vector<int>& list);
void AddIfAbsent(std::vector<int>& list, const int& value);
