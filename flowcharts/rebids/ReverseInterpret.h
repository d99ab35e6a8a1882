#pragma once
// The interpretation of the calls after opener's reverse.

#include "bidding/EngineCallInfo.h"
#include "flowcharts/rebids/ReverseContext.h"

namespace reverse {

// What the call by the player to act shows: responder's first rebid, opener's answer to the
// weak relay, and responder's rebid after that answer.
CEngineCallInfo Interpret(ReverseContext& c, const TCall& call);

}  // namespace reverse
