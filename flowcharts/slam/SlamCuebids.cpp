// The slam tree's cue bids: whether to start showing controls instead of asking for aces, the
// first cue bid, and once cue bidding has started the next control to show, the temporizing bid
// in the agreed suit and the settling bid after the cue bids.
//
// Without an agreed suit (reached when a further cue bid is affordable but nothing is agreed)
// the agreed strain is notrump: its bids are the notrump bids and no trump control is shown.

#include "flowcharts/slam/SlamNodes.h"

namespace slam {
namespace {

// The agreed strain as the cue-bidding leaves bid it: the agreed suit, else notrump.
int Strain(const C& c) { return c.K() == NO_SUIT ? NOTRUMP : c.K(); }
TCall XS(const C& c, int level) { return ChartBid(level, Strain(c)); }
bool LastIn(const C& c, int strain) { return IsBid(c.m_lastBid) && BID_STRAIN(c.m_lastBid) == strain; }
bool GsfNext(const C& c) { return c.Cheap(NOTRUMP) == k5NT && c.Ours().mGSFConventionIsOn(); }
// The suit a counting walk stands on: the notrump position stands for the agreed suit.
int SuitAt(const C& c, int strain) { return strain == NOTRUMP ? c.K() : strain; }

// A control partner has denied, or one I hold, that I have not shown yet.
bool RuleA(const C& c, int x) {
  return (c.PartnerFrc(x) == TRI_NO || c.m_firstRoundControls[x]) && c.MyFrc(x) != TRI_YES;
}
// A first-round control partner has denied and I do not hold.
bool RuleB(const C& c, int x) { return c.PartnerFrc(x) == TRI_NO && !c.m_firstRoundControls[x]; }

// The count along suits from..to (inclusive) by one of the rules.
int CountSuits(const C& c, int from, int to, bool (*rule)(const C&, int)) {
  int n = 0;
  for (int x = from; x <= to; ++x) n += rule(c, x) ? 1 : 0;
  return n;
}

// The club cue instead of notrump: with the club ace unshown and enough to make up for the
// skipped notrump step. NO_CALL when it does not apply.
TCall ClubCue(const C& c, int losers, bool countDenied) {
  const int k = c.K();
  if (c.Cheap(NOTRUMP) <= c.XK(4) || k == CLUBS || losers < 2 || !c.m_firstRoundControls[CLUBS] ||
      c.MyFrc(CLUBS) != TRI_UNKNOWN)
    return NO_CALL;
  if (c.Has(CLUBS, KING)) return c.Cheap(CLUBS);
  int n = 1 + CountSuits(c, k + 1, SPADES, RuleA);
  if (countDenied) n += CountSuits(c, DIAMONDS, k, RuleB);
  return n >= 2 ? c.Cheap(CLUBS) : NO_CALL;
}

bool TrumpShownOrPartners(const C& c) { return c.MyFrc(c.K()) != TRI_UNKNOWN || c.PartnerFrc(c.K()) == TRI_YES; }

// The cue of a spade control, or notrump instead when the trump ace is to show and the count
// makes it worth skipping.
TCall SpadeCue(const C& c, int losers) {
  const int k = c.K();
  if (c.MyFrc(SPADES) == TRI_UNKNOWN && c.PartnerFrc(SPADES) != TRI_YES) return c.Cheap(SPADES);
  if (k != NO_SUIT && losers >= 2 && c.Cheap(SPADES) > c.XK(4) && c.m_firstRoundControls[k] &&
      c.MyFrc(k) == TRI_UNKNOWN) {
    int n = 1 + (c.Has(k, KING) ? 1 : 0) + CountSuits(c, k + 1, SPADES, RuleA) + CountSuits(c, CLUBS, k - 1, RuleB);
    if (n >= 2 && !GsfNext(c)) return c.Cheap(NOTRUMP);
  }
  return c.Cheap(SPADES);
}

// The cue of a control in suit s below spades, or of the next suit's ace instead when it is
// worth skipping s.
TCall SuitCue(const C& c, int s, int losers) {
  const int k = c.K();
  if (c.MyFrc(s) == TRI_UNKNOWN && c.PartnerFrc(s) != TRI_YES) return c.Cheap(s);
  const int next = s + 1;
  if (k != NO_SUIT && c.Cheap(s) > c.XK(4) && losers >= 2 && next != k && c.m_firstRoundControls[next] &&
      c.MyFrc(next) == TRI_UNKNOWN) {
    int n = 1 + (c.Has(next, KING) ? 1 : 0);
    for (int x = (k + 1) % 5; x != s; x = (x + 1) % 5) n += RuleA(c, SuitAt(c, x)) ? 1 : 0;
    for (int x = (next + 1) % 5; x != k; x = (x + 1) % 5) n += RuleB(c, SuitAt(c, x)) ? 1 : 0;
    if (n >= 2) return c.Cheap(next);
  }
  return c.Cheap(s);
}

// Unshown top controls of mine: two for ace and king together, one for the ace alone.
int UnshownTopControls(const C& c) {
  int m = 0;
  for (int s = CLUBS; s <= SPADES; ++s) {
    if (c.MyFrc(s) == TRI_UNKNOWN && c.MySrc(s) == TRI_UNKNOWN && c.Has(s, ACE) && c.Has(s, KING) && c.PartnerMin(s) >= 2)
      m += 2;
    else if (c.MyFrc(s) == TRI_UNKNOWN && c.Has(s, ACE) && c.PartnerMin(s) >= 1)
      m += 1;
  }
  return m;
}

// A suit the first cue bid may name.
bool Candidate(const C& c, int s) {
  const int k = c.K();
  const TCall b = c.Cheap(s);
  return s != k && b >= c.XK(3) && b < c.XK(5) && c.m_firstRoundControls[s] && (IsMajor(k) || b >= 52) &&
         (c.m_unbidSuits[s] || c.m_opponentSuits[s]);
}

// Whether the one other control I hold can still be shown below five of the agreed suit once s
// is cue-bid (with one or two first-round controls and no second-round one beside them).
bool OtherControlShowable(const C& c, int s) {
  const int k = c.K();
  int c1 = 0, c2 = 0, c3 = 0;
  for (int x = CLUBS; x <= SPADES; ++x) {
    c1 += c.m_firstRoundControls[x] ? 1 : 0;
    c2 += c.m_secondRoundControls[x] && !c.m_firstRoundControls[x] ? 1 : 0;
    c3 += c.m_secondRoundControls[x] ? 1 : 0;
  }
  bool ok = true;
  if (c1 == 1 && c2 == 0) ok = false;
  if (c1 == 2 && c2 == 0) {
    int o = NO_SUIT;
    for (int x = CLUBS; x <= SPADES; ++x)
      if (x != k && x != s && c.m_firstRoundControls[x]) o = x;
    if (c.m_firstRoundControls[k]) o = NOTRUMP;
    if (o != NO_SUIT) {
      int d;
      if (o > s)
        d = o - s - (s < k && k < o ? 1 : 0);
      else
        d = o + (4 - s) + 1 - (k > s || k < o ? 1 : 0);
      const TCall a = d == 3 ? c.Cheap(o) + 16 : c.Cheap(o) + 32;
      const TCall b = d == 3 ? c.Cheap(o) : c.Cheap(o) + 16;
      if (a < c.XK(5) || (b < c.XK(5) && c.Cheap(o) > c.Cheap(s))) ok = false;
    }
  }
  if (c1 == 1 && c3 == 1) {
    int o = NO_SUIT;
    for (int x = CLUBS; x <= SPADES; ++x)
      if (x != k && c.m_secondRoundControls[x]) o = x;
    if (c.m_secondRoundControls[k]) o = NOTRUMP;
    if (o != NO_SUIT &&
        (c.Cheap(o) + 32 < c.XK(5) || (c.Cheap(o) + 16 < c.XK(5) && c.Cheap(o) > c.Cheap(s))))
      ok = false;
  }
  return ok;
}

// Some suit with a quick loser whose cue lies beyond five of the agreed suit, or that cue-bidding
// s would push there.
bool LoserPushedAbove(const C& c, int s, const int loser[4]) {
  const int k = c.K();
  for (int x = CLUBS; x <= SPADES; ++x) {
    if (loser[x] < 1) continue;
    const TCall b = x == k ? c.Cheap(NOTRUMP) : c.Cheap(x);
    if (b > c.XK(5) || (b < c.Cheap(s) && b + 16 > c.XK(5))) return true;
  }
  return false;
}

// Some step between controls that nobody covers would have to be bid above four of the agreed
// suit, with losers enough to matter.
bool UncoveredStepAbove(const C& c, int s, const int loser[4]) {
  const int k = c.K();
  const auto& frc = c.m_firstRoundControls;
  bool marked[5] = {false, false, false, false, false};
  marked[CLUBS] = k != CLUBS && !frc[k] && !frc[CLUBS];
  for (int x = DIAMONDS; x <= SPADES; ++x) marked[x] = x != k && x - 1 != k && !frc[x - 1] && !frc[x];
  marked[NOTRUMP] = k != SPADES && !frc[SPADES] && !frc[k];
  int w = 0;
  for (int x = CLUBS; x <= SPADES; ++x) w += loser[x] >= 1 ? 1 : 0;
  for (int t = CLUBS; t <= NOTRUMP; ++t) {
    if (!marked[t]) continue;
    const TCall b = c.Cheap(t);
    const bool above = b > c.XK(4) || (b < c.Cheap(s) && b + 16 > c.XK(4));
    const int l = t == NOTRUMP ? loser[k] : loser[t];
    if (above && (w >= 3 || l >= 2)) return true;
  }
  return false;
}

// Cue-bidding s above four of the agreed suit pays only with a gap in my controls above it.
bool GapAbove(const C& c, int s, int total) {
  const int k = c.K();
  bool gap = false;
  for (int i = 1; i <= 4 && !gap; ++i) {
    const int x = (s + i) % 4;
    if (x == CLUBS && !c.m_firstRoundControls[k]) {
      gap = true;
    } else if (x == k) {
      break;
    } else if (!c.m_firstRoundControls[x]) {
      gap = true;
    }
  }
  if (!gap) return false;
  if (total == 2)
    for (int x = k + 1; x <= SPADES; ++x)
      if (!c.m_firstRoundControls[x]) return false;
  return true;
}

bool CuebidPays(const C& c, int s, int total, const int loser[4]) {
  if (c.Cheap(NOTRUMP) <= k4NT && OtherControlShowable(c, s)) {
    if (total >= 2 && LoserPushedAbove(c, s, loser)) return false;
    if (total >= 3 && UncoveredStepAbove(c, s, loser)) return false;
  }
  if (c.Cheap(s) <= c.XK(4) || total < 2) return true;
  return GapAbove(c, s, total);
}

}  // namespace

// ---- continuing the cue bidding ----------------------------------------------------------------

bool CheckAlreadyCuebid(C& c) { return c.m_cueBidMade; }

bool CheckContinueCuebidding(C& c) {
  if (c.TestSetting(28)) return true;
  const int k = c.K();
  if (k == NO_SUIT || LastIn(c, k) || c.m_lowestLegalBid >= c.XK(6)) return false;
  const int s0 = SuitOfStrain(BID_STRAIN(c.m_lowestLegalBid));
  if (s0 == k) return false;
  for (int i = 0; i < 4; ++i) {
    const int s = (s0 + i) % 4;
    if (c.Cheap(s) != 0 && c.Cheap(s) < c.Cheap(k) && c.mHasUnshownControl(s)) return true;
  }
  if (c.Cheap(NOTRUMP) >= c.Cheap(k) || !c.mHasTrumpControlToShow()) return false;
  return !GsfNext(c);
}

TCall CheapestCuebid(C& c) {
  const int k = c.K(), losers = c.mCountQuickLosers();
  int start = BID_STRAIN(c.m_lowestLegalBid);
  if (start == NOTRUMP) {
    start = CLUBS;
    if (c.mHasTrumpControlToShow()) {
      if (TrumpShownOrPartners(c)) {
        const TCall club = ClubCue(c, losers, true);
        if (club != NO_CALL) return club;
      }
      if (!GsfNext(c)) return c.Cheap(NOTRUMP);
    }
  }
  for (int i = 0; i < 4; ++i) {
    const int s = (start + i) % 4;
    if (s != k && c.mHasUnshownControl(s)) return s == SPADES ? SpadeCue(c, losers) : SuitCue(c, s, losers);
    if (s == SPADES && c.mHasTrumpControlToShow()) {
      if (TrumpShownOrPartners(c)) {
        const TCall club = ClubCue(c, losers, false);
        if (club != NO_CALL) return club;
      }
      if (!GsfNext(c)) return c.Cheap(NOTRUMP);
    }
  }
  return LastIn(c, Strain(c)) ? PASS : c.Cheap(Strain(c));
}

bool CheckTemporizeTrump(C& c) {
  const int k = c.K();
  const int shown = c.mCountShownQuickLosers();
  if (k == NO_SUIT || c.Cheap(k) >= c.XK(6)) return false;
  if (c.mHasUnshownControl(k == SPADES ? k : k + 1)) return false;
  return c.Cheap(k) == c.XK(4) || (c.Cheap(k) == c.XK(5) && shown <= 1);
}

TCall TemporizeTrump(C& c) { return c.Cheap(Strain(c)); }

bool CheckStrongCuebid(C& c) {
  const int k = c.K(), losers = c.mCountQuickLosers(), top = UnshownTopControls(c);
  const bool short_ = losers > 1 && top <= 1;
  const TCall six = XS(c, 6), five = XS(c, 5);
  for (int s = CLUBS; s <= SPADES; ++s) {
    if (!c.mHasUnshownControl(s)) continue;
    if (s != k) {
      if (c.Cheap(s) == 0 || c.Cheap(s) > six) continue;
      if (c.Cheap(s) <= five || !short_) return true;
      continue;
    }
    if (c.m_lastBid == k7NT || c.Cheap(NOTRUMP) > six || GsfNext(c)) continue;
    if (c.Cheap(NOTRUMP) > five && short_) continue;
    return true;
  }
  return false;
}

TCall BidTrumpAfterCuebid(C& c) {
  const int k = c.K();
  const TCall chosen = c.mChooseSlamInSuit(k);
  if (chosen != NO_CALL) return chosen;
  const int losers = c.mCountQuickLosers(), shown = c.mCountShownQuickLosers();
  if (k != NO_SUIT && LastIn(c, k)) {
    if (losers <= 1) return c.m_lastBid >= c.XK(6) ? PASS : c.XK(6);
    return c.m_lastBid == c.XK(4) ? c.XK(5) : PASS;
  }
  if (k != NO_SUIT && losers == 0 && (c.m_secondRoundControls[k] || c.PartnerSrc(k) == TRI_YES) &&
      !c.SecondRoundHoleShown() && c.TpMin() >= 37 &&
      (c.Cheap(k) == c.XK(6) || (c.Cheap(k) == c.XK(5) && shown > 1)))
    return c.XK(7);
  if (k == NO_SUIT && c.Cheap(NOTRUMP) == k5NT) return k6NT;
  if (k != NO_SUIT && c.Cheap(k) == c.XK(5) && losers <= 1 && shown > 1) return c.XK(6);
  return c.Cheap(Strain(c));
}

// ---- starting the cue bidding ----------------------------------------------------------------

bool TryCuebid(C& c) {
  const int k = c.K();
  if (!c.Ours().mCuebidsConventionIsOn() || k == NO_SUIT || c.C(k) < 8 || c.m_combinedShownLengths[k].min < 8)
    return false;
  if (c.m_callCount >= 4 && c.m_code4 == 14) return false;
  int loser[4], total = 0;
  for (int s = CLUBS; s <= SPADES; ++s) total += loser[s] = c.QuickLosersIn(s);
  for (int s = CLUBS; s <= SPADES; ++s)
    if (Candidate(c, s) && CuebidPays(c, s, total, loser)) return true;
  return false;
}

TCall InitialCheapestCuebid(C& c) {
  const int k = c.K();
  int s0 = SuitOfStrain(BID_STRAIN(c.m_lowestLegalBid));
  if (s0 == k) s0 = (s0 + 1) % 4;
  for (int i = 0; i < 4; ++i) {
    const int s = (s0 + i) % 4;
    if (Candidate(c, s)) return c.Cheap(s);
  }
  return LastIn(c, k) ? PASS : c.Cheap(k);
}

}  // namespace slam
