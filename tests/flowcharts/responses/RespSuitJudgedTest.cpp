// The judged nodes of the suit-response chart (the answers to a three-level opening) at bidding
// level 1: the candidate contracts each hands to the judging service, seen through the play-outs
// that the judging asks for. The play-out and the clock are fixed, so the judging is reproducible.

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "bidding/BiddingSituation.h"
#include "bidding/PlayOutScoring.h"
#include "core/EngineClock.h"
#include "profile/BiddingConventionTables.h"
#include "tests/flowcharts/bench/ChartBench.h"

using namespace ConvSlot;
using namespace ConvValue;

namespace {

struct JudgedCase {
  const char* what;
  std::vector<std::pair<int, int>> conventions;
  const char* auction;  // dealer North; North opened
  const char* hand;     // South's
  const char* leaf;
  std::vector<std::string> candidates;  // "contract declarer" ("X" after a doubled one), sorted
};

class RespSuitJudged : public ::testing::Test {
 protected:
  void SetUp() override {
    SetEngineClockForTesting([] { return 0; });
    SetPlayOutHookForTesting([this](CBiddingSituation&, const sPlayOutRequest& r) {
      m_seen.insert(chart_bench::CallText(r.m_Call) + " " + "NESW"[r.m_Declarer] + (r.m_Doubled ? " X" : ""));
      return 9;
    });
  }
  void TearDown() override {
    SetPlayOutHookForTesting(nullptr);
    SetEngineClockForTesting(nullptr);
  }
  std::set<std::string> m_seen;
};

// clang-format off
const JudgedCase kCases[] = {
  {"3H (P), eight diamonds", {}, "3H P", "2.3.AKQJ5432.432", "RespSuit/3XLongSuit",
   {"4H N", "5D S", "6D S", "6H N"}},
  {"3H (P), eight diamonds with CAB", {{CAB_CONVENTION, IS_ON}}, "3H P", "2.3.AKQJ5432.432", "RespSuit/3XLongSuit",
   {"4H N", "6D S", "6H N"}},
  {"3H (P), a fit", {}, "3H P", "K432.Q32.A432.32", "RespSuit/3X1", {"3H N", "4H N", "6H N", "7H N"}},
  {"3H (3S), a fit", {}, "3H 3S", "K432.Q32.A432.32", "RespSuit/3X1", {"3S E", "3S E X", "4H N", "6H N", "7H N"}},
  {"3C (P), stoppers everywhere", {}, "3C P", "K432.KJ2.A432.32", "RespSuit/3X1", {"3C N", "3NT S", "5C N", "6C N", "7C N"}},
  {"3C (P), no heart stopper", {}, "3C P", "K432.432.A432.32", "RespSuit/3X1", {"3C N", "5C N", "6C N", "7C N"}},
  {"3C (3H), a heart stopper", {}, "3C 3H", "K432.AQ2.A432.32", "RespSuit/3X1",
   {"3H E", "3H E X", "3NT S", "4C N", "5C N", "6C N", "7C N"}},
};
// clang-format on

}  // namespace

TEST_F(RespSuitJudged, EachJudgedNodeHandsItsCandidatesToTheJudge) {
  for (const JudgedCase& c : kCases) {
    m_seen.clear();
    chart_bench::CChartBench bench;
    bench.System(STANDARD_AMERICAN);
    for (const auto& [slot, value] : c.conventions) bench.Convention(slot, value);
    bench.Profile(NORTH_SOUTH).m_levels.m_biddingLevel = 1;
    bench.Auction(c.auction);
    const chart_bench::sChartReport r = bench.Run("RespSuit", c.hand);
    EXPECT_EQ(r.mLeaf(), c.leaf) << c.what;
    EXPECT_EQ(std::vector<std::string>(m_seen.begin(), m_seen.end()), c.candidates) << c.what;
  }
}
