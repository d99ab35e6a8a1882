#pragma once
// What the competitive charts' tests share: the agreements and table state of a case applied to
// the chart bench, one table of hand and auction → call, leaf and decision path, and a record
// written as one line for the interpretation tables.

#include <string>
#include <utility>
#include <vector>

#include "bidding/EngineCallInfo.h"
#include "profile/BiddingConventionTables.h"
#include "tests/flowcharts/bench/ChartBench.h"

namespace competitive_test {

using TConventionPairs = std::vector<std::pair<int, int>>;

struct CaseSetup {
  TConventionPairs both;    // agreements of both partnerships
  TConventionPairs theirs;  // the dealer's partnership only (the dealer opens)
  bool nsVulnerable = false;
  bool ewVulnerable = false;
  int overcallingRisk = 0;
  int preemptingRisk = 0;
  bool broad = true;  // the table's broad-meaning flag of every partnership
  int specialCode = 0;
  bool specialFlag = false;
  int dealer = NORTH;

  CaseSetup& Vul(bool ns, bool ew) {
    nsVulnerable = ns;
    ewVulnerable = ew;
    return *this;
  }
  CaseSetup& Risk(int overcalling, int preempting) {
    overcallingRisk = overcalling;
    preemptingRisk = preempting;
    return *this;
  }
  CaseSetup& Exact() {
    broad = false;
    return *this;
  }
  CaseSetup& Dealer(int seat) {
    dealer = seat;
    return *this;
  }
  CaseSetup& Special(int code, bool flag = false) {
    specialCode = code;
    specialFlag = flag;
    return *this;
  }
};

inline CaseSetup Plain() { return CaseSetup(); }
CaseSetup With(TConventionPairs both, TConventionPairs theirs = {});
// East deals and opens (for the answers to South's double of it).
inline CaseSetup East(TConventionPairs both = {}, TConventionPairs theirs = {}) {
  CaseSetup s = With(std::move(both), std::move(theirs));
  s.dealer = EAST;
  return s;
}
void Apply(const CaseSetup& setup, chart_bench::CChartBench& bench);

// Appends the calls ("1C P 1H X:24 P"): each through the interpretation registry, or, with a
// code after a colon, with an otherwise empty interpretation carrying that engine code (for a
// call whose chart is still to come). An auction with records in braces ("1H{H5,c1} P 2H") is
// GivenAuction's: every call carries the record written after it.
void PlayAuction(chart_bench::CChartBench& bench, const std::string& calls);

// One hand of a tree table: the auction before my call (the setup's dealer first), the call and the leaf
// it must reach, and its decision path.
struct TreeCase {
  const char* what;
  CaseSetup setup;
  const char* auction;
  const char* hand;  // spades first
  const char* call;
  const char* leaf;
  const char* path;
};

// Runs every case of the chart (applies, call, leaf, path, and the trace that the path walked)
// and returns the reports, for the test that lists unreached nodes.
std::vector<chart_bench::sChartReport> RunTreeCases(const char* chartId, const std::vector<TreeCase>& cases);
// Every node of the chart (decisions included) that no report visited.
std::vector<std::string> UnvisitedNodes(const char* chartId, const std::vector<ChartNodeShape>& shapes,
                                        const std::vector<chart_bench::sChartReport>& reports);

// One call of an interpretation table: the auction before it (PlayAuction's form) and the record
// it must get, as Described() writes it.
struct MeaningCase {
  const char* what;
  CaseSetup setup;
  const char* auction;
  const char* call;
  const char* record;
};
// The chart's interpretation body alone (as a hand-over gives it) of the call after the auction.
CEngineCallInfo InterpretByChart(const char* chartId, const CaseSetup& setup, const char* auction, const char* call);
void CheckMeanings(const char* chartId, const std::vector<MeaningCase>& cases);

using chart_bench::Described;
using chart_bench::DescribedMeaning;

}  // namespace competitive_test
