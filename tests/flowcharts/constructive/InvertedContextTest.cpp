// The Inverted chart's context: when the chart applies (an inverted raise of a one-level minor,
// the opponents silent or at the one level, from the responder's second call on), the fields its
// setup derives from the auction, and the stopper count of the compute side.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "flowcharts/constructive/InvertedContext.h"
#include "flowcharts/install/InstallBiddingEngine.h"
#include "tests/flowcharts/constructive/ConstructiveTestSupport.h"

using namespace ConvSlot;
using namespace ConvValue;
using namespace constructive_test;
using chart_bench::CallOf;

namespace {

const std::pair<int, int> kInverted{ONE_MINOR_THREE_MINOR, INVERTED_RAISES};

// The compute context of the seat on turn holding the hand, set up as the tree sees it.
struct Built {
  std::unique_ptr<CBiddingSituation> situation;
  std::vector<int> codes;
  std::unique_ptr<InvertedCompute> c;
};
Built Build(chart_bench::CChartBench& bench, const std::string& hand) {
  Built b;
  b.situation = bench.Table().Situation(hand);
  b.c = std::make_unique<InvertedCompute>(*b.situation, &b.codes);
  b.c->mInitChartContext();
  b.c->mInitComputeContext();
  return b;
}

const char* const kHand = "A32.K32.Q32.J432";

}  // namespace

TEST(InvertedContext, AppliesToInvertedRaiseAuctionsOfTheOpeningSide) {
  InstallBiddingEngine();
  struct Case {
    const char* what;
    bool inverted;
    const char* auction;
    bool applies;
  };
  const Case cases[] = {
      {"the single raise, the responder's second call", true, "1C{c1} P 2C P 2NT P", true},
      {"the jump raise", true, "1C{c1} P 3C P 3H P", true},
      {"one of diamonds", true, "1D{c1} P 2D P 2H P", true},
      {"a one-level overcall", true, "1C{c1} 1S 2C P 2NT P", true},
      {"a double of the opening", true, "1D{c1} X 2D P 2NT P", true},
      {"the opener's later call", true, "1C{c1} P 2C P 2H P 3H P", true},
      {"the opening after three passes", true, "P P P 1C{c1} P 2C P 2NT P", true},
      {"the opening after one pass, the responder on turn", true, "P 1D{c1} P 2D P 2H P", true},
      {"the opponents' turn", true, "1C{c1} P 2C P 2NT P 3NT", false},
      {"inverted raises not played", false, "1C{c1} P 2C P 2NT P", false},
      {"the opener's rebid (too early)", true, "1C{c1} P 2C P", false},
      {"a 1NT overcall", true, "1C{c1} 1NT 2C P 2NT P", false},
      {"a two-level overcall", true, "1D{c1} 2C 2D P 2NT P", false},
      {"a raise to four", true, "1C{c1} P 4C P 5C P", false},
      {"a new suit, not a raise", true, "1C{c1} P 2D P 2NT P", false},
      {"one of a major", true, "1H{c1} P 2H P 2NT P", false},
      {"partner's last call is Blackwood (code 14)", true, "1C{c1} P 2C P 2H P 3H P 4NT{c14} P", false},
      {"partner's last call carries code 16", true, "1C{c1} P 2C P 4NT{c16} P", false},
      {"partner's last call carries code 18", true, "1C{c1} P 2C P 4NT{c18} P", false},
      {"partner's last call carries code 19", true, "1C{c1} P 2C P 4NT{c19} P", false},
  };
  for (const Case& k : cases) {
    chart_bench::CChartBench bench;
    Prepare(bench, STANDARD_AMERICAN, k.inverted ? TConventions{kInverted} : TConventions{}, k.auction);
    EXPECT_EQ(bench.Applies("Inverted", kHand), k.applies) << k.what;
  }
}

