// The commands of a deal in progress through the real window: the menu actions as the user
// chooses them, the bidding box's buttons, card plays as the view takes a click, and the
// windows they open, each photographed.

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QKeyEvent>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QPainter>
#include <QPointer>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>
#include <cstdlib>
#include <set>

#include "document/AnalysisTexts.h"
#include "document/DealActions.h"
#include "document/GameData.h"
#include "frame/dialogs/DealCommands.h"
#include "frame/dialogs/DealWindows.h"
#include "frame/dialogs/InterpretationWindows.h"
#include "frame/dialogs/SmallDealDialogs.h"
#include <QPlainTextEdit>
#include "bidding/BiddingEngine.h"
#include "core/StringTable.h"
#include "document/FrameCommands.h"
#include "tests/frame/RoadTestSupport.h"
#include "widgets/BiddingBox.h"
#include "widgets/ThinkingLoop.h"

namespace {

using roadtest::clickButton;

void shotOf(QWidget* w, const std::string& name) {
  QDir().mkpath(VIVAZE_SCREENSHOT_DIR);
  w->grab().save(QString::fromStdString(std::string(VIVAZE_SCREENSHOT_DIR) + "/deal-" + name + ".png"));
}

// The text of a PDF file, words separated by single blanks; empty without a PDF reader.
std::string pdfText(const std::string& path) {
  const QString gs = QStandardPaths::findExecutable("gs");
  if (gs.isEmpty()) return std::string();
  QProcess p;
  p.start(gs, {"-q", "-dNOPAUSE", "-dBATCH", "-sDEVICE=txtwrite", "-sOutputFile=-", QString::fromStdString(path)});
  p.waitForFinished(30000);
  return QString::fromUtf8(p.readAllStandardOutput()).simplified().toStdString();
}

const char* const kRankNames[13] = {"2", "3", "4", "5", "6", "7", "8", "9", "10", "J", "Q", "K", "A"};

struct Deal : roadtest::AnsweredWindow {
  std::unique_ptr<CDealCommands> commands;
  // A dialog of this issue's, handled when it shows (they are not game dialogs of the flow).
  std::function<bool(QWidget*)> onModal;

