// Measures the deal code on the paths the table supervisor loops over when it searches for a
// deal its filter accepts: a random deal, the filter, and the conversions between a deal and its
// number. Prints the median time per item over several batches and the peak memory.

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "core/Deal.h"
#include "core/EngineClock.h"

namespace {

constexpr int kBatches = 7;

template <class F>
double medianMicrosPerItem(int itemsPerBatch, F f) {
  std::vector<double> perItem;
  for (int b = 0; b < kBatches; ++b) {
    const long long start = EngineClockMs();
    for (int i = 0; i < itemsPerBatch; ++i) f(b * itemsPerBatch + i);
    const long long ms = EngineClockMs() - start;
    perItem.push_back(1000.0 * static_cast<double>(ms) / itemsPerBatch);
  }
  std::sort(perItem.begin(), perItem.end());
  return perItem[kBatches / 2];
}

std::string peakMemory() {
  std::ifstream status("/proc/self/status");
  std::string line;
  while (std::getline(status, line))
    if (line.rfind("VmHWM:", 0) == 0) return line.substr(6);
  return " unknown";
}

volatile int g_sink = 0;

}  // namespace

int main() {
  std::printf("random deal:          %8.3f us per deal\n",
              medianMicrosPerItem(20000, [](int i) { g_sink = g_sink + CDeal(i).mHand(NORTH).m_lengths[0]; }));
  std::vector<CDeal> deals;
  for (int i = 0; i < 2000; ++i) deals.emplace_back(i);
  std::printf("deal filter:          %8.3f us per deal\n",
              medianMicrosPerItem(20000, [&](int i) { g_sink = g_sink + deals[i % 2000].mIsNoFitDeal(); }));
  std::vector<CVectorOfDigits> numbers;
  std::printf("deal to number:       %8.3f us per deal\n", medianMicrosPerItem(300, [&](int i) {
                CVectorOfDigits n;
                deals[i % 2000].mComputeNewDealNumber(n);
                if (numbers.size() < 2000) numbers.push_back(n);
              }));
  std::printf("number to deal:       %8.3f us per deal\n", medianMicrosPerItem(300, [&](int i) {
                g_sink = g_sink + CDeal(numbers[i % numbers.size()]).mHand(EAST).m_lengths[1];
              }));
  std::printf("peak memory:         %s\n", peakMemory().c_str());
  return 0;
}
