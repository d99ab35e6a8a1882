/*
 * Drives a bridge table through its auction and checks which calls it accepts, when the auction
 * ends, who becomes declarer and how calls are taken back or replayed. A test builds a table,
 * deals a fixed set of hands through a driver, sends calls or commands, and then reads the table's
 * public fields and state. Dealing has to come first, since the dealer fixes which seat each later
 * call belongs to. Tables are not shared between tests, and a test needing several auctions builds
 * a new table for each. Seat 4 stands for nobody wherever a declarer, dummy or last bidder is
 * expected.
 */
#include <gtest/gtest.h>

#include "TableTestSupport.h"

using namespace tabletest;

namespace {

struct AuctionFixture {
  // Must stay declared before the driver: members are initialised in the order of declaration, and
  // the driver is built from this table.
  CTableSupervisor t = makeTable(TableArgs{});
  Driver d{t};
  // The result of the deal is not checked here, so a failed deal would only show in the calls that
  // follow.
  explicit AuctionFixture(int dealer = NORTH) { d.dealHands(roundRobinDeal(), dealer); }
  void calls(std::initializer_list<TCall> cs) {
    // A fatal assertion leaves only this helper, not the test that called it, so the test goes on
    // with the auction cut short.
    for (TCall c : cs) ASSERT_EQ(d.call(c).m_Error, TS_NO_ERROR) << c;
  }
};

constexpr TCall P = PASS, X = DOUBLE, XX = REDOUBLE;

}  // namespace

TEST(TableAuction, LegalityAtTheStart) {
  AuctionFixture f;
  // A bid is its level times 16 plus its strain, with strains 0 to 4. So 16 is 1C, 20 is 1NT and
  // 116 = 7 x 16 + 4 is 7NT, while 21 and 31 fall in the gap before 2C at 32, and 117 and 128 lie
  // beyond the last bid. Double and redouble are refused because there is no bid yet.
  const std::pair<TCall, bool> cases[] = {
      {P, true},  {X, false},  {XX, false}, {3, false},  {15, false},  {-1, false},  {16, true},
      {20, true}, {21, false}, {31, false}, {116, true}, {117, false}, {128, false}, {133, false},
  };
  for (const auto& [call, legal] : cases) EXPECT_EQ(f.t.mIsLegalCall(call), legal) << call;
}

TEST(TableAuction, DoublesAndRedoublesAlternateBetweenTheSides) {
  struct Case {
    const char* what;
    std::vector<TCall> calls;
    bool doubleOk, redoubleOk;
  };
  // North deals, so the number of calls tells who is on turn: after 1H and one pass it is South,
  // the bidder's partner, and after two passes it is West, an opponent again. Passes therefore
  // change who may double or redouble without changing the bid.
  const Case cases[] = {
      {"after 1H the next opponent may double", {BID(1, 2)}, true, false},
      {"its partner may not", {BID(1, 2), P}, false, false},
      {"the third seat may", {BID(1, 2), P, P}, true, false},
      {"after a double the bidder's partner may redouble", {BID(1, 2), X}, false, true},
      {"then the doubler's partner may not", {BID(1, 2), X, P}, false, false},
      {"then the bidder may", {BID(1, 2), X, P, P}, false, true},
      {"after a redouble nobody may", {BID(1, 2), X, XX}, false, false},
      {"after 7NT only pass and double", {BID(7, 4)}, true, false},
  };
  for (const auto& c : cases) {
    AuctionFixture f;
    for (TCall call : c.calls) ASSERT_EQ(f.d.call(call).m_Error, TS_NO_ERROR) << c.what;
    EXPECT_EQ(f.t.mIsLegalCall(X), c.doubleOk) << c.what;
    EXPECT_EQ(f.t.mIsLegalCall(XX), c.redoubleOk) << c.what;
  }
  // Three passes after a double end the auction just as they do after a bid, and the doubling is
  // carried into the contract.
  AuctionFixture f;
  f.calls({BID(1, 2), X, P, P, P});
  EXPECT_EQ(f.t.mGetState(), START_OF_CARDPLAY);
  EXPECT_EQ(f.t.m_Doubling, 1);
}

