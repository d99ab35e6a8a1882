#pragma once
// The host's router: the host table posts its reports here and the received messages wait
// here for it. Reports leave as the sending form of their message through the send hook (the
// connection); received texts are read strictly and only the host-bound messages a host takes
// from the wire reach its queue. Used by the server thread alone.

#include <deque>
#include <functional>
#include <string>

#include "online/NetMessages.h"
#include "online/host/HostEvent.h"

class CHostRouter : public CHostSendQueue {
 public:
  // Where the sending forms go (the connection); unset: they are counted and dropped.
  std::function<void(const std::string&)> m_send;
  std::function<void(const std::string&)> m_log;

  void mPost(sNetEvent event) override;
  // A message of the host's own (its table's settings) for the wire.
  void mPostEntry(sNetMsgEntry entry) { m_outgoing.push_back(std::move(entry)); }
  void mAddReceivedText(std::string text);
  // The received texts into the host queue, then the posted reports out.
  void mProcess();

  bool mHostEmpty() const { return m_host.empty(); }
  sNetMsgEntry mHostFront() const { return m_host.empty() ? sNetMsgEntry{} : m_host.front(); }
  void mHostPop() {
    if (!m_host.empty()) m_host.pop_front();
  }
  // The host's own requests (the next deal, its game settings) join the queue directly.
  void mPushHostMsg(sNetMsgEntry entry) { m_host.push_back(std::move(entry)); }

  long long m_sent = 0;
  long long m_refusedTexts = 0;

 private:
  void mParseReceived();
  void mDispatchOutgoing();
  void mLog(const std::string& text);

  std::deque<std::string> m_received;
  std::deque<sNetMsgEntry> m_host;
  std::deque<sNetMsgEntry> m_outgoing;
  bool m_tableOpened = false;
};
