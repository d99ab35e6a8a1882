// The program: the application object with the document, the main frame, the table view, the
// course of a game and the parts of the program that start with it.

#include <QFile>
#include <QScreen>
#include <QTimer>
#include <cstdlib>
#include <memory>

#include "document/Document.h"
#include "frame/OnlinePeerFrame.h"
#include "document/PlayerStats.h"
#include "core/GameMode.h"
#include "table/EngineHooks.h"
#include "tournament/TournamentInfo.h"
#include "document/FirstRunSetup.h"
#include "widgets/GuardedApplication.h"
#include "widgets/HttpPageFetcher.h"
#include "widgets/SoundOutput.h"
#include "widgets/TavikApp.h"
#include "widgets/TavikView.h"
#include "document/TextOf.h"
#include "document/UpdateCheck.h"
#include "widgets/WindowMessages.h"
#include "flowcharts/install/InstallBiddingEngine.h"
#include "frame/GameFlow.h"
#include "frame/MainFrame.h"
#include "frame/MessageWindow.h"
#include "frame/dialogs/FirstRunPages.h"
#include "frame/dialogs/AboutDlg.h"
#include "frame/dialogs/DealCommands.h"
#include "frame/dialogs/FlowchartCommand.h"
#include "frame/dialogs/HandDisplayCommands.h"
#include "frame/dialogs/InstallGameDialogs.h"
#include "frame/dialogs/LibraryCommands.h"
#include "settings/OptionCommands.h"
#include "settings/PairOptionCommands.h"
#include "stats/ScoreDialogs.h"
#include "stats/StatisticsSheet.h"
#include "frame/dialogs/MatchCommands.h"
#include "frame/dialogs/ToolCommands.h"
#include "onlineui/OnlineCommands.h"
#include "onlineui/OnlineSession.h"
#include "onlineui/PeerPlay.h"
#include "platform/SettingsStore.h"
#include "play/CardPlayEngine.h"
#include "play/InstallDoubleDummySolver.h"

namespace {

// Runs a check inside the wait notice that says what the program is doing.
template <class F>
auto insideMessageWindow(const std::string& text, F&& check) {
  CMessageWindow window(text);
  window.mCreate(nullptr);
  QCoreApplication::processEvents();
  auto result = check();
  window.mDestroy();
  return result;
}

// The document's sounds through Qt Multimedia. For the program's tests each file played is also
// noted in the file VIVAZE_SOUND_LOG names.
class CQtSoundSink : public CSoundSink {
 public:
  explicit CQtSoundSink(CQtSoundOutput& out) : m_Out(out), m_Log(qEnvironmentVariable("VIVAZE_SOUND_LOG")) {}
  void mPlay(const std::string& path, bool wait) override {
    if (!m_Log.isEmpty()) {
      QFile log(m_Log);
      if (log.open(QIODevice::Append | QIODevice::Text)) log.write((path + "\n").c_str());
    }
    m_Out.mPlayFile(path, wait);
  }

 private:
  CQtSoundOutput& m_Out;
  QString m_Log;
};

// For the program's tests: the main window's commands that have no handler, one id a line.
void writeCommandsWithoutHandler(const CMainFrame& frame, const QString& path) {
  QFile out(path);
  if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text)) return;
  for (int command : frame.mCommandsWithoutHandler()) out.write((std::to_string(command) + "\n").c_str());
}

}  // namespace

