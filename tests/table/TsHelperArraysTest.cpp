#include <gtest/gtest.h>

#include <atomic>
#include <thread>

#include "table/TsHelperArrays.h"

namespace {

sCallThinking callSnapshot(int seat, int deals, int count) {
  sCallThinking t;
  t.m_Seat = seat;
  t.m_Deals = deals;
  t.m_Count = count;
  for (int i = 0; i < count; ++i) {
    t.m_Calls[i] = 16 + i;
    t.m_Alive[i] = (i % 2) == 0;
    t.m_Scored[i] = deals;
    t.m_Average[i] = deals * 1.5;
  }
  return t;
}

}  // namespace

TEST(TsHelperArrays, AResetBufferReadsNobodyThinking) {
  sTsHelperArrays x;
  x.mPublish(callSnapshot(1, 7, 3));
  x.mRequestStop();
  x.mReset();
  EXPECT_FALSE(x.mIsStopRequested());
  const sCallThinking c = x.mReadLatestCallThinking();
  EXPECT_EQ(c.m_Seat, 4);
  EXPECT_EQ(c.m_Count, 0);
  EXPECT_EQ(c.m_Deals, 0);
  const sCardThinking k = x.mReadLatest();
  EXPECT_EQ(k.m_Seat, 4);
  EXPECT_EQ(k.m_Count, 0);
}

// With the reader idle on slot 2 the writer alternates between slots 1 and 0.
TEST(TsHelperArrays, WriterAvoidsTheReadersAndTheLastSlot) {
  sTsHelperArrays x;
  const int idleOrder[] = {1, 0, 1, 0};
  for (int want : idleOrder) {
    x.mPublish(callSnapshot(0, want, 1));
    EXPECT_EQ(x.mCallLast(), want);
    EXPECT_EQ(x.mCallReader(), 2);
  }
  // A reader that announced slot 1 while it was the last one: the writer never touches 1.
  sTsHelperArrays y;
  y.mPublish(callSnapshot(0, 1, 1));  // slot 1
  EXPECT_EQ(y.mAnnounceCallRead(), 1);
  const int busyOrder[] = {0, 2, 0, 2};
  for (int want : busyOrder) {
    y.mPublish(callSnapshot(0, 9, 1));
    EXPECT_EQ(y.mCallLast(), want);
    EXPECT_EQ(y.mCallReader(), 1);
  }
}

// The reset at the start of a command leaves the slot a reader is copying alone and keeps the
// reader's announcement, so later publishes avoid that slot too.
TEST(TsHelperArrays, AResetNeverTakesTheReadersSlot) {
  sTsHelperArrays x;
  x.mPublish(callSnapshot(1, 7, 3));  // slot 1
  ASSERT_EQ(x.mAnnounceCallRead(), 1);
  for (int round = 0; round < 4; ++round) {
    x.mReset();
    EXPECT_NE(x.mCallLast(), 1) << round;
    EXPECT_EQ(x.mCallReader(), 1) << round;
    x.mPublish(callSnapshot(2, 9, 2));
    EXPECT_NE(x.mCallLast(), 1) << round;
  }
  // The reader's slot still holds what it announced.
  EXPECT_EQ(x.m_CallSlots[1].m_Deals, 7);
  EXPECT_EQ(x.mReadLatestCallThinking().m_Deals, 9);
}

// A command's resets between the engine's publishes while the view reads: every copy is whole,
// either the empty record or one publish.
TEST(TsHelperArrays, ResetsBetweenPublishesStayWholeForAReader) {
  sTsHelperArrays x;
  std::atomic<bool> done{false};
  std::thread writer([&] {
    for (int n = 1; n <= 20000; ++n) {
      if (n % 7 == 0) x.mReset();
      x.mPublish(callSnapshot(n % 4, n, 36));
      sCardThinking k;
      k.m_Seat = n % 4;
      k.m_Deals = n;
      k.m_Count = 13;
      for (int i = 0; i < 13; ++i) k.m_Scored[i] = n;
      x.mPublish(k);
    }
    done = true;
  });
  int torn = 0, reads = 0;
  while (!done) {
    const sCallThinking c = x.mReadLatestCallThinking();
    const sCardThinking k = x.mReadLatest();
    ++reads;
    if (c.m_Count == 0 && c.m_Seat != 4) ++torn;
    for (int i = 0; i < c.m_Count; ++i)
      if (c.m_Scored[i] != c.m_Deals || c.m_Seat != c.m_Deals % 4) ++torn;
    for (int i = 0; i < k.m_Count; ++i)
      if (k.m_Scored[i] != k.m_Deals) ++torn;
  }
  writer.join();
  EXPECT_GT(reads, 0);
  EXPECT_EQ(torn, 0);
}

TEST(TsHelperArrays, CardBufferHasItsOwnIndexes) {
  sTsHelperArrays x;
  sCardThinking k;
  k.m_Seat = 2;
  k.m_Count = 1;
  k.m_Cards[0] = sCard{3, 4096};
  x.mPublish(k);
  EXPECT_EQ(x.mCardLast(), 1);
  EXPECT_EQ(x.mCallLast(), 0);
  const sCardThinking r = x.mReadLatest();
  EXPECT_EQ(r.m_Seat, 2);
  ASSERT_EQ(r.m_Count, 1);
  EXPECT_EQ(r.m_Cards[0], (sCard{3, 4096}));
  EXPECT_EQ(x.mCardReader(), 1);
}

// Copies carry only the candidates; the rest of the target keeps its values.
TEST(TsHelperArrays, CopyCarriesOnlyTheCandidates) {
  sCallThinking target = callSnapshot(1, 5, 10);
  const sCallThinking source = callSnapshot(3, 2, 3);
  target = source;
  EXPECT_EQ(target.m_Seat, 3);
  EXPECT_EQ(target.m_Count, 3);
  for (int i = 0; i < 3; ++i) EXPECT_EQ(target.m_Scored[i], 2) << i;
  for (int i = 3; i < 10; ++i) EXPECT_EQ(target.m_Scored[i], 5) << i;

  sCallThinking broken = callSnapshot(0, 1, 2);
  broken.m_Count = 1000;  // a damaged count must not run past the arrays
  sCallThinking copy(broken);
  EXPECT_EQ(copy.m_Count, 1000);
}

// One writer publishing while a reader reads: every snapshot read is whole (all its fields
// agree with one another), never a mixture of two publishes.
TEST(TsHelperArrays, ConcurrentReadsSeeWholeSnapshots) {
  sTsHelperArrays x;
  std::atomic<bool> done{false};
  std::thread writer([&] {
    for (int n = 1; n <= 20000; ++n) x.mPublish(callSnapshot(n % 4, n, 36));
    done = true;
  });
  int torn = 0;
  while (!done) {
    const sCallThinking c = x.mReadLatestCallThinking();
    if (c.m_Count == 0) continue;
    for (int i = 0; i < c.m_Count; ++i)
      if (c.m_Scored[i] != c.m_Deals || c.m_Seat != c.m_Deals % 4) ++torn;
  }
  writer.join();
  EXPECT_EQ(torn, 0);
}

TEST(TsHelperArrays, StopRequestIsSeenByAnotherThread) {
  sTsHelperArrays x;
  std::thread ui([&] { x.mRequestStop(); });
  ui.join();
  EXPECT_TRUE(x.mIsStopRequested());
  x.mReset();
  EXPECT_FALSE(x.mIsStopRequested());
}
