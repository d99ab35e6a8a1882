#pragma once
// The update and news checks of the start-up: whether the maker's server offers a newer version
// than the installed one, and whether it has a news text for the table screen. The network is a
// seam (CPageFetcher): without one, or when the server cannot be reached at all, the checks
// stay silent and find nothing. Nothing fetched is ever run; the update check only compares
// version texts.

#include <string>

class CSettingsStore;
class CUserMessages;

// One page of the server, at most 1024 bytes read.
class CPageFetcher {
 public:
  enum eResult { PAGE_READ, PAGE_UNREACHABLE, PAGE_ERROR };
  virtual ~CPageFetcher() = default;
  // Whether the server's root page can be opened within the connect time-out (3000 ms).
  virtual bool mIsReachable() = 0;
  // Reads the page of `path` into `text`; on PAGE_ERROR `text` holds the error's description.
  virtual eResult mFetch(const std::string& path, std::string& text) = 0;
};

inline constexpr const char* kVersionPage = "/updates/tavik/29/win/eng/ver.html";
inline constexpr const char* kNewsPage = "/updates/tavik/29/win/eng/text.html";

struct sUpdateCheck {
  CSettingsStore* m_Settings = nullptr;         // per user: "AutoCheckForUpdate", "AutoCheckForMessage"
  CSettingsStore* m_MachineSettings = nullptr;  // per machine: the installed version
  CUserMessages* m_Messages = nullptr;
  CPageFetcher* m_Fetcher = nullptr;  // none: no network, the checks find nothing
};

// Whether a reply of the version page names a newer version than the local one: the reply,
// trimmed, begins with "29" and has at least 6 characters, and its first 6 characters compare
// above the local text.
bool IsNewerVersion(const std::string& reply, const std::string& localVersion);
// The news reply split at its "###" separators; false when the reply is "unknown" (no news).
bool SplitNews(const std::string& reply, std::string& firstPart, std::string& secondPart);

// True when the server offers a newer version.
bool CheckForUpdate(const sUpdateCheck& check);
// True when a news text was received; its parts go to the two news lines.
bool CheckForMessage(const sUpdateCheck& check, std::string newsLines[2]);
