// The sampled-deal card choice at the table, on the real clock: four computer players play
// seeded random deals at play levels 0, 1 and 2. Per level: the time of each card decision
// (median, 95th percentile, maximum, and the largest overrun beyond the decision's budget of
// level x 3000 ms, 10 ms at level 0), samples made and scored and double-dummy solves per
// second, and the time per whole deal; then the latency of a stop request raised from another
// thread at several moments of a level-2 decision (in the sample set-up, the play-outs and the
// double-dummy phase), and the peak resident memory of the process. Every run counts the cards
// for which the table logged a fallback (a card choice that failed or returned a card that is not
// legal); there should be none. The totals of samples and solves and a checksum of every card
// played close each level: two builds whose lines differ did not play alike.
//
// Levels 1 and 2 think for seconds per card on the real clock, so their long runs use a clock
// that advances 60 ms at every reading: every decision then runs its whole course (samples,
// play-outs cut short by their time, double-dummy scoring, the race) in a fraction of the time,
// and those runs show that the deals are played to the end without a fallback; their timing
// figures are not the real clock's. The same work is done at every run and by every build, so
// the samples and solves per real second of those runs compare the speed of two builds; a
// smaller step lets every decision do more of its work (more samples scored) before its time
// is up.
//
// Usage: sampled_play_bench [deals at level 0 (200)] [deals at levels 1 and 2 on the real clock (2)]
//                           [deals at levels 1 and 2 on the advancing clock (200)]
//                           [the advancing clock's step in ms (60)]

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>
#include <vector>

#include "bench/BenchSupport.h"
#include "bench/TablePlayBenchSupport.h"
#include "bidding/EngineFailureLog.h"
#include "core/Deal.h"
#include "core/EngineClock.h"
#include "flowcharts/install/InstallBiddingEngine.h"
#include "play/CardPlayEngine.h"
#include "play/InstallDoubleDummySolver.h"
#include "table/TableSupervisor.h"

