// The Forced compute tree: a table of hand and auction → call, decision path and leaf, which
// together reach every node of the chart, with the trace checked against the visited nodes and
// the fit check of every computed call against its interpretation.

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "flowcharts/constructive/ConstructiveCharts.h"
#include "flowcharts/install/InstallBiddingEngine.h"
#include "tests/flowcharts/constructive/ConstructiveTestSupport.h"

using namespace ConvSlot;
using namespace ConvValue;
using namespace constructive_test;

namespace {

const std::pair<int, int> kWeakTwos{TWO_LEVEL_OPENINGS, WEAK_TWOS};
const std::pair<int, int> kKokish{KOKISH, IS_ON};
constexpr int SA = STANDARD_AMERICAN;

// Partner's strong 2C, my waiting 2D, and partner's call.
#define WAITING(call) "2C{c1,TP22,F} P 2D{F} P " call " P"
// Their 1S and raise over my 1C, my take-out double, partner's forced 3D, my game-forcing cue bid
// and partner's call.
#define CUE_BID_THEN(call)                                                                 \
  "P P 1C{C5,TP10-21,c1} 1S{S5} P 2S{S3,TP6-10} X{c24,TP14,c4,d3,h3,s0-2} P 3D{D4,TP0-9} " \
  "P 3S{c9,TP22,GF,F} P " call " P"

// clang-format off
const std::vector<TreeCase> kCases = {
  // After 2C - 2D - two of a major
  {"waiting, a heart fit, weak without an ace", SA, {kWeakTwos}, WAITING("2H{H5,TP22,F}"), "J432.Q32.5432.32", "4H", "yyy", "Dorvi2CSequenceResponderRebidWithFit"},
  {"waiting, a heart fit, weak with an ace", SA, {kWeakTwos}, WAITING("2H{H5,TP22,F}"), "5432.A32.5432.32", "3H", "yyy", "Dorvi2CSequenceResponderRebidWithFit"},
  {"waiting, a heart fit, slam values", SA, {kWeakTwos}, WAITING("2H{H5,TP22,F}"), "K432.KQ2.K432.32", "4NT", "yyy", "Dorvi2CSequenceResponderRebidWithFit"},
  {"waiting, Kokish relay over hearts", SA, {kWeakTwos, kKokish}, WAITING("2H{H5,TP22,F}"), "J432.Q32.5432.32", "2S", "yyn", "Dorvi2CSequenceResponderRebidWithoutFit"},
  {"waiting, no fit, nothing", SA, {kWeakTwos}, WAITING("2S{S5,TP22,F}"), "32.5432.5432.J32", "3C", "yyn", "Dorvi2CSequenceResponderRebidWithoutFit"},
  {"waiting, no fit, five hearts", SA, {kWeakTwos}, WAITING("2S{S5,TP22,F}"), "32.KQ432.432.432", "3H", "yyn", "Dorvi2CSequenceResponderRebidWithoutFit"},
  {"waiting, no fit, five diamonds", SA, {kWeakTwos}, WAITING("2S{S5,TP22,F}"), "32.432.KQ432.432", "3D", "yyn", "Dorvi2CSequenceResponderRebidWithoutFit"},
  {"waiting, no fit, balanced", SA, {kWeakTwos}, WAITING("2S{S5,TP22,F}"), "32.K32.Q432.Q432", "2NT", "yyn", "Dorvi2CSequenceResponderRebidWithoutFit"},
  {"waiting, seven clubs and a singleton", SA, {kWeakTwos}, WAITING("2H{H5,TP22,F}"), "2.32.32.KJ98765", "4C", "yyn", "Dorvi2CSequenceResponderRebidWithoutFit"},
  {"waiting, a singleton in an unshown suit", SA, {kWeakTwos}, WAITING("2H{H5,TP22,F}"), "2.32.KJ32.KJ432", "3C", "yyn", "Dorvi2CSequenceResponderRebidWithoutFit"},
  {"waiting, the singleton in partner's suit", SA, {kWeakTwos}, WAITING("2H{H5,TP22,F}"), "K32.2.KJ32.KJ432", "2NT", "yyn", "Dorvi2CSequenceResponderRebidWithoutFit"},
  // The opener after the Kokish relay
  {"Kokish, balanced 25 to 27", SA, {kWeakTwos, kKokish}, "2C{c1,F} P 2D{F} P 2H{F} P 2S{F} P", "AKQJ.AKQJ2.K2.A2", "2NT", "ynny", "KokishRebid"},
  {"Kokish, six hearts", SA, {kWeakTwos, kKokish}, "2C{c1,F} P 2D{F} P 2H{F} P 2S{F} P", "A2.AKQJ32.AK2.K2", "3H", "ynny", "KokishRebid"},
  // Two Over One: delayed support
  {"Two Over One, three spades not shown", TWO_OVER_ONE, {}, "1S{S5,TP12-21,c1} P 2C{C4,TP13,GF,F} P 2D{D4,F} P", "K32.Q2.A32.KJ432", "2S", "ny", "Dorvi1MWithSupport"},
  {"Two Over One, after 3S the support waits", TWO_OVER_ONE, {}, "1S{S5,TP12-21,c1} P 2C{C4,TP13,GF,F} P 3S{S6,TP15-17} P", "K32.Q2.A32.KJ432", "4S", "nnyyn", "BidMajorGame"},
  // A major fit
  {"a heart fit, game", SA, {}, "1H{H5,TP12-21,c1} P 2C{C4,TP13,GF,F} P 2H{H6,TP13-15} P", "K73.Q84.A5.KJ963", "4H", "nnyyn", "BidMajorGame"},
  {"a heart fit, partner has bid game", SA, {}, "1H{H5,TP12-21,c1} P 2C{C4,TP13,GF,F} P 4H{H6,TP12-14,F} P", "K73.Q84.A5.KJ963", "P", "nnyyn", "BidMajorGame"},
  {"a spade fit, game possible", SA, {}, "1S{S5,TP12-16,c1} P 2D{D5,TP10,F} P 2S{S6,F} P", "Q2.K32.AQ432.432", "3S", "nnynyy", "ThreeLevelRaise"},
  {"a spade fit, no game", SA, {}, "1S{S5,TP12-14,c1} P 2D{D5,TP10,F} P 2S{S6,F} P", "Q2.K32.KJ432.432", "3S", "nnynn", "SignOff"},
  {"a heart fit, slam", SA, {}, "1H{H5,TP15-21,c1} P 2C{C4,GF,F} P 2H{H6,TP15-17} P", "AK3.Q84.A5.KQJ63", "4NT", "nnyyynnnnnnnnnnnny", "Slam/4NT"},
  {"seven clubs of my own, slam", SA, {}, "1H{H5,TP15-21,c1} P 2C{C4,GF,F} P 2D{D4,TP15} P", "A2.K2.A2.AKQJ432", "4NT", "nnnnynnnnnnnnnnnny", "Slam/4NT"},
  // Partner's two long suits (code 22)
  {"code 22, a club fit", SA, {}, "1H{H5,c1} P 1S{S4,F} P 2NT{H5,C5,c22,TP16-18,F} P", "KQ32.32.Q32.Q432", "3C", "nnnnny", "Quor2NT"},
  {"code 22, two cards in each", SA, {}, "1H{H5,c1} P 1S{S4,F} P 2NT{H5,C5,c22,TP16-18,F} P", "KQ32.32.QJ432.32", "3C", "nnnnny", "Quor2NT"},
  // A minor fit
  {"a diamond fit, no game", SA, {}, "1D{D5,TP12-15,c1} P 1H{H4,F} P 2C{C4,F} P", "432.KQ32.Q32.432", "2D", "nnnnnnnnnnnnnynn", "SignOff"},
  {"a diamond fit, game possible", SA, {}, "1D{D5,TP12-17,c1} P 1H{H4,F} P 2C{C4,F} P", "432.AKJ2.K32.432", "3D", "nnnnnnnnnnnnnynyy", "ThreeLevelRaise"},
  {"a diamond fit, game", SA, {}, "1D{D5,TP16-18,c1} P 1H{H4,F} P 2C{C4,F} P", "432.AKQ2.K32.Q32", "5D", "nnnnnnnnnnnnnyyn", "BidMinorGame"},
  // My double of their raise, partner's forced 3D, my cue bid and partner's 4D: partner has signed
  // off, and only the values for game opposite a minimum advance go on
  {"cue bid, partner's 4D, no game", SA, {}, CUE_BID_THEN("4D{D5}"), "A.KQ93.Q85.AKT83", "P", "nnnnnnnnnnnnnynyn", "SignOff"},
  {"cue bid, partner's 4D, three-level values", SA, {}, CUE_BID_THEN("4D{D5}"), "A.AKQ3.Q85.AKT83", "P", "nnnnnnnnnnnnnynyy", "ThreeLevelRaise"},
  {"cue bid, partner's 4D, game values", SA, {}, CUE_BID_THEN("4D{D5}"), "A.AKQ3.KQ5.AKQ83", "5D", "nnnnnnnnnnnnnyyn", "BidMinorGame"},
  {"cue bid, partner's forcing 4D is raised", SA, {}, CUE_BID_THEN("4D{D5,F}"), "A.KQ93.Q85.AKT83", "5D", "nnnnnnnnnnnnnynyn", "SignOff"},
  {"a new suit, not the cue bid: partner's forcing 4D is raised", SA, {}, "P P 1C{C5,TP10-21,c1} 1S{S5} P 2S{S3,TP6-10} X{c24,TP14,c4,d3,h3,s0-2} P 3D{D4,TP0-9} P 3H{H4,F} P 4D{D5,F} P", "A.KQ93.Q85.AKT83", "5D", "nnnnnnnnnnnnnynyn", "SignOff"},
  // Without a fit
  {"an unbid five-card suit", SA, {}, "1H{H5,TP12-15,c1} P 1S{S4,TP6,F} P 2C{C4,F} P", "K432.2.AQ432.K32", "2D", "nnnnnnyy", "UnbidFiveCard2"},
  {"three-card support for partner's four spades", SA, {}, "1D{D4,c1} P 1H{H4,s0-3,F} P 1S{S4,F} P", "K32.KQ32.32.Q432", "2S", "nnnnnnny", "DelayedSupport"},
  {"six hearts, a simple rebid", SA, {}, "1D{D4,TP12-15,c1} P 1H{H4,TP6,F} P 2C{C4,F} P", "32.KQJ432.K32.32", "2H", "nnnnnnnnynn", "Rebid5"},
  {"six hearts, a jump rebid", SA, {}, "1D{D4,TP16-18,c1} P 1H{H4,TP6,F} P 2C{C4,F} P", "32.KQJ432.K32.32", "3H", "nnnnnnnnyny", "Rebid4"},
  {"seven hearts, game", SA, {}, "1D{D4,TP16-18,c1} P 1H{H4,TP6,F} P 2C{C4,F} P", "2.KQJ5432.K32.32", "4H", "nnnnnnnnyy", "Rebid2"},
  {"partner's notrump", SA, {}, "1D{D4,c1} P 1H{H4,F} P 2NT{NT,c8,TP18-19,F} P", "K32.KQ32.32.Q432", "3NT", "nnnnnnnnny", "SuitsStopped"},
  {"the unbid suit stopped", SA, {}, "1D{D4,TP12-15,c1} P 1H{H4,F} P 2C{C4,F} P", "AQ2.KQ32.J32.432", "2NT", "nnnnnnnnnny", "SuitsStopped"},
  {"six diamonds of my own", SA, {}, "1H{H5,TP12,c1} P 2D{D5,TP10,F} P 2S{S4,F} P", "32.32.AKQ432.432", "3D", "nnnnnnnnnnnynn", "Rebid5"},
  {"an unbid four-card suit at the one level", SA, {}, "1C{C4,TP12-15,c1} P 1D{D4,F} P 1H{H4,F} P", "5432.32.KJ32.432", "1S", "nnnnnnnnnnnnyy", "UnbidFourCard2"},
  {"an unbid four-card suit at the three level", SA, {}, "1C{C4,c1} P 1H{H4,F} P 3D{D5,F} P", "5432.KJ32.2.Q432", "3S", "nnnnnnnnnnnnyny", "UnbidFourCard9"},
  {"no room for the four-card suit", SA, {}, "1C{C4,c1} P 1H{H4,F} P 3NT{NT,F} P", "KJ32.Q432.32.432", "4C", "nnnnnnnnnnnnynnnn", "Desperate"},
  {"the fourth suit", SA, {}, "1D{D4,TP12-15,c1} P 1H{H4,F} P 1S{S4,F} P", "32.KQ432.AK2.J32", "2C", "nnnnnnnnnnnnnnyy", "FourthSuit2"},
  {"five spades and four hearts over the 1NT rebid, three hearts and the fourth suit bare", TWO_OVER_ONE, {}, "1C{C5,TP12-14,c1} P 1S{S4,F} P 1NT{NT,c8,TP12-14} P 3H{H4,S5,TP13,c7,F} P", "J4.AK7.852.KQJ62", "4H", "nnnnnnnnnnnnnnyn", "Desperate"},
  {"the fourth suit without the values", SA, {}, "1D{D4,TP12-15,c1} P 1H{H4,F} P 1S{S4,F} P", "32.Q5432.KJ2.J32", "2H", "nnnnnnnnnnnnnnyn", "Desperate"},
};
// clang-format on

#undef WAITING
#undef CUE_BID_THEN

}  // namespace

