// The online client: its start, what arrives from the application, and the reaction step.

#include "online/client/NetClient.h"

#include <chrono>
#include <thread>

#include "online/NetLog.h"
#include "online/NetMsgIds.h"
#include "online/NetMsgReader.h"
#include "online/host/HostDispatch.h"

// Events of the host table enter the queue here and are turned into ordinary entries first.
void CNetClientQueue::mPost(sNetEvent event) {
  // Answers the server gives itself never come from this program's host table.
  if (event.m_msgID == MSG_SEAT_OCCUPIED || event.m_msgID == MSG_TABLE_OPENED) return;
  CNetMsgQueue::mPost(HostEventToEntry(event));
}

// Joins the parts: the table and the host table both write to m_queue, and their notices, log
// lines and texts go out through this object's callbacks. The lambdas capture this, so the object
// must stay at its address. They look at m_post, m_log and m_send only when called, so the
// application may set these after construction.
CNetClient::CNetClient() {
  m_robots.mSetSendQueue(&m_queue);
  m_table.m_pQueue = &m_queue;
  m_table.m_post = [this](sOnlineNotice n) {
    if (m_post) m_post(std::move(n));
  };
  m_table.m_log = [this](const std::string& text) { mLog(text); };
  m_robots.m_log = [this](const std::string& text) { mLog("host table: " + text); };
  m_queue.m_sendText = [this](const std::string& text) {
    if (m_send) m_send(text);
  };
  mSetPaced(true);
}

CNetClient::~CNetClient() = default;

// Without pacing the send pause is 0 and the waits return at once. With pacing a wait sleeps on
// the calling thread, so a reaction step can block for that long. The lambda captures the flag by
// value because it outlives this call.
void CNetClient::mSetPaced(bool paced) {
  m_queue.m_sendPauseMs = paced ? 300 : 0;
  auto wait = [paced](int ms) {
    if (paced && ms > 0) std::this_thread::sleep_for(std::chrono::milliseconds(ms));
  };
  m_table.m_wait = wait;
  m_robots.m_pause = wait;
}

// Short form for notices that need only numbers and a text. Without a receiver nothing is built.
void CNetClient::mPost(int msg, long wParam, long lParam, std::string text) {
  if (!m_post) return;
  sOnlineNotice n;
  n.m_msg = msg;
  n.m_wParam = wParam;
  n.m_lParam = lParam;
  n.m_text = std::move(text);
  m_post(std::move(n));
}

// The application's log callback replaces NetLog, it does not add to it.
void CNetClient::mLog(const std::string& text) {
  if (m_log) m_log(text);
  else NetLog("online client: " + text);
}

// Gives up on the message at the head of one inbox. The pop takes whatever stands first, so e must
// be the head of the inbox that fromHost names; its name is logged before the pop, so e need not
// outlive it.
void CNetClient::mDrop(const sNetMsgEntry& e, bool fromHost, const std::string& why) {
  ++m_droppedMessages;
  mLog(std::string("dropped ") + NetMsgName(e.m_msgID) + " (" + why + ")");
  if (fromHost) m_queue.mPopHostMsg();
  else m_queue.mPopClientMsg();
}

// --- The start. ---

void CNetClient::mOpenTable(const std::string& tableName, const std::string& userName) {
  // From now on one MSG_TABLE_OPENED is expected; mAddReceivedText lets it through only while this
  // flag is set.
  m_bOpenTableSent = true;
  // Seat 2 is the host's seat: asking for it means opening a table, and mJoinTable never asks for
  // it.
  m_queue.mPost(NetMsgEntry(MSG_OPEN_TABLE, sNetTableUserMsg{2, tableName, userName}));
}

void CNetClient::mJoinTable(const std::string& tableName, const std::string& userName, int seat) {
  // 4 stands for no particular seat. A wish for 0, 1 or 3 is passed on, while 2, -1 and 7 all
  // become 4.
  if (seat < 0 || seat > 4 || seat == 2) seat = 4;
  m_queue.mPost(NetMsgEntry(MSG_OPEN_TABLE, sNetTableUserMsg{seat, tableName, userName}));
}

// Only the host tells the server the settings; a guest's call has no effect.
void CNetClient::mSetHostGameSettings(const sNetGameSettingsMsg& settings) {
  if (!m_table.m_bHost) return;
  m_queue.mPost(NetMsgEntry(MSG_GAME_SETTINGS, settings));
}

// --- What arrives. ---

