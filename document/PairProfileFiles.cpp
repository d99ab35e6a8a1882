// The pair-profile files of the game settings record: the ".kvp" profile file (conventions,
// rest of profile, new signals) and the per-side ".kvl" file (levels, double-dummy play and the
// point-counting method of one side).

#include <sstream>

#include "document/GameData.h"
#include "document/SettingsLines.h"
#include "document/UserMessages.h"
#include "core/StringTable.h"
#include "platform/Folders.h"
#include "profile/BiddingConventionTables.h"
#include "profile/PairProfileSections.h"

namespace {
const char* const kConventionsInError =
    "The Convention Card you are trying to load contains an error.\n\nThe default convention card is going to be "
    "loaded instead.";
const char* const kErrorReadingProfile = "Error reading %s profile!";
const char* const kProfileExists =
    "The profile \"%s\" already exists, please enter a new name for the edited profile or select cancel to "
    "disregard the changes.";
const char* const kOverwrite = "Are you sure you want to overwrite %s profile?";
const char* const kDefaultNotDeletable =
    "The profile:\"%s\" is one of the default profiles in the program and can not be deleted!";
const char* const kDelete = "Are you sure you want to delete %s profile?";
const char* const kSideFileNotFound = "Corresponding profile file not found!";
const char* const kErrorWritingProfile = "Error writing profile %s to file!";
const char* const kNameNotUsable =
    "The profile name \"%s\" cannot be used: please enter a name that is not empty and holds no \"..\".";
const char* const kNameNotStorable =
    "The profile name \"%s\" cannot be used: a name may not hold \";\" nor begin or end with a blank.";
constexpr int kMaxLevel = 1000;  // a level above this is no setting of ours

const char* sideSuffix(int side) { return side == 0 ? "-ns.kvl" : "-ew.kvl"; }

int pointMethodLine(const sPairProfile& p) {
  const int slot = p.m_biddingConventions.m_aSlotValues[ConvSlot::POINT_COUNTING_METHOD];
  return (slot >= ConvValue::LONG_SUIT_POINT_COUNT && slot <= ConvValue::LONG_SUIT_POINT_COUNT + 3)
             ? slot - ConvValue::LONG_SUIT_POINT_COUNT
             : 1;
}

void setPointMethod(sPairProfile& p, int method) {
  try {
    p.m_biddingConventions.mSetConvention(ConvSlot::POINT_COUNTING_METHOD, ConvValue::LONG_SUIT_POINT_COUNT + method,
                                          true);
  } catch (...) {
    // A refused value leaves the slot as it was.
  }
}

std::string sideFileText(const sPairProfile& p) {
  std::string text;
  for (int t = 0; t < 12; ++t)
    text += SettingsLine(p.m_levels.m_aPlayLevelPerTrick[t], "play level trick " + std::to_string(t));
  text += SettingsLine(p.m_levels.m_biddingLevel, "bidding level");
  text += SettingsLine(p.m_levels.m_openingLeadLevel, "opening lead level");
  text += SettingsLine(p.m_doubleDummyCardplay ? 1 : 0, "double dummy cardplay");
  text += SettingsLine(pointMethodLine(p), "point method count 0-long, 1-short, 2-french, 3-german");
  return text;
}

// Reads the 16 lines into the profile; false when a line is missing. A level outside its
// range, or a point method other than 0..3, keeps the profile's value.
bool readSideFile(const std::string& text, sPairProfile& p) {
  CSettingsLineReader in(text);
  int values[16];
  bool fits[16];
  std::string line;
  for (int i = 0; i < 16; ++i) {
    if (!in.mNext(line)) return false;
    values[i] = 0;
    fits[i] = SettingsLineValue(line, values[i]);
  }
  auto level = [&](int i, int& field) {
    if (fits[i] && values[i] >= 0 && values[i] <= kMaxLevel) field = values[i];
  };
  for (int t = 0; t < 12; ++t) level(t, p.m_levels.m_aPlayLevelPerTrick[t]);
  level(12, p.m_levels.m_biddingLevel);
  level(13, p.m_levels.m_openingLeadLevel);
  if (fits[14]) p.m_doubleDummyCardplay = values[14] != 0;
  if (fits[15] && values[15] >= 0 && values[15] <= 3) setPointMethod(p, values[15]);
  return true;
}

std::string baseNameOf(const std::string& path, size_t cut) {
  size_t slash = path.find_last_of('/');
  std::string base = slash == std::string::npos ? path : path.substr(slash + 1);
  if (base.size() > cut) base.resize(base.size() - cut);
  return base;
}
}  // namespace

