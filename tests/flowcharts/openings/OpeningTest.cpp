// The standard opening chart (Standard American, Two Over One, Moscito, SAYC): its compute tree
// by a table of hands, and the meaning of every opening call.

#include <gtest/gtest.h>

#include "bidding/ComputeChart.h"
#include "flowcharts/openings/OpeningCharts.h"
#include "profile/BiddingConventionTables.h"
#include "tests/flowcharts/openings/OpeningTestSupport.h"

using namespace ConvSlot;
using namespace ConvValue;

namespace {

// Hands in the order of the tree; together they reach every leaf of the chart.
const TreeCase kTree[] = {
    {"balanced 15 in a 15-17 range", {6, {kRange15to17}}, "KQ4.A32.KJ54.Q32", "1NT", "y"},
    {"Flannery 5-4 in the majors", {6, {kFlannery}}, "KQ32.AJ954.K2.43", "2D", "ny"},
    {"seven solid clubs, nothing outside", {6, {kGambling}}, "84.732.5.AKQ8643", "3NT", "nny"},
    {"Mini-Roman 4-4-4-1", {6, {kMiniRoman}}, "KQ43.A432.KJ43.2", "2D", "nnny"},
    {"Namyats with an outside king", {6, {kNamyats}}, "AKQJ8743.K2.32.4", "4D", "nnnny"},
    {"Namyats without outside controls", {6, {kNamyats}}, "AKQJ8743.Q2.32.4", "4S", "nnnny"},
    {"Benjamin game force, balanced 26", {6, {kBenjamin}}, "AKQ2.AK3.KQ4.AJ2", "2D", "nnnnnyyy"},
    {"Benjamin 2C, 23 HCP with a singleton", {6, {kBenjamin}}, "AKQJ5.AK32.AQ3.2", "2C", "nnnnnyyny"},
    {"Benjamin, an ordinary five-card major", {6, {kBenjamin}}, "AKJ54.K3.Q82.976", "1S", "nnnnnyynnnnyn"},
    {"strong two-bid in spades", {6, {}}, "AKQJ743.AK2.3.A2", "2S", "nnnnnynyy"},
    {"the same hand with weak twos: 2C", {6, {kWeakTwos}}, "AKQJ743.AK2.3.A2", "2C", "nnnnnynyy"},
    {"strong 4-4-4-1, small singleton club", {6, {}}, "AKQ2.AKQ2.AKQ2.2", "2D", "nnnnnynynyn"},
    {"strong 4-4-4-1, singleton ace", {6, {}}, "AKQ2.AKQ2.KQJ2.A", "3NT", "nnnnnynynyy"},
    {"balanced 22", {6, {}}, "AK32.KQ3.AQ4.KJ2", "2NT", "nnnnnynny"},
    {"fourth-seat weak two", {6, {kWeakTwos}, 3}, "32.AKJ432.K32.32", "2H", "nnnnnynnny"},
    {"five spades, 13 HCP", {6, {}}, "AKJ54.K3.Q82.976", "1S", "nnnnnynnnnyn"},
    {"five-five in the majors", {6, {}}, "AKJ54.KQ432.2.32", "1S", "nnnnnynnnnyyy"},
    {"six hearts five spades, 19 TP", {6, {}}, "AQJ54.AKJ432.32.-", "1H", "nnnnnynnnnyyn"},
    {"five clubs three diamonds", {6, {}}, "K32.A2.QJ3.KJ432", "1C", "nnnnnynnnnnn"},
    {"five clubs four diamonds, below 16 TP", {6, {}}, "Q32.A.K832.QJ432", "1D", "nnnnnynnnnnn"},
    {"four-four in the minors", {6, {}}, "K32.A2.KJ32.Q432", "1D", "nnnnnynnnnnyy"},
    {"three-three minors, more in diamonds", {6, {}}, "AK32.Q43.K32.J32", "1D", "nnnnnynnnnnyn"},
    {"three-three minors with short club", {6, {kShortClub}}, "AK32.Q43.K32.J32", "1C", "nnnnnynnnnnyn"},
    {"seven spades in fourth seat", {6, {}, 3}, "KQJ8743.32.432.2", "P", "nnnnnnyy"},
    {"seven spades, six tricks, none vulnerable", {6, {}}, "KQJ8743.32.432.2", "4S", "nnnnnnyn"},
    {"seven spades, six tricks, unfavourable", {6, {}, 0, Vul::We}, "KQJ8743.32.432.2", "3S", "nnnnnnyn"},
    {"weak two in spades", {6, {kWeakTwos}}, "KQJ843.32.432.32", "2S", "nnnnnnny"},
    {"weak two too poor at riskiness -2", {6, {kWeakTwos}, 0, Vul::None, 0, -2}, "J98432.K32.432.2", "P", "nnnnnnny"},
    {"nothing to say", {6, {}}, "5432.432.432.32", "P", "nnnnnnnn"},
};

}  // namespace

