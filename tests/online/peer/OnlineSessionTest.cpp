// The session without a network: its lobby and seats, the pump and its checks of every sender,
// the mailboxes, the votes and the frame's table requests.

#include <gtest/gtest.h>

#include <algorithm>
#include <tuple>

#include "document/FrameCommands.h"
#include "flowcharts/install/InstallBiddingEngine.h"
#include "table/Scoring.h"
#include "tests/online/peer/PeerTestSupport.h"

namespace {

sOnlineSit SitRequest(int id, const std::string& name, int seat) {
  sOnlineSit r;
  r.m_PlayerId = id;
  r.m_Name = name;
  r.m_Seat = seat;
  return r;
}

// The host (peer 1) at South in the lobby; a second player (peer 2) sits North.
struct HostLobby : ::testing::Test {
  sTestPeer host{"Hope"};
  COnlineSession& s = *host.session;
  void SetUp() override {
    host.mWelcome(1, true);
    s.mOnLobbyButton(2);
    host.mReceive(OnlineEncode(SitRequest(2, "Nina", 0)), 2, false);
    host.link->m_Sent.clear();
    host.ui.m_Lines.clear();
  }
};

TEST_F(HostLobby, SeatsAreTakenAndTheStartWaitsForEveryReadyFlag) {
  EXPECT_EQ(s.m_Phase, 1);
  EXPECT_EQ(s.m_LocalSeat, 2);
  EXPECT_EQ(s.m_SeatStatus, (std::array<int, 4>{2, 1, 0, 1}));
  EXPECT_EQ(s.m_Occupied, 2);
  EXPECT_EQ(s.mGetPlayerName(0), "Nina");
  struct Case {
    int button;
    bool enabled;
  };
  // Nobody ready yet.
  for (Case c : {Case{0, false}, Case{1, true}, Case{2, false}, Case{3, true}, Case{4, false}, Case{5, true},
                 Case{6, false}, Case{7, true}, Case{8, true}, Case{9, false}, Case{-1, false}})
    EXPECT_EQ(s.mIsButtonEnabled(c.button), c.enabled) << "button " << c.button;
  s.mOnLobbyButton(5);
  EXPECT_EQ(host.link->mSentKinds(), std::vector<int>{ONLINE_READY_FLAG});
  EXPECT_FALSE(s.mIsButtonEnabled(6)) << "one of two ready";
  EXPECT_TRUE(s.mIsButtonEnabled(4));
  host.mReceive(OnlineEncode(sOnlineReadyFlag{0, true}), 2, false);
  EXPECT_TRUE(s.mIsButtonEnabled(6));
  host.mReceive(OnlineEncode(sOnlineReadyFlag{0, false}), 2, false);
  EXPECT_FALSE(s.mIsButtonEnabled(6));
  // Box 8 answers a click with nothing.
  host.link->m_Sent.clear();
  s.mOnLobbyButton(8);
  EXPECT_TRUE(host.link->m_Sent.empty());
}

TEST_F(HostLobby, ATakenSeatIsRefusedAndAVacatedOneResetsOnlyItself) {
  host.mReceive(OnlineEncode(SitRequest(3, "Otto", 0)), 3, false);  // North is Nina's
  ASSERT_EQ(host.link->m_Sent.size(), 1u);
  sOnlineSit answer;
  ASSERT_TRUE(OnlineDecode(host.link->m_Sent[0], answer));
  EXPECT_EQ(answer.m_Kind, ONLINE_SIT_ANSWER);
  EXPECT_FALSE(answer.m_Accepted);
  EXPECT_TRUE(host.ui.m_Lines.empty());
  EXPECT_EQ(s.mGetPlayerName(0), "Nina");

  s.m_Ready[2] = true;
  host.mReceive(OnlineEncode(sOnlineLeaveTable{0, true, "Nina"}), 2, false);
  EXPECT_EQ(s.mGetPlayerName(0), "Tavik19");
  EXPECT_EQ(s.mSeatHolder(0), 0);
  EXPECT_EQ(s.m_SeatStatus[0], 1);
  EXPECT_EQ(s.m_Occupied, 1);
  EXPECT_EQ(s.mGetPlayerName(2), "Hope");
  EXPECT_TRUE(s.m_Ready[2]);
  EXPECT_EQ(host.ui.m_Lines.back(), "Nina has left the table.");
}

// A peer that sends what it may not: nothing at the table changes.
TEST_F(HostLobby, AHostilePeerChangesNothing) {
  const auto before = std::make_tuple(s.m_Phase, s.m_SeatNames, s.m_PlayerIds, s.m_Ready, s.m_Occupied);
  const int refused = s.m_Refused;
  sOnlineStartTable start;
  start.m_PlayerIds = {2, 2, 2, 2};
  TOnlineBytes shortCall = OnlineEncode(sOnlineCall{0, 0, 16});
  shortCall.pop_back();
  TOnlineBytes longReady = OnlineEncode(sOnlineReady{0});
  longReady.push_back(0);
  const std::vector<TOnlineBytes> hostile = {
      OnlineEncode(start),                                      // a host's kind from a player
      OnlineEncode(sOnlineNewDeal{5, false}),                   // the same
      OnlineEncode(sOnlineRoomInfo()),                          // the same
      shortCall, longReady,                                     // records of the wrong size
      OnlineEncode(sOnlineReadyFlag{9, true}),                  // a seat of 9
      OnlineEncode(sOnlineReadyFlag{2, true}),                  // the host's seat
      OnlineEncode(sOnlineLeaveTable{2, true, "Hope"}),         // the host leaves? not from Nina
      OnlineEncode(SitRequest(3, "Otto", 1)),                   // a sit request in another's id
      OnlineEncode(sOnlineCall{9, 0, 16}),                      // a call for seat 9
      OnlineEncode(sOnlineCall{1, 0, 16}),                      // a call for a computer seat
  };
  for (const auto& r : hostile) host.mReceive(r, 2, false);
  EXPECT_EQ(std::make_tuple(s.m_Phase, s.m_SeatNames, s.m_PlayerIds, s.m_Ready, s.m_Occupied), before);
  EXPECT_EQ(s.m_Refused - refused, static_cast<int>(hostile.size())) << s.m_LastRefusal;
  EXPECT_TRUE(host.link->m_Sent.empty());
  for (const auto& e : s.m_Calls) EXPECT_EQ(e.m_Seat, kOnlineNoSeat);
}

TEST(OnlineSession, ThePumpAppliesOneRecordATickAndDiscardsKindsThatDoNotOccur) {
  sTestPeer peer("Ann");
  peer.mWelcome(1, true);
  COnlineSession& s = *peer.session;
  const TOnlineBytes a = OnlineEncode(sOnlineText{"Bob", "hello"});
  const TOnlineBytes b = OnlineEncode(sOnlineText{"Tavik19", "notice"});
  TOnlineBytes odd(20, 0);
  odd[0] = 7;
  s.m_Queue.mPush(a.data(), a.size(), {2, false});
  s.m_Queue.mPush(odd.data(), odd.size(), {2, false});
  s.m_Queue.mPush(b.data(), b.size(), {2, false});
  peer.ui.m_Lines.clear();
  s.mProcessQueue();
  EXPECT_EQ(peer.ui.m_Lines, std::vector<std::string>{"Bob: hello"});
  s.mProcessQueue();  // kind 7: taken and dropped
  EXPECT_EQ(peer.ui.m_Lines.size(), 1u);
  s.mProcessQueue();
  EXPECT_EQ(peer.ui.m_Lines.back(), "notice");  // the module's own name: the text alone
  EXPECT_EQ(s.mLastQueued(), -1);
  s.mProcessQueue();  // empty: nothing
  EXPECT_EQ(peer.ui.m_Lines.size(), 2u);
}

TEST(OnlineSession, AJoinerMovesSeatsByLeavingFirstAndTheHostsAnswerSeatsIt) {
  sTestPeer guest("Gil");
  guest.mWelcome(2, false);
  EXPECT_EQ(guest.link->mSentKinds(), std::vector<int>{ONLINE_JOIN});
  COnlineSession& s = *guest.session;
  sOnlineRoomInfo room;
  room.m_Answers = 2;
  room.m_PlayerIds = {0, 0, 1, 0};
  room.m_Names = {"Tavik19", "Tavik19", "Hope", "Tavik19"};
  room.m_Ready = {false, false, true, false};
  room.m_DealSource = 5;
  const int kindBefore = guest.doc->m_pGameData->m_DealKind;
  guest.mReceive(OnlineEncode(room), 1, true);
  EXPECT_EQ(s.m_Phase, 1);
  EXPECT_EQ(s.mGetPlayerName(2), "Hope");
  EXPECT_TRUE(s.mIsReady(2));
  EXPECT_EQ(guest.doc->m_pGameData->m_DealKind, kindBefore) << "deal source 5 keeps the kind";
  sOnlineSit answer = SitRequest(2, "Gil", 0);
  answer.m_Kind = ONLINE_SIT_ANSWER;
  answer.m_Accepted = true;
  guest.mReceive(OnlineEncode(answer), 1, true);
  EXPECT_EQ(s.m_LocalSeat, 0);
  guest.link->m_Sent.clear();
  s.mOnLobbyButton(1);
  EXPECT_EQ(guest.link->mSentKinds(), (std::vector<int>{ONLINE_LEAVE_TABLE, ONLINE_SIT_REQUEST}));
  sOnlineLeaveTable leave;
  ASSERT_TRUE(OnlineDecode(guest.link->m_Sent[0], leave));
  EXPECT_FALSE(leave.m_Announce);
  EXPECT_EQ(s.mGetPlayerName(0), "Tavik19");
  EXPECT_EQ(s.m_LocalSeat, kOnlineNoSeat);
  // A game already under way is not joined.
  room.m_InProgress = true;
  guest.mReceive(OnlineEncode(room), 1, true);
  EXPECT_TRUE(guest.ui.mPosted(ID_GOTO_MAIN_SCREEN));
}

TEST(OnlineSession, TheCallMailboxKeepsARecordOnceAndDropsThe65th) {
  sTestPeer peer("Ann");
  COnlineSession& s = *peer.session;
  s.mStoreCall(sOnlineCall{1, 0, 16});
  s.mStoreCall(sOnlineCall{1, 0, 17});  // the same seat and index: kept once
  int stored = 0;
  for (const auto& e : s.m_Calls) stored += e.m_Seat != kOnlineNoSeat;
  EXPECT_EQ(stored, 1);
  for (int i = 1; i < 70; ++i) s.mStoreCall(sOnlineCall{i % 4, static_cast<int16_t>(i), 0});
  stored = 0;
  for (const auto& e : s.m_Calls) stored += e.m_Seat != kOnlineNoSeat;
  EXPECT_EQ(stored, COnlineSession::kMailbox);
  int call = 0;
  EXPECT_FALSE(s.mTakeCall(call)) << "no table: nothing to take";
}

TEST(OnlineSession, ItsEndPutsTheUsersSettingsBack) {
  sTestPeer peer("Ann");
  sGameData& g = *peer.doc->m_pGameData;
  const int source = g.m_dealSourceType, scoring = g.m_ScoringMethod;
  const auto types = g.m_PlayerType;
  const bool invisible = peer.doc->m_pGuiData->m_DRInvisible;
  peer.mWelcome(1, false);
  sOnlineStartTable start;
  start.m_PlayerIds = {0, 0, 1, 0};
  start.m_ScoringType = 7;  // taken as 0
  start.m_DealSource = 3;
  start.m_DRInvisible = !invisible;
  peer.doc->m_pGameData->m_PlayerType[0] = true;
  peer.mReceive(OnlineEncode(start), 1, true);
  EXPECT_EQ(g.m_ScoringMethod, 0);
  EXPECT_EQ(g.m_ScoreMethod, 2);
  EXPECT_EQ(g.m_dealSourceType, 3);
  EXPECT_EQ(peer.session->m_Phase, 3);
  EXPECT_EQ(peer.session->m_SubState, 1);
  ASSERT_TRUE(peer.doc->m_pTS) << peer.ui.m_Messages.size();
  peer.session->mEndSession();
  EXPECT_EQ(g.m_dealSourceType, source);
  EXPECT_EQ(g.m_ScoringMethod, scoring);
  EXPECT_EQ(g.m_PlayerType, types);
  EXPECT_EQ(peer.doc->m_pGuiData->m_DRInvisible, invisible);
  EXPECT_EQ(peer.ui.m_Ended, 1);
  peer.session.reset();  // a second end does nothing more
  EXPECT_EQ(peer.ui.m_Ended, 1);
}

TEST(OnlineSession, AReceivedProfileIsCheckedWholeBeforeItReplacesAnything) {
  sTestPeer peer("Ann");
  peer.mWelcome(2, false);
  COnlineSession& s = *peer.session;
  sGameData& g = *peer.doc->m_pGameData;
  sOnlinePairProfile p;
  for (int i = 0; i < 103; ++i) p.m_Conventions[i] = g.m_PairProfiles[1].m_biddingConventions.m_aSlotValues[i];
  p.m_Label = 3;
  p.m_BiddingLevel = 2;
  p.m_Sender = "Hope";
  peer.mReceive(OnlineEncode(p), 1, true);
  EXPECT_EQ(g.m_PairProfiles[1].m_levels.m_biddingLevel, 2) << s.m_LastRefusal;
  EXPECT_EQ(peer.ui.m_Lines.back(), "Hope has changed the East/West profile.");
  const sPairProfile before = g.m_PairProfiles[1];
  using Spoil = void (*)(sOnlinePairProfile&);
  for (Spoil bad : {+[](sOnlinePairProfile& r) { r.m_Conventions[50] = 500; },
                   +[](sOnlinePairProfile& r) { r.m_PlayLevels[11] = -1; },
                   +[](sOnlinePairProfile& r) { r.m_Signals2[3] = 7; },
                   +[](sOnlinePairProfile& r) { r.m_Label = -1; }}) {
    sOnlinePairProfile q = p;
    q.m_BiddingLevel = 5;
    bad(q);
    const int refused = s.m_Refused;
    peer.mReceive(OnlineEncode(q), 1, true);
    EXPECT_EQ(s.m_Refused, refused + 1);
    EXPECT_EQ(g.m_PairProfiles[1].m_levels.m_biddingLevel, before.m_levels.m_biddingLevel);
    EXPECT_EQ(g.m_PairProfiles[1].m_biddingConventions.m_aSlotValues[50], before.m_biddingConventions.m_aSlotValues[50]);
  }
  // From a player, only for the player's own side.
  s.m_PlayerIds[0] = 3;
  s.m_SeatStatus[0] = 2;
  p.m_BiddingLevel = 4;
  peer.mReceive(OnlineEncode(p), 3, false);
  EXPECT_EQ(g.m_PairProfiles[1].m_levels.m_biddingLevel, 2);
}

// --- A table in play ---

// Makes the calls of an auction in which `declarer` bids 1NT at its first turn and all others pass.
void BidOneNotrumpBy(CTavik15Doc& doc, int declarer) {
  bool bid = false;
  for (int i = 0; i < 40 && doc.m_pTS->m_AuctionInProgress; ++i) {
    const int seat = doc.m_pTS->m_SeatOnTurn;
    const bool mine = seat == declarer && !bid;
    doc.m_Request.m_Call = mine ? BID(1, 4) : PASS;
    bid = bid || mine;
    doc.m_Request.m_Command = doc.m_pTS->m_Human[seat] ? CV_CALL : CV_FORCE_CALL;
    doc.mStep(true);
    ASSERT_EQ(doc.m_LastResult.m_Error, TS_NO_ERROR);
  }
}

// The host (peer 1) at South, a player (peer 2) at `other`, the table dealt.
struct HostTable : ::testing::Test {
  sTestPeer host{"Hope"};
  COnlineSession& s = *host.session;
  void seat(int other) {
    InstallBiddingEngine();
    host.mWelcome(1, true);
    s.mOnLobbyButton(2);
    host.mReceive(OnlineEncode(SitRequest(2, "Nina", other)), 2, false);
    s.m_Ready = {true, true, true, true};
    s.mStartGame();
    ASSERT_TRUE(host.doc->m_pTS);
    s.mStartNextDeal();
    ASSERT_TRUE(host.doc->m_pTS->m_AuctionInProgress) << host.doc->m_TableState;
    host.link->m_Sent.clear();
    host.ui.m_Commands.clear();
  }
};

TEST_F(HostTable, AVoteThatEverySeatAlreadyAgreesToCompletesAtOnce) {
  seat(0);  // Nina North declares 1NT, the host is dummy: nobody has to be asked
  BidOneNotrumpBy(*host.doc, 0);
  ASSERT_EQ(host.doc->m_pTS->m_Declarer, 0);
  host.mReceive(OnlineEncode(sOnlineRequest{0, ONLINE_SKIP, -1}), 2, false);
  EXPECT_TRUE(host.ui.m_Questions.empty());
  EXPECT_EQ(host.link->mSentKinds(), (std::vector<int>{ONLINE_FORWARDED_REQUEST, ONLINE_REQUEST_RESULT}));
  sOnlineRequestResult r;
  ASSERT_TRUE(OnlineDecode(host.link->m_Sent[1], r));
  EXPECT_EQ(r.m_Result, ONLINE_APPROVED);
  EXPECT_EQ(s.m_Phase, 2);
  EXPECT_TRUE(host.ui.mPosted(ID_NEXT_DEAL)) << "the skipped deal is followed by the next";
}

TEST_F(HostTable, AVoteNobodyAnswersIsCancelledAfterItsTime) {
  seat(1);  // Nina East, an opponent
  int64_t now = 1000;
  s.m_Clock = [&now] { return now; };
  s.m_VoteTimeoutMs = 60000;
  s.mOnSkipDeal();
  EXPECT_EQ(s.m_Phase, 3);
  EXPECT_EQ(s.m_SubState, 2);
  EXPECT_EQ(host.link->mSentKinds(), std::vector<int>{ONLINE_FORWARDED_REQUEST});
  now += 59999;
  s.mNotify(8, 0);
  EXPECT_EQ(s.m_Phase, 3);
  now += 1;
  s.mNotify(8, 0);
  EXPECT_EQ(s.m_Phase, 2);
  ASSERT_GE(host.link->m_Sent.size(), 2u);
  sOnlineRequestResult r;
  ASSERT_TRUE(OnlineDecode(host.link->m_Sent[1], r));
  host.link->m_Sent.clear();
  EXPECT_EQ(r.m_Result, ONLINE_CANCELLED);
  EXPECT_EQ(host.ui.m_Messages.back(), "The request was canceled, play will continue as before.");
  // A late approval finds no vote.
  host.mReceive(OnlineEncode(sOnlineVote{ONLINE_APPROVAL, 1, 2, ONLINE_SKIP, -1}), 2, false);
  for (const auto& k : host.link->mSentKinds()) EXPECT_NE(k, ONLINE_REQUEST_RESULT);
  EXPECT_TRUE(host.doc->m_pTS->m_AuctionInProgress);
}

TEST_F(HostTable, ACancelCallsOffTheVoteUnderWayAndNothingElse) {
  seat(1);  // Nina East, an opponent
  const sOnlineRequestResult ninasCancel{1, ONLINE_CANCELLED, 2, ONLINE_SKIP, -1};
  // Without a vote under way a player's cancel is nothing.
  host.mReceive(OnlineEncode(ninasCancel), 2, false);
  EXPECT_TRUE(host.ui.m_Messages.empty());
  EXPECT_EQ(s.m_Phase, 2);

  // The host's own Cancel: the result goes out and the host waits no more.
  s.mOnSkipDeal();
  ASSERT_EQ(s.m_Phase, 3);
  host.link->m_Sent.clear();
  s.mCancelRequest();
  ASSERT_EQ(host.link->mSentKinds(), std::vector<int>{ONLINE_REQUEST_RESULT});
  sOnlineRequestResult r;
  ASSERT_TRUE(OnlineDecode(host.link->m_Sent[0], r));
  EXPECT_EQ(std::make_tuple(r.m_Result, r.m_Requester, r.m_Type),
            std::make_tuple(int(ONLINE_CANCELLED), 2, int(ONLINE_SKIP)));
  EXPECT_EQ(s.m_Phase, 2);
  EXPECT_EQ(host.ui.m_Messages.back(), "The request was canceled, play will continue as before.");

  // Nina's Cancel of the host's request under way calls it off as well; the deal goes on.
  host.ui.m_Messages.clear();
  s.mOnSkipDeal();
  ASSERT_EQ(s.m_Phase, 3);
  host.mReceive(OnlineEncode(ninasCancel), 2, false);
  EXPECT_EQ(s.m_Phase, 2);
  ASSERT_EQ(host.ui.m_Messages.size(), 1u);
  EXPECT_EQ(host.ui.m_Messages[0], "The request was canceled, play will continue as before.");
  EXPECT_TRUE(host.doc->m_pTS->m_AuctionInProgress);
  EXPECT_EQ(s.m_Refused, 0) << s.m_LastRefusal;
}

TEST_F(HostTable, AnApprovalCompletesTheVoteAndASecondRequestMeanwhileIsBusy) {
  seat(1);
  host.mReceive(OnlineEncode(sOnlineRequest{1, ONLINE_SKIP, -1}), 2, false);
  EXPECT_EQ(host.ui.m_Questions.back(), "Nina has requested to skip the current deal.\n Do you approve?");
  // The host said yes; East is the requester: every seat agrees.
  EXPECT_EQ(s.m_Phase, 2);
  host.link->m_Sent.clear();
  s.mOnSkipDeal();  // the host asks; East must answer
  host.mReceive(OnlineEncode(sOnlineRequest{1, ONLINE_UNDO, -1}), 2, false);
  sOnlineRequestResult busy;
  ASSERT_TRUE(OnlineDecode(host.link->m_Sent.back(), busy));
  EXPECT_EQ(busy.m_Result, ONLINE_BUSY);
  host.mReceive(OnlineEncode(sOnlineVote{ONLINE_APPROVAL, 1, 2, ONLINE_SKIP, -1}), 2, false);
  sOnlineRequestResult done;
  ASSERT_TRUE(OnlineDecode(host.link->m_Sent.back(), done));
  EXPECT_EQ(done.m_Result, ONLINE_APPROVED);
  EXPECT_EQ(s.m_Phase, 2);
}

TEST_F(HostTable, TheUndoCountFollowsTheSeatOnTurnAndTheStepsStayWithinTheMoves) {
  seat(1);
  CTavik15Doc& doc = *host.doc;
  // Every call a bid one step higher, so that the auction goes on.
  TCall next = BID(1, 0);
  auto call = [&] {
    const int seat = doc.m_pTS->m_SeatOnTurn;
    doc.m_Request.m_Call = next;
    next = next % 16 == 4 ? next + 12 : next + 1;
    doc.m_Request.m_Command = doc.m_pTS->m_Human[seat] ? CV_CALL : CV_FORCE_CALL;
    doc.mStep(true);
    ASSERT_EQ(doc.m_LastResult.m_Error, TS_NO_ERROR);
  };
  for (int i = 0; i < 8 && doc.m_pTS->m_SeatOnTurn != 3; ++i) call();
  ASSERT_EQ(doc.m_pTS->m_SeatOnTurn, 3);
  EXPECT_EQ(s.mUndoStepCount(2), 2);  // West on turn after the first take-back: one more
  for (int i = 0; i < 8 && doc.m_pTS->m_SeatOnTurn != 2; ++i) call();
  EXPECT_EQ(s.mUndoStepCount(2), 1);
  EXPECT_EQ(s.mUndoStepCount(5), 0);
  const int calls = doc.m_pTS->m_CallCount;
  ASSERT_GE(calls, 1);
  // An approved undo for a seat outside the table takes back one call, no more.
  s.mApplyApprovedRequest(5, ONLINE_UNDO, -1);
  EXPECT_EQ(doc.m_pTS->m_CallCount, calls - 1);
  // However many the count asks for, the steps end at the start of the auction.
  s.mApplyApprovedRequest(1, ONLINE_UNDO, -1);
  s.mApplyApprovedRequest(1, ONLINE_UNDO, -1);
  s.mApplyApprovedRequest(1, ONLINE_UNDO, -1);
  EXPECT_GE(doc.m_pTS->m_CallCount, 0);
  EXPECT_GE(doc.m_TableState, START_OF_AUCTION);
}

// An undo by a defender who has not played to the first trick goes back to his last call.
TEST_F(HostTable, AnUndoBeforeTheFirstCardOfTheSeatStepsBackIntoTheAuction) {
  seat(1);
  CTavik15Doc& doc = *host.doc;
  BidOneNotrumpBy(doc, 2);  // South declares; West leads
  ASSERT_EQ(doc.m_pTS->m_SeatOnTurn, 3);
  int eastsLastCall = -1;
  for (int i = 0; i < doc.m_pTS->m_CallCount; ++i)
    if ((doc.m_pTS->m_Dealer + i) % 4 == 1) eastsLastCall = i;
  const sHand& west = doc.m_pTS->m_CurrentDeal.mHand(3);
  sCard lead;
  for (int suit = 0; suit < 4 && lead.m_mask == 0; ++suit)
    if (west.m_holdings[suit]) {
      lead.m_suit = suit;
      lead.m_mask = west.m_holdings[suit] & -west.m_holdings[suit];
    }
  doc.m_Request.m_Card = lead;
  doc.m_Request.m_Command = CV_FORCE_PLAY;
  doc.mStep(true);
  ASSERT_EQ(doc.m_LastResult.m_Error, TS_NO_ERROR);
  s.mApplyApprovedRequest(1, ONLINE_UNDO, -1);
  EXPECT_TRUE(doc.m_pTS->m_AuctionInProgress) << doc.m_TableState;
  EXPECT_EQ(doc.m_pTS->m_CallCount, eastsLastCall);
  EXPECT_EQ(doc.m_pTS->m_SeatOnTurn, 1);
}

// The score a claim would give is seen from the claiming side.
TEST_F(HostTable, AClaimsScoreIsTheClaimingSides) {
  seat(1);
  BidOneNotrumpBy(*host.doc, 2);  // 1NT by South, no trick played yet
  const bool vulNS = host.doc->m_pTS->m_Vulnerable[0];
  EXPECT_EQ(s.mClaimScore(2, 7), ComputeContractScore(2, 1, 4, 7, 0, vulNS, host.doc->m_pTS->m_Vulnerable[1]));
  EXPECT_GT(s.mClaimScore(2, 7), 0);
  EXPECT_LT(s.mClaimScore(0, 6), 0) << "declarer's side one down";
  // The defenders claim 7: declarer is left 13 - 7 - 0 = 6 tricks, one down, a plus for them.
  EXPECT_EQ(s.mClaimScore(1, 7), -s.mClaimScore(2, 6));
  EXPECT_GT(s.mClaimScore(3, 7), 0);
}

// With East-West declaring the signs are the same from the claimer's side.
TEST_F(HostTable, AClaimsScoreIsTheClaimingSidesWhenEastWestDeclare) {
  seat(1);
  BidOneNotrumpBy(*host.doc, 1);  // 1NT by East
  EXPECT_GT(s.mClaimScore(1, 7), 0) << "declarer making";
  EXPECT_LT(s.mClaimScore(3, 6), 0) << "declarer one down";
  EXPECT_GT(s.mClaimScore(2, 7), 0) << "the defenders beat it";
  EXPECT_LT(s.mClaimScore(0, 2), 0) << "the defenders let it make with overtricks";
  EXPECT_EQ(s.mClaimScore(0, 2), -s.mClaimScore(1, 11));
}

TEST_F(HostTable, AloneTheHostsRequestsAreCarriedOutAtOnceWithoutARecord) {
  seat(1);
  host.mReceive(OnlineEncode(sOnlineLeaveTable{1, true, "Nina"}), 2, false);
  ASSERT_EQ(s.m_Occupied, 1);
  host.link->m_Sent.clear();
  s.mOnSkipDeal();
  EXPECT_TRUE(host.link->m_Sent.empty());
  EXPECT_TRUE(host.ui.mPosted(ID_NEXT_DEAL));
}

TEST_F(HostTable, TheComputersTurnsAreTheHostsAndGoOutAsCalls) {
  seat(0);
  CTavik15Doc& doc = *host.doc;
  // The host's own seat is the user's; North's calls come from Nina; the others the host makes.
  for (int i = 0; i < 8 && doc.m_pTS->m_AuctionInProgress; ++i) {
    const int seat = doc.m_pTS->m_SeatOnTurn;
    if (seat == 2) {
      ASSERT_TRUE(s.mLocalCall(PASS));
    } else if (seat == 0) {
      EXPECT_FALSE(s.mServeTable()) << "North's call has not come";
      host.mReceive(OnlineEncode(sOnlineCall{0, static_cast<int16_t>(doc.m_pTS->m_CallCount), PASS}), 2, false);
      ASSERT_TRUE(s.mServeTable());
    } else {
      ASSERT_TRUE(s.mServeTable());
    }
  }
  int calls = 0;
  for (const auto& r : host.link->m_Sent) {
    sOnlineCall c;
    if (OnlineDecode(r, c)) {
      EXPECT_NE(c.m_Seat, 0) << "North's own calls are not sent back";
      ++calls;
    }
  }
  EXPECT_GT(calls, 0);
}

// An accepted claim goes to the claimer's side, as at the host table, whoever is on turn and
// whoever accepted it: here a defender claims while declarer is on lead, and the host (declarer)
// accepts.
TEST_F(HostTable, AnAcceptedClaimIsCreditedToTheClaimersSide) {
  seat(1);
  CTavik15Doc& doc = *host.doc;
  BidOneNotrumpBy(doc, 2);  // South declares; West leads
  // West's lead and a card of each other seat: South (declarer's side) wins or not; then the
  // next trick's leader is on turn.
  for (int i = 0; i < 4; ++i) {
    const CTableSupervisor& t = *doc.m_pTS;
    const sHand& hand = t.m_CurrentDeal.mHand(t.m_SeatOnTurn);
    sCard card;
    for (int suit = 0; suit < 4 && card.m_mask == 0; ++suit)
      for (int bit = 1; bit <= ACE && card.m_mask == 0; bit <<= 1)
        if ((hand.m_holdings[suit] & bit) && t.mIsLegalPlay(sCard{suit, bit})) card = sCard{suit, bit};
    doc.m_Request.m_Card = card;
    doc.m_Request.m_Command = t.m_Human[t.m_SeatOnTurn] ? CV_PLAY : CV_FORCE_PLAY;
    doc.mStep(true);
    ASSERT_EQ(doc.m_LastResult.m_Error, TS_NO_ERROR);
  }
  const int wonNS = doc.m_pTS->m_TricksWon[0], wonEW = doc.m_pTS->m_TricksWon[1];
  ASSERT_EQ(wonNS + wonEW, 1);
  host.ui.m_Answer = true;
  host.mReceive(OnlineEncode(sOnlineRequest{1, ONLINE_CLAIM, 3}), 2, false);
  ASSERT_EQ(doc.mGetTableState(), END_OF_CARDPLAY) << doc.m_LastResult.m_Error;
  EXPECT_EQ(doc.m_pTS->m_TricksWon[1], wonEW + 3) << "East's side";
  EXPECT_EQ(doc.m_pTS->m_TricksWon[0], 13 - wonEW - 3);
  // Every peer is told to carry out the same claim, with East as its claimer.
  sOnlineRequestResult r;
  ASSERT_TRUE(OnlineDecode(host.link->m_Sent.back(), r));
  EXPECT_EQ(r.m_Result, ONLINE_APPROVED);
  EXPECT_EQ(r.m_Requester, 1);
  EXPECT_EQ(r.m_Argument, 3);
}

// The lowest card of the seat on turn that it may play.
sCard LowestLegalCard(const CTableSupervisor& t) {
  const sHand& h = t.m_CurrentDeal.mHand(t.m_SeatOnTurn);
  for (int suit = 0; suit < 4; ++suit)
    for (int bit = 1; bit <= ACE; bit <<= 1)
      if ((h.m_holdings[suit] & bit) && t.mIsLegalPlay(sCard{suit, bit})) return sCard{suit, bit};
  return sCard{5, 0};
}

// The host's user is dummy to the computer's declarer: as at a table of his own he plays both
// hands, declarer's shown to him; the host's session plays only the other computer's seat, and
// every card goes out as its seat's.
TEST_F(HostTable, TheUserAtDummyPlaysTheComputersDeclarersCardsToo) {
  seat(1);
  CTavik15Doc& doc = *host.doc;
  BidOneNotrumpBy(doc, 0);  // North, a computer seat, declares; South is dummy
  ASSERT_EQ(doc.m_pTS->m_Dummy, 2);
  EXPECT_TRUE(doc.m_pTS->mIsHuman(0)) << "declarer's hand is the user's to play";
  EXPECT_EQ(s.mControllerOf(0), 2);
  EXPECT_EQ(s.mControllerOf(2), 2);
  // East leads (Nina's card).
  const sHand& east = doc.m_pTS->m_CurrentDeal.mHand(1);
  sCard lead;
  for (int suit = 0; suit < 4 && lead.m_mask == 0; ++suit)
    if (east.m_holdings[suit]) lead = sCard{suit, east.m_holdings[suit] & -east.m_holdings[suit]};
  host.mReceive(OnlineEncode(sOnlinePlay{1, 0, 0, lead.m_suit, lead.m_mask}), 2, false);
  ASSERT_TRUE(s.mServeTable()) << s.m_LastRefusal;
  auto cards = [&] { return doc.m_pTS->m_TrickIndex * 4 + doc.m_pTS->m_CardInTrick; };
  // Dummy's card, then West's (the computer's), then declarer's.
  for (const int seat : {2, 3, 0}) {
    ASSERT_EQ(doc.m_pTS->m_SeatOnTurn, seat);
    const int before = cards();
    if (seat == 3) {
      ASSERT_TRUE(s.mServeTable()) << s.m_LastRefusal;
    } else {
      EXPECT_FALSE(s.mServeTable()) << "the session does not play the user's seat " << seat;
      ASSERT_EQ(cards(), before);
      ASSERT_TRUE(s.mLocalPlay(LowestLegalCard(*doc.m_pTS))) << "seat " << seat;
    }
    ASSERT_EQ(cards(), before + 1);
  }
  std::vector<int> seats;
  for (const auto& r : host.link->m_Sent) {
    sOnlinePlay p;
    if (OnlineDecode(r, p)) seats.push_back(p.m_Seat);
  }
  EXPECT_EQ(seats, (std::vector<int>{2, 3, 0}));
  EXPECT_EQ(s.m_Refused, 0) << s.m_LastRefusal;
}

// Records that waited for the full queue are told as a line; a record the link could not keep
// at all leaves the table out of step: the user is told once and the session ends.
TEST(OnlineSession, ALostRecordEndsTheSessionWithAMessageAndRecordsThatWaitedAreToldAsALine) {
  sTestPeer peer("Hope");
  peer.mWelcome(1, true);
  using E = COnlinePeerLink::sEvent;
  peer.link->m_Events.push_back(E{E::kBehind, 0, false, ""});
  peer.session->mNotify(8, 0);
  ASSERT_FALSE(peer.ui.m_Lines.empty());
  EXPECT_EQ(peer.ui.m_Lines.back(), "The table's messages arrive faster than this table can take them; it catches up with them.");
  EXPECT_TRUE(peer.ui.m_Messages.empty());
  EXPECT_FALSE(peer.ui.mPosted(ID_GOTO_MAIN_SCREEN));
  for (int i = 0; i < 2; ++i) peer.link->m_Events.push_back(E{E::kLost, 0, false, ""});
  peer.session->mNotify(8, 0);
  ASSERT_EQ(peer.ui.m_Messages.size(), 1u);
  EXPECT_NE(peer.ui.m_Messages[0].find("no longer in step"), std::string::npos);
  EXPECT_EQ(std::count(peer.ui.m_Commands.begin(), peer.ui.m_Commands.end(), ID_GOTO_MAIN_SCREEN), 1);
}

}  // namespace
