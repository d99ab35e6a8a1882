/*
 * Checks the wording and layout of the statistics report. Each test feeds hand-made deals into a
 * store, a block or a score record, writes it to a string stream and looks for exact pieces of
 * text, or for their absence. Matching pieces rather than the full report keeps a test tied to the
 * section it is about; just the empty store is compared as a whole.
 */
#include "document/StatsReport.h"

#include <gtest/gtest.h>

#include <sstream>

#include "document/PlayerStats.h"
#include "tests/document/StatsTestSupport.h"

namespace {

// Adds fixed high card points to the shared test deal: self 12, left 8, partner 14, right 6. All
// four differ, so a report that mixed up two positions would not match.
sDealResultRecord deal(int method, int declarer, int level, int strain, int tricks, int score, int result = 0) {
  sDealResultRecord d = statstest::playedDeal(method, declarer, level, strain, tricks, score, result);
  d.m_hcp = CFixedLenVecRelativePosition4<int>(12, 8, 14, 6);
  return d;
}

template <class T>
std::string textOf(const T& value) {
  std::ostringstream out;
  out << value;
  return out.str();
}

bool has(const std::string& text, const std::string& line) { return text.find(line) != std::string::npos; }

TEST(StatsReport, AnEmptyStoreWritesOnlyTheAllDealsSection) {
  sPlayerStats s;
  EXPECT_EQ(textOf(s),
            "Statistics for all 0 recorded deals:\n"
            "Deals per scoring method:\n"
            "\n"
            "Statistics for all 0 deals at any scoring method:\n"
            "\n");
}

TEST(StatsReport, AWindowIsWrittenOnlyOnceTheStoreOutgrewIt) {
  sPlayerStats s;
  s.m_recording = true;
  // Exactly 25 deals fill the smallest window without outgrowing it, so its section would merely
  // repeat the one for all deals. The 26th deal brings it in.
  for (int i = 0; i < 25; ++i) s.mAddDeal(deal(4, 0, 4, 2, 10, 420));
  EXPECT_FALSE(has(textOf(s), "Statistics for last 25 deals:"));
  s.mAddDeal(deal(4, 1, 3, 4, 8, 100));
  const std::string text = textOf(s);
  // Searching backwards from position 0 can match only at the very start, so this also proves that
  // the window section comes first.
  EXPECT_EQ(text.rfind("Statistics for last 25 deals:\nDeals per scoring method:\n25 deals at raw scoring.\n", 0), 0u);
  EXPECT_FALSE(has(text, "Statistics for last 50 deals:"));
  EXPECT_TRUE(has(text, "Statistics for all 26 recorded deals:\n"));
}

TEST(StatsReport, TheCommonBlockOfOnePlusScore) {
  sScoreStats s;
  s.mAdd(deal(4, 0, 4, 2, 10, 420));
  std::ostringstream out;
  WriteStatsReportBlock(out, s);
  const std::string text = out.str();
  // The report prints partner before the left-hand opponent, unlike the order in which deal()
  // stores the points.
  EXPECT_TRUE(has(text, "Average HCP: self 12.00; partner 14.00; LHO 8.00; RHO 6.00.\n"));
  EXPECT_TRUE(has(text,
                  "1 plus score.\n420 total plus score, 420 total score.\n420.00 average plus score, 420.00 average "
                  "score.\n\n"));
  EXPECT_TRUE(has(text, "Deals declared at each contract:\nAll: 1 declared, 1 made, 0 went down.\n"
                        "All %: 100.00% made, 0.00% went down.\n"));
  // Every declared contract undoubled: no grid of the three doubling levels, no slam row.
  EXPECT_FALSE(has(text, "Deals declared undoubled, doubled, redoubled at each contract:"));
  EXPECT_FALSE(has(text, "Slam:"));
  EXPECT_TRUE(has(text, "Deals declared, made, went down at each undoubled contract:\n"));
  // The columns are declared, made and went down: one contract, made once.
  EXPECT_TRUE(has(text, "4H: 1:       1,       0; \n"));
  EXPECT_TRUE(has(text, "Average raw score at each declared contract:\n"));
  EXPECT_FALSE(has(text, "defended"));
}

TEST(StatsReport, AMinusScoreAndPassedOutDeals) {
  sScoreStats minus;
  // The left-hand opponent makes two spades. The total of minus scores is printed without its
  // sign, while the total score keeps it.
  minus.mAdd(deal(4, 1, 2, 3, 8, -110));
  std::ostringstream a;
  WriteStatsReportBlock(a, minus);
  EXPECT_TRUE(has(a.str(), "1 minus score.\n110 total minus score, -110 total score.\n"
                           "-110.00 average minus score, -110.00 average score.\n\n"));
  sScoreStats passed;
  // Declarer 4 means nobody declared; with no contract at all, the tables per contract are left
  // out.
  for (int i = 0; i < 3; ++i) passed.mAdd(deal(4, 4, 0, 0, 0, 0));
  std::ostringstream b;
  WriteStatsReportBlock(b, passed);
  EXPECT_TRUE(has(b.str(), "3 passed out deals.\n0 total score.\n0.00 average score.\n\n"));
  EXPECT_FALSE(has(b.str(), "at each"));
}

TEST(StatsReport, MatchpointTotalsAreHalvedAndAPossibleOfZeroGivesADash) {
  sStatsBlock b;
  // Matchpoints are stored doubled: results of 50 and 40 give 90, printed as 45.0. The two maxima
  // of 80 give 160, printed as 80, and 90 / 160 is 56.25%.
  sDealResultRecord d = deal(3, 0, 3, 4, 9, 400, 50);
  d.m_maxResult = 80;
  b.mAddDeal(d);
  d.m_result = 40;
  b.mAddDeal(d);
  EXPECT_TRUE(has(textOf(b),
                  "45.0 total matchpoints won, 80 total matchpoints possible, 56.25% total matchpoint percentage.\n"));
  sStatsBlock odd;
  d.m_result = 7;
  // With a maximum of 0 there is no percentage to compute, so a dash takes its place; the 7 still
  // prints as 3.5.
  d.m_maxResult = 0;
  odd.mAddDeal(d);
  EXPECT_TRUE(has(textOf(odd), "3.5 total matchpoints won, 0 total matchpoints possible, -% total matchpoint percentage.\n"));
}

TEST(StatsReport, RubberLinesInTheSingularAndNoWonSplitWhenNoRubberWasWon) {
  sStatsBlock b;
  sDealResultRecord d = deal(1, 1, 4, 2, 10, -620, -700);
  // -1 marks the game and the rubber as lost. The games are stored by winner and loser, so 2 and 0
  // read as "lost 2 to 0" from our side.
  d.m_gameResult = -1;
  d.m_rubberResult = -1;
  d.m_winnerGames = 2;
  d.m_loserGames = 0;
  b.mAddDeal(d);
  const std::string text = textOf(b);
  EXPECT_TRUE(has(text, "Deals per scoring method:\n1 deal at rubber scoring.\n"));
  EXPECT_TRUE(has(text, "Statistics for 1 deal at rubber scoring:\n"));
  EXPECT_TRUE(has(text, "0 rubber games won, 1 rubber game lost.\n0 rubbers won, 1 rubber lost.\n1 rubber lost 2 to 0.\n"));
  EXPECT_FALSE(has(text, "won 2 to"));
}

TEST(StatsReport, ImpGridsOfTheDefendedSideShowTheDefendedTables) {
  sStatsBlock b;
  b.mAddDeal(deal(5, 1, 4, 2, 9, 100, 5));  // LHO one down: we win 5 IMPs
  const std::string text = textOf(b);
  EXPECT_TRUE(has(text, "Statistics for 1 deal at Butler IMP scoring:\n1 IMP-win board.\n"));
  EXPECT_FALSE(has(text, "Number of IMP wins, losses, ties at each declared contract:"));
  // The search for the row starts at this heading, so that a 4H row of some other table cannot
  // satisfy it. The assertion matters because substr would throw on npos.
  const size_t at = text.find("Number of IMP wins, losses, ties at each defended contract:\n");
  ASSERT_NE(at, std::string::npos);
  EXPECT_TRUE(has(text.substr(at), "4H:  1,  0,  0; \n"));
  EXPECT_TRUE(has(text, "IMPs won, lost at each defended contract:\n"));
}

TEST(StatsReport, TableWriters) {
  sContractTable t1, t2, t3;
  // The first table is the whole and the others are shares of it: 617 of 1234 is 50.00%, and the
  // empty third table gives 0.00%.
  t1.mCellForContract(BID(1, 0)) = 1234;
  t2.mCellForContract(BID(1, 0)) = 617;
  std::ostringstream out;
  WriteShareTable(out, {&t1, &t2, &t3});
  EXPECT_EQ(out.str().substr(0, out.str().find("1D")),
            "1C: 1234:     617,       0; \n           50.00%,   0.00%; \n");
  // An untouched contract has a whole of 0, so dashes replace the percentages.
  EXPECT_TRUE(has(out.str(), "1D:    0:       0,       0; \n          -------, -------; \n"));
  std::ostringstream list;
  // Entries with a count of 0 are dropped, and the noun takes its plural from each count.
  WriteCountList(list, "rubber", {{2, "won 2 to 0"}, {0, "won 2 to 1"}, {1, "won 1 to 2"}, {0, "won 0 to 2"}});
  EXPECT_EQ(list.str(), "2 rubbers won 2 to 0; 1 rubber won 1 to 2.\n");
}

}  // namespace
