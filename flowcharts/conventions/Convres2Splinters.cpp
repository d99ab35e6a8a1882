// The major-suit splinter answer to our 1NT and the splinter bidder's choice of minor, the
// advance of partner's Leaping Michaels (or of his stopper-asking cue bid) and the Michaels
// bidder's rebid, the opener's rebid after the McCabe relay over the double of our weak two, and
// the 3S relay over our 2NT with the relay bidder's continuation after the 3NT answer.

#include "flowcharts/conventions/Convres2Tree.h"

using competitive::B;
using competitive::IsBid;
using competitive::LevelOf;
using competitive::OtherMajor;
using competitive::StrainOf;

namespace convres2 {
namespace {

using C = Convres2Compute;

// The longer minor, clubs on equal length.
int LongerMinor(const C& c) { return c.Len(DIAMONDS) > c.Len(CLUBS) ? DIAMONDS : CLUBS; }

// ---- the major-suit splinter -----------------------------------------------------------------

TCall MajorSuitSplinter(C& c) {
  // The first test that fits returns, so later ones rely on the earlier failures: past the two
  // minor tests, neither minor nor the other major is longer than four cards.
  const int s = StrainOf(c.m_call2), o = OtherMajor(s), cl = c.Len(CLUBS), d = c.Len(DIAMONDS);
  const bool shortMinors = cl < 4 && d < 4;
  if (c.Len(o) >= 5) return B(4, o);
  if (cl >= 5) return B(4, CLUBS);
  if (d >= 5) return B(4, DIAMONDS);
  if (c.Stop(s) >= 3) return B(3, NOTRUMP);
  const int me = c.m_me;
  // A result of NO_CALL is treated below as no verdict, and the hand's own features then decide.
  const TCall j = c.mBiddingSituation().mJudgeSixCalls(c.m_specialCodes, B(3, NOTRUMP), me, 0, 0, B(4, o), me, 0, 0,
                                                       B(5, CLUBS), me, 0, 0, B(5, DIAMONDS), me, 0, 0, B(6, CLUBS),
                                                       me, 0, 0, B(6, DIAMONDS), me, 0, 0, NO_CALL);
  const bool fourInOther = c.Len(o) == 4;
  const bool goodOther = fourInOther && c.SHcp(o) >= 5 && c.HasAce(s);
  const bool heldAndLong = c.Stop(s) >= 2 && c.Len(s) >= 4;
  if (j == B(3, NOTRUMP) && c.Stop(s) >= 2 && shortMinors) return B(3, NOTRUMP);
  if (shortMinors && fourInOther && j == B(4, o)) return B(4, o);
  if (j == NO_CALL && shortMinors) {
    if (goodOther) return B(4, o);
    if (heldAndLong) return B(3, NOTRUMP);
  }
  const int l = LongerMinor(c);
  // Exactly one minor has four cards here, so l is that suit. The four level is kept for a maximum
  // 1NT or a six-level verdict.
  if (!shortMinors && cl != d) {
    if (c.Tp() >= c.Ours().mOneNTMaxHCP()) return B(4, l);
    if (j != NO_CALL && LevelOf(j) >= 6) return B(4, l);
    return B(5, l);
  }
  // Unequal minors with a four-card suit have already returned, so d >= 4 means 4-4. With 4-4 or
  // 3-3 the bid in s leaves the choice of minor to partner.
  if (d >= 4 || (d == 3 && cl == 3)) return B(4, s);
  if (goodOther) return B(4, o);
  if (heldAndLong) return B(3, NOTRUMP);
  if (j != NO_CALL) return j;
  if (fourInOther && (c.SHcp(o) >= 5 || c.HasAce(s))) return B(4, o);
  if (c.Stop(s) >= 2) return B(3, NOTRUMP);
  // Only hands with short minors get here: 3-2 in clubs and diamonds gives 5C, while 2-2 gives the
  // bid in s.
  return cl != d ? B(5, l) : B(4, s);
}

TCall MajorSuitSplinterPickMinor(C& c) {
  const int l = LongerMinor(c), me = c.m_me;
  // The judge's verdict comes first; without one, combined points set the level, so 32 stays at
  // five, 33 bids six and 37 bids seven.
  const TCall j = c.mBiddingSituation().mJudgeThreeCalls(c.m_specialCodes, B(5, l), me, 0, 0, B(6, l), me, 0, 0,
                                                         B(7, l), me, 0, 0, NO_CALL);
  if (j != NO_CALL) return j;
  if (c.CombinedTp() >= 37) return B(7, l);
  return c.CombinedTp() >= 33 ? B(6, l) : B(5, l);
}

// ---- Leaping Michaels ------------------------------------------------------------------------

// Points less the honours that the opponents' suit makes worth little.
int PointsOutsideTheirSuit(const C& c, int x, int trumps) {
  int v = c.Tp();
  const int hold = c.Hold(x);
  const bool ace = hold & ACE, king = hold & KING;
  // King and queen without the ace cost 2 + 1 = 3 points, and ace, queen and jack cost 1 + 1 = 2.
  // An ace alone costs nothing.
  if (king && !ace) v -= 2;
  if (hold & QUEEN) v -= ace || king ? 1 : 2;
  if (hold & JACK) v -= 1;
  if (c.Len(trumps) >= 5) v += 1;
  return v;
}

TCall LeapingMichaels(C& c) {
  if (!IsBid(c.m_openingCall) || !IsBid(c.m_call2)) return PASS;
  const int x = StrainOf(c.m_openingCall), p = StrainOf(c.m_call2), tp = c.Tp();
  if (c.m_call5 != c.m_openingCall && c.m_call2 == B(3, x)) {
    if (c.Stop(x) == 2) return B(3, NOTRUMP);
    return tp >= 8 ? B(5, CLUBS) : B(4, CLUBS);
  }
  int m = -1;
  // The later suit overwrites the earlier, so spades win when both majors fit.
  for (int s : {HEARTS, SPADES})
    if (c.Fit(s) >= 8) m = s;
  if (m >= 0) {
    if (tp < 13) return c.Cheap(m);
    // With 14 points, K-Q in their suit and four trumps the count is 11, so the hand signs off in
    // the major instead of cue bidding.
    return PointsOutsideTheirSuit(c, x, m) >= 13 ? c.Cheap(x) : c.Cheap(m);
  }
  const int o = c.m_openingCall == B(2, HEARTS) ? SPADES : HEARTS;
  // This must precede the tests below, which use p as a suit for Len.
  if (p == NOTRUMP) return PASS;
  if (c.Len(p) >= 3 && tp >= 13) return B(4, NOTRUMP);
  if (c.Len(o) == 2 && c.SHcp(o) >= 2 && c.Len(p) <= 3 && tp >= 6) return c.Cheap(o);
  if (c.Len(p) >= 3 && tp >= 6) return B(5, p);
  // Hands with three or more cards in p and six points have already returned, so this is a
  // doubleton in o opposite a poor holding in p.
  if (c.Len(o) == 2 && c.Len(p) <= 3 && tp >= 6) return c.Cheap(o);
  return PASS;
}

TCall LeapingMichaelsRebid(C& c) {
  if (c.m_call2 == B(3, NOTRUMP)) return PASS;
  // The club bids of LeapingMichaels are pass-or-correct: a Michaels bidder whose longest suit is
  // not clubs moves to diamonds.
  if (IsBid(c.m_call2) && StrainOf(c.m_call2) == CLUBS) return c.m_longestSuit == CLUBS ? PASS : c.Cheap(DIAMONDS);
  const TCall mine = c.Cheap(c.m_longestSuit);
  return mine <= B(5, DIAMONDS) ? mine : PASS;
}

// ---- McCabe and the 2NT-3S relay -------------------------------------------------------------

TCall McCabeRebid(C& c) {
  if (!IsBid(c.m_openingCall)) return PASS;
  const int o = StrainOf(c.m_openingCall), len = c.Len(o), tp = c.Tp();
  // A doubleton needs 16 points and a void 18. Three or more cards need 14 points on the next
  // line, 13 of them in high cards.
  if (tp + len >= 18 && len <= 2) return c.Cheap(o);
  if (tp >= 14 && len >= 3 && c.Hcp() >= 13) return c.Cheap(o);
  if (c.m_longestSuit == CLUBS) return PASS;
  return c.Cheap(c.m_longestSuit);
}

TCall TwoNT3S3NT(C& c) {
  const int t = c.CombinedTp();
  const bool bothMinors = c.Len(CLUBS) >= 5 && c.Len(DIAMONDS) >= 5;
  if (c.LL() >= 6 && !bothMinors) return B(t <= 31 ? 5 : 4, c.m_longestSuit);
  // Both minors always end here, because 5-5 leaves three cards for two majors and one of them has
  // at most one.
  if (c.SL() <= 1) return (t == 32 || t == 33) && bothMinors ? B(5, NOTRUMP) : B(4, c.m_shortestSuit);
  return t <= 32 ? B(4, NOTRUMP) : B(5, NOTRUMP);
}

// clang-format off
constexpr ChartNode<C> kRows[] = {
  {"MajorSuitSplinter",          kLeaf,     MajorSuitSplinter},
  {"MajorSuitSplinterPickMinor", kLeaf,     MajorSuitSplinterPickMinor},
  {"LeapingMichaels",            kLeaf,     LeapingMichaels},
  {"LeapingMichaelsRebid",       kLeaf,     LeapingMichaelsRebid},
  {"McCabeRebid",                kLeaf,     McCabeRebid},
  {"TwoNT3SRelay",               kConstant, B(3, NOTRUMP)},
  {"TwoNT3S3NT",                 kLeaf,     TwoNT3S3NT},
};
// clang-format on

}  // namespace

Rows SplinterRows() { return kRows; }

}  // namespace convres2
