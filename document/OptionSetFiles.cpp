// Option-set files (".opt"): the game settings section, written first (replacing the file), and
// the display settings section, appended to it. Each file is replaced whole, never left
// half-written.

#include "document/GameData.h"
#include "document/GuiData.h"
#include "document/SettingsLines.h"
#include "document/UserMessages.h"
#include "core/StringTable.h"
#include "platform/Folders.h"

#include <memory>

namespace {
constexpr unsigned kErrorReadingOptions = 2552, kWrongVersion = 2553;
const char* const kSeatWords[] = {"NORTH", " EAST", "SOUTH", " WEST"};

void showMessage(const sShellContext& c, unsigned id) {
  if (c.m_Messages) c.m_Messages->mShow(LoadResourceString(id), MESSAGE_EXCLAMATION);
}

// Opens the file, checks the version line and moves past the section marker; the caller's
// reader then takes the value lines. A failure shows its message and gives null.
std::unique_ptr<CSettingsLineReader> openSection(const sShellContext& c, const std::string& path,
                                                 const std::string& marker) {
  std::string text;
  if (!ReadWholeFile(path, text)) {
    showMessage(c, kErrorReadingOptions);
    return nullptr;
  }
  auto lines = std::make_unique<CSettingsLineReader>(text);
  std::string first;
  int version = 0;
  if (!lines->mNext(first)) {
    showMessage(c, kErrorReadingOptions);
    return nullptr;
  }
  if (!SettingsLineValue(first, version) || version != kOptionSetVersion) {
    showMessage(c, kWrongVersion);
    return nullptr;
  }
  // The first line is tested for the marker too.
  if (!IsSettingsMarkerLine(first, marker) && !lines->mSkipPast(marker)) {
    showMessage(c, kErrorReadingOptions);
    return nullptr;
  }
  return lines;
}

struct sSectionReader {
  const sShellContext& m_Context;
  std::unique_ptr<CSettingsLineReader> m_Lines;
  bool m_Failed = false;
  // The next value line; on a missing line the message is shown once and every later read fails.
  bool mValue(int& v) {
    std::string line;
    if (m_Failed || !m_Lines->mNext(line)) return fail();
    int read = 0;
    if (SettingsLineValue(line, read)) v = read;
    return true;
  }
  bool mRanged(int& field, int lo, int hi) {
    int v = field;
    if (!mValue(v)) return false;
    if (v >= lo && v <= hi) field = v;
    return true;
  }
  bool mFlag(bool& field) {
    int v = field ? 1 : 0;
    if (!mValue(v)) return false;
    field = v != 0;
    return true;
  }
  bool mText(std::string& t) {
    std::string line;
    if (m_Failed || !m_Lines->mNext(line)) return fail();
    t = SettingsLineText(line);
    return true;
  }
  bool fail() {
    if (!m_Failed) showMessage(m_Context, kErrorReadingOptions);
    m_Failed = true;
    return false;
  }
};
}  // namespace

bool sGameData::mWriteToFile(const std::string& path) const {
  // A name the file cannot carry would read back as another one: nothing is written.
  if (!IsStorableProfileName(m_NSPairProfileName) || !IsStorableProfileName(m_EWPairProfileName)) return false;
  std::string t;
  t += SettingsLine(kOptionSetVersion, "options file version number");
  t += kSettingsLineEnd;
  t += std::string("#START GD SECTION") + kSettingsLineEnd;
  t += SettingsLine(m_dealSourceType, "deal source");
  t += SettingsLine(m_PreferredDealer, "preferred dealer");
  t += SettingsLine(m_PreferredBestHand, "preferred best hand");
  t += SettingsLine(m_ScoringMethod, "scoring type");
  for (int seat = 0; seat < 4; ++seat)
    t += SettingsLine(m_PlayerType[seat] ? 1 : 0, std::string("player type[") + kSeatWords[seat] + "]");
  t += SettingsLine(m_NSPairProfileName, "pair prof name NS");
  t += SettingsLine(m_EWPairProfileName, "pair prof name EW");
  t += SettingsLine(m_UseNewDealNumbers ? 1 : 0, "using new style deal numbers");
  t += SettingsLine(m_SaveOptionsOnExit ? 1 : 0, "save settings on exit");
  t += std::string("#end GD section") + kSettingsLineEnd;
  t += kSettingsLineEnd;
  return WriteFileAtomically(path, t);
}

bool sGameData::mReadFromFile(const std::string& path) {
  sSectionReader in{m_Context, openSection(m_Context, path, "#START GD SECTION")};
  if (!in.m_Lines) return false;
  // Each value is stored as soon as it is read; a value outside its range keeps the current one.
  if (!in.mRanged(m_dealSourceType, 0, 7)) return false;
  m_UseNewDealNumbers = false;
  mSetDealKindFromSource();
  if (!in.mRanged(m_PreferredDealer, 0, 4) || !in.mRanged(m_PreferredBestHand, 0, 6)) return false;
  if (!in.mRanged(m_ScoringMethod, 0, 4)) return false;
  m_ScoreMethod = (m_ScoringMethod == 0 || m_ScoringMethod == 2)   ? 2
                  : (m_ScoringMethod == 1 || m_ScoringMethod == 3) ? 1
                                                                   : 4;
  for (int seat = 0; seat < 4; ++seat) {
    bool human = m_PlayerType[seat];
    if (!in.mFlag(human)) return false;
    m_PlayerType[seat] = human;
  }
  for (std::string* name : {&m_NSPairProfileName, &m_EWPairProfileName}) {
    std::string read;
    if (!in.mText(read)) return false;
    // A name that would leave the profile folder keeps the current one.
    if (IsSafeProfileName(read)) *name = read;
  }
  if (!in.mFlag(m_UseNewDealNumbers)) return false;
  if (m_UseNewDealNumbers) mSetDealKindFromSource();
  if (!in.mFlag(m_SaveOptionsOnExit)) return false;
  return true;
}

