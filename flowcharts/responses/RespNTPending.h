#pragma once
// Where RespNT hands a decision or an interpretation to another chart by its id.

#include "bidding/ChartContext.h"
#include "bidding/ChartWalker.h"
#include "bidding/EngineCallInfo.h"

TCall RunLebenChart(CBiddingSituation& situation, const ChartRun& run);
CEngineCallInfo InterpretByPendingChart(const char* chartId, const ChartContext& c, const TCall& call);
