/*
 * Routes online messages between the connection and the two consumers inside this program, the
 * client and the host. Received texts are parsed first and become entries in one inbox or, for an
 * opened table, in both. Then the outgoing queue is emptied, each entry going to an inbox, to the
 * connection, to both or to neither. The two steps share m_bLocalHost: parsing turns it on, and
 * dispatching reads it to choose the route.
 */
#include "online/NetMsgQueue.h"

#include <chrono>
#include <thread>

#include "online/NetLog.h"
#include "online/NetMsgIds.h"
#include "online/NetMsgReader.h"
#include "online/NetMsgWriter.h"

CNetMsgQueue::CNetMsgQueue() = default;
CNetMsgQueue::~CNetMsgQueue() = default;

void CNetMsgQueue::mPost(sNetMsgEntry entry) { m_outgoing.push_back(std::move(entry)); }
void CNetMsgQueue::mPushClientMsg(sNetMsgEntry entry) { m_clientInbox.push_back(std::move(entry)); }
void CNetMsgQueue::mPushHostMsg(sNetMsgEntry entry) { m_hostInbox.push_back(std::move(entry)); }

namespace {
sNetMsgEntry Head(const std::deque<sNetMsgEntry>& q) { return q.empty() ? sNetMsgEntry{} : q.front(); }
void Pop(std::deque<sNetMsgEntry>& q) {
  if (!q.empty()) q.pop_front();
}

// Each id here and in ToClientOnReceipt must also pass ReadsRecord in the reader; otherwise
// ReadEntry gets no record and drops the text.
bool ToHostOnReceipt(int id) {
  switch (id) {
    case MSG_OPEN_TABLE: case MSG_SIT_DOWN: case MSG_LEAVE_SEAT: case MSG_MAKE_CALL: case MSG_PLAY_CARD:
    case MSG_TAKE_BACK: case MSG_UNDO_ANSWER: case MSG_CLAIM_TRICKS: case MSG_CLAIM_ANSWER:
    case MSG_CLAIM_REQUEST:
      return true;
  }
  return false;
}

bool ToClientOnReceipt(int id) {
  switch (id) {
    case MSG_TABLE_INFO: case MSG_PLAYER_JOINED: case MSG_GAME_SETTINGS: case MSG_NEW_DEAL: case MSG_SEAT_LEFT:
    case MSG_CALL_MADE: case MSG_YOUR_CALL: case MSG_SHOW_HAND: case MSG_DECLARER_HAND: case MSG_TABLE_STATE:
    case MSG_CARD_PLAYED: case MSG_YOUR_PLAY: case MSG_DUPLICATE_RESULT: case MSG_RUBBER_RESULT:
    case MSG_UNDO_REQUEST: case MSG_UNDO_RESULT: case MSG_CLAIM_OFFER: case MSG_CLAIM_RESULT:
    case MSG_CLAIM_ALLOWANCE: case MSG_CLAIM_WAITING: case MSG_CHAT: case MSG_TS: case MSG_PAIR_PROFILE:
      return true;
  }
  return false;
}

// The local routing table while this program hosts the table.
bool LocalToHost(int id) {
  // MSG_TRICK_SEEN (0x80AC) lies outside these ranges: posted while hosting, it reaches neither
  // the inbox nor the connection.
  return (id >= 0x8087 && id <= 0x808C) || (id >= 0x808E && id <= 0x8090) || id == 0x8098 || id == 0x8099 ||
         id == 0x80A2 || id == 0x80A3 || id == 0x80B6 || id == 0x80B7 || (id >= 0x80C0 && id <= 0x80C2);
}
bool LocalToClient(int id) {
  // Takes ids that ToClientOnReceipt lacks, such as MSG_CALL_MADE_LOCAL, and leaves out
  // MSG_PLAYER_JOINED, MSG_TABLE_STATE and MSG_CHAT, which therefore go to the connection only.
  return (id >= 0x80EB && id <= 0x80EE) || (id >= 0x80F2 && id <= 0x80F7) || (id >= 0x80FC && id <= 0x80FE) ||
         id == 0x8106 || id == 0x8107 || id == 0x8109 || (id >= 0x8110 && id <= 0x8112) || id == 0x811A ||
         id == 0x811B || id == 0x811F || id == 0x8120 || (id >= 0x8124 && id <= 0x8127);
}

// The entry of a received text whose id carries a record; a text whose record cannot be read
// (no payload, or a bad field, which the reader has logged) is dropped here rather than queued
// without its record, where the host would offer it again at every pass.
bool ReadEntry(int id, const std::string& text, sNetMsgEntry& entry) {
  auto record = NetMsgReadPayload(text);
  if (!record) {
    NetLog(std::string("online: dropped ") + NetMsgName(id) + " without a readable payload");
    return false;
  }
  entry = sNetMsgEntry{id, std::move(record), NetMsgRecordKind(id)};
  return true;
}
}  // namespace

