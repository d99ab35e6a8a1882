// The compute tree of the first constructive chart: tables of hand and auction → call, decision
// path and leaf, one per group of nodes, which together reach every node (the nodes only a
// judgement reaches are listed, and Constr1JudgedTest reaches them), with the trace checked
// against the visited nodes and the fit check of every computed call against its
// interpretation; the setup's trump suit and fourth suit; and a loop of switches through the
// slam chart, the chart of conventional answers and a stand-in for the second one (still to
// come), which the walker's depth bound ends.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "bidding/ChartRegistration.h"
#include "bidding/EngineFailureLog.h"
#include "flowcharts/constructive/Constr1Context.h"
#include "flowcharts/constructive/ConstructiveCharts.h"
#include "flowcharts/install/InstallBiddingEngine.h"
#include "tests/flowcharts/constructive/ConstructiveTestSupport.h"

using namespace ConvSlot;
using namespace ConvValue;
using namespace constructive_test;

namespace {

constexpr int SA = STANDARD_AMERICAN;
constexpr int LM = LA_MAJEURE;
const std::pair<int, int> kXyz{AFTER_1X_1M_1NT, XYZ};
const std::pair<int, int> kCheckback{AFTER_1X_1M_1NT, CHECKBACK_STAYMAN};
const std::pair<int, int> kNewMinor{AFTER_1X_1M_1NT, NEW_MINOR_FORCING_CONVENTION};
const std::pair<int, int> kGerman{AFTER_1X_1M_1NT, GERMAN_2C_RELAYS};
const std::pair<int, int> kCrowhurst{AFTER_1X_1M_1NT, CROWHURST};
const std::pair<int, int> kFsfOneRound{FOURTH_SUIT_FORCING, FOURTH_SUIT_FORCING_ONE_ROUND};
const std::pair<int, int> kWolff{WOLFF_RELAY_BIDS, IS_ON};
const std::pair<int, int> kMathe{MATHE_CONVENTION, IS_ON};

// Partner opened 1H (12-21), I raised to game, and the opponent on my left bid 4S over it.
#define OUR_GAME "1H{H5,TP12-21,HCP12-21,c1} P 4H{H4,TP6-10,HCP6-10} 4S{S6}"
// Partner opened 1C, I answered 1H, partner rebid 1NT (12-14).
#define CLUBS_HEARTS_NT "1C{C4,TP12-14,HCP12-14,c1} P 1H{H4,TP6} P 1NT{NT,TP12-14,HCP12-14} P"

// clang-format off
const std::vector<TreeCase> kRootAndSacrifices = {
  {"partner's slam over my key-card ask: pass", SA, {}, "1H{H5,TP12-21,HCP12-21,c1} P 4NT{c14} P 5D P 6H{H3} P", "A2.AKJ32.K32.432", "P", "y", "Pass"},
  {"partner's game over my game try: pass", SA, {}, "1H{H5,TP12-21,HCP12-21,c1} P 2H{H3,TP6-9} P 3C{c102} P 4H{H3} P", "A2.AKJ32.K32.432", "P", "y", "Pass"},
  {"partner's 3C after Stayman with nothing promised: pass", SA, {}, "1NT{NT,HCP15-17,c1} P 2C{c12,HCP0-7} P 2D P 3C{C6,HCP0-7} P", "AQ2.KQ2.KJ32.Q32", "P", "y", "Pass"},
  {"their 4S over our game, direct seat, spades held: double", SA, {}, OUR_GAME, "KQJ9.AJ987.K2.32", "X", "nyny", "Dbl"},
  {"their 4S over our game, direct seat, eleven hearts: 5H", SA, {}, OUR_GAME, "-.AKJ9876.KQ2.A32", "5H", "nynn", "DorviSacrificeDirect2"},
  {"their 4S passed round to me, four spades: double", SA, {}, OUR_GAME " P P", "KJ98.K432.A32.32", "X", "nyyy", "Dbl"},
  {"their 4S passed round to me, five hearts and four diamonds: 5H", SA, {}, OUR_GAME " P P", "2.KJ987.A432.432", "5H", "nyyn", "DorviSacrificePassout2"},
  {"their 4S over our part score, no judgement: on to the fit", SA, {}, "1H{H5,TP12-21,HCP12-21,c1} 1S{S5} 2H{H3,TP6-9,HCP6-9} 4S{S5}", "2.AKJ98.KQ32.432", "P", "nnynnnnnynnyy", "MajorGamePoss2"},
  {"partner's key-card suit agreed, their double: pass", SA, {}, "1H{H5,c1} P 3H{H4,c69,kH} X{c25}", "A2.AKJ32.K32.432", "P", "nnny", "BidJudgment"},
};

const std::vector<TreeCase> kConventions = {
  {"XYZ, the example: 1NT", SA, {kXyz}, "1C{C3,TP12-21,HCP12-21,c1} P 1H{H4,TP6,HCP6} P 1S{S4,TP12-21} P", "J74.KQ93.Q85.Q74", "1NT", "nnnny", "BidXYZ"},
  {"XYZ, game values: 2D", SA, {kXyz}, "1C{C3,TP12-21,HCP12-21,c1} P 1H{H4,TP6,HCP6} P 1S{S4,TP12-21} P", "A74.KQ93.KQ5.Q74", "2D", "nnnny", "BidXYZ"},
  {"1C 1D 1H, four spades and a weak hand: 1S", SA, {kFsfOneRound}, "1C{C4,TP12-21,HCP12-21,c1} P 1D{D4,TP6,HCP6} P 1H{H4,TP12-21} P", "KJ32.32.QJ32.432", "1S", "nnnnny", "FourthSuitForcing"},
  {"1D 1S 2C, five spades and no major fit: the fourth suit", SA, {kFsfOneRound}, "1D{D4,TP12-21,HCP12-21,c1} P 1S{S4,TP6,HCP6} P 2C{C4,TP12-21} P", "AKJ32.K32.32.Q32", "2H", "nnnnny", "FourthSuitForcing"},
  {"Wolff, six weak spades: the relay", SA, {kWolff}, "1C{C4,TP12-21,HCP12-21,c1} P 1S{S4,TP6} P 2NT{NT,TP18-19,HCP18-19} P", "QJ9876.32.432.32", "3C", "nnnnnnyn", "BidWolff2"},
  {"Wolff, five-five in the majors: 3H", SA, {kWolff}, "1C{C4,TP12-21,HCP12-21,c1} P 1S{S4,TP6} P 2NT{NT,TP18-19,HCP18-19} P", "AQ987.KQ987.2.32", "3H", "nnnnnnyn", "BidWolff2"},
  {"Wolff, balanced: notrump by points", SA, {kWolff}, "1C{C4,TP12-21,HCP12-21,c1} P 1S{S4,TP6} P 2NT{NT,TP18-19,HCP18-19} P", "K432.Q32.K32.432", "3NT", "nnnnnnyy", "BidNT"},
};

const std::vector<TreeCase> kMajorFits = {
  {"partner's heart rebid and game values: 4H", SA, {}, "1H{H5,TP12-21,HCP12-21,c1} P 1S{S4,TP6} P 2H{H6,TP12-15,HCP12-15} P", "KQ32.K32.A32.K32", "4H", "nnnnnnnynynn", "BidMajorGame"},
  {"Mathe after partner's limit raise: 3NT", SA, {kMathe}, "1D{D4,TP12-21,HCP12-21,c1} P 1S{S4,TP6} P 3S{S4,TP15-17} P", "AK32.K32.Q32.432", "3NT", "nnnnnnnyy", "MatheAskingBid"},
  {"partner's simple heart rebid, a weak hand: pass", SA, {}, "1H{H5,TP12-15,HCP12-15,c1} P 1S{S4,TP6,HCP6} P 2H{H6,TP12-15,HCP12-15} P", "K432.432.Q32.432", "P", "nnnnnnnynnn", "MajorSignOff"},
  {"their 2S over our raise: compete with 3H", SA, {}, "1H{H5,TP12-21,HCP12-21,c1} 1S{S5} 2H{H3,TP6-9,HCP6-9} 2S{S3}", "2.AKJ98.KQ32.432", "3H", "nnnnnnnynnyy", "MajorGamePoss2"},
  {"partner's raise, invitational values: 3H", SA, {}, "1H{H5,TP12-21,HCP12-21,c1} P 2H{H3,TP6-9,HCP6-9} P", "A2.AKJ98.KQ2.432", "3H", "nnnnnnnynnyny", "ThreeLevelRaiseA"},
  {"La Majeure, a singleton heart opposite 1S and slam values: the splinter", LM, {}, "1S{S5,TP16-21,HCP16-21,c1} P", "KQ32.2.AK32.Q432", "2S", "nnnnnnnynyy", "SplinterBid"},
  {"a heart fit and slam values: the slam chart", SA, {}, "1H{H5,TP15-21,HCP15-21,c1} P", "A2.KQ32.AKQ2.K32", "4NT", "nnnnnnnynynynnnnnnnnnnnny", "Slam/4NT"},
};

const std::vector<TreeCase> kNewSuits = {
  {"seven solid clubs and slam values: the slam chart", SA, {}, "1D{D4,TP15-21,HCP15-21,c1} P", "A2.K2.A2.AKQJ432", "4NT", "nnnnnnnnynnnnnnnnnnnny", "Slam/4NT"},
  {"La Majeure, the last unbid suit over their 1S: double", LM, {}, "P 1D{D5,c1} 1H{H5} 1S{S5}", "32.32.K32.AKJ432", "X", "nnnnnnnnny", "Dbl"},
  {"five hearts over 1C: 1H", SA, {}, "1C{C4,TP12-21,HCP12-21,c1} P", "KJ32.AQ432.32.32", "1H", "nnnnnnnnnnyy", "UnbidFiveCard2"},
  {"two five-card minors under 1S: 2D", SA, {}, "1S{S5,TP12-21,HCP12-21,c1} P", "32.2.KJ432.KQ432", "2D", "nnnnnnnnnnynyny", "Reverse"},
  {"five hearts after 1C 1S 1NT: 2H", SA, {}, "1C{C4,TP12-14,HCP12-14,c1} P 1S{S4,TP6} P 1NT{NT,TP12-14,HCP12-14} P", "AQ32.KJ432.32.32", "2H", "nnnnnnnnnnynyyy", "UnbidFiveCard7"},
  {"five hearts over partner's 3C: 3H", SA, {}, "1D{D4,TP12-21,HCP12-21,c1} P 1S{S4,TP6} P 3C{C4,TP17-21,HCP17-21} P", "AQ32.KQ432.32.32", "3H", "nnnnnnnnnnynnyy", "UnbidFiveCard10"},
};

const std::vector<TreeCase> kRebids = {
  {"Checkback with five spades: 2C", SA, {kCheckback}, "1D{D4,TP12-14,HCP12-14,c1} P 1S{S4,TP6} P 1NT{NT,TP12-14,HCP12-14} P", "AQ432.K32.32.Q32", "2C", "nnnnnnnnnnny", "2C"},
  {"new minor forcing after 1C: 2D", SA, {kNewMinor}, CLUBS_HEARTS_NT, "K32.AQ432.32.Q32", "2D", "nnnnnnnnnnnny", "BidNewMinorForcing"},
  {"German relays with five hearts: 2C", SA, {kGerman}, CLUBS_HEARTS_NT, "K32.AQ432.32.Q32", "2C", "nnnnnnnnnnnnnyy", "2C"},
  {"Crowhurst with five hearts: 2C", ACOL, {kCrowhurst}, CLUBS_HEARTS_NT, "K32.AQ432.32.Q32", "2C", "nnnnnnnnnnnnnnyy", "2C"},
  {"six hearts and a weak hand: 2H", SA, {}, CLUBS_HEARTS_NT, "32.KQJ932.32.432", "2H", "nnnnnnnnnnnnnnny", "Rebid"},
  {"six clubs opposite partner's heart rebid: 3C", SA, {}, "1H{H5,TP12-21,HCP12-21,c1} P 2C{C4,TP10,HCP10} P 2H{H6,TP14-17} P", "32.2.KQ32.KJ9432", "3C", "nnnnnnnnnnnnnnnnnnnnnnnnnny", "Rebid"},
};

const std::vector<TreeCase> kNotrump = {
  {"La Majeure, partner's reverse and 5 to 8 points: 2NT", LM, {}, "1D{D4,TP12-21,HCP12-21,c1} P 1S{S4,TP6} P 2H{H4,TP16-21,HCP16-21} P", "K432.32.Q432.432", "2NT", "nnnnnnnnnnnnnnnny", "2NT"},
  {"three hearts opposite partner's four first suit: delayed support", SA, {}, "1H{H4,TP12-21,HCP12-21,c1} P 1S{S4,TP6,h0-3} P 2C{C4,TP12-21} P", "KJ32.Q32.K32.432", "2H", "nnnnnnnnnnnnnnnnny", "DelayedSupport"},
  {"partner's 3NT, 33 points together: 6NT", SA, {}, "1D{D4,TP12-21,HCP12-21,c1} P 1S{S4,TP6} P 3NT{NT,TP18-19,HCP18-19} P", "AQ32.K32.K32.K32", "6NT", "nnnnnnnnnnnnnnnnnnyy", "6NT"},
  {"partner's 3NT, six spades headed by AKJ: pass", SA, {}, "1D{D4,TP12-21,HCP12-21,c1} P 1S{S4,TP6} P 3NT{NT,TP18-19,HCP18-19} P", "AKJ932.32.432.32", "P", "nnnnnnnnnnnnnnnnnnyn", "PassOrMajor"},
  {"partner's 3NT, six spades headed by AK: 4S", SA, {}, "1D{D4,TP12-21,HCP12-21,c1} P 1S{S4,TP6} P 3NT{NT,TP18-19,HCP18-19} P", "AK9832.32.432.32", "4S", "nnnnnnnnnnnnnnnnnnyn", "PassOrMajor"},
  {"five hearts and four diamonds after 1C 1H 1NT: 2D", SA, {}, CLUBS_HEARTS_NT, "32.AQ432.KJ32.32", "2D", "nnnnnnnnnnnnnnnnnnny", "FiveFour"},
  {"partner's 1NT rebid, 24 points together: 2NT", SA, {}, CLUBS_HEARTS_NT, "K32.AQ32.K32.432", "2NT", "nnnnnnnnnnnnnnnnnnnnyy", "BidNT"},
  {"the fourth suit stopped, game values: 3NT", SA, {}, "1C{C4,TP12-21,HCP12-21,c1} P 1H{H4,TP6} P 1S{S4,TP12-21} P", "32.AQ32.KQ32.K32", "3NT", "nnnnnnnnnnnnnnnnnnnnnyy", "BidNT"},
};

const std::vector<TreeCase> kMinors = {
  {"partner's second suit is a minor I can raise: 2D", SA, {}, "1D{D4,TP12-21,HCP12-21,c1} P 1S{S4,TP6} P 2C{C4,TP12-18} P", "KJ32.32.Q432.432", "2D", "nnnnnnnnnnnnnnnnnnnnnny", "NewDelayedSupport"},
  {"La Majeure, partner's raise of my clubs: show the diamond stopper", LM, {}, "1H{H5,TP12-21,HCP12-21,c1} P 2C{C5,TP10} P 3C{C4} P", "2.Q2.A432.AKJ432", "3D", "nnnnnnnnnnnnnnnnnnnnnnny", "LM5eStopper"},
  {"La Majeure, their hearts unstopped: cue-bid them", LM, {}, "1D{D4,TP12-21,HCP12-21,c1} 1H{H5} 2C{C5,TP10,HCP10} P 2D{D5} P", "K32.432.AQ.AKJ32", "2H", "nnnnnnnnnnnnnnnnnnnnnnnny", "LM5eCuebidStopper"},
  {"La Majeure, partner's reverse and a diamond fit: 3D", LM, {}, "1D{D4,TP12-21,HCP12-21,c1} P 1S{S4,TP6} P 2H{H4,TP16-21,HCP16-21} P", "K432.32.KQJ32.32", "3D", "nnnnnnnnnnnnnnnnnnnnnnnnnyy", "PureBidThree"},
  {"partner's club raise, game in doubt: 4C", SA, {}, "1D{D4,TP12-16,HCP12-16,c1} P 2C{C5,TP10,HCP10} P 3C{C4} P", "32.32.A2.KQJ5432", "4C", "nnnnnnnnnnnnnnnnnnnnnnnnnynnyyny", "FourLevelMinorRaise"},
  {"partner's diamond rebid, a weak hand: pass", SA, {}, "1D{D4,TP12-14,HCP12-14,c1} P 1H{H4,TP6,HCP6} P 2D{D6,TP12-14} P", "32.K432.K32.5432", "P", "nnnnnnnnnnnnnnnnnnnnnnnnnynnn", "MinorSignOff"},
  // Every suit is stopped, but 2NT wants 23 combined in high cards: 15 HCP and shape raise the
  // minor (2NT was bid here and read as 17-18).
  {"their 2S over our diamond raise, every suit stopped, 15 HCP: 3D", SA, {}, "1D{D4,TP12-21,HCP12-21,c1} 1S{S5} 2D{D4,TP6-10,HCP6-10} 2S{S5}", "A2.K2.AKJ32.5432", "3D", "nnnnnnnnnnnnnnnnnnnnnnnnnynnyyy", "ThreeLevelMinorRaise"},
  {"nothing for the first half: the second half", SA, {}, "1H{H5,TP12-21,HCP12-21,c1} P 1S{S4,TP6} P 2C{C4} P", "AKJ2.32.9432.KQ2", "2D", "nnnnnnnnnnnnnnnnnnnnnnnnnnnynyny", "Constr2/UnbidFourCard7"},
  {"partner's club raise and game values: 5C", SA, {}, "1D{D4,TP15-17,HCP15-17,c1} P 2C{C5,TP10,HCP10} P 3C{C3} P", "32.A32.32.AKJ432", "5C", "nnnnnnnnnnnnnnnnnnnnnnnnnynyn", "BidMinorGame"},
};
// clang-format on

#undef OUR_GAME
#undef CLUBS_HEARTS_NT

}  // namespace

