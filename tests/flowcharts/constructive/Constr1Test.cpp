// The interpretation side of the chart for constructive auctions after partner has called: the
// applicability test, the classes the setup gives every call (conventions after a one-level
// rebid included), and the readings of the body: conventions, XYZ and natural calls.

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "bidding/ChartRun.h"
#include "flowcharts/constructive/Constr1Context.h"
#include "flowcharts/install/InstallBiddingEngine.h"
#include "tests/flowcharts/constructive/ConstructiveTestSupport.h"

using namespace ConvSlot;
using namespace ConvValue;
using namespace constructive_test;
using chart_bench::CallOf;

namespace {

constexpr int SA = STANDARD_AMERICAN;
// Each pair is a convention slot and the value a case puts in it. The five pairs from here to
// kGerman all fill the slot AFTER_1X_1M_1NT, so they are alternatives and a case takes one of
// them. The fourth-suit pairs use a slot of their own, which is why one case can combine
// kFsfOneRound with kXyz.
const std::pair<int, int> kCheckback{AFTER_1X_1M_1NT, CHECKBACK_STAYMAN};
const std::pair<int, int> kNewMinor{AFTER_1X_1M_1NT, NEW_MINOR_FORCING_CONVENTION};
const std::pair<int, int> kXyz{AFTER_1X_1M_1NT, XYZ};
const std::pair<int, int> kCrowhurst{AFTER_1X_1M_1NT, CROWHURST};
const std::pair<int, int> kGerman{AFTER_1X_1M_1NT, GERMAN_2C_RELAYS};
// Both variants give the fourth suit the same class, code 168, and part only in the reading: for
// one round it is label 209, F, from 10 total points, to game it is label 210, GF, from 13.
const std::pair<int, int> kFsfOneRound{FOURTH_SUIT_FORCING, FOURTH_SUIT_FORCING_ONE_ROUND};
const std::pair<int, int> kFsfGame{FOURTH_SUIT_FORCING, FOURTH_SUIT_FORCING_GAME};
const std::pair<int, int> kGsf{GSF_CONVENTION, IS_ON};
const std::pair<int, int> kWolff{WOLFF_RELAY_BIDS, IS_ON};
const std::pair<int, int> kMathe{MATHE_CONVENTION, IS_ON};

// Calls are separated by spaces, with what each has shown in braces: suit lengths (H4), ranges of
// total points (TP12-14), the class code (c1) and F for forcing. Six calls stand here, so the
// seventh belongs to the player who bid 1H, and the opener is the partner whose 1NT rebid is being
// answered.
const char* const k1C1H1NT = "1C{C3,TP12-14,c1} P 1H{H4,TP6,F} P 1NT{NT,TP12-14} P";
// Clubs, hearts and spades are bid, which leaves diamonds as the fourth suit. Partner's range
// stays as wide as 12-21, unlike the 12-14 after the 1NT rebid.
const char* const k1C1H1S = "1C{C3,TP12-21,c1} P 1H{H4,TP6,F} P 1S{S4,TP12-21} P";
// Here spades are the fourth suit and could still be bid at the one level, the case where the
// forcing bid has to be the jump to 2S.
const char* const k1C1D1H = "1C{C3,TP12-21,c1} P 1D{D4,TP6,F} P 1H{H4,TP12-21} P";
// Partner's natural 1NT rebid as the rebid chart reads it (code 8).
const char* const k1D1H1NT = "1D{D4,TP12-14,HCP12-14,c1} P 1H{H4,TP6,F} P 1NT{NT,TP12-14,HCP12-14,c8} P";

// A call in text form and the class code expected for it once the setup has run.
struct CodeCase {
  const char* call;
  int code;
};

// Builds the chart's context for the auction already prepared on the bench and runs only its
// setup, so the caller sees the classes before any call is read. The situation and the code vector
// come from the caller because the context is constructed from a reference to the one and a
// pointer to the other; a local situation would be gone on return.
std::unique_ptr<Constr1Context> SetUpContext(chart_bench::CChartBench& bench, std::unique_ptr<CBiddingSituation>& s,
                                             std::vector<int>& codes) {
  // The hand is the same for every auction, four kings in a 4-3-3-3 shape, so differences between
  // the cases come from the auction and the conventions alone.
  s = bench.Table().Situation("K432.K32.K32.K32");
  auto c = std::make_unique<Constr1Context>(*s, &codes);
  c->mInitChartContext();
  return c;
}

}  // namespace

