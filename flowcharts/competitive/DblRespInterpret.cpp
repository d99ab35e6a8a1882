// What the answer to partner's take-out double shows: the answers to a double of the opening
// itself (after RHO's pass, redouble or bid), the Lebensohl answers over a doubled weak two
// (Lebensohl's own interpretation), responsive doubles, the answers after RHO's redouble, and
// the general answers.

#include <optional>

#include "flowcharts/competitive/CompetitiveMeanings.h"
#include "flowcharts/competitive/DblRespContext.h"

using namespace competitive;

namespace {

using Ctx = DblRespContext;
using Answer = std::optional<CEngineCallInfo>;

// Adding 16 to a call raises it one level in the same strain, and calls compare by rank, so this
// constant is the border between answers below major-suit game and the rest.
constexpr TCall k4H = B(4, HEARTS);

// Each major other than the opener's strain holds at most n cards.
Desc& OtherMajorsAtMost(Desc& d, int os, int n) {
  // Over a minor opening both majors are capped; over one heart only spades are.
  for (int m = HEARTS; m <= SPADES; ++m)
    if (m != os) d.LenMax(m, n);
  return d;
}
// Notrump over a one- or three-level opening: the opener's suit held, the others in range.
Desc NotrumpShape(int os, int minorMax, int majorMax) {
  Desc d;
  d.Show(NOTRUMP).LenMin(os, 2);
  for (int s = CLUBS; s <= SPADES; ++s)
    if (s != os) d.Len(s, 2, IsMajor(s) ? majorMax : minorMax);
  return d;
}
// Shared by the one-level and three-level tables. Passing promises five cards in the opened suit
// and no four-card major outside it.
CEngineCallInfo LeftInForPenalty(TCall call, int os) {
  Desc d;
  d.LenMin(os, 5);
  return Record(call).Code(163).Description(8).Add(OtherMajorsAtMost(d, os, 3));
}

// The reading side of ResponsiveShape in the decision tree; the lengths and point limits must
// change together. Example: after 1H, double, 2H, a double shows four cards in both minors, at
// most three spades and 10 or more total points.
CEngineCallInfo Responsive(const Ctx& c, TCall call) {
  const int r = StrainOf(c.m_call1), k = LevelOf(c.m_call1);
  Desc d;
  if (IsMinor(r)) {
    for (int s = CLUBS; s <= SPADES; ++s)
      if (s != r) d.LenMin(s, 3);
    d.TpMin(k == 2 ? 7 : k == 3 ? 10 : 13);
  } else {
    // Both callers admit only raises below four hearts, so a raised major arrives here at level
    // two or three.
    d.LenMin(CLUBS, 4).LenMin(DIAMONDS, 4).LenMax(OtherMajor(r), 3).TpMin(k == 2 ? 10 : 13);
  }
  return Record(call).Code(67).Forcing().Description(72).Add(d);
}

// Partner doubled a one-level opening (or their Precision 2C) and RHO passed.
Answer OneLevelPassed(const Ctx& c, TCall call) {
  // The tests run from exact calls to ranges measured from the opening, so their order matters.
  // Over 1D, o + 16 is 2D and o + 32 is 3D.
  const TCall o = c.m_openingCall;
  const int os = c.m_openingStrain;
  Record r(call);
  if (call == PASS) return LeftInForPenalty(call, os);
  // A blank record, unlike nullopt, stops DblRespInterpret from falling through to GeneralAnswer.
  if (call == DOUBLE) return r;
  if (call == B(1, NOTRUMP)) return r.Code(8).Add(NotrumpShape(os, 4, 3).Hcp(6, 10).StopMin(os, 1));
  if (call == B(2, NOTRUMP)) return r.Code(161).Add(NotrumpShape(os, 5, 3).Hcp(10, 12).StopMin(os, 2));
  if (call == B(3, NOTRUMP)) return r.Code(8).Add(NotrumpShape(os, 13, 3).HcpMin(13).TpMax(17).StopMin(os, 2));
  const int s = StrainOf(call);
  if (s == NOTRUMP) return r.Add(Desc().Show(NOTRUMP));
  if (call == B(5, CLUBS) || call == B(5, DIAMONDS)) return r.Add(Desc().LenMin(s, 7).TpMax(9).Show(s));
  if (call == k4H || call == B(4, SPADES)) {
    // The two Adds are alternative hands: a six-card suit with at most 9 points, or a five-card
    // suit with 13 to 17.
    r.Add(Desc().LenMin(s, 6).TpMax(9).Show(s));
    return r.Add(Desc().LenMin(s, 5).Tp(13, 17).Show(s));
  }
  // Bids beyond the jump cue-bid are preemptive; over 1D a 3S answer lands here with six cards and
  // at most 9 points.
  if (call > o + 32 && call < B(5, HEARTS)) return r.Code(164).Add(Desc().LenMin(s, 6).TpMax(9).Show(s));
  if (call == o + 32) return r;
  // Single jumps lie between the two cue-bids: over 1D these are 2H, 2S and 3C. A minor jump also
  // denies a four-card major outside the opened suit.
  if (call > o + 16 && call < o + 32) {
    Desc d;
    d.Tp(10, 12).Show(s);
    if (IsMinor(s))
      OtherMajorsAtMost(d.LenMin(s, 5), os, 3);
    else
      d.LenMin(s, 4);
    return r.Code(161).Add(d);
  }
  if (call == o + 16) return r.Code(9).Description(6).GameForcing().Add(Desc().TpMin(13));
  // What remains below the cue-bid is the cheap answer, such as 1S, 2C or 2D over 1H, which may
  // rest on four cards and no strength.
  if (call < o + 16) return r.Add(Desc().TpMax(9).LenMin(s, 4).Show(s));
  // Only suit bids from five hearts upward get this far, and GeneralAnswer describes them.
  return std::nullopt;
}

// Partner doubled a three-level opening and RHO passed.
Answer ThreeLevelPassed(const Ctx& c, TCall call) {
  const TCall o = c.m_openingCall;
  const int os = c.m_openingStrain;
  Record r(call);
  if (call == PASS) return LeftInForPenalty(call, os);
  if (call == DOUBLE) return r;
  if (call == B(3, NOTRUMP)) return r.Code(8).Add(NotrumpShape(os, 13, 3).HcpMin(8).StopMin(os, 2));
  if (call == B(4, NOTRUMP)) return r.Code(14).Description(27).Add(Desc().TpMin(17));
  const int s = StrainOf(call);
  if (s == NOTRUMP) return r.Add(Desc());
  // This must precede the game test: over 3H the cue-bid is 4H itself, which would otherwise be
  // read as a natural heart suit.
  if (call == o + 16) return r.Code(9).Description(6).GameForcing().Add(Desc().TpMin(13));
  // Game in a major or five of a minor: a weak preempt or a sound hand short of slam.
  if (call == k4H || call == B(4, SPADES) || call == B(5, CLUBS) || call == B(5, DIAMONDS)) {
    r.Add(Desc().LenMin(s, IsMinor(s) ? 6 : 5).TpMax(8).Show(s));
    return r.Add(Desc().LenMin(s, IsMinor(s) ? 5 : 4).Tp(11, 16).Show(s));
  }
  if (call > o + 16) return r.Add(Desc().Show(s).LenMin(s, 5).Tp(9, 11));
  // Below the cue-bid, for example 3S, 4C or 4D over 3H, the answer is forced and promises little.
  return r.Add(Desc().TpMax(8).LenMin(s, 4).Show(s));
}

// Partner doubled a one-level opening and RHO redoubled.
Answer OneLevelRedoubled(TCall call, int os) {
  Record r(call);
  // Passing the redouble denies a five-card suit outside the opener's, since AnswerRedouble in the
  // tree bids such a suit.
  if (call == PASS) {
    Desc d;
    for (int s = CLUBS; s <= SPADES; ++s)
      if (s != os) d.LenMax(s, 4);
    return r.Add(d);
  }
  // A double gets no answer here, and DblRespInterpret also keeps it out of its own redouble
  // branch, so GeneralAnswer takes it.
  if (!IsBid(call)) return std::nullopt;
  const int s = StrainOf(call);
  if (s == NOTRUMP) return r.Code(8).Add(Desc().Show(NOTRUMP));
  return r.Add(Desc().Show(s).TpMin(6).LenMin(s, 4));
}

Desc& NaturalLength(Desc& d, int s) { return d.LenMin(s, IsMinor(s) ? 5 : 4); }

// Partner doubled a one-level opening and RHO bid over the double.
Answer OneLevelOvercalled(const Ctx& c, TCall call) {
  const int os = c.m_openingStrain;
  const TCall rho = c.m_call1;
  Record r(call);
  if (call == PASS) return r.Add(Desc());
  if (call == DOUBLE) {
    // Only a raise of the opened suit below four hearts makes the double responsive; otherwise it
    // shows 7 high-card points and three cards in RHO's suit, if RHO named one.
    if (StrainOf(rho) == os && c.Ours().mResponsiveDoublesIsOn() && rho < k4H) return Responsive(c, call);
    Desc d;
    d.HcpMin(7);
    if (StrainOf(rho) != NOTRUMP) d.LenMin(StrainOf(rho), 3);
    return r.Code(25).Description(8).Add(d);
  }
  const int s = StrainOf(call);
  if (s == NOTRUMP) {
    const TCall level = LevelOf(call);
    if (level <= 3) {
      Desc d;
      d.Show(NOTRUMP).StopMin(os, 2);
      if (level == 1)
        d.Hcp(6, 9);
      else if (level == 2)
        d.Hcp(9, 12);
      else
        d.HcpMin(12);
      // Notrump denies a four-card unbid major and a five-card unbid minor, which would have been
      // shown instead.
      for (int x = CLUBS; x <= SPADES; ++x)
        if (c.m_unbidSuits[x]) d.LenMax(x, IsMajor(x) ? 3 : 4);
      return r.Code(8).Add(d);
    }
    if (level == 4) return r.Code(14).Description(27);
    return r.Add(Desc());
  }
  // The cue-bid has to be caught before the natural readings below, which would give it length in
  // the opener's suit.
  if (call == c.Cheap(os)) return r.Code(9).Forcing().Add(Desc().TpMin(10));
  Desc d;
  d.Show(s);
  NaturalLength(d, s);
  if (call == c.Cheap(s)) return r.Add(d.TpMin(call < k4H ? 5 : 9));
  if (call == c.Cheap(s) + 16) {
    if (call < k4H) return r.Code(161).Add(d.Tp(10, 12));
    return r.Add(d.TpMin(12));
  }
  if (call >= k4H) return r.Add(d.TpMin(12));
  // Jumps of two or more levels that stay below four hearts are left to GeneralAnswer.
  return std::nullopt;
}

// Each path must return a record, because DblRespInterpret dereferences the result without testing
// it.
Answer GeneralAnswer(const Ctx& c, TCall call) {
  const int os = c.m_openingStrain;
  const TCall rho = c.m_call1;
  const bool rhoQuiet = rho == PASS || rho == DOUBLE || rho == REDOUBLE;
  const bool forumD = c.ForumD();
  Record r(call);
  if (call == PASS) {
    Desc d;
    // Passing a doubled notrump promises the rest of 20 combined points: opposite a shown minimum
    // of 15 it needs 5.
    if (os == NOTRUMP && rhoQuiet) d.HcpMin(20 - c.m_partnerHcp.min);
    if (rho == PASS) {
      r.Description(8);
      const int t = StrainOf(c.m_lastBid);
      if (t != NOTRUMP) d.LenMin(t, 5);
      if (c.m_lastBid < B(4, CLUBS) && os != NOTRUMP)
        for (int m = HEARTS; m <= SPADES; ++m)
          if (c.m_unbidSuits[m]) d.LenMax(m, 3);
    }
    return r.Add(d);
  }
  if (!IsBid(call)) return r.Code(25).Description(8).Add(Desc());
  const int s = StrainOf(call);
  // Over a notrump opening a notrump answer is natural: there is no suit to cue-bid.
  const bool inOpenersStrain = s == os && os != NOTRUMP;
  // When partner opened, the strain is our own suit, so bidding it is a raise with three-card
  // support and not a cue-bid.
  if (inOpenersStrain && c.m_partner == c.m_opener) {
    Desc d;
    if (call == c.Cheap(os))
      d.TpMax(8);
    else
      d.TpMin(9);
    d.LenMin(os, 3).Show(os);
    for (int x = CLUBS; x <= SPADES; ++x)
      if (c.m_unbidSuits[x]) d.LenMax(x, 4);
    return r.Add(d);
  }
  if (inOpenersStrain) {
    r.Code(9);
    if (!forumD) return r.Description(6).GameForcing().Add(Desc().TpMin(13));
    r.Forcing().Description(18);
    return r.Add(rhoQuiet ? Desc().TpMin(9).HcpMin(8) : Desc().TpMin(11).HcpMin(10));
  }
  Desc d;
  if (rho == PASS) d.TpMax(12);
  if (s == NOTRUMP) {
    switch (LevelOf(call)) {
      case 1:
        return r.Code(8).Add(d.Hcp(7, 10));
      case 2:
        return r.Code(8).Add(forumD ? d.Hcp(11, 12) : d.Hcp(11, 13));
      case 3:
        return r.Code(8).Add(forumD ? d.Hcp(13, 14) : d.HcpMin(14));
      case 4:
        return r.Code(14).Description(27).Add(d);
      default:
        return r.Add(d);
    }
  }
  r.Code(2);
  d.Show(s).LenMin(s, 4);
  const TCall low = c.m_lowestLegalBid;
  if (!forumD) {
    if (rho != PASS && rho != REDOUBLE) {
      d.TpMin(6);
      if (IsMinor(s)) {
        // Aims at an eight-card fit: four cards are enough opposite four shown by partner, but
        // five are needed when partner has shown fewer.
        const int partner = c.m_partnerLengths[s].min;
        d.LenMin(s, partner < 4 ? 5 : 8 - partner);
      }
    }
    if (call >= low + 16) {
      d.TpMin(10);
    } else if (rho == PASS) {
      // The weak answer: below 13 total points opposite a double read from fewer than 12, else
      // below 10; in the longest unbid suit, three cards when none is longer.
      d.TpMax(c.m_partnerTp.min < 12 ? 12 : 9);
      if (os == NOTRUMP) return r.Add(d);
      Desc three = d;
      // The minimum is written directly because the copied d already carries a minimum of four;
      // with the maximum below, the length becomes exactly three.
      three.m.m_Length[s].min = 3;
      three.LenMax(s, 3);
      for (int x = CLUBS; x <= SPADES; ++x)
        if (c.m_unbidSuits[x]) three.LenMax(x, 3);
      return r.Add(d).Add(three);
    }
    return r.Add(d);
  }
  // Levels are measured from the lowest legal bid. After 1D that is 1H, so 2C counts as cheap, 2H
  // and 3C as single jumps, and 3H as a double jump with exactly five cards.
  if (rhoQuiet && call < k4H) {
    if (call < low + 16)
      d.TpMax(7);
    else if (call < low + 32)
      d.Tp(8, 10).Len(s, IsMinor(s) ? 5 : 4, IsMinor(s) ? 13 : 4);
    else
      d.Tp(8, 10).LenIs(s, 5);
  } else if (rhoQuiet) {
    d.LenMin(s, 5).TpMin(8);
  } else {
    if (call < low + 16)
      d.Tp(5, 7);
    else
      d.Tp(8, 10);
    NaturalLength(d, s);
  }
  return r.Add(d);
}

}  // namespace

