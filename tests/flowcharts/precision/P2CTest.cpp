// The chart after a Precision 2C opening: the responder's first call whatever RHO did, and the
// opener's rebid after an undisturbed response; what each call shows.

#include <gtest/gtest.h>

#include "flowcharts/precision/PrecisionCharts.h"
#include "profile/BiddingConventionTables.h"
#include "tests/flowcharts/precision/PrecisionTestSupport.h"

using namespace ConvSlot;
using namespace ConvValue;
using chart_bench::CallOf;
using chart_bench::CChartBench;
using precision_test::sTreeCase;

namespace {

const std::vector<sTreeCase>& Cases() {
  // clang-format off
  static const std::vector<sTreeCase> cases = {
      {"13 HCP, four-four in the majors: the relay", "2C P", "KQ32.AJ32.K32.32", "2D", "P2C/bid2D", "ynnyny"},
      {"the same over RHO's 2D: the relay by Double", "2C 2D", "KQ32.AJ32.K32.32", "X", "P2C/bid2D", "yyynynyny"},
      {"over RHO's double, three cards in every other suit: Redouble", "2C X", "K32.Q32.K32.AJ32", "XX", "P2C/Rdbl", "yyyyy"},
      {"over RHO's double, 8 HCP and three clubs: the raise", "2C X", "K432.Q32.K32.432", "3C", "P2C/3C", "yyyynnnyny"},
      {"game values and a six-card suit", "2C P", "AKQ432.K2.Q32.32", "3S", "P2C/respondersBidGFSixCard", "ynnyy"},
      {"game values, 1-3-4-5: the splinter", "2C P", "2.K32.AQ32.KJ432", "4S", "P2C/splinter", "ynnynny"},
      {"game values, 3-3-3-4: 3NT", "2C P", "K32.Q32.K32.AJ32", "3NT", "P2C/respondersBidGF4", "ynnynnn"},
      {"16 HCP and flat: the relay", "2C P", "K32.KQ2.K32.AJ32", "2D", "P2C/respondersBidGF4", "ynnynnn"},
      {"invitational, five spades", "2C P", "KQ432.A32.432.32", "2S", "P2C/responderInvitationalMajor", "ynnnyy"},
      {"10 HCP, four hearts, two clubs: the relay", "2C P", "K32.AJ32.Q432.32", "2D", "P2C/bid2D", "ynnnynnyy"},
      {"10 HCP, 3-3-4-3: 2NT", "2C P", "K32.A32.Q432.J32", "2NT", "P2C/responderInvitational5", "ynnnynnyn"},
      {"9 HCP, two clubs: Pass", "2C P", "K32.A32.Q5432.32", "P", "P2C/Pass", "ynnnynnn"},
      {"weak with three clubs", "2C P", "K432.J32.Q32.432", "3C", "P2C/respondersBidWeak", "yny"},
      {"over RHO's 2H, five spades", "2C 2H", "AQ432.32.K32.Q32", "2S", "P2C/responderBidLowInterference3", "yyynn"},
      {"over RHO's 3NT, 12 HCP: Double", "2C 3NT", "K32.A32.Q432.K32", "X", "P2C/responderBidHighINterference", "yyn"},
      {"opener answers the relay with four spades", "2C P 2D P", "KQ32.A2.2.KQ5432", "2S", "P2C/openerAfter2DWithMajor", "nyy"},
      {"opener answers the relay with no major, 12 HCP", "2C P 2D P", "K2.Q32.32.AQJ432", "3C", "P2C/openerAfter2DResponse2", "nyn"},
      {"2S raised with three spades and 15", "2C P 2S P", "K32.A2.32.AKJ432", "3S", "P2C/openerRebidAfter2M", "nnny"},
      {"3NT passed", "2C P 3NT P", "K32.A2.32.AKJ432", "P", "P2C/Pass", "nnnny"},
      {"2NT answered with four hearts", "2C P 2NT P", "K2.AQ32.2.KQ5432", "3H", "P2C/openersRebidAfter2NT", "nnnnny"},
      {"3H raised to game with three hearts and 14", "2C P 3H P", "Q2.Q32.32.AKJ432", "4H", "P2C/supportForPartners3M", "nnnnnny"},
      {"the heart splinter with three hearts: the sign-off in clubs", "2C P 4H P", "Q2.Q32.32.AKJ432", "5C", "P2C/supportForPartners3M", "nnnnnny"},
      {"3D with both majors stopped: 3NT", "2C P 3D P", "K32.A2.32.AKJ432", "3NT", "P2C/openersRebidWithoutInterference5", "nnnnnnn"},
  };
  // clang-format on
  return cases;
}

// Calls whose description rightly leaves the hand out. The Redouble of RHO's double is made on
// 10 HCP with three cards in each of the other suits, four clubs included, and described without
// club support. The relay and its answers are chosen by HCP and described by total points: a
// flat 10 HCP relays, a 12-count with six clubs and a doubleton answers 3C.
const std::vector<std::string> kFitExceptions = {
    "over RHO's double, three cards in every other suit: Redouble",
    "10 HCP, four hearts, two clubs: the relay",
    "opener answers the relay with no major, 12 HCP",
};

// The opener's rebid is made after two passes only, so `openersRebid2` always answers no; its
// yes branch is the chart's Pass, reached elsewhere.
TEST(P2C, TreeCasesReachEveryNode) {
  const std::vector<chart_bench::sChartReport> reports =
      precision_test::CheckTreeCases("P2C", P2CChartShapes(), Cases(), kFitExceptions);
  EXPECT_EQ(precision_test::UnreachedNodes("P2C", P2CChartShapes(), reports), std::vector<std::string>{});
}

TEST(P2C, AppliesToTheResponseAndToTheUndisturbedRebid) {
  struct Case {
    int system;
    const char* auction;
    bool applies;
  };
  const Case cases[] = {
      {PRECISION, "2C P", true},        {PRECISION, "2C 2H", true},        {PRECISION, "2C P 2D P", true},
      {PRECISION, "2C P 2D 2H", false}, {PRECISION, "2C 2S 3C P", false},  {STANDARD_AMERICAN, "2C P", false},
  };
  for (const Case& k : cases) {
    CChartBench bench(NORTH);
    bench.System(k.system).Auction(k.auction);
    EXPECT_EQ(bench.Applies("P2C", "K32.A2.32.AKJ432"), k.applies) << k.auction;
  }
}

TEST(P2C, CallsAreDescribed) {
  struct Case {
    const char* auction;
    const char* call;
    const char* described;
  };
  // clang-format off
  const Case cases[] = {
      {"2C P", "2D", "code 112 desc 143 F A | tp11-37 hcp10-37"},
      {"2C 2D", "X", "code 112 desc 143 F A | tp11-37 hcp10-37"},
      {"2C X", "XX", "code 0 | hcp10-37 C0-3"},
      {"2C X", "P", "code 0 | tp0-10 hcp0-10 C0-3"},
      {"2C P", "4H", "code 0 GF | tp13-37 hcp10-37 C4-13 H0-1"},
      {"2C P", "4NT", "code 14 desc 27 | tp18-37 shows NT"},
      {"2C 2H", "X", "code 26 F | tp11-37 D4-13 S4-13"},
      {"2C 3C", "X", "code 26 F | tp11-37"},
      {"2C 2NT", "X", "code 25 | tp11-37"},
      {"2C 2S", "3S", "code 0 F GF | tp15-37 hcp14-37"},
      {"2C 2S", "3H", "code 0 F | tp11-37 H5-13 shows H"},
      {"2C 2S", "4H", "code 0 | tp11-37 H5-13 shows H"},
      {"2C P 2D P", "3C", "code 0 A | tp0-12 hcp0-12 C6-13 H0-3 S0-3 shows C"},
      // A Pass names no strain: it is not read as the club answer.
      {"2C P 2D P", "P", "code 0"},
      {"2C P 2S P", "3S", "code 0 | tp15-37 hcp13-37 S3-13 shows S"},
      {"2C P 3H P", "4D", "code 10 | tp15-37 Dfrc+ shows D"},
      {"2C P 3H P", "4NT", "code 14 | tp15-37 shows NT"},
      {"2C P 3H P", "3NT", "code 0 | H0-2 shows NT"},
      {"2C P 3NT P", "P", "code 0 | shows C"},
  };
  // clang-format on
  for (const Case& k : cases) {
    CChartBench bench(NORTH);
    bench.System(PRECISION).Auction(k.auction);
    EXPECT_EQ(chart_bench::Described(bench.InterpretWith("P2C", CallOf(k.call))), k.described)
        << k.auction << " " << k.call;
  }
}

}  // namespace
