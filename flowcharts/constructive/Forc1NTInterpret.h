#pragma once
// What a call shows after one of a major and a forcing 1NT: the opener's rebid, the calls of Bart
// and Gazzilli, and the responder's second call; the calls none of these covers are read by the
// constructive chart.

#include "bidding/EngineCallInfo.h"
#include "flowcharts/constructive/Forc1NTContext.h"

namespace forc1nt {
CEngineCallInfo Interpret(Forc1NTContext& c, const TCall& call);
inline constexpr const char* kHandsOver[] = {"Constr1"};
// The responder's second call and the rest of the Bart sequences.
CEngineCallInfo InterpretResponderRebid(const Forc1NTContext& c, const TCall& call);
}  // namespace forc1nt