bool sGuiData::mWriteToFile(const std::string& path) const {
  std::string t;
  // The game settings section is already in the file; this section follows it.
  if (FileExists(path) && !ReadWholeFile(path, t)) return false;
  auto flag = [&](bool v, const char* comment) { t += SettingsLine(v ? 1 : 0, comment); };
  auto value = [&](long long v, const char* comment) { t += SettingsLine(v, comment); };
  t += std::string("#START GUI SECTION") + kSettingsLineEnd;
  flag(m_ToolbarShowing, "toolbar showing");
  flag(m_StatusBarShowing, "statusbar showing");
  value(m_CardFaces, "card faces");
  value(static_cast<unsigned>(m_TableColor), "table color");
  value(static_cast<unsigned>(m_TableTextColor), "table text color");
  value(static_cast<unsigned>(m_HighlightColor), "highlight color");
  value(static_cast<unsigned>(m_CardBackColor), "cardback color");
  flag(m_ShowNorthDummyStyle, "show North dummy style");
  flag(m_PauseAfterTrick, "pause after trick");
  value(m_HintDisplay, "hint display");
  value(m_DisplayTavikThinking, "display tavik thinking");
  flag(m_ShowAlerts, "display alerts");
  flag(m_ShowAnnounce, "announce bids");
  flag(m_PplDisplayAuction, "ppl display auction when loading");
  flag(m_PplDisplayPlay, "ppl display play when loading");
  flag(m_PplDisplayAllHands, "ppl display all hands when loading");
  flag(m_SoundGreetings, "sound greetings");
  flag(m_SoundBidsAndPlays, "sound bids and plays");
  flag(m_SoundHints, "sound hints");
  flag(m_DRInvisible, "duplicate replay invisible");
  flag(m_DRImmediate, "duplicate replay immediate");
  value(m_Delay, "delay");
  flag(m_AAutoPlayQuick, "always auto play quick");
  flag(m_ABidForContract, "always bid for contract");
  flag(m_ADoNotRotateHands, "do not rotate hands");
  flag(m_AAutoPlaySingletons, "always auto play singletons");
  flag(m_ADoNotDisplayArrow, "do not display arrow");
  flag(m_SaveOptionsOnExit, "save settings on exit");
  const char* const pictures[] = {"picture index of NORTH player", "picture index of  EAST player",
                                  "picture index of SOUTH player", "picture index of  WEST player"};
  for (int seat = 0; seat < 4; ++seat) value(m_ProfPictIndex[seat], pictures[seat]);
  t += std::string("#end GUI section") + kSettingsLineEnd;
  return WriteFileAtomically(path, t);
}

bool sGuiData::mReadFromFile(const std::string& path) {
  sSectionReader in{m_Context, openSection(m_Context, path, "#START GUI SECTION")};
  if (!in.m_Lines) return false;
  constexpr int kColour = 0xFFFFFF;
  const bool ok = in.mFlag(m_ToolbarShowing) && in.mFlag(m_StatusBarShowing) && in.mRanged(m_CardFaces, 0, 7) &&
                  in.mRanged(m_TableColor, 0, kColour) && in.mRanged(m_TableTextColor, 0, kColour) &&
                  in.mRanged(m_HighlightColor, 0, kColour) && in.mRanged(m_CardBackColor, 0, kColour) &&
                  in.mFlag(m_ShowNorthDummyStyle) && in.mFlag(m_PauseAfterTrick) && in.mRanged(m_HintDisplay, 0, 3) &&
                  in.mRanged(m_DisplayTavikThinking, 0, 1) && in.mFlag(m_ShowAlerts) && in.mFlag(m_ShowAnnounce) &&
                  in.mFlag(m_PplDisplayAuction) && in.mFlag(m_PplDisplayPlay) && in.mFlag(m_PplDisplayAllHands) &&
                  in.mFlag(m_SoundGreetings) && in.mFlag(m_SoundBidsAndPlays) && in.mFlag(m_SoundHints) &&
                  in.mFlag(m_DRInvisible) && in.mFlag(m_DRImmediate) && in.mRanged(m_Delay, 0, 60000) &&
                  in.mFlag(m_AAutoPlayQuick) && in.mFlag(m_ABidForContract) && in.mFlag(m_ADoNotRotateHands) &&
                  in.mFlag(m_AAutoPlaySingletons) && in.mFlag(m_ADoNotDisplayArrow) && in.mFlag(m_SaveOptionsOnExit);
  if (!ok) return false;
  for (int seat = 0; seat < 4; ++seat) {
    int v = m_ProfPictIndex[seat];
    if (!in.mRanged(v, 0, 14)) return false;
    m_ProfPictIndex[seat] = v;
  }
  return true;
}