// After 1NT the next bid is 2C, not the next number. After 7NT the same step gives 128, which is
// above the last real bid, 116, so no further bid is legal although the field still holds a value.
TEST(TableAuction, LowestLegalBidFollowsTheLastBid) {
  const std::pair<TCall, TCall> cases[] = {
      {BID(1, 4), BID(2, 0)}, {BID(1, 0), BID(1, 1)}, {BID(3, 3), BID(3, 4)}, {BID(7, 4), 128}};
  for (const auto& [bid, lowest] : cases) {
    AuctionFixture f;
    f.calls({bid});
    EXPECT_EQ(f.t.m_LowestLegalBid, lowest);
    EXPECT_FALSE(f.t.mIsLegalCall(bid));
    EXPECT_EQ(f.t.mIsLegalCall(lowest), lowest <= 116);
  }
}

TEST(TableAuction, EndsAfterThreePassesOrFourFromTheStart) {
  AuctionFixture three;
  three.calls({P, P, P});
  // Three passes are not enough while nobody has bid, since the fourth seat may still open.
  EXPECT_EQ(three.t.mGetState(), DURING_AUCTION);
  three.calls({P});
  // A passed-out deal skips the play and goes straight to its end, with no contract and no
  // declarer.
  EXPECT_EQ(three.t.mGetState(), END_OF_CARDPLAY);
  EXPECT_EQ(three.t.m_ContractCall, 0);
  EXPECT_EQ(three.t.m_Declarer, 4);
  EXPECT_FALSE(three.t.m_AuctionInProgress);
  EXPECT_FALSE(three.t.m_PlayInProgress);

  AuctionFixture late;
  // West opens in fourth seat, and the three passes before that bid must not count towards the
  // three that end the auction.
  late.calls({P, P, P, BID(1, 3), P, P, P});
  EXPECT_EQ(late.t.mGetState(), START_OF_CARDPLAY);
  EXPECT_EQ(late.t.m_Declarer, WEST);
}

TEST(TableAuction, DeclarerIsTheFirstOfTheSideToNameTheStrain) {
  struct Case {
    const char* what;
    int dealer;
    std::vector<TCall> calls;
    int declarer, dummy, leader;
    TCall contract;
    int doubling;
  };
  // In the second case North bids the final 2H, but South named hearts first and so becomes
  // declarer. In the last one East and West bid spades, East first, and the redouble by East
  // leaves the doubling at 2. The leader is the seat after the declarer.
  const Case cases[] = {
      {"1S P 2S", NORTH, {BID(1, 3), P, BID(2, 3), P, P, P}, NORTH, SOUTH, EAST, BID(2, 3), 0},
      {"1C P 1H P 2H", NORTH, {BID(1, 0), P, BID(1, 2), P, BID(2, 2), P, P, P}, SOUTH, NORTH, WEST, BID(2, 2), 0},
      {"East deals, West opens", EAST, {P, P, BID(1, 4), P, P, P}, WEST, EAST, NORTH, BID(1, 4), 0},
      {"overcall doubled and redoubled",
       NORTH,
       {BID(1, 0), BID(1, 3), P, BID(2, 3), X, XX, P, P, P},
       EAST,
       WEST,
       SOUTH,
       BID(2, 3),
       2},
  };
  for (const auto& c : cases) {
    AuctionFixture f(c.dealer);
    for (TCall call : c.calls) ASSERT_EQ(f.d.call(call).m_Error, TS_NO_ERROR) << c.what;
    EXPECT_EQ(f.t.mGetState(), START_OF_CARDPLAY) << c.what;
    EXPECT_EQ(f.t.m_Declarer, c.declarer) << c.what;
    EXPECT_EQ(f.t.m_Dummy, c.dummy) << c.what;
    EXPECT_EQ(f.t.m_SeatOnTurn, c.leader) << c.what;
    EXPECT_EQ(f.t.m_TrickLeaders[0], c.leader) << c.what;
    EXPECT_EQ(f.t.m_ContractCall, c.contract) << c.what;
    EXPECT_EQ(f.t.m_ContractStrain, BID_STRAIN(c.contract)) << c.what;
    EXPECT_EQ(f.t.m_Doubling, c.doubling) << c.what;
  }
}

