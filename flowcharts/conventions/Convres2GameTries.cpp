// Game tries after my raise of partner's major (long-suit tries, short-suit tries and the relay
// that asks for the short suit), and the answers to partner's Western and Eastern cue bids of
// the opponents' suit, with the re-cue that follows mine.

#include "flowcharts/conventions/Convres2Tree.h"

using competitive::B;
using competitive::IsBid;
using competitive::StrainOf;

namespace convres2 {
namespace {

using C = Convres2Compute;

// Answers partner's game tries and cue bids in their suit. The two game-try leaves weigh strength
// against the suit partner named and stop at three, bid game or, for short suits, relay and show
// shortness. The cue-bid entries split on a stopper or on shape and then bid notrump by point
// ranges or a suit. Western without a stopper and Eastern with an unbalanced hand share one leaf,
// NoStopperAnswer.
bool BothKindsOfTries(const C& c) { return c.Ours().mLongSuitGameTriesAreOn() && c.Ours().mShortSuitGameTriesAreOn(); }
bool AtTheTopOfMyRange(const C& c) { return c.Hcp() == c.m_myShownHcp.max; }
// With a shown maximum of 10, 8 HCP are medium; 25 combined points are enough by themselves.
bool Medium(const C& c) { return c.Hcp() >= c.m_myShownHcp.max - 2 || c.CombinedTp() >= 25; }

// ---- game tries ------------------------------------------------------------------------------

TCall LongSuitGameTry(C& c) {
  // My own previous call was the raise, so its strain is the trump suit.
  const int t = StrainOf(c.m_call4);
  int s = StrainOf(c.m_call2);
  if (c.CombinedTp() >= 26 || AtTheTopOfMyRange(c)) return B(4, t);
  // With both kinds of tries, 2NT over the heart raise is the spade try.
  if (BothKindsOfTries(c) && c.m_call4 == B(2, HEARTS) && c.m_call2 == B(2, NOTRUMP)) s = SPADES;
  if (s == NOTRUMP) return B(3, t);
  if (c.HasAce(s) || c.HasKing(s) || c.Len(s) <= 1) return B(4, t);
  // Suits with the ace, the king or fewer than two cards have returned, so this means a doubleton
  // or the queen.
  if (Medium(c)) return c.Len(s) <= 2 || (c.Hold(s) & QUEEN) ? B(4, t) : B(3, t);
  return B(3, t);
}

// My short suit after partner's answer to my relay; clubs is 3S over a spade raise when 3C is
// gone, and a shortage in the trumps shows as the other major's 3H.
TCall ShowShortSuit(const C& c, int major) {
  const int s = c.m_shortestSuit;
  if (!IsBid(c.m_call1)) {
    if (s == CLUBS) return c.m_lowestLegalBid <= B(3, CLUBS) ? B(3, CLUBS) : B(3, SPADES);
    if (s == DIAMONDS) return B(3, DIAMONDS);
    return B(3, HEARTS);
  }
  if (B(3, s) >= c.m_lowestLegalBid && s < major) return B(3, s);
  return StrainOf(c.m_call1) == s ? B(4, major) : PASS;
}

TCall ShortSuitGameTry(C& c) {
  const int m = StrainOf(c.m_openingCall);
  // Comes before the range tests, so the shortage is shown whatever the strength.
  if (c.m_code2 == 166) return ShowShortSuit(c, m);
  if (BothKindsOfTries(c)) {
    if (!IsBid(c.m_call1)) {
      // When both kinds of tries are on, the next step up is the relay asking where the shortage
      // is: 2NT over 2S, or 3C over 2NT.
      if (c.m_call4 == B(2, HEARTS) && c.m_call2 == B(2, SPADES)) return B(2, NOTRUMP);
      if (c.m_call4 == B(2, SPADES) && c.m_call2 == B(2, NOTRUMP)) return B(3, CLUBS);
    } else {
      return c.CombinedTp() >= 26 || AtTheTopOfMyRange(c) ? B(4, m) : PASS;
    }
  }
  int s = StrainOf(c.m_call2);
  // An answer in the trump suit cannot name its own shortage, so it is turned back into the suit
  // that ShowShortSuit codes that way.
  if (c.m_code4 == 166) {
    if (c.m_call4 == B(3, CLUBS) && s == SPADES && m == SPADES) s = CLUBS;
    if (c.m_call4 == B(2, NOTRUMP) && s == HEARTS && m == HEARTS) s = SPADES;
  }
  if (c.CombinedTp() >= 26 || AtTheTopOfMyRange(c)) return B(4, m);
  // Ace, king or queen opposite the shortage holds a medium hand back; with J-x-x there it bids
  // game.
  if (Medium(c) && (s == NOTRUMP || (c.Hold(s) & (ACE | KING | QUEEN)) == 0)) return B(4, m);
  return B(3, m) >= c.m_lowestLegalBid ? B(3, m) : PASS;
}

// ---- Western and Eastern cue bids ------------------------------------------------------------

bool StopperInTheirSuit(C& c) { return c.Stop(StrainOf(c.m_call2)) >= 2; }

// A six-card major is accepted only without a singleton and when it can no longer be bid below
// 3NT. A singleton passes with 2 points in it, with a five-card longest suit and under four cards
// in their suit, or with 4-4-4-1.
bool WesternNotrump(C& c) {
  if (c.LL() > 6) return false;
  if (c.m_longerMajorLength == 6 && (c.SL() < 2 || c.Cheap(c.m_longerMajor) < B(3, NOTRUMP))) return false;
  if (c.SL() == 0) return false;
  if (c.SL() == 1)
    return c.SHcp(c.m_shortestSuit) >= 2 || (c.LL() == 5 && c.Len(StrainOf(c.m_call2)) < 4) || c.LL() == 4;
  return true;
}

// Stricter than the Western test: no six-card major, and a singleton needs 2 points in it and no
// five-card major.
bool EasternNotrump(C& c) {
  if (c.LL() > 6 || c.m_longerMajorLength > 5 || c.SL() == 0) return false;
  if (c.SL() == 1) return c.m_longerMajorLength < 5 && c.SHcp(c.m_shortestSuit) >= 2;
  return true;
}

TCall WesternCueStopperBalanced(C& c) {
  const TCall n = c.Cheap(NOTRUMP);
  if (c.Hcp() >= 20) return B(6, NOTRUMP);
  if (c.Hcp() >= 18) return B(4, NOTRUMP);
  // From 15 to 17 HCP the hand jumps to 3NT if 2NT or less was available. Otherwise it raises the
  // cue bid one level, so 3S becomes 4S.
  if (c.Hcp() >= 15) return n <= B(2, NOTRUMP) ? B(3, NOTRUMP) : c.m_call2 + 16;
  return n;
}

TCall EasternCueBalanced(C& c) {
  if (c.Hcp() <= 14) return c.Cheap(NOTRUMP);
  if (c.Hcp() <= 17) return c.m_lowestLegalBid <= B(2, NOTRUMP) ? B(3, NOTRUMP) : c.m_call2 + 16;
  return c.Hcp() <= 19 ? B(4, NOTRUMP) : B(6, NOTRUMP);
}

TCall WesternCueStopperUnbalanced(C& c) {
  const int l = c.m_longestSuit;
  const TCall cheapest = c.Cheap(l);
  // Passes when the longest suit cannot be bid at game level or below.
  if ((cheapest > B(4, l) && competitive::IsMajor(l)) || cheapest > B(5, l)) return PASS;
  if (c.LL() >= 6) return c.Tp() >= 19 ? B(6, l) : cheapest;
  for (int s = CLUBS; s <= SPADES; ++s)
    if (c.Unbid(s) && c.Len(s) >= 4) return c.Cheap(s);
  return cheapest;
}

TCall NoStopperAnswer(C& c) {
  const int o = StrainOf(c.m_call4);
  // Majors come first, and the 4H limit keeps a spade suit from being shown at the four level.
  for (int s : {HEARTS, SPADES})
    if (c.Unbid(s) && c.Len(s) >= 4 && c.Cheap(s) <= B(4, HEARTS)) return c.Cheap(s);
  // An opponent's bid has relieved me of the duty to answer, so only an unbid major is worth
  // showing over it.
  if (IsBid(c.m_call1)) return PASS;
  if (c.Len(o) >= 6) return c.Cheap(o);
  for (int s : {CLUBS, DIAMONDS})
    if (c.Unbid(s) && c.Len(s) >= 4) return c.Cheap(s);
  return c.Cheap(o);
}

// The judge compares 4NT with 6NT first; the 16-point limit decides only when it gives no verdict.
TCall EastWestRecue(C& c) {
  const int declarer = c.mBiddingSituation().mFindDeclarer(NOTRUMP, PartnershipOf(c.m_me));
  const TCall judged = c.mBiddingSituation().mJudgeTwoCalls(c.m_specialCodes, B(4, NOTRUMP), declarer, 0, 0,
                                                            B(6, NOTRUMP), declarer, 0, 0, NO_CALL);
  if (judged != NO_CALL) return judged;
  return c.Hcp() >= 16 ? B(6, NOTRUMP) : B(4, NOTRUMP);
}

// clang-format off
constexpr ChartNode<C> kRows[] = {
  {"LongSuitGameTry",             kLeaf,     LongSuitGameTry},
  {"ShortSuitGameTry",            kLeaf,     ShortSuitGameTry},
  {"WesternCue",                  kDecision, StopperInTheirSuit, "WesternCueStopper",         "WesternCueNoStopper"},
  {"WesternCueStopper",           kDecision, WesternNotrump,     "WesternCueStopperBalanced", "WesternCueStopperUnbalanced"},
  {"WesternCueStopperBalanced",   kLeaf,     WesternCueStopperBalanced},
  {"WesternCueStopperUnbalanced", kLeaf,     WesternCueStopperUnbalanced},
  {"WesternCueNoStopper",         kLeaf,     NoStopperAnswer},
  {"EasternCue",                  kDecision, EasternNotrump,     "EasternCueBalanced",        "EasternCueUnbalanced"},
  {"EasternCueBalanced",          kLeaf,     EasternCueBalanced},
  {"EasternCueUnbalanced",        kLeaf,     NoStopperAnswer},
  {"EastWestRecue",               kLeaf,     EastWestRecue},
};
// clang-format on

}  // namespace

Rows GameTryRows() { return kRows; }

}  // namespace convres2
