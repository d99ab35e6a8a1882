#pragma once
// The document's generated-deal list: deals found by the deal generator or the convention
// practice, or read from a generated-deals file (".dgf" in "My Generated Deals"). The list is
// played from its back: the last entry is the next deal to play.
//
// A generated-deals file is text with one old-style deal number per line; only the numbers
// survive a round trip through it.

#include <cstdint>
#include <istream>
#include <string>
#include <vector>

#include "core/Types.h"

struct sGeneratedDeal {
  int mDealNumber = 0;          // old-style deal number, 1 .. 2147483647
  int mSecondWord = 0;          // always 0
  int mDealType = 116;          // practised convention item 0 .. 115 (name: string 4800 + item); 116 none
  int mDealSubType = 0;         // sub type of the practice deal's specification
  TCall mCall = 133;            // the call the practice deal is about; 133 none
  bool mNearMiss = false;       // the call is the one to avoid
  std::uint32_t mCallTurn = 0;  // the call's index in the auction divided by 4; the practice seat
};
static_assert(sizeof(sGeneratedDeal) == 28, "an entry of the generated-deal list is seven words");
using kGeneratedDealEntry = sGeneratedDeal;

// The longest piece of a line the reader takes; a longer line is read as several pieces.
inline constexpr std::size_t kGeneratedDealsLineLength = 254;

// The deals of a generated-deals file, in file order: each line's leading number (read as atoi
// reads it) when it is above 0; every other line is skipped.
std::vector<sGeneratedDeal> ReadGeneratedDeals(std::istream& in);
// Replaces `deals` with the deals of the file; false, with `deals` empty, when the file cannot be
// opened for reading.
bool ReadGeneratedDealsFile(const std::string& path, std::vector<sGeneratedDeal>& deals);
