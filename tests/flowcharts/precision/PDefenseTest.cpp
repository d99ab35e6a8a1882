// The defence against the opponents' Precision 1C, 2C and 2D, and the advance of partner's
// conventional defensive calls; what each call shows.

#include <gtest/gtest.h>

#include "flowcharts/precision/PrecisionCharts.h"
#include "profile/BiddingConventionTables.h"
#include "tests/flowcharts/precision/PrecisionTestSupport.h"

using namespace ConvSlot;
using namespace ConvValue;
using chart_bench::CallOf;
using chart_bench::CChartBench;
using precision_test::sTreeCase;

namespace {

const std::pair<int, int> kWeakJumps{WEAK_JUMP_OVERCALLS, IS_ON};
const std::pair<int, int> kMichaels{MICHAELS_CONVENTION, IS_ON};

// East opens after North's pass; South defends (West advances South's call after North).
const std::vector<sTreeCase>& Cases() {
  // clang-format off
  static const std::vector<sTreeCase> cases = {
      {"8 HCP, five-five in the majors: Double", "P 1C", "KQ432.QJ432.2.2", "X", "PDefense/1C_convention", "nyy"},
      {"8 HCP, five-five in the minors: 1NT", "P 1C", "2.2.KQ432.QJ432", "1NT", "PDefense/1C_convention", "nyy"},
      {"a six-card spade suit with the king and the ten: the weak jump", "P 1C", "KT9432.Q32.Q2.32", "2S", "PDefense/have_6card_1C_preempt", "nynyyy", {kWeakJumps}},
      {"six spades to the queen, unfavourable: the simple overcall", "P 1C", "Q65432.K32.Q2.32", "1S", "PDefense/simple_overcall", "nynyynny", {kWeakJumps}, {}, true, false},
      {"seven spades: the preempt by playing tricks", "P 1C", "KQJ9876.32.32.32", "4S", "PDefense/1C_preempt_7plus", "nynyn", {kWeakJumps}},
      {"six strong spades, 20 HCP: the strong jump", "P 1C", "AKQJ32.AK2.K2.32", "2S", "PDefense/1C_strong_jump", "nynny"},
      {"five good clubs, 9 HCP: no club overcall", "P 1C", "32.432.432.AKQ32", "P", "PDefense/simple_overcall", "nynnny"},
      {"a flat 6 HCP: Pass", "P 1C", "432.432.Q432.K32", "P", "PDefense/no_simple_overcall", "nynnnn"},
      {"over 2C, five-five in the majors: Michaels", "P 2C", "KQ432.QJ432.2.2", "3C", "PDefense/3C", "nnyy", {kMichaels}},
      {"over 2C, 15 HCP and K-x of clubs: 2NT", "P 2C", "AQ32.KJ32.Q32.K2", "2NT", "PDefense/2NT", "nnyny"},
      {"over 2C, short clubs: the take-out double", "P 2C", "AQ32.KJ32.Q432.2", "X", "PDefense/Double", "nnynnyy"},
      {"over 2C, six clubs and 11 HCP: 3C", "P 2C", "K32.J32.2.AQJ432", "3C", "PDefense/1X_4", "nnynnny"},
      {"over 2C, a flat 12 HCP: Pass", "P 2C", "AQ2.K32.J432.Q32", "P", "PDefense/double_or_pass", "nnynnynn"},
      {"over 2D, 16 HCP: Double", "P 2D", "AQ32.KJ32.Q2.KJ2", "X", "PDefense/Dbl", "nnny"},
      {"over 2D, six hearts and 10 HCP", "P 2D", "AQ2.KJ5432.32.32", "2H", "PDefense/m_longerMajor_10plus", "nnnnyy"},
      {"over 2D, five-five in the majors, three diamonds", "P 2D", "AQ432.KJ432.432.-", "P", "PDefense/no_m_longerMajor", "nnnnyn"},
      {"over 2D, weak with six diamonds", "P 2D", "32.32.KQJ432.432", "3C", "PDefense/under_10", "nnnnn"},
      {"advancing the majors with four hearts: the nine-card fit", "P 1C X P", "32.K432.Q432.432", "3H", "PDefense/majors", "yyy"},
      {"advancing the minors with three clubs: the cheapest club bid", "P 1C 1NT P", "K432.Q432.32.432", "2C", "PDefense/minors", "yyn"},
      {"advancing 3C over 2D with four diamonds and 16", "P 2D 3C P", "AK32.K32.Q432.K2", "4D", "PDefense/2D_3C_good", "ynny"},
      {"advancing 3C over 2D when weak: 3D", "P 2D 3C P", "K432.Q432.32.432", "3D", "PDefense/2D_3C_bad", "ynnn"},
  };
  // clang-format on
  return cases;
}

// Nodes that no auction reaches: partner's Double of 2D carries no defence code, so the advance
// starts only after a Double of 1C or a 3C over 2D, and `defense` sends every Double to the
// advance of 1C. The branch stays in the tree for a Double of 2D that may carry the code later.
const std::vector<std::string> kUnreachableByDesign = {
    "PDefense/2D_defense_double",   "PDefense/2D_defense_interference", "PDefense/2D_defense_no_interference",
    "PDefense/interference_8plus",  "PDefense/interference_lt8",        "PDefense/no_interference_9plus",
    "PDefense/no_interference_lt9",
};

// Calls whose description rightly leaves the hand out. A seven-card preempt at the four level is
// described with the eight cards of other four-level bids. The 2NT over 2C counts a point for the
// club honour, which its HCP range does not.
const std::vector<std::string> kFitExceptions = {
    "seven spades: the preempt by playing tricks",
    "over 2C, 15 HCP and K-x of clubs: 2NT",
};

TEST(PDefense, TreeCasesReachEveryNodeButTheDoubleOfTwoDiamonds) {
  const std::vector<chart_bench::sChartReport> reports =
      precision_test::CheckTreeCases("PDefense", PDefenseChartShapes(), Cases(), kFitExceptions);
  EXPECT_EQ(precision_test::UnreachedNodes("PDefense", PDefenseChartShapes(), reports), kUnreachableByDesign);
}

TEST(PDefense, AppliesOverTheirPrecisionOpeningsAndToTheAdvance) {
  struct Case {
    int theirs;
    const char* auction;
    bool applies;
  };
  const Case cases[] = {
      {PRECISION, "P 1C", true},          {PRECISION, "P 2C", true},   {PRECISION, "P 2D", true},
      {PRECISION, "P 1D", false},         {STANDARD_AMERICAN, "P 1C", false},
      {PRECISION, "P 1C P 1D", false},    {PRECISION, "P 1C X P", true}, {PRECISION, "P 2D 3C P", true},
      {PRECISION, "P 2D X P", false},
  };
  for (const Case& k : cases) {
    CChartBench bench(NORTH);
    bench.System(STANDARD_AMERICAN).Convention(1, BIDDING_SYSTEM, k.theirs).Auction(k.auction);
    EXPECT_EQ(bench.Applies("PDefense", "432.432.Q432.K32"), k.applies) << k.auction;
  }
}

TEST(PDefense, CallsAreDescribed) {
  struct Case {
    const char* auction;
    const char* call;
    const char* described;
    std::vector<std::pair<int, int>> conventions;
  };
  // clang-format off
  const Case cases[] = {
      {"P 1C", "P", "code 0", {}},
      {"P 1C", "X", "code 115 desc 174 A | hcp7-37 H5-13 S5-13", {}},
      {"P 1C", "1NT", "code 115 desc 173 A | C5-13 D5-13", {}},
      {"P 1C", "2D", "code 21 desc 61 | hcp3-9 D6-13 shows D", {kWeakJumps}},
      {"P 1C", "2D", "code 21 desc 62 | tp18-37 pt14-26 D6-13 shows D", {}},
      {"P 1C", "4S", "code 0 | S8-13 shows S", {}},
      {"P 1C", "3NT", "code 0 | shows NT", {}},
      {"P 2C", "2NT", "code 8 | hcp16-18 C2-5 D2-5 H2-4 S2-5 shows NT", {}},
      {"P 2C", "3C", "code 20 | hcp10-37 C5-13 shows C", {}},
      {"P 2C", "3C", "code 9 desc 45 F | hcp5-11 H5-13 S5-13", {kMichaels}},
      {"P 2D", "X", "code 0 | hcp16-37 shows D", {}},
      {"P 2D", "3C", "code 115 desc 175 | hcp0-9 D5-13 shows D", {}},
      {"P 1C X P", "1H", "code 0 | H2-13 shows H", {}},
      {"P 1C X 1D", "1H", "code 0 | H3-13 shows H", {}},
      {"P 1C X P", "3H", "code 0 | H4-13 shows H", {}},
      {"P 1C X P", "4H", "code 0 | H5-13 shows H", {}},
      // A notrump bid names no suit length.
      {"P 1C X P", "1NT", "code 0 | shows NT", {}},
      {"P 2D 3C P", "3D", "code 0 | tp0-15 shows D", {}},
      {"P 2D 3C P", "4D", "code 0 | tp15-17 D4-13 shows D", {}},
      {"P 2D 3C P", "3NT", "code 0 F | tp18-37 D0-3 shows NT", {}},
      {"P 2D 3C X", "XX", "code 0 | any", {}},
  };
  // clang-format on
  for (const Case& k : cases) {
    CChartBench bench(NORTH);
    bench.System(STANDARD_AMERICAN).Convention(1, BIDDING_SYSTEM, PRECISION);
    for (const auto& [slot, value] : k.conventions) bench.Convention(0, slot, value);
    bench.Auction(k.auction);
    EXPECT_EQ(chart_bench::Described(bench.InterpretWith("PDefense", CallOf(k.call))), k.described)
        << k.auction << " " << k.call;
  }
}

}  // namespace
