// Whole auctions at a table of four computer players at judging level 0 through the first
// constructive chart: every call, the chart that made it, the final contract, and no unexpected
// engine failure. The opponents hold flat weak hands and pass. The nodes that the walks visit
// show where the chart hands a call to its second half (Constr2).

#include <gtest/gtest.h>

#include <algorithm>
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
  std::vector<std::pair<int, int>> conv;
  const char* north;
  const char* east;
  const char* south;
  const char* west;
  const char* calls;     // the whole auction, dealer North
  const char* charts;    // the chart of each call of North and South ("-" for the opponents and passes)
  const char* contract;  // the final contract and its declarer
  const char* reached;   // a node the walks of the auction visit ("" for none to check)
};

// clang-format off
const WholeAuction kAuctions[] = {
  // The example ends in 1NT. By the chart the opener does not pass the XYZ 1NT (a natural
  // call, which the convention-response chart does not answer): he rebids his five clubs, and the
  // responder gives preference to his spades (see TheExampleCallByCall).
  {"the example: XYZ, 1C - 1H - 1S - 1NT", {{AFTER_1X_1M_1NT, XYZ}},
   "KQ83.5.A74.AJ962", "A65.J876.K32.853", "J74.KQ93.Q85.Q74", "T92.AT42.JT96.KT",
   "1C P 1H P 1S P 1NT P 2C P 2S P P P", "Opening - RespSuit - OpenRbd - Constr1 - Constr1 - Constr1 - - -", "2S N",
   "Constr1/BidXYZ"},
  // South holds the 25 combined that the natural fourth suit is bid from, and no diamond stopper
  // (with 10 points South now gives the preference). Seen at the table: South passed North's 2H
  // and 31 points stopped in a part score; the fourth suit bid on game values does not stop below
  // game, so South looks for one (no 3NT with the diamonds open). The raise to 3C would show
  // four clubs and North would play 5C in a 4-3 fit: with three clubs and KJ of partner's five
  // hearts South gives preference. North's 19 do not ask for aces with two small diamonds that
  // nobody has shown a control in (6H loses the ace and king): game.
  {"nothing for the first half: the second half bids the fourth suit", {},
   "A4.AQ987.54.AK54", "T985.T43.AQ6.T98", "KQJ2.KJ.T987.QJ2", "763.652.KJ32.763",
   "1H P 1S P 2C P 2D P 2H P 3H P 4H P P P", "Opening - RespSuit - OpenRbd - Constr1 - Forced - Constr1 - Constr1 - - -",
   "4H N", "Constr2/UnbidFourCard7"},
  {"partner's 1NT rebid and game values: 3NT", {},
   "K2.Q54.A976.KJ32", "Q987.J98.QJ4.T96", "AJ3.AK32.K32.854", "T654.T76.T85.AQ7",
   "1D P 1H P 1NT P 3NT P P P", "Opening - RespSuit - OpenRbd - Constr1 - - -", "3NT N", "Constr1/BidNT"},
  // Seen at the table (dealt to a new player, turned for North to deal): 18 HCP opposite partner's
  // 1NT rebid make 30-33 by the points, and 3NT stays. With one point more the responder invites
  // with a quantitative 4NT (after 1S, the strong hand with both majors) and the opener, a point
  // above his minimum, accepts.
  {"18 opposite partner's 1NT rebid: 3NT", {{ONE_NT_OPENING_RANGE, ONE_NT_15_17}},
   "KQ.K86.KQ432.954", "987543.T4.T65.J8", "AJT6.AJ72.A8.AT6", "2.Q953.J97.KQ732",
   "1D P 1H P 1NT P 3NT P P P", "Opening - RespSuit - OpenRbd - Constr1 - - -", "3NT N", "Constr1/BidNT"},
  {"19 opposite partner's 1NT rebid: 4NT, and 6NT", {{ONE_NT_OPENING_RANGE, ONE_NT_15_17}},
   "KQ.K86.KQ432.954", "987543.T4.T65.T8", "AJT6.AJ72.A8.AJ6", "2.Q953.J97.KQ732",
   "1D P 1S P 1NT P 4NT P 6NT P P P", "Opening - RespSuit - OpenRbd - Constr1 - Constr1 - - -", "6NT N",
   "Constr1/BidNT"},
  // Seen at the table: 21 HCP opposite a two-over-one, whose 10 points have no upper limit, passed
  // partner's 3NT and missed the slam; counted one above partner's minimum they bid 6NT.
  {"21 HCP opposite a two-over-one and 3NT: 6NT", {},
   "AKQ2.KQ2.A32.K82", "JT9.9854.KT75.74", "743.AJ.J964.AQ53", "865.T763.Q8.JT96",
   "1D P 2C P 3S P 3NT P 6NT P P P", "Opening - RespSuit - OpenRbd - Forced - Constr1 - - -", "6NT S",
   "Constr1/ThinkAboutSix"},
  // Seen in a search of dealt hands: the opener raised the hearts partner bid after the 2C,
  // partner bid the game in them, and the opener took it out to 4S on a 5-2 fit (partner's 2C
  // read with three spades makes a spade fit as long as the heart one). Partner's 4H stands.
  {"1S - 2C - 2D - 2H - 3H - 4H: the heart game stands", {},
   "AK764.KJ8.AJ65.9", "JT9.5.8743.QJ743", "82.AQ743.-.AKT862", "Q53.T962.KQT92.5",
   "1S P 2C P 2D P 2H P 3H P 4H P P P", "Opening - RespSuit - OpenRbd - Forced - Forced - Forced - - -", "4H S",
   "Constr1/BidMajorGame"},
  // Five-five in the majors opposite partner's 3NT: the 1NT opener denied three spades, not
  // hearts (here he holds five), and the responder bids 4H; over the reverse the 2H that may be
  // the fourth suit left the opener's three hearts open, and 4H plays the 5-3 fit.
  {"1NT - 3S - 3NT, five-five in the majors: 4H", {},
   "A4.AQJ54.KQ2.J97", "J96.86.94.AQT432", "K8732.KT972.J5.K", "QT5.3.AT8763.865",
   "1NT P 3S P 3NT P 4H P P P", "Opening - RespNT - OpenRbd - Constr1 - - -", "4H S", "Constr1/PassOrMajor"},
  {"1C - 1S - 2D - 2H - 3NT, five-five in the majors: 4H", {},
   "J.K52.AQJ7.AKJ72", "A6432.74.K96.864", "K9875.AQJ63.T5.3", "QT.T98.8432.QT95",
   "1C P 1S P 2D P 2H P 3NT P 4H P P P", "Opening - RespSuit - OpenRbd - Reverse - Forced - Constr1 - - -", "4H S",
   "Constr1/PassOrMajor"},
  // Seen in a search of dealt hands: the responder's 2H under his spades, with 14 points over the
  // opener's club rebid, was read as not forcing and the opener passed it with 28 points between
  // them. It forces, and the opener's notrump finds the game.
  {"1C - 1S - 2C - 2H forces: 2NT, 3NT", {},
   "2.Q32.AK6.AJT863", "J853.985.Q85.942", "AT976.AJ74.7.KQ5", "KQ4.KT6.JT9432.7",
   "1C P 1S P 2C P 2H P 2NT P 3NT P P P", "Opening - RespSuit - OpenRbd - Constr1 - Forced - Constr1 - - -", "3NT N",
   "Forced/SuitsStopped"},
  // The responder's 3S invites with six spades; read from 8 total points (with eight of them) the
  // opener's maximum 1NT with three spades passed it. Two points above his minimum he bids game.
  {"1C - 1S - 1NT - 3S, a maximum with three spades: 4S", {},
   "KQ4.A32.K54.Q432", "83.QT86.AT86.KT8", "AJT965.K4.Q32.65", "72.J975.J97.AJ97",
   "1C P 1S P 1NT P 3S P 4S P P P", "Opening - RespSuit - OpenRbd - Constr1 - Constr1 - - -", "4S S",
   "Constr1/MajorGamePoss2"},
};
// clang-format on

}  // namespace

