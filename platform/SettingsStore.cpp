/*
 * Turns stored texts into typed settings and keeps an in-memory store of them; the typed calls go
 * through the virtual mRead and mWrite, so they work on any derived store, and a missing value
 * comes back as the caller's default.
 */
#include "platform/SettingsStore.h"

#include <cerrno>
#include <climits>
#include <cstdlib>

std::optional<int> ParseWholeInt(const std::string& text) {
  size_t b = text.find_first_not_of(" \t\r\n");
  size_t e = text.find_last_not_of(" \t\r\n");
  if (b == std::string::npos) return std::nullopt;
  const std::string t = text.substr(b, e - b + 1);
  // strtoll does not reset errno on success, so an old ERANGE would make a good number fail.
  errno = 0;
  char* end = nullptr;
  long long v = std::strtoll(t.c_str(), &end, 10);
  // Text after the digits stops at *end, so "12 x" gives nothing; 2147483648 fits a long long but
  // not an int and fails the range test.
  if (end == t.c_str() || *end != '\0' || errno == ERANGE || v < INT_MIN || v > INT_MAX) return std::nullopt;
  return static_cast<int>(v);
}

int CSettingsStore::mReadInt(const std::string& section, const std::string& name, int defaultValue) const {
  auto text = mRead(section, name);
  if (!text) return defaultValue;
  auto v = ParseWholeInt(*text);
  return v ? *v : defaultValue;
}

std::string CSettingsStore::mReadString(const std::string& section, const std::string& name,
                                        const std::string& defaultValue) const {
  auto text = mRead(section, name);
  return text ? *text : defaultValue;
}

bool CSettingsStore::mWriteInt(const std::string& section, const std::string& name, int value) {
  return mWrite(section, name, std::to_string(value));
}

std::optional<std::string> CMemorySettingsStore::mRead(const std::string& section, const std::string& name) const {
  auto it = m_Values.find({section, name});
  if (it == m_Values.end()) return std::nullopt;
  return it->second;
}

bool CMemorySettingsStore::mWrite(const std::string& section, const std::string& name, const std::string& value) {
  // A refused write leaves the earlier value in place.
  if (m_FailWrites) return false;
  m_Values[{section, name}] = value;
  return true;
}

void CMemorySettingsStore::mRemove(const std::string& section, const std::string& name) {
  m_Values.erase({section, name});
}
