// Seeded random input into the real window: clicks on the table, the bidding box and the
// dialogs, keys, menu commands, Return To Main Menu and Play Now, a few hundred of them, given
// from a timer as the user's input comes in, so that many land inside a dialog's loop or while
// the computer thinks. Sounds go on and off through a sink that holds the caller as a played
// sound does. Run under AddressSanitizer in the tests and under ThreadSanitizer in the thread
// check, it must find no fault: no crash, no race, no step refused by the table.

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QMenu>
#include <atomic>
#include <chrono>
#include <iterator>
#include <cstdlib>
#include <map>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "widgets/BiddingBox.h"
#include "document/FrameCommands.h"
#include "document/SoundEffects.h"
#include "widgets/ThinkingLoop.h"
#include "tests/frame/RoadTestSupport.h"

namespace {

using roadtest::AnsweredWindow;
using roadtest::click;

// Holds the caller for a short sound's length, as the real output does (no event runs there).
struct WaitingSink : CSoundSink {
  std::atomic<int> waited{0};
  void mPlay(const std::string&, bool wait) override {
    if (!wait) return;
    ++waited;
    std::this_thread::sleep_for(std::chrono::milliseconds(15));
  }
};

enum Action { kTableClick, kCard, kBoxButton, kBoxKey, kMenu, kMainMenu, kPlayNow, kPlay, kSounds, kDelay, kDialog };
const char* const kActionNames[] = {"table click", "card", "box button", "box key", "menu command", "main menu",
                                    "play now", "play", "sounds", "delay", "dialog button"};

struct RandomInput {
  AnsweredWindow& w;
  std::mt19937 rng;
  std::shared_ptr<WaitingSink> sink = std::make_shared<WaitingSink>();
  QTimer timer;
  int actions = 0, whileThinking = 0, withSounds = 0, insideDialogs = 0, depth = 0;
  std::map<std::string, int> done;  // by kind

  RandomInput(AnsweredWindow& window, unsigned seed) : w(window), rng(seed) {
    w.answerer.stop();  // the dialogs get random clicks of their own
    w.doc->m_SoundPlayer.mSetSink(sink);
    QObject::connect(&timer, &QTimer::timeout, [this] { step(); });
  }

