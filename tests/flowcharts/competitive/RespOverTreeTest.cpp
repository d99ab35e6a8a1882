// The RespOver compute tree: tables of hand and auction → call, leaf and decision path (the
// trace is checked against the walk), one table per subtree, which together reach every node of
// the chart; the switch to the forcing-call chart after a three-level forcing new suit; the
// switch to the constructive chart, whose tree is still to come; and the engine's check of a
// call that the tree bids below the lowest legal bid.

#include <gtest/gtest.h>

#include <algorithm>

#include "flowcharts/competitive/CompetitiveCharts.h"
#include "tests/flowcharts/competitive/CompetitiveTestSupport.h"

using namespace ConvSlot;
using namespace ConvValue;
using namespace competitive_test;
using chart_bench::CChartBench;
using chart_bench::sChartReport;

namespace {

// Each pair sets one convention slot to one value through East({...}). This pair and the next fill
// the same slot, so a case uses one or the other. The choice changes the call: after 1C 1S 1NT,
// K952.K32.A32.K32 bids 2C with this pair and 3S with kCueStrength.
const std::pair<int, int> kCueLimit{CUE_BID_RESPONSE_TO_OVERCALL, LIMIT_RAISE_OR_BETTER};
// Takes the cue-bid raise away, so that a strong hand walks on to the natural raises. The
// JumpToGame and LimitRaise cases carry it because the cue-bid node comes before both of them in
// the tree.
const std::pair<int, int> kCueStrength{CUE_BID_RESPONSE_TO_OVERCALL, NO_CONVENTION};
// A different slot from the two above, so it can be combined with them. One 1NT case sets
// kCueStrength and kMixed together to get the jump cue bid of 3C.
const std::pair<int, int> kMixed{JUMP_CUE_RESPONSE_TO_OVERCALL, MIXED_RAISE};
const std::pair<int, int> kSplinters{SPLINTERS, IS_ON};
const std::pair<int, int> kConstructive{NEW_SUIT_RESPONSE_TO_OVERCALL, NEW_SUIT_NON_FORCING_CONSTRUCTIVE};
// Shares its slot with kFitJumps. After 1C 1D P both settings can answer 2H, so only the leaf
// (WeakJumpShift or OneDiamondFitJump) and the path show which branch made the call.
const std::pair<int, int> kWeakJumps{JUMP_SHIFT_RESPONSE_TO_OVERCALL, WEAK_JUMP_SHIFTS};
const std::pair<int, int> kFitJumps{JUMP_SHIFT_RESPONSE_TO_OVERCALL, FIT_SHOWING_JUMP_SHIFT};
const std::pair<int, int> kRosenkranz{ROSENKRANZ, IS_ON};
// Used in the entry, no-support and one-diamond tables, because the Dbl leaf is reached along
// three different paths: nny, nyynny and nyny.
const std::pair<int, int> kSnapdragon{SNAPDRAGON_DOUBLES, IS_ON};

// East opens, South overcalls and North advances (the hand); in the overcaller's rebid South
// holds the hand. Calls written "3D:189" carry that engine code without a meaning.
// The overcaller's rebid after partner's splinter, mixed raise, cue-bid raise or forcing new suit.
const std::vector<TreeCase>& OvercallersRebidCases() {
  // A row holds the name, setup, auction, hand, expected call, leaf and path, with one letter for
  // each decision. The first y marks the overcaller's rebid; yy is then the splinter and yny the
  // mixed raise. Numbers in the names are totals, not plain high cards: AKJ95.K32.A32.32 has 15
  // high-card points and is called 16. Over a 4D splinter, AKJ95.32.KQJ.432 signs off although it
  // has 14 high-card points, because 6 of them face partner's short suit. A hand with a heart
  // control can bid 4H below 4S, but a 4H splinter leaves no such room, hence 4NT.
  static const std::vector<TreeCase> cases = {
      {"a splinter: a minimum signs off", East({kSplinters}), "1C 1S P 4D P", "KQJ95.K32.Q32.32", "4S",
       "OvercallersRebidSplinter", "yy"},
      {"a splinter: wasted diamond honours sign off", East({kSplinters}), "1C 1S P 4D P", "AKJ95.32.KQJ.432", "4S",
       "OvercallersRebidSplinter", "yy"},
      {"a splinter: the heart ace cue-bids", East({kSplinters}), "1C 1S P 4D P", "AKJ95.A32.32.K32", "4H",
       "OvercallersRebidSplinter", "yy"},
      {"a splinter: the heart king cue-bids", East({kSplinters}), "1C 1S P 4D P", "AKJ95.K32.32.A32", "4H",
       "OvercallersRebidSplinter", "yy"},
      {"a splinter: a heart singleton cue-bids", East({kSplinters}), "1C 1S P 4D P", "AKJ952.2.32.AQ32", "4H",
       "OvercallersRebidSplinter", "yy"},
      {"a heart splinter: nothing between, 4NT", East({kSplinters}), "1C 1S P 4H P", "AKJ95.32.A32.K32", "4NT",
       "OvercallersRebidSplinter", "yy"},
      {"a mixed raise: a minimum bids 3S", East({kMixed}), "1C 1S P 3C P", "KQJ95.K32.Q32.32", "3S",
       "OvercallersRebidMixedRaise", "yny"},
      {"a mixed raise: 16 bid game", East({kMixed}), "1C 1S P 3C P", "AKJ95.K32.A32.32", "4S",
       "OvercallersRebidMixedRaise", "yny"},
      {"a mixed raise: 22 ask for aces", East({kMixed}), "1C 1S P 3C P", "AKQJ5.AK2.A32.32", "4NT",
       "OvercallersRebidMixedRaise", "yny"},
      {"a mixed raise of 1D: game is 5D", East({kMixed}), "1C 1D P 3C P", "32.A32.AKJ95.K32", "5D",
       "OvercallersRebidMixedRaise", "yny"},
      {"a cue-bid raise: a minimum rebids 2S", East({kCueLimit}), "1C 1S P 2C P", "KQJ95.K32.Q32.32", "2S",
       "OvercallersRebidCueBid", "ynny"},
      {"a cue-bid raise: 14 bid game", East({kCueLimit}), "1C 1S P 2C P", "AKJ95.K32.Q32.32", "4S",
       "OvercallersRebidCueBid", "ynny"},
      {"a cue-bid raise: 18 jump first", East({kCueLimit}), "1C 1S P 2C P", "AKJ95.AK2.Q32.32", "3S",
       "OvercallersRebidCueBid", "ynny"},
      {"a three-level cue bid: 21 ask for aces", East({kCueLimit}), "1H 1S 2H 3H P", "AKQJ5.32.AK2.K32", "4NT",
       "OvercallersRebidCueBid", "ynny"},
      {"a three-level cue bid: 18 bid game", East({kCueLimit}), "1H 1S 2H 3H P", "AKJ95.32.AQ2.K32", "4S",
       "OvercallersRebidCueBid", "ynny"},
      {"a cue-bid raise of 1D: a minimum rebids 2D", East({kCueLimit}), "1C 1D P 2C P", "32.K32.KQJ95.Q32", "2D",
       "OvercallersRebidCueBid", "ynny"},
      {"a cue-bid raise of 1D: 25 ask for aces", East({kCueLimit}), "1C 1D P 2C P", "A2.AK2.AKQJ5.K32", "4NT",
       "OvercallersRebidCueBid", "ynny"},
      {"a cue-bid raise of 1D: every suit held, 2NT", East({kCueLimit}), "1C 1D P 2C P", "K32.Q32.AJ95.KJ2", "2NT",
       "OvercallersRebidCueBid", "ynny"},
      {"a cue-bid raise of 1D: every suit held, 3NT", East({kCueLimit}), "1C 1D P 2C P", "K2.K32.AKJ95.Q32", "3NT",
       "OvercallersRebidCueBid", "ynny"},
      {"a cue-bid raise of 1D: four hearts", East({kCueLimit}), "1C 1D P 2C P", "2.KQ32.AKJ95.432", "2H",
       "OvercallersRebidCueBid", "ynny"},
      {"a cue-bid raise of 1D: 14 rebid 2D", East({kCueLimit}), "1C 1D P 2C P", "2.K32.AKJ952.432", "2D",
       "OvercallersRebidCueBid", "ynny"},
      {"a cue-bid raise of 1D: 15 bid 5D", East({kCueLimit}), "1C 1D P 2C P", "2.A32.AKJ952.432", "5D",
       "OvercallersRebidCueBid", "ynny"},
      {"a cue-bid raise of a two-level overcall passes", East({kCueLimit}), "1H 2C P 2H:186 P", "32.32.AK2.KQJ952", "P",
       "OvercallersRebidCueBid", "ynny"},
      {"a forcing new suit: three hearts raise", East(), "1C 1S P 2H P", "KQJ95.K32.32.432", "3H",
       "OvercallersRebidMin", "ynnnny"},
      {"a forcing new suit: six spades rebid", East(), "1C 1S P 2D P", "KQJ952.K32.2.432", "2S", "OvercallersRebidMin",
       "ynnnny"},
      {"a forcing new suit at the one level: 1NT", East(), "1C 1D P 1H P", "K32.32.KQJ95.Q32", "1NT",
       "OvercallersRebidMin", "ynnnny"},
      {"a forcing new suit: ten with a club stopper, 2NT", East(), "1C 1S P 2D P", "KQ952.32.32.KQ32", "2NT",
       "OvercallersRebidMin", "ynnnny"},
      {"a forcing new suit: three diamonds raise", East(), "1C 1S P 2D P", "KQJ95.32.K32.432", "3D",
       "OvercallersRebidMin", "ynnnny"},
      {"a forcing new suit: four hearts between", East(), "1C 1S P 2D P", "KQ952.KJ32.Q.432", "2H",
       "OvercallersRebidMin", "ynnnny"},
      {"a forcing new suit: good spades rebid", East(), "1C 1S P 2D P", "AKJ95.432.32.432", "2S", "OvercallersRebidMin",
       "ynnnny"},
      {"a forcing new suit: a half club stopper, notrump", East(), "1C 1S P 2D P", "J9852.KQ.K2.Q432", "2NT",
       "OvercallersRebidMin", "ynnnny"},
      {"a forcing new suit: nothing else, 2S", East(), "1C 1S P 2D P", "J9852.K32.32.KQ2", "2S", "OvercallersRebidMin",
       "ynnnny"},
      {"a forcing new suit, maximum: a heart raise", East(), "1C 1S P 2H P", "AKJ95.K32.A32.32", "4H",
       "OvercallersRebidMax", "ynnnnn"},
      {"a forcing new suit, maximum: six good spades, game", East(), "1C 1S P 2D P", "AKQJ95.K32.2.432", "4S",
       "OvercallersRebidMax", "ynnnnn"},
      {"a forcing new suit, maximum: four hearts", East(), "1C 1S P 2D P", "AKJ95.AK32.2.432", "2H",
       "OvercallersRebidMax", "ynnnnn"},
      {"a forcing new suit, maximum: clubs held, 3NT", East(), "1C 1S P 2D P", "AKJ95.K2.32.AQ2", "3NT",
       "OvercallersRebidMax", "ynnnnn"},
  };
  // The table is a function-local static, built on the first call and kept until the program ends.
  // The returned reference, and the pointers that the coverage test takes from it, therefore stay
  // valid. The other four table functions rely on the same rule.
  return cases;
}

// The advancer's entry: a two-level overcall, and RHO's 1NT or 2NT over a one-level major.
const std::vector<TreeCase>& EntryCases() {
  // All the 1NT and 2NT rows share the start nyyy. The fifth letter then separates 1NT (y) from
  // 2NT (n). The sixth asks about support after 1NT, but whether the bid is artificial after 2NT.
  // That is why 2NT:0 leaves for the constructive chart at nyyyny while a plain 2NT stops at
  // nyyynn. Leaves of this chart are written without a prefix; a leaf in another chart carries
  // that chart's name, as in Constr1/Reverse.
  static const std::vector<TreeCase> cases = {
      {"a two-level overcall: Snapdragon", East({kSnapdragon}), "1D 2C 2H", "KQ952.32.432.KQ2", "X", "Dbl", "nny"},
      {"a two-level overcall: the constructive chart", East(), "1H 2C P", "KQ952.32.432.K32", "2S", "Constr1/Reverse",
       "nnnnnnnnnnnnnynyny"},
      // 13 HCP: the one-level overcall is read from 10 total points, as the tree bids it, so game
      // opposite it takes more than the 11 HCP this case held before.
      {"RHO's 2NT, not natural: the constructive chart", East(), "1C 1S 2NT:0", "K52.KQ32.K432.Q2", "4S",
       "Constr1/MajorGamePoss2", "nyyynynnnnnnnynnyy"},
      {"RHO's 1NT: a strong raise cue-bids", East({kCueLimit}), "1C 1S 1NT", "K952.K32.A32.K32", "2C",
       "OneMajorOvercallRHOBid1NTSupport", "nyyyyy"},
      {"RHO's 1NT: a strong raise jumps", East({kCueStrength}), "1C 1S 1NT", "K952.K32.A32.K32", "3S",
       "OneMajorOvercallRHOBid1NTSupport", "nyyyyy"},
      {"RHO's 1NT: five trumps and a singleton, game", East({kCueStrength}), "1C 1S 1NT", "Q9852.K3.Q5432.2", "4S",
       "OneMajorOvercallRHOBid1NTSupport", "nyyyyy"},
      {"RHO's 1NT: four trumps and a singleton, a jump cue bid", East({kCueStrength, kMixed}), "1C 1S 1NT",
       "Q952.K32.Q5432.2", "3C", "OneMajorOvercallRHOBid1NTSupport", "nyyyyy"},
      {"RHO's 1NT: too weak", East(), "1C 1S 1NT", "952.432.J432.432", "P", "OneMajorOvercallRHOBid1NTSupport",
       "nyyyyy"},
      {"RHO's 1NT: values raise", East(), "1C 1S 1NT", "K52.Q32.KJ32.Q32", "2S", "OneMajorOvercallRHOBid1NTSupport",
       "nyyyyy"},
      {"RHO's 1NT: a singleton raises", East(), "1C 1S 1NT", "952.Q432.KJ432.2", "2S",
       "OneMajorOvercallRHOBid1NTSupport", "nyyyyy"},
      {"RHO's 1NT: a doubleton with eight raises", East(), "1C 1S 1NT", "952.Q4.KJ32.Q432", "2S",
       "OneMajorOvercallRHOBid1NTSupport", "nyyyyy"},
      {"RHO's 1NT: flat and weak, pass", East(), "1C 1S 1NT", "952.Q32.J432.K32", "P",
       "OneMajorOvercallRHOBid1NTSupport", "nyyyyy"},
      {"RHO's 1NT without support: too weak", East(), "1C 1S 1NT", "52.Q32.J5432.432", "P",
       "OneMajorOvercallRHOBid1NTNoSupport", "nyyyyn"},
      {"RHO's 1NT without support: six hearts", East(), "1C 1S 1NT", "52.KQJ932.K32.32", "2H",
       "OneMajorOvercallRHOBid1NTNoSupport", "nyyyyn"},
      {"RHO's 1NT without support: double", East(), "1C 1S 1NT", "K2.KQ32.A432.432", "X",
       "OneMajorOvercallRHOBid1NTNoSupport", "nyyyyn"},
      {"RHO's 1NT without support: pass", East(), "1C 1S 1NT", "52.KQ32.K432.432", "P",
       "OneMajorOvercallRHOBid1NTNoSupport", "nyyyyn"},
      {"RHO's natural 2NT: double", East(), "1C 1S 2NT", "K52.KQ32.K432.32", "X", "OneMajorOvercallRHOBid2NTNatural",
       "nyyynn"},
      {"RHO's natural 2NT: a fit and a singleton, 3S", East(), "1C 1S 2NT", "KJ52.Q432.K5432.-", "3S",
       "OneMajorOvercallRHOBid2NTNatural", "nyyynn"},
      {"RHO's natural 2NT: pass", East(), "1C 1S 2NT", "52.Q32.J5432.432", "P", "OneMajorOvercallRHOBid2NTNatural",
       "nyyynn"},
  };
  return cases;
}

// Raising partner's overcall (a 1D overcall with support joins at the limit-raise cue bid).
const std::vector<TreeCase>& SupportCases() {
  // The nodes are tried in a fixed order: fit jump, cue-bid raise, mixed raise, five-card support,
  // preemptive raise, game, limit raise, then the single raise. Each hand must fail every earlier
  // test, so moving a node changes the paths of all the rows behind it. Five-card support is not
  // monotonic in strength: over 1C 1S P, Q9852.J32.J54.32 with 4 high-card points bids 3S,
  // Q9852.Q32.K54.32 with 7 bids only 2S, and 98752.432.432.32 with none passes. SingleRaise2 and
  // RaiseInCompetition differ only in the last letter of the path.
  static const std::vector<TreeCase> cases = {
      {"the issue's example: a single raise", East(), "1C 1S P", "862.K954.K63.Q82", "2S", "SingleRaise2",
       "nyynynnnnnnnnyy"},
      {"a fit jump in hearts", East({kFitJumps}), "1C 1S P", "Q52.KQJ932.32.32", "3H", "FitJump", "nyynyny"},
      {"a limit raise cue-bids", East({kCueLimit}), "1C 1S P", "K52.K32.A432.Q32", "2C", "LimitRaiseCueBid",
       "nyynynny"},
      {"a mixed raise", East({kMixed}), "1C 1S P", "Q952.K32.Q5432.2", "3C", "MixedRaise", "nyynynnny"},
      {"five trumps and a void: game", East({kCueLimit}), "1C 1S P", "Q9852.K32.J5432.-", "4S", "FiveCardSupport",
       "nyynynnnny"},
      {"five trumps, a singleton, good suits: game", East({kCueLimit}), "1C 1S P", "Q9852.KQ3.5432.2", "4S",
       "FiveCardSupport", "nyynynnnny"},
      {"five trumps, flat, weak: 3S", East({kCueLimit}), "1C 1S P", "Q9852.J32.J54.32", "3S", "FiveCardSupport",
       "nyynynnnny"},
      {"five trumps, flat: 2S", East({kCueLimit}), "1C 1S P", "Q9852.Q32.K54.32", "2S", "FiveCardSupport",
       "nyynynnnny"},
      {"five trumps, nothing: pass", East({kCueLimit}), "1C 1S P", "98752.432.432.32", "P", "FiveCardSupport",
       "nyynynnnny"},
      {"five diamonds: pass", East({kCueLimit}), "1C 1D P", "432.432.98752.32", "P", "FiveCardSupport",
       "nynnnnnnnynny"},
      {"six diamonds: 5D", East({kCueLimit}), "1C 1D P", "432.J32.Q98752.3", "5D", "FiveCardSupport", "nynnnnnnnynny"},
      {"five diamonds flat: 4D", East({kCueLimit}), "1C 1D P", "432.Q32.Q9875.32", "4D", "FiveCardSupport",
       "nynnnnnnnynny"},
      {"five diamonds, a singleton: 5D", East({kCueLimit}), "1C 1D P", "432.J432.Q9875.3", "5D", "FiveCardSupport",
       "nynnnnnnnynny"},
      {"five trumps after RHO's 2S: the cheapest raise", East({kCueLimit}), "1H 1S 2S", "Q9852.J32.Q54.32", "3S",
       "FiveCardSupport", "nyynynnnny"},
      {"a preemptive raise", East({kCueLimit}), "1C 1S P", "Q952.J32.J5432.2", "3S", "PreemptiveRaise", "nyynynnnnny"},
      {"a game raise", East({kCueStrength}), "1C 1S P", "K952.AK2.A432.32", "4S", "JumpToGame", "nyynynnnnnny"},
      {"a game raise of 1D", East({kCueStrength}), "1C 1D P", "K32.AK2.A5432.32", "5D", "JumpToGame",
       "nynnnnnnnynnnny"},
      {"a limit raise", East({kCueStrength}), "1C 1S P", "K952.K32.A432.32", "3S", "LimitRaise", "nyynynnnnnnny"},
      {"three trumps and nothing: pass", East(), "1C 1S P", "952.432.5432.432", "P", "Pass", "nyynynnnnnnnnn"},
      {"four trumps and two points: a raise", East(), "1C 1S P", "9752.Q32.5432.32", "2S", "SingleRaise2",
       "nyynynnnnnnnnyy"},
      {"RHO's 2S: a raise in competition", East(), "1H 1S 2S", "Q952.32.K5432.32", "3S", "RaiseInCompetition",
       "nyynynnnnnnnnyn"},
      {"RHO's 2S: too weak to compete", East(), "1H 1S 2S", "Q92.432.J5432.32", "P", "RaiseInCompetition",
       "nyynynnnnnnnnyn"},
      {"RHO's 2S: three trumps, a doubleton", East(), "1H 1S 2S", "Q92.K32.K5432.32", "3S", "RaiseInCompetition",
       "nyynynnnnnnnnyn"},
      {"RHO's 2S: three trumps, flat", East(), "1H 1S 2S", "Q92.K32.K543.432", "P", "RaiseInCompetition",
       "nyynynnnnnnnnyn"},
  };
  return cases;
}

// Advancing a major overcall without three-card support.
const std::vector<TreeCase>& NoSupportCases() {
  // These paths start with nyynn, where the fifth letter is the missing support, and each later
  // node adds one more n. KeepLooking is reached only after the suit and notrump nodes have
  // refused the hand. Its rows show its fallbacks: a five-card suit, notrump, a four-card suit, a
  // cue bid and finally Pass. With 2.K32.KQ952.K432 over 2C the five diamonds are enough for 2D,
  // while A2.KJ32.KJ52.432 has no five-card suit and passes. The vulnerable row proves that the
  // weak jump is refused, since the hand does hold six diamonds.
  static const std::vector<TreeCase> cases = {
      {"Snapdragon with a doubleton", East({kSnapdragon}), "1C 1H 1S", "32.K2.KQJ52.5432", "X", "Dbl", "nyynny"},
      {"a weak jump shift", East({kWeakJumps}), "1C 1S P", "2.KJ9832.432.432", "3H", "WeakJumpShift", "nyynnny"},
      {"a weak jump shift at the three level, vulnerable over a bid: no", East({kWeakJumps}).Vul(true, true),
       "1C 1S 2C", "2.432.KJ9832.432", "P", "Pass", "nyynnnnnnnnnn"},
      {"a new suit at the one level", East(), "1C 1H P", "KQJ52.32.K32.Q32", "1S", "NewSuitAtOneLevel", "nyynnnny"},
      {"a new suit at the two level", East(), "1C 1S P", "32.AKJ52.K32.Q32", "2H", "NewSuitAtTwoLevel", "nyynnnnny"},
      {"a two-level minor", East({kConstructive}), "1C 1S 2C", "32.32.AKQJ52.Q32", "2D", "NewSuitAtTwoLevel",
       "nyynnnnny"},
      {"a notrump jump", East(), "1C 1S P", "32.KQ2.KJ32.KJ32", "2NT", "NTBids", "nyynnnnnny"},
      {"a notrump jump to 3NT", East(), "1C 1S P", "32.AQ2.KJ32.AQ32", "3NT", "NTBids", "nyynnnnnny"},
      {"1NT", East(), "1C 1S P", "32.K32.QJ32.KJ32", "1NT", "1NT", "nyynnnnnnny"},
      {"too good to pass: a five-card suit", East(), "1C 1S 2C", "2.K32.KQ952.K432", "2D", "KeepLooking",
       "nyynnnnnnnny"},
      {"too good to pass: notrump", East(), "1H 1S X", "2.KQ32.KJ95.K432", "2NT", "KeepLooking", "nyynnnnnnnny"},
      {"too good to pass: a four-card suit", East(), "1C 1S X", "2.AQ32.KQ52.J432", "2D", "KeepLooking",
       "nyynnnnnnnny"},
      {"too good to pass: a cue bid", East(), "1C 1S 2D", "A2.AKQ.KQJ52.432", "3C", "KeepLooking", "nyynnnnnnnny"},
      {"too good to pass: nothing", East(), "1C 1S 2C", "A2.KJ32.KJ52.432", "P", "KeepLooking", "nyynnnnnnnny"},
      {"a Rosenkranz redouble", East({kRosenkranz}), "1C 1S X", "K2.Q432.K432.432", "XX", "BidRedouble",
       "nyynnnnnnnnny"},
      {"no support, weak: pass", East(), "1C 1S P", "2.Q432.J9532.432", "P", "Pass", "nyynnnnnnnnnn"},
  };
  return cases;
}

// Advancing a one-diamond overcall.
const std::vector<TreeCase>& OneDiamondCases() {
  // The third letter is n here because the overcall is not in a major. The last two rows run
  // through the whole branch without a match and join the raise nodes of the support table, so a
  // change to SingleRaise2 or Pass can break rows in both tables.
  static const std::vector<TreeCase> cases = {
      {"1D: Snapdragon", East({kSnapdragon}), "1C 1D 1H", "KQJ52.32.K32.432", "X", "Dbl", "nyny"},
      {"1D: a weak jump shift", East({kWeakJumps}), "1C 1D P", "32.KJ9832.32.432", "2H", "WeakJumpShift", "nynny"},
      {"1D: a fit jump", East({kFitJumps}), "1C 1D P", "2.KJ983.Q432.432", "2H", "OneDiamondFitJump", "nynnny"},
      {"1D: a new suit at the one level", East(), "1C 1D P", "KQJ52.K32.32.Q32", "1S", "NewSuitAtOneLevel", "nynnnny"},
      {"1D: a new major at the two level", East(), "1C 1D 1S", "32.AKJ52.K32.Q32", "2H", "NewSuitAtTwoLevel",
       "nynnnnny"},
      {"1D: 1NT", East(), "1C 1D P", "K32.K32.Q32.Q432", "1NT", "OneDiamondOvercallBidNT", "nynnnnnny"},
      {"1D: support", East(), "1C 1D P", "432.432.K432.432", "2D", "SingleRaise2", "nynnnnnnnynnnnnnyy"},
      {"1D: no support", East(), "1C 1D P", "5432.432.32.5432", "P", "Pass", "nynnnnnnnnnnnnn"},
  };
  return cases;
}

}  // namespace

