// The judged nodes of the second constructive chart at bidding level 1: the candidate calls each
// hands to the judging service, as the judge publishes them for the view (a contract that stands
// when I pass shows as Pass, a doubled one as Double). The clock stands still and every play-out
// makes nine tricks, so the judging is quick and reproducible.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "flowcharts/install/InstallBiddingEngine.h"
#include "tests/flowcharts/constructive/ConstructiveTestSupport.h"

using namespace ConvSlot;
using namespace ConvValue;
using namespace constructive_test;

namespace {

class Constr2Judged : public ::testing::Test {
  chart_bench::CFixedJudging m_judging;
};

struct JudgedCase {
  const char* what;
  const char* auction;  // I am South
  const char* hand;
  bool specialCode62;                   // our pair profile asks for the judged preference
  const char* leaf;                     // where the walk ends after the judge's answer
  std::vector<std::string> candidates;  // in the order handed to the judge
};

// clang-format off
const JudgedCase kCases[] = {
  {"preference after partner's second suit: his first suit or let the second stand",
   "1H{H5,TP12-21,c1} P 1S{S4,TP6} P 2C{C4} P", "J432.32.J432.Q32", false, "Constr2/Preference", {"2H", "P"}},
  {"special code 62 over their bid: partner's suit, let it stand, or double it",
   "1H{H5,TP12-21,c1} P 1S{S4,TP6} 2D{D5} X{c25} P", "KJ32.32.J432.Q32", true, "Constr2/Preference", {"2H", "P", "X"}},
  {"their 4S over partner's 1NT: a penalty double is judged first",
   "1D{D4,TP12-21,c1} P 1H{H4,TP6} P 1NT{NT,HCP12-14,TP12-14} 4S{S7}", "AQJ9.K32.32.K432", false, "Constr2/Pass", {"P", "X"}},
};
// clang-format on

}  // namespace

TEST_F(Constr2Judged, EachJudgedNodeHandsItsCandidatesToTheJudge) {
  InstallBiddingEngine();
  for (const JudgedCase& k : kCases) {
    chart_bench::CChartBench bench;
    Prepare(bench, STANDARD_AMERICAN, {}, k.auction);
    bench.Profile(NORTH_SOUTH).m_levels.m_biddingLevel = 1;
    if (k.specialCode62) {
      bench.Profile(NORTH_SOUTH).m_specialCode = 62;
      bench.Profile(NORTH_SOUTH).m_specialFlag = true;
    }
    const sRun r = RunChart(bench, "Constr2", k.hand, true);
    EXPECT_EQ(r.leaf, k.leaf) << k.what;
    int seat = -1;
    EXPECT_EQ(chart_bench::LatestCandidates(bench, &seat), k.candidates) << k.what;
    EXPECT_EQ(seat, SOUTH) << k.what;
    const bool added = std::find(r.report.codes.begin(), r.report.codes.end(), 62) != r.report.codes.end();
    EXPECT_EQ(added, k.specialCode62) << k.what;
  }
}
