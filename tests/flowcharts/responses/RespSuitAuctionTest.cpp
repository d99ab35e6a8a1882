// Whole auctions at a table of four computer players at judging level 0: partner (North) opens,
// South responds by RespSuit, the opponents hold flat weak hands and pass. Every call, the
// chart that made it, the final contract, and no unexpected engine failure.

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "bidding/BiddingEngine.h"
#include "bidding/EngineFailureLog.h"
#include "flowcharts/install/InstallBiddingEngine.h"
#include "profile/BiddingConventionTables.h"
#include "tests/bidding/BiddingTestSupport.h"
#include "tests/flowcharts/bench/ChartBench.h"
#include "tests/table/TableTestSupport.h"

using namespace ConvSlot;
using namespace ConvValue;

namespace {

using bidding_test::DealOf;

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

std::string Joined(const std::vector<std::string>& parts) {
  std::string out;
  for (const std::string& p : parts) out += (out.empty() ? "" : " ") + p;
  return out;
}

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
  InstallBiddingEngine();
  for (const WholeAuction& c : kAuctions) {
    tabletest::TableArgs a;
    a.humans = tabletest::allSeats(false);
    for (int p = 0; p < 2; ++p) {
      a.profiles[p].m_biddingConventions.m_aSlotValues[BIDDING_SYSTEM] = c.system;
      for (const auto& [slot, value] : c.conventions) a.profiles[p].m_biddingConventions.m_aSlotValues[slot] = value;
      a.profiles[p].m_levels.m_biddingLevel = 0;
    }
    ClearEngineFailures();
    CTableSupervisor t = tabletest::makeTable(a);
    tabletest::Driver d{t};
    d.dealHands(DealOf(c.north, c.east, c.south, c.west), NORTH);
    for (int i = 0; i < 40 && t.m_AuctionInProgress; ++i) d.command(CV_STEP_FORWARD);
    std::vector<std::string> calls, charts;
    // Where no chart applies the table keeps the last chart's name, so only the opening's and
    // the response's charts are compared.
    for (int i = 0; i < t.m_CallCount; ++i) {
      calls.push_back(chart_bench::CallText(t.m_Calls[i]));
      charts.push_back(i == 0 || i == 2 ? t.m_CallChartNames[i] : "-");
    }
    EXPECT_EQ(Joined(calls), c.calls) << c.what;
    EXPECT_EQ(Joined(charts), c.charts) << c.what;
    const std::string contract = t.m_ContractCall == 0
                                     ? "-"
                                     : chart_bench::CallText(t.m_ContractCall) + " " + "NESW"[t.m_Declarer];
    EXPECT_EQ(contract, c.contract) << c.what;
    EXPECT_EQ(UnexpectedEngineFailureCount(), 0) << c.what;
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
