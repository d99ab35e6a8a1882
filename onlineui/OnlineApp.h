#pragma once
// The application's side of online play: the handlers of what the online client posts, run on
// the interface thread, and the way there. The client calls mPost on its own thread; the notice
// is queued onto this object's event loop and handled there, one at a time (a handler's modal
// box runs the loop, so later notices are handled inside it, as they come). Every answer goes
// back through the client's post calls, which never block.
//
// Boxes that close by themselves are the timed message dialog; the Deal Number dialog chooses
// the host's next deal; the score windows of online play are one modeless window of each kind,
// made at the first online deal and kept for the run.

#include <QObject>
#include <QPointer>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <string>

#include "online/client/OnlineThreadMessages.h"
#include "onlineui/OnlineTexts.h"

class CTavik15Doc;
class CRubberScoreDlg;
class CDuplicateScoreDlg;
class CClaimDlg;
class COnlineStatusDlg;
class OnlineStatusWnd;
class QWidget;
class COnlineScoreLink;

class COnlineApp : public QObject, public COnlineAppPort {
  Q_OBJECT

 public:
  COnlineApp(CTavik15Doc& doc, QWidget* frame);
  ~COnlineApp() override;

  // Any thread: queues the notice for the interface thread.
  void mPost(sOnlineNotice notice) override;
  // The interface thread: handles one notice now.
  void mHandle(const sOnlineNotice& notice);
  // The interface thread: handles the oldest notice queued by mPost (one event for each).
  Q_INVOKABLE void mHandleNextNotice();

  // The client that answers go to; null: answers are dropped (no table).
  void mSetClient(COnlineClientInbox* client) { m_pClient = client; }
  COnlineClientInbox* mClient() const { return m_pClient; }

  // Windows the handlers reach. The text bar and the status window belong to the frame.
  OnlineStatusWnd* m_pTextBar = nullptr;
  COnlineStatusDlg* m_pStatusWnd = nullptr;

  // Hooks (unset: the program's own forms below).
  // A self-closing box; returns 1 for OK, Yes or the time-out, 2 for No.
  std::function<int(const sTimedBox& box)> m_ShowTimedBox;
  // A Yes/No question with the question icon.
  std::function<bool(const std::string& text)> m_AskYesNo;
  // The Deal Number dialog; returns the old-style number it holds when it closes.
  std::function<int()> m_AskDealNumber;
  // A menu command posted to the main frame.
  std::function<void(int command)> m_PostFrameCommand;
  // Leaves online play and shows the main menu, with the reason when there is one.
  std::function<void(const std::string& reason)> m_BackToMainMenu;
  // The main frame's undo-done step (shows and refreshes the bidding box); the bidding box's
  // suggested call cleared; the view redrawn.
  std::function<void()> m_UndoDone;
  std::function<void()> m_ClearSuggestedCall;
  std::function<void()> m_Redraw;
  // The wait cursor of a claim.
  std::function<void(bool on)> m_SetWaitCursor;
  // Runs the Claim dialog and returns its result (unset: exec).
  std::function<int(CClaimDlg& dialog)> m_RunClaimDialog;

  // The user's claim: the Claim dialog lists each number of the remaining tricks with the score
  // it gives his side. False when it ended without a number (nothing is claimed); otherwise the
  // number waits for the table's allowance, which it is checked against.
  bool mAskClaim();
  // Closes the score windows of a table the user has left.
  void mHideScoreWindows();

  // A notice that closes by itself after the seconds given (the one of a request sent).
  void mShowNotice(const std::string& text, int seconds) { mBox({text, seconds, 0}); }

  // The user's card at the online table: posted to the client when the client says it is the
  // user's turn to play and the table finds the card legal; false (nothing posted) otherwise.
  bool mMayPlay() const;
  bool mPlay(const sCard& card);
  // The seats by which the table view turns the online table (the user's seat at the bottom).
  int mSeatRotation() const;

  bool m_bClaimWaitCursor = false;
  CRubberScoreDlg* mRubberScoreWnd() const { return m_pRubberScoreWnd; }
  CDuplicateScoreDlg* mDuplicateScoreWnd() const { return m_pDuplicateScoreWnd; }

 private:
  sOnlineClientView mView() const;
  std::string mName(int clientSeat) const;
  int mBox(const sTimedBox& box);
  bool mUserIsPartnerOf(int seat, const sOnlineClientView& view) const;

  void mOnGameData(const sOnlineNotice& n);
  void mOnPairProfile(const sOnlineNotice& n);
  void mOnClaimOffer(const sOnlineNotice& n);
  void mOnClaimDenied(long seat);
  void mOnClaimAllowance(long tricks);
  void mOnClaimWaiting(long seat);
  void mOnClaimWaitingEnd();
  void mOnUndoRequest(long seat);
  void mOnUndoAnswer(long allowed, long seat);
  void mOnAskDealNumber();
  void mOnNewDealData(const sOnlineNotice& n);
  void mOnTableClosed();
  void mOnTableChanged(const sOnlineNotice& n);
  void mOnText(const std::string& text);
  void mOnTimedMessage(const sOnlineNotice& n);
  void mShowScoreWindow(int scoreMethod);

  CTavik15Doc& m_Doc;
  QWidget* m_Frame;
  COnlineClientInbox* m_pClient = nullptr;
  int m_ClaimChosen = -1;  // the tricks the user chose in the Claim dialog, -1 none
  CRubberScoreDlg* m_pRubberScoreWnd = nullptr;
  CDuplicateScoreDlg* m_pDuplicateScoreWnd = nullptr;
  std::unique_ptr<COnlineScoreLink> m_pOnlineScores;
  std::mutex m_NoticesLock;
  std::deque<sOnlineNotice> m_Notices;  // guarded by m_NoticesLock
};
