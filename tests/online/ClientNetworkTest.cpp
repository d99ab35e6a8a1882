// The online client thread on loopback: our communications server as a process of its own, and
// the client as a guest at an unattended host's table, or as the host of its own table with a
// scripted guest.

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

#include "online/NetMsgIds.h"
#include "online/NetMsgReader.h"
#include "online/client/NetClientThread.h"
#include "online/host/HostSession.h"
#include "testkit/ScriptedGuestNet.h"
#include "tests/online/ClientUser.h"

namespace {

struct ClientOnLoopback : ::testing::Test {
  CServerProcess server;
  int port = 0;
  CClientUser user;
  sOnlineClientConfig config;
  void SetUp() override {
    // Machine speed: the limits a connection meets at a human pace are raised.
    port = server.mStart(VIVAZE_SERVER_PROGRAM, {"--quiet", "--rate", "100000", "--burst", "100000"});
    ASSERT_GT(port, 0);
    config.m_port = port;
    config.m_paced = false;
    config.m_tableName = "Loopback";
  }
};

struct UnattendedTable {
  CNetHostSession host;
  explicit UnattendedTable(int port) {
    host.m_thread.m_robots.m_pause = [](int) {};
    host.m_thread.m_robots.m_log = [](const std::string&) {};
    sUnattendedHost table;
    table.m_tableName = "Loopback";
    table.m_boards = 1;
    host.mConfigure(table, port);
    host.mStart();
  }
};

// The table may not be open yet when a guest asks for a seat: the client then goes back to the
// main menu, and the guest asks again.
std::unique_ptr<CNetClientThread> JoinWhenOpen(CClientUser& user, const sOnlineClientConfig& config) {
  for (int attempt = 0; attempt < 100; ++attempt) {
    auto client = std::make_unique<CNetClientThread>(user);
    client->mStart(config);
    user.mPlayUntil(*client, [&] { return user.m_backToMenu || client->mView().m_ownSeat != 4; },
                    std::chrono::seconds(20));
    if (!user.m_backToMenu && client->mView().m_ownSeat != 4) return client;
    client->mStop();
    user.m_backToMenu = false;
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
  return nullptr;
}

TEST_F(ClientOnLoopback, AGuestPlaysAWholeDealWithATakeBackAClaimAndAChatLine) {
  UnattendedTable table(port);
  config.m_userName = "Zoë";
  user.m_takeBackOnce = true;
  user.m_claimAtTrick = 6;
  user.m_chatLine = "Zoë: hello";
  std::unique_ptr<CNetClientThread> joined = JoinWhenOpen(user, config);
  ASSERT_TRUE(joined);
  CNetClientThread& client = *joined;
  ASSERT_TRUE(user.mPlayUntil(client, [&] {
    return (user.m_results >= 1 && client.mView().m_clientState == CLIENT_DEAL_SCORED) || user.m_backToMenu;
  }))
      << "state " << client.mView().m_clientState;
  ASSERT_FALSE(user.m_backToMenu) << user.m_backReason;
  const sOnlineClientView view = client.mView();
  client.mStop();
  table.host.mStop();

  EXPECT_EQ(view.m_ownSeat, 0);  // North, the first free seat
  EXPECT_EQ(view.m_seatNames[0], "Zoë");
  // The take-back was allowed (the host tells the one who asked), and the claim was made.
  EXPECT_TRUE(user.m_tookBack);
  EXPECT_TRUE(user.mSaw(UM_ONLINE_UNDO_ANSWER)) << ::testing::PrintToString(user.m_seen);
  EXPECT_TRUE(user.m_claimAllowed);
  EXPECT_TRUE(user.mSaw(UM_ONLINE_CLAIM_WAITING));
  ASSERT_TRUE(user.m_result);
  // The host's table and the guest's saw the same deal end.
  const CTableSupervisor& host = *table.host.m_thread.m_robots.m_ts;
  EXPECT_EQ(user.m_result->m_declarer, host.m_Declarer);
  EXPECT_EQ(user.m_result->m_contractLevel, host.m_ContractCall >> 4);
  EXPECT_EQ(user.m_result->m_tricksTaken, host.m_TricksWon[host.m_Declarer % 2]);
  EXPECT_EQ(view.m_clientState, CLIENT_DEAL_SCORED);
  ASSERT_TRUE(view.m_duplicateScore);
}

}  // namespace
