#pragma once
// The update and news checks' way to the maker's server: plain HTTP GET requests over Qt's
// network access, each waiting at most three seconds, never from a cache, at most 1024 bytes
// kept of a reply. Nothing it receives is ever stored as a file or run.

#include <string>

#include "document/UpdateCheck.h"

class CHttpPageFetcher : public CPageFetcher {
 public:
  // `server` is the scheme and host, e.g. "http://updates.example.org"; `timeoutMs` the
  // connect-and-answer time-out of each request.
  explicit CHttpPageFetcher(std::string server, int timeoutMs = 3000);
  bool mIsReachable() override;
  eResult mFetch(const std::string& path, std::string& text) override;

 private:
  // One request; false when nothing came back in time or the host could not be reached.
  eResult mGet(const std::string& path, std::string& text);

  std::string m_Server;
  int m_TimeoutMs;
};
