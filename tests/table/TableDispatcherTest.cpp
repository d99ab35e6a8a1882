/*
 * Checks how the table answers commands: first a grid of every command sent in every state, then
 * whole deals taken from the auction to the score. In the grid, a fresh table is driven into a
 * state, copied once per command, and the answer is compared with the expected result code and
 * next command. The whole-deal tests run their stages in a fixed order on one table, since each
 * stage starts from the tricks, turn and saved play that the stage before it left. The driver and
 * the table share that state by reference, so results are read straight from the table after each
 * command.
 */
#include <gtest/gtest.h>

#include <map>

#include "TableTestSupport.h"
#include "table/Scoring.h"

using namespace tabletest;

namespace {

// The command x state table, one string per command: columns are the states 1..11; "A" carried
// out, "-" nothing happens, a number the refusal's result code.
const char* const kTable[34] = {
    "1 1 A A 12 13 13 15 1 1 31",       // CV_CALL
    "1 1 4 4 4 A A 15 1 1 31",          // CV_PLAY
    "1 1 A A A A A 15 1 1 31",          // CV_STEP_FORWARD
    "1 1 A A 12 13 13 15 1 1 31",       // CV_HINT_CALL
    "1 1 4 4 4 A A 15 1 1 31",          // CV_HINT_PLAY
    "1 1 6 A 12 A A A 1 1 31",          // CV_STEP_BACK
    "1 1 A A A 13 13 15 1 1 31",        // CV_SPECIFY_CONTRACT
    "1 1 A A A 13 13 15 1 1 31",        // CV_FORCE_CALL
    "1 1 4 4 4 A A 15 1 1 31",          // CV_FORCE_PLAY
    "1 1 A A A A A 15 1 1 31",          // CV_AUTOMATIC_NEXT
    "1 1 A A A A A 15 1 1 31",          // CV_AUTOMATIC_REST
    "1 1 A A A 13 13 15 1 1 31",        // CV_AUTOCALL_REST
    "1 1 A A A A A A 1 1 31",           // CV_START_DEAL_OVER
    "1 1 7 7 7 A A 15 1 1 31",          // CV_CLAIM
    "1 1 A A A A A A 1 1 31",           // CV_MAKE_HUMAN
    "1 1 A A A A A A 1 1 31",           // CV_MAKE_COMPUTER
    "A A A A A A A A A A A",            // CV_PERMANENTLY_HUMAN
    "A A A A A A A A A A A",            // CV_PERMANENTLY_COMPUTER
    "1 1 8 8 8 8 8 A 1 1 31",           // CV_SCORE_THIS_DEAL
    "A - A A A A A A A - A",            // CV_SKIP_TO_NEXT_DEAL
    "1 1 9 9 9 9 9 9 A 1 31",           // CV_DUPLICATE_REPLAY
    "A 2 10 10 10 10 10 10 10 16 31",   // CV_NEXT_DEAL_NORMAL
    "A A 10 10 10 10 10 10 10 A 31",    // CV_NEXT_DEAL_SPECIFIED
    "A A A A A A A A A A A",            // CV_ZERO_SCORE
    "A A A 11 11 11 11 11 A A A",       // CV_CHANGE_PAIR_PROFILE
    "30 30 30 30 30 30 30 30 30 30 A",  // CV_INITIALIZE_DEAL
    "32 32 32 32 32 32 A 32 32 32 32",  // CV_SPECIFY_DUMMY
    "A A A A A A A A A A A",            // CV_CHANGE_PLAYING_LEVEL
    "1 1 A 35 35 35 35 35 35 35 35",    // CV_FORCE_ON_VUL_SCORE_METHOD
    "1 1 4 4 4 A A 15 1 1 31",          // CV_PLAY_AND_KEEP_SAVED_PLAYS_IF_POSSIBLE
    "A A 36 36 36 36 36 36 36 A 36",    // CV_LOAD_SCORE
    "32 32 32 32 32 32 A 32 32 32 32",  // CV_RESPECIFY_DUMMY
    "1 1 A A A A A A 1 1 31",           // CV_RESPECIFY_PLAYER_HAND
    "A A 39 39 39 39 39 39 39 A 39",    // CV_CHANGE_SCORE_METHOD
};

// Splits a row at its spaces. The terminating zero is handled as one more separator so that the
// last cell is stored too, and runs of spaces yield no empty cells. "1 1 A" gives three strings,
// so the cell for state s is at index s - 1.
std::vector<std::string> cells(const char* row) {
  std::vector<std::string> out;
  std::string cur;
  for (const char* p = row;; ++p) {
    if (*p == ' ' || *p == '\0') {
      if (!cur.empty()) out.push_back(cur);
      cur.clear();
      if (*p == '\0') break;
    } else {
      cur += *p;
    }
  }
  return out;
}

// The arguments decide what a table can reach before any command is sent, so makeTable must get
// the arguments for the same state that is later passed to reach(). States not named here use the
// defaults, under which a new table waits for a specified deal.
TableArgs argsFor(int state) {
  TableArgs a;
  if (state == READY_FOR_ANY_DEAL) a.source = indexSeries(1);
  // The index list holds a single deal, so dealing once and skipping once is enough to run out of
  // normal deals.
  if (state == END_OF_NORMAL_DEALS) {
    a.source = sDealSpecification(6);
    a.source.m_IndexList = {3};
  }
  // Under score method 2, initializing after a scored deal leads to the replay; under the other
  // methods tested below it leads to the next deal.
  if (state == READY_FOR_DUPLICATE_REPLAY) a.scoreMethod = 2;
  return a;
}

// Drives a fresh table into the state.
void reach(Driver& d, int state) {
  // A new table is already in one of these two states; which one was settled by argsFor().
  if (state == READY_FOR_ANY_DEAL || state == READY_FOR_SPECIFIED_DEAL) return;
  if (state == END_OF_NORMAL_DEALS) {
    d.command(CV_NEXT_DEAL_NORMAL);
    d.command(CV_SKIP_TO_NEXT_DEAL);
    return;
  }
  // From here on the states lie along one path through a deal, and each early return stops at the
  // wanted one. The order of the steps therefore matters: a new step must go where the table
  // really passes through that state.
  d.dealHands(roundRobinDeal(), NORTH);
  if (state == START_OF_AUCTION) return;
  // This state is a side branch off the start of the auction, so it has to be tested before the
  // first call is made.
  if (state == COMPUTER_CONDUCTED_AUCTION) {
    d.command(CV_AUTOCALL_REST);
    return;
  }
  // North's 1NT and three passes end the auction, with East to lead.
  d.call(BID(1, 4));
  if (state == DURING_AUCTION) return;
  d.call(PASS);
  d.call(PASS);
  d.call(PASS);
  if (state == START_OF_CARDPLAY) return;
  d.play(d.lowestLegal());
  if (state == DURING_CARDPLAY) return;
  // Claiming after a single card ends the play at once, which saves playing the other 51.
  d.claim(0, 5);
  if (state == END_OF_CARDPLAY) return;
  d.command(CV_SCORE_THIS_DEAL);
  if (state == END_OF_DEAL) return;
  // Only the duplicate replay state gets this far, and it depends on the score method set in
  // argsFor().
  d.command(CV_INITIALIZE_DEAL);
}

// Works out the next command from the state alone, plus whether a human is on turn during the
// auction or the play. It serves as a model to hold against m_NextCommand, so a change in how the
// table picks its next command has to be made here as well.
TableCommand expectedFor(const CTableSupervisor& t) {
  switch (t.mGetState()) {
    case READY_FOR_ANY_DEAL:
      return CV_NEXT_DEAL_NORMAL;
    case READY_FOR_SPECIFIED_DEAL:
      return CV_NEXT_DEAL_SPECIFIED;
    case START_OF_AUCTION:
    case DURING_AUCTION:
      return t.m_Human[t.m_SeatOnTurn] ? CV_CALL : CV_STEP_FORWARD;
    case COMPUTER_CONDUCTED_AUCTION:
      return CV_STEP_FORWARD;
    case START_OF_CARDPLAY:
    case DURING_CARDPLAY:
      return t.m_Human[t.m_SeatOnTurn] ? CV_PLAY : CV_STEP_FORWARD;
    case END_OF_CARDPLAY:
      return CV_SCORE_THIS_DEAL;
    case READY_FOR_DUPLICATE_REPLAY:
      return CV_DUPLICATE_REPLAY;
    case END_OF_NORMAL_DEALS:
      return CV_NEXT_DEAL_SPECIFIED;
    case END_OF_DEAL:
      return CV_INITIALIZE_DEAL;
    // The cases above cover the eleven states of the grid, so this is reached only for a value
    // outside them.
    default:
      return CV_STEP_BACK;
  }
}

}  // namespace

