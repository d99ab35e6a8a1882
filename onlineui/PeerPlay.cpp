/*
 * Joins the document's peer-to-peer session to the main window through callbacks: session text
 * goes out through m_Ui to the text bar, and chat and button presses come back to the session or
 * the frame. The constructor wires these before a session exists, so the callbacks that need one
 * look it up in m_Doc when called. mStart or mStartWith creates the session, and a timer runs
 * mFollow to notice its changes and its end.
 */
#include "onlineui/PeerPlay.h"

#include <QLabel>
#include <QTimer>

#include "document/Document.h"
#include "document/FrameCommands.h"
#include "frame/GameFlow.h"
#include "frame/MainFrame.h"
#include "online/peer/windows/OnlineConnectDlg.h"
#include "onlineui/OnlineWindows.h"
#include "stats/ScoreDialogs.h"
#include "widgets/BiddingBox.h"
#include "widgets/TavikView.h"

namespace {
// Null when the document holds no session and also when its hook is of another class, so one test
// covers both.
COnlineSession* PeerSession(CTavik15Doc& doc) { return dynamic_cast<COnlineSession*>(doc.m_pOnlineSession.get()); }
}  // namespace

CPeerPlay::CPeerPlay(CTavik15Doc& doc, CMainFrame& frame, CGameFlow& flow, CTavikView& view)
    : m_Doc(doc),
      m_Frame(frame),
      m_Ui(frame),
      m_TextBar(new OnlineStatusWnd(&frame)),
      m_StatusWnd(new COnlineStatusDlg(&frame)),
      m_Watch(new QTimer(this)),
      m_View(view) {
  m_TextBar->hide();
  m_StatusWnd->hide();
  // Windows of their own: the command keys work there too.
  frame.mShareCommandKeys(*m_TextBar);
  frame.mShareCommandKeys(*m_StatusWnd);
  // The score dialogs of a session's deal head the local player's side as his own.
  SetPeerSessionSeatSource([](const CTavik15Doc& d) {
    const auto* s = dynamic_cast<const COnlineSession*>(d.m_pOnlineSession.get());
    return s ? s->m_LocalSeat : 4;
  });
  // The view's paint shows and hides the status window; the window may go first (the frame's).
  QPointer<COnlineStatusDlg> status = m_StatusWnd;
  // The three view callbacks hold only the guarded pointer, not this object, so the view can still
  // call them after the destructor has deleted the window; they then do nothing or give an empty
  // text.
  view.m_OnlineStatus.m_ShownText = [status] {
    return status && status->isVisible() ? status->mTextLabel()->text().toStdString() : std::string();
  };
  view.m_OnlineStatus.m_Show = [status](const std::string& text, bool cancelMode) {
    if (status) status->mShowStatus(QString::fromStdString(text), cancelMode);
  };
  view.m_OnlineStatus.m_Hide = [status] {
    if (status) status->mHideStatus();
  };
  m_StatusWnd->m_OnButton = [this](bool cancelMode) {
    COnlineSession* s = PeerSession(m_Doc);
    if (cancelMode) {
      if (s) s->mCancelRequest();
    } else {
      m_Frame.mPostCommand(ID_GOTO_MAIN_SCREEN);
    }
  };
  m_Ui.mAttach(doc, flow, view);
  m_Ui.m_EndOnlineWindows = [this] {
    if (m_TextBar) m_TextBar->hide();
    if (m_StatusWnd) m_StatusWnd->mHideStatus();
  };
  m_Ui.m_AddText = [this](const std::string& line) {
    if (m_TextBar) m_TextBar->mAddText(line);
  };
  m_Ui.m_Repaint = [&view, &flow] {
    view.update();
    if (CBiddingBoxDlg* box = flow.mBiddingBox()) box->mUpdateControls();
  };
  OnlineStatusWnd& bar = *m_TextBar;
  bar.m_IsOnline = [this] { return mActive(); };
  // Chat goes out before the user has a seat as well.
  bar.m_LocalSeat = [this] {
    COnlineSession* s = PeerSession(m_Doc);
    // A seat outside 0 to 3 is reported as 0. m_SeatName ignores the number, so the prefix is the
    // user's own name either way.
    return s && s->m_LocalSeat >= 0 && s->m_LocalSeat < 4 ? s->m_LocalSeat : 0;
  };
  bar.m_SeatName = [this](int) {
    COnlineSession* s = PeerSession(m_Doc);
    return s ? s->mGetPlayerName() : std::string();
  };
  bar.m_SendChat = [this](const std::string& line) {
    COnlineSession* s = PeerSession(m_Doc);
    if (!s) return;
    const std::string prefix = s->mGetPlayerName() + ": ";
    // With the name Ann, "Ann: hello" is posted as "hello" while the bar shows the whole line; a
    // line without the prefix is posted as it stands.
    s->mPostText(line.compare(0, prefix.size(), prefix) == 0 ? line.substr(prefix.size()) : line);
    if (m_TextBar) m_TextBar->mAddText(line);
  };
  bar.m_LeaveTable = [this] { m_Frame.mPostCommand(ID_GOTO_MAIN_SCREEN); };
  m_Watch->setInterval(250);
  connect(m_Watch, &QTimer::timeout, this, [this] { mFollow(); });
  m_Watch->start();
}

