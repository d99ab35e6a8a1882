// The host's router.

#include "online/host/HostRouter.h"

#include "online/NetMsgIds.h"
#include "online/NetMsgReader.h"
#include "online/NetMsgWriter.h"
#include "online/host/HostDispatch.h"

namespace {

// The host-bound ids a host takes from the wire (its own requests never travel).
bool TakenFromWire(int id) {
  switch (id) {
    case MSG_SIT_DOWN:
    case MSG_LEAVE_SEAT:
    case MSG_MAKE_CALL:
    case MSG_PLAY_CARD:
    case MSG_TAKE_BACK:
    case MSG_UNDO_ANSWER:
    case MSG_CLAIM_TRICKS:
    case MSG_CLAIM_ANSWER:
    case MSG_CLAIM_REQUEST:
    case MSG_SEAT_READY:
    case MSG_PAIR_PROFILE:
      return true;
    default:
      return false;
  }
}

}  // namespace

void CHostRouter::mLog(const std::string& text) {
  if (m_log) m_log(text);
}

void CHostRouter::mPost(sNetEvent event) { m_outgoing.push_back(HostEventToEntry(event)); }

void CHostRouter::mAddReceivedText(std::string text) { m_received.push_back(std::move(text)); }

void CHostRouter::mProcess() {
  mParseReceived();
  mDispatchOutgoing();
}

void CHostRouter::mParseReceived() {
  while (!m_received.empty()) {
    const std::string text = std::move(m_received.front());
    m_received.pop_front();
    std::string error;
    sNetMsgEntry entry = NetMsgReadChecked(text, &error);
    const int id = entry.m_msgID;
    if (id == MSG_TABLE_OPENED && !m_tableOpened) {
      // The server opened our table: this program hosts it.
      m_tableOpened = true;
      entry.m_msgID = MSG_HOST_TABLE;
      m_host.push_back(std::move(entry));
    } else if (TakenFromWire(id)) {
      m_host.push_back(std::move(entry));
    } else if (id == 0 || NetMsgIsHostBound(id) || id == MSG_TABLE_OPENED) {
      ++m_refusedTexts;
      mLog("dropped a received message" + (error.empty() ? std::string() : ": " + error));
    }
    // Client-bound messages from other seats (a player joined, the settings) need no answer.
  }
}

void CHostRouter::mDispatchOutgoing() {
  while (!m_outgoing.empty()) {
    const sNetMsgEntry entry = std::move(m_outgoing.front());
    m_outgoing.pop_front();
    // The host's own client's messages, and answers the server gives itself, stay here.
    if (entry.m_msgID == MSG_CHOOSE_DEAL || entry.m_msgID == MSG_SEAT_OCCUPIED || entry.m_msgID == MSG_TABLE_OPENED)
      continue;
    std::string text;
    if (!NetMsgWriteEnvelope(entry, text)) continue;  // no text form: local only
    ++m_sent;
    if (m_send) m_send(text);
  }
}
