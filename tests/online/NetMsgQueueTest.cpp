/*
 * Drives CNetMsgQueue from both ends without a network. Received texts enter by mAddReceivedText
 * and are parsed into the host or client inbox; entries given to mPost wait in m_outgoing until
 * mDispatchOutgoing puts them in an inbox, hands their text to m_sendText, does both, or drops
 * them. Whether m_bLocalHost is set decides that choice, so the same message is checked as host
 * and as guest. The fixture replaces sending with a list of ids.
 */
#include "online/NetMsgQueue.h"

#include <gtest/gtest.h>

#include <chrono>
#include <vector>

#include "online/NetLog.h"
#include "online/NetMsgIds.h"
#include "online/NetMsgWriter.h"
#include "testkit/OnlineSamples.h"

namespace {

void Quiet(const std::string&) {}

// GoogleTest builds a new fixture object for each test, so the queue and the list of sent ids
// start out fresh.
class NetMsgQueueTest : public ::testing::Test {
 protected:
  void SetUp() override {
    SetNetLogSink(Quiet);
    // No pause between sent messages, so only the test about pausing has to wait.
    q.m_sendPauseMs = 0;
    q.m_sendText = [this](const std::string& text) { sent.push_back(NetMsgGetIdOfEnvelope(text)); };
  }
  void TearDown() override { SetNetLogSink(nullptr); }
  // Takes the number after the first colon, which works because the envelope puts m_msgID first.
  // From {"m_msgID":32920,"m_msgStr":... stoi reads 32920 and stops at the comma.
  static int NetMsgGetIdOfEnvelope(const std::string& text) {
    const size_t at = text.find(':');
    return std::stoi(text.substr(at + 1));
  }
  // Feeds the sample as an inner text, the form in which messages arrive. A failing ASSERT_TRUE
  // leaves only this helper, not the test that called it.
  void Receive(int id) {
    std::string text;
    ASSERT_TRUE(NetMsgWriteInner(NetSampleEntry(id), text)) << NetMsgName(id);
    q.mAddReceivedText(text);
  }
  std::vector<int> Ids(const std::deque<sNetMsgEntry>& inbox) {
    std::vector<int> ids;
    for (const auto& e : inbox) ids.push_back(e.m_msgID);
    return ids;
  }