// Each table has a test of its own, so a failure names the subtree at once. The coverage test at
// the end walks the same tables again instead of reusing these results, which lets any test run
// alone or in any order.
TEST(RespOverTree, TheOvercallersRebid) { RunTreeCases("RespOver", OvercallersRebidCases()); }
TEST(RespOverTree, TheAdvancersEntry) { RunTreeCases("RespOver", EntryCases()); }
TEST(RespOverTree, RaisingTheOvercall) { RunTreeCases("RespOver", SupportCases()); }
TEST(RespOverTree, AdvancingWithoutSupport) { RunTreeCases("RespOver", NoSupportCases()); }
TEST(RespOverTree, AdvancingOneDiamond) { RunTreeCases("RespOver", OneDiamondCases()); }

// Partner's forcing new suit at the three level hands the rebid to the forcing-call chart, which
// goes on with the same trace and path.
TEST(RespOverTree, AThreeLevelForcingNewSuitSwitchesToTheForcingChart) {
  // This auction is not a table row because the walk ends in another chart. Only the part that
  // belongs to this chart is pinned down; the exact call and leaf are left to the forcing chart.
  CChartBench bench(EAST);
  Apply(East(), bench);
  // The suffix gives 3D the engine code 189 directly, so the test does not depend on how the bid
  // would be interpreted.
  PlayAuction(bench, "1C 1S P 3D:189 P");
  const sChartReport r = bench.Run("RespOver", "KQJ95.K32.Q32.32");
  EXPECT_TRUE(r.applies);
  EXPECT_EQ(r.pending, "");
  EXPECT_TRUE(r.mReached("RespOver", "ForcedFlowchart"));
  // Only the first five letters are compared, because the forcing chart appends its own decisions
  // to the same path. The fifth letter, y, takes the switch; an n there leads on to
  // OvercallersRebidMin or OvercallersRebidMax.
  EXPECT_EQ(r.path.substr(0, 5), "ynnny");
  EXPECT_EQ(r.mLeaf().substr(0, 7), "Forced/");
}

