// The chart for the responder after partner's support double (Support): its applicability, what
// each call shows, the tree's table of hand and auction -> call, leaf and decision path (every node
// reached), the fit of the computed calls, and whole auctions at a table of four computer players.
// North opens, South responds in a major, West overcalls and North doubles (or redoubles) to show
// three-card support; South is on turn.

#include <gtest/gtest.h>

#include "core/Deal.h"
#include "flowcharts/competitive/CompetitiveCharts.h"
#include "tests/flowcharts/bench/AuctionCases.h"
#include "tests/flowcharts/competitive/CompetitiveTestSupport.h"

using namespace ConvSlot;
using namespace ConvValue;
using namespace competitive_test;
using chart_bench::CChartBench;
using chart_bench::sChartReport;

namespace {

// The one agreement on which the whole chart hangs: with it absent, partner's double of 1S does
// not bring the chart into play.
const std::pair<int, int> kSupportDoubles{SUPPORT_DOUBLES, IS_ON};
// Returns a new setup on each call, so a case can take its own without sharing state with the
// others.
CaseSetup Sx() { return With({kSupportDoubles}); }

// The auctions begin with North, so the fifth call is partner's and South is on turn after six.
// The agreement reaches as far as partner could still raise to two of the responder's suit:
// doubles of 1S and 1NT, both below 2H, count as support, and the double of 2S, above it, does
// not. A redouble of West's double counts as well.
TEST(Support, AppliesWhenPartnersLastCallIsASupportDouble) {
  struct Case {
    const char* what;
    const char* auction;
    bool applies;
  };
  const Case cases[] = {
      {"the support double", "1C P 1H 1S X P", true},
      {"the support redouble", "1C P 1H X XX P", true},
      {"a double of 2S is no longer support", "1C P 1H 2S X P", false},
      {"a double of a 1NT overcall is support too", "1C P 1H 1NT X P", true},
      {"partner passed", "1C P 1H 1S P P", false},
  };
  for (const Case& k : cases) {
    CChartBench bench;
    Apply(Sx(), bench);
    PlayAuction(bench, k.auction);
    // South holds just four hearts here, and the same hand in all rows, so the answer turns on
    // partner's last call and not on the fit.
    EXPECT_EQ(bench.Applies("Support", "432.KQ32.Q32.432"), k.applies) << k.what;
  }
  // Without the agreement partner's double is not a support double.
  CChartBench bench;
  // The auction and hand of the first row again, with the agreement left out, so the opposite
  // answer can be due to nothing else.
  Apply(Plain(), bench);
  PlayAuction(bench, "1C P 1H 1S X P");
  EXPECT_FALSE(bench.Applies("Support", "432.KQ32.Q32.432"));
}

// A call's range depends on whether it is the cheapest in its strain. After 1S doubled and passed,
// 2H shows at most 9 total points, the jump to 3H 10 to 12 and 4H from 12. Once RHO has bid 2S, 3H
// is the cheapest and covers 0 to 12. Notrump and the raises of partner's suit deny a fifth heart.
// Pass changes most: it shows five spades if it leaves the double in, and merely a limited hand
// once RHO has bid.
TEST(Support, WhatTheRespondersCallShows) {
  // clang-format off
  const std::vector<MeaningCase> cases = {
      {"Pass leaves the double in: five cards in their suit", Sx(), "1C P 1H 1S X P", "P", "code 0 | S5-13"},
      {"Pass after RHO's bid: at most 12 total points", Sx(), "1C P 1H 1S X 2C", "P", "code 0 | tp0-12"},
      {"Pass of a support redouble says nothing", Sx(), "1C P 1H X XX P", "P", "code 0 | any"},
      {"the penalty double", Sx(), "1C P 1H 1S X 2D", "X", "code 25 desc 8 | any"},
      {"2H, my suit at the cheapest level", Sx(), "1C P 1H 1S X P", "2H", "code 5 | tp0-9 H5-13 shows H"},
      {"3H, the jump", Sx(), "1C P 1H 1S X P", "3H", "code 5 | tp10-12 H5-13 shows H"},
      {"3H as the cheapest level shows 12 at most", Sx(), "1C P 1H 1S X 2S", "3H", "code 5 | tp0-12 H5-13 shows H"},
      {"4H", Sx(), "1C P 1H 1S X P", "4H", "code 5 | tp12-37 H5-13 shows H"},
      {"1NT, the cheapest notrump", Sx(), "1C P 1H 1S X P", "1NT", "code 8 | tp0-9 hcp0-9 C0-4 H0-4 shows NT"},
      {"2NT, the jump", Sx(), "1C P 1H 1S X P", "2NT", "code 8 | tp10-12 hcp10-12 C0-4 H0-4 shows NT"},
      {"3NT, the cheapest", Sx(), "1C P 1H 1S X 3D", "3NT", "code 8 | tp12-37 hcp12-37 C0-4 H0-4 shows NT"},
      {"3NT, a jump", Sx(), "1C P 1H 1S X P", "3NT", "code 8 | tp13-37 hcp13-37 C0-4 H0-4 shows NT"},
      {"4NT, Blackwood", Sx(), "1C P 1H 1S X P", "4NT", "code 14 desc 27 | tp18-37 H5-13"},
      {"2C, the cheapest raise of a minor", Sx(), "1C P 1H 1S X P", "2C", "code 3 | tp0-9 C4-13 H0-4 shows C"},
      {"3C, one level up", Sx(), "1C P 1H 1S X P", "3C", "code 3 | tp10-12 C4-13 H0-4 shows C"},
      {"4C, a jump of two levels", Sx(), "1C P 1H 1S X P", "4C", "code 0 | H0-4 shows C"},
      {"5C: eight trumps between us, 13 points", Sx(), "1C P 1H 1S X P", "5C", "code 3 | tp13-37 C5-13 H0-4 shows C"},
      {"a raise of a major opening", Sx(), "1S P 2H 3C X P", "3S", "code 3 | tp0-12 H0-4 S3-13 shows S"},
      {"2D, a new suit", Sx(), "1C P 1H 1S X P", "2D", "code 2 | C0-3 D4-13 H0-4 shows D"},
      {"2S, the cue bid of their suit", Sx(), "1C P 1H 1S X P", "2S", "code 0 GF | tp13-37 H0-4"},
      {"a new suit after a major opening", Sx(), "1S P 2H 3C X P", "3D", "code 2 | D4-13 H0-4 S0-2 shows D"},
      {"Redouble", Sx(), "1C P 1H 1S X P", "XX", "code 0 | any"},
  };
  // clang-format on
  CheckMeanings("Support", cases);
}

// The rows are ordered by how far they get, from a "y" at the first question to ten times "n" at
// the last resort. Where two rows share a path, the leaf picks the level by strength: with both of
// their suits held, 9 HCP bid 1NT and 15 bid 3NT. The slam row has by far the longest path because
// it carries on into the slam chart, which also gives its leaf the prefix "Slam/".
const std::vector<TreeCase>& TreeCases() {
  // One setup serves the whole table, so the rows differ in auction and hand alone.
  const CaseSetup sx = Sx();
  // clang-format off
  static const std::vector<TreeCase> cases = {
      {"five good spades behind the overcall: leave the double in", sx, "1C P 1H 1S X P", "KQJ98.AJ32.32.32", "P", "Penalize", "y"},
      {"four clubs with 6 HCP in them over RHO's 2C: double", sx, "1C P 1H 1S X 2C", "32.AJ32.K32.KQJ2", "X", "Penalize", "y"},
      {"five hearts and 18 points: the slam chart decides", sx, "1C P 1H 1S X P", "A2.AKQ32.K32.A32", "4NT", "Slam/4NT", "nyynnnnnnnnnnnny"},
      {"five hearts, weak: the cheapest rebid", sx, "1C P 1H 1S X P", "32.Q8432.Q32.432", "2H", "HaveFitRebid", "nyn"},
      {"five hearts, 12 to 17: game", sx, "1C P 1H 1S X P", "K2.KQ832.A32.J32", "4H", "HaveFitRebid", "nyn"},
      {"five clubs opposite the opening: raise", sx, "1C P 1H 1S X P", "32.Q432.32.QJ432", "2C", "OtherFit", "nny"},
      {"both their suits held, no singleton, weak: 1NT", sx, "1C P 1H 1S X P", "KJ3.Q432.Q32.J32", "1NT", "NTRebid", "nnny"},
      {"both their suits held, 15 HCP: 3NT", sx, "1C P 1H 1S X P", "KJ3.KQ32.A32.Q32", "3NT", "NTRebid", "nnny"},
      {"four clubs and a singleton, invitational: 3C", sx, "1C P 1H 1S X P", "3.KQ32.K43.J432", "3C", "MinorRebid2", "nnnnyn"},
      {"four clubs and a singleton, game values: cue bid", sx, "1C P 1H 1S X P", "3.AQ32.KQ3.K432", "2S", "CueBid", "nnnnyy"},
      {"partner redoubled, nothing to add", sx, "1C P 1H X XX P", "3.KQ32.K5432.J32", "P", "Pass", "nnnnny"},
      {"no fit, game values: cue bid", sx, "1C P 1H 1S X P", "3.AQ32.KQ432.K32", "2S", "CueBid", "nnnnnny"},
      {"RHO raised over the double, weak: pass", sx, "1C P 1H 1S X 2S", "3.KQ32.Q5432.432", "P", "Pass", "nnnnnnny"},
      {"a five-card unbid suit, weak: bid it", sx, "1C P 1H 1S X P", "3.KQ32.Q5432.432", "2D", "UnbidSuit", "nnnnnnnny"},
      {"their suit only half held: notrump anyway", sx, "1C P 1H 1S X P", "J32.KQ32.432.432", "1NT", "ImperfectNTRebid", "nnnnnnnnny"},
      {"nothing else: back to my suit", sx, "1C P 1H 1S X P", "432.KQ32.Q32.Q32", "2H", "Desperate", "nnnnnnnnnn"},
  };
  // clang-format on
  return cases;
}

TEST(Support, TheTreeReachesEveryNode) {
  // Const, because this table has to reach the whole chart by itself; there are no judged cases to
  // add to it.
  const std::vector<sChartReport> reports = RunTreeCases("Support", TreeCases());
  // A mismatch prints the names of the unvisited nodes. A new question or leaf in the chart
  // therefore needs a row of its own in the table.
  EXPECT_EQ(UnvisitedNodes("Support", SupportChartShapes(), reports), std::vector<std::string>{});
}

}  // namespace

