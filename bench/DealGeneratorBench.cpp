// Deals generated per second by the deal finder, for a loose specification (North 10 or more
// high-card points, any dealer) and a tight one (South five or more spades and 15 to 17
// high-card points, dealer South). Prints found and tested deals per second, the median of
// several runs, and the peak memory.

#include <algorithm>
#include <cstdio>
#include <vector>

#include "bench/BenchSupport.h"
#include "generator/DealFinder.h"

namespace {

struct sRate {
  double found, tested;
};

sRate Measure(const std::vector<DealSpec>& specs, int wanted) {
  std::vector<double> found, tested;
  for (int run = 0; run < 5; ++run) {
    CDealFinder f(specs, 1000 + run * 100000, wanted, CFixedLenVecPartnership2<sPairProfile>());
    const long long start = bench_support::NowMicros();
    while (!f.mIsDone()) f.mStep(100);
    const double seconds = static_cast<double>(bench_support::NowMicros() - start) / 1e6;
    found.push_back(f.mNumFound() / seconds);
    tested.push_back(f.mNumTested() / seconds);
  }
  std::sort(found.begin(), found.end());
  std::sort(tested.begin(), tested.end());
  return {found[found.size() / 2], tested[tested.size() / 2]};
}

}  // namespace

int main() {
  CHCPConstraint north(10, 37, NORTH);
  DealSpec loose;
  loose.m_constraints = {&north};

  CSuitLengthConstraint spades(SOUTH, 3, 5, 13);
  CHCPConstraint south(15, 17, SOUTH);
  DealSpec tight;
  tight.m_dealer = SOUTH;
  tight.m_constraints = {&spades, &south};

  const sRate l = Measure({loose}, 500);
  std::printf("loose (North 10+ HCP):              %10.0f deals found/s, %10.0f tested/s\n", l.found, l.tested);
  const sRate t = Measure({tight}, 200);
  std::printf("tight (South 5+ spades, 15-17 HCP): %10.0f deals found/s, %10.0f tested/s\n", t.found, t.tested);
  std::printf("peak memory:                        %s\n", bench_support::PeakMemory().c_str());
  return 0;
}
