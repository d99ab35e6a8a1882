// The Inverted chart's interpretation: a call in its auction → engine code, marks and ranges, for
// the penalty calls, the responder's second call after the weak jump raise, the calls after the
// strong single raise and the later calls after the jump raise, and the hand-over of the
// slam-going calls.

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

// Slot and value of the agreement that turns this chart on. Each row of both tables carries it,
// since without it the chart does not apply to these auctions at all.
const std::pair<int, int> kInverted{ONE_MINOR_THREE_MINOR, INVERTED_RAISES};
// Used only by the hand-over test. The row of kCases that bids 5H over partner's 2H leaves this
// pair out and expects no meaning, so together the two show that the agreement decides how the
// call is read.
const std::pair<int, int> kVoluntary{VOLUNTARY_CONVENTION, IS_ON};
// Works like the pair above, for 5NT: with it the call goes to the slam chart, and with kInverted
// alone kCases expects no meaning.
const std::pair<int, int> kGsf{GSF_CONVENTION, IS_ON};
constexpr int SA = STANDARD_AMERICAN;

// One of a minor by North (12 to 21) and South's strong single raise (10 or more) or weak jump
// raise (at most 9), then the calls given.
#define CLUBS_SINGLE(rest) "1C{C3,TP12-21,c1} P 2C{C4,TP10,c3} " rest
// The prefix and the argument are joined as adjacent string literals, so the argument must be a
// literal too, and the space that ends the prefix keeps the calls apart. The argument starts with
// West's call: "P 2H{H4,TP12-21} P" is a pass by West, 2H by North and a pass by East, which
// leaves South to call.
#define DIAMONDS_SINGLE(rest) "1D{D4,TP12-21,c1} P 2D{D4,TP10,c3} " rest
// The floor shown here feeds the expected ranges. For five clubs as a jump the table's floors add
// up to 28: after the single raise South needs 16 opposite North's 12, while after this raise
// North, calling for the third time, needs 28 opposite South's 0. Changing a TP mark in a prefix
// therefore moves the ranges of the rows built on it.
#define CLUBS_JUMP(rest) "1C{C3,TP12-21,c1} P 3C{C5,TP0-9,c3} " rest
// South has shown five diamonds, and the rows over North's 4D count from there. Over 4H, 5D
// promises six and 6D seven, so a pass over 4H denies six (D 0-5) and a pass over 5H denies seven
// (D 0-6). The pass and bid ranges must stay complementary when one of them is edited.
#define DIAMONDS_JUMP(rest) "1D{D4,TP12-21,c1} P 3D{D5,TP0-9,c3} " rest

