// Deal numbers: a deal's standard-order index (0 .. D - 1) goes through four rounds of a
// coefficient step over the 33 prime factors of D, which scrambles neighbouring indexes into
// unrelated numbers; the number is the result plus 1.

#include <stdexcept>

#include "core/Deal.h"
#include "core/Ut.h"

namespace {

// One fixed offset per coefficient position 0..32. Saved deal numbers name their deals through
// these values: changing any of them renames every deal.
constexpr int kDealNumberCoefficientOffsets[33] = {
    17, 3,  29, 11, 41, 7,  23, 37, 5,  19, 31, 2,  43, 13, 47, 1,  27,
    9,  39, 15, 33, 21, 45, 6,  35, 25, 12, 44, 18, 30, 8,  40, 26,
};

constexpr int kRounds = 4;

int offsetAt(int position) {
  if (position < 0 || position > 32) throw std::out_of_range("CDeal::mRandomizeCoefficient");
  return kDealNumberCoefficientOffsets[position];
}

// One decoding round: the high-first coefficients, shifted, read back low-first.
CVectorOfDigits decodeRound(const CVectorOfDigits& n) {
  const CFixedLenVec33<int>& radices = DealNumberRadices();
  CFixedLenVec33<int> c(0);
  n.mGetCoefficientsFromLast(radices, c);
  for (int k = 0; k <= 32; ++k) CDeal::mRandomizeCoefficient(c[k], radices[k], 32 - k);
  CVectorOfDigits result;
  for (int k = 32; k >= 0; --k) {
    result.mMultiply(radices[k]);
    result.mAdd(c[k]);
  }
  return result;
}

// One encoding round, the inverse: the low-first coefficients, shifted back, read high-first.
CVectorOfDigits encodeRound(const CVectorOfDigits& n) {
  const CFixedLenVec33<int>& radices = DealNumberRadices();
  CFixedLenVec33<int> c(0);
  n.mGetCoefficients(radices, c);
  for (int k = 0; k <= 32; ++k) CDeal::mUnrandomizeCoefficient(c[k], radices[k], 32 - k);
  CVectorOfDigits result;
  for (int k = 0; k <= 32; ++k) {
    result.mMultiply(radices[k]);
    result.mAdd(c[k]);
  }
  return result;
}

// total * remaining / cardsLeft, which is always exact for a consistent count.
CVectorOfDigits dealsWithCardAt(const CVectorOfDigits& total, int remaining, int cardsLeft, const char* failure) {
  CVectorOfDigits count = total;
  count.mMultiply(remaining);
  int rest = 0;
  count.mDivideWithRemainder(cardsLeft, rest);
  if (rest != 0) throw std::out_of_range(failure);
  return count;
}

}  // namespace

void CDeal::mRandomizeCoefficient(int& coefficient, int radix, int position) {
  coefficient = (coefficient + offsetAt(position)) % radix;
}

void CDeal::mUnrandomizeCoefficient(int& coefficient, int radix, int position) {
  coefficient = (coefficient + radix - (offsetAt(position) % radix)) % radix;
}

CDeal::CDeal(const CVectorOfDigits& number) {
  CVectorOfDigits index = number;
  if (index.mIsNonZero()) index.mSubtract(CVectorOfDigits(1));
  for (int round = 0; round < kRounds; ++round) index = decodeRound(index);

  CVectorOfDigits total = NumberOfDeals();
  CFixedLenVecPlayer4<int> remaining(13, 13, 13, 13);
  for (int c = 0; c < 52; ++c) {
    const int suit = c / 13;
    const int mask = 0x1000 >> (c % 13);
    int owner = -1;
    CVectorOfDigits count;
    for (int seat = 0; seat < 4; ++seat) {
      count = dealsWithCardAt(total, remaining[seat], 52 - c, "CDeal::CDeal()");
      if (index.mIsLessThan(count)) {
        owner = seat;
        break;
      }
      index.mSubtract(count);
    }
    if (owner < 0) throw std::out_of_range("CDeal::CDeal()");
    m_hands[owner].m_holdings[suit] |= mask;
    m_hands[owner].m_lengths[suit] += 1;
    remaining[owner] -= 1;
    total = count;
  }
}

CDealIndex::CDealIndex(const CDeal& deal) {
  CVectorOfDigits total = NumberOfDeals();
  CFixedLenVecPlayer4<int> remaining(13, 13, 13, 13);
  for (int c = 0; c < 52; ++c) {
    const int suit = c / 13;
    const int mask = 0x1000 >> (c % 13);
    int owner = -1;
    CVectorOfDigits count;
    for (int seat = 0; seat < 4; ++seat) {
      count = dealsWithCardAt(total, remaining[seat], 52 - c, "CDeal::mComputeNewDealNumber()");
      if (deal.mHand(seat).m_holdings[suit] & mask) {
        owner = seat;
        break;
      }
      mAddNumber(count);
    }
    if (owner < 0) throw std::out_of_range("CDealIndex::CDealIndex()");
    remaining[owner] -= 1;
    total = count;
  }
}

void CDeal::mComputeNewDealNumber(CVectorOfDigits& number) const {
  if (!mIsValid()) {
    number = CVectorOfDigits();
    return;
  }
  CVectorOfDigits n = CDealIndex(*this);
  for (int round = 0; round < kRounds; ++round) n = encodeRound(n);
  n.mAdd(1);
  number = n;
}

CVectorOfDigits CDeal::mComputeNewDealNumber() const {
  CVectorOfDigits number;
  mComputeNewDealNumber(number);
  return number;
}
