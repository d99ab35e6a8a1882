// Whole auctions at a table of four computer players at judging level 0, through the auctions
// that the Forced chart carries on: every call, the chart that made it, the final contract, and
// no unexpected engine failure. The opponents hold flat weak hands and pass.

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "flowcharts/install/InstallBiddingEngine.h"
#include "profile/BiddingConventionTables.h"
#include "tests/flowcharts/bench/ChartBench.h"
#include "tests/flowcharts/bench/WholeAuction.h"
#include "tests/flowcharts/constructive/ConstructiveTestSupport.h"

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
  const char* charts;    // the chart of each call of North and South ("-" for the opponents)
  const char* contract;  // the final contract and its declarer ("4H N"; "-" when passed out)
};

// clang-format off
const WholeAuction kAuctions[] = {
  // The example gives South 2C; the suit-response chart raises to 3H with the
  // three-card support instead, and opener's rebid chart bids the game.
  {"Two Over One: the example's hands", TWO_OVER_ONE, {},
   "AQ.KJ9762.K83.52", "J986.A5.T976.T87", "K73.Q84.A5.KJ963", "T542.T3.QJ42.AQ4",
   "1H P 3H P 4H P P P", "Opening - RespSuit - OpenRbd - - -", "4H N"},
  // Over the responder's 3NT the opener's third call is the constructive chart's: six hearts not
  // headed by the ace, king and queen or jack go to 4H.
  {"Two Over One: 2C without heart support, notrump with the suits stopped", TWO_OVER_ONE, {},
   "AQ.KJ9762.K83.52", "J986.AT5.JT9.T87", "K73.Q4.AQ2.KJ963", "T542.83.7654.AQ4",
   "1H P 2C P 2H P 3NT P 4H P P P", "Opening - RespSuit - OpenRbd - Forced - Constr1 - - -", "4H N"},
  // Seen at the table (dealt to East, turned for North to deal): the responder shows five-five in
  // the majors over the reverse, and the opener's three hearts to the king queen play the 5-3 fit
  // in 4H, not 3NT.
  {"Two Over One: 5-5 in the majors over a reverse, three hearts: 4H", TWO_OVER_ONE, {},
   "4.KQ5.KQ52.AKJ42", "JT3.T62.AJT943.T", "K9852.AJ973.7.93", "AQ76.84.86.Q8765",
   "1C P 1S P 2D P 2H P 2NT P 3H P 4H P P P", "Opening - RespSuit - OpenRbd - Reverse - Forced - Forced - Forced - - -",
   "4H S"},
  // The responder bids his spades twice over the strong two clubs: five of them. The opener's ace
  // king third play the 5-3 fit in 4S, not 4C and 5C on six clubs.
  {"Two Over One: spades bid twice over strong two clubs, three spades: 4S", TWO_OVER_ONE, {},
   "AK5.7.AJ4.AKJ842", "J62.K54.K83.T976", "QT984.AJ982.Q76.-", "73.QT63.T952.Q53",
   "2C P 2S P 3C P 3S P 4S P P P", "Opening - RespSuit - OpenRbd - Forced - Forced - - -", "4S S"},
  // The responder's 3H over the 1NT rebid shows four hearts or more (five-four jumps there too):
  // the opener with three hearts and the other suits stopped bids 3NT, and the five-five
  // responder goes on to the heart game.
  {"Two Over One: 1C - 1S - 1NT - 3H, three hearts: 3NT, and five-five: 4H", TWO_OVER_ONE, {},
   "J4.AK7.Q52.QJ962", "T732.862.K984.K7", "KQ986.QJ954.T.A3", "A5.T3.AJ763.T854",
   "1C P 1S P 1NT P 3H P 3NT P 4H P P P", "Opening - RespSuit - OpenRbd - Constr1 - Forced - Constr1 - - -", "4H S"},
  // The same auction with no diamond stopper: the heart game on three of them, not 3S on a
  // doubleton, which the five-five responder raised to the five-two spade game.
  {"Two Over One: 1C - 1S - 1NT - 3H, three hearts and no diamond stopper: 4H", TWO_OVER_ONE, {},
   "J4.AK7.852.KQJ62", "T2.32.AQ763.8754", "KQ986.QJ954.T.A3", "A753.T86.KJ94.T9",
   "1C P 1S P 1NT P 3H P 4H P P P", "Opening - RespSuit - OpenRbd - Constr1 - Forced - - -", "4H S"},
  // The responder's 2NT after his two-over-one showed no point range, and the opener passed it
  // with fifteen. Short of game (Standard American) the two-over-one's ten points count as high
  // cards and the opener bids the game; forced to game (Two Over One) he bids it by the chart of
  // forcing calls.
  {"Standard American: 1S - 2C - 2D - 2NT, fifteen opposite a two-over-one: 3NT", STANDARD_AMERICAN, {},
   "AQ852.KJ3.KQ54.3", "J96.A952.T72.Q86", "K4.Q86.J83.KJ952", "T73.T74.A96.AT74",
   "1S P 2C P 2D P 2NT P 3NT P P P", "Opening - RespSuit - OpenRbd - Forced - Constr1 - - -", "3NT S"},
  {"Two Over One: 1S - 2C - 2D - 2NT, fifteen opposite the game force: 3NT", TWO_OVER_ONE, {},
   "AQ852.KJ3.KQ54.3", "J96.A952.T72.Q86", "K4.Q86.A83.KJ952", "T73.T74.J96.AT74",
   "1S P 2C P 2D P 2NT P 3NT P P P", "Opening - RespSuit - OpenRbd - Forced - Forced - - -", "3NT S"},
};
// clang-format on

}  // namespace

