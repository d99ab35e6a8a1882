// Calls that a club player calls plainly wrong, by kind: a table of hands per kind with the
// auction, the call the registry's chart now makes and, where it matters, the leaf; every call
// here is also checked against its own interpretation (the fit check of the chart bench).

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "profile/BiddingConventionTables.h"
#include "tests/flowcharts/bench/ChartBench.h"

namespace {

using namespace ConvSlot;
using namespace ConvValue;
using chart_bench::CChartBench;
using chart_bench::sChartReport;

using TConventions = std::vector<std::pair<int, int>>;

struct WrongCallCase {
  const char* what;
  int system;
  TConventions conventions;
  const char* auction;  // dealer North; the hand is the seat on turn
  const char* hand;     // spades first
  const char* call;
  // The reason the call's interpretation leaves the hand out, where the chart's rule stands.
  const char* misfit = "";
};

// Both partnerships on the system's whole convention card, as the program deals it out.
sChartReport ChooseFor(const WrongCallCase& c) {
  CChartBench bench;
  bench.System(c.system);
  for (int p = 0; p < 2; ++p) bench.Profile(p).m_biddingConventions.mResetForSystem(c.system);
  for (const auto& [slot, value] : c.conventions) bench.Convention(slot, value);
  bench.Auction(c.auction);
  return bench.Choose(c.hand);
}

void Check(const std::vector<WrongCallCase>& cases) {
  for (const WrongCallCase& c : cases) {
    const sChartReport r = ChooseFor(c);
    EXPECT_EQ(r.mCallText(), c.call) << c.what << " (" << r.mLeaf() << ")";
    EXPECT_EQ(r.misfit, c.misfit) << c.what << " (" << r.mLeaf() << ")";
  }
}

constexpr int SA = STANDARD_AMERICAN;
const std::pair<int, int> kJacoby{JACOBY_TRANSFERS, IS_ON};
const std::pair<int, int> kForumDTwoSuiters{DELAYED_TWO_SUITER, FORUM_D_TWO_SUITERS};

// After the transfer, five-five in the majors shows the second major even below 8 HCP when the
// shape brings game or an invitation in view; notrump would bury it. When RHO's bid takes the
// completion away, three-card support completes at the next level.
TEST(PlainlyWrongCalls, TransferContinuationsShowTheMajors) {
  Check({
      {"five-five, 7 HCP, after the heart transfer", SA, {kJacoby}, "1NT P 2D P 2H P", "KJ876.QJ942.32.5", "2S"},
      {"five-five, 7 HCP, after the spade transfer", SA, {kJacoby}, "1NT P 2H P 2S P", "KJ876.QJ942.32.5", "3H"},
      {"five-five, 6 HCP and a singleton", SA, {kJacoby}, "1NT P 2D P 2H P", "Q9876.KJ876.5.32", "2S"},
      {"over RHO's 2S, three hearts", SA, {kJacoby}, "1NT P 2D 2S", "A3.Q97.KJ86.AQT8", "3H"},
      {"over RHO's 3C, three spades", SA, {kJacoby}, "1NT P 2H 3C", "KQ4.A32.KJ86.Q32", "3S"},
      {"over RHO's 2S, a doubleton passes", SA, {kJacoby}, "1NT P 2D 2S", "AQ3.K3.KJ32.Q432", "P"},
  });
}

// A long strong minor opposite 1NT counts its playing tricks like a six-card major: seven
// diamonds to the ace-king make game likely with 7 HCP.
TEST(PlainlyWrongCalls, ALongStrongMinorOpposite1NTIsNotPassed) {
  Check({
      {"seven diamonds to the ace-king", SAYC, {}, "1NT P", "654.3.AK98652.T7", "3NT"},
      {"seven diamonds to the ace-queen-jack", SAYC, {}, "1NT P", "T54.3.AQJ8652.72", "3NT"},
  });
}

// Missing stoppers: notrump over an overcall, or after partner's fourth suit, needs a stopper in
// the suit; 1NT needs two cards in partner's four-card suit.
TEST(PlainlyWrongCalls, NotrumpNeedsItsStoppersAndPartnersSuit) {
  Check({
      {"1NT over 1S without a spade stopper", SA, {}, "1H 1S", "432.32.KJ32.KJ32", "P"},
      {"1NT over 1S without a spade stopper, clubs opened", SA, {}, "1C 1S", "432.K32.Q432.KJ2", "P"},
      // With no notrump the last resort's four-card suit is rebid, which reads as five.
      {"after the fourth suit, no diamond stopper", SA, {}, "1C P 1H P 1S P 2D P", "AQ32.K2.432.KQ32", "2S",
       "length of spades 4 not in 5-13"},
      {"after the fourth suit, a diamond stopper", SA, {}, "1C P 1H P 1S P 2D P", "AQ32.K2.Q32.KJ32", "3NT"},
      {"a singleton in partner's hearts: the diamonds, not 1NT", SA, {}, "1C P 1D P 1H P", "KQ3.2.KJ432.J432", "2D"},
      {"a singleton heart and four spades: the diamonds, not 1NT", SA, {}, "1C P 1D P 1H P", "KQ32.2.KJ432.J32", "2D"},
  });
}

// Forum D: partner's two-suiter (2NT over the response to a one-level opening, the cue bid of the
// opening suit) is forcing; I choose one of partner's suits.
TEST(PlainlyWrongCalls, ForumDTwoSuitersChoosePartnersSuit) {
  Check({
      {"2NT over 1H-1S, three cards in each minor", FORUM_D, {kForumDTwoSuiters}, "1H P 1S 2NT P", "K432.432.K32.Q32", "3C"},
      {"2NT over 1H-1S, long clubs", FORUM_D, {kForumDTwoSuiters}, "1H P 1S 2NT P", "K432.32.32.Q5432", "3C"},
      {"2C over 1C-1S, three hearts", FORUM_D, {kForumDTwoSuiters}, "1C P 1S 2C P", "Q32.K32.5432.432", "2H"},
  });
}

// After a two-over-one response opener's new suit forces one round, so partner bids again.
TEST(PlainlyWrongCalls, OpenersNewSuitAfterATwoOverOneResponseForces) {
  for (const char* auction : {"1S P 2C P 2H", "1S P 2D P 2H", "1H P 2C P 2D", "1D P 2C P 2H"}) {
    CChartBench bench;
    bench.System(SA).Auction(auction);
    EXPECT_TRUE(bench.Info(4).m_Forcing) << auction;
  }
}

// Without the fourth-suit convention a passed hand's new suit is natural: it shows the suit and
// forces nothing.
TEST(PlainlyWrongCalls, APassedHandsFourthSuitIsNatural) {
  const std::pair<const char*, int> cases[] = {{"P P 1D P 1H P 1S P 2C", CLUBS}, {"P P 1C P 1H P 1S P 2D", DIAMONDS}};
  for (const auto& [auction, suit] : cases) {
    CChartBench bench;
    bench.System(SA).Auction(auction);
    const CEngineCallInfo& info = bench.Info(8);
    EXPECT_EQ(info.m_EngineCode, 2) << auction;
    EXPECT_FALSE(info.m_Forcing) << auction;
    EXPECT_FALSE(info.m_Alert) << auction;
    EXPECT_GE(info.mGetEnvelope().m_Length[suit].min, 4) << auction;
  }
}

}  // namespace

