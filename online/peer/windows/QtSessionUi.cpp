#include "online/peer/windows/QtSessionUi.h"

#include <QInputDialog>
#include <QMessageBox>
#include <QTimer>

#include "document/Document.h"
#include "frame/MainFrame.h"
#include "online/NetLog.h"
#include "online/peer/ServerPeerLink.h"
#include "online/peer/windows/OnlineConnectDlg.h"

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

bool CQtOnlineSessionUi::mAskClaimTricks(int& tricks) {
  bool ok = false;
  tricks = QInputDialog::getInt(&m_Frame, "Claim", "How many additional tricks would you like to claim?", 0, 0, 13, 1, &ok);
  return ok;
}

void StartPeerSession(CTavik15Doc& doc, CQtOnlineSessionUi& ui, COnlineConnectDlg& dialog) {
  std::unique_ptr<CServerPeerLink> link = dialog.mTakeLink();
  if (!link) return;
  auto session = std::make_unique<COnlineSession>(doc, ui, std::move(link), dialog.mPlayerName(), dialog.mSessionName());
  session->m_Addresses = {{dialog.mAddress(), dialog.mPort()}};
  doc.m_pOnlineSession = std::move(session);
}
