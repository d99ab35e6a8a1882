#include "onlineui/OnlineApp.h"

#include <QApplication>
#include <QCursor>
#include <QMetaObject>
#include <QWidget>

#include "document/Document.h"
#include "document/StartupProfiles.h"
#include "document/TextOf.h"
#include "document/UserMessages.h"
#include "frame/dialogs/DealNumberDialogs.h"
#include "frame/dialogs/DealWindows.h"
#include "frame/dialogs/SmallDealDialogs.h"
#include "onlineui/OnlineWindows.h"
#include "stats/ScoreDialogs.h"

namespace {
// The score windows of online play read the client's table and report to it.
class COnlineScoreSource final : public COnlineScoreLink {
 public:
  explicit COnlineScoreSource(COnlineApp& app) : m_App(app) {}
  sOnlineScoreState mState() const override {
    sOnlineScoreState s;
    if (COnlineClientInbox* c = m_App.mClient()) {
      const sOnlineClientView v = c->mView();
      s.m_UserSeat = OnlineSeat(v.m_ownSeat, v.m_seatRotation);
      s.m_TableFlag = v.m_bHost;
      s.m_Phase = v.m_clientState;
      s.m_Rubber = v.m_rubberScore;
      s.m_Duplicate = v.m_duplicateScore;
    }
    return s;
  }
  void mPostScoreNotice(int kind) override {
    if (COnlineClientInbox* c = m_App.mClient()) c->mPostScoreNotice(kind);
  }
  void mPostScoreData(int type, int ns, int ew) override {
    if (COnlineClientInbox* c = m_App.mClient()) c->mPostScoreData(type, ns, ew);
  }

 private:
  COnlineApp& m_App;
};
}  // namespace

// Not a child of the frame: its owner deletes it, before the frame.
COnlineApp::COnlineApp(CTavik15Doc& doc, QWidget* frame) : m_Doc(doc), m_Frame(frame) {}

COnlineApp::~COnlineApp() = default;

void COnlineApp::mPost(sOnlineNotice notice) {
  // The client's thread: only queue. The notice itself goes through our own locked queue, not
  // inside the event, so that its hand-over between the threads is one that can be seen and
  // checked; the event only says that one more notice waits.
  {
    std::lock_guard<std::mutex> hold(m_NoticesLock);
    m_Notices.push_back(std::move(notice));
  }
  QMetaObject::invokeMethod(this, "mHandleNextNotice", Qt::QueuedConnection);
}

void COnlineApp::mHandleNextNotice() {
  sOnlineNotice n;
  {
    std::lock_guard<std::mutex> hold(m_NoticesLock);
    if (m_Notices.empty()) return;
    n = std::move(m_Notices.front());
    m_Notices.pop_front();
  }
  mHandle(n);
}

sOnlineClientView COnlineApp::mView() const { return m_pClient ? m_pClient->mView() : sOnlineClientView(); }

std::string COnlineApp::mName(int seat) const {
  const sOnlineClientView v = mView();
  return seat >= 0 && seat < 4 ? v.m_seatNames[seat] : std::string();
}

int COnlineApp::mBox(const sTimedBox& box) {
  // A box with OK alone only tells: whatever closed it, it says yes.
  if (m_ShowTimedBox) return box.m_Buttons == 4 ? m_ShowTimedBox(box) : (m_ShowTimedBox(box), 1);
  CTimedMessageDlg dlg(m_Frame);
  dlg.m_Text = QString::fromStdString(box.m_Text);
  dlg.m_Seconds = box.m_Seconds;
  dlg.m_Buttons = box.m_Buttons;
  return dlg.exec() == 2 && box.m_Buttons == 4 ? 2 : 1;
}

bool COnlineApp::mUserIsPartnerOf(int seat, const sOnlineClientView& v) const {
  const int user = OnlineSeat(v.m_ownSeat, v.m_seatRotation);
  if (user == (seat + 2) % 4) return true;
  // The user sits at dummy and the table's seats are not turned.
  return !v.m_seatRotation && m_Doc.m_pTS && m_Doc.m_pTS->m_Declarer >= 0 && m_Doc.m_pTS->m_Declarer < 4 &&
         user == (m_Doc.m_pTS->m_Declarer + 2) % 4;
}

