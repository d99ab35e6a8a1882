// The Inverted compute tree: a table of hand and auction → call, decision path and leaf, which
// together reach every node of the chart, with the trace checked against the visited nodes and
// the fit check of every computed call against its interpretation.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "flowcharts/constructive/ConstructiveCharts.h"
#include "flowcharts/install/InstallBiddingEngine.h"
#include "tests/flowcharts/constructive/ConstructiveTestSupport.h"

using namespace ConvSlot;
using namespace ConvValue;
using namespace constructive_test;

namespace {

const std::pair<int, int> kInverted{ONE_MINOR_THREE_MINOR, INVERTED_RAISES};
const std::pair<int, int> kCuebids{CUEBIDS_CONVENTION, IS_ON};
constexpr int SA = STANDARD_AMERICAN;

// North's one of a minor and South's strong single raise or weak jump raise, then the calls given.
#define CLUBS_SINGLE(rest) "1C{C3,TP12-21,c1} P 2C{C4,TP10,c3} " rest
#define CLUBS_JUMP(rest) "1C{C3,TP12-21,c1} P 3C{C5,TP6-9,c3} " rest
#define DIAMONDS_SINGLE(rest) "1D{D4,TP12-21,c1} P 2D{D4,TP10,c3} " rest
#define DIAMONDS_JUMP(rest) "1D{D4,TP12-21,c1} P 3D{D5,TP6-9,c3} " rest

// clang-format off
const std::vector<TreeCase> kCases = {
  // Penalty doubles and partner's double
  {"partner's double stands, no game: left in", SA, {kInverted}, CLUBS_SINGLE("P 2NT{NT,TP12-14} 3D X P"), "Q32.K32.A32.Q432", "P", "y", "doubleOrPass"},
  {"a penalty double of a two-level overcall", SA, {kInverted}, CLUBS_SINGLE("P 2D{D4,TP12-21} 2H"), "2.KQJT98.AK2.K43", "X", "y", "doubleOrPass"},
  {"a double of an opposing notrump bid", SA, {kInverted}, CLUBS_SINGLE("P 2D{D4,TP12-21} 2NT"), "432.Q32.K32.Q432", "X", "y", "doubleOrPass"},
  {"partner has bid six", SA, {kInverted}, CLUBS_SINGLE("P 6C{C4} P"), "A32.K32.Q32.K432", "P", "ny", "Pass"},
  {"partner's call carries code 52", SA, {kInverted}, CLUBS_SINGLE("P 2H{H4,c52} P"), "A32.K32.Q32.K432", "P", "ny", "Pass"},
  // The responder's second call after the weak jump raise
  {"jump raise, partner's 3NT", SA, {kInverted}, CLUBS_JUMP("P 3NT{NT,TP18-19} P"), "432.Q32.32.KJ432", "P", "nnyyy", "passOrMinorGame"},
  {"jump raise, partner's four of the minor over their bid", SA, {kInverted}, DIAMONDS_JUMP("P 4D{D4} 4H"), "32.32.QJ9876.432", "5D", "nnyyny", "partnerPreempted"},
  {"jump raise, partner's double not left in", SA, {kInverted}, "1C{C3,TP17-21,c1} P 3C{C5,TP0-9,c3} 3H X P", "A2.K32.Q32.J5432", "P", "nnyynnn", "Pass"},
  {"jump raise, four cards in partner's suit", SA, {kInverted}, CLUBS_JUMP("P 3H{H4} P"), "32.Q432.2.KJ5432", "4H", "nnyynnyy", "DorviFourthBidWeakHaveSupport"},
  {"jump raise, the other suits stopped: 3NT", SA, {kInverted}, CLUBS_JUMP("P 3D{D4} P"), "K32.K32.32.Q5432", "3NT", "nnyynnyny", "3NT"},
  {"jump raise, a stopper on the way", SA, {kInverted}, CLUBS_JUMP("P 3D{D4} P"), "432.K32.32.Q5432", "3H", "nnyynnynny", "genericBidStopper"},
  {"jump raise, nothing stopped: four of the minor", SA, {kInverted}, CLUBS_JUMP("P 3D{D4} P"), "432.432.32.Q5432", "4C", "nnyynnynnn", "fourthBidWeak6"},
  {"jump raise, a natural 4NT: no suit to support", SA, {kInverted}, CLUBS_JUMP("P 4NT{NT} P"), "432.432.32.KQ765", "5C", "nnyynnynnn", "fourthBidWeak6"},
  // After the strong single raise
  {"single raise, slam values: a temporizing bid", SA, {kInverted, kCuebids}, "1D{D4,TP15-21,c1} P 2D{D4,TP10,c3} P 2NT{NT,TP18-19} P", "K32.Q32.KQJ2.A32", "3H", "nnynyy", "temporize"},
  {"single raise, slam values: the slam chart", SA, {kInverted}, "1D{D4,TP15-21,c1} P 2D{D4,TP10,c3} P 2NT{NT,TP18-19} P", "K32.Q32.KQJ2.A32", "4NT", "nnynynnnnnnnnnnnnny", "Slam/4NT"},
  {"single raise, our 3NT stands", SA, {kInverted}, CLUBS_SINGLE("P 3NT{NT,TP18-19} P"), "432.K32.A2.Q5432", "P", "nnynny", "passOrMinorGame"},
  {"single raise, our 2NT doubled", SA, {kInverted}, CLUBS_SINGLE("P 2NT{NT,TP12-14} X"), "432.K32.A2.Q5432", "P", "nnynny", "passOrMinorGame"},
  {"single raise, game in notrump", SA, {kInverted}, DIAMONDS_SINGLE("P 2NT{NT,TP12-14} P"), "A73.K5.KQ963.Q84", "3NT", "nnynnny", "3NT"},
  {"single raise, a notrump part-score", SA, {kInverted}, CLUBS_SINGLE("P 2D{D4,TP12-21} P"), "A32.K32.432.Q432", "2NT", "nnynnnny", "2NT"},
  {"single raise, a major game", SA, {kInverted}, CLUBS_SINGLE("P 2H{H4,TP12-21} P"), "2.KQ32.A432.K432", "4H", "nnynnnnny", "genericMajorGame"},
  {"single raise, a stopper at the two level", SA, {kInverted}, CLUBS_SINGLE("P 2D{D4,TP12-21} P"), "432.K32.A32.K432", "2H", "nnynnnnnny", "genericBidStopper"},
  {"single raise, a stopper on the way to game", SA, {kInverted}, DIAMONDS_SINGLE("P 2NT{NT,TP12-14} P"), "A73.K5.KQ963.J84", "3H", "nnynnnnnnny", "genericBidStopper"},
  {"single raise, a raise of partner's spades", SA, {kInverted}, CLUBS_SINGLE("P 2S{S4,TP12-21} P"), "AK2.32.432.AKQ32", "3S", "nnynnnnnnnny", "genericRaisePartner"},
  {"single raise, five of the minor", SA, {kInverted}, "1C{C3,TP18-19,c1} P 2C{C4,TP10,c3} P 2D{D4,TP18-19} P", "432.32.2.AKQJ543", "5C", "nnynnnnnnnnnny", "genericMinorGame"},
  {"single raise, the minor at the three level", SA, {kInverted}, CLUBS_SINGLE("P 2D{D4,TP12-21} P"), "432.32.2.KQJ6543", "3C", "nnynnnnnnnnnnn", "genericMinorOrPass"},
  {"single raise, the opener's third call", SA, {kInverted}, CLUBS_SINGLE("P 2D{D4,TP12-21} P 2H{H4,TP10} P"), "K32.32.AQ32.KJ32", "2NT", "nnnynnny", "2NT"},
  // Later calls after the weak jump raise
  {"jump raise later, game in notrump", SA, {kInverted}, CLUBS_JUMP("P 3D{D4} P 3H{H4,TP6-9} P"), "A.KQJ.AKJ32.5432", "3NT", "nnnny", "3NT"},
  {"jump raise later, a stopper", SA, {kInverted}, CLUBS_JUMP("P 3D{D4} P 3H{H4,TP6-9} P"), "K432.AQ2.AJ32.32", "3S", "nnnnny", "genericBidStopper"},
  {"jump raise later, our 3NT stands", SA, {kInverted}, CLUBS_JUMP("P 3D{D4} P 3NT{NT,TP6-9} P"), "K32.AQ32.AJ32.32", "P", "nnnnnny", "passOrMinorGame"},
  {"jump raise later, five of the minor", SA, {kInverted}, "1C{C4,TP12-21,c1} P 3C{C5,TP6-9,c3} P 3D{D4} P 4C{C5,TP6-9} P", "2.AKQ2.AKQ2.K432", "5C", "nnnnnnny", "genericMinorGame"},
  {"jump raise later, four of the minor stands", SA, {kInverted}, "1C{C4,TP12-21,c1} P 3C{C5,TP6-9,c3} P 3D{D4} P 4C{C5,TP6-9} P", "2.KQ32.AQ32.K432", "P", "nnnnnnnn", "pureGenericMinorOrPass"},
};
// clang-format on

#undef CLUBS_SINGLE
#undef CLUBS_JUMP
#undef DIAMONDS_SINGLE
#undef DIAMONDS_JUMP

}  // namespace

