#pragma once
// The table window: the opening screen and the card table, painted into an off-screen picture
// that is copied to the window in one go. The view takes a fresh table snapshot before every
// paint and hit test; everything it draws comes from that copy, and while the computer thinks
// on its worker thread the copy taken before the step stands (only the thinking display is read
// anew, through the thinking exchange).
//
// With a document the view also plays: it turns card clicks into the user's cards, makes the
// computer's cards on its play timer through the thinking loop, shows play hints, forced plays
// and the pause after a completed trick, and tells the main frame when the play is over.

#include <QImage>
#include <QWidget>
#include <functional>
#include <memory>
#include <string>

#include "widgets/TableGraphics.h"
#include "widgets/ThinkingLoop.h"

class CTavik15Doc;
class COnlinePeerHook;

class CTavikView : public QWidget {
  Q_OBJECT

 public:
  explicit CTavikView(QWidget* parent = nullptr);
  ~CTavikView() override;

  // Hooks filled by the layers above (the frame and the document).
  std::function<bool(sTableSnapshot&)> m_TakeSnapshot;        // without a document; false: no table
  std::function<int()> m_ScreenState;                         // the game settings' screen state
  std::function<void(const std::string&)> m_SetTitle;         // the main window's title
  std::function<void(int command)> m_PostCommand;             // posted to the main frame
  std::function<void(const std::string&)> m_OpenProgramPage;  // a page of the program folder
  std::function<void(int x, int y)> m_TableClick;             // a click on the table screen (no document)
  std::function<void(const std::string&)> m_StatusText;       // the status bar's message pane
  std::function<void()> m_TrickCleared;                       // a completed trick has left the table
  std::function<void()> m_TableRedrawn;                       // the table was drawn afresh from the deal
  std::function<void(bool)> m_EnableToolBar;
  std::function<bool(int command)> m_CommandAvailable;  // unset: every opening-screen button works
  std::function<void(int suit, int rankIndex)> m_SetHighlightedCard;
  std::function<void(const sCard&)> m_OnlinePlay;  // a card clicked at an online table
  // At an online table: the seats by which the table is turned so that the user sits at the bottom.
  std::function<int()> m_OnlineSeatRotation;
  // The online seats the information panel names (the look's m_OnlineSeat and what goes with it).
  std::function<void(sTableLook& look)> m_OnlineSeats;
  // The online status window at the main window's corner, which the paint shows while a
  // peer-to-peer session waits for the other side and hides once it waits no more: its text
  // while it is shown (empty while hidden), show it with a text and the button's cancel mode,
  // hide it. Unset: there is no status window.
  struct sOnlineStatusHooks {
    std::function<std::string()> m_ShownText;
    std::function<void(const std::string& text, bool cancelMode)> m_Show;
    std::function<void()> m_Hide;
  };
  sOnlineStatusHooks m_OnlineStatus;

  // The game. Null leaves the view a picture of what the hooks say.
  void mSetDocument(CTavik15Doc* doc);
  CTavik15Doc* mDocument() const { return m_pDoc; }

  sTableLook& mLook() { return m_Look; }
  CTableGraphics& mGraphics() { return m_Graphics; }

  // The layout for a client area of w x h, as a resize does it.
  void mLayoutFor(int w, int h);
  // Renders the whole client area as the next paint would show it.
  QImage mRender();
  // A repaint request; the 50 ms timer turns requests into at most one repaint.
  void mRequestFullRedraw() { m_RedrawRequested = true; }
  bool mCardAtPoint(int x, int y, sCard& out);
  // The opening screen's zone under a point and the command it posts, as a click would.
  int mOpeningClick(int x, int y);

  static int CommandOfZone(int zone);
  static int GameModeOfZone(int zone);  // -1: unchanged

  int m_GameMode = 0;  // set by an opening-screen click before its command is posted

