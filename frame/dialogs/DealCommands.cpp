/*
 * Ties the main window's commands during a deal to the document, the view and the game flow. The
 * constructor registers a handler and an enabling rule for each command, and most handlers test
 * that rule again before they act. Handlers that change the deal fill the document's request and
 * step it, or call a deal action, and then refresh the view and the status bar. A question runs
 * the event loop, in which the deal can end, so the handlers that ask one look at m_pTS again
 * afterwards. Key presses come in through an application-wide event filter, and a timer watches
 * the trick on the table.
 */
#include "frame/dialogs/DealCommands.h"

#include <QAction>
#include <QKeyEvent>
#include <bit>
#include <QApplication>
#include <QClipboard>
#include <QThread>
#include <QTimer>

#include "core/GameMode.h"
#include "document/DealActions.h"
#include "document/DealPrinting.h"
#include "document/Document.h"
#include "document/FrameCommands.h"
#include "document/GameData.h"
#include "document/TableQuestions.h"
#include "document/TextOf.h"
#include "document/UserMessages.h"
#include "document/Utilities.h"
#include "frame/GameFlow.h"
#include "frame/MainFrame.h"
#include "frame/MessageWindow.h"
#include "frame/dialogs/DealWindows.h"
#include "frame/dialogs/InterpretationWindows.h"
#include "frame/dialogs/SmallDealDialogs.h"
#include "widgets/BiddingBox.h"
#include "widgets/PrintJob.h"
#include "widgets/TableGraphics.h"
#include "widgets/TableLook.h"
#include "widgets/TavikView.h"

namespace {

// Hands the main window's key presses to the commands first.
class CKeyFilter : public QObject {
 public:
  CKeyFilter(CDealCommands& commands, QWidget& frame) : m_Commands(commands), m_Frame(frame) {}
  // Installed on the application, so it sees the events of all widgets; returning true swallows
  // the key before its target gets it.
  bool eventFilter(QObject* target, QEvent* e) override {
    if (e->type() != QEvent::KeyPress) return false;
    auto* w = qobject_cast<QWidget*>(target);
    // Floating windows and dialogs are windows of their own and keep their keys. The platform's
    // window object, which gets a key before the widget does, is no QWidget, so the cast drops it
    // and the press is not handled there too.
    if (!w || w->window() != &m_Frame || QApplication::activeModalWidget()) return false;
    return m_Commands.mKeyPressed(*static_cast<QKeyEvent*>(e));
  }

 private:
  CDealCommands& m_Commands;
  QWidget& m_Frame;
};

// Without a message object the answer counts as No, so a command that needs consent is not carried
// out.
bool ask(CTavik15Doc& doc, const std::string& text) {
  return doc.mMessages() && doc.mMessages()->mAskYesNo(text, MESSAGE_QUESTION);
}

// Waits for the view's card flights and the like to end before the deal changes.
void waitForAnimations(CGameFlow& flow) {
  // The wait is bounded: 200 rounds, each sleeping 10 ms after handling events, make about two
  // seconds or somewhat more. After that the caller goes on even if the flow is still busy. The
  // events must be processed here, or the animations could not advance.
  for (int i = 0; i < 200 && flow.mBusy(); ++i) {
    QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    QThread::msleep(10);
  }
}

}  // namespace

