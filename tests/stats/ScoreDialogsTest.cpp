/*
 * Plays whole deals on a document's table and checks the rubber and duplicate score dialogs that
 * open on the same document. playAndScore brings the table to END_OF_DEAL, and the dialogs then
 * show, clear or save the score that the table holds. Order matters: saving is tried before
 * clearing, and the duplicate board needs two scored plays before its comparison appears.
 */
#include "stats/ScoreDialogs.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "tests/frame/DialogTestSupport.h"

namespace {

using dialogtest::DocTable;

// Plays the deal on the table to its end with the given contract and scores it.
void playAndScore(DocTable& t, int declarer, TCall contract, int doubling = 0) {
  t.contract(declarer, contract, doubling);
  t.play(52);
  t.step(CV_SCORE_THIS_DEAL);
}

std::string firstLine(const std::string& path) {
  std::ifstream in(path);
  std::string line;
  std::getline(in, line);
  return line;
}

TEST(RubberScoreDlg, ShowsTheSheetClearsItAndSavesIt) {
  DocTable t(1);
  playAndScore(t, SOUTH, BID(3, NOTRUMP));
  ASSERT_EQ(t.ts().mGetState(), END_OF_DEAL);
  CRubberScoreDlg d(*t.doc);
  dialogtest::open(d);
  // The expected texts come from the same function that the dialog's content is compared with, so
  // this checks the transfer to the controls; the wording has its own tests on RubberScoreSheet.
  const sRubberSheet sheet = RubberScoreSheet(t.ts().mGetRubberScore());
  for (const auto& [id, text] : sheet.m_Texts) EXPECT_EQ(d.mText(id).toStdString(), text) << id;
  for (int side = 0; side < 2; ++side) {
    ASSERT_EQ(d.mList(side)->count(), int(sheet.m_Lines[side].size()));
    for (int i = 0; i < d.mList(side)->count(); ++i)
      EXPECT_EQ(d.mList(side)->item(i)->text().toStdString(), sheet.m_Lines[side][i]);
  }
  dialogtest::screenshot(d, "dialog-rubber-score");

  // Saving: only while the game is scored by rubber; a saved file starts with "1".
  const std::string path = t.dir.path() + "score.kvs";
  // Replaces the file chooser with a fixed path, so that a click on the save button runs through
  // without user input.
  d.m_ChooseSaveFile = [&] { return path; };
  t.doc->m_pGameData->m_ScoringMethod = 0;
  d.mClick(1059);
  EXPECT_TRUE(t.shown("Error saving score!"));
  EXPECT_FALSE(std::filesystem::exists(path));
  t.doc->m_pGameData->m_ScoringMethod = 1;
  d.mClick(1059);
  EXPECT_EQ(firstLine(path), "1");
  EXPECT_TRUE(d.isVisible());

  d.mClick(1057);
  // Read from the table, not from the dialog: clearing must reset the score itself as well as its
  // display.
  EXPECT_EQ(t.ts().mGetRubberScore().m_DealsPlayed, 0);
  for (int i = 0; i < 15; ++i) EXPECT_EQ(d.mText(kRubberRowsNS + i), "") << i;
  EXPECT_EQ(d.mText(1297), "0");
  d.reject();
  // The dialog reports 2 here, not the 0 that Qt gives a rejected dialog by default.
  EXPECT_EQ(d.result(), 2);
}

TEST(RubberScoreDlg, AChicagoGameKeepsItsScore) {
  DocTable t(1);
  t.doc->m_pGuiData->m_ChicagoBoard = 2;
  CRubberScoreDlg d(*t.doc);
  dialogtest::open(d);
  EXPECT_EQ(d.windowTitle(), "Chicago Rubber");
  EXPECT_FALSE(d.mIsEnabled(1057));
  EXPECT_FALSE(d.mIsEnabled(1059));
  d.mClick(1);
  EXPECT_EQ(d.result(), 1);
}

TEST(DuplicateScoreDlg, FirstTableThenTheReplay) {
  DocTable t(2);
  playAndScore(t, SOUTH, BID(4, SPADES));
  ASSERT_EQ(t.ts().mGetState(), END_OF_DEAL);
  ASSERT_TRUE(t.ts().mGetDuplicateScore().mIsWaitingForReplay());
  {
    // The inner scope destroys this dialog before the table moves on to the replay.
    CDuplicateScoreDlg d(*t.doc);
    dialogtest::open(d);
    EXPECT_EQ(d.mText(1068), "4S by South");
    EXPECT_EQ(d.mText(1060).toInt(), t.ts().mGetDuplicateScore().m_TableScore[0]);
    EXPECT_EQ(d.mText(1072), "");
    EXPECT_EQ(d.mText(1059), "Totals");
    EXPECT_EQ(d.mText(1078), "Skip Replay");
    EXPECT_FALSE(d.mIsEnabled(1057));
    EXPECT_FALSE(d.mButton(1079)->isVisible());
    dialogtest::screenshot(d, "dialog-duplicate-score-first-table");
    // While the replay is pending this button closes the dialog with its own id as the result.
    // After the replay the same id saves and leaves the dialog open.
    d.mClick(1078);
    EXPECT_EQ(d.result(), 1078);
  }
  // OK goes on with the replay of the board.
  t.step(CV_INITIALIZE_DEAL);
  // Follows whatever command the table requests next, at most three times, so that a table that
  // never reaches the auction fails the next assertion instead of looping forever.
  for (int i = 0; i < 3 && t.ts().mGetState() != START_OF_AUCTION; ++i) t.step(t.doc->m_Request.m_Command);
  ASSERT_EQ(t.ts().mGetState(), START_OF_AUCTION);
  ASSERT_TRUE(t.ts().m_FirstTableSaved);
  // The replay is the computer's; the test plays its cards itself.
  for (int seat = 0; seat < 4; ++seat) {
    // The command takes its seat from the request, so the seat must be set before each step.
    t.doc->m_Request.m_Seat = seat;
    t.step(CV_PERMANENTLY_HUMAN);
  }
  playAndScore(t, SOUTH, BID(3, SPADES));
  ASSERT_EQ(t.ts().mGetState(), END_OF_DEAL);
  const sDuplicateScore score = t.ts().mGetDuplicateScore();
  ASSERT_FALSE(score.mIsWaitingForReplay());
  CDuplicateScoreDlg d(*t.doc);
  int par = 0;
  d.m_ShowParContract = [&] { ++par; };
  dialogtest::open(d);
  EXPECT_EQ(d.mText(1068), "4S by South");
  EXPECT_EQ(d.mText(1072), "3S by South");
  EXPECT_EQ(d.mText(1064).toInt(), score.m_TableScore[1]);
  EXPECT_EQ(d.mText(1059), "1 Board Total");
  EXPECT_EQ(d.mText(1078), "Save Score");
  EXPECT_TRUE(d.mIsEnabled(1057));
  EXPECT_TRUE(d.mButton(1079)->isVisible());
  // A positive value belongs in this column. Zero or negative IMPs are not checked here, since the
  // sign depends on the tricks of both plays.
  if (score.m_LastBoardImps > 0) {
    EXPECT_EQ(d.mText(1062).toInt(), score.m_LastBoardImps);
  }
  dialogtest::screenshot(d, "dialog-duplicate-score");
  d.mClick(1079);
  EXPECT_EQ(par, 1);
  EXPECT_EQ(t.messages.m_Shown.back(), "This may take up to several minutes, are you sure you want to proceed?");

  const std::string path = t.dir.path() + "dup.kvs";
  d.m_ChooseSaveFile = [&] { return path; };
  d.mClick(1078);
  // A duplicate file starts with "0", where a rubber file starts with "1".
  EXPECT_EQ(firstLine(path), "0");
  EXPECT_TRUE(d.isVisible());
  d.mClick(1057);
  EXPECT_EQ(d.mText(1063), "0");
  EXPECT_EQ(d.mText(1059), "Totals");
  d.reject();
  EXPECT_EQ(d.result(), 2);
}

}  // namespace
