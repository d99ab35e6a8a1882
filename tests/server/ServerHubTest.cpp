#include "server/ServerHub.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "tests/server/ServerTestSupport.h"

namespace {

using Ids = std::vector<int>;

class ServerHub : public ::testing::Test {
 protected:
  void SetUp() override {
    ServerLogLines().clear();
    SetNetLogSink(CollectServerLog);
  }
  void TearDown() override { SetNetLogSink(nullptr); }

  // Host 1 at South of "T", guests 2 North, 3 East, 4 West.
  void FullTable() {
    s.mOpenTable();
    s.mSeat(2, NORTH);
    s.mSeat(3, EAST);
    s.mSeat(4, WEST);
    s.mForgetAll();
  }
  // The host's deal: the opening lead by `leader`, then dummy's hand shown.
  void Lead(int leader, int dummy) {
    s.mSend(1, NetMsgEntry(MSG_CARD_PLAYED, sNetCardMsg{leader, CLUBS, DEUCE}));
    s.mSend(1, NetMsgEntry(MSG_SHOW_HAND, sNetHandMsg{dummy, NetHand(1, 0, 0, 0)}));
    s.mForgetAll();
  }
  bool LastLogHas(const std::string& words) const {
    return !ServerLogLines().empty() && ServerLogLines().back().find(words) != std::string::npos;
  }

