#pragma once
// What the benchmark programs share: the clock they time with, the thread's processor time, the
// median time per item over several batches (the median keeps one slow batch, a page fault storm
// or a busy neighbour, out of the figure) and the peak resident memory of the process.

#include <algorithm>
#include <chrono>
#include <ctime>
#include <fstream>
#include <string>
#include <type_traits>
#include <vector>

namespace bench_support {

constexpr int kBatches = 7;

// Microseconds on the steady clock. Every benchmark times with this: the engines' millisecond
// clock is too coarse for one item, and tests may replace it.
inline long long NowMicros() {
  return std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now().time_since_epoch())
      .count();
}

// Microseconds of processor time of the calling thread: on a loaded machine the wall time also
// holds the time the thread waited for a core.
inline long long ThreadCpuMicros() {
  timespec ts{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
  return static_cast<long long>(ts.tv_sec) * 1000000 + ts.tv_nsec / 1000;
}

// Runs f itemsPerBatch times in each of kBatches batches and returns the median microseconds
// per item. f takes the running item number (0, 1, ... across all batches) or nothing.
template <class F>
double MedianMicrosPerItem(int itemsPerBatch, F f) {
  std::vector<double> perItem;
  for (int b = 0; b < kBatches; ++b) {
    const long long start = NowMicros();
    for (int i = 0; i < itemsPerBatch; ++i) {
      if constexpr (std::is_invocable_v<F&, int>)
        f(b * itemsPerBatch + i);
      else
        f();
    }
    perItem.push_back(static_cast<double>(NowMicros() - start) / itemsPerBatch);
  }
  std::sort(perItem.begin(), perItem.end());
  return perItem[kBatches / 2];
}

// The peak resident set as the kernel reports it (the text after "VmHWM:", leading blanks
// included), or " unknown".
inline std::string PeakMemory() {
  std::ifstream status("/proc/self/status");
  std::string line;
  while (std::getline(status, line))
    if (line.rfind("VmHWM:", 0) == 0) return line.substr(6);
  return " unknown";
}

}  // namespace bench_support
