// Measures one computer call of the charts that follow a support double (Support), a two-suited
// overcall (Unusual), an answer to Stayman (Stayman) and a Cappelletti bid (Cappelle) at judging
// level 0 over random deals, each on auctions that reach it; prints the median and the maximum
// time per call and how many of the registry's calls there ended in "no chart". Then bids random
// deals at a table of four computer players on every system, with the agreements that lead to
// these charts, and prints per chart how many calls it made, at how many turns it applied, and how
// many of the registry's calls at those turns ended in "no chart".

#include <cstdio>
#include <map>
#include <set>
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

using namespace ConvSlot;
using namespace ConvValue;

namespace {

constexpr int kTimedDeals = 2000;
constexpr int kTableDeals = 1000;

const char* const kCharts[] = {"Support", "Unusual", "Stayman", "Cappelle"};

// The agreements that lead to the four charts.
const std::vector<std::pair<int, int>> kAgreements = {
    {SUPPORT_DOUBLES, IS_ON},        {MICHAELS_CONVENTION, IS_ON},     {UNUSUAL_NT_CONVENTION, IS_ON},
    {DEFENSE_TO_1NT, CAPPELLETTI},   {SMOLEN, IS_ON},                  {ONE_NT_OPENING_RANGE, ONE_NT_15_17},
};

struct Prefix {
  const char* chart;
  const char* auction;  // dealer North, every call interpreted through the registries
};

const Prefix kPrefixes[] = {
    {"Support", "1C P 1H 1S X P"},     {"Support", "1D P 1S 2C X 2D"},  {"Support", "1C P 1H X XX P"},
    {"Unusual", "1D 2D P"},            {"Unusual", "1H 2H 3H"},         {"Unusual", "1S 2NT P"},
    {"Unusual", "1H 2NT 3H"},          {"Unusual", "1H 2H P 2NT P"},    {"Unusual", "1S 2NT P 3C P"},
    {"Stayman", "1NT P 2C P 2D P"},    {"Stayman", "1NT P 2C P 2H P"},  {"Stayman", "1NT P 2C P 2S 3C"},
    {"Cappelle", "1NT 2C P"},          {"Cappelle", "1NT 2D P"},        {"Cappelle", "1NT 2H P"},
    {"Cappelle", "1NT 2C P 2D P"},     {"Cappelle", "1NT 2D P 3H P"},
};

}  // namespace

int main() {
  InstallBiddingEngine();
  std::map<std::string, std::vector<long long>> times;
  std::map<std::string, int> calls, noChart;
  std::map<std::string, std::set<std::string>> noChartTexts;  // what the hand-overs named
  for (int i = 0; i < kTimedDeals; ++i) {
    const CDeal deal(i);
    for (const Prefix& p : kPrefixes) {
      chart_bench::CChartBench b;
      b.System(STANDARD_AMERICAN);
      for (const auto& [slot, value] : kAgreements) b.Convention(slot, value);
      b.Auction(p.auction);
      const std::string hand = chart_call_timing::HandText(deal.mHand(b.SeatOnTurn()));
      chart_call_timing::TimeCall(CComputeChart::mFind(p.chart), b, hand, times[p.chart]);
      ++calls[p.chart];
      const std::string noChartText = chart_call_timing::NoChartText(b, hand);
      if (!noChartText.empty()) {
        ++noChart[p.chart];
        noChartTexts[p.chart].insert(noChartText);
      }
    }
  }
  for (const char* id : kCharts) {
    chart_call_timing::Print(id, times[id]);
    std::printf("%s no chart: %d of %d calls\n", id, noChart[id], calls[id]);
    for (const std::string& text : noChartTexts[id]) std::printf("  %s\n", text.c_str());
  }

  const int kSystems[] = {STANDARD_AMERICAN, TWO_OVER_ONE, ACOL, LA_MAJEURE, FORUM_D, PRECISION};
  const char* const kSystemNames[] = {"Standard American", "Two Over One", "Acol", "La Majeure", "Forum D", "Precision"};
  for (int s = 0; s < 6; ++s) {
    std::map<std::string, int> made, taken, failed;
    for (int i = 0; i < kTableDeals; ++i) {
      const CDeal deal(100000 + i);
      std::string text[4];
      const char* hands[4];
      for (int seat = 0; seat < 4; ++seat) {
        text[seat] = chart_call_timing::HandText(deal.mHand(seat));
        hands[seat] = text[seat].c_str();
      }
      const chart_bench::sTableAuction t = chart_bench::BidAtTable(hands, kSystems[s], kAgreements);
      for (const std::string& c : t.charts) ++made[c];
      // The auction again, call by call: where one of the charts applies to the seat on turn, the
      // registry's call there, and whether it ended in "no chart".
      chart_bench::CChartBench b;
      b.System(kSystems[s]);
      for (const auto& [slot, value] : kAgreements) b.Convention(slot, value);
      for (const std::string& call : t.calls) {
        const std::string& hand = text[b.SeatOnTurn()];
        for (const char* id : kCharts) {
          if (!b.Applies(id, hand)) continue;
          ++taken[id];
          if (!chart_call_timing::NoChartText(b, hand).empty()) ++failed[id];
        }
        b.Auction(call);
      }
    }
    for (const char* id : kCharts)
      std::printf("%-17s %-8s %5d calls made at the table, %5d where it applies, %d of them no chart\n", kSystemNames[s],
                  id, made[id], taken[id], failed[id]);
  }
  std::printf("peak memory:%s\n", bench_support::PeakMemory().c_str());
  return 0;
}
