#pragma once
// What the Precision chart tests share: a table of tree cases (agreements, auction, hand ->
// call, leaf and decision path) run through the chart bench, and the fit and reach checks
// made over such a table.

#include <string>
#include <utility>
#include <vector>

#include "bidding/ChartWalker.h"
#include "tests/flowcharts/bench/ChartBench.h"

namespace precision_test {

using TConventions = std::vector<std::pair<int, int>>;

// One decision of a chart: both partnerships play Precision with `conventions` on top, `theirs`
// for the opponents only (East-West when North deals); dealer North.
struct sTreeCase {
  const char* what;
  const char* auction;  // the calls before mine, dealer North
  const char* hand;     // spades first
  const char* call;
  const char* leaf;  // "Chart/Node" where the walk ended
  const char* path;
  TConventions conventions = {};
  TConventions theirs = {};
  bool weVulnerable = false;
  bool theyVulnerable = false;
};

// Sets the bench up for the case: agreements, vulnerability and the auction.
void SetUp(chart_bench::CChartBench& bench, const sTreeCase& k);

// Runs every case through the chart and checks call, leaf, path and the trace the path writes;
// returns the reports for the reach and fit checks. `fitExceptions` lists the cases (by `what`)
// whose call rightly does not admit the hand, each checked to misfit indeed.
std::vector<chart_bench::sChartReport> CheckTreeCases(const char* chartId, const std::vector<ChartNodeShape>& shapes,
                                                      const std::vector<sTreeCase>& cases,
                                                      const std::vector<std::string>& fitExceptions);

// The chart's applicability for the seat on turn holding `hand`, after each auction (dealer
// North, both partnerships on Precision with `conventions`).
struct sAppliesCase {
  const char* auction;
  bool applies;
};
void CheckApplies(const char* chartId, const char* hand, const std::vector<sAppliesCase>& cases,
                  const TConventions& conventions = {});

// The chart's own description of a call after an auction (its body alone, as chart_bench::Described
// writes it).
struct sDescribedCase {
  TConventions conventions;
  const char* auction;
  const char* call;
  const char* described;
};
void CheckDescriptions(const char* chartId, const std::vector<sDescribedCase>& cases);

// Every node of the chart (decision or not) that no report visited, as "Chart/Node".
std::vector<std::string> UnreachedNodes(const char* chartId, const std::vector<ChartNodeShape>& shapes,
                                        const std::vector<chart_bench::sChartReport>& reports);

}  // namespace precision_test
