/*
 * The support code sets up one rebid decision on a bench, walks a chart through it and checks the
 * walk against a table of expected results. Bench turns a Setup into agreements and an auction;
 * Run calls it, runs the chart with one hand and copies the report into a Result, working out
 * which chart took over if the walk switched. WalkEveryCase drives Run over a table, compares
 * call, path and trace, and gathers the nodes reached. Each case builds a bench of its own, so
 * cases share no auction or profile state.
 */
#include "tests/flowcharts/rebids/OpenRbdTestSupport.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <iostream>
#include <set>
#include <sstream>
#include <stdexcept>

#include "flowcharts/rebids/OpenRbdCharts.h"

namespace rbd_test {
std::unique_ptr<chart_bench::CChartBench> Bench(const Setup& s) {
  const std::vector<std::string> calls = chart_bench::Words(s.auction);
  const int n = static_cast<int>(calls.size());
  // Counting back one seat per call puts North on turn: four calls make North the dealer, five the
  // seat numbered just before. In C++ the remainder of a negative number is not positive, so
  // adding 4 and reducing again keeps the seat in 0-3.
  auto b = std::make_unique<chart_bench::CChartBench>(((NORTH - n) % 4 + 4) % 4);
  b->System(s.system);
  for (const auto& [slot, value] : s.conv) b->Convention(NORTH_SOUTH, slot, value);
  b->Profile(NORTH_SOUTH).m_levels.m_biddingLevel = s.level;
  b->Profile(NORTH_SOUTH).m_specialCode = s.specialCode;
  b->Vulnerable(s.weVul, s.theyVul);
  for (const std::string& word : calls) {
    const std::size_t colon = word.find(':');
    if (colon == std::string::npos) {
      b->Auction(word);
      continue;
    }
    const TCall call = chart_bench::CallOf(word.substr(0, colon));
    // The call is interpreted first and only its engine code replaced, so the rest of the
    // registries' reading stays in force.
    CEngineCallInfo info = b->Interpret(call);
    info.m_EngineCode = std::stoi(word.substr(colon + 1));
    b->Given(call, info);
  }
  return b;
}

Result Run(const Setup& setup, const std::string& hand, const std::string& chartId) {
  auto b = Bench(setup);
  Result result;
  const chart_bench::sChartReport r = b->Run(chartId, hand);
  result.applies = r.applies;
  result.call = r.call;
  result.path = r.path;
  result.trace = r.trace;
  result.visited = r.visited;
  result.codes = r.codes;
  result.misfit = r.misfit;
  result.pending = r.pending;
  result.tp = b->Facts(hand).tp;
  // The chart a switch handed the rest to: the first node visited outside the chart, or the
  // pending target.
  result.switchedTo = result.pending;
  // Here rfind from position 0 tests for a prefix; the first foreign node is enough, and it
  // overrides the pending target.
  for (const std::string& v : result.visited)
    if (v.rfind(chartId + "/", 0) != 0) {
      result.switchedTo = v.substr(0, v.find('/'));
      break;
    }
  return result;
}

const ChartUnderTest& OpenRbdChart() {
  static const ChartUnderTest chart{"OpenRbd", OpenRbdChartShapes()};
  return chart;
}
const ChartUnderTest& ReverseChart() {
  static const ChartUnderTest chart{"Reverse", ReverseChartShapes()};
  return chart;
}

std::string TraceOfPath(const std::string& path, const ChartUnderTest& chart) {
  return chart_bench::TraceOfPath(chart.id, chart.shapes, path);
}

std::vector<std::string> WalkEveryCase(const std::vector<TreeCase>& cases, std::vector<std::string>* misfits,
                                       const ChartUnderTest& chart) {
  const std::string own = std::string(chart.id) + "/";
  std::set<std::string> seen;
  for (const TreeCase& c : cases) {
    try {
      const Result r = Run(c.setup, c.hand, chart.id);
      if (!r.applies) {
        ADD_FAILURE() << c.what << ": " << chart.id << " does not apply";
        continue;
      }
      const bool switched = !r.switchedTo.empty();
      const std::string call = switched ? "-> " + r.switchedTo : chart_bench::CallText(r.call);
      // After a switch the path goes on with the next chart's letters, so only as many as the case
      // expects are compared.
      const std::string ownPath = r.path.substr(0, std::min(r.path.size(), std::string(c.path).size()));
      EXPECT_EQ(call, c.call) << c.what << " (" << c.hand << ") path " << r.path;
      if (switched) {
        EXPECT_EQ(ownPath, c.path) << c.what << " (" << c.hand << ") call " << call;
        // The chart's own part of the trace, up to the switch node.
        const std::string ownTrace = TraceOfPath(c.path, chart);
        EXPECT_EQ(r.trace.substr(0, ownTrace.size()), ownTrace) << c.what;
      } else {
        EXPECT_EQ(r.path, c.path) << c.what << " (" << c.hand << ") call " << call;
        if (r.path == c.path) {
          EXPECT_EQ(r.trace, TraceOfPath(c.path, chart)) << c.what;
        }
        // Misfits come only from walks that end in this chart; a switched call belongs to another
        // chart.
        if (misfits && !r.misfit.empty()) misfits->push_back(std::string(c.what) + ": " + r.misfit);
      }
      for (const std::string& v : r.visited)
        if (v.rfind(own, 0) == 0) seen.insert(v);
      if (std::getenv("RBD_DUMP")) {
        std::string nodes;
        for (const std::string& v : r.visited) nodes += (nodes.empty() ? "" : ">") + v.substr(v.find('/') + 1);
        std::cout << "DUMP " << c.what << " | want " << c.call << " | got " << call << " | tp " << r.tp << " | "
                  << r.path << " | " << r.misfit << " | " << nodes << "\n";
      }
    } catch (const std::exception& e) {
      ADD_FAILURE() << c.what << ": " << e.what();
    }
  }
  return {seen.begin(), seen.end()};
}

}  // namespace rbd_test
