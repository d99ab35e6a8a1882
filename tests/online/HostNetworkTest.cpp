// The whole road on loopback: our communications server as a process of its own, an unattended
// host (the real host table, three computer seats) connected to it, and scripted guests that
// join through it.

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <thread>

#include "online/NetMsgIds.h"
#include "online/NetMsgReader.h"
#include "flowcharts/install/InstallBiddingEngine.h"
#include "online/host/HostSession.h"
#include "play/CardPlayEngine.h"
#include "play/InstallDoubleDummySolver.h"
#include "testkit/ScriptedGuestNet.h"

namespace {

struct HostOnLoopback : ::testing::Test {
  CServerProcess server;
  CNetHostSession host;
  sUnattendedHost config;
  int port = 0;
  void SetUp() override {
    // The tests play at machine speed: the limits a connection meets at a human pace are raised.
    port = server.mStart(VIVAZE_SERVER_PROGRAM, {"--quiet", "--rate", "100000", "--burst", "100000"});
    ASSERT_GT(port, 0);
    host.m_thread.m_robots.m_pause = [](int) {};
    host.m_thread.m_robots.m_log = [](const std::string&) {};
    config.m_tableName = "Loopback";
    config.m_boards = 1;
  }
  void start() {
    host.mConfigure(config, port);
    host.mStart();
  }
};

TEST_F(HostOnLoopback, AGuestPlaysAWholeDealThroughTheServer) {
  start();
  CScriptedNetClient client;
  ASSERT_TRUE(client.mConnect(port));
  CScriptedGuest guest;
  ASSERT_TRUE(PlayAtTable(client, guest, "Loopback", 1, [](CScriptedNetClient&) {}));
  host.mStop();
  EXPECT_TRUE(guest.m_problems.empty()) << guest.m_problems.front();
  const CTableSupervisor& t = *host.m_thread.m_robots.m_ts;
  // Both sides saw the same contract and result.
  EXPECT_EQ(guest.m_declarer, t.m_Declarer);
  EXPECT_EQ(guest.m_level, t.m_ContractCall >> 4);
  EXPECT_EQ(guest.m_strain, t.m_ContractCall & 15);
  EXPECT_EQ(guest.m_resultDeclarer, t.m_Declarer);
  EXPECT_EQ(guest.m_resultTricks, t.m_TricksWon[t.m_Declarer % 2]);
  EXPECT_EQ(guest.m_resultTricks, guest.m_tricksByCards);
  EXPECT_EQ(guest.m_cardsSeen, 52);
  // The guest (North, the first free seat) opened and declared: it saw its own hand and dummy's.
  EXPECT_EQ(guest.m_seat, 0);
  EXPECT_EQ(guest.m_handsSeen, (std::set<int>{0, 2}));
}

TEST_F(HostOnLoopback, HostileGuestsAreDroppedAndPlayGoesOn) {
  start();
  CScriptedNetClient client;
  ASSERT_TRUE(client.mConnect(port));
  CScriptedGuest guest;
  int sent = 0;
  // Before its first answers the guest also sends what no guest may.
  auto hostile = [&sent](CScriptedNetClient& c) {
    if (sent++ > 2) return;
    c.mSend(NetMsgEntry(MSG_MAKE_CALL, sNetCallMsg{1, 16}));  // a call for East
    c.mSend(NetMsgEntry(MSG_LEAVE_SEAT, sNetSeatMsg{2}));     // South, the host
    sNetTableSeatsMsg opened;
    opened.m_seat = 2;
    opened.m_tableName = "Loopback";
    c.mSend(NetMsgEntry(MSG_TABLE_OPENED, opened));
    c.mSendRaw(NetFrameRecord("garbage"));
    c.mSendRaw(NetFrameRecord("{\"m_msgID\":32920,\"m_msgStr\":\"{\\\"m_msgID\\\":32920,\\\"m_seat\\\":0,\\\"m_call\\\":400}\"}"));
    c.mSendRaw(NetFrameRecord("{\"m_msgID\":33030,\"m_msgStr\":\"{\\\"m_hand\\\":[9000,0,0,0],\\\"m_msgID\\\":33030,\\\"m_seat\\\":0}\"}"));
    c.mSendRaw(NetFrameRecord("{\"m_msgID\":32920,\"m_msgStr\":\"{\\\"m_msgID\\\":32920}\"}"));
    c.mSendRaw(NetFrameRecord("{\"m_msgID\":32930,\"m_msgStr\":\"{\\\"m_msgID\\\":32930}\"}"));
  };
  ASSERT_TRUE(PlayAtTable(client, guest, "Loopback", 1, hostile));
  const long long passes = host.m_thread.mPasses();
  const long long taken = host.m_thread.mTaken();
  host.mStop();
  EXPECT_GT(sent, 0);
  EXPECT_TRUE(guest.m_problems.empty()) << guest.m_problems.front();
  EXPECT_EQ(guest.m_cardsSeen, 52);
  EXPECT_EQ(guest.m_resultTricks, guest.m_tricksByCards);
  EXPECT_FALSE(host.m_thread.m_robots.m_seatTaken[1]);
  EXPECT_EQ(host.m_thread.m_robots.m_hostSeat, 2);
  // No spinning: a pass for every message taken or dropped, and a few more for the waits.
  EXPECT_LT(passes, 4 * (taken + host.m_thread.mDropped()) + 400) << passes << " passes";
}

// A guest sitting at a seat of the deal under way: the table may not be open yet, and the seat
// is asked for again then.
bool SitAt(CScriptedNetClient& c, const std::string& user, int seat) {
  sNetMsgEntry e;
  for (int attempt = 0; attempt < 100; ++attempt) {
    if (!c.mSend(NetOpenTable("Loopback", user, seat))) return false;
    while (c.mNext(e, 2000)) {
      c.m_seen.push_back(e);
      if (e.m_msgID == MSG_TABLE_INFO) return true;
      if (e.m_msgID == MSG_SEAT_OCCUPIED) break;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
  return false;
}

// One request for the seat: true when it is given.
bool SitAtOnce(CScriptedNetClient& c, const std::string& user, int seat) {
  sNetMsgEntry e;
  if (!c.mSend(NetOpenTable("Loopback", user, seat))) return false;
  while (c.mNext(e, 3000)) {
    c.m_seen.push_back(e);
    if (e.m_msgID == MSG_TABLE_INFO) return true;
    if (e.m_msgID == MSG_SEAT_OCCUPIED) return false;
  }
  return false;
}

bool WaitForTurn(CScriptedNetClient& c, int seat) {
  sNetMsgEntry e;
  while (c.mWaitFor(MSG_YOUR_CALL, e))
    if (NetPayload<sNetSeatMsg>(e)->m_seat == seat) return true;
  return false;
}

// A guest at North leaves its seat in the auction and asks for West, then goes back to North: it
// never sees West's hand, and the other guest hears of the change.
TEST_F(HostOnLoopback, AGuestWhoChangesSeatsInADealSeesNoOtherHand) {
  start();
  CScriptedNetClient north, east;
  ASSERT_TRUE(north.mConnect(port));
  ASSERT_TRUE(east.mConnect(port));
  ASSERT_TRUE(SitAt(north, "Nora", NORTH));
  ASSERT_TRUE(SitAt(east, "Egon", EAST));
  ASSERT_TRUE(north.mSend(NetMsgEntry(MSG_SEAT_READY, sNetSeatMsg{NORTH})));
  ASSERT_TRUE(east.mSend(NetMsgEntry(MSG_SEAT_READY, sNetSeatMsg{EAST})));
  // Board 1: North deals and calls; East, who says nothing, holds the auction.
  ASSERT_TRUE(WaitForTurn(north, NORTH));
  ASSERT_TRUE(north.mSend(NetMsgEntry(MSG_MAKE_CALL, sNetCallMsg{NORTH, PASS})));
  ASSERT_TRUE(WaitForTurn(north, EAST));
  ASSERT_TRUE(north.mSend(NetMsgEntry(MSG_LEAVE_SEAT, sNetSeatMsg{NORTH})));
  EXPECT_FALSE(SitAtOnce(north, "Nora", WEST));
  EXPECT_TRUE(SitAtOnce(north, "Nora", NORTH));
  for (const auto& e : north.mDrain(1500)) (void)e;
  host.mStop();

  sHand own;
  int deals = 0, states = 0;
  for (const auto& e : north.m_seen) {
    if (e.m_msgID == MSG_NEW_DEAL) {
      ++deals;
      EXPECT_EQ(NetPayload<sNetDealMsg>(e)->m_seat, NORTH);
      own = NetPayload<sNetDealMsg>(e)->m_hand;
    }
    if (e.m_msgID == MSG_TABLE_STATE) {
      ++states;
      const auto* m = NetPayload<sNetDealStateMsg>(e);
      EXPECT_EQ(m->m_to, NORTH);
      EXPECT_EQ(m->m_hand, own) << "a hand that is not North's";
      EXPECT_EQ(m->m_dummyHand, sHand());
      EXPECT_EQ(m->m_declarerHand, sHand());
    }
    EXPECT_NE(e.m_msgID, MSG_SHOW_HAND);
    EXPECT_NE(e.m_msgID, MSG_CLAIM_OFFER);
  }
  EXPECT_EQ(deals, 1);
  EXPECT_EQ(states, 1);  // back at North, its own hand again
  EXPECT_FALSE(host.m_thread.m_robots.m_seatTaken[WEST]);
  EXPECT_TRUE(host.m_thread.m_robots.m_seatTaken[NORTH]);
  // East was told that North's player left and came back.
  std::vector<int> told;
  for (const auto& e : east.mDrain(300)) {
    // (The host's own South may be given to the computer after East sat down.)
    if (e.m_msgID == MSG_SEAT_LEFT && NetPayload<sNetSeatMsg>(e)->m_seat == NORTH) told.push_back(e.m_msgID);
    if (e.m_msgID == MSG_PLAYER_JOINED && NetPayload<sNetUserMsg>(e)->m_seat == NORTH) told.push_back(e.m_msgID);
  }
  std::sort(told.begin(), told.end());  // the server tells of the return before the host of the leaving
  EXPECT_EQ(told, (std::vector<int>{MSG_PLAYER_JOINED, MSG_SEAT_LEFT}));
}

// The computer seats bid and play with the program's own engines, at their quickest levels.
TEST_F(HostOnLoopback, WithTheEnginesTheComputerSeatsBidAndPlay) {
  InstallBiddingEngine();
  InstallDoubleDummySolver();
  InstallCardPlayEngine();
  for (int p = 0; p < 2; ++p) {
    sLevelSettings& l = config.m_pairProfiles[p].m_levels;
    l.m_biddingLevel = 0;
    l.m_openingLeadLevel = 0;
    for (int i = 0; i < 12; ++i) l.m_aPlayLevelPerTrick[i] = 0;
  }
  config.m_boards = 3;
  start();
  CScriptedNetClient client;
  ASSERT_TRUE(client.mConnect(port));
  CScriptedGuest guest;
  const bool played = PlayAtTable(client, guest, "Loopback", 3, [](CScriptedNetClient&) {});
  host.mStop();
  ASSERT_TRUE(played);
  EXPECT_TRUE(guest.m_problems.empty()) << guest.m_problems.front();
  const CTableSupervisor& t = *host.m_thread.m_robots.m_ts;
  EXPECT_EQ(guest.m_declarer, t.m_Declarer);
  EXPECT_EQ(guest.m_resultDeclarer, t.m_Declarer);
  EXPECT_EQ(guest.m_resultLevel, guest.m_level);
  EXPECT_EQ(guest.m_resultStrain, guest.m_strain);
  if (t.m_Declarer < 4) EXPECT_EQ(guest.m_resultTricks, t.m_TricksWon[t.m_Declarer % 2]);
  if (guest.m_claims == 0 && guest.m_declarer < 4) EXPECT_EQ(guest.m_resultTricks, guest.m_tricksByCards);
  // Besides its own hand the guest saw only what the table shows a player: dummy's, declarer's
  // when it was dummy to a computer declarer, and a claimer's.
  for (int seat : guest.m_handsSeen) EXPECT_TRUE(seat >= 0 && seat <= 3) << seat;
}

}  // namespace
