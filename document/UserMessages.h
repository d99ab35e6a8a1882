#pragma once
// The questions and messages of the shell's logic, answered by whoever shows them: the windows
// show message boxes, the tests record them. Without windows the messages go to the standard
// error stream and every question takes its safe answer.

#include <mutex>
#include <string>
#include <thread>
#include <utility>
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
  // The same under a caption of their own in place of the program's title; whoever shows no
  // captions shows them as above.
  virtual void mShowCaptioned(const std::string& text, const std::string& /*caption*/, eMessageIcon icon) {
    mShow(text, icon);
  }
  virtual bool mAskYesNoCaptioned(const std::string& text, const std::string& /*caption*/, eMessageIcon icon) {
    return mAskYesNo(text, icon);
  }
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
  void mShowCaptioned(const std::string& text, const std::string& caption, eMessageIcon icon) override;
  bool mAskYesNoCaptioned(const std::string& text, const std::string& caption, eMessageIcon icon) override;

  std::vector<std::string> m_Shown;     // messages and questions, in order
  std::vector<std::string> m_Captions;  // the caption of each, empty for the program's title
  std::vector<std::string> m_Waits;
  bool m_Yes = true;         // the answer to every Yes/No question
  bool m_NameGiven = false;  // OK in the name dialog ...
  std::string m_Name;        // ... with this name
};

// Shown when a settings record could not be saved (a settings file that cannot be written).
inline constexpr const char* kSettingsNotSaved = "The settings could not be saved.";

// A text with its one "%s" (or "%d") replaced; a text without one is returned as it is. The
// argument is inserted as plain text, never read as a format.
std::string FormatText(const std::string& pattern, const std::string& argument);

// Messages of a computer step that runs on a worker thread: on the thread that made this object
// they go straight on to `target`; from any other thread they wait in a queue, under a lock,
// until that thread shows them with mShowDeferred. A question asked on another thread takes the
// safe answer (No, Cancel), since nobody may answer it there.
class CDeferringMessages : public CUserMessages {
 public:
  explicit CDeferringMessages(CUserMessages& target);
  void mShow(const std::string& text, eMessageIcon icon) override;
  bool mAskYesNo(const std::string& text, eMessageIcon icon) override;
  bool mAskProfileName(const std::string& message, std::string& name) override;
  void mShowWait(const std::string& text) override;
  void mEndWait() override;
  void mShowCaptioned(const std::string& text, const std::string& caption, eMessageIcon icon) override;
  bool mAskYesNoCaptioned(const std::string& text, const std::string& caption, eMessageIcon icon) override;
  // On the owning thread: shows what other threads left, in order.
  void mShowDeferred();
  CUserMessages& mTarget() { return m_Target; }

 private:
  bool onOwnThread() const;
  CUserMessages& m_Target;
  std::thread::id m_Owner;
  std::mutex m_Lock;
  std::vector<std::pair<std::string, eMessageIcon>> m_Queue;
};