TEST(Constr1Auction, WholeAuctionsThroughTheConstructiveChartAtLevelZero) {
  for (const WholeAuction& c : kAuctions) {
    chart_bench::CRunRecorder recorder;
    const chart_bench::sWholeAuction r =
        chart_bench::PlayWholeAuction(STANDARD_AMERICAN, c.conv, c.north, c.east, c.south, c.west);
    EXPECT_EQ(chart_bench::Joined(r.calls), c.calls) << c.what;
    EXPECT_EQ(r.mOurCharts(), c.charts) << c.what;
    EXPECT_EQ(r.contract, c.contract) << c.what;
    EXPECT_EQ(r.unexpectedFailures, 0) << c.what;
    const std::vector<std::string>& v = recorder.m_visited;
    EXPECT_NE(std::find(v.begin(), v.end(), c.reached), v.end()) << c.what;
  }
}

// The example call by call, each chart by the registry's choice: the responder's XYZ 1NT,
// the opener's club rebid, the responder's delayed spade support and the opener's pass, all by
// Constr1 (the last through its second half).
TEST(Constr1Auction, TheExampleCallByCall) {
  InstallBiddingEngine();
  chart_bench::CChartBench bench;
  bench.System(STANDARD_AMERICAN).Convention(AFTER_1X_1M_1NT, XYZ);
  bench.Auction("1C P 1H P 1S P");
  const chart_bench::sChartReport south = bench.Choose("J74.KQ93.Q85.Q74");
  EXPECT_EQ(south.chartId, "Constr1");
  EXPECT_EQ(south.mCallText(), "1NT");
  EXPECT_EQ(south.mLeaf(), "Constr1/BidXYZ");
  bench.Auction("1NT P");
  const chart_bench::sChartReport north = bench.Choose("KQ83.5.A74.AJ962");
  EXPECT_EQ(north.chartId, "Constr1");
  EXPECT_EQ(north.mCallText(), "2C");
  EXPECT_EQ(north.mLeaf(), "Constr1/Rebid") << north.path;
  bench.Auction("2C P");
  const chart_bench::sChartReport again = bench.Choose("J74.KQ93.Q85.Q74");
  EXPECT_EQ(again.chartId, "Constr1");
  EXPECT_EQ(again.mCallText(), "2S");
  // Three spades opposite the four partner's 1S showed.
  EXPECT_EQ(again.mLeaf(), "Constr1/DelayedSupport") << again.path;
  bench.Auction("2S P");
  const chart_bench::sChartReport last = bench.Choose("KQ83.5.A74.AJ962");
  EXPECT_EQ(last.mCallText(), "P");
  // Nothing for the first half: the second half's preference lets 2S stand.
  EXPECT_EQ(last.chartId, "Constr1");
  EXPECT_EQ(last.mLeaf(), "Constr2/Preference") << last.path;
}

