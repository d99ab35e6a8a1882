#include "flowcharts/responses/RespNTPending.h"

#include <stdexcept>

// Lebensohl is not built yet: the hand-over fails as "no chart applies" does, which the table
// turns into a Pass (or an empty interpretation) and the failure log counts as expected.
TCall RunLebenChart(CBiddingSituation&, const ChartRun&) {
  throw std::out_of_range("CComputeChart::mChooseAndCompute()");
}

CEngineCallInfo InterpretByPendingChart(const char*, const ChartContext&, const TCall&) {
  throw std::out_of_range("CInterpChart::mChooseAndInterpret()");
}
