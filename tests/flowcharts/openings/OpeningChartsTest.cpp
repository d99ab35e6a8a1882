// The four opening charts as a group: registration with their keys, sound graphs, and the tables
// of hands that walk the La Majeure Cinquième, Forum D and Acol trees through every leaf.

#include <gtest/gtest.h>

#include "bidding/ComputeChart.h"
#include "flowcharts/openings/OpeningCharts.h"
#include "profile/BiddingConventionTables.h"
#include "tests/flowcharts/bench/ChartBench.h"
#include "tests/flowcharts/openings/OpeningTestSupport.h"

using namespace ConvSlot;
using namespace ConvValue;

// Compares a hand-written key table with the registered charts in three ways: lookup by id, size
// of the shape table, and number of appearances in the priority-ordered list. A change to a
// chart's priority, display key, title or node count has to be repeated here, otherwise this test
// fails.
TEST(OpeningCharts, RegisterWithTheirKeysAndSoundGraphs) {
  RegisterOpeningCharts();
  // The repeat gives the count at the end of the loop its meaning. If registration appended again,
  // the walk by priority would meet an id twice, while a lookup by id could still succeed and hide
  // it.
  RegisterOpeningCharts();  // a second call adds nothing
  // The expected registration data of one chart. The node count is compared with the size of its
  // shape table, so adding or removing a node fails the test until the number here is updated.
  struct Keys {
    const char* id;
    int priority;
    int displayKey;
    const char* title;
    std::size_t nodes;
  };
  // In these rows the display key is the priority less 21000: 23000 gives 2000 for LOpening. Both
  // numbers are checked separately, so moving a chart in the order means changing the two
  // together.
  const Keys keys[] = {
      {"Opening", 21000, 0, "Deciding on an Opening Bid", 41},
      {"AOpening", 22000, 1000, "Deciding on an Opening Bid (Acol)", 36},
      {"LOpening", 23000, 2000, "Deciding on an Opening Bid (La Majeure Cinquième)", 35},
      {"FOpening", 24000, 3000, "Deciding on an Opening Bid (Forum D)", 34},
  };
  // Paired with the key table by index alone, so both lists must keep the same order: Opening,
  // Acol, La Majeure Cinquième, Forum D. Swapping two entries here would compare one chart's node
  // count with another chart's table.
  const std::vector<ChartNodeShape>* shapes[] = {&OpeningChartShapes(), &OpeningAcolChartShapes(),
                                                 &OpeningMajeureCinquiemeChartShapes(), &OpeningForumDChartShapes()};
  // The bound is written out rather than taken from the arrays. A fifth chart added to both lists
  // would go unchecked until this number is raised.
  for (std::size_t i = 0; i < 4; ++i) {
    CComputeChart* chart = CComputeChart::mFind(keys[i].id);
    // Fatal on purpose, since the pointer is dereferenced in the next lines. A missing chart ends
    // the whole test here, and the charts after it are not examined in that run.
    ASSERT_NE(chart, nullptr) << keys[i].id;
    EXPECT_EQ(chart->mGetPriority(), keys[i].priority);
    EXPECT_EQ(chart->mGetDisplayKey(), keys[i].displayKey);
    EXPECT_EQ(chart->mGetTitle(), keys[i].title);
    // The text after the check is evaluated only when the expectation fails, which is when the
    // list has at least one entry. That is why front() can be used here without testing for an
    // empty list first.
    EXPECT_TRUE(chart->mCheckGraph().empty()) << keys[i].id << ": " << chart->mCheckGraph().front();
    EXPECT_EQ(shapes[i]->size(), keys[i].nodes) << keys[i].id;
    // Counts by walking the whole list instead of looking the id up, because a lookup yields one
    // chart however often it was entered. Zero means the chart is missing from the priority order,
    // two means it was registered again.
    int found = 0;
    for (CComputeChart* c = CComputeChart::mFirstByPriority(); c; c = c->mNextByPriority())
      if (c->mGetName() == keys[i].id) ++found;
    EXPECT_EQ(found, 1) << keys[i].id;
  }
  // These two checks run once, after the loop, and are reached only if all four charts were found,
  // since the fatal check in the loop returns from the test.
  EXPECT_TRUE(CheckRegisteredCharts({"Opening", "AOpening", "LOpening", "FOpening"}).empty());
  EXPECT_TRUE(CheckAllChartGraphs().empty());
}

// Asks all four charts about each system, so a row proves both that its own chart applies and that
// the other three stay out. Seven systems make 28 pairs, and each pair is tried with the auction
// still unopened and again after a 1H bid.
TEST(OpeningCharts, EachSystemHasExactlyOneOpeningChart) {
  struct Case {
    int system;
    const char* chart;
  };
  // Four systems share the chart "Opening"; Acol, La Majeure and Forum D have one of their own. A
  // new system needs a row here, or nothing in this test notices that no chart, or more than one,
  // applies to it.
  const Case cases[] = {{STANDARD_AMERICAN, "Opening"}, {TWO_OVER_ONE, "Opening"}, {SAYC, "Opening"},
                        {MOSCITO, "Opening"},           {ACOL, "AOpening"},        {LA_MAJEURE, "LOpening"},
                        {FORUM_D, "FOpening"}};
  for (const Case& c : cases)
    for (const char* id : {"Opening", "AOpening", "LOpening", "FOpening"}) {
      // A pass alone leaves the auction unopened, so the system decides the answer. The id is
      // wrapped in a std::string because comparing two character pointers would compare addresses
      // and not the text.
      EXPECT_EQ(OpeningChartApplies(id, {c.system}, {"P"}), std::string(id) == c.chart) << id << " for " << c.system;
      // Once somebody has bid, the expected answer is false for every chart, including the one
      // that applied a line earlier. Without this check a chart that looked only at the system
      // would pass the test.
      EXPECT_FALSE(OpeningChartApplies(id, {c.system}, {"P", "1H"})) << id << " after an opening";
    }
}

// ---------------------------------------------------------------------------------------------
// La Majeure Cinquième

