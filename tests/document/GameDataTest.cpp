/*
 * Checks how the game's options, pair card names, deal numbers and seat statistics survive a
 * start, a change and an exit. Each test prepares a shell with its own settings store and data
 * folder, then builds the object from it: construction reads the store and sets up the folders and
 * statistics files, and destruction writes the settings back. A test therefore has to place its
 * stored values or folder path before make(), and must let the object go before it looks at what
 * an exit saved. Building a second object on the same shell plays the next start. The last test
 * covers the rules for profile names alone.
 */
#include "document/GameData.h"

#include <gtest/gtest.h>

#include "document/UserMessages.h"
#include "platform/Folders.h"
#include "tests/document/AppTestSupport.h"

namespace {

using apptest::Shell;

// Must outlive every object it makes, because their destructors still write to its settings store.
// Declaring the shell first in a test ensures this, as locals are destroyed in reverse order.
struct GameDataShell : Shell {
  sPairProfile work;
  std::string workName;
  std::unique_ptr<sGameData> make() { return std::make_unique<sGameData>(context, work, workName); }
};

// Seats count from 0 for North, so seat 2 is South, the one seat with its player type set and its
// statistics on. The old-style deal number is random at each start, so only its lower bound can be
// checked.
TEST(GameData, AnEmptyStoreGivesTheFirstStartValues) {
  GameDataShell s;
  auto g = s.make();
  EXPECT_EQ(g->m_dealSourceType, 6);
  EXPECT_EQ(g->m_DealKind, 1);
  EXPECT_FALSE(g->m_UseNewDealNumbers);
  EXPECT_GE(g->m_OldDealNumber, 1);
  for (int seat = 0; seat < 4; ++seat) {
    EXPECT_EQ(g->m_PlayerType[seat], seat == 2) << seat;
    EXPECT_EQ(g->m_bPlayerStats[seat], seat == 2 ? 1 : 0) << seat;
  }
  EXPECT_EQ(g->m_NSPairProfileName, "Std Am with Strong Two Bids");
  EXPECT_EQ(g->m_EWPairProfileName, "Std Am with Strong Two Bids");
  EXPECT_EQ(g->m_PreferredDealer, 0);
  EXPECT_EQ(g->m_PreferredBestHand, 0);
  EXPECT_EQ(g->m_ScoringMethod, 0);
  EXPECT_EQ(g->m_ScoreMethod, 2);
  EXPECT_TRUE(g->m_SaveOptionsOnExit);
  EXPECT_EQ(g->m_OnlineMySeat, 4);
  EXPECT_FALSE(g->m_TableManagerMode);
  EXPECT_EQ(g->m_UserFolder, s.userFolder());
  // South's statistics are on: its file exists and records.
  EXPECT_TRUE(FileExists(s.userFolder() + "My Stats/South.txt"));
  EXPECT_TRUE(g->m_PlayerStats[2].m_recording);
  EXPECT_FALSE(g->m_PlayerStats[0].m_recording);
}

TEST(GameData, TheFirstStartMakesTheFoldersAndTheMarkerAndASecondStartKeepsThem) {
  GameDataShell s;
  // The object is destroyed within this statement, which makes the line one complete start and
  // exit.
  s.make().reset();
  for (const char* sub : kUserSubfolders) EXPECT_TRUE(FolderExists(s.userFolder() + sub)) << sub;
  ASSERT_TRUE(FileExists(s.userFolder() + kFirstStartMarker));
  apptest::writeFile(s.userFolder() + "My Saved Deals/mine.sav", "kept");
  s.make().reset();
  EXPECT_EQ(apptest::readFile(s.userFolder() + "My Saved Deals/mine.sav"), "kept");
  // Without the marker the folders are made again; what they hold stays.
  RemoveFile(s.userFolder() + kFirstStartMarker);
  s.make().reset();
  EXPECT_TRUE(FileExists(s.userFolder() + kFirstStartMarker));
  EXPECT_EQ(apptest::readFile(s.userFolder() + "My Saved Deals/mine.sav"), "kept");
}

// The same folder is given with and without its trailing separator. Both must end in
// "x/data/Vivaze Tavik 29/", with neither a missing nor a doubled slash.
TEST(GameData, TheDataFolderTakesOneSeparator) {
  for (const char* root : {"x/data", "x/data/"}) {
    GameDataShell s;
    s.context.m_DataRoot = s.dir.path() + root;
    auto g = s.make();
    EXPECT_EQ(g->m_UserFolder, s.dir.path() + "x/data/Vivaze Tavik 29/") << root;
  }
}

TEST(GameData, NoDataFolderRefusesTheStartWithAMessage) {
  GameDataShell s;
  s.context.m_DataRoot.clear();
  auto g = s.make();
  EXPECT_TRUE(g->m_StartRefused);
  EXPECT_TRUE(g->m_UserFolder.empty());
  ASSERT_EQ(s.messages.m_Shown.size(), 1u);
  // Searching backwards from position 0 can match only at the very start, so this is a prefix test
  // that leaves the rest of the message free.
  EXPECT_EQ(s.messages.m_Shown[0].rfind("Unable to resolve the user data folder", 0), 0u);
}

TEST(GameData, ValuesKeepTheirStoreNamesAndComeBackAfterASave) {
  GameDataShell s;
  {
    auto g = s.make();
    g->m_dealSourceType = 3;
    g->m_PreferredDealer = 2;
    g->m_PreferredBestHand = 5;
    g->m_ScoringMethod = 3;
    g->m_PlayerType[0] = true;
    g->m_TableManagerMode = true;
    g->m_OnlineSimulation = true;
    g->m_OnlineMySeat = 1;
    g->m_NSPairProfileName = "Acol";
    g->m_EWPairProfileName = "Forum D";
    g->m_bPlayerStats[1] = 1;
  }
  // The keys are spelled out because they are the stored format: a renamed key would no longer
  // find settings saved earlier. The fallback of -1 tells a missing entry from a stored 0.
  EXPECT_EQ(s.settings.mReadInt("TavikGameData", "m_dealSourceType", -1), 3);
  EXPECT_EQ(s.settings.mReadInt("TavikGameData", "m_PlayerType[0]_North", -1), 1);
  EXPECT_EQ(s.settings.mReadString("TavikGameData", "EW Pair Profile Name", ""), "Forum D");
  EXPECT_EQ(s.settings.mReadInt("TavikGameData", "error_Saving_data", -1), 0);
  auto g = s.make();
  EXPECT_EQ(g->m_dealSourceType, 3);
  EXPECT_EQ(g->m_DealKind, 3);
  EXPECT_EQ(g->m_PreferredDealer, 2);
  EXPECT_EQ(g->m_PreferredBestHand, 5);
  EXPECT_EQ(g->m_ScoringMethod, 3);
  EXPECT_EQ(g->m_ScoreMethod, 1);
  EXPECT_TRUE(g->m_PlayerType[0]);
  // The saved table manager mode also makes the next start come up with the table manager active.
  EXPECT_TRUE(g->m_TableManagerActive);
  EXPECT_TRUE(g->m_OnlineSimulation);
  EXPECT_EQ(g->m_OnlineMySeat, 1);
  EXPECT_EQ(g->m_NSPairProfileName, "Acol");
  EXPECT_EQ(g->m_EWPairProfileName, "Forum D");
  EXPECT_TRUE(g->m_PlayerStats[1].m_recording);
}

// Each bad entry falls back by itself: numbers out of range, text where a number belongs, a name
// with path parts and a name with a line break. The valid best hand of 4 shows that one bad entry
// does not stop the others from loading.
TEST(GameData, OutOfRangeAndUnsafeValuesKeepTheirDefaultsAndTheRestLoads) {
  GameDataShell s;
  s.settings.mWriteInt("TavikGameData", "m_dealSourceType", 99);
  s.settings.mWriteInt("TavikGameData", "m_PreferredDealer", -3);
  s.settings.mWriteString("TavikGameData", "m_ScoringMethod", "lots");
  s.settings.mWriteInt("TavikGameData", "Online My Seat", 7);
  s.settings.mWriteString("TavikGameData", "NS Pair Profile Name", "../../etc/passwd");
  s.settings.mWriteString("TavikGameData", "EW Pair Profile Name", "a\nb");
  s.settings.mWriteInt("TavikGameData", "m_PreferredBestHand", 4);  // in range: loads
  auto g = s.make();
  EXPECT_EQ(g->m_dealSourceType, 6);
  EXPECT_EQ(g->m_PreferredDealer, 0);
  EXPECT_EQ(g->m_ScoringMethod, 0);
  EXPECT_EQ(g->m_OnlineMySeat, 4);
  EXPECT_EQ(g->m_NSPairProfileName, "Std Am with Strong Two Bids");
  EXPECT_EQ(g->m_EWPairProfileName, "Std Am with Strong Two Bids");
  EXPECT_EQ(g->m_PreferredBestHand, 4);
}

TEST(GameData, ANameTheOptionSetsCannotCarryIsNotTakenFromTheStore) {
  // What the game settings read, an option set can write: otherwise Save Option Set writes nothing.
  for (const char* name : {"Mine;with more", " Mine", "Mine "}) {
    GameDataShell s;
    s.settings.mWriteString("TavikGameData", "NS Pair Profile Name", name);
    s.settings.mWriteString("TavikGameData", "EW Pair Profile Name", "Acol");
    auto g = s.make();
    EXPECT_EQ(g->m_NSPairProfileName, "Std Am with Strong Two Bids") << name;
    EXPECT_EQ(g->m_EWPairProfileName, "Acol") << name;
    // Writing succeeds because the refused name has already been replaced by the default, which an
    // option set can carry.
    EXPECT_TRUE(g->mWriteToFile(s.dir.path() + "set.opt")) << name;
  }
}

TEST(GameData, DealKindsFollowTheDealSource) {
  struct Case {
    int source;
    bool newStyle;
    int kind;
  };
  // With old-style numbers, sources 0, 1 and 4 keep their own value as kind, 5 and 6 fall to 1,
  // and 7 gives 5. New-style numbers add 6 to a kind other than 0: source 7 gives 5 + 6 = 11,
  // while source 0 stays 0.
  const Case cases[] = {{0, false, 0}, {1, false, 1}, {4, false, 4}, {5, false, 1}, {6, false, 1},
                        {7, false, 5}, {1, true, 7},  {0, true, 0},  {7, true, 11}};
  for (const auto& c : cases) {
    GameDataShell s;
    s.settings.mWriteInt("TavikGameData", "m_dealSourceType", c.source);
    s.settings.mWriteInt("TavikGameData", "Using New Style Deal Numbers", c.newStyle);
    auto g = s.make();
    EXPECT_EQ(g->m_DealKind, c.kind) << c.source << "/" << c.newStyle;
    if (c.newStyle && c.kind != 0) {
      EXPECT_EQ(g->m_OldDealNumber, 0);
    }
    if (c.newStyle) {
      EXPECT_TRUE(g->m_NewDealNumber.mIsValidDealNumber());
    }
  }
}

TEST(GameData, ScoreMethodFollowsTheGameType) {
  // Indexed by game type: types 0 and 2 share method 2, types 1 and 3 share method 1, and type 4
  // has method 4.
  const int want[] = {2, 1, 2, 1, 4};
  for (int type = 0; type < 5; ++type) {
    GameDataShell s;
    s.settings.mWriteInt("TavikGameData", "m_ScoringMethod", type);
    EXPECT_EQ(s.make()->m_ScoreMethod, want[type]) << type;
  }
}

TEST(GameData, EveryStartBeginsAtARandomDealNumberAndTheStoredOneLoadsOnRequest) {
  GameDataShell s;
  s.settings.mWriteString("Settings", "m_OldDealNumber", "41");
  auto g = s.make();
  EXPECT_NE(g->m_OldDealNumber, 41);
  g->mLoadDealNumbers();
  EXPECT_EQ(g->m_OldDealNumber, 41);
  // Saving with true stores the number after the current one, 42 for 41, but leaves the member at
  // 41 so that the deal in play keeps its number.
  g->mSaveDealNumbers(true);
  EXPECT_EQ(s.settings.mReadString("Settings", "m_OldDealNumber", ""), "42");
  EXPECT_EQ(g->m_OldDealNumber, 41);
  // The last old-style number is followed by the first.
  g->m_OldDealNumber = 2147483647;
  g->mSaveDealNumbers(true);
  EXPECT_EQ(s.settings.mReadString("Settings", "m_OldDealNumber", ""), "1");
}

TEST(GameData, NewStyleDealNumbersAdvanceAndLoadFromTheirText) {
  GameDataShell s;
  auto g = s.make();
  g->m_UseNewDealNumbers = true;
  g->m_NewDealNumber = CVectorOfDigits(999);
  // Unlike the old style, this moves the member itself forward as well as the stored text: 999
  // becomes 1000 in both.
  g->mSaveDealNumbers(true);
  EXPECT_EQ(g->m_NewDealNumber, CVectorOfDigits(1000));
  EXPECT_EQ(s.settings.mReadString("Settings", "m_NewDealNumber", ""), "1000");
  // Leading zeros do not count, so "007" loads as 7. Loading in the new style also sets the
  // old-style number to 0.
  s.settings.mWriteString("Settings", "m_NewDealNumber", "007");
  g->mLoadDealNumbers();
  EXPECT_EQ(g->m_NewDealNumber, CVectorOfDigits(7));
  EXPECT_EQ(g->m_OldDealNumber, 0);
  // A text that names no deal keeps a random valid number.
  for (const char* bad : {"", "none", "0", "99999999999999999999999999999999"}) {
    s.settings.mWriteString("Settings", "m_NewDealNumber", bad);
    g->mLoadDealNumbers();
    EXPECT_TRUE(g->m_NewDealNumber.mIsValidDealNumber()) << bad;
  }
}

// The destructor still runs its save with the option off, but leaves the options out. Reading the
// entry as an optional proves that it was never written, which a fallback value could not show as
// plainly.
TEST(GameData, SaveOnExitOffWritesOnlyTheErrorFlag) {
  GameDataShell s;
  {
    auto g = s.make();
    g->m_SaveOptionsOnExit = false;
    g->m_dealSourceType = 2;
  }
  EXPECT_EQ(s.settings.mReadInt("TavikGameData", "error_Saving_data", -1), 0);
  EXPECT_FALSE(s.settings.mRead("TavikGameData", "m_dealSourceType").has_value());
}

TEST(GameData, AFailedSettingsWriteIsRecordedAndShown) {
  GameDataShell s;
  auto g = s.make();
  // Writes start to fail only after construction, so the start itself is normal and the failure
  // belongs to the save below.
  s.settings.m_FailWrites = true;
  EXPECT_FALSE(g->mSaveToRegistry());
  EXPECT_TRUE(s.shown(kSettingsNotSaved));
}

TEST(GameData, AFreshAccountGetsTheWholeDataPath) {
  GameDataShell s;
  // A home folder without ~/.local.
  ASSERT_TRUE(CreateFolder(s.dir.path() + "home"));
  s.context.m_DataRoot = s.dir.path() + "home/.local/share/";
  auto g = s.make();
  const std::string user = s.dir.path() + "home/.local/share/Vivaze Tavik 29/";
  EXPECT_EQ(g->m_UserFolder, user);
  for (const char* sub : kUserSubfolders) EXPECT_TRUE(FolderExists(user + sub)) << sub;
  EXPECT_TRUE(FileExists(user + kFirstStartMarker));
  EXPECT_TRUE(FileExists(user + "My Stats/South.txt"));
  EXPECT_TRUE(s.messages.m_Shown.empty());
}

TEST(GameData, ADataPathThatCannotBeMadeIsTold) {
  GameDataShell s;
  // A plain file stands where a folder of the path should be.
  apptest::writeFile(s.dir.path() + "home", "not a folder");
  s.context.m_DataRoot = s.dir.path() + "home/.local/share/";
  auto g = s.make();
  // Nothing below a plain file can be created, yet the user gets one message with the full path
  // rather than one for each folder. South's statistics then stay off, although they are on by
  // default.
  ASSERT_EQ(s.messages.m_Shown.size(), 1u);
  EXPECT_EQ(s.messages.m_Shown[0].rfind("The data folder " + s.dir.path() + "home/.local/share/Vivaze Tavik 29/", 0),
            0u)
      << s.messages.m_Shown[0];
  EXPECT_FALSE(g->m_PlayerStats[2].m_recording);
}

TEST(GameData, StatisticsSwitchesLoadSaveAndReset) {
  GameDataShell s;
  auto g = s.make();
  const std::string east = s.userFolder() + "My Stats/East.txt";
  ASSERT_FALSE(FileExists(east));
  // Drops any wait texts from the start, so the comparison below sees only those of the East load.
  s.messages.m_Waits.clear();
  g->m_bPlayerStats[1] = 1;
  // Setting the switch alone does nothing to the file; this call acts on it, creating the file and
  // starting the recording.
  g->mLoadPlayerStats(1);
  EXPECT_TRUE(FileExists(east));
  EXPECT_TRUE(g->m_PlayerStats[1].m_recording);
  EXPECT_EQ(s.messages.m_Waits, std::vector<std::string>{"Loading Statistics for East, please wait..."});
  EXPECT_TRUE(s.messages.m_Shown.empty());

  g->m_PlayerStats[1].mAddDeal(sDealResultRecord());
  g->m_bPlayerStats[1] = 0;
  // With the switch off, saving ends the recording but keeps the collected deal, as a separate
  // object reading the file confirms.
  g->mSavePlayerStats(1);
  EXPECT_FALSE(g->m_PlayerStats[1].m_recording);
  sPlayerStats reread;
  ASSERT_TRUE(reread.mLoadFromFile(east));
  EXPECT_EQ(reread.mDealCount(), 1);

  // A reset empties the file and leaves the seat recording, even though its switch was turned off
  // just before.
  g->mResetPlayerStats(1);
  ASSERT_TRUE(reread.mLoadFromFile(east));
  EXPECT_EQ(reread.mDealCount(), 0);
  EXPECT_TRUE(g->m_PlayerStats[1].m_recording);
  EXPECT_THROW(g->mLoadPlayerStats(4), std::out_of_range);
}

TEST(GameData, AnUnreadableStatisticsFileIsKeptAsideNotOverwritten) {
  GameDataShell s;
  // A first start creates South's file, which is then spoiled. The next start must keep the
  // spoiled text under a new name and put a readable file in its place.
  s.make().reset();
  const std::string south = s.userFolder() + "My Stats/South.txt";
  apptest::writeFile(south, "this is no statistics file");
  auto g = s.make();
  EXPECT_TRUE(s.shown("Error reading the statistics for South."));
  EXPECT_EQ(apptest::readFile(south + ".unreadable"), "this is no statistics file");
  sPlayerStats fresh;
  EXPECT_TRUE(fresh.mLoadFromFile(south));
  EXPECT_TRUE(g->m_PlayerStats[2].m_recording);
}

TEST(GameData, DefaultsTurnStatisticsToSouthOnly) {
  GameDataShell s;
  auto g = s.make();
  g->m_bPlayerStats[0] = 1;
  g->mLoadPlayerStats(0);
  // Only the switch is cleared, with no load or save call, so the defaults have to restore it
  // themselves. North is the opposite case: truly recording, and to be stopped.
  g->m_bPlayerStats[2] = 0;
  g->m_PlayerType[1] = true;
  g->m_dealSourceType = 2;
  g->mSetDefaults();
  EXPECT_EQ(g->m_bPlayerStats[0], 0);
  EXPECT_FALSE(g->m_PlayerStats[0].m_recording);
  EXPECT_EQ(g->m_bPlayerStats[2], 1);
  EXPECT_TRUE(g->m_PlayerStats[2].m_recording);
  EXPECT_FALSE(g->m_PlayerType[1]);
  EXPECT_EQ(g->m_dealSourceType, 6);
}

TEST(GameData, TournamentAndPracticeModesSaveSettingsButNotStatistics) {
  for (int mode : {6, 8}) {
    GameDataShell s;
    auto g = s.make();
    // Saving after each deal is turned off so that the deal exists in memory alone. Otherwise it
    // could reach the file before the save under test, and the count of 0 would prove nothing.
    g->m_PlayerStats[2].m_saveEachDeal = false;
    g->m_PlayerStats[2].mAddDeal(sDealResultRecord());
    g->m_GameMode = mode;
    EXPECT_TRUE(g->mSaveToRegistry());
    sPlayerStats onDisk;
    ASSERT_TRUE(onDisk.mLoadFromFile(s.userFolder() + "My Stats/South.txt"));
    EXPECT_EQ(onDisk.mDealCount(), 0) << mode;
  }
}

// Two dots in a row are refused anywhere in a name, while a single dot and accented letters are
// accepted. Cleaning swaps each unwanted character for one dash, so "../up" becomes "---up" with
// its length unchanged. Whatever cleaning returns for the last input must itself pass the name
// check.
TEST(ProfileNames, UnsafeNamesAreRefusedAndTypedNamesCleaned) {
  for (const char* bad : {"", "..", "../x", "a/b", "a\\b", "x\tz", "up..there"})
    EXPECT_FALSE(IsSafeProfileName(bad)) << bad;
  for (const char* good : {"Acol", "Std Am with Strong Two Bids", "My.profile", "Élan"})
    EXPECT_TRUE(IsSafeProfileName(good)) << good;
  EXPECT_EQ(CleanProfileName("a/b:c*d?e\"f<g>h|i\\j"), "a-b-c-d-e-f-g-h-i-j");
  EXPECT_EQ(CleanProfileName("../up"), "---up");
  EXPECT_TRUE(IsSafeProfileName(CleanProfileName("..\x01..")));
}

}  // namespace
