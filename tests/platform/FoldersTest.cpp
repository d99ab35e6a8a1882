/*
 * Checks the folder lookups and the file writing functions against a real file system and a
 * controlled environment. The lookup tests set or clear variables through ScopedEnv objects, whose
 * destructors put the old values back, so the enclosing block decides what a call sees. The file
 * tests work in a fresh TempFolder, whose path ends in a slash so that names can be appended
 * directly. They prepare files, links or folders there, call the function under test and then look
 * at what is on disk.
 */
#include "platform/Folders.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>

#include "tests/platform/PlatformTestSupport.h"

namespace {

using platformtest::ScopedEnv;
using platformtest::TempFolder;

TEST(Folders, FollowTheXdgVariablesAndFallBackToHome) {
  ScopedEnv home("HOME", std::string("/home/someone"));
  {
    // One value lacks the final slash and the other has it: /data/x must come back as /data/x/,
    // while /cfg/y/ must not gain a second slash.
    ScopedEnv data("XDG_DATA_HOME", std::string("/data/x"));
    ScopedEnv cfg("XDG_CONFIG_HOME", std::string("/cfg/y/"));
    EXPECT_EQ(UserDataRootFolder(), "/data/x/");
    EXPECT_EQ(UserConfigFolder(), "/cfg/y/");
  }
  ScopedEnv data("XDG_DATA_HOME", std::nullopt);
  // A relative path counts as no value at all, so it has to give the same fallback below HOME as a
  // cleared variable.
  ScopedEnv cfg("XDG_CONFIG_HOME", std::string("relative/is/ignored"));
  EXPECT_EQ(UserDataRootFolder(), "/home/someone/.local/share/");
  EXPECT_EQ(UserConfigFolder(), "/home/someone/.config/");
}

TEST(Folders, NoHomeAndNoXdgVariableGivesAnEmptyFolder) {
  // HOME has to go as well, since the lookup would otherwise fall back to .local/share below it.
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
  // Renaming over a file needs write permission on the folder, not on the file, so the refusal has
  // to come from a check of the target's own mode.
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
  // The second text is far shorter than the first: overwriting in place without truncating would
  // leave 99995 old bytes after the 5 new ones.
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
  // The write does not create missing parent folders; it reports failure.
  EXPECT_FALSE(WriteFileAtomically(dir.path() + "no/such/folder/a.opt", "x"));
}

// What a killed save leaves is removed by the next save to that folder once it is old, and
// nothing else is.
TEST(Folders, AnAtomicWriteRemovesStaleTemporariesOfOurOwnOnly) {
  TempFolder dir, other;
  const std::string base = dir.path();
  auto make = [](const std::string& path, bool old) {
    // The unnamed stream closes at the end of this statement. If it were still open, a later flush
    // would reset the modification time set below.
    std::ofstream(path) << "left";
    if (old) {
      const auto past =
          std::filesystem::file_time_type::clock::now() - std::chrono::seconds(kStaleTemporarySeconds + 60);
      std::filesystem::last_write_time(path, past);
    }
  };
  struct Case {
    const char* name;
    bool old, removed;
  };
  // A name matches when it has something before ".tmp-" and exactly six letters or digits after
  // it. The part before need not be the file being saved, as other.mtc shows.
  const Case cases[] = {
      {"a.opt.tmp-Ab3xYz", true, true},
      {"other.mtc.tmp-000000", true, true},
      {"a.opt.tmp-Ab3xYz1", true, false},  // not six characters
      {"a.opt.tmp-Ab3", true, false},
      {"a.opt.tmp-Ab_xYz", true, false},
      {"a.opt.tmpXAb3xYz", true, false},
      {".tmp-Ab3xYz", true, false},        // no name before it
      {"b.opt.tmp-Qw9eRt", false, false},  // a save of now may still be writing it
      {"notes.txt", true, false},
  };
  for (const auto& c : cases) make(base + c.name, c.old);
  // A folder and a link of the pattern are no temporaries of ours; nor is one in another folder.
  std::filesystem::create_directory(base + "d.opt.tmp-Folder");
  // The link leads to notes.txt, an old regular file, so a check that followed links could mistake
  // it for a stale temporary.
  std::filesystem::create_symlink(base + "notes.txt", base + "l.opt.tmp-LinkAb");
  make(other.path() + "a.opt.tmp-Ab3xYz", true);

  ASSERT_TRUE(WriteFileAtomically(base + "a.opt", "new"));
  for (const auto& c : cases) EXPECT_EQ(std::filesystem::exists(base + c.name), !c.removed) << c.name;
  EXPECT_TRUE(std::filesystem::is_directory(base + "d.opt.tmp-Folder"));
  EXPECT_TRUE(std::filesystem::is_symlink(base + "l.opt.tmp-LinkAb"));
  EXPECT_TRUE(std::filesystem::exists(other.path() + "a.opt.tmp-Ab3xYz"));
  // A write that fails removes nothing.
  make(base + "c.opt.tmp-Zz9zZ9", true);
  // The temporary was made after the successful save, so it is stale and still present when this
  // refused save runs.
  ASSERT_TRUE(MakeFileReadOnly(base + "a.opt"));
  EXPECT_FALSE(WriteFileAtomically(base + "a.opt", "refused"));
  EXPECT_TRUE(std::filesystem::exists(base + "c.opt.tmp-Zz9zZ9"));
}

TEST(Folders, CreatingAFolderTwiceSucceedsAndASideNameIsFree) {
  TempFolder dir;
  EXPECT_TRUE(CreateFolder(dir.path() + "My Stats/"));
  EXPECT_TRUE(CreateFolder(dir.path() + "My Stats"));
  EXPECT_TRUE(FolderExists(dir.path() + "My Stats"));
  const std::string f = dir.path() + "South.txt";
  EXPECT_EQ(FreeSideName(f, ".unreadable"), f + ".unreadable");
  ASSERT_TRUE(WriteFileAtomically(f + ".unreadable", "x"));
  // The plain suffix is tried first; once that name is taken, numbering starts at 2.
  EXPECT_EQ(FreeSideName(f, ".unreadable"), f + ".unreadable-2");
}

TEST(Folders, AnAtomicWriteGoesThroughALinkToItsTarget) {
  TempFolder dir;
  ASSERT_TRUE(CreateFolder(dir.path() + "real"));
  const std::string target = dir.path() + "real/a.opt";
  ASSERT_TRUE(WriteFileAtomically(target, "old"));
  struct Link {
    const char* name;
    std::string to;
  };
  // The relative target is resolved from the folder that holds the link, not from the working
  // directory, and the chained one takes two hops to reach the file.
  const Link links[] = {
      {"absolute.opt", target},
      {"relative.opt", "real/a.opt"},
      {"chained.opt", "absolute.opt"},
  };
  for (const auto& l : links) {
    const std::string link = dir.path() + l.name;
    ASSERT_EQ(::symlink(l.to.c_str(), link.c_str()), 0) << l.name;
    // The text differs for each link, so reading it from the target proves that this write arrived
    // and not an earlier one.
    ASSERT_TRUE(WriteFileAtomically(link, std::string("through ") + l.name)) << l.name;
    EXPECT_TRUE(std::filesystem::is_symlink(link)) << l.name;
    std::string text;
    ASSERT_TRUE(ReadWholeFile(target, text));
    EXPECT_EQ(text, std::string("through ") + l.name);
  }
  // A link to a file not made yet makes that file.
  const std::string dangling = dir.path() + "dangling.opt";
  ASSERT_EQ(::symlink("real/new.opt", dangling.c_str()), 0);
  ASSERT_TRUE(WriteFileAtomically(dangling, "new"));
  EXPECT_TRUE(std::filesystem::is_symlink(dangling));
  EXPECT_TRUE(FileExists(dir.path() + "real/new.opt"));
  // A loop of links is refused.
  const std::string loopA = dir.path() + "loopA", loopB = dir.path() + "loopB";
  // A link may be made before its target exists, which is what allows the loop to be closed by the
  // next call.
  ASSERT_EQ(::symlink(loopB.c_str(), loopA.c_str()), 0);
  ASSERT_EQ(::symlink(loopA.c_str(), loopB.c_str()), 0);
  EXPECT_FALSE(WriteFileAtomically(loopA, "x"));
}

TEST(Folders, AnAtomicWriteRefusesWhatIsNotARegularFile) {
  TempFolder dir;
  const std::string fifo = dir.path() + "pipe.opt";
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0644), 0);
  const std::string toFifo = dir.path() + "to-pipe.opt";
  ASSERT_EQ(::symlink(fifo.c_str(), toFifo.c_str()), 0);
  ASSERT_TRUE(CreateFolder(dir.path() + "folder.opt"));
  const std::string toFolder = dir.path() + "to-folder.opt";
  ASSERT_EQ(::symlink("folder.opt", toFolder.c_str()), 0);
  // Opening a pipe for writing normally blocks until a reader appears, so the type has to be
  // checked before any such open or the test would hang.
  for (const std::string& p : {fifo, toFifo, dir.path() + "folder.opt", toFolder}) {
    EXPECT_FALSE(WriteFileAtomically(p, "x")) << p;
  }
  EXPECT_TRUE(std::filesystem::is_fifo(fifo));
  EXPECT_TRUE(FolderExists(dir.path() + "folder.opt"));
  EXPECT_TRUE(std::filesystem::is_symlink(toFifo));
  int entries = 0;
  for (auto& e : std::filesystem::directory_iterator(dir.path())) {
    (void)e;
    ++entries;
  }
  // The four are the pipe, the folder and one link to each.
  EXPECT_EQ(entries, 4);  // no temporary file left behind
}

TEST(Folders, AFolderPathIsMadeWholeOrReportedAsNotMade) {
  TempFolder dir;
  const std::string deep = dir.path() + "home/.local/share/Vivaze Tavik 29/";
  EXPECT_TRUE(CreateFolderPath(deep));
  EXPECT_TRUE(FolderExists(deep));
  EXPECT_TRUE(CreateFolderPath(deep));
  // A file where a folder should be stops the path.
  ASSERT_TRUE(WriteFileAtomically(dir.path() + "file", "x"));
  EXPECT_FALSE(CreateFolderPath(dir.path() + "file/below/"));
  // UserDataRootFolder gives an empty string when no home is known, so an empty path must count as
  // a failure and not as nothing to do.
  EXPECT_FALSE(CreateFolderPath(""));
}

}  // namespace
