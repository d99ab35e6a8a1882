#include "frame/OnlinePeerFrame.h"

#include <QMessageBox>
#include <QTimer>

#include "document/Document.h"
#include "document/FrameCommands.h"
#include "document/OptionCommands.h"
#include "frame/GameFlow.h"
#include "frame/MainFrame.h"

namespace {
bool AskSkip(const char* question) {
  return QMessageBox::question(nullptr, "Vivaze Tavik 29", question, QMessageBox::Yes | QMessageBox::No) ==
         QMessageBox::Yes;
}
}  // namespace

bool OnlinePeerTakesCommand(CTavik15Doc& doc, int command, bool (*confirm)(const char*)) {
  COnlinePeerHook* s = doc.m_pOnlineSession.get();
  if (!s) return false;
  if (command == ID_GOTO_MAIN_SCREEN) {
    s->mEndSession();
    doc.m_pOnlineSession.reset();
    return false;  // the frame goes on to the main menu
  }
  if (!s->mIsConnected()) return false;
  switch (command) {
    case ID_TAKE_BACK:
      s->mOnTakeBack();
      return true;
    case ID_CLAIM:
      s->mOnClaim();
      return true;
    case ID_GO_TO_NEXT_DEAL:
      if ((confirm ? confirm : AskSkip)("Are you sure you want to skip to the next deal?")) s->mOnSkipDeal();
      return true;
    case ID_NEXT_DEAL:
      s->mStartNextDeal();  // only the host deals; the others wait for its deal
      return true;
    case ID_SCORE_DEAL:
      if (doc.m_pTS && doc.mGetTableState() == END_OF_CARDPLAY) {
        doc.m_Request.m_Command = CV_SCORE_THIS_DEAL;
        doc.mStep(true);
      }
      s->mOnDealScored();
      return true;
  }
  return false;
}

QTimer* InstallOnlinePeerFrame(CMainFrame& frame, CTavik15Doc& doc) {
  frame.m_CommandFilter = [&doc, &frame](int command) {
    const bool taken = OnlinePeerTakesCommand(doc, command);
    // The host's own deal: its auction starts here as at every other peer (a replayed board has
    // been played out by then, and goes to its score).
    if (taken && command == ID_NEXT_DEAL && doc.m_pOnlineSession && doc.m_pOnlineSession->mIsHost() && doc.m_pTS &&
        doc.m_pTS->mGetState() == START_OF_AUCTION)
      frame.mPostCommand(ID_START_BIDDING);
    return taken;
  };
  auto* timer = new QTimer(&frame);
  timer->setInterval(kOnlineTimerMs);
  QObject::connect(timer, &QTimer::timeout, &frame, [&doc] { OnFrameTimer(1, doc.m_pOnlineSession.get()); });
  timer->start();
  return timer;
}
