#include <gtest/gtest.h>
#include <sys/stat.h>

#include <fstream>

#include "deals/DealLibrary.h"
#include "platform/Folders.h"
#include "tests/platform/PlatformTestSupport.h"
#include "tournament/TournamentFiles.h"
#include "tournament/TournamentInfo.h"

namespace {
const std::string kProgram = VIVAZE_TEST_PROGRAM_DIR;

void writeFile(const std::string& path, const std::string& text) { std::ofstream(path, std::ios::binary) << text; }

sTournamentSession session(const std::string& scores, int number) {
  std::vector<sTournamentListEntry> list;
  EXPECT_TRUE(ReadTournamentList(kProgram + "cavendish17.ses", list));
  sTournamentSession s;
  std::string reason;
  EXPECT_TRUE(ReadTournamentSession(kProgram, scores, kProgram + list.at(static_cast<size_t>(number)).m_File, s, reason))
      << reason;
  return s;
}

std::vector<sPairScore> standings(std::initializer_list<std::pair<int, int>> rows) {
  std::vector<sPairScore> v;
  for (auto [p, t] : rows) v.push_back(sPairScore{p, t});
  return v;
}
}  // namespace

TEST(TournamentFiles, OurEventListsItsSessionsAndNamesTheirFiles) {
  std::vector<sTournamentListEntry> list;
  ASSERT_TRUE(ReadTournamentList(kProgram + "cavendish17.ses", list));
  ASSERT_EQ(list.size(), 3u);
  EXPECT_EQ(list[1].m_Title, "Tuesday Butler Pairs");
  EXPECT_EQ(list[1].m_File, "Tournaments/cavendish17/s2.ses");
  platformtest::TempFolder scores;
  const int kinds[] = {TOURN_MATCHPOINTS, TOURN_BUTLER_IMPS, TOURN_CROSS_IMPS};
  for (int i = 0; i < 3; ++i) {
    const sTournamentSession s = session(scores.path(), i);
    const std::string stem = "Tournaments/cavendish17/s" + std::to_string(i + 1) + ".";
    EXPECT_EQ(s.m_Kind, kinds[i]) << i;
    EXPECT_EQ(s.m_ResultsFile, kProgram + stem + "dat");
    EXPECT_EQ(s.m_TypeFile, kProgram + stem + "typ");
    EXPECT_EQ(s.m_DealFile, kProgram + stem + "ppl");
    EXPECT_EQ(s.m_ProgressFile, scores.path() + "Tournaments_cavendish17_s" + std::to_string(i + 1) + ".sav");
  }
  EXPECT_FALSE(ReadTournamentList(kProgram + "none.ses", list));
  sTournamentSession s;
  std::string reason;
  EXPECT_FALSE(ReadTournamentSession(kProgram, scores.path(), kProgram + "none.ses", s, reason));
  EXPECT_NE(reason.find("cannot be read"), std::string::npos);
}

TEST(TournamentFiles, TheScoringTypeIsReadByWholeWords) {
  struct Case {
    const char* line;
    int kind;
  };
  const Case cases[] = {
      {"Matchpoints", TOURN_MATCHPOINTS},  // holds a c, but no word "cross"
      {"  BUTLER  ", TOURN_BUTLER_IMPS},   {"Butler IMPs", TOURN_BUTLER_IMPS},
      {"Cross IMPs", TOURN_CROSS_IMPS},    {"cross-imps", TOURN_CROSS_IMPS},
      {"b", TOURN_BUTLER_IMPS},            {"c", TOURN_CROSS_IMPS},
      {"", TOURN_MATCHPOINTS},             {"Board-a-match", TOURN_MATCHPOINTS},
  };
  for (const auto& c : cases) EXPECT_EQ(TournamentScoringKindOf(c.line), c.kind) << c.line;
}

TEST(TournamentScoring, TheImpScale) {
  const std::pair<int, int> cases[] = {{0, 0}, {19, 0}, {20, 1}, {-430, -10}, {429, 9}, {2000, 19}, {3999, 23},
                                       {4000, 24}, {9000, 24}};
  for (auto [d, imps] : cases) EXPECT_EQ(DifferenceToImps(d), imps) << d;
}

