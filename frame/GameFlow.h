#pragma once
// The course of a game in the main window: the hidden commands by which the main frame moves
// from one stage of a deal to the next (set the deal up, offer the start of the bidding, the
// auction in the bidding box, the contract, the card play in the view, the deal complete, the
// score, the next deal) and the return to the opening screen. Each stage ends by posting the
// command of the next one, so it starts only after the previous handler and its dialogs are done.
//
// The dialogs of a deal come in through sGameDialogs; one left unset takes its usual answer
// (OK, "Bid for the Contract", "Score this Deal"), so the road runs before every dialog exists.
//
// The flow is also the document's view of the windows (CDocumentView): it forwards the step's
// display updates to the table view, the bidding box and the frame.

#include <any>
#include <functional>
#include <memory>
#include <string>

#include "document/Document.h"
#include "profile/LevelSettings.h"

class CMainFrame;
class CTavikView;
class CBiddingBoxDlg;

// What a file dialog asks for: the kind chooses its folder in the user's data folder (0 saved
// matches, 1 saved deals, 2 generated deals, 3 saved option sets, 4 saved scores).
struct sFileChoice {
  int m_Kind = 0;
  bool m_Open = true;
  std::string m_Extension;
  std::string m_FileName;
  int m_Flags = 0;
  std::string m_Filter;  // "Name (*.x)|*.x|All Files (*.*)|*.*||"
};

struct sGameDialogs {
  // Each answers the id of the button that ended it.
  std::function<int(CTavik15Doc&)> m_DealNumber;  // 1 OK (the deal it shows is requested), 2 Cancel
  // The hands of a user-entered deal, typed into the document's deal record: 1 OK (the deal is
  // complete), 2 Cancel. Unset, the missing cards are dealt at random and the answer is OK.
  std::function<int(CTavik15Doc&)> m_EnterHand;
  // The dealer (0..3) and vulnerability (0 neither, 1 N/S, 2 E/W, 3 both) of an entered deal;
  // false: Cancel.
  std::function<bool(CTavik15Doc&, int& dealer, int& vulnerability)> m_DealerVulnerability;
  std::function<int(CTavik15Doc&)> m_StartBidding;  // 1079 bid, 1139 specify, 1134 rotate, 1133 next, 2 abandon
  std::function<int(CTavik15Doc&)> m_RotateHands;   // 1 East, 2 North, 3 West to South; 0 Cancel
  // The contract to specify; false: Cancel. The lead's suit is 5 when no lead is given.
  std::function<bool(CTavik15Doc&, sSpecifiedContract&, sCard& lead)> m_SpecifyContract;
  std::function<int(CTavik15Doc&)> m_Contract;      // 1 OK, 2 Cancel, 1053 change a bid, 3285 change interp, 1051 rebid
  std::function<int(CTavik15Doc&)> m_DealComplete;  // 1 score, 2 main menu, 1083 next deal, 1080 replay, 1082 save
  // The score of the deal just scored, by the supervisor's score method (2 duplicate, 1 rubber).
  std::function<int(CTavik15Doc&, int method)> m_Score;  // 1 OK, 1078 skip replay, 2 main menu
  // The file chosen; false: Cancel. Unset, every file dialog is cancelled.
  std::function<bool(CTavik15Doc&, const sFileChoice&, std::string& path)> m_ChooseFile;
  // What a call is to mean, entered by the user (a CMeaningAlternatives in the argument); false:
  // Cancel. Unset, no interpretation is entered.
  std::function<bool(CTavik15Doc&, std::any& alternatives)> m_EnterInterpretation;
};

class CGameFlow : public CDocumentView {
 public:
  CGameFlow(CTavik15Doc& doc, CMainFrame& frame, CTavikView& view);
  ~CGameFlow() override;
  CGameFlow(const CGameFlow&) = delete;
  CGameFlow& operator=(const CGameFlow&) = delete;

  sGameDialogs m_Dialogs;

  CBiddingBoxDlg* mBiddingBox() const { return m_Box; }
  // Any computer step or hint running, in the view or in the bidding box.
  bool mBusy() const;
  void mStopThinkingAndWait();