  int pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng); }
  bool chance(int percent) { return pick(100) < percent; }

  template <class T>
  T* any(const QList<T*>& list) {
    QList<T*> usable;
    for (T* x : list)
      if (x->isVisible() && x->isEnabled()) usable.push_back(x);
    return usable.isEmpty() ? nullptr : usable[pick(int(usable.size()))];
  }

  CPlayNowDlg* playNow() {
    for (CThinkingLoop* loop : {&w.view->mThinking(), w.flow->mBiddingBox() ? &w.flow->mBiddingBox()->mThinking()
                                                                            : static_cast<CThinkingLoop*>(nullptr)})
      if (loop && loop->mPlayNowDialog() && loop->mPlayNowDialog()->isVisible()) return loop->mPlayNowDialog();
    return nullptr;
  }

  // A point of one of the cards of the seat on turn, or of any seat's cards.
  bool cardPoint(QPoint& at) {
    // The table is the worker's while the computer thinks: only the view's snapshot is read then.
    CTableSupervisor* t = CThinkingLoop::AnyRunning() ? nullptr : w.table();
    if (!t) return false;
    sCard card;
    w.view->mCardAtPoint(0, 0, card);  // a fresh snapshot
    const int seat = chance(80) && t->m_SeatOnTurn >= 0 && t->m_SeatOnTurn < 4 ? t->m_SeatOnTurn : pick(4);
    const sPixelRect r = w.view->mGraphics().mGetHandRect(seat);
    std::vector<QPoint> points;
    for (int y = r.top; y < r.bottom; y += 6)
      for (int x = r.left; x < r.right; x += 6)
        if (w.view->mGraphics().mHitTestCard(x, y, card)) points.emplace_back(x, y);
    if (points.empty()) return false;
    at = points[pick(int(points.size()))];
    return true;
  }

  // Buttons that leave the game for the printer, a file or a long analysis.
  static bool outsideTheGame(const QString& text) {
    const QString plain = QString(text).remove('&');
    return plain.contains("Print") || plain.contains("Save") || plain.contains("Analy");
  }

  Action choose() {
    if (QApplication::activeModalWidget() && chance(60)) return kDialog;
    if (playNow() && chance(40)) return kPlayNow;
    if (w.doc->m_pGameData->m_ScreenState < 2 && chance(50)) return kPlay;
    static const std::pair<Action, int> weights[] = {{kTableClick, 8}, {kCard, 22}, {kBoxButton, 30}, {kBoxKey, 10},
                                                     {kMenu, 6},       {kMainMenu, 2}, {kPlayNow, 3}, {kPlay, 3},
                                                     {kSounds, 3},     {kDelay, 3}};
    int total = 0;
    for (const auto& [a, n] : weights) total += n;
    int x = pick(total);
    for (const auto& [a, n] : weights) {
      if (x < n) return a;
      x -= n;
    }
    return kCard;
  }

  void step() {
    // Deep inside nested loops only the dialogs are answered, so that every loop comes back.
    if (depth > 2 && !QApplication::activeModalWidget()) return;
    ++depth;
    const Action a = depth > 3 ? kDialog : choose();
    ++actions;
    if (CThinkingLoop::AnyRunning()) ++whileThinking;
    if (QApplication::activeModalWidget()) ++insideDialogs;
    if (w.doc->m_pGuiData->m_SoundOn && w.doc->m_pGuiData->m_SoundBidsAndPlays) ++withSounds;
    ++done[kActionNames[a]];
    perform(a);
    --depth;
  }

  void perform(Action a) {
    CBiddingBoxDlg* box = w.flow->mBiddingBox();
    switch (a) {
      case kTableClick:
        click(w.view, QPoint(pick(w.view->width()), pick(w.view->height())));
        break;
      case kCard: {
        QPoint at;
        if (cardPoint(at)) click(w.view, at);
        break;
      }
      case kBoxButton:
        if (box && box->isVisible())
          if (QPushButton* b = any(box->findChildren<QPushButton*>())) click(b, b->rect().center());
        break;
      case kBoxKey:
        if (box && box->isVisible()) {
          static const int keys[] = {Qt::Key_1, Qt::Key_2, Qt::Key_3, Qt::Key_4,  Qt::Key_7,      Qt::Key_C,
                                     Qt::Key_D, Qt::Key_H, Qt::Key_S, Qt::Key_N,  Qt::Key_P,      Qt::Key_R,
                                     Qt::Key_Up, Qt::Key_Down, Qt::Key_Left, Qt::Key_Right, Qt::Key_Return,
                                     Qt::Key_Escape, Qt::Key_F2, Qt::Key_F6, Qt::Key_F8, Qt::Key_F9};
          const int key = keys[pick(int(std::size(keys)))];
          QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
          QApplication::sendEvent(box, &press);
        }
        break;
      case kMenu: {
        QList<QAction*> commands;
        for (QAction* action : w.frame->findChildren<QAction*>())
          if (action->isEnabled() && action->data().toInt() != ID_APP_EXIT && !action->menu())
            commands.push_back(action);
        if (!commands.isEmpty()) commands[pick(int(commands.size()))]->trigger();
        break;
      }
      case kMainMenu:
        w.frame->mAction(ID_RETURN_TO_MAIN_MENU)->trigger();
        break;
      case kPlayNow:
        if (CPlayNowDlg* dlg = playNow()) click(dlg->mButton(), dlg->mButton()->rect().center());
        break;
      case kPlay:
        if (w.doc->m_pGameData->m_ScreenState < 2) w.clickPlay();
        break;
      case kSounds: {
        sGuiData& g = *w.doc->m_pGuiData;
        g.m_SoundOn = g.m_SoundBidsAndPlays = !(g.m_SoundOn && g.m_SoundBidsAndPlays);
        g.m_SoundHints = g.m_SoundOn;
        break;
      }
      case kDelay:
        // A slow computer for a while: calls and cards that last until Play Now or the delay's end.
        w.doc->m_pGuiData->m_Delay = w.doc->m_pGuiData->m_Delay == 0 ? 1500 : 0;
        break;
      case kDialog:
        // A button of a game dialog; any other window (a file or printer dialog) is closed.
        if (QWidget* modal = QApplication::activeModalWidget()) {
          QList<QAbstractButton*> buttons;
          if (qobject_cast<CGameDialog*>(modal))
            for (QAbstractButton* b : modal->findChildren<QAbstractButton*>())
              if (!outsideTheGame(b->text())) buttons.push_back(b);
          // Mostly the usual answer, so that the deals go on to their play and score.
          if (auto* game = qobject_cast<CGameDialog*>(modal); game && chance(65))
            AnsweredWindow::usualAnswer(*game);
          else if (QAbstractButton* b = any(buttons); b && chance(90))
            click(b, b->rect().center());
          else if (auto* dlg = qobject_cast<QDialog*>(modal))
            dlg->reject();
        }
        break;
    }
  }

  // The input stops; whatever dialog is up is closed and the window goes back to the opening
  // screen.
  void finish() {
    timer.stop();
    w.doc->m_pGuiData->m_Delay = 0;
    for (int guard = 0; guard < 50 && (QApplication::activeModalWidget() || CThinkingLoop::AnyRunning()); ++guard) {
      if (CPlayNowDlg* dlg = playNow()) dlg->mButton()->click();
      if (auto* dlg = qobject_cast<QDialog*>(QApplication::activeModalWidget())) dlg->reject();
      w.pump(50);
    }
  }
};

}  // namespace

