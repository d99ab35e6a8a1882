// When the chart applies, and what a call means in its auctions: the opener's call after the
// responder's retransfer or placed contract, the responder's call after the opener passed the
// doubled transfer, and the responder's call after a super-accept or another strong answer.
// A transfer over a higher notrump and any auction in which RHO has bid are read by the charts
// that own them.

#include "flowcharts/competitive/CompetitiveContext.h"
#include "flowcharts/competitive/CompetitiveMeanings.h"
#include "flowcharts/rebids/JacobyContext.h"
#include "profile/BiddingConventions.h"

using competitive::B;
using competitive::IsBid;
using competitive::LevelOf;
using competitive::StrainOf;

void JacobyContext::mInitChartContext() {
  for (int i = 0; i < m_callCount; ++i) {
    if (mInfoAt(i).m_EngineCode != jacoby::kCodeTransfer) continue;
    const TCall call = (*m_calls)[i];
    if (!IsBid(call)) continue;
    m_transferStrain = StrainOf(call);
    m_transferSuit = m_transferStrain == DIAMONDS ? HEARTS : SPADES;
  }
}

namespace jacoby {

bool Applies(JacobyContext& c) {
  const int n = c.m_callCount;
  if (n >= 2 && c.m_code2 == kCodeTransferAnswer && c.m_call2 == PASS) return true;
  if (n >= 4 && c.m_code2 == kCodeTransferAnswer && c.m_call3 < 16 && c.m_call1 < 16 && c.m_call2 != c.m_call4 + 1)
    return true;
  if (n >= 2 && c.m_code2 == kCodeRetransfer && c.m_call1 < 16) return true;
  return n >= 2 && c.m_code2 == kCodePlaced && c.m_call1 < 16;
}

namespace {

using Ctx = JacobyContext;

// Every suit other than the transfer suit and the transfer strain holds at most three cards.
Desc& SideSuitsAtMostThree(Desc& d, const Ctx& c) {
  for (int s = CLUBS; s <= SPADES; ++s)
    if (s != c.m_transferSuit && s != c.m_transferStrain) d.LenMax(s, 3);
  return d;
}

Record Retransfer(TCall call) { return Record(call).Code(kCodeRetransfer).Description(245).Alert(); }

// Partner passed the transfer that LHO doubled; RHO passed too.
CEngineCallInfo AfterDoubledTransferPassed(const Ctx& c, TCall call) {
  const int T = c.m_transferSuit, t = c.m_transferStrain;
  const int pH = c.m_partnerHcp.min;
  Desc d;
  if (call == REDOUBLE) return Retransfer(call).Add(d.LenMin(T, 6));
  if (call == PASS) return Record(call).Add(d.LenMax(T, 5).HcpMax(25 - pH));
  if (!IsBid(call)) return Record(call);
  const int s = StrainOf(call);
  if (s == NOTRUMP) {
    d.StopMin(t, 2).LenMax(T, 5);
    SideSuitsAtMostThree(d, c);
    if (call == B(2, NOTRUMP))
      d.Hcp(23 - pH, 24 - pH);
    else
      d.HcpMin(25 - pH);
    return Record(call).Add(d);
  }
  if (s == T) {
    d.LenMin(T, 6);
    if (call >= B(4, HEARTS))
      d.TpMin(26 - pH);
    else if (call == c.Cheap(T))
      d.HcpMax(22 - pH);
    else
      d.Tp(24 - pH, 25 - pH);
    return Record(call).Add(d);
  }
  if (s == t) {
    d.HcpMin(25 - pH).LenMax(T, 5);
    d.m.m_Stoppers[t].max = 0;
    SideSuitsAtMostThree(d, c);
    return Record(call).Code(kCodeStopperAsk).Description(107).GameForcing().Add(d);
  }
  return Record(call).Forcing().Add(d.HcpMin(23 - pH).LenMax(T, 5).LenMin(s, 4).Show(s));
}

// After a super-accept other than three of the suit, with super-accepts agreed (table A).
CEngineCallInfo AfterSuperAccept(const Ctx& c, TCall call) {
  const int T = c.m_transferSuit, t = c.m_transferStrain;
  const int F = c.Ours().mOneNTMaxHCP();
  Desc d;
  if (call == c.Cheap(t)) return Retransfer(call).Add(d);
  if (!IsBid(call)) return Record(call).Add(d);
  if (call == B(4, NOTRUMP)) return Record(call).Code(kCodeBlackwood).Description(27).Add(d.TpMin(32 - F));
  const int s = StrainOf(call);
  if (s == NOTRUMP) {
    d.Show(NOTRUMP);
    for (int x = CLUBS; x <= SPADES; ++x)
      if (x != T) d.LenMin(x, 2);
    if (call == B(3, NOTRUMP)) d.HcpMin(25 - F);
    if (call == B(6, NOTRUMP)) d.HcpMin(32 - F);
    if (call == B(7, NOTRUMP)) d.HcpMin(36 - F);
    return Record(call).Code(kCodePlaced).Add(d);
  }
  if (s == T) return Record(call).Code(kCodePlaced).Add(LevelOf(call) == 3 ? d.TpMax(24 - F) : d.TpMin(25 - F));
  return Record(call).Add(d);
}

// After three of the suit, or any strong answer when super-accepts are not agreed (table B).
CEngineCallInfo AfterStrongAnswer(const Ctx& c, TCall call) {
  const int T = c.m_transferSuit;
  const int F = c.Ours().mOneNTMaxHCP();
  const int pT = c.m_partnerTp.min;
  Desc d;
  if (call == PASS) return Record(call).Add(d.TpMax(26 - pT).HcpMax(25 - pT).LenMax(T, 5));
  if (!IsBid(call)) return Record(call).Add(d);
  const int s = StrainOf(call), level = LevelOf(call);
  if (s == T) {
    if (call < B(4, NOTRUMP))
      d.TpMax(32 - pT);
    else if (level == 6)
      d.Tp(32 - pT, 36 - pT);
    else
      d.TpMin(37 - pT);
    return Record(call).Add(d);
  }
  if (call == B(4, NOTRUMP)) {
    d.TpMin(32 - F);
    for (int x = CLUBS; x <= SPADES; ++x)
      if (x != T) d.LenMin(x, 1);
    return Record(call).Code(kCodeBlackwood).Description(27).Add(d);
  }
  if (s == NOTRUMP) return Record(call);
  // A cue bid: the control in its suit shown, the suits passed over on the way denied.
  d.TpMin(32 - pT);
  const int from = c.m_lowestLegalBid >= 16 ? StrainOf(c.m_lowestLegalBid) : NOTRUMP;
  for (int x = from; x <= SPADES && x != s; ++x) d.m.m_FRC[x] = -1;
  for (int x = CLUBS; x < T && x != s; ++x) d.m.m_FRC[x] = -1;
  d.m.m_FRC[s] = 1;
  return Record(call).Code(kCodeControlCueBid).Description(66).Add(d);
}

}  // namespace

CEngineCallInfo Interpret(JacobyContext& c, const TCall& call) {
  if (c.m_code2 != kCodeTransferAnswer) return Record(call).Add(Desc());
  if (c.m_call6 != B(1, NOTRUMP)) return c.mInterpretWithChart("Convresp", call);
  if (c.m_call1 >= 16) return c.mInterpretWithChart("Constr1", call);
  if (c.m_call2 == PASS && c.m_call3 == DOUBLE) return AfterDoubledTransferPassed(c, call);
  if (c.Ours().mJacobySuperAcceptsIsOn() && c.m_call2 != B(3, c.m_transferSuit)) return AfterSuperAccept(c, call);
  return AfterStrongAnswer(c, call);
}

}  // namespace jacoby
