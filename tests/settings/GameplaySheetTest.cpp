/*
 * Runs the gameplay settings sheet, the frame's option and help commands and the update check
 * through real Qt widgets, without a modal loop, and checks what lands in the document. One
 * fixture opens the sheet on a fresh document and either stores back and accepts or rejects. The
 * other builds a main frame whose dialogs, notices and shell calls are replaced by lambdas that
 * answer at once or record their text. Values a test wants shown go into the document before the
 * sheet is opened. The context help tests tie help ids, dialog classes found in the headers and
 * the built help pages together.
 */
#include "settings/GameplaySheet.h"

#include <gtest/gtest.h>
#include <sys/resource.h>

#include <QAction>
#include <QMainWindow>
#include <QTabWidget>
#include <QTcpServer>
#include <QTcpSocket>

#include <QKeyEvent>
#include <csignal>
#include <QTextBrowser>
#include <filesystem>
#include <fstream>
#include <regex>
#include <set>

#include "core/GameMode.h"
#include "document/FrameCommands.h"
#include "document/OptionCommands.h"
#include "frame/dialogs/SmallDealDialogs.h"
#include "settings/ContextHelp.h"
#include "settings/HelpWindow.h"
#include "widgets/DealDialogs.h"
#include "document/UpdateCheck.h"
#include "document/Utilities.h"
#include "frame/MainFrame.h"
#include "platform/Folders.h"
#include "platform/SettingsStore.h"
#include "settings/OptionCommands.h"
#include "tests/settings/SettingsTestSupport.h"
#include "widgets/HttpPageFetcher.h"
#include "widgets/TavikView.h"

