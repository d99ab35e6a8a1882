// The Precision 1D opener's rebid: the quiet auctions, LHO's call before partner's answer and
// RHO's call after it, the hand-overs to the opener's-rebid, passed-partner and constructive
// charts, and what each rebid shows.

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

const std::pair<int, int> kSupportDoubles{SUPPORT_DOUBLES, IS_ON};

const std::vector<sTreeCase>& Cases() {
  // clang-format off
  static const std::vector<sTreeCase> cases = {
      {"four hearts, minimum: the single raise", "1D P 1H P", "Q2.AQ32.KJ432.32", "2H", "P1DRebid/partner1MNoInterference", "ny"},
      {"four hearts, 15 HCP: the jump raise", "1D P 1H P", "A2.AQ32.AJ432.32", "3H", "P1DRebid/partner1MNoInterference", "ny"},
      {"3-3-4-3: 1NT whatever the strength", "1D P 1H P", "K32.Q32.AJ32.K32", "1NT", "P1DRebid/partner1MNoInterference", "ny"},
      {"both minors", "1D P 1H P", "2.K32.AJ32.KQ432", "2C", "P1DRebid/partner1MNoInterference", "ny"},
      {"four spades over 1H", "1D P 1H P", "KQ32.2.AJ432.K32", "1S", "P1DRebid/partner1MNoInterference", "ny"},
      {"a strong reverse over 1S", "1D P 1S P", "AJ2.KQ32.AJ432.2", "2H", "P1DRebid/partner1MNoInterference", "ny"},
      {"the same shape, 13 HCP: diamonds", "1D P 1S P", "AJ2.KJ32.KJ432.2", "2D", "P1DRebid/partner1MNoInterference", "ny"},
      {"six diamonds, strong: the jump", "1D P 1H P", "A2.K2.AKJ432.432", "3D", "P1DRebid/partner1MNoInterference", "ny"},
      {"1-4-4-4 minimum over 1S", "1D P 1S P", "2.KJ32.KJ32.KJ32", "1NT", "P1DRebid/partner1MNoInterference", "ny"},
      {"1-4-4-4 maximum over 1S", "1D P 1S P", "2.AQ32.KQ32.KJ32", "2C", "P1DRebid/partner1MNoInterference", "ny"},
      {"5-3-3-2 passes 1NT", "1D P 1NT P", "K32.Q32.AJ432.K2", "P", "P1DRebid/Pass", "nnyn"},
      {"six diamonds, strong, over 1NT", "1D P 1NT P", "A2.K32.AKJ432.32", "3D", "P1DRebid/strongDistributionalNTResponse", "nnyyy"},
      {"six diamonds, not strong, over 1NT", "1D P 1NT P", "32.K32.KQJ432.A2", "2D", "P1DRebid/weakDistributionalNTResponse", "nnyyn"},
      {"a 4-4-4-1 passes 1NT", "1D P 1NT P", "K432.A432.KJ32.2", "P", "P1DRebid/weakDistributionalNTResponse", "nnyyn"},
      {"2C: a four-card heart reverse with 15", "1D P 2C P", "2.AQ32.AQ432.K32", "2H", "P1DRebid/partnerTwoClubsNoInterference", "nnnn"},
      {"2C: the same with 13, a singleton: diamonds", "1D P 2C P", "2.AJ32.AJ432.K32", "2D", "P1DRebid/partnerTwoClubsNoInterference", "nnnn"},
      {"2C: four clubs", "1D P 2C P", "K32.Q2.AJ32.K432", "3C", "P1DRebid/partnerTwoClubsNoInterference", "nnnn"},
      {"2C: balanced without clubs", "1D P 2C P", "K32.Q32.AJ32.K32", "2NT", "P1DRebid/partnerTwoClubsNoInterference", "nnnn"},
      {"after LHO's 1H, three spades: the cheapest spade bid", "1D 1H 1S P", "K32.32.AJ432.KQ2", "2S", "P1DRebid/interferenceBeforeOneSuit", "ynnyn"},
      {"after LHO's double, partner redoubled: 1NT", "1D X XX P", "KQ32.K32.AJ32.32", "1NT", "P1DRebid/interferenceBeforeOneSuit", "ynnyn"},
      {"after LHO's 1S, partner's 1NT goes to the 1NT rules", "1D 1S 1NT P", "K32.Q32.AJ432.K2", "P", "P1DRebid/Pass", "ynnyyn"},
      {"after LHO's 1S, partner's 2C: spades stopped, 2NT", "1D 1S 2C P", "K32.32.AQJ32.Q32", "2NT", "P1DRebid/partner2C", "ynnnnyy"},
      {"after LHO's 1NT, partner's 2H is no jump: 3H", "1D 1NT 2H P", "K2.Q32.AJ432.K32", "3H", "P1DRebid/twoLevelMajor", "ynnnnn"},
      {"1H, RHO's 1S, three hearts: support double", "1D P 1H 1S", "K32.Q32.AJ432.K2", "X", "P1DRebid/supportDouble", "ynyyy", {kSupportDoubles}},
      {"1H, RHO's double, three hearts: support redouble", "1D P 1H X", "K32.Q32.AJ432.K2", "XX", "P1DRebid/supportDouble", "ynyyy", {kSupportDoubles}},
      {"1H, RHO's 2NT, four hearts and 16 points: 3H", "1D P 1H 2NT", "A2.KQ32.AJ432.32", "3H", "P1DRebid/afterOneLevelBid2", "ynyyn"},
      {"1H, RHO's 1S, no support doubles: 1NT with spades stopped", "1D P 1H 1S", "KJ2.Q32.AJ432.K2", "1NT", "P1DRebid/afterOneLevelBid2", "ynyyn"},
      {"2C, RHO's double, diamonds stopped: 2NT", "1D P 2C X", "AK32.K32.Q432.32", "2NT", "P1DRebid/twoClubsAfter", "ynyny"},
      {"2C, RHO's double, diamonds unstopped, 14 HCP: 3D", "1D P 2C X", "AK32.KJ2.J432.Q2", "3D", "P1DRebid/twoClubsAfter", "ynyny"},
      {"2C, RHO's double, diamonds unstopped, 13 HCP: Pass", "1D P 2C X", "AK32.QJ2.J432.Q2", "P", "P1DRebid/twoClubsAfter", "ynyny"},
  };
  // clang-format on
  return cases;
}

