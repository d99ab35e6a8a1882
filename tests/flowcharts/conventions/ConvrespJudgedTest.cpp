// The judged nodes of Convresp at bidding level 1: the candidate calls each hands to the judging
// service, as the judge publishes them for the view (a contract that stands when I pass shows
// as Pass). The play-out and the clock are fixed, so the judging is quick and reproducible:
// every play-out makes nine tricks.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/flowcharts/conventions/ConvrespTestSupport.h"

namespace {

struct JudgedCase {
  const char* what;
  const char* auction;
  const char* hand;
  const char* leaf;                     // where the walk ends after the judge's answer
  std::vector<std::string> candidates;  // of the last judging, in the order handed to the judge
};

#define NT1 "1NT{NT,HCP15-17,TP15-17,c1} P "
#define NT2 "2NT{NT,HCP20-21,TP20-21,c1} P "

// clang-format off
const JudgedCase kCases[] = {
  {"six hearts after the completion: game or the invitation", NT1 "2D{c32} P 2H{c33} P", "32.KJ9876.K32.32",
   "Convresp/ResponderRebidAfterJacobyResponseTo1NTSixInvite", {"4H", "3H"}},
  {"five hearts after the completion: 3NT or 2NT on a narrowed partner", NT1 "2D{c32} P 2H{c33} P", "K32.KJ987.432.32",
   "Convresp/CheckJacobySlam", {"3NT", "2NT"}},
  {"five hearts with slam values: the contract", NT1 "2D{c32} P 2H{c33} P", "AK2.KQJ87.A32.32",
   "Convresp/CheckJacobySlam", {"3NT", "6H", "6NT", "7H", "7NT"}},
  {"over 2NT, six hearts: game or the completion", NT2 "3D{c32} P 3H{c33} P", "32.KQ9876.K32.32",
   "Convresp/Pass", {"4H", "P"}},
  {"over 2NT, five hearts on a partner with three: game or the completion", NT2 "3D{c32} P 3H{c33} P",
   "K32.KJ987.432.32", "Convresp/Pass", {"4H", "P"}},
  {"Smolen rebid: 3NT or a major game", NT1 "2C{c12} P 2D P 3H{c59} P 3NT{c60} P", "KQ9876.K432.32.2",
   "Convresp/SmolenRebid", {"P", "4H", "4S"}},
  {"Smolen rebid with values: the two trials around partner's middle", NT1 "2C{c12} P 2D P 3H{c59} P 3NT{c60} P",
   "AKQ987.K432.A2.2", "Convresp/SmolenRebid", {"P", "6NT"}},
};
// clang-format on

TEST(ConvrespJudged, EachJudgedNodeHandsItsCandidatesToTheJudge) {
  chart_bench::CFixedJudging judging;
  for (const JudgedCase& c : kCases) {
    auto b = convresp_test::Bench({c.auction, {}, ConvValue::STANDARD_AMERICAN, NORTH, 1});
    const chart_bench::sChartReport r = b->Run("Convresp", c.hand);
    EXPECT_EQ(r.mLeaf(), c.leaf) << c.what;
    int seat = -1;
    EXPECT_EQ(chart_bench::LatestCandidates(*b, &seat), c.candidates) << c.what;
    EXPECT_EQ(seat, b->SeatOnTurn()) << c.what;
  }
}

#undef NT1
#undef NT2

}  // namespace
