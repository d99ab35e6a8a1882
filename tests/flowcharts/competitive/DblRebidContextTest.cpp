// When DblRebid applies (its own take-out double four calls back), and the two facts its context
// adds: the opponents' suit that was doubled and whether they had shown a single suit before it.

#include <gtest/gtest.h>

#include "flowcharts/competitive/DblRebidContext.h"
#include "tests/flowcharts/competitive/CompetitiveTestSupport.h"

using namespace ConvSlot;
using namespace ConvValue;
using namespace competitive_test;
using chart_bench::CChartBench;

namespace {

constexpr const char* kHand = "AQ32.K32.32.KJ32";

struct ContextCase {
  const char* what;
  CaseSetup setup;
  const char* auction;
  bool applies;
  int theirSuit;
  bool oneSuit;
};

// Doubles that a chart still to come describes (the balancing double, a double after their
// response) carry the take-out code given by hand ("X:24").
TEST(DblRebidContext, AppliesToTheDoublersNextCallAndFindsTheirSuit) {
  // clang-format off
  const ContextCase cases[] = {
      {"1H on my right, whatever follows", East(), "1H X P 1S 2C", true, HEARTS, true},
      {"after two passes the suit comes from the seventh-last call", With({}).Dealer(WEST), "1H P P X:24 P 1S P", true,
       HEARTS, true},
      {"a doubled 1NT takes the highest suit they have shown since", East(), "1NT X 2S P P", true, SPADES, true},
      {"a doubled 1NT with no suit of theirs", East(), "1NT X P 2C P", true, NOTRUMP, true},
      {"an opening and a new suit before the double", East(), "1C P 1D P 1H X:24 P 1S P", true, HEARTS, false},
      {"an opening and its raise", East(), "1H P 2H X:24 P 2S P", true, HEARTS, true},
      {"a redoubled double passed round", East(), "1H X XX P P", true, HEARTS, true},
      {"a double without the take-out code", East(), "1H X:0 P 1S P", false, HEARTS, true},
      {"four calls only", East(), "1H X P 1S", false, HEARTS, true},
      {"a penalty double of 1NT by the overcall chart's code", East(), "1NT X:25 P 2C P", false, NOTRUMP, true},
  };
  // clang-format on
  for (const ContextCase& k : cases) {
    CChartBench bench(k.setup.dealer);
    Apply(k.setup, bench);
    PlayAuction(bench, k.auction);
    auto situation = bench.Table().Situation(kHand);
    std::vector<int> codes;
    DblRebidContext c(*situation, &codes);
    EXPECT_EQ(DblRebidApplies(c), k.applies) << k.what;
    if (c.m_callCount < 5) continue;
    c.mInitChartContext();
    EXPECT_EQ(c.m_theirSuit, k.theirSuit) << k.what;
    EXPECT_EQ(c.m_theyShowedOneSuit, k.oneSuit) << k.what;
  }
}

}  // namespace
