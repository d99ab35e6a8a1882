// The Bidding Flowcharts command in the real window: during an auction it opens the chart list
// on the chart of the call on turn and the viewer on that chart with the path it took.

#include "frame/dialogs/FlowchartCommand.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QKeyEvent>
#include <QListWidget>

#include "document/FrameCommands.h"
#include "frame/dialogs/FlowchartDialogs.h"
#include "viewer/ChartFileWriter.h"
#include "tests/frame/RoadTestSupport.h"
#include "widgets/BiddingBox.h"

namespace {

struct Window : roadtest::AnsweredWindow {
  std::unique_ptr<CFlowchartCommand> command;
  Window() { command = std::make_unique<CFlowchartCommand>(*doc, *frame, *flow, VIVAZE_TEST_PROGRAM_DIR); }
  ~Window() override { command.reset(); }

  // The user's auction waits at South's first call, and the command's list opens the first chart
  // offered.
  bool startAtTheFirstChart() {
    startWithoutComputers();
    if (!waitFor([&] { return flow->mBiddingBox() && state() == START_OF_AUCTION; }, 20000)) return false;
    command->m_RunSelect = [](CFlowchartSelectDlg& d) {
      d.show();
      QCoreApplication::processEvents();
      d.mClick(1);
      return d.result();
    };
    return true;
  }
};

TEST(FlowchartCommand, OpensTheChartOfTheCallOnTurnWithItsPath) {
  Window w;
  QAction* action = w.frame->mAction(ID_BIDDING_FLOWCHARTS);
  ASSERT_NE(action, nullptr);
  w.frame->mUpdateCommandStates();
  EXPECT_FALSE(action->isEnabled());  // the opening screen
  w.startWithoutComputers();
  ASSERT_TRUE(w.waitFor([&] { return w.flow->mBiddingBox() && w.state() == START_OF_AUCTION; }, 20000));
  w.frame->mUpdateCommandStates();
  EXPECT_TRUE(action->isEnabled());

  std::string offered;
  int selected = -1;
  w.command->m_RunSelect = [&](CFlowchartSelectDlg& d) {
    d.show();
    QCoreApplication::processEvents();
    selected = d.mSelected();
    offered = selected >= 0 ? d.mChartList()->item(selected)->text().toStdString() : "";
    d.mClick(1);
    return d.result();
  };
  std::vector<std::string> marked;
  std::string title;
  w.command->m_RunViewer = [&](CFlowchartViewDlg& d) {
    d.show();
    QCoreApplication::processEvents();
    title = d.mText(1194).toStdString();
    const CFlowchartScreen& s = d.mScreen();
    for (const sFlowchartNode& n : s.mNodes(s.mCurrentChart()))
      if (n.m_onPath && n.m_isBox) marked.push_back(n.m_commentLines.at(0));
    d.mClick(2);
    return d.result();
  };
  action->trigger();

  const CTableSupervisor& ts = *w.doc->m_pTS;
  ASSERT_TRUE(ts.m_PendingCallValid);
  CFlowchartScreen screen(std::string(VIVAZE_TEST_PROGRAM_DIR) + "Flowcharts/");
  const int chart = screen.mFindChart(ts.m_PendingChartName);
  ASSERT_GE(chart, 0) << ts.m_PendingChartName;
  EXPECT_EQ(selected, chart);
  EXPECT_EQ(offered, screen.mGetChartTitles()[static_cast<std::size_t>(chart)]);
  EXPECT_EQ(title, offered);
  // One box for the root and one for each decision the chart took on this chart.
  EXPECT_EQ(marked.front(), "Node: RootNode");
  EXPECT_GE(marked.size(), 2u);
  EXPECT_EQ(w.state(), START_OF_AUCTION);  // the command makes no call
}

// The viewer is walked with Enter. Presses beyond its end, after it closed with OK and the box
// shows the hint, make no call; once the user gives the box another key, Enter makes the call.
TEST(FlowchartCommand, EnterPressesLeftOverFromTheViewerMakeNoCall) {
  Window w;
  ASSERT_TRUE(w.startAtTheFirstChart());
  w.command->m_RunViewer = [](CFlowchartViewDlg& d) {
    d.show();
    QCoreApplication::processEvents();
    return 1;  // closed by Enter at the path's end
  };
  w.frame->mUpdateCommandStates();
  w.frame->mAction(ID_BIDDING_FLOWCHARTS)->trigger();
  CBiddingBoxDlg* box = w.flow->mBiddingBox();
  ASSERT_NE(box, nullptr);
  box->mHint(true);  // the Hint the command gives after the viewer
  ASSERT_TRUE(w.waitFor([&] { return !w.flow->mBusy(); }, 20000));
  // A key goes where the user's keyboard sends it: to the box's widget that has the focus (the
  // hinted call's button).
  const auto press = [&](int key) {
    QWidget* to = box->focusWidget() ? box->focusWidget() : box;
    QKeyEvent e(QEvent::KeyPress, key, Qt::NoModifier);
    QApplication::sendEvent(to, &e);
    QKeyEvent up(QEvent::KeyRelease, key, Qt::NoModifier);
    QApplication::sendEvent(to, &up);
    w.pump(100);
  };
  ASSERT_NE(box->focusWidget(), nullptr);
  EXPECT_NE(box->focusWidget(), box) << "the hinted call's button has the focus";
  const int calls = w.table()->m_CallCount;
  press(Qt::Key_Return);
  press(Qt::Key_Enter);
  EXPECT_EQ(w.table()->m_CallCount, calls) << "the presses meant for the viewer";
  press(Qt::Key_Escape);
  press(Qt::Key_Return);
  EXPECT_EQ(w.table()->m_CallCount, calls + 1) << "Enter makes the hinted call again";
}

// Walked with Next to the end of the path, the end box of a chart that works its call out names
// the call that came out, not only that it was worked out. The auction goes on call by call until
// such an end has been met.
TEST(FlowchartCommand, TheEndBoxOfThePathNamesTheCallWorkedOut) {
  Window w;
  ASSERT_TRUE(w.startAtTheFirstChart());
  struct End {
    std::vector<std::string> stored;
    std::vector<std::string> shown;
  };
  std::vector<End> ends;
  w.command->m_RunViewer = [&](CFlowchartViewDlg& d) {
    d.show();
    QCoreApplication::processEvents();
    for (int i = 0; i < 60 && d.mText(1) != "OK"; ++i) d.mClick(1);
    End e;
    e.stored = d.mCurrentNode().m_boxLines;
    for (const std::string& line : e.stored) e.shown.push_back(d.mBoxLine(d.mCurrentNode(), line).toStdString());
    ends.push_back(e);
    d.mClick(2);
    return d.result();
  };
  bool workedOut = false;
  for (int call = 0; call < 24 && !workedOut && w.state() <= DURING_AUCTION; ++call) {
    w.frame->mUpdateCommandStates();
    ASSERT_TRUE(w.frame->mAction(ID_BIDDING_FLOWCHARTS)->isEnabled());
    ends.clear();
    w.frame->mAction(ID_BIDDING_FLOWCHARTS)->trigger();
    ASSERT_EQ(ends.size(), 1u);
    const CTableSupervisor& ts = *w.table();
    ASSERT_TRUE(ts.m_PendingCallValid);
    const End& e = ends.front();
    ASSERT_FALSE(e.stored.empty());
    if (e.stored.back() == kWorkedOutCallLine) {
      workedOut = true;
      EXPECT_EQ(e.shown.back(), "Call: " + ChartCallText(ts.m_PendingCall));
    }
    w.flow->mBiddingBox()->mMakeCall(ts.m_PendingCall);
    w.pump(50);
  }
  EXPECT_TRUE(workedOut) << "no path of these calls ended at a call worked out";
}

}  // namespace
