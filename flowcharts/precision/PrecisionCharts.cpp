#include "flowcharts/precision/PrecisionCharts.h"

void RegisterPrecisionCharts() {
  RegisterP1DRebidChart();
  RegisterP2DChart();
  RegisterP2CChart();
  RegisterPDefenseChart();
}
