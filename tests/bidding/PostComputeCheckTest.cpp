/*
 * Gives CComputeChart::mCheckComputedCall an auction, a hand and the call a chart picked, then
 * compares the call it returns. A test records calls on a CAuctionBench; Check turns the bench
 * into a situation and runs the check on it. The fixture registers one small chart, whose
 * Interpret supplies the code of a Double the check considers. That code and the judging hook are
 * globals: the fixture's constructor resets both, and a test sets them before calling Check.
 */
#include <gtest/gtest.h>

#include "BiddingTestSupport.h"
#include "bidding/CallJudgingHook.h"
#include "bidding/ChartRegistration.h"
#include "bidding/MeaningBuilder.h"

namespace {

using bidding_test::CAuctionBench;
using bidding_test::ParseCall;

// An interpretation chart for the Doubles that the check asks about; its engine code is set
// per test.
int g_doubleCode = 0;
struct PlainContext : ChartContext {
  using ChartContext::ChartContext;
};
using PlainCompute = TComputeContext<PlainContext>;
bool Always(PlainContext&) { return true; }
// Reads g_doubleCode when called, so a test can change the code after the chart is registered.
CEngineCallInfo Interpret(PlainContext&, const TCall& call) { return CallInfo(call).Code(g_doubleCode); }
const ChartNode<PlainCompute> kNodes[] = {{"RootNode", kConstant, PASS}};
const ChartGraph<PlainCompute>& Graph() {
  static const ChartGraph<PlainCompute> graph("Plain", kNodes);
  return graph;
}
const ChartDefinition<PlainContext, PlainCompute> kPlain{"Plain", Always, Interpret, Graph()};

class PostComputeCheck : public ::testing::Test {
 protected:
  PostComputeCheck() : m_chart(kPlain, sChartKeys{1, 1, "Plain", "A test chart"}) {
    g_doubleCode = 0;
    SetJudgeTwoCallsHook(nullptr);
  }
  // The hook may hold references to locals of a test body that has already ended, so it must not
  // outlive the test.
  ~PostComputeCheck() override { SetJudgeTwoCallsHook(nullptr); }

  TCall Check(CAuctionBench& bench, const char* hand, TCall chartCall, int me = -1) {
    bench.Card(0).m_aSlotValues[ConvSlot::DELAYED_TWO_SUITER] = 0;
    bench.Card(1).m_aSlotValues[ConvSlot::DELAYED_TWO_SUITER] = 0;
    auto s = bench.Situation(hand, me);
    return CComputeChart::mCheckComputedCall(*s, chartCall, nullptr);
  }

