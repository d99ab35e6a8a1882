// What the calls after the conventional three-level answers to our notrump openings show: the
// five-five minors and majors, Puppet Stayman over 1NT, the major-suit splinter, and the 3S
// relay to 3NT over 2NT with the minor-suit hands that follow it.

#include "flowcharts/conventions/ConvrespMeanings.h"

namespace convresp {
namespace {

// Turns one call in a notrump auction into a Record of the hand it promises. The two functions at
// the end switch on m_code2 and pass the call to the reader for that stage. Numbers given to Code
// come back as cases there, so changing one means changing both: 191 leads to 198 and then 199,
// 195 to 200 and then 201, 212 to 213 and on to 216, 217, 218 or 220. Inside a reader, chained
// Desc calls tighten one description in place, and several Adds on a Record list alternative
// hands. Point limits are often worked out from what either partner has already shown.
constexpr TCall k3NT = B(3, NOTRUMP), k4NT = B(4, NOTRUMP);

// The five-five minors 3C, weak: preference only.
CEngineCallInfo WeakMinors(TCall call) {
  Desc d;
  if (call == PASS) return Record(call).Add(d.LenMin(CLUBS, 3).Show(CLUBS));
  if (call == B(3, DIAMONDS)) return Record(call).Add(d.LenMin(DIAMONDS, 3).Show(DIAMONDS));
  return Record(call);
}

// The three-level major bids are artificial: 3H picks clubs and 3S picks diamonds. Calls not
// handled here fall through to the weak reading, so Pass and 3D still show three cards there.
CEngineCallInfo ForcingMinors(TCall call) {
  Desc d;
  if (call == B(3, HEARTS)) return Record(call).Code(198).Description(229).Alert().Add(d.Show(CLUBS).LenMin(CLUBS, 3));
  if (call == B(3, SPADES)) return Record(call).Code(198).Description(229).Alert().Add(d.Show(DIAMONDS).LenMin(DIAMONDS, 3));
  if (call == k3NT) {
    d.Show(NOTRUMP);
    // The copy has to be taken before d gets its stopper limits. The two hands are majors both
    // stopped at 3, or stoppers of only 2 with neither minor longer than three.
    Desc two = d;
    return Record(call).Code(8).Add(d.StopMin(HEARTS, 3).StopMin(SPADES, 3))
        .Add(two.LenMax(CLUBS, 3).LenMax(DIAMONDS, 3).StopMin(HEARTS, 2).StopMin(SPADES, 2));
  }
  return WeakMinors(call);
}

// Partner has invited with both majors, so the point range splits the answers. For a 15 to 17
// notrump, Pass and 3S stop at 16, while four of a major needs 17.
CEngineCallInfo InvitationalMajors(const ConvrespContext& c, TCall call) {
  const int nmin = c.Ours().mOneNTMinHCP(), nmax = c.Ours().mOneNTMaxHCP();
  Desc d;
  if (call == PASS) return Record(call).Add(d.TpMax(nmin + 1).LenMin(HEARTS, 3).Show(HEARTS));
  if (call == B(3, SPADES)) return Record(call).Add(d.TpMax(nmin + 1).LenMin(SPADES, 3).Show(SPADES));
  if (call == B(4, HEARTS) || call == B(4, SPADES)) return Record(call).Add(d.TpMin(nmax).LenMin(StrainOf(call), 3).Show(StrainOf(call)));
  return Record(call);
}

// A suit bid with three cards in it; the calls without a suit say nothing.
CEngineCallInfo SupportInTheBidSuit(TCall call) {
  if (!IsSuitBid(call)) return Plain(call);
  Desc d;
  return Record(call).Add(d.LenMin(StrainOf(call), 3).Show(StrainOf(call)));
}

CEngineCallInfo AnswerToPuppetOverOneNotrump(TCall call) {
  Record r(call);
  r.Code(200).Description(154).Alert();
  Desc d;
  if (call == B(3, DIAMONDS)) {
    // A hand with four cards in both majors fits only the first alternative, because the spade one
    // caps hearts at three. The two readings of 3D therefore never overlap.
    Desc spades;
    return r.Add(d.LenIs(HEARTS, 4).Show(HEARTS).LenMax(SPADES, 4)).Add(spades.LenIs(SPADES, 4).LenMax(HEARTS, 3).Show(SPADES));
  }
  if (call == k3NT) return r.Add(d.LenMax(HEARTS, 3).LenMax(SPADES, 3));
  if (call == B(3, HEARTS) || call == B(3, SPADES)) return r.Add(d.LenIs(StrainOf(call), 5).Show(StrainOf(call)));
  return r;
}

CEngineCallInfo AnswerToMajorSplinter(const ConvrespContext& c, TCall call) {
  const int nmax = c.Ours().mOneNTMaxHCP();
  // Here k is the suit partner bid and o is the other major. The caller checks that m_call2 is a
  // suit bid, since k would mean nothing otherwise.
  const int k = StrainOf(c.m_call2), o = k == HEARTS ? SPADES : HEARTS;
  Desc d;
  if (call == k3NT) {
    d.Show(NOTRUMP).LenMax(CLUBS, 4).LenMax(DIAMONDS, 4).LenMax(o, 4).LenMin(k, 3);
    // Copied before the k stopper is added: a full stopper allows four-card minors, but a stopper
    // of 2 needs both minors at three or fewer.
    Desc two = d;
    return Record(call).Code(8).Add(d.StopMin(k, 3)).Add(two.LenMax(CLUBS, 3).LenMax(DIAMONDS, 3).StopMin(k, 2));
  }
  if (call == B(4, o)) {
    d.Show(o);
    // With five cards in o nothing else is asked. With exactly four, the hand must also be weak in
    // k and hold no four-card minor.
    Desc four = d;
    return Record(call).Add(d.LenMin(o, 5)).Add(four.LenIs(o, 4).Stop(k, 0, 2).LenMax(CLUBS, 3).LenMax(DIAMONDS, 3));
  }
  if (call == B(4, k)) {
    d.LenMax(o, 4);
    // Bidding k itself offers a choice of minors, so the minors are equal, 3-3 or 4-4. Only the
    // 3-3 hand limits the stopper in k.
    Desc four = d;
    return Record(call).Code(197).Description(236).Alert().Add(d.LenIs(CLUBS, 3).LenIs(DIAMONDS, 3).Stop(k, 0, 2))
        .Add(four.LenIs(CLUBS, 4).LenIs(DIAMONDS, 4));
  }
  if (call == B(4, CLUBS) || call == B(4, DIAMONDS) || call == B(5, CLUBS) || call == B(5, DIAMONDS)) {
    const int m = StrainOf(call);
    d.Show(m).LenMin(m, 4).Stop(k, 0, 2).LenMax(o, 4);
    // The lower bid is the stronger one: with a maximum of 17, 4C shows 17 or more and 5C at most
    // 16.
    return Record(call).Add(LevelOf(call) == 4 ? d.TpMin(nmax) : d.TpMax(nmax - 1));
  }
  return Record(call);
}

// The level places the combined points, with p as partner's minimum: small slam from 33, grand
// slam from 37. If p is 10, a five-level bid shows up to 22, six 23 to 26 and seven 27 or more. A
// lower bid shows only the five-card suit.
CEngineCallInfo PickAMinor(const ConvrespContext& c, TCall call) {
  if (!IsSuitBid(call)) return Plain(call);
  const int p = c.m_partnerTp.min;
  Desc d;
  d.LenMin(StrainOf(call), 5);
  if (LevelOf(call) == 5) d.TpMax(32 - p);
  if (LevelOf(call) == 6) d.Tp(33 - p, 36 - p);
  if (LevelOf(call) == 7) d.TpMin(37 - p);
  return Record(call).Add(d);
}

// A minor is already agreed, and the limits again aim at 33 combined points. If p is 15, five of a
// minor shows up to 16, four of a minor 17 or 18, and the stronger calls 18 or more. A void is
// shown by bidding four of that major, which is why 4NT and four of a minor promise at least one
// card in each.
CEngineCallInfo AfterSuitSetting(const ConvrespContext& c, TCall call) {
  const int p = c.m_partnerTp.min;
  Desc d;
  if (call == k4NT) return Record(call).Code(14).Description(27).Add(d.TpMin(33 - p).LenMin(HEARTS, 1).LenMin(SPADES, 1));
  if (call == B(5, CLUBS) || call == B(5, DIAMONDS)) return Record(call).Add(d.TpMax(31 - p));
  if (call == B(4, CLUBS) || call == B(4, DIAMONDS))
    return Record(call).Code(199).Description(230).Add(d.Tp(32 - p, 33 - p).LenMin(HEARTS, 1).LenMin(SPADES, 1));
  if (call == B(4, HEARTS) || call == B(4, SPADES))
    return Record(call).Code(199).Description(52).Add(d.LenMax(StrainOf(call), 0).TpMin(33 - p));
  if (IsBid(call) && LevelOf(call) >= 6) return Record(call).Add(d.TpMin(33 - p));
  return Record(call);
}

CEngineCallInfo AfterQuantitativeOrSplinter(const ConvrespContext& c, TCall call) {
  const int nmax = c.Ours().mOneNTMaxHCP();
  Desc d;
  // Code 199 covers both four of a minor and the void-showing four of a major, so partner's call
  // tells them apart. The comparison relies on calls being ordered by level and then strain.
  if (c.m_call2 >= B(4, HEARTS)) {
    if (call == k4NT) return Record(call).Code(14).Description(27).Add(d);
    return Record(call);
  }
  if (IsBid(call) && LevelOf(call) == 5) return Record(call).Add(d.TpMax(nmax - 1));
  return Record(call).Add(d.TpMin(nmax));
}

// The major bids are crossed: 3H shows four spades and 3S shows four hearts, each denying four
// cards in the suit bid. 4D shows both.
CEngineCallInfo RebidAfterPuppetAnswer(TCall call) {
  Record r(call);
  if (call == B(3, HEARTS) || call == B(3, SPADES) || call == B(4, DIAMONDS)) r.Code(201).Description(153).Alert();
  Desc d;
  if (call == B(3, HEARTS)) return r.Add(d.Show(SPADES).LenIs(SPADES, 4).LenMax(HEARTS, 3));
  if (call == B(3, SPADES)) return r.Add(d.Show(HEARTS).LenIs(HEARTS, 4).LenMax(SPADES, 3));
  if (call == B(4, DIAMONDS)) return r.Add(d.Show(HEARTS).Show(SPADES).LenIs(SPADES, 4).LenIs(HEARTS, 4));
  if (call == k3NT) {
    // 3NT may still hide a four-card major, but only in a hand that is exactly 4-3-3-3.
    Desc hearts, spades;
    return r.Add(d.LenMax(HEARTS, 3).LenMax(SPADES, 3))
        .Add(hearts.LenIs(HEARTS, 4).LenIs(SPADES, 3).LenIs(DIAMONDS, 3).LenIs(CLUBS, 3))
        .Add(spades.LenIs(SPADES, 4).LenIs(HEARTS, 3).LenIs(DIAMONDS, 3).LenIs(CLUBS, 3));
  }
  return r;
}

CEngineCallInfo AfterMajorsShown(const ConvrespContext& c, TCall call) {
  Desc d;
  if (call == k3NT) {
    for (int s = HEARTS; s <= SPADES; ++s)
      if (c.m_partnerLengths[s].min >= 4) d.LenMax(s, 7 - c.m_partnerLengths[s].min);
    return Record(call).Code(8).Add(d);
  }
  if (call == B(4, HEARTS) || call == B(4, SPADES)) return Record(call).Add(d.Show(StrainOf(call)).LenMin(StrainOf(call), 4));
  return Record(call);
}

// The minor-suit relay over 2NT.
CEngineCallInfo AfterCompletion(const ConvrespContext& c, TCall call) {
  // Partner's minimum p sets most limits, but the top of 4NT uses the maximum q. Facing 20 to 21,
  // 4NT shows 10 to 11 and 5NT 12 to 14. The 4NT range is empty if q exceeds p by more than two.
  const int p = c.m_partnerTp.min, q = c.m_partnerTp.max;
  Desc d;
  if (call == B(4, CLUBS) || call == B(4, DIAMONDS))
    return Record(call).Alert().Forcing().Code(216).Description(259)
        .Add(d.TpMin(30 - p).HcpMin(28 - p).LenMin(StrainOf(call), 6).Show(StrainOf(call)));
  if (call == B(4, HEARTS) || call == B(4, SPADES))
    return Record(call).Alert().Forcing().Code(217).Description(260)
        .Add(d.LenMax(StrainOf(call), 1).LenMin(CLUBS, 4).LenMin(DIAMONDS, 4).TpMin(30 - p).Show(CLUBS).Show(DIAMONDS));
  if (call == k4NT)
    return Record(call).Alert().Code(218).Description(261)
        .Add(d.LenMin(CLUBS, 4).LenMin(DIAMONDS, 4).LenMin(HEARTS, 2).LenMin(SPADES, 2).Tp(30 - p, 32 - q).Show(CLUBS).Show(DIAMONDS));
  if (call == B(5, CLUBS) || call == B(5, DIAMONDS)) {
    const int m = StrainOf(call), other = m == CLUBS ? DIAMONDS : CLUBS;
    d.LenMin(m, 6).TpMax(30 - p).Show(m);
    // Each alternative starts from this copy and adds one short suit. Building on d again would
    // carry the heart shortness into the other two hands.
    const Desc base = d;
    return Record(call).Description(262).Add(d.LenMax(HEARTS, 1)).Add(Desc(base).LenMax(SPADES, 1)).Add(Desc(base).LenMax(other, 1));
  }
  if (call == B(5, NOTRUMP))
    return Record(call).Alert().Forcing().Code(220).Description(263)
        .Add(d.LenMin(CLUBS, 5).LenMin(DIAMONDS, 5).Tp(32 - p, 34 - p).Show(CLUBS).Show(DIAMONDS));
  return Plain(call);
}

// Changes d itself and returns it, so callers can go on chaining limits on the same description.
Desc& StoppedOutside(Desc& d, int m) {
  for (int s = CLUBS; s <= SPADES; ++s)
    if (s != m) d.StopMin(s, 3);
  return d;
}

CEngineCallInfo PickASlam(const ConvrespContext& c, TCall call) {
  Desc d;
  if (IsBid(call) && (StrainOf(call) == CLUBS || StrainOf(call) == DIAMONDS)) {
    const int m = StrainOf(call);
    d.LenMin(m, 3).Show(m);
    if (LevelOf(call) == 7) d.TpMin(c.m_myShownTp.max).LenMin(m, 4);
    return Record(call).Description(17).Add(d);
  }
  if (IsBid(call) && StrainOf(call) == NOTRUMP)
    return Record(call).Add(d.LenMax(CLUBS, 3).LenMax(DIAMONDS, 3).StopMin(HEARTS, 3).StopMin(SPADES, 3));
  return Plain(call);
}

CEngineCallInfo AfterSingleSuitedTry(const ConvrespContext& c, TCall call) {
  const int m = StrainOf(c.m_call2);
  const int t = c.m_myShownTp.min, h = c.m_myShownHcp.min;
  Desc d;
  // This test must come before the control bids below: 4NT is also lower than five of m and would
  // otherwise be taken for one.
  if (call == k4NT) return Record(call).Code(219).Description(264).Add(StoppedOutside(d.LenMax(m, 3), m).TpMax(t + 1).HcpMax(h));
  if (call == B(5, m)) return Record(call).Add(d.TpMax(t).HcpMax(h));
  if (call == B(6, m)) return Record(call).Add(d.TpMin(t + 1).HcpMin(h + 1).LenMin(m, 3));
  if (call == B(6, NOTRUMP))
    return Record(call).Add(StoppedOutside(d.LenMax(m, 3), m).TpMax(c.m_myShownTp.max).HcpMax(c.m_myShownHcp.max));
  if (IsBid(call) && call < B(5, m)) {
    d.LenMin(m, 3).TpMin(t + 1).HcpMin(h + 1);
    const int s = StrainOf(call);
    // The bids skipped on the way deny the first-round control of their suits.
    const auto deny = [&d](TCall skipped) {
      // Adding one to a notrump bid gives no real bid, because levels lie 16 apart, and notrump
      // has no control to deny.
      if (IsBid(skipped) && StrainOf(skipped) != NOTRUMP) d.m.m_FRC[StrainOf(skipped)] = TRI_NO;
    };
    if (call != c.m_lowestLegalBid) deny(c.m_lowestLegalBid);
    // Two skipped steps are enough, as the call stays below five of m. Over 4C, 4S passes 4D and
    // 4H; over 4D, 5C passes 4H and 4S.
    if (call != c.m_lowestLegalBid && call != c.m_lowestLegalBid + 1) deny(c.m_lowestLegalBid + 1);
    if (s != NOTRUMP) {
      d.m.m_FRC[s] = TRI_YES;
      // The control is read as the ace, not as a void.
      d.m.m_Ace[s] = TRI_YES;
    }
    return Record(call).Code(52).Description(66).Add(d);
  }
  return PickASlam(c, call);
}

CEngineCallInfo AfterBothMinors(const ConvrespContext& c, TCall call) {
  const int t = c.m_myShownTp.min;
  Desc d;
  if (call == PASS || call == k4NT) {
    Record r(call);
    d.LenMax(CLUBS, 3).LenMax(DIAMONDS, 3).StopMin(HEARTS, 2).StopMin(SPADES, 2);
    if (call == k4NT) {
      r.Code(219).Description(264);
      const int s = StrainOf(c.m_call2);
      // When partner showed a short major, this first hand must have its strength there: three
      // cards, a full stopper and 5 points in the suit. The two hands added below carry no such
      // demand.
      if (s != NOTRUMP) d.StopMin(s, 3).LenMin(s, 3).SHcpMin(s, 5);
    }
    Desc clubsShort, diamondsShort;
    clubsShort.LenMax(CLUBS, 4).LenMin(DIAMONDS, 3).LenMin(HEARTS, 3).LenMin(SPADES, 3).StopMin(HEARTS, 3).StopMin(SPADES, 3);
    diamondsShort.LenMax(DIAMONDS, 4).LenMin(CLUBS, 3).LenMin(HEARTS, 3).LenMin(SPADES, 3).StopMin(HEARTS, 3).StopMin(SPADES, 3);
    return r.Add(d).Add(clubsShort).Add(diamondsShort);
  }
  if (call == B(5, CLUBS) || call == B(5, DIAMONDS)) {
    const int m = StrainOf(call), other = m == CLUBS ? DIAMONDS : CLUBS;
    d.Show(m).TpMax(t);
    // Saved before d asks for four cards in m. The other two hands choose m on just three cards
    // because hearts or spades are poorly stopped.
    const Desc base = d;
    return Record(call).Add(d.LenMin(m, 4).LenMax(other, 4))
        .Add(Desc(base).LenIs(m, 3).LenMax(other, 3).Stop(HEARTS, 0, 2))
        .Add(Desc(base).LenIs(m, 3).LenMax(other, 3).Stop(SPADES, 0, 2));
  }
  if (call == B(6, CLUBS) || call == B(6, DIAMONDS)) return Record(call).Add(d.Show(StrainOf(call)).TpMin(t + 1).LenMin(StrainOf(call), 4));
  if (call == B(6, NOTRUMP))
    return Record(call).Add(d.TpMin(c.m_myShownTp.max).HcpMin(c.m_myShownHcp.max).StopMin(SPADES, 3).StopMin(HEARTS, 3));
  return Plain(call);
}

}  // namespace

// Code 196 needs the suit check because the splinter reader takes its major from m_call2. Codes
// without a case, 201 among them, go to AfterMajorsShown.
CEngineCallInfo AfterThreeLevelAnswerToNotrump(const ConvrespContext& c, TCall call) {
  switch (c.m_code2) {
    case 191: return ForcingMinors(call);
    case 192: return WeakMinors(call);
    case 193: return InvitationalMajors(c, call);
    case 194: return SupportInTheBidSuit(call);
    case 195: return AnswerToPuppetOverOneNotrump(call);
    case 196: return IsSuitBid(c.m_call2) ? AnswerToMajorSplinter(c, call) : Plain(call);
    case 197: return PickAMinor(c, call);
    case 198: return AfterSuitSetting(c, call);
    case 199: return AfterQuantitativeOrSplinter(c, call);
    case 200: return RebidAfterPuppetAnswer(call);
    default: return AfterMajorsShown(c, call);
  }
}

// The relay is completed by 3NT, which says nothing about the hand. Code 216 goes to the
// single-suit reader only after a suit bid, since that reader builds its five and six level bids
// from the suit of m_call2.
CEngineCallInfo AfterMinorRelayOverTwoNotrump(const ConvrespContext& c, TCall call) {
  switch (c.m_code2) {
    case 212:
      if (call == k3NT) return Record(call).Alert().Code(213).Description(258).Add(Desc());
      return Plain(call);
    case 213: return AfterCompletion(c, call);
    case 216: return IsSuitBid(c.m_call2) ? AfterSingleSuitedTry(c, call) : PickASlam(c, call);
    case 217:
    case 218: return AfterBothMinors(c, call);
    case 219:
      if (IsSuitBid(call)) return Record(call).Add(Desc().LenMin(StrainOf(call), 6));
      return Plain(call);
    default: return PickASlam(c, call);
  }
}

}  // namespace convresp
