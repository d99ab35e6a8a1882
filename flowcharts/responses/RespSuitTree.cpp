// The compute tree of the chart that answers partner's opening suit bid: the tests and leaves of
// every branch (one-level openings with and without interference, two-level openings by system,
// weak twos, strong 2C, three-level preempts) and the node table that joins them.

#include "flowcharts/responses/RespSuitTree.h"

#include <algorithm>

#include "bidding/BiddingSituation.h"

namespace respsuit {
namespace {

using C = RespSuitCompute;

// A bid is a number, level times 16 plus strain: 2NT is 2 * 16 + 4 = 36. Adding 16 to a bid
// therefore raises it one level in the same strain, masking with 15 gives the strain back, and
// comparing two bids compares their rank in the auction.
constexpr TCall k1NT = 20, k2NT = 36, k3NT = 52, k4NT = 68, k2H = 34, k4H = 66;

bool IsMinor(int s) { return s <= DIAMONDS; }
// Meaningful for a major only; a minor also comes back as hearts, so callers must have checked the
// opening first.
int OtherMajor(int s) { return s == HEARTS ? SPADES : HEARTS; }
int AcesIn(int hold) { return (hold & ACE) ? 1 : 0; }

// The game contract in a suit: five of a minor, four of a major.
TCall GameIn(int s) { return IsMinor(s) ? BID(5, s) : BID(4, s); }

// ---------------------------------------------------------------------------------------------
// Root and conventional jumps over a one-level opening

bool OneLevelOpening(C& c) { return c.m_openingCall < k1NT; }

// Accepts 13 to 17 Tp (15 at most under LaMajeure) with four cards in O() and SL() of 0 or 1 over
// a major opening. Hands of 12 Hcp or more skip the middle block; lighter ones must prove there
// that their points are working.
bool CheckSplinter(C& c) {
  const int o = c.O();
  if (!c.Conv().mSplintersIsOn() || !c.MajorOpening() || c.Tp() < 13 || c.Tp() > 17) return false;
  if (c.Hcp() < 12) {
    // Short honours are not worth their points for a splinter.
    int d = 0;
    // d counts points that lose value in short suits: one for a singleton with any points, one for
    // each king, queen or jack in a doubleton. With 11 Hcp, a singleton queen and a king-jack
    // doubleton give d = 3, and 11 - 3 = 8 is below 10, so the hand is turned down.
    for (int s = CLUBS; s <= SPADES; ++s) {
      if (c.Len(s) == 1 && c.SuitHcp(s) >= 1) ++d;
      if (c.Len(s) == 2) d += ((c.Hold(s) & KING) != 0) + ((c.Hold(s) & QUEEN) != 0) + ((c.Hold(s) & JACK) != 0);
    }
    if (c.Hcp() - d < 10) return false;
    // The light hand also needs a control that will take a trick: the king of O(), or an ace in a
    // suit that is not a singleton. A bare ace does not count.
    int a = (c.Hold(o) & KING) ? 1 : 0;
    for (int s = CLUBS; s <= SPADES; ++s)
      if (c.Len(s) != 1) a += AcesIn(c.Hold(s));
    if (a < 1) return false;
  }
  if (c.Len(o) < 4) return false;
  if (c.LaMajeure() && c.Tp() >= 16) return false;
  if (c.SL() > 1) return false;
  // The jump must stay under game. Over 1S with short hearts, 2H (34) + 16 = 50 is below 4S (67),
  // so there is room.
  return c.Cheapest(c.m_shortestSuit) + 16 < BID(4, o);
}

// Searches the suits above O() first and those below it afterwards, so a hand short in two places
// names the higher-ranking side if it has one there.
TCall SplinterBid(C& c) {
  const int o = c.O();
  int suit = -1;
  for (int s = o + 1; s <= SPADES && suit < 0; ++s)
    if (c.Len(s) <= 1) suit = s;
  for (int s = CLUBS; s < o && suit < 0; ++s)
    if (c.Len(s) <= 1) suit = s;
  if (suit < 0) return PASS;  // CheckSplinter guarantees a short suit
  const TCall doubleJump = c.Cheapest(suit) + 32;
  // Two levels above the cheapest bid, or one if two would reach four of O(). Over 1S with short
  // hearts, 2H (34) + 32 = 66 is still below 4S (67), so the call is 4H. If hearts were opened and
  // spades start at 2S (35), 35 + 32 = 67 passes 4H (66), so 3S is bid.
  return doubleJump < BID(4, o) ? doubleJump : c.Cheapest(suit) + 16;
}

// The even-shaped type: 18 or 19 Hcp with a five-card suit other than O().
bool SolowayHandA(C& c) {
  const int o = c.O(), l = c.L();
  if (c.Hcp() < 18 || c.Hcp() > 19 || c.LL() != 5 || l == o || c.Len(o) == 1) return false;
  int fives = 0;
  // Counting comes before the skip, so five cards in O() also raise the count and a hand with two
  // five-card suits fails at the end. The remaining suits need two cards and a Stop of 2 each.
  for (int s = CLUBS; s <= SPADES; ++s) {
    if (c.Len(s) == 5) ++fives;
    if (s == o) continue;
    if (c.Len(s) < 2 || c.Stop(s) < 2) return false;
  }
  return fives == 1 && c.SuitHcp(l) >= 5;
}

// The one-suited type: it has no fit to fall back on, so the suit must be long and strong by
// itself, with SuitHcp of 6 and Hon of 3.
bool SolowayHandB(C& c) {
  const int l = c.L();
  return c.Tp() >= 17 && c.LL() >= 6 && !c.Fit() && c.SuitHcp(l) >= 6 && c.Hon(l) >= 3;
}

// The type with a fit: a five-card side suit of the same strength as in SolowayHandB, plus support
// for partner.
bool SolowayHandC(C& c) {
  if (c.Tp() < 17 || c.LL() != 5) return false;
  int f = -1;
  // Runs from spades down and stops at the first match, so of two five-card side suits the higher
  // one is judged.
  for (int s = SPADES; s >= CLUBS && f < 0; --s)
    if (s != c.O() && c.Len(s) == 5) f = s;
  return f >= 0 && c.Fit() && c.SuitHcp(f) >= 6 && c.Hon(f) >= 3;
}

// Filters by auction and agreement first and by hand last. All three hand types share one bid,
// made by MakeSolowayJS, so a hand needs to match just one of them.
bool CheckSolowayJS(C& c) {
  // The low four bits of a bid are its strain: 1H is 18, and 18 & 15 = 2, which is hearts.
  const int partnerStrain = c.m_call2 & 15;
  if (!c.RhoPassed() || c.m_callCount > 3) return false;
  if (!c.Conv().mJumpShiftsIsSolowayJumpShifts()) return false;
  // When invitational jumps are played, a jump in a suit ranking below partner's has that meaning,
  // so it must not be used for a strong hand here.
  if (c.Conv().mInvitationalThreeLevelJumpsIsOn() && c.L() < partnerStrain) return false;
  if (c.m_call2 > BID(1, SPADES) || c.PartnerMinLen(c.O()) < 2) return false;
  // Bergen raises use 3C and 3D after a major opening, so a jump in a lower suit would be read as
  // a raise.
  if (c.Bergen() && c.PartnerOpenedMajor() && c.L() < partnerStrain) return false;
  return SolowayHandA(c) || SolowayHandB(c) || SolowayHandC(c);
}

TCall MakeSolowayJS(C& c) { return c.Cheapest(c.L()) + 16; }

// No weak double jump shift is ever made; the node stays for its trace line and path letter.
bool CheckWDJS(C&) { return false; }

// Looks for a weak hand with a long suit: at least six cards, no fit, and few points outside the
// suit. The order goes from agreements to room in the auction to the quality of the hand, and a no
// sends the hand on to the ordinary responses.
bool CheckWJS(C& c) {
  const int l = c.L(), o = c.O();
  if (c.m_call2 <= BID(1, SPADES) && l < o && c.Conv().mInvitationalThreeLevelJumpsIsOn() && c.RhoPassed())
    return false;
  // From 6 Tp a major of four or five cards that can still be bid at the one level comes first,
  // because the jump would bury it. A six-card major is not held back by this.
  if (c.Tp() >= 6) {
    if (c.Len(HEARTS) >= 4 && c.Len(HEARTS) <= 5 && c.Cheapest(HEARTS) == BID(1, HEARTS)) return false;
    if (c.Len(SPADES) >= 4 && c.Len(SPADES) <= 5 && c.Cheapest(SPADES) == BID(1, SPADES)) return false;
  }
  if (c.LL() < 6) return false;
  // The jump is given up after a 1NT overcall, and after one that has reached partner's call plus
  // a full level.
  if (c.m_call1 == k1NT || c.m_call1 >= c.m_call2 + 16) return false;
  // One of three reasons is enough for the jump to be weak: the agreement itself, action by RHO,
  // or a hand that has already passed.
  if (!(c.Conv().mJumpShiftsIsWeakJumpShifts() || !c.RhoPassed() || c.PassedHand())) return false;
  if (c.Bergen() && (c.RhoDoubled() || c.m_call1 == BID(1, SPADES)) && l < o) return false;
  const TCall jump = c.Cheapest(l) + 16;
  if (c.Fit() || jump >= k3NT) return false;
  // The suit is no place to play if partner has already shown three cards in it or an opponent
  // four.
  if (c.PartnerMinLen(l) >= 3 || c.mShownHand(c.m_rho).m_Length[l].min >= 4 ||
      c.mShownHand(c.m_lho).m_Length[l].min >= 4)
    return false;
  // side is the strength outside the suit. With 6 Hcp, 4 of them in the suit, side is 2, which
  // still passes after RHO's pass.
  const int side = c.Hcp() - c.SuitHcp(l);
  // Below 2NT the limit depends on RHO: 2 to 6 Hcp with at most 2 outside after a pass, 2 to 7
  // with at most 3 after other calls. Hon plus length must reach 8, so a six-card suit needs Hon
  // of 2.
  if (jump < k2NT) {
    const bool values =
        c.RhoPassed() ? (c.Hcp() >= 2 && c.Hcp() <= 6 && side <= 2) : (c.Hcp() >= 2 && c.Hcp() <= 7 && side <= 3);
    return values && c.Hon(l) + c.LL() >= 8 && c.Hold(l) >= 0x300;
  }
  // At the three level the suit has to carry more: six cards need Hon of 3 or SuitHcp of 5. With
  // seven or more cards Hon of 2 is enough, but the hand then needs at least 3 Hcp.
  if (c.LL() == 6) return c.Hcp() <= 7 && c.Tp() <= 9 && side <= 2 && (c.Hon(l) >= 3 || c.SuitHcp(l) >= 5);
  return c.Hcp() <= 7 && c.Tp() <= 9 && side <= 2 && c.Hcp() >= 3 && c.Hon(l) >= 2;
}

// Names the jump through the level: if the cheapest bid is 1S, BID_LEVEL gives 1 and the call is
// 2S, the same as adding 16.
TCall BidWJS(C& c) { return BID(BID_LEVEL(c.Cheapest(c.L())) + 1, c.L()); }

// Three agreements share this 2D opening, and one answer table serves them all. It is tested
// before the Benjamin and weak-two branches, which would otherwise take the same 2D.
bool CheckMulti(C& c) {
  const sBiddingConventions& cv = c.Conv();
  return c.m_openingCall == BID(2, DIAMONDS) &&
         (cv.mArtificialTwoLevelOpeningsIsMulti() || cv.mArtificialTwoLevelOpeningsIsMiniMulti() ||
          cv.mArtificialTwoLevelOpeningsIsMultiRoman());
}

// Holdings compare as numbers in which a higher card outweighs the lower ones, so at least QUEEN
// means the suit is headed by the queen, king or ace.
bool TopHonourDoubleton(C& c, int s) { return c.Len(s) == 2 && c.Hold(s) >= QUEEN; }

// The fewer cards in the suit, the more Tp the four level needs: 17 with three cards or a
// doubleton headed by a queen or better, 19 with two cards, 21 with one, 23 with none.
bool MultiSupportAtFour(C& c, int s) {
  const int tp = c.Tp();
  if (tp >= 23) return true;
  if (tp >= 21) return c.Len(s) >= 1;
  if (tp >= 19) return c.Len(s) >= 2;
  if (tp >= 17) return c.Len(s) >= 3 || TopHonourDoubleton(c, s);
  return false;
}

// The same scale three points lower at its start: 14 with three cards or a good doubleton, 15 with
// two, 16 with one, 17 with none. A hand of 18 Tp with two small cards supports the suit at three
// but not at four.
bool MultiSupportAtThree(C& c, int s) {
  const int tp = c.Tp();
  if (tp >= 17) return true;
  if (tp == 16) return c.Len(s) >= 1;
  if (tp == 15) return c.Len(s) >= 2;
  if (tp == 14) return c.Len(s) >= 3 || TopHonourDoubleton(c, s);
  return false;
}

// A minor that partner can read as a control: the king without ace and queen, ace and queen
// without the king, or ace and jack without king and queen.
bool MultiMinorControl(int h) {
  // Turned into flags first, so the three holdings below can be written as plain combinations.
  const bool a = h & ACE, k = h & KING, q = h & QUEEN, j = h & JACK;
  return (k && !a && !q) || (a && q && !k) || (a && j && !k && !q);
}

TCall MultiResponse(C& c) {
  const bool h4 = MultiSupportAtFour(c, HEARTS), s4 = MultiSupportAtFour(c, SPADES);
  const bool h3 = MultiSupportAtThree(c, HEARTS), s3 = MultiSupportAtThree(c, SPADES);
  // Game is on opposite either major. The choice between 4C and 4D does not touch the majors; it
  // tells whether one of the minors has the control tested above.
  if (h4 && s4)
    return (MultiMinorControl(c.Hold(CLUBS)) || MultiMinorControl(c.Hold(DIAMONDS))) ? BID(4, CLUBS) : BID(4, DIAMONDS);
  // Too weak for either major at four and for at least one of them at three. With 15 Tp, two
  // hearts and one spade, h3 holds and s3 does not, so the answer is 2S; without h3 it is 2H.
  if (!h4 && !s4 && !(h3 && s3)) return h3 ? BID(2, SPADES) : BID(2, HEARTS);
  // What remains is one major good enough for four, or both good enough for three.
  return k2NT;
}

// Tested ahead of Response1, which leaves these two openings out under the same agreement.
bool CheckBenjamin(C& c) {
  return (c.m_openingCall == BID(2, CLUBS) || c.m_openingCall == BID(2, DIAMONDS)) &&
         c.Conv().mTwoLevelOpeningsIsBenjamin();
}
// CheckBenjamin has limited the opening to 2C or 2D, so a no here means 2C.
bool Benjamin1(C& c) { return c.m_openingCall == BID(2, DIAMONDS); }
bool IsLaMajeure(C& c) { return c.LaMajeure(); }

// Sorted by the number of aces. A long, strong suit takes priority with none or one; from two aces
// on the count alone decides, up to 7NT with four.
TCall BenjaminLM5e2D(C& c) {
  const int aces = c.Aces();
  if (aces == 0) {
    // Clubs are missing from this list because 3C is an answer for one ace further down.
    for (int s : {DIAMONDS, HEARTS, SPADES})
      if (c.Len(s) >= 6 && c.Hold(s) >= 0xC00) return BID(3, s);
    // Two kings lift the hand even with few points: no ace, two kings and 7 Hcp give 2NT, while
    // one king and 7 Hcp give 2H.
    return (c.Hcp() < 8 && c.Kings() < 2) ? BID(2, HEARTS) : k2NT;
  }
  if (aces == 1) {
    for (int s = CLUBS; s <= SPADES; ++s)
      if (c.Len(s) >= 6 && c.Hold(s) >= 0x1D00) return BID(4, s);
    // With one ace and no suit to show, 8 Hcp is the dividing line between 2S and 3C.
    return c.Hcp() < 8 ? BID(2, SPADES) : BID(3, CLUBS);
  }
  if (aces == 2) return k3NT;
  return aces == 3 ? k4NT : BID(7, NOTRUMP);
}

// The Acol-style answer to a Benjamin two-bid: the first long suit from spades down.
TCall BenjaminLongSuit(C& c, TCall weak, bool majorsAtTwo) {
  // The caller's weak answer comes before any look at the suits, so a six-card suit with 6 Hcp
  // stays hidden.
  if (c.Hcp() <= 6) return weak;
  // Exactly 7 Hcp must make up for the missing point with a sixth card; 8 or more need five cards.
  const int need = c.Hcp() == 7 ? 6 : 5;
  for (int s = SPADES; s >= CLUBS; --s) {
    if (c.Len(s) < need) continue;
    // Spades fit at the two level over both openings. Hearts do so only after 2C: over 2D the bid
    // of 2H is the weak answer, so BenjaminAcol2D passes false and hearts go to the three level.
    // Diamonds go to three as well, because 2D is the weak answer to 2C.
    if (s == SPADES || (majorsAtTwo && s == HEARTS)) return BID(2, s);
    return BID(3, s);
  }
  // No suit was long enough, so the hand answers in notrump, but not above 3NT.
  return c.Cheapest(NOTRUMP) <= k3NT ? c.Cheapest(NOTRUMP) : PASS;
}

TCall BenjaminAcol2D(C& c) { return BenjaminLongSuit(c, BID(2, HEARTS), false); }

// From 8 Hcp a five-card suit is shown, majors before minors and the lower suit first within each
// pair. A hand of 8 or more without such a suit shares the 2D answer with the weak ones.
TCall BenjaminLM5e2C(C& c) {
  if (c.Hcp() >= 8) {
    for (int s : {HEARTS, SPADES})
      if (c.Len(s) >= 5) return BID(2, s);
    for (int s : {CLUBS, DIAMONDS})
      if (c.Len(s) >= 5) return BID(3, s);
  }
  return BID(2, DIAMONDS);
}

TCall BenjaminAcol2C(C& c) { return BenjaminLongSuit(c, BID(2, DIAMONDS), true); }

// ---------------------------------------------------------------------------------------------
// Dispatch of the higher openings, and the one-level responses

bool Response1(C& c) {
  // A yes means a two-level suit opening with natural strength. The exclusions remove Benjamin and
  // weak openings first, and a hand refused here falls through to Response2 and Response3, which
  // then treat it as a strong 2C or a weak two.
  const sBiddingConventions& cv = c.Conv();
  const TCall open = c.m_openingCall;
  if ((open == BID(2, CLUBS) || open == BID(2, DIAMONDS)) && cv.mTwoLevelOpeningsIsBenjamin()) return false;
  if (cv.mTwoLevelOpeningsIsWeakTwos()) return false;
  if ((cv.mTwoLevelOpeningsIsBenjamin() || cv.mArtificialTwoLevelOpeningsIsMulti()) &&
      (open == BID(2, HEARTS) || open == BID(2, SPADES)))
    return false;
  // These systems start at 2D, so their 2C goes on to Response2 and the strong 2C branch.
  if (c.Acol() || c.LaMajeure() || c.ForumD()) return open >= BID(2, DIAMONDS) && open <= BID(2, SPADES);
  return open >= BID(2, CLUBS) && open <= BID(2, SPADES);
}

bool IsAcol(C& c) { return c.Acol(); }

// The order is the rule here: a strong six-card suit of the hand's own, then a shapely raise, then
// a good five-card suit, then 3NT, with 2NT for whatever is left.
TCall Acol2(C& c) {
  const int o = c.O();
  if (c.Len(o) < 3) {
    // O() needs no exclusion in this loop: it has fewer than three cards here and cannot reach
    // six.
    for (int s = CLUBS; s <= SPADES; ++s)
      if (c.Len(s) >= 6 && c.Hold(s) >= 0x1C00) return c.Cheapest(s) + 16;
  }
  bool singletonAce = false;
  // Equality with ACE means the ace is the whole suit, which the raise below treats like a void.
  for (int s = CLUBS; s <= SPADES; ++s)
    if (c.Hold(s) == ACE) singletonAce = true;
  if (c.Len(o) >= 3 && (c.SL() == 0 || singletonAce)) return BID(3, o);
  if (c.m_quality >= 2 && c.LL() >= 5) {
    for (int s = CLUBS; s <= SPADES; ++s) {
      if (s == o || c.Len(s) < 5) continue;
      // Over 2H, spades can go at 2S with m_quality of 2, but clubs start at 3C (48), above 2C
      // (32), and need m_quality of 3.
      if (c.Cheapest(s) <= BID(2, s)) return BID(2, s);
      if (c.m_quality >= 3) return BID(3, s);
    }
  }
  // A middling hand of 10 to 12 Hcp without support or shortage places the contract at once.
  if (c.Len(o) < 3 && c.SL() > 0 && c.Hcp() >= 10 && c.Hcp() <= 12 && !singletonAce) return k3NT;
  return k2NT;
}

bool Response2(C& c) { return c.m_openingCall == BID(2, CLUBS); }
// Reached after Response1 has said no, so a 2D, 2H or 2S opening is treated as a weak two from
// here on.
bool Response3(C& c) { return c.m_openingCall >= BID(2, DIAMONDS) && c.m_openingCall <= BID(2, SPADES); }
bool Response4(C& c) { return c.m_openingCall >= BID(3, CLUBS) && c.m_openingCall <= BID(3, SPADES); }

// Separates the hands that may respond freely from those for which MajorRaiseOrPass is the last
// word.
bool OneX1(C& c) { return c.Tp() >= 5; }

// Handles hands below 5 Tp. Its calls are raises of O() or a pass, so no new suit or notrump can
// promise values the hand does not have.
TCall MajorRaiseOrPass(C& c) {
  const int o = c.O(), lo = c.Len(o);
  const TCall raise = c.Cheapest(o);
  const bool majorOpening1 = c.m_openingCall == BID(1, HEARTS) || c.m_openingCall == BID(1, SPADES);
  const bool uncontested = c.m_call1 < k1NT && c.m_call1 != DOUBLE;
  // Under Bergen four trumps jump two levels on weakness alone: 1S (19) + 32 = 51, which is 3S.
  // With fewer trumps the hand passes.
  if (c.Bergen() && majorOpening1 && uncontested) return lo >= 4 ? c.m_openingCall + 32 : PASS;
  if (c.MajorOpening()) {
    // Below 5 total points the raise competes: over RHO's pass it would tell partner of values the
    // hand has not got, and partner's game tries start from there.
    if (c.m_call1 == PASS) return PASS;
    // Tp plus length must reach 7, so 4 Tp suffice with three trumps and 3 Tp with four. A raise
    // to the three level needs the fourth trump, and SL() above 2 rules the raise out.
    if (lo >= 3 && c.Tp() + lo >= 7 && c.m_call1 != k1NT && (raise < k2NT || (raise < k3NT && lo >= 4)) && c.SL() <= 2)
      return raise;
    // After a 1NT overcall the strength behind partner is known, so just the top of this range
    // with four trumps still competes.
    if (lo >= 4 && c.Tp() == 4 && raise < k2NT && c.m_call1 == k1NT) return raise;
    return PASS;
  }
  // A minor needs five trumps and a sum of 9, for example 4 Tp with five cards. From 2H upward,
  // and below 3H, a sixth trump is required.
  if (lo >= 5 && c.Tp() + lo >= 9 && (raise < k2H || (raise < BID(3, HEARTS) && lo >= 6))) {
    // With inverted raises the two-level raise shows strength, so the weak hand must jump to
    // three. Over 1NT that jump is not made and the hand passes.
    if (c.Conv().mOneMinorThreeMinorIsInvertedRaises() && c.m_call1 <= k1NT && raise < k2H)
      return c.m_call1 == k1NT ? PASS : BID(3, o);
    return raise;
  }
  return PASS;
}

bool OneX2(C& c) { return c.RhoDoubled(); }
bool OneX3(C& c) { return c.Conv().mNegativeDoublesIsOn(); }

bool RhoLowSuitOvercall(C& c) {
  // Calls below 16 are not bids, so a pass or double fails the first test. RHO naming O() is left
  // out too, since that is not a suit of his own to cue-bid.
  return c.m_call1 >= 16 && c.m_call1 <= BID(2, SPADES) && c.RhoStrain() != NOTRUMP && c.RhoStrain() != c.O();
}
bool OneX3b(C& c) { return RhoLowSuitOvercall(c) && c.Conv().mOpponentsSuitCuebiddingIsEasternCuebids(); }
bool OneX3c(C& c) { return RhoLowSuitOvercall(c) && c.Conv().mOpponentsSuitCuebiddingIsWesternCuebids(); }

// The cue-bid here shows a guard: Stop of 2 in RHO's suit, with LL() of at most 5 and SL() of at
// least 2. Below 12 Hcp the 13 Tp count only with three cards in partner's major.
bool OneXCheckEastern(C& c) {
  if (c.Tp() < 13) return false;
  if (c.Hcp() < 12 && !(c.MajorOpening() && c.Len(c.O()) >= 3)) return false;
  return c.LL() <= 5 && c.SL() >= 2 && c.Stop(c.RhoStrain()) >= 2;
}

bool OneXCheckEastern3NT(C& c) {
  return c.Tp() >= 13 && c.LL() <= 5 && c.SL() >= 2 && c.MajorOpening() && c.Len(c.O()) >= 3 &&
         c.Stop(c.RhoStrain()) < 2;
}

// RHO's bid one level up: 2D (33) + 16 = 49, which is 3D. The nodes using this leaf have all
// checked that RHO bid a suit, which matters because the sum makes no sense for a pass or double.
TCall CueBidRhoSuit(C& c) { return c.m_call1 + 16; }

// The reverse of the Eastern test: the values are there but the guard is missing, so Stop must be
// below 2.
bool OneXCheckWestern(C& c) {
  const int o = c.O();
  if (c.Hcp() < 12 || c.Tp() < 13) return false;
  // A known fit plays in the suit instead. Eight combined cards are enough for a major, while a
  // minor needs nine.
  if (c.CombinedMin(o) > (c.MajorOpening() ? 7 : 8)) return false;
  if (c.Stop(c.RhoStrain()) >= 2) return false;
  if (c.LL() > 5 || c.SL() == 0) return false;
  // Two cards are needed in each suit, except that partner's major may be a singleton; a void was
  // already refused above.
  for (int s = CLUBS; s <= SPADES; ++s)
    if (c.Len(s) < 2 && !(c.MajorOpening() && s == o)) return false;
  return true;
}

// Compares numbers, so 2C (32) counts as well as 1NT (20). Lower overcalls, passes and doubles go
// on to the uncontested-style tests at 1X5.
bool OneX4(C& c) { return c.m_call1 >= k1NT; }

// ---------------------------------------------------------------------------------------------
// Interference of 1NT or higher

bool Check1NTOvercall(C& c) {
  // Doubles a strong 1NT: RHO must have shown at least 14 points. The hand needs 8 Hcp or 11 Tp of
  // its own.
  return c.m_call1 == k1NT && c.m_code1 == 8 && c.mShownHand(c.m_rho).m_HCP.min >= 14 && (c.Hcp() >= 8 || c.Tp() >= 11);
}

bool CheckUnusualOverUnusual(C& c) {
  return c.Conv().mTwoSuiterDefenseIsUnusualOverUnusualConvention() &&
         (c.m_openingCall == BID(1, HEARTS) || c.m_openingCall == BID(1, SPADES)) && c.m_call1 == k2NT &&
         c.m_code1 == 22;
}

// Works with the guaranteed minimums of both hands, so a slam is explored on 32 combined Tp and
// eight sure trumps without relying on extras.
bool SlamTest(C& c) { return c.m_combinedTp.min >= 32 && c.CombinedMin(c.O()) >= 8; }

// Answers the two-suited 2NT. Four calls stand for four messages: double for values without a fit,
// the two cue-bids for invitational strength, and direct bids for the rest.
TCall UnusualOverUnusual(C& c) {
  const int o = c.O(), m = OtherMajor(o);
  // Maps a major to the minor two strains below it: 3H (50) - 2 = 48 is 3C, and 3S (51) - 2 = 49
  // is 3D. Hearts are thus shown through clubs, spades through diamonds.
  auto cue = [](int x) { return BID(3, x) - 2; };
  const int tp = c.Tp();
  if (c.CombinedMin(o) < 8) {
    // Without a fit or five cards in the other major there is no suit to show, so strength alone
    // chooses between double and pass.
    if (c.Len(m) < 5) return tp >= 13 ? DOUBLE : PASS;
    if (tp <= 9) return PASS;
    // With 10 to 12 Tp the other major goes through the cue-bid; from 13 it is bid naturally at
    // the three level.
    return tp <= 12 ? cue(m) : BID(3, m);
  }
  if (tp <= 5) return PASS;
  // At 6 or 7 Tp the raise needs some points in the trump suit; from 8 the length is enough.
  if (tp <= 7) return c.SuitHcp(o) == 0 ? PASS : BID(3, o);
  if (tp <= 9) return BID(3, o);
  // With 10 to 12 Tp the fit is shown by the cue-bid, and 13 or more go straight to game.
  return tp <= 12 ? cue(o) : BID(4, o);
}

// One list with two users: the invisible cue-bids act on these codes, and NegDbl2 keeps away from
// them.
bool TwoSuitedCode(int code) { return code == 22 || code == 74 || code == 75 || code == 80; }

bool CheckInvisibleCuebids(C& c) { return c.Conv().mTwoSuiterDefenseIsInvisibleCuebids() && TwoSuitedCode(c.m_code1); }

// An honour counts as a guard when enough small cards protect it: the ace alone, the king with one
// more card, the queen with two, the jack with three. A bare king fails all four tests.
bool StoppedForInvisible(int hold, int len) {
  return hold >= ACE || (hold >= KING && len >= 2) || (hold >= QUEEN && len >= 3) || (hold >= JACK && len >= 4);
}

// First sorts out which suits RHO has shown, then splits by fit and strength. Cue-bids in the
// lower of his suits show partner's suit, those in the higher show the free suit.
TCall InvisibleCuebid(C& c) {
  const int o = c.O();
  const CMeaning& rho = c.mShownHand(c.m_rho);
  bool his[4];
  int k = 0, first = -1, second = -1, freeSuit = -1;
  // Scanning from clubs up makes first the lower of RHO's two suits and second the higher. A suit
  // is his once he has promised four cards there; freeSuit is what is left besides O().
  for (int s = CLUBS; s <= SPADES; ++s) {
    his[s] = rho.m_Length[s].min >= 4;
    if (his[s]) {
      ++k;
      (first < 0 ? first : second) = s;
    } else if (s != o) {
      freeSuit = s;
    }
  }
  // Weak and without a fit: a suit that RHO has not shown may be bid with six cards, and jumped in
  // with seven. Up to 5 Tp even that is too much.
  if (c.CombinedMin(o) < 8 && c.Hcp() <= 9) {
    if (c.Tp() <= 5) return PASS;
    for (int s = CLUBS; s <= SPADES; ++s) {
      if (his[s]) continue;
      if (c.Len(s) >= 7) return c.Cheapest(s) + 16;
      if (c.Len(s) >= 6) return c.Cheapest(s);
    }
    return PASS;
  }
  // From here the hand has at least 10 Hcp, because the block above returned for the weaker ones.
  if (c.CombinedMin(o) < 8) {
    if (k == 2 && freeSuit >= 0 && c.Len(freeSuit) >= 5) return c.Cheapest(second);
    // Notrump needs a guard in each suit RHO has shown. With them the level depends on 12 Hcp;
    // without them the values are shown by a double.
    bool allStopped = true;
    for (int s = CLUBS; s <= SPADES; ++s)
      if (his[s] && !StoppedForInvisible(c.Hold(s), c.Len(s))) allStopped = false;
    if (allStopped) return c.Hcp() <= 12 ? k2NT : k3NT;
    return DOUBLE;
  }
  // With a fit and 13 Tp a shortage in one of RHO's suits is shown by a jump in it, kept below 4H.
  // After a minor opening, a shortage in a suit other than clubs needs 15 Tp, since the jump takes
  // more room.
  if (c.Tp() >= 13) {
    for (int s = CLUBS; s <= SPADES; ++s)
      if (his[s] && c.Len(s) <= 1 && (c.MajorOpening() || s == CLUBS || c.Tp() >= 15) && c.Cheapest(s) + 16 < k4H)
        return c.Cheapest(s) + 16;
  }
  // With 10 Tp or more and a fit, the cue-bid in the lower suit tells partner that this is more
  // than a competitive raise.
  if (c.Tp() >= 10 && first >= 0) return c.Cheapest(first);
  if (c.Tp() <= 5) return PASS;
  // Hands of 6 to 9 Tp raise directly, and a tenth combined trump is worth a level: nine trumps
  // give 2S where ten give 3S.
  return c.CombinedMin(o) < 10 ? c.Cheapest(o) : c.Cheapest(o) + 16;
}

// Covers jumps less than two levels above the opening: over 1H (18) the overcall must be below 50,
// which is 3H. Higher ones go to HighOvercall.
bool DorviCheckWJO(C& c) {
  return c.m_code1 == 21 && c.TheirConv().mWeakJumpOvercallsIsOn() && c.m_call1 < c.m_openingCall + 32;
}

// Doubles for penalty. In negative-double range partner would read the double otherwise, so the
// test first makes sure the overcall lies outside it. Five cards in RHO's suit are enough; four
// need Hon of 3 or SuitHcp of 5.
bool DorviWJO1(C& c) {
  if (c.InNegativeDoubleRange() || !c.RhoBidSuit()) return false;
  const int r = c.RhoStrain();
  return (c.Len(r) == 4 && (c.Hon(r) >= 3 || c.SuitHcp(r) >= 5)) || c.Len(r) >= 5;
}

bool DorviWJO1Old(C& c) { return c.CombinedMin(c.O()) >= 8; }
bool MajorOpeningTest(C& c) { return c.MajorOpening(); }

// Tests run from the top. A hand of 11 Tp or more with just two trumps does not bid game but takes
// the cheapest raise, as the weaker hands do.
TCall DorviWJOMajorFit(C& c) {
  if (c.Tp() >= 18) return k4NT;
  if (c.Tp() >= 11 && c.Len(c.O()) >= 3) return BID(4, c.O());
  return c.Cheapest(c.O());
}

TCall DorviWJOMinorFit(C& c) {
  const int o = c.O(), r = c.RhoStrain();
  if (c.Tp() >= 18) return k4NT;
  // With exactly eight trumps and a guard, notrump needs fewer tricks than five of a minor. 2NT is
  // possible while it is still the cheapest notrump bid; from 12 Hcp the hand bids 3NT.
  if (c.CombinedMin(o) == 8 && c.Stop(r) >= 2) {
    if (c.Hcp() >= 10 && c.Hcp() <= 11 && c.Cheapest(NOTRUMP) == k2NT) return k2NT;
    if (c.Hcp() >= 12) return k3NT;
  }
  // The cue-bid must stay below 3NT so that partner can still choose that contract. It needs a
  // partial guard here, so that 3NT is a real possibility.
  if (c.Hcp() >= 10 && c.Cheapest(r) < k3NT && c.Stop(r) >= 1 && c.SL() >= 2) return c.Cheapest(r);
  // Weaker hands raise if that is possible below 3NT and pass otherwise; stronger ones that found
  // no better call jump to game in the minor.
  if (c.Tp() <= 11) return c.Cheapest(o) < k3NT ? c.Cheapest(o) : PASS;
  return BID(5, o);
}

bool DorviWJO2(C& c) {
  const int l = c.L();
  const TCall bid = c.Cheapest(l);
  if (c.LL() < 5) return false;
  // The price rises with the level: 8 Tp for a bid up to 2S, 10 above it.
  if (bid <= BID(2, SPADES) ? c.Tp() < 8 : c.Tp() < 10) return false;
  if (c.Unbid(l) && bid < k3NT)
    return l >= HEARTS || c.LL() >= 6 || c.Stop(c.RhoStrain()) < 2 || c.SL() <= 1 || c.Hcp() <= 9;
  // Beyond 3NT a new suit must be an unbid major of six cards.
  return c.Unbid(l) && l >= HEARTS && c.LL() >= 6;
}

TCall CheapestInLongest(C& c) { return c.Cheapest(c.L()); }

// 10 or 11 Hcp qualify while 2NT is available. If notrump already starts at the three level, 12
// are needed.
bool DorviWJO3(C& c) {
  return c.Stop(c.RhoStrain()) >= 2 && c.SL() >= 2 && ((c.Hcp() >= 10 && c.Cheapest(NOTRUMP) == k2NT) || c.Hcp() >= 12);
}

TCall DorviWJONTBid(C& c) {
  const int r = c.RhoStrain();
  // Both measures have to stay within 11 for the invitation; a hand of 11 Hcp whose m_ptX2 is
  // higher goes to 3NT.
  if (c.Hcp() <= 11 && c.m_ptX2 <= 11 && c.Cheapest(NOTRUMP) == k2NT) return k2NT;
  // 12 Hcp with just a bare minimum guard also stops at 2NT.
  if (c.Hcp() == 12 && c.Stop(r) == 2 && c.Cheapest(NOTRUMP) == k2NT) return k2NT;
  if (c.Hcp() <= 17) return k3NT;
  // From 18 Hcp slam is in sight. Without the king or ace in RHO's suit the hand cue-bids first;
  // otherwise 6NT is bid up to 21, and beyond that 7NT with the ace.
  if (c.Hold(r) < KING) return c.Cheapest(r);
  if (c.Hcp() <= 21) return BID(6, NOTRUMP);
  return (c.Hold(r) & ACE) ? BID(7, NOTRUMP) : c.Cheapest(r);
}

// Double of a high overcall when the side's strength beats the level (shared by the weak jump
// overcall leaf and HighOvercall).
bool PenaltyEstimate(C& c) {
  // Beating a contract takes 8 - level tricks. The bar is one higher, so against a three-level bid
  // the estimate must reach 6.
  const int level = BID_LEVEL(c.m_call1), r = c.RhoStrain();
  if (r == NOTRUMP) return (c.Hcp() + c.PartnerMinTp()) / 3 >= 9 - level;
  // Integer divisions round down: m_quality of 5 gives 2 and a partner minimum of 13 gives 3. Five
  // cards in RHO's suit add 2, so the sum is 7, just enough against a two-level bid.
  int e = c.m_quality / 2 + c.PartnerMinTp() / 4;
  if (c.Len(r) > 3) e += c.Len(r) - 3;
  return e >= 9 - level;
}

// The last stop after a weak jump overcall, so it has to find a call for the hands that had
// neither fit, suit nor guard.
TCall DorviWJO4(C& c) {
  const int r = c.RhoStrain();
  // True when the hand holds four cards in each unbid suit, which is the shape partner expects
  // opposite a double in negative range.
  bool unbidLong = true;
  for (int s = CLUBS; s <= SPADES; ++s)
    if (c.Unbid(s) && c.Len(s) < 4) unbidLong = false;
  if (unbidLong && c.Tp() >= 11 && c.InNegativeDoubleRange()) return DOUBLE;
  if (r == NOTRUMP) return PenaltyEstimate(c) ? DOUBLE : PASS;
  if (!c.InNegativeDoubleRange() && PenaltyEstimate(c)) return DOUBLE;
  // Up to 13 Tp may pass. Stronger hands cue-bid to keep the auction alive, provided that stays
  // below 4H.
  if (c.Tp() <= 13) return PASS;
  return c.Cheapest(r) < k4H ? c.Cheapest(r) : PASS;
}

// ---------------------------------------------------------------------------------------------
// High overcalls, inverted minor raises and jump shifts

bool HighOvercall(C& c) {
  // With 13 Tp or more the hand goes on to the Constr1 chart to look for its own contract instead
  // of defending.
  if (c.Tp() >= 13) return false;
  if (c.RhoStrain() == NOTRUMP) return PenaltyEstimate(c);
  // A suit overcall in negative-double range is left alone, because a double there has a different
  // meaning. Notrump was settled on the line above and is not affected.
  if (c.InNegativeDoubleRange()) return false;
  return PenaltyEstimate(c);
}

// A major of four cards has priority over raising a minor, so both inverted raises ask this last.
bool UnbidLongMajor(C& c) {
  for (int s : {HEARTS, SPADES})
    if (c.Len(s) > 3 && c.Unbid(s)) return true;
  return false;
}

// The strong half of the inverted raises: 10 Tp or more with four trumps and no major to show.
bool OneX5(C& c) {
  const int o = c.O();
  // If the other minor is longer, even by one card, that suit is bid instead of the raise.
  if (o == DIAMONDS && c.Len(CLUBS) >= c.Len(DIAMONDS) + 1) return false;
  if (o == CLUBS && c.Len(DIAMONDS) >= c.Len(CLUBS) + 1) return false;
  if (!c.Conv().mOneMinorThreeMinorIsInvertedRaises()) return false;
  if (c.Len(o) < 4 || !IsMinor(o)) return false;
  return c.Tp() >= 10 && c.m_call1 <= BID(1, SPADES) && !UnbidLongMajor(c);
}

// At the bottom of the range, with exactly 10 Tp, four trumps and SL() of 2 or more, 1NT describes
// the hand better than a raise that promises more.
TCall StrongMinorRaise(C& c) {
  if (c.Tp() == 10 && c.Len(c.O()) == 4 && c.SL() >= 2) return k1NT;
  return BID(2, c.O());
}

// The weak half: 6 to 9 Tp with five trumps, or four trumps holding at least 5 points. It ends
// where the strong raise begins, so the two tests never accept the same hand.
bool CheckWeakMinorRaise(C& c) {
  const int o = c.O();
  return c.Conv().mOneMinorThreeMinorIsInvertedRaises() && ((c.Len(o) >= 4 && c.SuitHcp(o) >= 5) || c.Len(o) >= 5) &&
         IsMinor(o) && c.Tp() >= 6 && c.Tp() <= 9 && c.m_call1 <= BID(1, SPADES) && !UnbidLongMajor(c);
}

TCall WeakMinorRaise(C& c) {
  // covered means that the suits other than O() all hold some points.
  bool covered = true;
  for (int s = CLUBS; s <= SPADES; ++s)
    if (s != c.O() && c.SuitHcp(s) == 0) covered = false;
  if (c.SL() == 2 && covered) return k1NT;
  // SL() of 3 chooses 1NT without looking at the side suits; SL() of 2 also needs them covered. A
  // shapelier hand makes the weak jump to three.
  if (c.SL() == 3) return k1NT;
  return BID(3, c.O());
}

// Accepts the invitational 3C over 1D: six clubs or more, no four-card major, 11 to 13 Tp and 9 to
// 11 Hcp. The call itself is the constant node 3C.
bool MinorInvJS(C& c) {
  if (!c.Conv().mInvitationalThreeLevelJumpsIsOn() || !c.RhoPassed() || c.m_openingCall != BID(1, DIAMONDS))
    return false;
  if (c.Tp() < 11 || c.Tp() > 13 || c.Hcp() < 9 || c.Hcp() > 11) return false;
  if (c.LL() < 6 || c.L() != CLUBS || c.Len(HEARTS) >= 4 || c.Len(SPADES) >= 4) return false;
  if (c.m_suitPtX2[CLUBS] < 9) return false;
  // At 9 Hcp the suit has to make up the difference, with more than 5 points and Hon of 3 in
  // clubs.
  return c.Hcp() >= 10 || (c.SuitHcp(CLUBS) > 5 && c.Hon(CLUBS) >= 3);
}

// Decides on a jump in a new suit. The agreements that give this jump another meaning are removed
// first; unpassed and passed hands are then judged separately, and within each the system sets the
// demands.
bool Old1X5(C& c) {
  const int o = c.O();
  if (c.Conv().mJumpShiftsIsWeakJumpShifts()) return false;
  // With passed-hand weak jump shifts agreed partner reads a passed hand's jump as 2-5 HCP and
  // passes it: the good passed hand bids its suit without the jump.
  if (c.PassedHand() && c.Conv().mPassedHandWeakJumpShiftsIsOn()) return false;
  if (c.Conv().mInvitationalThreeLevelJumpsIsOn() && c.m_call2 <= BID(1, SPADES) && c.L() < (c.m_call2 & 15) &&
      c.RhoPassed())
    return false;
  // Bergen raises use the jumps over 1S, and over 1H they leave the jump to 2S, so spades are the
  // one suit allowed there.
  if (c.Bergen() && o == SPADES) return false;
  const bool onlySpades = c.Bergen() && o == HEARTS;
  if (!c.PassedHand()) {
    if (c.LaMajeure()) {
      for (int s = CLUBS; s <= SPADES; ++s) {
        if (s == o || (onlySpades && s != SPADES)) continue;
        // Three ways in for LaMajeure: a strong five-card suit with 16 Hcp, a five-card side suit
        // plus four trumps with 18 Tp, or high m_ptX2 with most of it in one suit.
        if ((c.Hold(s) >= 0x1800 && c.Len(s) >= 5 && c.Hcp() >= 16) ||
            (c.Len(o) >= 4 && c.Len(s) >= 5 && c.Tp() >= 18) || (c.m_ptX2 >= 16 && c.m_suitPtX2[s] >= 14))
          return true;
      }
      return false;
    }
    if (c.ForumD()) {
      if (onlySpades && c.L() != SPADES) return false;
      // ForumD asks for 18 Tp and a six-card suit with at least two of the ace, king and queen.
      if (c.Tp() < 18 || c.LL() < 6) return false;
      const int h = c.Hold(c.L());
      return ((h & ACE) != 0) + ((h & KING) != 0) + ((h & QUEEN) != 0) >= 2;
    }
    // The remaining systems need 19 Tp and then one reason to jump: four trumps for a major, six
    // for a minor, or a suit whose m_suitPtX2 reaches 10.
    if (c.Tp() < 19) return false;
    if (onlySpades && c.Len(SPADES) < 4) return false;
    if (c.MajorOpening() && c.Len(o) >= 4) return true;
    if (c.Len(o) >= 6) return true;
    for (int s = CLUBS; s <= SPADES; ++s)
      if (c.m_suitPtX2[s] >= 10) return true;
    // Without such a reason 18 Hcp and an even shape will do, meaning two to five cards in each
    // suit.
    if (c.Hcp() < 18) return false;
    for (int s = CLUBS; s <= SPADES; ++s)
      if (c.Len(s) < 2 || c.Len(s) > 5) return false;
    return true;
  }
  // A passed hand shows a maximum with support. In LaMajeure three cards in an unbid minor are
  // enough to jump in, while a major needs five.
  if (c.LaMajeure()) {
    if (c.Tp() < 12) return false;
    if (c.MajorOpening() && c.Len(o) < 3) return false;
    for (int s = CLUBS; s <= SPADES; ++s) {
      if (onlySpades && s != SPADES) continue;
      if (c.Unbid(s) && c.Len(s) >= 3 && (IsMinor(s) || c.Len(s) >= 5)) return true;
    }
    return false;
  }
  // Elsewhere the passed hand needs 13 Tp and a five-card major to show: spades over 1H, either
  // major over a minor. Over 1S no suit is left that could qualify.
  if (c.Tp() < 13 || o == SPADES) return false;
  if (o == HEARTS) return c.Len(SPADES) >= 5;
  return c.ML() >= 5;
}

// Picks the suit in three rounds: the longest suit above O(), then L() itself, then an unbid
// substitute. The last line turns the jump into a plain bid when the suit is short.
TCall JumpShift(C& c) {
  const int o = c.O();
  auto jump = [&](int s) { return c.Cheapest(s) + 16; };
  if (o == HEARTS && c.Bergen()) return jump(SPADES);
  if (c.LaMajeure()) {
    for (int s : {HEARTS, SPADES})
      if (c.Unbid(s) && c.Len(s) >= 5) return jump(s);
    // Five cards are tried in both minors before four, and four before three; clubs win when both
    // reach the same step.
    for (int need : {5, 4, 3})
      for (int s : {CLUBS, DIAMONDS})
        if (c.Unbid(s) && c.Len(s) >= need) return jump(s);
    return c.Cheapest(o);
  }
  int t = -1;
  const bool longestUnbid = c.Unbid(c.L());
  // The loop does not stop at the first match, so with two equally long suits above O() the higher
  // one is kept.
  if (longestUnbid)
    for (int s = o + 1; s <= SPADES; ++s)
      if (c.Len(s) >= c.LL()) t = s;
  if (t < 0 && longestUnbid) {
    t = c.L();
    // Hearts over 1S are understood as a five-card suit. With four, a minor takes their place:
    // clubs if they have four cards, then diamonds, then the longer of the two.
    if (o == SPADES && t == HEARTS && c.Len(HEARTS) < 5) {
      if (c.Len(CLUBS) >= 4)
        t = CLUBS;
      else if (c.Len(DIAMONDS) >= 4)
        t = DIAMONDS;
      else if (c.Len(CLUBS) != c.Len(DIAMONDS))
        t = c.Len(CLUBS) > c.Len(DIAMONDS) ? CLUBS : DIAMONDS;
      else if (c.SuitHcp(DIAMONDS) > c.SuitHcp(CLUBS) + 1)
        t = DIAMONDS;
      else
        t = CLUBS;
    }
  }
  if (t < 0) {
    // The longest suit has already been bid, so the lowest unbid suit of four cards is used
    // instead.
    for (int s = CLUBS; s <= SPADES && t < 0; ++s)
      if (c.Unbid(s) && c.Len(s) >= 4) t = s;
    if (t < 0) {
      // Nothing unbid has four cards, so the better unbid minor stands in; length decides first,
      // then points, with clubs winning a tie.
      const bool cu = c.Unbid(CLUBS), du = c.Unbid(DIAMONDS);
      if (cu && !du)
        t = CLUBS;
      else if (du && !cu)
        t = DIAMONDS;
      else if (cu && du) {
        if (c.Len(CLUBS) != c.Len(DIAMONDS))
          t = c.Len(CLUBS) > c.Len(DIAMONDS) ? CLUBS : DIAMONDS;
        else
          t = c.SuitHcp(DIAMONDS) > c.SuitHcp(CLUBS) ? DIAMONDS : CLUBS;
      } else {
        return BID(2, DIAMONDS);
      }
    }
  }
  // Four cards or fewer do not justify a jump. Over 1H, four spades are bid as 1S and five as 2S.
  return c.Len(t) <= 4 ? c.Cheapest(t) : jump(t);
}

// ---------------------------------------------------------------------------------------------
// Passed-hand responses, Drury and new suits

bool DrurySetting(C& c) {
  // The three variants differ in the bid, not in when they apply, so CheckDrury asks this common
  // question first.
  const sBiddingConventions& cv = c.Conv();
  return cv.mPassedHandResponsesIsDruryConvention() || cv.mPassedHandResponsesIsReverseDruryConvention() ||
         cv.mPassedHandResponsesIsTwoWayReverseDrury();
}

bool CheckDrury(C& c) {
  if (!DrurySetting(c) || !c.PassedHand() || !c.MajorOpening() || !c.RhoPassed()) return false;
  // Support means three trumps and 10 Tp. In the variants where 2C alone is artificial, a hand
  // with six clubs and 9 Hcp also starts with 2C; the two-way variant does not allow it.
  return (c.Len(c.O()) >= 3 && c.Tp() >= 10) ||
         (!c.Conv().mPassedHandResponsesIsTwoWayReverseDrury() && c.Len(CLUBS) >= 6 && c.Hcp() >= 9);
}

TCall MakeDruryBid(C& c) {
  // The two-way variant separates the lengths: 2D for four trumps or more, 2C for three. With the
  // others both lengths bid 2C.
  return (c.Conv().mPassedHandResponsesIsTwoWayReverseDrury() && c.Len(c.O()) >= 4) ? BID(2, DIAMONDS) : BID(2, CLUBS);
}

// Keeps certain LaMajeure hands out of the one-level suit responses. OneXPass4 and OneXPass5 both
// ask, so an excluded hand passes them and reaches the two-level and notrump tests.
bool LaMajeureExclusions(C& c) {
  if (!c.LaMajeure()) return false;
  const int o = c.O();
  if (c.L() < o && c.LL() >= 5 && c.Hcp() >= 12) return true;
  // This 8 to 10 Hcp shape without a four-card major over 1C is meant for 1NT, which Old1XPassNT3
  // gives it if the shape also fits there.
  if (c.Len(HEARTS) <= 3 && c.Len(SPADES) <= 3 && c.Len(DIAMONDS) <= 4 && c.m_openingCall == BID(1, CLUBS) &&
      c.Hcp() >= 8 && c.Hcp() <= 10)
    return true;
  if (c.Hcp() < 11 || c.Hcp() > 15) return false;
  // An even hand of 11 to 15 Hcp with no four-card major and a queen or better in each side suit.
  // These are the hands the notrump tests and the cue-bid look for.
  for (int s = CLUBS; s <= SPADES; ++s) {
    if (c.Len(s) < 2 || c.Len(s) > 4) return false;
    if (s >= HEARTS && c.Len(s) == 4) return false;
    if (s != o && c.Hold(s) < QUEEN) return false;
  }
  return true;
}

bool OneXPass3(C& c) { return c.MajorOpening(); }

// Finds the longest unbid suit and asks whether it can still be bid at the one level.
bool OneXPass4(C& c) {
  if (LaMajeureExclusions(c)) return false;
  int t = -1, best = 4;
  // best starts at 4, and equal length replaces the earlier find, so t ends as the highest of the
  // longest unbid suits. If that suit is clubs, 1C is below the lowest legal bid and the answer is
  // no.
  for (int s = CLUBS; s <= SPADES; ++s)
    if (c.Unbid(s) && c.Len(s) >= best) {
      t = s;
      best = c.Len(s);
    }
  return t >= 0 && BID(1, t) >= c.m_lowestLegalBid;
}

// Chooses the suit once OneXPass4 has said that one is available. Special cases come first; the
// natural choice at the end bids hearts before spades and keeps 1D for the rest.
TCall OneXPass1Y(C& c) {
  const TCall lowest = c.m_lowestLegalBid;
  // Two five-card majors start with the higher one, so that hearts can be shown later without
  // going past spades.
  if (c.Len(HEARTS) >= 5 && c.Len(SPADES) >= 5) return BID(1, SPADES);
  // Walsh names 1D or 1H without a legality test; after an overcall above them the natural
  // steps below choose instead.
  if (c.Conv().mWalshIsOn() && c.m_openingCall == BID(1, CLUBS) && lowest <= BID(1, DIAMONDS)) {
    // Walsh bids a major before longer diamonds. The exception is a hand of 13 Tp or more with at
    // most four cards in a major, which is strong enough to show the major on the next round.
    if (c.Len(DIAMONDS) >= 5 && c.ML() <= 4 && c.Tp() >= 13) return BID(1, DIAMONDS);
    if (c.ML() >= 4) {
      // Longer spades give 1S; four cards in both majors give 1H.
      const bool spades = c.Len(SPADES) > c.Len(HEARTS) || (c.Len(SPADES) == c.Len(HEARTS) && c.ML() > 4);
      return BID(1, spades ? SPADES : HEARTS);
    }
    return BID(1, DIAMONDS);
  }
  if (c.Len(DIAMONDS) >= c.LL() && lowest <= BID(1, DIAMONDS) && c.LaMajeure()) {
    // A major counts as empty when it has fewer than four cards or no points. If both are empty
    // and the diamonds are strong, the diamonds are bid.
    const bool heartsEmpty = c.Len(HEARTS) < 4 || c.SuitHcp(HEARTS) == 0;
    const bool spadesEmpty = c.Len(SPADES) < 4 || c.SuitHcp(SPADES) == 0;
    if (heartsEmpty && spadesEmpty && c.SuitHcp(DIAMONDS) >= 6) return BID(1, DIAMONDS);
    if (c.Hcp() >= 18) return BID(1, DIAMONDS);
    // A hand below 10 Tp may not get a second chance, so four spades go ahead of five diamonds.
    if (c.Len(SPADES) == 4 && c.Len(DIAMONDS) == 5 && c.Tp() < 10) return BID(1, SPADES);
  }
  // Starting at 4 means that a three-card major can never equal m and be bid by accident.
  int m = 4;
  for (int s = CLUBS; s <= SPADES; ++s)
    if (c.Unbid(s)) m = std::max(m, c.Len(s));
  if (c.Len(HEARTS) == m && lowest <= BID(1, HEARTS)) return BID(1, HEARTS);
  if (c.Len(SPADES) == m) return BID(1, SPADES);
  return BID(1, DIAMONDS);
}

// Catches hands whose longest suit cannot be bid at the one level but which have another suit of
// four cards that can.
bool OneXPass5(C& c) {
  const TCall lowest = c.m_lowestLegalBid;
  if (lowest >= k1NT || LaMajeureExclusions(c)) return false;
  // The strain of the lowest legal bid is where the one level still begins. After 1C and an
  // overcall of 1D the lowest bid is 1H (18), 18 & 15 = 2, so hearts and spades are tried.
  for (int s = lowest & 15; s <= SPADES; ++s)
    if (c.Len(s) >= 4) return true;
  return false;
}

// Bids the cheapest available major of four cards; 1D is left when neither can be bid.
TCall OneXPass4Card(C& c) {
  if (c.Len(HEARTS) >= 4 && c.m_lowestLegalBid <= BID(1, HEARTS)) return BID(1, HEARTS);
  if (c.Len(SPADES) >= 4 && c.m_lowestLegalBid <= BID(1, SPADES)) return BID(1, SPADES);
  return BID(1, DIAMONDS);
}

// The minors that a passed hand keeps for Drury after partner's major.
bool PassedOverForDrury(C& c, int s) {
  if (!(c.PassedHand() && c.MajorOpening() && DrurySetting(c) && c.RhoPassed())) return false;
  // 2D is held back only in the two-way variant, because there MakeDruryBid uses it for four
  // trumps.
  return s == CLUBS || (s == DIAMONDS && c.Conv().mPassedHandResponsesIsTwoWayReverseDrury());
}

// Tests for a new suit at the two level. The strength rules come before the search for a suit, and
// they differ by system, by seat and by what RHO did.
bool OneXPass6(C& c) {
  if (c.Tp() < 10) return false;
  // 10 Tp built mostly on shape are not enough: with 8 Hcp or less an unpassed hand does not go to
  // the two level after a pass.
  if (c.Hcp() <= 8 && !c.PassedHand() && c.RhoPassed()) return false;
  // Where TwoOverOne() holds, the bid over a major shows more, so 12 Hcp or 13 Tp are needed
  // unless RHO has acted.
  if (c.Hcp() < 12 && c.Tp() < 13 && c.TwoOverOne() && c.RhoPassed() && c.m_openingCall >= BID(1, HEARTS)) return false;
  // LaMajeure wants 10 Hcp from an unpassed hand, or 8 with a strong suit of six cards.
  if (c.LaMajeure() && c.Hcp() < 10 && !c.PassedHand() && !(c.Hcp() >= 8 && c.LL() >= 6 && c.Hold(c.L()) >= 0x1800))
    return false;
  for (int s = CLUBS; s <= SPADES; ++s)
    if (c.Unbid(s) && c.Len(s) >= 5 && !PassedOverForDrury(c, s)) return true;
  return false;
}

TCall OneXPass2Y(C& c) {
  // Runs from spades down, so of two equally long suits the higher is bid.
  for (int s = SPADES; s >= CLUBS; --s)
    if (c.Unbid(s) && c.Len(s) == c.LL()) return BID(2, s);
  // Reached when the longest suit is not an unbid one, for example when it is partner's; any unbid
  // five-card suit then serves.
  for (int s = SPADES; s >= CLUBS; --s)
    if (c.Unbid(s) && c.Len(s) >= 5) return BID(2, s);
  return PASS;
}

// ---------------------------------------------------------------------------------------------
// Notrump responses

bool FitRule(C& c) { return c.m_call2 >= BID(1, HEARTS) && c.CombinedMin(c.m_call2 & 15) >= 8; }

// Every suit but the opening one guarded and of two to four cards (the La Majeure notrump shape).
bool LaMajeureNotrumpShape(C& c) {
  for (int s = CLUBS; s <= SPADES; ++s) {
    if (s == c.O()) continue;
    if (c.Hold(s) < QUEEN || c.Len(s) <= 1 || c.Len(s) >= 5) return false;
  }
  return true;
}

// The strain test keeps a notrump overcall out, because there is no suit to guard against and Stop
// needs a suit.
bool RhoBidUnstopped(C& c) { return c.RhoBid() && c.RhoStrain() <= SPADES && c.Stop(c.RhoStrain()) < 2; }

// Tests for 2NT. The shape rules are common to the systems after LaMajeure, and each system then
// sets its own range.
bool OneXPassNT1(C& c) {
  const int o = c.O();
  if (c.Hcp() < 10 || FitRule(c)) return false;
  if (c.LaMajeure()) return LaMajeureNotrumpShape(c) && (c.Hcp() == 11 || c.Hcp() == 12);
  if (RhoBidUnstopped(c)) return false;
  if (c.SL() < 2 || c.LL() > 5) return false;
  for (int s = CLUBS; s <= SPADES; ++s) {
    // A five-card suit is tolerated in one place, the minor that partner opened. A long major or
    // other minor should be bid instead.
    if (c.Len(s) <= 4) continue;
    if (s >= HEARTS || c.m_openingCall != BID(1, s)) return false;
  }
  if (c.ForumD()) {
    if (c.ML() >= 4 && c.Unbid(c.m_longerMajor)) return false;
    return c.Hcp() == 11 || c.Hcp() == 12;
  }
  if (c.Acol()) return c.Hcp() == 11 || c.Hcp() == 12;
  // With the invitational agreement the range is 10 to 12 Hcp. A four-card major that can be bid
  // at the one level comes first, and after a major opening three trumps rule notrump out.
  if (c.Conv().mOneMinorTwoNotrumpIsInvitationalJumpTo2NT()) {
    if (c.SL() < 2 || c.LL() > 4) return false;
    if (c.MajorOpening() && c.RhoPassed() && c.Conv().mJacoby2NTConventionIsOn()) return false;
    for (int s : {HEARTS, SPADES})
      if (c.Len(s) == 4 && BID_LEVEL(c.Cheapest(s)) == 1) return false;
    if (c.MajorOpening() && c.Len(o) >= 3) return false;
    return c.Hcp() <= 12;
  }
  if (c.Hcp() < 11) return false;
  // The range depends on who has acted. An unpassed hand after RHO's pass bids 2NT with 13 to 15
  // Hcp; a passed hand, or one facing interference, with 11 or 12. So 12 Hcp say yes after an
  // overcall and no after a pass.
  const bool unpassedAfterPass = !c.PassedHand() && c.RhoPassed();
  if (c.Hcp() <= 12) return !unpassedAfterPass;
  if (c.Hcp() <= 15) return unpassedAfterPass;
  return false;
}

// Without an overcall 2NT over a major is taken by the Jacoby raise, so a yes leads to
// InventedMinor and the hand bids a minor instead.
bool Natural2NT(C& c) {
  return (c.RhoPassed() || c.RhoDoubled()) && c.MajorOpening() && c.Conv().mJacoby2NTConventionIsOn();
}

// Tests for 3NT, the next range above OneXPassNT1. A known major fit ends it at once, and so does
// Bergen over a major, where BergenRaise has its own use of 3NT.
bool OneXPassNT2(C& c) {
  const int o = c.O();
  if (FitRule(c) || (c.Bergen() && c.m_openingCall >= BID(1, HEARTS))) return false;
  if (c.LaMajeure()) {
    if (!LaMajeureNotrumpShape(c)) return false;
    if (c.MajorOpening() && c.Len(o) >= 3) return false;
    return c.Hcp() >= 13 && c.Hcp() <= 15;
  }
  if (c.Acol()) {
    // Acol and ForumD start at 13 Hcp, right above their 2NT range, which ends at 12.
    if (c.Hcp() < 13 || c.Hcp() > 15 || RhoBidUnstopped(c)) return false;
    return c.SL() >= 2;
  }
  if (c.ForumD()) {
    if (c.Hcp() < 13 || c.Hcp() > 14) return false;
    if (c.RhoBid() && c.RhoStrain() == NOTRUMP) return false;
    if (RhoBidUnstopped(c) || c.SL() < 2) return false;
    return c.ML() < 4;
  }
  if (c.RhoPassed()) {
    if (c.Hcp() < 16 || c.Hcp() > 18 || c.SL() < 2 || c.LL() > 4) return false;
    // After a pass the hand must be flat: no five-card suit, and a doubleton only where partner
    // has promised five cards.
    for (int s = CLUBS; s <= SPADES; ++s)
      if (c.Len(s) == 2 && c.PartnerMinLen(s) < 5) return false;
    return true;
  }
  if (c.RhoDoubled()) return false;
  if (c.Hcp() < 13 || c.Hcp() > 16) return false;
  // After an overcall the range moves down to 13 to 16 Hcp, but RHO's suit must be guarded.
  if (c.RhoStrain() <= SPADES && c.Stop(c.RhoStrain()) < 2) return false;
  return c.SL() >= 2;
}

// Selects a LaMajeure hand of 11 to 15 Hcp that cue-bids over a one-level suit overcall.
bool OneXPassNT3(C& c) {
  if (!c.LaMajeure() || !(c.m_call1 >= 16 && c.m_call1 <= BID(1, SPADES))) return false;
  for (int s = CLUBS; s <= SPADES; ++s) {
    if (s == c.O()) continue;
    if (c.Len(s) < 2 || c.Len(s) > 4) return false;
    // RHO's suit is the one side suit that may lack an honour; the others need a queen or better.
    if (s != c.RhoStrain() && c.Hold(s) < QUEEN) return false;
  }
  return c.Hcp() >= 11 && c.Hcp() <= 15;
}

// Tests for 1NT with 6 to 10 Hcp, or 9 at most in Acol. Interference raises the minimum step by
// step.
bool Old1XPassNT3(C& c) {
  const int o = c.O();
  if (c.LaMajeure() && c.Len(HEARTS) >= 2 && c.Len(HEARTS) <= 3 && c.Len(SPADES) >= 2 && c.Len(SPADES) <= 3 &&
      c.Len(CLUBS) >= 3 && c.Len(CLUBS) <= 4 && c.Len(DIAMONDS) >= 3 && c.Len(DIAMONDS) <= 4 &&
      c.m_openingCall == BID(1, CLUBS) && c.Hcp() >= 8 && c.Hcp() <= 10)
    return true;
  if (c.ForumD() && o == CLUBS && (c.Hcp() < 8 || c.Hcp() > 10)) return false;
  if (c.Hcp() < 6 || c.Hcp() > (c.Acol() ? 9 : 10)) return false;
  // With three cards in partner's major the hand is kept for a raise.
  if ((c.m_openingCall == BID(1, HEARTS) && c.Len(HEARTS) >= 3) ||
      (c.m_openingCall == BID(1, SPADES) && c.Len(SPADES) >= 3))
    return false;
  if (RhoBidUnstopped(c)) return false;
  // Once RHO has acted partner gets another turn, so the minimum 6 Hcp need not speak; 7 are
  // required.
  if (!c.RhoPassed() && c.Hcp() <= 6) return false;
  // Of the hands still here this concerns those with exactly 7 Hcp over a suit overcall. They need
  // Stop of 3, or three cards headed by the king or ace; from 8 Hcp the ordinary guard is enough.
  if (c.RhoBid() && c.RhoStrain() <= SPADES && c.Hcp() <= 7) {
    const int x = c.RhoStrain();
    if (c.Len(x) < 3 && c.Stop(x) < 3) return false;
    if (c.Len(x) >= 3 && c.Hold(x) < KING && c.Stop(x) < 3) return false;
  }
  // A singleton is acceptable in partner's suit and nowhere else.
  for (int s = CLUBS; s <= SPADES; ++s)
    if (s != o && c.Len(s) < 2) return false;
  return true;
}

// Divides what is left: weak hands look for a raise or 1NT, stronger ones for a jump raise or an
// invented minor.
bool OneXPassNT4(C& c) { return c.Tp() <= (c.Acol() ? 9 : 10); }

// Asks for enough trumps to raise to two: three for a major (four in Acol) and four for a minor.
// Under Bergen or inverted raises that call has its own earlier node, so the answer is no.
bool OneXPassNT5(C& c) {
  const int o = c.O();
  if (c.Bergen() && c.m_openingCall >= BID(1, HEARTS)) return false;
  if (c.Conv().mOneMinorThreeMinorIsInvertedRaises() && c.m_openingCall <= BID(1, DIAMONDS)) return false;
  if (c.MajorOpening()) return c.Len(o) >= (c.Acol() ? 4 : 3);
  return c.Len(o) >= 4;
}

// The final leaf for weak hands without a raise, so it must produce a call in each case: 1NT from
// 6 Hcp, or 1D as the ForumD weak answer to 1C, or pass.
TCall OneXPassNT6(C& c) {
  if (c.LaMajeure() && c.m_openingCall == BID(1, CLUBS) && c.Hcp() < 8) return PASS;
  if (c.ForumD() && c.m_openingCall == BID(1, CLUBS) && c.Tp() < 8) return BID(1, DIAMONDS);
  // After interference partner still has a turn, so 7 Hcp or less may pass.
  if (!c.RhoPassed() && c.Hcp() <= 7) return PASS;
  // Notrump over an overcall promises a stopper in the suit overcalled.
  if (RhoBidUnstopped(c)) return PASS;
  return c.Hcp() >= 6 ? k1NT : PASS;
}

// Tests a jump raise in a minor for hands above the single raise. Inverted raises were settled
// earlier, at 1X5, unless RHO went beyond 1S.
bool OneXPassNT7(C& c) {
  const int o = c.O(), lo = c.Len(o);
  if (c.Conv().mOneMinorThreeMinorIsInvertedRaises() && c.m_openingCall <= BID(1, DIAMONDS) &&
      c.m_call1 <= BID(1, SPADES))
    return false;
  if (c.MajorOpening()) return false;
  // The agreements differ in both measures: five trumps with 11 or 12 Tp here, four trumps from 10
  // Tp in Acol, five trumps from 13 Tp elsewhere.
  if (c.LaMajeure() || c.ForumD()) return lo >= 5 && (c.Tp() == 11 || c.Tp() == 12);
  if (c.Acol()) return lo >= 4 && c.Tp() >= 10;
  return lo >= 5 && c.Tp() >= 13;
}

// Picks hands whose value comes from shape: at most 12 Hcp but 13 Tp, with seven trumps and a
// void.
bool CheckTripleMinorRaise(C& c) {
  return c.LaMajeure() && c.Len(c.O()) >= 7 && c.Tp() >= 13 && c.Hcp() <= 12 && IsMinor(c.O()) && c.SL() == 0;
}

TCall FourOfOpening(C& c) { return BID(4, c.O()); }

bool OneXPassNT8(C& c) {
  const TCall open = c.m_openingCall;
  if (c.Conv().mOneMinorThreeMinorIsInvertedRaises() && open == BID(1, CLUBS) && c.Tp() < 13 &&
      c.m_call1 == BID(1, DIAMONDS))
    return true;
  // With five cards in partner's minor and 11 Tp the hand is worth more than 1NT. The no sends it
  // to OneXPassNT9, which can jump in that minor.
  if (c.Tp() >= 11 &&
      ((open == BID(1, CLUBS) && c.Len(CLUBS) >= 5) || (open == BID(1, DIAMONDS) && c.Len(DIAMONDS) >= 5)))
    return false;
  if (c.Hcp() > (c.Acol() ? 9 : 10)) return false;
  if ((open == BID(1, HEARTS) && c.Len(HEARTS) > 2) || (open == BID(1, SPADES) && c.Len(SPADES) > 2)) return false;
  if (c.ForumD() && open == BID(1, CLUBS) && c.Tp() >= 8) return false;
  return true;
}

// The last leaf of this branch. It bids the better minor and corrects the choice where that bid
// already means something else.
TCall OneXPassNT9(C& c) {
  int m;
  if (c.Len(CLUBS) != c.Len(DIAMONDS))
    m = c.Len(CLUBS) > c.Len(DIAMONDS) ? CLUBS : DIAMONDS;
  else
    m = c.SuitHcp(CLUBS) >= c.SuitHcp(DIAMONDS) ? CLUBS : DIAMONDS;
  // A passed hand's 2C over a major is Drury, so clubs become diamonds. In the two-way variant
  // both minors are taken at the two level and notrump is bid instead.
  const bool drurySeat = c.PassedHand() && c.MajorOpening();
  if (m == CLUBS && drurySeat &&
      (c.Conv().mPassedHandResponsesIsDruryConvention() || c.Conv().mPassedHandResponsesIsReverseDruryConvention()))
    m = DIAMONDS;
  if (drurySeat && c.Conv().mPassedHandResponsesIsTwoWayReverseDrury() && c.Cheapest(m) < k2H) m = NOTRUMP;
  // The hands here have gone past the weak branch. In partner's minor the single raise is read as
  // at most 10 total points: with five trumps the jump raise shows the values; else the other
  // minor forces when it is a real suit of four cards; else four trumps make the jump raise too.
  // A three-card minor is never bid as a suit.
  if (m == c.O() && !c.Conv().mOneMinorThreeMinorIsInvertedRaises()) {
    const int other = m == CLUBS ? DIAMONDS : CLUBS;
    if (c.Len(m) >= 5) return c.Cheapest(m) + 16;
    if (c.Len(other) >= 4) {
      m = other;
    } else if (c.Len(m) >= 4) {
      return c.Cheapest(m) + 16;
    }
  }
  // Below 13 Tp a bid in RHO's own minor would promise too much as a cue-bid, so the other minor
  // is used.
  if (m != NOTRUMP && c.RhoBid() && c.RhoStrain() == m && c.Tp() < 13) m = m == CLUBS ? DIAMONDS : CLUBS;
  return c.Cheapest(m);
}

// ---------------------------------------------------------------------------------------------
// Major raises

bool TryBergen(C& c) { return c.Bergen() && c.Len(c.O()) >= 3; }

// Clubs win a tie, which leaves partner the most room.
TCall LongerMinorAtTwo(C& c) { return c.Len(CLUBS) >= c.Len(DIAMONDS) ? BID(2, CLUBS) : BID(2, DIAMONDS); }

// A table by trump length and Tp. TryBergen guarantees at least three trumps; three go through
// other suits when strong, four use the 3C and 3D raises, and five or more go higher still.
TCall BergenRaise(C& c) {
  const int o = c.O(), l = c.Len(o), tp = c.Tp();
  // The inverted form swaps the two minors. Four trumps with 8 Tp are 3C normally and 3D inverted,
  // and 11 Tp the other way round.
  const bool inverted = c.Conv().mOneMajorThreeMajorIsInvertedBergenRaises();
  const TCall threeC = BID(3, CLUBS), threeD = BID(3, DIAMONDS);
  if (l == 3) {
    if (tp < 6) return PASS;
    // Four spades are shown at the one level over 1H if there is room; otherwise it is the plain
    // raise, 1H (18) + 16 = 34, which is 2H.
    if (tp <= 9) {
      if (c.m_openingCall == BID(1, HEARTS) && c.Len(SPADES) >= 4 && c.m_lowestLegalBid <= BID(1, SPADES))
        return BID(1, SPADES);
      return c.m_openingCall + 16;
    }
    if (tp <= 12) {
      // With three trumps and invitational values the raise is delayed through 1NT. That works if
      // 1NT is forcing or semi-forcing; otherwise a minor is bid to gain the time.
      if (c.Conv().mOneMajorOneNotrumpIsForcing1NT() || c.Conv().mOneMajorOneNotrumpIsSemiforcing1NT()) return k1NT;
      return LongerMinorAtTwo(c);
    }
    if (tp <= 16) {
      // 3NT offers a choice of games, so the hand must be even and have some stop in each side
      // suit.
      bool stopped = true;
      for (int s = CLUBS; s <= SPADES; ++s)
        if (s != o && c.Stop(s) == 0) stopped = false;
      if (c.SL() >= 2 && c.LL() < 6 && c.ML() < 5 && stopped) return k3NT;
      if (c.Len(SPADES) >= 4 && c.m_openingCall == BID(1, HEARTS) && c.Cheapest(SPADES) == BID(1, SPADES))
        return BID(1, SPADES);
      for (int s : {HEARTS, SPADES})
        if (s != o && c.Unbid(s) && c.Len(s) >= 5) return c.Cheapest(s);
      return LongerMinorAtTwo(c);
    }
    int best = -1;
    // From 17 Tp the longest side suit is bid. The comparison is strict, so of two equal suits the
    // lower one is kept.
    for (int s = CLUBS; s <= SPADES; ++s)
      if (s != o && (best < 0 || c.Len(s) > c.Len(best))) best = s;
    return c.Cheapest(best);
  }
  if (l == 4) {
    if (tp <= 6) return BID(2, o);
    if (tp <= 9) return inverted ? threeD : threeC;
    if (tp <= 12) return inverted ? threeC : threeD;
    if (tp <= 16) {
      if (c.Conv().mSplintersIsOn()) {
        // The double jump in a short suit is made only if RHO has not bid: 1S, then 2C (32) + 32 =
        // 64, which is 4C.
        for (int s = CLUBS; s <= SPADES; ++s)
          if (s != o && c.Len(s) <= 1 && c.m_call1 < 16) return c.Cheapest(s) + 32;
        return k2NT;
      }
      // Without splinters one call stands for any shortage: three of the other major, which does
      // not say where it is.
      for (int s = CLUBS; s <= SPADES; ++s)
        if (s != o && c.Len(s) <= 1) return BID(3, OtherMajor(o));
      return k2NT;
    }
    return k2NT;
  }
  // With five trumps and up to 9 Tp the hand bids game for its length, leaving the opponents
  // little room.
  if (tp <= 9) return BID(4, o);
  if (tp <= 12) return inverted ? threeC : threeD;
  return k2NT;
}

// Counts combined trumps, so three may be enough here while Major1 wants four in the hand.
// OldMajor1 and Major2 both step aside for it, so a strong three-card raise goes on to later nodes
// instead of raising directly.
bool JacobyFit(C& c) {
  return c.Conv().mJacoby2NTConventionIsOn() && c.Tp() >= 13 && c.MajorOpening() && c.CombinedMin(c.O()) >= 8 &&
         c.m_call1 < 16;
}

bool Major1(C& c) {
  return c.Tp() >= 13 && c.MajorOpening() && c.m_call1 < 16 && c.Conv().mJacoby2NTConventionIsOn() && c.Len(c.O()) >= 4;
}

// Tests for the direct raise to four. LaMajeure, Acol and ForumD use it for a sound hand of 13 Tp
// and a little more; the others use it for long trumps and few high cards.
bool OldMajor1(C& c) {
  const int l = c.Len(c.O()), tp = c.Tp();
  if (JacobyFit(c)) return false;
  if (c.LaMajeure()) return l >= 4 && tp >= 13 && tp <= 15;
  if (c.Acol() || c.ForumD()) return l >= 4 && (tp == 13 || tp == 14);
  if (c.RhoPassed()) return l >= 5 && c.Hcp() <= 10 && tp <= 12;
  // After interference strength opens two more ways: four trumps with 10 Tp or three with 12.
  return (l >= 5 && tp <= 12 && c.Hcp() <= 10) || (l >= 4 && tp >= 10) || (l >= 3 && tp >= 12);
}

// Tests for the jump raise to three, normally 10 to 12 Tp.
bool Major2(C& c) {
  const int o = c.O(), l = c.Len(o), tp = c.Tp();
  // If a cue-bid is agreed to show the limit raise or better, and it is still available below
  // three of partner's suit, the jump would blur that message.
  if (c.RhoBid() && c.m_call1 < c.m_openingCall + 16 && c.Conv().mOpponentsSuitCuebiddingIsLimitRaisePlus())
    return false;
  if (JacobyFit(c)) return false;
  if (c.LaMajeure() || c.ForumD()) return l >= 4 && (tp == 11 || tp == 12);
  if (c.Acol()) return l >= 4 && tp >= 10 && tp <= 12;
  // Three trumps need at least a queen among them; four may be small.
  if (l < 3 || (l == 3 && c.SuitHcp(o) < 2)) return false;
  // Without limit raises an unpassed hand's jump after a pass is strong, 13 to 16 Tp. A passed
  // hand or interference brings back the invitational range.
  if (!c.PassedHand() && c.RhoPassed() && !c.Conv().mOneMajorThreeMajorIsLimitRaises()) return tp >= 13 && tp <= 16;
  return tp >= 10 && tp <= 12;
}

// Names a minor although it may be short, because the natural notrump bid is not available. Length
// decides, then points, and clubs win a tie.
TCall InventedMinor(C& c) {
  if (c.Len(CLUBS) != c.Len(DIAMONDS)) return c.Cheapest(c.Len(CLUBS) > c.Len(DIAMONDS) ? CLUBS : DIAMONDS);
  return c.Cheapest(c.SuitHcp(CLUBS) >= c.SuitHcp(DIAMONDS) ? CLUBS : DIAMONDS);
}

// Tests for the single raise: three trumps and 6 to 10 Tp, or four trumps and 6 to 9 Tp in Acol.
bool Major3(C& c) {
  const int l = c.Len(c.O()), tp = c.Tp();
  if (c.Acol()) return l >= 4 && tp >= 6 && tp <= 9;
  return l >= 3 && tp >= 6 && tp <= 10;
}

// The counterpart of MinorInvJS for other openings: a six-card suit below O(), 11 to 13 Tp, 9 to
// 11 Hcp, fewer than three trumps and no four-card major. At 9 Hcp the suit itself must be strong.
bool Major3b(C& c) {
  const int l = c.L();
  if (c.Bergen() || !c.RhoPassed() || !c.Conv().mInvitationalThreeLevelJumpsIsOn()) return false;
  if (c.Tp() < 11 || c.Tp() > 13 || c.Hcp() < 9 || c.Hcp() > 11) return false;
  if (c.LL() < 6 || c.Len(c.O()) >= 3 || l > c.O() || c.Len(HEARTS) >= 4 || c.Len(SPADES) >= 4) return false;
  if (c.m_suitPtX2[l] < 9) return false;
  return c.Hcp() >= 10 || (c.SuitHcp(l) > 5 && c.Hon(l) >= 3);
}

TCall InvJumpShift(C& c) { return BID(3, c.L()); }

// Tests for the forcing or semi-forcing 1NT over a major after a pass. It gathers several kinds of
// hands that have no direct bid, weak ones first and invitational ones after.
bool Major4(C& c) {
  const int o = c.O(), l = c.Len(o), tp = c.Tp();
  if (c.Acol()) return false;
  if (!(c.Conv().mOneMajorOneNotrumpIsForcing1NT() || c.Conv().mOneMajorOneNotrumpIsSemiforcing1NT())) return false;
  if (!c.RhoPassed()) return false;
  // The weak hands need a place to play after 1NT: a doubleton in partner's suit, five cards in a
  // red suit or six clubs. With three trumps or four spades they have another call.
  if (tp >= 6 && tp <= 9) {
    if (c.Len(SPADES) >= 4 || l >= 3) return false;
    if (l == 2) return true;
    return c.Len(HEARTS) >= 5 || c.Len(DIAMONDS) >= 5 || c.Len(CLUBS) >= 6;
  }
  if (o == HEARTS && c.Len(SPADES) >= 4) return false;
  // Where a new suit at the two level promises game values, invitational hands of 10 to 12 Tp have
  // to start with 1NT.
  if (tp >= 10 && tp <= 12 && c.TwoOverOne()) return true;
  if (tp >= 10 && tp <= 12 && l == 3) return true;
  // Otherwise an even hand with 10 or 11 Hcp and a doubleton trump may use it, if at most one side
  // suit has no stop at all.
  if ((c.Hcp() == 10 || c.Hcp() == 11) && l == 2 && c.SL() >= 2 && c.LL() <= 4) {
    int unstopped = 0;
    for (int s = CLUBS; s <= SPADES; ++s)
      if (s != o && c.Stop(s) == 0) ++unstopped;
    return unstopped <= 1;
  }
  return false;
}

// Before raising hearts with three cards, four spades are shown at the one level, which costs no
// room. LaMajeure raises at once.
TCall SingleRaise(C& c) {
  if (c.O() == HEARTS && c.Len(SPADES) >= 4 && c.Len(HEARTS) < 4 && !c.LaMajeure() &&
      c.m_lowestLegalBid <= BID(1, SPADES))
    return BID(1, SPADES);
  return BID(2, c.O());
}

// From 17 Tp the jump raise would understate the hand, so it asks with 4NT.
TCall DoubleRaise(C& c) { return c.Tp() >= 17 ? k4NT : BID(3, c.O()); }

// ---------------------------------------------------------------------------------------------
// Negative doubles and cue-bids

bool NegDbl1(C& c) { return c.RhoBidSuit() && c.m_call1 <= c.Conv().mNegativeDoubleLimitCall(); }

// A natural spade overcall gets its own test, because hearts are then the one unbid major the
// double can show. The codes listed here go to NegDbl2, which refuses them.
bool NegDblCheckSpades(C& c) {
  return c.m_code1 != 75 && c.m_code1 != 74 && c.m_code1 != 80 && c.RhoStrain() == SPADES;
}

bool NegDblSpades1(C& c) {
  // Five hearts with 10 Tp are bid directly while 2H is still possible; with less strength the
  // double has to do the work.
  if (c.Len(HEARTS) >= 5 && c.Tp() >= 10 && c.Cheapest(HEARTS) <= BID(2, HEARTS)) return false;
  if (!c.Unbid(HEARTS) || c.Len(HEARTS) < 4) return false;
  return c.Tp() >= 7;
}

bool NegDbl2(C& c) {
  if (c.ForumD() || TwoSuitedCode(c.m_code1)) return false;
  // LaMajeure reverses the message over 1D and 1H: the double shows 8 to 11 Hcp and denies four
  // cards in the majors that are still available.
  if (c.LaMajeure() && c.m_call1 == BID(1, DIAMONDS))
    return c.Hcp() >= 8 && c.Hcp() <= 11 && c.Len(HEARTS) <= 3 && c.Len(SPADES) <= 3;
  if (c.LaMajeure() && c.m_call1 == BID(1, HEARTS)) return c.Hcp() >= 8 && c.Hcp() <= 11 && c.Len(SPADES) <= 3;
  // An unbid major must be exactly four cards long, since a longer one can be bid and a shorter
  // one would mislead partner. A known fit in a major calls for a raise instead.
  for (int s : {HEARTS, SPADES}) {
    if (c.Unbid(s) && c.Len(s) != 4) return false;
    if (c.CombinedMin(s) >= 8) return false;
  }
  if (c.m_call1 == k1NT) return false;
  // Up to 1S one unbid four-card major is enough. Failing that, both minors must be unbid and hold
  // four or five cards.
  if (c.m_call1 <= BID(1, SPADES)) {
    if ((c.Len(HEARTS) == 4 && c.Unbid(HEARTS)) || (c.Len(SPADES) == 4 && c.Unbid(SPADES))) return true;
    return c.Len(DIAMONDS) >= 4 && c.Len(DIAMONDS) <= 5 && c.Len(CLUBS) >= 4 && c.Len(CLUBS) <= 5 &&
           c.Unbid(DIAMONDS) && c.Unbid(CLUBS);
  }
  // Higher up partner must choose a suit at a greater cost, so the hand needs four or five cards
  // in each unbid suit.
  for (int s = CLUBS; s <= SPADES; ++s)
    if (c.Unbid(s) && (c.Len(s) < 4 || c.Len(s) > 5)) return false;
  return true;
}

// The limit grows with the overcall: 8 Tp up to 2D, 11 beyond. A no leads straight to Pass, so the
// right shape with too little strength gets no second look.
bool NegDbl3(C& c) { return c.m_call1 <= BID(2, DIAMONDS) ? c.Tp() >= 8 : c.Tp() >= 11; }

// Admits support of three cards for a major when RHO's overcall leaves room for a cue-bid below
// three of that major.
bool DorviCuebid(C& c) {
  const int o = c.O();
  if (!c.MajorOpening()) return false;
  if (!(c.RhoBid() && c.m_call1 < BID(2, o) && c.RhoStrain() != NOTRUMP)) return false;
  // The last entry belongs to RHO's overcall. It must show just the suit it names; an overcall
  // with another or a further meaning offers no clear suit to cue-bid.
  if ((*c.m_meanings)[c.m_callCount - 1].mGetOnlyShownStrain() != c.RhoStrain()) return false;
  return c.Len(o) >= 3 && c.Conv().mOpponentsSuitCuebiddingIsLimitRaisePlus() && c.Tp() >= 3;
}

bool DorviCuebid2(C& c) {
  return c.m_call1 > c.m_openingCall + 16 && c.m_call1 < c.m_openingCall + 32 && c.TheirConv().mWeakJumpOvercallsIsOn();
}

// From 10 Tp the hand is worth the cue-bid; below that it raises according to length.
bool DorviCuebid2b(C& c) { return c.Tp() < 10; }

// Raises by trump length rather than strength: five trumps bid game, four go to three if the hand
// is weak and has a doubleton or shorter, and the rest bid two.
TCall DorviBid3M(C& c) {
  const int o = c.O();
  if (c.Len(o) >= 5) return BID(4, o);
  if (c.Len(o) >= 4 && c.SL() <= 2 && c.Tp() <= 8 && c.Hcp() <= 6) return BID(3, o);
  return BID(2, o);
}

TCall DorviCuebid3(C& c) {
  const int o = c.O();
  const bool four = c.Len(o) >= 4;
  // p revalues the hand for play in the trump suit. Four trumps, 9 Hcp, one doubleton and one ace
  // make 9 + 1 + 1 = 11.
  int p = c.Hcp();
  // Equality means the honour stands alone in its suit and will probably fall: a bare king loses
  // 2, a bare queen 1.
  for (int s = CLUBS; s <= SPADES; ++s) {
    if (c.Hold(s) == KING) p -= 2;
    if (c.Hold(s) == QUEEN) p -= 1;
  }
  // Shortage is worth more with a fourth trump to ruff with: 1, 3 and 5 for doubleton, singleton
  // and void, against 0, 2 and 3 with three trumps.
  for (int s = CLUBS; s <= SPADES; ++s) {
    if (c.Len(s) == 2) p += four ? 1 : 0;
    if (c.Len(s) == 1) p += four ? 3 : 2;
    if (c.Len(s) == 0) p += four ? 5 : 3;
  }
  p += c.Aces();
  // The new value can only lower a hand of exactly 10 Tp, to a simple raise. From 11 Tp it has no
  // effect.
  if (c.Tp() == 10 && p <= 10) return c.Cheapest(o);
  if (c.Hcp() < 10 && c.Len(o) >= 5) return BID(4, o);
  // Hands of real strength, and those with fewer than five trumps, cue-bid RHO's suit; a light
  // hand with five trumps has gone to game above.
  return c.Cheapest(c.RhoStrain());
}

// ---------------------------------------------------------------------------------------------
// Two-level openings that are not weak twos

bool IsForumD(C& c) { return c.ForumD(); }

// Three cards in O() are a fit. Over 2D alone, a hand of 5 Tp or more with a five-card major shows
// the major first.
bool ForumD2X1(C& c) {
  if (c.Len(c.O()) < 3) return false;
  if (c.m_openingCall != BID(2, DIAMONDS) || c.Tp() < 5) return true;
  return c.ML() < 5;
}

// The slower raise is the stronger one: from 10 Tp the cheapest raise leaves room to explore,
// while 4 to 9 Tp close the auction at game.
TCall ForumD2XFit(C& c) {
  if (c.Tp() <= 3) return PASS;
  if (c.Tp() >= 10) return c.Cheapest(c.O());
  return GameIn(c.O());
}

TCall ForumD2X2(C& c) {
  const TCall bid = c.Cheapest(c.L());
  if (c.Tp() < 4) return PASS;
  // Five cards are bid below 2NT from 4 Tp, but at the three level from 9.
  if (c.LL() >= 5 && bid < k2NT) return bid;
  if (c.LL() >= 5 && bid < k3NT && c.Tp() >= 9) return bid;
  if (c.Len(c.O()) == 2 && (c.Tp() == 9 || c.Tp() == 10)) return k3NT;
  // The remaining hands have some values but no suit or fit they can show, and 2NT says so.
  return k2NT;
}

// Works down from the most descriptive call. Suit bids and raises come first, then notrump, and
// the last line settles hands with nothing to show.
TCall LM5e2X1(C& c) {
  const int o = c.O(), tp = c.Tp();
  const TCall longest = c.Cheapest(c.L());
  // A new suit with 10 Tp goes before the raise, as long as it stays below game in O().
  if (tp >= 10 && c.L() != o && c.LL() >= 5 && longest < BID(4, o)) return longest;
  if (tp >= 10 && c.Len(o) >= 3 && c.Cheapest(o) == BID(3, o)) return BID(3, o);
  if (c.MajorOpening() && tp >= 7 && c.Len(o) >= 3 && c.Cheapest(o) <= BID(4, o)) return BID(4, o);
  if (c.Hcp() >= 9 && c.LL() <= 4) return k3NT;
  // A suit that has to be bid at the three level must be good: 6 points in it and 8 Hcp in all.
  // Below 2NT the next line asks for just 4 Hcp.
  if (longest > k2NT && longest < k3NT && c.Hcp() >= 8 && c.LL() >= 5 && c.SuitHcp(c.L()) >= 6) return longest;
  if (longest < k2NT && c.Hcp() >= 4) return longest;
  if (c.Hcp() >= 4) return k2NT;
  if (tp >= 5 && c.Len(o) >= 3) return k2NT;
  // The opening forces one round: with nothing to show, the negative 2NT unless an opponent's
  // call has taken the obligation away.
  return c.RhoPassed() ? k2NT : PASS;
}

// Defines a positive answer: m_quality of 3, or 2 together with 8 Hcp. Other hands give the
// negative 2NT.
bool Old2X1(C& c) { return c.m_quality >= 3 || (c.m_quality == 2 && c.Hcp() >= 8); }
bool TwoX2(C& c) { return c.Len(c.O()) >= 3; }
TCall ThreeOfOpening(C& c) { return BID(3, c.O()); }
bool TwoX3(C& c) { return c.LL() >= 5; }
// A lower suit has to go to the three level: over 2S hearts are 3H, while over 2H spades are 2S.
// L() cannot be O() here, because 2X2 has taken the hands with three cards in it and this one has
// a five-card suit.
TCall TwoX4(C& c) { return c.L() < c.O() ? BID(3, c.L()) : BID(2, c.L()); }

// ---------------------------------------------------------------------------------------------
// Strong 2C

bool TwoC1(C& c) { return c.ForumD() && c.Conv().mResponseToStrongTwoClubsIsControlResponses(); }

TCall ForumD2C(C& c) {
  int aces = 0, aceSuit = CLUBS;
  for (int s = CLUBS; s <= SPADES; ++s)
    if (c.Hold(s) & ACE) {
      ++aces;
      aceSuit = s;
    }
  // Two kings or 8 Hcp are enough to turn the aceless answer from 2D into 2NT.
  if (aces == 0) return (c.Kings() < 2 && c.Hcp() < 8) ? BID(2, DIAMONDS) : k2NT;
  if (aces == 1) return c.Cheapest(aceSuit);
  return aces == 2 ? k3NT : k4NT;
}

TCall LM5e2C1(C& c) {
  bool ace[4];
  int aces = 0;
  for (int s = CLUBS; s <= SPADES; ++s) {
    ace[s] = c.Hold(s) & ACE;
    aces += ace[s];
  }
  // Without an ace, 2NT separates hands with 8 Hcp or two kings from the negative 2D.
  if (aces == 0) return (c.Hcp() >= 8 || c.Kings() >= 2) ? k2NT : BID(2, DIAMONDS);
  // With one ace the answer shows its colour: 2H for diamonds or hearts, 2S for clubs or spades.
  if (aces == 1) return (ace[DIAMONDS] || ace[HEARTS]) ? BID(2, HEARTS) : BID(2, SPADES);
  if (aces == 2) {
    // Two aces are shown in pairs: the same colour by 3H, both minors or both majors by 3S. The
    // two mixed pairs, clubs with hearts and diamonds with spades, are left for 3NT.
    if ((ace[CLUBS] && ace[SPADES]) || (ace[DIAMONDS] && ace[HEARTS])) return BID(3, HEARTS);
    if ((ace[CLUBS] && ace[DIAMONDS]) || (ace[HEARTS] && ace[SPADES])) return BID(3, SPADES);
    return k3NT;
  }
  return aces == 3 ? k4NT : BID(7, NOTRUMP);
}

bool TwoCCheckControls(C& c) { return c.Conv().mResponseToStrongTwoClubsIsControlResponses(); }

TCall TwoCControls(C& c) {
  // An ace counts two and a king one, so an ace and a king make 3.
  const int controls = 2 * c.Aces() + c.Kings();
  // With at most one control the points decide: 2D below 6 Hcp, 2H from 6.
  if (controls <= 1) return c.Hcp() < 6 ? BID(2, DIAMONDS) : BID(2, HEARTS);
  if (controls == 2) return BID(2, SPADES);
  // Three controls come in two forms, and the answer tells them apart: three kings give 2NT, an
  // ace and a king give 3C.
  if (controls == 3) return c.Aces() == 0 ? k2NT : BID(3, CLUBS);
  // The scale ends here, so 3H means five controls or more.
  return controls == 4 ? BID(3, DIAMONDS) : BID(3, HEARTS);
}

bool TwoCCheckStep(C& c) { return c.Conv().mResponseToStrongTwoClubsIsStepResponses(); }

// One step for each range of points: 0 to 3, 4 to 6, 7 to 9, and 10 or more. Shape plays no part.
TCall TwoCStep(C& c) {
  if (c.Hcp() < 4) return BID(2, DIAMONDS);
  if (c.Hcp() <= 6) return BID(2, HEARTS);
  return c.Hcp() <= 9 ? BID(2, SPADES) : k2NT;
}

// A positive hand may get here on m_quality alone, without 8 Hcp.
bool Old2C1(C& c) { return c.Hcp() >= 8 || c.m_quality >= 3; }
bool TwoC2(C& c) { return c.Len(HEARTS) >= 5 || c.Len(SPADES) >= 5; }

TCall TwoC3(C& c) {
  if (c.Len(HEARTS) > c.Len(SPADES))
    return c.Conv().mResponseToStrongTwoClubsIsDoubleNegativeConvention() ? k2NT : BID(2, HEARTS);
  // Spades also win when both majors are equally long.
  return BID(2, SPADES);
}

bool TwoC4(C& c) { return c.Len(CLUBS) >= 6 || c.Len(DIAMONDS) >= 6; }
// Equal length goes to diamonds, since the comparison is strict.
TCall TwoC5(C& c) { return c.Len(CLUBS) > c.Len(DIAMONDS) ? BID(3, CLUBS) : BID(3, DIAMONDS); }

bool TwoC6(C& c) {
  // Under the double negative agreement 2NT shows hearts and cannot describe an even hand, so such
  // hands give 2D.
  return !c.Conv().mResponseToStrongTwoClubsIsDoubleNegativeConvention() && c.SL() >= 2 && c.Tp() < 12;
}

bool TwoCNegative(C& c) { return c.Conv().mResponseToStrongTwoClubsIsDoubleNegativeConvention(); }

// The very weak hand that answers 2H: at most 4 Hcp, no ace or king and at most one queen.
bool TwoCWithDoubleNegative(C& c) {
  if (c.Hcp() > 4) return false;
  int queens = 0;
  for (int s = CLUBS; s <= SPADES; ++s) {
    if (c.Hold(s) & (ACE | KING)) return false;
    if (c.Hold(s) & QUEEN) ++queens;
  }
  return queens <= 1;
}

// ---------------------------------------------------------------------------------------------
// Weak twos

bool TopHonour(C& c, int s) { return c.Hold(s) >= QUEEN; }

// Even opposite a weak opening 24 Tp may produce a slam, so the Slam chart takes over. Three
// trumps need a top honour; four do not.
bool QuorWeakTwo1(C& c) {
  const int o = c.O();
  return c.Tp() >= 24 && (c.Len(o) >= 4 || (c.Len(o) >= 3 && TopHonour(c, o)));
}

// Five calls so far mean that partner opened with the fourth call, after three passes. This hand
// is therefore one of those that passed, and the limits below are lower for that reason.
bool DorviWeakTwo2(C& c) { return c.m_callCount == 5; }

bool DorviWeakTwoFourthSeat(C& c) {
  const int o = c.O();
  if (IsMinor(o) || c.Len(o) < 2) return false;
  // After a pass the raise needs 9 Tp, or 7 Hcp with four trumps. If RHO has acted, three trumps
  // are enough without regard to strength.
  if (c.RhoPassed()) return (c.Hcp() >= 7 && c.Len(o) >= 4) || c.Tp() >= 9;
  return c.Tp() >= 10 || c.Len(o) >= 3;
}

TCall DorviWeakTwoFourthSeatRaise(C& c) {
  const int o = c.O(), l = c.Len(o);
  // Four trumps need 9 Hcp for game after a pass but just 6 Tp after interference, where taking
  // away room matters more. Five trumps go to game in the first case in any event.
  if (c.RhoPassed()) return (c.Tp() >= 11 || l >= 5 || (l == 4 && c.Hcp() >= 9)) ? BID(4, o) : BID(3, o);
  return (c.Tp() >= 10 || (l >= 4 && c.Tp() >= 6)) ? BID(4, o) : BID(3, o);
}

bool DorviWeakTwoFourthSeat2(C& c) {
  const int o = c.O();
  // After a pass four trumps want 10 Tp. With fewer, the hand needs 10 Hcp or 11 Tp and either a
  // five-card major or no shortage.
  if (c.RhoPassed()) {
    if (c.Len(o) >= 4) return c.Tp() >= 10;
    if (c.Tp() < 11 && c.Hcp() < 10) return false;
    return c.ML() >= 5 || c.SL() >= 2;
  }
  if (c.Len(o) >= 3) return true;
  // Without three trumps the hand must be fit for notrump: 10 Hcp, no shortage, a guard in the
  // suit RHO bid, and room for 3NT at most.
  if (c.Hcp() < 10 || c.SL() < 2) return false;
  if (!c.RhoBid()) return true;
  if (c.RhoStrain() == NOTRUMP) return false;
  if (c.Stop(c.RhoStrain()) < 2) return false;
  return c.Cheapest(NOTRUMP) <= k3NT;
}

TCall DorviWeakTwoFourthSeatMinorBid(C& c) {
  if (c.RhoPassed()) {
    // Two of a longer major below the opening is no call; the notrump or diamond answers stand.
    if (c.ML() >= 5 && BID(2, c.m_longerMajor) >= c.m_lowestLegalBid) return BID(2, c.m_longerMajor);
    if (c.SL() >= 2) return k2NT;
    return BID(3, DIAMONDS);
  }
  // Below 10 Hcp the hand was let in on three-card support alone, so it competes in diamonds.
  if (c.Hcp() < 10) return BID(3, DIAMONDS);
  if (c.RhoDoubled()) return REDOUBLE;
  if (c.SL() >= 2 && c.RhoBidSuit() && c.Stop(c.RhoStrain()) >= 2 && c.Cheapest(NOTRUMP) <= k3NT)
    return c.Cheapest(NOTRUMP);
  return BID(3, DIAMONDS);
}

// Game in a major. 19 Tp need no support, and 17 need three trumps or a doubleton headed by a
// queen or better. Diamonds are refused, since their game lies a level higher.
bool QuorWeakTwo2(C& c) {
  const int o = c.O();
  if (o == DIAMONDS) return false;
  if (c.Tp() >= 19) return true;
  if (c.Len(o) >= 3 && c.Tp() >= 17) return true;
  if (c.Tp() < 17) return false;
  return c.Len(o) == 2 && TopHonour(c, o);
}

// In practice this concerns a 2D opening: QuorWeakTwo2 has already taken hands of 19 Tp or more
// opposite a major.
bool DorviQuorWeakTwo3(C& c) { return c.Tp() >= 21; }

TCall DorviWeakTwoGameStrength(C& c) {
  if (c.RhoDoubled()) return REDOUBLE;
  // A five-card major is the first choice, spades before hearts.
  for (int s : {SPADES, HEARTS})
    if (c.Unbid(s) && c.Len(s) >= 5) return c.Cheapest(s);
  // A minor at this point needs six cards; with five it waits until notrump has been considered.
  for (int s : {DIAMONDS, CLUBS})
    if (c.Unbid(s) && c.Len(s) >= 6 && c.Len(s) == c.LL()) return c.Cheapest(s);
  int n = 0;
  for (int s = CLUBS; s <= SPADES; ++s)
    if (c.Unbid(s) && c.Stop(s) >= 2) ++n;
  if (n == 3) {
    if (c.RhoPassed()) return k3NT;
    if (c.RhoStrain() == NOTRUMP) return DOUBLE;
    const int s = c.RhoStrain();
    if (c.Len(s) >= 4 || c.Stop(s) >= 3) return k3NT;
  }
  for (int s : {DIAMONDS, CLUBS})
    if (c.Unbid(s) && c.Len(s) == 5 && c.Len(s) == c.LL()) return c.Cheapest(s);
  // With no suit and no clear guards the hand makes a forcing sound: 2NT if it is still possible,
  // double otherwise.
  return c.Cheapest(NOTRUMP) <= k2NT ? k2NT : DOUBLE;
}

// The hands that look for game: with at most two trumps Tp plus length must reach 18, so 16 Tp
// with a doubleton; with three or more, 14 Tp including 13 Hcp.
bool QuorWeakTwo3(C& c) {
  const int l = c.Len(c.O());
  return (c.Tp() + l >= 18 && l <= 2) || (c.Tp() >= 14 && l >= 3 && c.Hcp() >= 13);
}

// An overcall below 2NT does not count as interference here, because the calls of ModWeakTwo2, 2NT
// among them, are still available.
bool CheckInterference(C& c) { return c.RhoDoubled() || c.m_call1 >= k2NT; }

// A side suit good enough to ask for its lead: ace-king, ace-queen-jack or king-queen-jack.
bool McCabeSuit(int h) {
  const int akqj = h & (ACE | KING | QUEEN | JACK);
  return (h & (ACE | KING)) == (ACE | KING) || (akqj & (ACE | QUEEN | JACK)) == (ACE | QUEEN | JACK) ||
         (akqj & (KING | QUEEN | JACK)) == (KING | QUEEN | JACK);
}

int TopHonourCount(int h) { return ((h & ACE) != 0) + ((h & KING) != 0) + ((h & QUEEN) != 0); }

// Gathers the hands that use 2NT or a lead-directing suit after a weak two. BidMcCabe repeats
// these tests in the same order to choose the call, so a change in one must be made in the other.
bool CheckMcCabe(C& c) {
  const int t = c.m_call2 & 15, lt = c.Len(t), l = c.L();
  if (!c.Conv().mMccabeIsOn()) return false;
  // These two lines accept the same strong hands as QuorWeakTwo3, which means that with this
  // agreement they go through 2NT.
  if (c.Tp() + lt >= 18 && lt <= 2) return true;
  if (c.Tp() >= 14 && lt >= 3 && c.Hcp() >= 13) return true;
  // With support, the hand will raise later and first names a side suit it would like led.
  if (lt >= 3 || (lt == 2 && TopHonour(c, t))) {
    for (int s = CLUBS; s <= SPADES; ++s)
      if (s != t && McCabeSuit(c.Hold(s))) return true;
  }
  // With a singleton in partner's suit, a six-card suit of the hand's own may play better. Six
  // cards need Hon of 3 and two of the top three honours; seven need Hon of 2 and one top honour.
  if (lt == 1 && c.LL() >= 6) {
    if (c.LL() == 6) return c.Hon(l) >= 3 && TopHonourCount(c.Hold(l)) >= 2;
    return c.Hon(l) >= 2 && TopHonour(c, l);
  }
  // A doubleton makes partner's suit more playable, so six cards must now be headed by ace, king
  // and queen; seven may be a little weaker.
  if (lt == 2 && c.LL() >= 6) {
    if ((c.Hold(l) & (ACE | KING | QUEEN)) == (ACE | KING | QUEEN)) return true;
    if (c.LL() >= 7 && c.Hon(l) >= 2 && TopHonour(c, l)) return true;
  }
  return false;
}

// Turns the reasons of CheckMcCabe into a call: 2NT for strength or a long suit, the suit itself
// for a lead. Pass is a mere fallback, for a hand the check would have refused.
TCall BidMcCabe(C& c) {
  const int t = c.m_call2 & 15, lt = c.Len(t);
  if (c.Tp() + lt >= 18 && lt <= 2) return k2NT;
  if (c.Tp() >= 14 && lt >= 3 && c.Hcp() >= 13) return k2NT;
  if (lt >= 3 || (lt == 2 && TopHonour(c, t))) {
    // Runs from clubs up, so of two suitable suits the cheaper is named.
    for (int s = CLUBS; s <= SPADES; ++s)
      if (s != t && McCabeSuit(c.Hold(s))) return c.Cheapest(s);
  }
  // The long suit is not bid directly, because a new suit here asks for its lead.
  if (lt <= 2 && c.LL() >= 6) return k2NT;
  return PASS;
}

// Finds a call for a game-going hand after an opponent's action. Support for partner is considered
// first, then a suit or notrump, and a penalty double when the hand is made for defence.
TCall ForceAfterInterference(C& c) {
  const int o = c.O(), lo = c.Len(o);
  int q = 0;
  // A suit contributes at most 4, so one outstanding suit cannot reach the limits of 8 and 9 used
  // below; the strength has to be spread.
  for (int s = CLUBS; s <= SPADES; ++s) q += std::min(c.m_suitQuality[s], 4);
  if (c.RhoDoubled()) return lo <= 2 ? REDOUBLE : k2NT;
  const int r = c.RhoStrain();
  // Notrump has no length, and asking for one would go outside the four suits, so it counts as 0.
  const int lr = r <= SPADES ? c.Len(r) : 0;
  if (c.m_call1 < k3NT) {
    if (lo >= 3 && !IsMinor(o)) return BID(4, o);
    // Five of a minor needs four trumps, or three with at most one card in RHO's suit. Over 2NT
    // there is no such suit, so three trumps just raise.
    if (lo >= 4 || (lo == 3 && c.m_call1 != k2NT && lr <= 1)) return BID(5, o);
    if (lo >= 3) return c.Cheapest(o);
    if (c.m_call1 == k2NT) return DOUBLE;
    for (int s : {SPADES, HEARTS, DIAMONDS, CLUBS})
      if (c.Unbid(s) && c.Len(s) >= 5 && c.Cheapest(s) < k3NT) return c.Cheapest(s);
    int n = 0;
    // O() is not counted. RHO's suit needs the stronger guard of 3, the unbid suits 2, and after a
    // suit overcall all three must hold to reach 3NT.
    for (int s = CLUBS; s <= SPADES; ++s)
      if ((c.Unbid(s) && c.Stop(s) >= 2) || (s == r && c.Stop(s) >= 3)) ++n;
    if (n >= 3) return k3NT;
    if (lr >= 4) return DOUBLE;
    if (q >= 9) return DOUBLE;
    if (c.LL() >= 7) return c.Cheapest(c.L());
    return PASS;
  }
  // From 3NT upward there is less to explore, so the order is raise, double, then a long suit. The
  // limit for q falls from 9 to 8.
  if (lo >= 3) return c.Cheapest(o);
  if (r == NOTRUMP) return DOUBLE;
  if (lr >= 4) return DOUBLE;
  if (q >= 8) return DOUBLE;
  if (c.LL() >= 7) return c.Cheapest(c.L());
  // A six-card major may be bid this high only if it is solid enough to play opposite little
  // support.
  if (c.L() >= HEARTS && c.LL() == 6 && c.Hon(c.L()) >= 3 && c.SuitHcp(c.L()) >= 6) return c.Cheapest(c.L());
  return PASS;
}

TCall ModWeakTwo2(C& c) {
  const int o = c.O();
  // With five spades and three hearts opposite a 2H opening the fit is already known, so 2NT is
  // used instead of naming the spades.
  for (int s : {SPADES, HEARTS})
    if (s != o && c.Len(s) >= 5) return (s == SPADES && o == HEARTS && c.Len(HEARTS) >= 3) ? k2NT : c.Cheapest(s);
  // A minor costs a level more, so it needs six cards; clubs are looked at first.
  for (int s : {CLUBS, DIAMONDS})
    if (s != o && c.Len(s) >= 6) return c.Cheapest(s);
  return k2NT;
}

// Hands that raise without game interest: three trumps, or a doubleton headed by a queen or better
// after a double.
bool QuorWeakTwo4(C& c) {
  const int o = c.O();
  return c.Len(o) >= 3 || (c.Len(o) == 2 && TopHonour(c, o) && c.RhoDoubled());
}

// A yes gives the raise to three, a no the raise to four. Five trumps go to four, three or fewer
// stay at three, and four depend on shortage and vulnerability.
bool DorviCheckForLongSuit(C& c) {
  const int l = c.Len(c.O());
  const bool we = c.m_weVulnerable, they = c.m_theyVulnerable;
  if (l >= 5) return false;
  // Four trumps with a singleton go to four only when we are not vulnerable and they are.
  if (l == 4 && !we && they && c.SL() <= 1) return false;
  if (l != 4) return true;
  if (c.SL() > 0) return true;
  // A void makes four the normal raise; the hand stays at three just when we are vulnerable and
  // they are not.
  return we && !they;
}

int FiveCardMajor(C& c) {
  // Spades are tested first, so they win with five cards in both majors.
  if (c.Len(SPADES) >= 5) return SPADES;
  return c.Len(HEARTS) >= 5 ? HEARTS : -1;
}

// The suit must be available at the two level. Over 2D either major is, over 2H spades are, and
// over 2S nothing is, so the hand passes.
bool QuorWeakTwo5(C& c) {
  const int m = FiveCardMajor(c);
  return c.Tp() >= 15 && m >= 0 && c.Cheapest(m) <= BID(2, SPADES);
}

TCall QuorBidMajor(C& c) {
  const int m = FiveCardMajor(c);
  if (m == SPADES && c.O() == HEARTS && c.Len(HEARTS) >= 3) return k2NT;
  // FiveCardMajor returns -1 when there is none, which must not reach Cheapest. QuorWeakTwo5 has
  // made sure that a major exists.
  return c.Cheapest(m);
}

// ---------------------------------------------------------------------------------------------
// Three-level openings (the judged leaves)

constexpr int kNoJudgedCall = NO_CALL;

// Halves m_ptX2 and rounds up, so 19 and 20 both give 10.
int Tricks(C& c) { return (c.m_ptX2 + 1) / 2; }

bool ThreeX0(C& c) {
  // Taking six from the tricks gives the level the hand can make alone: 10 tricks are level 4.
  const int t = Tricks(c) - 6;
  if (c.LL() < 8) return false;
  // The suit must carry its own game: eleven tricks in clubs, ten in a major. Fewer than two cards
  // in O() make partner's suit the worse choice.
  if (c.L() == CLUBS && t < 5) return false;
  if (c.L() >= HEARTS && t < 4) return false;
  return c.Len(c.O()) < 2;
}

// Lets the judge compare contracts in the hand's own suit, declared by me, with partner's suit,
// declared by partner. Fixed rules follow if the judge has no answer.
TCall ThreeXLongSuit(C& c) {
  CBiddingSituation& s = c.mBiddingSituation();
  const int l = c.L(), o = c.O(), me = c.m_me, pd = c.m_partner;
  // Under this agreement, after a pass, my own game is not among the candidates; the fallback
  // chooses between six and four of the suit.
  if (c.Conv().mCABConventionIsOn() && c.RhoPassed()) {
    const TCall judged = s.mJudgeThreeCalls(c.m_specialCodes, BID(6, l), me, 0, 0, BID(6, o), pd, 0, 0, GameIn(o), pd,
                                            0, 0, kNoJudgedCall);
    if (judged != kNoJudgedCall) return judged;
    return Tricks(c) >= 12 ? BID(6, l) : BID(4, l);
  }
  // Here my game is one of the four candidates besides the two slams and partner's game.
  const TCall judged = s.mJudgeFourCalls(c.m_specialCodes, BID(6, l), me, 0, 0, GameIn(l), me, 0, 0, BID(6, o), pd, 0,
                                         0, GameIn(o), pd, 0, 0, kNoJudgedCall);
  if (judged != kNoJudgedCall) return judged;
  if (Tricks(c) >= 12) return BID(6, l);
  return l == CLUBS ? BID(5, CLUBS) : BID(4, l);
}

// A strong hand opposite the preempt: a good suit of six cards of my own, bid at the three level
// where partner must answer, or 3NT with every side suit stopped.
TCall ThreeXStrongHand(C& c) {
  // NO_CALL means that this test has no opinion, and ThreeXFallback then goes on with its raises.
  const int o = c.O(), l = c.L();
  if (c.Hcp() < 16) return NO_CALL;
  const int tops = ((c.Hold(l) & ACE) != 0) + ((c.Hold(l) & KING) != 0) + ((c.Hold(l) & QUEEN) != 0);
  // The suit must be playable opposite shortness: six cards with two of the top three honours, no
  // real fit for partner, and a bid below 3NT.
  if (l != o && c.LL() >= 6 && tops >= 2 && c.Len(o) <= 2 && c.Cheapest(l) >= 16 && c.Cheapest(l) < k3NT)
    return c.Cheapest(l);
  // 3NT has to be the cheapest notrump bid, and three cards in partner's major prefer that suit.
  if (c.Cheapest(NOTRUMP) != k3NT || (!IsMinor(o) && c.Len(o) > 2)) return NO_CALL;
  // The suit RHO bid needs a full guard of 2, the other side suits 1.
  for (int t = CLUBS; t <= SPADES; ++t)
    if (t != o && c.Stop(t) < (c.RhoBidSuit() && t == c.RhoStrain() ? 2 : 1)) return NO_CALL;
  return k3NT;
}

// Replaces the judge by a count, used by the branches of ThreeX1 when it returns no call.
TCall ThreeXFallback(C& c) {
  const int o = c.O();
  const bool top = TopHonour(c, o);
  // e estimates the level partner's suit can make. m_quality of 7 gives 4 and a partner minimum of
  // 12 gives 6, so e = 4 + 6 - 6 = 4, enough for game in a major.
  int e = (c.m_quality + 1) / 2 + c.mShownHand(c.m_partner).m_PTx2.min / 2 - 6;
  // A doubleton or better with a top honour helps partner's long suit run; a singleton or void
  // without one hurts it.
  if (c.Len(o) >= 2 && top) ++e;
  if (c.Len(o) <= 1 && !top) --e;
  // Slam is tested before the strong-hand bids, which would settle for less.
  if (e >= 6) return BID(6, o);
  if (const TCall strong = ThreeXStrongHand(c); strong != NO_CALL) return strong;
  // Length alone is also a reason to raise: four trumps go to five of a minor, and three go to
  // four of a major.
  if (IsMinor(o)) return (c.Len(o) >= 4 || e >= 5) ? BID(5, o) : PASS;
  return (c.Len(o) >= 3 || e >= 4) ? BID(4, o) : PASS;
}

// Has the judge compare the likely contracts, in four branches: major or minor opening, with or
// without a bid by RHO. Afterwards the judged contract is turned into a call, since it is a goal
// and not always what should be said now.
TCall ThreeX1(C& c) {
  CBiddingSituation& s = c.mBiddingSituation();
  const int o = c.O(), me = c.m_me, pd = c.m_partner;
  const TCall three = BID(3, o), game = GameIn(o), six = BID(6, o), seven = BID(7, o);
  std::vector<int>* codes = c.m_specialCodes;
  const TCall nt = c.Cheapest(NOTRUMP);
  // A judged contract above 5NT is a slam, and the hand first bids 4NT on the way there. If 4NT is
  // no longer possible, the slam is bid directly.
  auto slamTo4NT = [&](TCall judged) { return (judged > BID(5, NOTRUMP) && nt <= k4NT) ? k4NT : judged; };
  TCall judged;
  if (!IsMinor(o) && c.RhoBid()) {
    judged = s.mJudgeFiveCalls(codes, c.Cheapest(o), pd, 0, 0, six, pd, 0, 0, seven, pd, 0, 0, c.m_lastBid,
                               c.m_likelyDeclarer, 1, 0, c.m_lastBid, c.m_likelyDeclarer, -1, 0, kNoJudgedCall);
    if (judged == kNoJudgedCall) return ThreeXFallback(c);
    return judged > BID(5, NOTRUMP) ? k4NT : judged;
  }
  if (!IsMinor(o)) {
    judged = s.mJudgeFourCalls(codes, three, pd, 0, 0, game, pd, 0, 0, six, pd, 0, 0, seven, pd, 0, 0, kNoJudgedCall);
    if (judged == kNoJudgedCall) return ThreeXFallback(c);
    // Staying at three is what partner has already bid. With three trumps the hand still raises to
    // four; otherwise it passes.
    if (judged == three) return c.Len(o) >= 3 ? BID(4, o) : PASS;
    return slamTo4NT(judged);
  }
  if (c.RhoBid()) {
    std::vector<int> calls, declarers, doubled, redoubled;
    // One row is spread over four parallel lists, and going through this helper keeps them equally
    // long, as the judge needs.
    auto add = [&](int call, int decl, int dbl) {
      calls.push_back(call);
      declarers.push_back(decl);
      doubled.push_back(dbl);
      redoubled.push_back(0);
    };
    add(c.m_lastBid, c.m_likelyDeclarer, -1);
    add(c.m_lastBid, c.m_likelyDeclarer, 1);
    // 3NT is a candidate only if it can still be bid and RHO's suit is guarded.
    if (nt <= k3NT && c.RhoStrain() != NOTRUMP && c.Stop(c.RhoStrain()) >= 2) add(k3NT, me, 0);
    // If the cheapest raise is already game, the next line adds it, so the same contract is not
    // entered twice.
    if (c.Cheapest(o) < game) add(c.Cheapest(o), pd, 0);
    add(game, pd, 0);
    add(six, pd, 0);
    add(seven, pd, 0);
    judged = s.mJudgeCallList(codes, calls, declarers, doubled, redoubled, kNoJudgedCall, false);
    if (judged == kNoJudgedCall) return ThreeXFallback(c);
    // With four trumps neither a pass nor the low raise is accepted: the hand goes to five of the
    // minor to take away room.
    if (judged == PASS || (judged == c.Cheapest(o) && c.Cheapest(o) < k4NT)) return c.Len(o) >= 4 ? BID(5, o) : judged;
    return slamTo4NT(judged);
  }
  bool stopped = true;
  // 3NT joins the candidates when each side suit has at least some stop; otherwise the list has
  // four entries instead of five.
  for (int t = CLUBS; t <= SPADES; ++t)
    if (t != o && c.Stop(t) < 1) stopped = false;
  if (stopped)
    judged = s.mJudgeFiveCalls(codes, three, pd, 0, 0, game, pd, 0, 0, six, pd, 0, 0, seven, pd, 0, 0, k3NT, me, 0, 0,
                               kNoJudgedCall);
  else
    judged = s.mJudgeFourCalls(codes, three, pd, 0, 0, game, pd, 0, 0, six, pd, 0, 0, seven, pd, 0, 0, kNoJudgedCall);
  if (judged == kNoJudgedCall) return ThreeXFallback(c);
  if (judged == three) return c.Len(o) >= 4 ? BID(5, o) : PASS;
  return slamTo4NT(judged);
}

// ---------------------------------------------------------------------------------------------
// After a double of partner's opening

bool Dorvi1XDbl1(C& c) { return c.CombinedMin(c.O()) >= 8 && c.MajorOpening(); }

// Raises after a double. The agreements decide which calls are free: artificial minors take 2C and
// 2D, and Truscott takes 2NT.
TCall Dorvi1XDblMajor(C& c) {
  const int o = c.O(), l = c.Len(o), tp = c.Tp(), hcp = c.Hcp();
  const bool artificial = c.Conv().mArtificialMinorsAfterDoubleIsOn();
  TCall raise = BID(2, o);
  // With artificial minors the direct raise is for weak hands; from 7 Hcp or 8 Tp the raise goes
  // through 2C with three trumps and 2D with another length.
  if (artificial && !(hcp < 7 && tp < 8)) raise = l == 3 ? BID(2, CLUBS) : BID(2, DIAMONDS);
  if (c.Conv().mTruscott2NTConventionIsOn()) {
    // 2NT shows four trumps and at least invitational values. A hand that is minimal both ways, 10
    // Tp with just 8 Hcp, is left out.
    if (tp >= 10 && l >= 4 && hcp >= 8 && !(tp == 10 && hcp == 8)) return k2NT;
    if (tp < 2) return PASS;
    // Weak with four trumps: SL() of 0 or 1 makes the jump to three worthwhile, otherwise the
    // normal raise is enough.
    if ((tp <= 7 || (tp == 8 && hcp <= 5)) && l == 4) return c.SL() <= 1 ? BID(3, o) : raise;
    if (l >= 5) return BID(4, o);
    if (tp <= 9 || l == 4) return raise;
    if (l == 3 && hcp < 8) return raise;
    if (tp == 10 && hcp <= 9 && l == 3) return artificial ? BID(2, CLUBS) : BID(2, o);
    if (c.LL() >= 5) return c.Cheapest(c.L());
    return REDOUBLE;
  }
  if (tp >= 18) return k4NT;
  if (tp < 3) return PASS;
  if (tp <= 9) {
    if (!artificial || hcp < 7) return BID(2, o);
    return l == 3 ? BID(2, CLUBS) : BID(2, DIAMONDS);
  }
  // Splinters stay available over the double when Truscott is not played; the lowest short suit is
  // shown by a double jump.
  if (tp >= 12 && tp <= 16 && l >= 4 && c.Conv().mSplintersIsOn()) {
    for (int s = CLUBS; s <= SPADES; ++s)
      if (s != o && c.Len(s) <= 1) return c.Cheapest(s) + 32;
  }
  if (tp == 12 && l >= 4) return BID(4, o);
  // This agreement swaps the two jumps. With limit raises, three shows 10 to 12 Tp and four shows
  // more; without them, 10 to 12 Tp with four trumps bid four and stronger hands bid three.
  const bool limit = c.Conv().mOneMajorThreeMajorIsLimitRaises();
  if (tp >= 10 && tp <= 12) {
    if (limit) return BID(3, o);
    if (l >= 4) return BID(4, o);
    if (c.LL() >= 5) return c.Cheapest(c.L());
    if (o == HEARTS && c.Len(SPADES) >= 4) return BID(1, SPADES);
    return REDOUBLE;
  }
  return limit ? BID(4, o) : BID(3, o);
}

// Eight combined trumps are enough for a minor raise. With fewer, four cards in the hand do for up
// to 9 Tp, unless raises are inverted.
bool Dorvi1XDbl2(C& c) {
  const int o = c.O();
  if (c.CombinedMin(o) >= 8 && IsMinor(o)) return true;
  if (c.Len(o) < 4) return false;
  if (c.Conv().mOneMinorThreeMinorIsInvertedRaises()) return false;
  return c.Tp() <= 9;
}

TCall Dorvi1XDblMinor(C& c) {
  const int o = c.O(), tp = c.Tp();
  // Inverted raises keep their meaning over the double: two shows 10 Tp or 8 Hcp, and three is
  // weak. A four-card major comes before either.
  if (c.Conv().mOneMinorThreeMinorIsInvertedRaises()) {
    if (tp >= 8 && c.ML() >= 4) return BID(1, c.m_longerMajor);
    if (tp >= 10) return BID(2, o);
    if (tp < 2) return PASS;
    if (c.Hcp() <= 6) return BID(3, o);
    if (o == CLUBS && c.Len(DIAMONDS) >= 4) return BID(1, DIAMONDS);
    if (c.SL() >= 2) return k1NT;
    return c.Hcp() >= 8 ? BID(2, o) : BID(3, o);
  }
  if (tp < 3) return PASS;
  // Without them the level rises with strength: two up to 9 Tp, three up to 13, and five beyond.
  // Here a major needs just 7 Tp.
  if (tp >= 7 && c.ML() >= 4) return BID(1, c.m_longerMajor);
  if (tp <= 9) return BID(2, o);
  if (tp <= 13) return BID(3, o);
  return BID(5, o);
}

// A weak jump in an unbid six-card suit with 3 to 7 Tp. It is tested before the general minimum of
// 6 Tp, which most of these hands would not reach.
bool Dorvi1XDbl3(C& c) { return c.LL() >= 6 && c.Unbid(c.L()) && c.Hon(c.L()) >= 2 && c.Tp() >= 3 && c.Tp() <= 7; }

TCall JumpInLongest(C& c) { return c.Cheapest(c.L()) + 16; }

bool Dorvi1XDbl4(C& c) { return c.Tp() >= 6 && c.Hcp() >= 5; }

bool Dorvi1XDbl5(C& c) {
  const int o = c.O();
  // With artificial minors a natural 2C or 2D is not possible. A hand whose best suit is a minor
  // goes on only over 1H and with four spades to show.
  if (c.Conv().mArtificialMinorsAfterDoubleIsOn() && c.MajorOpening() && IsMinor(c.L())) {
    if (o == SPADES) return false;
    if (c.Len(SPADES) < 4) return false;
  }
  for (int s : {HEARTS, SPADES})
    if (s > o && c.Unbid(s) && c.Len(s) >= 4) return true;
  if (o == CLUBS && c.Len(DIAMONDS) >= 5) return true;
  if (c.Tp() < 10) return false;
  // A suit below O() needs the two level, hence the 10 Tp asked just above and the five cards.
  for (int s = CLUBS; s < o; ++s)
    if (c.Len(s) >= 5 && c.Unbid(s)) return true;
  return false;
}

TCall Dorvi1XDblNewSuit(C& c) {
  const int o = c.O();
  // Strong but without a five-card suit or a fit worth raising: the redouble shows the points and
  // leaves the opponents to find a place.
  if (c.LL() == 4 && c.Hcp() >= 10 && (c.Len(o) <= 2 || c.SL() == 3)) return REDOUBLE;
  if (c.Len(SPADES) >= 5 && c.Len(SPADES) >= c.Len(HEARTS)) return BID(1, SPADES);
  for (int s : {HEARTS, SPADES})
    if (s > o && c.Unbid(s) && c.Len(s) >= 4) return BID(1, s);
  if (o == CLUBS && c.Len(DIAMONDS) >= 5) return BID(1, DIAMONDS);
  // Walks down from the suit next below O(), and takes one only if it is also the longest.
  for (int s = o - 1; s >= CLUBS; --s)
    if (c.Len(s) >= 5 && c.Unbid(s) && c.Len(s) == c.LL()) return c.Cheapest(s);
  return c.Cheapest(c.L());
}

bool Dorvi1XDbl6(C& c) { return c.Hcp() >= 10; }

// Without a suit or 10 Hcp, 7 Hcp and SL() of 2 or more are enough for 1NT; other hands let
// partner speak again.
TCall Dorvi1XDbl7(C& c) { return (c.Hcp() >= 7 && c.SL() >= 2) ? k1NT : PASS; }

// clang-format off
const ChartNode<C> kNodes[] = {
  // name                            kind       test / leaf / call / target      yes                               no
  {"RootNode",                       kDecision, OneLevelOpening,                 "CheckSplinter",                  "CheckMulti"},
  {"CheckSplinter",                  kDecision, CheckSplinter,                   "SplinterBid",                    "CheckSolowayJS"},
  {"SplinterBid",                    kLeaf,     SplinterBid},
  {"CheckSolowayJS",                 kDecision, CheckSolowayJS,                  "MakeSolowayJS",                  "CheckWDJS"},
  {"MakeSolowayJS",                  kLeaf,     MakeSolowayJS},
  {"CheckWDJS",                      kDecision, CheckWDJS,                       "CheckWJS",                       "CheckWJS"},
  {"CheckWJS",                       kDecision, CheckWJS,                        "BidWJS",                         "1X1"},
  {"BidWJS",                         kLeaf,     BidWJS},
  {"CheckMulti",                     kDecision, CheckMulti,                      "MultiResponse",                  "CheckBenjamin"},
  {"MultiResponse",                  kLeaf,     MultiResponse},
  {"CheckBenjamin",                  kDecision, CheckBenjamin,                   "Benjamin1",                      "Response1"},
  {"Benjamin1",                      kDecision, Benjamin1,                       "Benjamin2D",                     "Benjamin2C"},
  {"Benjamin2D",                     kDecision, IsLaMajeure,                     "BenjaminLM5e2D",                 "BenjaminAcol2D"},
  {"BenjaminLM5e2D",                 kLeaf,     BenjaminLM5e2D},
  {"BenjaminAcol2D",                 kLeaf,     BenjaminAcol2D},
  {"Benjamin2C",                     kDecision, IsLaMajeure,                     "BenjaminLM5e2C",                 "BenjaminAcol2C"},
  {"BenjaminLM5e2C",                 kLeaf,     BenjaminLM5e2C},
  {"BenjaminAcol2C",                 kLeaf,     BenjaminAcol2C},
  {"Response1",                      kDecision, Response1,                       "Acol1",                          "Response2"},
  {"Acol1",                          kDecision, IsAcol,                          "Acol2",                          "2X1ForumD"},
  {"Acol2",                          kLeaf,     Acol2},
  {"Response2",                      kDecision, Response2,                       "2C1",                            "Response3"},
  {"Response3",                      kDecision, Response3,                       "QuorWeakTwo1",                   "Response4"},
  {"Response4",                      kDecision, Response4,                       "3X0",                            "Constr1Flowchart"},
  {"1X1",                            kDecision, OneX1,                           "1X2",                            "MajorRaiseOrPass"},
  {"MajorRaiseOrPass",               kLeaf,     MajorRaiseOrPass},
  {"1X2",                            kDecision, OneX2,                           "Dorvi1XDbl1",                    "1X3"},
  {"1X3",                            kDecision, OneX3,                           "NegDbl1",                        "1X3b"},
  {"1X3b",                           kDecision, OneX3b,                          "1XCheckEastern",                 "1X3c"},
  {"1XCheckEastern",                 kDecision, OneXCheckEastern,                "1XBidEastern",                   "1XCheckEastern3NT"},
  {"1XBidEastern",                   kLeaf,     CueBidRhoSuit},
  {"1XCheckEastern3NT",              kDecision, OneXCheckEastern3NT,             "3NT",                            "1X3c"},
  {"1X3c",                           kDecision, OneX3c,                          "1XCheckWestern",                 "DorviCuebid"},
  {"1XCheckWestern",                 kDecision, OneXCheckWestern,                "1XBidWestern",                   "DorviCuebid"},
  {"1XBidWestern",                   kLeaf,     CueBidRhoSuit},
  {"1X4",                            kDecision, OneX4,                           "Check1NTOvercall",               "1X5"},
  {"Check1NTOvercall",               kDecision, Check1NTOvercall,                "Dbl",                            "CheckUnusualOverUnusual"},
  {"CheckUnusualOverUnusual",        kDecision, CheckUnusualOverUnusual,         "UnusualCheckSlam",               "CheckInvisibleCuebids"},
  {"UnusualCheckSlam",               kDecision, SlamTest,                        "SlamFlowchart",                  "UnusualOverUnusual"},
  {"UnusualOverUnusual",             kLeaf,     UnusualOverUnusual},
  {"CheckInvisibleCuebids",          kDecision, CheckInvisibleCuebids,           "InvisibleCheckSlam",             "DorviCheckWJO"},
  {"InvisibleCheckSlam",             kDecision, SlamTest,                        "SlamFlowchart",                  "InvisibleCuebid"},
  {"InvisibleCuebid",                kLeaf,     InvisibleCuebid},
  {"DorviCheckWJO",                  kDecision, DorviCheckWJO,                   "DorviWJO1",                      "HighOvercall"},
  {"DorviWJO1",                      kDecision, DorviWJO1,                       "Dbl",                            "DorviWJO1Old"},
  {"DorviWJO1Old",                   kDecision, DorviWJO1Old,                    "DorviWJOFit",                    "DorviWJO2"},
  {"DorviWJOFit",                    kDecision, MajorOpeningTest,                "DorviWJOMajorFit",               "DorviWJOMinorFit"},
  {"DorviWJOMajorFit",               kLeaf,     DorviWJOMajorFit},
  {"DorviWJOMinorFit",               kLeaf,     DorviWJOMinorFit},
  {"DorviWJO2",                      kDecision, DorviWJO2,                       "DorviWJO5card",                  "DorviWJO3"},
  {"DorviWJO5card",                  kLeaf,     CheapestInLongest},
  {"DorviWJO3",                      kDecision, DorviWJO3,                       "DorviWJONTBid",                  "DorviWJO4"},
  {"DorviWJONTBid",                  kLeaf,     DorviWJONTBid},
  {"DorviWJO4",                      kLeaf,     DorviWJO4},
  {"HighOvercall",                   kDecision, HighOvercall,                    "Dbl",                            "Constr1Flowchart"},
  {"Constr1Flowchart",               kSwitch,   "Constr1"},
  {"1X5",                            kDecision, OneX5,                           "StrongMinorRaise",               "CheckWeakMinorRaise"},
  {"StrongMinorRaise",               kLeaf,     StrongMinorRaise},
  {"CheckWeakMinorRaise",            kDecision, CheckWeakMinorRaise,             "WeakMinorRaise",                 "MinorInvJS"},
  {"WeakMinorRaise",                 kLeaf,     WeakMinorRaise},
  {"MinorInvJS",                     kDecision, MinorInvJS,                      "3C",                             "Old1X5"},
  {"Old1X5",                         kDecision, Old1X5,                          "JumpShift",                      "1XPass3"},
  {"JumpShift",                      kLeaf,     JumpShift},
  {"1XPass3",                        kDecision, OneXPass3,                       "CheckDrury",                     "1XPass4"},
  {"CheckDrury",                     kDecision, CheckDrury,                      "MakeDruryBid",                   "TryBergen"},
  {"MakeDruryBid",                   kLeaf,     MakeDruryBid},
  {"1XPass4",                        kDecision, OneXPass4,                       "1XPass1Y",                       "1XPass5"},
  {"1XPass1Y",                       kLeaf,     OneXPass1Y},
  {"1XPass5",                        kDecision, OneXPass5,                       "1XPass4Card",                    "1XPass6"},
  {"1XPass4Card",                    kLeaf,     OneXPass4Card},
  {"1XPass6",                        kDecision, OneXPass6,                       "1XPass2Y",                       "1XPassNT1"},
  {"1XPass2Y",                       kLeaf,     OneXPass2Y},
  {"1XPassNT1",                      kDecision, OneXPassNT1,                     "Natural2NT",                     "1XPassNT2"},
  {"Natural2NT",                     kDecision, Natural2NT,                      "InventedMinor",                  "2NT"},
  {"1XPassNT2",                      kDecision, OneXPassNT2,                     "3NT",                            "1XPassNT3"},
  {"1XPassNT3",                      kDecision, OneXPassNT3,                     "CueBidOpponentSuit",             "Old1XPassNT3"},
  {"CueBidOpponentSuit",             kLeaf,     CueBidRhoSuit},
  {"Old1XPassNT3",                   kDecision, Old1XPassNT3,                    "1NT",                            "1XPassNT4"},
  {"1XPassNT4",                      kDecision, OneXPassNT4,                     "1XPassNT5",                      "1XPassNT7"},
  {"1XPassNT5",                      kDecision, OneXPassNT5,                     "SingleRaise",                    "1XPassNT6"},
  {"1XPassNT6",                      kLeaf,     OneXPassNT6},
  {"1XPassNT7",                      kDecision, OneXPassNT7,                     "DoubleRaise",                    "CheckTripleMinorRaise"},
  {"CheckTripleMinorRaise",          kDecision, CheckTripleMinorRaise,           "TripleMinorRaise",               "1XPassNT8"},
  {"TripleMinorRaise",               kLeaf,     FourOfOpening},
  {"1XPassNT8",                      kDecision, OneXPassNT8,                     "1NT",                            "1XPassNT9"},
  {"1XPassNT9",                      kLeaf,     OneXPassNT9},
  {"TryBergen",                      kDecision, TryBergen,                       "BergenRaise",                    "Major1"},
  {"BergenRaise",                    kLeaf,     BergenRaise},
  {"Major1",                         kDecision, Major1,                          "2NT",                            "oldMajor1"},
  {"oldMajor1",                      kDecision, OldMajor1,                       "TripleRaise",                    "Major2"},
  {"Major2",                         kDecision, Major2,                          "DoubleRaise",                    "Major3"},
  {"InventedMinor",                  kLeaf,     InventedMinor},
  {"Major3",                         kDecision, Major3,                          "SingleRaise",                    "Major3b"},
  {"Major3b",                        kDecision, Major3b,                         "InvJumpShift",                   "Major4"},
  {"InvJumpShift",                   kLeaf,     InvJumpShift},
  {"Major4",                         kDecision, Major4,                          "1NT",                            "1XPass4"},
  {"SingleRaise",                    kLeaf,     SingleRaise},
  {"DoubleRaise",                    kLeaf,     DoubleRaise},
  {"TripleRaise",                    kLeaf,     FourOfOpening},
  {"NegDbl1",                        kDecision, NegDbl1,                         "NegDblCheckSpades",              "1X3b"},
  {"NegDblCheckSpades",              kDecision, NegDblCheckSpades,               "NegDblSpades1",                  "NegDbl2"},
  {"NegDblSpades1",                  kDecision, NegDblSpades1,                   "Dbl",                            "1X3b"},
  {"NegDbl2",                        kDecision, NegDbl2,                         "NegDbl3",                        "1X3b"},
  {"NegDbl3",                        kDecision, NegDbl3,                         "Dbl",                            "Pass"},
  {"DorviCuebid",                    kDecision, DorviCuebid,                     "DorviCuebid2",                   "1X4"},
  {"DorviCuebid2",                   kDecision, DorviCuebid2,                    "DorviWJO1",                      "DorviCuebid2b"},
  {"DorviCuebid2b",                  kDecision, DorviCuebid2b,                   "DorviBid3M",                     "DorviCuebid3"},
  {"DorviBid3M",                     kLeaf,     DorviBid3M},
  {"DorviCuebid3",                   kLeaf,     DorviCuebid3},
  {"2X1ForumD",                      kDecision, IsForumD,                        "ForumD2X1",                      "2X1"},
  {"ForumD2X1",                      kDecision, ForumD2X1,                       "ForumD2XFit",                    "ForumD2X2"},
  {"ForumD2XFit",                    kLeaf,     ForumD2XFit},
  {"ForumD2X2",                      kLeaf,     ForumD2X2},
  {"2X1",                            kDecision, IsLaMajeure,                     "LM5e2X1",                        "Old2X1"},
  {"LM5e2X1",                        kLeaf,     LM5e2X1},
  {"Old2X1",                         kDecision, Old2X1,                          "2X2",                            "2NT"},
  {"2X2",                            kDecision, TwoX2,                           "2X_support",                     "2X3"},
  {"2X_support",                     kLeaf,     ThreeOfOpening},
  {"2X3",                            kDecision, TwoX3,                           "2X4",                            "3NT"},
  {"2X4",                            kLeaf,     TwoX4},
  {"2C1",                            kDecision, TwoC1,                           "ForumD2C",                       "2C1A"},
  {"ForumD2C",                       kLeaf,     ForumD2C},
  {"2C1A",                           kDecision, IsLaMajeure,                     "LM5e2C1",                        "2CCheckControls"},
  {"LM5e2C1",                        kLeaf,     LM5e2C1},
  {"2CCheckControls",                kDecision, TwoCCheckControls,               "2CControls",                     "2CCheckStep"},
  {"2CControls",                     kLeaf,     TwoCControls},
  {"2CCheckStep",                    kDecision, TwoCCheckStep,                   "2CStep",                         "Old2C1"},
  {"2CStep",                         kLeaf,     TwoCStep},
  {"Old2C1",                         kDecision, Old2C1,                          "2C2",                            "2CNegative"},
  {"2C2",                            kDecision, TwoC2,                           "2C3",                            "2C4"},
  {"2C3",                            kLeaf,     TwoC3},
  {"2C4",                            kDecision, TwoC4,                           "2C5",                            "2C6"},
  {"2C5",                            kLeaf,     TwoC5},
  {"2C6",                            kDecision, TwoC6,                           "2NT",                            "2D"},
  {"2CNegative",                     kDecision, TwoCNegative,                    "2CWithDoubleNegative",           "2D"},
  {"2CWithDoubleNegative",           kDecision, TwoCWithDoubleNegative,          "2H",                             "2D"},
  {"QuorWeakTwo1",                   kDecision, QuorWeakTwo1,                    "SlamFlowchart",                  "DorviWeakTwo2"},
  {"SlamFlowchart",                  kSwitch,   "Slam"},
  {"DorviWeakTwo2",                  kDecision, DorviWeakTwo2,                   "DorviWeakTwoFourthSeat",         "QuorWeakTwo2"},
  {"DorviWeakTwoFourthSeat",         kDecision, DorviWeakTwoFourthSeat,          "DorviWeakTwoFourthSeatRaise",    "DorviWeakTwoFourthSeat2"},
  {"DorviWeakTwoFourthSeatRaise",    kLeaf,     DorviWeakTwoFourthSeatRaise},
  {"DorviWeakTwoFourthSeat2",        kDecision, DorviWeakTwoFourthSeat2,         "DorviWeakTwoFourthSeatMinorBid", "Pass"},
  {"DorviWeakTwoFourthSeatMinorBid", kLeaf,     DorviWeakTwoFourthSeatMinorBid},
  {"QuorWeakTwo2",                   kDecision, QuorWeakTwo2,                    "QuorBidFour",                    "DorviQuorWeakTwo3"},
  {"DorviQuorWeakTwo3",              kDecision, DorviQuorWeakTwo3,               "DorviWeakTwoGameStrength",       "CheckMcCabe"},
  {"DorviWeakTwoGameStrength",       kLeaf,     DorviWeakTwoGameStrength},
  {"QuorBidFour",                    kLeaf,     FourOfOpening},
  {"QuorBidThree",                   kLeaf,     ThreeOfOpening},
  {"QuorWeakTwo3",                   kDecision, QuorWeakTwo3,                    "CheckInterference",              "QuorWeakTwo4"},
  {"CheckInterference",              kDecision, CheckInterference,               "ForceAfterInterference",         "ModWeakTwo2"},
  {"CheckMcCabe",                    kDecision, CheckMcCabe,                     "BidMcCabe",                      "QuorWeakTwo3"},
  {"BidMcCabe",                      kLeaf,     BidMcCabe},
  {"ForceAfterInterference",         kLeaf,     ForceAfterInterference},
  {"ModWeakTwo2",                    kLeaf,     ModWeakTwo2},
  {"QuorWeakTwo4",                   kDecision, QuorWeakTwo4,                    "DorviCheckForLongSuit",          "QuorWeakTwo5"},
  {"DorviCheckForLongSuit",          kDecision, DorviCheckForLongSuit,           "QuorBidThree",                   "QuorBidFour"},
  {"QuorWeakTwo5",                   kDecision, QuorWeakTwo5,                    "QuorBidMajor",                   "Pass"},
  {"QuorBidMajor",                   kLeaf,     QuorBidMajor},
  {"3X0",                            kDecision, ThreeX0,                         "3XLongSuit",                     "3X1"},
  {"3XLongSuit",                     kLeaf,     ThreeXLongSuit},
  {"3X1",                            kLeaf,     ThreeX1},
  {"3NT",                            kConstant, ChartBid(3, NOTRUMP)},
  {"Dbl",                            kConstant, DOUBLE},
  {"3C",                             kConstant, ChartBid(3, CLUBS)},
  {"2NT",                            kConstant, ChartBid(2, NOTRUMP)},
  {"1NT",                            kConstant, ChartBid(1, NOTRUMP)},
  {"Pass",                           kConstant, PASS},
  {"2D",                             kConstant, ChartBid(2, DIAMONDS)},
  {"2H",                             kConstant, ChartBid(2, HEARTS)},
  {"Rdbl",                           kConstant, REDOUBLE},
  {"Dorvi1XDbl1",                    kDecision, Dorvi1XDbl1,                     "Dorvi1XDblMajor",                "Dorvi1XDbl2"},
  {"Dorvi1XDblMajor",                kLeaf,     Dorvi1XDblMajor},
  {"Dorvi1XDbl2",                    kDecision, Dorvi1XDbl2,                     "Dorvi1XDblMinor",                "Dorvi1XDbl3"},
  {"Dorvi1XDblMinor",                kLeaf,     Dorvi1XDblMinor},
  {"Dorvi1XDbl3",                    kDecision, Dorvi1XDbl3,                     "Dorvi1XDblWJS",                  "Dorvi1XDbl4"},
  {"Dorvi1XDblWJS",                  kLeaf,     JumpInLongest},
  {"Dorvi1XDbl4",                    kDecision, Dorvi1XDbl4,                     "Dorvi1XDbl5",                    "Pass"},
  {"Dorvi1XDbl5",                    kDecision, Dorvi1XDbl5,                     "Dorvi1XDblNewSuit",              "Dorvi1XDbl6"},
  {"Dorvi1XDblNewSuit",              kLeaf,     Dorvi1XDblNewSuit},
  {"Dorvi1XDbl6",                    kDecision, Dorvi1XDbl6,                     "Rdbl",                           "Dorvi1XDbl7"},
  {"Dorvi1XDbl7",                    kLeaf,     Dorvi1XDbl7},
};
// clang-format on

}  // namespace

// Nodes refer to each other by name, and the graph is built from the table on the first call. As a
// local static it is built once and then shared by later callers through the reference.
const ChartGraph<RespSuitCompute>& RespSuitGraph() {
  static const ChartGraph<RespSuitCompute> graph("RespSuit", kNodes);
  return graph;
}

}  // namespace respsuit

// Looks at one bit in each of the four suits, so the result runs from 0 to 4. The leaves that
// answer by aces branch on exactly these values.
int RespSuitCompute::Aces() const {
  int n = 0;
  for (int s = CLUBS; s <= SPADES; ++s) n += (m_holdings[s] & ACE) ? 1 : 0;
  return n;
}

// Counted like the aces. TwoCControls adds the two, with aces weighted double, and the aceless
// answers use two kings as a sign of strength.
int RespSuitCompute::Kings() const {
  int n = 0;
  for (int s = CLUBS; s <= SPADES; ++s) n += (m_holdings[s] & KING) ? 1 : 0;
  return n;
}
