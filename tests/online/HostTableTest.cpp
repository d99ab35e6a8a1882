// The host table on its own: its reports are caught by a recording queue, its pauses cost
// nothing, and without installed engines its computer seats pass and play their lowest cards.

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "online/host/HostTable.h"
#include "profile/BiddingConventionTables.h"

namespace {

// Drives one host table by direct calls, with no server, thread or network, and judges it by
// return values, by its fields and by the events it posts. The table plays its computer seats
// inside the call that puts them on turn, so when a call returns, the table is waiting for a
// player or the deal is over, and the events are already here in order. A usual test opens the
// table, deals a board by number, then calls and plays for the players. Clearing the recorded
// events between steps makes later counts cover only what follows.
struct Recorder : CHostSendQueue {
  std::vector<sNetEvent> events;
  void mPost(sNetEvent e) override { events.push_back(std::move(e)); }
  int count(int id) const {
    int n = 0;
    for (const auto& e : events) n += e.m_msgID == id;
    return n;
  }
  // Searches from the newest event back and gives null when there is none. The pointer leads into
  // the vector, so the next posted event or a clear may leave it dangling: read it before driving
  // the host further.
  const sNetEvent* last(int id) const {
    for (auto it = events.rbegin(); it != events.rend(); ++it)
      if (it->m_msgID == id) return &*it;
    return nullptr;
  }
  // Returns a copy in posting order. Comparing the whole list with an expected one also proves
  // that nothing else was posted.
  std::vector<int> ids() const {
    std::vector<int> v;
    for (const auto& e : events) v.push_back(e.m_msgID);
    return v;
  }
};

// Googletest builds a new fixture for each test, so no seat, deal or recorded event carries over
// from one test to the next.
struct HostTable : ::testing::Test {
  CNetServerRobots host;
  Recorder queue;
  std::vector<std::string> log;

  void SetUp() override {
    host.mSetSendQueue(&queue);
    host.m_pause = [](int) {};
    // Each logged line is kept, so a test can demand that bad input was refused without an error
    // report, or that a report was made.
    host.m_log = [this](const std::string& t) { log.push_back(t); };
  }

