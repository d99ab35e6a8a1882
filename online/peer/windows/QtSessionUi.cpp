#include "online/peer/windows/QtSessionUi.h"

#include <QCoreApplication>
#include <QMessageBox>
#include <QStatusBar>
#include <QTimer>
#include <QToolBar>

#include "document/Document.h"
#include "document/TextOf.h"
#include "frame/GameFlow.h"
#include "frame/MainFrame.h"
#include "frame/MessageWindow.h"
#include "frame/dialogs/SmallDealDialogs.h"
#include "widgets/BiddingBox.h"
#include "widgets/TavikView.h"
#include "online/NetLog.h"
#include "online/peer/ServerPeerLink.h"
#include "online/peer/windows/OnlineConnectDlg.h"

CQtOnlineSessionUi::CQtOnlineSessionUi(CMainFrame& frame) : m_Frame(frame) {}

CQtOnlineSessionUi::~CQtOnlineSessionUi() = default;

void CQtOnlineSessionUi::mAttach(CTavik15Doc& doc, CGameFlow& flow, CTavikView& view) {
  m_Doc = &doc;
  m_Flow = &flow;
  m_View = &view;
}

void CQtOnlineSessionUi::mDetach() {
  mShowThinking(false);
  m_Doc = nullptr;
  m_Flow = nullptr;
  m_View = nullptr;
  m_EndOnlineWindows = nullptr;
}

void CQtOnlineSessionUi::mMessage(const std::string& text) {
  QMessageBox::information(&m_Frame, "Vivaze Tavik 29", QString::fromStdString(text));
}

void CQtOnlineSessionUi::mTimedMessage(const std::string& text) {
  auto* box = new QMessageBox(QMessageBox::Information, "Vivaze Tavik 29", QString::fromStdString(text),
                              QMessageBox::Ok, &m_Frame);
  box->setAttribute(Qt::WA_DeleteOnClose);
  box->show();
  QTimer::singleShot(5000, box, &QMessageBox::close);
}

bool CQtOnlineSessionUi::mAsk(const std::string& question) {
  return QMessageBox::question(&m_Frame, "Vivaze Tavik 29", QString::fromStdString(question),
                               QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes;
}

void CQtOnlineSessionUi::mAddText(const std::string& line) {
  if (m_AddText) m_AddText(line);
  else NetLog("online: " + line);
}

void CQtOnlineSessionUi::mPostCommand(int command) { m_Frame.mPostCommand(command); }

void CQtOnlineSessionUi::mInvalidate() {
  if (m_Repaint) m_Repaint();
}

// Each number of the remaining tricks with the score it gives the claimer's side.
bool CQtOnlineSessionUi::mAskClaimTricks(int seat, int& tricks) {
  if (!m_Doc || !m_Doc->m_pTS) return false;
  CClaimDlg dialog(*m_Doc->m_pTS, seat, &m_Frame);
  if (dialog.exec() != 1) return false;
  tricks = dialog.m_claimedTricks;
  return true;
}

void CQtOnlineSessionUi::mShowThinking(bool on) {
  if (!on) {
    if (m_Thinking) m_Thinking->mDestroy();
    m_Thinking.reset();
    return;
  }
  if (m_Thinking) return;
  m_Thinking = std::make_unique<CMessageWindow>(TextOf(2544, "The Tavik is thinking..."));
  m_Thinking->mCreate(&m_Frame);
  // Shown before the count starts, which holds the event loop up.
  QCoreApplication::processEvents();
}

// The score of the deal just scored: the duplicate or the rubber score dialog, by the method.
bool CQtOnlineSessionUi::mShowScore(int scoreMethod) {
  if (!m_Flow || !m_Doc) return true;
  if (!m_Flow->m_Dialogs.m_Score) return true;
  return m_Flow->m_Dialogs.m_Score(*m_Doc, scoreMethod == 2 ? 2 : 1) == 1;
}

// A take-back that returned the table to the auction: the bidding box comes back (when it had
// gone with the auction's end) and shows the auction as it stands now.
void CQtOnlineSessionUi::mAfterUndo() {
  if (!m_Flow || !m_Doc) return;
  CBiddingBoxDlg* box = m_Flow->mBiddingBox();
  if (!box || !box->isVisible()) {
    sGuiData& gui = *m_Doc->m_pGuiData;
    if (m_View) {
      m_View->mStopPlayTimers();
      m_View->mSetTrickShown(false);
      m_View->mClearPlayHint();
    }
    gui.mStartDealDisplay();
    gui.m_FullRedraw = true;
    m_Doc->SetModifiedFlag(true);
    m_Doc->m_pGameData->m_ScreenState = 3;
    m_Flow->mShowBiddingBox();
  }
  if (CBiddingBoxDlg* shown = m_Flow->mBiddingBox()) shown->mRefreshAfterUndo();
  if (m_View) m_View->update();
}

void CQtOnlineSessionUi::mCloseFloatingWindows() {
  if (m_Flow) m_Flow->mCloseFloatingWindows();
}

void CQtOnlineSessionUi::mStopPlayTimers() {
  if (!m_View) return;
  m_View->mStopPlayTimers();
  m_View->mSetTrickShown(false);
}

// The end of the session: its own windows go, the windows of its deal close and the frame's
// bars show again.
void CQtOnlineSessionUi::mEndWindows() {
  mShowThinking(false);
  if (m_EndOnlineWindows) m_EndOnlineWindows();
  mCloseFloatingWindows();
  if (m_View) m_View->mStopPlayTimers();
  if (QToolBar* bar = m_Frame.mToolBar()) bar->show();
  if (QStatusBar* bar = m_Frame.findChild<QStatusBar*>()) bar->show();
}

void StartPeerSession(CTavik15Doc& doc, CQtOnlineSessionUi& ui, COnlineConnectDlg& dialog) {
  std::unique_ptr<CServerPeerLink> link = dialog.mTakeLink();
  if (!link) return;
  auto session = std::make_unique<COnlineSession>(doc, ui, std::move(link), dialog.mPlayerName(), dialog.mSessionName());
  session->m_Addresses = {{dialog.mAddress(), dialog.mPort()}};
  doc.m_pOnlineSession = std::move(session);
}
