/*
 * Each case gets a fresh bench, so nothing carries over between rows. Agreements, vulnerability
 * and profile values go in first, then the auction, and last the hand is run through the chart or
 * the call is read by it. That order matters because calls written without a code are interpreted
 * as they are appended. Results are compared as strings with non-fatal checks, so one bad row does
 * not hide the rest.
 */
#include "tests/flowcharts/competitive/CompetitiveTestSupport.h"

#include <gtest/gtest.h>

#include <set>
#include <sstream>

#include "tests/flowcharts/bench/ChartRecords.h"

namespace competitive_test {

using chart_bench::CChartBench;
using chart_bench::sChartReport;

CaseSetup With(TConventionPairs both, TConventionPairs theirs) {
  CaseSetup s;
  s.both = std::move(both);
  s.theirs = std::move(theirs);
  return s;
}

void Apply(const CaseSetup& setup, CChartBench& bench) {
  bench.System(ConvValue::STANDARD_AMERICAN);
  for (const auto& [slot, value] : setup.both) bench.Convention(slot, value);
  // The low bit of a seat is its partnership, so opposite dealers give the same index.
  for (const auto& [slot, value] : setup.theirs) bench.Convention(setup.dealer & 1, slot, value);
  bench.Vulnerable(setup.nsVulnerable, setup.ewVulnerable);
  // Both partnerships get the same values; a case cannot set them apart.
  for (int p = 0; p < 2; ++p) {
    sPairProfile& profile = bench.Profile(p);
    profile.m_overcallingRiskiness = setup.overcallingRisk;
    profile.m_preemptingRiskiness = setup.preemptingRisk;
    profile.m_tableModeFlag = setup.broad;
    profile.m_specialCode = setup.specialCode;
    profile.m_specialFlag = setup.specialFlag;
  }
}

void PlayAuction(CChartBench& bench, const std::string& calls) {
  // One brace anywhere hands over the whole string, so no colon code is split off here.
  if (calls.find('{') != std::string::npos) {
    chart_bench::GivenAuction(bench, calls);
    return;
  }
  std::istringstream in(calls);
  std::string text;
  while (in >> text) {
    const std::size_t colon = text.find(':');
    if (colon == std::string::npos) {
      bench.Auction(text);
      continue;
    }
    // "X:24" gives the call "X" and engine code 24, every other field keeping its default. A colon
    // without a number after it makes std::stoi throw.
    CEngineCallInfo info;
    info.m_EngineCode = std::stoi(text.substr(colon + 1));
    bench.Given(chart_bench::CallOf(text.substr(0, colon)), info);
  }
}

std::vector<sChartReport> RunTreeCases(const char* chartId, const std::vector<TreeCase>& cases) {
  std::vector<sChartReport> reports;
  for (const TreeCase& c : cases) {
    CChartBench bench(c.setup.dealer);
    Apply(c.setup, bench);
    PlayAuction(bench, c.auction);
    const sChartReport r = bench.Run(chartId, c.hand);
    EXPECT_TRUE(r.applies) << c.what;
    EXPECT_EQ(r.mCallText(), c.call) << c.what;
    // A leaf written "Chart/Node" lies in a chart that a switch handed the call to.
    const std::string leaf = std::string(c.leaf).find('/') == std::string::npos ? std::string(chartId) + "/" + c.leaf : c.leaf;
    EXPECT_EQ(r.mLeaf(), leaf) << c.what;
    EXPECT_EQ(r.path, c.path) << c.what;
    // The trace names every visited node in order after the chart's own line; the path has one
    // letter per decision visited.
    std::string trace = std::string("flowchart ") + chartId + "\n";
    // "DblRebid/Pass" adds the line "Pass", and nodes of a chart reached by a switch lose their
    // chart name in the same way.
    for (const std::string& v : r.visited) trace += v.substr(v.find('/') + 1) + "\n";
    EXPECT_EQ(r.trace, trace) << c.what;
    reports.push_back(r);
  }
  return reports;
}

CEngineCallInfo InterpretByChart(const char* chartId, const CaseSetup& setup, const char* auction, const char* call) {
  CChartBench bench(setup.dealer);
  Apply(setup, bench);
  PlayAuction(bench, auction);
  return bench.InterpretWith(chartId, chart_bench::CallOf(call));
}

void CheckMeanings(const char* chartId, const std::vector<MeaningCase>& cases) {
  for (const MeaningCase& c : cases) {
    const CEngineCallInfo r = InterpretByChart(chartId, c.setup, c.auction, c.call);
    EXPECT_EQ(r.m_Call, chart_bench::CallOf(c.call)) << c.what;
    EXPECT_EQ(Described(r), c.record) << c.what;
  }
}

std::vector<std::string> UnvisitedNodes(const char* chartId, const std::vector<ChartNodeShape>& shapes,
                                        const std::vector<sChartReport>& reports) {
  std::set<std::string> seen;
  for (const sChartReport& r : reports) seen.insert(r.visited.begin(), r.visited.end());
  std::vector<std::string> missing;
  for (const ChartNodeShape& n : shapes) {
    // The name includes the chart, so a visit to "Constr1/Pass" does not count for
    // "DblRebid/Pass".
    const std::string name = std::string(chartId) + "/" + std::string(n.name);
    if (!seen.count(name)) missing.push_back(name);
  }
  return missing;
}

}  // namespace competitive_test
