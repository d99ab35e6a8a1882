#include "table/TsHelperArrays.h"

#include <algorithm>

namespace {

int clampCount(int count, int capacity) { return std::clamp(count, 0, capacity); }

template <class Record>
void copyThinking(Record& to, const Record& from) {
  to.m_Seat = from.m_Seat;
  to.m_Deals = from.m_Deals;
  to.m_Count = from.m_Count;
  // Only the candidates carry meaning; a count out of range is never allowed to run past the
  // arrays.
  const int n = clampCount(from.m_Count, Record::kCapacity);
  for (int i = 0; i < n; ++i) {
    to.m_Alive[i] = from.m_Alive[i];
    to.m_Scored[i] = from.m_Scored[i];
    to.m_Average[i] = from.m_Average[i];
  }
}

int readerOf(int word) { return word & 3; }
int lastOf(int word) { return (word >> 2) & 3; }
int pack(int reader, int last) { return reader | (last << 2); }

// The writer's slot: neither the last published one nor the one the reader announced.
int chooseSlot(int word) {
  const int last = lastOf(word);
  const int reader = readerOf(word);
  if (last != 0 && reader != 0) return 0;
  if (last != 1 && reader != 1) return 1;
  return 2;
}

// Only one writer at a time may choose a slot, so publishing and resetting hold the writer lock;
// the reader never takes it.
template <class Slots, class Record>
void publish(std::atomic<int>& indexes, Slots& slots, const Record& record) {
  const int slot = chooseSlot(indexes.load(std::memory_order_acquire));
  slots[slot] = record;
  int word = indexes.load(std::memory_order_relaxed);
  while (!indexes.compare_exchange_weak(word, pack(readerOf(word), slot), std::memory_order_acq_rel,
                                        std::memory_order_relaxed)) {
  }
}

int announce(std::atomic<int>& indexes) {
  int word = indexes.load(std::memory_order_acquire);
  while (!indexes.compare_exchange_weak(word, pack(lastOf(word), lastOf(word)), std::memory_order_acq_rel,
                                        std::memory_order_acquire)) {
  }
  return lastOf(word);
}

template <class Slots, class Record>
Record readLatest(std::atomic<int>& indexes, Slots& slots) {
  for (;;) {
    const int slot = announce(indexes);
    Record copy(slots[slot]);
    if (lastOf(indexes.load(std::memory_order_acquire)) == slot) return copy;
  }
}

}  // namespace

sCallThinking::sCallThinking(const sCallThinking& o) {
  copyThinking(*this, o);
  const int n = clampCount(o.m_Count, kCapacity);
  for (int i = 0; i < n; ++i) m_Calls[i] = o.m_Calls[i];
}

sCallThinking& sCallThinking::operator=(const sCallThinking& o) {
  if (this == &o) return *this;
  copyThinking(*this, o);
  const int n = clampCount(o.m_Count, kCapacity);
  for (int i = 0; i < n; ++i) m_Calls[i] = o.m_Calls[i];
  return *this;
}

sCardThinking::sCardThinking(const sCardThinking& o) {
  copyThinking(*this, o);
  const int n = clampCount(o.m_Count, kCapacity);
  for (int i = 0; i < n; ++i) m_Cards[i] = o.m_Cards[i];
}

sCardThinking& sCardThinking::operator=(const sCardThinking& o) {
  if (this == &o) return *this;
  copyThinking(*this, o);
  const int n = clampCount(o.m_Count, kCapacity);
  for (int i = 0; i < n; ++i) m_Cards[i] = o.m_Cards[i];
  return *this;
}

// Nobody reads before the object exists: slot 0 holds the empty record and is the last one.
sTsHelperArrays::sTsHelperArrays() {
  m_CallIndexes.store(pack(2, 0), std::memory_order_release);
  m_CardIndexes.store(pack(2, 0), std::memory_order_release);
}

// The reset is an ordinary publish of the empty records: a reader that is copying a slot keeps
// it, and the index word keeps the reader's announcement.
void sTsHelperArrays::mReset() {
  m_StopRequested.store(false, std::memory_order_release);
  std::lock_guard<std::mutex> lock(m_WriterLock);
  publish(m_CallIndexes, m_CallSlots, sCallThinking());
  publish(m_CardIndexes, m_CardSlots, sCardThinking());
}

void sTsHelperArrays::mPublish(const sCallThinking& thinking) {
  std::lock_guard<std::mutex> lock(m_WriterLock);
  publish(m_CallIndexes, m_CallSlots, thinking);
}
void sTsHelperArrays::mPublish(const sCardThinking& thinking) {
  std::lock_guard<std::mutex> lock(m_WriterLock);
  publish(m_CardIndexes, m_CardSlots, thinking);
}

sCardThinking sTsHelperArrays::mReadLatest() {
  return readLatest<decltype(m_CardSlots), sCardThinking>(m_CardIndexes, m_CardSlots);
}
sCallThinking sTsHelperArrays::mReadLatestCallThinking() {
  return readLatest<decltype(m_CallSlots), sCallThinking>(m_CallIndexes, m_CallSlots);
}

int sTsHelperArrays::mAnnounceCallRead() { return announce(m_CallIndexes); }
int sTsHelperArrays::mAnnounceCardRead() { return announce(m_CardIndexes); }
int sTsHelperArrays::mCallReader() const { return readerOf(m_CallIndexes.load()); }
int sTsHelperArrays::mCallLast() const { return lastOf(m_CallIndexes.load()); }
int sTsHelperArrays::mCardReader() const { return readerOf(m_CardIndexes.load()); }
int sTsHelperArrays::mCardLast() const { return lastOf(m_CardIndexes.load()); }

sTsHelperArrays& GlobalTsHelperArrays() {
  static sTsHelperArrays instance;
  return instance;
}
