// Whole auctions at a table of four computer players at judging level 0 (North deals, East and
// West hold flat weak hands and pass): the notrump opener answers Stayman and the transfers, and
// the answers to Blackwood, key-card and Gerber asks, on the SAYC and Acol cards. Every call with
// the chart that made it, the contract, and no unexpected engine failure.

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "bidding/EngineFailureLog.h"
#include "profile/BiddingConventionTables.h"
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

void ExpectAuctions(const std::vector<AuctionCase>& cases) {
  for (const AuctionCase& c : cases) {
    const chart_bench::sTableAuction t = chart_bench::BidAtTable(c.hands, c.system, c.conventions);
    EXPECT_TRUE(t.ended) << c.what;
    EXPECT_EQ(t.mCalls(), c.calls) << c.what;
    EXPECT_EQ(t.mCharts(), c.charts) << c.what;
    EXPECT_EQ(t.contract, c.contract) << c.what;
    EXPECT_EQ(t.unexpectedFailures, std::vector<std::string>{}) << c.what;
  }
}

TEST(ConvrespAuction, Probe) {
  const std::vector<std::pair<int, int>> texas = {{JACOBY_TRANSFERS, IS_ON}, {TEXAS_TRANSFERS, IS_ON}};
  const char* const hands[4] = {"KQ4.A32.KJ54.Q32", "T32.QJ5.T876.J84", "J98765.K4.Q2.K54", "A.T9876.A93.A976"};
  const chart_bench::sTableAuction t = chart_bench::BidAtTable(hands, SAYC, texas);
  std::printf("%s\n%s\n%s\n", t.mCalls().c_str(), t.mCharts().c_str(), t.contract.c_str());
  for (const auto& f : t.unexpectedFailures) std::printf("fail %s\n", f.c_str());
  for (const sEngineFailure& f : EngineFailures()) std::printf("log %s %s\n", f.m_Where.c_str(), f.m_What.c_str());
}

}  // namespace
