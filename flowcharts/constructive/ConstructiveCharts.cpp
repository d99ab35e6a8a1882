/*
 * Runs the five register functions of the group one after another.
 */
#include "flowcharts/constructive/ConstructiveCharts.h"

void RegisterConstructiveCharts() {
  RegisterForcedChart();
  RegisterConstr1Chart();
  RegisterForc1NTChart();
  RegisterInvertedChart();
  RegisterConstr2Chart();
}
