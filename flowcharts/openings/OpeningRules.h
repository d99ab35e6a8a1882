#pragma once
// Tests and leaves that several opening charts share word for word (the conventional two- and
// four-level openings), and the pieces of the weak-two ladders that recur in every chart.

#include <utility>

#include "core/Types.h"
#include "flowcharts/openings/OpeningContext.h"

namespace openings {

bool IsFlannery2D(const OpeningView& c);
bool IsMiniRoman2D(const OpeningView& c);
bool IsNamyats(const OpeningView& c);
TCall NamyatsBid(const OpeningView& c);

// The two longest suits for the rule of twenty: clubs and diamonds first (the longer first,
// diamonds first when equal), then hearts and spades offered in turn.
std::pair<int, int> TwoLongestSuits(const OpeningView& c);

// A strong two-suiter: some other suit of five or more cards that, with the long suit, makes a
// strong two-bid (the second part of the Benjamin and Acol strong-two tests).
bool StrongSecondSuit(const OpeningView& c);

// The last rungs of the weak-two ladders, identical in every chart: whether a six-card suit in
// the longest suit is good enough at riskiness 1, 0, -1 and -2 for the vulnerability.
bool WeakTwoRiskOne(const OpeningView& c);
bool WeakTwoRiskZero(const OpeningView& c);
bool WeakTwoRiskMinusOne(const OpeningView& c);
bool WeakTwoRiskMinusTwo(const OpeningView& c);

// A preempt at the three to five level by the playing tricks, or Pass when the suit, the side
// strength or the riskiness ladder says no (first to third seat).
TCall PreemptByLevel(const OpeningView& c);

// The riskiness ladder of a seven-card preempt once the points and the side suits have passed:
// how good the suit must be for the vulnerability.
bool PreemptRiskLadder(const OpeningView& c);

}  // namespace openings
