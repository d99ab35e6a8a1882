/*
 * Checks the option set, one text file that holds a game section from sGameData and a display
 * section from sGuiData. A test usually saves from one OptionShell and reads the file into a
 * second one, so a value that comes back must have travelled through the file. The failure tests
 * edit the saved text between writing and reading. The two readers work on their own: each checks
 * the version line and looks for its own section marker, so one can fail while the other succeeds.
 */
#include <gtest/gtest.h>

#include "document/GameData.h"
#include "document/GuiData.h"
#include "document/SettingsLines.h"
#include "platform/Folders.h"
#include "tests/document/AppTestSupport.h"

namespace {

// The working profile and its name stand before g because members are initialised in the order of
// declaration and g's initialiser uses both. They are also destroyed after g for the same reason.
struct OptionShell : apptest::Shell {
  sPairProfile work;
  std::string workName;
  std::unique_ptr<sGameData> g = std::make_unique<sGameData>(context, work, workName);
  std::unique_ptr<sGuiData> gui = std::make_unique<sGuiData>(context, nullptr);
  std::string path() const { return dir.path() + "set.opt"; }
  // The game section goes first and the display section is then added to the same file; the layout
  // test depends on that order. A failed ASSERT here leaves only this helper, so the calling test
  // still runs on.
  void save() {
    ASSERT_TRUE(g->mWriteToFile(path()));
    ASSERT_TRUE(gui->mWriteToFile(path()));
  }
};

TEST(OptionSetFiles, EveryGameAndDisplayValueRoundTrips) {
  OptionShell s;
  s.g->m_dealSourceType = 7;
  s.g->m_PreferredDealer = 3;
  s.g->m_PreferredBestHand = 6;
  s.g->m_ScoringMethod = 3;
  // Seats 1 and 3 become true, 0 and 2 false, so a shift by one seat would show. The picture
  // indexes further down, 11 to 14, differ for each seat for the same reason.
  for (int seat = 0; seat < 4; ++seat) s.g->m_PlayerType[seat] = seat % 2 == 1;
  s.g->m_NSPairProfileName = "Acol";
  s.g->m_EWPairProfileName = "Forum D";
  s.g->m_UseNewDealNumbers = true;
  s.g->m_SaveOptionsOnExit = false;
  sGuiData& v = *s.gui;
  v.m_ToolbarShowing = false;
  v.m_StatusBarShowing = false;
  v.m_CardFaces = 7;
  v.m_TableColor = 0xFFFFFF;
  v.m_TableTextColor = 1;
  v.m_HighlightColor = 2;
  v.m_CardBackColor = 3;
  v.m_ShowNorthDummyStyle = false;
  v.m_PauseAfterTrick = false;
  v.m_HintDisplay = 3;
  v.m_DisplayTavikThinking = 0;
  v.m_ShowAlerts = v.m_ShowAnnounce = false;
  v.m_PplDisplayAuction = v.m_PplDisplayPlay = v.m_PplDisplayAllHands = true;
  v.m_SoundGreetings = false;
  v.m_SoundBidsAndPlays = true;
  v.m_SoundHints = false;
  v.m_DRInvisible = v.m_DRImmediate = true;
  v.m_Delay = 2000;
  v.m_AAutoPlayQuick = v.m_ABidForContract = v.m_ADoNotRotateHands = true;
  v.m_AAutoPlaySingletons = false;
  v.m_ADoNotDisplayArrow = true;
  v.m_SaveOptionsOnExit = false;
  for (int seat = 0; seat < 4; ++seat) v.m_ProfPictIndex[seat] = 11 + seat;
  s.save();

  OptionShell t;
  ASSERT_TRUE(t.g->mReadFromFile(s.path()));
  ASSERT_TRUE(t.gui->mReadFromFile(s.path()));
  EXPECT_TRUE(t.messages.m_Shown.empty());
  EXPECT_EQ(t.g->m_dealSourceType, 7);
  // The test never assigns m_DealKind, m_OldDealNumber or m_ScoreMethod. These checks fix what
  // they hold after a reading with deal source 7 and scoring method 3.
  EXPECT_EQ(t.g->m_DealKind, 11);
  EXPECT_EQ(t.g->m_OldDealNumber, 0);
  EXPECT_EQ(t.g->m_PreferredDealer, 3);
  EXPECT_EQ(t.g->m_PreferredBestHand, 6);
  EXPECT_EQ(t.g->m_ScoringMethod, 3);
  EXPECT_EQ(t.g->m_ScoreMethod, 1);
  for (int seat = 0; seat < 4; ++seat) EXPECT_EQ(t.g->m_PlayerType[seat], seat % 2 == 1);
  EXPECT_EQ(t.g->m_NSPairProfileName, "Acol");
  EXPECT_EQ(t.g->m_EWPairProfileName, "Forum D");
  EXPECT_TRUE(t.g->m_UseNewDealNumbers);
  EXPECT_FALSE(t.g->m_SaveOptionsOnExit);
  const sGuiData& w = *t.gui;
  EXPECT_FALSE(w.m_ToolbarShowing);
  EXPECT_FALSE(w.m_StatusBarShowing);
  EXPECT_EQ(w.m_CardFaces, 7);
  EXPECT_EQ(w.m_TableColor, 0xFFFFFF);
  EXPECT_EQ(w.m_TableTextColor, 1);
  EXPECT_EQ(w.m_HighlightColor, 2);
  EXPECT_EQ(w.m_CardBackColor, 3);
  EXPECT_FALSE(w.m_ShowNorthDummyStyle);
  EXPECT_FALSE(w.m_PauseAfterTrick);
  EXPECT_EQ(w.m_HintDisplay, 3);
  EXPECT_EQ(w.m_DisplayTavikThinking, 0);
  EXPECT_FALSE(w.m_ShowAlerts);
  EXPECT_FALSE(w.m_ShowAnnounce);
  EXPECT_TRUE(w.m_PplDisplayAuction && w.m_PplDisplayPlay && w.m_PplDisplayAllHands);
  EXPECT_FALSE(w.m_SoundGreetings);
  EXPECT_TRUE(w.m_SoundBidsAndPlays);
  EXPECT_FALSE(w.m_SoundHints);
  EXPECT_TRUE(w.m_DRInvisible && w.m_DRImmediate);
  EXPECT_EQ(w.m_Delay, 2000);
  EXPECT_TRUE(w.m_AAutoPlayQuick && w.m_ABidForContract && w.m_ADoNotRotateHands);
  EXPECT_FALSE(w.m_AAutoPlaySingletons);
  EXPECT_TRUE(w.m_ADoNotDisplayArrow);
  EXPECT_FALSE(w.m_SaveOptionsOnExit);
  for (int seat = 0; seat < 4; ++seat) EXPECT_EQ(w.m_ProfPictIndex[seat], 11 + seat);
}

TEST(OptionSetFiles, TheFileHasItsLayout) {
  OptionShell s;
  s.save();
  const auto lines = SplitSettingsLines(apptest::readFile(s.path()));
  // The indexes below count from 0, so the last of the 51 lines is 50. A value line is the value,
  // a tab, a semicolon and a remark.
  ASSERT_EQ(lines.size(), 51u);
  EXPECT_EQ(lines[0], "210000\t; options file version number");
  EXPECT_EQ(lines[2], "#START GD SECTION");
  EXPECT_EQ(lines[8], "0\t; player type[ EAST]");
  EXPECT_EQ(lines[11], "Std Am with Strong Two Bids\t; pair prof name NS");
  EXPECT_EQ(lines[15], "#end GD section");
  EXPECT_EQ(lines[17], "#START GUI SECTION");
  EXPECT_EQ(lines[47], "0\t; picture index of  EAST player");
  EXPECT_EQ(lines[50], "#end GUI section");
  // The split lines carry no line ends, so the CR LF pairs have to be looked for in the raw text.
  EXPECT_NE(apptest::readFile(s.path()).find("\r\n"), std::string::npos);
}

TEST(OptionSetFiles, FailuresShowTheirMessagesAndKeepWhatWasRead) {
  OptionShell s;
  EXPECT_FALSE(s.g->mReadFromFile(s.dir.path() + "missing.opt"));
  EXPECT_TRUE(s.shown("Error reading options from file!"));

  s.save();
  std::string text = apptest::readFile(s.path());
  std::string wrong = text;
  // Turns the leading 210000 into 200000. Both readers test the version themselves, which is why
  // the same message is expected twice.
  wrong.replace(0, 6, "200000");
  apptest::writeFile(s.path(), wrong);
  s.messages.m_Shown.clear();
  EXPECT_FALSE(s.g->mReadFromFile(s.path()));
  EXPECT_FALSE(s.gui->mReadFromFile(s.path()));
  EXPECT_EQ(s.messages.m_Shown,
            (std::vector<std::string>{"Wrong version in options file!", "Wrong version in options file!"}));

  // A file that ends after line 40: the display values up to the delay are read, then the error.
  s.gui->m_SoundHints = true;
  s.gui->m_AAutoPlayQuick = false;
  std::string cut = text;
  auto lines = SplitSettingsLines(text);
  cut.clear();
  for (int i = 0; i < 40; ++i) cut += lines[i] + "\n";
  // The sound hints line gets a 0 for its one-digit value while the object holds true. Finding
  // false after the failed reading proves that values read before the error stay in place.
  for (int i = 0; i < 40; ++i)
    if (lines[i].find("sound hints") != std::string::npos) cut.replace(cut.find(lines[i]), 1, "0");
  apptest::writeFile(s.path(), cut);
  s.messages.m_Shown.clear();
  EXPECT_FALSE(s.gui->mReadFromFile(s.path()));
  EXPECT_TRUE(s.shown("Error reading options from file!"));
  EXPECT_FALSE(s.gui->m_SoundHints);

  // The display reader only looks for its own marker: a damaged game section does not stop it.
  std::string damaged = text;
  // The version line is left intact, so only the missing game marker can make the game reader
  // fail.
  damaged.replace(damaged.find("#START GD SECTION"), 17, "#START XX SECTION");
  apptest::writeFile(s.path(), damaged);
  s.messages.m_Shown.clear();
  EXPECT_FALSE(s.g->mReadFromFile(s.path()));
  EXPECT_TRUE(s.gui->mReadFromFile(s.path()));
}

TEST(OptionSetFiles, OutOfRangeAndUnsafeValuesKeepTheCurrentOnesAndTheRestLoads) {
  OptionShell s;
  s.g->m_NSPairProfileName = "Acol";
  s.save();
  std::string text = apptest::readFile(s.path());
  // Each search text includes the value a fresh shell writes. Should such a default change, find
  // gives npos and replace throws instead of leaving the file undamaged.
  text.replace(text.find("6\t; deal source"), 1, "42");
  text.replace(text.find("Acol\t; pair prof name NS"), 4, "../../x");
  text.replace(text.find("0\t; picture index of NORTH"), 1, "99");
  text.replace(text.find("1\t; card faces"), 1, "12");
  apptest::writeFile(s.path(), text);
  OptionShell t;
  // These values differ from the defaults as well as from the file: deal source is 2 here, 42 in
  // the file and 6 by default. A kept value can thus be told from a reset one, and the dealer
  // going from 4 to 0 shows that reading went on.
  t.g->m_dealSourceType = 2;
  t.g->m_NSPairProfileName = "Forum D";
  t.gui->m_ProfPictIndex[0] = 5;
  t.g->m_PreferredDealer = 4;
  ASSERT_TRUE(t.g->mReadFromFile(s.path()));
  ASSERT_TRUE(t.gui->mReadFromFile(s.path()));
  EXPECT_EQ(t.g->m_dealSourceType, 2);
  EXPECT_EQ(t.g->m_NSPairProfileName, "Forum D");
  EXPECT_EQ(t.g->m_PreferredDealer, 0);  // read from the file
  EXPECT_EQ(t.gui->m_ProfPictIndex[0], 5);
  EXPECT_EQ(t.gui->m_CardFaces, 1);
}

TEST(OptionSetFiles, ANameStopsAtItsSemicolonAndTheVersionLineMayCarryAnyComment) {
  OptionShell s;
  s.g->m_NSPairProfileName = "Mine";
  s.save();
  std::string text = apptest::readFile(s.path());
  // A file that holds such a name (this program no longer writes one) still reads.
  text.replace(text.find("Mine\t;"), 5, "Mine;with more\t;");
  // The 29 characters are the whole remark; the number and the tab before it stay, and only the
  // number has to match.
  text.replace(text.find("; options file version number"), 29, "; anything at all");
  apptest::writeFile(s.path(), text);
  OptionShell t;
  ASSERT_TRUE(t.g->mReadFromFile(s.path()));
  EXPECT_EQ(t.g->m_NSPairProfileName, "Mine");
}

TEST(OptionSetFiles, ANameTheFileCannotCarryIsNotWritten) {
  // A semicolon ends a name when it is read, so the first name would come back as "Mine". The
  // writer has to refuse before it creates the file, hence the second check.
  for (const char* name : {"Mine;with more", " Mine", "Mine "}) {
    OptionShell s;
    s.g->m_EWPairProfileName = name;
    EXPECT_FALSE(s.g->mWriteToFile(s.path())) << name;
    EXPECT_FALSE(FileExists(s.path())) << name;
  }
}

TEST(OptionSetFiles, SectionMarkersMatchOnlyWholeLines) {
  OptionShell s;
  // This name puts the display marker's text at the start of a line in the game section, followed
  // by a tab and a remark. A reader that matched only the beginning of a line would start there
  // and miss the display values set below.
  s.g->m_NSPairProfileName = "#START GUI SECTION";
  s.g->m_EWPairProfileName = "x #START GD SECTION";
  s.gui->m_ToolbarShowing = false;
  s.gui->m_CardFaces = 5;
  s.gui->m_Delay = 777;
  s.save();
  OptionShell t;
  ASSERT_TRUE(t.g->mReadFromFile(s.path()));
  ASSERT_TRUE(t.gui->mReadFromFile(s.path()));
  EXPECT_EQ(t.g->m_NSPairProfileName, "#START GUI SECTION");
  EXPECT_EQ(t.g->m_EWPairProfileName, "x #START GD SECTION");
  EXPECT_FALSE(t.gui->m_ToolbarShowing);
  EXPECT_EQ(t.gui->m_CardFaces, 5);
  EXPECT_EQ(t.gui->m_Delay, 777);
  EXPECT_TRUE(t.messages.m_Shown.empty());
  // Blanks around a marker are no part of it.
  std::string text = apptest::readFile(s.path());
  text.replace(text.find("\n#START GUI SECTION"), 19, "\n  #START GUI SECTION\t");
  apptest::writeFile(s.path(), text);
  OptionShell u;
  ASSERT_TRUE(u.gui->mReadFromFile(s.path()));
  EXPECT_EQ(u.gui->m_Delay, 777);
}

}  // namespace
