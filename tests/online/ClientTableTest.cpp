// The online client's reaction step and table state on scripted message sequences: what the host
// would send goes in as received texts, and what the client sends and tells the application is
// looked at.

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <thread>
#include <vector>

#include "core/Deal.h"
#include "document/FrameCommands.h"
#include "online/NetLog.h"
#include "online/NetMsgIds.h"
#include "online/NetMsgReader.h"
#include "online/NetMsgWriter.h"
#include "online/client/NetClient.h"
#include "online/client/NetClientThread.h"
#include "server/ServerHub.h"

namespace {

void Quiet(const std::string&) {}

class ClientSteps : public ::testing::Test {
 protected:
  void SetUp() override {
    SetNetLogSink(Quiet);
    Fresh();
  }
  // A new client, with nothing received or sent yet.
  void Fresh() {
    c = std::make_unique<CNetClient>();
    notices.clear();
    sent.clear();
    closed = 0;
    c->mSetPaced(false);
    c->m_log = [](const std::string&) {};
    c->m_post = [this](sOnlineNotice n) { notices.push_back(std::move(n)); };
    c->m_send = [this](const std::string& record) {
      int id = 0;
      std::string inner, why;
      ASSERT_TRUE(ServerUnwrapEnvelope(record, id, inner, why)) << why;
      sent.push_back(NetMsgReadChecked(inner));
    };
    c->m_closeConnection = [this] { ++closed; };
  }
  void TearDown() override { SetNetLogSink(nullptr); }

  // What the host's side sends, as the client receives it; then the passes run until quiet.
  void Receive(const sNetMsgEntry& entry) {
    std::string text;
    ASSERT_TRUE(NetMsgWriteInner(entry, text)) << NetMsgName(entry.m_msgID);
    c->mAddReceivedText(text);
    Pump();
  }
  void Pump() {
    for (int i = 0; i < 200; ++i)
      if (!c->mProcessQueues() && !c->mHasWaiting()) break;
  }

  // A guest seated at `seat` of a duplicate table with its settings taken, between deals.
  void Seat(int seat) {
    sNetTableSeatsMsg info;
    info.m_seat = seat;
    info.m_tableName = "Tavik Club";
    info.m_northSeatName = "Ann";
    info.m_southSeatName = "Host";
    Receive(NetMsgEntry(MSG_TABLE_INFO, info));
    sNetGameSettingsMsg settings;
    settings.m_scoringMethod = 2;
    Receive(NetMsgEntry(MSG_GAME_SETTINGS, settings));
    ASSERT_EQ(Count(UM_ONLINE_GAME_DATA), 1);
    c->mOnPairProfiles(*Last(UM_ONLINE_GAME_DATA).m_gameData);
    Pump();
    ASSERT_EQ(c->m_table.m_clientState, CLIENT_BETWEEN_DEALS);
  }
  // Board 1 of deal `kDeal`: the own hand, North deals.
  void Deal(int seat, int dealer = 0) {
    sNetDealMsg d;
    d.m_seat = seat;
    d.m_dealer = dealer;
    d.m_hand = deal.mGetHand(seat);
    Receive(NetMsgEntry(MSG_NEW_DEAL, d));
  }
  void CallMade(int seat, int call) { Receive(NetMsgEntry(MSG_CALL_MADE, sNetCallMsg{seat, call})); }
  void CardPlayed(int seat, sCard card) {
    Receive(NetMsgEntry(MSG_CARD_PLAYED, sNetCardMsg{seat, card.m_suit, card.m_mask}));
  }
  // The lowest card of a seat's hand in the deal.
  sCard LowestOf(int seat) const {
    for (int suit = 0; suit < 4; ++suit)
      for (int rank = 1; rank <= 4096; rank <<= 1)
        if (c->m_table.m_pTS->m_CurrentDeal.mHand(seat).m_holdings[suit] & rank) return sCard{suit, rank};
    for (int suit = 0; suit < 4; ++suit)
      for (int rank = 1; rank <= 4096; rank <<= 1)
        if (deal.mHand(seat).m_holdings[suit] & rank) return sCard{suit, rank};
    return sCard{5, 0};
  }
  int Count(int msg) const {
    int n = 0;
    for (const auto& x : notices) n += x.m_msg == msg;
    return n;
  }
  const sOnlineNotice& Last(int msg) const {
    for (auto it = notices.rbegin(); it != notices.rend(); ++it)
      if (it->m_msg == msg) return *it;
    static const sOnlineNotice none;
    return none;
  }
  std::vector<int> SentIds() const {
    std::vector<int> ids;
    for (const auto& e : sent) ids.push_back(e.m_msgID);
    return ids;
  }
  int SentCount(int id) const {
    int n = 0;
    for (const auto& e : sent) n += e.m_msgID == id;
    return n;
  }