// Rows can share a path and still differ in call: both Namyats hands end at nnnny, one as 4D with
// its outside king and one as 4S. That is why call, path and trace are compared separately. The
// walk also fails when a leaf stays unreached, so deleting the last row for a leaf breaks this
// test even if the remaining rows pass.
TEST(OpeningTree, EachCaseTakesItsPath) {
  WalkEveryCase("Opening", OpeningChartShapes(), std::begin(kTree), std::end(kTree));
}

// Pins the trace format literally, where the table walk compares with a trace rebuilt from the
// node shapes. For the path ny, RootNode answers no, CheckFlannery answers yes, and the walk ends
// at the node named 2D. The answers themselves are not written, and the last line ends in a
// newline too.
TEST(OpeningTree, TraceNamesTheChartAndEveryVisitedNode) {
  const ChartResult r = RunOpeningChart("Opening", {6, {kFlannery}}, "KQ32.AJ954.K2.43");
  EXPECT_EQ(r.trace, "flowchart Opening\nRootNode\nCheckFlannery\n2D\n");
}

// Up to three passes leave the chart applicable, which covers all four opening seats; one bid,
// even after a pass, rules it out. The systems that do not use the chart are tried with an empty
// auction, so only the system can be the cause.
TEST(OpeningTree, AppliesToTheStandardSystemsBeforeAnyBid) {
  struct Case {
    int system;
    std::vector<std::string> calls;
    bool applies;
  };
  const Case cases[] = {
      {STANDARD_AMERICAN, {}, true},
      {TWO_OVER_ONE, {"P"}, true},
      {MOSCITO, {"P", "P"}, true},
      {SAYC, {"P", "P", "P"}, true},
      {ACOL, {}, false},
      {LA_MAJEURE, {}, false},
      {FORUM_D, {}, false},
      {PRECISION, {}, false},
      {STANDARD_AMERICAN, {"1C"}, false},
      {STANDARD_AMERICAN, {"P", "1S"}, false},
  };
  for (const Case& c : cases)
    EXPECT_EQ(OpeningChartApplies("Opening", {c.system}, c.calls), c.applies)
        << c.system << " after " << c.calls.size();
}

