#pragma once
// The document's generated-deal list: deals found by the deal generator or the convention
// practice, or read from a generated-deals file (".dgf" in "My Generated Deals"). The list is
// played from its back: the last entry is the next deal to play.
//
// A generated-deals file is text with one old-style deal number per line (CR LF line ends); only
// the numbers survive a round trip through it.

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

// The deals of a generated-deals file, in file order. A line is a deal when it holds one number
// 1 .. 2147483647 (an optional "+", blanks around it); every other line (a damaged number such
// as "42abc", "-5", one beyond the range, text) is skipped. Lines are read whole, however long.
std::vector<sGeneratedDeal> ReadGeneratedDeals(std::istream& in);
// The file's text of the list: each deal number in decimal with a CR LF line end, in list order.
std::string GeneratedDealsText(const std::vector<sGeneratedDeal>& deals);
// Writes the list to a new file beside `path` and renames it over the path, so an existing file
// stays whole until the new one is complete; false (nothing changed) when that fails.
bool WriteGeneratedDealsFile(const std::string& path, const std::vector<sGeneratedDeal>& deals);
// Replaces `deals` with the deals of the file; false, with `deals` empty, when the file cannot be
// opened for reading.
bool ReadGeneratedDealsFile(const std::string& path, std::vector<sGeneratedDeal>& deals);
