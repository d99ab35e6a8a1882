// The opener's-rebid chart, second half of its tree: after partner's 2NT or splinter, a jump
// shift, a 1NT response, a one-over-one response (La Majeure and the standard chain) and a
// two-over-one response.

#include <optional>

#include "bidding/BiddingSituation.h"
#include "flowcharts/rebids/OpenRbdShared.h"
#include "flowcharts/rebids/OpenRbdTree.h"
#include "profile/BiddingConventions.h"

namespace openrbd {
namespace tree {

namespace {
// Chart nodes that pick opener's next call from the hand and the auction so far, both read through
// the shared context. Boolean nodes decide which branch applies, and call nodes turn the hand into
// a bid. Inside a call node the rules run in order and the first that fits returns, so moving a
// rule changes the bids of hands that fit two of them. Many rules build a candidate and return it
// only if it is legal, which lets a crowded auction fall through to the next rule.
constexpr TCall k2NT = B(2, NOTRUMP);
constexpr TCall k3NT = B(3, NOTRUMP);
// The strain of my earlier bid, and below it that of partner's answer. Both serve as suit indices
// for lengths, stops and holdings, so a node using them that way relies on the tests before it
// having ruled out notrump.
int M(const C& c) { return StrainOf(c.m_call4); }
int P(const C& c) { return StrainOf(c.m_call2); }
bool Has(int holding, int card) { return (holding & card) != 0; }
// The first short suit (at most one card) whose cheapest bid is at most 3H gives four of it,
// 4S becoming 3S; r stays when no suit qualifies.
TCall ShortSuitJump(const C& c, TCall r) {
  // The scan runs upward from clubs, so with two short suits the lower one that qualifies wins: a
  // singleton club and a void in diamonds give 4C. Callers pass in the plain raise as r and get it
  // back when nothing is short enough or the auction is already too high.
  for (int s = CLUBS; s <= SPADES; ++s)
    if (c.Len(s) <= 1 && c.Cheapest(s) <= B(3, HEARTS)) return s == SPADES ? B(3, SPADES) : B(4, s);
  return r;
}
// A new suit at the two level: below my suit a reverse-free bid (a jump with 20), above it only
// with 18 or more. Nothing when it does not qualify.
std::optional<TCall> NewSuitRule(const C& c, int s, int minLength) {
  // The 2S ceiling means a two-level bid in s is still available, so callers return the result
  // without a legality check. After a 1H opening, diamonds come out as 2D, or 3D with 20 points,
  // while spades need 18 and are bid 2S.
  if (!(c.Cheapest(s) <= B(2, SPADES) && c.Len(s) >= minLength && c.m_unbidSuits[s])) return std::nullopt;
  if (s < M(c)) return c.Tp() >= 20 ? B(3, s) : B(2, s);
  if (c.Tp() >= 18) return B(2, s);
  return std::nullopt;
}
int NtMin(const C& c) { return c.Conv().mOneNTMinHCP(); }
int NtMax(const C& c) { return c.Conv().mOneNTMaxHCP(); }
bool AcolWeakNotrump(const C& c) {
  const sBiddingConventions& v = c.Conv();
  // A notrump range starting at exactly 12 is required. Where this holds, the notrump rebids use
  // fixed point steps in place of the ones derived from the range.
  return v.mBiddingSystemIsAcol() && NtMin(c) == 12 && !v.mAfter1X1M1NTIsCrowhurst();
}
}  // namespace

// ---------------------------------------------------------------------------------------------
// After a 2NT or splinter response

bool PartnerBid2NTTest(C& c) { return c.m_call2 == k2NT; }
bool SplinterCode(C& c) { return c.m_code2 == 50; }
bool SplinterSlamTest(C& c) {
  const int m = M(c), p = P(c);
  int points = c.Hcp();
  // Honours in partner's suit are marked down. A king without the ace loses 3 points, while ace
  // and king together lose 2 in all, and the queen and jack are charged only when the holding is
  // below 0x1800.
  const int hp = c.Hold(p);
  if (Has(hp, ACE)) points -= 1;
  if (Has(hp, KING)) points -= Has(hp, ACE) ? 1 : 3;
  if (Has(hp, QUEEN) && hp < 0x1800) points -= 2;
  if (Has(hp, JACK) && hp < 0x1800) points -= 1;
  const int hm = c.Hold(m);
  if (Has(hm, JACK)) points -= 1;
  if (Has(hm, QUEEN)) points -= 1;
  if (hm < 0x400) points -= 1;
  for (int s = CLUBS; s <= SPADES; ++s) {
    if (s == m || s == p) continue;
    const int h = c.Hold(s);
    if (c.Len(s) == 1) {
      points += c.Len(p) >= 4 ? 1 : 2;
      if (Has(h, JACK))
        points -= 1;
      else if (h >= 0x400)
        points -= 2;
    } else if (c.Len(s) == 0) {
      points += c.Len(p) >= 4 ? 1 : 3;
    } else if (c.Len(s) == 2) {
      // Doubleton honours that get in each other's way lose a point: king-queen, queen-jack,
      // king-jack, or a queen with no other points. Ace-queen keeps its full value.
      if (Has(h, KING) && Has(h, QUEEN)) --points;
      if (Has(h, QUEEN) && Has(h, JACK)) --points;
      if (Has(h, KING) && Has(h, JACK)) --points;
      if (Has(h, QUEEN) && c.SHcp(s) == 2) --points;
    }
  }
  if (points < 11) return false;
  // A weak holding of two or more cards in an opponent's suit refuses slam whatever the points.
  // This must stay ahead of the 15-point acceptance below, which looks at nothing else.
  for (int s = CLUBS; s <= SPADES; ++s)
    if (c.m_opponentSuits[s] && s != p && c.Len(s) >= 2 && c.Hold(s) < 0x800) return false;
  int unguarded = 0;
  for (int s = CLUBS; s <= SPADES; ++s)
    if (s != m && s != p && c.Len(s) >= 2 && c.Hold(s) < 0x800) ++unguarded;
  if (points >= 15) return true;
  int losers = Has(hp, ACE) ? 0 : 1;
  // The trump tests add up: a five-card suit with at most 1 point meets this line and the next,
  // and so counts two losers.
  if (c.Len(m) == 5 && c.SHcp(m) < 5) ++losers;
  if (c.Len(m) == 5 && c.SHcp(m) <= 1) ++losers;
  if (c.Len(m) >= 6 && c.SHcp(m) < 3) ++losers;
  for (int s = CLUBS; s <= SPADES; ++s) {
    if (s == m || s == p) continue;
    const int h = c.Hold(s);
    // Each side suit counts its length less its ace, king and queen, and 3 is taken off the total
    // afterwards. Ace-king-small and king-small-small give 1 + 2 = 3, so with the ace of partner's
    // suit and good trumps the final count is 0.
    losers += c.Len(s) - (Has(h, ACE) ? 1 : 0) - (Has(h, KING) ? 1 : 0) - (Has(h, QUEEN) ? 1 : 0);
  }
  losers -= 3;
  return losers <= 1 || (losers == 2 && points >= 13) || (losers == 2 && unguarded == 0);
}
TCall PartnerSplinteredSignOff(C& c) { return B(4, M(c)); }
TCall PartnerBid2NT(C& c) {
  const int m = M(c);
  // With 12 or more points shown by partner this branch does not pass: it rebids a six-card suit,
  // shows a lower suit, or settles in 3NT. The only four-card suit it shows is hearts below
  // spades, since minors need five.
  if (c.PartnerTpMin() >= 12) {
    if (c.Len(m) >= 6) return B(3, m);
    for (int s = m - 1; s >= CLUBS; --s)
      if (c.m_unbidSuits[s] && (c.Len(s) >= 5 || (c.Len(s) >= 4 && IsMajor(s)))) return B(3, s);
    return k3NT;
  }
  // Finds my longest unbid suit. The >= comparison lets a later suit replace an equal one, so four
  // clubs and four diamonds leave b on diamonds. With no unbid suit b stays -1 and bl 0.
  int b = -1, bl = 0;
  for (int s = CLUBS; s <= SPADES; ++s)
    if (c.m_unbidSuits[s] && c.Len(s) >= bl) {
      b = s;
      bl = c.Len(s);
    }
  // Minimum hands stop low: under 14 points, and either under 13 HCP or exactly 13 with no
  // five-card suit. They pass unless there is a five-card suit below mine to show or a six-card
  // suit to rebid.
  if (c.Tp() < 14 && (c.Hcp() < 13 || (c.Hcp() == 13 && c.LL() < 5))) {
    if (c.Len(m) < 6 || (bl >= 5 && b <= m)) {
      for (int s = m - 1; s >= CLUBS; --s)
        if (c.m_unbidSuits[s] && c.Len(s) >= 5) return B(3, s);
      return PASS;
    }
    return B(3, m);
  }
  if (c.Len(m) >= 6 && IsMajor(m) && bl < 5) return B(4, m);
  // A six-card or longer major with no five-card side suit has already returned 4 of it, so the
  // two five-level bids here are made in a minor.
  if (c.Len(m) >= 7 && bl < 5) return B(5, m);
  if (c.Len(m) == 6 && bl == 4 && b < m) return B(5, m);
  if (c.SL() <= 1)
    for (int s = m - 1; s >= CLUBS; --s)
      if (c.m_unbidSuits[s] && c.Len(s) >= 5) return B(4, s);
  return k3NT;
}

// ---------------------------------------------------------------------------------------------
// After a jump shift

bool InvitationalJump(C& c) {
  // Adding 16 to a call raises it one level in the same strain, so the last condition keeps
  // partner's bid below three of my suit. Over 1D, 3C qualifies but 3H does not.
  return c.m_call3 == PASS && c.m_call4 <= B(1, SPADES) && c.Conv().mInvitationalThreeLevelJumpsIsOn() &&
         c.m_call2 >= B(3, CLUBS) && c.m_call2 <= B(3, HEARTS) && c.m_call2 < c.m_call4 + 32;
}
// Strictly more than one level above my bid: over 1D, a raise to 2D is not a jump, while 2H is.
bool JumpResponse(C& c) { return c.m_call2 > c.m_call4 + 16; }
bool WeakJumpShiftCode(C& c) {
  if (c.Conv().mTwoLevelOpeningsIsWeakTwos() && c.m_call4 == B(2, CLUBS) && c.m_call2 == B(3, DIAMONDS)) return false;
  if (c.m_code2 == 91) return false;
  return c.m_code2 == 228;
}
bool MajorJump(C& c) { return IsMajor(P(c)); }

TCall InvJumpShiftResponse(C& c) {
  const int m = M(c), p = P(c);
  // Partner's length helps a borderline hand accept: 14 points with two cards of the suit total 16
  // and go on if there are 13 HCP. With fewer HCP the hand needs 16 points.
  if (c.Tp() + c.Len(p) < 16 || c.Tp() < 14 || (c.Hcp() < 13 && c.Tp() < 16)) return PASS;
  if (p == HEARTS) {
    if (c.Len(HEARTS) <= 1) {
      // With at most one heart the order is a strong six-card spade suit, then 3NT with both
      // minors well stopped, then a five-card minor. Returning to 4H is the last resort.
      if (c.Len(SPADES) >= 6 && c.m_suitPtX2[SPADES] >= 9) return B(3, SPADES);
      if (c.Stop(CLUBS) >= 2 && c.Stop(DIAMONDS) >= 2) return k3NT;
      if (c.Len(CLUBS) >= 5) return B(4, CLUBS);
      if (c.Len(DIAMONDS) >= 5) return B(4, DIAMONDS);
      return B(4, HEARTS);
    }
    return c.Tp() < 20 ? B(4, HEARTS) : B(4, NOTRUMP);
  }
  // Partner's minor: my good long suit, or 1S with five hearts, come first.
  const auto ownSuits = [&]() -> std::optional<TCall> {
    if (c.Len(m) >= 6 && c.m_suitPtX2[m] >= 8) return B(3, m);
    if (c.m_openingCall == B(1, SPADES) && c.Len(HEARTS) >= 5) return B(3, HEARTS);
    return std::nullopt;
  };
  if (c.Tp() >= 20) {
    if (const auto r = ownSuits()) return *r;
    return c.Len(p) <= 1 ? k3NT : B(4, NOTRUMP);
  }
  bool stopped = true;
  for (int s = CLUBS; s <= SPADES; ++s)
    if (s != p && s != m && c.Stop(s) < 2) stopped = false;
  if (const auto r = ownSuits()) return *r;
  if (stopped) return k3NT;
  // The search starts just above partner's minor, so the suits tried can be shown at the three
  // level. The first pass wants four cards or a stop of 3. The second accepts a stop of 2 and is
  // for hands with fewer than three cards in support or no singleton.
  const int from = c.m_call2 == B(3, CLUBS) ? DIAMONDS : HEARTS;
  if (c.Len(p) < 3 || c.SL() >= 1) {
    for (int s = from; s <= SPADES; ++s)
      if (s != m && (c.Len(s) >= 4 || c.Stop(s) >= 3)) return B(3, s);
    if (c.Len(p) < 3 || c.SL() >= 2) {
      for (int s = from; s <= SPADES; ++s)
        if (s != m && c.Stop(s) >= 2) return B(3, s);
      if (c.m_call2 == B(3, DIAMONDS) && c.Len(CLUBS) >= 4) return B(4, CLUBS);
      if (c.Len(p) < 3) return c.LL() < 6 ? k3NT : B(3, c.m_longestSuit);
      return B(5, p);
    }
  }
  // Hands with three-card support that found nothing to show end here. The stronger ones, 18 or 19
  // points, raise only to the four level and leave room, while weaker ones go straight to five.
  return c.Tp() < 18 ? B(5, p) : B(4, p);
}
TCall JumpShift(C& c) {
  const int m = M(c), p = P(c), level = LevelOf(c.m_call2);
  if (c.Len(p) >= 3) return c.m_call2 + 16;
  // Suits above partner's can be shown at the same level, and those below it need one level more
  // to outrank the bid. After 1S and 3D, four hearts are shown by 3H and four clubs by 4C.
  for (int s = p + 1; s <= SPADES; ++s)
    if (c.m_unbidSuits[s] && c.Len(s) >= 4) return B(level, s);
  for (int s = CLUBS; s < p; ++s)
    if (c.m_unbidSuits[s] && c.Len(s) >= 4) return B(level + 1, s);
  if (c.Len(m) >= 6 || (IsMinor(m) && c.Len(m) == 5)) return c.m_call4 + 32;
  return c.m_call2 < k2NT ? k2NT : k3NT;
}
// The common end of both weak-jump-shift leaves.
TCall WeakJumpShiftTail(C& c) {
  const int m = M(c), p = P(c);
  // Caps any suit of my own at one level above partner's bid. The tests just below send away hands
  // with two or more cards in partner's suit, so the suit bids after them are made with a
  // singleton or void there.
  const TCall above = c.m_call2 + 16;
  if (c.Len(p) >= 3 && LevelOf(c.m_call2) == 2) return B(3, p);
  if (c.Len(p) == 2) return PASS;
  if (c.m_call2 > B(2, SPADES)) return PASS;
  if (c.Len(m) >= 5 && c.Tp() >= 17)
    for (int s = CLUBS; s <= SPADES; ++s)
      if (s != m && c.Len(s) >= 5 && c.Cheapest(s) <= above) return c.Cheapest(s);
  if (c.Len(m) >= 6 && c.SHcp(m) >= 5 && c.Hon(m) >= 3 && c.Cheapest(m) <= above) return c.Cheapest(m);
  if (c.Len(m) >= 7 && c.Hon(m) >= 2 && c.SHcp(m) >= 3 && c.Cheapest(m) <= above) return c.Cheapest(m);
  return PASS;
}
TCall MajorJumpShift(C& c) {
  const int p = P(c);
  // Three-card support goes to game with 18 points, a doubleton only with 20. A doubleton with 18
  // or 19 tries 2NT if it is still available; otherwise the common tail passes it.
  if (c.Len(p) >= 2) {
    if (c.Len(p) >= 3 && c.Tp() >= 18) return B(4, p);
    if (c.Tp() >= 20) return B(4, p);
    if (c.Cheapest(NOTRUMP) <= k2NT && c.Tp() >= 18) return k2NT;
  }
  return WeakJumpShiftTail(c);
}
TCall MinorJumpShift(C& c) {
  const int p = P(c);
  // Here the bidding situation weighs the possible contracts, and a suit of six or more cards adds
  // two calls of its own. NO_CALL means no choice was made, so control falls through to the fixed
  // rules below.
  if (c.m_call1 == PASS && c.Tp() >= 17) {
    CBiddingSituation& s = c.mBiddingSituation();
    const int me = c.m_me, partner = c.m_partner;
    TCall judged = NO_CALL;
    if (c.LL() < 6) {
      judged = s.mJudgeThreeCalls(c.m_specialCodes, c.m_lastBid, partner, 0, 0, B(5, p), partner, 0, 0, k3NT, me, 0, 0,
                                  NO_CALL);
    } else {
      const int l = c.m_longestSuit;
      const TCall game = IsMinor(l) ? B(5, l) : B(4, l);
      judged = s.mJudgeFiveCalls(c.m_specialCodes, c.m_lastBid, partner, 0, 0, B(5, p), partner, 0, 0, k3NT, me, 0, 0,
                                 B(3, l), me, 0, 0, game, me, 0, 0, NO_CALL);
    }
    if (judged != NO_CALL) return judged;
  }
  if (c.Len(p) >= 2) {
    // Decides between 3NT and five of the minor, and counts only from 19 points up. With 5 points
    // in partner's suit one unbid suit may have a stop of just 1, but a second such suit, or one
    // with no stop, sends the hand to the minor.
    bool ok = c.SHcp(p) >= 3;
    int n = 0;
    for (int s = CLUBS; s <= SPADES; ++s) {
      if (c.m_unbidSuits[s] && c.Stop(s) < 2) {
        if (c.Stop(s) < 1) ok = false;
        if (c.SHcp(p) >= 5)
          ++n;
        else
          ok = false;
      }
      if (c.m_opponentSuits[s] && c.Stop(s) < 2) ok = false;
      if (c.m_opponentSuits[s] && c.Stop(s) < 3 && c.SHcp(p) < 5) ok = false;
      if (n >= 2) ok = false;
    }
    if (c.Tp() >= 19) return ok ? k3NT : B(5, p);
  }
  return WeakJumpShiftTail(c);
}

// ---------------------------------------------------------------------------------------------
// After a 1NT response, and the La Majeure one-over-one rebid

bool Partner1NT(C& c) { return c.m_call2 == B(1, NOTRUMP); }
bool OneOverOne(C& c) {
  return BID_LEVEL(c.m_call4) == 1 && BID_LEVEL(c.m_call2) == 1 && StrainOf(c.m_call2) != NOTRUMP;
}
bool LaMajeureSystem(C& c) { return c.Conv().BiddingSystemIsLaMajeure(); }
TCall PartnerBid1NT(C& c) {
  const int m = M(c);
  // Hands with no singleton and no six-card suit are settled on HCP alone: pass below 16, 2NT with
  // 16 to 18, 3NT from 19. The rules further down therefore see only shapely hands.
  if (c.LL() < 6 && c.SL() >= 2) {
    if (c.Hcp() < 16) return PASS;
    return c.Hcp() < 19 ? k2NT : k3NT;
  }
  if (c.Tp() >= 20 || (c.Tp() >= 18 && c.m_ptX2 >= 17)) {
    // A suit above mine is bid as cheaply as possible, while a lower one jumps a level to show the
    // strength. After 1H and 1NT, four spades give 2S and four diamonds give 3D.
    for (int s = SPADES; s >= CLUBS; --s)
      if (c.Len(s) >= 4 && c.m_unbidSuits[s] && s != m) return s > m ? c.Cheapest(s) : c.Cheapest(s) + 16;
    if (IsMajor(m) && (c.Len(m) >= 7 || (c.Len(m) >= 6 && c.Hon(m) >= 3))) return B(4, m);
    if (c.LL() == 6 && c.SL() >= 2 && c.Hcp() >= 20) return k3NT;
  }
  if ((c.Tp() >= 18 || c.Hcp() >= 16) && c.Len(m) >= 5)
    for (int s = SPADES; s >= m; --s)
      if (c.Len(s) >= 4 && c.m_unbidSuits[s] && s != m) return c.Cheapest(s);
  if (c.Len(m) < 6) {
    if (c.Hcp() == 18 || c.Hcp() == 19) return k2NT;
    if (c.Hcp() >= 20) return k3NT;
    for (int s = CLUBS; s <= m; ++s)
      if (c.Len(s) >= 4 && c.m_unbidSuits[s] && s != m) return c.Cheapest(s);
    // HCP of 18 and more have returned above, so the 2NT here is reached with exactly 17.
    return c.Hcp() < 17 ? PASS : k2NT;
  }
  return c.Tp() < 17 ? B(2, m) : B(3, m);
}

TCall OneSuitOverOneSuitLMC(C& c) {
  const int m = M(c), p = P(c);
  const int tp = c.Tp();
  TCall r = PASS;
  if (c.Conv().mDelayedSplintersIsOn() && IsBid(c.m_call2) && IsMajor(p) && c.Len(p) >= 4 && tp >= 20 && c.SL() <= 1) {
    // Two levels above the cheapest bid in the short suit, kept only below game in partner's
    // major. After 1D and 1H, a singleton spade could be bid at 1S, so the jump is 3S, which is
    // under 4H.
    const TCall jump = c.Cheapest(c.m_shortestSuit) + 32;
    if (jump < B(4, p)) return jump;
  }
  if (IsMajor(p) && c.Len(p) >= 4) {
    // Later lines overwrite earlier ones: 16 points leave the two-level raise, 17 to 19 make it
    // three, and 20 turn it into game or a short-suit jump.
    r = B(2, p);
    if (tp >= 17) r = B(3, p);
    if (tp >= 20) r = ShortSuitJump(c, B(4, p));
    if (tp >= 23) r = PASS;
    if (c.Legal(r)) return r;
  }
  for (const int s : {HEARTS, SPADES})
    if (c.Cheapest(s) <= B(1, SPADES) && c.Len(s) >= 4 && c.m_unbidSuits[s]) return tp >= 20 ? B(2, s) : B(1, s);
  for (const int s : {HEARTS, SPADES})
    if (const auto call = NewSuitRule(c, s, 4)) return *call;
  if (c.SL() >= 2 && c.LL() < 6 && c.Doubletons() < 2) {
    const int lo = NtMin(c), hi = NtMax(c);
    if (lo <= 12)
      r = c.Hcp() < lo ? PASS : c.Hcp() < hi + 4 ? B(1, NOTRUMP) : k2NT;
    else
      r = c.Hcp() < lo ? B(1, NOTRUMP) : c.Hcp() > hi ? k2NT : PASS;
    if (c.Legal(r)) return r;
  }
  if (c.Cheapest(m) <= B(2, SPADES) && IsMajor(m) && tp >= 18 && c.Len(m) >= 6 && c.Hold(m) >= 0x1800) return B(3, m);
  if (c.Len(p) >= 4) {
    if (tp < 20) {
      r = tp >= 17 ? B(3, p) : B(2, p);
      if (c.Legal(r)) return r;
    } else {
      r = ShortSuitJump(c, r);
      if (tp >= 23) r = PASS;
      if (c.Legal(r)) return r;
    }
  }
  for (const int s : {CLUBS, DIAMONDS})
    if (const auto call = NewSuitRule(c, s, 4)) return *call;
  if (c.Cheapest(m) <= B(2, SPADES) && IsMinor(m) && tp >= 18 && c.Len(m) >= 6 && c.Hold(m) >= 0x1800) return B(3, m);
  if (c.Cheapest(m) <= B(2, SPADES) && tp >= 14 && tp <= 17 && c.Len(m) >= 5) return B(2, m);
  // The last search for a new suit takes three-card suits, so it has to follow the four-card rules
  // and the 14-to-17 rebid of my own suit, or it would pre-empt them.
  for (int s = CLUBS; s <= SPADES; ++s)
    if (const auto call = NewSuitRule(c, s, 3)) return *call;
  if (c.Cheapest(m) <= B(2, SPADES) && c.Len(m) >= 5) return B(2, m);
  return PASS;
}

// ---------------------------------------------------------------------------------------------
// After a one-over-one response: the standard chain

bool MajorFit(C& c) { return IsMajor(P(c)) && c.Len(P(c)) >= 4; }
// The first unbid major of four cards that can still be bid at the one level.
int OneLevelMajor(const C& c) {
  for (const int s : {HEARTS, SPADES})
    if (c.m_unbidSuits[s] && c.Len(s) >= 4 && c.Legal(B(1, s))) return s;
  return -1;
}
bool TwoNotrumpJump(C& c) {
  const sBiddingConventions& v = c.Conv();
  bool flag = true;
  if (c.LL() > 5 || c.SL() == 0) flag = false;
  // A five-card suit with a four-card suit beside it is too shapely for the jump. Like the other
  // tests here it can only clear the flag, so their order does not matter.
  if (c.LL() == 5)
    for (int s = CLUBS; s <= SPADES; ++s)
      if (s != c.m_longestSuit && c.Len(s) >= 4) flag = false;
  if (c.SL() == 1 && c.SHcp(c.m_shortestSuit) < 3 && c.m_unbidSuits[c.m_shortestSuit]) flag = false;
  for (int s = CLUBS; s <= SPADES; ++s)
    if (c.m_opponentSuits[s] && (c.Stop(s) < 2 || (c.Len(s) < 3 && c.Stop(s) < 3))) flag = false;
  // A four-card major that can still be bid at the one level is bid (the next node): the jump
  // to 2NT denies it.
  if (OneLevelMajor(c) >= 0) flag = false;
  return flag && NtMin(c) >= 14 && !v.mBiddingSystemIsPrecision() && c.Hcp() >= NtMax(c) && c.Hcp() <= v.mTwoNTMinHCP();
}
bool OneLevelMajorTest(C& c) { return OneLevelMajor(c) >= 0; }
int ReverseSuit(const C& c) {
  // Requiring the one-level bid to be gone keeps this apart from the one-level major search: a
  // given major can satisfy one or the other, not both. Hearts are preferred over spades.
  for (const int s : {HEARTS, SPADES})
    if (s > M(c) && c.m_unbidSuits[s] && c.Len(s) >= 4 && !c.Legal(B(1, s)) && c.Legal(B(2, s))) return s;
  return -1;
}
bool ReverseTest(C& c) { return c.Tp() >= 17 && ReverseSuit(c) >= 0; }
bool SixCardMajor(C& c) { return IsMajor(M(c)) && c.Len(M(c)) >= 6; }
bool Strong2NTRebid(C& c) { return c.BalancedHere() && NtMin(c) >= 13 && c.Hcp() > NtMax(c); }

TCall OneSuitOverOneSuitMajorFit(C& c) {
  const int p = P(c);
  const sBiddingConventions& v = c.Conv();
  if (v.mDelayedSplintersIsOn() && IsBid(c.m_call2) && c.Tp() >= 20 && c.SL() <= 1) {
    const TCall jump = c.Cheapest(c.m_shortestSuit) + 32;
    if (jump < B(4, p)) return jump;
  }
  TCall r = c.Tp() < 17 ? B(2, p) : c.Tp() < 20 ? B(3, p) : B(4, p);
  if (!c.Legal(r)) return PASS;
  if (r >= B(3, p)) {
    const TCall judged = JudgeOnCappedPartner(c, c.PartnerTpMin(), B(4, p), B(3, p));
    if (judged != NO_CALL) r = judged;
  }
  // This follows the judgement because that step can lift a three-level raise to game or bring
  // game down to three. Only a raise that is still at game may be replaced by the short-suit jump.
  if (r == B(4, p) && v.mSplintersIsOn() && !v.mDelayedSplintersIsOn()) r = ShortSuitJump(c, r);
  return r;
}
TCall OneSuitOverOneSuit4CardMajor(C& c) {
  const int s = OneLevelMajor(c);
  if (s < 0) return PASS;
  // A balanced hand, which the jump to 2NT no longer takes, bids the major at the one level:
  // the jump shift shows five cards in the suit opened.
  return c.Tp() < 19 || c.BalancedHere() ? B(1, s) : B(2, s);
}
TCall OneSuitOverOneSuitReverse(C& c) {
  const int s = ReverseSuit(c);
  return s < 0 ? PASS : B(2, s);
}
TCall OneSuitOverOneSuitRebidHearts(C& c) {
  const int m = M(c);
  if (c.Tp() < 17) return B(2, m);
  return c.Tp() <= 18 ? B(3, m) : B(4, m);
}

// The notrump rebid by strength; Pass where the range shows no notrump rebid.
TCall NotrumpLevel(const C& c) {
  const int lo = NtMin(c), hi = NtMax(c), hcp = c.Hcp();
  TCall n = PASS;
  // With a 12-14 notrump, 12 to 17 HCP rebid 1NT and 18 or more bid 2NT. With 15-17, a hand below
  // 15 rebids 1NT and one above 17 bids 2NT.
  if (lo <= 12)
    n = hcp < lo ? PASS : hcp < hi + 4 ? B(1, NOTRUMP) : k2NT;
  else
    n = hcp < lo ? B(1, NOTRUMP) : hcp > hi ? k2NT : PASS;
  if (AcolWeakNotrump(c)) {
    if (hcp == 15 || hcp == 16) return B(1, NOTRUMP);
    if (hcp == 17 || hcp == 18) return k2NT;
    if (hcp == 19) return k3NT;
    return PASS;
  }
  return n;
}
bool PartnersMinorFit(C& c) { return c.Len(P(c)) >= 4; }
bool MinorJumpShiftTest(C& c) {
  if (c.Tp() < 19) return false;
  for (const int s : {CLUBS, DIAMONDS})
    if (c.m_unbidSuits[s] && c.Len(s) >= 4 && c.Legal(B(3, s))) return true;
  return false;
}
bool SixCardSuit(C& c) { return c.Len(M(c)) >= 6; }
bool DiamondReverse(C& c) {
  return c.Tp() >= 17 && c.m_call4 == B(1, CLUBS) && c.m_unbidSuits[DIAMONDS] && c.Len(DIAMONDS) >= 4 &&
         c.m_lowestLegalBid <= B(2, DIAMONDS);
}
bool NotrumpRebidTest(C& c) {
  const int d2 = c.Doubletons();
  // The base case allows no singleton, no six-card suit and at most one doubleton. The exceptions
  // below admit some shapes with both minors, and a singleton when partner has shown at least four
  // cards in that suit.
  bool flag = !(c.SL() < 2 || c.LL() > 5 || d2 > 1);
  const int single = c.m_shortestSuit;
  if (c.m_call4 == B(1, DIAMONDS) && c.Len(DIAMONDS) == 4 && c.Len(CLUBS) == 5 && d2 == 2 && c.Hcp() < NtMin(c))
    flag = true;
  else if (c.LL() == 4 && c.SL() == 1 && c.PartnerMin(single) >= 4)
    flag = true;
  else if (c.Len(CLUBS) == 5 && c.Len(DIAMONDS) == 4 && c.SL() == 1 && c.PartnerMin(single) >= 4)
    flag = true;
  return flag && c.Legal(NotrumpLevel(c));
}
int UnbidMinorBelow(const C& c, bool twoLevelLegal) {
  for (const int s : {CLUBS, DIAMONDS}) {
    if (!(s < M(c) && c.m_unbidSuits[s] && c.Len(s) >= 4)) continue;
    if (twoLevelLegal && !c.Legal(B(2, s))) continue;
    if (twoLevelLegal && s == CLUBS && c.m_call4 == B(1, DIAMONDS) && c.Len(DIAMONDS) < 4) continue;
    return s;
  }
  return -1;
}
bool UnbidMinorTest(C& c) { return c.Tp() <= 18 && UnbidMinorBelow(c, true) >= 0; }

TCall OneSuitOverOneSuitDiamondRaise(C& c) { return c.Tp() < 17 ? B(2, P(c)) : B(3, P(c)); }
TCall OneSuitOverOneSuitMinorJS(C& c) {
  if (c.m_call4 == B(1, CLUBS) && c.Len(DIAMONDS) >= 4) return B(2, DIAMONDS);
  for (const int s : {CLUBS, DIAMONDS})
    if (c.m_unbidSuits[s] && c.Len(s) >= 4 && c.Legal(B(3, s))) return B(3, s);
  return PASS;
}
TCall OneSuitOverOneSuitSixCardMinor(C& c) {
  const int m = M(c), p = P(c);
  if (c.Tp() < 17) return B(2, m);
  if (c.Hcp() >= 18 && c.SHcp(m) >= 6 && c.Hon(m) >= 3) {
    bool spoilt = false;
    for (int s = CLUBS; s <= SPADES; ++s) {
      // The opponents' suits are checked before partner's suit is skipped, so the skip excuses
      // only shortness there. Any void, low singleton or pointless doubleton elsewhere rules out
      // 3NT.
      if (c.m_opponentSuits[s] && c.Stop(s) < 3) spoilt = true;
      if (s == p) continue;
      if (c.Len(s) == 0 || (c.Len(s) == 1 && c.SHcp(s) < 3) || (c.Len(s) == 2 && c.SHcp(s) == 0)) spoilt = true;
    }
    if (!spoilt) return k3NT;
  }
  if (c.Tp() >= 20 && c.m_call4 == B(1, DIAMONDS) && c.Len(CLUBS) >= 3 && c.Cheapest(CLUBS) == B(2, CLUBS))
    return B(3, CLUBS);
  return B(3, m);
}
TCall OneSuitOverOneSuitNTRebid(C& c) { return NotrumpLevel(c); }
TCall OneSuitOverOneSuitUnbidMinor(C& c) {
  const int s = UnbidMinorBelow(c, false);
  return s < 0 ? PASS : B(2, s);
}
TCall EndOfOneOverOneChain(C& c) {
  const int m = M(c), p = P(c), lo = NtMin(c), hi = NtMax(c), hcp = c.Hcp();
  const TCall lowest = c.m_lowestLegalBid;
  // A singleton outside partner's suit is no 1NT rebid: the five-card suit opened is rebid.
  bool singleton = false;
  for (int s = CLUBS; s <= SPADES; ++s)
    if (s != m && s != p && c.Len(s) <= 1) singleton = true;
  if (singleton && c.Len(m) >= 5 && c.Legal(B(2, m)) && hcp < 16) return B(2, m);
  if (lo >= 13) {
    if (hcp <= lo && lowest <= B(1, NOTRUMP)) return B(1, NOTRUMP);
    if (hcp > lo && lowest <= k2NT) {
      if (hcp < 16) {
        if (c.Cheapest(NOTRUMP) <= B(1, NOTRUMP)) return B(1, NOTRUMP);
      } else {
        // With 16 or more HCP a four-card unbid suit that fits below 2NT is shown first, lowest
        // suit first. Weaker hands take 1NT if it is available and otherwise 2NT.
        for (int s = CLUBS; s <= SPADES; ++s)
          if (c.m_unbidSuits[s] && c.Len(s) >= 4 && c.Cheapest(s) < k2NT) return c.Cheapest(s);
      }
      return k2NT;
    }
    if (c.Len(m) >= 5 && c.Legal(B(2, m))) return B(2, m);
    return PASS;
  }
  if (AcolWeakNotrump(c)) {
    if (hcp == 15 || hcp == 16) return B(1, NOTRUMP);
    if (hcp == 17 || hcp == 18) return k2NT;
    if (hcp == 19) return k3NT;
    // Below 15 HCP, not only below 12: with a weak notrump 1NT here shows 15-16, so the minimum
    // that did not open 1NT rebids a suit.
    if (hcp < 15) {
      if (c.m_unbidSuits[CLUBS] && c.Len(CLUBS) >= 4) return B(2, CLUBS);
      if (c.m_unbidSuits[DIAMONDS] && c.Len(DIAMONDS) >= 4 && c.m_openingCall != B(1, CLUBS)) return B(2, DIAMONDS);
      // Five cards of the suit opened are rebid before a raise on three of partner's four.
      if (c.Len(m) >= 5 && c.Legal(B(2, m))) return B(2, m);
      if (c.Len(p) >= 3) return B(2, p);
      return B(2, StrainOf(c.m_openingCall));
    }
  }
  if (hcp >= lo) {
    // The ceilings make the choice depend on the room left. With a 12-14 range, 15 HCP bid 1NT, or
    // 2NT once 1NT is gone; 19 or more bid 3NT.
    if (hcp < 17 && lowest <= B(1, NOTRUMP)) return B(1, NOTRUMP);
    if (hcp < 19 && lowest <= k2NT && hcp >= hi) return k2NT;
    if (hcp >= 19 && lowest <= k3NT) return k3NT;
  }
  if (c.Len(m) >= 5 && c.Legal(B(2, m))) return B(2, m);
  return PASS;
}

// ---------------------------------------------------------------------------------------------
// After a two-over-one response

bool TwoOverOne(C& c) {
  return c.m_call4 < B(1, NOTRUMP) && BID_LEVEL(c.m_call2) == 2 && StrainOf(c.m_call2) != NOTRUMP;
}
std::optional<TCall> LaMajeureTwoOverOne(C& c) {
  const int m = M(c), p = P(c), tp = c.Tp(), hcp = c.Hcp(), lo = NtMin(c), hi = NtMax(c);
  const bool twoLevelM = c.Cheapest(m) <= B(2, SPADES);
  TCall r = PASS;
  // The optional result holds a value on every path, which the caller relies on when it
  // dereferences it without a check.
  if (IsMajor(p) && c.Len(p) >= 3) {
    r = tp < 17 ? B(3, p) : B(4, p);
    if (tp >= 18) r = ShortSuitJump(c, r);
    if (c.Legal(r)) return r;
  }
  for (const int s : {HEARTS, SPADES})
    if (const auto call = NewSuitRule(c, s, 4)) return *call;
  if (c.BalancedHere()) {
    r = PASS;
    if (c.m_call4 == B(1, DIAMONDS) && c.m_call2 == B(2, CLUBS)) {
      if (lo < 14) {
        if (hcp > hi && hcp <= hi + 3)
          r = k2NT;
        else if (hcp >= hi + 4)
          r = k3NT;
      } else {
        if (hcp >= 12 && hcp < lo)
          r = k2NT;
        else if (hcp > hi)
          r = k3NT;
      }
    } else {
      if (hcp >= lo && hcp <= hi)
        r = k2NT;
      else if (hcp > hi)
        r = k3NT;
    }
    if (c.Legal(r)) return r;
  }
  if (IsMajor(m) && twoLevelM && tp >= 18 && c.Len(m) >= 6 && c.Hold(m) >= 0x1800) return B(3, m);
  // The raise appears twice on purpose of order: below 20 points it comes before a new minor,
  // while stronger hands first try the minor and reach the same raise only afterwards.
  if (c.Len(p) >= 4 && tp < 20) {
    r = B(3, p);
    if (tp >= 18) r = ShortSuitJump(c, r);
    if (c.Legal(r)) return r;
  }
  for (const int s : {CLUBS, DIAMONDS})
    if (const auto call = NewSuitRule(c, s, 4)) return *call;
  if (c.Len(p) >= 4) {
    r = B(3, p);
    if (tp >= 18) r = ShortSuitJump(c, r);
    if (c.Legal(r)) return r;
  }
  if (IsMinor(m) && twoLevelM && tp >= 18 && c.Len(m) >= 6 && c.Hold(m) >= 0x1800) return B(3, m);
  if (twoLevelM && tp >= 14 && tp <= 17 && c.Len(m) >= 5) return B(2, m);
  for (int s = CLUBS; s <= SPADES; ++s)
    if (const auto call = NewSuitRule(c, s, 3)) return *call;
  if (IsMajor(m) && c.m_call3 == DOUBLE) return PASS;
  return twoLevelM && c.Len(m) >= 5 ? B(2, m) : PASS;
}
TCall StandardTwoOverOne(C& c) {
  const int m = M(c), p = P(c), tp = c.Tp(), hcp = c.Hcp(), lo = NtMin(c), hi = NtMax(c);
  const bool acol12 = c.Conv().mBiddingSystemIsAcol() && lo == 12;
  TCall r = PASS;
  if (acol12 && c.LL() < 6) {
    int score = 0;
    // A doubleton scores 1 and anything shorter 3, so a score under 2 means at most one doubleton
    // and no singleton. 5-3-3-2 scores 1 and is treated as balanced; 5-4-2-2 scores 2 and goes on
    // to the later rules.
    for (int s = CLUBS; s <= SPADES; ++s) score += c.Len(s) == 2 ? 1 : c.Len(s) <= 1 ? 3 : 0;
    if (score < 2) {
      if (hcp == 15 || hcp == 16) return k2NT;
      if (hcp >= 17 && hcp <= 19) return k3NT;
      if (hcp < 15) {
        if (c.Len(m) >= 5) return c.Cheapest(m);
        for (int s = CLUBS; s <= SPADES; ++s)
          if (c.m_unbidSuits[s] && c.Len(s) >= 4) return c.Cheapest(s);
      }
    }
  }
  if (c.m_call2 == B(2, HEARTS) && c.Len(HEARTS) >= 3) {
    r = tp < 17 ? B(3, HEARTS) : B(4, HEARTS);
    if (c.Legal(r)) {
      const TCall judged = JudgeOnCappedPartner(c, c.PartnerTpMin(), B(4, HEARTS), B(3, HEARTS));
      return judged != NO_CALL ? judged : r;
    }
  }
  if (c.m_call4 == B(1, SPADES) && c.Len(HEARTS) >= 4) {
    r = tp < 20 ? B(2, HEARTS) : B(3, HEARTS);
    if (c.Legal(r)) return r;
  }
  if (c.m_call4 == B(1, DIAMONDS) && tp >= 16)
    for (const int s : {HEARTS, SPADES})
      if (c.Len(s) >= 4 && c.Len(m) <= c.Len(s) + 1) {
        r = tp < 20 ? B(2, s) : B(3, s);
        if (c.Legal(r)) return r;
      }
  if ((hcp < 15 && c.Len(m) >= 6) || (hcp < 17 && lo == 12 && c.Len(m) >= 6)) {
    r = tp < 17 ? B(2, m) : B(3, m);
    if (c.Legal(r)) return r;
  }
  bool ok = !acol12;
  if (c.Len(p) < (hcp < 15 ? 1 : 2)) ok = false;
  // Outside partner's suit, a suit without a stop of 2 is tolerated only when it is at least three
  // cards long. My own suit is tested as well.
  for (int s = CLUBS; s <= SPADES; ++s)
    if (s != p && c.Stop(s) < 2 && c.Len(s) < 3) {
      ok = false;
      break;
    }
  if (ok) {
    if (lo <= 12)
      r = hcp > hi + 3 ? k3NT : hcp > hi ? k2NT : PASS;
    else
      r = hcp < 15 ? k2NT : k3NT;
    if (c.Legal(r)) return r;
  }
  // Suits ranking between partner's and mine can be shown without going past two of my suit. The
  // scan goes downward, so after 1S and 2C hearts are tried before diamonds.
  for (int s = m - 1; s > p; --s)
    if (c.Len(s) >= 5 || (c.Len(s) >= 4 && c.Len(m) <= 6)) {
      r = tp < 20 ? B(2, s) : B(3, s);
      if (c.Legal(r)) return r;
    }
  // Extra strength, or 26 points between the two hands, is needed before showing suits that take
  // the auction higher. Those above partner's are tried at the two level first, then those below
  // mine at the three level.
  if (tp >= 18 || c.CombinedTpMin() >= 26) {
    for (int s = p + 1; s <= SPADES; ++s)
      if (c.m_unbidSuits[s] && s != m && c.Len(s) >= 4 && c.Legal(B(2, s))) return B(2, s);
    for (int s = CLUBS; s < m; ++s)
      if (c.Len(s) >= 4 && c.m_unbidSuits[s] && c.Legal(B(3, s))) return B(3, s);
  }
  if (IsMajor(m) && c.Len(m) >= 6) {
    r = tp < 17 ? B(2, m) : tp <= 19 ? B(3, m) : B(4, m);
    if (c.Legal(r)) return r;
  }
  if (c.Len(p) >= 4) {
    r = tp < 17 ? B(3, p) : B(4, p);
    if (c.Legal(r)) return r;
  }
  if (c.Len(m) >= 6 || (c.Len(m) == 5 && tp < 17)) {
    r = c.Len(m) >= 6 && tp >= 17 ? B(3, m) : B(2, m);
    if (c.Legal(r)) return r;
  }
  if (hcp >= 17 && c.m_lowestLegalBid <= k3NT) return k3NT;
  if (lo == 12 ? (hcp == 15 || hcp == 16) : hcp <= 15)
    if (c.m_lowestLegalBid <= k2NT) return k2NT;
  for (int s = CLUBS; s <= SPADES; ++s)
    if (c.m_unbidSuits[s] && c.Len(s) >= 4) return c.Cheapest(s);
  // The function ends in a bid, not a pass: hands that match nothing above take the cheapest
  // notrump.
  return c.Cheapest(NOTRUMP);
}
// Partner's new suit below game over my three-level preempt forces: the raise with two cards of
// a major, 3NT with the other two suits stopped, the raise of a minor with three cards, else my
// own suit again.
bool NewSuitOverPreempt(C& c) {
  const TCall open = c.m_call4;
  // The call count and the bid checks screen out auctions where the earlier calls are not a
  // three-level opening and a suit answer. The last line then requires partner to be below game:
  // over 3D, 3S qualifies and 4S does not.
  if (c.m_callCount < 4 || open != c.m_openingCall || !IsBid(open) || LevelOf(open) != 3) return false;
  if (StrainOf(open) == NOTRUMP || !IsBid(c.m_call2) || P(c) == NOTRUMP || P(c) == M(c)) return false;
  return c.m_call2 < (IsMinor(P(c)) ? B(5, P(c)) : B(4, P(c)));
}

TCall AnswerNewSuitOverPreempt(C& c) {
  const int m = M(c), p = P(c);
  // Each step needs a legal bid, so a crowded auction drops to the next one. A stop of 1 is enough
  // for 3NT here, and there is no pass because partner's bid is forcing.
  if (IsMajor(p) && c.Len(p) >= 2 && c.Legal(B(4, p))) return B(4, p);
  bool stopped = true;
  for (int s = CLUBS; s <= SPADES; ++s)
    if (s != m && s != p && c.Stop(s) < 1) stopped = false;
  if (stopped && c.Legal(B(3, NOTRUMP))) return B(3, NOTRUMP);
  if (IsMinor(p) && c.Len(p) >= 3 && c.Legal(B(4, p))) return B(4, p);
  return c.Cheapest(m);
}

TCall TwoSuitOverOneSuit(C& c) {
  // Only one level above the cheapest bid, since partner is already at the two level. After 1S and
  // 2H a singleton club could be bid at 3C, so the jump is 4C, still below 4H.
  const TCall jump = c.Cheapest(c.m_shortestSuit) + 16;
  if (c.Conv().mDelayedSplintersIsOn() && c.m_call2 == B(2, HEARTS) && c.Len(HEARTS) >= 4 && c.SL() <= 1 &&
      c.Tp() >= 15 && c.CombinedTpMin() >= 27 && jump < B(4, HEARTS))
    return jump;
  if (c.Conv().BiddingSystemIsLaMajeure()) return *LaMajeureTwoOverOne(c);
  return StandardTwoOverOne(c);
}

}  // namespace tree
}  // namespace openrbd
