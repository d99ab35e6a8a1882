// What the answers to partner's lead-directing double, Namyats opening, Wolff answer, Leaping
// Michaels call and McCabe puppet show.

#include "flowcharts/conventions/ConvrespMeanings.h"

namespace convresp {
namespace {

// Explains the calls that follow five conventions used over or after preempts, one function for
// each. AfterPreemptConventions at the end picks the function by m_code2, the code of partner's
// last call, and each then works down from the most specific call to Plain for a call without
// special meaning. Order counts inside the functions, since later tests assume that the earlier
// ones have failed.
CEngineCallInfo AnswerToLeadDirectingDouble(const ConvrespContext& c, TCall call) {
  if (!IsBid(call)) return Record(call);
  if (!IsSuitBid(call)) return Plain(call);
  const int s = StrainOf(call);
  Desc d;
  // Bidding the suit of m_call3 promises as many cards as the level, so four at the four level and
  // five at the five level. The minimum of 10 total points stops at level four; higher bids may
  // rest on length alone.
  if (IsBidIn(c.m_call3, s)) {
    d.LenMin(s, LevelOf(call)).Show(s);
    if (LevelOf(call) <= 4) d.TpMin(10);
    return Record(call).Add(d);
  }
  return Record(call).Add(d.LenMin(s, 5).TpMin(10).Show(s));
}

CEngineCallInfo AnswerToNamyats(const ConvrespContext& c, TCall call) {
  // 4C stands for hearts and 4D for spades, so both slam tries are measured by length in the major
  // shown and not in the suit bid.
  const int p = c.m_call2 == B(4, CLUBS) ? HEARTS : SPADES;
  Desc d;
  if (call == B(4, NOTRUMP)) return Record(call).Code(14).Description(27).Add(d.HcpMin(17).PtMin(8).TpMin(19).LenMin(p, 1));
  if (IsBid(call) && LevelOf(call) >= 6) return Record(call).Add(d.PtMin(6).LenMin(p, 1).HcpMin(12).TpMin(14));
  return Plain(call);
}

CEngineCallInfo AfterWolffAnswer(const ConvrespContext& c, TCall call) {
  Desc d;
  // Going past 3NT in a six-card suit shows at least 7 total points, while returning at the three
  // level to the suit of my own m_call8 over 3D shows six cards and at most 6.
  if (IsBid(call) && call > B(3, NOTRUMP)) return IsSuitBid(call) ? Record(call).Add(d.LenMin(StrainOf(call), 6).TpMin(7)) : Plain(call);
  if (call == PASS && c.m_call2 == B(3, DIAMONDS)) return Record(call).Add(d.LenMin(DIAMONDS, 5).Show(DIAMONDS));
  if (c.m_call2 == B(3, DIAMONDS) && IsSuitBid(c.m_call8) && call == B(3, StrainOf(c.m_call8)))
    return Record(call).Add(d.LenMin(StrainOf(call), 6).TpMax(6));
  return Plain(call);
}

CEngineCallInfo AnswerToLeapingMichaels(const ConvrespContext& c, TCall call) {
  if (!IsBid(c.m_call2) || !IsBid(c.m_openingCall)) return Plain(call);
  // The major partner is taken to hold: spades over a 2H opening, hearts over any other.
  const int o = c.m_openingCall == B(2, HEARTS) ? SPADES : HEARTS;
  Desc d;
  if (call == PASS) return Record(call).Add(d.LenMax(o, 2));
  if (!IsBid(call)) return Plain(call);
  // Covers partner's three-level bid in the suit of m_call3, when RHO did not make the opening
  // call. The answers then turn on the stopper: code 2 or better bids 3NT, less bids clubs, 4C
  // with up to 7 total points and 5C from 8.
  if (c.m_call5 != c.m_openingCall && IsBid(c.m_call3) && c.m_call2 == B(3, StrainOf(c.m_call3)) && IsSuitBid(c.m_call3)) {
    const int t2 = StrainOf(c.m_call3);
    if (call == B(3, NOTRUMP)) return Record(call).Add(d.StopMin(t2, 2));
    if (call == B(4, CLUBS)) return Record(call).Add(d.TpMax(7).Stop(t2, 0, 1));
    if (call == B(5, CLUBS)) return Record(call).Add(d.TpMin(8).Stop(t2, 0, 1));
  }
  const int t = StrainOf(c.m_openingCall);
  const int q = StrainOf(c.m_call2), s = StrainOf(call);
  if (call == B(4, NOTRUMP)) {
    if (q != NOTRUMP) d.LenMin(q, 3);
    return Record(call).Code(14).Description(27).Add(d.TpMin(13));
  }
  if (call == c.Cheap(t)) return Record(call).Forcing().Add(d.LenMin(o, 3).TpMin(13));
  // The cheapest bid in partner's suit starts at 6 total points and a higher one at 13; both deny
  // three cards in the major.
  if (s == q && q != NOTRUMP) return Record(call).Add(d.LenMax(o, 2).LenMin(q, 3).TpMin(call == c.Cheap(q) ? 6 : 13));
  // The cheapest bid in the major is limited to 12 total points; any higher one falls to the next
  // line and shows 13 or more.
  if (s == o && call == c.Cheap(o)) return Record(call).Add(d.Tp(0, 12).LenMin(o, 3).Show(o));
  if (s == o) return Record(call).Add(d.TpMin(13).LenMin(o, 3));
  return Plain(call);
}

CEngineCallInfo AfterMcCabeAnswer(const ConvrespContext& c, TCall call) {
  if (!IsBid(c.m_openingCall)) return Plain(call);
  const int t = StrainOf(c.m_openingCall);
  Desc d;
  if (call == PASS) return Record(call).Add(d.Show(CLUBS).LenMin(CLUBS, 6).TpMax(13).LenMax(t, 2));
  // Has to come before the suit test, which would give the opened suit six cards and at most two
  // at the same time.
  if (call == c.Cheap(t)) return Record(call).Forcing().Add(d.TpMin(16).LenMin(t, 1));
  if (IsSuitBid(call)) return Record(call).Add(d.Show(StrainOf(call)).LenMin(StrainOf(call), 6).TpMax(13).LenMax(t, 2));
  return Plain(call);
}

}  // namespace

CEngineCallInfo AfterPreemptConventions(const ConvrespContext& c, TCall call) {
  switch (c.m_code2) {
    case 181: return IsSuitBid(c.m_call3) ? AnswerToLeadDirectingDouble(c, call) : Plain(call);
    case 184: return AnswerToNamyats(c, call);
    case 185: return Record(call);
    case 190: return AfterWolffAnswer(c, call);
    case 202: return AnswerToLeapingMichaels(c, call);
    // Every code without its own case lands here, so a further convention needs a case or its
    // calls will be explained as McCabe.
    default: return AfterMcCabeAnswer(c, call);
  }
}

}  // namespace convresp
