// The interpretation of opener's rebid: rule groups tried in a fixed order, the first group whose
// entry condition holds deciding (a few single rules and groups pass the call on when none of
// their rules applies). Calls that other charts continue are handed to them by chart id.

#include "flowcharts/rebids/OpenRbdInterpret.h"

#include <algorithm>
#include <optional>

#include "profile/BiddingConventions.h"
#include "profile/PairProfile.h"

namespace openrbd {
namespace {

// A bid is level times 16 plus strain, with clubs to notrump as 0 to 4, so 1NT is 20 and 2H is 34.
// Comparing two bids as numbers therefore gives their order in the auction. Adding 16 goes one
// level up in the same strain, 32 or 48 two or three levels, and adding 1 to a suit bid gives the
// next strain. Pass, Double and Redouble lie below 16. The rules below depend on this arithmetic
// throughout.
constexpr TCall k1NT = B(1, NOTRUMP);
constexpr TCall k2NT = B(2, NOTRUMP);
constexpr TCall k3NT = B(3, NOTRUMP);
constexpr TCall k4NT = B(4, NOTRUMP);
constexpr TCall k5NT = B(5, NOTRUMP);

using Result = std::optional<CEngineCallInfo>;

// One call being interpreted: the call, its strain and level, my opening strain O and partner's
// strain P, the record under construction and its one description.
class Rebid {
 public:
  // StrainOf and LevelOf throw on a call that is not a bid, so the initializers test first and
  // store -1 or 0 instead. Members are initialized in declaration order, and S and level read the
  // member bid, so bid has to stay declared ahead of them.
  Rebid(const OpenRbdContext& context, TCall call)
      : c(context),
        v(context.Conv()),
        call(call),
        bid(IsBid(call)),
        S(bid ? StrainOf(call) : -1),
        level(bid ? LevelOf(call) : 0),
        O(IsBid(context.m_call4) ? StrainOf(context.m_call4) : -1),
        P(IsBid(context.m_call2) ? StrainOf(context.m_call2) : -1) {
    rec.m_Call = call;
  }

  CEngineCallInfo Body();

 private:
  const OpenRbdContext& c;
  const sBiddingConventions& v;
  const TCall call;
  const bool bid;   // the call is a bid
  const int S;      // its strain (-1 for Pass, Double, Redouble)
  const int level;  // its level (0 for those)
  const int O;      // my opening strain (4 after my 1NT)
  const int P;      // partner's strain when partner bid, else -1
  // rec gathers codes and flags while d gathers ranges. Both keep what earlier rules wrote as a
  // call falls through a group, so one object serves one run of Body. Nothing in d reaches rec
  // until mSetMeaning hands it over.
  CEngineCallInfo rec;
  CMeaning d;

  // --- the record ---
  Rebid& Code(int n) { return rec.m_EngineCode = n, *this; }
  Rebid& Detail(int n) { return rec.m_Description = n, *this; }
  Rebid& Alert() { return rec.m_Alert = true, *this; }
  Rebid& Forcing() { return rec.m_Forcing = true, *this; }
  Rebid& GameForcing() { return rec.m_GameForcing = true, *this; }
  // --- the description ---
  Rebid& TpMin(int n) { return d.m_TP.min = n, *this; }
  // These setters overwrite a bound and do not intersect it with the old one, so the last write
  // wins. Group23Standard relies on this: LenMax(O, 5) may have run on the way down, and its 3NT
  // rule then replaces both bounds with Len(O, 6, 13). The two-argument forms drop an earlier
  // minimum and maximum together.
  Rebid& TpMax(int n) { return d.m_TP.max = n, *this; }
  Rebid& Tp(int lo, int hi) { return d.m_TP = sRange(lo, hi), *this; }
  Rebid& HcpMin(int n) { return d.m_HCP.min = n, *this; }
  Rebid& HcpMax(int n) { return d.m_HCP.max = n, *this; }
  Rebid& Hcp(int lo, int hi) { return d.m_HCP = sRange(lo, hi), *this; }
  Rebid& PtX2Min(int n) { return d.m_PTx2.min = n, *this; }
  Rebid& AcesMax(int n) { return d.m_Aces.max = n, *this; }
  Rebid& LenMin(int s, int n) { return d.m_Length[s].min = n, *this; }
  Rebid& LenMax(int s, int n) { return d.m_Length[s].max = n, *this; }
  Rebid& Len(int s, int lo, int hi) { return d.m_Length[s] = sRange(lo, hi), *this; }
  Rebid& StopMin(int s, int n) { return d.m_Stoppers[s].min = n, *this; }
  Rebid& StopMax(int s, int n) { return d.m_Stoppers[s].max = n, *this; }
  Rebid& HonMin(int s, int n) { return d.m_Honours[s].min = n, *this; }
  Rebid& SuitHcpMin(int s, int n) { return d.m_SuitHCP[s].min = n, *this; }
  Rebid& SuitHcpMax(int s, int n) { return d.m_SuitHCP[s].max = n, *this; }
  Rebid& Shown(int strain) { return d.m_Shown[strain] = true, *this; }
  // S is -1 for Pass, Double and Redouble and would index before the array, so a rule that can be
  // reached by those calls goes through here and not through Shown(S).
  Rebid& ShownIfBid() { return bid ? Shown(S) : *this; }
  Rebid& ExtraFlag() { return d.m_Balanced = TRI_YES, *this; }
  Rebid& Trump23(int flag) { return d.m_Trump23 = flag, *this; }
  // Replaces both bounds in all four suits, so bounds for a single suit have to be set after it,
  // as the weak-notrump Acol branch of Group25Standard does with LenMin.
  Rebid& EveryLen(int lo, int hi) {
    for (int s = CLUBS; s <= SPADES; ++s) Len(s, lo, hi);
    return *this;
  }
  // In every suit at least two cards and at most five, unless a lower maximum is set already.
  Rebid& NotrumpLengths() {
    // The minimum is overwritten while the maximum keeps a lower earlier cap. A shorter minimum
    // for one suit must therefore follow this call, as LenMin(P, 1) does in the 2NT rule of
    // Group23Standard.
    for (int s = CLUBS; s <= SPADES; ++s) {
      d.m_Length[s].min = 2;
      d.m_Length[s].max = std::min(d.m_Length[s].max, 5);
    }
    return *this;
  }

  // --- how a rule ends ---
  CEngineCallInfo Done() {
    rec.mSetMeaning(d);
    return rec;
  }
  // Returns the record without handing over d, so bounds gathered on the way down are dropped and
  // no meaning is set at all. Unrestricted differs in setting an empty one.
  CEngineCallInfo NoDescription() { return rec; }
  // Discards the ranges in d but keeps the code, detail and flags already in rec. The Kokish 2H in
  // Group14 depends on that: it stays alerted and forcing while promising no length.
  CEngineCallInfo Unrestricted() {
    rec.mSetMeaning(CMeaning());
    return rec;
  }
  // The other chart builds its own record, so whatever was written to rec or d before this call is
  // lost. Use RunAndRefine when the bounds in d have to survive.
  CEngineCallInfo Run(const char* chartId) { return c.mInterpretWithChart(chartId, call); }
  // Lets the other chart read the call, then combines its record with d through mAnd. Codes and
  // flags set in rec do not travel along, so a caller should put just ranges and shown strains
  // into d beforehand.
  CEngineCallInfo RunAndRefine(const char* chartId) {
    CEngineCallInfo r = Run(chartId);
    ShownIfBid();
    r.mAnd(d);
    return r;
  }

  // --- notation ---
  bool PassType() const { return call < 16; }
  TCall Cheapest(int strain) const { return c.m_cheapestBids[strain]; }
  int Pmin(int s) const { return c.m_partnerLengths[s].min; }
  int PTp() const { return c.m_partnerTp.min; }
  int PHcp() const { return c.m_partnerHcp.min; }
  int MyTp() const { return c.m_myShownTp.min; }
  int NtMin() const { return v.mOneNTMinHCP(); }
  int NtMax() const { return v.mOneNTMaxHCP(); }
  bool PartnerSuitBid() const { return P >= CLUBS && P <= SPADES; }
  bool PartnerForcing() const { return c.PartnerInfo().m_Forcing; }
  bool AcolWeakNotrump() const { return v.mBiddingSystemIsAcol() && NtMin() == 12 && !v.mAfter1X1M1NTIsCrowhurst(); }

