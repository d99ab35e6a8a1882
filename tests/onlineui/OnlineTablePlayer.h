#pragma once
// A player of the tests at a hosted table through our server: a document with its own folders,
// a plain main window and the online session, and a scripted user who answers every box with
// Yes, bids 1NT at his first turn, plays his lowest legal card, and claims or takes back once
// when the test asks.

#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QListWidget>
#include <QMainWindow>
#include <QPushButton>
#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "document/Document.h"
#include "frame/dialogs/SmallDealDialogs.h"
#include "onlineui/OnlineSession.h"
#include "tests/document/AppTestSupport.h"

namespace onlinetest {

inline const std::string kZoe = "Zo\xC3\xAB";

inline bool waitFor(const std::function<bool()>& done, int seconds = 180) {
  QElapsedTimer t;
  t.start();
  while (!done()) {
    if (t.elapsed() > seconds * 1000) return false;
    QApplication::processEvents(QEventLoop::AllEvents, 20);
  }
  return true;
}

struct Player {
  apptest::Shell shell;
  std::unique_ptr<CTavik15Doc> doc;
  QMainWindow frame;
  std::unique_ptr<COnlineTablePlay> session;
  std::vector<std::string> boxes, questions, messages;
  int menus = 0;
  bool takeBackOnce = false, tookBack = false;
  int claimAtTrick = 0;
  bool claimed = false;
  bool claimTurn = false;  // had a card to play from the claiming trick on
  int* claimsAtTable = nullptr;  // set: claims only while no other player has claimed
  // The Claim dialog as the user saw it (its lines and the table he claimed at); he takes the
  // number it offers first, all the remaining tricks.
  std::vector<std::string> claimLines;
  std::unique_ptr<CTableSupervisor> claimTable;
  std::string chat;
  int lastKey = -1, cardsPlayed = 0;
  // The calls and cards this table has applied, counted at every change of the table the
  // document shows: a card taken back and played again counts twice, as it goes over the wire
  // twice.
  unsigned long long callsSeen = 0, cardsSeen = 0;
  int lastCalls = 0, lastCards = 0;
  void mCount() {
    const CTableSupervisor* t = doc->m_pTS.get();
    const int calls = t ? t->m_CallCount : 0;
    const int cards = t && (t->m_PlayInProgress || t->m_TrickIndex >= 13)
                          ? std::min(52, t->m_TrickIndex * 4 + t->m_CardInTrick)
                          : 0;
    if (calls > lastCalls) callsSeen += unsigned(calls - lastCalls);
    if (cards > lastCards) cardsSeen += unsigned(cards - lastCards);
    lastCalls = calls;
    lastCards = cards;
    // The deal as this table last showed it: once scored, the table goes on to the next deal.
    if (calls > 0) dealTable = std::make_unique<CTableSupervisor>(*t);
  }
  std::unique_ptr<CTableSupervisor> dealTable;
  QElapsedTimer lastAt;
  // A move already made at this point of the deal waits for the table to answer; one that the
  // table let pass unanswered (it came while a request was open) is made again after a while.
  bool done(int key) {
    if (key == lastKey && lastAt.isValid() && lastAt.elapsed() < 3000) return true;
    lastKey = key;
    lastAt.restart();
    return false;
  }
  bool bid = false;

  Player() {
    doc = std::make_unique<CTavik15Doc>(shell.context);
    frame.setGeometry(40, 40, 1000, 700);
    session = std::make_unique<COnlineTablePlay>(*doc, &frame);
    COnlineApp& app = session->mApp();
    app.m_ShowTimedBox = [this](const sTimedBox& b) {
      boxes.push_back(b.m_Text);
      return 1;
    };
    app.m_AskYesNo = [this](const std::string& q) {
      questions.push_back(q);
      return true;
    };
    app.m_AskDealNumber = [] { return 1; };
    app.m_RunClaimDialog = [this](CClaimDlg& dialog) {
      dialog.show();
      QApplication::processEvents();
      claimLines.clear();
      for (int i = 0; i < dialog.mCombo()->count(); ++i) claimLines.push_back(dialog.mCombo()->itemText(i).toStdString());
      if (doc->m_pTS) claimTable = std::make_unique<CTableSupervisor>(*doc->m_pTS);
      dialog.mClick(1);
      return dialog.result();
    };
    app.m_Redraw = [this] { mCount(); };
    session->m_ShowMessage = [this](const std::string& m) { messages.push_back(m); };
    session->m_ReturnToMainMenu = [this] { ++menus; };
    session->m_PostsHostSettings = false;  // the test gives the table its game
  }
  bool saw(const std::string& part) const {
    for (const auto* list : {&boxes, &questions})
      for (const std::string& b : *list)
        if (b.find(part) != std::string::npos) return true;
    return false;
  }
  std::vector<std::string> lines() const {
    std::vector<std::string> out;
    QListWidget* l = session->mTextBar().mList();
    for (int i = 0; i < l->count(); ++i) out.push_back(l->item(i)->text().toStdString());
    return out;
  }
  // One step of the user, when it is his turn.
  void act() {
    const CTableSupervisor* t = doc->m_pTS.get();
    if (!t) return;
    if (session->mMayCall()) {
      if (done(1000 + t->m_CallCount)) return;
      if (!chat.empty()) {
        // The chat line goes through the text bar, as the user types it.
        session->mTextBar().mEdit()->setText(QString::fromStdString(chat));
        session->mTextBar().mSendButton()->click();
        chat.clear();
      }
      const TCall oneNotrump = BID(1, NOTRUMP);
      session->mCall(!bid && t->mIsLegalCall(oneNotrump) ? oneNotrump : 0);
      bid = true;
      return;
    }
    if (!session->mMayPlay()) return;
    if (done(t->m_TrickIndex * 4 + t->m_CardInTrick)) return;
    if (claimAtTrick > 0 && t->m_TrickIndex >= claimAtTrick && !claimed && (!claimsAtTable || *claimsAtTable == 0)) {
      claimTurn = true;
      claimed = session->mClaim();
      if (claimed && claimsAtTable) ++*claimsAtTable;
      return;
    }
    if (takeBackOnce && !tookBack && cardsPlayed >= 1) {
      tookBack = session->mTakeBack();
      return;
    }
    const int seat = t->m_SeatOnTurn;
    for (int suit = 0; suit < 4; ++suit)
      for (int rank = 1; rank <= 4096; rank <<= 1)
        if ((t->m_CurrentDeal.mHand(seat).m_holdings[suit] & rank) && session->mPlay(sCard{suit, rank})) {
          ++cardsPlayed;
          return;
        }
  }
};

}  // namespace onlinetest
