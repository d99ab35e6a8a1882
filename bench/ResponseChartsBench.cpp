// Measures one computer response to partner's opening suit bid at judging level 0 over random
// deals: North opens by the standard opening chart, East passes, and South's call is chosen by
// the registry (RespSuit). Prints the median and the maximum time per call and the peak memory.

#include <algorithm>
#include <cstdio>
#include <stdexcept>
#include <string>
#include <vector>

#include "bench/BenchSupport.h"
#include "bidding/ComputeChart.h"
#include "bidding/InterpChart.h"
#include "core/Deal.h"
#include "flowcharts/install/InstallBiddingEngine.h"
#include "tests/bidding/BiddingTestSupport.h"

using bench_support::NowMicros;
using bench_support::PeakMemory;

namespace {

constexpr int kDeals = 4000;

volatile int g_sink = 0;

CEngineCallInfo InterpretAt(bidding_test::CAuctionBench& bench, TCall call) {
  auto s = bench.Situation("AKQJ.AKQ.AKQ.AKQ");
  std::vector<int> codes;
  for (CInterpChart* c = CInterpChart::mFirst(); c; c = c->mNext())
    if (c->mApplies(*s, &codes)) {
      try {
        return c->mInterpret(*s, call, &codes);
      } catch (const std::out_of_range&) {
        return CEngineCallInfo();  // a hand-over to a chart still to come
      }
    }
  return CEngineCallInfo();
}

}  // namespace

int main() {
  InstallBiddingEngine();
  CComputeChart* opening = CComputeChart::mFind("Opening");
  CComputeChart* respSuit = CComputeChart::mFind("RespSuit");
  std::vector<long long> times;
  int answered = 0;
  for (int i = 0; i < kDeals; ++i) {
    const CDeal deal(i);
    bidding_test::CAuctionBench bench;
    auto north = bench.Situation(deal.mHand(NORTH));
    std::vector<int> codes;
    bool record = false;
    std::string path;
    const TCall open = opening->mCompute(*north, &codes, &record, path);
    if (open < 16 || (open & 15) == NOTRUMP) continue;
    const CEngineCallInfo openInfo = InterpretAt(bench, open);
    bench.Add(open, openInfo.mGetEnvelope(), openInfo.m_EngineCode);
    bench.Shown(NORTH, openInfo.mGetEnvelope());
    bench.Add(PASS);
    const long long start = NowMicros();
    auto south = bench.Situation(deal.mHand(SOUTH));
    if (!respSuit->mApplies(*south, &codes)) continue;
    path.clear();
    TCall call = PASS;
    try {
      call = respSuit->mCompute(*south, &codes, &record, path);
    } catch (const std::out_of_range&) {
      // A switch to a chart still to come: the table passes, as here.
    }
    g_sink = g_sink + static_cast<int>(InterpretAt(bench, call).mAlternatives().size());
    times.push_back(NowMicros() - start);
    ++answered;
  }
  std::sort(times.begin(), times.end());
  const double median = times.empty() ? 0.0 : static_cast<double>(times[times.size() / 2]);
  const double maximum = times.empty() ? 0.0 : static_cast<double>(times.back());
  std::printf("RespSuit call: %d responses, median %.1f us, maximum %.1f us\n", answered, median, maximum);
  std::printf("peak memory:%s\n", PeakMemory().c_str());
  return 0;
}