namespace {

struct CallCase {
  const char* what;
  OpeningSetup setup;
  const char* hand;
  const char* call;
};

// Many neighbouring rows hold one hand and move a single agreement, seat or riskiness step, so
// keep their hands equal when editing. The three six-club hands hold 15, 14 and 17 HCP against a
// 15-17 range: the first two open 1NT and the last 1C, so the long suit shifts the limits
// downward. In the rule-of-twenty rows, 11 HCP with five clubs and four diamonds makes 20, and so
// does 10 HCP with two five-card suits, but the first passes at riskiness 1 while the second
// opens.
const CallCase kStandardEdges[] = {
    {"5-4-2-2 in the 1NT range, 5-4-2-2 notrump off", {6, {kRange15to17}}, "KQ.A2.KJ54.QJ432", "1C"},
    {"5-4-2-2 in the 1NT range, 5-4-2-2 notrump on",
     {6, {kRange15to17, {ALLOW_FIVE_FOUR_TWO_TWO_NT, IS_ON}}},
     "KQ.A2.KJ54.QJ432",
     "1NT"},
    {"five-card major 15 HCP, allowed", {6, {kRange15to17}}, "AQJ54.K32.Q32.K2", "1NT"},
    {"five-card major 15 HCP, not allowed",
     {6, {kRange15to17, {ALLOW_FIVE_CARD_MAJOR_1NT, IS_OFF}}},
     "AQJ54.K32.Q32.K2",
     "1S"},
    {"six clubs 6-3-2-2 inside the range",
     {6, {kRange15to17, {ONE_NT_WITH_SIX_CARD_MINOR, IS_ON}}},
     "K2.Q2.A32.KQJ432",
     "1NT"},
    {"six clubs one below the range",
     {6, {kRange15to17, {ONE_NT_WITH_SIX_CARD_MINOR, IS_ON}}},
     "K2.Q2.A32.KQ9432",
     "1NT"},
    {"six clubs at the top of the range",
     {6, {kRange15to17, {ONE_NT_WITH_SIX_CARD_MINOR, IS_ON}}},
     "K2.K2.A32.AQJ432",
     "1C"},
    {"singleton king, stiff honour allowed",
     {6, {kRange15to17, {ONE_NT_WITH_STIFF_HONOR, IS_ON}}},
     "K.AJ32.Q32.KQJ32",
     "1NT"},
    {"singleton ace, stiff honour allowed",
     {6, {kRange15to17, {ONE_NT_WITH_STIFF_HONOR, IS_ON}}},
     "A.KJ32.Q32.KQJ32",
     "1C"},
    {"singleton king, stiff honour not allowed", {6, {kRange15to17}}, "K.AJ32.Q32.KQJ32", "1C"},
    {"eight clubs to A-K-J, Gambling", {6, {kGambling}}, "4.32.52.AKJ86432", "3NT"},
    {"seven clubs to A-K-Q (seven tricks), no Gambling", {6, {}}, "84.732.5.AKQ8643", "5C"},
    {"balanced 25 without Gambling", {6, {}}, "AKQ2.AK3.KQ4.KJ2", "3NT"},
    {"balanced 25 with Gambling and weak twos", {6, {kGambling, kWeakTwos}}, "AKQ2.AK3.KQ4.KJ2", "2C"},
    {"rule of twenty, clubs before diamonds, riskiness 1", {6, {}, 0, Vul::None, 1}, "32.Q2.KJ32.KQ932", "P"},
    {"rule of twenty, clubs before diamonds, riskiness 2", {6, {}, 0, Vul::None, 2}, "32.Q2.KJ32.KQ932", "1C"},
    {"rule of twenty, five-five minors, riskiness 1", {6, {}, 0, Vul::None, 1}, "2.32.KJ432.KQJ32", "1D"},
    {"third seat 11 HCP five spades, riskiness -1", {6, {}, 2, Vul::None, -1}, "KQJ54.K32.Q32.32", "1S"},
    {"third seat 11 HCP five spades, riskiness -2", {6, {}, 2, Vul::None, -2}, "KQJ54.K32.Q32.32", "P"},
    {"12 HCP 14 TP at riskiness -2", {6, {}, 0, Vul::None, -2}, "KJ54.A432.2.KJ32", "P"},
    {"12 HCP 14 TP at riskiness -1", {6, {}, 0, Vul::None, -1}, "KJ54.A432.2.KJ32", "1C"},
    {"five-card weak two 5-3-3-2 in first seat",
     {6, {kWeakTwos, {WEAK_TWO_LENGTH, ALWAYS_FIVE_CARDS}}},
     "KQJ54.32.432.432",
     "P"},
    {"five-card weak two 5-3-3-2 in third seat",
     {6, {kWeakTwos, {WEAK_TWO_LENGTH, ALWAYS_FIVE_CARDS}}, 2},
     "KQJ54.32.432.432",
     "2S"},
    {"seven clubs, six tricks", {6, {}}, "2.32.432.KQJ8743", "3C"},
    {"seven spades, six tricks, favourable, riskiness -2", {6, {}, 0, Vul::They, 0, -2}, "KQJ8743.32.432.2", "4S"},
    {"seven spades, unfavourable, riskiness -2", {6, {}, 0, Vul::We, 0, -2}, "KQJ8743.32.432.2", "3S"},
    {"seven poor spades, unfavourable, riskiness 0", {6, {}, 0, Vul::We}, "J987432.K2.432.2", "P"},
    {"seven poor spades, favourable, riskiness 2", {6, {}, 0, Vul::They, 0, 2}, "J987432.K2.432.2", "3S"},
    {"weak two with a side four-card major at riskiness -1",
     {6, {kWeakTwos}, 0, Vul::None, 0, -1},
     "KQJ843.5432.32.2",
     "P"},
    {"weak two with a side four-card major at riskiness 1",
     {6, {kWeakTwos}, 0, Vul::None, 0, 1},
     "KQJ843.5432.32.2",
     "2S"},
    {"weak diamonds with Flannery are no weak two", {6, {kWeakTwos, kFlannery}}, "32.32.KQJ843.432", "P"},
    {"weak diamonds with weak twos", {6, {kWeakTwos}}, "32.32.KQJ843.432", "2D"},
};

}  // namespace

