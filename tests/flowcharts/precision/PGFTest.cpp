// Continuations of a game-forcing Precision auction below game: the table of cases reaches every
// node, through the hand-over of the strong hands to the cue-bid chart.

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
      {"five unshown spades: 2S", "1C P 1H P 2C P", "KJ432.AJ432.2.32", "2S", "PGF/unbidFiveCard", "y"},
      {"the heart fit, 9 HCP: game", "1C P 1H P 2H P", "K32.KJ432.Q32.32", "4H", "PGF/weakWithMajor", "nyn"},
      {"the heart fit, 16 HCP: cue bids", "1C P 1H P 2H P", "A32.AKJ32.A2.432", "2S", "PCuebid/firstRoundControl", "nyyy"},
      {"partner's five hearts and three of mine", "1C P 2C P 2H P", "K32.Q32.K2.AQ432", "3H", "PGF/establishMajorFit", "nny"},
      {"four unshown spades", "1C P 1H P 2C P", "KQ32.AJ432.32.32", "2S", "PGF/unbidFourCardSuit", "nnny"},
      {"six hearts, five shown", "1C P 1H P 2C P", "32.AKJ432.K32.32", "2H", "PGF/sixCardSuit", "nnnny"},
      {"the club fit, balanced: 3NT", "1C P 2C P 3C P", "K32.Q32.K2.AQ432", "3NT", "PGF/balanced", "nnnnnyn"},
      {"the club fit, distributional and weak: 5C", "1C P 2C P 3C P", "432.Q2.2.KQJ5432", "5C", "PGF/weakDistributional", "nnnnnyyy"},
      {"the club fit, distributional and strong: cue bids", "1C P 2C P 3C P", "A32.A2.2.KQJ5432", "3H", "PCuebid/firstRoundControl", "nnnnnyyny"},
      {"eight diamonds together: 2NT", "1C P 1H P 2D P", "32.AJ432.K32.K32", "2NT", "PGF/supportInMinor", "nnnnnny"},
      {"no fit: notrump", "1C P 1H P 2C P", "K32.AJ432.K32.32", "2NT", "PGF/noMinorSupport", "nnnnnnn"},
  };
  // clang-format on
  return cases;
}

// Calls whose description rightly leaves the hand out: a cue bid below 3NT made by the cue-bid
// chart is read as a natural suit, since the cue-bid chart reads only auctions that already hold
// a cue bid or a suit-setting jump.
const std::vector<std::string> kFitExceptions = {
    "the heart fit, 16 HCP: cue bids",
    "the club fit, distributional and strong: cue bids",
};

TEST(PGF, TreeCasesReachEveryNode) {
  const std::vector<chart_bench::sChartReport> reports =
      precision_test::CheckTreeCases("PGF", PGFChartShapes(), Cases(), kFitExceptions);
  EXPECT_EQ(precision_test::UnreachedNodes("PGF", PGFChartShapes(), reports), std::vector<std::string>{});
}

TEST(PGF, AppliesOnceOurSideForcedToGameAndBelowGame) {
  precision_test::CheckApplies("PGF", "K32.AJ432.K32.32",
                               {{"1C P 1H P 2C P", true},
                                {"1C P 1H P 4H P", false},
                                {"1C P 1H P 1NT P", false},
                                {"1C P 1D P 1H P", false},
                                {"1D P 2C P 2D P", false},
                                {"1C P 1H P 4C P", true}});
}

TEST(PGF, CallsAreDescribed) {
  precision_test::CheckDescriptions("PGF", {
                                               {{}, "1C P 1H P 2H P", "4NT", "code 14 | tp10-37 shows NT"},
                                               {{}, "1C P 1H P 2H P", "4C", "code 10 desc 66 | tp14-37 Cfrc+ shows C"},
                                               {{}, "1C P 1H P 2H P", "4H", "code 0 | H5-13 shows H"},
                                               {{}, "1C P 1H P 2H P", "5NT", "code 0 | shows NT"},
                                               {{}, "1C P 1H P 2C P", "2S", "code 0 | S4-13 shows S"},
                                               {{}, "1C P 1H P 2C P", "3C", "code 0 | C3-13 shows C"},
                                               {{}, "1C P 1H P 2C P", "P", "code 0 | any"},
                                           });
}

}  // namespace
