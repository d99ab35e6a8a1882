// What my answer to partner's notrump shows. The cases are tried in a fixed order: the
// conventional answers that exist only under their agreements, then by partner's notrump and
// RHO's call after it. Bounds that follow partner's range are stored as computed (23 - pH can be
// below zero when partner's range is unusual), as the later charts read them.

#include "bidding/EngineCallInfo.h"
#include "bidding/Meaning.h"
#include "flowcharts/responses/RespNT.h"

namespace respnt {
namespace {

// Turns one call, made in answer to partner's notrump, into a record of its engine code, flags and
// promised strength and shape. The entry point builds a Body around the context and the call,
// tries the agreement-only answers first, then branches on partner's 1NT, 2NT or 3NT. Below that,
// a helper that returns false has not recognised the call, and control falls through to a more
// general one. Most strength bounds are a partnership target minus partner's known minimum, so the
// tests must stay in order and partner's ranges must be set beforehand.
constexpr TCall k1H = ChartBid(1, HEARTS);
constexpr TCall k1NT = ChartBid(1, NOTRUMP);
constexpr TCall k2C = ChartBid(2, CLUBS);
constexpr TCall k2D = ChartBid(2, DIAMONDS);
constexpr TCall k2H = ChartBid(2, HEARTS);
constexpr TCall k2S = ChartBid(2, SPADES);
constexpr TCall k2NT = ChartBid(2, NOTRUMP);
constexpr TCall k3C = ChartBid(3, CLUBS);
constexpr TCall k3D = ChartBid(3, DIAMONDS);
constexpr TCall k3H = ChartBid(3, HEARTS);
constexpr TCall k3S = ChartBid(3, SPADES);
constexpr TCall k3NT = ChartBid(3, NOTRUMP);
constexpr TCall k4C = ChartBid(4, CLUBS);
constexpr TCall k4D = ChartBid(4, DIAMONDS);
constexpr TCall k4H = ChartBid(4, HEARTS);
constexpr TCall k4S = ChartBid(4, SPADES);
constexpr TCall k4NT = ChartBid(4, NOTRUMP);
constexpr TCall k5NT = ChartBid(5, NOTRUMP);
constexpr TCall k6NT = ChartBid(6, NOTRUMP);
constexpr TCall k7NT = ChartBid(7, NOTRUMP);

// Pass, double and redouble are not bids and have no strain, so this guards the uses of BID_STRAIN
// where the call may be one of them.
bool IsBid(TCall call) { return call >= ChartBid(1, CLUBS) && call <= k7NT; }

// Narrowings of a meaning, each overwriting the bound it names.
void Min(sRange& r, int v) { r.min = v; }
void Max(sRange& r, int v) { r.max = v; }
void Span(sRange& r, int lo, int hi) { r = sRange(lo, hi); }
void MinLen(CMeaning& m, int suit, int v) { m.m_Length[suit].min = v; }
void MaxLen(CMeaning& m, int suit, int v) { m.m_Length[suit].max = v; }
void ExactLen(CMeaning& m, int suit, int v) { m.m_Length[suit] = sRange(v, v); }
void Show(CMeaning& m, int strain) { m.m_Shown[strain] = true; }
// Five or more in the suit, three or fewer in each other.
void OneSuiter(CMeaning& m, int suit) {
  for (int s = CLUBS; s <= SPADES; ++s)
    if (s == suit)
      MinLen(m, s, 5);
    else
      MaxLen(m, s, 3);
}

// A chained builder: the setters change the record and return the builder, and With attaches the
// meaning and hands back a copy. Calling Code again replaces both the code and the description,
// because an omitted name resets the description to 0.
struct Result {
  CEngineCallInfo rec;
  Result(TCall call) { rec.m_Call = call; }
  Result& Code(int code, int name = 0) {
    rec.m_EngineCode = code;
    rec.m_Description = name;
    return *this;
  }
  Result& F() {
    rec.m_Forcing = true;
    return *this;
  }
  Result& GF() {
    rec.m_GameForcing = true;
    return *this;
  }
  Result& Al() {
    rec.m_Alert = true;
    return *this;
  }
  Result& Tr() {
    rec.m_Announcement = 2;
    return *this;
  }
  CEngineCallInfo With(const CMeaning& m) {
    rec.mSetMeaning(m);
    return rec;
  }
  // The first meaning becomes the base and the rest are added as alternatives, so the list must
  // not be empty.
  CEngineCallInfo With(const std::vector<CMeaning>& ms) {
    rec.mSetMeaning(ms.front());
    for (std::size_t i = 1; i < ms.size(); ++i) rec.mOr(ms[i]);
    return rec;
  }
};

struct Body {
  RespNTContext& c;
  const TCall call;
  const sBiddingConventions& cv;
  const sBiddingConventions& their;
  // Partner's minimum and maximum total points and minimum HCP, read once at construction. A bound
  // such as 25 - pH gives 10 when partner promises at least 15 HCP.
  const int pT, pTmax, pH;

  Body(RespNTContext& ctx, TCall callIn)
      : c(ctx),
        call(callIn),
        cv(ctx.Conv()),
        their(ctx.TheirConv()),
        pT(ctx.m_partnerTp.min),
        pTmax(ctx.m_partnerTp.max),
        pH(ctx.m_partnerHcp.min) {}

