// What a response to partner's opening suit bid shows: one ordered chain of cases, the first that
// matches deciding. Each case narrows a fresh hand description by plain assignment of bounds
// (never by intersection), so a later bound replaces an earlier one.

#include "flowcharts/responses/RespSuitMeanings.h"

#include "profile/PairProfile.h"

namespace respsuit {
namespace {

using Ctx = RespSuitContext;

// A bid is coded as level times 16 plus strain, with clubs 0 up to notrump 4, so 3S is 48 + 3 =
// 51. Adding 16 moves a bid up one level in the same strain, which is how jumps and raises are
// recognised below. Values under 16 are Pass, Double and Redouble.
constexpr TCall k1NT = 20, k2NT = 36, k3NT = 52, k4NT = 68, k4H = 66, k5D = 81, k3C = 48, k3S = 51;

bool IsMinor(int s) { return s <= DIAMONDS; }
// Expects a major: any strain but hearts, a minor included, gives HEARTS.
int OtherMajor(int s) { return s == HEARTS ? SPADES : HEARTS; }

// Plain assignment of bounds on a description, chained.
class Narrow {
 public:
  // Holds a reference, so each setter writes straight into the caller's description. The one-sided
  // setters keep the other bound as it stands: LenMax(o, 3) after LenIs(o, 4) would hand sRange
  // the pair 4 and 3. Check what is already set before adding a bound to a chain.
  explicit Narrow(CMeaning& m) : m_(m) {}
  Narrow& Tp(int lo, int hi) { return set(m_.m_TP, lo, hi); }
  Narrow& TpMin(int lo) { return set(m_.m_TP, lo, m_.m_TP.max); }
  Narrow& TpMax(int hi) { return set(m_.m_TP, m_.m_TP.min, hi); }
  Narrow& Hcp(int lo, int hi) { return set(m_.m_HCP, lo, hi); }
  Narrow& HcpMin(int lo) { return set(m_.m_HCP, lo, m_.m_HCP.max); }
  Narrow& HcpMax(int hi) { return set(m_.m_HCP, m_.m_HCP.min, hi); }
  Narrow& Len(int s, int lo, int hi) { return set(m_.m_Length[s], lo, hi); }
  Narrow& LenMin(int s, int lo) { return set(m_.m_Length[s], lo, m_.m_Length[s].max); }
  Narrow& LenMax(int s, int hi) { return set(m_.m_Length[s], m_.m_Length[s].min, hi); }
  Narrow& LenIs(int s, int n) { return Len(s, n, n); }
  Narrow& SuitHcpMin(int s, int lo) { return set(m_.m_SuitHCP[s], lo, m_.m_SuitHCP[s].max); }
  Narrow& HonMin(int s, int lo) { return set(m_.m_Honours[s], lo, m_.m_Honours[s].max); }
  Narrow& StopMin(int s, int lo) { return set(m_.m_Stoppers[s], lo, m_.m_Stoppers[s].max); }
  Narrow& Aces(int lo, int hi) { return set(m_.m_Aces, lo, hi); }
  Narrow& Kings(int lo, int hi) { return set(m_.m_Kings, lo, hi); }
  Narrow& AceOf(int s) {
    m_.m_Ace[s] = TRI_YES;
    return *this;
  }
  Narrow& LeadOf(int s) {
    m_.m_WantsLead[s] = TRI_YES;
    return *this;
  }
  // Passing false takes back a mark set earlier. Jacoby 2NT and the cue-bids need this because
  // NotrumpResponses marks the strain of the bid before they are read.
  Narrow& Shown(int strain, bool on = true) {
    m_.m_Shown[strain] = on;
    return *this;
  }