TEST(TableAuction, TheUsersDeclarerPlaysDummyToo) {
  struct Case {
    bool supervisor;
    CFixedLenVecPlayer4<bool> humans, known;
    // Expected for the seats North, East, South and West in that order.
    std::vector<bool> want;  // m_Human after 1NT by North
  };
  // In the first case South is the user and North, a computer seat, declares: North passes to the
  // user as well. In the second the user declares as North and gets South's cards too.
  const Case cases[] = {
      {false, seats(false, false, true, false), allSeats(false), {true, false, true, false}},
      {false, seats(true, false, false, false), allSeats(false), {true, false, true, false}},
      // Supervised: a computer declarer makes dummy a computer seat.
      {true, seats(false, true, true, true), seats(true, false, false, false), {false, true, false, true}},
  };
  for (const auto& c : cases) {
    TableArgs a;
    a.humans = c.humans;
    a.playerSupervisor = c.supervisor;
    a.seatKnown = c.known;
    CTableSupervisor t = makeTable(a);
    Driver d{t};
    ASSERT_EQ(d.dealHands(roundRobinDeal(), NORTH).m_Error, TS_NO_ERROR);
    sTableRequest r;
    r.m_Command = CV_FORCE_CALL;
    for (TCall call : {BID(1, 4), P, P, P}) {
      // A computer seat's call has to be forced to get the fixed auction, while a human seat's
      // call goes in the normal way. The seat is looked up before each call because the turn moves
      // on.
      if (t.m_Human[t.m_SeatOnTurn])
        d.call(call);
      else {
        r.m_Call = call;
        ASSERT_EQ(d.send(r).m_Error, TS_NO_ERROR);
      }
    }
    ASSERT_EQ(t.m_Declarer, NORTH);
    for (int s = 0; s < 4; ++s) EXPECT_EQ(t.m_Human[s], c.want[s]) << s;
  }
}

// Taking back a call has to restore everything derived from the calls, not just their number: the
// seat on turn, the doubling, the last bid and bidder, and the lowest legal bid. With no call
// left, one more step back is refused.
TEST(TableAuction, TakingBackCallsRestoresTheAuctionState) {
  AuctionFixture f;
  f.calls({BID(1, 2), X});
  f.d.command(CV_STEP_BACK);  // the double
  EXPECT_EQ(f.t.m_SeatOnTurn, EAST);
  EXPECT_TRUE(f.t.mIsLegalCall(X));
  EXPECT_FALSE(f.t.mIsLegalCall(XX));
  EXPECT_EQ(f.t.m_Doubling, 0);
  f.d.command(CV_STEP_BACK);  // the only bid
  EXPECT_EQ(f.t.mGetState(), START_OF_AUCTION);
  EXPECT_EQ(f.t.m_LowestLegalBid, 16);
  EXPECT_EQ(f.t.m_LastBidder, 4);
  EXPECT_EQ(f.t.m_LastBid, 0);
  EXPECT_FALSE(f.t.mIsLegalCall(X));
  EXPECT_EQ(f.d.command(CV_STEP_BACK).m_Error, CANNOT_STEP_BACK);

  // Only the two passes are taken back here. East's double stays in force, so the doubling is
  // still 1 and South, the partner of the bidder, may redouble.
  AuctionFixture g;
  g.calls({BID(1, 2), X, P, P});  // North to redouble
  g.d.command(CV_STEP_BACK);
  g.d.command(CV_STEP_BACK);  // South on turn, may redouble
  EXPECT_EQ(g.t.m_SeatOnTurn, SOUTH);
  EXPECT_TRUE(g.t.mIsLegalCall(XX));
  EXPECT_EQ(g.t.m_Doubling, 1);
}

