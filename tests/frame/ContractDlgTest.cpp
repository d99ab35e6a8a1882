/*
 * Checks the contract dialog's wording, buttons, result codes and position. Most tests prepare a
 * document through DocTable, open the dialog on it and then read or click controls by their
 * numeric ids; the text and placement helpers are also called without a dialog. The document is
 * the shared state: taking over the declarer's seat is recorded there, and the Deal Complete
 * dialog later reads it to undo the change.
 */
#include "frame/dialogs/ContractDlg.h"

#include <gtest/gtest.h>

#include "document/FrameCommands.h"
#include "frame/dialogs/DealCompleteDlg.h"
#include "tests/frame/DialogTestSupport.h"

namespace {

using dialogtest::DocTable;

TEST(ContractDlg, ContractLineUsesTheSingularOnlyAtTheOneLevel) {
  struct Case {
    TCall call;
    int doubling;
    const char* text;
  };
  // The text after the denomination is compared too: an undoubled contract ends in a space, where
  // Doubled or Redoubled would follow.
  const Case cases[] = {{BID(1, CLUBS), 0, "The contract is 1 Club "},
                        {BID(3, CLUBS), 0, "The contract is 3 Clubs "},
                        {BID(4, SPADES), 1, "The contract is 4 Spades Doubled"},
                        {BID(2, HEARTS), 2, "The contract is 2 Hearts Redoubled"},
                        {BID(1, NOTRUMP), 0, "The contract is 1 Notrump "},
                        {BID(3, NOTRUMP), 0, "The contract is 3 Notrump "}};
  for (const Case& c : cases) EXPECT_EQ(CContractDlg::ContractLine(c.call, c.doubling).toStdString(), c.text) << c.call;
  EXPECT_THROW(CContractDlg::ContractLine(133, 0), std::out_of_range);
  EXPECT_EQ(CContractDlg::PracticeFeedback(0, BID(2, DIAMONDS), false).toStdString(),
            "The convention you were practicing was: Jacoby Transfers\n"
            "The correct bid using the convention was: 2 Diamonds");
  // With the last argument true, the closing line names the bid to avoid instead of the correct
  // one.
  EXPECT_EQ(CContractDlg::PracticeFeedback(0, 1, true).toStdString(),
            "The convention you were practicing was: Jacoby Transfers\nThe bid to avoid was: Dbl ");
}

TEST(ContractDlg, PassedOutAuction) {
  DocTable t;
  // Declarer 0 with call 0 makes a passed-out deal, so the contract and declarer lines stay empty
  // and there is nobody to play for.
  t.contract(0, 0);
  CContractDlg d(*t.doc);
  dialogtest::open(d);
  EXPECT_EQ(d.mText(1055), "The auction was passed out");
  EXPECT_EQ(d.mText(1052), "");
  EXPECT_EQ(d.mText(1054), "");
  EXPECT_FALSE(d.mIsEnabled(1056));
  dialogtest::screenshot(d, "dialog-contract-passed-out");
  d.mClick(1);
  EXPECT_EQ(d.result(), 1);
}

TEST(ContractDlg, TheUserDefendingMayPlayForTheDeclarerUntilTheDealEnds) {
  DocTable t;
  t.contract(EAST, BID(4, SPADES), 1);
  // With the other three seats on the computer, South is the only human and defends against East,
  // which is what enables the play-for button.
  for (int seat : {NORTH, EAST, WEST}) t.makeComputer(seat);
  CContractDlg d(*t.doc);
  dialogtest::open(d);
  EXPECT_EQ(d.mText(1052), "The contract is 4 Spades Doubled");
  EXPECT_EQ(d.mText(1054), "The declarer is East");
  EXPECT_EQ(d.mText(1056), "Play for East");
  EXPECT_TRUE(d.mIsEnabled(1056));
  for (int id : {1051, 1053, 3285}) EXPECT_TRUE(d.mIsEnabled(id)) << id;
  dialogtest::screenshot(d, "dialog-contract");
  d.mClick(1056);
  EXPECT_EQ(d.result(), 1);
  // The click moves the human flag from South to East and hides South's hand. South is kept as the
  // pending seat so that the swap can be undone after the deal.
  EXPECT_TRUE(t.ts().m_Human[EAST]);
  EXPECT_FALSE(t.ts().m_Human[SOUTH]);
  EXPECT_FALSE(t.doc->m_pGuiData->m_HandVisible[SOUTH]);
  EXPECT_TRUE(t.doc->m_pGuiData->m_PendingSeatChange);
  EXPECT_EQ(t.doc->m_pGuiData->m_PendingHumanSeat, SOUTH);

  // The Deal Complete dialog of the same deal gives the seats back.
  CDealCompleteDlg complete(*t.doc);
  // Opening the dialog is enough to restore the seats; no button is clicked.
  dialogtest::open(complete);
  EXPECT_TRUE(t.ts().m_Human[SOUTH]);
  EXPECT_FALSE(t.ts().m_Human[EAST]);
  EXPECT_FALSE(t.doc->m_pGuiData->m_PendingSeatChange);
  EXPECT_EQ(t.doc->m_pGuiData->m_PendingHumanSeat, 4);
}

TEST(ContractDlg, ButtonsByModeAndResults) {
  DocTable t;
  t.contract(SOUTH, BID(3, NOTRUMP));
  {
    // The user declares: the play-for button keeps its text and is off.
    CContractDlg d(*t.doc);
    int hidden = 0;
    d.m_HideInterpretationWindow = [&] { ++hidden; };
    dialogtest::open(d);
    EXPECT_EQ(d.mText(1056), "&Play for South");
    EXPECT_FALSE(d.mIsEnabled(1056));
    // Plain QDialog rejection would give 0, so the result 1 shows that Esc takes the same way out
    // as the OK button.
    d.reject();  // Esc is OK
    EXPECT_EQ(d.result(), 1);
    EXPECT_EQ(hidden, 1);
  }
  // Each of these buttons closes the dialog with its own id as the result, so every id needs a
  // fresh dialog.
  for (int id : {1051, 1053, 3285}) {
    CContractDlg d(*t.doc);
    dialogtest::open(d);
    d.mClick(id);
    EXPECT_EQ(d.result(), id);
  }
  struct Mode {
    int gameMode, library;
    std::vector<int> disabled;
  };
  // Each row lists the buttons that must be off, and the loop also requires the unlisted ones to
  // be on: mode 3 with library 2 leaves only 1051 enabled. Button 1056 is in every row, as South
  // still declares from the contract set above.
  const Mode modes[] = {{5, 0, {1056, 1053}},
                        {7, 0, {1056, 1053, 1051, 3285}},
                        {3, 2, {1056, 1053, 3285}},
                        {4, 0, {1056, 1053, 1051, 3285}}};
  for (const Mode& m : modes) {
    t.doc->m_pGameData->m_GameMode = m.gameMode;
    t.doc->m_pGuiData->m_DealLibraryMode = m.library;
    CContractDlg d(*t.doc);
    dialogtest::open(d);
    for (int id : {1056, 1053, 1051, 3285}) {
      const bool off = std::find(m.disabled.begin(), m.disabled.end(), id) != m.disabled.end();
      EXPECT_EQ(d.mIsEnabled(id), !off) << "mode " << m.gameMode << "/" << m.library << " button " << id;
    }
  }
}

TEST(ContractDlg, ConventionPracticeTellsTheConventionAndOffersExit) {
  DocTable t;
  t.contract(NORTH, BID(2, DIAMONDS));
  t.doc->m_pGameData->m_GameMode = 8;
  // The step has to be in the document before the dialog opens, because the feedback message
  // expected below is built from it.
  t.doc->m_PracticeSteps.push_back(sPracticeStep{0, "", BID(2, DIAMONDS), false, 0});
  CContractDlg d(*t.doc);
  // Attached before opening, since the posted command and the message are already expected once
  // the dialog is open.
  t.attach(d);
  dialogtest::open(d);
  EXPECT_EQ(d.mText(1), "Next Deal");
  EXPECT_EQ(d.mText(1056), "Exit");
  EXPECT_TRUE(d.mIsEnabled(1056));
  EXPECT_FALSE(d.mIsEnabled(1053));
  EXPECT_FALSE(d.mIsEnabled(3285));
  EXPECT_EQ(t.posted, std::vector<int>{ID_SHOW_ALL});
  ASSERT_EQ(t.messages.m_Shown.size(), 1u);
  EXPECT_EQ(t.messages.m_Shown[0],
            "The convention you were practicing was: Jacoby Transfers\n"
            "The correct bid using the convention was: 2 Diamonds");
  // In practice this button reads Exit and ends with 2, whereas playing for the declarer through
  // the same id ends with 1.
  d.mClick(1056);
  EXPECT_EQ(d.result(), 2);
}

}  // namespace