CPeerPlay::~CPeerPlay() {
  // The session may outlive these windows: its lines go to the log from now on.
  m_Ui.m_AddText = nullptr;
  m_Ui.m_Repaint = nullptr;
  m_Ui.mDetach();
  // m_Ui was handed to the session at its start, so the session is ended and released here, before
  // the members are destroyed.
  if (COnlineSession* s = PeerSession(m_Doc)) s->mEndSession();
  m_Doc.m_pOnlineSession.reset();
  delete m_StatusWnd.data();
}

bool CPeerPlay::mActive() const {
  const COnlinePeerHook* s = m_Doc.m_pOnlineSession.get();
  return s && s->mIsConnected();
}

bool CPeerPlay::mStart() {
  // A session that is present but not connected also blocks a new one, though mActive is false for
  // it.
  if (m_Doc.m_pOnlineSession) return false;
  COnlineConnectDlg dialog(m_Doc.mContext().m_Settings, &m_Frame);
  const int answer = m_RunDialog ? m_RunDialog(dialog) : dialog.exec();
  if (answer != QDialog::Accepted) return false;
  return mStartWith(dialog);
}

bool CPeerPlay::mStartWith(COnlineConnectDlg& dialog) {
  if (m_Doc.m_pOnlineSession) return false;
  StartPeerSession(m_Doc, m_Ui, dialog);
  if (!m_Doc.m_pOnlineSession) return false;
  mSessionStarted(dialog.mPlayerName());
  return true;
}

void CPeerPlay::mSessionStarted(const std::string& playerName) {
  // The lobby is painted on the table.
  m_Doc.m_pGameData->m_ScreenState = 2;
  m_TextBar->m_LocalName = playerName;
  m_TextBar->mReposition();
  m_TextBar->show();
  m_Frame.update();
  if (QWidget* view = m_Frame.centralWidget()) view->update();
}

void CPeerPlay::mFollow() {
  const COnlinePeerHook* s = m_Doc.m_pOnlineSession.get();
  if (!s) {
    if (m_TextBar && m_TextBar->isVisible()) m_TextBar->hide();
    if (m_StatusWnd && m_StatusWnd->isVisible()) m_StatusWnd->mHideStatus();
    // Forgets the ended session's value, so that an equal one in the next session still counts as
    // a change.
    m_SeenWait = -1;
    return;
  }
  // Not every change of the session's wait asks for a repaint; the paint follows it.
  const int wait = 10 * s->mPhase() + s->mSubPhase();
  // Phase 3 with sub-phase 2 gives 32: a later look that finds 33 repaints the view, one that
  // finds 32 again does nothing.
  if (wait != m_SeenWait) {
    m_SeenWait = wait;
    m_View.update();
  }
}
