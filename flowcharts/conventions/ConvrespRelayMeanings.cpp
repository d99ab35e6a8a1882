// What the calls after Crowhurst, a fourth-suit bid, a relay transfer, a Wolff relay and a
// Mini-Roman 2D opening show. The fourth-suit bidder's rebid that this chart does not read
// itself is read by the constructive chart (the game-forcing one when the auction is forcing to
// game) and narrowed by what the auction has already fixed.

#include "flowcharts/conventions/ConvrespMeanings.h"

namespace convresp {
namespace {

// Reads calls that follow an artificial bid, giving the lengths, points and stoppers each shows.
// AfterConstructiveRelays picks the reader by c.m_code2, and the codes set here chain the rounds
// together: an answer marked 178 leads to the fourth-suit bidder's rebid, 144 to the rebid after
// the relay, and 169 then 170 through the Mini-Roman sequence. m_callN is the call N places back,
// so m_call1 belongs to the right-hand opponent and m_call2 to partner. Point limits are often
// worked out from what partner has already shown.
constexpr TCall k2NT = B(2, NOTRUMP), k3NT = B(3, NOTRUMP), k4NT = B(4, NOTRUMP), k5NT = B(5, NOTRUMP);

// The answer splits by strength first: 15 or more bids 2NT whatever the shape, and up to 14
// describes the majors.
CEngineCallInfo AnswerToCrowhurst(const ConvrespContext& c, TCall call) {
  const int r = IsSuitBid(c.m_call6) ? StrainOf(c.m_call6) : NO_SUIT;
  Desc d;
  if (call == k2NT) return Record(call).Alert().GameForcing().Add(d.HcpMin(15));
  if (call == B(2, HEARTS) || call == B(2, SPADES)) {
    const int s = StrainOf(call);
    d.HcpMax(14).Show(s);
    // Partner's own major needs three cards in support, but a major nobody has bid needs four.
    if (s == r) d.LenIs(s, 3);
    else if (c.m_unbidSuits[s]) d.LenIs(s, 4);
    return Record(call).Add(d);
  }
  // Denies what 2H or 2S would have shown. If partner responded 1H and spades are unbid, this
  // leaves at most two hearts and three spades.
  if (call == B(2, DIAMONDS)) {
    d.HcpMax(14);
    if (c.m_call6 == B(1, HEARTS) || c.m_call6 == B(1, SPADES)) d.LenMax(r, 2);
    for (int s = HEARTS; s <= SPADES; ++s)
      if (c.m_unbidSuits[s]) d.LenMax(s, 3);
    if (c.m_call8 == B(1, HEARTS) || c.m_call8 == B(1, SPADES)) d.LenIs(StrainOf(c.m_call8), 4);
    return Record(call).Add(d);
  }
  return Plain(call);
}

// The opening, partner's response, my rebid and partner's fourth suit.
struct FourthSuit {
  int o, r, q, v;
};

// The strain of the call decides its meaning, tested as notrump, partner's suit, my opening suit,
// my second suit and then the fourth suit. Code 178 on the record takes partner's next call to
// RebidAfterFourthSuitAnswer.
CEngineCallInfo AnswerToFourthSuit(const ConvrespContext& c, TCall call) {
  if (!IsBid(call)) return Record(call);
  // All four strains are compared and used as suits below, so one call that is not a suit bid
  // rules out this reading.
  if (!IsSuitBid(c.m_openingCall) || !IsSuitBid(c.m_call6) || !IsSuitBid(c.m_call4) || !IsSuitBid(c.m_call2)) return Plain(call);
  const FourthSuit f{StrainOf(c.m_openingCall), StrainOf(c.m_call6), StrainOf(c.m_call4), StrainOf(c.m_call2)};
  const bool oneRound = c.Ours().mFourthSuitForcingIsFourthSuitForcingOneRound();
  const int s = StrainOf(call);
  const bool cheapest = call == c.Cheap(s);
  Record rec(call);
  rec.Code(178);
  Desc d;
  // One round forcing: the cheapest bid is a minimum, a jump forces to game.
  const auto strength = [&](int cheapestMax) {
    // Outside the one-round style the answer carries no strength limit, as the level then says
    // nothing about points.
    if (!oneRound) return;
    if (cheapest) {
      d.TpMax(cheapestMax);
    } else {
      d.TpMin(15);
      rec.GameForcing();
    }
  };
  if (s == NOTRUMP) {
    d.Show(NOTRUMP).StopMin(f.v, 1).LenMin(f.v, 2).LenMax(f.o, 5);
    if (IsMajor(f.r)) d.LenMax(f.r, 2);
    if (c.m_call2 < k2NT) d.LenMax(f.q, 4);
    // The split is 13 and 14 high-card points, and it works only while 2NT was available. When the
    // fourth suit was bid above 2NT, a notrump bid shows no point limit.
    if (oneRound && call == k2NT) d.HcpMax(13);
    if (oneRound && call != k2NT && c.m_call2 < k2NT) d.HcpMin(14);
    return rec.Add(d);
  }
  if (s == f.r) {
    d.Show(f.r).LenMin(f.r, 3);
    strength(14);
    return rec.Add(d);
  }
  if (s == f.o) {
    d.Show(f.o).LenMin(f.o, IsMajor(f.o) ? 6 : 5);
    if (IsMajor(f.r)) d.LenMax(f.r, 2);
    strength(14);
    if (IsMajor(f.o)) return rec.Add(d);
    // Copied while d still asks for five cards. A minor can be rebid on six cards, or on five with
    // a poor holding in the fourth suit.
    Desc halfStopper = d;
    return rec.Add(d.LenMin(f.o, 6)).Add(halfStopper.Stop(f.v, 0, 1));
  }
  if (s == f.q) {
    d.Show(f.q).LenMin(f.q, 5);
    // A second suit ranking above the opening suit is the shorter one, so five cards there imply
    // six in the first. Clubs followed by spades, with spades bid again, shows six clubs and five
    // spades.
    if (f.q > f.o) d.LenMin(f.o, 6);
    if (f.q < f.o && IsMajor(f.r)) d.LenMax(f.r, 2);
    strength(14);
    return rec.Add(d);
  }
  if (s == f.v) {
    d.Show(f.v).LenMin(f.v, 4).LenMax(f.o, 5).LenMax(f.q, 4);
    if (IsMajor(f.r)) d.LenMax(f.r, 2);
    strength(15);
    return rec.Add(d);
  }
  return rec.Add(d);
}

// The rebid read by the constructive chart, each of its readings narrowed by the lengths the
// auction has already fixed.
CEngineCallInfo ConstructiveReading(const ConvrespContext& c, TCall call, int response) {
  // The auction counts as forcing to game by agreement or because partner's last call was recorded
  // so.
  const bool forcing = c.Ours().mFourthSuitForcingIsFourthSuitForcingGame() ||
                       (*c.m_engineCallInfos)[c.m_callCount - 2].m_GameForcing;
  Desc m;
  // A sixth card would have been shown by rebidding the major, so notrump fixes it at five.
  if (IsNotrumpBid(call) && call < k4NT && IsMajor(response)) m.LenIs(response, 5);
  if (IsSuitBid(c.m_call6) && IsMajor(StrainOf(c.m_call6)) && IsBidIn(call, StrainOf(c.m_call6)))
    m.LenIs(StrainOf(c.m_call6), 4).TpMin(16).Show(StrainOf(c.m_call6));
  CEngineCallInfo r = c.mInterpretWithChart(forcing ? "Forced" : "Constr1", call);
  // Taken before mSetMeaning puts the fixed lengths into r; the chart's readings are then applied
  // on top of them.
  const CMeaningAlternatives readings = r;
  r.mSetMeaning(m);
  r.mRefineByList(readings);
  return r;
}

// The eight-call test guards m_call8, my first response. Tests run from the most specific to the
// general: my own suit, the fourth suit, partner's minor, then the constructive chart.
CEngineCallInfo RebidAfterFourthSuitAnswer(const ConvrespContext& c, TCall call) {
  if (!IsBid(call) || c.m_callCount < 8 || !IsSuitBid(c.m_call8)) return Record(call);
  const int r = StrainOf(c.m_call8), t = c.m_partnerTp.min;
  const bool game = c.Ours().mFourthSuitForcingIsFourthSuitForcingGame();
  const bool oneRound = c.Ours().mFourthSuitForcingIsFourthSuitForcingOneRound();
  Desc d;
  // If partner has just bid my suit, repeating it is a raise and not a sign of six cards, so that
  // case is left to the tests below.
  if (call == c.Cheap(r) && !IsBidIn(c.m_call2, r)) {
    Record rec(call);
    if (call < B(4, HEARTS)) rec.GameForcing();
    return rec.Add(d.LenMin(r, 6).TpMin(13));
  }
  if (IsSuitBid(c.m_call4) && call == c.Cheap(StrainOf(c.m_call4))) {
    const int s = StrainOf(c.m_call4);
    // A fourth suit ranking below my first needs five cards, one above it only four. With spades
    // first, clubs bid again show five of each.
    d.Show(s).LenMin(s, s < r ? 5 : 4).LenMin(r, 5);
    if (game) {
      d.TpMin(13);
      if ((s == CLUBS || s == DIAMONDS) && call > k3NT) d.TpMin(28 - t);
    }
    return Record(call).Add(d);
  }
  const int o = IsSuitBid(c.m_openingCall) ? StrainOf(c.m_openingCall) : NO_SUIT;
  if ((o == CLUBS || o == DIAMONDS) && IsBidIn(call, o) && !(oneRound && c.m_call2 == k2NT)) {
    Record rec(call);
    if (call < B(4, HEARTS)) rec.GameForcing();
    // Four cards are enough when partner has shown five, which makes nine together, and the bid is
    // still below 3NT.
    const bool four = c.m_partnerLengths[o].min >= 5 && call < k3NT && c.m_call2 != k2NT;
    d.Show(o).LenMin(o, four ? 4 : 5);
    // Again the slower bid is stronger. Facing at least 12 points, the four level shows 17 or more
    // and the five level at most 16.
    if (LevelOf(call) == 4) d.TpMin(29 - t);
    if (LevelOf(call) == 5) d.TpMax(28 - t);
    return rec.Add(d);
  }
  return ConstructiveReading(c, call, r);
}

CEngineCallInfo AnswerToRelayTransfer(TCall call) {
  if (call == B(2, DIAMONDS)) return Record(call).Code(144).Description(178).Alert();
  if (call == PASS) return Record(call).Add(Desc().Show(CLUBS));
  if (call == REDOUBLE) return Record(call).Add(Desc().Show(HEARTS));
  if (IsBid(call)) return Record(call).Add(Desc().Show(StrainOf(call)));
  return Plain(call);
}

CEngineCallInfo RebidAfterRelayTransfer(const ConvrespContext& c, TCall call) {
  // The count is tested first so that m_call8 is read only when eight calls exist.
  const bool major = c.m_callCount >= 8 && (IsBidIn(c.m_call8, HEARTS) || IsBidIn(c.m_call8, SPADES));
  if (call == DOUBLE) return Plain(call);
  // Pass and redouble have no strain of their own, so they are given clubs and hearts, as in
  // AnswerToRelayTransfer. Double was returned above and never reaches StrainOf.
  const int shown = call == PASS ? CLUBS : call == REDOUBLE ? HEARTS : StrainOf(call);
  Desc d;
  if (!major) return Record(call).Add(d.Show(shown));
  const int m = StrainOf(c.m_call8), other = m == HEARTS ? SPADES : HEARTS;
  const auto othersTwoThree = [&](Desc& x) -> Desc& {
    // Two or three cards in each other suit, beside five in the major, leaves only the 5-3-3-2
    // shape.
    for (int s = CLUBS; s <= SPADES; ++s)
      if (s != m) x.Len(s, 2, 3);
    return x;
  };
  if (call == B(2, m)) return Record(call).Code(5).Add(d.Show(m).LenMin(m, 6).Tp(11, 12).Hcp(10, 12));
  if (call == k2NT)
    return Record(call).Code(8).Add(
        d.Show(NOTRUMP).LenIs(m, 5).Len(other, 2, 3).Len(CLUBS, 2, 4).Len(DIAMONDS, 2, 4).Tp(11, 12).Hcp(10, 12));
  if (call == k3NT) return Record(call).Code(8).Add(othersTwoThree(d.Show(NOTRUMP).LenIs(m, 5)).Hcp(12, 17).TpMin(13));
  if (call == B(3, m)) return Record(call).Code(5).GameForcing().Add(othersTwoThree(d.Show(m).LenIs(m, 5)).TpMin(18));
  d.Show(shown);
  if (shown != NOTRUMP) d.LenMin(shown, 4);
  return Record(call).Code(2).Forcing().Add(d.TpMin(11).HcpMin(10).LenIs(m, 5));
}

// After 3C, 3D denies three cards in partner's suit and three of a major shows exactly three.
// After 3D, a major shows four cards if unbid and three if it supports.
CEngineCallInfo AnswerToWolff(const ConvrespContext& c, TCall call) {
  const int r = IsSuitBid(c.m_call6) ? StrainOf(c.m_call6) : NO_SUIT;
  Desc d;
  if (c.m_call2 == B(3, CLUBS)) {
    if (call == B(3, DIAMONDS)) {
      if (r != NO_SUIT) d.LenMax(r, 2);
      return Record(call).Code(190).Alert().Add(d);
    }
    if (call == B(3, HEARTS) || call == B(3, SPADES)) return Record(call).Code(190).Add(d.LenIs(StrainOf(call), 3));
    return Record(call);
  }
  if (c.m_call2 == B(3, DIAMONDS)) {
    const bool heartsUnbid = c.m_unbidSuits[HEARTS], spadesUnbid = c.m_unbidSuits[SPADES];
    if (call == B(3, HEARTS)) return Record(call).Add(d.Show(HEARTS).LenIs(HEARTS, heartsUnbid ? 4 : 3));
    if (call == B(3, SPADES))
      return Record(call).Add(spadesUnbid ? d.Show(SPADES).LenIs(SPADES, 4).LenMax(HEARTS, 2) : d.Show(SPADES).LenIs(SPADES, 3).LenMax(HEARTS, 3));
    // Denies both major bids. With hearts bid by partner and spades unbid, it leaves at most two
    // hearts and three spades.
    if (call == k3NT) return Record(call).Add(d.LenMax(HEARTS, heartsUnbid ? 3 : 2).LenMax(SPADES, spadesUnbid ? 3 : 2));
  }
  return Plain(call);
}

CEngineCallInfo ResponseToMiniRoman(const ConvrespContext& c, TCall call) {
  const TCall rho = c.m_call1;
  Desc d;
  // Stands before the split on the opponent's bid, so 2NT asks in the same way with or without
  // interference.
  if (call == k2NT) return Record(call).Code(169).Description(206).Alert().GameForcing().Add(d.HcpMin(10).TpMin(11));
  if (IsBid(rho)) {
    const int rs = StrainOf(rho);
    if (call == PASS) return Record(call);
    // Below 3H there is still room for opener to answer, and code 169 brings the reply to
    // RebidAfterMiniRomanResponse. Higher up, or over notrump, the double gets code 25.
    if (call == DOUBLE && rs != NOTRUMP && rho < B(3, HEARTS))
      return Record(call).Code(169).Description(207).Add(d.HcpMin(6).LenMin(rs, 3));
    if (call == DOUBLE) {
      if (rs != NOTRUMP) d.LenMin(rs, 4);
      return Record(call).Code(25).Description(8).Add(d.HcpMin(6));
    }
    if (IsNotrumpBid(call)) return Record(call).Code(8).Add(d.HcpMin(13));
    if (IsSuitBid(call))
      return Record(call).Code(169).Description(205).Alert().Add(d.Show(StrainOf(call)).LenMin(StrainOf(call), 4).HcpMin(rho >= k2NT ? 10 : 6));
    return Plain(call);
  }
  if (call == B(2, HEARTS) || call == B(2, SPADES))
    return Record(call).Code(169).Description(205).Alert().Add(d.LenMin(StrainOf(call), 3).HcpMax(11).TpMax(11));
  // A pass over a double is left out, since there it need not mean six diamonds.
  if (call == PASS && rho != DOUBLE)
    return Record(call).Add(d.Show(DIAMONDS).LenMin(DIAMONDS, 6).LenMax(HEARTS, 3).LenMax(SPADES, 3).HcpMax(11).TpMax(11));
  if (call == B(3, CLUBS)) {
    d.Show(CLUBS).LenMin(CLUBS, 4);
    // Keeps the plain four-card club reading for the second hand, before the first one adds
    // diamonds and limits the majors.
    Desc clubs = d;
    return Record(call).Code(169).Description(205).Alert()
        .Add(d.LenMin(DIAMONDS, 4).LenMax(HEARTS, 3).LenMax(SPADES, 3).HcpMax(11).TpMax(11))
        .Add(clubs.LenMin(CLUBS, 6).LenMax(HEARTS, 2).LenMax(SPADES, 2));
  }
  return Plain(call);
}

// Shortness in a suit: at most one card there, four or five in each of the others.
Desc Shortness(int x) {
  Desc d;
  // Thirteen cards leave just two patterns under these limits: 4-4-4-1, or 5-4-4 with a void.
  for (int s = CLUBS; s <= SPADES; ++s) {
    if (s == x) d.LenMax(s, 1);
    else d.Len(s, 4, 5).Show(s);
  }
  return d;
}

TCall ShortnessStep(const ConvrespContext& c) {
  // Notrump is not used as a step. If 2NT is the lowest legal bid, the step becomes 3C.
  return IsNotrumpBid(c.m_lowestLegalBid) ? c.Cheap(CLUBS) : c.m_lowestLegalBid;
}

// Branches on partner's response, then on whether the right-hand opponent bid over it. After 2NT
// opener names the short suit; after a double or a suit bid, ShortnessStep says that the suit in
// question is the short one.
CEngineCallInfo RebidAfterMiniRomanResponse(const ConvrespContext& c, TCall call) {
  const TCall rho = c.m_call1, p = c.m_call2;
  const bool rhoBid = IsBid(rho);
  Desc d;
  if (p == k2NT) {
    if (!rhoBid) {
      if (IsSuitBid(call)) return Record(call).Code(170).Description(208).Alert().Add(Shortness(StrainOf(call)));
      return IsBid(call) ? Plain(call) : Record(call);
    }
    const int rs = StrainOf(rho);
    if (call == DOUBLE) {
      if (rs != NOTRUMP) d.LenMin(rs, 4);
      return Record(call).Code(25).Description(8).Add(d);
    }
    if (call == PASS) {
      // Pass also shows shortness in their suit, but gives no lengths elsewhere, while a bid fills
      // in the other three suits.
      if (rs != NOTRUMP) d.LenMax(rs, 1);
      return Record(call).Code(170).Add(d);
    }
    if (rs != NOTRUMP) return Record(call).Code(170).Add(Shortness(rs));
    return Record(call);
  }
  if (p == DOUBLE) {
    if (rhoBid) {
      const int rs = StrainOf(rho);
      if (call == DOUBLE && rs != NOTRUMP) return Record(call).Code(25).Description(8).Add(d.LenMin(rs, 4));
      if (call == DOUBLE) return Record(call).Code(25).Description(8);
      return Plain(call);
    }
    // The bid that partner doubled is m_call3. Without a suit there, no shortness can be shown.
    if (!IsBid(c.m_call3) || IsNotrumpBid(c.m_call3)) return Record(call);
    const int l = StrainOf(c.m_call3);
    if (call == PASS) return Record(call).Add(d.LenMin(l, 4));
    if (call == ShortnessStep(c)) return Record(call).Code(170).Add(Shortness(l));
    return Plain(call);
  }
  if (rhoBid || IsBid(c.m_call3)) return Plain(call);
  if (IsNotrumpBid(p)) return Record(call);
  if (!IsSuitBid(p)) return Plain(call);
  const int ps = StrainOf(p);
  if (call == PASS) return Record(call).Add(d.Show(ps).LenMin(ps, 4));
  if (call == ShortnessStep(c)) return Record(call).Code(170).Alert().Add(Shortness(ps));
  return Plain(call);
}

CEngineCallInfo RebidAfterShortSuitShown(const ConvrespContext& c, TCall call) {
  if (!IsBid(call)) return Record(call);
  const int t = c.m_partnerTp.min, tMax = c.m_partnerTp.max, hp = c.m_partnerHcp.min;
  const int s = StrainOf(call);
  Desc d;
  // Aims at 33 points with partner at the top of the range: a shown maximum of 15 makes this 18.
  if (call == k4NT) return Record(call).Code(14).Description(27).Add(d.TpMin(33 - tMax));
  d.Show(s);
  // Asks for enough cards to make eight together, so four shown by partner need four here.
  if (s != NOTRUMP) d.LenMin(s, 8 - c.m_partnerLengths[s].min);
  if (call == k3NT || (call >= B(4, HEARTS) && call <= k5NT)) {
    // Game lies between two sums. With partner on 11 to 15, the range is 24 - 11 = 13 up to 33 -
    // 15 = 18.
    d.Tp(24 - t, 33 - tMax);
    if (s == NOTRUMP) d.HcpMin(24 - hp);
    return Record(call).Add(d);
  }
  if (call > k5NT) return Record(call).Add(d.TpMin(33 - tMax));
  if (s == NOTRUMP) return Record(call).Add(d.HcpMax(23 - hp));
  // Stays just short of game: facing at least 11 points, up to 12 in a major and 14 in a minor.
  return Record(call).Add(d.TpMax(IsMajor(s) ? 23 - t : 25 - t));
}

}  // namespace

CEngineCallInfo AfterConstructiveRelays(const ConvrespContext& c, TCall call) {
  switch (c.m_code2) {
    case 167: return AnswerToCrowhurst(c, call);
    case 168: return AnswerToFourthSuit(c, call);
    case 178: return RebidAfterFourthSuitAnswer(c, call);
    case 143: return AnswerToRelayTransfer(call);
    case 144: return RebidAfterRelayTransfer(c, call);
    case 182: return AnswerToWolff(c, call);
    case 180: return ResponseToMiniRoman(c, call);
    case 169: return RebidAfterMiniRomanResponse(c, call);
    default: return RebidAfterShortSuitShown(c, call);
  }
}

}  // namespace convresp
