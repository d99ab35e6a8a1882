#pragma once
// An unattended host on the network: the connection thread to the communications server and
// the server thread with the host table, wired together. Received texts go to the server
// thread as thread messages; what the host table sends goes to the connection thread.

#include <string>

#include "online/NetConnection.h"
#include "online/host/UnattendedHost.h"

class CNetHostSession {
 public:
  CNetHostSession();
  ~CNetHostSession();
  CNetHostSession(const CNetHostSession&) = delete;
  CNetHostSession& operator=(const CNetHostSession&) = delete;

  // Before mStart: the server's port (127.0.0.1 unless an address is given) and the table.
  void mConfigure(const sUnattendedHost& host, int port, const std::string& address = "127.0.0.1");
  void mStart();
  void mStop();

  CNetComThread m_com;
  CNetServerThread m_thread;
};
