// Whole auctions at a table of four computer players at judging level 0 (North deals, East and
// West hold flat weak hands and pass): the notrump opener answers Stayman and the transfers, and
// the answers to Blackwood, key-card and Gerber asks, on the SAYC and Acol cards. Every call with
// the chart that made it, the contract, and no unexpected engine failure.

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "bidding/ChartRun.h"
#include "profile/BiddingConventionTables.h"
#include "profile/BiddingConventions.h"
#include "tests/flowcharts/bench/ChartBench.h"

using namespace ConvSlot;
using namespace ConvValue;

namespace {

struct AuctionCase {
  const char* what;
  int system;
  std::vector<std::pair<int, int>> conventions;
  const char* hands[4];  // North, East, South, West
  const char* calls;
  const char* charts;
  const char* contract;
};

void ExpectAuctions(const std::vector<AuctionCase>& cases) {
  for (const AuctionCase& c : cases) {
    const chart_bench::sTableAuction t = chart_bench::BidAtTable(c.hands, c.system, c.conventions);
    EXPECT_TRUE(t.ended) << c.what;
    EXPECT_EQ(t.mCalls(), c.calls) << c.what;
    EXPECT_EQ(t.mCharts(), c.charts) << c.what;
    EXPECT_EQ(t.contract, c.contract) << c.what;
    EXPECT_EQ(t.unexpectedFailures, std::vector<std::string>{}) << c.what;
  }
}

// The card of a system as the program deals it out (every slot), with the changes given.
std::vector<std::pair<int, int>> Card(int system, std::vector<std::pair<int, int>> changes) {
  sBiddingConventions card;
  card.mResetForSystem(system);
  std::vector<std::pair<int, int>> slots;
  for (int slot = 0; slot < kConventionSlotCount; ++slot)
    slots.emplace_back(slot, card.m_aSlotValues[slot]);
  slots.insert(slots.end(), changes.begin(), changes.end());
  return slots;
}

const std::vector<std::pair<int, int>> kTransfers = {{JACOBY_TRANSFERS, IS_ON}, {TEXAS_TRANSFERS, IS_ON}};

const std::vector<std::pair<int, int>> k1430 = {{JACOBY_TRANSFERS, IS_ON}, {TEXAS_TRANSFERS, IS_ON}, {BLACKWOOD_TYPE, RKC1430_BLACKWOOD}};
const std::vector<std::pair<int, int>> kRoman = {{JACOBY_TRANSFERS, IS_ON}, {TEXAS_TRANSFERS, IS_ON}, {BLACKWOOD_TYPE, RKC_BLACKWOOD}};

// After the answers the asker's next call is the slam chart's: six with an ace or key card
// missing, the king ask and seven with everything there.
TEST(ConvrespAuction, OnTheSaycCardTheOpenerAnswersEveryAsk) {
  ExpectAuctions({
      {"the issue's example: a Texas transfer completed", SAYC, Card(SAYC, kTransfers),
       {"KQ4.A32.KJ54.Q32", "A3.QT86.A973.J97", "J98765.K4.Q2.K54", "T2.J975.T86.AT86"},
       "1NT P 4H P 4S P P P", "Opening Overcall RespNT Solo Convresp Solo Convresp Solo", "4S N"},
      {"Stayman answered with the heart suit: 3NT promises the spades, the opener bids 4S", SAYC,
       Card(SAYC, kTransfers),
       {"AQ32.KJ32.K32.Q2", "J97.T86.J97.AT86", "K654.A54.Q54.J43", "T8.Q97.AT86.K975"},
       "1NT P 2C P 2H P 3NT P 4S P P P", "Opening Overcall RespNT Solo Convresp Solo Stayman Solo Constr1 Solo Constr1 Solo", "4S N"},
      {"a Jacoby transfer completed, the responder invites", SAYC, Card(SAYC, kTransfers),
       {"KQ4.A32.KJ54.Q32", "AT52.T5.Q86.AJ75", "876.KJ987.A92.T9", "J93.Q64.T73.K864"},
       "1NT P 2D P 2H P 2NT P 3H P P P",
       "Opening Overcall RespNT Solo Convresp Solo Convresp Solo Constr1 Solo Constr1 Solo", "3H N"},
      {"Blackwood after the jump acceptance: one ace", SAYC, Card(SAYC, kTransfers),
       {"KQ4.AQ32.KJ5.Q32", "J973.T5.T842.J97", "A5.KJ987.AQ6.K54", "T862.64.973.AT86"},
       "1NT P 2D P 3H P 4NT P 5D P 6H P P P",
       "Opening Overcall RespNT Solo Convresp Solo Jacoby Solo Convresp Solo Slam Solo Constr1 Solo", "6H N"},
      {"1430 key-card: one keycard", SAYC, Card(SAYC, k1430),
       {"KQ4.AQ32.KJ5.Q32", "J973.T5.T842.J97", "A5.KJ987.AQ6.K54", "T862.64.973.AT86"},
       "1NT P 2D P 3H P 4NT P 5C P 6H P P P",
       "Opening Overcall RespNT Solo Convresp Solo Jacoby Solo Convresp Solo Slam Solo Constr1 Solo", "6H N"},
      {"Gerber after the completion: one ace", SAYC, Card(SAYC, kTransfers),
       {"KQ4.A32.KJ54.Q32", "J973.T5.T83.AJ86", "A5.KQJ876.AQ6.T4", "T862.94.972.K975"},
       "1NT P 2D P 2H P 4C P 4H P 6H P P P",
       "Opening Overcall RespNT Solo Convresp Solo Convresp Solo Convresp Solo Slam Solo Constr1 Solo", "6H N"},
  });
}

TEST(ConvrespAuction, OnTheAcolCardTheOpenerAnswersEveryAsk) {
  ExpectAuctions({
      {"a Texas transfer completed", ACOL, Card(ACOL, kTransfers),
       {"KQ4.A32.K954.Q32", "T2.J975.J86.AT86", "AJ98765.K4.Q2.K5", "3.QT86.AT73.J974"},
       "1NT P 4H P 4S P P P", "AOpening Overcall RespNT Solo Convresp Solo Convresp Solo", "4S N"},
      {"Stayman answered with the heart suit: 2NT invites with the spades, the opener bids 4S", ACOL,
       Card(ACOL, kTransfers),
       {"KQ32.KJ32.K32.J2", "J97.T86.J97.AT86", "A654.A54.Q54.K43", "T8.Q97.AT86.Q975"},
       "1NT P 2C P 2H P 2NT P 4S P P P", "AOpening Overcall RespNT Solo Convresp Solo Stayman Solo Constr1 Solo Constr1 Solo",
       "4S N"},
      {"a Jacoby transfer completed, the responder bids game", ACOL, Card(ACOL, kTransfers),
       {"KQ4.A32.K954.Q32", "J972.T5.QT72.K75", "A65.KJ987.A6.T98", "T83.Q64.J83.AJ64"},
       "1NT P 2D P 2H P 3NT P 4H P P P",
       "AOpening Overcall RespNT Solo Convresp Solo Convresp Solo Constr1 Solo Constr1 Solo", "4H N"},
      {"Blackwood after the jump acceptance: one ace", ACOL, Card(ACOL, kTransfers),
       {"KQ4.AQ32.K95.432", "J973.T5.J842.J97", "A5.KJ987.AQ6.AK5", "T862.64.T73.QT86"},
       "1NT P 2D P 3H P 4NT P 5D P 5NT P 6H P 7H P P P",
       "AOpening Overcall RespNT Solo Convresp Solo Jacoby Solo Convresp Solo Slam Solo Convresp Solo Slam Solo Constr1 Solo", "7H N"},
      {"Roman key-card: one keycard", ACOL, Card(ACOL, kRoman),
       {"KQ4.AQ32.K95.432", "J973.T5.J842.J97", "A5.KJ987.AQ6.AK5", "T862.64.T73.QT86"},
       "1NT P 2D P 3H P 4NT P 5D P 5NT P 6H P 7H P P P",
       "AOpening Overcall RespNT Solo Convresp Solo Jacoby Solo Convresp Solo Slam Solo Convresp Solo Slam Solo Constr1 Solo", "7H N"},
      {"Gerber after the completion: one ace", ACOL, Card(ACOL, kTransfers),
       {"KQ4.A32.K954.Q32", "J973.T5.J83.AT86", "A5.KQJ876.AQ6.K4", "T862.94.T72.J975"},
       "1NT P 2D P 2H P 4C P 4H P 6H P P P",
       "AOpening Overcall RespNT Solo Convresp Solo Convresp Solo Convresp Solo Slam Solo Constr1 Solo", "6H N"},
  });
}

// The opener's rebid chart took partner's relay and partner's grand slam force and passed. The
// relay (1NT-2S, to 3C) is Convresp's to take, which hands it on to the second chart of
// conventions, where the opener completes it; the grand slam force goes to the slam chart.
TEST(ConvrespAuction, TheOpenerLeavesARelayOrAnAskToTheChartThatAnswersIt) {
  {
    chart_bench::CChartBench b;
    b.System(STANDARD_AMERICAN).Convention(ONE_NT_OPENING_RANGE, ONE_NT_15_17).Convention(JACOBY_TRANSFERS, IS_ON);
    b.Convention(ONE_NT_MINOR_RESPONSES, TWO_SPADES_RELAY_TO_3C).Auction("1NT P 2S P");
    ASSERT_EQ(b.Info(2).m_EngineCode, 123);
    // The registry asks Convresp before the opener's rebid chart.
    const chart_bench::sChartReport r = b.Choose("AQ3.KJ3.K432.Q32");
    EXPECT_EQ(r.chartId, "Convresp");
    EXPECT_EQ(r.mCallText(), "3C");
    EXPECT_EQ(r.mLeaf(), "Convres2/TwoSpadesSignOffComplete");
  }
  for (const bool gsf : {true, false}) {
    chart_bench::CChartBench b;
    b.System(STANDARD_AMERICAN).Convention(GSF_CONVENTION, gsf ? IS_ON : IS_OFF).Auction("1S P 5NT P");
    const chart_bench::sChartReport r = b.Run("OpenRbd", "AQ432.K32.K32.32");
    EXPECT_TRUE(r.applies);
    // The jump to 5NT straight over the opening agrees spades: with the grand slam force it is
    // the force, answered by the conventional answers through the slam chart (it was read as no
    // force and the slam tree chose the contract).
    EXPECT_EQ(r.mReached("OpenRbd", "SwitchToSlam"), gsf) << gsf;
    EXPECT_EQ(r.mLeaf(), gsf ? "Convresp/GrandSlamForceResponse" : "OpenRbd/Pass") << gsf;
    EXPECT_EQ(r.pending, "") << gsf;
  }
}

}  // namespace
