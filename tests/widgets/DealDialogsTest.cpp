// The deal library and tournament windows, offscreen, with screenshots.

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QDir>
#include <QPrinter>
#include <algorithm>
#include <iterator>
#include <map>
#include <cstdio>
#include <fstream>
#include <QApplication>
#include <QLabel>
#include <QPainter>
#include <QMouseEvent>
#include <QListWidget>
#include <QPushButton>
#include <QTreeWidget>

#include "deals/DealLibrary.h"
#include "deals/PbnReader.h"
#include "platform/Folders.h"
#include "tests/platform/PlatformTestSupport.h"
#include "tournament/TournamentInfo.h"
#include "widgets/DealDialogs.h"
#include "widgets/TournamentBoardScoreDlg.h"

namespace {
// File names are appended to both folders without a separator, so each definition has to end with
// a slash.
const std::string kProgram = VIVAZE_TEST_PROGRAM_DIR;
const std::string kPbn = VIVAZE_DEALS_TEST_DATA;

// ASSERT_TRUE returns from the function it stands in, so this helper has to return void. A picture
// that cannot be saved marks the test as failed, but the calling test carries on after the call.
void shoot(QWidget& w, const std::string& name) {
  w.show();
  QDir().mkpath(VIVAZE_SCREENSHOT_DIR);
  ASSERT_TRUE(w.grab().save(QString::fromStdString(std::string(VIVAZE_SCREENSHOT_DIR) + "/" + name + ".png")));
}

// Button texts can carry an ampersand that marks the shortcut key, so it is removed before
// comparing. text() returns a copy, which leaves the button's own label as it was. The result is
// null when the dialog has no OK button, and the callers use it unchecked.
QPushButton* okButton(QDialog& d) {
  for (auto* b : d.findChildren<QPushButton*>())
    if (b->text().remove('&') == "OK") return b;
  return nullptr;
}
}  // namespace

TEST(DealsListDlg, ALibraryIsListedAndTheSelectedDealPreviewed) {
  platformtest::TempFolder dir;
  const std::string lib = dir.path() + "saved.ppl";
  // Boards 0 to 2 of one PBN file are saved under numbered descriptions. The rows count from 0 and
  // the descriptions from 1, so row 1 has to read "Saved board 2".
  for (int k = 0; k < 3; ++k) {
    sDealRecord r;
    ASSERT_EQ(PbnReader(r, kPbn + "export.pbn", k), DEAL_LIBRARY_OK);
    r.mText(DEAL_TEXT_DESCRIPTION) = "Saved board " + std::to_string(k + 1);
    ASSERT_EQ(DealLibraryAppendEntry(r, lib), DEAL_LIBRARY_OK);
  }
  CDealsListDlg dlg(lib, 0);
  EXPECT_EQ(dlg.windowTitle(), "Select Deal To Play");
  auto* list = dlg.findChild<QTreeWidget*>();
  ASSERT_EQ(list->topLevelItemCount(), 3);
  EXPECT_EQ(list->topLevelItem(1)->text(2), "Saved board 2");
  // The first deal is chosen and read as the list opens.
  EXPECT_TRUE(dlg.mHasBoard());
  EXPECT_EQ(dlg.mSelectedRow(), 0);
  EXPECT_TRUE(okButton(dlg)->isEnabled());
  dlg.mSelect(1);
  ASSERT_TRUE(dlg.mHasBoard());
  // Row 1 came from board 1 of export.pbn, which the LibraryDealScreen test previews as "4S by
  // North"; suit 3 is therefore spades.
  EXPECT_EQ(dlg.mBoard().m_ContractCall, BID(4, 3));
  EXPECT_TRUE(okButton(dlg)->isEnabled());
  EXPECT_EQ(dlg.mFound(), "Deals Found: 3");
  shoot(dlg, "deals_list_library");
}

