#pragma once
// The program's one random generator: x = x * 214013 + 2531011 in 32-bit unsigned arithmetic
// (so the wrap is defined), each draw bits 16 to 30 of the new state, 0 to 32767. The same seed
// always gives the same draws, which the deal numbers, the saved deals and the tests rely on.
//
// A source belongs to one owner (a deal, a table, a card choice), which draws from it on one
// thread at a time. A source that several threads reach is a CSharedRandomSource.

#include <cstdint>
#include <mutex>

class CRandomSource {
 public:
  explicit CRandomSource(std::uint32_t seed = 1) : m_state(seed) {}
  int mNext() {
    m_state = m_state * 214013u + 2531011u;
    return static_cast<int>((m_state >> 16) & 0x7FFFu);
  }
  void mSeed(std::uint32_t seed) { m_state = seed; }
  std::uint32_t mState() const { return m_state; }

 private:
  std::uint32_t m_state;
};

// The same draws behind a lock, for a source that more than one thread may use.
class CSharedRandomSource {
 public:
  explicit CSharedRandomSource(std::uint32_t seed = 1) : m_source(seed) {}
  int mNext() {
    std::lock_guard g(m_lock);
    return m_source.mNext();
  }
  void mSeed(std::uint32_t seed) {
    std::lock_guard g(m_lock);
    m_source.mSeed(seed);
  }

 private:
  std::mutex m_lock;
  CRandomSource m_source;
};
