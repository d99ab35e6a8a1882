// What the answers and rebids after Flannery, Drury and Reverse Drury show. An opponent's call
// over partner's Drury 2C leaves the opener's call to the opener's-rebid chart.

#include <utility>

#include "flowcharts/conventions/ConvrespMeanings.h"

namespace convresp {
namespace {

using Ctx = ConvrespContext;

// Turns the calls after Flannery and the two forms of Drury into point ranges and suit lengths. In
// each sequence the answer is read first and the rebid after it, linked by the codes on the
// records: 42 and then 43 for Flannery, 45 and then 46 for Drury, 48 and then 49 for Reverse
// Drury. Within a reader the first matching test returns, and a last line records the remaining
// calls with looser limits. The ranges should stay in step with the charts that choose these
// calls, or partner's hand is misjudged.
constexpr TCall k2NT = B(2, NOTRUMP);

// The opener holds four spades and five hearts, so these limits mean no eight-card fit in either
// major.
Desc NoMajors() { return Desc().LenMax(SPADES, 3).LenMax(HEARTS, 2); }

// Nine cards in the majors leave the opener four in the minors, and each answer names their split:
// 3-1, 1-3, 2-2, 4-0 or 0-4.
CEngineCallInfo FlanneryAfter2NT(TCall call) {
  Record r(call);
  r.Code(43).Alert();
  Desc d;
  if (call == B(3, CLUBS)) return r.Description(36).Add(d.Tp(13, 17).LenIs(CLUBS, 3).LenIs(DIAMONDS, 1));
  if (call == B(3, DIAMONDS)) return r.Description(37).Add(d.Tp(13, 17).LenIs(CLUBS, 1).LenIs(DIAMONDS, 3));
  // The 2-2 split is the one shown by more than one call, so strength separates them: 3H is at
  // most 12 high-card points, 3S and 3NT at least 13.
  if (call == B(3, HEARTS))
    return r.Description(38).Add(d.HcpMax(12).Tp(13, 14).LenIs(CLUBS, 2).LenIs(DIAMONDS, 2));
  if (call == B(3, SPADES) || call == B(3, NOTRUMP))
    return r.Description(38).Add(d.HcpMin(13).Tp(15, 17).LenIs(CLUBS, 2).LenIs(DIAMONDS, 2));
  if (call == B(4, CLUBS)) return r.Description(39).Add(d.Tp(14, 18).LenIs(CLUBS, 4).LenIs(DIAMONDS, 0));
  if (call == B(4, DIAMONDS)) return r.Description(40).Add(d.Tp(14, 18).LenIs(CLUBS, 0).LenIs(DIAMONDS, 4));
  return r.Add(d);
}

}  // namespace

CEngineCallInfo AnswerToFlannery(const ConvrespContext&, TCall call) {
  Record r(call);
  r.Code(42);
  Desc d;
  if (call == PASS)
    return r.Description(33).Add(d.LenMax(SPADES, 2).LenMax(HEARTS, 1).LenMin(DIAMONDS, 6).HcpMax(13));
  if (call == B(2, HEARTS) || call == B(2, SPADES)) return r.Description(17).Add(d.HcpMax(13));
  if (call == k2NT) return r.Alert().Description(34).Add(d.TpMin(17));
  // Three hearts opposite five or four spades opposite four make eight trumps, hence the different
  // lengths for the two suits.
  if (call == B(3, HEARTS)) return r.Add(d.LenMin(HEARTS, 3).Tp(10, 12));
  if (call == B(3, SPADES)) return r.Add(d.LenMin(SPADES, 4).Tp(10, 12));
  if (call == B(3, NOTRUMP)) return r.Add(NoMajors().HcpMin(14));
  // 4C and 4D stand for hearts and spades, two strains higher, with the same length and points as
  // a direct 4H or 4S.
  if (call == B(4, CLUBS)) return r.Alert().Description(64).Add(d.LenMin(HEARTS, 3).Tp(13, 16));
  if (call == B(4, DIAMONDS)) return r.Alert().Description(64).Add(d.LenMin(SPADES, 4).Tp(13, 16));
  if (call == B(4, HEARTS)) return r.Add(d.LenMin(HEARTS, 3).Tp(13, 16));
  if (call == B(4, SPADES)) return r.Add(d.LenMin(SPADES, 4).Tp(13, 16));
  // 5NT asks for more than 6NT shows.
  for (const auto& [notrump, hcp] : {std::pair{B(4, NOTRUMP), 20}, {B(5, NOTRUMP), 24}, {B(6, NOTRUMP), 22},
                                     {B(7, NOTRUMP), 26}})
    if (call == notrump) return r.Add(NoMajors().HcpMin(hcp));
  return r.Add(d);
}

CEngineCallInfo RebidAfterFlannery(const ConvrespContext& c, TCall call) {
  const TCall answer = c.m_call2;
  // The opener has to complete the transfer with every hand, so the call adds no limits.
  if (answer == B(4, CLUBS) || answer == B(4, DIAMONDS)) return Record(call).Code(43).Description(35).Add(Desc());
  if (answer == k2NT) return FlanneryAfter2NT(call);
  Record r(call);
  r.Code(43);
  Desc d;
  if ((answer == B(3, HEARTS) && call == B(4, HEARTS)) || (answer == B(3, SPADES) && call == B(4, SPADES)))
    return r.Add(d.TpMin(16).HcpMin(13));
  if ((answer == B(3, HEARTS) || answer == B(3, SPADES)) && call == PASS) return r.Add(d.TpMax(15).HcpMax(13));
  // Each pair of replies to a notrump raise meets without a gap in high cards: over 4NT, 13 goes
  // on and 12 passes; over 6NT, 15 goes on and 14 passes.
  if (answer == B(4, NOTRUMP) && call == B(6, NOTRUMP)) return r.Add(d.HcpMin(13).TpMin(15));
  if (answer == B(4, NOTRUMP) && call == PASS) return r.Add(d.HcpMax(12).TpMax(15));
  if (answer == B(5, NOTRUMP) && call == B(7, NOTRUMP)) return r.Add(d.HcpMin(13).TpMin(15));
  if (answer == B(5, NOTRUMP) && call == B(6, NOTRUMP)) return r.Add(d.HcpMax(12).TpMax(15));
  if (answer == B(6, NOTRUMP) && call == B(7, NOTRUMP)) return r.Add(d.HcpMin(15).TpMin(17));
  if (answer == B(6, NOTRUMP) && call == PASS) return r.Add(d.HcpMax(14).TpMax(17));
  return r.Add(d);
}

CEngineCallInfo AnswerToDrury(const ConvrespContext& c, TCall call) {
  const bool reverse = c.m_code2 == 47;
  // This must come before any Drury code is recorded, since after an opponent's call the bid is an
  // ordinary opener's rebid.
  if (c.m_call1 != PASS) return c.mInterpretWithChart("OpenRbd", call);
  Record r(call);
  r.Code(reverse ? 48 : 45);
  Desc d;
  const Desc weak = Desc().HcpMax(12).TpMax(13), strong = Desc().TpMin(14);
  // The same 2D is the weak answer in Drury and the strong one in Reverse Drury; the major answers
  // below take the opposite range.
  if (call == B(2, DIAMONDS)) return reverse ? r.Alert().Description(30).Add(strong) : r.Alert().Description(28).Add(weak);
  const int label = reverse ? 31 : 29;
  if (call == B(2, HEARTS) && c.m_call4 == B(1, SPADES)) {
    // A copy is made because both ranges are const and the heart length applies to this answer
    // alone.
    Desc hearts = reverse ? weak : strong;
    return r.Description(label).Add(hearts.LenMin(HEARTS, 4).Show(HEARTS));
  }
  if (call == B(2, HEARTS) || call == B(2, SPADES)) return r.Description(label).Add(reverse ? weak : strong);
  return r.Add(reverse ? weak : strong);
}

CEngineCallInfo RebidAfterDrury(const ConvrespContext& c, TCall call) {
  const bool reverse = c.m_code2 == 48;
  Record r(call);
  r.Code(reverse ? 49 : 46);
  Desc d;
  const int o = IsBid(c.m_call6) ? StrainOf(c.m_call6) : SPADES;
  // Opening 1S and then bidding 2H shows four hearts as well, so the passed hand needs four for a
  // heart fit but still only three for spades.
  const bool bothMajors = c.m_call6 == B(1, SPADES) && c.m_call2 == B(2, HEARTS);
  if (!reverse) {
    if (bothMajors) {
      // 3C denies a fit for either major: two spades at most and three hearts at most, each one
      // card short of what is needed.
      if (call == B(3, CLUBS))
        return r.Add(d.LenMax(SPADES, 2).LenMax(HEARTS, 3).LenMin(CLUBS, 6).TpMin(11).Hcp(9, 11).Show(CLUBS));
      if (call == B(3, HEARTS)) return r.Add(d.LenMin(HEARTS, 4).TpMax(11).Show(HEARTS));
      if (call == B(3, SPADES)) return r.Add(d.LenMin(SPADES, 3).TpMax(11).Show(SPADES));
      if (call == B(4, HEARTS)) return r.Add(d.LenMin(HEARTS, 4).TpMin(12).Show(HEARTS));
      if (call == B(4, SPADES)) return r.Add(d.LenMin(SPADES, 3).TpMin(12).Show(SPADES));
      return r.Add(d.LenMin(SPADES, 3));
    }
    if (call == B(2, HEARTS)) return r.Add(d.LenMin(HEARTS, 3).Show(HEARTS));
    if (call == B(2, SPADES)) return r.Add(d.LenMin(SPADES, 3).Show(SPADES));
    if (call == B(3, CLUBS)) return r.Add(d.LenMax(o, 2).LenMin(CLUBS, 6).TpMin(11).Hcp(9, 11).Show(CLUBS));
    // Three of the major stops at 11 points and four of it starts at 12, the boundary used
    // throughout these rebids.
    if (call == B(3, HEARTS)) return r.Add(d.LenMin(HEARTS, 3).TpMax(11).HcpMax(11).Show(HEARTS));
    if (call == B(3, SPADES)) return r.Add(d.LenMin(SPADES, 3).TpMax(11).HcpMax(11).Show(SPADES));
    if (call == B(4, HEARTS)) return r.Add(d.LenMin(HEARTS, 3).TpMin(12).Show(HEARTS));
    if (call == B(4, SPADES)) return r.Add(d.LenMin(SPADES, 3).TpMin(12).Show(SPADES));
    return r.Add(d.LenMin(o, 3));
  }
  if (bothMajors) {
    // Over Reverse Drury the opener's 2H is the weak answer, so with four hearts the passed hand
    // can leave it there.
    if (call == PASS) return r.Add(d.LenMin(HEARTS, 4).Show(HEARTS));
    if (call == B(3, CLUBS))
      return r.Code(2).Add(d.LenMax(SPADES, 2).LenMax(HEARTS, 3).LenMin(CLUBS, 6).TpMin(10).Hcp(9, 11).Show(CLUBS));
    return r.Add(d.LenMin(SPADES, 3).Show(SPADES));
  }
  if (call == PASS) return r.Add(d.LenMin(o, 3).Show(o));
  if (call == B(2, HEARTS)) {
    // After a 1H opening 2H is the weak return to the opened suit; after 1S it is a second suit,
    // with exactly three spades and 12 points or more.
    if (c.m_call6 == B(1, HEARTS)) return r.Add(d.LenMin(HEARTS, 3).TpMax(11).HcpMax(11).Show(HEARTS));
    return r.Add(d.LenIs(SPADES, 3).LenMin(HEARTS, 4).TpMin(12).Show(HEARTS));
  }
  if (call == B(2, SPADES)) return r.Add(d.LenMin(SPADES, 3).TpMax(11).HcpMax(11).Show(SPADES));
  if (call == k2NT) return r.Add(d.LenIs(o, 3).TpMin(12).Show(o));
  if (call == B(3, CLUBS)) return r.Code(2).Add(d.LenMax(o, 2).LenMin(CLUBS, 6).TpMin(10).Hcp(9, 11).Show(CLUBS));
  if (call == B(3, HEARTS)) return r.Add(d.LenMin(HEARTS, 4).TpMin(12).Show(HEARTS));
  if (call == B(3, SPADES)) return r.Add(d.LenMin(SPADES, 4).TpMin(12).Show(SPADES));
  // After the strong 2D a call not matched above still shows 12 points; after another answer only
  // the support is known.
  if (c.m_call2 == B(2, DIAMONDS)) return r.Add(d.LenMin(o, 3).TpMin(12).Show(o));
  return r.Add(d.LenMin(o, 3).Show(o));
}

}  // namespace convresp
