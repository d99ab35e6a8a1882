// Advancing partner's call over the opponents' Flannery 2D (hearts and spades): after partner's
// double, 2H, 2S, 3C, or any other call.

#include "flowcharts/conventions/Convres2Tree.h"

using competitive::B;

namespace convres2 {
namespace {

using C = Convres2Compute;

bool PartnerDoubled(C& c) { return c.m_call2 == DOUBLE; }
bool PartnerBid2H(C& c) { return c.m_call2 == B(2, HEARTS); }
bool PartnerBid2S(C& c) { return c.m_call2 == B(2, SPADES); }
// The last test of the chain: whatever is not a double, 2H, 2S or 3C falls through to Flannery3D.
bool PartnerBid3C(C& c) { return c.m_call2 == B(3, CLUBS); }

// The longer minor; clubs on equal length.
int LongerMinor(const C& c) { return c.Len(CLUBS) >= c.Len(DIAMONDS) ? CLUBS : DIAMONDS; }

TCall FlanneryDouble(C& c) {
  const int tp = c.Tp(), d = c.Len(DIAMONDS);
  // Below 10 total points the double is left in, whatever the shape.
  if (tp < 10) return PASS;
  if (c.Stop(HEARTS) >= 2 && c.Stop(SPADES) >= 2 && c.SL() >= 2) return c.Hcp() >= 13 ? B(3, NOTRUMP) : B(2, NOTRUMP);
  if (d >= 4) {
    if (tp >= 19) return B(4, NOTRUMP);
    if (tp < 13) return B(3, DIAMONDS);
    if (c.Ours().mSplintersIsOn()) {
      // Exactly one card is required, so a void does not splinter and goes on to the diamond
      // length test.
      if (c.Len(HEARTS) == 1) return B(3, HEARTS);
      if (c.Len(SPADES) == 1) return B(3, SPADES);
    }
    return d >= 5 ? B(5, DIAMONDS) : B(2, HEARTS);
  }
  // From here diamonds are at most three long. A five-card suit is bid at the same level with 10
  // points or 18; only hands without one use 2H to show 13 or more.
  if (c.Len(SPADES) >= 5) return B(2, SPADES);
  if (c.Len(CLUBS) >= 5) return B(3, CLUBS);
  if (tp >= 13) return B(2, HEARTS);
  return d >= 3 ? B(3, DIAMONDS) : B(2, NOTRUMP);
}

TCall Flannery2H(C& c) {
  const int tp = c.Tp(), s = c.Len(SPADES), m = LongerMinor(c);
  // Notrump comes before the point ranges, so 12 HCP with a heart stopper, no five-card suit and
  // at most three spades bids 3NT.
  if (c.LL() < 5 && c.Stop(HEARTS) >= 2 && s < 4 && c.Hcp() >= 10) return c.Hcp() >= 12 ? B(3, NOTRUMP) : B(2, NOTRUMP);
  if (tp >= 10 && tp <= 12) {
    if (s >= 4) return B(3, SPADES);
    return c.Len(m) >= 4 ? B(4, m) : B(2, NOTRUMP);
  }
  if (tp >= 19) return B(4, NOTRUMP);
  if (tp >= 13) {
    if (s >= 4) return B(4, SPADES);
    return c.Len(m) >= 5 ? B(5, m) : B(3, HEARTS);
  }
  // Fewer than 10 points remain here. The minor may be only three cards long.
  return s >= 4 ? B(2, SPADES) : B(3, m);
}

TCall Flannery2S(C& c) {
  const int tp = c.Tp(), m = LongerMinor(c);
  if (tp < 10) return B(3, m);
  // A five-card minor outranks notrump and a four-card one does not, hence the length tests on
  // both sides of the notrump line.
  const bool fiveCardMinor = c.Len(m) >= 5;
  if (tp <= 12 && fiveCardMinor) return B(4, m);
  if (tp >= 13 && fiveCardMinor) return B(5, m);
  if (c.Hcp() >= 10 && c.Stop(HEARTS) >= 2 && c.Stop(SPADES) >= 1) return c.Hcp() >= 13 ? B(3, NOTRUMP) : B(2, NOTRUMP);
  if (c.Len(m) >= 4) return tp <= 12 ? B(4, m) : B(5, m);
  return tp >= 13 ? B(3, HEARTS) : B(2, NOTRUMP);
}

TCall Flannery3C(C& c) {
  const int cl = c.Len(CLUBS), sh = c.Stop(HEARTS), ss = c.Stop(SPADES);
  // Five-card support bids game before any points are counted.
  if (cl >= 5) return B(5, CLUBS);
  // Bare honours count for nothing; shortness in partner's clubs costs.
  int adjusted = c.Tp();
  for (int s = CLUBS; s <= SPADES; ++s)
    if (c.Len(s) <= 1 && (c.Hold(s) == KING || c.Hold(s) == QUEEN)) adjusted -= c.SHcp(s);
  // A lone king of clubs is charged twice: 14 points lose 3 for the bare honour and 2 for the
  // singleton, leaving 9 and a pass.
  adjusted -= cl == 0 ? 4 : cl == 1 ? 2 : 0;
  // The limit uses the adjusted count, but the raise to 4C looks at the unadjusted points.
  if (adjusted <= 12) return c.Tp() >= 11 && cl >= 4 ? B(4, CLUBS) : PASS;
  if (sh >= 2 && ss >= 2) return B(3, NOTRUMP);
  if (cl >= 4 && c.SL() <= 1) return B(5, CLUBS);
  // A lighter spade holding is accepted only after four clubs with a short suit have gone to 5C.
  if (sh >= 2 && ss >= 1) return B(3, NOTRUMP);
  if (c.Len(DIAMONDS) >= 5) return B(3, DIAMONDS);
  if (sh >= 3 || (c.Len(HEARTS) >= 4 && sh >= 2)) return B(3, HEARTS);
  if (ss >= 2 && c.Len(SPADES) >= 4) return B(3, SPADES);
  if (cl >= 3) return B(5, CLUBS);
  // The same call as the heart-stopper bid above, so 3H does not promise hearts.
  return B(3, HEARTS);
}

TCall Flannery3D(C& c) {
  const int d = c.Len(DIAMONDS);
  if (c.Tp() >= 17) {
    if (d >= 4) return B(5, DIAMONDS);
    if (c.Stop(HEARTS) >= 2 && c.Stop(SPADES) >= 2) return B(3, NOTRUMP);
    // Diamonds are at most three long here, so the suit is clubs or spades.
    if (c.LL() >= 5 && c.m_longestSuit != HEARTS) return c.Cheap(c.m_longestSuit);
    return B(3, HEARTS);
  }
  // Below 17 points length alone decides: three or fewer diamonds pass, four raise once, five bid
  // game.
  if (d == 4) return B(4, DIAMONDS);
  return d >= 5 ? B(5, DIAMONDS) : PASS;
}

// clang-format off
constexpr ChartNode<C> kRows[] = {
  {"FlanneryDefense",  kDecision, PartnerDoubled, "FlanneryDouble", "FlanneryDefense2"},
  {"FlanneryDouble",   kLeaf,     FlanneryDouble},
  {"FlanneryDefense2", kDecision, PartnerBid2H,   "Flannery2H",     "FlanneryDefense3"},
  {"Flannery2H",       kLeaf,     Flannery2H},
  {"FlanneryDefense3", kDecision, PartnerBid2S,   "Flannery2S",     "FlanneryDefense4"},
  {"Flannery2S",       kLeaf,     Flannery2S},
  {"FlanneryDefense4", kDecision, PartnerBid3C,   "Flannery3C",     "Flannery3D"},
  {"Flannery3C",       kLeaf,     Flannery3C},
  {"Flannery3D",       kLeaf,     Flannery3D},
};
// clang-format on

}  // namespace

Rows FlanneryDefenceRows() { return kRows; }

}  // namespace convres2
