#pragma once
// The Lebensohl chart: competitive auctions after our overcalled 1NT and after our take-out
// double of a weak two.

#include <vector>

#include "bidding/ChartWalker.h"

void RegisterLebenChart();

// The node shapes of the Lebensohl tree (for the tests that list unreached nodes).
const std::vector<ChartNodeShape>& LebenChartShapes();
