/*
 * Runs SlamChartApplies and SoloChartApplies on the same situation for a table of auctions. Each
 * row's calls go onto a new bench with their codes, and the hand is fixed, so the auction alone
 * makes the rows differ.
 */
#include "bidding/SpecialChartApplicability.h"

#include <gtest/gtest.h>

#include "BiddingTestSupport.h"

namespace {

using bidding_test::CAuctionBench;

struct Call {
  const char* call;
  int code;
};

struct ApplyCase {
  const char* name;
  std::vector<Call> calls;  // North deals
  bool slam;
  bool solo;
};

// The caller is whoever follows the last call: after 4NT (14), P, 5H, P it is North, who asked,
// but after 4NT, P it is South, whose partner asked. Solo holds while partner has done nothing but
// pass; a double or redouble ends it.
TEST(SpecialChartApplicability, SlamAndSoloTests) {
  const ApplyCase cases[] = {
      {"empty auction", {}, false, true},
      {"partner has not called", {{"1H", 0}}, false, true},
      {"partner passed twice", {{"P", 0}, {"1S", 0}, {"P", 0}, {"2S", 0}, {"P", 0}, {"P", 0}}, false, true},
      {"partner doubled", {{"P", 0}, {"1S", 0}, {"X", 0}, {"2S", 0}}, false, false},
      {"partner passed twice and redoubled",
       {{"P", 0}, {"1S", 0}, {"P", 0}, {"2S", 0}, {"P", 0}, {"P", 0}, {"XX", 0}, {"P", 0}},
       false,
       false},
      {"partner's last call carries 225", {{"1S", 225}, {"P", 0}}, true, false},
      {"my own Blackwood ask",
       {{"1S", 0}, {"P", 0}, {"3S", 0}, {"P", 0}, {"4NT", 14}, {"P", 0}, {"5H", 0}, {"P", 0}},
       true,
       false},
      {"partner's Blackwood ask does not count",
       {{"1S", 0}, {"P", 0}, {"3S", 0}, {"P", 0}, {"4NT", 14}, {"P", 0}},
       false,
       false},
      {"partner's cue bid", {{"1S", 0}, {"P", 0}, {"3S", 0}, {"P", 0}, {"4C", 52}, {"P", 0}}, true, false},
      {"an opponent's cue bid does not count", {{"1S", 0}, {"4C", 52}}, false, false},
  };
  for (const ApplyCase& c : cases) {
    CAuctionBench bench(NORTH);
    for (const Call& call : c.calls) bench.Add(call.call, CMeaning(), call.code);
    auto s = bench.Situation("AKJ54.K3.Q82.976");
    EXPECT_EQ(SlamChartApplies(*s), c.slam) << c.name;
    EXPECT_EQ(SoloChartApplies(*s), c.solo) << c.name;
  }
}

}  // namespace
