/*
 * Reads milliseconds elapsed since kStart, or an installed test clock, with one mutex guarding the
 * swap.
 */
#include "core/EngineClock.h"

#include <chrono>
#include <mutex>

namespace {
const auto kStart = std::chrono::steady_clock::now();
std::mutex gMutex;
std::function<long long()> gTestClock;
}  // namespace

long long EngineClockMs() {
  {
    std::lock_guard<std::mutex> lock(gMutex);
    // Runs with gMutex held, so the test clock must not call either function here.
    if (gTestClock) return gTestClock();
  }
  return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - kStart).count();
}

void SetEngineClockForTesting(std::function<long long()> clock) {
  std::lock_guard<std::mutex> lock(gMutex);
  gTestClock = std::move(clock);
}
