// The chart after a Cappelletti bid over their 1NT (Cappelle): its applicability, what the answers
// and the Cappelletti bidder's rebids show, the tree's table of hand and auction -> call, leaf and
// decision path (every node reached), and its two judged leaves at bidding level 1. North opens
// 1NT, East bids Cappelletti, West answers and East rebids.

#include <gtest/gtest.h>

#include "flowcharts/competitive/CompetitiveCharts.h"
#include "tests/flowcharts/bench/AuctionCases.h"
#include "tests/flowcharts/competitive/CompetitiveTestSupport.h"

using namespace ConvSlot;
using namespace ConvValue;
using namespace competitive_test;
using chart_bench::CChartBench;
using chart_bench::sChartReport;

namespace {

// Every table test below bids under this setup: DEFENSE_TO_1NT set to CAPPELLETTI and nothing else
// named. CappelleAuction does not use it and hands the same pair to CheckAuctions.
CaseSetup Cap() { return With({{DEFENSE_TO_1NT, CAPPELLETTI}}); }

TEST(Cappelle, AppliesToTheAnswerAndTheRebid) {
  struct Case {
    const char* what;
    const char* auction;
    bool applies;
  };
  // A suffix such as ":35" gives the call its code outright. In the first row the 2C lies two
  // calls back from the turn, in the second four. The two coded rows keep those distances but
  // leave out the 1NT, so they have two and four calls instead of three and five, and the chart
  // must not apply.
  const Case cases[] = {
      {"partner's Cappelletti 2C", "1NT 2C P", true},
      {"my Cappelletti 2C answered", "1NT 2C P 2D P", true},
      {"a code 35 two calls back with only two calls", "2C:35 P", false},
      {"a code 35 four calls back with only four calls", "2C:35 P P P", false},
      {"a natural overcall", "1NT 3C P", false},
  };
  for (const Case& k : cases) {
    // A new bench for each case, so no calls of the previous auction are left on it.
    CChartBench bench;
    Apply(Cap(), bench);
    PlayAuction(bench, k.auction);
    // The hand is the same for every case, so the result turns on the auction alone.
    EXPECT_EQ(bench.Applies("Cappelle", "432.432.5432.432"), k.applies) << k.what;
  }
}

// Each row gives the expected meaning as text: code 36 for an answer and 37 for a rebid, then the
// limits after the bar, or "any". The bands must meet without a gap or an overlap: over 2D the
// longer major is bid at the two level with 0-9 total points, at the three level with 10-11 and at
// the four level from 12. Passing partner's 4D likewise ends at 15 where 5D begins at 16.
TEST(Cappelle, WhatTheAnswersAndRebidsShow) {
  // clang-format off
  const std::vector<MeaningCase> cases = {
      {"the puppet", Cap(), "1NT 2C P", "2D", "code 36 desc 9 A | any"},
      {"Pass", Cap(), "1NT 2C P", "P", "code 36 | tp0-9"},
      {"2H over 2D: the longer major", Cap(), "1NT 2D P", "2H", "code 36 desc 10 | tp0-9"},
      {"2S over 2H: seven spades", Cap(), "1NT 2H P", "2S", "code 36 | S7-13"},
      {"2S over 2D: the longer major", Cap(), "1NT 2D P", "2S", "code 36 desc 10 | tp0-9"},
      {"2NT: the minors", Cap(), "1NT 2H P", "2NT", "code 36 desc 63 | C3-13 D3-13"},
      {"3H over 2S: seven hearts", Cap(), "1NT 2S P", "3H", "code 36 | H7-13"},
      {"3H over 2H: the invitational raise", Cap(), "1NT 2H P", "3H", "code 36 | tp10-11 H3-13"},
      {"3S over 2S: the invitational raise", Cap(), "1NT 2S P", "3S", "code 36 | tp10-11 S3-13"},
      {"3S over 2D: an invitation in the longer major", Cap(), "1NT 2D P", "3S", "code 36 desc 10 | tp10-11"},
      {"4H over 2H: game", Cap(), "1NT 2H P", "4H", "code 36 | tp12-37 H3-13"},
      {"4S over 2D: game in the longer major", Cap(), "1NT 2D P", "4S", "code 36 desc 10 | tp12-37"},
      {"4S over 2S: game", Cap(), "1NT 2S P", "4S", "code 36 | tp12-37 S3-13"},
      {"3C says nothing more", Cap(), "1NT 2S P", "3C", "code 36 | any"},
      // The Cappelletti bidder's rebid
      {"after the puppet, Pass: diamonds", Cap(), "1NT 2C P 2D P", "P", "code 37 | D6-13 shows D"},
      {"after the puppet, a double", Cap(), "1NT 2C P 2D P", "X", "code 37 | any"},
      {"after the puppet, the long suit", Cap(), "1NT 2C P 2D P", "2H", "code 37 desc 11 | H6-13 shows H"},
      {"doubled and passed round: the long suit", Cap(), "1NT 2C X P P", "2H", "code 37 | H6-13 shows H"},
      {"the minors, five of partner's minor", Cap(), "1NT 2NT P 4D P", "5D", "code 37 | tp16-37"},
      {"the minors, passing partner's four", Cap(), "1NT 2NT P 4D P", "P", "code 37 | tp0-15"},
      {"partner's 2NT: the longer minor", Cap(), "1NT 2H P 2NT P", "3D", "code 37 desc 12 | D4-13"},
      {"partner's 2NT: 3C", Cap(), "1NT 2H P 2NT P", "3C", "code 37 desc 12 | C4-13"},
      {"partner's 2NT: game in the major", Cap(), "1NT 2H P 2NT P", "4H", "code 37 | tp15-37"},
      {"anything else", Cap(), "1NT 2H P 3H P", "4H", "code 37 | any"},
  };
  // clang-format on
  CheckMeanings("Cappelle", cases);
}

const std::vector<TreeCase>& TreeCases() {
  const CaseSetup cap = Cap();
  // clang-format off
  static const std::vector<TreeCase> cases = {
      {"both minors, four clubs and values: 4C", cap, "1NT 2NT P", "K432.Q32.A2.K432", "4C", "DorviResponseLongerMinor", "yy"},
      {"both minors, weak: the longer", cap, "1NT 2NT P", "5432.5432.Q32.32", "3D", "DorviResponseLongerMinor", "yy"},
      {"the puppet over 2C", cap, "1NT 2C P", "432.432.5432.432", "2D", "2D", "yny"},
      {"both majors, three of each, weak: the one with more HCP", cap, "1NT 2D P", "K32.Q32.J432.Q32", "2S", "ResponseLongerMajor", "ynny"},
      {"hearts and a minor, three hearts, 12 HCP: game", cap, "1NT 2H P", "K32.K32.A432.Q32", "4H", "SupportMajor", "ynnny"},
      {"hearts and a minor, 3-3 minors: 2NT", cap, "1NT 2H P", "KQ32.32.Q32.J432", "2NT", "2N", "ynnnny"},
      {"hearts and a minor, seven spades of my own", cap, "1NT 2H P", "KQJ8432.32.32.32", "2S", "Response5", "ynnnnn"},
      {"the minors, partner's 4C with extra values: 5C", cap, "1NT 2NT P 4C P", "2.A2.AKJ32.KQ432", "5C", "DorviMinorsRebid", "ny"},
      {"after the puppet: six hearts", cap, "1NT 2C P 2D P", "32.AKJ432.K32.32", "2H", "BidLongSuit", "nny"},
      {"partner bid game", cap, "1NT 2H P 3NT P", "2.KQ432.AJ432.32", "P", "Pass", "nnny"},
      {"both majors, partner invites: no judging, too few points", cap, "1NT 2D P 3H P", "KQ432.AQ432.2.32", "P", "RebidConsiderGame", "nnnny"},
      {"partner asks for the minor", cap, "1NT 2H P 2NT P", "2.KQ432.AJ432.32", "3D", "RebidMinor", "nnnnny"},
      {"partner raised my major: no judging, pass", cap, "1NT 2H P 3H P", "2.KQ432.AJ432.32", "P", "JudgeOrPass", "nnnnnn"},
  };
  // clang-format on
  return cases;
}

TEST(Cappelle, TheTreeReachesEveryNode) {
  const std::vector<sChartReport> reports = RunTreeCases("Cappelle", TreeCases());
  // UnvisitedNodes gets the chart's shapes and the reports of the rows above, and its list must be
  // empty. A node added to the chart therefore needs a row in TreeCases that reaches it.
  EXPECT_EQ(UnvisitedNodes("Cappelle", CappelleChartShapes(), reports), std::vector<std::string>{});
}

// The judged leaves at bidding level 1: partner's invitation left to stand or raised to game.
TEST(Cappelle, TheJudgedLeavesHandTheRaiseAndTheInvitationToTheJudge) {
  // Declared ahead of the loop so that it is in place for both cases before a bench runs the
  // chart.
  chart_bench::CFixedJudging judging;
  struct Case {
    const char* what;
    const char* auction;
    const char* hand;
    // Here the leaf carries its chart's name in front, unlike the bare leaf names of TreeCases.
    const char* leaf;
    // Compared as a whole vector, so the order counts too: Pass first, then the game.
    std::vector<std::string> candidates;
  };
  const Case cases[] = {
      {"both majors, partner invites in hearts", "1NT 2D P 3H P", "KQ432.AQ432.2.32", "Cappelle/RebidConsiderGame",
       {"P", "4H"}},
      {"partner raises my hearts", "1NT 2H P 3H P", "2.KQ432.AJ432.32", "Cappelle/JudgeOrPass", {"P", "4H"}},
  };
  for (const Case& k : cases) {
    CChartBench bench;
    Apply(Cap(), bench);
    // Both profiles get level 1 before the auction is played. The same two hands and auctions
    // stand in TreeCases without this setting, and there both leaves simply pass.
    for (int p = 0; p < 2; ++p) bench.Profile(p).m_levels.m_biddingLevel = 1;
    PlayAuction(bench, k.auction);
    const sChartReport r = bench.Run("Cappelle", k.hand);
    EXPECT_EQ(r.mLeaf(), k.leaf) << k.what;
    // Starts at a value that is no seat, so the check against EAST below holds only if
    // LatestCandidates has filled it in.
    int seat = -1;
    EXPECT_EQ(chart_bench::LatestCandidates(bench, &seat), k.candidates) << k.what;
    EXPECT_EQ(seat, EAST) << k.what;
  }
}

}  // namespace

