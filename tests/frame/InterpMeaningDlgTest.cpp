/*
 * Drives the dialog that edits a list of CMeaning records, one page to a record, through its
 * control ids. The fixture opens a new dialog for each test; the test fills fields, clicks, and
 * then reads the records, the position text and the messages. What is typed stays in the controls
 * until Next, Previous or OK stores the page, so a test has to click one of these before it looks
 * at m_meanings for the new values. Refused input is noted by the recording messages object, where
 * the tests read the wording.
 */
#include "frame/dialogs/InterpMeaningDlg.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QLineEdit>

#include "document/UserMessages.h"
#include "tests/frame/DialogTestSupport.h"

namespace {

// Control ids of the page.
enum : int {
  // The ids do not tell the kind of control: kTricksMin is a combo box and goes with choose(),
  // while kAcesMin is an edit field and goes with type().
  kTotalMin = 1321, kTotalMax = 1322, kHcpMin = 1323, kTricksMin = 1308, kAcesMin = 1310, kQueen = 1351,
  kBalanced = 1385, kKeycardSuit = 1386, kSpadeLengthMin = 1325, kHeartLengthMin = 1327, kClubAce = 1373,
  kDiamondStopMax = 1369, kClear = 1320, kPrevious = 1571, kNext = 1570, kDelete = 1383
};

struct MeaningDialog : ::testing::Test {
  // Declared before the dialog, which is given its address: members are built in this order and
  // destroyed in reverse, so the messages outlive the dialog.
  CRecordingMessages messages;
  CInterpMeaningDlg dlg{&messages, nullptr};
  void SetUp() override { dialogtest::open(dlg); }
  void type(int id, const QString& text) { dlg.mEdit(id)->setText(text); }
  void choose(int id, int index) { dlg.mCombo(id)->setCurrentIndex(index); }
};

TEST_F(MeaningDialog, OkAtOnceGivesOneDefaultRecord) {
  EXPECT_EQ(dlg.mPosition(), "1 of 1");
  EXPECT_FALSE(dlg.mIsEnabled(kPrevious));
  EXPECT_FALSE(dlg.mIsEnabled(kDelete));
  EXPECT_EQ(dlg.mEdit(kTotalMax)->text(), "37");
  EXPECT_EQ(dlg.mCombo(kKeycardSuit)->currentText(), "No Suit");
  dialogtest::screenshot(dlg, "dialog-interp-meaning");
  // Button 1 is OK and leaves the result 1; button 2, used further down, is Cancel and leaves 2.
  dlg.mClick(1);
  EXPECT_EQ(dlg.result(), 1);
  ASSERT_EQ(dlg.m_meanings.size(), 1u);
  EXPECT_EQ(dlg.m_meanings[0], CMeaning());
}

TEST_F(MeaningDialog, ThePageIsStoredByTheMapping) {
  type(kTotalMin, "13");
  type(kTotalMax, "15");
  type(kHeartLengthMin, "5");
  // The item's index is stored as it is: item 15 gives a minimum of 15, and the untouched maximum
  // stays 26.
  choose(kTricksMin, 15);
  choose(kBalanced, 1);
  // In the yes/no combos item 1 is stored as 1 and item 2 as -1, which is why "no" comes back as
  // -1 for the queen and the ace.
  choose(kQueen, 2);
  choose(kClubAce, 2);
  choose(kDiamondStopMax, 2);
  choose(kKeycardSuit, 2);
  dlg.mClick(1);
  ASSERT_EQ(dlg.result(), 1);
  const CMeaning& m = dlg.m_meanings.at(0);
  EXPECT_EQ(m.m_TP, sRange(13, 15));
  EXPECT_EQ(m.m_Length[HEARTS], sRange(5, 13));
  EXPECT_EQ(m.m_PTx2, sRange(15, 26));
  EXPECT_EQ(m.m_Balanced, 1);
  EXPECT_EQ(m.m_TrumpQueen, -1);
  EXPECT_EQ(m.m_Ace[CLUBS], -1);
  EXPECT_EQ(m.m_Stoppers[DIAMONDS], sRange(0, 2));
  EXPECT_EQ(m.m_KeycardSuit, HEARTS);
  EXPECT_TRUE(messages.m_Shown.empty());
}

TEST_F(MeaningDialog, TheEmptyKeycardItemMeansNoSuit) {
  // Item 4 is not stored as 4 but as 5, the value for no suit. Next and Previous store the page
  // and load it again, and 5 is then shown as "No Suit".
  choose(kKeycardSuit, 4);
  dlg.mClick(kNext);
  dlg.mClick(kPrevious);
  EXPECT_EQ(dlg.m_meanings[0].m_KeycardSuit, 5);
  EXPECT_EQ(dlg.mCombo(kKeycardSuit)->currentText(), "No Suit");
}

TEST_F(MeaningDialog, AFlagSetToNoIsShownAsNoAgain) {
  choose(kClubAce, 2);
  // Next on the last page stores it and appends a default record.
  dlg.mClick(kNext);
  EXPECT_EQ(dlg.mCombo(kClubAce)->currentIndex(), 0);  // the new page is a default one
  dlg.mClick(kPrevious);
  EXPECT_EQ(dlg.m_meanings[0].m_Ace[CLUBS], -1);
  EXPECT_EQ(dlg.mCombo(kClubAce)->currentText(), "N");
}

TEST_F(MeaningDialog, AHeldFeatureOfAnyValueIsShownAndKeptAsHeld) {
  // The engine may mark a held feature with any value but 0 and -1: it must not turn into "N".
  dlg.mClick(kNext);
  dlg.m_meanings[0].m_Ace[CLUBS] = 2;
  dlg.mClick(kPrevious);
  EXPECT_EQ(dlg.mCombo(kClubAce)->currentText(), "Y");
  dlg.mClick(1);
  // Storing may turn the 2 into another positive value; what counts is that it does not become 0
  // or -1.
  EXPECT_GT(dlg.m_meanings[0].m_Ace[CLUBS], 0);
}

TEST_F(MeaningDialog, PagingAppendsMovesAndDeletesOnlyTheLast) {
  type(kAcesMin, "1");
  dlg.mClick(kNext);
  EXPECT_EQ(dlg.mPosition(), "2 of 2");
  EXPECT_TRUE(dlg.mIsEnabled(kPrevious));
  EXPECT_TRUE(dlg.mIsEnabled(kDelete));
  type(kAcesMin, "2");
  dlg.mClick(kNext);
  type(kAcesMin, "3");
  EXPECT_EQ(dlg.mPosition(), "3 of 3");
  dlg.mClick(kPrevious);  // stores page 3, shows page 2
  EXPECT_EQ(dlg.mPosition(), "2 of 3");
  EXPECT_EQ(dlg.mEdit(kAcesMin)->text(), "2");
  // Delete is enabled only on the last page, and only while there is more than one.
  EXPECT_FALSE(dlg.mIsEnabled(kDelete));
  // Enabled by hand so that the click gets through: the handler must check the page itself and not
  // rely on the button's state.
  dlg.mButton(kDelete)->setEnabled(true);
  dlg.mClick(kDelete);  // not the last page: removes nothing
  EXPECT_EQ(dlg.m_meanings.size(), 3u);
  EXPECT_FALSE(dlg.mIsEnabled(kDelete));
  dlg.mClick(kNext);
  EXPECT_EQ(dlg.mEdit(kAcesMin)->text(), "3");
  EXPECT_TRUE(dlg.mIsEnabled(kDelete));
  // Three records become two, and the page before the deleted one is shown.
  dlg.mClick(kDelete);
  EXPECT_EQ(dlg.m_meanings.size(), 2u);
  EXPECT_EQ(dlg.mPosition(), "2 of 2");
  EXPECT_EQ(dlg.mEdit(kAcesMin)->text(), "2");
  EXPECT_TRUE(dlg.mIsEnabled(kDelete));
  EXPECT_TRUE(dlg.mIsEnabled(kPrevious));
  dlg.mClick(kDelete);
  EXPECT_EQ(dlg.m_meanings.size(), 1u);
  EXPECT_EQ(dlg.mPosition(), "1 of 1");
  EXPECT_FALSE(dlg.mIsEnabled(kDelete));
  EXPECT_FALSE(dlg.mIsEnabled(kPrevious));
  // Previous on the first page only stores it.
  type(kAcesMin, "4");
  // The same trick for Previous: the position stays at 1, but the typed 4 is stored, and with the
  // default maximum of 4 the range is 4 to 4.
  dlg.mButton(kPrevious)->setEnabled(true);
  dlg.mClick(kPrevious);
  EXPECT_EQ(dlg.mPosition(), "1 of 1");
  EXPECT_EQ(dlg.m_meanings[0].m_Aces, sRange(4, 4));
}

TEST_F(MeaningDialog, ClearResetsThePageOnlyAndCancelDropsEverything) {
  type(kHcpMin, "12");
  dlg.mClick(kNext);
  dlg.mClick(kPrevious);
  // Clear resets the controls and leaves the record alone, so the 12 stored by Next is still there
  // beside a field showing 0.
  dlg.mClick(kClear);
  EXPECT_EQ(dlg.mEdit(kHcpMin)->text(), "0");
  EXPECT_EQ(dlg.m_meanings[0].m_HCP, sRange(12, 37));  // until the page is stored
  dlg.mClick(2);
  EXPECT_EQ(dlg.result(), 2);
}

TEST_F(MeaningDialog, ARefusedFieldKeepsItsValueAndOkStaysOpen) {
  // The maximum is read before the minimum, so the refused 40 also keeps the valid 12 from being
  // stored.
  type(kTotalMax, "40");
  type(kTotalMin, "12");
  dlg.mClick(1);
  EXPECT_TRUE(dlg.isVisible());
  ASSERT_EQ(messages.m_Shown.size(), 1u);
  EXPECT_EQ(messages.m_Shown[0], "Please enter an integer between 0 and 37.");
  // The reading stopped at the first refused field: the minimum after it was not read either.
  EXPECT_EQ(dlg.m_meanings[0].m_TP, sRange(0, 37));
  type(kTotalMax, "x");
  // A refused field holds back OK but not paging: the old value stays in the record and the page
  // changes.
  dlg.mClick(kNext);
  EXPECT_EQ(messages.m_Shown.back(), "Please enter an integer.");
  EXPECT_EQ(dlg.mPosition(), "2 of 2");  // the move still happens
  type(kSpadeLengthMin, "14");
  dlg.mClick(kPrevious);
  EXPECT_EQ(messages.m_Shown.back(), "Please enter an integer between 0 and 13.");
  EXPECT_EQ(dlg.m_meanings[1].m_Length[SPADES], sRange(0, 13));
  // No check relates a minimum to its maximum.
  type(kTotalMin, "20");
  type(kTotalMax, "15");
  dlg.mClick(1);
  EXPECT_EQ(dlg.result(), 1);
  EXPECT_EQ(dlg.m_meanings[0].m_TP, sRange(20, 15));
}

}  // namespace
