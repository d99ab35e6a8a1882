// The Precision asking bids: the Gamma answers by top honours and length, the asker's control ask
// or sign-off, the Epsilon answers, the repeated asks and the closing calls; with Epsilon asks
// off the constructive chart chooses the asker's call and gives its meaning.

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

const precision_test::TConventions kAsks = {{GAMMA_TRUMP_ASK, IS_ON}, {EPSILON_CONTROL_ASK, IS_ON}};
const precision_test::TConventions kGammaOnly = {{GAMMA_TRUMP_ASK, IS_ON}};

// South answers, North asks: 1C by North, 1H by South, the Gamma ask 2H.
constexpr const char* kGamma = "1C P 1H P 2H P";

const std::vector<sTreeCase>& Cases() {
  // clang-format off
  static const std::vector<sTreeCase> cases = {
      {"Gamma: no top honour, step 1", kGamma, "K32.J9876.K32.A2", "2S", "PTrAsk/gammaAsk", "y", kAsks},
      {"Gamma: one top honour, five cards, step 2", kGamma, "K32.Q9876.K32.A2", "2NT", "PTrAsk/gammaAsk", "y", kAsks},
      {"Gamma: two top honours, five cards, step 3", kGamma, "K32.KQ876.K32.32", "3C", "PTrAsk/gammaAsk", "y", kAsks},
      {"Gamma: one top honour, six cards, step 4", kGamma, "K2.Q98765.K32.32", "3D", "PTrAsk/gammaAsk", "y", kAsks},
      {"Gamma: two top honours, six cards, step 5", kGamma, "K2.AQ8765.J32.32", "3H", "PTrAsk/gammaAsk", "y", kAsks},
      {"Gamma: three top honours, step 6", kGamma, "32.AKQ76.J32.432", "3S", "PTrAsk/gammaAsk", "y", kAsks},
      {"Gamma: one top honour, seven cards answers as six", kGamma, "2.Q987654.K32.32", "3D", "PTrAsk/gammaAsk", "y", kAsks},
      {"asker: three honours shown, side losers: the control ask", "1C P 1H P 2H P 3S P", "AK32.432.AKQ2.K2", "4C", "PTrAsk/gammaResponse2", "nyy", kAsks},
      {"asker: no top honour between the hands signs off", "1C P 1H P 2H P 2S P", "AK32.432.AKQ2.K2", "4H", "PTrAsk/gammaResponse2", "nyy", kAsks},
      {"asker without Epsilon asks: the constructive chart", "1C P 1H P 2H P 2S P", "AK32.432.AKQ2.K2", "4H", "Constr1/BidMajorGame", "nynnnnnnnnynynn", kGammaOnly},
      {"Epsilon: a club void, step 4", "1C P 1H P 2H P 2S P 3C P", "K432.QJ876.KQ32.-", "3NT", "PTrAsk/epsilonAsk", "nny", kAsks},
      {"Epsilon: ace and king, step 5", "1C P 1H P 2H P 2S P 3C P", "432.QJ876.2.AK32", "4C", "PTrAsk/epsilonAsk", "nny", kAsks},
      {"Epsilon: the ace alone, step 4", "1C P 1H P 2H P 2S P 3C P", "432.QJ876.32.A32", "3NT", "PTrAsk/epsilonAsk", "nny", kAsks},
      {"Epsilon: the king, step 3", "1C P 1H P 2H P 2S P 3C P", "A32.QJ876.J32.K2", "3S", "PTrAsk/epsilonAsk", "nny", kAsks},
      {"Epsilon: a doubleton, step 2", "1C P 1H P 2H P 2S P 3C P", "A432.QJ87.KJ2.32", "3H", "PTrAsk/epsilonAsk", "nny", kAsks},
      {"Epsilon: three small, step 1", "1C P 1H P 2H P 2S P 3C P", "A32.QJ876.K2.432", "3D", "PTrAsk/epsilonAsk", "nny", kAsks},
      {"repeated Gamma ask, five hearts: step 1", "1C P 1H P 2H P 2S P 3H P", "K32.J9876.K32.A2", "3S", "PTrAsk/gammaRepeat", "nnnyy", kAsks},
      {"repeated Gamma ask, six hearts: step 2", "1C P 1H P 2H P 2S P 3H P", "K2.J98765.K32.A2", "3NT", "PTrAsk/gammaRepeat", "nnnyy", kAsks},
      {"repeated Epsilon ask, the ace doubleton: step 3", "1C P 1H P 2H P 2S P 3C P 3D P 4C P", "K432.QJ876.KQ2.A", "4S", "PTrAsk/epsilonRepeat", "nnnyn", kAsks},
      {"after the second Epsilon answer: the bound", "1C P 1H P 2H P 2S P 3C P 3D P 4C P 4D P", "AK32.432.AKQ2.K2", "5C", "PTrAsk/noEpsilonRepeatAsk", "nnnny", kAsks},
      {"after an Epsilon answer, 20 points: sign-off", "1C P 1H P 2H P 2S P 3C P 3D P", "AK32.K32.AKQ2.32", "3H", "PTrAsk/signOff", "nnnnny", kAsks},
      {"after an Epsilon answer, 22 points: 4NT", "1C P 1H P 2H P 2S P 3C P 3D P", "AK32.K32.AKQ2.A2", "4NT", "PTrAsk/4NT", "nnnnnn", kAsks},
  };
  // clang-format on
  return cases;
}

