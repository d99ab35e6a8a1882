// The interpretation of a Lebensohl sequence: the auction shape chooses a rule group (after our
// 1NT was overcalled: responder's first call, the 1NT bidder's rebid, responder's rebid, the
// 1NT bidder's second rebid; after our take-out double of a weak two: the advancer's first call,
// the doubler's rebid, the advancer's rebid), and the first rule of the group whose condition
// holds decides.

#include "flowcharts/rebids/LebenInterpret.h"

#include <optional>

#include "profile/BiddingConventions.h"

namespace leben {
namespace {

// A plain range test works because bids are ordered by level and then strain: 2NT lies just below
// 3C, and 3NT just above 3S.
bool ThreeLevelSuit(TCall c) { return c >= k3C && c <= k3S; }

// One call being interpreted: the call, its strain S (5 for Pass, Double, Redouble), partner's
// shown minimums, the record under construction and its one description.
class Call {
 public:
  // Thresholds in the rules are mostly partnership totals with pH or pTP subtracted. With 15
  // points shown by partner, 25 - pH asks the bidder for 10. The context is held by reference, so
  // it must outlive this object.
  Call(const LebenContext& context, TCall call)
      : c(context),
        call(call),
        S(IsBid(call) ? StrainOf(call) : 5),
        pH(context.PartnerHcpMin()),
        pTP(context.PartnerTpMin()) {
    rec.m_Call = call;
  }

  CEngineCallInfo Body();

 private:
  const LebenContext& c;
  const TCall call;
  const int S;
  const int pH;
  const int pTP;
  CEngineCallInfo rec;
  // Rules narrow this description through the chained setters, and it reaches the record only in
  // Done(). Tp and Hcp replace both bounds, while the Min and Max setters touch one.
  CMeaning d;

  // --- the record ---
  Call& Code(int n) { return rec.m_EngineCode = n, *this; }
  Call& Detail(int n) { return rec.m_Description = n, *this; }
  Call& Alert() { return rec.m_Alert = true, *this; }
  Call& Forcing() { return rec.m_Forcing = true, *this; }
  Call& GameForcing() { return rec.m_GameForcing = true, *this; }
  // --- the description ---
  Call& TpMin(int n) { return d.m_TP.min = n, *this; }
  Call& TpMax(int n) { return d.m_TP.max = n, *this; }
  Call& Tp(int lo, int hi) { return d.m_TP = sRange(lo, hi), *this; }
  Call& HcpMin(int n) { return d.m_HCP.min = n, *this; }
  Call& HcpMax(int n) { return d.m_HCP.max = n, *this; }
  Call& Hcp(int lo, int hi) { return d.m_HCP = sRange(lo, hi), *this; }
  Call& LenMin(int s, int n) { return d.m_Length[s].min = n, *this; }
  Call& LenMax(int s, int n) { return d.m_Length[s].max = n, *this; }
  Call& StopMin(int s, int n) { return d.m_Stoppers[s].min = n, *this; }
  Call& StopMax(int s, int n) { return d.m_Stoppers[s].max = n, *this; }
  Call& Shown(int strain) { return d.m_Shown[strain] = true, *this; }
  // shown(S) for a bid (Pass, Double and Redouble show no strain).
  Call& ShownS() { return S <= NOTRUMP ? Shown(S) : *this; }
  // --- how a rule ends ---
  CEngineCallInfo Done() { return rec.mSetMeaning(d), rec; }  // the description built
  // The code, alert and forcing flags already set are still returned; only the description is left
  // out.
  CEngineCallInfo None() { return rec; }                      // no description
  // Drops what was put in the description so far but keeps the record's code and flags.
  CEngineCallInfo Unrestricted() {
    d = CMeaning();
    return Done();
  }

  bool Bid() const { return S <= NOTRUMP; }
  // The Bid() test comes first because S is 5 for a pass or double, which is not a strain to look
  // up.
  bool Cheapest() const { return Bid() && call == c.Cheapest(S); }
  // The three-level suit bid of the interference, as partner made it.
  bool Is3Of(TCall partnerCall, int suit) const { return partnerCall == B(3, suit); }

