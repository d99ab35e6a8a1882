// What the notrump bidder's answers show: to the XYZ 2C relay and 2D game force, to Stayman
// (Puppet Stayman, Forum D's Stayman after a notrump overcall, extended Stayman and the plain
// answers), to a Jacoby or Texas transfer; and what the transferring responder's next call
// shows.

#include "flowcharts/conventions/ConvrespMeanings.h"

namespace convresp {
namespace {

using Ctx = ConvrespContext;

// Translates calls of the notrump bidder and of the responder into the hands they promise, the
// counterpart of the tables that choose those calls. Each function tests the call against the
// auction and returns a Record, to which every Add contributes one possible hand; a call with
// several Adds shows one hand or another. Limits are mostly derived from the notrump range or from
// partner's shown minimum, by subtracting it from a combined target. Thresholds and suit mappings
// have to stay in step with the choosing side, or partner will draw the wrong picture.
constexpr TCall k1NT = B(1, NOTRUMP), k2C = B(2, CLUBS), k2NT = B(2, NOTRUMP), k3NT = B(3, NOTRUMP);
constexpr TCall k4NT = B(4, NOTRUMP), k4C = B(4, CLUBS);

bool Majeure(const Ctx& c) { return c.Ours().BiddingSystemIsLaMajeure(); }
bool ForumD(const Ctx& c) { return c.Ours().BiddingSystemIsForumD(); }
// NOTRUMP serves as the answer for pass, double and redouble, so callers can test the result with
// IsMajor without reading a strain from a call that has none.
int SuitOf(TCall call) { return IsBid(call) ? StrainOf(call) : NOTRUMP; }

}  // namespace

// ---- XYZ -------------------------------------------------------------------------------------

CEngineCallInfo AnswerToXyzRelay(const ConvrespContext& c, TCall call) {
  if (call == B(2, HEARTS)) return Record(call).Code(246).Description(283).Add(Desc().LenMin(HEARTS, 3));
  // Three hearts would have bid 2H above, so over partner's 1H any other answer denies them. When
  // partner did not bid 1H, the answer carries no length.
  if (c.m_call6 == B(1, HEARTS))
    return Record(call).Alert().Code(245).Description(282).Add(Desc().LenMax(HEARTS, 2));
  return Record(call).Alert().Code(244).Description(281).Add(Desc());
}

// The answers form a ladder: each later one denies what the earlier ones would have shown. My
// opening is m_call8 and my second bid m_call4, and the order of the blocks matters because the
// general case at the end would misread the two special auctions.
CEngineCallInfo AnswerToXyzGameForce(const ConvrespContext& c, TCall call) {
  Desc d;
  if (c.m_call8 == B(1, HEARTS)) {
    if (call == B(2, HEARTS)) return Record(call).Add(d.LenMin(HEARTS, 6));
    if (call == B(2, SPADES)) return Record(call).Add(d.LenMax(HEARTS, 5).LenMin(SPADES, 3));
    return Record(call).Add(d.LenMax(HEARTS, 5).LenMax(SPADES, 2));
  }
  if (c.m_call8 == B(1, CLUBS) && c.m_call4 == B(1, HEARTS)) {
    if (call == B(2, SPADES)) return Record(call).Add(d.LenMin(SPADES, 4));
    // This 2H promises exactly three spades and says nothing more of hearts, which my 1H already
    // showed; four spades bid 2S and fewer than three choose another call.
    if (call == B(2, HEARTS)) return Record(call).Code(247).Description(284).Add(d.LenIs(SPADES, 3));
    return Record(call).Add(d.LenMax(SPADES, 2));
  }
  const int p = SuitOf(c.m_call6);
  if (IsMajor(p)) {
    // Adding 16 keeps the strain and raises the level, so 1S becomes 2S, the simple raise. Any
    // other call carries the limit of two cards in partner's major into the records below.
    if (call == c.m_call6 + 16) return Record(call).Add(d.LenMin(p, 3));
    d.LenMax(p, 2);
  }
  if (call == B(2, HEARTS)) return Record(call).Add(d.LenMin(HEARTS, 3));
  if (call == B(2, SPADES)) return Record(call).Add(d.LenMax(HEARTS, 2).LenMin(SPADES, 3));
  return Record(call).Add(d.LenMax(HEARTS, 2).LenMax(SPADES, 2));
}

// ---- Stayman ---------------------------------------------------------------------------------

namespace {

CEngineCallInfo PuppetAnswer(TCall call) {
  Desc d;
  if (call == B(2, DIAMONDS)) {
    Desc spades, both;
    // Three hands are listed because 2D covers four hearts, four spades or both, and one set of
    // length limits could not say that without also admitting a hand with neither.
    return Record(call)
        .Code(183)
        .Description(154)
        .Alert()
        .Add(d.LenIs(HEARTS, 4).LenMax(SPADES, 3))
        .Add(spades.LenIs(SPADES, 4).LenMax(HEARTS, 3))
        .Add(both.LenIs(HEARTS, 4).LenIs(SPADES, 4));
  }
  if (call == B(2, HEARTS)) return Record(call).Alert().Add(d.LenMin(HEARTS, 5).LenMax(SPADES, 3).Show(HEARTS));
  if (call == B(2, SPADES)) return Record(call).Alert().Add(d.LenMin(SPADES, 5).LenMax(HEARTS, 3).Show(SPADES));
  return Record(call).Code(183).Description(154).Alert().Add(d.LenMax(HEARTS, 3).LenMax(SPADES, 3));
}

// Forum D after my notrump overcall; false for a call it leaves to the later blocks.
bool ForumDAnswer(const Ctx& c, TCall call, CEngineCallInfo& out) {
  const int h0 = c.m_myShownHcp.min, t0 = c.m_myShownTp.min;
  const bool bothUnbid = c.m_unbidSuits[HEARTS] && c.m_unbidSuits[SPADES];
  Desc d;
  const int s = SuitOf(call);
  if (IsBid(call) && IsMajor(s)) {
    d.Show(s).LenMin(s, 4);
    // The upper limit holds just when 3H was the cheapest heart bid, because then
    // StaymanForumDOvercall chose between 3H and 4H by strength. With a shown minimum of 15, 3H
    // has at most 16 HCP and 4H at least 16; the shared 16 depends on shape.
    if (call == B(3, HEARTS) && c.Cheap(HEARTS) == B(3, HEARTS)) d.TpMax(h0 + 1).HcpMax(h0 + 1);
    if (call == B(4, HEARTS)) d.HcpMin(h0 + 1).TpMin(h0 + 2);
    if (bothUnbid) d.LenMax(OtherMajor(s), 3);
    out = Record(call).Code(13).Description(19).Add(d);
    return true;
  }
  if (call == B(3, DIAMONDS)) {
    out = Record(call).Code(13).Description(19).Forcing().Add(d.LenMin(HEARTS, 4).LenMin(SPADES, 4));
    return true;
  }
  if (IsBid(call) && s == NOTRUMP) {
    d.Show(NOTRUMP);
    // Notrump denies four cards in unbid majors alone: length in a major the opponents have bid
    // would not have been shown, so nothing can be concluded about it.
    if (c.m_unbidSuits[HEARTS]) d.LenMax(HEARTS, 3);
    if (c.m_unbidSuits[SPADES]) d.LenMax(SPADES, 3);
    if (call == k2NT)
      d.TpMax(h0 + 1).HcpMax(h0 + 1);
    else
      d.HcpMin(h0 + 1).TpMin(t0 + 2);
    out = Record(call).Code(8).Description(19).Add(d);
    return true;
  }
  return false;
}

CEngineCallInfo ExtendedAnswer(const Ctx& c, TCall call) {
  const int n = c.Ours().mOneNTMinHCP();
  Desc d;
  // Bids compare in auction order, so everything above 2NT is the three-level, maximum answer.
  // With mOneNTMinHCP at 15 it shows at least 17 total points and 16 HCP, and the lower answers at
  // most 16 of each.
  if (call > k2NT)
    d.TpMin(n + 2).HcpMin(n + 1);
  else
    d.TpMax(n + 1).HcpMax(n + 1);
  const int s = SuitOf(call);
  if (IsBid(call) && s == DIAMONDS) d.LenMin(SPADES, 4).LenMin(HEARTS, 4);
  if (IsBid(call) && s == HEARTS) d.Show(HEARTS).LenMin(HEARTS, 4).LenMax(SPADES, 3);
  if (IsBid(call) && s == SPADES) d.Show(SPADES).LenMin(SPADES, 4).LenMax(HEARTS, 3);
  if (call == k2NT || call == B(3, CLUBS)) d.Show(NOTRUMP).LenMax(SPADES, 3).LenMax(HEARTS, 3);
  return Record(call).Code(90).Description(116).Alert().Add(d);
}

CEngineCallInfo PlainAnswer(const Ctx& c, TCall call) {
  Desc d;
  const bool natural = Majeure(c) || ForumD(c);
  if (call == B(2, HEARTS) || call == B(3, HEARTS)) {
    d.Show(HEARTS).LenMin(HEARTS, 4);
    // In La Majeure and Forum D both majors are answered in notrump, so hearts deny four spades.
    // Elsewhere hearts are bid first and spades remain possible, while a spade answer denies four
    // hearts in every system.
    if (natural) d.LenMax(SPADES, 3);
  } else if (call == B(2, SPADES) || call == B(3, SPADES)) {
    d.Show(SPADES).LenMin(SPADES, 4).LenMax(HEARTS, 3);
  } else if (call == B(2, DIAMONDS) || call == B(3, DIAMONDS)) {
    d.LenMax(SPADES, 3).LenMax(HEARTS, 3);
  } else if (call == k2NT || call == k3NT) {
    if (natural) d.LenMin(SPADES, 4).LenMin(HEARTS, 4);
  } else if (call == PASS) {
    // A pass denies just the majors that could still be bid at the two level. After a double or 2D
    // it denies both, after 2H just spades, and after 2S neither.
    if (c.m_call1 < B(2, HEARTS)) d.LenMax(HEARTS, 3);
    if (c.m_call1 < B(2, SPADES)) d.LenMax(SPADES, 3);
  }
  return Record(call).Code(13).Description(19).Add(d);
}

}  // namespace

CEngineCallInfo AnswerToStayman(const ConvrespContext& c, TCall call) {
  const sBiddingConventions& v = c.Ours();
  // The order sets the priority: Puppet Stayman replaces all other schemes, and Forum D may hand a
  // call such as pass on to the blocks below. The extended answers also need RHO to have passed,
  // as in the decision table.
  if (v.mResponseOf2CTo1NTIsPuppetStaymanOver1NT() && c.m_call2 == k2C) return PuppetAnswer(call);
  const TCall open = c.m_openingCall;
  const bool forumD = ForumD(c) && c.m_code4 != 1 && open != B(1, CLUBS) &&
                      !(open == B(1, DIAMONDS) && v.mSystemsAfter1NTOvercallIsOn());
  if (forumD) {
    CEngineCallInfo out;
    if (ForumDAnswer(c, call, out)) return out;
  }
  if (v.mResponseOf2CTo1NTIsExtendedStayman() && c.m_call2 == k2C && c.m_call1 == PASS)
    return ExtendedAnswer(c, call);
  return PlainAnswer(c, call);
}

// ---- Jacoby and Texas ------------------------------------------------------------------------

namespace {

// The super-acceptance with a doubleton: d short with little in it, or the king or the ace.
CEngineCallInfo SuperAcceptDoubleton(TCall call, Desc d, int shortSuit) {
  Record r(call);
  r.Description(104).Alert();
  // NOTRUMP means that no short suit can be named, so just the trump length and strength already
  // in d are recorded.
  if (shortSuit == NOTRUMP) return r.Add(d);
  d.LenMax(shortSuit, 2);
  // The copies must be taken before d receives its limit of 1 HCP in the last line, since the Desc
  // calls change the object itself. The three hands match the doubletons JacobyPuppet accepts: 0
  // or 1 HCP, the king with 3, or the ace with 4.
  Desc king = d, ace = d;
  king.SHcp(shortSuit, 3, 3).m.m_King[shortSuit] = TRI_YES;
  ace.SHcp(shortSuit, 4, 4).m.m_Ace[shortSuit] = TRI_YES;
  return r.Add(d.SHcpMax(shortSuit, 1)).Add(king).Add(ace);
}

// 2NT: 4-3-3-3, or a doubleton with 5 HCP or more, or a doubleton without ace or king.
CEngineCallInfo SuperAccept2NT(TCall call, Desc d, int t) {
  Record r(call);
  r.Description(104).Alert();
  Desc m = d;
  for (int s = CLUBS; s <= SPADES; ++s)
    if (s != t) m.LenIs(s, 3);
  r.Add(m);
  // Each side suit adds two hands, so seven are listed with the balanced one. The weak kind has
  // neither ace nor king yet at least 2 HCP, which leaves the queen, alone (2) or with the jack
  // (3).
  for (const int s : {static_cast<int>(CLUBS), static_cast<int>(DIAMONDS), OtherMajor(t)}) {
    Desc strong = d, weak = d;
    r.Add(strong.LenIs(s, 2).SHcpMin(s, 5));
    weak.LenIs(s, 2).SHcpMin(s, 2);
    weak.m.m_Ace[s] = TRI_NO;
    weak.m.m_King[s] = TRI_NO;
    r.Add(weak);
  }
  return r;
}

}  // namespace

// Reads JacobyPuppet backwards. The interference cases come first, because after RHO's bid the
// same call shows just three-card support and not a super-acceptance.
CEngineCallInfo AnswerToJacoby(const ConvrespContext& c, TCall call) {
  const int t = StrainOf(c.m_call2 + 1);
  const sBiddingConventions& v = c.Ours();
  const int x = v.mOneNTMaxHCP(), n = v.mOneNTMinHCP();
  if (c.m_call1 == DOUBLE && call == PASS) return Record(call).Code(33).Add(Desc().LenMax(t, 2));
  if (!IsBid(call)) return Plain(call);
  // Over RHO's bid above the completion: the major at the cheapest level shows three or more.
  if (IsBid(c.m_call1) && c.m_call1 >= c.m_call2 + 1 && StrainOf(call) == t)
    return Record(call).Code(33).Description(25).Add(Desc().LenMin(t, 3));
  const bool super = v.mJacobySuperAcceptsIsOn() && c.m_call4 == k1NT;
  if (super && !IsBid(c.m_call1) && call != c.m_call2 + 1) {
    Desc d;
    d.TpMin(x).HcpMin(x).LenMin(t, 4).Show(t);
    // A jump in the major stands for a doubleton in the suit of the transfer; any other suit names
    // the doubleton itself. So after 2D, 3H shows short diamonds and 3C short clubs.
    CEngineCallInfo out = call == k2NT ? SuperAccept2NT(call, d, t)
                                       : SuperAcceptDoubleton(call, d,
                                                              StrainOf(call) == t ? StrainOf(c.m_call2) : StrainOf(call));
    out.m_EngineCode = 33;
    return out;
  }
  if (super) {
    Desc four;
    // Completing while super-acceptances are on still leaves two hands: at most three trumps, or
    // four with less than the maximum. With a 1NT maximum of 17, the second has at most 16 total
    // points.
    return Record(call).Code(33).Add(Desc().LenMax(t, 3)).Add(four.LenMin(t, 4).TpMax(x - 1));
  }
  if (call == c.m_call2 + 17)
    return Record(call).Code(33).Description(104).Add(Desc().LenMin(t, 4).TpMin(Majeure(c) ? n + 3 : n + 2));
  return Record(call).Code(33).Description(25).Add(Desc());
}

// Limits are combined targets less partner's shown minimum, so opposite 15 a target of 23 becomes
// 8. The blocks follow what partner opened, and over 1NT a jump acceptance is handled before the
// ordinary rebids because it has limits of its own.
CEngineCallInfo RebidAfterJacoby(const ConvrespContext& c, TCall call) {
  const int pt = c.m_partnerTp.min, ph = c.m_partnerHcp.min;
  const bool texas = c.Ours().mTexasTransfersIsOn();
  Record r(call);
  r.Code(34);
  Desc d;
  if (c.m_call6 == k2NT) {
    if (call == PASS) return r.Add(d.HcpMax(2));
    if (call == B(3, SPADES)) return r.Add(d.HcpMin(3).LenMin(SPADES, 5));
    if (call == k3NT) return r.Add(d.HcpMin(3));
    if (call == k4C) return r.Code(16).Description(16).Add(d);
    if (call == B(4, HEARTS) || call == B(4, SPADES)) {
      d.HcpMin(3).LenMin(StrainOf(call), 6);
      // With Texas available an ordinary game goes that way, so reaching four of the major through
      // Jacoby shows more: 10 total points opposite 20. The 1NT branch raises its limit in the
      // same manner.
      if (texas) d.TpMin(30 - ph);
      return r.Add(d);
    }
    return r.Add(d);
  }
  if (c.m_call6 != k1NT) return r.Add(d);
  if (c.m_call2 == c.m_call4 + 17) {
    if (call == PASS) return r.Add(d.TpMax(23 - pt));
    if (call == B(4, HEARTS) || call == B(4, SPADES)) return r.Add(d.TpMin(24 - pt));
    if (call == k4NT) return r.Code(14).Description(27).Add(d);
    return r.Add(d);
  }
  const bool toSpades = c.m_call4 == B(2, HEARTS);
  if (call == PASS) return r.Add(d.HcpMax(22 - pt));
  // Five-five in the majors also by total points: the shape makes up for a missing HCP.
  Desc fiveFive;
  fiveFive.TpMin(23 - pt).LenMin(HEARTS, 5).LenMin(SPADES, 5);
  // Spades over the completed heart transfer show 8 HCP opposite 15 with five spades, or five-five
  // in the majors with 8 total points.
  if (call == B(2, SPADES)) return r.Add(d.HcpMin(23 - pt).LenMin(SPADES, 5)).Add(fiveFive);
  if (call == k2NT) return r.Add(d.Hcp(23 - pt, 24 - pt));
  if (call == B(3, CLUBS) || call == B(3, DIAMONDS)) {
    const int s = StrainOf(call);
    if (Majeure(c)) return r.Code(2).Add(d.Show(s).TpMin(32 - pt).LenMin(s, 4));
    return r.Add(d.HcpMin(25 - pt).LenMin(s, 5));
  }
  if (call == B(3, HEARTS) || call == B(3, SPADES)) {
    const int s = StrainOf(call);
    // True for 3H after a transfer to spades and for 3S after one to hearts. Otherwise the call
    // repeats the transfer suit and invites with six cards, 8 or 9 total points opposite 15.
    const bool newMajor = (s == HEARTS) == toSpades;
    if (newMajor) return r.Add(d.HcpMin(25 - pt).LenMin(s, 4)).Add(fiveFive);
    return r.Add(d.Tp(23 - pt, 24 - pt).LenMin(s, 6));
  }
  if (call == k3NT) return r.Add(d.HcpMin(25 - pt));
  if (call == k4C) return r.Code(16).Description(16).Add(d);
  if (call == B(4, HEARTS) || call == B(4, SPADES)) {
    d.LenMin(StrainOf(call), 6);
    if (texas) return r.Description(26).Add(d.TpMin(30 - pt));
    return r.Add(d.TpMin(23 - pt));
  }
  if (call == k4NT) return r.Code(14).Description(27).Add(d);
  return r.Add(d);
}

// The completion adds nothing about the hand, because TexasPuppet bids it without looking at the
// cards.
CEngineCallInfo AnswerToTexas(const ConvrespContext&, TCall call) {
  return Record(call).Code(39).Description(32).Add(Desc());
}

CEngineCallInfo RebidAfterTexas(const ConvrespContext&, TCall call) {
  if (call == PASS) return Record(call).Code(40).Add(Desc());
  if (call == k4NT) return Record(call).Code(14).Description(27).GameForcing().Add(Desc());
  return Plain(call);
}

}  // namespace convresp
