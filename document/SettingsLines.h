#pragma once
// The line form of the settings text files (per-side files, option sets): a value, "\t; " and a
// comment. Files are written with CR LF line ends; readers accept LF and CR LF.

#include <sstream>
#include <string>
#include <vector>

inline constexpr const char* kSettingsLineEnd = "\r\n";

// The lines of a file's text, each without its line end.
std::vector<std::string> SplitSettingsLines(const std::string& text);
// The text before the first ";" (the whole line when the ";" is its first character), trimmed.
std::string SettingsLineText(const std::string& line);
// That text converted like atoi: an optional sign and digits, stopping at the first other
// character; 0 without a digit; a number beyond the int range gives nothing.
bool SettingsLineValue(const std::string& line, int& value);

// A section marker stands on a line of its own: the line, blanks at its ends aside, is the marker.
// A value line that merely holds the marker's text (a name, a comment) is no marker.
bool IsSettingsMarkerLine(const std::string& line, const std::string& marker);

// "value\t; comment" with the file's line end.
template <class T>
std::string SettingsLine(const T& value, const std::string& comment) {
  std::ostringstream out;
  out << value << "\t; " << comment << kSettingsLineEnd;
  return out.str();
}

// A line reader over the split lines: false once they are used up.
class CSettingsLineReader {
 public:
  explicit CSettingsLineReader(const std::string& text) : m_Lines(SplitSettingsLines(text)) {}
  bool mNext(std::string& line) {
    if (m_At >= m_Lines.size()) return false;
    line = m_Lines[m_At++];
    return true;
  }
  // Moves past the first marker line (IsSettingsMarkerLine), from the current one on.
  bool mSkipPast(const std::string& marker) {
    std::string line;
    while (mNext(line))
      if (IsSettingsMarkerLine(line, marker)) return true;
    return false;
  }

 private:
  std::vector<std::string> m_Lines;
  size_t m_At = 0;
};
