// Two tables with different engine bundles, run side by side on two threads in one process,
// give the deals, calls and cards each gives when it runs alone.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "core/EngineClock.h"
#include "flowcharts/install/InstallBiddingEngine.h"
#include "play/CardPlayEngine.h"
#include "play/InstallDoubleDummySolver.h"
#include "testkit/TableTestSupport.h"

namespace {

using tabletest::Driver;
using tabletest::TableArgs;

struct sRun {
  std::vector<std::string> deals, calls, cards;
  bool operator==(const sRun&) const = default;
};

// The tables' two bundles: the installed engines with a seeded source of their own for the
// random modes, and the installed bidding with no card engine (the table's fall-back cards).
TEngineBundle seededRandomBundle(std::uint32_t seed) {
  auto b = std::make_shared<sEngineBundle>(*InstalledEngineBundle());
  b->m_Random = std::make_shared<CSharedRandomSource>(seed);
  return b;
}
TEngineBundle chartsWithoutCardEngine() {
  auto b = std::make_shared<sEngineBundle>(*InstalledEngineBundle());
  b->m_CardEngine = nullptr;
  return b;
}

// Plays `deals` deals of the index series with four computer players.
sRun play(TEngineBundle engines, bool randomMode, int deals) {
  TableArgs a;
  a.source = tabletest::indexSeries(1);
  a.humans = tabletest::allSeats(false);
  a.engines = std::move(engines);
  for (int p = 0; p < 2; ++p) a.profiles[p].m_randomCalls = randomMode;
  CTableSupervisor t = tabletest::makeTable(a);
  Driver d{t};
  sRun run;
  int done = 0;
  for (int step = 0; step < 2000 && done < deals; ++step) {
    switch (t.mGetState()) {
      case READY_FOR_ANY_DEAL: {
        d.command(CV_NEXT_DEAL_NORMAL);
        std::string deal;
        for (int seat = 0; seat < 4; ++seat)
          for (int suit = 0; suit < 4; ++suit) deal += std::to_string(t.m_Deal.mHand(seat).m_holdings[suit]) + " ";
        run.deals.push_back(deal);
        break;
      }
      case END_OF_CARDPLAY: {
        std::string cards;
        for (int trick = 0; trick < 13; ++trick)
          for (int i = 0; i < 4; ++i)
            cards += std::to_string(t.m_Plays(trick, i).m_suit) + ":" + std::to_string(t.m_Plays(trick, i).m_mask) + " ";
        run.cards.push_back(cards);
        d.command(CV_SCORE_THIS_DEAL);
        break;
      }
      case END_OF_DEAL: {
        std::string calls;
        for (int i = 0; i < t.m_CallCount; ++i) calls += std::to_string(t.m_Calls[i]) + " ";
        run.calls.push_back(calls);
        d.command(CV_INITIALIZE_DEAL);
        ++done;
        break;
      }
      default:
        d.command(CV_STEP_FORWARD);
        break;
    }
  }
  return run;
}

// The engines' time budgets run on a clock of each thread's own that moves a millisecond at each
// reading: on the real clock a busy machine cuts a search short at another place in one run than
// in the other, and the cards differ for that alone.
class EngineBundle : public testing::Test {
 protected:
  void SetUp() override {
    SetEngineClockForTesting([] {
      thread_local long long now = 0;
      return ++now;
    });
  }
  void TearDown() override { SetEngineClockForTesting({}); }
};

}  // namespace

TEST_F(EngineBundle, TwoTablesOnTwoThreadsPlayAsEachDoesAlone) {
  InstallBiddingEngine();
  InstallDoubleDummySolver();
  InstallCardPlayEngine();
  constexpr int kDeals = 3;
  const sRun seededAlone = play(seededRandomBundle(2026), true, kDeals);
  const sRun chartsAlone = play(chartsWithoutCardEngine(), false, kDeals);
  ASSERT_EQ(seededAlone.calls.size(), static_cast<std::size_t>(kDeals));
  ASSERT_EQ(chartsAlone.calls.size(), static_cast<std::size_t>(kDeals));
  // The same deals at both tables, bid and played differently by their engines.
  EXPECT_EQ(seededAlone.deals, chartsAlone.deals);
  EXPECT_NE(seededAlone.calls, chartsAlone.calls);

  sRun seeded, charts;
  std::thread a([&] { seeded = play(seededRandomBundle(2026), true, kDeals); });
  std::thread b([&] { charts = play(chartsWithoutCardEngine(), false, kDeals); });
  a.join();
  b.join();
  EXPECT_EQ(seeded, seededAlone);
  EXPECT_EQ(charts, chartsAlone);
}

TEST_F(EngineBundle, ATableDrawsFromItsOwnSourceAndItsCopiesShareIt) {
  InstallBiddingEngine();
  InstallDoubleDummySolver();
  InstallCardPlayEngine();
  // Another seed gives other random calls; the program's own sources are not touched.
  const sRun first = play(seededRandomBundle(2026), true, 2);
  const sRun other = play(seededRandomBundle(99), true, 2);
  EXPECT_EQ(first.deals, other.deals);
  EXPECT_NE(first.calls, other.calls);
  EXPECT_EQ(play(seededRandomBundle(2026), true, 2), first);

  sTableSetUp setUp;
  setUp.m_Engines = seededRandomBundle(5);
  const CTableSupervisor t(setUp);
  const CTableSupervisor copy = t;
  EXPECT_EQ(t.m_Engines, setUp.m_Engines);
  EXPECT_EQ(copy.m_Engines, t.m_Engines);
  EXPECT_EQ(CTableSupervisor(sTableSetUp{}).mEngineBundle(), InstalledEngineBundle());
}
