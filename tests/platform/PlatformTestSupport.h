#pragma once
// A fresh temporary folder per test, removed afterwards, and a scoped environment variable.

#include <sys/resource.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

namespace platformtest {

class TempFolder {
 public:
  TempFolder() {
    std::string tmpl = (std::filesystem::temp_directory_path() / "vivaze-test-XXXXXX").string();
    char* made = ::mkdtemp(tmpl.data());
    m_Path = made ? std::string(made) + "/" : std::string();
  }
  ~TempFolder() {
    std::error_code ec;
    // Read-only files inside must not stop the removal.
    for (auto& e : std::filesystem::recursive_directory_iterator(m_Path, ec))
      std::filesystem::permissions(e.path(), std::filesystem::perms::owner_all, std::filesystem::perm_options::add, ec);
    std::filesystem::remove_all(m_Path, ec);
  }
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;
  const std::string& path() const { return m_Path; }

 private:
  std::string m_Path;
};

class ScopedEnv {
 public:
  ScopedEnv(const char* name, const std::optional<std::string>& value) : m_Name(name) {
    if (const char* old = std::getenv(name)) m_Old = old;
    if (value)
      ::setenv(name, value->c_str(), 1);
    else
      ::unsetenv(name);
  }
  ~ScopedEnv() {
    if (m_Old)
      ::setenv(m_Name.c_str(), m_Old->c_str(), 1);
    else
      ::unsetenv(m_Name.c_str());
  }
  ScopedEnv(const ScopedEnv&) = delete;
  ScopedEnv& operator=(const ScopedEnv&) = delete;

 private:
  std::string m_Name;
  std::optional<std::string> m_Old;
};

// A disk that fills after `bytes` bytes of any one file: the process's file size limit, with the
// signal that its breach raises ignored so that the write itself fails (as on a full disk).
class FullDisk {
 public:
  explicit FullDisk(rlim_t bytes) {
    ::getrlimit(RLIMIT_FSIZE, &m_Old);
    m_OldSignal = std::signal(SIGXFSZ, SIG_IGN);
    rlimit lower = m_Old;
    lower.rlim_cur = bytes;
    ::setrlimit(RLIMIT_FSIZE, &lower);
  }
  ~FullDisk() {
    ::setrlimit(RLIMIT_FSIZE, &m_Old);
    std::signal(SIGXFSZ, m_OldSignal);
  }
  FullDisk(const FullDisk&) = delete;
  FullDisk& operator=(const FullDisk&) = delete;

 private:
  rlimit m_Old{};
  void (*m_OldSignal)(int) = SIG_DFL;
};

}  // namespace platformtest