TEST(Constr1Tree, EveryBranchBidsItsCallsByTheirPathsAndTheTablesReachEveryNode) {
  InstallBiddingEngine();
  std::vector<std::string> misfits;
  std::vector<TreeCase> all;
  for (const std::vector<TreeCase>* part : {&kRootAndSacrifices, &kConventions, &kMajorFits, &kNewSuits, &kRebids,
                                            &kNotrump, &kMinors})
    all.insert(all.end(), part->begin(), part->end());
  const std::vector<std::string> unreached = ExpectTreeCases("Constr1", all, Constr1ChartShapes(), misfits);
  // Only a judgement that answers reaches it: Constr1JudgedTest.
  EXPECT_EQ(unreached, std::vector<std::string>{"DorviOurSacrificeMakeBid"});
  // Calls whose interpretation does not admit the hand that made it, each with its reason.
  const std::vector<std::string> expectedMisfits = {
      // The splinter leaf bids the trump suit at its cheapest level (its short-suit choice is
      // never reached), which reads as a simple raise.
      "La Majeure, a singleton heart opposite 1S and slam values: the splinter: HCP 14 not in 0-10",
      // A new suit over partner's 1NT rebid is read as showing opening values; the tree bids a
      // five-card suit there with 21 points together. (A lower four-card suit beside five hearts
      // shown as four, bid with two points more than shown, is now read so.)
      "five hearts after 1C 1S 1NT: 2H: no alternative holds it (first: TP 11 not in 12-37)",
      // (The second half's natural fourth suit is bid from 25 together, as it is read: the case's
      // 14 points fit.)
  };
  EXPECT_EQ(misfits, expectedMisfits);
}

