#pragma once
// Helpers shared by the core tests: the text of the std::out_of_range an operation throws, and
// a holding mask written as card letters.

#include <stdexcept>
#include <string>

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

}  // namespace core_test
