#pragma once
// The road of a peer session through our communications server: the connection thread sends
// each record to the server, which carries it to the other peers; the records that arrive go
// straight into the session's queue (on the connection's thread), with the sender the server
// stamped on them. While the queue is full they wait here in their order, and go in as the
// session takes records out; only past the waiting list's limit is a record lost, and the
// session is told.

#include <cstdint>
#include <deque>
#include <mutex>
#include <string>
#include <vector>

#include "online/NetConnection.h"
#include "online/peer/OnlineSession.h"

class CServerPeerLink final : public COnlinePeerLink {
 public:
  // Opens (host) or joins the session `session` as `name` at the server's address and port.
  CServerPeerLink(std::string address, int port, bool host, std::string session, std::string name);
  ~CServerPeerLink() override;

  // Starts the connection; the server's welcome arrives as an event.
  void mStart();
  bool mConnected() const override { return m_Thread.mConnected() && m_Thread.mRunning(); }
  int mSend(const TOnlineBytes& record) override;
  void mSetQueue(OnlineQueue* queue) override;
  bool mTakeEvent(sEvent& event) override;
  void mFeedQueue() override;
  void mClose() override;
  // Records that could not be kept (the queue and the waiting list were full).
  int mLost() const;
  // Records waiting for room in the queue.
  int mWaiting() const;

  static constexpr size_t kWaitingLimit = 4096;

 private:
  void mOnText(const std::string& text);
  void mPush(sEvent event);

  CNetComThread m_Thread;
  bool m_HostAsked;
  std::string m_Session, m_Name;
  mutable std::mutex m_Lock;
  OnlineQueue* m_Queue = nullptr;  // guarded by m_Lock
  std::deque<sEvent> m_Events;     // guarded by m_Lock
  struct sWaiting {
    std::vector<uint8_t> m_Bytes;
    sOnlineSender m_From;
  };
  std::deque<sWaiting> m_Waiting;  // guarded by m_Lock
  void mFeedLocked();              // with m_Lock held
  int m_Lost = 0;                  // guarded by m_Lock
  bool m_Closed = false;           // guarded by m_Lock
};