int main(int argc, char** argv) {
  CGuardedApplication qt(argc, argv);
  QApplication::setApplicationName("Vivaze Tavik 29");
  InstallFontSubstitutions();

  std::unique_ptr<sDesktopShell> shell = MakeDesktopShellContext();
  CWindowMessages windowMessages;
  CDeferringMessages messages(windowMessages);
  shell->m_Context.m_Messages = &messages;
  if (const QScreen* screen = QGuiApplication::primaryScreen()) {
    shell->m_Context.m_ScreenWidth = screen->geometry().width();
    shell->m_Context.m_ScreenHeight = screen->geometry().height();
    shell->m_Context.m_WorkAreaWidth = screen->availableGeometry().width();
    shell->m_Context.m_WorkAreaHeight = screen->availableGeometry().height();
  }
  CSettingsStore& settings = *shell->m_Settings;
  sWindowPlacement placement;
  LoadSettings(settings, kWindowPlacementSettings, placement);
  CQtSoundOutput sound;
  std::unique_ptr<CTavik15Doc> doc;
  std::unique_ptr<CGameFlow> flow;
  std::unique_ptr<CDealCommands> dealCommands;
  std::unique_ptr<CHandDisplayCommands> handDisplayCommands;
  std::unique_ptr<CFlowchartCommand> flowchartCommand;
  std::unique_ptr<CLibraryCommands> libraryCommands;
  std::unique_ptr<CMatchCommands> matchCommands;
  std::unique_ptr<CToolCommands> toolCommands;
  std::unique_ptr<COnlineTablePlay> onlinePlay;
  std::unique_ptr<CPeerPlay> peerPlay;
  CMainFrame* frame = nullptr;

  // A tournament board's pair result completes the deal waiting in the players' statistics.
  SetTournamentStatisticsHook(CompletePendingTournamentDeal);

  sStartupHooks hooks;
  hooks.m_CreateMainWindow = [&]() -> QWidget* {
    InstallBiddingEngine();
    InstallDoubleDummySolver();
    InstallCardPlayEngine();
    // The mode queries of the layers below read the document's mode; the players' statistics are
    // recorded through the sink.
    SetGameModeSource([&doc] { return doc && doc->m_pGameData ? doc->m_pGameData->m_GameMode : 0; });
    SetStatisticsSink(MakePlayerStatsSink());
    doc = std::make_unique<CTavik15Doc>(shell->m_Context);
    if (doc->mStartRefused()) return nullptr;
    doc->m_SoundPlayer.mSetSink(std::make_shared<CQtSoundSink>(sound));
    auto* view = new CTavikView;
    frame = new CMainFrame(view, placement, view->mLook().m_ProgramFolder);
    flow = std::make_unique<CGameFlow>(*doc, *frame, *view);
    InstallGameDialogs(*flow, frame);
    InstallPairOptionCommands(*doc, *frame);
    InstallOnlinePeerFrame(*frame, *doc);
    InstallOptionCommands(*doc, *frame, *view);
    InstallScoreDialogs(*flow, frame);
    InstallStatisticsCommand(*doc, *frame);
    InstallApplicationCommands(*frame, view->mLook().m_ProgramFolder);
    dealCommands = std::make_unique<CDealCommands>(*doc, *frame, *view, *flow);
    handDisplayCommands = std::make_unique<CHandDisplayCommands>(*doc, *frame, *flow);
    flowchartCommand = std::make_unique<CFlowchartCommand>(*doc, *frame, *flow, view->mLook().m_ProgramFolder);
    libraryCommands = std::make_unique<CLibraryCommands>(*doc, *frame, *flow, view->mLook().m_ProgramFolder);
    InstallLibraryDialogs(*libraryCommands, frame);
    matchCommands = std::make_unique<CMatchCommands>(*doc, *frame, *flow);
    InstallMatchDialogs(*matchCommands, *flow, frame);
    toolCommands = std::make_unique<CToolCommands>(*doc, *frame, *flow, view->mLook().m_ProgramFolder);
    InstallToolDialogs(*toolCommands, frame);
    onlinePlay = InstallOnlinePlay(*doc, *frame, *view, *flow, *dealCommands);
    peerPlay = std::make_unique<CPeerPlay>(*doc, *frame, *flow, *view);
    onlinePlay->m_StartPeerSession = [&] { peerPlay->mStart(); };
    windowMessages.mSetOwner(frame);
    // The display settings record saves the placement too when the program ends: it keeps the
    // frame's values.
    frame->m_PlacementSaved = [&] {
      sGuiData& gui = *doc->m_pGuiData;
      gui.m_WinSize_cx = placement.m_WinSize_cx;
      gui.m_WinSize_cy = placement.m_WinSize_cy;
      gui.m_WinPos_x = placement.m_WinPos_x;
      gui.m_WinPos_y = placement.m_WinPos_y;
      gui.m_WinStatus = placement.m_WinStatus;
      SaveSettings(settings, kWindowPlacementSettings, placement);
      settings.mFlush();
    };
    // The greetings obey the sound switches of the display settings.
    frame->m_PlayGoodbyeSound = [&] { doc->m_SoundPlayer.mPlayGoodbyeSound(); };
    frame->mUpdateStatusBar(false, "");
    return frame;
  };
  hooks.m_SetInitialDealNumber = [&] { doc->m_pGameData->mDrawFirstDealNumber(); };
  hooks.m_IsFirstRun = [&] { return TakeFirstRunMarker(*shell->m_MachineSettings); };
  CFirstRunDialogPages firstRunPages(nullptr);
  hooks.m_RunFirstRunSetup = [&] {
    return RunFirstRunSetup(
        sFirstRunSetup{*doc->m_pGameData, doc->m_WorkProfile, doc->m_WorkProfileName, &firstRunPages, {}, {}});
  };
  // The update and news checks ask the server the user's settings name, when they name one; they
  // only compare a version text and show a news text, nothing fetched is stored or run.
  std::unique_ptr<CPageFetcher> fetcher;
  sUpdateCheck check{shell->m_Settings.get(), shell->m_MachineSettings.get(), &messages, nullptr};
  auto useServer = [&] {
    if (!fetcher) fetcher = MakeUpdateFetcher(*doc->m_pGuiData);
    check.m_Fetcher = fetcher.get();
  };
  hooks.m_AutoCheckForUpdate = [&] { return settings.mReadInt("Settings", "AutoCheckForUpdate", 1) != 0; };
  hooks.m_AutoCheckForMessage = [&] { return settings.mReadInt("Settings", "AutoCheckForMessage", 1) != 0; };
  hooks.m_RunUpdateCheck = [&] {
    useServer();
    if (!fetcher) return false;
    return insideMessageWindow(TextOf(9219, "Checking for an update..."), [&] { return CheckForUpdate(check); });
  };
  hooks.m_RunNewsCheck = [&] {
    useServer();
    if (!fetcher) return;
    std::string lines[2];
    if (insideMessageWindow(TextOf(9381, "Checking for message updates..."),
                            [&] { return CheckForMessage(check, lines); })) {
      doc->m_pGuiData->m_NewsLines[0] = lines[0];
      doc->m_pGuiData->m_NewsLines[1] = lines[1];
    }
  };
  hooks.m_PlayWelcomeSound = [&] {
    if (doc) doc->m_SoundPlayer.mPlayWelcomeSound();
  };
  hooks.m_PostCommand = [&](int command) {
    if (frame) frame->mPostCommand(command);
  };
  CTavikApp app(hooks);
  if (!app.InitInstance()) return 1;

  if (const QString path = qEnvironmentVariable("VIVAZE_UNHANDLED_COMMANDS"); !path.isEmpty() && frame)
    writeCommandsWithoutHandler(*frame, path);
  // For tests and screenshots: close the window normally after a while.
  const int quitAfter = qEnvironmentVariableIntValue("VIVAZE_QUIT_AFTER_MS");
  if (quitAfter > 0) QTimer::singleShot(quitAfter, frame, [frame] { frame->close(); });
  const int rc = qt.exec();
  // The flow lets go of the windows and the table before they go; the document goes last.
  // The online client stops and is joined while the windows it answers still stand; the session,
  // whose rules the frame asks until it goes, goes after the frame.
  if (doc) doc->mEndOnlineClient();
  flowchartCommand.reset();
  toolCommands.reset();
  matchCommands.reset();
  libraryCommands.reset();
  dealCommands.reset();
  handDisplayCommands.reset();
  flow.reset();
  peerPlay.reset();
  delete frame;
  onlinePlay.reset();
  doc.reset();
  SetGameModeSource(nullptr);
  return rc + app.ExitInstance();
}
