// After 1C-1NT: the opener's relay or natural rebid and the responder's answers to the relay by
// Transfer Stayman or by plain Stayman; the table of cases reaches every node.

#include <gtest/gtest.h>

#include "flowcharts/precision/PrecisionCharts.h"
#include "profile/BiddingConventionTables.h"
#include "tests/flowcharts/precision/PrecisionTestSupport.h"

using namespace ConvSlot;
using namespace ConvValue;
using precision_test::sTreeCase;

namespace {

const precision_test::TConventions kTransfer = {{TRANSFER_STAYMAN, IS_ON}};
// The second pair makes 1NT a wide response, so the answers to the relay must first be split by
// strength: 10 HCP takes the path nyny to the 8-to-10 answers and 12 HCP takes nynn to the
// stronger ones. With kTransfer alone the path ends at nyy without that split.
const precision_test::TConventions kTransferWide = {{TRANSFER_STAYMAN, IS_ON},
                                                    {FOUR_FOUR_FOUR_ONE, IMPOSSIBLE_NEGATIVE_TWO_NT}};
// The calls run round the table from the dealer, so after these six the seventh belongs to the
// dealer's partner: the hand in a kRelay row is the responder's, while in a "1C P 1NT P" row it is
// the opener's.
constexpr const char* kRelay = "1C P 1NT P 2C P";

// Each row gives a label, the auction, the hand as spades.hearts.diamonds.clubs, the expected
// call, the chart and node, the yes/no path and, where needed, the conventions. The label is also
// the key in kFitExceptions, so both must be reworded together. One 10-count, K32.KJ32.Q32.J32,
// bids 2D under Transfer Stayman and 2H under plain Stayman.
const std::vector<sTreeCase>& Cases() {
  // clang-format off
  static const std::vector<sTreeCase> cases = {
      {"balanced: the relay", "1C P 1NT P", "AQ3.K32.KQ32.A32", "2C", "P1C1NT/2C", "yy"},
      {"4-4-4-1: the relay", "1C P 1NT P", "AK32.KQ32.KQ32.2", "2C", "P1C1NT/2C", "yy"},
      {"5-3-3-2 with five spades: the relay", "1C P 1NT P", "AKJ32.K32.KQ2.32", "2C", "P1C1NT/2C", "yy"},
      {"5-4-2-2 with five spades: 2S", "1C P 1NT P", "AKJ32.AQ32.K2.32", "2S", "P1C1NT/1NTNoRelay", "yn"},
      {"six clubs of 16 HCP: 2NT", "1C P 1NT P", "A2.K32.A2.KQ5432", "2NT", "P1C1NT/1NTNoRelay", "yn"},
      {"21 HCP with six strong hearts: 3H", "1C P 1NT P", "A2.AKQ432.A2.K32", "3H", "P1C1NT/1NTNoRelay", "yn"},
      {"Transfer Stayman, four hearts, 10 HCP: 2D", kRelay, "K32.KJ32.Q32.J32", "2D", "P1C1NT/eightToTenPoints", "nyy", kTransfer},
      {"Transfer Stayman, four spades: 2H", kRelay, "KJ32.K32.Q32.J32", "2H", "P1C1NT/eightToTenPoints", "nyy", kTransfer},
      {"Transfer Stayman, no major: 2S", kRelay, "K32.K32.QJ32.J32", "2S", "P1C1NT/eightToTenPoints", "nyy", kTransfer},
      {"a wide 1NT, 10 HCP: the 8-to-10 answers", kRelay, "K32.KJ32.Q32.J32", "2D", "P1C1NT/eightToTenPoints", "nyny", kTransferWide},
      {"a wide 1NT, both majors and 12 HCP: 3H", kRelay, "KQ32.KJ32.Q32.J2", "3H", "P1C1NT/elevenPlusPoints", "nynn", kTransferWide},
      {"a wide 1NT, four clubs and hearts: 3C", kRelay, "K2.KJ32.Q32.AJ32", "3C", "P1C1NT/elevenPlusPoints", "nynn", kTransferWide},
      {"a wide 1NT, five diamonds: 2NT", kRelay, "K2.KJ2.QJ432.A32", "2NT", "P1C1NT/elevenPlusPoints", "nynn", kTransferWide},
      {"Stayman answer, four hearts", kRelay, "K32.KJ32.Q32.J32", "2H", "P1C1NT/2CRelay2", "nn"},
      {"Stayman answer, five spades and four hearts: 2S", kRelay, "KJ432.K432.Q2.J2", "2S", "P1C1NT/2CRelay2", "nn"},
      {"Stayman answer, no major", kRelay, "K32.K32.QJ32.J32", "2D", "P1C1NT/2CRelay2", "nn"},
  };
  // clang-format on
  return cases;
}

// Calls whose description rightly leaves the hand out: the 2S Stayman answer is made with four
// spades or more and described as exactly four spades without four hearts.
const std::vector<std::string> kFitExceptions = {
    "Stayman answer, five spades and four hearts: 2S",
};

TEST(P1C1NT, TreeCasesReachEveryNode) {
  const std::vector<chart_bench::sChartReport> reports =
      precision_test::CheckTreeCases("P1C1NT", P1C1NTChartShapes(), Cases(), kFitExceptions);
  // Comparing with an empty list makes a failure print the nodes that were missed; a node added to
  // the chart needs a row in Cases().
  EXPECT_EQ(precision_test::UnreachedNodes("P1C1NT", P1C1NTChartShapes(), reports), std::vector<std::string>{});
}

TEST(P1C1NT, AppliesToTheRebidAndTheAnswerToTheRelay) {
  // LHO's double before 1NT leaves the chart in force, but RHO's 2D after it does not. The chart's
  // last turn is the answer to 2C: once 2D has been bid, the opener's next call lies outside it.
  precision_test::CheckApplies("P1C1NT", "AQ3.K32.KQ32.A32",
                               {{"1C P 1NT P", true},
                                {"1C X 1NT P", true},
                                {"1C P 1NT 2D", false},
                                {kRelay, true},
                                {"1C P 1NT P 2C P 2D P", false}});
}

TEST(P1C1NT, RebidsAndAnswersAreDescribed) {
  // The same call changes meaning with the convention. Under Transfer Stayman 2H shows four spades
  // and 2S denies both majors; under plain Stayman 2S itself shows four spades. The opener's long
  // clubs go through 2NT, as 2C is the relay.
  precision_test::CheckDescriptions(
      "P1C1NT", {
                    {kTransfer, "1C P 1NT P", "2C", "code 111 desc 133 A | any"},
                    {{}, "1C P 1NT P", "2C", "code 111 desc 49 | any"},
                    {{}, "1C P 1NT P", "2NT", "code 0 A | C5-13 shows C"},
                    {{}, "1C P 1NT P", "3H", "code 0 | tp20-37 hcp20-37 H6-13 shows H"},
                    {{}, "1C P 1NT P", "4NT", "code 0"},
                    {kTransfer, kRelay, "2H", "code 0 desc 147 A | hcp8-10 H0-3 S4-4 shows S"},
                    {kTransfer, kRelay, "2S", "code 0 A | hcp8-10 H0-3 S0-3"},
                    {kTransfer, kRelay, "3S", "code 0 A | tp11-37 hcp11-37 C3-3 D3-3 H3-3 S4-4 shows S"},
                    {{}, kRelay, "2S", "code 0 desc 19 | H0-3 S4-4 shows S"},
                });
}

}  // namespace
