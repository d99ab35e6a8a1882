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
  };
  chart_bench::CheckAuctions(cases, PRECISION, {});
}

}  // namespace
