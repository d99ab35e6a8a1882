// An unattended host on the network.

#include "online/host/HostSession.h"

// Wires two threads together through hooks that capture this object, so each thread only posts to
// the other.
CNetHostSession::CNetHostSession() {
  m_com.m_connection.m_onText = [this](const std::string& text) {
    m_thread.mPostThreadMessage(UM_NET_TEXT_RECEIVED, text);
  };
  m_com.m_onClosed = [this] { m_thread.mPostThreadMessage(UM_NET_CONNECTION_CLOSED); };
  m_thread.m_router.m_send = [this](const std::string& text) { m_com.mPostSendText(text); };
}

CNetHostSession::~CNetHostSession() { mStop(); }

void CNetHostSession::mConfigure(const sUnattendedHost& host, int port, const std::string& address) {
  m_com.m_connection.m_bLocalServer = address == "127.0.0.1";
  m_com.m_connection.m_serverAddress = address;
  m_com.m_connection.m_port = port;
  SetUpUnattendedHost(m_thread, host);
}

void CNetHostSession::mStart() {
  m_com.mStart();
  m_thread.mStart();
}

void CNetHostSession::mStop() {
  // The server thread stops first, while the connection it sends to still runs. The close must be
  // posted before the join, which waits for that thread to end.
  m_thread.mStop();
  m_com.mPostClose();
  m_com.mJoin();
}
