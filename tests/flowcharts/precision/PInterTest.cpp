// Responding to partner's Precision 1C after RHO's double or bid; the table of cases reaches
// every node.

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
      {"3 HCP after the double: Pass", "1C X", "5432.Q32.5432.J2", "P", "PInter/Pass", "nn"},
      {"6 HCP and three clubs after the double: Redouble", "1C X", "5432.K32.542.Q32", "XX", "PInter/fiveToEightWithRHODouble", "nyy"},
      {"6 HCP and two clubs after the double: 1D", "1C X", "5432.K32.5432.Q2", "1D", "PInter/fiveToEightWithRHODouble", "nyy"},
      {"8 HCP and five hearts over 1S: 2H", "1C 1S", "32.KJ432.Q432.Q2", "2H", "PInter/fiveToEightWithoutRHODouble", "nyn"},
      {"7 HCP and six hearts over 1S: Double", "1C 1S", "32.KJ5432.Q32.J2", "X", "PInter/fiveToEightWithoutRHODouble", "nyn"},
      {"14 HCP 4-3-3-3 with hearts stopped over 2H: 2NT", "1C 2H", "KQ32.A32.Q32.K32", "2NT", "PInter/gameForcingBalanced", "yy"},
      {"14 HCP 4-3-3-3 without a heart stopper over 2H: 3H", "1C 2H", "KQ32.432.AQ2.K32", "3H", "PInter/gameForcingBalanced", "yy"},
      {"balanced over 4S: Double", "1C 4S", "KQ32.A32.Q32.K32", "X", "PInter/gameForcingBalanced", "yy"},
      {"11 HCP and five diamonds after the double: 2D", "1C X", "K32.Q2.AQ432.J32", "2D", "PInter/gameForcingUnbalanced", "yn"},
      {"4-4-4-1 with four hearts over 1H: Double", "1C 1H", "KQ32.K432.Q432.2", "X", "PInter/gameForcingUnbalanced", "yn"},
      {"4-4-4-1 short in hearts over 1H: 1NT", "1C 1H", "KQ32.2.Q432.K432", "1NT", "PInter/gameForcingUnbalanced", "yn"},
  };
  // clang-format on
  return cases;
}

// Calls whose description rightly leaves the hand out: the new-suit and notrump answers of the
// game-forcing hand are described by their shapes, which a 4-4-4-1 does not have; the Double over
// a bid also carries the game-forcing hands that have no natural call, and is described as the
// 5-to-8 Double.
const std::vector<std::string> kFitExceptions = {
    "balanced over 4S: Double",
    "4-4-4-1 with four hearts over 1H: Double",
    "4-4-4-1 short in hearts over 1H: 1NT",
};

TEST(PInter, TreeCasesReachEveryNode) {
  const std::vector<chart_bench::sChartReport> reports =
      precision_test::CheckTreeCases("PInter", PInterChartShapes(), Cases(), kFitExceptions);
  EXPECT_EQ(precision_test::UnreachedNodes("PInter", PInterChartShapes(), reports), std::vector<std::string>{});
}

TEST(PInter, AppliesAfterInterferenceOverOneClub) {
  precision_test::CheckApplies("PInter", "KQ32.A32.Q32.K32",
                               {{"1C X", true}, {"1C 1S", true}, {"1C P", false}, {"1D X", false}});
}

TEST(PInter, AnswersAreDescribed) {
  precision_test::CheckDescriptions(
      "PInter", {
                    // The steps go by HCP: each is read to 3 total points more (to 4 and 9 before).
                    {{}, "1C X", "P", "code 0 A | tp0-7 hcp0-4"},
                    {{}, "1C X", "1D", "code 0 A | tp5-11 hcp4-8 C0-2"},
                    {{}, "1C X", "XX", "code 0 A | tp5-11 hcp4-8 C3-13"},
                    {{}, "1C 1S", "X", "code 0 A | tp5-11 hcp4-8"},
                    {{}, "1C 1S", "1NT", "code 0 GF A | tp9-37 hcp8-37 C2-4 D2-4 H2-4 S2-4 shows NT"},
                    {{}, "1C 1S", "2S", "code 0 GF A | tp9-37 hcp8-37 C2-4 D2-4 H2-4 S2-4"},
                    {{}, "1C 1S", "2H", "code 0 GF A | tp9-37 hcp8-37 H5-13 shows H"},
                    {{}, "1C 1NT", "2NT", "code 0 GF A | tp9-37 hcp8-37 C2-4 D2-4 H2-4 S2-4"},
                });
}

}  // namespace
