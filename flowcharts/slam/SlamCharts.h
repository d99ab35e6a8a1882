#pragma once
// The slam chart ("Bidding When a Slam is Likely"), which the registries ask before every other
// chart once a slam investigation is under way.

#include <vector>

#include "bidding/ChartWalker.h"

// Registers the group's charts (called by InstallBiddingEngine); calling it again does nothing.
void RegisterSlamCharts();

// The node shapes of the slam tree (for the tests that list unreached nodes).
const std::vector<ChartNodeShape>& SlamChartShapes();
