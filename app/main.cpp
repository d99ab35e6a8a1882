// The program: the application object with the main frame, the table view and the parts of the
// program that start with it.

#include <QApplication>
#include <QDir>
#include <QSettings>
#include <QStandardPaths>
#include <QTimer>
#include <cstdlib>

#include "app/SoundOutput.h"
#include "app/TavikApp.h"
#include "app/TavikView.h"
#include "frame/MainFrame.h"

namespace {

QString settingsFile() {
  return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + "/Orvane/Vivaze Tavik 29.ini";
}

void loadPlacement(sWindowPlacement& p) {
  QSettings s(settingsFile(), QSettings::IniFormat);
  s.beginGroup("TavikGuiData");
  p.m_WinSize_cx = s.value("m_WinSize_cx", -1).toInt();
  p.m_WinSize_cy = s.value("m_WinSize_cy", -1).toInt();
  p.m_WinPos_x = s.value("m_WinPos_x", -1).toInt();
  p.m_WinPos_y = s.value("m_WinPos_y", -1).toInt();
  p.m_WinStatus = s.value("m_WinStatus", -1).toInt();
}

void savePlacement(const sWindowPlacement& p) {
  QSettings s(settingsFile(), QSettings::IniFormat);
  s.beginGroup("TavikGuiData");
  s.setValue("m_WinSize_cx", p.m_WinSize_cx);
  s.setValue("m_WinSize_cy", p.m_WinSize_cy);
  s.setValue("m_WinPos_x", p.m_WinPos_x);
  s.setValue("m_WinPos_y", p.m_WinPos_y);
  s.setValue("m_WinStatus", p.m_WinStatus);
}

}  // namespace

int main(int argc, char** argv) {
  QApplication qt(argc, argv);
  QApplication::setApplicationName("Vivaze Tavik 29");
  InstallFontSubstitutions();

  sWindowPlacement placement;
  loadPlacement(placement);
  CQtSoundOutput sound;
  CMainFrame* frame = nullptr;

  sStartupHooks hooks;
  hooks.m_CreateMainWindow = [&]() -> QWidget* {
    auto* view = new CTavikView;
    frame = new CMainFrame(view, placement, view->mLook().m_ProgramFolder);
    frame->m_PlacementSaved = [&] { savePlacement(placement); };
    frame->m_PlayGoodbyeSound = [&, folder = view->mLook().m_ProgramFolder] {
      sound.mPlayFile(folder + "Sounds/Goodbye/bye-" + std::to_string(std::rand() % 3 + 1) + ".wav", true);
    };
    frame->mUpdateStatusBar(false, "");
    return frame;
  };
  hooks.m_PlayWelcomeSound = [&] {
    if (gpTavikView) sound.mPlayFile(gpTavikView->mLook().m_ProgramFolder + "Sounds/Welcome/welcome-1.wav", false);
  };
  hooks.m_PostCommand = [&](int command) {
    if (frame) frame->mPostCommand(command);
  };
  CTavikApp app(hooks);
  if (!app.InitInstance()) return 1;

  // For tests and screenshots: close the window normally after a while.
  const int quitAfter = qEnvironmentVariableIntValue("VIVAZE_QUIT_AFTER_MS");
  if (quitAfter > 0) QTimer::singleShot(quitAfter, frame, [frame] { frame->close(); });
  const int rc = qt.exec();
  delete frame;
  return rc + app.ExitInstance();
}