void COnlineApp::mHandle(const sOnlineNotice& n) {
  switch (n.m_msg) {
    case UM_ONLINE_GAME_DATA: return mOnGameData(n);
    case UM_ONLINE_START_VIEW_TIMER:
      if (m_Doc.m_pView) m_Doc.m_pView->mStartTrickTimer();
      return;
    case UM_ONLINE_CLAIM_OFFER: return mOnClaimOffer(n);
    case UM_ONLINE_CLAIM_DENIED: return mOnClaimDenied(n.m_lParam);
    case UM_ONLINE_CLAIM_ALLOWANCE: return mOnClaimAllowance(n.m_lParam);
    case UM_ONLINE_CLAIM_WAITING: return mOnClaimWaiting(n.m_lParam);
    case UM_ONLINE_CLAIM_WAITING_END: return mOnClaimWaitingEnd();
    case UM_ONLINE_UNDO_REQUEST: return mOnUndoRequest(n.m_lParam);
    case UM_ONLINE_UNDO_ANSWER: return mOnUndoAnswer(n.m_wParam, n.m_lParam);
    case UM_ONLINE_UNDO_DONE:
      if (m_UndoDone) m_UndoDone();
      return;
    case UM_ONLINE_SET_SUIT_ORDER:
      // The default order when set; the contract's order otherwise (the view's next layout).
      if (m_Doc.m_pView && n.m_lParam != 0) m_Doc.m_pView->mResetSuitOrder();
      if (m_Redraw) m_Redraw();
      return;
    case UM_ONLINE_CHOOSE_DEAL: return mOnAskDealNumber();
    case UM_ONLINE_NEW_DEAL_DATA: return mOnNewDealData(n);
    case UM_ONLINE_TABLE_CLOSED: return mOnTableClosed();
    case UM_ONLINE_TABLE_CHANGED: return mOnTableChanged(n);
    case UM_ONLINE_SHOW_MAIN_FRAME:
      // The client's words: 1 minimises, 0 shows the window again.
      if (m_Frame) n.m_lParam != 0 ? m_Frame->showMinimized() : m_Frame->showNormal();
      return;
    case UM_ONLINE_REFRESH:
      if (n.m_lParam != 0) {
        if (m_Doc.m_pView) m_Doc.m_pView->mClearPlayHint();
      } else if (m_ClearSuggestedCall) {
        m_ClearSuggestedCall();
      }
      return;
    case UM_ONLINE_TEXT: return mOnText(n.m_text);
    case UM_BACK_TO_MAIN_MENU:
      // The table has ended under the client (the host closed it, the connection closed, the
      // seat was lost): the user is told and the program goes on at the main menu.
      if (m_BackToMainMenu) m_BackToMainMenu(n.m_text);
      return;
    case UM_ONLINE_CLICK_SOUND:
      if (n.m_lParam >= 2 && n.m_lParam <= 4) m_Doc.m_SoundPlayer.mPlayClickSound(int(n.m_lParam));
      return;
    case UM_ONLINE_TIMED_MESSAGE: return mOnTimedMessage(n);
    case UM_ONLINE_CONNECT_RETRY: {
      bool again = false;
      if (m_AskYesNo)
        again = m_AskYesNo(n.m_text);
      else if (m_Doc.mMessages())
        again = m_Doc.mMessages()->mAskYesNo(n.m_text, MESSAGE_QUESTION);
      if (m_pClient) m_pClient->mPostConnectRetryAnswer(again);
      return;
    }
    case UM_ONLINE_PAIR_PROFILE: return mOnPairProfile(n);
    case UM_ONLINE_FRAME_COMMAND:
      if (m_PostFrameCommand && n.m_wParam > 0) m_PostFrameCommand(int(n.m_wParam));
      return;
    default:
      return;  // not ours: dropped
  }
}

