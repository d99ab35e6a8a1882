// What the balancing player's call shows (LHO opened, partner and RHO passed): the take-out or
// penalty double by the height of the opening, the notrump bids, simple overcalls, the cue bid and
// jumps over one of a suit, the calls over weak twos (Leaping Michaels among them), over other
// openings up to 3S and over the highest ones; over 1NT the partnership's defence decides when
// it is played in this seat too.

#include "flowcharts/competitive/BalanceContext.h"
#include "flowcharts/competitive/CompetitiveMeanings.h"
#include "flowcharts/competitive/NotrumpDefenceMeanings.h"

using namespace competitive;

namespace {

using Ctx = BalanceContext;

constexpr TCall k1NT = B(1, NOTRUMP);
constexpr TCall k2NT = B(2, NOTRUMP);
constexpr TCall k3NT = B(3, NOTRUMP);
constexpr TCall k3S = B(3, SPADES);
constexpr TCall k4D = B(4, DIAMONDS);
constexpr TCall k4NT = B(4, NOTRUMP);
constexpr TCall k6NT = B(6, NOTRUMP);

bool LaMajeure(const Ctx& c) { return c.Ours().BiddingSystemIsLaMajeure(); }
bool OneOfASuit(const Ctx& c) { return c.m_openingCall < k1NT; }
bool TheirWeakTwo(const Ctx& c) {
  return c.Theirs().mTwoLevelOpeningsIsWeakTwos() && c.m_openingCall >= B(2, DIAMONDS) &&
         c.m_openingCall <= B(2, SPADES);
}
bool AboveTakeoutLimit(const Ctx& c) { return c.m_openingCall > c.Ours().mTakeoutDoubleLimitCall(); }

CEngineCallInfo Double(const Ctx& c) {
  Record r(DOUBLE);
  const TCall o = c.m_openingCall;
  const int os = c.m_openingStrain;
  if (o <= B(3, SPADES) || !AboveTakeoutLimit(c)) {
    r.Code(24).Description(5);
    if (OneOfASuit(c)) return r.Add(Desc().HcpMin(9).TpMin(11));
    if (o == k1NT) return r.Add(Desc().HcpMin(12));
    if (TheirWeakTwo(c)) return r.Add(Desc().HcpMin(10));
    if (o <= k2NT) return r.Add(Desc().HcpMin(9));
    if (o <= k3S) return r.Add(Desc().HcpMin(11).TpMin(13).OthersLen(os, 3, 5));
    Desc d;
    d.HcpMin(14);
    if (os != NOTRUMP) d.LenMax(os, 2);
    for (int m : {HEARTS, SPADES})
      if (m != os) d.LenMin(m, 3);
    return r.Add(d);
  }
  r.Code(25).Description(8);
  if (os != NOTRUMP) return r.Add(Desc().HcpMin(14).LenMin(os, 4).HonMin(os, 2));
  if (o < k6NT) return r.Add(Desc().HcpMin(13));
  return r.Add(Desc());
}

// Each unbid major 2-4 cards, every other suit 2-5.
Desc& NotrumpShape(const Ctx& c, Desc& d) {
  for (int s = CLUBS; s <= SPADES; ++s) d.Len(s, 2, IsMajor(s) && c.m_unbidSuits[s] ? 4 : 5);
  return d;
}

CEngineCallInfo OverOneOfASuit(const Ctx& c, TCall call, Desc d) {
  const int s = StrainOf(call), os = c.m_openingStrain, level = LevelOf(call);
  const TCall o = c.m_openingCall;
  Record r(call);
  if (call == k1NT) {
    d.Hcp(10, LaMajeure(c) ? 12 : 15).Tp(10, 15).StopMin(os, 1);
    return r.Code(8).Description(4).Add(NotrumpShape(c, d));
  }
  if (call == k2NT) {
    if (LaMajeure(c))
      d.Hcp(17, 19);
    else
      d.Hcp(20, 22);
    for (int x = CLUBS; x <= SPADES; ++x) d.Len(x, 2, 5);
    return r.Code(8).Description(4).Add(d.StopMin(os, 2));
  }
  if (s == NOTRUMP) return r.Add(d);
  if (call < o + 16) {
    if (level == 1 && c.Ours().mFourCardOvercallsIsOn())
      d.LenMin(s, 4).HonMin(s, 2).SHcpMin(s, 3);
    else
      d.LenMin(s, 5);
    // In the balancing seat the suit is bid from 8 total points at the one level and 10 at the
    // two, a point less for each card past five and for a suit with two honours and 4 HCP.
    return r.Code(20).Description(4).Add(d.TpMin(level == 1 ? 8 : 9));
  }
  if (call == o + 16) return r.Code(9).Description(6).GameForcing().Add(d.PtMin(16).TpMin(18));
  if (s == os) return r.Add(d);
  return r.Code(21).Description(7).Add(d.LenMin(s, 6).Pt(12, 15).TpMin(15));
}

CEngineCallInfo OverOneNotrump(TCall call, Desc d) {
  const int s = StrainOf(call);
  if (s != NOTRUMP) d.LenMin(s, 5).TpMin(12);
  return Record(call).Add(d);
}

CEngineCallInfo OverWeakTwo(const Ctx& c, TCall call, Desc d) {
  const int s = StrainOf(call), os = c.m_openingStrain, level = LevelOf(call);
  const TCall o = c.m_openingCall;
  Record r(call);
  if (call == k2NT || call == k3NT) {
    if (call == k2NT)
      d.Hcp(15, 18);
    else
      d.Hcp(19, 21);
    for (int x = CLUBS; x <= SPADES; ++x) d.Len(x, 2, IsMajor(x) && x > os ? 4 : 5);
    return r.Code(8).Description(4).Add(d);
  }
  if (s != NOTRUMP && call < o + 16) return r.Code(20).Add(d.LenMin(s, 5).TpMin(level + 10).HcpMin(level + 8));
  if (call == o + 16) return r.Code(9).Description(6).GameForcing().Add(d.PtMin(18).TpMin(21));
  if ((call == B(4, CLUBS) || call == k4D) && o != B(2, DIAMONDS) && c.Ours().mLeapingMichaelsIsOn()) {
    const int major = os == HEARTS ? SPADES : HEARTS;
    d.LenMin(s, 5).LenIs(major, 5).Show(major).TpMin(17);
    r.Code(202).Description(237).Alert();
    r.Add(Desc(d.m).SHcpMin(s, 5).SHcpMin(major, 5));
    r.Add(Desc(d.m).HonMin(s, 3).SHcpMin(major, 5));
    r.Add(Desc(d.m).HonMin(s, 3).HonMin(major, 3));
    return r.Add(Desc(d.m).SHcpMin(s, 5).HonMin(major, 3));
  }
  if (s != NOTRUMP) d.LenMin(s, 6);
  return r.Code(21).Description(7).Add(d.Pt(14, 17).TpMin(16));
}

// 2C, 2NT, two-level suits without weak twos, and 3C to 3S.
CEngineCallInfo OverOtherOpening(const Ctx& c, TCall call, Desc d) {
  const int s = StrainOf(call), level = LevelOf(call);
  Record r(call);
  d.HcpMin(9);
  if (s == NOTRUMP) {
    if (call != c.Cheap(NOTRUMP)) return r.Add(d);
    for (int x = CLUBS; x <= SPADES; ++x) d.Len(x, 2, 5);
    return r.Code(8).Add(d.HcpMin(19));
  }
  const int pt = 2 * level + (c.m_weVulnerable ? 6 : 4);
  // Short of the tricks for a higher level the suit is bid at its cheapest: over a three-level
  // opening a six-card suit from 9 HCP, a five-card suit from 13 total points.
  if (call == c.Cheap(s) && IsBid(c.m_openingCall) && LevelOf(c.m_openingCall) == 3)
    return r.Code(20).Add(d.LenMin(s, 5).TpMin(11).Pt(0, pt + 1));
  d.LenMin(s, level >= 4 ? 6 : 5).TpMin(3 * level + 4);
  if (call <= k4D)
    d.Pt(pt, pt + 1);
  else
    d.PtMin(pt);
  return r.Code(20).Add(d);
}

CEngineCallInfo OverHighOpening(const Ctx& c, TCall call, Desc d) {
  const int s = StrainOf(call), level = LevelOf(call);
  if (s == NOTRUMP) return Record(call).Add(d);
  const int pt = 2 * level + (c.m_weVulnerable ? 6 : 4);
  return Record(call).Code(20).Add(d.LenMin(s, 5).Pt(pt, pt + 1));
}

}  // namespace