  std::unique_ptr<CNetClient> c;
  CDeal deal{7};
  std::vector<sOnlineNotice> notices;
  std::vector<sNetMsgEntry> sent;
  int closed = 0;
};

TEST_F(ClientSteps, AGuestsSeatTurnsTheTableSoThatItSitsAtTheBottom) {
  struct Case {
    int seat, rotation;
  };
  for (const Case k : {Case{0, 2}, Case{1, 1}, Case{2, 0}, Case{3, 3}}) {
    CNetClient fresh;
    fresh.m_log = [](const std::string&) {};
    sNetTableSeatsMsg info;
    info.m_seat = k.seat;
    info.m_northSeatName = "Zoë";
    std::string text;
    ASSERT_TRUE(NetMsgWriteInner(NetMsgEntry(MSG_TABLE_INFO, info), text));
    fresh.mAddReceivedText(text);
    fresh.mProcessQueues();
    EXPECT_EQ(fresh.m_table.m_seatRotation, k.rotation) << k.seat;
    EXPECT_EQ(fresh.m_table.m_ownSeat, k.seat);
    EXPECT_EQ(fresh.m_table.m_seatNames[0], "Zoë");
    EXPECT_EQ(fresh.m_table.m_seatNames[1], "TavikBot");  // an empty name is the computer's
    EXPECT_FALSE(fresh.m_table.m_bHost);
  }
}

TEST_F(ClientSteps, OnlyTheAnswerToOurOwnOpeningMakesThisProgramTheHost) {
  sNetTableSeatsMsg opened;
  opened.m_seat = 2;
  opened.m_tableName = "Tavik Club";
  Receive(NetMsgEntry(MSG_TABLE_OPENED, opened));  // nobody asked
  EXPECT_FALSE(c->m_queue.m_bLocalHost);
  EXPECT_FALSE(c->m_table.m_bHost);
  EXPECT_EQ(c->m_table.m_ownSeat, 4);

  c->mOpenTable("Tavik Club", "Zoë");
  Pump();
  ASSERT_EQ(SentIds(), std::vector<int>{MSG_OPEN_TABLE});
  Receive(NetMsgEntry(MSG_TABLE_OPENED, opened));
  EXPECT_TRUE(c->m_queue.m_bLocalHost);
  EXPECT_TRUE(c->m_table.m_bHost);
  EXPECT_EQ(c->m_table.m_clientSubState, SUB_HOST);
  EXPECT_EQ(c->m_robots.m_phase, HOST_SET_UP);  // our host table took the table

  // A second one changes nothing.
  opened.m_seat = 0;
  Receive(NetMsgEntry(MSG_TABLE_OPENED, opened));
  EXPECT_EQ(c->m_table.m_ownSeat, 2);
}

TEST_F(ClientSteps, AGuestWhoSitsBeforeTheHostHasSetTheTableUpWaitsForIt) {
  c->mOpenTable("Tavik Club", "Zoë");
  Pump();
  sNetTableSeatsMsg opened;
  opened.m_seat = 2;
  opened.m_tableName = "Tavik Club";
  Receive(NetMsgEntry(MSG_TABLE_OPENED, opened));
  Receive(NetMsgEntry(MSG_SIT_DOWN, sNetUserMsg{0, "Ann"}));
  for (int pass = 0; pass < 3 * CNetClient::kMaxRefusals; ++pass) c->mProcessQueues();
  EXPECT_EQ(c->m_queue.m_hostInbox.size(), 1u);
  sNetGameSettingsMsg settings;
  settings.m_scoringMethod = 2;
  c->mSetHostGameSettings(settings);
  Pump();
  ASSERT_EQ(Count(UM_ONLINE_GAME_DATA), 1);
  c->mOnPairProfiles(*Last(UM_ONLINE_GAME_DATA).m_gameData);
  Pump();
  EXPECT_TRUE(c->m_robots.m_seatTaken[0]);
  EXPECT_TRUE(c->m_queue.m_hostInbox.empty());
  EXPECT_EQ(Count(UM_ONLINE_CHOOSE_DEAL), 1);
}

TEST_F(ClientSteps, TheTableEndsWithAMessageAndTheMainMenuNeverAnExit) {
  enum Form { kHostLeft, kConnectionClosed, kSendFailed };
  for (const Form form : {kHostLeft, kConnectionClosed, kSendFailed}) {
    Fresh();
    Seat(0);
    Deal(0);
    if (form == kHostLeft) Receive(NetMsgEntry(MSG_LEAVE_SEAT, sNetSeatMsg{2}));
    else if (form == kConnectionClosed) c->mOnConnectionClosed();
    else c->mOnSendFailed();
    EXPECT_EQ(Count(UM_BACK_TO_MAIN_MENU), 1) << form;
    EXPECT_FALSE(Last(UM_BACK_TO_MAIN_MENU).m_text.empty()) << form;
    // The one frame command is the start of the bidding: nothing asks the program to exit.
    EXPECT_EQ(Count(UM_ONLINE_FRAME_COMMAND), 1) << form;
    EXPECT_EQ(Last(UM_ONLINE_FRAME_COMMAND).m_wParam, ID_START_BIDDING) << form;
    EXPECT_EQ(closed, 1) << form;
    EXPECT_EQ(c->m_table.m_clientState, CLIENT_NO_TABLE) << form;
    EXPECT_EQ(c->m_table.m_ownSeat, 4) << form;
    EXPECT_FALSE(c->m_table.m_pTS) << form;
    // Nothing more is taken.
    Receive(NetMsgEntry(MSG_CHAT, sNetTextMsg{"late"}));
    EXPECT_EQ(Count(UM_ONLINE_TEXT), 0) << form;
  }
}

TEST_F(ClientSteps, AnotherSeatLeavingGoesToTheComputerAndTheTableGoesOn) {
  Seat(0);
  Deal(0);
  Receive(NetMsgEntry(MSG_LEAVE_SEAT, sNetSeatMsg{1}));
  EXPECT_EQ(c->m_table.m_seatNames[1], "Computer");
  EXPECT_EQ(Count(UM_BACK_TO_MAIN_MENU), 0);
  EXPECT_TRUE(c->m_table.m_pTS);
  // The host giving its own seat to the computer is not the end of the table either.
  Receive(NetMsgEntry(MSG_SEAT_LEFT, sNetSeatMsg{2}));
  EXPECT_EQ(c->m_table.m_seatNames[2], "Computer");
  EXPECT_EQ(Count(UM_BACK_TO_MAIN_MENU), 0);
  // The table hears that the person left; a seat the computer played already says nothing.
  ASSERT_EQ(Count(UM_ONLINE_TEXT), 1);
  EXPECT_EQ(Last(UM_ONLINE_TEXT).m_text, "Host has left the table.");
  Receive(NetMsgEntry(MSG_SEAT_LEFT, sNetSeatMsg{3}));
  EXPECT_EQ(Count(UM_ONLINE_TEXT), 1);
}

TEST_F(ClientSteps, MessagesThatCannotBeTakenAreDroppedAndDoNotHoldUpTheRest) {
  Seat(0);
  struct Case {
    const char* what;
    sNetMsgEntry entry;
  };
  sNetDealMsg shortHand;
  shortHand.m_seat = 0;
  shortHand.m_dealer = 0;
  shortHand.m_hand = deal.mGetHand(0);
  // Twelve cards: the reader lets it through, the table cannot deal it.
  for (int suit = 0; suit < 4; ++suit)
    if (shortHand.m_hand.m_holdings[suit]) {
      const int low = shortHand.m_hand.m_holdings[suit] & -shortHand.m_hand.m_holdings[suit];
      shortHand.m_hand.m_holdings[suit] -= low;
      shortHand.m_hand.m_lengths[suit] -= 1;
      break;
    }
  const Case cases[] = {
      {"a deal that fails the checks", NetMsgEntry(MSG_NEW_DEAL, shortHand)},
      {"an id without a reaction", NetMsgEntry(MSG_TS, sNetTextMsg{"12:00"})},
      {"a dummy's hand before the lead", NetMsgEntry(MSG_SHOW_HAND, sNetHandMsg{2, deal.mGetHand(2)})},
  };
  for (const Case& k : cases) {
    notices.clear();
    const long long dropped = c->m_droppedMessages;
    std::string text;
    ASSERT_TRUE(NetMsgWriteInner(k.entry, text)) << k.what;
    c->mAddReceivedText(text);
    Receive(NetMsgEntry(MSG_CHAT, sNetTextMsg{"after"}));
    EXPECT_EQ(c->m_droppedMessages, dropped + 1) << k.what;
    ASSERT_GE(Count(UM_ONLINE_TEXT), 1) << k.what;
    EXPECT_EQ(Last(UM_ONLINE_TEXT).m_text, "after") << k.what;
    EXPECT_TRUE(c->m_queue.m_clientInbox.empty()) << k.what;
    if (k.entry.m_msgID == MSG_NEW_DEAL) {
      // The user is told, and the deal is not offered again.
      EXPECT_EQ(Count(UM_ONLINE_TEXT), 2) << k.what;
      EXPECT_EQ(c->m_table.m_clientState, CLIENT_BETWEEN_DEALS);
    }
  }
}

TEST_F(ClientSteps, ACallBeforeTheTurnWaitsAndItsEchoIsNotAppliedTwice) {
  Seat(0);
  Deal(0);  // North deals: the user calls first
  EXPECT_EQ(c->m_table.m_clientState, CLIENT_USER_TO_ACT);
  EXPECT_EQ(c->m_table.m_clientSubState, SUB_CALL);
  sent.clear();
  c->mOnUserCall(20);  // 1NT before the host's turn notice
  c->mOnUserCall(0);   // a second call while the first waits: ignored
  EXPECT_TRUE(sent.empty());
  EXPECT_EQ(c->m_table.m_pTS->m_CallCount, 1);
  Receive(NetMsgEntry(MSG_YOUR_CALL, sNetSeatMsg{0}));
  ASSERT_EQ(SentIds(), std::vector<int>{MSG_MAKE_CALL});
  EXPECT_EQ(NetPayload<sNetCallMsg>(sent[0])->m_call, 20);
  CallMade(0, 20);  // the echo
  EXPECT_EQ(c->m_table.m_pTS->m_CallCount, 1);
  CallMade(2, 0);  // not on turn: no effect
  EXPECT_EQ(c->m_table.m_pTS->m_CallCount, 1);
  CallMade(1, 0);
  EXPECT_EQ(c->m_table.m_pTS->m_CallCount, 2);
}

// North declares 1NT; East leads; South's hand is dummy's.
class ClientInPlay : public ClientSteps {
 protected:
  void SetUp() override {
    ClientSteps::SetUp();
    Seat(0);
    Deal(0);
    Receive(NetMsgEntry(MSG_YOUR_CALL, sNetSeatMsg{0}));
    c->mOnUserCall(20);
    Pump();
    CallMade(0, 20);
    for (int s : {1, 2, 3}) CallMade(s, 0);
    ASSERT_EQ(c->m_table.m_tableState, START_OF_CARDPLAY);
    lead = LowestOf(1);
    CardPlayed(1, lead);
    ASSERT_EQ(c->m_table.m_clientState, CLIENT_WAITING_FOR_DUMMY);
    Receive(NetMsgEntry(MSG_SHOW_HAND, sNetHandMsg{2, deal.mGetHand(2)}));
    ASSERT_EQ(c->m_table.m_tableState, DURING_CARDPLAY);
    sent.clear();
    notices.clear();
  }
  sCard lead;
};

TEST_F(ClientInPlay, AClaimOfTheOwnSideIsAnsweredOnceAndAnOpponentsIsAsked) {
  sNetClaimMsg claim;
  for (int s = 0; s < 4; ++s) claim.mHand(s) = c->m_table.m_pTS->m_CurrentDeal.mGetHand(s);
  claim.m_tricks = 9;
  claim.m_seat = 2;  // the partner (the dummy's seat)
  Receive(NetMsgEntry(MSG_CLAIM_OFFER, claim));
  EXPECT_EQ(SentCount(MSG_CLAIM_ANSWER), 1);
  EXPECT_EQ(Count(UM_ONLINE_CLAIM_OFFER), 0);  // nothing to answer a second time

  sent.clear();
  claim.m_seat = 3;
  claim.m_tricks = 4;
  Receive(NetMsgEntry(MSG_CLAIM_OFFER, claim));
  EXPECT_TRUE(sent.empty());
  ASSERT_EQ(Count(UM_ONLINE_CLAIM_OFFER), 1);
  EXPECT_EQ(Last(UM_ONLINE_CLAIM_OFFER).m_lParam, 3004);
  ASSERT_TRUE(Last(UM_ONLINE_CLAIM_OFFER).m_deal);
  // The lead is gone from the deal shown (East's hand is the display's West when North sits South).
  EXPECT_FALSE(Last(UM_ONLINE_CLAIM_OFFER).m_deal->mHand(3).m_holdings[lead.m_suit] & lead.m_mask);
  EXPECT_EQ(c->m_table.m_clientSubState, SUB_CLAIM_ANSWER);
  c->mOnClaimOfferAnswer(true);
  Pump();
  EXPECT_EQ(SentCount(MSG_CLAIM_ANSWER), 1);

  // The claim of our own seat is not even shown.
  claim.m_seat = 0;
  notices.clear();
  Receive(NetMsgEntry(MSG_CLAIM_OFFER, claim));
  EXPECT_EQ(Count(UM_ONLINE_CLAIM_OFFER), 0);
  EXPECT_EQ(SentCount(MSG_CLAIM_ANSWER), 1);
}

// A turn notice of the host can come after the user has asked to claim (his own table gave him
// the turn first, or the host tells the turn again): he waits for the claim's answer, and only
// then plays, at the point of the deal where the claim was made.
TEST_F(ClientInPlay, ATurnThatComesWhileTheUsersClaimIsOnItsWayLeavesHimWaitingForTheAnswer) {
  Receive(NetMsgEntry(MSG_YOUR_PLAY, sNetSeatMsg{0}));
  ASSERT_EQ(c->m_table.m_clientState, CLIENT_USER_TO_ACT);  // North plays dummy's card
  auto claimAndGetTheTurn = [&] {
    c->mOnClaimRequest();
    Pump();
    Receive(NetMsgEntry(MSG_YOUR_PLAY, sNetSeatMsg{0}));
    EXPECT_NE(c->m_table.m_clientState, CLIENT_USER_TO_ACT);
    Receive(NetMsgEntry(MSG_CLAIM_ALLOWANCE, sNetTricksMsg{0, 7}));
    EXPECT_EQ(Count(UM_ONLINE_CLAIM_ALLOWANCE), 1);
    notices.clear();
  };
  // The user does not claim after all; the turn the host gave is his again.
  claimAndGetTheTurn();
  c->mOnClaimDecision(-1);
  EXPECT_EQ(c->m_table.m_clientState, CLIENT_USER_TO_ACT);
  EXPECT_EQ(c->m_table.m_clientSubState, SUB_CARD);
  // He claims, an opponent refuses, and he plays on.
  claimAndGetTheTurn();
  c->mOnClaimDecision(7);
  Pump();
  EXPECT_EQ(c->m_table.m_clientState, CLIENT_WAITING_FOR_HOST);
  Receive(NetMsgEntry(MSG_CLAIM_RESULT, sNetResponseMsg{1, false}));
  EXPECT_EQ(c->m_table.m_clientState, CLIENT_USER_TO_ACT);
  EXPECT_EQ(c->m_table.m_clientSubState, SUB_CARD);
  sent.clear();
  c->mOnUserPlay(LowestOf(2).m_suit, LowestOf(2).m_mask);
  Pump();
  EXPECT_EQ(SentCount(MSG_PLAY_CARD), 1);  // the turn was given: the card goes at once
}

// The application's view can lag the user's own request: a card he makes right after asking to
// take back or to claim is neither applied nor sent, so it cannot reach the host after the request.
TEST_F(ClientInPlay, ACardMadeWhileTheUsersOwnTakeBackOrClaimIsOnItsWayIsNotSent) {
  for (const bool claim : {false, true}) {
    SetUp();
    Receive(NetMsgEntry(MSG_YOUR_PLAY, sNetSeatMsg{0}));
    ASSERT_EQ(c->m_table.m_clientState, CLIENT_USER_TO_ACT) << claim;
    claim ? c->mOnClaimRequest() : c->mOnTakeBack();
    Pump();
    sent.clear();
    const int cards = c->m_table.m_pTS->m_CardInTrick;
    c->mOnUserPlay(LowestOf(2).m_suit, LowestOf(2).m_mask);
    Pump();
    EXPECT_EQ(SentCount(MSG_PLAY_CARD), 0) << claim;
    EXPECT_EQ(c->m_table.m_pTS->m_CardInTrick, cards) << claim;
  }
}

TEST_F(ClientInPlay, ADeclarersUndoAtTheFirstTrickStepsBackIntoTheAuction) {
  // Declarer's take-back right after the opening lead: the lead and the whole auction go, until
  // declarer (North, the dealer) is to call again; the host names the seat on turn after it.
  c->mOnTakeBack();
  Pump();
  ASSERT_EQ(SentIds(), std::vector<int>{MSG_TAKE_BACK});
  Receive(NetMsgEntry(MSG_UNDO_RESULT, sNetUndoResponseMsg{0, true, 0}));
  EXPECT_EQ(c->m_table.m_tableState, START_OF_AUCTION);
  EXPECT_TRUE(c->m_table.m_pTS->m_AuctionInProgress);
  EXPECT_EQ(c->m_table.m_pTS->m_SeatOnTurn, 0);
  EXPECT_EQ(c->m_table.m_pTS->m_CallCount, 0);
  EXPECT_EQ(Count(UM_ONLINE_UNDO_DONE), 1);
  EXPECT_EQ(Count(UM_ONLINE_UNDO_ANSWER), 1);  // the user who asked hears it was allowed
  EXPECT_EQ(c->m_table.m_clientState, CLIENT_USER_TO_ACT);
  EXPECT_EQ(c->m_table.m_clientSubState, SUB_CALL);
}

TEST_F(ClientInPlay, EveryUndoLoopEndsWhateverTheVerdictNames) {
  struct Case {
    int seat;
  };
  for (const Case k : {Case{5}, Case{-1}, Case{4}}) {
    Receive(NetMsgEntry(MSG_UNDO_RESULT, sNetUndoResponseMsg{k.seat, true, 0}));
    // The reader refuses seats outside 0..4, and any verdict comes back: the client is not stuck.
    EXPECT_TRUE(c->m_queue.m_clientInbox.empty()) << k.seat;
  }
  // A seat the supervisor never brings on turn again stops at the start of the auction.
  CNetTable& t = c->m_table;
  t.mOnUndoResult(3, true, 0);
  for (int i = 0; i < 3; ++i) t.mOnUndoResult(1, true, 0);
  EXPECT_LE(t.m_pTS->m_CallCount, 4);
}

TEST_F(ClientSteps, TextsAreUtf8EndToEnd) {
  Seat(0);
  sent.clear();
  c->mOnChatText("Zoë: à bientôt");
  Pump();
  ASSERT_EQ(SentIds(), std::vector<int>{MSG_CHAT});
  EXPECT_EQ(NetPayload<sNetTextMsg>(sent[0])->m_text, "Zoë: à bientôt");
  Receive(NetMsgEntry(MSG_CHAT, sNetTextMsg{"Zoë: merci"}));
  EXPECT_EQ(Last(UM_ONLINE_TEXT).m_text, "Zoë: merci");
  Receive(NetMsgEntry(MSG_PLAYER_JOINED, sNetUserMsg{1, "Zoë"}));
  EXPECT_EQ(c->m_table.m_seatNames[1], "Zoë");
}

TEST(ClientThread, IsStoppedJoinedAndDeletedByItsOwnerEvenWhileItCannotConnect) {
  SetNetLogSink(Quiet);
  struct NoUser : COnlineAppPort {
    void mPost(sOnlineNotice) override {}
  } app;
  sOnlineClientConfig config;
  config.m_port = 1;  // nothing listens there
  config.m_paced = false;
  auto client = std::make_unique<CNetClientThread>(app);
  client->mStart(config);
  EXPECT_TRUE(client->mRunning());
  client->mPostChatLine("waits");
  client->mStop();
  EXPECT_FALSE(client->mRunning());
  EXPECT_FALSE(client->mView().m_running);
  client.reset();  // and deleted by the owner's thread
  // Deleting one that still runs stops it first.
  auto other = std::make_unique<CNetClientThread>(app);
  other->mStart(config);
  other.reset();
  SetNetLogSink(nullptr);
}

}  // namespace
