// The judged nodes of the RespOver chart at bidding level 1: the candidate calls each hands to the
// judging service, as the judge publishes them for the view (a contract that stands when the
// judging seat passes shows as Pass, a doubled one as Double). The play-out and the clock are
// fixed, so the judging is quick and reproducible.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/flowcharts/competitive/CompetitiveTestSupport.h"

using namespace ConvSlot;
using namespace ConvValue;
using namespace competitive_test;

namespace {

struct JudgedCase {
  const char* what;
  CaseSetup setup;
  const char* auction;  // East deals
  const char* hand;     // of the seat on turn
  const char* leaf;
  std::vector<std::string> candidates;  // in the order handed to the judge
  int seat;                             // the judging seat
};

class RespOverJudged : public ::testing::Test {
  chart_bench::CFixedJudging m_judging;
};

}  // namespace

TEST_F(RespOverJudged, EachJudgedNodeHandsItsCandidatesToTheJudge) {
  const JudgedCase cases[] = {
      {"the overcaller after a mixed raise of 1S: 3S, 4S or 6S",
       East({{JUMP_CUE_RESPONSE_TO_OVERCALL, MIXED_RAISE}}),
       "1C 1S P 3C P",
       "AKJ95.K32.A32.32",
       "RespOver/OvercallersRebidMixedRaise",
       {"3S", "4S", "6S"},
       SOUTH},
      {"the overcaller after a mixed raise of 1D: 3D, 5D or 6D",
       East({{JUMP_CUE_RESPONSE_TO_OVERCALL, MIXED_RAISE}}),
       "1C 1D P 3C P",
       "32.A32.AKJ95.K32",
       "RespOver/OvercallersRebidMixedRaise",
       {"3D", "5D", "6D"},
       SOUTH},
      {"support after RHO's 1NT: game or the single raise",
       East(),
       "1C 1S 1NT",
       "K52.Q32.KJ32.Q32",
       "RespOver/OneMajorOvercallRHOBid1NTSupport",
       {"4S", "2S"},
       NORTH},
      {"a raise after RHO's 2S: 3S, doubling 2S, or letting it stand",
       East(),
       "1H 1S 2S",
       "Q952.32.K5432.32",
       "RespOver/RaiseInCompetition",
       {"3S", "X", "P"},
       NORTH},
  };
  for (const JudgedCase& c : cases) {
    chart_bench::CChartBench bench(c.setup.dealer);
    Apply(c.setup, bench);
    for (int p = 0; p < 2; ++p) bench.Profile(p).m_levels.m_biddingLevel = 1;
    PlayAuction(bench, c.auction);
    const chart_bench::sChartReport r = bench.Run("RespOver", c.hand);
    EXPECT_EQ(r.mLeaf(), c.leaf) << c.what;
    int seat = -1;
    EXPECT_EQ(chart_bench::LatestCandidates(bench, &seat), c.candidates) << c.what;
    EXPECT_EQ(seat, c.seat) << c.what;
  }
}
