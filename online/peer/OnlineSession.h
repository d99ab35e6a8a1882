#pragma once
// The peer-to-peer online session: every player's program keeps its own table in step with the
// others by exchanging the fixed-layout table records (OnlineRecords.h). The session holds the
// local player's identity and role, the table's seats, the queue of received records with who
// sent each, the mailboxes of received calls and cards, the votes on requests, and a copy of the
// user's settings that online play overwrites and the end of the session puts back.
//
// Everything but the queue runs on the user-interface thread: the frame's timer 1 gives the
// session its turn (mNotify, then mProcessQueue: one record a tick). Records go out through
// the link (our server carries them to the other peers); windows are reached through the UI
// hooks, so that the session itself is plain C++.

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "document/OnlinePeerHook.h"
#include "online/peer/OnlineQueue.h"
#include "online/peer/OnlineRecords.h"
#include "core/Types.h"
#include "core/VectorOfDigits.h"
#include "profile/PairProfile.h"

class CTavik15Doc;

// The road to the other peers.
class COnlinePeerLink {
 public:
  virtual ~COnlinePeerLink() = default;
  virtual bool mConnected() const = 0;
  // Sends one record to every other peer; the result is 0 when it went out.
  virtual int mSend(const TOnlineBytes& record) = 0;
  // The records received from the other peers go into this queue (set before connecting).
  virtual void mSetQueue(OnlineQueue* queue) = 0;
  // Events of the session itself, taken on the user-interface thread: the server's welcome
  // (own peer id and host flag), a peer that left, the end of the connection; records that
  // arrived while the queue was full and wait for it (kBehind, once until they are all in), and
  // a record that could not be kept at all (kLost).
  struct sEvent {
    enum Kind { kWelcome, kRefused, kPeerGone, kClosed, kBehind, kLost } m_Kind = kClosed;
    int m_PeerId = 0;
    bool m_Host = false;
    std::string m_Text;
  };
  virtual bool mTakeEvent(sEvent& event) = 0;
  // Moves records that wait for room into the queue, oldest first; called after a record was
  // taken from it.
  virtual void mFeedQueue() {}
  virtual void mClose() = 0;
};

// What the session asks of the windows; each default does nothing (or says yes).
class COnlineSessionUi {
 public:
  virtual ~COnlineSessionUi() = default;
  virtual void mMessage(const std::string&) {}
  virtual void mTimedMessage(const std::string&) {}  // shown for 5 seconds
  virtual bool mAsk(const std::string&) { return true; }
  virtual void mAddText(const std::string&) {}  // a line for the online status window
  virtual void mPostCommand(int) {}              // a frame command, posted
  virtual void mInvalidate() {}
  // The Claim dialog for the player at `seat`: the number of the remaining tricks he claims;
  // false when it did not end with OK.
  virtual bool mAskClaimTricks(int /*seat*/, int& /*tricks*/) { return false; }
  virtual void mShowThinking(bool) {}
  virtual bool mShowScore(int /*scoreMethod*/) { return true; }  // the score dialog; true: OK
  virtual void mAfterUndo() {}  // the bidding box after a take-back into the auction
  virtual void mCloseFloatingWindows() {}
  virtual void mStopPlayTimers() {}
  virtual void mEndWindows() {}  // the end of the session: online windows, bars, timer 1
};

struct sOnlineSavedSettings {
  int m_DealSource = 0, m_DealKind = 0, m_OldDealNumber = 0;
  CVectorOfDigits m_NewDealNumber{0};
  int m_PreferredDealer = 0, m_PreferredBestHand = 0, m_ScoringMethod = 0, m_ScoreMethod = 0;
  bool m_TableManager = false;
  CFixedLenVecPlayer4<bool> m_PlayerType{false};
  std::string m_NSProfileName, m_EWProfileName;
  bool m_NewDealNumbers = false;
  bool m_AutoPlayQuick = false, m_BidForContract = false, m_DoNotRotate = false, m_AutoPlaySingletons = false;
  CFixedLenVecPartnership2<sPairProfile> m_PairProfiles;
  int m_HintDisplay = 0, m_Delay = 0;
  bool m_PauseAfterTrick = false, m_DRInvisible = false, m_DRImmediate = false;
  int m_CardFaces = 0, m_Rotation = 0;
};

class COnlineSession final : public COnlinePeerHook {
 public:
  static constexpr int kMailbox = 64;
  static constexpr const char* kModuleName = "Tavik19";

