/*
 * Runs the auction window of a bridge table: buttons for the bids, Pass and Double, and an area
 * that paints the calls made so far. A call comes from the user through mMakeCall, from a computer
 * seat through the timer-driven mComputerCall, or from a connected peer session; the first two put
 * a command into m_Doc.m_Request and step the document. The box then copies the auction out of the
 * table, repaints it and sets the buttons for the next turn. Long computations go through
 * m_Thinking while events still arrive, so handlers test CThinkingLoop::AnyRunning before they use
 * the table and m_Released once a loop or message has ended. m_Timer1 is stopped around
 * computations and messages, and 0 in it means stopped.
 */
#include "widgets/BiddingBox.h"

#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QTimer>
#include <QEvent>
#include <algorithm>
#include <chrono>
#include <cmath>
#include <thread>

#include "document/ConnectedPeer.h"
#include "document/Document.h"
#include "document/FrameCommands.h"
#include "document/TableQuestions.h"
#include "document/TextOf.h"
#include "document/UserMessages.h"
#include "profile/BiddingConventionTables.h"

namespace {

// Dialog units of the design become pixels at twice their size.
constexpr int kScale = 2;
// For example, du(8, 10, 114, 78) gives the rectangle at 16, 20 with 228 by 156 pixels.
QRect du(int x, int y, int w, int h) { return QRect(x * kScale, y * kScale, w * kScale, h * kScale); }

const char* const kSeatNames[4] = {"North", "East", "South", "West"};
// Indexed by the strain part of a bid, clubs 0 to notrump 4. The suit signs are UTF-8, so they
// must reach Qt through a UTF-8 conversion.
const char* const kStrainSymbols[5] = {"\u2663", "\u2666", "\u2665", "\u2660", "NT"};

// An index outside 0 to 3 gives an empty name; otherwise the text ids run from 8037 for North to
// 8040 for West, each with its English name beside it.
std::string seatName(int seat) { return seat >= 0 && seat < 4 ? TextOf(8037 + seat, kSeatNames[seat]) : ""; }

constexpr sThinkingKind kComputerCall{40, 44, "Bid Now!"};
constexpr sThinkingKind kHint{20, 24, "Hint Now!"};
constexpr sThinkingKind kHintCheck{40, 44, "Hint Now!"};

// Runs f when the scope is left, whether by a return or by an exception. The handlers below use it
// to restart a timer or give a seat back; a lambda that captures a local by reference can be
// disarmed by changing that local.
template <class F>
struct sOnExit {
  F f;
  ~sOnExit() { f(); }
};
// Lets a guard be written as sOnExit name{lambda}, since the type of a lambda cannot be spelled
// out.
template <class F>
sOnExit(F) -> sOnExit<F>;

// Called after a thinking loop has ended, to bring up what a deferring message service held back
// meanwhile. With another kind of service, or none, the cast gives null and nothing happens.
void showDeferred(CTavik15Doc& doc) {
  if (auto* m = dynamic_cast<CDeferringMessages*>(doc.mMessages())) m->mShowDeferred();
}

}  // namespace

CAuctionArea::CAuctionArea(CBiddingBoxDlg* box) : QWidget(box), m_Box(box) { setObjectName("AuctionArea"); }

// The fill comes first, so the hint's cell is bare in the blank phase of its flashing.
void CAuctionArea::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.fillRect(rect(), palette().color(QPalette::Button));
  m_Box->mPaintAuction(p);
}

// The position is relative to this widget, the same coordinates in which the cells are painted and
// mAuctionClick counts rows and columns.
void CAuctionArea::mousePressEvent(QMouseEvent* e) {
  m_Box->mAuctionClick(int(e->position().x()), int(e->position().y()));
}

// Builds the controls first, then the callbacks, then the event filters, and starts the timers
// last. The order matters: findChildren sees just the children that exist by then, and
// mUpdateControls writes to the labels and buttons.
CBiddingBoxDlg::CBiddingBoxDlg(CTavik15Doc& doc, QWidget* parent)
    : QDialog(parent, Qt::Tool), m_Doc(doc), m_Thinking(parent, parent) {
  setObjectName("BiddingBox");
  setWindowTitle("Auction");
  setFixedSize(228 * kScale, 128 * kScale);
  m_Area = new CAuctionArea(this);
  m_Area->setGeometry(du(8, 10, 114, 78).adjusted(2, 2, -2, -2));
  // Indexed by seat, North first. West has the smallest x, so the columns read West, North, East,
  // South from the left, which the painting and the click handling both rely on.
  const int labelX[4] = {41, 68, 95, 14};
  for (int seat = 0; seat < 4; ++seat) {
    m_SeatLabels[seat] = new QLabel(QString::fromStdString(seatName(seat)), this);
    m_SeatLabels[seat]->setObjectName(QString("seat%1").arg(seat));
    m_SeatLabels[seat]->setGeometry(du(labelX[seat], 2, 26, 8));
  }
  for (int level = 1; level <= 7; ++level) {
    auto* row = new QLabel(QString("%1.").arg(level), this);
    row->setGeometry(du(133, 5 + 15 * (level - 1), 8, 8));
  }
  for (int strain = 0; strain < 5; ++strain) {
    for (int level = 1; level <= 7; ++level) {
      const TCall bid = BID(level, strain);
      auto* b = new QPushButton(QString::fromUtf8(kStrainSymbols[strain]), this);
      b->setObjectName(QString("bid%1").arg(BidButtonId(bid)));
      b->setGeometry(du(144 + 15 * strain, 2 + 15 * (level - 1), 13, 13));
      b->setFocusPolicy(Qt::StrongFocus);
      if (strain == 1 || strain == 2)
        b->setStyleSheet("QPushButton { color: #c00000; } QPushButton:disabled { color: #b0a0a0; }");
      connect(b, &QPushButton::clicked, this, [this, bid] { mMakeCall(bid); });
      // The array runs through the seven levels of one strain before the next strain, as
      // mUpdateControls reads it back: three diamonds is 1 * 7 + 2 = 9.
      m_Bids[BidButtonId(bid) - 1006] = b;
    }
  }
  auto button = [this](const char* text, const char* name, QRect where) {
    auto* b = new QPushButton(text, this);
    b->setObjectName(name);
    b->setGeometry(where);
    // Push buttons in a QDialog are auto-default unless told otherwise, and Enter pressed
    // elsewhere in the dialog could then set one off.
    b->setAutoDefault(false);
    return b;
  };
  m_Evaluation = button("&Evaluation", "b1046", du(13, 92, 44, 14));
  m_Interpret = button("&Interpret", "b1045", du(71, 92, 44, 14));
  m_Flowcharts = button("&Flowcharts", "b1043", du(13, 109, 44, 14));
  m_HintButton = button("&Hint", "b1044", du(71, 109, 44, 14));
  m_Pass = button("&Pass", "b1041", du(128, 109, 44, 14));
  m_Double = button("&Double", "b1042", du(180, 109, 44, 14));
  // These four buttons do no work here: a click hands the command id to m_PostCommand, and without
  // that callback it has no effect.
  const std::pair<QPushButton*, int> forwards[] = {{m_Evaluation, ID_EVALUATE_HAND},
                                                   {m_Interpret, ID_AUCTION_INTERPRETATION},
                                                   {m_Flowcharts, ID_BIDDING_FLOWCHARTS},
                                                   {m_HintButton, ID_HINT}};
  for (const auto& [b, command] : forwards)
    connect(b, &QPushButton::clicked, this, [this, command = command] {
      if (m_PostCommand) m_PostCommand(command);
    });
  connect(m_Pass, &QPushButton::clicked, this, [this] { mMakeCall(PASS); });
  // One button serves two calls. The mode that mUpdateControls set last is read at the moment of
  // the click: 1 doubles, 2 redoubles, 0 does nothing.
  connect(m_Double, &QPushButton::clicked, this, [this] {
    if (m_DoubleMode == 1)
      mMakeCall(DOUBLE);
    else if (m_DoubleMode == 2)
      mMakeCall(REDOUBLE);
  });
  if (m_Doc.m_pGameData->m_TableManagerMode) m_HintButton->setText("Alert");

  // The computation is asked to end through the helper arrays, the same flag that the waiting loop
  // in mComputerCall polls.
  m_Thinking.m_RequestStop = [this] {
    if (m_Doc.m_pTsHelperArrays) m_Doc.m_pTsHelperArrays->mRequestStop();
  };
  m_Thinking.m_PlayNowAllowed = [this] {
    return !(m_ComputerOnlyTable && m_ComputerOnlyTable()) && !m_Doc.m_pGameData->m_TableManagerActive;
  };
  m_Thinking.m_EveryFifthPass = [this] { m_Doc.m_pGuiData->m_ThinkingRepaint = true; };

  if (parent) {
    // Remembered so that eventFilter can work out how far the box stood from its home position
    // when the frame next moves or changes size.
    m_FrameSeen = parent->geometry();
    move(mHomePosition(m_FrameSeen));
    parent->installEventFilter(this);
  }
  // The keys reach the button that has the focus before the box: the hold on Enter is kept there.
  for (QWidget* child : findChildren<QWidget*>()) child->installEventFilter(this);
  mResetKeyboard();
  // The first timer drives the computer's calls, the second looks for the end of the auction, and
  // the third flashes the hint.
  m_Timer1 = startTimer(100);
  m_Timer2 = startTimer(100);
  m_Timer3 = startTimer(300);
  m_EndPosted = false;
  mUpdateControls();
  mResetHintDisplay();
}

