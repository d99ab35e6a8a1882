/*
 * Holds the game-wide settings, deal numbers and player statistics, and moves them between memory,
 * the settings store and the user's data folder. A table of rows drives loading, saving and
 * resetting of the plain settings; deal numbers and statistics files are handled by hand beside
 * it. The constructor seeds the random state and then loads, the load resolves the data folder
 * before it touches statistics, and the destructor saves when the user wants that. Old-style and
 * new-style deal numbers exclude each other, and m_UseNewDealNumbers decides which one is read,
 * drawn and written.
 */
#include "document/GameData.h"

#include <cstdlib>
#include <sstream>

#include "document/SettingsLines.h"
#include "document/GameModes.h"
#include "document/SettingsTable.h"
#include "document/UserMessages.h"
#include "document/Utilities.h"
#include "core/StringTable.h"
#include "platform/Folders.h"
#include "platform/SettingsStore.h"

namespace {
constexpr unsigned kDefaultProfileNameId = 8151;
constexpr unsigned kSeatNameId = 8037;
constexpr const char* kDataFolderNotMade =
    "The data folder %s could not be made: statistics, pair profiles and saved files will not be kept.";

// Seats run 0 North, 1 East, 2 South, 3 West, and their names must be four consecutive strings
// from kSeatNameId. The name also forms the statistics file name, so a changed string makes the
// program look for another file.
std::string seatName(int seat) { return LoadResourceString(kSeatNameId + seat); }
std::string valueName(unsigned id) { return LoadResourceString(id); }

// Scoring types 0 and 2 share method 2, types 1 and 3 share method 1, and the remaining type 4
// gives 4.
int scoreMethodOf(int scoringMethod) {
  if (scoringMethod == 0 || scoringMethod == 2) return 2;
  if (scoringMethod == 1 || scoringMethod == 3) return 1;
  return 4;
}

using D = sGameData;
// A new deal source starts with old-style numbers until the new-style flag (a later row) says
// otherwise.
void dealKindOfSource(D& g) {
  // With the flag still set from before, mSetDealKindFromSource would add the new-style offset to
  // the kind.
  g.m_UseNewDealNumbers = false;
  g.mSetDealKindFromSource();
}
void dealKindOfNewNumbers(D& g) {
  // The source row stands earlier in the table, so the source is known by now and the kind can be
  // worked out again with the new-style offset.
  if (g.m_UseNewDealNumbers) g.mSetDealKindFromSource();
}
void scoreMethodOfScoring(D& g) { g.m_ScoreMethod = scoreMethodOf(g.m_ScoringMethod); }
void tableManagerActive(D& g) { g.m_TableManagerActive = g.m_TableManagerMode; }

constexpr unsigned kAll = SETTING_EVERYWHERE, kStoredReset = SETTING_STORED | SETTING_RESET;
// Without SETTING_STORED, as another record writes the value.
constexpr unsigned kLoadedInSet = SETTING_LOADED | SETTING_IN_OPTION_SET | SETTING_RESET;

// In the order of the option-set section; the rows kept in the per-user settings only follow.
// clang-format off
const sSetting<D> kGameRows[] = {
    // field, kind, uses, key, default, min, max, label, option-set comment, then, computed default, accepts
    {&D::m_dealSourceType, SETTING_NUMBER, kAll, 8099, 6, 0, 7, 1096, "deal source", dealKindOfSource},
    {&D::m_PreferredDealer, SETTING_NUMBER, kAll, 8100, 0, 0, 4, 1111, "preferred dealer"},
    {&D::m_PreferredBestHand, SETTING_NUMBER, kAll, 8101, 0, 0, 6, 1104, "preferred best hand"},
    {&D::m_ScoringMethod, SETTING_NUMBER, kAll, 8102, 0, 0, 4, 1116, "scoring type", scoreMethodOfScoring},
    {{&D::m_PlayerType, 0}, SETTING_FLAG, kAll, 5511, 0, 0, 1, 2267, "player type[NORTH]"},
    {{&D::m_PlayerType, 1}, SETTING_FLAG, kAll, 5512, 0, 0, 1, 2269, "player type[ EAST]"},
    {{&D::m_PlayerType, 2}, SETTING_FLAG, kAll, 5513, 1, 0, 1, 2271, "player type[SOUTH]"},
    {{&D::m_PlayerType, 3}, SETTING_FLAG, kAll, 5514, 0, 0, 1, 2273, "player type[ WEST]"},
    {&D::m_NSPairProfileName, SETTING_TEXT, kAll, 5519, kDefaultProfileNameId, 0, 0, 0, "pair prof name NS",
     nullptr, nullptr, IsStorableProfileName},
    {&D::m_EWPairProfileName, SETTING_TEXT, kAll, 5520, kDefaultProfileNameId, 0, 0, 0, "pair prof name EW",
     nullptr, nullptr, IsStorableProfileName},
    {&D::m_UseNewDealNumbers, SETTING_FLAG, kAll, 5521, 0, 0, 1, 2451, "using new style deal numbers",
     dealKindOfNewNumbers},
    // The display record keeps this one; both records read it.
    {&D::m_SaveOptionsOnExit, SETTING_FLAG, kLoadedInSet, 8134, 1, 0, 1, 0, "save settings on exit",
     nullptr, nullptr, nullptr, kGuiDataSection},
    {&D::m_TableManagerMode, SETTING_FLAG, kStoredReset, 5515, 0, 0, 1, 2223, "", tableManagerActive},
    {&D::m_OnlineSimulation, SETTING_FLAG, kStoredReset, 5516, 0, 0, 1, 2224, ""},
    {&D::m_OnlineMySeat, SETTING_NUMBER, kStoredReset, 5517, 4, 0, 4, 0, ""},
    // The statistics switches change their files too: the record resets them by hand.
    {{&D::m_bPlayerStats, 0}, SETTING_FLAG, SETTING_STORED, 5522, 0, 0, 1, 0, ""},
    {{&D::m_bPlayerStats, 1}, SETTING_FLAG, SETTING_STORED, 5523, 0, 0, 1, 0, ""},
    {{&D::m_bPlayerStats, 2}, SETTING_FLAG, SETTING_STORED, 5524, 1, 0, 1, 0, ""},
    {{&D::m_bPlayerStats, 3}, SETTING_FLAG, SETTING_STORED, 5525, 0, 0, 1, 0, ""},
};
// clang-format on
}  // namespace

