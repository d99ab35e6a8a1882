#pragma once
// What a call of the opening side shows in an inverted-minor-raise auction: penalty doubles and
// passes of partner's double, the responder's second call after the weak jump raise, and the game
// and slam tries after the strong single raise; slam-going calls are the slam chart's.

#include "bidding/EngineCallInfo.h"
#include "flowcharts/constructive/InvertedContext.h"

namespace inverted {
// Runs on a context whose setup has run.
CEngineCallInfo Interpret(InvertedContext& c, const TCall& call);
inline constexpr const char* kHandsOver[] = {"Slam"};
}  // namespace inverted