namespace {

// The sheet shown without its modal loop and driven through its controls.
struct Sheet : settingstest::Doc {
  // A member of the derived struct, so it is destroyed before the base part that holds the
  // document it was built on.
  std::unique_ptr<CGameplaySheet> sheet;
  sGuiData& gui() { return *doc->m_pGuiData; }
  // Builds a new sheet each time, so it shows the document as it stands at the call. A second call
  // in one test replaces the earlier sheet, which is how a cancelled session is followed by a
  // fresh one.
  void open() {
    sheet = std::make_unique<CGameplaySheet>(*doc, nullptr);
    sheet->show();
    settingstest::settle();
  }
  // Makes the page current as well as returning it, so its controls are laid out and visible when
  // the test touches them. The title must match a tab text exactly, as the page pointer is
  // dereferenced straight away.
  CGameplayPage& page(const char* title) {
    for (int i = 0; i < sheet->mTabs()->count(); ++i)
      if (sheet->mTabs()->tabText(i) == title) sheet->mTabs()->setCurrentIndex(i);
    settingstest::settle();
    return *sheet->mPage(title);
  }
  // The assertion leaves this helper alone, not the test that called it: after a missing button
  // the test is marked as failed but runs on.
  void click(CGameplayPage& p, unsigned id) {
    QAbstractButton* b = p.mButton(id);
    ASSERT_NE(b, nullptr) << id;
    b->click();
  }
  // Storing comes before accepting, and both are called by hand since no modal loop runs here. A
  // cancelled sheet gets reject() with no mStoreBack(), so the two paths differ exactly in that
  // call.
  void ok() {
    sheet->mStoreBack();
    sheet->accept();
  }
};

TEST(GameplaySheet, SixPagesInTheirOrderShowTheSettings) {
  Sheet s;
  // One and a half seconds has no button of its own. It shows as "1 sec" and comes back from OK as
  // 1000, although the test never touches the delay.
  s.gui().m_Delay = 1500;
  s.g().m_dealSourceType = 5;
  s.open();
  EXPECT_EQ(s.sheet->windowTitle(), "Gameplay");
  const char* titles[6] = {"Deal", "Game", "Input", "Player Types", "Player Pictures", "Thinking"};
  ASSERT_EQ(s.sheet->mTabs()->count(), 6);
  for (int i = 0; i < 6; ++i) EXPECT_EQ(s.sheet->mTabs()->tabText(i), titles[i]);
  // The buttons of this group are numbered from 1096 by deal source, so source 5 is button 1101.
  EXPECT_TRUE(s.page("Deal").mButton(1096 + 5)->isChecked());
  EXPECT_EQ(s.page("Deal").mButton(1096 + 5)->text(), "Generated Deal");
  EXPECT_TRUE(s.page("Game").mButton(1126)->isChecked());  // "1 sec"
  // South is the human seat.
  auto& players = static_cast<CGameplayPlayerPage&>(s.page("Player Types"));
  // Seats count from North as 0, so 2 is South. The second argument picks the human button when
  // true and the computer button when false.
  EXPECT_TRUE(players.mSeatButton(2, true)->isChecked());
  EXPECT_TRUE(players.mSeatButton(0, false)->isChecked());
  // OK stores the shown delay in whole seconds.
  s.ok();
  EXPECT_EQ(s.gui().m_Delay, 1000);
  EXPECT_EQ(s.g().m_dealSourceType, 5);
}

TEST(GameplaySheet, ALongDelayChecksNoButtonAndIsKept) {
  Sheet s;
  // Three whole seconds match none of the delay buttons. With no button checked, OK must leave the
  // stored value alone instead of writing a default.
  s.gui().m_Delay = 3000;
  s.open();
  CGameplayPage& game = s.page("Game");
  for (unsigned id : {1125u, 1126u, 1127u}) EXPECT_FALSE(game.mButton(id)->isChecked()) << id;
  s.ok();
  EXPECT_EQ(s.gui().m_Delay, 3000);
}

TEST(GameplaySheet, TheGameTypeSwitchesTheDuplicateReplayBoxes) {
  Sheet s;
  s.gui().m_DRInvisible = true;
  s.open();
  CGameplayPage& game = s.page("Game");
  EXPECT_TRUE(game.mButton(1121)->isEnabled());
  EXPECT_TRUE(game.mButton(1121)->isChecked());
  // Game type buttons are numbered from 1116 by scoring method. Rubber greys out both duplicate
  // replay boxes and also clears the tick that m_DRInvisible had set, so a disabled box cannot
  // carry a setting along.
  s.click(game, 1116 + 1);  // Rubber
  EXPECT_FALSE(game.mButton(1121)->isEnabled());
  EXPECT_FALSE(game.mButton(1122)->isEnabled());
  EXPECT_FALSE(game.mButton(1121)->isChecked());
  s.click(game, 1116 + 2);  // Chicago Duplicate
  EXPECT_TRUE(game.mButton(1121)->isEnabled());
  s.click(game, 1116 + 4);  // Single Deal
  s.click(game, 1127);      // 2 sec
  s.ok();
  // Button 1120 is 1116 + 4, and both scoring fields must receive that same 4. The replay setting
  // went in as true and has to come out false.
  EXPECT_EQ(s.g().m_ScoringMethod, 4);
  EXPECT_EQ(s.g().m_ScoreMethod, 4);
  EXPECT_FALSE(s.gui().m_DRInvisible);
  EXPECT_EQ(s.gui().m_Delay, 2000);
}

TEST(GameplaySheet, PlayerTypesAndTheTableManagerThroughTheButtons) {
  {
    Sheet s;
    s.open();
    auto& players = static_cast<CGameplayPlayerPage&>(s.page("Player Types"));
    // The three special boxes pass through hidden.
    for (unsigned id : {2223u, 2224u, 2250u}) EXPECT_FALSE(players.mButton(id)->isVisible()) << id;
    // North becomes human and South a computer player, the reverse of the opening state for these
    // two seats. The visible hands must follow: a human seat is shown, a computer seat is hidden.
    players.mSeatButton(0, true)->click();
    players.mSeatButton(2, false)->click();
    s.ok();
    EXPECT_TRUE(s.g().m_PlayerType[0]);
    EXPECT_FALSE(s.g().m_PlayerType[2]);
    EXPECT_TRUE(s.gui().m_HandVisible[0]);
    EXPECT_FALSE(s.gui().m_HandVisible[2]);
  }
  {
    Sheet s;
    // Set before open(), because the sheet has to know of the table manager when it fills the
    // player page.
    s.g().m_TableManagerMode = true;
    s.open();
    auto& players = static_cast<CGameplayPlayerPage&>(s.page("Player Types"));
    // With a table manager one computer seat is ours and the others belong to players elsewhere.
    // Choosing North therefore leaves both buttons of the other three seats unchecked, instead of
    // marking them human or computer.
    players.mSeatButton(0, false)->click();  // North: Computer
    for (int seat = 1; seat < 4; ++seat) {
      EXPECT_FALSE(players.mSeatButton(seat, false)->isChecked()) << seat;
      EXPECT_FALSE(players.mSeatButton(seat, true)->isChecked()) << seat;
    }
    s.ok();
    // The unchecked seats are stored as not played by this computer, which is the same true as for
    // a human. North becomes the seat we hold online, the pause after a trick goes off and the
    // four hands are shown.
    EXPECT_FALSE(s.g().m_PlayerType[0]);
    for (int seat = 1; seat < 4; ++seat) EXPECT_TRUE(s.g().m_PlayerType[seat]) << seat;
    EXPECT_EQ(s.g().m_OnlineMySeat, 0);
    EXPECT_FALSE(s.gui().m_PauseAfterTrick);
    for (int seat = 0; seat < 4; ++seat) EXPECT_TRUE(s.gui().m_HandVisible[seat]);
  }
}

TEST(GameplaySheet, ChangeCyclesThePictureAtOnceAndCancelKeepsIt) {
  Sheet s;
  s.gui().m_ProfPictIndex[0] = 4;
  s.gui().m_ProfPictIndex[1] = 99;  // out of range in the record: shown and changed as the first
  s.open();
  s.sheet->mTabs()->setCurrentIndex(4);
  settingstest::settle();
  CGameplayPicturePage& pictures = *s.sheet->mPicturePage();
  // The click writes into the record directly, without waiting for OK, so the test can read the
  // new index while the sheet is still open.
  pictures.mChangeButton(0)->click();
  EXPECT_EQ(s.gui().m_ProfPictIndex[0], 5);
  // Fifteen clicks make a full round. The first took 4 to 5, and fourteen more lead through the
  // last index, 14, and the wrap to 0 back to 4.
  for (int i = 0; i < 14; ++i) pictures.mChangeButton(0)->click();
  EXPECT_EQ(s.gui().m_ProfPictIndex[0], 4);
  // The index 99 counts as picture 0, so one step gives 1 and not 100.
  pictures.mChangeButton(1)->click();
  EXPECT_EQ(s.gui().m_ProfPictIndex[1], 1);
  pictures.mChangeButton(2)->click();
  // Rejecting does not undo the change, unlike the settings on the other pages.
  s.sheet->reject();
  EXPECT_EQ(s.gui().m_ProfPictIndex[2], 1);
}

TEST(GameplaySheet, CancelStoresNothing) {
  Sheet s;
  s.open();
  s.click(s.page("Deal"), 1096);        // User Entered Deal
  s.click(s.page("Input"), 1084 + 3);   // Always Display
  s.click(s.page("Thinking"), 2530 + 2);
  s.sheet->reject();
  // These are the values a fresh document starts with, and they differ from the clicked choices 0,
  // 3 and 2. Had a click leaked through the cancelled sheet, the comparison would show it.
  EXPECT_EQ(s.g().m_dealSourceType, 6);
  EXPECT_EQ(s.gui().m_HintDisplay, 0);
  EXPECT_EQ(s.gui().m_DisplayTavikThinking, 1);
  // The same clicks and OK.
  s.open();
  // Repeating the clicks proves that they do change something. Without this half the test would
  // also pass if the buttons were connected to nothing.
  s.click(s.page("Deal"), 1096);
  s.click(s.page("Input"), 1084 + 3);
  s.click(s.page("Thinking"), 2530 + 2);
  s.ok();
  EXPECT_EQ(s.g().m_dealSourceType, 0);
  EXPECT_EQ(s.g().m_DealKind, 0);
  EXPECT_EQ(s.gui().m_HintDisplay, 3);
  EXPECT_EQ(s.gui().m_DisplayTavikThinking, 2);
}

TEST(GameplaySheet, ScreenshotsOfEveryPageFitAndNothingIsClipped) {
  Sheet s;
  // The program's own pictures.
  s.gui().m_ProgramFolder = apptest::builtProgramFolder();
  // Gives the seats pictures 0, 3, 6 and 9, so that four different ones appear in the screenshot.
  for (int seat = 0; seat < 4; ++seat) s.gui().m_ProfPictIndex[seat] = 3 * seat;
  s.open();
  // Used for file names and failure texts, and paired with the tabs by index, so the order must
  // follow the tab order.
  const char* names[6] = {"deal", "game", "input", "player_types", "player_pictures", "thinking"};
  for (int i = 0; i < 6; ++i) {
    s.sheet->mTabs()->setCurrentIndex(i);
    settingstest::settle();
    settingstest::screenshot(*s.sheet, std::string("gameplay_") + names[i]);
    settingstest::expectNothingClipped(*s.sheet, names[i]);
  }
}

// --- The frame's commands ---

struct Commands : settingstest::Doc {
  sWindowPlacement placement;
  CTavikView* view = new CTavikView;
  std::unique_ptr<CMainFrame> frame;
  std::vector<std::string> notices, opened;
  // The path the replaced file chooser returns. The lambda reads it at the moment of the command,
  // so a test can change it between two commands.
  std::string chosen;
  // Left empty, the update check gets the program's own fetcher, made from the current settings. A
  // test may set a function here to supply another one.
  std::function<std::unique_ptr<CPageFetcher>()> fetcher;
  // The view gets its document before the frame is built around it, and the commands are installed
  // last since they need document, frame and view together. The lambdas capture this fixture by
  // pointer, so it must stay where it was constructed.
  Commands() {
    view->mSetDocument(doc.get());
    frame = std::make_unique<CMainFrame>(view, placement, context.m_ProgramFolder);
    sOptionWindows w;
    // Plays the part of a user who picks two seconds and presses OK: it edits the sheet's values
    // and returns 1 without showing anything.
    w.m_RunGameplaySheet = [](CGameplaySheet& sheet) {
      sheet.mValues().mSet(LABEL_DELAY, 2);
      return 1;
    };
    w.m_ChooseFile = [this](int, bool, const std::string&, const std::string&) { return chosen; };
    w.m_ChooseColour = [](int) { return 0x123456; };
    w.m_Notice = [this](const std::string& t) { notices.push_back(t); };
    w.m_AskYesNo = [](const std::string&) { return true; };
    w.m_Open = [this](const std::string& p) { opened.push_back(p); };
    w.m_Maximise = [] {};
    w.m_MakeFetcher = [this] { return fetcher ? fetcher() : MakeUpdateFetcher(gui()); };
    InstallOptionCommands(*doc, *frame, *view, w);
  }
  // Members are destroyed in reverse order of declaration, which would take the notices, the
  // chosen path and the fetcher away before the frame. Resetting the frame here lets it go while
  // everything the lambdas refer to still exists.
  ~Commands() { frame.reset(); }
  sGuiData& gui() { return *doc->m_pGuiData; }
  // Refreshes the states of the frame's actions before reading one. Tests also call it just for
  // that refresh, ignoring the result, when they want to look at a check mark.
  bool enabled(int command) {
    frame->mUpdateCommandStates();
    return frame->mAction(command)->isEnabled();
  }
};

TEST(OptionCommandsWindows, TheSettingsCommandsRunOnTheOpeningScreenOnly) {
  Commands c;
  for (int command : {ID_GAMEPLAY_SETTINGS, ID_SAVE_OPTION_SET, ID_LOAD_OPTION_SET, ID_RESET_FACTORY_SETTINGS,
                      ID_LOAD_SCORE, ID_CHECK_FOR_UPDATE})
    EXPECT_TRUE(c.enabled(command)) << command;
  c.frame->mOnCommand(ID_GAMEPLAY_SETTINGS);
  // The replaced sheet chose a delay of 2, and the command must have copied it back as 2000
  // milliseconds.
  EXPECT_EQ(c.gui().m_Delay, 2000);
  // Any command tied to the opening screen must turn itself off once the screen state has moved
  // on. No signal is needed, as enabled() asks again.
  c.g().m_ScreenState = 2;
  for (int command : {ID_GAMEPLAY_SETTINGS, ID_SAVE_OPTION_SET, ID_LOAD_OPTION_SET, ID_RESET_FACTORY_SETTINGS,
                      ID_LOAD_SCORE, ID_CHECK_FOR_UPDATE})
    EXPECT_FALSE(c.enabled(command)) << command;
  // The switches work everywhere and carry their check marks.
  EXPECT_TRUE(c.enabled(ID_SAVE_OPTIONS_ON_EXIT));
  EXPECT_TRUE(c.frame->mAction(ID_SAVE_OPTIONS_ON_EXIT)->isChecked());
  c.frame->mOnCommand(ID_SAVE_OPTIONS_ON_EXIT);
  // Called for the refresh alone: the check mark is brought up to date when states are updated.
  c.enabled(ID_SAVE_OPTIONS_ON_EXIT);
  EXPECT_FALSE(c.frame->mAction(ID_SAVE_OPTIONS_ON_EXIT)->isChecked());
  c.frame->mOnCommand(ID_SOUND_ON_OFF);
  EXPECT_FALSE(c.gui().m_SoundOn);
}

TEST(OptionCommandsWindows, AnOptionSetSavedAndLoadedThroughTheMenus) {
  Commands c;
  c.chosen = c.dir.path() + "mine.opt";
  c.gui().m_HintDisplay = 2;
  c.g().m_PreferredDealer = 3;
  c.frame->mOnCommand(ID_SAVE_OPTION_SET);
  // Overwrites both values after the save, so the 2 and the 3 seen later can come from the file
  // and nowhere else. One lies in the display settings and one in the game settings, so both
  // halves must be in the option set.
  c.gui().m_HintDisplay = 0;
  c.g().m_PreferredDealer = 0;
  c.frame->mOnCommand(ID_LOAD_OPTION_SET);
  EXPECT_EQ(c.gui().m_HintDisplay, 2);
  EXPECT_EQ(c.g().m_PreferredDealer, 3);
  c.frame->mOnCommand(ID_RESET_FACTORY_SETTINGS);
  EXPECT_EQ(c.gui().m_HintDisplay, 0);
  ASSERT_FALSE(c.notices.empty());
  EXPECT_EQ(c.notices.back(), "Your options have been reset to defaults!");
  // A file that is no option set: the reset follows.
  WriteFileAtomically(c.chosen, "nothing\n");
  // A value away from the default makes the reset visible: the unreadable file must turn this 2
  // into 0, not leave it.
  c.g().m_PreferredDealer = 2;
  c.frame->mOnCommand(ID_LOAD_OPTION_SET);
  settingstest::settle();
  EXPECT_EQ(c.g().m_PreferredDealer, 0);
}

// A save that fails leaves the file as it was and says so: a full disk, a folder that is not
// there, a file that may not be written.
std::string fileText(const std::string& path) {
  std::string t;
  ReadWholeFile(path, t);
  return t;
}

TEST(OptionCommandsWindows, ASaveOptionSetThatFailsIsToldAndChangesNothing) {
  Commands c;
  const std::string kept = c.dir.path() + "kept.opt";
  c.chosen = kept;
  c.frame->mOnCommand(ID_SAVE_OPTION_SET);
  ASSERT_TRUE(FileExists(kept));
  const std::string before = fileText(kept);
  ASSERT_TRUE(c.notices.empty());
  // Makes the next option set differ from the one on disk. A save that got through, wholly or in
  // part, would then change the file's text.
  c.gui().m_HintDisplay = 3;
  {
    // A file size limit below the option set's size: the write fails as on a full disk.
    rlimit old{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &old), 0);
    // Exceeding the file size limit raises SIGXFSZ, whose default action ends the process. With
    // the signal ignored the write returns an error, which is the case under test.
    auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = old;
    // Lowers the soft limit only. The hard limit stays, so an ordinary user may raise the soft one
    // again afterwards.
    small.rlim_cur = 200;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    c.frame->mOnCommand(ID_SAVE_OPTION_SET);
    // Limit and handler apply to the whole process, so they are put back before the assertions,
    // any of which could leave the test early and hamper later tests.
    setrlimit(RLIMIT_FSIZE, &old);
    std::signal(SIGXFSZ, oldHandler);
  }
  ASSERT_EQ(c.notices.size(), 1u);
  EXPECT_EQ(c.notices.back(), "The option set could not be saved to " + kept + ".");
  EXPECT_EQ(fileText(kept), before);
  c.chosen = c.dir.path() + "no such folder/mine.opt";
  c.frame->mOnCommand(ID_SAVE_OPTION_SET);
  ASSERT_EQ(c.notices.size(), 2u);
  EXPECT_EQ(c.notices.back(), "The option set could not be saved to " + c.chosen + ".");
  ASSERT_TRUE(MakeFileReadOnly(kept));
  c.chosen = kept;
  c.frame->mOnCommand(ID_SAVE_OPTION_SET);
  // One notice for each failed save, so the third failure makes the count three. The kept file has
  // to survive this attempt as well.
  EXPECT_EQ(c.notices.size(), 3u);
  EXPECT_EQ(fileText(kept), before);
}

