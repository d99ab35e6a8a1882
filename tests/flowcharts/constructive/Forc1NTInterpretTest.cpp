// The interpretation after one of a major and a forcing 1NT: a call in its auction → engine code,
// marks and ranges, for every section of the body, and the applicability of the chart.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "flowcharts/install/InstallBiddingEngine.h"
#include "tests/flowcharts/constructive/ConstructiveTestSupport.h"

using namespace ConvSlot;
using namespace ConvValue;
using namespace constructive_test;

namespace {

// Each pair is a convention slot followed by its value. A case lists the pairs it needs, and
// Prepare sets them for both partnerships. This pair and the next fill the same slot, so a case
// names one or the other.
const std::pair<int, int> kForcing{ONE_MAJOR_ONE_NOTRUMP, FORCING_1NT};
// The semi-forcing setting changes what the opener's Pass says. Over OPEN_S the Pass reads TP 0-14
// with two or three cards in each side suit, while under kForcing the same Pass must give no
// ranges.
const std::pair<int, int> kSemi{ONE_MAJOR_ONE_NOTRUMP, SEMIFORCING_1NT};
const std::pair<int, int> kBart{BART, IS_ON};
// This shares the BART slot with kBart, so no case lists both. It changes the opener's 2C only
// after 1S: there 2C must read code 248 and forcing, but after 1H the same setting must leave it
// code 0 with four alternatives.
const std::pair<int, int> kGazzilli{BART, GAZZILLI_AFTER_1S_P_1NT};
// This matters only for the responder's calls after the reverse. Without it 2NT reads code 0 with
// limits on every suit; with it 2NT becomes code 226, label 268 and alerted, and 3H turns from TP
// 0-8 into a game force with TP 9-37.
const std::pair<int, int> kLebensohl{REVERSES, LEBENSOHL_AFTER_REVERSE};
constexpr int SA = STANDARD_AMERICAN;

// These are macros and not constants because the tables rely on the compiler joining adjacent
// string literals: OPEN_S " 2C P" becomes one auction text. The added part must therefore start
// with a space. The braces hold the record a call carries, so c29 and F give 1NT its code and its
// forcing mark. North deals, so after the final pass the opener is on turn; adding a rebid and one
// call by East puts South, the responder, on turn.
#define OPEN_S "1S{S5,TP12-21,c1} P 1NT{c29,TP6-12,F,s0-3} P"
// After 1H the 1NT record limits both majors to three cards, after 1S only the spades.
#define OPEN_H "1H{H5,TP12-21,c1} P 1NT{c29,TP6-12,F,h0-3,s0-3} P"

// clang-format off
const std::vector<MeaningCase> kOpenerRebids = {
  {"Gazzilli 2C", SA, {kForcing, kGazzilli}, OPEN_S, "2C", "code 248, label 285, F", "", 1},
  {"Gazzilli on: 2S", SA, {kForcing, kGazzilli}, OPEN_S, "2S", "code 5", "TP 0-16, HCP 0-16, S 6-13, shown S"},
  {"after 1H the 2C is natural", SA, {kForcing, kGazzilli}, OPEN_H, "2C", "code 0", "TP 0-18, HCP 0-17, C 3-3, D 0-3, H 0-5, shown C", 4},
  {"Pass of a forcing 1NT", SA, {kForcing}, OPEN_S, "P", "code 0", ""},
  {"Pass of a semi-forcing 1NT", SA, {kSemi}, OPEN_S, "P", "code 0", "TP 0-14, HCP 0-13, C 2-3, D 2-3, H 2-3"},
  {"Bart 2C", SA, {kForcing, kBart}, OPEN_H, "2C", "code 0", "C 2-13, D 0-3, H 0-3, S 5-5"},
  {"Bart 2D", SA, {kForcing, kBart}, OPEN_S, "2D", "code 0", "D 4-13, shown D"},
  {"three of the major", SA, {kForcing}, OPEN_S, "3S", "code 5", "TP 17-19, HCP 15-18, S 6-13, shown S"},
  {"four of the major", SA, {kForcing}, OPEN_S, "4S", "code 5", "TP 20-37, HCP 17-37, S 6-13, shown S"},
  {"2NT", SA, {kForcing}, OPEN_S, "2NT", "code 8", "TP 0-20, HCP 17-19, C 2-4, D 2-4, H 2-3, S 0-5, shown NT"},
  {"3NT", SA, {kForcing}, OPEN_S, "3NT", "code 8", "HCP 20-37, C 2-4, D 2-4, H 2-3, S 0-5, shown NT"},
  {"2D, four alternatives", SA, {kForcing}, OPEN_S, "2D", "code 0", "TP 0-18, HCP 0-17, C 0-2, D 3-3, H 0-3, S 0-5, shown D", 4},
  {"2H over 1S", SA, {kForcing}, OPEN_S, "2H", "code 0", "TP 0-18, HCP 0-17, H 4-13, shown H"},
  {"the reverse 2S over 1H", SA, {kForcing}, OPEN_H, "2S", "code 0", "TP 17-37, HCP 15-37, S 4-13, shown S"},
  {"4H over 1S", SA, {kForcing}, OPEN_S, "4H", "code 0, F", "TP 19-37, H 5-13, shown H"},
  {"a jump shift", SA, {kForcing}, OPEN_S, "3D", "code 0, F, GF", "TP 19-37, D 4-13, shown D"},
  // Bart's second round
  {"after Bart's 2D, 3C", SA, {kForcing, kBart}, OPEN_S " 2C P 2D{c207} P", "3C", "code 0", "C 5-13"},
  {"after Bart's 2D, 2H", SA, {kForcing, kBart}, OPEN_S " 2C P 2D{c207} P", "2H", "code 0", "C 0-4, H 2-3"},
  {"after Bart's 2D, 2S", SA, {kForcing, kBart}, OPEN_S " 2C P 2D{c207} P", "2S", "code 0", "C 0-4, H 0-1"},
  {"over Bart's 2C, 2D", SA, {kForcing, kBart}, OPEN_S " 2C P", "2D", "code 207, label 241, alert", "TP 6-9, H 5-5, S 0-2"},
  {"over Bart's 2C, 2H", SA, {kForcing, kBart}, OPEN_S " 2C P", "2H", "code 0, alert", "TP 6-9, H 6-13, S 0-2"},
  {"over Bart's 2C, 3D", SA, {kForcing, kBart}, OPEN_S " 2C P", "3D", "code 0, alert", "TP 6-9, D 6-13, S 0-2"},
  // Gazzilli's second round
  {"over Gazzilli's 2C, the relay", SA, {kForcing, kGazzilli}, OPEN_S " 2C{c248,F} P", "2D", "code 249, label 286, F", "HCP 8-37"},
  {"over Gazzilli's 2C, preference", SA, {kForcing, kGazzilli}, OPEN_S " 2C{c248,F} P", "2S", "code 0", "HCP 0-7, S 2-13"},
  {"over Gazzilli's 2C, hearts", SA, {kForcing, kGazzilli}, OPEN_S " 2C{c248,F} P", "2H", "code 0", "HCP 0-7, H 5-13, S 0-1"},
  {"over Gazzilli's 2C, the minors", SA, {kForcing, kGazzilli}, OPEN_S " 2C{c248,F} P", "2NT", "code 0", "HCP 0-7, C 4-13, D 4-13, H 0-4, S 0-1"},
  {"over Gazzilli's 2C, anything else", SA, {kForcing, kGazzilli}, OPEN_S " 2C{c248,F} P", "3D", "code 0", "HCP 0-7, H 0-4, S 0-1"},
  {"after the relay, a minimum", SA, {kForcing, kGazzilli}, OPEN_S " 2C{c248,F} P 2D{c249,F} P", "2S", "code 0", "HCP 0-16, C 4-13"},
  {"after the relay, three hearts", SA, {kForcing, kGazzilli}, OPEN_S " 2C{c248,F} P 2D{c249,F} P", "2H", "code 0", "HCP 17-37, H 3-3"},
  {"after the relay, four hearts", SA, {kForcing, kGazzilli}, OPEN_S " 2C{c248,F} P 2D{c249,F} P", "3H", "code 0", "HCP 17-37, H 4-13"},
  {"after the relay, six spades", SA, {kForcing, kGazzilli}, OPEN_S " 2C{c248,F} P 2D{c249,F} P", "3S", "code 0", "HCP 17-37, H 0-2, S 6-13"},
  {"after the relay, 2NT", SA, {kForcing, kGazzilli}, OPEN_S " 2C{c248,F} P 2D{c249,F} P", "2NT", "code 0", "HCP 17-37, C 3-13, D 3-13, H 2-2, S 0-5"},
  {"after the relay, 3C", SA, {kForcing, kGazzilli}, OPEN_S " 2C{c248,F} P 2D{c249,F} P", "3C", "code 0", "HCP 17-37, C 4-13, H 0-2, S 0-5"},
  {"after the relay, 3D", SA, {kForcing, kGazzilli}, OPEN_S " 2C{c248,F} P 2D{c249,F} P", "3D", "code 0", "HCP 17-37, D 4-13, H 0-2, S 0-5"},
  {"after the relay, anything else", SA, {kForcing, kGazzilli}, OPEN_S " 2C{c248,F} P 2D{c249,F} P", "4C", "code 0", "HCP 17-37, H 0-2, S 0-5"},
};

// The opener's rebid is written with its record, so these rows don't depend on how the chart
// itself would read that rebid. Calls in the same auction need not divide the points between them.
// After 2NT, 3S takes TP 0-8 and 4S starts at 10, so 9 lies in neither; after 2C, 3S starts at 10
// and 4S at 11, so 11 fits both. Empty ranges text, as for the redouble, expects a record without
// limits. A row without a last number leaves its alternatives unchecked.
const std::vector<MeaningCase> kResponderCalls = {
  // After 2NT
  {"2NT, Pass", SA, {kForcing}, OPEN_S " 2NT{NT,c8} P", "P", "code 0", "HCP 0-7, S 0-2"},
  {"2NT, a penalty double of 3D", SA, {kForcing}, OPEN_S " 2NT{NT,c8} 3D{D5}", "X", "code 25, label 8", "C 0-5, D 4-13, H 0-5", 2},
  {"2NT, 4S", SA, {kForcing}, OPEN_S " 2NT{NT,c8} P", "4S", "code 0", "TP 10-37, S 3-13, shown S"},
  {"2NT, 3S", SA, {kForcing}, OPEN_S " 2NT{NT,c8} P", "3S", "code 0", "TP 0-8, S 3-13, shown S"},
  {"2NT, 3NT", SA, {kForcing}, OPEN_S " 2NT{NT,c8} P", "3NT", "code 8", "HCP 8-37, H 0-5, S 0-2, shown NT"},
  {"2NT, 3C", SA, {kForcing}, OPEN_S " 2NT{NT,c8} P", "3C", "code 0", "TP 0-8, C 6-13, S 0-2, shown C"},
  {"2NT, 4H", SA, {kForcing}, OPEN_S " 2NT{NT,c8} P", "4H", "code 0", "TP 9-37, H 6-13, shown H"},
  {"2NT, a redouble", SA, {kForcing}, OPEN_S " 2NT{NT,c8} X", "XX", "code 0", ""},
  // After 3NT
  {"3NT, Blackwood", SA, {kForcing}, OPEN_S " 3NT{NT} P", "4NT", "code 14, label 27", "TP 11-37, S 3-13, shown S"},
  {"3NT, 4S", SA, {kForcing}, OPEN_S " 3NT{NT} P", "4S", "code 0", "TP 0-10, S 3-13, shown S"},
  // After a jump shift
  {"3C, 4S", SA, {kForcing}, OPEN_S " 3C{C4,GF} P", "4S", "code 0", "TP 10-37, S 3-13, shown S"},
  {"3C, 4NT", SA, {kForcing}, OPEN_S " 3C{C4,GF} P", "4NT", "code 14, label 27", "TP 11-37, C 4-13"},
  {"3C, 4C", SA, {kForcing}, OPEN_S " 3C{C4,GF} P", "4C", "code 0", "TP 10-37, C 4-13, S 0-2, shown C"},
  {"3C, 5C", SA, {kForcing}, OPEN_S " 3C{C4,GF} P", "5C", "code 0", "TP 0-9, C 4-13, S 0-2, shown C"},
  {"3H, 4H", SA, {kForcing}, OPEN_S " 3H{H4,GF} P", "4H", "code 0", "TP 0-10, H 4-13, shown H"},
  {"3C, 3NT", SA, {kForcing}, OPEN_S " 3C{C4,GF} P", "3NT", "code 8", "D 2-13, H 2-5, S 0-2, shown NT, stop(D) 2-3, stop(H) 2-3"},
  {"1H-3C, 3S", SA, {kForcing}, OPEN_H " 3C{C4,GF} P", "3S", "code 0", "C 0-4, D 2-4, H 0-2, S 3-13, shown S, stop(D) 0-0, stop(S) 2-3"},
  {"1S-3C, 3S", SA, {kForcing}, OPEN_S " 3C{C4,GF} P", "3S", "code 0", "TP 0-9, S 3-13, shown S", 3},
  {"1S-3C, 3D", SA, {kForcing}, OPEN_S " 3C{C4,GF} P", "3D", "code 0", "C 0-4, D 6-13, S 0-2, shown D"},
  {"1S-3C, 3H", SA, {kForcing}, OPEN_S " 3C{C4,GF} P", "3H", "code 0", "C 0-4, H 5-13, S 0-2, shown H"},
  // The reverse
  {"reverse, 3H", SA, {kForcing}, OPEN_H " 2S{S4,TP17} P", "3H", "code 0", "TP 0-8, H 3-13, shown H"},
  {"reverse, 4H", SA, {kForcing}, OPEN_H " 2S{S4,TP17} P", "4H", "code 0", "TP 9-37, H 3-13, shown H"},
  {"reverse, 2NT", SA, {kForcing}, OPEN_H " 2S{S4,TP17} P", "2NT", "code 0", "HCP 0-8, C 0-5, D 0-5, H 0-2, S 0-3, shown NT", 3},
  {"reverse, 3NT", SA, {kForcing}, OPEN_H " 2S{S4,TP17} P", "3NT", "code 8", "HCP 9-37, C 0-5, D 0-5, H 0-2, S 0-3, shown NT, stop(C) 2-3, stop(D) 2-3"},
  {"reverse, 3C", SA, {kForcing}, OPEN_H " 2S{S4,TP17} P", "3C", "code 0, F", "TP 8-37, C 5-13, H 0-2, S 0-3, shown C"},
  {"reverse, 3S", SA, {kForcing}, OPEN_H " 2S{S4,TP17} P", "3S", "code 0", "C 0-5, D 0-5, H 0-2, S 3-13, shown S, stop(C) 0-1", 2},
  {"reverse, Lebensohl 2NT", SA, {kForcing, kLebensohl}, OPEN_H " 2S{S4,TP17} P", "2NT", "code 226, label 268, alert", "HCP 0-8"},
  {"reverse, Lebensohl 3D", SA, {kForcing, kLebensohl}, OPEN_H " 2S{S4,TP17} P", "3D", "code 0, GF", "TP 9-37, HCP 8-37, D 5-13, H 0-2, shown D"},
  {"reverse, Lebensohl 3H", SA, {kForcing, kLebensohl}, OPEN_H " 2S{S4,TP17} P", "3H", "code 0, GF", "TP 9-37, HCP 8-37, H 3-13, shown H"},
  {"reverse, Lebensohl 3S", SA, {kForcing, kLebensohl}, OPEN_H " 2S{S4,TP17} P", "3S", "code 0, GF", "TP 9-37, C 0-5, D 0-5, H 0-2, S 3-13, shown S, stop(C) 0-1", 2},
  // A jump to three of the major
  {"3S, Pass", SA, {kForcing}, OPEN_S " 3S{S6} P", "P", "code 0", "TP 0-8"},
  {"3S, 4S", SA, {kForcing}, OPEN_S " 3S{S6} P", "4S", "code 0", "TP 8-37, S 2-13, shown S"},
  {"3S, 3NT", SA, {kForcing}, OPEN_S " 3S{S6} P", "3NT", "code 0", "HCP 9-37, S 0-1, shown NT, stop(C) 1-3, stop(D) 1-3, stop(H) 1-3", 2},
  {"3S, Blackwood", SA, {kForcing}, OPEN_S " 3S{S6} P", "4NT", "code 14, label 27", "TP 12-37, S 3-13, shown S"},
  {"3S, 4H", SA, {kForcing}, OPEN_S " 3S{S6} P", "4H", "code 0", "TP 10-37, H 6-6, S 0-1, shown H", 2},
  {"3S, 4D", SA, {kForcing}, OPEN_S " 3S{S6} P", "4D", "code 0", "TP 8-10, D 7-13, S 0-1, shown D"},
  {"3S, 5D", SA, {kForcing}, OPEN_S " 3S{S6} P", "5D", "code 0", "TP 10-37, D 7-13, S 0-1, shown D"},
  // 1S - 1NT - 2H
  {"2H, Pass", SA, {kForcing}, OPEN_S " 2H{H4} P", "P", "code 0", "TP 0-7, H 4-4, S 0-2, shown H", 2},
  {"2H, 3H", SA, {kForcing}, OPEN_S " 2H{H4} P", "3H", "code 0", "TP 8-11, H 4-13, S 0-2, shown H"},
  {"2H, 4H", SA, {kForcing}, OPEN_S " 2H{H4} P", "4H", "code 0", "TP 11-37, H 4-13, shown H"},
  {"2H, preference", SA, {kForcing}, OPEN_S " 2H{H4} P", "2S", "code 4, label 17", "TP 0-9, S 2-2, shown S"},
  // A simple rebid
  {"2C, Pass", SA, {kForcing}, OPEN_S " 2C{C3} P", "P", "code 0", "TP 0-9, C 4-13, S 0-2"},
  {"2C, a penalty double", SA, {kForcing}, OPEN_S " 2C{C3} 2D{D5}", "X", "code 25, label 8", "TP 10-37"},
  {"2C, 3S", SA, {kForcing}, OPEN_S " 2C{C3} P", "3S", "code 3", "TP 10-37, HCP 9-37, S 3-13, shown S"},
  {"2C, 4S", SA, {kForcing}, OPEN_S " 2C{C3} P", "4S", "code 3", "TP 11-37, HCP 9-37, S 3-13, shown S"},
  {"2C, a club raise", SA, {kForcing}, OPEN_S " 2C{C3} P", "3C", "code 3", "TP 8-9, C 5-13, S 0-2, shown C"},
  {"2C, 2NT", SA, {kForcing}, OPEN_S " 2C{C3} P", "2NT", "code 8", "TP 10-37, HCP 10-37, S 0-2, shown NT"},
  {"1H-2C, 2S", SA, {kForcing}, OPEN_H " 2C{C3} P", "2S", "code 0, F", "TP 10-37, C 5-13, H 0-2, shown C"},
  {"1S-2C, 2H", SA, {kForcing}, OPEN_S " 2C{C3} P", "2H", "code 0", "TP 5-9, H 5-13, S 0-2, shown H"},
  {"1S-2C, 3H", SA, {kForcing}, OPEN_S " 2C{C3} P", "3H", "code 2", "TP 10-37, H 6-13, S 0-2, shown H"},
  {"1S-2C-2H, 3D", SA, {kForcing}, OPEN_S " 2C{C3} 2H{H5}", "3D", "code 2", "TP 10-37, D 5-13, S 0-2, shown D"},
};
// clang-format on

struct ApplyCase {
  const char* what;
  const char* auction;
  // The expected answer of the chart's applicability test, not of any bidding. For a bid on the
  // responder's right the rows fix the boundary at three of the opened major: after 1S the chart
  // applies over 3C but not over 3S, and after 1H over 3D but not over 3H. After the Gazzilli
  // relay a double leaves the chart applying, but a 2H bid does not.
  bool applies;
};

// clang-format off
const ApplyCase kApplies[] = {
  {"the opener's rebid", OPEN_S, true},
  {"a double on the opener's right", "1S{S5,c1} P 1NT{c29,F} X", false},
  {"the responder after a pass", OPEN_S " 2D{D4} P", true},
  {"the responder after RHO's 3C", OPEN_S " 2D{D4} 3C{C5}", true},
  {"the responder after RHO's 3S", OPEN_S " 2D{D4} 3S", false},
  {"after 1H, RHO's 3D", OPEN_H " 2C{C3} 3D{D5}", true},
  {"after 1H, RHO's 3H", OPEN_H " 2C{C3} 3H", false},
  {"a 1NT without its code", "1S{S5,c1} P 1NT{TP6-10} P", false},
  {"after the Gazzilli relay, a double", OPEN_S " 2C{c248,F} P 2D{c249,F} X", true},
  {"after the Gazzilli relay, a bid", OPEN_S " 2C{c248,F} P 2D{c249,F} 2H", false},
  {"after Bart's 2D", OPEN_S " 2C P 2D{c207} P", true},
};
// clang-format on

#undef OPEN_S
#undef OPEN_H

}  // namespace