// Waits for the computation to finish before the members go, because the work given to m_Thinking
// by mMakeCall and mHint reaches the document through this box.
CBiddingBoxDlg::~CBiddingBoxDlg() { m_Thinking.mStopAndWait(); }

// Centres the box in the part of the frame that the text column leaves free. With a frame 1000
// wide, a column of 200 and the box at 456, it stands (1000 - 200 - 456) / 2 = 172 pixels from the
// frame's left edge.
QPoint CBiddingBoxDlg::mHomePosition(const QRect& frame) const {
  const sGuiData& g = *m_Doc.m_pGuiData;
  return QPoint(frame.x() + (frame.width() - g.m_TableTextColWidth - width()) / 2,
                frame.y() + (frame.height() - height()) / 2);
}

// Does two separate jobs: for the box's children it swallows Enter while m_HoldEnter is set, and
// for the parent window it moves the box along with the frame.
bool CBiddingBoxDlg::eventFilter(QObject* watched, QEvent* e) {
  if (m_HoldEnter && watched != parentWidget()) {
    // A focused button clicks itself on Enter: the presses meant for a window just closed over
    // the box stop here, and the user's next other key or click ends the hold.
    if (e->type() == QEvent::KeyPress) {
      const int key = static_cast<QKeyEvent*>(e)->key();
      if (key == Qt::Key_Return || key == Qt::Key_Enter) return true;
      m_HoldEnter = false;
    } else if (e->type() == QEvent::MouseButtonPress) {
      m_HoldEnter = false;
    }
  }
  if (watched == parentWidget() && (e->type() == QEvent::Move || e->type() == QEvent::Resize)) {
    const QRect now = parentWidget()->geometry();
    if (now != m_FrameSeen && m_FrameSeen.isValid()) {
      // Keep the offset from the home position (the interpretation window may have moved the
      // box aside, or the user dragged it), and stay inside the frame.
      const QPoint offset = pos() - mHomePosition(m_FrameSeen);
      QPoint to = mHomePosition(now) + offset;
      // The inner max matters when the frame is narrower than the box: the upper bound would fall
      // below the lower one, which std::clamp does not allow. The box then lines up with the
      // frame's left edge.
      to.setX(std::clamp(to.x(), now.left(), std::max(now.left(), now.right() - width())));
      to.setY(std::clamp(to.y(), now.top(), std::max(now.top(), now.bottom() - height())));
      move(to);
    }
    m_FrameSeen = now;
  }
  return QDialog::eventFilter(watched, e);
}

// Ends the box's use without deleting it under a running handler. If handlers are on the stack,
// the outermost sInHandler schedules the deletion as it leaves; otherwise it is scheduled here.
void CBiddingBoxDlg::mRelease() {
  hide();
  m_Released = true;
  if (m_HandlerDepth == 0) deleteLater();
}

// Handlers can nest, since a message or a thinking loop lets further events in. Just the one that
// brings the depth back to 0 may schedule the deletion.
CBiddingBoxDlg::sInHandler::~sInHandler() {
  if (--m_Box.m_HandlerDepth == 0 && m_Box.m_Released) m_Box.deleteLater();
}

// Asked after each thinking loop: the caller goes on if the work was completed and the box was not
// released while the loop ran.
bool CBiddingBoxDlg::mGoOnAfterLoop(bool done) { return done && !m_Released; }

// Takes a snapshot of the auction for painting. While a computation runs the table belongs to the
// worker, so the function returns and the area keeps painting the previous snapshot.
void CBiddingBoxDlg::mCopyAuction() {
  if (CThinkingLoop::AnyRunning() || !m_Doc.m_pTS) return;
  const CTableSupervisor& t = *m_Doc.m_pTS;
  m_Calls.assign(t.m_CallCount, NO_CALL);
  m_Marks.assign(t.m_CallCount, {});
  for (int i = 0; i < t.m_CallCount; ++i) {
    m_Calls[i] = t.mGetCallArray(i);
    // Without a table of meanings the marks stay at their defaults, but m_Marks still has one
    // entry for each call.
    if (t.m_Meanings.get()) m_Marks[i] = t.m_Meanings->mCallMarks(i);
  }
  for (int side = 0; side < 2; ++side)
    m_NotrumpRange[side] = t.m_PairProfiles[side].m_biddingConventions.mGetSetting(ConvSlot::ONE_NT_OPENING_RANGE);
  // An out-of-range seat becomes North, because both values are used later to pick a column or a
  // partnership.
  m_Dealer = t.m_Dealer >= 0 && t.m_Dealer < 4 ? t.m_Dealer : 0;
  m_SeatOnTurn = t.m_SeatOnTurn >= 0 && t.m_SeatOnTurn < 4 ? t.m_SeatOnTurn : 0;
}

QPushButton* CBiddingBoxDlg::mButton(int id) const {
  if (id >= 1006 && id <= 1040) return m_Bids[id - 1006];
  switch (id) {
    case 1041:
      return m_Pass;
    case 1042:
      return m_Double;
    case 1043:
      return m_Flowcharts;
    case 1044:
      return m_HintButton;
    case 1045:
      return m_Interpret;
    case 1046:
      return m_Evaluation;
    default:
      return nullptr;
  }
}

// Double and Redouble share a button. The strain test drops codes that lie between two levels: a
// bid is level * 16 + strain, so 21 would be level 1 with strain 5, which has no button.
QPushButton* CBiddingBoxDlg::mCallButton(TCall call) const {
  if (call == PASS) return m_Pass;
  if (call == DOUBLE || call == REDOUBLE) return m_Double;
  if (call >= BID(1, CLUBS) && call <= BID(7, NOTRUMP) && BID_STRAIN(call) <= 4) return mButton(BidButtonId(call));
  return nullptr;
}

// Whatever is not one of the three named calls is taken apart as a bid, so callers must keep
// NO_CALL out. For example, 18 is 1 * 16 + 2 and gives level 1 with the heart sign.
std::string CBiddingBoxDlg::CallCellText(TCall call) {
  if (call == PASS) return TextOf(8045, "Pass");
  if (call == DOUBLE) return TextOf(8046, "Dbl");
  if (call == REDOUBLE) return TextOf(8047, "Rdbl");
  const int level = BID_LEVEL(call), strain = BID_STRAIN(call);
  if (strain == 4) return std::to_string(level) + "NT";
  return std::to_string(level) + kStrainSymbols[strain];
}

