// The decision tree of the take-out doubler's next call. A double made after a pass starts in
// the older tree (partner's forcing and constructive answers handed on, the redoubled double, a
// major fit, notrump, the big hand, competing for the part score); a direct double starts at
// DorviRoot, which hands high auctions on, sends some back to the older tree, and answers
// partner's penalty pass, invitational jump and cue bid, the big hand and the other answers.

#include <algorithm>

#include "flowcharts/competitive/DblRebidContext.h"

using namespace competitive;
using namespace dblrebid;

namespace {

using C = DblRebidCompute;

// The tree compares calls as plain numbers, with a higher level and then a higher strain counting
// as more, so a limit such as k3NT also admits every suit bid at the three level and below.
constexpr TCall k1NT = B(1, NOTRUMP);
constexpr TCall k2NT = B(2, NOTRUMP);
constexpr TCall k3NT = B(3, NOTRUMP);
constexpr TCall k3D = B(3, DIAMONDS);
constexpr TCall k4D = B(4, DIAMONDS);
constexpr TCall k4H = B(4, HEARTS);
constexpr TCall k4S = B(4, SPADES);
constexpr TCall k4NT = B(4, NOTRUMP);
constexpr TCall k5D = B(5, DIAMONDS);

// The cheapest bid in the strain and its jump; 0 where no bid in the strain is left.
TCall Cheap(const C& c, int strain) { return c.m_cheapestBids[strain]; }
// One level is 16 in the call encoding, so a cheapest bid of 2H gives 3H. A zero must stay zero,
// since 0 + 16 would pass for a real call. The result has no upper limit here; callers compare it
// with their own.
TCall Jump(const C& c, int strain) { return Cheap(c, strain) ? Cheap(c, strain) + 16 : 0; }
// The test for zero comes first because 0 (no bid left in the strain) would satisfy any upper
// limit.
bool CheapAtMost(const C& c, int strain, TCall limit) { return Cheap(c, strain) && Cheap(c, strain) <= limit; }
bool CheapBelow(const C& c, int strain, TCall limit) { return Cheap(c, strain) && Cheap(c, strain) < limit; }
bool Legal(const C& c, TCall bid) { return bid >= c.m_lowestLegalBid && bid <= B(7, NOTRUMP); }
// A bid named at a fixed level, or Pass where the auction has already passed it.
TCall OrPass(const C& c, TCall bid) { return Legal(c, bid) ? bid : PASS; }
TCall DoubleWhenLegal(const C& c) { return c.m_doubleAllowed ? DOUBLE : PASS; }
bool IsNotrumpBid(TCall t) { return IsBid(t) && StrainOf(t) == NOTRUMP; }
bool IsSuitBid(TCall t) { return IsBid(t) && StrainOf(t) != NOTRUMP; }
// Partner's suit, or 5 when partner's call is not a suit bid.
int PdSuit(const C& c) { return IsSuitBid(c.Pd()) ? StrainOf(c.Pd()) : 5; }
int Longest(const C& c) { return c.m_longestSuit; }
bool PartnerDeclares(const C& c) { return c.m_likelyDeclarer == c.m_partner; }
// Code 63 is on our pair profile; active when its switch is on too.
bool Special63(const C& c) { return c.m_ourProfile->mSpecialCodeIs(kSoloSpecialCode); }
bool Active63(const C& c) { return Special63(c) && c.m_ourProfile->m_specialFlag; }
// The opponents' suit of a direct double (a suit here), or 5.
int TheirSuit(const C& c) { return c.m_theirSuit <= SPADES ? c.m_theirSuit : 5; }
// TheirSuit gives 5 when there is no suit, and 5 must not reach the lookup of cheapest bids, so it
// is excluded before the limit is tested.
bool TheirCheapAtMost(const C& c, TCall limit) { return TheirSuit(c) != 5 && CheapAtMost(c, TheirSuit(c), limit); }
bool TheirCheapBelow(const C& c, TCall limit) { return TheirSuit(c) != 5 && CheapBelow(c, TheirSuit(c), limit); }

// ---- the root and the older tree -------------------------------------------------------------

bool DirectDouble(C& c) { return c.Doubled() != PASS; }
// The call about to be made has index m_callCount, so RHO's last call is one back, partner's two
// back and LHO's three back.
bool PartnerForced(C& c) { return c.mInfoAt(c.m_callCount - 2).m_Forcing; }
// Two ways to qualify: partner acted although LHO had already bid or doubled, or partner's call
// promised some points whatever LHO did.
bool PartnerAnsweredFreely(C& c) {
  return (c.Lho() != PASS && c.Lho() != REDOUBLE && c.Pd() != PASS) || c.m_partnerTp.min > 0;
}
bool RhoCalled(C& c) { return c.Rho() != PASS; }
bool RedoubledAndPassed(C& c) { return c.Lho() == REDOUBLE && c.Pd() == PASS && c.Rho() == PASS; }
bool FourCardMajorFit(C& c) { return IsMajor(PdSuit(c)) && c.Len(PdSuit(c)) >= 4; }
// No six-card suit, no singleton or void, and a full stopper in the suit opened. Stop counts 2 as
// a full stopper and 1 as half of one, here and in the later tests.
bool NotrumpShape(C& c) {
  const TCall o = c.m_openingCall;
  return c.LL() < 6 && c.SL() >= 2 && IsSuitBid(o) && c.Stop(StrainOf(o)) >= 2;
}
bool NineteenPoints(C& c) { return c.Tp() >= 19; }
bool OurContract(C& c) { return c.m_ourSideBidLast; }
bool OpenerOnMyLeft(C& c) { return c.m_opener == c.m_lho; }
// The limit also protects the leaf behind this test: DorviBidFiveCardSuit adds a level to the
// cheapest bid without checking that there is one.
bool LongUnbidSuit(C& c) { return c.LL() >= 5 && c.Unbid(Longest(c)) && CheapBelow(c, Longest(c), k3NT); }
bool FitInPartnersSuit(C& c) { return PdSuit(c) != 5 && c.Len(PdSuit(c)) >= 4 && CheapBelow(c, PdSuit(c), k4NT); }
// Partner must have passed and every unbid suit must hold four cards. After that the strain of
// LHO's bid decides, and a double of notrump is ruled out at the end.
bool SecondTakeOutDouble(C& c) {
  if (!c.m_doubleAllowed || c.Pd() != PASS) return false;
  for (int s = CLUBS; s <= SPADES; ++s)
    if (c.Unbid(s) && c.Len(s) < 4) return false;
  if (IsBid(c.Lho()) && IsBid(c.Doubled()) && StrainOf(c.Lho()) != StrainOf(c.Doubled())) return false;
  if (IsBid(c.Lho()) && c.Doubled() == PASS && StrainOf(c.Lho()) != CLUBS) return false;
  return !IsNotrumpBid(c.m_lastBid);
}
bool Never(C&) { return false; }

// The first suit, from the strain of the lowest legal bid round to the one below it, whose
// length is the longest of the unbid suits.
TCall Redoubled(C& c) {
  int m = 0;
  for (int s = CLUBS; s <= SPADES; ++s)
    if (c.Unbid(s)) m = std::max(m, c.Len(s));
  // Starting at the strain of the lowest legal bid settles equal lengths in favour of the cheaper
  // bid. If 1H is the lowest legal bid, the order is hearts, spades, clubs, diamonds, so four
  // spades and four clubs give 1S rather than 2C. When notrump is lowest, clubs come next and the
  // round starts there.
  const int from = IsSuitBid(c.m_lowestLegalBid) ? StrainOf(c.m_lowestLegalBid) : CLUBS;
  for (int i = 0; i < 4; ++i) {
    const int s = (from + i) % 4;
    if (c.Len(s) == m) return Cheap(c, s);
  }
  return Cheap(c, NOTRUMP);
}

TCall MajorFit(C& c) {
  const int s = PdSuit(c);
  // When RHO has bid and the major is still available at the two level, raw points decide: up to
  // 17 the cheapest bid, 18 to 21 a jump, more than that game. If the cheapest bid is 2S, 19
  // points bid 3S. The two-level limit keeps both the jump and the game bid legal.
  if (IsBid(c.Rho()) && CheapAtMost(c, s, B(2, s))) {
    if (c.Tp() <= 17) return Cheap(c, s);
    if (c.Tp() <= 21) return Jump(c, s);
    return B(4, s);
  }
  // Otherwise points are adjusted first: 3 more against a doubled bid of 2D or higher when the
  // opponents play weak twos, and 2 for a fifth trump, 4 for a sixth. With 17 points and five
  // trumps the value is 19, which asks for the three level. If the auction has passed the level
  // chosen, the answer is Pass and not a higher bid.
  int a = c.Doubled() >= B(2, DIAMONDS) && c.Theirs().mTwoLevelOpeningsIsWeakTwos() ? 3 : 0;
  if (c.Len(s) >= 5) a += 2 * c.Len(s) - 8;
  const int v = c.Tp() + a;
  if (v >= 22) return OrPass(c, B(4, s));
  if (v >= 19) return OrPass(c, B(3, s));
  if (v >= 16) return OrPass(c, B(2, s));
  return PASS;
}

// With 15 points the first five-card unbid suit from clubs upwards is bid, as long as it costs no
// more than 3S.
TCall TryNewSuitInCompetition(C& c) {
  if (c.Tp() < 15) return PASS;
  for (int s = CLUBS; s <= SPADES; ++s)
    if (c.Len(s) >= 5 && CheapAtMost(c, s, B(3, SPADES)) && c.Unbid(s)) return Cheap(c, s);
  // The fallback asks more of the hand as the level rises: at the three level m_ptX2 must reach 2
  // * 3 + 8 = 14 when vulnerable and 12 when not. The suit must also reach 10 on its own scale,
  // and a zero bid is refused before its level is read.
  const int a = c.m_weVulnerable ? 0 : 2;
  const TCall bid = Cheap(c, Longest(c));
  if (bid && c.m_suitPtX2[Longest(c)] >= 10 && c.m_ptX2 + a >= 2 * LevelOf(bid) + 8) return bid;
  return PASS;
}

// Judges our suits, partner's contract and notrump against each other; without a judgement,
// competes over their suit or with a long suit of my own.
bool Quor1(C& c) {
  // Quor2 reads this field after a yes from Quor1, so it is cleared before any early return;
  // otherwise a judgement from an earlier walk could be taken for this one. NO_CALL means that
  // nothing was judged.
  c.m_judgedCall = NO_CALL;
  if (IsBid(c.Rho()) || c.Tp() < 15) return false;
  std::vector<int> calls, declarers, doubled, redoubled;
  auto add = [&](TCall call, int declarer, int dbl) {
    calls.push_back(call);
    declarers.push_back(declarer);
    doubled.push_back(dbl);
    redoubled.push_back(0);
  };
  const int pd = IsBid(c.Pd()) ? StrainOf(c.Pd()) : 5;
  for (int s = CLUBS; s <= SPADES; ++s)
    if (s != pd && !c.Opp(s)) add(Cheap(c, s), c.m_me, 0);
  // Four entries at this point mean that neither partner nor the opponents have taken a suit, and
  // then no comparison is made.
  if (calls.size() != 4) {
    add(c.Pd(), c.m_partner, c.Rho() == DOUBLE ? 1 : 0);
    // Notrump joins the list only while there is room, so at most four contracts are compared. If
    // partner bid hearts over their diamonds, clubs and spades are mine, partner's contract is
    // third and notrump fourth; with three suits of mine, partner's contract already fills the
    // list.
    if (calls.size() <= 3) add(Cheap(c, NOTRUMP), c.m_me, 0);
    const TCall judged =
        c.mBiddingSituation().mJudgeCallList(c.m_specialCodes, calls, declarers, doubled, redoubled, NO_CALL, false);
    // Choosing partner's own call means leaving it in, so it becomes Pass and the test answers no,
    // which leads to the Pass node.
    c.m_judgedCall = judged == c.Pd() ? PASS : judged;
    if (c.m_judgedCall != NO_CALL) return c.m_judgedCall != PASS;
  }
  if (IsSuitBid(c.m_lastBid) && c.Opp(StrainOf(c.m_lastBid))) return true;
  if (pd == 5 || pd == NOTRUMP) return false;
  for (int s = CLUBS; s <= SPADES; ++s) {
    // My suit must be at least three cards longer than my holding in partner's suit. That is
    // enough for a minor, or when partner's contract is doubled.
    if (!c.Unbid(s) || c.Len(s) < c.Len(pd) + 3) continue;
    if (IsMinor(s) || c.Rho() == DOUBLE) return true;
    // An undoubled contract is left for a major only if the length suits the level: four cards
    // will do at the two level (4 > 3) but not at the three level (4 > 4 fails), where five are
    // needed. Six cards are enough at any level.
    if (c.Len(s) > LevelOf(Cheap(c, s)) + 1 || c.Len(s) > 5) return true;
  }
  return false;
}

TCall Quor2(C& c) {
  if (c.m_judgedCall != NO_CALL) return c.m_judgedCall;
  // Without a judgement the longest unbid suit is chosen, and the strict comparison gives ties to
  // the lower suit. NOTRUMP serves as the mark for "none found", in which case bid suits are
  // considered as well.
  int best = NOTRUMP, m = 0;
  for (int s = CLUBS; s <= SPADES; ++s)
    if (c.Unbid(s) && c.Len(s) > m) best = s, m = c.Len(s);
  if (best == NOTRUMP)
    for (int s = CLUBS; s <= SPADES; ++s)
      if (c.Len(s) > m) best = s, m = c.Len(s);
  return Cheap(c, best);
}

// Notrump by high-card points; `low` holds the bands after partner's call up to 1S, `high` those
// after a higher one: the least points for 3NT, 2NT and 1NT (0: not bid).
struct NotrumpBands {
  int low3, low2, low1, high3, high2;
};
// After a higher call by partner there is no 1NT band, and a hand below the 2NT figure passes.
// OrPass also turns a notrump level that the auction has overtaken into Pass instead of moving one
// level up.
TCall NotrumpByPoints(C& c, const NotrumpBands& b) {
  const bool low = c.Pd() <= B(1, SPADES);
  TCall bid = PASS;
  if (c.Hcp() >= (low ? b.low3 : b.high3))
    bid = k3NT;
  else if (c.Hcp() >= (low ? b.low2 : b.high2))
    bid = k2NT;
  else if (low && c.Hcp() >= b.low1)
    bid = k1NT;
  return bid == PASS ? PASS : OrPass(c, bid);
}
// With 20 high-card points this bids 1NT after partner's 1S (19 to 21) but 2NT after partner's 2C
// (19 to 22).
TCall NoTrump2(C& c) { return NotrumpByPoints(c, {25, 22, 19, 23, 19}); }
// The bands are lower when the opener sits on my left: 17 points are enough for 1NT after
// partner's 1H and for 2NT after partner's 2C.
TCall NoTrumpBalancing(C& c) { return NotrumpByPoints(c, {22, 19, 16, 22, 17}); }

TCall DorviBidFiveCardSuit(C& c) {
  const int s = Longest(c);
  const TCall bid = Cheap(c, s);
  // Without a bid from RHO a one-level suit is jumped to show the extra strength, so 1S becomes
  // 2S, while a suit that already costs two or more is bid as it is. After a bid by RHO the jump
  // needs six cards with three honours and 5 high-card points in the suit.
  if (!IsBid(c.Rho())) return bid < k1NT ? bid + 16 : bid;
  return c.LL() >= 6 && c.m_honourCounts[s] >= 3 && c.m_suitHcp[s] >= 5 ? bid + 16 : bid;
}

// Only a minor arrives here, because four cards in partner's major have already led to MajorFit.
// The cheapest raise is kept when RHO passed or the hand has at most 20 points; from 21 on, over a
// call by RHO, 3D becomes 4D.
TCall Dorvi19OrMoreMinorFit(C& c) {
  const int s = PdSuit(c);
  const TCall bid = Cheap(c, s);
  if (c.Rho() == PASS || c.Tp() <= 20) return bid;
  return bid + 16 <= k5D ? bid + 16 : OrPass(c, B(5, s));
}

// ---- the direct double: the spine ------------------------------------------------------------

bool DorviRoot(C& c) {
  const bool high = c.TheirHighBid();
  // This side effect happens even when the profile's switch is off: the code goes into the list
  // that is later handed to the judging of contracts.
  if (high && Special63(c)) AddIfAbsent(c.m_specialCodes, kSoloSpecialCode);
  bool partnerShowedNothing = true;
  for (int s = CLUBS; s <= SPADES; ++s)
    if (c.m_partnerLengths[s].min > 0) partnerShowedNothing = false;
  // The no here is deliberate, although the bid is high: it lets DorviRoot1b repeat the test and
  // choose SoloFlowchart. If partner has shown length in some suit, the high auction goes to
  // Constr1Flowchart instead.
  if (partnerShowedNothing && high && Active63(c)) return false;
  return high;
}
bool DorviRoot1b(C& c) { return c.TheirHighBid() && Active63(c); }
// The nodes after this one work with a single suit shown by the opponents, so notrump and unclear
// or two-suited auctions leave here, as does partner's responsive double.
bool BackToOldTree(C& c) {
  return c.m_theirSuit == NOTRUMP || !c.m_theyShowedOneSuit || (c.Ours().mResponsiveDoublesIsOn() && c.Pd() == DOUBLE);
}
bool LhoPassedJump(const C& c) { return c.Lho() == PASS && c.PartnerSingleJump(); }
bool SystematicAnswer(C& c) {
  // The two nodes that follow pick out the penalty pass and the invitational jump, and whatever
  // remains is handled as a cue bid. An answer newly admitted here therefore needs its own test
  // there, or it will be treated as a cue bid.
  const int k = c.m_code2;
  return k == kInvitationalJump || k == kCueBid || k == kPenaltyPass || (c.Lho() == PASS && c.Pd() == PASS) ||
         LhoPassedJump(c);
}
bool PenaltyPassAnswer(C& c) { return c.m_code2 == kPenaltyPass || (c.Lho() == PASS && c.Pd() == PASS); }
bool InvitationalAnswer(C& c) { return LhoPassedJump(c) || c.m_code2 == kInvitationalJump; }
// Either scale is enough, so a flat hand with 17 high-card points counts as big without reaching
// 18 total points.
bool BigHand(C& c) { return c.Tp() >= 18 || c.Hcp() >= 17; }

TCall DorviPenaltyPass(C& c) {
  const bool rhoBid = IsBid(c.Rho());
  const int s = rhoBid ? StrainOf(c.Rho()) : 5;
  // The doubles here need no test for legality, because RHO's bid is then the last call.
  if (s == NOTRUMP) return DOUBLE;
  if (s != 5 && c.Len(s) >= 5) return DOUBLE;
  if (c.LL() >= 6 && c.Unbid(Longest(c))) {
    const int l = Longest(c);
    // A hand of 18 or more jumps while the jump stays within 5D, and otherwise makes the cheapest
    // bid. The five-card major below follows the same pattern with 4S as its limit.
    return c.Tp() >= 18 && Jump(c, l) && Jump(c, l) <= k5D ? Jump(c, l) : Cheap(c, l);
  }
  const int m = c.m_longerMajor;
  if (c.m_longerMajorLength >= 5 && c.Unbid(m))
    return c.Tp() >= 18 && Jump(c, m) && Jump(c, m) <= k4S ? Jump(c, m) : Cheap(c, m);
  // After passes by LHO and partner a third pass would have ended the auction, so RHO's call other
  // than a bid is then a redouble, and a hand without a long suit to run to lets it stand.
  if (!rhoBid) return PASS;
  if (c.Hcp() >= 15 && c.Stop(s) >= 2) {
    // Over RHO's 1S, a full stopper and 15 to 17 points bid 1NT, while 18 jump to 2NT.
    if (c.Hcp() < 18) return Cheap(c, NOTRUMP);
    return Jump(c, NOTRUMP) && Jump(c, NOTRUMP) <= k3NT ? Jump(c, NOTRUMP) : PASS;
  }
  return PASS;
}

// ---- after partner's invitational jump -------------------------------------------------------

bool PartnerNotrump(C& c) { return IsNotrumpBid(c.Pd()); }
bool RhoBid(C& c) { return IsBid(c.Rho()); }
bool EightCardMajorFit(C& c) { return c.Comb(HEARTS) >= 8 || c.Comb(SPADES) >= 8; }
// This is asked before ThirteenOrLess, so a minimum hand short in partner's suit looks for another
// contract instead of passing the jump.
bool ShortInPartnersSuit(C& c) { return c.Len(PdSuit(c)) <= 2; }
// The limit guarantees that a bid in their suit exists, which the cue-bid leaf relies on when it
// returns the cheapest one unchecked.
bool CueBidValues(C& c) { return c.Tp() >= 19 && TheirCheapBelow(c, k4H); }
bool ThirteenOrLess(C& c) { return c.Tp() <= 13; }
bool EightCardMinorFit(C& c) { return c.Comb(CLUBS) >= 8 || c.Comb(DIAMONDS) >= 8; }

// The opponents' suits fully stopped and every other suit, except the excused ones, at least
// half stopped.
bool Stopped(const C& c, const bool excused[4]) {
  for (int s = CLUBS; s <= SPADES; ++s) {
    // The opponents' suits are tested first, so excusing a suit does not waive the full stopper if
    // they hold it.
    if (c.Opp(s)) {
      if (c.Stop(s) < 2) return false;
    } else if (!excused[s] && c.Stop(s) < 1) {
      return false;
    }
  }
  return true;
}
// Hearts, then spades: the cheapest bid in a free major below 3NT with four cards.
TCall FourCardMajorBelowGame(const C& c) {
  // NO_CALL, unlike PASS, tells the callers that no major was found and that they should go on to
  // their next choice.
  for (int s = HEARTS; s <= SPADES; ++s)
    if (!c.Opp(s) && CheapBelow(c, s, k3NT) && c.Len(s) >= 4) return Cheap(c, s);
  return NO_CALL;
}

TCall DorviInvitationalNT(C& c) {
  // If partner is no longer the likely declarer, the hand doubles without looking at its own
  // suits.
  if (!PartnerDeclares(c)) return DOUBLE;
  const int l = Longest(c);
  const bool major = IsMajor(l);
  if (c.LL() >= 6 && c.Unbid(l)) {
    // A six-card suit goes to game on the combined minimum, 24 for a major and 25 for a minor.
    // With six spades and 15 points opposite at least 10, 25 gives 4S. Below those figures the
    // suit is bid only if it costs less than 3NT.
    if (major && c.m_combinedTp.min >= 24) return OrPass(c, B(4, l));
    if (!major && c.m_combinedTp.min >= 25) return OrPass(c, B(5, l));
    if (CheapBelow(c, l, k3NT)) return Cheap(c, l);
  }
  // A five-card suit needs a singleton or void beside it, and a five-card minor is not taken to
  // game. The raise to 3NT after this counts high cards alone, without distribution.
  if (c.LL() >= 5 && c.Unbid(l) && c.SL() <= 1) {
    if (major && c.m_combinedTp.min >= 24) return OrPass(c, B(4, l));
    if (CheapBelow(c, l, k3NT)) return Cheap(c, l);
  }
  if (c.m_combinedHcp.min >= 24) return OrPass(c, k3NT);
  return PASS;
}

TCall DorviInvitationalSuitMajorFit(C& c) {
  // Pass on 13 or less comes before the combined count, so a minimum hand stays out of game even
  // with the fit.
  if (c.Tp() <= 13) return PASS;
  if (c.m_combinedTp.min >= 30) return OrPass(c, k4NT);
  for (int s = HEARTS; s <= SPADES; ++s)
    if (c.Comb(s) >= 8) return OrPass(c, B(4, s));
  return PASS;
}

TCall DorviInvitationalNoFit(C& c) {
  bool excused[4];
  for (int s = CLUBS; s <= SPADES; ++s) excused[s] = c.m_partnerSuits[s];
  if (c.LL() <= 5 && Stopped(c, excused)) return OrPass(c, k3NT);
  if (c.Unbid(Longest(c))) return Cheap(c, Longest(c));
  // This is reached when the longest suit has already been bid. Another unbid suit of five cards
  // is then preferred to notrump, the highest first.
  for (int s = SPADES; s >= CLUBS; --s)
    if (c.Unbid(s) && c.Len(s) >= 5) return Cheap(c, s);
  return Cheap(c, NOTRUMP);
}

TCall DorviInvitationalSuitCueBid(C& c) { return Cheap(c, TheirSuit(c)); }

TCall DorviInvitationalSuitMinorFit(C& c) {
  if (c.m_combinedTp.min >= 30) return OrPass(c, k4NT);
  const int f = c.Comb(DIAMONDS) >= 8 ? DIAMONDS : CLUBS;
  // Nine trumps and a singleton go straight to the five level; other hands first show a four-card
  // major that still fits below 3NT.
  if (c.Comb(f) >= 9 && c.SL() <= 1) return OrPass(c, B(5, f));
  if (const TCall major = FourCardMajorBelowGame(c); major != NO_CALL) return major;
  return OrPass(c, B(5, f));
}

TCall DorviInvitationalSuit5(C& c) {
  // The choices run from 3NT through a four-card major, game in partner's major, a cue bid and
  // five of partner's minor to Pass. Eight-card fits have left the tree earlier, so the seven
  // cards asked for in a major are the most that can still occur.
  const int p = PdSuit(c);
  bool excused[4] = {false, false, false, false};
  excused[p] = true;
  if (Stopped(c, excused)) return OrPass(c, k3NT);
  if (const TCall major = FourCardMajorBelowGame(c); major != NO_CALL) return major;
  if (IsMajor(p) && c.Comb(p) >= 7) return OrPass(c, B(4, p));
  if (TheirCheapBelow(c, k3NT)) return Cheap(c, TheirSuit(c));
  if (IsMinor(p) && c.Len(p) >= 3 && c.m_partnerLengths[p].min >= 4) return OrPass(c, B(5, p));
  return PASS;
}

// ---- after partner's cue bid -----------------------------------------------------------------

// The first suit from..to that is free (not the opponents'), cheap (below 3NT) when asked, and
// held n times; 5 when none.
int FreeSuit(const C& c, int from, int to, int n, bool cheap = true) {
  // With cheap set to false the cost is not looked at, so the suit returned may need a bid of 3NT
  // or more, or have none left.
  for (int s = from; s <= to; ++s)
    if (!c.Opp(s) && (!cheap || CheapBelow(c, s, k3NT)) && c.Len(s) >= n) return s;
  return 5;
}
bool FreeFourCardMajor(C& c) { return FreeSuit(c, HEARTS, SPADES, 4) != 5; }
// The search must have the same arguments as in FreeFourCardMajor. That test has ruled out the
// answer 5, which is no strain and must not reach the lookup. The minor pair below depends on the
// same match.
TCall DorviPartnerCueBidFourCardMajor(C& c) { return Cheap(c, FreeSuit(c, HEARTS, SPADES, 4)); }
bool FreeFiveCardMinor(C& c) { return FreeSuit(c, CLUBS, DIAMONDS, 5) != 5; }
TCall DorviPartnerCueBidFiveCardMinor(C& c) { return Cheap(c, FreeSuit(c, CLUBS, DIAMONDS, 5)); }
bool NotrumpWithStoppers(C& c) {
  if (!CheapAtMost(c, NOTRUMP, k3NT)) return false;
  for (int s = CLUBS; s <= SPADES; ++s)
    if (c.Opp(s) && c.Stop(s) < 2) return false;
  return true;
}
TCall CheapestNotrump(C& c) { return Cheap(c, NOTRUMP); }
TCall DorviPartnerCueBid5(C& c) {
  // RHO has passed by now, so each step bids rather than leaving partner's cue bid in. A free
  // major of four cards below 3NT was taken at DorviPartnerCueBid, so the second search can find
  // only a dearer one. The last resort is the longest suit, even if the opponents bid it.
  if (const int s = FreeSuit(c, CLUBS, DIAMONDS, 4); s != 5) return Cheap(c, s);
  if (const int s = FreeSuit(c, HEARTS, SPADES, 4, false); s != 5) return Cheap(c, s);
  return Cheap(c, Longest(c));
}

// ---- a big hand ------------------------------------------------------------------------------

bool BigHandMajorFit(C& c) {
  // A combined eight cards is not enough: partner must have bid the major and shown length in it,
  // because the leaf raises partner's suit without asking whether it is a major.
  for (int s = HEARTS; s <= SPADES; ++s)
    if (c.Comb(s) >= 8 && PdSuit(c) == s && c.m_partnerLengths[s].min > 0) return true;
  return false;
}
TCall DorviBigHandMajorFit(C& c) {
  const int p = PdSuit(c);
  const int pdMin = c.m_partnerTp.min;
  if (c.m_combinedTp.min >= 31) return OrPass(c, k4NT);
  // At 4H or higher, partner's shown minimum decides: below 8 the hand passes, from 8 on it bids
  // 4NT while that is legal.
  if (pdMin < 8 && c.m_lastBid >= k4H) return PASS;
  if (c.m_lastBid >= k4H && c.m_lowestLegalBid <= k4NT) return k4NT;
  if (pdMin >= 6) return OrPass(c, B(4, p));
  // Opposite less than 6 points, with RHO silent and at most 19 points, the cheapest raise is
  // enough. Otherwise the hand jumps: 20 points opposite 1S bid 3S. A jump that would reach 4H or
  // more is replaced by game.
  if (c.Rho() == PASS && c.Tp() <= 19) return Cheap(c, p);
  return Jump(c, p) && Jump(c, p) < k4H ? Jump(c, p) : OrPass(c, B(4, p));
}

bool BigHandNotrump(C& c) {
  // Unlike PdSuit this keeps notrump as a strain. If partner bid notrump, the opponents' suits are
  // not checked for stoppers here.
  const int pd = IsBid(c.Pd()) ? StrainOf(c.Pd()) : 5;
  for (int s = CLUBS; s <= SPADES; ++s) {
    if (c.Opp(s) && pd != NOTRUMP) {
      if (s == c.m_theirSuit && (c.Stop(s) < 2 || c.Len(s) < 2)) return false;
      if (c.Stop(s) < 1) return false;
    }
    if (IsMajor(s) && c.Unbid(s) && c.Len(s) >= 5) return false;
    // A singleton or void rules out notrump unless it is in partner's own suit. If partner has
    // made no bid, shortness is not held against the hand.
    if (c.Len(s) < 2 && pd != 5 && s != pd) return false;
  }
  return !(c.LL() >= 6 && c.Unbid(Longest(c)));
}

TCall DorviBigHandNT(C& c) {
  if (!PartnerDeclares(c) && IsNotrumpBid(c.m_lastBid)) return DoubleWhenLegal(c);
  // The cheapest notrump bid sets the scale. From 1NT, up to 20 points bid one, 21 to 23 bid two
  // and 24 or more bid three; from 2NT, 21 points already bid 3NT. At 3NT the combined minimum
  // decides, and beyond it the hand doubles if it may.
  switch (Cheap(c, NOTRUMP)) {
    case k3NT:
      return c.m_combinedHcp.min >= 23 ? k3NT : PASS;
    case k2NT:
      return c.Hcp() <= 20 ? k2NT : k3NT;
    case k1NT:
      return c.Hcp() <= 20 ? k1NT : c.Hcp() <= 23 ? k2NT : k3NT;
    default:
      return DoubleWhenLegal(c);
  }
}

// The minor with a combined eight cards in which partner has shown length (diamonds first), or 5.
int ShownMinorFit(const C& c) {
  for (int s = DIAMONDS; s >= CLUBS; --s)
    if (c.Comb(s) >= 8 && c.m_partnerLengths[s].min > 0) return s;
  return 5;
}

TCall DorviBigHand3(C& c) {
  // Partner's 3NT, or any contract of 4H or higher that partner is to play, is left alone whatever
  // my strength.
  if (PartnerDeclares(c) && (c.m_lastBid == k3NT || c.m_lastBid >= k4H)) return PASS;
  const int l = Longest(c), m = c.m_longerMajor, t = TheirSuit(c);
  const bool longUnbid5 = c.LL() >= 5 && c.Unbid(l);
  const bool longTheirs5 = c.LL() >= 5 && c.Opp(l);
  if (c.Tp() >= 22) {
    // With 22 points the cue bid comes first while it costs at most 3D. It gets a second chance up
    // to 4D further down, once long suits and 3NT have been tried.
    if (TheirCheapAtMost(c, k3D)) return Cheap(c, t);
    if (c.m_longerMajorLength >= 5 && c.Unbid(m)) return OrPass(c, B(4, m));
    if (c.LL() >= 6 && c.Unbid(l)) return OrPass(c, B(5, l));
    if (longTheirs5 && c.m_lowestLegalBid <= k3NT) return k3NT;
    if (Cheap(c, l) > k3NT && c.Pd() == PASS) return PASS;
    if (TheirCheapAtMost(c, k4D)) return Cheap(c, t);
    if (longUnbid5) return OrPass(c, B(5, l));
    return DoubleWhenLegal(c);
  }
  if (c.Unbid(m) && c.m_longerMajorLength >= 5 && CheapAtMost(c, m, k4S)) return Cheap(c, m);
  if (IsMinor(l) && c.Unbid(l) && c.LL() >= 6 && CheapAtMost(c, l, k5D)) return Cheap(c, l);
  if (const int f = ShownMinorFit(c); f != 5) {
    // If RHO passed, the cheapest raise is enough. After any other call the hand jumps as far as
    // 4D, so 2C becomes 3C, and beyond that it goes to the five level: with 4C as the cheapest bid
    // the jump exceeds 4D and 5C is chosen.
    if (c.Rho() == PASS) return CheapAtMost(c, f, k5D) ? Cheap(c, f) : DoubleWhenLegal(c);
    return Jump(c, f) && Jump(c, f) <= k4D ? Jump(c, f) : OrPass(c, B(5, f));
  }
  if (IsMinor(l) && longUnbid5 && CheapAtMost(c, l, k5D) && c.Tp() >= 20) return Cheap(c, l);
  // Hands of 18 or 19 points stop here; the cue bids, 3NT and the final double below are for 20 or
  // 21.
  if (c.Tp() < 20) return PASS;
  if (TheirCheapAtMost(c, k3D)) return Cheap(c, t);
  if (longTheirs5 && CheapAtMost(c, NOTRUMP, k3NT)) return k3NT;
  if (TheirCheapAtMost(c, k4D)) return Cheap(c, t);
  return DoubleWhenLegal(c);
}

// ---- competition and simple answers ----------------------------------------------------------

bool GameOrDoubleJump(C& c) { return (IsBid(c.Pd()) && c.Pd() >= k4H) || c.m_code2 == kDoubleJump; }
bool RhoBidOrPartnerPassed(C& c) { return IsBid(c.Rho()) || c.Pd() == PASS; }
// A minor needs nine cards together where a major needs eight, so an eight-card minor fit alone
// goes on to DorviInterference2.
bool CompetitiveFit(C& c) {
  return c.Comb(CLUBS) >= 9 || c.Comb(DIAMONDS) >= 9 || c.Comb(HEARTS) >= 8 || c.Comb(SPADES) >= 8;
}

TCall DorviInterferenceFit(C& c) {
  const int order[] = {HEARTS, SPADES, CLUBS, DIAMONDS};
  // A nine-card fit is bid on any strength, while an eight-card fit needs a singleton or 15
  // points. A hand of 14 without shortness therefore passes with eight hearts between us. Majors
  // are tried before minors.
  for (int s : order)
    if (c.Comb(s) >= 9 && CheapBelow(c, s, k3NT)) return Cheap(c, s);
  if (c.SL() <= 1 || c.Tp() >= 15)
    for (int s : order)
      if (c.Comb(s) >= 8 && CheapBelow(c, s, k3NT)) return Cheap(c, s);
  return PASS;
}

TCall DorviInterference2(C& c) {
  const int l = Longest(c);
  if (c.LL() >= 5 && c.Unbid(l) && CheapBelow(c, l, k3NT) && c.Hcp() >= 15 && c.Tp() >= 17) return Cheap(c, l);
  // The suits the opponents showed before my double are not mine to ask for.
  bool candidate[4] = {true, true, true, true};
  for (int i = 0; i < c.m_callCount; ++i) {
    // Seats repeat every four calls and sides every two. With six calls made, index 2 was mine and
    // the odd ones were the opponents'. Stopping at my double keeps suits they showed later from
    // being removed.
    if (i % 4 == c.m_callCount % 4 && c.mCallAt(i) == DOUBLE) break;
    if (i % 2 == c.m_callCount % 2) continue;
    const int s = (*c.m_meanings)[i].mGetOnlyShownStrain();
    if (s >= CLUBS && s <= SPADES) candidate[s] = false;
  }
  int k = 0, length = 0, u = 0;
  bool fails = false;
  for (int s = CLUBS; s <= SPADES; ++s) {
    // Each suit my double asked for must hold four cards and still be biddable up to 3NT; one
    // failure rules out the first double below.
    if (candidate[s] && (c.Len(s) < 4 || !CheapAtMost(c, s, k3NT))) {
      fails = true;
      break;
    }
    if (candidate[s]) ++k, length += c.Len(s);
    if (c.Unbid(s)) ++u;
  }
  // u == k requires that none of the suits asked for has been bid since. Three such suits hold at
  // least twelve cards and leave at most one elsewhere; with two suits nine cards are needed, such
  // as five and four.
  if (c.Hcp() >= 13 && c.m_lastBid <= k3D && !fails && u == k && (k == 3 || (k == 2 && length >= 9))) return DOUBLE;
  // From here on partner and RHO have both passed, so another pass would end the auction with
  // LHO's bid standing. That is why 11 points are enough to act.
  if (c.Pd() != PASS || c.Rho() != PASS || c.Hcp() < 11) return PASS;
  if (c.LL() >= 5 && c.Unbid(l) && CheapAtMost(c, l, B(3, SPADES))) return Cheap(c, l);
  if (c.m_lastBid <= B(2, HEARTS) && u == k && IsSuitBid(c.m_lastBid) && c.Len(StrainOf(c.m_lastBid)) <= 1)
    return DOUBLE;
  return PASS;
}

TCall Dorvi6(C& c) {
  if (c.Tp() < 16) return PASS;
  if (c.Tp() < 17 && c.SL() >= 2) return PASS;
  // The double has already shown a minimum, and a further bid needs at least three points more. If
  // it showed 14, a hand of 16 passes and one of 17 may bid.
  if (c.Tp() <= c.m_myShownTp.min + 2) return PASS;
  // A hand of 16 total points gets this far only with a singleton or void, and it also needs 15
  // high-card points. A combined eight-card fit is then raised, the lowest suit first, before a
  // long suit of my own is considered.
  if (c.Hcp() >= 15 || c.Tp() >= 17) {
    for (int s = CLUBS; s <= SPADES; ++s)
      if (c.Comb(s) >= 8) return Cheap(c, s);
    if (c.LL() >= 6 && c.Unbid(Longest(c)) && CheapBelow(c, Longest(c), k3NT)) return Cheap(c, Longest(c));
  }
  return PASS;
}

// clang-format off
const ChartNode<C> kNodes[] = {
  // name                              kind       test / leaf / call          yes                              no
  // The root and the older tree
  {"RootNode",                         kDecision, DirectDouble,               "DorviRoot",                     "oldRoot"},
  {"oldRoot",                          kDecision, PartnerForced,              "ForcingRedirect",               "NonForcing"},
  {"NonForcing",                       kDecision, PartnerAnsweredFreely,      "Constr1Flowchart",              "DblRebid0"},
  {"ForcingRedirect",                  kDecision, RhoCalled,                  "Constr1Flowchart",              "ForcingFlowchart"},
  {"ForcingFlowchart",                 kSwitch,   "Forced"},
  {"Constr1Flowchart",                 kSwitch,   "Constr1"},
  {"DblRebid0",                        kDecision, RedoubledAndPassed,         "Redoubled",                     "DblRebid1"},
  {"Redoubled",                        kLeaf,     Redoubled},
  {"DblRebid1",                        kDecision, FourCardMajorFit,           "MajorFit",                      "DblRebid2"},
  {"MajorFit",                         kLeaf,     MajorFit},
  {"DblRebid2",                        kDecision, NotrumpShape,               "NoTrump1",                      "DblRebid3"},
  {"DblRebid3",                        kDecision, NineteenPoints,             "Dorvi19OrMore2",                "CheckOurContract"},
  {"CheckOurContract",                 kDecision, OurContract,                "Quor1",                         "TryNewSuitInCompetition"},
  {"TryNewSuitInCompetition",          kLeaf,     TryNewSuitInCompetition},
  {"Quor1",                            kDecision, Quor1,                      "Quor2",                         "Pass"},
  {"Quor2",                            kLeaf,     Quor2},
  {"NoTrump1",                         kDecision, OpenerOnMyLeft,             "NoTrumpBalancing",              "NoTrump2"},
  {"NoTrump2",                         kLeaf,     NoTrump2},
  {"NoTrumpBalancing",                 kLeaf,     NoTrumpBalancing},
  {"Dorvi19OrMore2",                   kDecision, LongUnbidSuit,              "DorviBidFiveCardSuit",          "Dorvi19OrMore3"},
  {"DorviBidFiveCardSuit",             kLeaf,     DorviBidFiveCardSuit},
  {"Dorvi19OrMore3",                   kDecision, FitInPartnersSuit,          "Dorvi19OrMoreMinorFit",         "Dorvi19OrMore4"},
  {"Dorvi19OrMoreMinorFit",            kLeaf,     Dorvi19OrMoreMinorFit},
  {"Dorvi19OrMore4",                   kDecision, SecondTakeOutDouble,        "Dbl",                           "Dorvi19OrMore5"},
  {"Dorvi19OrMore5",                   kDecision, Never,                      "Pass",                          "Pass"},
  // The direct double: the spine and the penalty pass
  {"DorviRoot",                        kDecision, DorviRoot,                  "Constr1Flowchart",              "DorviRoot1b"},
  {"DorviRoot1b",                      kDecision, DorviRoot1b,                "SoloFlowchart",                 "DorviRoot2"},
  {"DorviRoot2",                       kDecision, BackToOldTree,              "oldRoot",                       "DorviRoot3"},
  {"DorviRoot3",                       kDecision, SystematicAnswer,           "DorviSystematic",               "Dorvi2"},
  {"DorviSystematic",                  kDecision, PenaltyPassAnswer,          "DorviPenaltyPass",              "DorviSystematic2"},
  {"DorviPenaltyPass",                 kLeaf,     DorviPenaltyPass},
  {"DorviSystematic2",                 kDecision, InvitationalAnswer,         "DorviInvitationalJump",         "DorviPartnerCueBid"},
  {"Dorvi2",                           kDecision, RedoubledAndPassed,         "Redoubled",                     "Dorvi3"},
  {"Dorvi3",                           kDecision, BigHand,                    "DorviBigHand",                  "Dorvi4"},
  {"SoloFlowchart",                    kSwitch,   "Solo"},
  {"Pass",                             kConstant, PASS},
  {"Dbl",                              kConstant, DOUBLE},
  // After partner's invitational jump
  {"DorviInvitationalJump",            kDecision, PartnerNotrump,             "DorviInvitationalNT",           "DorviInvitationalSuit"},
  {"DorviInvitationalNT",              kLeaf,     DorviInvitationalNT},
  {"DorviInvitationalSuit",            kDecision, RhoBid,                     "Constr1Flowchart",              "DorviInvitationalSuit2"},
  {"DorviInvitationalSuit2",           kDecision, EightCardMajorFit,          "DorviInvitationalSuitMajorFit", "DorviInvitationalSuit3"},
  {"DorviInvitationalSuitMajorFit",    kLeaf,     DorviInvitationalSuitMajorFit},
  {"DorviInvitationalSuit3",           kDecision, ShortInPartnersSuit,        "DorviInvitationalNoFit",        "DorviInvitationalSuit3b"},
  {"DorviInvitationalNoFit",           kLeaf,     DorviInvitationalNoFit},
  {"DorviInvitationalSuit3b",          kDecision, CueBidValues,               "DorviInvitationalSuitCueBid",   "DorviInvitationalSuit3c"},
  {"DorviInvitationalSuitCueBid",      kLeaf,     DorviInvitationalSuitCueBid},
  {"DorviInvitationalSuit3c",          kDecision, ThirteenOrLess,             "Pass",                          "DorviInvitationalSuit4"},
  {"DorviInvitationalSuit4",           kDecision, EightCardMinorFit,          "DorviInvitationalSuitMinorFit", "DorviInvitationalSuit5"},
  {"DorviInvitationalSuitMinorFit",    kLeaf,     DorviInvitationalSuitMinorFit},
  {"DorviInvitationalSuit5",           kLeaf,     DorviInvitationalSuit5},
  // After partner's cue bid
  {"DorviPartnerCueBid",               kDecision, FreeFourCardMajor,          "DorviPartnerCueBidFourCardMajor", "DorviPartnerCueBid2"},
  {"DorviPartnerCueBidFourCardMajor",  kLeaf,     DorviPartnerCueBidFourCardMajor},
  {"DorviPartnerCueBid2",              kDecision, FreeFiveCardMinor,          "DorviPartnerCueBidFiveCardMinor", "DorviPartnerCueBid3"},
  {"DorviPartnerCueBidFiveCardMinor",  kLeaf,     DorviPartnerCueBidFiveCardMinor},
  {"DorviPartnerCueBid3",              kDecision, NotrumpWithStoppers,        "DorviCheapestNTBid",            "DorviPartnerCueBid4"},
  {"DorviCheapestNTBid",               kLeaf,     CheapestNotrump},
  {"DorviPartnerCueBid4",              kDecision, RhoCalled,                  "Pass",                          "DorviPartnerCueBid5"},
  {"DorviPartnerCueBid5",              kLeaf,     DorviPartnerCueBid5},
  // A big hand
  {"DorviBigHand",                     kDecision, BigHandMajorFit,            "DorviBigHandMajorFit",          "DorviBigHand2"},
  {"DorviBigHandMajorFit",             kLeaf,     DorviBigHandMajorFit},
  {"DorviBigHand2",                    kDecision, BigHandNotrump,             "DorviBigHandNT",                "DorviBigHand3"},
  {"DorviBigHandNT",                   kLeaf,     DorviBigHandNT},
  {"DorviBigHand3",                    kLeaf,     DorviBigHand3},
  // Competition and simple answers
  {"Dorvi4",                           kDecision, GameOrDoubleJump,           "Pass",                          "Dorvi5"},
  {"Dorvi5",                           kDecision, RhoBidOrPartnerPassed,      "DorviInterference",             "Dorvi6"},
  {"DorviInterference",                kDecision, CompetitiveFit,             "DorviInterferenceFit",          "DorviInterference2"},
  {"DorviInterferenceFit",             kLeaf,     DorviInterferenceFit},
  {"DorviInterference2",               kLeaf,     DorviInterference2},
  {"Dorvi6",                           kLeaf,     Dorvi6},
};
// clang-format on

}  // namespace

// The graph is built from the node table on the first call and then shared, so the returned
// reference stays valid until the program ends.
const ChartGraph<DblRebidCompute>& DblRebidGraph() {
  static const ChartGraph<DblRebidCompute> graph("DblRebid", kNodes);
  return graph;
}
