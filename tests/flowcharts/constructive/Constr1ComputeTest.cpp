// The first constructive chart's compute frame: registered whole with its switches, the setup's
// trump suit and fourth suit, and the notrump level that the partnership's points give.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "bidding/ChartRegistration.h"
#include "bidding/ComputeChart.h"
#include "flowcharts/constructive/Constr1Context.h"
#include "flowcharts/constructive/ConstructiveCharts.h"
#include "flowcharts/install/InstallBiddingEngine.h"
#include "tests/flowcharts/constructive/ConstructiveTestSupport.h"

using namespace ConvSlot;
using namespace ConvValue;
using namespace constructive_test;
using chart_bench::CallText;

namespace {

constexpr int SA = STANDARD_AMERICAN;
const std::pair<int, int> kFsfOneRound{FOURTH_SUIT_FORCING, FOURTH_SUIT_FORCING_ONE_ROUND};

using sSetUp = sComputeSetUp<Constr1Compute>;

}  // namespace

TEST(Constr1Compute, IsRegisteredWholeWithItsSwitches) {
  InstallBiddingEngine();
  CComputeChart* chart = CComputeChart::mFind("Constr1");
  ASSERT_NE(chart, nullptr);
  EXPECT_EQ(chart->mCheckGraph(), std::vector<std::string>{});
  EXPECT_EQ(Constr1ChartShapes().size(), 95u);
  EXPECT_EQ(chart->mSwitchTargets(), (std::vector<std::string>{"Constr2", "Slam"}));
  EXPECT_EQ(chart->mHandOverTargets(), std::vector<std::string>{"Slam"});
}

TEST(Constr1Compute, TheSetupFindsTheTrumpSuit) {
  InstallBiddingEngine();
  const struct {
    const char* what;
    const char* auction;
    const char* hand;
    int trump;
  } cases[] = {
      {"both majors shown eight together: spades", "1H{H4,S4,c1} P 2C{H4,S4} P", "AK32.AK32.32.32", SPADES},
      {"hearts shown longer: hearts", "1H{H4,S4,c1} P 2C{H5,S4} P", "AK32.AK32.32.32", HEARTS},
      {"held eight each, no opponent in hearts: hearts", "1C{C3,H4,S4,c1} P", "AK32.AK32.32.32", HEARTS},
      {"held eight each, an opponent in hearts: spades", "1C{C3,H4,S4,c1} 1H{H5}", "AK32.AK32.32.32", SPADES},
      {"a diamond fit", "1D{D5,c1} P", "K32.K32.K432.432", DIAMONDS},
      {"no fit: none", "1D{D4,c1} P", "K432.K32.K32.432", 5},
      {"seven solid spades and no fit: spades", "1C{C3,c1} P", "AKQJT98.2.32.432", SPADES},
      {"seven solid spades over a diamond fit: spades", "1D{D5,c1} P", "AKQJT98.2.432.32", SPADES},
      {"seven solid spades, an opponent in spades: none", "1C{C3,c1} 1S{S5}", "AKQJT98.2.32.432", 5},
      {"the shown spade fit, hearts longer held: hearts", "1S{S4,c1} P 2H{H5,S4} P", "AK32.AKJ32.32.2", HEARTS},
      {"an opponent shows four hearts, the spades as long: spades",
       "1C{C3,H4,S4,c1} 1H{H4}", "AK32.AK32.32.32", SPADES},
  };
  for (const auto& k : cases) {
    chart_bench::CChartBench bench;
    Prepare(bench, SA, {}, k.auction);
    sSetUp s;
    SetUpCompute(bench, k.hand, s);
    EXPECT_EQ(s.c->m_trumpSuit, k.trump) << k.what;
    EXPECT_EQ(s.c->m_judgedCall, NO_CALL) << k.what;
    EXPECT_EQ(s.c->m_sacrificeCall, NO_CALL) << k.what;
    EXPECT_EQ(s.c->m_rebidSuit, 5) << k.what;
    EXPECT_FALSE(s.c->m_sacrificeConsidered) << k.what;
  }
}

