#pragma once
// What the constructive-chart tests share: an auction written with the records its calls carry
// (so that a case fixes exactly what partner and the opponents have shown), one chart run on it,
// and short texts of a record's marks and ranges for the tables.

#include <string>
#include <utility>
#include <vector>

#include "bidding/ChartWalker.h"
#include "bidding/EngineCallInfo.h"
#include "profile/BiddingConventionTables.h"
#include "tests/flowcharts/bench/ChartBench.h"

namespace constructive_test {

using TConventions = std::vector<std::pair<int, int>>;

// Appends the calls of `auction` to the bench, each with the record written after it in braces
// (none: an empty record with engine code 0). Record items, comma-separated:
//   H5     at least five hearts, hearts shown       H5-6  five or six, shown
//   h0-3   a length range, the suit not shown       NT    notrump shown
//   TP12-21, TP13 (13-37), HCP22-24                 c22   engine code 22
//   F      forcing                                  GF    game forcing
//   kH     the keycard suit hearts
// e.g. "1H{H5,TP12-21,c1} P 2C{C4,TP13,GF} P 2H{H6,TP12-15} P".
void GivenAuction(chart_bench::CChartBench& bench, const std::string& auction);
// The record that a brace text describes.
CEngineCallInfo RecordOf(const std::string& items);

// A bench with the system and conventions for both partnerships and the auction given.
chart_bench::CChartBench& Prepare(chart_bench::CChartBench& bench, int system, const TConventions& conventions,
                                  const std::string& auction);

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
// Runs every case on the chart and checks its call, path, leaf and trace; returns the nodes no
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

// "code 3, label 17, F, GF, alert" (only the marks that are set besides the code).
std::string Marks(const CEngineCallInfo& r);
// The ranges of the first alternative that differ from a default description:
// "TP 6-37, H 3-13, shown H, stop(C) 2-3, noace" in a fixed order.
std::string Ranges(const CEngineCallInfo& r);

}  // namespace constructive_test