void CNetClient::mAddReceivedText(const std::string& text) {
  // After the end the inboxes have been cleared and must stay empty, so late texts are discarded
  // before they are looked at.
  if (m_bEnded) return;
  const int id = NetMsgGetID(text);
  // Handled here and never queued. It ends the table only while this program has neither a seat
  // (4) nor a table; in other states it is ignored.
  if (id == MSG_SEAT_OCCUPIED) {
    // The server's answer when the table is not open, is full, or cannot be opened.
    if (m_table.m_ownSeat == 4 && m_table.m_clientState == CLIENT_NO_TABLE)
      mEndTable("There is no seat for you at that table: it is full, or it is not open.");
    return;
  }
  if (id == MSG_TABLE_OPENED) {
    // Only the server answers our own request to open a table with it, once; the server lets
    // no client send it, and a second one must not make this program the host of a table.
    if (!m_bOpenTableSent || m_queue.m_bLocalHost) {
      ++m_droppedMessages;
      mLog("dropped MSG_TABLE_OPENED that answers no request of ours");
      return;
    }
    // One request admits one answer: a second MSG_TABLE_OPENED finds the flag cleared and is
    // dropped above.
    m_bOpenTableSent = false;
  }
  m_queue.mAddReceivedText(text);
}

// A call and a card play are followed by a reaction pass at once, without waiting for the
// application to ask for one.
void CNetClient::mOnUserCall(int call) {
  if (m_bEnded) return;
  m_table.mUserCall(call);
  mProcessQueues();
}

void CNetClient::mOnUserPlay(int suit, int rank) {
  if (m_bEnded) return;
  m_table.mUserPlay(suit, rank);
  mProcessQueues();
}

// The application's answer to the UM_ONLINE_GAME_DATA notice. mClientReaction leaves
// MSG_GAME_SETTINGS at the head of the inbox until this method removes it, so no later client
// message is handled before the settings are in place.
void CNetClient::mOnPairProfiles(const sNetGameSettingsMsg& r) {
  // The settings must still be at the head, because the pops below remove whatever is first.
  const bool headIsSettings = m_queue.mPeekClientMsg().m_msgID == MSG_GAME_SETTINGS;
  if (!m_bEnded && headIsSettings) {
    // The host table is set up once, and later settings do not start it anew. Guests whose
    // MSG_SIT_DOWN is waiting in the host inbox can be seated once m_ts exists.
    if (m_table.m_bHost && !m_robots.m_ts)
      m_robots.mSetGameSettings(r.m_scoringMethod, r.m_practiceTable, r.m_doubleDummy, r.m_nsSkillLevel,
                                r.m_ewSkillLevel, r.m_pairProfiles);
    // Method 2 keeps duplicate scores and method 1 rubber scores. A score that exists is kept, so
    // settings that arrive again do not wipe the results so far.
    if (r.m_scoringMethod == 2 && !m_table.m_pDuplicateScore)
      m_table.m_pDuplicateScore = std::make_unique<sDuplicateScore>();
    if (r.m_scoringMethod == 1 && !m_table.m_pRubberScore) m_table.m_pRubberScore = std::make_unique<sRubberScore>();
    if (m_table.mOnGameSettings(r.m_scoringMethod, r.m_practiceTable, r.m_pairProfiles)) {
      m_queue.mPopClientMsg();
      m_gameDataOffers = 0;
      // A guest is ready for the first deal once its table is set.
      if (!m_table.m_bHost && m_table.m_ownSeat >= 0 && m_table.m_ownSeat <= 3)
        m_queue.mPost(NetMsgEntry(MSG_SEAT_READY, sNetSeatMsg{m_table.m_ownSeat}));
    } else if (++m_gameDataOffers >= 3) {
      // The first two refusals leave the message at the head, and since the flag below is cleared
      // the next pass asks the application again. The third drops it, so that the messages behind
      // it can move.
      mDrop(m_queue.mPeekClientMsg(), false, "the table cannot take the game settings");
      m_gameDataOffers = 0;
    }
  }
  // Cleared even when nothing was done above; otherwise a later settings message would never be
  // shown to the application.
  m_bGameDataPosted = false;
}