  TChartPair<PlainContext, PlainCompute> m_chart;
};

struct StrongCase {
  const char* name;
  std::vector<std::string> calls;  // North deals
  const char* hand;
  const char* chartCall;
  const char* want;
};

// Thirteen spades win every trick only with spades as trumps, hence 7S and not 7NT. The third hand
// lacks the ace of clubs and gets 4NT; after North's 5C that bid is too low, so the same hand
// keeps 5S.
TEST_F(PostComputeCheck, StrongHandOverride) {
  const StrongCase cases[] = {
      {"thirteen tricks with every ace", {}, "AKQJ2.AKQ.AKQ.AK", "P", "7NT"},
      {"thirteen tricks without every ace", {}, "AKQJT98765432.-.-.-", "P", "7S"},
      {"a Blackwood hand asks for aces", {}, "AKQJ32.AKQ2.AK.2", "2C", "4NT"},
      {"4NT no longer legal: the chart's call stands", {"5C"}, "AKQJ32.AKQ2.AK.2", "5S", "5S"},
      {"a weak hand is left alone", {}, "AKJ54.K3.Q82.976", "1S", "1S"},
  };
  for (const StrongCase& c : cases) {
    CAuctionBench bench(NORTH);
    bench.Calls(c.calls);
    EXPECT_EQ(Check(bench, c.hand, ParseCall(c.chartCall)), ParseCall(c.want)) << c.name;
  }
}

// StrongHandOverride raises this same hand to 7NT; code 225 on North's 1S is what lets South's 6NT
// stand.
TEST_F(PostComputeCheck, TheSlamChartKeepsItsOwnCall) {
  CAuctionBench bench(NORTH);
  bench.Add("1S", CMeaning(), 225).Add("P");  // partner's last call carries code 225
  EXPECT_EQ(Check(bench, "AKQJ2.AKQ.AKQ.AK", ParseCall("6NT")), ParseCall("6NT"));
}

TEST_F(PostComputeCheck, IllegalBidsBecomePass) {
  CAuctionBench bench(NORTH);
  bench.Add("2S");
  EXPECT_EQ(Check(bench, "AKJ54.K3.Q82.976", ParseCall("2H")), PASS);  // insufficient
  CAuctionBench empty(NORTH);
  // A bid is 16 * level + strain: BID(8, CLUBS) is 128, past 7NT at 116. Below, 37 is 2 * 16 + 5,
  // a strain beyond notrump (4), and 7 has level 0.
  EXPECT_EQ(Check(empty, "AKJ54.K3.Q82.976", BID(8, CLUBS)), PASS);  // above 7NT
  EXPECT_EQ(Check(empty, "AKJ54.K3.Q82.976", 37), PASS);             // no call at all
  EXPECT_EQ(Check(empty, "AKJ54.K3.Q82.976", 7), PASS);
  EXPECT_EQ(Check(empty, "AKJ54.K3.Q82.976", -1), PASS);
  CAuctionBench noDouble(NORTH);
  EXPECT_EQ(Check(noDouble, "AKJ54.K3.Q82.976", DOUBLE), PASS);
  CAuctionBench doubled(NORTH);
  doubled.Add("1S").Add("X").Add("P");  // after partner's Pass, West may no longer redouble
  EXPECT_EQ(Check(doubled, "AKJ54.K3.Q82.976", REDOUBLE, WEST), PASS);
  CAuctionBench redouble(NORTH);
  redouble.Add("1S").Add("X");
  EXPECT_EQ(Check(redouble, "AKJ54.K3.Q82.976", REDOUBLE), REDOUBLE);
}

// The chart passes in each case and no judging hook is set, so the hand decides. Against 7NT one
// ace is enough, while two kings are not.
TEST_F(PostComputeCheck, FixedPenaltyDoublesOfSlamsWithoutJudging) {
  CAuctionBench against6NT(NORTH);
  against6NT.Add("6NT");
  EXPECT_EQ(Check(against6NT, "AK32.K32.432.432", PASS), DOUBLE);  // quality 4 + 1
  CAuctionBench weak6NT(NORTH);
  weak6NT.Add("6NT");
  EXPECT_EQ(Check(weak6NT, "QJ32.Q32.J32.432", PASS), PASS);
  CAuctionBench against7NT(NORTH);
  against7NT.Add("7NT");
  EXPECT_EQ(Check(against7NT, "A432.432.432.432", PASS), DOUBLE);
  CAuctionBench noAce(NORTH);
  noAce.Add("7NT");
  EXPECT_EQ(Check(noAce, "K432.K32.432.432", PASS), PASS);
}

// The first auction and hand are those of against7NT above, where code 0 lets the Double stand;
// the code is the one change.
TEST_F(PostComputeCheck, ADoubleItsInterpretationCallsSomethingElseBecomesPass) {
  g_doubleCode = 24;  // a code the critic leaves alone: not a penalty double
  CAuctionBench bench(NORTH);
  bench.Add("7NT");
  EXPECT_EQ(Check(bench, "A432.432.432.432", PASS), PASS);
  // A Double that the chart chose itself is not interpreted here.
  CAuctionBench chartDouble(NORTH);
  chartDouble.Add("1S");
  EXPECT_EQ(Check(chartDouble, "A432.432.432.432", DOUBLE), DOUBLE);
}

// East doubles North's 2H with code 25, so 3H becomes a Pass while 2S, another strain, stays. A
// double of partner's bid counts too: in the second auction West doubles South's 2H and North's 3H
// is refused.
TEST_F(PostComputeCheck, NoBidInAStrainTheOpponentsDoubledForPenalty) {
  CAuctionBench bench(NORTH);
  bench.Add("2H").Add("X", CMeaning(), 25).Add("P").Add("P");
  EXPECT_EQ(Check(bench, "AKJ54.K3.Q82.976", ParseCall("3H"), NORTH), PASS);
  EXPECT_EQ(Check(bench, "AKJ54.K3.Q82.976", ParseCall("2S"), NORTH), ParseCall("2S"));

  CAuctionBench partners(NORTH);
  partners.Add("1H").Add("P").Add("2H").Add("X", CMeaning(), 25);
  EXPECT_EQ(Check(partners, "AKJ54.K3.Q82.976", ParseCall("3H"), NORTH), PASS);
}

struct CapCase {
  const char* name;
  int partScore;
  std::vector<std::string> calls;  // North deals, South (me) to call after them
  const char* chartCall;
  const char* want;
};

// Game takes 100 trick points. With 60 scored, 40 more are needed: 1NT gives 40, 2D 40 and 2S 60,
// but 1S just 30. Over 2C the cheapest notrump is 2NT, and once partner has bid 2S nothing more is
// needed, so the result is Pass.
TEST_F(PostComputeCheck, RubberPartScoreCap) {
  const CapCase cases[] = {
      {"4S over 1H with 60", 60, {"P", "1H"}, "4S", "2S"},
      {"3NT over 1H with 60", 60, {"P", "1H"}, "3NT", "1NT"},
      {"3NT over 2C with 60: the cheapest notrump", 60, {"P", "2C"}, "3NT", "2NT"},
      {"4S after partner's 2S with 60", 60, {"2S", "P"}, "4S", "P"},
      {"4NT is never capped", 60, {"P", "1H"}, "4NT", "4NT"},
      {"5H is never capped", 60, {"P", "1H"}, "5H", "5H"},
      {"no part score: 3NT is game", 0, {"P", "1H"}, "3NT", "3NT"},
      {"no part score: 5C is game", 0, {"P", "1H"}, "5C", "5C"},
      {"no part score: 4S is game", 0, {"P", "1H"}, "4S", "4S"},
      {"5D with 60: two is game in a minor", 60, {"P", "1H"}, "5D", "2D"},
      {"110 or more: game at the one level", 110, {"P", "1C"}, "2NT", "1NT"},
  };
  for (const CapCase& c : cases) {
    CAuctionBench bench(NORTH);
    // Score method 1 turns the cap on; NoCapOutsideRubberScoring leaves it unset and keeps 4S with
    // the same 60.
    bench.m_scoreMethod = 1;
    bench.m_partScores[NORTH_SOUTH] = c.partScore;
    bench.Calls(c.calls);
    EXPECT_EQ(Check(bench, "AKJ54.K3.Q82.976", ParseCall(c.chartCall), SOUTH), ParseCall(c.want)) << c.name;
  }
}

TEST_F(PostComputeCheck, NoCapOutsideRubberScoring) {
  CAuctionBench bench(NORTH);
  bench.m_partScores[NORTH_SOUTH] = 60;
  bench.Calls({"P", "1H"});
  EXPECT_EQ(Check(bench, "AKJ54.K3.Q82.976", ParseCall("4S"), SOUTH), ParseCall("4S"));
}

// East opened 1S and West raised to 3S; South, with five good spades, weighs a penalty double.
void PenaltyBench(CAuctionBench& bench) {
  // Relies on East being the bench's dealer, which leaves South to call after these five calls.
  // The lengths set below give East and West at least 5 + 3 = 8 spades, so with South's five North
  // has none.
  bench.Add("1S").Add("P").Add("3S").Add("P").Add("P");
  CMeaning east;
  east.m_TP = {12, 21};
  east.m_Length[SPADES] = {5, 13};
  CMeaning west;
  west.m_TP = {6, 9};
  west.m_Length[SPADES] = {3, 13};
  bench.Shown(EAST, east).Shown(WEST, west);
}

struct sJudgeCall {
  TCall call1, call2, fallback;
  int declarer1, doubled1, redoubled1, declarer2, doubled2, redoubled2;
};

TEST_F(PostComputeCheck, PenaltyDoubleIsJudgedAtBiddingLevelOneOrMore) {
  std::vector<sJudgeCall> seen;
  TCall answer = DOUBLE;
  // Takes seen and answer by reference, so the blocks below change the reply without setting the
  // hook again.
  SetJudgeTwoCallsHook([&](CBiddingSituation&, std::vector<int>*, TCall c1, int d1, int x1, int xx1, TCall c2, int d2,
                           int x2, int xx2, TCall fallback) {
    // The record's order differs from the hook's arguments: the three calls come first, then
    // declarer, doubled and redoubled for each contract.
    seen.push_back({c1, c2, fallback, d1, x1, xx1, d2, x2, xx2});
    return answer;
  });
  const char* hand = "KQJ98.A32.K32.32";
  {
    CAuctionBench bench(EAST);
    PenaltyBench(bench);
    bench.Profile(NORTH_SOUTH).m_levels.m_biddingLevel = 1;
    EXPECT_EQ(Check(bench, hand, PASS, SOUTH), DOUBLE);
    ASSERT_EQ(seen.size(), 1u);
    // The hook is asked to weigh 3S by East against itself, undoubled (-1) and doubled (1).
    const sJudgeCall& j = seen[0];
    EXPECT_EQ(j.call1, ParseCall("3S"));
    EXPECT_EQ(j.call2, ParseCall("3S"));
    EXPECT_EQ(j.declarer1, EAST);
    EXPECT_EQ(j.declarer2, EAST);
    EXPECT_EQ(j.doubled1, -1);
    EXPECT_EQ(j.doubled2, 1);
    EXPECT_EQ(j.redoubled1, 0);
    EXPECT_EQ(j.redoubled2, 0);
    EXPECT_EQ(j.fallback, NO_CALL);
  }
  {
    answer = NO_CALL;  // no answer: Pass
    CAuctionBench bench(EAST);
    PenaltyBench(bench);
    bench.Profile(NORTH_SOUTH).m_levels.m_biddingLevel = 1;
    EXPECT_EQ(Check(bench, hand, PASS, SOUTH), PASS);
  }
  {
    seen.clear();
    CAuctionBench bench(EAST);
    PenaltyBench(bench);  // bidding level 0: no judging
    EXPECT_EQ(Check(bench, hand, PASS, SOUTH), PASS);
    // answer is still NO_CALL, so the Pass alone would not show that the hook was left out; the
    // empty record does.
    EXPECT_TRUE(seen.empty());
  }
}

// The hand doubled above at level 1 passes here at level 3, because the fixture has left the hook
// null.
TEST_F(PostComputeCheck, WithoutJudgingInstalledTheCheckActsAsAtLevelZero) {
  CAuctionBench bench(EAST);
  PenaltyBench(bench);
  bench.Profile(NORTH_SOUTH).m_levels.m_biddingLevel = 3;
  EXPECT_EQ(Check(bench, "KQJ98.A32.K32.32", PASS, SOUTH), PASS);
}

}  // namespace
