// The Precision 1C opener's rebid after a positive suit response: notrump by strength, the raise
// (the Gamma trump ask where played) and the long suits, and the rebids in competition; the
// table of cases reaches every node.

#include <gtest/gtest.h>

#include "flowcharts/precision/PrecisionCharts.h"
#include "profile/BiddingConventionTables.h"
#include "tests/flowcharts/precision/PrecisionTestSupport.h"

using namespace ConvSlot;
using namespace ConvValue;
using precision_test::sTreeCase;

namespace {

// Tests the PPos chart from three sides with one set of helpers. The case table puts a hand into
// an auction and fixes the call, the node that makes it and the yes/no path to that node; the
// reports of that run then show whether a node was left out. A second test varies only the auction
// to find where the chart applies, and a third reads the meaning of a call without a hand.
// Conventions are given row by row, so one call can be tested with two meanings.
const precision_test::TConventions kGamma = {{GAMMA_TRUMP_ASK, IS_ON}};
// The 1NT rebid starts just above the 1NT opening, as the 15-17 row further down shows with 18-20,
// so the 18 HCP case names its opening range.
const precision_test::TConventions k1315 = {{ONE_NT_OPENING_RANGE, ONE_NT_13_15}};

// A hand lists spades, hearts, diamonds, clubs. The path has one letter per question asked: a
// heart raise is found at nny, ahead of the five-card suit at nnny, but four clubs only after it
// at nnnny, so two paths lead to trumpSupport.
const std::vector<sTreeCase>& Cases() {
  // clang-format off
  static const std::vector<sTreeCase> cases = {
      {"balanced 18 HCP: the cheapest notrump", "1C P 1H P", "AQ3.K32.KQ32.A32", "1NT", "PPos/noCompetitionBalanced", "ny", k1315},
      {"balanced 21 HCP: 2NT", "1C P 1S P", "AQ3.KQ2.KQ32.AJ2", "2NT", "PPos/noCompetitionBalanced", "ny"},
      {"balanced 25 HCP: 3NT", "1C P 2D P", "AQ3.AKQ.KQ32.AJ2", "3NT", "PPos/noCompetitionBalanced", "ny"},
      {"four hearts, a singleton: the raise", "1C P 1H P", "AK32.KQ32.A432.2", "2H", "PPos/trumpSupport", "nny"},
      {"the raise is the Gamma ask", "1C P 1H P", "AK32.KQ32.A432.2", "2H", "PPos/trumpSupport", "nny", kGamma},
      {"five spades over hearts", "1C P 1H P", "AKJ32.32.AQ2.K32", "1S", "PPos/unbidFiveCardSuit", "nnny"},
      {"four clubs over 2C, 4-1-4-4", "1C P 2C P", "AK32.A.KQ32.Q432", "3C", "PPos/trumpSupport", "nnnny"},
      {"4-4-4-1 short in partner's spades", "1C P 1S P", "2.AK32.KQ32.AQ32", "2H", "PPos/noCompetitionUnbalanced4", "nnnnn"},
      {"balanced with the overcall stopped", "1C P 1H 1S", "AQ3.K32.KQ32.A32", "2H", "PPos/balancedWithStopper", "yyy"},
      {"balanced, spades stopped, two hearts", "1C P 1H 1S", "AQ3.K2.KQ32.AJ32", "1NT", "PPos/balancedWithStopper", "yyy"},
      {"balanced without a spade stopper", "1C P 1H 1S", "432.AK2.KQ32.AK2", "2H", "PPos/balancedInCompetition2", "yyn"},
      {"balanced without a stopper, LHO came in: clubs", "1C 1S 2D P", "432.KQ32.AK2.AK32", "3C", "PPos/balancedInCompetition2", "yyn"},
      {"unbalanced with three hearts", "1C P 1H 1S", "2.AK32.KQ32.AQ32", "2H", "PPos/unbalancedInCompetition", "yn"},
      {"unbalanced, six spades over 2D", "1C P 2D 3C", "AKQJ32.A2.2.K432", "3S", "PPos/unbalancedInCompetition", "yn"},
  };
  // clang-format on
  return cases;
}

// Calls whose description rightly leaves the hand out. A 4-4-4-1 hand short in partner's suit
// bids its highest four-card suit, described as five cards or more; a balanced hand without the
// stopper of LHO's suit bids clubs as the cheapest waiting bid, described as a five-card suit.
const std::vector<std::string> kFitExceptions = {
    "4-4-4-1 short in partner's spades",
    "balanced without a stopper, LHO came in: clubs",
};

TEST(PPos, TreeCasesReachEveryNode) {
  // The exceptions are found by label, so a case renamed in the table must be renamed in that list
  // too.
  const std::vector<chart_bench::sChartReport> reports =
      precision_test::CheckTreeCases("PPos", PPosChartShapes(), Cases(), kFitExceptions);
  // Comparing with an empty list makes a failure print the names of the nodes no case reached.
  EXPECT_EQ(precision_test::UnreachedNodes("PPos", PPosChartShapes(), reports), std::vector<std::string>{});
}

// 2C and 2D count as positive suit responses, while 2H, a jump past 1H, does not. An overcall by
// either opponent (1C 1S 2C P or 1C P 2D 2S) leaves the chart in play.
TEST(PPos, AppliesToTheOpenersRebidAfterAPositiveSuitResponse) {
  precision_test::CheckApplies("PPos", "AQ3.K32.KQ32.A32",
                               {{"1C P 1H P", true},
                                {"1C P 2D 2S", true},
                                {"1C 1S 2C P", true},
                                {"1C P 1D P", false},
                                {"1C P 1NT P", false},
                                {"1C P 2H P", false},
                                {"1D P 1H P", false}});
}

// The 2NT rebid moves with the 2NT opening: it shows 22-24 beside an opening of 19-21, but 19-21
// beside one of 20-22. The raise to 2H promises three hearts, or four when it is the Gamma ask.
TEST(PPos, RebidsAreDescribed) {
  precision_test::CheckDescriptions(
      "PPos", {
                  {{{ONE_NT_OPENING_RANGE, ONE_NT_15_17}},
                   "1C P 1S P",
                   "1NT",
                   "code 0 F | tp18-20 hcp18-20 C2-5 D2-5 H2-5 S2-5 shows NT"},
                  {{{ONE_NT_OPENING_RANGE, ONE_NT_10_12}, {TWO_NT_OPENING_RANGE, TWO_NT_19_21}},
                   "1C P 1S P",
                   "2NT",
                   "code 0 F | tp22-24 hcp22-24 C2-5 D2-5 H2-5 S2-5 shows NT"},
                  {{{ONE_NT_OPENING_RANGE, ONE_NT_10_12}, {TWO_NT_OPENING_RANGE, TWO_NT_20_22}},
                   "1C P 1S P",
                   "2NT",
                   "code 0 F | tp19-21 hcp19-21 C2-5 D2-5 H2-5 S2-5 shows NT"},
                  {{}, "1C P 2D P", "3NT", "code 0 F | tp25-37 hcp25-37 C2-5 D2-5 H2-5 S2-5 shows NT"},
                  {kGamma, "1C P 1H P", "2H", "code 106 desc 135 F A | H4-13 shows H"},
                  {{}, "1C P 1H P", "2H", "code 0 F | H3-13 shows H"},
                  {{}, "1C P 2C P", "3C", "code 0 F | C4-13 shows C"},
                  {{}, "1C P 1H P", "2D", "code 0 F | D5-13 H0-3 shows D"},
                  {{}, "1C P 1H 1S", "2S", "code 0 F | shows S"},
                  {{}, "1C P 1H 1S", "2C", "code 0 F | C5-13 H0-3 shows C"},
                  {{}, "1C P 1H 1S", "P", "code 0 F | any"},
                  {{}, "1C P 1H X", "XX", "code 0 F | any"},
              });
}

}  // namespace
