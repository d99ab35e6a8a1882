#pragma once
// The interpretation of the calls of a Lebensohl sequence.

#include "bidding/EngineCallInfo.h"
#include "flowcharts/rebids/LebenContext.h"

namespace leben {

// The chart whose interpretation the body hands calls over to.
inline constexpr const char* kHandsOver[] = {"Slam"};

// What the call by the player to act shows.
CEngineCallInfo Interpret(LebenContext& c, const TCall& call);

}  // namespace leben