TEST(ForcedAuction, WholeAuctionsThroughPartnersForcingCallsAtLevelZero) {
  for (const WholeAuction& c : kAuctions) {
    const chart_bench::sWholeAuction r =
        chart_bench::PlayWholeAuction(c.system, c.conventions, c.north, c.east, c.south, c.west);
    EXPECT_EQ(chart_bench::Joined(r.calls), c.calls) << c.what;
    EXPECT_EQ(r.mOurCharts(), c.charts) << c.what;
    EXPECT_EQ(r.contract, c.contract) << c.what;
    EXPECT_EQ(r.unexpectedFailures, 0) << c.what;
  }
}

// The example's last call: after 1H - 2C - 2H (each call interpreted through the registries),
// South's three hearts, not shown by the game-forcing 2C, are shown first by the cheapest heart
// bid; the example's 4H would skip the delayed support that the chart gives priority.
TEST(ForcedAuction, TheExampleAuctionShowsTheDelayedSupport) {
  InstallBiddingEngine();
  chart_bench::CChartBench bench;
  bench.System(TWO_OVER_ONE).Auction("1H P 2C P 2H P");
  const chart_bench::sChartReport r = bench.Run("Forced", "K73.Q84.A5.KJ963");
  EXPECT_TRUE(r.applies);
  EXPECT_EQ(r.mCallText(), "3H");
  EXPECT_EQ(r.path, "ny");
  EXPECT_EQ(r.mLeaf(), "Forced/Dorvi1MWithSupport");
  EXPECT_EQ(r.misfit, "");
}

// After 1C - 1S - 2D (a reverse) - 2H - 2NT - 3H the responder has bid his hearts twice: five of
// them. With three hearts the opener bids the game in the 5-3 fit instead of 3NT (the delayed
// support, read as three cards); with two he stays in notrump.
TEST(ForcedAuction, OverPartnersRebidMajorThreeCardSupportBidsGameNotNotrump) {
  InstallBiddingEngine();
  const struct {
    const char* what;
    const char* hand;
    const char* call;
    const char* leaf;
  } cases[] = {
      {"three hearts to the king queen: 4H", "4.KQ5.KQ52.AKJ42", "4H", "Forced/DelayedSupport"},
      {"a doubleton heart: 3NT", "43.KQ.KQ52.AKJ42", "3NT", "Forced/SuitsStopped"},
  };
  for (const auto& k : cases) {
    chart_bench::CChartBench bench;
    bench.System(TWO_OVER_ONE).Auction("1C P 1S P 2D P 2H P 2NT P 3H P");
    constructive_test::ExpectChosenCall(bench, k.hand, "Forced", k.call, k.leaf, k.what);
  }
}

