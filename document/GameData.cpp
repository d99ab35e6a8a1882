#include "document/GameData.h"

#include <cstdlib>
#include <sstream>

#include "document/SettingsLines.h"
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

std::string seatName(int seat) { return LoadResourceString(kSeatNameId + seat); }
std::string valueName(unsigned id) { return LoadResourceString(id); }

int scoreMethodOf(int scoringMethod) {
  if (scoringMethod == 0 || scoringMethod == 2) return 2;
  if (scoringMethod == 1 || scoringMethod == 3) return 1;
  return 4;
}
}  // namespace

std::string DealNumberToString(const CVectorOfDigits& number) {
  std::ostringstream out;
  out << number;
  return out.str();
}

bool IsSafeProfileName(const std::string& name) {
  if (name.empty() || name.find("..") != std::string::npos) return false;
  for (unsigned char c : name)
    if (c == '/' || c == '\\' || c < 0x20 || c == 0x7f) return false;
  return true;
}

bool IsStorableProfileName(const std::string& name) {
  return IsSafeProfileName(name) && name.find(';') == std::string::npos && name.front() != ' ' && name.back() != ' ';
}

std::string CleanProfileName(const std::string& name) {
  std::string out = name;
  for (size_t i = 0; i < out.size(); ++i) {
    const unsigned char c = static_cast<unsigned char>(out[i]);
    const bool bad =
        std::string("\\/:*?\"<>|").find(static_cast<char>(c)) != std::string::npos || c < 0x20 || c == 0x7f;
    const bool badDot = c == '.' && (i == 0 || name[i - 1] == '.');
    if (bad || badDot) out[i] = '-';
  }
  return out;
}

sGameData::sGameData(sShellContext& context, sPairProfile& workProfile, std::string& workProfileName)
    : m_Context(context), m_WorkProfile(workProfile), m_WorkProfileName(workProfileName) {
  m_RandomState = static_cast<int>(m_Context.m_Clock() & 0x7fffffff);
  Ran0(&m_RandomState);
  std::srand(static_cast<unsigned>(m_RandomState));
  mInitialise();
  m_Language = 0;
}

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

void sGameData::mInitialise() {
  m_ScreenState = 0;
  m_GameMode = 0;
  resetEngineSettings(m_PairProfiles[0]);
  resetEngineSettings(m_PairProfiles[1]);
  mLoadFromRegistry();
}

int sGameData::drawDealSeed() { return Ran0(&m_RandomState); }

CVectorOfDigits sGameData::composeRandomDealNumber(int r) {
  if (r > 536447377) r %= 536447373;
  const int a = drawDealSeed();
  const int b = drawDealSeed();
  // With r bounded the number has at most 29 digits and stays below the number of deals.
  return CVectorOfDigits(std::to_string(r) + std::to_string(b) + std::to_string(a));
}

void sGameData::mSetDealKindFromSource() {
  static constexpr int kKinds[] = {0, 1, 2, 3, 4, 1, 1, 5};
  m_DealKind = (m_dealSourceType >= 0 && m_dealSourceType <= 7) ? kKinds[m_dealSourceType] : 1;
  if (m_UseNewDealNumbers && m_DealKind != 0) {
    m_DealKind += 6;
    m_OldDealNumber = 0;
  }
}