// PBN files as clubs, hand records and test collections write them: each lists its boards and
// their count, a board of unknown contract is a deal to be bid, and the preview shows the
// commentary and the file's Latin-1 names as written.
TEST(DealsListDlg, PbnFilesFromRealSourcesAreListedCountedAndPreviewed) {
  struct Case {
    const char* file;
    int row;
    const char* found;
    const char* shows;  // in the preview, UTF-8
  };
  // The expected texts are UTF-8 bytes, while the file holds Latin-1, so the first case passes
  // only if the reader converts the accented letter. The hex escape ends before "ge" because g is
  // not a hex digit.
  const Case cases[] = {
      {"club-results.pbn", 0, "Deals Found: 2", "[Site \"Club de Bridge de Li\xC3\xA8ge\"]"},
      {"hand-record.pbn", 1, "Deals Found: 3", "To be bid"},
      {"test-collection.pbn", 0, "Deals Found: 2", "[Note \"3:to play\"]\nEast cashes the hearts"},
  };
  for (const auto& c : cases) {
    CDealsListDlg dlg(kPbn + c.file, 0);
    EXPECT_EQ(dlg.mFound(), c.found) << c.file;
    dlg.mSelect(c.row);
    ASSERT_TRUE(dlg.mHasBoard()) << c.file << ": " << dlg.mError().toStdString();
    EXPECT_TRUE(okButton(dlg)->isEnabled()) << c.file;
    QString shown;
    // The preview may be spread over several labels, so their texts are joined before the search.
    for (auto* l : dlg.findChildren<QLabel*>()) shown += l->text() + "\n";
    EXPECT_TRUE(shown.contains(QString::fromUtf8(c.shows))) << c.file << ":\n" << shown.toStdString();
    // U+FFFD is the character Qt puts in place of bytes it cannot decode, as happens when Latin-1
    // text is read as UTF-8.
    EXPECT_FALSE(shown.contains(QChar(0xFFFD))) << c.file;
    shoot(dlg, std::string("deals_list_") + c.file);
  }
}

TEST(DealsListDlg, ABoardThatCannotBeReadIsRefusedWithItsReasonAndCannotBePlayed) {
  CDealsListDlg dlg(kPbn + "damaged.pbn", 0);
  // A readable board is selected first, so that the refusal of row 4 also has to drop the board
  // already held and turn OK off again. Row 4 is "Board 5" in the message because rows count from
  // 0.
  dlg.mSelect(1);
  ASSERT_TRUE(dlg.mHasBoard());
  dlg.mSelect(4);
  EXPECT_FALSE(dlg.mHasBoard());
  EXPECT_FALSE(okButton(dlg)->isEnabled());
  EXPECT_EQ(dlg.mError(), "Board 5 cannot be read: South does not follow suit with C9 (trick 1).");
  shoot(dlg, "deals_list_refused_board");
}

TEST(LibraryDealScreen, ShowsTheHandsAndTexts) {
  sDealRecord r;
  ASSERT_EQ(PbnReader(r, kPbn + "export.pbn", 1), DEAL_LIBRARY_OK);
  CLibraryDealScreen screen;
  screen.mShow(r);
  screen.resize(520, 420);
  const QString preview = DealPreviewText(r);
  EXPECT_TRUE(preview.contains("4S by North")) << preview.toStdString();
  EXPECT_TRUE(preview.contains("Auction: 1S Pass 3S Pass 4S Pass Pass Pass")) << preview.toStdString();
  shoot(screen, "library_deal_screen");
}

// The list makes its first row current when it takes the focus, without selecting it: the
// buttons stay off and OK is refused until a row is selected.
TEST(TournamentsDlg, AListWithTheFocusButNoSelectionChoosesNothing) {
  std::unique_ptr<CTournamentsDlg> events(CTournamentsDlg::Events(kProgram));
  platformtest::TempFolder scores;
  events->mSetScoresFolder(scores.path(), nullptr);
  events->show();
  auto* list = events->findChild<QListWidget*>();
  ASSERT_NE(list, nullptr);
  // The focus arrives as if by the Tab key, and the events are processed before the checks.
  // Without the focus the list would not make row 0 current, and the test would prove nothing,
  // hence the ASSERT on hasFocus.
  list->setFocus(Qt::TabFocusReason);
  QApplication::processEvents();
  ASSERT_TRUE(list->hasFocus());
  EXPECT_EQ(list->currentRow(), 0) << "the focus makes the first row current";
  EXPECT_FALSE(okButton(*events)->isEnabled());
  EXPECT_FALSE(events->mScoresButton()->isEnabled());
  // accept() is called directly, past the disabled button, so the dialog itself has to refuse when
  // no row is selected. The empty path shows that row 0, though current, was not taken.
  events->accept();
  EXPECT_TRUE(events->m_strSelPath.empty());
  events->mSelect(0);
  EXPECT_TRUE(okButton(*events)->isEnabled());
  EXPECT_TRUE(events->mScoresButton()->isEnabled());
}