// The handlers and hooks set here capture this object, so whatever is added must also be taken
// back in the destructor.
CDealCommands::CDealCommands(CTavik15Doc& doc, CMainFrame& frame, CTavikView& view, CGameFlow& flow)
    : m_Doc(doc), m_Frame(frame), m_View(view), m_Flow(flow) {
  mRegister(ID_TAKE_BACK, [this] { mTakeBack(); });
  mRegister(ID_FORWARD, [this] { mForward(); });
  mRegister(ID_CLAIM, [this] { mClaim(); });
  mRegister(ID_AUTOBID_CONTRACT, [this] { mAutobid(); });
  mRegister(ID_AUTOPLAY_REST_OF_DEAL, [this] { mAutoplayRest(); });
  mRegister(ID_FORCE_BID, [this] {
    if (CBiddingBoxDlg* box = m_Flow.mBiddingBox()) box->mStartForceMode();
  });
  mRegister(ID_FORCE_PLAY, [this] { m_View.mForcePlay(); });
  mRegister(ID_GO_TO_NEXT_DEAL, [this] { mNextDeal(); });
  mRegister(ID_DISPLAY_LAST_TRICK, [this] { mShowLastTrick(); });
  mRegister(ID_REVIEW_BIDDING, [this] { mReviewBidding(); });
  mRegister(ID_REVIEW_PLAY, [this] { mReviewPlay(); });
  mRegister(ID_EVALUATE_HAND, [this] { mEvaluateHand(); });
  mRegister(ID_DOUBLE_DUMMY_SEARCH, [this] { mDoubleDummySearch(); });
  mRegister(ID_ANALYZE_PAR_CONTRACT, [this] { mParContract(); });
  mRegister(ID_PRINT_DEAL_INFORMATION, [this] { mPrintDeal(); });
  mRegister(ID_PRINT_SET_OF_DEALS, [this] { mPrintSetOfDeals(); });
  mRegister(ID_COPY_NEW_DEAL_NUMBER, [this] { mCopyDealNumber(true); });
  mRegister(ID_COPY_OLD_DEAL_NUMBER, [this] { mCopyDealNumber(false); });
  mRegister(ID_CHANGE_INTERPRETATION, [this] { mChangeInterpretation(); });
  mRegister(ID_AUCTION_INTERPRETATION, [this] { mShowAuctionInterpretation(); });
  mRegister(ID_READ_COMMENTARY, [this] { mReadCommentary(); });
  // The window is refilled even while hidden, as long as it exists.
  m_Flow.m_OnAuctionChanged = [this] {
    if (m_AuctionInterp) m_AuctionInterp->mFill();
  };
  m_Flow.m_OnCloseInterpretationWindows = [this] { m_AuctionInterp.reset(); };
  m_Flow.m_OnBiddingBoxMade = [this](CBiddingBoxDlg& box) {
    if (m_AuctionInterp && m_AuctionInterp->isVisible()) m_AuctionInterp->mPlaceBeside(box);
  };
  m_View.m_RunPlayReviewForChange = [this] { return mRunPlayReviewForChange(); };
  // Hint has its handler in the game flow; only where a hint exists is it enabled.
  m_Frame.mSetEnabledWhen(ID_HINT, this, [this] { return mEnabled(ID_HINT); });
  m_Flow.m_OnMainScreen = [this] { mReleaseWindows(); };
  m_KeyFilter = std::make_unique<CKeyFilter>(*this, m_Frame);
  // The filter sits on the application and not on the frame, because a key goes to the child
  // widget that has the focus.
  qApp->installEventFilter(m_KeyFilter.get());
  m_Follow = std::make_unique<QTimer>();
  m_Follow->setInterval(200);
  // The connection has no context object; it ends with the timer, which this object owns.
  QObject::connect(m_Follow.get(), &QTimer::timeout, [this] { mTrickGathered(); });
  m_Follow->start();
}

// Takes back what the constructor handed out, since the frame, the flow and the view would
// otherwise keep callbacks into a destroyed object. The filter is removed while it still exists,
// and only if the application does.
CDealCommands::~CDealCommands() {
  m_Frame.mRemoveCommandsOf(this);
  if (qApp) qApp->removeEventFilter(m_KeyFilter.get());
  m_Flow.m_OnMainScreen = nullptr;
  m_Flow.m_OnAuctionChanged = nullptr;
  m_Flow.m_OnCloseInterpretationWindows = nullptr;
  m_Flow.m_OnBiddingBoxMade = nullptr;
  m_View.m_RunPlayReviewForChange = nullptr;
  mReleaseWindows();
}

// Both entries carry this object as their owner, which is how the destructor removes them all with
// one mRemoveCommandsOf call.
void CDealCommands::mRegister(int command, std::function<void()> handler) {
  m_Frame.mSetHandler(command, this, std::move(handler));
  m_Frame.mSetEnabledWhen(command, this, [this, command] { return mEnabled(command); });
}

// Destroys the windows and does not just hide them; the accessors then return null and the next
// command builds a new window.
void CDealCommands::mReleaseWindows() {
  m_LastTrick.reset();
  m_AuctionReview.reset();
  m_PlayReview.reset();
  m_AuctionInterp.reset();
}

// Runs on each tick of the 200 ms timer, so it must stay cheap and must cope with there being no
// table.
void CDealCommands::mTrickGathered() {
  if (m_LastTrick && m_LastTrick->isVisible()) m_LastTrick->mShowLastTrick();
  // The status bar follows the trick leaving the table.
  const bool shown = m_View.mTrickShown();
  // Acts only on the change from shown to not shown: ticks that read true, false, false update the
  // status bar once, at the second.
  if (m_TrickWasShown && !shown && m_Doc.m_pTS) m_Frame.mUpdateStatusBar(false, "");
  m_TrickWasShown = shown;
}

// --- Conditions ---

int CDealCommands::mState() const { return m_Doc.m_pTS ? m_Doc.m_pTS->mGetState() : 0; }

bool CDealCommands::mBusy() const { return m_Flow.mBusy(); }

bool CDealCommands::mComputerOnly() const { return IsComputerOnlyTable(m_Doc); }

// The seat on turn can lie outside 0 to 3 when nobody is to act, so the range is tested before the
// seat is looked up.
bool CDealCommands::mPersonOnTurn() const {
  const CTableSupervisor* ts = m_Doc.m_pTS.get();
  return ts && ts->m_SeatOnTurn >= 0 && ts->m_SeatOnTurn < 4 && ts->mIsHuman(ts->m_SeatOnTurn);
}