  bool RhoPassedOrDoubled() const { return c.m_call1 == PASS || c.m_call1 == DOUBLE; }
  // A DONT or Brozel double is not treated as penalty, so the transfer and minor-suit agreements
  // stay in force as if RHO had passed. Other doubles switch off the answers that use this test.
  bool OverPassOrArtificialDouble() const {
    return c.m_call1 == PASS || (c.m_call1 == DOUBLE && (their.mDefenseTo1NTIsDONT() || their.mDefenseTo1NTIsBrozel()));
  }
  // Gates the runouts: when it is false, a doubled 1NT is mostly read with the ordinary answers.
  bool TheirDefenceNatural() const { return their.mDefenseTo1NTIsNaturalCappellettiAstroLandyOrHello(); }
  bool OneNT() const { return c.m_call2 == k1NT; }
  bool TwoNT() const { return c.m_call2 == k2NT; }

  // A transfer at the two or three level: the suit above is shown with five or more.
  CEngineCallInfo Jacoby() const {
    CMeaning m;
    // Relies on the strains being numbered in rank order: diamonds plus one is hearts, hearts plus
    // one is spades. Callers pass only diamond and heart bids. No strength is promised, so the
    // hand may be weak or strong.
    const int target = BID_STRAIN(call) + 1;
    Show(m, target);
    MinLen(m, target, 5);
    return Result(call).Code(32, 48).F().Tr().With(m);
  }
  // A Texas transfer: six or more in the suit above, with the strength that the bound names.
  CEngineCallInfo Texas(int low) const {
    CMeaning m;
    const int target = BID_STRAIN(call) + 1;
    Show(m, target);
    // With Jacoby also available the strength is capped; without it there is no ceiling. For low =
    // 24 and pH = 15 the range is 9 to 14 total points, and for low = 23 and pH = 20 it is 3 to 9.
    MinLen(m, target, 6);
    if (cv.mJacobyTransfersIsOn())
      Span(m.m_TP, low - pH, 29 - pH);
    else
      Min(m.m_TP, low - pH);
    return Result(call).Code(38, 47).F().Tr().With(m);
  }