// This handler and those after it pass the user's decisions to the table, and do nothing once the
// table has ended, as an answer may come from a dialog that was still open.
void CNetClient::mOnClaimOfferAnswer(bool accept) {
  if (!m_bEnded) m_table.mAnswerClaimOffer(accept);
}
void CNetClient::mOnClaimRequest() {
  if (!m_bEnded) m_table.mRequestClaim();
}
void CNetClient::mOnClaimDecision(int tricks) {
  // Every negative number becomes -1, so the table has to know just one value for "no tricks
  // decided".
  if (!m_bEnded) m_table.mDecideClaim(tricks < 0 ? -1 : tricks);
}
void CNetClient::mOnTakeBack() {
  if (!m_bEnded) m_table.mRequestTakeBack();
}
void CNetClient::mOnUndoAnswer(bool allow) {
  if (!m_bEnded) m_table.mAnswerUndo(allow);
}
void CNetClient::mOnDealChosen(int deal) {
  if (!m_bEnded) m_table.mSendReadyForDeal(deal);
}
void CNetClient::mOnScoreNotice(int kind) {
  if (!m_bEnded) m_table.mSendScoreNotice(kind);
}
void CNetClient::mOnScoreData(int type, int ns, int ew) {
  if (!m_bEnded) m_table.mSendScoreReport(type, ns, ew);
}
void CNetClient::mOnChatText(const std::string& line) {
  if (!m_bEnded) m_table.mSendChat(line);
}
void CNetClient::mOnOwnPairProfile(const sPairProfile& profile) {
  const int seat = m_table.m_ownSeat;
  if (m_bEnded || seat < 0 || seat > 3) return;
  // The side is the seat's parity: seats 0 and 2 are side 0, seats 1 and 3 are side 1.
  // mTakePairProfile tests the same relation at the receiving end.
  sNetPairProfileMsg r = NetProfileRecord(profile, seat % 2);
  r.m_seat = seat;
  r.m_userName = m_table.m_seatNames[seat];
  // The server sends it to the others only: the host's own change goes into its table here.
  if (m_table.m_bHost) m_robots.mOnPairProfile(r.m_side, profile);
  m_table.mTakePairProfile(r.m_side, profile);
  m_queue.mPost(NetMsgEntry(MSG_PAIR_PROFILE, r));
  mProcessQueues();
}

void CNetClient::mTakePairProfile(const sNetPairProfileMsg& r) {
  // The server stamps the sender's seat: a player changes his own partnership's card only.
  if (r.m_seat < 0 || r.m_seat > 3 || r.m_side != r.m_seat % 2)
    return mLog("dropped MSG_PAIR_PROFILE: not the sender's own partnership's");
  // Works on a copy of the side's present profile, so a record that NetProfileApply rejects leaves
  // the table's profile as it was.
  sPairProfile profile = m_table.m_pairProfiles[r.m_side];
  std::string why;
  if (!NetProfileApply(r, profile, &why)) return mLog("dropped MSG_PAIR_PROFILE: " + why);
  if (m_table.m_bHost) m_robots.mOnPairProfile(r.m_side, profile);
  m_table.mTakePairProfile(r.m_side, profile);
  // The profile is in force by now; a missing receiver only means that nobody is told.
  if (!m_post) return;
  sOnlineNotice n;
  n.m_msg = UM_ONLINE_PAIR_PROFILE;
  n.m_pairProfile = r;
  m_post(std::move(n));
}

void CNetClient::mOnBackToMainMenu() {
  if (!m_bEnded) m_table.mLeaveTable();
}

void CNetClient::mOnConnectionClosed() {
  if (!m_bEnded) mEndTable("The connection to the communications server was lost.");
}

void CNetClient::mOnConnectFailed() {
  if (!m_bEnded) mEndTable("The communications server cannot be reached.");
}

void CNetClient::mOnSendFailed() {
  if (!m_bEnded) mEndTable("A message could not be sent to the communications server; the connection is closed.");
}

// The common end for a lost connection, a refused seat and a departed host. The flag is set first,
// so that a close or send failure reported while this runs finds the table ended and does not
// start it again.
void CNetClient::mEndTable(const std::string& reason) {
  m_bEnded = true;
  m_table.mCloseTable();
  // Emptied after mCloseTable, so that whatever it may have queued does not go out either. Callers
  // further up must not pop after this, as their entry is gone.
  m_queue.m_clientInbox.clear();
  m_queue.m_hostInbox.clear();
  m_queue.m_outgoing.clear();
  m_queue.m_receivedTexts.clear();
  mPost(UM_ONLINE_CLAIM_WAITING_END);
  mPost(UM_ONLINE_TABLE_CLOSED);
  mPublishTable();
  mPost(UM_BACK_TO_MAIN_MENU, 0, 0, reason);
  // Last of all, when the application has already been given the reason for the return to the main
  // menu.
  if (m_closeConnection) m_closeConnection();
}

