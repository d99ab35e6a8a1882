// What a call over the opponents' 1NT shows, by the partnership's defence to it.

#include "flowcharts/competitive/NotrumpDefenceMeanings.h"

#include "flowcharts/competitive/CompetitiveMeanings.h"

using namespace competitive;

namespace {

using Ctx = OpeningStrainContext;

// Turns one call over 1NT into a Record holding a code, a description number and one or more hand
// descriptions, which are alternatives when there are several. The entry point at the end tests
// the partnership's defence flags in a fixed order. The first five defences each have a helper
// that answers whatever call it is given, so nothing after them runs. Hello, Cappelletti, Astro
// and Landy claim only some calls and let the rest fall through to a shared double and a shared
// natural reading. The seat matters only to the Meckwell helper.
constexpr TCall k2NT = B(2, NOTRUMP);

CEngineCallInfo Brozel(const Ctx& c, TCall call) {
  Record r(call);
  // Set before any branch, so even the blank description at the end carries this code and the
  // alert. The other helpers set theirs case by case and leave their fallback plain.
  r.Code(92).Description(119).Alert();
  if (call == DOUBLE) return r.Add(Desc().TpMin(13));
  // Builds the suit bids: five cards in a, and five in b when b is a suit. The point floor rises
  // from 6 to 8 when Unfavourable() holds.
  auto two = [&](int a, int b) {
    Desc d;
    d.LenMin(a, 5).HcpMin(6).TpMin(9).PtMin(c.Unfavourable() ? 8 : 6);
    if (b < 4) d.LenMin(b, 5);
    return r.Add(d);
  };
  switch (call) {
    case B(2, CLUBS):
      return two(HEARTS, CLUBS);
    case B(2, DIAMONDS):
      return two(HEARTS, DIAMONDS);
    case B(2, HEARTS):
      return two(SPADES, HEARTS);
    case B(2, SPADES):
      // 5 is no suit, so it fails the b < 4 test and the bid promises spades alone.
      return two(SPADES, 5);
    case B(2, NOTRUMP):
      return two(DIAMONDS, CLUBS);
    default:
      break;
  }
  // A three-level suit bid names the short suit: 3D means at most one diamond and at least four
  // cards in each of clubs, hearts and spades, so the shape is 4-4-4-1 or 5-4-4-0.
  if (call >= B(3, CLUBS) && call <= B(3, SPADES)) {
    const int s = StrainOf(call);
    Desc d;
    d.TpMin(16).LenMax(s, 1);
    for (int x = CLUBS; x <= SPADES; ++x)
      if (x != s) d.LenMin(x, 4);
    return r.Add(d);
  }
  return r.Add(Desc());
}

// Where a call can be made on several shapes, each shape is its own Add. Merging them would demand
// all the suits at once, such as six spades and six hearts for 2D.
CEngineCallInfo Robinson(TCall call) {
  Record r(call);
  const auto strong = [] { return Desc().HcpMin(8).TpMin(10); };
  switch (call) {
    case DOUBLE:
      r.Code(174).Description(223).Alert();
      // The major is exactly four cards long beside a minor of five or more; the four Adds cover
      // each pairing of a minor with a major.
      r.Add(strong().LenMin(DIAMONDS, 5).LenIs(SPADES, 4).Show(DIAMONDS).Show(SPADES));
      r.Add(strong().LenMin(CLUBS, 5).LenIs(HEARTS, 4).Show(CLUBS).Show(HEARTS));
      r.Add(strong().LenMin(CLUBS, 5).LenIs(SPADES, 4).Show(CLUBS).Show(SPADES));
      return r.Add(strong().LenMin(DIAMONDS, 5).LenIs(HEARTS, 4).Show(DIAMONDS).Show(HEARTS));
    case B(2, CLUBS):
      r.Code(174).Description(223).Alert();
      // The two descriptions together require at least 5-4 in the majors either way round; a 4-4
      // hand fits neither.
      r.Add(strong().Show(HEARTS).Show(SPADES).LenMin(HEARTS, 4).LenMin(SPADES, 5));
      return r.Add(strong().Show(HEARTS).Show(SPADES).LenMin(HEARTS, 5).LenMin(SPADES, 4));
    case B(2, DIAMONDS):
      r.Code(174).Description(223).Alert();
      r.Add(strong().LenMin(SPADES, 6).Show(SPADES));
      return r.Add(strong().LenMin(HEARTS, 6).Show(HEARTS));
    case B(2, HEARTS):
    case B(2, SPADES): {
      const int s = StrainOf(call);
      r.Code(174).Description(223).Alert();
      r.Add(Desc().Show(s).LenMin(s, 5).LenMin(DIAMONDS, 4).Show(DIAMONDS));
      return r.Add(Desc().Show(s).LenMin(s, 5).LenMin(CLUBS, 4).Show(CLUBS));
    }
    case B(2, NOTRUMP):
      return r.Code(174).Description(223).Alert().Add(
          Desc().TpMin(13).LenMin(CLUBS, 5).LenMin(DIAMONDS, 5).Show(CLUBS).Show(DIAMONDS));
    default:
      return r.Add(Desc());
  }
}

// Calls are peeled off in order: double, the two-level suits, then 2NT. What reaches the general
// code at the bottom is therefore a bid at the three level or higher, and the formulas there rely
// on that.
CEngineCallInfo Meckwell(TCall call, NotrumpSeat seat) {
  const auto base = [] { return Desc().TpMin(11).HcpMin(9); };
  Record r(call);
  if (call == DOUBLE) {
    r.Code(234).Description(272).Alert();
    // The caps on the other suits keep this a one-suited hand, so it cannot overlap the two-suited
    // major descriptions below.
    r.Add(base().LenMin(CLUBS, 6).LenMax(DIAMONDS, 4).LenMax(HEARTS, 3).LenMax(SPADES, 3).HonMin(CLUBS, 2).Show(CLUBS));
    r.Add(base()
              .LenMin(DIAMONDS, 6)
              .LenMax(CLUBS, 4)
              .LenMax(HEARTS, 3)
              .LenMax(SPADES, 3)
              .HonMin(DIAMONDS, 2)
              .Show(DIAMONDS));
    const auto majors = [&] { return base().Show(HEARTS).Show(SPADES).HonMin(HEARTS, 2).HonMin(SPADES, 2); };
    // The three major shapes are kept apart: exactly 5-4, exactly 4-5, or at least 5-5. Six hearts
    // with four spades fits none of them and is covered by 2H, which allows four cards in the
    // other major.
    r.Add(majors().LenIs(HEARTS, 5).LenIs(SPADES, 4));
    r.Add(majors().LenIs(HEARTS, 4).LenIs(SPADES, 5));
    return r.Add(majors().LenMin(HEARTS, 5).LenMin(SPADES, 5));
  }
  if (call == B(2, CLUBS) || call == B(2, DIAMONDS)) {
    const int s = StrainOf(call);
    r.Code(240).Description(s == CLUBS ? 273 : 274).Alert();
    r.Add(base().LenMin(s, 5).Show(s).HonMin(s, 2).LenMin(SPADES, 4).Show(SPADES).HonMin(SPADES, 2));
    return r.Add(base().LenMin(s, 5).Show(s).HonMin(s, 2).LenMin(HEARTS, 4).Show(HEARTS).HonMin(HEARTS, 2));
  }
  if (call == B(2, HEARTS) || call == B(2, SPADES)) {
    const int s = StrainOf(call), other = OtherMajor(s);
    r.Add(base().Show(s).HonMin(s, 2).LenMin(s, 6).LenMax(CLUBS, 5).LenMax(DIAMONDS, 5).LenMax(other, 4));
    // A suit of only five cards must be better: three honours instead of two, a minimum of
    // high-card points in the suit itself, and tighter limits on the side suits.
    return r.Add(base()
                     .Show(s)
                     .HonMin(s, 2)
                     .LenIs(s, 5)
                     .HonMin(s, 3)
                     .SHcpMin(s, 3)
                     .LenMax(CLUBS, 4)
                     .LenMax(DIAMONDS, 4)
                     .LenMax(other, 3));
  }
  if (call == k2NT)
    return r.Code(236).Description(256).Alert().Add(base()
                                                        .TpMin(13)
                                                        .LenMin(CLUBS, 5)
                                                        .LenMin(DIAMONDS, 5)
                                                        .Show(CLUBS)
                                                        .Show(DIAMONDS)
                                                        .HonMin(CLUBS, 2)
                                                        .HonMin(DIAMONDS, 2));
  const int s = StrainOf(call);
  // 2NT has already returned, so this takes the higher notrump bids, which get the strength floor
  // and no shape.
  if (s == NOTRUMP) return r.Add(base());
  const int level = LevelOf(call);
  Desc d = base();
  // For levels 3 to 7 the direct seat gives 10, 11, 14, 19 and 26, and the balancing seat 10, 13,
  // 16, 19 and 22. The seats thus agree at levels 3 and 6, and the direct seat asks more at 7.
  const int tp = seat == NotrumpSeat::kBalancing ? 3 * level + 1 : (level - 3) * (level - 3) + 10;
  // The length grows with the level: six cards at the three level, seven at the four level, eight
  // at the five level.
  d.LenMin(s, level + 3).TpMin(tp).Show(s).HonMin(s, 3).SHcpMin(s, 3);
  if (level != 3) return r.Add(d);
  // At the three level a six-card suit needs 5 points in the suit, while seven or more cards keep
  // the floor of 3. Each branch works on a copy, so the stricter terms of the first don't leak
  // into the second.
  r.Add(Desc(d).LenIs(s, 6).SHcpMin(s, 5));
  return r.Add(Desc(d).LenMin(s, 7));
}

CEngineCallInfo MultiLandy(const Ctx& c, TCall call) {
  // Vulnerability adds one point to both floors of low and high: low asks 10 total and 8 high-card
  // points, or 11 and 9 when vulnerable.
  const int v = c.m_weVulnerable ? 1 : 0;
  const auto low = [&] { return Desc().TpMin(10 + v).HcpMin(8 + v); };
  const auto high = [&] { return Desc().TpMin(12 + v).HcpMin(10 + v); };
  Record r(call);
  switch (call) {
    case DOUBLE:
      // One point more than the least their 1NT can hold: against a minimum of 15 the double shows
      // 16.
      return r.Code(24).Description(8).Add(Desc().HcpMin(c.Theirs().mOneNTMinHCP() + 1));
    case B(2, CLUBS):
      r.Code(76).Description(179).Alert();
      r.Add(low().Show(HEARTS).Show(SPADES).LenMin(HEARTS, 5).LenMin(SPADES, 4));
      return r.Add(low().Show(HEARTS).Show(SPADES).LenMin(HEARTS, 4).LenMin(SPADES, 5));
    case B(2, DIAMONDS):
      r.Code(174).Description(253).Alert();
      r.Add(low().LenMin(SPADES, 6).Show(SPADES));
      return r.Add(low().LenMin(HEARTS, 6).Show(HEARTS));
    case B(2, HEARTS):
    case B(2, SPADES): {
      const int s = StrainOf(call);
      r.Code(35).Description(s == HEARTS ? 254 : 255).Alert();
      r.Add(low().LenMin(s, 5).Show(s).LenMin(CLUBS, 4).Show(CLUBS));
      return r.Add(low().LenMin(s, 5).Show(s).LenMin(DIAMONDS, 4).Show(DIAMONDS));
    }
    case B(2, NOTRUMP):
      return r.Code(35).Description(256).Alert().Add(
          high().LenMin(CLUBS, 5).LenMin(DIAMONDS, 5).Show(CLUBS).Show(DIAMONDS));
    case B(3, CLUBS):
    case B(3, DIAMONDS):
      return r.Add(high().LenMin(StrainOf(call), 6).Show(StrainOf(call)));
    case B(3, HEARTS):
    case B(3, SPADES):
      return r.Add(high().LenMin(StrainOf(call), 7).Show(StrainOf(call)));
    default:
      return r.Add(Desc());
  }
}

// The double gives strength without naming a suit. The two-level bids below 2S show two suits,
// while 2S and the three-level suits are natural with an upper limit on strength as well as a
// lower one.
CEngineCallInfo Dont(TCall call) {
  const auto base = [] { return Desc().HcpMin(8).TpMin(10); };
  Record r(call);
  switch (call) {
    case DOUBLE:
      return r.Code(84).Description(110).Alert().Add(base());
    case B(2, CLUBS):
      r.Code(84).Description(110).Alert();
      // One alternative for each possible second suit, since 2C promises clubs and leaves the
      // other suit open.
      for (int other : {HEARTS, SPADES, DIAMONDS})
        r.Add(base().Show(CLUBS).LenMin(CLUBS, 4).LenMin(other, 4).Show(other));
      return r;
    case B(2, DIAMONDS): {
      r.Code(84).Description(110).Alert();
      const auto d = [&] { return base().Show(DIAMONDS).LenMin(DIAMONDS, 4); };
      // LenMin 4 from d together with LenMax 4 fixes diamonds at exactly four, and then the major
      // must be exactly five. With five or more diamonds, four cards in the major are enough, so a
      // 4-4 hand fits none of the four descriptions.
      r.Add(d().LenMax(DIAMONDS, 4).LenIs(SPADES, 5).Show(SPADES));
      r.Add(d().LenMax(DIAMONDS, 4).LenIs(HEARTS, 5).Show(HEARTS));
      r.Add(d().LenMin(DIAMONDS, 5).LenMin(SPADES, 4).Show(SPADES));
      return r.Add(d().LenMin(DIAMONDS, 5).LenMin(HEARTS, 4).Show(HEARTS));
    }
    case B(2, HEARTS):
      r.Code(84).Description(110).Alert();
      r.Add(base().Show(HEARTS).Show(SPADES).LenMin(HEARTS, 5).LenMin(SPADES, 4));
      return r.Add(base().Show(HEARTS).Show(SPADES).LenMin(HEARTS, 4).LenMin(SPADES, 5));
    case B(2, SPADES):
      return r.Code(20).Add(Desc().Hcp(8, 11).Tp(10, 14).Show(SPADES).LenMin(SPADES, 5));
    case B(3, CLUBS):
    case B(3, DIAMONDS):
    case B(3, HEARTS):
    case B(3, SPADES):
      return r.Code(21).Add(Desc().Hcp(6, 14).Tp(8, 17).Show(StrainOf(call)).LenMin(StrainOf(call), 6));
    default: {
      const int s = StrainOf(call);
      Desc d;
      d.Show(s);
      // Notrump has no length to set, so only real suits get the five-card minimum.
      if (s < NOTRUMP) d.LenMin(s, 5);
      return r.Add(d);
    }
  }
}

}  // namespace

