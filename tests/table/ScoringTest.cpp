/*
 * Pins down bridge scoring with tables of expected results: the score of a contract, its split
 * into trick, overtrick or undertrick and bonus points, and the conversion of a score difference
 * to IMPs. A loop runs through each table and streams the row's text or input into the failure
 * message, so one bad row does not hide the next. Nested loops then cover wide ranges of input and
 * check relations between the parts, or compare one scoring function with another. Scores carry
 * North-South's sign, while the separate parts stay as the declarer's side sees them. The tests
 * share only constant tables, so their order does not matter.
 */
#include "table/Scoring.h"

#include <gtest/gtest.h>

#include <climits>
#include <stdexcept>
#include <string>

namespace {

struct ScoreCase {
  const char* what;
  // The tricks are the total taken by the declarer's side, not the number above or below the
  // contract: 4H just made has 10. Doubling is 0 for none, 1 for doubled and 2 for redoubled. A
  // level of 0 or less stands for a passed-out deal.
  int declarer, level, strain, tricks, doubled;
  bool nsVul, ewVul;
  int want;  // from North-South's side
};

// 3NT with four overtricks, not vulnerable: 40 + 30 + 30 = 100 trick points, 4 x 30 = 120 for the
// overtricks and 300 for game make 520. Game depends on the trick points after doubling, so 2D
// redoubled gets there with 40 x 4 = 160. 1NT redoubled and vulnerable with six overtricks is 160
// + 6 x 400 + 500 for game + 100 for the redoubled contract = 3160.
const ScoreCase kScores[] = {
    {"1C just made", NORTH, 1, CLUBS, 7, 0, false, false, 70},
    {"1C just made by East", EAST, 1, CLUBS, 7, 0, false, false, -70},
    {"1NT just made", SOUTH, 1, NOTRUMP, 7, 0, false, false, 90},
    {"2C just made", NORTH, 2, CLUBS, 8, 0, false, false, 90},
    {"2C with two overtricks", NORTH, 2, CLUBS, 10, 0, false, false, 130},
    {"3NT not vulnerable", NORTH, 3, NOTRUMP, 9, 0, false, false, 400},
    {"3NT vulnerable", NORTH, 3, NOTRUMP, 9, 0, true, false, 600},
    {"3NT with four overtricks", SOUTH, 3, NOTRUMP, 13, 0, false, true, 520},
    {"4H vulnerable", NORTH, 4, HEARTS, 10, 0, true, true, 620},
    {"5D not vulnerable", NORTH, 5, DIAMONDS, 11, 0, false, false, 400},
    {"6S not vulnerable", NORTH, 6, SPADES, 12, 0, false, false, 980},
    {"6C vulnerable", SOUTH, 6, CLUBS, 12, 0, true, false, 1370},
    {"7C not vulnerable", NORTH, 7, CLUBS, 13, 0, false, true, 1440},
    {"7NT redoubled vulnerable", NORTH, 7, NOTRUMP, 13, 2, true, true, 2980},
    {"7NT redoubled vulnerable by West", WEST, 7, NOTRUMP, 13, 2, true, true, -2980},
    {"1C doubled, one overtrick", NORTH, 1, CLUBS, 8, 1, false, false, 240},
    {"2D redoubled reaches game", NORTH, 2, DIAMONDS, 8, 2, false, false, 560},
    {"2S doubled reaches game", NORTH, 2, SPADES, 8, 1, false, false, 470},
    {"1NT redoubled vulnerable", NORTH, 1, NOTRUMP, 7, 2, true, false, 760},
    {"1NT redoubled vulnerable, six overtricks", NORTH, 1, NOTRUMP, 13, 2, true, false, 3160},
    {"4S doubled vulnerable, one over", SOUTH, 4, SPADES, 11, 1, true, false, 990},
    {"3H redoubled, two over", NORTH, 3, HEARTS, 11, 2, false, false, 1160},
    // The declarer's own vulnerability decides, not North-South's.
    {"4H by West, only East-West vulnerable", WEST, 4, HEARTS, 10, 0, false, true, -620},
    {"4H by West, only North-South vulnerable", WEST, 4, HEARTS, 10, 0, true, false, -420},
    {"4H by North, only East-West vulnerable", NORTH, 4, HEARTS, 10, 0, false, true, 420},
    // Undertricks count for the defenders.
    {"1 down undoubled, not vulnerable", NORTH, 4, SPADES, 9, 0, false, false, -50},
    {"2 down undoubled, not vulnerable", NORTH, 4, SPADES, 8, 0, false, false, -100},
    {"1 down undoubled, vulnerable", NORTH, 4, SPADES, 9, 0, true, false, -100},
    {"3 down undoubled, vulnerable", SOUTH, 4, SPADES, 7, 0, true, false, -300},
    {"2 down by East, East-West vulnerable", EAST, 3, NOTRUMP, 7, 0, false, true, 200},
    {"2 down by East, only North-South vulnerable", EAST, 3, NOTRUMP, 7, 0, true, false, 100},
    {"doubled 1 down, not vulnerable", NORTH, 4, HEARTS, 9, 1, false, false, -100},
    {"doubled 2 down, not vulnerable", NORTH, 4, HEARTS, 8, 1, false, false, -300},
    {"doubled 3 down, not vulnerable", NORTH, 4, HEARTS, 7, 1, false, false, -500},
    {"doubled 4 down, not vulnerable", NORTH, 4, HEARTS, 6, 1, false, false, -800},
    {"doubled 5 down, not vulnerable", NORTH, 4, HEARTS, 5, 1, false, false, -1100},
    {"doubled 1 down, vulnerable", NORTH, 4, HEARTS, 9, 1, true, false, -200},
    {"doubled 2 down, vulnerable", NORTH, 4, HEARTS, 8, 1, true, false, -500},
    {"doubled 3 down, vulnerable", NORTH, 4, HEARTS, 7, 1, true, false, -800},
    {"doubled 4 down, vulnerable", NORTH, 4, HEARTS, 6, 1, true, false, -1100},
    {"doubled 5 down, vulnerable", NORTH, 4, HEARTS, 5, 1, true, false, -1400},
    {"redoubled 1 down, not vulnerable", NORTH, 1, CLUBS, 6, 2, false, false, -200},
    {"redoubled 4 down, not vulnerable", NORTH, 5, CLUBS, 7, 2, false, false, -1600},
    {"13 down redoubled, vulnerable", NORTH, 7, NOTRUMP, 0, 2, true, false, -7600},
    {"13 down redoubled, vulnerable, by East", EAST, 7, NOTRUMP, 0, 2, false, true, 7600},
    {"13 down redoubled, not vulnerable", NORTH, 7, NOTRUMP, 0, 2, false, true, -7000},
    {"passed out", NORTH, 0, CLUBS, 0, 0, true, true, 0},
    {"passed out with negative level", EAST, -1, NOTRUMP, 13, 2, true, true, 0},
};

TEST(ContractScore, MatchesTheScoringRules) {
  for (const auto& c : kScores)
    EXPECT_EQ(ComputeContractScore(c.declarer, c.level, c.strain, c.tricks, c.doubled, c.nsVul, c.ewVul), c.want)
        << c.what;
}

struct PartsCase {
  const char* what;
  int declarer, level, strain, tricks, doubled;
  bool nsVul, ewVul;
  // The first three are from the declarer's side and the result is from North-South's, so for an
  // East or West declarer the result is minus the sum of the parts.
  int trick, overUnder, bonus, result;
};

// In the 7NT row, 220 x 4 = 880 trick points go with a bonus of 500 for the vulnerable game, 1500
// for the grand slam and 100 for making a redoubled contract, together 2100. The row for West
// keeps -300 as the penalty but has +300 as the result. The last row has no valid declarer, which
// is accepted because nothing was bid.
const PartsCase kParts[] = {
    {"1C made exactly", NORTH, 1, CLUBS, 7, 0, false, false, 20, 0, 50, 70},
    {"1C doubled, one over", NORTH, 1, CLUBS, 8, 1, false, false, 40, 100, 100, 240},
    {"2D redoubled", NORTH, 2, DIAMONDS, 8, 2, false, false, 160, 0, 400, 560},
    {"7NT redoubled vulnerable", NORTH, 7, NOTRUMP, 13, 2, true, true, 880, 0, 2100, 2980},
    {"4H by East, vulnerable, one over", EAST, 4, HEARTS, 11, 0, false, true, 120, 30, 500, -650},
    {"defeated by North", NORTH, 3, NOTRUMP, 7, 1, true, false, 0, -500, 0, -500},
    {"defeated by West", WEST, 3, NOTRUMP, 7, 1, true, false, 0, -300, 0, 300},
    {"passed out", SOUTH, 0, SPADES, 13, 2, true, true, 0, 0, 0, 0},
    {"passed out, no declarer", -1, 0, NOTRUMP, 0, 0, false, false, 0, 0, 0, 0},
};

TEST(ContractScore, PartsAddUpToTheScoreAndAreResetOnEntry) {
  for (const auto& c : kParts) {
    // The outputs start with odd non-zero values so that a part the function failed to write would
    // show up. The passed-out rows depend on this most, as they expect three zeros.
    int trick = 12345, overUnder = -999, bonus = 777;
    const int result = ComputeContractScoreParts(c.declarer, c.level, c.strain, c.tricks, c.doubled, c.nsVul, c.ewVul,
                                                 trick, overUnder, bonus);
    EXPECT_EQ(result, c.result) << c.what;
    EXPECT_EQ(trick, c.trick) << c.what;
    EXPECT_EQ(overUnder, c.overUnder) << c.what;
    EXPECT_EQ(bonus, c.bonus) << c.what;
  }
}

// Over every result of a real deal: a made contract has non-negative overtricks and a positive
// total, a defeated one only a penalty, and the score lies within the range that the result
// table and the statistics bounds rely on.
TEST(ContractScore, EveryResultHasConsistentParts) {
  for (int declarer = NORTH; declarer <= WEST; ++declarer)
    for (int level = 1; level <= 7; ++level)
      for (int strain = CLUBS; strain <= NOTRUMP; ++strain)
        for (int tricks = 0; tricks <= 13; ++tricks)
          for (int doubled = 0; doubled <= 2; ++doubled)
            for (int vul = 0; vul < 4; ++vul) {
              // The two low bits of the counter give the four combinations: 0 is neither side, 1
              // North-South only, 2 East-West only and 3 both.
              const bool nsVul = (vul & 1) != 0, ewVul = (vul & 2) != 0;
              int trick = 0, overUnder = 0, bonus = 0;
              const int score = ComputeContractScoreParts(declarer, level, strain, tricks, doubled, nsVul, ewVul, trick,
                                                          overUnder, bonus);
              // The parts do not depend on which side declares, so this sign is all that is needed
              // to turn them into the North-South score.
              const int sign = PartnershipOf(declarer) == NORTH_SOUTH ? 1 : -1;
              // The text gives declarer, level/strain, tricks and doubling but not the
              // vulnerability, so the same label can appear for up to four combinations.
              const std::string what = std::to_string(declarer) + " " + std::to_string(level) + "/" +
                                       std::to_string(strain) + " " + std::to_string(tricks) + " x" +
                                       std::to_string(doubled);
              // A contract needs six tricks plus its level, so 4H is made from 10 tricks on. With
              // exactly that number the overtrick part is 0, which is why it is only required not
              // to be negative.
              if (tricks >= level + 6) {
                EXPECT_GT(trick, 0) << what;
                EXPECT_GE(overUnder, 0) << what;
                // The smallest bonus is the 50 for an undoubled part score, as in 1C just made: 20
                // + 50 = 70.
                EXPECT_GE(bonus, 50) << what;
                EXPECT_EQ(score, sign * (trick + overUnder + bonus)) << what;
                // The top is 1NT redoubled vulnerable with six overtricks, not a grand slam.
                EXPECT_LE(trick + overUnder + bonus, 3160) << what;
              } else {
                EXPECT_EQ(trick, 0) << what;
                EXPECT_EQ(bonus, 0) << what;
                EXPECT_LT(overUnder, 0) << what;
                EXPECT_EQ(score, sign * overUnder) << what;
                // The worst case is 7NT redoubled and vulnerable with no trick taken: doubled, 13
                // down costs 200 + 12 x 300 = 3800, and redoubling makes it 7600.
                EXPECT_GE(overUnder, -7600) << what;
              }
            }
}

struct NsCase {
  const char* what;
  int declarer;
  // Level and strain are packed into one call here, unlike in the tables above. PASS stands for a
  // passed-out deal.
  TCall contract;
  int tricks, doubled;
  bool nsVul, ewVul;
  int want;
};

// The last row gives 4, which is no seat, together with 13 tricks and a redouble. The expected 0
// shows that a pass settles the result whatever the other arguments hold.
const NsCase kNorthSouth[] = {
    {"4H by North makes", NORTH, BID(4, HEARTS), 10, 0, false, false, 420},
    {"4H by South makes, vulnerable", SOUTH, BID(4, HEARTS), 10, 0, true, false, 620},
    {"4H by East makes: negative for North-South", EAST, BID(4, HEARTS), 10, 0, false, false, -420},
    {"4H by West makes, East-West vulnerable", WEST, BID(4, HEARTS), 10, 0, false, true, -620},
    {"3NT by North one down", NORTH, BID(3, NOTRUMP), 8, 0, false, false, -50},
    {"3NT by West one down: positive for North-South", WEST, BID(3, NOTRUMP), 8, 0, false, false, 50},
    {"1C doubled by East, overtrick", EAST, BID(1, CLUBS), 8, 1, false, false, -240},
    {"7NT redoubled by South", SOUTH, BID(7, NOTRUMP), 13, 2, true, true, 2980},
    {"passed out", NORTH, PASS, 0, 0, true, true, 0},
    {"passed out without a declarer", 4, PASS, 13, 2, false, false, 0},
};

TEST(NorthSouthScore, GivesTheScoreFromNorthSouthsSide) {
  for (const auto& c : kNorthSouth)
    EXPECT_EQ(NorthSouthScore(c.declarer, c.contract, c.tricks, c.doubled, c.nsVul, c.ewVul), c.want) << c.what;
}

// Steps of three give 0, 3, 6, 9 and 12 tricks, so levels 1 to 6 are both made and defeated, while
// level 7 is only ever defeated here. Only North-South is vulnerable, so a mix-up of the two sides
// would show as well.
TEST(NorthSouthScore, AgreesWithTheContractScoreForEveryBid) {
  for (int declarer = NORTH; declarer <= WEST; ++declarer)
    for (int level = 1; level <= 7; ++level)
      for (int strain = CLUBS; strain <= NOTRUMP; ++strain)
        for (int tricks = 0; tricks <= 13; tricks += 3)
          EXPECT_EQ(NorthSouthScore(declarer, BID(level, strain), tricks, 1, true, false),
                    ComputeContractScore(declarer, level, strain, tricks, 1, true, false))
              << declarer << " " << level << "/" << strain << " " << tricks;
}

TEST(NorthSouthScore, RefusesAContractThatIsNoBid) {
  // The values lie on both sides of the valid bids and in the gaps between them: one past 7NT, an
  // eighth level, and a negative number. PASS is left out because it is accepted and scores 0.
  for (TCall contract : {DOUBLE, REDOUBLE, 5, 15, BID(7, NOTRUMP) + 1, BID(8, CLUBS), NO_CALL, -16}) {
    try {
      NorthSouthScore(NORTH, contract, 10, 0, false, false);
      // Reached only if nothing was thrown. The failure is not fatal, so the remaining values are
      // still tried.
      ADD_FAILURE() << "accepted contract " << contract;
    } catch (const std::out_of_range& e) {
      // The exception text is compared in full, so rewording it in the scoring code breaks this
      // test.
      EXPECT_STREQ(e.what(), "NorthSouthScore") << contract;
    }
  }
}

// Declarer -1 is refused only when there is a real contract. In the parts table above the same
// declarer with level 0 gives 0, so the passed-out check has to come before the partnership
// lookup.
TEST(ContractScore, ADeclarerWithoutPartnershipIsAnIndexError) {
  try {
    ComputeContractScore(-1, 3, NOTRUMP, 9, 0, false, false);
    ADD_FAILURE() << "accepted declarer -1";
  } catch (const std::out_of_range& e) {
    EXPECT_STREQ(e.what(), "CFixedLenVecPartnership2::operator[]");
  }
}

struct ImpCase {
  int difference, imps;
};

// Pairs such as 49 and 50 or 429 and 430 stand on either side of a step, and negative differences
// must mirror positive ones. From 4000 on the result stays at 24. The difference -15200 is twice
// the largest penalty, 7600. INT_MIN is there because its positive counterpart does not fit in an
// int, so simply negating the difference would overflow.
const ImpCase kImps[] = {
    {0, 0},        {10, 0},        {19, 0},    {20, 1},    {-20, -1},    {49, 1},     {50, 2},     {-89, -2},
    {90, 3},       {129, 3},       {130, 4},   {169, 4},   {170, 5},     {219, 5},    {220, 6},    {270, 7},
    {320, 8},      {369, 8},       {370, 9},   {429, 9},   {430, 10},    {-430, -10}, {470, 10},   {499, 10},
    {500, 11},     {599, 11},      {600, 12},  {749, 12},  {750, 13},    {900, 14},   {1099, 14},  {1100, 15},
    {1300, 16},    {1500, 17},     {1750, 18}, {1999, 18}, {2000, 19},   {2250, 20},  {2500, 21},  {2999, 21},
    {3000, 22},    {3500, 23},     {3999, 23}, {4000, 24}, {-4000, -24}, {7600, 24},  {10000, 24}, {-15200, -24},
    {INT_MAX, 24}, {INT_MIN, -24},
};

TEST(ScoreToImps, FollowsTheImpScale) {
  for (const auto& c : kImps) EXPECT_EQ(ScoreToImps(c.difference), c.imps) << c.difference;
}

// The index into the thresholds is the number of IMPs, so there are 25 entries for 0 to 24. Each
// threshold is the smallest difference that earns its index: 20 gives 1 and 19 still gives 0. Two
// equal neighbours would make one IMP value unreachable, hence the strict comparison.
TEST(ScoreToImps, ThresholdsAscendFromZero) {
  const auto& t = ImpThresholds();
  EXPECT_EQ(t[0], 0);
  EXPECT_EQ(t[24], 4000);
  for (int i = 1; i < 25; ++i) {
    EXPECT_LT(t[i - 1], t[i]) << i;
    EXPECT_EQ(ScoreToImps(t[i]), i) << i;
    EXPECT_EQ(ScoreToImps(t[i] - 1), i - 1) << i;
    EXPECT_EQ(ScoreToImps(-t[i]), -i) << i;
  }
}

}  // namespace
