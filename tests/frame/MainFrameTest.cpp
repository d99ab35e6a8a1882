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
#include <vector>

#include "../widgets/GuiTestSupport.h"
#include "widgets/TavikView.h"
#include "widgets/ThinkingLoop.h"
#include "frame/MainFrame.h"
#include "frame/MessageWindow.h"

namespace {

struct Frame {
  sWindowPlacement placement;
  sTableSnapshot snap;
  bool haveTable = false;
  CTavikView* view = new CTavikView;
  CMainFrame frame{view, placement, guitest::assetFolder()};
  Frame() {
    view->mLook().m_ProgramFolder = guitest::assetFolder();
    view->m_TakeSnapshot = [this](sTableSnapshot& s) {
      s = snap;
      return haveTable;
    };
  }
};

}  // namespace

TEST(MainFrame, EveryCommandHasAnActionEnabledOnlyWithAHandler) {
  Frame f;
  const int commands[] = {32771, 32774, 32775, 32776, 32777, 32778, 32782, 32785, 32786, 32788, 32789, 32790, 32791,
                          32792, 32793, 32794, 32795, 32796, 32798, 32799, 32800, 32802, 32803, 32804, 32805, 32806,
                          32807, 32808, 32809, 32810, 32811, 32812, 32813, 32814, 32815, 32816, 32817, 32818, 32819,
                          32823, 32827, 32830, 32831, 32838, 32842, 32843, 32844, 32846, 32847, 32848, 32852, 32854,
                          32855, 32856, 32859, 32864, 32865, 32866, 32868, 32869, 32870, 32871, 32872, 32879, 32883,
                          32884, 32885, 32886, 32888, 33091, 33092, 33093, 33094, 33096};
  for (int id : commands) {
    QAction* a = f.frame.mAction(id);
    ASSERT_NE(a, nullptr) << id;
    EXPECT_FALSE(a->isEnabled()) << id;
  }
  EXPECT_EQ(f.frame.mAction(32771)->text(), "&Play Vivaze");
  EXPECT_EQ(f.frame.mAction(32799)->text(), "&Take Back Bid/Play\tF9");
  int ran = 0;
  f.frame.mSetHandler(32771, [&] { ++ran; });
  EXPECT_TRUE(f.frame.mAction(32771)->isEnabled());
  f.frame.mAction(32771)->trigger();
  EXPECT_EQ(ran, 1);
  // A posted command runs from the event loop, after the handler that posted it.
  f.frame.mPostCommand(32771);
  EXPECT_EQ(ran, 1);
  QCoreApplication::processEvents();
  EXPECT_EQ(ran, 2);
}

TEST(MainFrame, CommandsOfEveryPartAreBuilt) {
  Frame f;
  int ran = 0;
  // Online play, the challenges, the gameplay pages, the pair options (also the simplified ones), the opening screen's profile and
  // skill areas, the flowchart viewer, the deal generator, convention practice and the player
  // statistics are built.
  for (int id : {32774, 32823, 32790, 32791, 32792, 32869, 32870, 32889, 32890, 32891, 32818, 32827, 32830, 32871}) {
    EXPECT_FALSE(CMainFrame::IsUnbuiltCommand(id)) << id;
    f.frame.mSetHandler(id, [&] { ++ran; });
    f.frame.mOnCommand(id);
  }
  EXPECT_EQ(ran, 14);
  // The statistics button of the tool bar shows.
  bool onToolBar = false;
  for (QAction* a : f.frame.mToolBar()->actions())
    if (a->data().toInt() == 32871) onToolBar = a->isVisible();
  EXPECT_TRUE(onToolBar);
  // A built command still gets its handler.
  EXPECT_FALSE(CMainFrame::IsUnbuiltCommand(32771));
}

TEST(MainFrame, ToolBarButtonsInOrder) {
  Frame f;
  std::vector<int> ids;
  for (QAction* a : f.frame.mToolBar()->actions()) ids.push_back(a->isSeparator() ? 0 : a->data().toInt());
  EXPECT_EQ(ids, (std::vector<int>{32814, 32815, 32817, 32888, 0, 32782, 32807, 32799, 32808, 32800, 32811, 32812, 0,
                                   32775, 32776, 32777, 32778, 0, 32871, 32793, 32866, 32865, 0,     32838}));
  for (QAction* a : f.frame.mToolBar()->actions()) {
    if (a->isSeparator()) continue;
    EXPECT_FALSE(a->icon().isNull()) << a->data().toInt();
  }
}