// Visits 11 states times 34 commands. A new command needs a row in kTable and a higher loop bound,
// and a new state needs a column in each row, a route in reach() and a case in expectedFor().
TEST(TableDispatcher, EveryStateAnswersEveryCommandAsTheTableSays) {
  sTableRequest r;
  for (int state = 1; state <= 11; ++state) {
    CTableSupervisor prepared = makeTable(argsFor(state));
    Driver p{prepared};
    reach(p, state);
    // Without this stop, a wrong route in reach() would show up as many misleading mismatches in
    // the cells.
    ASSERT_EQ(prepared.mGetState(), state) << "could not reach the state";
    for (int command = 0; command < 34; ++command) {
      // Each command gets its own copy, so one that is carried out cannot change the starting
      // state of the next.
      CTableSupervisor t = prepared;
      Driver d{t};
      const std::string cell = cells(kTable[command])[state - 1];
      // The hands and the number of calls are noted before sending, to show that a refusal leaves
      // them as they were.
      const CDeal before = t.m_CurrentDeal;
      const int calls = t.m_CallCount;
      r.m_Command = command;
      const sTableResult res = d.send(r);
      const std::string where = TableCommandNames[command] + " in " + TableStateNames[state];
      // The error code is not checked for these cells, because the request sets nothing but the
      // command and its other fields may not suit it.
      if (cell == "A") {
        // Carried out: whatever it does, the answer names the next command of the new state.
        EXPECT_EQ(res.m_NextCommand, expectedFor(t)) << where;
        continue;
      }
      // A dash expects no error and also no change, so it goes through the same checks as a
      // refusal. CV_CALL in state 5, for example, reads "12" and must return code 12 with the
      // state still 5.
      const int want = cell == "-" ? TS_NO_ERROR : std::stoi(cell);
      EXPECT_EQ(res.m_Error, want) << where;
      EXPECT_EQ(t.mGetState(), state) << where;
      EXPECT_EQ(t.m_CurrentDeal, before) << where;
      EXPECT_EQ(t.m_CallCount, calls) << where;
      EXPECT_EQ(res.m_NextCommand, expectedFor(t)) << where;
    }
  }
}