void CNetClient::mHostLeft() {
  mPost(UM_ONLINE_CLICK_SOUND, 0, 3);
  mPost(UM_ONLINE_TIMED_MESSAGE, 0, kOnlineMsgHostClosed, "The host has closed the table.");
  // Comes after the notices above, so the application learns why before it is sent back to the
  // menu.
  mEndTable("The host has closed the table.");
}

// Several changes in one pass lead to a single notice, because they only set the pending flag. The
// notice carries its own constant copy of the table, which the application can keep while play
// goes on here; it is null when there is no table.
void CNetClient::mPublishTable() {
  if (!m_table.m_bTableUpdatePending) return;
  m_table.m_bTableUpdatePending = false;
  sOnlineNotice n;
  n.m_msg = UM_ONLINE_TABLE_CHANGED;
  if (m_table.m_pTS) n.m_table = std::make_shared<const CTableSupervisor>(*m_table.m_pTS);
  if (m_post) m_post(std::move(n));
}

// --- The reaction step. ---

bool CNetClient::mHasWaiting() const {
  return !m_bEnded && (!m_queue.m_clientInbox.empty() || !m_queue.m_hostInbox.empty());
}

// One pass takes at most one message from each inbox, the host's first. True means that another
// pass is worth making at once; false means that the table has ended, nothing moved, nothing is
// left, or a reaction wants the application to have its turn first.
bool CNetClient::mProcessQueues() {
  if (m_bEnded) return false;
  bool goOn = true;
  bool progress = false;
  m_queue.mProcess();
  if (!m_queue.m_hostInbox.empty()) {
    // A copy, not a reference: the reaction may end the table and clear the inbox, and the entry
    // is still needed after that.
    const sNetMsgEntry e = m_queue.mPeekHostMsg();
    if (mHostReaction(e, goOn)) {
      // If the reaction ended the table, the inbox is already empty and there is nothing to pop.
      if (!m_bEnded) m_queue.mPopHostMsg();
      m_refusedHost = nullptr;
      m_hostRefusals = 0;
      progress = true;
    } else if (m_refusedHost == e.m_pPayload.get() && ++m_hostRefusals >= kMaxRefusals) {
      mDrop(e, true, "the host table never took it");
      m_refusedHost = nullptr;
      m_hostRefusals = 0;
    } else if (m_refusedHost != e.m_pPayload.get()) {
      // A message is recognised by the address of its record. A different address means that
      // another message has come to the head, so the count starts again at 1.
      m_refusedHost = e.m_pPayload.get();
      m_hostRefusals = 1;
    }
    // A guest who sits down before the host's user has set the table up waits for the settings,
    // however long the user takes.
    if (e.m_msgID == MSG_SIT_DOWN && !m_robots.m_ts) m_hostRefusals = 0;
  }
  // Asked again because the host reaction above may have ended the table.
  if (!m_bEnded && !m_queue.m_clientInbox.empty()) {
    const sNetMsgEntry e = m_queue.mPeekClientMsg();
    // Separates two kinds of "not taken". A refusal by the table counts towards kMaxRefusals,
    // while game settings that wait for the application return false with this still false, and
    // may stay at the head for any number of passes.
    bool refused = false;
    if (mClientReaction(e, goOn, refused)) {
      if (!m_bEnded) m_queue.mPopClientMsg();
      m_refusedClient = nullptr;
      m_clientRefusals = 0;
      progress = true;
    } else if (refused) {
      // Entries without a record would all share the null address, so only a real record can count
      // as the same message offered again.
      if (m_refusedClient == e.m_pPayload.get() && e.m_pPayload) {
        if (++m_clientRefusals >= kMaxRefusals) {
          // Without this limit a message that the table never accepts would hold up everything
          // behind it.
          mDrop(e, false, "the table never took it");
          m_refusedClient = nullptr;
          m_clientRefusals = 0;
        }
      } else {
        m_refusedClient = e.m_pPayload.get();
        m_clientRefusals = 1;
        progress = true;  // a first refusal may be an echo, which is taken at the next pass
      }
    }
  }
  if (m_bEnded) return false;
  m_queue.mProcess();
  mPublishTable();
  // All conditions must hold. If a chat line was just taken and three messages still wait, goOn is
  // false and the result is false: the rest stays queued for the next call.
  return goOn && progress && (!m_queue.m_clientInbox.empty() || !m_queue.m_hostInbox.empty());
}