  // South hosts; the given seats are taken by guests; game settings accepted.
  void open(std::vector<int> guests = {}, int scoreMethod = 1) {
    // The order counts: the table first, then the settings, then the guests. An ASSERT in a helper
    // leaves only the helper, and the test itself goes on. With score method 1 a finished deal
    // comes back as kRubberResult, with 2 as kDuplicateResult.
    ASSERT_TRUE(host.mSetUpTable(2, "T", "n", "e", "Host", "w"));
    ASSERT_TRUE(host.mSetGameSettings(scoreMethod, false, false, 0, 0, CFixedLenVecPartnership2<sPairProfile>()));
    for (int g : guests) ASSERT_TRUE(host.mTakeSeat(g, "Guest" + std::to_string(g)));
    // Drops the events of the set-up, so that counts in the tests start with the deal.
    queue.events.clear();
  }
  void deal(int board) {
    // The board number settles everything: board 1 gives dealer North, nobody vulnerable and the
    // cards of CDeal(1). Computer seats ahead of the first player have already called on return,
    // so with South as the only player North and East have passed.
    ASSERT_TRUE(host.mOnNextDeal(BoardDealer(board), BoardVulnerableNS(board), BoardVulnerableEW(board), 0, 0,
                                 board));
  }
  sCard lowestLegal() const {
    const CTableSupervisor& t = *host.m_ts;
    // This is the hand of the seat on turn, which is dummy's when dummy must play, even though
    // declarer is the one who acts.
    const sHand& h = t.m_CurrentDeal.mHand(t.m_SeatOnTurn);
    if (t.m_CardInTrick > 0) {
      const int led = t.m_Plays(t.m_TrickIndex, 0).m_suit;
      // A player who holds the led suit must follow it. A holding has one bit for each card, and x
      // & -x keeps the lowest bit: 20 (binary 10100) gives 4.
      if (h.m_holdings[led]) return sCard{led, h.m_holdings[led] & -h.m_holdings[led]};
    }
    // The leader, or a hand void in the led suit, may play anything, so the first suit that isn't
    // empty serves.
    for (int u = 0; u < 4; ++u)
      if (h.m_holdings[u]) return sCard{u, h.m_holdings[u] & -h.m_holdings[u]};
    // An empty hand gives mask 0, which names no card.
    return sCard{0, 0};
  }
  // The players pass, or make `opening` at their first turn, and play their lowest cards.
  void playOut(int opening = 0, int limit = 200) {
    bool opened = false;
    // The limit only keeps a stuck table from looping forever. It counts the players' moves, since
    // the computer's moves happen inside mOnCall and mOnPlay, and reaching it ends the loop
    // without a failure.
    for (int k = 0; k < limit && host.mDealIsOn(); ++k) {
      if (host.m_nextCommand == CV_CALL) {
        // Only the first call made in this run uses the opening; all later ones are 0, a pass. If
        // the auction is already over, the opening is never used.
        const int call = opened ? 0 : opening;
        opened = true;
        ASSERT_TRUE(host.mOnCall(host.m_ts->m_SeatOnTurn, call));
      } else if (host.m_nextCommand == CV_PLAY) {
        const sCard c = lowestLegal();
        // The card comes from the seat on turn but is played under the seat that acts: for dummy's
        // card that is declarer.
        ASSERT_TRUE(host.mOnPlay(host.mSeatToAct(), c.m_suit, c.m_mask));
      } else {
        // The table waits for something other than a call or a card, such as an answer to a claim,
        // which no turn of this loop would give.
        FAIL() << "stalled at command " << host.m_nextCommand;
      }
    }
  }
};

TEST_F(HostTable, NewObjectHasComputerNamesAndNoSupervisor) {
  EXPECT_EQ(host.m_seatNames[0], "NorthTavikBot");
  EXPECT_EQ(host.m_seatNames[1], "EastTavikBot");
  EXPECT_EQ(host.m_seatNames[2], "SouthTavikBot");
  EXPECT_EQ(host.m_seatNames[3], "WestTavikBot");
  EXPECT_EQ(host.m_scoreMethod, 1);
  EXPECT_EQ(host.m_ts, nullptr);
  // Seats run from 0 to 3, so 4 stands for no seat.
  EXPECT_EQ(host.m_undoSeat, 4);
  for (int s = 0; s < 4; ++s) EXPECT_TRUE(host.m_seatReady[s]);
}

TEST_F(HostTable, CreateTableReportsTheSeatsAndSetUpTablePostsNothing) {
  ASSERT_TRUE(host.mCreateTable(2, "Table", "P"));
  ASSERT_EQ(queue.ids(), std::vector<int>{host_msg::kTableOpened});
  const auto& opened = std::get<sTableOpened>(queue.events[0].m_payload);
  EXPECT_EQ(opened.m_seat, 2);
  EXPECT_EQ(opened.m_openerName, "P");
  EXPECT_EQ(opened.m_seatNames[0], "NorthTavikBot");
  EXPECT_EQ(opened.m_seatNames[2], "P");
  for (int s = 0; s < 4; ++s) EXPECT_EQ(opened.m_userTypes[s], 2);
  EXPECT_TRUE(host.m_seatTaken[2]);
  // A seat held by a person starts unready, while the computer seats are ready from the start.
  EXPECT_FALSE(host.m_seatReady[2]);
  EXPECT_TRUE(host.m_seatReady[0]);

  queue.events.clear();
  // The same object is set up again with the host moved from South to North. South must be free
  // afterwards, or the old host would still hold a seat.
  ASSERT_TRUE(host.mSetUpTable(0, "T2", "a", "b", "c", "d"));
  EXPECT_TRUE(queue.events.empty());
  EXPECT_EQ(host.m_seatNames[3], "d");
  EXPECT_TRUE(host.m_seatTaken[0]);
  EXPECT_FALSE(host.m_seatTaken[2]);
  EXPECT_EQ(host.m_phase, HOST_SET_UP);
}

TEST_F(HostTable, EachGameSettingsStartsANewSeries) {
  open();
  // The table was already given its settings by open(), so this is a second round of them on a
  // table that is set up.
  ASSERT_TRUE(host.mSetGameSettings(2, false, false, 0, 0, CFixedLenVecPartnership2<sPairProfile>()));
  EXPECT_EQ(queue.ids(), std::vector<int>{host_msg::kChooseDeal});
  EXPECT_EQ(host.m_tableState, READY_FOR_SPECIFIED_DEAL);
  EXPECT_EQ(host.m_phase, HOST_WAITING_FOR_DEAL);
  EXPECT_EQ(host.m_scoreMethod, 2);
}

TEST_F(HostTable, RequestDefaultsNameNoSeatAndNoCard) {
  const sTableRequest r = DefaultTableRequest();
  EXPECT_EQ(r.m_Command, CV_SPECIFY_DUMMY);
  EXPECT_EQ(r.m_Call, 0);
  // Suits are 0 to 3 and no-trump is 4, so 5 can be neither a card's suit nor a strain.
  EXPECT_EQ(r.m_Card.m_suit, 5);
  EXPECT_EQ(r.m_Card.m_mask, 0);
  EXPECT_EQ(r.m_Seat, 4);
  EXPECT_EQ(r.m_RubberScore.m_AboveTheLine[0].mCount(), 0);
}

TEST_F(HostTable, BoardsAreDealtBySeedWithDuplicateVulnerability) {
  struct Case {
    int board, dealer;
    bool ns, ew;
  };
  // The dealer moves round with the board: board 6 gives (6 - 1) % 4 = 1, East. Boards 1 and 5
  // share a dealer but not their vulnerability, so the two must be worked out separately.
  const Case cases[] = {{1, 0, false, false}, {2, 1, true, false}, {3, 2, false, true},
                        {4, 3, true, true},   {5, 0, true, false}, {6, 1, false, true}};
  for (const Case& c : cases) {
    EXPECT_EQ(BoardDealer(c.board), c.dealer) << c.board;
    EXPECT_EQ(BoardVulnerableNS(c.board), c.ns) << c.board;
    EXPECT_EQ(BoardVulnerableEW(c.board), c.ew) << c.board;
  }
  open({0}, 2);  // duplicate scoring: the board's own vulnerability
  deal(5);
  // The same seed gives the same cards, so the expected hands need not be written out.
  const CDeal seeded(5);
  for (int s = 0; s < 4; ++s) EXPECT_EQ(host.m_ts->m_Deal.mGetHand(s), seeded.mGetHand(s)) << s;
  EXPECT_EQ(host.m_ts->m_Dealer, 0);
  EXPECT_TRUE(host.m_ts->m_Vulnerable[0]);
  EXPECT_FALSE(host.m_ts->m_Vulnerable[1]);
  // A hand goes to its own seat only: North and South are players here.
  ASSERT_EQ(queue.count(host_msg::kNewDeal), 2);
  for (const auto& e : queue.events)
    if (e.m_msgID == host_msg::kNewDeal) {
      const auto& d = std::get<sHostNewDealMsg>(e.m_payload);
      EXPECT_EQ(d.m_hand, seeded.mGetHand(d.m_seat)) << d.m_seat;
      EXPECT_TRUE(d.m_seat == 0 || d.m_seat == 2);
    }
}

TEST_F(HostTable, AComputerHostSeatIsReadyOnceAndTheBoardIsNotDealtAgain) {
  // The host's own seat is played by the computer: only West is a player.
  ASSERT_TRUE(host.mSetUpTable(2, "T", "n", "e", "Host", "w"));
  // The host leaves his own seat, which hands it to the computer before the series starts.
  host.mOnSeatLeft(2);
  ASSERT_TRUE(host.mSetGameSettings(1, false, false, 0, 0, CFixedLenVecPartnership2<sPairProfile>()));
  ASSERT_TRUE(host.mTakeSeat(3, "Guest"));
  queue.events.clear();
  deal(1);  // North deals, East and South pass for the computer
  EXPECT_EQ(queue.count(host_msg::kNewDeal), 1);
  ASSERT_NE(queue.last(host_msg::kYourCall), nullptr);
  EXPECT_EQ(std::get<sHostSeatMsg>(queue.last(host_msg::kYourCall)->m_payload).m_seat, 3);
  EXPECT_EQ(host.m_phase, HOST_PLAYER_TO_CALL);
  const int calls = host.m_ts->m_CallCount;
  // The queue is not cleared in between, so a count that stays at 1 shows that no hand was sent a
  // second time, and the equal call count that the auction was not restarted.
  deal(1);  // the same board offered again
  EXPECT_EQ(queue.count(host_msg::kNewDeal), 1);
  EXPECT_EQ(host.m_ts->m_CallCount, calls);
}

TEST_F(HostTable, OnePlayerPlaysAWholeDealAndItIsScored) {
  open();
  deal(1);
  EXPECT_EQ(queue.count(host_msg::kNewDeal), 1);
  // South's 1NT is followed by three passes from the computer seats, so South declares and North
  // is dummy.
  playOut(BID(1, NOTRUMP));
  EXPECT_EQ(host.m_phase, HOST_WAITING_FOR_DEAL);
  const sNetEvent* result = queue.last(host_msg::kRubberResult);
  ASSERT_NE(result, nullptr);
  const auto& r = std::get<sDealResult>(result->m_payload);
  EXPECT_EQ(r.m_declarer, 2);
  EXPECT_EQ(r.m_contractLevel, 1);
  EXPECT_EQ(r.m_trumpSuit, NOTRUMP);
  EXPECT_EQ(r.m_hands[0], CDeal(1).mGetHand(0));
  // Every card is announced, the computer's as well as the player's: 4 hands of 13.
  EXPECT_EQ(queue.count(host_msg::kCardPlayed), 52);
  // Dummy (North) is shown once, right after the opening lead; no declarer's hand is exposed.
  EXPECT_EQ(queue.count(host_msg::kShowHand), 1);
  EXPECT_EQ(queue.count(host_msg::kDeclarerHand), 0);
  const auto ids = queue.ids();
  const auto firstCard = std::find(ids.begin(), ids.end(), host_msg::kCardPlayed);
  ASSERT_NE(firstCard, ids.end());
  EXPECT_EQ(*(firstCard + 1), host_msg::kShowHand);
  EXPECT_FALSE(host.m_seatReady[2]);
  EXPECT_TRUE(log.empty());
}

// A profile changed during a deal leaves the deal under way as it is; the next deal's computer
// players play it. A profile the table cannot take changes nothing.
TEST_F(HostTable, AChangedPairProfileIsPlayedFromTheNextDeal) {
  open();
  deal(1);
  sPairProfile changed;
  ASSERT_TRUE(changed.m_biddingConventions.mSetConvention(ConvSlot::ONE_NT_OPENING_RANGE, ConvValue::ONE_NT_12_14, false));
  const int before = host.m_ts->m_PairProfiles[0].m_biddingConventions.mGetSetting(ConvSlot::ONE_NT_OPENING_RANGE);
  // If the default range were already 12-14, the later checks would pass without any change having
  // been made.
  ASSERT_NE(before, ConvValue::ONE_NT_12_14);
  host.mOnPairProfile(0, changed);
  sPairProfile broken;
  broken.m_openingRiskiness = 9;
  host.mOnPairProfile(1, broken);
  // The deal under way reads its own copy of the profiles, so the accepted change must not show
  // yet.
  EXPECT_EQ(host.m_ts->m_PairProfiles[0].m_biddingConventions.mGetSetting(ConvSlot::ONE_NT_OPENING_RANGE), before);
  playOut();
  deal(2);
  EXPECT_EQ(host.m_ts->m_PairProfiles[0].m_biddingConventions.mGetSetting(ConvSlot::ONE_NT_OPENING_RANGE),
            ConvValue::ONE_NT_12_14);
  // The refused profile was not kept for later either: the new deal still has the old value for
  // the other pair.
  EXPECT_EQ(host.m_ts->m_PairProfiles[1].m_openingRiskiness, 0);
  EXPECT_TRUE(log.empty()) << ::testing::PrintToString(log);
}

TEST_F(HostTable, APassedOutDealReportsNoContract) {
  open();
  deal(1);
  playOut(0);
  const sNetEvent* result = queue.last(host_msg::kRubberResult);
  ASSERT_NE(result, nullptr);
  const auto& r = std::get<sDealResult>(result->m_payload);
  // A passed-out deal uses the values outside the normal ranges: seat 4 for no declarer and strain
  // 5 for no trump suit.
  EXPECT_EQ(r.m_declarer, 4);
  EXPECT_EQ(r.m_contractLevel, 0);
  EXPECT_EQ(r.m_trumpSuit, 5);
  EXPECT_EQ(r.m_tricksTaken, 0);
}

TEST_F(HostTable, MessagesTheTableCannotTakeAreRefusedAndChangeNothing) {
  open({0});
  deal(2);  // East deals and passes; South (the host) is on turn
  ASSERT_EQ(host.m_ts->m_SeatOnTurn, 2);
  const int calls = host.m_ts->m_CallCount;
  struct Call {
    int seat, call;
  };
  // A bid is level * 16 + strain, so 16 is 1C and 116 is 7NT. 117 lies just past the highest bid,
  // 21 is level 1 with strain 5, and 400 would be level 25. In {7, 16} the bid is good and only
  // the seat is wrong.
  const Call badCalls[] = {{-1, 0}, {4, 0}, {7, 16}, {0, 0} /* not on turn */, {3, 0} /* a computer seat */,
                           {2, 1} /* double with nothing to double */, {2, 400}, {2, -5}, {2, 117}, {2, 21}};
  for (const Call& c : badCalls) EXPECT_FALSE(host.mOnCall(c.seat, c.call)) << c.seat << " " << c.call;
  EXPECT_EQ(host.m_ts->m_CallCount, calls);
  EXPECT_FALSE(host.mOnPlay(2, 0, 1));  // no card in the auction
  EXPECT_FALSE(host.mOnClaim(2, 14));
  EXPECT_FALSE(host.mOnClaim(9, 3));
  EXPECT_FALSE(host.mOnUndoAnswer(-3, true));
  EXPECT_FALSE(host.mOnClaimAnswer(4, true));
  EXPECT_FALSE(host.mOnSeatReady(6));
  EXPECT_FALSE(host.mTakeSeat(5, "x"));
  // This call returns nothing, so the unchanged call count and board below are what show that seat
  // 11 had no effect.
  host.mOnSeatLeft(11);
  EXPECT_FALSE(host.mOnNextDeal(9, false, false, 0, 0, 3));
  EXPECT_FALSE(host.mOnNextDeal(0, false, false, 0, 0, 0));
  EXPECT_EQ(host.m_ts->m_CallCount, calls);
  EXPECT_EQ(host.m_board, 2);

  // Into the play: South declares 1C, West leads, North (a player) is dummy.
  ASSERT_TRUE(host.mOnCall(2, BID(1, CLUBS)));
  // North is a player here and must pass by hand, while West and East pass inside the calls. The
  // bound stops the loop if the auction fails to end.
  for (int k = 0; k < 8 && host.m_ts->m_AuctionInProgress; ++k)
    ASSERT_TRUE(host.mOnCall(host.m_ts->m_SeatOnTurn, 0));
  ASSERT_TRUE(host.m_ts->m_PlayInProgress);
  const int seat = host.mSeatToAct();
  const sCard legal = lowestLegal();
  struct Card {
    int seat, suit, rank;
  };
  // A card's rank must be a single bit from 1 to 4096: 3 would name two cards, 0 none, and 9000 is
  // too large. The last two entries pair a legal card with seats that don't exist.
  const Card badCards[] = {{seat, 0, 9000}, {seat, 0, 3}, {seat, 4, 1}, {seat, -1, 1}, {seat, 0, 0},
                           {seat, 0, -4096}, {-2, legal.m_suit, legal.m_mask}, {8, legal.m_suit, legal.m_mask}};
  for (const Card& c : badCards) EXPECT_FALSE(host.mOnPlay(c.seat, c.suit, c.rank)) << c.suit << " " << c.rank;
  // The same card is taken once the right seat plays it, so the refusals above left the position
  // as it was.
  EXPECT_TRUE(host.mOnPlay(seat, legal.m_suit, legal.m_mask));
  EXPECT_TRUE(log.empty());
}

TEST_F(HostTable, DeclarerPlaysDummysCardsUnderHisOwnSeat) {
  open();
  deal(1);  // North deals and passes, East passes, South opens 1NT
  ASSERT_TRUE(host.mOnCall(2, BID(1, NOTRUMP)));
  while (host.m_ts->m_AuctionInProgress) ASSERT_TRUE(host.mOnCall(host.m_ts->m_SeatOnTurn, 0));
  // West led for the computer; North (dummy) is on turn and South is told to play.
  ASSERT_EQ(host.m_ts->m_SeatOnTurn, 0);
  ASSERT_EQ(std::get<sHostSeatMsg>(queue.last(host_msg::kYourPlay)->m_payload).m_seat, 2);
  const sCard c = lowestLegal();
  EXPECT_FALSE(host.mOnPlay(1, c.m_suit, c.m_mask));  // East is neither on turn nor a player
  EXPECT_TRUE(host.mOnPlay(2, c.m_suit, c.m_mask));
  // West led card 0 of trick 0, so dummy's card is number 1.
  EXPECT_EQ(host.m_ts->m_Plays(0, 1), c);
  EXPECT_EQ(host.m_ts->m_SeatOnTurn, 2);  // East followed for the computer
}

TEST_F(HostTable, TakingASeatDuringTheAuctionSendsTheCallsButNoHiddenHand) {
  open({3});
  deal(1);
  ASSERT_TRUE(host.mOnCall(2, BID(1, HEARTS)));  // West, a player, is to call
  queue.events.clear();
  ASSERT_TRUE(host.mTakeSeat(0, "Guest"));
  const sNetEvent* state = queue.last(host_msg::kTableState);
  ASSERT_NE(state, nullptr);
  const auto& s = std::get<sSeatSnapshot>(state->m_payload);
  EXPECT_EQ(s.m_to, 0);
  EXPECT_EQ(s.m_hand, CDeal(1).mGetHand(0));
  // North and East passed and South bid, so there are three calls and the bid has index 2.
  EXPECT_EQ(s.m_numberOfCalls, 3);
  EXPECT_EQ(s.m_calls[2], BID(1, HEARTS));
  EXPECT_EQ(s.m_dummyHand, sHand());
  EXPECT_EQ(s.m_declarerHand, sHand());
  for (int p = 0; p < 4; ++p) EXPECT_EQ(s.m_numberOfPlayedCards[p], 0);
  EXPECT_EQ(s.m_score.find('\n'), std::string::npos);
  EXPECT_NE(s.m_score.find('*'), std::string::npos);
  // West is still on turn: North is told nothing more.
  EXPECT_EQ(queue.count(host_msg::kYourCall), 0);
  EXPECT_EQ(queue.count(host_msg::kSeatOccupied), 0);
  // The request counts as handled and returns true although the seat is not given. The refusal is
  // the kSeatOccupied event, and the first guest keeps the seat.
  ASSERT_TRUE(host.mTakeSeat(0, "Other"));
  EXPECT_EQ(queue.count(host_msg::kSeatOccupied), 1);
  EXPECT_EQ(host.m_seatNames[0], "Guest");
}

TEST_F(HostTable, APlayerWhoLeavesIsReplacedByTheComputer) {
  open({0});
  deal(1);  // North is on turn
  ASSERT_TRUE(host.mOnCall(0, 0));
  ASSERT_EQ(host.m_ts->m_SeatOnTurn, 2);
  ASSERT_TRUE(host.mOnCall(2, BID(1, SPADES)));
  queue.events.clear();
  host.mOnSeatLeft(0);  // North, on turn, leaves: the computer passes for him
  EXPECT_FALSE(host.m_seatTaken[0]);
  EXPECT_EQ(host.m_seatNames[0], "Computer");
  ASSERT_NE(queue.last(host_msg::kSeatLeft), nullptr);
  EXPECT_EQ(std::get<sHostSeatMsg>(queue.last(host_msg::kSeatLeft)->m_payload).m_seat, 0);
  // The computer made North's call at once.
  const auto ids = queue.ids();
  // The leaving must be announced before the call, so that the others know the computer made it.
  // The size check guards the two indexes that follow.
  ASSERT_GE(ids.size(), 2u);
  EXPECT_EQ(ids[0], host_msg::kSeatLeft);
  EXPECT_EQ(ids[1], host_msg::kCallMade);
  EXPECT_EQ(std::get<sHostCallMsg>(queue.events[1].m_payload).m_seat, 0);
  playOut();
  EXPECT_NE(queue.last(host_msg::kRubberResult), nullptr);
}

TEST_F(HostTable, AClaimBeforeThePlayIsOnlyAcknowledged) {
  open();
  deal(1);
  const std::size_t before = queue.events.size();
  ASSERT_TRUE(host.mOnClaim(2, 7));
  ASSERT_EQ(queue.events.size(), before + 1);
  EXPECT_EQ(queue.events.back().m_msgID, host_msg::kClaimWaiting);
  // The reply carries 0 tricks, not the 7 that were claimed.
  EXPECT_EQ(std::get<sHostTricksMsg>(queue.events.back().m_payload).m_tricks, 0);
  EXPECT_FALSE(host.mOnClaimQuery(2));  // the query waits for the play
}

TEST_F(HostTable, TheOnlyPlayersClaimIsSettledAtOnceByBestPlay) {
  open();
  deal(1);
  ASSERT_TRUE(host.mOnCall(2, BID(1, NOTRUMP)));
  while (host.m_ts->m_AuctionInProgress) ASSERT_TRUE(host.mOnCall(host.m_ts->m_SeatOnTurn, 0));
  ASSERT_TRUE(host.mOnClaimQuery(2));
  const int allowed = std::get<sHostTricksMsg>(queue.last(host_msg::kClaimAllowance)->m_payload).m_tricks;
  ASSERT_TRUE(host.mOnClaim(2, 13));
  EXPECT_EQ(queue.count(host_msg::kClaimOffer), 0);  // nobody else to offer it to
  const auto& r = std::get<sDealResult>(queue.last(host_msg::kRubberResult)->m_payload);
  // The claim names 13 tricks, but the result takes the allowance asked for just before, with no
  // card played in between.
  EXPECT_EQ(r.m_tricksTaken, allowed);
  EXPECT_EQ(host.m_phase, HOST_WAITING_FOR_DEAL);
}

TEST_F(HostTable, AClaimWaitsForBothOpponentsAndGoesToTheClaimersSide) {
  open({1, 3});
  deal(1);  // North passes, East passes, South opens
  ASSERT_TRUE(host.mOnCall(1, 0));
  ASSERT_TRUE(host.mOnCall(2, BID(1, NOTRUMP)));
  while (host.m_ts->m_AuctionInProgress) ASSERT_TRUE(host.mOnCall(host.m_ts->m_SeatOnTurn, 0));
  // West (a player) leads.
  ASSERT_EQ(host.mSeatToAct(), 3);
  sCard c = lowestLegal();
  ASSERT_TRUE(host.mOnPlay(3, c.m_suit, c.m_mask));
  ASSERT_EQ(host.mSeatToAct(), 2);
  // Read before the claim, because settling the claim ends the deal. Side 0 is North and South, as
  // a seat's side is its number % 2.
  const int southTricks = host.mClaimTricks(0);
  ASSERT_TRUE(host.mOnClaim(2, 13));
  EXPECT_EQ(host.m_phase, HOST_CLAIM_PENDING);
  EXPECT_EQ(queue.count(host_msg::kClaimOffer), 1);
  EXPECT_TRUE(host.mOnClaimAnswer(1, true));
  EXPECT_EQ(queue.last(host_msg::kRubberResult), nullptr);  // West has not answered
  EXPECT_TRUE(host.mOnClaimAnswer(3, true));
  const sNetEvent* result = queue.last(host_msg::kRubberResult);
  ASSERT_NE(result, nullptr);
  // Declarer's side gets its own count, not the count of the side whose answer came last.
  EXPECT_EQ(std::get<sDealResult>(result->m_payload).m_tricksTaken, southTricks);
  // A late answer returns true, so the sender sees no error, but it must not reopen the settled
  // claim.
  EXPECT_TRUE(host.mOnClaimAnswer(3, false));  // too late: ignored
  EXPECT_EQ(queue.count(host_msg::kClaimResult), 0);
}

TEST_F(HostTable, ARefusedClaimLetsPlayGoOn) {
  open({1});
  deal(1);
  ASSERT_TRUE(host.mOnCall(1, 0));
  ASSERT_TRUE(host.mOnCall(2, BID(1, NOTRUMP)));
  while (host.m_ts->m_AuctionInProgress) ASSERT_TRUE(host.mOnCall(host.m_ts->m_SeatOnTurn, 0));
  ASSERT_EQ(host.mSeatToAct(), 2);  // West led for the computer
  ASSERT_TRUE(host.mOnClaim(2, 13));
  // East is the only opponent who is a player, so this one refusal settles the matter, and the
  // result names East as the one who refused.
  ASSERT_TRUE(host.mOnClaimAnswer(1, false));
  ASSERT_NE(queue.last(host_msg::kClaimResult), nullptr);
  EXPECT_EQ(std::get<sHostResponseMsg>(queue.last(host_msg::kClaimResult)->m_payload).m_seat, 1);
  EXPECT_EQ(host.m_phase, HOST_PLAYER_TO_PLAY);
  playOut();
  EXPECT_NE(queue.last(host_msg::kRubberResult), nullptr);
}

TEST_F(HostTable, TheOnlyPlayersUndoStepsBackToHisTurn) {
  open();
  deal(1);
  ASSERT_TRUE(host.mOnCall(2, BID(1, NOTRUMP)));  // then West, North, East pass: South declares
  // By now the three passes and West's opening lead have been made inside that one call, so the
  // undo must cross from the play back into the auction.
  ASSERT_TRUE(host.m_ts->m_PlayInProgress);
  ASSERT_TRUE(host.mOnUndoRequest(2));
  EXPECT_EQ(host.m_ts->m_SeatOnTurn, 2);
  EXPECT_TRUE(host.m_ts->m_AuctionInProgress);
  const sNetEvent* result = queue.last(host_msg::kUndoResult);
  ASSERT_NE(result, nullptr);
  const auto& u = std::get<sHostUndoResultMsg>(result->m_payload);
  EXPECT_EQ(u.m_seat, 2);
  EXPECT_TRUE(u.m_response);
  // Stepping back is not enough: the player must be asked for his call again, or the table would
  // wait without his knowing.
  EXPECT_EQ(queue.events.back().m_msgID, host_msg::kYourCall);
}

TEST_F(HostTable, ARefusedUndoNamesTheRefuserAndKeepsThePosition) {
  open({3});
  deal(1);
  ASSERT_TRUE(host.mOnCall(2, BID(1, NOTRUMP)));
  ASSERT_EQ(host.m_ts->m_SeatOnTurn, 3);  // West, a player, is to call
  const int calls = host.m_ts->m_CallCount;
  ASSERT_TRUE(host.mOnUndoRequest(2));
  EXPECT_EQ(host.m_phase, HOST_UNDO_PENDING);
  EXPECT_EQ(queue.count(host_msg::kUndoRequest), 1);
  ASSERT_TRUE(host.mOnUndoAnswer(3, false));
  const auto& u = std::get<sHostUndoResultMsg>(queue.last(host_msg::kUndoResult)->m_payload);
  // A refused undo carries the seat that refused, here West, while a granted one carries the seat
  // that asked.
  EXPECT_EQ(u.m_seat, 3);
  EXPECT_FALSE(u.m_response);
  EXPECT_EQ(host.m_ts->m_CallCount, calls);
  EXPECT_EQ(host.m_undoSeat, 4);
  EXPECT_TRUE(host.mOnUndoAnswer(3, true));  // no undo pending: ignored
  EXPECT_EQ(host.m_ts->m_CallCount, calls);
}

TEST_F(HostTable, TheShownReplayAnnouncesEveryCallAndCardAndKeepsTheLevels) {
  open({}, 2);
  // Marks two levels, one for each pair, so that the checks after the replay can tell whether it
  // put back what it found.
  host.m_pairProfiles[0].m_levels.m_biddingLevel = 3;
  host.m_pairProfiles[1].m_levels.m_aPlayLevelPerTrick[4] = 2;
  deal(1);
  playOut(BID(1, NOTRUMP));
  ASSERT_NE(queue.last(host_msg::kDuplicateResult), nullptr);
  queue.events.clear();
  host.mOnShownReplay();
  ASSERT_FALSE(queue.events.empty());
  EXPECT_EQ(queue.events.front().m_msgID, host_msg::kReplayWatch);
  // The computer bids both sides now; without an installed bidding engine all four pass.
  EXPECT_EQ(queue.count(host_msg::kCallMade), host.m_ts->m_CallCount);
  EXPECT_GE(queue.count(host_msg::kCallMade), 4);
  EXPECT_EQ(queue.events.back().m_msgID, host_msg::kDuplicateResult);
  EXPECT_EQ(host.m_pairProfiles[0].m_levels.m_biddingLevel, 3);
  EXPECT_EQ(host.m_pairProfiles[1].m_levels.m_aPlayLevelPerTrick[4], 2);

  queue.events.clear();
  host.mOnQuietReplay();
  EXPECT_EQ(queue.count(host_msg::kCallMade) + queue.count(host_msg::kCardPlayed), 0);
  EXPECT_EQ(queue.count(host_msg::kReplayWatch), 0);
}

TEST_F(HostTable, ARefusedCommandIsReportedAndAnnouncesNothing) {
  open();
  // No deal has been started, so the table has no card to play and must refuse the command.
  host.mStep(HostRequest(CV_PLAY));
  EXPECT_NE(host.m_lastError, TS_NO_ERROR);
  EXPECT_TRUE(queue.events.empty());
  ASSERT_EQ(log.size(), 1u);
  EXPECT_EQ(log[0], "TS Error in server!");
}

TEST_F(HostTable, TrickLeadersEndAtTheLastStartedTrick) {
  open();
  deal(1);
  ASSERT_TRUE(host.mOnCall(2, BID(1, NOTRUMP)));
  while (host.m_ts->m_AuctionInProgress) ASSERT_TRUE(host.mOnCall(host.m_ts->m_SeatOnTurn, 0));
  EXPECT_EQ(TrickLeader(*host.m_ts, 0), 3);
  // Only West's lead has been played, so trick 1 has no leader yet and gives 4. A negative trick
  // throws instead.
  EXPECT_EQ(TrickLeader(*host.m_ts, 1), 4);
  EXPECT_THROW(TrickLeader(*host.m_ts, -1), std::out_of_range);
}

}  // namespace