// The switch asks the registry by id for the constructive chart's tree, which goes on with the
// walk.
TEST(RespOverTree, TheConstructiveSwitchRunsItsTree) {
  // The two auctions enter the switch from different places: a two-level overcall, and a 2NT over
  // a one-level major that is not natural. Both use the same hand, so the auction alone decides
  // the route.
  for (const char* auction : {"1H 2C P", "1C 1S 2NT:0"}) {
    CChartBench bench(EAST);
    Apply(East(), bench);
    PlayAuction(bench, auction);
    const sChartReport r = bench.Run("RespOver", "KQ952.32.432.K32");
    EXPECT_EQ(r.pending, "") << auction;
    EXPECT_TRUE(r.mReached("RespOver", "ConstrFlowchart")) << auction;
    // Calling rfind with position 0 can match only at the very start, so this is a prefix test.
    // Any leaf of the constructive chart is accepted; the auction and the leaf are printed when it
    // fails.
    EXPECT_EQ(r.mLeaf().rfind("Constr1/", 0), 0u) << auction << " " << r.mLeaf();
  }
}

// The fit jump after 1D bids two of the longer major whatever RHO bid; the engine's check of
// computed calls turns the insufficient bid into Pass.
TEST(RespOverTree, AnInsufficientFitJumpBecomesAPass) {
  // Hearts are the longer major in 2.KJ983.Q432.432, so the fit jump is 2H. RHO has already bid
  // 2S, which ranks above 2H, so hearts would have to be bid at the three level to be legal.
  CChartBench bench(EAST);
  Apply(East({kFitJumps}), bench);
  PlayAuction(bench, "1C 1D 2S");
  const std::string hand = "2.KJ983.Q432.432";
  // Run returns the call just as the tree computed it, before any legality check. If this line
  // began to show Pass, the tree itself would have changed and the check below would no longer be
  // exercised.
  EXPECT_EQ(bench.Run("RespOver", hand).mCallText(), "2H");
  // Choose is not told which chart to use, so the chart id is asserted as well. Without that, a
  // Pass coming from some other chart would satisfy the last expectation.
  const sChartReport chosen = bench.Choose(hand);
  EXPECT_EQ(chosen.chartId, "RespOver");
  EXPECT_EQ(chosen.mCallText(), "P");
}

