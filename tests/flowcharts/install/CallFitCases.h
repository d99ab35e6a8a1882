#pragma once
// The call-fit tests' cases: a hand with its auction and the call the registry's chart makes on
// the system's whole convention card, checked against its own reading (the fit check of the
// chart bench) and, where the case or its table names one, against the leaf that made it.

#include <gtest/gtest.h>

#include <vector>

#include "profile/BiddingConventionTables.h"
#include "tests/flowcharts/bench/ChartBench.h"

namespace call_fit {

struct sFitCase {
  const char* what;
  int system;
  const char* auction;         // dealer North; the hand is the seat on turn
  const char* hand;            // spades first
  const char* call;
  const char* leaf = nullptr;  // "Chart/Node" that makes the call
};

inline chart_bench::sChartReport ChooseFor(const sFitCase& c) {
  chart_bench::CChartBench bench;
  bench.System(c.system);
  for (int p = 0; p < 2; ++p) bench.Profile(p).m_biddingConventions.mResetForSystem(c.system);
  bench.Auction(c.auction);
  return bench.Choose(c.hand);
}

// Every case's call is made (by its own leaf, else by the table's `leaf` where one is given) and
// fits its reading.
inline void CheckFits(const std::vector<sFitCase>& cases, const char* leaf = nullptr) {
  for (const sFitCase& c : cases) {
    const chart_bench::sChartReport r = ChooseFor(c);
    if (const char* want = c.leaf ? c.leaf : leaf) {
      EXPECT_EQ(r.mLeaf(), want) << c.what;
    }
    EXPECT_EQ(r.mCallText(), c.call) << c.what << " (" << r.mLeaf() << ")";
    EXPECT_EQ(r.misfit, "") << c.what << " (" << r.mLeaf() << ")";
  }
}

}  // namespace call_fit