// clang-format off
const std::vector<MeaningCase> kCases = {
  // Penalty doubles and partner's double left in
  {"partner's double stands: my pass", SA, {kInverted}, CLUBS_SINGLE("P 2NT{NT,TP12-14} 3D X P"), "P", "code 0, label 8", "", 1},
  {"partner's redouble stands: my pass", SA, {kInverted}, CLUBS_SINGLE("P 2NT{NT,TP12-14} X XX P"), "P", "code 0, label 8", "", 1},
  {"a double at the two level", SA, {kInverted}, CLUBS_SINGLE("P 2D{D4,TP12-21} 2H"), "X", "code 25, label 8", "TP 16-37"},
  {"a double of notrump", SA, {kInverted}, CLUBS_SINGLE("P 2D{D4,TP12-21} 2NT"), "X", "code 25, label 8", ""},
  // The responder's second call after the jump raise
  {"jump raise, partner bid 3NT", SA, {kInverted}, CLUBS_JUMP("P 3NT{NT} P"), "P", "code 0, no meaning", ""},
  {"jump raise, partner's four of the minor unopposed", SA, {kInverted}, DIAMONDS_JUMP("P 4D{D4} P"), "P", "code 0, no meaning", ""},
  {"jump raise, another suit over partner's minor", SA, {kInverted}, DIAMONDS_JUMP("P 4D{D4} 4H"), "4S", "code 0, no meaning", ""},
  {"jump raise, pass below the cheapest diamond", SA, {kInverted}, DIAMONDS_JUMP("P 4D{D4} 4H"), "P", "code 0", "D 0-5"},
  {"jump raise, pass two levels below", SA, {kInverted}, DIAMONDS_JUMP("P 4D{D4} 5H"), "P", "code 0", "D 0-6"},
  {"jump raise, pass three levels below", SA, {kInverted}, DIAMONDS_JUMP("P 4D{D4} 6H"), "P", "code 0, no meaning", ""},
  {"jump raise, the minor one level higher", SA, {kInverted}, DIAMONDS_JUMP("P 4D{D4} 4H"), "5D", "code 3", "D 6-13, shown D"},
  {"jump raise, the minor two levels higher", SA, {kInverted}, DIAMONDS_JUMP("P 4D{D4} 4H"), "6D", "code 3", "D 7-13, shown D"},
  {"jump raise, partner doubled", SA, {kInverted}, CLUBS_JUMP("3H X P"), "3S", "code 0, no meaning", ""},
  {"jump raise, 3NT over a new suit", SA, {kInverted}, CLUBS_JUMP("P 3H{H4} P"), "3NT", "code 8", "shown NT"},
  {"jump raise, a suit below 3NT", SA, {kInverted}, CLUBS_JUMP("P 3D{D4} P"), "3H", "code 2", "shown H"},
  {"jump raise, 4NT", SA, {kInverted}, CLUBS_JUMP("P 3D{D4} P"), "4NT", "code 8", ""},
  {"jump raise, a raise of partner's suit", SA, {kInverted}, CLUBS_JUMP("P 3H{H4} P"), "4H", "code 3", "H 4-13, shown H"},
  {"jump raise, five of the minor as a jump", SA, {kInverted}, CLUBS_JUMP("P 3H{H4} P"), "5C", "code 3", "TP 8-37, shown C"},
  {"jump raise, four of the minor", SA, {kInverted}, CLUBS_JUMP("P 3H{H4} P"), "4C", "code 3", "TP 0-7, shown C"},
  {"jump raise, another game", SA, {kInverted}, CLUBS_JUMP("P 3H{H4} P"), "4S", "code 0, no meaning", ""},
  {"jump raise, pass of the opponents' bid below four of the minor", SA, {kInverted}, DIAMONDS_JUMP("P 3H{H4} 4C"), "P", "code 0, no meaning", ""},
  {"jump raise, pass of the opponents' four-level bid", SA, {kInverted}, CLUBS_JUMP("P 3D{D4} 4H"), "P", "code 0", "TP 0-7"},
  {"jump raise, pass with the opponents silent", SA, {kInverted}, CLUBS_JUMP("P 3H{H4} P"), "P", "code 0, no meaning", ""},
  {"jump raise, a redouble", SA, {kInverted}, CLUBS_JUMP("P 3H{H4} P"), "XX", "code 0, no meaning", ""},
  // After the single raise
  {"single raise, 3NT over partner's 2NT", SA, {kInverted}, CLUBS_SINGLE("P 2NT{NT,TP12-14} P"), "3NT", "code 8", "TP 14-37, shown NT"},
  {"single raise, 3NT over a new suit", SA, {kInverted}, CLUBS_SINGLE("P 2H{H4,TP12-21} P"), "3NT", "code 8", "shown NT"},
  {"single raise, 2NT", SA, {kInverted}, CLUBS_SINGLE("P 2D{D4,TP12-21} P"), "2NT", "code 8", "HCP 0-13, shown NT"},
  {"single raise, our 3NT stands", SA, {kInverted}, CLUBS_SINGLE("P 3NT{NT,TP18-19} P"), "4C", "code 0, no meaning", ""},
  {"single raise, our doubled 4H left in", SA, {kInverted}, CLUBS_SINGLE("P 2H{H4,TP12-21} P 4H{H4,TP13} X"), "P", "code 0", "TP 13-37, H 4-13"},
  {"single raise, four of partner's major", SA, {kInverted}, CLUBS_SINGLE("P 2H{H4,TP12-21} P"), "4H", "code 3", "TP 14-37, H 4-13, shown H"},
  {"single raise, four of partner's three-card major", SA, {kInverted}, CLUBS_SINGLE("P 2H{H3,TP12-21} P"), "4H", "code 0", ""},
  {"single raise, a raise below game", SA, {kInverted}, CLUBS_SINGLE("P 2H{H4,TP12-21} P"), "3H", "code 3", "TP 14-37, H 3-13, shown H"},
  {"single raise, pass", SA, {kInverted}, CLUBS_SINGLE("P 2H{H4,TP12-21} P"), "P", "code 0", "", 1},
  {"single raise, a new suit at the two level", SA, {kInverted}, DIAMONDS_SINGLE("P 2H{H4,TP12-21} P"), "2S", "code 2", "S 4-13, shown S"},
  {"single raise, a new suit at the three level", SA, {kInverted}, CLUBS_SINGLE("P 2H{H4,TP12-21} P"), "3D", "code 2", "TP 14-37, D 4-13, shown D"},
  {"single raise, five of the minor as a jump", SA, {kInverted}, CLUBS_SINGLE("P 2H{H4,TP12-21} P"), "5C", "code 3", "TP 16-37, C 5-13, shown C"},
  {"single raise, five of the minor as the cheapest bid", SA, {kInverted}, CLUBS_SINGLE("P 2H{H4,TP12-21} 4S"), "5C", "code 3", "TP 14-37, C 5-13, shown C"},
  {"single raise, four of the minor when we declare", SA, {kInverted}, CLUBS_SINGLE("P 2H{H4,TP12-21} P"), "4C", "code 0, no meaning", ""},
  {"single raise, four of the minor over their bid", SA, {kInverted}, CLUBS_SINGLE("2H P P"), "4C", "code 3", "TP 14-37, C 5-13, shown C"},
  {"single raise, another call over their bid", SA, {kInverted}, CLUBS_SINGLE("2H P P"), "6C", "code 0, no meaning", ""},
  {"single raise, five of partner's major without the agreement", SA, {kInverted}, DIAMONDS_SINGLE("P 2H{H4,TP12-21} P"), "5H", "code 0, no meaning", ""},
  {"single raise, 5NT without the grand slam force", SA, {kInverted}, DIAMONDS_SINGLE("P 2H{H4,TP12-21} P"), "5NT", "code 0, no meaning", ""},
  // Later calls after the jump raise
  {"later, 3NT", SA, {kInverted}, CLUBS_JUMP("P 3D{D4,TP12-21} P 3H{H4} P"), "3NT", "code 8", "HCP 0-25, shown NT"},
  {"later, a suit over partner's new suit", SA, {kInverted}, CLUBS_JUMP("P 3D{D4,TP12-21} P 3H{H4} P"), "3S", "code 2", "S 4-13, shown S"},
  {"later, our 3NT stands", SA, {kInverted}, CLUBS_JUMP("P 3D{D4} P 3NT{NT} P"), "4C", "code 0, no meaning", ""},
  {"later, five of the minor as a jump", SA, {kInverted}, CLUBS_JUMP("P 3D{D4,TP12-21} P 3H{H4} P"), "5C", "code 3", "TP 28-37, C 3-13, shown C"},
  {"later, four of the minor when we declare", SA, {kInverted}, CLUBS_JUMP("P 3D{D4,TP12-21} P 3H{H4} P"), "4C", "code 0, no meaning", ""},
  {"later, a passed hand's cheapest five of the minor", SA, {kInverted}, "P P 1C{C3,TP12-21,c1} P 3C{C5,TP0-9,c3} P 3D{D4} P 3NT{NT} 4H P P", "5C", "code 3", "C 8-13, shown C"},
  {"later, a passed hand's cheapest four of the minor", SA, {kInverted}, "P P 1C{C3,TP12-21,c1} P 3C{C5,TP0-9,c3} P 3D{D4} P 3H{H4} 3S P P", "4C", "code 3", "C 7-13, shown C"},
  {"later, four of the minor as the cheapest bid", SA, {kInverted}, "1C{C3,TP12-21,c1} P 3C{C5,TP0-9,c3} P 3D{D4} P 3H{H4} 3S P P", "4C", "code 3", "TP 14-37, C 5-13, shown C"},
  {"later, any other call", SA, {kInverted}, "1C{C3,TP12-21,c1} P 3C{C5,TP0-9,c3} P 3D{D4} P 3H{H4} 3S P P", "P", "code 0", "", 1},
};
// clang-format on

