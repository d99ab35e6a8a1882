// Calls that a club player calls plainly wrong, one kind per test: the call the registry's chart
// now makes for the hand, that its interpretation admits the hand, and where the auction goes on,
// what partner makes of it.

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

constexpr int SA = STANDARD_AMERICAN;
const std::pair<int, int> kWeakTwos{TWO_LEVEL_OPENINGS, WEAK_TWOS};
const std::pair<int, int> kJacoby{JACOBY_TRANSFERS, IS_ON};
const std::pair<int, int> kGsf{GSF_CONVENTION, IS_ON};

struct CallCase {
  const char* what;
  std::vector<std::pair<int, int>> conventions;
  const char* auction;  // dealer North
  const char* hand;     // spades first
  const char* call;
};

sChartReport Choose(const std::vector<std::pair<int, int>>& conventions, const char* auction, const char* hand) {
  CChartBench bench;
  bench.System(SA);
  for (const auto& [slot, value] : conventions) bench.Convention(slot, value);
  bench.Auction(auction);
  return bench.Choose(hand);
}

// The call, and an interpretation that admits the hand that made it.
void CheckCalls(const std::vector<CallCase>& cases) {
  for (const CallCase& c : cases) {
    const sChartReport r = Choose(c.conventions, c.auction, c.hand);
    EXPECT_EQ(r.mCallText(), c.call) << c.what << " (" << r.mLeaf() << ")";
    EXPECT_EQ(r.misfit, "") << c.what << ": " << r.mCallText();
  }
}

// Past the weak branch, a hand with partner's minor and three cards in the other one raised
// partner's minor by bidding the three-card suit, read as four cards. The other minor is bid when
// it holds four cards; with five trumps the jump raise shows the strength.
TEST(WrongCallKinds, MinorHandsRaisePartnersMinorRatherThanBidAThreeCardSuit) {
  CheckCalls({
      {"five clubs, three diamonds, 11 HCP", {}, "1C P", "J8.Q83.K76.KQ953", "3C"},
      {"five diamonds, three clubs, 12 HCP", {}, "1D P", "K4.Q72.AJ875.Q63", "3D"},
      {"five clubs, four diamonds: the new suit", {}, "1C P", "K4.Q72.AJ87.Q963", "1D"},
  });
  for (const char* hand : {"QT3.753.J72.AKQT", "K32.Q32.J32.AQ32"}) {
    const sChartReport r = Choose({}, "1C P", hand);
    EXPECT_EQ(r.mCallText(), "2C") << hand << ": four clubs and three diamonds raise";
  }
}

// Opposite a three-level preempt, with no judging, a strong hand passed unless it fitted
// partner: 3NT with the side suits stopped, and a good suit of six cards bid below game, forcing.
TEST(WrongCallKinds, StrongHandsOppositeAPreemptBidNotrumpOrTheirOwnSuit) {
  CheckCalls({
      {"16 HCP, the side suits stopped", {}, "3C P", "QJ4.AKJ6.KQ5.753", "3NT"},
      {"18 HCP over 3D", {}, "3D P", "AJ5.KQ4.63.AQ52", "3NT"},
      {"six good spades, 19 HCP", {}, "3C P", "AKQT85.K94.A7.Q4", "3S"},
      {"six good hearts over 3C", {}, "3C P", "A4.AKQJ73.K52.J4", "3H"},
      {"no diamond stopper", {}, "3C P", "AQ4.AKJ6.543.K53", "P"},
  });
  const sChartReport r = Choose({}, "3C P", "AKQT85.K94.A7.Q4");
  EXPECT_TRUE(r.interpretation.m_Forcing);
  // The preempter answers the new suit: the raise with two spades, else 3NT with the red suits
  // stopped, else clubs again.
  const std::pair<const char*, const char*> answers[] = {
      {"J3.762.5.KQJ9852", "4S"}, {"2.J53.Q42.KJT9852", "3NT"}, {"2.853.942.AKQT852", "4C"}};
  for (const auto& [opener, call] : answers) {
    const sChartReport answer = Choose({}, "3C P 3S P", opener);
    EXPECT_EQ(answer.mCallText(), call) << opener << " (" << answer.mLeaf() << ")";
  }
}

