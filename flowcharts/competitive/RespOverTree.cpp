// The decision tree of the advancer of partner's simple overcall, and of the overcaller after the
// advancer's artificial or forcing answer. Its nodes are still to come: until then the chart
// hands the request on as a chart that is not built yet would (the table passes and the failure
// log counts it as expected).

#include <stdexcept>

#include "bidding/ChartRun.h"
#include "flowcharts/competitive/RespOverContext.h"

namespace {

const ChartNode<RespOverCompute> kNodes[] = {
    {"RootNode", kConstant, PASS},
};

}  // namespace

void RespOverCompute::mInitComputeContext() {
  throw std::out_of_range(NoChartText("CComputeChart::mRunChart()", "RespOver"));
}

const ChartGraph<RespOverCompute>& RespOverGraph() {
  static const ChartGraph<RespOverCompute> graph("RespOver", kNodes);
  return graph;
}