CEngineCallInfo NotrumpDefenceMeaning(const OpeningStrainContext& c, TCall call, NotrumpSeat seat) {
  const sBiddingConventions& d = c.Ours();
  if (d.mDefenseTo1NTIsBrozel()) return Brozel(c, call);
  if (d.mDefenseTo1NTIsRobinson()) return Robinson(call);
  if (d.mDefenseTo1NTIsMeckwell()) return Meckwell(call, seat);
  if (d.mDefenseTo1NTIsMultiLandy()) return MultiLandy(c, call);
  if (d.mDefenseTo1NTIsDONT()) return Dont(call);
  const int m = c.Theirs().mOneNTMinHCP();
  Record r(call);
  // Placed ahead of the remaining defences so that they all share this double. The floor is
  // halfway between their minimum and 16, rounded down: 12 gives 14, and 15 gives 15.
  if (call == DOUBLE) return r.Code(24).Description(8).Add(Desc().HcpMin((m + 16) / 2));
  // The range test relies on calls being ordered by level and then strain, so 2NT lies inside it.
  // Bids above 3C drop to the natural reading at the end.
  if (d.mDefenseTo1NTIsHello() && call >= B(2, CLUBS) && call <= B(3, CLUBS)) {
    r.Code(138).Description(167).Alert();
    const auto base = [] { return Desc().TpMin(12); };
    switch (call) {
      case B(2, CLUBS):
        return r.Add(base());
      case B(2, DIAMONDS):
        return r.Add(base().LenMin(HEARTS, 5).Show(HEARTS));
      case B(2, HEARTS):
        return r.Add(base().LenMin(HEARTS, 4).LenMin(SPADES, 4));
      case B(2, SPADES): {
        // r already carries the conventional code and the alert, so the natural 2S starts from a
        // fresh Record.
        Record natural(call);
        return natural.Code(20).Add(base().LenMin(SPADES, 5).Show(SPADES));
      }
      case B(2, NOTRUMP):
        return r.Add(base().TpMin(13).LenMin(CLUBS, 6).Show(CLUBS));
      default:
        // Only 3C gets here, showing both minors; the range test above shuts out everything else.
        return r.Add(base().TpMin(14).LenMin(CLUBS, 5).LenMin(DIAMONDS, 5));
    }
  }
  if (d.mDefenseTo1NTIsCappelletti() && call >= B(2, CLUBS) && call <= k2NT) {
    r.Code(35).Description(46).Alert();
    // Against a 1NT that may hold fewer than 14 points, one total point less is enough.
    const auto base = [&] { return Desc().TpMin(m < 14 ? 12 : 13); };
    switch (call) {
      case B(2, CLUBS):
        return r.Add(base());
      case B(2, DIAMONDS):
        r.Add(base().Show(HEARTS).Show(SPADES).LenMin(HEARTS, 4).LenMin(SPADES, 5));
        return r.Add(base().Show(HEARTS).Show(SPADES).LenMin(HEARTS, 5).LenMin(SPADES, 4));
      case B(2, HEARTS):
      case B(2, SPADES): {
        const int s = StrainOf(call);
        r.Add(base().Show(s).LenMin(s, 5).LenMin(DIAMONDS, 4).Show(DIAMONDS));
        return r.Add(base().Show(s).LenMin(s, 5).LenMin(CLUBS, 4).Show(CLUBS));
      }
      default:
        return r.Add(base().LenMin(CLUBS, 5).LenMin(DIAMONDS, 5));
    }
  }
  if (d.mDefenseTo1NTIsCappelletti() && call >= B(3, CLUBS) && call <= B(3, SPADES)) {
    const int s = StrainOf(call);
    return r.Code(21).Description(61).Add(
        Desc().Show(s).LenMin(s, 7).Tp(7, 12).HcpMin(6).PtMin(c.m_weVulnerable ? 12 : 10));
  }
  const int s = StrainOf(call);
  // Leaves before the level arithmetic and the suit lengths below, which make sense only for a
  // suit.
  if (s == NOTRUMP) return r.Add(Desc());
  const int level = LevelOf(call);
  if (d.mDefenseTo1NTIsAstro() && level <= 3) {
    const bool unfav = c.Unfavourable();
    if (call == B(2, CLUBS) || call == B(2, DIAMONDS)) {
      // The minor bid stands for a major: 2C shows hearts and 2D shows spades, four cards or more.
      // The second suit is left unstated.
      const int major = call == B(2, CLUBS) ? HEARTS : SPADES;
      return r.Code(87).Description(113).Alert().Add(
          Desc().HcpMin(6).TpMin(8).PtMin(unfav ? 8 : 6).LenMin(major, 4).Show(major));
    }
    // The point floor climbs by two at each step: 6 for the conventional bids, 8 for a natural
    // two-level suit, 10 at the three level, each two higher when Unfavourable() holds.
    if (level == 2) return r.Code(20).Add(Desc().HcpMin(6).TpMin(8).PtMin(unfav ? 10 : 8).LenMin(s, 5).Show(s));
    return r.Code(21).Add(Desc().HcpMin(6).TpMin(8).PtMin(unfav ? 12 : 10).LenMin(s, 6).Show(s));
  }
  if (d.mDefenseTo1NTIsLandy() && call == B(2, CLUBS))
    return r.Code(76).Description(99).Alert().Add(
        Desc().Show(HEARTS).Show(SPADES).LenMin(HEARTS, 4).LenMin(SPADES, 4).TpMin(13));
  // Each level costs two points and vulnerability two more, while a weaker 1NT lowers the demand.
  // Against a minimum of 15, a two-level bid needs 4 + 8 - 1 = 11, or 13 when vulnerable; against
  // 12 the division truncates 5 / 2 to 2, giving 10.
  const int pt = 2 * level + (c.m_weVulnerable ? 10 : 8) - (17 - m) / 2;
  return r.Add(Desc().Show(s).LenMin(s, 5).PtMin(pt));
}