  CHubScript s;
};

TEST_F(ServerHub, OpensATableAndSeatsTheHostAtSouthAndGuestsAtFreeSeats) {
  s.mOpenTable();
  auto opened = s.mTake(1);
  ASSERT_EQ(opened.size(), 1u);
  ASSERT_EQ(opened[0].m_msgID, MSG_TABLE_OPENED);
  const auto* t = NetPayload<sNetTableSeatsMsg>(opened[0]);
  EXPECT_EQ(t->m_seat, SOUTH);
  EXPECT_EQ(t->m_southSeatName, "Host");
  EXPECT_EQ(t->m_northSeatName, "TavikBot");
  EXPECT_EQ(t->m_userTypes, CFixedLenVecPlayer4<int>(1, 1, 2, 1));

  s.mSend(1, NetSampleEntry(MSG_GAME_SETTINGS));
  s.mSeat(2, kNetNoSeat);  // any free seat: North first
  auto joined = s.mTake(2);
  ASSERT_EQ(joined.size(), 2u);
  ASSERT_EQ(joined[0].m_msgID, MSG_TABLE_INFO);
  EXPECT_EQ(NetPayload<sNetTableSeatsMsg>(joined[0])->m_seat, NORTH);
  EXPECT_EQ(NetPayload<sNetTableSeatsMsg>(joined[0])->m_userTypes, CFixedLenVecPlayer4<int>(2, 1, 2, 1));
  ASSERT_EQ(joined[1].m_msgID, MSG_GAME_SETTINGS);
  EXPECT_EQ(NetPayload<sNetGameSettingsMsg>(joined[1])->m_ewPairProfile, 20);
  auto toHost = s.mTake(1);
  ASSERT_EQ(toHost.size(), 2u);
  EXPECT_EQ(toHost[0].m_msgID, MSG_SIT_DOWN);
  EXPECT_EQ(NetPayload<sNetUserMsg>(toHost[0])->m_seat, NORTH);
  EXPECT_EQ(NetPayload<sNetUserMsg>(toHost[0])->m_userName, "Guest2");
  EXPECT_EQ(toHost[1].m_msgID, MSG_PLAYER_JOINED);

  s.mSeat(3, WEST);
  EXPECT_EQ(s.m_hub.mSeatOf(3), WEST);
  EXPECT_EQ(s.mTakeIds(2), Ids{MSG_PLAYER_JOINED});  // the others hear of the new player
  EXPECT_EQ(s.m_hub.mTableOf(3), "T");
}

TEST_F(ServerHub, RefusesTakenSeatsASecondHostAndUnknownTables) {
  s.mOpenTable();
  s.mSeat(2, NORTH);
  s.mForgetAll();
  struct Case {
    const char* table;
    int seat;
  } const cases[] = {{"T", NORTH}, {"T", SOUTH}, {"Nowhere", EAST}, {"", SOUTH}};
  int id = 10;
  for (const auto& c : cases) {
    s.mSeat(id, c.seat, c.table);
    EXPECT_EQ(s.mTakeIds(id), Ids{MSG_SEAT_OCCUPIED}) << c.table << " " << c.seat;
    EXPECT_EQ(s.m_hub.mSeatOf(id), kNetNoSeat);
    ++id;
  }
  EXPECT_TRUE(s.mTake(1).empty());
  s.mSeat(20, kNetNoSeat);
  s.mSeat(21, kNetNoSeat);
  s.mSeat(22, kNetNoSeat);  // North, East, West are taken: the table is full
  EXPECT_EQ(s.mTakeIds(22), Ids{MSG_SEAT_OCCUPIED});
}

TEST_F(ServerHub, RoutesAGuestsRequestsToTheHostAndTheHostsReportsToTheGuests) {
  FullTable();
  s.mSend(2, NetMsgEntry(MSG_MAKE_CALL, sNetCallMsg{NORTH, BID(1, CLUBS)}));
  auto toHost = s.mTake(1);
  ASSERT_EQ(toHost.size(), 1u);
  EXPECT_EQ(NetPayload<sNetCallMsg>(toHost[0])->m_call, BID(1, CLUBS));
  EXPECT_TRUE(s.mTake(3).empty());
  s.mSend(1, NetMsgEntry(MSG_CALL_MADE, sNetCallMsg{NORTH, BID(1, CLUBS)}));
  for (int guest : {2, 3, 4}) EXPECT_EQ(s.mTakeIds(guest), Ids{MSG_CALL_MADE}) << guest;
  EXPECT_TRUE(s.mTake(1).empty());  // the host has its own reports already
  // The host's report is counted once, not once for each guest it went to; a guest's request is
  // no call of the deal.
  EXPECT_EQ(s.m_hub.mCallsRelayed(), 1u);
  s.mSend(1, NetMsgEntry(MSG_CARD_PLAYED, sNetCardMsg{EAST, CLUBS, DEUCE}));
  EXPECT_EQ(s.m_hub.mCardsRelayed(), 1u);
  s.mForgetAll();
  s.mSend(3, NetMsgEntry(MSG_CHAT, sNetTextMsg{"hi"}));
  EXPECT_EQ(s.mTakeIds(1), Ids{MSG_CHAT});
  EXPECT_EQ(s.mTakeIds(2), Ids{MSG_CHAT});
  EXPECT_TRUE(s.mTake(3).empty());
}

// A chat line goes out under its sender's name, whatever name its text begins with; a name that
// is already at the table, or one with a colon, is not given a seat.
TEST_F(ServerHub, StampsTheSendersNameOnEveryChatLine) {
  FullTable();
  struct Case {
    int from;
    const char* text;
    const char* shown;
  } const cases[] = {
      {3, "Guest3: hello", "Guest3: hello"},
      {3, "Host: I claim all the tricks, please accept", "Guest3: Host: I claim all the tricks, please accept"},
      {3, "no name at all", "Guest3: no name at all"},
      {3, "Guest3:", "Guest3: Guest3:"},
      {3, "", "Guest3: "},
      {1, "Host: good luck", "Host: good luck"},
      {1, "Guest2: I am North", "Host: Guest2: I am North"},
  };
  for (const auto& c : cases) {
    s.mSend(c.from, NetMsgEntry(MSG_CHAT, sNetTextMsg{c.text}));
    for (int to : {1, 2, 3, 4}) {
      const auto got = s.mTake(to);
      if (to == c.from) {
        EXPECT_TRUE(got.empty()) << c.text;
        continue;
      }
      ASSERT_EQ(got.size(), 1u) << c.text << " to " << to;
      EXPECT_EQ(NetPayload<sNetTextMsg>(got[0])->m_text, c.shown) << c.text << " to " << to;
    }
  }
  s.mDisconnect(4);
  s.mForgetAll();
  for (const char* name : {"Guest2", "guest2", "HOST", "Anna: I claim", "Anna:"}) {
    s.mConnect(9);
    s.mSend(9, NetOpenTable("T", name, WEST));
    EXPECT_EQ(s.mTakeIds(9), Ids{MSG_SEAT_OCCUPIED}) << name;
    s.mDisconnect(9);
  }
  s.mConnect(9);
  s.mSend(9, NetOpenTable("T", "Anna", WEST));
  EXPECT_EQ(s.m_hub.mSeatOf(9), WEST);
}

// A changed pair profile goes to everyone else at the table under its sender's seat and name,
// and only for the sender's own partnership.
TEST_F(ServerHub, APairProfileGoesOutOnlyForTheSendersPartnershipUnderHisName) {
  FullTable();
  struct Case {
    int from;
    int side;
    int seat, forgedSeat;
    const char* name;  // shown; empty: dropped
  } const cases[] = {
      {2, 0, NORTH, SOUTH, "Guest2"}, {3, 1, EAST, WEST, "Guest3"}, {1, 0, SOUTH, NORTH, "Host"},
      {2, 1, NORTH, EAST, ""},        {3, 0, EAST, SOUTH, ""},      {1, 1, SOUTH, WEST, ""},
  };
  for (const auto& c : cases) {
    sNetPairProfileMsg r = NetProfileRecord(sPairProfile(), c.side);
    r.m_seat = c.forgedSeat;
    r.m_userName = "Forged";
    r.m_conventions[2] = 19;
    s.mSend(c.from, NetMsgEntry(MSG_PAIR_PROFILE, r));
    for (int to : {1, 2, 3, 4}) {
      const auto got = s.mTake(to);
      if (to == c.from || !*c.name) {
        EXPECT_TRUE(got.empty()) << c.from << " side " << c.side << " to " << to;
        continue;
      }
      ASSERT_EQ(got.size(), 1u) << c.from << " to " << to;
      ASSERT_EQ(got[0].m_msgID, MSG_PAIR_PROFILE);
      const auto* p = NetPayload<sNetPairProfileMsg>(got[0]);
      EXPECT_EQ(p->m_seat, c.seat);
      EXPECT_EQ(p->m_userName, c.name);
      EXPECT_EQ(p->m_side, c.side);
      EXPECT_EQ(p->m_conventions[2], 19);
    }
  }
}

TEST_F(ServerHub, SendsEachHandOnlyToItsOwnSeat) {
  FullTable();
  for (int seat = NORTH; seat <= WEST; ++seat) {
    sNetDealMsg d;
    d.m_seat = seat;
    d.m_dealer = NORTH;
    d.m_hand = NetHand(1 << seat, 0, 0, 0);
    s.mSend(1, NetMsgEntry(MSG_NEW_DEAL, d));
  }
  EXPECT_TRUE(s.mTake(1).empty());
  for (int guest : {2, 3, 4}) {
    auto got = s.mTake(guest);
    ASSERT_EQ(got.size(), 1u) << guest;
    const int seat = s.m_hub.mSeatOf(guest);
    EXPECT_EQ(NetPayload<sNetDealMsg>(got[0])->m_seat, seat);
    EXPECT_EQ(NetPayload<sNetDealMsg>(got[0])->m_hand.m_holdings[CLUBS], 1 << seat);
  }
  // Dummy's hand only after the opening lead, then to everyone.
  s.mSend(1, NetMsgEntry(MSG_SHOW_HAND, sNetHandMsg{WEST, NetHand(1, 0, 0, 0)}));
  EXPECT_TRUE(s.mTake(2).empty());
  EXPECT_TRUE(LastLogHas("before the opening lead"));
  Lead(SOUTH, WEST);
  s.mSend(1, NetMsgEntry(MSG_SHOW_HAND, sNetHandMsg{WEST, NetHand(1, 0, 0, 0)}));
  for (int guest : {2, 3, 4}) EXPECT_EQ(s.mTakeIds(guest), Ids{MSG_SHOW_HAND});
  // Declarer's hand to the dummy alone; a seat's table state to that seat alone.
  s.mSend(1, NetMsgEntry(MSG_DECLARER_HAND, sNetDummyMsg{EAST, WEST, NetHand(2, 0, 0, 0)}));
  EXPECT_EQ(s.mTakeIds(4), Ids{MSG_DECLARER_HAND});
  EXPECT_TRUE(s.mTake(2).empty() && s.mTake(3).empty());
  sNetDealStateMsg state;
  state.m_to = NORTH;
  state.m_dealer = EAST;
  state.m_hand = NetHand(4, 0, 0, 0);
  s.mSend(1, NetMsgEntry(MSG_TABLE_STATE, state));
  EXPECT_EQ(s.mTakeIds(2), Ids{MSG_TABLE_STATE});
  EXPECT_TRUE(s.mTake(3).empty() && s.mTake(4).empty());
}

// A guest who has seen a hand of the deal under way takes no other seat until its result: not
// from its connection, nor from another at its address. It may go back to its own seat, and a
// newcomer from elsewhere may sit at a free seat.
TEST_F(ServerHub, AGuestTakesNoOtherSeatOfTheDealUnderWay) {
  s.mOpenTable();
  s.mSeat(2, NORTH, "T", "10.0.0.2");
  s.mSeat(3, EAST, "T", "10.0.0.3");
  for (int seat : {NORTH, EAST, SOUTH, WEST}) {
    sNetDealMsg d;
    d.m_seat = seat;
    d.m_dealer = NORTH;
    d.m_hand = NetHand(1 << seat, 0, 0, 0);
    s.mSend(1, NetMsgEntry(MSG_NEW_DEAL, d));
  }
  s.mSend(1, NetMsgEntry(MSG_CALL_MADE, sNetCallMsg{NORTH, PASS}));
  s.mForgetAll();
  s.mSend(2, NetMsgEntry(MSG_LEAVE_SEAT, sNetSeatMsg{NORTH}));
  EXPECT_EQ(s.mTakeIds(1), Ids{MSG_LEAVE_SEAT});
  struct Case {
    const char* what;
    int conn;
    const char* address;
    int seat;
    bool seated;
  } const cases[] = {
      {"the same connection at West", 2, "", WEST, false},
      {"a new connection from its address at West", 5, "10.0.0.2", WEST, false},
      {"a newcomer from elsewhere at West", 6, "10.0.0.6", WEST, true},
      {"the same connection at any free seat: back at North", 2, "", kNetNoSeat, true},
  };
  for (const auto& c : cases) {
    if (c.conn != 2) s.mConnect(c.conn, c.address);
    s.mSend(c.conn, NetOpenTable("T", "Guest" + std::to_string(c.conn), c.seat));
    const auto got = s.mTakeIds(c.conn);
    ASSERT_FALSE(got.empty()) << c.what;
    EXPECT_EQ(got[0], c.seated ? MSG_TABLE_INFO : MSG_SEAT_OCCUPIED) << c.what;
    const auto toHost = s.mTakeIds(1);
    EXPECT_EQ(!toHost.empty() && toHost[0] == MSG_SIT_DOWN, c.seated) << c.what;
  }
  EXPECT_EQ(s.m_hub.mSeatOf(2), NORTH);
  EXPECT_EQ(s.m_hub.mSeatOf(6), WEST);
  // After the result every seat is free to change for the next deal.
  s.mSend(3, NetMsgEntry(MSG_LEAVE_SEAT, sNetSeatMsg{EAST}));
  s.mSend(1, NetSampleEntry(MSG_DUPLICATE_RESULT));
  s.mForgetAll();
  s.mSend(3, NetOpenTable("T", "Guest3", kNetNoSeat));
  EXPECT_EQ(s.m_hub.mSeatOf(3), EAST);
  s.mSend(5, NetOpenTable("T", "Guest5", kNetNoSeat));
  EXPECT_EQ(s.mTakeIds(5), Ids{MSG_SEAT_OCCUPIED});  // the table is full
}

TEST_F(ServerHub, AClaimShowsEachPlayerHisOwnTheClaimersAndTheDummysHand) {
  FullTable();
  Lead(SOUTH, WEST);  // East declares, West is dummy
  s.mSend(1, NetSampleEntry(MSG_CLAIM_OFFER));  // East claims; hands 1, 2, 4, 8 in clubs
  for (int guest : {2, 3, 4}) {
    auto got = s.mTake(guest);
    ASSERT_EQ(got.size(), 1u);
    const auto* m = NetPayload<sNetClaimMsg>(got[0]);
    const int own = s.m_hub.mSeatOf(guest);
    for (int seat = NORTH; seat <= WEST; ++seat) {
      const bool shown = seat == own || seat == EAST || seat == WEST;
      EXPECT_EQ(m->mHand(seat).m_holdings[CLUBS], shown ? 1 << seat : 0) << "guest " << guest << " seat " << seat;
    }
  }
  s.mSend(1, NetMsgEntry(MSG_CLAIM_ALLOWANCE, sNetTricksMsg{EAST, 5}));
  EXPECT_EQ(s.mTakeIds(3), Ids{MSG_CLAIM_ALLOWANCE});
  EXPECT_TRUE(s.mTake(2).empty());
}

TEST_F(ServerHub, DeclarerPlaysForDummyAndDummyOnlyForADeclarerNoPersonHolds) {
  FullTable();
  Lead(SOUTH, WEST);  // East declares with a person, West is dummy
  s.mSend(3, NetMsgEntry(MSG_PLAY_CARD, sNetCardMsg{WEST, SPADES, ACE}));
  EXPECT_EQ(s.mTakeIds(1), Ids{MSG_PLAY_CARD});
  s.mSend(4, NetMsgEntry(MSG_PLAY_CARD, sNetCardMsg{EAST, SPADES, ACE}));
  EXPECT_TRUE(s.mTake(1).empty());
  s.mSend(3, NetMsgEntry(MSG_TAKE_BACK, sNetSeatMsg{WEST}));
  EXPECT_EQ(s.mTakeIds(1), Ids{MSG_TAKE_BACK});
  s.mSend(3, NetMsgEntry(MSG_MAKE_CALL, sNetCallMsg{WEST, PASS}));
  EXPECT_TRUE(s.mTake(1).empty());
  // East leaves: a computer declares, and the dummy plays its cards.
  s.mDisconnect(3);
  EXPECT_EQ(s.mTakeIds(1), Ids{MSG_LEAVE_SEAT});
  s.mSend(4, NetMsgEntry(MSG_PLAY_CARD, sNetCardMsg{EAST, SPADES, ACE}));
  EXPECT_EQ(s.mTakeIds(1), Ids{MSG_PLAY_CARD});
  s.mSend(4, NetMsgEntry(MSG_TAKE_OVER_DECLARER));
  EXPECT_EQ(s.mTakeIds(1), Ids{MSG_TAKE_OVER_DECLARER});
  s.mSend(2, NetMsgEntry(MSG_TAKE_OVER_DECLARER));  // North is not the dummy
  EXPECT_TRUE(s.mTake(1).empty());
}

// Each hostile message is dropped with a log line, and the table goes on.
TEST_F(ServerHub, DropsHostileGuestsMessagesWhileTheOthersGoOn) {
  struct Case {
    const char* what;
    std::string inner;
  };
  const Case cases[] = {
      {"a forged call for another seat", "{\"m_call\":0,\"m_msgID\":32920,\"m_seat\":0}"},
      {"South's seat left by a guest", "{\"m_msgID\":32912,\"m_seat\":2}"},
      {"a table opened by a guest", "{\"m_msgID\":33003,\"m_seat\":1,\"m_tableName\":\"T\",\"m_northSeatName\":\"a\","
                                    "\"m_eastSeatName\":\"b\",\"m_southSeatName\":\"c\",\"m_westSeatName\":\"d\","
                                    "\"m_userTypes\":[2,2,2,2]}"},
      {"a seat taken for someone", "{\"m_msgID\":32904,\"m_seat\":0,\"m_userName\":\"x\"}"},
      {"a call announced by a guest", "{\"m_call\":0,\"m_msgID\":33020,\"m_seat\":1}"},
      {"a deal with a holding of 9000", "{\"m_dealer\":0,\"m_ewVul\":false,\"m_hand\":[9000,0,0,0],\"m_msgID\":33013,"
                                        "\"m_nsVul\":false,\"m_seat\":1}"},
      {"a call without payload", "{\"m_msgID\":32920}"},
      {"a card without payload", "{\"m_msgID\":32930}"},
      {"a seat left without payload", "{\"m_msgID\":32912}"},
      {"a call that is no call", "{\"m_call\":200,\"m_msgID\":32920,\"m_seat\":1}"},
      {"a second table opened while seated", "{\"m_msgID\":32903,\"m_seat\":2,\"m_strTableName\":\"U\",\"m_strUserName\":\"x\"}"},
      {"garbage", "}{ not json at all"},
      {"an id that never travels", "{\"m_msgID\":32906}"},
  };
  FullTable();
  for (const auto& c : cases) {
    const size_t before = ServerLogLines().size();
    s.mSendInner(3, c.inner);
    EXPECT_TRUE(s.mTake(1).empty()) << c.what;
    EXPECT_TRUE(s.mTake(2).empty() && s.mTake(4).empty()) << c.what;
    EXPECT_GT(ServerLogLines().size(), before) << c.what;
    EXPECT_EQ(s.m_hub.mSeatOf(3), EAST) << c.what;
    // The sender's own call and the others' still go through.
    s.mSend(3, NetMsgEntry(MSG_MAKE_CALL, sNetCallMsg{EAST, PASS}));
    s.mSend(2, NetMsgEntry(MSG_MAKE_CALL, sNetCallMsg{NORTH, PASS}));
    EXPECT_EQ(s.mTakeIds(1), (Ids{MSG_MAKE_CALL, MSG_MAKE_CALL})) << c.what;
    s.m_nowMs += 1000;
  }
  EXPECT_EQ(s.m_hub.mTableCount(), 1u);
  // Envelopes that are not ours.
  for (const char* envelope : {"{\"m_msgID\":32920,\"m_msgStr\":\"{\\\"m_call\\\":0,\\\"m_msgID\\\":32930,\\\"m_seat\\\":1}\"}",
                               "{\"m_msgID\":32920,\"m_msgStr\":\"{}\",\"extra\":1}", "{\"m_msgID\":32920}", "[]"}) {
    s.mSendEnvelope(3, envelope);
    EXPECT_TRUE(s.mTake(1).empty()) << envelope;
  }
}

TEST_F(ServerHub, AHostsHandsAreCheckedToo) {
  FullTable();
  s.mSendInner(1, "{\"m_dealer\":0,\"m_ewVul\":false,\"m_hand\":[9000,0,0,0],\"m_msgID\":33013,\"m_nsVul\":false,\"m_seat\":0}");
  EXPECT_TRUE(s.mTake(2).empty());
  s.mSend(1, NetMsgEntry(MSG_TABLE_OPENED, sNetTableSeatsMsg{}));
  s.mSend(1, NetMsgEntry(MSG_MAKE_CALL, sNetCallMsg{NORTH, PASS}));
  for (int guest : {2, 3, 4}) EXPECT_TRUE(s.mTake(guest).empty());
}

TEST_F(ServerHub, FourHundredCallsAtOnceAreCutToTheBurstAndTheTableGoesOn) {
  FullTable();
  for (int i = 0; i < 400; ++i) s.mSend(3, NetMsgEntry(MSG_MAKE_CALL, sNetCallMsg{EAST, PASS}));
  const size_t through = s.mTake(1).size();
  EXPECT_EQ(through, 59u);  // the burst of 60, less the request that seated East
  EXPECT_TRUE(LastLogHas("sends too fast"));
  s.mSend(2, NetMsgEntry(MSG_MAKE_CALL, sNetCallMsg{NORTH, PASS}));  // another guest is not slowed
  EXPECT_EQ(s.mTakeIds(1), Ids{MSG_MAKE_CALL});
  s.m_nowMs += 1000;  // twenty a second come back
  for (int i = 0; i < 30; ++i) s.mSend(3, NetMsgEntry(MSG_MAKE_CALL, sNetCallMsg{EAST, PASS}));
  EXPECT_EQ(s.mTake(1).size(), 20u);
}

TEST_F(ServerHub, MessagesNeverCrossTables) {
  s.mOpenTable(1, "T");
  s.mOpenTable(5, "U");
  s.mSeat(2, NORTH, "T");
  s.mSeat(6, NORTH, "U");
  s.mForgetAll();
  s.mSend(1, NetMsgEntry(MSG_CALL_MADE, sNetCallMsg{SOUTH, PASS}));
  s.mSend(2, NetMsgEntry(MSG_MAKE_CALL, sNetCallMsg{NORTH, PASS}));
  s.mSend(2, NetMsgEntry(MSG_CHAT, sNetTextMsg{"only T"}));
  EXPECT_TRUE(s.mTake(5).empty());
  EXPECT_TRUE(s.mTake(6).empty());
  EXPECT_EQ(s.mTakeIds(2), Ids{MSG_CALL_MADE});
  EXPECT_EQ(s.mTakeIds(1), (Ids{MSG_MAKE_CALL, MSG_CHAT}));
}

TEST_F(ServerHub, ADroppedConnectionLeavesItsSeat) {
  FullTable();
  s.mDisconnect(3);
  auto left = s.mTake(1);
  ASSERT_EQ(left.size(), 1u);
  EXPECT_EQ(left[0].m_msgID, MSG_LEAVE_SEAT);
  EXPECT_EQ(NetPayload<sNetSeatMsg>(left[0])->m_seat, EAST);
  s.mSeat(7, EAST);  // the seat is free again
  EXPECT_EQ(s.m_hub.mSeatOf(7), EAST);
  // The host goes: its guests are told that South left, and the table closes.
  s.mForgetAll();
  s.mDisconnect(1);
  for (int guest : {2, 4, 7}) {
    auto got = s.mTake(guest);
    ASSERT_EQ(got.size(), 1u) << guest;
    EXPECT_EQ(got[0].m_msgID, MSG_LEAVE_SEAT);
    EXPECT_EQ(NetPayload<sNetSeatMsg>(got[0])->m_seat, SOUTH);
    EXPECT_EQ(s.m_hub.mSeatOf(guest), kNetNoSeat);
  }
  EXPECT_EQ(s.m_hub.mTableCount(), 0u);
  s.mOpenTable(2, "T");  // the name is free again
  EXPECT_EQ(s.m_hub.mSeatOf(2), SOUTH);
}

TEST_F(ServerHub, GivesUpAStreamItCannotFollow) {
  FullTable();
  std::string huge = "\xFF\xFF\xFF";
  huge += std::string("\x00\x00\x10\x00", 4);  // a megabyte announced
  s.mSendBytes(3, huge);
  EXPECT_EQ(s.m_closings, std::vector<int>{3});
  s.mSendBytes(2, "\xFF\xFE\xFF\x02");  // a 16-bit string: not ours
  EXPECT_EQ(s.m_closings, (std::vector<int>{3, 2}));
}

// One address cannot take all the room: its connections and tables stop at its limits while
// another address still connects and opens a table.
TEST_F(ServerHub, OneAddressLeavesRoomForTheOthers) {
  sServerLimits limits;
  limits.m_maxConnections = 10;
  limits.m_maxConnectionsPerAddress = 3;
  limits.m_maxTablesPerAddress = 2;
  CHubScript h(limits);
  int taken = 0;
  for (int id = 1; id <= 6; ++id) taken += h.mConnect(id, "10.0.0.9") ? 1 : 0;
  EXPECT_EQ(taken, 3);
  for (int id = 1; id <= 3; ++id) h.mSend(id, NetOpenTable("T" + std::to_string(id), "Mallory", SOUTH));
  EXPECT_EQ(h.m_hub.mTableCount(), 2u);
  EXPECT_EQ(h.mTakeIds(3), Ids{MSG_SEAT_OCCUPIED});
  ASSERT_TRUE(h.mConnect(20, "10.0.0.1"));
  h.mSend(20, NetOpenTable("Honest", "Anna", SOUTH));
  EXPECT_EQ(h.mTakeIds(20), Ids{MSG_TABLE_OPENED});
  h.mSeat(21, NORTH, "Honest", "10.0.0.2");
  EXPECT_EQ(h.m_hub.mSeatOf(21), NORTH);
  // A table that goes frees its place; a connection that goes frees its place.
  h.mDisconnect(1);
  EXPECT_TRUE(h.mConnect(7, "10.0.0.9"));
  h.mSend(7, NetOpenTable("T7", "Mallory", SOUTH));
  EXPECT_EQ(h.mTakeIds(7), Ids{MSG_TABLE_OPENED});
}

// Held, half-open and idle connections and idle tables are given up at their times; a seated
// guest who says nothing is not, nor a table with a guest.
TEST_F(ServerHub, GivesUpConnectionsAndTablesPastTheirTime) {
  sServerLimits limits;
  limits.m_messageTimeoutMs = 1000;
  limits.m_lobbyTimeoutMs = 3000;
  limits.m_tableIdleMs = 5000;
  CHubScript h(limits);
  h.mConnect(1);                                             // says nothing
  h.mConnect(2);
  h.mSendBytes(2, "\xFF\x10");                               // half a length
  h.mConnect(3);
  h.mSendBytes(3, NetFrameRecord("{}"));                     // a whole message, then nothing
  h.mConnect(4);
  h.mSend(4, NetOpenTable("Idle", "Mallory", SOUTH));        // a table nobody comes to
  h.mConnect(5);
  h.mSend(5, NetOpenTable("Busy", "Anna", SOUTH));
  h.mSeat(6, NORTH, "Busy");                                 // a guest who says nothing after
  h.m_nowMs = 500;
  h.mConnect(8);
  h.mSendBytes(8, NetFrameRecord("{}").substr(0, 2));        // begun at 500
  h.m_nowMs = 900;
  h.mSendBytes(8, NetFrameRecord("{}").substr(2) + NetFrameRecord("{}").substr(0, 1));  // the next begun at 900
  struct Step {
    int64_t at;
    std::vector<int> closed;
  } const steps[] = {{999, {}}, {1000, {1, 2}}, {1899, {}}, {1900, {8}}, {3000, {3}}, {5000, {4}}, {60000, {}}};
  for (const auto& step : steps) {
    h.mTick(step.at);
    std::vector<int> closed;
    closed.swap(h.m_closings);
    std::sort(closed.begin(), closed.end());
    EXPECT_EQ(closed, step.closed) << "at " << step.at;
    for (int id : closed) h.mDisconnect(id);
  }
  EXPECT_EQ(h.m_hub.mSeatOf(6), NORTH);
  EXPECT_EQ(h.m_hub.mTableCount(), 1u);
}

// A flood of records that are dropped fills no log: one line about a connection a second, the
// repeats counted in one line after it, and no more than so many lines a second in all.
TEST_F(ServerHub, AFloodOfDroppedRecordsIsCountedNotLoggedLineByLine) {
  sServerLimits limits;
  limits.m_messagesPerSecond = 1e9;  // the content drops them here, not the rate
  limits.m_burst = 1e9;
  limits.m_maxLogLinesPerSecond = 50;
  CHubScript h(limits);
  h.mConnect(1);
  h.mSend(1, NetOpenTable("T", "Host", SOUTH));
  h.mSeat(3, EAST);
  h.mForgetAll();
  std::string flood;
  for (int i = 0; i < 1000; ++i) flood += NetFrameRecord("not JSON at all");
  size_t before = ServerLogLines().size();
  h.mSendBytes(3, flood);
  EXPECT_EQ(ServerLogLines().size() - before, 1u);
  EXPECT_TRUE(LastLogHas("dropped from connection 3: not JSON text"));
  h.mSend(3, NetMsgEntry(MSG_MAKE_CALL, sNetCallMsg{EAST, PASS}));  // the table goes on meanwhile
  EXPECT_EQ(h.mTakeIds(1), Ids{MSG_MAKE_CALL});
  h.mTick(1000);
  EXPECT_TRUE(LastLogHas("999 more lines left out about records dropped from connection 3")) << ServerLogLines().back();

  // A hundred connections at once: fifty lines in that second, then what was left out.
  for (int id = 100; id < 200; ++id) h.mConnect(id);
  h.mTick(2000);
  before = ServerLogLines().size();
  for (int id = 100; id < 200; ++id) h.mSendBytes(id, flood.substr(0, flood.size() / 50));
  EXPECT_EQ(ServerLogLines().size() - before, 50u);
  size_t lines = 0;
  for (int64_t at : {3000, 4000, 5000, 6000}) {
    before = ServerLogLines().size();
    h.mTick(at);
    lines = ServerLogLines().size() - before;
    EXPECT_LE(lines, 51u) << at;
  }
  EXPECT_EQ(lines, 0u);  // all told by then
  bool toldLeftOut = false;
  for (const auto& line : ServerLogLines()) toldLeftOut = toldLeftOut || line.find("more lines left out: more than 50 a second") != std::string::npos;
  EXPECT_TRUE(toldLeftOut);
  // A connection that goes has its count told.
  before = ServerLogLines().size();
  h.mSendBytes(3, flood.substr(0, flood.size() / 100));
  h.mDisconnect(3);
  bool told = false;
  for (size_t i = before; i < ServerLogLines().size(); ++i)
    told = told || ServerLogLines()[i].find("9 more lines left out about records dropped from connection 3") != std::string::npos;
  EXPECT_TRUE(told);
}

TEST_F(ServerHub, RefusesConnectionsBeyondItsLimit) {
  sServerLimits limits;
  limits.m_maxConnections = 2;
  CServerHub hub(limits);
  EXPECT_TRUE(hub.mConnect(1));
  EXPECT_TRUE(hub.mConnect(2));
  EXPECT_FALSE(hub.mConnect(3));
  hub.mDisconnect(1);
  EXPECT_TRUE(hub.mConnect(3));
}

}  // namespace
