#pragma once
// What the Lebensohl tree files share: the game test, the stopper test, the notrump ladder and
// the penalty answers.

#include "flowcharts/rebids/LebenContext.h"

namespace leben::tree {

// Game values: a combined HCP minimum of 25, or a combined total-points minimum of 26 with a
// major (hearts first) that `major` accepts.
template <class F>
bool GameTest(const LebenCompute& c, F major) {
  if (c.CombinedHcpMin() >= 25) return true;
  if (c.CombinedTpMin() < 26) return false;
  return major(HEARTS) || major(SPADES);
}

// Ax, Kx, Qxx, Jxxx or better (a bare ace or king is no stopper).
bool Stopper(const LebenCompute& c, int suit);
// The notrump level for a combined HCP minimum: 3 up to 30, 4 for 31-32, 6 for 33-34, 5 for
// 35-36 (the grand-slam try), 7 from 37.
int NotrumpLevel(int combinedHcpMin);
// The right-hand opponent bid (call1 is a bid).
bool RhoBid(const LebenCompute& c);
// Double of a notrump bid; otherwise Double when the penalty estimate says so, else Pass.
TCall PenaltyAnswer(const LebenCompute& c);
// Hearts, then spades: the cheapest bid of a major with an eight-card fit up to the four level.
TCall FittingMajor(const LebenCompute& c);

}  // namespace leben::tree
