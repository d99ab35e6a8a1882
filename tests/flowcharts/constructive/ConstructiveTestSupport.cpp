/*
 * Drives charts through the test bench and compares the outcome with table rows. A row's system,
 * conventions and auction are first loaded into a fresh bench; the chart is then run, asked for an
 * interpretation, or left to the registry's choice. Tree runs are flattened into one result record
 * that also covers runs ending at a chart still to come. Over a whole table the visited nodes are
 * pooled, which shows the nodes no row reached.
 */
#include "tests/flowcharts/constructive/ConstructiveTestSupport.h"

#include <gtest/gtest.h>

#include <set>
#include <sstream>
#include <stdexcept>

#include "bidding/ChartRun.h"

namespace constructive_test {

// The auction goes in last, once the system and conventions are in place. The same bench is
// returned, so a call can be chained on it.
chart_bench::CChartBench& Prepare(chart_bench::CChartBench& bench, int system, const TConventions& conventions,
                                  const std::string& auction) {
  bench.System(system);
  for (const auto& [slot, value] : conventions) bench.Convention(slot, value);
  GivenAuction(bench, auction);
  return bench;
}

sRun RunChart(chart_bench::CChartBench& bench, const std::string& chartId, const std::string& hand, bool direct) {
  sRun out;
  try {
    out.report = bench.Run(chartId, hand, direct);
  } catch (const std::out_of_range& e) {
    const std::string what = e.what();
    // Only the registry's no-chart text counts as an expected ending; any other out_of_range is
    // passed on.
    if (!IsNoChartText(what)) throw;
    out.applies = true;
    // The last word of the text is taken as the awaited chart's id. Path, leaf and misfit stay
    // empty, so callers must look at the call first.
    out.call = "pending " + what.substr(what.rfind(' ') + 1);
    return out;
  }
  out.applies = out.report.applies;
  if (!out.report.pending.empty()) {
    out.call = "pending " + out.report.pending;
    return out;
  }
  out.call = out.report.mCallText();
  out.path = out.report.path;
  out.leaf = out.report.mLeaf();
  out.misfit = out.report.misfit;
  return out;
}

namespace {

// Rebuilds the expected trace from the visited nodes: a visit to Constr2/Pass alone gives
// "flowchart Constr2", then "Pass", each ending in a newline.
std::string VisitedTrace(const char* chartId, const chart_bench::sChartReport& r) {
  std::string out = std::string("flowchart ") + chartId;
  for (const std::string& v : r.visited) out += "\n" + v.substr(v.find('/') + 1);
  return out + "\n";
}

}  // namespace

// Misfits are appended in row order and never cleared here, so a caller that compares the list
// exactly depends on the order of its rows.
std::vector<std::string> ExpectTreeCases(const char* chartId, const std::vector<TreeCase>& cases,
                                         const std::vector<ChartNodeShape>& shapes, std::vector<std::string>& misfits,
                                         bool direct) {
  const std::string prefix = std::string(chartId) + "/";
  std::set<std::string> reached;
  for (const TreeCase& k : cases) {
    chart_bench::CChartBench bench;
    Prepare(bench, k.system, k.conv, k.auction);
    const sRun r = RunChart(bench, chartId, k.hand, direct);
    // A direct run is expected to report that the chart does not apply, a normal run that it does.
    EXPECT_EQ(r.applies, !direct) << k.what;
    EXPECT_EQ(r.call, k.call) << k.what;
    // A switch to a chart still to come ends the run by the registry's no-chart text, so only
    // its call is seen.
    if (r.call.rfind("pending", 0) == 0) {
      // No visited list is available here, so the row's own leaf is counted as reached. It must be
      // a bare node name, because the prefix is added unconditionally.
      reached.insert(prefix + k.leaf);
      continue;
    }
    EXPECT_EQ(r.path, k.path) << k.what;
    // A leaf written "Chart/Node" lies in a chart that a switch handed the call to.
    const std::string leaf = std::string(k.leaf).find('/') == std::string::npos ? prefix + k.leaf : k.leaf;
    EXPECT_EQ(r.leaf, leaf) << k.what;
    EXPECT_EQ(r.report.trace, VisitedTrace(chartId, r.report)) << k.what;
    for (const std::string& v : r.report.visited) reached.insert(v);
    if (!r.misfit.empty()) misfits.push_back(std::string(k.what) + ": " + r.misfit);
  }
  std::vector<std::string> unreached;
  for (const ChartNodeShape& n : shapes)
    if (!reached.count(prefix + std::string(n.name))) unreached.push_back(std::string(n.name));
  return unreached;
}

void ExpectMeanings(const char* chartId, const std::vector<MeaningCase>& cases) {
  for (const MeaningCase& k : cases) {
    chart_bench::CChartBench bench;
    Prepare(bench, k.system, k.conv, k.auction);
    const CEngineCallInfo r = bench.InterpretWith(chartId, chart_bench::CallOf(k.call));
    EXPECT_EQ(Marks(r), k.marks) << k.what;
    EXPECT_EQ(Ranges(r), k.ranges) << k.what;
    // A negative count in the row leaves the number of alternatives unchecked.
    if (k.alternatives >= 0) {
      EXPECT_EQ(static_cast<int>(r.mAlternatives().size()), k.alternatives) << k.what;
    }
  }
}

// Goes through the registry's choice, so the chart id is checked too. The leaf is compared as
// given and needs its chart prefix, and any misfit fails.
void ExpectChosenCall(chart_bench::CChartBench& bench, const std::string& hand, const char* chartId, const char* call,
                      const std::string& leaf, const std::string& what) {
  const chart_bench::sChartReport r = bench.Choose(hand);
  EXPECT_EQ(r.chartId, chartId) << what;
  EXPECT_EQ(r.mCallText(), call) << what << " " << r.path;
  EXPECT_EQ(r.mLeaf(), leaf) << what << " " << r.path;
  EXPECT_EQ(r.misfit, "") << what << " " << r.path;
}

}  // namespace constructive_test
