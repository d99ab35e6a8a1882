// The judged nodes of the slam chart at bidding level 1: the candidate calls each hands to the
// judge (the contract choice of the last leaves, and the grand slam test after the asks), as
// the judge publishes them for the view (a contract that stands when I pass shows as Pass, a
// doubled one as X). The play-out and the clock are fixed, so the judging is quick and
// reproducible. Then the reading of partner's answers that my own hand proves impossible.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "flowcharts/install/InstallBiddingEngine.h"
#include "flowcharts/slam/SlamContractChoice.h"
#include "tests/flowcharts/slam/SlamTestSupport.h"

using namespace ConvSlot;
using namespace ConvValue;

using namespace slam_test;

namespace {

struct JudgedCase {
  const char* what;
  slam_test::Setup setup;
  const char* hand;
  const char* leaf;                     // where the walk ends after the judge's answer
  std::vector<std::string> candidates;  // of the last judging, in the order handed to the judge
};

// clang-format off
const std::vector<JudgedCase>& Cases() {
  static const std::vector<JudgedCase> cases = {
    {"every key card there: seven or six", {SLAM_FORCING "4NT{c14} P 5S{keys2,trumpQ} P", kRkc, 1},
     "A2.KQJ32.AQ2.KQ2", "Slam/5NT", {"7H", "6H"}},
    {"the level in the agreed suit when enough is known", {SLAM_RAISE "3S{c52,frcS+} P 4D{c52,frcD+,frcC-,srcC-} P", {}, 1},
     "AK2.AKQ32.Q32.32", "Slam/KnowBest", {"4H", "6H", "7H", "6NT", "7NT"}},
    {"after the cue bids: our game stands or a slam", {SLAM_CUED "4C{c52,frcC+} P 4H{kH} P", kCuebids, 1},
     "Q32.K432.Q32.Q32", "Slam/BidTrumpAfterCuebid", {"P", "6H", "7H", "6NT", "7NT"}},
    {"over their 5S: our six or seven, or their contract doubled or not",
     {"1H{H5,c1,kH} P 3H{H4,kH,frcC-,srcC-,frcD-,srcD-} 5S", {}, 1}, "AK2.AKQ32.432.32", "Slam/KnowBest",
     {"6H", "7H", "6NT", "7NT", "P", "X"}},
    {"every ace there: seven or six", {SLAM_FORCING "4NT{c14} P 5H{aces2} P", {}, 1}, "A2.AKQ32.KQ2.K32", "Slam/5NT",
     {"7H", "6H"}},
    // Six of a suit is gone over their 6C: the suit judgement offers the cheapest bid of each.
    {"key cards all there, 5NT gone: the grand slam's contract", {SLAM_FORCING "4NT{c14} P 5S{keys2,trumpQ} 6C", kRkc, 1},
     "A2.KQJ32.AQ2.KQ2", "Slam/BidSeven", {"7C", "6D", "6H", "6S"}},
    // The suit judgement first, then the level in the suit it chose (every play-out is alike, so
    // the judge's suit here is spades): game, six and seven, and the notrump slams.
    {"two key cards missing: the sign-off's contract", {SLAM_RAISE "4NT{c14} P 5C{keys0} P", kRkc, 1},
     "A2.AKQ32.KQ2.K32", "Slam/SignOff", {"5S", "6S", "7S", "6NT", "7NT"}},
    {"4NT gone: the contract without an ask", {"1H{H5,c1,kH} P 3H{H4,TP10-12,kH} 5C", {}, 1},
     "A2.AKQ32.KQ2.K32", "Slam/BlackwoodImpossible", {"5S", "6S", "7S", "6NT", "7NT", "P", "X"}},
    // Over their 6S the judge prefers doubling them (every play-out makes nine tricks): the exact
    // key-card count leaves a Double as it is.
    {"five key cards, their 6S: the judged Double stands", {SLAM_RAISE "4NT{c14} P 5H{keys2} 6S", kRkc, 1},
     "A2.KQJ32.AQ2.KQ2", "Slam/BidSix", {"P", "7S", "6NT", "7NT", "P", "X"}},
  };
  return cases;
}
// clang-format on

TEST(SlamJudged, EachJudgedNodeHandsItsCandidatesToTheJudge) {
  InstallBiddingEngine();
  chart_bench::CFixedJudging judging;
  for (const JudgedCase& c : Cases()) {
    auto b = slam_test::Bench(c.setup);
    const chart_bench::sChartReport r = b->Run("Slam", c.hand, true);
    EXPECT_EQ(r.mLeaf(), c.leaf) << c.what;
    int seat = -1;
    EXPECT_EQ(chart_bench::LatestCandidates(*b, &seat), c.candidates) << c.what;
    EXPECT_EQ(seat, b->SeatOnTurn()) << c.what;
  }
}

// The exact key-card count raises a judged contract below six by a level; a judged Double of the
// opponents' contract is no contract to raise and stays (raising it would make it 1D, which the
// post-compute check turns into Pass).
TEST(SlamJudged, AJudgedDoubleIsNotRaised) {
  InstallBiddingEngine();
  chart_bench::CFixedJudging judging;
  auto b = slam_test::Bench({SLAM_RAISE "4NT{c14} P 5H{keys2} 6S", kRkc, 1});
  const chart_bench::sChartReport r = b->Run("Slam", "A2.KQJ32.AQ2.KQ2", true);
  EXPECT_EQ(r.mLeaf(), "Slam/BidSix");
  EXPECT_EQ(r.mCallText(), "X");
}

// An answer that my own hand makes impossible is judged as the other reading of the same step:
// four key cards beside my three are one, three beside my three none, five beside my one two;
// four aces beside my ace none, four kings beside my king none. Possible answers stay as shown.
TEST(SlamJudged, ImpossibleAnswersAreReadAsTheOtherMeaningOfTheStep) {
  InstallBiddingEngine();
  struct Case {
    const char* what;
    const char* reply;  // partner's answer to my 4NT
    const char* hand;
    bool corrected;
    sRange keycards, aces, kings;
  };
  const sRange keysAny(0, 6), acesAny(0, 4), kingsAny(0, 4);
  const Case cases[] = {
      {"four key cards beside my three", "5C{keys4}", "A2.AQ432.A32.432", true, {1, 1}, acesAny, kingsAny},
      {"three key cards beside my three", "5D{keys3}", "A2.AQ432.A32.432", true, {0, 0}, acesAny, kingsAny},
      {"five key cards beside my one", "5H{keys5}", "K2.Q5432.A32.432", true, {2, 2}, acesAny, kingsAny},
      {"four aces beside my ace", "5C{aces4}", "K2.K5432.A32.432", true, keysAny, {0, 0}, kingsAny},
      {"four kings beside my king", "6C{kings4}", "Q2.K5432.Q32.Q32", true, keysAny, acesAny, {0, 0}},
      {"one key card beside my three: possible", "5D{keys1}", "A2.AQ432.A32.432", false, {1, 1}, acesAny, kingsAny},
  };
  for (const Case& k : cases) {
    auto b = slam_test::Bench({(std::string(SLAM_RAISE "4NT{c14} P ") + k.reply + " P").c_str(), kRkc});
    auto s = b->Table().Situation(k.hand);
    std::vector<int> codes;
    SlamCompute c(*s, &codes);
    c.mInitChartContext();
    c.mInitComputeContext();
    const auto view = slam::CorrectedPartnerView(c);
    EXPECT_EQ(view != nullptr, k.corrected) << k.what;
    const CMeaning& p = view ? (*view->mSituation().mGetShownHands())[SOUTH] : c.PartnerShown();
    EXPECT_EQ(p.m_Keycards, k.keycards) << k.what;
    EXPECT_EQ(p.m_Aces, k.aces) << k.what;
    EXPECT_EQ(p.m_Kings, k.kings) << k.what;
  }
}

}  // namespace
