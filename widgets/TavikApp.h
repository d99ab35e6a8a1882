#pragma once
// The application object: makes the program ready in a fixed order, refuses a second running
// copy, and shows the main window with the opening screen. What other parts of the program do
// at start-up (settings, the first run, the update and news checks, the welcome sound) comes in
// through hooks, so this object depends on none of them.

#include <QWidget>
#include <ctime>
#include <functional>
#include <memory>
#include <string>

#include "widgets/SingleInstance.h"

struct sStartupHooks {
  std::function<QWidget*()> m_CreateMainWindow;  // document, frame and view; null: failed
  std::function<void()> m_SetInitialDealNumber;
  std::function<bool()> m_IsFirstRun;          // reads and sets the first-run marker
  std::function<int()> m_RunFirstRunSetup;     // the page it ended on
  std::function<bool()> m_AutoCheckForUpdate;  // the setting, default on
  std::function<bool()> m_AutoCheckForMessage;
  std::function<bool()> m_RunUpdateCheck;  // true: a newer version exists
  std::function<void()> m_RunNewsCheck;
  std::function<void()> m_PlayWelcomeSound;
  std::function<void(int command)> m_PostCommand;  // to the main frame
  std::function<void(const std::string&)> m_ShowStopMessage;
  std::function<std::time_t()> m_Now;
};

class CTavikApp {
 public:
  explicit CTavikApp(sStartupHooks hooks, std::string lockFolder = {});

  // True when the program is to run; false to end at once (a second copy, a failed window).
  bool InitInstance();
  int ExitInstance() { return 0; }

  QWidget* mMainWindow() const { return m_MainWindow; }
  bool mIsFirstRun() const { return m_FirstRun; }

  // Whole days since 1 January 2000 of a calendar time.
  static long DaysSince2000(std::time_t now) { return long(now / 86400 - 10957); }
  static bool IsUpdateCheckDay(std::time_t now) { return DaysSince2000(now) % 10 == 0; }
  // The help path with ".chm" in place of every ".HLP".
  static std::string HelpPathWithChm(std::string path);

 private:
  sStartupHooks m_Hooks;
  CSingleInstance m_Instance;
  QWidget* m_MainWindow = nullptr;
  bool m_FirstRun = false;
};

// Shows a message with the stop icon; without a screen it goes to the error stream.
void ShowStopMessage(const std::string& text);