// The order of the tests matters. Commands that work without a table are answered first, then the
// two an online table may allow; after that a missing or online table disables the rest, so the
// switch may use ts freely. The range tests rely on the state constants rising in the order of the
// deal.
bool CDealCommands::mEnabled(int command) const {
  const CTableSupervisor* ts = m_Doc.m_pTS.get();
  const int s = mState();
  const bool online = m_Doc.mMode().mIsOnlineTable();
  const sGuiData& gui = *m_Doc.m_pGuiData;
  const int mode = m_Doc.m_pGameData->m_GameMode;
  const bool libraryDisplay = gui.m_DealLibraryMode == 2 || gui.m_DealLibraryMode == 3;
  const bool practice = mode == GAME_MODE_PRACTICE;
  const bool forcePending = gui.m_ForceCallMode || gui.m_ForcePlayMode;
  if (command == ID_PRINT_SET_OF_DEALS) return !ts && m_Doc.m_pGameData->m_ScreenState == 0 && !online;
  if (command == ID_READ_COMMENTARY) return mode == GAME_MODE_MATCH || gui.m_DealLibraryMode != 0;
  // An unset callback means the command is off; calling an empty std::function would throw.
  if (online && command == ID_CLAIM) return m_OnlineMayClaim && m_OnlineMayClaim();
  if (online && command == ID_TAKE_BACK) return m_OnlineMayTakeBack && m_OnlineMayTakeBack();
  if (!ts || online) return false;
  switch (command) {
    case ID_TAKE_BACK:
      // While a forced call or card is still being chosen there is no taking back.
      return s >= DURING_AUCTION && s <= END_OF_CARDPLAY && !mComputerOnly() && !mBusy() && !forcePending;
    case ID_HINT:
      // In the auction a hint also needs the bidding box; from the start of the card play it does
      // not.
      return s >= START_OF_AUCTION && s <= DURING_CARDPLAY && !mComputerOnly() && mPersonOnTurn() && !mBusy() &&
             (s >= START_OF_CARDPLAY || m_Flow.mBiddingBox());
    case ID_FORWARD:
      return RecordedAhead(*ts) && !mComputerOnly() && !mBusy() && mPersonOnTurn();
    case ID_FORCE_BID:
      return s >= DURING_AUCTION && s <= START_OF_CARDPLAY && m_Flow.mBiddingBox() && !gui.m_ForceCallMode &&
             !IsDuplicateReplayActive(m_Doc) && mode != GAME_MODE_CHALLENGES && mode != GAME_MODE_PRACTICE &&
             gui.m_DealLibraryMode != 5 && !mComputerOnly() && !mBusy();
    case ID_FORCE_PLAY:
      return s >= DURING_CARDPLAY && s <= END_OF_CARDPLAY && !IsDuplicateReplayActive(m_Doc) &&
             mode != GAME_MODE_CHALLENGES && mode != GAME_MODE_PRACTICE && !mComputerOnly() && !m_View.mIsBusy() &&
             ts->m_PlayInProgress;
    case ID_AUTOBID_CONTRACT:
      return s >= START_OF_AUCTION && s <= DURING_AUCTION && !mComputerOnly() && !practice && !libraryDisplay &&
             !mBusy();
    case ID_AUTOPLAY_REST_OF_DEAL:
      // m_PlayInProgress is asked only once the card play has been reached; during the auction the
      // state alone decides.
      return s >= START_OF_AUCTION && s <= END_OF_CARDPLAY && !mComputerOnly() && !practice && !libraryDisplay &&
             !mBusy() && (s < START_OF_CARDPLAY || ts->m_PlayInProgress);
    case ID_CLAIM:
      // Trick indexes run from 0 to 12, so the limit means that a trick is still left to claim.
      return (s == START_OF_CARDPLAY || s == DURING_CARDPLAY) && ts->m_TrickIndex <= 12 && mPersonOnTurn() &&
             !libraryDisplay && mode != GAME_MODE_CHALLENGES && !mComputerOnly() && !mBusy();
    case ID_GO_TO_NEXT_DEAL:
      return m_Doc.m_pGameData->m_ScreenState > 1 && mode != GAME_MODE_MATCH && mode != GAME_MODE_TOURNAMENTS &&
             gui.m_ChicagoBoard == 0 && !libraryDisplay && !mBusy();
    case ID_REVIEW_BIDDING:
    case ID_REVIEW_PLAY:
      return s >= START_OF_CARDPLAY && s <= END_OF_CARDPLAY && !mComputerOnly();
    case ID_EVALUATE_HAND:
      return s >= START_OF_AUCTION && s <= START_OF_CARDPLAY && !mComputerOnly() && ts->m_SeatOnTurn >= 0 &&
             ts->m_SeatOnTurn < 4 && !mBusy();
    case ID_DISPLAY_LAST_TRICK:
      // There is no upper limit, so the last trick can still be looked at after the play is over.
      return s > START_OF_CARDPLAY;
    case ID_DOUBLE_DUMMY_SEARCH:
      return (s == START_OF_CARDPLAY || s == DURING_CARDPLAY) && !mComputerOnly() && !mBusy();
    case ID_ANALYZE_PAR_CONTRACT:
      return s >= START_OF_AUCTION && s <= END_OF_CARDPLAY && !mComputerOnly() && !mBusy();
    case ID_PRINT_DEAL_INFORMATION:
      return s >= START_OF_AUCTION && s <= END_OF_DEAL && !mBusy();
    case ID_CHANGE_INTERPRETATION:
      return s >= DURING_AUCTION && s <= START_OF_CARDPLAY && m_Flow.mBiddingBox() && !gui.m_ForceCallMode &&
             !IsDuplicateReplayActive(m_Doc) && gui.m_DealLibraryMode != 5 && mode != GAME_MODE_CHALLENGES &&
             mode != GAME_MODE_PRACTICE && !mComputerOnly() && !mBusy();
    case ID_AUCTION_INTERPRETATION:
      // Off while the window or its detail is showing; a hidden window counts as closed and can be
      // brought back.
      return s >= START_OF_AUCTION && s <= END_OF_CARDPLAY && !mComputerOnly() &&
             (!m_AuctionInterp || (!m_AuctionInterp->isVisible() && !m_AuctionInterp->m_bDetailShown));
    case ID_COPY_NEW_DEAL_NUMBER:
      return s >= START_OF_AUCTION && s <= END_OF_CARDPLAY;
    case ID_COPY_OLD_DEAL_NUMBER:
      return s >= START_OF_AUCTION && s <= END_OF_CARDPLAY && !m_Doc.m_pGameData->m_UseNewDealNumbers &&
             (mode == GAME_MODE_PLAY_VIVAZE || mode == GAME_MODE_MATCH);
    // The commands registered in this class have a case above or were answered before the switch,
    // so only other commands get here, and only at a table that is not online.
    default:
      return true;
  }
}