namespace {

// Each path spells the answers from the root, one letter per question. Letter 5 is y in the
// Benjamin rows and letter 6 in the weak-two rows; the strong-two rows have n at both. Inserting a
// question therefore shifts every path that runs through it. The finest split is at the end of the
// tree: with weak twos, KQJ843 and the hand without an honour share fourteen letters and part at
// the fifteenth, 2S against a pass. Hands list spades, hearts, diamonds and clubs, with T for the
// ten.
const TreeCase kMajeure[] = {
    {"balanced 15", {9, {kRange15to17}}, "KQ4.A32.KJ54.Q32", "1NT", "y"},
    {"14 HCP with J-10 twice counts 15", {9, {kRange15to17}}, "KJT.A32.QJT4.K32", "1NT", "y"},
    {"14 HCP with J-10 once stays 14", {9, {kRange15to17}}, "KJ3.A32.QJT4.K32", "1D", "nnnnnnnnnny"},
    {"balanced 22", {9, {}}, "AK32.KQ3.AQ4.KJ2", "2NT", "ny"},
    {"seven clubs to A-K-Q-J", {9, {}}, "84.732.5.AKQJ643", "3NT", "nny"},
    {"Namyats", {9, {kNamyats}}, "AKQJ8743.K2.32.4", "4D", "nnny"},
    {"Benjamin weak two in spades", {9, {kBenjamin}}, "KQJ843.32.432.32", "2S", "nnnnyy"},
    {"Benjamin game force", {9, {kBenjamin}}, "AKQ2.AK3.KQ4.AJ2", "2D", "nnnnyny"},
    {"Benjamin 2C, balanced above the 2NT range", {9, {kBenjamin, k2NT20to21}}, "AK32.KQ3.AQ4.KJ2", "2C", "nnnnynny"},
    {"Benjamin, a five-card major", {9, {kBenjamin}}, "AKJ54.K3.Q82.976", "1S", "nnnnynnnnny"},
    {"weak twos, strong 2C", {9, {kWeakTwos}}, "AKQJ743.AK2.3.A2", "2C", "nnnnnyy"},
    {"weak twos, fourth-seat two-bid", {9, {kWeakTwos}, 3}, "32.AKJ432.K32.32", "2H", "nnnnnyny"},
    {"weak twos, Flannery", {9, {kWeakTwos, kFlannery}}, "KQ32.AJ954.K2.43", "2D", "nnnnnynny"},
    {"weak twos, Mini-Roman", {9, {kWeakTwos, kMiniRoman}}, "KQ43.A432.KJ43.2", "2D", "nnnnnynnny"},
    {"weak twos, a five-card major", {9, {kWeakTwos}}, "AKJ54.K3.Q82.976", "1S", "nnnnnynnnnnny"},
    {"strong twos, 2C", {9, {}}, "AKQ2.AK3.KQ4.AJ2", "2C", "nnnnnny"},
    {"strong two in spades", {9, {}}, "AKQJ743.K32.3.A2", "2S", "nnnnnnny"},
    {"eight hearts to K-Q-J", {9, {}}, "2.KQJ87432.432.2", "4H", "nnnnnnnny"},
    {"seven spades, three-level preempt", {9, {}}, "KQJ8743.32.432.2", "3S", "nnnnnnnnnyy"},
    {"seven spades, too strong to preempt", {9, {}}, "AKQ8743.K2.32.32", "1S", "nnnnnnnnnyny"},
    {"weak two at the end of the tree", {9, {kWeakTwos}}, "KQJ843.32.432.32", "2S", "nnnnnynnnnnnnyy"},
    {"nothing, strong twos", {9, {}}, "5432.432.432.32", "P", "nnnnnnnnnnnn"},
    {"nothing, weak twos", {9, {kWeakTwos}}, "5432.432.432.32", "P", "nnnnnynnnnnnnyn"},
};

}  // namespace

// The rows follow the question order of LOpening, so the id, the shape table and the case array
// must belong to the same chart. The bounds come from the array itself, so a new row is walked
// without a change here.
TEST(OpeningMajeureCinquiemeTree, EachCaseTakesItsPath) {
  WalkEveryCase("LOpening", OpeningMajeureCinquiemeChartShapes(), std::begin(kMajeure), std::end(kMajeure));
}

// The opening and the pass are read from the hands the strength test gives them at the
// partnership's rung: 13 HCP open on any shape, 12 HCP without a good suit pass, and the bolder
// rungs open light shapely hands.
TEST(OpeningMajeureCinquiemeTree, TheInterpretationOfEachComputedCallAdmitsTheHand) {
  // One hand run at one rung. The riskiness is the only setting that varies between rows; system,
  // seat and conventions stay as the bench provides them.
  struct Case {
    const char* what;
    int openingRisk;
    const char* hand;
    const char* call;
  };
  // The second and third rows use the same hand, K-J, Q, K, K for 4 + 2 + 3 + 3 = 12 HCP, to show
  // that it passes at the middle rung as well as at the cautious one. Turning the last king into
  // an ace gives 13 and a 1C opening. The five-five hand has only 5 + 5 = 10 HCP and opens because
  // the rung is 2.
  const Case cases[] = {
      {"13 HCP flat, 13 total points", 0, "KJ4.Q32.K54.A432", "1C"},
      {"12 HCP flat passes", 0, "KJ4.Q32.K54.K432", "P"},
      {"12 HCP flat, cautious", -2, "KJ4.Q32.K54.K432", "P"},
      {"five-five majors, 10 HCP, bold", 2, "KQ654.AJ943.2.32", "1S"},
      {"13 HCP with a five-card major, cautious", -2, "KJ954.Q32.K5.A32", "1S"},
  };
  for (const Case& c : cases) {
    // Built anew for each row, so a riskiness set for one hand cannot carry over into the next.
    chart_bench::CChartBench bench;
    bench.System(ConvValue::LA_MAJEURE);
    // Both profiles get the same value, so the result does not depend on which of them is
    // consulted for the opener and which for the reading of the call. With different values the
    // call could be chosen at one rung and interpreted at another.
    bench.Profile(0).m_openingRiskiness = c.openingRisk;
    bench.Profile(1).m_openingRiskiness = c.openingRisk;
    const chart_bench::sChartReport r = bench.Run("LOpening", c.hand);
    EXPECT_EQ(r.mCallText(), c.call) << c.what;
    // The call can be right while its interpretation excludes the very hand that made it, which
    // would mislead the partner. An empty text means no such mismatch was reported; otherwise the
    // failure message shows what did not fit.
    EXPECT_EQ(r.misfit, "") << c.what;
  }
}

// ---------------------------------------------------------------------------------------------
// Forum D