// With weak twos the artificial 2C is read with 22 points or 20 HCP; a long minor and 18 or 19 HCP
// opened it on the minor's length points. It opens one of the minor.
TEST(WrongCallKinds, EighteenHcpWithALongMinorOpenAtTheOneLevel) {
  CheckCalls({
      {"18 HCP, six clubs", {kWeakTwos}, "", "A.KJ76.A5.AQT965", "1C"},
      {"19 HCP, six diamonds", {kWeakTwos}, "", "K5.A.AKJ874.KJ52", "1D"},
      {"21 HCP, six clubs", {kWeakTwos}, "", "A.KQ76.A5.AKQ965", "2C"},
  });
}

// With transfers a weak hand with five cards in a major and four in the other passed 1NT, as did a
// weak five-five; with a singleton or void it transfers, and passes the completion.
TEST(WrongCallKinds, WeakUnbalancedMajorHandsTransferOver1NT) {
  CheckCalls({
      {"five spades, four hearts, a singleton", {kJacoby}, "1NT P", "KJ765.T942.8.954", "2H"},
      {"five hearts, four spades, a void", {kJacoby}, "1NT P", "J942.Q8765.-.9542", "2D"},
      {"five-five, weak", {kJacoby}, "1NT P", "Q8654.J9743.5.32", "2D"},
      {"five spades, four hearts, no singleton", {kJacoby}, "1NT P", "KJ765.T942.85.95", "P"},
  });
  for (const auto& [auction, hand] :
       {std::pair{"1NT P 2H P 2S P", "KJ765.T942.8.954"}, std::pair{"1NT P 2D P 2H P", "Q8654.J9743.5.32"}}) {
    const sChartReport r = Choose({kJacoby}, auction, hand);
    EXPECT_EQ(r.mCallText(), "P") << hand << " (" << r.mLeaf() << ")";
  }
}

// The strength-showing cue bid of the answers to an overcall carries the code of a
// control-showing cue bid; the Precision cue-bid chart took the part-score auction that follows
// for a slam auction and bid controls.
TEST(WrongCallKinds, TheCueRaiseOfAnOvercallStartsNoControlBidding) {
  const CallCase cases[] = {
      {"four hearts after the cue", {}, "1C 1H P 2C P 2H P", "KQ4.KJ86.Q875.K6", "4H"},
      {"three spades after the cue", {}, "1D 1S P 2D P 2S P", "KJ5.A84.Q63.KJ72", "4S"},
  };
  for (const CallCase& c : cases) {
    const sChartReport r = Choose(c.conventions, c.auction, c.hand);
    EXPECT_EQ(r.mCallText(), c.call) << c.what << " (" << r.mLeaf() << ")";
    EXPECT_FALSE(r.mReached("PCuebid", "RootNode")) << c.what;
  }
}

// Partner's jump to 5NT straight over our suit opening agrees the suit and asks for its top
// honours: two of them bid the grand slam.
TEST(WrongCallKinds, AJumpTo5NTOverASuitOpeningIsTheGrandSlamForce) {
  CheckCalls({
      {"ace and king of spades", {kGsf}, "1S P 5NT P", "AKJ752.K3.KQ4.32", "7S"},
      {"ace, king and queen of hearts", {kGsf}, "1H P 5NT P", "Q4.AKQ85.K72.J63", "7H"},
  });
  CChartBench bench;
  bench.System(SA).Convention(GSF_CONVENTION, IS_ON).Auction("1S P 5NT");
  EXPECT_EQ(bench.Info(2).m_EngineCode, 18);
  // Without the agreement 5NT stays a plain notrump bid.
  CChartBench plain;
  plain.System(SA).Auction("1S P 5NT");
  EXPECT_NE(plain.Info(2).m_EngineCode, 18);
}

}  // namespace
