#pragma once
// What the online client thread and the application say to each other.
//
// The client thread (CNetClientThread) never touches a window. Whatever the user must see or
// decide it hands to the application as an sOnlineNotice through the port the application gives
// it (COnlineAppPort); the application queues each notice onto its own event loop and answers
// through the client thread's post calls (COnlineClientInbox), which only queue an item for the
// client thread and return at once. Records travel as owned values: a notice and an answer own
// everything they carry.
//
// What the application may read of the client at any time is the locked snapshot
// sOnlineClientView (CNetClientThread::mView): a copy made under the client's lock, never a
// field read across threads.

#include <memory>
#include <optional>
#include <string>

#include "core/Deal.h"
#include "core/FixedLenVec.h"
#include "online/NetMessages.h"
#include "table/ScoreRecords.h"

class CTableSupervisor;

// Thread-message numbers. To the application unless marked "to the client".
enum : int {
  // 0x814D UM_NET_TEXT_RECEIVED and 0x8172 UM_NET_CONNECTION_CLOSED are the connection's
  // (online/host/ServerThread.h); the client turns a closed connection into UM_BACK_TO_MAIN_MENU.
  UM_NET_SEND_TEXT = 0x814E,             // to the connection thread
  UM_NET_USER_CALL = 0x814F,             // to the client: wParam the call
  UM_NET_USER_PLAY = 0x8150,             // to the client: wParam the rank bit, lParam the suit
  UM_ONLINE_GAME_DATA = 0x8151,          // m_gameData: the game settings; answer UM_NET_PAIR_PROFILES
  UM_NET_PAIR_PROFILES = 0x8152,         // to the client: the same record, its pair profiles filled in
  UM_ONLINE_START_VIEW_TIMER = 0x8153,   // a trick has just been completed
  UM_ONLINE_CLAIM_OFFER = 0x8154,        // m_deal, lParam claimer x 1000 + tricks; answer 0x8155
  UM_NET_CLAIM_OFFER_ANSWER = 0x8155,    // to the client: accepted or not
  UM_ONLINE_CLAIM_DENIED = 0x8156,       // lParam the refusing seat, or above 3: claimed too early
  UM_NET_CLAIM_REQUEST = 0x8157,         // to the client: the user asks to claim
  UM_NET_CLAIM_DECISION = 0x8158,        // to the client: claims n tricks, or does not claim
  UM_ONLINE_CLAIM_ALLOWANCE = 0x8159,    // lParam the tricks the user may claim; answer 0x8158
  UM_ONLINE_CLAIM_WAITING = 0x815A,      // lParam the claimer's seat
  UM_NET_TAKE_BACK = 0x815B,             // to the client: the user asks to take back
  UM_NET_UNDO_ANSWER = 0x815C,           // to the client: allows the undo or not
  UM_ONLINE_UNDO_ANSWER = 0x815D,        // wParam 1 allowed / 0 refused, lParam the seat
  UM_ONLINE_UNDO_REQUEST = 0x815F,       // lParam the requester; answer UM_NET_UNDO_ANSWER
  UM_ONLINE_UNDO_DONE = 0x8160,          // an undo reached back into the auction
  UM_ONLINE_CLAIM_WAITING_END = 0x8163,
  UM_ONLINE_SET_SUIT_ORDER = 0x8164,
  UM_ONLINE_CHOOSE_DEAL = 0x8165,        // the host's user picks the next deal; answer 0x8166
  UM_NET_DEAL_CHOSEN = 0x8166,           // to the client: the Deal Number dialog's value
  UM_ONLINE_NEW_DEAL_DATA = 0x816A,      // m_dealResult, lParam 0 duplicate / 1 rubber
  UM_ONLINE_TABLE_CLOSED = 0x816B,
  UM_NET_SCORE_NOTICE = 0x816C,          // to the client: kind 0, 1 or 2
  UM_NET_SCORE_DATA = 0x816D,            // to the client: three ints
  UM_ONLINE_SHOW_MAIN_FRAME = 0x816E,    // lParam 0 restore, 1 minimise
  UM_ONLINE_REFRESH = 0x816F,            // lParam 0 the bidding box, 1 the table view
  UM_NET_CHAT_TEXT = 0x8170,             // to the client: one chat line
  UM_ONLINE_TEXT = 0x8171,               // m_text: a line for the online status window
  UM_NET_CLOSE = 0x8173,                 // to the connection thread
  UM_BACK_TO_MAIN_MENU = 0x8174,         // to the client: leave the table; to the application: see below
  UM_ONLINE_CLICK_SOUND = 0x8175,        // lParam 2 joined, 3 left, 4 chat or turn
  UM_ONLINE_TIMED_MESSAGE = 0x8176,      // lParam a string id (9917, 9918), m_text its text
  UM_ONLINE_FRAME_COMMAND = 0x8177,      // wParam a main-frame command (kOnlineStartBidding)
  // Ours: the client's table changed. m_table is a copy of the client's supervisor, to be shown
  // by the document in place of the one it shows (null: the table has none any more).
  UM_ONLINE_TABLE_CHANGED = 0x8178,
  UM_ONLINE_SET_VIEW_FLAG = 0x8179,      // lParam 1 an auction starts, 0 the card play starts
  // Ours: the server cannot be reached; m_text asks whether to try again. The connection waits
  // for the answer, mPostConnectRetryAnswer.
  UM_ONLINE_CONNECT_RETRY = 0x817A,
  // Ours: a player changed a partnership's pair profile (m_pairProfile; its seat and name are the
  // changer's, as the server stamped them). The application takes it into the game settings.
  UM_ONLINE_PAIR_PROFILE = 0x817B,
};

