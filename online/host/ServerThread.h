#pragma once
// The server thread: a worker thread that carries a host table and its router. Other threads
// reach it only through posted thread messages (a locked queue) and its two events; the host
// table and the router are touched by the thread alone.
//
// One pass of its loop takes at most one thread message (host-bound message ids posted as thread
// messages are dropped: those reach the host table only through the router), parses what the
// connection delivered, offers at most one host-bound message to the host table and sends what
// the host table posted. A message the host table does not take is dropped with a log line. The
// loop then waits for the next thread message, or the pass interval at most.

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <string>
#include <thread>

#include "online/host/HostRouter.h"
#include "online/host/HostTable.h"

// Thread messages the server thread takes.
inline constexpr int UM_NET_TEXT_RECEIVED = 0x814D;
inline constexpr int UM_NET_CONNECTION_CLOSED = 0x8172;

// A manual-reset event: once set it stays set, and every waiter sees it.
class CManualEvent {
 public:
  void mSet();
  bool mIsSet() const;
  // True when the event is set within the time.
  bool mWait(std::chrono::milliseconds timeout) const;

 private:
  mutable std::mutex m_lock;
  mutable std::condition_variable m_changed;
  bool m_set = false;
};

class CNetServerThread {
 public:
  CNetServerThread();
  ~CNetServerThread();
  CNetServerThread(const CNetServerThread&) = delete;
  CNetServerThread& operator=(const CNetServerThread&) = delete;

  // Before mStart: what the thread does at its start (on the thread, before the first pass), and
  // the longest wait between passes.
  std::function<void(CNetServerThread&)> m_onStart;
  std::chrono::milliseconds m_passInterval{500};

  void mStart();
  // Signals the stop event and waits until the thread has finished.
  void mStop();

  // Any thread.
  void mPostThreadMessage(int id, std::string text = {});
  CManualEvent m_hStopEvent;
  CManualEvent m_hFinishedEvent;
  long long mPasses() const { return m_passes.load(); }
  long long mDropped() const { return m_dropped.load(); }
  long long mTaken() const { return m_taken.load(); }
  bool mConnectionClosed() const { return m_closed.load(); }

  // The thread's own (touch only from m_onStart or the thread's passes, or after mStop).
  CNetServerRobots m_robots;
  CHostRouter m_router;
  // Called on the thread after every pass (the unattended host deals its next board here).
  std::function<void(CNetServerThread&)> m_afterPass;

  // One pass of the loop (the thread's; public for the single-threaded tests).
  void mServeOnce();

 private:
  void mRun();

  struct sThreadMessage {
    int id;
    std::string text;
  };
  std::mutex m_lock;
  std::condition_variable m_posted;
  std::deque<sThreadMessage> m_messages;
  std::thread m_thread;
  std::atomic<long long> m_passes{0};
  std::atomic<long long> m_dropped{0};
  std::atomic<long long> m_taken{0};
  std::atomic<bool> m_closed{false};
};
