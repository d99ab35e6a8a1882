// The whole road of a game in the real window, driven through the window's own input: the
// opening screen's Play button, the bidding box's buttons, card clicks on the table, the
// computer thinking on its worker meanwhile, the real dialogs of a deal answered by their own
// buttons, the score and the next deal, the return to the main menu and the end.

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QDir>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QStyleOptionButton>
#include <QThread>
#include <QTimer>
#include <chrono>
#include <cstdlib>
#include <functional>
#include <map>

#include "widgets/BiddingBox.h"
#include "document/DealActions.h"
#include "document/Document.h"
#include "document/FrameCommands.h"
#include "widgets/GuardedApplication.h"
#include "widgets/TavikView.h"
#include "flowcharts/install/InstallBiddingEngine.h"
#include "frame/GameFlow.h"
#include "frame/MainFrame.h"
#include "frame/dialogs/EnterHandDlg.h"
#include "frame/dialogs/GameDialog.h"
#include "frame/dialogs/InstallGameDialogs.h"
#include "stats/ScoreDialogs.h"
#include "play/CardPlayEngine.h"
#include "profile/BiddingConventionTables.h"
#include "play/InstallDoubleDummySolver.h"
#include "tests/document/AppTestSupport.h"
#include "tests/frame/RoadTestSupport.h"

namespace {

using roadtest::Clock;

std::string screenshotPath(const std::string& name) {
  QDir().mkpath(VIVAZE_SCREENSHOT_DIR);
  return std::string(VIVAZE_SCREENSHOT_DIR) + "/" + name + ".png";
}

using roadtest::click;
using roadtest::clickButton;

struct Road : roadtest::Window {
  std::vector<std::string> dialogs;  // the dialogs of the deal, in the order they came
  std::function<void()> onContract, onDealComplete, onScore;
  QTimer answerer;
  int pendingButton = 0;  // the button to click in the next dialog shown
  std::function<void()>* pendingShown = nullptr;
  // What to do in the next dialog shown, in place of one button's click.
  std::function<void(CGameDialog&)> pendingWork;

  Road() {
    // The program's own dialogs, each answered by a click on one of its buttons once it shows.
    InstallGameDialogs(*flow, frame.get());
    InstallScoreDialogs(*flow, frame.get());
    sGameDialogs& d = flow->m_Dialogs;
    answerBy(d.m_DealNumber, "deal number", 1, nullptr);
    answerBy(d.m_StartBidding, "start bidding", 1079, nullptr);
    answerBy(d.m_Contract, "contract", 1, &onContract);
    answerBy(d.m_DealComplete, "deal complete", 1, &onDealComplete);
    d.m_Score = [this, real = d.m_Score](CTavik15Doc& doc, int method) {
      dialogs.push_back("score " + std::to_string(method));
      // The next deal, not the duplicate replay.
      clickWhenShown(method == 2 ? 1078 : 1, &onScore);
      return real(doc, method);
    };
    QObject::connect(&answerer, &QTimer::timeout, [this] { answerShownDialog(); });
    answerer.start(20);
    show();
  }
  ~Road() override { answerer.stop(); }

  template <class Hook>
  void answerBy(Hook& hook, const std::string& name, int button, std::function<void()>* shown) {
    hook = [this, real = hook, name, button, shown](auto&&... args) {
      dialogs.push_back(name);
      clickWhenShown(button, shown);
      return real(std::forward<decltype(args)>(args)...);
    };
  }
  void clickWhenShown(int button, std::function<void()>* shown) {
    pendingButton = button;
    pendingShown = shown;
  }
  void answerShownDialog() {
    auto* dlg = qobject_cast<CGameDialog*>(QApplication::activeModalWidget());
    if (dlg && dlg->isVisible() && pendingWork) {
      const auto work = std::move(pendingWork);
      pendingWork = nullptr;
      work(*dlg);
      return;
    }
    if (!dlg || !dlg->isVisible() || pendingButton == 0) return;
    const int id = pendingButton;
    pendingButton = 0;
    if (pendingShown && *pendingShown) (*pendingShown)();
    QAbstractButton* b = dlg->mButton(id);
    ASSERT_NE(b, nullptr) << dlg->windowTitle().toStdString() << " has no button " << id;
    EXPECT_TRUE(b->isVisible() && b->isEnabled()) << dlg->windowTitle().toStdString() << " button " << id;
    click(b, b->rect().center());
  }

  // The whole screen as the user sees it: the main window with the bidding box over it.
  void shot(const std::string& name) {
    QImage image = frame->grab().toImage();
    QPainter p(&image);
    // The windows over it: the bidding box, the "Play Now!" button.
    for (QWidget* w : QApplication::topLevelWidgets()) {
      if (w == frame.get() || !w->isVisible()) continue;
      const QPoint at = w->mapToGlobal(QPoint(0, 0)) - frame->mapToGlobal(QPoint(0, 0));
      p.drawImage(at, w->grab().toImage());
    }
    p.end();
    image.save(QString::fromStdString(screenshotPath("road-" + name)));
  }

