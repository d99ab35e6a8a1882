// Measures opener's rebid by OpenRbd at judging level 0 over random deals: North opens and South
// answers by the registry's choice of chart (East and West pass), then North's rebid is timed:
// the applicability test, the walk of the tree and the interpretation of the chosen call. Runs
// under the standard system, Acol and La Majeure. Then the calls after opener's reverse: over
// more deals the opening, answer and rebid are bid by the registry, and every call the Reverse
// chart makes from there on (responder's rebid, opener's answer to the relay, responder's next
// call) is timed the same way, under each of the three agreements after a reverse. Then the
// Lebensohl calls: North's 1NT overcalled by East (each overcall from 2C to 3S in turn), or
// East's weak two doubled by South, and every call of our side that Leben makes from there (the
// first one run as the charts that switch to Leben run it) is timed the same way. Prints the
// median and the maximum time per call and the peak memory.

#include <cstdio>
#include <stdexcept>
#include <string>
#include <vector>

#include "bench/BenchSupport.h"
#include "bench/ChartBenchSupport.h"
#include "bidding/ComputeChart.h"
#include "core/Deal.h"
#include "flowcharts/install/InstallBiddingEngine.h"

using bench_support::NowMicros;
using bench_support::PeakMemory;
using chart_bench_support::AddInterpreted;
using chart_bench_support::InterpretAt;
using chart_bench_support::PrintTimes;

namespace {

constexpr int kDeals = 3000;
constexpr int kReverseDeals = 30000;

volatile int g_sink = 0;

// The registry's call for the seat on turn; Pass where no chart applies or a switch names a
// chart still to come, as at the table.
TCall ChosenCall(bidding_test::CAuctionBench& bench, const sHand& hand) {
  auto situation = bench.Situation(hand);
  std::vector<int> codes;
  bool record = false;
  std::string chartId, path;
  try {
    return CComputeChart::mChooseAndCompute(*situation, &codes, &record, chartId, path);
  } catch (const std::out_of_range&) {
    return PASS;
  }
}

// The time of one call by the chart for the seat on turn: its applicability test, its walk and
// the interpretation of its call. False (nothing timed) when the chart does not apply.
bool TimeOneCall(CComputeChart* chart, bidding_test::CAuctionBench& bench, const sHand& hand, TCall& call,
                 std::vector<double>& micros) {
  const long long start = NowMicros();
  auto situation = bench.Situation(hand);
  std::vector<int> codes;
  bool record = true;
  std::string path;
  if (!chart->mApplies(*situation, &codes)) return false;
  call = PASS;
  try {
    call = chart->mCompute(*situation, &codes, &record, path);
  } catch (const std::out_of_range&) {
  }
  g_sink = g_sink + static_cast<int>(InterpretAt(bench, call).mAlternatives().size());
  micros.push_back(static_cast<double>(NowMicros() - start));
  return true;
}

void TimeReverse() {
  CComputeChart* chart = CComputeChart::mFind("Reverse");
  const int agreements[] = {ConvValue::NATURAL_MEANING, ConvValue::LEBENSOHL_AFTER_REVERSE,
                            ConvValue::FOURTH_SUIT_AFTER_REVERSE};
  std::vector<double> micros;
  for (int i = 0; i < kReverseDeals; ++i) {
    const CDeal deal(i);
    bidding_test::CAuctionBench bench;
    for (int p = 0; p < 2; ++p) bench.Card(p).m_aSlotValues[ConvSlot::REVERSES] = agreements[i % 3];
    bool bidding = true;
    for (int k = 0; k < 3 && bidding; ++k) {
      const TCall call = ChosenCall(bench, deal.mHand(k % 2 == 0 ? NORTH : SOUTH));
      bidding = call >= 16;
      if (!bidding) break;
      AddInterpreted(bench, call);
      bench.Add(PASS);
    }
    // South first, then in turn while the chart goes on with the auction.
    for (int k = 0; bidding && k < 3; ++k) {
      TCall call = PASS;
      if (!TimeOneCall(chart, bench, deal.mHand(k % 2 == 0 ? SOUTH : NORTH), call, micros) || call < 16) break;
      AddInterpreted(bench, call);
      bench.Add(PASS);
    }
  }
  PrintTimes("Reverse, all three", micros);
}

// One timed Leben call for the seat on turn: the applicability test, the walk and the
// interpretation of the call; false (nothing timed) when Leben does not apply and is not forced.
bool TimedLebenCall(CComputeChart* leben, bidding_test::CAuctionBench& bench, const sHand& hand, bool force,
                    std::vector<double>& micros) {
  const long long start = NowMicros();
  const int seat = bench.SeatOnTurn();
  auto situation = bench.Situation(hand);
  std::vector<int> codes;
  bool record = true;
  std::string path;
  if (!leben->mApplies(*situation, &codes) && !force) return false;
  TCall call = PASS;
  try {
    call = leben->mCompute(*situation, &codes, &record, path);
  } catch (const std::out_of_range&) {
  }
  const CEngineCallInfo info = InterpretAt(bench, call);
  g_sink = g_sink + static_cast<int>(info.mAlternatives().size());
  micros.push_back(static_cast<double>(NowMicros() - start));
  bench.Add(call, info.mGetEnvelope(), info.m_EngineCode, info.m_Forcing);
  bench.Shown(seat, info.mGetEnvelope());
  return true;
}

// Our side's calls by Leben until it no longer applies; the opponents pass.
void LebenSequence(CComputeChart* leben, bidding_test::CAuctionBench& bench, const CDeal& deal,
                   std::vector<double>& micros) {
  for (int turn = 0; turn < 4; ++turn) {
    if (!TimedLebenCall(leben, bench, deal.mHand(bench.SeatOnTurn()), turn == 0, micros)) return;
    bench.Add(PASS);
  }
}

void BenchLebensohl() {
  CComputeChart* leben = CComputeChart::mFind("Leben");
  const auto agree = [](bidding_test::CAuctionBench& bench) {
    for (int p = 0; p < 2; ++p) {
      bench.Card(p).m_aSlotValues[ConvSlot::ONE_NT_OPENING_RANGE] = ConvValue::ONE_NT_15_17;
      bench.Card(p).m_aSlotValues[ConvSlot::TWO_LEVEL_OPENINGS] = ConvValue::WEAK_TWOS;
      bench.Card(p).m_aSlotValues[ConvSlot::LEBENSOHL_RESPONSES_TO_1NT] = ConvValue::IS_ON;
      bench.Card(p).m_aSlotValues[ConvSlot::LEBENSOHL_RESPONSES_TO_WEAK_TWO_DOUBLED] = ConvValue::IS_ON;
    }
  };
  std::vector<double> overcalled, doubled;
  for (int i = 0; i < kDeals; ++i) {
    const CDeal deal(i);
    {
      bidding_test::CAuctionBench bench;
      agree(bench);
      AddInterpreted(bench, BID(1, NOTRUMP));
      AddInterpreted(bench, static_cast<TCall>(BID(2, CLUBS) + (i % 9 < 5 ? i % 9 : i % 9 + 11)));
      LebenSequence(leben, bench, deal, overcalled);
    }
    {
      bidding_test::CAuctionBench bench;
      agree(bench);
      bench.Add(PASS);
      AddInterpreted(bench, BID(2, DIAMONDS + i % 3));
      AddInterpreted(bench, DOUBLE);
      bench.Add(PASS);
      LebenSequence(leben, bench, deal, doubled);
    }
  }
  PrintTimes("Leben, over 1NT", overcalled);
  PrintTimes("Leben, weak two doubled", doubled);
}

}  // namespace

