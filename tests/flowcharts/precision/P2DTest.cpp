// The chart after a Precision 2D opening: responder's first call, the opener's answer to the 2NT
// shape relay and the opener's rebid; the table of cases reaches every node of the tree.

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
      {"12 HCP relays whatever the shape", "2D P", "KQ2.QJ2.Q32.Q432", "2NT", "P2D/2NT", "yy"},
      {"10 HCP, five spades and a singleton club count 13", "2D P", "AQ432.K32.J432.2", "2NT", "P2D/2NT", "yy"},
      {"8 working points, five spades: sign-off", "2D P", "KQ432.QJ32.2.432", "2S", "P2D/twoLevelSignoff", "ynyy"},
      {"11 outside diamonds, five spades, a doubleton: game", "2D P", "AK432.Q32.432.Q2", "4S", "P2D/majorSuitInvitation", "ynyn"},
      {"9 working points, five hearts: the three-level invitation", "2D P", "K2.AQ432.432.432", "3H", "P2D/majorSuitInvitation", "ynyn"},
      {"four clubs before four hearts", "2D P", "32.QJ32.432.Q432", "3C", "P2D/signOff", "ynny"},
      {"six good diamonds pass", "2D P", "32.432.KQJT32.32", "P", "P2D/signOff", "ynny"},
      {"six poor diamonds take the three-card heart suit", "2D P", "32.432.Q76432.32", "2H", "P2D/signOff", "ynny"},
      {"invitational with a four-card major", "2D P", "KQ32.K432.32.432", "2NT", "P2D/invitationalValues", "ynnn"},
      {"invitational with six clubs", "2D P", "K32.Q32.2.AQ5432", "4C", "P2D/invitationalValues", "ynnn"},
      {"relay answer: 4-4-1-4 minimum", "2D P 2NT P", "KQ84.AJ73.5.Q962", "3H", "P2D/diamondSingleton", "nyn"},
      {"relay answer: 4-4-1-4 maximum", "2D P 2NT P", "KQ84.AJ73.5.K962", "3S", "P2D/diamondSingleton", "nyn"},
      {"relay answer: 3-4-1-5", "2D P 2NT P", "K84.AJ73.5.KQ962", "3C", "P2D/diamondSingleton", "nyn"},
      {"relay answer: 4-3-1-5", "2D P 2NT P", "KQ84.AJ7.5.K9632", "3D", "P2D/diamondSingleton", "nyn"},
      {"relay answer: 4-4-0-5 minimum", "2D P 2NT P", "KQ84.AJ73.-.Q9652", "4C", "P2D/diamondVoid", "nyy"},
      {"relay answer: 4-4-0-5 maximum", "2D P 2NT P", "KQ84.AJ73.-.K9652", "4D", "P2D/diamondVoid", "nyy"},
      {"3NT is passed", "2D P 3NT P", "KQ84.AJ73.5.K962", "P", "P2D/Pass", "nny"},
      {"13 HCP and four hearts raise 3H", "2D P 3H P", "KQ84.AJ73.5.K962", "4H", "P2D/twoDiamondResponseNoInterference", "nnnn"},
      {"13 HCP and three hearts pass 3H", "2D P 3H P", "KQ84.AJ7.5.K9632", "P", "P2D/twoDiamondResponseNoInterference", "nnnn"},
      {"a level above LHO's overcall: the raise rules", "2D 2S 3H P", "KQ84.AJ73.5.A962", "4H", "P2D/twoDiamondResponseNoInterference", "nnnyy"},
      {"the same level as LHO's overcall: Pass", "2D 3H 3S P", "KQ84.AJ73.5.A962", "P", "P2D/Pass", "nnnyn"},
  };
  // clang-format on
  return cases;
}

// Calls whose description rightly leaves the hand out. The sign-offs are made on working points
// (outside diamonds), the descriptions by all points: a 2S sign-off of 8 HCP with little outside,
// a 4C jump of 11 HCP counted 14 with its shortness. The weak sign-off prefers a three-card heart
// suit to diamonds that do not play. An invitation with a four-card major goes through the 2NT
// relay, whose description is the game try's ten points. The relay answers are chosen by HCP and
// described by total points: 13 HCP with 15 total points is the 3S (or 4D) maximum.
const std::vector<std::string> kFitExceptions = {
    "8 working points, five spades: sign-off",
    "six poor diamonds take the three-card heart suit",
    "invitational with a four-card major",
    "invitational with six clubs",
    "relay answer: 4-4-1-4 maximum",
    "relay answer: 4-4-0-5 maximum",
};

TEST(P2D, TreeCasesReachEveryNode) {
  const std::vector<chart_bench::sChartReport> reports =
      precision_test::CheckTreeCases("P2D", P2DChartShapes(), Cases(), kFitExceptions);
  EXPECT_EQ(precision_test::UnreachedNodes("P2D", P2DChartShapes(), reports), std::vector<std::string>{});
}

TEST(P2D, AppliesAfterTheOpeningTheRelayAndTheResponses) {
  struct Case {
    const char* auction;
    bool applies;
  };
  const Case cases[] = {
      {"2D P", true},          {"2D X", false},      {"2D P 2NT P", true}, {"2D P 3H P", true},
      {"2D P 4NT P", false},   {"2D P 2H 2S", false}, {"1D P", false},     {"2D 2S 3H P", true},
  };
  for (const Case& k : cases) {
    CChartBench bench(NORTH);
    bench.System(PRECISION).Auction(k.auction);
    EXPECT_EQ(bench.Applies("P2D", "KQ84.AJ73.5.Q962"), k.applies) << k.auction;
  }
}

TEST(P2D, ResponsesAndRelayAnswersAreDescribed) {
  struct Case {
    const char* auction;
    const char* call;
    const char* described;
  };
  const Case cases[] = {
      {"2D P", "2S", "code 0 | tp0-6 hcp0-6 S4-13 shows S"},
      {"2D P", "2NT", "code 113 desc 144 GF A | tp10-37 hcp10-37"},
      {"2D P", "3NT", "code 0 | tp13-16 hcp13-16 H0-3 S0-3 shows NT"},
      {"2D P", "4C", "code 0 | tp9-12 hcp9-12 C5-13 H0-3 S0-3 shows C"},
      // A call that is no bid names no strain.
      {"2D P", "P", "code 0 | any"},
      {"2D X", "XX", "code 0 | any"},
      {"2D P 2NT P", "3H", "code 0 A | tp14-15 hcp0-12 C4-4 D1-1 H4-4 S4-4"},
      {"2D P 2NT P", "4D", "code 0 A | tp18-20 hcp13-37 C5-5 D0-0 H4-4 S4-4"},
      {"2D P 3H P", "4H", "code 0 | hcp13-15 shows H | D0-0 shows H"},
  };
  for (const Case& k : cases) {
    CChartBench bench(NORTH);
    bench.System(PRECISION).Auction(k.auction);
    EXPECT_EQ(chart_bench::Described(bench.InterpretWith("P2D", CallOf(k.call))), k.described) << k.auction << " " << k.call;
  }
}

}  // namespace