  // The session of the document `doc`: the user's settings are copied now. The link may be
  // connected later; the own peer id and host flag come with the server's welcome.
  COnlineSession(CTavik15Doc& doc, COnlineSessionUi& ui, std::unique_ptr<COnlinePeerLink> link,
                 std::string playerName, std::string sessionName);
  ~COnlineSession() override;
  COnlineSession(const COnlineSession&) = delete;
  COnlineSession& operator=(const COnlineSession&) = delete;

  // --- The frame timer's view (COnlineTablePoll) ---
  bool mHasNotification() const override { return true; }
  // The session's own events, the vote's time-out and the table's turns.
  void mNotify(int code, int argument) override;
  int mLastQueued() const override { return m_Queue.mLastIndex(); }
  void mProcessQueue() override { mProcessNextEvent(); }

  // --- The pump ---
  void mProcessNextEvent();
  // Plays what waits for the seat on turn: a call or card received for a seat this peer does not
  // play, or, at the host, the computer's turn for a free seat (its call or card then goes out).
  // True when a step was made.
  bool mServeTable();
  // The seat whose player makes this seat's calls and cards: dummy's are declarer's, and a
  // computer's declarer with a player at dummy is that player's, who plays both hands.
  int mControllerOf(int seat) const;

  // --- Sending ---
  int mSend(const TOnlineBytes& record);
  void mPostStartTable();
  void mPostCall(int call, int index, int seat);
  void mPostPlay(int suit, int rank, int trick, int position, int seat);
  void mPostNewDeal(const int& index, const bool& replay);
  void mPostText(const std::string& text);
  void mPostReady();
  void mPostPairProfile(const bool& asOtherSide);
  void mPostForwardedRequest(const int& requester, const int& type, int argument);
  void mPostApproval(const int& requester, const int& type, int argument);
  void mPostRequestResult(const int& result, const int& requester, const int& type, int argument);
  void mPostRequest(const int& type, int argument);
  void mPostReplayResult(const int& declarer, const int& level, const int& strain, const int& doubling,
                         const bool& nsVul, const bool& ewVul, const int& nsTricks, const int& ewTricks);
  void mPostJoin();
  void mPostRoomInfo(const int& playerId, const std::string& name);
  void mPostSitRequest(const int& seat);
  void mPostSitAnswer(const bool& accepted, const int& playerId, const std::string& name, const std::string& info,
                      const int& seat);
  void mPostReadyFlag(const bool& ready);
  void mPostLeaveTable(const bool& announce);

  // --- The mailboxes ---
  void mStoreCall(const sOnlineCall& call);
  void mStorePlay(const sOnlinePlay& play);
  bool mTakeCall(int& call);
  bool mTakePlay(sCard& card);

  // The local player's own call or card: made at this table and sent to the others.
  bool mLocalCall(int call) override;
  bool mLocalPlay(const sCard& card) override;

  // --- Lobby and seats ---
  bool mIsButtonEnabled(int button) const override;
  bool mIsButtonDisabled(int button) const { return !mIsButtonEnabled(button); }
  void mOnLobbyButton(int button) override;
  bool mSeatPlayer(const int& playerId, std::string name, std::string info, const int& seat);
  void mVacateSeat(const int& seat);
  void mStartGame();  // button 6 at the host

  // --- Requests and votes ---
  void mStartVote(const int& requester);
  bool mIsDummyOrUnseated(const int& seat) const;
  int mUndoStepCount(const int& seat) const;
  int mClaimScore(const int& claimer, const int& tricks) const;
  void mApplyApprovedRequest(const int& requester, const int& type, int argument);
  bool mAllVoted() const;
  // The status window's Cancel while a vote is under way: the request is called off at every
  // peer, as a vote that nobody decides is at the host.
  void mCancelRequest();

  // --- The frame's table requests ---
  void mOnClaim() override;
  void mOnSkipDeal() override;
  void mOnTakeBack() override;
  void mOnDealScored() override;
  void mStartNextDeal() override;

  // --- The session's end ---
  void mClose();
  void mEndSession() override;