void CBiddingBoxDlg::mShow(unsigned id, const char* text) {
  if (m_Doc.mMessages()) m_Doc.mMessages()->mShow(TextOf(id, text), MESSAGE_PLAIN);
}

// Speaks of the last step made, whichever command that was, so it has to be read before another
// step replaces the result.
bool CBiddingBoxDlg::mStepOk() const { return m_Doc.m_LastResult.m_Error == TS_NO_ERROR; }

// A level of -1 and a strain of 5 mean that nothing is typed; mTypeCall uses the same values for
// calls that are not bids.
void CBiddingBoxDlg::mResetKeyboard() {
  m_TypedCall = NO_CALL;
  m_TypedLevel = -1;
  m_TypedStrain = 5;
}

// Also forgets the warning given by mMakeCall, so the next call that differs from the computer's
// is questioned afresh.
void CBiddingBoxDlg::mResetHintDisplay() {
  m_HintShown = false;
  m_FlashPhase = 0;
  m_HintCall = NO_CALL;
  m_Area->update();
  m_Warned = false;
  m_WarnedCall = NO_CALL;
}

void CBiddingBoxDlg::mRedrawAuctionArea() {
  mCopyAuction();
  m_Area->update();
}

void CBiddingBoxDlg::mRefreshAfterUndo() {
  mResetKeyboard();
  mRedrawAuctionArea();
  mUpdateControls();
}

void CBiddingBoxDlg::mStopThinking() { m_Thinking.mStopThinking(); }
void CBiddingBoxDlg::mStopThinkingAndWait() { m_Thinking.mStopAndWait(); }

// Brings the announcement, the star on the seat label and the buttons into line with the table. It
// is called after each change of turn, and it can itself start a hint computation at its end.
void CBiddingBoxDlg::mUpdateControls() {
  CTableSupervisor* t = m_Doc.m_pTS.get();
  if (!t) return;
  if (m_Doc.m_pGuiData->m_ShowAnnounce) mShowAnnouncement();
  // The star comes off the old seat before a new one is marked; 4 stands for no marked seat.
  if (m_MarkedSeat < 4) m_SeatLabels[m_MarkedSeat]->setText(QString::fromStdString(seatName(m_MarkedSeat)));
  m_MarkedSeat = 4;
  const int state = t->mGetState();
  const int seat = t->m_SeatOnTurn;
  if (m_AuctionChanged && !CThinkingLoop::AnyRunning()) m_AuctionChanged();
  if (state < START_OF_CARDPLAY && seat >= 0 && seat < 4) {
    m_MarkedSeat = seat;
    m_SeatLabels[seat]->setText(QString::fromStdString(seatName(seat) + "*"));
  }
  const bool computerOnly = m_ComputerOnlyTable && m_ComputerOnlyTable();
  const bool online = m_Doc.mMode().mIsOnlineTable();
  // At an online table the callback alone decides. Elsewhere the auction must still be on, the
  // seat on turn must be human or being forced, and the table must not be played by computers
  // alone.
  const bool open = online ? m_OnlineMayCall && m_OnlineMayCall()
                           : state < START_OF_CARDPLAY && seat >= 0 && seat < 4 && (t->mIsHuman(seat) || m_Forcing) &&
                                 !computerOnly;
  const bool english = m_Doc.m_pGameData->m_Language == 0;
  auto available = [this](int command) { return !m_CommandAvailable || m_CommandAvailable(command); };
  if (!open) {
    for (QPushButton* b : m_Bids) b->setEnabled(false);
    m_Double->setEnabled(false);
    m_Pass->setEnabled(false);
    m_HintButton->setEnabled(false);
    // The Flowcharts button is switched just when m_Language is 0; otherwise it keeps the state it
    // had.
    if (english) m_Flowcharts->setEnabled(false);
    m_Evaluation->setEnabled(false);
    m_Interpret->setEnabled(false);
    m_DoubleMode = 0;
    return;
  }
  const TCall lowest = t->m_LowestLegalBid;
  for (int i = 0; i < 35; ++i) {
    const int level = i % 7 + 1, strain = i / 7;
    // With the lowest legal bid at 2 * 16 + 2 = 34, two hearts, the two diamonds button (33) goes
    // grey and the two hearts button stays on.
    m_Bids[i]->setEnabled(level * 16 + strain >= lowest && lowest <= BID(7, NOTRUMP));
  }
  // The mode, the caption and the enabling are set together, because the click handler goes by the
  // mode and not by the caption.
  if (t->m_DoubleAllowed) {
    m_DoubleMode = 1;
    m_Double->setText(QString::fromStdString(TextOf(7095, "Double")));
  } else if (t->m_RedoubleAllowed) {
    m_DoubleMode = 2;
    m_Double->setText(QString::fromStdString(TextOf(7096, "Redouble")));
  } else {
    m_DoubleMode = 0;
  }
  m_Double->setEnabled(m_DoubleMode != 0);
  m_HintButton->setEnabled(available(ID_HINT));
  if (english) m_Flowcharts->setEnabled(available(ID_BIDDING_FLOWCHARTS));
  m_Evaluation->setEnabled(available(ID_EVALUATE_HAND));
  m_Interpret->setEnabled(available(ID_AUCTION_INTERPRETATION));
  m_Pass->setEnabled(true);
  m_Pass->setFocus();
  // With this display setting the hint is computed unasked as soon as the user can call. The loop
  // test keeps a second computation from starting inside a running one.
  if (m_Doc.m_pGuiData->m_HintDisplay == 3 && state >= START_OF_AUCTION && state <= COMPUTER_CONDUCTED_AUCTION &&
      !CThinkingLoop::AnyRunning())
    mHint(true);
}

