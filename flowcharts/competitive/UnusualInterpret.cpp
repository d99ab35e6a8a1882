// What a call shows after a two-suited overcall: the partner's answer to an Unusual notrump or a
// Michaels cue bid, and the two-suiter's own rebid, each with and without the opponents' help.

#include <optional>

#include "flowcharts/competitive/CompetitiveMeanings.h"
#include "flowcharts/competitive/UnusualContext.h"

using namespace competitive;

namespace {

using Ctx = UnusualContext;

constexpr TCall k2S = B(2, SPADES);
constexpr TCall k3S = B(3, SPADES);
constexpr TCall k3D = B(3, DIAMONDS);
constexpr TCall k3NT = B(3, NOTRUMP);
constexpr TCall k4H = B(4, HEARTS);
constexpr TCall k4NT = B(4, NOTRUMP);

bool IsSuitBid(TCall c) { return IsBid(c) && StrainOf(c) != NOTRUMP; }
// The SecondNamed guard keeps kUnnamedMinor from matching as a strain. Over a major opening only
// the other major counts as named, and a club or diamond bid goes on to the later branches.
bool Named(const Ctx& c, int s) { return s == c.m_firstSuit || (c.SecondNamed() && s == c.m_secondSuit); }
bool RhoPassed(const Ctx& c) { return c.m_call1 == PASS; }

CEngineCallInfo Blackwood(TCall call, int hcp) {
  return Record(call).Code(14).Description(27).Forcing().Add(Desc().HcpMin(hcp).TpMin(22));
}

// A: I answer partner's Unusual notrump.
CEngineCallInfo AnswerUnusual(const Ctx& c, TCall call) {
  const int first = c.m_firstSuit, second = c.m_secondSuit;
  Desc d;
  if (call == PASS) {
    // A pass denies three cards in a suit that could still be bid at 3S or lower. If RHO bids 3C,
    // diamonds are available at 3D and are capped at two, while clubs would need 4C and may be
    // three long.
    for (int s : {first, second}) d.LenMax(s, c.Cheap(s) <= k3S ? 2 : 3);
    return Record(call).Add(d);
  }
  if (!IsBid(call)) return Record(call).Add(d);
  // This has to come before the notrump test, which would otherwise read 4NT as natural.
  if (call == k4NT) return Blackwood(call, 19);
  const int s = StrainOf(call), level = LevelOf(call);
  if (s == NOTRUMP) return Record(call).Code(8).Add(d.Show(NOTRUMP));
  if (s == first || s == second) {
    // The promise grows with how freely the bid was made. 3D after RHO's pass is mere preference
    // on two cards, 3D over interference shows three and 4D shows four. 5D shows five over
    // interference but four after a pass.
    int min = 5;
    if (RhoPassed(c) && call < k3NT)
      min = 2;
    else if (level == 3)
      min = 3;
    else if (level == 4 || RhoPassed(c))
      min = 4;
    return Record(call).Add(d.Show(s).LenMin(s, min));
  }
  return Record(call).Add(d.Show(s).LenMin(s, 7).LenMax(first, 2).LenMax(second, 2));
}

// B: I rebid after my own Unusual notrump.
CEngineCallInfo RebidUnusual(const Ctx& c, TCall call) {
  Desc d;
  if (call == DOUBLE) return Record(call).Code(25).Add(d.HcpMin(16).TpMin(18));
  if (call == k4NT) return Blackwood(call, 19);
  const int s = IsBid(call) ? StrainOf(call) : 5;
  // Once RHO has acted, every call left here, a pass included, shows the weak hand. The strong
  // hand's double and 4NT must therefore return above.
  if (!RhoPassed(c)) {
    d.HcpMax(10).TpMax(12);
    if (IsSuitBid(call)) d.Show(s).LenMin(s, 6);
    return Record(call).Add(d);
  }
  if (call == PASS) return Record(call).Add(d.HcpMax(10).TpMax(12));
  // LHO doubled and partner passed, so a bid here is an escape. Without this branch the code below
  // would read it as 18 points and game forcing.
  if (c.m_call2 == PASS && c.m_call3 == DOUBLE) {
    d.HcpMax(10).TpMax(12);
    if (IsBid(call)) d.Show(s);
    return Record(call).Add(d);
  }
  if (call == REDOUBLE || s == NOTRUMP) return Record(call).Add(d);
  Record r(call);
  if (call < k4H) r.GameForcing();
  if (Named(c, s)) {
    d.TpMin(18).HcpMin(16).Show(s);
    // Bidding the other suit after partner chose one promises a sixth card: 3D over partner's 3C
    // shows six diamonds. A raise of partner's choice adds no length.
    if (IsBid(c.m_call2) && StrainOf(c.m_call2) != s) d.LenMin(s, 6);
    return r.Add(d);
  }
  d.TpMin(18).HcpMin(19);
  // Pass, double, redouble and notrump have all returned by now, so s is a real suit and can index
  // m_FRC. RebidStrongNoInterference makes such bids from 19 HCP with the ace or a void in the
  // suit.
  d.m.m_FRC[s] = TRI_YES;
  return r.Add(d);
}

// C: I answer partner's Michaels cue bid.
CEngineCallInfo AnswerMichaels(const Ctx& c, TCall call) {
  const int first = c.m_firstSuit;
  Desc d;
  if (call == PASS) {
    // Passing the cue bid after RHO's pass leaves partner to play in the opener's suit, hence the
    // six cards there.
    if (RhoPassed(c)) d.LenMin(c.m_openingStrain, 6);
    if (c.m_call1 < k3NT) {
      d.LenMax(first, 2);
      if (c.SecondNamed()) d.LenMax(c.m_secondSuit, 2);
    }
    return Record(call).Add(d);
  }
  if (!IsBid(call)) return Record(call).Add(d);
  const int s = StrainOf(call), level = LevelOf(call);
  // With the minor unnamed, notrump asks for it. Code 118 recorded here is what the two-suiter's
  // rebid tests as m_code2 on the next round.
  if (s == NOTRUMP && !c.SecondNamed()) {
    d.LenMax(first, 2);
    if (level >= 3) d.LenMin(CLUBS, 4).LenMin(DIAMONDS, 4);
    return Record(call).Code(118).Forcing().Add(d);
  }
  if (Named(c, s)) {
    // Above the two level the length equals the level, plus one for a jump past an available
    // two-level bid. 3H promises four cards if 2H was possible and three if it was not.
    int min = level;
    if (level == 2)
      min = RhoPassed(c) ? 2 : 3;
    else if (c.Cheap(s) <= k2S)
      min = level + 1;
    d.Show(s).LenMin(s, min);
    // Choosing one major limits the other to the same number: 2H after a pass shows at least two
    // hearts and at most two spades.
    if (c.SecondNamed()) d.LenMax(s == first ? c.m_secondSuit : first, min);
    return Record(call).Add(d);
  }
  d.Show(s).LenMax(first, 2);
  if (c.SecondNamed()) d.LenMax(c.m_secondSuit, 2);
  if (s != NOTRUMP) d.LenMin(s, 6);
  return Record(call).Add(d);
}

// After partner's 2NT ask a bid of three of a major other than the opener's shows the weak hand
// with six cards: the strong hands go through the opener's suit or four of a minor.
CEngineCallInfo AfterTheAsk(const Ctx& c, TCall call) {
  const int s = StrainOf(call);
  Desc d;
  d.Show(s);
  if (call <= k3D) return Record(call).Add(d.HcpMax(10).LenMin(s, 5));
  // A fresh Desc is used because d already marks s as shown, and a bid of the opener's suit must
  // not promise that suit.
  if (s == c.m_openingStrain) return Record(call).GameForcing().Add(Desc().HcpMin(16).TpMin(18));
  if (call == B(4, CLUBS) || call == B(4, DIAMONDS)) {
    // Over an undisturbed 2NT the weak hand could bid three of the minor, so going to four shows
    // strength. After interference or a higher ask, four of a minor is the weak hand.
    if (RhoPassed(c) && c.m_call2 == B(2, NOTRUMP))
      return Record(call).GameForcing().Add(d.HcpMin(16).TpMin(18).LenMin(s, 5));
    return Record(call).Add(d.HcpMax(10).LenMin(s, RhoPassed(c) ? 5 : 6));
  }
  if (call == B(3, HEARTS) || call == k3S) return Record(call).Add(d.HcpMax(10).LenMin(s, 6));
  return Record(call).Add(d.LenMin(s, 5).HcpMin(16).TpMin(18));
}

// D: I rebid after my own Michaels cue bid; the calls it leaves (nothing returned) are read as
// group E.
std::optional<CEngineCallInfo> RebidMichaels(const Ctx& c, TCall call) {
  Desc d;
  if (call == PASS) return Record(call).Add(d.HcpMax(10));
  if (call == REDOUBLE) return Record(call).Forcing().Add(d.HcpMin(16).TpMin(18));
  if (call == DOUBLE) return Record(call).Code(25).Description(8).Add(d.HcpMin(16));
  if (call == k4NT) return Record(call).Code(14).Description(27).Forcing().Add(d.HcpMin(16).TpMin(22));
  const int s = StrainOf(call);
  if (s == NOTRUMP) return Record(call).Add(d);
  // This must precede the test of partner's pass alone below, which reads a bid over RHO's action
  // as strong.
  if (c.m_call2 == PASS && RhoPassed(c)) return Record(call).Add(d.HcpMax(10).Show(s).LenMin(s, 5));
  if (c.m_code2 == 118) return AfterTheAsk(c, call);
  if (c.m_call2 == PASS) {
    d.Show(s).HcpMin(16).TpMin(15);
    if (IsMinor(s)) d.LenMin(s, 5);
    return Record(call).Add(d);
  }
  // Only partner's choice of a major gives the rebid a meaning here. After a double, a minor or a
  // notrump without code 118, the empty result sends the call to Other.
  if (!IsSuitBid(c.m_call2) || !IsMajor(StrainOf(c.m_call2))) return std::nullopt;
  d.Show(s);
  if (!RhoPassed(c)) return Record(call).Add(d.HcpMax(10).LenMin(s, IsMinor(s) ? 5 : 6));
  Record r(call);
  if (call < k4H) r.GameForcing();
  d.HcpMin(16).TpMin(18);
  if (IsMinor(s)) d.LenMin(s, 5);
  if (IsMajor(s) && s != StrainOf(c.m_call2)) d.LenMin(s, 6);
  return r.Add(d);
}

// E: a bid marks its strain shown; nothing else is said.
CEngineCallInfo Other(TCall call) {
  Desc d;
  if (IsBid(call)) d.Show(StrainOf(call));
  return Record(call).Add(d);
}

}  // namespace