bool sGameData::mLoadSideSettings(const std::string& path, int side) {
  if (side < 0 || side > 1) throw std::out_of_range("CFixedLenVecPartnership2::operator[]");
  if (!FileExists(path)) {
    // A missing per-side file is made from this side's current settings.
    m_WorkProfile.m_levels = m_PairProfiles[side].m_levels;
    m_WorkProfile.m_doubleDummyCardplay = false;
    setPointMethod(m_WorkProfile, ConvValue::SHORT_SUIT_POINT_COUNT - ConvValue::LONG_SUIT_POINT_COUNT);
    const std::string base = baseNameOf(path, 7);
    if (IsSafeProfileName(base)) mSaveSideSettings(base, side);
    return true;
  }
  std::string text;
  sPairProfile read(m_WorkProfile);
  if (!ReadWholeFile(path, text) || !readSideFile(text, read)) {
    if (m_Context.m_Messages) m_Context.m_Messages->mShow(LoadResourceString(7809), MESSAGE_EXCLAMATION);
    return false;
  }
  m_WorkProfile = read;
  return true;
}

bool sGameData::mSaveSideSettings(const std::string& name, int side) {
  if (side < 0 || side > 1 || !IsSafeProfileName(name) || m_UserFolder.empty()) return false;
  return WriteFileAtomically(mUserProfileFolder() + name + sideSuffix(side), sideFileText(m_WorkProfile));
}

bool sGameData::mLoadPairProfile(const std::string& name, int side, bool nameIsPath) {
  CUserMessages* msg = m_Context.m_Messages;
  auto say = [&](const std::string& text) {
    if (msg) msg->mShow(text, MESSAGE_EXCLAMATION);
  };
  if (side < 0 || side > 1) throw std::out_of_range("CFixedLenVecPartnership2::operator[]");
  if (!nameIsPath && !IsSafeProfileName(name)) {
    say(FormatText(kErrorReadingProfile, name));
    return false;
  }
  std::string kvp = nameIsPath ? name : mShippedProfileFolder() + name + ".kvp";
  const std::string base = nameIsPath ? baseNameOf(name, 4) : name;
  if (!FileExists(kvp)) {
    if (nameIsPath) return false;
    kvp = mUserProfileFolder() + name + ".kvp";
    if (!FileExists(kvp)) {
      say(FormatText(kErrorReadingProfile, name));
      return false;
    }
  }
  const std::string sidePath = mUserProfileFolder() + base + (side == 0 ? "-ns.kvl" : "-ew.kvl");

  // Everything is read into a copy: a failed load leaves the working profile as it was.
  sPairProfile loaded(m_WorkProfile);
  std::string text;
  if (!ReadWholeFile(kvp, text)) {
    say(LoadResourceString(7809));
    return false;
  }
  std::istringstream in(text);
  const sProfileSectionsResult r = ReadPairProfileSections(in, loaded);
  if (r.m_conventionsReplacedByDefaults) say(kConventionsInError);
  if (r.m_status == kProfileReadError) {
    say(LoadResourceString(7809));
    return false;
  }
  if (r.m_status == kProfileNotValid) {
    say(FormatText(LoadResourceString(2543), name));
    return false;
  }
  if (r.m_newSignalsUnreadable) say(LoadResourceString(9357));

  sPairProfile saved(m_WorkProfile);
  m_WorkProfile = loaded;
  // A path whose file name cannot name a per-side file (".kvp" alone) has no side settings.
  const bool sideReadable = IsSafeProfileName(base);
  if (sideReadable && !mLoadSideSettings(sidePath, side)) {
    m_WorkProfile = saved;
    return false;
  }
  if (!m_WorkProfile.mIsValid()) {
    m_WorkProfile = saved;
    say(FormatText(LoadResourceString(2543), name));
    return false;
  }
  m_WorkProfileName = name;
  return true;
}