namespace {

// Flannery and Mini-Roman are asked about before the notrump ranges, so balanced 15 has the path
// nny here and y in the La Majeure table. Letter 8 is y in the weak-two rows and letter 9 in the
// Benjamin rows. A leaf may still compute its call: KQJ843 at the default riskiness and J98432 at
// -2 take the same path, nnnnnnnynnny, yet the first opens 2S and the second passes. The call
// column is therefore needed beside the path.
const TreeCase kForumD[] = {
    {"Flannery first", {12, {kFlannery}}, "KQ32.AJ954.K2.43", "2D", "y"},
    {"Mini-Roman", {12, {kMiniRoman}}, "KQ43.A432.KJ43.2", "2D", "ny"},
    {"balanced 15", {12, {kRange15to17}}, "KQ4.A32.KJ54.Q32", "1NT", "nny"},
    {"balanced 22", {12, {}}, "AK32.KQ3.AQ4.KJ2", "2NT", "nnny"},
    {"Gambling 3NT", {12, {kGambling}}, "84.732.5.AKQ8643", "3NT", "nnnny"},
    {"balanced 26", {12, {}}, "AKQ2.AK3.KQ4.AJ2", "3NT", "nnnnny"},
    {"Namyats", {12, {kNamyats}}, "AKQJ8743.K2.32.4", "4D", "nnnnnny"},
    {"weak twos, strong 2C", {12, {kWeakTwos}}, "AKQJ743.AK2.3.A2", "2C", "nnnnnnnyy"},
    {"weak twos, fourth-seat two-bid", {12, {kWeakTwos}, 3}, "32.AKJ432.K32.32", "2H", "nnnnnnnyny"},
    {"Benjamin 2D, a strong major one-suiter", {12, {kBenjamin}}, "AKQJ743.AK2.3.A2", "2D", "nnnnnnnnyy"},
    {"Benjamin 2C, balanced 26", {12, {kBenjamin}}, "AKQ2.AK3.KQ4.AJ2", "2C", "nnnnnnnnyny"},
    {"Benjamin, a five-card major", {12, {kBenjamin}}, "AKJ54.K3.Q82.976", "1S", "nnnnnnnnynnnyy"},
    {"strong twos, balanced 28", {12, {}}, "AKQ2.AKQ.KQ4.AJ2", "2C", "nnnnnnnnny"},
    {"strong two in spades", {12, {}}, "AKQJ743.K32.3.A2", "2S", "nnnnnnnnnny"},
    {"four-four minors", {12, {}}, "K32.A2.KJ32.Q432", "1D", "nnnnnnnnnnnyn"},
    {"weak two in spades", {12, {kWeakTwos}}, "KQJ843.32.432.32", "2S", "nnnnnnnynnny"},
    {"weak two too poor at riskiness -2",
     {12, {kWeakTwos}, 0, Vul::None, 0, -2},
     "J98432.K32.432.2",
     "P",
     "nnnnnnnynnny"},
    {"nine clubs in fourth seat, nine tricks", {12, {}, 3, Vul::None, -1}, "2.32.2.AKQJT8743", "3C", "nnnnnnnnnnnnnyy"},
    {"seven spades, six tricks", {12, {}}, "KQJ8743.32.432.2", "4S", "nnnnnnnnnnnnnyn"},
    {"nothing", {12, {}}, "5432.432.432.32", "P", "nnnnnnnnnnnnnn"},
};

}  // namespace

TEST(OpeningForumDTree, EachCaseTakesItsPath) {
  WalkEveryCase("FOpening", OpeningForumDChartShapes(), std::begin(kForumD), std::end(kForumD));
}

// ---------------------------------------------------------------------------------------------
// Acol

namespace {

// Preempts split by seat: after ten n and a y, the last letter is y in the fourth-seat rows and n
// in the first-seat row. On the fourth-seat path seven spades with six tricks pass and nine clubs
// with nine tricks open 3C, while the same spade hand opens 4S in first seat. Strong twos also
// share one path: A-K-Q-J seventh in spades opens 2S, but in clubs, with Multi in use, it opens
// 2D.
const TreeCase kAcol[] = {
    {"balanced 15", {8, {kRange15to17}}, "KQ4.A32.KJ54.Q32", "1NT", "y"},
    {"balanced 22", {8, {}}, "AK32.KQ3.AQ4.KJ2", "2NT", "ny"},
    {"balanced 26", {8, {}}, "AKQ2.AK3.KQ4.AJ2", "3NT", "nny"},
    {"Multi-Roman 4-4-4-1 of 18", {8, {kMultiRoman}}, "AKQ3.KQ43.KJ43.2", "2D", "nnny"},
    {"Namyats", {8, {kNamyats}}, "AKQJ8743.K2.32.4", "4D", "nnnny"},
    {"Benjamin weak two in spades", {8, {kBenjamin}}, "KQJ843.32.432.32", "2S", "nnnnnyy"},
    {"Benjamin game force, balanced 28", {8, {kBenjamin}}, "AKQ2.AKQ.KQ4.AJ2", "2D", "nnnnnyny"},
    {"Benjamin 2C, eight tricks in spades", {8, {kBenjamin}}, "AKQJ743.K32.3.A2", "2C", "nnnnnynny"},
    {"Benjamin, a five-card major", {8, {kBenjamin}}, "AKJ54.K3.Q82.976", "1S", "nnnnnynnny"},
    {"weak twos, strong 2C", {8, {kWeakTwos}}, "AKQJ743.AK2.3.A2", "2C", "nnnnnnyy"},
    {"weak twos, fourth-seat two-bid", {8, {kWeakTwos}, 3}, "32.AKJ432.K32.32", "2H", "nnnnnnyny"},
    {"weak twos, Flannery", {8, {kWeakTwos, kFlannery}}, "KQ32.AJ954.K2.43", "2D", "nnnnnnynny"},
    {"weak twos, Mini-Roman", {8, {kWeakTwos, kMiniRoman}}, "KQ43.A432.KJ43.2", "2D", "nnnnnnynnny"},
    {"strong twos, balanced 28", {8, {}}, "AKQ2.AKQ.KQ4.AJ2", "2C", "nnnnnnny"},
    {"strong two in spades", {8, {}}, "AKQJ743.K32.3.A2", "2S", "nnnnnnnny"},
    {"strong clubs go through 2D with Multi", {8, {kMulti}}, "3.K32.A2.AKQJ743", "2D", "nnnnnnnny"},
    {"four-four in the majors", {8, {}}, "KQ32.AJ32.K32.32", "1H", "nnnnnnnnny"},
    {"seven spades in fourth seat, six tricks", {8, {}, 3}, "KQJ8743.32.432.2", "P", "nnnnnnnnnnyy"},
    {"nine clubs in fourth seat, nine tricks", {8, {}, 3, Vul::None, -1}, "2.32.2.AKQJT8743", "3C", "nnnnnnnnnnyy"},
    {"seven spades, six tricks", {8, {}}, "KQJ8743.32.432.2", "4S", "nnnnnnnnnnyn"},
    {"Multi with a weak two in spades", {8, {kMulti}}, "KQJ843.32.432.32", "2D", "nnnnnnnnnnny"},
    {"weak two at the end of the tree", {8, {kWeakTwos}}, "KQJ843.32.432.32", "2S", "nnnnnnynnnnnnnyy"},
    {"nothing", {8, {}}, "5432.432.432.32", "P", "nnnnnnnnnnnnn"},
};

}  // namespace