TEST(TournamentsDlg, OurEventIsOfferedAndItsSessionsChosen) {
  std::unique_ptr<CTournamentsDlg> events(CTournamentsDlg::Events(kProgram));
  ASSERT_EQ(events->mCount(), 2) << "only the events whose files exist, and the page";
  {
    // The last line points to the tournament page, which the program folder holds.
    std::unique_ptr<CTournamentsDlg> page(CTournamentsDlg::Events(kProgram));
    page->mSelect(1);
    shoot(*page, "tournaments_event_page");
    page->accept();
    EXPECT_EQ(page->m_strSelTitle.rfind("Click", 0), 0u);
    EXPECT_EQ(page->m_strSelPath, kProgram + "html/tourn.html");
    EXPECT_TRUE(FileExists(page->m_strSelPath));
  }
  platformtest::TempFolder empty;
  std::unique_ptr<CTournamentsDlg> none(CTournamentsDlg::Events(empty.path()));
  EXPECT_EQ(none->mCount(), 0) << "without the page and the event files, nothing is offered";
  EXPECT_FALSE(okButton(*events)->isEnabled()) << "OK needs a selection";
  events->mSelect(0);
  shoot(*events, "tournaments_events");
  events->accept();
  EXPECT_EQ(events->m_strSelTitle, "2017 Cavendish");
  EXPECT_EQ(events->m_strSelPath, kProgram + "cavendish17.ses");

  // The path chosen in the events dialog is the file that the sessions dialog lists, so the two
  // windows work as a chain. Row 1 is the second session, s2.ses.
  std::unique_ptr<CTournamentsDlg> sessions(CTournamentsDlg::Sessions(events->m_strSelPath));
  ASSERT_EQ(sessions->mCount(), 3);
  sessions->mSelect(1);
  shoot(*sessions, "tournaments_sessions");
  sessions->accept();
  EXPECT_EQ(sessions->m_strSelPath, kProgram + "Tournaments/cavendish17/s2.ses");
}

// The challenge list names our collections; a collection's Deals List shows South's hand, the
// dealer and the vulnerability, never the par auction or the other hands.
TEST(ChallengeLists, TheCollectionsAndADealWithoutItsAuction) {
  std::unique_ptr<CTournamentsDlg> list(CTournamentsDlg::Challenges(kProgram + "viruz/chldgs.lis"));
  EXPECT_EQ(list->windowTitle(), "Vivaze Challenges");
  ASSERT_EQ(list->mCount(), 2);
  EXPECT_EQ(list->mScoresButton(), nullptr);
  list->mSelect(1);
  shoot(*list, "challenges_list");
  list->accept();
  EXPECT_EQ(list->m_strSelTitle, "Blackwood Challenges, set 2");
  EXPECT_EQ(list->m_strSelPath, kProgram + "viruz/blackwood2.chl");

  // The mode passed here is 3, where the library tests pass 0. It brings another window title and
  // a preview without the auction and the contract.
  CDealsListDlg deals(list->m_strSelPath, 3);
  EXPECT_EQ(deals.windowTitle(), "Please Select From The List");
  deals.mSelect(0);
  ASSERT_TRUE(deals.mHasBoard());
  const sDealRecord& board = deals.mBoard();
  // The record does hold calls, so their absence from the labels below means that the preview
  // leaves them out, not that there was nothing to show.
  EXPECT_GT(board.m_CallCount, 0);
  std::vector<QString> shown;
  for (auto* l : deals.findChildren<QLabel*>()) shown.push_back(l->text());
  auto anywhere = [&](const QString& text) {
    return std::any_of(shown.begin(), shown.end(), [&](const QString& s) { return s.contains(text); });
  };
  // "Auction" and " by " are the words DealPreviewText uses, as in "4S by North". The check for "
  // deals, " below makes sure that the labels were filled at all; otherwise both of these would
  // pass on an empty preview.
  EXPECT_FALSE(anywhere("Auction")) << "the par auction is the user's to find";
  EXPECT_FALSE(anywhere(" by ")) << "nor its contract";
  EXPECT_TRUE(anywhere(" deals, "));
  shoot(deals, "challenges_deals_list");
}

