// The whole road on loopback: our communications server as a process of its own, an unattended
// host (the real host table, three computer seats) connected to it, and scripted guests that
// join through it.

#include <gtest/gtest.h>

#include <chrono>
#include <string>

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