// The cases work in pairs around one condition. Codes 73 and 84 keep the chart out while the
// opponent passes and let it in once he bids. Code 13 depends on my own previous call: in P P 1NT
// P 2C P 2D P the ninth call is mine, and so was the fifth, 2C, so the chart stays out; in 1NT P
// 2C P my previous call was 1NT, so it applies.
TEST(Constr1, AppliesOncePartnerHasCalledAndNoOtherChartCarriesOn) {
  InstallBiddingEngine();
  const struct {
    const char* what;
    const char* auction;
    bool applies;
  } cases[] = {
      {"one call", "1H{H5,c1}", false},
      {"partner has passed throughout", "P P P", false},
      {"partner has bid", "1H{H5,c1} P", true},
      {"a code another chart carries on", "1H{H5,c1} P 2NT{c39} P", false},
      {"Checkback answered over a pass: another chart's", "1C{c1} P 1H P 1NT P 2C{c73} P", false},
      {"Checkback answered over a bid", "1C{c1} P 1H P 1NT P 2C{c73} 2D{D5}", true},
      {"code 84 over a pass", "1H{H5,c1} P 2C{c84} P", false},
      {"code 84 over a bid", "1H{H5,c1} P 2C{c84} 2D{D5}", true},
      {"after my take-out double", "1H{H5,c1} X{c24} P 2C{C4} P", false},
      {"code 13 when my previous call was not 2C", "1NT{c1} P 2C{c13} P", true},
      {"code 13 after my own 2C", "P P 1NT{c1} P 2C P 2D{c13} P", false},
  };
  for (const auto& k : cases) {
    // A new bench for each case keeps the auction of one row from reaching the next.
    chart_bench::CChartBench bench;
    Prepare(bench, SA, {}, k.auction);
    EXPECT_EQ(bench.Applies("Constr1", "K432.K32.K32.K32"), k.applies) << k.what;
  }
}

