/*
 * Drives the library dialogs one at a time, without the main window's commands around them. Each
 * test builds a dialog, sets the members it starts from, opens it with a call that returns while
 * the dialog is still up, then clicks buttons by id and reads back the result code and the text
 * members. The library screen also needs a document, so its tests fill the deal record, and where
 * needed the table, before constructing the dialog.
 */
#include "frame/dialogs/LibraryDialogs.h"
#include "frame/dialogs/SmallDealDialogs.h"

#include <gtest/gtest.h>

#include <QLineEdit>
#include <QPlainTextEdit>

#include "tests/frame/DialogTestSupport.h"

namespace {

TEST(PersonalPlayLibraryDlg, EachButtonEndsTheDialogWithItsOwnId) {
  // A new dialog for each id, so no result can be left over from the click before.
  for (int id : {1337, 1450, 1451, 1452, 2}) {
    CPersonalPlayLibraryDlg d;
    dialogtest::open(d);
    if (id == 1337) dialogtest::screenshot(d, "dialog-personal-play-library");
    d.mClick(id);
    EXPECT_EQ(d.result(), id);
  }
  // Closing without a button must look the same to the caller as id 2, hence the same expected
  // result.
  CPersonalPlayLibraryDlg closed;
  dialogtest::open(closed);
  closed.reject();
  EXPECT_EQ(closed.result(), 2);
}

TEST(PlayerNameDlg, ATournamentRunTakesTheNameTypedOrTheDefaultForAnEmptyOne) {
  CPlayerNameDlg d(nullptr, nullptr);
  dialogtest::open(d);
  d.mEdit()->setText("  Ada Lovelace ");
  d.mClick(1);
  EXPECT_EQ(d.result(), 1);
  EXPECT_EQ(PlayerNameOrDefault(d.m_playerName), "Ada Lovelace");
  // A name of blanks alone counts as empty, so it gives the default too.
  EXPECT_EQ(PlayerNameOrDefault("   "), "Human Player");
  EXPECT_EQ(PlayerNameOrDefault(""), "Human Player");
}

// The library screen: what it offers follows the deal on the record and the table; the limits
// stop typing; every button but Cancel takes the texts.
TEST(PplMainDlg, ItsButtonsFollowTheDealAndOnlyCancelLeavesTheTexts) {
  // The first group of fields is the input, the second the expected button states and captions.
  struct Case {
    const char* what;
    int calls, tricks, cardsInTrick;
    bool toPlay, locked;
    bool editHands, bidding, play, footnote, critical;
    const char* biddingText;
    const char* playText;
  };
  const Case cases[] = {
      {"hands only", 0, 0, 0, false, false, true, true, false, false, false, "Enter &Bidding", "Enter &Play"},
      {"auction, play not begun", 4, 0, 0, true, false, true, true, true, true, false, "Edit Bidding", "Enter &Play"},
      {"a card played", 4, 0, 1, true, false, true, true, true, true, false, "Edit Bidding", "Edit Play"},
      {"a trick played", 4, 1, 0, true, false, true, true, true, true, true, "Edit Bidding", "Edit Play"},
      {"saved from a game", 4, 1, 0, true, true, false, false, false, true, true, "Edit Bidding", "Edit Play"},
  };
  for (const Case& c : cases) {
    dialogtest::DocTable t;
    sDealRecord& r = t.doc->m_DealRecord;
    // The record needs a valid deal, or opening the screen would raise the message that the last
    // check of this loop rules out.
    r.m_Deal = t.ts().m_Deal;
    r.m_CallCount = c.calls;
    r.m_ContractCall = c.calls ? BID(1, 4) : NO_CALL;
    r.m_TricksPlayed = c.tricks;
    // One card on the table, with no full trick, already turns the caption to "Edit Play", but the
    // critical trick button needs a completed trick.
    r.m_CardInTrick = c.cardsInTrick;
    // The play button depends on this contract at the table: the row without it expects the button
    // disabled.
    if (c.toPlay) t.contract(NORTH, BID(1, 4));
    CPplMainDlg d(*t.doc);
    d.m_bEntryLocked = c.locked;
    dialogtest::open(d);
    EXPECT_EQ(d.mIsEnabled(CPplMainDlg::kEditHands), c.editHands) << c.what;
    EXPECT_EQ(d.mIsEnabled(CPplMainDlg::kEnterBidding), c.bidding) << c.what;
    EXPECT_EQ(d.mIsEnabled(CPplMainDlg::kEnterPlay), c.play) << c.what;
    EXPECT_EQ(d.mIsEnabled(CPplMainDlg::kFootnote), c.footnote) << c.what;
    EXPECT_EQ(d.mIsEnabled(CPplMainDlg::kCriticalTrick), c.critical) << c.what;
    EXPECT_EQ(d.mText(CPplMainDlg::kEnterBidding), c.biddingText) << c.what;
    EXPECT_EQ(d.mText(CPplMainDlg::kEnterPlay), c.playText) << c.what;
    EXPECT_TRUE(t.messages.m_Shown.empty()) << c.what << ": a valid deal is not complained of";
  }

  dialogtest::DocTable t;
  t.doc->m_DealRecord.m_Deal = t.ts().m_Deal;
  for (int id : {1, 104, 105, 106, 107, 108, 2}) {
    CPplMainDlg d(*t.doc);
    d.m_strDealName = "Old";
    dialogtest::open(d);
    if (id == 1) dialogtest::screenshot(d, "dialog-ppl-main");
    // Moves the cursor to the end without selecting, since inserting would replace selected text
    // and "Old" would be lost.
    d.mNameEdit()->end(false);
    d.mNameEdit()->insert("-and-a-very-long-name");
    EXPECT_EQ(d.mNameEdit()->text().size(), CPplMainDlg::kNameLength) << "the eleventh character is refused";
    d.mDescriptionEdit()->setText(QString(40, 'd'));
    EXPECT_EQ(d.mDescriptionEdit()->text().size(), CPplMainDlg::kDescriptionLength);
    d.mCommentaryEdit()->setPlainText("New words");
    if (!d.mIsEnabled(id)) d.mEnable(id, true);  // every button's taking of the texts, enabled or not
    d.mClick(id);
    EXPECT_EQ(d.result(), id);
    // "Old" plus the inserted text is 24 characters; the first ten, "Old-and-a-", remain. Cancel
    // leaves the member as set before opening.
    EXPECT_EQ(d.m_strDealName, id == 2 ? "Old" : "Old-and-a-");
    EXPECT_EQ(d.m_strCommentary, id == 2 ? "" : "New words") << id;
  }
}

TEST(PplMainDlg, AnInvalidDealIsSaidButTheScreenStillOpens) {
  dialogtest::DocTable t;
  // Only the record's deal is replaced; a default-constructed one counts as invalid.
  t.doc->m_DealRecord.m_Deal = CDeal();
  CPplMainDlg d(*t.doc);
  dialogtest::open(d);
  EXPECT_TRUE(t.shown("Error. You have an invalid deal!"));
  EXPECT_TRUE(d.isVisible());
}

TEST(PplEnterDlg, ItsButtonEndsTheEntryAndHidesTheWindow) {
  CPplEnterDlg d;
  // A counter and not a flag, so a callback run twice would fail the test.
  int stopped = 0;
  d.m_StopEntry = [&] { ++stopped; };
  dialogtest::open(d);
  dialogtest::screenshot(d, "dialog-ppl-enter");
  d.mClick(CPplEnterDlg::kStop);
  EXPECT_EQ(stopped, 1);
  EXPECT_FALSE(d.isVisible());
}

}  // namespace
