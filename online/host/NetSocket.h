#pragma once
// The TCP socket of the host's connection to the communications server. A reader thread of its
// own receives at most 8192 bytes at a time, strips white space from both ends and hands the
// text to its owner's splitter; when the peer closes, the owner's close hook is called once.
// Sends are whole (a partial write is continued) and may come from any thread.

#include <atomic>
#include <cstdint>
#include <functional>
#include <mutex>
#include <string>
#include <thread>

class CNetSocket {
 public:
  // What the owner hears, on the socket's reader thread.
  struct sOwner {
    std::function<void(std::string)> m_splitReceivedText;
    std::function<void()> m_onClose;
  };

  explicit CNetSocket(sOwner owner);
  ~CNetSocket();
  CNetSocket(const CNetSocket&) = delete;
  CNetSocket& operator=(const CNetSocket&) = delete;

  // Connects to the IPv4 address (dotted, "127.0.0.1" by default) and port and starts reading.
  bool mConnect(const std::string& address, std::uint16_t port);
  bool mSend(const std::string& bytes);
  // Shuts the connection down and waits for the reader; the close hook is not called for it.
  void mClose();
  bool mIsOpen() const { return m_fd.load() >= 0; }

  static constexpr int kReceiveBytes = 8192;
  // White space (blank, tab, line feed, carriage return) removed from both ends.
  static std::string Strip(const std::string& text);

 private:
  void mRead();

  sOwner m_owner;
  std::atomic<int> m_fd{-1};
  std::atomic<bool> m_closing{false};
  std::mutex m_sendLock;
  std::thread m_reader;
};