TEST(OptionCommandsWindows, AppearanceCommandsSetFacesSizesAndColours) {
  Commands c;
  c.frame->mOnCommand(ID_CARD_FACES_FRENCH);  // French
  EXPECT_EQ(c.gui().m_CardFaces, 2);
  // The command has to reach both the stored setting and the look the view paints with.
  EXPECT_EQ(c.view->mLook().m_CardFaces, 2);
  c.frame->mOnCommand(ID_CARD_SIZE_SMALL);  // Small
  EXPECT_TRUE(c.gui().m_CardSizeFixed);
  EXPECT_EQ(c.gui().m_CardScale, 2);
  c.enabled(ID_CARD_SIZE_SMALL);
  EXPECT_TRUE(c.frame->mAction(ID_CARD_SIZE_SMALL)->isChecked());
  EXPECT_FALSE(c.frame->mAction(ID_CARD_SIZE_AUTO)->isChecked());
  // With this face the size commands are without effect: Larger leaves the scale at the 2 that
  // Small set. The test goes back to the English face before it tries Auto, which would otherwise
  // be ignored too.
  c.frame->mOnCommand(ID_CARD_FACES_EASY_TO_READ);  // Easy-to-Read: the sizes do nothing
  c.frame->mOnCommand(ID_CARD_SIZE_LARGER);
  EXPECT_EQ(c.gui().m_CardScale, 2);
  c.frame->mOnCommand(ID_CARD_FACES_ENGLISH);
  c.frame->mOnCommand(ID_CARD_SIZE_AUTO);  // Auto
  EXPECT_FALSE(c.gui().m_CardSizeFixed);
  c.frame->mOnCommand(ID_COLOR_TABLE_TOP);
  EXPECT_EQ(c.gui().m_TableColor, 0x123456);
}

