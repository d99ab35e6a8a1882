// Measures the deal code on the paths the table supervisor loops over when it searches for a
// deal its filter accepts: a random deal, the filter, and the conversions between a deal and its
// number. Prints the median time per item over several batches and the peak memory.

#include <cstdio>
#include <vector>

#include "bench/BenchSupport.h"
#include "core/Deal.h"

using bench_support::MedianMicrosPerItem;
using bench_support::PeakMemory;

namespace {

volatile int g_sink = 0;

}  // namespace

int main() {
  std::printf("random deal:          %8.3f us per deal\n",
              MedianMicrosPerItem(20000, [](int i) { g_sink = g_sink + CDeal(i).mHand(NORTH).m_lengths[0]; }));
  std::vector<CDeal> deals;
  for (int i = 0; i < 2000; ++i) deals.emplace_back(i);
  std::printf("deal filter:          %8.3f us per deal\n",
              MedianMicrosPerItem(20000, [&](int i) { g_sink = g_sink + deals[i % 2000].mIsNoFitDeal(); }));
  std::vector<CVectorOfDigits> numbers;
  std::printf("deal to number:       %8.3f us per deal\n", MedianMicrosPerItem(300, [&](int i) {
                CVectorOfDigits n;
                deals[i % 2000].mComputeNewDealNumber(n);
                if (numbers.size() < 2000) numbers.push_back(n);
              }));
  std::printf("number to deal:       %8.3f us per deal\n", MedianMicrosPerItem(300, [&](int i) {
                g_sink = g_sink + CDeal(numbers[i % numbers.size()]).mHand(EAST).m_lengths[1];
              }));
  std::printf("peak memory:         %s\n", PeakMemory().c_str());
  return 0;
}