// Each session of our event played through, board by board from its deal library, to standings
// computed by hand:
//  Monday (matchpoints, pairs 1-3 and the human pair 4):
//   board 1: 420 420 450 -50 and ours 420: the 420s get 1 + 2 = 3 each, 450 gets 6, -50 gets 0;
//   board 2: pair 1 PASS (0), pair 2 -110, ours 140: 2, 0, 4; pair 3 has no result and gets the
//   middle entry's 2. Totals 5, 6, 2, 7.
//  Tuesday (Butler): board 1: 420 450 -50, pair 9 (no such pair) 420 and ours 420: the datum
//   leaves out 450 and -50, (420 + 420 + 420) / 3 = 420; IMPs 0, 1, -10, ours 0; pair 9's result
//   counts on the board but has no total. Board 2 has one field result beside ours: no datum, no
//   IMPs. Totals 0, 1, -10, 0.
//  Wednesday (cross-IMPs): 620 170 and ours 650: pair 1 +10 -1 = 9, pair 2 -10 -10 = -20, ours
//   +1 +10 = 11.
TEST(TournamentScoring, EachSessionOfOurEventPlayedToItsStandings) {
  struct Case {
    int session;
    std::vector<int> ours;
    std::vector<sPairScore> want;
  };
  const Case cases[] = {
      {0, {420, 140}, standings({{4, 7}, {2, 6}, {1, 5}, {3, 2}})},
      {1, {420, 620}, standings({{2, 1}, {1, 0}, {4, 0}, {3, -10}})},
      {2, {650}, standings({{3, 11}, {1, 9}, {2, -20}})},
  };
  platformtest::TempFolder scores;
  for (const auto& c : cases) {
    const sTournamentSession s = session(scores.path(), c.session);
    sTournamentInfo info(s.m_ResultsFile, s.m_ProgressFile, s.m_Kind);
    ASSERT_TRUE(info.m_bValid) << c.session;
    ASSERT_EQ(info.m_nBoards, static_cast<int>(c.ours.size())) << c.session;
    std::vector<sTournamentDealResult> entered;
    info.m_RecordStatistics = [&](const sTournamentDealResult& d) { entered.push_back(d); };
    for (size_t b = 0; b < c.ours.size(); ++b) {
      sDealRecord deal;
      ASSERT_EQ(DealLibraryReadEntry(deal, s.m_DealFile, static_cast<int>(b)), DEAL_LIBRARY_OK) << c.session << "/" << b;
      EXPECT_EQ(deal.m_Dealer, static_cast<int>(b) % 4);
      ASSERT_TRUE(info.mRecordBoard(c.ours[b])) << c.session << "/" << b;
    }
    EXPECT_TRUE(info.mIsFinished());
    EXPECT_EQ(info.mGetStandings(), c.want) << "session " << c.session;
    EXPECT_EQ(entered.size(), c.ours.size());

    // The progress file holds what was played and reads back the same.
    sTournamentInfo again(s.m_ResultsFile, s.m_ProgressFile, TOURN_MATCHPOINTS);
    EXPECT_EQ(again.m_nBoardsPlayed, info.m_nBoardsPlayed);
    EXPECT_EQ(again.m_aPairTotal, info.m_aPairTotal);
    EXPECT_EQ(again.m_nScoringKind, s.m_Kind);
    EXPECT_EQ(again.m_strHumanPairName, "Human Pair");
  }
}

namespace {
// A results file of the given boards: (pair, North-South score) in file order.
std::string resultsText(int pairs, const std::vector<std::vector<std::pair<int, int>>>& boards) {
  std::string text = std::to_string(boards.size()) + " " + std::to_string(pairs) + " 0\n0\n";
  for (size_t b = 0; b < boards.size(); ++b) {
    text += "Board " + std::to_string(b + 1) + "\nPr  N-S  E-W\n";
    for (auto [pair, score] : boards[b]) {
      char line[32];
      std::snprintf(line, sizeof line, "%-3d%4d     \n", pair, score);
      text += line;
    }
  }
  return text;
}
}  // namespace

