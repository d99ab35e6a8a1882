// The Forced chart's interpretation: a call in its auction → engine code, marks and ranges, for
// every step of the body, and the hand-over of the slam-asking calls.

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "bidding/ChartRun.h"
#include "flowcharts/install/InstallBiddingEngine.h"
#include "tests/flowcharts/constructive/ConstructiveTestSupport.h"

using namespace ConvSlot;
using namespace ConvValue;
using namespace constructive_test;

namespace {

// Each pair is a convention slot and the value set in it, the form in which a case lists its
// conventions.
const std::pair<int, int> kWeakTwos{TWO_LEVEL_OPENINGS, WEAK_TWOS};
const std::pair<int, int> kKokish{KOKISH, IS_ON};
const std::pair<int, int> kJacoby{JACOBY_2NT_CONVENTION, IS_ON};
constexpr int SA = STANDARD_AMERICAN;

// Partner's 22 points set the scale for the responder's second call. With three hearts the slower
// 3H is the stronger raise, from 5 points, while the jump to 4H shows at most 5 and no ace. 4NT
// asks for 10, which makes 32 with partner's 22. The calls that deny the fit read hearts as 0-2.
const char* const kWaitingHearts = "2C{c1,TP22,F} P 2D{F} P 2H{H5,TP22,F} P";
// Partner's minimum of 13 is what the point ranges below work against. The jump to 3H on 10-12
// makes 23 to 25 together, 4S from 13 makes 26, and 6S from 19 makes 32. Diamonds are the unbid
// suit, so 2D is the fourth suit and both 2NT and 3NT read a diamond stopper.
const char* const kTwoSuits = "1H{H5,TP13-21,c1} P 1S{S4,F} P 2C{C4,TP13,F} P";
// The 2C response has forced to game, so a later 2NT carries no range of high cards. Partner's
// five spades have not been supported yet: in Two Over One, 2S now promises three, and exactly
// three when Jacoby 2NT is played, since that convention is the raise with four or more. In
// Standard American the same 2S is mere preference on two.
const char* const kTwoOverOne = "1S{S5,TP12-21,c1} P 2C{C4,TP13,GF,F} P 2D{D4,F} P";
// The same calls with 2C worth 10 points and no game force. That alone gives 2NT a floor of 10
// high-card points, taken from what 2C showed.
const char* const kTwoOverOneShortOfGame = "1S{S5,TP12-21,c1} P 2C{C4,TP10,F} P 2D{D4,F} P";

// clang-format off
const std::vector<MeaningCase> kCases = {
  {"Pass", SA, {}, kTwoSuits, "P", "code 0", ""},
  // The responder after 2C - 2D - 2H
  {"waiting, four hearts: weak, no ace", SA, {kWeakTwos}, kWaitingHearts, "4H", "code 3", "TP 0-5, H 3-13, shown H, noace"},
  {"waiting, three hearts: some values", SA, {kWeakTwos}, kWaitingHearts, "3H", "code 3", "TP 5-37, H 3-13, shown H"},
  {"waiting, 2NT", SA, {kWeakTwos}, kWaitingHearts, "2NT", "code 8", "HCP 4-37, C 2-13, D 2-5, H 0-2, S 2-4, shown NT"},
  {"waiting, 3C: no fit", SA, {kWeakTwos}, kWaitingHearts, "3C", "code 0", "H 0-2"},
  {"waiting, 2S: a suit", SA, {kWeakTwos}, kWaitingHearts, "2S", "code 2", "TP 4-37, H 0-2, S 5-13, shown S"},
  {"waiting, 2S: Kokish", SA, {kWeakTwos, kKokish}, kWaitingHearts, "2S", "code 0, label 238, alert", ""},
  {"waiting, 4C", SA, {kWeakTwos}, kWaitingHearts, "4C", "code 2", "TP 6-37, C 6-13, H 0-2, shown C"},
  {"waiting, 3NT", SA, {kWeakTwos}, kWaitingHearts, "3NT", "code 8", "H 0-2, shown NT"},
  {"waiting, 4NT", SA, {kWeakTwos}, kWaitingHearts, "4NT", "code 14, label 27", "TP 10-37, H 3-13"},
  {"waiting, another bid", SA, {kWeakTwos}, kWaitingHearts, "5D", "code 0", ""},
  // The opener after the Kokish relay
  {"Kokish, 2NT", SA, {kWeakTwos, kKokish}, "2C{c1,F} P 2D{F} P 2H{F} P 2S{F} P", "2NT", "code 8, label 238, alert", "HCP 25-27, C 2-5, D 2-5, H 2-5, S 2-5, shown NT"},
  {"Kokish, 3D", SA, {kWeakTwos, kKokish}, "2C{c1,F} P 2D{F} P 2H{F} P 2S{F} P", "3D", "code 0, label 238, alert", "D 4-13, H 5-13, shown D, shown H"},
  {"Kokish, 3S", SA, {kWeakTwos, kKokish}, "2C{c1,F} P 2D{F} P 2H{F} P 2S{F} P", "3S", "code 0, label 238, alert", "H 5-13, S 4-4, shown H, shown S"},
  {"Kokish, Pass", SA, {kWeakTwos, kKokish}, "2C{c1,F} P 2D{F} P 2H{F} P 2S{F} P", "P", "code 0", ""},
  // Two Over One delayed support
  {"Two Over One, delayed support", TWO_OVER_ONE, {}, kTwoOverOne, "2S", "code 3", "S 3-13, shown S"},
  {"Two Over One, delayed support with Jacoby 2NT", TWO_OVER_ONE, {kJacoby}, kTwoOverOne, "2S", "code 3", "S 3-3, shown S"},
  {"without Two Over One the same 2S is preference", SA, {}, kTwoOverOne, "2S", "code 4, label 17", "D 0-3, S 2-13"},
  // Notrump
  {"2NT, no jump", SA, {}, kTwoSuits, "2NT", "code 8", "D 2-13, H 0-2, shown NT, stop(D) 1-3"},
  // After a new suit at the two level that does not force to game the cheapest 2NT puts the
  // values that suit showed in high cards, which the opener counts for game; forced to game it
  // need not.
  {"2NT after a two-over-one short of game", SA, {}, kTwoOverOneShortOfGame, "2NT", "code 8", "HCP 10-37, H 2-13, S 0-2, shown NT, stop(H) 1-3"},
  {"2NT after a game-forcing two-over-one", TWO_OVER_ONE, {}, kTwoOverOne, "2NT", "code 8", "H 2-13, S 0-2, shown NT, stop(H) 1-3"},
  {"3NT, a jump", SA, {}, kTwoSuits, "3NT", "code 8", "HCP 13-18, D 2-13, H 0-2, shown NT, stop(D) 2-3"},
  {"2NT over an opponent's suit", SA, {}, "1H{H5,TP13,c1} 1S{S5} 2C{C4,F} P", "2NT", "code 8", "S 2-13, shown NT, stop(S) 2-3"},
  // Raises, rebids, new suits
  {"a jump raise of partner's first suit", SA, {}, kTwoSuits, "3H", "code 3", "TP 10-12, H 3-13, shown H"},
  {"preference", SA, {}, kTwoSuits, "2H", "code 4, label 17", "C 0-3, H 2-13"},
  {"a raise to four of a major after partner's four hearts", SA, {}, "1D{D4,c1} P 1S{S4,h0-3,F} P 2H{H4,F} P", "3H", "code 3, F", "H 3-13, shown H"},
  {"a simple rebid at the two level", SA, {}, kTwoSuits, "2S", "code 5", "S 5-13, shown S"},
  {"a jump rebid at the three level", SA, {}, kTwoSuits, "3S", "code 6", "TP 12-37, S 6-13, shown S"},
  {"a rebid at the four level", SA, {}, kTwoSuits, "4S", "code 6", "TP 13-37, S 7-13, shown S"},
  {"a rebid at the five level", SA, {}, kTwoSuits, "5S", "code 6", "TP 14-37, S 7-13, shown S"},
  {"a rebid at the six level", SA, {}, kTwoSuits, "6S", "code 6", "TP 19-37, S 7-13, shown S"},
  {"the fourth suit at the two level", SA, {}, kTwoSuits, "2D", "code 11, label 14, F, alert", "TP 10-37, shown D"},
  {"the fourth suit at the three level", SA, {}, "1S{S5,TP12,c1} P 2D{D5,F} P 2H{H4,F} P", "3C", "code 11, label 15, GF", "TP 14-37, shown C"},
  {"a jump in the fourth suit", SA, {}, kTwoSuits, "3D", "code 7", "TP 14-37, D 6-13, shown D"},
  {"a new major", SA, {}, "1C{C4,TP12,c1} P 1H{H4,F} P", "1S", "code 2, F", "S 4-13, shown S"},
  {"a new minor", SA, {}, "1C{C4,TP12,c1} P 1H{H4,F} P", "2D", "code 2", "D 4-13, shown D"},
  {"a new suit at the four level", SA, {}, "1C{C4,TP12,c1} P 3H{H6,F} P", "4D", "code 2", "D 5-13, shown D"},
  {"a cue bid", SA, {}, "1H{H5,TP13,c1} 1S{S5} 2C{C4,F} P", "2S", "code 9", ""},
  {"a bid in no class", SA, {}, kTwoSuits, "5D", "code 31", ""},
  {"Double", SA, {}, kTwoSuits, "X", "code 25, label 8, no meaning", ""},
  {"Redouble", SA, {}, kTwoSuits, "XX", "code 31, no meaning", ""},
};
// clang-format on

}  // namespace