TEST(TournamentStandingsDlg, TheStandingsOfASessionAndNoPercentageBeforeAnyBoard) {
  platformtest::TempFolder scores;
  sTournamentSession s;
  std::string reason;
  ASSERT_TRUE(ReadTournamentSession(kProgram, scores.path(), kProgram + "Tournaments/cavendish17/s1.ses", s, reason));
  sTournamentInfo info(s.m_ResultsFile, s.m_ProgressFile, s.m_Kind);
  {
    CTournamentStandingsDlg fresh(s.m_Heading, info);
    auto* table = fresh.findChild<QTreeWidget*>();
    // Column 3 is the percentage. Before the first board there is no top to divide by, so a dash
    // stands in its place.
    EXPECT_EQ(table->topLevelItem(0)->text(3), QString::fromUtf8("\u2014"));
  }
  info.m_strHumanPairName = "Ada and Bob";
  ASSERT_TRUE(info.mRecordBoard(420));
  ASSERT_TRUE(info.mRecordBoard(140));
  CTournamentStandingsDlg dlg(s.m_Heading, info);
  auto* table = dlg.findChild<QTreeWidget*>();
  ASSERT_EQ(table->topLevelItemCount(), 4);
  EXPECT_EQ(table->topLevelItem(0)->text(1), "Ada and Bob");
  // Matchpoints are counted in halves and shown as points: 7 halves give 3.5, and 7 of the 6 + 4
  // possible halves give 70.0%.
  EXPECT_EQ(table->topLevelItem(0)->text(2), "3.5");
  EXPECT_EQ(table->topLevelItem(0)->text(3), "70.0%") << "7 of the tops 6 and 4";
  shoot(dlg, "tournament_scores");
}

namespace {

bool writeText(const std::string& path, const std::string& text) {
  // Binary mode keeps each line end as the single character written, on every platform, so the
  // readers get the same bytes everywhere.
  std::ofstream out(path, std::ios::binary);
  out << text;
  return static_cast<bool>(out);
}

// A results line: the pair in columns 0-2, a North-South plus score in 3-6, a minus one as the
// East-West plus score in 8-11.
std::string resultLine(int pair, int ns) {
  // Both forms are 12 characters wide: 3 for the pair, then 4 for the score and 5 blanks, or 5
  // blanks and 4 for the score. Pair 2 with -100 thus has blanks in columns 3 to 7 and " 100" in 8
  // to 11. A score of 0 goes to the North-South side.
  char line[32];
  if (ns >= 0)
    std::snprintf(line, sizeof line, "%-3d%4d     ", pair, ns);
  else
    std::snprintf(line, sizeof line, "%-3d     %4d", pair, -ns);
  return line;
}

// Two boards, three pairs of the field in two strata (pair 3 in stratum 1, pairs 1 and 2 in 2).
std::string writeTwoBoardResults(const std::string& folder) {
  const std::string path = folder + "field.dat";
  // After the line with the boards and pairs comes the number of strata, then a line for each: its
  // number, how many pairs it has, and the pairs. "2 2 1 2" is stratum 2 with two pairs, 1 and 2.
  std::string text = "2 3 0\n2\n1 1 3\n2 2 1 2\nResults\n";
  text += "Board 1\nPr  N-S  E-W\n" + resultLine(1, 420) + "\n" + resultLine(2, 450) + "\n" + resultLine(3, 420) + "\n";
  text += "Board 2\nPr  N-S  E-W\n" + resultLine(1, 100) + "\n" + resultLine(2, -100) + "\n" + resultLine(3, 200) + "\n";
  // EXPECT and not ASSERT, because ASSERT cannot be used in a function that returns a value.
  EXPECT_TRUE(writeText(path, text));
  return path;
}

QStringList rowTexts(QTreeWidget* t, int row) {
  QStringList out;
  for (int c = 0; c < t->columnCount(); ++c) out << t->topLevelItem(row)->text(c);
  return out;
}

}  // namespace