inline constexpr const char* kConnectRetryQuestion = "Failed to connect to the communications server\nTry again?";

// String ids of the timed messages.
inline constexpr int kOnlineMsgHumanTakesDeclarer = 9917;
inline constexpr int kOnlineMsgHostClosed = 9918;
inline constexpr int kOnlineMsgConnectionLost = 9919;  // ours
inline constexpr int kOnlineMsgSendFailed = 9920;      // ours

// Where the client leaves the table (the host closed it, the own seat was lost at South, the
// connection closed or a send failed): UM_BACK_TO_MAIN_MENU is posted to the application with
// m_text the reason ("The host has closed the table." ...). The application shows it and goes to
// the main menu; the program goes on. The client never asks the application to exit.

// The client's states (sOnlineClientView::m_clientState) and sub-states.
enum : int {
  CLIENT_BUSY = 0,
  CLIENT_NO_TABLE = 2,
  CLIENT_JOINING = 3,
  CLIENT_SEATED = 4,
  CLIENT_BETWEEN_DEALS = 5,
  CLIENT_USER_TO_ACT = 7,
  CLIENT_WAITING_FOR_DUMMY = 8,
  CLIENT_AWAITING_DECLARER = 9,
  CLIENT_OTHERS_CALL = 10,
  CLIENT_OTHERS_CARD = 11,
  CLIENT_WAITING_FOR_HOST = 12,
  CLIENT_DEAL_SCORED = 13,
};
enum : int {
  SUB_NONE = 0,
  SUB_HOST = 1,
  SUB_CALL = 3,
  SUB_CARD = 4,
  SUB_CLAIM_ANSWER = 5,
};

// One notice from the client to the application: the message number, its two words, and the
// record that goes with it (only the one its number names is set).
struct sOnlineNotice {
  int m_msg = 0;
  long m_wParam = 0;
  long m_lParam = 0;
  std::optional<sNetGameSettingsMsg> m_gameData;  // UM_ONLINE_GAME_DATA
  std::optional<sNetDealResultMsg> m_dealResult;  // UM_ONLINE_NEW_DEAL_DATA (hands by the client's seats)
  std::optional<CDeal> m_deal;                    // UM_ONLINE_CLAIM_OFFER: the deal turned for display
  std::string m_text;                             // UM_ONLINE_TEXT, UM_ONLINE_TIMED_MESSAGE, UM_BACK_TO_MAIN_MENU
  std::shared_ptr<const CTableSupervisor> m_table;  // UM_ONLINE_TABLE_CHANGED
  std::optional<sNetPairProfileMsg> m_pairProfile;  // UM_ONLINE_PAIR_PROFILE
};

