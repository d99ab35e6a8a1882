// Option-set files (".opt"): the game settings section and then the display settings section.
// Save Option Set writes both in one replacement of the file (document/OptionCommands.cpp), so
// that an interrupted save leaves the old file or the new one, never one section alone.

#include "document/GameData.h"
#include "document/GuiData.h"
#include "document/SettingsLines.h"
#include "document/SettingsTable.h"
#include "document/UserMessages.h"
#include "core/StringTable.h"
#include "platform/Folders.h"

#include <memory>

namespace {
constexpr unsigned kErrorReadingOptions = 2552, kWrongVersion = 2553;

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

// The section's value lines through the record's table; a missing line shows the message.
template <class R>
bool readSection(const sShellContext& c, const std::string& path, const std::string& marker,
                 const sSettingsTable<R>& table, R& record) {
  std::unique_ptr<CSettingsLineReader> lines = openSection(c, path, marker);
  if (!lines) return false;
  if (ReadSettingsSection(*lines, table, record)) return true;
  showMessage(c, kErrorReadingOptions);
  return false;
}
}  // namespace

bool sGameData::mOptionSetText(std::string& t) const {
  // A name the file cannot carry would read back as another one: nothing is written.
  if (!IsStorableProfileName(m_NSPairProfileName) || !IsStorableProfileName(m_EWPairProfileName)) return false;
  t.clear();
  t += SettingsLine(kOptionSetVersion, "options file version number");
  t += kSettingsLineEnd;
  t += std::string("#START GD SECTION") + kSettingsLineEnd;
  t += SettingsSectionLines(GameSettings(), *this);
  t += std::string("#end GD section") + kSettingsLineEnd;
  t += kSettingsLineEnd;
  return true;
}

bool sGameData::mWriteToFile(const std::string& path) const {
  std::string t;
  return mOptionSetText(t) && WriteFileAtomically(path, t);
}

bool sGameData::mReadFromFile(const std::string& path) {
  return readSection(m_Context, path, "#START GD SECTION", GameSettings(), *this);
}

std::string sGuiData::mOptionSetText() const {
  std::string t;
  t += std::string("#START GUI SECTION") + kSettingsLineEnd;
  t += SettingsSectionLines(GuiSettings(), *this);
  t += std::string("#end GUI section") + kSettingsLineEnd;
  return t;
}

bool sGuiData::mWriteToFile(const std::string& path) const {
  std::string t;
  // The game settings section is already in the file; this section follows it.
  if (FileExists(path) && !ReadWholeFile(path, t)) return false;
  return WriteFileAtomically(path, t + mOptionSetText());
}

bool sGuiData::mReadFromFile(const std::string& path) {
  return readSection(m_Context, path, "#START GUI SECTION", GuiSettings(), *this);
}
