// The registration of the chart for constructive auctions after partner has called. Its
// interpretation is complete; its compute tree is still to come, so its compute context hands the
// request on as a chart that is not built yet would (the table then passes and the failure log
// counts it as expected); the one node below is never reached.

#include <stdexcept>

#include "bidding/ChartRegistration.h"
#include "bidding/ChartRun.h"
#include "flowcharts/constructive/Constr1Interpret.h"
#include "flowcharts/constructive/ConstructiveCharts.h"

namespace constr1 {
namespace {

const ChartNode<Constr1Compute> kNodes[] = {
    {"RootNode", kConstant, PASS},
};

const ChartGraph<Constr1Compute>& Graph() {
  static const ChartGraph<Constr1Compute> graph("Constr1", kNodes);
  return graph;
}

}  // namespace
}  // namespace constr1

void Constr1Compute::mInitComputeContext() {
  throw std::out_of_range(NoChartText("CComputeChart::mRunChart()", "Constr1"));
}

void RegisterConstr1Chart() {
  static const ChartDefinition<Constr1Context, Constr1Compute> chart{"Constr1", constr1::Applies, constr1::Interpret,
                                                                     constr1::Graph(), constr1::kHandsOver};
  RegisterChart(chart);
}
