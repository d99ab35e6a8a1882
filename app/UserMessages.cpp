/*
 * Implements the message interface twice, for the error stream and for recording, and fills
 * single-argument text patterns. Neither class waits for a user: the console one declines, the
 * recording one answers from its fields.
 */
#include "app/UserMessages.h"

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

void CRecordingMessages::mShow(const std::string& text, eMessageIcon) { m_Shown.push_back(text); }

bool CRecordingMessages::mAskYesNo(const std::string& text, eMessageIcon) {
  m_Shown.push_back(text);
  return m_Yes;
}

bool CRecordingMessages::mAskProfileName(const std::string& message, std::string& name) {
  m_Shown.push_back(message);
  // On Cancel the caller's name stays untouched.
  if (m_NameGiven) name = m_Name;
  return m_NameGiven;
}

std::string FormatText(const std::string& pattern, const std::string& argument) {
  // "%s" is looked for first, wherever it stands, and one mark is replaced: "Deal %d" with "7"
  // gives "Deal 7".
  for (const char* mark : {"%s", "%d"}) {
    size_t at = pattern.find(mark);
    if (at != std::string::npos) return pattern.substr(0, at) + argument + pattern.substr(at + 2);
  }
  return pattern;
}
