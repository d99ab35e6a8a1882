#pragma once
// The interpretation of the chart that answers partner's opening suit bid, and its applicability.

#include "bidding/EngineCallInfo.h"
#include "flowcharts/responses/RespSuitContext.h"

namespace respsuit {

// Partner's call is an ordinary opening bid (engine code 1) in a suit.
bool RespSuitApplies(RespSuitContext& c);

// What the response shows.
CEngineCallInfo InterpretRespSuit(RespSuitContext& c, const TCall& call);

// A jump in a new suit over a one-level suit opening, read by the partnership's jump-shift
// agreements or, after interference, by the competitive rules. True when it filled the record;
// false (record untouched) when the call is not such a jump.
bool InterpretJumpResponse(const RespSuitContext& c, const TCall& call, CEngineCallInfo& result);

}  // namespace respsuit