void COnlineApp::mOnGameData(const sOnlineNotice& n) {
  if (!n.m_gameData || !m_Doc.m_pGameData) return;
  sNetGameSettingsMsg record = *n.m_gameData;
  sGameData& g = *m_Doc.m_pGameData;
  const int codes[2] = {record.m_nsPairProfile, record.m_ewPairProfile};
  const int levels[2] = {record.m_nsSkillLevel, record.m_ewSkillLevel};
  for (int side = 0; side < 2; ++side) {
    const std::string name = OnlineProfileName(codes[side]);
    (side == 0 ? g.m_NSPairProfileName : g.m_EWPairProfileName) = name;
    // A profile that does not load leaves the side's profile and file as they were.
    if (!g.mLoadPairProfile(name, side, false)) continue;
    m_Doc.m_WorkProfile.m_doubleDummyCardplay = record.m_doubleDummy;
    m_Doc.m_WorkProfile.m_levels.mSetAll(levels[side]);
    g.m_PairProfiles[side] = m_Doc.m_WorkProfile;
    g.mSaveSideSettings(name, side);
    record.m_pairProfiles[side] = g.m_PairProfiles[side];
  }
  if (record.m_scoringMethod == 1 || record.m_scoringMethod == 2) g.m_ScoreMethod = record.m_scoringMethod;
  if (m_pClient) m_pClient->mPostPairProfiles(std::move(record));
}

void COnlineApp::mOnPairProfile(const sOnlineNotice& n) {
  if (!n.m_pairProfile || !m_Doc.m_pGameData) return;
  const sNetPairProfileMsg& r = *n.m_pairProfile;
  sPairProfile& profile = m_Doc.m_pGameData->m_PairProfiles[r.m_side];
  if (!NetProfileApply(r, profile)) return;
  mOnText(r.m_userName + " has changed the " + (r.m_side == 0 ? "North/South" : "East/West") + " profile.");
}

void COnlineApp::mOnClaimOffer(const sOnlineNotice& n) {
  const long s = n.m_lParam / 1000, tricks = n.m_lParam % 1000;
  if (s < 0 || s > 3) return;
  const sOnlineClientView v = mView();
  const int claimer = OnlineSeat(int(s), v.m_seatRotation);
  const int score = ComputeClaimScore(m_Doc, claimer, short(tricks));
  if (n.m_deal) {
    // Our own copy: the client keeps its deal.
    m_Doc.m_pOnlineDeal = std::make_unique<CDeal>(*n.m_deal);
    if (m_Redraw) m_Redraw();
  }
  const sTimedBox box = ClaimOfferBox(mName(int(s)), int(tricks), score, mUserIsPartnerOf(claimer, v));
  const bool accepted = mBox(box) != 2;
  if (m_pClient) m_pClient->mPostClaimOfferAnswer(accepted);
}

void COnlineApp::mOnClaimDenied(long seat) {
  mOnClaimWaitingEnd();
  if (seat < 0) return;
  // Names are kept by the client's seats: the refusing seat's own record.
  mBox(ClaimDeniedBox(int(seat), seat <= 3 ? mName(int(seat)) : std::string()));
}

bool COnlineApp::mAskClaim() {
  m_ClaimChosen = -1;
  if (!m_Doc.m_pTS) return false;
  const sOnlineClientView v = mView();
  // The table as it stands when the user claims: the one the document holds may be replaced
  // while the dialog is up.
  const CTableSupervisor table = *m_Doc.m_pTS;
  CClaimDlg dialog(table, OnlineSeat(v.m_ownSeat, v.m_seatRotation), m_Frame);
  const int result = m_RunClaimDialog ? m_RunClaimDialog(dialog) : dialog.exec();
  if (result != 1) return false;
  m_ClaimChosen = dialog.m_claimedTricks;
  return true;
}

