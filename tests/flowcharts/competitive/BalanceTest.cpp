// The balancing chart (Balance): its applicability, the suit a natural bid names, the
// interpretation of every kind of call by the height of the opening (the defences to 1NT in this
// seat among them), and the tree's table of hand and auction -> call, leaf and decision path,
// which together reach every node of the chart. East deals and opens; North balances.

#include <gtest/gtest.h>

#include <algorithm>

#include "flowcharts/competitive/BalanceContext.h"
#include "flowcharts/competitive/CompetitiveCharts.h"
#include "tests/flowcharts/competitive/CompetitiveTestSupport.h"

using namespace ConvSlot;
using namespace ConvValue;
using namespace competitive_test;
using chart_bench::CChartBench;
using chart_bench::sChartReport;

namespace {

// A pair is a convention slot and the value put in it. This one goes into the second list given to
// East, the list for the opening side, and makes 2D, 2H and 2S weak openings there.
const std::pair<int, int> kWeakTwos{TWO_LEVEL_OPENINGS, WEAK_TWOS};
// Rows with a plain East() set neither this switch nor a defence, and there a double of 1NT is
// read as hcp12-37. Under Defence(NATURAL_MEANING) the same double is read as hcp15-37.
const std::pair<int, int> kInThisSeat{NT_DEFENSE_IN_BALANCING_SEAT, IS_ON};

// Further conventions are passed in through both, while the opening side's list stays fixed. With
// Leaping Michaels added, 4D over 2H is read as diamonds with exactly five spades; without it the
// same 4D is a jump overcall with at least six diamonds.
CaseSetup WeakTwos(TConventionPairs both = {}) { return East(std::move(both), {kWeakTwos}); }
// Our defence to 1NT, played in the balancing seat too; their 1NT is 15-17 unless said otherwise.
CaseSetup Defence(int value, int range = ONE_NT_15_17) {
  // The switch and the defence are set together, so a row needs to name just the defence. The
  // range counts too: Cappelletti 2C is read from 12 total points against a 12-14 notrump and from
  // 13 against 15-17. Vulnerability is chained on by the row: with no named defence 2H asks pt11
  // when not vulnerable and pt13 when vulnerable.
  return East({kInThisSeat, {DEFENSE_TO_1NT, value}}, {{ONE_NT_OPENING_RANGE, range}});
}

// The auction starts with the dealer, and a call may carry an engine code after a colon, as in
// P:13. The seat asked about follows from the dealer and the number of calls: North after three
// calls when East deals, East after five when North deals.
struct AppliesCase {
  const char* what;
  int dealer;
  const char* auction;
  bool applies;
};

// The last three calls decide. In P P 1S P P they begin with the opening, and the earlier passes
// do not matter; in 1S P P X P they are P X P, so the chart stays out although two passes did
// follow the opening. Partner's pass, the first one after the opening, is also judged by its code:
// 13 lets the chart apply, while 12, 14, 16, 32 and 33 do not.
TEST(Balance, AppliesAfterAnOpeningAndTwoPasses) {
  // clang-format off
  const AppliesCase cases[] = {
      {"1H, Pass, Pass", EAST, "1H P P", true},
      {"partner's pass with code 13 still balances", EAST, "1H P:13 P", true},
      {"partner's pass answering Stayman (12)", EAST, "1H P:12 P", false},
      {"partner's pass answering Blackwood (14)", EAST, "1H P:14 P", false},
      {"partner's pass with code 16", EAST, "1H P:16 P", false},
      {"partner's pass with code 32", EAST, "1H P:32 P", false},
      {"partner's pass with code 33", EAST, "1H P:33 P", false},
      {"a third-seat opening", NORTH, "P P 1S P P", true},
      {"the opening is not the third-last call", EAST, "1S P P X P", false},
      {"two calls only", EAST, "1H P", false},
      {"passed out so far", WEST, "P P P", false},
      {"RHO answered", EAST, "1H P 1S", false},
  };
  // clang-format on
  for (const AppliesCase& k : cases) {
    CChartBench bench(k.dealer);
    // The dealer is repeated in the setup so that it agrees with the one the bench was built with,
    // also in the rows where East does not deal.
    Apply(With({}).Dealer(k.dealer), bench);
    PlayAuction(bench, k.auction);
    // One hand serves all rows, so a different answer can come from the dealer and the auction
    // alone. It holds no honour and still gets true three times: whether the chart applies does
    // not hang on strength.
    EXPECT_EQ(bench.Applies("Balance", "432.432.5432.432"), k.applies) << k.what;
  }
}

// Hands are written spades.hearts.diamonds.clubs, with a dash for a void. The expected suit and
// length belong together: the length is that of the named suit, not of the longest one in the
// hand.
struct BestSuitCase {
  const char* what;
  const char* auction;
  const char* hand;
  int suit;
  int length;
};

// After 1D the hand AJ32.32.KQ9832.2 has six diamonds, but they are the opener's suit, so the four
// spades are named with length 4. Over 1NT no suit is ruled out and tricks split equal lengths:
// with Q5432 and AKQJ2 the hearts win, although spades rank higher. With AK432 in both majors the
// tricks are equal as well, and spades stay.
TEST(Balance, TheSuitANaturalBidNames) {
  // clang-format off
  const BestSuitCase cases[] = {
      {"the opener's suit is my longest: the longest other suit", "1D P P", "AJ32.32.KQ9832.2", SPADES, 4},
      {"ties among the other suits go to the higher", "1D P P", "K432.Q432.AKJ32.-", SPADES, 4},
      {"a longest suit of my own", "1C P P", "KQ432.AJ432.2.32", SPADES, 5},
      {"over notrump the equal suit with more tricks", "1NT P P", "Q5432.AKQJ2.2.32", HEARTS, 5},
      {"over notrump a tie in tricks stays with the higher", "1NT P P", "AK432.AK432.2.32", SPADES, 5},
  };
  // clang-format on
  for (const BestSuitCase& k : cases) {
    CChartBench bench(EAST);
    Apply(East(), bench);
    PlayAuction(bench, k.auction);
    // BalanceCompute is given the situation by dereference and the codes by address, so both must
    // live as long as c is used.
    auto situation = bench.Table().Situation(k.hand);
    std::vector<int> codes;
    BalanceCompute c(*situation, &codes);
    // The two preparation steps are run by hand, the chart's context before the computed one, and
    // no tree is walked. A wrong suit therefore shows up here as such, not as a wrong call from
    // some leaf.
    c.mInitChartContext();
    c.mInitComputeContext();
    EXPECT_EQ(c.m_bestSuit, k.suit) << k.what;
    EXPECT_EQ(c.m_bestSuitLength, k.length) << k.what;
  }
}

// The expected text gives the code and description, then one possible hand after each bar. tp is
// total points, hcp high-card points, and a suit letter with a range is that suit's length. pt is
// playing tricks doubled: pt12 is six tricks and pt26 all thirteen. Tops such as tp37, S13 or pt26
// set no real limit, and "any" stands where the call tells nothing about the hand.
TEST(Balance, WhatTheBalancingCallShows) {
  // The limit turns the meaning of a double. With it at 4H, a double of 4S lies above and is read
  // as penalty: code 25, four or more spades. With it at 4S the same double is for take-out: code
  // 24, at most two spades and at least three hearts.
  const CaseSetup limit4H = East({{TAKEOUT_DOUBLES_LEVEL, TAKEOUT_DOUBLE_LIMIT_4H}});
  // This differs from limit4H in the one value, so the two rows that double 4S test the boundary
  // from both sides.
  const CaseSetup limit4S = East({{TAKEOUT_DOUBLES_LEVEL, TAKEOUT_DOUBLE_LIMIT_4S}});
  // clang-format off
  const std::vector<MeaningCase> cases = {
      {"Pass", East(), "1H P P", "P", "code 0 | any"},
      {"a take-out double of one of a suit", East(), "1H P P", "X", "code 24 desc 5 | tp11-37 hcp9-37"},
      {"a double of 1NT, the defences off", East(), "1NT P P", "X", "code 24 desc 5 | hcp12-37"},
      {"a double of a weak two", WeakTwos(), "2H P P", "X", "code 24 desc 5 | hcp10-37"},
      {"a double of a strong 2C", East(), "2C P P", "X", "code 24 desc 5 | hcp9-37"},
      {"a double of 3D", East(), "3D P P", "X", "code 24 desc 5 | tp13-37 hcp11-37 C3-5 H3-5 S3-5"},
      {"a take-out double of 4S within the limit", limit4S, "4S P P", "X", "code 24 desc 5 | hcp14-37 H3-13 S0-2"},
      {"a penalty double of 4S above the limit", limit4H, "4S P P", "X", "code 25 desc 8 | hcp14-37 S4-13 Shon2-5"},
      {"a penalty double of 4NT", East(), "4NT P P", "X", "code 25 desc 8 | hcp13-37"},
      {"a double of 6NT says nothing more", East(), "6NT P P", "X", "code 25 desc 8 | any"},
      {"Blackwood", East(), "1NT P P", "4NT", "code 14 desc 27 | any"},
      {"1NT over one of a suit", East(), "1D P P", "1NT", "code 8 desc 4 | tp10-15 hcp10-15 C2-5 D2-5 Dstop1-3 H2-4 S2-4 shows NT"},
      {"1NT over one of a suit in La Majeure", East({{BIDDING_SYSTEM, LA_MAJEURE}}), "1H P P", "1NT", "code 8 desc 4 | tp10-15 hcp10-12 C2-5 D2-5 H2-5 Hstop1-3 S2-4 shows NT"},
      {"2NT over one of a suit", East(), "1H P P", "2NT", "code 8 desc 4 | hcp20-22 C2-5 D2-5 H2-5 Hstop2-3 S2-5 shows NT"},
      {"3NT over one of a suit", East(), "1H P P", "3NT", "code 0 | shows NT"},
      // The balancing suit bid is read from the tree's floor: 8 total points at the one level, 9 at
      // the two with a sixth card or a good suit (10 and 11 before).
      {"a one-level overcall", East(), "1H P P", "1S", "code 20 desc 4 | tp8-37 S5-13 shows S"},
      {"a four-card one-level overcall", East({{FOUR_CARD_OVERCALLS, IS_ON}}), "1H P P", "1S", "code 20 desc 4 | tp8-37 S4-13 Shcp3-10 Shon2-5 shows S"},
      {"a two-level overcall", East(), "1H P P", "2C", "code 20 desc 4 | tp9-37 C5-13 shows C"},
      {"the cue bid", East(), "1H P P", "2H", "code 9 desc 6 GF | tp18-37 pt16-26"},
      {"three of the opener's suit", East(), "1H P P", "3H", "code 0 | any"},
      {"a jump overcall", East(), "1H P P", "2S", "code 21 desc 7 | tp15-37 pt12-15 S6-13 shows S"},
      {"a jump to three of a minor", East(), "1H P P", "3C", "code 21 desc 7 | tp15-37 pt12-15 C6-13 shows C"},
      {"a suit over 1NT, the defences off", East(), "1NT P P", "2H", "code 0 | tp12-37 H5-13 shows H"},
      {"2NT over 1NT, the defences off", East(), "1NT P P", "2NT", "code 0 | any"},
      {"2NT over a weak 2S", WeakTwos(), "2S P P", "2NT", "code 8 desc 4 | hcp15-18 C2-5 D2-5 H2-5 S2-5 shows NT"},
      {"2NT over a weak 2D: majors above it at most four", WeakTwos(), "2D P P", "2NT", "code 8 desc 4 | hcp15-18 C2-5 D2-5 H2-4 S2-4 shows NT"},
      {"3NT over a weak 2H", WeakTwos(), "2H P P", "3NT", "code 8 desc 4 | hcp19-21 C2-5 D2-5 H2-5 S2-4 shows NT"},
      {"a simple overcall of a weak two", WeakTwos(), "2H P P", "2S", "code 20 | tp12-37 hcp10-37 S5-13 shows S"},
      {"a three-level overcall of a weak two", WeakTwos(), "2H P P", "3C", "code 20 | tp13-37 hcp11-37 C5-13 shows C"},
      {"the cue bid of a weak two", WeakTwos(), "2H P P", "3H", "code 9 desc 6 GF | tp21-37 pt18-26"},
      {"a jump over a weak two", WeakTwos(), "2H P P", "3S", "code 21 desc 7 | tp16-37 pt14-17 S6-13 shows S"},
      {"Leaping Michaels over a weak 2H", WeakTwos({{LEAPING_MICHAELS, IS_ON}}), "2H P P", "4D",
       "code 202 desc 237 A | tp17-37 D5-13 Dhcp5-10 S5-5 Shcp5-10 shows D shows S | tp17-37 D5-13 Dhon3-5 S5-5 Shcp5-10 shows D shows S | tp17-37 D5-13 Dhon3-5 S5-5 Shon3-5 shows D shows S | tp17-37 D5-13 Dhcp5-10 S5-5 Shon3-5 shows D shows S"},
      {"4D over a weak 2H without Leaping Michaels", WeakTwos(), "2H P P", "4D", "code 21 desc 7 | tp16-37 pt14-17 D6-13 shows D"},
      {"4C over a weak 2D is never Leaping Michaels", WeakTwos({{LEAPING_MICHAELS, IS_ON}}), "2D P P", "4C", "code 21 desc 7 | tp16-37 pt14-17 C6-13 shows C"},
      {"the cheapest notrump over 2C", East(), "2C P P", "2NT", "code 8 | hcp19-37 C2-5 D2-5 H2-5 S2-5 shows NT"},
      {"3NT over 2C", East(), "2C P P", "3NT", "code 0 | hcp9-37 shows NT"},
      // The cheapest bid over a three-level opening is made short of the tricks for a higher level
      // (a six-card suit from 9 HCP): read up to those tricks, from 11 total points (it was read
      // as exactly the level's tricks, from 13).
      {"a suit over 3D, not vulnerable", East(), "3D P P", "3S", "code 20 | tp11-37 hcp9-37 pt0-11 S5-13 shows S"},
      {"a suit over 3D, vulnerable", East().Vul(true, false), "3D P P", "3S", "code 20 | tp11-37 hcp9-37 pt0-13 S5-13 shows S"},
      {"a four-level suit over 3D asks six cards", East(), "3D P P", "4H", "code 20 | tp16-37 hcp9-37 pt12-26 H6-13 shows H"},
      {"five of a minor over 3D has no upper end", East(), "3D P P", "5C", "code 20 | tp19-37 hcp9-37 pt14-26 C6-13 shows C"},
      {"a suit over 4S", East(), "4S P P", "5H", "code 20 | pt14-15 H5-13 shows H"},
      {"notrump over 4S", East(), "4S P P", "4NT", "code 14 desc 27 | any"},
      {"5NT over 4S", East(), "4S P P", "5NT", "code 0 | shows NT"},
      // The defences to 1NT in this seat (their 1NT is 15-17 by default).
      {"no named defence: the double for strength", Defence(NATURAL_MEANING), "1NT P P", "X", "code 24 desc 8 | hcp15-37"},
      {"no named defence: 2H not vulnerable", Defence(NATURAL_MEANING), "1NT P P", "2H", "code 0 | pt11-26 H5-13 shows H"},
      {"no named defence: 2H vulnerable", Defence(NATURAL_MEANING).Vul(true, false), "1NT P P", "2H", "code 0 | pt13-26 H5-13 shows H"},
      {"no named defence: 3C not vulnerable", Defence(NATURAL_MEANING), "1NT P P", "3C", "code 0 | pt13-26 C5-13 shows C"},
      {"Brozel 3NT", Defence(BROZEL), "1NT P P", "3NT", "code 92 desc 119 A | any"},
      {"Brozel 2C at unfavourable vulnerability", Defence(BROZEL).Vul(true, false), "1NT P P", "2C", "code 92 desc 119 A | tp9-37 hcp6-37 pt8-26 C5-13 H5-13"},
      {"Brozel 2C at equal vulnerability", Defence(BROZEL), "1NT P P", "2C", "code 92 desc 119 A | tp9-37 hcp6-37 pt6-26 C5-13 H5-13"},
      {"Robinson 3C", Defence(ROBINSON), "1NT P P", "3C", "code 0 | any"},
      {"Meckwell 2H: the six-card hand first", Defence(MECKWELL), "1NT P P", "2H",
       "code 0 | tp11-37 hcp9-37 C0-5 D0-5 H6-13 Hhon2-5 S0-4 shows H | tp11-37 hcp9-37 C0-4 D0-4 H5-5 Hhcp3-10 Hhon3-5 S0-3 shows H"},
      {"Meckwell 3D", Defence(MECKWELL), "1NT P P", "3D",
       "code 0 | tp10-37 hcp9-37 D6-6 Dhcp5-10 Dhon3-5 shows D | tp10-37 hcp9-37 D7-13 Dhcp3-10 Dhon3-5 shows D"},
      {"Meckwell 4D in this seat asks 13 total points", Defence(MECKWELL), "1NT P P", "4D", "code 0 | tp13-37 hcp9-37 D7-13 Dhcp3-10 Dhon3-5 shows D"},
      {"Meckwell 5C asks 16", Defence(MECKWELL), "1NT P P", "5C", "code 0 | tp16-37 hcp9-37 C8-13 Chcp3-10 Chon3-5 shows C"},
      {"Multi-Landy 2C vulnerable", Defence(MULTI_LANDY).Vul(true, false), "1NT P P", "2C",
       "code 76 desc 179 A | tp11-37 hcp9-37 H5-13 S4-13 shows H shows S | tp11-37 hcp9-37 H4-13 S5-13 shows H shows S"},
      {"DONT 2D: four alternatives", Defence(DONT), "1NT P P", "2D",
       "code 84 desc 110 A | tp10-37 hcp8-37 D4-4 S5-5 shows D shows S | tp10-37 hcp8-37 D4-4 H5-5 shows D shows H | tp10-37 hcp8-37 D5-13 S4-13 shows D shows S | tp10-37 hcp8-37 D5-13 H4-13 shows D shows H"},
      {"Cappelletti 2C against a 12-14 notrump", Defence(CAPPELLETTI, ONE_NT_12_14), "1NT P P", "2C", "code 35 desc 46 A | tp12-37"},
      {"Cappelletti 2C against a 15-17 notrump", Defence(CAPPELLETTI), "1NT P P", "2C", "code 35 desc 46 A | tp13-37"},
      {"Hello 3D is natural", Defence(HELLO), "1NT P P", "3D", "code 0 | pt13-26 D5-13 shows D"},
      {"Landy 2C", Defence(LANDY), "1NT P P", "2C", "code 76 desc 99 A | tp13-37 H4-13 S4-13 shows H shows S"},
  };
  // clang-format on
  CheckMeanings("Balance", cases);
}

// Every node of the chart, by the subtree that reaches it.
const std::vector<TreeCase>& TreeCases() {
  // A row ends with the leaf and the path to it, one y or n for each decision. The first y tells
  // the kind of opening: y is one of a suit, ny 1NT, nny a weak two, nnny three of a suit and
  // nnnny four of a suit or higher. The strong 2C gets n five times and ends in Pass. The weak
  // twos need their own setup, and lm adds the one convention that opens the 4D branch.
  const CaseSetup lm = WeakTwos({{LEAPING_MICHAELS, IS_ON}});
  // clang-format off
  static const std::vector<TreeCase> cases = {
      // One of a suit
      {"the issue's example: 1NT with a heart stopper", East(), "1H P P", "KJ4.Q73.AJ52.Q94", "1NT", "1NT", "yy"},
      {"2NT with 20 HCP", East(), "1H P P", "AK4.KJ3.AQ52.K94", "2NT", "2NT", "yny"},
      {"three-suited: the take-out double", East(), "1H P P", "KQ32.3.AJ52.Q942", "X", "Double", "ynnyy"},
      {"three-suited but too weak to double", East(), "1H P P", "Q32.432.K532.Q32", "P", "DoubleOrPass", "ynnynn"},
      {"no five-card suit, 13 HCP: double", East(), "1D P P", "AK32.32.432.KQJ2", "X", "DoubleOrPass", "ynnnn"},
      {"a five-card suit at the two level, too weak", East(), "1S P P", "32.KQ432.432.432", "P", "Pass", "ynnynyn"},
      {"a simple overcall", East(), "1C P P", "KQ432.K32.432.32", "1S", "SimpleOvercall", "ynnynyyy"},
      {"a strong five-card suit doubles first", East(), "1C P P", "AKQJ2.AK2.32.432", "X", "Dbl", "ynnnyynn"},
      {"six strong cards: the cue bid", East(), "1C P P", "AKQJ32.AKQ.32.2", "2C", "CueBid", "ynnnyynyy"},
      {"six good cards: the jump overcall", East(), "1H P P", "AKQJ32.2.K32.432", "2S", "JumpOvercall", "ynnynyynyn"},
      {"a strong 2C: nothing to balance with", East(), "2C P P", "AKQ2.AK2.AK2.432", "P", "Pass", "nnnnn"},
      // 1NT, natural
      {"1NT: two of a five-card suit", East(), "1NT P P", "KQ432.A32.K32.32", "2S", "1NTSuit", "nyny"},
      {"1NT: 12 HCP double", East(), "1NT P P", "KQ32.A32.K32.Q32", "X", "Dbl", "nynny"},
      {"1NT: weak, pass", East(), "1NT P P", "Q432.432.K32.Q32", "P", "Pass", "nynnn"},
      // 1NT, the partnership's defence in this seat
      {"the strength double", Defence(CAPPELLETTI), "1NT P P", "AKQ2.KJ3.AQ2.K32", "X", "Dbl", "nyyy"},
      {"Cappelletti: both majors", Defence(CAPPELLETTI), "1NT P P", "KQ432.AQ432.2.K2", "2D", "1NTBidCappelletti", "nyynyy"},
      {"Cappelletti: a weak seven-card suit at the three level", Defence(CAPPELLETTI), "1NT P P", "KQJT432.2.32.32", "3S", "1NTCappelletti2", "nyynyn"},
      {"DONT: both majors", Defence(DONT), "1NT P P", "KQ432.AJ432.2.32", "2H", "1NTDONT", "nyynny"},
      {"Multi-Landy: both majors", Defence(MULTI_LANDY), "1NT P P", "KQ432.AJ432.2.32", "2C", "1NTMultiLandy", "nyynnny"},
      {"Astro: spades and another", Defence(ASTRO), "1NT P P", "KQ432.AJ432.2.32", "2D", "1NTAstro", "nyynnnny"},
      {"Brozel: both majors", Defence(BROZEL), "1NT P P", "KQ432.AJ432.2.32", "2H", "1NTBrozel2", "nyynnnnnyy"},
      {"Brozel: a one-suiter doubles", Defence(BROZEL), "1NT P P", "AKQ432.K2.K32.32", "X", "Double", "nyynnnnnyny"},
      {"Brozel: three-suited, short in clubs", Defence(BROZEL), "1NT P P", "AK32.KQ32.AJ32.2", "3C", "1NTBrozel5", "nyynnnnnynny"},
      {"Brozel: nothing to show", Defence(BROZEL), "1NT P P", "AK32.Q32.J32.432", "P", "Pass", "nyynnnnnynnn"},
      {"Landy: both majors", Defence(LANDY), "1NT P P", "KQ32.AJ32.K32.32", "2C", "2C", "nyynnnnnny"},
      {"Hello: both majors", Defence(HELLO), "1NT P P", "KQ432.AJ432.2.K2", "2H", "1NTHello", "nyynnnnnnny"},
      {"Robinson: both majors", Defence(ROBINSON), "1NT P P", "KQ432.AJ432.2.32", "2C", "1NTRobinson", "nyynnnnnnnny"},
      {"Meckwell: both majors double", Defence(MECKWELL), "1NT P P", "KQ432.AJ432.2.32", "X", "1NTMeckwell", "nyynnnnnnnnny"},
      {"no named defence: a natural six-card suit", Defence(NATURAL_MEANING), "1NT P P", "AKQT32.32.J32.32", "2S", "1NT3", "nyynnnnnnnnnny"},
      {"no named defence: nothing to bid", Defence(NATURAL_MEANING), "1NT P P", "Q432.432.K32.Q32", "P", "Pass", "nyynnnnnnnnnnn"},
      // Their weak twos
      {"2NT over a weak two", WeakTwos(), "2H P P", "AQ2.K32.KQ32.Q32", "2NT", "2NT", "nnyy"},
      {"3NT over a weak two", WeakTwos(), "2H P P", "AQ2.KJ3.AK32.KQ2", "3NT", "3NT", "nnyny"},
      {"Leaping Michaels", lm, "2H P P", "AK432.2.AKJ32.32", "4D", "MakeLeapingMichaelsBid", "nnynny"},
      {"the take-out double of a weak two", WeakTwos(), "2H P P", "AJ32.2.KQ32.K432", "X", "Double", "nnynnnyy"},
      {"a weak hand short of a five-card suit", WeakTwos(), "2H P P", "J32.32.Q432.Q432", "P", "DoubleOrPass", "nnynnnynn"},
      {"a weak five-card suit below theirs", WeakTwos(), "2H P P", "32.32.KJ432.Q432", "P", "Pass", "nnynnnnyn"},
      {"a sound simple overcall", WeakTwos(), "2H P P", "KQJ32.32.A432.Q2", "2S", "SimpleOvercall", "nnynnnnyyy"},
      {"a strong five-card suit doubles", WeakTwos(), "2H P P", "AKQJ2.32.AKQ2.32", "X", "Dbl", "nnynnnnyynn"},
      {"a very strong six-card suit cue-bids", WeakTwos(), "2H P P", "AKQJT2.2.AKQ2.2", "3H", "CueBid", "nnynnnnyynyy"},
      {"a strong six-card suit jumps", WeakTwos(), "2H P P", "AKQJ32.2.AK32.2", "2S", "JumpOvercall", "nnynnnnyynyn"},
      // Three of a suit
      {"3D: too weak", East(), "3D P P", "Q432.Q432.32.432", "P", "Pass", "nnnyn"},
      {"3D: a six-card suit", East(), "3D P P", "AKJ432.32.2.K432", "3S", "3X4", "nnnyyyy"},
      {"3D: no long suit, a take-out double", East(), "3D P P", "AK32.KQ32.2.A432", "X", "Dbl", "nnnyyny"},
      {"3D: a strong five-card suit doubles", East(), "3D P P", "AK2.AKQ32.2.KQ32", "X", "Dbl", "nnnyyyny"},
      {"3D: values without shape pass", East(), "3D P P", "Q432.Q432.K2.K32", "P", "Pass", "nnnyynn"},
      // Four of a suit and higher
      {"4H: a long strong suit", East(), "4H P P", "AKQJT32.-.AKQJ2.2", "6S", "4Level2", "nnnnyy"},
      {"4S: a penalty double above the limit", East(), "4S P P", "AKQ2.AKQ2.AK2.32", "X", "Dbl", "nnnnyny"},
      {"4S: a strong suit too short of tricks", East(), "4S P P", "32.KQJT32.32.432", "P", "4Level4", "nnnnynn"},
  };
  // clang-format on
  return cases;
}

// Over 1NT the third letter tells whether a defence is played in this seat: nyn is natural, nyy a
// defence. After nyy the strength double is asked first, then the defences one by one:
// Cappelletti, DONT, Multi-Landy, Astro, Brozel, Landy, Hello, Robinson, Meckwell. So DONT is
// nyynny, with one n for the double and one for Cappelletti. A defence put in between would
// lengthen the paths of all those after it.
TEST(Balance, TheTreeReachesEveryNode) {
  // Call, leaf and path are all given because none stands for the others. DoubleOrPass ends in X
  // in one row and in P in another, and names such as Pass and Dbl occur in several branches,
  // where the path alone tells them apart.
  const std::vector<sChartReport> reports = RunTreeCases("Balance", TreeCases());
  // Comparing with an empty list, not just testing for emptiness, makes a failure print the nodes
  // that were missed. A node added to the chart needs a row that passes through it.
  EXPECT_EQ(UnvisitedNodes("Balance", BalanceChartShapes(), reports), std::vector<std::string>{});
}

// The hand is the 5-1-5-2 one that bids 4D over a weak 2H. The setting may change what is recorded
// along the way, but the call must be 4D both times.
TEST(Balance, LeapingMichaelsMarksTheSpecialCodeWhenAsked) {
  for (const bool flag : {true, false}) {
    CChartBench bench(EAST);
    Apply(WeakTwos({{LEAPING_MICHAELS, IS_ON}}).Special(514, flag), bench);
    PlayAuction(bench, "2H P P");
    // Run is told which chart to walk, so this test does not depend on how a chart is chosen; the
    // last test in the file leaves that choice to Choose.
    const sChartReport r = bench.Run("Balance", "AK432.2.AKJ32.32");
    EXPECT_EQ(r.mCallText(), "4D");
    // The count must be exactly one, so marking the code twice fails as well as not marking it.
    EXPECT_EQ(std::count(r.codes.begin(), r.codes.end(), 514), flag ? 1 : 0) << flag;
  }
}

// The leaves' arithmetic at its edges.
TEST(Balance, LeafEdges) {
  // clang-format off
  const std::vector<TreeCase> cases = {
      {"a jump in clubs below the opener's hearts goes to three", East(), "1H P P", "2.A32.K32.AKQJ32", "3C", "JumpOvercall", "ynnnyynyn"},
      {"3X4 cannot bid below the lowest legal bid: 4H over 3S", East(), "3S P P", "32.AKJ432.K2.432", "4H", "3X4", "nnnyyyy"},
      {"1NT3: eleven playing tricks x2 against a 12-14 notrump bid two", Defence(NATURAL_MEANING, ONE_NT_12_14), "1NT P P", "32.32.AKJ432.432", "2D", "1NT3", "nyynnnnnnnnnny"},
      {"4Level4: the cheapest bid in a strong suit within reach", East(), "4H P P", "KQJT32.2.A32.A2", "4S", "4Level4", "nnnnynn"},
      // After a seven-level opening no suit has a bid left: the strong suit never bids, the call
      // is a double or a pass.
      {"7S: a strong heart suit cannot bid; tops double", East(), "7S P P", "2.AKQJT9832.AK.2", "X", "Dbl", "nnnnyny"},
      {"7S: a strong heart suit cannot bid; no tops pass", East(), "7S P P", "-.QJT98765.J32.32", "P", "4Level4", "nnnnynn"},
  };
  // clang-format on
  RunTreeCases("Balance", cases);
}

// The balancing double carries the take-out code, so partner answers it by the take-out double's
// chart, through the branch for a double that did not come right after the opening.
TEST(Balance, PartnerAnswersTheBalancingDoubleByTheTakeOutDoublesChart) {
  CChartBench bench(EAST);
  Apply(East(), bench);
  // East opens, South and West pass, North doubles and East passes, which puts South, the
  // doubler's partner, on turn. The X is written without a code, so the 24 checked next is not put
  // in by the test.
  bench.Auction("1H P P X P");
  // Calls are counted from 0, so 3 is the double.
  EXPECT_EQ(bench.Info(3).m_EngineCode, 24);
  const sChartReport r = bench.Choose("K32.432.Q432.J32");
  EXPECT_EQ(r.chartId, "DblResp");
  // The chart's name alone would not show which branch was taken, so one node must have been
  // reached and the one for an immediate double must not. The trace is printed on failure to show
  // the way taken.
  EXPECT_TRUE(r.mReached("DblResp", "Old1XDblPass2")) << r.trace;
  EXPECT_FALSE(r.mReached("DblResp", "Dorvi3SuitedImmediate")) << r.trace;
}

}  // namespace
