/*
 * Does schoolbook arithmetic on a list of decimal digits, units first, with carries and remainders
 * held in long long. Division and subtraction drop the leading zeros they create, because equality
 * compares the stored digits one for one; the ordering and validity tests accept leading zeros
 * instead. Dividing a number by the prime radices in turn splits it into coefficients, each below
 * its radix.
 */
#include "core/VectorOfDigits.h"

#include <algorithm>
#include <sstream>
#include <stdexcept>

namespace {
constexpr const char* kNumberOfDealsText = "53644737765488792839237440000";
}

// The braces make a list with one element of value 0; parentheses would make an empty list.
CVectorOfDigits::CVectorOfDigits() : m_digits{0} {}

CVectorOfDigits::CVectorOfDigits(const int& value) {
  // Widened so that the most negative int keeps its magnitude.
  long long v = value;
  if (v < 0) v = -v;
  // The loop below stores nothing for 0, so its single digit is written here.
  if (v == 0) m_digits.push_back(0);
  while (v > 0) {
    m_digits.push_back(static_cast<int>(v % 10));
    v /= 10;
  }
}

CVectorOfDigits::CVectorOfDigits(const std::string& text) {
  if (text.empty()) {
    m_digits.push_back(0);
    return;
  }
  // Going backwards puts the units first: "N12-05" stores 5, 0, 2, 1, which is 1205.
  for (auto it = text.rbegin(); it != text.rend(); ++it)
    if (*it >= '0' && *it <= '9') m_digits.push_back(*it - '0');
  while (m_digits.size() >= 2 && m_digits.back() == 0) m_digits.pop_back();
}

// The last remaining digit is never dropped, so zero stays a single 0.
void CVectorOfDigits::stripLeadingZeros() {
  while (m_digits.size() >= 2 && m_digits.back() == 0) m_digits.pop_back();
}

void CVectorOfDigits::mAdd(int value) {
  if (value < 0) throw std::out_of_range("CVectorOfDigits::mAdd");
  // A number without digits has nothing to add to: the subscript check refuses it.
  long long carry = static_cast<long long>(m_digits.at(0)) + value;
  // Digit 0 already went into the carry, so it is cleared and the loop writes it anew. For 95 + 7
  // the carry starts at 12: digit 2 carry 1, then 9 + 1 gives 0 carry 1, then a new digit 1,
  // giving 102.
  m_digits[0] = 0;
  for (size_t i = 0; carry != 0; ++i) {
    if (i == m_digits.size()) m_digits.push_back(0);
    long long d = (i == 0 ? 0 : m_digits[i]) + carry;
    m_digits[i] = static_cast<int>(d % 10);
    carry = d / 10;
  }
}

void CVectorOfDigits::mAddNumber(const CVectorOfDigits& other) {
  // A number without digits counts as zero when it is added to, but as the other operand it throws
  // on the next line.
  if (m_digits.empty()) m_digits.push_back(0);
  (void)other.m_digits.at(0);
  long long carry = 0;
  // Runs on past the other number's end while a carry remains, adding a digit when this number is
  // too short.
  for (size_t i = 0; i < other.m_digits.size() || carry != 0; ++i) {
    if (i == m_digits.size()) m_digits.push_back(0);
    long long d = m_digits[i] + carry + (i < other.m_digits.size() ? other.m_digits[i] : 0);
    m_digits[i] = static_cast<int>(d % 10);
    carry = d / 10;
  }
}

void CVectorOfDigits::mMultiply(int factor) {
  // Handled apart so that zero is one digit and not a row of zeros.
  if (factor == 0) {
    m_digits.assign(1, 0);
    return;
  }
  if (factor < 0) throw std::out_of_range("CVectorOfDigits::mMultiply");
  long long carry = 0;
  for (size_t i = 0; i < m_digits.size() || carry != 0; ++i) {
    if (i == m_digits.size()) m_digits.push_back(0);
    long long d = static_cast<long long>(m_digits[i]) * factor + carry;
    m_digits[i] = static_cast<int>(d % 10);
    carry = d / 10;
  }
}

void CVectorOfDigits::mDivideWithRemainder(int divisor, int& remainder) {
  remainder = 0;
  if (divisor < 1) throw std::out_of_range("CVectorOfDigits::mDivideWithRemainder");
  long long rem = 0;
  // Long division from the highest digit down. The remainder stays below the divisor, so each
  // quotient digit is at most 9: 47 / 5 gives digits 0 and 9, remainder 2, and the leading 0 is
  // then stripped.
  for (size_t k = m_digits.size(); k-- > 0;) {
    rem = rem * 10 + m_digits[k];
    long long q = rem / divisor;
    m_digits[k] = static_cast<int>(q);
    rem -= q * divisor;
  }
  remainder = static_cast<int>(rem);
  stripLeadingZeros();
}