void sGameData::mLoadFromRegistry() {
  const CSettingsStore& s = *m_Context.m_Settings;
  // A value outside its range keeps the default, as a missing one does.
  auto ranged = [&](const char* section, unsigned id, int def, int lo, int hi) {
    const int v = s.mReadInt(section, valueName(id), def);
    return (v < lo || v > hi) ? def : v;
  };
  auto flag = [&](const char* section, unsigned id, int def) { return s.mReadInt(section, valueName(id), def) != 0; };
  auto profileName = [&](unsigned id) {
    const std::string n = s.mReadString(kGameDataSection, valueName(id), LoadResourceString(kDefaultProfileNameId));
    return IsSafeProfileName(n) ? n : LoadResourceString(kDefaultProfileNameId);
  };

  m_UseNewDealNumbers = flag(kGameDataSection, 5521, 0);
  m_dealSourceType = ranged(kGameDataSection, 8099, 6, 0, 7);
  mSetDealKindFromSource();
  const int r = drawDealSeed();
  if (m_UseNewDealNumbers)
    m_NewDealNumber = composeRandomDealNumber(r);
  else
    m_OldDealNumber = r == 0 ? 1 : r;

  m_PreferredDealer = ranged(kGameDataSection, 8100, 0, 0, 4);
  m_PreferredBestHand = ranged(kGameDataSection, 8101, 0, 0, 6);
  m_ScoringMethod = ranged(kGameDataSection, 8102, 0, 0, 4);
  m_ScoreMethod = scoreMethodOf(m_ScoringMethod);

  for (int seat = 0; seat < 4; ++seat) m_PlayerType[seat] = flag(kGameDataSection, 5511 + seat, seat == 2 ? 1 : 0);
  m_TableManagerMode = flag(kGameDataSection, 5515, 0);
  m_TableManagerActive = m_TableManagerMode;
  m_OnlineSimulation = flag(kGameDataSection, 5516, 0);
  m_OnlineMySeat = ranged(kGameDataSection, 5517, 4, 0, 4);
  m_NSPairProfileName = profileName(5519);
  m_EWPairProfileName = profileName(5520);
  m_SaveOptionsOnExit = flag(kGuiDataSection, 8134, 1);
  for (int seat = 0; seat < 4; ++seat)
    m_bPlayerStats[seat] = flag(kGameDataSection, 5522 + seat, seat == 2 ? 1 : 0) ? 1 : 0;

  mResolveUserFolder(kApplicationName);
  if (m_UserFolder.empty()) return;
  bool markerPresent = false;
  createUserFoldersOnFirstStart(markerPresent);
  if (!markerPresent) return;
  for (int seat = 0; seat < 4; ++seat)
    if (m_bPlayerStats[seat] && m_ScreenState == 0) mLoadPlayerStats(seat);
}

