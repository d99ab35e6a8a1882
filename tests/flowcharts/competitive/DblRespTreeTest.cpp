// The DblResp compute tree: tables of hand and auction → call, leaf and decision path (the
// trace is checked against the walk), one table per subtree, which together reach every node of
// the chart (the Lebensohl switch included, which runs the Leben chart); the applicability
// test; and the edge cases of the node groups.

#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>

#include "bidding/ChartRun.h"
#include "flowcharts/competitive/CompetitiveCharts.h"
#include "tests/flowcharts/competitive/CompetitiveTestSupport.h"

using namespace ConvSlot;
using namespace ConvValue;
using namespace competitive_test;
using chart_bench::CallOf;
using chart_bench::CChartBench;
using chart_bench::sChartReport;

namespace {

// West deals and opens; East, LHO of North, answers it; South doubles.
CaseSetup West(TConventionPairs both = {}) { return With(std::move(both)).Dealer(WEST); }

const std::pair<int, int> kForumD{BIDDING_SYSTEM, FORUM_D};
// Needed by the rows that expect a responsive double, both after RHO's raise of the opening and
// after a raise of LHO's response.
const std::pair<int, int> kResponsive{RESPONSIVE_DOUBLES, IS_ON};

// Partner doubled a one-level opening and RHO passed or redoubled.
const std::vector<TreeCase>& OneLevelCases() {
  // The last three columns are the call, the leaf and the yes/no answers on the way to it. The
  // first answer splits off the redoubled auctions: y in the XX rows, n in the rest. Three hands
  // of the same 3-3-4-3 shape show the notrump ladder: 8 HCP (Q, Q, KJ) bids 1NT, 11 (K, K, QJ, Q)
  // bids 2NT and 15 (K, K, AQ, K) bids 3NT. A changed threshold in the chart shows up as a
  // different path even where the call stays the same.
  static const std::vector<TreeCase> cases = {
      {"the issue's example: a jump in hearts", East(), "1D X P", "K84.A954.732.QJ3", "2H", "Dorvi1XJumpMajor",
       "nyyynnynyy"},
      {"six good diamonds leave the double in", East(), "1D X P", "32.32.KQJ982.432", "P", "Pass", "nyyyny"},
      {"seventeen points cue-bid", East(), "1D X P", "AQ32.KQ32.32.KJ2", "2D", "DorviCueBid", "nyyynnyynnn"},
      {"a good five-card major bids game", East(), "1D X P", "AQ982.K32.32.K32", "4S", "DorviBid4MajorOverOpening",
       "nyyynnyyny"},
      {"game in notrump", East(), "1D X P", "K32.K32.AQ32.K32", "3NT", "3NT", "nyyynnyynny"},
      {"invitational 2NT", East(), "1D X P", "K32.K32.QJ32.Q32", "2NT", "2NT", "nyyynnynyny"},
      {"invitational jump in clubs", East(), "1D X P", "K32.Q32.32.AQ432", "3C", "Dorvi1XMinorJump", "nyyynnynynny"},
      {"desperate: five diamonds pass", East(), "1D X P", "K32.Q32.98765.AK", "P",
       "Dorvi1X3SuitedInvitationalDesperate2", "nyyynnynynnnn"},
      {"seven weak clubs preempt", East(), "1D X P", "32.32.32.KQJ9832", "5C", "Dorvi1XPreemptiveJump", "nyyynnynny"},
      {"weak 1NT", East(), "1D X P", "Q32.Q32.KJ32.432", "1NT", "1NT", "nyyynnynnny"},
      {"weak: the cheapest spade bid", East(), "1D X P", "5432.432.432.432", "1S", "WeakHand", "nyyynnynnnn"},
      {"redoubled: a five-card suit", East(), "1D X XX", "KQ982.432.32.432", "1S", "Redoubled2", "yny"},
      {"redoubled: nothing to bid", East(), "1D X XX", "5432.432.32.5432", "P", "Pass", "ynn"},
      {"redoubled, Forum D: a jump", East({kForumD}), "1D X XX", "KQ982.432.32.432", "2S", "RedoubledForumD", "yy"},
      {"LHO's response doubled: a long heart suit passes", West(), "1C P 1H X:24 P", "32.KQJ982.432.32", "P", "Pass",
       "nynny"},
  };
  return cases;
}

// Partner doubled a two-level or higher opening and RHO passed.
const std::vector<TreeCase>& HigherCases() {
  // Some hands appear twice, with and without Forum D, and make the same call from different
  // leaves: K432.432.Q32.432 bids 2S at WeakHand or at 1XDblPassForumDWeak. The leaf and path
  // columns are what tell the branches apart. The 4H row raises the take-out limit to 4S, because
  // a double above the limit is read as penalty and this chart answers take-out doubles.
  static const std::vector<TreeCase> cases = {
      {"weak answer to a doubled 2H", East(), "2H X P", "K432.432.Q32.432", "2S", "WeakHand", "nyyynnnynnnnny"},
      {"cue bid of 2H", East(), "2H X P", "AQ32.32.KQ32.K32", "3H", "CueBid", "nyyynnnynnnnnnyy"},
      {"a jump in hearts over 2S", East(), "2S X P", "32.AQ32.KQ32.K32", "4H", "Major", "nyyynnnynnnnnnyny"},
      {"a minor over 2H", East(), "2H X P", "32.432.AQ32.KQ32", "3C", "1XDblPass5", "nyyynnnynnnnnnnn"},
      {"Forum D: weak", East({kForumD}), "2H X P", "K432.432.Q32.432", "2S", "1XDblPassForumDWeak", "nyyynnnynnnnyn"},
      {"Forum D: strong", East({kForumD}), "2H X P", "AQ32.32.KQ32.K32", "3H", "1XDblPassForumDStrong1",
       "nyyynnnynnnnyyy"},
      {"Forum D: invitational", East({kForumD}), "2H X P", "KQ32.32.Q432.K32", "3S", "1XDblPassForumDStrong2",
       "nyyynnnynnnnyyn"},
      {"four-level opening with five spades", East({{TAKEOUT_DOUBLES_LEVEL, TAKEOUT_DOUBLE_LIMIT_4S}}), "4H X P",
       "KQ982.32.Q32.432", "4S", "WeakHand", "nyyynnnnnnnnny"},
      {"three-level: seventeen points cue-bid", East(), "3D X P", "AQ32.KQ32.2.AKJ2", "4D", "DorviCueBid",
       "nyyynnnnyyy"},
      {"three-level: four of a major", East(), "3D X P", "AQ982.K32.32.K32", "4S", "DorviBid4MajorOverOpening",
       "nyyynnnnyyny"},
      {"three-level: notrump with a stopper", East(), "3D X P", "K32.K32.AQ32.K32", "3NT", "3NT", "nyyynnnnyynny"},
      {"three-level: five clubs", East(), "3D X P", "K32.A2.32.KJ9432", "5C", "DorviBidFiveMinorOverOpening",
       "nyyynnnnyynnny"},
      {"three-level: game values cue-bid", East(), "3D X P", "K32.AJ2.432.AKJ2", "4D", "DorviCueBid", "nyyynnnnyynnnn"},
      {"three-level: weak notrump", East(), "3D X P", "Q32.Q32.AQ32.432", "3NT", "3NT", "nyyynnnnyynny"},
      {"three-level: a game suit", East(), "3D X P", "KJ9832.32.32.Q32", "4S", "DorviBid4MajorOverOpening",
       "nyyynnnnynnyy"},
      {"three-level: a long minor", East(), "3D X P", "32.32.32.KQJ8432", "5C", "DorviBidFiveMinorOverOpening",
       "nyyynnnnynnyn"},
      {"three-level: weak", East(), "3D X P", "5432.432.432.432", "3S", "WeakHand", "nyyynnnnynnn"},
  };
  return cases;
}

// RHO bid over the double, and partner's double of 1NT.
const std::vector<TreeCase>& InterventionCases() {
  // RHO's new suit leads to the Intervention leaves, while a raise or 1NT leads to the
  // Interference ones, so 1D X 1H and 1D X 2D test different subtrees. Over a doubled 1NT strength
  // decides whether to sit: K432.Q32.432.J32 with 6 HCP passes, 5432.Q432.432.32 with 2 runs to
  // 2H. In the West() row the double is of East's response, and its code 24 is written into the
  // auction.
  static const std::vector<TreeCase> cases = {
      {"responsive double after LHO's response", West({kResponsive}), "1C P 1H X:24 2H", "432.2.AK32.KJ432", "X", "Dbl",
       "nynyy"},
      {"jump in spades", East(), "1D X 1H", "KQ982.432.KQ2.32", "2S", "InterventionJumpMajor", "nynynnyy"},
      {"Kestrin: four spades", East(), "1D X 1H", "KQ98.432.K32.432", "1S", "KestrinInterventionMajor", "nynynnyny"},
      {"five clubs", East(), "1D X 1H", "432.432.K3.KQ982", "2C", "InterventionMinor", "nynynnynny"},
      {"notrump with the suits stopped", East(), "1D X 1H", "432.KJ2.KQ2.Q432", "2NT", "SuitStopped", "nynynnynnny"},
      {"no fit and no stopper", East(), "1D X 1H", "432.J32.432.KQJ2", "P", "DorviIntervention5", "nynynnynnnn"},
      {"too weak", East(), "1D X 1H", "5432.432.432.432", "P", "DorviCheckPass", "nynynnn"},
      {"Forum D: too weak", East({kForumD}), "1D X 1H", "5432.432.432.432", "P", "DorviCheckPass", "nynynyy"},
      {"Forum D: four spades jump", East({kForumD}), "1D X 1H", "KQ98.432.K32.K32", "2S", "InterventionForumD2",
       "nynynyn"},
      {"doubled 1NT: partner's points suffice", East(), "1NT X P", "K432.Q32.432.J32", "P", "Pass", "nnny"},
      {"doubled 1NT: hearts", East(), "1NT X P", "5432.Q432.432.32", "2H", "1NTDblPass2", "nnnn"},
      {"doubled 1NT, RHO bid: too weak", East(), "1NT X 2C", "5432.432.432.432", "P", "Pass", "nnyn"},
      {"doubled 1NT, RHO bid: jump in spades", East(), "1NT X 2C", "KQ982.432.KQ2.32", "3S", "InterventionJumpMajor",
       "nnyyy"},
      {"doubled 1NT, RHO bid: four hearts", East(), "1NT X 2C", "432.KQ98.K32.432", "2H", "KestrinInterventionMajor",
       "nnyyny"},
      {"doubled 1NT, RHO bid: five diamonds", East(), "1NT X 2C", "432.432.KQ982.K3", "2D", "InterventionMinor",
       "nnyynny"},
      {"doubled 1NT, RHO bid: flat", East(), "1NT X 2C", "K32.Q32.K32.5432", "2NT", "1NTIntervention4", "nnyynnn"},
      {"interference: responsive double", East({kResponsive}), "1D X 2D", "K432.Q432.32.K32", "X", "Dbl", "nyyyynyy"},
      {"interference: penalty double of notrump", East(), "1D X 1NT", "K432.Q432.32.A32", "X", "Dbl", "nyyyynny"},
      {"interference: game force", East(), "1D X 2D", "AKJ32.A32.2.K432", "4S", "DorviInterferenceGF", "nyyyynnny"},
      {"interference: invitation", East(), "1D X 2D", "KJ982.K32.32.Q32", "3S", "DorviInterferenceInvitational",
       "nyyyynnnny"},
      {"interference: weak", East(), "1D X 2D", "Q9832.432.32.Q32", "2S", "DorviInterference6", "nyyyynnnnn"},
  };
  return cases;
}

// One test per subtree, so a failure names the branch. The reports RunTreeCases returns are
// dropped here; the coverage test below runs the tables again to collect them.
TEST(DblRespTree, OneLevelOpenings) { RunTreeCases("DblResp", OneLevelCases()); }
TEST(DblRespTree, HigherOpenings) { RunTreeCases("DblResp", HigherCases()); }
TEST(DblRespTree, InterventionsAndNotrump) { RunTreeCases("DblResp", InterventionCases()); }

// The Lebensohl answers are the Leben chart's: the switch runs it, and its tree goes on from its
// own root to the advancer's first call.
TEST(DblRespTree, TheLebensohlSwitchRunsLeben) {
  // Checking the call alone would prove little: this hand also bids 2S over a doubled 2H without
  // Lebensohl, from the WeakHand leaf. The two mReached checks show that the switch was passed and
  // that Leben went on from there.
  const auto run = [](CChartBench& bench) {
    const sChartReport r = bench.Run("DblResp", "K432.432.Q32.432");
    EXPECT_TRUE(r.mReached("DblResp", "LebenFlowchart"));
    EXPECT_TRUE(r.mReached("Leben", "weakTwoResponder"));
    return r.mCallText();
  };
  // Shared by both blocks, which differ only in how the 2H opening gets its meaning.
  const TConventionPairs leben = {{LEBENSOHL_RESPONSES_TO_WEAK_TWO_DOUBLED, IS_ON}};
  {
    CChartBench bench(EAST);
    Apply(East(leben, {{TWO_LEVEL_OPENINGS, WEAK_TWOS}}), bench);
    bench.Auction("2H X P");
    EXPECT_EQ(run(bench), "2S");
  }
  {
    // The opening's meaning shows no suit: the answer goes by the general branch, which hands
    // the doubled weak two to Lebensohl all the same.
    CChartBench bench(EAST);
    Apply(East(leben, {{TWO_LEVEL_OPENINGS, WEAK_TWOS}}), bench);
    // Given puts 2H into the auction with a blank meaning in place of the one its chart would
    // supply, so Auction has only the double and the pass left to play.
    bench.Given(CallOf("2H"), CEngineCallInfo()).Auction("X P");
    EXPECT_EQ(run(bench), "2S");
  }
}

// A redouble that its chart marks with code 122 is answered like a pass; with the opening
// doubled at once, by the three-suited branch after interference.
TEST(DblRespTree, AMarkedRedoubleIsInterference) {
  CChartBench bench(EAST);
  Apply(East(), bench);
  // Stops before the redouble, which has to be entered through Given to carry the code set by
  // hand.
  bench.Auction("1D X");
  CEngineCallInfo redouble;
  redouble.m_EngineCode = 122;
  bench.Given(REDOUBLE, redouble);
  const sChartReport r = bench.Run("DblResp", "KQ982.KJ982.32.2");
  EXPECT_EQ(r.mCallText(), "1S");
  // The leaf is the real check, since a five-card spade suit after an unmarked redouble also bids
  // 1S, but from Redoubled2.
  EXPECT_EQ(r.mLeaf(), "DblResp/DorviRedoubled");
}

TEST(DblRespTree, TheTablesReachEveryNode) {
  std::vector<sChartReport> all;
  for (const auto* table : {&OneLevelCases(), &HigherCases(), &InterventionCases()}) {
    // Running a table repeats its row checks as well, so a broken row fails here and in its own
    // subtree's test.
    const std::vector<sChartReport> r = RunTreeCases("DblResp", *table);
    all.insert(all.end(), r.begin(), r.end());
  }
  // Reached only through the redouble marked 122 and the Lebensohl switch, both tested above.
  const std::vector<std::string> elsewhere = {"DblResp/LebenFlowchart", "DblResp/DorviRedoubled"};
  // Compares the nodes in the chart's shapes with those the reports visited. A node added to
  // DblResp without a row that reaches it therefore fails this test until a table covers it.
  std::vector<std::string> missing = UnvisitedNodes("DblResp", DblRespChartShapes(), all);
  // Names are matched in full, chart and node, so renaming either excused node brings it back as
  // missing.
  std::erase_if(missing, [&](const std::string& n) {
    return std::find(elsewhere.begin(), elsewhere.end(), n) != elsewhere.end();
  });
  // Comparing with an empty vector, instead of testing for emptiness, makes a failure print the
  // names of the unreached nodes.
  EXPECT_EQ(missing, std::vector<std::string>{});
}

TEST(DblRespTree, AppliesOnlyAfterPartnersTakeOutDouble) {
  // Every auction is three calls long, so the same seat is to call each time and only the content
  // of the calls differs.
  const auto applies = [](const char* auction) {
    CChartBench bench(EAST);
    Apply(East(), bench);
    bench.Auction(auction);
    return bench.Applies("DblResp", "432.432.5432.432");
  };
  EXPECT_TRUE(applies("1D X P"));
  // RHO's bid does not close the chart; the intervention branches depend on it being let in.
  EXPECT_TRUE(applies("1D X 1H"));
  // Here partner overcalled, and in the next auction passed: without a double from partner there
  // is nothing for this chart to answer.
  EXPECT_FALSE(applies("1D 1S P"));
  EXPECT_FALSE(applies("1D P P"));
}

}  // namespace