// --- Take back and forward ---

void CDealCommands::mTakeBack() {
  if (!mEnabled(ID_TAKE_BACK)) return;
  if (m_Doc.mMode().mIsOnlineTable()) {
    if (m_OnlineTakeBack) m_OnlineTakeBack();
    return;
  }
  // The trick and the hint belong to the position being left, so they go before the document steps
  // back.
  m_View.mSetTrickShown(false);
  m_View.mClearPlayHint();
  TakeBack(m_Doc);
  if (!m_Doc.m_pTS) return;
  const int s = mState();
  sGuiData& gui = *m_Doc.m_pGuiData;
  if (s >= START_OF_AUCTION && s <= COMPUTER_CONDUCTED_AUCTION) {
    // Going back from the card play into the auction finds no bidding box: the play timers are
    // stopped, the deal display starts over and a new box is shown.
    if (!m_Flow.mBiddingBox()) {
      m_View.mStopPlayTimers();
      gui.mStartDealDisplay();
      gui.m_FullRedraw = true;
      m_View.mRequestFullRedraw();
      m_Flow.mShowBiddingBox();
    }
    // The box is fetched again because it may have been made just above; an existing one and a new
    // one are both refreshed to the shortened auction.
    if (CBiddingBoxDlg* box = m_Flow.mBiddingBox()) box->mRefreshAfterUndo();
  }
  gui.m_FullRedraw = true;
  m_Doc.SetModifiedFlag(true);
  m_View.update();
  m_Frame.mUpdateStatusBar(false, "");
}

void CDealCommands::mForward() {
  // m_InForward blocks a second entry while the replayed call or card is still being carried out.
  if (m_InForward || !mEnabled(ID_FORWARD)) return;
  m_InForward = true;
  const CTableSupervisor& ts = *m_Doc.m_pTS;
  TCall call = 0;
  sCard card;
  // A recorded call is looked for before a recorded card. Neither ts nor the box is used after the
  // move, which may change the table.
  if (NextRecordedCall(ts, call)) {
    if (CBiddingBoxDlg* box = m_Flow.mBiddingBox()) box->mMakeCall(call);
  } else if (NextRecordedCard(ts, card)) {
    m_View.mPlayCard(card);
  }
  m_InForward = false;
}

// --- Claim, autobid, autoplay, next deal ---

