// Calls that a club player calls plainly wrong, by kind: a table of hands per kind with the
// auction, the call the registry's chart now makes and, where it matters, the leaf; every call
// here is also checked against its own interpretation (the fit check of the chart bench), and
// where the auction goes on, what partner makes of it.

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
const std::pair<int, int> kWeakTwos{TWO_LEVEL_OPENINGS, WEAK_TWOS};
const std::pair<int, int> kGsf{GSF_CONVENTION, IS_ON};

// A Standard American case on the given conventions, for the checks that follow a call.
sChartReport ChooseSA(const TConventions& conventions, const char* auction, const char* hand) {
  return ChooseFor({"", SA, conventions, auction, hand, ""});
}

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

// Past the weak branch, a hand with partner's minor and three cards in the other one raised
// partner's minor by bidding the three-card suit, read as four cards. The other minor is bid when
// it holds four cards; with five trumps the jump raise shows the strength.
TEST(PlainlyWrongCalls, MinorHandsRaisePartnersMinorRatherThanBidAThreeCardSuit) {
  Check({
      {"five clubs, three diamonds, 11 HCP", SA, {}, "1C P", "J8.Q83.K76.KQ953", "3C"},
      {"five diamonds, three clubs, 12 HCP", SA, {}, "1D P", "K4.Q72.AJ875.Q63", "3D"},
      {"five clubs, four diamonds: the new suit", SA, {}, "1C P", "K4.Q72.AJ87.Q963", "1D"},
  });
  // Four trumps and 12 HCP jump too: the single raise they made was read as at most 10.
  for (const char* hand : {"QT3.753.J72.AKQT", "K32.Q32.J32.AQ32"}) {
    const sChartReport r = ChooseSA({}, "1C P", hand);
    EXPECT_EQ(r.mCallText(), "3C") << hand << ": four clubs and three diamonds raise";
    EXPECT_EQ(r.misfit, "") << hand;
  }
}

// Opposite a three-level preempt, with no judging, a strong hand passed unless it fitted
// partner: 3NT with the side suits stopped, and a good suit of six cards bid below game, forcing.
TEST(PlainlyWrongCalls, StrongHandsOppositeAPreemptBidNotrumpOrTheirOwnSuit) {
  Check({
      {"16 HCP, the side suits stopped", SA, {}, "3C P", "QJ4.AKJ6.KQ5.753", "3NT"},
      {"18 HCP over 3D", SA, {}, "3D P", "AJ5.KQ4.63.AQ52", "3NT"},
      {"six good spades, 19 HCP", SA, {}, "3C P", "AKQT85.K94.A7.Q4", "3S"},
      {"six good hearts over 3C", SA, {}, "3C P", "A4.AKQJ73.K52.J4", "3H"},
      {"no diamond stopper", SA, {}, "3C P", "AQ4.AKJ6.543.K53", "P"},
  });
  const sChartReport r = ChooseSA({}, "3C P", "AKQT85.K94.A7.Q4");
  EXPECT_TRUE(r.interpretation.m_Forcing);
  // The preempter answers the new suit: the raise with two spades, else 3NT with the red suits
  // stopped, else clubs again.
  const std::pair<const char*, const char*> answers[] = {
      {"J3.762.5.KQJ9852", "4S"}, {"2.J53.Q42.KJT9852", "3NT"}, {"2.853.942.AKQT852", "4C"}};
  for (const auto& [opener, call] : answers) {
    const sChartReport answer = ChooseSA({}, "3C P 3S P", opener);
    EXPECT_EQ(answer.mCallText(), call) << opener << " (" << answer.mLeaf() << ")";
  }
}

// With weak twos the artificial 2C is read with 22 points or 20 HCP; a long minor and 18 or 19 HCP
// opened it on the minor's length points. It opens one of the minor.
TEST(PlainlyWrongCalls, EighteenHcpWithALongMinorOpenAtTheOneLevel) {
  Check({
      {"18 HCP, six clubs", SA, {kWeakTwos}, "", "A.KJ76.A5.AQT965", "1C"},
      {"19 HCP, six diamonds", SA, {kWeakTwos}, "", "K5.A.AKJ874.KJ52", "1D"},
      {"21 HCP, six clubs", SA, {kWeakTwos}, "", "A.KQ76.A5.AKQ965", "2C"},
  });
}

