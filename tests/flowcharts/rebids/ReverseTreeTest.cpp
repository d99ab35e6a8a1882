// The tree after opener's reverse: tables of agreements, auction and hand → call and decision
// path (the trace is checked against the path), one table for the relay continuations and one for
// responder's first rebid, which together reach every node; the applicability test and the chart
// fields; and the computed calls whose interpretation does not admit the hand, each reviewed.

#include <gtest/gtest.h>

#include <set>

#include "bidding/ChartRegistration.h"
#include "flowcharts/rebids/OpenRbdCharts.h"
#include "flowcharts/rebids/ReverseContext.h"
#include "tests/flowcharts/rebids/OpenRbdTestSupport.h"

using namespace ConvSlot;
using namespace ConvValue;
using namespace rbd_test;

namespace {

constexpr int SA = STANDARD_AMERICAN;

const auto kLeb = Is(REVERSES, LEBENSOHL_AFTER_REVERSE);
const auto kFourth = Is(REVERSES, FOURTH_SUIT_AFTER_REVERSE);

Setup S(TConventions conv, const char* auction, int system = SA) {
  Setup s;
  s.system = system;
  s.conv = {Is(ONE_NT_OPENING_RANGE, ONE_NT_15_17)};
  s.conv.insert(s.conv.end(), conv.begin(), conv.end());
  s.auction = auction;
  return s;
}

// Judging at bidding level 1 (the fixture stops the clock and fixes the play-outs).
Setup Judged(Setup s) {
  s.level = 1;
  return s;
}

// ---------------------------------------------------------------------------------------------
// The relay continuations

const std::vector<TreeCase>& RelayCases() {
  static const std::vector<TreeCase> cases = {
      {"2NT relay, a minimum completes", S({kLeb}, "1D P 1S P 2H P 2NT P"), "2.KQ32.AQ432.A32", "3C", "yn"},
      {"2NT relay, 17 HCP and AKJ diamonds count as extras", S({kLeb}, "1D P 1S P 2H P 2NT P"), "2.AQ32.AKJ32.K32",
       "3NT", "yyy"},
      {"2NT relay, extras and five hearts", S({kLeb}, "1D P 1S P 2H P 2NT P"), "2.AKQ32.AKJ32.K2", "3H", "yyy"},
      {"fourth-suit relay, a minimum completes", S({kFourth}, "1C P 1H P 2D P 2S P"), "2.K32.AQ32.AQ432", "2NT", "yn"},
      {"fourth-suit relay, extras and six clubs", S({kFourth}, "1C P 1H P 2D P 2S P"), "2.K2.AKQ2.AKQJ32", "3C", "yyn"},
      {"after the 3C completion, three clubs pass", S({kLeb}, "1C P 1S P 2D P 2NT P 3C P"), "Q5432.32.432.432", "P",
       "nyy"},
      {"after the 3C completion, diamond preference", S({kLeb}, "1D P 1S P 2H P 2NT P 3C P"), "Q5432.32.432.432", "3D",
       "nyy"},
      {"after a 2NT completion, six spades", S({kFourth}, "1C P 1H P 2D P 2S P 2NT P"), "J2.Q65432.432.32", "3H",
       "nyny"},
      {"opener showed extras: judged", Judged(S({kLeb}, "1D P 1S P 2H P 2NT P 3D P")), "Q5432.32.432.432", "3NT",
       "nynny"},
      {"opener showed extras: left to Constr1", S({kLeb}, "1D P 1S P 2H P 2NT P 3D P"), "Q5432.32.432.432",
       "-> Constr1", "nynnn"},
  };
  return cases;
}

// ---------------------------------------------------------------------------------------------
// Responder's first rebid

const std::vector<TreeCase>& ResponderCases() {
  static const std::vector<TreeCase> cases = {
      {"four hearts and 9 points, no relay: game", S({}, "1D P 1S P 2H P"), "AJ32.K432.32.432", "4H", "nny"},
      {"four hearts, weak, Lebensohl", S({kLeb}, "1D P 1S P 2H P"), "J432.Q432.32.432", "2NT", "nny"},
      {"four hearts and 11, fourth suit", S({kFourth}, "1D P 1S P 2H P"), "AQ32.K432.32.432", "3H", "nny"},
      {"four diamonds and 10: game", S({}, "1D P 1S P 2H P"), "KQ32.2.K432.5432", "5D", "nnny"},
      {"six spades and values", S({}, "1D P 1S P 2H P"), "AQJ432.2.32.Q432", "3S", "nnnny"},
      {"12 HCP, clubs stopped, no relay", S({}, "1D P 1S P 2H P"), "AQ32.Q2.J32.K432", "3NT", "nnnnny"},
      {"13 HCP, clubs stopped, no relay", S({}, "1D P 1S P 2H P"), "AQ32.K2.J32.K432", "3NT", "nnnnny"},
      {"14 HCP, clubs stopped, no relay", S({}, "1D P 1S P 2H P"), "AQ32.K2.Q32.K432", "4NT", "nnnnny"},
      {"8 HCP, clubs stopped, no relay", S({}, "1D P 1S P 2H P"), "Q432.432.J2.KQ32", "2NT", "nnnnny"},
      {"three diamonds, an eight-card fit", S({}, "1D P 1S P 2H P"), "KQ432.2.K32.5432", "3D", "nnnnnny"},
      {"equal club and diamond fits: diamonds", S({}, "1C P 1S P 2D P"), "K432.-.Q432.K5432", "3D", "nnnnnny"},
      {"1NT answer, 9 HCP, every unbid suit held once", S({}, "1D P 1NT P 2H P"), "K32.Q32.32.KJ432", "3NT", "nnnnny"},
      {"1NT answer: every unbid suit partly stopped", S({}, "1D P 1NT P 2H P"), "K32.Q32.32.Q5432", "2NT", "nnnnny"},
      {"five spades and 10: a new suit", S({}, "1C P 1H P 2D P"), "65432.AKJ2.Q2.2", "2S", "nnnnnnny"},
      {"five weak spades", S({}, "1D P 1S P 2H P"), "KJ432.32.32.5432", "2S", "nnnnnnnny"},
      {"1NT answer, five good clubs, spades open", S({}, "1D P 1NT P 2H P"), "432.K32.32.AQJ32", "3C", "nnnnnnnnny"},
      {"values and no spade stopper: the fourth suit", S({}, "1C P 1H P 2D P"), "432.AKJ32.32.Q32", "2S",
       "nnnnnnnnnny"},
      {"Lebensohl, weak and nothing to show: 2NT", S({kLeb}, "1D P 1S P 2H P"), "J432.432.32.5432", "2NT",
       "nnnnnnnnnnn"},
      {"fourth suit, weak: the relay", S({kFourth}, "1C P 1H P 2D P"), "432.J432.32.Q432", "2S", "nnnnnnnnnnn"},
      // A second five-card major that goes in at the two level, with a singleton in one of
      // opener's suits, comes before notrump; balanced hands with the fourth suit held still
      // bid notrump.
      {"5-5 in the majors, a singleton diamond, 8 HCP: the hearts", S({}, "P 1C P 1S P 2D P", TWO_OVER_ONE),
       "K9852.AJ973.7.93", "2H", "nnnnny"},
      {"5-5 in the majors, a singleton diamond, 12 HCP: the hearts", S({}, "P 1C P 1S P 2D P", TWO_OVER_ONE),
       "K9852.AJ973.7.A3", "2H", "nnnnny"},
      {"5-5 in the majors, Lebensohl: the hearts, not the relay", S({kLeb}, "P 1C P 1S P 2D P", TWO_OVER_ONE),
       "K9852.AJ973.7.93", "2H", "nnnnny"},
      {"five hearts, no shortness, 8 HCP: 2NT", S({}, "P 1C P 1S P 2D P", TWO_OVER_ONE), "K985.AJ973.72.93",
       "2NT", "nnnnny"},
      {"five hearts, no shortness, 11 HCP: 3NT", S({}, "P 1C P 1S P 2D P", TWO_OVER_ONE), "K985.AJ973.K2.93",
       "3NT", "nnnnny"},
  };
  return cases;
}

const std::vector<const std::vector<TreeCase>*>& AllTables() {
  static const std::vector<const std::vector<TreeCase>*> tables = {&RelayCases(), &ResponderCases()};
  return tables;
}

class ReverseTree : public ::testing::Test {
  chart_bench::CFixedJudging m_judging;
};

}  // namespace

