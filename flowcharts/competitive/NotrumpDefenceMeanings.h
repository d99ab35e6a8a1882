#pragma once
// What a call over the opponents' 1NT shows under the partnership's defence to it (Brozel,
// Robinson, Meckwell, Multi-Landy, DONT, Hello, Cappelletti, Astro, Landy or natural), for the
// player right after the opening and for the balancing player after 1NT, Pass, Pass. The two
// seats read every call alike but Meckwell's long suits at the four level and higher: the
// balancing seat asks three total points a level more.

#include "bidding/EngineCallInfo.h"
#include "flowcharts/competitive/CompetitiveContext.h"

enum class NotrumpSeat { kDirect, kBalancing };

CEngineCallInfo NotrumpDefenceMeaning(const OpeningStrainContext& c, TCall call, NotrumpSeat seat);