  // Where the view shows each card of a seat's hand.
  std::map<std::pair<int, int>, QPoint> cardPoints(int seat) {
    std::map<std::pair<int, int>, QPoint> points;
    sCard card;
    view->mCardAtPoint(0, 0, card);  // fresh snapshot for the scan
    const sHand& hand = table()->m_CurrentDeal.mHand(seat);
    for (int y = 0; y < view->height(); y += 4)
      for (int x = 0; x < view->width(); x += 4)
        if (view->mGraphics().mHitTestCard(x, y, card) && (hand.m_holdings[card.m_suit] & card.m_mask))
          points.emplace(std::make_pair(card.m_suit, card.m_mask), QPoint(x, y));
    return points;
  }

  bool userOnTurnToCall() const {
    CBiddingBoxDlg* box = flow->mBiddingBox();
    return box && table() && state() >= START_OF_AUCTION && state() <= DURING_AUCTION &&
           table()->mIsHuman(table()->m_SeatOnTurn) && !flow->mBusy() && box->mButton(1041)->isEnabled();
  }
  bool userOnTurnToPlay() const {
    return table() && (state() == START_OF_CARDPLAY || state() == DURING_CARDPLAY) && !view->mTrickShown() &&
           table()->mIsHuman(table()->m_SeatOnTurn) && doc->m_LastResult.m_NextCommand == CV_PLAY && !flow->mBusy();
  }
};

// The auction of one deal through the bidding box: the user bids once, the lowest bid open to
// him, and passes after that; the computer calls meanwhile. Returns the number of user calls.
int bidThroughTheBox(Road& r, bool tryIllegal) {
  int calls = 0;
  for (int guard = 0; guard < 200 && r.state() >= START_OF_AUCTION && r.state() <= DURING_AUCTION; ++guard) {
    if (!r.waitFor([&] { return r.userOnTurnToCall() || r.state() > DURING_AUCTION; }, 60000)) break;
    if (r.state() > DURING_AUCTION) break;
    CBiddingBoxDlg* box = r.flow->mBiddingBox();
    if (calls == 0 && tryIllegal) {
      // A call the table refuses, given as the buttons give theirs: nothing changes.
      const int made = r.table()->m_CallCount;
      const TCall refused = r.table()->m_RedoubleAllowed ? TCall(BID(1, CLUBS)) : REDOUBLE;
      if (!r.table()->mIsLegalCall(refused)) {
        box->mMakeCall(refused);
        EXPECT_TRUE(r.shown("TS: Invalid bid!"));
        EXPECT_EQ(r.table()->m_CallCount, made);
      }
      r.shot("2-bidding");
    }
    QPushButton* chosen = box->mButton(1041);
    // The first call: the lowest bid open, up to 4NT.
    for (TCall bid = BID(1, CLUBS); calls == 0 && bid <= BID(4, NOTRUMP); bid = CTableSupervisor::CallAfter(bid))
      if (box->mButton(CBiddingBoxDlg::BidButtonId(bid))->isEnabled()) {
        chosen = box->mButton(CBiddingBoxDlg::BidButtonId(bid));
        break;
      }
    const int before = r.table()->m_CallCount;
    clickButton(chosen);
    EXPECT_EQ(r.table()->m_CallCount, before + 1) << "the clicked call was made";
    ++calls;
  }
  return calls;
}

// The play of one deal by clicks: the user's cards (South's, and dummy's when South declares),
// each completed trick cleared by a click on the table.
void playByClicks(Road& r, bool tryIllegal, int& illegalTried) {
  for (int guard = 0; guard < 400 && r.state() >= START_OF_CARDPLAY && r.state() <= DURING_CARDPLAY; ++guard) {
    r.waitFor([&] { return r.userOnTurnToPlay() || r.view->mTrickShown() || r.state() > DURING_CARDPLAY; }, 60000);
    if (r.view->mTrickShown()) {
      click(r.view, QPoint(5, 5));  // a click anywhere removes the trick, nothing else
      EXPECT_FALSE(r.view->mTrickShown());
      continue;
    }
    if (!r.userOnTurnToPlay()) break;
    CTableSupervisor& t = *r.table();
    const int seat = t.m_SeatOnTurn;
    auto points = r.cardPoints(seat);
    ASSERT_FALSE(points.empty()) << "no card of seat " << seat << " found on the table";
    if (tryIllegal && illegalTried == 0 && t.m_CardInTrick > 0) {
      for (const auto& [card, at] : points) {
        if (t.mIsLegalPlay(sCard{card.first, card.second})) continue;
        const int played = t.m_TrickIndex * 4 + t.m_CardInTrick;
        // The user is told why: the suit led that this seat must follow.
        const std::string reason = InvalidPlayReason(t, sCard{card.first, card.second});
        EXPECT_NE(reason.find(" must follow suit with "), std::string::npos) << reason;
        click(r.view, at);
        EXPECT_TRUE(r.shown("TS: Invalid play!\n" + reason));
        EXPECT_EQ(t.m_TrickIndex * 4 + t.m_CardInTrick, played);
        ++illegalTried;
        break;
      }
    }
    for (const auto& [card, at] : points) {
      if (!t.mIsLegalPlay(sCard{card.first, card.second})) continue;
      const int played = t.m_TrickIndex * 4 + t.m_CardInTrick;
      click(r.view, at);
      EXPECT_GT(r.table()->m_TrickIndex * 4 + r.table()->m_CardInTrick, played) << "the clicked card was played";
      break;
    }
  }
}

}  // namespace

