/*
 * Gives three answers to the same set of calls: print and decline, store and reply from preset
 * members, or pass on according to thread. The deferring class compares the calling thread with
 * the one that built it and hands calls from that thread straight to its target. From other
 * threads messages and questions enter a locked queue as text and icon, and questions return false
 * at once. The queue is emptied only when the owning thread calls mShowDeferred, so that thread
 * has to call it for the messages to appear.
 */
#include "document/UserMessages.h"

#include <iostream>

void CConsoleMessages::mShow(const std::string& text, eMessageIcon) { std::cerr << text << "\n"; }

bool CConsoleMessages::mAskYesNo(const std::string& text, eMessageIcon) {
  std::cerr << text << " (No)\n";
  return false;
}

bool CConsoleMessages::mAskProfileName(const std::string& message, std::string&) {
  std::cerr << message << " (Cancel)\n";
  return false;
}

void CRecordingMessages::mShow(const std::string& text, eMessageIcon) {
  m_Shown.push_back(text);
  m_Captions.emplace_back();
}

bool CRecordingMessages::mAskYesNo(const std::string& text, eMessageIcon) {
  m_Shown.push_back(text);
  m_Captions.emplace_back();
  return m_Yes;
}

void CRecordingMessages::mShowCaptioned(const std::string& text, const std::string& caption, eMessageIcon) {
  m_Shown.push_back(text);
  m_Captions.push_back(caption);
}

bool CRecordingMessages::mAskYesNoCaptioned(const std::string& text, const std::string& caption, eMessageIcon) {
  m_Shown.push_back(text);
  m_Captions.push_back(caption);
  return m_Yes;
}

bool CRecordingMessages::mAskProfileName(const std::string& message, std::string& name) {
  m_Shown.push_back(message);
  if (m_NameGiven) name = m_Name;
  return m_NameGiven;
}

std::string FormatText(const std::string& pattern, const std::string& argument) {
  // The whole pattern is searched for "%s" before "%d", so "%d of %s" with "7" gives "%d of 7".
  // One mark is replaced at most.
  for (const char* mark : {"%s", "%d"}) {
    size_t at = pattern.find(mark);
    if (at != std::string::npos) return pattern.substr(0, at) + argument + pattern.substr(at + 2);
  }
  return pattern;
}

// The target is held by reference and must outlive this object.
CDeferringMessages::CDeferringMessages(CUserMessages& target) : m_Target(target), m_Owner(std::this_thread::get_id()) {}

bool CDeferringMessages::onOwnThread() const { return std::this_thread::get_id() == m_Owner; }

void CDeferringMessages::mShow(const std::string& text, eMessageIcon icon) {
  if (onOwnThread()) {
    m_Target.mShow(text, icon);
    return;
  }
  std::lock_guard<std::mutex> lock(m_Lock);
  m_Queue.emplace_back(text, icon);
}

bool CDeferringMessages::mAskYesNo(const std::string& text, eMessageIcon icon) {
  if (onOwnThread()) return m_Target.mAskYesNo(text, icon);
  // On this thread mShow takes its queueing path; the suffix tells the later reader which answer
  // was given.
  mShow(text + " (No)", icon);
  return false;
}

bool CDeferringMessages::mAskProfileName(const std::string& message, std::string& name) {
  if (onOwnThread()) return m_Target.mAskProfileName(message, name);
  mShow(message, MESSAGE_PLAIN);
  return false;
}

void CDeferringMessages::mShowCaptioned(const std::string& text, const std::string& caption, eMessageIcon icon) {
  if (onOwnThread()) {
    m_Target.mShowCaptioned(text, caption, icon);
    return;
  }
  // A queue entry holds only text and icon, so the caption is dropped here.
  mShow(text, icon);
}

bool CDeferringMessages::mAskYesNoCaptioned(const std::string& text, const std::string& caption, eMessageIcon icon) {
  if (onOwnThread()) return m_Target.mAskYesNoCaptioned(text, caption, icon);
  return mAskYesNo(text, icon);
}

void CDeferringMessages::mShowWait(const std::string& text) {
  // A wait request from another thread is dropped, not queued; mEndWait ignores that thread too,
  // so the target sees neither half of the pair.
  if (onOwnThread()) m_Target.mShowWait(text);
}

void CDeferringMessages::mEndWait() {
  if (onOwnThread()) m_Target.mEndWait();
}

void CDeferringMessages::mShowDeferred() {
  if (!onOwnThread()) return;
  std::vector<std::pair<std::string, eMessageIcon>> queued;
  {
    std::lock_guard<std::mutex> lock(m_Lock);
    // The swap keeps the lock short: workers can go on queueing while the target shows a message.
    // Whatever they add meanwhile waits for the next call.
    queued.swap(m_Queue);
  }
  for (const auto& [text, icon] : queued) m_Target.mShow(text, icon);
}
