// Faults of the window that only show when events run where a handler did not expect them: a
// command posted behind the end of the auction, a sound that waited in an event loop, a Return
// To Main Menu chosen while a modal dialog of the game was up.

#include <gtest/gtest.h>

#include <QEventLoop>
#include <QTimer>
#include <memory>
#include <string>

#include "frame/dialogs/DealCommands.h"
#include "frame/dialogs/LibraryCommands.h"
#include "frame/dialogs/MatchCommands.h"
#include "frame/dialogs/ToolCommands.h"
#include "widgets/BiddingBox.h"
#include "document/FrameCommands.h"
#include "document/SoundEffects.h"
#include "tests/frame/RoadTestSupport.h"

namespace {

using roadtest::AnsweredWindow;
using roadtest::clickButton;

QPushButton* bidButton(CBiddingBoxDlg& box, TCall call) {
  return call == PASS ? box.mButton(1041) : box.mButton(CBiddingBoxDlg::BidButtonId(call));
}

// The auction 1C, Pass, Pass, Pass by the box's buttons: it ends with the last Pass.
void bidOneClubAndThreePasses(AnsweredWindow& w) {
  for (TCall call : {TCall(BID(1, CLUBS)), TCall(PASS), TCall(PASS), TCall(PASS)}) {
    ASSERT_TRUE(w.waitFor([&] { return w.flow->mBiddingBox() && bidButton(*w.flow->mBiddingBox(), call)->isEnabled(); },
                          10000));
    clickButton(bidButton(*w.flow->mBiddingBox(), call));
    w.pump(150);  // the pace of a user's clicks: the box's timers look at each call
  }
}

// The sound output as it was: the caller waits for the end of the sound in an event loop, and
// every timer and posted command of the interface runs meanwhile.
struct EventLoopSink : CSoundSink {
  int played = 0;
  void mPlay(const std::string&, bool wait) override {
    ++played;
    if (!wait) return;
    QEventLoop loop;
    QTimer::singleShot(250, &loop, &QEventLoop::quit);
    loop.exec(QEventLoop::ExcludeUserInputEvents);
  }
};

}  // namespace

// A replay of the deal ends its play: a play timer left running would start a computer card
// before the new auction's end has been handled.
TEST(WindowFaults, AReplayStopsThePlayTimers) {
  AnsweredWindow w;
  w.startWithoutComputers();
  bidOneClubAndThreePasses(w);
  ASSERT_TRUE(w.waitFor([&] { return w.state() == START_OF_CARDPLAY && !w.flow->mBiddingBox(); }, 10000));
  ASSERT_TRUE(w.view->mPlayTimersRunning());
  w.frame->mOnCommand(ID_REPLAY_DEAL);
  EXPECT_FALSE(w.view->mPlayTimersRunning());
  EXPECT_EQ(w.state(), START_OF_AUCTION);
  // The same deal is bid again, and its play starts the timers anew.
  bidOneClubAndThreePasses(w);
  ASSERT_TRUE(w.waitFor([&] { return w.state() == START_OF_CARDPLAY && !w.flow->mBiddingBox(); }, 10000));
  EXPECT_TRUE(w.view->mPlayTimersRunning());
  EXPECT_FALSE(w.refusedStepShown());
}

// The user's last Pass ends the auction with the sounds on. While its sound plays, the end of the
// auction closes the bidding box; the box's call handler must not go on in a deleted box.
TEST(WindowFaults, TheCallThatEndsTheAuctionWithSoundsOnOutlivesItsBox) {
  AnsweredWindow w;
  auto sink = std::make_shared<EventLoopSink>();
  w.doc->m_SoundPlayer.mSetSink(sink);
  w.doc->m_pGuiData->m_SoundOn = true;
  w.doc->m_pGuiData->m_SoundBidsAndPlays = true;
  w.startWithoutComputers();
  bidOneClubAndThreePasses(w);
  EXPECT_GE(sink->played, 4);
  ASSERT_TRUE(w.waitFor([&] { return w.state() == START_OF_CARDPLAY && !w.flow->mBiddingBox(); }, 10000));
  w.pump(200);  // the box's deferred deletion
  EXPECT_TRUE(w.saw("Contract"));
  EXPECT_TRUE(w.view->mPlayTimersRunning());
  EXPECT_FALSE(w.refusedStepShown());
}

