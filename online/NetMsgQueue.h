#pragma once
// The message queue of an online client: the received texts, the client and host inboxes and
// the outgoing queue. One processing step parses the received texts into the inboxes and drains
// the outgoing queue: while this program hosts the table, host-bound messages of its own client
// and client-bound messages for it are moved straight into the right inbox; whatever has to
// leave the program goes through the message writer to the connection. Used by its owner thread
// only.

#include <deque>
#include <functional>
#include <string>

#include "online/NetMessages.h"

class CNetMsgQueue {
 public:
  CNetMsgQueue();
  virtual ~CNetMsgQueue();
  CNetMsgQueue(const CNetMsgQueue&) = delete;
  CNetMsgQueue& operator=(const CNetMsgQueue&) = delete;

  // The one way to send a message: the record travels with the entry from here on.
  void mPost(sNetMsgEntry entry);
  void mPushClientMsg(sNetMsgEntry entry);
  void mPushHostMsg(sNetMsgEntry entry);
  // A copy of the head; the default entry (id 0, no record) when the queue is empty.
  sNetMsgEntry mPeekClientMsg() const;
  sNetMsgEntry mPeekHostMsg() const;
  sNetMsgEntry mPeekOutgoing() const;
  // Removes the head; nothing when the queue is empty.
  void mPopClientMsg();
  void mPopHostMsg();
  void mPopOutgoing();
  // Copies the outgoing head to the back of that inbox; with `pop` the head is then removed.
  void mMoveToClient(bool pop);
  void mMoveToHost(bool pop);
  void mAddReceivedText(const std::string& text);
  void mProcess();
  void mParseReceived();
  void mDispatchOutgoing();
  // The writer: the sending form of the entry, after the pause, to the connection (m_sendText).
  // An id without a text form sends nothing and takes no pause.
  void mWriteAndSend(const sNetMsgEntry& entry);

  bool m_bLocalHost = false;
  std::deque<sNetMsgEntry> m_clientInbox;
  std::deque<sNetMsgEntry> m_hostInbox;
  std::deque<sNetMsgEntry> m_outgoing;
  std::deque<std::string> m_receivedTexts;

  // Where a written text goes (the connection thread's send); unset, texts are dropped.
  std::function<void(const std::string&)> m_sendText;
  // The pause before each sent message, which paces the table for the players.
  int m_sendPauseMs = 300;
};
