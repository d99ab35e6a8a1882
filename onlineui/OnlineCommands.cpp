#include "onlineui/OnlineCommands.h"

#include <QTimer>

#include "document/Document.h"
#include "document/FrameCommands.h"
#include "frame/GameFlow.h"
#include "frame/MainFrame.h"
#include "frame/dialogs/DealCommands.h"
#include "onlineui/OnlineSession.h"
#include "widgets/BiddingBox.h"
#include "widgets/TavikView.h"

std::unique_ptr<COnlineTablePlay> InstallOnlinePlay(CTavik15Doc& doc, CMainFrame& frame, CTavikView& view,
                                                  CGameFlow& flow, CDealCommands& deal) {
  auto session = std::make_unique<COnlineTablePlay>(doc, &frame);
  COnlineTablePlay* s = session.get();
  COnlineApp& app = s->mApp();
  frame.mSetHandler(ID_PLAY_ONLINE, [s] { s->mPlayOnline(); });
  // The text bar and the status window are windows of their own: the command keys work there too.
  frame.mShareCommandKeys(s->mTextBar());
  frame.mShareCommandKeys(s->mStatusWnd());
  frame.mSetEnabledWhen(ID_PLAY_ONLINE, [s, &doc] { return !s->mActive() && !doc.m_pTS; });
  s->m_ReturnToMainMenu = [&frame] { frame.mPostCommand(ID_GOTO_MAIN_SCREEN); };
  // The main menu, however it is reached (Return To Main Menu among them), leaves the online
  // table first: the connection closes and the others are told.
  flow.m_OnMainScreen = [s, before = flow.m_OnMainScreen] {
    if (s->mActive()) s->mLeave(std::string());
    if (before) before();
  };
  app.m_PostFrameCommand = [&frame](int command) { frame.mPostCommand(command); };
  // Every change of the online table shows at once: the table, the bidding box and the status bar.
  app.m_Redraw = [&view, &doc, &flow, &frame] {
    doc.SetModifiedFlag();
    view.update();
    if (CBiddingBoxDlg* box = flow.mBiddingBox()) box->mRefreshAfterUndo();
    frame.mUpdateStatusBar(false, "");
  };
  app.m_UndoDone = [&flow] {
    if (CBiddingBoxDlg* box = flow.mBiddingBox()) box->mRefreshAfterUndo();
  };
  // The start of an online auction: the bidding box, whose calls go to the table.
  frame.mSetHandler(ID_START_BIDDING, [s, &flow, &doc] {
    if (!s->mActive()) {
      // A peer session's auction: the bidding box, whose calls go to the session.
      if (doc.m_pOnlineSession && doc.m_pOnlineSession->mIsConnected()) {
        doc.m_pGameData->m_ScreenState = 3;
        flow.mShowBiddingBox();
      } else {
        flow.mStartBidding();  // the program's own start of the auction
      }
      return;
    }
    flow.mShowBiddingBox();
    if (CBiddingBoxDlg* box = flow.mBiddingBox()) {
      box->m_OnlineMayCall = [s] { return s->mMayCall(); };
      box->m_OnlineCall = [s](TCall call) { s->mCall(call); };
    }
  });
  view.m_OnlinePlay = [s](const sCard& card) { s->mPlay(card); };
  view.m_OnlineSeatRotation = [s] { return s->mView().m_rotationSeats; };
  // The information panel names the players around the user; while he plays the declarer's cards
  // from dummy's seat, it tells him so.
  view.m_OnlineSeats = [s](sTableLook& look) {
    if (!s->mActive()) return;
    const sOnlineClientView v = s->mView();
    look.m_OnlineFromPartner = v.m_bDeclarerSwap && v.m_playSeat != v.m_ownSeat;
    look.m_OnlineSeat = look.m_OnlineFromPartner ? v.m_playSeat : v.m_ownSeat;
    for (int seat = 0; seat < 4; ++seat) look.m_OnlineNames[seat] = v.m_seatNames[seat];
  };
  // The box opens and closes for the user's calls as the table's turn comes and goes.
  auto* turn = new QTimer(&frame);
  turn->setInterval(250);
  QObject::connect(turn, &QTimer::timeout, turn, [s, &flow, mayCall = false]() mutable {
    CBiddingBoxDlg* box = flow.mBiddingBox();
    const bool now = s->mActive() && s->mMayCall();
    if (!box || now == mayCall) return;
    mayCall = now;
    box->mRefreshAfterUndo();
  });
  turn->start();
  deal.m_OnlineMayClaim = [s] { return s->mMayClaim(); };
  deal.m_OnlineMayTakeBack = [s] { return s->mMayTakeBack(); };
  deal.m_OnlineClaim = [s] { s->mClaim(); };
  deal.m_OnlineTakeBack = [s] { s->mTakeBack(); };
  return session;
}
