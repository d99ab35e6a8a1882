#pragma once
// The online client without its thread: the message queue, the host table it runs when this
// program hosts the table, the table state, and the reaction step that hands every received
// message to one of them and tells the application what the user must see. Plain C++, used by
// one thread at a time (the client thread, or a test).
//
// Sound rules beyond the plain reactions:
// - A message id without a reaction is dropped with a log line, never left to block its inbox.
// - A message the table state cannot take yet waits at the head of the client inbox for at most
//   kMaxRefusals passes, then it is dropped with a log line. The host table's refusals are
//   dropped at once (as the host's own thread does), except a seat taken before the table has
//   its settings, which waits for them.
// - A deal the table state cannot use (a hand that fails the checks) is dropped and reported.
// - MSG_TABLE_OPENED makes this program the host only as the server's answer to our own request
//   to open a table; any other is dropped.
// - The table ends (the host closed it, the connection closed or a send failed) with
//   UM_BACK_TO_MAIN_MENU and its reason; the program goes on.

#include <functional>
#include <string>

#include "online/NetMsgQueue.h"
#include "online/client/NetTable.h"
#include "online/client/OnlineThreadMessages.h"
#include "online/host/HostEvent.h"
#include "online/host/HostTable.h"

// The client's queue; the host table posts its reports here too.
class CNetClientQueue : public CNetMsgQueue, public CHostSendQueue {
 public:
  using CNetMsgQueue::mPost;
  void mPost(sNetEvent event) override;
};

class CNetClient {
 public:
  static constexpr int kMaxRefusals = 40;

  CNetClient();
  ~CNetClient();
  CNetClient(const CNetClient&) = delete;
  CNetClient& operator=(const CNetClient&) = delete;

  // --- Hooks (set before use). ---
  std::function<void(sOnlineNotice)> m_post;       // to the application
  std::function<void(const std::string&)> m_send;  // a written message text to the connection
  std::function<void()> m_closeConnection;         // the table has ended: close the connection
  std::function<void(const std::string&)> m_log;
  // The pauses that pace the table (the writer's 300 ms a message, the table's waits).
  void mSetPaced(bool paced);

  // --- The start: open the table at South (and host it), or join it. ---
  void mOpenTable(const std::string& tableName, const std::string& userName);
  void mJoinTable(const std::string& tableName, const std::string& userName, int seat);
  // The host's user chose the game settings: they go to every player and to our own client.
  void mSetHostGameSettings(const sNetGameSettingsMsg& settings);

  // --- What arrives (thread messages). ---
  void mAddReceivedText(const std::string& text);
  void mOnUserCall(int call);
  void mOnUserPlay(int suit, int rank);
  void mOnPairProfiles(const sNetGameSettingsMsg& settings);
  void mOnClaimOfferAnswer(bool accept);
  void mOnClaimRequest();
  void mOnClaimDecision(int tricks);
  void mOnTakeBack();
  void mOnUndoAnswer(bool allow);
  void mOnDealChosen(int deal);
  void mOnScoreNotice(int kind);
  void mOnScoreData(int type, int ns, int ew);
  void mOnChatText(const std::string& line);
  // The user's own partnership's profile (the own seat's), changed during the session.
  void mOnOwnPairProfile(const sPairProfile& profile);
  void mOnBackToMainMenu();
  void mOnConnectionClosed();
  void mOnSendFailed();
  // The server could not be reached and the user did not try again.
  void mOnConnectFailed();

  // One reaction step: true when it should run again at once.
  bool mProcessQueues();
  // A message waits in an inbox (the owner retries it after a short wait).
  bool mHasWaiting() const;
  sOnlineClientView mView() const;
  bool mEnded() const { return m_bEnded; }

  // Members in this order: the host table and the table state post into the queue.
  CNetClientQueue m_queue;
  CNetServerRobots m_robots;
  CNetTable m_table;
  bool m_bGameDataPosted = false;
  long long m_droppedMessages = 0;

 private:
  void mPost(int msg, long wParam = 0, long lParam = 0, std::string text = {});
  void mLog(const std::string& text);
  void mDrop(const sNetMsgEntry& e, bool fromHost, const std::string& why);
  // Host inbox and client inbox reactions: true when the entry is done with (removed).
  bool mHostReaction(const sNetMsgEntry& e, bool& goOn);
  bool mClientReaction(const sNetMsgEntry& e, bool& goOn, bool& refused);
  void mHostLeft();
  // A partnership's profile from the table: into the host table (at the host), the own table and
  // the application.
  void mTakePairProfile(const sNetPairProfileMsg& r);
  void mEndTable(const std::string& reason);
  // A copy of the table goes to the application when it changed (UM_ONLINE_TABLE_CHANGED).
  void mPublishTable();

  bool m_bOpenTableSent = false;
  bool m_bEnded = false;
  int m_gameDataOffers = 0;
  const void* m_refusedClient = nullptr;
  int m_clientRefusals = 0;
  const void* m_refusedHost = nullptr;
  int m_hostRefusals = 0;
};