// The table is built on the first call and shared by load, save and reset.
const sSettingsTable<sGameData>& GameSettings() {
  static const sSettingsTable<sGameData> table{kGameDataSection, kGameRows};
  return table;
}

std::string DealNumberToString(const CVectorOfDigits& number) {
  std::ostringstream out;
  out << number;
  return out.str();
}

// Pads with leading zeros to 29 digits and cuts them into groups of 4, 5, 5, 5, 5 and 5: "123"
// becomes "N0000-00000-00000-00000-00000-00123". Digits after the 29th would be dropped.
std::string NewDealNumberText(std::string d) {
  if (d.size() < 29) d.insert(0, 29 - d.size(), '0');
  return "N" + d.substr(0, 4) + "-" + d.substr(4, 5) + "-" + d.substr(9, 5) + "-" + d.substr(14, 5) + "-" +
         d.substr(19, 5) + "-" + d.substr(24, 5);
}

std::string NewDealNumberText(const CVectorOfDigits& number) { return NewDealNumberText(DealNumberToString(number)); }

// Refuses whatever could turn a name into a path to another folder: separators and "..", besides
// control characters and the empty name.
bool IsSafeProfileName(const std::string& name) {
  if (name.empty() || name.find("..") != std::string::npos) return false;
  for (unsigned char c : name)
    if (c == '/' || c == '\\' || c < 0x20 || c == 0x7f) return false;
  return true;
}

// IsSafeProfileName must come first: it refuses the empty name, on which front() and back() are
// undefined.
bool IsStorableProfileName(const std::string& name) {
  return IsSafeProfileName(name) && name.find(';') == std::string::npos && name.front() != ' ' && name.back() != ' ';
}