void CDealCommands::mClaim() {
  if (!mEnabled(ID_CLAIM)) return;
  // At an online table the claim is handed over whole; the local computation and question below
  // are skipped.
  if (m_Doc.mMode().mIsOnlineTable()) {
    if (m_OnlineClaim) m_OnlineClaim();
    return;
  }
  CTableSupervisor& ts = *m_Doc.m_pTS;
  const int side = ClaimingPartnership(ts);
  // A negative side means that nobody can claim here.
  if (side < 0) return;
  int tricks = 0;
  {
    // The block ends the waiting window before the question appears. The events are processed once
    // so that the window gets painted, as the computation then holds up the event loop.
    CMessageWindow wait(TextOf(2544, "The Tavik is thinking..."));
    wait.mCreate(&m_Frame);
    QCoreApplication::processEvents();
    tricks = ts.ComputeClaimTricks(side, *m_Doc.m_pTsHelperArrays);
    wait.mDestroy();
  }
  if (!ask(m_Doc, ClaimQuestion(tricks)) || !m_Doc.m_pTS) return;
  if (mBusy()) {
    // The claim waits for a card still in flight, and the extra half second leaves the final
    // position visible.
    waitForAnimations(m_Flow);
    QThread::msleep(500);
  }
  m_View.mSetTrickShown(false);
  if (!SendClaim(m_Doc, tricks, side)) return;
  m_Doc.m_pGuiData->m_FullRedraw = true;
  m_View.update();
  m_Frame.mUpdateStatusBar(false, "");
  // The deal is over: the view's ending posts the Deal Complete stage.
  m_View.mClearTrick();
}

void CDealCommands::mAutobid() {
  if (!mEnabled(ID_AUTOBID_CONTRACT)) return;
  m_Doc.m_Request.m_Command = CV_AUTOCALL_REST;
  m_Doc.mStep(true);
  // The box is looked up after the step, which may have closed it.
  if (CBiddingBoxDlg* box = m_Flow.mBiddingBox()) box->mUpdateControls();
}

void CDealCommands::mAutoplayRest() {
  if (!mEnabled(ID_AUTOPLAY_REST_OF_DEAL)) return;
  sGuiData& gui = *m_Doc.m_pGuiData;
  // m_AutoplayRest set means a pause after each trick, so it is the opposite of the answer: Yes to
  // quick autoplay gives false, No gives true. With m_AAutoPlayQuick set the question is left out.
  if (gui.m_AAutoPlayQuick)
    gui.m_AutoplayRest = false;
  else
    gui.m_AutoplayRest = !ask(m_Doc, TextOf(8127, "Quick autoplay ? \n (do not pause after each trick)"));
  if (!m_Doc.m_pTS) return;
  m_Doc.m_Request.m_Command = CV_AUTOMATIC_REST;
  m_Doc.mStep(false);
  if (CBiddingBoxDlg* box = m_Flow.mBiddingBox()) box->mUpdateControls();
  m_View.update();
}

void CDealCommands::mNextDeal() {
  if (!mEnabled(ID_GO_TO_NEXT_DEAL)) return;
  if (!ask(m_Doc, TextOf(2545, "Are you sure you want to skip to the next deal?"))) {
    // Declining normally leaves things as they are. At the start of the auction with no bidding
    // box, ID_NEXT_DEAL is posted all the same.
    if (mState() == START_OF_AUCTION && !m_Flow.mBiddingBox()) m_Frame.mPostCommand(ID_NEXT_DEAL);
    return;
  }
  if (!m_Doc.m_pTS) return;
  if (mBusy()) {
    waitForAnimations(m_Flow);
    QThread::msleep(500);
  }
  sGuiData& gui = *m_Doc.m_pGuiData;
  CTableSupervisor* ts = m_Doc.m_pTS.get();
  // A seat change put off until now is made before the skip. With declarer 2 and pending seat 0,
  // seat 2 goes to the computer for good and seat 0 to the person. Each request is stepped at
  // once, as the next overwrites it, and 4, outside the seats 0 to 3, then marks that none is
  // pending.
  if (gui.m_PendingSeatChange && ts && ts->m_Declarer >= 0 && ts->m_Declarer < 4 && gui.m_PendingHumanSeat >= 0 &&
      gui.m_PendingHumanSeat < 4) {
    m_Doc.m_Request.m_Command = CV_PERMANENTLY_COMPUTER;
    m_Doc.m_Request.m_Seat = ts->m_Declarer;
    m_Doc.mStep(false);
    m_Doc.m_Request.m_Command = CV_PERMANENTLY_HUMAN;
    m_Doc.m_Request.m_Seat = gui.m_PendingHumanSeat;
    m_Doc.mStep(false);
    gui.m_PendingSeatChange = false;
    gui.m_PendingHumanSeat = 4;
  }
  m_Flow.mCloseFloatingWindows();
  m_View.mStopPlayTimers();
  m_View.mSetTrickShown(false);
  m_Doc.m_Request.m_Command = CV_SKIP_TO_NEXT_DEAL;
  m_Doc.mStep(true);
  // Library modes 5 and 6 have their own command for the next deal.
  m_Frame.mPostCommand(gui.m_DealLibraryMode == 5 || gui.m_DealLibraryMode == 6 ? ID_LIBRARY_NEXT_DEAL : ID_NEXT_DEAL);
}

// --- Windows ---

