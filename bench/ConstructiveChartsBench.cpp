// Measures one computer call of the constructive charts at judging level 0 over random deals:
// North opens, South responds and North rebids, each by the registry's choice (the opponents
// pass), and where partner's call is forcing South's next call is computed by the Forced chart.
// After one of a major and a forcing 1NT, North's rebid and South's second call are computed by
// the forcing-1NT chart. With inverted minor raises played, after one of a minor and its raise
// South's second call and North's next call are computed by the inverted-raise chart. South's
// second call after every rebid is also computed by the second constructive chart, run directly
// (the registries never choose it), and by the first constructive chart where it applies. Prints
// the median and the maximum time per call of each chart and the peak memory.

#include <algorithm>
#include <cstdio>
#include <stdexcept>
#include <string>
#include <vector>

#include "bench/BenchSupport.h"
#include "bench/ChartCallTiming.h"
#include "bidding/ComputeChart.h"
#include "core/Deal.h"
#include "flowcharts/install/InstallBiddingEngine.h"
#include "profile/BiddingConventionTables.h"
#include "testkit/ChartBench.h"

using bench_support::PeakMemory;
using chart_call_timing::Choose;
using chart_call_timing::HandText;
using chart_call_timing::Print;
using chart_call_timing::TimeCall;

namespace {

constexpr int kDeals = 3000;

}  // namespace

int main() {
  InstallBiddingEngine();
  CComputeChart* forced = CComputeChart::mFind("Forced");
  CComputeChart* forc1nt = CComputeChart::mFind("Forc1NT");
  CComputeChart* inverted = CComputeChart::mFind("Inverted");
  CComputeChart* constr2 = CComputeChart::mFind("Constr2");
  CComputeChart* constr1 = CComputeChart::mFind("Constr1");
  std::vector<long long> times;
  std::vector<long long> forc1ntTimes;
  std::vector<long long> invertedTimes;
  std::vector<long long> constr2Times;
  std::vector<long long> constr1Times;
  for (int i = 0; i < kDeals; ++i) {
    const CDeal deal(i);
    chart_bench::CChartBench b;
    b.System(i % 2 ? ConvValue::TWO_OVER_ONE : ConvValue::STANDARD_AMERICAN);
    b.Convention(ConvSlot::ONE_MAJOR_ONE_NOTRUMP, ConvValue::FORCING_1NT);
    b.Convention(ConvSlot::ONE_MINOR_THREE_MINOR, ConvValue::INVERTED_RAISES);
    if (i % 3 == 1) b.Convention(ConvSlot::BART, ConvValue::IS_ON);
    if (i % 3 == 2) b.Convention(ConvSlot::BART, ConvValue::GAZZILLI_AFTER_1S_P_1NT);
    const std::string north = HandText(deal.mHand(NORTH));
    const std::string south = HandText(deal.mHand(SOUTH));
    const std::string open = Choose(b, north);
    if (open == "P") continue;
    b.Auction(open + " P");
    const std::string response = Choose(b, south);
    if (response == "P") continue;
    b.Auction(response + " P");
    TimeCall(forc1nt, b, north, forc1ntTimes);
    const std::string rebid = Choose(b, north);
    b.Auction(rebid + " P");
    TimeCall(forced, b, south, times);
    TimeCall(forc1nt, b, south, forc1ntTimes);
    TimeCall(constr2, b, south, constr2Times, true);
    TimeCall(constr1, b, south, constr1Times);
    const std::size_t before = invertedTimes.size();
    TimeCall(inverted, b, south, invertedTimes);
    if (invertedTimes.size() == before) continue;
    const std::string second = Choose(b, south);
    if (second == "P") continue;
    b.Auction(second + " P");
    TimeCall(inverted, b, north, invertedTimes);
  }
  Print("Forced", times);
  Print("Forc1NT", forc1ntTimes);
  Print("Inverted", invertedTimes);
  Print("Constr2", constr2Times);
  Print("Constr1", constr1Times);
  std::printf("peak memory:%s\n", PeakMemory().c_str());
  return 0;
}