TEST(TournamentBoardScoreDlg, TheBoardRankedByMatchpointsWithThePlayersRowInRed) {
  platformtest::TempFolder dir;
  sTournamentInfo info(writeTwoBoardResults(dir.path()), "", TOURN_MATCHPOINTS);
  ASSERT_TRUE(info.m_bValid);
  info.m_strHumanPairName = "Ada";
  // The board is scored in a copy, so info itself stays as it was read from the file.
  sTournamentInfo shown(info);
  shown.mScoreBoard(420);
  CTournamentBoardScoreDlg dlg(shown, false, false, "4S N +1");
  QTreeWidget* t = dlg.mTable();
  ASSERT_EQ(t->topLevelItemCount(), 4);
  // By hand: 450 beats three results (6 halves); the three 420s tie with two others (2 halves).
  EXPECT_EQ(rowTexts(t, 0), QStringList({"", "1", "2", "", "450", "3.0"}));
  EXPECT_EQ(rowTexts(t, 1), QStringList({"", "2", "1", "", "420", "1.0"}));
  // The player comes after the three pairs of the field as pair 4, and below the pairs with the
  // same score. The rank is 2 on all three rows with 420, as only the 450 is ahead of them.
  EXPECT_EQ(rowTexts(t, 3), QStringList({"-->", "2", "4", "4S N +1", "420", "1.0"}));
  EXPECT_EQ(t->topLevelItem(3)->foreground(2).color(), QColor(255, 0, 0));
  EXPECT_TRUE(dlg.mButton(1)->isEnabled());
  EXPECT_TRUE(dlg.mButton(3325)->isEnabled());
  shoot(dlg, "tournament_board_score");
  dlg.mButton(3325)->click();
  EXPECT_EQ(dlg.result(), 3325);
}

TEST(TournamentBoardScoreDlg, TheLastBoardAndTheCumulativeStandingsByStratum) {
  platformtest::TempFolder dir;
  sTournamentInfo info(writeTwoBoardResults(dir.path()), "", TOURN_MATCHPOINTS);
  // The file has two boards, so the second call ends the session, which is what turns button 1
  // off.
  info.mScoreBoard(420);
  info.mScoreBoard(200);
  CTournamentBoardScoreDlg dlg(info, false, false, "");
  EXPECT_FALSE(dlg.mButton(1)->isEnabled()) << "after the last board only Exit and Replay close it";
  dlg.mButton(1577)->click();
  ASSERT_TRUE(dlg.mCumulative());
  QTreeWidget* t = dlg.mTable();
  ASSERT_EQ(t->topLevelItemCount(), 4);
  // Totals by hand: pair 3 2+5, the player 2+5, pair 2 6+0, pair 1 2+2 (halves). The player's
  // 7 of 12 halves is 58 %.
  EXPECT_EQ(rowTexts(t, 0), QStringList({"", "1", "1", "", "3", "3.5", "58"}));
  EXPECT_EQ(rowTexts(t, 1), QStringList({"-->", "1", "1", "1", "4", "3.5", "58"}));
  // Column 3 ranks the pairs of stratum 2 only. Pair 3 belongs to stratum 1 and is blank there, so
  // pair 2, third overall, is second in this column, and pair 1 moves from fourth to third.
  EXPECT_EQ(rowTexts(t, 2), QStringList({"", "3", "3", "2", "2", "3.0", "50"}));
  EXPECT_EQ(rowTexts(t, 3), QStringList({"", "4", "4", "3", "1", "2.0", "33"}));
  shoot(dlg, "tournament_cumulative_score");
  dlg.mButton(2)->click();
  EXPECT_EQ(dlg.result(), 2);
}