namespace {

using bench_support::NowMicros;

// What a decision may take beyond its budget: the budget covers the scoring of the samples; the
// rules' own card, the sample set-up and the solver's look at the clock every few thousand steps
// come on top of it.
constexpr long long kToleranceMicros = 50000;

using table_play_bench::MakeTable;
using table_play_bench::StartDeal;
using table_play_bench::Step;

struct sFigures {
  std::vector<long long> decisions;  // microseconds
  std::vector<long long> deals;
  long long overrun = 0;
  int beyondTolerance = 0;
  char worst[160] = "none";
  long long samplesMade = 0, samplesScored = 0, solves = 0, sampled = 0;
  long long busyMicros = 0;
  int fallbacks = 0;
  int unfinished = 0;
  char firstUnfinished[120] = "";
  std::string firstFallback;
  unsigned long long checksum = 0xCBF29CE484222325ull;  // of every card played, in order
};

// The cards of the deal just played for which the table logged a fallback.
int CountFallbacks(std::string& first) {
  int n = 0;
  for (const sEngineFailure& f : EngineFailures())
    if (f.m_Where == "card" || f.m_Where == "card fallback") {
      if (first.empty()) first = f.m_Where + ": " + f.m_What;
      ++n;
    }
  return n;
}

long long At(std::vector<long long>& v, double q) {
  if (v.empty()) return 0;
  std::sort(v.begin(), v.end());
  return v[static_cast<std::size_t>(q * static_cast<double>(v.size() - 1))];
}

void RunLevel(int level, int deals, int firstSeed, bool advancingClock = false, int clockStepMs = 60) {
  if (deals <= 0) return;
  long long fakeNow = 0;
  if (advancingClock) SetEngineClockForTesting([&fakeNow, clockStepMs] { return fakeNow += clockStepMs; });
  sFigures f;
  sTsHelperArrays exchange;
  const long long budget = level == 0 ? 10 : 3000LL * level;
  for (int seed = firstSeed; seed < firstSeed + deals; ++seed) {
    CTableSupervisor t = MakeTable(level);
    ClearEngineFailures();
    StartDeal(t, exchange, seed);
    const long long dealStart = NowMicros();
    for (int guard = 0; guard < 80 && t.m_PlayInProgress && t.mGetNextCommand() != CV_SCORE_THIS_DEAL; ++guard) {
      const bool lead = t.m_TrickIndex == 0 && t.m_CardInTrick == 0;
      const int trick = t.m_TrickIndex, position = t.m_CardInTrick, seat = t.m_SeatOnTurn;
      auto* engine = dynamic_cast<CCardPlayEngine*>(t.m_CardEngine.get());
      const long long made = engine ? engine->mSamplingMemory().m_samplesMade : 0;
      const long long scored = engine ? engine->mSamplingMemory().m_samplesScored : 0;
      const long long start = NowMicros();
      Step(t, exchange);
      const long long took = NowMicros() - start;
      if (!lead) {
        f.decisions.push_back(took);
        if (took > budget * 1000 + kToleranceMicros) ++f.beyondTolerance;
        if (took - budget * 1000 > f.overrun) {
          f.overrun = took - budget * 1000;
          std::snprintf(f.worst, sizeof f.worst, "deal %d trick %d card %d seat %d, %lld samples made, %lld scored",
                        seed, trick, position, seat, engine ? engine->mSamplingMemory().m_samplesMade - made : 0,
                        engine ? engine->mSamplingMemory().m_samplesScored - scored : 0);
        }
      }
    }
    f.deals.push_back(NowMicros() - dealStart);
    for (int tr = 0; tr < t.m_TrickIndex && tr < 13; ++tr)
      for (int p = 0; p < 4; ++p) {
        const sCard& c = t.m_Plays(tr, p);
        f.checksum = (f.checksum ^ static_cast<unsigned long long>(c.m_suit << 13 | c.m_mask)) * 0x100000001B3ull;
      }
    if (!(t.mGetNextCommand() == CV_SCORE_THIS_DEAL && t.m_TrickIndex == 13)) {
      if (f.unfinished++ == 0)
        std::snprintf(f.firstUnfinished, sizeof f.firstUnfinished, "deal %d: trick %d, auction %s, play %s", seed,
                      t.m_TrickIndex, t.m_AuctionInProgress ? "on" : "off", t.m_PlayInProgress ? "on" : "off");
    }
    f.fallbacks += CountFallbacks(f.firstFallback);
    if (auto* engine = dynamic_cast<CCardPlayEngine*>(t.m_CardEngine.get())) {
      const sSamplingMemory& m = engine->mSamplingMemory();
      f.samplesMade += m.m_samplesMade;
      f.samplesScored += m.m_samplesScored;
      f.solves += m.m_solves;
      f.sampled += m.m_decisions;
    }
    f.busyMicros += f.deals.back();
  }
  if (advancingClock) SetEngineClockForTesting(nullptr);
  const double seconds = static_cast<double>(f.busyMicros) / 1e6;
  std::printf("level %d%s: %d deals, %zu card decisions (%lld sampled), budget %lld ms\n", level,
              advancingClock ? (" on the clock advancing " + std::to_string(clockStepMs) + " ms a reading").c_str() : "",
              deals, f.decisions.size(), f.sampled, budget);
  std::printf("  deals not played to the end %d%s%s, fallbacks logged %d%s%s\n", f.unfinished,
              f.unfinished ? ", the first: " : "", f.firstUnfinished, f.fallbacks,
              f.firstFallback.empty() ? "" : ", the first: ", f.firstFallback.c_str());
  std::printf("  per decision  median %8.1f ms  95th percentile %8.1f ms  max %8.1f ms  largest overrun %8.1f ms\n",
              At(f.decisions, 0.5) / 1000.0, At(f.decisions, 0.95) / 1000.0, At(f.decisions, 1.0) / 1000.0,
              std::max(0LL, f.overrun) / 1000.0);
  std::printf("  the slowest against its budget: %s\n", f.worst);
  std::printf("  decisions beyond the budget plus the tolerance of %lld ms: %d\n", kToleranceMicros / 1000,
              f.beyondTolerance);
  std::printf("  per second    %10.0f samples made  %10.0f samples scored  %10.0f solves\n",
              static_cast<double>(f.samplesMade) / seconds, static_cast<double>(f.samplesScored) / seconds,
              static_cast<double>(f.solves) / seconds);
  std::printf("  per deal      median %8.1f s  max %8.1f s\n", At(f.deals, 0.5) / 1e6, At(f.deals, 1.0) / 1e6);
  // Two builds that play the same cards and do the same work show the same line.
  std::printf("  in all        %lld samples made  %lld scored  %lld solves  cards played %016llx\n", f.samplesMade,
              f.samplesScored, f.solves, f.checksum);
}

// Raises the stop request `delayMicros` after the start of the first card decision after the
// opening lead at level 2 and measures how long the decision goes on after it.
void StopLatency() {
  std::printf("stop requests during a level-2 decision (budget 6000 ms):\n");
  for (const long long delay : {300LL, 2000LL, 20000LL, 200000LL, 1500000LL}) {
    long long worst = 0, total = 0;
    int cases = 0;
    for (int seed = 1; seed <= 4; ++seed) {
      CTableSupervisor t = MakeTable(2);
      sTsHelperArrays exchange;
      StartDeal(t, exchange, 9000 + seed);
      Step(t, exchange);  // the opening lead
      std::atomic<long long> returned{0};
      const long long start = NowMicros();
      std::thread worker([&] {
        Step(t, exchange);
        returned = NowMicros();
      });
      while (NowMicros() - start < delay) std::this_thread::sleep_for(std::chrono::microseconds(100));
      // The command clears the stop request when it starts, so the request is raised again until
      // the decision returns; the latency counts from the first.
      const long long stopAt = NowMicros();
      while (returned.load() == 0) {
        exchange.mRequestStop();
        std::this_thread::sleep_for(std::chrono::microseconds(200));
      }
      worker.join();
      if (returned < stopAt) continue;  // the decision ended before the request
      worst = std::max(worst, returned - stopAt);
      total += returned - stopAt;
      ++cases;
    }
    if (cases == 0)
      std::printf("  after %7.1f ms: every decision had ended\n", delay / 1000.0);
    else
      std::printf("  after %7.1f ms: %d decisions stopped, mean %6.2f ms, worst %6.2f ms\n", delay / 1000.0, cases,
                  static_cast<double>(total) / cases / 1000.0, worst / 1000.0);
  }
}

}  // namespace

int main(int argc, char** argv) {
  const int deals0 = argc > 1 ? std::atoi(argv[1]) : 200;
  const int deals12 = argc > 2 ? std::atoi(argv[2]) : 2;
  const int fastDeals12 = argc > 3 ? std::atoi(argv[3]) : 200;
  const int clockStepMs = argc > 4 ? std::max(1, std::atoi(argv[4])) : 60;
  InstallBiddingEngine();
  InstallDoubleDummySolver();
  InstallCardPlayEngine();
  RunLevel(0, deals0, 1);
  RunLevel(1, deals12, 1);
  RunLevel(2, deals12, 1);
  RunLevel(1, fastDeals12, 1, true, clockStepMs);
  RunLevel(2, fastDeals12, 1, true, clockStepMs);
  StopLatency();
  std::printf("peak resident memory:%s\n", bench_support::PeakMemory().c_str());
  return 0;
}