// The same call changes class with the convention in force: after 1C - 1H - 1NT, 2C is 73, 167,
// 143 or 241, and plain 3 when new minor forcing uses 2D instead. Where two conventions claim a
// call the table fixes the winner: with XYZ and fourth suit forcing both on, 2D after 1C - 1H - 1S
// is 242 and not 168. New suits depend on the level: over 1C (1S), 2D is 2, 3D is 7 and 4D is 31.
TEST(Constr1, TheSetupClassesEveryCall) {
  InstallBiddingEngine();
  const struct {
    const char* what;
    // Laid over the standard system for this row; an empty list adds nothing to it.
    TConventions conv;
    const char* auction;
    // Only the calls listed are checked, so a code that changes for some other call goes unnoticed
    // by the row.
    std::vector<CodeCase> codes;
  } cases[] = {
      {"Checkback after 1C - 1H - 1NT", {kCheckback}, k1C1H1NT, {{"2C", 73}, {"2D", 2}, {"2H", 5}}},
      {"new minor forcing after 1C", {kNewMinor}, k1C1H1NT, {{"2D", 89}, {"2C", 3}}},
      {"new minor forcing after 1H", {kNewMinor}, "1H{H5,c1} P 1S{S4,F} P 1NT{NT} P", {{"2C", 89}, {"2D", 89}}},
      {"Crowhurst", {kCrowhurst}, k1C1H1NT, {{"2C", 167}}},
      {"German relays", {kGerman}, k1C1H1NT, {{"2C", 143}}},
      {"XYZ after a 1NT rebid",
       {kXyz},
       k1C1H1NT,
       {{"2C", 241}, {"2D", 242}, {"2H", 243}, {"2S", 243}, {"3C", 243}, {"P", 243}}},
      {"fourth suit forcing after 1C - 1H - 1S", {kFsfOneRound}, k1C1H1S, {{"2D", 168}, {"3D", 11}}},
      {"XYZ keeps the fourth suit", {kFsfOneRound, kXyz}, k1C1H1S, {{"2D", 242}, {"1NT", 243}, {"2S", 243}}},
      {"fourth suit forcing in spades skips 1S", {kFsfGame}, k1C1D1H, {{"2S", 168}, {"1S", 11}}},
      {"an opponent's suit: no fourth suit",
       {},
       "1C{C3,c1} P 1H{H4,F} 1S{S5} 2D{D4} P",
       {{"2S", 9}, {"3S", 9}, {"3C", 3}, {"4C", 3}, {"3D", 3}, {"2H", 5}, {"3H", 6}, {"X", 31}}},
      {"Double of RHO's bid and the window of new suits",
       {},
       "1C{C3,c1} 1S{S5}",
       {{"X", 25}, {"1NT", 8}, {"2D", 2}, {"3D", 7}, {"4D", 31}, {"2H", 2}, {"4NT", 14}}},
      {"Redouble of RHO's double", {}, "1C{C3,c1} X", {{"XX", 27}, {"X", 31}}},
      {"the grand slam force", {kGsf}, "1C{C3,c1} P 1H{H4,F} P 3H{H4} P", {{"5NT", 18}, {"4NT", 14}}},
      {"5NT after my Blackwood", {kGsf}, "1C{C3,c1} P 1H{H4,F} P 3H{H4} P 4NT{c14} P 5D P", {{"5NT", 14}}},
      // Directly over partner's natural notrump 4NT invites 6NT; it asks for aces once a suit is
      // agreed or the opponents have come in.
      {"4NT over partner's natural 1NT rebid", {}, k1D1H1NT, {{"4NT", 8}, {"3NT", 8}, {"6NT", 8}}},
      {"4NT over partner's natural 2NT rebid",
       {},
       "1D{D4,TP12,c1} P 1H{H4,TP6,F} P 2NT{NT,TP18-19,c8} P",
       {{"4NT", 8}}},
      {"4NT over partner's 1NT rebid and RHO's overcall",
       {},
       "1D{D4,TP12-14,c1} P 1H{H4,TP6,F} P 1NT{NT,TP12-14,c8} 2C{C5}",
       {{"4NT", 14}}},
      {"4NT over partner's 2NT with the hearts agreed",
       {},
       "1D{D4,TP12,c1} P 1H{H4,TP6,F} P 2NT{NT,H4,TP18-19,c8} P",
       {{"4NT", 14}}},
      {"4NT over partner's 3H", {}, "1D{D4,TP12,c1} P 1H{H4,TP6,F} P 3H{H4,TP16-18,c3} P", {{"4NT", 14}}},
      {"raises after Checkback",
       {kCheckback},
       "1C{C3,TP12-14,c1} P 1H{H4,F} P 1NT{NT} P 2C{c73} P 2H{H3} P",
       {{"3H", 3}, {"4H", 3}}},
  };
  for (const auto& k : cases) {
    chart_bench::CChartBench bench;
    Prepare(bench, SA, k.conv, k.auction);
    // Declared before the context, and therefore destroyed after it, so that the reference and the
    // pointer given to its constructor stay valid for as long as it lives.
    std::unique_ptr<CBiddingSituation> s;
    std::vector<int> codes;
    const auto c = SetUpContext(bench, s, codes);
    // The codes are read from the context by the index that CallOf gives for the call's text. A
    // mismatch does not stop the loop, so one run reports every wrong code with its case and call.
    for (const CodeCase& e : k.codes) EXPECT_EQ(c->m_callCodes[CallOf(e.call)], e.code) << k.what << ": " << e.call;
  }
}

