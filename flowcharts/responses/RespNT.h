#pragma once
// The chart that answers partner's notrump (RespNT): partner's notrump opening at any level,
// partner's 1NT overcall or balancing 1NT, partner's 2NT over an opponent's weak two, and the
// notrump rebids of our strong openings that are answered like an opening.

#include <vector>

#include "bidding/ChartRegistration.h"
#include "flowcharts/responses/RespNTContext.h"

// Registers RespNT in the compute and interpretation registries; calling it again does nothing.
void RegisterRespNTChart();

// The compute tree and its node shapes (for the checks and the flowchart viewer).
const ChartGraph<RespNTCompute>& RespNTGraph();
const std::vector<ChartNodeShape>& RespNTChartShapes();

// The applicability test and the interpretation body of the chart.
bool RespNTApplies(RespNTContext& c);
CEngineCallInfo RespNTInterpret(RespNTContext& c, const TCall& call);