TEST(Road, AWholeGameInTheWindow) {
  Road r;
  r.shot("1-opening");
  // The Play button of the opening screen.
  const sPixelRect play = r.view->mGraphics().mZone(0);
  click(r.view, QPoint((play.left + play.right) / 2, (play.top + play.bottom) / 2));
  ASSERT_TRUE(r.waitFor([&] { return r.flow->mBiddingBox() != nullptr; }, 10000));
  EXPECT_EQ(r.doc->m_pGameData->m_ScreenState, 3);
  EXPECT_EQ(r.dialogs.front(), "deal number");

  const int firstDeal = r.table()->m_DealIndex;
  r.onContract = [&] { r.shot("3-contract"); };
  EXPECT_GE(bidThroughTheBox(r, true), 1);
  ASSERT_TRUE(r.waitFor([&] { return r.state() >= START_OF_CARDPLAY && r.flow->mBiddingBox() == nullptr; }, 20000));
  ASSERT_EQ(r.state(), START_OF_CARDPLAY) << "the user's bid makes a contract";
  EXPECT_EQ(r.dialogs.back(), "contract");
  EXPECT_TRUE(r.view->mPlayTimersRunning());

  // "Play Now!" while the computer's first card is stretched far beyond its thinking.
  const bool computerLeads = !r.table()->mIsHuman(r.table()->m_SeatOnTurn);
  if (computerLeads) {
    r.doc->m_pGuiData->m_Delay = 60000;
    // The thinking loop pumps the events itself: the button is found and pressed from a timer,
    // as a user's click would come in during the thinking.
    Clock::time_point pressed{};
    QTimer presser;
    QObject::connect(&presser, &QTimer::timeout, [&] {
      CPlayNowDlg* dlg = r.view->mThinking().mPlayNowDialog();
      if (!dlg || !dlg->isVisible() || pressed != Clock::time_point{}) return;
      r.shot("4-play-now");
      pressed = Clock::now();
      clickButton(dlg->mButton());
    });
    presser.start(50);
    ASSERT_TRUE(r.waitFor([&] { return pressed != Clock::time_point{} && !r.view->mIsBusy(); }, 20000));
    presser.stop();
    EXPECT_LT(Clock::now() - pressed, std::chrono::seconds(3));
    EXPECT_TRUE(r.view->mThinking().mPlayNowShown());
    EXPECT_TRUE(r.view->mThinking().mStopSent());
    EXPECT_EQ(r.table()->m_CardInTrick, 1) << "the computer's lead was made";
    r.doc->m_pGuiData->m_Delay = 0;
  }

  int illegal = 0;
  r.onDealComplete = [&] { r.shot("6-deal-complete"); };
  r.onScore = [&] { r.shot("7-score"); };
  bool playShot = false;
  // The first cards, then a picture of the play in progress.
  for (int guard = 0; guard < 200 && !playShot && r.state() <= DURING_CARDPLAY; ++guard) {
    r.waitFor(
        [&] {
          return r.table()->m_TrickIndex >= 2 || r.state() > DURING_CARDPLAY || r.userOnTurnToPlay() ||
                 r.view->mTrickShown();
        },
        30000);
    if (r.table()->m_TrickIndex >= 2 && !r.view->mTrickShown()) {
      r.shot("5-card-play");
      playShot = true;
    }
    if (r.view->mTrickShown())
      click(r.view, QPoint(5, 5));
    else if (r.userOnTurnToPlay()) {
      auto points = r.cardPoints(r.table()->m_SeatOnTurn);
      for (const auto& [card, at] : points)
        if (r.table()->mIsLegalPlay(sCard{card.first, card.second})) {
          click(r.view, at);
          break;
        }
    }
  }
  playByClicks(r, true, illegal);
  EXPECT_EQ(illegal, 1) << "an illegal card was tried once";
  // The last trick stays until a click, then the deal is complete and scored.
  ASSERT_TRUE(r.waitFor([&] { return r.view->mTrickShown() || r.dialogs.back() != "contract"; }, 30000));
  if (r.view->mTrickShown()) click(r.view, QPoint(5, 5));
  ASSERT_TRUE(r.waitFor([&] { return r.flow->mBiddingBox() != nullptr; }, 20000)) << "the next deal";
  ASSERT_GE(r.dialogs.size(), 5u);
  const std::vector<std::string> road(r.dialogs.end() - 5, r.dialogs.end());
  EXPECT_EQ(road, (std::vector<std::string>{"contract", "deal complete", "score 2", "deal number", "start bidding"}));
  EXPECT_NE(r.table()->m_DealIndex, firstDeal);
  r.pump(300);
  r.shot("8-next-deal");
  for (const auto& m : r.shell.messages.m_Shown) EXPECT_NE(m.rfind("Error", 0), 0u) << "a refused step: " << m;

  // Back to the main menu, then the end.
  r.frame->mAction(ID_RETURN_TO_MAIN_MENU)->trigger();
  ASSERT_TRUE(r.waitFor([&] { return r.doc->m_pGameData->m_ScreenState == 0; }, 10000));
  EXPECT_EQ(r.table(), nullptr);
  EXPECT_EQ(r.flow->mBiddingBox(), nullptr);
  r.pump(100);
  r.shot("9-main-menu");
  EXPECT_TRUE(r.frame->close());
}

