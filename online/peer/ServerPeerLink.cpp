/*
 * Links a table to its peer session through a connection that runs on its own thread. Sends are
 * posted to that thread; received text comes back on it through mOnText, which puts records into
 * the table's queue and everything else into an event list for the owner to collect. Records the
 * queue cannot take wait in order until mFeedQueue or the next record moves them on. m_Lock guards
 * the queue pointer, the lists and the flags shared by both threads.
 */
#include "online/peer/ServerPeerLink.h"

#include "online/NetLog.h"
#include "online/peer/PeerWire.h"

CServerPeerLink::CServerPeerLink(std::string address, int port, bool host, std::string session, std::string name)
    : m_HostAsked(host), m_Session(std::move(session)), m_Name(std::move(name)) {
  m_Thread.m_connection.m_serverAddress = std::move(address);
  m_Thread.m_connection.m_port = port;
  // Both callbacks hold this object's address, so the thread must have ended before the object
  // goes; the destructor sees to it through mClose.
  m_Thread.m_connection.m_onText = [this](const std::string& text) { mOnText(text); };
  m_Thread.m_onClosed = [this] {
    std::lock_guard<std::mutex> hold(m_Lock);
    // A close that mClose itself began is not reported.
    if (!m_Closed) m_Events.push_back(sEvent{sEvent::kClosed, 0, false, std::string()});
  };
}

CServerPeerLink::~CServerPeerLink() { mClose(); }

void CServerPeerLink::mStart() {
  m_Thread.mStart();
  m_Thread.mPostSendText(PeerWireOpen(m_HostAsked, m_Session, m_Name));
}

// The result is 0 in either case, so it does not tell whether the record was posted or dropped for
// want of a connection.
int CServerPeerLink::mSend(const TOnlineBytes& record) {
  if (!mConnected()) return 0;
  m_Thread.mPostSendText(PeerWireRecord(record));
  return 0;
}

void CServerPeerLink::mSetQueue(OnlineQueue* queue) {
  std::lock_guard<std::mutex> hold(m_Lock);
  m_Queue = queue;
}

bool CServerPeerLink::mTakeEvent(sEvent& event) {
  std::lock_guard<std::mutex> hold(m_Lock);
  if (m_Events.empty()) return false;
  event = std::move(m_Events.front());
  m_Events.pop_front();
  return true;
}

int CServerPeerLink::mLost() const {
  std::lock_guard<std::mutex> hold(m_Lock);
  return m_Lost;
}

int CServerPeerLink::mWaiting() const {
  std::lock_guard<std::mutex> hold(m_Lock);
  return static_cast<int>(m_Waiting.size());
}

void CServerPeerLink::mFeedQueue() {
  std::lock_guard<std::mutex> hold(m_Lock);
  mFeedLocked();
}

// The caller must hold m_Lock, which cannot be taken twice. A record leaves the waiting list only
// after the queue has accepted it, so a full queue loses nothing.
void CServerPeerLink::mFeedLocked() {
  while (m_Queue && !m_Waiting.empty()) {
    const sWaiting& w = m_Waiting.front();
    if (!m_Queue->mPush(w.m_Bytes.data(), w.m_Bytes.size(), w.m_From)) return;
    m_Waiting.pop_front();
  }
}

void CServerPeerLink::mClose() {
  {
    std::lock_guard<std::mutex> hold(m_Lock);
    if (m_Closed) return;
    // The lock is released before the join below: the thread's callbacks take it too, and joining
    // while holding it could wait forever. The flag makes a second call return at once.
    m_Closed = true;
  }
  if (m_Thread.mRunning()) {
    // Posted ahead of the close, so that the leave message is first in line.
    m_Thread.mPostSendText(PeerWireLeave());
    m_Thread.mPostClose();
  }
  m_Thread.mJoin();
  std::lock_guard<std::mutex> hold(m_Lock);
  m_Queue = nullptr;
}

void CServerPeerLink::mPush(sEvent event) {
  std::lock_guard<std::mutex> hold(m_Lock);
  m_Events.push_back(std::move(event));
}

// On the connection's thread.
void CServerPeerLink::mOnText(const std::string& text) {
  const sPeerWireMsg m = PeerWireRead(text);
  switch (m.m_Id) {
    case MSG_PEER_RECORD: {
      std::lock_guard<std::mutex> hold(m_Lock);
      if (!m_Queue || m.m_Data.empty()) return;
      const sOnlineSender from{m.m_From, m.m_FromHost};
      // Nothing passes the records that wait: the order is the table's.
      mFeedLocked();
      if (m_Waiting.empty() && m_Queue->mPush(m.m_Data.data(), m.m_Data.size(), from)) return;
      if (m_Waiting.size() >= kWaitingLimit) {
        // One event marks the first loss and the counter goes on: three lost records give one
        // kLost and mLost() of 3.
        if (m_Lost++ == 0) m_Events.push_back(sEvent{sEvent::kLost, 0, false, std::string()});
        return;
      }
      // Reported when the list starts to fill, not for each record added to it.
      if (m_Waiting.empty()) m_Events.push_back(sEvent{sEvent::kBehind, 0, false, std::string()});
      m_Waiting.push_back(sWaiting{m.m_Data, from});
      return;
    }
    case MSG_PEER_WELCOME:
      return mPush(sEvent{sEvent::kWelcome, m.m_PeerId, m.m_Host, std::string()});
    case MSG_PEER_REFUSED:
      return mPush(sEvent{sEvent::kRefused, 0, false, m.m_Reason});
    case MSG_PEER_GONE:
      return mPush(sEvent{sEvent::kPeerGone, m.m_From, m.m_FromHost, std::string()});
  }
  NetLog("online session: a message from the server that is not ours");
}
