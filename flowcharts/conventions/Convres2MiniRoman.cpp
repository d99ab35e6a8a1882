// Mini-Roman 2D (a three-suiter with a short suit): the responder's answer, with or without an
// overcall; the opener's answer to the 2NT ask, to partner's double, or to partner's bid in my
// short suit; and the responder's choice of contract once the short suit is known.

#include "flowcharts/conventions/Convres2Tree.h"

using competitive::B;
using competitive::IsBid;
using competitive::IsMajor;
using competitive::IsMinor;
using competitive::StrainOf;

namespace convres2 {
namespace {

using C = Convres2Compute;

// ---- responding to the opening ---------------------------------------------------------------

bool Overcalled(C& c) { return IsBid(c.m_call1); }
// Meaningful while m_call1 is a bid; the chart guarantees that by testing Overcalled before any
// row that uses it.
int TheirStrain(const C& c) { return StrainOf(c.m_call1); }

int FourCardSuits(const C& c) {
  int n = 0;
  for (int s = CLUBS; s <= SPADES; ++s) n += c.Len(s) >= 4 ? 1 : 0;
  return n;
}

// With 10 to 12 HCP the shape decides: a 4-4-3-2 hand asks, a 5-3-3-2 hand does not. Both the free
// and the overcalled branch use this test.
bool StrongEnoughToAsk(C& c) {
  if (c.Hcp() >= 13) return true;
  if (c.Hcp() <= 9) return false;
  return FourCardSuits(c) >= 2;
}

// Five or more cards in their suit give no double here; such a hand goes on to the rows below
// MRInt2.
bool PenaltyDouble(C& c) {
  const int x = TheirStrain(c);
  // Suit overcalls from 3D up are left to MRIntHighLevel, which doubles them on four or more
  // cards.
  if (x != NOTRUMP && c.m_call1 >= B(3, DIAMONDS)) return false;
  if (c.Hcp() < 6) return false;
  return x == NOTRUMP || c.Len(x) == 3 || c.Len(x) == 4;
}

// Below 2NT the 2NT ask is still a legal bid, so the low branch may offer it.
bool LowOvercall(C& c) { return c.m_call1 < B(2, NOTRUMP); }

// Hands worth the ask have already bid 2NT, so two unbid four-card suits here mean 6 to 9 HCP.
TCall MRIntLowLevel2(C& c) {
  if (c.Hcp() < 6) return PASS;
  int unbidFours = 0;
  for (int s = CLUBS; s <= SPADES; ++s) unbidFours += c.Unbid(s) && c.Len(s) >= 4 ? 1 : 0;
  if (unbidFours < 2) return PASS;
  // Spades come first when they can be shown at the two level, for instance over 2H; otherwise the
  // search below starts from clubs at the three level.
  if (c.Cheap(SPADES) == B(2, SPADES) && c.Len(SPADES) >= 4) return B(2, SPADES);
  for (int s : {CLUBS, DIAMONDS, HEARTS})
    if (c.Len(s) >= 4) return B(3, s);
  return PASS;
}

// A notrump overcall arrives here only with fewer than 6 HCP, because PenaltyDouble takes the
// stronger hands.
TCall MRIntHighLevel(C& c) {
  const int x = TheirStrain(c);
  if (x == NOTRUMP || c.Hcp() < 6) return PASS;
  if (c.Len(x) >= 4 && c.m_call1 >= B(3, DIAMONDS)) return DOUBLE;
  // Bidding a suit of our own needs 10 HCP and at most a singleton in theirs; with more of their
  // cards the hand defends.
  if (c.Hcp() < 10 || c.Len(x) >= 2) return PASS;
  if (FourCardSuits(c) < 2) return PASS;
  // Upward from the suit above theirs, clubs after spades, back to theirs.
  for (int s = (x + 1) % 4; s != x; s = (s + 1) % 4)
    if (c.Len(s) >= 4 && c.Cheap(s) <= B(4, SPADES)) return c.Cheap(s);
  return PASS;
}

// The hand was not worth asking: at most 9 HCP, or 10 to 12 without two four-card suits. The tests
// run in order of preference, so each relies on the earlier ones having failed.
TCall MiniRoman3(C& c) {
  const int cl = c.Len(CLUBS), d = c.Len(DIAMONDS), h = c.Len(HEARTS), s = c.Len(SPADES);
  if (h >= 4) return B(2, HEARTS);
  if (s >= 4) return B(2, SPADES);
  if (h >= 3 && s >= 2) return B(2, HEARTS);
  if (s >= 3 && h == 2) return B(2, SPADES);
  // Nine cards in the minors outrank a three-card major whose partner suit is short: 3-1-4-5 in
  // either major order bids 3C. It also precedes the diamond pass, so four clubs and six diamonds
  // bid 3C.
  if (cl >= 4 && d >= 4 && cl + d >= 9) return B(3, CLUBS);
  if (h >= 3) return B(2, HEARTS);
  if (s >= 3) return B(2, SPADES);
  // Neither major has three cards now, so six diamonds are content to play partner's 2D.
  if (d >= 6) return PASS;
  // With both majors at two cards or fewer and diamonds at five or fewer, clubs hold at least
  // four.
  if (cl >= 6 || (cl >= 3 && d >= 3)) return B(3, CLUBS);
  return h >= 2 ? B(2, HEARTS) : B(2, SPADES);
}

// ---- the opener's answer ---------------------------------------------------------------------

// The next bid: the lowest legal bid, clubs of the next level in place of notrump.
TCall NextBid(const C& c) {
  // Over 3S the lowest legal bid is 3NT, so the answer becomes 4C. Anything that is not a bid is
  // returned unchanged.
  const TCall lowest = c.m_lowestLegalBid;
  return IsBid(lowest) && StrainOf(lowest) == NOTRUMP ? c.Cheap(CLUBS) : lowest;
}

bool PartnerAsked(C& c) { return c.m_call2 == B(2, NOTRUMP); }
bool PartnerDoubled(C& c) { return c.m_call2 == DOUBLE; }

// Undisturbed, the answer names the short suit itself. After an enemy bid, a double says their
// strain is not my short suit and the next bid up says it is: over 3H with short hearts, 3S.
TCall MiniRomanResponse2NT(C& c) {
  const int s = c.m_shortestSuit;
  if (!IsBid(c.m_call1)) return c.Cheap(s);
  if (StrainOf(c.m_call1) != s) return DOUBLE;
  // Once they reach 4S the lowest legal bid is 4NT, and the short suit is no longer shown. Over 4H
  // the answer 4S is still given.
  if (c.m_lowestLegalBid > B(4, SPADES)) return PASS;
  return NextBid(c);
}

TCall MiniRomanResponseDouble(C& c) {
  const int s = c.m_shortestSuit;
  if (IsBid(c.m_call1)) return StrainOf(c.m_call1) == s ? PASS : DOUBLE;
  if (IsBid(c.m_call3) && StrainOf(c.m_call3) == s) return NextBid(c);
  return PASS;
}

// Partner's suit is corrected only when it hits my short suit: 2H with short hearts becomes 2S,
// and 2S with short spades becomes 3C.
TCall MiniRomanResponse3(C& c) {
  if (IsBid(c.m_call1)) return PASS;
  if (!IsBid(c.m_call2) || StrainOf(c.m_call2) == NOTRUMP) return PASS;
  return StrainOf(c.m_call2) == c.m_shortestSuit ? NextBid(c) : PASS;
}

// ---- the responder's placement ---------------------------------------------------------------

int Combined(const C& c, int s) { return c.m_combinedLengths[s].min; }

// Any call of our side so far forcing to game.
bool OurSideForcedToGame(const C& c) {
  // Calls alternate between the sides, so those with the parity of my coming call are ours: with
  // six calls made, indexes 0, 2 and 4.
  for (int i = c.m_callCount % 2; i < c.m_callCount; i += 2)
    if (c.mInfoAt(i).m_GameForcing) return true;
  return false;
}

// Here z is partner's short suit, and the lengths compared are the guaranteed combined minimums.
// An eight-card major fit comes first; equal major fits go to hearts, while nine spades against
// eight hearts choose spades.
int TrumpStrain(const C& c, int z) {
  int t = NOTRUMP;
  if (z != SPADES && Combined(c, SPADES) >= 8) t = SPADES;
  if (z != HEARTS && Combined(c, HEARTS) >= 8)
    return t == SPADES && Combined(c, SPADES) > Combined(c, HEARTS) ? SPADES : HEARTS;
  if (t != NOTRUMP) return t;
  const int stop = c.Stop(z);
  if (z != DIAMONDS && Combined(c, DIAMONDS) >= 9 && stop < 3) return DIAMONDS;
  if (z != CLUBS && Combined(c, CLUBS) >= 9 && stop < 3) return CLUBS;
  // A doubtful stopper in the short suit makes even an eight-card minor fit better than notrump; a
  // stop value of 2 counts as doubtful with fewer than three cards there.
  if (stop < 2 || (stop == 2 && c.Len(z) < 3)) {
    if (Combined(c, CLUBS) >= 8) return CLUBS;
    if (Combined(c, DIAMONDS) >= 8) return DIAMONDS;
  }
  return NOTRUMP;
}

// The short suit is read from partner's shown lengths, as the suit whose maximum is below two;
// without one there is no basis for placing the contract.
TCall MiniRomanRebid(C& c) {
  int z = -1;
  for (int s = CLUBS; s <= SPADES; ++s)
    if (c.m_partnerLengths[s].max < 2) z = s;
  if (z < 0) return PASS;
  const int t = TrumpStrain(c, z);
  if (OurSideForcedToGame(c)) {
    // A combined maximum of 32 rules out slam, so the forced game is bid directly.
    if (c.m_combinedTp.max <= 32) return t == NOTRUMP ? B(3, NOTRUMP) : IsMajor(t) ? B(4, t) : B(5, t);
    // With slam possible, a cheap bid in the strain keeps the auction low. Notrump at 3NT is
    // excluded because it would sound final, so it moves on to 4NT.
    if (c.Cheap(t) < B(4, HEARTS) && c.Cheap(t) != B(3, NOTRUMP)) return c.Cheap(t);
    return c.m_lowestLegalBid <= B(4, NOTRUMP) ? B(4, NOTRUMP) : B(6, t);
  }
  const int tp = c.CombinedTp();
  // The game thresholds rise with the tricks needed and fall with trump length: 23 points in a
  // major, 25 in a minor with nine trumps, 26 with eight.
  if (tp >= 23 && IsMajor(t)) return B(4, t);
  if (c.CombinedHcp() >= 24 && t == NOTRUMP && c.Stop(z) >= 2) return B(3, NOTRUMP);
  if (tp >= 25 && IsMinor(t) && Combined(c, t) >= 9) return B(5, t);
  if (tp >= 26 && IsMinor(t) && Combined(c, t) >= 8) return B(5, t);
  return c.Cheap(t);
}

// clang-format off
constexpr ChartNode<C> kRows[] = {
  {"MiniRoman",               kDecision, Overcalled,        "MiniRomanInterference",   "MiniRoman2"},
  {"MiniRomanInterference",   kDecision, PenaltyDouble,     "Double",                  "MRInt2"},
  {"Double",                  kConstant, DOUBLE},
  {"MRInt2",                  kDecision, LowOvercall,       "MRIntLowLevel",           "MRIntHighLevel"},
  {"MRIntLowLevel",           kDecision, StrongEnoughToAsk, "2NT",                     "MRIntLowLevel2"},
  {"2NT",                     kConstant, B(2, NOTRUMP)},
  {"MRIntLowLevel2",          kLeaf,     MRIntLowLevel2},
  {"MRIntHighLevel",          kLeaf,     MRIntHighLevel},
  {"MiniRoman2",              kDecision, StrongEnoughToAsk, "2NT",                     "MiniRoman3"},
  {"MiniRoman3",              kLeaf,     MiniRoman3},
  {"MiniRomanResponse",       kDecision, PartnerAsked,      "MiniRomanResponse2NT",    "MiniRomanResponse2"},
  {"MiniRomanResponse2NT",    kLeaf,     MiniRomanResponse2NT},
  {"MiniRomanResponse2",      kDecision, PartnerDoubled,    "MiniRomanResponseDouble", "MiniRomanResponse3"},
  {"MiniRomanResponseDouble", kLeaf,     MiniRomanResponseDouble},
  {"MiniRomanResponse3",      kLeaf,     MiniRomanResponse3},
  {"MiniRomanRebid",          kLeaf,     MiniRomanRebid},
};
// clang-format on

}  // namespace

// MiniRoman, MiniRomanResponse and MiniRomanRebid are the entry rows; no row here leads to them.
// Rows name their successors as strings, so a renamed row needs its references changed too.
Rows MiniRomanRows() { return kRows; }

}  // namespace convres2
