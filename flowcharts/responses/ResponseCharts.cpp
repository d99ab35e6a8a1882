#include "flowcharts/responses/ResponseCharts.h"

#include "flowcharts/responses/RespNT.h"

void RegisterResponseCharts() { RegisterRespNTChart(); }