  // The stages.
  void mPlayVivaze();
  void mGotoMainScreen();
  void mNextDeal();
  void mStartBidding();
  void mAuctionEnded();
  void mStartCardPlay();
  void mDealComplete();
  void mReplayDeal();
  void mScoreDeal();
  void mShowBiddingBox();
  void mCloseFloatingWindows();
  // Refills the document's generated-deal list from a generated-deals file the user chooses;
  // true when at least one deal was read.
  bool mLoadGeneratedDeals();

  // The step after each scored board of a match (the score table, the next board or the end of
  // the entry); the match sets it. Unset: the next board of the entry, and the opening screen
  // once the entry has played all boards.
  std::function<void()> m_OnMatchBoardEnd;
  // The return to the opening screen, before the table goes: the windows of a deal close.
  std::function<void()> m_OnMainScreen;
  // A tournament's next board, read into the record; false when the session ended or the board
  // was refused (the hook has then posted the opening screen).
  std::function<bool(sDealRecord& board)> m_NextTournamentBoard;
  // The step after each scored board of a tournament (the board's score and the next board).
  std::function<void()> m_OnTournamentBoardEnd;
  // The auction changed (a call made, a take-back): the interpretation window follows.
  std::function<void()> m_OnAuctionChanged;
  // The auction's floating windows go (the end of the auction, a new deal).
  std::function<void()> m_OnCloseInterpretationWindows;
  // A bidding box was made (a new auction, a rebid, a take-back into the auction): an open
  // interpretation window puts it beside itself.
  std::function<void(CBiddingBoxDlg& box)> m_OnBiddingBoxMade;

  // The old-style deal number after a game of `boards` deals (0 counts as 1); past 2147483647
  // it starts again at 1.
  static int AdvancedDealNumber(int number, int boards);

  // --- CDocumentView ---
  bool mTrickShown() const override;
  void mSetTrickShown(bool shown) override;
  sRect mHandRect(int seat) const override;
  void mStartTrickTimer() override;
  void mRequestTrickClear() override;
  void mClearPlayHint() override;
  void mStopPlayTimers() override;
  bool mHasBiddingBox() const override { return m_Box != nullptr; }
  void mResetHintDisplay() override;
  void mUpdateStatusBar(int pane, const std::string& text) override;
  void mResetSuitOrder() override;
  void mCloseInterpretationWindows() override;

 private:
  // Gives one command to the supervisor; false when it was refused (the document showed why).
  bool mSend(int command, bool display = true);
  void mPost(int command);
  // Asks for a deal given by its hands, dealer and vulnerability.
  bool mSendDeal(const CDeal& deal, int dealer, bool vulnerableNS, bool vulnerableEW);
  bool mChicago() const;
  // Deal source 5: requests the next deal of the generated-deal list; false when the list is done
  // and the opening screen was posted.
  bool mNextGeneratedDeal();
  void mMatchBoardEnd();
  // The hands, dealer and vulnerability of a user-entered deal, then the deal requested; false
  // when a Cancel has sent the game back to the opening screen.
  bool mEnterDeal(bool chicago);
  // Whether the game that was on when a stage began is on still. A modal dialog or message runs
  // an event loop of its own, and a command run inside it (Return To Main Menu) may have ended
  // the game and deleted the table: every stage asks again after each of them.
  void mReplayAtLevelZero();
  void mRestoreReplayLevels();
  bool mGameOn(int game) const { return game == m_Game && m_Doc.m_pTS != nullptr; }

  CTavik15Doc& m_Doc;
  CMainFrame& m_Frame;
  CTavikView& m_View;
  CBiddingBoxDlg* m_Box = nullptr;
  bool m_bFreshDealList = true;
  // An immediate duplicate replay plays at level 0; both sides' levels wait here until the
  // replay is scored or the game ends.
  sLevelSettings m_ReplayLevels[2];
  bool m_ReplayLevelsSaved = false;
  int m_Game = 0;  // counts the games begun and ended
  bool m_InDealComplete = false;  // the Deal Complete dialog is up
};
