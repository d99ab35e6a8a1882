#pragma once
// The online table state: the client's picture of the one table the user sits at. Every call and
// card of the online game is replayed on a table supervisor of its own (the mirror), so that the
// ordinary table display can show it; the user's own moves are applied at once and go to the host
// when the host gives the turn; the other seats' moves come back from the host and are applied.
//
// Used by the client thread alone. What the application sees of it goes out as notices (the
// m_post hook) and as the locked view the client thread publishes after every pass.
//
// Every reaction to a received message returns true when the message is done with (the reaction
// step removes it) and false when it must wait at the head of its inbox.

#include <functional>
#include <memory>
#include <string>

#include "core/Deal.h"
#include "core/FixedLenVec.h"
#include "online/NetMessages.h"
#include "online/client/OnlineThreadMessages.h"
#include "profile/PairProfile.h"
#include "table/ScoreRecords.h"
#include "table/TableSupervisor.h"
#include "table/TsHelperArrays.h"

class CNetMsgQueue;

// The names the computer players go by: the server names a computer seat "TavikBot", a seat that
// passes to the computer is "Computer", and our own host table names its robots
// "NorthTavikBot" ... "WestTavikBot".
bool IsRobotName(const std::string& name);

// The board's dealer and vulnerability (board counted from 1).
struct sBoardCycle {
  int m_dealer;
  bool m_nsVul;
  bool m_ewVul;
};
sBoardCycle BoardCycle(int board);

// The digits of a deal number text: the decimal digits of the text, others skipped, leading
// zeros dropped; an empty text gives 0.
CVectorOfDigits DealNumberDigits(const std::string& text);

class CNetTable {
 public:
  CNetTable();
  virtual ~CNetTable();
  CNetTable(const CNetTable&) = delete;
  CNetTable& operator=(const CNetTable&) = delete;

  // --- Hooks (set by the owner). ---
  CNetMsgQueue* m_pQueue = nullptr;
  std::function<void(sOnlineNotice)> m_post;  // to the application
  std::function<void(int)> m_wait;            // a pause in milliseconds (tests: none)
  std::function<void(const std::string&)> m_log;

  // --- Supervisor commands. ---
  bool mCreateTS();
  void mTakePairProfile(int side, const sPairProfile& profile);
  void mStep(sTableRequest request);

  // --- Set-up, settings and seats. ---
  bool mOnTableOpened(int seat, const std::string& tableName, const CFixedLenVecPlayer4<std::string>& names,
                      const CFixedLenVecPlayer4<int>& userTypes);
  bool mOnTableInfo(int seat, const std::string& tableName, const CFixedLenVecPlayer4<std::string>& names,
                    const CFixedLenVecPlayer4<int>& userTypes);
  bool mOnGameSettings(int scoringMethod, bool practiceTable, const CFixedLenVecPartnership2<sPairProfile>& profiles);
  bool mSetSeatPlayer(int seat, const std::string& name);

  // --- Deals. ---
  bool mSendReadyForDeal(int board);
  bool mOnNewDeal(int dealer, bool nsVul, bool ewVul, const sHand& hand, const std::string& dealNumber);
  bool mOnDealSetup(int seat, int dealer, bool nsVul, bool ewVul, const sHand& hand, const std::string& dealNumber);
  bool mOnTableState(const sNetDealStateMsg& state);

  // --- Turns. ---
  void mUserCall(int call);
  void mUserPlay(int suit, int rank);
  bool mOnYourCall(int seat);
  bool mOnCallMade(int seat, int call);
  bool mOnYourPlay(int seat);
  bool mOnCardPlayed(int seat, int suit, int rank);
  bool mOnShowHand(int seat, const sHand& hand);
  static sCard mDecodeCardCode(int code);

  // --- Declarer swap. ---
  bool mTakeOverDeclarer(int declarer, int dummy, const sHand& declarerHand);
  void mOnOtherSeatLeft();

