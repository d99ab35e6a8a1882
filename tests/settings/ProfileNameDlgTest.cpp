#include "widgets/ProfileNameDlg.h"

#include <gtest/gtest.h>

#include <QLineEdit>

#include "tests/settings/SettingsTestSupport.h"

namespace {

// OK with a name no card file can carry keeps the dialog open and says why; a usable name is
// handed back made safe.
TEST(PairProfileNameDlg, RefusesANameThatCannotNameACard) {
  CPairProfileNameDlg dlg(nullptr);
  dlg.mSetMessage("Please type in a name for your new profile:");
  dlg.show();
  settingstest::settle();
  EXPECT_EQ(dlg.mNameField()->maxLength(), 32);
  for (const char* bad : {"", "   ", "a;b"}) {
    dlg.mSetName(bad);
    dlg.accept();
    EXPECT_TRUE(dlg.isVisible()) << bad;
    EXPECT_EQ(dlg.result(), 0) << bad;
    EXPECT_FALSE(dlg.mRefusal().isEmpty()) << bad;
  }
  settingstest::screenshot(dlg, "profile_name_dialog");
  dlg.mSetName("My/Card");
  dlg.accept();
  EXPECT_EQ(dlg.result(), 1);
  EXPECT_EQ(dlg.mName(), "My-Card");
}

}  // namespace