// The help window of the frame, once a help page was asked for.
CHelpWindow* helpWindow(Commands& c) { return c.frame->findChild<CHelpWindow*>(); }
// Gives an empty string when no help window exists yet and when it is hidden, so a comparison with
// a page path also proves that the window is on view.
std::string helpPageShown(Commands& c) {
  CHelpWindow* w = helpWindow(c);
  return w && w->isVisible() ? w->mPage() : std::string();
}

// The web pages go to the shell; the help pages open in the program's own window, whose links,
// Back and Contents stay in it.
TEST(OptionCommandsWindows, HelpPagesOpenInTheHelpWindow) {
  Commands c;
  // The pages the build made.
  c.gui().m_ProgramFolder = apptest::builtProgramFolder();
  const std::string help = c.gui().m_ProgramFolder + "html/help/";
  c.frame->mOnCommand(ID_WEB_PAGE);
  ASSERT_EQ(c.opened.size(), 1u);
  EXPECT_EQ(c.opened[0], c.gui().m_ProgramFolder + "html/tavik.html");
  // The window is created on the first request for a help page, and the web page is not one.
  EXPECT_EQ(helpWindow(c), nullptr);

  c.frame->mOnCommand(ID_HELP_CONTENTS);  // Help > Contents
  settingstest::settle();
  EXPECT_EQ(helpPageShown(c), help + "contents.html");
  EXPECT_EQ(helpWindow(c)->windowTitle(), "Vivaze Tavik 29 Help");
  const QString contents = helpWindow(c)->mBrowser()->toPlainText();
  EXPECT_TRUE(contents.contains("How to play")) << contents.toStdString();
  c.frame->mOnCommand(ID_HELP_GETTING_STARTED);  // Getting Started
  EXPECT_EQ(helpPageShown(c), help + "98377.html");
  EXPECT_TRUE(helpWindow(c)->mBrowser()->toPlainText().contains("Play Vivaze"));
  // Back to the contents, which link every topic's page.
  helpWindow(c)->mBrowser()->backward();
  EXPECT_EQ(helpPageShown(c), help + "contents.html");
  for (const sHelpTopic& t : HelpTopics())
    EXPECT_TRUE(helpWindow(c)->mBrowser()->toHtml().contains(QString::number(t.topic) + ".html")) << t.title;
  c.frame->mOnCommand(ID_HELP_SEARCH);
  EXPECT_EQ(helpPageShown(c), help + "search.html");
  // The one entry is still the web page from the start, so none of the help commands went to the
  // shell.
  EXPECT_EQ(c.opened.size(), 1u) << "no outside program for the help";
  c.frame->mOnCommand(ID_HELP_HOW_TO_PLAY);
  settingstest::screenshot(*helpWindow(c), "help-window");

  // A page that is missing says so in the window.
  c.gui().m_ProgramFolder = c.dir.path() + "nowhere/";
  c.frame->mOnCommand(ID_HELP_GETTING_STARTED);
  // The window has no page now, and its text is what tells this case from a window that never
  // opened.
  EXPECT_EQ(helpPageShown(c), "");
  EXPECT_TRUE(helpWindow(c)->mBrowser()->toPlainText().contains("could not be found"));
}