TEST(MainFrame, StatusPanesFollowTheTable) {
  Frame f;
  f.frame.mUpdateStatusBar(false, "");
  for (int i = 0; i < 7; ++i) EXPECT_EQ(f.frame.mPaneText(i), "") << i;
  guitest::PlayedTable table(6);
  f.snap = table.snapshot();
  f.haveTable = true;
  f.frame.mUpdateStatusBar(false, "");
  const char* seats[4] = {"North", "East", "South", "West"};
  EXPECT_EQ(f.frame.mPaneText(0), std::string(seats[f.snap.m_SeatOnTurn]) + "'s Play");
  EXPECT_EQ(f.frame.mPaneText(2), "Dealer: East");
  EXPECT_EQ(f.frame.mPaneText(3), "Vul: North/South");
  EXPECT_EQ(f.frame.mPaneText(4), f.snap.m_ContractText);
  EXPECT_NE(f.frame.mPaneText(4).find("3NT"), std::string::npos);
  EXPECT_EQ(f.frame.mPaneText(5), "Tricks NS: " + std::to_string(f.snap.m_TricksWon[0]));
  EXPECT_EQ(f.frame.mPaneText(6), "Tricks EW: " + std::to_string(f.snap.m_TricksWon[1]));
  f.frame.mUpdateStatusBar(true, "Computing hint ...");
  EXPECT_EQ(f.frame.mPaneText(0), "Computing hint ...");
  EXPECT_EQ(f.frame.mPaneText(2), "Dealer: East");
  // A Chicago board sets the dealer and vulnerability of its number.
  f.frame.m_ChicagoBoard = 4;
  f.frame.mUpdateStatusBar(false, "");
  EXPECT_EQ(f.frame.mPaneText(2), "Dealer: West");
  EXPECT_EQ(f.frame.mPaneText(3), "Vul: Both");
  // The table's lead: after the deal, before a card.
  guitest::PlayedTable fresh(0);
  f.snap = fresh.snapshot();
  f.frame.m_ChicagoBoard = 0;
  f.frame.mUpdateStatusBar(false, "");
  EXPECT_EQ(f.frame.mPaneText(0), "West is on Lead");  // 3NT by South
  guitest::PlayedTable trick(4);
  f.snap = trick.snapshot();
  f.frame.mUpdateStatusBar(false, "");
  // The trick is gathered (the view shows none): its winner is on lead.
  EXPECT_NE(f.frame.mPaneText(0).find("is on Lead"), std::string::npos);
  // Seven panes, the fixed ones at least of their widths and wide enough for their longest texts.
  const int widths[] = {115, 80, 80, 75, 80, 80};
  const char* const longest[] = {"Deal: 2147483647", "Dealer: South", "Vul: North/South",
                                 "7NT by South",     "Tricks NS: 13", "Tricks EW: 13"};
  for (int i = 1; i < 7; ++i) {
    const QLabel* pane = f.frame.findChild<QLabel*>(QString("pane%1").arg(i));
    EXPECT_GE(pane->width(), widths[i - 1]) << i;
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
  EXPECT_FALSE(CMainFrame::PlacementGeometry(none, QRect(0, 0, 1280, 1000), QSize(1280, 1024), QSize(32, 32), g));
  sWindowPlacement far{900, 700, 5000, 3000, 1};
  ASSERT_TRUE(CMainFrame::PlacementGeometry(far, QRect(0, 30, 1280, 994), QSize(1280, 1024), QSize(32, 32), g));
  EXPECT_EQ(g, QRect(1248, 992, 900, 700));
  sWindowPlacement near{900, 700, 40, 20, 1};
  ASSERT_TRUE(CMainFrame::PlacementGeometry(near, QRect(0, 30, 1280, 994), QSize(1280, 1024), QSize(32, 32), g));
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
  EXPECT_TRUE(steps.empty());
  busy = false;
  EXPECT_TRUE(f.frame.close());
  EXPECT_EQ(steps, (std::vector<std::string>{"main screen", "saved", "table", "goodbye"}));
  EXPECT_EQ(f.placement.m_WinSize_cx, 700);
  EXPECT_EQ(f.placement.m_WinSize_cy, 500);
  EXPECT_EQ(f.placement.m_WinStatus, 1);
}

TEST(MessageWindow, ShowsItsTextOverTheTableAndEscClosesIt) {
  EXPECT_EQ(CMessageWindow::TableX(1201, 200, 280, 10), (1201 - 200 - 280) / 2 + 10);
  Frame f;
  f.frame.resize(1000, 700);
  f.frame.show();
  CMessageWindow w("Checking for an update...");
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
      ran.push_back(id);
      thinking.push_back(CThinkingLoop::AnyRunning());
    });
  CThinkingLoop loop(nullptr, nullptr);
  loop.m_PassMs = 10;
  f.frame.mPostCommand(kCommand);
  f.frame.mPostCommand(kCommand + 1);
  ASSERT_TRUE(loop.mRun([] { QThread::msleep(300); }, sThinkingKind{}));
  EXPECT_TRUE(ran.empty()) << "nothing ran inside the loop";
  EXPECT_EQ(f.frame.mWaitingCommands(), 2);
  pumpFor(100);
  EXPECT_EQ(ran, (std::vector<int>{kCommand, kCommand + 1}));
  EXPECT_EQ(thinking, (std::vector<bool>{false, false}));

  // The frame's own busy hook holds them back in the same way, in the order they were posted.
  bool busy = true;
  f.frame.m_IsBusy = [&] { return busy; };
  ran.clear();
  f.frame.mPostCommand(kCommand + 1);
  f.frame.mPostCommand(kCommand);
  pumpFor(60);
  EXPECT_TRUE(ran.empty());
  busy = false;
  pumpFor(60);
  EXPECT_EQ(ran, (std::vector<int>{kCommand + 1, kCommand}));
  EXPECT_EQ(f.frame.mWaitingCommands(), 0);
}
