// Whole auctions at a table of four computer players at judging level 0: East opens 1D and
// South, right after it, acts by the Overcall chart; after South's take-out double North answers
// by DblResp, and South's next call is DblRebid's; after South's overcall North answers by
// RespOver. West holds a flat weak hand and passes. The opener's rebids and the calls of a player
// whose partner has passed throughout are the passed partner's chart's (Solo). Calls whose chart is
// not built yet pass, and the failure log counts that as expected.

#include <gtest/gtest.h>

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
  const char* calls;     // every call of the auction, East dealing unless said otherwise
  const char* charts;    // the chart of each call, "-" for none
  const char* contract;
  int dealer = EAST;
};

// Runs the auction at a table of four computer players and checks its calls, charts, contract
// and that no engine failure other than a missing chart happened.
void PlayAuction(const AuctionCase& c) {
  tabletest::TableArgs a;
  a.humans = tabletest::allSeats(false);
  for (int p = 0; p < 2; ++p) a.profiles[p].m_biddingConventions.m_aSlotValues[BIDDING_SYSTEM] = STANDARD_AMERICAN;
  ClearEngineFailures();
  CTableSupervisor t = tabletest::makeTable(a);
  tabletest::Driver d{t};
  d.dealHands(DealOf(c.hands[0], c.hands[1], c.hands[2], c.hands[3]), c.dealer);
  for (int i = 0; i < 16 && t.m_AuctionInProgress; ++i) d.command(CV_STEP_FORWARD);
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
  const std::string contract = t.m_ContractCall ? CallText(t.m_ContractCall) +
                                                      (t.m_Doubling == 1   ? "X"
                                                       : t.m_Doubling == 2 ? "XX"
                                                                           : "") +
                                                      " " + kSeats[t.m_Declarer % 4]
                                                : std::string("none");
  EXPECT_EQ(contract, c.contract) << c.what;
  EXPECT_EQ(UnexpectedEngineFailureCount(), 0) << c.what;
  for (const sEngineFailure& f : EngineFailures())
    if (!f.m_NoChart) ADD_FAILURE() << c.what << ": " << f.m_Where << " " << f.m_What;
}

// The opponents: East opens 1D, West is flat and weak.
constexpr const char* kEast = "J9.Q63.AKJ98.AT8";
constexpr const char* kWest = "T652.T7.QT64.765";

TEST(CompetitiveAuction, SouthActsOverEastsOneDiamond) {
  InstallBiddingEngine();
  const AuctionCase cases[] = {
      {"the issue's example: South doubles, North jumps in hearts, South raises to game",
       {"K84.A954.732.QJ3", kEast, "AQ73.KJ82.5.K942", kWest},
       "1D X P 2H P 4H P P P",
       "Opening Overcall RespSuit DblResp OpenRbd DblRebid Constr1 Constr1 Solo",
       "4H N"},
      // The jump raise invites: partner accepts it by the constructive chart (forced to game
      // before).
      {"a big hand raises partner's 1H with a jump",
       {"874.9542.732.KQ3", kEast, "AKQ3.AKJ8.5.J942", kWest},
       "1D X P 1H P 3H P 4H P P P",
       "Opening Overcall RespSuit DblResp OpenRbd DblRebid Constr1 Constr1 Solo Constr1 Constr1",
       "4H N"},
      {"partner's cue bid: the doubler shows his hearts",
       {"K8.A954.732.AQJ3", "Q92.Q63.AKJ98.T8", "AJ73.KJ82.5.K942", "T654.T7.QT64.765"},
       "1D X P 2D P 2H P 4H P P P",
       "Opening Overcall RespSuit DblResp OpenRbd DblRebid Constr1 Forced Solo Constr1 Constr1",
       "4H S"},
      {"a simple answer: the doubler raises with extra values",
       {"Q84.J954.732.KQ3", kEast, "AK73.AK82.5.J942", kWest},
       // The advancer's next call is the constructive chart's: game opposite the raise.
       "1D X P 1H P 2H P 4H P P P",
       "Opening Overcall RespSuit DblResp OpenRbd DblRebid Constr1 Constr1 Solo Constr1 Constr1",
       "4H N"},
      {"South overcalls 1S, North's forcing 2H is raised to game",
       {"43.AJ854.72.KQJ9", kEast, "AKQ87.K92.53.432", kWest},
       "1D 1S P 2H P 4H P P P",
       "Opening Overcall RespSuit RespOver OpenRbd RespOver Constr1 Constr1 Solo",
       "4H N"},
      {"South passes a weak hand; North balances with a double and jumps to game in South's hearts",
       {"AKQ8.AK542.-.KQJ9", kEast, "743.J98.7532.432", kWest},
       "1D P P X P 1H P 4H P P P",
       "Opening Overcall RespSuit Balance OpenRbd DblResp Constr1 DblRebid Solo Constr1 Constr1",
       "4H S"},
  };
  for (const AuctionCase& c : cases) PlayAuction(c);
}

