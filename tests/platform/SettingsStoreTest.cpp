/*
 * Checks the whole-number parser, then runs the same store tests against the memory store and the
 * INI store. StoreKinds reaches either one through the common base class, and its bool parameter
 * picks which is built. The tests after it cover what is particular to one kind: the INI file's
 * text and location, and the memory store's simulated write failure.
 */
#include "platform/SettingsStore.h"

#include <gtest/gtest.h>

#include <fstream>
#include <memory>

#include "platform/Folders.h"
#include "platform/IniSettingsStore.h"
#include "tests/platform/PlatformTestSupport.h"

namespace {

using platformtest::TempFolder;

TEST(ParseWholeInt, AcceptsOnlyWholeNumbersThatFit) {
  struct Case {
    const char* text;
    std::optional<int> want;
  };
  // Blanks around the number and a leading plus are accepted. Both ends of the int range fit, and
  // 2147483648, one past the top, does not. The lowest value is written as a subtraction because
  // 2147483648 is itself too large for an int literal.
  const Case cases[] = {
      {"42", 42},
      {" -7 ", -7},
      {"+3", 3},
      {"2147483647", 2147483647},
      {"-2147483648", -2147483647 - 1},
      {"2147483648", std::nullopt},
      {"", std::nullopt},
      {"12abc", std::nullopt},
      {"abc", std::nullopt},
      {"1.5", std::nullopt},
  };
  for (const auto& c : cases) EXPECT_EQ(ParseWholeInt(c.text), c.want) << c.text;
}

// Both stores behave alike; the INI store is reopened from its file to show what persists.
class StoreKinds : public ::testing::TestWithParam<bool> {
 protected:
  // Must stay declared before the store: make() uses its path, and members are destroyed in
  // reverse order, so the store is gone before its folder is removed.
  TempFolder dir;
  std::unique_ptr<CSettingsStore> s = make();
  std::unique_ptr<CSettingsStore> make() {
    if (GetParam()) return std::make_unique<CIniSettingsStore>(dir.path() + "sub/settings.ini");
    return std::make_unique<CMemorySettingsStore>();
  }
  CSettingsStore& store() { return *s; }
  void reopen() {
    // The memory store has no file to come back from, so rebuilding it would lose its values.
    if (!GetParam()) return;
    // The old store is destroyed first, so that the new one does not read the file while the old
    // one still exists.
    s.reset();
    s = make();
  }
};

TEST_P(StoreKinds, KeepsIntsAndTextsPerSectionAndGivesDefaultsWhenAbsent) {
  EXPECT_EQ(store().mReadInt("TavikGameData", "m_dealSourceType", 6), 6);
  EXPECT_EQ(store().mReadString("TavikGameData", "NS Pair Profile Name", "x"), "x");
  ASSERT_TRUE(store().mWriteInt("TavikGameData", "m_dealSourceType", 3));
  ASSERT_TRUE(store().mWriteString("TavikGameData", "NS Pair Profile Name", "My Acol; with / and \\"));
  // The same key in another section must keep its own value, so 3 and -9 are both expected back.
  ASSERT_TRUE(store().mWriteInt("TavikGuiData", "m_dealSourceType", -9));
  ASSERT_TRUE(store().mWriteString("Settings", "m_PlayerType[0]_North", "1"));
  ASSERT_TRUE(store().mFlush());
  reopen();
  EXPECT_EQ(store().mReadInt("TavikGameData", "m_dealSourceType", 6), 3);
  EXPECT_EQ(store().mReadInt("TavikGuiData", "m_dealSourceType", 6), -9);
  EXPECT_EQ(store().mReadString("TavikGameData", "NS Pair Profile Name", ""), "My Acol; with / and \\");
  EXPECT_EQ(store().mReadInt("Settings", "m_PlayerType[0]_North", 0), 1);
  store().mRemove("TavikGameData", "m_dealSourceType");
  EXPECT_EQ(store().mReadInt("TavikGameData", "m_dealSourceType", 6), 6);
}

TEST_P(StoreKinds, AValueThatIsNoWholeNumberReadsAsTheDefault) {
  ASSERT_TRUE(store().mWriteString("TavikGuiData", "m_Delay", "fast"));
  // This is a whole number but too large for an int, so the default of 2 is expected.
  ASSERT_TRUE(store().mWriteString("TavikGuiData", "m_CardScale", "99999999999"));
  EXPECT_EQ(store().mReadInt("TavikGuiData", "m_Delay", 0), 0);
  EXPECT_EQ(store().mReadInt("TavikGuiData", "m_CardScale", 2), 2);
}

INSTANTIATE_TEST_SUITE_P(MemoryAndIni, StoreKinds, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? std::string("Ini") : std::string("Memory"); });

TEST(IniSettingsStore, KeepsSectionsAsIniGroupsInItsFile) {
  TempFolder dir;
  {
    // There is no mFlush here: the end of the block destroys the store, and the value must be in
    // the file by then.
    CIniSettingsStore s(dir.path() + "Orvane/Vivaze Tavik 29.ini");
    ASSERT_TRUE(s.mWriteInt("TavikGuiData", "m_SoundOn", 0));
  }
  std::string text;
  ASSERT_TRUE(ReadWholeFile(dir.path() + "Orvane/Vivaze Tavik 29.ini", text));
  EXPECT_NE(text.find("[TavikGuiData]"), std::string::npos) << text;
  EXPECT_NE(text.find("m_SoundOn=0"), std::string::npos) << text;
}

TEST(IniSettingsStore, LivesInTheXdgConfigFolder) {
  TempFolder dir;
  platformtest::ScopedEnv config("XDG_CONFIG_HOME", dir.path() + "cfg");
  EXPECT_EQ(UserSettingsFilePath(), dir.path() + "cfg/Orvane/Vivaze Tavik 29.ini");
}

TEST(MemorySettingsStore, ReportsFailedWrites) {
  CMemorySettingsStore s;
  s.m_FailWrites = true;
  EXPECT_FALSE(s.mWriteInt("a", "b", 1));
  // The refused write must leave nothing behind, so the default of 5 comes back and not 1.
  EXPECT_EQ(s.mReadInt("a", "b", 5), 5);
}

}  // namespace