TEST(TournamentBoardScoreDlg, BeforeAnyBoardNoPercentageAndButlerWithoutDatumScoresNothing) {
  platformtest::TempFolder dir;
  sTournamentInfo fresh(writeTwoBoardResults(dir.path()), "", TOURN_MATCHPOINTS);
  CTournamentBoardScoreDlg resume(fresh, true, true, "");
  EXPECT_FALSE(resume.mButton(3325)->isEnabled()) << "no replay before the session goes on";
  EXPECT_FALSE(resume.mButton(1577)->isEnabled());
  // Column 6 exists only in the cumulative view, so this also shows that the dialog opens in that
  // view when it is built with both flags set.
  EXPECT_EQ(resume.mTable()->topLevelItem(0)->text(6), "-");

  // A Butler board with one result of the field and the player's: no datum.
  const std::string path = dir.path() + "two.dat";
  // The smallest usable file: one board, one pair and no strata. With the player's score there are
  // two rows, and the IMPs column shows a dash instead of a number.
  ASSERT_TRUE(writeText(path, "1 1 0\n0\nResults\nBoard 1\nPr  N-S  E-W\n" + resultLine(1, 420) + "\n"));
  sTournamentInfo butler(path, "", TOURN_BUTLER_IMPS);
  ASSERT_TRUE(butler.m_bValid);
  butler.mScoreBoard(620);
  CTournamentBoardScoreDlg dlg(butler, false, false, "");
  ASSERT_EQ(dlg.mTable()->topLevelItemCount(), 2);
  EXPECT_EQ(dlg.mTable()->topLevelItem(0)->text(5), "-");
  EXPECT_EQ(dlg.mTable()->headerItem()->text(5), "IMPs");
}

// The other tables' contracts come from the guess only while the box is ticked; each score is
// guessed once, and every change of the box is stored.
TEST(TournamentBoardScoreDlg, GuessedContractsFillTheOtherRowsWhileTheBoxIsTicked) {
  platformtest::TempFolder dir;
  sTournamentInfo info(writeTwoBoardResults(dir.path()), "", TOURN_MATCHPOINTS);
  sTournamentInfo shown(info);
  shown.mScoreBoard(420);
  CTournamentBoardScoreDlg dlg(shown, false, false, "4S N =");
  EXPECT_FALSE(dlg.mGuessBox()->isEnabled()) << "nothing to guess with";
  std::map<int, int> guessed;
  std::vector<bool> stored;
  // Until this call the box is disabled. The first argument is its starting state, clear here; the
  // second turns a score into a contract; the third is told of every change the user makes. The
  // guesser counts its calls for each score and returns one contract with trailing blanks to see
  // them trimmed.
  dlg.mSetGuessing(
      false,
      [&](int score) {
        ++guessed[score];
        return score == 450 ? QString("4S N +1") : QString("4S S =  ");
      },
      [&](bool on) { stored.push_back(on); });
  EXPECT_TRUE(dlg.mGuessBox()->isEnabled());
  EXPECT_EQ(rowTexts(dlg.mTable(), 0)[3], "");
  EXPECT_TRUE(guessed.empty()) << "nothing guessed while the box is clear";
  dlg.mGuessBox()->click();
  EXPECT_EQ(stored, std::vector<bool>{true});
  EXPECT_EQ(rowTexts(dlg.mTable(), 0)[3], "4S N +1");
  EXPECT_EQ(rowTexts(dlg.mTable(), 1)[3], "4S S =") << "trailing blanks removed";
  EXPECT_EQ(rowTexts(dlg.mTable(), 3)[3], "4S N =") << "the player's row keeps its own contract";
  // Pairs 1 and 3 both scored 420, so a guess for each row would have counted 2.
  EXPECT_EQ(guessed[420], 1) << "two other tables scored 420: one guess";
  shoot(dlg, "tournament_board_score_guessed");
  dlg.mGuessBox()->click();
  EXPECT_EQ(stored, (std::vector<bool>{true, false}));
  EXPECT_EQ(rowTexts(dlg.mTable(), 0)[3], "");
}

