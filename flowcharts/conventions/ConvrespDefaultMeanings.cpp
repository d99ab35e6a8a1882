// What a call shows when partner's last call has no case of its own: the situation is then read
// from my own previous call — my rescue redouble of partner's doubled 1NT, the pass that forced
// partner to redouble, my single-suited runout, my Leaping Michaels call, or my XYZ relay or game
// force — and a call outside these situations keeps the plain description.

#include "flowcharts/conventions/ConvrespMeanings.h"

namespace convresp {
namespace {

// After my rescue redouble partner has bid the cheapest clubs: I show my own suit.
CEngineCallInfo AfterRescueRedouble(const ConvrespContext& c, TCall call) {
  Desc d;
  if (call == PASS && c.m_call1 == PASS) return Record(call).Add(d.LenMin(CLUBS, 5).Show(CLUBS));
  if (call == B(2, DIAMONDS)) return Record(call).Add(d.LenMin(DIAMONDS, 5).Show(DIAMONDS));
  if (call == B(3, CLUBS) || call == B(3, DIAMONDS)) return Record(call).Add(d.LenMin(StrainOf(call), 6).Show(StrainOf(call)));
  return Plain(call);
}

// Partner has redoubled as my pass asked: Pass plays the redouble, a bid runs out.
CEngineCallInfo AfterForcedRedouble(const ConvrespContext& c, TCall call) {
  const int ph = c.m_partnerHcp.min, pt = c.m_partnerTp.min;
  Desc d;
  if (call == PASS) return Record(call).Description(217).Add(d.HcpMin(22 - ph));
  d.HcpMax(21 - ph);
  const int first = call == B(2, CLUBS) ? CLUBS : call == B(2, DIAMONDS) ? DIAMONDS : call == B(2, HEARTS) ? HEARTS : NO_SUIT;
  if (first != NO_SUIT && c.Ours().mNotrumpRunoutsIsExitTransfers()) {
    Record r(call);
    r.Alert().Code(177).Description(218);
    d.HcpMax(22 - pt).LenMin(first, 4);
    const Desc base = d;
    r.Add(d.LenMin(SPADES, 4));
    for (int s = DIAMONDS; s <= HEARTS; ++s)
      if (s > first) r.Add(Desc(base).LenMin(s, 4));
    return r;
  }
  if (first != NO_SUIT && first != HEARTS && c.Ours().mNotrumpRunoutsIsHelvicRunouts()) {
    const int second = first == CLUBS ? HEARTS : SPADES;
    return Record(call).Alert().Code(176).Description(219).Add(d.LenMin(first, 4).LenMin(second, 4).Show(first).Show(second));
  }
  return Record(call).Add(d);
}

// After my single-suited runout partner has bid 2C: I pass with clubs or bid my suit.
CEngineCallInfo AfterSingleSuitedRunout(TCall call) {
  Desc d;
  if (call == PASS) return Record(call).Add(d.LenMin(CLUBS, 5).Show(CLUBS));
  if (IsSuitBid(call)) return Record(call).Add(d.LenMin(StrainOf(call), 5).Show(StrainOf(call)));
  return Plain(call);
}

// After partner answered my Leaping Michaels call: only my long minor is told.
CEngineCallInfo AfterLeapingMichaelsAnswer(const ConvrespContext& c, TCall call) {
  Desc d;
  if (call == PASS && c.m_call2 == B(3, NOTRUMP)) return Plain(call);
  if (call == PASS && IsBidIn(c.m_call2, CLUBS)) return Record(call).Add(d.LenMin(CLUBS, 7).Show(CLUBS));
  if (IsBidIn(call, CLUBS) || IsBidIn(call, DIAMONDS)) return Record(call).Add(d.LenMin(StrainOf(call), 7).Show(StrainOf(call)));
  return Plain(call);
}

}  // namespace

CEngineCallInfo ReadByMyLastCall(const ConvrespContext& c, TCall call) {
  if (c.m_code4 == 130 && c.m_call4 == REDOUBLE) return AfterRescueRedouble(c, call);
  if (c.m_code4 == 171 && c.m_call2 == REDOUBLE && c.m_call1 == PASS) return AfterForcedRedouble(c, call);
  if (c.m_code4 == 173 && c.m_call2 == B(2, CLUBS) && c.m_call1 == PASS) return AfterSingleSuitedRunout(call);
  if (c.m_code4 == 202) return AfterLeapingMichaelsAnswer(c, call);
  const bool quiet = !IsBid(c.m_call3) && !IsBid(c.m_call1);
  if (c.m_code4 == 241 && quiet) return RebidAfterXyzRelay(c, call);
  if (c.m_code4 == 242 && quiet) return RebidAfterXyzGameForce(c, call);
  return Plain(call);
}

}  // namespace convresp