// Calls whose description rightly leaves the hand out. Over LHO's call the opener shows three
// cards in partner's one-level major by the cheapest bid in it, which the raise's row describes
// with the four cards of a quiet auction. A minimum 1-4-4-4 rebids 1NT with the singleton in
// partner's suit, which the balanced 1NT description leaves out. Over partner's 2C and RHO's
// double a 14-count without a diamond stopper bids 3D, which the opener's-rebid chart reads as
// the strong jump rebid.
const std::vector<std::string> kFitExceptions = {
    "after LHO's 1H, three spades: the cheapest spade bid",
    "1-4-4-4 minimum over 1S",
    "2C, RHO's double, diamonds unstopped, 14 HCP: 3D",
};

// The branches that hand the rest of the decision to another chart: the decision path goes on
// in the target chart.
TEST(P1DRebid, HandOversRunTheOtherChart) {
  struct Case {
    const char* auction;
    const char* pathStart;
    const char* node;     // the switch node of this chart
    const char* target;   // the chart the walk went on in
  };
  const Case cases[] = {
      {"1D P 2D P", "nnny", "partnerTwoDiamondsNoInterference", "OpenRbd"},
      {"1D 1H X P", "yyn", "partnerDouble", "OpenRbd"},
      {"1D 1S 2D P", "ynnnnyn", "partner2D", "OpenRbd"},
      {"1D P 1NT 2S", "ynynn", "openersNormalRebid", "OpenRbd"},
      {"1D 1S P 2S", "yyy", "partnerPass", "Solo"},
      {"1D X 2C P", "ynnny", "twoLevelJump", "Constr1"},
  };
  for (const Case& k : cases) {
    CChartBench bench(NORTH);
    bench.System(PRECISION).Auction(k.auction);
    const chart_bench::sChartReport r = bench.Run("P1DRebid", "K32.Q32.AJ432.K2");
    EXPECT_TRUE(r.applies) << k.auction;
    EXPECT_EQ(r.path.substr(0, std::string(k.pathStart).size()), k.pathStart) << k.auction;
    EXPECT_TRUE(r.mReached("P1DRebid", k.node)) << k.auction;
    EXPECT_TRUE(r.mReached(k.target, "RootNode")) << k.auction;
    EXPECT_EQ(r.pending, "") << k.auction;
  }
}

TEST(P1DRebid, TreeCasesReachEveryNode) {
  std::vector<chart_bench::sChartReport> reports = precision_test::CheckTreeCases("P1DRebid", P1DRebidChartShapes(), Cases(), kFitExceptions);
  for (const char* auction : {"1D P 2D P", "1D 1H X P", "1D 1S 2D P", "1D P 1NT 2S", "1D 1S P 2S", "1D X 2C P"}) {
    CChartBench bench(NORTH);
    bench.System(PRECISION).Auction(auction);
    reports.push_back(bench.Run("P1DRebid", "K32.Q32.AJ432.K2"));
  }
  EXPECT_EQ(precision_test::UnreachedNodes("P1DRebid", P1DRebidChartShapes(), reports), std::vector<std::string>{});
}