  // The suits of the cue-bid walk: four steps up from the lowest legal bid's strain, wrapping.
  int WalkStart() const { return IsBid(c.m_lowestLegalBid) ? StrainOf(c.m_lowestLegalBid) : NOTRUMP; }
  int FirstLongInWalk() const;
  bool CheapestInLaterLong() const;
  bool CueCondition() const;
  // Four or more in every suit the interference has not shown.
  Call& FourInEveryOtherSuit() {
    // With clubs and diamonds shown by the interference, this promises four hearts and four
    // spades.
    for (int s = CLUBS; s <= SPADES; ++s)
      if (!c.Long(s)) LenMin(s, 4);
    return *this;
  }
  Call& NotrumpLadder(int threeNtMax);
  // The cue bid of a one-suited interference: game values and four cards in each major it has
  // not shown (the other major shown).
  Call& OtherMajors(int is) {
    // Over hearts this gives 25 combined points and four spades, with spades as the shown strain.
    // Over a minor it asks for four cards in both majors and marks neither as shown.
    HcpMin(25 - pH);
    if (IsMajor(is)) Shown(is == HEARTS ? SPADES : HEARTS);
    for (int m : {HEARTS, SPADES})
      if (m != is) LenMin(m, 4);
    return *this;
  }

  CEngineCallInfo ResponderFirst();
  CEngineCallInfo ForcingThreeLevelSuit(int code);
  CEngineCallInfo OverTwoLevel();
  CEngineCallInfo OverTwoNotrump();
  CEngineCallInfo OverNaturalThreeLevel();
  CEngineCallInfo OverOtherThreeLevel();
  CEngineCallInfo OpenerRebid();
  CEngineCallInfo AfterPartnersThreeSuit();
  std::optional<CEngineCallInfo> AfterPartnersCueBid();
  CEngineCallInfo ResponderRebid();
  CEngineCallInfo OpenerSecondRebid();
  CEngineCallInfo AdvancerFirst();
  CEngineCallInfo DoublerRebid();
  CEngineCallInfo AdvancerRebid();
  CEngineCallInfo AfterRelayCompleted();
  CEngineCallInfo AfterStrongDoubler();
  CEngineCallInfo AfterMyCueBid();
};

// Over a 2H bid showing hearts and clubs the lowest legal bid is 2S, so the walk goes spades,
// clubs, diamonds, hearts and returns clubs. It returns -1 when no suit is long, which callers
// must rule out before using the result as a strain.
int Call::FirstLongInWalk() const {
  const int start = WalkStart();
  for (int k = 0; k < 4; ++k)
    if (c.Long((start + k) % 4)) return (start + k) % 4;
  return -1;
}

// The first long suit of the walk only sets the flag, since that cue bid has its own rule. The
// comparison starts with the second one.
bool Call::CheapestInLaterLong() const {
  const int start = WalkStart();
  bool first = false;
  for (int k = 0; k < 4; ++k) {
    const int s = (start + k) % 4;
    if (!c.Long(s)) continue;
    if (first && call == c.Cheapest(s)) return true;
    first = true;
  }
  return false;
}

// Unlike the two walks above, this one does not wrap: it needs a long suit from the lowest legal
// strain up to spades. After 2S the lowest bid is in notrump, so the loop does not run and the
// answer is false.
bool Call::CueCondition() const {
  if (!IsSuitBid(c.m_call1)) return false;
  for (int t = WalkStart(); t <= SPADES; ++t)
    if (c.Long(t)) return true;
  return false;
}

// The notrump ladder of a slam try: 4NT, 5NT, 6NT, 7NT (3NT up to threeNtMax when asked).
Call& Call::NotrumpLadder(int threeNtMax) {
  // The bounds are partnership totals less partner's minimum. Opposite 15 points, 4NT shows 16 to
  // 17, 6NT shows 18 to 19, 5NT shows 20 to 21 and 7NT shows 22 or more, so 5NT is a stronger call
  // than 6NT. The last return also takes whatever the tests above did not, so callers pass notrump
  // bids from 3NT upwards.
  if (call == k3NT) return Hcp(25 - pH, threeNtMax - pH);
  if (call == k4NT) return Hcp(31 - pH, 32 - pH);
  if (call == k5NT) return Hcp(35 - pH, 36 - pH);
  if (call == k6NT) return Hcp(33 - pH, 34 - pH);
  return HcpMin(37 - pH);
}

// Even-numbered earlier calls belong to our side: 2 and 6 are partner's, 4 and 8 the player's own.
// Finding our 1NT or double at one of them tells whose turn in the sequence this is. The 1NT tests
// come before the double tests, so an auction that contains both is read as a 1NT auction, as in
// the node table's root chain.
CEngineCallInfo Call::Body() {
  rec.m_EngineCode = 0;
  const int n = c.m_callCount;
  if (n >= 2 && c.m_call2 == k1NT) return ResponderFirst();
  if (n >= 4 && c.m_call4 == k1NT) return OpenerRebid();
  if (n >= 6 && c.m_call6 == k1NT) return ResponderRebid();
  if (n >= 8 && c.m_call8 == k1NT) return OpenerSecondRebid();
  if (n >= 2 && c.m_call2 == DOUBLE) return AdvancerFirst();
  if (n >= 4 && c.m_call4 == DOUBLE) return DoublerRebid();
  if (n >= 6 && c.m_call6 == DOUBLE) return AdvancerRebid();
  return None();
}

// ---------------------------------------------------------------------------------------------
// Responder's first call over partner's overcalled 1NT

CEngineCallInfo Call::ResponderFirst() {
  const TCall i = c.interferingCall;
  // A transfer names the suit below the real one, hence S + 1: 4D shows six hearts and 4H six
  // spades. This rule must come before the groups below, which would take 4H as a natural bid.
  if (c.Conv().mTexasTransfersIsOn() && i <= k3NT && (call == k4D || call == k4H)) {
    rec.m_Announcement = 2;
    return LenMin(S + 1, 6).Shown(S + 1).TpMin(24 - pH).Code(38).Detail(47).Forcing().Done();
  }
  // High notrump bids mean the same over each kind of interference, so they are settled before the
  // split by overcall. The argument 0 plays no part, since 3NT cannot get here.
  if (S == NOTRUMP && call >= k4NT) return Code(8).NotrumpLadder(0).Done();
  if (i <= k2S) return OverTwoLevel();
  if (i == k2NT) return OverTwoNotrump();
  // Natural one-suited overcalls are taken out first, and the next line then collects the other
  // three-level suit bids, such as one that shows a different suit or two suits.
  if (ThreeLevelSuit(i) && c.interfererOneSuited && c.interfererSuit == StrainOf(i)) return OverNaturalThreeLevel();
  if (ThreeLevelSuit(i)) return OverOtherThreeLevel();
  return Unrestricted();
}

// A three-level suit bid: five cards, six in a suit the interference has shown four of.
CEngineCallInfo Call::ForcingThreeLevelSuit(int code) {
  // Six cards are asked for in an opponent's suit because a bid there could otherwise be taken for
  // a cue bid. Opposite 15 points a major needs 11 total points and a minor 10 high-card points.
  LenMin(S, c.IMin(S) >= 4 ? 6 : 5).Shown(S).Code(code).Forcing();
  return (IsMajor(S) ? TpMin(26 - pH) : HcpMin(25 - pH)).Done();
}

// The order of the rules carries meaning: 3NT and the three-level cue bid over a single suit must
// be tested before the general 3NT and three-level suit rules, which would read them as natural.
// Code 53 on a call is what Applies and mInitChartContext look for later to recognise the sequence
// and find the overcall again.
CEngineCallInfo Call::OverTwoLevel() {
  const bool one = c.interfererOneSuited;
  const int is = c.interfererSuit;
  // A direct 3NT limits the stopper in their suit, while going through the 2NT relay and then
  // bidding 3NT promises one; ResponderRebid holds the other half of this pair.
  if (one && call == k3NT) return Code(53).Alert().Detail(77).StopMax(is, 1).HcpMin(25 - pH).Done();
  if (one && call == B(3, is)) {
    Code(53).Detail(80).Alert().OtherMajors(is);
    // Over clubs the relay's 3C answer uses up the three-level cue bid, so there is no slow
    // version to contrast with and the stopper stays open.
    if (is != CLUBS) StopMax(is, 1);
    return Done();
  }
  if (one && call == DOUBLE) return Code(53).Detail(8).Hcp(19 - pH, 24 - pH).LenMin(is, 3).Done();
  if (!one && call == DOUBLE) return Code(53).Detail(79).Hcp(23 - pH, 24 - pH).Done();
  const int first = FirstLongInWalk();
  const bool cue = CueCondition();
  // The cheaper cue bid shows invitational values and the later one game values. If 2C showed both
  // majors and partner has 15 points, 2H promises four cards in each minor, 7 or more total points
  // and at most 9 high-card points, while 2S promises the same shape with 10 to 15.
  if (c.interfererTwoSuited && cue && first >= 0 && call == c.Cheapest(first))
    return Code(53).Detail(5).Alert().FourInEveryOtherSuit().TpMin(22 - pH).HcpMax(24 - pH).Done();
  if (c.interfererTwoSuited && cue && CheapestInLaterLong())
    return Code(53).Detail(5).Alert().FourInEveryOtherSuit().Hcp(25 - pH, 30 - pH).Done();
  if (ThreeLevelSuit(call)) return ForcingThreeLevelSuit(53);
  if (call == k4H || call == k4S) return Shown(S).LenMin(S, 5).Tp(12, 17).Code(2).Done();
  // The relay promises no suit, because several kinds of hand start with it. Responder's next
  // call, read in ResponderRebid, tells which one it was.
  if (call == k2NT) return Code(53).Alert().Detail(73).TpMin(21 - pH).Done();
  if (call == PASS) return Code(0).HcpMax(22 - pH).Done();
  if (call == k3NT) return Code(8).Hcp(25 - pH, 30 - pH).Done();
  // Opposite 15 points this is 6 to 7 total points. A hand with 8 or more and the same suit goes
  // through the relay instead, which ResponderRebid relies on.
  if (Bid() && S < NOTRUMP && call <= k2S && !c.Long(S))
    return Code(2).Shown(S).Tp(21 - pH, 22 - pH).LenMin(S, 5).Done();
  // Three-level suit bids have already returned, so this covers a two-level cue bid, for instance
  // 2H after a 2D bid that showed hearts. It asks for four cards in an unshown major but three in
  // an unshown minor.
  if ((c.interfererFourCardSuit || one) && cue && first >= 0 && call == c.Cheapest(first)) {
    Code(53).Detail(5).TpMin(22 - pH).HcpMax(24 - pH);
    for (int s = CLUBS; s <= SPADES; ++s)
      if (!c.Long(s)) LenMin(s, IsMajor(s) ? 4 : 3);
    return Done();
  }
  return Unrestricted();
}

CEngineCallInfo Call::OverTwoNotrump() {
  const int first = FirstLongInWalk();
  const bool minors = c.MinorsTwoSuiter() && CueCondition();
  if (minors && first >= 0 && call == c.Cheapest(first))
    return Code(53).Alert().Detail(5).FourInEveryOtherSuit().TpMin(22 - pH).HcpMax(30 - pH).Done();
  if (minors && CheapestInLaterLong())
    return Code(53).Detail(5).Alert().FourInEveryOtherSuit().Hcp(25 - pH, 30 - pH).Done();
  if (ThreeLevelSuit(call)) return ForcingThreeLevelSuit(53);
  // The next three ranges join without a gap: opposite 15 points, 3NT shows 10 to 15, a double 8
  // to 9 and a pass at most 7.
  if (call == k3NT) return Code(8).Hcp(25 - pH, 30 - pH).Done();
  if (call == DOUBLE) return Code(53).Detail(79).Hcp(23 - pH, 24 - pH).Done();
  if (call == PASS) return Code(0).HcpMax(22 - pH).Done();
  return Unrestricted();
}

CEngineCallInfo Call::OverNaturalThreeLevel() {
  if (ThreeLevelSuit(call)) return ForcingThreeLevelSuit(2);
  // Partner's 1NT is the call before the overcall here, so m_call1 is the overcall and its strain
  // is the suit to be stopped.
  if (call == k3NT) return Code(8).Hcp(25 - pH, 30 - pH).StopMin(StrainOf(c.m_call1), 2).Done();
  if (call == DOUBLE) return Code(24).Detail(5).Forcing().TpMin(24 - pH).HcpMax(30 - pH).Done();
  if (call == k4H || call == k4S) return LenMin(S, 6).Shown(S).TpMin(24 - pH).Code(2).Done();
  if (call == PASS) return Code(0).HcpMax(24 - pH).Done();
  return Unrestricted();
}

CEngineCallInfo Call::OverOtherThreeLevel() {
  if (call == k4H || call == k4S) return Shown(S).LenMin(S, 6).TpMin(24 - pH).Code(2).Done();
  if (ThreeLevelSuit(call)) return ForcingThreeLevelSuit(2);
  if (call == k3NT) return Code(8).Hcp(25 - pH, 30 - pH).Done();
  // Over a bid that is not naturally one-suited, a double carries the same game range as 3NT, 10
  // to 15 points opposite 15, so it is not a weak competitive call.
  if (call == DOUBLE) return Code(53).Hcp(25 - pH, 30 - pH).Done();
  if (call == PASS) return Code(0).HcpMax(24 - pH).Done();
  return Unrestricted();
}

// ---------------------------------------------------------------------------------------------
// The 1NT bidder's rebid

CEngineCallInfo Call::OpenerRebid() {
  const TCall p = c.m_call2;
  if (call == DOUBLE) return Code(25).Detail(8).None();
  // After the relay 3C is forced and says nothing about clubs, so it gets code 54 and an alert but
  // no description. Other calls over the relay are left without one too.
  if (p == k2NT) return call == k3C ? Code(54).Detail(74).Alert().Forcing().None() : None();
  // From here on the call is a bid, so S is a real strain and can be used in Shown and LenMin.
  if (!Bid()) return None();
  if (p == k3NT) {
    // Partner's 3NT limited the stopper, so leaving it for a suit at the four level offers a place
    // to play with as few as three cards.
    if (call >= k4C && call <= k4S) return Code(4).LenMin(S, 3).Shown(S).Done();
    return Shown(S).Done();
  }
  if (c.interferingCall > k2NT) return Shown(S).Done();
  if (c.interfererOneSuited) {
    if (Is3Of(p, c.interfererSuit)) {
      if (Cheapest() && IsMinor(S)) return Code(4).LenMin(S, 3).Shown(S).Done();
      if (Cheapest() && IsMajor(S)) {
        // Partner's cue bid promised game values, so three of a major must not be passed; four of
        // a major is already game and is left non-forcing.
        if (call <= k3S) Forcing();
        return Code(2).LenMin(S, 4).Shown(S).Done();
      }
      if (S == NOTRUMP) Code(8);
      return Shown(S).Done();
    }
    if (ThreeLevelSuit(p)) return AfterPartnersThreeSuit();
    return Shown(S).Done();
  }
  if (p == DOUBLE) {
    if (call == k3NT) return Code(8).Shown(NOTRUMP).HcpMin(24 - pH).Done();
    return Unrestricted();
  }
  // The cue-bid rank is counted from the strain of the interference, so there must be a bid. An
  // empty result means partner did not cue-bid, and the rules below go on.
  if (IsBid(c.interferingCall))
    if (auto r = AfterPartnersCueBid()) return *r;
  if (ThreeLevelSuit(p)) return AfterPartnersThreeSuit();
  return Shown(S).Done();
}

// After partner's cheap or higher cue bid of a suit the interference showed; nothing when
// partner's call is neither.
std::optional<CEngineCallInfo> Call::AfterPartnersCueBid() {
  const int rank = c.PartnersCueRank();
  if (rank == 0) return std::nullopt;
  if (rank == 1) {
    // Partner's cheap cue bid may be only invitational, so a jump to game has to supply the rest:
    // if partner has shown 7 points, the jump shows 17. It is tested before the general major
    // rule, which states no strength.
    if (IsMajor(S) && LevelOf(call) == 4 && !Cheapest()) return Code(2).LenMin(S, 4).TpMin(24 - pTP).Shown(S).Done();
    // With no bid on the right the opener has to answer the cue bid, so the cheapest major may be
    // only three cards long. After a bid on the right a major is a free choice and shows four.
    if (IsMajor(S) && Cheapest() && !IsBid(c.m_call1)) return Code(4).LenMin(S, 3).Shown(S).Done();
    if (IsMajor(S)) return Code(2).LenMin(S, 4).Shown(S).Done();
    if (IsMinor(S)) return Code(4).LenMin(S, 3).Done();
    return ShownS().Done();
  }
  // The higher cue bid already holds game values, so a major needs no extra strength, while a
  // minor asks for 28 combined points.
  if (IsMajor(S)) return Code(2).LenMin(S, 4).Shown(S).Done();
  if (IsMinor(S)) return Code(2).LenMin(S, 4).TpMin(28 - pTP).Shown(S).Done();
  return ShownS().Done();
}

// Rules R1 to R4: after partner's forcing three-level suit.
CEngineCallInfo Call::AfterPartnersThreeSuit() {
  const int P = StrainOf(c.m_call2);
  if (Cheapest() && IsMajor(S) && S == P) return Code(3).LenMin(S, 3).Shown(S).Done();
  if (Cheapest() && IsMinor(S) && S == P) {
    // A raise of partner's minor to 4C or 4D stops short of game and is forcing.
    if (call <= k4D) Forcing();
    return Code(3).LenMin(S, 3).TpMin(28 - pTP).Shown(S).Done();
  }
  // Choosing notrump over partner's five-card suit denies three-card support, the holding the
  // raises above promise.
  if (call == k3NT) return Shown(NOTRUMP).LenMax(P, 2).Code(8).Done();
  return ShownS().Done();
}

// ---------------------------------------------------------------------------------------------
// Responder's rebid and the 1NT bidder's second rebid

CEngineCallInfo Call::ResponderRebid() {
  if (!IsBid(c.rhoCall)) {
    // After the relay and 3C, passing makes clubs the contract, so the pass is described like a
    // natural club bid.
    if (call == PASS) return Shown(CLUBS).Code(2).Detail(82).LenMin(CLUBS, 5).TpMin(21 - pH).Done();
    if (call == DOUBLE || call == REDOUBLE) return None();
    if (c.NaturalOneSuited() && S == c.interfererSuit) {
      const int is = c.interfererSuit;
      Code(55).Detail(78).Alert().OtherMajors(is);
      // The slow cue bid promises a stopper where the direct one limits it; otherwise both show
      // the same hand.
      if (is != CLUBS) StopMin(is, 2);
      return Done();
    }
    if (S == NOTRUMP && call >= k3NT) {
      Code(8).Detail(81).Alert().NotrumpLadder(30);
      for (int s = CLUBS; s <= SPADES; ++s)
        if (c.m_opponentSuits[s]) StopMin(s, 2);
      return Done();
    }
    if (ThreeLevelSuit(call)) {
      // A suit ranking above the overcall could have been bid at the two level at once with 21 to
      // 22 combined points, so bidding it slowly shows 23. After 2H and opposite 15 points, 3S
      // shows 8 or more and 3D only 6.
      const bool above = IsBid(c.interferingCall) && S > StrainOf(c.interferingCall);
      return Shown(S).Code(2).LenMin(S, 5).TpMin(above ? 23 - pH : 21 - pH).Done();
    }
    return ShownS().Done();
  }
  if (call == DOUBLE) return Code(25).Detail(8).Unrestricted();
  if (S == NOTRUMP && call >= k3NT) return Code(8).NotrumpLadder(30).Done();
  if (call == PASS || call == REDOUBLE) return Unrestricted();
  return ShownS().Done();
}

CEngineCallInfo Call::OpenerSecondRebid() {
  // This rebid has a special meaning only after partner's slow cue bid. In 1NT (2H) 2NT (Pass) 3C
  // (Pass) 3H (Pass), m_call2 is the 3H cue bid, and 3S now shows four spades and is forcing.
  if (!c.interfererOneSuited || c.m_call2 != B(3, c.interfererSuit)) return Unrestricted();
  if (call == DOUBLE) return Code(25).Detail(8).Unrestricted();
  if (call == PASS || call == REDOUBLE) return None();
  if (Cheapest() && IsMajor(S)) {
    if (call <= k3S) Forcing();
    return Code(2).Shown(S).LenMin(S, 4).Done();
  }
  if (S == NOTRUMP) Code(8);
  return Shown(S).Done();
}

// ---------------------------------------------------------------------------------------------
// After our take-out double of a weak two

CEngineCallInfo Call::AdvancerFirst() {
  // Adding 16 raises a bid by one level in the same strain, so a weak 2H gives the cue bid 3H.
  const TCall cue = c.m_call3 + 16;
  if (call == PASS) return Code(2).Shown(CLUBS).LenMin(CLUBS, 4).TpMax(5).Done();
  if (call == DOUBLE) return Code(2).Shown(DIAMONDS).LenMin(DIAMONDS, 4).TpMax(5).Done();
  if (call == REDOUBLE) return Code(2).Shown(HEARTS).LenMin(HEARTS, 4).TpMax(5).Done();
  if (call >= B(1, CLUBS) && call <= k2S && S < NOTRUMP) return Code(2).Shown(S).LenMin(S, 4).TpMax(5).Done();
  if (call == k2NT) return Code(56).Detail(73).Alert().Unrestricted();
  if (call == cue) {
    // The cue bid must be tested before the three-level suit rule, which would read it as a
    // natural suit. If it is itself in a major it shows four cards in the other major; over a weak
    // 2D it leaves the major open.
    Forcing().Tp(12, 15).Code(9);
    if (call == k3H) return Shown(SPADES).LenMin(SPADES, 4).Done();
    if (call == k3S) return Shown(HEARTS).LenMin(HEARTS, 4).Done();
    return Detail(73).Done();
  }
  if (ThreeLevelSuit(call)) {
    // Suits above the cue bid are jumps, since they could have been bid at the two level. Over a
    // weak 2H, 3S shows 10 to 11 and 3C 8 to 13; a weaker hand with a lower suit goes through 2NT.
    Shown(S).Code(2).LenMin(S, 4).TpMin(call > cue ? 10 : 8);
    return TpMax(IsMinor(S) ? 13 : 11).Done();
  }
  if (call == k4C || call == k4D) return Shown(S).Code(2).LenMin(S, 4).Tp(12, 15).Done();
  return Unrestricted();
}

CEngineCallInfo Call::DoublerRebid() {
  const TCall weakTwo = c.m_call5;
  if (call == DOUBLE) return Code(25).Detail(8).Unrestricted();
  if (c.m_call2 == k2NT) {
    if (call == k3C) return Code(57).Detail(74).Alert().Forcing().Unrestricted();
    if (call == k3NT) return Code(8).Shown(NOTRUMP).Done();
    // Refusing to answer 3C shows a hand too strong for partner's possible weak one, with six
    // cards. A major asks for 20 points over a weak 2S and 22 otherwise, a minor for 24.
    if (call >= k3D && call <= k4D && S < NOTRUMP) {
      Code(57).Detail(75).Shown(S).LenMin(S, 6);
      if (IsMinor(S)) return TpMin(24).Done();
      return TpMin(weakTwo == k2S ? 20 : 22).Done();
    }
    return Unrestricted();
  }
  if (c.m_call2 == weakTwo + 16) {
    const bool doubled = c.rhoCall == DOUBLE;
    if (call == k4D) return Code(57).Detail(50).Forcing().LenMin(HEARTS, 4).LenMin(SPADES, 4).TpMin(18).Done();
    // When the cue bid is doubled, passing becomes a way to show both majors with at most 17
    // points, while 4D shows the same shape with 18 or more.
    if (doubled && call == PASS)
      return Code(57).Detail(50).Forcing().LenMin(HEARTS, 4).LenMin(SPADES, 4).TpMax(17).Done();
    if (call == k3H) {
      Code(57).Shown(HEARTS).Forcing().LenMin(HEARTS, 4);
      // With both majors the doubler would have passed the double, so 3H now denies four spades.
      if (doubled) LenMax(SPADES, 3);
      return Done();
    }
    if (call == k3S) {
      Code(57).Shown(SPADES).Forcing().LenMin(SPADES, 4);
      if (c.Cheapest(HEARTS) <= k3H) LenMax(HEARTS, 3);
      return Done();
    }
    if (call == k3NT) {
      Code(8).Shown(NOTRUMP);
      // A major is denied only if it could still be shown at the three level. When the cue bid was
      // 3S, 3H is no longer available and hearts stay open.
      if (c.Cheapest(HEARTS) <= k3H) LenMax(HEARTS, 3);
      if (c.Cheapest(SPADES) <= k3S) LenMax(SPADES, 3);
      return Done();
    }
    if (call == k4H) {
      Code(57).Detail(76).Forcing().LenMin(HEARTS, 4).LenMin(SPADES, 4);
      // If 4D was available, a hand with both majors and 18 points would have bid it, so 4H is
      // limited to 17.
      if (c.Cheapest(DIAMONDS) <= k4D) TpMax(17);
      return Done();
    }
    if (call == k4C) return Code(57).Shown(CLUBS).LenMin(CLUBS, 4).LenMax(HEARTS, 3).LenMax(SPADES, 3).Done();
    return Unrestricted();
  }
  return Unrestricted();
}

CEngineCallInfo Call::AdvancerRebid() {
  if (call == PASS || call == REDOUBLE) return Unrestricted();
  if (call == DOUBLE) return Code(25).Detail(8).Unrestricted();
  // The exact 3C answer is tested first, and the next line takes the other answers to the relay as
  // a strong doubler. In this turn the weak two is m_call7.
  if (c.m_call4 == k2NT && c.m_call2 == k3C) return AfterRelayCompleted();
  if (c.m_call4 == k2NT) return AfterStrongDoubler();
  if (c.m_call4 == c.m_call7 + 16) return AfterMyCueBid();
  return Unrestricted();
}

// My relay completed with 3C (O the weak two's strain).
CEngineCallInfo Call::AfterRelayCompleted() {
  const int O = StrainOf(c.m_call7);
  if (IsBid(c.rhoCall)) {
    // A weak relay hand need not act once the opponents have bid over 3C, so a bid here shows the
    // strong type.
    if (Bid()) TpMin(16);
    if (call == k3NT) return Shown(NOTRUMP).Code(8).Done();
    if (call == c.Cheapest(O) && c.Cheapest(O) <= k3NT) {
      Code(9).Detail(6).GameForcing().Forcing().TpMin(16);
      // A four-card suit above the weak two would be bid naturally, so the cue bid denies one
      // where the opponents have not shown the suit.
      for (int s = O + 1; s <= SPADES; ++s)
        if (!c.m_opponentSuits[s]) LenMax(s, 3);
      return Done();
    }
    if (Bid() && call < k3NT) {
      Shown(S).Code(2).LenMin(S, 4).TpMin(16);
      if (c.Cheapest(HEARTS) < call) LenMax(HEARTS, 3);
      return Done();
    }
    return Done();
  }
  if (call == c.Cheapest(O)) return TpMin(16).Code(9).Detail(6).GameForcing().Forcing().Done();
  if (call == k3NT) return Shown(NOTRUMP).Code(8).Done();
  if (Bid() && S < NOTRUMP && call >= k3D) {
    Shown(S).Code(2).LenMin(S, 4);
    if (S > O) {
      // Suits are shown upwards, so skipping one denies four cards in it: after a weak 2D, 3S
      // shows four spades and at most three hearts.
      for (int s = O + 1; s < S; ++s) LenMax(s, 3);
      return Tp(6, 9).Done();
    }
    // A suit below the weak two went through the relay for lack of 8 points, hence the upper bound
    // of 7.
    return TpMax(7).Done();
  }
  return Unrestricted();
}

// My relay answered by anything but 3C (P partner's strain).
CEngineCallInfo Call::AfterStrongDoubler() {
  const int O = StrainOf(c.m_call7);
  // The -1 for a pass or double keeps P from matching a strain in the tests below.
  const int P = IsBid(c.m_call2) ? StrainOf(c.m_call2) : -1;
  const bool cheapestInP = P >= 0 && Bid() && S == P && call == c.Cheapest(P);
  // The doubler has shown six cards, so two are enough to raise. Opposite 22 points this is 4 to
  // 9. The upper bound is 9 because a relay with a suit above the weak two is either at most 9
  // points or at least 16.
  if (cheapestInP && call < k4NT) return Code(3).ShownS().LenMin(S, 2).Tp(26 - pTP, 9).Done();
  if (cheapestInP && call == B(5, P)) return Code(3).ShownS().LenMin(S, 2).Tp(28 - pTP, 9).Done();
  if (call == k3NT) return Code(8).Shown(NOTRUMP).Tp(26 - pTP, 9).Done();
  // The rules for the weaker relay hand have returned by now, so the remaining bids take the
  // strong range.
  if (Bid()) TpMin(16);
  if (Bid() && call == c.Cheapest(O) && P >= 0 && P < NOTRUMP) return Code(3).Shown(P).LenMin(P, 2).Done();
  if (call >= k3C && call <= k4S && S < NOTRUMP) return Code(2).Shown(S).LenMin(S, 4).Done();
  return Done();
}

// After my cue bid of the weak two.
CEngineCallInfo Call::AfterMyCueBid() {
  // From 4NT upwards the Slam chart explains the call, matching the slamFlowchart row that picks
  // it.
  if (call >= k4NT) return c.mInterpretWithChart("Slam", call);
  if (IsMajor(S)) {
    Shown(S);
    // If partner has shown four cards the bid is a raise and needs four. Otherwise it is the
    // player's own suit, where 3S needs four cards and other major bids need five.
    if (c.m_partnerLengths[S].min >= 4) return LenMin(S, 4).Code(3).Done();
    if (call == k3S) return LenMin(S, 4).Code(2).Done();
    return LenMin(S, 5).Code(2).Done();
  }
  if (call == k3NT) return Shown(NOTRUMP).Code(8).Done();
  return Unrestricted();
}

}  // namespace

// A fresh Call for each request keeps the record and description of one interpreted call from
// carrying over into the next.
CEngineCallInfo Interpret(LebenContext& c, const TCall& call) { return Call(c, call).Body(); }

}  // namespace leben
