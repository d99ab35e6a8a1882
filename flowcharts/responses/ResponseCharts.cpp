/*
 * Delegates registration to each chart's own function.
 */
#include "flowcharts/responses/ResponseCharts.h"

#include "flowcharts/responses/RespNT.h"
#include "flowcharts/responses/RespSuitCharts.h"

// Keeps no guard itself, so repeat calls reach both callees.
void RegisterResponseCharts() {
  RegisterRespSuitChart();
  RegisterRespNTChart();
}