// After partner's 3NT a responder with five-five in the majors bids game in the major partner may
// still hold three cards of (read as five-five); with five-four he passes.
TEST(Constr1Auction, FiveFiveInTheMajorsOppositePartnersNotrumpGame) {
  InstallBiddingEngine();
  const struct {
    const char* what;
    const char* auction;
    const char* hand;
    const char* call;
  } cases[] = {
      {"1NT - 3S - 3NT, five-five: 4H", "1NT P 3S P 3NT P", "K8732.KT972.J5.K", "4H"},
      {"1NT - 3S - 3NT, five-four: pass", "1NT P 3S P 3NT P", "K8732.KT97.J52.K", "P"},
      {"1C - 1S - 1NT - 3H - 3NT, five-five: 4H", "1C P 1S P 1NT P 3H P 3NT P", "KQ986.KQJ54.T.A2", "4H"},
      {"1D - 1S - 2C - 2H (the fourth suit) - 3NT, five-five: 4H", "1D P 1S P 2C P 2H P 3NT P", "AQ765.AKJ42.84.5",
       "4H"},
  };
  for (const auto& k : cases) {
    chart_bench::CChartBench bench;
    bench.System(STANDARD_AMERICAN).Auction(k.auction);
    constructive_test::ExpectChosenCall(bench, k.hand, "Constr1", k.call, "Constr1/PassOrMajor", k.what);
  }
}

