#pragma once
// The game settings record: who plays which seat, both partnerships' pair profiles and their
// names, where deals come from and how they are numbered, dealer, best hand, scoring, the
// per-seat statistics, and the user's data folder. It reads its values from the per-user
// settings when it is built and writes them back when it is destroyed (when the user chose to
// save options on exit). It also loads and saves the pair-profile, per-side and option-set files.

#include <string>

#include "document/PlayerStats.h"
#include "document/ShellContext.h"
#include "core/FixedLenVec.h"
#include "core/VectorOfDigits.h"
#include "profile/PairProfile.h"

inline constexpr const char* kGameDataSection = "TavikGameData";
inline constexpr const char* kGuiDataSection = "TavikGuiData";
inline constexpr const char* kSettingsSection = "Settings";
inline constexpr const char* kApplicationName = "Vivaze Tavik 29";
inline constexpr int kOptionSetVersion = 210000;

// The subfolders of the user's data folder, in the order they are created.
inline constexpr const char* kUserSubfolders[] = {"My Stats",        "My Pair Profiles",    "My Generated Deals",
                                                  "My Saved Deals",  "My Saved Matches",    "My Saved Option Sets",
                                                  "My Saved Scores", "My Tournament Scores"};
// Its presence means the folders exist.
inline constexpr const char* kFirstStartMarker = "My Saved Scores/bsystem.txt";

// The decimal text of a deal number, most significant digit first.
std::string DealNumberToString(const CVectorOfDigits& number);
// The deal number text the user reads, copies and prints: the decimal digits padded on the left
// with "0" to 29 and grouped as "N" and 4 digits, then five groups of 5 after "-" (deal number 1
// reads N0000-00000-00000-00000-00000-00001).
std::string NewDealNumberText(std::string digits);
std::string NewDealNumberText(const CVectorOfDigits& number);

// A profile name as a file name may use it: not empty, no path separator, no "..", no control
// character. Names from files and settings that fail are refused.
bool IsSafeProfileName(const std::string& name);
// A safe name that the option-set files can also carry on their one-value lines: no ";" (where
// a line's comment begins) and no blank at either end (which the readers trim). New profiles
// must have such a name; profiles already saved under another one still load. The game settings
// take only such a name from the settings store and from option sets, so whatever they read an
// option set can write again.
bool IsStorableProfileName(const std::string& name);
// A typed name made safe: every character a file name may not hold (\ / : * ? " < > | and the
// control characters) becomes a hyphen, and so does a dot that starts the name or follows a dot.
std::string CleanProfileName(const std::string& name);

struct sGameData;
template <class R>
struct sSettingsTable;

// The record's settings, one row each (SettingsTable.h): what is loaded, saved, reset and kept
// in option sets, with the labels and ranges the options pages show.
const sSettingsTable<sGameData>& GameSettings();

struct sGameData {
  sGameData(sShellContext& context, sPairProfile& workProfile, std::string& workProfileName);
  ~sGameData();
  sGameData(const sGameData&) = delete;
  sGameData& operator=(const sGameData&) = delete;

  void mInitialise();
  void mSetDefaults();
  void mLoadFromRegistry();
  bool mSaveToRegistry();
  void mSaveDealNumbers(bool advance);
  void mLoadDealNumbers();
  void mResolveUserFolder(const std::string& applicationName);

  // Statistics of one seat (0..3).
  void mLoadPlayerStats(int seat);
  void mSavePlayerStats(int seat);
  void mResetPlayerStats(int seat);
  std::string mStatsFilePath(int seat) const;
  // Shows "Error saving the statistics for ..." for every seat whose store failed a write since
  // the last call (the store's error flag), and clears the flags.
  void mReportStatisticsErrors();
  // A pair result (matchpoints, Butler or cross-IMPs) completes the oldest waiting deal of every
  // recording seat.
  void mCompletePendingDeals(const sDealResultRecord& result);

  // Pair-profile files: the loader fills the working profile, the writers write it.
  bool mLoadPairProfile(const std::string& name, int side, bool nameIsPath);
  bool mLoadSideSettings(const std::string& path, int side);
  bool mSaveSideSettings(const std::string& name, int side);
  // True when written; `usedName` (when given) then receives the name the card was stored
  // under, which differs from `name` after the user was asked for another one.
  bool mSavePairProfile(const std::string& name, bool overwriteWithoutAsking, std::string* usedName = nullptr);
  std::string mUserProfileFolder() const { return m_UserFolder + "My Pair Profiles/"; }
  std::string mShippedProfileFolder() const { return m_Context.m_ProgramFolder + "PairProfiles/"; }

  // Option sets: this record's section (the file is replaced) and its reader. The section's text
  // is the version line and the game section; false when a profile name cannot be carried.
  bool mOptionSetText(std::string& text) const;
  bool mWriteToFile(const std::string& path) const;
  bool mReadFromFile(const std::string& path);

  // Deal kind from the deal source (and the new-style numbers flag).
  void mSetDealKindFromSource();
  // A new random first deal: the old-style number (1 for a drawn 0), or with new-style numbers
  // the new-style number and an old-style 0.
  void mDrawFirstDealNumber();

  // --- Fields ---
  int m_ScreenState = 0;
  int m_GameMode = 0;
  CFixedLenVecPlayer4<bool> m_PlayerType{false};
  CFixedLenVecPartnership2<sPairProfile> m_PairProfiles;
  std::string m_NSPairProfileName;
  std::string m_EWPairProfileName;
  bool m_TableManagerMode = false;
  bool m_TableManagerActive = false;
  bool m_OnlineSimulation = false;
  int m_OnlineMySeat = 4;
  int m_dealSourceType = 6;
  int m_DealKind = 1;
  int m_OldDealNumber = 1;
  CVectorOfDigits m_NewDealNumber{0};
  int m_PreferredDealer = 0;
  int m_PreferredBestHand = 0;
  int m_ScoringMethod = 0;
  int m_ScoreMethod = 2;
  bool m_SaveOptionsOnExit = true;
  int m_Language = 0;
  int m_RandomState = 0;
  bool m_UseNewDealNumbers = false;
  CFixedLenVecPlayer4<int> m_bPlayerStats{0};
  CFixedLenVecPlayer4<sPlayerStats> m_PlayerStats;
  CFixedLenVecPlayer4<std::string> m_PlayerStatsFile;
  std::string m_UserFolder;

  // Set when the start must be refused (no user data folder); the message was shown.
  bool m_StartRefused = false;

  sShellContext& m_Context;
  sPairProfile& m_WorkProfile;
  std::string& m_WorkProfileName;

 private:
  void resetEngineSettings(sPairProfile& profile);
  int drawDealSeed();
  CVectorOfDigits composeRandomDealNumber(int r);
  void createUserFoldersOnFirstStart(bool& markerPresent);
  void show(unsigned id, const std::string& argument = std::string()) const;
};

// Deletes a user profile's files after asking: the ".kvp" and both per-side files.
bool DeletePairProfileFiles(sGameData& gameData, const std::string& name);