// The window closes while the computer thinks: the worker is stopped and waited for, and the
// table goes only after it has returned.
TEST(Road, ClosingWhileTheComputerThinksStopsAndWaitsForIt) {
  Road r;
  r.doc->m_pGuiData->m_Delay = 60000;  // every computer call lasts until it is stopped
  const sPixelRect play = r.view->mGraphics().mZone(0);
  click(r.view, QPoint((play.left + play.right) / 2, (play.top + play.bottom) / 2));
  bool closed = false, busyAfterClose = true;
  Clock::time_point asked{};
  QTimer closer;
  QObject::connect(&closer, &QTimer::timeout, [&] {
    if (closed || !r.flow->mBusy()) return;
    asked = Clock::now();
    closed = r.frame->close();
    busyAfterClose = r.flow->mBusy();
  });
  closer.start(50);
  ASSERT_TRUE(r.waitFor([&] { return closed; }, 20000));
  closer.stop();
  EXPECT_FALSE(busyAfterClose) << "the worker had returned before the window went";
  EXPECT_LT(Clock::now() - asked, std::chrono::seconds(5));
  EXPECT_EQ(r.table(), nullptr);
  EXPECT_EQ(r.doc->m_pGameData->m_ScreenState, 0);
  r.pump(300);  // the given-up loop unwinds without touching the game
  EXPECT_EQ(r.table(), nullptr);
}

// A failure thrown inside an event handler is shown as a message and the program goes on.
TEST(Road, AFailureInAHandlerIsShownAndTheGameGoesOn) {
  Road r;
  auto* app = dynamic_cast<CGuardedApplication*>(QCoreApplication::instance());
  ASSERT_NE(app, nullptr);
  std::vector<std::string> shown;
  auto saved = app->m_ShowFailure;
  app->m_ShowFailure = [&](const std::string& t) { shown.push_back(t); };
  const int before = app->mFailuresCaught();
  r.frame->mSetHandler(40000, [] { throw std::out_of_range("CTableSupervisor::mGetCallArray()"); });
  r.frame->mPostCommand(40000);
  r.pump(100);
  EXPECT_EQ(app->mFailuresCaught(), before + 1);
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_NE(shown[0].find("CTableSupervisor::mGetCallArray()"), std::string::npos);
  // The game still starts.
  const sPixelRect play = r.view->mGraphics().mZone(0);
  click(r.view, QPoint((play.left + play.right) / 2, (play.top + play.bottom) / 2));
  EXPECT_TRUE(r.waitFor([&] { return r.flow->mBiddingBox() != nullptr; }, 10000));
  app->m_ShowFailure = saved;
}

namespace {

// A table where every seat is the user's: nothing moves unless the test calls.
struct HumanTable : Road {
  explicit HumanTable(const std::function<void(sGameData&)>& prepare = nullptr) {
    for (int seat = 0; seat < 4; ++seat) doc->m_pGameData->m_PlayerType[seat] = true;
    if (prepare) prepare(*doc->m_pGameData);
    const sPixelRect play = view->mGraphics().mZone(0);
    click(view, QPoint((play.left + play.right) / 2, (play.top + play.bottom) / 2));
    waitFor([&] { return flow->mBiddingBox() != nullptr; }, 10000);
  }
  CBiddingBoxDlg& box() { return *flow->mBiddingBox(); }
  std::vector<int> enabledBids() {
    std::vector<int> ids;
    for (int id = 1006; id <= 1040; ++id)
      if (box().mButton(id)->isEnabled()) ids.push_back(id);
    return ids;
  }
};

}  // namespace