// The path for every call the user makes by button, key or forced change. Online tables and peer
// sessions are served first and leave early; otherwise a legal call passes the stored auction and
// the computer's opinion before the table makes it, and then come footnotes, feedback, sound and
// controls.
void CBiddingBoxDlg::mMakeCall(TCall call) {
  CTableSupervisor* t = m_Doc.m_pTS.get();
  if (!t || CThinkingLoop::AnyRunning() || m_Released) return;
  sInHandler inHandler(*this);
  m_HoldEnter = false;
  sGuiData& g = *m_Doc.m_pGuiData;
  if (m_Doc.mMode().mIsOnlineTable()) {
    // The box changes nothing at the table itself here; a legal call is just handed to the
    // callback.
    if (m_OnlineCall && t->mIsLegalCall(call)) m_OnlineCall(call);
    return;
  }
  if (COnlinePeerHook* peer = ConnectedPeerSession(m_Doc)) {
    // The session makes the call at this table and sends it to the other peers.
    if (t->mIsLegalCall(call) && peer->mLocalCall(call)) {
      mResetKeyboard();
      mRedrawAuctionArea();
    }
    mUpdateControls();
    return;
  }
  if (!t->mIsLegalCall(call)) {
    mShow(2569, "TS: Invalid bid!");
    return;
  }
  // A forced call for a computer seat makes the seat human for this call only. Whatever ends
  // the call (a refusal below, a failed step, a failure thrown), the seat goes back.
  int forcedSeat = 4;
  const int seat = t->m_SeatOnTurn;
  if (m_Forcing && seat >= 0 && seat < 4 && !t->mIsHuman(seat)) {
    // mChangeInterpretationOf has put the user's interpretation into the request. Restoring the
    // saved copy after the change of seat carries it on to the call.
    const sTableRequest saved = m_Doc.m_Request;
    m_Doc.m_Request.m_Command = CV_MAKE_HUMAN;
    m_Doc.m_Request.m_Seat = seat;
    m_Doc.mStep(true);
    const bool madeHuman = mStepOk();
    if (m_ChangeInterpretation) m_Doc.m_Request = saved;
    if (!madeHuman) return;
    forcedSeat = seat;
  }
  // Reads forcedSeat by reference when the function is left. A value of 4 turns it off, which is
  // how the paths below avoid giving the seat back twice or stepping the table after an unfinished
  // loop.
  sOnExit giveBack{[this, &forcedSeat] {
    if (forcedSeat > 3 || !m_Doc.m_pTS) return;
    const sTableRequest pending = m_Doc.m_Request;
    m_Doc.m_Request.m_Command = CV_MAKE_COMPUTER;
    m_Doc.m_Request.m_Seat = forcedSeat;
    m_Doc.mStep(true);
    if (!mStepOk()) m_Doc.m_Request = pending;
  }};

  if (m_Released || !m_Doc.m_pTS) return;
  // While a stored auction is followed, the user's call must be the stored one.
  if (g.m_DealLibraryMode == 5) {
    TCall stored = NO_CALL;
    // Past the stored calls the mode goes from 5 to 6 and the user bids freely, so the test is not
    // made again for this auction.
    if (mStoredCallAhead(stored)) {
      if (stored != call) {
        mShow(7002, "That is not the required bid.\nTry again or ask for a hint!");
        return;
      }
    } else {
      g.m_DealLibraryMode = 6;
    }
  }
  // The check of the user's call against the computer's choice.
  const bool compares = g.m_DealLibraryMode == 0 || (g.m_DealLibraryMode == 6 && m_Doc.mMode().mPlaysLibraryDealsAsGames());
  if (!m_Forcing && (g.m_HintDisplay == 1 || g.m_HintDisplay == 2) && compares) {
    // The timer stands still during the check, so that no pass over the computer's calls begins
    // from inside it; the guard starts it again on every way out.
    killTimer(m_Timer1);
    m_Timer1 = 0;
    sOnExit restart{[this] {
      if (!m_Timer1) m_Timer1 = startTimer(100);
    }};
    if (m_StatusText) m_StatusText(TextOf(7358, "Computing hint ..."));
    if (m_EnableToolBar) m_EnableToolBar(false);
    m_Doc.m_Request.m_Command = CV_HINT_CALL;
    const bool done = m_Thinking.mRun([this] { m_Doc.mStep(false); }, kHintCheck);
    if (!mGoOnAfterLoop(done)) {
      // The loop was not completed or the box is gone, so giveBack must not step the table any
      // more.
      forcedSeat = 4;
      return;
    }
    if (m_EnableToolBar) m_EnableToolBar(true);
    showDeferred(m_Doc);
    if (m_Released) return;
    const TCall computer = m_Doc.m_pTS->m_PendingCall;
    m_HintCall = computer;
    // Repeating the same call after the warning lets it through. If the computer prefers 1NT, the
    // first try at one heart is stopped and the second is made, while changing to one spade brings
    // a new warning.
    if (computer != call && !(m_Warned && call == m_WarnedCall)) {
      m_WarnedCall = call;
      m_Warned = true;
      if (g.m_HintDisplay == 1) {
        mShow(8136, "The Vivaze Tavik would bid differently.");
      } else {
        if (g.m_SoundHints) {
          m_Doc.m_SoundPlayer.mPlayHintSound();
          m_Doc.m_SoundPlayer.mPlayBidSound(computer);
        }
        // m_HintCall already holds the computer's choice, so setting these two makes it flash in
        // the next cell while the message is up.
        m_HintShown = true;
        m_FlashPhase = 1;
        mRedrawAuctionArea();
        mShow(8137, "The Vivaze Tavik would make the flashing bid.");
      }
      return;
    }
  }
  // The state is read again, because the seat change or the check above may have moved the table
  // on.
  if (m_Doc.m_pTS->mGetState() < START_OF_CARDPLAY) {
    m_Doc.m_Request.m_Command = CV_CALL;
    m_Doc.m_Request.m_Call = call;
    m_Doc.mStep(true);
    if (m_Released) return;
  }
  mResetKeyboard();
  m_Warned = false;
  m_WarnedCall = NO_CALL;
  mRedrawAuctionArea();
  if (mStepOk()) mShowFootnotes();
  if (m_Released) return;
  if (mStepOk()) mPracticeFeedback();
  if (m_Released) return;
  // Kept before the flag is cleared, so that a forced call makes no bid sound.
  const bool wasForcing = m_Forcing;
  if (g.m_SoundBidsAndPlays && !wasForcing && mStepOk()) {
    m_Doc.m_SoundPlayer.mPlayBidSound(call);
    if (m_Released) return;
  }
  // Forcing covers one call. If the interpretation was changed too, the timer that
  // mChangeInterpretationOf stopped has to run again for the computer seats to go on.
  if (m_Forcing) {
    m_Forcing = false;
    if (m_ChangeInterpretation) {
      m_ChangeInterpretation = false;
      if (!m_Timer1) m_Timer1 = startTimer(100);
    }
  }
  // The seat goes back to the computer before the controls are set for the next call.
  if (forcedSeat < 4) {
    const int s = forcedSeat;
    // Set to 4 before the step, so that giveBack does not repeat it when the function is left.
    forcedSeat = 4;
    m_Doc.m_Request.m_Command = CV_MAKE_COMPUTER;
    m_Doc.m_Request.m_Seat = s;
    m_Doc.mStep(true);
    if (m_Released) return;
  }
  mUpdateControls();
}

// Shows a call flashing in the next cell. With compute set it first asks the engine, unless a
// stored auction supplies the call or the table is online; without it m_HintCall is shown as the
// caller left it, which is how mTypeCall displays a typed call.
void CBiddingBoxDlg::mHint(bool compute) {
  CTableSupervisor* t = m_Doc.m_pTS.get();
  if (!t || m_Released) return;
  sInHandler inHandler(*this);
  // While the stored auction is followed the hint is its next call; the engine is not asked.
  TCall stored = NO_CALL;
  if (m_Doc.m_pGuiData->m_DealLibraryMode == 5 && mStoredCallAhead(stored)) {
    if (compute && m_Doc.m_pGuiData->m_SoundHints) {
      m_Doc.m_SoundPlayer.mPlayHintSound();
      m_Doc.m_SoundPlayer.mPlayBidSound(stored);
      if (m_Released) return;
    }
    m_HintCall = stored;
  } else if (compute && !m_Doc.mMode().mIsOnlineTable()) {
    if (CThinkingLoop::AnyRunning()) return;
    // Stopped for the length of the computation and restarted by the guard below, as in mMakeCall.
    if (m_Timer1) killTimer(m_Timer1);
    m_Timer1 = 0;
    sOnExit restart{[this] {
      if (!m_Timer1) m_Timer1 = startTimer(100);
    }};
    if (m_StatusText) m_StatusText(TextOf(7358, "Computing hint ..."));
    m_Doc.m_Request.m_Command = CV_HINT_CALL;
    // Runs on this side before the work is handed over, and mAfterStep follows when the loop has
    // ended; just the step itself is made by the worker.
    m_Doc.mBeforeStep();
    if (m_EnableToolBar) m_EnableToolBar(false);
    const bool done = m_Thinking.mRun([this] { m_Doc.mStep(false); }, kHint);
    if (!mGoOnAfterLoop(done)) return;
    if (m_EnableToolBar) m_EnableToolBar(true);
    showDeferred(m_Doc);
    if (m_Released) return;
    m_Doc.mAfterStep(CV_STEP_FORWARD);
    // The hint command leaves the engine's choice here as a pending call; it is read once the
    // worker has finished.
    m_HintCall = m_Doc.m_pTS->m_PendingCall;
    if (m_Doc.m_pGuiData->m_SoundHints) {
      m_Doc.m_SoundPlayer.mPlayHintSound();
      m_Doc.m_SoundPlayer.mPlayBidSound(m_HintCall);
      if (m_Released) return;
    }
  }
  if (QPushButton* b = mCallButton(m_HintCall)) b->setFocus();
  if (m_HintCall != NO_CALL) m_HintShown = true;
  // Begins in the visible phase, so the call appears at once and not up to 300 ms later.
  m_FlashPhase = 1;
  mRedrawAuctionArea();
}