void sGameData::mResolveUserFolder(const std::string& applicationName) {
  if (m_Context.m_DataRoot.empty()) {
    // No data folder: the start is refused with a clear message instead of ending silently.
    m_UserFolder.clear();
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
  for (const char* sub : kUserSubfolders) made = CreateFolder(m_UserFolder + sub) && made;
  markerPresent = made && WriteFileAtomically(marker, std::string());
  if (!markerPresent && m_Context.m_Messages)
    m_Context.m_Messages->mShow(FormatText(kDataFolderNotMade, m_UserFolder), MESSAGE_EXCLAMATION);
}

bool sGameData::mSaveToRegistry() {
  CSettingsStore& s = *m_Context.m_Settings;
  bool ok = true;
  auto put = [&](const char* section, unsigned id, int v) { ok = s.mWriteInt(section, valueName(id), v) && ok; };
  put(kGameDataSection, 8099, m_dealSourceType);
  put(kGameDataSection, 8100, m_PreferredDealer);
  put(kGameDataSection, 8101, m_PreferredBestHand);
  put(kGameDataSection, 8102, m_ScoringMethod);
  for (int seat = 0; seat < 4; ++seat) put(kGameDataSection, 5511 + seat, m_PlayerType[seat] ? 1 : 0);
  put(kGameDataSection, 5515, m_TableManagerMode ? 1 : 0);
  put(kGameDataSection, 5516, m_OnlineSimulation ? 1 : 0);
  put(kGameDataSection, 5517, m_OnlineMySeat);
  ok = s.mWriteString(kGameDataSection, valueName(5519), m_NSPairProfileName) && ok;
  ok = s.mWriteString(kGameDataSection, valueName(5520), m_EWPairProfileName) && ok;
  put(kGameDataSection, 5521, m_UseNewDealNumbers ? 1 : 0);
  for (int seat = 0; seat < 4; ++seat) put(kGameDataSection, 5522 + seat, m_bPlayerStats[seat] ? 1 : 0);
  mSaveDealNumbers(false);
  ok = s.mFlush() && ok;

  if (!ok && m_Context.m_Messages) m_Context.m_Messages->mShow(kSettingsNotSaved, MESSAGE_EXCLAMATION);

  if (m_GameMode != 6 && m_GameMode != 8) {
    for (int seat = 0; seat < 4; ++seat) {
      if (!m_bPlayerStats[seat] || m_PlayerStats[seat].m_FileName.empty()) continue;
      if (m_Context.m_Messages) m_Context.m_Messages->mShowWait(FormatText(LoadResourceString(9071), seatName(seat)));
      m_PlayerStats[seat].mSave();
      mReportStatisticsErrors();
      if (m_Context.m_Messages) m_Context.m_Messages->mEndWait();
    }
  }
  return ok;
}

void sGameData::mSaveDealNumbers(bool advance) {
  CSettingsStore& s = *m_Context.m_Settings;
  if (!m_UseNewDealNumbers) {
    long long next = static_cast<long long>(m_OldDealNumber) + (advance ? 1 : 0);
    // Past the last old-style number the series starts again at 1.
    if (next < 1 || next > 2147483647LL) next = 1;
    s.mWriteString(kSettingsSection, valueName(5527), std::to_string(next));
    return;
  }
  if (advance) {
    m_NewDealNumber.mIncrement();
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
  m_dealSourceType = 6;
  m_DealKind = 1;
  m_UseNewDealNumbers = false;
  const int r = drawDealSeed();
  m_OldDealNumber = r == 0 ? 1 : r;
  m_PreferredDealer = 0;
  m_PreferredBestHand = 0;
  m_ScoringMethod = 0;
  m_ScoreMethod = 2;
  for (int seat = 0; seat < 4; ++seat) m_PlayerType[seat] = seat == 2;
  for (int seat : {0, 1, 3}) {
    if (!m_bPlayerStats[seat]) continue;
    m_bPlayerStats[seat] = 0;
    mSavePlayerStats(seat);
  }
  if (!m_bPlayerStats[2]) {
    m_bPlayerStats[2] = 1;
    mLoadPlayerStats(2);
  }
  m_TableManagerMode = false;
  m_TableManagerActive = false;
  m_OnlineSimulation = false;
  m_OnlineMySeat = 4;
  m_NSPairProfileName = LoadResourceString(kDefaultProfileNameId);
  m_EWPairProfileName = LoadResourceString(kDefaultProfileNameId);
  m_SaveOptionsOnExit = true;
}

// --- Statistics ---

std::string sGameData::mStatsFilePath(int seat) const {
  if (seat < 0 || seat > 3) throw std::out_of_range("CFixedLenVecPlayer4::operator[]");
  return m_UserFolder + "My Stats/" + seatName(seat) + ".txt";
}

void sGameData::mLoadPlayerStats(int seat) {
  const std::string path = mStatsFilePath(seat);
  CUserMessages* msg = m_Context.m_Messages;
  if (msg) msg->mShowWait(FormatText(LoadResourceString(9070), seatName(seat)));
  CPlayerStats& store = m_PlayerStats[seat];
  store = CPlayerStats();
  m_PlayerStatsFile[seat] = path;
  if (m_UserFolder.empty()) {
    // No data folder: the seat records in memory only.
    store.m_FileName.clear();
  } else if (FileExists(path)) {
    if (!store.mLoad(path)) {
      store = CPlayerStats();
      show(9068, seatName(seat));
      // The unreadable file is kept aside, never overwritten by the fresh one.
      const std::string aside = FreeSideName(path, ".unreadable");
      if (RenameFile(path, aside) && store.mSaveAs(path)) {
        // a fresh, valid file is in place
      } else {
        store = CPlayerStats();
        store.m_FileName.clear();
        show(9069, seatName(seat));
      }
    }
  } else if (!store.mSaveAs(path)) {
    store = CPlayerStats();
    store.m_FileName = path;
    show(9069, seatName(seat));
  }
  store.m_Recording = true;
  store.m_WriteAfterEveryDeal = true;
  if (msg) msg->mEndWait();
}

void sGameData::mSavePlayerStats(int seat) {
  CPlayerStats& store = m_PlayerStats[seat];
  store.m_Recording = false;
  store.m_WriteAfterEveryDeal = false;
  CUserMessages* msg = m_Context.m_Messages;
  if (msg) msg->mShowWait(FormatText(LoadResourceString(9071), seatName(seat)));
  store.mSave();
  mReportStatisticsErrors();
  if (msg) msg->mEndWait();
}

void sGameData::mReportStatisticsErrors() {
  for (int seat = 0; seat < 4; ++seat) {
    if (!m_PlayerStats[seat].m_Error) continue;
    m_PlayerStats[seat].m_Error = false;
    show(9067, seatName(seat));
  }
}

void sGameData::mResetPlayerStats(int seat) {
  const std::string path = mStatsFilePath(seat);
  m_PlayerStatsFile[seat] = path;
  if (FileExists(path) && !RemoveFile(path) && m_Context.m_Messages)
    m_Context.m_Messages->mShow(LoadResourceString(7812), MESSAGE_PLAIN);
  mLoadPlayerStats(seat);
}