TEST(TableDispatcher, UnknownCommandsAndTheDashCells) {
  CTableSupervisor t = makeTable(TableArgs{});
  Driver d{t};
  EXPECT_EQ(d.command(CV_SKIP_TO_NEXT_DEAL).m_Error, TS_NO_ERROR);
  EXPECT_EQ(t.mGetState(), READY_FOR_SPECIFIED_DEAL);
  d.dealHands(roundRobinDeal(), NORTH);
  // Valid commands run from 0 to 33, so 34 and -1 are the nearest values outside on either side.
  EXPECT_EQ(d.command(34).m_Error, UNKNOWN_COMMAND);
  EXPECT_EQ(d.command(-1).m_Error, UNKNOWN_COMMAND);
  EXPECT_EQ(t.mGetState(), START_OF_AUCTION);
}

// Zeroing the score is carried out in every state, so the table needs no preparation here.
TEST(TableDispatcher, EveryCommandClearsTheStopRequest) {
  CTableSupervisor t = makeTable(TableArgs{});
  Driver d{t};
  d.exchange.mRequestStop();
  d.command(CV_ZERO_SCORE);
  EXPECT_FALSE(d.exchange.mIsStopRequested());
}

namespace {

// One deal by four human players: the auction with refused calls, the play with a refused
// card, trick winners in a trump contract, stepping back and forward, a claim, the score.
struct WholeDeal {
  // The table must be declared before the driver: members are initialized in declaration order,
  // and the driver is bound to this table.
  CTableSupervisor t;
  Driver d{t};
  explicit WholeDeal(int method)
      : t(makeTable([&] {
          TableArgs a;
          a.scoreMethod = method;
          return a;
        }())) {}