TEST(OpeningAcolTree, EachCaseTakesItsPath) {
  WalkEveryCase("AOpening", OpeningAcolChartShapes(), std::begin(kAcol), std::end(kAcol));
}

// ---------------------------------------------------------------------------------------------
// Interpretations of the three other systems

namespace {

// One call read under one setup. There is no hand in it: the expected text describes what the call
// means to the table, not what a particular holder had.
struct CodeCase {
  const char* chart;
  const char* what;
  OpeningSetup setup;
  const char* call;
  // Compared as one piece of text, so a difference in any part of it fails the row. The first
  // number is the engine code, 0 for a pass and 1 for a natural one-level opening.
  const char* codes;
};

// Several rows set two conventions that both want 2D, to fix which one wins. In Forum D, Flannery
// gives way to Benjamin (1 d2 GF A) but replaces the weak two (41 d41 A). In Acol, Multi beside
// weak twos leaves 2D with d42, and beside Benjamin gives d90. The count before the slash can
// depend on the seat: 2S under FIVE_CARDS_IN_THIRD_SEAT has 2 in first seat and 3 in third.
const CodeCase kCodes[] = {
    {"LOpening", "pass", {9}, "P", "0 d0 a0 1/0"},
    {"LOpening", "1NT", {9}, "1NT", "1 d0 a0 1/0"},
    {"LOpening", "1C", {9}, "1C", "1 d0 a0 2/0"},
    {"LOpening", "1D", {9}, "1D", "1 d0 a0 2/0"},
    {"LOpening", "1S", {9}, "1S", "1 d0 a0 1/0"},
    {"LOpening", "2D Flannery", {9, {kFlannery}}, "2D", "41 d41 A a0 1/0"},
    {"LOpening", "2D Mini-Roman", {9, {kMiniRoman}}, "2D", "180 d204 A a0 4/0"},
    {"LOpening", "2D weak two", {9, {kWeakTwos}}, "2D", "1 d42 a0 1/0"},
    {"LOpening", "2C with weak twos", {9, {kWeakTwos}}, "2C", "1 d2 GF a0 3/0"},
    {"LOpening", "2C with strong twos", {9}, "2C", "1 d2 GF a0 1/0"},
    {"LOpening", "2C Benjamin", {9, {kBenjamin}}, "2C", "1 d2 F A a0 1/0"},
    {"LOpening", "2D Benjamin", {9, {kBenjamin}}, "2D", "1 d2 GF A a0 1/0"},
    {"LOpening", "2S strong two", {9}, "2S", "1 d3 F A a0 1/0"},
    {"LOpening",
     "2S Benjamin style B, third seat",
     {9, {kBenjamin, {WEAK_TWO_LENGTH, FIVE_CARDS_IN_THIRD_SEAT}}, 2},
     "2S",
     "1 d42 a0 3/0"},
    {"LOpening",
     "2S Benjamin style B, first seat",
     {9, {kBenjamin, {WEAK_TWO_LENGTH, FIVE_CARDS_IN_THIRD_SEAT}}},
     "2S",
     "1 d42 a0 2/0"},
    {"LOpening", "3NT", {9}, "3NT", "126 d1 A a0 2/0"},
    {"LOpening", "3C six-card preempts", {9, {{PREEMPT_LENGTH, SIX_CARDS_IN_MINOR}}}, "3C", "1 d0 a0 3/0"},
    {"LOpening", "4C Namyats", {9, {kNamyats}}, "4C", "184 d227 A a0 1/0"},
    {"LOpening", "4NT", {9}, "4NT", "14 d0 GF a0 1/0"},
    {"FOpening", "1NT", {12}, "1NT", "1 d0 a1 1/0"},
    {"FOpening", "1C", {12}, "1C", "1 d0 a0 2/0"},
    {"FOpening", "2C Benjamin", {12, {kBenjamin}}, "2C", "1 d2 F A a0 1/0"},
    {"FOpening", "2D Benjamin with Flannery", {12, {kBenjamin, kFlannery}}, "2D", "1 d2 GF A a0 1/0"},
    {"FOpening", "2D weak twos with Flannery", {12, {kWeakTwos, kFlannery}}, "2D", "41 d41 A a0 1/0"},
    {"FOpening", "2D weak twos with Mini-Roman", {12, {kWeakTwos, kMiniRoman}}, "2D", "180 d204 A a0 4/0"},
    {"FOpening", "2D strong twos with Flannery", {12, {kFlannery}}, "2D", "1 d43 F A a0 1/0"},
    {"FOpening", "2C weak twos", {12, {kWeakTwos}}, "2C", "1 d2 GF a0 1/0"},
    {"FOpening", "2C strong twos", {12}, "2C", "1 d2 GF a0 1/0"},
    {"FOpening", "2H weak two", {12, {kWeakTwos}}, "2H", "1 d42 a0 1/0"},
    {"FOpening", "3NT Gambling", {12, {kGambling}}, "3NT", "126 d1 A a0 1/0"},
    {"FOpening", "4NT", {12}, "4NT", "14 d27 GF a0 1/0"},
    {"FOpening", "4D Namyats", {12, {kNamyats}}, "4D", "184 d227 A a0 1/0"},
    {"AOpening", "pass", {8}, "P", "0 d0 a0 1/0"},
    {"AOpening", "1NT", {8}, "1NT", "1 d0 a1 1/0"},
    {"AOpening", "2D weak twos with Multi", {8, {kWeakTwos, kMulti}}, "2D", "1 d42 a0 1/0"},
    {"AOpening", "2D Benjamin with Multi", {8, {kBenjamin, kMulti}}, "2D", "1 d90 A a0 1/0"},
    {"AOpening", "2D Mini-Multi", {8, {{ARTIFICIAL_TWO_LEVEL_OPENINGS, MINI_MULTI}}}, "2D", "1 d91 A a0 1/0"},
    {"AOpening", "2D Multi-Roman", {8, {kMultiRoman}}, "2D", "1 d92 A a0 1/0"},
    {"AOpening", "2D Flannery", {8, {kWeakTwos, kFlannery}}, "2D", "41 d41 A a0 1/0"},
    {"AOpening", "2C weak twos", {8, {kWeakTwos}}, "2C", "1 d2 GF a0 3/0"},
    {"AOpening", "2C Benjamin", {8, {kBenjamin}}, "2C", "1 d2 F A a0 1/0"},
    {"AOpening", "2C strong twos", {8}, "2C", "1 d2 GF a0 1/0"},
    {"AOpening", "2D Benjamin", {8, {kBenjamin}}, "2D", "1 d2 GF A a0 1/0"},
    {"AOpening", "2H strong two", {8}, "2H", "1 d3 GF A a0 1/0"},
    {"AOpening", "3NT Gambling", {8, {kGambling}}, "3NT", "1 d1 A a0 2/0"},
    {"AOpening", "3H style B, six-card preempts", {8, {{PREEMPT_LENGTH, ALWAYS_SIX_CARDS}}}, "3H", "1 d0 a0 3/0"},
    {"AOpening", "4C Namyats", {8, {kNamyats}}, "4C", "184 d227 A a0 1/0"},
    {"AOpening", "4NT", {8}, "4NT", "14 d0 GF a0 1/0"},
};

}  // namespace

