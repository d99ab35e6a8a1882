#include "tests/flowcharts/competitive/CompetitiveTestSupport.h"

#include <gtest/gtest.h>

#include <set>
#include <sstream>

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
  for (const auto& [slot, value] : setup.theirs) bench.Convention(setup.dealer & 1, slot, value);
  bench.Vulnerable(setup.nsVulnerable, setup.ewVulnerable);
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
  std::istringstream in(calls);
  std::string text;
  while (in >> text) {
    const std::size_t colon = text.find(':');
    if (colon == std::string::npos) {
      bench.Auction(text);
      continue;
    }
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
    EXPECT_EQ(r.mLeaf(), std::string(chartId) + "/" + c.leaf) << c.what;
    EXPECT_EQ(r.path, c.path) << c.what;
    // The trace names every visited node in order after the chart's own line; the path has one
    // letter per decision visited.
    std::string trace = std::string("flowchart ") + chartId + "\n";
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
    const std::string name = std::string(chartId) + "/" + std::string(n.name);
    if (!seen.count(name)) missing.push_back(name);
  }
  return missing;
}

namespace {

void Range(std::ostringstream& out, const char* name, const sRange& r, const sRange& full) {
  if (r == full) return;
  out << " " << name << r.min << "-" << r.max;
}

}  // namespace

std::string DescribedMeaning(const CMeaning& m) {
  static const char* kSuits = "CDHS";
  static const char* kStrains[] = {"C", "D", "H", "S", "NT"};
  std::ostringstream out;
  Range(out, "tp", m.m_TP, sRange(0, 37));
  Range(out, "hcp", m.m_HCP, sRange(0, 37));
  Range(out, "pt", m.m_PTx2, sRange(0, 26));
  for (int s = 0; s < 4; ++s) {
    const std::string suit(1, kSuits[s]);
    Range(out, suit.c_str(), m.m_Length[s], sRange(0, 13));
    Range(out, (suit + "hcp").c_str(), m.m_SuitHCP[s], sRange(0, 10));
    Range(out, (suit + "hon").c_str(), m.m_Honours[s], sRange(0, 5));
    Range(out, (suit + "stop").c_str(), m.m_Stoppers[s], sRange(0, 3));
    // Control marks: "+" shown, "-" denied.
    if (m.m_FRC[s]) out << " " << suit << "frc" << (m.m_FRC[s] > 0 ? "+" : "-");
    if (m.m_SRC[s]) out << " " << suit << "src" << (m.m_SRC[s] > 0 ? "+" : "-");
  }
  for (int t = 0; t < 5; ++t)
    if (m.m_Shown[t]) out << " shows " << kStrains[t];
  const std::string text = out.str();
  return text.empty() ? "any" : text.substr(1);
}

std::string Described(const CEngineCallInfo& r) {
  std::ostringstream out;
  out << "code " << r.m_EngineCode;
  if (r.m_Description) out << " desc " << r.m_Description;
  if (r.m_Forcing) out << " F";
  if (r.m_GameForcing) out << " GF";
  if (r.m_Alert) out << " A";
  for (const CMeaning& m : r.mAlternatives()) out << " | " << DescribedMeaning(m);
  if (!r.mSecondList().empty()) out << " || " << r.mSecondList().size() << " denied";
  return out.str();
}

}  // namespace competitive_test
