// The TCP socket of the host's connection, over POSIX sockets.

#include "online/host/NetSocket.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>

CNetSocket::CNetSocket(sOwner owner) : m_owner(std::move(owner)) {}

// The reader thread uses this object and must be joined before the members go; destroying a
// joinable std::thread ends the program.
CNetSocket::~CNetSocket() { mClose(); }

// Trims the ends only: " a b\r\n" becomes "a b", and text of nothing but blanks becomes empty.
std::string CNetSocket::Strip(const std::string& text) {
  const char* blanks = " \t\r\n";
  const std::size_t first = text.find_first_not_of(blanks);
  if (first == std::string::npos) return {};
  const std::size_t last = text.find_last_not_of(blanks);
  return text.substr(first, last - first + 1);
}

bool CNetSocket::mConnect(const std::string& address, std::uint16_t port) {
  // The descriptor is kept until mClose even if the peer hangs up, so mClose must come before a
  // new connection.
  if (m_fd.load() >= 0) return false;
  sockaddr_in to{};
  to.sin_family = AF_INET;
  to.sin_port = htons(port);
  // Accepts a numeric IPv4 address only; host names are not looked up.
  if (inet_pton(AF_INET, address.c_str(), &to.sin_addr) != 1) return false;
  const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (fd < 0) return false;
  if (::connect(fd, reinterpret_cast<const sockaddr*>(&to), sizeof to) != 0) {
    ::close(fd);
    return false;
  }
  // Both values are set before the thread starts, because mRead loads them.
  m_closing.store(false);
  m_fd.store(fd);
  m_reader = std::thread([this] { mRead(); });
  return true;
}

bool CNetSocket::mSend(const std::string& bytes) {
  // Keeps messages from different threads from mixing, and mClose from closing the descriptor
  // during a send.
  std::lock_guard<std::mutex> guard(m_sendLock);
  const int fd = m_fd.load();
  if (fd < 0) return false;
  std::size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t n = ::send(fd, bytes.data() + done, bytes.size() - done, MSG_NOSIGNAL);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    // send may accept only part of the data, so the loop goes on from the first unsent byte.
    done += static_cast<std::size_t>(n);
  }
  return true;
}

void CNetSocket::mRead() {
  const int fd = m_fd.load();
  char buffer[kReceiveBytes];
  for (;;) {
    const ssize_t n = ::recv(fd, buffer, sizeof buffer, 0);
    if (n < 0 && errno == EINTR) continue;
    // Zero means that the peer closed the connection; a negative result is an error.
    if (n <= 0) break;
    std::string text = Strip(std::string(buffer, static_cast<std::size_t>(n)));
    if (!text.empty() && m_owner.m_splitReceivedText) m_owner.m_splitReceivedText(std::move(text));
  }
  // The owner is told only of an end that mClose did not bring about.
  if (!m_closing.load() && m_owner.m_onClose) m_owner.m_onClose();
}

void CNetSocket::mClose() {
  m_closing.store(true);
  const int fd = m_fd.load();
  // Wakes a reader blocked in recv so that the join can return. The descriptor is closed only
  // after the join, so its number cannot be reused while the reader still holds it.
  if (fd >= 0) ::shutdown(fd, SHUT_RDWR);
  if (m_reader.joinable()) m_reader.join();
  {
    std::lock_guard<std::mutex> guard(m_sendLock);
    if (m_fd.load() >= 0) {
      ::close(m_fd.load());
      m_fd.store(-1);
    }
  }
}