// A help id is a kind plus a number: 0x10000 for a menu command, 0x20000 for a dialog template.
// Request and topic are what the mapping should return for it, with topic 0 when the table of
// contents is asked for.
struct HelpCase {
  int helpId;
  bool challenges;
  int request, topic;
};
// Topics use the same numbering. As 0x20000 is 131072, topic 131275 is dialog 203 itself and
// 131269 is dialog 197, while 131268 is dialog 196. So the deals list, 196, borrows the topic of
// 197 in ordinary play and uses its own number in challenges.
const HelpCase kHelpCases[] = {
    {0x10000 + ID_GAMEPLAY_SETTINGS, false, HELP_TOPIC,
     0x10000 + ID_GAMEPLAY_SETTINGS},  // Gameplay Settings heads its own group
    {0x10000 + ID_LOAD_OPTION_SET, false, HELP_TOPIC,
     0x10000 + ID_SAVE_OPTION_SET},                                     // Load Option Set: the option sets
    {0x20000 + 213, false, HELP_TOPIC, 0x10000 + ID_HELP_HOW_TO_PLAY},  // Claim: how to play
    {0x20000 + 211, false, HELP_TOPIC, 0x20000 + 211},                  // Convention Practice: its own number
    {0x20000 + 203, false, HELP_TOPIC, 131275},                         // the event list: tournaments
    {0x20000 + 196, false, HELP_TOPIC, 131269},                         // the deals list: library lists
    {0x20000 + 203, true, HELP_TOPIC, 131268},                          // both lists in Vivaze Challenges
    {0x20000 + 196, true, HELP_TOPIC, 131268},
    {0x20000 + 213, true, HELP_TOPIC, 0x10000 + ID_HELP_HOW_TO_PLAY},  // other dialogs keep their topic there
    {0x20000 + 128, false, HELP_CONTENTS, 0},                          // the main window: not in the table
    {0x10000 + 40000, false, HELP_CONTENTS, 0},
    {0, false, HELP_CONTENTS, 0},
};

