// The judged nodes of the chart after a forcing 1NT at bidding level 1: the candidate contracts
// each hands to the judging service, seen through the play-outs the judging asks for. The
// play-out and the clock are fixed, so the judging is reproducible.

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "bidding/BiddingSituation.h"
#include "bidding/PlayOutScoring.h"
#include "core/EngineClock.h"
#include "flowcharts/install/InstallBiddingEngine.h"
#include "tests/flowcharts/constructive/ConstructiveTestSupport.h"

using namespace ConvSlot;
using namespace ConvValue;
using namespace constructive_test;

namespace {

// Replaces the clock and the play-out for the length of a test and notes every contract that the
// judging asks to have played out.
class Forc1NTJudged : public ::testing::Test {
 protected:
  void SetUp() override {
    // A clock that stands still keeps the judging independent of the machine's speed.
    SetEngineClockForTesting([] { return 0; });
    SetPlayOutHookForTesting([this](CBiddingSituation&, const sPlayOutRequest& r) {
      // The declarer indexes "NESW" from 0, so 1 is East, and 3D doubled played by East is noted
      // as "3D E X".
      m_seen.insert(chart_bench::CallText(r.m_Call) + " " + "NESW"[r.m_Declarer] + (r.m_Doubled ? " X" : ""));
      // Every contract gets the same result, so the test shows which contracts are asked for, not
      // which is better.
      return 9;
    });
  }
  void TearDown() override {
    // The hook holds a pointer to this fixture, so it must be gone before the fixture is
    // destroyed.
    SetPlayOutHookForTesting(nullptr);
    SetEngineClockForTesting(nullptr);
  }
  // A set, so repeated play-outs of one contract count once.
  std::set<std::string> m_seen;
};

struct JudgedCase {
  const char* what;
  const char* auction;
  const char* hand;
  const char* leaf;
  // Must follow string order, as the set does: "3D E", "3D E X", "3NT S".
  std::vector<std::string> candidates;  // the contracts played out, sorted
};

#define OPEN_S "1S{S5,TP12-21,c1} P 1NT{c29,TP6-12,F,s0-3} P"

// clang-format off
const JudgedCase kCases[] = {
  {"the opener's 2NT or 3NT", OPEN_S, "AKQ32.K2.KQ2.Q32", "NTResponse", {"2NT S", "3NT S"}},
  {"after 2NT, RHO's 3D and three spades", OPEN_S " 2NT{NT,c8,HCP17-19} 3D{D5}", "432.Q2.J432.K432", "RebidDorviAfter2NT", {"3D E X", "3S N", "4S N"}},
  {"after 2NT, RHO's 3D and six hearts", OPEN_S " 2NT{NT,c8,HCP17-19} 3D{D5}", "2.KQJ432.432.432", "RebidDorviAfter2NT", {"3D E X", "3H S", "4H S"}},
  {"after 2NT, RHO's 3D and four diamonds", OPEN_S " 2NT{NT,c8,HCP17-19} 3D{D5}", "32.Q432.KJ42.432", "RebidDorviAfter2NT", {"3D E", "3D E X", "3NT S"}},
  {"after 3S doubled for penalty, two spades", OPEN_S " 3S{S6,TP17-19} X{c25}", "32.K432.K432.Q32", "RebidDorvi3Major", {"3NT S", "3S N X"}},
  {"after 2NT, a balanced seven", OPEN_S " 2NT{NT,c8,HCP17-19} P", "32.Q432.KJ2.Q432", "RebidDorviAfter2NT", {"2NT S", "3NT S"}},
  {"after 3NT, a flat hand with three spades", OPEN_S " 3NT{NT,HCP20} P", "432.KQ2.K432.Q32", "RebidDorvi3NT", {"3NT S", "4S N"}},
  {"after 3S, two spades", OPEN_S " 3S{S6,TP17-19} P", "32.K432.K432.Q32", "RebidDorvi3Major", {"3NT S", "3S N", "4S N"}},
  {"after 3S, seven hearts", OPEN_S " 3S{S6,TP17-19} P", "2.KQJ5432.432.32", "RebidDorvi3Major", {"3NT S", "3S N", "4H S", "4S N"}},
  {"after 3S, seven diamonds", OPEN_S " 3S{S6,TP17-19} P", "2.32.KQJ5432.432", "RebidDorvi3Major", {"3NT S", "3S N", "4D S", "4S N", "5D S"}},
};
// clang-format on

#undef OPEN_S

}  // namespace

TEST_F(Forc1NTJudged, EachJudgedNodeHandsItsCandidatesToTheJudging) {
  InstallBiddingEngine();
  for (const JudgedCase& k : kCases) {
    // The fixture is shared by all rows, so the contracts of the previous row are dropped first.
    m_seen.clear();
    chart_bench::CChartBench bench;
    Prepare(bench, STANDARD_AMERICAN, {{ONE_MAJOR_ONE_NOTRUMP, FORCING_1NT}}, k.auction);
    // North-South hold both the opener and the responder, so only their level is raised.
    bench.Profile(NORTH_SOUTH).m_levels.m_biddingLevel = 1;
    const sRun r = RunChart(bench, "Forc1NT", k.hand);
    EXPECT_EQ(r.leaf, std::string("Forc1NT/") + k.leaf) << k.what;
    // Missing and extra contracts both fail; the call finally chosen is not checked.
    EXPECT_EQ(std::vector<std::string>(m_seen.begin(), m_seen.end()), k.candidates) << k.what;
  }
}