void CDealCommands::mShowLastTrick() {
  if (!mEnabled(ID_DISPLAY_LAST_TRICK)) return;
  // One window is kept and reused; its content is renewed on each call and by the timer.
  if (!m_LastTrick) m_LastTrick = std::make_unique<CLastTrickDlg>(m_Doc, &m_Frame);
  m_LastTrick->show();
  m_LastTrick->raise();
  m_LastTrick->mShowLastTrick();
}

void CDealCommands::mReviewBidding() {
  if (!mEnabled(ID_REVIEW_BIDDING)) return;
  // The review is built from the auction as it stands now, so an open one is replaced, not raised.
  // The reset makes the old window go before the new one is created.
  m_AuctionReview.reset();
  m_AuctionReview = std::make_unique<CReviewBiddingDlg>(CopyAuction(*m_Doc.m_pTS), &m_Frame);
  m_AuctionReview->show();
  m_AuctionReview->raise();
}

void CDealCommands::mReviewPlay() {
  if (!mEnabled(ID_REVIEW_PLAY)) return;
  m_PlayReview.reset();
  m_PlayReview = std::make_unique<CReviewPlayDlg>(CopyPlay(*m_Doc.m_pTS), &m_Frame);
  m_PlayReview->show();
  m_PlayReview->raise();
}

void CDealCommands::mEvaluateHand() {
  if (!mEnabled(ID_EVALUATE_HAND)) return;
  CHandEvaluationDlg dlg(m_Doc, &m_Frame);
  dlg.exec();
}

void CDealCommands::mDoubleDummySearch() {
  if (!mEnabled(ID_DOUBLE_DUMMY_SEARCH)) return;
  CDoubleDummySearchDlg dlg(m_Doc, &m_Frame);
  dlg.exec();
}

void CDealCommands::mParContract() {
  if (!mEnabled(ID_ANALYZE_PAR_CONTRACT)) return;
  if (!ask(m_Doc, TextOf(9011, "This may take up to several minutes, are you sure you want to proceed?"))) return;
  if (!m_Doc.m_pTS) return;
  CParContractDlg dlg(m_Doc, &m_Frame);
  // Puts the dialog to the right of the bidding box, centred on its height. With the box at top
  // 100 and 300 high and a dialog 500 high, the top becomes 100 - 200 / 2 = 0. The size is
  // adjusted first because the height is needed here.
  if (CBiddingBoxDlg* box = m_Flow.mBiddingBox(); box && box->isVisible()) {
    dlg.adjustSize();
    const QRect b = box->frameGeometry();
    dlg.move(b.right() + 1, b.top() - (dlg.frameGeometry().height() - b.height()) / 2);
  }
  dlg.exec();
}

bool CDealCommands::mStartPrintJob(CPrintJob& job, const std::string& fileName) {
  // Without a printer the dialog offers a PDF file in the user's folder.
  job.mSetDialog(&m_Frame, m_Doc.m_pGameData->m_UserFolder + fileName, m_PrintDialog);
  if (job.mStart(false)) return true;
  if (m_Doc.mMessages())
    m_Doc.mMessages()->mShow(TextOf(8146,
                                    "There was an error while attempting to print. Please make sure your "
                                    "printer is connected and setup correctly."),
                             MESSAGE_EXCLAMATION);
  return false;
}

void CDealCommands::mPrintDeal() {
  if (!mEnabled(ID_PRINT_DEAL_INFORMATION)) return;
  // The lines are gathered before the print dialog opens, so what is printed is the deal as it
  // stood when the command was given.
  const auto lines = DealInformationLines(m_Doc, m_Flow.mBiddingBox() != nullptr);
  CPrintJob job;
  if (!mStartPrintJob(job, "Deal Information.pdf")) return;
  QApplication::setOverrideCursor(Qt::WaitCursor);
  for (const sPrintLine& l : lines) job.mPrintLine(l.m_X, l.m_Y, l.m_Text);
  job.mEnd();
  QApplication::restoreOverrideCursor();
}

void CDealCommands::mPrintSetOfDeals() {
  if (!mEnabled(ID_PRINT_SET_OF_DEALS)) return;
  sGameData& game = *m_Doc.m_pGameData;
  // The number offered is drawn before the dialog opens, so a draw is made even if the user
  // cancels.
  const int random = Ran0(&game.m_RandomState);
  CPrintSetOfHandsDlg dlg(random, &m_Frame);
  // The command belongs to the time between deals; if a table has come up while the dialog was
  // open, nothing is printed.
  if (dlg.exec() != 1 || m_Doc.m_pTS) return;
  QApplication::setOverrideCursor(Qt::WaitCursor);
  const auto pages = SetOfDealsPages(m_Doc, dlg.m_Start, dlg.m_Count, dlg.m_Seat);
  QApplication::restoreOverrideCursor();
  if (pages.empty()) return;
  CPrintJob job;
  if (!mStartPrintJob(job, "Set of Deals.pdf")) return;
  for (std::size_t p = 0; p < pages.size(); ++p) {
    // The break comes before each page but the first, so three pages take two breaks and no blank
    // sheet follows.
    if (p > 0) job.mNewPage();
    for (const sPrintLine& l : pages[p]) job.mPrintLine(l.m_X, l.m_Y, l.m_Text);
  }
  job.mEnd();
}

