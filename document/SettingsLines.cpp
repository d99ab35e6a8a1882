/*
 * Splits settings text into lines and takes the value out of a line. SettingsLineValue works on
 * the trimmed result of SettingsLineText, so comment and blanks are gone before it reads digits.
 * IsSettingsMarkerLine compares the uncut line instead, so a ";" counts there.
 */
#include "document/SettingsLines.h"

#include <climits>

std::vector<std::string> SplitSettingsLines(const std::string& text) {
  std::vector<std::string> lines;
  size_t start = 0;
  // A final line end adds no empty line: "a\n" gives one line, "a\n\n" gives two.
  while (start < text.size()) {
    size_t end = text.find('\n', start);
    std::string line = text.substr(start, end == std::string::npos ? std::string::npos : end - start);
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines.push_back(line);
    if (end == std::string::npos) break;
    start = end + 1;
  }
  return lines;
}

std::string SettingsLineText(const std::string& line) {
  size_t semi = line.find(';');
  std::string t = (semi == std::string::npos || semi == 0) ? line : line.substr(0, semi);
  size_t b = t.find_first_not_of(" \t\r\n");
  if (b == std::string::npos) return std::string();
  size_t e = t.find_last_not_of(" \t\r\n");
  return t.substr(b, e - b + 1);
}

bool IsSettingsMarkerLine(const std::string& line, const std::string& marker) {
  const size_t b = line.find_first_not_of(" \t\r\n");
  if (b == std::string::npos) return marker.empty();
  const size_t e = line.find_last_not_of(" \t\r\n");
  return line.compare(b, e - b + 1, marker) == 0;
}

bool SettingsLineValue(const std::string& line, int& value) {
  const std::string t = SettingsLineText(line);
  size_t i = 0;
  bool negative = false;
  if (i < t.size() && (t[i] == '+' || t[i] == '-')) negative = t[i++] == '-';
  long long v = 0;
  for (; i < t.size() && t[i] >= '0' && t[i] <= '9'; ++i) {
    v = v * 10 + (t[i] - '0');
    // Testing at each digit keeps v from overflowing. INT_MAX + 1 may pass here because
    // "-2147483648" needs it; the test below turns the positive one away.
    if (v > static_cast<long long>(INT_MAX) + 1) return false;
  }
  if (negative) v = -v;
  if (v < INT_MIN || v > INT_MAX) return false;
  value = static_cast<int>(v);
  return true;
}
