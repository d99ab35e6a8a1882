/*
 * Opens four setup dialogs over a freshly dealt table and drives them by control id, with no modal
 * loop. Each test builds its own DocTable, shows the dialog, clicks controls, then reads result()
 * and the dialog's public fields. In these tests button 1 ends a dialog with result 1, and
 * reject() ends it with 2.
 */
#include "frame/dialogs/DealSetupDialogs.h"

#include <gtest/gtest.h>

#include <QRadioButton>

#include "document/FrameCommands.h"
#include "tests/frame/DialogTestSupport.h"

namespace {

using dialogtest::DocTable;

TEST(DealerVulnerabilityDlg, ReturnsTheChosenIndices) {
  DocTable t;
  CDealerVulnerabilityDlg d(*t.doc->m_pGuiData);
  // The index has to be set before the dialog opens, since opening checks the matching button:
  // dealer 2 shows as 1023. The next button, 1024, then reads back as 3.
  d.m_Dealer = 2;
  dialogtest::open(d);
  EXPECT_TRUE(static_cast<QRadioButton*>(d.mControl(1023))->isChecked());
  EXPECT_TRUE(static_cast<QRadioButton*>(d.mControl(1135))->isChecked());
  static_cast<QRadioButton*>(d.mControl(1024))->setChecked(true);
  static_cast<QRadioButton*>(d.mControl(1137))->setChecked(true);
  dialogtest::screenshot(d, "dialog-dealer-vulnerability");
  d.mClick(1);
  EXPECT_EQ(d.result(), 1);
  EXPECT_EQ(d.m_Dealer, 3);
  EXPECT_EQ(d.m_Vulnerability, 2);
  CDealerVulnerabilityDlg esc(*t.doc->m_pGuiData);
  dialogtest::open(esc);
  esc.reject();
  EXPECT_EQ(esc.result(), 2);
}

TEST(StartBiddingDlg, EachChoiceEndsWithItsIdAndLibraryDealsKeepTheirHands) {
  DocTable t;
  for (int id : {1079, 1139, 1134, 1133, 2}) {
    CStartBiddingDlg d(*t.doc->m_pGuiData);
    dialogtest::open(d);
    if (id == 1079) dialogtest::screenshot(d, "dialog-start-bidding");
    d.mClick(id);
    EXPECT_EQ(d.result(), id);
  }
  for (int library : {2, 3}) {
    // The mode is set before the dialog is built. Modes 2 and 3 must both disable 1133 and 1134.
    t.doc->m_pGuiData->m_DealLibraryMode = library;
    CStartBiddingDlg d(*t.doc->m_pGuiData);
    dialogtest::open(d);
    EXPECT_FALSE(d.mIsEnabled(1133));
    EXPECT_FALSE(d.mIsEnabled(1134));
    EXPECT_TRUE(d.mIsEnabled(1079));
    EXPECT_TRUE(d.mIsEnabled(1139));
  }
}

TEST(RotateHandsDlg, TheHandToSouthAndItsRotation) {
  DocTable t;
  CRotateHandsDlg d(*t.doc->m_pGuiData);
  dialogtest::open(d);
  static_cast<QRadioButton*>(d.mControl(1141))->setChecked(true);
  dialogtest::screenshot(d, "dialog-rotate-hands");
  d.mClick(1);
  EXPECT_EQ(d.m_Hand, 1);
  EXPECT_EQ(CRotateHandsDlg::RotationOf(0), 1);
  EXPECT_EQ(CRotateHandsDlg::RotationOf(1), 2);
  EXPECT_EQ(CRotateHandsDlg::RotationOf(2), 3);
}

TEST(SpecifyContractDlg, ProposesTheComputersContractAndLeavesTheTableAsItWas) {
  DocTable t;
  // The computer bids every hand for the proposal; the profiles' levels are the user's after.
  t.doc->m_pGameData->m_PairProfiles[0].m_levels.m_biddingLevel = 3;
  // A copy by value, so a level changed during the proposal and not restored would show in the
  // comparison below.
  const sPairProfile before = t.doc->m_pGameData->m_PairProfiles[0];
  CSpecifyContractDlg d(*t.doc);
  t.attach(d);
  dialogtest::open(d);
  EXPECT_EQ(t.ts().mGetState(), START_OF_AUCTION);
  EXPECT_EQ(t.ts().m_CallCount, 0);
  EXPECT_EQ(t.ts().mGetPairProfile(0).m_levels.m_biddingLevel, 3);
  EXPECT_EQ(t.doc->m_pGameData->m_PairProfiles[0].m_levels, before.m_levels);
  EXPECT_FALSE(d.mIsEnabled(1193));
  EXPECT_FALSE(d.mIsEnabled(1145));
  dialogtest::screenshot(d, "dialog-specify-contract");

  // Show buttons: each posts its command and clears the other two when set.
  d.mClick(1149);
  d.mClick(1150);
  // Two clicks give exactly two commands: clearing 1149 when 1150 is set posts nothing.
  EXPECT_EQ(t.posted, (std::vector<int>{ID_SHOW_ALL, ID_SHOW_EAST_WEST}));
  EXPECT_FALSE(d.mButton(1149)->isChecked());
  EXPECT_TRUE(d.mButton(1150)->isChecked());
  EXPECT_FALSE(d.mButton(1151)->isChecked());

  // An opening lead the leader does not hold keeps the dialog open.
  static_cast<QComboBox*>(d.mControl(1190))->setCurrentIndex(SOUTH);
  d.mClick(1144);
  EXPECT_TRUE(d.mIsEnabled(1193));
  const sHand west = t.ts().m_Deal.mGetHand(WEST);
  int missing = -1, held = -1;
  // Each index ends as the highest of its kind. Clubs of 0b101 give held 2 and missing 12; a void
  // leaves held at -1, and all thirteen clubs leave missing at -1.
  for (int bit = 0; bit < 13; ++bit) ((west.m_holdings[CLUBS] >> bit) & 1 ? held : missing) = bit;
  auto* rank = static_cast<QComboBox*>(d.mControl(1193));
  static_cast<QComboBox*>(d.mControl(1194))->setCurrentIndex(CLUBS);
  if (missing >= 0) {
    rank->setCurrentIndex(missing);
    d.mClick(1);
    EXPECT_TRUE(d.isVisible());
    EXPECT_TRUE(t.shown("The specified opening lead is not in the defender's hand."));
  }
  ASSERT_GE(held, 0);
  rank->setCurrentIndex(held);
  // The level list starts at 1, so index 3 means four and the contract is 4 spades.
  static_cast<QComboBox*>(d.mControl(1143))->setCurrentIndex(3);
  static_cast<QComboBox*>(d.mControl(1189))->setCurrentIndex(SPADES);
  d.mClick(1);
  EXPECT_EQ(d.result(), 1);
  EXPECT_EQ(d.mContractCall(), BID(4, SPADES));
  EXPECT_EQ(d.mLeader(), WEST);
  EXPECT_EQ(d.m_SpecifyLead, 1);
  EXPECT_EQ(d.m_LeadRank, held);
}

}  // namespace
