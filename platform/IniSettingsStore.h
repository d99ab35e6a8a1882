#pragma once
// Settings in an INI file: one [section] per settings section, value names as they are.

#include <memory>
#include <string>

#include "platform/SettingsStore.h"

class QSettings;

class CIniSettingsStore : public CSettingsStore {
 public:
  explicit CIniSettingsStore(const std::string& filePath);
  ~CIniSettingsStore() override;
  CIniSettingsStore(const CIniSettingsStore&) = delete;
  CIniSettingsStore& operator=(const CIniSettingsStore&) = delete;

  std::optional<std::string> mRead(const std::string& section, const std::string& name) const override;
  bool mWrite(const std::string& section, const std::string& name, const std::string& value) override;
  void mRemove(const std::string& section, const std::string& name) override;
  bool mFlush() override;

  const std::string& mFilePath() const { return m_Path; }

 private:
  std::string m_Path;
  std::unique_ptr<QSettings> m_Settings;
};

// The per-user settings file of the program: "Orvane/Vivaze Tavik 29.ini" in the user's
// configuration folder ($XDG_CONFIG_HOME, else ~/.config); empty when that folder is unknown.
std::string UserSettingsFilePath();
// The per-machine values (the program's own folder, the first-run marker) have no machine-wide
// store on this platform; they live in a second file beside the per-user one.
std::string MachineSettingsFilePath();
