#pragma once
// The integer encodings that every part of the game speaks: seats, partnerships, relative
// positions, strains, ranks, card masks, holdings and calls.

#include <stdexcept>
#include <string>

using Player = int;            // 0 North, 1 East, 2 South, 3 West (clockwise)
using Partnership = int;       // 0 North-South, 1 East-West
using RelativePosition = int;  // 0 self, 1 LHO, 2 partner, 3 RHO
using Suit = int;              // 0 clubs .. 3 spades; as a strain 4 is notrump
using Strain = int;
using Holding = int;  // OR of card masks, 0 .. 0x1FFF
using TCall = int;    // 0 Pass, 1 Double, 2 Redouble, bid = 16 * level + strain

enum : int { NORTH = 0, EAST = 1, SOUTH = 2, WEST = 3 };
enum : int { NORTH_SOUTH = 0, EAST_WEST = 1 };
enum : int { SELF = 0, LHO = 1, PARTNER = 2, RHO = 3 };
enum : int { CLUBS = 0, DIAMONDS = 1, HEARTS = 2, SPADES = 3, NOTRUMP = 4 };

// Rank indices: 0 ace .. 12 deuce. Card masks: 1 << (12 - rank index).
enum : int {
  ACE = 0x1000,
  KING = 0x0800,
  QUEEN = 0x0400,
  JACK = 0x0200,
  TEN = 0x0100,
  NINE = 0x0080,
  EIGHT = 0x0040,
  SEVEN = 0x0020,
  SIX = 0x0010,
  FIVE = 0x0008,
  FOUR = 0x0004,
  THREE = 0x0002,
  DEUCE = 0x0001
};
constexpr Holding FULL_SUIT = 0x1FFF;

constexpr TCall PASS = 0;
constexpr TCall DOUBLE = 1;
constexpr TCall REDOUBLE = 2;
constexpr TCall NO_CALL = 133;  // a call slot that holds no call

inline TCall BID(const int& level, const int& strain) {
  if (strain < 0 || strain > 4) throw std::out_of_range("BID");
  return level * 16 + strain;
}
inline int BID_LEVEL(const TCall& call) {
  if (call < 0 || call >= 133 || call % 16 > 4) throw std::out_of_range("BID_LEVEL");
  return call >> 4;
}
inline int BID_STRAIN(const TCall& call) {
  if (call < 16 || call >= 133 || call % 16 > 4) throw std::out_of_range("BID_STRAIN");
  return call % 16;
}

inline int PartnershipOf(const int& seat) { return seat % 2; }

// Loop steps over seats, suits, strains and ranks. No range check and no wrap-around: a loop
// up from 3 ends on 4, one down from 0 ends on -1. Seat arithmetic that wraps is written out.
inline int EnumPreIncrement(int& value) { return ++value; }
inline int EnumPostIncrement(int& value) { return value++; }
inline int EnumPreDecrement(int& value) { return --value; }

// The rank index (0 ace .. 12 deuce) of the highest card in a card mask; every value below 2
// gives 12.
inline int RankIndexOfCard(const int& cardMask) {
  int mask = cardMask;
  int n = 0;
  while (mask > 1) {
    mask >>= 1;
    ++n;
  }
  return 12 - n;
}

struct sCard {
  int m_suit = 0;
  int m_mask = 0;
  bool operator==(const sCard& o) const { return m_suit == o.m_suit && m_mask == o.m_mask; }
  bool operator!=(const sCard& o) const { return !(*this == o); }
  // The strain letter of the suit ("C" .. "S") and the rank name of the mask's highest card
  // ("A" .. "2"; "?" for a mask outside 1..0x1000); defined with the name tables (core/Names.cpp).
  std::string mSuitName() const;
  std::string mRankName() const;
};

// Card equality as a free function, for code that compares two-word card records.
inline bool TwoWordEquals(const sCard& a, const sCard& b) { return a == b; }
