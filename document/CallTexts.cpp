/*
 * Formats contracts, calls and results from integer codes in which a bid is 16 times its level
 * plus a strain of 0..4. Words are loaded from the string table at a base id offset by strain,
 * seat, partnership or call, so codes are range-checked before they select a string.
 */
#include "document/CallTexts.h"

#include <stdexcept>

#include "core/StringTable.h"

namespace {
// The strain tables lie five ids apart: an unchecked strain of 5 would turn 8053 into 8058 and
// load a word from the next table.
constexpr unsigned kPassedOut = 7245, kBy = 7231, kSeatNames = 8037, kPartnershipNames = 8043, kCallWords = 8045,
                   kPluralStrains = 8053, kStrainLetters = 8058, kSingularStrains = 8063;

void checkCallCode(const TCall& call) {
  if (call < 0 || call > 132 || call % 16 > 4) throw std::out_of_range("BID_LEVEL");
}

std::string contractPart(const TCall& contract, const int& doubling) {
  std::string text = "  " + std::to_string(BID_LEVEL(contract)) + LoadResourceString(kStrainLetters + contract % 16);
  if (doubling == 1) text += "*";
  if (doubling == 2) text += "**";
  return text + LoadResourceString(kBy);
}
}  // namespace

std::string ContractText(const TCall& contract, const int& declarer, const int& doubling) {
  checkCallCode(contract);
  if (contract < 16) return LoadResourceString(kPassedOut);
  // Checked only once there is a contract, so a passed-out deal may carry any declarer value.
  if (declarer < 0 || declarer > 3) throw std::out_of_range("ContractText");
  return contractPart(contract, doubling) + LoadResourceString(kSeatNames + declarer);
}

std::string ContractTextByPair(const TCall& contract, const int& partnership, const int& doubling) {
  checkCallCode(contract);
  if (contract < 16) return LoadResourceString(kPassedOut);
  if (partnership < 0 || partnership > 1) throw std::out_of_range("ContractTextByPair");
  // Partnership names run downwards: 0 loads 8043 and 1 loads 8042.
  return contractPart(contract, doubling) + LoadResourceString(kPartnershipNames - partnership);
}

std::string CallText(const TCall& call) {
  if (call >= 16) {
    checkCallCode(call);
    const int level = BID_LEVEL(call);
    // Only the one level takes the singular word: 19 loads 8063 + 3, while 35 loads 8053 + 3.
    const unsigned words = level == 1 ? kSingularStrains : kPluralStrains;
    return std::to_string(level) + " " + LoadResourceString(words + call % 16);
  }
  if (call >= 0 && call <= 2) return LoadResourceString(kCallWords + call);
  // Negative codes are no call either; like 3..15 they have no text.
  return std::string();
}

std::string ResultText(const TCall& contract, const int& tricks) {
  if (contract == NO_CALL) return " ";
  if (contract == PASS) return "   =";
  checkCallCode(contract);
  // A four-level contract needs ten tricks, so 12 give "+2" and 9 give "-1".
  const int over = tricks - (BID_LEVEL(contract) + 6);
  if (over > 0) return "  +" + std::to_string(over);
  if (over < 0) return "  -" + std::to_string(-over);
  return "   =";
}
