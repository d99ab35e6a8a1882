#pragma once
// The interpretation of a call in a constructive auction after partner has called: special
// auctions and conventions first, then the natural reading by the call's class.

#include "bidding/EngineCallInfo.h"
#include "flowcharts/constructive/Constr1Context.h"

namespace constr1 {
CEngineCallInfo Interpret(Constr1Context& c, const TCall& call);
inline constexpr const char* kHandsOver[] = {"Slam"};
// The natural reading by the call's class (the last step of the body); `r` carries the code.
CEngineCallInfo InterpretNatural(const Constr1Context& c, const TCall& call, CEngineCallInfo r);
// The XYZ calls (codes 241 to 243).
CEngineCallInfo InterpretXyz(const Constr1Context& c, const TCall& call, CEngineCallInfo r);
}  // namespace constr1
