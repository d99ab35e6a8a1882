// The server program itself on loopback, with scripted players on real sockets.

#include <gtest/gtest.h>

#include <condition_variable>
#include <mutex>

#include "online/NetConnection.h"
#include "tests/server/ServerTestSupport.h"

namespace {

using Ids = std::vector<int>;

class ServerProgram : public ::testing::Test {
 protected:
  void SetUp() override {
    port = server.mStart(VIVAZE_SERVER_PROGRAM, {"--quiet"});
    ASSERT_GT(port, 0) << "the server did not start";
  }
  // A client that has opened (South) or joined a table; false when it got no answer.
  bool Join(CScriptedNetClient& c, const std::string& table, const std::string& user, int seat, int answer) {
    sNetMsgEntry e;
    return c.mConnect(port) && c.mSend(NetOpenTable(table, user, seat)) && c.mWaitFor(answer, e);
  }
  static sNetDealMsg Deal(int seat) {
    sNetDealMsg d;
    d.m_seat = seat;
    d.m_dealer = NORTH;
    d.m_hand = NetHand(1 << seat, 0, 0, 0);
    return d;
  }

  CServerProcess server;
  int port = 0;
};

TEST_F(ServerProgram, OpensATableSeatsAGuestAndRoutesBothWays) {
  CScriptedNetClient host, guest;
  ASSERT_TRUE(Join(host, "Loop", "Anna", SOUTH, MSG_TABLE_OPENED));
  ASSERT_TRUE(Join(guest, "Loop", "Björn", kNetNoSeat, MSG_TABLE_INFO));
  sNetMsgEntry e;
  ASSERT_TRUE(host.mWaitFor(MSG_SIT_DOWN, e));
  EXPECT_EQ(NetPayload<sNetUserMsg>(e)->m_seat, NORTH);
  EXPECT_EQ(NetPayload<sNetUserMsg>(e)->m_userName, "Björn");
  for (int seat = NORTH; seat <= WEST; ++seat) ASSERT_TRUE(host.mSend(NetMsgEntry(MSG_NEW_DEAL, Deal(seat))));
  ASSERT_TRUE(host.mSend(NetMsgEntry(MSG_YOUR_CALL, sNetSeatMsg{NORTH})));
  ASSERT_TRUE(guest.mWaitFor(MSG_YOUR_CALL, e));
  int deals = 0;
  for (const auto& seen : guest.m_seen)
    if (seen.m_msgID == MSG_NEW_DEAL) {
      ++deals;
      EXPECT_EQ(NetPayload<sNetDealMsg>(seen)->m_seat, NORTH);
    }
  EXPECT_EQ(deals, 1);
  ASSERT_TRUE(guest.mSend(NetMsgEntry(MSG_MAKE_CALL, sNetCallMsg{NORTH, BID(1, NOTRUMP)})));
  ASSERT_TRUE(host.mWaitFor(MSG_MAKE_CALL, e));
  EXPECT_EQ(NetPayload<sNetCallMsg>(e)->m_call, BID(1, NOTRUMP));
}

TEST_F(ServerProgram, HostileGuestsAreDroppedWhileTheOthersGoOn) {
  CScriptedNetClient host, hostile, friendly;
  ASSERT_TRUE(Join(host, "Loop", "Anna", SOUTH, MSG_TABLE_OPENED));
  ASSERT_TRUE(Join(hostile, "Loop", "Mallory", EAST, MSG_TABLE_INFO));
  ASSERT_TRUE(Join(friendly, "Loop", "Nina", WEST, MSG_TABLE_INFO));
  ASSERT_TRUE(hostile.mSend(NetMsgEntry(MSG_MAKE_CALL, sNetCallMsg{SOUTH, PASS})));  // forged for South
  ASSERT_TRUE(hostile.mSend(NetMsgEntry(MSG_LEAVE_SEAT, sNetSeatMsg{SOUTH})));
  ASSERT_TRUE(hostile.mSendRaw(NetFrameRecord("{\"m_msgID\":33003,\"m_msgStr\":\"{\\\"m_msgID\\\":33003,\\\"m_seat\\\":1}\"}")));
  ASSERT_TRUE(hostile.mSendRaw(NetFrameRecord("\x01\x02 garbage {{{[[[")));
  ASSERT_TRUE(hostile.mSendRaw(NetFrameRecord("{\"m_msgID\":32920,\"m_msgStr\":\"{\\\"m_msgID\\\":32920}\"}")));
  ASSERT_TRUE(hostile.mSendRaw(NetFrameRecord(
      "{\"m_msgID\":33013,\"m_msgStr\":\"{\\\"m_hand\\\":[9000,0,0,0],\\\"m_msgID\\\":33013,\\\"m_seat\\\":1}\"}")));
  for (int i = 0; i < 400; ++i) ASSERT_TRUE(hostile.mSend(NetMsgEntry(MSG_MAKE_CALL, sNetCallMsg{EAST, PASS})));
  ASSERT_TRUE(friendly.mSend(NetMsgEntry(MSG_MAKE_CALL, sNetCallMsg{WEST, BID(2, SPADES)})));
  sNetMsgEntry e;
  bool friendlyCall = false;
  int eastCalls = 0;
  while (host.mNext(e, 3000)) {
    ASSERT_NE(e.m_msgID, 0) << "the host received a message it cannot read";
    EXPECT_NE(e.m_msgID, MSG_LEAVE_SEAT);
    EXPECT_NE(e.m_msgID, MSG_TABLE_OPENED);
    if (e.m_msgID != MSG_MAKE_CALL) continue;
    const auto* call = NetPayload<sNetCallMsg>(e);
    EXPECT_NE(call->m_seat, SOUTH);
    if (call->m_seat == WEST) friendlyCall = true;
    if (call->m_seat == EAST) ++eastCalls;
  }
  EXPECT_TRUE(friendlyCall);
  EXPECT_LT(eastCalls, 400);  // cut to the connection's rate
  EXPECT_GT(eastCalls, 0);
  // A stream the server cannot follow is closed, and the seat goes back to the computer.
  ASSERT_TRUE(hostile.mSendRaw(std::string("\xFF\xFF\xFF\x00\x00\x10\x00", 7)));
  ASSERT_TRUE(host.mWaitFor(MSG_LEAVE_SEAT, e));
  EXPECT_EQ(NetPayload<sNetSeatMsg>(e)->m_seat, EAST);
  ASSERT_TRUE(friendly.mSend(NetMsgEntry(MSG_MAKE_CALL, sNetCallMsg{WEST, PASS})));
  ASSERT_TRUE(host.mWaitFor(MSG_MAKE_CALL, e));
}

TEST_F(ServerProgram, ADroppedConnectionBecomesALeftSeatAndALostHostClosesTheTable) {
  CScriptedNetClient host, north, east;
  ASSERT_TRUE(Join(host, "Loop", "Anna", SOUTH, MSG_TABLE_OPENED));
  ASSERT_TRUE(Join(north, "Loop", "Nils", NORTH, MSG_TABLE_INFO));
  ASSERT_TRUE(Join(east, "Loop", "Eva", EAST, MSG_TABLE_INFO));
  east.mClose();
  sNetMsgEntry e;
  ASSERT_TRUE(host.mWaitFor(MSG_LEAVE_SEAT, e));
  EXPECT_EQ(NetPayload<sNetSeatMsg>(e)->m_seat, EAST);
  host.mClose();
  ASSERT_TRUE(north.mWaitFor(MSG_LEAVE_SEAT, e));
  EXPECT_EQ(NetPayload<sNetSeatMsg>(e)->m_seat, SOUTH);
}

TEST_F(ServerProgram, ServesManyTablesAndKeepsThemApart) {
  constexpr int kTables = 8;
  std::vector<CScriptedNetClient> hosts(kTables), guests(kTables);
  for (int i = 0; i < kTables; ++i) {
    ASSERT_TRUE(Join(hosts[i], "Table " + std::to_string(i), "Host", SOUTH, MSG_TABLE_OPENED));
    ASSERT_TRUE(Join(guests[i], "Table " + std::to_string(i), "Guest", NORTH, MSG_TABLE_INFO));
  }
  for (int i = 0; i < kTables; ++i) ASSERT_TRUE(guests[i].mSend(NetMsgEntry(MSG_MAKE_CALL, sNetCallMsg{NORTH, BID(1 + i % 7, CLUBS)})));
  for (int i = 0; i < kTables; ++i) {
    sNetMsgEntry e;
    ASSERT_TRUE(hosts[i].mWaitFor(MSG_MAKE_CALL, e)) << i;
    EXPECT_EQ(NetPayload<sNetCallMsg>(e)->m_call, BID(1 + i % 7, CLUBS)) << i;
    EXPECT_TRUE(hosts[i].mDrain(100).empty()) << i;
  }
}

// Stopped by SIGTERM while players are still connected, the server goes cleanly and tells what
// it carried: the host's reports, each once, not the guest's requests.
TEST_F(ServerProgram, StopsCleanlyOnSigtermAndTellsTheCallsAndCardsItCarried) {
  CScriptedNetClient host, guest;
  ASSERT_TRUE(Join(host, "Loop", "Anna", SOUTH, MSG_TABLE_OPENED));
  ASSERT_TRUE(Join(guest, "Loop", "Nils", NORTH, MSG_TABLE_INFO));
  sNetMsgEntry e;
  ASSERT_TRUE(guest.mSend(NetMsgEntry(MSG_MAKE_CALL, sNetCallMsg{NORTH, BID(1, NOTRUMP)})));
  ASSERT_TRUE(host.mWaitFor(MSG_MAKE_CALL, e));
  ASSERT_TRUE(host.mSend(NetMsgEntry(MSG_CALL_MADE, sNetCallMsg{NORTH, BID(1, NOTRUMP)})));
  ASSERT_TRUE(host.mSend(NetMsgEntry(MSG_CALL_MADE, sNetCallMsg{EAST, PASS})));
  ASSERT_TRUE(host.mSend(NetMsgEntry(MSG_CARD_PLAYED, sNetCardMsg{EAST, CLUBS, DEUCE})));
  ASSERT_TRUE(guest.mWaitFor(MSG_CARD_PLAYED, e));
  const std::string said = server.mStop();
  unsigned long long calls = 0, cards = 0;
  ASSERT_TRUE(ServerRelayCounts(said, calls, cards)) << said;
  EXPECT_EQ(calls, 2u);
  EXPECT_EQ(cards, 1u);
  EXPECT_TRUE(guest.mDrain(2000).empty());
  EXPECT_TRUE(guest.mClosedByServer());
}

// The client's own connection thread against the server: a record out, the answer in.
TEST_F(ServerProgram, TheClientsConnectionThreadOpensATable) {
  std::mutex lock;
  std::condition_variable changed;
  std::vector<std::string> texts;
  bool closed = false;
  {
    CNetComThread com;
    com.m_connection.m_bLocalServer = true;
    com.m_connection.m_port = port;
    com.m_connection.m_onText = [&](const std::string& t) {
      std::lock_guard<std::mutex> hold(lock);
      texts.push_back(t);
      changed.notify_all();
    };
    com.m_onClosed = [&] {
      std::lock_guard<std::mutex> hold(lock);
      closed = true;
      changed.notify_all();
    };
    com.mStart();
    std::string envelope;
    ASSERT_TRUE(NetMsgWriteEnvelope(NetOpenTable("Thread", "Anna", SOUTH), envelope));
    com.mPostSendText(envelope);
    std::unique_lock<std::mutex> hold(lock);
    ASSERT_TRUE(changed.wait_for(hold, std::chrono::seconds(30), [&] { return !texts.empty(); }));
    EXPECT_EQ(NetMsgGetID(texts[0]), MSG_TABLE_OPENED);
    hold.unlock();
    server.mStop();  // the server goes: the thread says so and ends
    hold.lock();
    ASSERT_TRUE(changed.wait_for(hold, std::chrono::seconds(30), [&] { return closed; }));
  }
  EXPECT_TRUE(closed);
}

}  // namespace
