#pragma once
// Damaged copies of a file's bytes for the readers' fuzz tests: a few random changes of the kinds
// a cut-short copy, a bad disk or a hand edit makes (a byte changed, inserted or removed, a piece
// repeated, the end cut off, a number made hostile). The same generator gives the same copies.

#include <cstddef>
#include <random>
#include <string>

namespace filemutations {

inline std::string Mutate(const std::string& bytes, std::mt19937& random) {
  static const char* const kNumbers[] = {
      "0",  "-1", "1000000000", "99999999999", "2147483648", "-2147483649", "13",     "14",
      "52", "53", "255",        "256",         "319",        "150001",      "150002", ""};
  std::string s = bytes;
  const int rounds = 1 + static_cast<int>(random() % 4);
  for (int r = 0; r < rounds && !s.empty(); ++r) {
    const size_t at = random() % s.size();
    switch (random() % 8) {
      case 0:
        s[at] = static_cast<char>(random() % 256);
        break;
      case 1:
        s[at] = static_cast<char>(s[at] ^ (1 << (random() % 8)));
        break;
      case 2:
        s.insert(s.begin() + static_cast<std::ptrdiff_t>(at), static_cast<char>(random() % 256));
        break;
      case 3:
        s.erase(at, 1 + random() % 8);
        break;
      case 4:
        s.insert(at, s.substr(at, 1 + random() % 64));
        break;
      case 5:
        s.resize(at);
        break;
      default: {
        // The digits at or after the position become a hostile number.
        const size_t d = s.find_first_of("0123456789", at);
        if (d == std::string::npos) break;
        size_t e = s.find_first_not_of("0123456789", d);
        if (e == std::string::npos) e = s.size();
        s.replace(d, e - d, kNumbers[random() % (sizeof kNumbers / sizeof kNumbers[0])]);
        break;
      }
    }
  }
  return s;
}

}  // namespace filemutations