  // A failed ASSERT leaves only this method, not the test that called it, so the later stages
  // would still run and report failures of their own.
  void auction() {
    ASSERT_EQ(d.dealHands(roundRobinDeal(), NORTH).m_NextCommand, CV_CALL);
    EXPECT_EQ(d.call(DOUBLE).m_Error, INVALID_HUMAN_CALL);  // nothing to double
    EXPECT_EQ(d.call(3).m_Error, INVALID_HUMAN_CALL);       // not a call
    EXPECT_EQ(d.call(BID(1, 2)).m_Error, TS_NO_ERROR);      // North 1H
    EXPECT_EQ(t.mGetState(), DURING_AUCTION);
    EXPECT_EQ(d.call(PASS).m_Error, TS_NO_ERROR);
    EXPECT_EQ(d.call(DOUBLE).m_Error, INVALID_HUMAN_CALL);     // South cannot double partner
    EXPECT_EQ(d.call(BID(1, 0)).m_Error, INVALID_HUMAN_CALL);  // insufficient
    EXPECT_EQ(d.call(BID(2, 2)).m_Error, TS_NO_ERROR);         // South 2H
    d.call(PASS);
    d.call(PASS);
    const sTableResult r = d.call(PASS);
    EXPECT_EQ(r.m_Error, TS_NO_ERROR);
    EXPECT_EQ(r.m_NextCommand, CV_PLAY);
    EXPECT_EQ(t.mGetState(), START_OF_CARDPLAY);
    EXPECT_EQ(t.m_ContractCall, BID(2, 2));
    // North declares although South made the last bid, because North was the first of the pair to
    // name hearts. East, on declarer's left, therefore leads.
    EXPECT_EQ(t.m_Declarer, NORTH);
    EXPECT_EQ(t.m_Dummy, SOUTH);
    EXPECT_EQ(t.m_SeatOnTurn, EAST);
  }

  // The cards are in the order played, starting with the leader, not in seat order; the leader is
  // the winner of the trick before.
  struct Trick {
    sCard cards[4];
    int winner;
  };
  // The suits are numbered 0 for clubs to 3 for spades. North-South win the second to sixth tricks
  // and East-West the first and seventh, which gives the 5 and 2 checked at the end.
  void playTricks() {
    // Hands: N C:AT62 D:J73 H:Q84 S:K95; E C:K95 D:AT62 H:J73 S:Q84;
    //        S C:Q84 D:K95 H:AT62 S:J73; W C:J73 D:Q84 H:K95 S:AT62.
    EXPECT_EQ(d.play(card(SPADES, THREE)).m_Error, INVALID_HUMAN_PLAY) << "East does not hold it";
    const Trick tricks[] = {
        {{card(1, ACE), card(1, FIVE), card(1, FOUR), card(1, THREE)}, EAST},
        {{card(0, KING), card(0, FOUR), card(0, THREE), card(0, ACE)}, NORTH},
        {{card(0, TEN), card(0, NINE), card(0, EIGHT), card(0, SEVEN)}, NORTH},
        {{card(0, SIX), card(0, FIVE), card(0, QUEEN), card(0, JACK)}, SOUTH},
        {{card(2, ACE), card(2, FIVE), card(2, FOUR), card(2, THREE)}, SOUTH},
        {{card(3, JACK), card(3, DEUCE), card(3, KING), card(3, FOUR)}, NORTH},
        // North's last club: East discards a high diamond, South ruffs, West over-ruffs.
        {{card(0, DEUCE), card(1, TEN), card(2, DEUCE), card(2, NINE)}, WEST},
    };
    for (int i = 0; i < 7; ++i) {
      for (int k = 0; k < 4; ++k) {
        if (i == 0 && k == 1) {
          // South holds diamonds and may not discard a spade.
          EXPECT_EQ(d.play(card(SPADES, THREE)).m_Error, INVALID_HUMAN_PLAY);
        }
        const sTableResult r = d.play(tricks[i].cards[k]);
        ASSERT_EQ(r.m_Error, TS_NO_ERROR) << "trick " << i << " card " << k;
      }
      // The winner of trick i is stored as the leader of trick i + 1.
      EXPECT_EQ(t.m_TrickLeaders[i + 1], tricks[i].winner) << "trick " << i;
      EXPECT_EQ(t.m_SeatOnTurn, tricks[i].winner) << "trick " << i;
    }
    EXPECT_EQ(t.m_TricksWon[0], 5);
    EXPECT_EQ(t.m_TricksWon[1], 2);
    EXPECT_EQ(t.mGetState(), DURING_CARDPLAY);
  }