// With nothing for the first half's own nodes the second half computes: the path holds the
// first half's letters followed by the second half's, and the trace goes on without a
// "flowchart" line of its own.
TEST(Constr1Tree, NothingForTheFirstHalfHandsTheCallToTheSecondHalf) {
  InstallBiddingEngine();
  chart_bench::CChartBench bench;
  Prepare(bench, SA, {}, "1H{H5,TP12-21,HCP12-21,c1} P 1S{S4,TP6} P 2C{C4} P");
  const chart_bench::sChartReport r = bench.Run("Constr1", "AKJ2.32.9432.KQ2");
  EXPECT_EQ(r.mCallText(), "2D");
  EXPECT_TRUE(r.mReached("Constr1", "FlowchartPart2"));
  EXPECT_EQ(r.mLeaf(), "Constr2/UnbidFourCard7");
  // Diamonds unstopped (no), partner's notrump is not there (no), no minor to raise or rebid.
  const std::string first = "nnnnnnnnnnnnnnnnnnnnnnnnnnn";
  const std::string second = "ynyny";
  EXPECT_EQ(r.path, first + second);
  EXPECT_EQ(r.trace.find("flowchart Constr2"), std::string::npos);
  EXPECT_NE(r.trace.find("FlowchartPart2\nRootNode\n"), std::string::npos);
}

