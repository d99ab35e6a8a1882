// The strong 1C opener after partner's jump response: the weak jump shifts at the two and the
// three level, and the unusual positive; the table of cases reaches every node.

#include <gtest/gtest.h>

#include "flowcharts/precision/PrecisionCharts.h"
#include "profile/BiddingConventionTables.h"
#include "tests/flowcharts/precision/PrecisionTestSupport.h"

using namespace ConvSlot;
using namespace ConvValue;
using precision_test::sTreeCase;

namespace {

const precision_test::TConventions kUnusual = {{FOUR_FOUR_FOUR_ONE, UNUSUAL_POSITIVE}};

const std::vector<sTreeCase>& Cases() {
  // clang-format off
  static const std::vector<sTreeCase> cases = {
      {"two small hearts, 21 HCP: 4H", "1C P 2H P", "AQ3.32.AKQ2.AQ32", "4H", "PJumps/WJS_TwoLevelWithSupport", "nyy"},
      {"two small hearts, 17 HCP and little outside: Pass", "1C P 2H P", "AQJ2.32.AQJ2.QJ2", "P", "PJumps/WJS_TwoLevelWithSupport", "nyy"},
      {"two small hearts, 16 HCP and shortness: 4H", "1C P 2H P", "AQJ32.32.AQJ32.Q", "4H", "PJumps/WJS_TwoLevelWithSupport", "nyy"},
      {"a singleton heart and 17 HCP: Pass", "1C P 2H P", "AKJ2.2.AQJ2.Q432", "P", "PJumps/Pass", "nyny"},
      {"a singleton heart and 21 HCP: 2NT", "1C P 2H P", "AKQ432.2.AKQ.K32", "2NT", "PJumps/WJS_TwoLevelWithoutSupport2", "nynn"},
      {"a heart void and six diamonds: 3D", "1C P 2H P", "AQ32.-.AKQ432.Q32", "3D", "PJumps/WJS_TwoLevelWithoutSupport2", "nynn"},
      {"two small hearts over 3H, 21 HCP: 4H", "1C P 3H P", "AQ32.32.AKQ2.AQ2", "4H", "PJumps/WJS_ThreeMajor", "nnyy"},
      {"two small hearts over 3H, 16 HCP: Pass", "1C P 3H P", "AQJ2.32.AQ32.KJ2", "P", "PJumps/WJS_ThreeMajor", "nnyy"},
      {"diamonds over 3D, stoppers all round: 3NT", "1C P 3D P", "AK32.AK3.AK32.K2", "3NT", "PJumps/WJS_ThreeMinor", "nnyn"},
      {"A-K-x-x of diamonds, A-K-x outside: 7NT", "1C P 3D P", "AK3.AK3.AK32.AK2", "7NT", "PJumps/WJS_ThreeMinor", "nnyn"},
      {"a singleton diamond over 3D, 16 HCP: Pass", "1C P 3D P", "AKJ2.AQ32.2.Q432", "P", "PJumps/WJS_ThreeLevelWithoutSupport", "nnn"},
      {"unusual positive, four spades: the spade fit", "1C P 2H P", "AQ32.32.AK32.K32", "2S", "PJumps/unusualPositiveMajorFit", "yy", kUnusual},
      {"unusual positive, five clubs: the club fit", "1C P 2H P", "A32.K2.AK2.KQ432", "3C", "PJumps/unusualPositiveMinorFit", "yny", kUnusual},
      {"unusual positive, hearts doubly stopped: notrump", "1C P 2H P", "A32.AKJ.AK2.J432", "2NT", "PJumps/unusualPositive3", "ynn", kUnusual},
  };
  // clang-format on
  return cases;
}

// Calls whose description rightly leaves the hand out: the raises to game are chosen by HCP or
// by the trump and side values, and described by the narrower point ranges of the raise; the 2NT
// rebid of 20 HCP counts its shortness in total points above the 22 described; without a fit
// the unusual positive's notrump is bid with a double stopper in three cards of partner's suit.
const std::vector<std::string> kFitExceptions = {
    "two small hearts, 21 HCP: 4H",
    "two small hearts, 16 HCP and shortness: 4H",
    "a singleton heart and 21 HCP: 2NT",
    "two small hearts over 3H, 21 HCP: 4H",
    "unusual positive, hearts doubly stopped: notrump",
};

TEST(PJumps, TreeCasesReachEveryNode) {
  const std::vector<chart_bench::sChartReport> reports =
      precision_test::CheckTreeCases("PJumps", PJumpsChartShapes(), Cases(), kFitExceptions);
  EXPECT_EQ(precision_test::UnreachedNodes("PJumps", PJumpsChartShapes(), reports), std::vector<std::string>{});
}

TEST(PJumps, AppliesAfterAJumpResponseWithTheOpponentsSilent) {
  precision_test::CheckApplies(
      "PJumps", "AQ3.32.AKQ2.AQ32",
      {{"1C P 2H P", true}, {"1C P 3S P", true}, {"1C P 2H 2S", false}, {"1C P 2D P", false}, {"1C P 4H P", false}});
}

TEST(PJumps, RebidsAreDescribed) {
  precision_test::CheckDescriptions("PJumps", {
                                                  {{}, "1C P 2H P", "2NT", "code 0 | tp20-22 hcp20-21 H0-2 shows NT"},
                                                  {{}, "1C P 2H P", "3NT", "code 0 | tp22-28 hcp22-28 H0-2 shows NT"},
                                                  {{}, "1C P 2S P", "4S", "code 0 | tp22-27 hcp22-27 S2-13 shows S"},
                                                  {{}, "1C P 2S P", "6S", "code 0 | S2-13 shows S"},
                                                  {{}, "1C P 2H P", "P", "code 0 | any"},
                                                  {{}, "1C P 3C P", "P", "code 0 | any"},
                                                  {{}, "1C P 3D P", "P", "code 0 | any"},
                                                  {{}, "1C P 3H P", "3NT", "code 0 | shows NT"},
                                                  {{}, "1C P 3S P", "4H", "code 0 | H7-13 S0-1 shows H"},
                                                  {kUnusual, "1C P 2H P", "3NT", "code 8 | H4-13 shows NT"},
                                                  {kUnusual, "1C P 2H P", "3C", "code 0 | C4-13 H0-3 S0-3 shows C"},
                                                  {kUnusual, "1C P 2H P", "P", "code 0"},
                                              });
}

}  // namespace
