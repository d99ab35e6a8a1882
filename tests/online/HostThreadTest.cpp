// The server thread with an unattended host: the test stands in for the communications server
// (it opens the table, seats one guest and passes the messages both ways) and a scripted guest
// plays at North; the three other seats are the host's computer seats.

#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <string>
#include <vector>

#include "online/NetMsgIds.h"
#include "online/NetMsgReader.h"
#include "online/NetMsgWriter.h"
#include "online/host/UnattendedHost.h"
#include "online/json/JsonValue.h"
#include "testkit/ScriptedGuest.h"

namespace {

// The inner text of a sending form ("m_msgStr").
std::string Inner(const std::string& envelope) {
  const auto v = JsonParse(envelope);
  if (!v) return {};
  const JSONValue* s = v->mFind(u"m_msgStr");
  return s && s->mIsString() ? JsonNarrow(s->mGetString()) : std::string();
}

std::string Write(const sNetMsgEntry& e) {
  std::string t;
  EXPECT_TRUE(NetMsgWriteInner(e, t)) << NetMsgName(e.m_msgID);
  return t;
}

sNetTableSeatsMsg Seats(int seat) {
  sNetTableSeatsMsg t;
  t.m_seat = seat;
  t.m_tableName = "Vivaze";
  t.m_northSeatName = "Guest";
  t.m_eastSeatName = "EastTavikBot";
  t.m_southSeatName = "Host";
  t.m_westSeatName = "WestTavikBot";
  t.m_userTypes = CFixedLenVecPlayer4<int>(1);
  return t;
}

// What the host thread sent, for the test thread.
struct Wire {
  std::mutex lock;
  std::condition_variable sent;
  std::deque<std::string> texts;
  void push(const std::string& t) {
    {
      std::lock_guard<std::mutex> g(lock);
      texts.push_back(t);
    }
    sent.notify_all();
  }
  bool pop(std::string& out, std::chrono::seconds wait) {
    std::unique_lock<std::mutex> g(lock);
    if (!sent.wait_for(g, wait, [this] { return !texts.empty(); })) return false;
    out = std::move(texts.front());
    texts.pop_front();
    return true;
  }
};

// The communications server's part: table opened, the guest seated at North, everything else
// passed on as it is.
void Serve(CNetServerThread& host, CScriptedGuest& guest, Wire& wire, int results) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::minutes(3);
  std::string envelope;
  while (guest.m_results < results && std::chrono::steady_clock::now() < deadline) {
    if (!wire.pop(envelope, std::chrono::seconds(30))) break;
    const std::string text = Inner(envelope);
    const int id = NetMsgGetID(text);
    if (id == MSG_OPEN_TABLE) {
      host.mPostThreadMessage(UM_NET_TEXT_RECEIVED, Write(NetMsgEntry(MSG_TABLE_OPENED, Seats(2))));
      host.mPostThreadMessage(UM_NET_TEXT_RECEIVED, Write(NetMsgEntry(MSG_SIT_DOWN, sNetUserMsg{0, "Guest"})));
      for (const auto& answer : guest.mReceive(Write(NetMsgEntry(MSG_TABLE_INFO, Seats(0)))))
        host.mPostThreadMessage(UM_NET_TEXT_RECEIVED, answer);
      continue;
    }
    for (const auto& answer : guest.mReceive(text)) host.mPostThreadMessage(UM_NET_TEXT_RECEIVED, answer);
  }
}

struct HostThread : ::testing::Test {
  CNetServerThread host;
  Wire wire;
  CScriptedGuest guest;
  void SetUp() override {
    host.m_robots.m_pause = [](int) {};
    host.m_robots.m_log = [](const std::string&) {};
    host.m_router.m_send = [this](const std::string& t) { wire.push(t); };
    sUnattendedHost config;
    config.m_boards = 2;
    SetUpUnattendedHost(host, config);
  }
};

TEST_F(HostThread, AGuestPlaysWholeDealsAgainstThreeComputerSeats) {
  host.mStart();
  Serve(host, guest, wire, 2);
  host.mStop();
  ASSERT_TRUE(host.m_hFinishedEvent.mIsSet());
  EXPECT_TRUE(guest.m_problems.empty()) << guest.m_problems.front();
  ASSERT_EQ(guest.m_results, 2);
  EXPECT_EQ(guest.m_deals, 2);
  // The second board: what the guest saw is what the host's table holds.
  const CTableSupervisor& t = *host.m_robots.m_ts;
  EXPECT_EQ(host.m_robots.m_board, 2);
  EXPECT_EQ(guest.m_declarer, t.m_Declarer);
  EXPECT_EQ(guest.m_level, t.m_ContractCall >> 4);
  EXPECT_EQ(guest.m_strain, t.m_ContractCall & 15);
  EXPECT_EQ(guest.m_resultDeclarer, t.m_Declarer);
  EXPECT_EQ(guest.m_resultLevel, guest.m_level);
  EXPECT_EQ(guest.m_resultTricks, guest.m_tricksByCards);
  EXPECT_EQ(guest.m_resultTricks, t.m_TricksWon[t.m_Declarer % 2]);
  EXPECT_EQ(guest.m_cardsSeen, 52);
  // North opened 1NT both times: North declared and saw only his own hand and dummy's.
  EXPECT_EQ(guest.m_declarer, 0);
  EXPECT_EQ(guest.m_handsSeen, (std::set<int>{0, 2}));
}

