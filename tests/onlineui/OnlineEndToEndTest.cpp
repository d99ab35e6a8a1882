// Two of our documents at one table through our communications server on loopback: one opens
// the table and hosts it, the other joins it, and they play a whole deal with a claim, a
// take-back and a chat line, each through its own session, handlers and windows; and both go
// back to the main menu with a message when the server dies in the middle of a deal.
//
// The two documents run in one process: each has its own settings folder, table, client thread
// and windows. What the program keeps process-wide (the current document pointer, the game-mode
// source, the installed engines) is the same for both: both are at an online table, and only the
// host's table uses the engines. No table view is made here, so nothing draws through the
// current document pointer.

#include <gtest/gtest.h>
#include <signal.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QListWidget>
#include <QMainWindow>
#include <QPushButton>
#include <algorithm>
#include <functional>

#include "flowcharts/install/InstallBiddingEngine.h"
#include "core/GameMode.h"
#include "document/Document.h"
#include "onlineui/OnlineSession.h"
#include "stats/ScoreDialogs.h"
#include "play/CardPlayEngine.h"
#include "play/InstallDoubleDummySolver.h"
#include "testkit/OnlineScript.h"
#include "tests/document/AppTestSupport.h"
#include "tests/widgets/GuiTestSupport.h"

namespace {

const std::string kZoe = "Zo\xC3\xAB";

bool waitFor(const std::function<bool()>& done, int seconds = 180) {
  QElapsedTimer t;
  t.start();
  while (!done()) {
    if (t.elapsed() > seconds * 1000) return false;
    QApplication::processEvents(QEventLoop::AllEvents, 20);
  }
  return true;
}

// One player: a document with its own folders, a main window and the online session, and a
// scripted user who answers every box with Yes, bids 1NT at his first turn, plays his lowest
// legal card, and claims or takes back once when the test asks.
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
    if (claimAtTrick > 0 && t->m_TrickIndex >= claimAtTrick && !claimed) {
      claimTurn = true;
      claimed = session->mClaim();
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

struct OnlineTable : ::testing::Test {
  CServerProcess server;
  int port = 0;
  Player host, guest;
  void SetUp() override {
    InstallBiddingEngine();
    InstallDoubleDummySolver();
    InstallCardPlayEngine();
    port = server.mStart(VIVAZE_SERVER_PROGRAM, {"--quiet", "--rate", "100000", "--burst", "100000"});
    ASSERT_GT(port, 0);
  }
  sPlayOnlineChoice choice(const std::string& name, bool open) const {
    sPlayOnlineChoice c;
    c.m_Port = port;
    c.m_PlayerName = name;
    c.m_TableName = "Friday";
    c.m_OpenTable = open;
    return c;
  }
  // The host opens the table and sets its game; the guest joins (again, while the table is not
  // open yet) until he has a seat.
  void seatBoth() {
    host.session->mStart(choice(kZoe, true), false);
    ASSERT_TRUE(waitFor([&] { return host.session->mView().m_bHost; })) << host.messages.size();
    sNetGameSettingsMsg settings;
    settings.m_scoringMethod = 2;
    host.session->mClient()->mPostHostGameSettings(settings);
    for (int attempt = 0; attempt < 50 && guest.session->mView().m_ownSeat == 4; ++attempt) {
      if (!guest.session->mActive()) guest.session->mStart(choice("Bob", false), false);
      waitFor([&] { return guest.session->mView().m_ownSeat != 4 || !guest.session->mActive(); }, 20);
    }
    ASSERT_NE(guest.session->mView().m_ownSeat, 4);
  }
  bool playUntil(const std::function<bool()>& done, int seconds = 240) {
    return waitFor(
        [&] {
          host.act();
          guest.act();
          return done();
        },
        seconds);
  }
};

TEST_F(OnlineTable, TwoDocumentsPlayAWholeDealWithAClaimATakeBackAndAChatLine) {
  ASSERT_NO_FATAL_FAILURE(seatBoth());
  host.takeBackOnce = true;
  host.chat = "good luck, partner";
  guest.claimAtTrick = 6;
  auto scored = [](Player& p) {
    return p.doc->m_pOnlineDeal && p.session->mView().m_clientState == CLIENT_DEAL_SCORED;
  };
  ASSERT_TRUE(playUntil([&] { return scored(host) && scored(guest); }))
      << "host " << host.session->mView().m_clientState << " guest " << guest.session->mView().m_clientState;
  const sOnlineClientView h = host.session->mView(), g = guest.session->mView();
  EXPECT_EQ(h.m_ownSeat, SOUTH);
  EXPECT_EQ(g.m_ownSeat, NORTH);
  EXPECT_EQ(g.m_seatNames[SOUTH], kZoe);
  // The same auction, contract, tricks and score at both.
  // Each table as it showed the deal last (either may have gone on to the next deal by now).
  ASSERT_TRUE(host.dealTable && guest.dealTable);
  const CTableSupervisor &ht = *host.dealTable, &gt = *guest.dealTable;
  EXPECT_EQ(ht.m_CallCount, gt.m_CallCount);
  for (int i = 0; i < ht.m_CallCount && i < gt.m_CallCount; ++i) EXPECT_EQ(ht.m_Calls[i], gt.m_Calls[i]) << i;
  EXPECT_EQ(ht.m_ContractCall, gt.m_ContractCall);
  EXPECT_EQ(ht.m_Declarer, gt.m_Declarer);
  EXPECT_EQ(ht.m_TricksWon, gt.m_TricksWon);
  EXPECT_EQ(ht.m_TrickIndex * 4 + ht.m_CardInTrick, gt.m_TrickIndex * 4 + gt.m_CardInTrick);
  EXPECT_EQ(host.doc->m_OnlineResults, guest.doc->m_OnlineResults);
  ASSERT_TRUE(h.m_duplicateScore && g.m_duplicateScore);
  EXPECT_EQ(h.m_duplicateScore->m_TableScore, g.m_duplicateScore->m_TableScore);
  for (int s = 0; s < 4; ++s) EXPECT_EQ(host.doc->m_pOnlineDeal->mHand(s), guest.doc->m_pOnlineDeal->mHand(s)) << s;
  ASSERT_TRUE(host.session->mApp().mDuplicateScoreWnd() && guest.session->mApp().mDuplicateScoreWnd());
  EXPECT_EQ(host.session->mApp().mDuplicateScoreWnd()->mText(1060),
            guest.session->mApp().mDuplicateScoreWnd()->mText(1060));
  // The take-back was allowed by the guest; the claim was asked and made.
  EXPECT_TRUE(host.tookBack);
  EXPECT_TRUE(guest.saw("has requested to undo")) << ::testing::PrintToString(guest.boxes);
  EXPECT_TRUE(host.saw("All human players have allowed your request.")) << ::testing::PrintToString(host.boxes);
  // The computer players' calls depend on their thinking time: where they made the guest dummy,
  // he had no card to play and so no claim to make.
  if (guest.claimTurn) {
    EXPECT_TRUE(guest.claimed);
    EXPECT_TRUE(guest.saw("Do you wish to")) << ::testing::PrintToString(guest.questions);
  }
  // The chat line arrived unchanged, "Zoë" and all.
  const auto lines = guest.lines();
  EXPECT_NE(std::find(lines.begin(), lines.end(), kZoe + ": good luck, partner"), lines.end())
      << ::testing::PrintToString(lines);
  guest.session->mApp().mDuplicateScoreWnd()->grab().save(guitest::screenshotPath("online-table-score-guest"));
  host.session->mTextBar().grab().save(guitest::screenshotPath("online-table-text-bar-host"));
  // Leaving ends the client: stopped, joined and deleted; the document is offline again.
  guest.session->mLeave(std::string());
  EXPECT_FALSE(guest.session->mActive());
  EXPECT_EQ(guest.doc->m_pNetClientThread, nullptr);
  EXPECT_EQ(guest.menus, 1);
  // The server carried every call and card once: as many as each table applied.
  unsigned long long calls = 0, cards = 0;
  ASSERT_TRUE(ServerRelayCounts(server.mStop(), calls, cards));
  EXPECT_GT(calls, 3u);
  EXPECT_GT(cards, 0u);
  for (const Player* p : {&host, &guest}) {
    EXPECT_EQ(calls, p->callsSeen) << (p == &host ? "host" : "guest");
    EXPECT_EQ(cards, p->cardsSeen) << (p == &host ? "host" : "guest");
  }
}

TEST_F(OnlineTable, BothGoBackToTheMainMenuWithAMessageWhenTheServerDies) {
  ASSERT_NO_FATAL_FAILURE(seatBoth());
  ASSERT_TRUE(playUntil([&] {
    const CTableSupervisor* t = guest.doc->m_pTS.get();
    return t && t->m_PlayInProgress && t->m_TrickIndex >= 2;
  }));
  ASSERT_EQ(kill(server.mPid(), SIGKILL), 0);
  ASSERT_TRUE(waitFor([&] { return host.menus == 1 && guest.menus == 1; }))
      << host.menus << " " << guest.menus;
  for (Player* p : {&host, &guest}) {
    ASSERT_EQ(p->messages.size(), 1u);
    EXPECT_FALSE(p->messages[0].empty());
    EXPECT_FALSE(p->session->mActive());
    EXPECT_EQ(p->doc->m_pNetClientThread, nullptr);
    EXPECT_NE(p->doc->m_pGameData->m_GameMode, GAME_MODE_ONLINE);
    EXPECT_FALSE(p->session->mTextBar().isVisible());
  }
}

}  // namespace