  // setUp changes the settings before the game starts.
  explicit Deal(bool everyone, const std::function<void(CTavik15Doc&)>& setUp = {}) {
    if (setUp) setUp(*doc);
    commands = std::make_unique<CDealCommands>(*doc, *frame, *view, *flow);
    // The windows of this test are answered by the test's own handler.
    auto mine = [this](CGameDialog& dlg) {
      if (onModal && onModal(&dlg)) onModal = nullptr;
    };
    for (const char* title : {"Double Dummy Search", "Par Contract", "Hand Evaluation (North)",
                              "Hand Evaluation (East)", "Hand Evaluation (South)", "Hand Evaluation (West)"})
      answers[title] = mine;
    // Every card is played by the test: none goes by itself.
    doc->m_pGuiData->m_AAutoPlaySingletons = false;
    if (everyone)
      startWithoutComputers();
    else
      clickPlay();
    EXPECT_TRUE(waitFor([&] { return flow->mBiddingBox() != nullptr && state() == START_OF_AUCTION; }, 20000));
  }
  ~Deal() override { commands.reset(); }
  // Calls made as the box's buttons make them.
  void call(TCall c) {
    ASSERT_TRUE(waitFor([&] { return flow->mBiddingBox() && !flow->mBusy() && table()->mIsHuman(table()->m_SeatOnTurn); },
                        30000));
    flow->mBiddingBox()->mMakeCall(c);
    pump(30);
  }
  void bidOneNotrump() {
    call(BID(1, NOTRUMP));
    for (int i = 0; i < 3; ++i) call(PASS);
    ASSERT_TRUE(waitFor([&] { return state() == START_OF_CARDPLAY && flow->mBiddingBox() == nullptr; }, 60000))
        << "state " << state() << ", box " << (flow->mBiddingBox() != nullptr) << ", calls " << table()->m_CallCount
        << ", busy " << flow->mBusy() << ", shown " << (shell.messages.m_Shown.empty() ? "" : shell.messages.m_Shown.back());
  }
  bool userToPlay() {
    return table() && (state() == START_OF_CARDPLAY || state() == DURING_CARDPLAY) && !view->mTrickShown() &&
           table()->mIsHuman(table()->m_SeatOnTurn) && doc->m_LastResult.m_NextCommand == CV_PLAY && !flow->mBusy();
  }
  // One card of the seat on turn, the lowest legal, as a click on it plays it.
  void play() {
    ASSERT_TRUE(waitFor([&] { return userToPlay() || view->mTrickShown(); }, 30000));
    if (view->mTrickShown()) {
      roadtest::click(view, QPoint(5, 5));
      ASSERT_TRUE(waitFor([&] { return userToPlay(); }, 30000));
    }
    CTableSupervisor& t = *table();
    const sHand& hand = t.m_CurrentDeal.mHand(t.m_SeatOnTurn);
    for (int suit = 0; suit < 4; ++suit)
      for (int bit = 1; bit <= 4096; bit <<= 1)
        if ((hand.m_holdings[suit] & bit) && t.mIsLegalPlay(sCard{suit, bit})) {
          view->mPlayCard(sCard{suit, bit});
          pump(20);
          return;
        }
  }
  int played() { return 4 * table()->m_TrickIndex + table()->m_CardInTrick; }
  // Until the user is to play, going past each finished trick the table shows (it waits for a
  // click); false when the user does not come to play within the time.
  bool toUsersTurn(int timeoutMs) {
    for (int trick = 0; trick < 14; ++trick) {
      if (!waitFor([&] { return userToPlay() || view->mTrickShown() || state() > DURING_CARDPLAY; }, timeoutMs))
        return false;
      if (!view->mTrickShown()) return userToPlay();
      roadtest::click(view, QPoint(5, 5));
      pump(20);
    }
    return false;
  }
};

TEST(DealCommands, AClaimByEachSideCreditsThatSide) {
  for (int side = 0; side < 2; ++side) {
    SCOPED_TRACE(side);
    Deal d(true);
    d.bidOneNotrump();
    for (int guard = 0; guard < 40 && (d.table()->m_TrickIndex < 2 || !d.userToPlay() ||
                                       ClaimingPartnership(*d.table()) != side);
         ++guard)
      d.play();
    ASSERT_EQ(ClaimingPartnership(*d.table()), side);
    const int before = d.table()->m_TricksWon[side];
    const int other = d.table()->m_TricksWon[1 - side];
    const int left = 13 - d.table()->m_TrickIndex;
    d.shell.messages.m_Yes = true;
    // Triggered without running the events after it: the deal's next stage waits until the
    // tricks are read.
    QAction* claim = d.action(ID_CLAIM);
    ASSERT_TRUE(claim->isEnabled());
    claim->trigger();
    // The question named the number the solver gave; the side on turn got it, the others the rest.
    ASSERT_FALSE(d.shell.messages.m_Shown.empty());
    const std::string& question = d.shell.messages.m_Shown.back();
    EXPECT_NE(question.find("claim"), std::string::npos) << question;
    const int got = d.table()->m_TricksWon[side] - before;
    EXPECT_EQ(got + d.table()->m_TricksWon[1 - side] - other, left);
    EXPECT_EQ(question, ClaimQuestion(got));
    EXPECT_EQ(d.state(), END_OF_CARDPLAY);
    EXPECT_TRUE(d.waitFor([&] { return d.saw("Deal Complete"); }, 10000));
    EXPECT_FALSE(d.refusedStepShown());
  }
}

// A claim accepted while the user takes his time over the Deal Complete dialog: the dialog opens
// once, and the next deal's auction is in the user's hands, no dialog left over it.
TEST(DealCommands, AClaimThenTheNextDealOpensDealCompleteOnce) {
  // Rubber scoring: no replay of the board follows, with its own Deal Complete.
  Deal d(true, [](CTavik15Doc& doc) {
    doc.m_pGameData->m_ScoringMethod = 1;
    doc.m_pGameData->m_ScoreMethod = 1;
  });
  d.bidOneNotrump();
  for (int i = 0; i < 8; ++i) d.play();
  ASSERT_TRUE(d.toUsersTurn(30000));
  int opened = 0;
  auto real = d.flow->m_Dialogs.m_DealComplete;
  ASSERT_TRUE(real);
  d.flow->m_Dialogs.m_DealComplete = [&opened, real](CTavik15Doc& doc) {
    ++opened;
    return real(doc);
  };
  // The user reads the dialog for half a second before scoring.
  int ticks = 0;
  d.answers["Deal Complete"] = [&ticks](CGameDialog& dlg) {
    if (++ticks % 25 == 0) roadtest::AnsweredWindow::usualAnswer(dlg);
  };
  d.shell.messages.m_Yes = true;
  const int firstDeal = d.table()->m_DealIndex;
  ASSERT_TRUE(d.run(ID_CLAIM));
  ASSERT_TRUE(d.waitFor([&] {
    return d.table() && d.table()->m_DealIndex != firstDeal && d.flow->mBiddingBox() && d.state() == START_OF_AUCTION;
  }, 30000));
  d.pump(800);
  EXPECT_EQ(opened, 1);
  EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
  const int calls = d.table()->m_CallCount;
  d.call(PASS);
  EXPECT_EQ(d.table()->m_CallCount, calls + 1) << "the box takes the user's call";
  EXPECT_FALSE(d.refusedStepShown());
}

// Return To Main Menu in the middle of a rubber asks first: No leaves the deal and the rubber's
// score as they were, Yes ends the game.
TEST(DealCommands, ReturnToMainMenuInARubberAsksBeforeEndingTheGame) {
  Deal d(true, [](CTavik15Doc& doc) {
    doc.m_pGameData->m_ScoringMethod = 1;
    doc.m_pGameData->m_ScoreMethod = 1;
  });
  ASSERT_EQ(d.table()->m_ScoreMethod, 1);
  // The first deal: 1NT, a few cards, then the claim, scored.
  d.bidOneNotrump();
  for (int i = 0; i < 4; ++i) d.play();
  ASSERT_TRUE(d.toUsersTurn(30000));
  d.shell.messages.m_Yes = true;
  const int firstDeal = d.table()->m_DealIndex;
  ASSERT_TRUE(d.run(ID_CLAIM));
  ASSERT_TRUE(d.waitFor([&] {
    return d.table() && d.table()->m_DealIndex != firstDeal && d.flow->mBiddingBox() && d.state() == START_OF_AUCTION;
  }, 30000));
  const sRubberScore rubber = d.table()->mGetRubberScore();
  ASSERT_EQ(rubber.m_DealsPlayed, 1) << "the first deal was scored";
  d.call(PASS);
  const int calls = d.table()->m_CallCount;
  const CTableSupervisor* table = d.table();

  // No: the deal goes on with the rubber's score.
  d.shell.messages.m_Yes = false;
  const std::size_t shownBefore = d.shell.messages.m_Shown.size();
  d.frame->mAction(ID_RETURN_TO_MAIN_MENU)->trigger();
  d.pump(300);
  ASSERT_GT(d.shell.messages.m_Shown.size(), shownBefore);
  EXPECT_EQ(d.shell.messages.m_Shown.back(), "Are you sure you want to abandon the current game?");
  ASSERT_EQ(d.table(), table);
  EXPECT_EQ(d.doc->m_pGameData->m_ScreenState, 3);
  EXPECT_EQ(d.table()->m_CallCount, calls);
  EXPECT_TRUE(d.table()->mGetRubberScore() == rubber);
  ASSERT_NE(d.flow->mBiddingBox(), nullptr);
  d.call(PASS);
  EXPECT_EQ(d.table()->m_CallCount, calls + 1) << "the auction goes on";

  // Yes: the game is abandoned.
  d.shell.messages.m_Yes = true;
  d.frame->mAction(ID_RETURN_TO_MAIN_MENU)->trigger();
  EXPECT_TRUE(d.waitFor([&] { return d.doc->m_pGameData->m_ScreenState == 0 && d.table() == nullptr; }, 10000));
  EXPECT_EQ(d.flow->mBiddingBox(), nullptr);
}

TEST(DealCommands, AConcessionAnsweredNoLeavesTheDeal) {
  Deal d(true);
  d.bidOneNotrump();
  for (int i = 0; i < 5; ++i) d.play();
  d.shell.messages.m_Yes = false;
  const int before = d.played();
  ASSERT_TRUE(d.run(ID_CLAIM));
  EXPECT_EQ(d.state(), DURING_CARDPLAY);
  EXPECT_EQ(d.played(), before);
}

TEST(DealCommands, TakeBackAndForwardAcrossTricksAndIntoTheAuction) {
  Deal d(true);
  d.bidOneNotrump();
  EXPECT_FALSE(d.action(ID_FORWARD)->isEnabled()) << "nothing recorded ahead";
  for (int i = 0; i < 6; ++i) d.play();
  ASSERT_EQ(d.played(), 6);
  ASSERT_TRUE(d.run(ID_TAKE_BACK));
  EXPECT_EQ(d.played(), 5);
  // Forward gives the same card again.
  const sCard again = d.table()->m_Plays(1, 1);
  ASSERT_TRUE(d.run(ID_FORWARD));
  EXPECT_EQ(d.played(), 6);
  EXPECT_EQ(d.table()->m_Plays(1, 1), again);
  while (d.played() > 0) ASSERT_TRUE(d.run(ID_TAKE_BACK));
  // The first card taken back returns to the auction: the bidding box comes back.
  ASSERT_TRUE(d.run(ID_TAKE_BACK));
  EXPECT_EQ(d.state(), DURING_AUCTION);
  ASSERT_NE(d.flow->mBiddingBox(), nullptr);
  EXPECT_TRUE(d.flow->mBiddingBox()->isVisible());
  while (d.state() > START_OF_AUCTION) ASSERT_TRUE(d.run(ID_TAKE_BACK));
  EXPECT_FALSE(d.action(ID_TAKE_BACK)->isEnabled()) << "nothing before the first call";
  EXPECT_FALSE(d.refusedStepShown());
  // The auction again, forward from the recorded calls.
  ASSERT_TRUE(d.run(ID_FORWARD));
  EXPECT_EQ(d.table()->m_CallCount, 1);
  EXPECT_EQ(d.table()->m_Calls[0], BID(1, NOTRUMP));
}

TEST(DealCommands, TakeBackAgainstTheComputerReturnsToTheUsersCard) {
  Deal d(false);
  // South passes throughout; the computers bid.
  for (int i = 0; i < 40 && d.state() <= DURING_AUCTION; ++i) {
    if (!d.waitFor([&] { return d.state() > DURING_AUCTION || (d.flow->mBiddingBox() && !d.flow->mBusy() &&
                                                                d.table()->mIsHuman(d.table()->m_SeatOnTurn)); },
                   60000))
      break;
    if (d.state() > DURING_AUCTION) break;
    d.flow->mBiddingBox()->mMakeCall(PASS);
    d.pump(30);
  }
  if (d.table()->m_ContractCall < 16) GTEST_SKIP() << "passed out";
  ASSERT_TRUE(d.waitFor([&] { return d.state() >= START_OF_CARDPLAY; }, 30000));
  // Two of the user's cards, when the user has cards to play (not the dummy of a computer).
  for (int n = 0; n < 2; ++n) {
    if (!d.waitFor([&] { return d.userToPlay() || d.view->mTrickShown() || d.state() > DURING_CARDPLAY; }, 60000))
      GTEST_SKIP() << "the user plays no card in this deal";
    d.play();
  }
  if (!d.toUsersTurn(60000)) GTEST_SKIP() << "the user plays no card in this deal";
  const int before = d.played();
  ASSERT_TRUE(d.run(ID_TAKE_BACK));
  EXPECT_LT(d.played(), before);
  EXPECT_TRUE(d.table()->mIsHuman(d.table()->m_SeatOnTurn));
  EXPECT_FALSE(d.refusedStepShown());
}

TEST(DealCommands, AutobidThenAutoplayFinishesTheDeal) {
  Deal d(false);
  ASSERT_TRUE(d.waitFor([&] { return d.action(ID_AUTOBID_CONTRACT)->isEnabled(); }, 30000));
  ASSERT_TRUE(d.run(ID_AUTOBID_CONTRACT));
  ASSERT_TRUE(d.waitFor([&] { return d.state() > COMPUTER_CONDUCTED_AUCTION || d.saw("Deal Complete"); }, 120000))
      << "the computer made every call";
  EXPECT_GE(d.table() ? d.table()->m_CallCount : 4, 4);
  if (d.state() >= START_OF_CARDPLAY && d.state() <= DURING_CARDPLAY) {
    d.shell.messages.m_Yes = true;  // quick: no pause after each trick
    ASSERT_TRUE(d.waitFor([&] { return d.action(ID_AUTOPLAY_REST_OF_DEAL)->isEnabled(); }, 30000));
    ASSERT_TRUE(d.run(ID_AUTOPLAY_REST_OF_DEAL));
    // The user's own hand stays face up while the computer plays it for him.
    int hidden = 0;
    ASSERT_TRUE(d.waitFor(
        [&] {
          if (d.state() >= START_OF_CARDPLAY && d.state() <= DURING_CARDPLAY && !d.doc->m_pGuiData->m_HandVisible[SOUTH])
            ++hidden;
          return d.saw("Deal Complete");
        },
        240000))
        << "the computer played every card";
    EXPECT_EQ(hidden, 0) << "South's hand was turned face down during the autoplay";
  }
  EXPECT_FALSE(d.refusedStepShown());
}

// North declares 3NT, chosen in the Start Bidding dialog's Specify Contract (the play starts
// without the Contract dialog): the user's South is dummy and the user plays North's cards. What the table draws is watched from the contract
// to Deal Complete: South's hand is never face down, before the lead, in the play or while quick
// autoplay plays both hands for the user, and North's is face up once the user plays it.
TEST(DealCommands, TheUsersHandStaysFaceUpWhenPartnerDeclaresThroughQuickAutoplay) {
  roadtest::AnsweredWindow w;
  CDealCommands commands(*w.doc, *w.frame, *w.view, *w.flow);
  w.doc->m_pGuiData->m_AAutoPlaySingletons = false;
  w.answers["Start Bidding"] = [](CGameDialog& d) { d.mClick(1139); };
  w.answers["Specify Contract"] = [](CGameDialog& d) {
    static_cast<QComboBox*>(d.mControl(1190))->setCurrentIndex(NORTH);
    static_cast<QComboBox*>(d.mControl(1143))->setCurrentIndex(2);
    static_cast<QComboBox*>(d.mControl(1189))->setCurrentIndex(NOTRUMP);
    d.mClick(1);
  };
  w.shell.messages.m_Yes = true;  // quick autoplay: no pause after each trick
  struct Seen {
    int southHidden = 0, northHidden = 0, looks = 0;
  } beforeLead, inPlay, inAutoplay;
  bool autoplay = false;
  auto look = [&] {
    const int s = w.state();
    if (s < START_OF_CARDPLAY || s > DURING_CARDPLAY || w.saw("Deal Complete")) return;
    const auto& drawn = w.view->mLook().m_HandVisible;
    Seen& seen = autoplay ? inAutoplay : (s == START_OF_CARDPLAY ? beforeLead : inPlay);
    ++seen.looks;
    seen.southHidden += drawn[SOUTH] ? 0 : 1;
    if (s == DURING_CARDPLAY) seen.northHidden += drawn[NORTH] ? 0 : 1;
  };
  w.clickPlay();
  ASSERT_TRUE(w.waitFor(
      [&] {
        look();
        return w.state() >= START_OF_CARDPLAY && w.table()->m_Declarer == NORTH;
      },
      30000))
      << "state " << w.state() << ", dialogs " << w.seen.size();
  if (w.state() == START_OF_CARDPLAY) shotOf(w.frame.get(), "partner-declares-before-the-lead");
  // East leads; then the user plays North's (and South's) cards: two of them, then quick autoplay.
  for (int n = 0; n < 2; ++n) {
    ASSERT_TRUE(w.waitFor(
        [&] {
          look();
          if (w.view->mTrickShown()) roadtest::click(w.view, QPoint(5, 5));
          return w.state() == DURING_CARDPLAY && !w.flow->mBusy() && !w.view->mTrickShown() &&
                 w.table()->mIsHuman(w.table()->m_SeatOnTurn) && w.doc->m_LastResult.m_NextCommand == CV_PLAY;
        },
        60000));
    CTableSupervisor& t = *w.table();
    const sHand& hand = t.m_CurrentDeal.mHand(t.m_SeatOnTurn);
    bool played = false;
    for (int suit = 0; suit < 4 && !played; ++suit)
      for (int bit = 1; bit <= 4096 && !played; bit <<= 1)
        if ((hand.m_holdings[suit] & bit) && t.mIsLegalPlay(sCard{suit, bit})) {
          w.view->mPlayCard(sCard{suit, bit});
          played = true;
        }
    w.pump(30);
  }
  ASSERT_TRUE(w.waitFor(
      [&] {
        look();
        return w.action(ID_AUTOPLAY_REST_OF_DEAL)->isEnabled();
      },
      30000));
  autoplay = true;
  ASSERT_TRUE(w.run(ID_AUTOPLAY_REST_OF_DEAL));
  bool shot = false;
  ASSERT_TRUE(w.waitFor(
      [&] {
        look();
        if (!shot && w.table() && w.table()->m_TrickIndex >= 5) {
          shotOf(w.frame.get(), "partner-declares-quick-autoplay");
          shot = true;
        }
        return w.saw("Deal Complete");
      },
      240000))
      << "the computer played every card";
  EXPECT_GT(beforeLead.looks, 0);
  EXPECT_GT(inAutoplay.looks, 0);
  EXPECT_EQ(beforeLead.southHidden, 0) << "South face down before the lead";
  EXPECT_EQ(inPlay.southHidden, 0) << "South face down in the play";
  EXPECT_EQ(inPlay.northHidden, 0) << "North, which the user plays, face down in the play";
  EXPECT_EQ(inAutoplay.southHidden, 0) << "South face down during quick autoplay";
  EXPECT_EQ(inAutoplay.northHidden, 0) << "North face down while the computer plays it for the user";
  EXPECT_FALSE(w.refusedStepShown());
}

// The Contract dialog after the auction stands by the bidding box, under the final auction and
// clear of the side hands (it stood over East's).
TEST(DealCommands, TheContractDialogStandsByTheBoxClearOfTheSideHands) {
  QRect dialog, box;
  std::array<QRect, 4> hands;
  // Every hand face up, so that each has its full place on the table.
  Deal d(true, [](CTavik15Doc& doc) {
    for (int seat = 0; seat < 4; ++seat) doc.m_pGuiData->m_ShowHand[seat] = true;
  });
  d.answers["Contract"] = [&](CGameDialog& dlg) {
    dialog = dlg.frameGeometry();
    if (CBiddingBoxDlg* b = d.flow->mBiddingBox()) box = QRect(b->mapToGlobal(QPoint(0, 0)), b->size());
    for (int seat = 0; seat < 4; ++seat) {
      const sPixelRect r = d.view->mGraphics().mGetHandRect(seat);
      hands[seat] = QRect(d.view->mapToGlobal(QPoint(r.left, r.top)), QSize(r.width(), r.height()));
    }
    roadtest::AnsweredWindow::usualAnswer(dlg);
  };
  d.bidOneNotrump();
  ASSERT_TRUE(dialog.isValid() && box.isValid()) << "the Contract dialog was shown over the box";
  EXPECT_EQ(dialog.topLeft(), box.topLeft() + QPoint(40, 220));
  for (int seat : {EAST, WEST}) EXPECT_FALSE(dialog.intersects(hands[seat])) << "over the hand of seat " << seat;
}

TEST(DealCommands, ForceABidPutsTheBoxInItsPickingMode) {
  Deal d(true);
  d.call(BID(1, CLUBS));
  ASSERT_TRUE(d.run(ID_FORCE_BID));
  EXPECT_TRUE(d.doc->m_pGuiData->m_ForceCallMode);
  EXPECT_TRUE(d.shown("Please, click on top of the bid you want to change (force) !"));
  EXPECT_FALSE(d.action(ID_FORCE_BID)->isEnabled()) << "once at a time";
}

TEST(DealCommands, TheLastTrickAndTheReviewWindows) {
  Deal d(true);
  d.bidOneNotrump();
  EXPECT_FALSE(d.action(ID_DISPLAY_LAST_TRICK)->isEnabled()) << "before the first card";
  for (int i = 0; i < 9; ++i) d.play();
  ASSERT_TRUE(d.run(ID_DISPLAY_LAST_TRICK));
  CLastTrickDlg* last = d.commands->mLastTrickWindow();
  ASSERT_NE(last, nullptr);
  const auto expected = LastTrickTexts(*d.table(), d.doc->m_pGuiData->m_Rotation);
  EXPECT_EQ(last->mText(1655).toStdString(), expected[0]);
  EXPECT_EQ(last->mText(1658).toStdString(), expected[3]);
  EXPECT_FALSE(expected[0].empty());
  shotOf(last, "last-trick");
  // It follows the play.
  for (int i = 0; i < 4; ++i) d.play();
  d.pump(400);
  EXPECT_EQ(last->mText(1656).toStdString(), LastTrickTexts(*d.table(), d.doc->m_pGuiData->m_Rotation)[1]);
  ASSERT_TRUE(d.run(ID_DISPLAY_LAST_TRICK));
  EXPECT_EQ(d.commands->mLastTrickWindow(), last) << "the same window again";

  ASSERT_TRUE(d.run(ID_REVIEW_BIDDING));
  auto* auction = qobject_cast<CReviewBiddingDlg*>(d.commands->mAuctionReview());
  ASSERT_NE(auction, nullptr);
  ASSERT_FALSE(auction->mGrid()->mRows().empty());
  const int dealer = d.table()->m_Dealer;
  EXPECT_EQ(auction->mGrid()->mRows()[0].m_Cells[ReviewColumnOfSeat(dealer)].m_Text, "1NT");
  shotOf(auction, "auction-review");
  ASSERT_TRUE(d.run(ID_REVIEW_PLAY));
  auto* play = qobject_cast<CReviewPlayDlg*>(d.commands->mPlayReview());
  ASSERT_NE(play, nullptr);
  EXPECT_EQ(play->mGrid()->mRows().size(), 4u);  // three tricks and the running one
  shotOf(play, "play-review");
}

TEST(DealCommands, TheDoubleDummySearchMatchesTheSolverAndStops) {
  Deal d(true);
  d.bidOneNotrump();
  for (int i = 0; i < 30; ++i) d.play();
  sTsHelperArrays own;
  CTableSupervisor copy(*d.table());
  const sBestCard best = copy.ComputeDoubleDummyAnalysis(own);
  const sOptimalCards all = copy.ComputeOptimalCards(own);
  int phase = 0;
  std::string quick, elaborate;
  d.onModal = [&](QWidget* w) {
    auto* dlg = qobject_cast<CDoubleDummySearchDlg*>(w);
    if (!dlg) return false;
    clickButton(static_cast<QPushButton*>(dlg->mButton(2495)));
    quick = dlg->mText(2497).toStdString();
    EXPECT_FALSE(dlg->mIsEnabled(2495));
    EXPECT_TRUE(dlg->mIsEnabled(2496));
    clickButton(static_cast<QPushButton*>(dlg->mButton(2496)));
    elaborate = dlg->mText(2497).toStdString();
    shotOf(dlg, "double-dummy");
    phase = 1;
    dlg->reject();
    return true;
  };
  ASSERT_TRUE(d.run(ID_DOUBLE_DUMMY_SEARCH));
  ASSERT_TRUE(d.waitFor([&] { return phase == 1; }, 60000));
  EXPECT_EQ(quick, QuickSearchText(best, false));
  EXPECT_EQ(elaborate, ElaborateSearchText(best, all, false));
  EXPECT_NE(quick.find("Single Best Card:"), std::string::npos) << quick;

  // A search stopped by Cancel ends at once and names no card.
  d.onModal = [&](QWidget* w) {
    auto* dlg = qobject_cast<CDoubleDummySearchDlg*>(w);
    if (!dlg) return false;
    QTimer::singleShot(0, [] { CAnalysisRun::CancelRunning(); });
    clickButton(static_cast<QPushButton*>(dlg->mButton(2498)));
    elaborate = dlg->mText(2497).toStdString();
    phase = 2;
    dlg->reject();
    return true;
  };
  ASSERT_TRUE(d.run(ID_DOUBLE_DUMMY_SEARCH));
  ASSERT_TRUE(d.waitFor([&] { return phase == 2; }, 60000));
  EXPECT_TRUE(elaborate == SearchStoppedText() || elaborate.find("Single Best Card:") == 0) << elaborate;
}

TEST(DealCommands, TheParContractOfTheDealMatchesTheSolver) {
  Deal d(true);
  d.bidOneNotrump();
  sTsHelperArrays own;
  CTableSupervisor copy(*d.table());
  const sParContractResult par = copy.mComputeParContract(own);
  d.shell.messages.m_Yes = true;
  bool shown = false;
  std::map<int, std::string> texts;
  d.onModal = [&](QWidget* w) {
    auto* dlg = qobject_cast<CParContractDlg*>(w);
    if (!dlg || !dlg->mIsEnabled(2)) return false;  // still computing
    for (int id : {2463, 2465, 2466, 2468, 2313, 2332}) texts[id] = dlg->mText(id).toStdString();
    shotOf(dlg, "par-contract");
    shown = true;
    dlg->reject();
    return true;
  };
  ASSERT_TRUE(d.run(ID_ANALYZE_PAR_CONTRACT));
  ASSERT_TRUE(d.waitFor([&] { return shown; }, 120000));
  auto expected = ParContractTexts(par);
  for (const auto& [id, text] : texts) EXPECT_EQ(text, expected[id]) << id;
}

TEST(DealCommands, TheHandEvaluationOfTheSeatOnTurn) {
  Deal d(true);
  bool shown = false;
  d.onModal = [&](QWidget* w) {
    auto* dlg = qobject_cast<CHandEvaluationDlg*>(w);
    if (!dlg) return false;
    const int seat = d.table()->m_SeatOnTurn;
    const char* const names[4] = {"North", "East", "South", "West"};
    EXPECT_EQ(dlg->windowTitle().toStdString(), std::string("Hand Evaluation (") + names[seat] + ")");
    EXPECT_EQ(dlg->mText(1178).toInt(), d.table()->m_CurrentDeal.mHand(seat).mHCP());
    EXPECT_EQ(dlg->mText(1188).toInt(), dlg->mText(1178).toInt() + dlg->mText(1183).toInt() + dlg->mText(1054).toInt());
    dlg->mChooseTopic(1);
    shotOf(dlg, "hand-evaluation");
    shown = true;
    dlg->accept();
    return true;
  };
  ASSERT_TRUE(d.run(ID_EVALUATE_HAND));
  EXPECT_TRUE(d.waitFor([&] { return shown; }, 10000));
}

// Qt's print dialog, answered as the user does once it shows: what it offered first, then the
// PDF file typed in and Print pressed.
struct PrintDialogAnswer {
  std::string file;   // the PDF file to print to
  std::string shot;   // the screenshot's name
  std::string offeredPrinter, offeredFile;
  bool answered = false;
  QTimer timer;
  PrintDialogAnswer(std::string pdf, std::string name) : file(std::move(pdf)), shot(std::move(name)) {
    QObject::connect(&timer, &QTimer::timeout, [this] {
      auto* dlg = qobject_cast<QPrintDialog*>(QApplication::activeModalWidget());
      if (answered || !dlg || !dlg->isVisible()) return;
      answered = true;
      if (auto* printers = dlg->findChild<QComboBox*>("printers")) offeredPrinter = printers->currentText().toStdString();
      auto* name = dlg->findChild<QLineEdit*>("filename");
      if (name) offeredFile = name->text().toStdString();
      shotOf(dlg, shot);
      if (name) name->setText(QString::fromStdString(file));
      dlg->accept();
    });
    timer.start(50);
  }
};

TEST(DealCommands, ADealIsPrintedToPdfWithTheTablesDeclarer) {
  Deal d(true);
  d.bidOneNotrump();
  for (int i = 0; i < 5; ++i) d.play();
  // The hands turned on the screen: the printed declarer is still the table's.
  d.doc->m_pGuiData->m_Rotation = 2;
  QTemporaryDir dir;
  PrintDialogAnswer dialog(dir.path().toStdString() + "/deal.pdf", "print-dialog");
  ASSERT_TRUE(d.run(ID_PRINT_DEAL_INFORMATION));
  ASSERT_TRUE(dialog.answered) << "the print dialog showed";
  // A machine without a printer: the dialog offers the PDF file in the user's folder.
  if (QPrinterInfo::availablePrinters().isEmpty()) {
    EXPECT_EQ(dialog.offeredPrinter, "Print to File (PDF)");
    EXPECT_EQ(dialog.offeredFile, d.doc->m_pGameData->m_UserFolder + "Deal Information.pdf");
  }
  EXPECT_TRUE(d.shell.messages.m_Shown.empty() ||
              d.shell.messages.m_Shown.back().find("error while attempting to print") == std::string::npos);
  ASSERT_TRUE(QFile::exists(QString::fromStdString(dialog.file)));
  const std::string text = pdfText(dialog.file);
  if (text.empty()) GTEST_SKIP() << "no PDF reader";
  const char* const names[4] = {"North", "East", "South", "West"};
  EXPECT_NE(text.find("Deal Information"), std::string::npos) << text;
  EXPECT_NE(text.find(std::string("by ") + names[d.table()->m_Declarer]), std::string::npos) << text;
  EXPECT_NE(text.find("Contract: 1 Notrump"), std::string::npos) << text;
  EXPECT_NE(text.find("1NT"), std::string::npos) << text;
  // The hands as dealt, each card of them, though five cards are already played.
  for (int seat : {NORTH, SOUTH}) {
    const sHand& hand = d.table()->m_Deal.mGetHand(seat);
    for (int suit = 3; suit >= 0; --suit) {
      std::string line = std::string("CDHS").substr(suit, 1) + ":";
      for (int rank = 12; rank >= 0; --rank)
        if (hand.m_holdings[suit] & (1 << rank)) line += " " + std::string(kRankNames[rank]);
      EXPECT_NE(text.find(line), std::string::npos) << names[seat] << " " << line << " in " << text;
    }
  }
}

// Copy New Deal Number puts the number as the user reads it on the clipboard, with nothing
// before it; Copy Old Deal Number the plain old-style number.
TEST(DealCommands, TheDealNumbersAreCopiedInTheFormTheUserReads) {
  Deal d(true);
  QApplication::clipboard()->clear();
  ASSERT_TRUE(d.run(ID_COPY_NEW_DEAL_NUMBER));
  const std::string copied = QApplication::clipboard()->text().toStdString();
  EXPECT_EQ(copied, NewDealNumberText(d.table()->mGetNewDealNumber()));
  EXPECT_EQ(copied.size(), 35u) << copied;
  EXPECT_EQ(copied.rfind("N", 0), 0u) << copied;
  EXPECT_EQ(CVectorOfDigits(copied), d.table()->mGetNewDealNumber()) << "the copied number reads back as the deal's";
}

// A print that does not start, cancelled or refused by the printer, tells the user so and
// prints nothing.
TEST(DealCommands, APrintThatFailsShowsTheErrorMessage) {
  Deal d(true);
  QTemporaryDir dir;
  const std::string unwritable = dir.path().toStdString() + "/no such folder/deal.pdf";
  const std::pair<const char*, std::function<bool(QPrinter&)>> cases[] = {
      {"cancelled", [](QPrinter&) { return false; }},
      {"an unwritable file",
       [&](QPrinter& p) {
         p.setOutputFormat(QPrinter::PdfFormat);
         p.setOutputFileName(QString::fromStdString(unwritable));
         return true;
       }},
  };
  for (const auto& [name, dialog] : cases) {
    SCOPED_TRACE(name);
    d.shell.messages.m_Shown.clear();
    d.commands->m_PrintDialog = dialog;
    ASSERT_TRUE(d.run(ID_PRINT_DEAL_INFORMATION));
    ASSERT_EQ(d.shell.messages.m_Shown.size(), 1u);
    EXPECT_EQ(d.shell.messages.m_Shown[0],
              "There was an error while attempting to print. Please make sure your printer is connected and setup "
              "correctly.");
    EXPECT_FALSE(QFile::exists(QString::fromStdString(unwritable)));
  }
  EXPECT_EQ(d.state(), START_OF_AUCTION) << "the deal goes on";
}

void key(QWidget* w, int k, const QString& text = QString()) {
  QKeyEvent press(QEvent::KeyPress, k, Qt::NoModifier, text);
  QApplication::sendEvent(w, &press);
  QKeyEvent release(QEvent::KeyRelease, k, Qt::NoModifier, text);
  QApplication::sendEvent(w, &release);
}

TEST(DealCommands, AWholeDealPlayedWithTheKeyboardAlone) {
  Deal d(true);
  // The auction: the keys go to the bidding box. 1NT, then three passes.
  auto typeCall = [&](std::initializer_list<std::pair<int, QString>> keys) {
    ASSERT_TRUE(d.waitFor([&] { return d.flow->mBiddingBox() && !d.flow->mBusy(); }, 20000));
    const int before = d.table()->m_CallCount;
    for (const auto& [k, t] : keys) key(d.view, k, t);
    key(d.view, Qt::Key_Return);
    d.pump(30);
    EXPECT_EQ(d.table()->m_CallCount, before + 1);
  };
  typeCall({{Qt::Key_1, "1"}, {Qt::Key_N, "n"}});
  EXPECT_EQ(d.table()->m_Calls[0], BID(1, NOTRUMP));
  for (int i = 0; i < 3; ++i) typeCall({{Qt::Key_P, "p"}});
  ASSERT_TRUE(d.waitFor([&] { return d.state() == START_OF_CARDPLAY && d.flow->mBiddingBox() == nullptr; }, 20000));
  // The play: Down chooses a card that may be played, Enter plays it; a key removes a trick.
  bool shot = false;
  for (int guard = 0; guard < 400 && d.state() <= DURING_CARDPLAY; ++guard) {
    d.waitFor([&] { return d.userToPlay() || d.view->mTrickShown() || d.state() > DURING_CARDPLAY; }, 20000);
    // The last trick's cards go by themselves.
    if (d.state() > DURING_CARDPLAY || (d.table()->m_TrickIndex == 12 && !d.view->mTrickShown())) break;
    const int before = d.played();
    key(d.view, Qt::Key_Down);
    if (!shot && d.table()->m_TrickIndex == 3) {
      d.pump(100);
      shotOf(d.frame.get(), "keyboard-choice");
      shot = true;
    }
    EXPECT_TRUE(d.view->mLook().m_HintShown) << "the chosen card is shown";
    key(d.view, Qt::Key_Return);
    d.pump(20);
    // The card chosen was played (in the last trick the remaining cards may follow by themselves).
    ASSERT_TRUE(d.state() > DURING_CARDPLAY || d.played() >= before + 1) << "trick " << d.table()->m_TrickIndex;
  }
  ASSERT_TRUE(d.waitFor([&] { return d.state() > DURING_CARDPLAY; }, 30000));
  EXPECT_EQ(d.table()->m_TricksWon[0] + d.table()->m_TricksWon[1], 13);
  // The last trick goes with a key too, and the deal is complete.
  d.waitFor([&] { return d.view->mTrickShown(); }, 5000);
  if (d.view->mTrickShown()) key(d.view, Qt::Key_Space);
  EXPECT_TRUE(d.waitFor([&] { return d.saw("Deal Complete"); }, 20000));
  EXPECT_FALSE(d.refusedStepShown());
}

// The arrow keys walk through the cards the user may play, and the card chosen stands raised out
// of the hand until Escape drops the choice.
TEST(DealCommands, TheArrowKeysChooseAPlayableCardAndRaiseIt) {
  Deal d(true);
  d.bidOneNotrump();
  for (int guard = 0; guard < 8; ++guard) {
    ASSERT_TRUE(d.toUsersTurn(30000));
    if (d.table()->m_SeatOnTurn == SOUTH) break;
    d.play();
  }
  ASSERT_EQ(d.table()->m_SeatOnTurn, SOUTH);
  // At a table of four people the hands are hidden: South's is turned up.
  d.doc->m_pGuiData->m_HandVisible[SOUTH] = true;
  d.view->mLook().m_HandVisible[SOUTH] = true;
  d.doc->m_pGuiData->m_FullRedraw = true;
  d.pump(100);
  // South's hand and the table just above it, seen between two flashes of the chosen card: only
  // its standing raised changes the picture.
  const sPixelRect hand = d.view->mGraphics().mGetHandRect(SOUTH);
  const int reach = d.view->mGraphics().mCardHeight() / 6;
  const QRect strip(hand.left, hand.top - reach, hand.width(), hand.height() + reach);
  auto stripNow = [&] {
    d.view->mLook().m_BlinkPhase = 0;
    d.view->repaint();
    return d.view->grab(strip).toImage();
  };
  const QImage before = stripNow();
  const CTableSupervisor& t = *d.table();
  const sHand& held = t.m_CurrentDeal.mHand(SOUTH);
  int legal = 0;
  for (int suit = 0; suit < 4; ++suit)
    for (int bit = 1; bit <= 4096; bit <<= 1)
      if ((held.m_holdings[suit] & bit) && t.mIsLegalPlay(sCard{suit, bit})) ++legal;
  // Right walks toward the deuce and on to the next suit: thirteen presses meet every card.
  std::set<std::pair<int, int>> chosen;
  for (int press = 0; press < 13; ++press) {
    key(d.view, Qt::Key_Right);
    const sTableLook& look = d.view->mLook();
    ASSERT_TRUE(look.m_HintShown) << "a card is chosen";
    const sCard card{look.m_HintSuit, look.m_HintRank};
    EXPECT_TRUE(held.m_holdings[card.m_suit] & card.m_mask) << "a card South holds";
    EXPECT_TRUE(t.mIsLegalPlay(card)) << "and may play";
    chosen.insert({card.m_suit, card.m_mask});
    if (press == 0) {
      EXPECT_NE(stripNow(), before) << "the chosen card stands raised";
      shotOf(d.frame.get(), "keyboard-raised");
    }
  }
  EXPECT_EQ(static_cast<int>(chosen.size()), legal);
  key(d.view, Qt::Key_Left);
  EXPECT_TRUE(d.view->mLook().m_HintShown);
  key(d.view, Qt::Key_Escape);
  EXPECT_FALSE(d.view->mLook().m_HintShown) << "Escape drops the choice";
  EXPECT_EQ(stripNow(), before);
  EXPECT_EQ(d.played() % 4, t.m_CardInTrick) << "no card was played";
}

TEST(DealCommands, PrintSetOfDealsFromTheOpeningScreen) {
  roadtest::AnsweredWindow w;
  CDealCommands commands(*w.doc, *w.frame, *w.view, *w.flow);
  QTemporaryDir dir;
  PrintDialogAnswer dialog(dir.path().toStdString() + "/set.pdf", "print-dialog-set");
  w.answers["Print Set of Hands"] = [](CGameDialog& dlg) {
    dlg.mSetText(1073, "1");
    dlg.mSetText(1310, "22");
    shotOf(&dlg, "print-set-of-hands");
    clickButton(static_cast<QPushButton*>(dlg.mButton(1)));
  };
  w.frame->mUpdateCommandStates();
  ASSERT_TRUE(w.frame->mAction(ID_PRINT_SET_OF_DEALS)->isEnabled());
  w.frame->mAction(ID_PRINT_SET_OF_DEALS)->trigger();
  ASSERT_TRUE(w.waitFor([&] { return QFile::exists(QString::fromStdString(dialog.file)); }, 60000));
  w.pump(100);
  EXPECT_EQ(w.table(), nullptr);
  const std::string text = pdfText(dialog.file);
  if (text.empty()) GTEST_SKIP() << "no PDF reader";
  EXPECT_NE(text.find("Set of Deals for North"), std::string::npos) << text;
  EXPECT_NE(text.find("(cont.)"), std::string::npos) << text;
  EXPECT_NE(text.find("Deal: 22"), std::string::npos) << text;
}

// While the deal's dialogs ask for the deal number and how to start the bidding, the status
// line does not yet say whose bid it is; once the bidding box is up it does.
TEST(StatusLine, NamesTheBidderOnlyOnceTheBiddingBoxIsUp) {
  roadtest::AnsweredWindow w;
  CDealCommands commands(*w.doc, *w.frame, *w.view, *w.flow);
  std::map<std::string, std::string> paneWhileUp;
  for (const char* title : {"Deal Number", "New Style Deal Number", "Start Bidding"})
    w.answers[title] = [&w, &paneWhileUp](CGameDialog& dlg) {
      paneWhileUp[dlg.windowTitle().toStdString()] = w.frame->mPaneText(0);
      roadtest::AnsweredWindow::usualAnswer(dlg);
    };
  w.startWithoutComputers();
  ASSERT_TRUE(w.waitFor([&] { return w.flow->mBiddingBox() != nullptr; }, 20000));
  w.pump(50);
  ASSERT_TRUE(paneWhileUp.count("Start Bidding"));
  for (const auto& [title, pane] : paneWhileUp)
    EXPECT_EQ(pane.find("'s Bid"), std::string::npos) << "while \"" << title << "\" is up: " << pane;
  static const char* const kSeats[4] = {"North", "East", "South", "West"};
  EXPECT_EQ(w.frame->mPaneText(0), std::string(kSeats[w.table()->m_SeatOnTurn]) + "'s Bid");
}

// Bids 1NT, plays the first trick and checks that it lies on the table with "... Won the Trick"
// on the status line; returns the winner's seat name (empty where the trick is not shown).
std::string PlayTheFirstTrick(Deal& d) {
  d.bidOneNotrump();
  for (int i = 0; i < 4; ++i) d.play();
  EXPECT_TRUE(d.view->mTrickShown());
  if (!d.view->mTrickShown()) return {};
  static const char* const kSeats[4] = {"North", "East", "South", "West"};
  const std::string winner = kSeats[d.table()->m_SeatOnTurn];
  EXPECT_EQ(d.frame->mPaneText(0), winner + " Won the Trick");
  return winner;
}

// The trick gathered from the table takes "... Won the Trick" off the status line: it then
// names the seat on lead.
TEST(StatusLine, TheTrickLeavingTheTableLeavesTheLeadOnTheLine) {
  Deal d(true);
  const std::string winner = PlayTheFirstTrick(d);
  ASSERT_FALSE(winner.empty());
  roadtest::click(d.view, QPoint(5, 5));
  ASSERT_FALSE(d.view->mTrickShown());
  d.pump(400);
  EXPECT_EQ(d.frame->mPaneText(0), winner + " is on Lead");
}

TEST(DealCommands, HintIsEnabledOnlyWhereAHintExists) {
  roadtest::AnsweredWindow w;
  CDealCommands commands(*w.doc, *w.frame, *w.view, *w.flow);
  w.frame->mUpdateCommandStates();
  EXPECT_FALSE(w.frame->mAction(ID_HINT)->isEnabled()) << "the opening screen";
  EXPECT_FALSE(w.frame->mAction(ID_CLAIM)->isEnabled());
}

// At each of the user's calls the box's Hint button is enabled as Play > Hint is; the hint then
// stands in the auction as the next call, flashing (drawn in one phase, blank in the other), its
// button takes the focus, and no call is made: a hint is not a call.
TEST(DealCommands, TheBoxsHintFollowsPlayHintAndFlashesAsTheNextCall) {
  Deal d(false);
  auto usersTurn = [&] {
    return d.flow->mBiddingBox() && !d.flow->mBusy() && d.state() <= DURING_AUCTION && d.table()->m_SeatOnTurn == SOUTH;
  };
  bool hinted = false;
  for (int turn = 0; turn < 3; ++turn) {
    SCOPED_TRACE(turn);
    if (!d.waitFor([&] { return usersTurn() || d.state() > DURING_AUCTION; }, 30000) || !usersTurn()) break;
    CBiddingBoxDlg* box = d.flow->mBiddingBox();
    QPushButton* hint = box->mButton(1044);
    EXPECT_TRUE(d.frame->mCommandEnabled(ID_HINT));
    EXPECT_TRUE(hint->isEnabled()) << "as Play > Hint";
    if (turn == 0) {
      const QImage before = box->mAuctionArea()->grab().toImage();
      const int calls = d.table()->m_CallCount;
      clickButton(hint);
      ASSERT_TRUE(d.waitFor([&] { return box->mHintShown() && !d.flow->mBusy(); }, 60000));
      QPushButton* button = box->mCallButton(box->mHintCall());
      ASSERT_NE(button, nullptr);
      EXPECT_TRUE(button->hasFocus() || !box->isActiveWindow());
      // Over several 300 ms phases the area shows the hint in some and only the calls made in
      // the others.
      int drawn = 0, blank = 0;
      for (int look = 0; look < 8; ++look) {
        d.pump(110);
        const QImage now = box->mAuctionArea()->grab().toImage();
        (now == before ? blank : drawn) += 1;
        if (drawn == 1 && now != before) shotOf(box, "hint-flashing-as-the-next-call");
      }
      EXPECT_GT(drawn, 0) << "the hint is drawn in the auction";
      EXPECT_GT(blank, 0) << "the hint flashes";
      EXPECT_EQ(d.table()->m_CallCount, calls) << "the hint made no call";
      hinted = true;
    }
    d.call(PASS);
    if (hinted) {
      EXPECT_FALSE(d.flow->mBiddingBox() && d.flow->mBiddingBox()->mHintShown()) << "the hint went with the call";
    }
  }
  EXPECT_TRUE(hinted);
}

// The hint in the play against the computers: while it is computed the status line says so (the
// table's redraws do not put "South's Play" back), and the card is raised after.
TEST(DealCommands, TheStatusLineSaysTheHintIsComputedDuringThePlay) {
  Deal d(false);
  // The user passes; the computers bid and play up to the user's first card.
  for (int guard = 0; guard < 40; ++guard) {
    d.waitFor(
        [&] {
          return d.state() > DURING_AUCTION ||
                 (d.flow->mBiddingBox() && !d.flow->mBusy() && d.table()->mIsHuman(d.table()->m_SeatOnTurn));
        },
        30000);
    if (d.state() > DURING_AUCTION) break;
    d.call(PASS);
  }
  ASSERT_TRUE(d.waitFor(
      [&] {
        if (d.view->mTrickShown()) roadtest::click(d.view, QPoint(5, 5));
        return d.userToPlay();
      },
      60000));
  QAction* hint = d.action(ID_HINT);
  ASSERT_TRUE(hint && hint->isEnabled());
  std::vector<std::string> during;
  QTimer watch;
  QObject::connect(&watch, &QTimer::timeout, [&] {
    if (CThinkingLoop::AnyRunning()) during.push_back(d.frame->mPaneText(0));
  });
  watch.start(10);
  // Under load the worker may end the hint before the interface thread reaches its loop, and no
  // pass runs to be seen: the hint is asked again, as a user presses F2 again.
  for (int attempt = 0; attempt < 5 && during.empty(); ++attempt) hint->trigger();
  watch.stop();
  ASSERT_FALSE(during.empty()) << "the hint was computed";
  for (const std::string& text : during) EXPECT_EQ(text, "Computing hint ...");
  EXPECT_TRUE(d.view->mLook().m_HintShown);
  d.pump(100);
  EXPECT_NE(d.frame->mPaneText(0), "Computing hint ...") << "the table's line comes back after";
}

TEST(TimedMessage, AQuestionAgainstTheUserThatNobodyAnswersIsNo) {
  const std::pair<bool, int> cases[] = {{false, 1}, {true, 2}};
  for (const auto& [against, result] : cases) {
    CTimedMessageDlg dlg(nullptr);
    dlg.m_Seconds = 1;
    dlg.m_Buttons = 4;
    dlg.m_AgainstUser = against;
    dlg.m_Text = "East claims the rest. Do you accept?";
    QTimer::singleShot(300, [&] { shotOf(&dlg, against ? "timed-question" : "timed-question-for"); });
    EXPECT_EQ(dlg.exec(), result) << against;
    EXPECT_TRUE(dlg.mTimedOut());
  }
  CTimedMessageDlg ok(nullptr);
  ok.m_Seconds = 1;
  ok.m_Text = "Requesting a take back ...";
  EXPECT_EQ(ok.exec(), 1);
}

}  // namespace

