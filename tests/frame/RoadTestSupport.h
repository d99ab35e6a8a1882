#pragma once
// The main window of the game on a test document, as the road tests drive it: clicks given as
// the user's mouse gives them, and the event loop run while the game goes on by itself.

#include <QApplication>
#include <QCoreApplication>
#include <QMouseEvent>
#include <QPushButton>
#include <QThread>
#include <chrono>
#include <functional>
#include <memory>
#include <string>

#include "app/Document.h"
#include "app/TavikView.h"
#include "flowcharts/install/InstallBiddingEngine.h"
#include "frame/GameFlow.h"
#include "frame/MainFrame.h"
#include "play/CardPlayEngine.h"
#include "play/InstallDoubleDummySolver.h"
#include "tests/app/AppTestSupport.h"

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
  CTableSupervisor* table() const { return doc->m_pTS.get(); }
  int state() const { return doc->m_pTS ? doc->m_pTS->mGetState() : 0; }
  bool shown(const std::string& text) const { return shell.shown(text); }
  // The Play button of the opening screen.
  void clickPlay() {
    const sPixelRect play = view->mGraphics().mZone(0);
    click(view, QPoint((play.left + play.right) / 2, (play.top + play.bottom) / 2));
  }
};

}  // namespace roadtest
