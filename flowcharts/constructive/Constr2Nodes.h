#pragma once
// The tests and leaves of the second constructive chart's tree that live beside the node table:
// the forcing auctions, Snapdragon, preference, and the penalty double after an opponent's call.

#include "flowcharts/constructive/Constr2Context.h"

namespace constr2 {

// The forcing auctions, Snapdragon and preference.
bool AuctionForcing(Constr2Compute& c);
TCall ForcedCall(Constr2Compute& c);
bool SnapdragonDoubleByPartner(Constr2Compute& c);
TCall SnapdragonScramble(Constr2Compute& c);
TCall Preference(Constr2Compute& c);

// Partner has bid notrump naturally (a call with code 29 or 22 does not count).
bool PartnerBidNaturalNotrump(const Constr2Compute& c);

// A penalty double of the opponents' last bid is sound.
bool PenaltyDoubleSound(Constr2Compute& c);

}  // namespace constr2
