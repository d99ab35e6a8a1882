// What the call of the player right after the opening bid shows: Pass (and the hands it denies),
// the 1NT overcall, the take-out double, simple overcalls, cue bids and two-suiters, jump
// overcalls, the defences to 1NT and the calls over openings above 1NT.

#include <algorithm>

#include "flowcharts/competitive/CompetitiveMeanings.h"
#include "flowcharts/competitive/NotrumpDefenceMeanings.h"
#include "flowcharts/competitive/OvercallContext.h"

using namespace competitive;

namespace {

using Ctx = OvercallContext;

// Calls compare as plain numbers in bidding order, and adding 16 moves one level up in the same
// strain. So call < k1NT picks the one-level suits, and open + 16 is the next bid in the opener's
// own suit.
constexpr TCall k1NT = B(1, NOTRUMP);
constexpr TCall k2NT = B(2, NOTRUMP);
constexpr TCall k3NT = B(3, NOTRUMP);
constexpr TCall k4NT = B(4, NOTRUMP);

// Gates the denial of five-five in the majors in DenyOverNotrump: one of these conventions being
// on is enough, and with none on a pass says nothing about that shape.
bool AnyDefence(const sBiddingConventions& o) {
  return o.mDefenseTo1NTIsLandy() || o.mDefenseTo1NTIsCappelletti() || o.mDefenseTo1NTIsDONT() ||
         o.mDefenseTo1NTIsMultiLandy() || o.mDefenseTo1NTIsHello() || o.mDefenseTo1NTIsAstro() ||
         o.mDefenseTo1NTIsRobinson() || o.mDefenseTo1NTIsBrozel() || o.mDefenseTo1NTIsMeckwell();
}

// ---- Pass -------------------------------------------------------------------------------------

void DenyOverSuit(const Ctx& c, Record& r) {
  // The rows below are measured against the opener's suit. A denial has to stay within the hands
  // the decision tree really bids, or the meaning of Pass would rule out hands that do pass.
  const int o = StrainOf(c.m_call1);
  // The take-out double over a singleton counts 10 HCP outside the opener's suit with 4-4-4 and
  // 12 otherwise, a singleton honour other than the ace left out; shortness points do not count.
  r.Deny(Desc().LenMax(o, 1).OthersLen(o, 4, 4).HcpMin(13));
  // A singleton king takes 3 points out of the count, so 15 HCP still leaves the 12 needed here,
  // as the 13 of the row above leaves 10.
  r.Deny(Desc().LenMax(o, 1).OthersLen(o, 3, 5).HcpMin(15));
  // With two or three cards there the double counts the HCP outside the suit (an ace or king in
  // it kept): 12 with 4-4-3 in the others, 13 and 16 HCP with two three-card suits.
  r.Deny(Desc().LenIs(o, 2).OthersLen(o, 3, 4).HcpMin(15));
  // With no points in the opener's suit the full 12 HCP count. The row above needs 15 because a
  // doubleton queen-jack there would take 3 away.
  r.Deny(Desc().LenIs(o, 2).OthersLen(o, 3, 4).HcpMin(12).SHcpMax(o, 0));
  // Widening the range to five cards adds the 5-3-3 shape, for which the tree asks both 13 points
  // outside and 16 HCP in total. 16 HCP meets both, since at most 3 are lost in a doubleton.
  r.Deny(Desc().LenIs(o, 2).OthersLen(o, 3, 5).HcpMin(16));
  r.Deny(Desc().LenIs(o, 3).OthersLen(o, 3, 5).HcpMin(16));
  // 5 - o turns hearts into spades and back. A 4-3-3 hand with its four cards in the other major
  // is denied from 15 HCP, one point below the row above.
  if (o >= HEARTS) r.Deny(Desc().LenIs(o, 3).OthersLen(o, 3, 5).LenMin(5 - o, 4).HcpMin(15));
  // The overcall's strength test counts HCP less a singleton honour other than the ace: the hand
  // is denied from the HCP asked without a singleton, or 3 HCP more with one.
  auto denyHcp = [&](Desc d, int x, int hcp) {
    // The copy has to be taken before d gets its own HCP floor below. With hcp 10 the pair denies
    // 10 HCP when the other suits hold two cards or more, and 13 HCP on other shapes, the 3
    // covering a singleton king.
    Desc noSingleton = d;
    noSingleton.HcpMin(hcp);
    for (int t = CLUBS; t <= SPADES; ++t)
      if (t != x) noSingleton.LenMin(t, 2);
    r.Deny(noSingleton);
    r.Deny(d.HcpMin(hcp + 3));
  };
  for (int x = CLUBS; x <= SPADES; ++x) {
    // Keeps the suits that can be bid at the one level: over 1D hearts and spades stay, while
    // clubs and the opener's diamonds cost two or more.
    if (c.Cheap(x) >= k1NT) continue;
    // The one-level overcall's strength test by our riskiness r: 13 total points less r, 12 HCP
    // less r with two honours in the suit, 10 less r with five of its points.
    const int risk = c.m_ourProfile->m_overcallingRiskiness;
    r.Deny(Desc().LenMin(x, 5).HcpMin(13 - risk));
    // The tree accepts an adjusted count of 10 by five suit points and 11 by two honours. Asking
    // for both here keeps the denial true at either count. At riskiness 1 the floor is 9 HCP.
    denyHcp(Desc().LenMin(x, 5).SHcpMin(x, 5).HonMin(x, 2), x, 10 - risk);
    denyHcp(Desc().LenMin(x, 5).SHcpMin(x, 3).HonMin(x, 3), x, 11 - risk);
  }
  // Weak jumps add their own hands to the denials, 4 to 9 HCP with a six- or seven-card suit. The
  // opener's suit is skipped because a bid there is a cue bid, not a jump overcall.
  if (c.Ours().mWeakJumpOvercallsIsOn())
    for (int x = CLUBS; x <= SPADES; ++x) {
      if (x == o) continue;
      r.Deny(Desc().Len(x, 6, 7).Hcp(4, 9).SHcpMin(x, 5).HonMin(x, 2));
      r.Deny(Desc().Len(x, 6, 7).Hcp(4, 9).SHcpMin(x, 3).HonMin(x, 3));
    }
  // Stands outside the test above, so an eight-card suit with at least one point in it is denied
  // whether or not weak jumps are played.
  for (int x = CLUBS; x <= SPADES; ++x)
    if (x != o) r.Deny(Desc().LenMin(x, 8).TpMin(7).SHcpMin(x, 1));
  // The two-level overcall: its strength test asks 12 HCP less our riskiness with a five-card
  // suit (11 with six), 14 and 13 at the most cautious rung; the denied hands hold that much.
  const int risk2 = c.m_ourProfile->m_overcallingRiskiness;
  // For riskiness 2, 1, 0, -1, -2 this gives 11, 11, 12, 13, 14 with five cards and 11, 11, 11,
  // 12, 13 with six. The inner min stops the bolder rungs from lowering the figure further.
  const int five = risk2 <= -2 ? 14 : 12 - std::min(risk2, 1), six = risk2 <= -2 ? 13 : 11 - std::min(risk2, 0);
  // Suits below the opener's are the ones whose cheapest bid is at the two level. At riskiness 0
  // the three rows start from 13, 12 and 11 HCP, at -2 from 14, 14 and 13, plus 3 more where a
  // singleton is possible.
  for (int x = CLUBS; x < o; ++x) {
    denyHcp(Desc().LenMin(x, 5).SHcpMin(x, 5), x, std::max(13, five));
    denyHcp(Desc().LenIs(x, 5).HonMin(x, 3).SHcpMin(x, 6), x, std::max(11, five));
    denyHcp(Desc().LenMin(x, 6).HonMin(x, 2).SHcpMin(x, 5), x, std::max(11, six));
  }
  // Covers the notrump overcall and the stronger balanced double in one row. It needs no upper
  // limit, because Pass over a one-level suit is itself capped at 18 HCP.
  r.Deny(Desc().HcpMin(15).StopMin(o, 2).OthersLen(o, 2, 4).Len(o, 2, 5));
}

void DenyOverNotrump(const Ctx& c, Record& r) {
  const sBiddingConventions& d = c.Ours();
  if (AnyDefence(d))
    r.Deny(Desc().LenMin(HEARTS, 5).LenMin(SPADES, 5).SHcpMin(HEARTS, 2).SHcpMin(SPADES, 2).TpMin(12).HcpMin(10));
  // A good six-card major is denied under every defence, so unlike the rows around it this one has
  // no convention test.
  for (int m = HEARTS; m <= SPADES; ++m) r.Deny(Desc().LenMin(m, 6).SHcpMin(m, 3).HonMin(m, 2).TpMin(14).HcpMin(11));
  if (d.mDefenseTo1NTIsCappelletti() || d.mDefenseTo1NTIsMultiLandy() || d.mDefenseTo1NTIsRobinson())
    for (int major = HEARTS; major <= SPADES; ++major)
      for (int minor = CLUBS; minor <= DIAMONDS; ++minor)
        r.Deny(Desc().LenMin(major, 5).LenMin(minor, 5).SHcpMin(major, 2).SHcpMin(minor, 2).TpMin(14).HcpMin(11));
  // These conventions make an overcall in a long minor unavailable as a plain natural bid, so
  // passing with such a suit proves nothing under them.
  const bool artificialMinors = d.mDefenseTo1NTIsCappelletti() || d.mDefenseTo1NTIsAstro() ||
                                d.mDefenseTo1NTIsMultiLandy() || d.mDefenseTo1NTIsBrozel() ||
                                d.mDefenseTo1NTIsHello() || d.mDefenseTo1NTIsRobinson();
  // Landy or DONT being on keeps the diamond denial even if one of the artificial defences is on
  // too.
  if (d.mDefenseTo1NTIsLandy() || d.mDefenseTo1NTIsDONT() || !artificialMinors) {
    r.Deny(Desc().LenMin(DIAMONDS, 6).SHcpMin(DIAMONDS, 3).HonMin(DIAMONDS, 2).TpMin(14).HcpMin(11));
    // Landy uses 2C for the majors, so a player with long clubs may have to pass and clubs cannot
    // be denied.
    if (!d.mDefenseTo1NTIsLandy())
      r.Deny(Desc().LenMin(CLUBS, 6).SHcpMin(CLUBS, 3).HonMin(CLUBS, 2).TpMin(14).HcpMin(11));
  }
}

// Over a one-level suit Pass gets the 18 HCP cap and the suit denials, over 1NT the denials
// without a cap, and over higher openings an empty description, which leaves the hand open.
CEngineCallInfo Pass(const Ctx& c) {
  Record r(PASS);
  const bool oneLevelSuit = c.m_openingCall < k1NT;
  r.Add(oneLevelSuit ? Desc().HcpMax(18) : Desc());
  if (oneLevelSuit)
    DenyOverSuit(c, r);
  else if (c.m_openingCall == k1NT)
    DenyOverNotrump(c, r);
  return r;
}

// ---- 1NT, Double and simple overcalls over a one-level suit -----------------------------------

// Notrump lengths over the opener's strain o: majors above o at most four cards.
Desc& NotrumpLengths(Desc& d, int o) {
  d.Len(CLUBS, 2, 5).Len(DIAMONDS, 2, 5);
  // Over 1H hearts may be five cards long and spades four, over 1S both may be five, over a minor
  // neither. A five-card major above the opener's suit would be overcalled more cheaply, which is
  // how the tree refuses notrump. The caller's own object is edited and handed back.
  for (int m = HEARTS; m <= SPADES; ++m) d.Len(m, 2, m <= o ? 5 : 4);
  return d;
}

CEngineCallInfo OneNotrumpOvercall(const Ctx& c) {
  Desc d;
  // 16-18 HCP, or 15 with the ace or king (or a guarded queen) in the opener's suit.
  d.Show(NOTRUMP).Hcp(15, 18).StopMin(c.m_openingStrain, 2);
  return Record(k1NT).Code(8).Add(NotrumpLengths(d, c.m_openingStrain));
}

CEngineCallInfo TakeoutDouble(const Ctx& c) {
  // The last call made is the opening, which OvercallApplies guarantees together with a call count
  // above zero. Without that check this index would run below the first meaning.
  const CMeaning& opening = (*c.m_meanings)[c.m_callCount - 1];
  const int o = c.m_openingStrain;
  int x = opening.mGetOnlyShownStrain();
  // Falls back on the suit bid when the opening shows no single strain but still promises a card
  // there, as a 1C opening on two or more clubs does. If it promises none, x stays 5 and the
  // double keeps just its strong alternative.
  if (x == 5 && o < NOTRUMP && opening.m_Length[o].min > 0) x = o;
  Record r(DOUBLE);
  r.Code(24).Description(5).Add(Desc().HcpMin(16).TpMin(18));
  if (x < NOTRUMP) {
    // The balanced hand too strong for the notrump overcall, which ends at 18 HCP. It doubles
    // first and needs a stopper in the suit shown.
    r.Add(Desc().HcpMin(19).Len(CLUBS, 2, 5).Len(DIAMONDS, 2, 5).Len(HEARTS, 2, 4).Len(SPADES, 2, 4).StopMin(x, 2));
    Desc shape;
    // 10 HCP is the lowest count the tree's strength test accepts outside Forum D, and then with
    // 4-4-4 in the other suits. The description covers the wider range of shapes from that floor
    // up.
    shape.HcpMin(10).TpMin(13).LenMax(x, 3);
    for (int s = CLUBS; s <= SPADES; ++s)
      if (s != x) shape.Len(s, 3, 5).Show(s);
    r.Add(shape);
  }
  return r;
}

// With a broad profile the simple overcall is read as the tree's strength test makes it, by our
// riskiness r: one alternative per route of the test (HCP standing in for the adjusted count).
CEngineCallInfo BroadSimpleOvercall(TCall call, int s, int level, int r) {
  Record rec(call);
  rec.Code(20);
  auto alt = [&](int len) {
    Desc d;
    d.Show(s).LenMin(s, len);
    return d;
  };
  // At riskiness 1 the routes are 12 total points; 9 HCP with six cards or with five suit points;
  // 10 HCP with two honours; 11 HCP on a five-card suit alone. The tree's exact counts of 10, 11
  // and 12 become minimums here.
  if (level == 1) {
    rec.Add(alt(5).TpMin(13 - r));
    rec.Add(alt(6).HcpMin(10 - r));
    rec.Add(alt(5).HcpMin(10 - r).SHcpMin(s, 5));
    rec.Add(alt(5).HcpMin(11 - r).HonMin(s, 2));
    rec.Add(alt(5).HcpMin(12 - r));
  } else if (r == 2) {
    rec.Add(alt(5).TpMin(13));
    rec.Add(alt(6).HcpMin(10));
    rec.Add(alt(5).HcpMin(10).SHcpMin(s, 1));
  } else if (r == -2) {
    // The tree's rule of 14 points with two honours is left out, because such a hand already fits
    // the last row, which asks for one suit point.
    rec.Add(alt(5).TpMin(16));
    rec.Add(alt(5).TpMin(15).SHcpMin(s, 2).HonMin(s, 2));
    rec.Add(alt(6).HcpMin(13).SHcpMin(s, 2));
    rec.Add(alt(5).HcpMin(14).SHcpMin(s, 1));
  } else {
    // 2 and -2 have been dealt with above, so this catches values outside the scale and reads them
    // as the middle rung. The parameter is a copy, so the profile keeps its value.
    if (r < -1 || r > 1) r = 0;
    // At riskiness 0 the floors run 15 total points, 14 with two honours, then 11, 12, 13 and 10
    // HCP. Each step of riskiness lowers the six together by one, and -1 raises them by one.
    rec.Add(alt(5).TpMin(15 - r));
    rec.Add(alt(5).TpMin(14 - r).SHcpMin(s, 2).HonMin(s, 2));
    rec.Add(alt(6).HcpMin(11 - r).SHcpMin(s, 2));
    rec.Add(alt(5).HcpMin(12 - r).SHcpMin(s, 2).HonMin(s, 2));
    rec.Add(alt(5).HcpMin(13 - r).SHcpMin(s, 1));
    rec.Add(alt(6).HcpMin(10 - r).SHcpMin(s, 6));
  }
  return rec;
}

CEngineCallInfo SimpleOvercall(const Ctx& c, TCall call) {
  const int level = LevelOf(call), s = StrainOf(call), risk = c.m_ourProfile->m_overcallingRiskiness;
  Desc d;
  d.Show(s);
  // A broad profile takes precedence over four-card overcalls and is read by its own routes
  // further down. Four cards are promised just at the one level, and then with two honours and
  // five points in the suit to make up for the length.
  if (level == 1 && c.Ours().mFourCardOvercallsIsOn() && !c.Broad()) {
    d.LenMin(s, 4).HonMin(s, 2).SHcpMin(s, 5).TpMin(10);
  } else if (c.Broad()) {
    return BroadSimpleOvercall(call, s, level, risk);
  } else {
    d.LenMin(s, 5);
    const bool one = level == 1;
    // Each pair gives the one-level figure first. At riskiness 0 a 1S overcall asks 9 HCP and 11
    // total points, a two-level suit 10 and 13. The default covers riskiness 2 and values off the
    // scale.
    switch (risk) {
      case -2:
        d.HcpMin(one ? 10 : 11).TpMin(one ? 11 : 13).HonMin(s, 2).SHcpMin(s, 3);
        break;
      case -1:
        d.HcpMin(one ? 9 : 10).TpMin(one ? 11 : 13).HonMin(s, 2).SHcpMin(s, 3);
        break;
      case 0:
        d.HcpMin(one ? 9 : 10).TpMin(one ? 11 : 13).HonMin(s, 2);
        // The two-level bid asks for suit points as well as honours, while at the one level two
        // honours are enough at this rung.
        if (!one) d.SHcpMin(s, 3);
        break;
      case 1:
        d.HcpMin(one ? 8 : 10).TpMin(one ? 10 : 12).HonMin(s, one ? 1 : 2).SHcpMin(s, 2);
        break;
      default:
        d.HcpMin(one ? 7 : 10).TpMin(one ? 9 : 11).HonMin(s, 1);
        break;
    }
  }
  return Record(call).Code(20).Add(d);
}

// ---- cue bids and two-suiters over a one-level suit -------------------------------------------

enum class GRule { Weak, Jack, JackAll, Lm, Plain, PlainAll };

// The strength of a Ghestem two-suiter; the suit tests run over the shown suits.
Desc& GStrength(Desc& d, GRule rule) {
  // The plain rules stop the suit tests at hearts; the All rules carry them on to spades. So
  // spades and clubs under Jack test the clubs alone, and clubs and spades under JackAll test
  // both.
  const bool all = rule == GRule::JackAll || rule == GRule::PlainAll;
  int hon = 0, hcp = 0;
  switch (rule) {
    case GRule::Weak:
      // Returns before the suit tests, so a weak two-suiter promises 5 to 11 HCP and nothing about
      // honours. That is the range the tree's Ghestem test lets through.
      return d.Hcp(5, 11);
    case GRule::Jack:
    case GRule::JackAll:
      d.HcpMin(8);
      hon = 2, hcp = 3;
      break;
    case GRule::Lm:
      d.Hcp(8, 16);
      hon = 2, hcp = 3;
      break;
    case GRule::Plain:
    case GRule::PlainAll:
      d.Hcp(7, 14);
      hon = 1, hcp = 2;
      break;
  }
  // The suit tests follow the shown flags, so a pair built by TwoSuits with shown false passes
  // through here without any honour requirement.
  for (int s = CLUBS; s <= (all ? SPADES : HEARTS); ++s)
    if (d.m.m_Shown[s]) d.HonMin(s, hon).SHcpMin(s, hcp);
  return d;
}
Desc TwoSuits(int a, int b, bool shown) {
  Desc d;
  d.LenMin(a, 5).LenMin(b, 5);
  if (shown) d.Show(a).Show(b);
  return d;
}
// The two suits of a 2NT two-suiter over a one-level opening: the two lowest unbid.
std::pair<int, int> LowTwoSuits(int o) {
  // Over a major the function falls through to both minors. The tree's UnusualShape asks for the
  // same pairs, so the two must change together.
  if (o == CLUBS) return {DIAMONDS, HEARTS};
  if (o == DIAMONDS) return {CLUBS, HEARTS};
  return {CLUBS, DIAMONDS};
}
// The same 15 and 12 total points that the tree's La Majeure two-suiter test asks for, vulnerable
// and not.
int LaMajeureTp(const Ctx& c) { return c.m_weVulnerable ? 15 : 12; }
GRule GhestemNotrumpRule(const Ctx& c) {
  // The broad reading comes first and overrides the system's own ranges; Jack Ghestem then goes
  // ahead of La Majeure, and the plain rule is what remains.
  if (c.Broad()) return GRule::Weak;
  if (c.Ours().mComprehensiveTwoSuiterConventionIsJackGhestemTwoSuiters()) return GRule::Jack;
  return c.Ours().BiddingSystemIsLaMajeure() ? GRule::Lm : GRule::Plain;
}
void MichaelsPair(Record& r, int a, int b, bool wide) {
  // The wide form has a gap from 11 to 15 HCP. The tree tries the strong two-suiter from 16 HCP
  // and the weak one after a simple overcall has been turned down, so hands in the middle tend to
  // overcall in a suit.
  if (wide) {
    r.Add(TwoSuits(a, b, true).Hcp(3, 10).TpMin(5));
    r.Add(TwoSuits(a, b, true).HcpMin(16));
  } else {
    r.Add(TwoSuits(a, b, true).SHcpMin(a, 2).SHcpMin(b, 2).Hcp(7, 14));
  }
}

CEngineCallInfo CueBid(const Ctx& c, TCall call) {
  const sBiddingConventions& d = c.Ours();
  const int o = c.m_openingStrain;
  const bool lm = d.BiddingSystemIsLaMajeure(), g = d.mComprehensiveTwoSuiterConventionIsGhestemTwoSuiters();
  const bool jg = d.mComprehensiveTwoSuiterConventionIsJackGhestemTwoSuiters(), michaels = d.mMichaelsConventionIsOn();
  Record r(call);
  r.Code(9);
  // La Majeure's own two-suiters apply when none of the three named conventions is on. Over 1C the
  // cue bid is natural, since the tree bids 2D with both majors there.
  if (lm && !g && !michaels && !jg) {
    if (o == CLUBS) return r.Code(20).Add(Desc().Show(CLUBS).LenMin(CLUBS, 5).TpMin(13));
    // Gives hearts and spades over 1D, clubs and spades over 1H, clubs and hearts over 1S, the
    // hands for which BidLM5eTwoSuited picks the cue bid.
    const int a = o == DIAMONDS ? HEARTS : CLUBS, b = o == SPADES ? HEARTS : SPADES;
    return r.Code(80).Description(105).Alert().Add(TwoSuits(a, b, false).TpMin(LaMajeureTp(c)));
  }
  if (g || jg) {
    // Over 1C just the Jack variant makes 2C a two-suiter, spades with diamonds. Under plain
    // Ghestem it stays a natural club overcall.
    if (o == CLUBS) {
      if (jg) {
        Desc two = TwoSuits(SPADES, DIAMONDS, true);
        return r.Code(74).Description(96).Alert().Add(GStrength(two, GRule::Jack));
      }
      return r.Code(20).Add(Desc().Show(CLUBS).LenMin(CLUBS, 5).TpMin(13));
    }
    r.Code(74).Description(96).Alert();
    if (o == DIAMONDS) {
      if (jg) {
        Desc two = TwoSuits(SPADES, CLUBS, true);
        return r.Add(GStrength(two, GRule::Jack));
      }
      if (c.Broad()) {
        Desc two = TwoSuits(CLUBS, SPADES, false);
        return r.Add(GStrength(two, GRule::Weak));
      }
      Desc two = TwoSuits(CLUBS, SPADES, true);
      return r.Add(GStrength(two, lm ? GRule::Lm : GRule::Plain));
    }
    Desc two = TwoSuits(CLUBS, o == HEARTS ? SPADES : HEARTS, true);
    // Jack decides before the broad reading here, the reverse of GhestemNotrumpRule. The All forms
    // matter over 1H, where the second suit is spades and would otherwise go untested.
    const GRule rule = jg ? GRule::JackAll : c.Broad() ? GRule::Weak : lm ? GRule::Lm : GRule::PlainAll;
    return r.Add(GStrength(two, rule));
  }
  if (michaels) {
    r.Code(75).Description(45).Forcing();
    const bool wide = c.Broad() || d.mTwoSuitersWeakOrStrongIsOn();
    if (IsMinor(o)) {
      MichaelsPair(r, HEARTS, SPADES, wide);
      return r;
    }
    // Over a major the cue bid names one suit, the other major, and leaves the minor open. That is
    // why each strength is added once with diamonds and once with clubs, four alternatives in the
    // wide form and two in the narrow.
    const int major = OtherMajor(o);
    if (wide) {
      for (int strong = 0; strong < 2; ++strong)
        for (int minor : {DIAMONDS, CLUBS}) {
          Desc two = TwoSuits(major, minor, true);
          if (strong)
            two.HcpMin(16);
          else
            two.Hcp(3, 10).TpMin(5);
          r.Add(two);
        }
    } else {
      for (int minor : {DIAMONDS, CLUBS})
        r.Add(TwoSuits(major, minor, true).SHcpMin(major, 2).SHcpMin(minor, 2).Hcp(7, 14));
    }
    return r;
  }
  // The strong cue bid takes nine playing tricks, or 22 total points on any trick count.
  return r.Code(9).GameForcing().Add(Desc().PtMin(18).TpMin(18)).Add(Desc().TpMin(22));
}

// Declared ahead because AboveCueBid hands it the calls that carry no two-suited meaning.
CEngineCallInfo JumpOvercall(const Ctx& c, TCall call);

// Two-suited calls above the cue bid; the rest are jump overcalls and notrump.
CEngineCallInfo AboveCueBid(const Ctx& c, TCall call) {
  const sBiddingConventions& d = c.Ours();
  const int o = c.m_openingStrain;
  const TCall open = c.m_openingCall;
  const bool lm = d.BiddingSystemIsLaMajeure(), g = d.mComprehensiveTwoSuiterConventionIsGhestemTwoSuiters();
  const bool jg = d.mComprehensiveTwoSuiterConventionIsJackGhestemTwoSuiters(), michaels = d.mMichaelsConventionIsOn();
  const auto [lowA, lowB] = LowTwoSuits(o);
  if (lm && !g && !jg && !michaels) {
    if (call == k2NT)
      return Record(call).Code(80).Description(105).Add(TwoSuits(lowA, lowB, false).TpMin(LaMajeureTp(c)));
    if (call == B(2, DIAMONDS) && o == CLUBS)
      return Record(call).Code(80).Description(105).Add(TwoSuits(HEARTS, SPADES, false).TpMin(LaMajeureTp(c)));
  } else if (g || jg) {
    Record r(call);
    r.Code(74).Description(96);
    const GRule rule = GhestemNotrumpRule(c);
    Desc two;
    // Stays true when one of the calls below matches. The jump cue bid has to be tested before the
    // 3C rows: under Jack, 3C over 1C is 1C + 32 and shows the majors, while plain Ghestem goes on
    // to read it as diamonds and spades.
    bool mine = true;
    if (call == k2NT)
      two = TwoSuits(lowA, lowB, true);
    else if (call == B(3, CLUBS) && o == HEARTS)
      two = TwoSuits(DIAMONDS, SPADES, true);
    else if (call == B(3, CLUBS) && o == SPADES)
      two = TwoSuits(DIAMONDS, HEARTS, true);
    else if (jg && IsMinor(o) && call == open + 32)
      return r.Add(GStrength(two = TwoSuits(SPADES, HEARTS, true), GRule::Jack));
    // The compute side bids these two as Ghestem two-suiters; they are read as what it bids.
    else if (call == B(3, CLUBS) && o == CLUBS)
      two = TwoSuits(DIAMONDS, SPADES, true);
    else if (call == B(3, CLUBS) && o == DIAMONDS)
      two = TwoSuits(HEARTS, SPADES, true);
    else if (call == B(2, DIAMONDS) && o == CLUBS && !jg) {
      // This bid ignores the shared rule: it keeps the La Majeure or plain range even for a broad
      // profile.
      two = TwoSuits(HEARTS, SPADES, true);
      return r.Add(GStrength(two, lm ? GRule::Lm : GRule::Plain));
    } else
      mine = false;
    if (mine) return r.Add(GStrength(two, rule));
  } else if (d.mUnusualNTConventionIsOn() && call == k2NT) {
    // La Majeure without Michaels has taken 2NT in the first branch, so that system does not reach
    // this reading. The tree's UnusualAllowed makes the same exception.
    Record r(call);
    r.Code(22).Description(44).Forcing();
    if (c.Broad() || d.mTwoSuitersWeakOrStrongIsOn()) {
      r.Add(TwoSuits(lowA, lowB, true).Hcp(3, 10).TpMin(5));
      r.Add(TwoSuits(lowA, lowB, true).HcpMin(16));
    } else {
      r.Add(TwoSuits(lowA, lowB, true).Hcp(7, 14).HonMin(lowA, 2).SHcpMin(lowA, 2).HonMin(lowB, 2).SHcpMin(lowB, 2));
    }
    return r;
  }
  // Reached by the calls that no two-suited branch has claimed, whichever convention is on.
  return JumpOvercall(c, call);
}

// ---- jump overcalls and 4NT over a one-level suit ---------------------------------------------

void BroadTwoLevel(const Ctx& c, Record& r, const Desc& base, int s) {
  const int risk = c.m_ourProfile->m_preemptingRiskiness;
  // Picks the column by vulnerability: 0 unfavourable, 1 equal, 2 favourable. Each row entry is an
  // honour count and a suit-point count, so riskiness -2 asks 3 honours and 6 points when
  // unfavourable but 2 and 3 when favourable.
  const int col = c.Unfavourable() ? 0 : c.Favourable() ? 2 : 1;
  auto one = [&](int hon, int hcp) { r.Add(Desc(base).HonMin(s, hon).SHcpMin(s, hcp)); };
  switch (risk) {
    case -2: {
      const int rows[3][2] = {{3, 6}, {3, 4}, {2, 3}};
      one(rows[col][0], rows[col][1]);
      return;
    }
    case -1: {
      const int rows[3][2] = {{3, 4}, {2, 3}, {2, 3}};
      one(rows[col][0], rows[col][1]);
      return;
    }
    case 0: {
      const int rows[3][2] = {{2, 3}, {2, 3}, {2, 2}};
      one(rows[col][0], rows[col][1]);
      return;
    }
    case 1:
      if (col == 0) {
        one(3, 3);
        one(2, 4);
        // Seven-card suits too poor for the three level: vulnerable at riskiness 1 the tree asks
        // two honours and 3 points there, so one honour with 1 to 4 points, or two honours with 1
        // or 2, is bid at the two level.
        r.Add(Desc(base).LenIs(s, 7).SHcp(s, 1, 4).HonIs(s, 1));
        r.Add(Desc(base).LenIs(s, 7).SHcp(s, 1, 2).HonIs(s, 2));
      } else if (col == 1) {
        one(2, 2);
      } else {
        one(1, 3);
        one(2, 1);
      }
      return;
    case 2:
      if (col == 0)
        one(2, 2);
      else
        one(1, 1);
      return;
    default:
      r.Add(base);
  }
}

void BroadThreeLevel(const Ctx& c, Record& r, Desc base, int s, bool lower) {
  const int risk = c.m_ourProfile->m_preemptingRiskiness;
  const bool v = c.m_weVulnerable;
  // A suit below the opener's reaches the three level with a single jump, so six cards will do: 3D
  // over 1H. A higher suit such as 3S has skipped a level more and needs seven. The helper below
  // adds nothing in that second case.
  base.Len(s, lower ? 6 : 7, 8);
  auto six = [&](int hon, int hcp) {
    if (lower) r.Add(Desc(base).LenIs(s, 6).HonMin(s, hon).SHcpMin(s, hcp));
  };
  switch (risk) {
    case -2:
      // There is no six-card row here, because the tree's JumpToThree refuses six cards at this
      // riskiness.
      r.Add(Desc(base).Len(s, 7, 8).HonMin(s, v ? 3 : 2).SHcpMin(s, v ? 6 : 5));
      return;
    case -1:
      six(3, 6);
      r.Add(Desc(base).Len(s, 7, 8).HonMin(s, 2).SHcpMin(s, v ? 5 : 3));
      return;
    case 0:
      if (v)
        six(3, 6);
      else
        six(2, 3);
      r.Add(Desc(base).Len(s, 7, 8).HonMin(s, 2).SHcpMin(s, 3));
      return;
    case 1:
      if (v) {
        six(3, 5);
        r.Add(Desc(base).LenIs(s, 7).HonMin(s, 2).SHcpMin(s, 3));
        // An eight-card suit stays at the three level when it is too poor for game: the tree lifts
        // a major from 2 suit points on and a minor from 5, which leaves at most 1 and 4.
        if (IsMajor(s))
          r.Add(Desc(base).LenIs(s, 8).HonMax(s, 2).SHcpMax(s, 1));
        else
          r.Add(Desc(base).LenIs(s, 8).HonMax(s, 3).SHcpMax(s, 4));
      } else {
        six(2, 5);
        six(3, 3);
        r.Add(Desc(base).LenIs(s, 7).HonMin(s, 2).SHcpMin(s, 2));
        r.Add(Desc(base).LenIs(s, 8).HonMax(s, 2).SHcpMax(s, 1));
      }
      return;
    case 2:
      six(2, v ? 3 : 1);
      if (v)
        r.Add(Desc(base).Len(s, 7, 8).HonMin(s, 2).SHcpMin(s, 2));
      else
        r.Add(Desc(base).Len(s, 7, 8).HonMin(s, 1).SHcpMin(s, 1));
      return;
    default:
      r.Add(base);
  }
}

void ExactTwoLevel(const Ctx& c, Record& r, const Desc& base, int s) {
  const int risk = c.m_ourProfile->m_preemptingRiskiness;
  const bool v = c.m_weVulnerable;
  auto six = [&](const Desc& from, int hon, int hcp) { r.Add(Desc(from).LenIs(s, 6).HonMin(s, hon).SHcpMin(s, hcp)); };
  if (risk >= -2 && risk <= 0) {
    // The cautious and middle rungs raise both lower limits by one, from 4 to 5 HCP and from 5 to
    // 6 total points.
    Desc narrowed(base);
    narrowed.Hcp(5, 11).Tp(6, 12);
    six(narrowed, 2, risk == -2 ? 5 : risk == -1 ? 4 : 3);
    // Caps the suit quality, since a better seven-card suit would be jumped to the three level
    // instead.
    r.Add(Desc(narrowed).LenIs(s, 7).HonMax(s, 3).SHcpMax(s, risk == -2 ? 6 : 4));
    return;
  }
  if (risk == 1) {
    if (v) {
      six(base, 2, 3);
    } else {
      six(base, 1, 3);
      six(base, 2, 2);
    }
  } else if (risk == 2) {
    if (v) {
      six(base, 1, 3);
      six(base, 2, 2);
    } else {
      six(base, 1, 2);
    }
  } else {
    r.Add(base);
    return;
  }
  r.Add(Desc(base).LenIs(s, 7).HonMax(s, 2).SHcpMax(s, 4));
}

CEngineCallInfo JumpOvercall(const Ctx& c, TCall call) {
  // Tested before the strain, or the next check would swallow 4NT. The two hands must add up to 31
  // total points: with a partner known to hold 6, this asks for 25.
  if (call == k4NT) return Record(call).Code(14).Description(27).Add(Desc().TpMin(31 - c.m_partnerTp.min));
  const int s = StrainOf(call);
  if (s == NOTRUMP) return Record(call);
  const int level = LevelOf(call), risk = c.m_ourProfile->m_preemptingRiskiness;
  Record r(call);
  r.Code(21);
  Desc base;
  base.Show(s).LenMin(s, 6);
  // Without weak jump overcalls the jump shows a six-card suit with 7 to 8.5 playing tricks at any
  // total points, or more tricks below the cue bid's 18 total points.
  if (!c.Ours().mWeakJumpOvercallsIsOn()) {
    // The copy has to be made before base takes its 14 to 17 range, because the setters edit the
    // object in place and both alternatives start from the same six-card suit.
    Desc more = base;
    return r.Description(62).Add(base.Pt(14, 17)).Add(more.PtMin(18).TpMax(17));
  }
  r.Description(61);
  if (c.Broad()) {
    base.Hcp(4, 10).TpMin(7);
    if (level == 2)
      BroadTwoLevel(c, r, base.LenIs(s, 6), s);
    else if (level == 3)
      BroadThreeLevel(c, r, base, s, s < c.m_openingStrain);
    else
      r.Add(base.LenMin(s, 8));
    return r;
  }
  base.Hcp(4, 11).Tp(5, 12);
  if (level == 2) {
    ExactTwoLevel(c, r, base, s);
  } else if (level == 3) {
    r.Add(Desc(base).LenIs(s, 6).SHcpMin(s, 5).HonMin(s, 2));
    Desc seven(base);
    seven.LenIs(s, 7);
    if (risk >= -2 && risk <= 0)
      seven.SHcpMin(s, 3).HonMin(s, 2);
    else
      seven.SHcpMin(s, 2).HonMin(s, 1);
    r.Add(seven);
    Desc eight(base);
    eight.LenIs(s, 8);
    if (IsMajor(s)) eight.SHcpMax(s, 5).HonMax(s, 3);
    r.Add(eight);
  } else {
    // Up to 4D the bid is limited to 13 total points. From 4H on the limit rises to 18, since a
    // major game may also be bid to make.
    const int top = call <= B(4, DIAMONDS) ? 13 : 18;
    r.Add(Desc().Tp(7, top).HcpMin(5).LenIs(s, 7).HonMin(s, 2).SHcpMin(s, 5));
    r.Add(Desc().Tp(6, top).HcpMin(4).LenMin(s, 8).HonMin(s, 2).SHcpMin(s, 2));
  }
  return r;
}

// ---- over openings above 1NT ------------------------------------------------------------------

CEngineCallInfo OverFlannery(TCall call) {
  // Builds a fresh description on each call, so one case's limits do not leak into another. 2H and
  // 2S name the suits a Flannery opening shows, which frees them for three-suited and minor
  // two-suited hands.
  const auto base = [] { return Desc().TpMin(13).HcpMin(11); };
  Record r(call);
  switch (call) {
    case DOUBLE:
      return r.Code(132).Description(160).Add(base().LenMin(DIAMONDS, 5).Show(DIAMONDS));
    case B(2, HEARTS):
      return r.Code(132).Description(160).Forcing().Add(
          base().LenMin(DIAMONDS, 4).Show(DIAMONDS).LenMin(CLUBS, 4).Show(CLUBS).LenMin(SPADES, 4).Show(SPADES));
    case B(2, SPADES):
      return r.Code(132).Description(160).Forcing().Add(
          base().LenMin(DIAMONDS, 4).Show(DIAMONDS).LenMin(CLUBS, 4).Show(CLUBS));
    case k2NT:
      // Strain 5 stands for no suit, so OthersLen leaves none out and asks 2 to 5 cards in all
      // four.
      return r.Code(8).Add(base().Show(NOTRUMP).Hcp(16, 19).Tp(16, 19).StopMin(HEARTS, 2).OthersLen(5, 2, 5));
    case B(3, CLUBS):
      return r.Code(132).Add(base().LenMin(CLUBS, 5).Show(CLUBS));
    case B(3, DIAMONDS):
      return r.Code(132).Description(160).Add(base().Tp(5, 10).HcpMin(3).LenMin(DIAMONDS, 6).Show(DIAMONDS));
    case k3NT:
      return r.Code(8).Add(base().Show(NOTRUMP).HcpMin(20).TpMin(20).OthersLen(5, 2, 5));
    default:
      return r.Add(base());
  }
}

CEngineCallInfo OverWeakTwo(const Ctx& c, TCall call) {
  const int o = c.m_openingStrain, risk = c.m_ourProfile->m_overcallingRiskiness;
  const TCall open = c.m_openingCall;
  const bool leaping = c.Ours().mLeapingMichaelsIsOn();
  Record r(call);
  if (leaping && (open == B(2, HEARTS) || open == B(2, SPADES)) && (call == B(4, CLUBS) || call == B(4, DIAMONDS))) {
    const int s = StrainOf(call), major = OtherMajor(o);
    r.Code(202).Description(237).Alert();
    // The tree wants each suit to hold five points or three honours. Two ways for each of two
    // suits make the four alternatives below.
    const auto base = [&] { return Desc().LenMin(s, 5).Show(s).LenIs(major, 5).Show(major).TpMin(17); };
    r.Add(base().SHcpMin(s, 5).SHcpMin(major, 5));
    r.Add(base().HonMin(s, 3).SHcpMin(major, 5));
    r.Add(base().HonMin(s, 3).HonMin(major, 3));
    return r.Add(base().SHcpMin(s, 5).HonMin(major, 3));
  }
  // Has to come before the ordinary cue bid further down: with Leaping Michaels on, three of their
  // suit shows a long strong minor without a full stopper.
  if (leaping && call == open + 16) {
    r.Code(202).Description(237).Alert();
    r.Add(Desc().PtMin(15).TpMin(15).Stop(o, 0, 1).LenMin(CLUBS, 6).LenMax(DIAMONDS, 5).SHcpMin(CLUBS, 8));
    return r.Add(Desc().PtMin(15).TpMin(15).Stop(o, 0, 1).LenMin(DIAMONDS, 6).LenMax(CLUBS, 5).SHcpMin(DIAMONDS, 8));
  }
  if (call == DOUBLE) return r.Code(24).Description(5).Add(Desc().HcpMin(12).TpMin(14));
  if (call == k2NT) {
    Desc d;
    d.Show(NOTRUMP).Hcp(16, 19).Tp(16, 19).StopMin(o, 2);
    return r.Code(8).Add(NotrumpLengths(d, o));
  }
  if (call == k3NT) {
    Desc d;
    d.Show(NOTRUMP).Hcp(20, 22);
    return r.Code(8).Add(NotrumpLengths(d, o));
  }
  if (call < open + 16) {
    const int s = StrainOf(call), level = LevelOf(call);
    Desc d;
    d.Show(s).LenMin(s, 5);
    // A bid at the three level costs 2 points more on both scales. At riskiness 0, 2S over 2H asks
    // 11 HCP and 13 total points, 3C asks 13 and 15.
    const int extra = level <= 2 ? 0 : 2;
    if (risk == 2)
      d.HcpMin(10 + extra).TpMin(12 + extra);
    else if (risk == -2)
      d.HcpMin(12 + extra).TpMin(14 + extra);
    else
      d.HcpMin(11 + extra).TpMin(13 + extra);
    return r.Code(20).Add(d);
  }
  if (call == open + 16) return r.Code(9).Description(6).GameForcing().Add(Desc().PtMin(18).TpMin(20));
  if (call == k4NT) return r.Code(14).Description(27).Add(Desc().TpMin(31 - c.m_partnerTp.min));
  const int s = StrainOf(call);
  if (s == NOTRUMP) return r;
  Desc tricks, more;
  tricks.Show(s).LenMin(s, 6);
  more = tricks;
  return r.Code(21).Description(62).Add(tricks.Pt(14, 17)).Add(more.PtMin(18).TpMax(17));
}

CEngineCallInfo OverOtherTwo(const Ctx& c, TCall call) {
  const int o = c.m_openingStrain;
  Record r(call);
  if (call == DOUBLE) {
    // On the scale where 18 stands for nine playing tricks, 12 is six tricks, what it takes to
    // beat 2NT, and 10 is five, enough against 3NT.
    if (o == NOTRUMP) return r.Code(25).Description(8).Add(Desc().PtMin(c.m_openingCall == k2NT ? 12 : 10));
    Desc d;
    d.HcpMin(15);
    for (int s = CLUBS; s <= SPADES; ++s)
      if (s != o) d.LenMin(s, 4);
    return r.Code(24).Description(5).Add(d);
  }
  const int s = StrainOf(call), level = LevelOf(call);
  if (c.Ours().mUnusualNTConventionIsOn() && s == NOTRUMP) {
    Desc d;
    // On the same scale the hand is two tricks short of the contract when vulnerable and three
    // otherwise: 2NT needs eight tricks, and the floors of 12 and 10 are six and five.
    d.Show(NOTRUMP).PtMin(2 * level + (c.m_weVulnerable ? 8 : 6));
    if (IsMinor(o)) {
      for (int x = CLUBS; x <= HEARTS; ++x)
        if (x != o) d.LenMin(x, 5);
    } else {
      d.LenMin(CLUBS, 5).LenMin(DIAMONDS, 5);
    }
    return r.Description(44).Add(d);
  }
  // A bid without a jump is natural on 15 total points. The opener's own strain is not marked as
  // shown, though its length is still asked for.
  if (call == c.Cheap(s) || s == NOTRUMP) {
    Desc d;
    if (s != o) d.Show(s);
    if (s != NOTRUMP) d.LenMin(s, 6);
    return r.Code(20).Add(d.TpMin(15));
  }
  if (c.Ours().mWeakJumpOvercallsIsOn() && call < k3NT)
    return r.Code(21).Description(61).Add(Desc().Show(s).LenMin(s, 7).Tp(5, 11));
  r.Add(Desc().Show(s).LenMin(s, 6).TpMin(17).HonMin(s, 3).SHcpMin(s, 6));
  return r.Add(Desc().Show(s).LenMin(s, 7).TpMin(17));
}

// An opening exactly at the limit still counts as below it, so a double of it is for take-out. The
// tree's AboveTakeoutLimit draws the line at the same place.
bool AboveOurLimit(const Ctx& c) { return c.m_openingCall > c.Ours().mTakeoutDoubleLimitCall(); }

CEngineCallInfo OverThreeLevel(const Ctx& c, TCall call) {
  const int o = c.m_openingStrain;
  Record r(call);
  if (call == k3NT) return r.Code(8).Add(Desc().Show(NOTRUMP).OthersLen(5, 2, 5).HcpMin(19));
  if (call == k4NT) return r.Code(14).Description(27).Add(Desc().TpMin(25));
  if (call == DOUBLE) {
    if (AboveOurLimit(c))
      return r.Code(25).Description(8).Add(Desc().HcpMin(14).LenMin(o, 4).HonMin(o, 2).SHcpMin(o, 4));
    Desc d;
    d.TpMin(15).LenMax(o, 2);
    for (int s = CLUBS; s <= SPADES; ++s)
      if (s != o) d.Len(s, IsMajor(s) && IsMajor(o) ? 4 : 3, 5);
    return r.Code(24).Description(5).Add(d);
  }
  const int s = StrainOf(call), level = LevelOf(call);
  // Over a minor the cue bid shows both majors. Over a major it promises the other major alone and
  // leaves the minor undescribed.
  if (s == o && c.Ours().mMichaelsConventionIsOn()) {
    Desc d;
    d.TpMin(13).HcpMin(10);
    if (IsMinor(o))
      d.LenMin(HEARTS, 5).LenMin(SPADES, 5);
    else
      d.LenMin(OtherMajor(o), 5);
    return r.Code(75).Description(45).Forcing().Add(d);
  }
  Desc d;
  d.Show(s);
  if (level == 3)
    d.LenMin(s, 5).TpMin(15).HcpMin(13);
  else {
    if (s != NOTRUMP) d.LenMin(s, 6);
    d.TpMin(16).HcpMin(12);
  }
  return r.Code(2).Add(d);
}

CEngineCallInfo OverFourLevel(const Ctx& c, TCall call) {
  const int o = c.m_openingStrain;
  const TCall open = c.m_openingCall;
  Record r(call);
  if (call == DOUBLE) {
    if (AboveOurLimit(c)) {
      r.Code(25).Description(8);
      // Four trumps and two honours are promised against a suit. A double of 4NT or 5NT shows 15
      // HCP, and one of a higher notrump bid leaves the hand open.
      if (o != NOTRUMP) return r.Add(Desc().HcpMin(13).LenMin(o, 4).HonMin(o, 2));
      if (open == k4NT || open == B(5, NOTRUMP)) return r.Add(Desc().HcpMin(15));
      return r.Add(Desc());
    }
    // A take-out double of notrump has no opener's suit to be short in.
    Desc d;
    d.HcpMin(14);
    for (int s = CLUBS; s <= SPADES; ++s)
      if (s != o) d.LenMin(s, 3);
    if (o != NOTRUMP) d.LenMax(o, 2);
    return r.Code(24).Description(5).Add(d);
  }
  if (call == k4NT) return r.Code(14).Description(27).Add(Desc().TpMin(25));
  const int s = StrainOf(call), level = LevelOf(call);
  if (s == NOTRUMP) return r.Add(Desc().Show(NOTRUMP));
  // Mirrors FourLevel4: vulnerable at the five level, 2 * 5 + 8 is 18, which halved less 4 gives 5
  // again. The range reaches one higher because that halving drops an odd half.
  const int pt = 2 * level + (c.m_weVulnerable ? 8 : 6);
  return r.Code(20).Add(Desc().Show(s).LenMin(s, 5).Pt(pt, pt + 1));
}

CEngineCallInfo AboveOneNotrump(const Ctx& c, TCall call) {
  const TCall open = c.m_openingCall;
  const sBiddingConventions& theirs = c.Theirs();
  // Flannery has to be asked first, since the same 2D would pass the weak-two test below.
  if (open == B(2, DIAMONDS) && theirs.mArtificialTwoLevelOpeningsIsFlanneryConvention()) return OverFlannery(call);
  const bool weakTwo = (theirs.mTwoLevelOpeningsIsWeakTwos() && open >= B(2, DIAMONDS) && open <= B(2, SPADES)) ||
                       (theirs.mTwoLevelOpeningsIsBenjamin() && open >= B(2, HEARTS) && open <= B(2, SPADES));
  if (weakTwo) return OverWeakTwo(c, call);
  // 3NT is taken here with the two-level openings, ahead of the next comparison, which would
  // otherwise count it among the three-level suits.
  if (open <= k2NT || open == k3NT) return OverOtherTwo(c, call);
  if (open < B(4, CLUBS)) return OverThreeLevel(c, call);
  return OverFourLevel(c, call);
}

}  // namespace

bool OvercallApplies(OvercallContext& c) {
  // True just for the player who acts directly after the opening: a later call, even a pass, makes
  // the last call differ. The count is tested before it is used as an index.
  return c.m_openingCall != 0 && c.m_callCount > 0 && c.mCallAt(c.m_callCount - 1) == c.m_openingCall;
}

// Narrows the call step by step, and the order matters. Pass is settled for every opening; 1NT can
// be an overcall over a one-level suit alone, so it needs no test of the opening. The 1NT and
// higher openings then leave, and what is left is split around the cue bid, the opening plus 16.
CEngineCallInfo OvercallInterpret(OvercallContext& c, const TCall& call) {
  if (call == PASS) return Pass(c);
  if (call == k1NT) return OneNotrumpOvercall(c);
  if (c.m_openingCall == k1NT) return NotrumpDefenceMeaning(c, call, NotrumpSeat::kDirect);
  if (c.m_openingCall > k1NT) return AboveOneNotrump(c, call);
  if (call == DOUBLE) return TakeoutDouble(c);
  if (call < c.m_openingCall + 16) return SimpleOvercall(c, call);
  if (call == c.m_openingCall + 16) return CueBid(c, call);
  return AboveCueBid(c, call);
}
