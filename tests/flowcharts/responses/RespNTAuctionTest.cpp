// Whole auctions at a table of four computer players at judging level 0: North opens in
// notrump, South answers by RespNT, and the opponents, with flat hands, pass (East by the
// overcall chart). The later calls
// of the auction have no chart yet: they pass, and the failure log counts that as expected.

#include <gtest/gtest.h>

#include "profile/BiddingConventionTables.h"
#include "tests/flowcharts/bench/ChartBench.h"

using namespace ConvSlot;
using namespace ConvValue;

namespace {

struct AuctionCase {
  const char* what;
  const char* hands[4];  // North, East, South, West
  const char* calls;     // every call of the auction
  const char* charts;    // the chart of each call, "-" for none
  const char* contract;
};

TEST(RespNTAuction, NotrumpOpeningsAreAnsweredAndTheAuctionEnds) {
  const AuctionCase cases[] = {
      {"the issue's example: 1NT raised to 3NT",
       {"AQ4.KJ3.K975.A82", "J962.T85.QT3.Q75", "K85.Q72.A642.J93", "T73.A964.J8.KT64"},
       "1NT P 3NT P P P",
       "Opening Overcall RespNT Solo OpenRbd Solo",
       "3NT N"},
      {"a six-card spade suit bids game",
       {"AQ4.KJ3.K975.A82", "83.A964.J83.KJ75", "KJT976.Q72.A6.93", "52.T85.QT42.QT64"},
       "1NT P 4S P P P",
       "Opening Overcall RespNT Solo OpenRbd Solo",
       "4S S"},
      {"a weak flat hand passes",
       {"AQ4.KJ3.K975.A82", "K85.Q72.A642.J93", "J962.T85.QT3.Q75", "T73.A964.J8.KT64"},
       "1NT P P P",
       "Opening Overcall RespNT Balance",
       "1NT N"},
      {"2NT raised to 3NT",
       {"AK4.AKJ3.KQ5.A82", "J962.964.T83.Q75", "Q85.Q72.J642.J93", "T73.T85.A97.KT64"},
       "2NT P 3NT P P P",
       "Opening Overcall RespNT Solo OpenRbd Solo",
       "3NT N"},
  };
  for (const AuctionCase& c : cases) {
    const chart_bench::sTableAuction t = chart_bench::BidAtTable(c.hands, STANDARD_AMERICAN, {});
    EXPECT_TRUE(t.ended) << c.what;
    EXPECT_EQ(t.mCalls(), c.calls) << c.what;
    EXPECT_EQ(t.mCharts(), c.charts) << c.what;
    EXPECT_EQ(t.contract == "-" ? "none" : t.contract, c.contract) << c.what;
    EXPECT_EQ(t.unexpectedFailures, std::vector<std::string>{}) << c.what;
  }
}

// Five-five in the majors opposite a 12-14 notrump without transfers: ten points with a singleton
// make game, which 3S forces and the opener places; the weak 2H would end the auction there.
TEST(RespNTAuction, FiveFiveMajorsWithGameValuesOppositeAWeakNotrumpReachTheMajorGame) {
  const AuctionCase cases[] = {
      {"two spades and three hearts: 3NT, then the heart game",
       {"A4.K72.QJ52.KJ84", "T2.63.A964.Q7652", "KQ986.AJ954.T3.3", "J753.QT8.K87.AT9"},
       "1NT P 3S P 3NT P 4H P P P",
       "AOpening Overcall RespNT Solo OpenRbd Solo Constr1 Solo Constr1 Solo",
       "4H S"},
      {"three spades: the spade game",
       {"A72.K3.KJ52.QT84", "T.Q62.A964.K7652", "KQ986.AJ954.T3.3", "J543.T87.Q87.AJ9"},
       "1NT P 3S P 4S P P P",
       "AOpening Overcall RespNT Solo OpenRbd Solo Constr1 Solo",
       "4S S"},
  };
  for (const AuctionCase& c : cases) {
    const chart_bench::sTableAuction t = chart_bench::BidAtTable(c.hands, ACOL, {{ONE_NT_OPENING_RANGE, ONE_NT_12_14}});
    EXPECT_TRUE(t.ended) << c.what;
    EXPECT_EQ(t.mCalls(), c.calls) << c.what;
    EXPECT_EQ(t.mCharts(), c.charts) << c.what;
    EXPECT_EQ(t.contract, c.contract) << c.what;
    EXPECT_EQ(t.unexpectedFailures, std::vector<std::string>{}) << c.what;
  }
}

}  // namespace
