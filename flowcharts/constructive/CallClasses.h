#pragma once
// The steps of the call classification that the constructive charts share: each writes the
// engine code that a group of calls would carry into the chart's call-code table.

#include "flowcharts/constructive/CallCodeTable.h"
#include "flowcharts/constructive/ConstructiveContext.h"

namespace constructive {

// Partner's suits: bids in them are raises (3); with `preference`, the cheapest bid in partner's
// first suit after partner has shown another is preference (4). Sets partner's first and second
// suits.
void ClassifyPartnerSuits(const ConstructiveContext& c, CCallCodeTable& t, bool preference, int& first, int& second);
// My suits that partner has shown at most two cards in: rebids (5 the cheapest, 6 higher).
void ClassifyMyRebids(const ConstructiveContext& c, CCallCodeTable& t);
// The opponents' suits: cue bids (9) at every level.
void ClassifyCueBids(const ConstructiveContext& c, CCallCodeTable& t);
// Notrump bids (8) and Blackwood (14). Returns whether my previous call was Blackwood 4NT.
bool ClassifyNotrump(const ConstructiveContext& c, CCallCodeTable& t);
// Five of a major as a voluntary slam try (65) under that convention.
void ClassifyVoluntaryFive(const ConstructiveContext& c, CCallCodeTable& t);
// Five-level control asks (97) under that convention, with silent opponents.
void ClassifyControlAsks(const ConstructiveContext& c, CCallCodeTable& t, bool opponentsSilent);
// Control-showing cue bids (52) below five of partner's keycard suit; suits flagged in `skip`
// are left alone.
void ClassifyControlCueBids(const ConstructiveContext& c, CCallCodeTable& t, const bool (&skip)[4]);

}  // namespace constructive
