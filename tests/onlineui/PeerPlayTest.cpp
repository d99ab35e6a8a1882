// The peer-to-peer session in the program's main window, offscreen: the user's calls through
// the bidding box and his cards clicked on the table go to the session, the computer's seats wait
// for the host's session, the session's lines reach the text bar, the status window says what
// the session waits for, and Play Online's third choice starts the session.

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QTcpServer>
#include <QWindow>
#include <map>
#include <sstream>

#include "frame/OnlinePeerFrame.h"
#include "frame/dialogs/DealCommands.h"
#include "frame/dialogs/HandDisplayCommands.h"
#include "frame/dialogs/SmallDealDialogs.h"
#include "online/peer/windows/OnlineConnectDlg.h"
#include "onlineui/OnlineCommands.h"
#include "onlineui/OnlineSession.h"
#include "onlineui/OnlineWindows.h"
#include "onlineui/PeerPlay.h"
#include "tests/frame/RoadTestSupport.h"
#include "tests/online/peer/PeerTestSupport.h"
#include "widgets/BiddingBox.h"
#include "widgets/ThinkingLoop.h"
#ifdef VIVAZE_SERVER_PROGRAM
#include "document/FrameCommands.h"
#include "online/peer/ServerPeerLink.h"
#include "stats/ScoreDialogs.h"
#include "table/Scoring.h"
#include "testkit/OnlineScript.h"
#endif

namespace {

QString ScreenshotPath(const std::string& name) {
  QDir().mkpath(VIVAZE_SCREENSHOT_DIR);
  return QString::fromStdString(std::string(VIVAZE_SCREENSHOT_DIR) + "/" + name + ".png");
}

// The whole main window as the program wires it for online play.
struct PeerWindow : roadtest::AnsweredWindow {
  std::unique_ptr<CDealCommands> deal;
  std::unique_ptr<CHandDisplayCommands> hands;  // Show All and the rest of the View menu, as in the program
  std::unique_ptr<COnlineTablePlay> online;
  std::unique_ptr<CPeerPlay> peer;
  CRecordingLink* link = nullptr;
  QTimer* peerTimer = nullptr;  // the frame's timer 1: the session's turn

  PeerWindow() {
    peerTimer = InstallOnlinePeerFrame(*frame, *doc);
    deal = std::make_unique<CDealCommands>(*doc, *frame, *view, *flow);
    hands = std::make_unique<CHandDisplayCommands>(*doc, *frame, *flow);
    online = InstallOnlinePlay(*doc, *frame, *view, *flow, *deal);
    peer = std::make_unique<CPeerPlay>(*doc, *frame, *flow, *view);
  }
  ~PeerWindow() override {
    peer.reset();
    online.reset();
    hands.reset();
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
  // The main window with the windows over it, as the user sees them.
  void screenshot(const std::string& name) {
    QImage image = frame->grab().toImage();
    QPainter p(&image);
    for (QWidget* w : QApplication::topLevelWidgets()) {
      if (w == frame.get() || !w->isVisible()) continue;
      p.drawImage(w->mapToGlobal(QPoint(0, 0)) - frame->mapToGlobal(QPoint(0, 0)), w->grab().toImage());
    }
    p.end();
    image.save(ScreenshotPath(name));
  }};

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

// The connection dialog opened from the main window, with a port where no server listens: after
// its wait the failure is told in a box that stands over the dialog, modal to it and the window
// that takes the user's input; the dialog stays for another try, and Cancel starts nothing.
TEST(PeerPlay, AFailedConnectionIsToldInABoxOverTheConnectionDialog) {
  PeerWindow w;
  QTcpServer probe;
  ASSERT_TRUE(probe.listen(QHostAddress::LocalHost));
  const int port = probe.serverPort();
  probe.close();
  QPointer<COnlineConnectDlg> dialog;
  std::string text;
  bool overDialog = false, modalToDialog = false, takesInput = false, dialogStays = false;
  auto button = [](QWidget* parent, const QString& label) {
    for (QPushButton* b : parent->findChildren<QPushButton*>())
      if (b->text() == label) return b;
    return static_cast<QPushButton*>(nullptr);
  };
  QTimer watch;
  QObject::connect(&watch, &QTimer::timeout, [&] {
    if (!dialog) {
      dialog = qobject_cast<COnlineConnectDlg*>(QApplication::activeModalWidget());
      if (!dialog) return;
      dialog->m_Player->setText("Hope");
      dialog->m_Session->setText("Friday");
      dialog->m_Address->setText("127.0.0.1");
      dialog->m_Port->setText(QString::number(port));
      button(dialog, "&OK")->click();
      return;
    }
    auto* box = dialog->findChild<QMessageBox*>();
    if (!box || !box->isVisible() || !text.empty()) return;
    text = box->text().toStdString();
    overDialog = box->parentWidget() == dialog && box->windowHandle() &&
                 box->windowHandle()->transientParent() == dialog->windowHandle();
    modalToDialog = box->windowModality() == Qt::WindowModal;
    takesInput = QApplication::activeModalWidget() == box;
    box->grab().save(ScreenshotPath("peer_connect_failed_box"));
    box->button(QMessageBox::Ok)->click();
    QTimer::singleShot(200, dialog, [&] {
      dialogStays = dialog->isVisible() && !dialog->findChild<QMessageBox*>();
      button(dialog, "&Cancel")->click();
    });
  });
  watch.start(50);
  EXPECT_FALSE(w.peer->mStart());
  watch.stop();
  EXPECT_EQ(text, "Failed to connect to the communications server.");
  EXPECT_TRUE(overDialog) << "the box belongs to the connection dialog";
  EXPECT_TRUE(modalToDialog) << "modal to the dialog";
  EXPECT_TRUE(takesInput);
  EXPECT_TRUE(dialogStays);
  EXPECT_FALSE(w.doc->m_pOnlineSession);
}

// Answers the session's message boxes as the user would: Yes to a question, OK to the rest. The
// texts are kept. A user who reads first holds each box open for holdMs of the event loop; what
// he sees then is looked at by seen.
struct BoxAnswerer {
  QTimer timer;
  std::vector<std::string> texts;
  int holdMs = 0;
  std::function<void(const std::string&)> seen;
  QPointer<QMessageBox> open;
  QElapsedTimer openFor;
  BoxAnswerer() {
    QObject::connect(&timer, &QTimer::timeout, [this] {
      auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      if (!box || !box->isVisible()) return;
      if (open != box) {
        open = box;
        openFor.start();
      }
      if (openFor.elapsed() < holdMs) return;
      open = nullptr;
      texts.push_back(box->text().toStdString());
      if (seen) seen(texts.back());
      QAbstractButton* b = box->button(QMessageBox::Yes);
      if (!b) b = box->button(QMessageBox::Ok);
      if (b)
        b->click();
      else
        box->reject();
    });
    timer.start(20);
  }
  bool saw(const std::string& text) const { return std::find(texts.begin(), texts.end(), text) != texts.end(); }
};

// The first legal card of the seat on turn.
sCard FirstLegalCard(const CTableSupervisor& t) {
  const sHand& h = t.m_CurrentDeal.mHand(t.m_SeatOnTurn);
  for (int suit = 0; suit < 4; ++suit)
    for (int bit = 1; bit <= ACE; bit <<= 1)
      if ((h.m_holdings[suit] & bit) && t.mIsLegalPlay(sCard{suit, bit})) return sCard{suit, bit};
  return sCard{5, 0};
}

// The play of a table as one line: the cards played trick by trick, the tricks won, the cards
// still held and the seat on turn.
std::string PlayLine(const CTableSupervisor& t) {
  std::ostringstream s;
  const int cards = 4 * t.m_TrickIndex + t.m_CardInTrick;
  for (int i = 0; i < cards && i < 52; ++i) {
    const sCard c = t.mGetPlayArray(i / 4, i % 4);
    s << c.m_suit << ':' << c.m_mask << ' ';
  }
  s << "| won " << t.m_TricksWon[0] << '-' << t.m_TricksWon[1] << " | held";
  for (int seat = 0; seat < 4; ++seat) s << ' ' << t.m_CurrentDeal.mHand(seat).mNumCards();
  s << " | turn " << t.m_SeatOnTurn;
  return s.str();
}

// The window's session hosts and its user sits South; Nina's program, a session of its own
// without windows, sits North. What each session sends reaches the other as our server carries
// it, stamped with the sender.
struct PeerPair : PeerWindow {
  sTestPeer nina{"Nina"};
  size_t toNina = 0, toHost = 0;
  bool relaying = true;
  BoxAnswerer boxes;