// LHO's opening, then two passes; partner's pass is not an answer to a convention (Stayman,
// Blackwood, Gerber or the like).
bool BalanceApplies(BalanceContext& c) {
  const int code = c.m_code2;
  if (code == 12 || code == 14 || code == 16 || code == 32 || code == 33) return false;
  if (c.m_callCount < 3 || c.m_openingCall == 0) return false;
  return c.m_call3 == c.m_openingCall && c.m_call2 == PASS && c.m_call1 == PASS;
}

CEngineCallInfo BalanceInterpret(BalanceContext& c, const TCall& call) {
  if (call == PASS) return Record(call).Add(Desc());
  const TCall o = c.m_openingCall;
  if (o == k1NT && c.Ours().mNTDefenseInBalancingSeatIsOn())
    return NotrumpDefenceMeaning(c, call, NotrumpSeat::kBalancing);
  if (call == DOUBLE) return Double(c);
  if (call == k4NT) return Record(call).Code(14).Description(27).Add(Desc());
  // A redouble is not among this seat's calls (nobody has doubled): nothing is said.
  if (!IsBid(call)) return Record(call).Add(Desc());
  Desc d;
  if (StrainOf(call) != c.m_openingStrain) d.Show(StrainOf(call));
  if (OneOfASuit(c)) return OverOneOfASuit(c, call, d);
  if (o == k1NT) return OverOneNotrump(call, d);
  if (TheirWeakTwo(c)) return OverWeakTwo(c, call, d);
  if (o <= k3S) return OverOtherOpening(c, call, d);
  return OverHighOpening(c, call, d);
}
