// Whole auctions at a table of four computer players at judging level 0: North opens in
// notrump, South answers by RespNT, and the opponents, with flat hands, pass (East by the
// overcall chart). The later calls
// of the auction have no chart yet: they pass, and the failure log counts that as expected.

#include <gtest/gtest.h>

#include "bidding/BiddingEngine.h"
#include "bidding/EngineFailureLog.h"
#include "flowcharts/install/InstallBiddingEngine.h"
#include "profile/BiddingConventionTables.h"
#include "tests/bidding/BiddingTestSupport.h"
#include "tests/table/TableTestSupport.h"

using namespace ConvSlot;
using namespace ConvValue;

namespace {

using bidding_test::DealOf;

std::string CallText(TCall call) {
  if (call == PASS) return "P";
  if (call == DOUBLE) return "X";
  if (call == REDOUBLE) return "XX";
  static const char* kStrains[] = {"C", "D", "H", "S", "NT"};
  return std::to_string(BID_LEVEL(call)) + kStrains[BID_STRAIN(call)];
}

struct AuctionCase {
  const char* what;
  const char* hands[4];  // North, East, South, West
  const char* calls;     // every call of the auction
  const char* charts;    // the chart of each call, "-" for none
  const char* contract;
};

TEST(RespNTAuction, NotrumpOpeningsAreAnsweredAndTheAuctionEnds) {
  InstallBiddingEngine();
  const AuctionCase cases[] = {
      {"the issue's example: 1NT raised to 3NT",
       {"AQ4.KJ3.K975.A82", "J962.T85.QT3.Q75", "K85.Q72.A642.J93", "T73.A964.J8.KT64"}, "1NT P 3NT P P P",
       "Opening Overcall RespNT - OpenRbd -", "3NT N"},
      {"a six-card spade suit bids game",
       {"AQ4.KJ3.K975.A82", "83.A964.J83.KJ75", "KJT976.Q72.A6.93", "52.T85.QT42.QT64"}, "1NT P 4S P P P",
       "Opening Overcall RespNT - OpenRbd -", "4S S"},
      {"a weak flat hand passes",
       {"AQ4.KJ3.K975.A82", "K85.Q72.A642.J93", "J962.T85.QT3.Q75", "T73.A964.J8.KT64"}, "1NT P P P",
       "Opening Overcall RespNT -", "1NT N"},
      {"2NT raised to 3NT", {"AK4.AKJ3.KQ5.A82", "J962.964.T83.Q75", "Q85.Q72.J642.J93", "T73.T85.A97.KT64"},
       "2NT P 3NT P P P", "Opening Overcall RespNT - OpenRbd -", "3NT N"},
  };
  for (const AuctionCase& c : cases) {
    tabletest::TableArgs a;
    a.humans = tabletest::allSeats(false);
    for (int p = 0; p < 2; ++p) a.profiles[p].m_biddingConventions.m_aSlotValues[BIDDING_SYSTEM] = STANDARD_AMERICAN;
    ClearEngineFailures();
    CTableSupervisor t = tabletest::makeTable(a);
    tabletest::Driver d{t};
    d.dealHands(DealOf(c.hands[0], c.hands[1], c.hands[2], c.hands[3]), NORTH);
    for (int i = 0; i < 12 && t.m_AuctionInProgress; ++i) d.command(CV_STEP_FORWARD);
    EXPECT_FALSE(t.m_AuctionInProgress) << c.what;
    std::string calls, charts;
    for (int i = 0; i < t.m_CallCount; ++i) {
      calls += (i ? " " : "") + CallText(t.m_Calls[i]);
      const std::string& chart = t.m_CallChartNames[i];
      charts += (i ? " " : "") + (chart.empty() ? std::string("-") : chart);
    }
    EXPECT_EQ(calls, c.calls) << c.what;
    EXPECT_EQ(charts, c.charts) << c.what;
    static const char* kSeats = "NESW";
    const std::string contract =
        t.m_ContractCall ? CallText(t.m_ContractCall) + " " + kSeats[t.m_Declarer % 4] : std::string("none");
    EXPECT_EQ(contract, c.contract) << c.what;
    EXPECT_EQ(UnexpectedEngineFailureCount(), 0) << c.what;
    for (const sEngineFailure& f : EngineFailures())
      if (!f.m_NoChart) ADD_FAILURE() << c.what << ": " << f.m_Where << " " << f.m_What;
  }
}

}  // namespace
