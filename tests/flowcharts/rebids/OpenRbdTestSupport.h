#pragma once
// What the rebid charts' tests share: one rebid decision (agreements and the auction up to my
// turn, each call interpreted through the registries, a call's engine code overridden where the
// chart that gives it is not built yet), the walk of OpenRbd with its path and trace, and the
// cases of a table walked together. The walks run OpenRbd unless a case table names another chart
// of the group.

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/Types.h"
#include "profile/BiddingConventionTables.h"
#include "tests/flowcharts/bench/ChartBench.h"

namespace rbd_test {

using TConventions = std::vector<std::pair<int, int>>;

// The auction is written from the dealer to the call before mine ("1H P 1S P"); the dealer is
// chosen so that I (North) am on turn. "2D:155" interprets 2D through the registries and then
// gives it engine code 155 (the code of a chart still to come).
struct Setup {
  int system = ConvValue::STANDARD_AMERICAN;
  TConventions conv = {};
  const char* auction = "1H P 1S P";
  bool weVul = false;
  bool theyVul = false;
  int level = 0;        // our bidding level (judging by simulation above 0)
  int specialCode = 0;  // our pair profile's special code
};

struct Result {
  bool applies = false;
  TCall call = PASS;
  std::string path;
  std::string trace;
  std::vector<std::string> visited;
  std::vector<int> codes;
  std::string misfit;
  std::string pending;  // the chart a switch named that is not built yet
  // The chart a switch ran or named ("" when the walk ended in the chart run).
  std::string switchedTo;
  int tp = 0;  // my total points as the chart counts them
};

// The bench with the setup's agreements and auction.
std::unique_ptr<chart_bench::CChartBench> Bench(const Setup& setup);
Result Run(const Setup& setup, const std::string& hand, const std::string& chartId = "OpenRbd");

// One case of a tree table: the call ("3NT"), or "-> Constr1" for a switch, and the path of
// the chart's own decisions (the switched-to chart goes on with its own letters).
struct TreeCase {
  const char* what;
  Setup setup;
  const char* hand;  // spades first
  const char* call;
  const char* path;
};

// The chart a table's cases run, with its node shapes (for the traces).
struct ChartUnderTest {
  const char* id;
  const std::vector<ChartNodeShape>& shapes;
};
const ChartUnderTest& OpenRbdChart();
const ChartUnderTest& ReverseChart();

// Walks every case, checking call, path and trace, and returns the chart's nodes the walks
// reached; "what: misfit" for each computed call whose interpretation does not admit the hand.
std::vector<std::string> WalkEveryCase(const std::vector<TreeCase>& cases, std::vector<std::string>* misfits = nullptr,
                                       const ChartUnderTest& chart = OpenRbdChart());

// The trace that a walk with this path writes through the chart.
std::string TraceOfPath(const std::string& path, const ChartUnderTest& chart = OpenRbdChart());

inline std::pair<int, int> On(int slot) { return {slot, ConvValue::IS_ON}; }
inline std::pair<int, int> Is(int slot, int value) { return {slot, value}; }

}  // namespace rbd_test
