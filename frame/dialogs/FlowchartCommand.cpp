/*
 * Runs the flowchart command from the menu to the viewer. mRun has the table work out a hint, lays
 * the path of the resulting call on a CFlowchartScreen, and passes that one screen first to the
 * chart list and then to the viewer, so the choice and the path carry over. The table is looked up
 * again after the hint and after the dialogs, since it may be gone by then.
 */
#include "frame/dialogs/FlowchartCommand.h"

#include "document/Document.h"
#include "document/FrameCommands.h"
#include "document/TableQuestions.h"
#include "document/TextOf.h"
#include "frame/GameFlow.h"
#include "frame/MainFrame.h"
#include "frame/dialogs/FlowchartDialogs.h"
#include "table/TableSupervisor.h"
#include "viewer/FlowchartScreen.h"
#include "widgets/BiddingBox.h"
#include "widgets/ThinkingLoop.h"

namespace {

constexpr sThinkingKind kFlowchartHint{20, 24, "Hint Now!"};

}  // namespace

CFlowchartCommand::CFlowchartCommand(CTavik15Doc& doc, CMainFrame& frame, CGameFlow& flow, std::string programFolder)
    : m_Doc(doc), m_Frame(frame), m_Flow(flow), m_Folder(std::move(programFolder)) {
  m_RunSelect = [](CFlowchartSelectDlg& d) { return d.exec(); };
  m_RunViewer = [](CFlowchartViewDlg& d) { return d.exec(); };
  m_Frame.mSetHandler(ID_BIDDING_FLOWCHARTS, [this] { mRun(); });
  m_Frame.mSetEnabledWhen(ID_BIDDING_FLOWCHARTS, [this] { return mEnabled(); });
}

// The installed handlers hold `this`, so they are replaced by inert ones here; the frame has to
// outlive this object.
CFlowchartCommand::~CFlowchartCommand() {
  m_Frame.mSetHandler(ID_BIDDING_FLOWCHARTS, [] {});
  m_Frame.mSetEnabledWhen(ID_BIDDING_FLOWCHARTS, [] { return false; });
}

bool CFlowchartCommand::mEnabled() const {
  const CTableSupervisor* ts = m_Doc.m_pTS.get();
  if (!ts || m_Doc.mMode().mIsOnlineTable() || m_Flow.mBusy()) return false;
  const int s = ts->mGetState();
  // The range test relies on the numeric order of the auction states.
  return s >= START_OF_AUCTION && s <= COMPUTER_CONDUCTED_AUCTION && !IsComputerOnlyTable(m_Doc);
}

void CFlowchartCommand::mComputeHint() {
  m_Doc.m_Request.m_Command = CV_HINT_CALL;
  CBiddingBoxDlg* box = m_Flow.mBiddingBox();
  // Without a bidding box, or with a thinking loop already running, the step is made directly and
  // blocks until it is done.
  if (!box || CThinkingLoop::AnyRunning()) {
    m_Doc.mStep(false);
    return;
  }
  // The bidding box's loop keeps the windows alive while the call is worked out.
  m_Doc.mBeforeStep();
  // mAfterStep follows only when the loop reports success.
  if (box->mThinking().mRun([this] { m_Doc.mStep(false); }, kFlowchartHint)) m_Doc.mAfterStep(CV_HINT_CALL);
}

void CFlowchartCommand::mRun() {
  if (!mEnabled()) return;
  m_Frame.mUpdateStatusBar(true, TextOf(2537, "The Vivaze Tavik is computing the optimal flowchart path ..."));
  mComputeHint();
  if (!m_Doc.m_pTS) return;
  const CTableSupervisor& ts = *m_Doc.m_pTS;
  CFlowchartScreen screen(m_Folder + "Flowcharts/");
  // The chart that chose the call on turn, with the path it took; a name the viewer does not
  // know lays nothing.
  const int chart = ts.m_PendingCallValid ? screen.mFindChart(ts.m_PendingChartName) : -1;
  if (chart >= 0) screen.mStartNewPath(chart, ts.m_PendingChartPath);
  m_Frame.mUpdateStatusBar(false, "");

  CFlowchartSelectDlg select(screen, m_Doc, &m_Frame);
  if (m_RunSelect(select) != 1 || select.mSelected() < 0) return;
  screen.mSetStartLocation(select.mSelected());
  CFlowchartViewDlg viewer(screen, m_Doc, &m_Frame);
  const int result = m_RunViewer(viewer);
  // The viewer is walked with Enter: presses beyond its end are not calls.
  if (CBiddingBoxDlg* box = m_Flow.mBiddingBox()) box->mHoldEnterUntilOtherInput();
  if (result != 1 || !m_Doc.m_pTS) return;
  const int state = m_Doc.m_pTS->mGetState();
  // Result 1 asks for the hint itself, provided the auction is still open.
  if (state == START_OF_AUCTION || state == DURING_AUCTION) m_Frame.mOnCommand(ID_HINT);
}