// The application's side, given to the client thread before it starts. mPost is called on the
// client thread; it must only queue the notice (for example onto the Qt event loop) and return.
class COnlineAppPort {
 public:
  virtual ~COnlineAppPort() = default;
  virtual void mPost(sOnlineNotice notice) = 0;
};

// What the application reads of the client: one consistent copy, made under the client's lock.
struct sOnlineClientView {
  bool m_running = false;        // the client thread runs
  bool m_seatRotation = false;   // the user's seat is drawn at the bottom: application seat = seat + 2
  int m_rotationSeats = 0;       // seats by which the table display is turned (0: South at the bottom)
  int m_ownSeat = 4;             // the user's seat (4: none)
  int m_playSeat = 4;            // the seat whose cards the user plays (the declarer during a swap)
  int m_dealBaseSeat = 4;        // the seat the application draws at the bottom
  CFixedLenVecPlayer4<std::string> m_seatNames;
  bool m_bHost = false;          // this program hosts the table (the table flag)
  bool m_bDeclarerSwap = false;
  int m_clientState = CLIENT_NO_TABLE;
  int m_clientSubState = SUB_NONE;
  int m_tableState = 0;          // the state of the client's supervisor after its last command
  int m_scoreMethod = 4;
  std::optional<sDuplicateScore> m_duplicateScore;  // the score slots
  std::optional<sRubberScore> m_rubberScore;
  std::string m_tableName;
};

// The client thread's calls for the application (any thread): each queues one item for the client
// thread and returns at once.
class COnlineClientInbox {
 public:
  virtual ~COnlineClientInbox() = default;
  virtual void mPostUserCall(int call) = 0;                          // UM_NET_USER_CALL
  virtual void mPostUserPlay(int suit, int rankBit) = 0;             // UM_NET_USER_PLAY
  virtual void mPostPairProfiles(sNetGameSettingsMsg settings) = 0;  // UM_NET_PAIR_PROFILES
  virtual void mPostClaimOfferAnswer(bool accept) = 0;               // UM_NET_CLAIM_OFFER_ANSWER
  // UM_NET_CLAIM_DECISION: the tricks claimed, or below 0 when the user does not claim.
  virtual void mPostClaimDecision(int tricks) = 0;
  virtual void mPostUndoAnswer(bool allow) = 0;                     // UM_NET_UNDO_ANSWER
  virtual void mPostDealChosen(int dealNumber) = 0;                 // UM_NET_DEAL_CHOSEN
  virtual void mPostChatLine(std::string line) = 0;                 // UM_NET_CHAT_TEXT (UTF-8)
  virtual void mPostClaimRequest() = 0;                             // UM_NET_CLAIM_REQUEST
  virtual void mPostTakeBack() = 0;                                 // UM_NET_TAKE_BACK
  virtual void mPostScoreNotice(int kind) = 0;                      // UM_NET_SCORE_NOTICE
  virtual void mPostScoreData(int type, int ns, int ew) = 0;        // UM_NET_SCORE_DATA
  virtual void mPostBackToMainMenu() = 0;                           // UM_BACK_TO_MAIN_MENU
  // The user's partnership's pair profile, changed during the session: to the table.
  virtual void mPostOwnPairProfile(const sPairProfile&) {}
  // The answer to UM_ONLINE_CONNECT_RETRY: true tries to connect again.
  virtual void mPostConnectRetryAnswer(bool) {}
  // What the application reads (a copy made under the client's lock).
  virtual sOnlineClientView mView() const = 0;
};