// After 1D - 1S - 2C a responder with five-five in the majors and a singleton club bids 2H, the
// fourth suit that forces a round, from 12 (five-five counts a point more), not 2NT with the
// singleton in opener's suit nor the jump to 3H that needs 15; with 11 he invites in notrump.
TEST(Constr1Auction, FiveFiveInTheMajorsBidsTheFourthSuitOverPartnersMinorRebid) {
  InstallBiddingEngine();
  const struct {
    const char* what;
    int system;
    const char* hand;
    const char* call;
    const char* leaf;
  } cases[] = {
      {"12 HCP: 2H", STANDARD_AMERICAN, "KQ765.AJ842.Q4.5", "2H", "Constr1/UnbidFiveCard7"},
      {"14 HCP: 2H", STANDARD_AMERICAN, "KQ765.AQ842.K4.5", "2H", "Constr1/UnbidFiveCard7"},
      {"two over one, 12 HCP: 2H", TWO_OVER_ONE, "KQ765.AJ842.Q4.5", "2H", "Constr1/UnbidFiveCard7"},
      {"11 HCP: 2NT", STANDARD_AMERICAN, "KQ765.AJ842.J4.5", "2NT", "Constr1/BidNT"},
  };
  for (const auto& k : cases) {
    chart_bench::CChartBench bench;
    bench.System(k.system).Auction("1D P 1S P 2C P");
    constructive_test::ExpectChosenCall(bench, k.hand, "Constr1", k.call, k.leaf, k.what);
  }
}

// After 1D - 1S - 2C a responder with six spades and four hearts and about 15 bids 2H, the natural
// fourth suit that forces a round, and shows his spades next: the jump to 3H reads as game forcing
// from 15 opposite the opener's 12 and takes the room the six-four wants. With three hearts and
// game values the forcing 2H asks as well.
TEST(Constr1Auction, SixFourInTheMajorsBidsTheForcingFourthSuitOverPartnersMinorRebid) {
  InstallBiddingEngine();
  const struct {
    const char* what;
    const char* hand;
    const char* call;
  } cases[] = {
      {"six-four, 14 HCP: 2H", "KQ7654.AQ84.K4.5", "2H"},
      {"six-three, 16 HCP: 2H", "KQ7654.A84.K4.K5", "2H"},
  };
  for (const auto& k : cases) {
    chart_bench::CChartBench bench;
    bench.System(STANDARD_AMERICAN).Auction("1D P 1S P 2C P");
    constructive_test::ExpectChosenCall(bench, k.hand, "Constr1", k.call, "Constr1/Rebid", k.what);
  }
}

// Partner's single raise of the opener's minor over the overcall is read from 4 total points (the
// weak free raises); the opener counts it from 6 when he weighs a try, as without the overcall:
// 18 total points try for game with 3C, 16 pass.
TEST(Constr1Auction, TheOpenerTriesForGameOverPartnersFreeMinorRaise) {
  InstallBiddingEngine();
  const struct {
    const char* what;
    int system;
    const char* hand;
    const char* call;
    const char* leaf;
  } cases[] = {
      {"18 total points: 3C", STANDARD_AMERICAN, "AKQ4.KJ3.32.KJ43", "3C", "Constr1/ThreeLevelMinorRaise"},
      {"two over one, 18 total points: 3C", TWO_OVER_ONE, "AKQ4.KJ3.32.KJ43", "3C", "Constr1/ThreeLevelMinorRaise"},
      {"16 total points: pass", STANDARD_AMERICAN, "AQ54.KJ3.32.KJ43", "P", "Constr1/MinorSignOff"},
  };
  for (const auto& k : cases) {
    chart_bench::CChartBench bench;
    bench.System(k.system).Auction("1C 1D 2C P");
    constructive_test::ExpectChosenCall(bench, k.hand, "OpenRbd", k.call, k.leaf, k.what);
  }
}

// Over partner's invitational jump rebid of his six-card major the opener with three cards bids
// the game two points above the minimum he has shown, and passes at it.
TEST(Constr1Auction, TheOpenerAcceptsTheJumpRebidOfPartnersMajorWithAMaximumAndAFit) {
  InstallBiddingEngine();
  const struct {
    const char* what;
    int system;
    const char* hand;
    const char* call;
  } cases[] = {
      {"14 HCP, three spades: 4S", STANDARD_AMERICAN, "KQ4.A32.K54.Q432", "4S"},
      {"two over one, 14 HCP, three spades: 4S", TWO_OVER_ONE, "KJ4.A32.K54.QJ32", "4S"},
      {"12 HCP, three spades: pass", STANDARD_AMERICAN, "Q54.A32.K54.Q432", "P"},
  };
  for (const auto& k : cases) {
    chart_bench::CChartBench bench;
    bench.System(k.system).Auction("1C P 1S P 1NT P 3S P");
    constructive_test::ExpectChosenCall(bench, k.hand, "Constr1", k.call, "Constr1/MajorGamePoss2", k.what);
  }
}
