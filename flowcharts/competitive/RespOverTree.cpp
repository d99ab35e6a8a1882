// The decision tree of the advancer of partner's simple overcall, and of the overcaller after the
// advancer's artificial or forcing answer: the overcaller's rebid after a splinter, mixed raise,
// cue-bid raise or forcing new suit; the advancer's entry by the level and suit of the overcall,
// with the two-level overcall and RHO's notrump; raises of the overcall; advances without
// support; and the advance of a one-diamond overcall.

#include "flowcharts/competitive/RespOverContext.h"

using namespace competitive;

namespace {

using C = RespOverCompute;

// Bids are ordered numbers with strain running inside level, so a test such as `< k1NT` separates
// whole levels, and adding 16 to a bid gives the same strain one level higher. PASS, DOUBLE and
// REDOUBLE sort below every bid.
constexpr TCall k1NT = B(1, NOTRUMP);
constexpr TCall k2NT = B(2, NOTRUMP);
constexpr TCall k3NT = B(3, NOTRUMP);
constexpr TCall k4NT = B(4, NOTRUMP);

// For the advancer this is the overcall's suit. In the overcaller's rebid it is the suit of
// partner's answer, so after a splinter it is the short suit, not the trumps; T gives those.
int X(const C& c) { return c.m_partnerStrain; }
int O(const C& c) { return c.m_openingStrain; }
int L(const C& c) { return c.m_longestSuit; }
// My overcall's suit, in the overcaller's rebid.
int T(const C& c) { return StrainOf(c.m_call4); }
// These agreements select both the bid here and its meaning in RespOverInterpret, so a condition
// changed on one side has to be matched on the other.
bool CueLimit(const C& c) { return c.Ours().mCueBidResponseToOvercallIsLimitRaiseOrBetter(); }
bool MixedRaises(const C& c) { return c.Ours().mJumpCueResponseToOvercallIsMixedRaise(); }
bool NewSuitForcing(const C& c) { return c.Ours().mNewSuitResponseToOvercallIsNewSuitForcing(); }
bool NewSuitConstructive(const C& c) { return c.Ours().mNewSuitResponseToOvercallIsNewSuitNonForcingConstructive(); }
int LhoShown(const C& c, int s) { return c.mShownHand(c.m_lho).m_Length[s].min; }
int RhoShown(const C& c, int s) { return c.mShownHand(c.m_rho).m_Length[s].min; }
// The same either-or that the interpreter records as two alternative descriptions of a good suit:
// two honours, or 3 HCP in it.
bool Good(const C& c, int s) { return c.SHcp(s) >= 3 || c.Hon(s) >= 2; }
// A suit held well enough against the opponents' shown lengths for notrump.
bool HeldAgainstOpponents(const C& c, int s) {
  // One opponent showing three cards demands a stop value of 2, and both showing three demands 3.
  // With both long and a value of 2, the first test lets the suit through and the second refuses
  // it.
  const bool lho = LhoShown(c, s) >= 3, rho = RhoShown(c, s) >= 3;
  if ((lho || rho) && c.Stop(s) < 2) return false;
  return !(lho && rho && c.Stop(s) < 3);
}
bool OpponentSuitsStopped(const C& c, int stop) {
  for (int s = CLUBS; s <= SPADES; ++s)
    if (c.m_opponentSuits[s] && c.Stop(s) < stop) return false;
  return true;
}
// The first suit with the property among the suits ranking between partner's suit and mine
// (upward from the one above partner's, clubs after spades, stopping below mine); 5 when none.
template <class Pred>
int FirstBetween(const C&, int x, int t, Pred pred) {
  // With partner's suit clubs and mine spades this tries diamonds, then hearts. With spades
  // opposite hearts it tries clubs, then diamonds. If partner's suit is directly below mine, or is
  // a red suit ranking above it, the range is empty and the result is 5.
  for (int s = x == SPADES ? CLUBS : x + 1; s < t; ++s)
    if (pred(s)) return s;
  return 5;
}
// The first suit, clubs to spades, with the property; 5 when none.
template <class Pred>
int FirstSuit(Pred pred) {
  // The lowest suit wins, so callers that prefer majors run their own loop over hearts and spades
  // instead.
  for (int s = CLUBS; s <= SPADES; ++s)
    if (pred(s)) return s;
  return 5;
}

// ---- root and the overcaller's rebid ------------------------------------------------------------

bool AdvanceWasArtificial(C& c) { return c.OvercallerRebids(); }
// 188, 187 and 186 are the codes RespOverInterpret puts on the advancer's splinter, mixed raise
// and cue-bid raise. OvercallerRebids admits 186 to 189, so what is left after these three tests
// is 189, the forcing new suit.
bool AfterSplinter(C& c) { return c.m_code2 == 188; }
bool AfterMixedRaise(C& c) { return c.m_code2 == 187; }
bool AfterCueBidRaise(C& c) { return c.m_code2 == 186; }
// Such an answer is handed to the "Forced" chart, and the interpreter makes the same switch for a
// three-level suit. Both have to move together, or the rebid would be chosen by one chart and read
// by another.
bool ThreeLevelNewSuit(C& c) { return c.m_call2 > k2NT; }
// Extra values over a two-level overcall count two points more.
int OvercallExtra(const C& c) { return c.m_call4 >= k1NT ? 2 : 0; }
// After a one-level overcall the hand stops being minimum at 13 total points, at 12 with three
// cards for partner's major, or at 10 HCP with a strong six-card suit. After a two-level overcall
// the limits are 15, 14 and 12.
bool MinimumRebid(C& c) {
  const int k = OvercallExtra(c);
  if (c.LL() >= 6 && (c.Hon(L(c)) >= 3 || c.SHcp(L(c)) >= 5) && c.Hcp() >= 10 + k) return false;
  if (IsMajor(X(c)) && c.Len(X(c)) >= 3 && c.Tp() >= 12 + k) return false;
  return c.Tp() < 13 + k;
}

TCall RebidAfterSplinter(C& c) {
  const int x = X(c), t = T(c);
  if (c.Tp() < 13) return c.Cheap(t);
  // Honours in the splinter suit are wasted; its ace still counts as a control.
  const int wasted = c.SHcp(x) - (c.HasAce(x) ? 3 : 0);
  // Example: 15 total points with the king but not the ace of the splinter suit lose 3 and count
  // as 12, a sign-off. With the bare ace only 4 - 3 = 1 is lost, leaving 14, and the search for a
  // control goes on.
  if (c.Tp() - wasted < 13) return c.Cheap(t);
  // Only suits that come up before my own are tried, so the control bid leaves room to return to
  // trumps. The passes run in order of ace, king, then singleton or void, so a king is bid only
  // when none of these suits holds an ace.
  int s = FirstBetween(c, x, t, [&](int y) { return c.HasAce(y); });
  if (s == 5) s = FirstBetween(c, x, t, [&](int y) { return c.HasKing(y); });
  if (s == 5) s = FirstBetween(c, x, t, [&](int y) { return c.Len(y) <= 1; });
  return s == 5 ? k4NT : c.Cheap(s);
}

TCall RebidAfterMixedRaise(C& c) {
  const int t = T(c), me = c.m_me;
  // In this chart a mixed raise answers a one-level overcall only, so the alternative to a major
  // is one diamond, whose game is at the five level.
  const bool major = c.m_call4 == B(1, HEARTS) || c.m_call4 == B(1, SPADES);
  const TCall game = major ? B(4, t) : B(5, t);
  const TCall v = c.mBiddingSituation().mJudgeThreeCalls(c.m_specialCodes, B(3, t), me, 0, 0, game, me, 0, 0, B(6, t),
                                                         me, 0, 0, NO_CALL);
  // A verdict for slam is not bid directly: it becomes 4NT, which the interpreter reads as the ace
  // ask. Game or three of the suit is bid as judged.
  if (v != NO_CALL) return v >= B(6, CLUBS) ? k4NT : v;
  // Without a verdict, points decide: up to 15 stays at three, 16 to 20 bids game, and 21 or more
  // asks with 4NT.
  if (c.Tp() <= 15) return B(3, t);
  return c.Tp() <= 20 ? game : k4NT;
}

TCall NotrumpOrSuitAfterOneDiamond(C& c) {
  bool held = c.SL() >= 2;
  // Notrump needs no suit shorter than two cards, the opponents' shown suits held, and in each
  // suit either some stop or at least three cards. One failure ends the loop.
  for (int s = CLUBS; s <= SPADES && held; ++s)
    if (!HeldAgainstOpponents(c, s) || (c.Stop(s) < 1 && c.Len(s) < 3)) held = false;
  // Each diamond counts as a point towards game: 13 HCP with five diamonds make 18 and bid 2NT,
  // while 14 HCP with the same five make 19 and bid 3NT.
  if (held) return c.Hcp() + c.Len(DIAMONDS) < 19 ? k2NT : k3NT;
  for (int s : {HEARTS, SPADES})
    if (c.Unbid(s) && LhoShown(c, s) < 3 && RhoShown(c, s) < 3 && c.Len(s) >= 4) return c.Cheap(s);
  return c.Tp() <= 14 ? c.Cheap(DIAMONDS) : B(5, DIAMONDS);
}

TCall RebidAfterCueBidRaise(C& c) {
  const int t = T(c);
  if (IsMajor(t) && c.m_call4 < k1NT) {
    // Both limits must be missed to sign off, so 11 HCP with 13 total points already bids game.
    if (c.Tp() < 13 && c.Hcp() < 12) return c.Cheap(t);
    if (c.Tp() < 17) return B(4, t);
    // The jump is used only while it stays below four hearts. If two spades is available the jump
    // is three spades; if the cheapest heart bid is already at three, the jump would be game
    // itself, so 19 points ask with 4NT and fewer just bid game.
    if (c.Cheap(t) + 16 < B(4, HEARTS)) return c.Cheap(t) + 16;
    return c.Tp() >= 19 ? k4NT : B(4, t);
  }
  if (c.m_call4 == B(1, DIAMONDS)) {
    if (c.Tp() < 13 && c.Hcp() < 12) return c.Cheap(DIAMONDS);
    if (c.Tp() >= 19) return k4NT;
    return NotrumpOrSuitAfterOneDiamond(c);
  }
  return PASS;
}

TCall MinimumAfterNewSuit(C& c) {
  const int x = X(c), t = T(c), o = O(c);
  if (IsMajor(x) && c.Len(x) >= 3) return c.Cheap(x);
  if (c.LL() >= 6 && L(c) != o) return c.Cheap(L(c));
  // While 1NT is still available it takes every hand that reaches this point, with no test of
  // points or stoppers. The steps below therefore apply only when the cheapest notrump is higher,
  // and they do test them.
  if (c.Cheap(NOTRUMP) == k1NT) return k1NT;
  if (c.Hcp() >= 10 && c.Stop(o) >= 2) return c.Cheap(NOTRUMP);
  if (c.Len(x) >= 3) return c.Cheap(x);
  if (c.Tp() >= 11 + OvercallExtra(c)) {
    const int s = FirstBetween(c, x, t, [&](int y) { return c.Len(y) >= 4; });
    if (s != 5) return c.Cheap(s);
  }
  // A strong suit is rebid before notrump on a single stop is considered. The last line makes the
  // same bid with no condition, so the method always returns a rebid.
  if (c.Hon(t) >= 3 || c.SHcp(t) >= 5) return c.Cheap(t);
  if (c.Hcp() >= 10 && o != SPADES && c.Stop(o) >= 1) return c.Cheap(NOTRUMP);
  return c.Cheap(t);
}

TCall MajorRaise(const C& c) {
  const int x = X(c);
  // While a two-level raise is available, up to 14 points jump to three, 15 to 18 bid game and 19
  // ask with 4NT. Once the auction is higher the three-level step disappears and 17 points are
  // enough to ask.
  if (c.Cheap(x) < k2NT) return c.Tp() >= 19 ? k4NT : c.Tp() >= 15 ? B(4, x) : B(3, x);
  return c.Tp() >= 17 ? k4NT : B(4, x);
}
// Notrump with the opponents' suits stopped: 2NT below 15 HCP while 1NT is still available.
TCall NotrumpGame(const C& c) { return c.Cheap(NOTRUMP) == k1NT && c.Hcp() < 15 ? k2NT : k3NT; }

TCall MaximumAfterNewSuit(C& c) {
  const int x = X(c), o = O(c), l = L(c), ll = c.LL();
  if (IsMajor(x) && c.Len(x) >= 3) return MajorRaise(c);
  // Game is bid at once on a very strong suit, or when the cheapest rebid is 2NT or higher and no
  // jump to three is left. Otherwise a six-card major with three honours or 5 HCP jumps to three,
  // and a weaker one falls through to the steps below.
  if (ll >= 6 && IsMajor(l)) {
    const int hon = c.Hon(l), hcp = c.SHcp(l);
    if (ll >= 7 && (hon >= 3 || hcp >= 5)) return B(4, l);
    if (ll == 6 && (hon >= 4 || (hcp >= 6 && hon >= 3))) return B(4, l);
    if (c.Cheap(l) >= k2NT) return B(4, l);
    if (ll >= 7 && hon >= 2 && hcp >= 2) return B(3, l);
    if (ll == 6 && (hon >= 3 || hcp >= 5)) return B(3, l);
  }
  // The order sets the priorities: an unbid four-card suit below 3NT comes before notrump. The
  // later search accepts bids up to 4NT but asks for five cards.
  int s = FirstSuit([&](int y) { return c.Unbid(y) && c.Len(y) >= 4 && c.Cheap(y) < k3NT; });
  if (s != 5) return c.Cheap(s);
  if (ll >= 7 && IsMajor(l)) return c.Cheap(l) + 16;
  if (OpponentSuitsStopped(c, 2)) return NotrumpGame(c);
  if (ll >= 6 && (c.Cheap(l) + 16 < k3NT || ll >= 7)) return c.Cheap(l) + 16;
  if (IsMinor(x) && (c.Len(x) >= 5 || (c.Len(x) >= 4 && c.Stop(o) < 1))) return c.Cheap(x) + 16;
  s = FirstSuit([&](int y) { return c.Unbid(y) && c.Len(y) >= 5 && c.Cheap(y) < k4NT; });
  if (s != 5) return c.Cheap(s);
  // The cue bid is the waiting move while it stays below 3NT. Past that, notrump on thinner stops
  // and a doubleton raise of partner's major are tried first, and the cue bid at any level is the
  // last resort.
  if (c.Cheap(o) < k3NT) return c.Cheap(o);
  if (OpponentSuitsStopped(c, 1)) return NotrumpGame(c);
  if (IsMajor(x) && c.Len(x) >= 2) return MajorRaise(c);
  return c.Cheap(o);
}

// ---- the advancer's entry, two-level overcalls and RHO's notrump -------------------------------

bool OneLevelOvercall(C& c) { return c.m_call2 < k1NT; }
// The overcall is above the opening and below 1NT here, so whatever is not a major is one diamond.
bool MajorOvercall(C& c) { return c.m_call2 >= B(1, HEARTS); }
// The Snapdragon double: RHO bid a new suit no higher than one level above partner's overcall,
// and I hold the fourth suit with tolerance for partner's (points floor and length window).
bool Snapdragon(const C& c, int floor, int shortest, int longest) {
  if (!c.Ours().mSnapdragonDoublesIsOn() || c.Tp() < floor) return false;
  const int x = X(c), o = O(c);
  if (c.Len(x) < shortest || c.Len(x) > longest) return false;
  // Adding 16 moves partner's overcall up one level: over one spade, RHO's suit may go up to two
  // spades, and a three-level suit is too high.
  if (!IsBid(c.m_call1) || c.m_call1 > c.m_call2 + 16) return false;
  const int r = StrainOf(c.m_call1);
  if (r == o || r == x || r == NOTRUMP) return false;
  // At most three of the four suits are excluded, so one is always found and the length test never
  // sees the value 5.
  const int fourth = FirstSuit([&](int s) { return s != o && s != x && s != r; });
  return c.Len(fourth) >= 5;
}
// The two excluded calls are also refused by the interpreter's SnapdragonDouble, and the floor of
// 10 points is the one it records for a two-level overcall.
bool SnapdragonOverTwoLevel(C& c) {
  return c.m_call2 != B(2, HEARTS) && c.m_call1 != B(2, SPADES) && Snapdragon(c, 10, 2, 3);
}
bool RhoBidNotrump(C& c) { return c.m_call1 == k1NT || c.m_call1 == k2NT; }
bool RhoBid1NT(C& c) { return c.m_call1 == k1NT; }
bool ThreeCardSupport(C& c) { return c.Len(X(c)) >= 3; }
// RHO's 2NT is natural when its meaning shows 9+ HCP and a stopper in partner's suit.
bool RhosTwoNotrumpNotNatural(C& c) {
  const CMeaning& rho = c.mShownHand(c.m_rho);
  return !(rho.m_HCP.min >= 9 && rho.m_Stoppers[X(c)].min >= 2);
}

TCall SupportOverOneNotrump(C& c) {
  const int x = X(c), p = c.m_partner;
  const TCall v = c.mBiddingSituation().mJudgeTwoCalls(c.m_specialCodes, B(4, x), p, 0, 0, B(2, x), p, 0, 0, NO_CALL);
  const int len = c.Len(x), hcp = c.SHcp(x);
  // The judgement for game lowers the requirement from 13 points to 10. Without it, three cards
  // need 4 HCP and two honours in the suit, while four cards need only 2 HCP there.
  const bool strong = (len >= 4 && hcp >= 2 && c.Tp() >= 13) || (v == B(4, x) && c.Tp() >= 10) ||
                      (len == 3 && hcp >= 4 && c.Hon(x) >= 2 && c.Tp() >= 13);
  if (strong) return CueLimit(c) ? c.Cheap(O(c)) : B(3, x);
  if (len >= 5 && c.SL() <= 1 && !c.Unfavourable() && (v == B(4, x) || c.Tp() >= 10)) return B(4, x);
  if (!c.m_weVulnerable && len >= 4 && c.SL() <= 1 && c.Tp() >= 8 && c.Hcp() >= 7 && MixedRaises(c))
    return c.Cheap(O(c)) + 16;
  // From here only the two-level raise or a pass is left. Below 7 points passes; from 7 up, a
  // raise needs high cards with help in trumps, or shortness, either in some suit or in the
  // opener's. A doubleton elsewhere is enough from 8 points.
  if (c.Tp() < 7) return PASS;
  if (c.Hcp() >= 8 && c.Tp() >= 10 && hcp >= 2) return B(2, x);
  if (c.SL() <= 1 || c.Len(O(c)) <= 2) return B(2, x);
  if (c.Tp() >= 8 && c.SL() <= 2) return B(2, x);
  return PASS;
}

TCall NoSupportOverOneNotrump(C& c) {
  if (c.Tp() < 8) return PASS;
  const int l = L(c), x = X(c);
  // Honours plus length must reach 8, for example six cards with two honours. When vulnerable the
  // sum must be 9, with 5 HCP in the suit as well.
  if (c.LL() >= 6 && c.Unbid(l) && c.Hon(l) + c.LL() >= 8 &&
      (!c.m_weVulnerable || (c.Hon(l) + c.LL() >= 9 && c.SHcp(l) >= 5)))
    return B(2, l);
  if (c.Hcp() >= 11 && c.SHcp(x) >= 2 && c.Len(x) >= 2) return DOUBLE;
  return PASS;
}

TCall OverNaturalTwoNotrump(C& c) {
  const int x = X(c), len = c.Len(x), hcp = c.SHcp(x);
  if (c.Tp() >= 12 && len >= 4 && c.SL() <= 1 && hcp >= 2) return c.Tp() >= 15 || len >= 5 ? B(4, x) : B(3, x);
  // Length and suit HCP trade off: a doubleton needs 2 HCP in partner's suit, and three cards need
  // only 1.
  if (c.Hcp() >= 10 && len >= 2 && hcp >= 1 && len + hcp >= 4) return DOUBLE;
  return PASS;
}

// ---- raising partner's overcall ----------------------------------------------------------------

bool Never(C&) { return false; }
bool FitJump(C& c) {
  if (!c.Ours().mJumpShiftResponseToOvercallIsFitShowingJumpShift() || c.Len(X(c)) != 3) return false;
  if (c.Tp() < 8 || c.Tp() > 11) return false;
  // The leaf bids the longest suit, not the one found here. They agree because three cards in
  // partner's suit and six in this one leave only four for the other two.
  return FirstSuit([&](int s) { return s != O(c) && c.Len(s) >= 6; }) != 5;
}
bool LimitRaiseCueBid(C& c) { return CueLimit(c) && c.Tp() >= 11 && c.Hcp() >= 8; }
bool MixedRaise(C& c) {
  const int len = c.Len(X(c));
  if (!MixedRaises(c) || c.Cheap(O(c)) > k2NT) return false;
  if (len < 4 || len >= 6 || c.SL() == 3 || c.Tp() < 8) return false;
  // With the limit-raise cue bid in use, hands of 11 points and 8 HCP have already taken it. A
  // hand above 10 points that gets here is therefore short of high cards.
  if (c.Tp() > 10 && !CueLimit(c)) return false;
  // The void is accepted before the two exclusions below, which send other five-card hands on to
  // FiveCardSupport and its jump to game.
  if (len == 5 && c.SL() == 0) return true;
  if (len == 5 && c.m_quality >= 2) return false;
  return !(len == 5 && c.Favourable() && c.SL() <= 1);
}
bool FiveCardSupport(C& c) { return CueLimit(c) && c.Len(X(c)) >= 5; }
// FiveCardSupport is tested first under the same agreement, so a hand that reaches this node and
// passes has exactly four cards in partner's suit.
bool PreemptiveRaise(C& c) {
  if (!CueLimit(c) || c.Cheap(X(c)) > k2NT) return false;
  if (c.Tp() < 3 || c.Tp() > 7 || c.Len(X(c)) < 4 || c.SL() == 3) return false;
  return !(c.Unfavourable() && c.SL() >= 2 && c.Len(X(c)) <= 4);
}
bool GameRaise(C& c) { return !CueLimit(c) && c.Tp() >= 14; }
// GameRaise is tested earlier with 14 points, which leaves 11 to 13 here, the range the
// interpreter gives the jump to three.
bool LimitRaise(C& c) { return !CueLimit(c) && c.Tp() >= 11; }
bool WorthARaise(C& c) { return c.Tp() >= 4 || (c.Tp() >= 2 && c.Len(X(c)) >= 4); }
bool TwoLevelRaise(C& c) { return c.Cheap(X(c)) < k2NT; }

TCall JumpInLongSuit(C& c) { return c.Cheap(L(c)) + 16; }
TCall CueBid(C& c) { return c.Cheap(O(c)); }
TCall JumpCueBid(C& c) { return c.Cheap(O(c)) + 16; }
TCall WithFiveCardSupport(C& c) {
  const int x = X(c);
  if (x == DIAMONDS) {
    if (c.Tp() < 5) return PASS;
    if (c.Len(DIAMONDS) >= 6 || (c.SL() <= 1 && !c.Unfavourable())) return B(5, DIAMONDS);
    return B(4, DIAMONDS);
  }
  if (c.SL() == 0 || c.Len(x) >= 6) return B(4, x);
  if (c.Tp() < 3) return PASS;
  if (c.SL() == 1 && (c.m_quality >= 2 || c.Favourable())) return B(4, x);
  // The weaker hand bids higher: with 3 to 6 points it jumps to three to take up room, and with 7
  // or more it makes the quieter raise to two.
  if (B(2, x) >= c.m_lowestLegalBid) return c.Tp() < 7 ? B(3, x) : B(2, x);
  return c.Cheap(x);
}
TCall ThreeOfPartnersSuit(C& c) { return B(3, X(c)); }
TCall GameInPartnersSuit(C& c) { return X(c) == DIAMONDS ? B(5, DIAMONDS) : B(4, X(c)); }
TCall LimitRaiseInPartnersSuit(C& c) { return c.Cheap(X(c)) < k2NT ? B(3, X(c)) : B(4, X(c)); }
TCall TwoOfPartnersSuit(C& c) { return B(2, X(c)); }
TCall RaiseInCompetition(C& c) {
  if (c.Tp() < 6) return PASS;
  const int x = X(c);
  const TCall last = c.m_lastBid, three = B(3, x);
  // A last bid in the opening strain is judged with the opener on my left as declarer; any other
  // strain is taken to be played by RHO.
  const int declarer = StrainOf(last) == O(c) ? c.m_lho : c.m_rho;
  const TCall v = c.mBiddingSituation().mJudgeThreeCalls(c.m_specialCodes, three, c.m_partner, 0, 0, last, declarer, 1,
                                                         0, last, declarer, -1, -1, NO_CALL);
  // Bidding three is accepted and any other verdict passes. Only NO_CALL, meaning no verdict, goes
  // on to the rules of shape below.
  if (v == three) return three;
  if (v != NO_CALL) return PASS;
  const int sl = c.SL(), hcp = c.SHcp(x);
  const bool values = hcp >= 2 && c.Tp() >= 8;
  bool compete;
  // With a doubleton as shortest suit, four-card support competes when not vulnerable or with 8
  // points and 2 HCP in trumps; three cards need those values at any vulnerability. A flat 4-3-3-3
  // hand needs four trumps, the values and no vulnerability.
  if (c.Len(x) >= 4)
    compete = sl <= 1 || (sl == 2 && (!c.m_weVulnerable || values)) || (sl == 3 && !c.m_weVulnerable && values);
  else
    compete = sl <= 1 || (sl == 2 && values);
  return compete ? c.Cheap(x) : PASS;
}

// ---- advancing without support -----------------------------------------------------------------

bool SnapdragonWithDoubleton(C& c) { return Snapdragon(c, 8, 2, 2); }
// A weak jump shift in my long suit; `refusedWhenVulnerable` tells which vulnerability refuses
// a six-card suit at the three level over RHO's call.
bool WeakJumpShift(const C& c, bool refusedWhenVulnerable) {
  const int l = L(c);
  const TCall jump = c.Cheap(l) + 16;
  if (!c.Ours().mJumpShiftResponseToOvercallIsWeakJumpShifts() || jump > k3NT) return false;
  if (c.LL() < 6 || l == O(c) || RhoShown(c, l) > 3 || !c.Unbid(l)) return false;
  if (c.Hcp() >= 8 || c.Tp() >= 9) return false;
  // A seven-card suit with two honours returns before the vulnerability test, which restricts
  // six-card suits only.
  if (c.LL() >= 7) return c.Hon(l) >= 2;
  if (jump > k2NT && c.m_call1 != PASS && c.m_weVulnerable == refusedWhenVulnerable) return false;
  return c.Hon(l) >= 2 && c.SHcp(l) >= 3;
}
bool WeakJumpShiftVulnerable(C& c) { return WeakJumpShift(c, true); }
bool WeakJumpShiftNotVulnerable(C& c) { return WeakJumpShift(c, false); }
// RHO bid, or I passed before and our new suits are forcing: a new suit needs only competitive
// values.
bool Competitive(const C& c) {
  // The call count is checked before my earlier call is read, so a missing first turn is not
  // mistaken for a pass.
  return c.m_call1 != PASS || (c.m_callCount >= 4 && c.m_call4 == PASS && NewSuitForcing(c));
}
int OneLevelSuit(const C& c) {
  // Counting down from spades prefers the higher of two five-card suits. After a one-heart
  // overcall only spades qualify, and after one spade the loop is empty.
  for (int s = SPADES; s > X(c); --s)
    if (c.Len(s) >= 5 && c.Unbid(s) && c.Cheap(s) < k1NT) return s;
  return 5;
}
bool NewSuitAtOneLevel(C& c) {
  const int s = OneLevelSuit(c);
  if (s == 5) return false;
  if (Competitive(c) || (!NewSuitForcing(c) && NewSuitConstructive(c)))
    return c.Tp() >= 9 && c.Hcp() >= 7 && Good(c, s);
  if (NewSuitForcing(c)) return c.Tp() >= 11 && c.Hcp() >= 8 && Good(c, s);
  // This is reached only when new suits are neither forcing nor constructive. Suit quality then
  // replaces points: five cards need three honours and 5 HCP, and six cards need two honours and 3
  // HCP.
  if (c.Tp() < 6 || c.Hcp() < 4) return false;
  if (c.Tp() >= 11 && Good(c, s)) return true;
  if (c.Len(s) >= 6) return c.Hon(s) >= 2 && c.SHcp(s) >= 3;
  return c.Hon(s) >= 3 && c.SHcp(s) >= 5;
}
int TwoLevelSuit(const C& c, bool withMinors) {
  for (int s : {SPADES, HEARTS})
    if (c.Cheap(s) > k1NT && c.Unbid(s) && c.Len(s) >= 5 && Good(c, s)) return s;
  if (!withMinors) return 5;
  int minor = 5;
  // The loop does not stop at the first match, so diamonds replace clubs when both qualify. A good
  // five-card major has already returned above.
  for (int s : {CLUBS, DIAMONDS}) {
    const bool shape = (c.Len(s) >= 6 && Good(c, s)) || (c.Len(s) == 5 && c.Hon(s) >= 3 && c.SHcp(s) >= 5);
    if (shape && c.Unbid(s) && c.Cheap(s) < k3NT) minor = s;
  }
  return minor;
}
bool NewSuitAtTwoLevel(const C& c, bool withMinors) {
  const int s = TwoLevelSuit(c, withMinors);
  if (s == 5) return false;
  // A five-card suit may not be introduced beyond 2NT; a six-card suit may.
  const bool room = c.Cheap(s) <= k2NT || c.Len(s) >= 6;
  if (Competitive(c)) return c.Tp() >= 10 && c.Hcp() >= 8 && room;
  if (NewSuitForcing(c)) return c.Tp() >= 12 && c.Hcp() >= 10;
  if (NewSuitConstructive(c)) return c.Tp() >= 10 && c.Hcp() >= 8 && room;
  if (c.Tp() < 7 || c.Hcp() < 5) return false;
  return c.Tp() >= 11 || (c.Len(s) >= 6 && c.Hon(s) >= 2 && c.SHcp(s) >= 3);
}
bool NewSuitAtTwoLevelWithMinors(C& c) { return NewSuitAtTwoLevel(c, true); }
bool NewMajorAtTwoLevel(C& c) { return NewSuitAtTwoLevel(c, false); }
// No void, and a singleton only in partner's suit.
bool ShortnessAllowsNotrump(const C& c) { return c.SL() > 1 || (c.SL() == 1 && c.m_shortestSuit == X(c)); }
bool NotrumpJump(C& c) {
  const int o = O(c);
  if (c.Hcp() < 12 || c.m_call1 != PASS || c.Stop(o) < 2) return false;
  // A stop value of 2 is enough only with length behind it: three cards in a minor or four in a
  // major. A value of 3 needs no length.
  if (c.Stop(o) < 3 && (c.Len(o) <= 2 || (IsMajor(o) && c.Len(o) < 4))) return false;
  return ShortnessAllowsNotrump(c);
}
bool OneNotrump(C& c) {
  const int o = O(c);
  if (c.Cheap(NOTRUMP) > k1NT || !ShortnessAllowsNotrump(c)) return false;
  if (c.Stop(o) < 1 && (c.Hcp() < 8 || (c.Hcp() == 8 && c.Len(X(c)) >= 2) || IsMajor(o) || c.Len(o) < 4)) return false;
  if (IsMajor(o) && (c.Stop(o) < 2 || (c.Len(o) <= 2 && c.Stop(o) < 3))) return false;
  // When RHO has called, hands below 9 HCP must also hold each suit in which RHO has shown four
  // cards with a stop value of 2.
  if (c.m_call1 != PASS && c.Hcp() < 9 && FirstSuit([&](int s) { return RhoShown(c, s) >= 4 && c.Stop(s) < 2; }) != 5)
    return false;
  return c.Hcp() >= 7 && c.Hcp() <= 11;
}
bool TooGoodToPass(C& c) {
  const int l = L(c);
  if (c.m_call1 != PASS && c.Unbid(l) && c.LL() >= 5 && c.Hon(l) >= 2 && c.SHcp(l) >= 2)
    return c.Tp() >= 10 && c.Hcp() >= 9;
  return c.Tp() >= 13 || c.Hcp() >= 11;
}
bool RosenkranzRedouble(C& c) {
  return c.m_redoubleAllowed && c.Ours().mRosenkranzIsOn() && c.Hcp() >= 6 && c.Len(X(c)) == 2 && c.SHcp(X(c)) >= 2;
}

TCall BidNewSuitAtOneLevel(C& c) { return c.Cheap(OneLevelSuit(c)); }
// Also reached from the test that searches majors only. The result still agrees, because the
// search with minors tries the same majors first.
TCall BidNewSuitAtTwoLevel(C& c) { return c.Cheap(TwoLevelSuit(c, true)); }
TCall NotrumpJumpBid(C& c) { return c.Hcp() <= 14 ? k2NT : k3NT; }
// Notrump by strength with the opener's suit held; NO_CALL when 1NT is wanted but gone.
TCall NotrumpByStrength(const C& c) {
  if (c.Hcp() <= 11) return c.Cheap(NOTRUMP) == k1NT ? k1NT : NO_CALL;
  return c.Hcp() <= 14 ? k2NT : k3NT;
}
TCall KeepLooking(C& c) {
  const int o = O(c);
  int s = FirstSuit([&](int y) { return c.Unbid(y) && c.Len(y) >= 5; });
  // The search order is an unbid five-card suit, notrump with a firm stop, a strong four-card
  // suit, then notrump with a thin stop. Each notrump step may yield NO_CALL, for instance with 11
  // HCP when 1NT is gone, and the search then continues.
  if (s != 5) return c.Cheap(s);
  if (c.Stop(o) >= 2)
    if (const TCall nt = NotrumpByStrength(c); nt != NO_CALL) return nt;
  s = FirstSuit([&](int y) { return c.Unbid(y) && c.Len(y) == 4 && c.SHcp(y) >= 5; });
  if (s != 5) return c.Cheap(s);
  if (c.Stop(o) >= 1)
    if (const TCall nt = NotrumpByStrength(c); nt != NO_CALL) return nt;
  if (c.Hcp() >= 13 && c.Tp() >= 15) return c.Cheap(o);
  return PASS;
}

// ---- advancing a one-diamond overcall ----------------------------------------------------------

bool SnapdragonOverOneDiamond(C& c) { return Snapdragon(c, 8, 2, 3); }
bool MajorFitJump(C& c) {
  // With at least three diamonds and one five-card major, ten cards at most remain for the majors,
  // so the other cannot be longer than five. The longer major that the leaf bids is therefore a
  // five-card suit.
  return c.Ours().mJumpShiftResponseToOvercallIsFitShowingJumpShift() && c.Len(DIAMONDS) >= 3 && c.Len(DIAMONDS) <= 4 &&
         (c.Len(HEARTS) == 5 || c.Len(SPADES) == 5) && c.Tp() >= 8 && c.Tp() <= 11;
}
bool NotrumpOverOneDiamond(C& c) {
  const int d = c.Len(DIAMONDS);
  if (c.SL() < 2 || d < 3 || d >= 5 || (d == 4 && c.SL() != 3) || c.SHcp(DIAMONDS) < 2 || c.LL() >= 6) return false;
  for (int s : {CLUBS, HEARTS, SPADES}) {
    if (c.Stop(s) < 1 || !HeldAgainstOpponents(c, s)) return false;
    // A doubleton ace needs company to reach 6 HCP: ace-queen counts 6 and passes, while ace-jack
    // counts 5 and refuses notrump.
    if (c.Len(s) == 2 && (c.Stop(s) < 2 || (c.HasAce(s) && c.SHcp(s) < 6))) return false;
  }
  if (c.Cheap(NOTRUMP) == k1NT) return c.Hcp() >= 8;
  return c.Cheap(NOTRUMP) == k2NT && c.Hcp() >= 12;
}
// Support leads into the same sequence of raises as a major overcall, entering after the fit jump.
// That is why the raise leaves shared with the majors have their own diamond cases.
bool DiamondSupport(C& c) { return c.Len(DIAMONDS) >= 3; }

TCall TwoOfLongerMajor(C& c) { return B(2, c.m_longerMajor); }
TCall NotrumpAfterOneDiamond(C& c) {
  if (c.Cheap(NOTRUMP) == k1NT) return c.Hcp() <= 11 ? k1NT : c.Hcp() <= 14 ? k2NT : k3NT;
  // When 2NT is the cheapest notrump, the test has already required 12 HCP, so 12 and 13 bid it
  // and 14 goes to game.
  return c.Hcp() <= 13 ? c.Cheap(NOTRUMP) : k3NT;
}

// clang-format off
const ChartNode<C> kNodes[] = {
  // name                                  kind       test / leaf / call          yes                                  no
  // The root and the overcaller's rebid
  {"RootNode",                             kDecision, AdvanceWasArtificial,       "OvercallersRebid",                  "RespOvercall"},
  {"OvercallersRebid",                     kDecision, AfterSplinter,              "OvercallersRebidSplinter",          "OvercallersRebid2"},
  {"OvercallersRebid2",                    kDecision, AfterMixedRaise,            "OvercallersRebidMixedRaise",        "OvercallersRebid3"},
  {"OvercallersRebid3",                    kDecision, AfterCueBidRaise,           "OvercallersRebidCueBid",            "OvercallersRebidNewSuit"},
  {"OvercallersRebidNewSuit",              kDecision, ThreeLevelNewSuit,          "ForcedFlowchart",                   "OvercallersRebidNewSuit2"},
  {"OvercallersRebidNewSuit2",             kDecision, MinimumRebid,               "OvercallersRebidMin",               "OvercallersRebidMax"},
  {"OvercallersRebidSplinter",             kLeaf,     RebidAfterSplinter},
  {"OvercallersRebidMixedRaise",           kLeaf,     RebidAfterMixedRaise},
  {"OvercallersRebidCueBid",               kLeaf,     RebidAfterCueBidRaise},
  {"ForcedFlowchart",                      kSwitch,   "Forced"},
  {"OvercallersRebidMin",                  kLeaf,     MinimumAfterNewSuit},
  {"OvercallersRebidMax",                  kLeaf,     MaximumAfterNewSuit},
  // The advancer's entry, two-level overcalls and RHO's notrump
  {"RespOvercall",                         kDecision, OneLevelOvercall,           "oneLevelOvercall",                  "twoLevelOvercall"},
  {"oneLevelOvercall",                     kDecision, MajorOvercall,              "oneMajorOvercall",                  "OneDiamondOvercall"},
  {"twoLevelOvercall",                     kDecision, SnapdragonOverTwoLevel,     "Dbl",                               "ConstrFlowchart"},
  {"oneMajorOvercall",                     kDecision, RhoBidNotrump,              "OneMajorOvercallRHOBidNT",          "OneMajorOvercall1b"},
  {"OneMajorOvercallRHOBidNT",             kDecision, RhoBid1NT,                  "OneMajorOvercallRHOBid1NT",         "OneMajorOvercallRHOBid2NT"},
  {"OneMajorOvercallRHOBid1NT",            kDecision, ThreeCardSupport,           "OneMajorOvercallRHOBid1NTSupport",  "OneMajorOvercallRHOBid1NTNoSupport"},
  {"OneMajorOvercallRHOBid2NT",            kDecision, RhosTwoNotrumpNotNatural,   "ConstrFlowchart",                   "OneMajorOvercallRHOBid2NTNatural"},
  {"ConstrFlowchart",                      kSwitch,   "Constr1"},
  {"OneMajorOvercallRHOBid1NTSupport",     kLeaf,     SupportOverOneNotrump},
  {"OneMajorOvercallRHOBid1NTNoSupport",   kLeaf,     NoSupportOverOneNotrump},
  {"OneMajorOvercallRHOBid2NTNatural",     kLeaf,     OverNaturalTwoNotrump},
  // Raising partner's overcall
  {"OneMajorOvercall1b",                   kDecision, ThreeCardSupport,           "OneMajorOvercallWithSupport",       "OneMajorOvercallNoSupport"},
  // A test that never holds: both ways lead on.
  {"OneMajorOvercallWithSupport",          kDecision, Never,                      "OneMajorOvercallWithSupport2",      "OneMajorOvercallWithSupport2"},
  {"OneMajorOvercallWithSupport2",         kDecision, FitJump,                    "FitJump",                           "OneMajorOvercallWithSupport2b"},
  {"OneMajorOvercallWithSupport2b",        kDecision, LimitRaiseCueBid,           "LimitRaiseCueBid",                  "OneMajorOvercallWithSupport3"},
  {"OneMajorOvercallWithSupport3",         kDecision, MixedRaise,                 "MixedRaise",                        "OneMajorOvercallWithSupport4"},
  {"OneMajorOvercallWithSupport4",         kDecision, FiveCardSupport,            "FiveCardSupport",                   "OneMajorOvercallWithSupport5"},
  {"OneMajorOvercallWithSupport5",         kDecision, PreemptiveRaise,            "PreemptiveRaise",                   "OneMajorOvercallWithSupport6"},
  {"OneMajorOvercallWithSupport6",         kDecision, GameRaise,                  "JumpToGame",                        "OneMajorOvercallWithSupport7"},
  {"OneMajorOvercallWithSupport7",         kDecision, LimitRaise,                 "LimitRaise",                        "OneMajorOvercallWithSupport8"},
  {"OneMajorOvercallWithSupport8",         kDecision, WorthARaise,                "SingleRaise",                       "Pass"},
  {"SingleRaise",                          kDecision, TwoLevelRaise,              "SingleRaise2",                      "RaiseInCompetition"},
  {"FitJump",                              kLeaf,     JumpInLongSuit},
  {"LimitRaiseCueBid",                     kLeaf,     CueBid},
  {"MixedRaise",                           kLeaf,     JumpCueBid},
  {"FiveCardSupport",                      kLeaf,     WithFiveCardSupport},
  {"PreemptiveRaise",                      kLeaf,     ThreeOfPartnersSuit},
  {"JumpToGame",                           kLeaf,     GameInPartnersSuit},
  {"LimitRaise",                           kLeaf,     LimitRaiseInPartnersSuit},
  {"SingleRaise2",                         kLeaf,     TwoOfPartnersSuit},
  {"RaiseInCompetition",                   kLeaf,     RaiseInCompetition},
  // Advancing without support
  {"OneMajorOvercallNoSupport",            kDecision, SnapdragonWithDoubleton,    "Dbl",                               "OneMajorOvercallNoSupportTake2"},
  {"OneMajorOvercallNoSupportTake2",       kDecision, WeakJumpShiftVulnerable,    "WeakJumpShift",                     "OneMajorOvercallNoSupportTake3"},
  {"OneMajorOvercallNoSupportTake3",       kDecision, NewSuitAtOneLevel,          "NewSuitAtOneLevel",                 "OneMajorOvercallNoSupport2"},
  {"OneMajorOvercallNoSupport2",           kDecision, NewSuitAtTwoLevelWithMinors, "NewSuitAtTwoLevel",                "OneMajorOvercallNoSupport3"},
  {"OneMajorOvercallNoSupport3",           kDecision, NotrumpJump,                "NTBids",                            "OneMajorOvercallNoSupport4"},
  {"OneMajorOvercallNoSupport4",           kDecision, OneNotrump,                 "1NT",                               "CheckPass"},
  {"CheckPass",                            kDecision, TooGoodToPass,              "KeepLooking",                       "CheckRedouble"},
  {"CheckRedouble",                        kDecision, RosenkranzRedouble,         "BidRedouble",                       "Pass"},
  {"WeakJumpShift",                        kLeaf,     JumpInLongSuit},
  {"NewSuitAtOneLevel",                    kLeaf,     BidNewSuitAtOneLevel},
  {"NewSuitAtTwoLevel",                    kLeaf,     BidNewSuitAtTwoLevel},
  {"NTBids",                               kLeaf,     NotrumpJumpBid},
  {"KeepLooking",                          kLeaf,     KeepLooking},
  // Advancing a one-diamond overcall
  {"OneDiamondOvercall",                   kDecision, SnapdragonOverOneDiamond,   "Dbl",                               "OneDiamondOvercallTake2"},
  {"OneDiamondOvercallTake2",              kDecision, WeakJumpShiftNotVulnerable, "WeakJumpShift",                     "OneDiamondOvercallTake3"},
  {"OneDiamondOvercallTake3",              kDecision, MajorFitJump,               "OneDiamondFitJump",                 "OneDiamondOvercallTake4"},
  {"OneDiamondOvercallTake4",              kDecision, NewSuitAtOneLevel,          "NewSuitAtOneLevel",                 "oneDiamondOvercall2"},
  {"oneDiamondOvercall2",                  kDecision, NewMajorAtTwoLevel,         "NewSuitAtTwoLevel",                 "oneDiamondOvercall3"},
  {"oneDiamondOvercall3",                  kDecision, NotrumpOverOneDiamond,      "OneDiamondOvercallBidNT",           "oneDiamondOvercall4"},
  {"oneDiamondOvercall4",                  kDecision, DiamondSupport,             "OneMajorOvercallWithSupport2b",     "OneMajorOvercallNoSupport2"},
  {"OneDiamondFitJump",                    kLeaf,     TwoOfLongerMajor},
  {"OneDiamondOvercallBidNT",              kLeaf,     NotrumpAfterOneDiamond},
  // Constant leaves of every subtree
  {"Pass",                                 kConstant, PASS},
  {"Dbl",                                  kConstant, DOUBLE},
  {"BidRedouble",                          kConstant, REDOUBLE},
  {"1NT",                                  kConstant, ChartBid(1, NOTRUMP)},
};
// clang-format on

}  // namespace

const ChartGraph<RespOverCompute>& RespOverGraph() {
  // The graph is built once, on the first call, and the returned reference stays valid for the
  // rest of the program. Nodes refer to each other by name, so renaming one means changing every
  // row that leads to it.
  static const ChartGraph<RespOverCompute> graph("RespOver", kNodes);
  return graph;
}