// Sessions scored by hand, each with a pair that misses a board. Matchpoints are in halves: a
// board of n results has a top of 2 x (n - 1), and a pair without a result on it is given the
// board's average, n - 1; the percentage is of the tops of the boards played. With IMPs a
// missed board adds nothing, and there is no percentage.
//  A (matchpoints): board 1: 420 450 -50 420 and ours 420: 4 8 0 4, ours 4 (top 8). Board 2:
//   -100 200 (pair 3 missing) -100 and ours 0: 1 6 - 1, ours 4 (top 6); pair 3 gets 3. Totals
//   5 14 3 5, ours 8 of 14 (57.1%).
//  B (matchpoints): board 1: 420 -50 420 and ours 450: 3 0 3, ours 6 (top 6). Board 2: pair 1
//   alone, 100, and ours 50: 2, ours 0 (top 2); pairs 2 and 3 get 1 each. Totals 5 1 4, ours
//   6 of 8 (75%).
//  C (Butler): board 1: 420 450 -50 and ours 420, datum (420 + 420) / 2 = 420: 0 1 -10, ours 0.
//   Board 2: -100 200 (pair 3 missing) and ours 140, datum 140: -6 2, ours 0. Totals -6 3 -10 0.
//  D (cross-IMPs): board 1: 620 170 -100 and ours 650: 21 -13 -32, ours 1 + 10 + 13 = 24.
//   Board 2: -200 (pair 2 missing) 100 and ours 2000: -19 - 7 = -26, -18 + 7 = -11, ours
//   19 + 18 = 37, held to 17 x 2 = 34. Totals -5 -13 -43 58.
TEST(TournamentScoring, SessionsWithAPairThatMissesABoardAddUpAsComputedByHand) {
  struct Case {
    const char* name;
    int kind, pairs;
    std::vector<std::vector<std::pair<int, int>>> boards;
    std::vector<int> ours;
    std::vector<sPairScore> want;
    std::vector<std::pair<int, int>> entered;  // per board: the lowest and highest possible
    double percent;                            // ours after the last board; < 0: none
  };
  const Case cases[] = {
      {"A", TOURN_MATCHPOINTS, 4, {{{1, 420}, {2, 450}, {3, -50}, {4, 420}}, {{1, -100}, {2, 200}, {4, -100}}},
       {420, 0}, standings({{2, 14}, {5, 8}, {1, 5}, {4, 5}, {3, 3}}), {{0, 8}, {0, 6}}, 100.0 * 8 / 14},
      {"B", TOURN_MATCHPOINTS, 3, {{{1, 420}, {2, -50}, {3, 420}}, {{1, 100}}},
       {450, 50}, standings({{4, 6}, {1, 5}, {3, 4}, {2, 1}}), {{0, 6}, {0, 2}}, 75.0},
      {"C", TOURN_BUTLER_IMPS, 3, {{{1, 420}, {2, 450}, {3, -50}}, {{1, -100}, {2, 200}}},
       {420, 140}, standings({{2, 3}, {4, 0}, {1, -6}, {3, -10}}), {{-24, 24}, {-24, 24}}, -1},
      {"D", TOURN_CROSS_IMPS, 3, {{{1, 620}, {2, 170}, {3, -100}}, {{1, -200}, {3, 100}}},
       {650, 2000}, standings({{4, 58}, {1, -5}, {2, -13}, {3, -43}}), {{-72, 51}, {-48, 34}}, -1},
  };
  platformtest::TempFolder dir;
  for (const auto& c : cases) {
    const std::string results = dir.path() + c.name + ".dat";
    writeFile(results, resultsText(c.pairs, c.boards));
    sTournamentInfo info(results, dir.path() + c.name + ".sav", c.kind);
    ASSERT_TRUE(info.m_bValid) << c.name;
    std::vector<std::pair<int, int>> entered;
    info.m_RecordStatistics = [&](const sTournamentDealResult& d) { entered.push_back({d.m_Lowest, d.m_Highest}); };
    for (int score : c.ours) ASSERT_TRUE(info.mRecordBoard(score)) << c.name;
    EXPECT_EQ(info.mGetStandings(), c.want) << "session " << c.name;
    EXPECT_EQ(entered, c.entered) << "session " << c.name;
    double percent = -1;
    const bool shown = info.mGetPercentage(info.m_aPairTotal.back(), percent);
    EXPECT_EQ(shown, c.percent >= 0) << "session " << c.name;
    if (shown) EXPECT_NEAR(percent, c.percent, 1e-9) << "session " << c.name;
    // Every pair's percentage is of the same tops: the board's winner of every board would have 100.
    if (shown && c.name[0] == 'A') {
      ASSERT_TRUE(info.mGetPercentage(14, percent));
      EXPECT_DOUBLE_EQ(percent, 100.0);
    }
  }
}