TEST(InvertedTree, EveryCaseBidsItsCallByItsPathAndTheTableReachesEveryNode) {
  InstallBiddingEngine();
  std::vector<std::string> misfits;
  const std::vector<std::string> unreached = ExpectTreeCases("Inverted", kCases, InvertedChartShapes(), misfits);
  EXPECT_EQ(unreached, std::vector<std::string>{});
  // Calls whose interpretation does not admit the hand that made it, each with its reason.
  // The stopper and temporizing bids show a stopper (or a control) on the way to notrump or slam;
  // the interpretation reads a new suit below 3NT after the single raise as a natural suit of four
  // or more cards.
  const std::vector<std::string> expectedMisfits = {
      "single raise, slam values: a temporizing bid: length of hearts 3 not in 4-13",
      "single raise, a stopper at the two level: length of hearts 3 not in 4-13",
      "single raise, a stopper on the way to game: length of hearts 2 not in 4-13",
  };
  EXPECT_EQ(misfits, expectedMisfits);
}

// A penalty double that would beat the opponents by four tricks while a game of ours is in reach:
// the tree doubles only when our side is vulnerable, and otherwise bids the game.
TEST(InvertedTree, DoublingInsteadOfAGameByFourTricksNeedsUsVulnerable) {
  InstallBiddingEngine();
  for (const bool weVulnerable : {true, false}) {
    chart_bench::CChartBench bench;
    bench.Vulnerable(weVulnerable, false);
    Prepare(bench, SA, {kInverted}, "1C{C3,TP12-21,c1} P 2C{C4,TP10,c3} P 2D{D4,TP12-21} 2H");
    const sRun r = RunChart(bench, "Inverted", "A32.AKQ98.J2.432");
    EXPECT_EQ(r.call, weVulnerable ? "X" : "3NT") << weVulnerable;
    EXPECT_EQ(r.leaf, weVulnerable ? "Inverted/doubleOrPass" : "Inverted/3NT") << weVulnerable;
  }
}
