/*
 * Runs one TCP connection on a worker thread: it connects with retries, sends queued texts as
 * framed records and cuts what arrives into messages. Other threads leave texts or a close request
 * under m_lock and signal m_wake. The worker collects both under that lock but does its socket
 * work and calls the hooks after releasing it, so a hook may post again without deadlock.
 */
#include "online/NetConnection.h"

#include <chrono>

#include "online/NetLog.h"

std::atomic<int> gnConnectRetries{0};

bool CNetConnection::mConnect() {
  if (!m_pSocket) m_pSocket = std::make_unique<CTcpSocket>();
  const std::string host = m_bLocalServer ? "127.0.0.1" : m_serverAddress;
  for (;;) {
    if (m_cancelled && m_cancelled()) {
      m_pSocket.reset();
      return false;
    }
    if (m_pSocket->mConnect(host, m_port, m_connectTimeoutMs)) {
      m_bCanSend = true;
      return true;
    }
    // The count is shared by the process. With none before, failures 1 to 61 wait and retry
    // silently, and failure 62 finds 61 > 60 and asks; a later connection may ask at its first
    // failure.
    if (gnConnectRetries.load() > 60 && !(m_askRetry && m_askRetry())) {
      m_pSocket.reset();
      return false;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(m_retryWaitMs));
    ++gnConnectRetries;
  }
}

bool CNetConnection::mSend(const std::string& text) {
  if (!m_bCanSend || !m_pSocket) return false;
  if (!m_pSocket->mSendAll(NetFrameRecord(text))) m_bCanSend = false;
  return m_bCanSend;
}

void CNetConnection::mClose() {
  m_bCanSend = false;
  if (!m_pSocket) return;
  if (m_pSocket->mIsOpen()) {
    m_pSocket->mShutdownSend();
    // The server sees the end of the stream and closes its side; what it still sends is dropped.
    const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(m_drainMs);
    char buffer[50];
    for (;;) {
      // The time left is worked out afresh on each pass, so a server that keeps sending cannot
      // stretch the drain beyond m_drainMs.
      const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(until - std::chrono::steady_clock::now());
      if (left.count() <= 0) break;
      const int n = m_pSocket->mReceive(buffer, sizeof buffer, static_cast<int>(left.count()));
      if (n == 0 || n == CTcpSocket::kFailed) break;
    }
  }
  m_pSocket.reset();
}

void CNetConnection::mSplitReceived(const char* data, size_t size) {
  for (auto& text : m_splitter.mFeed(data, size))
    if (m_onText) m_onText(text);
}

CNetComThread::~CNetComThread() {
  // The close must be posted before the join, or the join could wait forever on a receive without
  // a timeout.
  mPostClose();
  mJoin();
}

void CNetComThread::mStart() {
  if (m_thread.joinable()) return;
  // Set before the thread exists, so that a thread ending at once cannot have its false
  // overwritten.
  m_running = true;
  m_connection.m_cancelled = [this] {
    std::lock_guard<std::mutex> hold(m_lock);
    return m_closeAsked;
  };
  m_thread = std::thread([this] { mRun(); });
}

void CNetComThread::mPostSendText(std::string text) {
  {
    std::lock_guard<std::mutex> hold(m_lock);
    m_toSend.push_back(std::move(text));
  }
  m_wake.mSignal();
}

void CNetComThread::mPostClose() {
  {
    std::lock_guard<std::mutex> hold(m_lock);
    m_closeAsked = true;
  }
  m_wake.mSignal();
}

void CNetComThread::mJoin() {
  if (m_thread.joinable()) m_thread.join();
}

void CNetComThread::mRun() {
  if (!m_connection.mConnect()) {
    bool closing;
    {
      std::lock_guard<std::mutex> hold(m_lock);
      closing = m_closeAsked;
    }
    if (!closing && m_onConnectFailed) m_onConnectFailed();
    m_running = false;
    return;
  }
  m_connected = true;
  char buffer[8192];
  for (;;) {
    std::deque<std::string> sends;
    bool close;
    {
      std::lock_guard<std::mutex> hold(m_lock);
      // The swap empties the queue in one step, so posting threads do not wait while the network
      // sends.
      sends.swap(m_toSend);
      close = m_closeAsked;
    }
    bool sent = true;
    for (const auto& text : sends)
      if (!(sent = m_connection.mSend(text))) break;
    // Texts queued before a close request are still sent first; if sending fails during a close,
    // no failure hook is called.
    if (!sent && !close) {
      NetLog("Error sending message!");
      m_connection.mClose();
      if (m_onSendFailed) m_onSendFailed();
      else if (m_onClosed) m_onClosed();
      break;
    }
    if (close) {
      m_connection.mClose();
      break;
    }
    // Waits without a time limit until data, an end or m_wake; a result that is none of those
    // handled below goes round to look at the queue again.
    const int n = m_connection.m_pSocket->mReceive(buffer, sizeof buffer, -1, &m_wake);
    if (n > 0) {
      m_connection.mSplitReceived(buffer, static_cast<size_t>(n));
    } else if (n == 0 || n == CTcpSocket::kFailed) {
      if (n == CTcpSocket::kFailed) NetLog("Error receiving message!");
      m_connection.mClose();
      if (m_onClosed) m_onClosed();
      break;
    }
  }
  m_connected = false;
  m_running = false;
}
