#pragma once
// The per-user settings: integers and texts under a section and a value name, as the settings
// records keep them. The records above this layer see only this interface; the program uses an
// INI file in the user's configuration folder (IniSettingsStore.h) and the tests an in-memory
// store.

#include <map>
#include <optional>
#include <string>
#include <utility>

class CSettingsStore {
 public:
  virtual ~CSettingsStore() = default;

  // The stored text of the value, or nothing when it is absent.
  virtual std::optional<std::string> mRead(const std::string& section, const std::string& name) const = 0;
  // False when the value could not be stored.
  virtual bool mWrite(const std::string& section, const std::string& name, const std::string& value) = 0;
  virtual void mRemove(const std::string& section, const std::string& name) = 0;
  // Makes every write so far durable; false when that failed.
  virtual bool mFlush() { return true; }

  // An integer value: absent or not a whole decimal number fitting an int gives the default.
  int mReadInt(const std::string& section, const std::string& name, int defaultValue) const;
  std::string mReadString(const std::string& section, const std::string& name, const std::string& defaultValue) const;
  bool mWriteInt(const std::string& section, const std::string& name, int value);
  bool mWriteString(const std::string& section, const std::string& name, const std::string& value) {
    return mWrite(section, name, value);
  }
};

// Settings held in memory only; a test can make every write fail.
class CMemorySettingsStore : public CSettingsStore {
 public:
  std::optional<std::string> mRead(const std::string& section, const std::string& name) const override;
  bool mWrite(const std::string& section, const std::string& name, const std::string& value) override;
  void mRemove(const std::string& section, const std::string& name) override;

  bool m_FailWrites = false;
  std::map<std::pair<std::string, std::string>, std::string> m_Values;
};

// A whole decimal number with an optional sign that fits an int, surrounding blanks allowed.
std::optional<int> ParseWholeInt(const std::string& text);