// Checks the final call and not the path. A wrong call is reported and the loop goes on, while a
// chart that does not apply throws from the helper and ends the test at that row.
TEST(OpeningTree, EdgeCasesOpenAsTheAgreementsSay) {
  for (const CallCase& c : kStandardEdges)
    EXPECT_EQ(CallText(RunOpeningChart("Opening", c.setup, c.hand).call), c.call) << c.what << " (" << c.hand << ")";
}

// ---------------------------------------------------------------------------------------------
// Interpretation

namespace {

CEngineCallInfo Interpret(const OpeningSetup& setup, const char* call) {
  return InterpretOpeningCall("Opening", setup, Call(call));
}

// The codes text is what Codes prints. For 2D Flannery, "41 d41 A a0 1/0" reads as engine code 41,
// description 41, alert, announcement 0, one alternative and no excluded hands. Flags that are off
// leave no text.
struct CodeCase {
  const char* what;
  OpeningSetup setup;
  const char* call;
  const char* codes;
};

// The pass rows show how the excluded list follows the agreements: 25 entries with strong twos, 28
// with weak twos, 31 when the weak twos are always five cards long. Flannery takes 2D away and
// brings 28 down to 24. A change that adds or removes an exclusion has to move these counts as
// well.
const CodeCase kStandardCodes[] = {
    // Each seven-card and eight-card preempt exclusion is two entries, a weak hand and a good
    // suit, holding the HCP outside the suit with which the preempt passes: eight more.
    {"pass, strong twos", {6, {}}, "P", "0 d0 a0 1/25"},
    {"pass, weak twos", {6, {kWeakTwos}}, "P", "0 d0 a0 1/28"},
    {"pass, weak twos and Flannery", {6, {kWeakTwos, kFlannery}}, "P", "0 d0 a0 1/24"},
    {"pass, five-card weak twos", {6, {kWeakTwos, {WEAK_TWO_LENGTH, ALWAYS_FIVE_CARDS}}}, "P", "0 d0 a0 1/31"},
    {"pass, weak notrump 12-14", {6, {{ONE_NT_OPENING_RANGE, ONE_NT_12_14}}}, "P", "0 d0 a0 1/26"},
    {"1NT", {6, {}}, "1NT", "1 d0 a1 1/0"},
    {"1C", {6, {}}, "1C", "1 d0 a0 3/2"},
    {"1C short club", {6, {kShortClub}}, "1C", "1 d0 a3 3/2"},
    {"1C with 5-4-2-2 notrump", {6, {{ALLOW_FIVE_FOUR_TWO_TWO_NT, IS_ON}}}, "1C", "1 d0 a0 3/5"},
    // The last alternative: five clubs and four diamonds below 16 total points, which the tree
    // opens 1D.
    {"1D", {6, {}}, "1D", "1 d0 a0 5/2"},
    {"1D short club", {6, {kShortClub}}, "1D", "1 d0 a0 4/2"},
    {"1H", {6, {}}, "1H", "1 d0 a0 2/1"},
    {"1H without five-card-major notrump", {6, {{ALLOW_FIVE_CARD_MAJOR_1NT, IS_OFF}}}, "1H", "1 d0 a0 2/0"},
    {"1S", {6, {}}, "1S", "1 d0 a0 3/1"},
    {"2D Flannery", {6, {kFlannery}}, "2D", "41 d41 A a0 1/0"},
    {"2D Mini-Roman", {6, {kMiniRoman}}, "2D", "180 d204 A a0 4/0"},
    {"2NT", {6, {}}, "2NT", "1 d0 a0 1/0"},
    {"2C Benjamin", {6, {kBenjamin}}, "2C", "1 d2 F A a0 1/0"},
    {"2D Benjamin", {6, {kBenjamin}}, "2D", "1 d2 GF A a0 1/0"},
    {"2H Benjamin", {6, {kBenjamin}}, "2H", "1 d42 a0 1/0"},
    // The strong openings add the routes of the tree's strength test: nine tricks from 19 total
    // points, 23 total points, and a long suit with 5 HCP (2C: one per suit; the two-bid: its suit).
    {"2C weak twos", {6, {kWeakTwos}}, "2C", "1 d2 GF a0 9/0"},
    {"2S weak twos, style A", {6, {kWeakTwos}, 0, Vul::None, 0, 0, true}, "2S", "1 d42 a0 1/0"},
    // The strong two-bid with the strength test's routes in its suit (see 2C above).
    {"2S strong", {6, {}}, "2S", "1 d43 GF A a0 4/0"},
    {"3NT Gambling", {6, {kGambling}}, "3NT", "126 d1 A a0 2/0"},
    {"3NT balanced", {6, {}}, "3NT", "1 d0 a0 1/0"},
    {"3H, six-card preempts, style B", {6, {{PREEMPT_LENGTH, ALWAYS_SIX_CARDS}}}, "3H", "1 d0 a0 3/0"},
    {"3C, six-card preempts in minors, style B", {6, {{PREEMPT_LENGTH, SIX_CARDS_IN_MINOR}}}, "3C", "1 d0 a0 3/0"},
    {"3H, six-card preempts in minors, style B", {6, {{PREEMPT_LENGTH, SIX_CARDS_IN_MINOR}}}, "3H", "1 d0 a0 1/0"},
    {"4C Namyats", {6, {kNamyats}}, "4C", "184 d227 A a0 1/0"},
    {"4H Namyats", {6, {kNamyats}}, "4H", "1 d0 a0 1/0"},
    {"4NT", {6, {}}, "4NT", "14 d27 GF a0 1/0"},
    {"7NT", {6, {}}, "7NT", "1 d0 a0 1/0"},
};

}  // namespace

