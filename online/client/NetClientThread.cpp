// The online client thread.

#include "online/client/NetClientThread.h"

#include <chrono>

#include "online/NetLog.h"
#include "online/client/NetClient.h"

namespace {
// While a message waits at the head of an inbox the thread looks at it again after this long.
constexpr auto kRetryWait = std::chrono::milliseconds(25);
}  // namespace

CNetClientThread::CNetClientThread(COnlineAppPort& app) : m_app(app) {}

CNetClientThread::~CNetClientThread() { mStop(); }

void CNetClientThread::mStart(const sOnlineClientConfig& config) {
  if (m_thread.joinable() || m_client) return;
  m_client = std::make_unique<CNetClient>();
  CNetClient& c = *m_client;
  c.mSetPaced(config.m_paced);
  // The view goes out before the notice: the application handles a notice as soon as it comes,
  // perhaps before this pass ends, and what it reads of the client (the score a result has just
  // added, the seat the hands are turned by) must be at least as new as the notice.
  c.m_post = [this](sOnlineNotice n) {
    mPublishView();
    m_app.mPost(std::move(n));
  };
  c.m_send = [this](const std::string& text) { m_com.mPostSendText(text); };
  c.m_closeConnection = [this] { m_com.mPostClose(); };
  m_com.m_connection.m_bLocalServer = config.m_serverAddress == "127.0.0.1";
  m_com.m_connection.m_serverAddress = config.m_serverAddress;
  m_com.m_connection.m_port = config.m_port;
  m_com.m_connection.m_onText = [this](const std::string& text) {
    mQueue([text](CNetClient& client) { client.mAddReceivedText(text); });
  };
  m_com.m_onClosed = [this] { mQueue([](CNetClient& client) { client.mOnConnectionClosed(); }); };
  m_com.m_onSendFailed = [this] { mQueue([](CNetClient& client) { client.mOnSendFailed(); }); };
  m_com.m_onConnectFailed = [this] { mQueue([](CNetClient& client) { client.mOnConnectFailed(); }); };
  m_com.m_connection.m_askRetry = [this] { return mAskConnectRetry(); };
  m_com.m_connection.m_retryWaitMs = config.m_connectRetryWaitMs;
  if (config.m_openTable) c.mOpenTable(config.m_tableName, config.m_userName);
  else c.mJoinTable(config.m_tableName, config.m_userName, config.m_seat);
  m_running = true;
  m_com.mStart();
  m_thread = std::thread([this] { mRun(); });
}

void CNetClientThread::mStop() {
  {
    std::lock_guard<std::mutex> hold(m_lock);
    m_stop = true;
  }
  m_wake.notify_all();
  if (m_thread.joinable()) {
    if (m_thread.get_id() == std::this_thread::get_id()) {
      NetLog("online client: asked to stop from its own thread; it stops after this pass");
      return;
    }
    m_thread.join();
  }
  m_com.mPostClose();
  m_com.mJoin();
  m_running = false;
}

void CNetClientThread::mQueue(Item item) {
  {
    std::lock_guard<std::mutex> hold(m_lock);
    if (m_stop) return;
    m_items.push_back(std::move(item));
  }
  m_wake.notify_all();
}

void CNetClientThread::mRun() {
  bool again = true;   // the first pass sends the request to open or join
  bool waiting = false;
  bool stopping = false;
  for (;;) {
    std::deque<Item> items;
    {
      std::unique_lock<std::mutex> hold(m_lock);
      auto ready = [this] { return m_stop || !m_items.empty(); };
      if (!again) {
        if (waiting) m_wake.wait_for(hold, kRetryWait, ready);
        else m_wake.wait(hold, ready);
      }
      stopping = m_stop;
      items.swap(m_items);
    }
    // What was asked before the stop still goes out (a leave request posted just before it, so
    // that the table hears of it), with one last pass; the connection sends it before it closes.
    for (auto& item : items) item(*m_client);
    again = m_client->mProcessQueues();
    if (stopping) break;
    waiting = m_client->mHasWaiting();
    m_passes.fetch_add(1);
    mPublishView();
  }
  std::lock_guard<std::mutex> hold(m_lock);
  m_view.m_running = false;
}