// A major partner has bid twice is five cards long even where the reading gives four: with three
// of it the opener supports it, at the four level too, before rebidding his own six-card minor;
// the raise reads three cards. With two he rebids the minor.
TEST(ForcedAuction, ThreeCardSupportForAMajorBidTwiceComesBeforeTheMinorRebid) {
  InstallBiddingEngine();
  const struct {
    const char* what;
    const char* auction;
    const char* hand;
    const char* call;
    const char* leaf;
  } cases[] = {
      {"strong 2C, spades twice, ace king third: 4S", "2C P 2S P 3C P 3S P", "AK5.7.AJ4.AKJ842", "4S",
       "Forced/DelayedSupport"},
      {"strong 2C, hearts twice, ace king third: 4H", "2C P 2H P 3C P 3H P", "T6.AK8.A9.AKJT75", "4H",
       "Forced/DelayedSupport"},
      {"strong 2D, spades twice, king queen third: 4S", "2D P 2S P 3D P 3S P", "KQ7.J.AQ7543.AK5", "4S",
       "Forced/DelayedSupport"},
      {"strong 2C, spades twice, a doubleton: 4C", "2C P 2S P 3C P 3S P", "AK.75.AJ4.AKJ842", "4C", "Forced/Rebid5"},
  };
  for (const auto& k : cases) {
    chart_bench::CChartBench bench;
    bench.System(TWO_OVER_ONE).Auction(k.auction);
    constructive_test::ExpectChosenCall(bench, k.hand, "Forced", k.call, k.leaf, k.what);
  }
}

// A fourth suit bid again by the player who asked with it is a real suit: the opener reads it as
// natural and, with three cards of it, supports it rather than bidding 3NT; with two he stays in
// notrump.
TEST(ForcedAuction, TheFourthSuitBidAgainIsNaturalAndThreeCardsSupportIt) {
  InstallBiddingEngine();
  const struct {
    const char* what;
    int system;
    const char* auction;
    const char* hand;
    const char* call;
    const char* leaf;
  } cases[] = {
      {"La Majeure, 1C - 1D - 2H - 2S - 2NT - 3S, ace king queen of spades: 4S", LA_MAJEURE,
       "1C P 1D P 2H P 2S P 2NT P 3S P", "AKQ.AK76.5.J9875", "4S", "Forced/DelayedSupport"},
      {"La Majeure, 1C - 1D - 2H - 2S - 2NT - 3S, ace king doubleton: 3NT", LA_MAJEURE,
       "1C P 1D P 2H P 2S P 2NT P 3S P", "AK.AK76.54.KJ875", "3NT", "Forced/SuitsStopped"},
      {"1D - 1S - 2C - 2H - 2NT - 3H, king third of hearts: 4H", STANDARD_AMERICAN, "1D P 1S P 2C P 2H P 2NT P 3H P",
       "A4.K93.AQ95.KJ84", "4H", "Forced/DelayedSupport"},
      {"1D - 1S - 2C - 2H - 2NT - 3H, king doubleton: 3NT", STANDARD_AMERICAN, "1D P 1S P 2C P 2H P 2NT P 3H P",
       "A4.K3.AQ95.KJ84", "3NT", "Forced/SuitsStopped"},
  };
  for (const auto& k : cases) {
    chart_bench::CChartBench bench;
    bench.System(k.system).Auction(k.auction);
    // The responder's second bid of the suit (the eleventh call) is a natural new suit, not the
    // fourth suit asked again.
    EXPECT_EQ(bench.Info(10).m_EngineCode, 2) << k.what << " " << chart_bench::Described(bench.Info(10));
    constructive_test::ExpectChosenCall(bench, k.hand, "Forced", k.call, k.leaf, k.what);
  }
}