void COnlineApp::mHideScoreWindows() {
  if (m_pRubberScoreWnd) m_pRubberScoreWnd->hide();
  if (m_pDuplicateScoreWnd) m_pDuplicateScoreWnd->hide();
}

void COnlineApp::mOnClaimAllowance(long tricks) {
  // A number the table allows is claimed as chosen; above what it allows the user hears the
  // table's number and says whether he claims that.
  const int chosen = m_ClaimChosen;
  m_ClaimChosen = -1;
  if (chosen >= 0 && chosen <= tricks) {
    if (m_pClient) m_pClient->mPostClaimDecision(chosen);
    return;
  }
  const std::string question = ClaimAllowanceQuestion(int(tricks));
  bool yes = true;
  if (m_AskYesNo)
    yes = m_AskYesNo(question);
  else if (m_Doc.mMessages())
    yes = m_Doc.mMessages()->mAskYesNo(question, MESSAGE_QUESTION);
  if (m_pClient) m_pClient->mPostClaimDecision(yes ? int(tricks) : -1);
}

void COnlineApp::mOnClaimWaiting(long seat) {
  if (seat < 0 || seat > 3) return;
  m_bClaimWaitCursor = true;
  if (m_SetWaitCursor) m_SetWaitCursor(true);
  mBox(ClaimWaitingBox(mName(int(seat))));
}

void COnlineApp::mOnClaimWaitingEnd() {
  if (!m_bClaimWaitCursor) return;
  m_bClaimWaitCursor = false;
  if (m_SetWaitCursor) m_SetWaitCursor(false);
}

void COnlineApp::mOnUndoRequest(long seat) {
  if (seat < 0 || seat > 3) return;
  const sOnlineClientView v = mView();
  const int requester = OnlineSeat(int(seat), v.m_seatRotation);
  const bool allowed = mBox(UndoRequestBox(mName(int(seat)), mUserIsPartnerOf(requester, v))) != 2;
  if (m_pClient) m_pClient->mPostUndoAnswer(allowed);
}

void COnlineApp::mOnUndoAnswer(long allowed, long seat) {
  if (!allowed && (seat < 0 || seat > 3)) return;
  mBox(UndoAnswerBox(allowed != 0, allowed ? std::string() : mName(int(seat))));
}

void COnlineApp::mOnAskDealNumber() {
  int number = 0;
  if (m_AskDealNumber) {
    number = m_AskDealNumber();
  } else {
    COnlineDealNumberDlg dlg(m_Doc, m_Frame);
    dlg.exec();
    number = dlg.m_number;
  }
  if (m_pClient) m_pClient->mPostDealChosen(number);
}

void COnlineApp::mOnNewDealData(const sOnlineNotice& n) {
  if (!n.m_dealResult) return;
  const sNetDealResultMsg& r = *n.m_dealResult;
  const sOnlineClientView v = mView();
  // The hands come in the client's seats: the program's South takes the base seat.
  const std::array<int, 4> from = NewDealHandIndex(v.m_dealBaseSeat < 4 ? v.m_dealBaseSeat : 0, v.m_seatRotation);
  auto deal = std::make_unique<CDeal>();
  for (int seat = 0; seat < 4; ++seat) deal->mSetHand(seat, r.mHand(from[seat]));
  m_Doc.m_pOnlineDeal = std::move(deal);
  m_Doc.m_OnlineResults = {r.m_declarer, r.m_contractLevel, r.m_trumpSuit, r.m_tricksTaken, r.m_contractDoubling};
  m_Doc.m_OnlineFlags = {r.m_NSVul, r.m_EWVul};
  if (m_Redraw) m_Redraw();
  mShowScoreWindow(n.m_lParam == 1 ? 1 : 2);
}

