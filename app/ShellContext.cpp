/*
 * Assembles the settings stores, message sink and folders of a shell that runs without windows.
 * The shell owns the objects and its m_Context points to them.
 */
#include "app/ShellContext.h"

#include "app/UserMessages.h"
#include "platform/Folders.h"
#include "platform/IniSettingsStore.h"

std::unique_ptr<sDesktopShell> MakeDesktopShellContext() {
  auto shell = std::make_unique<sDesktopShell>();
  shell->m_Settings = std::make_unique<CIniSettingsStore>(UserSettingsFilePath());
  shell->m_MachineSettings = std::make_unique<CIniSettingsStore>(MachineSettingsFilePath());
  shell->m_Messages = std::make_unique<CConsoleMessages>();
  // These are borrowed pointers, so m_Context must not be used after the shell is gone.
  shell->m_Context.m_Settings = shell->m_Settings.get();
  shell->m_Context.m_MachineSettings = shell->m_MachineSettings.get();
  shell->m_Context.m_Messages = shell->m_Messages.get();
  shell->m_Context.m_DataRoot = UserDataRootFolder();
  shell->m_Context.m_ProgramFolder = ProgramDataFolder();
  return shell;
}
