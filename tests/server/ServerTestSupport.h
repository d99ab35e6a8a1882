/*
 * Drives a CServerHub directly in memory, with no sockets and with a clock that moves only when a
 * test calls mTick. The send helpers all funnel into mSendBytes, which hands framed bytes to the
 * hub and then sorts the hub's deliveries by receiving connection. A test connects an id, sends or
 * ticks, and then takes what each connection got.
 */
#pragma once
// A hub with scripted connections and the messages it delivers, read back per connection.

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "online/NetFraming.h"
#include "online/NetLog.h"
#include "online/NetMsgIds.h"
#include "online/NetMsgReader.h"
#include "online/NetMsgWriter.h"
#include "server/ServerHub.h"
#include "testkit/OnlineScript.h"
#include "testkit/OnlineSamples.h"

// One list for the whole process: lines from an earlier test stay in it until someone clears them.
inline std::vector<std::string>& ServerLogLines() {
  static std::vector<std::string> lines;
  return lines;
}
inline void CollectServerLog(const std::string& line) { ServerLogLines().push_back(line); }

class CHubScript {
 public:
  explicit CHubScript(sServerLimits limits = {}) : m_hub(limits) {}

  bool mConnect(int id, const std::string& address = {}) { return m_hub.mConnect(id, address, m_nowMs); }
  // Any id with a text form, the server's own ones too (forged by a client).
  void mSend(int from, const sNetMsgEntry& e) { mSendInner(from, InnerOf(e)); }
  void mSendEnvelope(int from, const std::string& envelope) { mSendBytes(from, NetFrameRecord(envelope)); }
  // The outer id is read from the inner text, so the two agree even for a forged message.
  void mSendInner(int from, const std::string& inner) {
    mSendEnvelope(from, "{\"m_msgID\":" + std::to_string(NetMsgGetID(inner)) + ",\"m_msgStr\":" + Quote(inner) + "}");
  }
  void mSendBytes(int from, const std::string& bytes) {
    m_hub.mReceiveBytes(from, bytes.data(), bytes.size(), m_nowMs);
    mCollect();
  }
  void mTick(int64_t nowMs) {
    // Set first, because later connects and sends pass this time to the hub.
    m_nowMs = nowMs;
    m_hub.mTick(nowMs);
    mCollect();
  }
  void mDisconnect(int id) {
    m_hub.mDisconnect(id);
    mCollect();
  }
  // What a connection received since the last call, and forgets it.
  std::vector<sNetMsgEntry> mTake(int id) {
    std::vector<sNetMsgEntry> got;
    // The swap leaves the connection's list empty, and an id that received nothing yields an empty
    // result.
    got.swap(m_got[id]);
    return got;
  }
  std::vector<int> mTakeIds(int id) {
    std::vector<int> ids;
    for (const auto& e : mTake(id)) ids.push_back(e.m_msgID);
    return ids;
  }
  void mForgetAll() { m_got.clear(); }

  // Opens the table "T" with the host (connection 1) at South and seats guests.
  void mOpenTable(int host = 1, const std::string& name = "T") {
    mConnect(host);
    mSend(host, NetOpenTable(name, "Host", SOUTH));
  }
  void mSeat(int guest, int seat, const std::string& name = "T", const std::string& address = {}) {
    mConnect(guest, address);
    mSend(guest, NetOpenTable(name, "Guest" + std::to_string(guest), seat));
  }

  CServerHub m_hub;
  int64_t m_nowMs = 0;
  // Grows over the whole script; neither mTake nor mForgetAll clears it.
  std::vector<int> m_closings;

 private:
  static std::string InnerOf(const sNetMsgEntry& e) {
    std::string text;
    NetMsgWriteInner(e, text);
    return text;
  }
  static std::string Quote(const std::string& s) { return JsonNarrow(JsonQuoteString(JsonWiden(s), true)); }
  void mCollect() {
    for (const auto& d : m_hub.mTakeDeliveries()) {
      // A delivery must be free of raw line breaks; a failure here is reported but the script goes
      // on.
      EXPECT_EQ(d.m_text.find('\n'), std::string::npos);
      m_got[d.m_to].push_back(NetMsgReadChecked(d.m_text));
    }
    for (int c : m_hub.mTakeClosings()) m_closings.push_back(c);
  }
  std::map<int, std::vector<sNetMsgEntry>> m_got;
};
