#pragma once
// The compute tree of the chart that answers partner's opening suit bid.

#include "bidding/ChartWalker.h"
#include "flowcharts/responses/RespSuitContext.h"

namespace respsuit {

const ChartGraph<RespSuitCompute>& RespSuitGraph();

}  // namespace respsuit
