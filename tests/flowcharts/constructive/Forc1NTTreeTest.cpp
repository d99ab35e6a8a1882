// The compute tree of the chart after one of a major and a forcing 1NT: a table of hand and
// auction → call, decision path and leaf, which together reach every node of the chart, with the
// trace checked against the visited nodes and the fit check of every computed call.

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "bidding/ChartRegistration.h"
#include "flowcharts/constructive/ConstructiveCharts.h"
#include "flowcharts/install/InstallBiddingEngine.h"
#include "tests/flowcharts/constructive/ConstructiveTestSupport.h"

using namespace ConvSlot;
using namespace ConvValue;
using namespace constructive_test;

namespace {

constexpr int SA = STANDARD_AMERICAN;

const std::pair<int, int> kForcing{ONE_MAJOR_ONE_NOTRUMP, FORCING_1NT};
const std::pair<int, int> kSemi{ONE_MAJOR_ONE_NOTRUMP, SEMIFORCING_1NT};
const std::pair<int, int> kBart{BART, IS_ON};
const std::pair<int, int> kGazzilli{BART, GAZZILLI_AFTER_1S_P_1NT};

#define OPEN_S "1S{S5,TP12-21,c1} P 1NT{c29,TP6-12,F,s0-3} P"
#define OPEN_H "1H{H5,TP12-21,c1} P 1NT{c29,TP6-12,F,h0-3,s0-3} P"
// The responder's second call: the four tests of the opener's side say no first.
#define RESP "nnnn"

// clang-format off
const std::vector<TreeCase> kCases = {
  // The opener's rebid
  {"semi-forcing, a minimum 5-3-3-2 passes", SA, {kSemi}, OPEN_S, "AK432.Q32.K32.32", "P", "yyy", "Pass"},
  {"semi-forcing, a four-card suit bids on", SA, {kSemi}, OPEN_S, "AK432.Q432.K2.32", "2H", "yynnnny", "FiveFourMajors"},
  {"Gazzilli, four clubs", SA, {kForcing, kGazzilli}, OPEN_S, "AK432.32.32.KQ32", "2C", "yny", "2C"},
  {"six spades, a minimum", SA, {kForcing}, OPEN_S, "AKJ432.32.K32.32", "2S", "ynny", "SixCardMajor"},
  {"six spades, extras", SA, {kForcing}, OPEN_S, "AKQJ32.K2.K32.32", "3S", "ynny", "SixCardMajor"},
  {"six spades and five hearts", SA, {kForcing}, OPEN_S, "AKJ432.KJ432.2.-", "2H", "ynny", "SixCardMajor"},
  {"six hearts and four spades with reverse values", SA, {kForcing}, OPEN_H, "AKJ2.AKJ432.2.32", "2S", "ynny", "SixCardMajor"},
  {"six spades and a five-card minor", SA, {kForcing}, OPEN_S, "AK5432.2.2.KQ432", "2C", "ynny", "SixCardMajor"},
  {"a strong balanced hand", SA, {kForcing}, OPEN_S, "AKQ32.K2.KQ2.Q32", "2NT", "ynnny", "NTResponse"},
  {"five spades and four hearts", SA, {kForcing}, OPEN_S, "AK432.KQ32.32.32", "2H", "ynnnny", "FiveFourMajors"},
  {"five hearts and four spades, no reverse", SA, {kForcing}, OPEN_H, "AK32.KQ432.2.432", "2C", "ynnnnn", "LongerMinor"},
  {"four diamonds", SA, {kForcing}, OPEN_S, "AK432.32.KQ32.32", "2D", "ynnnnn", "LongerMinor"},
  {"Bart, four clubs below jump strength", SA, {kForcing, kBart}, OPEN_S, "AK432.32.32.KQ32", "2C", "ynnnnn", "LongerMinor"},
  {"Bart, four diamonds", SA, {kForcing, kBart}, OPEN_S, "AK432.32.KQ32.32", "2D", "ynnnnn", "LongerMinor"},
  // Bart and Gazzilli continuations
  {"Bart, opener with two hearts", SA, {kForcing, kBart}, OPEN_S " 2C{C2,S5-5} P 2D{c207,H5-5} P", "AK432.32.32.KQ32", "2H", "ny", "MakeBartOpenerRebid"},
  {"Bart, opener with five clubs", SA, {kForcing, kBart}, OPEN_S " 2C{C2,S5-5} P 2D{c207,H5-5} P", "AK432.2.32.KQ432", "3C", "ny", "MakeBartOpenerRebid"},
  {"Gazzilli 2C, responder with values", SA, {kForcing, kGazzilli}, OPEN_S " 2C{c248,F} P", "32.KQ32.KJ32.432", "2D", "nny", "BidAfterGazzilli2C"},
  {"Gazzilli 2C, weak with a singleton spade", SA, {kForcing, kGazzilli}, OPEN_S " 2C{c248,F} P", "2.Q432.Q5432.432", "2H", "nny", "BidAfterGazzilli2C"},
  {"Gazzilli 2D, opener minimum", SA, {kForcing, kGazzilli}, OPEN_S " 2C{c248,F} P 2D{c249,F,HCP8} P", "AK432.32.32.KQ32", "2S", "nnny", "BidAfterGazzilli2D"},
  {"Gazzilli 2D, opener strong with three hearts", SA, {kForcing, kGazzilli}, OPEN_S " 2C{c248,F} P 2D{c249,F,HCP8} P", "AKQ32.KQ2.2.KQ32", "2H", "nnny", "BidAfterGazzilli2D"},
  // The responder after a strong rebid or with support
  {"after 2NT, a six-card heart suit", SA, {kForcing}, OPEN_S " 2NT{NT,c8,HCP17-19} P", "2.KQJ432.432.432", "4H", RESP "y", "RebidDorviAfter2NT"},
  {"after 2NT, RHO's 3H and six hearts", SA, {kForcing}, OPEN_S " 2NT{NT,c8,HCP17-19} 3H{H5}", "2.KQJ432.432.432", "X", RESP "y", "RebidDorviAfter2NT"},
  {"after 2NT, three spades", SA, {kForcing}, OPEN_S " 2NT{NT,c8,HCP17-19} P", "432.Q2.J432.5432", "3S", RESP "y", "RebidDorviAfter2NT"},
  {"after 2NT, a balanced seven", SA, {kForcing}, OPEN_S " 2NT{NT,c8,HCP17-19} P", "32.Q432.KJ2.Q432", "3NT", RESP "y", "RebidDorviAfter2NT"},
  {"the reverse, three hearts and 7 points, no relay", SA, {kForcing}, OPEN_H " 2S{S4,TP17} P", "32.Q32.K432.J432", "3H", RESP "ny", "RebidDorviReverse"},
  {"the reverse, three hearts and 7 points, Lebensohl", SA, {kForcing, {REVERSES, LEBENSOHL_AFTER_REVERSE}}, OPEN_H " 2S{S4,TP17} P", "32.Q32.K432.J432", "4H", RESP "ny", "RebidDorviReverse"},
  {"a jump shift to 3H with four hearts", SA, {kForcing}, OPEN_S " 3H{H4,TP19,GF} P", "2.K432.Q432.J432", "4H", RESP "nny", "RebidDorviJumpShift"},
  {"a jump shift to 3D, two hearts with an honour", SA, {kForcing}, OPEN_H " 3D{D4,TP19,GF} P", "432.Q2.32.KJ5432", "3H", RESP "nny", "RebidDorviJumpShift"},
  {"3NT, three spades and 11 points", SA, {kForcing}, OPEN_S " 3NT{NT,HCP20} P", "432.KQ2.K432.K32", "4NT", RESP "nnny", "RebidDorvi3NT"},
  {"3NT, nothing to add", SA, {kForcing}, OPEN_S " 3NT{NT,HCP20} P", "32.Q432.K432.432", "P", RESP "nnny", "RebidDorvi3NT"},
  {"three spades after 2C, weak", SA, {kForcing}, OPEN_S " 2C{C3,TP12-18} P", "432.Q432.K432.32", "2S", RESP "nnnny", "RebidDorviMajorSuitSupport"},
  {"three hearts after 3H", SA, {kForcing}, OPEN_H " 3H{H6,TP17-19} P", "32.Q32.K432.5432", "4H", RESP "nnnny", "RebidDorviMajorSuitSupport"},
  {"3S with two spades, judged at level 0", SA, {kForcing}, OPEN_S " 3S{S6,TP17-19} P", "32.K432.K432.Q32", "4S", RESP "nnnnny", "RebidDorvi3Major"},
  {"2H with four hearts and 6 points", SA, {kForcing}, OPEN_S " 2H{H4,TP12-18} P", "32.Q432.Q432.J32", "P", RESP "nnnnnny", "RebidDorvi2HWithFit"},
  {"2H with five hearts and 6 points", SA, {kForcing}, OPEN_S " 2H{H4,TP12-18} P", "2.Q5432.Q432.J32", "3H", RESP "nnnnnny", "RebidDorvi2HWithFit"},
  // The responder without support
  {"Bart, a weak hand with five hearts", SA, {kForcing, kBart}, OPEN_S " 2C{C2,S5-5} P", "32.KJ432.Q432.32", "2D", RESP "nnnnnnnyy", "BidBart"},
  {"Bart, six diamonds", SA, {kForcing, kBart}, OPEN_S " 2C{C2,S5-5} P", "32.J432.KQ5432.2", "3D", RESP "nnnnnnnyy", "BidBart"},
  {"after 2H a weak hand is the constructive chart's", SA, {kForcing}, OPEN_H " 2H{H6,TP12-16} P", "K432.2.Q5432.J32", "P", "nnnnnnnnnnnynnnnnnnnnnnnynnynnnnnnnnnnnynnnnnnynnynynnnnn", "Constr2/Preference"},
  {"a club fit with eight points", SA, {kForcing}, OPEN_S " 2C{C4,TP12-18} P", "32.K432.Q32.K432", "3C", RESP "nnnnnnnynyy", "DorviMinorFit"},
  {"over 2D and RHO's 2S, nothing to say", SA, {kForcing}, OPEN_H " 2D{D4,TP12-18} 2S{S5}", "K432.2.Q32.J5432", "P", RESP "nnnnnnnynyny", "Pass"},
  {"after 2C, preference with two spades", SA, {kForcing}, OPEN_S " 2C{C3,TP12-18} P", "32.KJ432.Q32.432", "2S", RESP "nnnnnnnynynn", "DorviRebid5"},
  {"RHO's 2NT hands a strong hand over", SA, {kForcing}, OPEN_S " 2C{C3,TP12-18} 2NT{D5,H5}", "32.KQ32.KJ32.Q32", "X", "nnnnnnnnnnnnynnnnnnnnnnnnnnnnnnnnnynnnnnnnnynny", "Constr2/Dbl"},
  {"2S rebid and two spades, 12 points", SA, {kForcing}, OPEN_S " 2S{S6,TP12-16} P", "32.KQ32.KJ32.Q32", "3S", RESP "nnnnnnnnny", "RebidStrongMajorFit"},
  {"RHO's 2D over 2C, five diamonds", SA, {kForcing}, OPEN_H " 2C{C3,TP12-18} 2D{D5}", "K32.2.KQ432.Q432", "X", RESP "nnnnnnnnnny", "Dbl"},
  {"after 2C, six diamonds jump", SA, {kForcing}, OPEN_H " 2C{C3,TP12-18} P", "K32.2.AQJ432.432", "3D", RESP "nnnnnnnnnnny", "JumpBid"},
  {"after 2C, balanced with the suits held", SA, {kForcing}, OPEN_H " 2C{C3,TP12-18} P", "KQ2.32.KJ32.Q432", "2NT", RESP "nnnnnnnnnnnny", "2NT"},
  {"after 2C, a good five-card heart suit", SA, {kForcing}, OPEN_S " 2C{C3,TP12-18} P", "2.AKQ32.32.Q5432", "3H", RESP "nnnnnnnnnnnnny", "JumpBid"},
  {"after 2C, a suit not held", SA, {kForcing}, OPEN_H " 2C{C3,TP12-18} P", "KQ2.32.32.AQ5432", "2NT", RESP "nnnnnnnnnnnnnn", "RebidStrong4"},
};
// clang-format on

#undef OPEN_S
#undef OPEN_H
#undef RESP

}  // namespace