  CNetMsgQueue q;
  std::vector<int> sent;
};

TEST_F(NetMsgQueueTest, RoutesReceivedTextsByTheirIds) {
  for (int id : {MSG_MAKE_CALL, MSG_CALL_MADE, MSG_REPLAY_WATCH, MSG_SEAT_READY, MSG_TRICK_SEEN, MSG_SCORE_REPORT,
                 MSG_PLAY_CARD, MSG_CHAT})
    Receive(id);
  q.mAddReceivedText("garbage");
  q.mAddReceivedText("{\"m_msgID\":33040}");  // a card without its payload
  // Ten texts go in and five entries come out: the seat readiness, the trick seen and the score
  // report reach neither inbox, nor do the two bad texts.
  q.mProcess();
  EXPECT_EQ(Ids(q.m_hostInbox), (std::vector<int>{MSG_MAKE_CALL, MSG_PLAY_CARD}));
  EXPECT_EQ(Ids(q.m_clientInbox), (std::vector<int>{MSG_CALL_MADE, MSG_REPLAY_WATCH, MSG_CHAT}));
  // Entry 1 is the replay watch, whose id has no payload; that is no reason to drop it, unlike the
  // card above.
  EXPECT_FALSE(q.m_clientInbox[1].m_pPayload);
  EXPECT_TRUE(q.m_receivedTexts.empty());
  EXPECT_FALSE(q.m_bLocalHost);
}

TEST_F(NetMsgQueueTest, TableOpenedMakesThisProgramTheHost) {
  Receive(MSG_TABLE_OPENED);
  q.mParseReceived();
  EXPECT_TRUE(q.m_bLocalHost);
  // One received text becomes two entries, a host message with another id and the original for the
  // client.
  ASSERT_EQ(Ids(q.m_hostInbox), (std::vector<int>{MSG_HOST_TABLE}));
  ASSERT_EQ(Ids(q.m_clientInbox), (std::vector<int>{MSG_TABLE_OPENED}));
  // Two separate records, so a change made by one side does not show up on the other.
  EXPECT_NE(q.m_hostInbox[0].m_pPayload, q.m_clientInbox[0].m_pPayload);
  ASSERT_TRUE(NetPayload<sNetTableSeatsMsg>(q.m_hostInbox[0]));
  EXPECT_EQ(NetPayload<sNetTableSeatsMsg>(q.m_hostInbox[0])->m_tableName, "Tavik Club");
}

// Where one posted message must end up while this program hosts; a row with three false values is
// dropped.
struct Dispatch {
  int id;
  bool toHost, toClient, sentOut;
};

TEST_F(NetMsgQueueTest, WhileHostingKeepsHostBoundMessagesAtHome) {
  const Dispatch cases[] = {
      {MSG_MAKE_CALL, true, false, false},   {MSG_YOUR_CALL, false, true, true},
      {MSG_TABLE_STATE, false, false, true}, {MSG_TRICK_SEEN, false, false, false},
      {MSG_CHAT, false, false, true},        {MSG_CHOOSE_DEAL, false, true, false},
      {MSG_LEAVE_SEAT, true, false, false},  {MSG_GAME_SETTINGS, false, true, true},
  };
  q.m_bLocalHost = true;
  for (const auto& c : cases) {
    // Emptied for each row, so that a size of 0 or 1 speaks for this message alone.
    q.m_hostInbox.clear();
    q.m_clientInbox.clear();
    sent.clear();
    q.mPost(NetSampleEntry(c.id));
    q.mDispatchOutgoing();
    EXPECT_EQ(q.m_hostInbox.size(), c.toHost ? 1u : 0u) << NetMsgName(c.id);
    EXPECT_EQ(q.m_clientInbox.size(), c.toClient ? 1u : 0u) << NetMsgName(c.id);
    EXPECT_EQ(sent.size(), c.sentOut ? 1u : 0u) << NetMsgName(c.id);
    EXPECT_TRUE(q.m_outgoing.empty());
  }
}

TEST_F(NetMsgQueueTest, AGuestSendsWhatHasATextForm) {
  for (int id : {MSG_READY_FOR_DEAL, MSG_START_REPLAY, MSG_MAKE_CALL, MSG_CHOOSE_DEAL, MSG_OPEN_TABLE})
    q.mPost(NetSampleEntry(id));
  q.mDispatchOutgoing();
  // A guest's call goes out, where a host would have put it into its own inbox. The three messages
  // without a sending form vanish without an error.
  EXPECT_EQ(sent, (std::vector<int>{MSG_MAKE_CALL, MSG_OPEN_TABLE}));
  EXPECT_TRUE(q.m_hostInbox.empty() && q.m_clientInbox.empty());
}

TEST_F(NetMsgQueueTest, PausesBeforeEachSentMessage) {
  std::vector<std::chrono::steady_clock::time_point> when;
  q.m_sendPauseMs = 40;
  q.m_sendText = [&](const std::string&) { when.push_back(std::chrono::steady_clock::now()); };
  const auto start = std::chrono::steady_clock::now();
  q.mPost(NetSampleEntry(MSG_MAKE_CALL));
  q.mPost(NetSampleEntry(MSG_READY_FOR_DEAL));  // no text form: no pause, nothing sent
  q.mPost(NetSampleEntry(MSG_PLAY_CARD));
  q.mDispatchOutgoing();
  ASSERT_EQ(when.size(), 2u);
  // Only lower bounds are checked, since a busy machine may sleep longer than asked.
  EXPECT_GE(when[0] - start, std::chrono::milliseconds(40));
  EXPECT_GE(when[1] - when[0], std::chrono::milliseconds(40));
}

TEST_F(NetMsgQueueTest, EmptyQueuesPeekTheDefaultEntry) {
  // Peeking at an empty inbox gives an entry with id 0 and no payload, so callers can test the id
  // without asking for the size first.
  EXPECT_EQ(q.mPeekClientMsg().m_msgID, 0);
  EXPECT_FALSE(q.mPeekHostMsg().m_pPayload);
  q.mPopHostMsg();  // nothing to remove: nothing happens
  q.mDispatchOutgoing();
  EXPECT_TRUE(sent.empty());
}

TEST_F(NetMsgQueueTest, KeepsTheOrderOfArrival) {
  // Written by hand because the sample has one fixed seat; here the seat numbers 0 to 3 show the
  // order.
  for (int seat = 0; seat < 4; ++seat) q.mAddReceivedText("{\"m_msgID\":33020,\"m_seat\":" + std::to_string(seat) + ",\"m_call\":0}");
  q.mParseReceived();
  ASSERT_EQ(q.m_clientInbox.size(), 4u);
  for (int seat = 0; seat < 4; ++seat) {
    // Peeking leaves the entry in place, so it takes the pop to bring up the next seat.
    EXPECT_EQ(NetPayload<sNetCallMsg>(q.mPeekClientMsg())->m_seat, seat);
    q.mPopClientMsg();
  }
}

}  // namespace