bool CNetClientThread::mAskConnectRetry() {
  {
    std::lock_guard<std::mutex> hold(m_lock);
    if (m_stop) return false;
    m_connectRetryAnswer.reset();
  }
  sOnlineNotice n;
  n.m_msg = UM_ONLINE_CONNECT_RETRY;
  n.m_text = kConnectRetryQuestion;
  m_app.mPost(std::move(n));
  std::unique_lock<std::mutex> hold(m_lock);
  m_wake.wait(hold, [this] { return m_stop || m_connectRetryAnswer.has_value(); });
  return !m_stop && *m_connectRetryAnswer;
}

void CNetClientThread::mPostConnectRetryAnswer(bool again) {
  {
    std::lock_guard<std::mutex> hold(m_lock);
    m_connectRetryAnswer = again;
  }
  m_wake.notify_all();
}

void CNetClientThread::mPublishView() {
  const sOnlineClientView view = m_client->mView();
  std::lock_guard<std::mutex> hold(m_lock);
  m_view = view;
}

sOnlineClientView CNetClientThread::mView() const {
  std::lock_guard<std::mutex> hold(m_lock);
  return m_view;
}

void CNetClientThread::mPostHostGameSettings(sNetGameSettingsMsg settings) {
  mQueue([settings](CNetClient& c) { c.mSetHostGameSettings(settings); });
}
void CNetClientThread::mPostUserCall(int call) {
  mQueue([call](CNetClient& c) { c.mOnUserCall(call); });
}
void CNetClientThread::mPostUserPlay(int suit, int rankBit) {
  mQueue([suit, rankBit](CNetClient& c) { c.mOnUserPlay(suit, rankBit); });
}
void CNetClientThread::mPostPairProfiles(sNetGameSettingsMsg settings) {
  mQueue([settings](CNetClient& c) { c.mOnPairProfiles(settings); });
}
void CNetClientThread::mPostClaimOfferAnswer(bool accept) {
  mQueue([accept](CNetClient& c) { c.mOnClaimOfferAnswer(accept); });
}
void CNetClientThread::mPostClaimDecision(int tricks) {
  mQueue([tricks](CNetClient& c) { c.mOnClaimDecision(tricks); });
}
void CNetClientThread::mPostUndoAnswer(bool allow) {
  mQueue([allow](CNetClient& c) { c.mOnUndoAnswer(allow); });
}
void CNetClientThread::mPostDealChosen(int dealNumber) {
  mQueue([dealNumber](CNetClient& c) { c.mOnDealChosen(dealNumber); });
}
void CNetClientThread::mPostChatLine(std::string line) {
  mQueue([line = std::move(line)](CNetClient& c) { c.mOnChatText(line); });
}
void CNetClientThread::mPostOwnPairProfile(const sPairProfile& profile) {
  mQueue([profile](CNetClient& c) { c.mOnOwnPairProfile(profile); });
}
void CNetClientThread::mPostClaimRequest() {
  mQueue([](CNetClient& c) { c.mOnClaimRequest(); });
}
void CNetClientThread::mPostTakeBack() {
  mQueue([](CNetClient& c) { c.mOnTakeBack(); });
}
void CNetClientThread::mPostScoreNotice(int kind) {
  mQueue([kind](CNetClient& c) { c.mOnScoreNotice(kind); });
}
void CNetClientThread::mPostScoreData(int type, int ns, int ew) {
  mQueue([type, ns, ew](CNetClient& c) { c.mOnScoreData(type, ns, ew); });
}
void CNetClientThread::mPostBackToMainMenu() {
  mQueue([](CNetClient& c) { c.mOnBackToMainMenu(); });
}