TEST(BiddingBox, TheButtonsFollowTheLowestLegalBid) {
  HumanTable h;
  ASSERT_NE(h.flow->mBiddingBox(), nullptr);
  EXPECT_EQ(h.enabledBids().size(), 35u);
  EXPECT_EQ(h.box().mDoubleMode(), 0);
  EXPECT_FALSE(h.box().mButton(1042)->isEnabled());
  clickButton(h.box().mButton(CBiddingBoxDlg::BidButtonId(BID(2, DIAMONDS))));
  ASSERT_EQ(h.table()->m_CallCount, 1);
  ASSERT_EQ(h.table()->m_LowestLegalBid, BID(2, HEARTS));
  // Above 2H: 1C..1NT, 2C and 2D are closed, everything from 2H up is open.
  const std::vector<int> closed = {1006, 1007, 1013, 1014, 1020, 1027, 1034};
  for (int id : closed) EXPECT_FALSE(h.box().mButton(id)->isEnabled()) << id;
  EXPECT_EQ(h.enabledBids().size(), 35u - closed.size());
  EXPECT_EQ(h.box().mDoubleMode(), 1);
  EXPECT_EQ(h.box().mButton(1042)->text().toStdString(), "Double");
  clickButton(h.box().mButton(1042));
  ASSERT_EQ(h.table()->m_CallCount, 2) << h.shell.messages.m_Shown.size();
  EXPECT_EQ(h.box().mDoubleMode(), 2);
  EXPECT_EQ(h.box().mButton(1042)->text().toStdString(), "Redouble");
  clickButton(h.box().mButton(CBiddingBoxDlg::BidButtonId(BID(7, NOTRUMP))));
  EXPECT_TRUE(h.enabledBids().empty());
  // The seat on turn carries the marker.
  const int seat = h.table()->m_SeatOnTurn;
  EXPECT_EQ(h.box().mSeatLabel(seat)->text().toStdString().back(), '*');
  h.shot("bidding-box-after-7nt");
}

TEST(BiddingBox, AForcedCallThatIsRefusedChangesNoSeat) {
  Road r;
  const sPixelRect play = r.view->mGraphics().mZone(0);
  click(r.view, QPoint((play.left + play.right) / 2, (play.top + play.bottom) / 2));
  ASSERT_TRUE(r.waitFor([&] { return r.userOnTurnToCall(); }, 60000));
  ASSERT_GT(r.table()->m_CallCount, 0) << "South is not the dealer of the first deal";
  const CFixedLenVecPlayer4<bool> seats = r.table()->m_Human;
  // Force the first call of the auction: the auction goes back to it, a computer seat on turn.
  CBiddingBoxDlg& box = *r.flow->mBiddingBox();
  r.doc->m_pGuiData->m_ForceCallMode = true;
  const int dealer = r.table()->m_Dealer;
  const int labelX = box.mSeatLabel(dealer)->geometry().left() - box.mAuctionArea()->geometry().left() + 3;
  const int rowY = box.mSeatLabel(0)->geometry().top() + int(1.5 * box.mAuctionArea()->fontMetrics().height()) -
                   box.mAuctionArea()->geometry().top() + 3;
  click(box.mAuctionArea(), QPoint(labelX, rowY));
  ASSERT_EQ(r.table()->m_CallCount, 0);
  ASSERT_TRUE(box.mForcing());
  ASSERT_EQ(r.table()->m_SeatOnTurn, dealer);
  // A refused call: the seat stays the computer's, the forcing stays on.
  box.mMakeCall(REDOUBLE);
  EXPECT_TRUE(r.shown("TS: Invalid bid!"));
  for (int s = 0; s < 4; ++s) EXPECT_EQ(r.table()->m_Human[s], seats[s]) << s;
  // The forced call is made for the computer's seat, which is the computer's again after it.
  clickButton(box.mButton(CBiddingBoxDlg::BidButtonId(BID(1, SPADES))));
  EXPECT_EQ(r.table()->m_CallCount, 1);
  EXPECT_EQ(r.table()->mGetCallArray(0), BID(1, SPADES));
  for (int s = 0; s < 4; ++s) EXPECT_EQ(r.table()->m_Human[s], seats[s]) << s;
  EXPECT_FALSE(box.mForcing());
}

TEST(BiddingBox, AnnouncementTextsFollowTheNotrumpRangeSlot) {
  const struct {
    int code, slot;
    std::string text;
  } cases[] = {
      {1, ConvValue::ONE_NT_10_12, "10-12"},
      {1, ConvValue::ONE_NT_15_17, "15-17"},
      {1, ConvValue::ONE_NT_16_18, "16-18"},
      {1, ConvValue::ONE_NT_10_13, "10-13"},
      {1, ConvValue::ONE_NT_16_19, "16-19"},
      {1, 0, ""},
      {2, 0, "Transfer"},
      {3, 0, "Could be short"},
      {4, 0, "Forcing"},
      {5, 0, "Semi-forcing"},
      {0, ConvValue::ONE_NT_15_17, ""},
      {6, 0, ""},
  };
  for (const auto& c : cases)
    EXPECT_EQ(CBiddingBoxDlg::AnnouncementText(c.code, c.slot), c.text) << c.code << " " << c.slot;
}

namespace {

// The pixels of the alert mark's red in a picture of the auction area.
int alertPixels(QWidget* area) {
  const QImage image = area->grab().toImage();
  int n = 0;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) {
      const QColor c = image.pixelColor(x, y);
      if (std::abs(c.red() - 170) <= 6 && c.green() <= 6 && std::abs(c.blue() - 10) <= 6) ++n;
    }
  return n;
}

}  // namespace

