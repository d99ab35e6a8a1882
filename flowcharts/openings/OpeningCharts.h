#pragma once
// The four opening charts: registration and, for the checks and the flowchart viewer, their graphs.

#include <vector>

#include "bidding/ChartRegistration.h"
#include "flowcharts/openings/OpeningContext.h"

// Registers the four opening charts (standard, Acol, La Majeure Cinquième, Forum D) in the
// compute and interpretation registries; calling it again does nothing.
void RegisterOpeningCharts();

void RegisterOpeningChart();
void RegisterOpeningMajeureCinquiemeChart();
void RegisterOpeningForumDChart();
void RegisterOpeningAcolChart();

// The node shapes of the four charts ("Opening", "LOpening", "FOpening", "AOpening").
const std::vector<ChartNodeShape>& OpeningChartShapes();
const std::vector<ChartNodeShape>& OpeningMajeureCinquiemeChartShapes();
const std::vector<ChartNodeShape>& OpeningForumDChartShapes();
const std::vector<ChartNodeShape>& OpeningAcolChartShapes();
