#pragma once
// The main window's commands during a deal: take back, forward, force a call or a card, autobid
// and autoplay, claim, next deal; the reviews, the last trick, the hand evaluation, the
// double-dummy search and the par contract; printing the deal and copying its number. Each
// command has a rule that enables it; the logic that is not a window lies in
// document/DealActions.h.

#include <functional>
#include <memory>
#include <string>

#include "document/KeyboardPlay.h"

class CTavik15Doc;
class CMainFrame;
class CTavikView;
class CGameFlow;
class CLastTrickDlg;
class CAuctionInterpWnd;
class QWidget;
class QTimer;
class QObject;
class QKeyEvent;
class QPrinter;
class CPrintJob;

class CDealCommands {
 public:
  CDealCommands(CTavik15Doc& doc, CMainFrame& frame, CTavikView& view, CGameFlow& flow);
  ~CDealCommands();
  CDealCommands(const CDealCommands&) = delete;
  CDealCommands& operator=(const CDealCommands&) = delete;

  // The print dialog of the print commands; unset, Qt's print dialog (tests answer it here).
  std::function<bool(QPrinter&)> m_PrintDialog;
  // The modeless windows, while they exist.
  CLastTrickDlg* mLastTrickWindow() const { return m_LastTrick.get(); }
  QWidget* mAuctionReview() const { return m_AuctionReview.get(); }
  QWidget* mPlayReview() const { return m_PlayReview.get(); }
  CAuctionInterpWnd* mAuctionInterpretation() const { return m_AuctionInterp.get(); }
  // The view gathered a trick: the last-trick window follows.
  void mTrickGathered();
  // The return to the opening screen: the floating windows go.
  void mReleaseWindows();

  // The enabling rules, by command.
  bool mEnabled(int command) const;

  // A key pressed in the main window: in the auction it goes to the bidding box; in the play it
  // chooses and plays a card. False when the key goes on to the menus and the window.
  bool mKeyPressed(QKeyEvent& key);
  const sKeyChoice& mKeyChoice() const { return m_KeyChoice; }

 private:
  void mRegister(int command, std::function<void()> handler);
  bool mBusy() const;
  bool mComputerOnly() const;
  int mState() const;
  bool mPersonOnTurn() const;

  void mTakeBack();
  void mForward();
  void mClaim();
  void mAutobid();
  void mAutoplayRest();
  void mNextDeal();
  void mShowLastTrick();
  void mReviewBidding();
  void mReviewPlay();
  void mEvaluateHand();
  void mDoubleDummySearch();
  void mParContract();
  // The print dialog, then the print document; false (the error told) when it does not start.
  bool mStartPrintJob(CPrintJob& job, const std::string& fileName);
  void mPrintDeal();
  void mPrintSetOfDeals();
  void mCopyDealNumber(bool newStyle);
  void mChangeInterpretation();
  void mShowAuctionInterpretation();
  void mReadCommentary();
  int mRunPlayReviewForChange();

  CTavik15Doc& m_Doc;
  CMainFrame& m_Frame;

 public:
  // An online table: Claim and Take Back go to it while it says they may.
  std::function<bool()> m_OnlineMayClaim;
  std::function<bool()> m_OnlineMayTakeBack;
  std::function<void()> m_OnlineClaim;
  std::function<void()> m_OnlineTakeBack;

 private:
  CTavikView& m_View;
  CGameFlow& m_Flow;
  bool m_InForward = false;
  bool m_TrickWasShown = false;
  std::unique_ptr<CLastTrickDlg> m_LastTrick;
  std::unique_ptr<QWidget> m_AuctionReview;
  std::unique_ptr<QWidget> m_PlayReview;
  std::unique_ptr<CAuctionInterpWnd> m_AuctionInterp;
  std::unique_ptr<QTimer> m_Follow;
  std::unique_ptr<QObject> m_KeyFilter;
  sKeyChoice m_KeyChoice;  // keeps the last-trick window with the play
};