void COnlineApp::mShowScoreWindow(int scoreMethod) {
  if (!m_pOnlineScores) m_pOnlineScores = std::make_unique<COnlineScoreSource>(*this);
  CScoreDlg* dlg = nullptr;
  if (scoreMethod == 1) {
    if (!m_pRubberScoreWnd) m_pRubberScoreWnd = new CRubberScoreDlg(m_Doc, m_Frame, m_pOnlineScores.get());
    dlg = m_pRubberScoreWnd;
  } else {
    if (!m_pDuplicateScoreWnd) m_pDuplicateScoreWnd = new CDuplicateScoreDlg(m_Doc, m_Frame, m_pOnlineScores.get());
    dlg = m_pDuplicateScoreWnd;
  }
  dlg->mRefill();
  dlg->show();
  dlg->raise();
}

void COnlineApp::mOnTableClosed() {
  if (mView().m_bHost) return;
  m_Doc.m_pOnlineDeal.reset();
  mHideScoreWindows();
}

bool COnlineApp::mMayPlay() const {
  const sOnlineClientView v = mView();
  const CTableSupervisor* t = m_Doc.m_pTS.get();
  return m_pClient && t && v.m_clientState == CLIENT_USER_TO_ACT && v.m_clientSubState == SUB_CARD &&
         t->m_PlayInProgress;
}

bool COnlineApp::mPlay(const sCard& card) {
  if (!mMayPlay() || !m_Doc.m_pTS->mIsLegalPlay(card)) return false;
  m_pClient->mPostUserPlay(card.m_suit, card.m_mask);
  return true;
}

int COnlineApp::mSeatRotation() const { return mView().m_rotationSeats; }

namespace {
// At an online table the hands the table holds are the ones the user may see: his own (or the
// declarer's he plays for) and dummy's once it is down; the others hold no cards.
void onlineHandVisibility(const CTableSupervisor& t, sGuiData& gui) {
  for (int s = 0; s < 4; ++s)
    gui.m_HandVisible[s] = t.m_SeatKnown[s] || t.m_CurrentDeal.mHand(s).mNumCards() > 0 ||
                           (s == t.m_Dummy && t.m_Deal.mHand(s).mNumCards() > 0);
}
}  // namespace

void COnlineApp::mOnTableChanged(const sOnlineNotice& n) {
  // The client's table, copied: the view draws the document's own table, never the client's.
  if (n.m_table) {
    m_Doc.m_pTS = std::make_unique<CTableSupervisor>(*n.m_table);
    // The view takes its picture with the thinking exchange beside the table.
    if (!m_Doc.m_pTsHelperArrays) m_Doc.m_pTsHelperArrays = std::make_unique<sTsHelperArrays>();
  } else {
    m_Doc.m_pTS.reset();
  }
  // The first table of the session leaves the opening screen for the card table, where the view
  // takes the user's clicks; once a deal is under way the status window has nothing to wait for.
  if (m_Doc.m_pTS && m_Doc.m_pGameData && m_Doc.m_pGameData->m_ScreenState < 3) {
    m_Doc.m_pGameData->m_ScreenState = 3;
    if (m_Doc.m_pGuiData) m_Doc.m_pGuiData->m_FullRedraw = true;
  }
  if (m_Doc.m_pGuiData && m_Doc.m_pTS) {
    onlineHandVisibility(*m_Doc.m_pTS, *m_Doc.m_pGuiData);
    m_Doc.m_pGuiData->m_FullRedraw = true;
  }
  if (m_pStatusWnd && m_Doc.m_pTS && (m_Doc.m_pTS->m_AuctionInProgress || m_Doc.m_pTS->m_PlayInProgress))
    m_pStatusWnd->mHideStatus();
  if (m_pTextBar) m_pTextBar->mReposition();
  m_Doc.SetModifiedFlag();
  if (m_Redraw) m_Redraw();
}

void COnlineApp::mOnText(const std::string& text) {
  if (m_pTextBar) m_pTextBar->mAddText(text);
}

void COnlineApp::mOnTimedMessage(const sOnlineNotice& n) {
  std::string text = n.m_text;
  if (text.empty()) text = TextOf(unsigned(n.m_lParam), "");
  if (!text.empty()) mBox({text, 7, 0});
}