// Replaces characters one for one, so the length never changes and an empty name stays empty.
std::string CleanProfileName(const std::string& name) {
  std::string out = name;
  for (size_t i = 0; i < out.size(); ++i) {
    const unsigned char c = static_cast<unsigned char>(out[i]);
    const bool bad =
        std::string("\\/:*?\"<>|").find(static_cast<char>(c)) != std::string::npos || c < 0x20 || c == 0x7f;
    // Looks at the dot before it in the original name, not in the changed copy: "a..b" becomes
    // "a.-b" and "..." becomes "---". No two dots in a row survive.
    const bool badDot = c == '.' && (i == 0 || name[i - 1] == '.');
    if (bad || badDot) out[i] = '-';
  }
  return out;
}

sGameData::sGameData(sShellContext& context, sPairProfile& workProfile, std::string& workProfileName)
    : m_Context(context), m_WorkProfile(workProfile), m_WorkProfileName(workProfileName) {
  // The mask keeps the seed non-negative. Seeding has to precede mInitialise, which already draws
  // a deal number.
  m_RandomState = static_cast<int>(m_Context.m_Clock() & 0x7fffffff);
  Ran0(&m_RandomState);
  std::srand(static_cast<unsigned>(m_RandomState));
  mInitialise();
  m_Language = 0;
}

// Leaves a flag in the store: 1 when the save failed, 0 when it succeeded or was not wanted. The
// flag is written even if the options are not saved.
sGameData::~sGameData() {
  if (!m_Context.m_Settings) return;
  const bool ok = m_SaveOptionsOnExit ? mSaveToRegistry() : true;
  m_Context.m_Settings->mWriteInt(kGameDataSection, valueName(8104), ok ? 0 : 1);
  m_Context.m_Settings->mFlush();
}

void sGameData::show(unsigned id, const std::string& argument) const {
  if (m_Context.m_Messages)
    m_Context.m_Messages->mShow(FormatText(LoadResourceString(id), argument), MESSAGE_EXCLAMATION);
}

void sGameData::resetEngineSettings(sPairProfile& p) {
  p.m_levels.mSetAll(0);
  p.m_randomCalls = false;
  p.m_specialFlag = false;
  p.m_trace = false;
  p.m_specialCode = 0;
  p.m_doubleDummyCardplay = false;
  p.m_overcallingRiskiness = 0;
  p.m_preemptingRiskiness = 0;
  p.m_openingRiskiness = 0;
  for (int i = 0; i < kOldLeadsAgainstSuitCount; ++i) p.m_aOldLeadsAgainstSuit[i] = 0;
  for (int i = 0; i < kOldLeadsAgainstNotrumpCount; ++i) p.m_aOldLeadsAgainstNotrump[i] = 0;
  for (int i = 0; i < kOldSignalChoicesCount; ++i) p.m_aOldSignalChoices[i] = 0;
}

// The screen state must be 0 before the load, because mLoadFromRegistry reads statistics only in
// that state.
void sGameData::mInitialise() {
  m_ScreenState = 0;
  m_GameMode = 0;
  resetEngineSettings(m_PairProfiles[0]);
  resetEngineSettings(m_PairProfiles[1]);
  mLoadFromRegistry();
}

int sGameData::drawDealSeed() { return Ran0(&m_RandomState); }

// Joins three draws as text, r first, then b, then a. An r above the bound is reduced: 600000000
// becomes 63552627.
CVectorOfDigits sGameData::composeRandomDealNumber(int r) {
  // There are 53644737765488792839237440000 deals. The largest r, 536447377, equals the first nine
  // digits, and the next ten, 6548879283, exceed any positive 32-bit b, so the joined number stays
  // below the total.
  if (r > 536447377) r %= 536447373;
  const int a = drawDealSeed();
  const int b = drawDealSeed();
  // With r bounded the number has at most 29 digits and stays below the number of deals.
  return CVectorOfDigits(std::to_string(r) + std::to_string(b) + std::to_string(a));
}