// A node added to the chart makes this test fail until some table has a row that reaches it.
TEST(RespOverTree, TheTablesReachEveryNode) {
  std::vector<sChartReport> all;
  // The reports of all five tables are gathered before coverage is measured, because no single
  // table visits every node. The loop goes over pointers to the static tables, which avoids
  // copying them. A new table must be added to this list or its rows do not count.
  for (const auto* table :
       {&OvercallersRebidCases(), &EntryCases(), &SupportCases(), &NoSupportCases(), &OneDiamondCases()}) {
    // This repeats the checks on call, leaf and path, so a wrong row fails here as well as in its
    // own test.
    const std::vector<sChartReport> r = RunTreeCases("RespOver", *table);
    all.insert(all.end(), r.begin(), r.end());
  }
  // The switch to the forcing-call chart ends in that chart's leaf; it is tested above.
  std::vector<std::string> missing = UnvisitedNodes("RespOver", RespOverChartShapes(), all);
  // No table row takes this switch, so its node would otherwise be listed as missing. std::erase
  // does nothing when the name is absent, so adding such a row later would not break the test.
  std::erase(missing, std::string("RespOver/ForcedFlowchart"));
  // Comparing with an empty vector, rather than testing for emptiness, makes a failure print the
  // names of the nodes that were not reached.
  EXPECT_EQ(missing, std::vector<std::string>{});
}