void CDealCommands::mCopyDealNumber(bool newStyle) {
  if (!m_Doc.m_pTS) return;
  const std::string text =
      newStyle ? NewDealNumberText(m_Doc.m_pTS->mGetNewDealNumber()) : std::to_string(m_Doc.m_pTS->m_DealIndex);
  if (QClipboard* c = QApplication::clipboard()) c->setText(QString::fromStdString(text));
}

// --- Keyboard ---

bool CDealCommands::mKeyPressed(QKeyEvent& key) {
  CTableSupervisor* ts = m_Doc.m_pTS.get();
  if (!ts) return false;
  const int s = ts->mGetState();
  if ((s == START_OF_AUCTION || s == DURING_AUCTION) && m_Flow.mBiddingBox()) {
    CBiddingBoxDlg* box = m_Flow.mBiddingBox();
    if (key.key() >= Qt::Key_F1 && key.key() <= Qt::Key_F12) return false;  // the commands' keys
    // The box gets an event of its own, since the original is still being delivered to the main
    // window. The key counts as used whether or not the box did anything with it.
    QKeyEvent copy(key.type(), key.key(), key.modifiers(), key.text());
    QApplication::sendEvent(box, &copy);
    return true;
  }
  if (s >= START_OF_CARDPLAY && s <= END_OF_CARDPLAY && m_View.mTrickShown()) {
    // A key first clears a finished trick, which can end the deal. It is not used up by that: it
    // goes on to the tests below, which read the table afresh.
    m_View.mClearTrick();
    if (!m_Doc.m_pTS) return true;
  }
  ts = m_Doc.m_pTS.get();
  if (!ts || (ts->mGetState() != START_OF_CARDPLAY && ts->mGetState() != DURING_CARDPLAY)) return false;
  if (m_Doc.mMode().mIsOnlineTable() || m_View.mTrickShown() || m_View.mIsBusy()) return false;
  const int seat = ts->m_SeatOnTurn;
  if (seat < 0 || seat > 3 || !ts->mIsHuman(seat)) return false;

  // A code left at -1 means the key has no use in the card play, and it is passed on.
  int code = -1, value = 0;
  switch (key.key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
      code = CARD_KEY_ENTER;
      break;
    case Qt::Key_Escape:
      code = CARD_KEY_ESCAPE;
      break;
    case Qt::Key_Up:
      code = CARD_KEY_UP;
      break;
    case Qt::Key_Down:
      code = CARD_KEY_DOWN;
      break;
    case Qt::Key_Left:
      code = CARD_KEY_LEFT;
      break;
    case Qt::Key_Right:
      code = CARD_KEY_RIGHT;
      break;
    default: {
      // Ctrl and Alt combinations are left to the menus. Shift is allowed, and the upper-casing
      // makes k and K the same key.
      if (key.modifiers() & (Qt::ControlModifier | Qt::AltModifier)) return false;
      const QString text = key.text().toUpper();
      if (text.size() != 1) return false;
      const char c = text[0].toLatin1();
      // Rank is tried before suit, so a letter valid for both would count as a rank.
      if (RankOfKey(c) >= 0) {
        code = CARD_KEY_RANK;
        value = RankOfKey(c);
      } else if (SuitOfKey(c) >= 0) {
        code = CARD_KEY_SUIT;
        value = SuitOfKey(c);
      }
    }
  }
  if (code < 0) return false;
  sKeyPosition position;
  position.m_Hand = ts->m_CurrentDeal.mHand(seat);
  // The suit led is set only when the current trick has a card; the index limit keeps the lookup
  // within the thirteen tricks.
  if (ts->m_CardInTrick > 0 && ts->m_TrickIndex < 13) position.m_SuitLed = ts->m_Plays(ts->m_TrickIndex, 0).m_suit;
  // A contract call below 16 is not decoded and leaves the strain at 0. Notrump is passed on as
  // CLUBS, so m_Trump never holds NOTRUMP.
  const int strain = ts->m_ContractCall >= 16 ? BID_STRAIN(ts->m_ContractCall) : 0;
  position.m_Trump = strain == NOTRUMP ? CLUBS : strain;
  position.m_DisplayOrder = m_View.mGraphics().mSuitOrder();
  sTableLook& look = m_View.mLook();
  // Suit 5 with rank 0 stands for no hinted card, as real suits run from 0 to 3.
  const sCard hinted = look.m_HintShown ? sCard{look.m_HintSuit, look.m_HintRank} : sCard{5, 0};
  // The choice follows a card shown by the mouse or a hint.
  if (look.m_HintShown && look.m_HintSuit >= 0 && look.m_HintSuit < 4 && look.m_HintRank != 0) {
    m_KeyChoice.m_Suit = look.m_HintSuit;
    // The look keeps the rank as a single bit, the key choice as its position: 256 is 1 << 8 and
    // gives 8. A zero mask is excluded above because it would give 32.
    m_KeyChoice.m_Rank = std::countr_zero(static_cast<unsigned>(look.m_HintRank));
  } else if (!look.m_HintShown) {
    // With nothing highlighted on the table the earlier choice is forgotten, so the keys start
    // afresh.
    m_KeyChoice = sKeyChoice();
  }
  sCard card;
  // Copied after the choice has been matched to the table, so the comparison below tells whether
  // this key changed it.
  const sKeyChoice before = m_KeyChoice;
  const eKeyResult result = ApplyCardKey(position, code, value, hinted, m_KeyChoice, card);
  if (result == KEY_PASSED_ON) return false;
  if (result == KEY_PLAY) {
    m_KeyChoice = sKeyChoice();
    // A card that may not be played is dropped silently; the key still counts as used and the
    // choice is cleared.
    if (ts->mIsLegalPlay(card)) {
      m_View.mClearPlayHint();
      m_View.mPlayCard(card);
    }
    return true;
  }
  // Until both a suit and a rank are chosen there is no card to highlight.
  if (m_KeyChoice.m_Suit < 0 || m_KeyChoice.m_Suit > 3 || m_KeyChoice.m_Rank < 0) {
    m_View.mClearPlayHint();
  } else if (before.m_Suit != m_KeyChoice.m_Suit || before.m_Rank != m_KeyChoice.m_Rank || !look.m_HintShown) {
    look.m_HintShown = true;
    look.m_HintSuit = m_KeyChoice.m_Suit;
    // Turns the position back into the single bit that the look expects, the reverse of the
    // countr_zero step above.
    look.m_HintRank = 1 << m_KeyChoice.m_Rank;
    if (m_Doc.m_pGuiData->m_SoundBidsAndPlays) m_Doc.m_SoundPlayer.mPlayCardSound(look.m_HintSuit, look.m_HintRank);
  }
  if (look.m_HintShown) look.m_ChoiceRaised = true;
  m_View.update();
  return true;
}

