#pragma once
// The deal: the 52 cards over the four seats, one sHand per seat (0 North .. 3 West). Made empty,
// from holdings and lengths, at random from a seed, or from a deal number; edited card by card and
// hand by hand; checked, filtered and written in a fixed text form.

#include <ostream>

#include "core/FixedLenVec.h"
#include "core/Hand.h"
#include "core/Types.h"
#include "core/VectorOfDigits.h"

class CDeal {
 public:
  // The empty deal: every holding and length 0.
  CDeal();
  // Copies each seat's four holdings and lengths; nothing is tested.
  CDeal(const CFixedLenVecPlayer4<CFixedLenVecSuit4<int>>& holdings,
        const CFixedLenVecPlayer4<CFixedLenVecSuit4<int>>& lengths);
  // A random deal from the generator x = x * 214013 + 2531011 started at seed + 32: North, East
  // and South draw 13 cards each from West, who starts with all 52. The same seed always gives
  // the same deal.
  explicit CDeal(const int& seed);
  // The deal of a deal number. Zero is decoded like 1 and a number above the count of deals like
  // ((n - 1) mod D) + 1; callers test CVectorOfDigits::mIsValidDealNumber first.
  explicit CDeal(const CVectorOfDigits& number);

  sHand mGetHand(const int& seat) const { return m_hands[seat]; }
  sHand& mHand(const int& seat) { return m_hands[seat]; }
  const sHand& mHand(const int& seat) const { return m_hands[seat]; }
  void mSetHand(const int& seat, const sHand& hand) { m_hands[seat] = hand; }
  void mClearHand(const int& seat);

  // Adds a card to one seat; false (and nothing changed) when the seat already holds it or the
  // mask is not a single card. Other seats are not looked at.
  bool mAddCard(const int& seat, const sCard& card);
  // Removes a card from one seat; false (and nothing changed) when the seat does not hold it.
  bool mRemoveCard(const int& seat, const sCard& card);

  // Moves every hand (steps & 3) seats clockwise: with 1, North's cards go to East.
  void mRotate(const int& steps);

  // A complete deal: lengths match holdings, every card held exactly once, 13 cards a seat.
  bool mIsValid() const;
  // The same tests over the flagged seats only, without requiring every card to be dealt.
  bool mIsValidForSeats(const CFixedLenVecPlayer4<bool>& seats) const;

  // Deals the cards that no seat holds, North, East and South up to 13, West the rest.
  void mCompleteAtRandom(const int& seed);

  // The deal filter of the new-deal modes: the stronger side (North-South on a tie) has 2..5
  // cards in every suit in each hand, no nine-card fit and no eight-card major fit; a weaker side
  // of 16 or more points has no six-card suit, no nine-card fit and no eight-card major fit.
  bool mIsNoFitDeal() const;

  // The deal number of a complete deal, 0 for any other deal.
  void mComputeNewDealNumber(CVectorOfDigits& number) const;
  CVectorOfDigits mComputeNewDealNumber() const;

  // The coefficient step of the deal-number mapping, one fixed offset per position 0..32.
  static void mRandomizeCoefficient(int& coefficient, int radix, int position);
  static void mUnrandomizeCoefficient(int& coefficient, int radix, int position);

  bool operator==(const CDeal& o) const { return m_hands == o.m_hands; }
  bool operator!=(const CDeal& o) const { return !(*this == o); }

 private:
  CFixedLenVecPlayer4<sHand> m_hands;
};

// The standard-order index of a complete deal (0 .. D - 1): cards from the ace of clubs down to
// the deuce of spades, each ranked over the seats North to West.
class CDealIndex : public CVectorOfDigits {
 public:
  explicit CDealIndex(const CDeal& deal);
};

// The fixed text form: North on top, West and East side by side (East's column at character 32),
// South below, suits spades first; a suit of length 0 is "-".
std::ostream& operator<<(std::ostream& out, const CDeal& deal);
