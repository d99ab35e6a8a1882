// The program's main window at a hosted table through our communications server on loopback,
// with a second program (a document and its online session, no window of the table) at the
// other seat: the status bar and the bidding box follow the online table as it changes, and
// Return To Main Menu leaves the table, closes the connection and tells the other program.

#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QTest>

#include "document/FrameCommands.h"
#include "frame/dialogs/DealCommands.h"
#include "onlineui/OnlineCommands.h"
#include "onlineui/OnlineSession.h"
#include "stats/ScoreDialogs.h"
#include "testkit/OnlineScript.h"
#include "tests/frame/RoadTestSupport.h"
#include "tests/onlineui/OnlineTablePlayer.h"
#include "tests/widgets/GuiTestSupport.h"
#include "widgets/BiddingBox.h"

namespace {

using onlinetest::kZoe;
using onlinetest::Player;

// The whole main window as the program wires it for online play; its boxes are answered Yes.
struct TableWindow : roadtest::AnsweredWindow {
  std::unique_ptr<CDealCommands> deal;
  std::unique_ptr<COnlineTablePlay> online;
  std::vector<std::string> boxes;

  TableWindow() {
    deal = std::make_unique<CDealCommands>(*doc, *frame, *view, *flow);
    online = InstallOnlinePlay(*doc, *frame, *view, *flow, *deal);
    online->m_PostsHostSettings = false;  // the test gives the table its game
    COnlineApp& app = online->mApp();
    app.m_ShowTimedBox = [this](const sTimedBox& b) {
      boxes.push_back(b.m_Text);
      return 1;
    };
    app.m_AskYesNo = [](const std::string&) { return true; };
    app.m_AskDealNumber = [] { return 1; };
  }
  ~TableWindow() override {
    online.reset();
    deal.reset();
  }
  // The user passes at every turn and plays his lowest legal card.
  void act() {
    const CTableSupervisor* t = table();
    if (!t) return;
    if (online->mMayCall()) {
      online->mCall(PASS);
      return;
    }
    if (!online->mMayPlay()) return;
    for (int suit = 0; suit < 4; ++suit)
      for (int rank = 1; rank <= ACE; rank <<= 1)
        if ((t->m_CurrentDeal.mHand(t->m_SeatOnTurn).m_holdings[suit] & rank) && online->mPlay(sCard{suit, rank}))
          return;
  }
};

std::string seatText(int seat) {
  static const char* const kNames[4] = {"North", "East", "South", "West"};
  return seat >= 0 && seat < 4 ? kNames[seat] : "";
}

// What the window shows against the table it shows; the first disagreement of each kind is kept.
struct Watch {
  std::string statusBar, turnMark;
  int tablesSeen = 0, marksSeen = 0;
  void look(TableWindow& w) {
    const CTableSupervisor* t = w.table();
    if (!t || !w.online->mActive()) return;
    ++tablesSeen;
    std::vector<std::pair<std::string, std::string>> panes = {{w.frame->mPaneText(2), "Dealer: " + seatText(t->m_Dealer)}};
    if (t->m_PlayInProgress) {
      panes.emplace_back(w.frame->mPaneText(5), "Tricks NS: " + std::to_string(t->m_TricksWon[0]));
      panes.emplace_back(w.frame->mPaneText(6), "Tricks EW: " + std::to_string(t->m_TricksWon[1]));
    }
    for (const auto& [shown, wanted] : panes)
      if (statusBar.empty() && shown != wanted) statusBar = "\"" + shown + "\" where the table says \"" + wanted + "\"";
    CBiddingBoxDlg* box = w.flow->mBiddingBox();
    if (!box || !box->isVisible() || !t->m_AuctionInProgress) return;
    ++marksSeen;
    for (int seat = 0; seat < 4; ++seat) {
      const bool marked = box->mSeatLabel(seat)->text().endsWith('*');
      if (turnMark.empty() && marked != (seat == t->m_SeatOnTurn))
        turnMark = box->mSeatLabel(seat)->text().toStdString() + " with " + seatText(t->m_SeatOnTurn) + " on turn";
    }
  }
};

struct OnlineTableWindow : ::testing::Test {
  CServerProcess server;
  int port = 0;
  void SetUp() override {
    port = server.mStart(VIVAZE_SERVER_PROGRAM, {"--quiet", "--rate", "100000", "--burst", "100000"});
    ASSERT_GT(port, 0);
  }
  sPlayOnlineChoice choice(const std::string& name, const std::string& table, bool open) const {
    sPlayOnlineChoice c;
    c.m_Port = port;
    c.m_PlayerName = name;
    c.m_TableName = table;
    c.m_OpenTable = open;
    return c;
  }
};

// The window hosts the table, or joins another program's; either way its status bar and its
// bidding box's turn mark agree with the online table at every change, through the auction and
// three tricks, and Return To Main Menu ends its online play: the connection closed, the text bar
// gone, Play Online enabled again, and the other program told.
TEST_F(OnlineTableWindow, TheStatusBarAndTheTurnMarkFollowTheTableAndTheMainMenuLeavesIt) {
  for (const bool windowHosts : {true, false}) {
    SCOPED_TRACE(windowHosts ? "the window hosts" : "the window joins");
    const std::string tableName = windowHosts ? "Window hosts" : "Window joins";
    Player other;  // made first: the window's document is the program's current one
    TableWindow w;
    COnlineTablePlay& hostSession = windowHosts ? *w.online : *other.session;
    COnlineTablePlay& guestSession = windowHosts ? *other.session : *w.online;
    hostSession.mStart(choice(windowHosts ? kZoe : "Bob", tableName, true), false);
    ASSERT_TRUE(w.waitFor([&] { return hostSession.mView().m_bHost; }, 60000));
    sNetGameSettingsMsg settings;
    settings.m_scoringMethod = 2;
    hostSession.mClient()->mPostHostGameSettings(settings);
    for (int attempt = 0; attempt < 50 && guestSession.mView().m_ownSeat == 4; ++attempt) {
      if (!guestSession.mActive()) guestSession.mStart(choice(windowHosts ? "Bob" : kZoe, tableName, false), false);
      w.waitFor([&] { return guestSession.mView().m_ownSeat != 4 || !guestSession.mActive(); }, 20000);
    }
    ASSERT_NE(guestSession.mView().m_ownSeat, 4);
    Watch watch;
    ASSERT_TRUE(w.waitFor(
        [&] {
          w.act();
          other.act();
          watch.look(w);
          const CTableSupervisor* t = w.table();
          return t && t->m_PlayInProgress && t->m_TrickIndex >= 3;
        },
        240000))
        << "the table: " << (w.table() ? w.table()->mGetState() : -1);
    EXPECT_GT(watch.tablesSeen, 0);
    EXPECT_EQ(watch.statusBar, "");
    EXPECT_EQ(watch.turnMark, "") << watch.marksSeen << " tables with the box up";
    // The information panel names the players around the user and his own seat.
    w.view->update();
    w.pump(200);
    const sTableLook& look = w.view->mLook();
    const int own = w.online->mView().m_ownSeat;
    EXPECT_EQ(look.m_OnlineSeat, own);
    std::vector<std::string> panel;
    for (const sPlacedText& t : OnlineSeatTexts(look, look.m_ThinkingRect, 16, 100)) panel.push_back(t.m_Text);
    auto has = [&](const std::string& text) { return std::find(panel.begin(), panel.end(), text) != panel.end(); };
    EXPECT_TRUE(has("You are sitting " + seatText(own))) << ::testing::PrintToString(panel);
    EXPECT_TRUE(has("You are: " + kZoe)) << ::testing::PrintToString(panel);
    EXPECT_TRUE(has(seatText((own + 2) % 4) + " player:") && has("Bob")) << ::testing::PrintToString(panel);
    w.frame->grab().save(guitest::screenshotPath(windowHosts ? "online-window-host" : "online-window-guest"));

    w.frame->mAction(ID_RETURN_TO_MAIN_MENU)->trigger();  // Return To Main Menu, answered Yes
    ASSERT_TRUE(w.waitFor([&] { return !w.online->mActive(); }, 20000));
    w.pump(300);
    EXPECT_EQ(w.doc->m_pNetClientThread, nullptr);
    EXPECT_FALSE(w.online->mTextBar().isVisible());
    EXPECT_EQ(w.doc->m_pGameData->m_ScreenState, 0);
    EXPECT_TRUE(w.action(ID_PLAY_ONLINE)->isEnabled()) << "Play Online";
    if (windowHosts) {
      ASSERT_TRUE(w.waitFor([&] { return other.menus == 1; }, 20000));
      EXPECT_EQ(other.messages, std::vector<std::string>{"The host has closed the table."});
    } else {
      EXPECT_TRUE(w.waitFor(
          [&] {
            const auto lines = other.lines();
            return std::find(lines.begin(), lines.end(), kZoe + " has left the table.") != lines.end();
          },
          20000))
          << ::testing::PrintToString(other.lines());
    }
  }
}

// The Contract dialog at the hosting window while the computer players lead: the bidding box has
// gone, so the opening lead is in view beside dummy's hand; and dummy's hand shows only once the
// lead is made.
TEST_F(OnlineTableWindow, TheContractDialogLeavesTheLeadInViewAndDummyComesAfterIt) {
  Player other;
  TableWindow w;
  w.online->mStart(choice(kZoe, "Lead", true), false);
  ASSERT_TRUE(w.waitFor([&] { return w.online->mView().m_bHost; }, 60000));
  sNetGameSettingsMsg settings;
  settings.m_scoringMethod = 2;
  w.online->mClient()->mPostHostGameSettings(settings);
  for (int attempt = 0; attempt < 50 && other.session->mView().m_ownSeat == 4; ++attempt) {
    if (!other.session->mActive()) other.session->mStart(choice("Bob", "Lead", false), false);
    w.waitFor([&] { return other.session->mView().m_ownSeat != 4 || !other.session->mActive(); }, 20000);
  }
  ASSERT_NE(other.session->mView().m_ownSeat, 4);
  ASSERT_EQ(w.online->mView().m_ownSeat, SOUTH);  // the host's seats are the window's
  const int bob = other.session->mView().m_ownSeat;
  int contracts = 0, leadsSeen = 0;
  std::string fault;
  auto cards = [](const CTableSupervisor& t) { return t.m_TrickIndex * 4 + t.m_CardInTrick; };
  w.answers["Contract"] = [&](CGameDialog& dlg) {
    ++contracts;
    const CTableSupervisor* t = w.table();
    // The host's user sits South; the other program's user leads from his own seat only when
    // his program's act() is called, which it is not under the dialog.
    const int leader = t && t->m_Declarer >= 0 && t->m_Declarer < 4 ? (t->m_Declarer + 1) % 4 : 4;
    const bool computerLeads = leader < 4 && leader != SOUTH && leader != bob;
    // The table goes on under the dialog.
    const bool led = computerLeads && w.waitFor(
                                          [&] {
                                            const CTableSupervisor* now = w.table();
                                            return now && now->m_PlayInProgress && cards(*now) > 0;
                                          },
                                          10000);
    w.pump(500);
    t = w.table();
    if (t && led) ++leadsSeen;
    CBiddingBoxDlg* box = w.flow->mBiddingBox();
    if (fault.empty() && box && box->isVisible() && led) fault = "the bidding box covers the lead";
    const int dummy = t ? t->m_Dummy : 4;
    if (fault.empty() && t && dummy < 4 && w.doc->m_pGuiData->m_HandVisible[dummy] &&
        t->m_Deal.mHand(dummy).mNumCards() > 0 && cards(*t) == 0)
      fault = "dummy's hand before the lead";
    w.frame->grab().save(guitest::screenshotPath("online-contract-dialog-host"));
    TableWindow::usualAnswer(dlg);
  };
  // Everyone passes but the computer players and the other program's user, who opens 1NT at his
  // first turn of every deal: only a contract of North-South has a computer player on lead. Deals
  // go on until a computer player has led under the dialog; the next deal comes once the score
  // window's OK is clicked at both programs.
  auto scoreSeen = [](COnlineTablePlay& p) {
    CDuplicateScoreDlg* s = p.mApp().mDuplicateScoreWnd();
    if (s && s->isVisible()) s->mClick(1);
  };
  ASSERT_TRUE(w.waitFor(
      [&] {
        w.act();
        other.act();
        scoreSeen(*w.online);
        scoreSeen(*other.session);
        if (const CTableSupervisor* t = other.doc->m_pTS.get(); t && t->m_AuctionInProgress && t->m_CallCount == 0)
          other.bid = false;
        return leadsSeen > 0 || !fault.empty();
      },
      240000))
      << contracts << " contracts" << [&] {
           std::string out;
           for (int who = 0; who < 2; ++who) {
             const std::pair<COnlineTablePlay*, const CTableSupervisor*> pair[1] = {
                 who == 0 ? std::make_pair(w.online.get(), (const CTableSupervisor*)w.table())
                          : std::make_pair(other.session.get(), (const CTableSupervisor*)other.doc->m_pTS.get())};
             const sOnlineClientView v = pair[0].first->mView();
             const CTableSupervisor* t = pair[0].second;
             out += "\n state " + std::to_string(v.m_clientState) + "/" + std::to_string(v.m_clientSubState) + " own " +
                    std::to_string(v.m_ownSeat) + " plays " + std::to_string(v.m_playSeat) + " table " +
                    (t ? std::to_string(t->mGetState()) + " decl " + std::to_string(t->m_Declarer) + " turn " +
                             std::to_string(t->m_SeatOnTurn) + " cards " + std::to_string(t->m_TrickIndex * 4 + t->m_CardInTrick)
                       : std::string("none"));
           }
           out += "\n seen " + ::testing::PrintToString(w.seen) + " boxes " + ::testing::PrintToString(w.boxes) +
                  "\n other q " + ::testing::PrintToString(other.questions) + " boxes " + ::testing::PrintToString(other.boxes) +
                  " msgs " + ::testing::PrintToString(other.messages) + "\n lines " + ::testing::PrintToString(other.lines());
           return out;
         }();
  EXPECT_EQ(fault, "");
}

// The keys of the main window's commands work at the table however the user reached it: after he
// has typed in the text bar along the bottom too, which is a window of its own, F3 opens the
// Claim dialog when it is his card.
TEST_F(OnlineTableWindow, TheCommandKeysWorkWhileTheTextBarHasTheKeyboard) {
  Player other;
  TableWindow w;
  w.online->mStart(choice(kZoe, "Keys", true), false);
  ASSERT_TRUE(w.waitFor([&] { return w.online->mView().m_bHost; }, 60000));
  sNetGameSettingsMsg settings;
  settings.m_scoringMethod = 2;
  w.online->mClient()->mPostHostGameSettings(settings);
  for (int attempt = 0; attempt < 50 && other.session->mView().m_ownSeat == 4; ++attempt) {
    if (!other.session->mActive()) other.session->mStart(choice("Bob", "Keys", false), false);
    w.waitFor([&] { return other.session->mView().m_ownSeat != 4 || !other.session->mActive(); }, 20000);
  }
  ASSERT_NE(other.session->mView().m_ownSeat, 4);
  int claimDialogs = 0;
  w.answers["Claim"] = [&](CGameDialog& dlg) {
    ++claimDialogs;
    dlg.reject();
  };
  // Everyone passes but the computer players, and plays on until the user's card is asked for.
  ASSERT_TRUE(w.waitFor(
      [&] {
        const CTableSupervisor* t = w.table();
        if (t && t->m_PlayInProgress && t->m_TrickIndex >= 1 && w.online->mMayClaim()) return true;
        w.act();
        other.act();
        return false;
      },
      240000));
  OnlineStatusWnd& bar = w.online->mTextBar();
  ASSERT_TRUE(bar.isVisible());
  bar.activateWindow();
  bar.mEdit()->setFocus();
  ASSERT_TRUE(w.waitFor([&] { return QApplication::activeWindow() == &bar; }, 5000)) << "the text bar has the keyboard";
  // As the user sees it: Play > Claim is enabled.
  ASSERT_TRUE(w.waitFor([&] { return w.frame->mAction(ID_CLAIM)->isEnabled(); }, 5000));
  QTest::keyClick(bar.mEdit(), Qt::Key_F3);
  EXPECT_TRUE(w.waitFor([&] { return claimDialogs > 0; }, 5000)) << "F3 did nothing";
}

}  // namespace