// The table runs from Pass through each group of bids to Double and Redouble, so it also holds
// down the calls that get a code but no meaning. A changed range in the interpretation shows up as
// a mismatch in the text of its row.
TEST(ForcedInterpretation, EveryStepGivesItsCodeMarksAndRanges) {
  // Each test in this file installs the engine itself before it names a chart, so neither leans on
  // the other having run first.
  InstallBiddingEngine();
  ExpectMeanings("Forced", kCases);
}

// The Forced chart classes these calls but leaves what they mean to the Slam chart. Both charts
// read the same call in the same auction, and the two readings must print alike.
TEST(ForcedInterpretation, TheSlamAskingCallsAreTheSlamChartsToRead) {
  InstallBiddingEngine();
  // 4NT is slam-asking with no convention set. The other two need theirs: without the grand slam
  // force 5NT is an ordinary notrump bid of class 8, and 5H joins the slam tries only when
  // voluntary bids are on.
  const struct {
    TConventions conv;
    const char* call;
  } cases[] = {{{}, "4NT"}, {{{GSF_CONVENTION, IS_ON}}, "5NT"}, {{{VOLUNTARY_CONVENTION, IS_ON}}, "5H"}};
  for (const auto& k : cases) {
    // A fresh bench for each case keeps the conventions of one from reaching the next.
    chart_bench::CChartBench bench;
    Prepare(bench, STANDARD_AMERICAN, k.conv, kTwoSuits);
    const TCall call = chart_bench::CallOf(k.call);
    const CEngineCallInfo forced = bench.InterpretWith("Forced", call);
    // This reading is left changeable because its code may be filled in below. When that happens
    // the codes agree by construction, and the comparison rests on the marks and ranges; when the
    // Slam reading has a code of its own, the Forced chart must give the same one.
    CEngineCallInfo slam = bench.InterpretWith("Slam", call);
    // Where the slam chart's reading carries no code, the call's class code stands.
    if (slam.m_EngineCode == 0) slam.m_EngineCode = forced.m_EngineCode;
    // Comparing the described text covers the printed parts of a reading at once, and a failure
    // shows both versions side by side.
    EXPECT_EQ(chart_bench::Described(forced), chart_bench::Described(slam)) << k.call;
  }
}
