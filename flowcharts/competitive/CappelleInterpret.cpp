// What a call shows after a Cappelletti bid: the answers to partner's bid (the puppet, the longer
// major, a raise by its height, a long suit of my own) and the Cappelletti bidder's rebid.

#include "flowcharts/competitive/CappelleContext.h"
#include "flowcharts/competitive/CompetitiveMeanings.h"

using namespace competitive;
using namespace cappelle_calls;

namespace {

using Ctx = CappelleContext;


// A raise of partner's major by its height: 3 invites, 4 bids game; in the other major (or after
// 2D, both majors) the same heights show the longer major.
CEngineCallInfo MajorAtHeight(const Ctx& c, TCall call, Desc d) {
  const int s = StrainOf(call);
  if (c.m_call2 == B(2, s)) return Record(call).Code(36).Add(d.LenMin(s, 3));
  return Record(call).Code(36).Description(10).Add(d);
}

CEngineCallInfo Answer(const Ctx& c, TCall call) {
  Record r(call);
  r.Code(36);
  const TCall p = c.m_call2;
  if (call == PASS) return r.Add(Desc().TpMax(9));
  if (call == k2D) return r.Description(9).Alert().Add(Desc());
  if (call == k2H) return r.Description(10).Add(Desc().TpMax(9));
  if (call == k2S) return p == k2H ? r.Add(Desc().LenMin(SPADES, 7)) : r.Description(10).Add(Desc().TpMax(9));
  if (call == k2NT) return r.Description(63).Add(Desc().LenMin(CLUBS, 3).LenMin(DIAMONDS, 3));
  if (call == k3H && p == k2S) return r.Add(Desc().LenMin(HEARTS, 7));
  if (call == k3H || call == k3S) return MajorAtHeight(c, call, Desc().Tp(10, 11));
  if (call == k4H || call == k4S) return MajorAtHeight(c, call, Desc().TpMin(12));
  return r.Add(Desc());
}

CEngineCallInfo Rebid(const Ctx& c, TCall call) {
  Record r(call);
  r.Code(37);
  const TCall p = c.m_call2, mine = c.m_call4;
  const bool suitBid = IsBid(call) && StrainOf(call) != NOTRUMP;
  Desc d;
  if (p == k2D) {
    if (call == PASS && (c.m_call1 == PASS || c.m_call1 == DOUBLE)) return r.Add(d.Show(DIAMONDS).LenMin(DIAMONDS, 6));
    if (!IsBid(call)) return r.Add(d);
    d.Show(StrainOf(call));
    if (suitBid) d.LenMin(StrainOf(call), 6);
    return r.Description(11).Add(d);
  }
  if ((p == PASS || p == DOUBLE || p == REDOUBLE) && mine == B(2, CLUBS)) {
    if (IsBid(call)) d.Show(StrainOf(call));
    if (suitBid) d.LenMin(StrainOf(call), 6);
    return r.Add(d);
  }
  if (mine == k2NT) {
    const int shown = c.m_myShownTp.min;
    if (call >= k5C) return r.Add(d.TpMin(shown + 3));
    if (p >= k4C && IsBid(p)) return r.Add(d.TpMax(shown + 2));
    return r.Add(d);
  }
  if (p == k2NT) {
    if (call == k3C) return r.Description(12).Add(d.LenMin(CLUBS, 4));
    if (call == k3D) return r.Description(12).Add(d.LenMin(DIAMONDS, 4));
    if (call == k4H || call == k4S) return r.Add(d.TpMin(15));
  }
  return r.Add(d);
}

}  // namespace

bool CappelleApplies(CappelleContext& c) {
  if (c.m_callCount < 3) return false;
  if (c.m_code2 == 35) return true;
  return c.m_callCount >= 5 && c.m_code4 == 35;
}

CEngineCallInfo CappelleInterpret(CappelleContext& c, const TCall& call) {
  return c.m_code2 == 35 ? Answer(c, call) : Rebid(c, call);
}