// The slam chart hands my own grand slam force (partner's code says what partner's call
// answers) to the first chart of conventional answers, which passes partner's fourth-suit code on
// to the second; that one hands a continuation it does not settle back to Constr1, whose slam
// hand reaches the slam chart again.
TEST(Constr1Tree, ALoopOfSwitchesThroughTheSlamAndConventionChartsEndsInPassWithALoggedFailure) {
  InstallBiddingEngine();
  const sChartGraphReport report = CheckChartGraphs();
  EXPECT_NE(std::find(report.m_cycles.begin(), report.m_cycles.end(), "Constr1 -> Slam -> Convresp -> Convres2 -> Constr1"),
            report.m_cycles.end());
  chart_bench::CChartBench bench;
  Prepare(bench, SA, {}, "1C{C4,c18} P 1H{H5,TP15-21,HCP15-21,c178} P");
  ClearEngineFailures();
  const chart_bench::sChartReport r = bench.Run("Constr1", "A2.KQ32.AKQ2.K32", true);
  EXPECT_EQ(r.mCallText(), "P");
  // The same walk through Constr1 to its switch, the slam chart's root, the whole dispatch chain
  // of the first chart, the second chart's chain down to the fourth-suit continuation and its
  // tests, again and again, until the bound.
  const std::string once = "nnnnnnnynyny" "y" + std::string(41, 'n') + std::string(41, 'n') + "y" + "nnnn";
  std::string repeated;
  while (repeated.size() < r.path.size()) repeated += once;
  EXPECT_GT(r.path.size(), once.size());
  EXPECT_EQ(r.path, repeated.substr(0, r.path.size()));
  int failures = 0;
  for (const sEngineFailure& f : EngineFailures())
    if (f.m_What.find("goes deeper than") != std::string::npos) ++failures;
  EXPECT_EQ(failures, 1);
  ClearEngineFailures();
}