// The engine's announcement and alert of each call reach the auction display.
TEST(BiddingBox, AnnouncesTheNotrumpRangeAndMarksAlertedCalls) {
  // Both partnerships play five-five minor bids over 1NT: 3D shows both minors and is alerted.
  HumanTable h([](sGameData& game) {
    for (int side = 0; side < 2; ++side)
      game.m_PairProfiles[side].m_biddingConventions.mSetConvention(ConvSlot::THREE_LEVEL_MINOR_BIDS,
                                                                    ConvValue::FIVE_FIVE_MINOR_BIDS, true);
  });
  ASSERT_NE(h.flow->mBiddingBox(), nullptr);
  CBiddingBoxDlg& box = h.box();
  const int opener = h.table()->m_SeatOnTurn;
  const int range =
      h.table()->m_PairProfiles[opener % 2].m_biddingConventions.mGetSetting(ConvSlot::ONE_NT_OPENING_RANGE);
  const std::string expected = CBiddingBoxDlg::AnnouncementText(1, range);
  ASSERT_FALSE(expected.empty()) << "the default profile holds a range";
  clickButton(box.mButton(CBiddingBoxDlg::BidButtonId(BID(1, NOTRUMP))));
  ASSERT_EQ(h.table()->m_CallCount, 1);
  EXPECT_EQ(box.mLastAnnouncement(), expected);
  // The balloon hangs at the cell of the call, in the opener's column.
  EXPECT_EQ(box.mLastCallCell().left(),
            box.mSeatLabel(opener)->geometry().left() - box.mAuctionArea()->geometry().left());
  ASSERT_NE(box.mBalloon(), nullptr);
  EXPECT_TRUE(box.mBalloon()->isVisible());
  h.pump(100);
  h.shot("announcement-1nt");
  EXPECT_EQ(alertPixels(box.mAuctionArea()), 0) << "1NT is not alerted";

  clickButton(box.mButton(1041));
  clickButton(box.mButton(CBiddingBoxDlg::BidButtonId(BID(3, DIAMONDS))));
  ASSERT_EQ(h.table()->m_CallCount, 3);
  const bool alerted = h.table()->m_Meanings->mCallMarks(2).m_Alert;
  h.pump(50);
  ASSERT_TRUE(alerted) << "3D over 1NT is alerted with five-five minor bids";
  EXPECT_GT(alertPixels(box.mAuctionArea()), 0) << "the alert mark is drawn";
  h.shot("alert-mark");
  EXPECT_TRUE(h.waitFor([&] { return !box.mBalloon()->isVisible(); }, 5000)) << "the balloon closes by itself";
  h.doc->m_pGuiData->m_ShowAlerts = false;
  box.mRedrawAuctionArea();
  EXPECT_EQ(alertPixels(box.mAuctionArea()), 0) << "no mark with alerts off";
}

// South's 1NT, the column nearest the bid buttons: the balloon covers no button of the box, and
// West's 2C, clicked at once where the button shows, is made by the first click.
TEST(BiddingBox, TheAnnouncementBalloonCoversNoButtonAndTakesNoClick) {
  HumanTable h;
  ASSERT_NE(h.flow->mBiddingBox(), nullptr);
  CBiddingBoxDlg& box = h.box();
  box.move(200, 200);
  while (h.table()->m_SeatOnTurn != SOUTH) clickButton(box.mButton(1041));
  clickButton(box.mButton(CBiddingBoxDlg::BidButtonId(BID(1, NOTRUMP))));
  ASSERT_NE(box.mBalloon(), nullptr);
  ASSERT_TRUE(box.mBalloon()->isVisible());
  h.pump(100);
  h.shot("announcement-south-1nt");
  const QRect balloon = box.mBalloon()->frameGeometry();
  const QRect area(box.mAuctionArea()->mapToGlobal(QPoint(0, 0)), box.mAuctionArea()->size());
  EXPECT_TRUE(area.contains(balloon)) << "the balloon stands in the auction area";
  for (int id = 1006; id <= 1046; ++id) {
    const QPushButton* b = box.mButton(id);
    const QRect button(b->mapToGlobal(QPoint(0, 0)), b->size());
    EXPECT_FALSE(button.intersects(balloon)) << "button " << id << " is covered";
  }
  const int calls = h.table()->m_CallCount;
  QPushButton* twoClubs = box.mButton(CBiddingBoxDlg::BidButtonId(BID(2, CLUBS)));
  const QPoint at = twoClubs->mapToGlobal(twoClubs->rect().center());
  QWidget* under = QApplication::widgetAt(at);
  ASSERT_NE(under, nullptr);
  click(under, under->mapFromGlobal(at));
  EXPECT_EQ(h.table()->m_CallCount, calls + 1) << "the first click on 2C makes the call";
  EXPECT_EQ(h.table()->mGetCallArray(calls), BID(2, CLUBS));
}

// --- Entered deals ----------------------------------------------------------------------------

