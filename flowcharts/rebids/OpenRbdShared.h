#pragma once
// What the opener's-rebid tree files share: the judging on a trial situation, the inverted-minor
// terms and the applicability test, all over the chart's contexts.

#include "flowcharts/rebids/OpenRbdContext.h"

namespace openrbd {

using C = OpenRbdCompute;

// The chart applies: I opened (engine code 1) or overcalled an opening with 1NT, partner has
// called since, and partner's call is not one that another chart carries on.
bool Applies(OpenRbdContext& c);

// Judges two contracts, both declared by partner, on a copy of the situation in which partner
// holds at most partnerTpMax total points. NO_CALL when no judgement is made.
TCall JudgeOnCappedPartner(C& c, int partnerTpMax, TCall first, TCall second);
// The partnership's bidding level is above 0 (judging by simulation is on).
bool JudgingOn(const C& c);

// Partner's jump is a splinter: splinters on, I opened a major, partner bid 3S, 4C, 4D or 4H in
// another strain over a silent or doubling left-hand opponent.
bool SplinterJump(const C& c);

}  // namespace openrbd
