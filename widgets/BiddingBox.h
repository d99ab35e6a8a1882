#pragma once
// The bidding box: the modeless "Auction" window through which the user makes every call of an
// auction. It holds the 35 bid buttons, Pass and Double/Redouble, the auction area (the calls
// so far in four columns West, North, East, South, with the flashing suggested call, alert marks
// and announcements), and four buttons that forward to main-frame commands. Its timers make the
// computer players call (on the thinking loop's worker), notice the end of the auction and make
// the suggested call flash.
//
// Everything it does to the game goes through the document's request and mStep.

#include <QDialog>
#include <QLabel>
#include <QRect>
#include <QTimer>
#include <QWidget>
#include <any>
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "widgets/ThinkingLoop.h"
#include "core/Types.h"
#include "table/EngineHooks.h"

class CTavik15Doc;
class QLabel;
class QPushButton;
class CBiddingBoxDlg;

// The auction area: draws the calls and takes the force-mode click.
class CAuctionArea : public QWidget {
  Q_OBJECT

 public:
  explicit CAuctionArea(CBiddingBoxDlg* box);

 protected:
  void paintEvent(QPaintEvent*) override;
  void mousePressEvent(QMouseEvent*) override;

 private:
  CBiddingBoxDlg* m_Box;
};

class CBiddingBoxDlg : public QDialog {
  Q_OBJECT

 public:
  CBiddingBoxDlg(CTavik15Doc& doc, QWidget* parent);
  ~CBiddingBoxDlg() override;

  // Hooks to the main frame.
  std::function<void(int command)> m_PostCommand;
  std::function<bool(int command)> m_CommandAvailable;  // a forwarding button is enabled only then
  std::function<void(const std::string&)> m_StatusText;
  std::function<void(bool)> m_EnableToolBar;
  std::function<bool()> m_ComputerOnlyTable;
  // An online table: whether the user may call now, and where his call goes.
  std::function<bool()> m_OnlineMayCall;
  std::function<void(TCall)> m_OnlineCall;
  int m_PeerCallsSeen = -1;  // the calls of a peer session's table the box has shown

  void mMakeCall(TCall call);
  void mHint(bool compute);
  void mStartForceMode();
  // Enter makes no call until the user gives the box another key or a click: for the presses that
  // walked a window closed over the box (the flowchart viewer).
  void mHoldEnterUntilOtherInput() { m_HoldEnter = true; }
  void mRefreshAfterUndo();
  void mRedrawAuctionArea();
  void mUpdateControls();
  void mResetHintDisplay();
  // The "Bid Now!" / "Hint Now!" action.
  void mStopThinking();
  void mStopThinkingAndWait();
  bool mIsBusy() const { return m_Thinking.mIsBusy(); }
  // The owner lets the box go: at once, or when the last of its handlers on the stack has
  // returned.
  void mRelease();
  bool mReleased() const { return m_Released; }

  // The bid button of a call (1006 + 7 × strain + level − 1), Pass (1041) and Double (1042).
  QPushButton* mButton(int id) const;
  static int BidButtonId(TCall bid) { return 1006 + 7 * (bid % 16) + (bid / 16 - 1); }
  // The button that makes the call (Double's for Redouble too); null for no call.
  QPushButton* mCallButton(TCall call) const;
  static std::string CallCellText(TCall call);  // "Pass", "Dbl", "Rdbl", "3NT", "3♥"
  QLabel* mSeatLabel(int seat) const { return m_SeatLabels[seat]; }
  CAuctionArea* mAuctionArea() const { return m_Area; }
  CThinkingLoop& mThinking() { return m_Thinking; }
  int mDoubleMode() const { return m_DoubleMode; }
  bool mForcing() const { return m_Forcing; }
  bool mEndOfAuctionPosted() const { return m_EndPosted; }
  TCall mHintCall() const { return m_HintCall; }
  bool mHintShown() const { return m_HintShown; }
  // The text of the last announcement shown ("15-17", "Transfer", ...), and where it was anchored
  // (the last call's cell, in the auction area's coordinates).
  const std::string& mLastAnnouncement() const { return m_LastAnnouncement; }
  QRect mLastCallCell() const { return m_LastCallCell; }
  // The announcement balloon while it is up (null before the first one).
  QWidget* mBalloon() const { return m_Balloon; }
  // The announcement of a call: code 1 the partnership's 1NT range from its convention slot's
  // value ("15-17"; empty for a value that is no range), codes 2..5 their texts; else empty.
  static std::string AnnouncementText(int code, int notrumpRangeSlot);
  // Where the announcement balloon of a call's cell stands: inside the auction area (so that it
  // covers no button of the box), below the cell or, without room there, above it.
  static QPoint BalloonPosition(const QRect& area, const QRect& cell, const QSize& balloon);
  // Convention practice: what the user is told after the practised call's turn. `made` is the
  // user's call, `name` the convention's name, `explanation` the practice text of the deal.
  static std::string PracticeFeedbackText(TCall practised, bool mustNotBeUsed, TCall made, const std::string& name,
                                          const std::string& explanation);
  // The practice feedback is armed (the user is to make the practised call) or was given.
  bool mPracticeFeedbackArmed() const { return m_PracticeArmed; }
  bool mPracticeFeedbackGiven() const { return m_PracticeGiven; }
  // Where the box stands over a frame of this geometry: over the card table, left of the panel.
  QPoint mHomePosition(const QRect& frame) const;

