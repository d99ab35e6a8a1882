#pragma once
// The interpretation of opener's rebid.

#include "bidding/EngineCallInfo.h"
#include "flowcharts/rebids/OpenRbdContext.h"

namespace openrbd {

// The charts whose interpretation the body hands calls over to.
inline constexpr const char* kHandsOver[] = {"Slam", "Solo", "Forced", "Constr1"};

// What the call by opener (the player to act) shows.
CEngineCallInfo Interpret(OpenRbdContext& c, const TCall& call);

}  // namespace openrbd