// The last pass created the contract, so removing it leaves three calls and puts West back on
// turn. The contract fields must return to their empty values, which for the strain is 5, one past
// notrump.
TEST(TableAuction, StepBackFromTheOpeningLeadReopensTheAuction) {
  AuctionFixture f;
  f.calls({BID(1, 4), P, P, P});
  const sTableResult r = f.d.command(CV_STEP_BACK);
  EXPECT_EQ(r.m_Error, TS_NO_ERROR);
  EXPECT_EQ(f.t.mGetState(), DURING_AUCTION);
  EXPECT_EQ(f.t.m_CallCount, 3);
  EXPECT_EQ(f.t.m_ContractCall, 0);
  EXPECT_EQ(f.t.m_ContractStrain, 5);
  EXPECT_EQ(f.t.m_Declarer, 4);
  EXPECT_EQ(f.t.m_Dummy, 4);
  EXPECT_TRUE(f.t.m_AuctionInProgress);
  EXPECT_EQ(f.t.m_SeatOnTurn, WEST);

  // A contract that was given rather than bid has no calls to take back, so one step returns to
  // the start of the auction.
  AuctionFixture g;
  g.d.contract(EAST, BID(4, 3));
  g.d.command(CV_STEP_BACK);
  EXPECT_EQ(g.t.mGetState(), START_OF_AUCTION);
}

// Starting the deal over keeps the six calls and the one card played as a saved record. Repeating
// 1H matches that record and leaves it alone. The double differs from the saved pass, so the
// record is cut to the two calls made so far and the saved card is dropped too.
TEST(TableAuction, ReplayKeepsTheEarlierAuctionUntilADifferentCall) {
  AuctionFixture f;
  f.calls({BID(1, 2), P, BID(2, 2), P, P, P});
  f.d.play(f.d.lowestLegal());
  f.d.command(CV_START_DEAL_OVER);
  EXPECT_EQ(f.t.mGetState(), START_OF_AUCTION);
  EXPECT_EQ(f.t.m_SavedCallCount, 6);
  EXPECT_EQ(f.t.m_SavedCardInTrick, 1);
  EXPECT_EQ(f.t.m_CurrentDeal, roundRobinDeal());
  f.calls({BID(1, 2)});  // the same call: the rest stays
  EXPECT_EQ(f.t.m_SavedCallCount, 6);
  EXPECT_EQ(f.t.m_SavedCardInTrick, 1);
  f.calls({X});  // a different call drops the rest and the play
  EXPECT_EQ(f.t.m_SavedCallCount, 2);
  EXPECT_EQ(f.t.m_SavedTrickIndex, 0);
  EXPECT_EQ(f.t.m_SavedCardInTrick, 0);
}

