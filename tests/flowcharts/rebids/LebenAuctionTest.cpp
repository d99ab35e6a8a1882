// Whole auctions at a table of four computer players at judging level 0 with Lebensohl on: after
// our 1NT is overcalled and after our take-out double of a weak two. Every call, the chart that
// made it, the final contract, and no unexpected engine failure. The opponents who do not open
// or overcall hold weak hands and pass.

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "profile/BiddingConventionTables.h"
#include "tests/flowcharts/bench/ChartBench.h"

using namespace ConvSlot;
using namespace ConvValue;

namespace {

struct WholeAuction {
  const char* what;
  const char* hands[4];  // North, East, South, West
  const char* calls;     // dealer North
  const char* charts;    // the chart of each call, "-" for none
  const char* contract;  // "3C N"; "-" when passed out
};

const std::vector<std::pair<int, int>> kAgreements = {{ONE_NT_OPENING_RANGE, ONE_NT_15_17},
                                                      {TWO_LEVEL_OPENINGS, WEAK_TWOS},
                                                      {LEBENSOHL_RESPONSES_TO_1NT, IS_ON},
                                                      {LEBENSOHL_RESPONSES_TO_WEAK_TWO_DOUBLED, IS_ON}};

// clang-format off
const WholeAuction kAuctions[] = {
  // The overcaller, his partner silent, competes over 3C with six good hearts by the passed
  // partner's chart, and the opener doubles.
  {"the issue's example: 1NT, 2H, the relay with long clubs, 3C; the overcaller competes",
   {"AK3.654.AJ87.A85", "J864.AKQT97.T3.Q", "5.J83.Q42.KJ9763", "QT972.2.K965.T42"},
   "1NT 2H 2NT P 3C 3H X P P P", "Opening Overcall RespNT Constr1 Leben Solo Leben Constr1 Constr1 Solo", "3H E"},
  {"1NT, 2S, the fast 3NT without a spade stopper, opener holds one",
   {"KQ4.AJ5.K65.QJ65", "AJ98765.Q4.J7.A8", "32.K32.AQ32.K432", "T.T9876.T984.T97"},
   "1NT 2S 3NT P P P", "Opening Overcall RespNT Constr1 Leben Solo", "3NT N"},
  {"2H doubled, the relay, 3C, a weak advancer shows diamonds",
   {"95.J7543.J987.K5", "K7.AQT986.T3.974", "AQ32.2.AKQ4.AJ32", "JT864.K.652.QT86"},
   "P 2H X P 2NT P 3C P 3D P P P", "Opening Opening Overcall RespSuit DblResp OpenRbd Leben Constr1 Leben Solo Constr1 Constr1", "3D N"},
};
// clang-format on

}  // namespace

TEST(LebenAuction, LebensohlSequencesAtLevelZero) {
  for (const WholeAuction& c : kAuctions) {
    const chart_bench::sTableAuction t = chart_bench::BidAtTable(c.hands, STANDARD_AMERICAN, kAgreements);
    EXPECT_TRUE(t.ended) << c.what;
    EXPECT_EQ(t.mCalls(), c.calls) << c.what;
    EXPECT_EQ(t.mCharts(), c.charts) << c.what;
    EXPECT_EQ(t.contract, c.contract) << c.what;
    EXPECT_EQ(t.unexpectedFailures, std::vector<std::string>{}) << c.what;
  }
}