void sGameData::mSetDealKindFromSource() {
  // Indexed by deal source: sources 1, 5 and 6 share kind 1, and source 7 gives kind 5. A source
  // outside 0 to 7 counts as kind 1.
  static constexpr int kKinds[] = {0, 1, 2, 3, 4, 1, 1, 5};
  m_DealKind = (m_dealSourceType >= 0 && m_dealSourceType <= 7) ? kKinds[m_dealSourceType] : 1;
  if (m_UseNewDealNumbers && m_DealKind != 0) {
    // New-style kinds lie 6 above the old ones, so source 7 gives 5 + 6 = 11. Kind 0 has no
    // new-style twin and stays 0.
    m_DealKind += 6;
    m_OldDealNumber = 0;
  }
}

void sGameData::mDrawFirstDealNumber() {
  const int r = drawDealSeed();
  if (m_UseNewDealNumbers) {
    m_OldDealNumber = 0;
    m_NewDealNumber = composeRandomDealNumber(r);
  } else {
    // Old-style numbers start at 1, so a draw of 0 is replaced.
    m_OldDealNumber = r == 0 ? 1 : r;
  }
}

// Needs a settings store. The settings come first, since they choose the number style and the
// seats with statistics. The deal number set here is a random one; the stored one is read by
// mLoadDealNumbers.
void sGameData::mLoadFromRegistry() {
  LoadSettings(*m_Context.m_Settings, GameSettings(), *this);
  const int r = drawDealSeed();
  if (m_UseNewDealNumbers)
    m_NewDealNumber = composeRandomDealNumber(r);
  else
    m_OldDealNumber = r == 0 ? 1 : r;

  mResolveUserFolder(kApplicationName);
  if (m_UserFolder.empty()) return;
  bool markerPresent = false;
  createUserFoldersOnFirstStart(markerPresent);
  // Without the marker the folders could not be made ready, so no statistics file is opened.
  if (!markerPresent) return;
  for (int seat = 0; seat < 4; ++seat)
    if (m_bPlayerStats[seat] && m_ScreenState == 0) mLoadPlayerStats(seat);
}

void sGameData::mResolveUserFolder(const std::string& applicationName) {
  if (m_Context.m_DataRoot.empty()) {
    // No data folder: the start is refused with a clear message instead of ending silently.
    m_UserFolder.clear();
    // The message appears once, however often the folder is resolved.
    if (!m_StartRefused) {
      m_StartRefused = true;
      if (m_Context.m_Messages) m_Context.m_Messages->mShow(LoadResourceString(9079), MESSAGE_EXCLAMATION);
    }
    return;
  }
  m_UserFolder = WithTrailingSeparator(m_Context.m_DataRoot) + applicationName + "/";
}

void sGameData::createUserFoldersOnFirstStart(bool& markerPresent) {
  const std::string marker = m_UserFolder + kFirstStartMarker;
  if (FileExists(marker)) {
    markerPresent = true;
    return;
  }
  // On a fresh account even the folders above the data root (~/.local) may be missing.
  bool made = CreateFolderPath(m_UserFolder);
  // CreateFolder stands before the && so that each subfolder is tried even after one has failed.
  for (const char* sub : kUserSubfolders) made = CreateFolder(m_UserFolder + sub) && made;
  // The marker goes last and only after full success; a partly made folder tree is therefore tried
  // again at the next start.
  markerPresent = made && WriteFileAtomically(marker, std::string());
  if (!markerPresent && m_Context.m_Messages)
    m_Context.m_Messages->mShow(FormatText(kDataFolderNotMade, m_UserFolder), MESSAGE_EXCLAMATION);
}

