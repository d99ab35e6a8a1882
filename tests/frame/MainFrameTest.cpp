/*
 * Drives the real main frame and its message window without a running game. A small fixture builds
 * a frame around a view whose table snapshot the test supplies. The tests then feed it handlers,
 * hooks and snapshots, and read back action states, pane texts, geometry and the order of calls.
 * Commands reach a handler in three ways: triggering the action, a direct mOnCommand, or
 * mPostCommand, which needs the event loop to turn. So tests of posted commands pump events before
 * they check the result, and count runs in local variables that the handlers capture by reference.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QStatusBar>
#include <QThread>
#include <QToolBar>
#include <iterator>
#include <set>
#include <vector>

#include "../widgets/GuiTestSupport.h"
#include "document/FrameCommands.h"
#include "widgets/TavikView.h"
#include "widgets/ThinkingLoop.h"
#include "frame/MainFrame.h"
#include "frame/MessageWindow.h"

namespace {

// Member order matters: frame is built from view and placement, so both must be declared above it.
// This also lets placement outlive the frame, which writes the window size back into it on close.
// The snapshot hook captures this, so a Frame must stay where it was built and not be copied.
struct Frame {
  sWindowPlacement placement;
  sTableSnapshot snap;
  bool haveTable = false;
  CTavikView* view = new CTavikView;
  CMainFrame frame{view, placement, guitest::assetFolder()};
  Frame() {
    view->mLook().m_ProgramFolder = guitest::assetFolder();
    // The hook hands out whatever snap holds at the time of the call, and the return value alone
    // says whether a table exists. A test therefore sets snap and haveTable first and then calls
    // mUpdateStatusBar to make the panes follow.
    view->m_TakeSnapshot = [this](sTableSnapshot& s) {
      s = snap;
      return haveTable;
    };
  }
};

}  // namespace

TEST(MainFrame, EveryCommandHasAnActionEnabledOnlyWithAHandler) {
  Frame f;
  const int commands[] = {ID_PLAY_VIVAZE, ID_PLAY_ONLINE, ID_SHOW_ALL, ID_SHOW_EAST_WEST, ID_SHOW_NORTH_SOUTH,
                          ID_SHOW_CURRENT_PLAYER, ID_AUTOPLAY_REST_OF_DEAL, ID_SAVE_OPTION_SET, ID_LOAD_OPTION_SET,
                          ID_RESET_FACTORY_SETTINGS, ID_SAVE_OPTIONS_ON_EXIT, ID_GAMEPLAY_SETTINGS, ID_NS_PAIR_OPTIONS,
                          ID_EW_PAIR_OPTIONS, ID_SOUND_ON_OFF, ID_CARD_SIZE_AUTO, ID_CARD_FACES_NEWSPAPER,
                          ID_AUCTION_INTERPRETATION, ID_EVALUATE_HAND, ID_TAKE_BACK, ID_HINT, ID_REVIEW_BIDDING,
                          ID_DISPLAY_SCORE, ID_REVIEW_PLAY, ID_READ_COMMENTARY, ID_AUTOBID_CONTRACT,
                          ID_CLAIM, ID_FORWARD, ID_FORCE_BID, ID_FORCE_PLAY, ID_GO_TO_NEXT_DEAL, ID_RETURN_TO_MAIN_MENU,
                          ID_VIVAZE_MATCH, ID_COLOR_CARD_BACKS, ID_COLOR_TABLE_TOP, ID_COLOR_TABLE_TEXT,
                          ID_COLOR_HIGHLIGHTS, ID_BIDDING_FLOWCHARTS, ID_DEAL_LIBRARY,
                          ID_VIVAZE_CHALLENGES, ID_DEAL_GENERATOR, ID_CONVENTION_PRACTICE, ID_VIVAZE_TOURNAMENTS,
                          ID_WEB_PAGE, ID_HELP_GETTING_STARTED, ID_HELP_BIDDING_CONVENTIONS, ID_HELP_HOW_TO_PLAY,
                          ID_HELP_LEARNING, ID_HELP_RELEASE_NOTES, ID_HELP_CONTENTS, ID_HELP_TOURNAMENT_CDS,
                          ID_PRINT_DEAL_INFORMATION,
                          ID_DISPLAY_LAST_TRICK, ID_PRINT_SET_OF_DEALS, ID_CHECK_FOR_UPDATE, ID_LOAD_SCORE,
                          ID_DOUBLE_DUMMY_SEARCH, ID_ANALYZE_PAR_CONTRACT, ID_COPY_NEW_DEAL_NUMBER,
                          ID_SIMPLIFIED_NS_PAIR_OPTIONS, ID_SIMPLIFIED_EW_PAIR_OPTIONS, ID_PLAYER_STATISTICS,
                          ID_CHANGE_INTERPRETATION, ID_COPY_OLD_DEAL_NUMBER, ID_CARD_SIZE_SMALLER,
                          ID_CARD_SIZE_SMALL, ID_CARD_SIZE_LARGE, ID_CARD_SIZE_LARGER, ID_NORTH_DUMMY_STYLE,
                          ID_CARD_FACES_ENGLISH, ID_CARD_FACES_FRENCH, ID_CARD_FACES_SPANISH, ID_CARD_FACES_GERMAN,
                          ID_CARD_FACES_EASY_TO_READ};
  // No handler has been set on this fresh frame, so each action must exist and still be disabled.
  for (int id : commands) {
    QAction* a = f.frame.mAction(id);
    // ASSERT rather than EXPECT, because the next line dereferences the pointer.
    ASSERT_NE(a, nullptr) << id;
    EXPECT_FALSE(a->isEnabled()) << id;
  }
  EXPECT_EQ(f.frame.mAction(ID_PLAY_VIVAZE)->text(), "&Play Vivaze");
  // Qt shows the text after the tab in the menu's shortcut column.
  EXPECT_EQ(f.frame.mAction(ID_TAKE_BACK)->text(), "&Take Back Bid/Play\tF9");
  int ran = 0;
  f.frame.mSetHandler(ID_PLAY_VIVAZE, [&] { ++ran; });
  EXPECT_TRUE(f.frame.mAction(ID_PLAY_VIVAZE)->isEnabled());
  f.frame.mAction(ID_PLAY_VIVAZE)->trigger();
  EXPECT_EQ(ran, 1);
  // A posted command runs from the event loop, after the handler that posted it.
  f.frame.mPostCommand(ID_PLAY_VIVAZE);
  // Still 1: posting has only queued the command. The second run comes when processEvents delivers
  // it.
  EXPECT_EQ(ran, 1);
  QCoreApplication::processEvents();
  EXPECT_EQ(ran, 2);
}

// A command posted or handled under a bare number, or under a second name, is found by no search
// for its name: every entry of the menus and every button is one of the named commands, each
// number named once.
TEST(MainFrame, EveryMenuEntryAndButtonIsANamedCommand) {
  Frame f;
  // The set drops duplicate numbers, so it is smaller than the array as soon as two names share
  // one number.
  const std::set<int> named(std::begin(kFrameCommands), std::end(kFrameCommands));
  EXPECT_EQ(named.size(), std::size(kFrameCommands)) << "a command with two names";
  QList<QAction*> entries = f.frame.mToolBar()->actions() + f.frame.menuBar()->actions();
  // The list grows while it is walked, so the size is read again on each pass and an index is
  // used, as appending could invalidate iterators. Appended entries are visited too, which covers
  // menus nested inside menus.
  for (qsizetype i = 0; i < entries.size(); ++i)  // the submenus' entries join the list

    if (QMenu* menu = entries[i]->menu()) {
      entries += menu->actions();
    }
  int commands = 0;
  for (QAction* a : entries) {
    // Separators and entries that merely open a submenu carry no command to look up.
    if (a->isSeparator() || a->menu()) continue;
    ++commands;
    EXPECT_EQ(named.count(a->data().toInt()), 1u) << a->data().toInt() << " " << a->text().toStdString();
  }
  // Guards against a walk that finds next to nothing and so passes without checking. It counts
  // entries, not distinct commands: one found both in a menu and on the tool bar counts twice.
  EXPECT_GT(commands, 70);
}

TEST(MainFrame, CommandsOfEveryPartAreBuilt) {
  Frame f;
  int ran = 0;
  // Online play, the challenges, the gameplay pages, the pair options (also the simplified ones), the opening screen's profile and
  // skill areas, the flowchart viewer, the deal generator, convention practice and the player
  // statistics are built.
  for (int id : {ID_PLAY_ONLINE, ID_VIVAZE_CHALLENGES, ID_GAMEPLAY_SETTINGS, ID_NS_PAIR_OPTIONS, ID_EW_PAIR_OPTIONS,
                 ID_SIMPLIFIED_NS_PAIR_OPTIONS, ID_SIMPLIFIED_EW_PAIR_OPTIONS, ID_OPENING_SKILL_LEVEL,
                 ID_OPENING_EDIT_NS_PROFILE, ID_OPENING_EDIT_EW_PROFILE, ID_BIDDING_FLOWCHARTS, ID_DEAL_GENERATOR,
                 ID_CONVENTION_PRACTICE, ID_PLAYER_STATISTICS}) {
    EXPECT_FALSE(CMainFrame::IsUnbuiltCommand(id)) << id;
    f.frame.mSetHandler(id, [&] { ++ran; });
    // Runs the handler at once, with no event loop in between, so ran can be checked right after
    // the loop.
    f.frame.mOnCommand(id);
  }
  // One run for each of the 14 ids listed above.
  EXPECT_EQ(ran, 14);
  // The statistics button of the tool bar shows.
  bool onToolBar = false;
  // The flag stays false when the button is missing as well as when it is hidden. An action's
  // visibility is its own property, so the frame need not be shown.
  for (QAction* a : f.frame.mToolBar()->actions())
    if (a->data().toInt() == ID_PLAYER_STATISTICS) onToolBar = a->isVisible();
  EXPECT_TRUE(onToolBar);
  // A built command still gets its handler.
  EXPECT_FALSE(CMainFrame::IsUnbuiltCommand(ID_PLAY_VIVAZE));
}

TEST(MainFrame, ToolBarButtonsInOrder) {
  Frame f;
  std::vector<int> ids;
  // Separators are written as 0, so the comparison below also fixes where the button groups begin
  // and end.
  for (QAction* a : f.frame.mToolBar()->actions()) ids.push_back(a->isSeparator() ? 0 : a->data().toInt());
  EXPECT_EQ(ids, (std::vector<int>{ID_COLOR_CARD_BACKS,
                                   ID_COLOR_TABLE_TOP,
                                   ID_COLOR_HIGHLIGHTS,
                                   ID_NORTH_DUMMY_STYLE,
                                   0,
                                   ID_AUTOPLAY_REST_OF_DEAL,
                                   ID_CLAIM,
                                   ID_TAKE_BACK,
                                   ID_FORWARD,
                                   ID_HINT,
                                   ID_GO_TO_NEXT_DEAL,
                                   ID_RETURN_TO_MAIN_MENU,
                                   0,
                                   ID_SHOW_ALL,
                                   ID_SHOW_EAST_WEST,
                                   ID_SHOW_NORTH_SOUTH,
                                   ID_SHOW_CURRENT_PLAYER,
                                   0,
                                   ID_PLAYER_STATISTICS,
                                   ID_SOUND_ON_OFF,
                                   ID_ANALYZE_PAR_CONTRACT,
                                   ID_DOUBLE_DUMMY_SEARCH,
                                   0,
                                   ID_WEB_PAGE}));
  for (QAction* a : f.frame.mToolBar()->actions()) {
    if (a->isSeparator()) continue;
    EXPECT_FALSE(a->icon().isNull()) << a->data().toInt();
  }
}

TEST(MainFrame, StatusPanesFollowTheTable) {
  Frame f;
  f.frame.mUpdateStatusBar(false, "");
  // Without a table the panes are blank, not left at some default text.
  for (int i = 0; i < 7; ++i) EXPECT_EQ(f.frame.mPaneText(i), "") << i;
  guitest::PlayedTable table(6);
  f.snap = table.snapshot();
  f.haveTable = true;
  f.frame.mUpdateStatusBar(false, "");
  // Indexed by seat number, clockwise from North as 0.
  const char* seats[4] = {"North", "East", "South", "West"};
  EXPECT_EQ(f.frame.mPaneText(0), std::string(seats[f.snap.m_SeatOnTurn]) + "'s Play");
  EXPECT_EQ(f.frame.mPaneText(2), "Dealer: East");
  EXPECT_EQ(f.frame.mPaneText(3), "Vul: North/South");
  EXPECT_EQ(f.frame.mPaneText(4), f.snap.m_ContractText);
  EXPECT_NE(f.frame.mPaneText(4).find("3NT"), std::string::npos);
  EXPECT_EQ(f.frame.mPaneText(5), "Tricks NS: " + std::to_string(f.snap.m_TricksWon[0]));
  EXPECT_EQ(f.frame.mPaneText(6), "Tricks EW: " + std::to_string(f.snap.m_TricksWon[1]));
  // The busy text replaces pane 0 alone; the others still come from the table.
  f.frame.mUpdateStatusBar(true, "Computing hint ...");
  EXPECT_EQ(f.frame.mPaneText(0), "Computing hint ...");
  EXPECT_EQ(f.frame.mPaneText(2), "Dealer: East");
  // A Chicago board sets the dealer and vulnerability of its number.
  f.frame.m_ChicagoBoard = 4;
  // The snapshot still says East and North/South, so the board number must win. The deal passes
  // clockwise from North on board 1, which makes West the dealer on board 4, where both sides are
  // vulnerable.
  f.frame.mUpdateStatusBar(false, "");
  EXPECT_EQ(f.frame.mPaneText(2), "Dealer: West");
  EXPECT_EQ(f.frame.mPaneText(3), "Vul: Both");
  // The table's lead: after the deal, before a card.
  guitest::PlayedTable fresh(0);
  f.snap = fresh.snapshot();
  f.frame.m_ChicagoBoard = 0;
  f.frame.mUpdateStatusBar(false, "");
  // The opening lead comes from declarer's left: South is seat 2, so West, seat 3, leads.
  EXPECT_EQ(f.frame.mPaneText(0), "West is on Lead");  // 3NT by South
  guitest::PlayedTable trick(4);
  f.snap = trick.snapshot();
  f.frame.mUpdateStatusBar(false, "");
  // The trick is gathered (the view shows none): its winner is on lead.
  EXPECT_NE(f.frame.mPaneText(0).find("is on Lead"), std::string::npos);
  // Seven panes, the fixed ones at least of their widths and wide enough for their longest texts
  // (the contract's a redoubled one).
  const int widths[] = {115, 80, 80, 75, 80, 80};
  const char* const longest[] = {"Deal: 2147483647", "Dealer: South", "Vul: North/South",
                                 "7NT XX by South",  "Tricks NS: 13", "Tricks EW: 13"};
  for (int i = 1; i < 7; ++i) {
    // The labels are found by object name, so renaming pane1 to pane6 in the frame breaks this
    // lookup.
    const QLabel* pane = f.frame.findChild<QLabel*>(QString("pane%1").arg(i));
    EXPECT_GE(pane->width(), widths[i - 1]) << i;
    // Measured in the label's own font against its contents rectangle, which leaves out frame and
    // margins.
    EXPECT_LE(pane->fontMetrics().horizontalAdvance(longest[i - 1]), pane->contentsRect().width()) << i;
  }
  f.frame.resize(1200, 850);
  f.frame.show();
  QCoreApplication::processEvents();
  ASSERT_TRUE(f.frame.grab().save(guitest::screenshotPath("frame-opening")));
}

TEST(MainFrame, PlacementIsRestoredPulledBackAndSavedOnClose) {
  sWindowPlacement none;
  QRect g;
  // A default placement holds no geometry to restore, so the result is false and g is not to be
  // used.
  EXPECT_FALSE(CMainFrame::PlacementGeometry(none, QRect(0, 0, 1280, 1000), QSize(1280, 1024), QSize(32, 32), g));
  sWindowPlacement far{900, 700, 5000, 3000, 1};
  ASSERT_TRUE(CMainFrame::PlacementGeometry(far, QRect(0, 30, 1280, 994), QSize(1280, 1024), QSize(32, 32), g));
  // Pulled back until 32 pixels remain on the screen: 1280 - 32 = 1248 and 1024 - 32 = 992. The
  // size is kept.
  EXPECT_EQ(g, QRect(1248, 992, 900, 700));
  sWindowPlacement near{900, 700, 40, 20, 1};
  ASSERT_TRUE(CMainFrame::PlacementGeometry(near, QRect(0, 30, 1280, 994), QSize(1280, 1024), QSize(32, 32), g));
  // The saved position is relative to the work area, whose top is at 30: y becomes 20 + 30 = 50,
  // while x stays 40.
  EXPECT_EQ(g, QRect(40, 50, 900, 700));

  Frame f;
  bool busy = true;
  std::vector<std::string> steps;
  f.frame.m_IsBusy = [&] { return busy; };
  f.frame.m_ReturnToMainScreen = [&] { steps.push_back("main screen"); };
  f.frame.m_PlacementSaved = [&] { steps.push_back("saved"); };
  f.frame.m_DeleteTable = [&] { steps.push_back("table"); };
  f.frame.m_PlayGoodbyeSound = [&] { steps.push_back("goodbye"); };
  f.frame.resize(700, 500);
  f.frame.show();
  QCoreApplication::processEvents();
  EXPECT_FALSE(f.frame.close()) << "closing is refused while the computer thinks";
  // A refused close must have no side effects, so not one of the hooks has run.
  EXPECT_TRUE(steps.empty());
  busy = false;
  EXPECT_TRUE(f.frame.close());
  // The order is part of the contract: back to the main screen first, then the placement is saved,
  // and the table goes before the goodbye sound.
  EXPECT_EQ(steps, (std::vector<std::string>{"main screen", "saved", "table", "goodbye"}));
  EXPECT_EQ(f.placement.m_WinSize_cx, 700);
  EXPECT_EQ(f.placement.m_WinSize_cy, 500);
  EXPECT_EQ(f.placement.m_WinStatus, 1);
}

TEST(MessageWindow, ShowsItsTextOverTheTableAndEscClosesIt) {
  // Centres the window in the width left beside the 200 reserved pixels, then adds the table's
  // left edge: 721 / 2 is cut to 360, plus 10 gives 370.
  EXPECT_EQ(CMessageWindow::TableX(1201, 200, 280, 10), (1201 - 200 - 280) / 2 + 10);
  Frame f;
  f.frame.resize(1000, 700);
  f.frame.show();
  CMessageWindow w("Checking for an update...");
  // Table left 0, width 1000, 200 reserved: the same formula gives the x checked below.
  w.mSetTablePlacement(0, 1000, 200);
  w.mCreate(&f.frame);
  EXPECT_TRUE(w.isVisible());
  EXPECT_EQ(w.mText(), "Checking for an update...");
  EXPECT_EQ(w.x(), (1000 - 200 - w.width()) / 2);
  ASSERT_TRUE(w.grab().save(guitest::screenshotPath("message-window")));
  QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
  QCoreApplication::sendEvent(&w, &esc);
  EXPECT_FALSE(w.isVisible());
  w.mDestroy();  // a second close finds nothing to do
  EXPECT_FALSE(w.isVisible());
}

namespace {

constexpr int kCommand = 40100;  // commands of the test's own

// Turns the event loop for at least ms milliseconds, so that posted and delayed work gets its
// chance. The short sleep keeps the wait from spinning at full load.
void pumpFor(int ms) {
  QElapsedTimer t;
  t.start();
  while (t.elapsed() < ms) {
    QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    QThread::msleep(2);
  }
}

}  // namespace

// The thinking loop runs the events while the worker is inside the document's step: a game
// command posted before waits until the step is over, and so do the ones posted behind it.
TEST(MainFrame, PostedCommandsWaitWhileTheComputerThinks) {
  Frame f;
  std::vector<int> ran;
  std::vector<bool> thinking;
  for (int id : {kCommand, kCommand + 1})
    f.frame.mSetHandler(id, [&, id] {
      // Records the order of the runs and, beside it, whether a thinking loop was still active at
      // that moment.
      ran.push_back(id);
      thinking.push_back(CThinkingLoop::AnyRunning());
    });
  CThinkingLoop loop(nullptr, nullptr);
  loop.m_PassMs = 10;
  f.frame.mPostCommand(kCommand);
  f.frame.mPostCommand(kCommand + 1);
  // The step lasts 300 ms against a pass of 10 ms, so the loop has ample time to deliver the
  // posted commands too early if nothing held them back.
  ASSERT_TRUE(loop.mRun([] { QThread::msleep(300); }, sThinkingKind{}));
  EXPECT_TRUE(ran.empty()) << "nothing ran inside the loop";
  // Held back, not dropped: both are still counted as waiting.
  EXPECT_EQ(f.frame.mWaitingCommands(), 2);
  pumpFor(100);
  EXPECT_EQ(ran, (std::vector<int>{kCommand, kCommand + 1}));
  EXPECT_EQ(thinking, (std::vector<bool>{false, false}));

  // The frame's own busy hook holds them back in the same way, in the order they were posted.
  bool busy = true;
  f.frame.m_IsBusy = [&] { return busy; };
  ran.clear();
  // Posted in the reverse of their numbers and of the order their handlers were set, so the result
  // can only match if posting order decides.
  f.frame.mPostCommand(kCommand + 1);
  f.frame.mPostCommand(kCommand);
  pumpFor(60);
  EXPECT_TRUE(ran.empty());
  busy = false;
  pumpFor(60);
  EXPECT_EQ(ran, (std::vector<int>{kCommand + 1, kCommand}));
  // The queue is empty again, so neither command is left to run a second time.
  EXPECT_EQ(f.frame.mWaitingCommands(), 0);
}
