// The second constructive chart's tree, run directly by id (the registries never choose it; the
// first half's tree hands it its requests, see Constr1AuctionTest): tables of hand and
// auction → call, decision path and leaf, one per branch, which together reach every node, with
// the trace checked against the visited nodes and the fit check of every computed call against
// its interpretation.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "flowcharts/constructive/ConstructiveCharts.h"
#include "flowcharts/install/InstallBiddingEngine.h"
#include "tests/flowcharts/constructive/ConstructiveTestSupport.h"

using namespace ConvSlot;
using namespace ConvValue;
using namespace constructive_test;

namespace {

constexpr int SA = STANDARD_AMERICAN;
const std::pair<int, int> kFsfOneRound{FOURTH_SUIT_FORCING, FOURTH_SUIT_FORCING_ONE_ROUND};
const std::pair<int, int> kFsfGame{FOURTH_SUIT_FORCING, FOURTH_SUIT_FORCING_GAME};
const std::pair<int, int> kCheckback{AFTER_1X_1M_1NT, CHECKBACK_STAYMAN};
const std::pair<int, int> kNewMinor{AFTER_1X_1M_1NT, NEW_MINOR_FORCING_CONVENTION};
const std::pair<int, int> kSnapdragon{SNAPDRAGON_DOUBLES, IS_ON};
const std::pair<int, int> kSupportDoubles{SUPPORT_DOUBLES, IS_ON};
const std::pair<int, int> kNegativeDoubles{NEGATIVE_DOUBLES, IS_ON};
const std::pair<int, int> kNoNegativeDoubles{NEGATIVE_DOUBLES, IS_OFF};
const std::pair<int, int> kNegativeTo3S{NEGATIVE_DOUBLE_LIMIT, NEGATIVE_DOUBLE_LIMIT_3S};

// Partner opened 1C, I answered 1D, partner rebid 1H (spades unbid, partner denies four).
#define ONE_LEVEL "1C{C4,TP12-21,c1} P 1D{D4,TP6} P 1H{H4,s0-3} P"
// Partner opened 1D, I answered 1S, partner rebid 2C (hearts unbid, partner denies four).
#define TWO_LEVEL "1D{D4,TP12-21,c1} P 1S{S4,TP6} P 2C{C4,h0-3} P"
// Partner opened 1H, I answered 1S, partner rebid 2C.
#define HEARTS_CLUBS "1H{H5,TP12-21,c1} P 1S{S4,TP6} P 2C{C4} P"
// Partner opened 1C, I answered 1S, partner rebid 1NT.
#define CLUBS_NT "1C{C4,TP12-14,c1} P 1S{S4,TP6} P 1NT{NT,TP12-14} P"
// Partner opened 1D, I answered 1H, partner rebid 1NT (the conventions after 1x-1M-1NT).
#define DIAMONDS_NT "1D{D4,TP12-14,c1} P 1H{H4,TP6} P 1NT{NT,TP12-14} P"

// clang-format off
const std::vector<TreeCase> kNewSuits = {
  {"a new suit at the one level", SA, {}, "1C{C4,TP12-21,c1} P 1D{D4,TP6} P 1H{H4} P", "KJ32.32.KJ32.432", "1S", "yy", "UnbidFourCard2"},
  {"a new suit at the one level, too weak", SA, {}, "1C{C4,TP12-21,c1} P 1D{D4,TP6} P 1H{H4} P", "J432.32.J432.432", "P", "yy", "UnbidFourCard2"},
  // Diamonds are the fourth suit, which forces one round from 25 combined.
  {"two diamonds below our hearts, worth bidding", SA, {}, HEARTS_CLUBS, "KJ32.32.AKQ2.432", "2D", "ynyny", "UnbidFourCard7"},
  {"two diamonds below our hearts, too weak: preference", SA, {}, HEARTS_CLUBS, "J432.32.J432.Q32", "2H", "ynnynnnynnnn", "Preference"},
  {"two hearts above our clubs with game-try values", SA, {}, CLUBS_NT, "KQ32.AQ32.32.432", "2H", "ynyyy", "UnbidFourCard7"},
  {"two hearts above our clubs, no game try", SA, {}, CLUBS_NT, "KQ32.KJ32.32.432", "P", "ynyynnnnnn", "Preference"},
  {"a new suit at the three level with game values", SA, {}, "1H{H5,TP15-21,c1} P 1S{S4,TP6} P 3C{C4,TP17-21} P", "KQ32.32.KQ32.Q32", "3D", "ynnyy", "UnbidFourCard10"},
  {"a new suit at the three level without game values", SA, {}, "1H{H5,TP15-21,c1} P 1S{S4,TP6} P 3C{C4,TP17-21} P", "K432.32.K432.Q32", "3H", "ynnynnnynnnn", "Preference"},
  {"no room for a new suit below 3NT", SA, {}, "1H{H5,TP15-21,c1} P 1S{S4,TP6} P 3NT{NT,TP18-19} P", "KQ32.32.KJ32.432", "P", "ynnnnnnnn", "Preference"},
  {"five spades at the four level, notrump unsafe", SA, {}, "1H{H5,s0-3,TP15-21,c1} P 2C{C5,TP10} P 3H{H6,s0-3,TP15-17} P", "AKJ32.2.32.KQ432", "4S", "nyy", "UnbidFiveCard12"},
  {"five spades, every suit guarded: the forcing auction", SA, {}, "1H{H5,s0-3,TP15-21,c1} P 2C{C5,TP10} P 3H{H6,s0-3,TP15-17} P", "AKJ32.2.A2.KQ432", "3NT", "nynnny", "Forced"},
  {"Checkback: four spades do not count", SA, {kCheckback}, DIAMONDS_NT, "KQ32.KJ32.32.432", "P", "ynnynnnnnn", "Preference"},
  {"Checkback: five spades do", SA, {kCheckback}, DIAMONDS_NT, "AQ432.KQ32.32.32", "2S", "ynyyy", "UnbidFourCard7"},
  {"new minor forcing: five spades do", SA, {kNewMinor}, DIAMONDS_NT, "AQ432.KQ32.32.32", "2S", "ynyyy", "UnbidFourCard7"},
  {"new minor forcing: four diamonds do not", SA, {kNewMinor}, "1H{H5,TP12-14,c1} P 1S{S4,TP6} P 1NT{NT,TP12-14} P", "AQ32.32.KQ32.432", "P", "ynnynnnnnn", "Preference"},
  {"fourth suit forcing keeps two of the fourth suit", SA, {kFsfOneRound}, HEARTS_CLUBS, "KJ32.32.KJ32.Q32", "2H", "ynynnnn", "Preference"},
  // Without the convention the fourth suit still forces one round, from 25 combined: 10 points
  // give the preference too (2D was bid here).
  {"the same hand without fourth suit forcing", SA, {}, HEARTS_CLUBS, "KJ32.32.KJ32.Q32", "2H", "ynnynnnynnnn", "Preference"},
  {"fourth suit forcing to game, too weak for a new suit", SA, {kFsfGame}, "1D{D4,TP12-21,c1} P 1S{S4,TP6} P 2C{C4} P", "KJ32.KJ32.32.432", "2D", "ynnynnnynnnn", "Preference"},
};

const std::vector<TreeCase> kFourthSuit = {
  {"the one level: four spades", SA, {}, ONE_LEVEL, "AK32.32.KJ32.432", "1S", "nnnyy", "QuorDorviFourthSuit1"},
  {"the one level: five points and three hearts", SA, {}, ONE_LEVEL, "432.432.QJ32.432", "P", "nnnyy", "QuorDorviFourthSuit1"},
  {"the one level: five points and two hearts", SA, {}, ONE_LEVEL, "432.32.QJ32.Q432", "1NT", "nnnyy", "QuorDorviFourthSuit1"},
  {"the one level: ten points, spades stopped", SA, {}, ONE_LEVEL, "K32.J32.KJ32.Q32", "2NT", "nnnyy", "QuorDorviFourthSuit1"},
  {"the one level: ten points, no spade stopper", SA, {}, ONE_LEVEL, "432.KQ2.J432.KJ2", "1NT", "nnnyy", "QuorDorviFourthSuit1"},
  {"the one level: sixteen points", SA, {}, ONE_LEVEL, "K32.KQ2.KJ32.KJ2", "3NT", "nnnyy", "QuorDorviFourthSuit1"},
  {"the one level: twenty-one points", SA, {}, ONE_LEVEL, "A32.KQ2.AKJ2.KJ2", "6NT", "nnnyy", "QuorDorviFourthSuit1"},
  {"the one level: twenty-eight points", SA, {}, ONE_LEVEL, "AK2.AKQ.AKJ2.KJ2", "7NT", "nnnyy", "QuorDorviFourthSuit1"},
  {"the fourth suit natural, hearts stopped", SA, {}, TWO_LEVEL, "AKJ2.KQ3.32.K432", "2H", "nnnyny", "FourthSuit2"},
  {"the fourth suit with fourth suit forcing on: the forcing auction", SA, {kFsfOneRound}, TWO_LEVEL, "AKJ2.KQ3.32.K432", "3NT", "nnnynny", "Forced"},
};

const std::vector<TreeCase> kForcing = {
  {"partner's forcing call: a jump rebid of my six spades", SA, {}, "1D{D4,TP12-21,c1} P 1S{S4,TP6} P 2C{C4,F} P", "AKJ432.32.32.432", "3S", "nnnynny", "Forced"},
  {"partner's forcing call: a club fit without a heart stopper", SA, {}, "1D{D4,TP12-21,c1} P 1S{S4,TP6} P 2C{C4,F} P", "KJ32.32.Q32.K432", "3C", "nnnynny", "Forced"},
  {"partner opened 2NT, my code 12, partner's rebid: game", SA, {}, "2NT{NT,TP20-21,c1} P 3C{c12} P 3D{D4} P", "K432.K32.32.Q432", "3NT", "ynnnnnny", "Forced"},
  {"their game after partner's pass: a penalty double", SA, {}, "1H{H5,TP15-21,c1} P 2C{C5,TP12,GF,F} 4S{S7} P P", "A32.32.AQ2.KQJ32", "X", "nnynny", "Dbl"},
  {"their game doubled by partner in a game force: Double is not legal, pass", SA, {}, "1H{H5,TP15-21,c1} P 2C{C5,TP12,GF,F} 4S{S7} X P", "A32.32.AQ2.KQJ32", "P", "nnnny", "Forced"},
  {"Snapdragon: three spades and 17 points jump", SA, {kSnapdragon}, "P 1C{C3,c1} 1D{D5} 1H{H4} X{c205,S4} P", "KQ3.2.AKJ432.KJ2", "2S", "nnnnny", "SnapdragonScramble"},
  {"Snapdragon: three spades and fewer points", SA, {kSnapdragon}, "P 1C{C3,c1} 1D{D5} 1H{H4} X{c205,S4} P", "KQ3.32.AKJ32.432", "1S", "nnnnny", "SnapdragonScramble"},
  {"Snapdragon: five good hearts let the double stand", SA, {kSnapdragon}, "P 1C{C3,c1} 1D{D5} 1H{H4} X{c205,S4} P", "2.AQJ32.KQJ32.32", "P", "nnnnny", "SnapdragonScramble"},
  {"Snapdragon off: preference", SA, {}, "P 1C{C3,c1} 1D{D5} 1H{H4} X{c205,S4} P", "KQ3.32.AKJ32.432", "P", "nnnnnn", "Preference"},
};

const std::vector<TreeCase> kIntervention = {
  {"the right-hand opponent's penalty double: preference", SA, {}, "1C{C4,TP12-21,c1} P 1H{H4,TP6} P 2D{D4} X{c25}", "K32.AJ32.32.Q432", "3C", "nnyy", "Preference"},
  {"the left-hand opponent's take-out double, partner passed: pass", SA, {}, "1C{C4,c1} P 1H{H4} X{c24} P P", "K32.AJ432.32.Q32", "P", "nnyny", "Pass"},
  {"the right-hand opponent's overcall, a trump stack: double", SA, {}, "1D{D4,TP12-21,c1} P 1H{H4,TP6} P 1NT{NT,HCP12-14,TP12-14} 2C{C5}", "32.AQ32.32.AQJ98", "X", "nnynny", "Dbl"},
  {"the right-hand opponent's overcall, no double: pass", SA, {}, "1D{D4,TP12-21,c1} P 1H{H4,TP6} P 1NT{NT,HCP12-14,TP12-14} 2C{C5}", "K32.AQ32.32.J432", "P", "nnynnny", "Pass"},
  {"support doubles: no penalty double of the overcall", SA, {kSupportDoubles}, "P P 1C{C4,c1} P 1H{H4,TP6,HCP6} 1S{S5}", "AKQJ98.32.AK2.4", "P", "nnynnny", "Pass"},
  {"the same overcall without support doubles: double", SA, {}, "P P 1C{C4,c1} P 1H{H4,TP6,HCP6} 1S{S5}", "AKQJ98.32.AK2.4", "X", "nnynny", "Dbl"},
  {"both passed, no double: back to the fourth-suit branch", SA, {}, "1C{C4,c1} P 1H{H4} P 1S{S4} P 1NT{NT} 2D P P", "K32.KJ32.32.Q432", "P", "nnynnnnynnnn", "Preference"},
};
// clang-format on

#undef ONE_LEVEL
#undef TWO_LEVEL
#undef HEARTS_CLUBS
#undef CLUBS_NT
#undef DIAMONDS_NT

}  // namespace