// Print puts the window's picture on one page; read back, the PDF holds one image of the
// window's size, and the dialog stays open.
TEST(TournamentBoardScoreDlg, PrintPutsTheWindowsPictureOnAPdfPage) {
  platformtest::TempFolder dir;
  sTournamentInfo info(writeTwoBoardResults(dir.path()), "", TOURN_MATCHPOINTS);
  sTournamentInfo shown(info);
  shown.mScoreBoard(420);
  CTournamentBoardScoreDlg dlg(shown, false, false, "4S N =");
  dlg.show();
  const std::string pdf = dir.path() + "score.pdf";
  // This hook takes the place of the print dialog, which would wait for a user. It points the
  // printer at a PDF file and returns true, as if the user had accepted.
  dlg.m_PrintDialog = [&](QPrinter& p) {
    p.setOutputFormat(QPrinter::PdfFormat);
    p.setOutputFileName(QString::fromStdString(pdf));
    return true;
  };
  // The size is taken before printing, to be compared with the width and height of the image in
  // the PDF.
  const QSize picture = dlg.grab().size();
  dlg.mButton(CTournamentBoardScoreDlg::kPrint)->click();
  EXPECT_TRUE(dlg.isVisible()) << "the dialog stays open while it prints";
  std::ifstream in(pdf, std::ios::binary);
  const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  // rfind with position 0 looks only at the start of the text, so the result is 0 just when the
  // file begins with the PDF signature. The searches below work on the raw bytes, because the
  // dictionary that describes an image stays plain text even when its pixels are compressed.
  ASSERT_EQ(text.rfind("%PDF", 0), 0u) << "a PDF file was written";
  EXPECT_NE(text.find("/Subtype /Image"), std::string::npos);
  EXPECT_NE(text.find("/Width " + std::to_string(picture.width())), std::string::npos) << "the window's picture";
  EXPECT_NE(text.find("/Height " + std::to_string(picture.height())), std::string::npos);
}

// The results that give a North-South score, as the balloon lists them: made contracts by the
// side that made them with the result, and penalties by their undertricks and doubling.
TEST(TournamentBoardScoreDlg, ThePossibleContractsOfAScore) {
  struct Case {
    int score;
    bool nsVul, ewVul;
    std::vector<const char*> lines;  // each contained in its own line, in order
  };
  // Not vulnerable, an undertrick costs 50, or 100 for the first when doubled. So 300 is two
  // doubled (100 + 200) or six undoubled (6 x 50). 450 is game in a major with an overtrick: 5 x
  // 30 + 300.
  const Case cases[] = {
      {-100, false, false, {"1 Undertrick Doubled", "2 Undertricks"}},
      {-50, false, false, {"1 Undertrick"}},
      {-300, false, false, {"2 Undertricks Doubled", "6 Undertricks"}},
      {450, false, false, {"4H by North/South  +1", "4S by North/South  +1"}},
  };
  for (const Case& c : cases) {
    const QStringList got = PossibleContractsText(c.score, c.nsVul, c.ewVul).split('\n', Qt::SkipEmptyParts);
    std::vector<std::string> want(c.lines.begin(), c.lines.end());
    std::vector<std::string> found;
    // Hits are collected in the order of the balloon's lines, so comparing with want checks the
    // order as well as the texts. A text found on two lines would appear twice and fail.
    for (const QString& line : got)
      for (const std::string& w : want)
        if (line.contains(QString::fromStdString(w))) found.push_back(w);
    EXPECT_EQ(found, want) << c.score << ":\n" << got.join("\n").toStdString();
  }
  EXPECT_TRUE(PossibleContractsText(-60, false, false).isEmpty()) << "no result scores 60 to East-West";
  // Even thirteen down, redoubled and vulnerable, costs only 7600.
  EXPECT_TRUE(PossibleContractsText(9000, true, true).isEmpty()) << "beyond every result";
}

