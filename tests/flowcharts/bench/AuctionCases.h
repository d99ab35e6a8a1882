#pragma once
// A table of whole auctions at a table of four computer players (dealer North, judging level 0)
// and the check every chart group's auction test makes of it: the auction ended, every call, the
// chart that made it, the contract, and no unexpected engine failure.

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "testkit/ChartBench.h"

namespace chart_bench {

struct sAuctionCase {
  const char* what;
  const char* hands[4];  // North, East, South, West
  const char* calls;     // dealer North
  const char* charts;    // the chart of each call, "-" for none
  const char* contract;  // "4H S"; "-" when passed out
};

inline void CheckAuctions(const std::vector<sAuctionCase>& cases, int system,
                          const std::vector<std::pair<int, int>>& conventions) {
  for (const sAuctionCase& c : cases) {
    const sTableAuction t = BidAtTable(c.hands, system, conventions);
    EXPECT_TRUE(t.ended) << c.what;
    EXPECT_EQ(t.mCalls(), c.calls) << c.what;
    EXPECT_EQ(t.mCharts(), c.charts) << c.what;
    EXPECT_EQ(t.contract, c.contract) << c.what;
    EXPECT_EQ(t.unexpectedFailures, std::vector<std::string>{}) << c.what;
  }
}

}  // namespace chart_bench
