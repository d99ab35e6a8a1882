/*
 * Turns a table row into a decision and checks the result. Bench sets up both sides' agreements
 * and replays the auction call by call; WalkEveryCase runs Leben on that bench for the hand and
 * compares call, path and trace. The reports it returns carry the visited nodes, which
 * UnvisitedNodes sets against the chart's list of shapes. Nothing is shared between rows, since
 * each gets a new bench.
 */
#include "tests/flowcharts/rebids/LebenTestSupport.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <iostream>
#include <set>
#include <sstream>

#include "flowcharts/rebids/LebenCharts.h"

using namespace ConvSlot;
using namespace ConvValue;

namespace leben_test {
std::unique_ptr<chart_bench::CChartBench> Bench(const Setup& s) {
  const std::vector<std::string> calls = chart_bench::Words(s.auction);
  const int n = static_cast<int>(calls.size());
  // Counts back from North by the number of calls: two calls make South the dealer, four make it
  // North. The remainder of a negative number is not positive in C++, hence the added 4 and the
  // second remainder.
  auto b = std::make_unique<chart_bench::CChartBench>(((NORTH - n) % 4 + 4) % 4);
  b->System(STANDARD_AMERICAN);
  for (int side : {NORTH_SOUTH, EAST_WEST}) {
    b->Convention(side, ONE_NT_OPENING_RANGE, ONE_NT_15_17);
    b->Convention(side, TWO_LEVEL_OPENINGS, WEAK_TWOS);
  }
  b->Convention(NORTH_SOUTH, LEBENSOHL_RESPONSES_TO_1NT, IS_ON);
  b->Convention(NORTH_SOUTH, LEBENSOHL_RESPONSES_TO_WEAK_TWO_DOUBLED, IS_ON);
  for (const auto& [slot, value] : s.ours) b->Convention(NORTH_SOUTH, slot, value);
  for (const auto& [slot, value] : s.theirs) b->Convention(EAST_WEST, slot, value);
  b->Profile(NORTH_SOUTH).m_levels.m_biddingLevel = s.level;
  for (const std::string& word : calls) {
    const std::size_t hash = word.find('#');
    if (hash != std::string::npos) {
      // An artificial bid showing five or more cards in the suit named after the '#'.
      const TCall call = chart_bench::CallOf(word.substr(0, hash));
      // The position in CDHS is the suit index, so H gives 2. The letter must be one of these
      // four, since the result indexes the arrays below unchecked.
      const int suit = static_cast<int>(std::string("CDHS").find(word[hash + 1]));
      CEngineCallInfo info;
      info.m_Call = call;
      CMeaning m;
      m.m_Length[suit].min = 5;
      m.m_Shown[suit] = true;
      info.mSetMeaning(m);
      b->Given(call, info);
    } else if (word.back() == '@') {
      const TCall call = chart_bench::CallOf(word.substr(0, word.size() - 1));
      // The interpretation is an argument, so it is worked out before the call is entered, with
      // the auction still ending at the call before it.
      b->Given(call, b->InterpretWith("Leben", call));
    } else {
      b->Auction(word);
    }
  }
  return b;
}

std::vector<chart_bench::sChartReport> WalkEveryCase(const std::vector<TreeCase>& cases,
                                                     std::vector<std::string>* misfits) {
  std::vector<chart_bench::sChartReport> reports;
  for (const TreeCase& c : cases) {
    // An exception fails its own row and the walk goes on; that row then adds no report.
    try {
      auto b = Bench(c.setup);
      const chart_bench::sChartReport r = b->Run("Leben", c.hand, true);
      const std::string call = r.pending.empty() ? r.mCallText() : "-> " + r.pending;
      EXPECT_EQ(call, c.call) << c.what << " (" << c.hand << ") path " << r.path;
      EXPECT_EQ(r.path, c.path) << c.what << " (" << c.hand << ") call " << call;
      // A path that goes on into the chart switched to is compared up to the switch.
      std::string want = chart_bench::TraceOfPath("Leben", LebenChartShapes(), c.path);
      const std::string goesOn = "(path goes on after the leaf)\n";
      if (want.size() >= goesOn.size() && want.compare(want.size() - goesOn.size(), goesOn.size(), goesOn) == 0)
        want.erase(want.size() - goesOn.size());
      // The trace is compared only when the path is right, as a wrong path has already failed
      // above. It may run on beyond the wanted text, so only the front is compared.
      if (r.path == c.path) {
        EXPECT_EQ(r.trace.substr(0, want.size()), want) << c.what;
      }
      if (misfits && r.pending.empty() && !r.misfit.empty()) misfits->push_back(std::string(c.what) + ": " + r.misfit);
      if (std::getenv("LEBEN_DUMP")) {
        std::cout << "DUMP " << c.what << " | want " << c.call << " | got " << call << " | tp " << b->Facts(c.hand).tp
                  << " | " << r.path << " | " << r.misfit << " | " << r.mLeaf() << "\n";
      }
      reports.push_back(r);
    } catch (const std::exception& e) {
      ADD_FAILURE() << c.what << ": " << e.what();
    }
  }
  return reports;
}

std::vector<std::string> UnvisitedNodes(const std::vector<chart_bench::sChartReport>& reports) {
  std::set<std::string> seen;
  for (const chart_bench::sChartReport& r : reports) seen.insert(r.visited.begin(), r.visited.end());
  std::vector<std::string> missing;
  for (const ChartNodeShape& n : LebenChartShapes()) {
    const std::string name = "Leben/" + std::string(n.name);
    if (!seen.count(name)) missing.push_back(name);
  }
  return missing;
}

}  // namespace leben_test
