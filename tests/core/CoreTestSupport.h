#pragma once
// Helpers shared by the core tests: the text of the std::out_of_range an operation throws, a
// holding mask written as card letters, and a hand written as text.

#include <stdexcept>
#include <string>

#include "core/DealText.h"

namespace core_test {

// The what() of the std::out_of_range that f throws, or "" when it throws none.
template <class F>
std::string errorOf(F f) {
  try {
    f();
  } catch (const std::out_of_range& e) {
    return e.what();
  }
  return "";
}

// "AKT3" as a 13-bit holding mask, the ace the highest bit.
inline int holdingOf(const std::string& cards) {
  static const std::string kRanks = "AKQJT98765432";
  int h = 0;
  for (char c : cards) h |= 1 << (12 - static_cast<int>(kRanks.find(c)));
  return h;
}

// "AKQ.JT9.876.5432", spades first, "-" for a void; a text that is no hand throws.
inline sHand handOf(const std::string& text) {
  sHand hand;
  if (!ParseHandText(text, hand)) throw std::invalid_argument("handOf: " + text);
  return hand;
}

}  // namespace core_test