TEST(ContextHelp, HelpIdsMapOntoTheirGroupsTopics) {
  for (const HelpCase& c : kHelpCases) {
    const sHelpRequest r = ContextHelpRequest(c.helpId, c.challenges);
    EXPECT_EQ(r.request, c.request) << std::hex << c.helpId << " challenges " << c.challenges;
    EXPECT_EQ(r.topic, c.topic) << std::hex << c.helpId << " challenges " << c.challenges;
  }
}

// Every dialog class declared in the sources, so that a new dialog cannot miss its topic.
std::set<std::string> dialogClassesOfTheSources() {
  // Finds classes that derive publicly and directly from one of the four named bases, with the
  // class name as the first group. A forward declaration has no colon and does not match. A dialog
  // built on some further base is missed unless that base is added here.
  const std::regex declaration(R"(class\s+(C\w+)\s*(?:final\s*)?:\s*public\s+(QDialog|CGameDialog|CScoreDlg|CConventionCardHead)\b)");
  // Bases that are never shown by themselves.
  const std::set<std::string> bases = {"CGameDialog", "CScoreDlg", "CConventionCardHead"};
  std::set<std::string> found;
  const std::string top = VIVAZE_SOURCE_DIR;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(top)) {
    // The path below the top folder: a checkout that itself lies under a "build" folder is read too.
    const std::string path = "/" + entry.path().string().substr(top.size());
    // Only headers are read. Generated copies and the tests' own dialogs are left out, since they
    // need no help topic.
    if (entry.path().extension() != ".h" || path.find("/build") != std::string::npos ||
        path.find("/tests/") != std::string::npos)
      continue;
    std::ifstream in(entry.path());
    // The extra parentheses around the first iterator keep the compiler from reading this line as
    // a function declaration.
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // The iterators point into the text and the expression, so both must outlive the loop. The
    // default-constructed end marks the point where no match is left.
    for (std::sregex_iterator m(text.begin(), text.end(), declaration), end; m != end; ++m)
      if (!bases.count((*m)[1])) found.insert((*m)[1]);
  }
  return found;
}

