/*
 * Runs pieces of work through CThinkingLoop and checks when the bar and button appear, what ends a
 * run and what mRun returns. A stop travels by one flag: the loop calls m_RequestStop, that sets
 * `stop`, and the work polls it every 2 ms. Timers on the test's own thread observe or interrupt
 * while mRun has not yet returned, so they depend on it processing events. The last test stands
 * apart and checks how messages from a second thread are held back.
 */
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QPushButton>
#include <QTimer>
#include <QWidget>
#include <atomic>
#include <chrono>
#include <thread>

#include "widgets/ThinkingLoop.h"
#include "document/UserMessages.h"

namespace {

// A loop with 10 ms passes over a window of its own; the work waits for the stop request or its
// own time.
struct Loop {
  // Declared before the loop, which holds pointers to it, so it is built first and destroyed last.
  QWidget window;
  CThinkingLoop loop{&window, &window};
  std::atomic<bool> stop{false};
  bool allowed = true;
  Loop() {
    window.resize(400, 300);
    loop.m_PassMs = 10;
    // Nothing sets `stop` back to false, so once stopped, a Loop ends later work at once.
    loop.m_RequestStop = [this] { stop = true; };
    loop.m_PlayNowAllowed = [this] { return allowed; };
  }
  // Work that lasts until the test lets it go (or the stop request comes), however slowly the
  // passes run on a busy machine; a minute at most.
  std::atomic<bool> release{false};
  std::function<void()> workUntilReleased() {
    return [this] {
      const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(60);
      while (!stop && !release && std::chrono::steady_clock::now() < end)
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    };
  }
  std::function<void()> work(int ms) {
    return [this, ms] {
      const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
      while (!stop && std::chrono::steady_clock::now() < end) std::this_thread::sleep_for(std::chrono::milliseconds(2));
    };
  }
};

}  // namespace

TEST(ThinkingLoop, AShortStepShowsNeitherBarNorButton) {
  Loop l;
  ASSERT_TRUE(l.loop.mRun(l.work(30), sThinkingKind{20, 24, "Play Now!"}));
  EXPECT_FALSE(l.loop.mIsBusy());
  EXPECT_FALSE(l.loop.mBarShown());
  EXPECT_FALSE(l.loop.mPlayNowShown());
  // 30 ms of work at 10 ms a pass is about 3 passes, well short of the bar's 20.
  EXPECT_LT(l.loop.mPasses(), 20);
}

TEST(ThinkingLoop, ALongStepShowsTheBarAndTheButtonAtItsPass) {
  struct Case {
    sThinkingKind kind;
    bool allowed;
  };
  for (const Case& c :
       {Case{{20, 24, "Play Now!"}, true}, Case{{40, 44, "Bid Now!"}, true}, Case{{20, 24, "Play Now!"}, false}}) {
    Loop l;
    l.allowed = c.allowed;
    int barAt = -1;
    QTimer watch;
    QObject::connect(&watch, &QTimer::timeout, [&] {
      if (barAt < 0 && l.loop.mBar()) barAt = l.loop.mPasses();
      // Five passes past the bar also passes the second number: 25 against 24, 45 against 44.
      if (l.loop.mPasses() >= c.kind.m_BarPass + 5) l.release = true;
    });
    watch.start(1);
    ASSERT_TRUE(l.loop.mRun(l.workUntilReleased(), c.kind));
    EXPECT_TRUE(l.loop.mBarShown());
    EXPECT_EQ(barAt, c.kind.m_BarPass);
    // Nobody to press it at a table without a person: the bar alone.
    EXPECT_EQ(l.loop.mPlayNowShown(), c.allowed);
    EXPECT_FALSE(l.loop.mStopSent());
    EXPECT_EQ(l.loop.mBar(), nullptr) << "the bar goes with the loop";
  }
}

TEST(ThinkingLoop, PlayNowRaisesTheStopRequestAndTheLoopEnds) {
  Loop l;
  QTimer presser;
  QObject::connect(&presser, &QTimer::timeout, [&] {
    if (CPlayNowDlg* d = l.loop.mPlayNowDialog()) d->mButton()->click();
  });
  presser.start(5);
  const auto start = std::chrono::steady_clock::now();
  ASSERT_TRUE(l.loop.mRun(l.work(60000), sThinkingKind{20, 24, "Play Now!"}));
  // The work would last 60 s by itself, so ending within 5 s shows that the press stopped it.
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(5));
  EXPECT_TRUE(l.stop);
  EXPECT_TRUE(l.loop.mStopSent());
  EXPECT_EQ(l.loop.mPlayNowDialog(), nullptr);
}

TEST(ThinkingLoop, AFailureOfTheWorkIsThrownOnTheInterfaceThread) {
  Loop l;
  // std::out_of_range is not a std::runtime_error, so this passes only if the loop throws a
  // different type from the one the work threw.
  EXPECT_THROW(l.loop.mRun([] { throw std::out_of_range("BID_LEVEL"); }, sThinkingKind{}), std::runtime_error);
  EXPECT_FALSE(l.loop.mIsBusy());
  // The loop is whole afterwards.
  EXPECT_TRUE(l.loop.mRun(l.work(5), sThinkingKind{}));
}

TEST(ThinkingLoop, GivenUpWhenTheWindowClosesMeanwhile) {
  Loop l;
  QTimer closer;
  // Called from inside the running mRun, which then returns false.
  QObject::connect(&closer, &QTimer::timeout, [&] { l.loop.mStopAndWait(); });
  closer.start(30);
  EXPECT_FALSE(l.loop.mRun(l.work(60000), sThinkingKind{}));
  EXPECT_TRUE(l.stop);
  EXPECT_FALSE(l.loop.mIsBusy());
}

TEST(DeferringMessages, MessagesOfAnotherThreadWaitForTheOwner) {
  CRecordingMessages target;
  CDeferringMessages m(target);
  m.mShow("first", MESSAGE_PLAIN);
  std::thread worker([&] {
    m.mShow("Error: from the worker", MESSAGE_PLAIN);
    EXPECT_FALSE(m.mAskYesNo("Allow?", MESSAGE_QUESTION)) << "nobody answers on the worker";
  });
  worker.join();
  EXPECT_EQ(target.m_Shown, (std::vector<std::string>{"first"}));
  m.mShowDeferred();
  EXPECT_EQ(target.m_Shown, (std::vector<std::string>{"first", "Error: from the worker", "Allow? (No)"}));
  // The first call emptied the queue, so a second one adds nothing.
  m.mShowDeferred();
  EXPECT_EQ(target.m_Shown.size(), 3u);
}