TEST(Constr1Compute, TheSetupFindsTheFourthSuit) {
  InstallBiddingEngine();
  const struct {
    const char* what;
    TConventions conv;
    const char* auction;
    const char* fourth;  // "-": none
  } cases[] = {
      {"1C 1D 1H: 2S, not 1S", {kFsfOneRound}, "1C{C3} P 1D{D4} P 1H{H4} P", "2S"},
      {"1D 1H 1S: 2C", {kFsfOneRound}, "1D{D4} P 1H{H4} P 1S{S4} P", "2C"},
      {"passes before the opening are skipped", {kFsfOneRound}, "P P 1D{D4} P 1H{H4} P 1S{S4} P", "2C"},
      {"the opening side bid notrump on the way", {kFsfOneRound}, "1C{C3} P 1H{H4} P 1NT{NT} P", "-"},
      {"fourth suit forcing off", {}, "1D{D4} P 1H{H4} P 1S{S4} P", "-"},
  };
  for (const auto& k : cases) {
    chart_bench::CChartBench bench;
    Prepare(bench, SA, k.conv, k.auction);
    sSetUp s;
    SetUpCompute(bench, "K432.K32.K32.K32", s);
    EXPECT_EQ(s.c->m_fourthSuitAvailable, std::string(k.fourth) != "-") << k.what;
    EXPECT_EQ(s.c->m_fourthSuitBid == 0 ? std::string("-") : CallText(s.c->m_fourthSuitBid), k.fourth) << k.what;
  }
}

// Without judging (level 0) the points decide.
TEST(Constr1Compute, TheNotrumpLevelByThePartnershipsPoints) {
  InstallBiddingEngine();
  const struct {
    const char* what;
    const char* auction;
    const char* hand;
    const char* call;
  } cases[] = {
      {"partner's 1NT and ten points: 3NT", "1NT{NT,HCP15-17,TP15-17,c1} P", "K32.Q32.KJ32.J32", "3NT"},
      {"eight points opposite 1NT: 2NT", "1NT{NT,HCP15-17,TP15-17,c1} P", "K32.Q32.QJ32.432", "2NT"},
      {"a range one point wide reaching 32: 33, 6NT", "2NT{NT,HCP20-21,TP20-21,c1} P", "K32.KQ2.KJ32.432", "6NT"},
      {"at least 37: 7NT", "2NT{NT,HCP20-21,TP20-21,c1} P", "AK2.KQ2.AKJ2.Q32", "7NT"},
      {"values shown by distribution count three less", "1H{H6,TP21-23,HCP16-18,c1} P", "K32.32.QJ32.K432", "2NT"},
      {"an opener counts as twelve", "1C{C3,HCP8-21,c1} P", "AK2.K32.KJ32.Q32", "3NT"},
      {"voids opposite two of partner's five-card suits: 3NT, not 6NT",
       "2C{H5,S5,HCP18-20,TP18-20,c1} P", "-.-.AKJ432.AKJ432", "3NT"},
      {"a choice below the lowest legal bid: Pass", "1D{D4,HCP12-14,c1} P 1S{S4} P 3NT{NT,HCP12-14} P",
       "32.32.5432.65432", "P"},
  };
  for (const auto& k : cases) {
    chart_bench::CChartBench bench;
    Prepare(bench, SA, {}, k.auction);
    sSetUp s;
    SetUpCompute(bench, k.hand, s);
    EXPECT_EQ(CallText(s.c->mChooseNotrumpContractByPoints()), k.call)
        << k.what << " " << s.c->m_partnerTp.min << "-" << s.c->m_partnerTp.max << " " << s.c->m_partnerHcp.min << "-"
        << s.c->m_partnerHcp.max << " " << s.c->m_combinedHcp.min << " " << s.c->m_hcp;
  }
}
