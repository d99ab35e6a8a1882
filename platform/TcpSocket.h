#pragma once
// A blocking TCP stream socket over POSIX, for the online client's connection, with a wake-up
// that lets another thread end a wait for incoming bytes.

#include <cstddef>
#include <string>

// An event another thread signals to end a socket wait (an eventfd). Lives as long as every
// thread that signals it or waits on it.
class CWakeEvent {
 public:
  CWakeEvent();
  ~CWakeEvent();
  CWakeEvent(const CWakeEvent&) = delete;
  CWakeEvent& operator=(const CWakeEvent&) = delete;
  void mSignal();
  // Clears a signal; true when there was one.
  bool mClear();
  int mFd() const { return m_fd; }

 private:
  int m_fd;
};

class CTcpSocket {
 public:
  CTcpSocket() = default;
  ~CTcpSocket();
  CTcpSocket(const CTcpSocket&) = delete;
  CTcpSocket& operator=(const CTcpSocket&) = delete;

  // Connects to the host (a dotted address or a name the name service resolves) and port;
  // false when no address of the host accepts within the time.
  bool mConnect(const std::string& host, int port, int timeoutMs);
  bool mIsOpen() const { return m_fd >= 0; }
  // Sends every byte; false when the connection fails.
  bool mSendAll(const char* data, size_t size);
  bool mSendAll(const std::string& bytes) { return mSendAll(bytes.data(), bytes.size()); }
  // Waits up to timeoutMs (-1: no limit) for bytes or a signal of `wake`, then receives at most
  // `max` bytes: the count, 0 when the peer has closed, kFailed, kTimedOut or kWoken (the signal
  // is cleared).
  enum : int { kFailed = -1, kTimedOut = -2, kWoken = -3 };
  int mReceive(char* buffer, size_t max, int timeoutMs, CWakeEvent* wake = nullptr);
  // Shuts the sending side (the peer sees the end of the stream).
  void mShutdownSend();
  void mClose();

 private:
  int m_fd = -1;
};