TEST(ContextHelp, EveryDialogOfTheProgramHasATopicPage) {
  std::set<int> topics;
  for (const sHelpTopic& t : HelpTopics()) {
    topics.insert(t.topic);
    // The range covers both kinds of id: 98307 is 0x10000 + 32771 and 131283 is 0x20000 + 211.
    EXPECT_GE(t.topic, 98307);
    EXPECT_LE(t.topic, 131283);
  }
  const std::set<std::string> classes = dialogClassesOfTheSources();
  // With a wrong source folder the loop below would run over nothing and pass, so an empty scan
  // has to fail here.
  ASSERT_FALSE(classes.empty());
  for (const std::string& name : classes) {
    const int t = DialogTemplateOf(name);
    ASSERT_NE(t, 0) << name << " has no dialog template";
    // The challenge mode sends some dialogs to another topic, so both answers need an existing
    // page.
    for (bool challenges : {false, true}) {
      const sHelpRequest r = ContextHelpRequest(0x20000 + t, challenges);
      EXPECT_EQ(r.request, HELP_TOPIC) << name;
      EXPECT_TRUE(topics.count(r.topic)) << name << " maps onto " << r.topic << ", which has no page";
    }
  }
  // Every topic has its page in the program folder, and so have the Help menu's own topics.
  const std::string help = std::string(VIVAZE_TEST_PROGRAM_DIR) + "html/help/";
  for (const std::string& page : {"contents", "search"}) EXPECT_TRUE(FileExists(help + page + ".html")) << page;
  for (int topic : topics) EXPECT_TRUE(FileExists(help + std::to_string(topic) + ".html")) << topic;
  for (int topic : {98377, 98379, 98380, 98382, 98388}) EXPECT_TRUE(topics.count(topic)) << topic;
  // And every menu entry of the frame.
  Commands c;
  for (QAction* a : c.frame->findChildren<QAction*>()) {
    bool ok = false;
    const int command = a->data().toInt(&ok);
    // Passes over actions that carry no command number, such as separators and submenu titles, as
    // they cannot ask for help.
    if (!ok || command <= 0 || a->text().isEmpty() || a->parent() == nullptr) continue;
    const sHelpRequest r = ContextHelpRequest(0x10000 + command, false);
    // A command outside every group leads to the table of contents, which is fine. One that names
    // a topic must name an existing one.
    if (r.request == HELP_TOPIC) EXPECT_TRUE(topics.count(r.topic)) << command;
  }
}

// The event is delivered directly and handled before sendEvent returns, so neither keyboard focus
// nor an event loop is needed and the page can be checked at once.
void pressF1(QWidget* w, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
  QKeyEvent press(QEvent::KeyPress, Qt::Key_F1, modifiers);
  QApplication::sendEvent(w, &press);
}

