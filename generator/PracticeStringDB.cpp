#include "generator/PracticeStringDB.h"

#include <fstream>

namespace {

bool opensText(const std::string& w) { return !w.empty() && w.front() == '"'; }
bool closesText(const std::string& w) { return !w.empty() && w.back() == '"'; }

// The number of the word's leading digits; -1 when it has none or they pass the int range.
long long leadingNumber(const std::string& w) {
  long long n = -1;
  for (char c : w) {
    if (c < '0' || c > '9') break;
    n = (n < 0 ? 0 : n * 10) + (c - '0');
    if (n > 2147483647) return -1;
  }
  return n;
}

std::string unescaped(std::string w) {
  for (const auto& [from, to] : {std::pair{"\\n", '\n'}, std::pair{"\\t", '\t'}}) {
    std::size_t at;
    while ((at = w.find(from)) != std::string::npos) w.replace(at, 2, 1, to);
  }
  return w;
}

}  // namespace

std::string CPracticeStringDB::mGetString(const int& id) const {
  std::ifstream in(m_path);
  if (!in) return "";
  bool inside = false;
  std::string w;
  // Search for the entry's number.
  for (;;) {
    if (!(in >> w)) return "";
    if (!inside && opensText(w)) {
      inside = !(w.size() > 1 && closesText(w));  // a one-word text opens and closes at once
      continue;
    }
    if (inside) {
      if (closesText(w)) inside = false;
      continue;
    }
    if (leadingNumber(w) == id) break;
  }
  // Collect its text.
  if (!(in >> w) || !opensText(w)) return "";
  if (w.size() > 1 && closesText(w)) return unescaped(w.substr(1, w.size() - 2));
  std::string text = unescaped(w.substr(1));
  for (;;) {
    const int c = in.get();
    if (c == std::ifstream::traits_type::eof()) return "";
    if (c == '\r') continue;  // a CR LF line end is one line break
    if (c == ' ' || c == '\n' || c == '\t') {
      text.push_back(static_cast<char>(c));
      continue;
    }
    in.unget();
    if (!(in >> w)) return "";
    if (closesText(w)) return text + unescaped(w.substr(0, w.size() - 1));
    text += unescaped(w);
  }
}
