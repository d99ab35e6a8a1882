#pragma once
// What the Convresp tests share: a bench with the agreements and an auction written with the
// records its calls carry (partner's conventional call with its engine code), the decision path
// of the dispatch chain, and a text of the slam fields of a description.

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "bidding/EngineCallInfo.h"
#include "core/Types.h"
#include "profile/BiddingConventionTables.h"
#include "tests/flowcharts/bench/ChartBench.h"

namespace convresp_test {

using TConventions = std::vector<std::pair<int, int>>;

struct Setup {
  const char* auction;  // from the dealer, each call with its record ("1NT{NT,c1} P 2C{c12} P")
  TConventions conv = {};
  int system = ConvValue::STANDARD_AMERICAN;
  int dealer = NORTH;
  int level = 0;  // our bidding level (judging above 0)
};

// The bench with the setup's agreements (15-17 notrump, Jacoby transfers on unless the setup
// says otherwise) and its auction.
std::unique_ptr<chart_bench::CChartBench> Bench(const Setup& setup);

// The decision path of the dispatch chain up to the node that sends the walk into the subtree at
// position `k` of the chain (RootNode is 0): k "n" and one "y".
std::string Chain(int k);
// The path that runs the whole chain down to the switch to the second convention chart.
std::string WholeChain();

// The slam and control fields of a description that the case tables check, in a fixed order:
// "keycards2-2 kings1-1 trumpQ- Dking+" (only what differs from the default; the controls are
// in chart_bench::DescribedMeaning).
std::string SlamFields(const CMeaning& m);
// Every alternative of the record, each by chart_bench::DescribedMeaning followed by
// SlamFields ("any" when nothing is narrowed), separated by " | ".
std::string Alternatives(const CEngineCallInfo& r);

}  // namespace convresp_test