// A click on a score of the board view shows the "Possible Contracts" balloon at the cell; a
// click elsewhere, or in the cumulative view, shows none.
TEST(TournamentBoardScoreDlg, AClickOnAScoreShowsItsPossibleContracts) {
  platformtest::TempFolder dir;
  sTournamentInfo info(writeTwoBoardResults(dir.path()), "", TOURN_MATCHPOINTS);
  info.m_strHumanPairName = "Ada";
  sTournamentInfo shown(info);
  shown.mScoreBoard(420);
  CTournamentBoardScoreDlg dlg(shown, false, false, "4S N =");
  dlg.show();
  QTreeWidget* t = dlg.mTable();
  // An item view gets its mouse events through its viewport, so the cell's rectangle is taken in
  // viewport coordinates and the events are sent there. The release reports no button as held, as
  // a real one does.
  auto clickCell = [t](int row, int column) {
    const QRect cell = t->visualRect(t->model()->index(row, column));
    const QPoint at = cell.center();
    for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
      QMouseEvent e(type, at, t->viewport()->mapToGlobal(at), Qt::LeftButton,
                    type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
      QApplication::sendEvent(t->viewport(), &e);
    }
  };
  clickCell(0, CTournamentBoardScoreDlg::kScoreColumn);
  EXPECT_EQ(dlg.mBalloon(), nullptr) << "without the board's vulnerability nothing is listed";
  dlg.mSetVulnerability(false, false);
  clickCell(0, 2);
  EXPECT_EQ(dlg.mBalloon(), nullptr) << "a click on the pair number";
  clickCell(0, CTournamentBoardScoreDlg::kScoreColumn);  // 450
  ASSERT_NE(dlg.mBalloon(), nullptr);
  auto* balloon = qobject_cast<QLabel*>(dlg.mBalloon());
  ASSERT_NE(balloon, nullptr);
  EXPECT_TRUE(balloon->isVisible());
  EXPECT_TRUE(balloon->text().contains("Possible Contracts")) << balloon->text().toStdString();
  EXPECT_TRUE(balloon->text().contains("4S by North/South")) << balloon->text().toStdString();
  const QRect cell = t->visualRect(t->model()->index(0, CTournamentBoardScoreDlg::kScoreColumn));
  // The balloon's position is compared in screen coordinates, so the cell's corner is mapped to
  // the screen first. A few pixels of difference are allowed.
  const QPoint cellOnScreen = t->viewport()->mapToGlobal(cell.bottomLeft());
  EXPECT_LE(std::abs(balloon->pos().x() - cellOnScreen.x()), 2) << "at the score's cell";
  EXPECT_LE(std::abs(balloon->pos().y() - cellOnScreen.y()), 3);
  {
    // grab() paints the dialog without the balloon, which is therefore drawn over the picture at
    // its place relative to the dialog.
    QPixmap both = dlg.grab();
    QPainter p(&both);
    p.drawPixmap(dlg.mapFromGlobal(balloon->pos()), balloon->grab());
    p.end();
    QDir().mkpath(VIVAZE_SCREENSHOT_DIR);
    both.save(VIVAZE_SCREENSHOT_DIR "/tournament_possible_contracts.png");
  }
  clickCell(2, CTournamentBoardScoreDlg::kScoreColumn);  // a 420 of the field
  // balloon is still the pointer fetched after the first click, so the dialog has to reuse its
  // label for a new score. 420 is 4 x 30 + 300, four spades made exactly.
  EXPECT_TRUE(balloon->text().contains("4S by North/South   =")) << balloon->text().toStdString();
  // Hidden first, so that a visible balloon at the end could only come from the click in the
  // cumulative view. Column 4, the score in the board view, holds the pair number there.
  balloon->hide();
  dlg.mButton(CTournamentBoardScoreDlg::kToggle)->click();
  clickCell(0, 4);
  EXPECT_FALSE(balloon->isVisible()) << "the cumulative view has no scores of a board";
}

TEST(TournamentBoardScoreDlg, TiesShareTheRankOfTheFirst) {
  // The input is sorted from best to worst. Equal values take the rank of the first of them, and
  // the next value counts everyone ahead of it: after two at 40, the 38 is third.
  EXPECT_EQ(TiedRanks({40, 40, 38}), (std::vector<int>{1, 1, 3}));
  EXPECT_EQ(TiedRanks({5, 4, 4, 4, 1}), (std::vector<int>{1, 2, 2, 2, 5}));
  EXPECT_TRUE(TiedRanks({}).empty());
}
