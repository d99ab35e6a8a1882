/*
 * Keeps settings as text in an INI file through QSettings. Reads, writes and removals all build
 * their key with keyOf, so a value is found again under the same section and name. Changes are
 * held in memory until QSettings syncs, which mFlush and the destructor force.
 */
#include "platform/IniSettingsStore.h"

#include <QSettings>
#include <QString>

#include "platform/Folders.h"

namespace {
// QSettings treats "/" in a key as a group separator and "\" specially; value names such as
// "m_PlayerType[0]_North" are plain, but a name from outside could hold either, so both are
// percent-escaped to keep every name one key of its section.
QString keyOf(const std::string& section, const std::string& name) {
  auto escape = [](const std::string& s) {
    std::string out;
    for (char c : s) {
      // The percent sign is escaped as well so that two names cannot meet in one key: "a/b"
      // becomes "a%2Fb", while a name that already reads "a%2Fb" becomes "a%252Fb".
      if (c == '/' || c == '\\' || c == '%') {
        static const char* hex = "0123456789ABCDEF";
        out += '%';
        out += hex[(static_cast<unsigned char>(c) >> 4) & 15];
        out += hex[static_cast<unsigned char>(c) & 15];
      } else {
        out += c;
      }
    }
    return QString::fromStdString(out);
  };
  return escape(section) + "/" + escape(name);
}
}  // namespace

CIniSettingsStore::CIniSettingsStore(const std::string& filePath)
    : m_Path(filePath),
      m_Settings(std::make_unique<QSettings>(QString::fromStdString(filePath), QSettings::IniFormat)) {}

CIniSettingsStore::~CIniSettingsStore() { m_Settings->sync(); }

std::optional<std::string> CIniSettingsStore::mRead(const std::string& section, const std::string& name) const {
  QVariant v = m_Settings->value(keyOf(section, name));
  // An invalid variant means the key is absent; a stored empty text is valid and comes back as an
  // empty string.
  if (!v.isValid()) return std::nullopt;
  return v.toString().toStdString();
}

bool CIniSettingsStore::mWrite(const std::string& section, const std::string& name, const std::string& value) {
  if (!m_Settings->isWritable()) return false;
  m_Settings->setValue(keyOf(section, name), QString::fromStdString(value));
  // True here does not mean the value is on disk; a failure to save it shows in the result of
  // mFlush.
  return m_Settings->status() == QSettings::NoError;
}

void CIniSettingsStore::mRemove(const std::string& section, const std::string& name) {
  m_Settings->remove(keyOf(section, name));
}

bool CIniSettingsStore::mFlush() {
  m_Settings->sync();
  return m_Settings->status() == QSettings::NoError;
}

namespace {
std::string settingsFile(const char* name) {
  const std::string folder = UserConfigFolder();
  // Without the test, an unknown folder would give a relative path, resolved against the current
  // working directory.
  return folder.empty() ? std::string() : folder + "Orvane/" + name;
}
}  // namespace

std::string UserSettingsFilePath() { return settingsFile("Vivaze Tavik 29.ini"); }
std::string MachineSettingsFilePath() { return settingsFile("Vivaze Tavik 29 machine.ini"); }
