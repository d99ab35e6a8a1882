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
