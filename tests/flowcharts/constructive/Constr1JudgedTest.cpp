// The judged nodes of the first constructive chart at bidding level 1: the candidate calls each
// hands to the judging service, as the judge publishes them for the view (a contract that stands
// when I pass shows as Pass, also when it stands doubled, and a doubled one as Double), and where the walk ends after the judge's
// answer. The clock stands still and every play-out makes nine tricks, so the judging is quick
// and reproducible.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "flowcharts/install/InstallBiddingEngine.h"
#include "tests/flowcharts/constructive/ConstructiveTestSupport.h"

using namespace ConvSlot;
using namespace ConvValue;
using namespace constructive_test;

namespace {

class Constr1Judged : public ::testing::Test {
  chart_bench::CFixedJudging m_judging;
};

struct JudgedCase {
  const char* what;
  const char* auction;
  const char* hand;
  const char* leaf;                     // where the walk ends after the judge's answer
  std::vector<std::string> candidates;  // of the last judging, in the order handed to the judge
};

#define OUR_GAME "1H{H5,TP12-21,HCP12-21,c1} P 4H{H4,TP6-10,HCP6-10} 4S{S6}"
#define NO_TRUMP_GAME "1D{D4,TP12-21,HCP12-21,c1} P 1S{S4,TP6} P 3NT{NT,TP18-19,HCP18-19} P"

// clang-format off
const JudgedCase kCases[] = {
  {"their game over our part score: defend, double or sacrifice",
   "1H{H5,TP12-21,HCP12-21,c1} 1S{S5} 2H{H3,TP6-9,HCP6-9} 4S{S5}", "2.AKJ98.KQ32.432", "Constr1/DorviOurSacrificeMakeBid", {"P", "X"}},
  {"their game over our game, direct seat: double or bid on",
   OUR_GAME, "KQJ9.AJ987.K2.32", "Constr1/Dbl", {"P", "X", "5H", "6H", "7H"}},
  {"their game over our game, direct seat, no double in view: pass or bid on",
   OUR_GAME, "-.AKJ9876.KQ2.A32", "Constr1/DorviSacrificeDirect2", {"P", "5H", "6H", "7H"}},
  {"their game passed round to me: double or bid on",
   OUR_GAME " P P", "KJ98.K432.A32.32", "Constr1/Dbl", {"P", "X", "5H", "6H", "7H"}},
  {"their game doubled by partner and passed round: leave it or bid on",
   OUR_GAME " X P", "2.KJ9876.5432.32", "Constr1/DorviSacrificePassout2", {"P", "5H", "6H", "7H"}},
  {"competing for the part score in our fit",
   "1H{H5,TP12-21,HCP12-21,c1} 1S{S5} 2H{H3,TP6-9,HCP6-9} 2S{S3} P P", "K32.Q32.K432.432", "Constr1/BidJudgment", {"P", "X", "3H", "4H", "5H", "6H", "7H"}},
  {"our own 3H last: game or pass",
   "1H{H5,TP12-21,HCP12-21,c1} P 2H{H3,TP6-9,HCP6-9} P 3H{H5,TP15-17,HCP15-17} P", "K32.Q432.K32.432", "Constr1/MajorSignOff", {"4H", "P"}},
  {"partner's 3NT: pass or 6NT", NO_TRUMP_GAME, "AQ32.K32.K32.K32", "Constr1/PassOrMajor", {"P", "6NT"}},
  {"partner's 3NT and six spades: pass or 4S", NO_TRUMP_GAME, "AK9832.32.432.32", "Constr1/PassOrMajor", {"P", "4S"}},
  {"partner's 1NT rebid and 24 points together: 3NT or 2NT",
   "1C{C4,TP12-14,HCP12-14,c1} P 1H{H4,TP6} P 1NT{NT,TP12-14,HCP12-14} P", "K32.AQ32.K32.432", "Constr1/BidNT", {"3NT", "2NT"}},
  {"partner's 4D over our club raise: leave it or five clubs",
   "1C{C5,TP12-21,HCP12-21,c1} P 3C{C5,TP10-12,HCP10-12} P 4D{D4} P", "32.32.K32.KQJ432", "Constr1/FourLevelMinorRaise", {"P", "5C"}},
};
// clang-format on

#undef OUR_GAME
#undef NO_TRUMP_GAME

}  // namespace

TEST_F(Constr1Judged, EachJudgedNodeHandsItsCandidatesToTheJudge) {
  InstallBiddingEngine();
  for (const JudgedCase& k : kCases) {
    chart_bench::CChartBench bench;
    Prepare(bench, STANDARD_AMERICAN, {}, k.auction);
    bench.Profile(NORTH_SOUTH).m_levels.m_biddingLevel = 1;
    bench.Profile(EAST_WEST).m_levels.m_biddingLevel = 1;
    const sRun r = RunChart(bench, "Constr1", k.hand);
    EXPECT_EQ(r.leaf, k.leaf) << k.what << " " << r.path << " " << r.call;
    EXPECT_EQ(chart_bench::LatestCandidates(bench), k.candidates) << k.what;
  }
}