// --- The interpretation of the auction ---

void CDealCommands::mChangeInterpretation() {
  if (!mEnabled(ID_CHANGE_INTERPRETATION)) return;
  CBiddingBoxDlg* box = m_Flow.mBiddingBox();
  if (!box) return;
  // The flag is set before force mode starts, so the box can already see it there.
  box->m_ChangeInterpretation = true;
  box->mStartForceMode();
}

void CDealCommands::mShowAuctionInterpretation() {
  if (!mEnabled(ID_AUCTION_INTERPRETATION)) return;
  if (!m_AuctionInterp) {
    m_AuctionInterp = std::make_unique<CAuctionInterpWnd>(m_Doc, &m_Frame);
    // The window asks for the box each time through this function, because the flow can close the
    // box and make another while the window lives on.
    m_AuctionInterp->m_BiddingBox = [this]() -> QWidget* { return m_Flow.mBiddingBox(); };
  }
  CBiddingBoxDlg* box = m_Flow.mBiddingBox();
  if (box && box->isVisible()) m_AuctionInterp->mPlaceBeside(*box);
  m_AuctionInterp->mFill();
  m_AuctionInterp->show();
  m_AuctionInterp->raise();
}

void CDealCommands::mReadCommentary() {
  if (!mEnabled(ID_READ_COMMENTARY)) return;
  CCommentaryDlg dlg(true, m_Doc.mMessages(), &m_Frame);
  // A borrowed pointer, which is enough since the dialog is modal and ends with this method.
  dlg.m_Gui = m_Doc.m_pGuiData.get();
  dlg.m_text = QString::fromStdString(m_Doc.m_DealRecord.mText(DEAL_TEXT_COMMENTARY));
  dlg.exec();
}

// The view calls this through m_RunPlayReviewForChange and gets the dialog's result, or 2 when
// there is no table. Unlike the plain play review, this one is modal and is given the document, so
// that a click can change a play.
int CDealCommands::mRunPlayReviewForChange() {
  if (!m_Doc.m_pTS) return 2;
  CReviewPlayDlg review(CopyPlay(*m_Doc.m_pTS), &m_Frame);
  review.mSetChangeMode(&m_Doc);
  if (m_Doc.mMessages())
    m_Doc.mMessages()->mShow(TextOf(8120, "Please click on the play that you want to change."), MESSAGE_EXCLAMATION);
  const int result = review.exec();
  // Redrawn whatever the result, as the review had the document in hand while it was open.
  m_Doc.m_pGuiData->m_FullRedraw = true;
  m_View.update();
  m_Frame.mUpdateStatusBar(false, "");
  return result;
}
