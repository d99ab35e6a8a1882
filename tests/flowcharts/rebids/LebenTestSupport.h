#pragma once
// What the Lebensohl tests share: one decision (both sides' agreements and the auction up to my
// turn, each call interpreted through the registries), the walk of Leben with its path and
// trace, and the cases of a table walked together.

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/Types.h"
#include "profile/BiddingConventionTables.h"
#include "tests/flowcharts/bench/ChartBench.h"

namespace leben_test {

using TConventions = std::vector<std::pair<int, int>>;

// The auction is written from the dealer to the call before mine ("1NT 2H"); the dealer is
// chosen so that I (North) am on turn. Our side plays Lebensohl over 1NT and over a doubled weak
// two with a 15-17 notrump; the opponents play weak twos. "3H@" gives the call the meaning that
// Leben's interpretation gives it (where no chart the registry chooses interprets it yet);
// "3C#H" is a bid that shows five or more hearts and nothing else.
struct Setup {
  const char* auction = "1NT 2H";
  TConventions ours = {};
  TConventions theirs = {};
  int level = 0;  // our bidding level (judging by simulation above 0)
};

std::unique_ptr<chart_bench::CChartBench> Bench(const Setup& setup);

// One case of a tree table: the call ("3NT"), or "-> X" for a switch to a chart X still to come,
// and the path (through the charts switched to).
struct TreeCase {
  const char* what;
  Setup setup;
  const char* hand;  // spades first
  const char* call;
  const char* path;
};

// Walks every case (Leben run whether or not it applies, as the charts that switch to it do),
// checking call, path and trace; returns the reports; "what: misfit" for each computed call whose
// interpretation does not admit the hand.
std::vector<chart_bench::sChartReport> WalkEveryCase(const std::vector<TreeCase>& cases,
                                                     std::vector<std::string>* misfits = nullptr);

// The case tables of the doubled-weak-two half and of the overcalled-1NT half of the tree.
std::vector<const std::vector<TreeCase>*> WeakTwoTables();
std::vector<const std::vector<TreeCase>*> NotrumpTables();

// The Leben nodes that no report visited.
std::vector<std::string> UnvisitedNodes(const std::vector<chart_bench::sChartReport>& reports);

}  // namespace leben_test