// The calls are interpreted directly, without dealing a hand or walking a tree, so this also
// covers bids that no row of the tree tables makes, such as 4NT. Failures are not fatal, and one
// run lists every row that differs.
TEST(OpeningCharts, CodesFlagsAndCountsOfTheOtherSystems) {
  for (const CodeCase& c : kCodes)
    EXPECT_EQ(Codes(InterpretOpeningCall(c.chart, c.setup, Call(c.call))), c.codes) << c.chart << ": " << c.what;
}

namespace {

// One range of the first (or given) alternative of an interpretation.
struct RangeCase {
  // The chart id must match the system in the setup: the rows pair Opening with 6, Acol with 8, La
  // Majeure with 9 and Forum D with 12.
  const char* chart;
  const char* what;
  OpeningSetup setup;
  const char* call;
  // Counted from 0. Alternatives are addressed by position, so reordering those of a call breaks
  // its rows even if the set of meanings is unchanged: the short-club reading of 1C in LOpening is
  // expected at 1.
  std::size_t alternative;
  // PTx2 holds playing tricks doubled, which lets half tricks stay whole numbers: the 13-16 of the
  // Namyats 4H is six and a half to eight tricks, and the upper limit 26 is all thirteen.
  enum Field { TP, HCP, PTx2, Length, SuitHcp } field;  // the last two in the suit below
  // Rows for TP, HCP and PTx2 put 0 here only to fill the place; the test does not use it for
  // them.
  int suit;
  // Lowest and highest value, both included. An open end is written as the natural limit: 13 for a
  // length, 37 for points, 26 for doubled tricks.
  const char* range;
};

// Many rows come in pairs that differ in one setting, so a failure points at that setting. Seat:
// the La Majeure 2H at riskiness 1 starts at 4 HCP in first seat and at 3 in third. Vulnerability:
// 3H in style A at riskiness 2 asks for 3 HCP in hearts when unfavourable and 1 when favourable.
// Convention: with six-card preempts in the minors, 2D stops at 10, five playing tricks, while 2H
// runs on to 26. The last setup member, true, selects style A; rows without it are read in style
// B.
const RangeCase kRanges[] = {
    {"Opening",
     "1C style A, three-four clubs: diamonds",
     {6, {}, 0, Vul::None, 0, 0, true},
     "1C",
     2,
     RangeCase::Length,
     DIAMONDS,
     "0-3"},
    {"Opening", "1C style B, three-four clubs: diamonds", {6}, "1C", 2, RangeCase::Length, DIAMONDS, "0-4"},
    {"Opening", "Benjamin 2H fourth seat HCP", {6, {kBenjamin}, 3}, "2H", 0, RangeCase::HCP, 0, "9-13"},
    {"Opening", "Benjamin 2H fourth seat TP", {6, {kBenjamin}, 3}, "2H", 0, RangeCase::TP, 0, "11-15"},
    {"Opening", "Benjamin 2H first seat TP", {6, {kBenjamin}}, "2H", 0, RangeCase::TP, 0, "7-15"},
    {"Opening",
     "3H style A, riskiness -1, equal",
     {6, {}, 0, Vul::None, 0, -1, true},
     "3H",
     0,
     RangeCase::SuitHcp,
     HEARTS,
     "5-10"},
    {"Opening",
     "3H style A, riskiness -2, unfavourable",
     {6, {}, 0, Vul::We, 0, -2, true},
     "3H",
     0,
     RangeCase::SuitHcp,
     HEARTS,
     "6-10"},
    {"Opening",
     "3H style A, riskiness 2, unfavourable",
     {6, {}, 0, Vul::We, 0, 2, true},
     "3H",
     0,
     RangeCase::SuitHcp,
     HEARTS,
     "3-10"},
    {"Opening",
     "3H style A, riskiness 2, favourable",
     {6, {}, 0, Vul::They, 0, 2, true},
     "3H",
     0,
     RangeCase::SuitHcp,
     HEARTS,
     "1-10"},
    {"Opening",
     "3H style A, other major",
     {6, {}, 0, Vul::None, 0, 0, true},
     "3H",
     0,
     RangeCase::Length,
     SPADES,
     "0-3"},
    {"Opening",
     "3H style B denies a four-card spade suit",
     {6, {{WEAK_TWO_DENIES_FOUR_CARD_MAJOR, IS_ON}}},
     "3H",
     0,
     RangeCase::Length,
     SPADES,
     "0-3"},
    {"Opening", "3H style B third seat reads bolder", {6, {}, 2}, "3H", 0, RangeCase::SuitHcp, HEARTS, "2-10"},
    {"Opening",
     "2D style B with six-card preempts in minors",
     {6, {kWeakTwos, {PREEMPT_LENGTH, SIX_CARDS_IN_MINOR}}},
     "2D",
     0,
     RangeCase::PTx2,
     0,
     "0-10"},
    {"Opening",
     "2H style B with six-card preempts in minors",
     {6, {kWeakTwos, {PREEMPT_LENGTH, SIX_CARDS_IN_MINOR}}},
     "2H",
     0,
     RangeCase::PTx2,
     0,
     "0-26"},
    {"Opening", "strong 2S", {6}, "2S", 0, RangeCase::PTx2, 0, "16-26"},
    {"Opening", "weak two fourth seat", {6, {kWeakTwos}, 3}, "2S", 0, RangeCase::HCP, 0, "10-14"},
    // The strength test passes 12 HCP without a good suit, and 13 total points below 14.
    {"LOpening", "pass HCP", {9, {}, 0, Vul::None, 2, 2}, "P", 0, RangeCase::HCP, 0, "0-12"},
    {"LOpening", "pass TP", {9, {}, 0, Vul::None, 2, 2}, "P", 0, RangeCase::TP, 0, "0-13"},
    {"LOpening", "1H hearts", {9}, "1H", 0, RangeCase::Length, HEARTS, "5-13"},
    // The middle rung opens any 14 total points, from 10 HCP; the cautious rung asks for 12.
    {"LOpening", "1H HCP", {9}, "1H", 0, RangeCase::HCP, 0, "10-22"},
    {"LOpening", "1H HCP, cautious", {9, {}, 0, Vul::None, -2}, "1H", 0, RangeCase::HCP, 0, "12-22"},
    {"LOpening", "1H HCP, bold", {9, {}, 0, Vul::None, 2}, "1H", 0, RangeCase::HCP, 0, "8-22"},
    {"LOpening", "1H TP", {9}, "1H", 0, RangeCase::TP, 0, "13-23"},
    {"LOpening", "1C short clubs", {9}, "1C", 1, RangeCase::Length, CLUBS, "3-4"},
    {"LOpening", "1D three diamonds", {9}, "1D", 1, RangeCase::Length, DIAMONDS, "3-3"},
    {"LOpening", "2NT under Benjamin", {9, {kBenjamin}}, "2NT", 0, RangeCase::HCP, 0, "20-21"},
    {"LOpening", "2NT majors", {9, {{ALLOW_FIVE_CARD_MAJOR_1NT, IS_ON}}}, "2NT", 0, RangeCase::Length, SPADES, "2-4"},
    {"LOpening", "2C strong twos HCP", {9}, "2C", 0, RangeCase::HCP, 0, "23-37"},
    {"LOpening",
     "2H third seat r 1 reads r 2",
     {9, {kWeakTwos}, 2, Vul::None, 0, 1},
     "2H",
     0,
     RangeCase::HCP,
     0,
     "3-10"},
    {"LOpening", "2H first seat r 1", {9, {kWeakTwos}, 0, Vul::None, 0, 1}, "2H", 0, RangeCase::HCP, 0, "4-10"},
    {"LOpening", "2H Benjamin fourth seat, side suits", {9, {kBenjamin}, 3}, "2H", 0, RangeCase::Length, SPADES, "0-3"},
    {"LOpening",
     "2S Benjamin style A, TP from HCP",
     {9, {kBenjamin}, 0, Vul::None, 0, 0, true},
     "2S",
     0,
     RangeCase::TP,
     0,
     "7-12"},
    {"LOpening", "2S Benjamin style B, seven spades", {9, {kBenjamin}}, "2S", 0, RangeCase::Length, SPADES, "7-7"},
    {"LOpening", "4H without Namyats", {9}, "4H", 0, RangeCase::TP, 0, "12-20"},
    {"LOpening", "3H style A favourable HCP", {9, {}, 0, Vul::They, 0, 0, true}, "3H", 0, RangeCase::HCP, 0, "4-10"},
    {"LOpening", "3H style A favourable TP", {9, {}, 0, Vul::They, 0, 0, true}, "3H", 0, RangeCase::TP, 0, "9-14"},
    {"LOpening", "3C style A vulnerable", {9, {}, 0, Vul::We, 0, 0, true}, "3C", 0, RangeCase::HCP, 0, "8-10"},
    {"LOpening",
     "3H style B vulnerable lowers the riskiness",
     {9, {}, 0, Vul::We, 0, 0},
     "3H",
     0,
     RangeCase::SuitHcp,
     HEARTS,
     "4-10"},
    {"LOpening", "3H style B not vulnerable", {9, {}, 0, Vul::None, 0, 0}, "3H", 0, RangeCase::SuitHcp, HEARTS, "3-10"},
    {"LOpening", "5D", {9}, "5D", 0, RangeCase::PTx2, 0, "22-26"},
    {"LOpening", "7NT", {9}, "7NT", 0, RangeCase::PTx2, 0, "26-26"},
    {"FOpening", "pass at riskiness -2, HCP", {12, {}, 0, Vul::None, -2}, "P", 0, RangeCase::HCP, 0, "0-12"},
    {"FOpening", "pass at riskiness -2, TP", {12, {}, 0, Vul::None, -2}, "P", 0, RangeCase::TP, 0, "0-37"},
    {"FOpening", "pass at riskiness 2, third seat", {12, {}, 2, Vul::None, 2}, "P", 0, RangeCase::HCP, 0, "0-9"},
    {"FOpening", "pass at riskiness -1", {12, {}, 0, Vul::None, -1}, "P", 0, RangeCase::TP, 0, "0-13"},
    {"FOpening", "1H at riskiness -1, third seat", {12, {}, 2, Vul::None, -1}, "1H", 0, RangeCase::HCP, 0, "11-22"},
    // From the middle rung 10 HCP with good suits open below 12 total points.
    {"FOpening", "1H at riskiness 1", {12, {}, 0, Vul::None, 1}, "1H", 0, RangeCase::TP, 0, "10-37"},
    {"FOpening", "1H at riskiness 0, HCP", {12}, "1H", 0, RangeCase::HCP, 0, "10-22"},
    {"FOpening", "1H at riskiness 0, fourth seat", {12, {}, 3}, "1H", 0, RangeCase::HCP, 0, "9-22"},
    {"FOpening", "1D second alternative clubs", {12}, "1D", 1, RangeCase::Length, CLUBS, "0-3"},
    {"FOpening", "2NT spades", {12}, "2NT", 0, RangeCase::Length, SPADES, "2-5"},
    {"FOpening", "3NT balanced TP", {12}, "3NT", 0, RangeCase::TP, 0, "25-28"},
    {"FOpening", "weak two fourth seat", {12, {kWeakTwos}, 3}, "2H", 0, RangeCase::HCP, 0, "11-14"},
    {"FOpening", "weak two at riskiness 2", {12, {kWeakTwos}, 0, Vul::None, 0, 2}, "2H", 0, RangeCase::HCP, 0, "3-10"},
    {"FOpening",
     "weak two at riskiness -2",
     {12, {kWeakTwos}, 0, Vul::None, 0, -2},
     "2H",
     0,
     RangeCase::HCP,
     0,
     "4-10"},
    {"FOpening",
     "weak two, cautious opener",
     {12, {kWeakTwos}, 0, Vul::None, -1, 0},
     "2H",
     0,
     RangeCase::HCP,
     0,
     "5-11"},
    // The three-level preempt from the playing tricks its level is counted from: five at
    // unfavourable vulnerability, four otherwise (it was read from seven and six).
    {"FOpening", "3S unfavourable", {12, {}, 0, Vul::We}, "3S", 0, RangeCase::PTx2, 0, "10-26"},
    {"FOpening", "3S fourth seat", {12, {}, 3}, "3S", 0, RangeCase::PTx2, 0, "18-26"},
    {"FOpening", "4H Namyats", {12, {kNamyats}}, "4H", 0, RangeCase::PTx2, 0, "13-16"},
    {"FOpening", "6C", {12}, "6C", 0, RangeCase::PTx2, 0, "24-26"},
    {"AOpening", "1NT has no TP bound", {8}, "1NT", 0, RangeCase::TP, 0, "0-37"},
    // Below the middle rung 13 total points (12 in third seat); from it on the strength test opens
    // 12 total points with good suits, and 10 in third seat.
    {"AOpening", "1H first seat, cautious", {8, {}, 0, Vul::None, -1}, "1H", 0, RangeCase::TP, 0, "13-37"},
    {"AOpening", "1H third seat, cautious", {8, {}, 2, Vul::None, -1}, "1H", 0, RangeCase::TP, 0, "12-37"},
    {"AOpening", "1H first seat", {8}, "1H", 0, RangeCase::TP, 0, "12-37"},
    {"AOpening", "1H third seat", {8, {}, 2}, "1H", 0, RangeCase::TP, 0, "10-37"},
    {"AOpening", "1H first seat HCP", {8}, "1H", 0, RangeCase::HCP, 0, "9-21"},
    {"AOpening", "1H first seat HCP, cautious", {8, {}, 0, Vul::None, -1}, "1H", 0, RangeCase::HCP, 0, "12-21"},
    {"AOpening", "1H hearts", {8}, "1H", 0, RangeCase::Length, HEARTS, "4-13"},
    {"AOpening", "2C weak twos, balanced", {8, {kWeakTwos}}, "2C", 1, RangeCase::HCP, 0, "25-37"},
    {"AOpening", "weak two third seat r 1", {8, {kWeakTwos}, 2, Vul::None, 0, 1}, "2H", 0, RangeCase::HCP, 0, "3-10"},
    {"AOpening", "weak two fourth seat, side suits", {8, {kWeakTwos}, 3}, "2H", 0, RangeCase::Length, SPADES, "0-13"},
    {"AOpening", "Benjamin 2H fourth seat, side suits", {8, {kBenjamin}, 3}, "2H", 0, RangeCase::Length, SPADES, "0-3"},
    {"AOpening",
     "Mini-Multi fourth seat",
     {8, {{ARTIFICIAL_TWO_LEVEL_OPENINGS, MINI_MULTI}}, 3},
     "2D",
     0,
     RangeCase::TP,
     0,
     "11-13"},
    {"AOpening", "4D Namyats", {8, {kNamyats}}, "4D", 0, RangeCase::TP, 0, "15-37"},
    {"AOpening", "4S favourable PT2", {8, {}, 0, Vul::They}, "4S", 0, RangeCase::PTx2, 0, "12-26"},
    {"AOpening", "4S favourable TP", {8, {}, 0, Vul::They}, "4S", 0, RangeCase::TP, 0, "10-37"},
    {"AOpening", "5D fourth seat PT2", {8, {}, 3}, "5D", 0, RangeCase::PTx2, 0, "22-26"},
    {"AOpening", "5D fourth seat TP held to 10", {8, {}, 3}, "5D", 0, RangeCase::TP, 0, "10-37"},
    // Four playing tricks when not unfavourable, as the level is counted (it was read from six).
    {"AOpening", "3S style A vulnerable both", {8, {}, 0, Vul::Both, 0, 0, true}, "3S", 0, RangeCase::PTx2, 0, "8-26"},
    {"AOpening", "7NT fourth seat", {8, {}, 3}, "7NT", 0, RangeCase::PTx2, 0, "22-26"},
    {"AOpening", "7NT first seat", {8}, "7NT", 0, RangeCase::PTx2, 0, "26-26"},
};

}  // namespace

