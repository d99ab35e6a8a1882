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

// The system for the tests that write out what each call shows; the last two tests choose a system
// in each row.
constexpr int SA = STANDARD_AMERICAN;
// The fourth-suit test needs this agreement: its row without it expects no fourth suit from an
// auction that otherwise gives 2C.
const std::pair<int, int> kFsfOneRound{FOURTH_SUIT_FORCING, FOURTH_SUIT_FORCING_ONE_ROUND};

using sSetUp = sComputeSetUp<Constr1Compute>;

}  // namespace

TEST(Constr1Compute, IsRegisteredWholeWithItsSwitches) {
  InstallBiddingEngine();
  // The lookup is by name and comes after InstallBiddingEngine, which registers the charts. A null
  // result must end the test here, because the checks below use the pointer.
  CComputeChart* chart = CComputeChart::mFind("Constr1");
  ASSERT_NE(chart, nullptr);
  EXPECT_EQ(chart->mCheckGraph(), std::vector<std::string>{});
  // The exact count fails when a node is added or removed, so this number changes together with
  // the chart.
  EXPECT_EQ(Constr1ChartShapes().size(), 95u);
  // Both lists are compared in order as well as content. Constr2 is a switch target but not a
  // hand-over target; Slam is both.
  EXPECT_EQ(chart->mSwitchTargets(), (std::vector<std::string>{"Constr2", "Slam"}));
  EXPECT_EQ(chart->mHandOverTargets(), std::vector<std::string>{"Slam"});
}

// Braces after a call state what it shows, so the rows do not depend on how the system reads it.
// In the first row North has shown four of each major and partner four of each: eight against
// eight, and spades win the tie. With five hearts from partner it is nine against eight, so
// hearts. Where only the cards held make up the eight, the tie goes to hearts instead, unless an
// opponent has shown hearts.
TEST(Constr1Compute, TheSetupFindsTheTrumpSuit) {
  InstallBiddingEngine();
  const struct {
    const char* what;
    const char* auction;
    const char* hand;
    // A suit, or 5 when there is none: four diamonds shown opposite three held make seven, which
    // is no fit.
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
    // Only the setup runs, no walk of the chart, so the fields checked besides the trump suit must
    // still hold their starting values: no call judged or considered as a sacrifice, and 5 for no
    // rebid suit.
    sSetUp s;
    SetUpCompute(bench, k.hand, s);
    EXPECT_EQ(s.c->m_trumpSuit, k.trump) << k.what;
    EXPECT_EQ(s.c->m_judgedCall, NO_CALL) << k.what;
    EXPECT_EQ(s.c->m_sacrificeCall, NO_CALL) << k.what;
    EXPECT_EQ(s.c->m_rebidSuit, 5) << k.what;
    EXPECT_FALSE(s.c->m_sacrificeConsidered) << k.what;
  }
}

// The hand is the responder's in the rows where three suits were bid. After 1C, 1D and 1H the
// fourth suit is spades, and the bid expected is 2S although 1S would be legal. Two passes before
// the opening move the seats but not the result.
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
    // A bid of 0 means no fourth suit and is turned into a dash before CallText sees it. The flag
    // and the bid are checked separately, so they must agree.
    EXPECT_EQ(s.c->m_fourthSuitBid == 0 ? std::string("-") : CallText(s.c->m_fourthSuitBid), k.fourth) << k.what;
  }
}

// Without judging (level 0) the points decide.
TEST(Constr1Compute, TheNotrumpLevelByThePartnershipsPoints) {
  // The method is called straight after the setup. With 10 opposite 15-17 the minimum is 25 and
  // gives 3NT; with 8 it is 23 and gives 2NT. In the distribution row 16 and 9 HCP also make 25,
  // yet the deduction leaves 2NT. The opener shown with 8-21 counts as 12, and 16 opposite makes
  // 28. The two-void hand has 16 opposite at least 18, enough for 6NT by points, but stops in 3NT.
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
    // The ranges and the hand's own points go into the failure message, to show which input led to
    // the wrong level.
    EXPECT_EQ(CallText(s.c->mChooseNotrumpContractByPoints()), k.call)
        << k.what << " " << s.c->m_partnerTp.min << "-" << s.c->m_partnerTp.max << " " << s.c->m_partnerHcp.min << "-"
        << s.c->m_partnerHcp.max << " " << s.c->m_combinedHcp.min << " " << s.c->m_hcp;
  }
}