#undef CLUBS_SINGLE
#undef DIAMONDS_SINGLE
#undef CLUBS_JUMP
#undef DIAMONDS_JUMP

}  // namespace

// The call belongs to the seat on turn after the auction, so the table covers the opener as well
// as the responder. In the row where our 4H is doubled, North is on turn opposite South's shown
// 13, and the pass reads TP 13-37, which makes 26 together. Rows with a passed hand spell out
// their auction, because the prefixes start with the opening bid.
TEST(InvertedInterpret, EveryCaseGetsItsMarksAndRanges) {
  InstallBiddingEngine();
  ExpectMeanings("Inverted", kCases);
}

// Blackwood, a cue bid above 3NT, the voluntary five of a major and the grand slam force after the
// single raise are the slam chart's: the hand-over gives its reading.
TEST(InvertedInterpret, SlamGoingCallsAreHandedToTheSlamChart) {
  InstallBiddingEngine();
  // No expected marks are stored here, unlike in kCases, because the expected reading is computed
  // from the other chart.
  struct Case {
    const char* what;
    // A list, because the last two rows need a second agreement beside the inverted raises before
    // their call has a slam meaning.
    std::vector<std::pair<int, int>> conv;
    // Written out in full, as the prefix macros are undefined by this point. The auction stops
    // just before the call under test, with South on turn in each row.
    const char* auction;
    const char* call;
  };
  const std::vector<Case> cases = {
      {"4NT", {kInverted}, "1C{C3,TP12-21,c1} P 2C{C4,TP10,c3} P 2NT{NT,TP12-14} P", "4NT"},
      {"a cue bid in an unbid suit", {kInverted}, "1C{C3,TP12-21,c1} P 2C{C4,TP10,c3} P 2NT{NT,TP12-14} P", "4H"},
      {"five of partner's major", {kInverted, kVoluntary}, "1D{D4,TP12-21,c1} P 2D{D4,TP10,c3} P 2H{H4} P", "5H"},
      {"the grand slam force", {kInverted, kGsf}, "1D{D4,TP12-21,c1} P 2D{D4,TP10,c3} P 2H{H4} P", "5NT"},
  };
  for (const Case& k : cases) {
    // A new bench for each row keeps the agreements and calls of one row from reaching the next.
    chart_bench::CChartBench bench;
    // Must come before the readings below, which depend on the agreements and on the calls made so
    // far.
    Prepare(bench, STANDARD_AMERICAN, k.conv, k.auction);
    const TCall call = chart_bench::CallOf(k.call);
    // Both charts are asked by name on the same bench, so the order in which charts are normally
    // asked plays no part. Since neither side is a fixed text, a change to the slam chart's ranges
    // needs no edit here; the test fails only when Inverted's reading departs from Slam's, for
    // example if Inverted began to read 4H over 2NT as a natural suit.
    EXPECT_EQ(chart_bench::Described(bench.InterpretWith("Inverted", call)),
              chart_bench::Described(bench.InterpretWith("Slam", call)))
        << k.what;
  }
}
