/*
 * Judges an opening hand for the charts without changing it. The OpeningView methods answer
 * questions about side suits, honours and riskiness; the functions in the openings namespace
 * combine those answers into verdicts on artificial bids, light openings, strong hands, weak twos
 * and preempts. For weak twos, WeakTwoLadder applies the common limits and passes the hand down to
 * one test per riskiness. For preempts, PreemptCount feeds PreemptLevel, and PreemptByLevel
 * decides whether the resulting bid is made. Several functions rely on their caller having checked
 * the suit or its length first.
 */
#include "flowcharts/openings/OpeningRules.h"

#include <algorithm>

#include "profile/BiddingConventions.h"

int OpeningView::Doubletons() const { return SuitsOfLength(2); }

int OpeningView::SuitsOfLength(int n) const { return static_cast<int>(std::count(h.len.begin(), h.len.end(), n)); }

// The longest suit is excluded by its identity, not its length, so a 5-5 hand does have another
// suit of five.
bool OpeningView::OtherSuitAtLeast(int n) const {
  for (int s = CLUBS; s <= SPADES; ++s)
    if (s != h.longest && h.len[s] >= n) return true;
  return false;
}

// If the longest suit is a minor, both majors are examined.
bool OpeningView::OtherMajorAtLeast(int n) const {
  for (int s = HEARTS; s <= SPADES; ++s)
    if (s != h.longest && h.len[s] >= n) return true;
  return false;
}

int OpeningView::TopThree(int s) const {
  return ((h.hold[s] & ACE) ? 1 : 0) + ((h.hold[s] & KING) ? 1 : 0) + ((h.hold[s] & QUEEN) ? 1 : 0);
}

bool OpeningView::OutsideAceOrKing() const {
  for (int s = CLUBS; s <= SPADES; ++s)
    if (s != h.longest && (h.hold[s] & (ACE | KING))) return true;
  return false;
}

int OpeningView::OutsideAces() const {
  int n = 0;
  for (int s = CLUBS; s <= SPADES; ++s)
    if (s != h.longest && (h.hold[s] & ACE)) ++n;
  return n;
}

// Third seat adds one step without passing 2, so -2 becomes -1 while 2 stays. Vulnerability is
// left to the callers.
int OpeningView::Riskiness3rdSeatCapped() const {
  int r = preemptingRisk;
  if (ThirdSeat() && r < 2) ++r;
  return r;
}

int OpeningView::RiskinessByVulnerability() const {
  int r = preemptingRisk;
  if (ThirdSeat()) ++r;
  if (weVul) --r;
  // Clamping comes last so that the two adjustments can cancel: riskiness 2 in third seat when
  // vulnerable goes to 3 and back to 2, where an earlier limit would have given 1.
  return std::clamp(r, -2, 2);
}