TEST(OpeningMeaning, CodesFlagsAndCountsOfEveryKindOfCall) {
  for (const CodeCase& c : kStandardCodes) EXPECT_EQ(Codes(Interpret(c.setup, c.call)), c.codes) << c.what;
}

// Checks the order of the excluded hands as well as their content, because entries are found by
// index. An exclusion inserted ahead of others shifts the later indexes used here.
TEST(OpeningMeaning, PassWithFlanneryExcludesSixCardMajorsFirst) {
  const CEngineCallInfo r = Interpret({6, {kWeakTwos, kFlannery}}, "P");
  // The reference stays valid because r is named and lives to the end of the test.
  const CMeaning& alt = r.mAlternatives()[0];
  // The strength test passes 12 HCP without 14 total points or a good suit.
  EXPECT_EQ(RangeText(alt.m_TP), "0-13");
  EXPECT_EQ(RangeText(alt.m_HCP), "0-12");
  // Weak twos from hearts only: hearts then spades, six cards each.
  EXPECT_EQ(RangeText(r.mSecondList()[0].m_Length[HEARTS]), "6-6");
  EXPECT_EQ(RangeText(r.mSecondList()[1].m_Length[SPADES]), "6-6");
  EXPECT_EQ(RangeText(r.mSecondList()[2].m_Length[CLUBS]), "7-7");
  // Without the 2D conventions six diamonds with a short suit are excluded as well.
  const CEngineCallInfo plain = Interpret({6, {kWeakTwos}}, "P");
  // With 2D free for a weak two the list starts at diamonds, so index 0 is no longer hearts.
  EXPECT_EQ(RangeText(plain.mSecondList()[0].m_Length[DIAMONDS]), "6-6");
  // After three weak twos and eight preempt entries (two per suit) and six clubs with a short suit.
  EXPECT_EQ(RangeText(plain.mSecondList()[14].m_Length[DIAMONDS]), "6-6");
  // The weak twos and preempts fill 0 to 10 and the six-club hands take 11 to 13, so 14 is the
  // first six-diamond entry, the one short in clubs. The same arithmetic fits the Flannery count:
  // 28 less the diamond weak two and three six-diamond hands is 24.
  EXPECT_EQ(RangeText(plain.mSecondList()[14].m_Length[CLUBS]), "0-1");
}

