/*
 * Checks, without opening a window, the texts that the score dialogs show and the files they save.
 * Deals are added to a rubber or duplicate score, the score is turned into texts keyed by control
 * id and into lists of lines, and these are compared with exact strings. A sheet is a snapshot, so
 * the tests build a new one after each change to the score. The last tests write scores to disk,
 * read them back and provoke failures.
 */
#include "stats/ScoreSheets.h"

#include <gtest/gtest.h>

#include "tests/platform/PlatformTestSupport.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace {

// Matches the whole line, so the number of blanks between points and label counts too.
bool has(const std::vector<std::string>& lines, const std::string& line) {
  return std::find(lines.begin(), lines.end(), line) != lines.end();
}

// Searches all 15 rows of one side, so a test need not know in which row a deal lands. A missing
// row id makes at() throw.
bool rowsHave(const sRubberSheet& s, int base, const std::string& text) {
  for (int i = 0; i < 15; ++i)
    if (s.m_Texts.at(base + i) == text) return true;
  return false;
}

const sRubberScore::sHonours kNoHonours{4, 0};

TEST(RubberScoreSheet, AFreshRubberIsEmpty) {
  const sRubberSheet s = RubberScoreSheet(sRubberScore());
  EXPECT_TRUE(s.m_Lines[0].empty());
  EXPECT_TRUE(s.m_Lines[1].empty());
  for (int i = 0; i < 15; ++i) {
    EXPECT_EQ(s.m_Texts.at(kRubberRowsNS + i), "") << i;
    EXPECT_EQ(s.m_Texts.at(kRubberRowsEW + i), "") << i;
  }
  EXPECT_EQ(s.m_Texts.at(1297), "0");
  EXPECT_EQ(s.m_Texts.at(1298), "0");
  for (int id : {1299, 1300, 1301}) EXPECT_EQ(s.m_Texts.at(id), "") << id;
  // -1 stands for no side having a rubber bonus; 0 and 1 are the sides.
  EXPECT_EQ(s.m_RubberBonusSide, -1);
}

TEST(RubberScoreSheet, TheLastDealShowsWhatItScoredAndOlderDealsOnlyPoints) {
  sRubberScore r;
  r.mAddDealWithHonours(NORTH, 4, SPADES, 11, 1, kNoHonours);  // 4S doubled, one overtrick
  sRubberSheet s = RubberScoreSheet(r);
  // The contract needs ten tricks and took eleven. The trick score is 4 x 30 doubled, 240, and
  // goes into the rows, while the overtrick and the bonus go into the list of lines.
  EXPECT_TRUE(has(s.m_Lines[0], "1 Overtrick      100")) << s.m_Lines[0].front();
  EXPECT_TRUE(has(s.m_Lines[0], "Doubled bonus      50"));
  EXPECT_TRUE(rowsHave(s, kRubberRowsNS, "4S Doubled made     240"));
  EXPECT_EQ(s.m_Texts.at(1297), std::to_string(r.m_RubberPoints[0]));

  // 3NT is worth 40 + 30 + 30 = 100, times four when redoubled gives 400. The bonus is 100 but
  // keeps the label "Doubled bonus".
  r.mAddDealWithHonours(EAST, 3, NOTRUMP, 9, 2, kNoHonours);  // 3NT redoubled by East-West
  s = RubberScoreSheet(r);
  // North-South's deal is no longer the last one, so its lines and its row lose their labels and
  // keep the bare points.
  EXPECT_TRUE(has(s.m_Lines[0], "100"));
  EXPECT_TRUE(has(s.m_Lines[0], "50"));
  EXPECT_TRUE(rowsHave(s, kRubberRowsNS, "240"));
  EXPECT_TRUE(has(s.m_Lines[1], "100       Doubled bonus")) << "East-West: the points first";
  EXPECT_TRUE(rowsHave(s, kRubberRowsEW, "400     3N Redoubled made"));

  r.mAddDealWithHonours(WEST, 2, HEARTS, 6, 0, kNoHonours);  // two down
  s = RubberScoreSheet(r);
  // Two hearts needs eight tricks and took six. The points go to the defenders, at the front of
  // their list; only the start of the line is checked, not the amount.
  EXPECT_EQ(s.m_Lines[0].front().find("2 Undertricks      "), 0u) << s.m_Lines[0].front();
  EXPECT_TRUE(has(s.m_Lines[1], "100       ")) << "East-West points keep their seven blanks";
}

