#include "document/ShellContext.h"

#include "document/UserMessages.h"
#include "platform/Folders.h"
#include "platform/IniSettingsStore.h"

namespace {
// Without a configuration folder (no HOME) nothing may be written: a relative path would put the
// settings file into whatever folder the program was started from. The values then live in
// memory only, and the start is refused once the data folder is found missing too.
std::unique_ptr<CSettingsStore> settingsStore(const std::string& path) {
  if (path.empty()) return std::make_unique<CMemorySettingsStore>();
  return std::make_unique<CIniSettingsStore>(path);
}
}  // namespace

std::unique_ptr<sDesktopShell> MakeDesktopShellContext() {
  auto shell = std::make_unique<sDesktopShell>();
  shell->m_Settings = settingsStore(UserSettingsFilePath());
  shell->m_MachineSettings = settingsStore(MachineSettingsFilePath());
  shell->m_Messages = std::make_unique<CConsoleMessages>();
  shell->m_Context.m_Settings = shell->m_Settings.get();
  shell->m_Context.m_MachineSettings = shell->m_MachineSettings.get();
  shell->m_Context.m_Messages = shell->m_Messages.get();
  shell->m_Context.m_DataRoot = UserDataRootFolder();
  shell->m_Context.m_ProgramFolder = ProgramDataFolder();
  return shell;
}