TEST(TournamentScoring, TheBoardListsAndTheStatisticsEntry) {
  platformtest::TempFolder scores;
  const sTournamentSession s = session(scores.path(), 0);
  sTournamentInfo info(s.m_ResultsFile, s.m_ProgressFile, s.m_Kind);
  sTournamentDealResult entered;
  info.m_RecordStatistics = [&](const sTournamentDealResult& d) { entered = d; };
  ASSERT_TRUE(info.mRecordBoard(420));
  // Sorted by raw score, highest first; the human pair after the equal field result.
  EXPECT_EQ(info.m_aBoardEntries, (std::vector<sPairScore>{{2, 450}, {1, 420}, {4, 420}, {3, -50}}));
  EXPECT_EQ(info.m_aBoardScores, (std::vector<sPairScore>{{2, 6}, {1, 3}, {4, 3}, {3, 0}}));
  EXPECT_EQ(entered.m_ScoreMethod, 3);
  EXPECT_EQ(entered.m_Result, 3);
  EXPECT_EQ(entered.m_Highest, 6);
  double percent = 0;
  ASSERT_TRUE(info.mGetPercentage(3, percent));
  EXPECT_DOUBLE_EQ(percent, 50.0);
}

TEST(TournamentScoring, AScratchCopyTouchesNeitherTheRecordNorTheProgressFile) {
  platformtest::TempFolder scores;
  const sTournamentSession s = session(scores.path(), 1);
  sTournamentInfo live(s.m_ResultsFile, s.m_ProgressFile, s.m_Kind);
  int entered = 0;
  live.m_RecordStatistics = [&](const sTournamentDealResult&) { ++entered; };
  sTournamentInfo copy(live);
  EXPECT_TRUE(copy.m_strProgressFile.empty());
  EXPECT_EQ(copy.m_aBoardResults, live.m_aBoardResults);
  copy.mScoreBoard(420);
  EXPECT_FALSE(copy.mRecordBoard(620)) << "a copy has no progress file to write";
  EXPECT_EQ(live.m_nBoardsPlayed, 0);
  EXPECT_EQ(entered, 0);
  EXPECT_FALSE(FileExists(s.m_ProgressFile));
  double percent = 0;
  EXPECT_FALSE(live.mGetPercentage(0, percent)) << "no board played: no percentage";
}

TEST(TournamentScoring, ButlerWithFewerThanThreeResultsHasNoDatum) {
  platformtest::TempFolder scores;
  const sTournamentSession s = session(scores.path(), 1);
  sTournamentInfo info(s.m_ResultsFile, "", s.m_Kind);
  info.mScoreBoard(420);
  EXPECT_FALSE(info.m_bNoDatum);
  info.mScoreBoard(620);
  EXPECT_TRUE(info.m_bNoDatum);
  EXPECT_EQ(info.m_aBoardScores, (std::vector<sPairScore>{{4, 0}, {1, 0}}));
  // Scoring once more after the last board scores board 1 again.
  info.mScoreBoard(420);
  EXPECT_EQ(info.m_nBoardsPlayed, 1);
}

