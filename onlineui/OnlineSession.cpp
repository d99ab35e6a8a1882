/*
 * Takes the user from the Play Online dialog to a running client and back to the main menu. mStart
 * puts the client into the document's m_pNetClientThread, and whether a client of this kind sits
 * there is what mActive, mClient and mView go by; no second flag has to be kept in step. Calls,
 * claims and take-backs are checked against a newly read client view before they are posted to the
 * client, while cards go through COnlineApp. mLeave takes down what mStart set up and is reached
 * from both online windows and from the application's handlers.
 */
#include "onlineui/OnlineSession.h"

#include <QWidget>

#include "document/Document.h"
#include "document/TextOf.h"
#include "document/UserMessages.h"
#include "core/GameMode.h"

namespace {
// The document owns the client through this: stopping it ends and joins both of its threads.
class COnlineClientHolder final : public COnlineClient {
 public:
  explicit COnlineClientHolder(COnlineAppPort& app) : m_Thread(app) {}
  int mTableState() const override { return m_Thread.mView().m_tableState; }
  // A running thread is not enough: while the client is still in CLIENT_NO_TABLE it counts as not
  // connected. Both values come from one copy of the view, so they belong to the same moment.
  bool mIsConnected() const override {
    const sOnlineClientView v = m_Thread.mView();
    return v.m_running && v.m_clientState != CLIENT_NO_TABLE;
  }
  int mOwnSeat() const override { return m_Thread.mView().m_ownSeat; }
  void mPostOwnPairProfile(const sPairProfile& profile) override { m_Thread.mPostOwnPairProfile(profile); }
  void mStop() override { m_Thread.mStop(); }
  void mJoin() override {}  // mStop has joined both threads
  CNetClientThread m_Thread;
};

// Gives null when the document holds no client and also when it holds one of another class, so
// such a client does not make this table active.
COnlineClientHolder* holderOf(const CTavik15Doc& doc) {
  return dynamic_cast<COnlineClientHolder*>(doc.m_pNetClientThread.get());
}
}  // namespace

COnlineTablePlay::COnlineTablePlay(CTavik15Doc& doc, QWidget* frame)
    : m_Doc(doc), m_Frame(frame), m_App(std::make_unique<COnlineApp>(doc, frame)) {
  m_TextBar = new OnlineStatusWnd(frame);
  m_StatusWnd = new COnlineStatusDlg(frame);
  m_App->m_pTextBar = m_TextBar;
  m_App->m_pStatusWnd = m_StatusWnd;
  m_App->m_BackToMainMenu = [this](const std::string& reason) { mLeave(reason); };
  m_TextBar->m_IsOnline = [this] { return mActive(); };
  m_TextBar->m_LocalSeat = [this] { return mView().m_ownSeat; };
  m_TextBar->m_SeatName = [this](int seat) { return seat >= 0 && seat < 4 ? mView().m_seatNames[seat] : std::string(); };
  // The server sends a chat line to the others only: the sender's own bar shows it at once.
  m_TextBar->m_SendChat = [this](const std::string& line) {
    CNetClientThread* c = mClient();
    if (!c) return;
    c->mPostChatLine(line);
    m_TextBar->mAddText(line);
  };
  m_TextBar->m_LeaveTable = [this] { mLeave(std::string()); };
  // In cancel mode the button does nothing here; as Disconnect it leaves the table without a
  // reason, so no message is shown.
  m_StatusWnd->m_OnButton = [this](bool cancelMode) {
    if (!cancelMode) mLeave(std::string());
  };
  // Whether this program is the host is known only from the client's view, so the timer looks five
  // times a second until it is. The flag and the stop make the settings go out once for a table;
  // mStart clears the flag and starts the timer again.
  m_HostWatch = new QTimer(frame);
  m_HostWatch->setInterval(200);
  QObject::connect(m_HostWatch, &QTimer::timeout, m_HostWatch, [this] {
    CNetClientThread* c = mClient();
    if (!c || m_HostSettingsPosted || !c->mView().m_bHost) return;
    m_HostSettingsPosted = true;
    m_HostWatch->stop();
    sNetGameSettingsMsg settings;
    const int method = m_Doc.m_pGameData->m_ScoreMethod;
    // Score method 1 is sent as 1 and any other value as 2, so a document method of 0 also gives
    // 2.
    settings.m_scoringMethod = method == 1 ? 1 : 2;
    settings.m_nsPairProfile = settings.m_ewPairProfile = 4;
    c->mPostHostGameSettings(settings);
  });
}

// The client must end while m_App is alive, because its thread posts notices to that object;
// members are destroyed only after this body. The windows and the timer are also children of the
// frame: if the frame went first, the QPointers are null and the deletes do nothing.
COnlineTablePlay::~COnlineTablePlay() {
  m_App->mSetClient(nullptr);
  if (holderOf(m_Doc)) m_Doc.mEndOnlineClient();
  delete m_TextBar.data();
  delete m_StatusWnd.data();
  delete m_HostWatch.data();
}

CNetClientThread* COnlineTablePlay::mClient() const {
  COnlineClientHolder* h = holderOf(m_Doc);
  return h ? &h->m_Thread : nullptr;
}

sOnlineClientView COnlineTablePlay::mView() const {
  CNetClientThread* c = mClient();
  return c ? c->mView() : sOnlineClientView();
}

bool COnlineTablePlay::mActive() const { return mClient() != nullptr; }

