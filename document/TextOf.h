#pragma once
// A string-table text, or the given English text while the table has none under that id.

#include <string>

#include "core/StringTable.h"

inline std::string TextOf(unsigned int id, const char* fallback) {
  std::string s = LoadResourceString(id);
  return s.empty() ? std::string(fallback) : s;
}
