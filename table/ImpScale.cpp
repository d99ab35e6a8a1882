// The 25 steps of the IMP scale: entry i is the smallest absolute score difference worth i IMPs.
#include "table/Scoring.h"

const CFixedLenVec25<int>& ImpThresholds() {
  // Built on first use so that scoring done during static initialisation finds it ready.
  static const CFixedLenVec25<int> thresholds(
      0, 20, 50, 90, 130, 170, 220, 270, 320, 370, 430, 500, 600,             // 0 .. 12 IMPs
      750, 900, 1100, 1300, 1500, 1750, 2000, 2250, 2500, 3000, 3500, 4000);  // 13 .. 24 IMPs
  return thresholds;
}