bool sGameData::mSavePairProfile(const std::string& requested, bool overwriteWithoutAsking, std::string* usedName) {
  CUserMessages* msg = m_Context.m_Messages;
  const std::string name = CleanProfileName(requested);
  if (m_UserFolder.empty()) return false;
  // A name that cannot name a file is refused aloud: a silent refusal would lose the edit.
  if (!IsSafeProfileName(name)) {
    if (msg) msg->mShow(FormatText(kNameNotUsable, name), MESSAGE_EXCLAMATION);
    return false;
  }
  // The option-set files name the profile on a line of their own, where a ";" would end the name
  // and blanks at its ends would be lost: such a name is refused here, where it is made.
  if (!IsStorableProfileName(name)) {
    if (msg) msg->mShow(FormatText(kNameNotStorable, name), MESSAGE_EXCLAMATION);
    return false;
  }
  const std::string user = mUserProfileFolder() + name + ".kvp";
  const std::string shipped = mShippedProfileFolder() + name + ".kvp";

  // A default profile (read-only, shipped or the user's) is never overwritten: the user is asked
  // for another name instead.
  if (IsReadOnlyFile(shipped) || IsReadOnlyFile(user)) {
    std::string other = name;
    if (!msg || !msg->mAskProfileName(FormatText(kProfileExists, name), other)) return false;
    other = CleanProfileName(other);
    if (other == name) return false;
    // The card now lives under the other name: the caller learns it through usedName.
    return mSavePairProfile(other, false, usedName);
  }
  if (FileExists(user) && !overwriteWithoutAsking) {
    if (!msg || !msg->mAskYesNo(FormatText(kOverwrite, name), MESSAGE_QUESTION)) return false;
  }
  std::ostringstream out;
  WritePairProfileSections(out, m_WorkProfile);
  if (!WriteFileAtomically(user, out.str())) {
    if (msg) msg->mShow(FormatText(kErrorWritingProfile, name), MESSAGE_EXCLAMATION);
    return false;
  }
  if (usedName) *usedName = name;
  return true;
}

bool DeletePairProfileFiles(sGameData& gameData, const std::string& name) {
  CUserMessages* msg = gameData.m_Context.m_Messages;
  auto say = [&](const std::string& text) {
    if (msg) msg->mShow(text, MESSAGE_EXCLAMATION);
  };
  if (!IsSafeProfileName(name) || gameData.m_UserFolder.empty()) {
    say(kSideFileNotFound);
    return false;
  }
  const std::string folder = gameData.mUserProfileFolder();
  const std::string kvp = folder + name + ".kvp";
  bool removedCard = false;
  if (FileExists(kvp)) {
    if (IsReadOnlyFile(kvp)) {
      say(FormatText(kDefaultNotDeletable, name));
      return false;
    }
    if (!msg || !msg->mAskYesNo(FormatText(kDelete, name), MESSAGE_QUESTION)) return false;
    if (!RemoveFile(kvp)) {
      say(LoadResourceString(7812));
      return false;
    }
    removedCard = true;
  }
  // Both sides' files go with the profile, so no orphan is left to be picked up by a later
  // profile of the same name.
  bool found = false;
  for (int side = 0; side < 2; ++side) {
    const std::string path = folder + name + sideSuffix(side);
    if (!FileExists(path)) continue;
    found = true;
    RemoveFile(path);
  }
  // A card without side files (never played by a side) is gone all the same: that is a success.
  if (!found && !removedCard) say(kSideFileNotFound);
  return found || removedCard;
}
