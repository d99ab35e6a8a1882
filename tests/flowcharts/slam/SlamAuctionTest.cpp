// Whole auctions at a table of four computer players at judging level 0 (North deals, East and
// West hold weak hands and pass): slams reached by Blackwood and by cue bids, every call with the
// chart that made it, the contract, and no unexpected engine failure. Then a cue bid followed by
// Blackwood through the registries: the ask is answered by steps.

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "flowcharts/install/InstallBiddingEngine.h"
#include "profile/BiddingConventionTables.h"
#include "tests/flowcharts/bench/ChartBench.h"
#include "tests/flowcharts/bench/ChartRecords.h"

using namespace ConvSlot;
using namespace ConvValue;

namespace {

struct AuctionCase {
  const char* what;
  std::vector<std::pair<int, int>> conventions;
  const char* hands[4];  // North, East, South, West
  const char* calls;
  const char* charts;
  const char* contract;
};

const std::vector<std::pair<int, int>> kWeakTwos = {{TWO_LEVEL_OPENINGS, WEAK_TWOS}};
const std::vector<std::pair<int, int>> kCuebids = {{TWO_LEVEL_OPENINGS, WEAK_TWOS}, {CUEBIDS_CONVENTION, IS_ON}};

TEST(SlamAuction, SlamsAreBidByAskingAndByCueBids) {
  const std::vector<AuctionCase> cases = {
      // North's 22 points open 2C; South's positive 2NT, North's spades. The 2C is read from 19
      // total points (nine playing tricks open it, as the tree's strength test does), so South
      // raises to game rather than asking; North asks: one ace with South, six.
      {"the spade slam by Blackwood",
       kWeakTwos,
       {"KQJ954.A.AKQ4.K3", "T7.QJ986.T98.J98", "A832.K74.J52.Q74", "6.T532.763.AT652"},
       "2C P 2NT P 3S P 4S P 4NT P 5D P 6S P P P",
       "Opening Overcall RespSuit Solo OpenRbd Solo Forced Solo Constr1 Solo Convresp Solo Slam Solo Constr1 Solo",
       "6S N"},
      // With 2C read from 19 total points South first raises the spades; over North's game South
      // asks and bids the slam.
      {"a negative 2D, then Blackwood from the weak hand",
       kWeakTwos,
       {"AKQ32.AKJ32.A2.2", "T9.T98.T987.T987", "J654.Q5.KQ43.K43", "87.764.J65.AQJ65"},
       "2C P 2D P 2S P 3S P 4S P 4NT P 5S P 6S P P P",
       "Opening Overcall RespSuit Solo OpenRbd Solo Forced Solo Forced Solo Constr1 Solo Convresp Solo Slam Solo Constr1 Solo",
       "6S N"},
      // North cue-bids the heart ace (denying the minor aces), South signs off, North shows the
      // trump ace with 4NT; South with the club king and one loser there bids six.
      {"cue bids after the limit raise",
       kCuebids,
       {"AKQ32.AKJ32.2.32", "T9.T98.T987.T987", "J654.Q5.AKQ4.K54", "87.764.J653.AQJ6"},
       "1S P 3S P 4H P 4S P 4NT P 6S P P P",
       "Opening Overcall RespSuit Solo OpenRbd Solo Slam Solo Slam Solo Slam Solo Slam Solo",
       "6S N"},
  };
  for (const AuctionCase& c : cases) {
    const chart_bench::sTableAuction t = chart_bench::BidAtTable(c.hands, STANDARD_AMERICAN, c.conventions);
    EXPECT_TRUE(t.ended) << c.what;
    EXPECT_EQ(t.mCalls(), c.calls) << c.what;
    EXPECT_EQ(t.mCharts(), c.charts) << c.what;
    EXPECT_EQ(t.contract, c.contract) << c.what;
    EXPECT_EQ(t.unexpectedFailures, std::vector<std::string>{}) << c.what;
  }
}

// Without an agreed suit a 4NT after a cue bid is Blackwood. The slam chart takes both partners
// once a cue bid has been made, so it hands the answer to the chart of conventional answers: the
// answer shows the aces by steps and is read as such, not as a further cue bid.
TEST(SlamAuction, ACueBidFollowedByBlackwoodIsAnsweredBySteps) {
  InstallBiddingEngine();
  chart_bench::CChartBench b;
  b.System(STANDARD_AMERICAN);
  chart_bench::GivenAuction(b, "1NT{NT,TP15-17,c1} P 3S{c52,S6} P");
  b.Auction("4NT P");
  EXPECT_EQ(b.Info(4).m_EngineCode, 14);
  const chart_bench::sChartReport r = b.Choose("KQJ932.K32.A2.32");
  EXPECT_EQ(r.chartId, "Slam");
  EXPECT_EQ(r.mCallText(), "5D");
  EXPECT_TRUE(r.mReached("Slam", "ConvrespFlowchart"));
  EXPECT_TRUE(r.mReached("Convresp", "RootNode"));
  EXPECT_NE(r.interpretation.m_EngineCode, 52);
  EXPECT_EQ(r.interpretation.m_EngineCode, b.InterpretWith("Convresp", r.call).m_EngineCode);
}

// Directly over partner's natural notrump, with no suit agreed, partner reads 4NT as the
// quantitative invitation: the slam chart does not ask for aces with it. Seven solid spades and
// 35 total points opposite partner's 2NT rebid bid the small slam; with the spades raised first
// the same hand asks.
TEST(SlamAuction, NoAskForAcesWithAFourNotrumpThatPartnerReadsAsNatural) {
  InstallBiddingEngine();
  const char* const hand = "AKQJT98.A2.K2.32";
  chart_bench::CChartBench natural;
  natural.System(STANDARD_AMERICAN).Convention(ONE_NT_OPENING_RANGE, ONE_NT_15_17);
  natural.Auction("1C P 1S P 2NT P");
  EXPECT_EQ(natural.Interpret(chart_bench::CallOf("4NT")).m_EngineCode, 8);
  const chart_bench::sChartReport r = natural.Choose(hand);
  EXPECT_EQ(r.mLeaf(), "Slam/BlackwoodImpossible");
  EXPECT_EQ(r.mCallText(), "6S");

  chart_bench::CChartBench raised;
  raised.System(STANDARD_AMERICAN).Convention(ONE_NT_OPENING_RANGE, ONE_NT_15_17);
  raised.Auction("1C P 1S P 3S P");
  EXPECT_EQ(raised.Interpret(chart_bench::CallOf("4NT")).m_EngineCode, 14);
  const chart_bench::sChartReport asked = raised.Choose(hand);
  EXPECT_EQ(asked.mCallText(), "4NT");
  EXPECT_EQ(asked.mLeaf(), "Slam/4NT");
}

}  // namespace
