// Whole auctions at a table of four computer players at judging level 0 (North deals, East and
// West hold weak hands and pass): slams reached by Blackwood and by cue bids, every call with the
// chart that made it, the contract, and no unexpected engine failure.

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "profile/BiddingConventionTables.h"
#include "profile/BiddingConventions.h"
#include "tests/flowcharts/bench/ChartBench.h"

using namespace ConvSlot;
using namespace ConvValue;

namespace {

struct AuctionCase {
  const char* what;
  int system;
  std::vector<std::pair<int, int>> conventions;
  const char* hands[4];  // North, East, South, West
  const char* calls;
  const char* charts;
  const char* contract;
};

// The card of a system as the program deals it out (every slot), with the changes given.
std::vector<std::pair<int, int>> Card(int system, std::vector<std::pair<int, int>> changes) {
  sBiddingConventions card;
  card.mResetForSystem(system);
  std::vector<std::pair<int, int>> slots;
  for (int slot = 0; slot < kConventionSlotCount; ++slot) slots.emplace_back(slot, card.m_aSlotValues[slot]);
  slots.insert(slots.end(), changes.begin(), changes.end());
  return slots;
}

TEST(SlamAuction, SlamsAreBidByAskingAndByCueBids) {
  const std::vector<AuctionCase> cases = {
      {"a spade slam by Blackwood",
       STANDARD_AMERICAN,
       {},
       {"KQJ954.A.AKQ4.K3", "T7.QJ986.T98.J98", "A832.K74.J52.Q74", "6.T532.763.AT652"},
       "",
       "",
       ""},
      {"a spade slam by Blackwood",
       STANDARD_AMERICAN,
       {{BLACKWOOD_TYPE, RKC_BLACKWOOD}},
       {"KQJ954.A.AKQ4.K3", "T7.QJ986.T98.J98", "A832.K74.J52.Q74", "6.T532.763.AT652"},
       "",
       "",
       ""},
      {"a spade slam by Blackwood",
       STANDARD_AMERICAN,
       {{CUEBIDS_CONVENTION, IS_ON}},
       {"KQJ954.A.AKQ4.K3", "T7.QJ986.T98.J98", "A832.K74.J52.Q74", "6.T532.763.AT652"},
       "",
       "",
       ""},
  };
  for (const AuctionCase& c : cases) {
    const chart_bench::sTableAuction t = chart_bench::BidAtTable(c.hands, c.system, c.conventions);
    EXPECT_TRUE(t.ended) << c.what;
    EXPECT_EQ(t.mCalls(), c.calls) << c.what;
    EXPECT_EQ(t.mCharts(), c.charts) << c.what;
    EXPECT_EQ(t.contract, c.contract) << c.what;
    EXPECT_EQ(t.unexpectedFailures, std::vector<std::string>{}) << c.what;
  }
}

}  // namespace
