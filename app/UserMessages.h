#pragma once
// The questions and messages of the shell's logic, answered by whoever shows them: the windows
// show message boxes, the tests record them. Without windows the messages go to the standard
// error stream and every question takes its safe answer.

#include <string>
#include <vector>

enum eMessageIcon : int { MESSAGE_PLAIN, MESSAGE_EXCLAMATION, MESSAGE_STOP, MESSAGE_QUESTION };

class CUserMessages {
 public:
  virtual ~CUserMessages() = default;
  virtual void mShow(const std::string& text, eMessageIcon icon) = 0;
  // A Yes/No question; true for Yes.
  virtual bool mAskYesNo(const std::string& text, eMessageIcon icon) = 0;
  // The "Pair Profile Name" dialog: shows the message with the name field (at most 32
  // characters) filled with `name`; true with the entered name on OK, false on Cancel.
  virtual bool mAskProfileName(const std::string& message, std::string& name) = 0;
  // The modeless wait window of a long file operation ("... please wait...").
  virtual void mShowWait(const std::string& /*text*/) {}
  virtual void mEndWait() {}
};

// Messages to the standard error stream; questions answered No / Cancel.
class CConsoleMessages : public CUserMessages {
 public:
  void mShow(const std::string& text, eMessageIcon icon) override;
  bool mAskYesNo(const std::string& text, eMessageIcon icon) override;
  bool mAskProfileName(const std::string& message, std::string& name) override;
};

// Keeps every message and answers from prepared lists (tests, scripted runs).
class CRecordingMessages : public CUserMessages {
 public:
  void mShow(const std::string& text, eMessageIcon icon) override;
  bool mAskYesNo(const std::string& text, eMessageIcon icon) override;
  bool mAskProfileName(const std::string& message, std::string& name) override;
  void mShowWait(const std::string& text) override { m_Waits.push_back(text); }

  std::vector<std::string> m_Shown;      // messages and questions, in order
  std::vector<std::string> m_Waits;
  bool m_Yes = true;                     // the answer to every Yes/No question
  bool m_NameGiven = false;              // OK in the name dialog ...
  std::string m_Name;                    // ... with this name
};

// A text with its one "%s" (or "%d") replaced; a text without one is returned as it is. The
// argument is inserted as plain text, never read as a format.
std::string FormatText(const std::string& pattern, const std::string& argument);