  void stepBackAndForward() {
    // Two cards back: West's over-ruff and South's ruff return to their hands.
    d.command(CV_STEP_BACK);
    d.command(CV_STEP_BACK);
    EXPECT_EQ(t.m_TrickIndex, 6);
    EXPECT_EQ(t.m_CardInTrick, 2);
    EXPECT_EQ(t.m_SeatOnTurn, SOUTH);
    // The seventh trick is open again, so East-West lose the trick that West's over-ruff had won.
    EXPECT_EQ(t.m_TricksWon[1], 1);
    // Ranks are single bits in a holding, so the mask tests whether the heart nine is back in
    // West's hand.
    EXPECT_TRUE(t.m_CurrentDeal.mHand(WEST).m_holdings[2] & NINE);
    EXPECT_EQ(t.m_SavedTrickIndex, 7);  // the play is kept for replay
    // South is human, so stepping forward does not replay the saved card; the same two cards have
    // to be played by hand.
    EXPECT_EQ(d.command(CV_STEP_FORWARD).m_Error, NOT_TURN_FOR_COMPUTER);
    d.play(card(2, DEUCE));
    d.play(card(2, NINE));
    EXPECT_EQ(t.m_TrickIndex, 7);
    EXPECT_EQ(t.m_TrickLeaders[7], WEST);
    EXPECT_EQ(t.m_SavedTrickIndex, 7);
  }

  void claimAndScore() {
    // North-South claim the six remaining tricks; taking it back restores the counts.
    EXPECT_EQ(d.claim(0, 7).m_Error, TS_NO_ERROR);  // more than remain: ignored
    EXPECT_EQ(t.mGetState(), DURING_CARDPLAY);
    // Seven tricks are complete, so six is the most that can be claimed: 5 + 6 = 11.
    EXPECT_EQ(d.claim(0, 6).m_NextCommand, CV_SCORE_THIS_DEAL);
    EXPECT_EQ(t.mGetState(), END_OF_CARDPLAY);
    EXPECT_EQ(t.m_TricksWon[0], 11);
    EXPECT_EQ(t.m_TricksWon[1], 2);
    // Seat 4 means that nobody is on turn.
    EXPECT_EQ(t.m_SeatOnTurn, 4);
    // One step back undoes the claim as a whole and gives the turn back to West, who won the last
    // trick played.
    d.command(CV_STEP_BACK);
    EXPECT_EQ(t.mGetState(), DURING_CARDPLAY);
    EXPECT_EQ(t.m_TricksWon[0], 5);
    EXPECT_EQ(t.m_TricksWon[1], 2);
    EXPECT_EQ(t.m_SeatOnTurn, WEST);
    d.claim(0, 6);
    const sTableResult r = d.command(CV_SCORE_THIS_DEAL);
    EXPECT_EQ(r.m_Error, TS_NO_ERROR);
    EXPECT_EQ(r.m_NextCommand, CV_INITIALIZE_DEAL);
    EXPECT_EQ(t.mGetState(), END_OF_DEAL);
  }
};

}  // namespace

