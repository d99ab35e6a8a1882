// The Overcall compute tree: tables of hand and auction → call, leaf and decision path (the
// trace is checked against the walk), one table per subtree, which together reach every node of
// the chart; the applicability test; the best-suit setup; and the edge cases of the node groups.

#include <gtest/gtest.h>

#include "bidding/ChartRegistration.h"
#include "flowcharts/competitive/CompetitiveCharts.h"
#include "tests/flowcharts/competitive/CompetitiveTestSupport.h"

using namespace ConvSlot;
using namespace ConvValue;
using namespace competitive_test;
using chart_bench::CChartBench;
using chart_bench::sChartReport;

namespace {

// Each pair is a convention slot and the value to store in it. The setting changes which questions
// of the tree can be answered yes: with this one, 2D over 1D is available as a two-suited cue bid,
// both for the 17 HCP hand and for the 7 HCP hand of the first table.
const std::pair<int, int> kMichaels{MICHAELS_CONVENTION, IS_ON};
const std::pair<int, int> kUnusual{UNUSUAL_NT_CONVENTION, IS_ON};
const std::pair<int, int> kWjo{WEAK_JUMP_OVERCALLS, IS_ON};
// This slot takes the name of a variant as its value, not IS_ON, because it chooses between
// two-suiter schemes.
const std::pair<int, int> kGhestem{COMPREHENSIVE_TWO_SUITER_CONVENTION, GHESTEM_TWO_SUITERS};
// Rows that add another convention to weak twos must list this pair as well, as the Leaping
// Michaels row does; without it the 2H opening would not be set up as a weak two.
const std::pair<int, int> kWeakTwos{TWO_LEVEL_OPENINGS, WEAK_TWOS};
const std::pair<int, int> kLeaping{LEAPING_MICHAELS, IS_ON};

CaseSetup SA() { return Plain(); }
// Sets the 1NT defence and nothing else, so two rows with the same hand can differ solely in the
// branch that the defence picks.
CaseSetup Defence(int value) { return With({{DEFENSE_TO_1NT, value}}); }

// RHO opened one of a suit.
const std::vector<TreeCase>& OneLevelCases() {
  // A row reads: name, setup, RHO's opening, hand as spades.hearts.diamonds.clubs, expected call,
  // expected leaf, and the yes/no answers from the root down. All paths here begin with y, the
  // answer for a one-level suit opening. The path matters because call and leaf can coincide:
  // AKQ98.AKJ98.2.32 (17 HCP) and KJ982.QJ982.2.32 (7 HCP) both bid 2D at a leaf called CueBid,
  // but one gets there early and the other through the weaker branch further down.
  static const std::vector<TreeCase> cases = {
      {"Ghestem: both majors over 1D", With({kGhestem}), "1D", "KQ982.QJ982.2.32", "3C", "BidGhestem", "yy"},
      {"La Majeure: spades and hearts over 1D", With({{BIDDING_SYSTEM, LA_MAJEURE}}), "1D", "AQ982.KJ982.2.32", "2D",
       "BidLM5eTwoSuited", "yny"},
      {"strong Michaels", With({kMichaels}), "1D", "AKQ98.AKJ98.2.32", "2D", "CueBid", "ynny"},
      {"strong unusual 2NT", With({kUnusual}), "1D", "2.AKQ98.32.AKJ98", "2NT", "2NT", "ynnny"},
      {"strong cue bid with a long suit", SA(), "1D", "AKQJ98.AK2.2.A32", "2D", "CueBid", "ynnnny"},
      {"1NT overcall", SA(), "1D", "KQ2.KJ3.KJ4.A432", "1NT", "1NT", "ynnnnny"},
      {"take-out double", SA(), "1D", "AQ32.KJ32.2.K432", "X", "Double", "ynnnnnnyy"},
      {"double shape without the values", SA(), "1D", "Q432.J432.2.Q432", "P", "DoubleOrPass", "ynnnnnnynnn"},
      {"17 HCP without a five-card suit doubles", SA(), "1D", "AKQ2.AK32.Q432.2", "X", "DoubleOrPass", "ynnnnnnnnn"},
      {"natural 2C over 1C (La Majeure)", With({{BIDDING_SYSTEM, LA_MAJEURE}}), "1C", "K32.Q32.2.AKQ982", "2C", "2C",
       "ynnnnnnnny"},
      {"simple overcall", SA(), "1D", "AQJ82.K32.32.432", "1S", "DorviSimpleOvercall", "ynnnnnnynyyy"},
      {"four-card spade overcall", With({{FOUR_CARD_OVERCALLS, IS_ON}}), "1D", "AKJ2.2.432.Q5432", "1S",
       "Dorvi1X4Overcall", "ynnnnnnnyyny"},
      {"weak Michaels", With({kMichaels}), "1D", "KJ982.QJ982.2.32", "2D", "CueBid", "ynnnnnnnyynny"},
      {"weak unusual 2NT", With({kUnusual}), "1D", "2.KJ982.32.QJ982", "2NT", "2NT", "ynnnnnnnyynnny"},
      {"weak jump overcall", With({kWjo}), "1D", "KQJ982.32.32.432", "2S", "DorviWJO", "ynnnnnnnyynnnny"},
      {"weak five-card suit passes", SA(), "1D", "Q5432.432.32.432", "P", "Pass", "ynnnnnnynyynnnnn"},
      {"strong five-card suit without a long one doubles", SA(), "1D", "AKQJT.2.QJT98.32", "X", "Dbl", "ynnnnnnnynn"},
      {"strong six-card suit jumps", SA(), "1D", "AKQJT98.K2.2.432", "2S", "JumpOvercall", "ynnnnnnnynyn"},
      {"Forum D: a strong long suit cue-bids", With({{BIDDING_SYSTEM, FORUM_D}}), "1D", "AKQJT98.QJT98.2.-", "2D",
       "CueBid", "ynnnnnnnynyy"},
  };
  return cases;
}

// RHO opened 1NT (their range 16-18 by default).
const std::vector<TreeCase>& NotrumpCases() {
  // All paths begin with ny: not a one-level suit, but 1NT. The next question is the penalty
  // double, and the defences follow one after another, so each later defence has one more n in its
  // path. KQ982.AJ982.2.32 is reused to show that the setup decides: it bids 2C under Multi-Landy
  // and Robinson, 2D under Astro, 2H under Brozel and Hello, and doubles under Meckwell. With SA()
  // no defence matches and the natural overcall is tried last.
  static const std::vector<TreeCase> cases = {
      {"penalty double", SA(), "1NT", "AQ2.KQ2.KJ32.A32", "X", "Dbl", "nyy"},
      {"Cappelletti: both majors", Defence(CAPPELLETTI), "1NT", "AQ982.KJ982.2.32", "2D", "1NTBidCappelletti", "nynyy"},
      {"Cappelletti: too weak", Defence(CAPPELLETTI), "1NT", "Q9832.J982.32.32", "P", "1NTCappelletti2", "nynyn"},
      {"DONT: both majors", Defence(DONT), "1NT", "KQ982.QJ982.2.32", "2H", "1NTDONT", "nynny"},
      {"Multi-Landy: both majors", Defence(MULTI_LANDY), "1NT", "KQ982.AJ982.2.32", "2C", "1NTMultiLandy", "nynnny"},
      {"Astro: spades and hearts", Defence(ASTRO), "1NT", "KQ982.AJ982.2.32", "2D", "1NTAstro", "nynnnny"},
      {"Brozel: the majors", Defence(BROZEL), "1NT", "KQ982.AJ982.2.32", "2H", "1NTBrozel2", "nynnnnnyy"},
      {"Brozel: a long suit doubles", Defence(BROZEL), "1NT", "AKQ982.K32.K2.32", "X", "Double", "nynnnnnyny"},
      {"Brozel: three-suiter", Defence(BROZEL), "1NT", "AKJ2.KQ32.AJ32.2", "3C", "1NTBrozel5", "nynnnnnynny"},
      {"Brozel: nothing", Defence(BROZEL), "1NT", "Q432.J432.432.32", "P", "Pass", "nynnnnnynnn"},
      {"Landy: both majors", Defence(LANDY), "1NT", "KQ82.AJ98.K32.32", "2C", "2C", "nynnnnnny"},
      {"Hello", Defence(HELLO), "1NT", "KQ982.AJ982.2.32", "2H", "1NTHello", "nynnnnnnny"},
      {"Robinson", Defence(ROBINSON), "1NT", "KQ982.AJ982.2.32", "2C", "1NTRobinson", "nynnnnnnnny"},
      {"Meckwell", Defence(MECKWELL), "1NT", "KQ982.AJ982.2.32", "X", "1NTMeckwell", "nynnnnnnnnny"},
      {"natural overcall", SA(), "1NT", "AKQJ98.32.K32.32", "2S", "1NT3", "nynnnnnnnnnny"},
      {"natural: nothing to bid", SA(), "1NT", "Q432.J432.432.32", "P", "Pass", "nynnnnnnnnnnn"},
  };
  return cases;
}

// RHO opened higher: Flannery, weak twos, strong twos, 2NT, three-level and four-level openings.
const std::vector<TreeCase>& HigherCases() {
  // These two setups give the same 2D opening different meanings: under kFlannery it leaves the
  // tree at nny, under kWeak it goes one question further to nnny. They are built before the table
  // that uses them, which the order of function-local statics guarantees.
  static const CaseSetup kWeak = With({kWeakTwos});
  static const CaseSetup kFlannery = With({{ARTIFICIAL_TWO_LEVEL_OPENINGS, FLANNERY_CONVENTION}});
  // The number of leading n answers tells the kind of opening: two for Flannery, three for weak
  // twos, four for three-level openings, five for a strong 2C, six for 2NT. Neighbouring rows step
  // through a limit: over 2H a balanced 17 HCP bids 2NT and 21 HCP bids 3NT, while solid spades of
  // five, seven and eight cards give a double, a jump and a cue bid. The two doubles of 3D share
  // one path although one hand has 13 HCP with a singleton diamond and the other 18 HCP with a
  // doubleton.
  static const std::vector<TreeCase> cases = {
      {"Flannery: six good diamonds", kFlannery, "2D", "32.32.KQJ982.432", "3D", "Flannery1", "nny"},
      {"weak two: 2NT", kWeak, "2H", "KQ2.KJ3.KJ4.A432", "2NT", "2NT", "nnnyy"},
      {"weak two: 3NT", kWeak, "2H", "AQ2.KQ3.AJ4.KQ32", "3NT", "3NT", "nnnyny"},
      {"weak two: Leaping Michaels", With({kWeakTwos, kLeaping}), "2H", "AKJ32.2.AKJ32.32", "4D",
       "MakeLeapingMichaelsBid", "nnnynny"},
      {"weak two: both majors cue-bid", kWeak, "2D", "AKQ2.AKQ2.2.A432", "3D", "CueBid", "nnnynnny"},
      {"weak two: take-out double", kWeak, "2H", "AQ32.2.KJ32.K432", "X", "Double", "nnnynnnnyy"},
      {"weak two: weak hand", kWeak, "2H", "Q432.2.QJ32.Q432", "P", "WeakTwoNTDoubleOrPass", "nnnynnnnynn"},
      {"weak two: strong hand with spades", kWeak, "2H", "AKJ32.32.AKQ2.32", "2S", "WeakTwoWoolsey", "nnnynnnnnyy"},
      {"weak two: weak five-card suit", kWeak, "2H", "Q5432.32.Q32.432", "P", "Pass", "nnnynnnnynynn"},
      {"weak two: simple overcall", kWeak, "2H", "AKJ32.32.KQ32.Q2", "2S", "DorviSimpleOvercall", "nnnynnnnnynyy"},
      {"weak two: strong two-suiter doubles", kWeak, "2H", "AKQJT.2.QJT98.32", "X", "Dbl", "nnnynnnnnynynn"},
      {"weak two: long suit jumps", kWeak, "2H", "AKQJT98.32.Q32.2", "3S", "JumpOvercall", "nnnynnnnnynynyn"},
      {"weak two: very long suit cue-bids", kWeak, "2H", "AKQJT987.2.QJT9.-", "3H", "CueBid", "nnnynnnnnynynyy"},
      {"three-level: weak hand passes", SA(), "3D", "Q432.J432.2.Q432", "P", "Pass", "nnnnyn"},
      {"three-level: 3NT", SA(), "3D", "AQ2.KQ2.KJ2.AQ32", "3NT", "3NT", "nnnnyyy"},
      {"three-level: overcall", SA(), "3D", "AKJ432.32.2.K432", "3S", "Dorvi3XOvercall", "nnnnyyny"},
      {"three-level: take-out double", SA(), "3D", "AQ32.KJ32.2.K432", "X", "Dbl", "nnnnyynny"},
      {"three-level: Michaels", With({kMichaels}), "3D", "Q9876.J9876.A.A2", "4D", "Dorvi3XCuebid", "nnnnyynnny"},
      {"three-level: 18 HCP double", SA(), "3D", "AKQ2.AK2.32.Q432", "X", "Dbl", "nnnnyynny"},
      {"three-level: values but nothing to do", SA(), "3D", "KQ32.K32.32.KQ32", "P", "Pass", "nnnnyynnnnn"},
      {"strong 2C: take-out double", SA(), "2C", "AQ32.KQ32.KJ32.2", "X", "Double", "nnnnnyy"},
      {"strong 2C: a long suit", SA(), "2C", "AKQJ982.32.32.2", "3S", "2X3", "nnnnnyny"},
      {"strong 2C: nothing", SA(), "2C", "Q432.J432.432.32", "P", "Pass", "nnnnnynn"},
      {"2NT: a long suit", SA(), "2NT", "AKQJ982.32.32.2", "3S", "2X3", "nnnnnnyy"},
      {"four-level: a strong suit", SA(), "4C", "AKQJT98.AKQ2.2.2", "4S", "4Level2", "nnnnnnny"},
      {"four-level: penalty double", SA(), "4S", "KQJ2.A32.K32.Q32", "X", "Dbl", "nnnnnnnny"},
      {"four-level: nothing", SA(), "4S", "Q432.J432.432.32", "P", "4Level4", "nnnnnnnnn"},
  };
  return cases;
}

// The reports are dropped here; the three separate tests just show which part of the tree broke.
TEST(OvercallTree, OneLevelSuitOpenings) { RunTreeCases("Overcall", OneLevelCases()); }
TEST(OvercallTree, OneNotrumpOpenings) { RunTreeCases("Overcall", NotrumpCases()); }
TEST(OvercallTree, HigherOpenings) { RunTreeCases("Overcall", HigherCases()); }

// Runs the tables again instead of reusing results from the tests above, so it holds when run
// alone or in another order. A node added to the chart needs a row that reaches it, or this test
// fails.
TEST(OvercallTree, TheTablesReachEveryNode) {
  std::vector<sChartReport> all;
  // Taking addresses avoids copying the tables, and they stay valid because each table is a static
  // inside its function.
  for (const auto* table : {&OneLevelCases(), &NotrumpCases(), &HigherCases()}) {
    const std::vector<sChartReport> r = RunTreeCases("Overcall", *table);
    // The reports must be pooled before the check, since each table enters a different part of the
    // tree and would leave the nodes of the others unvisited.
    all.insert(all.end(), r.begin(), r.end());
  }
  // Comparing with an empty list, not testing a count, makes a failure print the names of the
  // nodes that were missed.
  EXPECT_EQ(UnvisitedNodes("Overcall", OvercallChartShapes(), all), std::vector<std::string>{});
}

}  // namespace
