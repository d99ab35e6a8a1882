// Control-showing cue bids after a suit-setting jump or an earlier cue bid of our side: the cases
// reach every node; a Pass names no suit, so after partner's Pass the club control is cue-bid.

#include <gtest/gtest.h>

#include "bidding/MeaningBuilder.h"
#include "flowcharts/precision/PrecisionCharts.h"
#include "profile/BiddingConventionTables.h"
#include "tests/flowcharts/precision/PrecisionTestSupport.h"

using namespace ConvSlot;
using namespace ConvValue;
using chart_bench::CallOf;
using chart_bench::CChartBench;

namespace {

// The auction: calls of other charts as "3H=158", a call given with that engine code (the
// suit-setting jump 158 or a cue bid 10); other calls are interpreted through the registry.
void BidAuction(CChartBench& bench, const std::string& auction) {
  bench.System(PRECISION);
  // Words go in one at a time, so coded and plain calls keep their order in the auction.
  for (const std::string& word : chart_bench::Words(auction)) {
    const size_t eq = word.find('=');
    if (eq == std::string::npos) {
      bench.Auction(word);
      continue;
    }
    // For "3H=158" eq is 2: the text before it gives the call 3H and the text after it the code
    // 158. std::stoi throws if no number follows the sign.
    const TCall call = CallOf(word.substr(0, eq));
    bench.Given(call, CallInfo(call).Code(std::stoi(word.substr(eq + 1))));
  }
}

// The hand belongs to the side next to call when the auction ends; path holds one y or n per
// decision on the way to leaf.
struct sCueCase {
  const char* what;
  const char* auction;
  const char* hand;
  const char* call;
  const char* leaf;
  const char* path;
};

// North deals, so North makes the coded 3H and South, who bid 1H, is next to call.
constexpr const char* kJump = "1C P 1H P 3H=158 P";
// South's 3S and North's 4C are both coded as cue bids, which leaves 4D as South's one step below
// 4H.
constexpr const char* kCued = "1C P 1H P 3H=158 P 3S=10 P 4C=10 P";

// The three distinct paths, y, ny and nn, end in the three leaves; dropping the only ny row would
// leave secondRoundControl unreached.
const sCueCase kCases[] = {
    {"aces in spades and clubs: 3S", kJump, "A432.KQ432.32.A2", "3S", "PCuebid/firstRoundControl", "y"},
    {"the club ace alone: 4C", kJump, "K432.KQ432.32.A2", "4C", "PCuebid/firstRoundControl", "y"},
    {"the trump ace only: the sign-off", kJump, "K432.A5432.32.Q2", "4H", "PCuebid/signOff", "nn"},
    {"after two cue bids, the diamond king: 4D", kCued, "A432.KQ432.K2.32", "4D", "PCuebid/secondRoundControl", "ny"},
    {"extra values and game reached: 4NT", kCued, "K432.AKQ32.Q2.32", "4NT", "PCuebid/signOff", "nn"},
    {"partner passed: the club ace is cue-bid", "1C P 1H P 2H=158 P 2S=10 3C P P", "K432.KQ432.32.A2", "4C",
     "PCuebid/firstRoundControl", "y"},
};

TEST(PCuebid, CasesReachEveryNode) {
  std::vector<chart_bench::sChartReport> reports;
  for (const sCueCase& k : kCases) {
    CChartBench bench(NORTH);
    BidAuction(bench, k.auction);
    const chart_bench::sChartReport r = bench.Run("PCuebid", k.hand);
    EXPECT_TRUE(r.applies) << k.what;
    EXPECT_EQ(r.mCallText(), k.call) << k.what;
    EXPECT_EQ(r.mLeaf(), k.leaf) << k.what;
    EXPECT_EQ(r.path, k.path) << k.what;
    // The nodes visited must match those found by walking the chart's shapes along the same
    // answers.
    EXPECT_EQ(r.trace, chart_bench::TraceOfPath("PCuebid", PCuebidChartShapes(), r.path)) << k.what;
    EXPECT_EQ(r.misfit, "") << k.what;
    // EXPECT failures do not stop the loop, so a failing case still counts towards the nodes
    // reached.
    reports.push_back(r);
  }
  EXPECT_EQ(precision_test::UnreachedNodes("PCuebid", PCuebidChartShapes(), reports), std::vector<std::string>{});
}

TEST(PCuebid, AppliesAfterTheJumpOrACueBidBelowGame) {
  struct Case {
    const char* auction;
    bool applies;
  };
  // The third auction has the same calls as kJump but no code on 3H, so the code alone makes the
  // chart apply. After the 2S cue bid, 4H is already game and ends it, while 3D leaves room.
  const Case cases[] = {{kJump, true},
                        {kCued, true},
                        {"1C P 1H P 3H P", false},
                        {"1C P 1H P 2S=10 P 4H P", false},
                        {"1C P 1H P 2S=10 P 3D P", true}};
  for (const Case& k : cases) {
    CChartBench bench(NORTH);
    BidAuction(bench, k.auction);
    EXPECT_EQ(bench.Applies("PCuebid", "A432.KQ432.32.A2"), k.applies) << k.auction;
  }
}

TEST(PCuebid, CueBidsAreDescribed) {
  struct Case {
    const char* auction;
    const char* call;
    const char* described;
  };
  // The last auction stops at West's 3C, so the Pass read here is North's, the one that precedes
  // the 4C cue bid in kCases.
  const Case cases[] = {
      {kJump, "3S", "code 10 | Sfrc+"}, {kJump, "4NT", "code 14 desc 27"},
      {kJump, "3NT", "code 0"},         {kJump, "4H", "code 0"},
      {kCued, "4D", "code 10 | Dsrc+"}, {"1C P 1H P 2H=158 P 2S=10 3C", "P", "code 0"},
  };
  for (const Case& k : cases) {
    CChartBench bench(NORTH);
    BidAuction(bench, k.auction);
    EXPECT_EQ(chart_bench::Described(bench.InterpretWith("PCuebid", CallOf(k.call))), k.described)
        << k.auction << " " << k.call;
  }
}

}  // namespace
