// Whole auctions at a table of four computer players at judging level 0: partner (North) opens,
// South responds by RespSuit, the opponents hold flat weak hands and pass. Every call, the
// chart that made it, the final contract, and no unexpected engine failure.

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "flowcharts/install/InstallBiddingEngine.h"
#include "profile/BiddingConventionTables.h"
#include "tests/bidding/BiddingTestSupport.h"
#include "tests/flowcharts/bench/ChartBench.h"
#include "tests/flowcharts/bench/WholeAuction.h"

using namespace ConvSlot;
using namespace ConvValue;

namespace {

struct WholeAuction {
  const char* what;
  int system;
  std::vector<std::pair<int, int>> conventions;
  const char* north;
  const char* east;
  const char* south;
  const char* west;
  const char* calls;     // the whole auction, dealer North
  const char* charts;    // the chart of the opening and of the response ("-": the others')
  const char* contract;  // the final contract and its declarer ("3H N"; "-" when passed out)
};

// clang-format off
const WholeAuction kAuctions[] = {
  // Acol, 1H and a raise to 3H by the jump-raise test; opener's rebid chart accepts the
  // invitation.
  {"Acol limit raise", ACOL, {},
   "AQ73.KJ642.Q8.75", "J984.Q3.K752.Q94", "K5.AT75.J43.J862", "T62.98.AT96.AKT3",
   "1H P 3H P 4H P P P", "AOpening - RespSuit - - - - -", "4H N"},
  {"Standard 1S, a single raise", STANDARD_AMERICAN, {},
   "AKJ54.K3.Q82.976", "Q3.J985.K95.QJ83", "T62.Q742.J743.A2", "987.AT6.AT6.KT54",
   "1S P 2S P P P", "Opening - RespSuit - - -", "2S N"},
  {"Standard 1D, a weak 1NT", STANDARD_AMERICAN, {},
   "K32.AQ3.KJ842.Q3", "QJ96.J72.T75.K92", "A84.K964.Q6.J874", "T75.T85.A93.AT65",
   "1D P 1H P 1NT P P P", "Opening - RespSuit - - - - -", "1NT N"},
  {"La Majeure 1S, Bergen off, raise", LA_MAJEURE, {},
   "AKJ54.K3.Q82.976", "Q3.J985.K95.QJ83", "T62.Q742.J743.A2", "987.AT6.AT6.KT54",
   "1S P 2S P P P", "LOpening - RespSuit - - -", "2S N"},
  {"Standard weak 2H, raise to three over East's natural 2NT", STANDARD_AMERICAN, {{TWO_LEVEL_OPENINGS, WEAK_TWOS}},
   "K3.KQJ975.853.92", "QJ98.A862.AK2.KQ", "A742.T43.Q974.54", "T65.-.JT6.AJT8763",
   "2H 2NT 3H P P P", "Opening - RespSuit - - -", "3H N"},
};
// clang-format on

}  // namespace

TEST(RespSuitAuction, PartnerOpensAndResponderAnswersAtLevelZero) {
  for (const WholeAuction& c : kAuctions) {
    const chart_bench::sWholeAuction r =
        chart_bench::PlayWholeAuction(c.system, c.conventions, c.north, c.east, c.south, c.west);
    // Where no chart applies the table keeps the last chart's name, so only the opening's and
    // the response's charts are compared.
    std::vector<std::string> charts;
    for (std::size_t i = 0; i < r.charts.size(); ++i) charts.push_back(i == 0 || i == 2 ? r.charts[i] : "-");
    EXPECT_EQ(chart_bench::Joined(r.calls), c.calls) << c.what;
    EXPECT_EQ(chart_bench::Joined(charts), c.charts) << c.what;
    EXPECT_EQ(r.contract, c.contract) << c.what;
    EXPECT_EQ(r.unexpectedFailures, 0) << c.what;
  }
}

TEST(RespSuitAuction, TheIssueExampleRaisesByTheJumpRaiseTest) {
  chart_bench::CChartBench bench;
  bench.System(ACOL).Auction("1H P");
  const chart_bench::sChartReport r = bench.Run("RespSuit", "K5.AT75.J43.J862");
  EXPECT_EQ(r.mCallText(), "3H");
  EXPECT_TRUE(r.mReached("RespSuit", "Major2"));
  EXPECT_EQ(r.mLeaf(), "RespSuit/DoubleRaise");
  EXPECT_EQ(r.misfit, "");
}