// With five-card majors barred, spades stop at 4 while clubs may still reach 5, and the hand
// counts as balanced. The HCP limits are the agreed range, but total points may run one higher, to
// 18.
TEST(OpeningMeaning, OneNotrumpShowsTheRangeAndTheShape) {
  // The meaning is copied, not bound to a reference, because the record that Interpret returns is
  // gone after this statement.
  const CMeaning m = Interpret({6, {kRange15to17, {ALLOW_FIVE_CARD_MAJOR_1NT, IS_OFF}}}, "1NT").mAlternatives()[0];
  EXPECT_EQ(RangeText(m.m_HCP), "15-17");
  EXPECT_EQ(RangeText(m.m_TP), "15-18");
  EXPECT_EQ(RangeText(m.m_Length[CLUBS]), "2-5");
  EXPECT_EQ(RangeText(m.m_Length[SPADES]), "2-4");
  EXPECT_EQ(m.m_Balanced, 1);
  EXPECT_TRUE(m.m_Shown[NOTRUMP]);
  // Five-card majors are allowed by default, so hearts go to 5, and the six-card-minor agreement
  // lifts diamonds to 6. Such a hand can be 6-3-2-2 or 5-4-2-2, so the meaning no longer promises
  // balance.
  const CMeaning six = Interpret({6, {{ONE_NT_WITH_SIX_CARD_MINOR, IS_ON}, {ALLOW_FIVE_FOUR_TWO_TWO_NT, IS_ON}}}, "1NT")
                           .mAlternatives()[0];
  EXPECT_EQ(RangeText(six.m_Length[DIAMONDS]), "2-6");
  EXPECT_EQ(RangeText(six.m_Length[HEARTS]), "2-5");
  EXPECT_EQ(six.m_Balanced, 0);
}

// At rung -1 a major in third or fourth seat opens on 10 HCP and 11 total points, against 11 and
// 13 in first seat, while 1D in third seat still needs 12 HCP. At rung 0 the calls tried share a
// floor of 9 HCP, and 1C at rung 1 goes down to 8. Seats count from 0, so seat 2 is third seat.
TEST(OpeningMeaning, OneLevelStrengthDependsOnSeatAndSuit) {
  struct Case {
    int seat;
    int openingRisk;
    const char* call;
    const char* hcp;
    int tpMin;
  };
  // Below the middle rung by seat and suit; from it on as light as the strength test opens: 14
  // total points on a long suit with 9 HCP, 12 total points with good suits (10 in third or
  // fourth seat), and at the bold rungs the rule of twenty from 8 HCP.
  const Case cases[] = {{0, -1, "1H", "11-21", 13}, {2, -1, "1H", "10-21", 11}, {3, -1, "1S", "10-21", 11},
                        {2, -1, "1D", "12-21", 12}, {1, -1, "1C", "11-21", 13}, {0, 0, "1H", "9-21", 12},
                        {2, 0, "1D", "9-21", 10},   {1, 0, "1C", "9-21", 12},   {0, 1, "1C", "8-21", 12}};
  for (const Case& c : cases) {
    const CMeaning m = Interpret({6, {}, c.seat, Vul::None, c.openingRisk}, c.call).mAlternatives()[0];
    EXPECT_EQ(RangeText(m.m_HCP), c.hcp) << c.call << " seat " << c.seat << " rung " << c.openingRisk;
    EXPECT_EQ(m.m_TP.min, c.tpMin) << c.call << " seat " << c.seat << " rung " << c.openingRisk;
  }
  // The third alternative is the short club itself, two to four cards. It is the reading behind
  // opening 1C on three-three minors.
  const CEngineCallInfo oneC = Interpret({6, {kShortClub}}, "1C");
  EXPECT_EQ(RangeText(oneC.mAlternatives()[2].m_Length[CLUBS]), "2-4");
  // Five spades with six hearts belong to 1S up to 16 total points; the tree's hand of this shape
  // with 19 opens 1H.
  const CEngineCallInfo oneS = Interpret({6, {}}, "1S");
  EXPECT_EQ(oneS.mAlternatives()[2].m_TP.max, 16);
  EXPECT_EQ(oneS.mAlternatives()[2].m_Length[HEARTS].min, 6);
}

TEST(OpeningMeaning, WeakTwoClubHasABalancedAlternative) {
  const CEngineCallInfo r = Interpret({6, {kWeakTwos}}, "2C");
  const CMeaning& balanced = r.mAlternatives()[1];
  EXPECT_EQ(balanced.m_HCP.min, 25);  // one above the 2NT maximum of 24
  // A five-card suit, major or minor, still fits the balanced reading, and no suit may be shorter
  // than two.
  for (int s = CLUBS; s <= SPADES; ++s) EXPECT_EQ(RangeText(balanced.m_Length[s]), "2-5");
}