  // The change-interpretation flag: the next force-mode click changes a call's meaning.
  bool m_ChangeInterpretation = false;
  // Asks the user what a call is to mean: true with the descriptions (the bidding engine's
  // CMeaningAlternatives) put into the argument; false when cancelled.
  std::function<bool(std::any& alternatives)> m_EnterInterpretation;
  // After every call made and every reset of the auction: the interpretation window follows.
  std::function<void()> m_AuctionChanged;

 protected:
  void timerEvent(QTimerEvent*) override;
  void keyPressEvent(QKeyEvent*) override;
  void reject() override;  // the Close box
  // The box is a window of its own over the frame: it follows the frame when that moves or is
  // resized, keeping its place relative to the table.
  bool eventFilter(QObject* watched, QEvent* e) override;

 private:
  friend class CAuctionArea;
  void mAuctionPass();
  void mEndOfAuctionTest();
  void mComputerCall();
  // Convention practice: the user's calls before the practised one are made for the user; then
  // the feedback is armed, and given after the user's call.
  bool mPracticeTurn();
  void mPracticeFeedback();
  // Vivaze Challenges: while the auction so far is the stored one, the user's seat makes the
  // stored call.
  void mChallengeTurn();
  // The stored call at the position of the next call, while a stored auction lies ahead.
  bool mStoredCallAhead(TCall& call) const;
  // The deal's bidding footnotes on the call just made, while its stored auction is followed.
  void mShowFootnotes();
  bool m_HoldEnter = false;
  void mResetKeyboard();
  void mTypeCall(TCall call);
  void mShowAnnouncement();
  void mAuctionClick(int x, int y);
  void mChangeInterpretationOf(TCall call);
  void mPaintAuction(QPainter& p);
  int mFirstShown(int count) const;
  int mColumnX(int seat) const;
  void mShow(unsigned id, const char* text);
  bool mStepOk() const;
  // After a loop: false when the box must stop at once (released meanwhile, or the loop given up).
  bool mGoOnAfterLoop(bool done);
  // Held by every handler of the box. A message, a sound, a refused step's text and the thinking
  // may each run events, and a command run among them may let the box go: it is deleted only
  // once the last handler has returned, and a handler that finds it let go stops there.
  struct sInHandler {
    explicit sInHandler(CBiddingBoxDlg& box) : m_Box(box) { ++box.m_HandlerDepth; }
    ~sInHandler();
    sInHandler(const sInHandler&) = delete;
    sInHandler& operator=(const sInHandler&) = delete;
    CBiddingBoxDlg& m_Box;
  };
  void mCopyAuction();

  CTavik15Doc& m_Doc;
  CAuctionArea* m_Area;
  std::array<QLabel*, 4> m_SeatLabels{};
  std::array<QPushButton*, 35> m_Bids{};
  QPushButton *m_Pass, *m_Double, *m_HintButton, *m_Flowcharts, *m_Evaluation, *m_Interpret;
  TCall m_HintCall = NO_CALL;
  bool m_HintShown = false;
  int m_FlashPhase = 0;
  bool m_Warned = false;
  TCall m_WarnedCall = NO_CALL;
  bool m_Forcing = false;
  int m_MarkedSeat = 4;
  TCall m_TypedCall = NO_CALL;
  int m_TypedLevel = -1, m_TypedStrain = 5;
  bool m_EndPosted = false;
  // No computer call is under way (the end of the auction waits while one is).
  bool m_PassDone = true;
  int m_DoubleMode = 0;
  int m_Timer1 = 0, m_Timer2 = 0, m_Timer3 = 0;
  bool m_Released = false;
  int m_HandlerDepth = 0;
  bool m_PracticeArmed = false, m_PracticeGiven = false;
  // The auction as last seen between computer steps; the area paints it while the computer thinks.
  std::vector<TCall> m_Calls;
  std::vector<CAuctionMeaningRecords::sCallMarks> m_Marks;
  std::array<int, 2> m_NotrumpRange{};  // each partnership's 1NT range slot
  int m_Dealer = 0;
  int m_SeatOnTurn = 0;
  int m_AnnouncedCount = -1;  // the call count whose last call was announced
  std::string m_LastAnnouncement;
  QRect m_LastCallCell;
  QLabel* m_Balloon = nullptr;
  QTimer m_BalloonTimer;
  CThinkingLoop m_Thinking;
  QRect m_FrameSeen;  // the frame's geometry when the box last placed itself
};