// Returns true for a peer session too, even when no hook is set to start it. The choice is saved
// before the branch, so either kind is offered again next time.
bool COnlineTablePlay::mPlayOnline() {
  if (mActive() || !m_Doc.mContext().m_Settings) return false;
  CPlayOnlineDlg dlg(LoadPlayOnlineChoice(*m_Doc.mContext().m_Settings), m_Frame);
  if (dlg.exec() != QDialog::Accepted) return false;
  const sPlayOnlineChoice choice = dlg.mChoice();
  SavePlayOnlineChoice(*m_Doc.mContext().m_Settings, choice);
  if (choice.m_PeerSession) {
    if (m_StartPeerSession) m_StartPeerSession();
    return true;
  }
  mStart(choice);
  return true;
}

void COnlineTablePlay::mStart(const sPlayOnlineChoice& choice, bool paced) {
  if (mActive()) return;
  // Online mode itself is not remembered as the previous mode: 0 takes its place, so mLeave cannot
  // give back a mode whose table is gone.
  m_PreviousGameMode = m_Doc.m_pGameData->m_GameMode == GAME_MODE_ONLINE ? 0 : m_Doc.m_pGameData->m_GameMode;
  m_Doc.m_pGameData->m_GameMode = GAME_MODE_ONLINE;
  m_Doc.m_pTS.reset();  // the table shown is the online table's copy from now on
  auto holder = std::make_unique<COnlineClientHolder>(*m_App);
  // The reference outlives the move below, which hands over the pointer and leaves the holder
  // where it is.
  CNetClientThread& client = holder->m_Thread;
  m_Doc.m_pNetClientThread = std::move(holder);
  // Set before the client starts, so the handlers of its first notices already have somewhere to
  // send their answers.
  m_App->mSetClient(&client);
  sOnlineClientConfig config;
  config.m_serverAddress = choice.m_ServerAddress;
  config.m_port = choice.m_Port;
  config.m_userName = choice.m_PlayerName;
  config.m_tableName = choice.m_TableName;
  config.m_openTable = choice.m_OpenTable;
  config.m_paced = paced;
  m_TextBar->m_LocalName = choice.m_PlayerName;
  m_TextBar->mReposition();
  m_TextBar->show();
  m_HostSettingsPosted = false;
  if (m_PostsHostSettings && choice.m_OpenTable) m_HostWatch->start();
  m_StatusWnd->mShowStatus(choice.m_OpenTable ? "Waiting for players to join the session..."
                                              : "Waiting for other players",
                           false);
  client.mStart(config);
}

void COnlineTablePlay::mLeave(const std::string& reason) {
  // Ending the client or showing the message may lead back here; m_Leaving turns such a second
  // call away until the first is through.
  if (m_Leaving || !mActive()) return;
  m_Leaving = true;
  // Answers to a client that is going are dropped from now on.
  m_App->mSetClient(nullptr);
  // Posted through mClient(), since the application's own pointer to the client is already null.
  if (CNetClientThread* c = mClient()) c->mPostBackToMainMenu();
  m_Doc.mEndOnlineClient();
  m_Doc.m_pTS.reset();
  m_Doc.m_pOnlineDeal.reset();
  m_Doc.m_pGameData->m_GameMode = m_PreviousGameMode;
  m_Doc.m_pGameData->m_ScreenState = 0;
  m_HostWatch->stop();
  m_StatusWnd->mHideStatus();
  m_TextBar->hide();
  m_App->mHideScoreWindows();
  if (!reason.empty()) {
    if (m_ShowMessage)
      m_ShowMessage(reason);
    else if (m_Doc.mMessages())
      m_Doc.mMessages()->mShow(reason, MESSAGE_PLAIN);
  }
  // Cleared before the main menu is asked for; by then the client has ended, so a call from the
  // menu's own hook finds no active table.
  m_Leaving = false;
  if (m_ReturnToMainMenu) m_ReturnToMainMenu();
}

// Client and table copy must agree: the client waits for a call, and the copy has an auction with
// the same seat on turn. The seat compared is m_playSeat, the one the user acts for, which can
// differ from his own. Without a table copy the answer is no.
bool COnlineTablePlay::mMayCall() const {
  const sOnlineClientView v = mView();
  const CTableSupervisor* t = m_Doc.m_pTS.get();
  return t && v.m_clientState == CLIENT_USER_TO_ACT && v.m_clientSubState == SUB_CALL && t->m_AuctionInProgress &&
         t->m_SeatOnTurn == v.m_playSeat;
}

bool COnlineTablePlay::mCall(TCall call) {
  if (!mMayCall() || !m_Doc.m_pTS->mIsLegalCall(call)) return false;
  mClient()->mPostUserCall(call);
  return true;
}

bool COnlineTablePlay::mMayPlay() const { return m_App->mMayPlay(); }

bool COnlineTablePlay::mPlay(const sCard& card) { return m_App->mPlay(card); }

bool COnlineTablePlay::mMayClaim() const { return mMayPlay(); }

bool COnlineTablePlay::mClaim() {
  // The right to claim is asked for again after the dialog: notices are handled while it is open,
  // so the turn may have passed or the table closed before the user chose.
  if (!mMayClaim() || !m_App->mAskClaim() || !mMayClaim()) return false;
  mClient()->mPostClaimRequest();
  m_App->mShowNotice(TextOf(9603, "Asking the server how many tricks you are allowed to claim..."), 3);
  return true;
}

// Looks at the client's state alone, not at the table copy: a take-back may be asked for when the
// user is to call or to play a card.
bool COnlineTablePlay::mMayTakeBack() const {
  const sOnlineClientView v = mView();
  return mActive() && v.m_clientState == CLIENT_USER_TO_ACT &&
         (v.m_clientSubState == SUB_CALL || v.m_clientSubState == SUB_CARD);
}

bool COnlineTablePlay::mTakeBack() {
  if (!mMayTakeBack()) return false;
  mClient()->mPostTakeBack();
  m_App->mShowNotice(TextOf(9605, "Requesting a take back ..."), 3);
  return true;
}
