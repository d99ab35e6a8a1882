/*
 * Drives the small dialogs of a deal through their own widgets and checks what each hands back to
 * its opener. A test sets the input fields, opens the dialog, enters something by control number,
 * clicks a button and then reads the result code and the output fields. Button 1 confirms and ends
 * with result 1, while button 2 or Escape ends with result 2. A refused OK leaves the dialog
 * visible and adds its text to the recorded messages, so the last recorded message is compared
 * right after the click. Deals come from a table on a test document or from an auction filled in
 * by hand.
 */
#include "frame/dialogs/SmallDealDialogs.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QApplication>
#include <QKeyEvent>

#include "document/UserMessages.h"
#include "frame/dialogs/DealWindows.h"
#include "table/Scoring.h"
#include "tests/frame/DialogTestSupport.h"

namespace {

using dialogtest::DocTable;

// Keys as the user types them into the widget with the focus.
void type(QWidget* w, const QString& text) {
  // Each character goes as a press with key code 0 and only its text, which is what a text widget
  // inserts. The events are sent one by one, so a length limit is met at the exact character that
  // exceeds it.
  for (QChar c : text) {
    QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
    QApplication::sendEvent(w, &press);
  }
}
// The event carries a key but no text and goes straight to the given widget. Sent to a dialog,
// Return and Escape reach its own key handling without passing through the focused child.
void press(QWidget* w, Qt::Key key) {
  QKeyEvent e(QEvent::KeyPress, key, Qt::NoModifier);
  QApplication::sendEvent(w, &e);
}

// The first constructor argument selects reading (true) or typing (false). Each dialog has its own
// block, so it is destroyed before the next one opens, while the recorder of messages is shared.
TEST(CommentaryDlg, ReadingKeepsTheFocusOnOkAndTypingStopsAtTheLimit) {
  CRecordingMessages messages;
  {
    CCommentaryDlg d(true, &messages, nullptr);
    dialogtest::open(d);
    d.activateWindow();
    EXPECT_EQ(d.mEdit()->toPlainText(), "");
    EXPECT_TRUE(d.mButton(1)->hasFocus() || QApplication::focusWidget() == d.mButton(1));
    press(&d, Qt::Key_Return);
    EXPECT_EQ(d.result(), 1);
  }
  {
    CCommentaryDlg d(false, &messages, nullptr);
    dialogtest::open(d);
    d.activateWindow();
    d.mEdit()->setFocus();
    // Fills the edit to exactly 540 characters, so that the single "b" after it is the first one
    // over the limit.
    type(d.mEdit(), QString(CCommentaryDlg::kMaxLength, 'a'));
    type(d.mEdit(), "b");
    EXPECT_EQ(d.mEdit()->toPlainText().size(), CCommentaryDlg::kMaxLength) << "the 541st character is refused";
    dialogtest::screenshot(d, "dialog-commentary");
    press(&d, Qt::Key_Escape);
    EXPECT_EQ(d.result(), 2);
    EXPECT_EQ(d.m_text, "") << "Cancel returns an empty comment";
  }
  {
    CCommentaryDlg d(true, &messages, nullptr);
    // Setting the field before opening bypasses the check on typing, so 541 characters reach the
    // OK button and the check made there is the one tested.
    d.m_text = QString(CCommentaryDlg::kMaxLength + 1, 'x');
    dialogtest::open(d);
    d.mClick(1);
    EXPECT_TRUE(d.isVisible()) << "a longer text put in for reading cannot be confirmed";
    EXPECT_EQ(messages.m_Shown.back(), "Please enter no more than 540 characters.");
    d.mEdit()->setPlainText("The defence had to switch at trick two.");
    d.mClick(1);
    EXPECT_EQ(d.result(), 1);
    EXPECT_EQ(d.m_text, "The defence had to switch at trick two.");
  }
}

// A line reads as number, low, dash, high, so words[1] is the lower bound and words[3] the upper
// one. Both ends of a range must convert back to the same number of IMPs, which ties the printed
// text to the scoring functions.
TEST(ImpsTableDlg, TheTableIsTheScaleOfTheScoring) {
  for (int imps = 0; imps <= 24; ++imps) {
    const QString line = CImpsTableDlg::LineText(imps);
    const QStringList words = line.split(' ', Qt::SkipEmptyParts);
    ASSERT_GE(words.size(), 2) << imps;
    EXPECT_EQ(words[0].toInt(), imps);
    const int low = words[1].toInt();
    EXPECT_EQ(low, ImpThresholds()[imps]) << imps;
    EXPECT_EQ(ScoreToImps(low), imps) << imps;
    // The row for 24 is open-ended: "24        4000 +" splits into three words only, so there is
    // no words[3] to read.
    if (imps < 24) EXPECT_EQ(ScoreToImps(words[3].toInt()), imps) << "the top of the range, " << imps;
  }
  EXPECT_EQ(CImpsTableDlg::LineText(24).toStdString(), "24        4000 +");
}

TEST(ImpsTableDlg, PrintLeavesItOpenAndOkClosesIt) {
  CImpsTableDlg d(nullptr);
  QWidget* printed = nullptr;
  // The callback stands in for a printer and records which widget it was given; the dialog is
  // expected to pass itself.
  d.m_Print = [&](QWidget* w) { printed = w; };
  dialogtest::open(d);
  dialogtest::screenshot(d, "dialog-imps-table");
  d.mClick(1058);
  EXPECT_EQ(printed, &d);
  EXPECT_TRUE(d.isVisible());
  d.mClick(1);
  EXPECT_EQ(d.result(), 1);
}

TEST(PlayerNameDlg, TheDefaultNameIsSelectedAndSixteenCharactersAreTheLimit) {
  CRecordingMessages messages;
  CPlayerNameDlg d(&messages, nullptr);
  dialogtest::open(d);
  EXPECT_EQ(d.mEdit()->text(), "Human Player");
  EXPECT_EQ(d.mEdit()->selectedText(), "Human Player");
  EXPECT_EQ(d.windowTitle(), "Player Name");
  EXPECT_EQ(d.mText(2304), "Enter a name for yourself");
  dialogtest::screenshot(d, "dialog-player-name");
  // One character over the limit is set directly, and the refusal comes only at OK. The same click
  // with 16 characters passes, which fixes the limit from both sides.
  d.mEdit()->setText(QString(17, 'k'));
  d.mClick(1);
  EXPECT_TRUE(d.isVisible());
  EXPECT_EQ(messages.m_Shown.back(), "Please enter no more than 16 characters.");
  d.mEdit()->setText(QString(16, 'k'));
  d.mClick(1);
  EXPECT_EQ(d.result(), 1);
  EXPECT_EQ(d.m_playerName, QString(16, 'k'));
}

// The prompt and title are set before opening, as the opener would do it. Cancel still leaves the
// default name in m_playerName.
TEST(PlayerNameDlg, TheOpenerMayReplaceThePromptAndTheTitle) {
  CPlayerNameDlg d(nullptr, nullptr);
  d.m_prompt = "Who plays this match?";
  d.m_title = "Vivaze Match";
  dialogtest::open(d);
  EXPECT_EQ(d.mText(2304), "Who plays this match?");
  EXPECT_EQ(d.windowTitle(), "Vivaze Match");
  d.mClick(2);
  EXPECT_EQ(d.result(), 2);
  EXPECT_EQ(d.m_playerName, "Human Player");
}

TEST(ClaimDlg, EachNumberOfTricksWithTheScoreOfTheClaimingSide) {
  DocTable t;
  t.contract(SOUTH, BID(3, NOTRUMP));
  t.play(32);  // eight tricks played, five to go
  const CTableSupervisor& ts = t.ts();
  // A claim by one side is the concession of the rest by the other.
  for (int n = 0; n <= 5; ++n) EXPECT_EQ(ClaimResultScore(ts, SOUTH, n), -ClaimResultScore(ts, WEST, 5 - n)) << n;
  // North and South share one trick count, so North claiming all five remaining tricks must score
  // like South's contract made with nsTricks + 5.
  const int nsTricks = ts.m_TricksWon[0];
  EXPECT_EQ(ClaimResultScore(ts, NORTH, 5),
            NorthSouthScore(SOUTH, BID(3, NOTRUMP), nsTricks + 5, 0, ts.m_Vulnerable[0], ts.m_Vulnerable[1]));
  CClaimDlg d(ts, SOUTH, nullptr);
  dialogtest::open(d);
  ASSERT_EQ(d.mCombo()->count(), 6);
  EXPECT_EQ(d.mCombo()->currentIndex(), 0);
  // Entries run downwards from all remaining tricks: row 0 offers 5 and row 5 offers 0. A positive
  // score gets a plus sign, zero is shown as "=", and a negative number brings its own minus.
  for (int i = 0; i < 6; ++i) {
    const int n = 5 - i, v = ClaimResultScore(ts, SOUTH, n);
    const QString want = QString("%1  (%2)").arg(n).arg(v > 0 ? "+" + QString::number(v) : v == 0 ? "=" : QString::number(v));
    EXPECT_EQ(d.mCombo()->itemText(i), want) << i;
  }
  dialogtest::screenshot(d, "dialog-claim");
  d.mClick(1);
  EXPECT_EQ(d.result(), 1);
  EXPECT_EQ(d.m_claimedTricks, 5);
}

// Four cards make one trick, so 12 remain and the list has 13 entries, from 12 at row 0 to 0 at
// row 12. Claiming none in a contract for all 13 tricks must show a negative score.
TEST(ClaimDlg, ALosingClaimShowsItsMinusAndNoSelectionClaimsNothing) {
  DocTable t;
  t.contract(SOUTH, BID(7, NOTRUMP), 1);
  t.play(4);
  CClaimDlg d(t.ts(), SOUTH, nullptr);
  dialogtest::open(d);
  ASSERT_EQ(d.mCombo()->count(), 13);
  EXPECT_TRUE(d.mCombo()->itemText(12).startsWith("0  (-")) << d.mCombo()->itemText(12).toStdString();
  // Selects a real row first and then clears it, so OK is tested with no current entry. Row 12
  // afterwards shows that a claim of zero tricks is a valid answer, distinct from no selection.
  d.mCombo()->setCurrentIndex(11);
  d.mCombo()->setCurrentIndex(-1);
  d.mClick(1);
  EXPECT_TRUE(d.isVisible()) << "without a number in the list nothing is claimed";
  d.mCombo()->setCurrentIndex(12);
  d.mClick(1);
  EXPECT_EQ(d.m_claimedTricks, 0);
}

TEST(LastCriticalTrickDlg, AcceptsNumbersUpToTheCompletedTricks) {
  DocTable t;
  t.contract(SOUTH, BID(3, NOTRUMP));
  t.play(14);  // three tricks and two cards
  CRecordingMessages messages;
  CLastCriticalTrickDlg d(CopyPlay(t.ts()), &messages, nullptr);
  d.m_criticalTrick = 2;
  dialogtest::open(d);
  EXPECT_EQ(d.mText(1356), "2");
  EXPECT_EQ(d.mGrid()->mRows().size(), 4u) << "three tricks and the running one";
  dialogtest::screenshot(d, "dialog-last-critical-trick");
  // The grid has four rows, but the fourth trick is still running, so 4 is refused and 3 is the
  // highest number accepted. The refusal leaves m_criticalTrick at its earlier 2.
  d.mSetText(1356, "4");
  d.mClick(1);
  EXPECT_TRUE(d.isVisible());
  EXPECT_EQ(messages.m_Shown.back(), "Please enter an integer between 0 and 3.");
  EXPECT_EQ(d.m_criticalTrick, 2);
  d.mSetText(1356, "3");
  d.mClick(1);
  EXPECT_EQ(d.result(), 1);
  EXPECT_EQ(d.m_criticalTrick, 3);

  // With no card played the range shrinks to 0 alone: 1 is refused and 0 is accepted.
  DocTable fresh;
  fresh.contract(SOUTH, BID(3, NOTRUMP));
  CLastCriticalTrickDlg none(CopyPlay(fresh.ts()), &messages, nullptr);
  dialogtest::open(none);
  EXPECT_TRUE(none.mGrid()->mRows().empty());
  none.mSetText(1356, "1");
  none.mClick(1);
  EXPECT_TRUE(none.isVisible());
  none.mSetText(1356, "0");
  none.mClick(1);
  EXPECT_EQ(none.result(), 1);
}

TEST(BiddingFootnoteDlg, ThreeFootnotesOfCallNumbersAndShortTexts) {
  sAuctionCopy auction;
  auction.m_Dealer = NORTH;
  auction.m_Calls.assign(319, 0);
  const TCall calls[] = {BID(1, NOTRUMP), PASS, BID(2, CLUBS), PASS, BID(2, DIAMONDS), PASS, BID(3, NOTRUMP),
                         PASS, PASS, PASS};
  // Appends the calls and counts them in m_Count, which ends at 10. Footnotes number calls from 1,
  // so call 3 is the two clubs bid that "Stayman" explains.
  for (TCall c : calls) auction.m_Calls[auction.m_Count++] = c;
  CRecordingMessages messages;
  CBiddingFootnoteDlg d(auction, &messages, nullptr);
  d.m_footnoteCall[0] = 3;
  d.m_footnoteText[0] = "Stayman";
  dialogtest::open(d);
  EXPECT_EQ(d.mText(1352), "3");
  EXPECT_EQ(d.mText(1355), "Stayman");
  dialogtest::screenshot(d, "dialog-bidding-footnote");
  // Controls 1353 and 1356 hold the call number and the text of the second footnote. Call 11 is
  // one past the ten made; once 5 replaces it, the 19-character text is what stops OK.
  d.mSetText(1353, "11");
  d.mClick(1);
  EXPECT_TRUE(d.isVisible());
  EXPECT_EQ(messages.m_Shown.back(), "Please enter an integer between 0 and 10.");
  d.mSetText(1353, "5");
  d.mSetText(1356, QString(19, 'n'));
  d.mClick(1);
  EXPECT_TRUE(d.isVisible());
  EXPECT_EQ(messages.m_Shown.back(), "Please enter no more than 18 characters.");
  EXPECT_EQ(d.m_footnoteCall[1], 0) << "nothing is taken until OK passes";
  d.mSetText(1356, QString(18, 'n'));
  d.mClick(1);
  EXPECT_EQ(d.result(), 1);
  EXPECT_EQ(d.m_footnoteCall[1], 5);
  EXPECT_EQ(d.m_footnoteText[1], QString(18, 'n'));
}

// North deals, so the first row holds only calls 0 to 2 and West's call at index 3 starts the
// second. The other 38 calls fill nine rows of four and one of two, eleven rows in total, of which
// the last ten are shown.
TEST(BiddingFootnoteDlg, ALongAuctionShowsItsLastTenRowsFromAWestCall) {
  sAuctionCopy auction;
  auction.m_Dealer = NORTH;
  auction.m_Calls.assign(319, PASS);
  auction.m_Count = 41;
  auction.m_Calls[2] = DOUBLE;    // South's second call: above the rows shown
  auction.m_Calls[3] = REDOUBLE;  // West's: the first call shown
  CBiddingFootnoteDlg d(auction, nullptr, nullptr);
  dialogtest::open(d);
  const auto& rows = d.mGrid()->mRows();
  ASSERT_EQ(rows.size(), 10u);
  EXPECT_EQ(rows.front().m_Cells[0].m_Text, "Rdbl");
  // Compares whole cell texts, so the "Rdbl" of the first row does not count as "Dbl". The double
  // at index 2 lies in the dropped row and must not appear.
  for (const auto& row : rows)
    for (const auto& cell : row.m_Cells) EXPECT_NE(cell.m_Text, "Dbl");
}

}  // namespace
