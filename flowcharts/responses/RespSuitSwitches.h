#pragma once
// The charts that the suit-response chart hands decisions and interpretations to. They are
// reached by chart id through the registries, so this library never links to them; a target
// that is not registered yet decides nothing (its switch passes, its interpretation is the
// default description).

#include <vector>

#include "bidding/AuctionSituation.h"
#include "bidding/ChartWalker.h"
#include "bidding/EngineCallInfo.h"

namespace respsuit {

extern const ChartSwitchTarget kConstr1Switch;
extern const ChartSwitchTarget kSlamSwitch;

// The interpretation of the call by the chart with this id, without its applicability test.
CEngineCallInfo HandOverInterpretation(const char* chartId, const CAuctionSituation& situation, TCall call,
                                       std::vector<int>* codes);

}  // namespace respsuit
