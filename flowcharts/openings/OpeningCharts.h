#pragma once
// The opening charts: registration and, for the checks and the flowchart viewer, their graphs.

#include <vector>

#include "bidding/ChartRegistration.h"
#include "flowcharts/openings/OpeningContext.h"

// Registers the opening charts (standard, Acol, La Majeure Cinquième, Forum D, Precision) in the
// compute and interpretation registries; calling it again does nothing.
void RegisterOpeningCharts();

void RegisterOpeningChart();
void RegisterOpeningMajeureCinquiemeChart();
void RegisterOpeningForumDChart();
void RegisterOpeningAcolChart();
void RegisterOpeningPrecisionChart();

// The node shapes of the charts ("Opening", "LOpening", "FOpening", "AOpening", "POpen").
const std::vector<ChartNodeShape>& OpeningChartShapes();
const std::vector<ChartNodeShape>& OpeningMajeureCinquiemeChartShapes();
const std::vector<ChartNodeShape>& OpeningForumDChartShapes();
const std::vector<ChartNodeShape>& OpeningAcolChartShapes();
const std::vector<ChartNodeShape>& OpeningPrecisionChartShapes();
