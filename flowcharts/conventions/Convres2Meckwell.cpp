// Delayed splinters (the answer to partner's splinter raise of my suit, and the continuation of
// a splinter auction with a major fit) and the Meckwell defence to 1NT: the advances of
// partner's double, of his minor-and-major and both-minors bids, of his pass-or-correct 2H and
// of his both-majors bid, and the doubler's rebid over partner's relay.

#include "flowcharts/conventions/Convres2Tree.h"

using competitive::B;
using competitive::IsBid;
using competitive::IsSuitBid;
using competitive::StrainOf;

namespace convres2 {
namespace {

using C = Convres2Compute;

// Chooses calls in delayed splinter auctions and in the advances of a defence to 1NT; each chart
// row is a leaf of its own, with no tests between them. The splinter leaves revalue the hand or
// look for a fit and a shown shortage, and both consult JudgeGameOrSlam before settling between
// game, a control bid, 4NT or slam. The defensive leaves work mainly from suit lengths, with
// points deciding raises and ties.
bool HoldsTop(const C& c, int s) { return c.HasAce(s) || c.HasKing(s); }

// Four or six of the trumps, as the judge chooses (NO_CALL when it does not).
TCall JudgeGameOrSlam(const C& c, int t) {
  // Both contracts are played by the same declarer, so the judge weighs only the level.
  const int d = c.Declarer(t);
  return c.mBiddingSituation().mJudgeTwoCalls(c.m_specialCodes, B(4, t), d, 0, 0, B(6, t), d, 0, 0, NO_CALL);
}

// ---- delayed splinters -----------------------------------------------------------------------

int SplinterPoints(const C& c, int s, int t) {
  // Counts what still works opposite partner's short suit: king, queen and jack there lose their
  // points, the ace keeps its 4. For example, 14 HCP with the king in that suit, the trump queen
  // and a doubleton queen-jack elsewhere give 14 - 3 - 1 - 1 = 9, before anything is added for
  // shortness.
  int p = c.Hcp();
  const int short_ = c.Hold(s), trumps = c.Hold(t);
  p -= (short_ & KING ? 3 : 0) + (short_ & QUEEN ? 2 : 0) + (short_ & JACK ? 1 : 0);
  p -= (trumps & JACK ? 1 : 0) + (trumps & QUEEN ? 1 : 0);
  for (int x = CLUBS; x <= SPADES; ++x) {
    if (x == s || x == t) continue;
    const int len = c.Len(x), hold = c.Hold(x);
    const bool k = hold & KING, q = hold & QUEEN, j = hold & JACK;
    if (len == 1) p += 1;
    if (len == 0) p += 2;
    // Each pair among king, queen and jack in a doubleton costs a point, as does a queen with no
    // other honour beside it.
    if (len == 2) p -= (k && q) + (q && j) + (k && j) + (q && c.SHcp(x) == 2);
  }
  return p;
}

int TrumpLosers(const C& c, int t) {
  const int shown = c.m_myShownLengths[t].min, len = c.Len(t), hcp = c.SHcp(t);
  if (shown == 4) {
    if (len == 4 && hcp <= 1) return 2;
    if (len == 4 && hcp <= 3) return 1;
    return hcp <= 2 ? 1 : 0;
  }
  if (shown == 3) return hcp <= 1 ? 1 : 0;
  if (len == 5 && hcp <= 1) return 2;
  return len == 5 && hcp <= 4 ? 1 : 0;
}

TCall DelayedSplinter(C& c) {
  const int s = StrainOf(c.m_call2), t = StrainOf(c.m_call4), tMin = c.m_myShownTp.min;
  const int p = SplinterPoints(c, s, t);
  const TCall r = JudgeGameOrSlam(c, t);
  const bool judgedSlam = r == B(6, t);
  // A hand within 2 points of its shown minimum stops at game unless the judge wants slam: with a
  // minimum of 11, that is 13 or less.
  if (p <= tMin + 2 && !judgedSlam) return B(4, t);
  // Counts the side suits of two or more cards with neither ace nor king, the ones where a control
  // is missing.
  int n = 0;
  for (int x = CLUBS; x <= SPADES; ++x)
    if (x != s && x != t && c.Len(x) >= 2 && !HoldsTop(c, x)) ++n;
  bool slam = p >= tMin + 5 || judgedSlam;
  if (!slam) {
    int l = (c.HasAce(s) ? 0 : 1) + TrumpLosers(c, t);
    for (int x = CLUBS; x <= SPADES; ++x)
      if (x != s && x != t) {
        const int hold = c.Hold(x);
        // Every card in a side suit is a loser except its ace, king and queen, so K-x-x counts
        // two.
        l += c.Len(x) - (hold & ACE ? 1 : 0) - (hold & KING ? 1 : 0) - (hold & QUEEN ? 1 : 0);
      }
    const int partnerMin = c.m_partnerTp.min;
    // Each 4 points of partner's minimum cover one loser, and a remainder of 2 or 3 covers one
    // more: 14 points cover four, 13 cover three.
    l -= partnerMin / 4 + (partnerMin % 4 >= 2 ? 1 : 0);
    // A low shown minimum forgives one uncontrolled suit, and the reduced count also applies to
    // the 4NT test below.
    if (tMin < 10) n -= 1;
    slam = l <= 1 || (l == 2 && p >= 13) || (l == 2 && n <= 0);
  }
  if (!slam) return B(4, t);
  if (n <= 0) return B(4, NOTRUMP);
  // Over 4H there is no side suit left to bid below the trumps, so a control bid would go past
  // 4NT.
  if (c.m_lowestLegalBid == B(4, t) && t == SPADES) return B(4, NOTRUMP);
  if (s == HEARTS) return B(4, NOTRUMP);
  // Starts with the suit above partner's shortage; the remainder wraps spades round to clubs. With
  // clubs short and spades as trumps it tries diamonds, then hearts.
  for (int x = (s + 1) % 4; x < t; ++x)
    if (HoldsTop(c, x) || c.Len(x) <= 1) return c.Cheap(x);
  if (t == HEARTS && s != SPADES && HoldsTop(c, SPADES)) return B(4, SPADES);
  return c.Len(SPADES) <= 1 ? B(4, SPADES) : B(4, NOTRUMP);
}

// Shown lengths are trusted before the Fit estimate, and spades win if both majors qualify because
// the later pass of the loop overwrites. With no shortage shown on either side the hand just bids
// game.
TCall SplinterRebid(C& c) {
  int t = -1;
  for (int s : {HEARTS, SPADES})
    if (c.m_combinedShownLengths[s].min >= 8) t = s;
  if (t < 0)
    for (int s : {HEARTS, SPADES})
      if (c.Fit(s) >= 8) t = s;
  if (t < 0) return c.Fit(HEARTS) >= c.Fit(SPADES) ? B(4, HEARTS) : B(4, SPADES);
  bool shortness = false;
  for (int s = CLUBS; s <= SPADES; ++s)
    if (s != t && (c.m_myShownLengths[s].max <= 1 || c.m_partnerLengths[s].max <= 1)) shortness = true;
  if (!shortness) return B(4, t);
  const int q = IsBid(c.m_call2) ? StrainOf(c.m_call2) : -1;
  const TCall r = JudgeGameOrSlam(c, t);
  if (q == t && r != B(6, t)) return PASS;
  // The suit of the first call of the opener's partner.
  int o = -1;
  // The opener's partner speaks two calls after the opening, which gives the strain of his first
  // call if it was a bid.
  for (int i = 0; i + 2 < c.m_callCount; ++i)
    if (c.mCallAt(i) == c.m_openingCall) {
      if (IsBid(c.mCallAt(i + 2))) o = StrainOf(c.mCallAt(i + 2));
      break;
    }
  for (int s = CLUBS; s <= SPADES; ++s) {
    if (s == t || s == q || s == o) continue;
    // A control in the suit asks with 4NT, or goes straight to six of the trumps once partner has
    // bid beyond 4NT.
    if (HoldsTop(c, s) || c.Len(s) <= 1) return c.m_call2 > B(4, NOTRUMP) ? B(6, t) : B(4, NOTRUMP);
    return c.m_call2 > B(4, t) ? B(5, t) : B(4, t);
  }
  return B(4, t);
}

// ---- Meckwell --------------------------------------------------------------------------------

TCall MeckwellDouble(C& c) {
  const int s = c.m_longestSuit;
  // A six-card suit needs a Hon of 3 and a seven-card suit 2, each beside a singleton or void; all
  // other hands relay with 2C.
  if (c.LL() >= 6 && s != CLUBS && c.SL() <= 1 && c.Hon(s) + c.LL() >= 9) return B(2, s);
  return B(2, CLUBS);
}

TCall MeckwellMinorMajor(C& c) {
  if (!IsSuitBid(c.m_call2)) return PASS;
  const int m = StrainOf(c.m_call2), len = c.Len(m), tp = c.Tp();
  const bool bothMajors = c.Len(HEARTS) >= 3 && c.Len(SPADES) >= 3;
  // Three cards raise with 10 points and four already with 7; weaker hands pass in the fit.
  if (len >= 3) return (len >= 4 && tp >= 7) || tp >= 10 ? B(3, m) : PASS;
  // With at most one card in the minor the hand must run, so no points are required for a six-card
  // suit.
  if (len <= 1) {
    if (bothMajors) return B(2, HEARTS);
    if (c.Len(SPADES) >= 6) return B(2, SPADES);
    if (m == CLUBS && c.Len(DIAMONDS) >= 6) return B(2, DIAMONDS);
    return B(2, HEARTS);
  }
  // A doubleton is playable, so leaving it takes three cards in both majors, or a six-card suit
  // with 9 points.
  if (bothMajors) return B(2, HEARTS);
  if (c.Len(SPADES) >= 6 && tp >= 9) return B(2, SPADES);
  if (m == CLUBS && c.Len(DIAMONDS) >= 6 && tp >= 9) return B(2, DIAMONDS);
  return PASS;
}

TCall MeckwellBothMinors(C& c) {
  const int cl = c.Len(CLUBS), d = c.Len(DIAMONDS);
  if (cl != d) return cl > d ? B(3, CLUBS) : B(3, DIAMONDS);
  return c.SHcp(CLUBS) >= c.SHcp(DIAMONDS) ? B(3, CLUBS) : B(3, DIAMONDS);
}

// Six-card minors come before the two majors, but five-card minors come after them: 4-4 in the
// majors with five clubs bids 2H.
TCall MeckwellDblPuppet(C& c) {
  const int cl = c.Len(CLUBS), d = c.Len(DIAMONDS);
  if (cl >= 6) return PASS;
  if (d >= 6) return B(2, DIAMONDS);
  if (c.Len(HEARTS) >= 4 && c.Len(SPADES) >= 4) return B(2, HEARTS);
  if (cl == 5) return PASS;
  if (d == 5) return B(2, DIAMONDS);
  return B(2, NOTRUMP);
}

TCall MeckwellMajorAsk(C& c) { return c.Len(HEARTS) >= 4 ? PASS : B(2, SPADES); }

TCall MeckwellBothMajors(C& c) {
  const int m = c.m_longerMajor, tp = c.Tp();
  if (c.m_longerMajorLength >= 4 && tp >= 10) {
    // Partner's bid was in hearts, so he declares there, while spades would be first bid by me.
    const int d = m == HEARTS ? c.m_partner : c.m_me;
    const TCall j =
        c.mBiddingSituation().mJudgeTwoCalls(c.m_specialCodes, B(2, m), d, 0, 0, B(4, m), d, 0, 0, NO_CALL);
    if (j == B(4, HEARTS) || j == B(4, SPADES)) return j;
    // Without a verdict 13 points bid game. Any other hand in this branch invites, even if the
    // judge preferred the two level.
    return j == NO_CALL && tp >= 13 ? B(4, m) : B(3, m);
  }
  const int h = c.Len(HEARTS), s = c.Len(SPADES);
  if (h != s) return h > s ? PASS : B(2, SPADES);
  // With equal lengths hearts have 2 points in hand: 3 against 5 in spades still passes, 3 against
  // 6 corrects to 2S.
  return c.SHcp(HEARTS) + 2 >= c.SHcp(SPADES) ? PASS : B(2, SPADES);
}

// clang-format off
constexpr ChartNode<C> kRows[] = {
  {"DelayedSplinter",    kLeaf, DelayedSplinter},
  {"SplinterRebid",      kLeaf, SplinterRebid},
  {"MeckwellDouble",     kLeaf, MeckwellDouble},
  {"MeckwellMinorMajor", kLeaf, MeckwellMinorMajor},
  {"MeckwellBothMinors", kLeaf, MeckwellBothMinors},
  {"MeckwellDblPuppet",  kLeaf, MeckwellDblPuppet},
  {"MeckwellMajorAsk",   kLeaf, MeckwellMajorAsk},
  {"MeckwellBothMajors", kLeaf, MeckwellBothMajors},
};
// clang-format on

}  // namespace

Rows MeckwellRows() { return kRows; }

}  // namespace convres2