TEST(RubberScoreSheet, CompletedRubbersAndTheRubberBonus) {
  sRubberScore r;
  r.mAddDealWithHonours(EAST, 3, NOTRUMP, 9, 0, kNoHonours);
  r.mAddDealWithHonours(WEST, 4, HEARTS, 10, 0, kNoHonours);
  sRubberSheet s = RubberScoreSheet(r);
  // East and West are partners: 100 and 120 trick points are two games to none, which completes
  // the rubber and earns the 700 bonus.
  ASSERT_EQ(r.m_RubbersPlayed, 1);
  EXPECT_EQ(s.m_Texts.at(1301), "1 Rubber Total");
  EXPECT_EQ(s.m_Texts.at(1299), std::to_string(r.m_TotalPoints[0]));
  EXPECT_EQ(s.m_Texts.at(1300), std::to_string(r.m_TotalPoints[1]));
  EXPECT_EQ(s.m_RubberBonusSide, 1);
  EXPECT_TRUE(has(s.m_Lines[1], "700       Rubber bonus"));
  // A second rubber: the totals survive a new rubber, the rubber in progress does not.
  r.mAddDealWithHonours(NORTH, 3, NOTRUMP, 9, 0, kNoHonours);
  // Together with North's 3NT this gives North-South two games and completes the second rubber,
  // which the total label must count after the new one starts.
  r.mAddDealWithHonours(SOUTH, 3, NOTRUMP, 9, 0, kNoHonours);
  r.mStartNewRubber();
  s = RubberScoreSheet(r);
  EXPECT_EQ(s.m_Texts.at(1301), "2 Rubber Totals");
  EXPECT_TRUE(s.m_Lines[0].empty());
  EXPECT_EQ(s.m_Texts.at(1297), "0");
  EXPECT_EQ(s.m_RubberBonusSide, -1);
}

// Each doubling step adds a star. Notrump is written "NT" here but "N" in the rubber rows, and
// contract 0 gives "Passed Out".
TEST(DuplicateScoreTexts, ContractText) {
  EXPECT_EQ(DuplicateContractText(BID(2, NOTRUMP), 2, SOUTH), "2NT** by South");
  EXPECT_EQ(DuplicateContractText(BID(4, SPADES), 1, WEST), "4S* by West");
  EXPECT_EQ(DuplicateContractText(BID(1, CLUBS), 0, NORTH), "1C by North");
  EXPECT_EQ(DuplicateContractText(0, 0, 4), "Passed Out");
}

// The score and the state of the table it came from. DuplicateScoreTexts reads both, so they must
// describe the same deal.
struct Board {
  sDuplicateScore score;
  sDuplicateTable table;
};

// The first table scored at the end of its play: South made 4S.
Board firstTable() {
  Board b;
  b.score.mAddDeal(SOUTH, 4, SPADES, 10, 0, false, false);
  // The first contract group is the one now on the table, the second the saved first table's. The
  // second is still empty, with 4 in the place of a declarer.
  b.table = sDuplicateTable{11, false, BID(4, SPADES), 0, SOUTH, 0, 0, 4};
  return b;
}

TEST(DuplicateScoreTexts, AfterTheFirstTableOnlyItsResultShows) {
  const Board b = firstTable();
  const auto t = DuplicateScoreTexts(b.score, b.table);
  EXPECT_EQ(t.at(1068), "4S by South");
  EXPECT_EQ(t.at(1060), std::to_string(b.score.m_TableScore[0]));
  EXPECT_EQ(t.at(1069), std::to_string(b.score.m_TrickPoints[0]));
  // The second table's fields and the comparison stay blank, not "0", until the replay is scored.
  for (int id : {1061, 1062, 1064, 1065, 1066, 1072, 1073, 1074, 1075}) EXPECT_EQ(t.at(id), "") << id;
  EXPECT_EQ(t.at(1059), "Totals");
  EXPECT_EQ(t.at(1063), "0");
  EXPECT_EQ(t.at(1067), "0");
  // "Display Score" during the replay's play: Table 1 without its contract line.
  sDuplicateTable playing = b.table;
  playing.m_State = 7;
  EXPECT_EQ(DuplicateScoreTexts(b.score, playing).at(1068), "");
  // Nothing scored yet: only the totals.
  const auto none = DuplicateScoreTexts(sDuplicateScore(), b.table);
  EXPECT_EQ(none.at(1068), "");
  EXPECT_EQ(none.at(1060), "");
}

