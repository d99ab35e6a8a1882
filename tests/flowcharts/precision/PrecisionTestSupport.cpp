/*
 * Runs tables of bidding cases through one named chart, with a fresh bench for each case and North
 * as dealer, and compares the result with the texts in the table. Tree cases go through SetUp,
 * which also sets vulnerability; the applicability and description checks set only system,
 * conventions and auction themselves. The reports CheckTreeCases returns are the input of
 * UnreachedNodes, which pools their visited nodes, so the reach check has to follow the runs it
 * measures.
 */
#include "tests/flowcharts/precision/PrecisionTestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "profile/BiddingConventionTables.h"

namespace precision_test {

void SetUp(chart_bench::CChartBench& bench, const sTreeCase& k) {
  bench.System(ConvValue::PRECISION);
  for (const auto& [slot, value] : k.conventions) bench.Convention(slot, value);
  for (const auto& [slot, value] : k.theirs) bench.Convention(1, slot, value);
  // The table speaks of "we" and "they", the bench of North-South and East-West. With North
  // dealing, an even number of calls puts North or South on turn: "1C P" is two words, South bids
  // next, so weVulnerable goes to North-South. After three words West is on turn and the two flags
  // swap.
  const int words = static_cast<int>(chart_bench::Words(k.auction).size());
  const bool northSouthOnTurn = words % 2 == 0;
  const bool ns = northSouthOnTurn ? k.weVulnerable : k.theyVulnerable;
  const bool ew = northSouthOnTurn ? k.theyVulnerable : k.weVulnerable;
  bench.Vulnerable(ns, ew);
  bench.Auction(k.auction);
}

std::vector<chart_bench::sChartReport> CheckTreeCases(const char* chartId, const std::vector<ChartNodeShape>& shapes,
                                                      const std::vector<sTreeCase>& cases,
                                                      const std::vector<std::string>& fitExceptions) {
  std::vector<chart_bench::sChartReport> reports;
  for (const sTreeCase& k : cases) {
    chart_bench::CChartBench bench(NORTH);
    SetUp(bench, k);
    const chart_bench::sChartReport r = bench.Run(chartId, k.hand);
    EXPECT_TRUE(r.applies) << k.what;
    EXPECT_EQ(r.mCallText(), k.call) << k.what;
    EXPECT_EQ(r.mLeaf(), k.leaf) << k.what;
    EXPECT_EQ(r.path, k.path) << k.what;
    // The trace is rebuilt from this chart's shapes alone, so it can be compared only when the
    // walk neither stopped for another chart nor is expected to end in one. The rfind at position
    // 0 is a prefix test on the expected leaf.
    if (r.pending.empty() && std::string(k.leaf).rfind(std::string(chartId) + "/", 0) == 0)
      EXPECT_EQ(r.trace, chart_bench::TraceOfPath(chartId, shapes, r.path)) << k.what;
    const bool excepted = std::find(fitExceptions.begin(), fitExceptions.end(), k.what) != fitExceptions.end();
    if (excepted)
      EXPECT_NE(r.misfit, "") << k.what << ": listed as a misfit but fits";
    else
      EXPECT_EQ(r.misfit, "") << k.what << ": " << r.mCallText();
    reports.push_back(r);
  }
  return reports;
}

void CheckApplies(const char* chartId, const char* hand, const std::vector<sAppliesCase>& cases,
                  const TConventions& conventions) {
  for (const sAppliesCase& k : cases) {
    chart_bench::CChartBench bench(NORTH);
    bench.System(ConvValue::PRECISION);
    for (const auto& [slot, value] : conventions) bench.Convention(slot, value);
    bench.Auction(k.auction);
    EXPECT_EQ(bench.Applies(chartId, hand), k.applies) << k.auction;
  }
}

void CheckDescriptions(const char* chartId, const std::vector<sDescribedCase>& cases) {
  for (const sDescribedCase& k : cases) {
    chart_bench::CChartBench bench(NORTH);
    bench.System(ConvValue::PRECISION);
    for (const auto& [slot, value] : k.conventions) bench.Convention(slot, value);
    bench.Auction(k.auction);
    EXPECT_EQ(chart_bench::Described(bench.InterpretWith(chartId, chart_bench::CallOf(k.call))), k.described)
        << k.auction << " " << k.call;
  }
}

std::vector<std::string> UnreachedNodes(const char* chartId, const std::vector<ChartNodeShape>& shapes,
                                        const std::vector<chart_bench::sChartReport>& reports) {
  std::vector<std::string> unreached;
  for (const ChartNodeShape& n : shapes) {
    const std::string name = std::string(chartId) + "/" + std::string(n.name);
    const bool seen = std::any_of(reports.begin(), reports.end(), [&](const chart_bench::sChartReport& r) {
      return std::find(r.visited.begin(), r.visited.end(), name) != r.visited.end();
    });
    if (!seen) unreached.push_back(name);
  }
  return unreached;
}

}  // namespace precision_test