sNetMsgEntry CNetMsgQueue::mPeekClientMsg() const { return Head(m_clientInbox); }
sNetMsgEntry CNetMsgQueue::mPeekHostMsg() const { return Head(m_hostInbox); }
sNetMsgEntry CNetMsgQueue::mPeekOutgoing() const { return Head(m_outgoing); }
void CNetMsgQueue::mPopClientMsg() { Pop(m_clientInbox); }
void CNetMsgQueue::mPopHostMsg() { Pop(m_hostInbox); }
void CNetMsgQueue::mPopOutgoing() { Pop(m_outgoing); }

void CNetMsgQueue::mMoveToClient(bool pop) {
  if (m_outgoing.empty()) return;
  m_clientInbox.push_back(m_outgoing.front());
  if (pop) m_outgoing.pop_front();
}

void CNetMsgQueue::mMoveToHost(bool pop) {
  if (m_outgoing.empty()) return;
  m_hostInbox.push_back(m_outgoing.front());
  if (pop) m_outgoing.pop_front();
}

void CNetMsgQueue::mAddReceivedText(const std::string& text) { m_receivedTexts.push_back(text); }

void CNetMsgQueue::mProcess() {
  // Parsing goes first so that a MSG_TABLE_OPENED received in this pass already gives the outgoing
  // messages their local routes.
  mParseReceived();
  mDispatchOutgoing();
}

void CNetMsgQueue::mParseReceived() {
  while (!m_receivedTexts.empty()) {
    const std::string text = m_receivedTexts.front();
    // Taken off before parsing, so a text that is dropped or matches no branch cannot hold up the
    // loop.
    m_receivedTexts.pop_front();
    const int id = NetMsgGetID(text);
    sNetMsgEntry entry;
    if (ToHostOnReceipt(id)) {
      if (ReadEntry(id, text, entry)) mPushHostMsg(entry);
    } else if (id == MSG_TABLE_OPENED) {
      // Two entries, each with a record of its own.
      sNetMsgEntry forClient;
      // Both reads must succeed before hosting is turned on, so an unreadable text changes
      // nothing.
      if (ReadEntry(id, text, entry) && ReadEntry(id, text, forClient)) {
        m_bLocalHost = true;
        entry.m_msgID = MSG_HOST_TABLE;
        mPushHostMsg(entry);
        mPushClientMsg(forClient);
      }
    } else if (ToClientOnReceipt(id)) {
      if (ReadEntry(id, text, entry)) mPushClientMsg(entry);
    } else if (id == MSG_REPLAY_PLAY || id == MSG_REPLAY_WATCH) {
      mPushClientMsg(NetMsgEntry(id));
    }
  }
}

void CNetMsgQueue::mDispatchOutgoing() {
  while (!m_outgoing.empty()) {
    const sNetMsgEntry e = mPeekOutgoing();
    const int id = e.m_msgID;
    if (m_bLocalHost) {
      // Copied without a pop, because mPopOutgoing below removes the head once; popping here as
      // well would lose the next entry.
      if (LocalToHost(id)) mMoveToHost(false);
      else if (LocalToClient(id)) mMoveToClient(false);
    }
    // While hosting, MSG_MAKE_CALL (0x8098) stays inside, MSG_CALL_MADE (0x80FC) goes both to the
    // own client and out, and MSG_CHOOSE_DEAL goes to the own client but never out.
    const bool keptLocal = m_bLocalHost && id >= 0x8086 && id <= 0x80E6;
    if (!keptLocal && id != MSG_CHOOSE_DEAL) mWriteAndSend(e);
    // An entry not moved into an inbox loses its last copy here, and its record with it.
    mPopOutgoing();
  }
}

void CNetMsgQueue::mWriteAndSend(const sNetMsgEntry& entry) {
  std::string text;
  if (!NetMsgWriteEnvelope(entry, text)) return;
  // Sleeps on the calling thread, so the rest of the queue waits too: ten sent messages at 300 ms
  // hold mDispatchOutgoing for about three seconds.
  if (m_sendPauseMs > 0) std::this_thread::sleep_for(std::chrono::milliseconds(m_sendPauseMs));
  if (m_sendText) m_sendText(text);
}
