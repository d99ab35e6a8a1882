/*
 * Runs the start-up sequence: take the instance lock, create the main window hidden, do the
 * first-run set-up and the update and news checks, then show the window and post follow-up
 * commands. The steps are supplied as hooks, and an unset hook is skipped or replaced by a
 * default, except that start-up fails without a main window.
 */
#include "widgets/TavikApp.h"

#include <QGuiApplication>
#include <QMessageBox>
#include <cstdio>

#include "document/FrameCommands.h"
#include "document/TextOf.h"

void ShowStopMessage(const std::string& text) {
  // Written before the platform test so that the text still comes out where no box is shown.
  std::fprintf(stderr, "%s\n", text.c_str());
  const QString platform = QGuiApplication::platformName();
  // Without a real screen nobody could close the box.
  if (platform == "offscreen" || platform == "minimal") return;
  QMessageBox::critical(nullptr, "Vivaze Tavik 29", QString::fromStdString(text));
}

CTavikApp::CTavikApp(sStartupHooks hooks, std::string lockFolder) : m_Hooks(std::move(hooks)), m_Instance(lockFolder) {}

// Replaces each upper-case .HLP, wherever it stands in the path; other spellings stay. Both
// endings have four characters, so the search resumes just after the replacement.
std::string CTavikApp::HelpPathWithChm(std::string path) {
  for (std::size_t at = path.find(".HLP"); at != std::string::npos; at = path.find(".HLP", at + 4))
    path.replace(at, 4, ".chm");
  return path;
}

bool CTavikApp::InitInstance() {
  if (!m_Instance.mAcquire()) {
    const std::string text = TextOf(2559, "Vivaze Tavik 29 is already running!");
    if (m_Hooks.m_ShowStopMessage)
      m_Hooks.m_ShowStopMessage(text);
    else
      ShowStopMessage(text);
    return false;
  }
  // The program needs no COM and no 3-D control set-up on this platform.
  m_MainWindow = m_Hooks.m_CreateMainWindow ? m_Hooks.m_CreateMainWindow() : nullptr;
  if (!m_MainWindow) return false;
  m_MainWindow->hide();
  if (m_Hooks.m_SetInitialDealNumber) m_Hooks.m_SetInitialDealNumber();
  // Page 0 matches neither page tested at the end, so without a set-up run no options command is
  // posted.
  int firstRunPage = 0;
  if (m_Hooks.m_IsFirstRun && m_Hooks.m_IsFirstRun()) {
    m_FirstRun = true;
    if (m_Hooks.m_RunFirstRunSetup) firstRunPage = m_Hooks.m_RunFirstRunSetup();
  }
  const std::time_t now = m_Hooks.m_Now ? m_Hooks.m_Now() : std::time(nullptr);
  bool newer = false;
  // Without a hook to ask, the automatic check counts as switched on; the news check below does
  // the same.
  const bool autoUpdate = m_Hooks.m_AutoCheckForUpdate ? m_Hooks.m_AutoCheckForUpdate() : true;
  if (IsUpdateCheckDay(now) && autoUpdate && m_Hooks.m_RunUpdateCheck) newer = m_Hooks.m_RunUpdateCheck();
  const bool autoMessage = m_Hooks.m_AutoCheckForMessage ? m_Hooks.m_AutoCheckForMessage() : true;
  if (autoMessage && m_Hooks.m_RunNewsCheck) m_Hooks.m_RunNewsCheck();
  if (m_Hooks.m_PlayWelcomeSound) m_Hooks.m_PlayWelcomeSound();
  m_MainWindow->show();
  m_MainWindow->update();
  // The result of the check is held until here so that the command is posted only once the window
  // has been shown.
  if (newer && m_Hooks.m_PostCommand) m_Hooks.m_PostCommand(ID_CHECK_FOR_UPDATE);
  // The first-run wizard ended on its summary page (8) or imported an older version (4).
  if (m_FirstRun && (firstRunPage == 8 || firstRunPage == 4) && m_Hooks.m_PostCommand)
    m_Hooks.m_PostCommand(ID_NS_PAIR_OPTIONS);
  m_MainWindow->setWindowTitle("Vivaze Tavik 29");
  return true;
}
