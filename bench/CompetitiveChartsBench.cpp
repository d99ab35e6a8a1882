// Measures one computer call of the competitive charts at bidding level 0: the applicability
// test, the walk of the tree and the interpretation of the chosen call, for the player right
// after an opening (Overcall), for the partner of a take-out doubler (DblResp), for the doubler
// at his next turn (DblRebid), for the partner of a simple overcaller and the overcaller's rebid
// (RespOver), for the partner of a reopening double (Reopen), for the balancing player after an
// opening and two passes (Balance) and for a player whose partner has passed throughout (Solo), at
// the first turn and later, over several auctions on random deals. Prints the median and
// the maximum time per call and the peak memory.

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "bench/BenchSupport.h"
#include "bidding/ChartTable.h"
#include "bidding/ComputeChart.h"
#include "bidding/InterpChart.h"
#include "core/Deal.h"
#include "flowcharts/competitive/CompetitiveCharts.h"
#include "testkit/BiddingTestSupport.h"

using bench_support::NowMicros;
using bench_support::PeakMemory;

namespace {

constexpr int kDeals = 2000;
volatile int g_sink = 0;

struct Prefix {
  const char* chart;
  const char* text;
  std::vector<TCall> calls;
  std::vector<int> codes;  // the engine code of each call
  int seat;                // the seat to call
};

CInterpChart* InterpretationOf(const char* id) {
  for (CInterpChart* c = CInterpChart::mFirst(); c; c = c->mNext())
    if (c->mGetPriority() == ChartKeysOf(id).priority) return c;
  return nullptr;
}

}  // namespace