  bool Conventional(CEngineCallInfo& out) const;
  CEngineCallInfo AfterOneNT() const;
  bool AfterDouble(CEngineCallInfo& out) const;
  bool AfterOvercall(CEngineCallInfo& out) const;
  CEngineCallInfo OneNTResponses() const;
  CEngineCallInfo TwoNTResponses() const;
  CEngineCallInfo ThreeNTResponses() const;
};

// The answers that exist only under particular agreements, tried before partner's level.
bool Body::Conventional(CEngineCallInfo& out) const {
  CMeaning m;
  const bool acolOrMajeure = cv.mBiddingSystemIsAcol() || cv.BiddingSystemIsLaMajeure();
  // 4C takes this meaning over any level of partner's notrump and whatever RHO did, with no bounds
  // on the hand. The exception leaves 4C over 3NT in Acol or La Majeure to ThreeNTResponses, which
  // gives it a weak meaning.
  if (call == k4C && !(acolOrMajeure && c.m_call2 == k3NT)) {
    out = Result(call).Code(16, 16).With(m);
    return true;
  }
  // Both majors at once. This is possible only because Texas is off, which leaves 4D free, and the
  // floor of 10 is fixed rather than derived from partner's range.
  if (call == k4D && cv.BiddingSystemIsForumD() && cv.mJacobyTransfersIsOn() && !cv.mTexasTransfersIsOn()) {
    MinLen(m, SPADES, 5);
    MinLen(m, HEARTS, 5);
    Min(m.m_TP, 10);
    out = Result(call).Code(148, 179).GF().Al().With(m);
    return true;
  }
  const bool over1NT = OneNT() && RhoPassedOrDoubled();
  if (over1NT && cv.mFiveFiveMinorBidsAreOn() && call == k3D) {
    MinLen(m, DIAMONDS, 5);
    MinLen(m, CLUBS, 5);
    Min(m.m_TP, 26 - pT);
    out = Result(call).Code(191, 231).GF().Al().With(m);
    return true;
  }
  if (over1NT && cv.mThreeLevelMajorBidsIsFiveFiveMajorBids() && (call == k3H || call == k3S)) {
    MinLen(m, HEARTS, 5);
    MinLen(m, SPADES, 5);
    // The two jumps show the same shape and split by strength: with pT = 15, 3H is 8 to 10 total
    // points and 3S is 10 or more and forcing to game.
    if (call == k3H) {
      Span(m.m_TP, 23 - pT, 25 - pT);
      out = Result(call).Code(193, 232).Al().With(m);
    } else {
      Min(m.m_TP, 25 - pT);
      out = Result(call).Code(194, 233).GF().Al().With(m);
    }
    return true;
  }
  if (over1NT && cv.mThreeLevelMajorBidsIsMajorSuitSplinterBids() && (call == k3H || call == k3S)) {
    Min(m.m_TP, 26 - pT);
    const int single = call == k3H ? HEARTS : SPADES;
    ExactLen(m, single, 1);
    ExactLen(m, single == HEARTS ? SPADES : HEARTS, 3);
    // Copied after the strength and the majors are set but before the minors, so both alternatives
    // share the singleton and the three-card major. They differ only in 5-4 or 4-5 minors, and
    // each adds up to 13 cards.
    CMeaning a = m;
    ExactLen(m, DIAMONDS, 5);
    ExactLen(m, CLUBS, 4);
    ExactLen(a, DIAMONDS, 4);
    ExactLen(a, CLUBS, 5);
    out = Result(call).Code(196, 234).GF().Al().With(std::vector<CMeaning>{m, a});
    return true;
  }
  // Must come before the other two uses of 3C below, since the first match wins when several
  // agreements are on. It denies a five-card major and a six-card minor.
  if (over1NT && cv.mPuppetStayman3COver1NTIsOn() && call == k3C) {
    Min(m.m_HCP, 25 - pH);
    MaxLen(m, SPADES, 4);
    MaxLen(m, HEARTS, 4);
    MaxLen(m, CLUBS, 5);
    MaxLen(m, DIAMONDS, 5);
    out = Result(call).Code(195, 153).GF().Al().With(m);
    return true;
  }
  // When 3C is the diamond transfer of the version without superacceptance, this test steps aside
  // so that the transfer test further down can claim the bid.
  if (over1NT && cv.mFiveFiveMinorBidsAreOn() && !cv.mOneNTMinorResponsesIsMinorSuitTransfersNoSuperacceptance() &&
      call == k3C) {
    MinLen(m, DIAMONDS, 5);
    MinLen(m, CLUBS, 5);
    // Measured against partner's maximum, not minimum: with pTmax = 17 the ceiling is 8, a hand
    // that falls short of 26 together even opposite the best hand partner can hold.
    Max(m.m_TP, 25 - pTmax);
    out = Result(call).Code(192, 235).Al().With(m);
    return true;
  }
  const bool jacoby = cv.mJacobyTransfersIsOn();
  if (OneNT() && cv.mOneNTMinorResponsesIsMinorSuitStaymanConvention() && jacoby && OverPassOrArtificialDouble() &&
      c.SystemsOn() && call == k2S) {
    MinLen(m, DIAMONDS, 4);
    MinLen(m, CLUBS, 4);
    Min(m.m_TP, 24 - pT);
    out = Result(call).Code(62, 84).F().Al().With(m);
    return true;
  }
  // Tried before minor-suit Stayman, which uses the same 3S bid over 2NT, so this relay wins if
  // both agreements are set.
  if (TwoNT() && cv.mTwoNotrumpThreeSpadesBidsIsTwoNotrumpThreeSpadesRelay() && RhoPassedOrDoubled() && call == k3S) {
    MaxLen(m, SPADES, 3);
    MaxLen(m, HEARTS, 3);
    Min(m.m_TP, 25 - pT);
    out = Result(call).Code(212, 257).F().Al().With(m);
    return true;
  }
  if (TwoNT() && cv.mOneNTMinorResponsesIsMinorSuitStaymanConvention() && jacoby && RhoPassedOrDoubled() &&
      call == k3S) {
    MinLen(m, DIAMONDS, 4);
    MinLen(m, CLUBS, 4);
    // The floor is higher than for the 2S version, because this one takes the partnership past
    // 3NT: with pT = 20 it asks for 11 total points.
    Min(m.m_TP, 31 - pT);
    out = Result(call).Code(62, 84).F().Al().With(m);
    return true;
  }
  const bool minorTransfers = OneNT() && jacoby && OverPassOrArtificialDouble() && c.SystemsOn();
  const bool withSuper = cv.mOneNTMinorResponsesIsMinorSuitTransfersWithSuperacceptance();
  const bool noSuper = cv.mOneNTMinorResponsesIsMinorSuitTransfersNoSuperacceptance();
  // 2S shows clubs in both versions. The diamond bid differs: 2NT when partner can superaccept, 3C
  // when not, which keeps 2NT free as a natural invitation.
  if (minorTransfers && (withSuper || noSuper)) {
    if (call == k2S) {
      MinLen(m, CLUBS, 6);
      Show(m, CLUBS);
      out = Result(call).Code(135, 163).F().Al().With(m);
      return true;
    }
    if ((withSuper && call == k2NT) || (noSuper && call == k3C)) {
      MinLen(m, DIAMONDS, 6);
      Show(m, DIAMONDS);
      out = Result(call).Code(135, 164).F().Al().With(m);
      return true;
    }
  }
  // Only a pass by RHO keeps this relay on; even an artificial double cancels it. The SystemsOn
  // condition applies to the 1NT case alone.
  if (cv.mOneNTMinorResponsesIsTwoSpadesRelayTo3C() && jacoby && c.m_call1 == PASS &&
      ((OneNT() && c.SystemsOn() && call == k2S) || (TwoNT() && call == k3S))) {
    Max(m.m_TP, 24 - pTmax);
    out = Result(call).Code(123, 152).F().Al().With(m);
    return true;
  }
  return false;
}

// Partner's 1NT doubled: the runouts against a penalty double, by our agreement.
bool Body::AfterDouble(CEngineCallInfo& out) const {
  CMeaning m;
  if (cv.mTexasTransfersIsOn() && c.SystemsOn() && (call == k4D || call == k4H)) {
    out = Texas(24);
    return true;
  }
  const bool natural = TheirDefenceNatural();
  if (natural && cv.mNotrumpRunoutsIsExitTransfers()) {
    // Pass has two sorts of hand: enough strength to play there, or a weak hand with two four-card
    // suits. With pT = 15 that is 6 or more HCP, or at most 7 with one of the six suit pairs.
    if (call == PASS) {
      CMeaning a = m;
      Min(m.m_HCP, 21 - pT);
      Max(a.m_HCP, 22 - pT);
      // The copies are taken while a holds only the strength cap. Made after the next two lines,
      // they would wrongly require both majors in all five pairs.
      std::vector<CMeaning> pairs(5, a);
      MinLen(a, HEARTS, 4);
      MinLen(a, SPADES, 4);
      const int suits[5][2] = {
          {CLUBS, DIAMONDS}, {CLUBS, HEARTS}, {CLUBS, SPADES}, {DIAMONDS, HEARTS}, {DIAMONDS, SPADES}};
      for (int i = 0; i < 5; ++i) {
        MinLen(pairs[i], suits[i][0], 4);
        MinLen(pairs[i], suits[i][1], 4);
      }
      std::vector<CMeaning> all{m, a};
      all.insert(all.end(), pairs.begin(), pairs.end());
      out = Result(call).Code(171, 220).Al().With(all);
      return true;
    }
    int suit = -1;
    // Each call shows the suit ranked just above it, with redouble standing for clubs. 2S is not
    // in the list and is picked up by the natural two-level test near the end of this method.
    if (call == REDOUBLE)
      suit = CLUBS;
    else if (call == k2C)
      suit = DIAMONDS;
    else if (call == k2D)
      suit = HEARTS;
    else if (call == k2H)
      suit = SPADES;
    if (suit >= 0) {
      Max(m.m_HCP, 22 - pT);
      OneSuiter(m, suit);
      out = Result(call).Code(172, 221).Al().With(m);
      return true;
    }
  } else if (natural && (cv.mNotrumpRunoutsIsHelvicRunouts() || cv.mNotrumpRunoutsIsDONTRunouts())) {
    const bool helvic = cv.mNotrumpRunoutsIsHelvicRunouts();
    if (call == REDOUBLE) {
      Max(m.m_HCP, 22 - pT);
      // Redouble names no suit, so it carries four alternatives, one for each possible long suit.
      // Spades come first and so form the base meaning.
      std::vector<CMeaning> single(4, m);
      const int order[] = {SPADES, CLUBS, DIAMONDS, HEARTS};
      for (int i = 0; i < 4; ++i) OneSuiter(single[i], order[i]);
      out = Result(call).Code(173, 222).Al().With(single);
      return true;
    }
    if (helvic) {
      // A suit bid shows that suit and the next one up, with spades wrapping round to clubs. The
      // two non-touching pairs, clubs with hearts and diamonds with spades, are left for pass.
      const int pair[4][2] = {{CLUBS, DIAMONDS}, {DIAMONDS, HEARTS}, {HEARTS, SPADES}, {SPADES, CLUBS}};
      for (int i = 0; i < 4; ++i)
        if (call == BID(2, i)) {
          Max(m.m_HCP, 22 - pT);
          MinLen(m, pair[i][0], 4);
          MinLen(m, pair[i][1], 4);
          out = Result(call).Code(176, 218).Al().With(m);
          return true;
        }
      if (call == PASS) {
        CMeaning a = m, b = m;
        Min(m.m_HCP, 21 - pT);
        Max(a.m_HCP, 22 - pT);
        MinLen(a, CLUBS, 4);
        MinLen(a, HEARTS, 4);
        Max(b.m_HCP, 22 - pT);
        MinLen(b, DIAMONDS, 4);
        MinLen(b, SPADES, 4);
        out = Result(call).Code(171, 220).Al().With(std::vector<CMeaning>{m, a, b});
        return true;
      }
    } else {
      if (call == PASS) {
        Min(m.m_TP, 21 - pT);
        out = Result(call).With(m);
        return true;
      }
      if (call == k2C) {
        Max(m.m_HCP, 22 - pT);
        // The first suit is set before the copies are made, so each alternative keeps the clubs
        // and adds one higher suit. The 2D case below works the same way with the two majors.
        MinLen(m, CLUBS, 4);
        CMeaning a = m, b = m;
        MinLen(m, SPADES, 4);
        MinLen(a, DIAMONDS, 4);
        MinLen(b, HEARTS, 4);
        out = Result(call).Code(177, 218).Al().With(std::vector<CMeaning>{m, a, b});
        return true;
      }
      if (call == k2D) {
        Max(m.m_HCP, 22 - pT);
        MinLen(m, DIAMONDS, 4);
        CMeaning a = m;
        MinLen(m, SPADES, 4);
        MinLen(a, HEARTS, 4);
        out = Result(call).Code(177, 218).Al().With(std::vector<CMeaning>{m, a});
        return true;
      }
      if (call == k2H) {
        Max(m.m_HCP, 22 - pT);
        MinLen(m, HEARTS, 4);
        MinLen(m, SPADES, 4);
        out = Result(call).Code(177, 218).Al().With(m);
        return true;
      }
      if (call == k2S) {
        Max(m.m_HCP, 22 - pT);
        OneSuiter(m, SPADES);
        out = Result(call).With(m);
        return true;
      }
    }
  }
  const bool redoubleMinors = natural && cv.mNotrumpRunoutsIsRedoubleMinorRunouts();
  // Reached when no earlier runout scheme claimed the redouble. Its sense flips with the
  // agreement: with pT = pH = 15 it is at most 5 total points under the minor-suit runouts, and
  // otherwise at least 8 HCP.
  if (call == REDOUBLE) {
    if (redoubleMinors) {
      Max(m.m_TP, 20 - pT);
      out = Result(call).Code(130, 158).Al().With(m);
    } else {
      Min(m.m_HCP, 23 - pH);
      out = Result(call).Code(27, 43).With(m);
    }
    return true;
  }
  if (call == PASS && redoubleMinors) {
    MaxLen(m, HEARTS, 4);
    MaxLen(m, SPADES, 4);
    out = Result(call).Code(130, 0).With(m);
    return true;
  }
  // Catches the suit bids before OneNTResponses can read them as Stayman or transfers. Under the
  // redouble-for-minors agreement they are let through, so those conventions can still apply.
  if (call >= k2C && call <= k2S && !cv.mNotrumpRunoutsIsRedoubleMinorRunouts() && natural) {
    const int suit = BID_STRAIN(call);
    Show(m, suit);
    MinLen(m, suit, 5);
    Max(m.m_HCP, 22 - pH);
    out = Result(call).With(m);
    return true;
  }
  return false;
}

// Partner's 1NT overcalled: natural competitive answers (Lebensohl takes the low overcalls).
bool Body::AfterOvercall(CEngineCallInfo& out) const {
  CMeaning m;
  if ((call == k4D || call == k4H) && cv.mTexasTransfersIsOn() && c.m_call1 <= k3C && c.SystemsOn()) {
    out = Texas(24);
    return true;
  }
  if (call == PASS) {
    // Pass, 2NT and 3NT divide the HCP scale without gaps: with pH = 15 they show at most 7, 8 to
    // 9, and 10 or more.
    Max(m.m_HCP, 22 - pH);
  } else if (call == k2D || call == k2H || call == k2S) {
    const int suit = BID_STRAIN(call);
    Show(m, suit);
    MinLen(m, suit, 5);
    Max(m.m_HCP, 22 - pH);
  } else if (call == k2NT) {
    Span(m.m_HCP, 23 - pH, 24 - pH);
  } else if (call == k3NT) {
    Min(m.m_HCP, 25 - pH);
  } else if (call == k3D || call == k3H || call == k3S) {
    const int suit = BID_STRAIN(call);
    Show(m, suit);
    MinLen(m, suit, suit == DIAMONDS ? 6 : 5);
    Min(m.m_HCP, 23 - pH);
  } else {
    // Calls not listed, such as 3C, go on to OneNTResponses and get their uncontested meaning.
    return false;
  }
  out = Result(call).With(m);
  return true;
}

// Transfers, Stayman and the natural ladder over 1NT.
CEngineCallInfo Body::OneNTResponses() const {
  CMeaning m;
  const bool forumD = cv.BiddingSystemIsForumD();
  const bool stayman = cv.mTwoClubsIsStaymanOver1NT();
  if (forumD && stayman && !c.PartnerOpened()) {
    const TCall opening = c.m_openingCall;
    const bool systemsAfter = cv.mSystemsAfter1NTOvercallIsOn();
    // Over a major opening a transfer into their suit is of no use, so that bid becomes Stayman
    // and 2C takes over as the diamond transfer. After 1H, 2D shows exactly four spades; after 1S,
    // 2H shows exactly four hearts. This must run before the Jacoby test, which would claim the
    // same bids.
    if (systemsAfter && opening >= k1H) {
      const int theirs = BID_STRAIN(opening);
      if (call == k2C) {
        MinLen(m, DIAMONDS, 6);
        Show(m, DIAMONDS);
        return Result(call).Code(145, 164).F().With(m);
      }
      if (IsBid(call) && BID_STRAIN(call) == theirs - 1) {
        Min(m.m_HCP, 23 - pH);
        ExactLen(m, theirs == HEARTS ? SPADES : HEARTS, 4);
        return Result(call).Code(12, 49).F().With(m);
      }
    } else if (!systemsAfter && IsBid(call) && BID_STRAIN(call) != NOTRUMP && BID_STRAIN(call) == BID_STRAIN(opening)) {
      // Without systems after an overcall, bidding their suit asks instead. Length is promised
      // only when they opened a major, as exactly four cards in the other one.
      Min(m.m_HCP, 23 - pH);
      if (BID_STRAIN(opening) == HEARTS) ExactLen(m, SPADES, 4);
      if (BID_STRAIN(opening) == SPADES) ExactLen(m, HEARTS, 4);
      return Result(call).Code(12, 49).F().With(m);
    }
  }
  if (cv.mJacobyTransfersIsOn() && (call == k2D || call == k2H) && c.SystemsOn()) return Jacoby();
  if (cv.mTexasTransfersIsOn() && (call == k4D || call == k4H) && c.SystemsOn()) return Texas(24);
  // 2C is left out because it may be Stayman; the natural 2C branch marks clubs itself.
  if (IsBid(call) && call != k2C) Show(m, BID_STRAIN(call));
  Result r(call);
  // The default code for what follows; branches with a meaning of their own overwrite it.
  r.Code(8);
  if (call == PASS) {
    // After a double that AfterDouble left unclaimed, pass keeps an empty meaning, since the
    // limits below hold only when RHO passed.
    if (c.m_call1 == PASS) {
      Max(m.m_HCP, 22 - pH);
      if (c.m_unbidSuits[HEARTS]) MaxLen(m, HEARTS, 5);
      if (c.m_unbidSuits[SPADES]) MaxLen(m, SPADES, 5);
      // Shortness and length count only from game values (26 total points together).
      Max(m.m_TP, 25 - pT);
    }
    return r.Code(0).With(m);
  }
  if (call == k2C && stayman) {
    const bool puppet = cv.mResponseOf2CTo1NTIsPuppetStaymanOver1NT();
    // Plain Stayman promises no strength, so a weak hand may use it. The other versions need
    // invitational values, 8 HCP with pH = 15.
    if (cv.mResponseOf2CTo1NTIsExtendedStayman() || puppet || forumD) Min(m.m_HCP, 23 - pH);
    r.Code(12, puppet ? 153 : 49).F();
    if (puppet) r.Al();
    return r.With(m);
  }
  if (call == k2C) {
    MinLen(m, CLUBS, 5);
    Show(m, CLUBS);
    Max(m.m_TP, 22 - pH);
    return r.With(m);
  }
  if (call == k2D || call == k2H || call == k2S) {
    // The sign-off below invitational HCP; its total points stop only at game values.
    Max(m.m_HCP, 22 - pH);
    Max(m.m_TP, 25 - pT);
    MinLen(m, BID_STRAIN(call), 5);
    return r.Code(2).With(m);
  }
  const bool majeure = cv.BiddingSystemIsLaMajeure();
  // In La Majeure and Forum D this jump is a slam try, 17 total points with pT = 15. Elsewhere
  // game values are enough, 10 with pH = 15.
  if (call == k3C || call == k3D) {
    MinLen(m, BID_STRAIN(call), 6);
    if (majeure || forumD)
      Min(m.m_TP, 32 - pT);
    else
      Min(m.m_TP, 25 - pH);
    return r.Code(2).GF().With(m);
  }
  if (call == k3H || call == k3S) {
    const int suit = BID_STRAIN(call);
    // With transfers on, five-card majors of game strength have another route, so the direct jump
    // is kept for 32 combined; without them 25 is enough. Forum D also fixes the length at exactly
    // five.
    if (forumD) {
      ExactLen(m, suit, 5);
      Min(m.m_TP, cv.mJacobyTransfersIsOn() ? 32 - pH : 25 - pH);
    } else if (majeure) {
      // Without transfers the five-card major forces to game at the three level from game values.
      MinLen(m, suit, 5);
      Min(m.m_TP, cv.mJacobyTransfersIsOn() ? 32 - pH : 25 - pH);
    } else {
      MinLen(m, suit, 5);
      Min(m.m_TP, 23 - pH);
    }
    return r.Code(2).GF().With(m);
  }
  if (call == k4H || call == k4S) {
    MinLen(m, BID_STRAIN(call), 6);
    // With pH = 15 this is 8 to 14 total points: enough for game opposite a minimum, short of a
    // slam try.
    Span(m.m_TP, 23 - pH, 29 - pH);
    return r.Code(2).With(m);
  }
  if (call == k3NT) {
    // Or a long strong minor, whose playing tricks make up for the HCP.
    std::vector<CMeaning> meanings(1, m);
    Span(meanings[0].m_HCP, 25 - pH, 29 - pH);
    for (int s : {CLUBS, DIAMONDS}) {
      CMeaning minor = m;
      Max(minor.m_HCP, 29 - pH);
      Min(minor.m_TP, 24 - pH);
      MinLen(minor, s, 6);
      meanings.push_back(minor);
    }
    return r.With(meanings);
  }
  // With pH = 15 the raises read: 2NT 8 to 9, 4NT 15 to 16, 6NT 17 to 18, 5NT 19 to 20 and 7NT
  // from 21. 5NT is forcing and stronger than 6NT, so the order does not follow the level.
  if (call == k2NT)
    Span(m.m_HCP, 23 - pH, 24 - pH);
  else if (call == k4NT)
    Span(m.m_HCP, 30 - pH, 31 - pH);
  else if (call == k5NT) {
    Span(m.m_HCP, 34 - pH, 35 - pH);
    r.F();
  } else if (call == k6NT)
    Span(m.m_HCP, 32 - pH, 33 - pH);
  else if (call == k7NT)
    Min(m.m_HCP, 36 - pH);
  return r.With(m);
}

CEngineCallInfo Body::AfterOneNT() const {
  // Lebensohl comes first, so over an overcall from 2C up to 3S even pass and double are explained
  // by that chart. The name must match the one that RegisterRespNTChart lists as handed over.
  if (cv.mLebensohlResponsesTo1NTIsOn() && IsBid(c.m_call1) && c.m_call1 > k1NT && c.m_call1 < k3NT)
    return c.mInterpretWithChart("Leben", call);
  if (call == DOUBLE) return Result(call).Code(25, 8).With(CMeaning());
  CEngineCallInfo out;
  // The helper fills out only when it returns true; otherwise the call drops to the uncontested
  // answers below.
  if (c.m_call1 == DOUBLE && AfterDouble(out)) return out;
  if (c.m_call1 != PASS && c.m_call1 != DOUBLE && AfterOvercall(out)) return out;
  return OneNTResponses();
}

CEngineCallInfo Body::TwoNTResponses() const {
  CMeaning m;
  // True when the opponents acted before partner's 2NT, so that it came over their bidding. RHO's
  // latest call, m_call1, is not part of this test and is examined separately in each branch.
  bool contested = false;
  if (c.m_callCount >= 5)
    contested = c.m_call5 != PASS || c.m_call3 != PASS;
  else if (c.m_callCount >= 3)
    contested = c.m_call3 != PASS;
  const bool jacoby = cv.mJacobyTransfersIsOn(), texas = cv.mTexasTransfersIsOn();
  const bool staymanOver1NT = cv.mResponseOf2CTo1NTIsStaymanConvention() || cv.mResponseOf2CTo1NTIsExtendedStayman();
  // The IsBid check keeps a pass or double by RHO from being taken as a suit to cuebid.
  const bool cuebid = IsBid(c.m_call1) && call == c.m_call1 + 16;
  // Touches only the four bids it names, and leaves 3NT to the caller. With base 30 and pH = 20,
  // 4NT is 10 to 11, 6NT 12 to 13, 5NT 14 to 15 and 7NT 16 or more.
  auto ladder = [&](int base) {
    // 3NT, 4NT, 5NT, 6NT, 7NT from partner's minimum; 5NT shows more than 6NT.
    if (call == k4NT)
      Span(m.m_HCP, base - pH, base + 1 - pH);
    else if (call == k5NT)
      Span(m.m_HCP, base + 4 - pH, base + 5 - pH);
    else if (call == k6NT)
      Span(m.m_HCP, base + 2 - pH, base + 3 - pH);
    else if (call == k7NT)
      Min(m.m_HCP, base + 6 - pH);
  };
  if (contested && c.m_call1 == PASS) {
    if ((call == k4D || call == k4H) && texas) return Texas(24);
    if ((call == k3D || call == k3H) && jacoby) return Jacoby();
    if (call == PASS) {
      Max(m.m_HCP, 23 - pH);
      return Result(call).With(m);
    }
    // The floor for all calls from here on, one point above the ceiling for pass. The ladder later
    // overwrites it for the high notrump bids.
    Min(m.m_HCP, 24 - pH);
    if (call == k3C && staymanOver1NT) return Result(call).Code(12, 49).F().With(m);
    if (call == k3C) {
      MinLen(m, CLUBS, 5);
      Show(m, CLUBS);
      return Result(call).Code(2).With(m);
    }
    if (call == k3D || call == k3H || call == k3S) {
      Show(m, BID_STRAIN(call));
      MinLen(m, BID_STRAIN(call), 5);
      return Result(call).Code(2).With(m);
    }
    if (IsBid(call)) Show(m, BID_STRAIN(call));
    // Together with the floor above, this gives 3NT 9 to 14 HCP when pH = 15.
    if (call == k3NT) Max(m.m_HCP, 29 - pH);
    ladder(31);
    return Result(call).Code(IsBid(call) ? 8 : 0).With(m);
  }
  if (contested && c.m_call1 == DOUBLE) {
    if (call == REDOUBLE) {
      Min(m.m_HCP, 24 - pH);
      return Result(call).Code(27, 43).With(m);
    }
    // Strong hands redouble, so anything else shows at most one point less than the redouble
    // needs.
    Max(m.m_HCP, 23 - pH);
    if (call == PASS) {
      // Pass denies a six-card suit, the very length that a suit bid below promises.
      for (int s = CLUBS; s <= SPADES; ++s) MaxLen(m, s, 5);
      return Result(call).With(m);
    }
    if (IsBid(call) && BID_STRAIN(call) == NOTRUMP) {
      Show(m, NOTRUMP);
      return Result(call).Code(8).With(m);
    }
    if (IsBid(call)) {
      Show(m, BID_STRAIN(call));
      MinLen(m, BID_STRAIN(call), 6);
    }
    return Result(call).With(m);
  }
  if (contested) {
    if (call == DOUBLE) return Result(call).Code(25, 8).With(m);
    if (call == PASS) {
      // Over an overcall of 4C or higher, pass sets no limit, as even a good hand may have no
      // convenient bid.
      if (c.m_call1 <= k3S) Max(m.m_HCP, 25 - pH);
      return Result(call).With(m);
    }
    if (call == k3D || call == k3H || call == k3S) {
      Show(m, BID_STRAIN(call));
      MinLen(m, BID_STRAIN(call), 5);
      Min(m.m_TP, 22 - pT);
      return Result(call).With(m);
    }
    if (cuebid && c.m_call1 <= k3D) {
      Min(m.m_HCP, 24 - pH);
      MinLen(m, HEARTS, 4);
      MinLen(m, SPADES, 4);
      return Result(call).Code(0, 50).F().With(m);
    }
    if (call == k3NT) {
      Show(m, NOTRUMP);
      Min(m.m_HCP, 25 - pH);
    }
    return Result(call).With(m);
  }
  if (call == DOUBLE) return Result(call).Code(25, 8).With(m);
  if (c.m_call1 == DOUBLE) {
    if (call == REDOUBLE) {
      // From here on 2NT was not preceded by opposing bids, and many bounds are fixed numbers that
      // do not move with partner's range. Redouble starts at 3 HCP; pass and suit bids stop at 2.
      Min(m.m_HCP, 3);
      return Result(call).Code(27, 43).With(m);
    }
    if (IsBid(call) && BID_STRAIN(call) == NOTRUMP && call >= k3NT) {
      Show(m, NOTRUMP);
      if (call == k3NT) Min(m.m_HCP, 25 - pH);
      ladder(30);
      return Result(call).With(m);
    }
    if (call == PASS) {
      Max(m.m_HCP, 2);
    } else if (IsBid(call) && BID_STRAIN(call) != NOTRUMP) {
      Max(m.m_HCP, 2);
      MinLen(m, BID_STRAIN(call), 5);
    }
    return Result(call).With(m);
  }
  if (c.m_call1 != PASS) {
    if (call == PASS) {
      // Pass and 3NT meet at 4 and 5 HCP. A 3C bid, or a suit bid at the four level that is no
      // cuebid, gets no bounds here.
      Max(m.m_HCP, 4);
    } else if (call == k3NT) {
      Min(m.m_HCP, 5);
    } else if (call == k3D || call == k3H || call == k3S) {
      const int suit = BID_STRAIN(call);
      Show(m, suit);
      MinLen(m, suit, suit == DIAMONDS ? 6 : 5);
      Min(m.m_HCP, 5);
    } else if (cuebid) {
      Min(m.m_HCP, 3);
      MinLen(m, HEARTS, 4);
      MinLen(m, SPADES, 4);
      return Result(call).Code(0, 50).F().With(m);
    }
    return Result(call).With(m);
  }
  // Unlike over 1NT, neither transfer asks for SystemsOn, and the Texas floor is one point lower.
  if ((call == k4D || call == k4H) && texas) return Texas(23);
  if ((call == k3D || call == k3H) && jacoby) return Jacoby();
  if (IsBid(call) && call != k3C) Show(m, BID_STRAIN(call));
  Result r(call);
  r.Code(8);
  if (call == PASS) {
    Max(m.m_HCP, 2);
    MaxLen(m, HEARTS, 5);
    MaxLen(m, SPADES, 5);
    return r.Code(0).With(m);
  }
  if (call == k3C) {
    // Puppet Stayman needs only 3 HCP. When it is off, 3C follows the agreement for 2C over 1NT:
    // Stayman if that is plain or extended Stayman, otherwise natural clubs.
    if (cv.mResponseOf3CTo2NTIsPuppetStayman()) {
      Min(m.m_HCP, 3);
      return r.Code(124, 153).GF().Al().With(m);
    }
    Min(m.m_TP, 24 - pH);
    if (staymanOver1NT) return r.Code(12, 49).GF().With(m);
    MinLen(m, CLUBS, 5);
    Show(m, CLUBS);
    return r.Code(2).GF().With(m);
  }
  if (call == k3D || call == k3H || call == k3S) {
    const int suit = BID_STRAIN(call);
    Min(m.m_TP, 24 - pH);
    if (cv.BiddingSystemIsForumD() && suit >= HEARTS)
      ExactLen(m, suit, 5);
    else
      MinLen(m, suit, 5);
    return r.Code(2).GF().With(m);
  }
  if (call == k4H || call == k4S) {
    Min(m.m_TP, 3);
    MinLen(m, BID_STRAIN(call), 6);
    return r.Code(2).With(m);
  }
  // Fixed ranges that leave no gap from 3 HCP up: 3NT, 4NT, 6NT, 5NT, then 7NT from 16. The last
  // four equal the ladder above with base 30 and pH = 20.
  if (call == k3NT)
    Span(m.m_HCP, 3, 9);
  else if (call == k4NT)
    Span(m.m_HCP, 10, 11);
  else if (call == k5NT) {
    Span(m.m_HCP, 14, 15);
    r.F();
  } else if (call == k6NT)
    Span(m.m_HCP, 12, 13);
  else if (call == k7NT)
    Min(m.m_HCP, 16);
  return r.With(m);
}

CEngineCallInfo Body::ThreeNTResponses() const {
  CMeaning m;
  // In these systems the strength runs the other way round: 10 HCP or more passes 3NT or bids a
  // six-card major, while 4C shows at most 9. Other calls continue to the shared tests below.
  if (cv.mBiddingSystemIsAcol() || cv.BiddingSystemIsLaMajeure()) {
    if (call == PASS) {
      Min(m.m_HCP, 10);
      return Result(call).With(m);
    }
    if (call == k4C) {
      Max(m.m_HCP, 9);
      return Result(call).Code(23, 5).With(m);
    }
    if (call == k4H || call == k4S) {
      Min(m.m_HCP, 10);
      Show(m, BID_STRAIN(call));
      MinLen(m, BID_STRAIN(call), 6);
      return Result(call).Code(2).With(m);
    }
  }
  if (call == k4H || call == k4S) {
    MinLen(m, BID_STRAIN(call), 6);
    return Result(call).Code(2).With(m);
  }
  // Here the ranges rise with the level, unlike over 1NT and 2NT. With pH = 25, 4NT is 5 to 6, 5NT
  // 7 to 8, 6NT 9 to 10 and 7NT 11 or more.
  if (call == k4NT)
    Span(m.m_HCP, 30 - pH, 31 - pH);
  else if (call == k5NT)
    Span(m.m_HCP, 32 - pH, 33 - pH);
  else if (call == k6NT)
    Span(m.m_HCP, 34 - pH, 35 - pH);
  else if (call == k7NT)
    Min(m.m_HCP, 36 - pH);
  return Result(call).With(m);
}

}  // namespace
}  // namespace respnt

CEngineCallInfo RespNTInterpret(RespNTContext& c, const TCall& call) {
  const respnt::Body body(c, call);
  CEngineCallInfo out;
  // Must run before the split by level, because several of these bids, such as 3C or 2S over 1NT,
  // would otherwise be read as natural.
  if (body.Conventional(out)) return out;
  if (c.m_call2 == ChartBid(1, NOTRUMP)) return body.AfterOneNT();
  if (c.m_call2 == ChartBid(2, NOTRUMP)) return body.TwoNTResponses();
  if (c.m_call2 == ChartBid(3, NOTRUMP)) return body.ThreeNTResponses();
  // Partner's notrump was above 3NT and no convention applied: the call is recorded with an empty
  // meaning, so nothing is claimed about the hand.
  CEngineCallInfo rec;
  rec.m_Call = call;
  rec.mSetMeaning(CMeaning());
  return rec;
}
