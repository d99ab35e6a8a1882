/*
 * Walks the embedded table text line by line and hands each id and its text to a callback. The
 * lookup map and the id listing share that walk, so both accept exactly the same lines. The map is
 * built on the first lookup and kept, while the listing walks the text again on each call.
 */
#include "core/StringTable.h"

#include <cstdlib>
#include <sstream>
#include <unordered_map>

namespace vivaze_strings_detail {
extern const char* const kStringTableText;
}

namespace {

std::string unescape(const std::string& s) {
  std::string out;
  for (size_t i = 0; i < s.size(); ++i) {
    if (s[i] == '\\' && i + 1 < s.size()) {
      // An unknown escape gives the character itself, so a doubled backslash gives one; a lone
      // backslash at the end is kept.
      char c = s[++i];
      out += c == 'n' ? '\n' : c == 't' ? '\t' : c;
    } else {
      out += s[i];
    }
  }
  return out;
}

template <class F>
void forEachEntry(F f) {
  std::istringstream in(vivaze_strings_detail::kStringTableText);
  std::string line;
  while (std::getline(in, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.empty() || line[0] == '#') continue;
    size_t tab = line.find('\t');
    if (tab == std::string::npos || tab == 0) continue;
    char* end = nullptr;
    unsigned long id = std::strtoul(line.c_str(), &end, 10);
    // The number must end exactly at the tab: "12x" before the tab skips the line.
    if (end != line.c_str() + tab) continue;
    f(static_cast<unsigned>(id), line.substr(tab + 1));
  }
}

std::unordered_map<unsigned, std::string> parseTable() {
  std::unordered_map<unsigned, std::string> table;
  // Unescaping happens once here, so lookups return finished text.
  forEachEntry([&](unsigned id, const std::string& text) { table.emplace(id, unescape(text)); });
  return table;
}

}  // namespace

std::string LoadResourceString(unsigned int id) {
  static const std::unordered_map<unsigned, std::string> table = parseTable();
  auto it = table.find(id);
  return it == table.end() ? std::string() : it->second;
}

std::vector<unsigned int> StringTableIdsInOrder() {
  std::vector<unsigned int> ids;
  forEachEntry([&](unsigned id, const std::string&) { ids.push_back(id); });
  return ids;
}