TEST(InvertedContext, FindsTheOpeningTheRaiseAndTheRebid) {
  InstallBiddingEngine();
  struct Case {
    const char* auction;
    int openingIndex, openingStrain;
    const char* raise;
    const char* rebid;
    int rebidStrain, partnerLastStrain;
  };
  const Case cases[] = {
      {"1C{c1} P 2C P 2NT P", 0, CLUBS, "2C", "2NT", NOTRUMP, NOTRUMP},
      {"P P 1D{c1} P 3D P 3H P", 2, DIAMONDS, "3D", "3H", HEARTS, HEARTS},
      {"1C{c1} P 2C P X P 3D P", 0, CLUBS, "2C", "X", 5, DIAMONDS},
      {"1C{c1} P 2C 2H X P", 0, CLUBS, "2C", "X", 5, 5},
  };
  for (const Case& k : cases) {
    chart_bench::CChartBench bench;
    Prepare(bench, STANDARD_AMERICAN, {kInverted}, k.auction);
    const Built b = Build(bench, kHand);
    const InvertedContext& c = *b.c;
    EXPECT_EQ(c.m_openingIndex, k.openingIndex) << k.auction;
    EXPECT_EQ(c.m_openingStrain, k.openingStrain) << k.auction;
    EXPECT_EQ(c.m_raiseCall, CallOf(k.raise)) << k.auction;
    EXPECT_EQ(c.m_rebidCall, CallOf(k.rebid)) << k.auction;
    EXPECT_EQ(c.m_rebidStrain, k.rebidStrain) << k.auction;
    EXPECT_EQ(c.m_partnerLastStrain, k.partnerLastStrain) << k.auction;
  }
}

// Partner's 2NT shows the stoppers only from our side's fourth call on; a redouble by partner
// always does; my own 2NT or redouble never does.
TEST(InvertedContext, PartnerShowsStoppersByALater2NTOrARedouble) {
  InstallBiddingEngine();
  struct Case {
    const char* what;
    const char* auction;
    bool showed;
  };
  const Case cases[] = {
      {"partner's 2NT as the rebid", "1C{c1} P 2C P 2NT P", false},
      {"partner's 2NT at our fourth call", "1C{c1} P 2C P 2H P 2S P 2NT P", true},
      {"partner's redouble", "1C{c1} P 2C P 2H X XX P", true},
      {"my own 2NT", "1C{c1} P 2C P 2H P 2NT P 3C P", false},
      {"my own redouble", "1C{c1} P 2C P 2H P 2S X XX P 3C P", false},
  };
  for (const Case& k : cases) {
    chart_bench::CChartBench bench;
    Prepare(bench, STANDARD_AMERICAN, {kInverted}, k.auction);
    EXPECT_EQ(Build(bench, kHand).c->m_partnerShowedStoppers, k.showed) << k.what;
  }
}

TEST(InvertedContext, MarksOurSuitsAndCountsTheUnbidSuitsStopped) {
  InstallBiddingEngine();
  chart_bench::CChartBench bench;
  Prepare(bench, STANDARD_AMERICAN, {kInverted}, "1C{c1,TP12-21} P 2C{TP10} P 2H{TP13} P");
  // Clubs and hearts are ours; spades and diamonds count.
  const Built stopped = Build(bench, "K2.2.Q32.AJ5432");
  EXPECT_TRUE(stopped.c->m_ourSuits[CLUBS]);
  EXPECT_TRUE(stopped.c->m_ourSuits[HEARTS]);
  EXPECT_FALSE(stopped.c->m_ourSuits[DIAMONDS]);
  EXPECT_FALSE(stopped.c->m_ourSuits[SPADES]);
  EXPECT_TRUE(stopped.c->m_unbidSuitsStopped);
  // My shown 10 and partner's 13 (the rebid narrowed the opening's 12 to 21).
  EXPECT_EQ(stopped.c->m_combinedMinTp, 10 + 13);
  EXPECT_FALSE(Build(bench, "Q2.K.Q32.AJ5432").c->m_unbidSuitsStopped);
}

// Kx, Qxx, Jxxx and five small cards are stopped; Qx, Jxx, four small cards, a void and a
// singleton other than the ace are not.
TEST(InvertedContext, TheStopperCountOfTheUnbidSuits) {
  struct Case {
    const char* holding;
    int mask, length;
    bool unstopped;
  };
  constexpr int A = 1 << 12, K = 1 << 11, Q = 1 << 10, J = 1 << 9;
  const Case cases[] = {
      {"A", A, 1, false},       {"K", K, 1, true},       {"Kx", K | 1, 2, false},   {"Qx", Q | 1, 2, true},
      {"Qxx", Q | 3, 3, false}, {"Jxx", J | 3, 3, true}, {"Jxxx", J | 7, 4, false}, {"xxxx", 15, 4, true},
      {"xxxxx", 31, 5, false},  {"void", 0, 0, true},
  };
  for (const Case& k : cases) EXPECT_EQ(inverted::Unstopped(k.mask, k.length), k.unstopped) << k.holding;
}