// Lets the user pick an earlier call to replace. From here on the next click in the auction area
// goes to mAuctionClick, and the test for the end of the auction waits.
void CBiddingBoxDlg::mStartForceMode() {
  if (m_Released) return;
  sInHandler inHandler(*this);
  mResetKeyboard();
  sGuiData& g = *m_Doc.m_pGuiData;
  if (g.m_ForceCallMode) return;
  g.m_ForceCallMode = true;
  if (m_ChangeInterpretation)
    mShow(9074, "Please, click on top of the bid whose interpretation you want to change (force) !");
  else
    mShow(8116, "Please, click on top of the bid you want to change (force) !");
  if (m_Released) return;
  // Set again because the mode may have been changed by events that came in while the message was
  // up.
  g.m_ForceCallMode = true;
  mRedrawAuctionArea();
  // Both timers are off after an auction has ended, and changing a call starts the bidding again.
  if (!m_Timer1) m_Timer1 = startTimer(100);
  if (!m_Timer2) m_Timer2 = startTimer(100);
}

// Escape or the window's close button hides the box and asks for the main screen, but does not
// delete it. While the box is busy the request is ignored.
void CBiddingBoxDlg::reject() {
  if (mIsBusy()) return;
  if (m_PostCommand) m_PostCommand(ID_GOTO_MAIN_SCREEN);
  hide();
}

// --- Timers --------------------------------------------------------------------------------

void CBiddingBoxDlg::timerEvent(QTimerEvent* e) {
  if (m_Released) return;
  sInHandler inHandler(*this);
  const int id = e->timerId();
  // The flash is served before the test for a running computation, so the hint keeps blinking
  // meanwhile; the repaint then uses the calls copied earlier.
  if (id == m_Timer3) {
    if (m_HintShown) {
      m_FlashPhase ^= 1;
      mRedrawAuctionArea();
    }
    return;
  }
  // A thinking loop lets timer events through, and a pass started from within it would touch the
  // table while the worker uses it.
  if (CThinkingLoop::AnyRunning()) return;
  if (id == m_Timer1) mAuctionPass();
  if (id == m_Timer2) mEndOfAuctionTest();
}

// One round of the auction: makes a computer call if the last result asks for one, then deals with
// a turn of the user's if that comes next.
void CBiddingBoxDlg::mAuctionPass() {
  CTableSupervisor* t = m_Doc.m_pTS.get();
  if (!t || t->mGetState() >= START_OF_CARDPLAY) return;
  if (ConnectedPeerSession(m_Doc)) {
    // The session makes the other seats' calls; the box follows them.
    if (t->m_CallCount != m_PeerCallsSeen) {
      // The count tells whether the session has made a call since the last pass; without a change
      // nothing is redrawn.
      m_PeerCallsSeen = t->m_CallCount;
      mRedrawAuctionArea();
      mUpdateControls();
    }
    m_PassDone = true;
    return;
  }
  // False for as long as the round lasts, including messages shown in it, so that
  // mEndOfAuctionTest cannot close the auction halfway through.
  m_PassDone = false;
  if (m_Doc.m_LastResult.m_NextCommand == CV_STEP_FORWARD && !m_Forcing) mComputerCall();
  // m_LastResult is read afresh here: the computer call just above may have brought the turn to
  // the user.
  if (m_Doc.m_LastResult.m_NextCommand == CV_CALL && !m_Forcing && !mPracticeTurn()) mChallengeTurn();
  m_PassDone = true;
}

// Has the seat on turn make its call in the thinking loop, then shows the messages, the new
// auction, the controls, the sound and any footnote, in that order.
void CBiddingBoxDlg::mComputerCall() {
  if (m_Timer1) killTimer(m_Timer1);
  m_Timer1 = 0;
  bool givenUp = false;
  // The timer stays off when the loop was not completed or the end of the auction has been posted;
  // in other cases the next pass follows after 100 ms.
  sOnExit restart{[this, &givenUp] {
    if (!givenUp && !m_Timer1 && !m_EndPosted) m_Timer1 = startTimer(100);
  }};
  if (m_StatusText) m_StatusText(TextOf(7708, "Computing bid ..."));
  m_Doc.m_Request.m_Command = CV_STEP_FORWARD;
  // A deal followed from its stored auction: the computer seat makes the stored call, whatever
  // its own card would bid; past the stored calls the computer bids for itself.
  sGuiData& gui = *m_Doc.m_pGuiData;
  if (gui.m_DealLibraryMode == 5) {
    TCall stored = NO_CALL;
    if (mStoredCallAhead(stored)) {
      m_Doc.m_Request.m_Command = CV_FORCE_CALL;
      m_Doc.m_Request.m_Call = stored;
    } else {
      gui.m_DealLibraryMode = 6;
    }
  }
  m_Doc.mBeforeStep();
  if (m_EnableToolBar) m_EnableToolBar(false);
  // The worker gets the document pointer and a copy of the delay, so it does not go through the
  // box or read the settings while it runs.
  CTavik15Doc* doc = &m_Doc;
  const int delay = m_Doc.m_pGuiData->m_Delay;
  const bool done = m_Thinking.mRun(
      [doc, delay] {
        const auto start = std::chrono::steady_clock::now();
        doc->mStep(false);
        sTsHelperArrays* x = doc->m_pTsHelperArrays.get();
        // The delay is a minimum for the whole call, not an addition to it. With 1000 ms set and a
        // step that took 300, the loop sleeps about 700 more in slices of 10 ms, so a stop request
        // is noticed quickly.
        while (delay > 0 && !(x && x->mIsStopRequested()) &&
               std::chrono::steady_clock::now() - start < std::chrono::milliseconds(delay))
          std::this_thread::sleep_for(std::chrono::milliseconds(10));
      },
      kComputerCall);
  if (!mGoOnAfterLoop(done)) {
    givenUp = true;
    return;
  }
  if (m_EnableToolBar) m_EnableToolBar(true);
  showDeferred(m_Doc);
  if (m_Released) return;
  if (mStepOk()) m_Doc.mAfterStep(CV_STEP_FORWARD);
  mResetKeyboard();
  mRedrawAuctionArea();
  mUpdateControls();
  CTableSupervisor* t = m_Doc.m_pTS.get();
  if (t && m_Doc.m_pGuiData->m_SoundBidsAndPlays && t->m_CallCount > 0)
    m_Doc.m_SoundPlayer.mPlayBidSound(t->mGetCallArray(t->m_CallCount - 1));
  if (!m_Released && mStepOk()) mShowFootnotes();
}

// Shows the footnotes attached to the call just made while a stored auction is followed. A
// footnote carries the number of its call, counted from 1, and several may belong to the same one.
void CBiddingBoxDlg::mShowFootnotes() {
  const CTableSupervisor* t = m_Doc.m_pTS.get();
  if (!t || m_Doc.m_pGuiData->m_DealLibraryMode != 5) return;
  const int state = t->mGetState();
  if (state != DURING_AUCTION && state != START_OF_CARDPLAY) return;
  const int made = t->m_CallCount;
  // Copied: the record may change while a message is up.
  const std::vector<sNamedValue> footnotes = m_Doc.m_DealRecord.m_Footnotes;
  for (const sNamedValue& f : footnotes) {
    if (f.m_Value != made) continue;
    // The timer is stopped so that the computer does not bid on under the message, and it is
    // restarted just if it was running before.
    const bool timerWasOn = m_Timer1 != 0;
    if (m_Timer1) killTimer(m_Timer1);
    m_Timer1 = 0;
    std::string text = TextOf(7049, "Bidding footnote on bid #%d:\n%s");
    // Placeholders are filled by search, so a text that lacks one is left as it is. The number
    // goes in first, and a %d inside the footnote itself is therefore not replaced.
    if (const size_t at = text.find("%d"); at != std::string::npos) text.replace(at, 2, std::to_string(made));
    if (const size_t at = text.find("%s"); at != std::string::npos) text.replace(at, 2, f.m_Text);
    if (m_Doc.mMessages()) m_Doc.mMessages()->mShow(text, MESSAGE_PLAIN);
    if (m_Released) return;
    if (timerWasOn && !m_EndPosted && !m_Timer1) m_Timer1 = startTimer(100);
  }
}

