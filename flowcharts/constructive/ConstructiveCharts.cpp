#include "flowcharts/constructive/ConstructiveCharts.h"

void RegisterConstructiveCharts() { RegisterForcedChart(); }
