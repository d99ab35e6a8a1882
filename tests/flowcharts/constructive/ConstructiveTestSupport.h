#pragma once
// What the constructive-chart tests share: an auction written with the records its calls carry
// (so that a case fixes exactly what partner and the opponents have shown), one chart run on it,
// and short texts of a record's marks and ranges for the tables.

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "bidding/BiddingSituation.h"
#include "bidding/ChartWalker.h"
#include "bidding/EngineCallInfo.h"
#include "profile/BiddingConventionTables.h"
#include "tests/flowcharts/bench/ChartBench.h"
#include "tests/flowcharts/bench/ChartRecords.h"

namespace constructive_test {

using TConventions = std::vector<std::pair<int, int>>;

// The auctions written with the records their calls carry, and the short texts of a record.
using chart_bench::GivenAuction;
using chart_bench::Marks;
using chart_bench::Ranges;
using chart_bench::RecordOf;

// A bench with the system and conventions for both partnerships and the auction given.
chart_bench::CChartBench& Prepare(chart_bench::CChartBench& bench, int system, const TConventions& conventions,
                                  const std::string& auction);

// A chart's compute context for the seat on turn, set up as a run of its tree sets it up.
template <class Compute>
struct sComputeSetUp {
  std::unique_ptr<CBiddingSituation> situation;
  std::vector<int> codes;
  std::unique_ptr<Compute> c;
};
template <class Compute>
void SetUpCompute(chart_bench::CChartBench& bench, const std::string& hand, sComputeSetUp<Compute>& out) {
  out.situation = bench.Table().Situation(hand);
  out.c = std::make_unique<Compute>(*out.situation, &out.codes);
  out.c->mInitChartContext();
  out.c->mInitComputeContext();
}

// One run of a chart on a given auction; a switch to a chart that is not built yet ends the run
// with call text "pending <id>".
struct sRun {
  bool applies = false;
  std::string call;
  std::string path;
  std::string leaf;  // "Chart/Node" where the walk ended
  std::string misfit;
  chart_bench::sChartReport report;
};
// `direct`: the chart is run although its applicability test says no (a chart that only another
// chart's tree reaches).
sRun RunChart(chart_bench::CChartBench& bench, const std::string& chartId, const std::string& hand,
              bool direct = false);

// The call the bench gives `hand` on its auction: chosen by `chartId`, the call and the leaf
// ("Chart/Node") given, and a call whose reading admits the hand; `what` names the case.
void ExpectChosenCall(chart_bench::CChartBench& bench, const std::string& hand, const char* chartId, const char* call,
                      const std::string& leaf, const std::string& what);

// One compute case: a hand in its auction and the call, decision path and leaf it reaches.
struct TreeCase {
  const char* what;
  int system;
  TConventions conv;
  const char* auction;  // dealer North, with the records of the calls
  const char* hand;     // the hand of the seat on turn
  const char* call;     // "pending <id>": the walk ends in a switch to a chart still to come
  const char* path;
  const char* leaf;
};
// Runs every case on the chart and checks its call, path, leaf ("Node" of this chart, or
// "Chart/Node" where a switch handed the call on) and trace; returns the nodes no
// case reached (a switch to a chart still to come counts as reaching its node) and, in
// `misfits`, "what: reason" for every computed call whose interpretation does not admit the hand.
// With `direct` the chart is run by id although it never applies (and each case checks that).
std::vector<std::string> ExpectTreeCases(const char* chartId, const std::vector<TreeCase>& cases,
                                         const std::vector<ChartNodeShape>& shapes, std::vector<std::string>& misfits,
                                         bool direct = false);

// One interpretation case: a call in its auction and the marks and ranges it gets.
struct MeaningCase {
  const char* what;
  int system;
  TConventions conv;
  const char* auction;
  const char* call;
  const char* marks;
  const char* ranges;
  int alternatives = -1;  // how many alternatives the record holds (-1: not checked)
};
// Interprets every case by the chart's body alone and checks its marks, ranges and alternatives.
void ExpectMeanings(const char* chartId, const std::vector<MeaningCase>& cases);

}  // namespace constructive_test