TEST_F(ReverseTree, RelayContinuations) { WalkEveryCase(RelayCases(), nullptr, ReverseChart()); }
TEST_F(ReverseTree, ResponderRebidsAfterTheReverse) { WalkEveryCase(ResponderCases(), nullptr, ReverseChart()); }

TEST_F(ReverseTree, TheTablesReachEveryNode) {
  std::set<std::string> reached;
  for (const auto* table : AllTables())
    for (const std::string& node : WalkEveryCase(*table, nullptr, ReverseChart())) reached.insert(node);
  std::vector<std::string> left;
  for (const ChartNodeShape& n : ReverseChartShapes()) {
    const std::string key = "Reverse/" + std::string(n.name);
    if (!reached.count(key)) left.push_back(key);
  }
  const std::vector<std::string> byDesign = {};
  EXPECT_EQ(left, byDesign);
}

TEST_F(ReverseTree, TheComputedCallsFitTheirInterpretationButTheseReviewedOnes) {
  std::vector<std::string> misfits;
  for (const auto* table : AllTables()) WalkEveryCase(*table, &misfits, ReverseChart());
  // Each call is the chart's by its own rule; the interpretation describes a narrower hand.
  const std::vector<std::string> reviewed = {
      // The extras test counts the two longest suits and a long AKJ; 3NT after the relay means
      // 18 HCP or more.
      "2NT relay, 17 HCP and AKJ diamonds count as extras: HCP 17 not in 18-37",
      // Five cards in the reverse suit are bid first; after a diamond opening the meaning of the
      // reverse suit takes six diamonds beside them.
      "2NT relay, extras and five hearts: length of diamonds 5 not in 6-13",
      // The completion is passed with three clubs for partner's club opening; the pass means
      // long clubs of responder's own (eight between us, or six).
      "after the 3C completion, three clubs pass: length of clubs 3 not in 6-13",
      // The judged contract is the simulation's choice, whatever my stoppers; a notrump bid of
      // mine after the relay shows some stopper in the unbid suits.
      "opener showed extras: judged: stopper in clubs 0 not in 1-3",
      // Without a relay agreement 3NT is bid up to 13 HCP (4NT from 14); its meaning is 9-12.
      "13 HCP, clubs stopped, no relay: HCP 13 not in 9-12",
      // An eight-card minor fit short of game values takes the cheapest bid in the minor at any
      // strength; three of opener's first suit means at most 9 points without a relay agreement.
      "equal club and diamond fits: diamonds: TP 11 not in 0-9",
  };
  EXPECT_EQ(misfits, reviewed);
}

