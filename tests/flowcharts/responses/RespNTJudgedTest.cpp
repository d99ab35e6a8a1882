// The judged nodes of the notrump-response chart at bidding level 1: the candidate calls each
// hands to the judging service, as the judge publishes them for the view (a contract that
// stands when I pass shows as Pass, a doubled one as Double). The play-out and the clock are
// fixed, so the judging is quick and reproducible.

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "profile/BiddingConventionTables.h"
#include "tests/flowcharts/bench/ChartBench.h"

using namespace ConvSlot;
using namespace ConvValue;

namespace {

struct JudgedCase {
  const char* what;
  std::vector<std::pair<int, int>> conventions;
  int dealer;
  const char* auction;  // partner (North) opened or overcalled in notrump; I am South
  const char* hand;
  const char* leaf;                     // where the walk ends after the judge's answer
  std::vector<std::string> candidates;  // in the order handed to the judge
};

class RespNTJudged : public ::testing::Test {
  chart_bench::CFixedJudging m_judging;
};

const std::pair<int, int> kJacoby{JACOBY_TRANSFERS, IS_ON};
const std::pair<int, int> kWeakTwos{TWO_LEVEL_OPENINGS, WEAK_TWOS};  // both sides

// Every play-out makes nine tricks, so the judge prefers 3NT: the walks that judge 2NT against
// 3NT go on to the notrump raise.
// clang-format off
const JudgedCase kCases[] = {
  {"1NT, a flat 16: game or slam", {}, NORTH, "1NT P", "KQ4.AQ3.KJ32.Q32", "RespNT/NTRaise", {"3NT", "6NT"}},
  {"2NT with transfers, a flat 5: pass or 3NT", {kJacoby}, NORTH, "2NT P", "Q32.J32.Q432.J32", "RespNT/NTRaise",
   {"P", "3NT"}},
  {"a 2NT overcall with transfers, a flat 6: pass or 3NT", {kJacoby, kWeakTwos}, WEST, "2H 2NT P",
   "Q32.J32.Q432.Q32", "RespNT/NTRaise", {"P", "3NT"}},
  {"a 2NT overcall, RHO bid 3H: 3NT, let it stand, double it", {kWeakTwos}, WEST, "2H 2NT 3H", "Q32.K32.Q432.Q32",
   "RespNT/Dbl", {"3NT", "P", "X"}},
};
// clang-format on

}  // namespace

TEST_F(RespNTJudged, EachJudgedNodeHandsItsCandidatesToTheJudge) {
  for (const JudgedCase& c : kCases) {
    chart_bench::CChartBench bench(c.dealer);
    bench.System(STANDARD_AMERICAN).Convention(ONE_NT_OPENING_RANGE, ONE_NT_15_17);
    bench.Convention(TWO_NT_OPENING_RANGE, TWO_NT_20_21);
    for (const auto& [slot, value] : c.conventions) bench.Convention(slot, value);
    bench.Profile(NORTH_SOUTH).m_levels.m_biddingLevel = 1;
    bench.Auction(c.auction);
    const chart_bench::sChartReport r = bench.Run("RespNT", c.hand);
    EXPECT_EQ(r.mLeaf(), c.leaf) << c.what;
    int seat = -1;
    EXPECT_EQ(chart_bench::LatestCandidates(bench, &seat), c.candidates) << c.what;
    EXPECT_EQ(seat, SOUTH) << c.what;
  }
}
