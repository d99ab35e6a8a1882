#pragma once
// The applicability tests of the two charts that the post-compute check asks directly: the
// slam chart ("Slam") and the passed-partner chart ("Solo"). The charts themselves use these
// same functions as their applicability predicates, so the check and the registries agree.

#include "bidding/AuctionSituation.h"

// A slam investigation is under way: partner's last call carries code 225, or an earlier call
// of our side is a cue bid (52) or a control ask (97), or one of my own is a Blackwood (14)
// or Gerber (16) ask.
bool SlamChartApplies(const CAuctionSituation& situation);
// Every call partner has made so far is Pass (also when partner has not called yet).
bool SoloChartApplies(const CAuctionSituation& situation);
