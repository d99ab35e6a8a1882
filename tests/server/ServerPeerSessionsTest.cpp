// The hub's peer sessions: who hosts, how records travel and what the hub stamps on them.

#include <gtest/gtest.h>

#include "online/NetFraming.h"
#include "online/peer/OnlineRecords.h"
#include "online/peer/PeerWire.h"
#include "server/ServerHub.h"

namespace {

struct PeerHub : ::testing::Test {
  CServerHub hub;
  std::map<int, std::vector<sPeerWireMsg>> got;
  void send(int conn, const std::string& envelope) {
    const std::string bytes = NetFrameRecord(envelope);
    hub.mReceiveBytes(conn, bytes.data(), bytes.size(), 0);
    collect();
  }
  void collect() {
    for (const auto& d : hub.mTakeDeliveries()) got[d.m_to].push_back(PeerWireRead(d.m_text));
  }
  void open(int conn, bool host, const std::string& session = "S") {
    hub.mConnect(conn);
    send(conn, PeerWireOpen(host, session, "P" + std::to_string(conn)));
  }
  // A raw record envelope with any hex text.
  static std::string rawRecord(const std::string& hex) {
    return "{\"m_msgID\":33156,\"m_msgStr\":\"{\\\"m_data\\\":\\\"" + hex + "\\\",\\\"m_msgID\\\":33156}\"}";
  }
};

TEST_F(PeerHub, TheOpenerHostsAndEveryRecordReachesTheOthersStampedByTheHub) {
  open(1, true);
  open(2, false);
  open(3, false);
  ASSERT_EQ(got[1].size(), 1u);
  EXPECT_EQ(got[1][0].m_Id, MSG_PEER_WELCOME);
  EXPECT_TRUE(got[1][0].m_Host);
  EXPECT_EQ(got[2][0].m_Id, MSG_PEER_WELCOME);
  EXPECT_FALSE(got[2][0].m_Host);
  EXPECT_NE(got[2][0].m_PeerId, got[3][0].m_PeerId);
  got.clear();
  const TOnlineBytes ready = OnlineEncode(sOnlineReady{1});
  send(2, PeerWireRecord(ready));
  EXPECT_TRUE(got[2].empty()) << "no record goes back to its sender";
  for (int to : {1, 3}) {
    ASSERT_EQ(got[to].size(), 1u) << to;
    EXPECT_EQ(got[to][0].m_Id, MSG_PEER_RECORD);
    EXPECT_EQ(got[to][0].m_Data, ready);
    EXPECT_EQ(got[to][0].m_From, hub.mPeerIdOf(2));
    EXPECT_FALSE(got[to][0].m_FromHost);
  }
  got.clear();
  send(1, PeerWireRecord(OnlineEncode(sOnlineNewDeal{3, false})));
  EXPECT_TRUE(got[2][0].m_FromHost);
}

TEST_F(PeerHub, AHostsKindFromAPeerARecordOfTheWrongSizeAndForgeriesAreDropped) {
  open(1, true);
  open(2, false);
  got.clear();
  TOnlineBytes longCall = OnlineEncode(sOnlineCall{0, 0, 16});
  longCall.push_back(0);
  const uint64_t dropped = hub.mDropped();
  for (const std::string& e : {PeerWireRecord(OnlineEncode(sOnlineStartTable())), PeerWireRecord(longCall),
                               PeerWireRecord(TOnlineBytes{5, 0, 0, 0}), rawRecord("zz"), rawRecord("0"),
                               // a sender who names itself the host
                               std::string("{\"m_msgID\":33156,\"m_msgStr\":\"{\\\"m_data\\\":\\\"0900000001000000\\\","
                                           "\\\"m_from\\\":1,\\\"m_fromHost\\\":true,\\\"m_msgID\\\":33156}\"}")})
    send(2, e);
  // The last one goes through, with the hub's own stamp, not the sender's.
  ASSERT_EQ(got[1].size(), 1u);
  EXPECT_EQ(got[1][0].m_From, hub.mPeerIdOf(2));
  EXPECT_FALSE(got[1][0].m_FromHost);
  EXPECT_EQ(hub.mDropped() - dropped, 5u);
}

TEST_F(PeerHub, SessionsAreApartAndEndWithTheirHost) {
  open(1, true, "A");
  open(2, false, "A");
  open(3, true, "B");
  open(4, false, "B");
  open(5, true, "A");   // a second host of A: refused
  open(6, false, "C");  // no such session
  EXPECT_EQ(got[5].back().m_Id, MSG_PEER_REFUSED);
  EXPECT_EQ(got[6].back().m_Id, MSG_PEER_REFUSED);
  got.clear();
  send(2, PeerWireRecord(OnlineEncode(sOnlineReady{0})));
  EXPECT_EQ(got[1].size(), 1u);
  EXPECT_TRUE(got[3].empty() && got[4].empty());
  got.clear();
  hub.mDisconnect(2);
  collect();
  ASSERT_EQ(got[1].size(), 1u);
  EXPECT_EQ(got[1][0].m_Id, MSG_PEER_GONE);
  EXPECT_FALSE(got[1][0].m_FromHost);
  got.clear();
  hub.mDisconnect(3);  // B's host: its peer is told and the session ends
  collect();
  ASSERT_EQ(got[4].size(), 1u);
  EXPECT_TRUE(got[4][0].m_FromHost);
  EXPECT_EQ(hub.mPeerSessionCount(), 1u);
  EXPECT_EQ(hub.mPeerIdOf(4), 0);
  // A peer of a session sends no table messages, and a name must be given.
  hub.mConnect(7);
  send(7, PeerWireOpen(true, "", "x"));
  EXPECT_EQ(got[7].back().m_Id, MSG_PEER_REFUSED);
}

}  // namespace