// Partner's 1NT rebid after 1m - 1M, through the registries as the table reads it: 12-15 HCP
// when the 1NT opening is 15-17, 15-16 under Acol's weak notrump. A balanced hand a point or two
// short of 6NT, that partner's top can bring there, invites with a quantitative 4NT.
TEST(Constr1Compute, OverPartnersNotrumpRebidTheBalancedHandInvitesWithAQuantitativeFourNotrump) {
  InstallBiddingEngine();
  // The opening range matters although nobody opens 1NT: it decides which balanced hands are left
  // for the 1NT rebid.
  const TConventions strong{{ONE_NT_OPENING_RANGE, ONE_NT_15_17}};
  const TConventions weak{{ONE_NT_OPENING_RANGE, ONE_NT_12_14}};
  // With partner's 12-15, a hand of 19 makes 31-34 and invites, 20 makes 32-35 and invites too,
  // and 21 makes at least 33 and bids 6NT. A hand of 18 can just reach 33 at partner's top, but
  // its 30 at the bottom is three short, so it stays in 3NT.
  const struct {
    const char* what;
    int system;
    TConventions conv;
    const char* hand;
    const char* call;
  } cases[] = {
      {"Two Over One, 19: 4NT", TWO_OVER_ONE, strong, "AJT6.AJ72.A8.AJ6", "4NT"},
      {"Two Over One, 20: 4NT", TWO_OVER_ONE, strong, "AJT6.AJ72.A8.AQ6", "4NT"},
      {"Two Over One, 21: 6NT", TWO_OVER_ONE, strong, "AJT6.AJ72.A8.AK6", "6NT"},
      {"Two Over One, 18 with four aces: 30 at most 33, 3NT", TWO_OVER_ONE, strong, "AJT6.AJ72.A8.AT6", "3NT"},
      {"Two Over One, 13: 3NT", TWO_OVER_ONE, strong, "KJT6.QJ72.A8.QT6", "3NT"},
      {"Standard American, 19: 4NT", STANDARD_AMERICAN, strong, "AJT6.AJ72.A8.AJ6", "4NT"},
      {"Standard American, 13: 3NT", STANDARD_AMERICAN, strong, "KJT6.QJ72.A8.QT6", "3NT"},
      // 15-16 is known to a point: 17 makes 32-33, counted 33; 16 can reach 32 only.
      {"Acol weak notrump, 17: 6NT", ACOL, weak, "AJT6.AJ72.A8.K76", "6NT"},
      {"Acol weak notrump, 16: 3NT", ACOL, weak, "AJT6.AJ72.A8.Q76", "3NT"},
      {"Acol weak notrump, 13: 3NT", ACOL, weak, "KJT6.QJ72.A8.QT6", "3NT"},
  };
  for (const auto& k : cases) {
    chart_bench::CChartBench bench;
    // System and agreements are set before the auction, because here they, and not braces, give
    // partner's 1NT its range.
    bench.System(k.system);
    for (const auto& [slot, value] : k.conv) bench.Convention(slot, value);
    bench.Auction("1D P 1H P 1NT P");
    // The leaf is checked with the call, so the right bid from another node fails too.
    ExpectChosenCall(bench, k.hand, "Constr1", k.call, "Constr1/BidNT", k.what);
  }
}

// The opener answers the quantitative 4NT: Pass with the minimum, 6NT from one point above it
// (as the 1NT opener accepts), whatever his shape within the rebid.
TEST(Constr1Compute, TheOpenerAnswersTheQuantitativeFourNotrump) {
  InstallBiddingEngine();
  // The first three hands differ only in the heart honour: queen, king or ace gives 12, 13 or 14
  // HCP, and the answer changes between 12 and 13. The row with five clubs has 12 in another shape
  // and still passes.
  const struct {
    const char* what;
    int system;
    const char* hand;
    const char* call;
  } cases[] = {
      {"Two Over One, 12: Pass", TWO_OVER_ONE, "KQ.Q86.KQ432.954", "P"},
      {"Two Over One, 13: 6NT", TWO_OVER_ONE, "KQ.K86.KQ432.954", "6NT"},
      {"Two Over One, 14: 6NT", TWO_OVER_ONE, "KQ.A86.KQ432.954", "6NT"},
      {"Two Over One, 12 with five clubs: Pass", TWO_OVER_ONE, "K2.Q86.KQ4.Q9542", "P"},
      {"Standard American, 12: Pass", STANDARD_AMERICAN, "KQ.Q86.KQ432.954", "P"},
      {"Standard American, 14: 6NT", STANDARD_AMERICAN, "KQ.A86.KQ432.954", "6NT"},
  };
  for (const auto& k : cases) {
    chart_bench::CChartBench bench;
    bench.System(k.system).Convention(ONE_NT_OPENING_RANGE, ONE_NT_15_17);
    bench.Auction("1D P 1H P 1NT P 4NT P");
    // Calls are counted from 0, so 6 is the 4NT. Checking its code first tells a wrong reading of
    // the invitation apart from a wrong answer to it.
    EXPECT_EQ(bench.Info(6).m_EngineCode, 8) << k.what << ": " << chart_bench::Described(bench.Info(6));
    ExpectChosenCall(bench, k.hand, "Constr1", k.call, "Constr1/BidNT", k.what);
  }
}
