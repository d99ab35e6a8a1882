#include "flowcharts/precision/PrecisionContext.h"

#include <algorithm>

int StrainOf(TCall call) { return IsBid(call) ? BID_STRAIN(call) : kNoStrain; }

sRange PrecisionContext::OneNotrumpRebid(int ntMin) {
  if (ntMin >= 13) return sRange(11, ntMin - 1);
  return sRange(ntMin + 3, std::min(ntMin + 5, 16));
}

int PrecisionCompute::ShortnessCount() const {
  int n = 0;
  for (int s = CLUBS; s <= SPADES; ++s) {
    if (Len(s) == 2) n += 1;
    if (Len(s) <= 1) n += 2;
  }
  return n;
}
