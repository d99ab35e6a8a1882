/*
 * Checks the lookup that turns a score back into the results that could have produced it. The
 * first tests read the result table directly: how many rows it holds, how they are sorted and
 * whether made and defeated rows agree with ComputeContractScore. The later ones query
 * mListPossibleContracts with a score seen from North-South and the vulnerability of both sides.
 * Defeated results name no contract, since a penalty depends only on undertricks, doubling and
 * vulnerability.
 */
#include "table/PossibleContracts.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <ostream>
#include <set>
#include <tuple>
#include <vector>

#include "table/Scoring.h"

// Readable failure messages.
void PrintTo(const sRawScoreRow& r, std::ostream* os) {
  *os << "{" << r.score << (r.vulnerable ? " vul" : " nv") << (r.made ? " made " : " down ") << r.contract << " x"
      << r.doubled << " t" << r.tricks << " u" << r.undertricks << "}";
}
void PrintTo(const sPossibleContract& r, std::ostream* os) {
  *os << "{side " << r.declaringSide << (r.made ? " made " : " down ") << r.contract << " x" << r.doubled << " t"
      << r.tricks << " u" << r.undertricks << "}";
}

namespace {

using Row = sRawScoreRow;
using Result = sPossibleContract;

// The counts follow from the rules. A contract at level L can be made with 8 - L trick totals, so
// seven levels give 28, five strains 140, and three doubling states with two vulnerabilities 840.
// Defeats need no contract: 13 undertrick counts x 3 x 2 = 78. A passed-out deal appears once per
// vulnerability.
TEST(ResultTable, HoldsEveryDistinctResultOnce) {
  const auto& table = CRawScore::mResultTable();
  ASSERT_EQ(table.size(), 920u);
  std::set<int> scores;
  for (const auto& r : table) scores.insert(r.score);
  EXPECT_EQ(scores.size(), 205u);
  EXPECT_EQ(*scores.rbegin(), 7600);
  int made = 0, defeated = 0, passed = 0;
  for (const auto& r : table) {
    if (!r.made)
      ++defeated;
    else if (r.contract == PASS)
      ++passed;
    else
      ++made;
  }
  EXPECT_EQ(made, 840);
  EXPECT_EQ(defeated, 78);
  EXPECT_EQ(passed, 2);
}

TEST(ResultTable, IsSortedByScoreVulnerabilityResultContractAndDoubling) {
  const auto& table = CRawScore::mResultTable();
  for (size_t i = 1; i < table.size(); ++i) {
    const Row& a = table[i - 1];
    const Row& b = table[i];
    // Negating a field reverses its order: !made puts made rows before defeated ones, and -doubled
    // puts redoubled before doubled before undoubled. Equal rows have equal keys, so sorting
    // brings duplicates together for the inequality check below.
    const auto key = [](const Row& r) {
      return std::make_tuple(r.score, r.vulnerable, !r.made, r.contract, -r.doubled);
    };
    EXPECT_LE(key(a), key(b)) << i;
    EXPECT_FALSE(a == b) << i;
  }
}

TEST(ResultTable, EveryRowScoresByTheScoringRule) {
  for (const auto& r : CRawScore::mResultTable()) {
    if (r.made && r.contract != PASS) {
      // The opponents get the opposite vulnerability, so a row scored by the wrong side's
      // vulnerability would not match.
      EXPECT_EQ(r.score, ComputeContractScore(SOUTH, BID_LEVEL(r.contract), BID_STRAIN(r.contract), r.tricks, r.doubled,
                                              r.vulnerable, !r.vulnerable))
          << r.contract << " " << r.tricks;
      EXPECT_EQ(r.undertricks, 0);
    } else if (!r.made) {
      // The row has no contract to replay, so seven notrump stands in: two down becomes 11 tricks.
      // North's loss comes back negative while the table stores the penalty as a positive number.
      EXPECT_EQ(-r.score, ComputeContractScore(NORTH, 7, NOTRUMP, 13 - r.undertricks, r.doubled, r.vulnerable, false))
          << r.undertricks;
      EXPECT_EQ(r.contract, PASS);
      EXPECT_EQ(r.tricks, 0);
    }
  }
}

// Keeps the table's order, so comparing the returned vector also checks how rows of equal score
// are arranged.
std::vector<Row> RowsScoring(int score) {
  std::vector<Row> rows;
  for (const auto& r : CRawScore::mResultTable())
    if (r.score == score) rows.push_back(r);
  return rows;
}

TEST(ResultTable, TellingRowsStandInOrder) {
  const auto& table = CRawScore::mResultTable();
  EXPECT_EQ(table[0], (Row{0, false, true, PASS, 0, 0, 0}));
  EXPECT_EQ(table[1], (Row{0, true, true, PASS, 0, 0, 0}));
  EXPECT_EQ(table[2], (Row{50, false, false, PASS, 0, 0, 1}));
  EXPECT_EQ(table.back(), (Row{7600, true, false, PASS, 2, 0, 13}));
  EXPECT_EQ(RowsScoring(70), (std::vector<Row>{{70, false, true, BID(1, CLUBS), 0, 7, 0},
                                               {70, false, true, BID(1, DIAMONDS), 0, 7, 0},
                                               {70, true, true, BID(1, CLUBS), 0, 7, 0},
                                               {70, true, true, BID(1, DIAMONDS), 0, 7, 0}}));
  // One down doubled, two down undoubled and one down vulnerable all cost 100; the doubled row
  // leads within its vulnerability.
  EXPECT_EQ(RowsScoring(100), (std::vector<Row>{{100, false, false, PASS, 1, 0, 1},
                                                {100, false, false, PASS, 0, 0, 2},
                                                {100, true, false, PASS, 0, 0, 1}}));
  const auto r620 = RowsScoring(620);
  const auto vul4H = std::find(r620.begin(), r620.end(), Row{620, true, true, BID(4, HEARTS), 0, 10, 0});
  // Five clubs with an overtrick is 100 + 20 + 500 = 620, the same as four hearts at 120 + 500.
  const auto vul5C = std::find(r620.begin(), r620.end(), Row{620, true, true, BID(5, CLUBS), 0, 12, 0});
  ASSERT_NE(vul4H, r620.end());
  ASSERT_NE(vul5C, r620.end());
  EXPECT_LT(vul4H, vul5C);
  const auto r2980 = RowsScoring(2980);
  // Seven notrump redoubled and vulnerable: 220 x 4 = 880, plus 500 for game, 1500 for the grand
  // slam and 100 for the redoubled contract.
  EXPECT_NE(std::find(r2980.begin(), r2980.end(), Row{2980, true, true, BID(7, NOTRUMP), 2, 13, 0}), r2980.end());
}

const int kNoCall = NO_CALL;

// The score is North-South's: a positive one means side 0 made a contract or side 1 went down. In
// a wanted result, -1 fills the undertricks of a made contract and the tricks of a defeated one.
struct ListCase {
  const char* what;
  int score;
  bool nsVul, ewVul;
  std::vector<Result> want;
};

// Lists are compared with their order, which is that of the table. Vulnerability filters the rows:
// at -100 with North-South not vulnerable, the vulnerable one-down row drops out and two results
// remain.
const ListCase kLists[] = {
    {"passed out", 0, false, false, {{0, true, PASS, 0, 0, -1}}},
    {"passed out, vulnerable", 0, true, true, {{0, true, PASS, 0, 0, -1}}},
    {"70 by North-South",
     70,
     false,
     false,
     {{0, true, BID(1, CLUBS), 0, 7, -1}, {0, true, BID(1, DIAMONDS), 0, 7, -1}}},
    {"70 by East-West", -70, true, false, {{1, true, BID(1, CLUBS), 0, 7, -1}, {1, true, BID(1, DIAMONDS), 0, 7, -1}}},
    {"East-West concede nothing vulnerable at -100",
     -100,
     false,
     true,
     {{0, false, kNoCall, 1, -1, 1}, {0, false, kNoCall, 0, -1, 2}}},
    {"vulnerable East-West one down", 100, false, true, {{1, false, kNoCall, 0, -1, 1}}},
    {"620 vulnerable",
     620,
     true,
     false,
     {{0, true, BID(4, HEARTS), 0, 10, -1},
      {0, true, BID(4, SPADES), 0, 10, -1},
      {0, true, BID(5, CLUBS), 0, 12, -1},
      {0, true, BID(5, DIAMONDS), 0, 12, -1}}},
    {"the largest penalty", 7600, false, true, {{1, false, kNoCall, 2, -1, 13}}},
    {"the largest penalty, conceded by North-South", -7600, true, false, {{0, false, kNoCall, 2, -1, 13}}},
    {"the largest penalty needs vulnerability", 7600, true, false, {}},
    {"no result scores 75", 75, false, false, {}},
    {"no result scores 10", -10, true, true, {}},
};

TEST(PossibleContracts, ListsTheResultsOfAScore) {
  for (const auto& c : kLists)
    EXPECT_EQ(CRawScore::mListPossibleContracts(c.score, c.nsVul, c.ewVul), c.want) << c.what;
}

// No deal scores more than 7600 either way: a larger magnitude is refused, not answered.
TEST(PossibleContracts, AMagnitudeBeyondTheLargestPenaltyIsOutOfRange) {
  // INT_MIN has no positive counterpart in int, so a range check that negated the score first
  // would overflow.
  for (int score : {7601, -7601, 100000, INT_MAX, INT_MIN}) {
    try {
      CRawScore::mListPossibleContracts(score, true, true);
      ADD_FAILURE() << score << " was answered";
    } catch (const std::out_of_range& e) {
      EXPECT_STREQ(e.what(), "CRawScore::mListPossibleContracts()") << score;
    }
  }
}

// Every real result is found again from its own score.
TEST(PossibleContracts, FindEveryResultFromItsScore) {
  // North and East stand for the two sides, since partners score alike. With every trick count,
  // doubling state and vulnerability this makes 11760 results.
  for (int declarer = NORTH; declarer <= EAST; ++declarer)
    for (int level = 1; level <= 7; ++level)
      for (int strain = CLUBS; strain <= NOTRUMP; ++strain)
        for (int tricks = 0; tricks <= 13; ++tricks)
          for (int doubled = 0; doubled <= 2; ++doubled)
            for (int vul = 0; vul < 4; ++vul) {
              // The two low bits of vul cover the four combinations: 2 means only East-West is
              // vulnerable.
              const bool nsVul = (vul & 1) != 0, ewVul = (vul & 2) != 0;
              const int score = ComputeContractScore(declarer, level, strain, tricks, doubled, nsVul, ewVul);
              const bool made = tricks >= level + 6;
              // Four spades with 8 tricks is searched for as 4 + 6 - 8 = 2 down, without the
              // contract.
              const Result want = made ? Result{declarer % 2, true, BID(level, strain), doubled, tricks, -1}
                                       : Result{declarer % 2, false, kNoCall, doubled, -1, level + 6 - tricks};
              const auto list = CRawScore::mListPossibleContracts(score, nsVul, ewVul);
              EXPECT_NE(std::find(list.begin(), list.end(), want), list.end())
                  << declarer << " " << level << "/" << strain << " " << tricks << " x" << doubled << " vul " << vul;
            }
}

}  // namespace
