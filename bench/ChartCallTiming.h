#pragma once
// What the benchmarks that time single chart calls on the chart bench share: a dealt hand in
// the bench's text form, the registry's call, and the time of one call of a chart.

#include <algorithm>
#include <cstdio>
#include <stdexcept>
#include <string>
#include <vector>

#include "bench/BenchSupport.h"
#include "bidding/ChartRun.h"
#include "bidding/ComputeChart.h"
#include "core/Deal.h"
#include "testkit/ChartBench.h"

namespace chart_call_timing {

inline volatile int g_sink = 0;

using chart_bench::HandText;

// The registry's call for the seat on turn, Pass when a hand-over names a chart still to come.
inline std::string Choose(chart_bench::CChartBench& b, const std::string& hand) {
  try {
    return b.Choose(hand).mCallText();
  } catch (const std::out_of_range&) {
    return "P";
  }
}

// The same call through the registry, as at the table: the failure log's "no chart" text when a
// hand-over names a chart still to come, else empty.
inline std::string NoChartText(chart_bench::CChartBench& b, const std::string& hand) {
  auto situation = b.Table().Situation(hand);
  std::vector<int> codes;
  bool record = false;
  std::string chartId, path;
  try {
    CComputeChart::mChooseAndCompute(*situation, &codes, &record, chartId, path);
  } catch (const std::out_of_range& e) {
    if (IsNoChartText(e.what())) return e.what();
  }
  return {};
}

// Times one call of the chart when it applies to the seat on turn; with `direct`, whether or not
// it applies (a chart that only another chart's tree reaches).
inline void TimeCall(CComputeChart* chart, chart_bench::CChartBench& b, const std::string& hand,
                     std::vector<long long>& times, bool direct = false) {
  auto situation = b.Table().Situation(hand);
  std::vector<int> codes;
  if (!chart->mApplies(*situation, &codes) && !direct) return;
  bool record = false;
  std::string path;
  const long long start = bench_support::NowMicros();
  TCall call = PASS;
  try {
    call = chart->mCompute(*situation, &codes, &record, path);
  } catch (const std::out_of_range&) {
    // A switch to a chart still to come: the table passes.
  }
  times.push_back(bench_support::NowMicros() - start);
  g_sink = g_sink + call;
}

// "label call: n calls, median x us, maximum y us".
inline void Print(const char* what, std::vector<long long> times) {
  std::sort(times.begin(), times.end());
  const double median = times.empty() ? 0.0 : static_cast<double>(times[times.size() / 2]);
  const double maximum = times.empty() ? 0.0 : static_cast<double>(times.back());
  std::printf("%s call: %zu calls, median %.1f us, maximum %.1f us\n", what, times.size(), median, maximum);
}

}  // namespace chart_call_timing
