// The slam tree: one table of cases, each with the hand, the auction with the records partner's
// calls carry, the call, the decision path and the trace that path writes; together they reach
// every leaf. The two decisions that never hold are listed with the reason.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "flowcharts/install/InstallBiddingEngine.h"
#include "flowcharts/slam/SlamCharts.h"
#include "tests/flowcharts/slam/SlamTestSupport.h"

using namespace ConvSlot;
using namespace ConvValue;
using namespace slam_test;
using slam_test::Setup;

namespace {

// The letters of the main line: the root, the doubled fit, Gerber, the dead Blackwood check.
#define MAIN "nnnn"
// ... then Undoubled, the grand slam force, the voluntary five, the control ask.
#define NO_ASKS MAIN "nnnn"

struct TreeCase {
  const char* what;
  Setup setup;
  const char* hand;
  const char* call;
  std::string path;  // for a switch to another chart: the letters up to the switch
  const char* leaf;
};

const std::vector<TreeCase>& Cases() {
  static const std::vector<TreeCase> cases = {
      // ---- the root: partner's asks, the doubled fit ----
      {"partner's 4NT after cue bids is answered by steps", {SLAM_CUED "4C{c52,frcC+} P 4NT{c14,kH} P", kCuebids},
       "32.K432.A32.5432", "5D", "y", "Convresp/"},
      {"our doubled game in an eight-card fit stands", {"1H{H5,c1,kH} P 3H{H4,kH} P 4C{c52} P 4H{kH} X"},
       "A32.AK432.K32.32", "P", "ny", "Slam/Pass"},
      // ---- Gerber ----
      {"after Stayman: Gerber", {"1NT{NT,TP15-17} P 2C{c12} P 2D P"}, "K432.K32.Q32.K32", "4C", "nnynn", "Slam/4C"},
      {"after Stayman, 4C no longer legal", {"1NT{NT,TP15-17} P 2C{c12} P 4S P"}, "K432.K32.Q32.K32", "5S", "nnyny",
       "Slam/BlackwoodImpossible"},
      {"Gerber answered: all aces, too weak for seven", {"1NT{NT,TP15-17} P 4C{c16} P 4H{aces2} P"},
       "A432.A32.K32.K32", "6NT", "nnyyyn", "Slam/BidSix"},
      {"Gerber answered: all aces, strong: the king ask", {"2NT{NT,TP20-21} P 4C{c16} P 4S{aces3} P"},
       "A432.KQ3.KQ3.KJ3", "5C", "nnyyyyn", "Slam/5C"},
      {"Gerber's kings answered: all of them", {"2NT{NT,TP20-21} P 4C{c16} P 4S{aces3} P 5C{c16} P 5S{kings1} P"},
       "A432.KQ3.KQ3.KJ3", "7NT", "nnyyyyyy", "Slam/BidSeven"},
      {"Gerber answered: an ace missing", {"1NT{NT,TP15-17} P 4C{c16} P 4S{aces1} P"}, "A432.A32.K32.K32", "6NT",
       "nnyyny", "Slam/BidSix"},
      // ---- enough known ----
      {"two sure losers, the agreed suit below: bid on", {SLAM_RAISE "3S{c52,frcS+} P 4D{c52,frcD+,frcC-,srcC-} P"},
       "AK2.AKQ32.Q32.32", "4H", MAIN "y", "Slam/KnowBest"},
      {"four sure losers over their 5S: double", {"1H{H5,c1,kH} P 3H{H4,kH,frcC-,srcC-,frcD-,srcD-} 5S"},
       "AK2.AKQ32.432.32", "X", MAIN "y", "Slam/KnowBest"},
      // ---- the grand slam force, the voluntary five, the control ask ----
      {"the trump king missing, enough points: the grand slam force", {"1H{H5,c1,kH} P 3H{H4,TP17-19,kH} P", kGsf},
       "A2.AQ432.AK32.A2", "5NT", MAIN "ny", "Slam/BidGrandSlamForce"},
      {"one suit open, partner denied its ace: five of the major",
       {SLAM_RAISE "3S{c52,frcS+} P 4C{c52,frcC+,frcD-} P", kVoluntary}, "AK32.AQJ32.32.32", "5H", MAIN "nny",
       "Slam/VoluntaryFiveMajor"},
      {"only clubs uncontrolled: the control ask", {SLAM_RAISE, kCab}, "AK2.AKQ32.AK2.32", "5C", MAIN "nnny",
       "Slam/ControlAsk"},
      // ---- the cue bids ----
      {"after partner's cue bid: the diamond ace", {SLAM_CUED, kCuebids}, "32.K432.A32.5432", "4D", NO_ASKS "yyn",
       "Slam/CheapestCuebid"},
      {"after partner's cue bid, nothing to show: four of the suit", {SLAM_CUED, kCuebids}, "432.K432.432.KQ2", "4H",
       NO_ASKS "yny", "Slam/TemporizeTrump"},
      {"the spade king above the suit still to show", {SLAM_CUED, kCuebids}, "K32.K432.432.Q32", "4S", NO_ASKS "ynnyn",
       "Slam/CheapestCuebid"},
      {"after the cue bids, partner signed off: five", {SLAM_CUED "4C{c52,frcC+} P 4H{kH} P", kCuebids},
       "Q32.K432.Q32.Q32", "5H", NO_ASKS "ynnn", "Slam/BidTrumpAfterCuebid"},
      {"the spade ace, cue bids agreed: the first cue bid", {SLAM_RAISE, kCuebids}, "A32.AKQ32.K32.32", "3S",
       NO_ASKS "ny", "Slam/InitialCheapestCuebid"},
      // ---- Blackwood and key cards ----
      {"strong enough to ask", {SLAM_RAISE}, "A2.AKQ32.KQ2.K32", "4NT", NO_ASKS "nnnny", "Slam/4NT"},
      {"two small diamonds nobody controls: no ask, game", {SLAM_RAISE}, "AK2.AKJ32.32.Q32", "4H", NO_ASKS "nnnnn",
       "Slam/BlackwoodImpossible"},
      // From 33 combined the opponents' few points seldom hold the ace and the king of one suit.
      {"two small diamonds, 38 combined: the ask", {SLAM_FORCING}, "AK2.AKQJ2.32.AK2", "4NT", NO_ASKS "nnnny",
       "Slam/4NT"},
      {"too weak to ask", {SLAM_RAISE}, "K2.KQ432.Q32.Q32", "5H", NO_ASKS "nnnnn", "Slam/BlackwoodImpossible"},
      {"too weak to ask after partner's slam try: game", {"1H{H5,c1,kH} P 3H{H4,TP10-12,kH,c225} P"},
       "K2.KQ432.Q32.Q32", "4H", NO_ASKS "nnnnn", "Slam/BlackwoodImpossible"},
      {"4NT gone: five of the suit", {"1H{H5,c1,kH} P 3H{H4,TP10-12,kH} 5C"}, "A2.AKQ32.KQ2.K32", "5H",
       NO_ASKS "nnny", "Slam/BlackwoodImpossible"},
      {"key cards: one missing", {SLAM_RAISE "4NT{c14} P 5D{keys1} P", kRkc}, "A2.AKQ32.KQ2.K32", "6H",
       NO_ASKS "nnyyny", "Slam/BidSix"},
      {"key cards: two missing", {SLAM_RAISE "4NT{c14} P 5C{keys0} P", kRkc}, "A2.AKQ32.KQ2.K32", "5H", NO_ASKS "nnyynn",
       "Slam/SignOff"},
      {"key cards all there, a grand in view: the king ask", {SLAM_FORCING "4NT{c14} P 5S{keys2,trumpQ} P", kRkc},
       "A2.KQJ32.AQ2.KQ2", "5NT", NO_ASKS "nnyyyynn", "Slam/5NT"},
      {"key cards all there, 5NT gone: seven", {SLAM_FORCING "4NT{c14} P 5S{keys2,trumpQ} 6C", kRkc},
       "A2.KQJ32.AQ2.KQ2", "7H", NO_ASKS "nnyyyyny", "Slam/BidSeven"},
      {"key cards and a king short: six", {SLAM_FORCING "4NT{c14} P 5S{keys2,trumpQ} P 5NT{c149} P 6D{kings1} P", kRkc},
       "A2.KQJ32.AQ2.KQ2", "6H", NO_ASKS "nnyyyyyn", "Slam/BidSix"},
      {"key cards and every king: seven", {SLAM_FORCING "4NT{c14} P 5S{keys2,trumpQ} P 5NT{c149} P 6H{kings2} P", kRkc},
       "A2.KQJ32.AQ2.KQ2", "7H", NO_ASKS "nnyyyyyy", "Slam/BidSeven"},
      {"aces: one missing", {SLAM_RAISE "4NT{c14} P 5D{aces1} P"}, "A2.AKQ32.KQ2.K32", "6H", NO_ASKS "nnynny",
       "Slam/BidSix"},
      {"aces: two missing", {SLAM_RAISE "4NT{c14} P 5C{aces0} P"}, "A2.AKQ32.KQ2.K32", "5H", NO_ASKS "nnynnn",
       "Slam/SignOff"},
      {"aces all there, a grand in view: the king ask", {SLAM_FORCING "4NT{c14} P 5H{aces2} P"}, "A2.AKQ32.KQ2.K32", "5NT",
       NO_ASKS "nnynyynn", "Slam/5NT"},
      {"aces and kings all there: seven", {SLAM_FORCING "4NT{c14} P 5H{aces2} P 5NT{c149} P 6D{kings1} P"},
       "A2.AKQ32.KQ2.K32", "7H", NO_ASKS "nnynyyyy", "Slam/BidSeven"},
      // ---- no agreed suit ----
      {"a cue bid followed by Blackwood: the answer by steps", {"1NT{NT,TP15-17} P 3S{c52} P 4NT{c14} P"},
       "KQJ932.K32.A2.32", "5D", "y", "Convresp/"},
      {"no agreed suit after a cue bid: the cheapest cue still names the ace", {"1NT{NT,TP15-17} P 3S{c52} P"},
       "AK2.A32.K32.Q432", "4H", NO_ASKS "ynnyn", "Slam/CheapestCuebid"},
  };
  return cases;
}

TEST(SlamTree, TheCasesReachEveryLeafWithTheirPathsAndTraces) {
  InstallBiddingEngine();
  std::vector<chart_bench::sChartReport> reports;
  std::vector<std::string> misfits;
  for (const TreeCase& k : Cases()) {
    auto b = slam_test::Bench(k.setup);
    const chart_bench::sChartReport r = b->Run("Slam", k.hand, true);
    EXPECT_EQ(r.pending, "") << k.what;
    EXPECT_EQ(r.mCallText(), k.call) << k.what;
    EXPECT_EQ(r.mLeaf().rfind(k.leaf, 0), 0U) << k.what << ": " << r.mLeaf();
    if (r.mLeaf().rfind("Slam/", 0) == 0) {
      EXPECT_EQ(r.path, k.path) << k.what;
      EXPECT_EQ(r.trace, chart_bench::TraceOfPath("Slam", SlamChartShapes(), r.path)) << k.what;
    } else {
      EXPECT_EQ(r.path.substr(0, k.path.size()), k.path) << k.what;
    }
    if (!r.misfit.empty()) misfits.push_back(std::string(k.what) + ": " + r.misfit);
    reports.push_back(r);
  }
  EXPECT_EQ(chart_bench::UnreachedLeaves("Slam", SlamChartShapes(), reports), std::vector<std::string>{});
  // The decisions too: every node of the chart is on some case's walk.
  std::vector<std::string> unvisited;
  for (const ChartNodeShape& n : SlamChartShapes()) {
    const std::string node = "Slam/" + std::string(n.name);
    bool seen = false;
    for (const chart_bench::sChartReport& r : reports)
      seen = seen || std::find(r.visited.begin(), r.visited.end(), node) != r.visited.end();
    if (!seen) unvisited.push_back(node);
  }
  EXPECT_EQ(unvisited, std::vector<std::string>{});
  // Calls whose meaning (through the registry, with the critic) leaves the hand out, each
  // reviewed.
  const std::vector<std::string> expectedMisfits = {
      // The tree treats my Stayman (code 12) like a Gerber ask and bids 4C; the slam chart does
      // not apply to that call, and the chart that reads it after Stayman takes 4C as natural.
      "after Stayman: Gerber: length of clubs 3 not in 4-13",
      // Without a fit the sign-off is five of the longest combined suit, read as natural.
      "after Stayman, 4C no longer legal: length of spades 4 not in 5-13",
      // The first cue bid shows the points a slam needs beside partner's minimum; the decision to
      // cue-bid weighs controls and losers, not points.
      "the spade ace, cue bids agreed: the first cue bid: TP 17 not in 22-37",
  };
  EXPECT_EQ(misfits, expectedMisfits);
}

// Two decisions of the chart never hold: the check for an earlier Blackwood on the main line
// (BlackwoodYet asks it later, after the asks that must come first) and the one before the
// cheapest cue bid (both branches lead there). Their yes branches are unreachable by design; every
// walk through them writes "n".
TEST(SlamTree, TheDecisionsThatNeverHoldAreListed) {
  InstallBiddingEngine();
  const std::vector<std::string> neverYes = {"DorviCheckBlackwoodYet", "DorviCheapestCuebid"};
  for (const TreeCase& k : Cases()) {
    auto b = slam_test::Bench(k.setup);
    const chart_bench::sChartReport r = b->Run("Slam", k.hand, true);
    std::size_t letter = 0;
    for (const std::string& node : r.visited) {
      if (node.rfind("Slam/", 0) != 0) break;
      const std::string name = node.substr(5);
      bool decision = false;
      for (const ChartNodeShape& s : SlamChartShapes())
        if (s.name == name) decision = s.kind == ChartNodeKind::kDecision;
      if (!decision) continue;
      for (const std::string& never : neverYes)
        if (name == never) EXPECT_EQ(r.path.substr(letter, 1), "n") << k.what;
      ++letter;
    }
  }
}

#undef MAIN
#undef NO_ASKS

}  // namespace
