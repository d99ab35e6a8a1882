// Whole auctions at a table of four computer players at judging level 0: North opens, South
// answers, North rebids by OpenRbd; the opponents hold flat weak hands and pass. Every call, the
// chart that made it, the final contract, and no unexpected engine failure.

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "profile/BiddingConventionTables.h"
#include "tests/flowcharts/bench/ChartBench.h"
#include "tests/flowcharts/rebids/OpenRbdTestSupport.h"

using namespace ConvSlot;
using namespace ConvValue;

namespace {

struct WholeAuction {
  const char* what;
  int system;
  std::vector<std::pair<int, int>> conventions;
  const char* hands[4];  // North, East, South, West
  const char* calls;     // dealer North
  const char* charts;    // the chart of each call, "-" for none
  const char* contract;  // "1NT N"; "-" when passed out
};

// clang-format off
const WholeAuction kAuctions[] = {
  {"the issue's example: 1D, 1H, 1NT", STANDARD_AMERICAN, {},
   {"KJ5.Q8.AJ74.Q932", "AT62.JT4.QT9.AT7", "9743.K965.83.K84", "Q8.A732.K652.J65"},
   "1D P 1H P 1NT P P P", "Opening Overcall RespSuit Solo OpenRbd Solo Constr1 Solo", "1NT N"},
  {"Acol 1H raised to 3H: game by the forcing-raise rule", ACOL, {},
   {"AQ73.KJ642.Q8.75", "J984.Q3.K752.Q94", "K5.AT75.J43.J862", "T62.98.AT96.AKT3"},
   "1H P 3H P 4H P P P", "AOpening Overcall RespSuit Solo OpenRbd Solo Constr1 Solo", "4H N"},
  {"Acol 1H raised to 3H under limit raises", ACOL, {{ONE_MAJOR_THREE_MAJOR, LIMIT_RAISES}},
   {"AQ73.KJ642.Q8.75", "J984.Q3.K752.Q94", "K5.AT75.J43.J862", "T62.98.AT96.AKT3"},
   "1H P 3H P 4H P P P", "AOpening Overcall RespSuit Solo OpenRbd Solo Constr1 Solo", "4H N"},
  {"1S, 1NT, a balanced minimum passes", STANDARD_AMERICAN, {{ONE_NT_OPENING_RANGE, ONE_NT_15_17}},
   {"AQJ54.K32.Q82.97", "K32.QJ5.K973.KJ2", "76.A984.J54.Q863", "T98.T76.AT6.AT54"},
   "1S P 1NT P P P", "Opening Overcall RespSuit Solo OpenRbd Solo", "1NT S"},
  // The responder's second call is the constructive chart's: with the raise, game values together.
  {"1C, 1H, a raise", STANDARD_AMERICAN, {},
   {"K2.KJ32.A2.AQ432", "AJ76.984.KT9.J75", "Q843.AQ765.853.6", "T95.T.QJ764.KT98"},
   "1C P 1H P 3H P 4H P P P", "Opening Overcall RespSuit Solo OpenRbd Solo Constr1 Solo Constr1 Solo", "4H S"},
};
// clang-format on

}  // namespace

TEST(OpenRbdAuction, OpenerRebidsAtLevelZero) {
  for (const WholeAuction& c : kAuctions) {
    const chart_bench::sTableAuction t = chart_bench::BidAtTable(c.hands, c.system, c.conventions);
    EXPECT_TRUE(t.ended) << c.what;
    EXPECT_EQ(t.mCalls(), c.calls) << c.what;
    EXPECT_EQ(t.mCharts(), c.charts) << c.what;
    EXPECT_EQ(t.contract, c.contract) << c.what;
    EXPECT_EQ(t.unexpectedFailures, std::vector<std::string>{}) << c.what;
  }
}
