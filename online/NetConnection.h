#pragma once
// The online client's one connection to the communications server, and the thread that holds
// it. The connection sends every outgoing text as one record and cuts the bytes that arrive
// into message texts; the thread connects, sends what other threads hand it and receives until
// the server closes or it is told to close.

#include <atomic>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

#include "online/NetFraming.h"
#include "platform/TcpSocket.h"

inline constexpr int kNetServerPort = 6688;

// The waits made after failed connection attempts in this process; nothing resets it.
extern std::atomic<int> gnConnectRetries;

class CNetConnection {
 public:
  CNetConnection() = default;
  CNetConnection(const CNetConnection&) = delete;
  CNetConnection& operator=(const CNetConnection&) = delete;

  // True when connected and ready to send. Failed attempts are retried every m_retryWaitMs;
  // once more than 60 waits have been made in the process, each failure asks m_askRetry
  // ("Failed to connect to the communications server\nTry again?"); no answer, or no, gives up.
  bool mConnect();
  // Sends the text as one record; false when it could not be sent (or sending had already
  // failed), after which nothing more is sent.
  bool mSend(const std::string& text);
  // Shuts the sending side, reads and drops what still arrives until the server closes (for at
  // most m_drainMs), then closes.
  void mClose();
  // One received chunk: every message it completes goes to m_onText, in order.
  void mSplitReceived(const char* data, size_t size);

  std::unique_ptr<CTcpSocket> m_pSocket;
  bool m_bCanSend = false;
  // Set: the server is at 127.0.0.1; clear: at m_serverAddress (a setting).
  bool m_bLocalServer = false;
  std::string m_serverAddress;
  int m_port = kNetServerPort;
  int m_retryWaitMs = 250;
  int m_connectTimeoutMs = 2000;
  int m_drainMs = 2000;
  std::function<bool()> m_askRetry;
  // Asked before each new attempt: true ends the connecting (the owner is closing).
  std::function<bool()> m_cancelled;
  std::function<void(const std::string&)> m_onText;
  CNetStreamSplitter m_splitter;
};

class CNetComThread {
 public:
  CNetComThread() = default;
  // Closes the connection and ends the thread.
  ~CNetComThread();
  CNetComThread(const CNetComThread&) = delete;
  CNetComThread& operator=(const CNetComThread&) = delete;

  // Starts the thread, which connects before it handles anything; texts posted meanwhile wait.
  // The hooks of the connection and m_onClosed are called on that thread; set them first.
  void mStart();
  // UM_NET_SEND_TEXT: the text is sent as one record.
  void mPostSendText(std::string text);
  // UM_NET_CLOSE: the thread closes the connection and ends.
  void mPostClose();
  // Waits for the thread to end.
  void mJoin();
  // False once the thread has ended (connection given up, closed by either side).
  bool mRunning() const { return m_running.load(); }
  bool mConnected() const { return m_connected.load(); }

  CNetConnection m_connection;
  // The server closed the connection, or receiving failed (UM_NET_CONNECTION_CLOSED).
  std::function<void()> m_onClosed;
  // A text could not be sent: the thread closes the connection and calls this (m_onClosed when
  // unset), rather than dropping every later text while the table waits for them.
  std::function<void()> m_onSendFailed;
  // The connecting was given up (the user said no to trying again, or there was no one to ask),
  // not because the owner closed it: the thread ends after this call.
  std::function<void()> m_onConnectFailed;

 private:
  void mRun();

  std::thread m_thread;
  CWakeEvent m_wake;
  std::mutex m_lock;
  std::deque<std::string> m_toSend;  // guarded by m_lock
  bool m_closeAsked = false;         // guarded by m_lock
  std::atomic<bool> m_running{false};
  std::atomic<bool> m_connected{false};
};