  PeerPair() {
    for (CTavik15Doc* d : {doc.get(), nina.doc.get()})
      for (int side = 0; side < 2; ++side) d->m_pGameData->m_PairProfiles[side].m_levels.mSetAll(0);
    startSession(true);
  }
  ~PeerPair() override { boxes.timer.stop(); }

  void relay() {
    if (!relaying || !link || !doc->m_pOnlineSession) return;
    for (; toNina < link->m_Sent.size(); ++toNina) {
      const TOnlineBytes& r = link->m_Sent[toNina];
      nina.session->m_Queue.mPush(r.data(), r.size(), sOnlineSender{1, true});
    }
    for (; toHost < nina.link->m_Sent.size(); ++toHost) {
      const TOnlineBytes& r = nina.link->m_Sent[toHost];
      session().m_Queue.mPush(r.data(), r.size(), sOnlineSender{2, false});
    }
    nina.session->mNotify(8, 0);
    for (int i = 0; i < OnlineQueue::kSlots && !nina.session->m_Queue.mIsEmpty(); ++i) nina.session->mProcessQueue();
  }
  bool until(const std::function<bool()>& done, int ms) {
    return waitFor(
        [&] {
          relay();
          return done();
        },
        ms);
  }
  CTableSupervisor* ninasTable() const { return nina.doc->m_pTS.get(); }
  // The seat on turn is played from this session (a user's, dummy's for its declarer, or a
  // computer's declarer's for the user at dummy).
  static bool onTurnHere(const COnlineSession& s, const CTableSupervisor* t) {
    if (!t || s.m_Phase != 2 || t->m_SeatOnTurn > 3) return false;
    const int controller = s.mControllerOf(t->m_SeatOnTurn);
    return controller >= 0 && controller <= 3 && s.m_SeatStatus[controller] == 0;
  }
  bool userToPlay() const {
    const CTableSupervisor* t = table();
    return t && (t->mGetState() == START_OF_CARDPLAY || t->mGetState() == DURING_CARDPLAY) &&
           onTurnHere(*static_cast<COnlineSession*>(doc->m_pOnlineSession.get()), t);
  }
  bool ninaToAct() const { return onTurnHere(*nina.session, ninasTable()); }

  // Nina joins and sits North, both say they are ready, and the host starts the game: the host's
  // deal reaches Nina and the auction opens the bidding box here.
  void startGame() {
    ASSERT_TRUE(until([&] { return session().m_Phase == 1; }, 5000)) << "the welcome through the frame's timer";
    nina.mWelcome(2, false);
    ASSERT_TRUE(until([&] { return nina.session->m_Phase == 1; }, 5000)) << "Nina has the room's information";
    session().mOnLobbyButton(2);
    ASSERT_TRUE(until([&] { return nina.session->mSeatHolder(2) != 0; }, 5000));
    nina.session->mOnLobbyButton(0);
    ASSERT_TRUE(until([&] { return session().mSeatHolder(0) != 0 && nina.session->m_LocalSeat == 0; }, 5000));
    session().mOnLobbyButton(5);
    nina.session->mOnLobbyButton(5);
    ASSERT_TRUE(until([&] { return session().mIsButtonEnabled(6); }, 5000));
    session().mOnLobbyButton(6);
    ASSERT_TRUE(until(
        [&] {
          return table() && table()->m_AuctionInProgress && box() && box()->isVisible() && ninasTable() &&
                 nina.session->m_Phase == 2;
        },
        10000))
        << "the host's deal starts its auction here and at Nina's";
    for (int seat = 0; seat < 4; ++seat) ASSERT_EQ(table()->m_Deal.mHand(seat), ninasTable()->m_Deal.mHand(seat));
  }

  // The auction: the user opens with the lowest bid through the box and passes after; Nina
  // passes; the host's session calls for East and West.
  void bid() {
    bool opened = false;
    for (int calls = 0; calls < 64 && table() && table()->m_AuctionInProgress; ++calls) {
      ASSERT_TRUE(until(
          [&] {
            const CTableSupervisor* t = table();
            return !t || !t->m_AuctionInProgress || (t->m_SeatOnTurn == 2 && userMayCall()) || ninaToAct();
          },
          20000))
          << "the host's session makes East's and West's calls";
      if (!table() || !table()->m_AuctionInProgress) break;
      if (ninaToAct() && ninasTable()->m_AuctionInProgress) {
        const int made = ninasTable()->m_CallCount;
        nina.session->mLocalCall(PASS);
        ASSERT_TRUE(until([&] { return table()->m_CallCount > made || !table()->m_AuctionInProgress; }, 5000));
        continue;
      }
      if (table()->m_SeatOnTurn != 2 || !userMayCall()) continue;
      CTableSupervisor& t = *table();
      const TCall call = !opened && t.m_LowestLegalBid <= BID(7, NOTRUMP) ? t.m_LowestLegalBid : PASS;
      opened = opened || call != PASS;
      const int made = t.m_CallCount;
      roadtest::clickButton(call == PASS ? box()->mButton(1041) : box()->mButton(CBiddingBoxDlg::BidButtonId(call)));
      ASSERT_TRUE(until([&] { return table()->m_CallCount > made || !table()->m_AuctionInProgress; }, 5000));
    }
    ASSERT_TRUE(opened);
    ASSERT_TRUE(
        until([&] { return ninasTable() && ninasTable()->m_PlayInProgress && table()->m_PlayInProgress; }, 10000))
        << "the auction ends in a contract at both tables";
  }

