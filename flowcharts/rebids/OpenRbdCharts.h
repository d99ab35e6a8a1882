#pragma once
// The rebid chart group: opener's rebid after partner's response, the continuations after
// opener's reverse, and the continuations after partner's answer to a Jacoby transfer.

#include <vector>

#include "bidding/ChartWalker.h"

// Registers every chart of the group (called by InstallBiddingEngine).
void RegisterRebidCharts();
void RegisterOpenRbdChart();
void RegisterReverseChart();

// The node shapes of the opener's-rebid tree (for the tests that list unreached nodes).
const std::vector<ChartNodeShape>& OpenRbdChartShapes();
// The node shapes of the tree after a reverse.
const std::vector<ChartNodeShape>& ReverseChartShapes();

// The chart after partner's answer to a Jacoby transfer, and its node shapes.
void RegisterJacobyChart();
const std::vector<ChartNodeShape>& JacobyChartShapes();
