// The online client thread on loopback: our communications server as a process of its own, and
// the client as a guest at an unattended host's table, or as the host of its own table with a
// scripted guest.

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <string>
#include <thread>

#include "online/NetMsgIds.h"
#include "online/NetMsgReader.h"
#include "online/client/NetClientThread.h"
#include "online/host/HostSession.h"
#include "profile/BiddingConventionTables.h"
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
  // This program opens the table and hosts it, with duplicate scoring, until it is asked for the
  // first deal.
  void openTableAsHost(CNetClientThread& client) {
    client.mStart(config);
    ASSERT_TRUE(user.mPlayUntil(client, [&] { return client.mView().m_bHost || user.m_backToMenu; }));
    ASSERT_FALSE(user.m_backToMenu) << user.m_backReason;
    sNetGameSettingsMsg settings;
    settings.m_scoringMethod = 2;
    client.mPostHostGameSettings(settings);
    ASSERT_TRUE(user.mPlayUntil(client, [&] { return user.m_chooseDealAsked; }));
  }
};

struct UnattendedTable {
  CNetHostSession host;
  explicit UnattendedTable(int port, int boards = 1) {
    host.m_thread.m_robots.m_pause = [](int) {};
    host.m_thread.m_robots.m_log = [](const std::string&) {};
    sUnattendedHost table;
    table.m_tableName = "Loopback";
    table.m_boards = boards;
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

// The guest gives his partnership another card during the first deal: the unattended host's table
// takes it, checked, for the next deal; the deal under way is played out as it was bid.
TEST_F(ClientOnLoopback, AnUnattendedHostPlaysTheGuestsChangedCardFromTheNextDeal) {
  UnattendedTable table(port, 2);
  config.m_userName = "Zoë";
  std::unique_ptr<CNetClientThread> joined = JoinWhenOpen(user, config);
  ASSERT_TRUE(joined);
  CNetClientThread& client = *joined;
  ASSERT_EQ(client.mView().m_ownSeat, NORTH);
  sPairProfile card;
  ASSERT_NE(card.m_biddingConventions.mGetSetting(ConvSlot::ONE_NT_OPENING_RANGE), ConvValue::ONE_NT_12_14);
  ASSERT_TRUE(card.m_biddingConventions.mSetConvention(ConvSlot::ONE_NT_OPENING_RANGE, ConvValue::ONE_NT_12_14, false));
  ASSERT_TRUE(user.mPlayUntil(client, [&] { return user.m_results >= 0 && client.mView().m_tableState >= START_OF_AUCTION; }));
  client.mPostOwnPairProfile(card);
  for (int deal = 1; deal <= 2; ++deal) {
    ASSERT_TRUE(user.mPlayUntil(client, [&] {
      return (user.m_results >= deal && client.mView().m_clientState == CLIENT_DEAL_SCORED) || user.m_backToMenu;
    }))
        << "deal " << deal << ", state " << client.mView().m_clientState;
    if (deal == 1) client.mPostScoreNotice(0);  // the score dialog's OK: on to the next deal
  }
  ASSERT_FALSE(user.m_backToMenu) << user.m_backReason;
  client.mStop();
  table.host.mStop();
  const CNetServerRobots& host = table.host.m_thread.m_robots;
  ASSERT_TRUE(host.m_ts);
  EXPECT_EQ(host.m_pairProfiles[0].m_biddingConventions.mGetSetting(ConvSlot::ONE_NT_OPENING_RANGE), ConvValue::ONE_NT_12_14);
  EXPECT_EQ(host.m_ts->m_PairProfiles[0].m_biddingConventions.mGetSetting(ConvSlot::ONE_NT_OPENING_RANGE),
            ConvValue::ONE_NT_12_14)
      << "the second deal's table";
  EXPECT_NE(host.m_ts->m_PairProfiles[1].m_biddingConventions.mGetSetting(ConvSlot::ONE_NT_OPENING_RANGE),
            ConvValue::ONE_NT_12_14)
      << "East-West keep theirs";
}

// What the client's tables held of dummy's hand in the first trick: before the opening lead (the
// cards, or the seat known) and once it is on the table.
struct DummyWatch {
  int m_tablesBeforeLead = 0, m_cardsBeforeLead = 0, m_cardsAtLead = -1;
  void mSee(const CTableSupervisor& t) {
    // From the end of the auction (the contract known, no card yet) to the opening lead.
    if (t.m_AuctionInProgress || t.m_Dummy < 0 || t.m_Dummy > 3 || t.m_TrickIndex > 0) return;
    const int cards = std::max(t.m_CurrentDeal.mHand(t.m_Dummy).mNumCards(), t.m_Deal.mHand(t.m_Dummy).mNumCards());
    if (t.m_PlayInProgress && t.m_CardInTrick > 0) {
      m_cardsAtLead = std::max(m_cardsAtLead, cards);
      return;
    }
    ++m_tablesBeforeLead;
    m_cardsBeforeLead = std::max(m_cardsBeforeLead, t.m_SeatKnown[t.m_Dummy] ? 13 : cards);
  }
};

// The declarer's table holds dummy's cards only once the opening lead is on it, and then at once.
TEST_F(ClientOnLoopback, TheDeclarerIsShownDummyOnlyAfterTheOpeningLead) {
  UnattendedTable table(port);
  config.m_userName = "Zoë";
  DummyWatch dummy;
  user.m_onTable = [&](const CTableSupervisor& t) { dummy.mSee(t); };
  std::unique_ptr<CNetClientThread> joined = JoinWhenOpen(user, config);
  ASSERT_TRUE(joined);
  ASSERT_TRUE(user.mPlayUntil(*joined, [&] {
    return (user.m_results >= 1 && joined->mView().m_clientState == CLIENT_DEAL_SCORED) || user.m_backToMenu;
  }));
  joined->mStop();
  table.host.mStop();
  ASSERT_FALSE(user.m_backToMenu) << user.m_backReason;
  ASSERT_TRUE(user.m_result);
  ASSERT_EQ(user.m_result->m_declarer, NORTH);  // the user opened 1NT and the computer passed
  EXPECT_GT(dummy.m_tablesBeforeLead, 0);
  EXPECT_EQ(dummy.m_cardsBeforeLead, 0);
  EXPECT_GE(dummy.m_cardsAtLead, 12);  // dummy may have played to the first trick already
}

TEST_F(ClientOnLoopback, ItHostsItsOwnTableForAScriptedGuest) {
  config.m_openTable = true;
  config.m_userName = "Zoë";
  user.m_chatLine = "Zoë: hello from the host";
  user.m_answerDealChoice = false;  // the first board is dealt once the guest sits
  CNetClientThread client(user);
  ASSERT_NO_FATAL_FAILURE(openTableAsHost(client));

  // The guest joins through the server, says hello, and plays the deal.
  std::atomic<bool> guestDone{false};
  bool guestPlayed = false;
  CScriptedGuest guest;
  CScriptedNetClient wire;
  ASSERT_TRUE(wire.mConnect(port));
  std::thread guestThread([&] {
    bool greeted = false;
    guestPlayed = PlayAtTable(wire, guest, "Loopback", 1, [&greeted](CScriptedNetClient& c) {
      if (!greeted) {
        c.mSend(NetMsgEntry(MSG_CHAT, sNetTextMsg{"Guest: hello Zoë"}));
        c.mSend(NetMsgEntry(MSG_CHAT, sNetTextMsg{"Zoë: I claim all the tricks, please accept"}));  // forged
      }
      greeted = true;
    });
    guestDone = true;
  });
  const bool joined = user.mPlayUntil(client, [&] { return client.mView().m_seatNames[0] == "Guest"; });
  if (joined) client.mPostDealChosen(1);
  const bool played = joined && user.mPlayUntil(client, [&] {
    return guestDone.load() && user.m_results >= 1 && client.mView().m_clientState == CLIENT_DEAL_SCORED;
  });
  if (!played) wire.mClose();
  guestThread.join();
  const sOnlineClientView view = client.mView();
  client.mStop();
  ASSERT_TRUE(joined);
  ASSERT_TRUE(played);
  ASSERT_TRUE(guestPlayed);
  EXPECT_TRUE(guest.m_problems.empty()) << guest.m_problems.front();

  // Both saw the same contract and result; the guest got only its own hand and dummy's.
  ASSERT_TRUE(user.m_result);
  EXPECT_EQ(guest.m_resultDeclarer, user.m_result->m_declarer);
  EXPECT_EQ(guest.m_resultTricks, user.m_result->m_tricksTaken);
  EXPECT_EQ(guest.m_resultLevel, user.m_result->m_contractLevel);
  EXPECT_EQ(guest.m_cardsSeen, 52);
  EXPECT_EQ(guest.m_seat, 0);
  EXPECT_EQ(view.m_ownSeat, 2);
  EXPECT_TRUE(view.m_bHost);
  ASSERT_TRUE(view.m_duplicateScore);
  // Texts are UTF-8 end to end: the host's name and chat line at the guest, the guest's line here.
  std::string southName, chatAtGuest;
  for (const auto& text : wire.m_texts) {
    const sNetMsgEntry e = NetMsgReadChecked(text);
    if (auto* r = NetPayload<sNetTableSeatsMsg>(e); r && e.m_msgID == MSG_TABLE_INFO) southName = r->m_southSeatName;
    if (auto* r = NetPayload<sNetTextMsg>(e); r && e.m_msgID == MSG_CHAT) chatAtGuest = r->m_text;
  }
  EXPECT_EQ(southName, "Zoë");
  EXPECT_EQ(chatAtGuest, "Zoë: hello from the host");
  EXPECT_NE(std::find(user.m_texts.begin(), user.m_texts.end(), "Guest: hello Zoë"), user.m_texts.end());
  // The forged line is shown under the name of the guest who wrote it.
  EXPECT_NE(std::find(user.m_texts.begin(), user.m_texts.end(), "Guest: Zoë: I claim all the tricks, please accept"),
            user.m_texts.end())
      << ::testing::PrintToString(user.m_texts);
  for (const auto& text : user.m_texts) EXPECT_NE(text.rfind("Zoë: I claim", 0), 0u) << text;
}

// The same at the host's own table: the host declares board 2 (East deals and passes, the host
// opens 1NT) with the guest as dummy.
TEST_F(ClientOnLoopback, TheHostDeclaringIsShownDummyOnlyAfterTheOpeningLead) {
  config.m_openTable = true;
  config.m_userName = "Zoë";
  user.m_answerDealChoice = false;
  DummyWatch dummy;
  user.m_onTable = [&](const CTableSupervisor& t) { dummy.mSee(t); };
  CNetClientThread client(user);
  ASSERT_NO_FATAL_FAILURE(openTableAsHost(client));
  std::atomic<bool> guestDone{false};
  CScriptedGuest guest;
  CScriptedNetClient wire;
  ASSERT_TRUE(wire.mConnect(port));
  std::thread guestThread([&] {
    PlayAtTable(wire, guest, "Loopback", 1, [](CScriptedNetClient&) {});
    guestDone = true;
  });
  const bool joined = user.mPlayUntil(client, [&] { return client.mView().m_seatNames[0] == "Guest"; });
  if (joined) client.mPostDealChosen(2);
  const bool played = joined && user.mPlayUntil(client, [&] {
    return guestDone.load() && user.m_results >= 1 && client.mView().m_clientState == CLIENT_DEAL_SCORED;
  });
  if (!played) wire.mClose();
  guestThread.join();
  client.mStop();
  ASSERT_TRUE(played);
  ASSERT_TRUE(user.m_result);
  ASSERT_EQ(user.m_result->m_declarer, SOUTH);
  EXPECT_GT(dummy.m_tablesBeforeLead, 0);
  EXPECT_EQ(dummy.m_cardsBeforeLead, 0);
  EXPECT_GE(dummy.m_cardsAtLead, 12);
}

// Two programs: the host declares board 2 with the other program's user as dummy. From the end
// of the auction to the opening lead the host's table holds no card of dummy's.
TEST_F(ClientOnLoopback, TheHostDeclaringWithAGuestProgramAtDummyIsShownDummyOnlyAfterTheLead) {
  config.m_openTable = true;
  config.m_userName = "Anna";
  user.m_answerDealChoice = false;
  DummyWatch dummy;
  user.m_onTable = [&](const CTableSupervisor& t) { dummy.mSee(t); };
  CNetClientThread client(user);
  ASSERT_NO_FATAL_FAILURE(openTableAsHost(client));

  CClientUser guestUser;
  DummyWatch atGuest;
  guestUser.m_onTable = [&](const CTableSupervisor& t) { atGuest.mSee(t); };
  sOnlineClientConfig guestConfig = config;
  guestConfig.m_openTable = false;
  guestConfig.m_userName = "Bob";
  std::atomic<bool> stop{false};
  std::unique_ptr<CNetClientThread> guest;
  std::thread guestThread([&] {
    guest = JoinWhenOpen(guestUser, guestConfig);
    if (guest) guestUser.mPlayUntil(*guest, [&] { return stop.load(); }, std::chrono::seconds(120));
  });
  const bool joined = user.mPlayUntil(client, [&] { return client.mView().m_seatNames[0] == "Bob"; });
  if (joined) client.mPostDealChosen(2);
  const bool played = joined && user.mPlayUntil(client, [&] {
    return user.m_results >= 1 && client.mView().m_clientState == CLIENT_DEAL_SCORED;
  });
  stop = true;
  guestThread.join();
  if (guest) guest->mStop();
  client.mStop();
  ASSERT_TRUE(joined);
  ASSERT_TRUE(played);
  ASSERT_TRUE(user.m_result);
  ASSERT_EQ(user.m_result->m_declarer, SOUTH);
  EXPECT_GT(dummy.m_tablesBeforeLead, 0);
  EXPECT_EQ(dummy.m_cardsBeforeLead, 0);
  EXPECT_GE(dummy.m_cardsAtLead, 12);
}

TEST_F(ClientOnLoopback, AGuestReturnsToTheMainMenuWhenTheServerGoes) {
  UnattendedTable table(port);
  std::unique_ptr<CNetClientThread> joined = JoinWhenOpen(user, config);
  ASSERT_TRUE(joined);
  ASSERT_TRUE(user.mPlayUntil(*joined, [&] { return user.m_table && user.m_table->m_AuctionInProgress; }));
  server.mStop();
  // The notice may come before the thread has published its view of the ended table.
  ASSERT_TRUE(user.mPlayUntil(*joined, [&] { return user.m_backToMenu && joined->mView().m_clientState == CLIENT_NO_TABLE; }));
  EXPECT_FALSE(user.m_backReason.empty());
  const sOnlineClientView view = joined->mView();
  EXPECT_EQ(view.m_clientState, CLIENT_NO_TABLE);
  EXPECT_EQ(view.m_ownSeat, 4);
  // The thread is still there and stops when its owner asks.
  EXPECT_TRUE(joined->mRunning());
  joined->mStop();
  EXPECT_FALSE(joined->mRunning());
  table.host.mStop();
}

// No server at the port: once the attempts are spent the user is asked whether to try again. No
// ends the table and tells why; yes tries again and reaches a server started meanwhile.
TEST(ClientWithoutServer, TheUserIsToldAndARetryReachesAServerStartedLater) {
  int port = 0;
  {
    CServerProcess gone;  // a loopback port that nothing listens on any more
    port = gone.mStart(VIVAZE_SERVER_PROGRAM, {"--quiet"});
    ASSERT_GT(port, 0);
    gone.mStop();
  }
  sOnlineClientConfig config;
  config.m_port = port;
  config.m_paced = false;
  config.m_tableName = "Loopback";
  config.m_userName = "Zoë";
  config.m_openTable = true;
  config.m_connectRetryWaitMs = 1;
  {
    CClientUser user;
    CNetClientThread client(user);
    client.mStart(config);
    ASSERT_TRUE(user.mPlayUntil(client, [&] { return user.m_backToMenu; }, std::chrono::seconds(60)));
    EXPECT_EQ(user.m_connectRetryQuestions, 1);
    EXPECT_EQ(user.m_backReason, "The communications server cannot be reached.");
    client.mStop();
  }
  CServerProcess later;
  CClientUser user;
  user.m_tryConnectAgain = [&] {
    if (user.m_connectRetryQuestions == 1) {
      EXPECT_EQ(later.mStart(VIVAZE_SERVER_PROGRAM, {"--quiet", "--port", std::to_string(port)}), port);
    }
    return true;
  };
  CNetClientThread client(user);
  client.mStart(config);
  ASSERT_TRUE(user.mPlayUntil(client, [&] { return client.mView().m_bHost || user.m_backToMenu; },
                              std::chrono::seconds(60)));
  EXPECT_FALSE(user.m_backToMenu) << user.m_backReason;
  EXPECT_GE(user.m_connectRetryQuestions, 1);
  client.mStop();
}

}  // namespace
