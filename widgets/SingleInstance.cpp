#include "widgets/SingleInstance.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <QDir>
#include <QStandardPaths>
#include <cerrno>

CSingleInstance::CSingleInstance(const std::string& folder) {
  QString dir = QString::fromStdString(folder);
  if (dir.isEmpty()) dir = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
  if (dir.isEmpty()) dir = QDir::tempPath();
  QDir().mkpath(dir);
  m_Path = (dir + "/VivazeTavik 29.lock").toStdString();
}

CSingleInstance::~CSingleInstance() {
  if (m_Fd >= 0) ::close(m_Fd);
}

bool CSingleInstance::mAcquire() {
  if (m_Fd >= 0) return true;
  const int fd = ::open(m_Path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
  // Without a lock file the copy still runs: refusing to start would be worse than a second copy.
  if (fd < 0) return true;
  if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
    const bool held = errno == EWOULDBLOCK;
    ::close(fd);
    return !held;
  }
  m_Fd = fd;
  return true;
}
