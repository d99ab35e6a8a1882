#pragma once
// The thinking exchange given with every supervisor command. While a computer player thinks on
// the worker thread of a computer step, the engine publishes snapshots of its candidates here
// and the view, on the user-interface thread, reads the latest one when it paints; the view
// also raises the stop request here to cut the thinking short.
//
// Each of the two buffers (calls, cards) is a three-slot exchange between one writer and one
// reader. The reader's announced slot and the last published slot are packed into one atomic
// word, so the reader announces exactly the slot that is last published at that instant and the
// writer, choosing its slot from the same word, never picks the slot the reader copies from nor
// the last published one. A slot is therefore never written while it is being read. The reset
// at the start of a command is a publish of empty records, never a rewrite of the word, and
// writers (the engine publishing, a command resetting) take turns under one lock.

#include <atomic>
#include <mutex>

#include "core/FixedLenVec.h"
#include "core/Types.h"

// What the bidding judge is weighing: up to 36 candidate calls.
struct sCallThinking {
  static constexpr int kCapacity = 36;

  sCallThinking() = default;
  sCallThinking(const sCallThinking& o);
  sCallThinking& operator=(const sCallThinking& o);

  int m_Seat = 4;   // the seat that is thinking; 4 = nobody
  int m_Deals = 0;  // sampled deals scored so far
  int m_Count = 0;  // candidates, 0..36; only the first m_Count entries carry meaning
  CFixedLenVec<int, 36> m_Calls;
  CFixedLenVec<bool, 36> m_Alive;
  CFixedLenVec<int, 36> m_Scored;
  CFixedLenVec<double, 36> m_Average;
};

// What the lead or card choice is weighing: up to 13 candidate cards.
struct sCardThinking {
  static constexpr int kCapacity = 13;

  sCardThinking() = default;
  sCardThinking(const sCardThinking& o);
  sCardThinking& operator=(const sCardThinking& o);

  int m_Seat = 4;
  int m_Deals = 0;
  int m_Count = 0;  // 0..13
  CFixedLenVec13<sCard> m_Cards;
  CFixedLenVec13<bool> m_Alive;
  CFixedLenVec13<int> m_Scored;
  CFixedLenVec13<double> m_Average;
};

struct sTsHelperArrays {
  sTsHelperArrays();
  sTsHelperArrays(const sTsHelperArrays&) = delete;
  sTsHelperArrays& operator=(const sTsHelperArrays&) = delete;

  // Writer side (the engine).
  void mPublish(const sCallThinking& thinking);
  void mPublish(const sCardThinking& thinking);
  // Reader side (the view): the snapshot that was last published when the read finished.
  sCardThinking mReadLatest();
  sCallThinking mReadLatestCallThinking();

  // Start of every command: both buffers show nobody thinking, the stop request is cleared.
  void mReset();

  // The stop request: set by the user-interface thread, polled by the engines.
  void mRequestStop() { m_StopRequested.store(true, std::memory_order_release); }
  bool mIsStopRequested() const { return m_StopRequested.load(std::memory_order_acquire); }

  // The reader's first step on its own: announce the last published slot and return it. The
  // view uses mReadLatest; this is exposed so the slot choice can be observed.
  int mAnnounceCallRead();
  int mAnnounceCardRead();
  int mCallReader() const;
  int mCallLast() const;
  int mCardReader() const;
  int mCardLast() const;

  CFixedLenVec3<sCallThinking> m_CallSlots;
  CFixedLenVec3<sCardThinking> m_CardSlots;

  // Reader index in bits 0..1, last-published index in bits 2..3.
  std::atomic<int> m_CallIndexes{0};
  std::atomic<int> m_CardIndexes{0};
  std::atomic<bool> m_StopRequested{false};

 private:
  std::mutex m_WriterLock;
};

// The exchange passed with commands given directly by the view, the online code and the tools.
sTsHelperArrays& GlobalTsHelperArrays();
