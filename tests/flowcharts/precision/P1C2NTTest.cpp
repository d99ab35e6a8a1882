// After 1C-2NT and 1C-3NT: the opener's ask or long suit, the answers to 3C by the 4-4-4-1,
// Tavik or Stayman scheme, and the opener after 3NT in every seat; the table of cases reaches
// every node.

#include <gtest/gtest.h>

#include "flowcharts/precision/PrecisionCharts.h"
#include "profile/BiddingConventionTables.h"
#include "tests/flowcharts/precision/PrecisionTestSupport.h"

using namespace ConvSlot;
using namespace ConvValue;
using precision_test::sTreeCase;

namespace {

const precision_test::TConventions kTavik = {{TAVIK, IS_ON}};
// This setting changes both sides of the ask. The opener's 3C is reached by nyy, with no answer
// about shape on the way, and the responder then names the singleton by code: 3D for a short
// heart, 3NT for a short diamond, so the suit bid is not the short one.
const precision_test::TConventions kImpossible = {{FOUR_FOUR_FOUR_ONE, IMPOSSIBLE_NEGATIVE_TWO_NT}};

// The first answer in a path separates 3NT (y) from 2NT (n). After 2NT without the 4-4-4-1
// setting, the third tells the opener's turn (nny) from the answer to 3C (nnn), and the fourth
// picks ask or long suit for the opener, Tavik or Stayman for the responder. After 3NT the calls
// do not rise with strength: 16 HCP bids 4NT, 18 bids 6NT and 22 only 5NT, which is forcing.
const std::vector<sTreeCase>& Cases() {
  // clang-format off
  static const std::vector<sTreeCase> cases = {
      {"4-3-3-3 asks", "1C P 2NT P", "AQ32.K32.KQ3.A32", "3C", "P1C2NT/3C", "nnyy"},
      {"5-3-3-2 with five spades asks", "1C P 2NT P", "AKJ32.K32.KQ2.32", "3C", "P1C2NT/3C", "nnyy"},
      {"5-4-2-2 with five spades: 3S", "1C P 2NT P", "AKJ32.AQ32.K2.32", "3S", "P1C2NT/noRelay", "nnyn"},
      {"six hearts: 3H", "1C P 2NT P", "A2.AKQ432.A2.K32", "3H", "P1C2NT/noRelay", "nnyn"},
      {"six clubs: 3NT", "1C P 2NT P", "A2.K32.A2.KQ5432", "3NT", "P1C2NT/noRelay", "nnyn"},
      {"the 4-4-4-1 ask", "1C P 2NT P", "AQ32.K32.KQ3.A32", "3C", "P1C2NT/3C", "nyy", kImpossible},
      {"4-4-4-1, singleton heart: 3D", "1C P 2NT P 3C P", "KJ52.4.KQ83.A962", "3D", "P1C2NT/shortness", "nyn", kImpossible},
      {"4-4-4-1, singleton diamond: 3NT", "1C P 2NT P 3C P", "KJ52.KQ83.4.A962", "3NT", "P1C2NT/shortness", "nyn", kImpossible},
      {"Tavik: diamonds before hearts", "1C P 2NT P 3C P", "K32.Q432.KQ32.J2", "3D", "P1C2NT/1C_2NT_3CTavik", "nnny", kTavik},
      {"Tavik: no four-card suit outside clubs", "1C P 2NT P 3C P", "K32.Q32.KQ2.J432", "3NT", "P1C2NT/1C_2NT_3CTavik", "nnny", kTavik},
      {"Stayman: both majors, 3H", "1C P 2NT P 3C P", "KJ32.Q432.KQ2.J2", "3H", "P1C2NT/1C_2NT_3CStayman", "nnnn"},
      {"Stayman: no major, 3D", "1C P 2NT P 3C P", "K32.Q32.KQ2.J432", "3D", "P1C2NT/1C_2NT_3CStayman", "nnnn"},
      {"after 3NT in first seat, 16 HCP: 4NT", "1C P 3NT P", "AQ32.K32.KQ3.Q32", "4NT", "P1C2NT/partner3NT", "y"},
      {"after 3NT in second seat, 18 HCP balanced: 6NT", "P 1C P 3NT P", "AQ32.K32.KQ3.A32", "6NT", "P1C2NT/partner3NT", "y"},
      {"after 3NT in third seat, 22 HCP balanced: 5NT", "P P 1C P 3NT P", "AQ32.KQ2.KQ3.AQ2", "5NT", "P1C2NT/partner3NT", "y"},
      {"after 3NT, a singleton and five hearts: 4H", "1C P 3NT P", "A2.AKQ32.KQ32.2", "4H", "P1C2NT/partner3NT", "y"},
      {"after 3NT, a singleton and long clubs: 5C", "1C P 3NT P", "A.K32.KQ3.AQ5432", "5C", "P1C2NT/partner3NT", "y"},
  };
  // clang-format on
  return cases;
}

TEST(P1C2NT, TreeCasesReachEveryNode) {
  // The empty last argument lists no fit exceptions: in this chart no row is excused for a
  // description that leaves its own hand out.
  const std::vector<chart_bench::sChartReport> reports =
      precision_test::CheckTreeCases("P1C2NT", P1C2NTChartShapes(), Cases(), {});
  EXPECT_EQ(precision_test::UnreachedNodes("P1C2NT", P1C2NTChartShapes(), reports), std::vector<std::string>{});
}

// 1C-3NT is the opener's in every seat; the opponents must pass throughout.
TEST(P1C2NT, AppliesToThreeNotrumpInEverySeat) {
  // After 2NT the rule is looser than after 3NT: RHO's double still lets the responder answer 3C.
  // A 3D rebid asks nothing, so the chart does not apply after it.
  precision_test::CheckApplies("P1C2NT", "AQ32.K32.KQ3.A32",
                               {{"1C P 3NT P", true},
                                {"P 1C P 3NT P", true},
                                {"P P 1C P 3NT P", true},
                                {"P P P 1C P 3NT P", true},
                                {"1C P 3NT 4C", false},
                                {"1C 1S 3NT P", false},
                                {"1C P 2NT P", true},
                                {"1C P 2NT X 3C P", true},
                                {"1C P 2NT P 3D P", false}});
}

TEST(P1C2NT, CallsAreDescribed) {
  // The three 3C asks differ in their description number, and the plain and 4-4-4-1 asks share
  // code 0, so the code alone cannot tell them apart. 3NT depends on turn and scheme: from the
  // opener it shows five or more clubs, since 3C is the ask; in answer to 3C it shows a singleton
  // diamond under kImpossible and four or more clubs under kTavik. Tavik's 3S denies four diamonds
  // as well as four hearts, because those suits are bid first; Stayman's 3S denies only hearts.
  precision_test::CheckDescriptions(
      "P1C2NT", {
                    {kTavik, "1C P 2NT P", "3C", "code 116 desc 139 F A"},
                    {{}, "1C P 2NT P", "3C", "code 0 desc 49 F A"},
                    {kImpossible, "1C P 2NT P", "3C", "code 0 desc 132 F A"},
                    {{}, "1C P 2NT P", "3NT", "code 0 | C5-13 shows C"},
                    {{}, "1C P 2NT P", "P", "code 0"},
                    {kImpossible, "1C P 2NT P 3C P", "3D", "code 0 A | C4-4 D4-4 H1-1 S4-4 shows C shows D shows S"},
                    {kImpossible, "1C P 2NT P 3C P", "3NT", "code 0 A | C4-4 D1-1 H4-4 S4-4 shows C shows H shows S"},
                    {kTavik, "1C P 2NT P 3C P", "3S", "code 0 A | D0-3 H0-3 S4-13 shows S"},
                    {kTavik, "1C P 2NT P 3C P", "3NT", "code 0 | C4-13 D0-3 H0-3 S0-3 shows C"},
                    {{}, "1C P 2NT P 3C P", "3S", "code 0 desc 19 | H0-3 S4-13 shows S"},
                    {{}, "1C P 3NT P", "4C", "code 16 desc 16 | tp18-37 hcp18-37"},
                    {{}, "1C P 3NT P", "5NT", "code 0 F | tp21-37 hcp21-37 C2-5 D2-5 H2-5 S2-5 shows NT"},
                    {{}, "1C P 3NT P", "6NT", "code 0 | tp18-20 hcp18-20 C2-5 D2-5 H2-5 S2-5 shows NT"},
                });
}

}  // namespace
