// The 2NT opener's answers to the relay bidder's minor-suit slam tries after 2NT-3S-3NT: the
// choice of slam over 5NT, the answers to 4NT with both minors and to four of a short major, and
// the answer to four of a six-card minor, with a cue bid of an ace where cue bids are played.

#include <algorithm>

#include "flowcharts/conventions/Convres2Tree.h"

using competitive::B;
using competitive::StrainOf;

namespace convres2 {
namespace {

using C = Convres2Compute;

// The minor to play: the longer, on equal length the one with as many HCP as the other.
int ChosenMinor(const C& c) {
  if (c.Len(CLUBS) != c.Len(DIAMONDS)) return c.Len(CLUBS) > c.Len(DIAMONDS) ? CLUBS : DIAMONDS;
  return c.SHcp(CLUBS) >= c.SHcp(DIAMONDS) ? CLUBS : DIAMONDS;
}

// Points for the honours held in a suit, by the weights of the ace, king, queen and jack.
int HonourWeight(const C& c, int s, int ace, int king, int queen, int jack) {
  const int hold = c.Hold(s);
  return (hold & ACE ? ace : 0) + (hold & KING ? king : 0) + (hold & QUEEN ? queen : 0) + (hold & JACK ? jack : 0);
}

// My values above those my 2NT has shown, with the shorter minor's length.
int SlamFit(const C& c) {
  const int extra = c.Hcp() - c.m_myShownHcp.min;
  return extra + 2 * std::min(c.Len(CLUBS), c.Len(DIAMONDS)) - 8;
}

TCall PickAMinorSlam(C& c) { return B(6, ChosenMinor(c)); }

TCall BothMinorsSlamInvite(C& c) {
  const int me = c.m_me;
  const TCall j = c.mBiddingSituation().mJudgeSixCalls(
      c.m_specialCodes, B(4, NOTRUMP), me, 0, 0, B(5, CLUBS), me, 0, 0, B(5, DIAMONDS), me, 0, 0, B(6, CLUBS), me, 0,
      0, B(6, DIAMONDS), me, 0, 0, B(6, NOTRUMP), me, 0, 0, NO_CALL);
  // Partner's own 4NT stands when I pass.
  if (j != NO_CALL) return j == c.m_call2 ? PASS : j;
  if (c.Len(CLUBS) < 4 && c.Len(DIAMONDS) < 4) return PASS;
  const int w = HonourWeight(c, HEARTS, 0, 3, 2, 1) + HonourWeight(c, SPADES, 0, 3, 2, 1);
  const bool majorsSafe = c.Stop(SPADES) >= 3 && c.Stop(HEARTS) >= 3;
  if (c.SL() == 3 && (majorsSafe || w >= 7)) return PASS;
  if (majorsSafe && w >= 7) return PASS;
  const int f = SlamFit(c);
  return B(f < 2 && w - f > 4 ? 5 : 6, ChosenMinor(c));
}

TCall BothMinorsSlamInviteShortMajor(C& c) {
  const int me = c.m_me, h = StrainOf(c.m_call2), o = 5 - h;
  const TCall j = c.mBiddingSituation().mJudgeFiveCalls(c.m_specialCodes, B(4, NOTRUMP), me, 0, 0, B(5, CLUBS), me, 0,
                                                        0, B(5, DIAMONDS), me, 0, 0, B(6, CLUBS), me, 0, 0,
                                                        B(6, DIAMONDS), me, 0, 0, NO_CALL);
  if (j != NO_CALL) return j;
  if (c.Len(CLUBS) < 4 && c.Len(DIAMONDS) < 4 && c.Stop(h) >= 3) return B(4, NOTRUMP);
  if (c.SL() == 3 && c.Stop(h) >= 3) return B(4, NOTRUMP);
  const int w = HonourWeight(c, h, 2, 6, 4, 2) + HonourWeight(c, o, 0, 3, 2, 1);
  const int f = SlamFit(c);
  return B(f < 2 && w - f > 7 ? 5 : 6, ChosenMinor(c));
}

TCall SlamInv4Minor(C& c) {
  const int m = StrainOf(c.m_call2);
  bool othersSafe = true;
  for (int s = CLUBS; s <= SPADES; ++s)
    if (s != m && c.Stop(s) < 3) othersSafe = false;
  if (c.Len(m) <= 2 && othersSafe) return B(4, NOTRUMP);
  if (c.Len(m) == 3) {
    const int me = c.m_me, partner = c.m_partner;
    const TCall j = c.mBiddingSituation().mJudgeThreeCalls(c.m_specialCodes, B(4, NOTRUMP), me, 0, 0, B(5, m),
                                                           partner, 0, 0, B(6, m), partner, 0, 0, NO_CALL);
    if (j == B(4, NOTRUMP)) return j;
  }
  int k = HonourWeight(c, m, 1, 1, 1, 0);
  for (int s = CLUBS; s <= SPADES; ++s) k += HonourWeight(c, s, 2, 2, 0, 0);
  const int v = c.Hcp() - c.m_myShownHcp.min + 2 * c.Len(m) + k - 13;
  if (v < 3) return B(5, m);
  if (c.Ours().mCuebidsConventionIsOn())
    for (int s = m + 1; s <= SPADES; ++s)
      if (c.HasAce(s)) return B(4, s);
  return B(6, m);
}

// clang-format off
constexpr ChartNode<C> kRows[] = {
  {"PickAMinorSlam",                 kLeaf, PickAMinorSlam},
  {"BothMinorsSlamInvite",           kLeaf, BothMinorsSlamInvite},
  {"BothMinorsSlamInviteShortMajor", kLeaf, BothMinorsSlamInviteShortMajor},
  {"SlamInv4Minor",                  kLeaf, SlamInv4Minor},
};
// clang-format on

}  // namespace

Rows MinorSlamRows() { return kRows; }

}  // namespace convres2
