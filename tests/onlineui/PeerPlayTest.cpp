// The peer-to-peer session in the program's main window, offscreen: the user's calls through
// the bidding box go to the session, the computer's seats wait for the host's session, the
// session's lines reach the text bar, and Play Online's third choice starts the session.

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

#include "frame/OnlinePeerFrame.h"
#include "frame/dialogs/DealCommands.h"
#include "online/peer/windows/OnlineConnectDlg.h"
#include "onlineui/OnlineCommands.h"
#include "onlineui/OnlineSession.h"
#include "onlineui/OnlineWindows.h"
#include "onlineui/PeerPlay.h"
#include "tests/frame/RoadTestSupport.h"
#include "tests/online/peer/PeerTestSupport.h"
#include "widgets/BiddingBox.h"

namespace {

QString ScreenshotPath(const std::string& name) {
  QDir().mkpath(VIVAZE_SCREENSHOT_DIR);
  return QString::fromStdString(std::string(VIVAZE_SCREENSHOT_DIR) + "/" + name + ".png");
}

// The whole main window as the program wires it for online play.
struct PeerWindow : roadtest::AnsweredWindow {
  std::unique_ptr<CDealCommands> deal;
  std::unique_ptr<COnlineTablePlay> online;
  std::unique_ptr<CPeerPlay> peer;
  CRecordingLink* link = nullptr;