TEST(ReverseChart, AppliesAfterTheReverseAndTheRelay) {
  struct Case {
    TConventions conv;
    const char* auction;
    bool applies;
  };
  const Case cases[] = {
      {{}, "1D P 1S P 2H P", true},                   // partner reversed over my one-level answer
      {{}, "1D P 1NT P 2H P", true},                  // ... or over my 1NT
      {{}, "1D P 1S P 2H 2NT", false},                // the right-hand opponent bid
      {{}, "1D P 1S P 2D P", false},                  // no reverse
      {{}, "1D P 1S P", false},                       // fewer than six calls
      {{}, "1H P 1NT:29 P 2S:233 P", false},          // after my forcing 1NT to a major
      {{}, "1H P 1S:0 P 2S:233 P", true},             // any other answer
      {{kLeb}, "1D P 1S P 2H P 2NT P", true},         // partner relayed: I answer
      {{kLeb}, "1D P 1S P 2H P 2NT P 3C P", true},    // I relayed: I rebid
      {{kLeb}, "1D P 1S P 2H P 2NT P 3C 3D", false},  // ... unless the opponent bid
      {{}, "1D P 1S P 2H P 2NT P", false},            // a natural 2NT
  };
  for (const Case& c : cases) {
    auto bench = Bench(S(c.conv, c.auction));
    EXPECT_EQ(bench->Applies("Reverse", "K432.Q432.32.432"), c.applies) << c.auction;
  }
}

TEST(ReverseChart, TheFourStrainsComeFromTheCallsOfTheRelay) {
  struct Case {
    TConventions conv;
    const char* auction;
    int opening, reverse, response, fourth;
    TCall relay;
  };
  const Case cases[] = {
      {{}, "1D P 1S P 2H P", DIAMONDS, HEARTS, SPADES, CLUBS, ChartBid(2, NOTRUMP)},
      {{}, "1C P 1H P 2D P", CLUBS, DIAMONDS, HEARTS, SPADES, ChartBid(2, SPADES)},
      {{}, "1D P 1NT P 2H P", DIAMONDS, HEARTS, NOTRUMP, reverse::kNoSuit, ChartBid(2, SPADES)},
      {{kLeb}, "1C P 1H P 2D P 2NT P", CLUBS, DIAMONDS, HEARTS, SPADES, ChartBid(2, NOTRUMP)},
      {{kLeb}, "1C P 1H P 2D P 2NT P 3C P", CLUBS, DIAMONDS, HEARTS, SPADES, ChartBid(2, NOTRUMP)},
  };
  for (const Case& c : cases) {
    auto bench = Bench(S(c.conv, c.auction));
    std::vector<int> codes;
    const auto situation = bench->Table().Situation("K432.Q432.32.432");
    ReverseContext context(*situation, &codes);
    context.mInitChartContext();
    EXPECT_EQ(context.openingStrain, c.opening) << c.auction;
    EXPECT_EQ(context.reverseSuit, c.reverse) << c.auction;
    EXPECT_EQ(context.responseStrain, c.response) << c.auction;
    EXPECT_EQ(context.fourthSuit, c.fourth) << c.auction;
    EXPECT_EQ(context.mCheapestLongSuitBidBelow2NT(), c.relay) << c.auction;
  }
}
