/*
 * Sends settings commands to a table during play, between deals and at the start of an auction,
 * and checks what they change and what they leave alone. Each test wraps a table from makeTable in
 * a Driver that works on that same object, so results are read straight from the table's fields.
 * Steps within a test build on each other: a contract needs a deal before it, and the score method
 * set earlier decides whether a score can be loaded.
 */
#include <gtest/gtest.h>

#include "TableTestSupport.h"

using namespace tabletest;

TEST(TableSettingsCommands, SeatsDuringThePlayKeepDeclarerAndDummyTogether) {
  struct Case {
    const char* what;
    int command, seat;
    // Indexed by seat in the order North, East, South, West; South declares, so North is dummy and
    // the linked pair is entries 0 and 2.
    std::vector<bool> want;  // after 1NT by South, all computer at first
  };
  const Case cases[] = {
      {"dummy made human makes the declarer human", CV_MAKE_HUMAN, NORTH, {true, false, true, false}},
      {"the declarer made human makes dummy human", CV_MAKE_HUMAN, SOUTH, {true, false, true, false}},
      {"a defender alone", CV_MAKE_HUMAN, EAST, {false, true, false, false}},
      {"permanently human too", CV_PERMANENTLY_HUMAN, NORTH, {true, false, true, false}},
  };
  for (const auto& c : cases) {
    TableArgs a;
    a.humans = allSeats(false);
    CTableSupervisor t = makeTable(a);
    Driver d{t};
    d.dealHands(roundRobinDeal(), NORTH);
    d.contract(SOUTH, BID(1, 4));
    EXPECT_EQ(d.seatCommand(c.command, c.seat).m_Error, TS_NO_ERROR) << c.what;
    for (int s = 0; s < 4; ++s) EXPECT_EQ(t.m_Human[s], c.want[s]) << c.what << " seat " << s;
  }
  // Making the declarer a computer seat takes dummy with it.
  CTableSupervisor t = makeTable(TableArgs{});
  Driver d{t};
  d.dealHands(roundRobinDeal(), NORTH);
  d.contract(SOUTH, BID(1, 4));
  d.seatCommand(CV_MAKE_COMPUTER, SOUTH);
  EXPECT_FALSE(t.m_Human[NORTH]);
  EXPECT_TRUE(t.m_Human[EAST]);
  EXPECT_EQ(d.seatCommand(CV_MAKE_COMPUTER, 4).m_Error, ARGUMENT_BEYOND_BOUNDS_OF_ARRAY);
  // Permanent flags outlast the deal.
  d.seatCommand(CV_PERMANENTLY_COMPUTER, WEST);
  // The claim ends the play, then the deal is scored and a new one initialized, so West's flag is
  // tested across a full change of deal.
  d.claim(0, 13);
  d.command(CV_SCORE_THIS_DEAL);
  d.command(CV_INITIALIZE_DEAL);
  d.dealHands(roundRobinDeal(), NORTH);
  EXPECT_FALSE(t.m_Human[WEST]);
  EXPECT_TRUE(t.m_Human[EAST]);
  // After a passed-out deal there is no declarer to link.
  for (int i = 0; i < 4; ++i)
    d.send([&] {
      sTableRequest r;
      r.m_Command = t.m_Human[t.m_SeatOnTurn] ? CV_CALL : CV_FORCE_CALL;
      return r;
    }());
  ASSERT_EQ(t.mGetState(), END_OF_CARDPLAY);
  EXPECT_EQ(d.seatCommand(CV_MAKE_HUMAN, NORTH).m_Error, TS_NO_ERROR);
  EXPECT_TRUE(t.m_Human[NORTH]);
}