TEST(TournamentScoring, ButlerDatumRoundsAQuotientOfTensUp) {
  // 13 results whose sum without the highest and the lowest is 120: 120 / 11 leaves a remainder
  // and the quotient 10 is a multiple of 10, so the datum is 11.
  platformtest::TempFolder dir;
  std::string text = "1 12 0\n0\nBoard 1\nheadings\n";
  const int field[] = {1000, -1000, 10, 10, 10, 10, 10, 10, 10, 10, 10, 10};
  for (int i = 0; i < 12; ++i) {
    char line[32];
    std::snprintf(line, sizeof line, "%-3d%4d     \n", i + 1, field[i]);
    text += line;
  }
  writeFile(dir.path() + "b.dat", text);
  sTournamentInfo info(dir.path() + "b.dat", "", TOURN_BUTLER_IMPS);
  ASSERT_TRUE(info.m_bValid);
  info.mScoreBoard(20);  // sum of the middle eleven: 10 x 10 + 20 = 120
  for (const auto& e : info.m_aBoardScores)
    if (e.m_nPair == 13) EXPECT_EQ(e.m_nScore, DifferenceToImps(20 - 11));
  for (const auto& e : info.m_aBoardScores)
    if (e.m_nPair == 3) EXPECT_EQ(e.m_nScore, 0) << "10 - 11 is 0 IMPs";
}

TEST(TournamentRecord, ResultsAndProgressFilesAreReadAsTheyStand) {
  platformtest::TempFolder dir;
  const std::string results = dir.path() + "r.dat", progress = dir.path() + "r.sav";
  writeFile(results,
            "2 3 7 extra\n1\n1 2 1 3 trailing\nnotes\nBoard 1\n1   999     \n1   420     \n2       PASS\n3  PASS  100\n"
            "2        420\n1 PASS\n3   abc     \nBoard 2\nheadings\n2   -50     \n");
  sTournamentInfo info(results, progress, TOURN_MATCHPOINTS);
  ASSERT_TRUE(info.m_bValid);
  EXPECT_EQ(info.m_nPairs, 4);
  EXPECT_EQ(info.m_aPairGroup, (std::vector<int>{0, 1, 0, 1, 1}));
  // The line after "Board 1" is a heading even when it looks like a result; blanks before an
  // East-West score make it negative; short lines and unreadable scores are skipped.
  EXPECT_EQ(info.m_aBoardResults[1], (std::vector<sPairScore>{{1, 420}, {2, 0}, {3, 0}, {2, -420}}));
  EXPECT_EQ(info.m_aBoardResults[2], (std::vector<sPairScore>{{2, -50}}));

  struct Case {
    const char* progress;
    int played;
    const char* name;
    int kind;
  };
  const Case cases[] = {
      {"1\n1\n5\n2\n6\n3\n7\n4\n8\nAda and Bob\n2\n", 1, "Ada and Bob", 2},
      {"1\n1 5 2 6 3 7 4 8\n\n5\n", 1, "", 0},  // an empty name; kind 5 keeps the caller's
      {"0\n1\n5\nname\n1\n", 0, "Human Pair", 0},
      {"3\n1\n5\nname\n1\n", 0, "Human Pair", 0},  // more boards than the session has
      {"2\n1\n5\n2\n", 2, "Human Pair", 0},       // cut short: totals read, no name, no kind
  };
  for (const auto& c : cases) {
    writeFile(progress, c.progress);
    sTournamentInfo p(results, progress, TOURN_MATCHPOINTS);
    EXPECT_EQ(p.m_nBoardsPlayed, c.played) << c.progress;
    EXPECT_EQ(p.m_strHumanPairName, c.name) << c.progress;
    EXPECT_EQ(p.m_nScoringKind, c.kind) << c.progress;
  }

  // A results file with fewer board blocks than it announces, a missing file or a kind outside
  // 0..2 gives a record that is not valid.
  writeFile(results, "3 1 0\n0\nBoard 1\nh\n1   420     \n");
  EXPECT_FALSE(sTournamentInfo(results, progress, TOURN_MATCHPOINTS).m_bValid);
  // Nor does one without boards: there would be nothing to score.
  writeFile(results, "0 1 0\n0\nBoard 1\nh\n1   420     \n");
  EXPECT_FALSE(sTournamentInfo(results, progress, TOURN_MATCHPOINTS).m_bValid);
  EXPECT_FALSE(sTournamentInfo(dir.path() + "none.dat", progress, TOURN_MATCHPOINTS).m_bValid);
  EXPECT_FALSE(sTournamentInfo(kProgram + "Tournaments/cavendish17/s1.dat", progress, 3).m_bValid);
}