 private:
  Narrow& set(sRange& r, int lo, int hi) {
    r = sRange(lo, hi);
    return *this;
  }
  CMeaning& m_;
};

// The temporary lasts to the end of the statement, long enough for the chain; the bounds stay
// behind in m.
Narrow N(CMeaning& m) { return Narrow(m); }

// Writes both fields, so leaving out conv clears any description set before. A case that sets
// m_Description by hand has to do so after this call.
void Marks(CEngineCallInfo& r, int code, int conv = 0) {
  r.m_EngineCode = code;
  r.m_Description = conv;
}

// One call being read: the call's level and strain beside the context.
struct Call {
  const Ctx& c;
  TCall call;
  int level;   // 0 for Pass, Double, Redouble
  // The 5 lies above NOTRUMP, so tests such as strain == o, strain < o or strain <= SPADES fail
  // for Pass and the doubles without a check of their own.
  int strain;  // 5 when the call is not a bid
  int o;       // the opening strain
  bool IsBid() const { return call >= 16; }
  bool IsSuitBid() const { return IsBid() && strain <= SPADES; }
  bool IsNotrump() const { return IsBid() && strain == NOTRUMP; }
};

// ---------------------------------------------------------------------------------------------
// Jump responses to a one-level opening

enum class JumpKind { kOther, kInvitational, kWeak, kSoloway, kStrong, kSplinter };

// The mark goes to the opening suit, not to the suit bid, in which the hand has at most one card.
// Both callers have already made sure that partner opened a major.
void SplinterMeaning(CMeaning& m, int o, int s) { N(m).LenMin(o, 4).Shown(o).TpMin(13).Hcp(10, 15).LenMax(s, 1); }

// The three Soloway hands on the base description (which shows the suit bid).
void SolowayMeanings(const CMeaning& base, int o, int s, CEngineCallInfo& r, bool suitHcpOnThird) {
  // The alternatives are a one-suiter of six cards or more without support, a five-card suit with
  // support (four cards for a minor, exactly three for a major), and a balanced 18 to 19 HCP hand
  // with the other suits stopped. The third sets no total points, so it keeps whatever floor the
  // base brings: none from InterpretJumpResponse, 6 from NewSuits.
  const bool minor = IsMinor(o);
  CMeaning m = base, m2 = base, m3 = base;
  N(m).LenMin(s, 6).SuitHcpMin(s, 6).HonMin(s, 3).TpMin(17).HcpMin(15).LenMax(o, minor ? 3 : 2);
  // Suits other than the two already bounded: a side major stays below four cards, a side minor
  // may have four.
  for (int t = CLUBS; t <= SPADES; ++t)
    if (t != o && t != s) N(m).LenMax(t, IsMinor(t) ? 4 : 3);
  N(m2).LenIs(s, 5).TpMin(17).HcpMin(15).SuitHcpMin(s, 6).HonMin(s, 3);
  if (minor)
    N(m2).LenMin(o, 4);
  else
    N(m2).LenIs(o, 3);
  N(m3).LenIs(s, 5).Hcp(18, 19).Len(o, 1, minor ? 3 : 2);
  if (suitHcpOnThird) N(m3).SuitHcpMin(s, 5);
  for (int t = CLUBS; t <= SPADES; ++t)
    if (t != o && t != s) N(m3).Len(t, 2, 4).StopMin(t, 2);
  r.mSetMeaning(m);
  r.mOr(m2);
  r.mOr(m3);
}

}  // namespace

// The guards come first and write nothing to r, so after a false return the later cases start from
// the same r. Once the guards are passed, each path sets a meaning and returns true.
bool InterpretJumpResponse(const RespSuitContext& c, const TCall& call, CEngineCallInfo& r) {
  const TCall open = c.m_openingCall;
  if (open >= k1NT) return false;
  if (call < 16) return false;
  const int s = BID_STRAIN(call), o = c.m_openingStrain;
  if (s == NOTRUMP || s == o) return false;
  // A bid one level or more above the lowest legal bid skips a cheaper bid in its own strain. If
  // 1S (19) is the lowest legal bid, 2S (35 = 19 + 16) is the first jump and 2D (33) is not one.
  if (call < c.m_lowestLegalBid + 16) return false;
  const bool majorOpening = c.PartnerOpenedMajor();
  const bool splinters = c.Conv().mSplintersIsOn();
  // Strictly between three and four of the opening suit. For 1H (18) that is above 50 and below
  // 66, so 3S, 4C and 4D; for 1S (19) it is 4C, 4D and 4H.
  const bool splinterZone = call > open + 32 && call < open + 48;
  // A jump in RHO's suit is no natural suit, so only the splinter reading may claim it here.
  if (c.RhoBid() && s == c.RhoStrain() && !(splinters && splinterZone && majorOpening)) return false;
  if (call > k5D) return false;
  // From 3C up to three of the opening major the jumps belong to the Bergen scheme when it is
  // agreed, so they are left to the later cases.
  if (c.Bergen() && majorOpening && call >= k3C && call <= open + 32 &&
      (c.RhoPassed() || c.RhoDoubled() || c.m_call1 == BID(1, SPADES)))
    return false;

  // The most support that the weak jumps leave room for.
  const int maxO = majorOpening ? 2 : 3;
  CMeaning m;
  if (c.RhoPassed()) {
    const sBiddingConventions& cv = c.Conv();
    JumpKind kind = JumpKind::kOther;
    // The order of these tests is the priority between agreements. The invitational jump needs a
    // bid from 3C to below three of the opening suit, so 3C and 3D over 1H (48 and 49, below 50).
    if (cv.mInvitationalThreeLevelJumpsIsOn() && call < open + 32 && call >= k3C)
      kind = JumpKind::kInvitational;
    else if (cv.mJumpShiftsIsWeakJumpShifts())
      kind = JumpKind::kWeak;
    else if (cv.mJumpShiftsIsSolowayJumpShifts() && call < open + 32)
      kind = JumpKind::kSoloway;
    else if (cv.mJumpShiftsIsStrongJumpShifts() && call < open + 32)
      kind = JumpKind::kStrong;
    // A passed hand replaces the other kinds by the weak jump when that is agreed. The splinter
    // test comes after it, so a splinter still wins in its zone.
    if (c.PassedHand() && kind != JumpKind::kInvitational && cv.mPassedHandWeakJumpShiftsIsOn()) kind = JumpKind::kWeak;
    if (splinters && splinterZone && majorOpening) kind = JumpKind::kSplinter;
    // Beyond three of the opening suit an unpassed hand's jump keeps its kind only when jumps are
    // weak or when splinters apply to a major. The next line goes further: beyond four of the
    // opening suit the jump is read as a plain long suit whatever was agreed.
    if (call > open + 32 && !(majorOpening && splinters) && !cv.mJumpShiftsIsWeakJumpShifts() && !c.PassedHand())
      kind = JumpKind::kOther;
    if (call > open + 48) kind = JumpKind::kOther;

    switch (kind) {
      case JumpKind::kInvitational:
        N(m).Shown(s).LenMin(s, 6).SuitHcpMin(s, 5).HonMin(s, 3).Tp(11, 13).Hcp(9, 11).LenMax(o, IsMinor(o) ? 3 : 2);
        if (!IsMinor(o)) {
          // 3H over 1S is in the invitational range (50, below 51), and there the other major is
          // the suit bid. Capping it at three would undo the six-card minimum.
          if (s != OtherMajor(o)) N(m).LenMax(OtherMajor(o), 3);
        } else {
          // Over a minor only 3C over 1D gets here (48, below 17 + 32 = 49), so neither major can
          // be the suit bid and both may be capped.
          N(m).LenMax(HEARTS, 3).LenMax(SPADES, 3);
        }
        Marks(r, 231, 249);
        r.m_Alert = true;
        r.mSetMeaning(m);
        return true;
      case JumpKind::kSoloway:
        Marks(r, 229, 269);
        r.m_GameForcing = true;
        N(m).Shown(s);
        SolowayMeanings(m, o, s, r, true);
        return true;
      case JumpKind::kSplinter:
        SplinterMeaning(m, o, s);
        Marks(r, 50, 52);
        r.m_Alert = true;
        r.m_GameForcing = true;
        r.mSetMeaning(m);
        return true;
      case JumpKind::kStrong: {
        // The tree jumps as well on a big hand with a fit for partner (four cards in a major, six in
        // a minor; in La Majeure four in either) and on a five-card suit headed by two top honours.
        const bool laMajeure = c.LaMajeure();
        // Copied before the cap on the opening suit goes into m, because the fit hand needs length
        // in that suit, not shortness.
        CMeaning fit = m, topHonours = m;
        N(m).Shown(s).TpMin(17).LenMax(o, majorOpening ? 3 : 4);
        CMeaning m2 = m;
        N(m).LenIs(s, 5).SuitHcpMin(s, 6).HonMin(s, 3);
        N(m2).LenMin(s, 6).SuitHcpMin(s, 4).HonMin(s, 2);
        N(fit).Shown(s).TpMin(laMajeure ? 18 : 19).LenMin(s, 5).LenMin(o, majorOpening || laMajeure ? 4 : 6);
        N(topHonours).Shown(s).TpMin(17).HcpMin(16).LenMax(o, majorOpening ? 3 : 4).LenIs(s, 5).SuitHcpMin(s, 7);
        Marks(r, 230, 43);
        r.m_GameForcing = true;
        r.mSetMeaning(m);
        r.mOr(m2);
        r.mOr(fit);
        r.mOr(topHonours);
        return true;
      }
      case JumpKind::kWeak: {
        Marks(r, 228, 42);
        r.m_Alert = true;
        if (BID_LEVEL(call) == 2) {
          N(m).Shown(s).Tp(3, 7).Hcp(2, 6).SuitHcpMin(s, 2).LenMax(o, maxO).Len(s, 6, 7);
          r.mSetMeaning(m);
          return true;
        }
        // The three-level weak jump is made up to 9 total points.
        N(m).Shown(s).Tp(3, 9).Hcp(2, 7).SuitHcpMin(s, 2).LenMax(o, maxO);
        CMeaning m2 = m;
        // The shared values split by length: a six-card suit must have two honours and 4 HCP,
        // while seven cards or more need only the 2 HCP set above.
        N(m).LenIs(s, 6).HonMin(s, 2).SuitHcpMin(s, 4);
        N(m2).LenMin(s, 7);
        r.mSetMeaning(m);
        r.mOr(m2);
        return true;
      }
      case JumpKind::kOther:
        break;
    }
    // Jumps without a special kind from 4H up: seven cards headed by three honours, or eight cards
    // with two. Lower ones share the single description below. Neither path calls Marks, so r
    // keeps its initial code.
    if (call >= k4H) {
      N(m).Shown(s).TpMax(15);
      if (majorOpening) N(m).LenMax(o, 2);
      CMeaning m2 = m;
      N(m).LenIs(s, 7).SuitHcpMin(s, 6).HonMin(s, 3).TpMin(8);
      N(m2).LenMin(s, 8).HonMin(s, 2).TpMin(6);
      r.mSetMeaning(m);
      r.mOr(m2);
      return true;
    }
    N(m).Shown(s).Tp(6, 12).HcpMin(5).LenMin(s, 7).HonMin(s, 2).SuitHcpMin(s, 2);
    if (majorOpening) N(m).LenMax(o, 2);
    r.mSetMeaning(m);
    return true;
  }

  // RHO doubled, redoubled or bid.
  const bool singleJump = call <= k3S && call < c.m_lowestLegalBid + 32;
  // After 1H and an overcall of 1S the lowest legal bid is 1NT (20), so 3S (51) is below 20 + 32
  // and would count as a single weak jump. This exception lets it fall through to the splinter
  // case.
  const bool splinter3S = call == k3S && c.Cheapest(SPADES) == BID(2, SPADES) && open == BID(1, HEARTS) && splinters;
  if (singleJump && !splinter3S) {
    // Over RHO's call the weak jump is made from 2 to 7 HCP on a six-card suit with two honours
    // (the jack and ten at least), to 9 total points at the three level and whatever the shape
    // points at the two.
    N(m).Shown(s).Tp(3, BID_LEVEL(call) == 2 ? 11 : 9).Hcp(2, 7).LenMax(o, maxO);
    CMeaning m2 = m;
    N(m).LenIs(s, 6).HonMin(s, 2).SuitHcpMin(s, 1);
    // The seventh card replaces the honour requirement of the six-card hand.
    N(m2).LenIs(s, 7).SuitHcpMin(s, 1);
    Marks(r, 228, 42);
    r.mSetMeaning(m);
    r.mOr(m2);
    return true;
  }
  if (splinters && splinterZone && majorOpening) {
    SplinterMeaning(m, o, s);
    Marks(r, 50, 52);
    r.m_Alert = true;
    r.m_GameForcing = true;
    r.mSetMeaning(m);
    return true;
  }
  // The same two hands as after a pass, but with the lower limit in HCP (8 and 5) instead of total
  // points.
  if (call >= k4H) {
    N(m).Shown(s).TpMax(15);
    if (majorOpening) N(m).LenMax(o, 2);
    CMeaning m2 = m;
    N(m).LenIs(s, 7).SuitHcpMin(s, 6).HonMin(s, 3).HcpMin(8);
    N(m2).LenMin(s, 8).HonMin(s, 2).HcpMin(5);
    r.mSetMeaning(m);
    r.mOr(m2);
    return true;
  }
  // Jumps of two levels or more that still stay within 3S. After 1C and 1D the lowest legal bid is
  // 1H (18), so 3H (50) is no longer below 18 + 32 and needs exactly seven cards.
  if (call <= k3S) {
    N(m).Shown(s).Tp(4, 8).Hcp(3, 6).LenMax(o, maxO).LenIs(s, 7).HonMin(s, 2).SuitHcpMin(s, 3);
    Marks(r, 228, 42);
    r.mSetMeaning(m);
    return true;
  }
  N(m).Shown(s).Tp(6, 12).HcpMin(5).LenMin(s, 7).HonMin(s, 2).SuitHcpMin(s, 2);
  if (majorOpening) N(m).LenMax(o, 2);
  r.mSetMeaning(m);
  return true;
}

namespace {

// ---------------------------------------------------------------------------------------------
// Cases for every opening: Blackwood, slam-level and high non-jump bids

bool SlamLevelCases(const Call& k, CMeaning& m, CEngineCallInfo& r) {
  // Runs for openings at any level, before the system schemes, so 4NT and the bids claimed here
  // have the same reading in each system. A false return leaves m and r as they were.
  const Ctx& c = k.c;
  const int o = k.o, s = k.strain;
  const int pTp = c.m_partnerTp.min, pHcp = c.m_partnerHcp.min;
  if (k.call == k4NT) {
    Marks(r, 14, 27);
    r.mSetMeaning(m);
    return true;
  }
  // The result of the other chart replaces r as a whole, so flags set before this point are gone.
  // When one of these is the cheapest bid in its strain it is no free choice of a slam try, and
  // the later cases read it.
  if ((k.call == BID(5, HEARTS) || k.call == BID(5, SPADES) || k.call == BID(5, NOTRUMP)) && k.call != c.Cheapest(s)) {
    r = c.mInterpretWithChart("Slam", k.call);
    return true;
  }
  if (k.call >= BID(6, CLUBS)) {
    if (s == o) {
      // The hands together should hold 30 total points and eight trumps. With partner at 12 points
      // and five cards or more, the bid shows 18 points and three cards.
      N(m).TpMin(30 - pTp).LenMin(s, 8 - c.PartnerMinLen(s)).Shown(s);
    } else if (s == NOTRUMP) {
      // Notrump counts HCP and aims at 31 together, so opposite a minimum of 12 it shows 19. The
      // long-suit slam below returns to total points.
      N(m).HcpMin(31 - pHcp).Shown(NOTRUMP);
      if (o >= HEARTS) N(m).LenMax(o, 8 - c.PartnerMinLen(o));
      for (int t = CLUBS; t <= SPADES; ++t)
        if (t != o) N(m).LenMin(t, 2);
      if (c.RhoBidSuit()) N(m).StopMin(c.RhoStrain(), 2);
    } else {
      N(m).LenMin(s, 7).Shown(s);
      if (o >= HEARTS) N(m).LenMax(o, 2);
      N(m).HonMin(s, 3).SuitHcpMin(s, 6).TpMin(30 - pTp);
    }
    r.mSetMeaning(m);
    return true;
  }
  // The cheapest bid in a new suit from 4H up, such as after a high overcall: six cards with three
  // honours, or a seventh card that makes do with two.
  if (k.call >= k4H && k.call == c.Cheapest(s) && k.IsSuitBid() && s != o) {
    N(m).Shown(s).LenMin(s, 6).TpMin(10);
    if (o >= HEARTS) N(m).LenMax(o, 2);
    CMeaning m2 = m;
    N(m).SuitHcpMin(s, 5).HonMin(s, 3);
    N(m2).LenMin(s, 7).SuitHcpMin(s, 3).HonMin(s, 2);
    r.mSetMeaning(m);
    r.mOr(m2);
    return true;
  }
  // A raise pushed to the five level is either a hand with values or a weak one. The weak one is
  // limited to a singleton in RHO's suit when he has bid a suit.
  if (k.call >= BID(5, HEARTS) && k.call == c.Cheapest(s) && k.IsSuitBid() && s == o) {
    N(m).LenMin(s, 4).Shown(s);
    CMeaning m2 = m;
    N(m).TpMin(9);
    N(m2).Tp(4, 8);
    if (c.RhoBidSuit()) N(m2).LenMax(c.RhoStrain(), 1);
    r.mSetMeaning(m);
    r.mOr(m2);
    return true;
  }
  return false;
}

// ---------------------------------------------------------------------------------------------
// Two-level openings by system

bool Multi(const sBiddingConventions& cv) {
  return cv.mArtificialTwoLevelOpeningsIsMulti() || cv.mArtificialTwoLevelOpeningsIsMiniMulti() ||
         cv.mArtificialTwoLevelOpeningsIsMultiRoman();
}

bool IsPassDoubleRedouble(TCall call) { return call == PASS || call == DOUBLE || call == REDOUBLE; }

// Ends a case that has one description. Alternatives may still be added with mOr afterwards.
void Finish(CEngineCallInfo& r, const CMeaning& m) { r.mSetMeaning(m); }

void AceShowing(CEngineCallInfo& r) {
  Marks(r, 79, 103);
  r.m_Forcing = true;
}

// Benjamin 2C and 2D.
bool BenjaminTwos(const Call& k, CMeaning& m, CEngineCallInfo& r) {
  const Ctx& c = k.c;
  const TCall call = k.call;
  const bool twoD = c.m_openingCall == BID(2, DIAMONDS);
  // In La Majeure the long-suit answers count aces as well: none at the three level, exactly one
  // at the four level. They are tested before the ace steps so that a step does not claim them.
  if (twoD && c.LaMajeure()) {
    if (call == BID(3, DIAMONDS) || call == BID(3, HEARTS) || call == BID(3, SPADES)) {
      N(m).Shown(k.strain).LenMin(k.strain, 6).HcpMin(5).TpMin(8).Aces(0, 0);
      Marks(r, 2);
    } else if (k.level == 4 && k.IsSuitBid()) {
      N(m).Shown(k.strain).LenMin(k.strain, 6).HcpMin(9).TpMin(12).Aces(1, 1);
      Marks(r, 2);
    } else if (call == PASS) {
    } else {
      AceShowing(r);
      // An ace is 4 HCP, so the floors follow the count: one ace from 4, two from 8, three from
      // 12. Where the same count has two answers, as 2S and 3C for one ace, the split is at 8 HCP.
      if (call == BID(2, HEARTS))
        N(m).HcpMax(7).Aces(0, 0);
      else if (call == BID(2, SPADES))
        N(m).Hcp(4, 7).Aces(1, 1);
      else if (call == k2NT)
        N(m).HcpMin(8).Aces(0, 0);
      else if (call == k3C)
        N(m).HcpMin(8).Aces(1, 1);
      else if (call == k3NT)
        N(m).Aces(2, 2).HcpMin(8);
      else if (call == k4NT)
        N(m).Aces(3, 3).HcpMin(12);
      else if (call == BID(7, NOTRUMP))
        N(m).Aces(4, 4).HcpMin(16);
    }
    Finish(r, m);
    return true;
  }
  // The negative is the cheapest suit bid over the opening: 2H over 2D and 2D over 2C. The
  // positive answers below therefore begin at 8 HCP.
  const TCall negative = twoD ? BID(2, HEARTS) : BID(2, DIAMONDS);
  if (call == negative) {
    // In La Majeure 2D over 2C has no upper limit; it keeps the blank description.
    if (twoD || !c.LaMajeure()) N(m).HcpMax(7);
    Marks(r, 23, 60);
  } else if (IsPassDoubleRedouble(call)) {
  } else if (k.IsNotrump()) {
    N(m).HcpMin(8).Shown(NOTRUMP);
    for (int t = CLUBS; t <= SPADES; ++t) N(m).Len(t, 1, 4);
    Marks(r, 8);
  } else {
    N(m).HcpMin(8).Shown(k.strain).LenMin(k.strain, 5);
    Marks(r, 2);
  }
  Finish(r, m);
  return true;
}

// Acol two-bids (Multi 2D and the strong twos); false for the calls left to the later sections.
bool AcolTwos(const Call& k, CMeaning& m, CEngineCallInfo& r) {
  const Ctx& c = k.c;
  const TCall call = k.call;
  const int o = k.o;
  // Over Multi each call is settled here, including those that match no row and keep the blank
  // description. The generic Acol rows would measure support for diamonds, which this opening does
  // not promise.
  if (c.m_openingCall == BID(2, DIAMONDS) && Multi(c.Conv())) {
    if (call == BID(4, CLUBS) || call == BID(4, DIAMONDS)) {
      N(m).TpMin(17).LenMin(SPADES, 3).LenMin(HEARTS, 3);
      Marks(r, 70, 76);
    } else if (call == k2NT) {
      N(m).Tp(14, 22);
      Marks(r, 70, 57);
    } else if (call == BID(2, SPADES)) {
      // 2S shows hearts: three or more of them with at most two spades, so the marked strain
      // differs from the strain bid.
      N(m).Shown(HEARTS).LenMin(HEARTS, 3).LenMax(SPADES, 2).Tp(14, 16);
      Marks(r, 70, 93);
    } else if (call == BID(2, HEARTS)) {
      N(m).TpMax(16);
      Marks(r, 70, 42);
    }
    Finish(r, m);
    return true;
  }
  if (k.strain == o && k.level == 3) {
    N(m).Shown(o).LenMin(o, 3);
    // The raise has at least one card in each side suit, so no void is hidden behind it.
    for (int t = CLUBS; t <= SPADES; ++t)
      if (t != o) N(m).LenMin(t, 1);
    Marks(r, 3);
    Finish(r, m);
    return true;
  }
  if (k.strain != NOTRUMP && k.strain != o) {
    // Pass and the doubles also get past the outer test because their strain is 5. This check
    // keeps that value from being used as a suit.
    if (k.IsBid()) {
      N(m).Shown(k.strain);
      // More than one level above the opening needs a longer suit and more strength. Over 2H (34)
      // a bid of 2S (35) or 3C (48) shows five cards, while 3S (51, above 50) shows six and 9 HCP.
      if (call > c.m_openingCall + 16)
        N(m).LenMin(k.strain, 6).HcpMin(9);
      else
        N(m).LenMin(k.strain, 5).HcpMin(c.m_openingLevel >= 3 ? 9 : 7);
    }
    Marks(r, 2);
    Finish(r, m);
    return true;
  }
  if (call == k3NT) {
    N(m).LenMax(o, 2).Hcp(10, 12);
    Marks(r, 8);
    Finish(r, m);
    return true;
  }
  // Here 2NT is the weak answer, at most 5 HCP, and 3NT above it has the values.
  if (call == k2NT) {
    N(m).LenMax(o, 2).HcpMax(5);
    Marks(r, 8);
    Finish(r, m);
    return true;
  }
  return false;
}

void LaMajeureTwos(const Call& k, CMeaning& m, CEngineCallInfo& r) {
  const Ctx& c = k.c;
  const TCall call = k.call;
  const int o = k.o;
  // Over 2C the answers count aces and no suit is shown; the natural bids further down are for the
  // other two-level openings.
  if (c.m_openingCall == BID(2, CLUBS)) {
    if (call != PASS) {
      AceShowing(r);
      if (call == BID(2, DIAMONDS))
        N(m).HcpMax(7).Aces(0, 0);
      else if (call == k2NT)
        N(m).HcpMin(8).Aces(0, 0);
      else if (call == BID(2, HEARTS) || call == BID(2, SPADES))
        N(m).Aces(1, 1).HcpMin(4);
      else if (call == BID(3, HEARTS) || call == k3S || call == k3NT)
        N(m).Aces(2, 2).HcpMin(8);
      else if (call == k4NT)
        N(m).Aces(3, 3).HcpMin(12);
      else if (call == BID(7, NOTRUMP))
        N(m).Aces(4, 4).HcpMin(16);
    }
    Finish(r, m);
    return;
  }
  // The price rises with the level. Over 2H a bid of 2S needs four cards and 4 HCP, 3C needs five
  // cards and 8 HCP, and a bid above 3NT needs 10 total points.
  if (k.IsBid() && call < BID(4, o) && call == c.Cheapest(k.strain) && k.strain != o && k.strain != NOTRUMP) {
    N(m).Shown(k.strain);
    if (call > k3NT)
      N(m).LenMin(k.strain, 5).TpMin(10);
    else if (call > k2NT)
      N(m).LenMin(k.strain, 5).HcpMin(8);
    else
      N(m).LenMin(k.strain, 4).HcpMin(4);
    Marks(r, 2);
  } else if (call == BID(3, o)) {
    N(m).Shown(k.strain).LenMin(k.strain, 3).TpMin(10);
    for (int t = CLUBS; t <= SPADES; ++t)
      if (t != o) N(m).LenMax(t, 4);
    // The slower raise is the stronger one, from 10 total points, with no five-card side suit. The
    // direct jump to four shows 7 to 9.
    Marks(r, 3);
  } else if (call == BID(4, o)) {
    N(m).Shown(k.strain).LenMin(k.strain, 3).Tp(7, 9);
    Marks(r, 3);
  } else if (call == k3NT) {
    N(m).HcpMin(9).LenMax(o, 2);
    for (int t = CLUBS; t <= SPADES; ++t)
      if (t != o) N(m).LenMax(t, 4);
    Marks(r, 8);
  } else if (call == k2NT) {
    // Over a pass the negative answer, bid on any hand with nothing else to show.
    if (!c.RhoPassed()) N(m).HcpMin(4);
    Marks(r, 23);
  } else if (call == PASS && c.Cheapest(NOTRUMP) == k2NT) {
    N(m).HcpMax(3);
  }
  Finish(r, m);
}

// Forum D control responses to 2C. The table names no code; they carry the control-response
// code so that opener's later charts read them like the other control responses.
void ForumDControls(const Call& k, CMeaning& m, CEngineCallInfo& r) {
  const TCall call = k.call;
  // Pass and the doubles show no controls, so they keep the initial code.
  if (!IsPassDoubleRedouble(call)) r.m_EngineCode = 156;
  if (call == BID(2, DIAMONDS)) {
    N(m).HcpMax(7).Aces(0, 0);
    r.m_Forcing = true;
  } else if (call == k2NT) {
    N(m).HcpMin(8).Aces(0, 0);
    r.m_GameForcing = true;
  } else if (call == k3NT) {
    N(m).HcpMin(8).Aces(2, 2);
    r.m_GameForcing = true;
  } else if (call == k4NT) {
    N(m).HcpMin(12).Aces(3, 3);
    r.m_GameForcing = true;
  } else if (k.IsSuitBid()) {
    // The suit bid names the ace held. 2D has been taken by the negative above, so a diamond ace
    // is shown by a higher diamond bid.
    N(m).Aces(1, 1).AceOf(k.strain);
    r.m_GameForcing = true;
  } else if (k.IsNotrump()) {
    r.m_GameForcing = true;
  }
  Finish(r, m);
}

void ForumDTwos(const Call& k, CMeaning& m, CEngineCallInfo& r) {
  const Ctx& c = k.c;
  const TCall call = k.call;
  const int o = k.o;
  if (call == PASS) {
    // Over a bid by RHO the pass is free and promises nothing, so no limit is set.
    if (c.RhoPassed() || c.RhoDoubled()) N(m).TpMax(3);
  } else if (call == k2NT) {
    N(m).TpMin(4).Shown(NOTRUMP).LenMax(o, 2);
    Marks(r, 8);
    r.m_Forcing = true;
  } else if (k.IsSuitBid() && call <= BID(2, SPADES)) {
    N(m).Shown(k.strain).TpMin(4).LenMin(k.strain, 5).LenMax(o, 2);
    Marks(r, 2);
    r.m_Forcing = true;
  } else if (k.IsSuitBid() && k.strain != o && call == c.Cheapest(k.strain)) {
    N(m).Shown(k.strain).TpMin(9).LenMin(k.strain, 5).LenMax(o, 2);
    Marks(r, 2);
    r.m_GameForcing = true;
  } else if (call == k3NT) {
    N(m).Shown(NOTRUMP).LenIs(o, 2).Tp(9, 10);
    Marks(r, 8);
  } else if (call == c.m_openingCall + 16) {
    N(m).Shown(k.strain).TpMin(10).LenMin(k.strain, 3);
    Marks(r, 3);
    r.m_GameForcing = true;
  } else if ((o >= HEARTS && call == c.m_openingCall + 32) || (o == DIAMONDS && call == BID(5, DIAMONDS))) {
    N(m).Shown(k.strain).Tp(5, 9).LenMin(k.strain, 3);
    Marks(r, 3);
  }
  Finish(r, m);
}

bool TwoClubStructure(const Ctx& c) { return c.Acol() || c.Conv().mTwoLevelOpeningsIsWeakTwos(); }

void DoubleNegativeScheme(const Call& k, CMeaning& m, CEngineCallInfo& r) {
  const TCall call = k.call;
  if (call == k2NT) {
    // 2NT takes the place of the heart bid, since 2H is used for the weakest hands, at most 3 HCP.
    N(m).Shown(HEARTS).LenMin(HEARTS, 5).HcpMin(8);
    Marks(r, 2, 196);
    r.m_GameForcing = true;
  } else if (call == BID(2, HEARTS)) {
    N(m).HcpMax(3);
    Marks(r, 120, 189);
  } else if (call == BID(2, DIAMONDS)) {
    N(m).HcpMin(4);
    Marks(r, 23, 198);
    // 2D sets a game force from 4 HCP and says nothing about shape. The natural suit bids need 8
    // HCP and five cards.
    r.m_GameForcing = true;
  } else if (k.IsSuitBid()) {
    N(m).Shown(k.strain).HcpMin(8).LenMin(k.strain, 5);
    Marks(r, 2);
    r.m_GameForcing = true;
  }
  Finish(r, m);
}

// The steps count controls, two for an ace and one for a king. 2D and 2H show at most one, split
// at 6 HCP; 2S shows two, 2NT and 3C three, 3D four and 3H five or more. The HCP floors are the
// sum of the honours: an ace and two kings in 3D give 4 + 3 + 3 = 10.
void ControlScheme(const Call& k, CMeaning& m, CEngineCallInfo& r) {
  const TCall call = k.call;
  Marks(r, 156, 191);
  // Set for the whole scheme first; only the weakest answer, 2D, takes it back.
  r.m_GameForcing = true;
  if (call == BID(2, DIAMONDS)) {
    N(m).Aces(0, 0).Kings(0, 1).HcpMax(5);
    r.m_GameForcing = false;
  } else if (call == BID(2, HEARTS)) {
    N(m).Aces(0, 0).Kings(0, 1).HcpMin(6);
  } else if (call == BID(2, SPADES)) {
    // Two controls are one ace or two kings. No single pair of ranges covers both without
    // admitting hands with three or none, so each goes into a description of its own.
    CMeaning b;
    N(m).HcpMin(4).Kings(0, 0).Aces(1, 1);
    N(b).HcpMin(6).Kings(2, 2).Aces(0, 0);
    r.mSetMeaning(m);
    r.mOr(b);
    return;
  } else if (call == k2NT) {
    N(m).HcpMin(9).Aces(0, 0).Kings(3, 3);
  } else if (call == k3C) {
    N(m).HcpMin(7).Aces(1, 1).Kings(1, 1);
  } else if (call == BID(3, DIAMONDS)) {
    CMeaning b1, b2;
    N(m).HcpMin(8).Kings(0, 0).Aces(2, 2);
    N(b1).HcpMin(12).Kings(4, 4).Aces(0, 0);
    N(b2).HcpMin(10).Kings(2, 2).Aces(1, 1);
    r.mSetMeaning(m);
    r.mOr(b1);
    r.mOr(b2);
    return;
  } else if (call == BID(3, HEARTS)) {
    CMeaning b1, b2;
    // Five controls or more: three aces, one ace with three kings, or two aces with at least one
    // king.
    N(m).HcpMin(12).Aces(3, 4);
    N(b1).HcpMin(13).Kings(3, 4).Aces(1, 1);
    N(b2).HcpMin(11).Kings(1, 4).Aces(2, 2);
    r.mSetMeaning(m);
    r.mOr(b1);
    r.mOr(b2);
    return;
  }
  Finish(r, m);
}

// The ranges join without a gap: up to 3, 4 to 6, 7 to 9, and from 10 HCP. Only the first step
// does not force to game.
void StepScheme(const Call& k, CMeaning& m, CEngineCallInfo& r) {
  const TCall call = k.call;
  Marks(r, 155, 190);
  r.m_GameForcing = true;
  if (call == BID(2, DIAMONDS)) {
    N(m).HcpMax(3);
    r.m_GameForcing = false;
  } else if (call == BID(2, HEARTS)) {
    N(m).Hcp(4, 6);
  } else if (call == BID(2, SPADES)) {
    N(m).Hcp(7, 9);
  } else if (call == k2NT) {
    N(m).HcpMin(10);
  }
  Finish(r, m);
}

// The weak twos (and 2C in a weak-two structure).
void WeakTwoResponses(const Call& k, CMeaning& m, CEngineCallInfo& r) {
  const Ctx& c = k.c;
  const TCall call = k.call, open = c.m_openingCall;
  const int o = k.o, s = k.strain;
  // 2C is the strong opening inside a weak-two structure, so a bid shows 8 HCP and forces to game,
  // unlike the answers to the real weak twos below.
  if (open == BID(2, CLUBS)) {
    if (k.IsBid()) {
      N(m).TpMin(8).HcpMin(8);
      r.m_GameForcing = true;
      if (call == k2NT) {
        N(m).Len(CLUBS, 2, 5).Len(DIAMONDS, 2, 5).Len(HEARTS, 2, 4).Len(SPADES, 2, 4);
        Marks(r, 8);
      } else if (s <= SPADES) {
        // A minor needs one card more than a major.
        N(m).Shown(s).LenMin(s, IsMinor(s) ? 6 : 5);
        Marks(r, 2);
      }
    }
    Finish(r, m);
    return;
  }
  // Five calls before this one are three passes, partner's opening in fourth seat and RHO's call.
  // We are then a passed hand opposite an opener in last seat, and these rows replace the usual
  // ones, so there is no forcing 2NT.
  if (c.m_callCount == 5) {
    if (o >= HEARTS) {
      if (call == BID(3, o)) {
        // The range 10 to 12 holds only when RHO passed; over his call the raise may be
        // competitive and shows just the suit.
        if (c.RhoPassed()) N(m).Tp(10, 12).LenMin(o, 2);
        N(m).Shown(o);
        Marks(r, 3);
      } else if (call == BID(4, o)) {
        N(m).LenMin(o, 2).Shown(o);
        Marks(r, 3);
      }
    } else if (k.IsNotrump()) {
      for (int t = CLUBS; t <= SPADES; ++t) N(m).LenMin(t, 2);
      N(m).LenMax(HEARTS, 4).LenMax(SPADES, 4).HcpMin(10).Shown(NOTRUMP);
      Marks(r, 8);
    } else if (k.IsSuitBid() && s >= HEARTS) {
      N(m).Shown(s).LenMin(s, 5).HcpMin(10);
      Marks(r, 2);
    } else if (k.IsSuitBid() && s == DIAMONDS) {
      N(m).Shown(o).LenMin(o, 3);
      if (c.RhoPassed()) N(m).TpMin(10).LenMax(HEARTS, 4).LenMax(SPADES, 4);
      Marks(r, 3);
    } else if (call == REDOUBLE) {
      N(m).HcpMin(10);
    }
    Finish(r, m);
    return;
  }
  // The McCabe rows have to come before the ordinary ones, which would read 2NT as an enquiry from
  // 16 points and a new suit as natural from 14.
  const bool mccabe = c.RhoDoubled() && c.Conv().mMccabeIsOn();
  auto mcCabeMarks = [&] {
    Marks(r, 204, 239);
    r.m_Forcing = true;
    r.m_Alert = true;
  };
  if (mccabe && call == k2NT) {
    mcCabeMarks();
  } else if (mccabe && open == BID(2, HEARTS) && (call == BID(2, SPADES) || call == k3C || call == BID(3, DIAMONDS))) {
    N(m).Shown(o).LenMin(o, 2).HonMin(s, 2).SuitHcpMin(s, 6).LeadOf(s);
    mcCabeMarks();
  } else if (mccabe && open == BID(2, SPADES) && (call == k3C || call == BID(3, DIAMONDS) || call == BID(3, HEARTS))) {
    N(m).Shown(o).LenMin(o, 2).HonMin(s, 2).LeadOf(s);
    mcCabeMarks();
  } else if (call == k2NT && c.Conv().mWeakTwoTwoNotrumpsIsOgust()) {
    N(m).TpMin(16);
    Marks(r, 134, 162);
    r.m_Forcing = true;
  } else if (call == k2NT && c.Conv().mWeakTwoTwoNotrumpsIsGradedOgust()) {
    // Graded Ogust asks like Ogust; it carries the Ogust code so that opener answers it the same.
    N(m).TpMin(16);
    Marks(r, 134, 247);
    r.m_Forcing = true;
  } else if (call == k2NT) {
    N(m).TpMin(16);
    Marks(r, 133, 161);
    r.m_Forcing = true;
  } else if (call == PASS) {
    N(m).TpMax(15);
  } else if (call == DOUBLE) {
    Marks(r, 25, 8);
  } else if (call == REDOUBLE) {
  } else if (call == open + 16 || call == open + 32) {
    N(m).Shown(s).LenMin(s, 3);
    Marks(r, 3);
  } else if (call == open + 48) {
    N(m).Shown(s).LenMin(s, 4);
    Marks(r, 3);
  } else if (call == k3NT) {
    N(m).Shown(NOTRUMP).LenMax(o, 1).TpMin(20);
  } else if (call > open + 16 && !c.RhoBid() && s != NOTRUMP) {
    N(m).Shown(s).LenMin(s, call < k3NT ? 7 : 8).Tp(9, 12);
    Marks(r, 7);
  } else if (call > open + 16 && k.IsSuitBid()) {
    N(m).Shown(s).LenMin(s, 5).TpMin(14);
    Marks(r, 2);
  } else if (k.IsSuitBid()) {
    N(m).Shown(s).LenMin(s, 5).TpMin(14);
    Marks(r, 2);
    r.m_Forcing = true;
  }
  Finish(r, m);
}

void StrongTwoResponses(const Call& k, CMeaning& m, CEngineCallInfo& r) {
  const Ctx& c = k.c;
  const TCall call = k.call;
  const int o = k.o;
  if (call == k2NT) {
    // The negative: the tree's positive needs 8 HCP with fair suits (Old2X1), so up to 7 HCP
    // whatever the shape.
    N(m).HcpMax(7);
    Marks(r, 23, 60);
  } else if (call == c.m_openingCall + 16) {
    N(m).Shown(k.strain).LenMin(o, 3).TpMin(7);
    Marks(r, 3);
  } else if (IsPassDoubleRedouble(call)) {
  } else if (call == k3NT) {
    N(m).LenMax(o, 2).TpMin(7);
    for (int t = CLUBS; t <= SPADES; ++t)
      if (t != o) N(m).LenMax(t, 4);
    Marks(r, 8);
  } else {
    // Other bids deny three-card support and show positive values, but no length in the suit bid.
    N(m).LenMax(o, 2).TpMin(7);
  }
  Finish(r, m);
}

void TwoLevelOpening(const Call& k, CMeaning& m, CEngineCallInfo& r) {
  const Ctx& c = k.c;
  const sBiddingConventions& cv = c.Conv();
  const TCall open = c.m_openingCall;
  const bool benjamin = cv.mTwoLevelOpeningsIsBenjamin(), weakTwos = cv.mTwoLevelOpeningsIsWeakTwos();
  // The order of these tests decides between systems that can be active together. Benjamin gives
  // both 2C and 2D a meaning of their own, so they leave before the rows of the basic system are
  // tried.
  if (benjamin && (open == BID(2, CLUBS) || open == BID(2, DIAMONDS))) {
    BenjaminTwos(k, m, r);
    return;
  }
  // AcolTwos may decline a call, which then goes on to the tests below. The system functions after
  // it settle what they are given.
  if (c.Acol() && open >= BID(2, DIAMONDS) && !benjamin && AcolTwos(k, m, r)) return;
  if (c.LaMajeure() && !benjamin) {
    LaMajeureTwos(k, m, r);
    return;
  }
  const bool passedOrDoubled = c.RhoPassed() || c.RhoDoubled();
  if (open == BID(2, CLUBS) && !benjamin && cv.mResponseToStrongTwoClubsIsControlResponses() && passedOrDoubled &&
      c.ForumD()) {
    ForumDControls(k, m, r);
    return;
  }
  if (open >= BID(2, DIAMONDS) && c.ForumD() && !benjamin && !weakTwos) {
    ForumDTwos(k, m, r);
    return;
  }
  const bool structure = TwoClubStructure(c);
  // The three schemes need the steps from 2D up to be free, so they apply only when RHO passed or
  // doubled.
  if (open == BID(2, CLUBS) && passedOrDoubled && !benjamin && structure) {
    if (cv.mResponseToStrongTwoClubsIsDoubleNegativeConvention()) {
      DoubleNegativeScheme(k, m, r);
      return;
    }
    if (cv.mResponseToStrongTwoClubsIsControlResponses()) {
      ControlScheme(k, m, r);
      return;
    }
    if (cv.mResponseToStrongTwoClubsIsStepResponses()) {
      StepScheme(k, m, r);
      return;
    }
  }
  // With no scheme in force 2D is the negative, and its description stays blank because no limit
  // has been agreed for it.
  if (open == BID(2, CLUBS) && structure && k.call == BID(2, DIAMONDS)) {
    Marks(r, 23, 60);
    Finish(r, m);
    return;
  }
  const bool majorTwo = open == BID(2, HEARTS) || open == BID(2, SPADES);
  // With Benjamin or Multi only the major openings are weak twos. With weak twos as the general
  // agreement, 2C and 2D come here as well.
  if (weakTwos || ((benjamin || Multi(cv)) && majorTwo)) {
    WeakTwoResponses(k, m, r);
    return;
  }
  StrongTwoResponses(k, m, r);
}

void ThreeLevelOpening(const Call& k, CMeaning& m, CEngineCallInfo& r) {
  const Ctx& c = k.c;
  const TCall call = k.call;
  const int o = k.o, s = k.strain;
  // Openings from 4C up are read by another chart, whose result replaces r entirely.
  if (c.m_openingCall >= BID(4, CLUBS)) {
    r = c.mInterpretWithChart("Constr1", call);
    return;
  }
  if (call == PASS || call == REDOUBLE) return;
  if (call == DOUBLE) {
    Marks(r, 25, 8);
    return;
  }
  // Must precede the general raise: game in a major may be bid on two cards opposite a preempt,
  // other raises need three.
  if (call == BID(4, o) && o >= HEARTS) {
    N(m).LenMin(o, 2).Shown(o);
    Marks(r, 3);
  } else if (s == o) {
    N(m).Shown(o).LenMin(o, 3);
    Marks(r, 3);
  } else if (call == k3NT) {
    N(m).HcpMin(16).Shown(NOTRUMP);
    if (o >= HEARTS) N(m).LenMax(o, 2);
    for (int t = CLUBS; t <= SPADES; ++t)
      if (t != o) N(m).StopMin(t, c.RhoBidSuit() && t == c.RhoStrain() ? 2 : 1);
    Marks(r, 8);
  } else if (k.IsSuitBid() && call == c.Cheapest(s) && call < k3NT) {
    // A new suit at the three level: a good suit of six cards and a strong hand; partner answers.
    N(m).Shown(s).LenMin(s, 6).LenMax(o, 2).HcpMin(16);
    Marks(r, 2);
    r.m_Forcing = true;
  } else if (k.IsSuitBid()) {
    N(m).Shown(s).LenMin(s, 7).LenMax(o, 2);
    Marks(r, 2);
  }
  Finish(r, m);
}

// ---------------------------------------------------------------------------------------------
// One-level openings: conventional major raises and the responses after a double

bool RoboAndBergen(const Call& k, CMeaning& m, CEngineCallInfo& r) {
  const Ctx& c = k.c;
  const sBiddingConventions& cv = c.Conv();
  const TCall call = k.call, open = c.m_openingCall;
  const int o = k.o, s = k.strain;
  const bool major = open == BID(1, HEARTS) || open == BID(1, SPADES);
  if (!major) return false;
  if (cv.mRoboVivazeMajorRaisesIsOn()) {
    // In this scheme the single raise is the weak one, up to 6 HCP, and the jump to three shows 7
    // to 9. Both are tested before any look at RHO's call, so they also hold after a double.
    if (call == c.m_call2 + 16) {
      N(m).LenMin(s, 3).Hcp(0, 6).Shown(s);
      Marks(r, 3);
      Finish(r, m);
      return true;
    }
    if (call == c.m_call2 + 32) {
      N(m).LenMin(s, 3).Shown(s).Hcp(7, 9);
      Marks(r, 3);
      Finish(r, m);
      return true;
    }
  }
  const bool rho1S = c.m_call1 == BID(1, SPADES);
  // Bergen is played after a pass or a 1S overcall, but not after 1S when Eastern cue-bids are
  // agreed. A false return from here or from the final branch changes nothing in m or r.
  if (!c.Bergen() || !(c.RhoPassed() || rho1S) || (rho1S && cv.mOpponentsSuitCuebiddingIsEasternCuebids()))
    return false;
  const bool inverted = cv.mOneMajorThreeMajorIsInvertedBergenRaises();
  auto bergen = [&](int conv) {
    Marks(r, 91, conv);
    r.m_Alert = true;
  };
  if (call == open + 16) {
    N(m).Shown(s).Tp(6, 9).LenIs(o, 3);
    Marks(r, 3);
  } else if (call == k3NT) {
    N(m).Shown(NOTRUMP);
    for (int t = CLUBS; t <= SPADES; ++t)
      if (t != o) N(m).Len(t, 2, 5);
    N(m).LenIs(o, 3).Tp(13, 16);
    bergen(267);
  } else if (call == k2NT) {
    // The bid is a forcing raise, so the mark goes to the major and notrump is cleared.
    N(m).Shown(o).Shown(NOTRUMP, false).LenMin(o, 4).TpMin(13);
    Marks(r, 3, 58);
    r.m_Alert = true;
    r.m_GameForcing = true;
  } else if (call == open + 32) {
    N(m).Shown(o).LenIs(o, 4).TpMax(6);
    bergen(117);
  } else if (call == k3C) {
    N(m).Shown(o);
    // The plain and inverted forms exchange 3C and 3D. Plain, 3C shows 7 to 9 with exactly four
    // trumps and 3D 10 to 12; inverted, the two are the other way round.
    if (inverted)
      N(m).LenMin(o, 4).Tp(10, 12);
    else
      N(m).LenIs(o, 4).Tp(7, 9);
    bergen(117);
  } else if (call == BID(3, DIAMONDS)) {
    N(m).Shown(o);
    if (inverted)
      N(m).LenIs(o, 4).Tp(7, 9);
    else
      N(m).LenMin(o, 4).Tp(10, 12);
    bergen(117);
  } else if (call == BID(3, HEARTS) && open == BID(1, SPADES) && !cv.mSplintersIsOn()) {
    N(m).Shown(o).LenMin(o, 4).TpMin(13);
    bergen(129);
  } else if (call == open + 48) {
    N(m).Shown(o).LenMin(o, 5).TpMax(9);
  } else {
    return false;
  }
  Finish(r, m);
  return true;
}

void AfterDouble(const Call& k, CMeaning& m, CEngineCallInfo& r) {
  const Ctx& c = k.c;
  const sBiddingConventions& cv = c.Conv();
  const TCall call = k.call;
  const int o = k.o, s = k.strain, level = k.level;
  if (call == REDOUBLE) {
    // For a minor the cap keeps the pair below an eight-card fit: opposite three cards, 7 - 3 = 4.
    // Together with the caps on the majors it leaves hands that would rather defend than raise or
    // bid a suit.
    N(m).HcpMin(10).LenMax(o, IsMinor(o) ? 7 - c.PartnerMinLen(o) : 3);
    for (int t = o + 1; t <= SPADES; ++t)
      if (t >= HEARTS) N(m).LenMax(t, 3);
    if (o == CLUBS) N(m).LenMax(DIAMONDS, 4);
    Marks(r, 27, 43);
  } else if (call == PASS) {
    N(m).TpMax(9).HcpMax(9);
  } else if (s == o && IsMinor(o)) {
    // Marks comes before the branches because it clears the description, which the inverted raises
    // then fill in.
    Marks(r, 3);
    N(m).LenMin(s, 5).Shown(s);
    const bool inverted = cv.mOneMinorThreeMinorIsInvertedRaises();
    if (inverted && level == 2) {
      N(m).TpMin(10);
      r.m_Forcing = true;
      r.m_Description = 85;
      r.m_Alert = true;
    } else if (inverted && level == 3) {
      N(m).Tp(2, 9);
      r.m_Description = 86;
      r.m_Alert = true;
    } else if (level == 2) {
      // The natural single raise lowers the five-card minimum set above to four.
      N(m).Tp(6, 10).LenMin(s, 4);
    } else if (level == 3) {
      N(m).Tp(10, 13);
    } else if (level == 5) {
      N(m).TpMin(14);
    }
  } else if (s == o) {
    N(m).LenMin(s, 3).Shown(s);
    Marks(r, 3);
    const bool truscott = cv.mTruscott2NTConventionIsOn(), limit = cv.mOneMajorThreeMajorIsLimitRaises();
    if (level == 2) {
      // With artificial minors the constructive raises go through 2C and 2D, so the direct raise
      // is left with the weak hands, 2 to 6 HCP.
      if (cv.mArtificialMinorsAfterDoubleIsOn()) {
        r.m_Alert = true;
        r.m_Description = 118;
        N(m).Hcp(2, 6).TpMax(7);
      } else {
        N(m).Tp(6, 10);
      }
    } else if (level == 3) {
      // The strong raises have moved to 2NT when Truscott is on, so jumps in the suit become weak
      // and length decides: four trumps for three, five for game. Without it, limit raises put 10
      // to 12 at the three level and 13 or more at the four level, and forcing raises the reverse.
      if (truscott)
        N(m).LenIs(s, 4).Tp(4, 7);
      else if (limit)
        N(m).Tp(10, 12);
      else
        N(m).TpMin(13);
    } else if (level == 4) {
      if (truscott)
        N(m).LenMin(s, 5).TpMax(9);
      else if (limit)
        N(m).TpMin(13);
      else
        N(m).Tp(10, 12).LenMin(s, 4);
    }
  } else if (call == k2NT && cv.mTruscott2NTConventionIsOn() && o >= HEARTS) {
    N(m).Shown(o).TpMin(10).LenMin(o, 4);
    Marks(r, 128, 106);
    r.m_Forcing = true;
    r.m_Alert = true;
  } else if (k.IsNotrump() && level <= 3) {
    // A major that ranks above the opening suit could have been bid, so it is capped at three; the
    // other suits may have five. After 1D that caps both majors, after 1H only spades.
    for (int t = CLUBS; t <= SPADES; ++t) N(m).Len(t, 2, t >= HEARTS && t > o ? 3 : 5);
    N(m).Shown(NOTRUMP);
    if (level == 1)
      N(m).Tp(7, 10).HcpMin(6);
    else if (level == 2)
      N(m).HcpMin(16).TpMin(16);
    else
      N(m).Hcp(13, 15).Tp(13, 15);
    Marks(r, 8);
  } else if (k.IsSuitBid() && call > c.m_call2 + 16 && call < c.m_call2 + 32) {
    N(m).Shown(s).LenMin(s, 6).Tp(2, 7).Hcp(2, 6).SuitHcpMin(s, 2).LenMax(o, 2);
    Marks(r, 228, 53);
  } else if (k.IsSuitBid()) {
    N(m).Shown(s);
    Marks(r, 2);
    const bool artificial = cv.mArtificialMinorsAfterDoubleIsOn() && c.PartnerOpenedMajor();
    if (level == 1) {
      N(m).LenMin(s, 4).TpMin(6);
    } else if (level == 2 && artificial && call == BID(2, CLUBS)) {
      Marks(r, 3, 224);
      r.m_Alert = true;
      N(m).Hcp(7, 9).LenIs(o, 3).TpMax(10).Shown(o);
    } else if (level == 2 && artificial && call == BID(2, DIAMONDS)) {
      Marks(r, 3, 224);
      r.m_Alert = true;
      N(m).Hcp(7, 9).Len(o, 4, 5).TpMax(10).Shown(o);
    } else if (level == 2) {
      N(m).LenMin(s, 5).TpMin(10);
    }
  }
  Finish(r, m);
}

// ---------------------------------------------------------------------------------------------
// Cue-bids, inverted minor raises and the two-suited overcalls

bool RhoLowSuit(const Ctx& c) {
  // A suit up to 2S other than partner's. RHO's bid in partner's own suit is excluded, as it would
  // not be a suit to stop or to cue-bid.
  return c.RhoBidSuit() && c.m_call1 <= BID(2, SPADES) && c.RhoStrain() != c.m_openingStrain;
}

bool CueBidsAndMinorRaises(const Call& k, CMeaning& m, CEngineCallInfo& r) {
  const Ctx& c = k.c;
  const sBiddingConventions& cv = c.Conv();
  const TCall call = k.call, open = c.m_openingCall;
  const int o = k.o, s = k.strain;
  const bool eastern = cv.mOpponentsSuitCuebiddingIsEasternCuebids();
  auto gfAlert = [&](int code, int conv) {
    Marks(r, code, conv);
    r.m_Alert = true;
    r.m_GameForcing = true;
  };
  if (eastern && RhoLowSuit(c) && call == c.m_call1 + 16) {
    N(m).HcpMin(12).TpMin(13);
    // Balanced in all suits, the opening suit included, so no fit is promised.
    for (int t = CLUBS; t <= SPADES; ++t) N(m).Len(t, 2, 5);
    gfAlert(151, 186);
  } else if (call == k3NT && (open == BID(1, HEARTS) || open == BID(1, SPADES)) && RhoLowSuit(c) && eastern) {
    N(m).TpMin(13).Shown(o);
    for (int t = CLUBS; t <= SPADES; ++t) N(m).Len(t, 2, 5);
    // Follows the loop on purpose: the loop gives each suit 2 to 5 cards, and the opening suit
    // needs its minimum raised to three. The bid is a raise although it sounds like notrump.
    N(m).LenMin(o, 3);
    gfAlert(157, 188);
  } else if (cv.mOpponentsSuitCuebiddingIsWesternCuebids() && RhoLowSuit(c) && call == c.m_call1 + 16) {
    // The cap on the opening suit denies a major fit: opposite five cards, 7 - 5 = 2. For a minor
    // the sum may reach eight. The loop skips the opening suit so that this bound survives.
    N(m).HcpMin(12).TpMin(13).Len(o, 1, (o >= HEARTS ? 7 : 8) - c.PartnerMinLen(o));
    for (int t = CLUBS; t <= SPADES; ++t)
      if (t != o) N(m).Len(t, 2, 5);
    gfAlert(152, 187);
  } else if (cv.mInvitationalThreeLevelJumpsIsOn() && call >= k3C && call <= BID(3, HEARTS) && call < open + 32 &&
             c.RhoPassed()) {
    N(m).Shown(s).LenMin(s, 6).SuitHcpMin(s, 5).HonMin(s, 3).Tp(11, 12).HcpMin(10).LenMax(o, 2);
    Marks(r, 231, 249);
    r.m_Alert = true;
  } else if (cv.mOneMinorThreeMinorIsInvertedRaises() && IsMinor(o) &&
             (c.RhoPassed() || (c.RhoBid() && c.m_call1 <= BID(1, SPADES))) &&
             (call == open + 16 || call == open + 32)) {
    // The lower raise is the strong one, from 10 total points with four trumps; the jump shows 6
    // to 9 with five. Both deny a four-card major, which would be bid first.
    if (call == open + 16) {
      N(m).LenMin(o, 4).TpMin(10);
      Marks(r, 3, 85);
    } else {
      N(m).LenMin(o, 5).Tp(6, 9);
      Marks(r, 3, 86);
    }
    N(m).LenMax(HEARTS, 3).LenMax(SPADES, 3);
    r.m_Alert = true;
  } else {
    return false;
  }
  Finish(r, m);
  return true;
}

bool InvisibleCuebids(const Call& k, CMeaning& m, CEngineCallInfo& r) {
  const Ctx& c = k.c;
  const TCall call = k.call;
  const int o = k.o, s = k.strain, plo = c.PartnerMinLen(o);
  const int code = c.m_code1;
  if (!c.Conv().mTwoSuiterDefenseIsInvisibleCuebids() || !(code == 22 || code == 75 || code == 74 || code == 80))
    return false;
  const CMeaning& rho = c.mShownHand(c.m_rho);
  int n = 0, s1 = -1, s2 = -1, u = -1;
  // Collects the suits in which RHO has promised four cards or more, in rising order, and keeps in
  // u a suit that is neither his nor partner's. After 1S and a bid showing both minors, n is 2, s1
  // clubs, s2 diamonds and u hearts.
  for (int t = CLUBS; t <= SPADES; ++t) {
    if (rho.m_Length[t].min >= 4) {
      ++n;
      (s1 < 0 ? s1 : s2) = t;
    } else if (t != o) {
      u = t;
    }
  }
  // The counts are tested first, since s1 and s2 stay at -1 while no suit has been found and could
  // not index the cheapest bids.
  if ((n >= 1 && call == c.Cheapest(s1) + 16) || (n == 2 && call == c.Cheapest(s2) + 16)) {
    N(m).Shown(o).LenMin(o, 8 - plo).TpMin(IsMinor(o) && s > o ? 15 : 13);
    if (k.IsSuitBid()) N(m).LenMax(s, 1);
    Marks(r, 50);
    r.m_Alert = true;
  } else if (n >= 1 && call == c.Cheapest(s1)) {
    N(m).Shown(o).LenMin(o, 8 - plo).TpMin(10);
    Marks(r, 100, 127);
    r.m_Forcing = true;
    r.m_Alert = true;
  } else if (call == c.Cheapest(o) + 16) {
    // The jump raise promises ten trumps together and the simple raise eight or nine. Opposite
    // five cards that is five against three or four, with the same points.
    N(m).Shown(o).LenMin(o, 10 - plo).Tp(6, 9);
    Marks(r, 3);
  } else if (call == c.Cheapest(o)) {
    N(m).Shown(o).Len(o, 8 - plo, 9 - plo).Tp(6, 9);
    Marks(r, 3);
  } else if (call == PASS) {
    N(m).HcpMax(9);
  } else {
    // Reaching this point means no raise was chosen, so the pair has at most seven trumps. Each
    // case below builds on this bound, and a 1NT bid takes it along to the later cases.
    N(m).LenMax(o, 7 - plo);
    if (n == 2 && call == c.Cheapest(s2) && u >= 0) {
      N(m).Shown(u).LenMin(u, 5).HcpMin(10);
      Marks(r, 100, 127);
      r.m_Forcing = true;
      r.m_Alert = true;
    } else if (call == k2NT || call == k3NT) {
      N(m).Shown(NOTRUMP);
      if (n == 2 && u >= 0) N(m).LenMax(u, 4);
      if (call == k2NT)
        N(m).Hcp(10, 12);
      else
        N(m).HcpMin(13);
      Marks(r, 8);
    } else if (call == DOUBLE) {
      if (n == 2 && u >= 0) N(m).LenMax(u, 4);
      N(m).HcpMin(10);
    } else if (k.IsSuitBid()) {
      N(m).HcpMax(9).TpMin(6).Shown(s).LenMin(s, call == c.Cheapest(s) ? 6 : 7);
      Marks(r, 2);
    } else {
      return false;
    }
  }
  Finish(r, m);
  return true;
}

bool UnusualOverUnusual(const Call& k, CMeaning& m, CEngineCallInfo& r) {
  const Ctx& c = k.c;
  const TCall call = k.call, open = c.m_openingCall;
  const int o = k.o, plo = c.PartnerMinLen(o);
  if (!c.Conv().mTwoSuiterDefenseIsUnusualOverUnusualConvention() ||
      !(open == BID(1, HEARTS) || open == BID(1, SPADES)) || c.m_call1 != k2NT || c.m_code1 != 22)
    return false;
  // In partner's suit the length is what brings the pair to eight cards; in another suit it is the
  // length given by the caller.
  auto suitShown = [&](int s, int tp, int tpHi, int otherLen) {
    N(m).Shown(s).Tp(tp, tpHi);
    if (s == o)
      N(m).LenMin(o, 8 - plo);
    else
      N(m).LenMin(s, otherLen);
    Marks(r, s == o ? 3 : 2);
  };
  if (call == PASS) {
    N(m).TpMax(12);
  } else if (call == DOUBLE) {
    N(m).TpMin(13).LenMax(o, 7 - plo).LenMax(OtherMajor(o), 4);
  } else if (call == k3C || call == BID(3, DIAMONDS)) {
    // The minors stand for the majors in order, clubs for hearts and diamonds for spades, with 10
    // to 12 points. Bidding the major itself shows only 6 to 9.
    suitShown(call == k3C ? HEARTS : SPADES, 10, 12, 5);
    r.m_Description = 126;
    r.m_Alert = true;
  } else if (call == BID(3, HEARTS) || call == k3S) {
    suitShown(k.strain, 6, 9, 5);
    r.m_Alert = true;
  } else if (k.level == 4 && k.IsSuitBid()) {
    suitShown(k.strain, 13, 37, 7);
  }
  Finish(r, m);
  return true;
}

// ---------------------------------------------------------------------------------------------
// Doubles of RHO's bid, passed-hand Drury

bool DoublesAndDrury(const Call& k, CMeaning& m, CEngineCallInfo& r) {
  const Ctx& c = k.c;
  const sBiddingConventions& cv = c.Conv();
  const TCall call = k.call;
  const int o = k.o;
  if (call == DOUBLE && c.RhoBid()) {
    const int code = c.m_code1;
    // Two-suited overcalls and notrump bids are left out, so a double of those shows only values.
    const bool negative = cv.mNegativeDoublesIsOn() && c.m_call1 <= cv.mNegativeDoubleLimitCall() &&
                          c.RhoStrain() <= SPADES && !(code == 22 || code == 75 || code == 74 || code == 80);
    // Spades have been bid and hearts not, so the double promises hearts alone, from 7 points. It
    // comes before the system tests and holds for Forum D as well.
    if (negative && c.RhoStrain() == SPADES && c.m_openingCall != BID(1, HEARTS)) {
      N(m).Shown(HEARTS).LenMin(HEARTS, 4).TpMin(7);
      Marks(r, 26, 54);
      r.m_Forcing = true;
    } else if (negative && !c.ForumD() && c.LaMajeure() && c.m_call1 == BID(1, DIAMONDS)) {
      N(m).HcpMin(6).LenIs(HEARTS, 4);
      Marks(r, 26, 54);
    } else if (negative && !c.ForumD() && c.LaMajeure() && c.m_call1 == BID(1, HEARTS)) {
      N(m).HcpMin(6).LenIs(SPADES, 4);
      Marks(r, 26, 54);
    } else if (negative && !c.ForumD()) {
      // When both majors have been bid, the double shows both minors.
      if (!c.Unbid(HEARTS) && !c.Unbid(SPADES)) N(m).LenMin(DIAMONDS, 4).LenMin(CLUBS, 4);
      if (c.m_call1 > k1NT)
        for (int t = CLUBS; t <= SPADES; ++t)
          if (c.Unbid(t)) N(m).LenMin(t, 4);
      // After the loop, so that four cards exactly replace its open minimum. After 1D and 1H the
      // double shows just four spades; with five, 1S would be bid.
      for (int t : {HEARTS, SPADES})
        if (c.Unbid(t)) N(m).LenIs(t, 4);
      N(m).TpMin(c.m_call1 <= BID(2, DIAMONDS) ? 8 : 11);
      Marks(r, 26, 54);
      r.m_Forcing = true;
    } else {
      N(m).HcpMin(8);
      Marks(r, 25, 8);
    }
    Finish(r, m);
    return true;
  }
  if (c.PassedHand() && o >= HEARTS && c.RhoPassed() && (call == BID(2, CLUBS) || call == BID(2, DIAMONDS))) {
    const bool twoWay = cv.mPassedHandResponsesIsTwoWayReverseDrury();
    // In the two-way form the bid tells the trump length, three for 2C and four or more for 2D.
    // The other forms use only 2C and leave the length open; a natural 2D falls through untouched.
    if (twoWay && call == BID(2, CLUBS)) {
      N(m).TpMin(10).LenIs(o, 3).Shown(o);
      Marks(r, 214, 250);
    } else if (twoWay) {
      N(m).TpMin(10).LenMin(o, 4).Shown(o);
      Marks(r, 214, 251);
    } else if (cv.mPassedHandResponsesIsReverseDruryConvention() && call == BID(2, CLUBS)) {
      N(m).TpMin(10);
      Marks(r, 47, 55);
    } else if (cv.mPassedHandResponsesIsDruryConvention() && call == BID(2, CLUBS)) {
      N(m).TpMin(10);
      Marks(r, 44, 56);
    } else {
      return false;
    }
    r.m_Alert = true;
    Finish(r, m);
    return true;
  }
  return false;
}

// ---------------------------------------------------------------------------------------------
// Notrump responses and the pass after an overcall

bool NotrumpResponses(const Call& k, CMeaning& m, CEngineCallInfo& r, std::vector<int>* codes) {
  const Ctx& c = k.c;
  const sBiddingConventions& cv = c.Conv();
  const TCall call = k.call, open = c.m_openingCall;
  const int o = k.o;
  const bool majorOpening1 = open == BID(1, HEARTS) || open == BID(1, SPADES);
  // Done for suit bids too, though they are not settled here: RaisesAndCueBids and NewSuits rely
  // on this mark and clear it only where the bid is artificial.
  if (k.IsBid()) N(m).Shown(k.strain);
  // Only a pass over RHO's bid gets this far, and it is left without limits.
  if (call == PASS) {
    Finish(r, m);
    return true;
  }
  const bool acol = c.Acol(), forumD = c.ForumD(), laMajeure = c.LaMajeure();
  if (call == k1NT) {
    const bool forcing = cv.mOneMajorOneNotrumpIsForcing1NT(), semi = cv.mOneMajorOneNotrumpIsSemiforcing1NT();
    // By a passed hand only the forcing agreement applies, and then the 1NT is semi-forcing.
    if ((c.PassedHand() ? forcing : (forcing || semi)) && !acol && majorOpening1 && c.RhoPassed()) {
      if (c.m_ourProfile->mSpecialCodeIs(61)) AddIfAbsent(codes, 61);
      N(m).Tp(6, 12).LenMax(o, 3);
      // Four spades would be bid at the one level over 1H.
      if (open == BID(1, HEARTS)) N(m).LenMax(SPADES, 3);
      r.m_EngineCode = 29;
      r.m_Forcing = true;
      if (semi || c.PassedHand()) {
        r.m_Description = 192;
        r.m_Announcement = 5;
      } else {
        r.m_Description = 57;
        r.m_Announcement = 4;
      }
      Finish(r, m);
      return true;
    }
    N(m).Hcp(6, acol ? 9 : 10);
    const int from = c.m_lowestLegalBid & 15;
    // Suits from the lowest legal bid upwards were available at the one level, so 1NT denies four
    // cards in them. After 1D and a pass the lowest bid is 1H, hence at most three hearts and
    // three spades.
    if (c.m_lowestLegalBid < k1NT)
      for (int t = from; t <= SPADES; ++t) N(m).LenMax(t, 3);
    // Four hearts would have made a negative double.
    if (c.m_call1 == BID(1, SPADES) && cv.mNegativeDoublesIsOn()) N(m).LenMax(HEARTS, 3);
    if (IsMinor(o))
      N(m).LenMax(o, c.RhoPassed() ? 5 : 4);
    else
      N(m).LenMax(o, 2);
    // The weak 1NT, the last resort below the values of a two-level bid, holds any shape: a long
    // minor or a six-card major that cannot be bid, a void in partner's suit, long support for
    // partner's minor.
    CMeaning anyShape = m;
    if (c.RhoBidSuit()) N(anyShape).StopMin(c.RhoStrain(), 1);
    // This copy was taken before the balanced minimums below, so it already admits short suits;
    // here the cap on partner's minor is lifted as well.
    if (IsMinor(o)) anyShape.m_Length[o].max = 13;  // inverted raises leave the weak raise to it
    if (acol && !IsMinor(o)) anyShape.m_Length[o].max = 3;  // the raise takes four trumps
    if (laMajeure && open == BID(1, CLUBS) && c.RhoPassed()) {
      N(m).Len(CLUBS, 3, 4).Len(DIAMONDS, 3, 4).Len(HEARTS, 2, 3).Len(SPADES, 2, 3).Hcp(8, 10);
    } else if (forumD && open == BID(1, CLUBS) && c.RhoPassed()) {
      N(m).LenMax(SPADES, 3).LenMax(HEARTS, 3).Tp(8, 10);
      for (int t = CLUBS; t <= SPADES; ++t) N(m).LenMin(t, 2);
    } else {
      for (int t = CLUBS; t <= SPADES; ++t) {
        if (t == o)
          N(m).LenMin(t, 1);
        else if (c.RhoBidSuit() && t == c.RhoStrain())
          N(m).LenMin(t, 2);
        else {
          N(m).LenMin(t, 2);
          // A maximum of 13 means that no cap was set above. Caps already made, such as three
          // cards in a major, must not be widened to five.
          if (m.m_Length[t].max == 13) N(m).LenMax(t, 5);
        }
      }
    }
    if (c.RhoBidSuit()) N(m).StopMin(c.RhoStrain(), 1);
    Marks(r, 8);
    Finish(r, m);
    r.mOr(anyShape);
    return true;
  }
  // The cap on partner's major comes last, because the first statement has just given it up to
  // three cards.
  auto majorsTwoThree = [&] {
    N(m).Len(HEARTS, 2, 3).Len(SPADES, 2, 3);
    if (o >= HEARTS) N(m).LenMax(o, 2);
  };
  const bool rhoOppSuit = c.RhoBidSuit() && c.m_opponentSuits[c.RhoStrain()];
  if (call == k2NT) {
    // A raise in disguise, so the notrump mark set on entry is exchanged for the major.
    if (cv.mJacoby2NTConventionIsOn() && o >= HEARTS && c.RhoPassed()) {
      N(m).TpMin(13).LenMin(o, 4).Shown(NOTRUMP, false).Shown(o);
      Marks(r, 3, 58);
      r.m_GameForcing = true;
    } else if (acol) {
      N(m).Hcp(11, 12);
      Marks(r, 8);
    } else if (forumD || laMajeure) {
      const int minorMax = forumD ? 5 : 4;
      N(m).Hcp(11, 12).Len(CLUBS, 2, minorMax).Len(DIAMONDS, 2, minorMax);
      majorsTwoThree();
      Marks(r, 8);
    } else {
      // Without the invitational agreement an unpassed hand's 2NT over a pass shows 13 to 15 and
      // forces to game. This is why 3NT below starts at 16 in that position.
      if (cv.mOneMinorTwoNotrumpIsInvitationalJumpTo2NT()) {
        N(m).Hcp(10, 12).TpMax(13);
      } else if (!c.PassedHand() && c.RhoPassed()) {
        N(m).Hcp(13, 15);
        r.m_GameForcing = true;
      } else {
        N(m).Hcp(11, 12);
      }
      // Five cards may be held in partner's minor.
      for (int t = CLUBS; t <= SPADES; ++t) N(m).Len(t, 2, t >= HEARTS && t > o ? 3 : t == o && o <= DIAMONDS ? 5 : 4);
      // Over a major opening the loop has allowed four cards in partner's suit; this cuts it to
      // two, as three would raise.
      if (o >= HEARTS) N(m).LenMax(o, 2);
      if (rhoOppSuit) N(m).StopMin(c.RhoStrain(), 2);
      Marks(r, 8);
    }
    Finish(r, m);
    return true;
  }
  if (call == k3NT) {
    if (acol) {
      N(m).Hcp(13, 15);
    } else if (forumD || laMajeure) {
      const int minorMax = forumD ? 5 : 4;
      N(m).Hcp(13, forumD ? 14 : 15).Len(CLUBS, 2, minorMax).Len(DIAMONDS, 2, minorMax);
      majorsTwoThree();
    } else if (c.RhoPassed()) {
      N(m).Hcp(16, 18);
      for (int t = CLUBS; t <= SPADES; ++t) N(m).Len(t, 3, 4);
      // The loop asks for three cards in each suit, and partner's major is then allowed to be a
      // doubleton.
      if (o >= HEARTS) N(m).Len(o, 2, 4);
    } else {
      N(m).Hcp(13, 16);
      for (int t = CLUBS; t <= SPADES; ++t) N(m).LenMin(t, 2);
      if (o >= HEARTS) N(m).LenMax(o, 2);
      if (rhoOppSuit) N(m).StopMin(c.RhoStrain(), 2);
    }
    Marks(r, 8);
    Finish(r, m);
    return true;
  }
  return false;
}

// ---------------------------------------------------------------------------------------------
// Raises of the opening suit and bids in RHO's suit

bool NaturalLowOvercall(const Ctx& c) {
  if (!c.RhoBidSuit() || c.m_call1 >= BID(2, c.m_openingStrain)) return false;
  // The last entry in the list is RHO's call. Its shown strain must equal the suit bid, which
  // rules out artificial overcalls.
  return (*c.m_meanings)[c.m_callCount - 1].mGetOnlyShownStrain() == c.RhoStrain();
}

bool RaisesAndCueBids(const Call& k, CMeaning& m, CEngineCallInfo& r) {
  const Ctx& c = k.c;
  const sBiddingConventions& cv = c.Conv();
  const TCall call = k.call, open = c.m_openingCall;
  const int o = k.o, s = k.strain;
  const bool lrPlus = cv.mOpponentsSuitCuebiddingIsLimitRaisePlus();
  const bool acol = c.Acol(), laMajeure = c.LaMajeure(), forumD = c.ForumD();
  if (k.IsSuitBid() && s == o) {
    Marks(r, 3);
    // With the cue-bid taking the hands from 10 points, jump raises are free to be weak: exactly
    // four trumps up to 8 points for three, four or more up to 12 for game.
    if (o >= HEARTS && NaturalLowOvercall(c) && lrPlus) {
      if (call == open + 32) {
        N(m).Tp(3, 8).LenIs(o, 4).Shown(o);
        Marks(r, 165, 42);
        Finish(r, m);
        return true;
      }
      if (call == open + 48) {
        N(m).Tp(3, 12).LenMin(o, 4).Shown(o);
        Marks(r, 3, 42);
        Finish(r, m);
        return true;
      }
    }
    // Counts levels from the cheapest raise, which is 1. With 2H (34) the cheapest, 3H (50) gives
    // (50 - 34) / 16 + 1 = 2.
    const int j = (call - c.Cheapest(s)) / 16 + 1;
    // Over the opponents' bid the constructive chart's sign-off raises once from 4 total points.
    if (j == 1 && !c.RhoPassed()) m.m_TP.min = std::min(m.m_TP.min, 4);
    if (o >= HEARTS) {
      if (j == 1) {
        N(m).LenMin(o, acol ? 4 : 3).TpMax(10);
      } else if (j == 2) {
        if (acol)
          N(m).LenMin(o, 4).Tp(10, 12);
        else if (c.m_call1 > BID(2, o))
          N(m).LenMin(o, 3).TpMin(10);
        else if (cv.mOneMajorThreeMajorIsLimitRaises()) {
          // Over an overcall the raise is made from combined 22 up to one point short of game:
          // 10 to 13 total points opposite an opening read from 12.
          N(m).LenMin(o, 3).Tp(10, c.RhoPassed() ? 12 : 13);
          r.m_Description = 59;
        } else if (laMajeure || forumD)
          N(m).Tp(11, 12).LenMin(o, forumD ? 4 : 3);
        else if (!c.PassedHand() && c.RhoPassed()) {
          N(m).Tp(13, 15).LenMin(o, 3);
          r.m_GameForcing = true;
        } else
          N(m).Tp(10, 13).LenMin(o, 3);
      } else if (j == 3) {
        if (laMajeure)
          N(m).LenMin(o, 3).Tp(13, 15).HcpMax(12);
        else if (acol || forumD)
          N(m).LenMin(o, 4).Tp(13, 14);
        else if (c.RhoPassed())
          N(m).LenMin(o, 5).Tp(6, 12);
        else {
          // Over their bid game is bid on five trumps and a weak hand, on four from 10 total
          // points, on three from 12.
          CMeaning five = m, three = m;
          N(m).LenMin(o, 4).TpMin(10);
          N(five).LenMin(o, 5).TpMax(12).HcpMax(10);
          N(three).LenMin(o, 3).TpMin(12);
          Finish(r, m);
          r.mOr(five);
          r.mOr(three);
          return true;
        }
      }
    } else {
      if (j == 1)
        N(m).LenMin(o, 4).TpMax(10);
      // The last resort of the one-level responses jumps with four trumps too.
      else if (j == 2 && (laMajeure || forumD))
        N(m).LenMin(o, 4).Tp(11, 12);
      else if (j == 2)  // from 11: the last resort of the one-level responses raises with five trumps
        N(m).LenMin(o, 4).Tp(11, 16);
      else if (j == 3 && laMajeure)
        N(m).LenMin(o, 7).HcpMax(12).TpMin(13);
      else
        N(m).TpMin(12).LenMin(o, 5);
    }
    Finish(r, m);
    return true;
  }
  if (c.RhoBidSuit() && k.IsSuitBid() && s == c.RhoStrain()) {
    if (laMajeure) {
      // The bid does not show RHO's suit, so the mark made in NotrumpResponses is cleared in all
      // three readings.
      N(m).Hcp(11, 15).Shown(s, false).LenMax(o, 5);
      for (int t = CLUBS; t <= SPADES; ++t)
        if (t != o && t != s) N(m).Len(t, 2, IsMinor(t) ? 4 : 3);
      Marks(r, 9, 107);
      r.m_Forcing = true;
    } else if (NaturalLowOvercall(c) && lrPlus) {
      N(m).Shown(o).TpMin(10).LenMin(o, 3).Shown(s, false);
      Marks(r, 121, 151);
      r.m_Forcing = true;
    } else {
      N(m).TpMin(13).Shown(s, false);
      Marks(r, 9, 6);
      r.m_GameForcing = true;
    }
    Finish(r, m);
    return true;
  }
  return false;
}

// ---------------------------------------------------------------------------------------------
// New suits over a one-level opening

void NewSuits(const Call& k, CMeaning& m, CEngineCallInfo& r) {
  // Last in the chain, so each path has to set a meaning; nothing follows that could.
  const Ctx& c = k.c;
  const sBiddingConventions& cv = c.Conv();
  const TCall call = k.call, open = c.m_openingCall;
  const int o = k.o, s = k.strain;
  const bool laMajeure = c.LaMajeure();
  const bool flag = c.m_ourProfile->m_tableModeFlag;
  if (!k.IsSuitBid()) {
    // No row reads a notrump bid here (a 5NT that is the cheapest notrump bid): it shows only
    // the values of any response.
    Finish(r, m);
    return;
  }
  // The code is set directly, not through Marks, so that the two-over-one description made by
  // InterpretRespSuit survives.
  r.m_EngineCode = 2;
  r.m_Forcing = call < k4H;
  // InterpretJumpResponse has settled most jumps. The ones it leaves for Bergen can still arrive
  // here, such as 3H over 1S when splinters are on.
  if (call >= c.m_lowestLegalBid + 16) {
    if (cv.mJumpShiftsIsWeakJumpShifts() || (c.PassedHand() && cv.mPassedHandWeakJumpShiftsIsOn())) {
      N(m).HonMin(s, 2).SuitHcpMin(s, 2).Len(s, 6, 7).Hcp(2, 5).TpMax(7);
      Marks(r, 228, 53);
      r.m_Forcing = false;
      r.m_Alert = c.RhoPassed();
    } else if (cv.mJumpShiftsIsSolowayJumpShifts()) {
      r.m_EngineCode = 229;
      r.m_GameForcing = true;
      // The base already has the floor of 6 total points, and the balanced hand is not asked for 5
      // HCP in the suit.
      SolowayMeanings(m, o, s, r, false);
      return;
    } else if (laMajeure && !c.PassedHand()) {
      N(m).LenMin(s, 5).HcpMin(13).TpMin(17);
      r.m_EngineCode = 230;
      r.m_GameForcing = true;
    } else if (laMajeure) {
      N(m).TpMin(12).LenMin(s, IsMinor(s) ? 3 : 5);
      if (o >= HEARTS) N(m).LenMin(o, 3);
      r.m_EngineCode = 230;
    } else if (!c.PassedHand()) {
      N(m).TpMin(17).LenMin(s, 6);
      r.m_EngineCode = 230;
      r.m_GameForcing = true;
    } else {
      N(m).TpMin(13).LenMin(s, IsMinor(s) ? 6 : 5);
      r.m_EngineCode = 230;
    }
    Finish(r, m);
    return;
  }
  // No test of RHO's call is needed here, since the zone is looked at only after the branch for
  // his bids.
  const bool twoOverOneZone = c.TwoOverOne() && (open == BID(1, HEARTS) || open == BID(1, SPADES)) && s < o &&
                              call >= BID(2, CLUBS) && call <= BID(2, HEARTS);
  if (call >= BID(2, CLUBS)) {
    if (c.RhoBid()) {
      if (call >= k3C)
        N(m).TpMin(11).HcpMin(9);
      else
        N(m).TpMin(8);
    } else if (twoOverOneZone) {
      if (c.PassedHand())
        N(m).HcpMin(9).TpMin(10);
      else
        N(m).HcpMin(10).TpMin(13);
    } else {
      // In La Majeure an unpassed hand needs 10 HCP as well; a passed hand bids from 10 total
      // points as in the other systems.
      N(m).TpMin(10);
      if (laMajeure && !c.PassedHand()) N(m).HcpMin(10);
    }
  }
  // A one-level new suit, over RHO's pass or bid, is bid from 5 total points, the tree's floor for
  // any response.
  if (call < k1NT && m.m_TP.min == 6) m.m_TP.min = 5;
  // Copied after the point limits are complete, so the alternatives below share them and add only
  // shape.
  CMeaning m2 = m, m3 = m, m4 = m, m5 = m;
  const bool negDoubles = cv.mNegativeDoublesIsOn();
  if (call >= BID(2, HEARTS)) {
    N(m).LenMin(s, 5);
    // Over 1S four-card support would raise instead.
    if (c.m_call2 == BID(1, SPADES) && call == BID(2, HEARTS)) N(m).LenMax(SPADES, 3);
    Finish(r, m);
    return;
  }
  // With negative doubles a four-card major is doubled, so the major bid shows five; but Forum D
  // doubles no one-level overcall and La Majeure doubles only without a four-card major, so there
  // the major bid shows four.
  if (call == BID(1, SPADES) && negDoubles && c.m_call1 == BID(1, HEARTS) && !laMajeure && !c.ForumD()) {
    N(m).LenMin(SPADES, 5);
    Finish(r, m);
    return;
  }
  if (c.RhoPassed() && call == BID(1, DIAMONDS)) {
    // The longest suit is bid first: five diamonds may hold a four-card major, six diamonds a
    // five-card one.
    N(m).LenIs(DIAMONDS, 4).LenMax(HEARTS, 3).LenMax(SPADES, 3);
    N(m2).LenIs(DIAMONDS, 5).LenMax(HEARTS, 4).LenMax(SPADES, 4);
    N(m3).LenMin(DIAMONDS, 6).LenMax(HEARTS, 5).LenMax(SPADES, 5);
    r.mSetMeaning(m);
    r.mOr(m2);
    r.mOr(m3);
    return;
  }
  if (c.RhoPassed() && call == BID(1, HEARTS)) {
    // The caps let spades equal hearts only at four cards, where the cheaper suit is bid first.
    // With five of each the bid is 1S, so longer hearts go with fewer spades.
    N(m).Len(HEARTS, 4, 5).LenMax(SPADES, 4);
    N(m2).LenIs(HEARTS, 6).LenMax(SPADES, 5);
    N(m3).LenMin(HEARTS, 7).LenMax(SPADES, 6);
    r.mSetMeaning(m);
    r.mOr(m2);
    r.mOr(m3);
    return;
  }
  if (c.RhoPassed() && call == BID(1, SPADES) && IsMinor(o)) {
    // The mirror of the heart case: four spades deny four hearts, but with five of each spades
    // come first, so five hearts fit beside five spades.
    N(m).LenIs(SPADES, 4).LenMax(HEARTS, 3);
    N(m2).LenIs(SPADES, 5).LenMax(HEARTS, 5);
    N(m3).LenMin(SPADES, 6).LenMax(HEARTS, 6);
    r.mSetMeaning(m);
    r.mOr(m2);
    r.mOr(m3);
    return;
  }
  if (c.RhoPassed() && call == BID(1, SPADES)) {
    N(m).LenMin(SPADES, 4).LenMax(HEARTS, 3);
    Finish(r, m);
    return;
  }
  if (c.RhoPassed() && call == BID(2, CLUBS) && open == BID(1, DIAMONDS)) {
    CMeaning b;
    // The balanced four-club hand goes to the second list, apart from the main description. Its
    // range is the one that notrump bids leave over: from 10 HCP when 2NT is invitational,
    // otherwise from 13.
    N(b).Len(DIAMONDS, 2, 4).Len(HEARTS, 2, 3).Len(SPADES, 2, 3).LenIs(CLUBS, 4);
    if (cv.mOneMinorTwoNotrumpIsInvitationalJumpTo2NT())
      N(b).Hcp(10, 15);
    else
      N(b).Hcp(13, 18);
    N(m).LenMax(HEARTS, 3).LenMax(SPADES, 3).LenMax(DIAMONDS, 4).LenMin(CLUBS, 4);
    if (flag) {
      r.mSetMeaning(m);
      r.mAddToSecondList(b);
      return;
    }
    // With the minimum of four already set this makes it exactly four clubs; longer clubs are in
    // the other two. There a four-card major is admitted only with 13 total points and at most 12
    // HCP.
    N(m).LenMax(CLUBS, 4);
    N(m2).LenMax(HEARTS, 3).LenMax(SPADES, 3).LenMax(DIAMONDS, 4).TpMax(13).LenMin(CLUBS, 5);
    N(m3).HcpMax(12).LenMin(CLUBS, 5).LenMax(HEARTS, 4).LenMax(SPADES, 4).LenMax(DIAMONDS, 4).TpMin(13);
    r.mSetMeaning(m);
    r.mOr(m2);
    r.mOr(m3);
    r.mAddToSecondList(b);
    return;
  }
  if (c.RhoPassed() && (call == BID(2, CLUBS) || call == BID(2, DIAMONDS)) &&
      (open == BID(1, HEARTS) || open == BID(1, SPADES))) {
    // The alternatives run down from seven cards to four, and the side suits are capped so that
    // the suit bid is the longest. With equal minors diamonds are bid: six diamonds may have six
    // clubs beside them, six clubs at most five diamonds.
    const int minor = s == CLUBS ? DIAMONDS : CLUBS, major = OtherMajor(o);
    N(m).LenMin(s, 7).LenMax(o, 3);
    N(m2).LenMax(o, 3).LenIs(s, 6).LenMax(minor, s == DIAMONDS ? 6 : 5).LenMax(major, 5);
    N(m3).LenMax(o, 3).LenIs(s, 5).LenMax(minor, s == DIAMONDS ? 5 : 4).LenMax(major, 4);
    N(m4).LenIs(s, 4).LenMax(o, 3);
    // Over 1H four spades would be bid at the one level, while over 1S four hearts do not suffice
    // for 2H, which promises five.
    if (o == HEARTS)
      N(m4).LenMax(SPADES, 3);
    else
      N(m4).LenMax(HEARTS, 4);
    N(m4).LenMax(CLUBS, 4);
    if (flag)
      for (CMeaning* x : {&m, &m2, &m3}) N(*x).LenMax(major, o == HEARTS ? 3 : 4);
    // Or the delayed raise: support that no raise shows (more than a limit raise, or a limit
    // raise where the jump raise forces) waits in the longer minor, three cards or more.
    N(m5).LenMin(o, 3).LenMin(s, 3);
    r.mSetMeaning(m);
    r.mOr(m2);
    r.mOr(m3);
    r.mOr(m4);
    r.mOr(m5);
    // Without the flag a hand with spades is kept possible in the second list, limited to 12 HCP.
    if (!flag && o == HEARTS) {
      CMeaning b;
      N(b).LenMin(SPADES, 4).TpMax(13).HcpMax(12);
      r.mAddToSecondList(b);
    }
    return;
  }
  // What remains are mainly new suits over RHO's bid, with four cards and the point limits from
  // above.
  N(m).LenMin(s, 4);
  Finish(r, m);
}

}  // namespace

// The order is the rule set: the first case that returns true decides, and r and m travel through
// the rest. Jumps go first, then slam-level bids, then the opening's level splits the path, and
// NewSuits takes what is left.
CEngineCallInfo InterpretRespSuit(RespSuitContext& c, const TCall& call) {
  std::vector<int>* codes = c.m_specialCodes;
  CEngineCallInfo r;
  r.m_Call = call;
  if (InterpretJumpResponse(c, call, r)) {
    if (c.m_ourProfile->mSpecialCodeIs(299)) AddIfAbsent(codes, 299);
    return r;
  }
  CMeaning m;
  const Call k{c, call, call >= 16 ? BID_LEVEL(call) : 0, call >= 16 ? BID_STRAIN(call) : 5, c.m_openingStrain};
  const TCall open = c.m_openingCall;
  const bool majorOpening1 = open == BID(1, HEARTS) || open == BID(1, SPADES);
  // Set before the cases so that NewSuits can leave it in place. A case that decides earlier and
  // calls Marks writes its own description over it.
  if (c.TwoOverOne() && majorOpening1 && k.strain < k.o && call >= BID(2, CLUBS) && call <= BID(2, HEARTS) &&
      c.RhoPassed() && !c.PassedHand()) {
    r.m_GameForcing = true;
    r.m_Description = 51;
  }
  if (k.IsBid() && SlamLevelCases(k, m, r)) return r;
  if (c.m_openingLevel == 2) {
    TwoLevelOpening(k, m, r);
    return r;
  }
  if (c.m_openingLevel >= 3) {
    ThreeLevelOpening(k, m, r);
    return r;
  }
  // Comes before the test for a double, because the Robo raises hold after one too.
  if (RoboAndBergen(k, m, r)) return r;
  if (c.RhoDoubled()) {
    AfterDouble(k, m, r);
    return r;
  }
  if (CueBidsAndMinorRaises(k, m, r)) return r;
  // Placed after the cases that describe weaker hands, such as the jump after a double from 2
  // points. The cases below start from this floor, and some lower it again.
  if (call != PASS) N(m).TpMin(6);
  if (c.RhoPassed() && call == PASS) {
    N(m).TpMax(7);
    r.mSetMeaning(m);
    return r;
  }
  if (InvisibleCuebids(k, m, r)) return r;
  if (UnusualOverUnusual(k, m, r)) return r;
  if (DoublesAndDrury(k, m, r)) return r;
  if (NotrumpResponses(k, m, r, codes)) return r;
  if (RaisesAndCueBids(k, m, r)) return r;
  NewSuits(k, m, r);
  return r;
}

bool RespSuitApplies(RespSuitContext& c) {
  // At least two calls are needed, partner's opening and RHO's call after it; the length is tested
  // before the opening is looked at.
  if (c.m_callCount < 2 || c.m_code2 != 1) return false;
  return BID_STRAIN(c.m_openingCall) <= SPADES;
}

}  // namespace respsuit
