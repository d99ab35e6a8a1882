/*
 * Drives the level-settings and skill-speed dialogs through their own controls and reads the
 * outcome back from the document. The first changes the work profile's levels while it is open, so
 * its tests look at them between clicks too. The second is started by its command, with a callback
 * in place of the modal loop, and is judged by the two pair profiles. Levels must be set before a
 * dialog is built, because it takes its starting state from them.
 */
#include <gtest/gtest.h>

#include <QComboBox>
#include <QSlider>

#include "document/PairOptions.h"
#include "platform/Folders.h"
#include "settings/LevelSettingsDlg.h"
#include "settings/PairOptionCommands.h"
#include "settings/SkillSpeedDlg.h"
#include "tests/settings/SettingsTestSupport.h"

namespace {

// The dialog refers to the document in the base, and as a member of the derived struct it is
// destroyed before it.
struct Levels : settingstest::Doc {
  std::unique_ptr<CLevelSettingsDlg> dlg;
  void open() {
    dlg = std::make_unique<CLevelSettingsDlg>(*doc, nullptr);
    dlg->show();
    settingstest::settle();
  }
  sLevelSettings& levels() { return doc->m_WorkProfile.m_levels; }
};

TEST(LevelSettingsDlg, OpensOnThePresetTheLevelsMatch) {
  const struct {
    int uniform;     // all fourteen levels, or -1 for the "Fast Play" table
    int preset;
  } cases[] = {{5, 0}, {0, 0}, {-1, 3}};
  for (const auto& c : cases) {
    Levels t;
    if (c.uniform >= 0) {
      t.levels().mSetAll(c.uniform);
    } else {
      // Tricks count from 1 and the array from 0, so tricks 8 to 12 set indices 7 to 11 to 1 and
      // the rest stay 0.
      t.levels().mSetAll(0);
      for (int trick = 8; trick <= 12; ++trick) t.levels().m_aPlayLevelPerTrick[trick - 1] = 1;
    }
    t.open();
    EXPECT_EQ(t.dlg->mPresets()->currentIndex(), c.preset) << c.uniform;
  }
  // A mixed set that no table holds is custom; moving a slider follows the match.
  Levels t;
  t.levels().mSetAll(2);
  t.levels().m_biddingLevel = 7;
  t.open();
  EXPECT_EQ(t.dlg->mPresets()->currentIndex(), 7);
  // Bidding level 7 reads as 7 * 3 = 21 seconds; level 0 is the exception and shows 1 instead of
  // 0.
  EXPECT_EQ(t.dlg->mText(2302), "21");
  EXPECT_EQ(CLevelSettingsDlg::SecondsText(0), " 1");
  EXPECT_EQ(CLevelSettingsDlg::SecondsText(1), " 3");
  EXPECT_EQ(CLevelSettingsDlg::SecondsText(40), "120");
  settingstest::screenshot(*t.dlg, "level_settings_dialog");
  settingstest::expectNothingClipped(*t.dlg, "level settings");
}

TEST(LevelSettingsDlg, PresetsWriteAtOnceAndCancelPutsEverythingBack) {
  Levels t;
  t.levels().mSetAll(5);
  const sLevelSettings atOpening = t.levels();
  t.open();
  t.dlg->mPresets()->setCurrentIndex(6);  // very deliberate
  EXPECT_EQ(t.levels().m_aPlayLevelPerTrick[0], 20);
  EXPECT_EQ(t.levels().m_biddingLevel, 3);
  // Index 0 stands for no fixed level: it must bring back the 5 although index 6 has overwritten
  // it.
  t.dlg->mPresets()->setCurrentIndex(0);  // back to the level at opening
  EXPECT_TRUE(t.levels() == atOpening);
  t.dlg->mPresets()->setCurrentIndex(2);
  t.dlg->mSlider(12)->setValue(9);
  t.dlg->mClick(2);
  EXPECT_EQ(t.dlg->result(), 2);
  EXPECT_TRUE(t.levels() == atOpening);
}

TEST(LevelSettingsDlg, OkWritesTheSlidersAndDefaultIsOkWithTheFirstPreset) {
  Levels t;
  t.levels().mSetAll(4);
  t.open();
  t.dlg->mSlider(13)->setValue(11);
  t.dlg->mClick(1);
  EXPECT_EQ(t.levels().m_openingLeadLevel, 11);
  EXPECT_EQ(t.levels().m_biddingLevel, 4);
  // The bidding level of 6 makes the set uneven, so the zeros checked below show that the button
  // replaced it.
  t.levels().mSetAll(0);
  t.levels().m_biddingLevel = 6;
  t.open();
  t.dlg->mClick(1572);
  EXPECT_EQ(t.dlg->result(), 1);
  sLevelSettings zero;
  zero.mSetAll(0);
  EXPECT_TRUE(t.levels() == zero);
}

TEST(SkillSpeedDlg, ShowsTheTimeOfEachSkillAndOkSetsEveryLevel) {
  settingstest::Doc t;
  t.g().m_EWPairProfileName = "Acol";
  // A slider stands one above its level: bidding level 21 gives position 22 and 63 seconds, and
  // the play levels of 2 do not show.
  t.g().m_PairProfiles[0].m_levels.mSetAll(2);
  t.g().m_PairProfiles[0].m_levels.m_biddingLevel = 21;
  sPairOptionWindows windows;
  windows.m_RunSkill = [&](CSkillSpeedDlg& dlg) {
    dlg.show();
    settingstest::settle();
    EXPECT_EQ(dlg.mSkill(0), 22);
    EXPECT_EQ(dlg.mText(2123), "1 m  3 sec");
    EXPECT_EQ(dlg.mText(2120), " 1");
    EXPECT_EQ(dlg.mText(2122), "1 sec");
    dlg.mSlider(1)->setValue(41);
    EXPECT_EQ(dlg.mText(2122), "2 m");
    settingstest::screenshot(dlg, "skill_speed_dialog");
    settingstest::expectNothingClipped(dlg, "skill speed");
    dlg.mClick(1);
    return dlg.result();
  };
  RunSkillLevelCommand(*t.doc, nullptr, windows);
  // OK flattens each side to one level: the untouched North-South slider turns the play levels of
  // 2 into 21, and position 41 becomes level 40 for East-West.
  sLevelSettings ns, ew;
  ns.mSetAll(21);
  ew.mSetAll(40);
  EXPECT_TRUE(t.g().m_PairProfiles[0].m_levels == ns);
  EXPECT_TRUE(t.g().m_PairProfiles[1].m_levels == ew);
  EXPECT_TRUE(FileExists(t.profileFolder() + "Acol-ew.kvl"));
  // Cancel changes nothing.
  windows.m_RunSkill = [](CSkillSpeedDlg& dlg) {
    dlg.mSlider(0)->setValue(1);
    dlg.mClick(2);
    return dlg.result();
  };
  RunSkillLevelCommand(*t.doc, nullptr, windows);
  EXPECT_TRUE(t.g().m_PairProfiles[0].m_levels == ns);
}

}  // namespace