TEST(RandomInput, AFewHundredSeededActionsInTheRealWindowFindNoFault) {
  unsigned seed = 20261216;
  if (const char* s = std::getenv("VIVAZE_RANDOM_INPUT_SEED")) seed = static_cast<unsigned>(std::strtoul(s, nullptr, 10));
  const int count = 300;
  AnsweredWindow w;
  RandomInput input(w, seed);
  w.doc->m_pGuiData->m_SoundOn = w.doc->m_pGuiData->m_SoundBidsAndPlays = true;
  input.timer.start(15);
  QElapsedTimer clock;
  clock.start();
  w.waitFor([&] { return input.actions >= count; }, 240000);
  input.finish();
  w.answerer.start(20);  // the dialogs of what follows get their usual answers
  std::string summary = "seed " + std::to_string(seed) + ", " + std::to_string(clock.elapsed()) + " ms:";
  for (const auto& [kind, n] : input.done) summary += " " + kind + " " + std::to_string(n) + ",";
  RecordProperty("summary", summary);
  std::printf("%s while thinking %d, inside dialogs %d, with sounds %d, sounds waited %d\n", summary.c_str(),
              input.whileThinking, input.insideDialogs, input.withSounds, input.sink->waited.load());
  EXPECT_GE(input.actions, count);
  EXPECT_GT(input.whileThinking, 0) << "some input came while the computer thought";
  EXPECT_GT(input.insideDialogs, 0) << "some came while a dialog was up";
  EXPECT_GT(input.sink->waited.load(), 0) << "some sounds were played and waited for";
  for (const auto& m : w.shell.messages.m_Shown) EXPECT_NE(m.rfind("Error", 0), 0u) << "a refused step: " << m;
  // The window still plays: back to the opening screen and a new game.
  w.frame->mAction(ID_RETURN_TO_MAIN_MENU)->trigger();
  w.waitFor([&] { return w.doc->m_pGameData->m_ScreenState == 0; }, 10000);
  w.clickPlay();
  EXPECT_TRUE(w.waitFor([&] { return w.flow->mBiddingBox() != nullptr; }, 20000));
}
