// The contract leaves of the slam tree: six or seven after the asks, the sign-off with a control
// or key card missing, and the choice when no ace ask is possible or useful. Each first lets the
// call judge choose the contract and keeps its choice.

#include "flowcharts/slam/SlamNodes.h"

namespace slam {
namespace {

bool KeycardBlackwood(const C& c) {
  return c.Ours().mBlackwoodTypeIsRKCBlackwood() || c.Ours().mBlackwoodTypeIsRKC1430Blackwood();
}

// The suit with the longest known fit, ties to the higher suit (`highFirst`) or to the lower.
int LongestFit(const C& c, bool highFirst) {
  int best = highFirst ? SPADES : CLUBS;
  for (int i = 1; i < 4; ++i) {
    const int s = highFirst ? SPADES - i : i;
    if (c.C(s) > c.C(best)) best = s;
  }
  return best;
}

// Five of the suit while it is still legal, else Pass when it is the contract, else six.
TCall FiveOrSix(const C& c, int s) {
  if (ChartBid(5, s) >= c.m_lowestLegalBid) return ChartBid(5, s);
  return c.m_lastBid == ChartBid(5, s) ? PASS : ChartBid(6, s);
}

// A bid that is no longer legal: Pass, keeping the contract reached.
TCall IfLegal(const C& c, TCall bid) { return bid >= c.m_lowestLegalBid ? bid : PASS; }

// One level up: a judged Pass on our own contract becomes that contract one level higher; a
// Pass of theirs and a Double are the judge's defence and stay.
TCall RaiseOneLevel(const C& c, TCall r) {
  if (r == PASS) return c.m_ourSideBidLast && c.m_lastBid < k6C ? c.m_lastBid + 16 : PASS;
  return IsBid(r) ? r + 16 : r;
}

// Partner's short suits and my void: controls that the asks do not count.
int Shortness(const C& c) {
  int n = 0;
  for (int s = CLUBS; s <= SPADES; ++s) n += c.PartnerMax(s) <= 1 ? 1 : 0;
  return n + (c.m_shortestLength == 0 ? 1 : 0);
}

// The judge's contract set to the level the exact ace or key-card count supports.
TCall LevelByCount(const C& c, TCall r) {
  const CMeaning& p = c.PartnerShown();
  if (KeycardBlackwood(c) && c.K() != NO_SUIT) {
    if (p.m_Keycards.min != p.m_Keycards.max) return r;
    int k = c.Keycards() + p.m_Keycards.min;
    if (k > 5) k -= 3;
    if (k == 5 && r < k6C) r = RaiseOneLevel(c, r);
    if (k + Shortness(c) < 5 && r > k6NT) r -= 16;
    return r;
  }
  const sRange& range = KeycardBlackwood(c) ? p.m_Keycards : p.m_Aces;
  if (range.min != range.max) return r;
  int a = c.Aces() + range.min;
  if (a > 5) a -= 3;
  if (a == 5) a = 4;
  if (a == 4 && r < k6C) r = RaiseOneLevel(c, r);
  if (a + Shortness(c) < 4 && r > k6NT) r -= 16;
  return r;
}

// A long suit of mine to play in, when there is no fit: a seven-card major, then minor, worth
// six playing tricks that no opponent has shown; else any seven-card suit.
int OwnLongSuit(const C& c) {
  for (const auto& pair : {std::pair{HEARTS, SPADES}, std::pair{CLUBS, DIAMONDS}}) {
    int found = NO_SUIT;
    for (int s : {pair.first, pair.second})
      if (c.Len(s) >= 7 && c.m_suitPtX2[s] >= 12 && !c.m_opponentSuits[s]) found = s;
    if (found != NO_SUIT) return found;
  }
  return c.m_longestLength >= 7 ? c.m_longestSuit : NO_SUIT;
}

}  // namespace

TCall BidSix(C& c) {
  const TCall r = c.mChooseSlamContract();
  if (r != NO_CALL) return LevelByCount(c, r);
  int s = c.m_fitSuit;
  if (s == NO_SUIT) s = OwnLongSuit(c);
  const int longest = c.m_longestSuit;
  if (c.m_ptX2 >= 22) {
    if (c.Cheap(longest) > k6NT && StrainOf(c.m_lastBid) != longest) return k6NT;
    return IfLegal(c, ChartBid(6, longest));
  }
  if (s == NO_SUIT) s = NOTRUMP;
  if (c.Cheap(s) != 0 && c.Cheap(s) <= k6NT) return ChartBid(6, s);
  const int x = IsBid(c.m_call2) ? BID_STRAIN(c.m_call2) : c.m_call2;
  if (x != s) return c.m_call1 == PASS ? k6NT : DOUBLE;
  return IfLegal(c, ChartBid(6, s));
}

TCall BidSeven(C& c) {
  const TCall r = c.mChooseSlamContract();
  if (r != NO_CALL) return r;
  return c.m_fitSuit == NO_SUIT ? k7NT : ChartBid(7, c.m_fitSuit);
}

TCall SignOff(C& c) {
  const TCall r = c.mChooseSlamContract();
  if (r != NO_CALL) return r;
  return FiveOrSix(c, c.m_fitSuit == NO_SUIT ? LongestFit(c, true) : c.m_fitSuit);
}

TCall BlackwoodImpossible(C& c) {
  const int f = c.m_fitSuit, longest = LongestFit(c, false);
  if (c.m_code2 == 225 && c.TpMin() < 32) {
    const int g = f == NO_SUIT ? longest : f;
    return ChartBid(IsMajor(g) ? 4 : 5, g);
  }
  // Strong enough to ask but for two fast losers in a suit nobody controls: no slam, game in the
  // agreed suit while it is open.
  if (c.mTwoFastLosersOpen() && StrongEnoughToAsk(c)) {
    const int g = f == NO_SUIT ? longest : f;
    const TCall game = ChartBid(IsMajor(g) ? 4 : 5, g);
    if (game >= c.m_lowestLegalBid) return game;
    if (c.m_ourSideBidLast && StrainOf(c.m_lastBid) == g) return PASS;
  }
  const TCall r = c.mChooseSlamContract();
  if (r != NO_CALL) return r;
  const int g = f == NO_SUIT ? NOTRUMP : f;
  if (c.TpMin() >= 34) {
    if (c.m_lowestLegalBid <= k4NT) {
      if (FourNotrumpAsksForAces(c)) return k4NT;
      // Where partner would read 4NT as natural: the small slam, no grand without the ask.
      return ChartBid(6, g);
    }
    return ChartBid(c.TpMin() >= 38 ? 7 : 6, g);
  }
  return FiveOrSix(c, f == NO_SUIT ? longest : f);
}

}  // namespace slam
