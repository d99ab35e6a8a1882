// Measures call judging's inner loop: a deal drawn at random for an easy auction, a deal drawn
// by the honour-pattern mode for a restrictive one, a play-out on the private table with the
// supervisor's own card play, and one whole judging of three candidates at bidding level 1
// (how many samples fit into its three seconds). Prints the median time per item over several
// batches and the peak memory.

#include <cstdio>
#include <memory>
#include <vector>

#include "bench/BenchSupport.h"
#include "bidding/BiddingSituation.h"
#include "bidding/JudgeSimulation.h"
#include "core/EngineClock.h"
#include "testkit/BiddingTestSupport.h"

using namespace bidding_test;

using bench_support::MedianMicrosPerItem;
using bench_support::NowMicros;
using bench_support::PeakMemory;

namespace {

struct sBench {
  CAuctionBench bench{NORTH};
  std::unique_ptr<CBiddingSituation> s;
  std::vector<int> codes;
  explicit sBench(bool restrictive) {
    CMeaning opening;
    opening.m_Length[SPADES] = sRange(5, 13);
    opening.m_HCP = sRange(12, 21);
    bench.Add("1S").Add("P").Shown(NORTH, opening);
    if (restrictive) {
      CMeaning east;
      east.m_HCP = sRange(8, 10);
      east.m_Balanced = 1;
      east.m_Length[HEARTS] = sRange(4, 4);
      bench.Shown(EAST, east);
    }
    bench.Profile(NORTH_SOUTH).m_levels.m_biddingLevel = 1;
    s = bench.Situation("AK32.Q54.J98.T76", SOUTH);
    s->m_judgeClockStart = EngineClockMs();
    s->m_judgeBudget = 1 << 30;
    s->mPrepareSampling(&codes, true);
  }
};

}  // namespace

int main() {
  sBench easy(false);
  const double prepare = MedianMicrosPerItem(20, [&] { easy.s->mPrepareSampling(&easy.codes, true); });
  std::printf("preparation (open honours):             %10.2f us, %d honour patterns\n", prepare,
              easy.s->m_honourPatternCount);
  easy.s->m_judgeSecondMode = false;
  const double randomDraw = MedianMicrosPerItem(2000, [&] { easy.s->mDrawDeal(&easy.codes, true); });
  std::printf("random-mode draw (easy auction):        %10.2f us per deal\n", randomDraw);

  sBench hard(true);
  hard.s->m_judgeSecondMode = true;
  const double patternDraw = MedianMicrosPerItem(2000, [&] { hard.s->mDrawDeal(&hard.codes, true); });
  std::printf("pattern-mode draw (restrictive auction): %10.2f us per deal (%d honour patterns)\n", patternDraw,
              hard.s->m_honourPatternCount);

  const double playOut = MedianMicrosPerItem(200, [&] {
    easy.s->mDrawDeal(&easy.codes, true);
    easy.s->mPlayOutContract(&easy.codes, BID(4, SPADES), NORTH, false, false);
  });
  std::printf("draw and play-out of 4S:                %10.2f us per sample\n", playOut);

  sBench judge(false);
  const long long start = NowMicros();
  judge.s->mJudgeCall(&judge.codes, {BID(4, SPADES), BID(3, NOTRUMP), BID(2, SPADES)}, {NORTH, SOUTH, NORTH}, {0, 0, 0},
                      {0, 0, 0}, NO_CALL, false);
  const long long us = NowMicros() - start;
  std::printf("judging of three candidates:            %10lld us, %d samples\n", us,
              judge.bench.m_exchange.mReadLatestCallThinking().m_Deals);
  std::printf("peak memory:%s\n", PeakMemory().c_str());
  return 0;
}
