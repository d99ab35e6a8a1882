/*
 * Fetches the server's version page or news page and turns the reply into a yes or no for the
 * caller. Both checks take the same path: no fetcher gives a quiet false, an unreachable server or
 * a failed read leads to the question whether automatic checking should stop, and a page that was
 * read goes to IsNewerVersion or SplitNews. CheckForUpdate also needs the installed version from
 * the per-machine store before it fetches anything.
 */
#include "document/UpdateCheck.h"

#include <cstring>

#include "document/TextOf.h"
#include "document/UserMessages.h"
#include "document/Utilities.h"
#include "platform/SettingsStore.h"

namespace {

const char* const kLocalVersionKey = "SOFTWARE\\Orvane\\Vivaze Tavik 29 Internet Update\\Local Version";
const char* const kSettings = "Settings";

std::string trim(const std::string& s) {
  const char* ws = " \t\r\n\f\v";
  const auto first = s.find_first_not_of(ws);
  if (first == std::string::npos) return std::string();
  return s.substr(first, s.find_last_not_of(ws) - first + 1);
}

std::string trimLeft(const std::string& s) {
  const auto first = s.find_first_not_of(" \t\r\n\f\v");
  return first == std::string::npos ? std::string() : s.substr(first);
}

// The user decides whether the automatic check stays on.
void offerToStopChecking(const sUpdateCheck& c, unsigned question, const char* fallback, const char* value) {
  // The setting is tested last, so the question appears even without a settings store. Only a yes
  // writes the 0; a no leaves the stored value alone.
  if (c.m_Messages && c.m_Messages->mAskYesNo(TextOf(question, fallback), MESSAGE_QUESTION) && c.m_Settings)
    c.m_Settings->mWriteInt(kSettings, value, 0);
}

const char* const kUpdateQuestion =
    "You must have a live internet connection to use Vivaze Tavik 29 Internet Update.  Do you wish to disable "
    "automatic checking?";
const char* const kMessageQuestion =
    "You must have a live internet connection to use Vivaze Tavik 29 Internet Message Updates.  Do you wish to "
    "disable automatic checking?";

void showError(const sUpdateCheck& c, const std::string& error) {
  if (c.m_Messages) c.m_Messages->mShow(error.substr(0, 254), MESSAGE_PLAIN);
}

}  // namespace

bool IsNewerVersion(const std::string& reply, const std::string& localVersion) {
  const std::string r = trim(reply);
  const std::string prefix = TextOf(9157, "29"), reference = TextOf(9158, "290000");
  if (r.compare(0, prefix.size(), prefix) != 0 || r.size() < reference.size()) return false;
  // Compares as text, character by character, which matches numeric order while both versions have
  // six digits: "290110" is above "290105" because the fifth character decides. An empty local
  // version is below every reply that gets this far.
  return std::strcmp(r.substr(0, 6).c_str(), localVersion.c_str()) > 0;
}

// For "Hello###", a line break and "World###", the first separator is at 5, so the rest starts at
// 9 and the parts are "Hello" and "World". A part that is empty or lacks its closing separator
// leaves the caller's string untouched.
bool SplitNews(const std::string& reply, std::string& firstPart, std::string& secondPart) {
  const std::string r = trim(reply);
  if (r == "unknown") return false;
  const auto at = r.find("###");
  if (at != std::string::npos && at > 0) firstPart = r.substr(0, at);
  // The rest starts after the separator and the character that follows it.
  const std::size_t cut = at == std::string::npos ? 3 : at + 4;
  const std::string rest = trimLeft(cut < r.size() ? r.substr(cut) : std::string());
  const auto end = rest.find("###");
  if (end != std::string::npos && end > 0) secondPart = rest.substr(0, end);
  return true;
}

bool CheckForUpdate(const sUpdateCheck& c) {
  // No network at all: nothing to say.
  if (!c.m_Fetcher) return false;
  if (!c.m_Fetcher->mIsReachable()) {
    offerToStopChecking(c, 9220, kUpdateQuestion, "AutoCheckForUpdate");
    return false;
  }
  // The installed version. Without it the check cannot compare: it says so and finds nothing
  // rather than ending the program. An empty version is told too, and any valid reply is newer.
  std::string local;
  const std::string missing = TextOf(9153, "Can not read local version from registry. Can not proceed. Exiting.");
  if (!c.m_MachineSettings || !ReadLocalMachineString(*c.m_MachineSettings, kLocalVersionKey, "Version", local)) {
    if (c.m_Messages) c.m_Messages->mShow(missing, MESSAGE_STOP);
    return false;
  }
  // No return here: an empty version is reported, and the check goes on with it.
  if (local.empty() && c.m_Messages) c.m_Messages->mShow(missing, MESSAGE_STOP);
  std::string reply;
  switch (c.m_Fetcher->mFetch(kVersionPage, reply)) {
    case CPageFetcher::PAGE_READ:
      return IsNewerVersion(reply.substr(0, 1024), local);
    case CPageFetcher::PAGE_ERROR:
      // On an error the reply holds the description, not a page. It is shown first, then control
      // falls through to the same question that an unreachable page leads to.
      showError(c, reply);
      [[fallthrough]];
    default:
      offerToStopChecking(c, 9220, kUpdateQuestion, "AutoCheckForUpdate");
      return false;
  }
}

// newsLines must point to two strings. They are passed on only after a page was read, so on the
// other paths they keep their contents.
bool CheckForMessage(const sUpdateCheck& c, std::string newsLines[2]) {
  if (!c.m_Fetcher) return false;
  if (!c.m_Fetcher->mIsReachable()) {
    offerToStopChecking(c, 9225, kMessageQuestion, "AutoCheckForMessage");
    return false;
  }
  std::string reply;
  switch (c.m_Fetcher->mFetch(kNewsPage, reply)) {
    case CPageFetcher::PAGE_READ:
      return SplitNews(reply.substr(0, 1024), newsLines[0], newsLines[1]);
    case CPageFetcher::PAGE_ERROR:
      showError(c, reply);
      [[fallthrough]];
    default:
      offerToStopChecking(c, 9225, kMessageQuestion, "AutoCheckForMessage");
      return false;
  }
}
