/*
 * Clicks through the signals sheet and compares its working profile with the profile it was opened
 * on. The sheet edits a copy, so the tests can tell a stored choice from an untouched original.
 * Much of the checking concerns values that no button represents exactly: showing them, or
 * clicking in another group, must not alter them.
 */
#include "settings/SignalsSheet.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QTabWidget>

#include "tests/settings/SettingsTestSupport.h"

namespace {

// The profile is declared before the sheet so that it outlives it. Tests that need special values
// set them in the profile before open().
struct Sheet {
  sPairProfile profile;
  std::unique_ptr<CSignalsSheet> sheet;
  void open(bool readOnly = false) {
    sheet = std::make_unique<CSignalsSheet>(profile, readOnly, nullptr);
    sheet->show();
    settingstest::settle();
  }
  const sSignalParameters& work() const { return sheet->mWorkingProfile().m_signalParameters; }
  // mPage() counts signal pages only, while the tab widget may have others before them; hence tab
  // kFirstSignalTab + 1 goes with page 1.
  CSignalsPage& advanced() {
    sheet->mTabs()->setCurrentIndex(CSignalsSheet::kFirstSignalTab + 1);
    settingstest::settle();
    return *sheet->mPage(1);
  }
};

TEST(SignalsSheet, TheNonLeadPageStoresEachChoiceAsItIs) {
  Sheet s;
  s.open();
  CSignalsPage& page = *s.sheet->mPage(0);
  EXPECT_TRUE(page.mButton(3334, 1)->isChecked());  // attitude
  page.mButton(3366, 4)->click();
  EXPECT_EQ(s.work().m_trumpParityWhenRuffing, 4);
  page.mButton(3341, 6)->click();
  EXPECT_EQ(s.work().m_primaryDiscard, 6);
  page.mButton(2494)->click();
  // The click flips the entry in the working copy, and the original still has the old value to
  // compare with.
  EXPECT_EQ(s.sheet->mWorkingProfile().m_aSpecialOpeningLeads[2], !s.profile.m_aSpecialOpeningLeads[2]);
  settingstest::screenshot(*s.sheet, "signals_sheet");
  settingstest::expectNothingClipped(*s.sheet, "signals sheet");
}

// A click writes its own group only: a threshold or capture value that no button stands for,
// and a group with no button selected, stay as the card holds them.
TEST(SignalsSheet, TheAdvancedPageWritesOnlyTheGroupThatWasClicked) {
  Sheet s;
  s.profile.m_signalParameters.m_weakestSufficientHoldingHeadedByAceForEncouragingDiscard = 7000;
  s.profile.m_signalParameters.m_weakestSufficientHoldingHeadedByKingForEncouragingDiscard = 3073;
  s.profile.m_signalParameters.m_thirdHandPdSpotAgainstNTDummyMaximumRankForCountSignal = 256;
  s.open();
  CSignalsPage& page = s.advanced();
  for (int i = 0; i < 3; ++i) EXPECT_FALSE(page.mButton(3363, i)->isChecked()) << i;
  EXPECT_TRUE(page.mButton(3336, 3)->isChecked());  // "Never" shown for 3073
  EXPECT_TRUE(page.mButton(3383, 4)->isChecked());  // "Never" shown for 256
  // These two clicks fall in other groups. A page that wrote back all its groups would replace
  // 7000, 3073 and 256 with button values.
  page.mButton(3376, 0)->click();
  page.mButton(3400)->click();
  EXPECT_EQ(s.work().m_secondHandPlayFromTouchingHonors, 0);
  EXPECT_EQ(s.work().m_weakestSufficientHoldingHeadedByAceForEncouragingDiscard, 7000);
  EXPECT_EQ(s.work().m_weakestSufficientHoldingHeadedByKingForEncouragingDiscard, 3073);
  EXPECT_EQ(s.work().m_thirdHandPdSpotAgainstNTDummyMaximumRankForCountSignal, 256);
  // Choosing a button of such a group stores that button's value.
  page.mButton(3336, 1)->click();
  EXPECT_EQ(s.work().m_weakestSufficientHoldingHeadedByKingForEncouragingDiscard, 2560);
  // This button is already checked, since it stands in for 256, but a click on it must still store
  // its own value, 0.
  page.mButton(3383, 4)->click();
  EXPECT_EQ(s.work().m_thirdHandPdSpotAgainstNTDummyMaximumRankForCountSignal, 0);
  settingstest::screenshot(*s.sheet, "signals_sheet_advanced");
  settingstest::expectNothingClipped(*s.sheet, "advanced page");
}

TEST(SignalsSheet, ReadOnlyShowsEverythingDisabledAndCancelGivesNothingBack) {
  Sheet s;
  s.open(true);
  EXPECT_FALSE(s.sheet->mPage(0)->mButton(3334, 0)->isEnabled());
  EXPECT_FALSE(s.advanced().mButton(3400)->isEnabled());
  sPairProfile edited;
  const int before = edited.m_signalParameters.m_primaryDiscard;
  {
    // The inner block destroys the sheet before the comparison, so a write made while closing
    // would be noticed too.
    CSignalsSheet sheet(edited, false, nullptr);
    sheet.mPage(0)->mButton(3341, 5)->click();
    sheet.reject();
  }
  EXPECT_EQ(edited.m_signalParameters.m_primaryDiscard, before);
}

}  // namespace
