// The slam chart's frame: when it applies, and the fields its context sets up: the suit nobody
// controls, the opponents' silence, whether we have cue-bid, my controls and the agreed trump
// suit of our fits.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "flowcharts/install/InstallBiddingEngine.h"
#include "flowcharts/slam/SlamContext.h"
#include "tests/flowcharts/slam/SlamTestSupport.h"

using slam_test::Setup;

namespace {

constexpr const char* kHand = "AQ3.K3.KJ32.Q432";

TEST(SlamFrame, AppliesOnceOurSideInvestigatesASlam) {
  InstallBiddingEngine();
  struct Case {
    const char* what;
    const char* auction;
    bool applies;
  };
  const Case cases[] = {
      {"an empty auction", "", false},
      {"one call", "1H{c225}", false},
      {"partner's call with code 225", "1H{c1} P 3H{c225} P", true},
      {"partner's Blackwood alone", "1H{c1} P 4NT{c14} P", false},
      {"my own Blackwood", "1H{c1} P 3H P 4NT{c14} P 5D P", true},
      {"my own Gerber", "1NT P 4C{c16} P 4D P", true},
      {"partner's cue bid", "1H{c1} P 3H P 3S{c52} P", true},
      {"my own cue bid, long ago", "1H{c1} P 3H P 3S{c52} P 4C P 4H P", true},
      {"partner's control ask", "1H{c1} P 3H P 5C{c97} P", true},
      {"an opponent's cue-bid code", "1H{c1} 3S{c52} P P", false},
      {"a natural auction", "1H{c1} P 3H P", false},
  };
  for (const Case& k : cases) {
    auto b = slam_test::Bench({k.auction});
    EXPECT_EQ(b->Applies("Slam", kHand), k.applies) << k.what;
  }
}

struct ContextFields {
  int uncontrolled;
  bool silent, cued;
  int fit;
  std::string frc, src;  // my first- and second-round controls, clubs first ("1010")
};

ContextFields FieldsOf(chart_bench::CChartBench& b, const char* hand) {
  auto s = b.Table().Situation(hand);
  std::vector<int> codes;
  SlamCompute c(*s, &codes);
  c.mInitChartContext();
  c.mInitComputeContext();
  ContextFields f{c.m_uncontrolledSuit, c.m_opponentsSilent, c.m_cueBidMade, c.m_fitSuit, "", ""};
  for (int suit = CLUBS; suit <= SPADES; ++suit) {
    f.frc += c.m_firstRoundControls[suit] ? '1' : '0';
    f.src += c.m_secondRoundControls[suit] ? '1' : '0';
  }
  return f;
}

TEST(SlamFrame, TheContextFieldsFollowTheAuctionAndMyHand) {
  InstallBiddingEngine();
  struct Case {
    const char* what;
    const char* auction;
    const char* hand;
    ContextFields want;
  };
  const Case cases[] = {
      // Controls: the ace, or a void outside partner's keycard suit; the king, or a singleton there.
      {"aces, kings, a void and a singleton outside the agreed suit", "1H{H5,kH} P", "-.432.AK432.K5432",
       {HEARTS, true, false, HEARTS, "0101", "1100"}},
      {"a void and a singleton in the agreed suit control nothing", "1H{H5,kH} P", "5432.-.AK432.K54",
       {HEARTS, true, false, 5, "0100", "1100"}},
      {"an opponent's bid ends the silence", "1H{H5,kH} 1S", kHand, {HEARTS, false, false, 5, "0001", "0110"}},
      {"partner's cue bid", "1H{H5,kH} P 3H{H4,kH} P 3S{c52,frcS+} P", "32.K432.A32.5432",
       {HEARTS, true, true, HEARTS, "0100", "0010"}},
      // The fits: a shown major fit first, then a known one; 4-4 beats 5-3 when both are eight.
      {"4-4 spades shown beat a 5-3 heart fit", "1S{S4} P 2S{S4} P 3H{H5} P", "KQ32.432.A32.432",
       {5, true, false, SPADES, "0100", "0001"}},
      {"a ninth heart beats the spade fit", "1S{S4} P 2S{S4} P 3H{H5} P", "KQ32.5432.A3.432",
       {5, true, false, HEARTS, "0100", "0001"}},
      {"known fits of equal length: hearts", "1S{S4,H4} P", "KQ32.K432.A3.432",
       {5, true, false, HEARTS, "0100", "0011"}},
      {"no eight-card fit", "1S{S4} P", "K32.K432.A32.432", {5, true, false, 5, "0100", "0011"}},
      {"a minor fit known from my length", "1D{D4} P", "K32.K3.A5432.432", {5, true, false, DIAMONDS, "0100", "0011"}},
  };
  for (const Case& k : cases) {
    auto b = slam_test::Bench({k.auction});
    const ContextFields f = FieldsOf(*b, k.hand);
    EXPECT_EQ(f.uncontrolled, k.want.uncontrolled) << k.what;
    EXPECT_EQ(f.silent, k.want.silent) << k.what;
    EXPECT_EQ(f.cued, k.want.cued) << k.what;
    EXPECT_EQ(f.fit, k.want.fit) << k.what;
    EXPECT_EQ(f.frc, k.want.frc) << k.what;
    EXPECT_EQ(f.src, k.want.src) << k.what;
  }
}

// The test setting that stands for a cue bid: special code 20 with the special flag set and
// partner's code 162.
TEST(SlamFrame, TheTestSettingCountsAsACueBid) {
  InstallBiddingEngine();
  for (const bool flag : {false, true}) {
    auto b = slam_test::Bench({"1H{H5,kH} P 3H{H4,kH,c162} P"});
    b->Profile(NORTH_SOUTH).m_specialCode = 20;
    b->Profile(NORTH_SOUTH).m_specialFlag = flag;
    EXPECT_EQ(FieldsOf(*b, kHand).cued, flag) << flag;
  }
}

}  // namespace