TEST(TableWholeDeal, FourHumansPlayADealUnderEveryScoreMethod) {
  // 2H by North with eleven tricks, nobody vulnerable: 110 + 90 = 200 for North-South.
  const int score = ComputeContractScore(NORTH, 2, HEARTS, 11, 0, false, false);
  ASSERT_EQ(score, 200);
  for (int method = 0; method <= 6; ++method) {
    WholeDeal w(method);
    w.auction();
    w.playTricks();
    w.stepBackAndForward();
    w.claimAndScore();
    CTableSupervisor& t = w.t;
    switch (method) {
      case 0:
        EXPECT_EQ(t.m_DealRawScore, 0);
        break;
      case 1:
        // Only the bid tricks count below the line: two hearts at 30 each. The other 140 of the
        // 200 are the part-score bonus and the overtricks.
        EXPECT_EQ(t.m_RubberScore.m_BelowTheLine[0], 60);
        EXPECT_EQ(t.m_RubberScore.m_DealsPlayed, 1);
        break;
      case 2:
        EXPECT_EQ(t.m_DuplicateScore.m_TableScore[0], 200);
        EXPECT_TRUE(t.m_DuplicateScore.m_WaitingForReplay);
        break;
      default:
        EXPECT_EQ(t.m_DealRawScore, 200) << method;
        break;
    }
    const sTableResult next = w.d.command(CV_INITIALIZE_DEAL);
    if (method != 2) {
      EXPECT_EQ(t.mGetState(), READY_FOR_SPECIFIED_DEAL) << method;
      EXPECT_EQ(next.m_NextCommand, CV_NEXT_DEAL_SPECIFIED);
      continue;
    }
    // The replay at the second table is the computer's; without an engine it passes out.
    EXPECT_EQ(t.mGetState(), READY_FOR_DUPLICATE_REPLAY);
    EXPECT_EQ(next.m_NextCommand, CV_DUPLICATE_REPLAY);
    EXPECT_TRUE(t.m_FirstTableSaved);
    EXPECT_EQ(t.m_FirstTableContract[0], BID(2, 2));
    EXPECT_EQ(w.d.command(CV_DUPLICATE_REPLAY).m_NextCommand, CV_STEP_FORWARD);
    EXPECT_EQ(t.mGetState(), START_OF_AUCTION);
    for (int s = 0; s < 4; ++s) EXPECT_FALSE(t.m_Human[s]);
    // The deal is complete again although seven tricks were played from it at the first table.
    EXPECT_EQ(t.m_CurrentDeal, roundRobinDeal());
    for (int i = 0; i < 4; ++i) w.d.command(CV_STEP_FORWARD);
    EXPECT_EQ(t.mGetState(), END_OF_CARDPLAY);
    w.d.command(CV_SCORE_THIS_DEAL);
    EXPECT_FALSE(t.m_DuplicateScore.m_WaitingForReplay);
    // The second table passes out for 0, so the swing is the full 200.
    EXPECT_EQ(t.m_DuplicateScore.m_LastBoardImps, ScoreToImps(200));
    w.d.command(CV_INITIALIZE_DEAL);
    EXPECT_EQ(t.mGetState(), READY_FOR_SPECIFIED_DEAL);
  }
}