// Reads one range out of one alternative per row, so a row stays valid when other parts of the
// same interpretation change. The full set of flags and counts is left to the codes table.
TEST(OpeningCharts, RangesOfTheOtherSystems) {
  for (const RangeCase& c : kRanges) {
    const CEngineCallInfo r = InterpretOpeningCall(c.chart, c.setup, Call(c.call));
    // Guards the indexing in the next line. It is fatal, so a call with too few alternatives ends
    // the test and the rows after it are not checked until that is put right.
    ASSERT_LT(c.alternative, r.mAlternatives().size()) << c.chart << ": " << c.what;
    const CMeaning& m = r.mAlternatives()[c.alternative];
    // The last branch also catches whatever is not named above it. A new enumerator added to Field
    // without a branch of its own would silently be read as the points in a suit, with the suit
    // index of a row that may have meant none.
    const sRange& range = c.field == RangeCase::TP       ? m.m_TP
                          : c.field == RangeCase::HCP    ? m.m_HCP
                          : c.field == RangeCase::PTx2   ? m.m_PTx2
                          : c.field == RangeCase::Length ? m.m_Length[c.suit]
                                                         : m.m_SuitHCP[c.suit];
    // Comparing the text checks both ends at once and prints them readably: a lower limit that
    // slipped by one shows as "11-22" against "10-22".
    EXPECT_EQ(RangeText(range), c.range) << c.chart << ": " << c.what;
  }
}

