// The Lebensohl tree after our take-out double of a weak two: the root chain that sorts the
// auctions, the advancer's first call, the doubler's rebid and the advancer's rebid.

#include <algorithm>
#include <cstdlib>

#include "flowcharts/rebids/LebenTree.h"

namespace leben::tree {

namespace {
constexpr int kAce = 0x1000, kKing = 0x800, kQueen = 0x400, kJack = 0x200, kTen = 0x100, kNine = 0x80, kEight = 0x40,
              kSeven = 0x20;

// The weak two's strain: call3 for the advancer, call5 for the doubler, call7 at the advancer's
// rebid.
int W3(const C& c) { return StrainOf(c.m_call3); }
int W7(const C& c) { return StrainOf(c.m_call7); }

TCall PenaltyChoice(const C& c) { return c.penaltyDouble ? DOUBLE : PASS; }
bool FreeLongSuit(const C& c, int s) { return c.Len(s) >= 6 && !c.m_opponentSuits[s]; }

// Length stopper: A, Kx or Qxx.
bool LengthStopper(const C& c, int s) {
  const int h = c.Hold(s), n = c.Len(s);
  return h >= kAce || (h >= kKing && n >= 2) || (h >= kQueen && n >= 3);
}
// Honour stopper, whatever the length: A, KQ, KJ10, QJ9, K/Q/J with 10, 9 and 8 or 7...
bool HonourStopper(int h) {
  const bool a = h & kAce, k = h & kKing, q = h & kQueen, j = h & kJack, t = h & kTen, n = h & kNine;
  if (a || (k && q)) return true;
  if ((k || q) && j && (t || n)) return true;
  return (k || q || j) && t && n && ((h & kEight) || (h & kSeven));
}

// The higher-suit choice at a level: the longest suit above w, majors first on equal length.
TCall HigherChoice(const C& c, int level) {
  const int w = W3(c);
  int n = 0;
  for (int s = w + 1; s <= SPADES; ++s) n = std::max(n, c.Len(s));
  for (int m : {HEARTS, SPADES})
    if (m > w && c.Len(m) == n) return B(level, m);
  for (int s = w + 1; s <= SPADES; ++s)
    if (c.Len(s) == n) return B(level, s);
  return PASS;
}
// The lower-suit choice at a level; over 2S hearts as long as the longest lower suit answers
// `hearts`.
TCall LowerChoice(const C& c, int level, TCall hearts) {
  const int w = W3(c);
  int n = 0;
  for (int s = w - 1; s >= CLUBS; --s) n = std::max(n, c.Len(s));
  if (w == SPADES && c.Len(HEARTS) == n) return hearts;
  for (int m : {CLUBS, DIAMONDS})
    if (c.Len(m) == n) return B(level, m);
  return PASS;
}
}  // namespace

// ---------------------------------------------------------------------------------------------
// The root chain: where our 1NT or our double stands among the last calls

bool PartnerOpened1NT(C& c) { return c.m_callCount >= 2 && c.m_call2 == k1NT; }
bool IOpened1NT(C& c) { return c.m_callCount >= 4 && c.m_call4 == k1NT; }
bool PartnerOpened1NTBefore(C& c) { return c.m_callCount >= 6 && c.m_call6 == k1NT; }
bool IOpened1NTBefore(C& c) { return c.m_callCount >= 8 && c.m_call8 == k1NT; }
bool PartnerDoubled(C& c) { return c.m_callCount >= 2 && c.m_call2 == DOUBLE; }
bool IDoubled(C& c) { return c.m_callCount >= 4 && c.m_call4 == DOUBLE; }
bool PartnerDoubledBefore(C& c) { return c.m_callCount >= 6 && c.m_call6 == DOUBLE; }

// ---------------------------------------------------------------------------------------------
// The advancer's first call

bool HigherFourCardSuit(C& c) {
  for (int s = W3(c) + 1; s <= SPADES; ++s)
    if (c.Len(s) >= 4) return true;
  return false;
}
bool Below6(C& c) { return c.Tp() < 6; }
bool UpTo9(C& c) { return c.Tp() <= 9; }
bool MajorGame(C& c) {
  if (c.ML() < 5 || !c.m_unbidSuits[c.m_longerMajor]) return false;
  if (!(c.Tp() >= 13 || c.Hcp() >= 11 || (c.ML() >= 6 && c.Hcp() >= 10))) return false;
  if (c.Tp() > 16) return false;
  const bool bothMajors = c.Len(HEARTS) >= 4 && c.Len(SPADES) >= 4 && std::abs(c.Len(HEARTS) - c.Len(SPADES)) <= 1;
  return !(c.m_opponentSuits[DIAMONDS] && bothMajors);
}
bool UpTo12(C& c) { return c.Tp() <= 12; }
bool AtLeast16(C& c) { return c.Tp() >= 16; }
bool Below8(C& c) { return c.Tp() < 8; }
bool ThreeLevelLowerSuit(C& c) {
  if (c.Tp() < 12) return true;
  const bool heartsOver2S = c.m_call3 == k2S && c.Len(HEARTS) >= c.Len(CLUBS) && c.Len(HEARTS) >= c.Len(DIAMONDS);
  return c.Tp() < 14 && !heartsOver2S;
}
TCall HigherCheapest(C& c) { return HigherChoice(c, 2); }
TCall HigherJump(C& c) { return HigherChoice(c, 3); }
TCall FourOfLongerMajor(C& c) { return B(4, c.m_longerMajor); }
TCall CueBidOfWeakTwo(C& c) { return c.m_call3 + 16; }
TCall LowerCheapest(C& c) { return LowerChoice(c, 3, k3H); }
TCall LowerFourLevel(C& c) { return LowerChoice(c, 4, k3S); }

// ---------------------------------------------------------------------------------------------
// The doubler's rebid

bool PartnerRelayed(C& c) { return c.m_call2 == k2NT; }
bool StrongRebid(C& c) {
  if (c.Tp() < 20) return false;
  if (c.Tp() < 22 && c.m_call5 < k2S) return false;
  if (FreeLongSuit(c, SPADES) || FreeLongSuit(c, HEARTS)) return true;
  if (c.Tp() < 24) return false;
  return FreeLongSuit(c, CLUBS) || FreeLongSuit(c, DIAMONDS);
}
bool PartnerCueBid(C& c) { return c.m_call2 == c.m_call5 + 16; }
TCall DoublerStrong(C& c) {
  for (int s = SPADES; s >= CLUBS; --s)
    if (c.Len(s) >= 5 && !c.m_opponentSuits[s] && c.Cheapest(s) <= k4D) return s == CLUBS ? k4C : c.Cheapest(s);
  if (IsBid(c.rhoCall) && StrainOf(c.rhoCall) == NOTRUMP) return DOUBLE;
  return PenaltyChoice(c);
}
TCall DoublerPassOr3C(C& c) { return c.m_call1 < B(1, CLUBS) ? k3C : PenaltyChoice(c); }
TCall DoublerAfterCueBid(C& c) {
  const bool both = c.Len(HEARTS) >= 4 && c.Len(SPADES) >= 4;
  if (both && c.Tp() >= 18 && c.Cheapest(DIAMONDS) <= k4D) return k4D;
  if (c.rhoCall == DOUBLE && both) return PASS;
  if (c.Len(HEARTS) >= 4 && c.Cheapest(HEARTS) <= k3H) return k3H;
  if (c.Len(SPADES) >= 4 && c.Cheapest(SPADES) <= k3S) return k3S;
  const int d = c.Hold(DIAMONDS), nd = c.Len(DIAMONDS);
  const bool stopped = nd >= 4 || d >= kAce || (d >= kKing && nd >= 2) || (d >= kQueen && nd >= 3);
  if (stopped && c.Cheapest(NOTRUMP) <= k3NT) return k3NT;
  if (both && c.Cheapest(HEARTS) <= k4H) return k4H;
  if (IsBid(c.rhoCall)) return StrainOf(c.rhoCall) == NOTRUMP ? DOUBLE : PenaltyChoice(c);
  return k4C;
}

// ---------------------------------------------------------------------------------------------
// The advancer's rebid

bool IRelayed(C& c) { return c.m_callCount >= 4 && c.m_call4 == k2NT; }
bool PartnerCompleted(C& c) { return c.m_call2 == k3C; }
bool RhoBidOver3C(C& c) { return c.rhoCall > B(1, CLUBS); }
bool ICueBid(C& c) { return c.m_call4 == c.m_call7 + 16; }
bool SlamHand(C& c) { return c.Tp() >= 32 && (c.CombinedMin(HEARTS) >= 8 || c.CombinedMin(SPADES) >= 8); }

TCall AdvancerAfterCompletion(C& c) {
  const int w = W7(c);
  if (c.Tp() >= 16) return c.Cheapest(w);
  if (c.Tp() >= 6)
    for (int s = w + 1; s <= SPADES; ++s)
      if (c.Len(s) >= 4) return c.Cheapest(s);
  int n = 0;
  for (int s = w - 1; s >= CLUBS; --s) n = std::max(n, c.Len(s));
  if (w == CLUBS) return PASS;
  for (int s = w - 1; s >= CLUBS; --s)
    if (c.Len(s) == n) return s == CLUBS ? PASS : c.Cheapest(s);
  return PASS;
}

TCall AdvancerAfterCompletionOvercalled(C& c) {
  if (c.Tp() < 16) return PenaltyChoice(c);
  for (int m : {HEARTS, SPADES})
    if (c.Len(m) >= 4 && c.Cheapest(m) < k3NT && !c.m_opponentSuits[m]) return B(3, m);
  const int w = W7(c);
  if (c.Cheapest(w) < k3NT) return c.Cheapest(w);
  int shown = 0, highest = CLUBS;
  for (int s = CLUBS; s <= SPADES; ++s)
    if (c.m_opponentSuits[s]) ++shown, highest = s;
  const bool room = c.Cheapest(NOTRUMP) <= k3NT;
  if (shown == 1) return room && HonourStopper(c.Hold(highest)) ? k3NT : PenaltyChoice(c);
  return room ? k3NT : PenaltyChoice(c);
}

// Partner answered my relay with something other than 3C: a strong doubler. Partner's call is a
// suit bid on every auction the steps below are written for; over partner's notrump bid, pass
// or double the walk passes.
TCall AdvancerAfterStrongDoubler(C& c) {
  if (!IsSuitBid(c.m_call2)) return PASS;
  const int p = StrainOf(c.m_call2), w = W7(c);
  const int tpMin = c.CombinedTpMin();
  if (c.Tp() >= 16) {
    if (c.Len(p) >= 2 && c.Cheapest(w) < k4NT) return c.Cheapest(w);
    int n = 0;
    for (int s = CLUBS; s <= SPADES; ++s)
      if (s != w && c.Cheapest(s) < k4NT) n = std::max(n, c.Len(s));
    if (n >= 4)
      for (int s = CLUBS; s <= SPADES; ++s)
        if (c.Len(s) == n) return c.Cheapest(s);
  }
  if (p >= HEARTS && tpMin >= 26 && c.Len(p) >= 2 && c.Cheapest(p) < k4NT) return c.Cheapest(p);
  if (p <= DIAMONDS && tpMin >= 28 && c.Len(p) >= 2 && c.Cheapest(p) <= B(5, p)) return B(5, p);
  if (p <= DIAMONDS && tpMin >= 26 && c.Len(p) >= 2 && c.Cheapest(p) <= B(4, p)) return c.Cheapest(p);
  if (tpMin >= 26 && LengthStopper(c, w) && c.Cheapest(NOTRUMP) <= k3NT) return k3NT;
  if (IsBid(c.rhoCall)) return PenaltyChoice(c);
  return PASS;
}

TCall AdvancerAfterCueBid(C& c) {
  for (int m : {HEARTS, SPADES})
    if (c.CombinedMin(m) >= 8 && c.PartnerMin(m) >= 4 && c.Cheapest(m) <= k4S) return c.Cheapest(m);
  if (c.Len(SPADES) >= 4 && c.Cheapest(SPADES) <= k3S) return k3S;
  if (IsBid(c.rhoCall)) return PenaltyChoice(c);
  if (c.m_call2 == k3S) return c.Len(HEARTS) >= 5 ? k4H : k3NT;
  for (int m : {HEARTS, SPADES})
    if (c.Len(m) >= 5) return c.Cheapest(m);
  return PASS;
}

}  // namespace leben::tree
