#pragma once
// A session over a link that keeps what it sends, with windows that record what they were asked.

#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "document/Document.h"
#include "online/peer/OnlineSession.h"
#include "tests/document/AppTestSupport.h"

struct CRecordingLink : COnlinePeerLink {
  bool mConnected() const override { return m_Connected; }
  int mSend(const TOnlineBytes& record) override {
    m_Sent.push_back(record);
    return 0;
  }
  void mSetQueue(OnlineQueue* queue) override { m_Queue = queue; }
  bool mTakeEvent(sEvent& event) override {
    if (m_Events.empty()) return false;
    event = m_Events.front();
    m_Events.pop_front();
    return true;
  }
  void mClose() override { m_Connected = false; }
  std::vector<int> mSentKinds() const {
    std::vector<int> kinds;
    for (const auto& r : m_Sent) kinds.push_back(OnlineRecordKind(r.data(), r.size()));
    return kinds;
  }
  bool m_Connected = true;
  std::vector<TOnlineBytes> m_Sent;
  std::deque<sEvent> m_Events;
  OnlineQueue* m_Queue = nullptr;
};

struct CRecordingUi : COnlineSessionUi {
  void mMessage(const std::string& t) override { m_Messages.push_back(t); }
  void mTimedMessage(const std::string& t) override { m_Messages.push_back(t); }
  bool mAsk(const std::string& q) override {
    m_Questions.push_back(q);
    // The program's question box is modal, but the frame's timer goes on giving the session
    // its turn while it is open.
    if (m_WhileAsking) m_WhileAsking();
    return m_Answer;
  }
  void mAddText(const std::string& t) override { m_Lines.push_back(t); }
  void mPostCommand(int id) override { m_Commands.push_back(id); }
  bool mAskClaimTricks(int, int& tricks) override {
    tricks = m_ClaimTricks;
    return m_ClaimTricks >= 0;
  }
  bool mShowScore(int method) override {
    m_ScoreMethods.push_back(method);
    return true;
  }
  void mEndWindows() override { ++m_Ended; }
  bool mPosted(int id) const {
    for (int c : m_Commands)
      if (c == id) return true;
    return false;
  }
  bool m_Answer = true;
  std::function<void()> m_WhileAsking;
  int m_ClaimTricks = -1;
  int m_Ended = 0;
  std::vector<std::string> m_Messages, m_Questions, m_Lines;
  std::vector<int> m_Commands;
  std::vector<int> m_ScoreMethods;  // the score dialogs shown, by their score method
};

// One peer: its own shell, document, windows and session.
struct sTestPeer {
  apptest::Shell shell;
  std::unique_ptr<CTavik15Doc> doc;
  CRecordingUi ui;
  CRecordingLink* link = nullptr;
  std::unique_ptr<COnlineSession> session;

  explicit sTestPeer(const std::string& name) {
    doc = std::make_unique<CTavik15Doc>(shell.context);
    auto l = std::make_unique<CRecordingLink>();
    link = l.get();
    session = std::make_unique<COnlineSession>(*doc, ui, std::move(l), name, "Table");
  }
  ~sTestPeer() {
    session.reset();
    doc.reset();
  }
  void mWelcome(int id, bool host) {
    link->m_Events.push_back(COnlinePeerLink::sEvent{COnlinePeerLink::sEvent::kWelcome, id, host, ""});
    session->mNotify(8, 0);
  }
  // A record from peer `id`, applied at once (one tick).
  void mReceive(const TOnlineBytes& record, int id, bool host) {
    session->m_Queue.mPush(record.data(), record.size(), sOnlineSender{id, host});
    session->mProcessNextEvent();
  }
};