  PeerWindow() {
    InstallOnlinePeerFrame(*frame, *doc);
    deal = std::make_unique<CDealCommands>(*doc, *frame, *view, *flow);
    online = InstallOnlinePlay(*doc, *frame, *view, *flow, *deal);
    peer = std::make_unique<CPeerPlay>(*doc, *frame, *flow, *view);
  }
  ~PeerWindow() override {
    peer.reset();
    online.reset();
    deal.reset();
  }
  COnlineSession& session() { return *static_cast<COnlineSession*>(doc->m_pOnlineSession.get()); }
  // A session over a recording link, as the connection dialog would have started it; the host's
  // welcome comes through the frame's timer.
  void startSession(bool host) {
    auto l = std::make_unique<CRecordingLink>();
    link = l.get();
    l->m_Events.push_back(COnlinePeerLink::sEvent{COnlinePeerLink::sEvent::kWelcome, 1, host, ""});
    doc->m_pOnlineSession = std::make_unique<COnlineSession>(*doc, peer->mUi(), std::move(l), "Hope", "Table");
    peer->mSessionStarted("Hope");
  }
  void receive(const TOnlineBytes& record, int id) { session().m_Queue.mPush(record.data(), record.size(), sOnlineSender{id, false}); }
  std::vector<sOnlineCall> sentCalls() const {
    std::vector<sOnlineCall> calls;
    for (const auto& r : link->m_Sent) {
      sOnlineCall c;
      if (OnlineDecode(r, c)) calls.push_back(c);
    }
    return calls;
  }
  CBiddingBoxDlg* box() const { return flow->mBiddingBox(); }
  bool userMayCall() const { return box() && box()->isVisible() && box()->mButton(1041)->isEnabled(); }
};

sOnlineSit Sit(int id, const std::string& name, int seat) {
  sOnlineSit r;
  r.m_PlayerId = id;
  r.m_Name = name;
  r.m_Seat = seat;
  return r;
}

TEST(PeerPlay, TheHostsTableTakesTheUsersCallsFromTheBoxAndLeavesTheOtherPlayersSeatToHim) {
  PeerWindow w;
  w.startSession(true);
  ASSERT_TRUE(w.waitFor([&] { return w.session().m_Phase == 1; }, 5000)) << "the welcome through the frame's timer";
  // The session's line is in the text bar along the bottom of the window.
  OnlineStatusWnd& bar = w.peer->mTextBar();
  ASSERT_TRUE(w.waitFor([&] { return bar.isVisible() && bar.mList()->count() > 0; }, 5000));
  EXPECT_EQ(bar.mList()->item(bar.mList()->count() - 1)->text(), "Hosting the session Table.");

  // The lobby on the table: the host sits South, Nina North.
  w.session().mOnLobbyButton(2);
  w.receive(OnlineEncode(Sit(2, "Nina", 0)), 2);
  ASSERT_TRUE(w.waitFor([&] { return w.session().m_SeatStatus[0] == 2; }, 5000));
  w.session().m_Addresses = {{"127.0.0.1", 6688}};
  w.pump(300);
  EXPECT_EQ(w.doc->m_pGameData->m_ScreenState, 2) << "the lobby is painted on the table";
  w.frame->grab().save(ScreenshotPath("peer_lobby_in_window"));
  bar.grab().save(ScreenshotPath("peer_text_bar"));

  // A chat line from the bar goes to the others once, under the user's name, and shows here.
  bar.mEdit()->setText("Zoë here");
  bar.mOnSend();
  int chats = 0;
  for (const auto& r : w.link->m_Sent) {
    sOnlineText t;
    if (!OnlineDecode(r, t)) continue;
    ++chats;
    EXPECT_EQ(t.m_Sender, "Hope");
    EXPECT_EQ(t.m_Text, "Zoë here");
  }
  EXPECT_EQ(chats, 1);
  EXPECT_EQ(bar.mList()->item(bar.mList()->count() - 1)->text(), QString::fromUtf8("Hope: Zoë here"));

  w.session().m_Ready = {true, true, true, true};
  w.session().mStartGame();
  ASSERT_TRUE(w.waitFor([&] { return w.table() && w.table()->m_AuctionInProgress && w.box() && w.box()->isVisible(); }, 10000))
      << "the host's deal starts its auction with the bidding box";

  // Three rounds: South's calls through the box, North's from Nina, East and West the host's.
  const TCall south[] = {BID(1, CLUBS), PASS, PASS};
  int made = 0, fromNina = 0;
  while (made < 3 && w.table() && w.table()->m_AuctionInProgress) {
    ASSERT_TRUE(w.waitFor([&] {
      const int seat = w.table()->m_SeatOnTurn;
      return (seat == 2 && w.userMayCall()) || seat == 0;
    }, 10000)) << "the host's session makes East's and West's calls";
    CTableSupervisor& t = *w.table();
    if (t.m_SeatOnTurn == 0) {
      // North is Nina's: nothing moves here until her call comes.
      const int calls = t.m_CallCount;
      w.pump(400);
      ASSERT_EQ(w.table()->m_CallCount, calls) << "the window's own worker stepped North";
      w.receive(OnlineEncode(sOnlineCall{0, static_cast<int16_t>(calls), PASS}), 2);
      ASSERT_TRUE(w.waitFor([&] { return w.table()->m_CallCount > calls; }, 5000));
      ++fromNina;
      continue;
    }
    const TCall call = made == 0 && t.m_LowestLegalBid > BID(1, CLUBS) ? PASS : south[made];
    QPushButton* b = call == PASS ? w.box()->mButton(1041) : w.box()->mButton(CBiddingBoxDlg::BidButtonId(call));
    const int calls = t.m_CallCount;
    roadtest::clickButton(b);
    ASSERT_TRUE(w.waitFor([&] { return w.table()->m_CallCount > calls; }, 5000));
    EXPECT_EQ(w.table()->mGetCallArray(calls), call);
    ++made;
  }
  EXPECT_GT(fromNina, 0);
  int southSent = 0;
  for (const sOnlineCall& c : w.sentCalls()) {
    EXPECT_NE(c.m_Seat, 0) << "Nina's own calls are not sent back to her";
    southSent += c.m_Seat == 2;
  }
  EXPECT_EQ(southSent, made) << "each of the user's calls went out once";
  w.pump(200);
  w.frame->grab().save(ScreenshotPath("peer_table_after_calls"));
  w.box()->grab().save(ScreenshotPath("peer_bidding_box_after_calls"));

  // Back to the main menu ends the session and takes the text bar away.
  w.frame->mPostCommand(ID_GOTO_MAIN_SCREEN);
  ASSERT_TRUE(w.waitFor([&] { return !w.doc->m_pOnlineSession; }, 5000));
  EXPECT_TRUE(w.waitFor([&] { return !bar.isVisible(); }, 5000));
}

TEST(PeerPlay, WithoutASessionTheWindowsStartTheAuctionAndStepTheComputerAsBefore) {
  PeerWindow w;
  w.clickPlay();
  ASSERT_TRUE(w.waitFor([&] { return w.box() && w.box()->isVisible(); }, 10000))
      << "the start of the auction is the flow's own when no online table runs";
  ASSERT_TRUE(w.waitFor([&] { return w.table() && (w.table()->m_SeatOnTurn == 2 || !w.table()->m_AuctionInProgress); }, 20000))
      << "the computer's seats call";
  EXPECT_FALSE(w.peer->mTextBar().isVisible());
}

TEST(PeerPlay, PlayOnlinesThirdChoiceOpensTheConnectionDialogAndNothingStartsWhenItIsCancelled) {
  PeerWindow w;
  int dialogs = 0;
  w.peer->m_RunDialog = [&](COnlineConnectDlg&) {
    ++dialogs;
    return int(QDialog::Rejected);
  };
  w.online->m_StartPeerSession = [&] { w.peer->mStart(); };
  // The user picks the peer-to-peer session in Play Online; its address fields are not asked.
  QTimer::singleShot(50, [] {
    auto* dlg = qobject_cast<CPlayOnlineDlg*>(QApplication::activeModalWidget());
    if (!dlg) return;
    dlg->mName()->clear();
    dlg->mSetPeer();
    dlg->grab().save(ScreenshotPath("play_online_peer_choice"));
    dlg->accept();
  });
  EXPECT_TRUE(w.online->mPlayOnline());
  EXPECT_EQ(dialogs, 1);
  EXPECT_FALSE(w.doc->m_pOnlineSession);
  EXPECT_FALSE(w.online->mActive()) << "the client design's table did not start";
  EXPECT_FALSE(w.peer->mTextBar().isVisible());
  // The choice is kept for the next time.
  EXPECT_TRUE(LoadPlayOnlineChoice(*w.shell.context.m_Settings).m_PeerSession);
  // A dialog that ended without a link starts nothing either.
  COnlineConnectDlg dialog(w.shell.context.m_Settings, w.frame.get());
  EXPECT_FALSE(w.peer->mStartWith(dialog));
  EXPECT_FALSE(w.doc->m_pOnlineSession);
}

}  // namespace
