// The strong 1C opener after partner's negative 1D, or after LHO's interference and partner's
// Pass, Double or Redouble; the table of cases reaches every node. The opponents' Pass and Double
// name no suit: after 1C-(X)-P-(P) a six-card diamond suit is bid.

#include <gtest/gtest.h>

#include "flowcharts/precision/PrecisionCharts.h"
#include "profile/BiddingConventionTables.h"
#include "tests/flowcharts/precision/PrecisionTestSupport.h"

using namespace ConvSlot;
using namespace ConvValue;
using precision_test::sTreeCase;

namespace {

const std::vector<sTreeCase>& Cases() {
  // clang-format off
  static const std::vector<sTreeCase> cases = {
      {"six solid spades: the one-suiter", "1C P 1D P", "AKQJ432.AK2.2.A2", "3S", "P1C1D/oneSuiter", "yny"},
      {"balanced 18 HCP: 1NT", "1C P 1D P", "AQ3.K32.KQ32.A32", "1NT", "P1C1D/balancedHand", "ynny"},
      {"balanced 21 HCP: 2NT", "1C P 1D P", "AQ3.KQ2.KQ32.AJ2", "2NT", "P1C1D/balancedHand", "ynny"},
      {"five spades and 24 HCP: 2S", "1C P 1D P", "AKQ32.AQ2.KQ32.A", "2S", "P1C1D/strongTwoOpener", "ynnny"},
      {"4-4-4-1 with four hearts: 1H", "1C P 1D P", "AK32.KQ32.KQ32.2", "1H", "P1C1D/normalRebid", "ynnnn"},
      {"five diamonds and four clubs: the cheapest diamond bid", "1C P 1D P", "AK2.2.KQ432.KQ32", "2D", "P1C1D/normalRebid", "ynnnn"},
      {"25 HCP over RHO's 1S: the cue bid", "1C P 1D 1S", "AK2.AKQ2.KQ32.A2", "2S", "P1C1D/interferenceAtOnelevel", "yyy"},
      {"22 HCP over RHO's double: Redouble", "1C P 1D X", "AK2.AKQ2.KQ32.A2", "XX", "P1C1D/interferenceAtOnelevel", "yyy"},
      {"five hearts over RHO's 1S", "1C P 1D 1S", "A2.AKJ32.KQ2.K32", "2H", "P1C1D/interferenceAtOnelevel", "yyy"},
      {"balanced, 20 HCP, hearts stopped over 2H: 2NT", "1C P 1D 2H", "AQ3.KQ2.KQ32.A32", "2NT", "P1C1D/interferenceAtHighLevel", "yyn"},
      {"balanced over RHO's 1NT: Double", "1C P 1D 1NT", "AQ3.KQ2.KQ32.A32", "X", "P1C1D/interferenceAtHighLevel", "yyn"},
      {"six diamonds after LHO's 1S and two passes", "1C 1S P P", "32.AK2.AKQ432.K2", "2D", "P1C1D/partnerPassed", "ny"},
      {"six diamonds after LHO's double and two passes", "1C X P P", "32.AK2.AKQ432.K2", "1D", "P1C1D/partnerPassed", "ny"},
      {"22 points after LHO's 1S: the cue bid", "1C 1S P P", "AK2.AKQ2.KQ32.A2", "2S", "P1C1D/partnerPassed", "ny"},
      {"balanced 18 HCP, stoppers, after LHO's double: 1NT", "1C X P P", "AQ3.K32.KQ32.A32", "1NT", "P1C1D/partnerPassed", "ny"},
      {"six hearts after partner's double", "1C 1S X P", "32.AKQ432.AK2.K2", "2H", "P1C1D/partnerDoubled", "nn"},
  };
  // clang-format on
  return cases;
}

// Calls whose description rightly leaves the hand out: a 4-4-4-1 rebids its four-card major,
// described as five cards; over RHO's 1S the cheapest five-card heart bid lies a level above
// RHO's bid, which describes the strong six-card suit. (After partner's double the long suit at
// its cheapest level is read below 22 total points, as the tree bids it.)
const std::vector<std::string> kFitExceptions = {
    "4-4-4-1 with four hearts: 1H",
    "five hearts over RHO's 1S",
};

TEST(P1C1D, TreeCasesReachEveryNode) {
  const std::vector<chart_bench::sChartReport> reports =
      precision_test::CheckTreeCases("P1C1D", P1C1DChartShapes(), Cases(), kFitExceptions);
  EXPECT_EQ(precision_test::UnreachedNodes("P1C1D", P1C1DChartShapes(), reports), std::vector<std::string>{});
}

TEST(P1C1D, AppliesAfterTheNegativeOrAnInterference) {
  precision_test::CheckApplies(
      "P1C1D", "AQ3.K32.KQ32.A32",
      {{"1C P 1D P", true}, {"1C 1S P P", true}, {"1C 1S X 2S", true}, {"1C P 1H P", false}, {"1D P 1D P", false}});
}

TEST(P1C1D, RebidsAreDescribed) {
  precision_test::CheckDescriptions("P1C1D",
                                    {
                                        {{{ONE_NT_OPENING_RANGE, ONE_NT_13_15}},
                                         "1C P 1D P",
                                         "1NT",
                                         "code 8 | tp16-19 hcp16-18 C2-5 D2-5 H2-4 S2-4 shows NT"},
                                        {{{ONE_NT_OPENING_RANGE, ONE_NT_13_15}, {TWO_NT_OPENING_RANGE, TWO_NT_20_21}},
                                         "1C P 1D P",
                                         "2NT",
                                         "code 8 | tp19-20 hcp19-19 C2-5 D2-5 H2-4 S2-4 shows NT"},
                                        {{{ONE_NT_OPENING_RANGE, ONE_NT_13_15}, {TWO_NT_OPENING_RANGE, TWO_NT_19_21}},
                                         "1C P 1D P",
                                         "2NT",
                                         "code 8 | tp22-25 hcp22-24 C2-5 D2-5 H2-4 S2-4 shows NT"},
                                        {{}, "1C P 1D P", "3H", "code 0 F GF | pt10-26 H7-13 shows H"},
                                        {{}, "1C P 1D P", "P", "code 0"},
                                        {{}, "1C P 1D P", "4S", "code 0 | any"},
                                        {{}, "1C 1H P P", "X", "code 24 desc 5 F | C3-13 D3-13 S3-13"},
                                        {{}, "1C P 1D 2NT", "X", "code 25"},
                                        {{}, "1C P 1D 1S", "2H", "code 0 F | tp22-37 hcp22-37 H6-13 shows H"},
                                        {{}, "1C P 1D 1S", "2S", "code 9 F | tp22-37 hcp22-37"},
                                        {{}, "1C 1S P P", "2D", "code 0 | tp0-22 hcp0-22 D5-13 shows D"},
                                        // After partner's double the long suit at its cheapest
                                        // level is bid below 22 total points (read as 22 or more
                                        // before); the strong bids are made from 22 total points
                                        // with the 1C opening's 16 HCP (read from 22 HCP before).
                                        {{}, "1C 1S X P", "2H", "code 0 | tp0-21 H5-13 shows H"},
                                        {{}, "1C X P P", "1D", "code 0 | tp0-22 hcp0-22 D5-13 shows D"},
                                        {{}, "1C X P P", "2D", "code 0 F | tp22-37 hcp16-37 D5-13 shows D"},
                                    });
}

}  // namespace
