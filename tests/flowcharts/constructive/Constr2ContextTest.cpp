// The second constructive chart's frame: registered but never chosen, an interpretation that
// gives nothing but the call, the compute setup (partner's suits and the fourth suit) and the
// preference between partner's suits that two of its leaves ask for.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "bidding/ChartRegistration.h"
#include "bidding/ComputeChart.h"
#include "flowcharts/constructive/ConstructiveCharts.h"
#include "flowcharts/constructive/Constr2Context.h"
#include "flowcharts/install/InstallBiddingEngine.h"
#include "tests/flowcharts/constructive/ConstructiveTestSupport.h"

using namespace ConvSlot;
using namespace ConvValue;
using namespace constructive_test;
using chart_bench::CallOf;
using chart_bench::CallText;

namespace {

constexpr int SA = STANDARD_AMERICAN;
// Fourth suit forcing in its two strengths; a row that lists neither runs with the convention off.
const std::pair<int, int> kFsfOneRound{FOURTH_SUIT_FORCING, FOURTH_SUIT_FORCING_ONE_ROUND};
const std::pair<int, int> kFsfGame{FOURTH_SUIT_FORCING, FOURTH_SUIT_FORCING_GAME};

// Suits run spades, hearts, diamonds, clubs: 4-3-3-3 with no five-card suit, and a three-three tie
// between any two suits below spades.
const char* const kFlat = "K432.K32.K32.K32";

using sSetUp = sComputeSetUp<Constr2Compute>;

}  // namespace

// The chart must be reachable by its id and have a sound node graph, while the registry must never
// pick it for a seat.
TEST(Constr2, IsRegisteredWholeAndNeverChosen) {
  InstallBiddingEngine();
  // Comparing with an empty list, rather than testing for emptiness, makes a failure print the
  // entries themselves.
  EXPECT_EQ(CheckRegisteredCharts(InstalledChartIds()), std::vector<std::string>{});
  CComputeChart* chart = CComputeChart::mFind("Constr2");
  ASSERT_NE(chart, nullptr);
  EXPECT_EQ(chart->mCheckGraph(), std::vector<std::string>{});
  // Pins the node count, so adding or removing a node means changing this number. The tree test
  // measures its coverage against the same shapes.
  EXPECT_EQ(Constr2ChartShapes().size(), 31u);
  // No switch and no interpretation hand-over: the tree computes every call itself.
  EXPECT_EQ(chart->mSwitchTargets(), std::vector<std::string>{});
  EXPECT_EQ(chart->mHandOverTargets(), std::vector<std::string>{});
  // Four different positions for the seat to call: after partner's rebid, answering his opening,
  // after my own opening was overcalled and partner doubled, and as dealer with nothing bid yet.
  const char* const auctions[] = {"1C{C3,c1} P 1D{D4,F} P 1H{H4} P", "1H{H5,c1} P", "1S{S5,c1} 2H{H5} X{c25} P", ""};
  for (const char* auction : auctions) {
    chart_bench::CChartBench bench;
    Prepare(bench, SA, {kFsfOneRound}, auction);
    EXPECT_FALSE(bench.Applies("Constr2", kFlat)) << auction;
    // The registry picks some other chart (or none) for the seat.
    try {
      // Having no chart at all is as good a result here as another chart, so the out_of_range that
      // reports it is swallowed. Any other exception still fails the test.
      EXPECT_NE(bench.Choose(kFlat).chartId, "Constr2") << auction;
    } catch (const std::out_of_range&) {
    }
  }
}

// Asks the chart for its interpretation directly by id, since the registry would not select it.
// The auction is one in which 1S would be the fourth suit, yet even that call must come back
// without a meaning.
TEST(Constr2, ItsInterpretationGivesOnlyTheCall) {
  InstallBiddingEngine();
  chart_bench::CChartBench bench;
  Prepare(bench, SA, {}, "1C{C3,c1} P 1D{D4,F} P 1H{H4} P");
  // One call of each kind: pass, double, a suit bid and a notrump bid.
  for (const char* call : {"P", "X", "1S", "3NT"}) {
    const CEngineCallInfo r = bench.InterpretWith("Constr2", CallOf(call));
    EXPECT_EQ(r.m_Call, CallOf(call)) << call;
    EXPECT_EQ(Marks(r), "code 0, no meaning") << call;
    EXPECT_FALSE(r.m_Forcing || r.m_GameForcing || r.m_Alert) << call;
  }
}