namespace {

// clang-format off
const std::vector<MeaningCase> kMeanings = {
  {"Pass", SA, {}, k1C1H1NT, "P", "code 0", "", 1},
  // Conventions after a one-level rebid
  {"Checkback", SA, {kCheckback}, k1C1H1NT, "2C", "code 73, label 97, alert", "HCP 10-37", 1},
  {"new minor forcing", SA, {kNewMinor}, k1C1H1NT, "2D", "code 89, label 115, alert", "HCP 10-37", 1},
  {"Crowhurst", SA, {kCrowhurst}, k1C1H1NT, "2C", "code 167, label 211, alert", "TP 11-37, HCP 10-37", 1},
  {"German relay", SA, {kGerman}, k1C1H1NT, "2C", "code 143, label 203, alert", "HCP 10-37", 1},
  {"XYZ relay", SA, {kXyz}, k1C1H1S, "2C", "code 241, label 278, F, alert", "", 1},
  {"XYZ game force", SA, {kXyz}, k1C1H1S, "2D", "code 242, label 279, GF, alert", "TP 13-37", 1},
  {"XYZ sign-off in partner's spades", SA, {kXyz}, k1C1H1S, "2S", "code 243, label 280", "TP 0-10, HCP 0-10, S 4-13", 1},
  {"XYZ six hearts or 0-5-4-4", SA, {kXyz}, k1C1H1S, "2H", "code 243, label 280", "TP 0-10, HCP 0-10, H 6-13, S 0-3", 2},
  {"XYZ 1NT, balanced or a singleton spade", SA, {kXyz}, k1C1H1S, "1NT", "code 243, label 280", "HCP 0-10, C 2-13, D 2-13, H 2-4, S 2-4", 2},
  {"XYZ 3C", SA, {kXyz}, k1C1H1NT, "3C", "code 243, label 280", "HCP 0-10, C 6-13, H 0-5, S 0-5", 1},
  {"fourth suit forcing for one round", SA, {kFsfOneRound}, k1C1H1S, "2D", "code 168, label 209, F, alert", "TP 10-37", 1},
  {"fourth suit forcing to game", SA, {kFsfGame}, k1C1H1S, "2D", "code 168, label 210, GF, alert", "TP 13-37", 1},
  {"the Wolff relay", SA, {kWolff}, "1C{C3,TP18-19,c1} P 1H{H4,F} P 2NT{NT,TP18-19} P", "3C", "code 182, label 226, alert", "TP 0-7, HCP 0-5, H 5-13", 2},
  {"the Wolff game force", SA, {kWolff}, "1C{C3,TP18-19,c1} P 1H{H4,F} P 2NT{NT,TP18-19} P", "3D", "code 182, label 226, GF, alert", "TP 8-37, H 5-5", 2},
  {"the Mathe ask", SA, {kMathe}, "1C{C3,c1} P 1H{H4,F} P 3H{H4} P", "3S", "code 95, label 122, alert", "TP 12-37", 1},
  // Special auctions and La Majeure
  {"Pass after partner's code 205", SA, {}, "1H{H5,c1} 1S{S5} 2C{C5,c205} P", "P", "code 0", "TP 14-37, C 0-1, S 4-13", 3},
  {"competition in partner's keycard suit", SA, {}, "1H{H5,c1} P 2H{H4,kH} 3S{S5}", "4H", "code 69", "shown H", 1},
  {"a double in partner's keycard suit auction", SA, {}, "1H{H5,c1} P 2H{H4,kH} 3S{S5}", "X", "code 69, label 8", "", 1},
  {"a competitive raise at the five level", SA, {}, "1H{H5,c1} 2S{S5} 3H{H3} 4S{S5}", "5H", "code 69", "TP 6-37, H 6-13, shown H", 1},
  {"a double after partner's code 69", SA, {}, "1H{H5,c1} 2S{S5} 3H{H3,c69} P", "X", "code 25, label 8", "", 1},
  {"4NT after partner's code 69", SA, {}, "1H{H5,c1} 2S{S5} 3H{H3,c69} P", "4NT", "code 14, label 27", "", 1},
  {"La Majeure negative double of one suit", LA_MAJEURE, {}, "P 1C{C3,c1} 1D{D5} 1H{H4}", "X", "code 26, label 54, F", "HCP 9-37, S 5-13, shown S", 1},
  {"La Majeure stopper bid", LA_MAJEURE, {}, "1C{C5,kC,c1} P 2C{C4,F} P 3C{C6,kC} P", "3D", "code 81, label 81, alert", "D 1-13, shown D, stop(D) 2-3", 1},
  {"La Majeure 2NT after a jump rebid", LA_MAJEURE, {}, "1D{D4,c1} P 1H{H4,F} P 2S{S4} P", "2NT", "code 8, F", "HCP 5-8", 1},
  // Natural calls
  {"1NT over partner's 1H", SA, {}, "1H{H5,TP12-21,c1} P", "1NT", "code 8", "HCP 6-10, H 2-13, shown NT", 1},
  {"2NT", SA, {}, k1C1H1S, "2NT", "code 8", "HCP 11-12, shown NT", 1},
  // The second alternative: game on 25 combined total points with up to three points in shape.
  {"3NT", SA, {}, k1C1H1S, "3NT", "code 8", "HCP 13-37, shown NT", 2},
  // The quantitative invitation: 19-20 opposite 12-14, short of the 33 for 6NT by a point or two.
  {"a quantitative 4NT over partner's 1NT rebid", SA, {}, k1D1H1NT, "4NT", "code 8", "HCP 19-20, shown NT", 1},
  // From 4 total points as the sign-off raises, and with four trumps on any hand (the second
  // alternative).
  {"a single raise of partner's suit", SA, {}, "1H{H5,TP12-21,c1} P", "2H", "code 3", "TP 4-9, H 3-13, shown H", 2},
  // The second alternative: seven cards with fewer than 8 HCP are rebid at the cheapest level
  // whatever the points.
  {"a rebid of my suit", SA, {}, k1C1H1S, "2H", "code 5", "TP 0-12, H 5-13, shown H", 2},
  {"a new suit at the two level", SA, {}, "1H{H5,TP12-21,c1} P", "2C", "code 2", "TP 7-37, C 5-13, shown C", 1},
  {"a jump in a new suit", SA, {}, "1H{H5,TP12-21,c1} P", "3C", "code 7, F", "TP 13-37, C 4-13, shown C", 1},
  // A new suit below my own one forces over partner's suit rebid; over his 1NT rebid it does not.
  {"a new suit under mine over partner's suit rebid", SA, {}, "1C{C5,TP12-16,c1} P 1S{S4,TP6,F} P 2C{C6,TP12-16,c5} P", "2H", "code 2, F", "TP 10-37, H 4-13, S 5-13, shown H", -1},
  {"a new suit under mine over partner's 1NT rebid", SA, {}, "1C{C3,TP12-14,c1} P 1S{S4,TP6,F} P 1NT{NT,TP12-14,c8} P", "2H", "code 2", "TP 12-37, H 4-13, S 5-13, shown H", -1},
  // Two alternatives: two spades deny four clubs, three spades give the preference whatever the clubs.
  {"preference", SA, {}, "1S{S5,TP12-21,c1} P 1NT{NT,F} P 2C{C4,c2} P", "2S", "code 4, label 17", "C 0-3, S 2-13", 2},
  {"a cue bid", SA, {}, "1C{C3,TP12,c1} 1S{S5} 2D{D5} P", "2S", "code 9, label 18, F", "TP 15-37", 1},
  {"a penalty double", SA, {}, "1C{C3,c1} 1S{S5}", "X", "code 25, label 8, no meaning", "", 0},
  {"a long-suit game", SA, {}, "1C{C3,TP12,c1} P 1D{D4,F} P 1NT{NT} P", "4H", "code 31", "TP 12-37, H 7-13, shown H", 1},
};
// clang-format on

}  // namespace

