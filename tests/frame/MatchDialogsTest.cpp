/*
 * Drives the match dialogs as a user would: a test opens a dialog, finds its controls by numeric
 * id, clicks through mClick and then reads the result, the public fields or the texts shown.
 * Dialogs about a played match get their data from matchOf, which builds a two-board match from
 * chosen scores. That match is held in a local declared before the dialog, so it outlives it.
 * Choosing a review, making its windows and saving are callbacks here, which lets a test count and
 * inspect the calls.
 */
#include "frame/dialogs/MatchDialogs.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QTreeWidget>

#include "document/MatchDealList.h"
#include "frame/dialogs/DealCompleteDlg.h"
#include "tests/frame/DialogTestSupport.h"

namespace {

using dialogtest::DocTable;

// A match of two boards with the entries given, each board played as the table's deal with the
// North-South scores given.
std::unique_ptr<CMatchDealList> matchOf(DocTable& t,
                                        const std::vector<std::pair<std::string, std::vector<int>>>& entries) {
  // The first entry's name goes in with the constructor, so the list must not be empty: front() of
  // an empty vector is undefined.
  auto m = std::make_unique<CMatchDealList>(2, t.ts().m_DealIndex, "0", false, 0, entries.front().first);
  for (size_t e = 0; e < entries.size(); ++e) {
    // Only the later entries are begun here, each before its scores, so that the deals added next
    // fall under it.
    if (e > 0) m->mBeginEntry(entries[e].first);
    for (int score : entries[e].second) m->mAddDeal(t.ts(), score);
  }
  return m;
}

TEST(MatchMenuDlg, EachButtonEndsItWithItsId) {
  for (int id : {1360, 1359, 2}) {
    // A fresh dialog for each id, so the result of one click cannot pass for that of the next.
    CMatchMenuDlg d;
    dialogtest::open(d);
    if (id == 1360) dialogtest::screenshot(d, "dialog-match-menu");
    d.mClick(id);
    EXPECT_EQ(d.result(), id);
  }
}

TEST(MatchOptionsDlg, OpensWithFourBoardsImpsRandomAndTheDefaultNameSelected) {
  CMatchOptionsDlg d;
  dialogtest::open(d);
  EXPECT_TRUE(static_cast<QRadioButton*>(d.mControl(1364))->isChecked());
  EXPECT_TRUE(static_cast<QRadioButton*>(d.mControl(1368))->isChecked());
  EXPECT_TRUE(static_cast<QRadioButton*>(d.mControl(1373))->isChecked());
  EXPECT_FALSE(static_cast<QAbstractButton*>(d.mControl(1625))->isChecked());
  auto* name = static_cast<QLineEdit*>(d.mControl(1361));
  EXPECT_EQ(name->selectedText(), "Human Player");
  // 9 + 1 + 7 = 17 characters, one more than the field takes, so only the final s is lost.
  name->setText("Seventeen letters");
  EXPECT_EQ(name->text(), "Seventeen letter") << "the seventeenth character is refused";
  static_cast<QRadioButton*>(d.mControl(1366))->setChecked(true);
  static_cast<QRadioButton*>(d.mControl(1369))->setChecked(true);
  static_cast<QRadioButton*>(d.mControl(1374))->setChecked(true);
  static_cast<QAbstractButton*>(d.mControl(1625))->setChecked(true);
  dialogtest::screenshot(d, "dialog-match-options");
  d.mClick(1);
  EXPECT_EQ(d.result(), 1);
  // The index is not the distance between ids: 1366 lies two above the default 1364 yet gives 4,
  // while 1369 and 1374, one above their defaults, give 1.
  EXPECT_EQ(d.m_nBoardsIndex, 4);
  EXPECT_EQ(d.m_nScoringMethod, 1);
  EXPECT_EQ(d.m_nSeedKind, 1);
  EXPECT_TRUE(d.m_bBatchReplay);
  EXPECT_EQ(d.m_strName, "Seventeen letter");
}

TEST(VivazeMatchDlg, TheComputersReplayOnceAndTheReviewWindowsBesideIt) {
  DocTable t;
  {
    auto m = matchOf(t, {{"Ann", {420, -50}}, {"Vivaze Tavik Jr", {420, 100}}});
    CVivazeMatchDlg d(*m);
    dialogtest::open(d);
    EXPECT_TRUE(d.mIsEnabled(1406)) << "a name that only begins with Vivaze Tavik";
    EXPECT_FALSE(d.mIsEnabled(1408)) << "no review without its windows";
  }
  auto m = matchOf(t, {{"Ann", {420, -50}}, {"Vivaze Tavik", {420, 100}}});
  CVivazeMatchDlg d(*m);
  std::vector<std::pair<int, int>> made;
  // Stands in for the user's choice; both indexes count from zero, so this is the second entry's
  // second board.
  d.m_ChooseReview = [](int& board, int& entry) {
    board = 1;
    entry = 1;
    return true;
  };
  d.m_MakeReviewBidding = [&](const sAuctionCopy& a) -> QWidget* {
    // The first number is the kind of window, 0 for bidding and 1 for play, so one list also keeps
    // the order of creation.
    made.push_back({0, a.m_Dealer});
    return new QWidget;
  };
  d.m_MakeReviewPlay = [&](const sPlayCopy& p) -> QWidget* {
    made.push_back({1, p.m_Declarer});
    return new QWidget;
  };
  int saved = 0;
  d.m_SaveMatch = [&] { ++saved; };
  dialogtest::open(d);
  // The second entry now bears the exact name, which closes the button that the longer name left
  // open.
  EXPECT_FALSE(d.mIsEnabled(1406));
  dialogtest::screenshot(d, "dialog-vivaze-match");
  d.mClick(1408);
  ASSERT_NE(d.mReviewBidding(), nullptr);
  d.mClick(1408);
  EXPECT_EQ(made.size(), 2u) << "a second review replaces the first window";
  d.mClick(1409);
  ASSERT_NE(d.mReviewPlay(), nullptr);
  EXPECT_EQ(made.back().first, 1);
  // The first window made must show the deal that the choice callback picked, entry 1 and board 1.
  EXPECT_EQ(made.front().second, m->m_Entries[1].m_Deals[1].m_Dealer);
  d.mClick(1407);
  EXPECT_EQ(saved, 1);
  EXPECT_EQ(d.result(), 2) << "Save Match ends the dialog";
}

TEST(MatchReviewDlg, ListsTheBoardsAndPlayersAndReturnsTheChoice) {
  DocTable t;
  auto m = matchOf(t, {{"Ann", {420, -50}}, {"Bo", {420, 100}}});
  CMatchReviewDlg d(*m);
  dialogtest::open(d);
  // Ids belong to one dialog: 1408 and 1409 are clicked as buttons in CVivazeMatchDlg but are
  // combo boxes here, and the casts rely on it.
  auto* boards = static_cast<QComboBox*>(d.mControl(1408));
  auto* players = static_cast<QComboBox*>(d.mControl(1409));
  ASSERT_EQ(boards->count(), 2);
  ASSERT_EQ(players->count(), 2);
  EXPECT_EQ(players->itemText(1), "Bo");
  boards->setCurrentIndex(1);
  players->setCurrentIndex(1);
  dialogtest::screenshot(d, "dialog-match-review");
  d.mClick(1);
  EXPECT_EQ(d.m_nBoard, 1);
  EXPECT_EQ(d.m_nPlayer, 1);
}

TEST(MatchScoreDlg, TwoEntriesComparedWithTotalsAndThreeChosenByTheButtons) {
  DocTable t;
  {
    auto m = matchOf(t, {{"Ann", {420, -50}}});
    CMatchScoreDlg d(*m, 0);
    dialogtest::open(d);
    EXPECT_FALSE(d.mControl(1375)->isVisible());
    EXPECT_EQ(d.mTable()->topLevelItemCount(), 2) << "one entry: its rows, no totals";
  }
  auto m = matchOf(t, {{"Ann", {420, -50}}, {"Bo", {-100, -50}}, {"Cy", {450, 0}}});
  CMatchScoreDlg d(*m, 0);
  dialogtest::open(d);
  QTreeWidget* table = d.mTable();
  // Two boards and a row of totals, which appears once there is a second entry to compare.
  ASSERT_EQ(table->topLevelItemCount(), 3);
  // Cy against Ann: 450 - 420 = 30, 1 IMP to Cy; 0 - -50 = 50, 2 IMPs to Cy.
  EXPECT_EQ(d.mText(1386), "Cy");
  EXPECT_EQ(d.mText(1385), "Ann");
  EXPECT_EQ(table->topLevelItem(0)->text(4), "1");
  EXPECT_EQ(table->topLevelItem(1)->text(4), "2");
  // The totals add up the boards: 1 + 2 = 3 in column 4 for Cy, and 0 in column 8 for Ann, who
  // gains on neither.
  EXPECT_EQ(table->topLevelItem(2)->text(4), "3");
  EXPECT_EQ(table->topLevelItem(2)->text(8), "0");
  EXPECT_TRUE(d.mControl(1375)->isVisible());
  dialogtest::screenshot(d, "dialog-match-score");
  // The left entry moves on past itself and past Ann on the right: Cy, then Bo.
  d.mClick(1376);
  // With Ann kept on the right, Bo is the only other entry the left side can show.
  EXPECT_EQ(d.mText(1386), "Bo");
  EXPECT_EQ(d.mText(1385), "Ann");
  d.mClick(1);
  EXPECT_EQ(d.result(), 1);
}

}  // namespace