// Returns false in one case only, a guest's MSG_SIT_DOWN while the host table has no settings yet.
// Everything else is used up here, even when it was refused, and is not offered again. The unnamed
// parameter shows that no host reaction stops the passes.
bool CNetClient::mHostReaction(const sNetMsgEntry& e, bool&) {
  const int id = e.m_msgID;
  if (id == MSG_LEAVE_SEAT) {
    const auto* r = NetPayload<sNetSeatMsg>(e);
    // A message without its record gets seat 4, which matches none of the guest's branches below,
    // so it is taken without effect.
    const int s = r ? r->m_seat : 4;
    if (m_queue.m_bLocalHost) {
      // The verdict is not looked at: the message counts as taken whatever the host table answers.
      OfferToHost(m_robots, e);
    } else if (s == 2 && m_table.m_ownSeat != 2) {
      // Seat 2 is the host's, so for a guest its departure ends the whole table, while any other
      // seat is simply taken over by the computer.
      mHostLeft();
    } else if (s >= 0 && s <= 3) {
      m_table.mSetSeatPlayer(s, "Computer");
      if (s == m_table.m_ownSeat) {
        mPost(UM_ONLINE_SHOW_MAIN_FRAME, 0, 0);
        m_table.mOnOwnSeatLost();
      } else {
        m_table.mOnOtherSeatLeft();
      }
      mPost(UM_ONLINE_CLICK_SOUND, 0, 3);
    }
    return true;
  }
  // Everything else in the host inbox is for the host table this program runs.
  if (!m_queue.m_bLocalHost && id != MSG_HOST_TABLE) {
    // MSG_HOST_TABLE is exempt from this test and is offered to the host table even when
    // m_bLocalHost is not set.
    mLog(std::string("dropped ") + NetMsgName(id) + " for a host this program is not");
    ++m_droppedMessages;
    return true;
  }
  const HostVerdict verdict = OfferToHost(m_robots, e);
  if (verdict == HostVerdict::kTaken) return true;
  if (verdict == HostVerdict::kRefused && id == MSG_SIT_DOWN && !m_robots.m_ts) return false;  // waits for the settings
  ++m_droppedMessages;
  mLog(std::string("dropped ") + NetMsgName(id) + (verdict == HostVerdict::kRefused ? " that the host table refused" : " without a host reaction"));
  return true;
}

