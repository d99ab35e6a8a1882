// What the calls after Puppet Stayman (3C over 2NT, 2C over 1NT), the Gambling 3NT and the
// minor-suit sign-off over 1NT show.

#include "flowcharts/conventions/ConvrespMeanings.h"

namespace convresp {
namespace {

// Explains both sides of auctions with an artificial question or a hidden long minor. The larger
// functions look at partner's last call first, since the same function serves the player who
// answers the question and the one who asked it. Strength limits come from the notrump range or
// from partner's shown minimum, taken from a combined target. In several Puppet sequences the
// major bid is not the one held, so Show names the real suit.
constexpr TCall k3NT = B(3, NOTRUMP);

// After Puppet Stayman over 1NT: every notrump bid shows 3-3 in the majors and its strength.
CEngineCallInfo PuppetNotrump(const ConvrespContext& c, TCall call) {
  const int n = c.Ours().mOneNTMinHCP(), x = c.Ours().mOneNTMaxHCP();
  Desc d;
  d.Show(NOTRUMP).LenIs(SPADES, 3).LenIs(HEARTS, 3).LenMax(CLUBS, 5).LenMax(DIAMONDS, 5);
  // With a range of 15 to 17, 3NT shows 9 to 14 HCP: 24 together opposite the minimum and no more
  // than 31 opposite the maximum. 4NT then shows 17 or 18, 5NT 20 or 21, 6NT 15 to 21 and 7NT at
  // least 22.
  if (call == k3NT) d.Hcp(24 - n, 31 - x);
  if (call == B(4, NOTRUMP)) d.Hcp(32 - n, 33 - n);
  if (call == B(5, NOTRUMP)) d.Hcp(35 - n, 36 - n);
  if (call == B(6, NOTRUMP)) d.Hcp(32 - x, 36 - n);
  if (call == B(7, NOTRUMP)) d.HcpMin(37 - n);
  return Record(call).Add(d);
}

}  // namespace

CEngineCallInfo AnswerToPuppetStayman(const ConvrespContext& c, TCall call) {
  Desc d;
  if (c.m_code2 == 124) {
    if (call == B(3, DIAMONDS))
      return Record(call).Code(125).Description(154).Forcing().Alert().Add(d.LenMax(HEARTS, 4).LenMax(SPADES, 4));
    if (call == B(3, HEARTS) || call == B(3, SPADES))
      return Record(call).Forcing().Alert().Add(d.Show(StrainOf(call)).LenMin(StrainOf(call), 5));
    if (call == k3NT) return Record(call).Code(125).Description(154).Alert().Add(d.LenMax(HEARTS, 3).LenMax(SPADES, 3));
    return Plain(call);
  }
  const int p = c.m_partnerHcp.min;
  const bool denied = c.m_call2 == k3NT;
  // Limits both majors to three cards unless partner's 3NT has denied a four-card major. After
  // that denial the asker has no reason to show one, so his notrump bid or 4C leaves his major
  // lengths open.
  const auto noMajor = [&](Desc& x) -> Desc& {
    if (!denied) x.LenMax(HEARTS, 3).LenMax(SPADES, 3);
    return x;
  };
  // The majors are crossed: 3H shows four spades and 3S four hearts, so that the notrump bidder
  // can bid the real suit first and declare.
  if (!denied && call == B(3, HEARTS)) return Record(call).Forcing().Alert().Add(d.Show(SPADES).LenIs(SPADES, 4).LenMax(HEARTS, 3));
  if (!denied && call == B(3, SPADES)) return Record(call).Forcing().Alert().Add(d.Show(HEARTS).LenIs(HEARTS, 4).LenMax(SPADES, 3));
  if (!denied && call == k3NT) return Record(call).Add(noMajor(d));
  // Opposite a shown minimum of 20, 4C starts at 11 HCP, 4NT shows 11 or 12, 6NT 13 to 16 and 7NT
  // at least 17.
  if (call == B(4, CLUBS)) return Record(call).Code(16).Description(16).Forcing().Add(noMajor(d).HcpMin(31 - p));
  if (!denied && call == B(4, DIAMONDS)) return Record(call).Forcing().Alert().Add(d.LenMin(HEARTS, 4).LenMin(SPADES, 4));
  if (call == B(4, NOTRUMP)) {
    if (denied) return Record(call).Add(d.Tp(31 - p, 32 - p).Hcp(31 - p, 32 - p));
    return Record(call).Add(noMajor(d.Show(NOTRUMP)).Hcp(31 - p, 32 - p));
  }
  if (call == B(6, NOTRUMP)) return Record(call).Add(noMajor(d.Show(NOTRUMP)).Hcp(33 - p, 36 - p));
  if (call == B(7, NOTRUMP)) return Record(call).Add(noMajor(d.Show(NOTRUMP)).HcpMin(37 - p));
  return Plain(call);
}

CEngineCallInfo RebidAfterPuppetOver1NT(const ConvrespContext& c, TCall call) {
  const int n = c.Ours().mOneNTMinHCP(), x = c.Ours().mOneNTMaxHCP();
  if (IsNotrumpBid(call)) {
    // 2NT over the 2D answer is the one notrump bid kept back, because it shows both majors, where
    // PuppetNotrump would record three cards in each.
    if (c.m_call2 != B(2, DIAMONDS) || call != B(2, NOTRUMP)) return PuppetNotrump(c, call);
  }
  Desc d;
  if (c.m_call2 == B(2, DIAMONDS)) {
    if (call == B(2, HEARTS)) return Record(call).Add(d.Show(SPADES).LenIs(SPADES, 4).LenMax(HEARTS, 3));
    if (call == B(2, SPADES)) return Record(call).Add(d.Show(HEARTS).LenIs(HEARTS, 4).LenMax(SPADES, 3));
    if (call == B(2, NOTRUMP))
      return Record(call).Add(d.Show(HEARTS).Show(SPADES).LenMin(HEARTS, 4).LenMin(SPADES, 4).HcpMax(24 - n).TpMax(25 - x));
    if (call == B(3, CLUBS) || call == B(3, DIAMONDS))
      return Record(call).GameForcing().Add(d.Show(StrainOf(call)).LenMin(StrainOf(call), 6).HcpMin(24 - n).TpMin(25 - n));
    // The major named has exactly four cards and the other at least four, so the longer one is the
    // suit not bid. With 15 as the 1NT minimum this takes 9 HCP and 10 total points.
    if (call == B(3, HEARTS))
      return Record(call).GameForcing().Add(d.Show(HEARTS).Show(SPADES).LenIs(HEARTS, 4).LenMin(SPADES, 4).HcpMin(24 - n).TpMin(25 - n));
    if (call == B(3, SPADES))
      return Record(call).GameForcing().Add(d.Show(HEARTS).Show(SPADES).LenIs(SPADES, 4).LenMin(HEARTS, 4).HcpMin(24 - n).TpMin(25 - n));
    return Plain(call);
  }
  if (call == B(3, HEARTS) || call == B(3, SPADES))
    return Record(call).GameForcing().Add(d.Show(StrainOf(call)).LenMin(StrainOf(call), 5).TpMin(24 - n));
  // Once partner has answered other than 2D, a six-card minor needs more than game values: 29
  // combined, or 14 total points opposite 15, against 9 for a five-card major.
  if (call == B(3, CLUBS) || call == B(3, DIAMONDS))
    return Record(call).GameForcing().Add(d.Show(StrainOf(call)).LenMin(StrainOf(call), 6).TpMin(29 - n));
  return Plain(call);
}

CEngineCallInfo AnswerToGambling(const ConvrespContext& c, TCall call) {
  Desc d;
  if (c.m_code2 == 126) {
    Record r(call);
    r.Code(127).Description(156);
    // Pass builds a new Record and does not use r, so it carries neither the code nor the
    // description that the conventional answers share.
    if (call == PASS) return Record(call).Add(d.TpMin(13));
    if (call == B(4, CLUBS)) return r.Alert().Add(d.TpMax(13));
    if (call == B(4, HEARTS) || call == B(4, SPADES)) return r.Add(d.Show(StrainOf(call)).LenMin(StrainOf(call), 6).PtMin(12));
    if (call == B(4, NOTRUMP) || call == B(5, NOTRUMP)) return r.Forcing().Alert().Add(d.PtMin(10));
    if (call == B(5, CLUBS)) return r.Alert().Add(d);
    if (call == B(6, CLUBS)) return r.Alert().Add(d.PtMin(10));
    if (call == B(7, CLUBS)) return r.Alert().Add(d.PtMin(12));
    return Plain(call);
  }
  const TCall p = c.m_call2;
  // Over partner's clubs the long minor comes to light: pass means seven clubs, and any other call
  // means seven diamonds.
  if (IsBidIn(p, CLUBS)) return Record(call).Add(call == PASS ? d.LenMin(CLUBS, 7) : d.LenMin(DIAMONDS, 7));
  if (p == B(5, NOTRUMP)) return Record(call).Add(call == B(7, NOTRUMP) ? d.PtMin(16) : d.Pt(0, 14));
  if (p == B(4, NOTRUMP)) {
    // Below the bids, pass, double and redouble stand for clubs, diamonds and hearts in that
    // order, each with seven cards and at most 14 in Pt.
    if (call == PASS) return Record(call).Add(d.Show(CLUBS).LenMin(CLUBS, 7).Pt(0, 14));
    if (call == DOUBLE) return Record(call).Add(d.Show(DIAMONDS).LenMin(DIAMONDS, 7).Pt(0, 14));
    if (call == REDOUBLE) return Record(call).Add(d.Show(HEARTS).LenMin(HEARTS, 7).Pt(0, 14));
    if (IsBid(call)) {
      const int s = StrainOf(call);
      // Dividing by 16 yields the level. A six-level bid promises an eighth card and at least 16
      // in Pt; notrump names no suit and so gets no length.
      const bool six = call / 16 == 6;
      d.Show(s);
      if (s != NOTRUMP) d.LenMin(s, six ? 8 : 7);
      return Record(call).Add(six ? d.PtMin(16) : d.Pt(0, 14));
    }
  }
  return Plain(call);
}

CEngineCallInfo AnswerToMinorSignOff(const ConvrespContext& c, TCall call) {
  if (c.m_code2 == 123) {
    // The club bid is an answer on request and tells nothing about the hand, hence the empty Desc.
    if (call == c.Cheap(CLUBS)) return Record(call).Code(142).Description(171).Alert().Add(Desc());
    return Plain(call);
  }
  // Pass can show clubs just while clubs are the last bid and RHO has not bid over them. Then pass
  // promises six clubs and any other call six diamonds.
  const bool standing = IsBid(c.m_lastBid) && StrainOf(c.m_lastBid) == CLUBS && !IsBid(c.m_call1);
  if (!standing) return Plain(call);
  Desc d;
  return Record(call).Add(call == PASS ? d.Show(CLUBS).LenMin(CLUBS, 6) : d.Show(DIAMONDS).LenMin(DIAMONDS, 6));
}

}  // namespace convresp