TEST(Constr2Tree, EveryBranchBidsItsCallsByTheirPathsAndTheTablesReachEveryNode) {
  InstallBiddingEngine();
  std::vector<std::string> misfits;
  std::vector<std::string> unreached;
  std::vector<TreeCase> all;
  for (const std::vector<TreeCase>* part : {&kNewSuits, &kFourthSuit, &kForcing, &kIntervention})
    all.insert(all.end(), part->begin(), part->end());
  unreached = ExpectTreeCases("Constr2", all, Constr2ChartShapes(), misfits, true);
  EXPECT_EQ(unreached, std::vector<std::string>{});
  // Calls whose interpretation does not admit the hand that made it, each with its reason.
  // Most come from the first half's interpretation, which reads these calls by their class alone:
  // the cheapest bid in the fourth suit as game values (code 11), a preference as 6-9 points and
  // a new suit as four cards, where this tree also bids them on other hands.
  const std::vector<std::string> expectedMisfits = {
      // Preference is given on any hand rather than leave partner in his second suit. (The raise
      // to two is now read from 4 total points, as the sign-off makes it; the doubleton stays
      // outside it.)
      "two diamonds below our hearts, too weak: preference: no alternative holds it (first: length of hearts 2 not in 3-13)",
      // Two of an unbid suit over partner's 1NT is read as showing five cards in my major (the
      // new suit's reading, and its five-four alternative beside a major shown as four cards).
      "two hearts above our clubs with game-try values: no alternative holds it (first: length of spades 4 not in 5-13)",
      // A preference at the three level is read as a minimum.
      "a new suit at the three level without game values: HCP 8 not in 0-7",
      // Two spades after my hearts is read as a reverse showing five hearts.
      "Checkback: five spades do: length of hearts 4 not in 5-13",
      "new minor forcing: five spades do: length of hearts 4 not in 5-13",
      // (This two-level raise is read with a second alternative, four trumps on any hand.)
      "fourth suit forcing keeps two of the fourth suit: no alternative holds it (first: HCP 10 not in 0-9)",
      "the same hand without fourth suit forcing: no alternative holds it (first: HCP 10 not in 0-9)",
      // Back to partner's first suit with a doubleton is read as a raise (of three cards from 4
      // total points, or of four on any hand).
      "fourth suit forcing to game, too weak for a new suit: no alternative holds it (first: length of diamonds 2 not in 4-13)",
      // The one-level answers of a three-suit auction go by high-card points from 0 up, and 1S
      // is bid with four spades whatever the strength.
      "the one level: four spades: HCP 11 not in 0-10",
      "the one level: five points and two hearts: HCP 5 not in 6-10",
      "the one level: ten points, spades stopped: HCP 10 not in 11-12",
      // In a forcing auction the jump rebid shows the suit, not extra values.
      "partner's forcing call: a jump rebid of my six spades: TP 10 not in 13-37",
      // The answers to a Snapdragon double bid partner's suit with three cards.
      // (The raise to two is read with a second alternative, four trumps on any hand.)
      "Snapdragon: three spades and 17 points jump: no alternative holds it (first: length of spades 3 not in 4-13)",
      "Snapdragon: three spades and fewer points: length of spades 3 not in 4-13",
      // Without Snapdragon the pass of partner's double is read as leaving it in for penalty.
      "Snapdragon off: preference: no alternative holds it (first: length of hearts 2 not in 4-13)",
  };
  EXPECT_EQ(misfits, expectedMisfits);
}