TEST(Constr2, TheSetupFindsPartnersSuitsAndTheFourthSuit) {
  InstallBiddingEngine();
  const struct {
    const char* what;
    TConventions conv;
    const char* auction;
    // Partner's suits in the order he showed them; 5 stands for no such suit. Once two are found a
    // later one changes nothing, so 3D after clubs and spades leaves spades second.
    int first, second;
    bool available;
    const char* fourth;  // "-": none
  } cases[] = {
      {"1C 1D 1H: the fourth suit is 2S, not 1S",
       {kFsfOneRound},
       "1C{C3} P 1D{D4} P 1H{H4} P",
       CLUBS,
       HEARTS,
       true,
       "2S"},
      {"1D 1S 2C: 2H", {kFsfGame}, "1D{D4} P 1S{S4} P 2C{C4} P", DIAMONDS, CLUBS, true, "2H"},
      {"1C 1H 1NT: no fourth suit", {kFsfOneRound}, "1C{C3} P 1H{H4} P 1NT{NT} P", CLUBS, 5, false, "-"},
      {"1S 2C 2D: no fourth suit", {kFsfOneRound}, "1S{S5} P 2C{C4} P 2D{D4} P", SPADES, DIAMONDS, false, "-"},
      {"the opponents' calls are not looked at",
       {kFsfOneRound},
       "1C{C3} 1D{D5} 1H{H4} 1S{S5} 2D{D4} P",
       CLUBS,
       DIAMONDS,
       true,
       "2S"},
      {"fourth suit forcing off", {}, "1C{C3} P 1D{D4} P 1H{H4} P", CLUBS, HEARTS, false, "-"},
      {"partner repeats his suit", {kFsfOneRound}, "1C{C5} P 1D{D4} P 2C{C6} P", CLUBS, 5, false, "-"},
      {"a takeout double and a two-suited bid show no single suit",
       {},
       "1H{H5} X{s0-3} 2NT{C5,D5} P",
       5,
       5,
       false,
       "-"},
      {"a notrump call is skipped", {}, "1NT{NT} P 2C P 2S{S4} P", SPADES, 5, false, "-"},
      {"partner's third suit after two", {}, "1C{C4} P 1H{H4} P 1S{S4} P 2H P 3D{D4} P", CLUBS, SPADES, false, "-"},
  };
  // The hand is the same in every row, so differences in the result come from the auction and the
  // conventions alone.
  for (const auto& k : cases) {
    chart_bench::CChartBench bench;
    Prepare(bench, SA, k.conv, k.auction);
    sSetUp s;
    SetUpCompute(bench, kFlat, s);
    EXPECT_EQ(s.c->m_partnerFirstSuit, k.first) << k.what;
    EXPECT_EQ(s.c->m_partnerSecondSuit, k.second) << k.what;
    EXPECT_EQ(s.c->m_fourthSuitAvailable, k.available) << k.what;
    // A bid of 0 means there is no fourth suit, and it is turned into the table's dash before
    // CallText is asked for a name.
    EXPECT_EQ(s.c->m_fourthSuitBid == 0 ? std::string("-") : CallText(s.c->m_fourthSuitBid), k.fourth) << k.what;
  }
}

// Calls the preference method on the set-up compute object itself, without walking the tree. It
// weighs my length in partner's two suits: with three spades and two diamonds after 1S-1NT-2D it
// returns 2S, with one spade and four diamonds it passes. After code 74 showing both minors, five
// diamonds against three clubs give 3D, while three of each give 3C.
TEST(Constr2, PreferenceBetweenPartnersSuits) {
  InstallBiddingEngine();
  const char* const k1S2D = "1S{S5,TP12-21,c1} P 1NT P 2D{D4} P";
  const struct {
    const char* what;
    // The braces say what a call showed: c80,D5 is code 80 with five diamonds. The codes matter
    // here, because the 2NT rows reach their answers through them.
    const char* auction;
    const char* hand;
    const char* call;
  } cases[] = {
      {"code 74 without a five-card suit: 3NT", "1C{C3,c1} P 1H{H4} P 2NT{c74} P", kFlat, "3NT"},
      {"code 80 with one five-card suit: its cheapest bid", "1C{C3,c1} P 1H{H4} P 2NT{c80,D5} P", kFlat, "3D"},
      {"code 74 with two: the one I hold more of", "1C{C3,c1} P 1H{H4} P 2NT{c74,C5,D5} P", "K32.K3.KJ432.432", "3D"},
      {"code 74 with two, equal length: the lower", "1C{C3,c1} P 1H{H4} P 2NT{c74,C5,D5} P", kFlat, "3C"},
      {"three spades, two diamonds: back to spades", k1S2D, "K32.Q432.32.K432", "2S"},
      {"one spade, four diamonds: pass", k1S2D, "2.Q432.K432.K432", "P"},
      {"no support for either, room for 1NT", "1C{C3,c1} P P 1D{D5} 1S{S4} P", "32.K432.KJ432.32", "1NT"},
      {"length in the first suit: its cheapest bid", "1C{C3,c1} P P 1D{D5} 1S{S4} P", "32.K432.KJ4.Q432", "2C"},
      {"back to partner's first suit", "1D{D5,c1} P 1S P 2C{C4} P", "K432.K32.K32.432", "2D"},
      {"the right-hand opponent bid over it: pass", "1D{D5,c1} P 1S P 2C{C4} 3C{H5,S5}", "K432.K32.K32.432", "P"},
      {"no second suit: pass", "1S{S5,c1} P 1NT P 2S{S6} P", kFlat, "P"},
      {"the second suit shown before: a rebid, pass", "1C{C4,c1} P 1H{H4} P 1S{S4} P 2H P 2S{S5} P", kFlat, "P"},
      {"partner's last bid is not the second suit: pass", "1H{H5,c1} P 1NT P 2C{C4} 2D{D5}", "432.32.Q32.KJ432", "P"},
  };
  for (const auto& k : cases) {
    chart_bench::CChartBench bench;
    // No conventions are set, so each answer rests on the auction and the hand.
    Prepare(bench, SA, {}, k.auction);
    sSetUp s;
    SetUpCompute(bench, k.hand, s);
    EXPECT_EQ(CallText(s.c->mPreferenceCall()), k.call) << k.what;
  }
}