  // --- Deal end, restart, own seat lost. ---
  bool mOnDuplicateDealResult();
  bool mOnRubberDealResult();
  void mOnReplayStart();
  void mOnDealRestart();
  void mOnOwnSeatLost();
  // The table is gone (the host closed it, the connection ended): every supervisor is let go and
  // the client sits at no table.
  void mCloseTable();

  // --- Claims. ---
  void mRequestClaim();
  void mDecideClaim(int tricks);
  bool mOnClaimOffer(int claimer, CDeal& deal);
  // The table refused the claim (an opponent said no, or it came too early): the claimer plays on.
  void mOnClaimRefused();
  bool mAnswerClaimOffer(bool accept);

  // --- Take-back. ---
  void mRequestTakeBack();
  bool mAnswerUndo(bool allow);
  static bool mCanTakeBack() { return true; }
  bool mOnUndoResult(int seat, bool allowed, int numCalls);

  // --- Score notices, chat, leaving. ---
  void mSendScoreNotice(int kind);
  void mSendScoreReport(int type, int ns, int ew);
  void mSendChat(const std::string& line);
  void mLeaveTable();

  // The user's turn to play by the play-turn rule (false without a supervisor).
  bool mUserToPlay() const;

  // --- The record. ---
  bool m_bOutOfPlay = false;
  bool m_bHost = false;
  int m_playSeat = 4;
  int m_ownSeat = 4;
  CFixedLenVecPlayer4<std::string> m_seatNames{std::string("TavikBot")};
  std::unique_ptr<sDuplicateScore> m_pDuplicateScore;
  std::unique_ptr<sRubberScore> m_pRubberScore;
  std::string m_tableName = "Table Tobrin";
  CFixedLenVecPlayer4<int> m_userTypes{0};
  bool m_bAllHuman = false;
  bool m_practiceTable = false;
  CFixedLenVecPartnership2<sPairProfile> m_pairProfiles;
  // A partnership's profile changed during the session: the table takes both at its next deal,
  // as the host's table does (the deal under way keeps the cards it was bid and played with).
  bool m_bProfilesChanged = false;
  int m_scoreMethod = 4;
  int m_preferredDealer = 0;
  int m_preferredBestHand = 0;
  std::unique_ptr<CTableSupervisor> m_pSavedTS;
  std::unique_ptr<CTableSupervisor> m_pTS;
  std::unique_ptr<sTsHelperArrays> m_pTsHelper;
  int m_tableState = NEVER_CORRECTLY_CONSTRUCTED;
  int m_expectedCommand = CV_STEP_BACK;
  int m_lastError = TS_NO_ERROR;
  int m_clientState = CLIENT_NO_TABLE;
  int m_clientSubState = SUB_NONE;
  bool m_bDeclarerSwap = false;
  bool m_bPlayPending = false;
  bool m_bPlayTurnGiven = false;
  bool m_bAwaitPlayEcho = false;
  sCard m_pendingCard{5, 0};
  sCard m_echoCard{5, 0};
  bool m_bCallPending = false;
  bool m_bCallTurnGiven = false;
  bool m_bAwaitCallEcho = false;
  int m_pendingCall = 0;
  int m_echoCall = 0;
  bool m_bLeaving = false;
  bool m_bTakeBackAsked = false;  // the user's take-back waits for the host's verdict
  bool m_bClaimAsked = false;     // the user's claim waits for the host (its allowance, its outcome)
  int m_seatRotation = 0;  // seats the display is turned by (0: South at the bottom)
  // Set by every change of the table; the owner publishes the table and clears it.
  bool m_bTableUpdatePending = false;
  // The board last asked for (the program's board counter).
  int m_dealCounter = 1;

 private:
  void mPost(int msg, long wParam = 0, long lParam = 0);
  void mWait(int ms);
  void mLog(const std::string& text);
  void mSend(sNetMsgEntry entry);
  bool mIsRobot(int seat) const;
  void mEndSwap();
  void mStateAfterCard();
  void mBackToPlay();
  void mPhaseRule();
  void mResetMoves();
  std::unique_ptr<CTableSupervisor> mNewSupervisor(int ownSeat) const;
};
