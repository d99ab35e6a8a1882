// Whole auctions at a table of four computer players: the first player whose hand is worth it
// opens by its partnership's system, and every call's interpretation is recorded beside it.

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

struct AuctionCase {
  int system;
  const char* chart;
  int openingMinSpades;  // what the 1S opening shows in the recorded interpretation
};

}  // namespace

TEST(OpeningAuction, FirstWorthyHandOpensByItsSystemAndEveryCallIsInterpreted) {
  InstallBiddingEngine();
  // North has nothing and passes; East opens 1S with five spades and 13 HCP; South doubles with
  // 24 HCP, West passes and North answers the double in his cheaper four-card suit.
  const CDeal deal = DealOf("5432.7654.543.32", "AKJ76.K3.Q82.976", "QT.AQJ.AKJ.AKQJT", "98.T982.T976.854");
  const AuctionCase cases[] = {
      {STANDARD_AMERICAN, "Opening", 5}, {LA_MAJEURE, "LOpening", 5}, {FORUM_D, "FOpening", 5}, {ACOL, "AOpening", 4}};
  for (const AuctionCase& c : cases) {
    tabletest::TableArgs a;
    a.humans = tabletest::allSeats(false);
    for (int p = 0; p < 2; ++p) a.profiles[p].m_biddingConventions.m_aSlotValues[BIDDING_SYSTEM] = c.system;
    ClearEngineFailures();
    CTableSupervisor t = tabletest::makeTable(a);
    tabletest::Driver d{t};
    d.dealHands(deal, NORTH);
    for (int i = 0; i < 5 && t.m_AuctionInProgress; ++i) d.command(CV_STEP_FORWARD);
    ASSERT_EQ(t.m_CallCount, 5) << c.chart;
    // Calls whose chart is still to come pass; nothing else may have failed.
    EXPECT_EQ(UnexpectedEngineFailureCount(), 0) << c.chart;
    const TCall want[] = {PASS, BID(1, SPADES), DOUBLE, PASS, BID(2, HEARTS)};
    for (int i = 0; i < 5; ++i) EXPECT_EQ(t.m_Calls[i], want[i]) << c.chart << " call " << i;
    EXPECT_EQ(t.m_CallChartNames[0], c.chart);
    EXPECT_EQ(t.m_CallChartNames[1], c.chart);

    const CBiddingMeaningRecords& records = BiddingRecordsOf(t);
    const CEngineCallInfo& pass = records.m_EngineCallInfos[0];
    EXPECT_EQ(pass.m_Call, PASS) << c.chart;
    EXPECT_EQ(pass.m_EngineCode, 0) << c.chart;
    ASSERT_FALSE(pass.mAlternatives().empty()) << c.chart;
    EXPECT_LE(pass.mGetEnvelope().m_HCP.max, 12) << c.chart;
    const CEngineCallInfo& opening = records.m_EngineCallInfos[1];
    EXPECT_EQ(opening.m_Call, BID(1, SPADES)) << c.chart;
    EXPECT_EQ(opening.m_EngineCode, 1) << c.chart;
    ASSERT_FALSE(opening.mAlternatives().empty()) << c.chart;
    EXPECT_EQ(opening.mGetEnvelope().m_Length[SPADES].min, c.openingMinSpades) << c.chart;
    EXPECT_TRUE(opening.mGetEnvelope().m_Shown[SPADES]) << c.chart;
    // What East has shown so far is what the opening showed.
    EXPECT_EQ(records.m_PlayerMeanings[EAST].m_Length[SPADES].min, c.openingMinSpades) << c.chart;
  }
}
