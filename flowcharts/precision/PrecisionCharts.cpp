/*
 * Registers the Precision charts by calling each one's own register function; a new chart needs
 * its call added to this list.
 */
#include "flowcharts/precision/PrecisionCharts.h"

void RegisterPrecisionCharts() {
  RegisterP1DRebidChart();
  RegisterP2DChart();
  RegisterP2CChart();
  RegisterPDefenseChart();
  RegisterPRespChart();
  RegisterPPosChart();
  RegisterPTrAskChart();
  RegisterPRes1C1DChart();
  RegisterP1C1DChart();
  RegisterP1C1NTChart();
  RegisterP1C2NTChart();
  RegisterPJumpsChart();
  RegisterPInterChart();
  RegisterPCuebidChart();
  RegisterPGFChart();
}
