// The program: the application object with the main frame, the table view and the parts of the
// program that start with it.

#include <QApplication>
#include <QTimer>
#include <cstdlib>

#include "app/SoundOutput.h"
#include "app/TavikApp.h"
#include "app/TavikView.h"
#include "frame/MainFrame.h"
#include "platform/IniSettingsStore.h"

namespace {

const char* const kGui = "TavikGuiData";

void loadPlacement(const CSettingsStore& s, sWindowPlacement& p) {
  // -1 is the default passed for a value that is not stored, here and for the four below.
  p.m_WinSize_cx = s.mReadInt(kGui, "m_WinSize_cx", -1);
  p.m_WinSize_cy = s.mReadInt(kGui, "m_WinSize_cy", -1);
  p.m_WinPos_x = s.mReadInt(kGui, "m_WinPos_x", -1);
  p.m_WinPos_y = s.mReadInt(kGui, "m_WinPos_y", -1);
  p.m_WinStatus = s.mReadInt(kGui, "m_WinStatus", -1);
}

void savePlacement(CSettingsStore& s, const sWindowPlacement& p) {
  s.mWriteInt(kGui, "m_WinSize_cx", p.m_WinSize_cx);
  s.mWriteInt(kGui, "m_WinSize_cy", p.m_WinSize_cy);
  s.mWriteInt(kGui, "m_WinPos_x", p.m_WinPos_x);
  s.mWriteInt(kGui, "m_WinPos_y", p.m_WinPos_y);
  s.mWriteInt(kGui, "m_WinStatus", p.m_WinStatus);
  // Writes the values out at once instead of leaving them to the end of the program.
  s.mFlush();
}

}  // namespace

int main(int argc, char** argv) {
  QApplication qt(argc, argv);
  QApplication::setApplicationName("Vivaze Tavik 29");
  InstallFontSubstitutions();

  CIniSettingsStore settings(UserSettingsFilePath());
  sWindowPlacement placement;
  loadPlacement(settings, placement);
  CQtSoundOutput sound;
  // Stays null until m_CreateMainWindow has run. The hooks capture it by reference, so they see
  // the frame as soon as it exists.
  CMainFrame* frame = nullptr;

  sStartupHooks hooks;
  hooks.m_CreateMainWindow = [&]() -> QWidget* {
    auto* view = new CTavikView;
    frame = new CMainFrame(view, placement, view->mLook().m_ProgramFolder);
    frame->m_PlacementSaved = [&] { savePlacement(settings, placement); };
    // The folder is copied into the lambda, so the sound needs no view when it is played.
    frame->m_PlayGoodbyeSound = [&, folder = view->mLook().m_ProgramFolder] {
      // rand() % 3 + 1 picks file 1, 2 or 3. Waiting lets the sound finish before the program goes
      // on closing.
      sound.mPlayFile(folder + "Sounds/Goodbye/bye-" + std::to_string(std::rand() % 3 + 1) + ".wav", true);
    };
    frame->mUpdateStatusBar(false, "");
    return frame;
  };
  hooks.m_PlayWelcomeSound = [&] {
    // Does not wait, so startup continues while the sound plays.
    if (gpTavikView) sound.mPlayFile(gpTavikView->mLook().m_ProgramFolder + "Sounds/Welcome/welcome-1.wav", false);
  };
  hooks.m_PostCommand = [&](int command) {
    // Commands posted before the frame exists are dropped.
    if (frame) frame->mPostCommand(command);
  };
  CTavikApp app(hooks);
  if (!app.InitInstance()) return 1;

  // For tests and screenshots: close the window normally after a while.
  const int quitAfter = qEnvironmentVariableIntValue("VIVAZE_QUIT_AFTER_MS");
  // With the frame as context object, the timer call is dropped if the frame is destroyed first.
  if (quitAfter > 0) QTimer::singleShot(quitAfter, frame, [frame] { frame->close(); });
  const int rc = qt.exec();
  // Deleted by hand while settings, placement and sound still exist, because the frame's callbacks
  // refer to them.
  delete frame;
  return rc + app.ExitInstance();
}