  // --- Card play ---
  void mPlayCard(const sCard& card);
  void mPlayHint(bool compute);
  void mForcePlay();
  // The play review in its change-a-play mode: 1 when a played card was chosen (and the play
  // taken back to it). Set by the commands of a deal.
  std::function<int()> m_RunPlayReviewForChange;
  void mStartPlayTimers();
  void mStopPlayTimers();
  void mStartTrickTimer();
  void mRequestTrickClear();
  void mClearTrick();
  void mClearPlayHint();
  // The Play Now action: the stop request of the thinking exchange.
  void mStopThinking();
  // The window closes: a computer still thinking is stopped and waited for.
  void mStopThinkingAndWait();
  bool mIsBusy() const { return m_Thinking.mIsBusy(); }
  bool mTrickShown() const { return m_Look.m_TrickShown; }
  void mSetTrickShown(bool shown) { m_Look.m_TrickShown = shown; }
  bool mPlayTimersRunning() const { return m_PlayTimer != 0; }
  CThinkingLoop& mThinking() { return m_Thinking; }
  // The frame's progress bar sits over the view; the bar's parent.
  void mSetBarParent(QWidget* parent);
  // Copies the display settings the painters read out of the document's records.
  void mSyncLook();
  // The table as the painters see it (with a document): taken fresh between computer steps, the
  // copy from before the step while the computer thinks. False without a table.
  bool mTakeSnapshot(sTableSnapshot& s) { return m_pDoc && mDocumentSnapshot(s); }

 protected:
  void paintEvent(QPaintEvent*) override;
  void resizeEvent(QResizeEvent*) override;
  void mousePressEvent(QMouseEvent*) override;
  void timerEvent(QTimerEvent*) override;

 private:
  void mRefreshSnapshot();
  void mFollowOnlineWait(const COnlinePeerHook& session);
  bool mDocumentSnapshot(sTableSnapshot& s);
  void mTableClick(int x, int y);
  void mPlayStep();
  void mComputerStep();
  // The recorded card for the position on turn, while the record lasts and before its trick
  // limit; false past them.
  bool mRecordedCardDue(sCard& card) const;
  bool mOfferClaim();
  bool mRunHintLoop(const sThinkingKind& kind);
  void mTrickPause();
  void mHintBlink();
  void mShowMessage(unsigned id, const char* text);
  int mExpected() const;
  void mStopTimer(int& id);
  void mRestartPlayTimer();

  CTavik15Doc* m_pDoc = nullptr;
  sTableLook m_Look;
  CTableGraphics m_Graphics;
  sTableSnapshot m_LastSnapshot;
  bool m_HaveLastSnapshot = false;
  bool m_Resizing = false;
  bool m_RedrawRequested = false;
  int m_RepaintTimer = 0;
  int m_PlayTimer = 0, m_TrickTimer = 0, m_BlinkTimer = 0, m_ClearTimer = 0;
  bool m_TrickClearPending = false;  // a trick shown when its clearing was asked for
  int m_PeerCardsSeen = -1;  // the cards of a peer session's table the view has shown
  // The end of the play was handed to the frame; a second clear of the last trick (a claim's
  // request and the claim's own clear) does not hand it over again. Any start of the play timer
  // (a card played, a take-back, a new deal) makes the next end count.
  bool m_PlayEndPosted = false;
  // The card the user clicked against the computer's advice, and whether he was told.
  sCard m_RememberedCard{5, 0};
  bool m_MismatchWarned = false;
  CThinkingLoop m_Thinking;
};

// What a peer-to-peer session waits for, by its sub-phase, as the status window says it; false
// for a sub-phase that names no wait. Only the wait for a request's approval can be cancelled.
bool OnlineWaitingText(int subPhase, std::string& text, bool& cancelMode);

class CTableSupervisor;
// The computer's claim question: "<seat> wants to claim <n> tricks. ..." and the plan's steps.
// Empty when the side on lead is not sure of every remaining trick; `claimer` is the seat.
std::string ClaimQuestionText(const CTableSupervisor& table, int& claimer);

// The global view, set when the view is shown the first time.
extern CTavikView* gpTavikView;
