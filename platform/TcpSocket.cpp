/*
 * Runs one TCP connection: connecting tries the resolved addresses in turn, sending loops until
 * everything has gone, and receiving waits on the socket and a wake event together. The descriptor
 * m_fd carries the state, -1 meaning closed, and a failed send or receive leaves it open until
 * mClose. Another thread ends a wait in mReceive through mSignal.
 */
#include "platform/TcpSocket.h"

#include <fcntl.h>
#include <netdb.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>

CTcpSocket::~CTcpSocket() { mClose(); }

namespace {
// A non-blocking connect returns at once with EINPROGRESS, and poll then bounds the wait. The old
// flags come back at the end, so later sends block as before.
bool ConnectWithin(int fd, const sockaddr* addr, socklen_t len, int timeoutMs) {
  const int flags = fcntl(fd, F_GETFL, 0);
  fcntl(fd, F_SETFL, flags | O_NONBLOCK);
  int rc = connect(fd, addr, len);
  if (rc != 0 && errno == EINPROGRESS) {
    pollfd p{fd, POLLOUT, 0};
    rc = poll(&p, 1, timeoutMs) == 1 ? 0 : -1;
    int error = 0;
    socklen_t el = sizeof error;
    // A refused connection also ends the poll, so SO_ERROR decides.
    if (rc == 0 && (getsockopt(fd, SOL_SOCKET, SO_ERROR, &error, &el) != 0 || error != 0)) rc = -1;
  }
  fcntl(fd, F_SETFL, flags);
  return rc == 0;
}
}  // namespace

bool CTcpSocket::mConnect(const std::string& host, int port, int timeoutMs) {
  mClose();
  addrinfo hints{};
  hints.ai_family = AF_UNSPEC;
  hints.ai_socktype = SOCK_STREAM;
  addrinfo* list = nullptr;
  if (getaddrinfo(host.c_str(), std::to_string(port).c_str(), &hints, &list) != 0) return false;
  for (addrinfo* a = list; a; a = a->ai_next) {
    const int fd = socket(a->ai_family, a->ai_socktype | SOCK_CLOEXEC, a->ai_protocol);
    if (fd < 0) continue;
    // Each address gets the whole timeoutMs: two silent ones at 5000 take about ten seconds.
    if (ConnectWithin(fd, a->ai_addr, a->ai_addrlen, timeoutMs)) {
      m_fd = fd;
      break;
    }
    ::close(fd);
  }
  freeaddrinfo(list);
  if (m_fd < 0) return false;
  const int one = 1;
  setsockopt(m_fd, IPPROTO_TCP, TCP_NODELAY, &one, sizeof one);  // one message, one send
  return true;
}

bool CTcpSocket::mSendAll(const char* data, size_t size) {
  while (size > 0) {
    if (m_fd < 0) return false;
    // MSG_NOSIGNAL turns a broken connection into an error return instead of a SIGPIPE.
    const ssize_t n = ::send(m_fd, data, size, MSG_NOSIGNAL);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    data += n;
    size -= static_cast<size_t>(n);
  }
  return true;
}

CWakeEvent::CWakeEvent() : m_fd(eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK)) {}
CWakeEvent::~CWakeEvent() {
  if (m_fd >= 0) ::close(m_fd);
}
void CWakeEvent::mSignal() {
  const uint64_t one = 1;
  if (::write(m_fd, &one, sizeof one) < 0) {
    // a full counter wakes the wait all the same
  }
}
bool CWakeEvent::mClear() {
  uint64_t count = 0;
  // The read resets the counter, so several signals merge into one; with none pending the
  // non-blocking read fails at once.
  return ::read(m_fd, &count, sizeof count) == sizeof count && count > 0;
}

int CTcpSocket::mReceive(char* buffer, size_t max, int timeoutMs, CWakeEvent* wake) {
  if (m_fd < 0) return kFailed;
  pollfd p[2] = {{m_fd, POLLIN, 0}, {wake ? wake->mFd() : -1, POLLIN, 0}};
  const int ready = poll(p, wake ? 2 : 1, timeoutMs);
  if (ready < 0) return errno == EINTR ? kTimedOut : kFailed;
  if (ready == 0) return kTimedOut;
  // The wake goes first; bytes that arrived with it stay queued for the next call.
  if (wake && (p[1].revents & POLLIN)) {
    wake->mClear();
    return kWoken;
  }
  const ssize_t n = ::recv(m_fd, buffer, max, 0);
  if (n < 0) return errno == EINTR || errno == EAGAIN ? kTimedOut : kFailed;
  return static_cast<int>(n);
}

void CTcpSocket::mShutdownSend() {
  if (m_fd >= 0) ::shutdown(m_fd, SHUT_WR);
}

void CTcpSocket::mClose() {
  if (m_fd >= 0) ::close(m_fd);
  m_fd = -1;
}