TEST(ForcedTree, EveryCaseBidsItsCallByItsPathAndTheTableReachesEveryNode) {
  InstallBiddingEngine();
  std::vector<std::string> misfits;
  const std::vector<std::string> unreached = ExpectTreeCases("Forced", kCases, ForcedChartShapes(), misfits);
  EXPECT_EQ(unreached, std::vector<std::string>{});
  // Calls whose interpretation does not admit the hand that made it, each with its reason.
  const std::vector<std::string> expectedMisfits = {
      // The last resort bids the partnership's seven-card suit; the call-code table reads a bid in
      // partner's suit as a raise, which promises an eight-card fit.
      "no room for the four-card suit: length of clubs 3 not in 4-13",
      // The same reading of a raise: the last resort's heart game on three cards opposite partner's
      // four, the seven-card suit in which I hold three rather than two of partner's five spades.
      "five spades and four hearts over the 1NT rebid, three hearts and the fourth suit bare: length of hearts 3 not in 4-13",
  };
  EXPECT_EQ(misfits, expectedMisfits);
}

// The whole Standard American card through the registry: the opener's double of the raise,
// partner's forced 3D, the cue bid and partner's 4D. With 16 HCP and three diamonds opposite a
// partner who passed throughout before being forced, 4D is left alone.
TEST(ForcedTree, TheDoublerLeavesPartnersFourOfTheMinorAfterTheCueBid) {
  InstallBiddingEngine();
  chart_bench::CChartBench bench(WEST);
  bench.System(SA);
  for (int p = 0; p < 2; ++p) bench.Profile(p).m_biddingConventions.mResetForSystem(SA);
  bench.Auction("P P 1C 1S P 2S X P 3D P 3S P 4D P");
  const chart_bench::sChartReport r = bench.Choose("A.KQ93.Q85.AKT83");
  EXPECT_EQ(r.mCallText(), "P") << r.mLeaf();
  EXPECT_EQ(r.mLeaf(), "Forced/SignOff");
}
