// What the calls around partner's simple overcall show: the overcaller's rebid after the
// advancer's mixed raise, splinter, cue-bid raise or forcing new suit, and the advancer's own
// calls (Rosenkranz redouble, notrump, raises, cue bids, new suits, the Snapdragon double). The
// rest is the constructive chart's, and the overcaller's answers to a three-level new suit are
// those of the chart for bidding after a forcing call.

#include <algorithm>

#include "flowcharts/competitive/CompetitiveMeanings.h"
#include "flowcharts/competitive/RespOverContext.h"

using namespace competitive;

namespace {

using Ctx = RespOverContext;

constexpr TCall k3NT = B(3, NOTRUMP);
constexpr TCall k4NT = B(4, NOTRUMP);

constexpr int kCueBidRaise = 186, kMixedRaise = 187, kSplinterRaise = 188, kForcingNewSuit = 189;

CEngineCallInfo Blackwood(TCall call, int tpMin) {
  return Record(call).Code(14).Description(27).Add(Desc().TpMin(tpMin));
}
// Game forcing below 3NT and at 4C or 4D (room to explore below game).
Record& GameForcingRule(Record& r, TCall call) {
  if (call < k3NT || call == B(4, CLUBS) || call == B(4, DIAMONDS)) r.GameForcing();
  return r;
}
bool Quiet(TCall call) { return call == PASS || call == DOUBLE || call == REDOUBLE; }
Desc& IfMajorAtMost(Desc& d, int s, int n) {
  if (IsMajor(s)) d.LenMax(s, n);
  return d;
}

// ---- the overcaller's rebid ---------------------------------------------------------------------

CEngineCallInfo AfterMixedRaise(const Ctx& c, TCall call, int own) {
  Record r(call);
  if (Quiet(call)) return r;
  if (call == k4NT) return Blackwood(call, 19);
  const int s = StrainOf(call), level = LevelOf(call);
  if (s == own) return r.Add(level == 4 ? Desc().TpMin(16) : level < 4 ? Desc().TpMax(15) : Desc().TpMin(19));
  if (s != NOTRUMP) return r.Add(Desc().TpMin(16).LenMin(s, 4).Show(s));
  Desc d;
  d.HcpMin(15).StopMin(c.m_openingStrain, 2).Show(NOTRUMP);
  for (int x = CLUBS; x <= SPADES; ++x) d.LenMin(x, 2);
  return r.Add(d);
}

CEngineCallInfo AfterSplinter(TCall call, int own) {
  Record r(call);
  if (Quiet(call)) return r;
  if (call == k4NT) return Blackwood(call, 14);
  if (call == B(4, own)) return r.Add(Desc().TpMax(13));
  const int s = StrainOf(call);
  // What a notrump bid other than 4NT shows here is left open.
  if (s == NOTRUMP) return r.Add(Desc());
  Desc first, second;
  first.TpMin(14).m.m_FRC[s] = TRI_YES;
  second.TpMin(14).m.m_FRC[s] = TRI_NO;
  second.m.m_SRC[s] = TRI_YES;
  return r.Code(52).Description(66).Add(first).Add(second);
}

CEngineCallInfo AfterCueBidRaise(const Ctx& c, TCall call, int own) {
  Record r(call);
  if (Quiet(call)) return r;
  if (call == k4NT) return Blackwood(call, 19);
  const int s = StrainOf(call);
  if (s == own) {
    if (call == c.Cheap(own)) return r.Add(Desc().TpMax(12));
    return r.Add(call < B(4, HEARTS) ? Desc().TpMin(17) : Desc().TpMin(14));
  }
  if (s != NOTRUMP && call == c.Cheap(s)) return r.Code(2).Add(Desc().TpMin(14).LenMin(s, 4).Show(s));
  return r.Add(Desc());
}

CEngineCallInfo AfterForcingNewSuit(const Ctx& c, TCall call, int own) {
  const int o = c.m_openingStrain, x = c.m_partnerStrain;
  Record r(call);
  if (call == PASS) return r.Add(Desc().TpMax(12).LenMax(own, 6).LenMin(x, 2));
  if (Quiet(call)) return r.Add(Desc());
  // Partner's new suit at the three level is answered as any forcing call.
  if (c.m_call2 >= B(2, NOTRUMP)) return c.mInterpretWithChart("Forced", call);
  if (call == k4NT) return Blackwood(call, 18);
  const int s = StrainOf(call);
  if (s == own) {
    if (call == c.Cheap(own)) {
      Desc d;
      return r.Add(IfMajorAtMost(d.TpMax(12), x, 3));
    }
    return GameForcingRule(r, call).Add(Desc().TpMin(13).LenMin(own, 6));
  }
  if (s == NOTRUMP) {
    Desc d;
    d.Show(NOTRUMP).StopMin(o, 2);
    r.Code(8);
    if (call == c.Cheap(NOTRUMP) && call <= B(2, NOTRUMP)) return r.Add(d.Hcp(11, 12).LenMax(own, 5).LenMax(x, 2));
    d.HcpMin(13);
    IfMajorAtMost(d, own, 5);
    return GameForcingRule(r, call).Add(IfMajorAtMost(d, x, 2));
  }
  if (s == o) {
    Desc d;
    return GameForcingRule(r, call).Add(IfMajorAtMost(d.TpMin(14).LenMax(own, 5), x, 2));
  }
  if (s == x) {
    if (call == c.Cheap(x)) return r.Add(Desc().LenMin(s, 3).Show(s).TpMax(12));
    return GameForcingRule(r, call).Add(Desc().LenMin(s, 3).Show(s).TpMin(13));
  }
  Desc d;
  d.LenMin(s, 4).Show(s).TpMin(12);
  if (s > own || call >= B(3, CLUBS)) {
    d.TpMin(13);
    GameForcingRule(r, call);
  }
  IfMajorAtMost(d, own, 5);
  return r.Add(IfMajorAtMost(d, x, 2));
}

// ---- the advancer's bid after a one-level overcall ----------------------------------------------

// Partner's suit short in a notrump advance: one or two cards of a major, up to three diamonds.
Desc& PartnersSuitShort(Desc& d, int x) { return d.Len(x, 1, IsMajor(x) ? 2 : 3); }
// Every suit that no call has shown: 2 to 4 cards in a major, 2 to 5 in a minor; in 1NT a major
// still biddable at the one level is the only one capped at four.
Desc& UnshownSuits(const Ctx& c, Desc& d, bool oneLevelMajorsOnly) {
  for (int s = CLUBS; s <= SPADES; ++s) {
    if (!c.m_unbidSuits[s]) continue;
    const bool capped = IsMajor(s) && (!oneLevelMajorsOnly || c.Cheap(s) < B(1, NOTRUMP));
    d.Len(s, 2, capped ? 4 : 5);
  }
  return d;
}

CEngineCallInfo NotrumpAdvance(const Ctx& c, TCall call) {
  const int o = c.m_openingStrain, x = c.m_partnerStrain;
  Record r(call);
  if (call == k4NT) return r.Code(14).Description(27).Add(Desc().TpMin(19).LenMin(x, 3));
  Desc d;
  d.Show(NOTRUMP);
  PartnersSuitShort(d, x);
  switch (LevelOf(call)) {
    case 1:
      d.Hcp(7, 11).TpMax(12).StopMin(o, 2);
      return r.Code(8).Add(UnshownSuits(c, d, true).LenMin(o, 2));
    case 2: {
      d.Hcp(12, 14).TpMax(15);
      UnshownSuits(c, d, false);
      Desc other = d;
      return r.Code(8).Add(d.StopMin(o, 2).LenMin(o, 3)).Add(other.StopMin(o, 3).LenMin(o, 2));
    }
    case 3:
      d.Hcp(15, 17).TpMax(18).StopMin(o, 3);
      return r.Code(8).Add(UnshownSuits(c, d, false).LenMin(o, 2));
    default:
      return r.Add(Desc());
  }
}

CEngineCallInfo RaiseAdvance(const Ctx& c, TCall call) {
  const int x = c.m_partnerStrain, level = LevelOf(call);
  const bool cueLimit = c.Ours().mCueBidResponseToOvercallIsLimitRaiseOrBetter();
  Record r(call);
  if (level == 2) {
    r.Code(3);
    if (cueLimit && c.Ours().mJumpCueResponseToOvercallIsMixedRaise()) {
      r.Add(Desc().Tp(6, 10).LenIs(x, 3).Show(x));
      return r.Add(Desc().Tp(6, 10).LenIs(x, 4).OthersLen(x, 3, 3).Show(x));
    }
    return r.Add(Desc().Tp(6, 10).LenMin(x, 3).Show(x));
  }
  if (level == 3) {
    if (call == c.Cheap(x)) return r.Code(3).Add(Desc().TpMin(6).LenMin(x, 3).Show(x));
    if (cueLimit) {
      r.Code(3).Description(118).Add(Desc().Tp(3, 7).LenIs(x, 4).Show(x));
      return r.Add(Desc().Tp(3, 6).OthersLen(x, 2, 13).LenIs(x, 5));
    }
    return r.Code(3).Add(Desc().Tp(11, 13).LenMin(x, 3).Show(x));
  }
  if (call == B(4, DIAMONDS)) return r.Code(3).Description(118).Add(Desc().Tp(5, 10).LenMin(x, 5).Show(x));
  if ((level == 4 && IsMajor(x) && cueLimit) || call == B(5, DIAMONDS)) {
    r.Code(3).Description(118).Add(Desc().Tp(5, 9).HcpMin(3).LenMin(x, 5).Show(x));
    // Exact descriptions also allow the sound raise to game.
    if (!(c.m_constructed && c.Broad())) r.Add(Desc().TpMin(13).LenMin(x, 4).Show(x));
    return r;
  }
  if (level == 4 && IsMajor(x)) return r.Code(3).Add(Desc().TpMin(13).LenMin(x, 3).Show(x));
  return r.Add(Desc());
}

// The cue bid in the opener's suit; false for a higher cue bid, which is read as any other suit
// bid.
bool CueBidAdvance(const Ctx& c, TCall call, CEngineCallInfo& out) {
  const int o = c.m_openingStrain, x = c.m_partnerStrain;
  const auto& ours = c.Ours();
  Record r(call);
  if (LevelOf(call) == 2 || call == c.Cheap(o)) {
    if (ours.mCueBidResponseToOvercallIsLimitRaiseOrBetter())
      out = r.Code(kCueBidRaise).Description(151).Forcing().Add(Desc().TpMin(11).LenMin(x, 3).Show(x));
    else
      out = r.Code(10).Description(18).Forcing().Add(Desc().TpMin(14));
    return true;
  }
  if (LevelOf(call) == 3 && ours.mJumpCueResponseToOvercallIsMixedRaise()) {
    r.Code(kMixedRaise).Description(228).Forcing().Alert().Add(Desc().Tp(8, 10).LenIs(x, 4).Show(x));
    out = r.Add(Desc().Tp(8, 10).LenIs(x, 5).Show(x).OthersLen(x, 2, 13));
    return true;
  }
  return false;
}

CEngineCallInfo NewSuitAdvance(const Ctx& c, TCall call) {
  const int x = c.m_partnerStrain, s = StrainOf(call);
  const auto& ours = c.Ours();
  const TCall cheap = c.Cheap(s);
  Record r(call);
  if (call == cheap + 32 && ours.mSplintersIsOn())
    return GameForcingRule(r.Code(kSplinterRaise).Description(52), call)
        .Add(Desc().TpMin(14).LenMin(x, 4).Show(x).LenMax(s, 1));
  if (call == cheap + 16) {
    if (ours.mJumpShiftResponseToOvercallIsWeakJumpShifts())
      return r.Description(53).Add(
          Desc().Hcp(3, 7).TpMax(8).LenMin(s, 6).SHcpMin(s, 3).HonMin(s, 2).LenMax(x, 2).Show(s));
    if (ours.mJumpShiftResponseToOvercallIsFitShowingJumpShift()) {
      if (x == DIAMONDS) return r.Description(244).Add(Desc().Tp(8, 11).Len(x, 3, 4).Show(x).LenIs(s, 5).Show(s));
      if (IsMajor(x)) return r.Description(244).Add(Desc().Tp(8, 11).LenIs(x, 3).Show(x).LenMin(s, 6).Show(s));
    }
  }
  if (call != cheap) return r.Add(Desc());
  const int l = LevelOf(call) - 1;
  Desc d;
  d.Show(s);
  IfMajorAtMost(d, x, 2);
  // A good suit: two honours, or 3 HCP in it.
  const auto good = [&](Record& rec, const Desc& base) -> Record& {
    rec.Add(Desc(base).HonMin(s, 2));
    return rec.Add(Desc(base).SHcpMin(s, 3));
  };
  const bool forcing = ours.mNewSuitResponseToOvercallIsNewSuitForcing();
  if (forcing && c.m_call1 == PASS && c.m_call4 != PASS)
    return good(r.Code(kForcingNewSuit).Description(57).Forcing(), Desc(d).TpMin(11 + l).HcpMin(8 + l).LenMin(s, 5));
  // The constructive new suit needs the same values at the two level and above.
  if (forcing || ours.mNewSuitResponseToOvercallIsNewSuitNonForcingConstructive()) {
    const int step = std::min(l, 1);
    return good(r.Code(2), Desc(d).TpMin(9 + step).HcpMin(7 + step).LenMin(s, c.m_call1 == B(1, NOTRUMP) ? 6 : 5));
  }
  d.HonMin(s, 2).SHcpMin(s, 2);
  r.Code(2).Description(243);
  d.Tp(6, 12).HcpMin(5);
  Desc six = d;
  six.LenMin(s, 6).SHcpMin(s, 3);
  if (LevelOf(call) == 1) r.Add(Desc(d).LenIs(s, 5).SHcpMin(s, 5));
  return r.Add(six);
}

CEngineCallInfo BidAfterOneLevelOvercall(const Ctx& c, TCall call) {
  const int s = StrainOf(call);
  if (s == NOTRUMP) return NotrumpAdvance(c, call);
  if (s == c.m_partnerStrain) return RaiseAdvance(c, call);
  if (s == c.m_openingStrain) {
    CEngineCallInfo cue;
    if (CueBidAdvance(c, call, cue)) return cue;
  }
  return NewSuitAdvance(c, call);
}

// The double of RHO's new suit showing the fourth suit with tolerance for partner's.
bool SnapdragonDouble(const Ctx& c, TCall call) {
  const TCall rho = c.m_call1;
  if (!c.Ours().mSnapdragonDoublesIsOn() || call != DOUBLE || !IsBid(rho) || rho <= B(1, CLUBS)) return false;
  const int r = StrainOf(rho);
  return r != c.m_openingStrain && r != c.m_partnerStrain && r != NOTRUMP && c.m_call2 != B(2, HEARTS) &&
         rho != B(2, SPADES);
}
int FourthSuit(const Ctx& c) {
  const int r = StrainOf(c.m_call1);
  for (int s = CLUBS; s <= SPADES; ++s)
    if (s != c.m_openingStrain && s != c.m_partnerStrain && s != r) return s;
  return SPADES;
}

CEngineCallInfo AdvancersCall(const Ctx& c, TCall call) {
  const int x = c.m_partnerStrain;
  const bool oneLevel = c.m_call2 >= B(1, DIAMONDS) && c.m_call2 <= B(1, SPADES);
  if (oneLevel && call == REDOUBLE && c.Ours().mRosenkranzIsOn())
    return Record(call).Code(208).Description(242).Alert().Add(Desc().HcpMin(6).LenIs(x, 2).SHcpMin(x, 2));
  if (oneLevel && IsBid(call)) return BidAfterOneLevelOvercall(c, call);
  if (SnapdragonDouble(c, call)) {
    const int fourth = FourthSuit(c);
    Desc d;
    d.TpMin(c.m_call2 < B(2, CLUBS) ? 8 : 10).LenMin(fourth, 5).Show(fourth);
    if (IsMinor(x))
      d.Len(x, 2, 3);
    else
      d.LenIs(x, 2);
    return Record(call).Code(205).Description(240).Alert().Add(d);
  }
  return c.mInterpretWithChart("Constr1", call);
}

}  // namespace

bool RespOverApplies(RespOverContext& c) {
  const TCall o = c.m_openingCall;
  if (o != 0 && c.m_callCount >= 3 && c.m_call3 == o && o >= B(1, CLUBS) && o <= B(1, SPADES) &&
      !(c.Theirs().mBiddingSystemIsPrecision() && o == B(1, CLUBS)) && c.m_call1 <= B(2, NOTRUMP)) {
    const TCall p = c.m_call2;
    if (IsBid(p) && p < o + 16 && StrainOf(p) != NOTRUMP) return true;
  }
  // The overcaller's turn: opener's partner has passed, doubled or redoubled the advance.
  return c.m_call1 < B(1, CLUBS) && c.OvercallerRebids();
}

CEngineCallInfo RespOverInterpret(RespOverContext& c, const TCall& call) {
  if (!c.OvercallerRebids()) return AdvancersCall(c, call);
  const int own = StrainOf(c.m_call4);
  switch (c.m_code2) {
    case kMixedRaise:
      return AfterMixedRaise(c, call, own);
    case kSplinterRaise:
      return AfterSplinter(call, own);
    case kCueBidRaise:
      return AfterCueBidRaise(c, call, own);
    default:
      return AfterForcingNewSuit(c, call, own);
  }
}
