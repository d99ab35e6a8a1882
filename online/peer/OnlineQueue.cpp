/*
 * Keeps the waiting records oldest first, with the head in slot 0 and the newest at m_Last. Each
 * method locks for itself, so a head size or kind read earlier may no longer describe what a later
 * mPop returns if another thread popped in between.
 */
#include "online/peer/OnlineQueue.h"

#include "online/peer/OnlineRecords.h"

bool OnlineQueue::mPush(const uint8_t* data, size_t size, sOnlineSender from) {
  if (!data || size == 0) return false;
  std::lock_guard<std::mutex> hold(m_Lock);
  if (m_Last + 1 >= kSlots) return false;
  sSlot& s = m_Slots[++m_Last];
  s.m_Bytes.assign(data, data + size);
  s.m_Kind = OnlineRecordKind(data, size);
  s.m_From = from;
  return true;
}

bool OnlineQueue::mIsEmpty() const {
  std::lock_guard<std::mutex> hold(m_Lock);
  return m_Last < 0;
}

int OnlineQueue::mHeadSize() const {
  std::lock_guard<std::mutex> hold(m_Lock);
  return m_Last < 0 ? 0 : static_cast<int>(m_Slots[0].m_Bytes.size());
}

int OnlineQueue::mHeadKind() const {
  std::lock_guard<std::mutex> hold(m_Lock);
  return m_Last < 0 ? 0 : m_Slots[0].m_Kind;
}

int OnlineQueue::mLastIndex() const {
  std::lock_guard<std::mutex> hold(m_Lock);
  return m_Last;
}

bool OnlineQueue::mPop(std::vector<uint8_t>& out, sOnlineSender* from) {
  std::lock_guard<std::mutex> hold(m_Lock);
  if (m_Last < 0) return false;
  out = std::move(m_Slots[0].m_Bytes);
  if (from) *from = m_Slots[0].m_From;
  // With m_Last at 2, slots 1 and 2 move down to 0 and 1.
  for (int i = 0; i < m_Last; ++i) m_Slots[i] = std::move(m_Slots[i + 1]);
  m_Slots[m_Last] = sSlot();
  --m_Last;
  return true;
}