  Result Group1();
  Result Group2();
  Result Group3();
  CEngineCallInfo Group4();
  CEngineCallInfo Group5();
  CEngineCallInfo Group6();
  CEngineCallInfo Group7();
  CEngineCallInfo Group8();
  Result Group9();
  CEngineCallInfo Group10();
  CEngineCallInfo Group11();
  CEngineCallInfo Group12();
  CEngineCallInfo Group13();
  CEngineCallInfo Group14();
  CEngineCallInfo Group15();
  CEngineCallInfo Group16();
  CEngineCallInfo Group17();
  CEngineCallInfo Group18();
  CEngineCallInfo Group19();
  CEngineCallInfo Group20();
  CEngineCallInfo Group21();
  CEngineCallInfo Group22();
  CEngineCallInfo Group23();
  CEngineCallInfo Group23LaMajeure();
  CEngineCallInfo Group23Standard();
  CEngineCallInfo Group24();
  CEngineCallInfo Group25();
  CEngineCallInfo Group25LaMajeure();
  CEngineCallInfo Group25Standard();
  CEngineCallInfo Group26();
  // The quantitative 4NT-6NT or 5NT-7NT acceptance after my notrump opening.
  std::optional<CEngineCallInfo> NotrumpSlamAccept(int hcp);
  // The three-level major or diamond answer after my 1NT or 2NT opening.
  std::optional<CEngineCallInfo> NotrumpThreeLevelAnswer();
};

// The order of the tests is part of the meaning, since later conditions overlap earlier ones.
// After 1H (18), a raise to 3H (50) also satisfies the jump test of Group21 (above 34), and a
// Jacoby 2NT also satisfies Group20; both must be caught first. Groups 1, 2, 3 and 9 may return
// nothing, and they do so before writing to rec or d, so the next group starts from an untouched
// record. Keep that true when adding a rule to them.
CEngineCallInfo Rebid::Body() {
  if (Result r = Group1()) return *r;
  if (Result r = Group2()) return *r;
  if (Result r = Group3()) return *r;
  if (c.m_code2 == 50) return Group4();
  if (c.m_code2 == 228) return Group5();
  const TCall c4 = c.m_call4;
  if ((c4 == B(2, CLUBS) || c4 == B(2, DIAMONDS)) && v.mTwoLevelOpeningsIsBenjamin()) return Group6();
  if (c4 == B(2, DIAMONDS) && (v.mArtificialTwoLevelOpeningsIsMulti() || v.mArtificialTwoLevelOpeningsIsMiniMulti() ||
                               v.mArtificialTwoLevelOpeningsIsMultiRoman()))
    return Group7();
  // The raise is recognised by number: over 1C (16) partner's 2C is 32 and 3C is 48. Left-hand
  // interference is accepted up to a one-level suit bid; after a higher overcall the auction goes
  // on to Group9.
  if (v.mOneMinorThreeMinorIsInvertedRaises() && (c4 == B(1, CLUBS) || c4 == B(1, DIAMONDS)) &&
      (c.m_call3 <= REDOUBLE || (c.m_call3 >= B(1, CLUBS) && c.m_call3 <= B(1, SPADES))) &&
      (c.m_call2 == c4 + 16 || c.m_call2 == c4 + 32))
    return Group8();
  // Competition is examined after the conventional groups and before the natural ones. Group9
  // keeps every auction in which the right-hand opponent bid, because mPartnerHasBidTest is then
  // true, so the groups reached below this line see that opponent's Pass, Double or Redouble.
  if (Result r = Group9()) return *r;
  if (c4 == k1NT) return Group10();
  if (c4 == k2NT) return Group11();
  if (c4 == k3NT) return Group12();
  // La Majeure has to be asked first, because a 2C opening could also meet the weak-twos condition
  // on the next line and would then be read by Group14.
  if (v.BiddingSystemIsLaMajeure() && c4 == B(2, CLUBS)) return Group13();
  if (c4 == B(2, CLUBS) && (v.mTwoLevelOpeningsIsWeakTwos() || v.mBiddingSystemIsAcol() || v.BiddingSystemIsForumD()))
    return Group14();
  if (((c4 == B(2, DIAMONDS) || c4 == B(2, HEARTS) || c4 == B(2, SPADES)) && v.mTwoLevelOpeningsIsWeakTwos()) ||
      ((c4 == B(2, HEARTS) || c4 == B(2, SPADES)) && v.mTwoLevelOpeningsIsBenjamin()))
    return Group15();
  if (c.m_code2 == 91) return Group16();
  if (c.m_call2 == k3NT || (c.m_call2 >= B(4, HEARTS) && c.m_call2 < NO_CALL)) return Group17();
  if (v.mJacoby2NTConventionIsOn() && c.m_call2 == k2NT && (c4 == B(1, HEARTS) || c4 == B(1, SPADES))) return Group18();
  if (P == O && BID_LEVEL(c4) == 1) return Group19();
  if (c.m_call2 == k2NT && c.m_openingCall <= B(1, SPADES)) return Group20();
  if (c.m_call2 > c4 + 16 && c.m_openingCall <= B(1, SPADES)) return Group21();
  if (c.m_call2 == k1NT) return Group22();
  if (c4 <= B(1, SPADES) && c.m_call2 >= B(1, CLUBS) && c.m_call2 <= B(1, SPADES)) return Group23();
  if (!v.mTwoLevelOpeningsIsWeakTwos() && c4 >= B(2, CLUBS) && c4 <= B(2, SPADES)) return Group24();
  // Raises of a one-level suit have left for Group19 and jumps for Group21, so what arrives here
  // is a new suit bid at the two level without a jump.
  if (c4 <= B(1, SPADES) && PartnerSuitBid() && BID_LEVEL(c.m_call2) == 2) return Group25();
  return Group26();
}

// Slam conventions, 4NT and 5NT, support doubles, maximal overcall doubles.
Result Rebid::Group1() {
  // Comes ahead of the 4NT and 5NT rule below, which would otherwise claim 5NT as well and give it
  // code 14.
  if (v.mGSFConventionIsOn() && call == k5NT) return Run("Slam");
  // Five of a major counts here when it was a voluntary step past four: either four of that major
  // could still be bid, or it was the last bid made. A five-level bid forced by higher competition
  // is left to the later rules.
  if (v.mVoluntaryConventionIsOn() &&
      ((call == B(5, HEARTS) && (c.m_lowestLegalBid <= B(4, HEARTS) || c.m_lastBid == B(4, HEARTS))) ||
       (call == B(5, SPADES) && (c.m_lowestLegalBid <= B(4, SPADES) || c.m_lastBid == B(4, SPADES)))))
    return Run("Slam");
  if ((call == k4NT || call == k5NT) && !(c.m_call4 == B(2, CLUBS) && c.m_call2 == k2NT))
    return Code(14).Detail(27).TpMin(31 - PTp()).Done();
  const TCall c1 = c.m_call1;
  // Partner's major must be known as exactly four cards at least, since with a known five-card
  // suit three-card support would need no special call. The double or redouble then fixes my
  // length at three. P is a valid suit here because partner's call is 1H or 1S.
  if (v.mSupportDoublesIsOn() && (c1 == DOUBLE || c1 == REDOUBLE || (c1 >= 16 && c1 <= B(2, HEARTS))) &&
      ((c.m_call2 == B(1, HEARTS) && Pmin(HEARTS) == 4) || (c.m_call2 == B(1, SPADES) && Pmin(SPADES) == 4)) &&
      (call == DOUBLE || call == REDOUBLE))
    return Code(122).Alert().Detail(call == DOUBLE ? 149 : 150).Forcing().Len(P, 3, 3).Done();
  // The overcall must sit directly under three of my major: after 1S - 2S (35) it is 35 + 15 = 50,
  // which is 3H. No bid is left between it and 3S, so Double takes over the invitation with 17-18,
  // and bidding three of the major shows just 15-16.
  if (v.mMaximalOvercallDoublesIsOn() && (call == DOUBLE || (O >= 0 && call == B(3, O))) &&
      (c.m_call4 == B(1, HEARTS) || c.m_call4 == B(1, SPADES)) && c.m_call3 != PASS && c.m_call2 == c.m_call4 + 16 &&
      c.m_call1 == c.m_call2 + 15) {
    if (call == DOUBLE) return Code(94).Detail(121).Alert().Tp(17, 18).Done();
    return Tp(15, 16).Shown(O).Done();
  }
  return std::nullopt;
}

// Partner's invitational three-level jump.
Result Rebid::Group2() {
  // Partner's suit has to rank below mine, as in 1S (19) - 3H (50), which is under 3S (51). The
  // group then reads all remaining calls itself except Redouble, which is passed on.
  if (!(c.m_call4 <= B(1, SPADES) && c.m_call3 == PASS && v.mInvitationalThreeLevelJumpsIsOn() &&
        (c.m_call2 == B(3, CLUBS) || c.m_call2 == B(3, DIAMONDS) || c.m_call2 == B(3, HEARTS)) && c.m_call2 < B(3, O) &&
        c.m_call1 < 16 && call != REDOUBLE))
    return std::nullopt;
  if (call == PASS) return TpMax(14).Done();
  if (!bid) return Unrestricted();
  // The three outcomes depend on level: raising to four is strong and game forcing from 17,
  // raising to five is capped at 17, and a higher raise needs 20. Two cards are enough support at
  // all of these levels.
  if (S == P) {
    Shown(S).LenMin(P, 2);
    if (level == 4) return TpMin(17).GameForcing().Done();
    if (level == 5) return TpMax(17).Done();
    return TpMin(20).Done();
  }
  if (S == O) return LenMin(O, 6).HonMin(O, 3).GameForcing().TpMin(15).Done();
  // Notrump needs a stopper code of at least 2 in both suits that neither of us has bid. Total
  // points start at 15 for 3NT and at 20 for a higher notrump bid.
  if (S == NOTRUMP) {
    TpMin(call == k3NT ? 15 : 20);
    for (int s = CLUBS; s <= SPADES; ++s)
      if (s != O && s != P) StopMin(s, 2);
    return Done();
  }
  GameForcing().TpMin(15).Shown(S);
  // A new suit has two readings. This copy, taken before the stopper bounds are added, is the
  // natural one with four cards. The other, built on in d, is a stopper bid on three cards (four
  // above 3NT) that also limits the one remaining suit to stopper code 1. After 1S - 3C, a 3D bid
  // is thus either four diamonds, or three with a stopper and hearts poorly held. mOr joins the
  // two, so copying later would tighten the natural reading wrongly.
  CMeaning longSuit = d;
  longSuit.m_Length[S].min = 4;
  LenMin(S, call > k3NT ? 4 : 3).StopMin(S, 2);
  for (int s = CLUBS; s <= SPADES; ++s)
    if (s != S && s != P && s != O) StopMax(s, 1);
  rec.mSetMeaning(longSuit);
  rec.mOr(d);
  return rec;
}

// Partner raised my major to two (passes the call on when no rule applies).
Result Rebid::Group3() {
  if (!((c.m_call4 == B(1, HEARTS) || c.m_call4 == B(1, SPADES)) && c.m_call2 == c.m_call4 + 16)) return std::nullopt;
  const bool afterDouble = c.m_call3 == DOUBLE && v.mArtificialMinorsAfterDoubleIsOn();
  // With artificial minors in use over the double, the game-try range moves up two points, from
  // 17-18 to 19-20.
  const int tryLo = afterDouble ? 19 : 17, tryHi = afterDouble ? 20 : 18;
  const bool longTries = v.mLongSuitGameTriesAreOn(), shortTries = v.mShortSuitGameTriesAreOn();
  const bool preempt = v.mPreemptiveReraisesIsOn();
  if (call == B(4, O)) return Code(3).TpMin(19).Shown(O).Done();
  // The splinter is exactly one level above the cheapest bid in the suit and still below game.
  // After 1H - 2H the cheapest spade bid is 2S (35), so 3S (51) qualifies, being under 4H (66).
  if (v.mDelayedSplintersIsOn() && bid && S != O && S != NOTRUMP && call == Cheapest(S) + 16 && call < B(4, O))
    return Code(223).Detail(52).Alert().GameForcing().LenMax(S, 1).TpMin(20).Done();
  // Once the opponent has bid, the cheapest legal bid becomes a general try whatever its strain,
  // which is why this test precedes the 2NT and suit rules. It says nothing about length in the
  // suit named.
  if (IsBid(c.m_call1) && call == c.m_lowestLegalBid && (longTries || shortTries) && S != O)
    return Code(102).Detail(128).Alert().Shown(O).Tp(tryLo, tryHi).Done();
  if (call == k2NT) {
    // With both kinds of try in use, one bid must stand for the short-suit tries. After hearts
    // that bid is 2S, read further down, so 2NT takes over the spade long-suit try: two cards in
    // the side suits, then three in spades. After spades, 2NT itself carries the short-suit code
    // 154.
    if (longTries && shortTries) {
      if (O == HEARTS) {
        Code(153).Detail(184).Alert().Shown(O).Tp(tryLo, tryHi);
        for (int s = CLUBS; s <= SPADES; ++s)
          if (s != O) LenMin(s, 2);
        return LenMin(SPADES, 3).Done();
      }
      return Code(154).Detail(185).Alert().Shown(O).Tp(tryLo, tryHi).Done();
    }
    if (preempt) {
      Code(102).Detail(128).Shown(O);
      // A suit that could still be bid below three of my major is held to three cards, since with
      // four that suit would be the try. My own suit escapes the cap: its cheapest bid is already
      // at the three level or higher.
      for (int s = CLUBS; s <= SPADES; ++s)
        if (Cheapest(s) < B(3, O)) LenMax(s, 3);
      return TpMin(afterDouble ? 18 : 17).Done();
    }
    return std::nullopt;
  }
  if (bid && S != O && S != NOTRUMP && (preempt || longTries || shortTries)) {
    if (longTries && shortTries && c.m_call2 == B(2, HEARTS) && call == B(2, SPADES))
      return Code(154).Detail(185).Alert().Shown(O).Tp(tryLo, tryHi).Done();
    if (longTries) {
      Code(153).Detail(184).Alert().Tp(tryLo, tryHi).Shown(O);
      // When short-suit tries exist as well, a long-suit try denies a singleton, hence two cards
      // in the side suits. LenMin(S, 3) comes last so that it replaces the 2 just written for the
      // suit bid.
      if (shortTries)
        for (int s = CLUBS; s <= SPADES; ++s)
          if (s != O) LenMin(s, 2);
      return LenMin(S, 3).Done();
    }
    if (shortTries) return Code(154).Detail(185).Alert().Tp(tryLo, tryHi).Shown(O).LenMax(S, 1).Done();
    Code(102).Detail(128).TpMin(afterDouble ? 19 : 17);
    if (Cheapest(NOTRUMP) > k2NT) Shown(O);
    return Done();
  }
  // If the right-hand opponent did not bid, three of my major is the preemptive reraise with six
  // cards, and Pass denies the sixth. Both share the same cap, 16 or 18 points, because a stronger
  // hand would make a try.
  if (preempt && (c.m_call1 == PASS || c.m_call1 == DOUBLE)) {
    if (call == B(3, O)) return Code(101).Detail(83).Shown(O).LenMin(O, 6).TpMax(afterDouble ? 18 : 16).Done();
    if (call == PASS) return LenMax(O, 5).TpMax(afterDouble ? 18 : 16).Done();
    return std::nullopt;
  }
  // The cap of 16 holds when some lower bid was free for a try. If three of my major is itself the
  // lowest legal bid, a stronger hand may have had nothing else to say, so the strength stays
  // open.
  if (preempt && call == B(3, O)) {
    Code(101).Detail(83).Shown(O);
    if (c.m_lowestLegalBid < B(3, O)) TpMax(16);
    return Done();
  }
  // Pass tells something about length and strength just when three of my major could still be bid.
  // Beyond that, no reraise was refused.
  if (preempt && call == PASS) {
    if (c.m_lowestLegalBid <= B(3, O)) return LenMax(O, 5).TpMax(16).Done();
    return Unrestricted();
  }
  return std::nullopt;
}

// Partner's splinter (engine code 50).
CEngineCallInfo Rebid::Group4() {
  // Adding 48 to a one-level opening gives four of the same suit, 1S (19) becoming 4S (67). That
  // is the sign-off with at most 15; other calls look for slam.
  if (call == c.m_call4 + 48) return TpMax(15).Shown(S).Done();
  return Run("Slam");
}

// Partner's weak jump shift (engine code 228).
CEngineCallInfo Rebid::Group5() {
  if (call == PASS) {
    // Passing denies three cards in partner's suit when raising it to three was still open, that
    // is, when partner bid at the two level and the opponent did not go past that raise.
    if (c.m_call2 <= k2NT && c.m_call1 <= B(3, P)) LenMax(P, 2);
    return Done();
  }
  if (call == k2NT) return LenMin(P, 2).Tp(18, 19).Done();
  // The three-level raise promises support but no strength, while the four and five levels ask for
  // 20 points and accept a doubleton. A higher raise sets no bounds beyond the strain shown.
  if (bid && S == P) {
    Shown(S);
    if (level == 3) LenMin(P, 3);
    if (level == 4 || level == 5) LenMin(P, 2).TpMin(20);
    return Done();
  }
  if (bid && S != P && S != NOTRUMP) {
    LenMax(P, 1).Shown(S);
    // Going back to my own suit needs a self-supporting one: six cards, five HCP and three honours
    // in it. From the four level it also needs 17 points.
    if (S == O) {
      LenMin(O, 6).SuitHcpMin(O, 5).HonMin(O, 3);
      if (level >= 4) TpMin(17);
      return Done();
    }
    return TpMin(17).LenMin(S, 5).LenMin(O, IsMinor(O) ? 5 : 6).Done();
  }
  if (call == k3NT) {
    TpMin(17).LenMin(P, 2).SuitHcpMin(P, 3).Shown(NOTRUMP);
    for (int s = CLUBS; s <= SPADES; ++s)
      if (c.m_unbidSuits[s] || c.m_opponentSuits[s]) LenMin(s, 2).StopMin(s, 2);
    return Done();
  }
  return Unrestricted();
}

// Benjamin two clubs and two diamonds.
CEngineCallInfo Rebid::Group6() {
  if (v.BiddingSystemIsLaMajeure()) {
    if (c.m_call4 == B(2, DIAMONDS)) return Group13();
    if (PassType()) return Unrestricted();
    // A 2D response is left out, so bidding diamonds after it shows a suit of my own with five
    // cards and not a raise with three.
    if (IsBid(c.m_call2) && c.m_call2 != B(2, DIAMONDS) && PartnerSuitBid() && call == Cheapest(P))
      return Code(3).Shown(S).LenMin(S, 3).Done();
    Shown(S);
    if (S == NOTRUMP) return Code(8).EveryLen(0, 5).Done();
    return Code(2).LenMin(S, 5).Done();
  }
  if (PassType()) return Unrestricted();
  // Partner's suit counts as real when at least five cards are shown. A shorter one falls to the
  // next rule, where the cheapest bid in that strain would be my own five-card suit.
  if (PartnerSuitBid() && Pmin(P) >= 5 && call == Cheapest(P)) return Code(3).Shown(S).LenMin(P, 3).Done();
  if (S != NOTRUMP && call == Cheapest(S)) return Code(2).Shown(S).LenMin(S, 5).Done();
  if (call == B(6, NOTRUMP)) return Code(8).HcpMin(32 - PTp()).Shown(NOTRUMP).Done();
  // The range begins just above the 2NT opening. Being tested first, 2NT gets its limits here even
  // though it is often the cheapest notrump as well, which the next rule would leave without an
  // HCP bound.
  if (call == k2NT) return Shown(NOTRUMP).Code(8).Hcp(v.mTwoNTMaxHCP() + 1, 24).TpMax(25).EveryLen(0, 4).Done();
  if (call == k3NT || call == Cheapest(NOTRUMP)) {
    Shown(NOTRUMP).Code(8).EveryLen(0, 4);
    // The minimum applies to a jump to 3NT. When 3NT is the cheapest notrump, it may be bid on
    // less and no floor is set. Under Kokish the jump starts at 28 instead of 25.
    if (call != Cheapest(NOTRUMP)) HcpMin(v.mKokishIsOn() ? 28 : 25);
    return Done();
  }
  return Shown(S).Done();
}

// Multi two diamonds: the answer and my rebid from the table, else Constr1's meaning.
CEngineCallInfo Rebid::Group7() {
  // The lambdas write to the shared rec and d. In "return Code(4).Detail(17), weak(HEARTS)" the
  // comma operator runs the left side first, so the code is in place when weak finishes the
  // record. shortIn sets code 72 itself. strong returns the object unfinished so that callers can
  // add an alert or game force before Done.
  const bool roman = v.mArtificialTwoLevelOpeningsIsMultiRoman();
  const auto weak = [&](int x) -> CEngineCallInfo { return LenMin(x, 6).Shown(x).HcpMax(11).TpMax(13).Done(); };
  const auto shortIn = [&](int x) -> CEngineCallInfo {
    Code(72).Detail(95).Alert().Hcp(17, 24);
    // Writes exact lengths: one card in the short suit and four in the other three, which adds up
    // to 13.
    for (int s = CLUBS; s <= SPADES; ++s) Len(s, s == x ? 1 : 4, s == x ? 1 : 4);
    return Done();
  };
  const auto strong = [&](int x) -> Rebid& { return Code(2).Detail(3).PtX2Min(16).TpMin(21).Shown(x).LenMin(x, 5); };
  const auto strongGf = [&](int x) { return strong(x).GameForcing().Done(); };
  const TCall p = c.m_call2;
  if (p == B(2, HEARTS)) {
    if (call == PASS) return Code(4).Detail(17), weak(HEARTS);
    if (call == B(2, SPADES)) return Code(3), weak(SPADES);
    if (call == k2NT) return shortIn(CLUBS);
    if (call == B(3, CLUBS)) return roman ? shortIn(DIAMONDS) : strongGf(CLUBS);
    if (call == B(3, DIAMONDS)) return roman ? shortIn(HEARTS) : strongGf(DIAMONDS);
    if (call == B(3, HEARTS)) return shortIn(SPADES);
  } else if (p == B(2, SPADES)) {
    if (call == PASS) return Code(4).Detail(17), weak(SPADES);
    if (call == B(3, CLUBS)) return strongGf(CLUBS);
    if (call == B(3, DIAMONDS)) return strongGf(DIAMONDS);
    if (call == B(3, HEARTS)) return Code(3), weak(HEARTS);
    if (call == k3NT) return shortIn(CLUBS);
    if (call == B(4, CLUBS)) return shortIn(DIAMONDS);
    if (call == B(4, DIAMONDS)) return shortIn(HEARTS);
    if (call == B(4, HEARTS)) return shortIn(SPADES);
  } else if (p == k2NT) {
    // After 2NT the cheap bids are artificial, so the suit described is not the one bid: 3C shows
    // hearts and 3D spades, both with 8-11 HCP. The weaker hands bid their major directly at the
    // three level, with at most 7.
    if (call == B(3, CLUBS)) return Code(2).Detail(79).LenMin(HEARTS, 6).Shown(HEARTS).Hcp(8, 11).Tp(10, 13).Done();
    if (call == B(3, DIAMONDS)) return Code(2).Detail(79).LenMin(SPADES, 6).Shown(SPADES).Hcp(8, 11).Tp(10, 13).Done();
    if (call == B(3, HEARTS)) return Code(2).Detail(42).LenMin(HEARTS, 6).Shown(HEARTS).HcpMax(7).TpMax(9).Done();
    if (call == B(3, SPADES)) return Code(2).Detail(42).LenMin(SPADES, 6).Shown(SPADES).HcpMax(7).TpMax(9).Done();
    if (call == k3NT) return shortIn(CLUBS);
    if (call == B(4, CLUBS)) return roman ? shortIn(DIAMONDS) : strongGf(CLUBS);
    if (call == B(4, DIAMONDS)) return roman ? shortIn(HEARTS) : strongGf(DIAMONDS);
    if (call == B(4, HEARTS)) return shortIn(SPADES);
  } else if (p == B(4, CLUBS)) {
    if (call == B(4, DIAMONDS)) return Code(71).Detail(94).Alert(), weak(HEARTS);
    if (call == B(4, HEARTS)) return Code(71).Detail(94).Alert(), weak(SPADES);
    if (call == k4NT) return shortIn(CLUBS);
    if (call == B(5, CLUBS)) return roman ? shortIn(DIAMONDS) : strong(CLUBS).Alert().Done();
    if (call == B(5, DIAMONDS)) return roman ? shortIn(HEARTS) : strong(DIAMONDS).Done();
    if (call == B(5, HEARTS)) return shortIn(SPADES);
  } else if (p == B(4, DIAMONDS)) {
    if (call == B(4, HEARTS)) return Code(2), weak(HEARTS);
    if (call == B(4, SPADES)) return Code(2), weak(SPADES);
    if (call == k4NT) return shortIn(CLUBS);
    if (call == B(5, CLUBS)) return roman ? shortIn(DIAMONDS) : strong(CLUBS).Done();
    if (call == B(5, DIAMONDS)) return roman ? shortIn(HEARTS) : strong(DIAMONDS).Done();
    if (call == B(5, HEARTS)) return shortIn(SPADES);
  }
  return Run("Constr1");
}

// Inverted and preemptive minor raises.
CEngineCallInfo Rebid::Group8() {
  const bool raiseToTwo = c.m_call2 == c.m_call4 + 16;
  const TCall c1 = c.m_call1, c2 = c.m_call2;
  const bool weakTwos = v.mTwoLevelOpeningsIsWeakTwos();
  // The notrump game range: above the 1NT opening, up to the strong two's notrump.
  const auto notrumpGame = [&](int floor, int ntCap) {
    // The floor is used while the 1NT maximum is at or under ntCap; otherwise the range starts one
    // point above that maximum. Called with (16, 15), a 1NT maximum of 14 gives 16, and a maximum
    // of 17 gives 18. The top is 20 or 21 depending on whether two-level openings are weak.
    HcpMin(NtMax() <= ntCap ? floor : NtMax() + 1).HcpMax(weakTwos ? 20 : 21);
  };
  if (raiseToTwo && c1 != PASS) {
    if (call == c2 + 16) return Code(5).Shown(S).LenMin(O, 4).TpMin(MyTp() + 2).Done();
    if (call == PASS) {
      if (c1 < k2NT) return TpMax(MyTp() + 1).Done();
      return Unrestricted();
    }
    if (call == DOUBLE) {
      Code(25).Detail(8);
      // The higher the opponent's bid, the less the double needs: 18 points over the two level and
      // 14 over the three level. After the preemptive raise the base is 30, giving 18 over the
      // three level. Over notrump no point minimum is set.
      if (IsBid(c1) && StrainOf(c1) != NOTRUMP) TpMin(26 - 4 * LevelOf(c1));
      return Done();
    }
    if (call == REDOUBLE) return Code(27).Detail(43).Tp(14, 17).HcpMax(15).LenMax(O, 3).Done();
    if (call == k3NT) {
      Shown(NOTRUMP).Code(8).EveryLen(2, 5);
      notrumpGame(16, 15);
      return Done();
    }
    if (call == k2NT) return Shown(NOTRUMP).LenMax(O, 3).Done();
    if (S == NOTRUMP) return Unrestricted();
    if (call == c2 + 64) return Code(5).Shown(S).LenMin(O, 4).TpMin(22).Done();
    // Five of the minor needs 18 points as a jump, but 16 when the opponents have left it as the
    // cheapest bid in the suit.
    if (call == c2 + 48) return Code(5).Shown(S).LenMin(O, 4).TpMin(B(5, O) == Cheapest(O) ? 16 : 18).Done();
    // This range test precedes the cheapest-new-suit rule below, so a new suit at the four level
    // is read with 18 points and not 16, even when it is the cheapest bid.
    if (call >= B(4, CLUBS) && call <= B(5, CLUBS) && S != O)
      return Code(2).Shown(S).LenMin(O, 4).LenMin(S, 4).TpMin(18).Done();
    if (call == c2 + 32) return Code(5).Shown(S).LenMin(O, 4).TpMin(16).Done();
    if (S != O && call == Cheapest(S)) return Code(2).Shown(S).LenMin(O, 4).LenMin(S, 4).TpMin(16).Done();
    return Shown(S).TpMin(MyTp() + 2).Done();
  }
  if (raiseToTwo) {
    if (call == c2 + 16) return Code(5).Shown(S).LenMin(O, 4).TpMax(MyTp() + 1).Done();
    if (call == k2NT) return HcpMax(15).Shown(NOTRUMP).Done();
    if (call == k3NT) {
      Shown(NOTRUMP).Code(8).EveryLen(2, 5);
      notrumpGame(16, 15);
      return Done();
    }
    if (bid && call == Cheapest(S)) return Code(2).Shown(S).LenMin(O, 4).LenMin(S, 4).TpMin(MyTp() + 2).Done();
    if (call == PASS && c.m_callCount >= 6 && c.m_call6 == PASS) return TpMax(MyTp()).Done();
    return ShownIfBid().TpMin(MyTp() + 2).Done();
  }
  if (c1 != PASS) {
    if (call == REDOUBLE) return Code(27).Detail(43).Tp(16, 19).HcpMax(17).Done();
    if (call == DOUBLE) {
      Code(25).Detail(8);
      if (IsBid(c1) && StrainOf(c1) != NOTRUMP) TpMin(30 - 4 * LevelOf(c1));
      return Done();
    }
    if (call == k3NT) {
      Shown(NOTRUMP).Code(8).EveryLen(2, 5);
      notrumpGame(18, 17);
      return Done();
    }
    if (call == c2 + 32) {
      Shown(S).Code(5).Detail(83);
      if (c1 == DOUBLE) LenMin(O, 6).TpMax(19);
      return Done();
    }
    if (call == c2 + 16) return Code(5).Detail(83).Shown(S).LenMin(O, 5).TpMax(19).Done();
    if (bid && call > B(3, O) && call < B(4, O) && S != O && S != NOTRUMP)
      return Code(2).Shown(S).LenMin(O, 4).LenMin(S, 4).TpMin(20).Done();
    if (call == PASS) return TpMax(19).Done();
    return TpMin(20).ShownIfBid().Done();
  }
  if (call == k3NT) {
    Shown(NOTRUMP).Code(8).EveryLen(2, 5);
    notrumpGame(18, 17);
    return Done();
  }
  if (bid && S != O && S != NOTRUMP && call == Cheapest(S)) return Code(2).Shown(S).LenMin(S, 4).TpMin(20).Done();
  if (call == c2 + 32) return Code(5).Shown(S).LenMin(O, 6).TpMax(19).Done();
  if (call == c2 + 16) return Code(5).Shown(S).LenMin(O, 5).TpMax(19).Done();
  if (call == PASS) return LenMax(O, 4).Done();
  return TpMin(20).ShownIfBid().Done();
}

// The opponents have competed (passes the call on when no rule applies).
Result Rebid::Group9() {
  // With both opponents silent there is nothing to compete with, so the natural groups take over.
  // Past this line at least one of them has doubled, redoubled or bid.
  if (c.m_call3 == PASS && c.m_call1 == PASS) return std::nullopt;
  if (call == PASS && (c.m_code2 == kEngineCodePenaltyDouble || c.m_call2 == REDOUBLE) && c.m_call1 == PASS)
    return Unrestricted();
  // After partner's Pass the call is read as mine alone. A 2C opening is kept back so that its
  // later calls are still weighed by the tests below and by the 2C groups.
  if (c.m_call2 == PASS && c.m_call4 != B(2, CLUBS)) return Run("Solo");
  if (c.m_call1 == PASS && (c.m_code2 == 26 || (PartnerForcing() && c.mResponseJumpTest())))
    return RunAndRefine("Forced");
  if (v.BiddingSystemIsLaMajeure() && (c.m_call2 == B(1, HEARTS) || c.m_call2 == B(1, SPADES)) &&
      c.m_call1 > c.m_call2 && c.m_call1 < c.m_call2 + 16 && call == DOUBLE)
    return Len(P, 3, 3).TpMin(17).Done();
  if (c.mPartnerHasBidTest()) return Run("Constr1");
  return std::nullopt;
}

std::optional<CEngineCallInfo> Rebid::NotrumpSlamAccept(int hcp) {
  // The level must match the question: 4NT is accepted with 6NT and 5NT with 7NT. The callers pass
  // the HCP needed: the opening minimum plus one after 1NT, 23 after 2NT, and 27 after 3NT.
  if ((c.m_call2 == k4NT && call == B(6, NOTRUMP)) || (c.m_call2 == k5NT && call == B(7, NOTRUMP)))
    return Code(8).Shown(NOTRUMP).HcpMin(hcp).Done();
  return std::nullopt;
}
std::optional<CEngineCallInfo> Rebid::NotrumpThreeLevelAnswer() {
  // Partner's 3C is not among these, so it returns nothing and the calling group goes on. For the
  // three listed suits 3NT denies three-card support and the four-level raise promises it.
  if (!(c.m_call2 == B(3, DIAMONDS) || c.m_call2 == B(3, HEARTS) || c.m_call2 == B(3, SPADES))) return std::nullopt;
  if (call == k3NT) return Shown(NOTRUMP).Code(8).LenMax(P, 2).Done();
  if (call == c.m_call2 + 16) return Code(3).Shown(S).LenMin(P, 3).Done();
  return Unrestricted();
}

// My 1NT.
CEngineCallInfo Rebid::Group10() {
  if (const auto r = NotrumpThreeLevelAnswer()) return *r;
  if (c.m_call2 == k2NT) {
    // Acceptance and refusal overlap by a point on purpose of the ranges: with a 1NT minimum of
    // 15, both 3NT and Pass include a hand of 16.
    if (call == k3NT) return Shown(NOTRUMP).Code(8).HcpMin(NtMin() + 1).Done();
    if (call == PASS) return HcpMax(NtMin() + 1).Done();
    return Unrestricted();
  }
  if (const auto r = NotrumpSlamAccept(NtMin() + 1)) return *r;
  return ShownIfBid().Done();
}

// My 2NT.
CEngineCallInfo Rebid::Group11() {
  if (const auto r = NotrumpThreeLevelAnswer()) return *r;
  if (const auto r = NotrumpSlamAccept(23)) return *r;
  return ShownIfBid().Done();
}

// My 3NT.
CEngineCallInfo Rebid::Group12() {
  const bool gambling = v.mBiddingSystemIsAcol() || v.BiddingSystemIsLaMajeure();
  // After a gambling 3NT, partner's 4C lets me name the long minor: Pass when it is clubs, 4D when
  // it is diamonds, both with seven cards. Other calls after 4C continue to the rules below, while
  // any other response is simply marked as shown.
  if (gambling && c.m_call2 == B(4, CLUBS) && c.m_call1 < 16) {
    if (call == PASS) return Code(4).Detail(108).Shown(CLUBS).LenMin(CLUBS, 7).Done();
    if (call == B(4, DIAMONDS)) return Code(4).Shown(DIAMONDS).LenMin(DIAMONDS, 7).Done();
  } else if (gambling) {
    return ShownIfBid().Done();
  }
  if (c.m_call2 >= B(4, CLUBS) && c.m_call2 <= B(4, SPADES) && call != PASS) {
    CEngineCallInfo r = Run("Slam");
    LenMin(P, 2).TpMin(34 - (PTp() + c.m_myShownLengths[P].max));
    r.mAnd(d);
    return r;
  }
  if (const auto r = NotrumpSlamAccept(27)) return *r;
  return ShownIfBid().Done();
}

// La Majeure two clubs (and its Benjamin two diamonds).
CEngineCallInfo Rebid::Group13() {
  if (PassType()) return Unrestricted();
  Shown(S);
  if (call == Cheapest(S)) {
    if (S == NOTRUMP) return Code(8).EveryLen(1, 4).Done();
    return Code(2).LenMin(S, 5).Done();
  }
  const int shownAces = c.PartnerAcesMax();
  if (call == B(4, HEARTS) || call == B(4, SPADES)) {
    if (shownAces <= 2) AcesMax(2 - shownAces);
    return Code(2).LenMin(S, 7).Done();
  }
  if (call == k3NT) {
    if (shownAces <= 2) AcesMax(2 - shownAces);
    return Code(8).LenMin(CLUBS, 1).LenMin(DIAMONDS, 1).Len(HEARTS, 1, 6).Len(SPADES, 1, 6).Done();
  }
  return Done();
}

// Two clubs with weak twos, Acol or Forum D.
CEngineCallInfo Rebid::Group14() {
  // Five cards are allowed in a minor but four in a major, so a balanced hand with a five-card
  // major is excluded from these notrump bids.
  const auto balancedLengths = [&]() { Len(CLUBS, 2, 5).Len(DIAMONDS, 2, 5).Len(HEARTS, 2, 4).Len(SPADES, 2, 4); };
  if (PassType()) return Unrestricted();
  if (v.BiddingSystemIsForumD()) {
    Shown(S);
    if (S == NOTRUMP) {
      TpMin(MyTp() + 2);
      balancedLengths();
      Code(8);
      if (call == Cheapest(NOTRUMP)) Forcing();
      return Done();
    }
    // A bid from 4H upward is the limited action here, with six cards and at most one point over
    // my shown minimum. Lower suit bids show five and force.
    if (call >= B(4, HEARTS)) return LenMin(S, 6).TpMax(MyTp() + 1).Done();
    return LenMin(S, 5).Forcing().Done();
  }
  if (c.m_code2 == 155 || c.m_code2 == 156 || c.m_code2 == 120) {
    // Testing the cheapest notrump first matters when that bid is 3NT: it then keeps the 24 HCP
    // ceiling, and the 25-27 range below applies to 3NT as a jump.
    if (call == Cheapest(NOTRUMP)) {
      HcpMax(24).TpMax(25).Code(8).Shown(NOTRUMP);
      balancedLengths();
      return Done();
    }
    if (call == k3NT) {
      Hcp(25, 27).TpMax(28).Code(8).Shown(NOTRUMP);
      balancedLengths();
      return Done();
    }
    Shown(S);
    if (call == Cheapest(S) + 16 && call < B(4, HEARTS))
      return LenMin(S, 7).PtX2Min(16).Code(158).Detail(193).GameForcing().Done();
    if (S != NOTRUMP) LenMin(S, 5);
    return Forcing().Code(2).Done();
  }
  // t is the suit that a raise would support, or -1 for none. Partner's 2D does not count as
  // diamonds, and with the double negative convention 2NT stands for hearts. The raise is tested
  // before my own suits, because 3H over that 2NT would otherwise be read as five hearts of mine.
  int t = -1;
  if (PartnerSuitBid() && c.m_call2 != B(2, DIAMONDS)) t = P;
  if (c.m_call2 == k2NT && v.mResponseToStrongTwoClubsIsDoubleNegativeConvention()) t = HEARTS;
  if (t >= 0 && call == Cheapest(t)) return Code(3).Shown(t).LenMin(t, 3).Forcing().Done();
  if (S != NOTRUMP && call == Cheapest(S)) {
    if (v.mKokishIsOn() && call == B(2, HEARTS)) return Detail(238).Forcing().Alert().Unrestricted();
    return Code(2).Shown(S).LenMin(S, 5).Forcing().Done();
  }
  if (call == B(6, NOTRUMP)) return Code(8).Shown(NOTRUMP).HcpMin(32 - PTp()).Done();
  if (call == k2NT) return Hcp(v.mTwoNTMaxHCP() + 1, 24).TpMax(25).EveryLen(2, 5).Shown(NOTRUMP).Code(8).Done();
  if (call == k3NT || call == Cheapest(NOTRUMP)) {
    // Over 2D with Kokish on, the 3NT jump begins at 28. In the general case below, a jump needs
    // 25, but when partner has bid notrump naturally, one point above the 2NT opening minimum is
    // enough.
    if (v.mKokishIsOn() && call == k3NT && c.m_call2 == B(2, DIAMONDS))
      return HcpMin(28).EveryLen(2, 5).Shown(NOTRUMP).Code(8).Done();
    Code(8).Shown(NOTRUMP);
    if (P == NOTRUMP)
      HcpMin(v.mTwoNTMinHCP() + 1);
    else if (call != Cheapest(NOTRUMP))
      HcpMin(25);
    return Done();
  }
  if (call == k4NT && P == NOTRUMP) return Code(8).Shown(NOTRUMP).HcpMin(32 - PHcp()).Done();
  return Shown(S).Done();
}

// Weak two openings.
CEngineCallInfo Rebid::Group15() {
  const bool forcing = PartnerForcing();
  if (!forcing && call == PASS) return Unrestricted();
  // With McCabe in use after a double, natural readings are switched off for my bids. The 3C
  // answer to 2NT receives the conventional code, and the rest are left unrestricted.
  if (c.m_call3 == DOUBLE && bid && v.mMccabeIsOn()) {
    if (call == B(3, CLUBS) && c.m_call1 == PASS && c.m_call2 == k2NT) return Code(206).Detail(266).Alert().Done();
    return Unrestricted();
  }
  if (c.m_call3 == DOUBLE && v.mMccabeIsOn() && c.m_call2 == k2NT && c.m_call1 <= B(3, CLUBS) && call == PASS)
    return Code(206).Unrestricted();
  if (bid && PartnerSuitBid() && S == P) {
    Code(3).Shown(S).LenMin(S, 3);
    // The cheapest raise below game is limited to 7 HCP, and a jump raise shows 8 or more. When
    // four of a major is itself the cheapest raise, as over 2S - 3H, weak and strong hands bid
    // alike and no HCP bound is set.
    if (call == Cheapest(S) && call != B(4, S))
      HcpMax(7);
    else if ((call == B(4, HEARTS) || call == B(4, SPADES)) && call != Cheapest(S))
      HcpMin(8);
    else if (call == Cheapest(S) + 16)
      HcpMin(8);
    return Done();
  }
  if (call == k3NT) return Code(8).Shown(NOTRUMP).HcpMin(8).Done();
  if (v.mWeakTwoTwoNotrumpsIsGradedOgust()) {
    Detail(248).Alert();
    if (call == B(3, CLUBS)) return LenMax(O, 5).Forcing().Done();
    if (call == B(3, DIAMONDS)) {
      LenMin(O, 6).HcpMax(7).TpMax(8).SuitHcpMax(O, 5);
      // The answer can be passed when it names my own suit and forces otherwise, since partner has
      // then not heard my real suit. The 3H answer follows the same pattern.
      if (O != DIAMONDS) Forcing();
      return Done();
    }
    if (call == B(3, HEARTS)) {
      LenMin(O, 6).Hcp(6, 9).TpMax(10);
      if (O != HEARTS) Forcing();
      return Done();
    }
    if (call == B(3, SPADES)) return LenMin(O, 6).Forcing().HcpMin(8).SuitHcpMin(O, 6).Done();
    return Done();
  }
  if (v.mWeakTwoTwoNotrumpsIsOgust()) {
    Code(83).Detail(109).Alert();
    // Two questions make a grid. The minors show at most 8 HCP and the majors at least 9, while
    // the trump flag is off for 3C and 3H and on for 3D and 3S.
    if (call == B(3, CLUBS)) return HcpMax(8).TpMax(10).Trump23(TRI_NO).Done();
    if (call == B(3, DIAMONDS)) return HcpMax(8).TpMax(10).Trump23(TRI_YES).Done();
    if (call == B(3, HEARTS)) return HcpMin(9).TpMin(11).Trump23(TRI_NO).Done();
    if (call == B(3, SPADES)) return HcpMin(9).TpMin(11).Trump23(TRI_YES).Done();
    return Done();
  }
  if (call == Cheapest(O)) return Code(5).Shown(S).HcpMax(8).TpMax(10).Done();
  if (bid && S != NOTRUMP && call == Cheapest(S) + 16) return Code(2).Done();
  // A new suit at its cheapest level shows a feature, not length: a stopper code of 1 on two cards
  // is enough. The HCP minimum depends on the profile, 10 with the flag set and 8 without.
  if (bid && S != NOTRUMP && S != O && call == Cheapest(S))
    return Code(2).Shown(S).StopMin(S, 1).LenMin(S, 2).HcpMin(c.m_ourProfile->m_specialFlag ? 10 : 8).Done();
  return ShownIfBid().Done();
}

// Partner's call with engine code 91 (a Bergen raise).
CEngineCallInfo Rebid::Group16() {
  const int t = O == HEARTS ? SPADES : HEARTS;
  if (c.m_call2 == B(3, t)) {
    // The next step up is the slam try from 16 points: 3S over 1S - 3H, and 3NT over 1H - 3S. For
    // spades it coincides with three of my own suit, so it must not be read as a sign-off; game,
    // with at most 15, is that.
    if (call == c.m_call2 + 1) return Code(103).Detail(130).TpMin(16).Done();
    if (call == c.m_call4 + 48) return Shown(S).Code(3).TpMax(15).Done();
    return Unrestricted();
  }
  if (c.m_call2 == k3NT) {
    if (call == PASS) return Code(4).EveryLen(2, 5).Done();
    if (call == B(4, O)) return Shown(S).Code(3).Done();
    return RunAndRefine("Slam");
  }
  if (c.m_call2 == B(3, CLUBS) || c.m_call2 == B(3, DIAMONDS)) {
    // The two ranges split at a combined 26 and do not overlap. If partner has shown 10, game
    // needs 16 and three of the major allows at most 15.
    if (call == B(4, O)) return Shown(S).Code(3).TpMin(26 - PTp()).Done();
    if (call == B(3, O)) return Shown(S).Code(3).TpMax(25 - PTp()).Done();
    return RunAndRefine("Slam");
  }
  return ShownIfBid().Done();
}

// Partner's 3NT or a bid of 4H or higher.
CEngineCallInfo Rebid::Group17() {
  if (call == PASS) return Unrestricted();
  return RunAndRefine("Slam");
}

// Partner's Jacoby 2NT.
CEngineCallInfo Rebid::Group18() {
  if (call >= B(3, CLUBS) && call <= B(4, SPADES)) {
    if (call == B(4, O)) return Code(5).Shown(S).TpMax(13).Done();
    if (call == B(3, O)) return Code(5).Shown(S).TpMin(16).Done();
    // Game (at most 13) and three of my major (16 or more) are settled above, so the remaining
    // answers carry the middle range. The tests peel them off in turn: up to 3S a singleton or
    // void, at the four level a five-card side suit, and what remains is 3NT with two to four
    // cards in the side suits.
    Tp(14, 15);
    if (call <= B(3, SPADES)) return Code(50).Detail(52).LenMax(S, 1).Done();
    if (level == 4) return Code(2).Shown(S).LenMin(S, 5).Done();
    Shown(NOTRUMP);
    for (int s = CLUBS; s <= SPADES; ++s)
      if (s != O) Len(s, 2, 4);
    return Done();
  }
  return ShownIfBid().Done();
}

// Partner raised my one-level suit.
CEngineCallInfo Rebid::Group19() {
  const bool laMajeure = v.BiddingSystemIsLaMajeure();
  if (IsMinor(O)) return Run("Constr1");
  const int pLevel = LevelOf(c.m_call2);
  if (pLevel == 2) {
    if (call == PASS) return TpMax(laMajeure ? 16 : 15).Done();
    if (S == O) {
      Shown(S).Code(3);
      if (call == c.m_call4 + 32) Tp(16, 18);
      return Done();
    }
    if (bid && S != NOTRUMP) {
      Code(2).Shown(S).LenMin(S, 4);
      if (laMajeure) {
        Code(102).Detail(128).Tp(17, 19);
        // Trying in S passes over the cheaper side suits, so those that could have been bid below
        // three of my major are limited to three cards.
        for (int x = CLUBS; x < S; ++x)
          if (x != O && Cheapest(x) < B(3, O)) LenMax(x, 3);
      } else if (S > O) {
        // The bid aims at a combined 26 but never asks for more than 18: opposite 10 points it
        // needs 16, and opposite 8 or fewer it stays at 18.
        TpMin(PTp() > 8 ? 26 - PTp() : 18);
      }
      return Done();
    }
    if (call == DOUBLE || call == REDOUBLE) return Unrestricted();
    if (laMajeure) {
      Shown(NOTRUMP).Code(8).Tp(17, 19);
      for (int x = CLUBS; x <= SPADES; ++x)
        if (x != O && Cheapest(x) < B(3, O)) LenMax(x, 3);
      return Done();
    }
    return Unrestricted();
  }
  if (pLevel == 3) {
    if (v.mOneMajorThreeMajorIsLimitRaises()) {
      if (v.mMatheConventionIsOn() && c.m_call1 < 16) {
        if (call == c.m_call2 + 1) return Code(95).Detail(122).Alert().TpMin(19).Done();
        // The step above the raise takes the hands from 19, so the rest are capped at 18. This
        // bound stays in d: game becomes 15-18 when its minimum is added, Pass overwrites it with
        // 14, and the slam chart's answer is narrowed by it.
        TpMax(18);
      }
      if (call == PASS) return TpMax(14).Done();
      if (call == c.m_call4 + 48) return Shown(S).TpMin(15).Done();
      return RunAndRefine("Slam");
    }
    if (c.m_callCount >= 6 || c.m_call3 != PASS) {
      if (call == PASS) return TpMax(14).Done();
      if (call == c.m_call4 + 48) return TpMin(15).Shown(S).Done();
      return RunAndRefine("Slam");
    }
    if (call == c.m_call4 + 48) return TpMax(18).Shown(S).Done();
    return RunAndRefine("Slam");
  }
  return ShownIfBid().Done();
}

// Partner's 2NT over my one-level opening.
CEngineCallInfo Rebid::Group20() {
  // Below 12 shown points partner's 2NT is an invitation, so my bids split at 13 and 14 into
  // refusing and accepting. Calls that match none of these rules continue into the stronger
  // reading below.
  if (PTp() < 12) {
    if (call == k3NT) {
      Shown(NOTRUMP).TpMin(14).HcpMin(13);
      if (IsMajor(O)) LenMax(O, 5);
      for (int s = CLUBS; s <= SPADES; ++s)
        if (c.m_unbidSuits[s]) LenMax(s, 4);
      return Done();
    }
    if (call == B(3, O)) return TpMax(13).Shown(S).LenMin(S, 6).Code(5).Done();
    // Rank decides strength at the three level: a suit below mine is 5-5 with at most 13, while a
    // higher one takes partner past my suit and forces to game from 14.
    if (bid && S != NOTRUMP && level == 3 && S < O) return TpMax(13).Shown(S).LenMin(S, 5).LenMin(O, 5).Code(2).Done();
    if (bid && S != NOTRUMP && level == 3 && S > O)
      return TpMin(14).Shown(S).LenMin(S, 4).LenMin(O, 5).Code(2).GameForcing().Done();
    if (call == B(4, O)) return TpMin(14).Shown(S).LenMin(O, 6).Code(5).Done();
    if (bid && S != NOTRUMP && level == 4) {
      Code(2).Shown(S).TpMin(14).LenMin(S, 5).LenMin(O, 5);
      if (IsMinor(S)) GameForcing();
      return Done();
    }
    if (call == B(5, O)) return Code(5).Shown(S).TpMin(14).LenMin(S, 6).Done();
    if (bid && S != NOTRUMP && level == 5) return Code(2).Shown(S).TpMin(14).LenMin(S, 5).LenMin(O, 5).Done();
  }
  if (call == k3NT) {
    Shown(NOTRUMP).LenMax(O, 5);
    for (int x = CLUBS; x < O; ++x)
      if (c.m_unbidSuits[x]) LenMax(x, IsMajor(x) ? 3 : 4);
    return Done();
  }
  if (bid && level == 3 && S <= O) {
    Forcing().Shown(S);
    if (S == O) return Code(5).LenMin(O, 6).Done();
    return Code(2).LenMax(O, 5).LenMin(S, S == CLUBS ? 5 : 4).Done();
  }
  if (bid && S != NOTRUMP) {
    Shown(S);
    // Bids from 4H through 5D are left non-forcing; other suit bids at this point force.
    if (!(call >= B(4, HEARTS) && call <= B(5, DIAMONDS))) Forcing();
    if (S == O) return Code(5).LenMin(S, 6).Done();
    return Code(2).LenMin(S, S == CLUBS ? 5 : 4).Done();
  }
  return ShownIfBid().Done();
}

// Partner's jump response.
CEngineCallInfo Rebid::Group21() {
  if (call == c.m_call2 + 16) return Code(3).Shown(S).LenMin(P, 3).Done();
  // The three-card raise has been handled above, so any call from here on denies three cards in
  // partner's suit.
  ShownIfBid().LenMax(P, 2);
  if (PassType() || S == NOTRUMP) return Code(8).Done();
  if (S == O) return Code(5).LenMin(S, O == SPADES ? 6 : 5).Done();
  return Code(2).LenMin(S, 4).Done();
}

// Partner's 1NT.
CEngineCallInfo Rebid::Group22() {
  if (call == PASS || call == k2NT || call == k3NT) {
    // One card is accepted because a 4-4-4-1 hand may also pass or bid notrump here.
    EveryLen(1, 5);
    // The tree passes a balanced hand below 16 HCP and a 4-4-4-1 below 17; it bids 2NT on a
    // balanced 16-18 and on an unbalanced 17-19 without a suit to show.
    if (call == PASS) return TpMax(18).HcpMax(16).Done();
    if (call == k2NT) return Code(8).Shown(NOTRUMP).TpMin(16).Hcp(16, 19).Done();
    return Code(8).Shown(NOTRUMP).HcpMin(19).Done();
  }
  if (S == O) {
    Code(5).Shown(S).LenMin(S, 6);
    if (level == 2) TpMax(16);
    if (level == 3) TpMin(17);
    if (level >= 4) TpMin(20);
    return Done();
  }
  if (bid && S != NOTRUMP) {
    Code(2).Shown(S).LenMin(S, 4);
    if (level == 2) {
      // A higher suit at the two level is a reverse: partner must go to the three level to return
      // to my first suit. Hence five cards in that suit and 17 points, where a lower suit is
      // capped at 18.
      if (S > O) return LenMin(O, 5).TpMin(17).HcpMin(15).Code(233).Done();
      return TpMax(18).Done();
    }
    TpMin(20);
    if (c.m_call4 == B(1, DIAMONDS) && call == B(3, CLUBS)) LenMin(DIAMONDS, 5);
    return Done();
  }
  return ShownIfBid().Done();
}

// Partner's one-level response to my one-level opening.
CEngineCallInfo Rebid::Group23() {
  // This splinter is two levels above the cheapest bid in the suit: after 1D - 1S the cheapest
  // club bid is 2C (32), so 4C (64) qualifies, as it is below 4S (67).
  if (v.mDelayedSplintersIsOn() && bid && (c.m_call2 == B(1, HEARTS) || c.m_call2 == B(1, SPADES)) && S != NOTRUMP &&
      S != P && S != O && call == Cheapest(S) + 32 && call < B(4, P))
    return Code(223).Detail(52).Alert().GameForcing().LenMax(S, 1).TpMin(20).LenMin(P, 4).Done();
  return v.BiddingSystemIsLaMajeure() ? Group23LaMajeure() : Group23Standard();
}

CEngineCallInfo Rebid::Group23LaMajeure() {
  const bool suit = bid && S != NOTRUMP;
  if (suit && S == P && (c.m_call2 == B(1, HEARTS) || c.m_call2 == B(1, SPADES))) {
    Code(3).Shown(S).LenMin(S, 4);
    if (level == 2) TpMax(16);
    if (level == 3) Tp(17, 19);
    if (level == 4) Tp(20, 22);
    return Done();
  }
  if (suit && call >= B(3, SPADES) && S != P && S != O && Cheapest(S) <= B(3, HEARTS))
    return Shown(S).Tp(20, 22).LenMin(P, 4).LenMax(S, 1).Code(50).Detail(52).Alert().Done();
  // From here down the method works by elimination: each bid that was open and not chosen lowers a
  // maximum in d, and the later rules inherit those caps. Moving a rule changes what the calls
  // after it deny.
  if (IsMajor(P)) LenMax(P, 3);
  if (suit && IsMajor(S) && S != O && Cheapest(S) <= k1NT) {
    Code(2).Shown(S).LenMin(S, 4);
    if (level == 1) {
      TpMax(18);
      if (c.m_call1 >= B(1, HEARTS)) LenMin(O, 5);
      // With both majors at four the cheaper one is bid first, so 1S denies four hearts if hearts
      // could still be bid at the one level.
      if (S == SPADES && Cheapest(HEARTS) < k1NT) LenMax(HEARTS, 3);
    } else if (level == 2) {
      TpMin(20).HcpMin(17);
    }
    return Done();
  }
  for (const int x : {HEARTS, SPADES})
    if (Cheapest(x) <= k1NT) LenMax(x, 3);
  // A two-level new suit may be three cards: the tree's last new-suit step bids them when
  // nothing else fits.
  const int newSuitMin = level == 2 ? 3 : 4;
  if (suit && IsMajor(S) && S != O && Cheapest(S) <= k2NT) {
    Code(2).Shown(S).LenMin(S, newSuitMin);
    if (S > O)
      TpMin(18).HcpMin(16);
    else if (level == 2)
      TpMax(19);
    else if (level == 3)
      TpMin(20).HcpMin(18);
    return Done();
  }
  for (const int x : {HEARTS, SPADES})
    if (x < O && Cheapest(x) <= k2NT) LenMax(x, 3);
  if (call == k1NT || call == k2NT) {
    Shown(NOTRUMP).Code(8).NotrumpLengths();
    // With a weak notrump the rebids sit above the opening range: 12-14 leads to 15-17 for 1NT,
    // and 2NT starts at 18. With a stronger opening 1NT instead shows a hand too weak for it:
    // 15-17 and a 2NT minimum of 20 give at most 14 for 1NT, and 18-19 for 2NT.
    if (NtMin() <= 12) {
      if (call == k1NT)
        Hcp(NtMax() + 1, NtMax() + 3);
      else
        Hcp(NtMax() + 4, v.mTwoNTMinHCP() - 1);
      return TpMax(d.m_HCP.max + 1).Alert().Done();
    }
    if (call == k1NT)
      HcpMax(NtMin() - 1);
    else
      Hcp(NtMax() + 1, v.mTwoNTMinHCP() - 1);
    return Done();
  }
  if (PassType()) return NoDescription();
  if (call == k3NT) return Code(8).Shown(NOTRUMP).HcpMin(25 - PHcp()).Done();
  if (S == NOTRUMP) return NoDescription();
  // Three of my suit counts as a jump because a two-level rebid was still possible; without that
  // room the 18-20 range is not applied.
  if (call == B(3, O) && Cheapest(O) <= k2NT) return Code(5).Shown(S).LenMin(S, 6).Tp(18, 20).Done();
  if (S == P && IsMinor(S)) {
    Code(3).Shown(S).LenMin(S, 4);
    if (level == 2) TpMax(16);
    if (level == 3) Tp(17, 19);
    return Done();
  }
  if (IsMinor(S) && S != O && Cheapest(S) <= k2NT) {
    Code(2).Shown(S).LenMin(S, 4);
    if (S > O)
      TpMin(18).HcpMin(16);
    else if (level == 2)
      TpMax(19);
    else if (level == 3)
      TpMin(20).HcpMin(18);
    return Done();
  }
  for (const int x : {CLUBS, DIAMONDS})
    if (x < O && Cheapest(x) <= k2NT) LenMax(x, 3);
  // The rebid of a five-card suit is the tree's last resort as well as its 14-17 rebid: any
  // strength that found nothing else.
  if (level == 2 && S == O) return Code(5).Shown(S).LenMin(S, 5).Done();
  return ShownIfBid().Done();
}

CEngineCallInfo Rebid::Group23Standard() {
  const bool suit = bid && S != NOTRUMP;
  const TCall lowest = c.m_lowestLegalBid;
  if (IsMajor(P)) {
    if (v.mSplintersIsOn() && !v.mDelayedSplintersIsOn() && suit && call >= B(3, SPADES) && S != P && S != O &&
        Cheapest(S) <= B(3, HEARTS))
      return Shown(P).TpMin(20).LenMin(P, 4).LenMax(S, 1).Code(50).Alert().Detail(52).Done();
    if (suit && level >= 2 && level <= 4 && S == P) {
      Code(3).Shown(S).LenMin(P, 4);
      if (level == 2) TpMax(16);
      if (level == 3) Tp(17, 19);
      if (level == 4) TpMin(20);
      return Done();
    }
    // If two of partner's major was available, not raising denies four cards. The cap stays in d
    // for the rules that follow.
    if (B(2, P) >= lowest) LenMax(P, 3);
  }
  if (call == B(1, HEARTS) || call == B(1, SPADES)) {
    Code(2).Shown(S).LenMin(S, 4);
    if (call == B(1, SPADES) && lowest <= B(1, HEARTS)) LenMax(HEARTS, 3);
    // A balanced hand bids the major at the one level whatever its strength.
    CMeaning balanced = d;
    for (int s = CLUBS; s <= SPADES; ++s) balanced.m_Length[s] = sRange(std::max(balanced.m_Length[s].min, 2), 5);
    CEngineCallInfo r = TpMax(19).Done();
    r.mOr(balanced);
    return r;
  }
  // A jump means at least a full level above the lowest legal bid. The spade jump also denies four
  // hearts when the matching heart jump was available.
  if ((call == B(2, HEARTS) || call == B(2, SPADES) || call == B(3, HEARTS) || call == B(3, SPADES)) &&
      call >= lowest + 16 && c.m_unbidSuits[S]) {
    GameForcing().Code(7).Shown(S).LenMin(S, 4);
    if (c.m_unbidSuits[HEARTS] && ((call == B(2, SPADES) && lowest + 16 <= B(2, HEARTS)) ||
                                   (call == B(3, SPADES) && lowest + 16 <= B(3, HEARTS))))
      LenMax(HEARTS, 3);
    // The suit opened may be a minor of four (4-4-4-1 and 4-4-1-4 jump too).
    return LenMin(O, IsMinor(O) ? 4 : 5).TpMin(19).HcpMin(17).Done();
  }
  // These are reverses: the major could no longer be shown at the one level and ranks above my
  // opening suit, as in 1D - 1S - 2H.
  if (((call == B(2, SPADES) && lowest > B(1, SPADES)) || (call == B(2, HEARTS) && lowest > B(1, HEARTS))) &&
      c.m_unbidSuits[S] && S > O) {
    Forcing().Code(233).Shown(S).LenMin(S, 4);
    if (call == B(2, SPADES) && c.m_unbidSuits[HEARTS] && lowest <= B(2, HEARTS)) LenMax(HEARTS, 3);
    return LenMin(O, 5).TpMin(17).HcpMin(15).Done();
  }
  if (IsMajor(O)) {
    if (suit && level >= 2 && level <= 4 && S == O) {
      // The tree rebids the six-card major by total points alone: three from 17, game from 19.
      Code(level > 2 ? 6 : 5).Shown(S).LenMin(O, 6);
      // With a weak notrump the minimum below 15 HCP rebids five cards of the major it opened.
      if (level == 2 && AcolWeakNotrump()) LenMin(O, 5);
      if (level == 2) TpMax(16);
      if (level == 3) TpMin(17);
      if (level == 4) TpMin(19);
      return Done();
    }
    if (B(2, O) >= lowest) LenMax(O, 5);
  }
  for (const int x : {HEARTS, SPADES})
    if (Cheapest(x) <= k1NT) LenMax(x, 3);
  if (IsMinor(P)) {
    if (suit && (level == 2 || level == 3) && S == P) {
      Code(3).Shown(S).LenMin(P, 4);
      if (level == 2) TpMax(16);
      if (level == 3) TpMin(17);
      return Done();
    }
    if (B(2, P) >= lowest) LenMax(P, 3);
  }
  // With six diamonds and three clubs the tree jumps to 3C after 1D from 20 total points, with
  // four clubs from 19.
  if (call == B(3, CLUBS) && c.m_call4 == B(1, DIAMONDS) && c.m_unbidSuits[CLUBS]) {
    GameForcing().Code(7).Shown(S);
    // The four-card alternative is copied before the three-card bounds are set, so the record
    // accepts three clubs from 20 points or four from 19.
    CMeaning four = d;
    four.m_Length[CLUBS].min = std::max(four.m_Length[CLUBS].min, 4);
    four.m_TP.min = std::max(four.m_TP.min, 19);
    CEngineCallInfo r = LenMin(S, 3).TpMin(20).Done();
    r.mOr(four);
    return r;
  }
  // The jump in a new minor from 19 total points, as the tree makes it.
  if ((call == B(3, CLUBS) || call == B(3, DIAMONDS)) && c.m_unbidSuits[S])
    return GameForcing().Code(7).Shown(S).LenMin(S, 4).TpMin(19).Done();
  if ((call == B(2, CLUBS) || call == B(2, DIAMONDS)) && c.m_unbidSuits[S] && S < O) {
    Code(2).Shown(S).LenMin(S, 4).TpMax(19);
    // 2C after 1D may be bid on four diamonds; the other pairs show five cards in the suit opened.
    return LenMin(O, c.m_call4 == B(1, DIAMONDS) && call == B(2, CLUBS) ? 4 : 5).Done();
  }
  if (c.m_call4 == B(1, CLUBS) && call == B(2, DIAMONDS) && c.m_unbidSuits[DIAMONDS])
    return Forcing().Code(233).Shown(DIAMONDS).LenMin(DIAMONDS, 4).TpMin(17).HcpMin(15).Done();
  if (IsMinor(O)) {
    if (suit && (level == 2 || level == 3) && S == O) {
      Code(level == 3 ? 6 : 5).Shown(S).LenMin(O, 5);
      if (level == 2) TpMax(16);
      // The jump in a six-card minor is made from 17 total points, whatever the HCP.
      if (level == 3) TpMin(17);
      return Done();
    }
    if (B(2, O) >= lowest) LenMax(O, 5);
  }
  const int lo = NtMin(), hi = NtMax();
  if (call == k1NT) {
    Code(8).Shown(NOTRUMP).LenMin(P, 1);
    for (int s = CLUBS; s <= SPADES; ++s)
      if (s != O && s != P) LenMin(s, 2);
    if (lo <= 12)
      Hcp(hi + 1, hi + 3);
    else
      // Up to 15 HCP, as the end of the chain rebids 1NT (the bottom of the 1NT range too).
      TpMax(std::max(lo, 15) + 1).HcpMax(15);
    // Runs last because it replaces the ranges written just above for a 12-point minimum.
    if (AcolWeakNotrump()) Hcp(15, 16).TpMax(17);
    return Done();
  }
  if (call == k2NT) {
    // As the 1NT rebid, a 4-4-4-1 with the singleton in partner's suit too.
    NotrumpLengths().LenMin(P, 1).ExtraFlag().Code(8).Shown(NOTRUMP);
    if (lo <= 12)
      Hcp(hi + 4, v.mTwoNTMinHCP() - 1);
    else
      // From the top of the 1NT range (a hand that did not open 1NT, as one with a five-card
      // major) to the bottom of the 2NT range, as the jump is made.
      Hcp(hi, v.mTwoNTMinHCP());
    // Reads the HCP minimum set a moment ago, so it has to follow it. With a 15-17 opening and a
    // 2NT minimum of 20, this gives 17-20 HCP and 17-21 total points.
    Tp(d.m_HCP.min, v.mTwoNTMinHCP() + 1);
    if (AcolWeakNotrump()) Hcp(17, 18).Tp(17, 19);
    return Done();
  }
  if (call == k3NT) {
    Shown(NOTRUMP);
    if (lo == 12) Hcp(19, 20);
    if (lo >= 15) {
      // Six cards or more in the suit, past the five the other rebids leave it.
      Len(O, 6, 13).HcpMin(18).SuitHcpMin(O, 6).HonMin(O, 3);
      for (int s = CLUBS; s <= SPADES; ++s) {
        if (s == O || s == P) continue;
        // A singleton ace or king does not spoil it; a void does.
        if (c.m_opponentSuits[s])
          StopMin(s, 3);
        else
          StopMin(s, 1).LenMin(s, 1);
      }
    }
    if (lo == 13 || lo == 14) Hcp(hi + 1, 20);
    if (AcolWeakNotrump()) Hcp(19, 19).TpMax(20);
    return Done();
  }
  if (call == PASS) {
    // The higher test must come first, since a lowest bid of 2NT or more also satisfies the 1NT
    // test. Passing at the higher level may conceal more strength because bidding on would cost
    // more.
    if (lowest >= k2NT) {
      if (lo == 12) return TpMax(16).HcpMax(16).Done();
      return TpMax(hi).HcpMax(hi).Done();
    }
    if (lowest >= k1NT) {
      if (lo == 12) return TpMax(11).HcpMax(11).Done();
      return TpMax(13).HcpMax(13).Done();
    }
    return Unrestricted();
  }
  return ShownIfBid().Done();
}

// Strong two-level openings (weak twos off).
CEngineCallInfo Rebid::Group24() {
  // Support is whatever completes eight trumps: three cards opposite five, two opposite six.
  if (call == c.m_call2 + 16 && PartnerSuitBid()) return Code(3).Shown(S).LenMin(P, 8 - Pmin(P)).Done();
  if ((level == 3 || level == 4) && S == O) return Code(5).Shown(S).LenMin(S, 6).Done();
  // Partner's Pass, Double and Redouble count as clubs, diamonds and hearts.
  const int partnerStrain = IsBid(c.m_call2) ? P : c.m_call2;
  if ((level == 2 || level == 3) && S != O && S != partnerStrain) {
    if (S == NOTRUMP) return Shown(NOTRUMP).Done();
    return Code(2).Shown(S).LenMin(S, 4).Done();
  }
  return RunAndRefine("Slam");
}

// Partner's two-level response in a suit.
CEngineCallInfo Rebid::Group25() {
  // The minimum completes 27 points with partner's least but does not fall below 15: opposite 10
  // it is 17, opposite 13 it is 15. Four hearts are promised because the jump agrees partner's
  // suit.
  if (v.mDelayedSplintersIsOn() && c.m_call4 == B(1, SPADES) && c.m_call2 == B(2, HEARTS) &&
      (S == CLUBS || S == DIAMONDS) && call == Cheapest(S) + 16 && call < B(4, HEARTS))
    return Code(223)
        .Detail(52)
        .Alert()
        .GameForcing()
        .LenMax(S, 1)
        .TpMin(std::max(27 - PTp(), 15))
        .LenMin(HEARTS, 4)
        .Done();
  return v.BiddingSystemIsLaMajeure() ? Group25LaMajeure() : Group25Standard();
}

CEngineCallInfo Rebid::Group25LaMajeure() {
  const bool suit = bid && S != NOTRUMP;
  // Three cards suffice here, unlike the four needed to raise a one-level response. Not raising is
  // therefore recorded further down as at most two cards in partner's major.
  if (suit && S == P && (c.m_call2 == B(2, HEARTS) || c.m_call2 == B(2, SPADES))) {
    Code(3).Shown(S).LenMin(S, 3);
    if (level == 3) TpMax(16);
    if (level == 4) Tp(17, 19);
    return Done();
  }
  if (suit && call >= B(3, SPADES) && call <= B(4, HEARTS) && S != P && S != O && Cheapest(S) <= B(3, HEARTS))
    return Shown(S).TpMin(18).LenMin(P, IsMajor(P) ? 3 : 4).LenMax(S, 1).Code(50).Detail(52).Done();
  if (IsMajor(P)) LenMax(P, 2);
  // A two-level new suit may be three cards: the tree's last new-suit step bids them when
  // nothing else fits.
  const int newSuitMin = level == 2 ? 3 : 4;
  if (suit && IsMajor(S) && S != O && Cheapest(S) <= k2NT) {
    Code(2).Shown(S).LenMin(S, newSuitMin);
    if (S > O)
      TpMin(18).HcpMin(16);
    else if (level == 2)
      TpMax(19);
    else if (level == 3)
      TpMin(20).HcpMin(18);
    return Done();
  }
  for (const int x : {HEARTS, SPADES})
    if (x < O && Cheapest(x) <= k2NT) LenMax(x, 3);
  if (call == k2NT || call == k3NT) {
    Shown(NOTRUMP).Code(8).NotrumpLengths();
    const int lo = NtMin(), hi = NtMax(), twoMin = v.mTwoNTMinHCP();
    const bool two = call == k2NT;
    // After 1D - 2C, 2NT is the rebid for a hand outside the 1NT range. With 15-17 and a 2NT
    // minimum of 20, it shows 12-14 there and 3NT shows 18-19. After other two-level responses 2NT
    // shows the 1NT range itself, 15-17, and 3NT again 18-19.
    if (O == DIAMONDS && P == CLUBS) {
      if (lo >= 14)
        two ? Hcp(12, lo - 1) : Hcp(hi + 1, twoMin - 1);
      else
        two ? Hcp(hi + 1, hi + 3) : Hcp(hi + 4, twoMin - 1);
    } else {
      two ? Hcp(lo, hi) : Hcp(hi + 1, twoMin - 1);
    }
    return Done();
  }
  if (call == B(3, O) && Cheapest(O) <= k2NT) return Code(5).Shown(S).LenMin(S, 6).Tp(18, 20).Done();
  if (suit && S == P && IsMinor(S)) return Code(3).Shown(S).LenMin(S, 4).Done();
  if (suit && IsMinor(S) && S != O && Cheapest(S) <= k2NT) {
    Code(2).Shown(S).LenMin(S, newSuitMin);
    // Going above my suit at the two level needs 18 points, the three level 20, and a cheaper
    // two-level suit is capped at 19.
    if (S > O) {
      if (level == 3)
        TpMin(20).HcpMin(18);
      else
        TpMin(18).HcpMin(16);
    } else if (level == 2) {
      TpMax(19);
    } else if (level == 3) {
      TpMin(20).HcpMin(18);
    }
    return Done();
  }
  for (const int x : {CLUBS, DIAMONDS})
    if (x < O && Cheapest(x) <= k2NT) LenMax(x, 3);
  // The rebid of a five-card suit is the tree's last resort as well as its 14-17 rebid: any
  // strength that found nothing else.
  if (level == 2 && S == O) return Code(5).Shown(S).LenMin(S, 5).Done();
  return ShownIfBid().Done();
}

CEngineCallInfo Rebid::Group25Standard() {
  const bool suit = bid && S != NOTRUMP;
  const TCall lowest = c.m_lowestLegalBid;
  if (c.m_call4 == B(1, SPADES) && c.m_call2 == B(2, HEARTS)) {
    if ((call == B(4, CLUBS) || call == B(4, DIAMONDS)) && v.mSplintersIsOn() && !v.mDelayedSplintersIsOn() &&
        Cheapest(S) <= B(3, HEARTS))
      return Shown(HEARTS).TpMin(15).LenMin(HEARTS, 4).LenMax(S, 1).Code(50).Detail(52).Done();
    if (call == B(3, HEARTS) || call == B(4, HEARTS)) {
      Code(3).Shown(HEARTS).LenMin(HEARTS, 3);
      return (call == B(3, HEARTS) ? TpMax(16) : TpMin(17)).Done();
    }
    // While 3H can still be bid, choosing something else denies three hearts. The same idea caps
    // hearts at three below, when 2H was available over a minor response.
    if (lowest <= B(3, HEARTS)) LenMax(HEARTS, 2);
  }
  if (c.m_call4 == B(1, SPADES) && (c.m_call2 == B(2, CLUBS) || c.m_call2 == B(2, DIAMONDS))) {
    // A new suit after the two-over-one response forces one round.
    if (call == B(2, HEARTS)) return Shown(HEARTS).LenMin(HEARTS, 4).Code(2).TpMax(19).Forcing().Done();
    if (call == B(3, HEARTS)) return Shown(HEARTS).LenMin(HEARTS, 4).Code(7).TpMin(20).GameForcing().Done();
    if (lowest <= B(2, HEARTS)) LenMax(HEARTS, 3);
  }
  if (c.m_call4 == B(1, DIAMONDS) &&
      (call == B(2, HEARTS) || call == B(2, SPADES) || call == B(3, HEARTS) || call == B(3, SPADES))) {
    Shown(S).LenMin(S, 4).Forcing();
    if (level == 2) return Code(2).Tp(16, 19).Done();
    return Code(7).GameForcing().TpMin(20).Done();
  }
  if (suit && S == O && (level == 2 || level == 3 || (level == 4 && IsMajor(O)))) {
    if (level == 2) return Code(5).Shown(S).LenMin(S, 5).TpMax(16).Done();
    return Code(6).Shown(S).LenMin(S, 6).TpMin(level == 3 ? 17 : 20).Done();
  }
  if (call == k2NT || call == k3NT) {
    Code(8).Shown(NOTRUMP);
    const int lo = NtMin(), hi = NtMax();
    // Lengths are written in two passes: the wide 0-5 first, then minimums of four in my suit and
    // two elsewhere. Here 2NT shows 15-16 and forces to game, while 3NT shows 17-19.
    if (v.mBiddingSystemIsAcol() && lo == 12) {
      EveryLen(0, 5).ExtraFlag();
      for (int s = CLUBS; s <= SPADES; ++s) LenMin(s, s == O ? 4 : 2);
      if (call == k2NT) return Hcp(15, 16).Tp(15, 17).GameForcing().Done();
      return Hcp(17, 19).Tp(17, 20).Done();
    }
    // Partner's suit gets no minimum, so notrump may be bid with shortness there. In the other
    // suits 2NT tolerates a singleton and 3NT asks for two cards.
    for (int s = CLUBS; s <= SPADES; ++s)
      if (s != P) LenMin(s, call == k2NT ? 1 : 2);
    if (lo <= 12) {
      if (call == k2NT) return Hcp(hi + 1, hi + 3).Done();
      return HcpMin(hi + 4).Done();
    }
    return (call == k2NT ? HcpMax(14) : HcpMin(15)).Done();
  }
  if (suit && S != O && S != P) {
    Shown(S).LenMin(S, 4);
    // A bid more than one level above partner's is the jump shift: over 2C (32), 3D (49) passes
    // the limit of 48, while 2H (34) does not.
    if (call > c.m_call2 + 16) return Code(7).GameForcing().TpMin(20).Done();
    Code(2).Forcing();
    // The reverse, or the new suit at the three level, is bid from 18 total points or when the
    // side holds 26 with partner's least.
    if (call > c.m_call4 + 16) TpMin(std::min(18, 26 - PTp()));
    return Done();
  }
  if (suit && S == P && level >= 3) {
    Code(3).Shown(S).LenMin(S, 4);
    return (level == 3 ? TpMax(16) : TpMin(17)).Done();
  }
  return ShownIfBid().Done();
}

CEngineCallInfo Rebid::Group26() { return ShownIfBid().Done(); }

}  // namespace

// Builds a fresh Rebid for the call, so no code or range carries over from one interpretation to
// the next. The object keeps a reference to the context, which outlives it here because both end
// with this call.
CEngineCallInfo Interpret(OpenRbdContext& c, const TCall& call) { return Rebid(c, call).Body(); }

}  // namespace openrbd