namespace {

// A click on the square of a check box or the circle of a radio button, as the user gives it.
void clickIndicator(QAbstractButton* b, QStyle::SubElement indicator = QStyle::SE_CheckBoxIndicator) {
  ASSERT_NE(b, nullptr);
  QStyleOptionButton option;
  option.initFrom(b);
  click(b, b->style()->subElementRect(indicator, &option, b).center());
}

// Types a seat's hand in: the seat chosen in the seat box, then a click on each of its cards.
void enterHand(CEnterHandDlg& dlg, int seat, const sHand& hand) {
  dlg.mSeatCombo()->setCurrentIndex(seat);
  for (int suit = 0; suit < 4; ++suit)
    for (int bit = 0; bit < 13; ++bit)
      if (hand.m_holdings[suit] & (1 << bit)) clickIndicator(dlg.mBox(CEnterHandDlg::BoxOf(sCard{suit, 1 << bit})));
}

// A game of entered deals: deal source 0, the Enter Hand and dealer dialogs answered by `enter`
// and `dealer` once they show.
struct EnteredDeals : Road {
  std::function<void(CEnterHandDlg&)> enter;
  std::function<void(CGameDialog&)> dealer;
  explicit EnteredDeals(int gameType = 0) {
    doc->m_pGameData->m_dealSourceType = 0;
    doc->m_pGameData->m_ScoringMethod = gameType;
    doc->m_pGameData->mSetDealKindFromSource();
    sGameDialogs& d = flow->m_Dialogs;
    d.m_EnterHand = [this, real = d.m_EnterHand](CTavik15Doc& doc) {
      dialogs.push_back("enter hand");
      pendingWork = [this](CGameDialog& dlg) {
        auto* e = qobject_cast<CEnterHandDlg*>(&dlg);
        ASSERT_NE(e, nullptr) << dlg.windowTitle().toStdString();
        EXPECT_TRUE(this->doc->m_pGuiData->m_ShowStoredDeal) << "the table shows the hands being entered";
        enter(*e);
      };
      return real(doc);
    };
    d.m_DealerVulnerability = [this, real = d.m_DealerVulnerability](CTavik15Doc& doc, int& seat, int& vul) {
      dialogs.push_back("dealer and vulnerability");
      pendingWork = [this](CGameDialog& dlg) { dealer(dlg); };
      return real(doc, seat, vul);
    };
  }
  void play() {
    const sPixelRect zone = view->mGraphics().mZone(0);
    click(view, QPoint((zone.left + zone.right) / 2, (zone.top + zone.bottom) / 2));
  }
};

}  // namespace

// A deal typed in through the Enter Hand dialog's boxes, given its dealer and vulnerability,
// bid and played to its score; the next deal's Cancel goes back to the opening screen.
TEST(Road, AnEnteredDealIsBidAndPlayed) {
  EnteredDeals r;
  const CDeal entered(20261215);
  bool shotTaken = false;
  r.enter = [&](CEnterHandDlg& dlg) {
    for (int seat : {NORTH, EAST, SOUTH}) enterHand(dlg, seat, entered.mHand(seat));
    EXPECT_EQ(dlg.mText(1203).toStdString(), "13");
    // The table behind shows the three hands entered so far.
    r.pump(150);
    r.shot("enter-hand");
    shotTaken = true;
    enterHand(dlg, WEST, entered.mHand(WEST));
    EXPECT_EQ(r.doc->m_DealRecord.m_Deal, entered);
    clickButton(static_cast<QPushButton*>(dlg.mButton(1)));
  };
  r.dealer = [&](CGameDialog& dlg) {
    clickIndicator(dlg.mButton(1022), QStyle::SE_RadioButtonIndicator);  // East
    clickIndicator(dlg.mButton(1138), QStyle::SE_RadioButtonIndicator);  // both vulnerable
    clickButton(static_cast<QPushButton*>(dlg.mButton(1)));
  };
  r.play();
  ASSERT_TRUE(r.waitFor([&] { return r.flow->mBiddingBox() != nullptr; }, 30000));
  EXPECT_TRUE(shotTaken);
  EXPECT_EQ(r.dialogs, (std::vector<std::string>{"enter hand", "dealer and vulnerability", "start bidding"}));
  ASSERT_NE(r.table(), nullptr);
  EXPECT_EQ(r.table()->m_Deal, entered);
  EXPECT_EQ(r.table()->m_Dealer, EAST);
  EXPECT_TRUE(r.table()->m_Vulnerable[0]);
  EXPECT_TRUE(r.table()->m_Vulnerable[1]);
  EXPECT_FALSE(r.doc->m_pGuiData->m_ShowStoredDeal) << "the table shows its own deal again";

  EXPECT_GE(bidThroughTheBox(r, false), 1);
  ASSERT_TRUE(r.waitFor([&] { return r.state() >= START_OF_CARDPLAY && r.flow->mBiddingBox() == nullptr; }, 20000));
  ASSERT_EQ(r.state(), START_OF_CARDPLAY);
  EXPECT_EQ(r.table()->m_Deal, entered);
  int illegal = 0;
  playByClicks(r, false, illegal);
  // The next deal is entered again; this time its Cancel ends the game.
  r.enter = [&](CEnterHandDlg& dlg) {
    r.shot("enter-hand-next");
    EXPECT_EQ(dlg.mText(1203).toStdString(), "0") << "the next deal starts empty";
    clickButton(static_cast<QPushButton*>(dlg.mButton(2)));
  };
  ASSERT_TRUE(r.waitFor([&] { return r.view->mTrickShown() || r.dialogs.back() != "contract"; }, 30000));
  if (r.view->mTrickShown()) click(r.view, QPoint(5, 5));
  ASSERT_TRUE(r.waitFor([&] { return r.doc->m_pGameData->m_ScreenState == 0; }, 30000));
  ASSERT_GE(r.dialogs.size(), 4u);
  const std::vector<std::string> road(r.dialogs.end() - 4, r.dialogs.end());
  EXPECT_EQ(road, (std::vector<std::string>{"contract", "deal complete", "score 2", "enter hand"}));
  EXPECT_EQ(r.table(), nullptr);
  for (const auto& m : r.shell.messages.m_Shown) EXPECT_NE(m.rfind("Error", 0), 0u) << "a refused step: " << m;
}