namespace {

// South holds a flat weak hand and passes.
TEST(CappelleAuction, TheCappellettiBidIsAnsweredAtLevelZero) {
  // The hands go North, East, South, West, and the chart list has one name for each call. In the
  // first case West holds three spades, two hearts and 12 HCP, which puts him in the game band, so
  // he bids 4S. In the second West has only the puppet 2D to offer, and East then names his six
  // spades.
  const std::vector<chart_bench::sAuctionCase> cases = {
      {"2D for the majors over 1NT: the advancer bids game in spades, the Cappelletti bidder passes",
       {"AQ3.KJ4.K982.Q43", "KJ842.AQ953.5.82", "76.T82.QJ43.T965", "T95.76.AT76.AKJ7"},
       "1NT 2D P 4S P P P", "Opening Overcall RespNT Cappelle OpenRbd Cappelle Constr1", "4S W"},
      {"2C for one long suit: the puppet, then the suit",
       {"AQ3.KJ4.K982.Q43", "KJT876.A2.QJ.A82", "952.T98.T765.T97", "4.Q7653.A43.KJ65"},
       "1NT 2C P 2D P 2S P P P", "Opening Overcall RespNT Cappelle OpenRbd Cappelle Constr1 Constr1 Solo", "2S E"},
  };
  // North holds 15 HCP in both deals, the bottom of the 1NT range set here, and both auctions rest
  // on his opening 1NT.
  chart_bench::CheckAuctions(cases, STANDARD_AMERICAN, {{DEFENSE_TO_1NT, CAPPELLETTI}, {ONE_NT_OPENING_RANGE, ONE_NT_15_17}});
}

}  // namespace
