// The server thread.

#include "online/host/ServerThread.h"

#include "online/NetMsgIds.h"
#include "online/host/HostDispatch.h"

void CManualEvent::mSet() {
  {
    std::lock_guard<std::mutex> guard(m_lock);
    m_set = true;
  }
  // Notified after the lock is released, so a woken waiter does not at once block on m_lock.
  m_changed.notify_all();
}

bool CManualEvent::mIsSet() const {
  std::lock_guard<std::mutex> guard(m_lock);
  return m_set;
}

bool CManualEvent::mWait(std::chrono::milliseconds timeout) const {
  std::unique_lock<std::mutex> guard(m_lock);
  // The predicate makes an event set before the call return true at once, and a wake-up without
  // the event does not end the wait early.
  return m_changed.wait_for(guard, timeout, [this] { return m_set; });
}

CNetServerThread::CNetServerThread() {
  m_robots.mSetSendQueue(&m_router);
  // m_robots.m_log is looked up at each call, so a log hook set after construction also gets the
  // router's lines.
  m_router.m_log = [this](const std::string& text) {
    if (m_robots.m_log) m_robots.m_log(text);
  };
}

CNetServerThread::~CNetServerThread() { mStop(); }

void CNetServerThread::mStart() {
  if (m_thread.joinable()) return;
  m_thread = std::thread([this] { mRun(); });
}

// Works on a thread that was never started or has already been joined: only a joinable thread is
// waited for. The stop event stays set, and the destructor may call this again.
void CNetServerThread::mStop() {
  m_hStopEvent.mSet();
  m_posted.notify_all();
  if (m_thread.joinable()) m_thread.join();
}

void CNetServerThread::mPostThreadMessage(int id, std::string text) {
  {
    std::lock_guard<std::mutex> guard(m_lock);
    m_messages.push_back(sThreadMessage{id, std::move(text)});
  }
  m_posted.notify_all();
}

void CNetServerThread::mRun() {
  if (m_onStart) m_onStart(*this);
  while (!m_hStopEvent.mIsSet()) {
    mServeOnce();
    std::unique_lock<std::mutex> guard(m_lock);
    // A pass takes only one message from each queue, so a backlog in either one skips the wait.
    // Otherwise a second queued message would sit for up to m_passInterval.
    m_posted.wait_for(guard, m_passInterval,
                      [this] { return !m_messages.empty() || !m_router.mHostEmpty() || m_hStopEvent.mIsSet(); });
  }
  m_hFinishedEvent.mSet();
}

void CNetServerThread::mServeOnce() {
  m_passes.fetch_add(1);
  // At most one thread message a pass.
  bool have = false;
  sThreadMessage message{0, {}};
  {
    std::lock_guard<std::mutex> guard(m_lock);
    if (!m_messages.empty()) {
      message = std::move(m_messages.front());
      m_messages.pop_front();
      have = true;
    }
  }
  if (have) {
    if (message.id >= 0x8086 && message.id <= 0x80E6) {
      m_dropped.fetch_add(1);  // host-bound ids come through the router only
    } else if (message.id == UM_NET_TEXT_RECEIVED) {
      m_router.mAddReceivedText(std::move(message.text));
    } else if (message.id == UM_NET_CONNECTION_CLOSED) {
      m_closed.store(true);
    }
  }
  // Runs before the host queue is looked at, so text taken in this pass can already yield the
  // message offered below.
  m_router.mProcess();
  // At most one host-bound message a pass; one the host table does not take is dropped.
  if (!m_router.mHostEmpty()) {
    const sNetMsgEntry entry = m_router.mHostFront();
    m_router.mHostPop();
    const HostVerdict verdict = OfferToHost(m_robots, entry);
    if (verdict == HostVerdict::kTaken) {
      m_taken.fetch_add(1);
    } else {
      m_dropped.fetch_add(1);
      if (m_robots.m_log)
        m_robots.m_log(std::string("dropped ") + NetMsgName(entry.m_msgID) + " that the table cannot take");
    }
    // Sends what the host table posted while it handled the entry.
    m_router.mProcess();
  }
  if (m_afterPass) m_afterPass(*this);
  m_router.mProcess();
}
