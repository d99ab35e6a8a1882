#include "onlineui/OnlineCommands.h"

#include "document/Document.h"
#include "frame/GameFlow.h"
#include "frame/MainFrame.h"
#include "frame/dialogs/DealCommands.h"
#include "onlineui/OnlineSession.h"
#include "widgets/BiddingBox.h"
#include "widgets/TavikView.h"

std::unique_ptr<COnlineSession> InstallOnlinePlay(CTavik15Doc& doc, CMainFrame& frame, CTavikView& view,
                                                  CGameFlow& flow, CDealCommands& deal) {
  auto session = std::make_unique<COnlineSession>(doc, &frame);
  COnlineSession* s = session.get();
  COnlineApp& app = s->mApp();
  frame.mSetHandler(32774, [s] { s->mPlayOnline(); });
  frame.mSetEnabledWhen(32774, [s, &doc] { return !s->mActive() && !doc.m_pTS; });
  s->m_ReturnToMainMenu = [&frame] { frame.mPostCommand(32779); };
  app.m_PostFrameCommand = [&frame](int command) { frame.mPostCommand(command); };
  app.m_Redraw = [&view, &doc] {
    doc.SetModifiedFlag();
    view.update();
  };
  app.m_UndoDone = [&flow] {
    if (CBiddingBoxDlg* box = flow.mBiddingBox()) box->mRefreshAfterUndo();
  };
  // The start of an online auction: the bidding box, whose calls go to the table.
  frame.mSetHandler(32894, [s, &flow] {
    if (!s->mActive()) return;
    flow.mShowBiddingBox();
    if (CBiddingBoxDlg* box = flow.mBiddingBox()) {
      box->m_OnlineMayCall = [s] { return s->mMayCall(); };
      box->m_OnlineCall = [s](TCall call) { s->mCall(call); };
    }
  });
  view.m_OnlinePlay = [s](const sCard& card) { s->mPlay(card); };
  deal.m_OnlineMayClaim = [s] { return s->mMayClaim(); };
  deal.m_OnlineMayTakeBack = [s] { return s->mMayTakeBack(); };
  deal.m_OnlineClaim = [s] { s->mClaim(); };
  deal.m_OnlineTakeBack = [s] { s->mTakeBack(); };
  return session;
}