int main() {
  RegisterCompetitiveCharts();
  std::vector<CDeal> deals;
  for (int i = 0; i < kDeals; ++i) deals.emplace_back(i);
  const TCall p = PASS, x = DOUBLE;
  const Prefix prefixes[] = {
      {"Overcall", "1C", {BID(1, CLUBS)}, {1}, EAST},
      {"Overcall", "1D", {BID(1, DIAMONDS)}, {1}, EAST},
      {"Overcall", "1H", {BID(1, HEARTS)}, {1}, EAST},
      {"Overcall", "1S", {BID(1, SPADES)}, {1}, EAST},
      {"Overcall", "1NT", {BID(1, NOTRUMP)}, {1}, EAST},
      {"Overcall", "2H", {BID(2, HEARTS)}, {1}, EAST},
      {"Overcall", "3D", {BID(3, DIAMONDS)}, {1}, EAST},
      {"Overcall", "4S", {BID(4, SPADES)}, {1}, EAST},
      {"DblResp", "1D X P", {BID(1, DIAMONDS), x, p}, {1, 24, 0}, WEST},
      {"DblResp", "1D X 1H", {BID(1, DIAMONDS), x, BID(1, HEARTS)}, {1, 24, 0}, WEST},
      {"DblResp", "1D X XX", {BID(1, DIAMONDS), x, REDOUBLE}, {1, 24, 0}, WEST},
      {"DblResp", "1NT X P", {BID(1, NOTRUMP), x, p}, {1, 24, 0}, WEST},
      {"DblResp", "2H X P", {BID(2, HEARTS), x, p}, {1, 24, 0}, WEST},
      {"DblResp", "3D X P", {BID(3, DIAMONDS), x, p}, {1, 24, 0}, WEST},
      {"DblRebid", "1D X P 1S P", {BID(1, DIAMONDS), x, p, BID(1, SPADES), p}, {1, 24, 0, 0, 0}, EAST},
      {"DblRebid", "1H X P 2S P", {BID(1, HEARTS), x, p, BID(2, SPADES), p}, {1, 24, 0, 161, 0}, EAST},
      {"DblRebid", "1H X P 2NT P", {BID(1, HEARTS), x, p, BID(2, NOTRUMP), p}, {1, 24, 0, 161, 0}, EAST},
      {"DblRebid", "1D X P 2D P", {BID(1, DIAMONDS), x, p, BID(2, DIAMONDS), p}, {1, 24, 0, 9, 0}, EAST},
      {"DblRebid", "1H X P P 2C", {BID(1, HEARTS), x, p, p, BID(2, CLUBS)}, {1, 24, 0, 163, 0}, EAST},
      {"DblRebid", "1D X P 1S 2D", {BID(1, DIAMONDS), x, p, BID(1, SPADES), BID(2, DIAMONDS)}, {1, 24, 0, 0, 0}, EAST},
      {"DblRebid", "1C X 1S P P", {BID(1, CLUBS), x, BID(1, SPADES), p, p}, {1, 24, 0, 0, 0}, EAST},
      {"DblRebid", "1H P P X P 1S P", {BID(1, HEARTS), p, p, x, p, BID(1, SPADES), p}, {1, 0, 0, 24, 0, 0, 0}, NORTH},
      {"RespOver", "1C 1D P", {BID(1, CLUBS), BID(1, DIAMONDS), p}, {1, 20, 0}, WEST},
      {"RespOver", "1C 1S P", {BID(1, CLUBS), BID(1, SPADES), p}, {1, 20, 0}, WEST},
      {"RespOver", "1H 1S 2H", {BID(1, HEARTS), BID(1, SPADES), BID(2, HEARTS)}, {1, 20, 3}, WEST},
      {"RespOver", "1C 1S 1NT", {BID(1, CLUBS), BID(1, SPADES), BID(1, NOTRUMP)}, {1, 20, 8}, WEST},
      {"RespOver", "1H 2C P", {BID(1, HEARTS), BID(2, CLUBS), p}, {1, 20, 0}, WEST},
      {"RespOver", "1C 1S P 2C P", {BID(1, CLUBS), BID(1, SPADES), p, BID(2, CLUBS), p}, {1, 20, 0, 186, 0}, EAST},
      {"RespOver", "1C 1S P 2D P", {BID(1, CLUBS), BID(1, SPADES), p, BID(2, DIAMONDS), p}, {1, 20, 0, 189, 0}, EAST},
      {"Reopen", "1H P P X P", {BID(1, HEARTS), p, p, x, p}, {1, 0, 0, 119, 0}, EAST},
      {"Reopen", "1H P P X 2D", {BID(1, HEARTS), p, p, x, BID(2, DIAMONDS)}, {1, 0, 0, 119, 0}, EAST},
      {"Reopen", "1NT P P X P", {BID(1, NOTRUMP), p, p, x, p}, {1, 0, 0, 119, 0}, EAST},
      {"Balance", "1D P P", {BID(1, DIAMONDS), p, p}, {1, 0, 0}, WEST},
      {"Balance", "1H P P", {BID(1, HEARTS), p, p}, {1, 0, 0}, WEST},
      {"Balance", "1NT P P", {BID(1, NOTRUMP), p, p}, {1, 0, 0}, WEST},
      {"Balance", "2H P P", {BID(2, HEARTS), p, p}, {1, 0, 0}, WEST},
      {"Balance", "3D P P", {BID(3, DIAMONDS), p, p}, {1, 0, 0}, WEST},
      {"Balance", "4S P P", {BID(4, SPADES), p, p}, {1, 0, 0}, WEST},
      {"Solo", "1H", {BID(1, HEARTS)}, {1}, EAST},
      {"Solo", "1C P 1H", {BID(1, CLUBS), p, BID(1, HEARTS)}, {1, 0, 0}, WEST},
      {"Solo", "1S P 4S", {BID(1, SPADES), p, BID(4, SPADES)}, {1, 0, 0}, WEST},
      {"Solo", "P 1D P P", {p, BID(1, DIAMONDS), p, p}, {0, 1, 0, 0}, NORTH},
      {"Solo", "1H P 2H P P", {BID(1, HEARTS), p, BID(2, HEARTS), p, p}, {1, 0, 0, 0, 0}, EAST},
      {"Solo", "1H 1S 2H P P", {BID(1, HEARTS), BID(1, SPADES), BID(2, HEARTS), p, p}, {1, 20, 0, 0, 0}, EAST},
      {"Solo", "1D 1S 4H P P", {BID(1, DIAMONDS), BID(1, SPADES), BID(4, HEARTS), p, p}, {1, 20, 0, 0, 0}, EAST},
  };
  for (const Prefix& pre : prefixes) {
    CComputeChart* chart = CComputeChart::mFind(pre.chart);
    CInterpChart* interp = InterpretationOf(pre.chart);
    bidding_test::CAuctionBench bench;
    for (std::size_t i = 0; i < pre.calls.size(); ++i) {
      CMeaning shown;
      if (pre.calls[i] >= 16 && BID_STRAIN(pre.calls[i]) < NOTRUMP) shown.m_Shown[BID_STRAIN(pre.calls[i])] = true;
      bench.Add(pre.calls[i], shown, pre.codes[i]);
    }
    std::vector<double> micros;
    micros.reserve(kDeals * bench_support::kBatches);
    for (int b = 0; b < bench_support::kBatches; ++b)
      for (int i = 0; i < kDeals; ++i) {
        const long long start = NowMicros();
        auto situation = bench.Situation(deals[i].mHand(pre.seat));
        std::vector<int> codes;
        bool record = true;
        std::string path;
        if (chart->mApplies(*situation, &codes)) {
          try {
            const TCall call = chart->mCompute(*situation, &codes, &record, path);
            g_sink = g_sink + static_cast<int>(interp->mInterpret(*situation, call, &codes).mAlternatives().size());
          } catch (const std::exception&) {
            // A hand-over to a chart still to come (Lebensohl, Solo, Constr1's tree) is a Pass at
            // the table.
          }
        }
        micros.push_back(static_cast<double>(NowMicros() - start));
      }
    std::sort(micros.begin(), micros.end());
    std::printf("%-8s over %-15s median %8.3f us, maximum %9.3f us per call\n", pre.chart, pre.text,
                micros[micros.size() / 2], micros.back());
  }
  std::printf("peak memory:%s\n", PeakMemory().c_str());
  return 0;
}
