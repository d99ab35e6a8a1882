#pragma once
// What the benchmark programs share: the median time per item over several batches (the
// median keeps one slow batch, a page fault storm or a busy neighbour, out of the figure) and
// the peak resident memory of the process.

#include <algorithm>
#include <fstream>
#include <string>
#include <type_traits>
#include <vector>

#include "core/EngineClock.h"

namespace bench_support {

constexpr int kBatches = 7;

// Runs f itemsPerBatch times in each of kBatches batches and returns the median microseconds
// per item. f takes the running item number (0, 1, ... across all batches) or nothing.
template <class F>
double MedianMicrosPerItem(int itemsPerBatch, F f) {
  std::vector<double> perItem;
  for (int b = 0; b < kBatches; ++b) {
    const long long start = EngineClockMs();
    for (int i = 0; i < itemsPerBatch; ++i) {
      if constexpr (std::is_invocable_v<F&, int>) f(b * itemsPerBatch + i);
      else f();
    }
    const long long ms = EngineClockMs() - start;
    perItem.push_back(1000.0 * static_cast<double>(ms) / itemsPerBatch);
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