namespace openings {

bool PlaysWeakTwos(const OpeningView& c) { return c.Conv().mTwoLevelOpeningsIsWeakTwos(); }
bool PlaysBenjamin(const OpeningView& c) { return c.Conv().mTwoLevelOpeningsIsBenjamin(); }

bool FiveCardWeakTwos(const OpeningView& c) {
  return c.Conv().mWeakTwoLengthIsAlwaysFiveCards() ||
         (c.Conv().mWeakTwoLengthIsFiveCardsInThirdSeat() && c.ThirdSeat());
}

bool IsFlannery2D(const OpeningView& c) {
  return c.Conv().mArtificialTwoLevelOpeningsIsFlanneryConvention() && c.Len(HEARTS) == 5 && c.Len(SPADES) == 4 &&
         c.Hcp() >= 11 && c.Hcp() <= 15;
}

bool IsMiniRoman2D(const OpeningView& c) {
  if (!c.Conv().mArtificialTwoLevelOpeningsIsMiniRoman()) return false;
  // This is only a first filter: 5-4-3-1 gets through it and is refused by the exact shape tests
  // at the end.
  if (c.SL() > 1 || c.LL() > 5 || c.Hcp() < 11 || c.Hcp() > 15) return false;
  // A minimum with a singleton ace or king is not worth the artificial bid.
  if (c.Hcp() == 11 && c.SL() == 1 && c.h.suitHcp[c.SS()] >= 3) return false;
  if (c.LL() == 4 && c.SL() == 1) return true;                   // 4-4-4-1
  return c.LL() == 5 && c.SL() == 0 && c.SuitsOfLength(4) == 2;  // 5-4-4-0
}

bool IsNamyats(const OpeningView& c) {
  if (!c.Conv().mNamyatsBidsIsOn()) return false;
  if (c.Len(SPADES) < 7 && c.Len(HEARTS) < 7) return false;
  const int pt = c.PtX2();
  // Upper limits come before any acceptance. Values are doubled playing tricks, so ten tricks are
  // always too many, nine and a half are with 17 points, and at favourable vulnerability nine are
  // with 17 points.
  if (pt >= 20) return false;
  if (pt >= 19 && c.Hcp() >= 17) return false;
  if (c.Favourable() && pt >= 18 && c.Hcp() >= 17) return false;
  // An eight-card suit is accepted at once; the suit quality and minimum trick tests below concern
  // seven-card suits only.
  if (c.LL() >= 8) return true;
  // With seven cards in one suit, a shortest suit of two can only be 7-2-2-2.
  if (c.SL() == 2) return false;
  if (c.h.suitHcp[c.L()] < 7) return false;
  if (c.Unfavourable()) return pt >= 18;
  // Past the unfavourable case, any one of these is enough: a void, favourable vulnerability, a
  // four-card side suit or eight tricks. Failing them, seven tricks suffice only when nobody is
  // vulnerable.
  if (c.HasVoid() || c.Favourable() || c.OtherSuitAtLeast(4) || pt >= 16) return true;
  return c.NoneVulnerable() && pt >= 14;
}

bool IsGamblingMinor(const OpeningView& c) {
  if (!c.Conv().mGambling3NTIsOn()) return false;
  if (c.L() > DIAMONDS || c.LL() < 7) return false;
  const int hl = c.Hold(c.L());
  // An eighth card lowers the holding the suit must reach.
  if (!(hl >= 0x1C00 || (hl >= 0x1A00 && c.LL() >= 8))) return false;
  return !c.OutsideAceOrKing();
}

// The suit is taken to be a major: anything but spades is treated as hearts, so a hand should
// satisfy IsNamyats first. Without an outside ace or king the game is bid directly whatever the
// tricks; otherwise the transfer needs nine, eight or seven and a half tricks as the vulnerability
// improves.
TCall NamyatsBid(const OpeningView& c) {
  const bool spades = c.L() == SPADES;
  const TCall game = spades ? BID(4, SPADES) : BID(4, HEARTS);
  if (!c.OutsideAceOrKing()) return game;
  const int pt = c.PtX2();
  const bool transfer = (c.Unfavourable() && pt >= 18) || (c.Equal() && pt >= 16) || (c.Favourable() && pt >= 15);
  if (!transfer) return game;
  return spades ? BID(4, DIAMONDS) : BID(4, CLUBS);
}

// Gives three answers: true and false are final, and an empty result means that none of these
// steps decided and the caller has to judge further. The riskiness exits are placed so that each
// conservative setting sees only the acceptances above its own line.
std::optional<bool> OpeningStrengthFirstSteps(const OpeningView& c) {
  const int o = c.openingRisk;
  const int hcp = c.Hcp(), tp = c.Tp();
  const int lo = c.Conv().mOneNTMinHCP();
  if (lo <= 12 && hcp < lo && c.LL() <= 4) return false;
  if (hcp >= 13) return true;
  if (o == -2) return false;
  if (hcp >= 12 && tp >= 14) return true;
  if (c.ThirdSeat() && hcp >= 11 && c.ML() >= 5) return true;
  if (o == -1) return false;
  if (tp >= 14) return true;
  return std::nullopt;
}

bool ShapelyLightOpening(const OpeningView& c) {
  const int hcp = c.Hcp(), tp = c.Tp(), q = c.h.quality;
  if (q >= 4 && (tp >= 13 || hcp >= 12)) return true;
  if (c.Len(SPADES) >= 5 && c.Len(HEARTS) >= 5 && hcp >= 10) return true;
  if (q >= 4 && tp >= 12 && c.ML() >= 5) return true;
  if (c.ThirdSeat() && hcp >= 10 && (q >= 4 || c.ML() >= 5)) return true;
  // In fourth seat points and spade length are added: five spades need 10 points and six need 9.
  return c.FourthSeat() && c.Len(SPADES) >= 5 && hcp + c.Len(SPADES) >= 15;
}

// A singleton without the ace loses all its points, so 12 with a singleton king counts as 9. A
// doubleton of exactly queen and jack loses one.
int RuleOfTwentyPointsBareAceOnly(const OpeningView& c) {
  int points = c.Hcp();
  for (int s = CLUBS; s <= SPADES; ++s) {
    if (c.Len(s) == 1 && !(c.Hold(s) & ACE)) points -= c.h.suitHcp[s];
    if (c.Len(s) == 2 && c.Hold(s) == (QUEEN | JACK)) --points;
  }
  return points;
}

// Ties keep the suit found first, as the comparisons are strict. With 4-4-4-1 and a singleton
// club, diamonds come first, hearts second, and spades displace neither.
std::pair<int, int> TwoLongestSuits(const OpeningView& c) {
  int first = DIAMONDS, second = CLUBS;
  if (c.Len(CLUBS) > c.Len(DIAMONDS)) std::swap(first, second);
  for (int s = HEARTS; s <= SPADES; ++s) {
    if (c.Len(s) > c.Len(first)) {
      // The old leader must move to second place before it is overwritten.
      second = first;
      first = s;
    } else if (c.Len(s) > c.Len(second)) {
      second = s;
    }
  }
  return {first, second};
}

bool StrongSecondSuit(const OpeningView& c) {
  const int hl = c.Hold(c.L());
  const bool longStrong = hl > 0x1C00 || (c.LL() >= 6 && hl > 0x1600);
  for (int s = CLUBS; s <= SPADES; ++s) {
    if (s == c.L() || c.Len(s) < 5) continue;
    const int hs = c.Hold(s);
    // The longest suit is at least as long as this one, so both have six cards or more here;
    // either may be the stronger.
    if (c.Len(s) >= 6 && ((hl > 0x1300 && hs > 0x1600) || (hl > 0x1600 && hs > 0x1300))) return true;
    if (longStrong && (hs > 0x1C00 || (c.Len(s) >= 6 && hs >= 0x1600))) return true;
  }
  return false;
}

// Three honours are enough at any vulnerability. Two honours with a single point open at
// favourable or equal vulnerability but not at unfavourable, where two points are needed.
bool WeakTwoRiskOne(const OpeningView& c) {
  const int h = c.h.honours[c.L()], p = c.h.suitHcp[c.L()];
  if (h >= 3) return true;
  if (h < 2 && p <= 2) return false;
  if (c.Favourable()) return true;
  if (c.Equal()) return h >= 2;
  return h >= 2 && p >= 2;
}

// With only two honours, the points needed in the suit rise from 2 to 3 to 5 as the vulnerability
// worsens.
bool WeakTwoRiskZero(const OpeningView& c) {
  const int h = c.h.honours[c.L()], p = c.h.suitHcp[c.L()];
  if (h >= 3) return true;
  if (h < 2 || p < 2) return false;
  if (c.Favourable()) return true;
  if (c.Equal()) return p >= 3;
  return p >= 5;
}

// Three honours no longer suffice at unfavourable vulnerability: with 3 points in the suit they
// open at equal but need 4 there.
bool WeakTwoRiskMinusOne(const OpeningView& c) {
  const int h = c.h.honours[c.L()], p = c.h.suitHcp[c.L()];
  if (h >= 3 && !c.Unfavourable()) return true;
  if (h < 2 || p < 3) return false;
  if (c.Favourable()) return true;
  if (c.Equal()) return p >= 5;
  return p >= 4 && h >= 3;
}

bool WeakTwoRiskMinusTwo(const OpeningView& c) {
  const int h = c.h.honours[c.L()], p = c.h.suitHcp[c.L()];
  if (!(h >= 3 || (h == 2 && p >= 6))) return false;
  if (c.Favourable()) return true;
  if (c.Equal()) return (h >= 3 && p >= 4) || p >= 6;
  return h >= 3 && p >= 6;
}

// The order sets which limits apply where. Riskiness 1 returns before outside strength is looked
// at, riskiness 0 adds that limit, and only the negative rungs refuse a void or a four-card side
// major.
bool WeakTwoLowerRungs(const OpeningView& c, int r, bool fiveHcpBelowZero) {
  const int p = c.h.suitHcp[c.L()], hcp = c.Hcp();
  if (r == 1) return WeakTwoRiskOne(c);
  if (hcp - p >= 7) return false;
  if (r == 0) return WeakTwoRiskZero(c);
  if (c.HasVoid() || c.OtherMajorAtLeast(4)) return false;
  if (fiveHcpBelowZero && hcp < 5) return false;
  if (r == -1) return WeakTwoRiskMinusOne(c);
  return WeakTwoRiskMinusTwo(c);
}

bool WeakTwoLadder(const OpeningView& c, bool fiveHcpBelowZero) {
  const int r = c.Riskiness3rdSeatCapped();
  const int p = c.h.suitHcp[c.L()], hcp = c.Hcp();
  if (c.FourthSeat() && hcp < 9) return false;
  if (hcp < 3) return false;
  if (c.OtherSuitAtLeast(5) || p == 0) return false;
  // Riskiness 2 leaves before the four-point floor, so three points are enough there.
  if (r == 2) return true;
  if (hcp < 4) return false;
  return WeakTwoLowerRungs(c, r, fiveHcpBelowZero);
}

bool IsBenjaminGameForce(const OpeningView& c) {
  if (c.Tp() >= 23 && c.SL() >= 2 && c.LL() <= 5) return true;
  return c.PtX2() >= 18 && c.h.quality - c.h.suitQuality[c.L()] >= 4;
}

bool IsStrongClubWithWeakTwos(const OpeningView& c) {
  const sBiddingConventions& cv = c.Conv();
  const int tp = c.Tp(), pt = c.PtX2(), hl = c.h.suitHcp[c.L()], ptl = c.h.suitPtX2[c.L()];
  // Balanced hands in the 2NT range are removed first, because their total points or tricks could
  // otherwise qualify below.
  if (c.SL() >= 2 && c.LL() <= 5 && c.Hcp() >= cv.mTwoNTMinHCP() && c.Hcp() <= cv.mTwoNTMaxHCP()) return false;
  if (pt >= 18 && tp >= 19) return true;
  if (tp >= 23) return true;
  if (tp >= 22 && (c.ML() >= 5 || c.LL() >= 6) && hl >= 5 && ptl >= 7) return true;
  return tp >= 21 && c.LL() >= 6 && c.L() <= DIAMONDS && hl >= 5 && ptl >= 7;
}

bool IsFourthSeatTwoBid(const OpeningView& c) {
  if (!c.FourthSeat() || c.LL() != 6 || c.L() == CLUBS) return false;
  // When 2D is Flannery it cannot also show a diamond suit.
  if (c.L() == DIAMONDS && c.Conv().mArtificialTwoLevelOpeningsIsFlanneryConvention()) return false;
  if (c.Hcp() < 10 || c.Hcp() > 14 || c.Tp() < 12 || c.Tp() > 16) return false;
  return c.TopThree(c.L()) >= 2 && c.h.honours[c.L()] >= 3;
}

bool HasWeakTwoSuit(const OpeningView& c) {
  const sBiddingConventions& cv = c.Conv();
  if (c.Len(DIAMONDS) >= 6 && !cv.mArtificialTwoLevelOpeningsIsFlanneryConvention() &&
      !cv.mArtificialTwoLevelOpeningsIsMiniRoman())
    return true;
  return c.ML() >= 6;
}

// The halving drops a half trick: a doubled count of 15 gives 7, hence 5, or 4 at unfavourable
// vulnerability. The result may be below three, which PreemptByLevel tests separately.
int PreemptCount(const OpeningView& c) { return c.PtX2() / 2 - 5 + (c.Unfavourable() ? 2 : 3); }

int PreemptLevel(const OpeningView& c) {
  const int L = c.L();
  int level = std::clamp(PreemptCount(c), 3, 5);
  // Majors stop at four. A minor never ends at four: it drops to three with seven cards or a weak
  // suit, rises to five with nine cards, and with eight goes to three or five by vulnerability.
  if (level == 5 && L >= HEARTS) level = 4;
  if (level == 4 && L <= DIAMONDS) {
    if (c.LL() <= 7 || c.h.suitPtX2[L] <= 12)
      level = 3;
    else if (c.LL() >= 9)
      level = 5;
    else
      level = c.weVul ? 3 : 5;
  }
  return level;
}

TCall PreemptByLevel(const OpeningView& c) {
  const int L = c.L(), hcp = c.Hcp();
  const int h = c.h.honours[L], p = c.h.suitHcp[L];
  const int r = c.Riskiness3rdSeatCapped();
  const int n = PreemptCount(c);
  const TCall bid = BID(PreemptLevel(c), L);
  if (hcp < 3 || hcp > 11) return PASS;
  if (c.OtherSuitAtLeast(5)) return PASS;
  const int aces = c.OutsideAces();
  const int outside = hcp - p;
  if (outside >= 7 || p == 0) return PASS;
  const int hl = c.Hold(L);
  const bool sound = h >= 3 || p >= 5 || (h == 2 && p == 4) || ((hl & NINE) && (hl & (JACK | TEN)) && p >= 3);
  if (r == 2) {
    if (c.Favourable()) return bid;
    if (h < 2 && p < 3) return PASS;
    if (c.Equal()) return bid;
    return (h >= 2 && p >= 3) ? bid : PASS;
  }
  if (h < 2 && p < 3) return PASS;
  if (c.OtherMajorAtLeast(4)) return PASS;
  if (r == 1) {
    if (c.Favourable()) return bid;
    if (h < 2 || p < 3) return PASS;
    if (c.Equal()) return bid;
    return sound ? bid : PASS;
  }
  if (h < 2 || p < 3) return PASS;
  // Five points outside are tolerated only if they include an ace; six are too many either way.
  if (aces > 0 ? outside >= 6 : outside >= 5) return PASS;
  if (hcp < 4 || n < 2) return PASS;
  if (r == 0) {
    if (c.Favourable()) return bid;
    if (c.Equal()) return sound ? bid : PASS;
    return (h >= 3 && p >= 5) ? bid : PASS;
  }
  if (!sound || outside >= 4 || hcp < 5) return PASS;
  if (r == -1) {
    if (c.Favourable()) return bid;
    if (h < 3 || p < 5) return PASS;
    if (c.Equal()) return bid;
    return p >= 6 ? bid : PASS;
  }
  if (h < 3 || p < 5) return PASS;
  if (c.Favourable()) return bid;
  return p >= 6 ? bid : PASS;
}

// Covers only the riskiness part of the decision. The point range, a second five-card suit and the
// trick count are not examined, so the caller has to settle them.
bool PreemptRiskLadder(const OpeningView& c) {
  const int r = c.Riskiness3rdSeatCapped();
  const int L = c.L(), h = c.h.honours[L], p = c.h.suitHcp[L], hcp = c.Hcp();
  if (r == 2) {
    if (c.Favourable()) return true;
    if (h < 2 && p < 3) return false;
    if (c.Equal()) return true;
    return h >= 2 && p >= 3;
  }
  if (h < 2 && p < 3) return false;
  if (c.OtherMajorAtLeast(4)) return false;
  if (r == 1) {
    if (c.Favourable()) return true;
    if (h < 2 || p < 3) return false;
    if (c.Equal()) return true;
    return h >= 3 || p >= 5;
  }
  if (h < 2 || p < 3) return false;
  if (hcp - p >= 6 && c.OutsideAces() >= 1) return false;
  if (r == 0) {
    if (c.Favourable()) return true;
    if (h < 3 && p < 5) return false;
    if (c.Equal()) return true;
    return h >= 3 && p >= 5;
  }
  // Unlike at riskiness 0, this suit requirement precedes the favourable case and so applies at
  // every vulnerability.
  if (h < 3 && p < 5) return false;
  if (hcp - p >= 4) return false;
  if (r == -1) {
    if (c.Favourable()) return true;
    if (h < 3 || p < 5) return false;
    if (c.Equal()) return true;
    return p >= 6;
  }
  if (h < 3 || p < 5) return false;
  if (c.Favourable()) return true;
  return p >= 6;
}

}  // namespace openings
