#pragma once
// What the shell's records need from the machine they run on: the settings stores, the message
// boxes, the folders, the screen and the clock. The program fills it from the platform layer
// (MakeDesktopShellContext); tests fill it with in-memory stores and temporary folders.

#include <ctime>
#include <functional>
#include <memory>
#include <string>

class CSettingsStore;
class CUserMessages;

struct sShellContext {
  CSettingsStore* m_Settings = nullptr;         // per-user settings
  CSettingsStore* m_MachineSettings = nullptr;  // per-machine values
  CUserMessages* m_Messages = nullptr;
  std::string m_DataRoot;       // the user's application-data folder, "" when it cannot be found
  std::string m_ProgramFolder;  // the program's own data folder, ending in "/"
  // The screen and its work area in pixels, as the window layer measured them.
  int m_ScreenWidth = 1920, m_ScreenHeight = 1080;
  int m_WorkAreaWidth = 1920, m_WorkAreaHeight = 1040;
  std::function<long long()> m_Clock = [] { return static_cast<long long>(std::time(nullptr)); };
};

// The context of the running program: the INI settings files in the user's configuration folder,
// the XDG data folder, the program folder of the installation, messages on the standard error
// stream until a window layer replaces them. It owns the stores it makes.
struct sDesktopShell {
  std::unique_ptr<CSettingsStore> m_Settings;
  std::unique_ptr<CSettingsStore> m_MachineSettings;
  std::unique_ptr<CUserMessages> m_Messages;
  sShellContext m_Context;
};
std::unique_ptr<sDesktopShell> MakeDesktopShellContext();