// With transfers a weak hand with five cards in a major and four in the other passed 1NT, as did a
// weak five-five; with a singleton or void it transfers, and passes the completion.
TEST(PlainlyWrongCalls, WeakUnbalancedMajorHandsTransferOver1NT) {
  Check({
      {"five spades, four hearts, a singleton", SA, {kJacoby}, "1NT P", "KJ765.T942.8.954", "2H"},
      {"five hearts, four spades, a void", SA, {kJacoby}, "1NT P", "J942.Q8765.-.9542", "2D"},
      {"five-five, weak", SA, {kJacoby}, "1NT P", "Q8654.J9743.5.32", "2D"},
      {"five spades, four hearts, no singleton", SA, {kJacoby}, "1NT P", "KJ765.T942.85.95", "P"},
  });
  for (const auto& [auction, hand] :
       {std::pair{"1NT P 2H P 2S P", "KJ765.T942.8.954"}, std::pair{"1NT P 2D P 2H P", "Q8654.J9743.5.32"}}) {
    const sChartReport r = ChooseSA({kJacoby}, auction, hand);
    EXPECT_EQ(r.mCallText(), "P") << hand << " (" << r.mLeaf() << ")";
  }
}

// The strength-showing cue bid of the answers to an overcall carries the code of a
// control-showing cue bid; the Precision cue-bid chart took the part-score auction that follows
// for a slam auction and bid controls.
TEST(PlainlyWrongCalls, TheCueRaiseOfAnOvercallStartsNoControlBidding) {
  const WrongCallCase cases[] = {
      // The one-level overcall is read from 10 total points as the tree bids it, so opposite the
      // minimum rebid these hands invite (they bid game while it was read from 12).
      {"four hearts after the cue", SA, {}, "1C 1H P 2C P 2H P", "KQ4.KJ86.Q875.K6", "3H"},
      {"three spades after the cue", SA, {}, "1D 1S P 2D P 2S P", "KJ5.A84.Q63.KJ72", "3S"},
  };
  for (const WrongCallCase& c : cases) {
    const sChartReport r = ChooseFor(c);
    EXPECT_EQ(r.mCallText(), c.call) << c.what << " (" << r.mLeaf() << ")";
    EXPECT_FALSE(r.mReached("PCuebid", "RootNode")) << c.what;
  }
}

// Partner's jump to 5NT straight over our suit opening agrees the suit and asks for its top
// honours: two of them bid the grand slam.
TEST(PlainlyWrongCalls, AJumpTo5NTOverASuitOpeningIsTheGrandSlamForce) {
  Check({
      {"ace and king of spades", SA, {kGsf}, "1S P 5NT P", "AKJ752.K3.KQ4.32", "7S"},
      {"ace, king and queen of hearts", SA, {kGsf}, "1H P 5NT P", "Q4.AKQ85.K72.J63", "7H"},
  });
  CChartBench bench;
  bench.System(SA).Convention(GSF_CONVENTION, IS_ON).Auction("1S P 5NT");
  EXPECT_EQ(bench.Info(2).m_EngineCode, 18);
  // Without the agreement 5NT stays a plain notrump bid.
  CChartBench plain;
  plain.System(SA).Auction("1S P 5NT");
  EXPECT_NE(plain.Info(2).m_EngineCode, 18);
}

// Responder's jump to three of partner's major after the opponents came in invites game up to
// one point short of it (game starts at 26 combined); the raise made on 12 points was read as
// 9-11, leaving 12 in neither the invitation nor game.
TEST(PlainlyWrongCalls, TheCompetitiveThreeLevelRaiseHoldsTwelvePoints) {
  Check({
      {"12 points and three hearts after 1H-1S-2D", SA, {}, "1H P 1S 2D P P", "A6542.QT7.875.KQ", "3H"},
      {"12 points and three spades after 1S-2C-2S", SA, {}, "1S P 2C X 2S P", "652.J7.K97.AQJ97", "3S"},
  });
}

}  // namespace