// The first card comes at once after the last call, before the box's next look at the table (as
// a peer session's computer or remote player leads): the end of the auction is still seen, the
// box goes from over the trick and the play goes on with its timers.
TEST(WindowFaults, TheBoxClosesWhenTheLeadComesBeforeItNoticedTheEndOfTheAuction) {
  AnsweredWindow w;
  w.startWithoutComputers();
  for (TCall call : {TCall(BID(1, CLUBS)), TCall(PASS), TCall(PASS), TCall(PASS)}) {
    ASSERT_TRUE(w.waitFor([&] { return w.flow->mBiddingBox() && bidButton(*w.flow->mBiddingBox(), call)->isEnabled(); },
                          10000));
    CBiddingBoxDlg& box = *w.flow->mBiddingBox();
    clickButton(bidButton(box, call));
    if (call == PASS && w.state() == START_OF_CARDPLAY) break;
    w.pump(150);
  }
  ASSERT_EQ(w.state(), START_OF_CARDPLAY);
  ASSERT_FALSE(w.flow->mBiddingBox()->mEndOfAuctionPosted());
  // The lead, with no event run since the last Pass.
  CTableSupervisor& t = *w.table();
  const sHand& hand = t.m_CurrentDeal.mHand(t.m_SeatOnTurn);
  sCard lead{5, 0};
  for (int suit = 0; suit < 4 && lead.m_suit == 5; ++suit)
    for (int bit = 1; bit <= 4096 && lead.m_suit == 5; bit <<= 1)
      if ((hand.m_holdings[suit] & bit) && t.mIsLegalPlay(sCard{suit, bit})) lead = sCard{suit, bit};
  w.doc->m_Request.m_Command = CV_PLAY;
  w.doc->m_Request.m_Card = lead;
  w.doc->mStep(true);
  ASSERT_EQ(w.state(), DURING_CARDPLAY);
  EXPECT_TRUE(w.waitFor([&] { return !w.flow->mBiddingBox(); }, 5000)) << "the box stays over the trick";
  EXPECT_TRUE(w.saw("Contract"));
  EXPECT_TRUE(w.view->mPlayTimersRunning());
  EXPECT_EQ(w.state(), DURING_CARDPLAY);
  EXPECT_FALSE(w.refusedStepShown());
}

// Return To Main Menu inside the Contract dialog: it closes the bidding box, which must not
// take the dialog (made on the caller's stack) with it, and the end of the auction stops there.
TEST(WindowFaults, ReturnToMainMenuInsideTheContractDialog) {
  AnsweredWindow w;
  w.answers["Contract"] = [&](CGameDialog& dlg) {
    QPointer<CGameDialog> alive(&dlg);
    w.returnToMainMenuInside();
    ASSERT_TRUE(alive) << "the dialog went with the bidding box";
    EXPECT_EQ(w.table(), nullptr);
    AnsweredWindow::usualAnswer(dlg);
  };
  w.startWithoutComputers();
  bidOneClubAndThreePasses(w);
  ASSERT_TRUE(w.waitFor([&] { return w.saw("Contract") && !QApplication::activeModalWidget(); }, 10000));
  w.pump(200);
  EXPECT_EQ(w.doc->m_pGameData->m_ScreenState, 0);
  EXPECT_EQ(w.table(), nullptr);
  EXPECT_EQ(w.flow->mBiddingBox(), nullptr);
  EXPECT_FALSE(w.view->mPlayTimersRunning());
  EXPECT_FALSE(w.refusedStepShown());
}

// The same inside the Start Bidding dialog and inside the Rotate Hands dialog that it opens: the
// game flow asks again for the table after each and goes no further.
TEST(WindowFaults, ReturnToMainMenuInsideTheStartBiddingAndRotateDialogs) {
  for (const std::string inside : {"Start Bidding", "Rotate Hands"}) {
    SCOPED_TRACE(inside);
    AnsweredWindow w;
    w.answers["Start Bidding"] = [&](CGameDialog& dlg) {
      if (inside == "Start Bidding") w.returnToMainMenuInside();
      dlg.mClick(1134);  // Rotate the Hands
    };
    w.answers["Rotate Hands"] = [&](CGameDialog& dlg) {
      if (inside == "Rotate Hands") w.returnToMainMenuInside();
      dlg.mClick(1);
    };
    w.startWithoutComputers();
    ASSERT_TRUE(w.waitFor([&] { return w.saw(inside) && !QApplication::activeModalWidget(); }, 10000));
    w.pump(200);
    EXPECT_EQ(w.saw("Rotate Hands"), inside == "Rotate Hands") << "no rotation asked for a game that has ended";
    EXPECT_EQ(w.doc->m_pGameData->m_ScreenState, 0);
    EXPECT_EQ(w.table(), nullptr);
    EXPECT_EQ(w.flow->mBiddingBox(), nullptr);
    EXPECT_FALSE(w.refusedStepShown());
  }
}

