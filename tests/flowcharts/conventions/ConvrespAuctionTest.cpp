// Whole auctions at a table of four computer players at judging level 0 (North deals, East and
// West hold flat weak hands and pass): the notrump opener answers Stayman and the transfers, and
// the answers to Blackwood, key-card and Gerber asks, on the SAYC and Acol cards. Every call with
// the chart that made it, the contract, and no unexpected engine failure.

#include <gtest/gtest.h>

#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "bidding/EngineFailureLog.h"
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

TEST(ConvrespAuction, Probe) {
  const std::vector<AuctionCase> cases = {
      {"example", SAYC, Card(SAYC, kTransfers), {"KQ4.A32.KJ54.Q32", "A3.QT86.A973.J97", "J98765.K4.Q2.K54", "T2.J975.T86.AT86"}, "", "", ""},
      {"stayman", SAYC, Card(SAYC, kTransfers), {"AQ32.KJ32.K32.Q2", "J97.T86.J97.AT86", "K654.A54.Q54.J43", "T8.Q97.AT86.K975"}, "", "", ""},
      {"jacoby", SAYC, Card(SAYC, kTransfers), {"KQ4.A32.KJ54.Q32", "AT3.Q64.Q73.AJ75", "8765.KJ987.T9.T9", "J92.T5.A862.K864"}, "", "", ""},
      {"blackwood", SAYC, Card(SAYC, kTransfers), {"KQ4.A32.KJ54.Q32", "J973.T4.T83.AT86", "A5.KQJ8765.A6.K4", "T862.9.Q972.J975"}, "", "", ""},
      {"keycard", SAYC, Card(SAYC, {{JACOBY_TRANSFERS, IS_ON}, {TEXAS_TRANSFERS, IS_ON}, {BLACKWOOD_TYPE, RKC1430_BLACKWOOD}}), {"KQ4.A32.KJ54.Q32", "J973.T4.T83.AT86", "A5.KQJ8765.A6.K4", "T862.9.Q972.J975"}, "", "", ""},
      {"gerber", SAYC, Card(SAYC, kTransfers), {"KQ4.A32.KJ54.Q32", "J973.T5.T83.AJ86", "A5.KQJ876.AQ6.T4", "T862.94.972.K975"}, "", "", ""},
      {"acol texas", ACOL, Card(ACOL, kTransfers), {"KQ4.A32.K954.Q32", "A3.QT86.AT73.J97", "J98765.K4.Q2.K54", "T2.J975.J86.AT86"}, "", "", ""},
      {"acol blackwood", ACOL, Card(ACOL, kTransfers), {"KQ4.A32.K954.Q32", "J973.T4.J83.AT86", "A5.KQJ8765.A6.K4", "T862.9.QT72.J975"}, "", "", ""},
      {"acol jacoby", ACOL, Card(ACOL, kTransfers), {"KQ4.A32.K954.Q32", "AT3.Q64.Q83.AJ75", "8765.KJ987.T6.T9", "J92.T5.AJ72.K864"}, "", "", ""},
      {"acol stayman", ACOL, Card(ACOL, kTransfers), {"AQ32.KJ32.K32.Q2", "J97.T86.J97.AT86", "K654.A54.Q54.J43", "T8.Q97.AT86.K975"}, "", "", ""},
  };
  for (const AuctionCase& c : cases) {
    const chart_bench::sTableAuction t = chart_bench::BidAtTable(c.hands, c.system, c.conventions);
    std::printf("%s | %d\n  %s\n  %s\n  %s\n", c.what, t.ended, t.mCalls().c_str(), t.mCharts().c_str(), t.contract.c_str());
    for (const auto& f : t.unexpectedFailures) std::printf("  fail %s\n", f.c_str());
    for (const sEngineFailure& f : EngineFailures()) std::printf("  log %s %s\n", f.m_Where.c_str(), f.m_What.c_str());
  }
}

}  // namespace
