/*
 * Registers the five opening charts, each through its own function.
 */
#include "flowcharts/openings/OpeningCharts.h"

void RegisterOpeningCharts() {
  RegisterOpeningChart();
  RegisterOpeningAcolChart();
  RegisterOpeningMajeureCinquiemeChart();
  RegisterOpeningForumDChart();
  RegisterOpeningPrecisionChart();
}
