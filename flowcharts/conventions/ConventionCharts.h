#pragma once
// The charts that answer partner's conventional calls and carry on after them, and my rebid after
// partner has answered my Stayman (Stayman).

#include <vector>

#include "bidding/ChartWalker.h"

// Registers every chart of the group (called by InstallBiddingEngine); calling it again does
// nothing.
void RegisterConventionCharts();
void RegisterConvrespChart();
void RegisterStaymanChart();
void RegisterConvres2Chart();

// The node shapes of the Convresp tree (for the tests that list unreached nodes).
const std::vector<ChartNodeShape>& ConvrespChartShapes();
const std::vector<ChartNodeShape>& StaymanChartShapes();
const std::vector<ChartNodeShape>& Convres2ChartShapes();