// Style B here means that styleA stays false. Each heart length has its own alternative, which
// lets the suit strength vary with it: six hearts need 6 HCP in the suit, seven need only 5.
TEST(OpeningMeaning, StyleBWeakTwoAtTheLowestRungHasFiveSixAndSevenCards) {
  const CEngineCallInfo r = Interpret({6, {kWeakTwos, {WEAK_TWO_LENGTH, ALWAYS_FIVE_CARDS}}, 0, Vul::We, 0, -2}, "2H");
  // This is an ASSERT because with fewer than three alternatives the indexing below would run past
  // the end.
  ASSERT_EQ(r.mAlternatives().size(), 3u);
  EXPECT_EQ(RangeText(r.mAlternatives()[0].m_Length[HEARTS]), "5-5");
  EXPECT_EQ(RangeText(r.mAlternatives()[1].m_Length[HEARTS]), "6-6");
  EXPECT_EQ(RangeText(r.mAlternatives()[2].m_Length[HEARTS]), "7-7");
  EXPECT_EQ(r.mAlternatives()[1].m_SuitHCP[HEARTS].min, 6);
  EXPECT_EQ(r.mAlternatives()[2].m_SuitHCP[HEARTS].min, 5);
}

// Both readings use preempt riskiness 1 and differ only in seat. Third seat lowers the HCP minimum
// from 4 to 3 and the honours needed in hearts from two to one, while the maximum of 10 does not
// move.
TEST(OpeningMeaning, StyleAWeakTwoInThirdSeatReadsOneRungBolder) {
  // Riskiness 1 in third seat counts as 2: only the base.
  const CMeaning third = Interpret({6, {kWeakTwos}, 2, Vul::None, 0, 1, true}, "2H").mAlternatives()[0];
  EXPECT_EQ(RangeText(third.m_HCP), "3-10");
  EXPECT_EQ(third.m_Honours[HEARTS].min, 1);
  const CMeaning first = Interpret({6, {kWeakTwos}, 0, Vul::None, 0, 1, true}, "2H").mAlternatives()[0];
  EXPECT_EQ(RangeText(first.m_HCP), "4-10");
  EXPECT_EQ(first.m_Honours[HEARTS].min, 2);
}

// The ptMin column is in half tricks, since m_PTx2 holds twice the playing tricks. 6C asks for 24,
// which is twelve tricks, and 7NT for 26, all thirteen; in fourth seat 7NT drops to 22, or eleven.
// 4S moves the other way, from 12 (six tricks) in first seat at equal vulnerability to 20 (ten) in
// fourth. A tpMin of 0 means no floor on total points.
TEST(OpeningMeaning, HigherBidsByLevelAndSeat) {
  struct Case {
    const char* call;
    OpeningSetup setup;
    int ptMin;
    int tpMin;
  };
  const Case cases[] = {
      {"4C", {6, {kNamyats}}, 16, 0},
      {"4D", {6, {kNamyats}}, 16, 15},
      {"4S", {6, {}, 0, Vul::They}, 12, 10},
      // Four of a major from six playing tricks and three more, two more at unfavourable
      // vulnerability, as the preempt's level counts them (it was read from a trick more).
      {"4S", {6, {}, 0, Vul::We}, 14, 13},
      {"4S", {6, {}, 0, Vul::None}, 12, 10},
      {"4S", {6, {}, 3}, 20, 16},
      {"5D", {6, {}, 0, Vul::We}, 18, 16},
      {"5S", {6, {}}, 22, 13},
      {"7NT", {6, {}, 3}, 22, 0},
      {"7NT", {6, {}}, 26, 0},
      {"6C", {6, {}}, 24, 0},
  };
  for (const Case& c : cases) {
    const CMeaning m = InterpretOpeningCall("Opening", c.setup, Call(c.call)).mAlternatives()[0];
    EXPECT_EQ(m.m_PTx2.min, c.ptMin) << c.call << " seat " << c.setup.seat;
    EXPECT_EQ(m.m_TP.min, c.tpMin) << c.call << " seat " << c.setup.seat;
  }
  const CEngineCallInfo gambling = Interpret({6, {kGambling}}, "3NT");
  EXPECT_EQ(gambling.mAlternatives()[1].m_Length[DIAMONDS].min, 7);
  // In the side suits the ace and king fields are -1, while the ace of diamonds stays 0, so the
  // denial covers the side suits and not the long suit.
  EXPECT_EQ(gambling.mAlternatives()[1].m_Ace[SPADES], -1);
  EXPECT_EQ(gambling.mAlternatives()[1].m_King[CLUBS], -1);
  EXPECT_EQ(gambling.mAlternatives()[1].m_Ace[DIAMONDS], 0);
}
