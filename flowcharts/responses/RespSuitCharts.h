#pragma once
// The chart that answers partner's opening suit bid: registration and, for the checks and the
// flowchart viewer, its graph.

#include <vector>

#include "bidding/ChartRegistration.h"

// Registers the chart in the compute and interpretation registries; calling it again does nothing.
void RegisterRespSuitChart();

// The node shapes of "RespSuit".
const std::vector<ChartNodeShape>& RespSuitChartShapes();
