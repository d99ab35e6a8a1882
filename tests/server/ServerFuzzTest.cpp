// Random and mutated records from every connection of two tables through the hub: nothing
// crashes or hangs, nothing crosses tables, no hand reaches a seat it does not belong to and no
// request reaches a host for a seat its sender does not hold.

#include <gtest/gtest.h>

#include <random>

#include "tests/server/ServerTestSupport.h"

namespace {

void Quiet(const std::string&) {}

TEST(ServerFuzz, TheHubKeepsItsRulesWhateverItIsSent) {
  SetNetLogSink(Quiet);
  std::mt19937 random(4903);
  sServerLimits limits;
  limits.m_maxRecordBytes = 4096;
  CServerHub hub(limits);
  std::vector<std::string> catalogue;
  for (int id : NetSampleIds()) {
    std::string t;
    NetMsgWriteInner(NetSampleEntry(id), t);
    catalogue.push_back(t);
  }
  // Connections 1..8: 1 and 5 open tables T and U, the others ask for any seat of one of them.
  auto join = [&](int id, int64_t now) {
    hub.mConnect(id);
    std::string env;
    const bool host = id == 1 || id == 5;
    NetMsgWriteEnvelope(NetOpenTable(id < 5 ? "T" : "U", "P" + std::to_string(id), host ? SOUTH : kNetNoSeat), env);
    const std::string record = NetFrameRecord(env);
    hub.mReceiveBytes(id, record.data(), record.size(), now);
  };
  for (int id = 1; id <= 8; ++id) join(id, 0);
  hub.mTakeDeliveries();
  int64_t now = 0;
  uint64_t delivered = 0;
  for (int round = 0; round < 8000; ++round) {
    now += random() % 50;
    const int from = 1 + static_cast<int>(random() % 8);
    std::string bytes;
    bool garbage = false;
    switch (random() % 6) {
      case 0: {  // random bytes
        garbage = true;
        bytes.resize(random() % 48);
        for (char& c : bytes) c = static_cast<char>(random() % 256);
        break;
      }
      case 1: {  // a well-formed message of any id, as any connection might forge it
        const std::string& inner = catalogue[random() % catalogue.size()];
        bytes = NetFrameRecord("{\"m_msgID\":" + std::to_string(NetMsgGetID(inner)) + ",\"m_msgStr\":" +
                               JsonNarrow(JsonQuoteString(JsonWiden(inner), true)) + "}");
        break;
      }
      default: {  // a mutated one
        const std::string inner = NetMutateText(catalogue[random() % catalogue.size()], static_cast<unsigned>(random()));
        std::string env = "{\"m_msgID\":" + std::to_string(NetMsgGetID(inner)) + ",\"m_msgStr\":" +
                          JsonNarrow(JsonQuoteString(JsonWiden(inner), true)) + "}";
        if (random() % 4 == 0) env = NetMutateText(env, static_cast<unsigned>(random()));
        bytes = NetFrameRecord(env);
      }
    }
    const std::string fromTable = hub.mTableOf(from);
    std::map<int, std::string> tables;
    std::map<int, int> seats;
    for (int id = 1; id <= 8; ++id) {
      tables[id] = hub.mTableOf(id);
      seats[id] = hub.mSeatOf(id);
    }
    hub.mReceiveBytes(from, bytes.data(), bytes.size(), now);
    for (const auto& d : hub.mTakeDeliveries()) {
      ++delivered;
      const sNetMsgEntry e = NetMsgReadChecked(d.m_text);
      ASSERT_NE(e.m_msgID, 0) << d.m_text;
      if (d.m_to != from) ASSERT_EQ(tables[d.m_to], fromTable) << "crossed tables: " << d.m_text;
      const int seat = seats[d.m_to];
      if (e.m_msgID == MSG_NEW_DEAL) EXPECT_EQ(NetPayload<sNetDealMsg>(e)->m_seat, seat) << d.m_text;
      if (e.m_msgID == MSG_TABLE_STATE) EXPECT_EQ(NetPayload<sNetDealStateMsg>(e)->m_to, seat) << d.m_text;
      if (e.m_msgID == MSG_DECLARER_HAND) EXPECT_EQ(NetPayload<sNetDummyMsg>(e)->m_dummy, seat) << d.m_text;
      const bool toHostFromGuest = seat == SOUTH && seats[from] != SOUTH && d.m_to != from;
      if (toHostFromGuest && e.m_msgID == MSG_MAKE_CALL) EXPECT_EQ(NetPayload<sNetCallMsg>(e)->m_seat, seats[from]);
      if (toHostFromGuest && e.m_msgID == MSG_LEAVE_SEAT) EXPECT_EQ(NetPayload<sNetSeatMsg>(e)->m_seat, seats[from]);
    }
    // Garbage leaves a stream out of step, and its connection is dropped sooner or later.
    if (garbage) {
      hub.mDisconnect(from);
      hub.mTakeDeliveries();
      join(from, now);
      hub.mTakeDeliveries();
    }
    for (int id : hub.mTakeClosings()) {
      hub.mDisconnect(id);
      hub.mTakeDeliveries();
    }
    // A connection gone, or left its table, comes back.
    for (int id = 1; id <= 8; ++id)
      if (hub.mTableOf(id).empty() && random() % 20 == 0) {
        hub.mDisconnect(id);
        join(id, now);
        hub.mTakeDeliveries();
      }
  }
  EXPECT_GT(delivered, 400u);
  SetNetLogSink(nullptr);
}

}  // namespace
