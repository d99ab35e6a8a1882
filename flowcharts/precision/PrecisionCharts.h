#pragma once
// The Precision charts after the opening: registration and, for the checks and the flowchart
// viewer, their graphs.

#include <vector>

#include "bidding/ChartRegistration.h"

// Registers the group's charts in the compute and interpretation registries; calling it again
// does nothing.
void RegisterPrecisionCharts();

void RegisterP1DRebidChart();
void RegisterP2DChart();
void RegisterP2CChart();
void RegisterPDefenseChart();

// The node shapes of the charts.
const std::vector<ChartNodeShape>& P1DRebidChartShapes();
const std::vector<ChartNodeShape>& P2DChartShapes();
const std::vector<ChartNodeShape>& P2CChartShapes();
const std::vector<ChartNodeShape>& PDefenseChartShapes();
