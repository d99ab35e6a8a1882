#pragma once
// Scripted players for the tests and the benchmarks of the communications server: a client that
// speaks the wire as the program does (records out, a message stream in), and the server program
// started on a free loopback port.

#include <string>
#include <sys/types.h>
#include <vector>

#include "online/NetFraming.h"
#include "online/NetMessages.h"
#include "platform/TcpSocket.h"

class CScriptedNetClient {
 public:
  bool mConnect(int port, int timeoutMs = 5000);
  // The entry in the sending form, as one record.
  bool mSend(const sNetMsgEntry& entry);
  // Any bytes at all.
  bool mSendRaw(const std::string& bytes);
  // The next message received, read with every key checked (id 0 when it could not be read);
  // false when none came within the time or the server closed.
  bool mNext(sNetMsgEntry& entry, int timeoutMs = 10000);
  // Messages are taken until one of the id arrives (kept in m_seen on the way); false when none
  // did within the time.
  bool mWaitFor(int id, sNetMsgEntry& entry, int timeoutMs = 10000);
  // Every message that arrives within the time.
  std::vector<sNetMsgEntry> mDrain(int quietMs = 300);
  bool mClosedByServer() const { return m_closed; }
  void mClose() { m_socket.mClose(); }

  std::vector<sNetMsgEntry> m_seen;
  std::vector<std::string> m_texts;  // every text received, as it came

 private:
  CTcpSocket m_socket;
  CNetStreamSplitter m_splitter;
  std::vector<std::string> m_pending;
  bool m_closed = false;
};

// The server program, started with "--port 0" on 127.0.0.1 (and the extra options); stopped
// when the object goes.
class CServerProcess {
 public:
  ~CServerProcess();
  // The port it listens on, or 0 when it did not start.
  int mStart(const std::string& program, const std::vector<std::string>& options = {});
  // Stops it as an operator does (SIGTERM) and returns what it printed as it stopped; empty when
  // it did not stop cleanly (it was killed, or had died already).
  std::string mStop();
  pid_t mPid() const { return m_pid; }

 private:
  pid_t m_pid = -1;
  int m_out = -1;
};

// The counts of a stopped server's last line ("relayed N calls and M cards"); false when the
// text has none.
bool ServerRelayCounts(const std::string& said, unsigned long long& calls, unsigned long long& cards);

// The open-table request of a user for a seat (South opens, others join; 4: any free seat).
sNetMsgEntry NetOpenTable(const std::string& table, const std::string& user, int seat);
