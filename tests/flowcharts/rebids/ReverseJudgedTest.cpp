// The judged node of the chart after a reverse at bidding level 1: when opener has answered my
// weak relay with extras, the candidate contracts handed to the judging service, as the judge
// publishes them for the view (a contract that stands when I pass shows as "P"). The play-out
// and the clock are fixed, so the judging is quick and reproducible.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/flowcharts/rebids/OpenRbdTestSupport.h"

using namespace ConvSlot;
using namespace ConvValue;
using namespace rbd_test;

namespace {

struct JudgedCase {
  const char* what;
  TConventions conventions;
  const char* auction;
  const char* hand;
  std::vector<std::string> candidates;  // in the order handed to the judge
};

class ReverseJudged : public ::testing::Test {
  chart_bench::CFixedJudging m_judging;
};

// clang-format off
const JudgedCase kCases[] = {
  {"opener rebid his diamonds after the 2NT relay", {{REVERSES, LEBENSOHL_AFTER_REVERSE}},
   "1D P 1S P 2H P 2NT P 3D P", "Q5432.32.432.432", {"3NT", "P", "4D", "5D", "4H", "4S"}},
  {"opener raised my spades after the fourth-suit relay", {{REVERSES, FOURTH_SUIT_AFTER_REVERSE}},
   "1C P 1S P 2H P 2NT P 3S P", "Q5432.32.432.432", {"3NT", "4C", "5C", "4H", "P", "4S"}},
};
// clang-format on

}  // namespace

TEST_F(ReverseJudged, TheRelayersRebidHandsItsCandidatesToTheJudge) {
  for (const JudgedCase& c : kCases) {
    rbd_test::Setup setup;
    setup.conv = c.conventions;
    setup.auction = c.auction;
    setup.level = 1;
    auto bench = Bench(setup);
    const chart_bench::sChartReport r = bench->Run("Reverse", c.hand);
    EXPECT_EQ(r.mLeaf(), "Reverse/BestContractJudged") << c.what;
    int seat = -1;
    EXPECT_EQ(chart_bench::LatestCandidates(*bench, &seat), c.candidates) << c.what;
    EXPECT_EQ(seat, NORTH) << c.what;
  }
}
