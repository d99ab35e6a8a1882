#pragma once
// The session's windows in the program: message boxes and Yes/No questions over the main
// window, frame commands posted to it, the online status window's lines through a hook (the
// status window sets it), and the session started from the connection dialog.

#include <functional>
#include <memory>
#include <string>

#include "online/peer/OnlineSession.h"

class CMainFrame;
class COnlineConnectDlg;
class QWidget;

class CQtOnlineSessionUi final : public COnlineSessionUi {
 public:
  explicit CQtOnlineSessionUi(CMainFrame& frame) : m_Frame(frame) {}
  void mMessage(const std::string& text) override;
  void mTimedMessage(const std::string& text) override;
  bool mAsk(const std::string& question) override;
  void mAddText(const std::string& line) override;
  void mPostCommand(int command) override;
  void mInvalidate() override;
  bool mAskClaimTricks(int& tricks) override;
  // The online status window's line (its mAddText); unset, lines go to the log.
  std::function<void(const std::string&)> m_AddText;
  // The view's repaint.
  std::function<void()> m_Repaint;

 private:
  CMainFrame& m_Frame;
};

// After the connection dialog ended with OK: the session of the document, with the dialog's
// connected link; the server's address is the lobby's address line.
void StartPeerSession(CTavik15Doc& doc, CQtOnlineSessionUi& ui, COnlineConnectDlg& dialog);