void UnusualContext::mInitChartContext() {
  m_openingStrain = BID_STRAIN(m_openingCall);
  // CLUBS is only a starting value, kept on the Michaels path if the opening was notrump. A 1H
  // opening gives spades and kUnnamedMinor for Michaels, but clubs and diamonds for Unusual.
  m_firstSuit = m_secondSuit = CLUBS;
  if (m_code2 != 22 && m_code4 != 22) {
    if (m_openingStrain == CLUBS || m_openingStrain == DIAMONDS) {
      m_firstSuit = HEARTS;
      m_secondSuit = SPADES;
    } else if (m_openingStrain == HEARTS || m_openingStrain == SPADES) {
      m_firstSuit = m_openingStrain == HEARTS ? SPADES : HEARTS;
      m_secondSuit = kUnnamedMinor;
    }
    return;
  }
  // The Unusual notrump shows the two lowest unbid suits.
  if (m_openingStrain == CLUBS) {
    m_firstSuit = DIAMONDS;
    m_secondSuit = HEARTS;
  } else if (m_openingStrain == DIAMONDS) {
    m_firstSuit = CLUBS;
    m_secondSuit = HEARTS;
  } else {
    m_firstSuit = CLUBS;
    m_secondSuit = DIAMONDS;
  }
}

bool UnusualApplies(UnusualContext& c) {
  const sBiddingConventions& cv = c.Ours();
  if (!cv.mUnusualNTConventionIsOn() && !cv.mMichaelsConventionIsOn() && !cv.mDelayedTwoSuiterIsStandardDelayedTwoSuiters())
    return false;
  if (c.m_callCount < 2) return false;
  return c.m_code2 == 22 || c.m_code4 == 22 || c.m_code2 == 75 || c.m_code4 == 75;
}

CEngineCallInfo UnusualInterpret(UnusualContext& c, const TCall& call) {
  // Partner's code is tested before mine within each convention, so answering takes precedence
  // over rebidding.
  if (c.m_code2 == 22) return AnswerUnusual(c, call);
  if (c.m_code4 == 22) return RebidUnusual(c, call);
  if (c.m_code2 == 75) return AnswerMichaels(c, call);
  if (c.m_code4 == 75)
    if (std::optional<CEngineCallInfo> r = RebidMichaels(c, call)) return *r;
  return Other(call);
}