TEST(TableAuction, SpecifiedContracts) {
  struct Case {
    sSpecifiedContract c;
    bool valid;
  };
  // Call 0 means passed out, and then the declarer 7 and the doubling 9 are ignored. With a real
  // bid the declarer must be a seat, the doubling at most 2 and the call one of the true bids.
  const Case cases[] = {
      {{7, 0, 9}, true},        {{WEST, BID(7, 4), 2}, true}, {{NORTH, 1, 0}, false},         {{NORTH, 15, 0}, false},
      {{NORTH, -16, 0}, false}, {{4, BID(1, 0), 0}, false},   {{NORTH, BID(1, 0), 3}, false}, {{NORTH, 117, 0}, false},
      {{NORTH, 21, 0}, false},
  };
  for (const auto& c : cases)
    EXPECT_EQ(CTableSupervisor::mIsValidContract(c.c), c.valid) << c.c.m_Declarer << "/" << c.c.m_Call;

  AuctionFixture f;
  // A refused contract leaves the table at the start of the auction, so a valid one can still be
  // given afterwards.
  EXPECT_EQ(f.d.contract(NORTH, 1).m_Error, INVALID_SPECIFIED_CONTRACT);
  EXPECT_EQ(f.t.mGetState(), START_OF_AUCTION);
  f.d.contract(WEST, BID(7, 4), 2);
  EXPECT_EQ(f.t.mGetState(), START_OF_CARDPLAY);
  EXPECT_EQ(f.t.m_Dummy, EAST);
  EXPECT_EQ(f.t.m_SeatOnTurn, NORTH);
  EXPECT_EQ(f.t.m_Doubling, 2);
  // Distinguishes a contract that was given from one reached by calls.
  EXPECT_FALSE(f.t.m_AuctionWasBid);

  AuctionFixture g;
  g.d.contract(7, 0);
  EXPECT_EQ(g.t.mGetState(), END_OF_CARDPLAY);
}

TEST(TableAuction, ComputerConductedAuctionHandsTheSeatsBack) {
  // Passed out: the user's seats come back.
  TableArgs a;
  a.humans = seats(false, false, true, false);
  CTableSupervisor t = makeTable(a);
  Driver d{t};
  d.dealHands(roundRobinDeal(), NORTH);
  EXPECT_EQ(d.command(CV_AUTOCALL_REST).m_NextCommand, CV_STEP_FORWARD);
  EXPECT_EQ(t.mGetState(), COMPUTER_CONDUCTED_AUCTION);
  // Each step forward makes one call, and four passes end the deal.
  for (int i = 0; i < 4; ++i) d.command(CV_STEP_FORWARD);
  EXPECT_EQ(t.mGetState(), END_OF_CARDPLAY);
  // The seats chosen for this deal are kept apart from the ones in use, so they can be compared
  // once the computer's auction is over.
  for (int s = 0; s < 4; ++s) EXPECT_EQ(t.m_Human[s], t.m_HumanThisDeal[s]);
  EXPECT_TRUE(t.m_Human[SOUTH]);

  // A contract given during it: the user's seats come back, with the declarer rule.
  CTableSupervisor u = makeTable(a);
  Driver e{u};
  e.dealHands(roundRobinDeal(), NORTH);
  e.command(CV_AUTOCALL_REST);
  e.contract(NORTH, BID(3, 4));
  EXPECT_EQ(u.mGetState(), START_OF_CARDPLAY);
  // Only South was the user's seat, but North declares with the user as dummy, so both hands end
  // up with the user.
  EXPECT_TRUE(u.m_Human[NORTH]);
  EXPECT_TRUE(u.m_Human[SOUTH]);

  // A forced call that ends it with a contract.
  CTableSupervisor v = makeTable(a);
  Driver g{v};
  g.dealHands(roundRobinDeal(), NORTH);
  g.command(CV_AUTOCALL_REST);
  sTableRequest r;
  r.m_Command = CV_FORCE_CALL;
  // North deals and South bids 1S, so South declares. The calls are forced for all four seats,
  // South's own included, and North must come to the user as dummy once the last pass ends the
  // auction.
  for (TCall call : {P, P, BID(1, 3), P, P, P}) {
    r.m_Call = call;
    ASSERT_EQ(g.send(r).m_Error, TS_NO_ERROR);
  }
  EXPECT_EQ(v.mGetState(), START_OF_CARDPLAY);
  EXPECT_EQ(v.m_Declarer, SOUTH);
  EXPECT_TRUE(v.m_Human[SOUTH]);
  EXPECT_TRUE(v.m_Human[NORTH]);
}
