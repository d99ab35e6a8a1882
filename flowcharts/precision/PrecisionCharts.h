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
void RegisterPRespChart();
void RegisterPPosChart();
void RegisterPTrAskChart();
void RegisterPRes1C1DChart();
void RegisterP1C1DChart();
void RegisterP1C1NTChart();
void RegisterP1C2NTChart();
void RegisterPJumpsChart();
void RegisterPInterChart();
void RegisterPCuebidChart();
void RegisterPGFChart();

// The node shapes of the charts.
const std::vector<ChartNodeShape>& P1DRebidChartShapes();
const std::vector<ChartNodeShape>& P2DChartShapes();
const std::vector<ChartNodeShape>& P2CChartShapes();
const std::vector<ChartNodeShape>& PDefenseChartShapes();
const std::vector<ChartNodeShape>& PRespChartShapes();
const std::vector<ChartNodeShape>& PPosChartShapes();
const std::vector<ChartNodeShape>& PTrAskChartShapes();
const std::vector<ChartNodeShape>& PRes1C1DChartShapes();
const std::vector<ChartNodeShape>& P1C1DChartShapes();
const std::vector<ChartNodeShape>& P1C1NTChartShapes();
const std::vector<ChartNodeShape>& P1C2NTChartShapes();
const std::vector<ChartNodeShape>& PJumpsChartShapes();
const std::vector<ChartNodeShape>& PInterChartShapes();
const std::vector<ChartNodeShape>& PCuebidChartShapes();
const std::vector<ChartNodeShape>& PGFChartShapes();
