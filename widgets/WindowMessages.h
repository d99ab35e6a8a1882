#pragma once
// The shell's messages and questions as message boxes over the main window. Without a screen
// (the offscreen and minimal platforms) nobody could answer a box: the text goes to the error
// stream and a question takes its safe answer.

#include <QPointer>
#include <QWidget>

#include "document/UserMessages.h"

class CWindowMessages : public CUserMessages {
 public:
  // The owner of the message boxes once the main window exists: never the window that happens to
  // be active (the bidding box), which a command run inside a box's loop may delete.
  void mSetOwner(QWidget* owner) { m_Owner = owner; }

  void mShow(const std::string& text, eMessageIcon icon) override;
  bool mAskYesNo(const std::string& text, eMessageIcon icon) override;
  bool mAskProfileName(const std::string& message, std::string& name) override;
  void mShowCaptioned(const std::string& text, const std::string& caption, eMessageIcon icon) override;
  bool mAskYesNoCaptioned(const std::string& text, const std::string& caption, eMessageIcon icon) override;

 private:
  QWidget* mOwner() const;
  QPointer<QWidget> m_Owner;
};
