// The server program itself on loopback, with scripted players on real sockets.

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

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

// A connection from a loopback address of our choosing (127.0.0.x all reach the server on
// loopback), for the clients of one address.
class CFromAddress {
 public:
  CFromAddress(const char* from, int port) {
    m_fd = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    inet_pton(AF_INET, from, &a.sin_addr);
    sockaddr_in to{};
    to.sin_family = AF_INET;
    to.sin_port = htons(static_cast<uint16_t>(port));
    inet_pton(AF_INET, "127.0.0.1", &to.sin_addr);
    m_ok = m_fd >= 0 && bind(m_fd, reinterpret_cast<sockaddr*>(&a), sizeof a) == 0 &&
           connect(m_fd, reinterpret_cast<sockaddr*>(&to), sizeof to) == 0;
  }
  ~CFromAddress() {
    if (m_fd >= 0) close(m_fd);
  }
  CFromAddress(const CFromAddress&) = delete;
  CFromAddress& operator=(const CFromAddress&) = delete;
  bool mSend(const std::string& bytes) { return m_ok && ::send(m_fd, bytes.data(), bytes.size(), MSG_NOSIGNAL) == ssize_t(bytes.size()); }
  bool mSend(const sNetMsgEntry& e) {
    std::string envelope;
    return NetMsgWriteEnvelope(e, envelope) && mSend(NetFrameRecord(envelope));
  }
  // The ids that come within the time; `closed` tells whether the server closed the connection.
  std::vector<int> mRead(int withinMs) {
    std::vector<int> ids;
    const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(withinMs);
    while (m_ok && !m_closed) {
      const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(until - std::chrono::steady_clock::now()).count();
      if (left <= 0) break;
      pollfd p{m_fd, POLLIN, 0};
      if (poll(&p, 1, static_cast<int>(left)) <= 0) break;
      char buffer[4096];
      const ssize_t n = recv(m_fd, buffer, sizeof buffer, 0);
      if (n <= 0) {
        m_closed = true;
        break;
      }
      for (const auto& text : m_splitter.mFeed(buffer, static_cast<size_t>(n))) ids.push_back(NetMsgGetID(text));
    }
    return ids;
  }
  bool mOk() const { return m_ok; }
  bool m_closed = false;

 private:
  int m_fd = -1;
  bool m_ok = false;
  CNetStreamSplitter m_splitter;
};

// Held, half-open and idle connections and idle tables from a few addresses lock nobody out: each
// address stops at its limits, the server gives each up at its time, and an honest host and guest
// are served throughout.
TEST_F(ServerProgram, HeldHalfOpenAndIdleConnectionsAndIdleTablesLockNobodyOut) {
  server.mStop();
  port = server.mStart(VIVAZE_SERVER_PROGRAM,
                       {"--quiet", "--max-connections", "12", "--max-connections-per-address", "3",
                        "--max-tables-per-address", "2", "--message-timeout", "1", "--lobby-timeout", "2",
                        "--table-idle-timeout", "2.5"});
  ASSERT_GT(port, 0);
  std::vector<std::unique_ptr<CFromAddress>> held, halfOpen, idleHosts;
  for (int i = 0; i < 8; ++i) held.push_back(std::make_unique<CFromAddress>("127.0.0.2", port));
  for (int i = 0; i < 8; ++i) {
    halfOpen.push_back(std::make_unique<CFromAddress>("127.0.0.3", port));
    halfOpen.back()->mSend(std::string("\xFF\x20", 2));
  }
  for (int i = 0; i < 4; ++i) {
    idleHosts.push_back(std::make_unique<CFromAddress>("127.0.0.4", port));
    idleHosts.back()->mSend(NetOpenTable("Idle " + std::to_string(i), "Mallory", SOUTH));
  }
  // Twenty connections for a server of twelve: the honest players are served all the same.
  CScriptedNetClient host, guest;
  ASSERT_TRUE(Join(host, "Honest", "Anna", SOUTH, MSG_TABLE_OPENED));
  ASSERT_TRUE(Join(guest, "Honest", "Nils", NORTH, MSG_TABLE_INFO));
  auto closed = [](std::vector<std::unique_ptr<CFromAddress>>& conns, int withinMs) {
    int n = 0;
    for (auto& c : conns) {
      c->mRead(withinMs);
      n += c->m_closed ? 1 : 0;
    }
    return n;
  };
  // Each address keeps three connections; the rest were closed at once.
  EXPECT_EQ(closed(held, 20), 5);
  EXPECT_EQ(closed(halfOpen, 20), 5);
  int opened = 0, occupied = 0;
  for (auto& c : idleHosts)
    for (int id : c->mRead(50)) {
      opened += id == MSG_TABLE_OPENED;
      occupied += id == MSG_SEAT_OCCUPIED;
    }
  EXPECT_EQ(opened, 2);  // two tables from one address
  EXPECT_EQ(occupied, 1);
  // Past their times the held and half-open connections, the one at no table and the idle
  // tables' hosts are gone.
  EXPECT_EQ(closed(held, 3000), 8);
  EXPECT_EQ(closed(halfOpen, 3000), 8);
  EXPECT_EQ(closed(idleHosts, 4000), 4);
  // The honest table is still served, though its guest said nothing for seconds.
  sNetMsgEntry e;
  ASSERT_TRUE(guest.mSend(NetMsgEntry(MSG_MAKE_CALL, sNetCallMsg{NORTH, BID(1, CLUBS)})));
  ASSERT_TRUE(host.mWaitFor(MSG_MAKE_CALL, e));
  EXPECT_FALSE(host.mClosedByServer());
  // The tables' names are free again.
  CFromAddress again("127.0.0.4", port);
  ASSERT_TRUE(again.mSend(NetOpenTable("Idle 0", "Mallory", SOUTH)));
  EXPECT_EQ(again.mRead(1000), std::vector<int>{MSG_TABLE_OPENED});
}

TEST_F(ServerProgram, ServesManyTablesAndKeepsThemApart) {
  server.mStop();  // one address opens them all
  port = server.mStart(VIVAZE_SERVER_PROGRAM, {"--quiet", "--max-tables-per-address", "8"});
  ASSERT_GT(port, 0);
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
