#pragma once
// Tests and leaves that several opening charts share word for word (the conventional two- and
// four-level openings), and the pieces of the weak-two ladders that recur in every chart.

#include <optional>
#include <utility>

#include "core/Types.h"
#include "flowcharts/openings/OpeningContext.h"

namespace openings {

// The two-level systems of the agreements, read by tests in every chart.
bool PlaysWeakTwos(const OpeningView& c);
bool PlaysBenjamin(const OpeningView& c);
// Five-card weak twos are played always, or in third seat.
bool FiveCardWeakTwos(const OpeningView& c);

bool IsFlannery2D(const OpeningView& c);
bool IsMiniRoman2D(const OpeningView& c);
bool IsNamyats(const OpeningView& c);
// The gambling 3NT: a long solid minor (ace-king-queen, or ace-king-jack with eight cards) and
// no ace or king outside it.
bool IsGamblingMinor(const OpeningView& c);
TCall NamyatsBid(const OpeningView& c);

// The first steps of the one-level strength test as the standard, Acol and La Majeure charts
// take them, from a weak notrump's floor through riskiness -2 and -1: the answer once they
// settle it, nothing while the hand is left to the chart's later steps.
std::optional<bool> OpeningStrengthFirstSteps(const OpeningView& c);

// Light hands that those charts open on shape or suit quality from riskiness 0 on (a good
// suit, five-five in the majors, a third- or fourth-seat opening).
bool ShapelyLightOpening(const OpeningView& c);

// The points of the rule of twenty when a singleton honour other than the ace counts for
// nothing and a doubleton queen-jack loses a point.
int RuleOfTwentyPointsBareAceOnly(const OpeningView& c);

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

// The weak-two ladder below riskiness 2 for the longest suit, once the hand has passed the
// point floor of riskiness 1: the suit's demands by riskiness r, with a five-point floor below
// riskiness 0 where fiveHcpBelowZero.
bool WeakTwoLowerRungs(const OpeningView& c, int r, bool fiveHcpBelowZero);

// The whole weak two of the longest suit by the riskiness ladder (fourth seat needs nine
// points); a five-point floor below riskiness 0 where fiveHcpBelowZero.
bool WeakTwoLadder(const OpeningView& c, bool fiveHcpBelowZero);

// The playing tricks less two, less three vulnerable against not.
int PreemptCount(const OpeningView& c);
// The preempt's level by that count: 3 to 5, four at most in a major, and a minor's four-level
// made three or five by its length and quality.
int PreemptLevel(const OpeningView& c);
// A preempt at the three to five level by the playing tricks, or Pass when the suit, the side
// strength or the riskiness ladder says no (first to third seat).
TCall PreemptByLevel(const OpeningView& c);

// The riskiness ladder of a seven-card preempt once the points and the side suits have passed:
// how good the suit must be for the vulnerability.
bool PreemptRiskLadder(const OpeningView& c);

// ---------------------------------------------------------------------------------------------
// Tests and leaves that more than one chart puts in its node table unchanged. They are templates
// because each chart's nodes take its own compute context; every one of them is an OpeningView.

template <typename C>
bool Flannery(C& c) {
  return IsFlannery2D(c);
}
template <typename C>
bool MiniRoman(C& c) {
  return IsMiniRoman2D(c);
}
template <typename C>
bool Namyats(C& c) {
  return IsNamyats(c);
}
template <typename C>
bool Gambling3NT(C& c) {
  return IsGamblingMinor(c);
}
template <typename C>
TCall NamyatsLeaf(C& c) {
  return NamyatsBid(c);
}
template <typename C>
bool BenjaminTest(C& c) {
  return PlaysBenjamin(c);
}
template <typename C>
bool WeakTwosTest(C& c) {
  return PlaysWeakTwos(c);
}
template <typename C>
bool SevenCardSuit(C& c) {
  return c.LL() >= 7;
}
template <typename C>
bool FourthSeatTest(C& c) {
  return c.FourthSeat();
}
template <typename C>
TCall TwoInLongSuit(C& c) {
  return BID(2, c.L());
}
template <typename C>
TCall Preempt(C& c) {
  return PreemptByLevel(c);
}
// A weak two in the longest suit by the whole riskiness ladder (five-point floor below 0).
template <typename C>
TCall WeakTwoByLadder(C& c) {
  return WeakTwoLadder(c, true) ? BID(2, c.L()) : PASS;
}

// A fourth-seat preempt: the level the playing tricks reach, nothing below nine tricks.
template <typename C>
TCall FourthSeatPreempt(C& c) {
  if (c.PtX2() < 18) return PASS;
  return BID(c.PtX2() / 2 - 6, c.L());
}

// Benjamin's 2D: a balanced 23 or a hand of nine tricks with four quality points outside.
bool IsBenjaminGameForce(const OpeningView& c);
template <typename C>
bool BenjaminGameForce(C& c) {
  return IsBenjaminGameForce(c);
}

// 2C with weak twos: very strong, but not a balanced hand in the 2NT range.
bool IsStrongClubWithWeakTwos(const OpeningView& c);
template <typename C>
bool StrongClubWithWeakTwos(C& c) {
  return IsStrongClubWithWeakTwos(c);
}

// A sound six-card suit at the two level in fourth seat (not diamonds when Flannery takes 2D).
bool IsFourthSeatTwoBid(const OpeningView& c);
template <typename C>
bool FourthSeatTwoBid(C& c) {
  return IsFourthSeatTwoBid(c);
}

// A six-card suit for a weak two: a major, or diamonds when 2D is not artificial.
bool HasWeakTwoSuit(const OpeningView& c);
template <typename C>
bool WeakTwoSuit(C& c) {
  return HasWeakTwoSuit(c);
}

}  // namespace openings
