// What the responder's call shows after partner's support double: a pass (for penalties when the
// overcall stands), a penalty double, Blackwood, notrump by its height, a rebid of my suit, a raise
// of partner's, a new suit, or a cue bid of theirs.

#include "flowcharts/competitive/CompetitiveMeanings.h"
#include "flowcharts/competitive/SupportContext.h"

using namespace competitive;

namespace {

using Ctx = SupportContext;

constexpr TCall k2S = B(2, SPADES);
constexpr TCall k3S = B(3, SPADES);
constexpr TCall k4H = B(4, HEARTS);
constexpr TCall k4NT = B(4, NOTRUMP);

bool IsSuitBid(TCall c) { return IsBid(c) && StrainOf(c) != NOTRUMP; }
bool OpponentsBid(const Ctx& c, int s) {
  return (IsBid(c.m_call3) && StrainOf(c.m_call3) == s) || (IsBid(c.m_call1) && StrainOf(c.m_call1) == s);
}

CEngineCallInfo Pass(const Ctx& c) {
  Desc d;
  if (c.m_call1 == PASS && c.m_call2 != REDOUBLE && IsSuitBid(c.m_call3))
    d.LenMin(StrainOf(c.m_call3), 5);
  else if (c.m_call1 != PASS)
    d.TpMax(12);
  return Record(PASS).Add(d);
}

// Notrump below 4NT: the cheapest one by its level, a jump by its own; a cheapest notrump above
// the three level says nothing of strength and falls to the new-strain rule.
bool Notrump(const Ctx& c, TCall call, Desc& d, Record& r) {
  const int level = LevelOf(call);
  r.Code(8);
  d.Show(NOTRUMP).LenMax(c.m_partnerSuit, 7 - c.m_partnerLengths[c.m_partnerSuit].min);
  if (call != c.Cheap(NOTRUMP)) {
    if (level == 2)
      d.Tp(10, 12).Hcp(10, 12);
    else
      d.TpMin(13).HcpMin(13);
    return true;
  }
  if (level == 1) d.TpMax(9).HcpMax(9);
  if (level == 2) d.TpMax(11).HcpMax(11);
  if (level == 3) d.TpMin(12).HcpMin(12);
  return level <= 3;
}

void MySuit(const Ctx& c, TCall call, Desc& d, Record& r) {
  const int s = c.m_mySuit, level = LevelOf(call);
  r.Code(5);
  d.Show(s).LenMin(s, 5);
  if (level == 2) d.TpMax(9);
  if (level == 3) {
    d.TpMax(12);
    if (call != c.Cheap(s)) d.TpMin(10);
  }
  if (level == 4) d.TpMin(12);
}

void PartnersSuit(const Ctx& c, TCall call, Desc& d, Record& r) {
  const int s = c.m_partnerSuit;
  const int length = IsMajor(s) ? 3 : 4;
  d.Show(s);
  if (call >= k4H) {
    r.Code(3);
    d.LenMin(s, 8 - c.m_partnerLengths[s].min).TpMin(13);
  } else if (call == c.Cheap(s)) {
    r.Code(3);
    d.LenMin(s, length).TpMax(call <= k2S ? 9 : 12);
  } else if (call == c.Cheap(s) + 16) {
    r.Code(3);
    d.LenMin(s, length).Tp(10, 12);
  }
}

void OtherStrain(const Ctx& c, TCall call, Desc& d, Record& r) {
  const int s = StrainOf(call);
  if (OpponentsBid(c, s)) {
    d.TpMin(13);
    r.GameForcing();
  } else if (s == NOTRUMP) {
    r.Code(8);
    d.Show(NOTRUMP);
  } else {
    r.Code(2);
    d.Show(s).LenMin(s, 4).LenMax(c.m_partnerSuit, IsMinor(c.m_partnerSuit) ? 3 : 2);
  }
}

CEngineCallInfo Bid(const Ctx& c, TCall call) {
  const int s = StrainOf(call);
  Record r(call);
  Desc d;
  // A five-card suit would have been rebid below the three level; Blackwood promises the five
  // cards itself.
  if (s != c.m_mySuit && c.Cheap(c.m_mySuit) <= k3S && call != k4NT) d.LenMax(c.m_mySuit, 4);
  if (call == k4NT) {
    r.Code(14).Description(27);
    d.TpMin(18).LenMin(c.m_mySuit, 5);
  } else if (s == NOTRUMP && Notrump(c, call, d, r)) {
  } else if (s == c.m_mySuit) {
    MySuit(c, call, d, r);
  } else if (s == c.m_partnerSuit) {
    PartnersSuit(c, call, d, r);
  } else {
    OtherStrain(c, call, d, r);
  }
  return r.Add(d);
}

}  // namespace

// Partner's last call is a support double or redouble.
bool SupportApplies(SupportContext& c) { return c.m_code2 == 122; }

CEngineCallInfo SupportInterpret(SupportContext& c, const TCall& call) {
  if (call == PASS) return Pass(c);
  if (call == DOUBLE) return Record(call).Code(25).Description(8).Add(Desc());
  if (IsBid(call)) return Bid(c, call);
  return Record(call).Add(Desc());
}