// The result covers the settings only. Failed statistics files are reported to the user on their
// own and do not change it.
bool sGameData::mSaveToRegistry() {
  CSettingsStore& s = *m_Context.m_Settings;
  bool ok = SaveSettings(s, GameSettings(), *this);
  mSaveDealNumbers(false);
  // The flush comes first in the expression so that it runs even when SaveSettings failed.
  ok = s.mFlush() && ok;

  if (!ok && m_Context.m_Messages) m_Context.m_Messages->mShow(kSettingsNotSaved, MESSAGE_EXCLAMATION);

  if (GameModeRules(m_GameMode).mSavesStatistics()) {
    for (int seat = 0; seat < 4; ++seat) {
      // An empty file name marks a seat that records in memory only.
      if (!m_bPlayerStats[seat] || m_PlayerStats[seat].m_fileName.empty()) continue;
      if (m_Context.m_Messages) m_Context.m_Messages->mShowWait(FormatText(LoadResourceString(9071), seatName(seat)));
      m_PlayerStats[seat].mSave();
      mReportStatisticsErrors();
      if (m_Context.m_Messages) m_Context.m_Messages->mEndWait();
    }
  }
  return ok;
}

// With advance, the old style writes the next number but leaves m_OldDealNumber as it is, while
// the new style moves m_NewDealNumber itself.
void sGameData::mSaveDealNumbers(bool advance) {
  CSettingsStore& s = *m_Context.m_Settings;
  if (!m_UseNewDealNumbers) {
    // Counted in 64 bits, so 2147483647 + 1 does not overflow and is seen as past the end.
    long long next = static_cast<long long>(m_OldDealNumber) + (advance ? 1 : 0);
    // Past the last old-style number the series starts again at 1.
    if (next < 1 || next > 2147483647LL) next = 1;
    s.mWriteString(kSettingsSection, valueName(5527), std::to_string(next));
    return;
  }
  if (advance) {
    m_NewDealNumber.mIncrement();
    // Past the last valid deal the series begins again at 1.
    if (!m_NewDealNumber.mIsValidDealNumber()) m_NewDealNumber = CVectorOfDigits(1);
  }
  s.mWriteString(kSettingsSection, valueName(5526), DealNumberToString(m_NewDealNumber));
}

void sGameData::mLoadDealNumbers() {
  const CSettingsStore& s = *m_Context.m_Settings;
  const int r = drawDealSeed();
  if (!m_UseNewDealNumbers) {
    const int def = r == 0 ? 1 : r;
    const int v = s.mReadInt(kSettingsSection, valueName(5527), def);
    // A stored number below 1 is replaced by the random default.
    m_OldDealNumber = v >= 1 ? v : def;
    return;
  }
  m_OldDealNumber = 0;
  const CVectorOfDigits def = composeRandomDealNumber(r);
  auto text = s.mRead(kSettingsSection, valueName(5526));
  CVectorOfDigits stored = text ? CVectorOfDigits(*text) : def;
  // A stored text that is no valid deal number (no digit, zero, too large) keeps the random one.
  m_NewDealNumber = stored.mIsValidDealNumber() ? stored : def;
}

void sGameData::mSetDefaults() {
  m_ScreenState = 0;
  m_GameMode = 0;
  resetEngineSettings(m_PairProfiles[0]);
  resetEngineSettings(m_PairProfiles[1]);
  ResetSettings(GameSettings(), *this);
  const int r = drawDealSeed();
  m_OldDealNumber = r == 0 ? 1 : r;
  // The table does not reset the statistics switches, because each change must also save or load a
  // file. The defaults leave only seat 2, South, switched on.
  for (int seat : {0, 1, 3}) {
    if (!m_bPlayerStats[seat]) continue;
    m_bPlayerStats[seat] = 0;
    mSavePlayerStats(seat);
  }
  // Skipped when South is already on, so its running record is not read again.
  if (!m_bPlayerStats[2]) {
    m_bPlayerStats[2] = 1;
    mLoadPlayerStats(2);
  }
}

// --- Statistics ---

std::string sGameData::mStatsFilePath(int seat) const {
  // Callers ask for the path before they index the per-seat arrays, so a bad seat stops here.
  if (seat < 0 || seat > 3) throw std::out_of_range("CFixedLenVecPlayer4::operator[]");
  return m_UserFolder + "My Stats/" + seatName(seat) + ".txt";
}