// Closes the auction once the play has been reached. It waits for mAuctionPass to finish its round
// and for the user to leave the mode in which a call is picked for change.
void CBiddingBoxDlg::mEndOfAuctionTest() {
  CTableSupervisor* t = m_Doc.m_pTS.get();
  if (!t || !m_PassDone || m_Doc.m_pGuiData->m_ForceCallMode) return;
  // The first card may already be out when the check comes round: a peer session's computer or
  // remote player leads as soon as the last call is in. Any state of the play ends the auction.
  const int state = t->mGetState();
  if (state < START_OF_CARDPLAY || state > END_OF_CARDPLAY) return;
  if (m_Timer1) killTimer(m_Timer1);
  if (m_Timer2) killTimer(m_Timer2);
  m_Timer1 = m_Timer2 = 0;
  // Keeps mComputerCall and mShowFootnotes from starting the first timer again after both were
  // stopped here.
  m_EndPosted = true;
  mUpdateControls();
  if (m_PostCommand) m_PostCommand(ID_AUCTION_ENDED);
}

// --- Keyboard ------------------------------------------------------------------------------

void CBiddingBoxDlg::mTypeCall(TCall call) {
  m_TypedCall = call;
  // The codes of Pass, Double and Redouble lie below the lowest bid, so they have no level or
  // strain to remember for the next key.
  if (call >= BID(1, CLUBS)) {
    m_TypedLevel = BID_LEVEL(call);
    m_TypedStrain = BID_STRAIN(call);
  } else {
    m_TypedLevel = -1;
    m_TypedStrain = 5;
  }
  QPushButton* focus = call == PASS ? m_Pass : call <= REDOUBLE ? m_Double : mButton(BidButtonId(call));
  if (focus) focus->setFocus();
  // The typed call is displayed as if it were a hint and flashes in the next cell until Enter
  // makes it.
  m_HintCall = call;
  mHint(false);
  if (m_Doc.m_pGuiData->m_SoundBidsAndPlays) m_Doc.m_SoundPlayer.mPlayBidSound(call);
  if (m_Released) return;
  mRedrawAuctionArea();
}

// Turns keys into a typed call that is previewed first and made with Enter. The tests go from the
// keys that are allowed at more times to those that need the user on turn.
void CBiddingBoxDlg::keyPressEvent(QKeyEvent* e) {
  CTableSupervisor* t = m_Doc.m_pTS.get();
  if (m_Released) return;
  sInHandler inHandler(*this);
  if (m_Doc.mMode().mIsOnlineTable() || !t) {
    QDialog::keyPressEvent(e);
    return;
  }
  // Enter presses that were meant for a window just closed over the box make no call; any other
  // key (or a click) the user gives the box ends that.
  const bool enterKey = e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter;
  if (m_HoldEnter && enterKey) return;
  m_HoldEnter = false;
  const std::pair<int, int> functionKeys[] = {
      {Qt::Key_F2, ID_HINT},    {Qt::Key_F5, ID_SHOW_ALL},  {Qt::Key_F6, ID_GO_TO_NEXT_DEAL},
      {Qt::Key_F8, ID_FORWARD}, {Qt::Key_F9, ID_TAKE_BACK}, {Qt::Key_F12, ID_READ_HAND}};
  // These commands are posted before the test for a running computation, so they still work while
  // the computer thinks.
  for (const auto& [key, command] : functionKeys)
    if (e->key() == key) {
      if (m_PostCommand) m_PostCommand(command);
      return;
    }
  // The table is the worker's while the computer thinks: the keys of a call wait for it.
  if (CThinkingLoop::AnyRunning()) return;
  const int seat = t->m_SeatOnTurn;
  const bool userOnTurn = seat >= 0 && seat < 4 && (t->mIsHuman(seat) || m_Forcing);
  const bool enter = e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter;
  // Enter and Escape are dropped when it is not the user's turn; passed on, Escape would make the
  // dialog reject itself.
  if (!userOnTurn) {
    if (!enter && e->key() != Qt::Key_Escape) QDialog::keyPressEvent(e);
    return;
  }
  const TCall lowest = t->m_LowestLegalBid;
  const bool bidPossible = lowest <= BID(7, NOTRUMP);
  if (enter) {
    // A typed call has precedence over a displayed hint, and both are checked again for legality
    // before they are made.
    if (m_TypedCall != NO_CALL && t->mIsLegalCall(m_TypedCall))
      mMakeCall(m_TypedCall);
    else if (m_HintShown && m_HintCall != NO_CALL && t->mIsLegalCall(m_HintCall))
      mMakeCall(m_HintCall);
    return;
  }
  // Takes back the typed call and returns, so the key does not go on to QDialog and close the box.
  if (e->key() == Qt::Key_Escape) {
    m_TypedCall = NO_CALL;
    m_TypedLevel = -1;
    mRedrawAuctionArea();
    return;
  }
  // The one of the two that is allowed now, or Pass if neither is, so stepping through the calls
  // has somewhere to go after 7NT.
  const TCall doubleCall = t->m_DoubleAllowed ? DOUBLE : t->m_RedoubleAllowed ? REDOUBLE : PASS;
  const TCall typed = m_TypedCall;
  switch (e->key()) {
    // Goes round upwards: Pass, the lowest legal bid, the bids above it up to 7NT, then Double or
    // Redouble if allowed, and Pass again.
    case Qt::Key_Up:
    case Qt::Key_Right:
      if (typed == NO_CALL || typed == DOUBLE || typed == REDOUBLE)
        mTypeCall(PASS);
      else if (typed == PASS)
        mTypeCall(bidPossible ? lowest : doubleCall);
      else if (typed < BID(7, NOTRUMP))
        mTypeCall(CTableSupervisor::CallAfter(typed));
      else
        mTypeCall(doubleCall);
      return;
    // The same round downwards. Within a level the code falls by 1; from clubs it drops to notrump
    // of the level below, so two clubs (32) leads to 1NT (20) and not to 31.
    case Qt::Key_Left:
    case Qt::Key_Down:
      if (typed == NO_CALL)
        mTypeCall(PASS);
      else if (typed == PASS)
        mTypeCall(t->m_RedoubleAllowed ? REDOUBLE : t->m_DoubleAllowed ? DOUBLE : bidPossible ? BID(7, NOTRUMP) : PASS);
      else if (typed == DOUBLE || typed == REDOUBLE)
        mTypeCall(bidPossible ? BID(7, NOTRUMP) : PASS);
      else if (typed == lowest)
        mTypeCall(PASS);
      else
        mTypeCall(BID_STRAIN(typed) == 0 ? BID(BID_LEVEL(typed) - 1, NOTRUMP) : typed - 1);
      return;
    case Qt::Key_P:
      mTypeCall(PASS);
      return;
    case Qt::Key_R:
      if (t->m_RedoubleAllowed) {
        mTypeCall(REDOUBLE);
        return;
      }
      break;
    default:
      break;
  }
  if (e->key() >= Qt::Key_1 && e->key() <= Qt::Key_7) {
    const int level = e->key() - Qt::Key_0;
    if (BID(level, NOTRUMP) >= lowest) {
      // Keeps the strain typed before if it is high enough, else takes clubs, else the lowest
      // legal strain. With three hearts (50) as the lowest bid, 3 gives three hearts because 48 is
      // too low, and 4 gives four clubs.
      const int strain = m_TypedStrain < 5 && BID(level, m_TypedStrain) >= lowest ? m_TypedStrain
                         : level * 16 >= lowest                                   ? 0
                                                                                  : lowest % 16;
      mTypeCall(BID(level, BID(level, strain) >= lowest ? strain : lowest % 16));
      return;
    }
  }
  const std::pair<int, int> strains[] = {
      {Qt::Key_C, 0}, {Qt::Key_D, 1}, {Qt::Key_H, 2}, {Qt::Key_S, 3}, {Qt::Key_N, 4}};
  for (const auto& [key, strain] : strains)
    if (e->key() == key) {
      // A strain key needs a level typed before it: 2 and then S gives two spades, 2 * 16 + 3 =
      // 35.
      if (m_TypedLevel > 0 && BID(m_TypedLevel, strain) >= lowest) {
        mTypeCall(BID(m_TypedLevel, strain));
        return;
      }
      // Without a typed level D cannot mean diamonds, so it serves as Double where that is
      // allowed.
      if (key == Qt::Key_D && m_TypedLevel <= 0 && t->m_DoubleAllowed) {
        mTypeCall(DOUBLE);
        return;
      }
    }
  QDialog::keyPressEvent(e);
}

