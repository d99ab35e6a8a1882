// The Convresp frame: when the chart applies, the suit a voluntary five-level bid asks about,
// which chart the registries give the auctions after a transfer to (Jacoby is asked first), and
// who takes a code that Convresp's list leaves out.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "bidding/ComputeChart.h"
#include "bidding/InterpChart.h"
#include "flowcharts/conventions/ConvrespContext.h"
#include "flowcharts/install/InstallBiddingEngine.h"
#include "tests/flowcharts/bench/ChartRecords.h"
#include "tests/flowcharts/conventions/ConvrespTestSupport.h"

using namespace ConvSlot;
using namespace ConvValue;
using convresp_test::Setup;

namespace {

#define NT1 "1NT{NT,HCP15-17,TP15-17,c1} P "
constexpr const char* kHand = "AQ3.K3.KJ32.Q432";

TEST(ConvrespFrame, AppliesByPartnersCodeAndTheCallsAroundIt) {
  InstallBiddingEngine();
  struct Case {
    const char* what;
    const char* auction;
    bool applies;
  };
  const Case cases[] = {
      {"an empty auction", "", false},
      {"one call", "1NT{NT,c12}", false},
      {"Flannery 2D overcalled", "2D{c41} 2S", false},
      {"Flannery 2D doubled", "2D{c41} X", true},
      {"Drury overcalled", "P P 1S{S5,c1} P 2C{c44} 2D", false},
      {"a DONT call redoubled", "1NT 2C{c84} XX", true},
      {"a DONT call overcalled", "1NT 2C{c84} 2D", false},
      {"Blackwood overcalled still applies", "1H{c1} P 4NT{c14} 5C", true},
      {"Stayman", NT1 "2C{c12} P", true},
      {"a code the chart does not know", NT1 "2C{c2} P", false},
      {"after my redouble for rescue", "1D X XX{c130} P P P", true},
      {"after my own 3H with code 202 and RHO passing", "3H{c202} P 3NT P", true},
      {"after my own 2H with code 202", "2H{c202} P 3NT P", false},
      {"partner's code 165", NT1 "2C{c165} P", true},
      {"partner's XYZ game force, RHO bid", "1C P 1D P 1H P 2D{c242} 2S", false},
      {"the relay transfer answered 2D", "1C P 1H P 1NT P 2D{c144} P", true},
  };
  for (const Case& k : cases) {
    auto b = convresp_test::Bench({k.auction});
    EXPECT_EQ(b->Applies("Convresp", kHand), k.applies) << k.what;
  }
}

// The ask suit as the setup step finds it, from the seat on turn.
int AskSuit(chart_bench::CChartBench& b) {
  auto s = b.Table().Situation(kHand);
  std::vector<int> codes;
  ConvrespContext c(*s, &codes);
  c.mInitChartContext();
  return c.m_askSuit;
}

// A record that shows first-round controls in the suits given, and a keycard suit.
CEngineCallInfo Controls(const std::vector<int>& suits, int keycard, int code) {
  CEngineCallInfo r;
  CMeaning m;
  for (int s : suits) m.m_FRC[s] = TRI_YES;
  m.m_KeycardSuit = keycard;
  r.mSetMeaning(m);
  r.m_EngineCode = code;
  return r;
}

TEST(ConvrespFrame, TheAskSuitIsTheOneSuitNobodyControls) {
  InstallBiddingEngine();
  struct Case {
    const char* what;
    const char* opening;
    std::vector<int> mine, partners;
    int keycard;
    int want;
  };
  const Case cases[] = {
      {"the higher of the opponents' uncontrolled suits", "1C{c1} 1H{H5} P 2S{S5}", {CLUBS}, {}, CLUBS, SPADES},
      {"two uncontrolled, one of them the keycard suit: the other", "1C{c1} P 1D P", {DIAMONDS}, {SPADES}, HEARTS, CLUBS},
      {"only the keycard suit uncontrolled", "1C{c1} P 1D P", {CLUBS, DIAMONDS}, {SPADES}, HEARTS, HEARTS},
      {"one uncontrolled suit beside the keycard suit", "1C{c1} P 1D P", {CLUBS, HEARTS}, {SPADES}, HEARTS, DIAMONDS},
      {"three uncontrolled: the keycard suit", "1C{c1} P 1D P", {CLUBS}, {}, HEARTS, HEARTS},
      {"three uncontrolled and no keycard suit: none", "1C{c1} P 1D P", {CLUBS}, {}, 5, 5},
  };
  for (const Case& k : cases) {
    chart_bench::CChartBench b;
    chart_bench::GivenAuction(b, k.opening);
    // North, then South, show their controls; North is on turn again.
    b.Given(BID(4, NOTRUMP), Controls(k.mine, 5, 0)).Auction("P");
    b.Given(BID(5, HEARTS), Controls(k.partners, k.keycard, 65)).Auction("P");
    EXPECT_EQ(AskSuit(b), k.want) << k.what;
  }
}

// The first chart of the compute registry, and of the interpretation registry, that applies.
std::string FirstComputeChart(chart_bench::CChartBench& b) {
  auto s = b.Table().Situation(kHand);
  std::vector<int> codes;
  for (CComputeChart* c = CComputeChart::mFirstByPriority(); c; c = c->mNextByPriority())
    if (c->mApplies(*s, &codes)) return c->mGetName();
  return "none";
}
std::string FirstInterpretationChart(chart_bench::CChartBench& b) {
  auto s = b.Table().Situation(kHand);
  std::vector<int> codes;
  for (CInterpChart* c = CInterpChart::mFirst(); c; c = c->mNext())
    if (c->mApplies(*s, &codes)) return c->mGetName();
  return "none";
}

// Jacoby is asked before Convresp: it keeps partner's pass of the doubled transfer and the
// answers other than the completion over silent opponents; Convresp takes the completion, the
// answers after an opponent's bid and all of Texas.
TEST(ConvrespFrame, WhoOwnsTheCallsAfterTheTransferIsAnswered) {
  InstallBiddingEngine();
  struct Case {
    const char* what;
    const char* auction;
    const char* chart;
  };
  const Case cases[] = {
      {"the completion", NT1 "2D{c32} P 2H{c33} P", "Convresp"},
      {"the doubled transfer passed", NT1 "2D{c32} X P{c33} P", "Jacoby"},
      {"a super-accept over silent opponents", NT1 "2D{c32} P 2NT{c33} P", "Jacoby"},
      {"a super-accept after RHO's bid", NT1 "2D{c32} 2S 3H{c33} P", "Convresp"},
      {"LHO bid over the completion", NT1 "2D{c32} P 2H{c33} 2S", "Convresp"},
      {"the completion over 2NT", "2NT{NT,c1} P 3D{c32} P 3H{c33} P", "Convresp"},
      {"Texas completed", NT1 "4D{c38} P 4H{c39} P", "Convresp"},
  };
  for (const Case& k : cases) {
    auto b = convresp_test::Bench({k.auction});
    EXPECT_EQ(FirstComputeChart(*b), k.chart) << k.what;
    EXPECT_EQ(FirstInterpretationChart(*b), k.chart) << k.what;
  }
}

// Code 159 (partner's follow-up to my king-showing answer) is not among Convresp's codes; the
// registries give it to the constructive chart, whose compute tree is still to come.
TEST(ConvrespFrame, Code159IsTakenByTheConstructiveChart) {
  InstallBiddingEngine();
  auto b = convresp_test::Bench({"1H{H5,c1} P 4NT{c14,kH} P 5D P 5NT{c149,kH} P 6D{c150} P 6H{c159} P"});
  EXPECT_FALSE(b->Applies("Convresp", kHand));
  EXPECT_EQ(FirstComputeChart(*b), "Constr1");
  EXPECT_EQ(FirstInterpretationChart(*b), "Constr1");
}

TEST(ConvrespFrame, TheRegistryWritesTheHeaderAndTheChainInOrder) {
  InstallBiddingEngine();
  auto b = convresp_test::Bench({NT1 "2D{c32} P 2H{c33} P"});
  const chart_bench::sChartReport r = b->Choose("432.KJ987.432.32");
  EXPECT_EQ(r.chartId, "Convresp");
  EXPECT_EQ(r.path.substr(0, 7), "nnnnnny");
  const std::string head = "flowchart Convresp\nRootNode\nConvresp1\nConvresp2\nConvresp3\nConvresp4\nConvresp5\n"
                           "Convresp6\nJacobyRebid\n";
  EXPECT_EQ(r.trace.substr(0, head.size()), head);
}

#undef NT1

}  // namespace