bool DblRespApplies(DblRespContext& c) { return c.m_code2 == 24; }

// Tries the readings from specific to general. The tables for a direct double may return nothing,
// in which case control continues through Lebensohl, responsive doubles and redoubles down to
// GeneralAnswer.
CEngineCallInfo DblRespInterpret(DblRespContext& c, const TCall& call) {
  const TCall o = c.m_openingCall, rho = c.m_call1;
  const bool oneLevel = o >= B(1, CLUBS) && o <= B(1, SPADES);
  if (c.m_call3 == o) {
    Answer a;
    if (rho == PASS && (oneLevel || (o == B(2, CLUBS) && c.Theirs().mBiddingSystemIsPrecision())))
      a = OneLevelPassed(c, call);
    else if (rho == PASS && o >= B(3, CLUBS) && o <= B(3, SPADES))
      a = ThreeLevelPassed(c, call);
    else if (rho == REDOUBLE && oneLevel)
      a = OneLevelRedoubled(call, c.m_openingStrain);
    else if (IsBid(rho) && oneLevel)
      a = OneLevelOvercalled(c, call);
    if (a) return *a;
  }
  if (c.LebensohlOverWeakTwo() && rho == PASS) return c.mInterpretWithChart("Leben", call);
  const TCall three = c.m_call3;
  // Covers a double of a later one-level bid, such as LHO's 1H response raised to 2H by RHO;
  // direct doubles of the opening were settled above.
  if (call == DOUBLE && three >= B(1, CLUBS) && three <= B(1, SPADES) && c.Ours().mResponsiveDoublesIsOn() &&
      rho > B(1, CLUBS) && IsBid(rho) && StrainOf(rho) == StrainOf(three) && rho < k4H)
    return Responsive(c, call);
  if (rho == REDOUBLE && !c.RedoubleIsAPass() && call != DOUBLE) {
    Record r(call);
    if (call == PASS) return r.Add(Desc());
    const int s = StrainOf(call);
    if (s == NOTRUMP) return r.Code(8).Add(Desc().Show(NOTRUMP));
    r.Code(2);
    if (!c.ForumD()) return r.Add(Desc().Show(s).LenMin(s, 5));
    // Mirrors RedoubledForumD: the cheapest bid shows exactly four cards in a major or five in a
    // minor, and a jump shows at least one more.
    if (call == c.Cheap(s)) return r.Add(Desc().Show(s).LenIs(s, IsMinor(s) ? 5 : 4));
    return r.Add(Desc().Show(s).LenMin(s, IsMinor(s) ? 6 : 5));
  }
  return *GeneralAnswer(c, call);
}
