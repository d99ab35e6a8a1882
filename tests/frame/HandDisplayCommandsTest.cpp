// The main window's hand display and information commands through the real window: the menu
// entries and their check marks, the keys and buttons of other windows that post them, the
// score dialog during a deal, North in dummy style, the About box and Print Setup, each
// photographed.

#include <gtest/gtest.h>

#include <QAction>
#include <QDir>
#include <QKeyEvent>
#include <QLabel>
#include <QTimer>

#include "document/FrameCommands.h"
#include "document/HandDisplay.h"
#include "frame/dialogs/AboutDlg.h"
#include "frame/dialogs/DealWindows.h"
#include "frame/dialogs/HandDisplayCommands.h"
#include "stats/ScoreDialogs.h"
#include "tests/frame/RoadTestSupport.h"
#include "widgets/BiddingBox.h"
#include "widgets/ThinkingLoop.h"

namespace {

// The folder is made first because QPixmap::save does not create missing directories. Its result
// is not looked at, so a picture that could not be written does not fail a test.
void shotOf(QWidget* w, const std::string& name) {
  QDir().mkpath(VIVAZE_SCREENSHOT_DIR);
  w->grab().save(QString::fromStdString(std::string(VIVAZE_SCREENSHOT_DIR) + "/show-" + name + ".png"));
}

// A sound sink that only notes what it was asked to play.
struct NotedSounds : CSoundSink {
  // File names in the order they were asked for, so a test can check the first sound as well as
  // the number of them.
  std::vector<std::string> played;
  // Keeps what follows the last slash: "a/b/K.wav" is noted as "K.wav". Without a slash rfind
  // gives npos, and npos + 1 wraps to 0, so the whole text is kept.
  void mPlay(const std::string& path, bool) override { played.push_back(path.substr(path.rfind('/') + 1)); }
};

// Adds the hand display commands and the score dialogs to the window of the base class, which
// supplies doc, frame, flow and view and answers the dialogs by their titles.
struct Table : roadtest::AnsweredWindow {
  std::unique_ptr<CHandDisplayCommands> commands;

  Table() {
    commands = std::make_unique<CHandDisplayCommands>(*doc, *frame, *flow);
    InstallScoreDialogs(*flow, frame.get());
    doc->m_pGuiData->m_AAutoPlaySingletons = false;
  }
  // The commands were built on the base's document, frame and flow, so they go first, while those
  // three still exist.
  ~Table() override { commands.reset(); }