// Totals of any size the writer writes are read back as they were.
TEST(TournamentRecord, TheProgressFileReadsBackWhatItsWriterWrote) {
  platformtest::TempFolder dir;
  const std::string results = dir.path() + "r.dat", progress = dir.path() + "r.sav";
  writeFile(results, "2 2 0\n0\nBoard 1\nh\n1   420     \n2   400     \nBoard 2\nh\n1   100     \n");
  sTournamentInfo info(results, progress, TOURN_BUTLER_IMPS);
  ASSERT_TRUE(info.m_bValid);
  info.m_nBoardsPlayed = 1;
  info.m_aPairTotal = {0, 1234567890, -2147483647 - 1, 2147483647};
  info.m_strHumanPairName = "Ada and Bob";
  ASSERT_TRUE(info.mWriteProgress());
  sTournamentInfo back(results, progress, TOURN_MATCHPOINTS);
  EXPECT_EQ(back.m_nBoardsPlayed, 1);
  EXPECT_EQ(back.m_aPairTotal, info.m_aPairTotal);
  EXPECT_EQ(back.m_strHumanPairName, "Ada and Bob");
  EXPECT_EQ(back.m_nScoringKind, TOURN_BUTLER_IMPS);
  // A number past an int is no total: the reading stops there.
  writeFile(progress, "1\n1\n99999999999\n2\n5\nname\n1\n");
  sTournamentInfo past(results, progress, TOURN_MATCHPOINTS);
  EXPECT_EQ(past.m_aPairTotal[1], 0);
  EXPECT_EQ(past.m_strHumanPairName, "Human Pair");
}

TEST(TournamentRecord, AProgressFileThatCannotBeWrittenIsReported) {
  platformtest::TempFolder scores;
  const sTournamentSession s = session(scores.path() + "missing-folder/", 0);
  sTournamentInfo info(s.m_ResultsFile, s.m_ProgressFile, s.m_Kind);
  EXPECT_FALSE(info.mRecordBoard(420));
  EXPECT_EQ(info.m_nBoardsPlayed, 1);
}

// The statistics hook takes every recorded board with the records the session was built with;
// unset, or for a record built without statistics, nothing is entered, and a scratch copy never
// enters a board.
TEST(TournamentScoring, ARecordedBoardGoesToTheStatisticsHook) {
  platformtest::TempFolder scores;
  const sTournamentSession s = session(scores.path(), 0);
  int records = 0;  // stands for the game's statistics records
  std::vector<std::pair<const void*, sTournamentDealResult>> entered;
  {
    sTournamentInfo unset(s.m_ResultsFile, s.m_ProgressFile, s.m_Kind, &records);
    EXPECT_TRUE(unset.mRecordBoard(420)) << "no hook set: the board is recorded all the same";
  }
  SetTournamentStatisticsHook([&](const void* stats, const sTournamentDealResult& d) { entered.push_back({stats, d}); });
  RemoveFile(s.m_ProgressFile);
  sTournamentInfo info(s.m_ResultsFile, s.m_ProgressFile, s.m_Kind, &records);
  ASSERT_TRUE(info.mRecordBoard(420));
  ASSERT_EQ(entered.size(), 1u);
  EXPECT_EQ(entered[0].first, &records);
  EXPECT_EQ(entered[0].second.m_ScoreMethod, 3);
  EXPECT_EQ(entered[0].second.m_Result, 3);
  sTournamentInfo copy(info);
  copy.mRecordBoard(100);
  sTournamentInfo without(s.m_ResultsFile, "", s.m_Kind);
  without.mRecordBoard(100);
  EXPECT_EQ(entered.size(), 1u) << "neither a copy nor a record without statistics enters a board";
  SetTournamentStatisticsHook(nullptr);
  info.mRecordBoard(140);
  EXPECT_EQ(entered.size(), 1u);
}
