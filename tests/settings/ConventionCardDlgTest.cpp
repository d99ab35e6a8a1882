/*
 * Runs the pair profile dialog against a test document and reads its controls by number. A test
 * first puts the document into the state it needs, then calls open, which takes the side's card as
 * the working card and shows the dialog. Edits are checked in the document's working profile,
 * apart from the stored profiles of the two sides.
 */
#include "settings/ConventionCardDlg.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QSlider>

#include "document/PairOptions.h"
#include "platform/Folders.h"
#include "profile/BiddingConventionTables.h"
#include "tests/settings/SettingsTestSupport.h"

using namespace ConvSlot;
using namespace ConvValue;

namespace {

const char* const kStd = "Std Am with Strong Two Bids";

struct Card : settingstest::Doc {
  std::unique_ptr<CConventionCardDlg> dlg;
  void open(int side = 0) {
    TakeSideCard(*doc, side);
    // On a second open the new dialog is built before the old one is destroyed, and control
    // pointers taken from the old one are then invalid.
    dlg = std::make_unique<CConventionCardDlg>(*doc, side, nullptr);
    // An empty handler, set before mInitialise, so that whatever the dialog runs through this hook
    // does nothing here.
    dlg->m_RunLevelSettings = [] {};
    dlg->mInitialise();
    dlg->show();
    settingstest::settle();
  }
  // A card of the user's own, saved from the shipped Acol.
  void userCard(const std::string& name) {
    // A failed ASSERT leaves only this helper; the calling test carries on.
    ASSERT_TRUE(g().mLoadPairProfile("Acol", 0, false));
    ASSERT_TRUE(g().mSavePairProfile(name, true));
  }
};

TEST(ConventionCardDlg, ShowsTheCardOfTheSideAndListsEveryCardOnce) {
  Card c;
  c.userCard("Mine");
  c.open(0);
  EXPECT_EQ(c.dlg->windowTitle(), "NS Pair Profile");
  EXPECT_EQ(c.dlg->mText(1), "Set N/S");
  EXPECT_EQ(c.dlg->mText(2144), "Standard American 5-Card Majors");
  QComboBox* list = c.dlg->mProfileList();
  EXPECT_EQ(list->itemText(0), kStd);
  EXPECT_EQ(list->findText(kStd, Qt::MatchExactly), 0);
  int mine = 0, std = 0;
  // findText gives only the first match, so counting over the whole list is what reveals a
  // duplicate.
  for (int i = 0; i < list->count(); ++i) {
    mine += list->itemText(i) == "Mine";
    std += list->itemText(i) == kStd;
  }
  EXPECT_EQ(mine, 1);
  EXPECT_EQ(std, 1);
  EXPECT_NE(c.dlg->mText(2147).toStdString().find("16-18"), std::string::npos) << c.dlg->mText(2147).toStdString();
  settingstest::screenshot(*c.dlg, "convention_card_dialog");
  settingstest::expectNothingClipped(*c.dlg, "convention card");
}

TEST(ConventionCardDlg, AShippedCardCannotBeEditedOrDeletedAUserCardCan) {
  Card c;
  c.userCard("Mine");
  c.open(0);
  EXPECT_FALSE(c.dlg->mIsEnabled(1723));
  EXPECT_FALSE(c.dlg->mIsEnabled(2177));
  // The switch works through the list's own selection change, so the events are settled before the
  // same two controls are read again.
  c.dlg->mProfileList()->setCurrentText("Mine");
  settingstest::settle();
  EXPECT_EQ(c.doc->m_WorkProfileName, "Mine");
  EXPECT_EQ(c.dlg->mText(2144), "Standard English/Acol");
  EXPECT_TRUE(c.dlg->mIsEnabled(1723));
  EXPECT_TRUE(c.dlg->mIsEnabled(2177));
}

TEST(ConventionCardDlg, TheSkillLevelShowsItsThinkingTimeOrTheFineLevels) {
  Card c;
  // Levels count from 0 and the slider from 1: level 7 shows as 8, and slider position 1 below
  // stores level 0.
  c.g().m_PairProfiles[0].m_levels.mSetAll(7);
  c.open(0);
  EXPECT_EQ(c.dlg->mSkillSlider()->value(), 8);
  EXPECT_EQ(c.dlg->mText(2120), " 8");
  EXPECT_EQ(c.dlg->mText(2122), "21 sec");
  EXPECT_TRUE(c.dlg->mSkillSlider()->isVisible());
  // Moving the slider sets all fourteen levels and marks the side's settings changed.
  c.dlg->mSkillSlider()->setValue(1);
  EXPECT_EQ(c.doc->m_WorkProfile.m_levels.m_aPlayLevelPerTrick[11], 0);
  EXPECT_EQ(c.dlg->mText(2122), "1 sec");
  EXPECT_TRUE(c.dlg->m_bSettingsChanged);
  // Levels that differ: the slider gives way to the fine settings.
  c.g().m_PairProfiles[0].m_levels.mSetAll(7);
  // One trick at 8 among others at 7 is enough to make the levels differ. The change goes into the
  // side's profile, so the dialog must be opened again to show it.
  c.g().m_PairProfiles[0].m_levels.m_aPlayLevelPerTrick[4] = 8;
  c.open(0);
  EXPECT_FALSE(c.dlg->mSkillSlider()->isVisible());
  EXPECT_FALSE(c.dlg->mControl(2122)->isVisible());
  EXPECT_EQ(c.dlg->mText(2309), "Finely Calibrated Level Settings");
  EXPECT_EQ(c.dlg->mText(2251), "Click Here to Select Skill Level");
}

TEST(ConventionCardDlg, PointCountAndDoubleDummyGoIntoTheWorkingCard) {
  Card c;
  // Side 1 here, so the untouched profile checked at the end is m_PairProfiles[1].
  c.open(1);
  c.dlg->mPointCount()->setCurrentIndex(0);
  EXPECT_EQ(c.work().mGetSetting(POINT_COUNTING_METHOD), LONG_SUIT_POINT_COUNT);
  c.dlg->mDoubleDummy()->click();
  EXPECT_TRUE(c.doc->m_WorkProfile.m_doubleDummyCardplay);
  EXPECT_TRUE(c.dlg->m_bSettingsChanged);
  // None of it reaches the side before OK.
  EXPECT_FALSE(c.g().m_PairProfiles[1].m_doubleDummyCardplay);
}

TEST(ConventionCardDlg, DeletingTheCardShownSelectsTheNextAndCancelIsGone) {
  Card c;
  c.userCard("Mine");
  // userCard leaves the saved card in the working profile. Copying it to side 0 and setting the
  // name makes open start with "Mine" selected.
  c.g().m_PairProfiles[0] = c.doc->m_WorkProfile;
  c.g().m_NSPairProfileName = "Mine";
  c.open(0);
  ASSERT_EQ(c.dlg->mProfileList()->currentText(), "Mine");
  // The answer must be in place before the click, since the deletion asks for it while mClick
  // runs.
  c.messages.m_Yes = true;
  c.dlg->mClick(2177);
  settingstest::settle();
  EXPECT_FALSE(FileExists(c.profileFolder() + "Mine.kvp"));
  EXPECT_EQ(c.dlg->mProfileList()->findText("Mine"), -1);
  EXPECT_EQ(c.dlg->mProfileList()->currentIndex(), 0);
  // The working card has to follow the list's new selection, or the document would still name the
  // deleted card.
  EXPECT_EQ(c.doc->m_WorkProfileName, c.dlg->mProfileList()->currentText().toStdString());
  EXPECT_FALSE(c.dlg->mIsEnabled(2));
}

TEST(ConventionCardDlg, ButtonsEndTheDialogWithTheirCodes) {
  // Each code serves both as the control to click and as the expected result. A click ends the
  // dialog, so each round builds a fresh Card.
  for (int code : {kCardDialogOk, kCardDialogCancel, kCardDialogNew, kCardDialogSetBoth}) {
    Card c;
    c.open(0);
    c.dlg->mClick(code);
    EXPECT_EQ(c.dlg->result(), code);
  }
}

TEST(ConventionCardDlg, ADealInProgressLocksTheChoices) {
  Card c;
  // Both fields are set before open, so the dialog finds them when it sets up its controls.
  c.g().m_ScreenState = 1;
  c.g().m_GameMode = 3;
  c.open(0);
  for (int id : {1723, 2143, 2141, 1862, 2251, 2177, 2252, 1863, 3326}) EXPECT_FALSE(c.dlg->mIsEnabled(id)) << id;
  for (int id : {2142, 1, 2}) EXPECT_TRUE(c.dlg->mIsEnabled(id)) << id;
}

}  // namespace