// The second-round Gazzilli rows write c248 and c249 into the auction by hand. A wrong reading of
// the first 2C therefore fails its own row and does not spread to the later ones.
TEST(Forc1NTInterpret, TheOpenersRebidAndTheBartAndGazzilliCalls) {
  // Charts are looked up by id, so the engine is installed first. Every test here does this for
  // itself and can run alone.
  InstallBiddingEngine();
  ExpectMeanings("Forc1NT", kOpenerRebids);
}

TEST(Forc1NTInterpret, TheRespondersSecondCall) {
  InstallBiddingEngine();
  ExpectMeanings("Forc1NT", kResponderCalls);
}

// The expected reading is not written out but taken from Constr1 at run time. A change to that
// chart's rules therefore needs no change here, as long as Forc1NT still gives the same result for
// calls that its own rules leave alone.
TEST(Forc1NTInterpret, CallsNoRuleReadsAreTheConstructiveCharts) {
  InstallBiddingEngine();
  // The opening macros are already undefined at this point, so the auctions are spelled out. Their
  // 1NT records also leave out the s0-3 limit that OPEN_S carries.
  for (const char* auction : {"1S{S5,TP12-21,c1} P 1NT{c29,TP6-12,F} P 2D{D4} 2NT{C5,H5}",
                              "1S{S5,TP12-21,c1} P 1NT{c29,TP6-12,F} P 3NT{NT} P"}) {
    chart_bench::CChartBench bench;
    Prepare(bench, SA, {kForcing}, auction);
    // Both readings use the same bench, so the auction and the conventions are identical and only
    // the chart id differs.
    const CEngineCallInfo mine = bench.InterpretWith("Forc1NT", chart_bench::CallOf("3C"));
    const CEngineCallInfo theirs = bench.InterpretWith("Constr1", chart_bench::CallOf("3C"));
    // The records are compared through their short texts, so only what those texts print has to
    // agree. The number of alternatives is not compared.
    EXPECT_EQ(Marks(mine), Marks(theirs)) << auction;
    EXPECT_EQ(Ranges(mine), Ranges(theirs)) << auction;
  }
}

// The rows include near misses, where one call or record decides the answer. With the same opening
// and the same settings, a 1NT written without c29 and F must turn the chart away.
TEST(Forc1NTInterpret, TheChartAppliesToTheAuctionsAfterAForcingNotrump) {
  InstallBiddingEngine();
  for (const ApplyCase& k : kApplies) {
    chart_bench::CChartBench bench;
    // Only the forcing 1NT is passed, even for the Gazzilli and Bart rows. What marks those
    // auctions here is the codes in their records, such as c248, c249 and c207.
    Prepare(bench, SA, {kForcing}, k.auction);
    // The hand is a filler of 13 cards without an honour. It serves whichever seat is on turn, and
    // the call, path and leaf of the run are ignored.
    EXPECT_EQ(RunChart(bench, "Forc1NT", "432.432.432.5432").applies, k.applies) << k.what;
  }
}
