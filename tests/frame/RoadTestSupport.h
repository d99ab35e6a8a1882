#pragma once
// The main window of the game on a test document, as the road tests drive it: clicks given as
// the user's mouse gives them, and the event loop run while the game goes on by itself.

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>
#include <QThread>
#include <QTimer>
#include <chrono>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "document/Document.h"
#include "document/FrameCommands.h"
#include "widgets/TavikView.h"
#include "widgets/ThinkingLoop.h"
#include "flowcharts/install/InstallBiddingEngine.h"
#include "frame/GameFlow.h"
#include "frame/MainFrame.h"
#include "frame/dialogs/GameDialog.h"
#include "frame/dialogs/InstallGameDialogs.h"
#include "play/CardPlayEngine.h"
#include "play/InstallDoubleDummySolver.h"
#include "tests/document/AppTestSupport.h"

namespace roadtest {

using Clock = std::chrono::steady_clock;

inline void click(QWidget* w, QPoint at) {
  QMouseEvent press(QEvent::MouseButtonPress, QPointF(at), w->mapToGlobal(QPointF(at)), Qt::LeftButton, Qt::LeftButton,
                    Qt::NoModifier);
  QApplication::sendEvent(w, &press);
  QMouseEvent release(QEvent::MouseButtonRelease, QPointF(at), w->mapToGlobal(QPointF(at)), Qt::LeftButton,
                      Qt::NoButton, Qt::NoModifier);
  QApplication::sendEvent(w, &release);
}

inline void clickButton(QPushButton* b) { click(b, b->rect().center()); }

// The document, the table view, the main frame and the game flow, the window shown. The deal's
// dialogs are left to the test: unset, each takes its usual answer.
struct Window {
  apptest::Shell shell;
  CDeferringMessages messages{shell.messages};
  std::unique_ptr<CTavik15Doc> doc;
  sWindowPlacement placement;
  CTavikView* view = nullptr;
  std::unique_ptr<CMainFrame> frame;
  std::unique_ptr<CGameFlow> flow;

  Window() {
    InstallBiddingEngine();
    InstallDoubleDummySolver();
    InstallCardPlayEngine();
    shell.context.m_Messages = &messages;
    doc = std::make_unique<CTavik15Doc>(shell.context);
    view = new CTavikView;
    view->mLook().m_ProgramFolder = VIVAZE_ASSET_DIR;
    frame = std::make_unique<CMainFrame>(view, placement, VIVAZE_ASSET_DIR);
    flow = std::make_unique<CGameFlow>(*doc, *frame, *view);
  }
  virtual ~Window() {
    flow.reset();
    frame.reset();
    doc.reset();
  }
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;

  void show() {
    frame->resize(1200, 860);
    frame->show();
    pump(200);
  }
  void pump(int ms) {
    const auto end = Clock::now() + std::chrono::milliseconds(ms);
    while (Clock::now() < end) {
      QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
      QThread::msleep(5);
    }
  }
  bool waitFor(const std::function<bool()>& ready, int ms) {
    const auto end = Clock::now() + std::chrono::milliseconds(ms);
    while (Clock::now() < end) {
      if (ready()) return true;
      QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
      QThread::msleep(5);
    }
    return ready();
  }
  // A command's menu entry, its rules asked again once the computer's thinking has ended, as when
  // a menu opens.
  QAction* action(int id) {
    waitFor([] { return !CThinkingLoop::AnyRunning(); }, 20000);
    frame->mUpdateCommandStates();
    return frame->mAction(id);
  }
  // Runs the command as its menu entry would, when it is enabled; the window then settles.
  bool run(int id, int settleMs = 50) {
    QAction* a = action(id);
    if (!a || !a->isEnabled()) return false;
    a->trigger();
    pump(settleMs);
    return true;
  }
  CTableSupervisor* table() const { return doc->m_pTS.get(); }
  int state() const { return doc->m_pTS ? doc->m_pTS->mGetState() : 0; }
  bool shown(const std::string& text) const { return shell.shown(text); }
  // The Play button of the opening screen.
  void clickPlay() {
    const sPixelRect play = view->mGraphics().mZone(0);
    click(view, QPoint((play.left + play.right) / 2, (play.top + play.bottom) / 2));
  }
};

// The window with the program's own dialogs of a deal, each answered from a timer once it shows
// (timers run inside a dialog's loop, as the user's clicks come in there): by the test's answer
// for its title, or else by its usual button ("Bid for the Contract", OK).
struct AnsweredWindow : Window {
  std::map<std::string, std::function<void(CGameDialog&)>> answers;
  std::vector<std::string> seen;  // the titles of the dialogs answered, in order
  QTimer answerer;
  bool answering = false;

  AnsweredWindow() {
    InstallGameDialogs(*flow, frame.get());
    QObject::connect(&answerer, &QTimer::timeout, [this] { answer(); });
    answerer.start(20);
    show();
  }
  ~AnsweredWindow() override { answerer.stop(); }

  void answer() {
    auto* dlg = qobject_cast<CGameDialog*>(QApplication::activeModalWidget());
    if (answering || !dlg || !dlg->isVisible()) return;
    answering = true;
    const std::string title = dlg->windowTitle().toStdString();
    seen.push_back(title);
    auto it = answers.find(title);
    if (it != answers.end() && it->second)
      it->second(*dlg);
    else
      usualAnswer(*dlg);
    answering = false;
  }
  static void usualAnswer(CGameDialog& dlg) {
    if (QAbstractButton* b = dlg.mButton(dlg.windowTitle() == "Start Bidding" ? 1079 : 1))
      click(b, b->rect().center());
    else
      dlg.reject();
  }
  bool saw(const std::string& title) const {
    for (const auto& t : seen)
      if (t == title) return true;
    return false;
  }
  // Every seat the user's, so that nothing moves unless the test calls; then the first deal.
  void startWithoutComputers() {
    for (int seat = 0; seat < 4; ++seat) doc->m_pGameData->m_PlayerType[seat] = true;
    clickPlay();
  }
  // A Return To Main Menu chosen while a dialog is up, and the events run that it posts.
  void returnToMainMenuInside() {
    frame->mAction(ID_RETURN_TO_MAIN_MENU)->trigger();
    pump(300);
  }
  bool refusedStepShown() const {
    for (const auto& m : shell.messages.m_Shown)
      if (m.rfind("Error", 0) == 0) return true;
    return false;
  }
};

}  // namespace roadtest