// True removes the message from the inbox; false keeps it at the head, with refused telling
// whether the table turned it down. goOn is set to false where the application should show
// something before the next message is handled. A break out of a case means that the entry lacked
// its record, which leads to the drop at the end.
bool CNetClient::mClientReaction(const sNetMsgEntry& e, bool& goOn, bool& refused) {
  CNetTable& t = m_table;
  // Sets the return value and refused from one answer of the table, so that the two cannot
  // disagree.
  auto take = [&refused](bool taken) {
    refused = !taken;
    return taken;
  };
  auto names = [](const sNetTableSeatsMsg& r) {
    CFixedLenVecPlayer4<std::string> n;
    n[0] = r.m_northSeatName;
    n[1] = r.m_eastSeatName;
    n[2] = r.m_southSeatName;
    n[3] = r.m_westSeatName;
    return n;
  };
  const int id = e.m_msgID;
  const int own = t.m_ownSeat;
  switch (id) {
    case MSG_TABLE_OPENED:
      if (auto* r = NetPayload<sNetTableSeatsMsg>(e)) {
        mPost(UM_ONLINE_SHOW_MAIN_FRAME, 0, 1);
        return take(t.mOnTableOpened(r->m_seat, r->m_tableName, names(*r), r->m_userTypes));
      }
      break;
    case MSG_TABLE_INFO:
      if (auto* r = NetPayload<sNetTableSeatsMsg>(e)) {
        mPost(UM_ONLINE_SHOW_MAIN_FRAME, 0, 1);
        // The host has its table from MSG_TABLE_OPENED, so the info is taken without touching it.
        if (t.m_bHost) return true;
        return take(t.mOnTableInfo(r->m_seat, r->m_tableName, names(*r), r->m_userTypes));
      }
      break;
    case MSG_PLAYER_JOINED:
      if (auto* r = NetPayload<sNetUserMsg>(e)) {
        t.mSetSeatPlayer(r->m_seat, r->m_userName);
        goOn = false;
        mPost(UM_ONLINE_CLICK_SOUND, 0, 2);
        mPost(UM_ONLINE_TEXT, 0, 0, r->m_userName + " has joined the table.");
        return true;
      }
      break;
    case MSG_CHOOSE_DEAL:
      mPost(UM_ONLINE_CHOOSE_DEAL);
      goOn = false;
      return true;
    case MSG_GAME_SETTINGS:
      if (auto* r = NetPayload<sNetGameSettingsMsg>(e)) {
        // The message stays at the head over several passes, and the flag keeps the notice from
        // being posted in each of them. mOnPairProfiles clears it again.
        if (!m_bGameDataPosted) {
          m_bGameDataPosted = true;
          sOnlineNotice n;
          n.m_msg = UM_ONLINE_GAME_DATA;
          n.m_gameData = *r;
          if (m_post) m_post(std::move(n));
          goOn = false;
        }
        return false;  // removed by the answer
      }
      break;
    case MSG_DEAL_SETUP:
      if (auto* r = NetPayload<sNetDealMsg>(e))
        return take(t.mOnDealSetup(r->m_seat, r->m_dealer, r->m_nsVul, r->m_ewVul, r->m_hand, r->m_dealNumber));
      break;
    case MSG_NEW_DEAL:
      if (auto* r = NetPayload<sNetDealMsg>(e)) {
        mPost(UM_ONLINE_TABLE_CLOSED);
        mPost(UM_ONLINE_CLAIM_WAITING_END);
        // A deal for another seat is used up without touching the table, though the two notices
        // above have gone out by then.
        if (r->m_seat != own) return true;
        if (!t.mOnNewDeal(r->m_dealer, r->m_nsVul, r->m_ewVul, r->m_hand, r->m_dealNumber)) {
          // Never offered again: it would hold up every message behind it.
          ++m_droppedMessages;
          mLog("dropped MSG_NEW_DEAL whose deal the table cannot use");
          mPost(UM_ONLINE_TEXT, 0, 0, "A deal from the host could not be used and was dropped.");
        }
        return true;
      }
      break;
    case MSG_REPLAY_PLAY:
      t.mOnDealRestart();
      return true;
    case MSG_SEAT_LEFT:
      if (auto* r = NetPayload<sNetSeatMsg>(e)) {
        // The host tells the table that the computer now plays a seat (its own South too, when
        // nobody sits at the host); a closed table comes from the server as MSG_LEAVE_SEAT.
        const int s = r->m_seat;
        if (s < 0 || s > 3) return true;
        // The others hear that a person left; a seat the computer played already says nothing.
        if (s != own && !IsRobotName(t.m_seatNames[s])) mPost(UM_ONLINE_TEXT, 0, 0, t.m_seatNames[s] + " has left the table.");
        // Comes after the notice because that needs the old name, both to see whether a person sat
        // there and to say who left.
        t.mSetSeatPlayer(s, "Computer");
        // The host stays at its table when the computer takes over its own seat; a guest who loses
        // the seat leaves the main frame.
        if (s == own && !t.m_bHost) {
          mPost(UM_ONLINE_SHOW_MAIN_FRAME, 0, 0);
          t.mOnOwnSeatLost();
        }
        goOn = false;
        mPost(UM_ONLINE_CLICK_SOUND, 0, 3);
        return true;
      }
      break;
    case MSG_CALL_MADE:
      if (auto* r = NetPayload<sNetCallMsg>(e)) return take(t.mOnCallMade(r->m_seat, r->m_call));
      break;
    case MSG_YOUR_CALL:
      if (auto* r = NetPayload<sNetSeatMsg>(e)) return take(t.mOnYourCall(r->m_seat));
      break;
    case MSG_SHOW_HAND:
      if (auto* r = NetPayload<sNetHandMsg>(e)) return take(t.mOnShowHand(r->m_seat, r->m_hand));
      break;
    case MSG_DECLARER_HAND:
      if (auto* r = NetPayload<sNetDummyMsg>(e))
        return take(t.mTakeOverDeclarer(r->m_declarer, r->m_dummy, r->m_declarerHand));
      break;
    case MSG_TABLE_STATE:
      if (auto* r = NetPayload<sNetDealStateMsg>(e)) {
        // The host's own client sees the table state the host table makes for a joining guest.
        if (r->m_to != own) return true;
        return take(t.mOnTableState(*r));
      }
      break;
    case MSG_REPLAY_WATCH:
      t.mOnReplayStart();
      return true;
    case MSG_CARD_PLAYED:
      if (auto* r = NetPayload<sNetCardMsg>(e)) return take(t.mOnCardPlayed(r->m_seat, r->m_suit, r->m_rank));
      break;
    case MSG_YOUR_PLAY:
      if (auto* r = NetPayload<sNetSeatMsg>(e)) return take(t.mOnYourPlay(r->m_seat));
      break;
    case MSG_DUPLICATE_RESULT:
    case MSG_RUBBER_RESULT:
      if (auto* r = NetPayload<sNetDealResultMsg>(e)) {
        mPost(UM_ONLINE_CLAIM_WAITING_END);
        const bool rubber = id == MSG_RUBBER_RESULT;
        // A result that the score rejects with an exception is logged and otherwise ignored, so
        // the table still moves on to the end of the deal below.
        try {
          if (!rubber && t.m_pDuplicateScore) {
            t.m_pDuplicateScore->mAddDeal(r->m_declarer, r->m_contractLevel, r->m_trumpSuit, r->m_tricksTaken,
                                          r->m_contractDoubling, r->m_NSVul, r->m_EWVul);
          } else if (rubber && t.m_pRubberScore) {
            // Rubber scoring is given the four hands instead of the vulnerability that duplicate
            // scoring takes.
            CDeal deal;
            for (int s = 0; s < 4; ++s) deal.mSetHand(s, r->mHand(s));
            t.m_pRubberScore->mAddDeal(r->m_declarer, r->m_contractLevel, r->m_trumpSuit, r->m_tricksTaken,
                                       r->m_contractDoubling, deal);
          }
        } catch (const std::exception& ex) {
          mLog(std::string("a deal result the score cannot take: ") + ex.what());
        }
        // Runs whether or not a score was kept, because the table's state must advance in either
        // case.
        if (rubber) t.mOnRubberDealResult();
        else t.mOnDuplicateDealResult();
        sOnlineNotice n;
        n.m_msg = UM_ONLINE_NEW_DEAL_DATA;
        n.m_lParam = rubber ? 1 : 0;
        n.m_dealResult = *r;
        if (m_post) m_post(std::move(n));
        goOn = false;
        return true;
      }
      break;
    case MSG_UNDO_REQUEST:
      if (auto* r = NetPayload<sNetSeatMsg>(e)) {
        // The seat that asked gets no question about its own request; the message is just taken.
        if (r->m_seat != own) {
          mPost(UM_ONLINE_UNDO_REQUEST, 0, r->m_seat);
          goOn = false;
        }
        return true;
      }
      break;
    case MSG_UNDO_RESULT:
      if (auto* r = NetPayload<sNetUndoResponseMsg>(e)) {
        if (!r->m_response) mPost(UM_ONLINE_UNDO_ANSWER, 0, r->m_seat);
        // Our host table names the seat on turn after the undo, which for a declarer's undo may
        // be the dummy: the user who asked is the one waiting for the verdict.
        else if (r->m_seat == own || t.m_bTakeBackAsked) mPost(UM_ONLINE_UNDO_ANSWER, 1, r->m_seat);
        // Cleared only after the test above has used it, and for a refusal as well, since the
        // request is settled either way.
        t.m_bTakeBackAsked = false;
        return take(t.mOnUndoResult(r->m_seat, r->m_response, r->m_numCalls));
      }
      break;
    case MSG_CLAIM_OFFER:
      if (auto* r = NetPayload<sNetClaimMsg>(e)) {
        const int c = r->m_seat;
        if (c == own || c < 0 || c > 3) return true;
        // Turns the hands so that the seat the user plays from lands in slot 2. With m_playSeat 1
        // and no swap, b is 1 and slots 2, 3, 0, 1 get the hands of seats 1, 2, 3, 0. With a swap
        // the partner's seat is the base; m_playSeat 3 then gives b = 5, which is why each index
        // is taken modulo 4.
        const int b = t.m_playSeat + (t.m_bDeclarerSwap ? 2 : 0);
        CDeal deal;
        deal.mSetHand(2, r->mHand((b + 0) % 4));
        deal.mSetHand(3, r->mHand((b + 1) % 4));
        deal.mSetHand(0, r->mHand((b + 2) % 4));
        deal.mSetHand(1, r->mHand((b + 3) % 4));
        // The user's side is the played seat and the one opposite: for m_playSeat 3 these are 3
        // and (3 + 2) % 4 = 1.
        const bool ownSide = c == t.m_playSeat || c == (t.m_playSeat + 2) % 4;
        t.mOnClaimOffer(c, deal);
        // A claim by the user's own side was answered already: one answer per seat. The user is
        // only told of it.
        if (ownSide) {
          mPost(UM_ONLINE_TEXT, 0, 0,
                t.m_seatNames[c] + " claims " + std::to_string(r->m_tricks) + " tricks for your side.");
          return true;
        }
        sOnlineNotice n;
        n.m_msg = UM_ONLINE_CLAIM_OFFER;
        // Packs seat and tricks into one number: seat 3 claiming 9 tricks gives 3009. Dividing by
        // 1000 gives the seat back and the remainder the tricks.
        n.m_lParam = c * 1000L + r->m_tricks;
        n.m_deal = deal;
        if (m_post) m_post(std::move(n));
        goOn = false;
        return true;
      }
      break;
    case MSG_CLAIM_RESULT:
      if (auto* r = NetPayload<sNetResponseMsg>(e)) {
        // A seat above 3 names no player. In that case the table first gets the same -1 that
        // mOnClaimDecision passes for a negative number.
        if (r->m_seat > 3) t.mDecideClaim(-1);
        t.mOnClaimRefused();
        mPost(UM_ONLINE_CLAIM_DENIED, 0, r->m_seat);
        goOn = false;
        return true;
      }
      break;
    case MSG_CLAIM_ALLOWANCE:
      if (auto* r = NetPayload<sNetTricksMsg>(e)) {
        // The allowance concerns one seat only; the others take the message without a notice.
        if (r->m_seat == own) {
          mPost(UM_ONLINE_CLAIM_ALLOWANCE, 0, r->m_tricks);
          goOn = false;
        }
        return true;
      }
      break;
    case MSG_CLAIM_WAITING:
      if (auto* r = NetPayload<sNetTricksMsg>(e)) {
        if (r->m_seat == own) {
          mPost(UM_ONLINE_CLAIM_WAITING, 0, r->m_seat);
          goOn = false;
        }
        return true;
      }
      break;
    case MSG_PAIR_PROFILE:
      if (auto* r = NetPayload<sNetPairProfileMsg>(e)) {
        // Taken even when the profile is rejected: mTakePairProfile logs the reason itself, and
        // offering the record again would change nothing.
        mTakePairProfile(*r);
        return true;
      }
      break;
    case MSG_CHAT:
      if (auto* r = NetPayload<sNetTextMsg>(e)) {
        mPost(UM_ONLINE_TEXT, 0, 0, r->m_text);
        mPost(UM_ONLINE_CLICK_SOUND, 0, 4);
        goOn = false;
        return true;
      }
      break;
    default:
      // Reported as taken, because an id without a reaction would otherwise stay at the head and
      // block the inbox.
      ++m_droppedMessages;
      mLog(std::string("dropped ") + NetMsgName(id) + " without a reaction");
      return true;
  }
  ++m_droppedMessages;
  mLog(std::string("dropped ") + NetMsgName(id) + " without its record");
  return true;
}

// Builds a view that owns copies of the names and scores, so it does not change when the table
// does. A score that is not kept leaves the view's default in place.
sOnlineClientView CNetClient::mView() const {
  sOnlineClientView v;
  const CNetTable& t = m_table;
  v.m_running = !m_bEnded;
  v.m_rotationSeats = t.m_seatRotation;
  // The number of seats turned is given above; this is just whether there is a turn at all.
  v.m_seatRotation = t.m_seatRotation != 0;
  v.m_ownSeat = t.m_ownSeat;
  v.m_playSeat = t.m_playSeat;
  v.m_dealBaseSeat = t.m_playSeat;
  v.m_seatNames = t.m_seatNames;
  v.m_bHost = t.m_bHost;
  v.m_bDeclarerSwap = t.m_bDeclarerSwap;
  v.m_clientState = t.m_clientState;
  v.m_clientSubState = t.m_clientSubState;
  v.m_tableState = t.m_tableState;
  v.m_scoreMethod = t.m_scoreMethod;
  if (t.m_pDuplicateScore) v.m_duplicateScore = *t.m_pDuplicateScore;
  if (t.m_pRubberScore) v.m_rubberScore = *t.m_pRubberScore;
  v.m_tableName = t.m_tableName;
  return v;
}