// Goes one step beyond the setup test: each row gives the class with its label, forcing status and
// alert, then the limits on the hand, and the number of alternative readings. The conventional
// codes appear in both tables (Checkback's 2C is 73 in each), so a renumbered class has to be
// changed in both.
TEST(Constr1, TheBodyReadsEveryCallByItsConventionOrClass) {
  InstallBiddingEngine();
  ExpectMeanings("Constr1", kMeanings);
}

// The two readings of 4NT are compared with each other and not with a fixed text, so the slam
// chart may reword its reading without touching this test, as long as this chart still gives the
// same one.
TEST(Constr1, SlamAskingCallsAreTheSlamChartsToReadWhileTheComputeTreeRuns) {
  InstallBiddingEngine();
  chart_bench::CChartBench bench;
  Prepare(bench, SA, {}, k1C1H1S);
  EXPECT_EQ(chart_bench::Described(bench.InterpretWith("Constr1", CallOf("4NT"))),
            chart_bench::Described(bench.InterpretWith("Slam", CallOf("4NT"))));
  // The compute tree walks to one of its own leaves.
  const chart_bench::sChartReport r = bench.Run("Constr1", "K432.K32.K32.K32");
  EXPECT_TRUE(r.pending.empty());
  // Searching from position 0 only makes this a prefix test: a leaf such as Constr1/BidNT gives 0,
  // while Slam/4NT gives npos and fails. The slash belongs to the prefix so that a chart whose
  // name merely begins with Constr1 does not match.
  EXPECT_EQ(r.mLeaf().rfind("Constr1/", 0), 0u) << r.mLeaf();
}