// The host on the test's thread, pass by pass: every hostile text is dropped within a pass of
// its own, and the deal goes on.
TEST_F(HostThread, HostileTextsAreDroppedAndPlayGoesOn) {
  host.m_onStart(host);
  std::vector<std::string> log;
  host.m_robots.m_log = [&log](const std::string& t) { log.push_back(t); };
  std::string envelope;
  auto deliver = [&](const std::string& text) {
    host.mPostThreadMessage(UM_NET_TEXT_RECEIVED, text);
    host.mServeOnce();
  };
  // The guest's answers wait here until they are let through.
  std::vector<std::string> held;
  auto pump = [&](int passes, bool answer) {
    for (int k = 0; k < passes; ++k) {
      host.mServeOnce();
      while (wire.pop(envelope, std::chrono::seconds(0)))
        for (const auto& a : guest.mReceive(Inner(envelope))) held.push_back(a);
      if (!answer) continue;
      std::vector<std::string> now;
      now.swap(held);
      for (const auto& a : now) deliver(a);
    }
  };
  deliver(Write(NetMsgEntry(MSG_TABLE_OPENED, Seats(2))));
  deliver(Write(NetMsgEntry(MSG_SIT_DOWN, sNetUserMsg{0, "Guest"})));
  for (const auto& a : guest.mReceive(Write(NetMsgEntry(MSG_TABLE_INFO, Seats(0))))) held.push_back(a);
  pump(1, true);  // the guest's readiness: the first board is dealt
  pump(3, false);
  ASSERT_EQ(guest.m_deals, 1);
  ASSERT_FALSE(held.empty());  // North's first call, not yet sent
  ASSERT_TRUE(host.m_robots.mDealIsOn());
  const int calls = host.m_robots.m_ts->m_CallCount;

  sNetDealStateMsg longAuction;
  longAuction.m_numberOfCalls = 319;
  std::string stateText = Write(NetMsgEntry(MSG_TABLE_STATE, longAuction));
  const std::string hostile[] = {
      Write(NetMsgEntry(MSG_MAKE_CALL, sNetCallMsg{1, 0})),   // a call for East, a computer seat
      Write(NetMsgEntry(MSG_MAKE_CALL, sNetCallMsg{3, 16})),  // for West
      Write(NetMsgEntry(MSG_LEAVE_SEAT, sNetSeatMsg{2})),     // South, the host's own seat
      Write(NetMsgEntry(MSG_TABLE_OPENED, Seats(0))),         // a second table opening
      Write(NetMsgEntry(MSG_OPEN_TABLE, sNetTableUserMsg{0, "x", "y"})),
      "garbage", "{\"m_msgID\":", "{}", "[1,2,3]", std::string(9000, '{'),
      "{\"m_msgID\":32920,\"m_seat\":0,\"m_call\":400}",            // call 400
      "{\"m_msgID\":32920,\"m_seat\":0,\"m_call\":20.5}",
      "{\"m_msgID\":32930,\"m_seat\":0,\"m_suit\":0,\"m_rank\":9000}",  // rank 9000
      "{\"m_msgID\":33030,\"m_seat\":0,\"m_hand\":[9000,0,0,0]}",      // a holding of 9000
      "{\"m_msgID\":32920}", "{\"m_msgID\":32930}", "{\"m_msgID\":32950}", "{\"m_msgID\":32961}",
      "{\"m_msgID\":32904}", "{\"m_msgID\":32907}", "{\"m_msgID\":32906}",  // payload-less ids
      stateText,
  };
  const long long passesBefore = host.mPasses();
  const long long takenBefore = host.mTaken();
  for (const std::string& text : hostile) deliver(text);
  // One pass each: nothing waits at the head of a queue.
  EXPECT_EQ(host.mPasses() - passesBefore, static_cast<long long>(std::size(hostile)));
  EXPECT_TRUE(host.m_router.mHostEmpty());
  EXPECT_EQ(host.mTaken(), takenBefore);
  EXPECT_EQ(host.m_robots.m_ts->m_CallCount, calls);
  EXPECT_FALSE(host.m_robots.m_seatTaken[2]);
  EXPECT_EQ(host.m_robots.m_hostSeat, 2);
  EXPECT_FALSE(log.empty());

  // Thread messages with host-bound ids never reach the table.
  host.mPostThreadMessage(MSG_MAKE_CALL, Write(NetMsgEntry(MSG_MAKE_CALL, sNetCallMsg{0, 16})));
  host.mServeOnce();
  EXPECT_EQ(host.m_robots.m_ts->m_CallCount, calls);
  EXPECT_FALSE(host.mConnectionClosed());
  host.mPostThreadMessage(UM_NET_CONNECTION_CLOSED);
  host.mServeOnce();
  EXPECT_TRUE(host.mConnectionClosed());

  pump(400, true);
  EXPECT_EQ(guest.m_results, 2);
  EXPECT_TRUE(guest.m_problems.empty());
  EXPECT_LT(host.mPasses() - passesBefore, 2000);
}

}  // namespace
