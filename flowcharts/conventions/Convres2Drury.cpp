// Two-way Drury: the opener's rebid (sign-off, a game try in the side suit that needs most
// help, game, or three of the major with a strong hand) and the Drury bidder's answer to the
// game try; the take-out 4NT answered and continued; and the natural 4NT, left or bid past by
// judgement.

#include <algorithm>

#include "flowcharts/conventions/Convres2Tree.h"

using competitive::B;
using competitive::IsMinor;
using competitive::IsSuitBid;
using competitive::StrainOf;

namespace convres2 {
namespace {

using C = Convres2Compute;

// ---- two-way Drury ---------------------------------------------------------------------------

// Losers of a side suit in half losers, as far as the honours cover them.
int HalfLosers(const C& c, int s) {
  const int hold = c.Hold(s), len = c.Len(s);
  const bool a = hold & ACE, k = hold & KING, q = hold & QUEEN, j = hold & JACK, t = hold & TEN;
  int x = std::min(2 * len, 6);
  if (a) {
    x -= 2;
    if (k) {
      x -= 2;
      if (q) x = 0;
    } else if (q) {
      x -= 1;
      if (j || t) x -= 1;
    }
  } else if (k) {
    x -= 1;
    if (q) {
      x -= 1;
      if (j)
        x = 2;
      else if (t)
        x -= 1;
    } else if (j) {
      x -= 1;
    }
  } else if (len >= 3 && q && j) {
    x -= 2;
  } else if (len >= 3 && q && t) {
    x -= 1;
  }
  return x;
}

// Points less the honours that short suits make worth little.
int AdjustedPoints(const C& c, int t) {
  int a = c.Tp();
  if (c.m_call2 == B(2, DIAMONDS) && (c.Hold(t) & JACK)) a -= 1;
  for (int s = CLUBS; s <= SPADES; ++s) {
    const int len = c.Len(s), hcp = c.SHcp(s), hold = c.Hold(s);
    if (len == 2) a -= (hold & QUEEN ? 1 : 0) + (hold & JACK ? 1 : 0) + (hcp >= 6 ? 1 : 0);
    if (len == 1 && hcp >= 1) a -= 1;
    if (len == 3 && hcp >= 8) a -= 1;
  }
  return a;
}

TCall TwoWayDrury(C& c) {
  const int t = StrainOf(c.m_call4), tp = c.Tp(), h = c.Hcp();
  if (tp <= 13 || (h <= 11 && tp <= 15)) return B(2, t);
  if (tp <= 15) {
    int best = CLUBS, most = 0;
    for (int s = CLUBS; s <= SPADES; ++s)
      if (s != t && HalfLosers(c, s) > most) {
        best = s;
        most = HalfLosers(c, s);
      }
    return B(IsMinor(best) ? 3 : 2, best);
  }
  if (tp <= 18 || (tp == 19 && h <= 15)) return B(4, t);
  return AdjustedPoints(c, t) >= 19 ? B(3, t) : B(4, t);
}

TCall DruryGameTry(C& c) {
  const int t = StrainOf(c.m_call6), h = c.Hcp(), top = c.m_myShownHcp.max, combined = c.CombinedTp();
  if (combined >= 26) return B(4, t);
  if (h == top && c.Len(t) >= 4) return B(4, t);
  if (!IsSuitBid(c.m_call2)) return B(3, t);
  const int g = StrainOf(c.m_call2);
  if (c.HasAce(g) || c.HasKing(g) || c.Len(g) <= 1) return B(4, t);
  if (h >= top - 2 || combined >= 25) return c.Len(g) <= 2 || (c.Hold(g) & QUEEN) ? B(4, t) : B(3, t);
  return B(3, t);
}

// ---- 4NT -------------------------------------------------------------------------------------

TCall FourNTTakeout(C& c) {
  int a = CLUBS;
  const int b = DIAMONDS;
  const int theirSpades = c.mShownHand(c.m_lho).m_Length[SPADES].min + c.mShownHand(c.m_rho).m_Length[SPADES].min;
  if (theirSpades >= 8) {
    const int cl = c.Len(CLUBS), d = c.Len(DIAMONDS);
    if (cl >= 5 && d < 5 && (cl >= 6 || d <= 2)) a = HEARTS;
    if (c.Len(HEARTS) <= 2 && c.m_partnerLengths[DIAMONDS].min < 5 && cl >= 3) return c.Cheap(CLUBS);
  }
  int pick = a;
  if (c.Len(b) != c.Len(a))
    pick = c.Len(b) > c.Len(a) ? b : a;
  else if (c.SHcp(b) > c.SHcp(a))
    pick = b;
  return c.Cheap(pick);
}

TCall FourNTTakeoutRebid(C& c) {
  if (IsSuitBid(c.m_call2)) {
    const int s = StrainOf(c.m_call2);
    if (c.Len(s) >= 5) return c.m_ptX2 >= 22 ? B(6, s) : PASS;
  }
  return c.m_lowestLegalBid;
}

TCall FourNTToPlay(C& c) {
  const int me = c.m_me, partner = c.m_partner;
  const TCall j = c.mBiddingSituation().mJudgeSixCalls(
      c.m_specialCodes, B(4, NOTRUMP), partner, 0, 0, B(5, CLUBS), me, 0, 0, B(5, DIAMONDS), me, 0, 0, B(6, CLUBS), me,
      0, 0, B(6, DIAMONDS), me, 0, 0, B(6, NOTRUMP), partner, 0, 0, NO_CALL);
  // Partner's own 4NT stands when I pass.
  return j == NO_CALL || j == c.m_call2 ? PASS : j;
}

// clang-format off
constexpr ChartNode<C> kRows[] = {
  {"TwoWayDrury",        kLeaf, TwoWayDrury},
  {"DruryGameTry",       kLeaf, DruryGameTry},
  {"FourNTTakeout",      kLeaf, FourNTTakeout},
  {"FourNTTakeoutRebid", kLeaf, FourNTTakeoutRebid},
  {"FourNTToPlay",       kLeaf, FourNTToPlay},
};
// clang-format on

}  // namespace

Rows DruryRows() { return kRows; }

}  // namespace convres2
