#pragma once
// The session's windows in the program: message boxes and Yes/No questions over the main
// window, frame commands posted to it, the online status window's lines through a hook (the
// status window sets it), the score dialog after a deal, the thinking window, the bidding box
// after a take-back into the auction, the floating windows and play timers of a skipped deal,
// the windows' end with the session, and the session started from the connection dialog.

#include <functional>
#include <memory>
#include <string>

#include "online/peer/OnlineSession.h"

class CGameFlow;
class CMainFrame;
class CMessageWindow;
class COnlineConnectDlg;
class CTavikView;
class QWidget;

class CQtOnlineSessionUi final : public COnlineSessionUi {
 public:
  explicit CQtOnlineSessionUi(CMainFrame& frame);
  ~CQtOnlineSessionUi() override;
  // The table's windows: the document, its game flow (dialogs, bidding box, floating windows)
  // and the view (play timers). Until they are given, the table's parts do nothing.
  void mAttach(CTavik15Doc& doc, CGameFlow& flow, CTavikView& view);
  void mDetach();
  void mMessage(const std::string& text) override;
  void mTimedMessage(const std::string& text) override;
  bool mAsk(const std::string& question) override;
  void mAddText(const std::string& line) override;
  void mPostCommand(int command) override;
  void mInvalidate() override;
  bool mAskClaimTricks(int seat, int& tricks) override;
  void mShowThinking(bool on) override;
  bool mShowScore(int scoreMethod) override;
  void mAfterUndo() override;
  void mCloseFloatingWindows() override;
  void mStopPlayTimers() override;
  void mEndWindows() override;
  // The online status window's line (its mAddText); unset, lines go to the log.
  std::function<void(const std::string&)> m_AddText;
  // The view's repaint.
  std::function<void()> m_Repaint;
  // The session's own windows go (the text bar, the status window).
  std::function<void()> m_EndOnlineWindows;

 private:
  CMainFrame& m_Frame;
  CTavik15Doc* m_Doc = nullptr;
  CGameFlow* m_Flow = nullptr;
  CTavikView* m_View = nullptr;
  std::unique_ptr<CMessageWindow> m_Thinking;
};

// After the connection dialog ended with OK: the session of the document, with the dialog's
// connected link; the server's address is the lobby's address line.
void StartPeerSession(CTavik15Doc& doc, CQtOnlineSessionUi& ui, COnlineConnectDlg& dialog);
