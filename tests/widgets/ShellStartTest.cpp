/*
 * Tests program start-up at two levels. CSingleInstance and CTavikApp run inside the test process,
 * with hooks standing in for the window, the checks and the clock, so the order of steps can be
 * recorded. The built program is then run as a real process in a throwaway home folder, to see its
 * lock, its exit codes and its saved settings. The last tests cover the sound output and the
 * installed sound files.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QProcess>
#include <QThread>
#include <QSettings>
#include <QTemporaryDir>

#include "GuiTestSupport.h"
#include "document/FrameCommands.h"
#include "widgets/SoundOutput.h"
#include "widgets/TavikApp.h"

namespace {

// The program run as a separate process with its own user folders.
struct Program {
  // Declared before the process so that it is destroyed after it: the folder is removed once the
  // child has gone.
  QTemporaryDir home;
  QProcess process;
  Program() {
    QDir(home.path()).mkpath("run");
    // Qt expects the runtime folder to be open to its owner alone, and complains about wider
    // permissions.
    QFile::setPermissions(home.path() + "/run", QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("XDG_RUNTIME_DIR", home.path() + "/run");
    env.insert("XDG_CONFIG_HOME", home.path() + "/config");
    env.insert("XDG_DATA_HOME", home.path() + "/data");
    env.insert("QT_QPA_PLATFORM", "offscreen");
    process.setProcessEnvironment(env);
    // Not the first run on this machine: the first-run questions would wait for an answer.
    QDir(home.path()).mkpath("config/Orvane");
    // In Qt's INI escaping %25 stands for a percent sign and %20 for a space, so the section name
    // keeps a literal %5C where a backslash belongs.
    QFile marker(home.path() + "/config/Orvane/Vivaze Tavik 29 machine.ini");
    if (marker.open(QIODevice::WriteOnly))
      marker.write("[SOFTWARE%255COrvane%255CVivaze%20Tavik%2029]\nOld%20Prefs%20Transferred=yes\n");
  }
  // Adds the quit delay to the stored environment before starting, since a running process no
  // longer sees changes. The value stays there, so a copy of this environment carries it too.
  void start(int quitAfterMs) {
    QProcessEnvironment env = process.processEnvironment();
    env.insert("VIVAZE_QUIT_AFTER_MS", QString::number(quitAfterMs));
    process.setProcessEnvironment(env);
    process.start(VIVAZE_PROGRAM, {});
  }
};

}  // namespace

TEST(SingleInstance, ASecondLockIsRefusedUntilTheFirstGoes) {
  QTemporaryDir dir;
  // Held by pointer so the test can destroy it, and so release the lock, while the second instance
  // still exists.
  auto first = std::make_unique<CSingleInstance>(dir.path().toStdString());
  ASSERT_TRUE(first->mAcquire());
  CSingleInstance second(dir.path().toStdString());
  EXPECT_FALSE(second.mAcquire());
  first.reset();
  EXPECT_TRUE(second.mAcquire());
}

TEST(TavikApp, ASecondCopyStopsWithTheMessage) {
  QTemporaryDir dir;
  // Takes the lock in the same folder the application gets below, so InitInstance must fail before
  // it asks for a main window.
  CSingleInstance running(dir.path().toStdString());
  ASSERT_TRUE(running.mAcquire());
  std::string shown;
  bool created = false;
  sStartupHooks hooks;
  hooks.m_ShowStopMessage = [&](const std::string& t) { shown = t; };
  hooks.m_CreateMainWindow = [&]() -> QWidget* {
    created = true;
    return nullptr;
  };
  CTavikApp app(hooks, dir.path().toStdString());
  EXPECT_FALSE(app.InitInstance());
  EXPECT_EQ(shown, "Vivaze Tavik 29 is already running!");
  EXPECT_FALSE(created);
}

TEST(TavikApp, StartUpRunsItsStepsInOrder) {
  QTemporaryDir dir;
  std::vector<std::string> steps;
  // Declared before the application object, so it outlives it; the hook hands out a plain pointer
  // to it.
  QWidget window;
  sStartupHooks hooks;
  hooks.m_CreateMainWindow = [&]() -> QWidget* {
    steps.push_back("window");
    return &window;
  };
  hooks.m_SetInitialDealNumber = [&] { steps.push_back("deal number"); };
  hooks.m_IsFirstRun = [&] { return false; };
  hooks.m_RunUpdateCheck = [&] {
    steps.push_back("update");
    return true;
  };
  hooks.m_RunNewsCheck = [&] { steps.push_back("news"); };
  // Notes whether the window was already visible. The expected list has plain "welcome", so the
  // sound must come before the window is shown.
  hooks.m_PlayWelcomeSound = [&] { steps.push_back(window.isVisible() ? "welcome after show" : "welcome"); };
  hooks.m_PostCommand = [&](int c) { steps.push_back("post " + std::to_string(c)); };
  // 1 January 2000 plus 9000 days: a tenth day.
  hooks.m_Now = [] { return std::time_t(86400) * (10957 + 9000) + 3600; };
  CTavikApp app(hooks, dir.path().toStdString());
  ASSERT_TRUE(app.InitInstance());
  // The update hook answered true, and the update command is expected as a posted command after
  // the other steps, not between them.
  EXPECT_EQ(steps, (std::vector<std::string>{"window", "deal number", "update", "news", "welcome",
                                             "post " + std::to_string(ID_CHECK_FOR_UPDATE)}));
  EXPECT_TRUE(window.isVisible());
  EXPECT_EQ(window.windowTitle(), "Vivaze Tavik 29");
}

// The pair-profile command follows a first run that ended on the summary page or imported an
// older version's settings; a closed wizard, or its other closing page, posts nothing.
TEST(TavikApp, TheFirstRunShowsTheCardOnlyAfterTheSummaryOrAnImport) {
  // The page is what the first-run hook returns; 8 and 4 must lead to the posted command, 9 and -1
  // must not.
  const struct {
    int page;
    bool posted;
  } cases[] = {{8, true}, {4, true}, {9, false}, {-1, false}};
  for (const auto& c : cases) {
    // A new folder for each case keeps the lock and any files of one pass away from the next.
    QTemporaryDir dir;
    QWidget window;
    std::vector<int> posted;
    sStartupHooks hooks;
    hooks.m_CreateMainWindow = [&]() -> QWidget* { return &window; };
    hooks.m_IsFirstRun = [] { return true; };
    hooks.m_RunFirstRunSetup = [&] { return c.page; };
    hooks.m_PostCommand = [&](int command) { posted.push_back(command); };
    // Day 3 after 1 January 2000 is not a multiple of ten, so no update command can mix with the
    // one under test.
    hooks.m_Now = [] { return std::time_t(86400) * (10957 + 3); };  // no update check
    CTavikApp app(hooks, dir.path().toStdString());
    ASSERT_TRUE(app.InitInstance());
    EXPECT_TRUE(app.mIsFirstRun());
    EXPECT_EQ(posted, c.posted ? std::vector<int>{ID_NS_PAIR_OPTIONS} : std::vector<int>{}) << c.page;
  }
}

TEST(TavikApp, UpdateDaysAndHelpPath) {
  // 10957 is the number of days from 1 January 1970 to 1 January 2000, so this is day 0, which
  // counts as a check day. Day 13 does not.
  EXPECT_TRUE(CTavikApp::IsUpdateCheckDay(std::time_t(86400) * 10957));
  EXPECT_FALSE(CTavikApp::IsUpdateCheckDay(std::time_t(86400) * (10957 + 13)));
  // Day 20 plus 86399 seconds is the last second of that day: the time of day must be dropped
  // before the division by ten.
  EXPECT_TRUE(CTavikApp::IsUpdateCheckDay(std::time_t(86400) * (10957 + 20) + 86399));
  EXPECT_EQ(CTavikApp::HelpPathWithChm("/p/TAVIK.HLP"), "/p/TAVIK.chm");
  // Each upper-case .HLP is replaced, even inside a folder name, while the lower-case ending below
  // stays as it is.
  EXPECT_EQ(CTavikApp::HelpPathWithChm("/a.HLP/b.HLP"), "/a.chm/b.chm");
  EXPECT_EQ(CTavikApp::HelpPathWithChm("/p/tavik.hlp"), "/p/tavik.hlp");
}

TEST(Program, StartsSavesItsPlacementOnCloseAndRefusesASecondCopy) {
  Program first;
  // The 6000 ms must outlast the 2500 ms wait plus the start of the second copy. With less time
  // the first copy could be gone, and its lock with it.
  first.start(6000);
  ASSERT_TRUE(first.process.waitForStarted(10000));
  QThread::msleep(2500);  // the first copy is up and holds the lock
  QProcess second;
  // The same environment means the same user folders, which is what makes the two copies meet.
  second.setProcessEnvironment(first.process.processEnvironment());
  second.start(VIVAZE_PROGRAM, {});
  ASSERT_TRUE(second.waitForFinished(20000));
  EXPECT_NE(second.exitCode(), 0);
  EXPECT_TRUE(second.readAllStandardError().contains("Vivaze Tavik 29 is already running!"));
  ASSERT_TRUE(first.process.waitForFinished(30000));
  EXPECT_EQ(first.process.exitCode(), 0) << first.process.readAllStandardError().toStdString();
  // Read only after the first process has ended, because the placement is saved on closing. The
  // default of -1 makes a missing key fail the checks.
  QSettings saved(first.home.path() + "/config/Orvane/Vivaze Tavik 29.ini", QSettings::IniFormat);
  EXPECT_GT(saved.value("TavikGuiData/m_WinSize_cx", -1).toInt(), 0);
  EXPECT_GT(saved.value("TavikGuiData/m_WinSize_cy", -1).toInt(), 0);
  EXPECT_EQ(saved.value("TavikGuiData/m_WinStatus", -1).toInt(), 1);
}

TEST(SoundOutput, SilentWithoutAFileOrADevice) {
  CQtSoundOutput sound;
  sound.mPlayFile("/nonexistent/Sounds/Bids/3-NT.wav", true);
  // Outcome 2 is expected with or without an audio device, so a missing file must be noticed
  // first.
  EXPECT_EQ(sound.mLastOutcome(), 2);
  // The backslashes are deliberate: the path must be converted to local separators, or the file
  // would count as missing and give 2.
  const std::string real = guitest::assetFolder() + "Sounds\\Bids\\3-NT.wav";
  sound.mPlayFile(real, false);
  EXPECT_EQ(sound.mLastOutcome(), CQtSoundOutput::HasAudioDevice() ? 1 : 3);
}

TEST(Sounds, EveryNamedFileIsInstalled) {
  const std::string root = guitest::assetFolder() + "Sounds/";
  std::vector<std::string> names = {"Bids/pass.wav",         "Bids/double.wav",    "Bids/redouble.wav",
                                    "hints/hint-1.wav",      "hints/hint-2.wav",   "hints/hint-3.wav",
                                    "Welcome/welcome-1.wav", "Clicks/click_1.wav", "Clicks/Ping.wav",
                                    "Clicks/Pop.wav",        "Clicks/Tink.wav"};
  for (int i = 1; i <= 3; ++i) {
    names.push_back("Goodbye/bye-" + std::to_string(i) + ".wav");
    names.push_back("Approvals/congr-" + std::to_string(i) + ".wav");
  }
  const char* strains[5] = {"C", "D", "H", "S", "NT"};
  for (int level = 1; level <= 7; ++level)
    for (const char* s : strains) names.push_back("Bids/" + std::to_string(level) + "-" + s + ".wav");
  // Stops at 4 so that the fifth entry, NT, makes no card names.
  for (int suit = 0; suit < 4; ++suit)
    for (char r : std::string("23456789TJQKA"))
      names.push_back(std::string("Cards/") + r + "-of-" + strains[suit] + ".wav");
  // 11 fixed names, 6 from the goodbye and approval loop, 7 x 5 = 35 bids and 4 x 13 = 52 cards
  // make 104.
  EXPECT_EQ(names.size(), 104u);
  for (const auto& n : names) {
    QFile f(QString::fromStdString(root + n));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << n;
    // A WAV file opens with RIFF, a four-byte size and then WAVE, so 12 bytes are enough. A
    // shorter file fails the comparison.
    const QByteArray head = f.read(12);
    EXPECT_TRUE(head.startsWith("RIFF") && head.mid(8, 4) == "WAVE") << n;
    // Guards against a file that has a valid header but next to no sound.
    EXPECT_GT(f.size(), 1000) << n;
  }
}
