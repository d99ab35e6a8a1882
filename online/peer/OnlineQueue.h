#pragma once
// The records received from the other peers, waiting for the user-interface thread: a first-in
// first-out buffer of at most 128 records. The network thread appends, the frame's timer takes
// one record a tick. Each slot keeps who sent its record, as our server stamped it.

#include <array>
#include <cstdint>
#include <mutex>
#include <vector>

// The sender of a record: its id in the peer session and whether it is the session's host.
struct sOnlineSender {
  int m_PeerId = 0;
  bool m_Host = false;
};

class OnlineQueue {
 public:
  static constexpr int kSlots = 128;

  // Appends a copy of the record; false when it is empty or the queue is full (it is dropped).
  bool mPush(const uint8_t* data, size_t size, sOnlineSender from);
  bool mIsEmpty() const;
  int mHeadSize() const;  // 0 when empty
  int mHeadKind() const;  // 0 when empty
  int mLastIndex() const;  // -1 when empty
  // Moves the oldest record out (nothing when empty): its bytes and its sender.
  bool mPop(std::vector<uint8_t>& out, sOnlineSender* from = nullptr);

 private:
  struct sSlot {
    std::vector<uint8_t> m_Bytes;
    int m_Kind = 0;
    sOnlineSender m_From;
  };
  mutable std::mutex m_Lock;
  std::array<sSlot, kSlots> m_Slots;
  int m_Last = -1;  // index of the newest record
};