  // --- COnlinePeerHook ---
  bool mIsConnected() const override { return m_Link && m_Link->mConnected(); }
  int mLocalSeat() const override { return m_LocalSeat; }
  void mPostOwnPairProfile() override;
  bool mIsHost() const override { return m_Host; }
  bool mInLobby() const override { return m_Phase == 1; }
  int mPhase() const override { return m_Phase; }
  int mSubPhase() const override { return m_SubState; }
  int mSeatHolder(int seat) const override { return m_PlayerIds.at(seat); }
  bool mIsReady(int seat) const override { return m_Ready.at(seat); }
  std::string mGetPlayerName(int seat) const override { return m_SeatNames.at(seat); }
  std::string mGetSessionName() const override { return m_SessionName; }
  std::vector<std::pair<std::string, int>> mHostAddresses() const override { return m_Addresses; }

  std::string mGetPlayerName() const { return m_PlayerName; }
  std::string mGetPlayerInfo() const { return m_PlayerInfo; }

  // --- Fields (public, as the windows and the tests read them) ---
  int m_LocalSeat = kOnlineNoSeat;
  int m_OwnId = 0;
  std::string m_PlayerInfo = "none,";
  std::string m_PlayerName;
  bool m_Host = false;
  std::string m_SessionName;
  int m_Occupied = 0;
  bool m_FreeTableReceived = false;
  bool m_FreeTableSetting = false;  // the host's free-table choice (the deal source is kept)
  std::array<int, 4> m_SeatStatus{1, 1, 1, 1};  // 0 the local player, 1 free, 2 another player
  std::array<std::string, 4> m_SeatNames;
  std::array<int, 4> m_PlayerIds{};
  std::array<bool, 4> m_Ready{};
  std::array<bool, 4> m_Votes{};
  std::array<std::string, 4> m_SeatInfos;
  std::array<sOnlineCall, kMailbox> m_Calls;
  std::array<sOnlinePlay, kMailbox> m_Plays;
  bool m_ProfilesChanged = false;
  int m_Phase = 0;
  int m_SubState = 0;
  std::vector<std::pair<std::string, int>> m_Addresses;
  // A vote not decided within this time is cancelled by the host.
  int64_t m_VoteTimeoutMs = 120000;
  int64_t m_VoteStartMs = 0;
  // The request of the vote under way: at the host the one it collects the votes of, at another
  // peer the one it asked or approved.
  sOnlineRequest m_PendingRequest;
  // Counts the request results handled: a question still open when its request ended (the
  // requester called it off, the host's time ran out) is answered for nothing.
  int m_ResultsHandled = 0;
  std::function<int64_t()> m_Clock;  // milliseconds of a steady clock
  // What the pump refused, for the log and the tests.
  int m_Refused = 0;
  std::string m_LastRefusal;
  bool m_LostReported = false;  // the end for a lost record is told once
  OnlineQueue m_Queue;

 private:
  template <class TRecord>
  void mFillTableSettings(TRecord& r) const;
  void mApply(const TOnlineBytes& record, const sOnlineSender& from);
  bool mRefuse(const std::string& why);
  int mSeatOfPeer(int peerId) const;
  bool mMayPlayFor(int peerSeat, const sOnlineSender& from, int seat) const;
  bool mStepCommand(int command);
  void mApplyNewDeal(const sOnlineNewDeal& deal);
  void mReplayBoard();
  void mTakeReplayResult(const sOnlineReplayResult& r);
  void mTakeStartTable(const sOnlineStartTable& r);
  bool mBuildTable();
  void mOnRequest(const sOnlineRequest& r);
  void mOnForwardedRequest(const sOnlineVote& r);
  void mOnApproval(const sOnlineVote& r, int senderSeat);
  void mOnRequestResult(const sOnlineRequestResult& r);
  void mCarryOut(int requester, int type, int argument);  // the table's part of an approved request
  void mShowEveryHand();  // every hand face up for a claim's opponents, until the next deal
  void mRequest(int type, int argument);                   // the common rules of the table requests
  void mCompleteVoteIfDone(int requester, int type, int argument);
  bool mTakeProfile(const sOnlinePairProfile& r);
  std::string mSeatName(int seat) const;
  void mLine(const std::string& text) { m_Ui.mAddText(text); }
  int64_t mNow() const;
  void mRestoreSettings();

  CTavik15Doc& m_Doc;
  COnlineSessionUi& m_Ui;
  std::unique_ptr<COnlinePeerLink> m_Link;
  sOnlineSavedSettings m_Saved;
  bool m_Ended = false;
};

// Seat names "North", "East", "South", "West"; "" outside 0..3.
const char* OnlineSeatName(int seat);
// "IP:%s port:%d" for one address of the address line.
std::string FormatHostAddress(const std::string& host, int port);
