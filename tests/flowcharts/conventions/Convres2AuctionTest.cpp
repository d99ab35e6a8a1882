// Convres2 in play: whole auctions at a table of four computer players, the judged nodes at
// bidding level 1 by the candidates they hand to the judge, and the loop of switches through the
// slam chart that the walker's bound ends.

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "bidding/EngineFailureLog.h"
#include "flowcharts/install/InstallBiddingEngine.h"
#include "tests/flowcharts/bench/AuctionCases.h"
#include "tests/flowcharts/conventions/ConvrespTestSupport.h"

using namespace ConvSlot;
using namespace ConvValue;

namespace {

// The Gambling 3NT opening is answered by the chart of responses to notrump openings, which the
// registry asks first; the opener's next call is the opener's rebid chart's.
TEST(Convres2Auction, GamblingThreeNotrumpAtTheTable) {
  InstallBiddingEngine();
  const std::vector<std::pair<int, int>> gambling = {{THREE_NT_OPENING, GAMBLING_3NT_CONVENTION}};
  // clang-format off
  const std::vector<chart_bench::sAuctionCase> cases = {
      {"the gambler's partner holds three suits stopped and passes",
       {"84.732.5.AKQ8643", "KJ76.T98.QJ62.T9", "A52.KQ4.A873.J52", "QT93.AJ65.KT94.7"},
       "3NT P P P", "AOpening Overcall RespNT Balance", "3NT N"},
      {"a weak partner bids 4C, pass or correct, and the gambler passes",
       {"84.732.5.AKQ8643", "KJ76.AJ9.KJ62.T9", "Q952.T854.T873.5", "AT3.KQ6.AQ94.J72"},
       "3NT P 4C P P P", "AOpening Overcall RespNT Solo OpenRbd Solo", "4C S"},
  };
  // clang-format on
  chart_bench::CheckAuctions(cases, ACOL, gambling);
}

#define NT1 "1NT{NT,HCP15-17,TP15-17,c1} P "
#define NT2 "2NT{NT,HCP20-21,TP20-21,c1} P "

// The three-level five-five answers to 1NT and XYZ at the table: the responder's conventional
// call comes from the chart of responses to notrump openings or the constructive chart, the
// answers and the rebids after them from this chart.
TEST(Convres2Auction, FiveFiveMajorsAndXyzAtTheTable) {
  InstallBiddingEngine();
  // clang-format off
  const std::vector<chart_bench::sAuctionCase> fiveFive = {
      {"five-five majors, invitational: the opener without a maximum chooses spades",
       {"AQ5.K76.KJ32.Q32", "T86.T8.AT85.AJ97", "KJ432.QJ432.7.54", "97.A95.Q964.KT86"},
       "1NT P 3H P 3S P 4S P P P", "Opening Overcall RespNT Solo Convresp Solo Constr1 Solo Constr1 Solo", "4S N"},
  };
  const std::vector<chart_bench::sAuctionCase> xyz = {
      {"the XYZ relay: three hearts raise partner's suit",
       {"KQ32.K32.A2.Q432", "J97.T86.QT86.KT8", "A54.AQJ54.543.65", "T86.97.KJ97.AJ97"},
       "1C P 1H P 1S P 2C P 2H P 3H P 4H P P P",
       "Opening Overcall RespSuit Solo OpenRbd Solo Constr1 Solo Convresp Solo Convresp Solo Constr1 Solo Constr1 Solo",
       "4H S"},
  };
  // clang-format on
  chart_bench::CheckAuctions(fiveFive, STANDARD_AMERICAN,
                             {{ONE_NT_OPENING_RANGE, ONE_NT_15_17}, {THREE_LEVEL_MAJOR_BIDS, FIVE_FIVE_MAJOR_BIDS}});
  chart_bench::CheckAuctions(xyz, STANDARD_AMERICAN, {{AFTER_1X_1M_1NT, XYZ}});
}

TEST(Convres2Judged, EachJudgedNodeHandsItsCandidatesToTheJudge) {
  InstallBiddingEngine();
  struct JudgedCase {
    const char* what;
    const char* auction;
    const char* hand;
    std::vector<std::string> candidates;  // of the last judging, in the order handed to the judge
  };
  // clang-format off
  const JudgedCase cases[] = {
      {"Truscott: three or four of my suit", "1H{H5,TP12-21,c1} X 2NT{c128} P", "A32.KQ432.K32.32", {"3H", "4H"}},
      {"the king ask answered 6NT: seven of the trumps or 7NT", "1S{S5,c1} P 4NT P 5H P 5NT P 6NT{c150,kS} P", "AKQ432.A2.AQ2.32", {"7S", "7NT"}},
      // Partner's own 6S stands when I pass.
      {"the king ask answered in the trumps: six or seven", "1S{S5,c1} P 4NT P 5H P 5NT P 6S{c150,kS} P", "AKQ432.A2.AQ2.32", {"P", "6NT", "7S", "7NT"}},
      {"the re-cue: 4NT or 6NT", "1D{D4,c1} 1S 2S P 2NT P 3S{c160} P", "K32.K32.AQ32.AQ2", {"4NT", "6NT"}},
      // Partner's own 3H stands when I pass.
      {"five-five majors invitational: the majors at three or four", NT1 "3H{c193} P", "AQ3.K32.KJ32.Q32", {"P", "3S", "4H", "4S"}},
      {"five-five minors, slam try: five or six", NT1 "3D P 3H P 4C{c199} P", "AQ3.K32.KJ3.Q432", {"5C", "6C"}},
      {"three-club Puppet, five hearts: 3NT or 4H", NT1 "3C P 3H{c200} P", "K432.Q2.K432.432", {"3NT", "4H"}},
      {"major-suit splinter: the six contracts", NT1 "3H{c196} P", "AQ3.K32.KJ32.Q32", {"3NT", "4S", "5C", "5D", "6C", "6D"}},
      {"splinter, choose the minor: five, six or seven", NT1 "3H P 4H{c197} P", "AQ3.2.KJ432.Q432", {"5D", "6D", "7D"}},
      {"both minors: 4NT stands, or a minor, or 6NT", NT2 "3S P 3NT P 4NT{c218} P", "A3.AQ2.KQ432.K32", {"P", "5C", "5D", "6C", "6D", "6NT"}},
      {"both minors, short hearts: 4NT or a minor", NT2 "3S P 3NT P 4H{c217} P", "AK3.A32.KQ32.K32", {"4NT", "5C", "5D", "6C", "6D"}},
      {"six-card minor with three of it: 4NT, five or six", NT2 "3S P 3NT P 4C{c216} P", "K32.AQ2.AQ32.K32", {"4NT", "5C", "6C"}},
      {"natural 4NT: 4NT stands, or a minor, or 6NT", NT1 "4NT{c219} P", "AQ3.K3.KJ32.Q432", {"P", "5C", "5D", "6C", "6D", "6NT"}},
      {"delayed splinter: game or slam", "1S{S5,TP12-21,c1} P 2C P 2S{S6} P 4D{c223} P", "AKJ432.K32.32.32", {"4S", "6S"}},
      {"splinter continued: game or slam", "1H{H5,c1} P 4D{H4,d0-1} P 4S P 5H{c224} P", "A32.AKJ32.A32.32", {"4H", "6H"}},
      {"Meckwell both majors: two or four", "1NT{NT,HCP15-17,c1} 2D{c239} P", "AK32.Q32.K32.Q32", {"2S", "4S"}},
  };
  // clang-format on
  chart_bench::CFixedJudging judging;
  for (const JudgedCase& c : cases) {
    auto b = convresp_test::Bench({c.auction, {}, STANDARD_AMERICAN, NORTH, 1});
    b->Run("Convres2", c.hand, true);
    int seat = -1;
    EXPECT_EQ(chart_bench::LatestCandidates(*b, &seat), c.candidates) << c.what;
    EXPECT_EQ(seat, b->SeatOnTurn()) << c.what;
  }
}

#undef NT1
#undef NT2

// My grand slam force (code 18) before partner's limit-raise cue bid: the strong hand goes to the
// slam chart, which hands my own ask to the first chart of conventional answers, which passes the
// cue bid on to this one, and round again until the bound ends the walk in Pass.
TEST(Convres2Tree, ALoopThroughTheSlamChartEndsInPassWithALoggedFailure) {
  InstallBiddingEngine();
  auto b = convresp_test::Bench({"1H{H5,TP12-21,c18} 1S 2S{c121,TP10-12} P"});
  ClearEngineFailures();
  const chart_bench::sChartReport r = b->Run("Convres2", "2.AKQ432.AK2.Q32", true);
  EXPECT_EQ(r.mCallText(), "P");
  // This chart's chain to the cue bid and its two tests, the slam chart's root, the whole chain
  // of the first chart, again and again.
  const std::string once = std::string(7, 'n') + "y" + "ny" + "y" + std::string(41, 'n');
  std::string repeated;
  while (repeated.size() < r.path.size()) repeated += once;
  EXPECT_GT(r.path.size(), once.size());
  EXPECT_EQ(r.path, repeated.substr(0, r.path.size()));
  int failures = 0;
  for (const sEngineFailure& f : EngineFailures())
    if (f.m_What.find("goes deeper than") != std::string::npos) ++failures;
  EXPECT_EQ(failures, 1);
  ClearEngineFailures();
}

}  // namespace
