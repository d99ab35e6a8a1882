#pragma once
// The constructive-continuation chart group: the main road after the first response.

#include <vector>

#include "bidding/ChartWalker.h"

// Registers every chart of the group (called by InstallBiddingEngine).
void RegisterConstructiveCharts();
void RegisterForcedChart();
void RegisterConstr1Chart();
void RegisterForc1NTChart();
void RegisterInvertedChart();
void RegisterConstr2Chart();

// The node shapes of the trees (for the tests that list unreached nodes).
const std::vector<ChartNodeShape>& ForcedChartShapes();
const std::vector<ChartNodeShape>& Forc1NTChartShapes();
const std::vector<ChartNodeShape>& InvertedChartShapes();
const std::vector<ChartNodeShape>& Constr2ChartShapes();
const std::vector<ChartNodeShape>& Constr1ChartShapes();
