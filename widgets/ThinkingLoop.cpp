/*
 * Runs a piece of work on its own thread while the interface thread sleeps, counts passes and
 * handles events in a loop. A long wait brings up a bar and, where allowed, a button that asks the
 * work to stop. Closing can arrive from inside that same loop, so each pass also checks a give-up
 * flag; the displays come down before the outcome reaches the caller.
 */
#include "widgets/ThinkingLoop.h"

#include <QCoreApplication>
#include <QProgressBar>
#include <QPushButton>
#include <QThread>
#include <QVBoxLayout>
#include <stdexcept>

std::atomic<int> CThinkingLoop::s_Running{0};

CPlayNowDlg::CPlayNowDlg(QWidget* parent, const QString& text) : QDialog(parent, Qt::Tool | Qt::WindowStaysOnTopHint) {
  setObjectName("PlayNowDialog");
  setWindowTitle(text);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(4, 4, 4, 4);
  m_Button = new QPushButton(text, this);
  m_Button->setObjectName("PlayNowButton");
  m_Button->setDefault(true);
  layout->addWidget(m_Button);
  connect(m_Button, &QPushButton::clicked, this, [this] {
    if (m_OnPlayNow) m_OnPlayNow();
  });
}

CThinkingLoop::CThinkingLoop(QWidget* barParent, QWidget* anchor) : m_BarParent(barParent), m_Anchor(anchor) {}

// An std::thread destroyed while joinable ends the program, so the worker is joined first.
CThinkingLoop::~CThinkingLoop() {
  mStopAndWait();
  mEndDisplays();
}

void CThinkingLoop::mStopThinking() {
  if (!mIsBusy()) return;
  m_StopSent = true;
  if (m_RequestStop) m_RequestStop();
}

void CThinkingLoop::mStopAndWait() {
  if (m_Worker.joinable()) {
    if (mIsBusy() && m_RequestStop) m_RequestStop();
    m_Worker.join();
  }
  // True only when the call comes from an event handled inside mRun's loop; mRun then returns
  // false and drops any failure of the work.
  if (m_InLoop) m_Abandoned = true;
}

void CThinkingLoop::mShowBar() {
  m_BarShown = true;
  if (!m_BarParent) return;
  m_Bar = new QProgressBar(m_BarParent);
  m_Bar->setObjectName("ThinkingProgress");
  m_Bar->setRange(0, 100);
  m_Bar->setTextVisible(false);
  QRect client = m_Anchor ? QRect(m_Anchor->mapTo(m_BarParent, QPoint(0, 0)), m_Anchor->size()) : m_BarParent->rect();
  // QRect's right() and bottom() are the last pixels inside: an 800 x 600 area at 0, 0 gives x 672
  // and y 572, leaving 6 pixels free at both edges.
  m_Bar->setGeometry(client.right() - 127, client.bottom() - 27, 122, 22);
  m_Bar->show();
  m_Bar->raise();
}

void CThinkingLoop::mShowPlayNow(const sThinkingKind& kind) {
  m_PlayNowShown = true;
  m_PlayNow = new CPlayNowDlg(m_BarParent, QString::fromUtf8(kind.m_ButtonText));
  m_PlayNow->m_OnPlayNow = [this] { mStopThinking(); };
  m_PlayNow->adjustSize();
  // Just above the bar, its left edge on the bar's.
  if (m_Bar) {
    const QPoint at = m_Bar->mapToGlobal(QPoint(0, 0));
    m_PlayNow->move(at.x(), at.y() - m_PlayNow->height() - 5);
  }
  m_PlayNow->show();
}

void CThinkingLoop::mEndDisplays() {
  if (m_PlayNow) {
    m_PlayNow->hide();
    m_PlayNow->deleteLater();
    m_PlayNow = nullptr;
  }
  if (m_Bar) {
    m_Bar->setValue(99);
    m_Bar->hide();
    m_Bar->deleteLater();
    m_Bar = nullptr;
  }
}

bool CThinkingLoop::mRun(const std::function<void()>& work, const sThinkingKind& kind) {
  // Events handled in the loop below could call in again, and assigning to a joinable std::thread
  // would end the program.
  if (m_InLoop || m_Worker.joinable()) throw std::logic_error("CThinkingLoop::mRun: the computer is thinking already");
  m_Passes = 0;
  m_BarShown = m_PlayNowShown = m_StopSent = false;
  m_Abandoned = false;
  m_WorkerError.clear();
  // Asked before the worker starts: the answer reads the game, which is the worker's from then on.
  const bool playNowAllowed = !m_PlayNowAllowed || m_PlayNowAllowed();
  // Set before the thread exists: set afterwards, it could overwrite the worker's final 0 and the
  // loop would not end.
  m_Busy.store(1, std::memory_order_release);
  m_Worker = std::thread([this, work] {
    try {
      work();
    } catch (const std::exception& e) {
      // An empty text means success to the code after the loop, so an exception without words is
      // given some.
      m_WorkerError = e.what()[0] ? e.what() : "unknown failure";
    } catch (...) {
      m_WorkerError = "unknown failure";
    }
    m_Busy.store(0, std::memory_order_release);
  });
  m_InLoop = true;
  s_Running.fetch_add(1, std::memory_order_acq_rel);
  while (mIsBusy() && !m_Abandoned) {
    QThread::msleep(static_cast<unsigned long>(m_PassMs));
    ++m_Passes;
    if (m_Passes == kind.m_BarPass) {
      mShowBar();
      if (playNowAllowed) mShowPlayNow(kind);
    } else if (m_Passes > kind.m_StepAbovePass && m_Passes % 5 == 0 && !m_StopSent && m_Bar) {
      m_Bar->setValue(std::min(99, m_Bar->value() + 10));
    }
    QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    if (m_Passes % 5 == 0 && m_EveryFifthPass) m_EveryFifthPass();
  }
  // After mStopAndWait the thread is already joined, and a second join would throw.
  if (m_Worker.joinable()) m_Worker.join();
  s_Running.fetch_sub(1, std::memory_order_acq_rel);
  m_InLoop = false;
  mEndDisplays();
  if (m_Abandoned) return false;
  if (!m_WorkerError.empty()) throw std::runtime_error(m_WorkerError);
  return true;
}