// North balances after East's opening and two passes; South and West hold flat weak hands.
TEST(CompetitiveAuction, NorthBalancesAfterTwoPasses) {
  InstallBiddingEngine();
  const AuctionCase cases[] = {
      {"the issue's example: North balances with 1NT, all pass",
       {"KJ4.Q73.AJ52.Q94", "A52.AK965.K3.862", "T983.J84.T76.AK5", "Q76.T2.Q984.JT73"},
       // East's rebid is the passed partner's chart's (the opener's rebid hands it over): five
       // hearts and nothing more to show pass.
       "1H P P 1NT P P P",
       "Opening Overcall RespSuit Balance OpenRbd RespNT Constr1",
       "1NT N"},
      {"North balances with 1NT, the opener competes with six hearts",
       {"KJ4.Q73.AJ52.Q94", "A52.AK9652.K3.K6", "T983.J84.T76.A53", "Q76.T.Q984.JT872"},
       "1H P P 1NT 2H P P P",
       "Opening Overcall RespSuit Balance OpenRbd RespNT Constr1 Solo",
       "2H E"},
      {"a balancing double, and South answers it by the take-out double's chart",
       {"KQ32.3.AJ52.Q942", "A54.AQ952.K3.863", "JT9.KJ87.QT9.A75", "876.T64.8764.KJT"},
       // The opener's partner competes over 1S by the constructive chart.
       "1H P P X P 1S 2H 2S 3H P P P",
       "Opening Overcall RespSuit Balance OpenRbd DblResp Constr1 DblRebid Constr1 Constr1 Constr1 Constr1",
       "3H E"},
  };
  for (const AuctionCase& c : cases) PlayAuction(c);
}

// A player whose partner has passed throughout calls by the Solo chart: his reopening double
// brings in partner's chart for it (Reopen), his take-out double of a response and a passed hand's
// balancing double are answered by the take-out double's chart.
TEST(CompetitiveAuction, ThePassedPartnersCallsAtTheTable) {
  InstallBiddingEngine();
  const AuctionCase cases[] = {
      {"North overcalls, doubles again in the pass-out seat, and South answers the reopening double",
       {"KT9532.2.AK3.AQ2", "876.J963.Q76.K65", "Q4.QT7.T98.JT987", "AJ.AK854.J542.43"},
       // West's side then competes to 3H by the constructive chart.
       "1H 1S 2H P P X P 3C P P 3H P P P",
       "Opening Overcall RespSuit RespOver OpenRbd Solo Constr1 Reopen Constr1 Constr1 Constr1 Constr1 Constr1 Constr1",
       "3H W", WEST},
      {"South doubles West's response, and North answers by the take-out double's older tree",
       {"J854.T53.9654.J7", "A76.AQ984.Q7.653", "KQ32.62.AJ32.Q42", "T9.KJ7.KT8.AKT98"},
       // West rebids 1NT over the double and East's side reaches game.
       "1C P 1H X 1NT P 2NT P 3H P 4H P P P",
       "Opening Overcall RespSuit Solo OpenRbd DblResp Constr1 DblRebid Constr1 Constr1 Forced Solo Constr1 Constr1",
       "4H E", WEST},
      {"South passes the opening, then balances over the raise with a double",
       {"T954.J5.8654.AKT", "A76.AQ984.K7.652", "KJ32.32.AJ32.J43", "Q8.KT76.QT9.Q987"},
       "1H P 2H P P X 3H P P P",
       "Opening Overcall RespSuit Solo OpenRbd Solo Constr1 DblResp Constr1 DblRebid",
       "3H E", EAST},
  };
  for (const AuctionCase& c : cases) PlayAuction(c);
}

// The take-out double of a response that the passed partner's chart makes is answered through the
// older tree of the take-out double's chart, for a double that did not come right after the
// opening; so is a passed hand's balancing double.
TEST(CompetitiveAuction, TheDoublesOfAPassedPartnerAreAnsweredByTheTakeOutDoublesChart) {
  struct Case {
    const char* what;
    int dealer;
    const char* auction;
    const char* hand;
    int code;
  };
  const Case cases[] = {
      {"South doubles West's response", WEST, "1C P 1H X P", "J854.T53.9654.J7", 24},
      {"South balances over the raise after passing", EAST, "1H P 2H P P X P", "T954.J5.8654.AKT", 24},
  };
  for (const Case& k : cases) {
    chart_bench::CChartBench bench(k.dealer);
    bench.System(STANDARD_AMERICAN);
    bench.Auction(k.auction);
    const int doubleAt = static_cast<int>(chart_bench::Words(k.auction).size()) - 2;
    EXPECT_EQ(bench.Info(doubleAt).m_EngineCode, k.code) << k.what;
    const chart_bench::sChartReport r = bench.Choose(k.hand);
    EXPECT_EQ(r.chartId, "DblResp") << k.what;
    EXPECT_TRUE(r.mReached("DblResp", "1XDbl1")) << k.what << ": " << r.trace;
    EXPECT_FALSE(r.mReached("DblResp", "Dorvi3SuitedImmediate")) << k.what;
  }
}

}  // namespace
