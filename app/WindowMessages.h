#pragma once
// The shell's messages and questions as message boxes over the main window. Without a screen
// (the offscreen and minimal platforms) nobody could answer a box: the text goes to the error
// stream and a question takes its safe answer.

#include "app/UserMessages.h"

class CWindowMessages : public CUserMessages {
 public:
  void mShow(const std::string& text, eMessageIcon icon) override;
  bool mAskYesNo(const std::string& text, eMessageIcon icon) override;
  bool mAskProfileName(const std::string& message, std::string& name) override;
  void mShowCaptioned(const std::string& text, const std::string& caption, eMessageIcon icon) override;
  bool mAskYesNoCaptioned(const std::string& text, const std::string& caption, eMessageIcon icon) override;
};