// A Chicago board takes the dealer and vulnerability of its number, without asking; outside
// Chicago a Cancel of the dealer's dialog goes back to the opening screen.
TEST(Road, EnteredDealsOfAChicagoGameAndTheDealerDialogsCancel) {
  EnteredDeals r(2);
  r.enter = [&](CEnterHandDlg& dlg) {
    clickButton(static_cast<QPushButton*>(dlg.mButton(1085)));  // Deal Rest
    clickButton(static_cast<QPushButton*>(dlg.mButton(1)));
  };
  r.dealer = [&](CGameDialog& dlg) {
    ADD_FAILURE() << "no dealer dialog in a Chicago game";
    dlg.reject();
  };
  r.play();
  ASSERT_TRUE(r.waitFor([&] { return r.flow->mBiddingBox() != nullptr; }, 30000));
  EXPECT_EQ(r.dialogs, (std::vector<std::string>{"enter hand"}));
  ASSERT_NE(r.table(), nullptr);
  EXPECT_TRUE(r.table()->m_Deal.mIsValid());
  EXPECT_EQ(r.table()->m_Deal, r.doc->m_DealRecord.m_Deal);
  EXPECT_EQ(r.table()->m_Dealer, NORTH);
  EXPECT_FALSE(r.table()->m_Vulnerable[0]);
  EXPECT_FALSE(r.table()->m_Vulnerable[1]);
  EXPECT_EQ(r.doc->m_pGuiData->m_ChicagoBoard, 1);

  r.frame->mAction(ID_RETURN_TO_MAIN_MENU)->trigger();
  ASSERT_TRUE(r.waitFor([&] { return r.doc->m_pGameData->m_ScreenState == 0; }, 10000));
  r.doc->m_pGameData->m_ScoringMethod = 0;
  r.dialogs.clear();
  r.dealer = [&](CGameDialog& dlg) { dlg.reject(); };
  r.play();
  ASSERT_TRUE(r.waitFor([&] { return r.dialogs.size() == 2 && r.doc->m_pGameData->m_ScreenState == 0; }, 10000));
  EXPECT_EQ(r.dialogs, (std::vector<std::string>{"enter hand", "dealer and vulnerability"}));
  EXPECT_EQ(r.table(), nullptr);
  EXPECT_EQ(r.flow->mBiddingBox(), nullptr);
}

// A deal entered into the library starts from the document's deal record and leaves its dealer
// and vulnerability there.
TEST(Road, ALibraryDealStartsFromTheRecordAndKeepsItsDealerThere) {
  EnteredDeals r;
  r.doc->m_pGuiData->m_DealLibraryMode = 2;
  const CDeal whole(77);
  r.doc->m_DealRecord.m_Deal.mSetHand(NORTH, whole.mHand(NORTH));
  r.enter = [&](CEnterHandDlg& dlg) {
    EXPECT_EQ(dlg.mText(1203).toStdString(), "0") << "South holds nothing yet";
    dlg.mSeatCombo()->setCurrentIndex(NORTH);
    EXPECT_EQ(dlg.mText(1203).toStdString(), "13");
    enterHand(dlg, SOUTH, whole.mHand(SOUTH));
    clickButton(static_cast<QPushButton*>(dlg.mButton(1085)));
    clickButton(static_cast<QPushButton*>(dlg.mButton(1)));
  };
  r.dealer = [&](CGameDialog& dlg) {
    clickIndicator(dlg.mButton(1024), QStyle::SE_RadioButtonIndicator);  // West
    clickIndicator(dlg.mButton(1136), QStyle::SE_RadioButtonIndicator);  // North-South vulnerable
    clickButton(static_cast<QPushButton*>(dlg.mButton(1)));
  };
  r.play();
  ASSERT_TRUE(r.waitFor([&] { return r.table() && r.state() == START_OF_AUCTION; }, 30000));
  const sDealRecord& record = r.doc->m_DealRecord;
  EXPECT_EQ(record.m_Deal.mHand(NORTH), whole.mHand(NORTH));
  EXPECT_EQ(record.m_Deal.mHand(SOUTH), whole.mHand(SOUTH));
  EXPECT_EQ(r.table()->m_Deal, record.m_Deal);
  EXPECT_EQ(record.m_Dealer, WEST);
  EXPECT_TRUE(record.m_Vulnerable[0]);
  EXPECT_FALSE(record.m_Vulnerable[1]);
  EXPECT_EQ(r.table()->m_Dealer, WEST);
}
