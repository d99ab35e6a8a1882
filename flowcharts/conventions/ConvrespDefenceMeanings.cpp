// What the answers after Checkback, new minor forcing, the defences to the opponents' 1NT
// (Landy, DONT, Astro, Brozel), the Mathe ask and Bergen's short-suit ask show.

#include "flowcharts/conventions/ConvrespMeanings.h"

namespace convresp {
namespace {

using Ctx = ConvrespContext;

// These three read the minimum partner has shown. The answers below subtract it from a partnership
// target to get what my own hand must hold: if partner has shown 11 total points, a limit of 26 -
// PT asks me for 15.
int PT(const Ctx& c) { return c.m_partnerTp.min; }
int PH(const Ctx& c) { return c.m_partnerHcp.min; }
int PL(const Ctx& c, int s) { return c.m_partnerLengths[s].min; }
// The strain a call stands for where a table reads one from Pass, Double and Redouble.
int StrainRead(TCall call) { return call == PASS ? CLUBS : call == DOUBLE ? DIAMONDS : call == REDOUBLE ? HEARTS : StrainOf(call); }

// Shows the strain; in a suit at least `length` cards.
Desc& Shows(Desc& d, int strain, int length) {
  d.Show(strain);
  // A length of 0 leaves the suit's length open, and notrump never gets one, so callers can pass a
  // strain without checking it first.
  if (strain != NOTRUMP && length) d.LenMin(strain, length);
  // The caller's own description comes back, so limits chained after the call add to the same
  // object.
  return d;
}

}  // namespace

// Here p is the strain of partner's previous bid, hearts if that call was no bid, and o is the
// other major: spades when p is hearts, otherwise hearts.
CEngineCallInfo AnswerToCheckback(const ConvrespContext& c, TCall call) {
  const int p = IsBid(c.m_call6) ? StrainOf(c.m_call6) : HEARTS;
  const int o = p == HEARTS ? SPADES : HEARTS;
  Record r(call);
  r.Description(98);
  Desc d;
  // 2D is the denial: it rules out both the three cards in p and the four cards in o that the next
  // two answers promise.
  if (call == B(2, DIAMONDS)) return r.Forcing().Add(d.LenMax(p, 2).LenMax(o, 3));
  // Bidding o also denies three cards in p, so a hand with both features is expected to support p
  // first. The test against NOTRUMP keeps a notrump p from being treated as a suit.
  if (p < NOTRUMP && call == B(2, o)) return r.Code(2).Add(d.Show(o).LenMax(p, 2).LenMin(o, 4));
  if (p < NOTRUMP && call == B(2, p)) return r.Code(3).Add(d.Show(p).LenMin(p, 3));
  return r.Add(d);
}

CEngineCallInfo AnswerToNewMinor(const ConvrespContext& c, TCall call) {
  if (!IsBid(call)) return Plain(call);
  const int o = StrainRead(c.m_call8), p = StrainRead(c.m_call6), q = StrainRead(c.m_call2);
  // The middle of my shown HCP range, rounded up, splits minimum from maximum hands. A range of 12
  // to 14 gives 27 / 2 = 13, and 12 to 15 gives 28 / 2 = 14.
  const int hm = (c.m_myShownHcp.min + c.m_myShownHcp.max + 1) / 2;
  const int s = StrainOf(call);
  Desc d;
  // Caps at three cards each major nobody has bid, since four cards there would have been shown by
  // bidding it. It changes its argument in place.
  const auto unbidMajors = [&](Desc& x) -> Desc& {
    if (c.m_unbidSuits[HEARTS]) x.LenMax(HEARTS, 3);
    if (c.m_unbidSuits[SPADES]) x.LenMax(SPADES, 3);
    return x;
  };
  if (s == p) {
    Shows(d, p, 3);
    // Support at 3H or higher shows the upper half of my range, and lower support shows at most
    // one point above my minimum. With 12 to 14 HCP shown, both readings include 13.
    if (call >= B(3, HEARTS))
      d.HcpMin(hm);
    else
      d.TpMax(c.m_myShownTp.min + 1).HcpMax(c.m_myShownHcp.min + 1);
    return Record(call).Code(3).Add(d);
  }
  if (IsMajor(s) && s != o) return Record(call).Code(2).Add(Shows(d, s, 4).LenMax(p, 2));
  // Going back to my own first strain takes six cards, and still denies support for p and four
  // cards in an unbid major.
  if (s == o) return Record(call).Code(5).Add(unbidMajors(Shows(d, o, 6).LenMax(p, 2)));
  if (s == q) return Record(call).Code(2).Forcing().Add(unbidMajors(Shows(d, q, 4).LenMax(p, 2)).HcpMin(hm));
  if (s == NOTRUMP) {
    d.Show(NOTRUMP);
    // Of the notrump bids only those above 3H, such as 3NT, promise the upper half; 2NT stops one
    // point short of it. With hm at 13, 2NT shows at most 12 and 3NT at least 13.
    if (call >= B(3, HEARTS))
      d.HcpMin(hm);
    else
      d.HcpMax(hm - 1).TpMax(hm - 1);
    return Record(call).Add(unbidMajors(d.LenMax(p, 2)));
  }
  return Record(call).Add(d.Show(s));
}

// Partner's last code picks the stage: 76 is his overcall, 77 his 3C ask, and what remains is his
// answer to my ask. The 3C answer carries code 77 and the replies 3D and 4C carry 78, so each
// stage prepares the code that the other hand will read next.
CEngineCallInfo AnswerToLandy(const ConvrespContext& c, TCall call) {
  const int pt = PT(c), ph = PH(c);
  Desc d;
  // Used for answers that bypass the majors: four cards in one of them would have been raised
  // instead.
  const auto majors = [](Desc& x) -> Desc& { return x.LenMax(HEARTS, 3).LenMax(SPADES, 3); };
  if (c.m_code2 == 76) {
    if (call == PASS) return Record(call).Description(102).Add(d.Show(CLUBS).HcpMax(20 - ph).LenMin(CLUBS, 6));
    if (call == B(2, DIAMONDS)) return Record(call).Code(2).Add(d.Show(DIAMONDS).HcpMax(20 - ph).LenMin(DIAMONDS, 6));
    // Two cards are enough because partner's overcall already promises the majors; this is a
    // preference and not a raise.
    if (call == B(2, HEARTS) || call == B(2, SPADES))
      return Record(call).Code(4).Add(Shows(d, StrainOf(call), 2).HcpMax(20 - ph));
    // The notrump limits meet without a gap on the weak side: 20 combined HCP at most for the weak
    // answers, then 21 to 22 here. With 10 shown by partner this is 11 to 12 HCP.
    if (call == B(2, NOTRUMP))
      return Record(call).Code(8).Add(majors(d.Show(NOTRUMP).Hcp(21 - ph, 22 - ph).LenMax(DIAMONDS, 4)));
    if (call == B(3, CLUBS))
      return Record(call).Code(77).Description(100).Alert().Add(d.TpMin(22 - pt).LenMin(HEARTS, 2).LenMin(SPADES, 2));
    if (call == B(3, DIAMONDS))
      return Record(call).Code(2).Add(majors(d.Show(DIAMONDS).TpMin(22 - pt).LenMin(DIAMONDS, 5)));
    // The invitational raise ends where the game raise starts. If partner has shown 11 total
    // points, three of a major is 11 to 14 and four is 15 or more.
    if (call == B(3, HEARTS) || call == B(3, SPADES))
      return Record(call).Code(3).Add(Shows(d, StrainOf(call), 4).Tp(22 - pt, 25 - pt));
    if (call == B(3, NOTRUMP))
      return Record(call).Code(8).Add(majors(d.Show(NOTRUMP).HcpMin(25 - ph).LenMax(DIAMONDS, 4)));
    if (call == B(4, HEARTS) || call == B(4, SPADES))
      return Record(call).Code(3).Add(Shows(d, StrainOf(call), 4).TpMin(26 - pt));
    return Plain(call);
  }
  if (c.m_code2 == 77) {
    // 3D denies a five-card major, which the answers 3H and 3S would show, so partner must choose
    // between four-card suits.
    if (call == B(3, DIAMONDS)) return Record(call).Code(78).Description(101).Add(d.LenMax(HEARTS, 4).LenMax(SPADES, 4));
    if (call == B(3, HEARTS) || call == B(3, SPADES)) return Record(call).Code(5).Add(Shows(d, StrainOf(call), 5));
    if (call == B(3, NOTRUMP))
      return Record(call).Code(8).Add(d.Show(NOTRUMP).HcpMin(25 - ph).LenMax(HEARTS, 5).LenMax(SPADES, 5));
    // The only answer with exact lengths: five cards in both majors and game values, leaving the
    // choice of major to partner.
    if (call == B(4, CLUBS))
      return Record(call).Code(78).Description(101).Add(d.TpMin(26 - pt).LenIs(HEARTS, 5).LenIs(SPADES, 5));
    if (call == B(4, HEARTS) || call == B(4, SPADES))
      return Record(call).Code(5).Add(Shows(d, StrainOf(call), 6).TpMin(26 - pt));
    return Plain(call);
  }
  // Partner's Landy rebid.
  if ((call == B(4, HEARTS) || call == B(4, SPADES)) && c.Cheap(HEARTS) == B(3, HEARTS))
    return Record(call).Code(3).Add(Shows(d, StrainOf(call), 4).TpMin(26 - pt));
  if (call == PASS) return Record(call).Code(4).Add(d.Show(CLUBS));
  if (call == REDOUBLE) return Record(call).Code(4).Add(Shows(d, HEARTS, 3));
  // Only a major is given a length here; for a minor or notrump the 0 makes Shows record the
  // strain alone.
  if (IsBid(call)) return Record(call).Code(4).Add(Shows(d, StrainOf(call), IsMajor(StrainOf(call)) ? 3 : 0));
  return Plain(call);
}

// Code 84 is partner's overcall, 85 his answer to my overcall, and the remaining case his
// continuation. Within a stage, 14 HCP divides the strong answers from the weak, so the limits of
// 13 and 14 must move together.
CEngineCallInfo AnswerToDont(const ConvrespContext& c, TCall call) {
  const TCall p = c.m_call2;
  Desc d;
  if (c.m_code2 == 84) {
    if (p == DOUBLE) {
      if (call == PASS) return Record(call).Description(8).Add(d.HcpMin(14));
      if (call == B(2, CLUBS)) return Record(call).Code(85).Description(111).Alert().Add(d.HcpMax(13));
      // Since 2C has been taken as the relay just above, another bid shows a suit of my own, long
      // enough to play without help from partner.
      if (IsBid(call)) return Record(call).Code(85).Description(111).Add(Shows(d, StrainOf(call), 7).HcpMin(5));
      return Plain(call);
    }
    if (p == B(2, CLUBS) || p == B(2, DIAMONDS) || p == B(2, HEARTS)) {
      const int s = StrainOf(p);
      if (call == B(2, NOTRUMP)) return Record(call).Code(85).Description(111).Add(d.HcpMin(14));
      // Passing 2H takes only two hearts, because a hand preferring spades has the natural 2S on
      // the next line.
      if (call == PASS) return Record(call).Code(4).Add(Shows(d, s, s == HEARTS ? 2 : 3).HcpMax(13));
      if (s == HEARTS && call == B(2, SPADES)) return Record(call).Code(4).Add(Shows(d, SPADES, 3).HcpMax(13));
      // Adding 1 gives the next strain up, so 2C is answered by 2D and 2D by 2H, asking for
      // partner's other suit. Over 2H the same step would be 2S, which is natural, hence the
      // exclusion.
      if (s != HEARTS && call == p + 1) return Record(call).Code(85).Description(111).Alert().Add(d.LenMax(s, 2).HcpMax(13));
    }
    return Plain(call);
  }
  if (c.m_code2 == 85) {
    const TCall mine = c.m_call4;
    if (p == B(2, NOTRUMP)) {
      if (!IsBid(call)) return Plain(call);
      const int s = StrainOf(call);
      if (mine == B(2, HEARTS) || mine == B(2, DIAMONDS)) {
        // Over partner's strong 2NT, bids from 3H upwards are natural and show a maximum, while 3C
        // and 3D are left for the minimum hands below.
        if (call >= B(3, HEARTS))
          return Record(call).Code(mine == B(2, HEARTS) ? 4 : 2).Add(Shows(d, s, mine == B(2, HEARTS) ? 5 : 4).TpMin(13).HcpMin(10));
        // The two minor bids stand for the majors: 3C gives hearts, as (0 + 2) % 4 = 2, and 3D
        // gives spades, as (1 + 2) % 4 = 3.
        const int shown = (s + 2) % 4;
        return Record(call).Code(86).Description(112).Add(Shows(d, shown, 4).TpMax(12).HcpMax(10));
      }
      // After an overcall other than 2D or 2H, 3C is the minimum answer and 3D or higher shows a
      // second suit with extra values.
      if (call >= B(3, DIAMONDS)) return Record(call).Code(2).Add(Shows(d, s, 4).TpMin(13).HcpMin(10));
      if (call == B(3, CLUBS)) return Record(call).Code(5).Add(d.TpMax(12).HcpMax(10).Show(CLUBS));
      return Plain(call);
    }
    if (p == B(2, CLUBS)) {
      // A bid at the three level shows the strong single-suited hand, with 16 HCP or more. The
      // calls below it stop at 15 HCP and 17 total points, so the two groups do not overlap.
      if (call >= B(3, CLUBS) && call <= B(3, SPADES))
        return Record(call).Code(2).Add(Shows(d, StrainOf(call), 6).HcpMin(16).TpMin(18));
      // Pass and Redouble name suits too, through StrainRead: passing the 2C relay shows clubs,
      // and redoubling shows hearts.
      if (call == PASS || call == REDOUBLE || (IsSuitBid(call) && call <= B(2, SPADES)))
        return Record(call).Code(4).Add(Shows(d, StrainRead(call), 6).HcpMax(15).TpMax(17));
      return Plain(call);
    }
    if (p == B(2, DIAMONDS) || p == B(2, HEARTS)) {
      if (call == PASS) return Record(call).Code(4).Add(Shows(d, StrainOf(p), 4));
      if (call == REDOUBLE) return Record(call).Code(4).Add(Shows(d, HEARTS, 4));
      if (IsSuitBid(call) && call <= B(2, SPADES)) return Record(call).Code(4).Add(Shows(d, StrainOf(call), 4));
    }
    return Plain(call);
  }
  // Partner's DONT rebid.
  if (call == B(4, HEARTS) || call == B(4, SPADES)) {
    const int s = StrainOf(call);
    return Record(call).Code(3).Add(d.Show(s).LenMin(s, 7 - PL(c, s)).TpMin(26 - PT(c)));
  }
  if (call == B(3, NOTRUMP)) return Record(call).Code(8).Add(d.Show(NOTRUMP).HcpMin(25 - PH(c)));
  if (call == PASS) return Record(call).Code(4).Add(d.Show(CLUBS));
  if (call == REDOUBLE) return Record(call).Code(4).Add(d.Show(HEARTS));
  if (IsBid(call)) return Record(call).Code(4).Add(d.Show(StrainOf(call)));
  return Plain(call);
}

// Code 87 is partner's overcall; otherwise he has answered mine. The anchor major lies two strains
// above the minor bid, so 2C gives hearts and 2D gives spades.
CEngineCallInfo AnswerToAstro(const ConvrespContext& c, TCall call) {
  Desc d;
  if (c.m_code2 == 87) {
    const int x = StrainOf(c.m_call2) + 2;
    // Chooses the code and not the length: 3 for support when partner has shown four or more cards
    // in the major, 2 for a suit of my own.
    const auto major = [&](int s) { return PL(c, s) >= 4 ? 3 : 2; };
    if (call == B(4, HEARTS) || call == B(4, SPADES)) {
      const int s = StrainOf(call);
      // The length asks for an eight-card fit, so a major in which partner has shown nothing needs
      // eight cards from me, and one in which he has shown four needs four.
      return Record(call).Code(major(s)).Add(d.Show(s).LenMin(s, 8 - PL(c, s)).TpMin(26 - PT(c)));
    }
    if (call == B(3, HEARTS) || call == B(3, SPADES)) {
      const int s = StrainOf(call);
      return Record(call).Code(major(s)).Add(d.Show(s).LenMin(s, 8 - PL(c, s)).Tp(23 - PT(c), 25 - PT(c)));
    }
    // Signing off in the anchor accepts a seven-card fit, one card less than the raises. The
    // combined points form three bands: up to 22 here, 23 to 25 at the three level, and 26 or more
    // for game.
    if (x <= SPADES && call == B(2, x))
      return Record(call).Code(3).Add(d.Show(x).LenMin(x, 7 - PL(c, x)).TpMax(22 - PT(c)));
    if (call == B(3, NOTRUMP)) return Record(call).Code(8).Add(d.Show(NOTRUMP).HcpMin(25 - PH(c)).LenMax(x, 3));
    if (call == B(2, NOTRUMP)) {
      d.HcpMin(11).LenMin(DIAMONDS, 3).LenMin(CLUBS, 3).LenMax(x, 3);
      // Over 2D the anchor is spades, so this completes at least three cards in each of the other
      // suits, whichever of them partner holds.
      if (c.m_call2 == B(2, DIAMONDS)) d.LenMin(HEARTS, 3);
      return Record(call).Code(88).Description(114).Alert().Add(d);
    }
    // Only after 2C does 2S show a suit of my own; after 2D it is the anchor and has been handled
    // above.
    if (call == B(2, SPADES) && c.m_call2 == B(2, CLUBS))
      return Record(call).Code(2).Add(d.Show(SPADES).LenMax(x, 3).LenMin(SPADES, 6).TpMax(22 - PT(c)));
    // What is left is the waiting answer without a fit for the anchor. 2H after 2C cannot reach
    // this point, because it was read as support above.
    if (call <= REDOUBLE || call == B(2, DIAMONDS) || call == B(2, HEARTS)) {
      d.LenMax(x, 3).HcpMax(24 - PH(c));
      // With hearts as the anchor, six spades would have bid 2S, so the waiting answer holds at
      // most five.
      if (x == HEARTS) d.LenMax(SPADES, 5);
      return Record(call).Code(88).Description(114).Alert().Add(d);
    }
    return Plain(call);
  }
  // Partner's Astro response.
  const int y = StrainOf(c.m_call4) + 2;
  // Returning to my anchor at its cheapest level promises a fifth card, whereas the other
  // continuations show four cards in the suit they stand for.
  if (y <= SPADES && call == c.Cheap(y)) return Record(call).Code(5).Add(Shows(d, y, 5));
  if (call == PASS) {
    // Pass accepts the suit partner just named. If his call was not a bid, StrainRead supplies the
    // suit instead, for example diamonds for Double.
    const int s = StrainRead(c.m_call2);
    return Record(call).Code(4).Add(Shows(d, s, 4));
  }
  if (call == REDOUBLE) return Record(call).Code(2).Add(Shows(d, HEARTS, 4));
  if (IsBid(call)) return Record(call).Code(2).Add(Shows(d, StrainOf(call), 4));
  return Plain(call);
}

CEngineCallInfo AnswerToBrozel(const ConvrespContext& c, TCall call) {
  const TCall p = c.m_call2;
  Desc d;
  // The length is completed to an eight-card fit from partner's minimum, but minTp is already my
  // own share: the caller subtracts partner's points first.
  const auto lengthFit = [&](int s, int minTp) {
    return CEngineCallInfo(Record(call).Code(3).Add(d.Show(s).LenMin(s, 8 - PL(c, s)).TpMin(minTp)));
  };
  if (c.m_code2 == 93) {
    if (p == B(2, CLUBS)) {
      // After an overcall, passing no longer shows clubs; it only denies five cards in a major
      // that could still be bid at the two level. Over 2H that limits spades, while hearts would
      // need the three level and stay open.
      if (call == PASS && c.m_call1 > p) {
        for (int s : {HEARTS, SPADES})
          if (c.Cheap(s) <= B(2, SPADES)) d.LenMax(s, 4);
        return Record(call).Add(d);
      }
      if (call == PASS) return Record(call).Code(2).Description(82).Add(Shows(d, CLUBS, 6));
      if (call == DOUBLE || call == REDOUBLE || IsSuitBid(call))
        return Record(call).Code(2).Add(Shows(d, StrainRead(call), 6));
      return Plain(call);
    }
    // When partner's bid is not 2C, only the minors are told: Pass stands for clubs and Double for
    // diamonds, at five cards and not six.
    if (call == PASS || call == DOUBLE || (IsSuitBid(call) && IsMinor(StrainOf(call))))
      return Record(call).Code(2).Add(Shows(d, StrainRead(call), 5));
    return Plain(call);
  }
  if (p == DOUBLE) {
    if (c.m_call1 != PASS) return Plain(call);
    if (call == PASS) return Record(call).Description(8).Add(d.HcpMin(10));
    // Pass needs at least 10 HCP, so each other call over partner's double is recorded as at most
    // 9.
    return Record(call).Code(93).Description(120).Alert().Add(d.HcpMax(9));
  }
  const int pt = PT(c);
  if (IsBid(p) && p <= B(2, NOTRUMP)) {
    if (call >= B(4, CLUBS) && call <= B(4, SPADES)) return lengthFit(StrainOf(call), 26 - pt);
    if (call == B(5, CLUBS) || call == B(5, DIAMONDS)) return lengthFit(StrainOf(call), 28 - pt);
    // This test must stay ahead of the general three-level one: over 2NT these bids are a mere
    // preference on two cards, and the later test would read an eight-card fit with 26 combined
    // points into them.
    if (p == B(2, NOTRUMP) && (call == B(3, CLUBS) || call == B(3, DIAMONDS)))
      return Record(call).Code(4).Add(Shows(d, StrainOf(call), 2));
    if (call >= B(3, CLUBS) && call <= B(3, SPADES)) return lengthFit(StrainOf(call), 26 - pt);
    if (call == B(2, NOTRUMP))
      return Record(call).Code(93).Description(120).Add(d.LenMax(SPADES, 2).LenMin(CLUBS, 3).LenMin(DIAMONDS, 3));
    if (call == PASS) {
      const int s = StrainOf(p);
      // Passing partner's suit shows tolerance on two cards; with 2NT the length is 0, so no suit
      // length is recorded.
      return Record(call).Code(4).Description(17).Add(Shows(d, s, s == NOTRUMP ? 0 : 2));
    }
    if (call == DOUBLE || call == REDOUBLE || IsSuitBid(call))
      return Record(call).Code(4).Description(17).Add(Shows(d, StrainRead(call), 2));
    return Plain(call);
  }
  if (call == B(5, CLUBS) || call == B(5, DIAMONDS)) return lengthFit(StrainOf(call), 28 - pt);
  // Only a jump to four of a major reads as a raise to game. At its cheapest level, such as 4H
  // over 3H, the call goes on to the tests below and shows just four cards if nobody has
  // overcalled.
  if ((call == B(4, HEARTS) || call == B(4, SPADES)) && call != c.Cheap(StrainOf(call)))
    return lengthFit(StrainOf(call), 26 - pt);
  // After an overcall the raises keep the eight-card fit but not one common strength: three of a
  // major needs 23 combined points, four of a minor 26.
  if (c.m_call1 > p) {
    if (call == B(4, CLUBS) || call == B(4, DIAMONDS)) return lengthFit(StrainOf(call), 26 - pt);
    if (call == B(3, HEARTS) || call == B(3, SPADES)) return lengthFit(StrainOf(call), 23 - pt);
    return Plain(call);
  }
  if (call == PASS) {
    // Without a bid from partner there is no suit to pass in, so the strain becomes notrump and
    // Shows drops the seven-card length.
    const int s = IsBid(p) ? StrainOf(p) : NOTRUMP;
    return Record(call).Code(2).Add(Shows(d, s, 7));
  }
  if (call == REDOUBLE) return Record(call).Code(4).Add(Shows(d, HEARTS, 4));
  if (IsSuitBid(call)) return Record(call).Code(4).Add(Shows(d, StrainOf(call), 4));
  return Plain(call);
}

// The answers name shortness in a fixed order: spades, clubs, diamonds, hearts. The same
// description is carried along, and each suit passed over gains a minimum of two cards, so 4D says
// at most one diamond with at least two spades and two clubs. Reordering the tests would change
// what the later answers deny.
CEngineCallInfo AnswerToMathe(const ConvrespContext& c, TCall call) {
  Desc d;
  if (call == B(3, NOTRUMP)) return Record(call).Code(50).Description(52).Alert().Add(d.LenMax(SPADES, 1));
  d.LenMin(SPADES, 2);
  // The call count is checked before the sixth call back is used, since the auction may be too
  // short to have one.
  const bool six = c.m_callCount >= 6 && c.m_code6 == 1;
  for (const int s : {static_cast<int>(CLUBS), static_cast<int>(DIAMONDS)}) {
    if (call == B(4, s)) {
      // When partner himself bid this minor at the one level, four of it is a real suit of five
      // cards and not shortness.
      if (six && c.m_call6 == B(1, s)) {
        d.LenMin(s, 5).LenMin(HEARTS, 2).Show(s);
        // In the diamond case the club minimum was already set by the first round of the loop, so
        // only clubs need this line.
        if (s == CLUBS) d.LenMin(DIAMONDS, 2);
        return Record(call).Code(5).Add(d);
      }
      return Record(call).Code(50).Description(52).Alert().Add(d.LenMax(s, 1));
    }
    // Reached only when the call was not four of this minor, so the suit is not short.
    d.LenMin(s, 2);
  }
  if (call == B(4, HEARTS)) {
    // If hearts were my own last bid, 4H just returns to them and denies shortness in the other
    // suits; otherwise it is the last shortness answer.
    if (c.m_call4 == B(3, HEARTS)) return Record(call).Code(5).Add(d.Show(HEARTS));
    return Record(call).Code(50).Description(52).Alert().Add(d.LenMax(HEARTS, 1));
  }
  d.LenMin(HEARTS, 2);
  if (!IsBid(call)) return Record(call);
  // By now no suit is short: the description holds at least two cards in all four.
  return Record(call).Code(5).Add(d.Show(StrainOf(call)));
}

// The answers are steps above the ask. Over 3NT, 4C and 4D name their own suit and a higher bid
// means spades; over another ask, 3NT means clubs, 4C diamonds and the rest hearts. The same 4C
// therefore points to different suits, and partner's call has to be tested first.
CEngineCallInfo AnswerToBergenAsk(const ConvrespContext& c, TCall call) {
  if (!IsBid(call)) return Plain(call);
  int shortSuit = HEARTS;
  if (c.m_call2 == B(3, NOTRUMP)) {
    shortSuit = call == B(4, CLUBS) ? CLUBS : call == B(4, DIAMONDS) ? DIAMONDS : SPADES;
  } else {
    shortSuit = call == B(3, NOTRUMP) ? CLUBS : call == B(4, CLUBS) ? DIAMONDS : HEARTS;
  }
  return Record(call).Code(50).Description(52).Alert().Add(Desc().LenMax(shortSuit, 1));
}

}  // namespace convresp
