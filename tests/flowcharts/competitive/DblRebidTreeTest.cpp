// The DblRebid compute tree: tables of hand and auction → call, leaf and decision path (the
// trace is checked against the walk), one table per part of the tree, which together reach every
// node; the hand-over to Forced; special code 63; and the judged node at bidding level 1.

#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>

#include "flowcharts/competitive/CompetitiveCharts.h"
#include "flowcharts/competitive/DblRebidContext.h"
#include "tests/flowcharts/competitive/CompetitiveTestSupport.h"

using namespace ConvSlot;
using namespace ConvValue;
using namespace competitive_test;
using chart_bench::CChartBench;
using chart_bench::sChartReport;

namespace {

// West deals and opens; South's double after two passes is a balancing one, given the take-out
// code by hand until the balancing chart is built.
CaseSetup West(TConventionPairs both = {}) { return With(std::move(both)).Dealer(WEST); }

// The table is built on the first call and then shared by reference, since its own test and the
// coverage test both run it. The tree's first letter is n in the rows West deals and y in those
// East deals; after "ynny" an East row goes on as a West row does after its "n". MajorFit is thus
// "n" + "nnny" here and "ynny" + "nnny" in the edge cases.
const std::vector<TreeCase>& OlderTreeCases() {
  // The hand is South's, so West's opening comes from the left. An answer such as "1S:0" has an
  // otherwise empty record: partner has bid the suit but shown neither length nor values. The two
  // rows with AQ32.2.AK32.KQ32 differ only in West's bid, and their paths part at the tenth
  // decision: a double of 2C, a pass over 1S.
  static const std::vector<TreeCase> cases = {
      {"partner has bid over LHO's bid", West(), "1H P P X:24 1S 2D:0 P", "AQ32.32.AQ32.K32", "P", "Constr2/Preference",
       "nnynnnnnnnnnnnnnnnnnnnnnnnnnnnynnnnnnnn"},
      {"partner's forcing cue bid and RHO's raise", West(), "1H P P X:24 P 2H 3H", "AQ32.32.AQ32.K32", "P",
       "Constr2/Pass", "nyynnnnnnnnnnnnnnnnnnnnnnnnnnnynnnnynnny"},
      {"LHO's redouble passed round", West(), "1H P P X:24 XX P P", "KQ32.32.AQ32.K32", "1S", "Redoubled", "nnny"},
      {"a four-card spade fit, 2S", West(), "1H P P X:24 P 1S:0 P", "AJ32.32.AQ32.KQ2", "2S", "MajorFit", "nnnny"},
      {"a five-card spade fit, 3S", West(), "1H P P X:24 P 1S:0 P", "AJ432.2.AQ32.KQ2", "3S", "MajorFit", "nnnny"},
      {"a spade fit after RHO's raise", West(), "1H P P X:24 P 1S:0 2H", "AJ32.32.AQ32.K32", "2S", "MajorFit", "nnnny"},
      {"balancing notrump", West(), "1H P P X:24 P 2C:0 P", "AQ2.KJ2.AJ32.K32", "2NT", "NoTrumpBalancing", "nnnnnyy"},
      {"notrump over RHO's opening", East(), "1C P 1D P 1H X:24 P 1S:0 P", "A32.KQ2.A32.AQ32", "1NT", "NoTrump2",
       "ynnynnnnyn"},
      {"19 points and five diamonds", West(), "1H P P X:24 P 1S:0 P", "A32.2.AKQ32.KQ32", "2D", "DorviBidFiveCardSuit",
       "nnnnnnyy"},
      {"19 points and five spades jump", West(), "1D P P X:24 P 1H:0 P", "AKQ32.32.2.AKJ2", "2S",
       "DorviBidFiveCardSuit", "nnnnnnyy"},
      {"19 points and a club fit", West(), "1H P P X:24 P 2C:0 P", "A32.2.AKQ2.KQ32", "3C", "Dorvi19OrMoreMinorFit",
       "nnnnnnyny"},
      {"19 points: a second double of their clubs", West(), "1H P P X:24 2C P P", "AQ32.2.AK32.KQ32", "X", "Dbl",
       "nnnnnnynny"},
      {"19 points: no second double of their spades", West(), "1H P P X:24 1S P P", "AQ32.2.AK32.KQ32", "P", "Pass",
       "nnnnnnynnnn"},
      {"partner's contract: a long minor of my own", West(), "1H P P X:24 P 1S:0 P", "A.32.KQJ432.K432", "2D", "Quor2",
       "nnnnnnnyy"},
      {"partner's contract: too weak", West(), "1H P P X:24 P 1S:0 P", "K32.32.KJ32.Q432", "P", "Pass", "nnnnnnnyn"},
      {"their contract: a five-card suit", West(), "1H P P X:24 1S P P", "A2.32.KQJ32.AQ32", "2D",
       "TryNewSuitInCompetition", "nnnnnnnn"},
      {"their contract: too weak", West(), "1H P P X:24 1S P P", "K2.32.KJ432.Q432", "P", "TryNewSuitInCompetition",
       "nnnnnnnn"},
  };
  return cases;
}

const std::vector<TreeCase>& SpineCases() {
  // The penalty-pass rows all have the path "ynnnyy", because that leaf chooses among its bids by
  // itself; only the call column tells its branches apart. With clubs stopped, AQ32.32.A32.KQ32
  // has 6+0+4+5 = 15 HCP and bids 2NT, while AQ32.32.AK2.KQ32 has 18 and jumps to 3NT. In the rows
  // that end in Constr1 or Solo, the letters after the switch belong to the other chart's
  // decisions.
  static const std::vector<TreeCase> cases = {
      {"their game after partner's answer", East(), "1H X P 1S 4H", "AQ32.32.AQ32.K32", "P", "Constr1/MajorGamePoss2", "yynnynnnnnynnyy"},
      {"their game, code 63 active and partner silent", East().Special(63, true), "1H X 2H P 4H", "AQ32.32.AQ32.K32",
       "P", "Solo/Pass", "ynynnnynnnnnnnn"},
      {"a doubled 1NT goes to the older tree", East(), "1NT X P 2C P", "AQ32.K32.A32.K32", "P", "Pass", "ynnynnnnnnyn"},
      {"penalty pass: five of RHO's clubs", East(), "1H X P P 2C", "AQ32.2.K32.KJ432", "X", "DorviPenaltyPass",
       "ynnnyy"},
      {"penalty pass: six spades and 19 points jump", East(), "1H X P P 2C", "AKQJ32.2.AQ32.K2", "3S",
       "DorviPenaltyPass", "ynnnyy"},
      {"penalty pass: six spades and 16 points", East(), "1H X P P 2C", "AKJ432.2.K432.K2", "2S", "DorviPenaltyPass",
       "ynnnyy"},
      {"penalty pass: RHO's notrump", East(), "1H X P P 1NT", "AQ32.32.AQ32.K32", "X", "DorviPenaltyPass", "ynnnyy"},
      {"penalty pass: a five-card major", East(), "1H X P P 2C", "AQ432.2.K432.K2", "2S", "DorviPenaltyPass", "ynnnyy"},
      {"penalty pass: RHO's redouble", East(), "1H X P P XX", "AQ32.32.AQ32.K32", "P", "DorviPenaltyPass", "ynnnyy"},
      {"penalty pass: notrump with clubs stopped", East(), "1H X P P 2C", "AQ32.32.A32.KQ32", "2NT", "DorviPenaltyPass",
       "ynnnyy"},
      {"penalty pass: 18 points jump in notrump", East(), "1H X P P 2C", "AQ32.32.AK2.KQ32", "3NT", "DorviPenaltyPass",
       "ynnnyy"},
      {"penalty pass: nothing to say", East(), "1H X P P 2C", "AQ32.32.AQ32.432", "P", "DorviPenaltyPass", "ynnnyy"},
      {"LHO's redouble passed round", East(), "1H X XX P P", "KQ32.32.AQ32.K32", "1S", "Redoubled", "ynnnny"},
  };
  return cases;
}

const std::vector<TreeCase>& InvitationalCases() {
  // Opposite 2NT the limit for game is 14 HCP: AQ32.32.KQ32.K32 has 6+0+5+3 = 14 and bids 3NT, and
  // a jack for the diamond queen makes it 13 and a pass. After the jump to 3C both MinorFit hands
  // hold four spades and four clubs; the one with a singleton heart bids 5C, the one with two
  // hearts 3S.
  static const std::vector<TreeCase> cases = {
      {"2NT: RHO's bid is doubled", East(), "1H X P 2NT 3C", "AQ32.32.AQ32.K32", "X", "DorviInvitationalNT",
       "ynnnynyy"},
      {"2NT: six spades and game values", East(), "1H X P 2NT P", "AQ5432.2.AQ3.K32", "4S", "DorviInvitationalNT",
       "ynnnynyy"},
      {"2NT: six spades", East(), "1H X P 2NT P", "Q98432.32.A32.K2", "3S", "DorviInvitationalNT", "ynnnynyy"},
      {"2NT: 14 HCP bid game", East(), "1H X P 2NT P", "AQ32.32.KQ32.K32", "3NT", "DorviInvitationalNT", "ynnnynyy"},
      {"2NT: 13 HCP pass", East(), "1H X P 2NT P", "AQ32.32.KJ32.K32", "P", "DorviInvitationalNT", "ynnnynyy"},
      {"a jump, RHO's bid", East(), "1H X P 2S 3H", "AQ32.32.AQ32.K32", "4S", "Constr1/BidMajorGame", "ynnnynynynnnnnnnynynn"},
      {"a jump: four spades and game", East(), "1D X P 2S P", "AQ32.K432.2.K432", "4S", "DorviInvitationalSuitMajorFit",
       "ynnnynynny"},
      {"a jump: four spades, 13 points", East(), "1D X P 2S P", "K432.K432.2.Q432", "P",
       "DorviInvitationalSuitMajorFit", "ynnnynynny"},
      {"a jump: two spades and the suits stopped", East(), "1H X P 2S P", "32.AQ2.KQ32.KJ32", "3NT",
       "DorviInvitationalNoFit", "ynnnynynnny"},
      {"a jump: two spades, hearts unstopped", East(), "1C X P 2S P", "32.AJ32.AJ32.432", "3H",
       "DorviInvitationalNoFit", "ynnnynynnny"},
      {"a jump: three spades and 20 points cue-bid", East(), "1H X P 2S P", "AQ2.2.AKQ32.KQ32", "3H",
       "DorviInvitationalSuitCueBid", "ynnnynynnnny"},
      {"a jump: three spades and 13 points", East(), "1H X P 2S P", "Q32.32.KQ32.K432", "P", "Pass", "ynnnynynnnnny"},
      {"a jump in clubs: a singleton and four clubs", East(), "1H X P 3C P", "AQ32.2.K432.K432", "5C",
       "DorviInvitationalSuitMinorFit", "ynnnynynnnnnny"},
      {"a jump in clubs: four spades", East(), "1H X P 3C P", "AQ32.32.K32.KQ32", "3S", "DorviInvitationalSuitMinorFit",
       "ynnnynynnnnnny"},
      {"a jump: three spades, no stopper", East(), "1C X P 2H P", "AQ2.K32.432.AK32", "4H", "DorviInvitationalSuit5",
       "ynnnynynnnnnnn"},
  };
  return cases;
}

const std::vector<TreeCase>& CueBidCases() {
  // The paths grow by one refusal at a time: a major, a five-card minor, a stopper, and then what
  // is left. The last two rows use the same hand and differ only in the final letter: after RHO's
  // 3C it passes, after RHO's pass it must find a bid and names its four clubs.
  static const std::vector<TreeCase> cases = {
      {"both majors: hearts", East(), "1D X P 2D P", "AQ32.KJ32.2.K432", "2H", "DorviPartnerCueBidFourCardMajor",
       "ynnnynny"},
      {"five clubs", East(), "1D X P 2D P", "AQ3.K32.2.KJ5432", "3C", "DorviPartnerCueBidFiveCardMinor", "ynnnynnny"},
      {"diamonds stopped", East(), "1D X P 2D P", "AQ3.K32.KQ2.J432", "2NT", "DorviCheapestNTBid", "ynnnynnnny"},
      {"RHO's bid and nothing to show", East(), "1D X P 2D 3C", "AQ3.K32.432.J432", "P", "Pass", "ynnnynnnnny"},
      {"four clubs after RHO's pass", East(), "1D X P 2D P", "AQ3.K32.432.J432", "3C", "DorviPartnerCueBid5",
       "ynnnynnnnnn"},
  };
  return cases;
}

const std::vector<TreeCase>& BigHandCases() {
  // A dash is a void, so AKQ32.2.-.AKQJ432 counts 5+1+0+7 = 13 cards. In the heart-fit rows 17 HCP
  // and a doubleton bid 2H and 19 HCP jump to 3H, yet the 17 HCP hand goes straight to 4H once RHO
  // has bid 3C.
  static const std::vector<TreeCase> cases = {
      {"a heart fit, 18 points", East(), "1C X P 1H P", "AQ32.KQ32.AQ2.32", "2H", "DorviBigHandMajorFit", "ynnnnnyy"},
      {"a heart fit, 20 points jump", East(), "1C X P 1H P", "AQ32.KQ32.AKJ.32", "3H", "DorviBigHandMajorFit",
       "ynnnnnyy"},
      {"a heart fit over RHO's 3C", East(), "1C X P 1H 3C", "AQ32.KQ32.AQ2.32", "4H", "DorviBigHandMajorFit",
       "ynnnnnyy"},
      {"flat after partner's 1NT", East(), "1D X P 1NT P", "AQ32.KQ2.A32.KQ2", "2NT", "DorviBigHandNT", "ynnnnnyny"},
      {"RHO's notrump doubled", East(), "1C X P 1S 1NT", "A32.KQ32.AQ2.KJ2", "X", "DorviBigHandNT", "ynnnnnyny"},
      {"a cue bid with 23 points", East(), "1D X P 1H P", "AKQ32.2.-.AKQJ432", "2D", "DorviBigHand3", "ynnnnnynn"},
      {"18 points and no fit pass", East(), "1D X P 1H P", "AKQ2.QJ3.2.KQ32", "P", "DorviBigHand3", "ynnnnnynn"},
  };
  return cases;
}

const std::vector<TreeCase>& CompetitionCases() {
  // The two hands over RHO's 2C both have 13 HCP and four hearts, so shape alone decides: the
  // singleton club makes AQ32.KJ32.K432.2 bid 2H, and AQ32.KJ32.K32.32 with its doubleton passes.
  static const std::vector<TreeCase> cases = {
      {"partner's double jump", East(), "1D X P 3S P", "AQ32.KQ32.2.K432", "P", "Pass", "ynnnnnny"},
      {"partner's game", East(), "1D X P 4H P", "AQ32.KQ32.2.K432", "P", "Pass", "ynnnnnny"},
      {"RHO's 2C, four hearts and a singleton", East(), "1C X P 1H 2C", "AQ32.KJ32.K432.2", "2H",
       "DorviInterferenceFit", "ynnnnnnnyy"},
      {"RHO's 2C, four hearts, 14 points", East(), "1C X P 1H 2C", "AQ32.KJ32.K32.32", "P", "DorviInterferenceFit",
       "ynnnnnnnyy"},
      {"LHO's 1S passed: short spades double", East(), "1D X 1S P P", "2.KJ32.AQ32.K432", "X", "DorviInterference2",
       "ynnnnnnnyn"},
      {"LHO's 1NT passed: three four-card suits double", East(), "1D X 1NT P P", "KJ32.AQ32.2.K432", "X",
       "DorviInterference2", "ynnnnnnnyn"},
      {"a simple answer, 16 flat points", East(), "1C X P 1H P", "AQ32.KJ32.KJ2.32", "P", "Dorvi6", "ynnnnnnnn"},
      {"a simple answer, 17 points and four hearts", East(), "1C X P 1H P", "AQ32.KJ32.KQ2.J2", "2H", "Dorvi6",
       "ynnnnnnnn"},
  };
  return cases;
}

// Edge cases of the leaves: the fixed-level bids and Doubles that the auction has made illegal,
// their weak twos in the raise, the visiting order over a redouble.
const std::vector<TreeCase>& EdgeCases() {
  // Several rows pair with one elsewhere to isolate a single cause. 32.AQ2.KQ32.KJ32 bids 3NT
  // after an interpreted 2S in the invitational table, but 3D here after "2S:0", by the same path
  // to the same leaf. The two MajorFit rows share hand and auction, and only the weak-two
  // agreement turns the pass into 3S.
  static const std::vector<TreeCase> cases = {
      {"partner's double of LHO's 1NT: the big hand cannot double again", East(), "1C X 1NT X P", "AQ2.KQ2.AQ32.KJ2",
       "P", "DorviBigHandNT", "ynnnnnyny"},
      {"over their weak two the raise counts three more: 3S", With({}, {{TWO_LEVEL_OPENINGS, WEAK_TWOS}}).Dealer(EAST),
       "1C P 1D P 2H X:24 P 2S:0 P", "AJ32.32.AQ32.KQ2", "3S", "MajorFit", "ynnynnny"},
      {"without weak twos 2S would be needed, and it is no longer legal", East(), "1C P 1D P 2H X:24 P 2S:0 P",
       "AJ32.32.AQ32.KQ2", "P", "MajorFit", "ynnynnny"},
      {"21 HCP after partner's 2C: 2NT", East(), "1C P 1D P 1H X:24 P 2C:0 P", "AQ2.KQ2.AQ32.KQ2", "2NT", "NoTrump2",
       "ynnynnnnyn"},
      {"over the redouble the visit starts at the lowest legal strain", West(), "1D P P X:24 XX P P",
       "AQ32.K432.2.K432", "1H", "Redoubled", "nnny"},
      {"partner's 4S with a big hand and three spades", East(), "1D X P 4S P", "AQ2.KQ32.A32.KQ2", "P",
       "DorviBigHandMajorFit", "ynnnnnyy"},
      {"RHO's 3H: 3NT needs 23 HCP between us", East(), "1C X P 1S 3H", "A2.KQ2.AQ32.KJ32", "P", "DorviBigHandNT",
       "ynnnnnyny"},
      {"a single jump after LHO's pass is invitational without code 161 (its record shows no spades, so spades need a "
       "stopper)",
       East(), "1H X P 2S:0 P", "32.AQ2.KQ32.KJ32", "3D", "DorviInvitationalNoFit", "ynnnynynnny"},
      {"partner's jump to game in spades", East(), "1H X P 4S P", "AQ32.32.AQ32.K32", "P", "Pass", "ynnnnnny"},
  };
  return cases;
}

// These tests drop the reports; splitting them by table shows which part of the tree a failure
// belongs to.
TEST(DblRebidTree, TheOlderTree) { RunTreeCases("DblRebid", OlderTreeCases()); }
TEST(DblRebidTree, TheDirectDoubleAndThePenaltyPass) { RunTreeCases("DblRebid", SpineCases()); }
TEST(DblRebidTree, AfterPartnersInvitationalJump) { RunTreeCases("DblRebid", InvitationalCases()); }
TEST(DblRebidTree, AfterPartnersCueBid) { RunTreeCases("DblRebid", CueBidCases()); }
TEST(DblRebidTree, ABigHand) { RunTreeCases("DblRebid", BigHandCases()); }
TEST(DblRebidTree, CompetitionAndSimpleAnswers) { RunTreeCases("DblRebid", CompetitionCases()); }
// The coverage test leaves this table out, so these rows are checked only here.
TEST(DblRebidTree, EdgeCasesOfTheLeaves) { RunTreeCases("DblRebid", EdgeCases()); }

// Partner's forcing answer with RHO silent: the rest of the decision is the Forced chart's, the
// path and trace going on through its nodes. A cue bid after a balancing double, and a responsive
// double, which sends a direct double back to the older tree.
const std::vector<TreeCase>& ForcedCases() {
  // Call, leaf and path are empty because ForcedReports reads only the setup, auction and hand.
  // Passing this table to RunTreeCases would compare real results with empty strings and fail.
  static const std::vector<TreeCase> cases = {
      {"partner's cue bid after a balancing double", West(), "1H P P X:24 P 2H P", "AQ32.32.AQ32.K32", "", "", ""},
      {"partner's responsive double", East({{RESPONSIVE_DOUBLES, IS_ON}}), "1H X 2H X P", "AQ32.32.AQ32.K32", "", "",
       ""},
  };
  return cases;
}
// Runs the rows without checking anything, so that the hand-over test and the coverage test can
// each use the reports for their own purpose.
std::vector<sChartReport> ForcedReports() {
  std::vector<sChartReport> reports;
  for (const TreeCase& c : ForcedCases()) {
    CChartBench bench(c.setup.dealer);
    Apply(c.setup, bench);
    PlayAuction(bench, c.auction);
    reports.push_back(bench.Run("DblRebid", c.hand));
  }
  return reports;
}

TEST(DblRebidTree, PartnersForcingAnswerGoesToForced) {
  for (const sChartReport& r : ForcedReports()) {
    EXPECT_TRUE(r.applies);
    EXPECT_TRUE(r.mReached("DblRebid", "ForcingFlowchart"));
    EXPECT_EQ(r.pending, "");
    // back() on an empty vector is undefined, so this check has to stop the test rather than just
    // record a failure.
    ASSERT_FALSE(r.visited.empty());
    // With a start position of 0, rfind can match only at the very beginning, which makes this a
    // prefix test.
    EXPECT_EQ(r.visited.back().rfind("Forced/", 0), 0u) << r.mLeaf();
    // One "flowchart" line, then DblRebid's nodes and Forced's.
    EXPECT_EQ(r.trace.rfind("flowchart DblRebid\nRootNode\n", 0), 0u);
    EXPECT_EQ(r.trace.find("flowchart Forced"), std::string::npos);
  }
}

// Every node of the tree is reached by the tables above.
TEST(DblRebidTree, TheTablesReachEveryNode) {
  // The forced rows must be included: no leaf in the tables below lies in Forced, and these are
  // the rows asserted to reach ForcingFlowchart.
  std::vector<sChartReport> reports = ForcedReports();
  // EdgeCases is absent, so a new node needs a row in one of these tables even if an edge case
  // already visits it.
  for (const auto* table :
       {&OlderTreeCases(), &SpineCases(), &InvitationalCases(), &CueBidCases(), &BigHandCases(), &CompetitionCases()}) {
    const std::vector<sChartReport> more = RunTreeCases("DblRebid", *table);
    reports.insert(reports.end(), more.begin(), more.end());
  }
  // Comparing with an empty list, instead of testing for emptiness, makes a failure print the
  // names of the missing nodes.
  EXPECT_EQ(UnvisitedNodes("DblRebid", DblRebidChartShapes(), reports), std::vector<std::string>{});
}

// Code 63 on our profile is recorded once the opponents hold the last bid at 4H or higher; with
// its switch on, a partner who has shown nothing hands the call to Solo instead of Constr1.
TEST(DblRebidTree, SpecialCode63) {
  struct Case {
    const char* what;
    CaseSetup setup;
    const char* auction;
    const char* leaf;
    std::vector<int> codes;
  };
  // Both conditions show in the rows: with the switch on, partner's 1S is enough to keep the call
  // with Constr1, and in the last row the final bid is partner's 4S, not the opponents', so no
  // code is recorded.
  const Case cases[] = {
      {"without the code", East(), "1H X 2H P 4H", "DblRebid/Constr1Flowchart", {}},
      {"code 63, switch off", East().Special(63, false), "1H X 2H P 4H", "DblRebid/Constr1Flowchart", {63}},
      {"code 63, switch on, partner silent", East().Special(63, true), "1H X 2H P 4H", "DblRebid/SoloFlowchart", {63}},
      {"code 63, switch on, partner bid", East().Special(63, true), "1H X P 1S 4H", "DblRebid/Constr1Flowchart", {63}},
      {"code 63, partner's own game", East().Special(63, true), "1D X P 4S P", "DblRebid/Pass", {}},
  };
  for (const Case& k : cases) {
    CChartBench bench(k.setup.dealer);
    Apply(k.setup, bench);
    PlayAuction(bench, k.auction);
    // One hand serves all rows, so a different result can come only from the setup or the auction.
    const sChartReport r = bench.Run("DblRebid", "AQ32.32.AQ32.K32");
    const std::string node = std::string(k.leaf).substr(std::string("DblRebid/").size());
    EXPECT_TRUE(r.mReached("DblRebid", node)) << k.what;
    // A switch goes on in the target's tree; every other leaf ends the walk.
    if (node != "Constr1Flowchart" && node != "SoloFlowchart") EXPECT_EQ(r.mLeaf(), k.leaf) << k.what;
    // Codes other than 63 are dropped but repeats of 63 are kept, so an expected {63} means
    // exactly one entry and {} means none at all.
    std::vector<int> codes = r.codes;
    codes.erase(std::remove_if(codes.begin(), codes.end(), [](int code) { return code != 63; }), codes.end());
    EXPECT_EQ(codes, k.codes) << k.what;
  }
}

// Two walks on one special-code list leave code 63 in it once.
TEST(DblRebidTree, Code63IsRecordedOnce) {
  CChartBench bench(EAST);
  Apply(East().Special(63, false), bench);
  PlayAuction(bench, "1H X P 1S 4H");
  auto situation = bench.Table().Situation("AQ32.32.AQ32.K32");
  // The 7 stands in the list before the first walk, to show that a walk adds to the caller's list
  // and does not clear it.
  std::vector<int> codes = {7};
  // The run holds a pointer to codes, so both walks below write to the same vector.
  const ChartRun run{&codes, false, nullptr};
  for (int i = 0; i < 2; ++i) {
    // A walk may end in std::out_of_range; the test looks only at the list, so the code has to be
    // in it by then.
    try {
      RunChartFromRoot(DblRebidGraph(), *situation, run);
    } catch (const std::out_of_range&) {
      // Constr1's tree is still to come.
    }
  }
  EXPECT_EQ(codes, (std::vector<int>{7, 63}));
}

// The one judged node: Quor1 weighs my unbid suits, partner's contract and notrump at bidding
// level 1. Every play-out makes nine tricks.
TEST(DblRebidTree, Quor1HandsItsCandidatesToTheJudge) {
  // The object is not used by name again, but its construction is what fixes the judging, so it
  // must not be removed as unused.
  chart_bench::CFixedJudging judging;
  CChartBench bench(WEST);
  Apply(West(), bench);
  // Apply does not set the bidding level, so the test does, for South's side only. Without this
  // line the same hand and auction form a row of the older tree's table, which ends at Quor2 with
  // 2D.
  bench.Profile(NORTH_SOUTH).m_levels.m_biddingLevel = 1;
  PlayAuction(bench, "1H P P X:24 P 1S:0 P");
  const sChartReport r = bench.Run("DblRebid", "A.32.KQJ432.K432");
  EXPECT_TRUE(r.mReached("DblRebid", "Quor1"));
  // Starts at a value that is no seat, so the check below fails if nothing is written to it.
  int seat = -1;
  // South holds four clubs and six diamonds, which give 2C and 2D; hearts are the opponents' suit,
  // P leaves partner's 1S in, and 1NT comes last. The vectors are compared in order, so a change
  // in the order of candidates fails too.
  EXPECT_EQ(chart_bench::LatestCandidates(bench, &seat), (std::vector<std::string>{"2C", "2D", "P", "1NT"}));
  EXPECT_EQ(seat, SOUTH);
}

}  // namespace