// Starts a seat's record afresh from its file, or creates the file when there is none. If no
// usable file can be set up, the seat is left empty and not recording.
void sGameData::mLoadPlayerStats(int seat) {
  const std::string path = mStatsFilePath(seat);
  CUserMessages* msg = m_Context.m_Messages;
  if (msg) msg->mShowWait(FormatText(LoadResourceString(9070), seatName(seat)));
  sPlayerStats& store = m_PlayerStats[seat];
  store = sPlayerStats();
  m_PlayerStatsFile[seat] = path;
  bool recording = true;
  if (m_UserFolder.empty()) {
    // No data folder: the seat records in memory only.
    store.m_fileName.clear();
  } else if (FileExists(path)) {
    store.mLoadFromFile(path);
    if (store.m_lastLoad == STATS_LOAD_REPAIRED) {
      // The file was read whole but some deal fields were out of range and were replaced: the
      // history is kept, and the file as it was is kept aside.
      const std::string aside = FreeSideName(path, ".damaged");
      std::string original;
      // The copy must be taken before mSave below overwrites the damaged file with the repaired
      // history.
      if (ReadWholeFile(path, original)) WriteFileAtomically(aside, original);
      if (m_Context.m_Messages)
        m_Context.m_Messages->mShow("Some deals in the statistics for " + seatName(seat) +
                                        " were damaged and have been repaired; the file as it was is kept as " +
                                        aside + ".",
                                    MESSAGE_EXCLAMATION);
      if (!store.mSave()) show(9067, seatName(seat));
    } else if (store.m_lastLoad == STATS_LOAD_UNREADABLE) {
      store = sPlayerStats();
      show(9068, seatName(seat));
      // The unreadable file is kept aside, never overwritten by the fresh one.
      const std::string aside = FreeSideName(path, ".unreadable");
      // The new file is written only once the rename has succeeded; otherwise it would replace the
      // unreadable one.
      if (!RenameFile(path, aside) || !store.mSaveAs(path)) {
        store = sPlayerStats();
        show(9069, seatName(seat));
        recording = false;
      }
    }
  } else if (!store.mSaveAs(path)) {
    store = sPlayerStats();
    show(9069, seatName(seat));
    recording = false;
  }
  // Set last, because the assignments of a fresh sPlayerStats above would wipe these fields.
  // Without a data folder the seat records, but does not save each deal.
  store.m_recording = recording;
  store.m_saveEachDeal = recording && !store.m_fileName.empty();
  store.m_saveFailed = false;
  if (msg) msg->mEndWait();
}

// Recording stops before the save, so mCompletePendingDeals passes this seat over from now on.
void sGameData::mSavePlayerStats(int seat) {
  sPlayerStats& store = m_PlayerStats[seat];
  store.m_recording = false;
  store.m_saveEachDeal = false;
  CUserMessages* msg = m_Context.m_Messages;
  if (msg) msg->mShowWait(FormatText(LoadResourceString(9071), seatName(seat)));
  if (!store.m_fileName.empty()) store.mSave();
  mReportStatisticsErrors();
  if (msg) msg->mEndWait();
}

void sGameData::mReportStatisticsErrors() {
  for (int seat = 0; seat < 4; ++seat) {
    if (!m_PlayerStats[seat].m_saveFailed) continue;
    // Cleared before the message, so one failure is reported once.
    m_PlayerStats[seat].m_saveFailed = false;
    show(9067, seatName(seat));
  }
}

void sGameData::mCompletePendingDeals(const sDealResultRecord& result) {
  for (int seat = 0; seat < 4; ++seat)
    if (m_PlayerStats[seat].m_recording) m_PlayerStats[seat].mAddPendingDeal(result);
  mReportStatisticsErrors();
}

// Deletes the file so that mLoadPlayerStats creates an empty one. If the deletion fails, the user
// is told and the old file is loaded again.
void sGameData::mResetPlayerStats(int seat) {
  const std::string path = mStatsFilePath(seat);
  m_PlayerStatsFile[seat] = path;
  if (FileExists(path) && !RemoveFile(path) && m_Context.m_Messages)
    m_Context.m_Messages->mShow(LoadResourceString(7812), MESSAGE_PLAIN);
  mLoadPlayerStats(seat);
}
