#pragma once
// One online table from the user's side, from Play Online to the main menu: the choice of
// server, name and table; the client thread, which the document owns while the table lasts
// (stopped and joined before it is deleted); the handlers of its notices and the two online
// windows; the user's calls, cards, claims and take-backs posted to it; and the way back to the
// main menu with a message when the table ends under the user. The program goes on.

#include <QPointer>
#include <QTimer>
#include <functional>
#include <memory>
#include <string>

#include "core/Types.h"
#include "online/client/NetClientThread.h"
#include "onlineui/OnlineApp.h"
#include "onlineui/OnlineWindows.h"

class CTavik15Doc;
class QWidget;

class COnlineTablePlay {
 public:
  COnlineTablePlay(CTavik15Doc& doc, QWidget* frame);
  ~COnlineTablePlay();
  COnlineTablePlay(const COnlineTablePlay&) = delete;
  COnlineTablePlay& operator=(const COnlineTablePlay&) = delete;

  // The Play Online command: asks, then starts. False when the user cancelled.
  bool mPlayOnline();
  // Opens or joins the table of the choice. `paced` off: the client's pauses for the eye are off.
  void mStart(const sPlayOnlineChoice& choice, bool paced = true);
  // Leaves the table: the reason (when there is one) is shown, the client is stopped, joined and
  // deleted, the windows hide, the game mode is given back and the main menu comes.
  void mLeave(const std::string& reason);
  bool mActive() const;

  // What the user does at the online table; each is refused (false) when it is not his turn.
  bool mMayCall() const;
  bool mCall(TCall call);
  bool mMayPlay() const;
  bool mPlay(const sCard& card);
  bool mMayClaim() const;
  // The Claim dialog first; Cancel claims nothing.
  bool mClaim();
  bool mMayTakeBack() const;
  bool mTakeBack();

  COnlineApp& mApp() { return *m_App; }
  OnlineStatusWnd& mTextBar() { return *m_TextBar; }
  COnlineStatusDlg& mStatusWnd() { return *m_StatusWnd; }
  // The running client, or null.
  CNetClientThread* mClient() const;
  sOnlineClientView mView() const;

  // Hooks: the main menu (the frame's main-menu command); the message of a table that ended.
  std::function<void()> m_ReturnToMainMenu;
  std::function<void(const std::string&)> m_ShowMessage;
  // Play Online's peer-to-peer choice: the peer session starts (unset: nothing happens).
  std::function<void()> m_StartPeerSession;
  // Set: once this program hosts the table, it gives the table its game (the document's score
  // method, both partnerships at the default card). Tests that choose the game themselves clear it.
  bool m_PostsHostSettings = true;

 private:
  CTavik15Doc& m_Doc;
  QWidget* m_Frame;
  std::unique_ptr<COnlineApp> m_App;
  QPointer<OnlineStatusWnd> m_TextBar;
  QPointer<COnlineStatusDlg> m_StatusWnd;
  int m_PreviousGameMode = 0;
  bool m_Leaving = false;
  bool m_HostSettingsPosted = false;
  QPointer<QTimer> m_HostWatch;
};