void CVectorOfDigits::mSubtract(const CVectorOfDigits& other) {
  int borrow = 0;
  size_t i = 0;
  for (; i < other.m_digits.size(); ++i) {
    if (i >= m_digits.size()) throw std::out_of_range("CVectorOfDigits::mSubtract");
    m_digits[i] -= other.m_digits[i] + borrow;
    if (m_digits[i] < 0) {
      borrow = 1;
      m_digits[i] += 10;
    } else {
      borrow = 0;
    }
  }
  // Passes the borrow on through the higher digits: in 102 - 7 the units become 5, the 0 becomes 9
  // and the 1 becomes 0, leaving 95 once stripped.
  for (; borrow == 1; ++i) {
    if (i >= m_digits.size()) throw std::out_of_range("CVectorOfDigits::mSubtract");
    m_digits[i] -= 1;
    if (m_digits[i] < 0) {
      m_digits[i] += 10;
    } else {
      borrow = 0;
    }
  }
  stripLeadingZeros();
}

bool CVectorOfDigits::mIsLessThan(const CVectorOfDigits& other) const {
  const size_t n = std::max(m_digits.size(), other.m_digits.size());
  // Compares from the highest position down, so the first difference decides. A digit that one
  // number lacks counts as 0, so 007 and 7 are not less than each other.
  for (size_t k = n; k-- > 0;) {
    const bool mine = k < m_digits.size();
    const bool theirs = k < other.m_digits.size();
    if (mine && theirs) {
      if (m_digits[k] < other.m_digits[k]) return true;
      if (m_digits[k] > other.m_digits[k]) return false;
    } else if (mine) {
      if (m_digits[k] > 0) return false;
    } else if (other.m_digits[k] > 0) {
      return true;
    }
  }
  return false;
}

bool CVectorOfDigits::mIsNonZero() const {
  return std::any_of(m_digits.begin(), m_digits.end(), [](int d) { return d != 0; });
}

// The number of deals has 29 digits, so a shorter non-zero number is valid without comparing
// digits; the number of deals itself is valid too.
bool CVectorOfDigits::mIsValidDealNumber() const {
  size_t n = m_digits.size();
  while (n > 0 && m_digits[n - 1] == 0) --n;
  if (n == 0 || n > 29) return false;
  if (n < 29) return true;
  const std::vector<int>& d = NumberOfDeals().m_digits;
  for (size_t k = 29; k-- > 0;) {
    if (m_digits[k] > d[k]) return false;
    if (m_digits[k] < d[k]) return true;
  }
  return true;
}

int CVectorOfDigits::mToInt() const {
  int value = 0;
  int scale = 1;
  // Higher digits are ignored: 12345 gives 2345.
  for (size_t k = 0; k < 4; ++k, scale *= 10)
    if (k < m_digits.size()) value += m_digits[k] * scale;
  return value;
}

void CVectorOfDigits::mGetCoefficients(const CFixedLenVec33<int>& radices, CFixedLenVec33<int>& coefficients) const {
  CVectorOfDigits q = *this;
  // Each quotient feeds the next division, so 5 gives 1, 0, 1 over the first three radices, all 2.
  // The quotient left after the last radix is dropped.
  for (int k = 0; k < 33; ++k) q.mDivideWithRemainder(radices[k], coefficients[k]);
}

void CVectorOfDigits::mGetCoefficientsFromLast(const CFixedLenVec33<int>& radices,
                                               CFixedLenVec33<int>& coefficients) const {
  CVectorOfDigits q = *this;
  // Here 50 gives coefficient 3 for radix 47, and the quotient 1 then becomes the coefficient for
  // radix 43.
  for (int k = 32; k >= 0; --k) q.mDivideWithRemainder(radices[k], coefficients[k]);
}

std::string CVectorOfDigits::mToString() const {
  std::ostringstream s;
  s << *this;
  return s.str();
}

std::ostream& operator<<(std::ostream& out, const CVectorOfDigits& number) {
  const std::vector<int>& d = number.mDigits();
  // The digits are stored units first, so they are written from the back; a number without digits
  // writes nothing.
  for (size_t k = d.size(); k-- > 0;) {
    if (d[k] >= 0 && d[k] <= 9)
      out << d[k];
    else
      out << '!' << d[k] << '!';
  }
  return out;
}

const CVectorOfDigits& NumberOfDeals() {
  // Built on the first call, so it does not depend on the order in which files initialise.
  static const CVectorOfDigits d{std::string(kNumberOfDealsText)};
  return d;
}

const CFixedLenVec33<int>& DealNumberRadices() {
  static const CFixedLenVec33<int> radices(2, 2, 2, 2, 2, 2, 2, 2, 2, 3, 3, 3, 5, 5, 5, 5, 7, 7, 7, 7, 17, 17, 17, 19,
                                           19, 23, 23, 29, 31, 37, 41, 43, 47);
  return radices;
}

void PopAllInts(std::vector<int>& list) {
  while (!list.empty()) list.pop_back();
}

void AddIfAbsent(std::vector<int>& list, const int& value) {
  // A linear search, which keeps the list in the order the values were first added.
  if (std::find(list.begin(), list.end(), value) == list.end()) list.push_back(value);
}