// A raise of partner's weak jump overcall to three is preemptive by agreement; the invitational
// raise was made on 16 points and read as 0-10. Game values bid game, the rest pass or preempt.
TEST(PlainlyWrongCalls, AWeakJumpOvercallIsRaisedToThreeOnlyToPreempt) {
  Check({
      {"16 HCP, three hearts", SAYC, {}, "1C 2H P", "A32.KJ2.AQ32.Q32", "4H"},
      {"17 HCP, three hearts", SAYC, {}, "1C 2H P", "A32.AJ2.AQ32.Q32", "4H"},
      {"16 HCP, three spades", SAYC, {}, "1D 2S P", "KJ2.A32.Q432.AQ2", "4S"},
      {"15 HCP, no game opposite 6 to 10", SAYC, {}, "1C 2H P", "A32.K32.AK32.432", "P"},
      {"a weak hand preempts", SAYC, {}, "1C 2H P", "A32.Q32.5432.432", "3H"},
  });
}

// After partner's negative double and the opponents' raise, the cheapest bid in the doubler's
// major is the minimum; an invitational hand had no other call and so no route to game. It jumps
// to three, which partner raises to game with a maximum.
TEST(PlainlyWrongCalls, AnInvitationOppositeANegativeDoubleJumpsInTheMajor) {
  Check({
      {"17 HCP and four spades, La Majeure", LA_MAJEURE, {}, "1D 1H X 2H", "AK84.54.KQ42.AJT", "3S"},
      {"19 total points and four spades, La Majeure", LA_MAJEURE, {}, "1D 1H X 2H", "AK84.5.KQ942.AJT", "3S"},
      {"15 HCP and four spades", SAYC, {}, "1D 1H X 2H", "AK84.54.K942.AJT", "3S"},
      {"14 HCP and four spades", SAYC, {}, "1D 1H X 2H", "AK84.54.Q942.AJT", "3S"},
  });
  const std::pair<const char*, const char*> answers[] = {{"QJ52.32.A32.Q432", "4S"}, {"Q952.32.832.Q432", "P"}};
  for (const auto& [doubler, call] : answers) {
    const sChartReport r = ChooseFor({"", LA_MAJEURE, {}, "1D 1H X 2H 3S P", doubler, ""});
    EXPECT_EQ(r.mCallText(), call) << doubler << " (" << r.mLeaf() << ")";
  }
}

// The jump to 2NT after a one-over-one response denies a four-card major that can still be bid
// at the one level; it was bid first and so hid the major. A balanced hand bids the major at the
// one level (the jump shift shows five cards in the suit opened); the top of the 1NT range with a
// five-card major still jumps to 2NT, which now reads from there.
TEST(PlainlyWrongCalls, TheTwoNotrumpRebidLeavesAFourCardMajorToItsOwnBid) {
  Check({
      {"18 HCP balanced, four spades", SAYC, {}, "1D P 1H P", "AQ32.K32.AQ5.KJ3", "1S"},
      {"19 HCP, four spades and a doubleton", SAYC, {}, "1D P 1H P", "AQ32.K2.AQ5.KJ32", "1S"},
      {"18 HCP, four hearts over 1D", SA, {}, "1C P 1D P", "AK8.K875.Q95.AQ5", "1H"},
      {"18 HCP balanced, no four-card major", SAYC, {}, "1D P 1H P", "AQ3.K32.AQ5.KJ32", "2NT"},
      {"17 HCP and five hearts", SAYC, {}, "1H P 1S P", "KQ2.AQJ54.K32.A2", "2NT"},
  });
}

// La Majeure's strong two in a major forces one round; the weakest hands passed it. They answer
// the negative 2NT, which reads without a floor.
TEST(PlainlyWrongCalls, LaMajeuresStrongTwoIsNotPassed) {
  Check({
      {"3 HCP, two-card support", LA_MAJEURE, {}, "2H P", "K.732.T863.98765", "2NT"},
      {"a yarborough", LA_MAJEURE, {}, "2S P", "543.432.5432.432", "2NT"},
      {"overcalled, the obligation is gone", LA_MAJEURE, {}, "2S 3C", "5432.32.5432.432", "P"},
  });
}
