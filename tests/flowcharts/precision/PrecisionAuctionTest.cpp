// Whole auctions of a Precision partnership at a table of four computer players (judging level
// 0): every call, the chart that made it and the contract. The opponents hold flat weak hands.

#include <gtest/gtest.h>

#include "profile/BiddingConventionTables.h"
#include "tests/flowcharts/bench/AuctionCases.h"

using namespace ConvSlot;
using namespace ConvValue;

namespace {


TEST(PrecisionAuction, OpeningsAndTheirContinuations) {
  const std::vector<chart_bench::sAuctionCase> cases = {
      // The opponents hold the other 21 HCP and eleven diamonds: East has no call over 2D
      // (13 HCP, three diamonds); West in fourth seat competes with eight diamonds, and North,
      // with four spades opposite the sign-off, competes in turn.
      {"2D with 4-4-1-4, a weak five-card spade suit opposite signs off",
       {"KQ84.AJ73.5.Q962", "AT6.Q985.KQJ.JT7", "J9752.KT64.3.K84", "3.2.AT987642.A53"},
       "2D P 2S 3D 3S 3NT P P P",
       "POpen PDefense P2D Solo OpenRbd Constr1 Constr1 Constr1 Constr1",
       "3NT E"},
      // North's 1NT rebid (14 HCP, three hearts), South's invitation, North's heart preference
      // and South's choice of game.
      {"1D, 1H from partner, a balanced rebid",
       {"K32.QJ2.AKJ43.32", "J97.A97.T86.AQ97", "AQ54.K654.Q2.J54", "T86.T83.975.KT86"},
       "1D P 1H P 1NT P 2NT P 3H P 3NT P P P",
       "POpen Overcall RespSuit Solo P1DRebid Solo Constr1 Solo Constr1 Solo Forced Solo Constr1 Solo",
       "3NT N"},
      // South's 16 HCP relay, North's 14 HCP without a major and with two diamonds: 2NT.
      {"2C, the relay, the answer without a major",
       {"K2.A32.32.AQJ542", "J97.Q97.AJ97.T86", "AQ54.KJ54.K54.K3", "T863.T86.QT86.97"},
       "2C P 2D P 2NT P 3NT P P P",
       "POpen PDefense P2C Solo P2C Solo Forced Solo Constr1 Solo",
       "3NT N"},
  };
  chart_bench::CheckAuctions(cases, PRECISION, {});
}

// After a strong 1C: South's balanced 2NT and North's 3NT with seven clubs (South, the first to
// bid notrump, declares); the negative, the opener's 2NT and the notrump charts after it; and the
// Gamma ask answered with two top honours in five hearts, the Epsilon ask in diamonds answered
// with the bare ace, and the sign-off in the heart fit.
TEST(PrecisionAuction, AfterAStrongClub) {
  const std::vector<chart_bench::sAuctionCase> cases = {
      {"1C, the balanced 12-count's 2NT, seven clubs: 3NT",
       {"A2.K4.A3.AKJ7532", "Q974.A972.T75.Q6", "KJ5.QJ63.KQ84.T9", "T863.T85.J962.84"},
       "1C P 2NT P 3NT P P P", "POpen PDefense PResp Solo P1C2NT Solo Constr1 Solo", "3NT S"},
      {"1C, the negative, a balanced 21-count: 2NT",
       {"AKQ3.K32.KQ32.A2", "J72.T86.A97.KJ97", "9854.QJ5.J54.654", "T6.A974.T86.QT83"},
       "1C P 1D P 2NT P 3C P 3S P 4S P P P", "POpen PDefense PResp Solo P1C1D Solo RespNT Solo Convresp Solo Constr1 Solo Constr1 Solo", "4S N"},
  };
  chart_bench::CheckAuctions(cases, PRECISION, {});
}

TEST(PrecisionAuction, GammaAndEpsilonAsks) {
  const std::vector<chart_bench::sAuctionCase> cases = {
      {"1C, 1H, the Gamma ask with four hearts and a singleton",
       {"AK32.A432.KQ32.2", "J974.75.T86.KJ94", "Q5.KQJ98.A54.765", "T86.T6.J97.AQT83"},
       "1C P 1H P 2H P 3C P 3D P 4C P 4H P P P", "POpen PDefense PResp Solo PPos Solo PTrAsk Solo PTrAsk Solo PTrAsk Solo PTrAsk Solo Constr1 Solo", "4H S"},
  };
  chart_bench::CheckAuctions(cases, PRECISION, {{GAMMA_TRUMP_ASK, IS_ON}, {EPSILON_CONTROL_ASK, IS_ON}});
}

}  // namespace