TEST(DuplicateScoreTexts, TheDifferenceStandsInTheColumnThatScoredMore) {
  struct Case {
    int level, tricks;        // the replay, by South in spades
    int leftDiff, rightDiff;  // -1: empty
  };
  // The first table scored 120 + 300 = 420. A replay of 3S scores 90 + 50 = 140, so 280 stands on
  // the left; 4S gives 420 again and both columns stay blank; 6S scores 180 + 300 + 500 = 980, so
  // 560 stands on the right.
  const Case cases[] = {{3, 9, 280, -1}, {4, 10, -1, -1}, {6, 12, -1, 560}};
  for (const Case& c : cases) {
    Board b = firstTable();
    b.score.mAddDeal(SOUTH, c.level, SPADES, c.tricks, 0, false, false);
    // After the replay its contract comes first and the first table's 4S takes the second group,
    // from which the first table's line is now filled.
    b.table = sDuplicateTable{11, true, BID(c.level, SPADES), 0, SOUTH, BID(4, SPADES), 0, SOUTH};
    const auto t = DuplicateScoreTexts(b.score, b.table);
    EXPECT_EQ(t.at(1068), "4S by South");
    EXPECT_EQ(t.at(1072), DuplicateContractText(BID(c.level, SPADES), 0, SOUTH));
    EXPECT_EQ(t.at(1059), "1 Board Total");
    EXPECT_EQ(t.at(1061), c.leftDiff < 0 ? "" : std::to_string(c.leftDiff)) << c.level;
    EXPECT_EQ(t.at(1065), c.rightDiff < 0 ? "" : std::to_string(c.rightDiff)) << c.level;
    // Positive IMPs stand in the first table's column, negative ones without their sign in the
    // replay's, and zero in neither.
    const int imps = b.score.m_LastBoardImps;
    EXPECT_EQ(t.at(1062), imps > 0 ? std::to_string(imps) : "") << c.level;
    EXPECT_EQ(t.at(1066), imps < 0 ? std::to_string(-imps) : "") << c.level;
    EXPECT_EQ(t.at(1063), std::to_string(b.score.m_ImpTotals[0]));
  }
}

TEST(SavedScoreFile, WrittenOnlyUnderTheDialogsOwnScoringMethod) {
  const std::string path = (std::filesystem::temp_directory_path() / "vivaze-saved-score-test.kvs").string();
  // Removes a leftover of an earlier run, since the test later checks that a refused save creates
  // no file.
  std::filesystem::remove(path);
  sRubberScore rubber;
  rubber.mAddDealWithHonours(NORTH, 4, SPADES, 10, 0, kNoHonours);
  // A rubber score is accepted only under method 1 and a duplicate score only under method 0;
  // method 3 fits neither.
  EXPECT_EQ(SaveScoreFile(path, 0, rubber), SAVE_SCORE_WRONG_METHOD);
  EXPECT_EQ(SaveScoreFile(path, 3, rubber), SAVE_SCORE_WRONG_METHOD);
  EXPECT_FALSE(std::filesystem::exists(path));
  EXPECT_EQ(SaveScoreMessage(SAVE_SCORE_WRONG_METHOD), "Error saving score!");
  ASSERT_EQ(SaveScoreFile(path, 1, rubber), SAVE_SCORE_DONE);
  {
    std::ifstream in(path);
    std::string first;
    std::getline(in, first);
    EXPECT_EQ(first, "1");
    sRubberScore back;
    // The first line has already been consumed, and reading the score goes on from there. The
    // comparison then covers the whole round trip.
    ReadRubberScore(in, back);
    EXPECT_EQ(back, rubber);
  }
  // An existing file stays as it was when the method is wrong.
  EXPECT_EQ(SaveScoreFile(path, 1, sDuplicateScore()), SAVE_SCORE_WRONG_METHOD);
  // With the matching method the same path is overwritten, so its first line changes from "1" to
  // "0".
  ASSERT_EQ(SaveScoreFile(path, 0, sDuplicateScore()), SAVE_SCORE_DONE);
  std::ifstream in(path);
  std::string first;
  std::getline(in, first);
  EXPECT_EQ(first, "0");
  EXPECT_EQ(SaveScoreFile("/nonexistent-folder/x.kvs", 0, sDuplicateScore()), SAVE_SCORE_CANNOT_OPEN);
  EXPECT_EQ(SaveScoreMessage(SAVE_SCORE_CANNOT_OPEN), "Error saving file!");
  std::filesystem::remove(path);
}

TEST(SavedScoreFile, AFullDiskKeepsTheOldScoreAndIsReported) {
  platformtest::TempFolder dir;
  const std::string path = dir.path() + "match.kvs";
  sRubberScore old;
  old.mAddDealWithHonours(NORTH, 4, SPADES, 10, 0, kNoHonours);
  ASSERT_EQ(SaveScoreFile(path, 1, old), SAVE_SCORE_DONE);
  std::string before;
  {
    // Binary mode keeps line ends untranslated, so that the later comparison is byte for byte.
    std::ifstream in(path, std::ios::binary);
    std::ostringstream all;
    all << in.rdbuf();
    before = all.str();
  }
  // One deal more than the saved score, so a write that got through would change the file's
  // content.
  sRubberScore next = old;
  next.mAddDealWithHonours(EAST, 3, NOTRUMP, 9, 0, kNoHonours);
  {
    // The simulated full disk lives only for this one save and is gone before the file is read
    // again.
    platformtest::FullDisk full(4);
    // Running out of space returns the same code, and so the same message, as a file that cannot
    // be opened.
    EXPECT_EQ(SaveScoreFile(path, 1, next), SAVE_SCORE_CANNOT_OPEN);
  }
  EXPECT_EQ(SaveScoreMessage(SAVE_SCORE_CANNOT_OPEN), "Error saving file!");
  std::ifstream in(path, std::ios::binary);
  std::ostringstream all;
  all << in.rdbuf();
  EXPECT_EQ(all.str(), before);
}

}  // namespace
