#pragma once
// One running copy per user: a lock on a file in the user's runtime folder, held as long as the
// process lives. The lock goes with the process, so a crashed copy never blocks the next start.

#include <string>

class CSingleInstance {
 public:
  // The lock file "VivazeTavik 29.lock" in the runtime folder ($XDG_RUNTIME_DIR, else Qt's
  // per-user fallback); a test may name another folder.
  explicit CSingleInstance(const std::string& folder = {});
  ~CSingleInstance();
  CSingleInstance(const CSingleInstance&) = delete;
  CSingleInstance& operator=(const CSingleInstance&) = delete;

  // True when this is the only copy; false when another one holds the lock (or the lock file
  // cannot be made, which is reported as another copy only when the file exists and is locked).
  bool mAcquire();
  const std::string& mPath() const { return m_Path; }

 private:
  std::string m_Path;
  int m_Fd = -1;
};
