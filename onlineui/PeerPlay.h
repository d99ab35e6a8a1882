#pragma once
// The peer-to-peer session in the program's windows: Play Online's third choice opens the
// connection dialog and starts the session of the document; the session's lines go to the text
// bar along the bottom of the main window, which shows while the session runs and sends the
// user's chat lines; the session's repaints reach the view and the bidding box; the status window
// at the main window's corner says what the session waits for (the view's paint shows and hides
// it), and its button calls off the request under way or leaves the session.

#include <QObject>
#include <QPointer>
#include <functional>
#include <string>

#include "online/peer/windows/QtSessionUi.h"
#include "onlineui/OnlineWindows.h"

class CGameFlow;
class CMainFrame;
class CTavik15Doc;
class CTavikView;
class QTimer;

class CPeerPlay : public QObject {
  Q_OBJECT

 public:
  CPeerPlay(CTavik15Doc& doc, CMainFrame& frame, CGameFlow& flow, CTavikView& view);
  ~CPeerPlay() override;

  // The connection dialog, then the session; false when the user cancelled or no link came.
  bool mStart();
  // The session with the link of an accepted connection dialog.
  bool mStartWith(COnlineConnectDlg& dialog);
  // The session of the document has started: the table screen with its lobby, and the text bar.
  void mSessionStarted(const std::string& playerName);
  bool mActive() const;

  OnlineStatusWnd& mTextBar() { return *m_TextBar; }
  COnlineStatusDlg& mStatusWnd() { return *m_StatusWnd; }
  CQtOnlineSessionUi& mUi() { return m_Ui; }
  // Runs the connection dialog (unset: exec); tests fill and accept it themselves.
  std::function<int(COnlineConnectDlg&)> m_RunDialog;

 private:
  void mFollow();  // the text bar hides once no session runs

  CTavik15Doc& m_Doc;
  CMainFrame& m_Frame;
  CQtOnlineSessionUi m_Ui;
  QPointer<OnlineStatusWnd> m_TextBar;
  QPointer<COnlineStatusDlg> m_StatusWnd;
  QTimer* m_Watch;
  CTavikView& m_View;
  int m_SeenWait = -1;  // the session's phase and sub-phase at the last look
};
