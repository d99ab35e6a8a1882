// Whole auctions at a table of four computer players at judging level 0 in which North reverses
// and the Reverse chart bids responder's rebid and the relay continuations; the opponents hold
// flat weak hands and pass. Every call, the chart that made it, the final contract, and no
// unexpected engine failure.

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "profile/BiddingConventionTables.h"
#include "tests/flowcharts/bench/ChartBench.h"

using namespace ConvSlot;
using namespace ConvValue;

namespace {

struct WholeAuction {
  const char* what;
  std::vector<std::pair<int, int>> conventions;
  const char* hands[4];  // North, East, South, West
  const char* calls;     // dealer North
  const char* charts;    // the chart of each call, "-" for none
  const char* contract;  // "4H S"; "-" when passed out
};

// clang-format off
const WholeAuction kAuctions[] = {
  {"1D, 1S, the 2H reverse, raised to game", {},
   {"2.AQ32.AKJ32.K32", "K98.JT9.Q98.QT98", "AJ543.K654.65.54", "QT76.87.T74.AJ76"},
   "1D P 1S P 2H P 4H P P P",
   "Opening Overcall RespSuit Solo OpenRbd Solo Reverse Solo Constr1 Solo", "4H N"},
  {"Lebensohl: 2NT, the 3C completion, hearts preferred", {{REVERSES, LEBENSOHL_AFTER_REVERSE}},
   {"2.AKQ2.AQ432.Q32", "AT9.T98.KT9.JT98", "KQ543.J54.65.654", "J876.763.J87.AK7"},
   // After the relay's completion the calls are the constructive chart's: game in hearts.
   "1D P 1S P 2H P 2NT P 3C P 3H P 4H P P P",
   "Opening Overcall RespSuit Solo OpenRbd Solo Reverse Solo Reverse Solo Reverse Solo Constr1 Solo Constr1 Solo", "4H N"},
  {"the fourth-suit relay 2S, the 2NT completion, clubs preferred", {{REVERSES, FOURTH_SUIT_AFTER_REVERSE}},
   {"2.K32.AQJ2.AQ432", "AQT9.A98.T98.T98", "J54.QJ54.543.J76", "K8763.T76.K76.K5"},
   "1C P 1H P 2D P 2S P 2NT P 3C P P P",
   "Opening Overcall RespSuit Solo OpenRbd Solo Reverse Solo Reverse Solo Reverse Solo Constr1 Solo", "3C N"},
};
// clang-format on

}  // namespace

TEST(ReverseAuction, ResponderAndOpenerBidOnAfterTheReverseAtLevelZero) {
  for (const WholeAuction& c : kAuctions) {
    const chart_bench::sTableAuction t = chart_bench::BidAtTable(c.hands, STANDARD_AMERICAN, c.conventions);
    EXPECT_TRUE(t.ended) << c.what;
    EXPECT_EQ(t.mCalls(), c.calls) << c.what;
    EXPECT_EQ(t.mCharts(), c.charts) << c.what;
    EXPECT_EQ(t.contract, c.contract) << c.what;
    EXPECT_EQ(t.unexpectedFailures, std::vector<std::string>{}) << c.what;
  }
}
