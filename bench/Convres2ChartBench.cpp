// Measures one computer call of the second chart of conventional answers at judging level 0
// over random deals. The auctions are written with the records their calls carry (partner's
// conventional call with its engine code), so every deal reaches the chart through the first
// chart's hand-over: the two-spade relay, Puppet Stayman, Gambling 3NT, Truscott, the Sandwich
// 1NT, the limit-raise cue bid, the defence to Flannery, four-suit transfers, Hello, the Forum D
// two-suiters, game tries, cue bids, the weak jump raise, Crowhurst, fourth suit forcing,
// Mini-Roman, the runouts after a doubled 1NT, Robinson, Puppet 1NT, Wolff, Namyats, the
// lead-directing double, the five-five answers to 1NT and the three-club Puppet, splinters,
// Leaping Michaels, the 2NT-3S relay and its slam tries, Drury, 4NT, Meckwell and XYZ; the hand
// on turn is the deal's hand of the seat on turn. Prints the median and the maximum time per
// call, how many calls ended in a hand-over to a chart still to come ("no chart"), and the peak
// memory.

#include <cstdio>
#include <stdexcept>
#include <string>
#include <vector>

#include "bench/BenchSupport.h"
#include "bench/ChartCallTiming.h"
#include "bidding/ChartRun.h"
#include "bidding/ComputeChart.h"
#include "core/Deal.h"
#include "flowcharts/install/InstallBiddingEngine.h"
#include "profile/BiddingConventionTables.h"
#include "testkit/ChartBench.h"
#include "testkit/ChartRecords.h"

namespace {

constexpr int kDeals = 1000;

// Dealer North.
struct Prefix {
  const char* what;
  const char* auction;
};

const Prefix kPrefixes[] = {
    {"relay to 3C", "1NT{NT,HCP15-17,TP15-17,c1} P 2S{c123} P"},
    {"relay completed", "1NT{NT,HCP15-17,TP15-17,c1} P 2S P 3C{c142} P"},
    {"Puppet Stayman", "1NT{NT,HCP15-17,TP15-17,c1} P 3C{c124} P"},
    {"Gambling 3NT", "3NT{c126} P"},
    {"Truscott", "1H{H5,TP12-21,c1} X 2NT{c128} P"},
    {"Sandwich", "1C P 1D 1NT{c129,H4,S4} P"},
    {"limit-raise cue", "1H{H5,TP12-21,c1} 1S 2S{c121,TP10-12} P"},
    {"Flannery defence", "2D{H5,S4,c1} X{c132} P"},
    {"four-suit transfer", "1NT{NT,HCP15-17,TP15-17,c1} P 2S{c135} P"},
    {"Hello", "1NT{NT,c1} 2C{c138} P"},
    {"Western cue", "1D{D4,c1} 1S 2S{c152} P"},
    {"weak jump raise", "1H{H5,c1} 1S 3H{c165} P"},
    {"Crowhurst", "1D{D4,c1} P 1H P 1NT P 2C{c167} P"},
    {"fourth suit forcing", "1D{D4,c1} P 1S P 2C P 2H{c168} P"},
    {"Mini-Roman", "2D{c180} P"},
    {"forced redouble", "1NT{NT,HCP15-17,TP15-17,c1} X P{c171} P"},
    {"Helvic runout", "1NT{NT,HCP15-17,TP15-17,c1} X 2D{c176} P"},
    {"DONT runout", "1NT{NT,HCP15-17,TP15-17,c1} X 2C{c177} P"},
    {"Robinson", "1NT{NT,HCP15-17,c1} 2C{c174} P"},
    {"Puppet 1NT", "1NT{NT,HCP15-17,TP15-17,c1} P 2C P 2D{c183} P"},
    {"Wolff", "1D{D4,c1} P 1H{H4} P 2NT{HCP18-19} P 3C{c182} P"},
    {"Namyats", "4C{c184,H7} P"},
    {"lead-directing double", "1C P 1H X{c181} P"},
    {"five-five minors", "1NT{NT,HCP15-17,TP15-17,c1} P 3D{c191} P"},
    {"five-five majors", "1NT{NT,HCP15-17,TP15-17,c1} P 3H{c193} P"},
    {"three-club Puppet", "1NT{NT,HCP15-17,TP15-17,c1} P 3C{c195} P"},
    {"major-suit splinter", "1NT{NT,HCP15-17,TP15-17,c1} P 3H{c196} P"},
    {"Leaping Michaels", "2H 4C{c202,C5,S5} P"},
    {"2NT-3S relay answered", "2NT{NT,HCP20-21,TP20-21,c1} P 3S P 3NT{c213} P"},
    {"minor-suit slam try", "2NT{NT,HCP20-21,TP20-21,c1} P 3S P 3NT P 4NT{c218} P"},
    {"Drury", "1S{S5,c1} P 2C{c214} P"},
    {"4NT take-out", "4S{S7} 4NT{c221} P"},
    {"delayed splinter", "1S{S5,TP12-21,c1} P 2C P 2S{S6} P 4D{c223} P"},
    {"Meckwell", "1NT{NT,HCP15-17,c1} 2C{c240} P"},
    {"XYZ relay", "1C{C3,c1} P 1H{H4} P 1S{S4} P 2C{c241} P"},
    {"XYZ game force answered", "1C{C3,c1} P 1H{H4} P 1S{S4} P 2D{c242} P 2H P"},
};

}  // namespace

int main() {
  InstallBiddingEngine();
  CComputeChart* chart = CComputeChart::mFind("Convresp");
  std::vector<long long> times;
  int calls = 0, noChart = 0;
  for (int i = 0; i < kDeals; ++i) {
    const CDeal deal(i);
    for (const Prefix& p : kPrefixes) {
      chart_bench::CChartBench b;
      b.System(ConvValue::STANDARD_AMERICAN)
          .Convention(ConvSlot::ONE_NT_OPENING_RANGE, ConvValue::ONE_NT_15_17)
          .Convention(ConvSlot::JACOBY_TRANSFERS, ConvValue::IS_ON);
      chart_bench::GivenAuction(b, p.auction);
      const std::string hand = chart_call_timing::HandText(deal.mHand(b.SeatOnTurn()));
      chart_call_timing::TimeCall(chart, b, hand, times);
      ++calls;
      if (!chart_call_timing::NoChartText(b, hand).empty()) ++noChart;
    }
  }
  chart_call_timing::Print("Convres2", times);
  std::printf("Convres2 no chart: %d of %d calls\n", noChart, calls);
  std::printf("peak memory:%s\n", bench_support::PeakMemory().c_str());
  return 0;
}
