// The judged nodes of the opener's-rebid chart at bidding level 1: the candidate calls each
// hands to the judging service, as the judge publishes them for the view (a contract partner
// would declare at the level already bid shows as Pass). The play-out and the clock are fixed,
// so the judging is quick and reproducible.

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
  const char* leaf;
  std::vector<std::string> candidates;  // in the order handed to the judge
};

class OpenRbdJudged : public ::testing::Test {
  chart_bench::CFixedJudging m_judging;
};

// clang-format off
const JudgedCase kCases[] = {
  {"1NT, 2NT: pass or 3NT", {}, "1NT P 2NT P", "K32.AQ2.KJ32.Q32", "OpenRbd/Rebid1NT", {"P", "3NT"}},
  {"a single raise with 17: game or three", {}, "1H P 2H P", "A2.AKJ32.K32.Q32", "OpenRbd/SingleRaise",
   {"4H", "3H"}},
  {"a limit raise: pass or game", {{ONE_MAJOR_THREE_MAJOR, LIMIT_RAISES}}, "1H P 3H P", "K32.AQ432.K32.32",
   "OpenRbd/OldLimitRaise", {"P", "4H"}},
  {"a weak jump shift in clubs, flat 18", {{JUMP_SHIFTS, WEAK_JUMP_SHIFTS}}, "1H P 3C P", "AK2.AQ432.K32.Q2",
   "OpenRbd/MinorJumpShift", {"P", "5C", "3NT"}},
  {"a weak jump shift in clubs, six hearts", {{JUMP_SHIFTS, WEAK_JUMP_SHIFTS}}, "1H P 3C P", "A2.AKQ432.K32.Q2",
   "OpenRbd/MinorJumpShift", {"P", "5C", "3NT", "3H", "4H"}},
  {"four spades with 18 after 1S", {}, "1D P 1S P", "AQ32.2.AKJ32.K32", "OpenRbd/1SuitOver1SuitMajorFit",
   {"4S", "3S"}},
  {"three hearts after 2H", {}, "1S P 2H P", "AQJ32.K32.K32.32", "OpenRbd/2SuitOver1Suit", {"4H", "3H"}},
};
// clang-format on

}  // namespace

TEST_F(OpenRbdJudged, EachJudgedNodeHandsItsCandidatesToTheJudge) {
  for (const JudgedCase& c : kCases) {
    rbd_test::Setup setup;
    setup.conv = {{ONE_NT_OPENING_RANGE, ONE_NT_15_17}, {TWO_NT_OPENING_RANGE, TWO_NT_20_21}};
    setup.conv.insert(setup.conv.end(), c.conventions.begin(), c.conventions.end());
    setup.auction = c.auction;
    setup.level = 1;
    auto bench = Bench(setup);
    const chart_bench::sChartReport r = bench->Run("OpenRbd", c.hand);
    EXPECT_EQ(r.mLeaf(), c.leaf) << c.what;
    int seat = -1;
    EXPECT_EQ(chart_bench::LatestCandidates(*bench, &seat), c.candidates) << c.what;
    EXPECT_EQ(seat, NORTH) << c.what;
  }
}
