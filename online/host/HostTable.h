#pragma once
// The host table: an online table run on the machine that hosts it, with a table supervisor of
// its own and computer players in the seats no person holds. The owner thread hands it the
// host-bound messages one at a time; it drives its supervisor by numbered commands and posts
// every report as an sNetEvent to its send queue.
//
// Every handler with a bool result says whether it took the message. The owner drops a message
// that was not taken (with a log line) rather than offering it again: a message waiting at the
// head of the queue would hold up every message behind it, and one that never fits (an illegal
// call, a seat that never comes on turn) would be offered for ever. Players act on their turn
// notices, so nothing they send in turn needs to wait.
//
// Everything the handlers take from a message (seats, calls, cards, trick counts) is checked
// before it is used; a bad value is refused, never thrown.

#include <functional>
#include <memory>
#include <string>

#include "core/FixedLenVec.h"
#include "online/host/HostEvent.h"
#include "profile/PairProfile.h"
#include "table/TableSupervisor.h"

// The host phases (m_phase).
enum HostPhase : int {
  HOST_NEW = 0,
  HOST_SET_UP = 1,
  HOST_WAITING_FOR_DEAL = 2,
  HOST_DEAL_STARTED = 3,
  HOST_AUCTION = 4,
  HOST_PLAY = 5,
  HOST_HINT_CALL = 6,
  HOST_HINT_PLAY = 7,
  HOST_SCORING = 8,
  HOST_PLAYER_TO_CALL = 9,
  HOST_PLAYER_TO_PLAY = 10,
  HOST_CLAIM_PENDING = 11,
  HOST_UNDO_PENDING = 12,
};

// A request with the defaults of the host's commands: command CV_SPECIFY_DUMMY, no call, no
// card (suit 5, rank 0), no seat (4), deal number 0, fresh score records. The caller sets the
// command and its own arguments afterwards.
sTableRequest DefaultTableRequest();
sTableRequest HostRequest(int command);

// The seat that led the trick; 4 beyond the last trick that has a leader (a trick below 0 or
// above 13 throws std::out_of_range from the leaders' vector).
int TrickLeader(const CTableSupervisor& table, const int& trick);

// The vulnerability of a duplicate board (board counted from 1): b = board - 1, x = b + b / 4;
// North-South when bit 0 of x is set, East-West when bit 1 is set. The dealer is (board - 1) mod 4.
bool BoardVulnerableNS(int board);
bool BoardVulnerableEW(int board);
int BoardDealer(int board);

class CNetServerRobots {
 public:
  CNetServerRobots();
  virtual ~CNetServerRobots();
  CNetServerRobots(const CNetServerRobots&) = delete;
  CNetServerRobots& operator=(const CNetServerRobots&) = delete;

  // Set-up and game settings.
  bool mCreateTS();
  bool mSetGameSettings(int scoreMethod, bool flag1, bool flag2, int int1, int int2,
                        CFixedLenVecPartnership2<sPairProfile> profiles);
  bool mSetUpTable(int seat, std::string tableName, std::string north, std::string east, std::string south,
                   std::string west);
  bool mCreateTable(int seat, std::string tableName, std::string playerName);

  // Deal flow.
  void mStep(sTableRequest request);
  bool mTakeSeat(int seat, std::string name);

  // Host-bound messages that carry a deal forward.
  bool mOnNextDeal(int dealer, bool nsVul, bool ewVul, int nsValue, int ewValue, int board);
  bool mOnSeatReady(int seat);
  bool mOnCall(int seat, int call);
  bool mOnPlay(int seat, int suit, int rank);
  bool mOnHintCall(int seat);
  bool mOnHintPlay(int seat);
  void mOnQuietReplay();
  void mOnShownReplay();
  void mOnSeatLeft(int seat);
  // A partnership's profile changed by a player during the session: the computer players of that
  // side play it from the next deal on.
  void mOnPairProfile(int side, const sPairProfile& profile);

  // Claims and undo.
  bool mOnClaimQuery(int seat);
  bool mOnClaim(int seat, int tricks);
  bool mOnClaimAnswer(int seat, bool response);
  bool mOnUndoRequest(int seat);
  bool mOnUndoAnswer(int seat, bool response);

  // The owner's hooks: the queue the reports go to (not owned), the pause before a notice or an
  // exposed hand (milliseconds; tests make it free), and where a refused command is reported.
  void mSetSendQueue(CHostSendQueue* queue) { m_sendQueue = queue; }
  std::function<void(int)> m_pause;
  std::function<void(const std::string&)> m_log;

  // --- The record (read by the owner and the tests). ---
  CFixedLenVecPartnership2<sPairProfile> m_pairProfiles;
  sDealSpecification m_dealSource{0};
  int m_scoreMethod = 1;
  int m_preferredDealer = 0;
  int m_preferredBestHand = 0;
  std::unique_ptr<CTableSupervisor> m_ts;
  std::unique_ptr<sTsHelperArrays> m_tsHelper;
  bool m_seatLeftFlag = false;  // a player has left a seat in this series
  CHostSendQueue* m_sendQueue = nullptr;
  int m_tableState = NEVER_CORRECTLY_CONSTRUCTED;
  int m_nextCommand = CV_STEP_BACK;
  int m_lastError = TS_NO_ERROR;
  int m_phase = HOST_NEW;
  int m_hostSeat = 2;
  std::string m_tableName;
  bool m_robotClaimed = false;
  int m_undoSeat = 4;
  CFixedLenVecPlayer4<std::string> m_seatNames;
  CFixedLenVecPlayer4<bool> m_seatTaken{false};
  CFixedLenVecPlayer4<bool> m_seatReady{true};
  CFixedLenVecPlayer4<bool> m_answerYes{false};
  CFixedLenVecPlayer4<bool> m_answerPending{false};
  int m_board = 0;       // the board of the deal in progress (0: none yet)
  int m_claimSeat = 4;   // the seat whose claim is pending
  bool m_profilesChanged = false;  // the supervisor gets both profiles before the next deal

 private:
  void mPost(sNetEvent event);
  void mWait(int ms);
  void mReport(const std::string& text);
  TCall mPreparedCall() const;
  sCard mPreparedCard() const;
  void mReportAfterStep(const sTableRequest& request, bool auction, bool play, int seatBefore, bool hadCall,
                        TCall call, bool hadCard, sCard card);
  sDealResult mDealResult() const;
  sSeatSnapshot mSnapshotFor(int seat) const;

 public:
  // The steps the handlers share (public for the claim and undo handlers' tests).
  bool mIsTaken(int seat) const { return seat >= 0 && seat <= 3 && m_seatTaken[seat]; }
  bool mIsHumanInTable(int seat) const;
  int mSeatToAct() const;
  void mCallNotice();
  void mCardNotice();
  // Lets the computer seats act; false when a computer seat's claim ended it (the handler then
  // returns at once).
  bool mComputerTurns(int phase);
  void mScoring();
  bool mContinue(int phase);
  void mSettleClaim();
  bool mDealIsOn() const;
  // The remaining tricks for a partnership by best play (the supervisor's own claim count).
  int mClaimTricks(int partnership);
  void mStepBackFor(int requester, bool firstForm);
  void mUndoOutcome();
  void mReplay(bool shown);
};