// Covers a call whose alternatives are split by length, each with an exact number of spades. The
// points go the other way: the seventh card lowers the minimum from 6 HCP to 5, so merging the
// alternatives into one range would lose that link.
TEST(OpeningCharts, BenjaminStyleBAtTheLowestRungHasFiveSixAndSevenCards) {
  // Every setting here pulls towards caution except the length: vulnerable against not, and a
  // preempt riskiness of -2. ALWAYS_FIVE_CARDS is what brings in the five-card reading, in first
  // seat too.
  const OpeningSetup setup{8, {kBenjamin, {WEAK_TWO_LENGTH, ALWAYS_FIVE_CARDS}}, 0, Vul::We, 0, -2};
  const CEngineCallInfo r = InterpretOpeningCall("AOpening", setup, Call("2S"));
  // Must hold before the indexes 0 to 2 are used below, hence fatal.
  ASSERT_EQ(r.mAlternatives().size(), 3u);
  EXPECT_EQ(RangeText(r.mAlternatives()[0].m_Length[SPADES]), "5-5");
  EXPECT_EQ(RangeText(r.mAlternatives()[1].m_Length[SPADES]), "6-6");
  EXPECT_EQ(RangeText(r.mAlternatives()[2].m_Length[SPADES]), "7-7");
  EXPECT_EQ(r.mAlternatives()[1].m_HCP.min, 6);
  EXPECT_EQ(r.mAlternatives()[2].m_HCP.min, 5);
}