namespace {

// A click on the first call of the auction in the bidding box's auction area.
void clickFirstCall(CBiddingBoxDlg& box, int dealer) {
  const int labelX = box.mSeatLabel(dealer)->geometry().left() - box.mAuctionArea()->geometry().left() + 3;
  const int rowY = box.mSeatLabel(0)->geometry().top() + int(1.5 * box.mAuctionArea()->fontMetrics().height()) -
                   box.mAuctionArea()->geometry().top() + 3;
  roadtest::click(box.mAuctionArea(), QPoint(labelX, rowY));
}

TEST(DealCommands, ChangeInterpretationRemakesTheCallWithTheMeaningEntered) {
  for (bool entered : {true, false}) {
    Deal d(true);
    const int dealer = d.table()->m_Dealer;
    d.call(BID(1, CLUBS));
    d.call(PASS);
    int asked = 0;
    d.flow->m_Dialogs.m_EnterInterpretation = [&](CTavik15Doc&, std::any& out) {
      ++asked;
      EXPECT_EQ(d.table()->m_CallCount, 0) << "the auction is back before the call";
      CMeaning m;
      m.m_HCP = {20, 22};
      CMeaningAlternatives given;
      given.mAddAlternative(m);
      out = given;
      return entered;
    };
    ASSERT_TRUE(d.run(ID_CHANGE_INTERPRETATION));
    EXPECT_TRUE(d.shown("Please, click on top of the bid whose interpretation you want to change (force) !"));
    EXPECT_FALSE(d.action(ID_CHANGE_INTERPRETATION)->isEnabled()) << "once at a time";
    clickFirstCall(*d.flow->mBiddingBox(), dealer);
    d.pump(50);
    EXPECT_EQ(asked, 1);
    EXPECT_TRUE(d.shown("Are you done changing the interpretation of the bid?"));
    ASSERT_EQ(d.table()->m_CallCount, 1) << "the call is made again";
    EXPECT_EQ(d.table()->mGetCallArray(0), BID(1, CLUBS));
    const CBiddingMeaningRecords& r = BiddingRecordsOf(*d.table());
    if (entered) {
      EXPECT_EQ(r.m_EngineCallInfos[0].m_Description, kDescriptionExternallyExplained);
      EXPECT_EQ(r.m_PlayerMeanings[dealer].m_HCP, sRange(20, 22));
    } else {
      EXPECT_NE(r.m_EngineCallInfos[0].m_Description, kDescriptionExternallyExplained);
    }
    EXPECT_FALSE(d.doc->m_Request.m_InterpretationGiven) << "nothing is left for a later call";
    EXPECT_FALSE(d.flow->mBiddingBox()->m_ChangeInterpretation);
    EXPECT_TRUE(d.action(ID_CHANGE_INTERPRETATION)->isEnabled());
  }
}

TEST(DealCommands, TheAuctionInterpretationWindowFollowsTheAuction) {
  Deal d(true);
  const int dealer = d.table()->m_Dealer;
  CBiddingBoxDlg& box = *d.flow->mBiddingBox();
  const QPoint boxAt = box.pos();
  ASSERT_TRUE(d.run(ID_AUCTION_INTERPRETATION));
  CAuctionInterpWnd* w = d.commands->mAuctionInterpretation();
  ASSERT_NE(w, nullptr);
  EXPECT_TRUE(w->isVisible());
  // Beside the box: it covers none of it, the Pass button least of all.
  EXPECT_FALSE(w->frameGeometry().intersects(box.frameGeometry()));
  const QPushButton* pass = box.mButton(1041);
  EXPECT_FALSE(w->frameGeometry().intersects(QRect(pass->mapToGlobal(QPoint(0, 0)), pass->size())));
  EXPECT_FALSE(d.action(ID_AUCTION_INTERPRETATION)->isEnabled()) << "while it is shown";
  EXPECT_EQ(w->m_pSeatList[dealer]->item(0)->text(), "No interp for this seat");
  d.call(BID(1, NOTRUMP));
  EXPECT_NE(w->m_pSeatList[dealer]->item(0)->text(), "No interp for this seat") << "the window follows the call";
  EXPECT_EQ(w->mText(1717 + dealer).toStdString(),
            LoadResourceString(2759 + BiddingRecordsOf(*d.table()).m_EngineCallInfos[0].m_Description));
  shotOf(w, "auction-interpretation");
  w->mClick(3406);
  ASSERT_TRUE(w->m_pDetailDlg);
  shotOf(w->m_pDetailDlg.get(), "detailed-interpretation");
  EXPECT_FALSE(d.action(ID_AUCTION_INTERPRETATION)->isEnabled()) << "while the detailed dialog stands in";
  w->m_pDetailDlg->mClick(1);
  w->mClick(1);
  EXPECT_FALSE(w->isVisible());
  EXPECT_EQ(box.pos(), boxAt) << "the box is back where it was";
  EXPECT_TRUE(d.action(ID_AUCTION_INTERPRETATION)->isEnabled());
  // The auction's end closes it.
  for (int i = 0; i < 3; ++i) d.call(PASS);
  ASSERT_TRUE(d.waitFor([&] { return d.state() == START_OF_CARDPLAY && d.flow->mBiddingBox() == nullptr; }, 60000));
  EXPECT_EQ(d.commands->mAuctionInterpretation(), nullptr);
}

TEST(DealCommands, ReadCommentaryShowsTheDealsCommentaryWhereADealHasOne) {
  Deal d(true);
  EXPECT_FALSE(d.action(ID_READ_COMMENTARY)->isEnabled()) << "an ordinary deal has no commentary";
  d.doc->m_pGuiData->m_DealLibraryMode = 6;
  d.doc->m_DealRecord.mText(DEAL_TEXT_COMMENTARY) = "Count the trumps before you draw them.";
  QString shown;
  bool readOnly = true;
  d.answers["Commentary"] = [&](CGameDialog& dlg) {
    auto& c = static_cast<CCommentaryDlg&>(dlg);
    shown = c.mEdit()->toPlainText();
    readOnly = c.m_bKeepDefaultFocus;
    shotOf(&c, "commentary");
    c.mClick(1);
  };
  ASSERT_TRUE(d.run(ID_READ_COMMENTARY));
  ASSERT_TRUE(d.waitFor([&] { return d.saw("Commentary"); }, 5000));
  EXPECT_EQ(shown, "Count the trumps before you draw them.");
  EXPECT_TRUE(readOnly);
  d.doc->m_pGuiData->m_DealLibraryMode = 0;
}

// A click on the card of the given trick (0-based) in the column (0 West .. 3 South).
bool clickCell(CReviewGrid& grid, int trick, int column) {
  for (int y = 0; y < grid.height(); y += 2)
    for (int x = 0; x < grid.width(); x += 2) {
      int row = -1, c = -1;
      if (grid.mCellAt(QPoint(x, y), row, c) && row == trick && c == column) {
        roadtest::click(&grid, QPoint(x, y));
        return true;
      }
    }
  return false;
}

TEST(DealCommands, ForceAPlayTakesThePlayBackToTheCardChosenInTheReview) {
  Deal d(true);
  d.bidOneNotrump();
  for (int i = 0; i < 9; ++i) d.play();
  ASSERT_EQ(d.played(), 9);
  // The second card of the first trick: the play goes back to just before it.
  const int leader = d.table()->m_TrickLeaders[0];
  const int second = (leader + 1) % 4;
  d.answers["Play"] = [&](CGameDialog& dlg) {
    auto& review = static_cast<CReviewPlayDlg&>(dlg);
    shotOf(&review, "force-a-play-review");
    EXPECT_TRUE(clickCell(*review.mGrid(), 0, (second + 1) % 4));
  };
  ASSERT_TRUE(d.run(ID_FORCE_PLAY));
  ASSERT_TRUE(d.waitFor([&] { return d.saw("Play"); }, 5000));
  EXPECT_TRUE(d.shown("Please click on the play that you want to change."));
  EXPECT_EQ(d.played(), 1);
  EXPECT_EQ(d.table()->m_SeatOnTurn, second);
  EXPECT_TRUE(d.doc->m_pGuiData->m_ForcePlayMode) << "the next card is forced";
  d.play();
  EXPECT_EQ(d.played(), 2);
  EXPECT_FALSE(d.doc->m_pGuiData->m_ForcePlayMode);
  // Closed without a choice, the forcing ends and nothing is taken back.
  d.answers["Play"] = [](CGameDialog& dlg) { dlg.reject(); };
  ASSERT_TRUE(d.run(ID_FORCE_PLAY));
  EXPECT_EQ(d.played(), 2);
  EXPECT_FALSE(d.doc->m_pGuiData->m_ForcePlayMode);
}

}  // namespace

