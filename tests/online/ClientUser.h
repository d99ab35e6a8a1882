#pragma once
// A user in plain C++ for the client thread's tests: the application's port queues every notice,
// and the test thread takes them one by one and answers like a player at the table would: it
// fills in the pair profiles, bids 1NT at its first turn when it can (else passes), plays the
// lowest legal card, allows every undo, accepts every claim, and claims or takes back when the
// test asks it to.

#include <chrono>
#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "online/client/NetClientThread.h"
#include "table/TableSupervisor.h"

class CClientUser : public COnlineAppPort {
 public:
  void mPost(sOnlineNotice notice) override {
    {
      std::lock_guard<std::mutex> hold(m_lock);
      m_notices.push_back(std::move(notice));
    }
    m_posted.notify_all();
  }

  // Takes and answers notices until `done` holds or the time is up; false on time-out.
  template <class Done>
  bool mPlayUntil(COnlineClientInbox& client, Done done, std::chrono::seconds limit = std::chrono::seconds(120)) {
    const auto until = std::chrono::steady_clock::now() + limit;
    while (!done()) {
      if (std::chrono::steady_clock::now() > until) return false;
      std::optional<sOnlineNotice> n;
      {
        std::unique_lock<std::mutex> hold(m_lock);
        m_posted.wait_for(hold, std::chrono::milliseconds(50), [this] { return !m_notices.empty(); });
        if (!m_notices.empty()) {
          n = std::move(m_notices.front());
          m_notices.pop_front();
        }
      }
      if (n) mHandle(client, *n);
      else mAct(client);
    }
    return true;
  }

  // What the test asks of the user.
  bool m_takeBackOnce = false;  // take back once, at the first turn to play after a card of its own
  int m_claimAtTrick = 0;       // claim at its first turn to play from this trick on (0: never)
  std::string m_chatLine;       // sent once, at the first turn to call
  bool m_answerDealChoice = true;
  std::function<void(const CTableSupervisor&)> m_onTable;  // called with every table the client shows
  std::function<bool()> m_tryConnectAgain;  // the answer to the retry question (unset: no)
  int m_connectRetryQuestions = 0;

  // What it saw.
  std::vector<int> m_seen;  // every notice number, in order
  std::vector<std::string> m_texts;
  std::shared_ptr<const CTableSupervisor> m_table;
  std::optional<sNetDealResultMsg> m_result;
  std::optional<sNetGameSettingsMsg> m_gameData;
  int m_results = 0;
  bool m_backToMenu = false;
  std::string m_backReason;
  bool m_chooseDealAsked = false;
  bool m_claimAllowed = false;
  bool m_tookBack = false;
  bool m_undoAnswered = false;
  int m_cardsPlayed = 0;
  int m_claimOffers = 0;

  bool mSaw(int msg) const {
    for (int m : m_seen)
      if (m == msg) return true;
    return false;
  }

 private:
  void mHandle(COnlineClientInbox& c, sOnlineNotice& n) {
    m_seen.push_back(n.m_msg);
    switch (n.m_msg) {
      case UM_ONLINE_GAME_DATA:
        m_gameData = *n.m_gameData;
        c.mPostPairProfiles(*n.m_gameData);
        break;
      case UM_ONLINE_TABLE_CHANGED:
        m_table = n.m_table;
        if (m_table && m_onTable) m_onTable(*m_table);
        break;
      case UM_ONLINE_CHOOSE_DEAL:
        m_chooseDealAsked = true;
        if (m_answerDealChoice) c.mPostDealChosen(1);
        break;
      case UM_ONLINE_CLAIM_OFFER:
        ++m_claimOffers;
        c.mPostClaimOfferAnswer(true);
        break;
      case UM_ONLINE_CLAIM_ALLOWANCE:
        m_claimAllowed = true;
        c.mPostClaimDecision(static_cast<int>(n.m_lParam));
        break;
      case UM_ONLINE_UNDO_REQUEST:
        m_undoAnswered = true;
        c.mPostUndoAnswer(true);
        break;
      case UM_ONLINE_NEW_DEAL_DATA:
        m_result = *n.m_dealResult;
        ++m_results;
        break;
      case UM_ONLINE_TEXT:
        m_texts.push_back(n.m_text);
        break;
      case UM_ONLINE_CONNECT_RETRY:
        ++m_connectRetryQuestions;
        c.mPostConnectRetryAnswer(m_tryConnectAgain && m_tryConnectAgain());
        break;
      case UM_BACK_TO_MAIN_MENU:
        m_backToMenu = true;
        m_backReason = n.m_text;
        break;
      default:
        break;
    }
  }

  void mAct(COnlineClientInbox& c) {
    const sOnlineClientView v = c.mView();
    if (!m_table || v.m_clientState != CLIENT_USER_TO_ACT) return;
    const CTableSupervisor& t = *m_table;
    if (v.m_clientSubState == SUB_CALL && t.m_AuctionInProgress && t.m_SeatOnTurn == v.m_playSeat) {
      if (mAlreadyDone(m_lastCallKey, t.m_CallCount)) return;
      if (!m_chatLine.empty()) {
        c.mPostChatLine(m_chatLine);
        m_chatLine.clear();
      }
      const int oneNotrump = 16 + 4;
      c.mPostUserCall(!m_bid && t.mIsLegalCall(oneNotrump) ? oneNotrump : 0);
      m_bid = true;
      return;
    }
    if (v.m_clientSubState != SUB_CARD || !t.m_PlayInProgress) return;
    const int key = t.m_TrickIndex * 4 + t.m_CardInTrick;
    if (mAlreadyDone(m_lastCardKey, key)) return;
    if (m_claimAtTrick > 0 && t.m_TrickIndex >= m_claimAtTrick && !m_claimAsked) {
      m_claimAsked = true;
      c.mPostClaimRequest();
      return;
    }
    if (m_takeBackOnce && !m_tookBack && m_cardsPlayed >= 1) {
      m_tookBack = true;
      m_lastCardKey = -1;
      c.mPostTakeBack();
      return;
    }
    const int seat = t.m_SeatOnTurn;
    for (int suit = 0; suit < 4; ++suit)
      for (int rank = 1; rank <= 4096; rank <<= 1) {
        const sCard card{suit, rank};
        if ((t.m_CurrentDeal.mHand(seat).m_holdings[suit] & rank) && t.mIsLegalPlay(card)) {
          ++m_cardsPlayed;
          c.mPostUserPlay(suit, rank);
          return;
        }
      }
  }

  // A move made at this point of the deal waits for the table's answer. The table snapshot may
  // lag behind the client's view, and a request (a claim the table refused) leaves the turn where
  // it was: the same point is acted on again once the table has been quiet for a while.
  bool mAlreadyDone(int& lastKey, int key) {
    const auto now = std::chrono::steady_clock::now();
    if (key == lastKey && now - m_lastActAt < std::chrono::seconds(3)) return true;
    lastKey = key;
    m_lastActAt = now;
    return false;
  }

  std::chrono::steady_clock::time_point m_lastActAt{};
  std::mutex m_lock;
  std::condition_variable m_posted;
  std::deque<sOnlineNotice> m_notices;
  int m_lastCallKey = -1;
  int m_lastCardKey = -1;
  bool m_bid = false;
  bool m_claimAsked = false;
};