// Calls whose description rightly leaves the hand out: the asker signs off in game for want of
// top trump honours whatever his strength, and the game is described as at most 19 points (also
// when the constructive chart chooses it).
const std::vector<std::string> kFitExceptions = {
    "asker: no top honour between the hands signs off",
    "asker without Epsilon asks: the constructive chart",
};

TEST(PTrAsk, TreeCasesReachEveryNode) {
  const std::vector<chart_bench::sChartReport> reports =
      precision_test::CheckTreeCases("PTrAsk", PTrAskChartShapes(), Cases(), kFitExceptions);
  EXPECT_EQ(precision_test::UnreachedNodes("PTrAsk", PTrAskChartShapes(), reports), std::vector<std::string>{});
}

// The step-6 answer means three top honours and nothing else: the answerer gives it with all
// three, never with one or two honours in a long suit, and the asker counts three for it.
TEST(PTrAsk, TheSixthGammaStepMeansThreeTopHonoursOnBothSides) {
  for (const char* hand : {"2.Q987654.K32.32", "2.AQ98765.K32.32", "-.KJ987654.K32.32", "32.Q9.K32.AJ432"}) {
    CChartBench answerer(NORTH);
    answerer.System(PRECISION).Convention(GAMMA_TRUMP_ASK, IS_ON).Auction(kGamma);
    EXPECT_NE(answerer.Run("PTrAsk", hand).mCallText(), "3S") << hand;
  }
  // Three honours from partner and none of mine: the ask goes on; none from partner: sign-off.
  CChartBench asker(NORTH);
  asker.System(PRECISION).Convention(GAMMA_TRUMP_ASK, IS_ON).Convention(EPSILON_CONTROL_ASK, IS_ON);
  asker.Auction("1C P 1H P 2H P 3S P");
  EXPECT_EQ(asker.Run("PTrAsk", "AKQ2.432.AK32.K2").mCallText(), "4C");
  CChartBench fiveLength(NORTH);
  fiveLength.System(PRECISION).Convention(GAMMA_TRUMP_ASK, IS_ON).Convention(EPSILON_CONTROL_ASK, IS_ON);
  fiveLength.Auction("1C P 1H P 2H P 2NT P");  // one honour
  EXPECT_EQ(fiveLength.Run("PTrAsk", "AKQ2.432.AK32.K2").mCallText(), "4H");
}

TEST(PTrAsk, AppliesToTheCodesOfTheAsksAndAnswers) {
  precision_test::CheckApplies(
      "PTrAsk", "K32.J9876.K32.A2",
      {{kGamma, true}, {"1C P 1H P 2H X", false}, {"1C P 1H P 2H P 2S P", true}, {"1C P 1H P 1NT P", false}},
      {{GAMMA_TRUMP_ASK, IS_ON}});
}

TEST(PTrAsk, AsksAndAnswersAreDescribed) {
  precision_test::CheckDescriptions(
      "PTrAsk", {
                    {kAsks, kGamma, "P", "code 0"},
                    {kAsks, kGamma, "2S", "code 107 desc 136 A | any"},
                    {kAsks, kGamma, "2NT", "code 107 desc 136 A | H0-5"},
                    {kAsks, kGamma, "3D", "code 107 desc 136 A | H6-13"},
                    {kAsks, kGamma, "3H", "code 107 desc 136 A | H6-13"},
                    {kAsks, "1C P 1H P 2H P 2S P 3C P", "3D", "code 109 desc 138 A | C3-13"},
                    {kAsks, "1C P 1H P 2H P 2S P 3C P", "3H", "code 109 desc 138 A | Csrc+"},
                    {kAsks, "1C P 1H P 2H P 2S P 3C P", "3S", "code 109 desc 138 A | Cfrc+"},
                    {kAsks, "1C P 1H P 2H P 2S P 3C P", "3NT", "code 109 desc 138 A | Cfrc+ Csrc+"},
                    {kAsks, "1C P 1H P 2H P 2S P 3H P", "3S", "code 107 desc 136 A | any"},
                    {kAsks, "1C P 1H P 2H P 2S P 3H P", "3NT", "code 107 desc 136 A | H6-13"},
                    {kAsks, "1C P 1H P 2H P 2S P 3C P 3D P 4C P", "4D", "code 109 desc 138 A | C0-2"},
                    {kAsks, "1C P 1H P 2H P 2S P", "3H", "code 110 A"},
                    {kAsks, "1C P 1H P 2H P 2S P", "3C", "code 108 desc 137 A"},
                    {kAsks, "1C P 1H P 2H P 2S P", "3NT", "code 0 | tp0-19 shows NT"},
                    {kAsks, "1C P 1H P 2H P 2S P", "4H", "code 0 | tp0-19 shows H"},
                    {kAsks, "1C P 1H P 2H P 2S P 3C P 3D P", "4C", "code 110 A"},
                    {kAsks, "1C P 1H P 2H P 2S P 3C P 3D P", "4NT", "code 14 | shows NT"},
                    {kAsks, "1C P 1H P 2H P 2S P 3C P 3D P", "4D", "code 108 desc 137 A"},
                });
  // With Epsilon asks off, the asker's new suit is the constructive chart's.
  CChartBench off(NORTH);
  off.System(PRECISION).Convention(GAMMA_TRUMP_ASK, IS_ON).Auction("1C P 1H P 2H P 2S P");
  EXPECT_EQ(chart_bench::Described(off.InterpretWith("PTrAsk", CallOf("3C"))),
            chart_bench::Described(off.InterpretWith("Constr1", CallOf("3C"))));
}

}  // namespace