TEST(OptionCommandsWindows, F1InADialogShowsItsTopicsPage) {
  Commands c;
  c.gui().m_ProgramFolder = apptest::builtProgramFolder();
  const std::string help = c.gui().m_ProgramFolder + "html/help/";
  // The dialog lives on the stack with the frame as its parent. Declared after the fixture, it is
  // destroyed first and leaves its parent, which would otherwise try to delete it.
  CImpsTableDlg imps(c.frame.get());
  imps.show();
  settingstest::settle();
  pressF1(&imps);
  EXPECT_EQ(helpPageShown(c), help + std::to_string(0x10000 + ID_DISPLAY_SCORE) + ".html");  // the scores topic
  EXPECT_TRUE(helpWindow(c)->mBrowser()->toPlainText().contains("Scores"));
  // A control inside the dialog asks for the dialog's topic; Shift+F1 too.
  helpWindow(c)->hide();
  // Any descendant will do, because the key press has to find its way from the control up to the
  // dialog.
  QWidget* inner = imps.findChild<QWidget*>();
  ASSERT_NE(inner, nullptr);
  pressF1(inner, Qt::ShiftModifier);
  EXPECT_EQ(helpPageShown(c), help + std::to_string(0x10000 + ID_DISPLAY_SCORE) + ".html");
  imps.hide();

  // The main window is in no group: the table of contents.
  pressF1(c.frame.get());
  EXPECT_EQ(helpPageShown(c), help + "contents.html");

  // The challenge lists change their topic with the mode.
  CDealsListDlg list("", 0, c.frame.get());
  list.show();
  settingstest::settle();
  pressF1(&list);
  EXPECT_EQ(helpPageShown(c), help + "131269.html");
  // Switched while the list is open, so the topic must be chosen at the key press and not when the
  // dialog is made.
  c.g().m_GameMode = GAME_MODE_CHALLENGES;
  pressF1(&list);
  EXPECT_EQ(helpPageShown(c), help + "131268.html");
  EXPECT_TRUE(c.opened.empty()) << "no outside program for the help";
}

// A web server on the loopback with one reply for every request.
struct LocalServer {
  QTcpServer server;
  QByteArray body;
  // Counts readyRead signals, which equals the number of requests as long as a request arrives in
  // one piece.
  int requests = 0;
  // Listens without naming a port, so the system picks a free one and parallel test runs do not
  // collide. The connections capture this object by pointer, so it must not be moved.
  explicit LocalServer(QByteArray reply) : body(std::move(reply)) {
    server.listen(QHostAddress::LocalHost);
    QObject::connect(&server, &QTcpServer::newConnection, [this] {
      // One signal may stand for several waiting connections, so they are taken until none is
      // left.
      while (QTcpSocket* s = server.nextPendingConnection()) {
        QObject::connect(s, &QTcpSocket::readyRead, s, [this, s] {
          s->readAll();
          ++requests;
          s->write("HTTP/1.0 200 OK\r\nContent-Type: text/html\r\nContent-Length: " + QByteArray::number(body.size()) +
                   "\r\n\r\n" + body);
          // Closes after the pending bytes are written. An HTTP/1.0 reply ends with its
          // connection.
          s->disconnectFromHost();
        });
        QObject::connect(s, &QTcpSocket::disconnected, s, &QObject::deleteLater);
      }
    });
  }
  std::string address() const { return "http://127.0.0.1:" + std::to_string(server.serverPort()); }
};

TEST(OptionCommandsWindows, CheckForUpdateAsksTheServerOfTheSettingsOnly) {
  {
    // No server set: nothing is asked and the version stands.
    Commands c;
    EXPECT_EQ(c.gui().m_UpdateServer, "");
    // An empty server setting gives no fetcher at all, so the command has to cope with null and
    // still report the present version.
    EXPECT_EQ(MakeUpdateFetcher(c.gui()), nullptr);
    c.frame->mOnCommand(ID_CHECK_FOR_UPDATE);
    ASSERT_EQ(c.notices.size(), 1u);
    EXPECT_EQ(c.notices[0], "You have the latest version of the software available.");
  }
  {
    LocalServer web("290001\r\n");
    Commands c;
    c.gui().m_UpdateServer = web.address();
    // The installed version is 290000 and the server answers 290001, so the check finds a newer
    // one. Both values must be in place before the command runs.
    WriteLocalMachineString(c.machine, "SOFTWARE\\Orvane\\Vivaze Tavik 29 Internet Update\\Local Version", "Version",
                            "290000");
    c.frame->mOnCommand(ID_CHECK_FOR_UPDATE);
    // One check makes two requests, and the server gives the same body to both.
    EXPECT_EQ(web.requests, 2);
    // A newer version: no updater program is looked for or started; the server's page opens in
    // the browser and the program stays.
    for (const std::string& n : c.notices) EXPECT_EQ(n.find("Internet Update"), std::string::npos) << n;
    ASSERT_EQ(c.opened.size(), 1u);
    EXPECT_EQ(c.opened[0], web.address() + "/");
    for (const std::string& o : c.opened) EXPECT_EQ(o.find("RI23Varevu"), std::string::npos) << o;
  }
}

}  // namespace
