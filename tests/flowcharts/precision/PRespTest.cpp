// Responder's first call over a Precision 1C: the table of cases reaches every node, the three
// 4-4-4-1 treatments, and each computed call's description admits the hand that made it (the
// 7-HCP positive, the 4-4-4-1 that responds 1D, the seven-card preempt with 7 HCP).

#include <gtest/gtest.h>

#include "flowcharts/precision/PrecisionCharts.h"
#include "profile/BiddingConventionTables.h"
#include "tests/flowcharts/precision/PrecisionTestSupport.h"

using namespace ConvSlot;
using namespace ConvValue;
using chart_bench::CChartBench;
using precision_test::sTreeCase;

namespace {

// Tests the PResp chart by hand, by auction and by description, mostly to keep apart the three
// ways of treating a 4-4-4-1 hand. The treatment reaches beyond those hands: a bid it takes over
// is lost to the hands that would otherwise use it, so the weak long suits and the balanced hands
// are tried with and without it. The table gives the calls and the path to each node, its reports
// serve the check for unreached nodes, and the descriptions repeat the same calls under each
// treatment.
const precision_test::TConventions kUnusual = {{FOUR_FOUR_FOUR_ONE, UNUSUAL_POSITIVE}};
// Here 2NT is taken by the 4-4-4-1 hand, so the balanced 13 HCP that would bid it drops to 1NT,
// whose range grows from 8-10 to 8-13 HCP.
const precision_test::TConventions kImpossible = {{FOUR_FOUR_FOUR_ONE, IMPOSSIBLE_NEGATIVE_TWO_NT}};

// The first letter of the path parts positive hands from the rest, and not by 8 HCP alone:
// 2.AKT9876.432.32 and Q2.AJ9876.432.32 both hold 7, yet the first gets y and bids 1H, the second
// n and 2H. The weak jumps look at the suit itself: QJ8765 has 3 HCP in spades and bids 2S, QT8765
// has 2 and bids 1D, in line with the Shcp3-10 of the description.
const std::vector<sTreeCase>& Cases() {
  // clang-format off
  static const std::vector<sTreeCase> cases = {
      {"five spades and 8 HCP", "1C P", "KQ854.K32.432.32", "1S", "PResp/positiveResponseFiveCardSuit", "yy"},
      {"5-5 in the majors: the higher suit", "1C P", "KQ854.KJ854.32.2", "1S", "PResp/positiveResponseFiveCardSuit", "yy"},
      {"six clubs at the two level", "1C P", "32.K32.Q32.AQ5432", "2C", "PResp/positiveResponseFiveCardSuit", "yy"},
      {"7 HCP, seven hearts of six tricks: positive", "1C P", "2.AKT9876.432.32", "1H", "PResp/positiveResponseFiveCardSuit", "yy"},
      {"7 HCP, six hearts of fewer tricks: weak jump shift", "1C P", "Q2.AJ9876.432.32", "2H", "PResp/negativeResponse2", "nn"},
      {"balanced 9 HCP", "1C P", "K32.Q32.K432.J32", "1NT", "PResp/standardNTResponses", "ynyy"},
      {"balanced 13 HCP", "1C P", "K32.Q32.K432.AJ2", "2NT", "PResp/standardNTResponses", "ynyy"},
      {"balanced 16 HCP", "1C P", "K32.KQ2.K432.AJ2", "3NT", "PResp/standardNTResponses", "ynyy"},
      {"balanced 13 HCP, impossible negative played", "1C P", "K32.Q32.K432.AJ2", "1NT", "PResp/positiveBalanced2", "ynyn", kImpossible},
      {"balanced 16 HCP, impossible negative played", "1C P", "K32.KQ2.K432.AJ2", "3NT", "PResp/positiveBalanced2", "ynyn", kImpossible},
      {"4-4-4-1, unusual positive: the singleton", "1C P", "K432.Q432.K432.2", "3C", "PResp/unusualPositive", "ynny", kUnusual},
      {"4-4-4-1, unusual positive, heart singleton", "1C P", "K432.2.K432.Q432", "2H", "PResp/unusualPositive", "ynny", kUnusual},
      {"4-4-4-1, impossible negative 2NT", "1C P", "K432.Q432.K432.2", "2NT", "PResp/impossibleNegative2", "ynnn", kImpossible},
      {"4-4-4-1 with 8 HCP and neither treatment: 1D", "1C P", "K432.Q432.K432.2", "1D", "PResp/impossibleNegative2", "ynnn"},
      {"seven diamonds with a top", "1C P", "32.2.KQJ8765.432", "3D", "PResp/sevenCardSuit", "ny"},
      {"seven diamonds, 7 HCP short of five tricks", "1C P", "32.J2.KJ87654.Q2", "3D", "PResp/sevenCardSuit", "ny"},
      {"seven diamonds without a top", "1C P", "32.2.QT98765.K32", "1D", "PResp/sevenCardSuit", "ny"},
      {"seven diamonds with unusual positives: 1D", "1C P", "32.2.KQJ8765.432", "1D", "PResp/sevenCardSuit", "ny", kUnusual},
      {"six spades headed by queen and jack", "1C P", "QJ8765.32.432.32", "2S", "PResp/negativeResponse2", "nn"},
      {"six spades headed by queen and ten", "1C P", "QT8765.32.432.32", "1D", "PResp/negativeResponse2", "nn"},
      {"six spades with unusual positives: 1D", "1C P", "QJ8765.32.432.32", "1D", "PResp/negativeResponse2", "nn", kUnusual},
      {"six clubs and nothing: Pass", "1C P", "432.32.32.976543", "P", "PResp/negativeResponse2", "nn"},
      {"a weak hand", "1C P", "432.432.Q432.432", "1D", "PResp/negativeResponse2", "nn"},
  };
  // clang-format on
  return cases;
}

// Every call of the tree fits its description: the negative 1D, chosen by HCP, is read to 12
// total points, so the weak hands whose long suit counts more fit it too.
const std::vector<std::string> kFitExceptions = {};

TEST(PResp, TreeCasesReachEveryNode) {
  // With an empty exception list the hand of every row must fit the description of its call.
  const std::vector<chart_bench::sChartReport> reports =
      precision_test::CheckTreeCases("PResp", PRespChartShapes(), Cases(), kFitExceptions);
  // Some nodes are reached only under a convention, such as unusualPositive with kUnusual, so
  // those rows cannot be replaced by default ones.
  EXPECT_EQ(precision_test::UnreachedNodes("PResp", PRespChartShapes(), reports), std::vector<std::string>{});
}

// Earlier passes do not matter, as P P 1C P shows, but a double or an overcall by RHO takes the
// auction away from this chart.
TEST(PResp, AppliesToPartnersOneClubWithRhoSilent) {
  precision_test::CheckApplies(
      "PResp", "K32.Q32.K432.J32",
      {{"1C P", true}, {"P P 1C P", true}, {"1C X", false}, {"1C 1S", false}, {"1D P", false}, {"2C P", false}});
  // The system itself changes here, so this check has a bench of its own. North opens, which makes
  // the hand South's, the responder's.
  CChartBench standard(NORTH);
  // Auction and hand are those of the first row above, so only the system can turn the chart away.
  standard.System(STANDARD_AMERICAN).Auction("1C P");
  EXPECT_FALSE(standard.Applies("PResp", "K32.Q32.K432.J32"));
}

// With kUnusual the jump names the singleton: 2S goes from a weak six-card suit of 3-7 HCP to
// exactly one spade and at least 8 HCP, and 3D changes likewise. This is why the weak long suits
// fall back to 1D there.
TEST(PResp, ResponsesAreDescribedByTheFourFourFourOneTreatment) {
  // Without either treatment 1D also has to carry the 4-4-4-1 hands from 8 HCP, one alternative
  // for each possible singleton; kUnusual removes all four and leaves 0-7 HCP.
  precision_test::CheckDescriptions(
      "PResp",
      {
          {{}, "1C P", "P", "code 0 | tp0-2 C6-13"},
          // The negative is chosen by HCP: read to 12 total points (7 before), the shapely 7 too.
          {{},
           "1C P",
           "1D",
           "code 0 desc 145 F A | tp0-12 hcp0-7 | hcp8-37 C1-1 D4-4 H4-4 S4-4 | hcp8-37 C4-4 D1-1 H4-4 S4-4 | hcp8-37 "
           "C4-4 D4-4 H1-1 S4-4 | hcp8-37 C4-4 D4-4 H4-4 S1-1"},
          {kUnusual, "1C P", "1D", "code 0 desc 145 F A | tp0-12 hcp0-7"},
          {{}, "1C P", "1H", "code 2 desc 146 F GF A | tp9-37 hcp8-37 H5-13 shows H | hcp7-7 pt10-26 H6-13 shows H"},
          // The notrump ranges go by HCP: a total point more is read with them (none before).
          {{}, "1C P", "1NT", "code 0 GF A | tp8-11 hcp8-10 C2-5 D2-5 H2-4 S2-4 shows NT"},
          {kImpossible, "1C P", "1NT", "code 0 GF A | tp8-14 hcp8-13 C2-5 D2-5 H2-4 S2-4 shows NT"},
          {{}, "1C P", "2NT", "code 0 F GF A | tp11-14 hcp11-13 C2-4 D2-4 H2-4 S2-4 shows NT"},
          {kImpossible, "1C P", "2NT", "code 114 desc 131 F GF A | tp10-37 hcp8-37"},
          {{}, "1C P", "2S", "code 0 desc 53 A | hcp3-7 S6-6 Shcp3-10 Shon2-5 shows S"},
          {kUnusual, "1C P", "2S", "code 117 desc 134 F GF A | tp10-37 hcp8-37 C4-4 D4-4 H4-4 S1-1"},
          {kUnusual, "1C P", "3D", "code 117 desc 134 F GF A | tp10-37 hcp8-37 C4-4 D1-1 H4-4 S4-4"},
          {{}, "1C P", "3D", "code 0 desc 53 A | hcp3-7 D7-13 Dhcp3-10 Dhon2-5 shows D"},
          {{}, "1C P", "3NT", "code 0 F GF A | tp14-37 hcp14-37 C2-4 D2-4 H2-4 S2-4 shows NT"},
          {{}, "1C P", "4S", "code 0"},
      });
}

}  // namespace