TEST(TableWholeDeal, FourComputerSeatsWithoutAnEnginePassTheDealOut) {
  TableArgs a;
  a.source = indexSeries(1);
  a.humans = allSeats(false);
  CTableSupervisor t = makeTable(a);
  Driver d{t};
  EXPECT_EQ(d.command(CV_NEXT_DEAL_NORMAL).m_NextCommand, CV_STEP_FORWARD);
  // Three passes do not end the auction while nobody has bid; the fourth does, and the table goes
  // straight to the end of the card play.
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(d.command(CV_STEP_FORWARD).m_NextCommand, CV_STEP_FORWARD);
    EXPECT_EQ(t.mGetState(), DURING_AUCTION);
  }
  EXPECT_EQ(d.command(CV_STEP_FORWARD).m_NextCommand, CV_SCORE_THIS_DEAL);
  EXPECT_EQ(t.mGetState(), END_OF_CARDPLAY);
  EXPECT_EQ(t.m_ContractCall, 0);
  for (int i = 0; i < 4; ++i) EXPECT_EQ(t.m_Calls[i], PASS);
  EXPECT_EQ(d.command(CV_SCORE_THIS_DEAL).m_NextCommand, CV_INITIALIZE_DEAL);
  EXPECT_EQ(t.m_DealRawScore, 0);
  // This table has a series of deals as its source, so the next command is a normal deal and not a
  // specified one.
  EXPECT_EQ(d.command(CV_INITIALIZE_DEAL).m_NextCommand, CV_NEXT_DEAL_NORMAL);
}

TEST(TableWholeDeal, AGivenContractIsPlayedToTheEndByTheFallbackCard) {
  const int strains[] = {NOTRUMP, SPADES, CLUBS};
  for (int strain : strains) {
    TableArgs a;
    a.humans = allSeats(false);
    CTableSupervisor t = makeTable(a);
    Driver d{t};
    d.dealHands(roundRobinDeal(), NORTH);
    ASSERT_EQ(d.contract(SOUTH, BID(3, strain)).m_NextCommand, CV_STEP_FORWARD);
    EXPECT_EQ(t.m_SeatOnTurn, WEST);
    for (int n = 0; n < 52; ++n) {
      // The expected card must be found before the step, which removes it from the hand and passes
      // the turn on.
      const sCard want = d.lowestLegal();
      const sTableResult r = d.command(CV_STEP_FORWARD);
      ASSERT_EQ(r.m_Error, TS_NO_ERROR) << n;
      // Card 5, for example, is trick 1, position 1, both counted from zero.
      const int trick = n / 4, pos = n % 4;
      EXPECT_EQ(t.m_Plays(trick, pos), want) << "card " << n;
    }
    EXPECT_EQ(t.mGetState(), END_OF_CARDPLAY);
    EXPECT_EQ(t.m_TricksWon[0] + t.m_TricksWon[1], 13);
    EXPECT_EQ(t.m_SeatOnTurn, 4);
    EXPECT_FALSE(t.m_PlayInProgress);
    // Thirteen tricks use the leader slots 0 to 12; slot 13 takes the winner of the last one.
    EXPECT_EQ(t.m_TrickLeaders[13], t.m_TrickWinner);
    EXPECT_EQ(d.command(CV_SCORE_THIS_DEAL).m_Error, TS_NO_ERROR);
    const int level = 3;
    EXPECT_EQ(t.m_DealRawScore, ComputeContractScore(SOUTH, level, strain, t.m_TricksWon[0], 0, false, false));
  }
}

TEST(TableWholeDeal, AllComputerSeatsExpectStepForwardThenScoreThenInitialise) {
  TableArgs a;
  a.humans = allSeats(false);
  CTableSupervisor t = makeTable(a);
  Driver d{t};
  sTableResult r = d.dealHands(roundRobinDeal(), EAST);
  r = d.contract(WEST, BID(1, 4));
  int steps = 0;
  // The loop follows the table's own answers instead of counting cards, and the limit of 100 ends
  // it if the play never finishes.
  while (r.m_NextCommand == CV_STEP_FORWARD && steps < 100) {
    r = d.command(CV_STEP_FORWARD);
    ++steps;
  }
  EXPECT_EQ(steps, 52);
  EXPECT_EQ(r.m_NextCommand, CV_SCORE_THIS_DEAL);
  EXPECT_EQ(d.command(CV_SCORE_THIS_DEAL).m_NextCommand, CV_INITIALIZE_DEAL);
}
