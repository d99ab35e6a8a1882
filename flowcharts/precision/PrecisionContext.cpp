/*
 * Maps calls to strains and derives the 1NT rebid's range from ntMin.
 */
#include "flowcharts/precision/PrecisionContext.h"

#include <algorithm>

int StrainOf(TCall call) { return IsBid(call) ? BID_STRAIN(call) : kNoStrain; }

sRange PrecisionContext::OneNotrumpRebid(int ntMin) {
  if (ntMin >= 13) return sRange(11, ntMin - 1);
  // With ntMin 12 this gives 15 to 16, the cap cutting 17.
  return sRange(ntMin + 3, std::min(ntMin + 5, 16));
}