TEST(Forc1NTTree, TheChartIsRegisteredAndItsGraphIsWhole) {
  InstallBiddingEngine();
  const sChartGraphReport report = CheckChartGraphs();
  EXPECT_EQ(report.m_faults, std::vector<std::string>{});
  for (const std::string& p : report.m_pending) EXPECT_NE(p.rfind("Forc1NT", 0), 0u) << p;
  std::set<std::string> names;
  for (const ChartNodeShape& n : Forc1NTChartShapes()) names.insert(std::string(n.name));
  EXPECT_EQ(names.size(), Forc1NTChartShapes().size());
  EXPECT_TRUE(names.count("RootNode"));
}

TEST(Forc1NTTree, EveryCaseBidsItsCallByItsPathAndTheTableReachesEveryNode) {
  InstallBiddingEngine();
  std::vector<std::string> misfits;
  const std::vector<std::string> unreached = ExpectTreeCases("Forc1NT", kCases, Forc1NTChartShapes(), misfits);
  EXPECT_EQ(unreached, std::vector<std::string>{});
  // Calls whose interpretation does not admit the hand that made it, each with its reason.
  const std::vector<std::string> expectedMisfits = {
      // The answer to Gazzilli without the values names the other major with four cards when
      // nothing else fits; its reading promises five.
      "Gazzilli 2C, weak with a singleton spade: length of hearts 4 not in 5-13",
      // After 2NT six hearts jump to game from 8 total points; the reading of 4H starts at 9.
      "after 2NT, a six-card heart suit: TP 8 not in 9-37",
      // After a jump shift, three of opener's suit with a doubleton honour is read as support
      // or as a doubleton that holds none of the unbid suits; this hand holds clubs.
      "a jump shift to 3D, two hearts with an honour: no alternative holds it (first: length of hearts 2 not in 3-13)",
      // With three-card support and fewer than 10 points the cheapest bid in opener's suit is
      // 2S, which the simple-rebid reading takes for preference with exactly two.
      "three spades after 2C, weak: length of spades 3 not in 2-2",
      // Three-card support goes to game over a jump rebid whatever the points; 4H reads 8 or more.
      "three hearts after 3H: TP 6 not in 8-37",
      // Five hearts with 8 points or fewer raise to 3H; the reading of 3H starts at 8.
      "2H with five hearts and 6 points: TP 7 not in 8-11",
      // A strong five-card suit with three honours jumps; the jump is read as six cards.
      "after 2C, a good five-card heart suit: length of hearts 5 not in 6-13",
  };
  EXPECT_EQ(misfits, expectedMisfits);
}