  // Brings the table to the first call a person has to make. With everyone true no computer plays;
  // otherwise the Play button starts the deal and computers may call before the wait ends.
  void startAuction(bool everyone) {
    if (everyone)
      startWithoutComputers();
    else
      clickPlay();
    // ASSERT_TRUE leaves this helper, not the test that called it: after a failure here the test
    // goes on with its next line.
    ASSERT_TRUE(waitFor([&] { return flow->mBiddingBox() != nullptr && state() == START_OF_AUCTION; }, 20000));
    waitFor([&] { return !flow->mBusy() && table()->mIsHuman(table()->m_SeatOnTurn); }, 30000);
  }
  bool run(int id) { return AnsweredWindow::run(id, 80); }
  // The hands the view draws, once its timer has taken the display settings over.
  std::string drawn() {
    // The string is read from the view, not from the document, so the view's timer must have run
    // first. Seats 0 to 3 stand for N, E, S and W, with a dash for a hidden hand: South alone
    // gives "--S-".
    pump(120);
    std::string out;
    for (int s = 0; s < 4; ++s) out += view->mLook().m_HandVisible[s] ? "NESW"[s] : '-';
    return out;
  }
  void call(TCall c) {
    // A computer may be calling between two calls of the test, so each call waits until the box is
    // there, the flow is idle and a person is on turn.
    ASSERT_TRUE(waitFor([&] { return flow->mBiddingBox() && !flow->mBusy() && table()->mIsHuman(table()->m_SeatOnTurn); },
                        30000));
    flow->mBiddingBox()->mMakeCall(c);
    pump(30);
  }
};

TEST(HandDisplayCommands, ShowAllFromTheMenuAndFromF5InTheBiddingBoxShowsAndHidesTheHands) {
  Table t;
  t.startAuction(false);
  EXPECT_EQ(t.drawn(), "--S-");
  QAction* all = t.action(ID_SHOW_ALL);
  ASSERT_TRUE(all && all->isEnabled());
  EXPECT_FALSE(all->isChecked());
  ASSERT_TRUE(t.run(ID_SHOW_ALL));
  EXPECT_EQ(t.drawn(), "NESW");
  EXPECT_TRUE(t.action(ID_SHOW_ALL)->isChecked());
  t.pump(200);
  shotOf(t.frame.get(), "all-hands");

  // F5 in the bidding box posts the same command: the hands go again.
  QKeyEvent f5(QEvent::KeyPress, Qt::Key_F5, Qt::NoModifier);
  // The key reaches the box at once, but the command it posts waits in the event queue, hence the
  // pump before the hands are read.
  QApplication::sendEvent(t.flow->mBiddingBox(), &f5);
  t.pump(150);
  EXPECT_EQ(t.drawn(), "--S-");
  EXPECT_FALSE(t.action(ID_SHOW_ALL)->isChecked());

  // From "--S-" the East/West command turns up the two hidden hands, and North/South then adds
  // North while South stays up. Show All is checked at the end although it was not the last
  // command run: its mark follows the four visible hands.
  ASSERT_TRUE(t.run(ID_SHOW_EAST_WEST));
  EXPECT_EQ(t.drawn(), "-ESW");
  ASSERT_TRUE(t.run(ID_SHOW_NORTH_SOUTH));
  EXPECT_EQ(t.drawn(), "NESW");
  EXPECT_TRUE(t.action(ID_SHOW_ALL)->isChecked());
  // One person at the table: Show Current Player has nothing to hand over.
  EXPECT_FALSE(t.action(ID_SHOW_CURRENT_PLAYER)->isEnabled());
}

TEST(HandDisplayCommands, TheSpecifyContractShowButtonsShowTheHands) {
  Table t;
  int startBidding = 0;
  std::string seenAfterShowAll, seenAfterEastWest;
  // The counter tells the first showing from later ones: button 1139 is clicked once, and 1079
  // whenever the dialog comes back.
  t.answers["Start Bidding"] = [&](CGameDialog& dlg) { dlg.mClick(startBidding++ == 0 ? 1139 : 1079); };
  // Runs while the dialog is open. The pumps between the clicks let the main window carry out the
  // posted commands and the view take them over before the hands are noted.
  t.answers["Specify Contract"] = [&](CGameDialog& dlg) {
    dlg.mClick(1149);
    t.pump(150);
    seenAfterShowAll = t.drawn();
    dlg.mClick(1150);
    t.pump(150);
    seenAfterEastWest = t.drawn();
    dlg.mClick(2);
  };
  t.clickPlay();
  // The second string is filled last, so waiting for it covers both clicks.
  ASSERT_TRUE(t.waitFor([&] { return t.saw("Specify Contract") && !seenAfterEastWest.empty(); }, 20000));
  EXPECT_EQ(seenAfterShowAll, "NESW");
  // "Show E/W" after "Show All": the East and West choices are inverted again.
  EXPECT_EQ(seenAfterEastWest, "N-S-");
}

TEST(HandDisplayCommands, ShowCurrentPlayerAtATableOfPersons) {
  Table t;
  t.startAuction(true);
  EXPECT_EQ(t.drawn(), "----");
  // The seat depends on the deal, so the expected string is built from it: seat 1 on turn gives
  // "-E--". Running the command a second time hides that hand again.
  const int onTurn = t.table()->m_SeatOnTurn;
  ASSERT_TRUE(t.run(ID_SHOW_CURRENT_PLAYER));
  std::string want = "----";
  want[onTurn] = "NESW"[onTurn];
  EXPECT_EQ(t.drawn(), want);
  ASSERT_TRUE(t.run(ID_SHOW_CURRENT_PLAYER));
  EXPECT_EQ(t.drawn(), "----");
}

TEST(HandDisplayCommands, NorthAsDummyInDummyStyleAndTheSwitchTurnsItOff) {
  Table t;
  t.startAuction(true);
  // South opens 1NT, everyone else passes: South declares, North is dummy.
  while (t.table()->m_SeatOnTurn != 2) t.call(PASS);
  t.call(BID(1, NOTRUMP));
  // Three passes after the bid end the auction.
  for (int i = 0; i < 3; ++i) t.call(PASS);
  ASSERT_TRUE(t.waitFor([&] { return t.state() == START_OF_CARDPLAY && t.flow->mBiddingBox() == nullptr; }, 30000));
  // West leads its lowest card.
  const sHand& west = t.table()->m_CurrentDeal.mHand(3);
  // A holding has one bit per card, and x & -x keeps the lowest one: 20 (binary 10100) gives 4
  // (binary 100). Void suits are skipped, and the loop ends as soon as a lead has moved the state
  // on.
  for (int suit = 0; suit < 4 && t.state() == START_OF_CARDPLAY; ++suit)
    if (west.m_holdings[suit]) t.view->mPlayCard(sCard{suit, west.m_holdings[suit] & -west.m_holdings[suit]});
  ASSERT_TRUE(t.waitFor([&] { return t.state() == DURING_CARDPLAY; }, 20000));
  // Called for its wait alone: the view takes the style over on its timer.
  t.drawn();
  QAction* dummy = t.action(ID_NORTH_DUMMY_STYLE);
  ASSERT_TRUE(dummy && dummy->isEnabled());
  EXPECT_TRUE(dummy->isChecked());
  EXPECT_TRUE(t.view->mLook().m_ShowNorthDummyStyle);
  ASSERT_TRUE(t.run(ID_SHOW_ALL));
  t.pump(200);
  shotOf(t.frame.get(), "north-dummy-style");
  ASSERT_TRUE(t.run(ID_NORTH_DUMMY_STYLE));
  t.drawn();
  // The setting is checked in the document and in the view's own copy, which follows it later; the
  // drawn() above gives it the time.
  EXPECT_FALSE(t.doc->m_pGuiData->m_ShowNorthDummyStyle);
  EXPECT_FALSE(t.view->mLook().m_ShowNorthDummyStyle);
  EXPECT_FALSE(t.action(ID_NORTH_DUMMY_STYLE)->isChecked());
  t.pump(200);
  shotOf(t.frame.get(), "north-fanned");
}

TEST(HandDisplayCommands, DisplayScoreDuringTheAuctionShowsTheDuplicateBoardAndTheDealGoesOn) {
  Table t;
  std::string title;
  // Starts as true, so the check below can succeed only if the answer has really run and found the
  // button disabled.
  bool clearEnabled = true;
  t.answers["Duplicate Score"] = [&](CGameDialog& dlg) {
    title = dlg.windowTitle().toStdString();
    clearEnabled = dlg.mIsEnabled(1057);
    shotOf(&dlg, "score-during-deal");
    dlg.mClick(1);
  };
  t.startAuction(true);  // every seat the test's: nothing moves but what the test does
  const int calls = t.table()->m_CallCount;
  ASSERT_TRUE(t.run(ID_DISPLAY_SCORE));
  ASSERT_TRUE(t.waitFor([&] { return !title.empty(); }, 5000));
  EXPECT_EQ(title, "Duplicate Score");
  EXPECT_FALSE(clearEnabled) << "a deal in progress cannot clear the score";
  t.pump(100);
  EXPECT_EQ(t.state(), START_OF_AUCTION);
  EXPECT_EQ(t.table()->m_CallCount, calls);
  EXPECT_NE(t.flow->mBiddingBox(), nullptr);

  // Rubber scoring shows the rubber sheet; a single deal has no score to show.
  t.doc->m_pGameData->m_ScoreMethod = 1;
  bool rubber = false;
  t.answers["Rubber Score"] = [&](CGameDialog& dlg) {
    rubber = true;
    dlg.mClick(1);
  };
  ASSERT_TRUE(t.run(ID_DISPLAY_SCORE));
  EXPECT_TRUE(t.waitFor([&] { return rubber; }, 5000));
  t.doc->m_pGameData->m_ScoreMethod = 4;
  EXPECT_FALSE(t.action(ID_DISPLAY_SCORE)->isEnabled());
}

TEST(HandDisplayCommands, TheDuplicateBoardOfAReplayedDealOffersItsParContract) {
  Table t;
  bool parShown = false;
  t.answers["Par Contract"] = [&](CGameDialog& dlg) {
    parShown = true;
    dlg.reject();
  };
  t.startAuction(false);
  // The score dialog as the replay leaves it: the first table saved.
  t.table()->m_FirstTableSaved = true;
  bool parEnabled = false;
  int answered = 0;
  // First the par button (clicked from the dialog's own loop, where the par dialog is answered
  // in turn), then OK.
  t.answers["Duplicate Score"] = [&](CGameDialog& dlg) {
    // The par button is tried on the first call alone, and only if it is visible and enabled. In
    // the other cases OK is clicked, so the dialog closes even when the button cannot be used.
    if (answered++ > 0 || !dlg.mButton(1079)->isVisible() || !dlg.mIsEnabled(1079)) {
      dlg.mClick(1);
      return;
    }
    parEnabled = true;
    // The zero timer puts the click off until this answer has returned. With the dialog as its
    // context object, the click is dropped if the dialog is destroyed first.
    QTimer::singleShot(0, &dlg, [&dlg] { dlg.mClick(1079); });
  };
  ASSERT_TRUE(t.run(ID_DISPLAY_SCORE));
  ASSERT_TRUE(t.waitFor([&] { return t.saw("Duplicate Score"); }, 5000));
  EXPECT_TRUE(parEnabled);
  EXPECT_TRUE(t.waitFor([&] { return parShown; }, 60000));
  // The flag was set by hand, so it is put back before the window is taken down.
  t.table()->m_FirstTableSaved = false;
}

TEST(HandDisplayCommands, F12InTheBiddingBoxReadsTheHandOnTurnWhenCallsAreSpoken) {
  Table t;
  // Shared with the sound player, so the test can still read the notes after handing the sink
  // over.
  auto sounds = std::make_shared<NotedSounds>();
  t.doc->m_SoundPlayer.mSetSink(sounds);
  t.startAuction(false);
  QKeyEvent f12(QEvent::KeyPress, Qt::Key_F12, Qt::NoModifier);
  QApplication::sendEvent(t.flow->mBiddingBox(), &f12);
  t.pump(100);
  EXPECT_TRUE(sounds->played.empty()) << "calls and cards are not spoken";

  t.doc->m_pGuiData->m_SoundBidsAndPlays = true;
  QApplication::sendEvent(t.flow->mBiddingBox(), &f12);
  t.pump(100);
  // One sound for each card of the hand. These two checks are assertions because the lines below
  // take the first element of both lists.
  ASSERT_EQ(sounds->played.size(), 13u);
  const std::vector<sCard> hand = HandReadOut(*t.doc, t.table()->m_SeatOnTurn);
  ASSERT_EQ(hand.size(), 13u);
  // The first letter of the rank name and the suit letter, with suits numbered from clubs: a name
  // starting with K in suit 3 gives "K-of-S.wav".
  const std::string first = std::string(1, hand[0].mRankName()[0]) + "-of-" + "CDHS"[hand[0].m_suit] + ".wav";
  EXPECT_EQ(sounds->played.front(), first);
}

TEST(HandDisplayCommands, TheAboutBoxAndPrintSetup) {
  Table t;
  std::string version, title;
  bool picture = false;
  // The first callback stands in for running the About box: it shows the box, reads it and accepts
  // it, so trigger() below is not held up by a dialog waiting for a person.
  InstallApplicationCommands(*t.frame, VIVAZE_ASSET_DIR, sApplicationCommands{[&](CAboutDlg& about) {
                                                          about.show();
                                                          t.pump(100);
                                                          title = about.windowTitle().toStdString();
                                                          version = about.mText(2194).toStdString();
                                                          // The cast gives null if the control is not a label,
                                                          // and picture then stays false.
                                                          auto* p = qobject_cast<QLabel*>(about.mControl(2437));
                                                          picture = p && !p->pixmap().isNull();
                                                          shotOf(&about, "about");
                                                          about.accept();
                                                        },
                                                                                  [](QWidget*) { return true; }});
  QAction* about = t.action(ID_APP_ABOUT);
  ASSERT_TRUE(about && about->isEnabled());
  about->trigger();
  t.pump(50);
  EXPECT_EQ(title, "About Vivaze Tavik 29");
  EXPECT_EQ(version, "29.0.0.0");
  EXPECT_TRUE(picture);
  // Print Setup is checked for an enabled menu entry; it is not triggered.
  QAction* setup = t.action(ID_FILE_PRINT_SETUP);
  ASSERT_TRUE(setup && setup->isEnabled());
}

}  // namespace
