#pragma once
// Display names of strains, ranks and seats, and the fixed text forms of a holding, a card and a
// seat built from them. The ten is "10" here; the holding-pattern labels write it "T".

#include <ostream>
#include <string>

#include "core/FixedLenVec.h"
#include "core/Types.h"

// "C", "D", "H", "S", "NT" by strain; a strain outside 0..4 throws the vector's error.
extern const CFixedLenVecSuit5<std::string> StrainShortNames;
// "A", "K", "Q", "J", "10", "9" .. "2" by rank index (0 ace .. 12 deuce).
extern const CFixedLenVec13<std::string> RankNames;
// The version written at the head of the signals section of a pair-profile file.
extern const std::string kSignalChoicesFileVersion;

// Sets `result` to the strain's name; a strain outside 0..4 throws
// "CFixedLenVecSuit5::operator[]".
void StrainName(std::string& result, const int& strain);

// The rank name of a card mask: the entry of its highest card when 1 <= mask <= 0x1000, "?" for
// any other value (0x1001, which holds the ace and a lower card, is "?").
std::string RankNameOfMask(const int& cardMask);

// The seat's name, "North" .. "West"; a seat outside 0..3 throws
// "CFixedLenVecPlayer4::operator[]".
const std::string& SeatName(const int& seat);

// The rank names of the held cards from the ace down, no separator; nothing for a void.
std::ostream& HoldingText(std::ostream& out, const int& holding);
// The rank name, then the strain name of the card's suit ("10" then "H").
std::ostream& CardText(std::ostream& out, const sCard& card);
// The seat name.
std::ostream& SeatText(std::ostream& out, const int& seat);

// The same texts as strings, for code that builds lines.
std::string HoldingString(const int& holding);
