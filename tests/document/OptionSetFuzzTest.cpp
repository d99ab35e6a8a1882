// Damaged option sets through their readers: nothing crashes, whatever the readers take an option
// set can carry (it is written again), and what is written reads and writes back the same.

#include <gtest/gtest.h>

#include <random>

#include "document/GameData.h"
#include "document/GuiData.h"
#include "platform/Folders.h"
#include "testkit/FileMutations.h"
#include "tests/document/AppTestSupport.h"

namespace {

struct Records {
  sPairProfile work;
  std::string workName;
  sGameData g;
  sGuiData gui;
  explicit Records(sShellContext& context) : g(context, work, workName), gui(context, nullptr) {}
  // Both sections as Save Option Set writes them; false when the game section cannot be written.
  bool text(std::string& t) const {
    if (!g.mOptionSetText(t)) return false;
    t += gui.mOptionSetText();
    return true;
  }
};

TEST(OptionSetFuzz, DamagedOptionSetsAreRefusedOrWriteAndReadBackTheSame) {
  apptest::Shell shell;
  // An option set with values away from the defaults in both sections.
  std::string seed;
  {
    Records r(shell.context);
    r.g.m_dealSourceType = 7;
    r.g.m_PreferredDealer = 3;
    r.g.m_NSPairProfileName = "Acol";
    r.g.m_EWPairProfileName = "Forum D";
    r.gui.m_CardFaces = 7;
    r.gui.m_Delay = 2000;
    r.gui.m_TableColor = 0x123456;
    ASSERT_TRUE(r.text(seed));
  }
  const std::string path = shell.dir.path() + "set.opt";
  // Two records for the whole run (making one reads the whole settings store): a reading starts
  // from what the round before left, and the second record reads only what the first wrote.
  Records first(shell.context), second(shell.context);
  std::mt19937 random(6210);
  int taken = 0;
  for (int round = 0; round < 600; ++round) {
    apptest::writeFile(path, filemutations::Mutate(seed, random));
    const bool game = first.g.mReadFromFile(path);
    const bool display = first.gui.mReadFromFile(path);
    // Whatever was read can be saved: a name the file cannot carry is never taken.
    std::string written;
    ASSERT_TRUE(first.text(written)) << "round " << round;
    if (!game || !display) continue;
    ++taken;
    apptest::writeFile(path, written);
    ASSERT_TRUE(second.g.mReadFromFile(path)) << "round " << round;
    ASSERT_TRUE(second.gui.mReadFromFile(path)) << "round " << round;
    std::string again;
    ASSERT_TRUE(second.text(again));
    ASSERT_EQ(again, written) << "round " << round;
  }
  EXPECT_GT(taken, 200);
}

}  // namespace
