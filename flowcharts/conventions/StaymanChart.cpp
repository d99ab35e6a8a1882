// The registration of the chart for my rebid after partner's answer to Stayman.

#include "bidding/ChartRegistration.h"
#include "flowcharts/conventions/ConventionCharts.h"
#include "flowcharts/conventions/StaymanContext.h"

const std::vector<ChartNodeShape>& StaymanChartShapes() { return stayman::Graph().mShapes(); }

void RegisterStaymanChart() {
  // A La Majeure jump into a new suit is read, and the hands with a fit bid, constructively.
  static constexpr const char* kHandsOver[] = {"Constr1"};
  static const ChartDefinition<StaymanContext, StaymanCompute> chart{"Stayman", stayman::Applies, stayman::Interpret,
                                                                     stayman::Graph(), kHandsOver};
  RegisterChart(chart);
}