// --- The auction area ----------------------------------------------------------------------

int CBiddingBoxDlg::mColumnX(int seat) const {
  // Labels and area share the box as their parent, so the difference turns the label's position
  // into one inside the area. West's label at 28 and the area at 18 give 10.
  return m_SeatLabels[seat]->geometry().left() - m_Area->geometry().left();
}

// The index of the first call shown: whole rows scroll away once the grid is full.
int CBiddingBoxDlg::mFirstShown(int count) const {
  // The grid holds seven rows, each beginning with West. With North dealing, the first row has
  // three calls, so 27 calls fit; the 28th gives 4 * 0 - 0 + 3 = 3, and those three scroll away.
  const int dealer = m_Dealer;
  if (dealer + count > 27) return 4 * ((dealer + count - 28) / 4) - dealer + 3;
  return 0;
}

// Lays the calls out from the dealer's column and notes the cell of the last call made. The copy
// is refreshed first, or kept as it is while a computation runs.
void CBiddingBoxDlg::mPaintAuction(QPainter& p) {
  mCopyAuction();
  const QFontMetrics fm(p.font());
  const int h = fm.height(), w = fm.averageCharWidth();
  const int made = static_cast<int>(m_Calls.size());
  // The hint stands as the next call, in the next seat's cell, and flashes: drawn in one 300 ms
  // phase and blank in the other, so it never stands still like a call made.
  const int n = made + (m_HintShown ? 1 : 0);
  const int first = mFirstShown(n);
  // Once rows have scrolled away, the first call shown is in West's column, whoever dealt.
  int seat = first == 0 ? m_Dealer : 3;
  int row = 0;
  // The cells hang below the seat labels, in the labels' columns.
  const int top0 = m_SeatLabels[0]->geometry().top() + int(1.5 * h) - m_Area->geometry().top();
  for (int i = first; i < n; ++i) {
    const bool hintCell = m_HintShown && i == made;
    const TCall call = hintCell ? m_HintCall : m_Calls[i];
    const QRect cell(mColumnX(seat), top0 + row * int(1.25 * h), 7 * w + 8, h);
    if (!(hintCell && m_FlashPhase == 0) && call != NO_CALL) {
      const QString text = QString::fromStdString(CallCellText(call));
      const bool red = call >= BID(1, CLUBS) && (BID_STRAIN(call) == 1 || BID_STRAIN(call) == 2);
      p.setPen(red ? QColor(192, 0, 0) : Qt::black);
      p.drawText(cell, Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, text);
      // The alert mark, right after the call; never on the hint.
      if (!hintCell && i < static_cast<int>(m_Marks.size()) && m_Marks[i].m_Alert && m_Doc.m_pGuiData->m_ShowAlerts) {
        p.setPen(QColor(170, 0, 10));
        p.drawText(QPoint(cell.left() + fm.horizontalAdvance(text) + 1, cell.top() + fm.ascent()), "!");
      }
      p.setPen(Qt::black);
    }
    if (i == made - 1) m_LastCallCell = cell;
    seat = (seat + 1) % 4;
    // West opens a new row, so the row goes up when the turn comes round to seat 3.
    if (seat == 3) ++row;
  }
  if (m_Doc.m_pGuiData->m_ForceCallMode) {
    p.setPen(QColor(170, 0, 10));
    p.drawRect(m_Area->rect().adjusted(0, 0, -1, -1));
  }
}

// Turns a click into the index of a call, takes the auction back to just before that call and
// leaves the seat on turn in forcing mode. Outside the mode set by mStartForceMode a click does
// nothing.
void CBiddingBoxDlg::mAuctionClick(int x, int y) {
  sGuiData& g = *m_Doc.m_pGuiData;
  CTableSupervisor* t = m_Doc.m_pTS.get();
  if (!g.m_ForceCallMode || !t || m_Released) return;
  sInHandler inHandler(*this);
  // Columns are the seat labels' (West, North, East, South from the left; right of South counts
  // as South), rows the cells' as painted.
  const QFontMetrics fm(m_Area->font());
  const int h = fm.height();
  const int top0 = m_SeatLabels[0]->geometry().top() + int(1.5 * h) - m_Area->geometry().top();
  // Rows count from 1, and 0 stands for a click above the first one.
  const int row = y < top0 ? 0 : (y - top0) / int(1.25 * h) + 1;
  const int order[4] = {3, 0, 1, 2};
  int column = 1;
  for (int c = 0; c < 4; ++c)
    if (x >= mColumnX(order[c])) column = c + 1;
  // Brings m_Dealer up to date, on which mFirstShown depends.
  mCopyAuction();
  const int first = mFirstShown(t->m_CallCount);
  const int dealerColumn = first > 0 ? 1 : (t->m_Dealer + 1) % 4 + 1;
  // With North dealing and nothing scrolled away, the dealer's column is 2. A click on West in the
  // second row gives 4 * 1 + 1 - 2 + 0 = 3, the fourth call.
  const int index = 4 * (row - 1) + column - dealerColumn + first;
  // The first test excludes the empty cells before the dealer, the last one the cells after the
  // final call.
  const bool invalid =
      (row == 1 && column < dealerColumn) || row < 1 || row > 7 || index < 0 || index >= t->m_CallCount;
  if (invalid) {
    const bool retry =
        m_Doc.mMessages() &&
        m_Doc.mMessages()->mAskYesNo(
            TextOf(8115, "This is not a valid selection, please select a valid bid to change!"), MESSAGE_EXCLAMATION);
    if (m_Released) return;
    // Answering no leaves the picking mode; with yes it stays on and the user can click again.
    if (!retry) g.m_ForceCallMode = false;
    mRedrawAuctionArea();
    return;
  }
  // Read now, because the steps below remove the call from the table.
  const TCall picked = t->m_Calls[index];
  // Take the auction back to just before the call; a refused step ends the taking back.
  while (m_Doc.m_pTS->m_CallCount > index) {
    const int before = m_Doc.m_pTS->m_CallCount;
    m_Doc.m_Request.m_Command = CV_STEP_BACK;
    m_Doc.mStep(true);
    if (m_Released || !m_Doc.m_pTS) return;
    // Without the comparison a step that reports success but removes nothing would keep the loop
    // going for ever.
    if (!mStepOk() || m_Doc.m_pTS->m_CallCount >= before) break;
  }
  g.m_ForceCallMode = false;
  m_Forcing = true;
  // The auction is open again, so the timers may be restarted and its end reported a second time.
  m_EndPosted = false;
  if (m_ChangeInterpretation && m_Doc.m_pTS->m_CallCount == index) {
    mChangeInterpretationOf(picked);
    return;
  }
  if (!m_Timer1) m_Timer1 = startTimer(100);
  if (!m_Timer2) m_Timer2 = startTimer(100);
  mRedrawAuctionArea();
  mUpdateControls();
}

