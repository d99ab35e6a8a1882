/*
 * Checks how pair profiles are stored: the card in a .kvp file and each side's levels, double
 * dummy setting and point-counting method in a .kvl file ending in -ns or -ew. sGameData loads
 * into and saves from the working profile the fixture owns, so tests change that profile, save it,
 * spoil or wipe something and load again. Shipped profiles lie read-only in the program folder and
 * the user's own in the profile folder. Besides the values, the tests check which messages appear
 * and that a refused action leaves files and working profile alone.
 */
#include <gtest/gtest.h>

#include <sstream>

#include "document/GameData.h"
#include "document/SettingsLines.h"
#include "platform/Folders.h"
#include "profile/BiddingConventionTables.h"
#include "tests/document/AppTestSupport.h"

namespace {

const char* const kStd = "Std Am with Strong Two Bids";
const char* const kReadError = "Error reading profile from file!";

struct ProfileShell : apptest::Shell {
  sPairProfile work;
  std::string workName;
  std::unique_ptr<sGameData> g;
  // The program folder has to be in place before sGameData is built on the context. The messages
  // are cleared last, so a test sees only those it causes itself.
  ProfileShell() {
    ownProgramFolder();
    g = std::make_unique<sGameData>(context, work, workName);
    messages.m_Shown.clear();
  }
  // Two sets of signals count as equal when they write the same text.
  std::string signalsText(const sPairProfile& p) {
    std::ostringstream out;
    p.mWriteNewSignals(out);
    return out.str();
  }
  // A user profile "Mine" from the shipped Acol with every kind of field changed.
  void saveChangedProfile() {
    // Starting from a loaded profile gives the fields not touched below valid values. Only side 0
    // gets a side file here; tests that need the East-West one must make it.
    ASSERT_TRUE(g->mLoadPairProfile("Acol", 0, false));
    work.m_overcallingRiskiness = 2;
    work.m_preemptingRiskiness = -1;
    work.m_openingRiskiness = 1;
    work.m_levels.m_biddingLevel = 3;
    work.m_levels.m_openingLeadLevel = 2;
    // The levels run 0, 1, 2, 3, 0 and so on, so a value read into the neighbouring trick would
    // show.
    for (int t = 0; t < 12; ++t) work.m_levels.m_aPlayLevelPerTrick[t] = t % 4;
    work.m_doubleDummyCardplay = true;
    work.m_biddingConventions.mSetConvention(ConvSlot::POINT_COUNTING_METHOD, ConvValue::LONG_SUIT_POINT_COUNT + 3,
                                             true);
    // These three are set only to prove that they are not stored: after a load they are back at
    // false, 0 and false.
    work.m_randomCalls = true;
    work.m_specialCode = 77;
    work.m_trace = true;
    ASSERT_TRUE(g->mSavePairProfile("Mine", true));
    ASSERT_TRUE(g->mSaveSideSettings("Mine", 0));
  }
  // Replaces the first occurrence only. The ASSERT makes a changed file layout fail loudly, where
  // otherwise a test would go on with an undamaged file.
  void damage(const std::string& path, const std::string& from, const std::string& to) {
    std::string text = apptest::readFile(path);
    const size_t at = text.find(from);
    ASSERT_NE(at, std::string::npos) << from;
    text.replace(at, from.size(), to);
    apptest::writeFile(path, text);
  }
};

TEST(PairProfileFiles, AProfileAndItsSideFileRoundTripEveryField) {
  ProfileShell s;
  s.saveChangedProfile();
  const sPairProfile saved = s.work;
  // The working profile is wiped, so whatever matches the saved copy afterwards was read from the
  // files.
  s.work = sPairProfile();
  ASSERT_TRUE(s.g->mLoadPairProfile("Mine", 0, false));
  EXPECT_TRUE(s.messages.m_Shown.empty());
  EXPECT_EQ(s.workName, "Mine");
  EXPECT_TRUE(s.work.m_biddingConventions == saved.m_biddingConventions);
  EXPECT_EQ(s.work.m_levels, saved.m_levels);
  EXPECT_EQ(s.work.m_overcallingRiskiness, 2);
  EXPECT_EQ(s.work.m_preemptingRiskiness, -1);
  EXPECT_EQ(s.work.m_openingRiskiness, 1);
  EXPECT_TRUE(s.work.m_aOldLeadsAgainstSuit == saved.m_aOldLeadsAgainstSuit);
  EXPECT_TRUE(s.work.m_aOldSignalChoices == saved.m_aOldSignalChoices);
  EXPECT_EQ(s.signalsText(s.work), s.signalsText(saved));
  EXPECT_TRUE(s.work.m_doubleDummyCardplay);
  EXPECT_FALSE(s.work.m_randomCalls);
  EXPECT_EQ(s.work.m_specialCode, 0);
  EXPECT_FALSE(s.work.m_trace);
  // The point-counting method travels only in the side file: East-West's file is made fresh.
  EXPECT_EQ(s.work.m_biddingConventions.m_aSlotValues[ConvSlot::POINT_COUNTING_METHOD],
            ConvValue::LONG_SUIT_POINT_COUNT + 3);
  EXPECT_EQ(apptest::readFile(s.profileFolder() + "Mine.kvp").find("POINT_COUNTING_METHOD"), std::string::npos);
  // No East-West side file was saved, so this load creates one with defaults: the short suit
  // method and double dummy off, although North-South has other values.
  ASSERT_TRUE(s.g->mLoadPairProfile("Mine", 1, false));
  EXPECT_TRUE(FileExists(s.profileFolder() + "Mine-ew.kvl"));
  EXPECT_EQ(s.work.m_biddingConventions.m_aSlotValues[ConvSlot::POINT_COUNTING_METHOD],
            ConvValue::SHORT_SUIT_POINT_COUNT);
  EXPECT_FALSE(s.work.m_doubleDummyCardplay);
}

TEST(PairProfileFiles, TheSideFileHasItsSixteenLines) {
  ProfileShell s;
  s.saveChangedProfile();
  const auto lines = SplitSettingsLines(apptest::readFile(s.profileFolder() + "Mine-ns.kvl"));
  ASSERT_EQ(lines.size(), 16u);
  EXPECT_EQ(lines[0], "0\t; play level trick 0");
  EXPECT_EQ(lines[12], "3\t; bidding level");
  EXPECT_EQ(lines[14], "1\t; double dummy cardplay");
  // The method is written as its distance from 131: the fixture's value 134 gives 3.
  EXPECT_EQ(lines[15], "3\t; point method count 0-long, 1-short, 2-french, 3-german");
  // A value outside 131..134 is written as 1.
  s.work.m_biddingConventions.m_aSlotValues[ConvSlot::POINT_COUNTING_METHOD] = 40;
  ASSERT_TRUE(s.g->mSaveSideSettings("Odd", 1));
  EXPECT_EQ(SplitSettingsLines(apptest::readFile(s.profileFolder() + "Odd-ew.kvl"))[15].substr(0, 2), "1\t");
}

TEST(PairProfileFiles, TheShippedProfileWinsOverAUserProfileOfTheSameName) {
  ProfileShell s;
  ASSERT_TRUE(s.g->mLoadPairProfile("Acol", 0, false));
  s.work.m_overcallingRiskiness = 2;
  // The user's copy of a read-only default cannot be written under that name.
  apptest::writeFile(s.profileFolder() + "Acol.kvp",
                     apptest::readFile(s.context.m_ProgramFolder + "PairProfiles/Acol.kvp"));
  ASSERT_TRUE(s.g->mLoadPairProfile("Acol", 0, false));
  // The 2 existed only in the working profile; loading puts the file's 0 over it.
  EXPECT_EQ(s.work.m_overcallingRiskiness, 0);
}

TEST(PairProfileFiles, LoadFailuresShowTheirMessagesAndLeaveTheWorkingProfile) {
  // Whether the load succeeds and whether it shows a message are separate: a card with bad
  // conventions loads with a message, and one without new signals loads silently.
  struct Case {
    const char* what;
    const char* from;  // text of Mine.kvp replaced ...
    const char* to;    // ... by this
    bool loads;
    const char* message;  // nullptr: none
  };
  const Case cases[] = {
      {"rest-of-profile marker missing", "#START_REST_OF_PROFILE", "#START_SOMETHING", false, kReadError},
      {"value lines missing", "#END_REST_OF_PROFILE", "", false, kReadError},
      {"conventions in error", "#START_BIDDING_CONVENTIONS\r\n",
       "#START_BIDDING_CONVENTIONS\r\nBIDDING_SYSTEM\tNO_SUCH_VALUE\r\n", true,
       "The Convention Card you are trying to load contains an error.\n\nThe default convention card is going to be "
       "loaded instead."},
      {"new signals missing", "#START_NEW_SIGNALS", "#NO_NEW_SIGNALS", true, nullptr},
      {"new signals unreadable", "090721\t; signal choices file version", "123\t; signal choices file version", true,
       "Error reading new signals!"},
      {"riskiness out of range", "2\t; overcalling Riskiness", "7\t; overcalling Riskiness", false,
       "Error loading pair profile Mine, profile is not valid!"},
  };
  for (const auto& c : cases) {
    ProfileShell s;
    s.saveChangedProfile();
    const std::string path = s.profileFolder() + "Mine.kvp";
    if (std::string(c.what) == "value lines missing") {
      std::string text = apptest::readFile(path);
      // This case cuts the file instead of replacing text. Keeping 200 characters from the marker
      // on leaves the section begun but not finished.
      text.resize(text.find("#START_REST_OF_PROFILE") + 200);
      apptest::writeFile(path, text);
    } else {
      s.damage(path, c.from, c.to);
    }
    const std::string fileBefore = apptest::readFile(path);
    s.work = sPairProfile();
    // The file holds 2 for this field, so finding -2 after a refused load shows that nothing of
    // the file reached the caller's profile.
    s.work.m_overcallingRiskiness = -2;  // the caller's working profile
    s.workName = "before";
    s.messages.m_Shown.clear();
    EXPECT_EQ(s.g->mLoadPairProfile("Mine", 0, false), c.loads) << c.what;
    if (c.message) {
      EXPECT_TRUE(s.shown(c.message)) << c.what;
    } else {
      EXPECT_TRUE(s.messages.m_Shown.empty()) << c.what;
    }
    if (!c.loads) {
      EXPECT_EQ(s.work.m_overcallingRiskiness, -2) << c.what;
      EXPECT_EQ(s.workName, "before") << c.what;
    }
    // Loading must not repair the file, not even when defaults took the place of the conventions
    // in error.
    EXPECT_EQ(apptest::readFile(path), fileBefore) << c.what;
  }
}

TEST(PairProfileFiles, MissingFilesAndSideFileFailures) {
  ProfileShell s;
  EXPECT_FALSE(s.g->mLoadPairProfile("Nobody", 0, false));
  EXPECT_TRUE(s.shown("Error reading Nobody profile!"));
  s.messages.m_Shown.clear();
  // With true as the last argument the name is a path, and a missing file is then reported only by
  // the result, without a message.
  EXPECT_FALSE(s.g->mLoadPairProfile(s.dir.path() + "elsewhere/Nobody.kvp", 0, true));
  EXPECT_TRUE(s.messages.m_Shown.empty());
  // A name that would leave the folder is refused before any file is touched.
  EXPECT_FALSE(s.g->mLoadPairProfile("../program/PairProfiles/Acol", 0, false));

  s.saveChangedProfile();
  const std::string side = s.profileFolder() + "Mine-ns.kvl";
  std::string text = apptest::readFile(side);
  // The cut falls inside the bidding level line, so the three lines after it are missing and the
  // whole load fails.
  text.resize(text.find("bidding level"));
  apptest::writeFile(side, text);
  s.messages.m_Shown.clear();
  EXPECT_FALSE(s.g->mLoadPairProfile("Mine", 0, false));
  EXPECT_TRUE(s.shown(kReadError));

  // Out-of-range side values keep the current ones and the rest still loads; LF line ends read.
  apptest::writeFile(side, "1\n2\n3\n4\n5\n6\n7\n8\n9\n10\n11\n12\n-5\t; bad level\n4\n0\n9\t; bad method\n");
  // The damaged file was saved with level 3, so the 6 can only be the value from before the load.
  // The lines after the bad one are still used: opening lead becomes 4 and double dummy goes from
  // true to false.
  s.work.m_levels.m_biddingLevel = 6;
  ASSERT_TRUE(s.g->mLoadPairProfile("Mine", 0, false));
  EXPECT_EQ(s.work.m_levels.m_aPlayLevelPerTrick[11], 12);
  EXPECT_EQ(s.work.m_levels.m_biddingLevel, 6);
  EXPECT_EQ(s.work.m_levels.m_openingLeadLevel, 4);
  EXPECT_FALSE(s.work.m_doubleDummyCardplay);
}

TEST(PairProfileFiles, ALoadByPathUsesTheFileNameForTheSideFile) {
  ProfileShell s;
  s.saveChangedProfile();
  ASSERT_TRUE(s.g->mLoadPairProfile(s.profileFolder() + "Mine.kvp", 0, true));
  // The working name keeps the full path, while the side file is found by the bare name: bidding
  // level 3 stands only in Mine-ns.kvl.
  EXPECT_EQ(s.workName, s.profileFolder() + "Mine.kvp");
  EXPECT_EQ(s.work.m_levels.m_biddingLevel, 3);
}

TEST(PairProfileFiles, SavingUnderADefaultNameAsksForAnotherName) {
  ProfileShell s;
  ASSERT_TRUE(s.g->mLoadPairProfile(kStd, 0, false));
  const std::string shipped = s.context.m_ProgramFolder + "PairProfiles/" + kStd + ".kvp";
  const std::string before = apptest::readFile(shipped);
  // Cancel: refused, nothing written anywhere.
  s.messages.m_NameGiven = false;
  EXPECT_FALSE(s.g->mSavePairProfile(kStd, true));
  // Only the beginning of the message is compared, so the rest of its wording is free.
  EXPECT_EQ(s.messages.m_Shown.back().rfind("The profile \"Std Am with Strong Two Bids\" already exists", 0), 0u);
  EXPECT_FALSE(FileExists(s.profileFolder() + kStd + ".kvp"));
  // OK with a new name: saved under the cleaned name.
  s.messages.m_NameGiven = true;
  s.messages.m_Name = "My/Std:Copy";
  // The slash and the colon in the given name cannot stay in a file name; each becomes a hyphen.
  // The save succeeds under the new name although it was called with the shipped one.
  EXPECT_TRUE(s.g->mSavePairProfile(kStd, false));
  EXPECT_TRUE(FileExists(s.profileFolder() + "My-Std-Copy.kvp"));
  EXPECT_EQ(apptest::readFile(shipped), before);
  // A read-only user profile is refused the same way, even when overwriting without asking.
  ASSERT_TRUE(MakeFileReadOnly(s.profileFolder() + "My-Std-Copy.kvp"));
  s.messages.m_NameGiven = false;
  EXPECT_FALSE(s.g->mSavePairProfile("My-Std-Copy", true));
}

TEST(PairProfileFiles, OverwritingAUserProfileAsks) {
  ProfileShell s;
  s.saveChangedProfile();
  const std::string before = apptest::readFile(s.profileFolder() + "Mine.kvp");
  // The profile must differ from the file, or an overwrite that took place after the answer No
  // would go unnoticed.
  s.work.m_overcallingRiskiness = -2;
  s.messages.m_Yes = false;
  EXPECT_FALSE(s.g->mSavePairProfile("Mine", false));
  EXPECT_TRUE(s.shown("Are you sure you want to overwrite Mine profile?"));
  EXPECT_EQ(apptest::readFile(s.profileFolder() + "Mine.kvp"), before);
  s.messages.m_Yes = true;
  EXPECT_TRUE(s.g->mSavePairProfile("Mine", false));
  EXPECT_NE(apptest::readFile(s.profileFolder() + "Mine.kvp"), before);
}

TEST(PairProfileFiles, ANameTheOptionSetsCannotCarryIsRefusedWhenTheProfileIsMade) {
  for (const char* name : {"Mine;with more", " Mine", "Mine "}) {
    ProfileShell s;
    // True allows overwriting without a question, yet the name is checked first and no file
    // appears. Otherwise a profile could exist that no option set is able to name.
    EXPECT_FALSE(s.g->mSavePairProfile(name, true)) << name;
    EXPECT_FALSE(FileExists(s.profileFolder() + name + ".kvp")) << name;
    ASSERT_EQ(s.messages.m_Shown.size(), 1u) << name;
    EXPECT_EQ(s.messages.m_Shown[0].rfind(std::string("The profile name \"") + name + "\" cannot be used", 0), 0u)
        << s.messages.m_Shown[0];
  }
}

TEST(PairProfileFiles, DeletingRemovesTheProfileAndBothSideFiles) {
  ProfileShell s;
  s.saveChangedProfile();
  // The fixture saved only the North-South file; with this one there are three files to delete.
  ASSERT_TRUE(s.g->mSaveSideSettings("Mine", 1));
  s.messages.m_Yes = false;
  EXPECT_FALSE(DeletePairProfileFiles(*s.g, "Mine"));
  EXPECT_TRUE(FileExists(s.profileFolder() + "Mine.kvp"));
  s.messages.m_Yes = true;
  EXPECT_TRUE(DeletePairProfileFiles(*s.g, "Mine"));
  EXPECT_TRUE(s.shown("Are you sure you want to delete Mine profile?"));
  for (const char* f : {"Mine.kvp", "Mine-ns.kvl", "Mine-ew.kvl"}) EXPECT_FALSE(FileExists(s.profileFolder() + f)) << f;
  s.messages.m_Shown.clear();
  // The second attempt finds no profile file and must say so, unlike a missing side file, which is
  // no failure.
  EXPECT_FALSE(DeletePairProfileFiles(*s.g, "Mine"));
  EXPECT_TRUE(s.shown("Corresponding profile file not found!"));
}

TEST(PairProfileFiles, AReadOnlyProfileIsNeverDeleted) {
  ProfileShell s;
  s.saveChangedProfile();
  // The read-only mark alone makes a profile count as a default one, even in the user's folder.
  // The refusal has to come before the side files are touched.
  ASSERT_TRUE(MakeFileReadOnly(s.profileFolder() + "Mine.kvp"));
  EXPECT_FALSE(DeletePairProfileFiles(*s.g, "Mine"));
  EXPECT_TRUE(s.shown("The profile:\"Mine\" is one of the default profiles in the program and can not be deleted!"));
  EXPECT_TRUE(FileExists(s.profileFolder() + "Mine.kvp"));
  EXPECT_TRUE(FileExists(s.profileFolder() + "Mine-ns.kvl"));
}

TEST(DefaultProfiles, EveryShippedProfileIsReadOnlyAndLoads) {
  ProfileShell s;
  int count = 0;
  for (auto& e : std::filesystem::directory_iterator(s.context.m_ProgramFolder + "PairProfiles")) {
    if (e.path().extension() != ".kvp") continue;
    // Without the count an empty folder would pass, since the checks in the loop would never run.
    ++count;
    EXPECT_TRUE(IsReadOnlyFile(e.path().string())) << e.path();
    EXPECT_TRUE(s.g->mLoadPairProfile(e.path().stem().string(), 0, false)) << e.path();
  }
  EXPECT_GE(count, 1);
  // One look after the loop covers every profile, because the messages are not cleared in between.
  EXPECT_TRUE(s.messages.m_Shown.empty());
}

}  // namespace
