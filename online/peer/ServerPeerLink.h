#pragma once
// The road of a peer session through our communications server: the connection thread sends
// each record to the server, which carries it to the other peers; the records that arrive go
// straight into the session's queue (on the connection's thread), with the sender the server
// stamped on them.

#include <deque>
#include <mutex>
#include <string>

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
  void mClose() override;
  // Records the queue could not take (it was full).
  int mLost() const;

 private:
  void mOnText(const std::string& text);
  void mPush(sEvent event);

  CNetComThread m_Thread;
  bool m_HostAsked;
  std::string m_Session, m_Name;
  mutable std::mutex m_Lock;
  OnlineQueue* m_Queue = nullptr;  // guarded by m_Lock
  std::deque<sEvent> m_Events;     // guarded by m_Lock
  int m_Lost = 0;                  // guarded by m_Lock
  bool m_Closed = false;           // guarded by m_Lock
};