// ---------------------------------------------------------------------------------------------
// Edge cases of the three other trees (calls only)

namespace {

// Like the tree tables but without a path, so questions can be reordered or added and these rows
// still hold as long as the hand gets the same call.
struct CallCase {
  const char* chart;
  const char* what;
  OpeningSetup setup;
  const char* hand;
  const char* call;
};

// Neighbouring rows often change one card or one switch. In Forum D, six clubs and five hearts
// open 1H with 11 HCP and 1C with 12. AKQ54.KQ3.AQ4.K2, 23 HCP, opens 2C in La Majeure but 2NT in
// Acol, even with the five-card-major switch off, which there stops only 1NT. In Acol a balanced
// 26 opens 2C once Gambling is on, and 3NT again when GOREN is added. For the rule of twenty, 10
// HCP with five-five opens, while 9 HCP with six-five also adds up to 20 and passes.
const CallCase kEdges[] = {
    {"LOpening", "five-card major never opens 2NT", {9}, "AKQ54.KQ3.AQ4.K2", "2C"},
    {"LOpening", "seven clubs to A-K-Q only", {9}, "84.732.5.AKQ8643", "3C"},
    {"LOpening", "eight clubs to A-K-Q, singleton outside king", {9}, "K.732.5.AKQ86432", "3NT"},
    {"LOpening", "Benjamin weak 2S with two hearts", {9, {kBenjamin}}, "KQJ843.J3.432.32", "2S"},
    {"LOpening", "Benjamin weak 2S refused with four hearts", {9, {kBenjamin}}, "KQJ843.J432.43.2", "P"},
    {"LOpening", "Flannery hand with strong twos opens 1H", {9, {kFlannery}}, "KQ32.AJ954.Q2.43", "1H"},
    {"LOpening", "five spades six clubs, 18 TP", {9}, "AKJ54.-.A2.KQJ432", "1C"},
    {"LOpening", "three-three minors", {9}, "AK32.Q43.K32.J32", "1C"},
    {"LOpening", "weak two in fourth seat below 9 HCP", {9, {kWeakTwos}, 3}, "KQJ843.32.432.32", "P"},
    {"FOpening", "Flannery inside the 1NT range", {12, {kFlannery, kRange15to17}}, "KQ32.AJ954.KQ.43", "2D"},
    {"FOpening", "five spades four hearts is no Flannery", {12, {kFlannery}}, "AJ954.KQ32.K2.43", "1S"},
    {"FOpening", "Mini-Roman refuses 5-4-3-1", {12, {kMiniRoman}}, "KQ432.AJ32.K32.2", "1S"},
    {"FOpening", "Gambling with A-K-J and six small refused", {12, {kGambling}}, "84.732.5.AKJ8643", "3C"},
    {"FOpening", "Gambling with A-K-J and eight clubs", {12, {kGambling}}, "84.73.5.AKJ86432", "3NT"},
    {"FOpening", "five-five clubs and spades", {12}, "AQ432.2.32.KQ432", "1C"},
    {"FOpening", "six clubs five hearts, 11 HCP", {12}, "2.AQ432.2.KQ5432", "1H"},
    {"FOpening", "six clubs five hearts, 12 HCP", {12}, "2.AQ432.2.AQ5432", "1C"},
    {"FOpening", "nine clubs in fourth seat, eight tricks", {12, {}, 3, Vul::None, -1}, "2.32.2.KQJT98743", "P"},
    {"AOpening", "five-card major in the 1NT range, allowed", {8, {kRange15to17}}, "AQJ54.K32.Q32.K2", "1NT"},
    {"AOpening",
     "five-card major in the 1NT range, not allowed",
     {8, {kRange15to17, {ALLOW_FIVE_CARD_MAJOR_1NT, IS_OFF}}},
     "AQJ54.K32.Q32.K2",
     "1S"},
    {"AOpening",
     "five-card major in the 2NT range",
     {8, {{ALLOW_FIVE_CARD_MAJOR_1NT, IS_OFF}}},
     "AKQ54.KQ3.AQ4.K2",
     "2NT"},
    {"AOpening", "5-4-2-2 of 26 never opens 3NT", {8}, "AK.AK.KQJ32.KQJ2", "2C"},
    {"AOpening", "Gambling on: balanced 26 goes on", {8, {kGambling}}, "AKQ2.AK3.KQ4.AJ2", "2C"},
    {"AOpening",
     "Gambling and Goren: balanced 26 opens 3NT",
     {8, {kGambling, {GOREN, IS_ON}}},
     "AKQ2.AK3.KQ4.AJ2",
     "3NT"},
    {"AOpening", "Gambling: seven clubs to A-K-Q", {8, {kGambling}}, "84.732.5.AKQ8643", "3NT"},
    {"AOpening", "Gambling: an outside ace", {8, {kGambling}}, "A4.732.5.AKQ8643", "1C"},
    {"AOpening", "Multi-Roman under Benjamin", {8, {kMultiRoman, kBenjamin}}, "AKQ3.KQ43.KJ43.2", "2D"},
    {"AOpening", "weak twos, 4-4-4-1 with 25 TP", {8, {kWeakTwos}}, "AKQ2.AKQ2.KQ32.2", "2C"},
    {"AOpening", "4-4-4-1 with a singleton club", {8}, "KQ32.AJ32.K432.2", "1H"},
    {"AOpening", "4-4-4-1 with a singleton spade", {8}, "2.KQ32.AJ32.K432", "1H"},
    {"AOpening", "5-5 in the majors", {8}, "AKJ54.KQ432.2.32", "1S"},
    {"AOpening", "Flannery hand with strong twos", {8, {kFlannery}}, "KQ32.AJ954.K2.43", "1H"},
    {"AOpening", "rule of twenty at 1, five-five minors", {8, {}, 0, Vul::None, 1}, "2.32.KJ432.KQJ32", "1D"},
    {"AOpening", "rule of twenty at 1, six clubs five diamonds", {8, {}, 0, Vul::None, 1}, "2.2.KJ432.KQ9432", "P"},
};

}  // namespace

// Judges only the final call. A hand that reaches the right bid through an unintended leaf passes
// here, which is why the tree tables check paths separately.
TEST(OpeningCharts, EdgeCasesOfTheOtherTrees) {
  // The message repeats the hand because several rows share a chart and a similar description, and
  // the cards are what is needed to replay a failure.
  for (const CallCase& c : kEdges)
    EXPECT_EQ(CallText(RunOpeningChart(c.chart, c.setup, c.hand).call), c.call)
        << c.chart << ": " << c.what << " (" << c.hand << ")";
}
