/*
 * Turns strain, rank, seat and card-mask numbers into display text. The functions read
 * function-local tables, built on first use, while the exported vectors are copies of them. Stream
 * writers do the formatting, and HoldingString wraps one of them to return a string.
 */
#include "core/Names.h"

#include <sstream>

namespace {

// Function-local tables so that any code running during static initialisation finds them built.
const CFixedLenVecSuit5<std::string>& strainTable() {
  static const CFixedLenVecSuit5<std::string> table("C", "D", "H", "S", "NT");
  return table;
}

const CFixedLenVec13<std::string>& rankTable() {
  static const CFixedLenVec13<std::string> table("A", "K", "Q", "J", "10", "9", "8", "7", "6", "5", "4", "3", "2");
  return table;
}

}  // namespace

// These copies are for outside readers; the functions below do not depend on them having been
// constructed.
const CFixedLenVecSuit5<std::string> StrainShortNames VIVAZE_INIT_EARLY = strainTable();
const CFixedLenVec13<std::string> RankNames VIVAZE_INIT_EARLY = rankTable();
const std::string kSignalChoicesFileVersion VIVAZE_INIT_EARLY = "090721";

void StrainName(std::string& result, const int& strain) { result = strainTable()[strain]; }

std::string RankNameOfMask(const int& cardMask) {
  // Rejects zero, negatives and anything above the ace's bit before a rank index is derived.
  if (cardMask < 1 || cardMask > 0x1000) return "?";
  return rankTable()[RankIndexOfCard(cardMask)];
}

const std::string& SeatName(const int& seat) {
  static const CFixedLenVecPlayer4<std::string> names("North", "East", "South", "West");
  return names[seat];
}

std::ostream& HoldingText(std::ostream& out, const int& holding) {
  // Rank 0 tests bit 12, the ace, and rank 12 tests bit 0, so 0x0D00 prints KQ10.
  for (int rank = 0; rank < 13; ++rank)
    if (holding & (1 << (12 - rank))) out << rankTable()[rank];
  return out;
}

std::ostream& CardText(std::ostream& out, const sCard& card) {
  out << RankNameOfMask(card.m_mask) << strainTable()[card.m_suit];
  return out;
}

std::ostream& SeatText(std::ostream& out, const int& seat) { return out << SeatName(seat); }

std::string HoldingString(const int& holding) {
  std::ostringstream s;
  HoldingText(s, holding);
  return s.str();
}

std::string sCard::mSuitName() const { return strainTable()[m_suit]; }

std::string sCard::mRankName() const { return RankNameOfMask(m_mask); }
