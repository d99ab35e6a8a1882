#pragma once
// The computer's thinking: one document step (a computer card or call, a hint, the check of the
// user's choice) runs on a worker thread of its own while the interface thread stays in a loop
// of short passes that keeps the windows alive. When the thinking lasts, a progress bar comes up
// at the bottom right of the table and a small window with one button ("Play Now!", "Bid Now!"
// or "Hint Now!") lets the user cut it short; the engine then gives the best answer it has.
//
// Shared between the threads: the busy flag (set here before the worker starts, cleared by the
// worker as its last act) and the stop request of the thinking exchange, both atomic, and the
// worker's failure text, written before the busy flag is cleared and read only after. While the
// busy flag is set the interface thread does not touch the game. The "Play Now!" window lives
// on the interface thread; its button only raises the stop request.

#include <QDialog>
#include <QPointer>
#include <QProgressBar>
#include <atomic>
#include <functional>
#include <string>
#include <thread>

class QPushButton;

// Where a kind of thinking shows its bar and button.
struct sThinkingKind {
  int m_BarPass = 20;        // the pass at which the bar and the button come up
  int m_StepAbovePass = 24;  // the bar advances at passes above this that are multiples of 5
  const char* m_ButtonText = "Play Now!";
};

class CPlayNowDlg : public QDialog {
  Q_OBJECT

 public:
  CPlayNowDlg(QWidget* parent, const QString& text);
  QPushButton* mButton() const { return m_Button; }
  std::function<void()> m_OnPlayNow;

 protected:
  void reject() override {}  // only the loop ends it

 private:
  QPushButton* m_Button;
};

class CThinkingLoop {
 public:
  // The bar is a child of `barParent` (the main frame), placed over the bottom right of `anchor`
  // (the table view).
  CThinkingLoop(QWidget* barParent, QWidget* anchor);
  ~CThinkingLoop();
  CThinkingLoop(const CThinkingLoop&) = delete;
  CThinkingLoop& operator=(const CThinkingLoop&) = delete;

  // Runs `work` on a worker thread and returns when it has ended. False when the loop was given
  // up because the window is closing: the caller must then leave the game alone. A failure
  // (exception) of the work is thrown again here, on the interface thread.
  bool mRun(const std::function<void()>& work, const sThinkingKind& kind);
  bool mIsBusy() const { return m_Busy.load(std::memory_order_acquire) != 0; }
  void mSetBarParent(QWidget* parent) { m_BarParent = parent; }
  // The button's action: raises the stop request; the worker returns by itself.
  void mStopThinking();
  // The window closes while the computer thinks: stop, wait for the worker, give the loop up.
  void mStopAndWait();

  // True while any loop of the program runs: timers and clicks that would start a second step
  // do nothing then.
  static bool AnyRunning() { return s_Running.load(std::memory_order_acquire) > 0; }

  std::function<void()> m_RequestStop;  // the document's stop request
  // False: nobody to press it (no human seat, table manager). Asked before the worker starts.
  std::function<bool()> m_PlayNowAllowed;
  std::function<void()> m_EveryFifthPass;  // the thinking is repainted
  int m_PassMs = 100;

  // What the last or running loop showed (tests and screenshots).
  CPlayNowDlg* mPlayNowDialog() const { return m_PlayNow; }
  QProgressBar* mBar() const { return m_Bar; }
  int mPasses() const { return m_Passes; }
  bool mBarShown() const { return m_BarShown; }
  bool mPlayNowShown() const { return m_PlayNowShown; }
  bool mStopSent() const { return m_StopSent; }
  bool mInLoop() const { return m_InLoop; }

 private:
  void mShowBar();
  void mShowPlayNow(const sThinkingKind& kind);
  void mEndDisplays();

  QWidget* m_BarParent;
  QWidget* m_Anchor;
  std::thread m_Worker;
  std::atomic<int> m_Busy{0};
  std::string m_WorkerError;  // written by the worker before it clears m_Busy
  bool m_Abandoned = false;
  bool m_InLoop = false;
  int m_Passes = 0;
  bool m_BarShown = false, m_PlayNowShown = false, m_StopSent = false;
  QPointer<QProgressBar> m_Bar;
  QPointer<CPlayNowDlg> m_PlayNow;
  static std::atomic<int> s_Running;
};
