#pragma once
// The rebid chart group: opener's rebid after partner's response.

#include <vector>

#include "bidding/ChartWalker.h"

// Registers every chart of the group (called by InstallBiddingEngine).
void RegisterRebidCharts();
void RegisterOpenRbdChart();

// The node shapes of the opener's-rebid tree (for the tests that list unreached nodes).
const std::vector<ChartNodeShape>& OpenRbdChartShapes();