TEST(TableSettingsCommands, ScoreMethodProfilesLevelsAndScores) {
  CTableSupervisor t = makeTable(TableArgs{});
  Driver d{t};
  sTableRequest r;
  r.m_Command = CV_CHANGE_SCORE_METHOD;
  r.m_ScoreMethod = 7;
  EXPECT_EQ(d.send(r).m_Error, INVALID_SCORE_METHOD);
  r.m_ScoreMethod = 1;
  EXPECT_EQ(d.send(r).m_Error, TS_NO_ERROR);
  EXPECT_EQ(t.m_ScoreMethod, 1);

  r = sTableRequest();
  r.m_Command = CV_CHANGE_PLAYING_LEVEL;
  r.m_Partnership = 1;
  r.m_Level = 3;
  EXPECT_EQ(d.send(r).m_Error, TS_NO_ERROR);
  // One level is spread over separate settings: 3 arrives at the opening lead and at trick index
  // 11, while partnership 0 stays at 0.
  EXPECT_EQ(t.m_PairProfiles[1].m_levels.m_openingLeadLevel, 3);
  EXPECT_EQ(t.m_PairProfiles[1].m_levels.m_aPlayLevelPerTrick[11], 3);
  EXPECT_EQ(t.m_PairProfiles[0].m_levels.m_biddingLevel, 0);
  r.m_Level = -1;
  EXPECT_EQ(d.send(r).m_Error, ARGUMENT_BEYOND_BOUNDS_OF_ARRAY);
  // The level is valid again here, so partnership 2 alone causes the refusal.
  r.m_Level = 1;
  r.m_Partnership = 2;
  EXPECT_EQ(d.send(r).m_Error, ARGUMENT_BEYOND_BOUNDS_OF_ARRAY);

  r = sTableRequest();
  r.m_Command = CV_LOAD_SCORE;
  r.m_RubberScore.m_BelowTheLine[1] = 40;
  EXPECT_EQ(d.send(r).m_Error, TS_NO_ERROR);
  EXPECT_EQ(t.m_RubberScore.m_BelowTheLine[1], 40);
  // A second request changes the method so that r can be sent again unchanged: accepted under
  // method 1, refused under method 4.
  sTableRequest raw;
  raw.m_Command = CV_CHANGE_SCORE_METHOD;
  raw.m_ScoreMethod = 4;
  d.send(raw);
  EXPECT_EQ(d.send(r).m_Error, CAN_ONLY_LOAD_RUBBER_OR_DUPLICATE_SCORE);

  // A profile change at the start of an auction forgets the earlier pass.
  d.dealHands(roundRobinDeal(), NORTH);
  d.call(BID(1, 4));
  d.command(CV_START_DEAL_OVER);
  // Starting over keeps the one call made; without it the later check for 0 would prove nothing.
  ASSERT_EQ(t.m_SavedCallCount, 1);
  sTableRequest p;
  p.m_Command = CV_CHANGE_PAIR_PROFILE;
  p.m_Partnership = 0;
  p.m_PairProfile.m_preemptingRiskiness = 9;
  EXPECT_EQ(d.send(p).m_Error, ARGUMENT_BEYOND_BOUNDS_OF_ARRAY);
  EXPECT_EQ(t.m_SavedCallCount, 1);
  p.m_PairProfile.m_preemptingRiskiness = -2;
  EXPECT_EQ(d.send(p).m_Error, TS_NO_ERROR);
  EXPECT_EQ(t.m_PairProfiles[0].m_preemptingRiskiness, -2);
  EXPECT_TRUE(t.m_PairProfiles[0].m_nonTournamentPlay);
  EXPECT_EQ(t.m_SavedCallCount, 0);
  EXPECT_FALSE(t.m_PendingCallValid);

  sTableRequest v;
  v.m_Command = CV_FORCE_ON_VUL_SCORE_METHOD;
  v.m_VulnerableEW = true;
  v.m_BelowTheLineNS = 70;
  EXPECT_EQ(d.send(v).m_Error, TS_NO_ERROR);
  // Index 0 is North-South and index 1 is East-West.
  EXPECT_TRUE(t.m_Vulnerable[1]);
  EXPECT_FALSE(t.m_Vulnerable[0]);
  EXPECT_EQ(t.m_BelowTheLine[0], 70);
}

