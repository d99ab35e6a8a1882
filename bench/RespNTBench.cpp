// Measures one computer call of the chart that answers partner's notrump, at bidding level 0:
// the applicability test, the walk of the tree and the interpretation of the chosen call, for
// South over North's 1NT (RHO passing, doubling or overcalling) and over 2NT and 3NT, on random
// deals. Prints the median and the maximum time per call and the peak memory.

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "bench/BenchSupport.h"
#include "bidding/ChartTable.h"
#include "bidding/ComputeChart.h"
#include "bidding/InterpChart.h"
#include "core/Deal.h"
#include "flowcharts/responses/RespNT.h"
#include "tests/bidding/BiddingTestSupport.h"

using bench_support::NowMicros;
using bench_support::PeakMemory;

namespace {

constexpr int kDeals = 2000;
volatile int g_sink = 0;

struct Prefix {
  const char* text;
  std::vector<TCall> calls;
  int hcpLo, hcpHi;
};

}  // namespace

int main() {
  RegisterRespNTChart();
  CComputeChart* chart = CComputeChart::mFind("RespNT");
  CInterpChart* interp = nullptr;
  for (CInterpChart* c = CInterpChart::mFirst(); c; c = c->mNext())
    if (c->mGetPriority() == ChartKeysOf("RespNT").priority) interp = c;
  std::vector<CDeal> deals;
  for (int i = 0; i < kDeals; ++i) deals.emplace_back(i);
  const Prefix prefixes[] = {{"1NT P", {BID(1, NOTRUMP), PASS}, 15, 17},
                             {"1NT X", {BID(1, NOTRUMP), DOUBLE}, 15, 17},
                             {"1NT 2H", {BID(1, NOTRUMP), BID(2, HEARTS)}, 15, 17},
                             {"2NT P", {BID(2, NOTRUMP), PASS}, 20, 21},
                             {"3NT P", {BID(3, NOTRUMP), PASS}, 25, 27}};
  for (const Prefix& p : prefixes) {
    bidding_test::CAuctionBench bench;
    for (int side = 0; side < 2; ++side) {
      sBiddingConventions& card = bench.Card(side);
      card.m_aSlotValues[ConvSlot::JACOBY_TRANSFERS] = ConvValue::IS_ON;
      card.m_aSlotValues[ConvSlot::TEXAS_TRANSFERS] = ConvValue::IS_ON;
      card.m_aSlotValues[ConvSlot::NOTRUMP_RUNOUTS] = ConvValue::HELVIC_RUNOUTS;
    }
    bench.Add(p.calls[0], CMeaning(), 1).Add(p.calls[1]);
    CMeaning partner;
    partner.m_HCP = sRange(p.hcpLo, p.hcpHi);
    partner.m_TP = sRange(p.hcpLo, p.hcpHi + 1);
    bench.Shown(NORTH, partner);
    std::vector<double> micros;
    micros.reserve(kDeals * bench_support::kBatches);
    for (int b = 0; b < bench_support::kBatches; ++b)
      for (int i = 0; i < kDeals; ++i) {
        const long long start = NowMicros();
        auto situation = bench.Situation(deals[i].mHand(SOUTH));
        std::vector<int> codes;
        bool record = true;
        std::string path;
        if (chart->mApplies(*situation, &codes)) {
          const TCall call = chart->mCompute(*situation, &codes, &record, path);
          g_sink = g_sink + static_cast<int>(interp->mInterpret(*situation, call, &codes).mAlternatives().size());
        }
        micros.push_back(static_cast<double>(NowMicros() - start));
      }
    std::sort(micros.begin(), micros.end());
    std::printf("RespNT over %-7s median %8.3f us, maximum %9.3f us per call\n", p.text, micros[micros.size() / 2],
                micros.back());
  }
  std::printf("peak memory:%s\n", PeakMemory().c_str());
  return 0;
}
