#pragma once
// The online client thread: a std::thread with a queue of its own that holds the client (its
// table state, the host table it runs when this program hosts, and the message queue) and the
// connection thread to the communications server.
//
// Life: construct with the application's port; mStart with the table to open or join; the
// application posts the user's actions with the COnlineClientInbox calls and reads mView; the
// owner calls mStop (or deletes the object, whose destructor stops it), which ends both threads
// and joins them. The object is never deleted by its own thread, and mStop must not be called
// from it (nor from the port's mPost, which runs on it).
//
// The client never ends the program: when the table ends under it (the host closed it, the
// connection closed, a send failed) it posts UM_BACK_TO_MAIN_MENU with the reason, and its
// thread keeps running idle until it is stopped.

#include <atomic>
#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

#include "online/NetConnection.h"
#include "online/client/OnlineThreadMessages.h"

class CNetClient;

struct sOnlineClientConfig {
  std::string m_serverAddress = "127.0.0.1";
  int m_port = kNetServerPort;
  std::string m_userName = "Player";
  std::string m_tableName = "Vivaze";
  // Set: open the table at South and host it in this program (computer players at the empty
  // seats); clear: join the table of that name at m_seat (4: any free seat).
  bool m_openTable = false;
  int m_seat = 4;
  // The pauses that pace the table for the eye (the writer's 300 ms a message, the table's
  // waits). Tests turn them off.
  bool m_paced = true;
  // The wait after a failed attempt to connect (tests shorten it).
  int m_connectRetryWaitMs = 250;
};

class CNetClientThread final : public COnlineClientInbox {
 public:
  // The port must outlive the thread (until mStop returns).
  explicit CNetClientThread(COnlineAppPort& app);
  ~CNetClientThread() override;
  CNetClientThread(const CNetClientThread&) = delete;
  CNetClientThread& operator=(const CNetClientThread&) = delete;

  // Connects and opens or joins the table; once only.
  void mStart(const sOnlineClientConfig& config);
  // Ends the client and the connection threads and waits for both. Any thread but the client's.
  void mStop();
  bool mRunning() const { return m_running.load(); }

  // The host's user has chosen the table's game settings (the host only): they go to every
  // player, this program's own client included, which then asks UM_ONLINE_GAME_DATA as a guest
  // does.
  void mPostHostGameSettings(sNetGameSettingsMsg settings);

  // COnlineClientInbox.
  void mPostUserCall(int call) override;
  void mPostUserPlay(int suit, int rankBit) override;
  void mPostPairProfiles(sNetGameSettingsMsg settings) override;
  void mPostClaimOfferAnswer(bool accept) override;
  void mPostClaimDecision(int tricks) override;
  void mPostUndoAnswer(bool allow) override;
  void mPostDealChosen(int dealNumber) override;
  void mPostChatLine(std::string line) override;
  void mPostOwnPairProfile(const sPairProfile& profile) override;
  void mPostClaimRequest() override;
  void mPostTakeBack() override;
  void mPostScoreNotice(int kind) override;
  void mPostScoreData(int type, int ns, int ew) override;
  void mPostBackToMainMenu() override;
  void mPostConnectRetryAnswer(bool again) override;
  sOnlineClientView mView() const override;

  // Passes of the reaction step so far (for tests that wait on progress).
  long long mPasses() const { return m_passes.load(); }

 private:
  using Item = std::function<void(CNetClient&)>;
  void mQueue(Item item);
  void mRun();
  // The client thread: the client's view, copied under the lock for the application.
  void mPublishView();
  // The connection thread: asks the user whether to try connecting again and waits for the
  // answer; false when the user says no or the client stops meanwhile.
  bool mAskConnectRetry();

  COnlineAppPort& m_app;
  std::unique_ptr<CNetClient> m_client;  // the thread's own once started
  CNetComThread m_com;
  std::thread m_thread;
  mutable std::mutex m_lock;
  std::condition_variable m_wake;
  std::deque<Item> m_items;  // guarded by m_lock
  bool m_stop = false;       // guarded by m_lock
  std::optional<bool> m_connectRetryAnswer;  // guarded by m_lock
  std::atomic<bool> m_running{false};
  std::atomic<long long> m_passes{0};
  // The view the client publishes after every pass; guarded by m_lock.
  sOnlineClientView m_view;
};