// Asks for the new meaning of a call and then makes the same call again with it. m_Forcing was set
// by mAuctionClick, so mMakeCall can make it for a computer seat too.
void CBiddingBoxDlg::mChangeInterpretationOf(TCall call) {
  // The computer players wait while the user describes the call.
  if (m_Timer1) killTimer(m_Timer1);
  m_Timer1 = 0;
  mRedrawAuctionArea();
  std::any given;
  bool isGiven = m_EnterInterpretation && m_EnterInterpretation(given);
  if (m_Released) return;
  // Without anyone to ask, the first answer stands.
  while (m_Doc.mMessages() &&
         !m_Doc.mMessages()->mAskYesNo(TextOf(9077, "Are you done changing the interpretation of the bid?"),
                                       MESSAGE_QUESTION)) {
    if (m_Released) return;
    // Each round starts from an empty value, and what was given before is replaced just if a new
    // interpretation was entered.
    std::any fresh;
    isGiven = m_EnterInterpretation && m_EnterInterpretation(fresh);
    if (m_Released) return;
    if (isGiven) given = std::move(fresh);
  }
  if (m_Released || !m_Doc.m_pTS) return;
  // Has to be in the request before mMakeCall, which saves the request while it changes the seat
  // and puts it back for the call.
  m_Doc.m_Request.m_InterpretationGiven = isGiven;
  m_Doc.m_Request.m_Interpretation = isGiven ? given : std::any();
  mMakeCall(call);
  // A call that was refused does not carry the interpretation on to a later one.
  m_Doc.m_Request.m_InterpretationGiven = false;
  if (!m_Timer1 && !m_Released) m_Timer1 = startTimer(100);
}

// Gives the words for an announcement code: 1 is a notrump range looked up by setting, 2 to 5 are
// fixed texts, and others give an empty string that means nothing to announce.
std::string CBiddingBoxDlg::AnnouncementText(int code, int notrumpRangeSlot) {
  static const char* const kRanges[14] = {"10-12", "10-13", "11-13", "11-14", "12-14", "12-15", "13-15",
                                          "13-16", "14-16", "14-17", "15-17", "15-18", "16-18", "16-19"};
  if (code == 1) {
    // The table alternates between the two series of settings, the first on even places and the
    // second on odd ones. The sixth setting of the first series is 2 * 5 = 10, "15-17"; the sixth
    // of the second is 11, "15-18".
    if (notrumpRangeSlot >= ConvValue::ONE_NT_10_12 && notrumpRangeSlot <= ConvValue::ONE_NT_16_18)
      return kRanges[2 * (notrumpRangeSlot - ConvValue::ONE_NT_10_12)];
    if (notrumpRangeSlot >= ConvValue::ONE_NT_10_13 && notrumpRangeSlot <= ConvValue::ONE_NT_16_19)
      return kRanges[2 * (notrumpRangeSlot - ConvValue::ONE_NT_10_13) + 1];
    return "";
  }
  static const char* const kTexts[4] = {"Transfer", "Could be short", "Forcing", "Semi-forcing"};
  if (code >= 2 && code <= 5) return TextOf(9060 + code, kTexts[code - 2]);
  return "";
}

QPoint CBiddingBoxDlg::BalloonPosition(const QRect& area, const QRect& cell, const QSize& balloon) {
  // Below the call from its middle, or above it where the area ends first; kept inside the area,
  // whose right edge is where the bid buttons begin.
  int x = cell.left() + cell.width() / 2;
  int y = cell.bottom() + 1;
  // The bottom of a QRect is its last pixel row, hence the + 1. In an area from 0 to 151, a cell
  // from 130 to 145 puts a balloon 40 high at 146; it would end at 186, so it moves up to 130 - 40
  // = 90.
  if (y + balloon.height() > area.bottom() + 1) y = cell.top() - balloon.height();
  // A balloon wider than the area is held at the left edge; the max keeps the upper bound from
  // falling below the lower one.
  x = std::clamp(x, area.left(), std::max(area.left(), area.right() + 1 - balloon.width()));
  y = std::clamp(y, area.top(), std::max(area.top(), area.bottom() + 1 - balloon.height()));
  return QPoint(x, y);
}

// Announces the newest call if it carries an announcement code. It works from the copied auction,
// so the copy is refreshed first.
void CBiddingBoxDlg::mShowAnnouncement() {
  mCopyAuction();
  const int made = static_cast<int>(m_Calls.size());
  if (made == 0) return;
  // The last call's cell, laid out as the area paints the calls made (no suggested call).
  const QFontMetrics fm(m_Area->font());
  const int h = fm.height(), w = fm.averageCharWidth();
  const int first = mFirstShown(made);
  const int top0 = m_SeatLabels[0]->geometry().top() + int(1.5 * h) - m_Area->geometry().top();
  int seat = first == 0 ? m_Dealer : 3, row = 0;
  for (int i = first; i < made; ++i) {
    // Computed here and not left to the painting, because the area may not have been repainted
    // since the call was made.
    m_LastCallCell = QRect(mColumnX(seat), top0 + row * int(1.25 * h), 7 * w + 8, h);
    seat = (seat + 1) % 4;
    if (seat == 3) ++row;
  }
  // Each call is announced once, when it has just been made; a taken-back call is not again.
  if (m_AnnouncedCount >= made) {
    // Lowering the count after calls were taken back lets their replacements be announced: from 5
    // back to 3 calls, the next one is the fourth and counts as new.
    m_AnnouncedCount = made;
    return;
  }
  m_AnnouncedCount = made;
  const int code = m_Marks[made - 1].m_Announcement;
  if (code == 0) return;
  // The turn has already passed on: with East (1) to call, (1 + 1) % 2 = 0 is the side of North,
  // who called last.
  const int side = (m_SeatOnTurn + 1) % 2;  // the partnership of the player who made the call
  const std::string text = AnnouncementText(code, m_NotrumpRange[side]);
  if (text.empty()) return;
  m_LastAnnouncement = text;
  const QString balloon = QString("<b>%1</b><br>%2")
                              .arg(QString::fromStdString(TextOf(9066, "Announcement")).toHtmlEscaped(),
                                   QString::fromStdString(text).toHtmlEscaped());
  // The text is kept in m_LastAnnouncement even if the box is hidden; just the balloon is left
  // out.
  if (!isVisible()) return;
  // The balloon: a small window of its own beside the call, closing after three seconds.
  if (!m_Balloon) {
    // It only tells: every click goes through it to what lies below.
    m_Balloon = new QLabel(this, Qt::ToolTip | Qt::FramelessWindowHint | Qt::WindowTransparentForInput |
                                     Qt::WindowDoesNotAcceptFocus);
    m_Balloon->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_Balloon->setAttribute(Qt::WA_ShowWithoutActivating);
    m_Balloon->setObjectName("AnnouncementBalloon");
    m_Balloon->setTextFormat(Qt::RichText);
    m_Balloon->setStyleSheet("QLabel { background: #ffffe1; color: black; border: 1px solid #404040; padding: 4px; }");
    // The balloon is created once and reused. Its timer fires once for each start, and a new
    // announcement restarts it, so a later text gets its full time.
    m_BalloonTimer.setSingleShot(true);
    connect(&m_BalloonTimer, &QTimer::timeout, m_Balloon, &QWidget::hide);
  }
  m_Balloon->setText(balloon);
  m_Balloon->adjustSize();
  // A tool tip window is placed in screen coordinates, so the area and the cell are both mapped to
  // the screen. The size must be adjusted to the new text before this, as the position depends on
  // it.
  m_Balloon->move(BalloonPosition(QRect(m_Area->mapToGlobal(QPoint(0, 0)), m_Area->size()),
                                  QRect(m_Area->mapToGlobal(m_LastCallCell.topLeft()), m_LastCallCell.size()),
                                  m_Balloon->size()));
  m_Balloon->show();
  m_BalloonTimer.start(3000);
}
