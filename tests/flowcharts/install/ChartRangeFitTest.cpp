// The range test of the fit check over every built chart: over random deals after auction
// prefixes that reach each chart, the registry's chosen chart computes a call, and the call's
// interpretation must hold the hand's HCP and total points in at least one alternative. The
// leaves where a chart's tree and its meaning part on the point range are listed below, each with
// the reason; a new leaf that parts fails the test.

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "bidding/ChartRun.h"
#include "core/Deal.h"
#include "profile/BiddingConventionTables.h"
#include "tests/flowcharts/bench/ChartBench.h"
#include "tests/flowcharts/bench/ChartRecords.h"

namespace {

using namespace ConvSlot;
using namespace ConvValue;
using chart_bench::CChartBench;
using chart_bench::sChartReport;

constexpr int kDeals = 40;

struct Prefix {
  int system;
  std::vector<std::pair<int, int>> conventions;
  const char* auction;  // dealer North
  // The calls carry given records ("2D{c32,h5}") where the chart that reads them is still to come.
  bool given = false;
  // The chart to run directly, as a switch of another chart runs it, where that chart is still to
  // come (the second constructive chart is reached from the first one's tree).
  const char* chart = nullptr;
};

const std::vector<Prefix>& Prefixes() {
  static const std::vector<Prefix> prefixes = {
      // Openings in each system
      {STANDARD_AMERICAN, {}, ""},
      {STANDARD_AMERICAN, {{TWO_LEVEL_OPENINGS, WEAK_TWOS}}, "P P"},
      {ACOL, {}, ""},
      {LA_MAJEURE, {}, ""},
      {FORUM_D, {}, ""},
      // Responses to a suit opening
      {STANDARD_AMERICAN, {}, "1C P"},
      {STANDARD_AMERICAN, {}, "1D P"},
      {STANDARD_AMERICAN, {}, "1H P"},
      {STANDARD_AMERICAN, {{ONE_MINOR_THREE_MINOR, INVERTED_RAISES}}, "1D P"},
      {STANDARD_AMERICAN, {}, "1S 2C"},
      {STANDARD_AMERICAN, {{TWO_LEVEL_OPENINGS, WEAK_TWOS}}, "2H P"},
      {STANDARD_AMERICAN, {}, "3C P"},
      {ACOL, {}, "1H P"},
      // Responses to notrump
      {STANDARD_AMERICAN, {{JACOBY_TRANSFERS, IS_ON}}, "1NT P"},
      {STANDARD_AMERICAN, {}, "1NT P"},
      {STANDARD_AMERICAN, {{JACOBY_TRANSFERS, IS_ON}}, "2NT P"},
      // Opener's rebid, the reverse, the Jacoby continuations
      {STANDARD_AMERICAN, {}, "1D P 1H P"},
      {STANDARD_AMERICAN, {}, "1H P 1NT P"},
      {STANDARD_AMERICAN, {}, "1H P 2H P"},
      {STANDARD_AMERICAN, {}, "1C P 1H P 2D P"},
      {STANDARD_AMERICAN, {{JACOBY_TRANSFERS, IS_ON}}, "1NT P 2D P 2H P"},
      {STANDARD_AMERICAN, {{JACOBY_TRANSFERS, IS_ON}}, "1NT P 2D P"},
      {STANDARD_AMERICAN, {{LEBENSOHL_RESPONSES_TO_1NT, IS_ON}}, "1NT 2H"},
      // Competitive charts
      {STANDARD_AMERICAN, {{MICHAELS_CONVENTION, IS_ON}}, "1D"},
      {STANDARD_AMERICAN, {}, "1NT"},
      {STANDARD_AMERICAN, {}, "1S X P"},
      {STANDARD_AMERICAN, {}, "1C 1S P"},
      {STANDARD_AMERICAN, {}, "1D X P 1S P"},
      {STANDARD_AMERICAN, {}, "1H 2C P P"},
      {STANDARD_AMERICAN, {}, "1H P P X P"},
      // Constructive charts
      {TWO_OVER_ONE, {}, "1S P 2C P 2D P"},
      // Charts whose auctions start with a call of a chart still to come: the Jacoby continuations
      // (the opener's completion is the convention-response chart's) and the second constructive
      // chart. The reopening chart waits for the balancing chart's double and is not reached.
      {STANDARD_AMERICAN,
       {{JACOBY_TRANSFERS, IS_ON}, {ONE_NT_OPENING_RANGE, ONE_NT_15_17}},
       "1NT{NT,HCP15-17,TP15-17} P 2D{c32,h5} P 2NT{c33,H4,TP17-17} P",
       true},
      {STANDARD_AMERICAN, {}, "1C{C4,TP12-21,c1} P 1D{D4,TP6} P 1H{H4,s0-3} P", true, "Constr2"},
      {STANDARD_AMERICAN, {}, "1D{D4,TP12-21,c1} P 1S{S4,TP6} P 2C{C4,h0-3} P", true, "Constr2"},
      {TWO_OVER_ONE, {{ONE_MAJOR_ONE_NOTRUMP, FORCING_1NT}}, "1S P 1NT P"},
      {STANDARD_AMERICAN, {{ONE_MINOR_THREE_MINOR, INVERTED_RAISES}}, "1D P 2D P"},
      {STANDARD_AMERICAN, {{ONE_MINOR_THREE_MINOR, INVERTED_RAISES}}, "1D P 2D P 2NT P"},
      {STANDARD_AMERICAN, {}, "1C P 1D P 1H P"},
      {STANDARD_AMERICAN, {}, "1D P 1S P 2C P"},
  };
  return prefixes;
}

// The leaves whose call the point ranges of its meaning may leave out, and why.
const std::map<std::string, std::string>& Reviewed() {
  // A random hand for a seat that has already bid may hold less than that seat's own earlier call
  // showed; the later call is then read from the earlier one's range.
  static const std::string kEarlierCall = "the random hand is weaker than the seat's earlier call showed";
  // The Jacoby rebids choose the invitation and the game by the partnership's total points (my
  // shortness counts); their meanings read HCP from 23 less partner's shown minimum.
  static const std::string kJacobyByTotalPoints =
      "the rebid is chosen by combined total points; it is read by HCP from 23 less partner's minimum";
  static const std::map<std::string, std::string> reviewed = {
      {"Constr1/BidNT", kEarlierCall},
      {"Constr1/Reverse",
       "after partner's opening and an overcall the unbid five-card suit jumps from combined 26 total points; "
       "the suit-response meaning reads every single jump over an overcall as weak"},
      {"Constr1/ThreeLevelMinorRaise",
       "the minor raise jumps from combined 24 while the minor game waits for 28: 14 total points opposite an "
       "opening, read as 9-12"},
      {"Constr1/UnbidFiveCard2",
       "a five-card suit at the one level is bid from 6 total points with no upper end; as the fourth suit 1S it "
       "is read as natural with at most 10 unless Walsh is played"},
      {"Constr1/UnbidFiveCard7", "the jump in an unbid five-card suit is made from 12 total points; it is read from 14"},
      {"Convresp/2NT", kJacobyByTotalPoints},
      {"Convresp/CheckJacobySlam", kJacobyByTotalPoints},
      {"DblResp/1XDblPass5",
       "13 or more total points without a four-card major, a cue bid or a stopper jump in a minor with no upper "
       "end; the jump is read as 10-12"},
      {"OpenRbd/3NT", "3NT after a single raise from 17 HCP, read as the 19-21 rebid"},
      {"Constr2/Forced",
       "the Forced chart's tree, run after a new suit that does not force, raises it with 14 total points; the "
       "raise is read as 10-13"},
      {"Constr2/Preference", "preference to partner's first suit is given with 10 total points, read as 6-9"},
      {"Constr2/QuorDorviFourthSuit1", kEarlierCall},
      {"Leben/1NTResponseTwoLevelStrongMakeCueBid",
       "the game-forcing branch counts total points (7 HCP and a singleton); the cue bid is read from 9 HCP"},
      {"RespNT/1NTPass5",
       "with Jacoby transfers the weak branch passes every long suit it reaches (two long minors too); Pass over 1NT "
       "is read as at most 8 total points"},
      {"RespNT/NTRaise", "the notrump raise ladder counts combined HCP; 5NT is read from 14"},
      {"RespSuit/Dbl", "the negative double counts total points (8 below 2D); it is read with 8 HCP"},
      {"RespSuit/DoubleRaise", "the game-forcing jump raise has no upper end; it is read as at most 15 HCP"},
      {"RespSuit/ModWeakTwo2", "the tree forces with 14 total points; the 2NT ask is read as 16 or more"},
      {"Reverse/ReverseResponse8", kEarlierCall},
      {"Reverse/ReverseResponseNTRebid", "3NT over the reverse from 13 HCP, read as 9-12"},
      // Reviewed with the same reasons by the competitive charts' own fit check.
      {"DblRebid/Dorvi6", "a fit in the opponents' suit is bid at the cheapest level, read as the cue bid"},
      {"DblRebid/DorviBigHandMajorFit", "the big hand counts total points; the simple raise reads as 16+ HCP"},
      {"DblRebid/DorviBigHandNT", "the big hand bids 1NT from 17 HCP, read as 18-20"},
      {"DblResp/Pass", "a long trump holding leaves the double in; the critic caps an early pass at 14 total points"},
      {"DblResp/WeakHand", "the weak answer is chosen by total points below 13; it is read as at most 9"},
      {"Overcall/1NT", "15 HCP with a guarded honour in the opener's suit overcall 1NT as 16"},
      {"Overcall/Dbl", "above the take-out limit the double also counts top tricks, which its meaning does not"},
      {"RespOver/NTBids", "3NT from 15 HCP without an upper end, read as 15-17"},
      {"RespOver/SingleRaise2", "two or three total points raise once; the raise is read from 6"},
      {"Solo/DorviPassoutTwoLevel", "a six-card suit that the opponents bid is bid in the pass-out seat at any "
                                    "strength, read as a new suit ranking above mine (16+ HCP)"},
  };
  return reviewed;
}

// "Chart/Leaf" -> one example, for every computed call whose meaning's point ranges leave the
// hand out; the charts whose leaf made a call go to `computed`.
std::map<std::string, std::string> RangeMisfits(std::set<std::string>& computed) {
  std::map<std::string, std::string> found;
  for (const Prefix& p : Prefixes()) {
    CChartBench bench;
    bench.System(p.system);
    for (const auto& [slot, value] : p.conventions) bench.Convention(slot, value);
    if (p.given)
      chart_bench::GivenAuction(bench, p.auction);
    else
      bench.Auction(p.auction);
    const int seat = bench.SeatOnTurn();
    for (int i = 0; i < kDeals; ++i) {
      const CDeal deal(7000 + i);
      const std::string hand = chart_bench::HandText(deal.mHand(seat));
      sChartReport r;
      try {
        r = p.chart ? bench.Run(p.chart, hand, true) : bench.Choose(hand);
      } catch (const std::out_of_range& e) {
        if (IsNoChartText(e.what())) continue;  // no chart for this hand yet
        throw;
      }
      if (r.visited.empty()) continue;
      computed.insert(r.mLeaf().substr(0, r.mLeaf().find('/')));
      if (r.rangeMisfit.empty() || r.rangeMisfit.rfind("not interpreted", 0) == 0) continue;
      found.emplace(r.mLeaf(), std::string(p.auction) + " / " + hand + ": " + r.mCallText() + " (" + r.rangeMisfit + ")");
    }
  }
  return found;
}

TEST(ChartRangeFit, EveryComputedCallIsInItsMeaningsPointRange) {
  std::set<std::string> computed;
  for (const auto& [leaf, example] : RangeMisfits(computed))
    if (!Reviewed().count(leaf)) ADD_FAILURE() << leaf << ": " << example;
  // Every chart with a compute tree made calls here, but Reopen (its entry is partner's
  // reopening double) and the balancing chart, which no prefix here reaches.
  const std::set<std::string> charts = {"AOpening", "Constr1", "Constr2", "Convresp", "DblRebid", "DblResp", "FOpening",
                                        "Forc1NT",  "Forced",  "Inverted", "Jacoby",  "LOpening", "Leben",   "OpenRbd",
                                        "Opening",  "Overcall", "RespNT",  "RespOver", "RespSuit", "Reverse", "Slam",
                                        "Solo"};
  EXPECT_EQ(computed, charts);
}

TEST(ChartRangeFit, TheRangeTestNamesThePointRangeThatLeavesTheHandOut) {
  CEngineCallInfo raise;
  CMeaning m;
  m.m_TP = sRange(6, 10);
  raise.mSetMeaning(m);
  chart_bench::sHandFacts hand;
  hand.hcp = 11;
  hand.tp = 12;
  EXPECT_EQ(chart_bench::RangeMisfit(raise, hand), "TP 12 not in 6-10");
  hand.tp = 10;
  EXPECT_EQ(chart_bench::RangeMisfit(raise, hand), "");
  // Some alternative holding the hand is enough.
  CMeaning strong;
  strong.m_HCP = sRange(16, 37);
  raise.mOr(strong);
  hand.tp = 17;
  hand.hcp = 16;
  EXPECT_EQ(chart_bench::RangeMisfit(raise, hand), "");
  // No alternative given: nothing to leave the hand out.
  EXPECT_EQ(chart_bench::RangeMisfit(CEngineCallInfo(), hand), "");
}

}  // namespace
