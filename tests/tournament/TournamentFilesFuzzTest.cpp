// Damaged tournament files through their readers: a results file that is taken can be scored
// board by board to its standings, and a progress file reads, writes and reads again the same.

#include <gtest/gtest.h>

#include <fstream>
#include <random>

#include "platform/Folders.h"
#include "testkit/FileMutations.h"
#include "tests/platform/PlatformTestSupport.h"
#include "tournament/TournamentInfo.h"

namespace {

const std::string kSessions = std::string(VIVAZE_TEST_PROGRAM_DIR) + "Tournaments/cavendish17/";

// The damaged copies are the test's own files: written plainly, without the atomic writer's sync.
void writeFile(const std::string& path, const std::string& text) { std::ofstream(path, std::ios::binary) << text; }

std::string fileText(const std::string& path) {
  std::string t;
  EXPECT_TRUE(ReadWholeFile(path, t)) << path;
  return t;
}

TEST(TournamentFilesFuzz, ATakenResultsFileIsScoredToItsStandings) {
  std::vector<std::string> seeds;
  for (int s = 1; s <= 3; ++s) seeds.push_back(fileText(kSessions + "s" + std::to_string(s) + ".dat"));
  platformtest::TempFolder dir;
  const std::string results = dir.path() + "r.dat";
  std::mt19937 random(6211);
  int taken = 0;
  for (int round = 0; round < 600; ++round) {
    writeFile(results, filemutations::Mutate(seeds[random() % seeds.size()], random));
    const int kind = static_cast<int>(random() % 3);
    sTournamentInfo info(results, "", kind);
    if (!info.m_bValid) continue;
    ++taken;
    ASSERT_GE(info.m_nBoards, 1) << round;
    // Every board of the session is scored, then one more (the record starts over).
    for (int b = 0; b <= info.m_nBoards && b < 40; ++b)
      ASSERT_NO_THROW(info.mScoreBoard(static_cast<int>(random() % 2000) - 1000))
          << "round " << round << " board " << b;
    EXPECT_EQ(static_cast<int>(info.mGetStandings().size()), info.m_nPairs) << round;
  }
  EXPECT_GT(taken, 100);
}

TEST(TournamentFilesFuzz, AProgressFileReadsWritesAndReadsAgainTheSame) {
  platformtest::TempFolder dir;
  const std::string results = kSessions + "s2.dat";
  const std::string progress = dir.path() + "p.sav", again = dir.path() + "q.sav";
  // Progress after three boards, a name and the kind.
  std::string seed;
  {
    sTournamentInfo info(results, progress, TOURN_BUTLER_IMPS);
    ASSERT_TRUE(info.m_bValid);
    info.m_strHumanPairName = "Ada and Bob";
    for (int b = 0; b < 3; ++b) ASSERT_TRUE(info.mRecordBoard(420 - 100 * b));
    seed = fileText(progress);
  }
  std::mt19937 random(6212);
  for (int round = 0; round < 300; ++round) {
    writeFile(progress, filemutations::Mutate(seed, random));
    const int kind = static_cast<int>(random() % 3);
    sTournamentInfo first(results, progress, kind);
    ASSERT_TRUE(first.m_bValid);
    sTournamentInfo copy(first);
    copy.m_strProgressFile = again;
    ASSERT_TRUE(copy.mWriteProgress());
    sTournamentInfo second(results, again, kind);
    const std::string what = "round " + std::to_string(round) + ":\n" + fileText(progress);
    EXPECT_EQ(second.m_nBoardsPlayed, first.m_nBoardsPlayed) << what;
    EXPECT_EQ(second.m_aPairTotal, first.m_aPairTotal) << what;
    EXPECT_EQ(second.m_strHumanPairName, first.m_strHumanPairName) << what;
    EXPECT_EQ(second.m_nScoringKind, first.m_nScoringKind) << what;
    if (HasFailure()) return;
  }
}

}  // namespace
