#pragma once
// What the chart benchmarks share: a call's interpretation through the registry as the table
// gives it, an auction call appended with that interpretation, and the median and maximum of a
// list of timings.

#include <algorithm>
#include <cstdio>
#include <stdexcept>
#include <vector>

#include "bidding/InterpChart.h"
#include "testkit/BiddingTestSupport.h"

namespace chart_bench_support {

// The first applying interpretation chart's record; empty where none applies or a hand-over
// names a chart still to come.
inline CEngineCallInfo InterpretAt(bidding_test::CAuctionBench& bench, TCall call) {
  auto s = bench.Situation("AKQJ.AKQ.AKQ.AKQ");
  std::vector<int> codes;
  for (CInterpChart* c = CInterpChart::mFirst(); c; c = c->mNext())
    if (c->mApplies(*s, &codes)) {
      try {
        return c->mInterpret(*s, call, &codes);
      } catch (const std::out_of_range&) {
        return CEngineCallInfo();
      }
    }
  return CEngineCallInfo();
}

// Appends the call by the seat on turn with its interpretation, and what it showed.
inline void AddInterpreted(bidding_test::CAuctionBench& bench, TCall call) {
  const int seat = bench.SeatOnTurn();
  const CEngineCallInfo info = InterpretAt(bench, call);
  bench.Add(call, info.mGetEnvelope(), info.m_EngineCode, info.m_Forcing);
  bench.Shown(seat, info.mGetEnvelope());
}

// "label: n calls, median x us, maximum y us per call".
inline void PrintTimes(const char* label, std::vector<double> micros) {
  std::sort(micros.begin(), micros.end());
  const double median = micros.empty() ? 0.0 : micros[micros.size() / 2];
  const double maximum = micros.empty() ? 0.0 : micros.back();
  std::printf("%-22s %6zu calls, median %8.3f us, maximum %9.3f us per call\n", label, micros.size(), median, maximum);
}

}  // namespace chart_bench_support