TEST(TableSettingsCommands, ZeroScoreByMethod) {
  // Rubber: the current rubber goes, the totals stay, nobody is vulnerable.
  TableArgs a;
  a.scoreMethod = 1;
  CTableSupervisor t = makeTable(a);
  t.m_RubberScore.m_RubbersWon[0] = 2;
  t.m_RubberScore.m_RubbersPlayed = 2;
  t.m_RubberScore.m_Vulnerable[0] = true;
  t.m_RubberScore.m_BelowTheLine[1] = 40;
  // The table holds its own vulnerability flags beside those of the rubber score, and both must be
  // cleared.
  t.m_Vulnerable[0] = true;
  Driver d{t};
  d.command(CV_ZERO_SCORE);
  EXPECT_EQ(t.m_RubberScore.m_RubbersWon[0], 2);
  EXPECT_EQ(t.m_RubberScore.m_RubbersPlayed, 2);
  EXPECT_FALSE(t.m_RubberScore.m_Vulnerable[0]);
  EXPECT_EQ(t.m_RubberScore.m_BelowTheLine[1], 0);
  EXPECT_FALSE(t.m_Vulnerable[0]);

  TableArgs b;
  b.scoreMethod = 2;
  CTableSupervisor u = makeTable(b);
  u.m_DuplicateScore.m_ImpTotals[0] = 12;
  u.m_DuplicateScore.m_BoardsCompared = 3;
  u.m_DuplicateScore.m_WaitingForReplay = true;
  Driver e{u};
  e.command(CV_ZERO_SCORE);
  EXPECT_EQ(u.m_DuplicateScore.m_ImpTotals[0], 0);
  EXPECT_EQ(u.m_DuplicateScore.m_BoardsCompared, 0);
  // Zeroing clears the totals but leaves a pending replay in place.
  EXPECT_TRUE(u.m_DuplicateScore.m_WaitingForReplay);

  for (int method = 3; method <= 6; ++method) {
    TableArgs c;
    c.scoreMethod = method;
    CTableSupervisor v = makeTable(c);
    v.m_DealRawScore = 420;
    Driver f{v};
    f.command(CV_ZERO_SCORE);
    EXPECT_EQ(v.m_DealRawScore, 0) << method;
  }
}

TEST(TableSettingsCommands, RestartAfterThreeTricksPutsEveryCardBack) {
  CTableSupervisor t = makeTable(TableArgs{});
  Driver d{t};
  d.dealHands(roundRobinDeal(), EAST);
  d.contract(NORTH, BID(3, 4));
  // Twelve cards are three full tricks, hence the saved trick index 3 below.
  for (int n = 0; n < 12; ++n) d.play(d.lowestLegal());
  d.command(CV_START_DEAL_OVER);
  EXPECT_EQ(t.mGetState(), START_OF_AUCTION);
  EXPECT_EQ(t.m_CurrentDeal, roundRobinDeal());
  EXPECT_EQ(t.m_TricksWon[0] + t.m_TricksWon[1], 0);
  EXPECT_EQ(t.m_CallCount, 0);
  EXPECT_EQ(t.m_SeatOnTurn, EAST);
  EXPECT_EQ(t.m_SavedTrickIndex, 3);
  EXPECT_FALSE(t.m_PendingCallValid);  // no calls were made on the earlier pass
  // A new deal forgets the earlier pass altogether.
  d.command(CV_SKIP_TO_NEXT_DEAL);
  // The same cards and dealer come again, so the cleared positions must come from the new deal
  // itself and not from a difference in the hands.
  d.dealHands(roundRobinDeal(), EAST);
  EXPECT_EQ(t.m_SavedTrickIndex, 0);
  EXPECT_EQ(t.m_SavedCallCount, 0);
}