int main() {
  InstallBiddingEngine();
  CComputeChart* chart = CComputeChart::mFind("OpenRbd");
  struct System {
    int value;
    const char* label;
  };
  const System systems[] = {{ConvValue::STANDARD_AMERICAN, "OpenRbd, standard"},
                            {ConvValue::ACOL, "OpenRbd, Acol"},
                            {ConvValue::LA_MAJEURE, "OpenRbd, La Majeure"}};
  for (const System& sys : systems) {
    std::vector<double> micros;
    for (int i = 0; i < kDeals; ++i) {
      const CDeal deal(i);
      bidding_test::CAuctionBench bench;
      for (int p = 0; p < 2; ++p) bench.Card(p).m_aSlotValues[ConvSlot::BIDDING_SYSTEM] = sys.value;
      const TCall open = ChosenCall(bench, deal.mHand(NORTH));
      if (open < 16) continue;
      AddInterpreted(bench, open);
      bench.Add(PASS);
      const TCall answer = ChosenCall(bench, deal.mHand(SOUTH));
      if (answer == PASS) continue;
      AddInterpreted(bench, answer);
      bench.Add(PASS);
      const long long start = NowMicros();
      auto situation = bench.Situation(deal.mHand(NORTH));
      std::vector<int> codes;
      bool record = true;
      std::string path;
      if (!chart->mApplies(*situation, &codes)) continue;
      TCall call = PASS;
      try {
        call = chart->mCompute(*situation, &codes, &record, path);
      } catch (const std::out_of_range&) {
      }
      g_sink = g_sink + static_cast<int>(InterpretAt(bench, call).mAlternatives().size());
      micros.push_back(static_cast<double>(NowMicros() - start));
    }
    PrintTimes(sys.label, micros);
  }
  TimeReverse();
  BenchLebensohl();
  std::printf("peak memory:%s\n", PeakMemory().c_str());
  return 0;
}