// The bidding box is a window of its own over the table: when the main window moves or is made
// smaller it goes with the table and stays inside it, instead of covering the hands.
TEST(WindowFaults, TheBiddingBoxGoesWithTheTable) {
  AnsweredWindow w;
  w.startWithoutComputers();
  ASSERT_TRUE(w.waitFor([&] { return w.flow->mBiddingBox() && w.flow->mBiddingBox()->isVisible(); }, 10000));
  CBiddingBoxDlg& box = *w.flow->mBiddingBox();
  const QPoint before = box.pos() - w.frame->geometry().topLeft();

  w.frame->move(w.frame->pos() + QPoint(60, 40));
  ASSERT_TRUE(w.waitFor([&] { return box.pos() - w.frame->geometry().topLeft() == before; }, 5000))
      << "the box stayed at " << box.pos().x() << "," << box.pos().y();

  w.frame->resize(900, 640);
  ASSERT_TRUE(w.waitFor([&] { return w.frame->geometry().width() == 900; }, 5000));
  w.pump(100);
  EXPECT_TRUE(w.frame->geometry().contains(box.geometry()))
      << "box " << box.geometry().x() << "," << box.geometry().y() << " frame " << w.frame->geometry().x() << ","
      << w.frame->geometry().y();
  EXPECT_EQ(box.pos(), box.mHomePosition(w.frame->geometry()));
}

// A command object's handlers and rules reach into it: when it goes it takes them from the frame,
// so that the frame never asks a rule of an object that is gone (the rules are asked whenever
// the commands' states are brought up to date). A command another owner registered since stays.
TEST(WindowFaults, ACommandObjectTakesItsHandlersAndRulesWithIt) {
  roadtest::Window w;
  struct Case {
    const char* what;
    std::function<std::shared_ptr<void>()> make;
    int command;  // one of the object's commands
    bool enabledOnTheOpeningScreen;
  };
  const Case cases[] = {
      {"match", [&] { return std::make_shared<CMatchCommands>(*w.doc, *w.frame, *w.flow); }, ID_VIVAZE_MATCH, true},
      {"tools", [&] { return std::make_shared<CToolCommands>(*w.doc, *w.frame, *w.flow, VIVAZE_ASSET_DIR); },
       ID_DEAL_GENERATOR, true},
      {"library", [&] { return std::make_shared<CLibraryCommands>(*w.doc, *w.frame, *w.flow, VIVAZE_ASSET_DIR); },
       ID_DEAL_LIBRARY, true},
      {"deal", [&] { return std::make_shared<CDealCommands>(*w.doc, *w.frame, *w.view, *w.flow); },
       ID_DISPLAY_LAST_TRICK, false},
  };
  for (const auto& c : cases) {
    std::shared_ptr<void> commands = c.make();
    w.frame->mUpdateCommandStates();
    ASSERT_NE(w.frame->mAction(c.command), nullptr) << c.what;
    EXPECT_EQ(w.frame->mAction(c.command)->isEnabled(), c.enabledOnTheOpeningScreen) << c.what;
    commands.reset();
    // Before, this asked the rules of the object just freed.
    w.frame->mUpdateCommandStates();
    EXPECT_FALSE(w.frame->mAction(c.command)->isEnabled()) << c.what;
    w.frame->mOnCommand(c.command);
    w.pump(50);
    EXPECT_EQ(w.doc->m_pGameData->m_ScreenState, 0) << c.what;

    // Registered again by another after the object: that registration outlives the object.
    commands = c.make();
    int runs = 0;
    w.frame->mSetHandler(c.command, [&runs] { ++runs; });
    w.frame->mSetEnabledWhen(c.command, [] { return true; });
    commands.reset();
    w.frame->mUpdateCommandStates();
    EXPECT_TRUE(w.frame->mAction(c.command)->isEnabled()) << c.what;
    w.frame->mOnCommand(c.command);
    EXPECT_EQ(runs, 1) << c.what;
    w.frame->mSetHandler(c.command, nullptr);
  }
}