  // Where the view shows each card of a seat's hand: the hit test over the hand as last drawn.
  std::map<std::pair<int, int>, QPoint> cardPoints(int seat) {
    std::map<std::pair<int, int>, QPoint> points;
    sCard card;
    view->mRender();  // a fresh snapshot, and the hands where the user sees them
    const CTableGraphics& g = view->mGraphics();
    const sPixelRect r = g.mGetHandRect(seat);
    const int left = g.mHandX(seat), top = g.mHandY(seat);
    const sHand& hand = table()->m_CurrentDeal.mHand(seat);
    for (int y = top; y < top + r.height(); y += 4)
      for (int x = left; x < left + r.width(); x += 4)
        if (g.mHitTestCard(x, y, card) && (hand.m_holdings[card.m_suit] & card.m_mask))
          points.emplace(std::make_pair(card.m_suit, card.m_mask), QPoint(x, y));
    return points;
  }


};

TEST(PeerPlay, TheUsersClickedCardsGoToTheSessionAndBothTablesStayInStepThroughTheTricks) {
  PeerPair w;
  w.startGame();
  ASSERT_FALSE(::testing::Test::HasFatalFailure());
  w.bid();
  ASSERT_FALSE(::testing::Test::HasFatalFailure());
  EXPECT_EQ(w.table()->m_ContractCall, w.ninasTable()->m_ContractCall);
  EXPECT_EQ(w.table()->m_Declarer, w.ninasTable()->m_Declarer);
  // The box goes once the auction is over, even when the host's session led at once.
  EXPECT_TRUE(w.until([&] { return !w.box(); }, 5000)) << "the bidding box stays over the trick";

  // The user clicks his cards (and dummy's when he declares); Nina plays hers at her table; the
  // host's session plays the computer's seats. After every card both tables hold the same play.
  int clicked = 0, fromNina = 0;
  std::vector<sCard> userCards;
  auto over = [&] { return w.state() > DURING_CARDPLAY; };
  for (int step = 0; step < 120 && !over(); ++step) {
    ASSERT_TRUE(w.until([&] { return over() || w.view->mTrickShown() || w.userToPlay() || w.ninaToAct(); }, 30000))
        << "the host's session plays East's and West's cards; " << PlayLine(*w.table());
    if (over()) break;
    if (w.view->mTrickShown()) {
      roadtest::click(w.view, QPoint(5, 5));  // a click on the table removes the trick
      continue;
    }
    CTableSupervisor& t = *w.table();
    const int before = 4 * t.m_TrickIndex + t.m_CardInTrick;
    // A card is awaited from a person: both tables stand still until it comes, and Nina's, which
    // takes the host's cards as they come, catches up with the host's.
    ASSERT_TRUE(w.until(
        [&] {
          const CTableSupervisor* n = w.ninasTable();
          return n && 4 * n->m_TrickIndex + n->m_CardInTrick == before;
        },
        10000))
        << "Nina's table lags behind at card " << before;
    EXPECT_EQ(PlayLine(t), PlayLine(*w.ninasTable())) << "at card " << before;
    if (w.ninaToAct() && w.ninasTable()->m_PlayInProgress) {
      ASSERT_TRUE(w.nina.session->mLocalPlay(FirstLegalCard(*w.ninasTable())));
      ++fromNina;
    } else if (w.userToPlay()) {
      const int seat = t.m_SeatOnTurn;
      const auto points = w.cardPoints(seat);
      ASSERT_FALSE(points.empty()) << "no card of seat " << seat << " found on the table";
      sCard chosen{5, 0};
      QPoint at;
      for (const auto& [card, point] : points)
        if (t.mIsLegalPlay(sCard{card.first, card.second})) {
          chosen = sCard{card.first, card.second};
          at = point;
          break;
        }
      ASSERT_NE(chosen.m_suit, 5) << "no legal card of seat " << seat << " can be clicked";
      roadtest::click(w.view, at);
      ASSERT_EQ(4 * t.m_TrickIndex + t.m_CardInTrick, before + 1) << "the click played the card here at once";
      EXPECT_EQ(t.mGetPlayArray(before / 4, before % 4), chosen);
      userCards.push_back(chosen);
      ++clicked;
    } else {
      continue;
    }
    // The card reaches the other table, whoever made it.
    ASSERT_TRUE(w.until(
        [&] {
          const CTableSupervisor* n = w.ninasTable();
          return n && 4 * n->m_TrickIndex + n->m_CardInTrick > before && 4 * t.m_TrickIndex + t.m_CardInTrick > before;
        },
        10000))
        << "card " << before + 1 << " did not reach both tables";
    if (before == 5) w.screenshot("peer_card_play_in_window");
  }
  ASSERT_TRUE(w.until(
      [&] {
        const CTableSupervisor* n = w.ninasTable();
        return over() && n && n->mGetState() > DURING_CARDPLAY;
      },
      30000))
      << "the deal is played out at both tables; " << PlayLine(*w.table());
  EXPECT_EQ(PlayLine(*w.table()), PlayLine(*w.ninasTable()));
  EXPECT_EQ(w.table()->m_TricksWon[0] + w.table()->m_TricksWon[1], 13);
  EXPECT_GE(clicked, 13) << "the user played South's thirteen cards (and dummy's when declaring)";
  EXPECT_GT(fromNina + clicked, 13);

  // Each card the user clicked went out once, as his seat's (or dummy's) card.
  std::vector<sCard> sentUser;
  for (const auto& r : w.link->m_Sent) {
    sOnlinePlay play;
    if (!OnlineDecode(r, play)) continue;
    if (w.table()->m_Declarer != SOUTH) {
      EXPECT_NE(play.m_Seat, NORTH) << "Nina's own cards are not sent back to her";
    }
    const int controller = w.table()->m_Dummy == play.m_Seat ? w.table()->m_Declarer : play.m_Seat;
    if (controller == SOUTH) sentUser.push_back(sCard{play.m_Suit, play.m_Rank});
  }
  EXPECT_EQ(sentUser, userCards);
  EXPECT_EQ(w.session().m_Refused, 0) << w.session().m_LastRefusal;
  EXPECT_EQ(w.nina.session->m_Refused, 0) << w.nina.session->m_LastRefusal;
  w.screenshot("peer_card_play_done");
}

TEST(PeerPlay, TheStatusWindowSaysWhatTheSessionWaitsForAndItsButtonCallsOffTheRequestOrLeaves) {
  PeerPair w;
  w.startGame();
  ASSERT_FALSE(::testing::Test::HasFatalFailure());
  COnlineStatusDlg& status = w.peer->mStatusWnd();
  EXPECT_FALSE(status.isVisible()) << "the session waits for nothing during the auction";
  auto shows = [&](const char* text, const char* button) {
    return w.waitFor(
        [&] { return status.isVisible() && status.mTextLabel()->text() == text && status.mButton()->text() == button; },
        5000);
  };

  // The waits that only end by the other side: the window's text by what is awaited, and the
  // button leaves the session. One wait after another changes the text.
  struct Wait {
    int subPhase;
    const char* text;
  };
  for (const Wait& c : {Wait{1, "Waiting for Deal Number"}, Wait{3, "Waiting for Replay Result"},
                        Wait{4, "Waiting for other players"}}) {
    w.session().m_Phase = 3;
    w.session().m_SubState = c.subPhase;
    EXPECT_TRUE(shows(c.text, "Disconnect")) << c.subPhase << ": " << status.mTextLabel()->text().toStdString();
    EXPECT_FALSE(status.m_cancelMode);
  }
  const QRect f = w.frame->frameGeometry(), s = status.frameGeometry();
  EXPECT_EQ(s.right(), f.right() - 4);
  EXPECT_EQ(s.bottom(), f.bottom() - 4);
  // Nothing awaited, back in the lobby or at the table: the window goes.
  w.session().m_Phase = 1;
  EXPECT_TRUE(w.waitFor([&] { return !status.isVisible(); }, 5000)) << "the lobby";
  w.session().m_Phase = 3;
  ASSERT_TRUE(shows("Waiting for other players", "Disconnect"));
  w.session().m_Phase = 2;
  w.session().m_SubState = 0;
  EXPECT_TRUE(w.waitFor([&] { return !status.isVisible(); }, 5000)) << "the table";

  // The user asks to skip the deal; Nina has not answered yet: the window waits for the approval,
  // and its Cancel calls the request off at both tables.
  w.relaying = false;
  w.frame->mPostCommand(ID_GO_TO_NEXT_DEAL);
  ASSERT_TRUE(shows("Waiting for Request Approval", "Cancel")) << status.mTextLabel()->text().toStdString();
  EXPECT_TRUE(status.m_cancelMode);
  EXPECT_EQ(w.session().m_SubState, 2);
  w.screenshot("peer_status_waiting_for_approval");
  roadtest::clickButton(status.mButton());
  EXPECT_TRUE(w.waitFor([&] { return w.boxes.saw("The request was canceled, play will continue as before."); }, 5000));
  EXPECT_TRUE(w.waitFor([&] { return !status.isVisible(); }, 5000));
  EXPECT_EQ(w.session().m_Phase, 2);
  int cancels = 0;
  for (const auto& r : w.link->m_Sent) {
    sOnlineRequestResult result;
    if (OnlineDecode(r, result) && result.m_Result == ONLINE_CANCELLED) ++cancels;
  }
  EXPECT_EQ(cancels, 1);
  // Nina approves the request as it reaches her, and then learns that it was called off.
  w.relaying = true;
  ASSERT_TRUE(w.until([&] { return !w.nina.ui.m_Questions.empty() && !w.nina.ui.m_Messages.empty(); }, 5000));
  EXPECT_NE(w.nina.ui.m_Questions.back().find("has requested to skip the current deal"), std::string::npos);
  EXPECT_EQ(w.nina.ui.m_Messages.back(), "The request was canceled, play will continue as before.");
  EXPECT_TRUE(w.until([&] { return w.nina.session->m_Phase == 2; }, 5000));
  EXPECT_TRUE(w.table()->m_AuctionInProgress) << "the deal goes on at the host";
  w.pump(200);
  EXPECT_EQ(w.session().m_Phase, 2) << "Nina's late approval starts nothing";

  // Waiting for the other players, Disconnect leaves the session and the window goes with it.
  w.session().m_Phase = 3;
  w.session().m_SubState = 4;
  ASSERT_TRUE(shows("Waiting for other players", "Disconnect"));
  roadtest::clickButton(status.mButton());
  EXPECT_TRUE(w.waitFor([&] { return !w.doc->m_pOnlineSession; }, 5000));
  EXPECT_TRUE(w.waitFor([&] { return !status.isVisible(); }, 5000));
}

#ifdef VIVAZE_SERVER_PROGRAM

// Two users start their sessions through the connection dialog, with our server at a port of its
// own: each types the server's address and port; the host then ticks Host session, which leaves
// what he typed alone. Both reach the lobby of the one session through that port.
TEST(PeerPlay, TheConnectionDialogKeepsTheTypedPortWhenHostSessionIsTickedAndBothMeetThroughIt) {
  CServerProcess server;
  const int port = server.mStart(VIVAZE_SERVER_PROGRAM, {"--quiet", "--rate", "100000", "--burst", "100000"});
  ASSERT_GT(port, 0);
  PeerWindow host, guest;
  QString hostPort, hostAddress;
  auto fill = [&](PeerWindow& w, const char* name, bool hosting) {
    w.peer->m_RunDialog = [&, name, hosting](COnlineConnectDlg& d) {
      d.m_Player->setText(name);
      d.m_Session->setText("Window table");
      d.m_Address->setText("127.0.0.1");
      d.m_Port->setText(QString::number(port));
      if (hosting) {
        d.m_Host->setChecked(true);
        hostPort = d.m_Port->text();
        hostAddress = d.m_Address->text();
      }
      QTimer::singleShot(0, &d, [&d] {
        for (QPushButton* b : d.findChildren<QPushButton*>())
          if (b->text() == "&OK") b->click();
      });
      QTimer::singleShot(20000, &d, [&d] { d.reject(); });
      return d.exec();
    };
  };
  fill(host, "Hope", true);
  fill(guest, "Zoë", false);
  ASSERT_TRUE(host.peer->mStart()) << "the host's connection to the server at port " << port;
  EXPECT_EQ(hostPort, QString::number(port)) << "the port the user typed";
  EXPECT_EQ(hostAddress, "127.0.0.1");
  auto* hs = static_cast<COnlineSession*>(host.doc->m_pOnlineSession.get());
  ASSERT_TRUE(host.waitFor([&] { return hs->m_Phase == 1 && hs->mIsHost(); }, 10000));
  ASSERT_TRUE(guest.peer->mStart());
  auto* gs = static_cast<COnlineSession*>(guest.doc->m_pOnlineSession.get());
  ASSERT_TRUE(host.waitFor([&] { return gs->m_Phase == 1 && !gs->mIsHost(); }, 10000)) << "the guest has the room";
  EXPECT_EQ(gs->mGetSessionName(), "Window table");
}

// A main window whose session goes through our communications server, with the program's score
// dialogs; each score dialog shown is counted before it is answered.
struct NetPeerWindow : PeerWindow {
  int scoresShown = 0;
  NetPeerWindow() {
    for (int side = 0; side < 2; ++side) doc->m_pGameData->m_PairProfiles[side].m_levels.mSetAll(0);
    InstallScoreDialogs(*flow, frame.get());
    auto score = flow->m_Dialogs.m_Score;
    flow->m_Dialogs.m_Score = [this, score](CTavik15Doc& d, int method) {
      ++scoresShown;
      return score(d, method);
    };
  }
  void open(int port, bool host, const std::string& name) {
    auto l = std::make_unique<CServerPeerLink>("127.0.0.1", port, host, "Window table", name);
    CServerPeerLink* started = l.get();
    doc->m_pOnlineSession = std::make_unique<COnlineSession>(*doc, peer->mUi(), std::move(l), name, "Window table");
    started->mStart();
    peer->mSessionStarted(name);
  }
  COnlineSession* s() const { return static_cast<COnlineSession*>(doc->m_pOnlineSession.get()); }
  // The seat on turn is played from this window (its user's, dummy's for its declarer, or a
  // computer's declarer's for the user at dummy).
  bool onTurn() const {
    const CTableSupervisor* t = table();
    const COnlineSession* session = s();
    if (!t || !session || session->m_Phase != 2 || t->m_SeatOnTurn > 3) return false;
    const int controller = session->mControllerOf(t->m_SeatOnTurn);
    return controller >= 0 && controller <= 3 && session->m_SeatStatus[controller] == 0;
  }
  // The user's next move when it is his: a finished trick clicked away, a call through the
  // bidding box (the lowest bid at his first turn, passes after), or the first legal card of his
  // hand. True when one was made.
  bool act() {
    // A finished trick stays on the table until the user clicks it away (the last one too).
    if (view->mTrickShown() && state() >= START_OF_CARDPLAY && state() <= END_OF_CARDPLAY) {
      roadtest::click(view, QPoint(5, 5));
      return true;
    }
    if (!onTurn() || CThinkingLoop::AnyRunning()) return false;
    CTableSupervisor& t = *table();
    const int before = t.m_CallCount + 4 * t.m_TrickIndex + t.m_CardInTrick;
    if (t.m_AuctionInProgress) {
      if (!userMayCall()) return false;
      const bool first = userCalls++ == 0;
      const TCall call = first && t.m_LowestLegalBid <= BID(7, NOTRUMP) ? t.m_LowestLegalBid : PASS;
      roadtest::clickButton(call == PASS ? box()->mButton(1041) : box()->mButton(CBiddingBoxDlg::BidButtonId(call)));
    } else if (t.mGetState() == START_OF_CARDPLAY || t.mGetState() == DURING_CARDPLAY) {
      s()->mLocalPlay(FirstLegalCard(t));
    }
    return t.m_CallCount + 4 * t.m_TrickIndex + t.m_CardInTrick > before;
  }
  int userCalls = 0;
};

// Two users' main windows, the host's user at South and the guest's at West, through our server
// on loopback; the host's session plays North and East. The message boxes of both are answered
// Yes or OK; the deal's dialogs by their usual buttons.
struct PeerWindowsOnLoopback : ::testing::Test {
  CServerProcess server;
  int port = 0;
  NetPeerWindow host, guest;
  BoxAnswerer boxes;
  void SetUp() override {
    guest.answerer.stop();  // the host's answerer answers every dialog, whichever window it is over
    port = server.mStart(VIVAZE_SERVER_PROGRAM, {"--quiet", "--rate", "100000", "--burst", "100000"});
    ASSERT_GT(port, 0);
    host.open(port, true, "Hope");
    ASSERT_TRUE(host.waitFor([&] { return host.s()->m_Phase == 1; }, 10000));
    guest.open(port, false, "Zoë");
    ASSERT_TRUE(host.waitFor([&] { return guest.s()->m_Phase == 1; }, 10000)) << "no room information";
    host.s()->mOnLobbyButton(2);
    ASSERT_TRUE(host.waitFor([&] { return guest.s()->mSeatHolder(2) != 0; }, 10000));
    guest.s()->mOnLobbyButton(3);
    ASSERT_TRUE(host.waitFor([&] { return host.s()->mSeatHolder(3) != 0 && guest.s()->m_LocalSeat == 3; }, 10000));
    host.s()->mOnLobbyButton(5);
    guest.s()->mOnLobbyButton(5);
    ASSERT_TRUE(host.waitFor([&] { return host.s()->mIsButtonEnabled(6); }, 10000));
    host.s()->mOnLobbyButton(6);
    ASSERT_TRUE(auctionAtBoth()) << "the first deal's auction at both windows";
  }
  void TearDown() override { boxes.timer.stop(); }
  bool auctionAtBoth() {
    return host.waitFor(
        [&] {
          return host.table() && guest.table() && host.table()->m_AuctionInProgress &&
                 guest.table()->m_AuctionInProgress && host.s()->m_Phase == 2 && guest.s()->m_Phase == 2 && host.box() &&
                 guest.box() && host.box()->isVisible() && guest.box()->isVisible();
        },
        20000);
  }
  // Both users play on until the condition holds.
  // A deal other than `first` is being bid at both windows, each with its bidding box in view.
  bool nextDealBidAtBoth(const CDeal& first) const {
    return host.s()->m_Phase == 2 && guest.s()->m_Phase == 2 && host.table()->m_AuctionInProgress &&
           guest.table()->m_AuctionInProgress && !(host.table()->m_Deal.mHand(0) == first.mHand(0)) &&
           host.box() && guest.box() && host.box()->isVisible() && guest.box()->isVisible();
  }
  bool playUntil(const std::function<bool()>& done, int ms = 120000) {
    return host.waitFor(
        [&] {
          if (done()) return true;
          host.act();
          guest.act();
          return false;
        },
        ms);
  }
  std::string where() const {
    std::ostringstream s;
    for (const NetPeerWindow* w : {&host, &guest})
      s << (w == &host ? "host" : "guest") << " state " << w->state() << " phase " << (w->s() ? w->s()->m_Phase : -1) << "/"
        << (w->s() ? w->s()->m_SubState : -1) << " refused " << (w->s() ? w->s()->m_LastRefusal : "") << "; ";
    return s.str();
  }
};

// Two whole deals, each played out, scored at both windows in the score dialog, replayed by the
// host unseen and scored again, and followed by the host's next deal at both.
TEST_F(PeerWindowsOnLoopback, EveryDealEndsInTheScoreDialogAtBothWindowsAndTheNextDealFollows) {
  for (int deal = 1; deal <= 2; ++deal) {
    SCOPED_TRACE("deal " + std::to_string(deal));
    const CDeal first = host.table()->m_Deal;
    host.userCalls = guest.userCalls = 0;
    ASSERT_TRUE(playUntil([&] { return nextDealBidAtBoth(first); })) << where();
    EXPECT_EQ(host.scoresShown, 2 * deal) << "the board and its replay in the host's score dialog";
    EXPECT_EQ(guest.scoresShown, 2 * deal) << "the board and its replay in the guest's score dialog";
    for (int seat = 0; seat < 4; ++seat) EXPECT_EQ(host.table()->m_Deal.mHand(seat), guest.table()->m_Deal.mHand(seat));
    EXPECT_EQ(host.table()->mGetDuplicateScore(), guest.table()->mGetDuplicateScore());
  }
  for (const NetPeerWindow* w : {&host, &guest}) {
    EXPECT_EQ(w->s()->m_Refused, 0) << w->s()->m_LastRefusal;
    EXPECT_FALSE(w->refusedStepShown());
  }
  for (const std::string& text : boxes.texts) EXPECT_EQ(text.rfind("Error", 0), std::string::npos) << text;
}

// A skip of the deal asked by the host's user and approved by the guest's closes the bidding box
// at both windows before the next deal opens a new one.
TEST_F(PeerWindowsOnLoopback, ASkippedDealClosesTheFloatingWindowsAtBothWindows) {
  QPointer<CBiddingBoxDlg> hostBox = host.box(), guestBox = guest.box();
  const CDeal skipped = host.table()->m_Deal;
  host.frame->mPostCommand(ID_GO_TO_NEXT_DEAL);
  ASSERT_TRUE(host.waitFor([&] { return !hostBox && !guestBox; }, 20000))
      << "the bidding boxes stay after the skip; " << where();
  EXPECT_TRUE(boxes.saw("Are you sure you want to skip to the next deal?"));
  ASSERT_TRUE(auctionAtBoth()) << where();
  EXPECT_FALSE(host.table()->m_Deal.mHand(0) == skipped.mHand(0)) << "the next deal";
  EXPECT_EQ(host.s()->m_Refused + guest.s()->m_Refused, 0);
}

// A skip approved by the table, asked by either user, while the host's next deal is slow to come
// (its user still reads the approval): the guest's table has left the deal and waits for the
// host's deal, says so in the status window, and its Next Deal asks nothing of the table
// meanwhile. When the deal comes both tables hold it and bid it; played out, it is scored at both
// before the host deals again.
TEST_F(PeerWindowsOnLoopback, AfterAnApprovedSkipTheGuestWaitsForTheHostsDealAndBothPlayTheSameNextDeal) {
  bool holdDeal = true;
  int held = 0;
  auto filter = host.frame->m_CommandFilter;
  host.frame->m_CommandFilter = [&, filter](int command) {
    if (command == ID_NEXT_DEAL && holdDeal) return ++held, true;
    return filter(command);
  };
  COnlineStatusDlg& status = guest.peer->mStatusWnd();
  for (NetPeerWindow* requester : {&guest, &host}) {
    SCOPED_TRACE(requester == &host ? "the host's user skips" : "the guest's user skips");
    holdDeal = true;
    held = 0;
    const CDeal skipped = host.table()->m_Deal;
    const size_t questions = boxes.texts.size();
    requester->frame->mPostCommand(ID_GO_TO_NEXT_DEAL);
    ASSERT_TRUE(host.waitFor(
        [&] {
          return held == 1 && host.state() == READY_FOR_ANY_DEAL && guest.state() == READY_FOR_ANY_DEAL &&
                 guest.s()->m_Queue.mIsEmpty() && !QApplication::activeModalWidget();
        },
        20000))
        << "both tables leave the deal; " << where();
    host.pump(200);
    EXPECT_EQ(guest.s()->m_Phase, 3) << where();
    EXPECT_EQ(guest.s()->m_SubState, 1) << "the guest waits for the host's deal; " << where();
    EXPECT_TRUE(host.waitFor([&] { return status.isVisible() && status.mTextLabel()->text() == "Waiting for Deal Number"; }, 5000))
        << status.mTextLabel()->text().toStdString();
    // The guest's Next Deal while the deal is awaited: no request reaches the host.
    guest.frame->mPostCommand(ID_GO_TO_NEXT_DEAL);
    host.pump(500);
    EXPECT_EQ(host.s()->m_Phase, 2) << where();
    EXPECT_EQ(held, 1) << "the host deals once";
    EXPECT_EQ(std::count_if(boxes.texts.begin() + questions, boxes.texts.end(),
                            [](const std::string& t) { return t.find("has requested to skip the current deal") != std::string::npos; }),
              1)
        << "one user asked, once";

    holdDeal = false;
    host.frame->mPostCommand(ID_NEXT_DEAL);
    ASSERT_TRUE(auctionAtBoth()) << where();
    EXPECT_FALSE(host.table()->m_Deal.mHand(0) == skipped.mHand(0)) << "the next deal";
    for (int seat = 0; seat < 4; ++seat) EXPECT_EQ(host.table()->m_Deal.mHand(seat), guest.table()->m_Deal.mHand(seat));
    EXPECT_EQ(host.table()->m_Dealer, guest.table()->m_Dealer);
    EXPECT_EQ(host.s()->m_Refused + guest.s()->m_Refused, 0) << where();
  }
  // That deal is played out, its board and replay scored at both tables before the host deals
  // the next: the guest's ready sent after the skip was for no deal.
  const CDeal first = host.table()->m_Deal;
  const int hostScores = host.scoresShown, guestScores = guest.scoresShown;
  host.userCalls = guest.userCalls = 0;
  ASSERT_TRUE(playUntil([&] { return nextDealBidAtBoth(first); })) << where();
  EXPECT_EQ(host.scoresShown, hostScores + 2) << "the board and its replay in the host's score dialog";
  EXPECT_EQ(guest.scoresShown, guestScores + 2) << "the board and its replay in the guest's score dialog";
  for (int seat = 0; seat < 4; ++seat) EXPECT_EQ(host.table()->m_Deal.mHand(seat), guest.table()->m_Deal.mHand(seat));
  EXPECT_EQ(host.table()->mGetDuplicateScore(), guest.table()->mGetDuplicateScore());
  EXPECT_EQ(host.s()->m_Refused + guest.s()->m_Refused, 0) << where();
}

// The guest's user asks to take back his last call just as the auction ends: by the time the
// others approve, his table has left the auction and his bidding box has gone. The take-back
// returns both tables to the auction, and the box comes back at the requester's window.
TEST_F(PeerWindowsOnLoopback, ATakeBackIntoTheAuctionBringsTheBiddingBoxBackAtTheRequestersWindow) {
  // The guest calls; then his window holds still while the host's table goes on, until the
  // auction has ended there (when his turn comes again first, he calls once more).
  bool ended = false;
  for (int round = 0; round < 20 && !ended; ++round) {
    guest.peerTimer->start();
    ASSERT_TRUE(playUntil([&] { return guest.onTurn() && guest.userMayCall(); })) << where();
    const int calls = guest.table()->m_CallCount;
    ASSERT_TRUE(host.waitFor([&] { return guest.act() || guest.table()->m_CallCount > calls; }, 10000));
    guest.peerTimer->stop();
    ASSERT_TRUE(host.waitFor(
        [&] {
          host.act();
          const CTableSupervisor& t = *host.table();
          return !t.m_AuctionInProgress || (t.m_SeatOnTurn == 3 && t.m_CallCount > calls);
        },
        30000))
        << where();
    ended = !host.table()->m_AuctionInProgress;
  }
  ASSERT_TRUE(ended);
  ASSERT_TRUE(host.table()->m_Declarer >= 0 && host.table()->m_Declarer < 4) << "a contract, not a passed-out deal";
  ASSERT_TRUE(guest.table()->m_AuctionInProgress) << "the guest's table is behind";
  // The guest's Take Back while his table still stands in the auction; the host holds his
  // request until the guest's table has caught up, left the auction and closed its box.
  host.peerTimer->stop();
  guest.frame->mPostCommand(ID_TAKE_BACK);
  ASSERT_TRUE(guest.waitFor([&] { return guest.s()->m_Phase == 3 && guest.s()->m_SubState == 2; }, 5000)) << where();
  guest.peerTimer->start();
  ASSERT_TRUE(guest.waitFor([&] { return !guest.table()->m_AuctionInProgress && !guest.box(); }, 20000))
      << "the guest's auction ends and its box goes; " << where();
  host.peerTimer->start();
  ASSERT_TRUE(host.waitFor(
      [&] {
        return host.s()->m_Phase == 2 && guest.s()->m_Phase == 2 && guest.table()->m_AuctionInProgress &&
               host.table()->m_AuctionInProgress && guest.table()->m_CallCount == host.table()->m_CallCount;
      },
      20000))
      << "the take-back returns both tables to the auction; " << where();
  EXPECT_TRUE(host.waitFor([&] { return guest.box() && guest.box()->isVisible(); }, 5000))
      << "the bidding box is back at the requester's window";
  EXPECT_TRUE(host.waitFor([&] { return host.box() && host.box()->isVisible(); }, 5000));
  host.screenshot("peer_take_back_into_auction_host");
  guest.screenshot("peer_take_back_into_auction_guest");
  // The auction goes on from there at both tables.
  const int calls = host.table()->m_CallCount;
  guest.userCalls = host.userCalls = 1;
  ASSERT_TRUE(playUntil([&] { return host.table()->m_CallCount > calls && guest.table()->m_CallCount > calls; }, 30000))
      << where();
  EXPECT_EQ(host.table()->mGetCallArray(calls), guest.table()->mGetCallArray(calls));
}

// The auction is the table's, not one program's: at neither window may the Contract dialog bid
// the deal again or change a call, which would take that window's table back into an auction
// that the other's has left. Each user presses Rebid where it is offered; both tables go on to
// the play of the one contract.
TEST_F(PeerWindowsOnLoopback, TheContractDialogAtEitherWindowLeavesTheAuctionToTheTable) {
  std::map<const QWidget*, std::map<int, bool>> enabled;
  host.answers["Contract"] = [&](CGameDialog& dialog) {
    std::map<int, bool>& buttons = enabled[dialog.parentWidget()];
    for (int id : {1056, 1051, 1053, 3285}) buttons[id] = dialog.mButton(id) && dialog.mButton(id)->isEnabled();
    if (buttons[1051])
      dialog.mClick(1051);
    else
      roadtest::AnsweredWindow::usualAnswer(dialog);
  };
  auto trickPlayedAtBoth = [&] {
    const CTableSupervisor *h = host.table(), *g = guest.table();
    return enabled.size() == 2 && h && g && h->m_PlayInProgress && g->m_PlayInProgress && h->m_TrickIndex >= 1 &&
           g->m_TrickIndex >= 1;
  };
  EXPECT_TRUE(playUntil(trickPlayedAtBoth, 30000)) << "both tables play the contract; " << where();
  for (const NetPeerWindow* w : {&host, &guest}) {
    SCOPED_TRACE(w == &host ? "host" : "guest");
    ASSERT_TRUE(enabled.count(w->frame.get())) << "no Contract dialog";
    for (const auto& [id, on] : enabled[w->frame.get()]) EXPECT_FALSE(on) << "button " << id;
  }
  EXPECT_EQ(host.table()->m_CallCount, guest.table()->m_CallCount);
  EXPECT_EQ(host.table()->m_ContractCall, guest.table()->m_ContractCall);
  EXPECT_EQ(host.table()->m_Declarer, guest.table()->m_Declarer);
  EXPECT_EQ(host.s()->m_Refused + guest.s()->m_Refused, 0) << where();
}

// The score as the Claim dialog and the claim question write it.
std::string ClaimScoreText(int score) { return score == 0 ? "=" : (score > 0 ? "+" : "") + std::to_string(score); }

// From the seventh trick, the first of the two users on turn claims (the host's user sits South,
// the guest's West: they are opponents). His Claim dialog lists every number of the remaining
// tricks with the score it gives his side, all of them first; he concedes the rest. The other
// user is asked with the score the claimer's line showed, approves, and both tables end the deal
// with the score that line said, from the claimer's side, whichever side declared. The score
// dialogs head each window's columns from its user's side: West's is the right-hand one. Then
// both tables bid the host's next deal.
// The claimer is the guest's user, asked by the host's, or the other way round.
struct PeerClaimOnLoopback : PeerWindowsOnLoopback, ::testing::WithParamInterface<bool> {};

TEST_P(PeerClaimOnLoopback, AClaimIsChosenWithItsScoreBothTablesScoreItSoAndBidTheNextDeal) {
  const bool guestClaims = GetParam();
  auto claimingTime = [&](NetPeerWindow& w) {
    const CTableSupervisor* t = w.table();
    return t && t->m_PlayInProgress && t->m_TrickIndex >= 6 && !w.view->mTrickShown() && w.onTurn() &&
           !CThinkingLoop::AnyRunning();
  };
  ASSERT_TRUE(playUntil([&] {
    const CTableSupervisor *h = host.table(), *g = guest.table();
    return h && g && 4 * h->m_TrickIndex + h->m_CardInTrick == 4 * g->m_TrickIndex + g->m_CardInTrick &&
           claimingTime(guestClaims ? guest : host);
  })) << where();
  NetPeerWindow& claimer = guestClaims ? guest : host;
  const int seat = claimer.s()->m_LocalSeat, side = seat % 2;
  const CTableSupervisor before = *claimer.table();
  const int remaining = 13 - before.m_TrickIndex;
  std::vector<std::string> lines;
  int firstSelected = -1;
  host.answers["Claim"] = [&](CGameDialog& dialog) {
    auto& claim = static_cast<CClaimDlg&>(dialog);
    for (int i = 0; i < claim.mCombo()->count(); ++i) lines.push_back(claim.mCombo()->itemText(i).toStdString());
    firstSelected = claim.mCombo()->currentIndex();
    QImage image = claimer.frame->grab().toImage();
    QPainter painter(&image);
    painter.drawImage(claim.mapToGlobal(QPoint(0, 0)) - claimer.frame->mapToGlobal(QPoint(0, 0)), claim.grab().toImage());
    painter.end();
    image.save(ScreenshotPath("peer_claim_dialog"));
    claim.mCombo()->setCurrentIndex(claim.mCombo()->count() - 1);
    claim.mClick(1);
  };
  // Each window's first score dialog: its headings, and its table as it scored the deal.
  std::map<const QWidget*, std::pair<std::string, std::string>> headings;
  std::map<const QWidget*, CTableSupervisor> scored;
  for (const char* title : {"Duplicate Score", "Rubber Score"})
    host.answers[title] = [&](CGameDialog& dialog) {
      for (NetPeerWindow* w : {&host, &guest})
        if (dialog.parentWidget() == w->frame.get() && !headings.count(w->frame.get())) {
          headings[w->frame.get()] = {dialog.mText(1076).toStdString(), dialog.mText(1077).toStdString()};
          scored.emplace(w->frame.get(), *w->table());
        }
      roadtest::AnsweredWindow::usualAnswer(dialog);
    };
  // The users read each box a while before they answer it; the one asked sees all four hands
  // while the claim's question is open.
  NetPeerWindow& asked = &claimer == &host ? guest : host;
  boxes.holdMs = 1200;
  std::vector<bool> askedSaw;
  boxes.seen = [&](const std::string& text) {
    if (text.find(" is claiming ") == std::string::npos) return;
    for (int s = 0; s < 4; ++s) askedSaw.push_back(asked.doc->m_pGuiData->m_HandVisible[s]);
  };
  claimer.frame->mPostCommand(ID_CLAIM);
  // Nobody moves before the claimer has chosen his line.
  ASSERT_TRUE(host.waitFor([&] { return !lines.empty(); }, 10000)) << where();
  ASSERT_TRUE(playUntil([&] {
    return host.state() > DURING_CARDPLAY && guest.state() > DURING_CARDPLAY && headings.size() == 2;
  })) << where();
  ASSERT_EQ(int(lines.size()), remaining + 1) << ::testing::PrintToString(lines);
  EXPECT_EQ(firstSelected, 0) << "all the remaining tricks first";
  for (int i = 0; i <= remaining; ++i) EXPECT_EQ(lines[i].rfind(std::to_string(remaining - i) + "  (", 0), 0u) << lines[i];

  // Both tables credit the claimer's side with no more tricks, and score the deal as the line
  // for none said.
  ASSERT_EQ(scored.size(), 2u);
  for (NetPeerWindow* w : {&host, &guest}) {
    const CTableSupervisor& t = scored.at(w->frame.get());
    EXPECT_EQ(t.m_TricksWon[side], before.m_TricksWon[side]) << (w == &host ? "host" : "guest");
    EXPECT_EQ(t.m_TricksWon[0] + t.m_TricksWon[1], 13);
  }
  const CTableSupervisor& t = scored.at(claimer.frame.get());
  const int northSouth =
      NorthSouthScore(t.m_Declarer, t.m_ContractCall, t.m_TricksWon[t.m_Declarer % 2], t.m_Doubling, t.m_Vulnerable[0], t.m_Vulnerable[1]);
  const std::string score = ClaimScoreText(side == 0 ? northSouth : -northSouth);
  EXPECT_EQ(lines.back(), "0  (" + score + ")") << (t.m_Declarer % 2 == side ? "the claimer declared" : "the claimer defended");
  const std::string question = claimer.s()->m_SeatNames[seat] + " is claiming 0 tricks. For a score of: (" + score + ")";
  EXPECT_TRUE(std::any_of(boxes.texts.begin(), boxes.texts.end(),
                          [&](const std::string& text) { return text.rfind(question, 0) == 0; }))
      << question << "\n" << ::testing::PrintToString(boxes.texts);
  EXPECT_FALSE(boxes.saw("A computer player has denied your claim request."));
  EXPECT_EQ(askedSaw, std::vector<bool>(4, true)) << "the claimer's opponent is shown every hand";

  EXPECT_EQ(headings[host.frame.get()], std::make_pair(std::string("Your Score"), std::string("Opponent's Score")));
  EXPECT_EQ(headings[guest.frame.get()], std::make_pair(std::string("Opponent's Score"), std::string("Your Score")))
      << "West's own score is East-West's";

  // The claimed deal is done with at both tables, and the host's next deal is bid at both.
  ASSERT_TRUE(playUntil([&] { return nextDealBidAtBoth(before.m_Deal); })) << "the next deal's auction at both; " << where();
  for (int seat = 0; seat < 4; ++seat) EXPECT_EQ(host.table()->m_Deal.mHand(seat), guest.table()->m_Deal.mHand(seat));
  EXPECT_EQ(host.table()->m_Dealer, guest.table()->m_Dealer);
  EXPECT_EQ(host.s()->m_Refused + guest.s()->m_Refused, 0) << where();
  // The hands a claim showed the claimer's opponents are hidden again: each user sees only his own.
  for (NetPeerWindow* w : {&host, &guest})
    for (int seat = 0; seat < 4; ++seat)
      EXPECT_EQ(w->doc->m_pGuiData->m_HandVisible[seat], seat == w->s()->m_LocalSeat)
          << (w == &host ? "host" : "guest") << ", seat " << seat;
  // Nor does Show All (F5) turn the others' hands up in a peer session.
  for (NetPeerWindow* w : {&host, &guest}) {
    w->frame->mOnCommand(ID_SHOW_ALL);
    for (int seat = 0; seat < 4; ++seat)
      EXPECT_EQ(w->doc->m_pGuiData->m_HandVisible[seat], seat == w->s()->m_LocalSeat)
          << (w == &host ? "host" : "guest") << " after Show All, seat " << seat;
  }
}

INSTANTIATE_TEST_SUITE_P(EitherClaims, PeerClaimOnLoopback, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& i) { return i.param ? "GuestClaims" : "HostClaims"; });

#endif  // VIVAZE_SERVER_PROGRAM

}  // namespace
