#pragma once
// The interpretation of a call made after partner's forcing call.

#include "bidding/EngineCallInfo.h"
#include "flowcharts/constructive/ForcedContext.h"

namespace forced {
// Runs on a context whose setup has run; slam-asking calls are handed to the slam chart.
CEngineCallInfo Interpret(ForcedContext& c, const TCall& call);
inline constexpr const char* kHandsOver[] = {"Slam"};
}  // namespace forced