TEST(P1DRebid, AppliesToThePrecisionOpenersSecondCall) {
  struct Case {
    int system;
    const char* auction;
    bool applies;
  };
  const Case cases[] = {
      {PRECISION, "1D P 1H P", true},     {PRECISION, "1D 1S P 2S", true},  {PRECISION, "1D P 2S P", true},
      {PRECISION, "1D P 2NT P", false},   {PRECISION, "1D P", false},       {STANDARD_AMERICAN, "1D P 1H P", false},
      {PRECISION, "1C P 1H P", false},
  };
  for (const Case& k : cases) {
    CChartBench bench(NORTH);
    bench.System(k.system).Auction(k.auction);
    EXPECT_EQ(bench.Applies("P1DRebid", "K32.Q32.AJ432.K2"), k.applies) << k.auction;
  }
}

TEST(P1DRebid, RebidsAreDescribed) {
  const std::pair<int, int> kWeakNotrump{ONE_NT_OPENING_RANGE, ONE_NT_12_14};
  struct Case {
    const char* auction;
    const char* call;
    const char* described;
    std::vector<std::pair<int, int>> conventions;
  };
  // clang-format off
  // The 1D opening is read to 20 total points (17 before): so is every rebid.
  const Case cases[] = {
      {"1D P 1H P", "P", "code 0", {}},
      {"1D P 1H P", "2H", "code 0 | tp0-15 H4-13 shows H", {}},
      {"1D P 1H P", "3H", "code 0 | tp16-20 hcp14-37 H4-13 shows H", {}},
      {"1D P 1S P", "2H", "code 0 | tp14-20 hcp14-15 D5-13 H4-13 shows H", {}},
      {"1D P 1H P", "1NT", "code 0 | tp11-16 hcp11-15 C2-5 D2-5 H2-4 S2-4 shows NT", {}},
      {"1D P 1H P", "1NT", "code 0 A | tp15-17 hcp15-16 C2-5 D2-5 H2-4 S2-4 shows NT", {kWeakNotrump}},
      {"1D P 1H 1S", "X", "code 122 desc 149 F A | tp0-20 H3-3 shows H", {kSupportDoubles}},
      {"1D P 1H X", "XX", "code 122 desc 150 F A | tp0-20 H3-3 shows H", {kSupportDoubles}},
      {"1D P 1H 2S", "X", "code 0 | tp0-20", {kSupportDoubles}},
      {"1D P 1NT P", "2S", "code 0 | tp14-20 hcp14-15 D5-13 S4-13 shows S", {}},
      {"1D P 2C P", "2NT", "code 0 | tp11-16 hcp11-15 C0-3 shows NT", {}},
      {"1D 1S 2H P", "3H", "code 0 | tp0-14 H3-13 shows H", {}},
      {"1D 1S 2H P", "2S", "code 0 GF | tp15-20 hcp15-15 H0-2", {}},
      {"1D 1NT 2H P", "2NT", "code 0 GF | tp15-20 hcp15-37 H0-2", {}},
      {"1D 2C 2H P", "3C", "code 0 GF | tp15-20 hcp15-15 H0-2", {}},
  };
  // clang-format on
  for (const Case& k : cases) {
    CChartBench bench(NORTH);
    bench.System(PRECISION);
    for (const auto& [slot, value] : k.conventions) bench.Convention(slot, value);
    bench.Auction(k.auction);
    EXPECT_EQ(chart_bench::Described(bench.InterpretWith("P1DRebid", CallOf(k.call))), k.described)
        << k.auction << " " << k.call;
  }
}

// Where partner passed or the opener's-rebid chart speaks, its record is kept and every hand of
// it is narrowed by what the opening and the rebid show.
TEST(P1DRebid, HandedOverRebidsKeepTheOtherChartsRecordNarrowed) {
  struct Case {
    const char* auction;
    const char* call;
    const char* chart;
  };
  const Case cases[] = {{"1D P 2H P", "3H", "OpenRbd"}, {"1D 1S P 2S", "X", "Solo"}, {"1D P 1NT 2S", "3D", "OpenRbd"}};
  for (const Case& k : cases) {
    CChartBench bench(NORTH);
    bench.System(PRECISION).Auction(k.auction);
    const CEngineCallInfo own = bench.InterpretWith("P1DRebid", CallOf(k.call));
    const CEngineCallInfo other = bench.InterpretWith(k.chart, CallOf(k.call));
    EXPECT_EQ(own.m_EngineCode, other.m_EngineCode) << k.auction;
    EXPECT_EQ(own.m_Description, other.m_Description) << k.auction;
    ASSERT_FALSE(own.mAlternatives().empty()) << k.auction;
    // The 1D opening's 20 total points at most (its shape points counted beside 15 HCP).
    EXPECT_LE(own.mGetEnvelope().m_TP.max, 20) << k.auction;
  }
}

}  // namespace
