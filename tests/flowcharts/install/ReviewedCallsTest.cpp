// Calls seen from outside as wrong for the hand, each checked against the rules of the chart
// that makes it: a table of hands per kind, with the chart, the call and the leaf that makes it.
// Where the chart's rules give the call, the case holds it in place; the reason is beside it.

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "bidding/ComputeChart.h"
#include "bidding/InterpChart.h"
#include "profile/BiddingConventionTables.h"
#include "tests/flowcharts/bench/ChartBench.h"

namespace {

using namespace ConvSlot;
using namespace ConvValue;
using chart_bench::CChartBench;
using chart_bench::sChartReport;

struct ReviewedCase {
  const char* what;
  int system;
  std::vector<std::pair<int, int>> conventions;
  const char* auction;  // dealer North
  const char* chart;
  const char* hand;  // spades first
  const char* call;
  const char* leaf;
};

// The bench with the system, the agreements and the auction so far.
void Prepare(CChartBench& bench, int system, const std::vector<std::pair<int, int>>& conventions, const char* auction) {
  bench.System(system);
  for (const auto& [slot, value] : conventions) bench.Convention(slot, value);
  bench.Auction(auction);
}

sChartReport RunCase(const ReviewedCase& c) {
  CChartBench bench;
  Prepare(bench, c.system, c.conventions, c.auction);
  return bench.Run(c.chart, c.hand);
}

void Check(const std::vector<ReviewedCase>& cases) {
  for (const ReviewedCase& c : cases) {
    const sChartReport r = RunCase(c);
    EXPECT_TRUE(r.applies) << c.what;
    EXPECT_EQ(r.mCallText(), c.call) << c.what;
    EXPECT_EQ(r.mLeaf(), c.leaf) << c.what;
  }
}

constexpr int SA = STANDARD_AMERICAN;
const std::pair<int, int> kJacoby{JACOBY_TRANSFERS, IS_ON};
const std::pair<int, int> kWeakTwos{TWO_LEVEL_OPENINGS, WEAK_TWOS};

// The last resort of the one-level responses bids a minor at the cheapest level for hands past the
// weak branch. In partner's minor that bid would be the single raise, read as at most 10 total
// points, which partner passes with game values between us: the other minor, a new suit, forces
// instead when it holds four cards. A three-card other minor was bid too and read as four cards;
// now five trumps make the jump raise and so do four (the cases of five diamonds, four clubs and
// 4-3-3-3 changed so; four trumps made the single raise, read as at most 10, until the jump raise
// was read from four trumps). After an overcall in the other minor a hand below 13 total points
// still raises rather than cue-bid (the suit-response tree's own fit check lists that case).
TEST(ReviewedCalls, MinorHandsPastTheWeakBranchBidTheOtherMinor) {
  Check({
      {"4-4 minors, 11 HCP, unpassed", SA, {}, "1D P", "RespSuit", "QT4.Q8.KJ64.K842", "2C", "RespSuit/1XPassNT9"},
      {"five diamonds, 11 HCP", SA, {}, "1D P", "RespSuit", "JT.JT4.AQJ86.Q92", "3D", "RespSuit/1XPassNT9"},
      {"four clubs, 12 HCP", SA, {}, "1C P", "RespSuit", "QT3.753.J72.AKQT", "3C", "RespSuit/1XPassNT9"},
      {"4-4 minors, 13 HCP and a singleton spade", SA, {}, "1D P", "RespSuit", "K.A32.KQ64.J732", "2C",
       "RespSuit/1XPassNT9"},
      {"4-3-3-3, 12 HCP", SA, {}, "1C P", "RespSuit", "K32.Q32.J32.AQ32", "3C", "RespSuit/1XPassNT9"},
      {"a weak raise for comparison", SA, {}, "1D P", "RespSuit", "432.2.KQ432.5432", "2D", "RespSuit/SingleRaise"},
  });
  for (const char* hand : {"QT4.Q8.KJ64.K842", "K.A32.KQ64.J732"}) {
    const sChartReport r = RunCase({"", SA, {}, "1D P", "RespSuit", hand, "", ""});
    EXPECT_EQ(r.rangeMisfit, "") << hand;
  }
}

// With Jacoby transfers a five-card major with four cards in the other major is sent to the
// Extended Stayman steps, not transferred; without Extended Stayman and garbage Stayman the weak
// branch used to pass every long suit. With a singleton it now transfers (both five-four cases
// changed from Pass); the balanced five-four still passes.
TEST(ReviewedCalls, FiveFourMajorsOpposite1NTTransferWithASingleton) {
  Check({
      {"five spades, four hearts", SA, {kJacoby}, "1NT P", "RespNT", "Q9854.J762.8.743", "2H", "RespNT/1NTPass5"},
      {"five hearts, four spades", SA, {kJacoby}, "1NT P", "RespNT", "J762.Q9854.8.743", "2D", "RespNT/1NTPass5"},
      {"five spades, four hearts, balanced", SA, {kJacoby}, "1NT P", "RespNT", "Q9854.J762.87.43", "P",
       "RespNT/1NTPass5"},
      {"five spades, three hearts", SA, {kJacoby}, "1NT P", "RespNT", "Q9854.J72.86.743", "2H", "RespNT/1NTJacoby"},
      {"five-four with garbage Stayman", SA, {kJacoby, {GARBAGE_STAYMAN, IS_ON}}, "1NT P", "RespNT",
       "Q9854.J762.8.743", "2C", "RespNT/BidStayman"},
  });
}

// After partner's Michaels cue bid the answers and the cue bidder's rebids are the two-suited-bid
// chart's: the 2NT ask is read as the ask for the minor and the cue bidder's 3D as the weak hand's
// minor, so the advancer with a weak hand no longer bids game in hearts.
TEST(ReviewedCalls, TheWeakAdvancerOfMichaelsStaysBelowGameAfterTheWeakMinor) {
  CChartBench bench;
  bench.System(SA).Convention(MICHAELS_CONVENTION, IS_ON).Auction("1S 2S P 2NT P 3D");
  EXPECT_EQ(bench.Info(3).m_EngineCode, 118);
  EXPECT_LE(bench.Info(5).mGetEnvelope().m_HCP.max, 10);
  bench.Auction("P");
  // 3 to 7 HCP with four hearts: three of the major, the constructive chart's sign-off.
  for (const char* hand : {"986.K652.83.J754", "K86.J652.83.J754", "K86.Q652.83.J754", "K86.Q652.J3.J754"}) {
    const sChartReport r = bench.Choose(hand);
    EXPECT_EQ(r.mCallText(), "3H") << hand;
    EXPECT_EQ(r.mLeaf(), "Constr1/MajorSignOff") << hand;
  }
}

// The penalty pass of a one-level take-out double: five trumps need two honours (the ten counts),
// more than two HCP in the suit and 8 HCP; six trumps are enough alone.
TEST(ReviewedCalls, PenaltyPassOfATakeOutDoubleFollowsTheTrumpTest) {
  Check({
      {"five trumps and nothing else", SA, {}, "1S X P", "DblResp", "AT863.432.432.32", "2D", "DblResp/WeakHand"},
      {"five trumps with a singleton", SA, {}, "1S X P", "DblResp", "AT863.4.5432.432", "2D", "DblResp/WeakHand"},
      {"five trumps and 9 HCP", SA, {}, "1S X P", "DblResp", "AT863.Q42.K32.32", "P", "DblResp/Pass"},
      {"six trumps", SA, {}, "1S X P", "DblResp", "AT8632.432.32.32", "P", "DblResp/Pass"},
  });
}

// The answers to a three-level preempt are the suit-response chart's. At judging level 0 the
// fallback estimates the tricks from my quality and partner's shown playing tricks; a preempt
// shows none, so the estimate never reaches game without trump support. These hands passed; now
// 16 HCP or more bid a good six-card suit of their own below game (forcing) or 3NT with the side
// suits stopped before that estimate (every case but three small hearts changed, the four trumps
// from 5C).
TEST(ReviewedCalls, StrongHandsOppositeAPreemptAtJudgingLevelZero) {
  Check({
      {"19 HCP, every suit stopped", SA, {}, "3C P", "RespSuit", "AQ2.KQ3.KJ32.A32", "3NT", "RespSuit/3X1"},
      {"18 HCP, every suit stopped", SA, {}, "3C P", "RespSuit", "AK2.KQ3.KJ32.Q32", "3NT", "RespSuit/3X1"},
      {"void in partner's suit, six hearts", SA, {kWeakTwos}, "3D P", "RespSuit", "AQ6.AK9754.-.AQ83", "3H",
       "RespSuit/3X1"},
      {"17 HCP, two small clubs", SA, {}, "3C P", "RespSuit", "AK3.KQ2.AJ43.32", "3NT", "RespSuit/3X1"},
      {"16 HCP over 3H, two small hearts", SA, {}, "3H P", "RespSuit", "AQ3.32.KQJ3.AJ32", "3NT", "RespSuit/3X1"},
      {"16 HCP over 3H, three small hearts", SA, {}, "3H P", "RespSuit", "AQ3.432.KQJ3.AJ3", "4H", "RespSuit/3X1"},
      {"four trumps", SA, {}, "3C P", "RespSuit", "AQ2.KQ3.K2.A432", "3NT", "RespSuit/3X1"},
      {"15 HCP, every suit stopped", SA, {}, "3C P", "RespSuit", "AQ2.KJ3.KJ32.432", "P", "RespSuit/3X1"},
  });
  CChartBench bench;
  bench.System(SA).Auction("3C");
  EXPECT_EQ(bench.Info(0).mGetEnvelope().m_PTx2.min, 0);
  EXPECT_EQ(bench.Table().m_shown[NORTH].m_PTx2.min, 0);
}

// The strength test of the opening: a 4-4-4-1 with 12 HCP opens when the singleton is small
// (two distribution points, 14 total points) and passes when it is the king (one point, 13 total
// points, quality below 4); an eight-card suit with 8 HCP and quality 4 opens at the one level.
TEST(ReviewedCalls, OpeningStrengthFollowsTheTotalPointsAndQuality) {
  Check({
      {"4-4-4-1, small singleton", SA, {}, "", "Opening", "AQ32.K432.K432.2", "1D", "Opening/Minor2"},
      {"4-4-4-1, singleton king", SA, {}, "", "Opening", "AJ32.Q432.Q432.K", "P", "Opening/Pass"},
      {"eight spades, 8 HCP", SA, {}, "", "Opening", "AKJ98765.32.2.32", "1S", "Opening/5CardMajor2"},
      {"eight spades, no quality", SA, {}, "", "Opening", "KQJT9876.32.32.2", "4S", "Opening/Preempt4"},
  });
}

// The leaves that the range test lists because their tree and the meaning their call gets part on
// the point range, each by its own chart's rules: the call the registry's chart makes, its leaf,
// and the range its meaning leaves out.
TEST(ReviewedCalls, TheRangeTestsReviewedLeavesFollowTheirRules) {
  struct LeafCase {
    const char* what;
    std::vector<std::pair<int, int>> conventions;
    const char* auction;
    const char* hand;
    const char* call;
    const char* leaf;
    const char* misfit;
  };
  const LeafCase cases[] = {
      // Opposite an opening read from 12 total points these two leaves' calls now fit: five hearts
      // over the overcall (combined 25) bid without the jump, which is read as weak, and the
      // invitational minor raise.
      {"five hearts over the overcall, combined 25", {}, "1S 2C", "32.KQJ54.4.AJ432", "2H", "Constr1/Reverse", ""},
      {"the invitational club raise, combined 26", {}, "1C P 1D P 1H P", "84.K93.A72.KQ952", "3C",
       "Constr1/ThreeLevelMinorRaise", ""},
      // Opposite an opening read from 12 total points, 9 raise once (the three-level raise starts
      // at combined 22) and fit the single raise.
      {"the raise over the overcall, combined 21", {}, "1S 2C", "J95.Q98.KQ532.94", "2S", "Constr1/MajorSignOff", ""},
      {"five spades as the fourth suit, 13 HCP", {}, "1C P 1D P 1H P", "AQJ63.K2.QJ42.32", "1S", "Constr1/UnbidFiveCard2",
       "HCP 13 not in 0-10"},
      // Hearts are the fourth suit, forcing one round from 25 combined: 12 total points no longer
      // jump in them (3H was bid here, read from 15) but bid 2NT.
      {"no jump in the fourth suit on 12 total points: 2NT", {}, "1D P 1S P 2C P", "K2.AJ963.32.K642", "2NT",
       "Constr1/BidNT", ""},
      {"the Jacoby invitation, 5 HCP and a singleton", {kJacoby}, "1NT P 2D P 2H P", "J43.KJ862.5.8643", "2NT",
       "Convresp/2NT", "HCP 5 not in 7-8"},
      {"the Jacoby game, 7 HCP and two singletons", {kJacoby}, "1NT P 2D P 2H P", "8.KT862.A8632.2", "3NT",
       "Convresp/CheckJacobySlam", "HCP 7 not in 9-37"},
      {"16 HCP opposite the balancing double, no heart stopper", {}, "1H P P X P", "Q93.432.AKJ.AQ32", "3C",
       "DblResp/1XDblPass5", "HCP 16 not in 0-12"},
  };
  for (const LeafCase& c : cases) {
    CChartBench bench;
    Prepare(bench, SA, c.conventions, c.auction);
    const sChartReport r = bench.Choose(c.hand);
    EXPECT_EQ(r.mCallText(), c.call) << c.what;
    EXPECT_EQ(r.mLeaf(), c.leaf) << c.what;
    EXPECT_EQ(r.rangeMisfit, c.misfit) << c.what;
  }
}

}  // namespace