TEST(ContractDlg, StandsAtItsPlaceByTheBiddingBox) {
  // The box's client area in a 1228 x 900 frame, and the dialog's size.
  const QRect frame(0, 0, 1228, 900);
  const QSize own(224, 136);
  struct Case {
    QRect box;
    QPoint want;
  };
  // A unit is two pixels here, so the offset is (40, 220): 336 + 40 = 376 and 322 + 220 = 542. In
  // the second row 600 + 220 = 820 would overrun the frame, so the top is held at 900 - 136 = 764.
  // In the third, 1100 + 40 = 1140 is held at 1228 - 224 = 1004.
  const Case cases[] = {
      {QRect(336, 322, 456, 256), QPoint(376, 542)},  // (20, 110) units from the box's top left
      {QRect(336, 600, 456, 256), QPoint(376, 764)},  // a box low in the frame: raised into it
      {QRect(1100, 322, 456, 256), QPoint(1004, 542)},  // a box dragged right: kept inside
  };
  for (const Case& c : cases)
    EXPECT_EQ(CContractDlg::PlaceByTheBox(c.box, own, frame), c.want) << c.box.x() << "," << c.box.y();

  // The real dialog by a box in its frame, under the final auction and inside the box's width:
  // the side hands left and right of the box stay in sight.
  DocTable t;
  t.contract(NORTH, BID(3, HEARTS));
  QWidget owner;
  owner.setGeometry(0, 0, 1228, 900);
  QWidget box;
  box.setGeometry(336, 322, 456, 256);
  CContractDlg d(*t.doc, &owner, &box);
  dialogtest::open(d);
  // The same (40, 220) offset as in the first row, mapped to the screen because a dialog's
  // position is in global coordinates.
  EXPECT_EQ(d.pos(), box.mapToGlobal(QPoint(40, 220)));
  EXPECT_GE(d.frameGeometry().left(), box.geometry().left());
  EXPECT_LE(d.frameGeometry().right(), box.geometry().right());
}