namespace {

// A few fixed auction prefixes, each call interpreted through the registries as at the table.
struct PrefixCase {
  const char* what;
  TConventions conv;
  const char* auction;
  const char* hand;
  const char* call;
  const char* leaf;
};

// clang-format off
const PrefixCase kPrefixes[] = {
  {"1C 1D 1H: four spades", {kFsfOneRound}, "1C P 1D P 1H P", "AK32.32.KJ32.432", "1S", "Constr2/UnbidFourCard2"},
  {"1C 1D 1H: a balanced 11", {kFsfOneRound}, "1C P 1D P 1H P", "K32.Q32.KJ32.Q32", "2NT", "Constr2/QuorDorviFourthSuit1"},
  {"1D 1S 2C: hearts stopped", {}, "1D P 1S P 2C P", "AKJ2.KQ3.32.K432", "2H", "Constr2/FourthSuit2"},
  {"1H 1S 2C: four diamonds and 14 points", {}, "1H P 1S P 2C P", "KJ32.32.AKJ2.Q32", "2D", "Constr2/UnbidFourCard7"},
  // The natural fourth suit is bid from game values: partner's answer below game is no place to
  // stop (this hand passed 2H), and with the diamonds held it bids 3NT.
  {"1H 1S 2C 2D 2H: diamonds held, 3NT", {}, "1H P 1S P 2C P 2D P 2H P", "AJ32.Q3.KJ32.Q32", "3NT", "Constr2/Forced"},
  // Without the diamonds the raise to 3C shows four clubs; with three, an honour doubleton goes
  // back to partner's five hearts.
  {"1H 1S 2C 2D 2H: diamonds open, four clubs: 3C", {}, "1H P 1S P 2C P 2D P 2H P", "KQJ2.K2.T98.QJ32", "3C", "Constr2/Forced"},
  {"1H 1S 2C 2D 2H: diamonds open, three clubs and KJ of hearts: 3H", {}, "1H P 1S P 2C P 2D P 2H P", "KQJ2.KJ.T987.QJ2", "3H",
   "Constr2/Forced"},
  {"1C and a 1S overcall, negative doubles to 3S: no penalty double", {kNegativeDoubles, kNegativeTo3S}, "1C 1S", "AKQJ98.32.AK2.43", "P", "Constr2/Pass"},
  {"1C and a 1S overcall, no negative doubles: double", {kNoNegativeDoubles}, "1C 1S", "AKQJ98.32.AK2.43", "X", "Constr2/Dbl"},
};
// clang-format on

}  // namespace

TEST(Constr2Tree, FixedAuctionPrefixesThroughTheRegistries) {
  InstallBiddingEngine();
  for (const PrefixCase& k : kPrefixes) {
    chart_bench::CChartBench bench;
    bench.System(SA);
    for (const auto& [slot, value] : k.conv) bench.Convention(slot, value);
    bench.Auction(k.auction);
    const chart_bench::sChartReport r = bench.Run("Constr2", k.hand, true);
    EXPECT_FALSE(r.applies) << k.what;
    EXPECT_EQ(r.mCallText(), k.call) << k.what;
    EXPECT_EQ(r.mLeaf(), k.leaf) << k.what << " " << r.path << " " << r.misfit;
  }
}
