#include "platform/Folders.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <fstream>

#include "tests/platform/PlatformTestSupport.h"

namespace {

using platformtest::ScopedEnv;
using platformtest::TempFolder;

TEST(Folders, FollowTheXdgVariablesAndFallBackToHome) {
  ScopedEnv home("HOME", std::string("/home/someone"));
  {
    ScopedEnv data("XDG_DATA_HOME", std::string("/data/x"));
    ScopedEnv cfg("XDG_CONFIG_HOME", std::string("/cfg/y/"));
    EXPECT_EQ(UserDataRootFolder(), "/data/x/");
    EXPECT_EQ(UserConfigFolder(), "/cfg/y/");
  }
  ScopedEnv data("XDG_DATA_HOME", std::nullopt);
  ScopedEnv cfg("XDG_CONFIG_HOME", std::string("relative/is/ignored"));
  EXPECT_EQ(UserDataRootFolder(), "/home/someone/.local/share/");
  EXPECT_EQ(UserConfigFolder(), "/home/someone/.config/");
}

TEST(Folders, NoHomeAndNoXdgVariableGivesAnEmptyFolder) {
  ScopedEnv home("HOME", std::nullopt);
  ScopedEnv data("XDG_DATA_HOME", std::nullopt);
  EXPECT_EQ(UserDataRootFolder(), "");
}

TEST(Folders, TheProgramFolderVariableOverridesTheInstallLocation) {
  {
    ScopedEnv program(kProgramFolderVariable, std::string("/opt/tavik"));
    EXPECT_EQ(ProgramDataFolder(), "/opt/tavik/");
  }
  ScopedEnv program(kProgramFolderVariable, std::nullopt);
  const std::string folder = ProgramDataFolder();
  ASSERT_FALSE(folder.empty());
  EXPECT_NE(folder.find("share/vivaze-tavik-29/"), std::string::npos) << folder;
}

TEST(Folders, AReadOnlyFileHasNoWriteBitAndIsNeverReplaced) {
  TempFolder dir;
  const std::string path = dir.path() + "Std.kvp";
  ASSERT_TRUE(WriteFileAtomically(path, "old"));
  EXPECT_FALSE(IsReadOnlyFile(path));
  ASSERT_TRUE(MakeFileReadOnly(path));
  EXPECT_TRUE(IsReadOnlyFile(path));
  EXPECT_FALSE(WriteFileAtomically(path, "new"));
  std::string text;
  ASSERT_TRUE(ReadWholeFile(path, text));
  EXPECT_EQ(text, "old");
  EXPECT_FALSE(IsReadOnlyFile(dir.path() + "missing.kvp"));
}

TEST(Folders, AnAtomicWriteReplacesTheWholeFileAndLeavesNoTemporaryBehind) {
  TempFolder dir;
  const std::string path = dir.path() + "a.opt";
  ASSERT_TRUE(WriteFileAtomically(path, std::string(100000, 'x')));
  ASSERT_TRUE(WriteFileAtomically(path, "short"));
  std::string text;
  ASSERT_TRUE(ReadWholeFile(path, text));
  EXPECT_EQ(text, "short");
  int entries = 0;
  for (auto& e : std::filesystem::directory_iterator(dir.path())) {
    (void)e;
    ++entries;
  }
  EXPECT_EQ(entries, 1);
  EXPECT_FALSE(WriteFileAtomically(dir.path() + "no/such/folder/a.opt", "x"));
}

TEST(Folders, CreatingAFolderTwiceSucceedsAndASideNameIsFree) {
  TempFolder dir;
  EXPECT_TRUE(CreateFolder(dir.path() + "My Stats/"));
  EXPECT_TRUE(CreateFolder(dir.path() + "My Stats"));
  EXPECT_TRUE(FolderExists(dir.path() + "My Stats"));
  const std::string f = dir.path() + "South.txt";
  EXPECT_EQ(FreeSideName(f, ".unreadable"), f + ".unreadable");
  ASSERT_TRUE(WriteFileAtomically(f + ".unreadable", "x"));
  EXPECT_EQ(FreeSideName(f, ".unreadable"), f + ".unreadable-2");
}

}  // namespace