namespace {

// The opponents compete (the chart's position needs an overcall): East overcalls the opening,
// West raises; then they pass.
TEST(SupportAuction, TheResponderAnswersTheSupportDoubleAtLevelZero) {
  // The four hands go round from North, the dealer, so South's is the third. The second text names
  // the chart behind each call, one name per call: the seventh is South's second turn and has to
  // be Support. South holds 8 HCP and five hearts in both deals. Over 3S that hand passes, while
  // over 2D it can bid 2H, the cheapest rebid, for which at most 9 total points are shown. The
  // last text is the final contract with its declarer, the first of the side to bid that suit.
  const std::vector<chart_bench::sAuctionCase> cases = {
      {"five hearts opposite the support double, but East raises to 3S: South passes with 8 HCP",
       {"K2.Q32.AK2.J5432", "Q87.K54.QJT65.A9", "43.AJ876.83.K876", "AJT965.T9.974.QT"},
       "1C 1D 1H 1S X 3S P P P", "Opening Overcall RespSuit RespOver OpenRbd Constr1 Support Constr1 Constr1", "3S W"},
      {"five hearts opposite the support double, weak: the cheapest rebid over RHO's 2D",
       {"K2.Q32.AK2.J5432", "Q8.K54.QJT65.A97", "743.AJ876.83.K86", "AJT965.T9.974.QT"},
       "1C 1D 1H 1S X 2D 2H 2S 3H P P P",
       "Opening Overcall RespSuit RespOver OpenRbd Constr1 Support Constr1 Constr1 Constr1 Constr1 Constr1", "3H S"},
  };
  // The agreement is needed for the seventh chart name to come out as expected: without it North's
  // double would not be a support double and South would not be answering one.
  chart_bench::CheckAuctions(cases, STANDARD_AMERICAN, {{SUPPORT_DOUBLES, IS_ON}});
}

}  // namespace
