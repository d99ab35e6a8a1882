// Responder's rebid after 1C-1D and partner's rebid: the impossible negative of a 4-4-4-1, the
// answers to the simple rebids, to the two-level and to the three-level jumps; the table of cases
// reaches every node.

#include <gtest/gtest.h>

#include "flowcharts/precision/PrecisionCharts.h"
#include "profile/BiddingConventionTables.h"
#include "tests/flowcharts/precision/PrecisionTestSupport.h"

using namespace ConvSlot;
using namespace ConvValue;
using precision_test::sTreeCase;

namespace {

// Checks which call the PRes1C1D chart picks for a hand, which auctions it answers and how its
// calls are described, with no convention set in any row. The first letter of a path takes out the
// 4-4-4-1 hands, the second parts partner's jump rebids (ny) from the simple ones (nn), and the
// later ones ask about support and strength. The node test works on the reports made from this
// table, so dropping a row can leave a node without a case. The table is built on the first call
// and returned by reference.
const std::vector<sTreeCase>& Cases() {
  // clang-format off
  static const std::vector<sTreeCase> cases = {
      {"4-4-4-1, singleton in partner's hearts: 2NT", "1C P 1D P 1H P", "J752.4.KQ83.A962", "2NT", "PRes1C1D/impossibleNegative", "y"},
      {"4-4-4-1, singleton spade: 2S", "1C P 1D P 1H P", "4.J752.KQ83.A962", "2S", "PRes1C1D/impossibleNegative", "y"},
      {"4-4-4-1, singleton club: 3C", "1C P 1D P 1H P", "J752.KQ83.A962.4", "3C", "PRes1C1D/impossibleNegative", "y"},
      {"4-4-4-1 over 3S, singleton club: 5C", "1C P 1D P 3S P", "J752.KQ83.A962.4", "5C", "PRes1C1D/impossibleNegative", "y"},
      {"three hearts, 1 HCP: Pass", "1C P 1D P 1H P", "5432.J32.5432.32", "P", "PRes1C1D/support", "nny"},
      {"three hearts, 3 HCP: the raise", "1C P 1D P 1H P", "5432.Q32.5432.J2", "2H", "PRes1C1D/support", "nny"},
      {"three hearts, 5 HCP: the jump", "1C P 1D P 1H P", "5432.K32.5432.Q2", "3H", "PRes1C1D/support", "nny"},
      {"no hearts, 3 HCP: Pass", "1C P 1D P 1H P", "5432.32.K5432.32", "P", "PRes1C1D/Pass", "nnny"},
      {"five diamonds and 6 HCP over 1H", "1C P 1D P 1H P", "432.32.KQ432.J32", "2D", "PRes1C1D/noSupportOverOneMajor", "nnnny"},
      {"four spades over 1H", "1C P 1D P 1H P", "Q432.32.K432.432", "1S", "PRes1C1D/noSupportOverOneMajor", "nnnny"},
      {"nothing to show over 1S: 1NT", "1C P 1D P 1S P", "32.Q32.K432.5432", "1NT", "PRes1C1D/noSupportOverOneMajor", "nnnny"},
      {"five spades over 2C", "1C P 1D P 2C P", "KJ432.Q32.432.32", "2S", "PRes1C1D/noSupportOverTwoMinor", "nnnnn"},
      {"four clubs and 5 HCP over 2C: the raise", "1C P 1D P 2C P", "432.Q32.K32.5432", "3C", "PRes1C1D/noSupportOverTwoMinor", "nnnnn"},
      {"nothing over 2D: 2NT", "1C P 1D P 2D P", "Q432.K432.32.432", "2NT", "PRes1C1D/noSupportOverTwoMinor", "nnnnn"},
      {"three hearts over 2H, 1 point: 4H", "1C P 1D P 2H P", "5432.J32.5432.32", "4H", "PRes1C1D/supportingForPartnersJump", "nyyy"},
      {"three spades over 2S, 5 points: 3S", "1C P 1D P 2S P", "Q32.32.K5432.432", "3S", "PRes1C1D/supportingForPartnersJump", "nyyy"},
      {"two hearts and 3 HCP: the negative 2S", "1C P 1D P 2H P", "5432.32.K5432.32", "2S", "PRes1C1D/noSupportForPartnersJump", "nyyn"},
      {"two spades and 3 HCP: the negative 3C", "1C P 1D P 2S P", "32.5432.K5432.32", "3C", "PRes1C1D/noSupportForPartnersJump", "nyyn"},
      {"six diamonds over 2H", "1C P 1D P 2H P", "432.32.KQ5432.32", "3D", "PRes1C1D/noSupportForPartnersJump", "nyyn"},
      {"the ace of spades over 3H", "1C P 1D P 3H P", "A432.32.5432.K32", "3S", "PRes1C1D/threeLevelJump", "nyn"},
      {"no control over 3D: 5D", "1C P 1D P 3D P", "Q432.Q32.32.J432", "5D", "PRes1C1D/threeLevelJump", "nyn"},
  };
  // clang-format on
  return cases;
}

// Calls whose description rightly leaves the hand out: the raise of partner's minor, bid on any
// strength from 4 HCP, is described as the weak raise of 2 to 4 HCP; the Pass and the negative
// relays are chosen by HCP (at most 3) and described by total points too, which a doubleton
// pushes above 3.
const std::vector<std::string> kFitExceptions = {
    "four clubs and 5 HCP over 2C: the raise",
    "no hearts, 3 HCP: Pass",
    "two hearts and 3 HCP: the negative 2S",
    "two spades and 3 HCP: the negative 3C",
};

// The support rows over 1H climb with strength: 1 HCP passes, 3 HCP raises to 2H and 5 HCP jumps
// to 3H. After partner's own jump the order turns round: 1 point goes straight to 4H over 2H,
// while 5 points bid only 3S over 2S and stay below game.
TEST(PRes1C1D, TreeCasesReachEveryNode) {
  // A 4-4-4-1 hand jumps in its singleton, so 4.J752.KQ83.A962 bids 2S over 1H, and a singleton
  // club over 3S has to go to 5C. With the singleton in partner's hearts the jump to 3H would read
  // as a raise, and 2NT takes its place.
  const std::vector<chart_bench::sChartReport> reports =
      precision_test::CheckTreeCases("PRes1C1D", PRes1C1DChartShapes(), Cases(), kFitExceptions);
  // Holds only while the table visits each node of the shapes, so a node added to the chart needs
  // a row of its own.
  EXPECT_EQ(precision_test::UnreachedNodes("PRes1C1D", PRes1C1DChartShapes(), reports), std::vector<std::string>{});
}

// Partner's notrump rebids belong elsewhere: in the auction tests the RespNT chart answers the 2NT
// one. An opponent's bid after the 1D response closes this chart too, whether it comes before or
// after partner's rebid.
TEST(PRes1C1D, AppliesAfterOneClubOneDiamondAndASilentRebid) {
  precision_test::CheckApplies("PRes1C1D", "5432.J32.5432.32",
                               {{"1C P 1D P 1H P", true},
                                {"1C P 1D P 3S P", true},
                                {"1C P 1D P 1NT P", false},
                                {"1C P 1D P 2NT P", false},
                                {"1C P 1D P 3NT P", false},
                                {"1C P 1D 1S 2H P", false},
                                {"1C P 1D P 1H 1S", false},
                                {"1C 1S 1D P 2H P", true}});
}

// The same bid changes meaning with partner's rebid. 3C shows a singleton club and three four-card
// suits over 1H, five or more clubs over 2H, and over 2S it is the negative, with 0 to 3 total
// points and at most two spades.
TEST(PRes1C1D, RebidsAreDescribed) {
  // Neighbouring ranges meet without a gap: over 1H the raise to 2H ends at 4 HCP and 3H starts at
  // 5, and over 2S the jump to 4S ends at 4 total points and 3S starts at 5. Moving one bound
  // means moving the other, or a hand falls between the two calls.
  precision_test::CheckDescriptions(
      "PRes1C1D", {
                      {{}, "1C P 1D P 1H P", "P", "code 0 | tp0-3 hcp0-3"},
                      {{}, "1C P 1D P 1H P", "3H", "code 0 | hcp5-37 H3-13 shows H"},
                      {{},
                       "1C P 1D P 1H P",
                       "2NT",
                       "code 0 desc 246 GF A | tp8-37 hcp8-37 C4-4 D4-4 H1-1 S4-4 shows C shows D shows S"},
                      {{},
                       "1C P 1D P 1H P",
                       "3C",
                       "code 0 desc 246 GF A | tp11-37 hcp8-37 C1-1 D4-4 H4-4 S4-4 shows D shows H shows S"},
                      {{}, "1C P 1D P 1H P", "1NT", "code 0 | hcp4-37 H0-2 shows NT"},
                      {{}, "1C P 1D P 1H P", "2H", "code 0 | hcp2-4 H3-13 shows H"},
                      {{}, "1C P 1D P 1H P", "1S", "code 0 | hcp3-37 H0-2 S4-13 shows S"},
                      {{}, "1C P 1D P 1H P", "2D", "code 0 F | hcp5-37 D5-13 shows D"},
                      {{}, "1C P 1D P 2S P", "4S", "code 3 | tp0-4 S3-13 shows S"},
                      {{}, "1C P 1D P 2S P", "3S", "code 3 F GF | tp5-37 S3-13 shows S"},
                      {{}, "1C P 1D P 2S P", "3C", "code 0 desc 54 | tp0-3 S0-2"},
                      {{}, "1C P 1D P 2H P", "2NT", "code 8 F GF | tp4-37 C2-4 D2-4 H0-2 S2-4 shows NT"},
                      {{}, "1C P 1D P 2H P", "3C", "code 2 F GF | tp4-37 C5-13 shows C"},
                      {{}, "1C P 1D P 3H P", "4H", "code 0 | Cfrc- Csrc- Dfrc- Dsrc- Sfrc- Ssrc- shows H"},
                      {{}, "1C P 1D P 3H P", "3S", "code 10 desc 66 F GF | tp3-37 Ssrc+"},
                  });
}

}  // namespace
