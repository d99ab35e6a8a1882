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

}  // namespace