// A bidding box made while the Auction Interpretation window is open (the frame makes one for
// each auction it shows) stands beside the window, not under it.
TEST(DealCommands, ABoxMadeWhileTheInterpretationWindowIsOpenStandsBesideIt) {
  Deal d(true);
  ASSERT_TRUE(d.run(ID_AUCTION_INTERPRETATION));
  CAuctionInterpWnd* w = d.commands->mAuctionInterpretation();
  ASSERT_NE(w, nullptr);
  ASSERT_TRUE(w->isVisible());
  ASSERT_TRUE(d.flow->m_OnBiddingBoxMade);
  CBiddingBoxDlg box(*d.doc, d.frame.get());
  box.show();
  const QPoint home = box.pos();
  d.flow->m_OnBiddingBoxMade(box);
  d.pump(50);
  EXPECT_FALSE(box.frameGeometry().intersects(w->frameGeometry()))
      << "box at " << box.x() << "," << box.y() << ", window at " << w->x() << "," << w->y();
  // Moved at most as far as the window needs room.
  EXPECT_LE(std::abs(home.x() - box.pos().x()), w->frameGeometry().width());
}

// A trick cleared at the table's request (a claim, the document's step) leaves the lead on the
// line too, and a table drawn afresh after a change that came without a step (the match's menu
// between boards) has the status line saying what the table says.
TEST(StatusLine, FollowsTheTableWhenTheTrickIsClearedOrTheTableIsDrawnAfresh) {
  Deal d(true);
  const std::string winner = PlayTheFirstTrick(d);
  ASSERT_FALSE(winner.empty());
  d.view->mRequestTrickClear();
  d.pump(400);
  ASSERT_FALSE(d.view->mTrickShown());
  EXPECT_EQ(d.frame->mPaneText(0), winner + " is on Lead");

  CTableSupervisor& t = *d.table();
  static const char* const kSeats[4] = {"North", "East", "South", "West"};
  t.m_Vulnerable[0] = !t.m_Vulnerable[0];
  t.m_Vulnerable[1] = !t.m_Vulnerable[1];
  t.m_Dealer = (t.m_Dealer + 1) % 4;
  static const char* const kVul[4] = {"None", "East/West", "North/South", "Both"};
  const std::string vul = std::string("Vul: ") + kVul[(t.m_Vulnerable[0] ? 2 : 0) + (t.m_Vulnerable[1] ? 1 : 0)];
  const std::string dealer = std::string("Dealer: ") + kSeats[t.m_Dealer];
  d.doc->m_pGuiData->m_FullRedraw = true;
  ASSERT_TRUE(d.waitFor([&] { return d.frame->mPaneText(3) == vul; }, 2000)) << d.frame->mPaneText(3);
  EXPECT_EQ(d.frame->mPaneText(2), dealer);
  QDir().mkpath(VIVAZE_SCREENSHOT_DIR);
  d.frame->grab().save(VIVAZE_SCREENSHOT_DIR "/status-line-follows-table.png");
}
