// What the answers to partner's runouts after our 1NT was doubled show: the rescue relays, the
// exit transfers and the preferences between partner's two suits.

#include "flowcharts/conventions/ConvrespMeanings.h"

namespace convresp {
namespace {

// Partner's second suit beside the suit of the runout bid.
int SecondSuit(const ConvrespContext& c, int p) {
  // The length test must come first, as m_code4 is read only with four calls made. After the
  // forcing pass clubs pair with hearts and diamonds with spades; otherwise each of these two
  // minors pairs with the next suit up.
  const bool afterForcingPass = c.m_callCount >= 4 && c.m_code4 == 171;
  if (p == CLUBS) return afterForcingPass ? HEARTS : DIAMONDS;
  if (p == DIAMONDS) return afterForcingPass ? SPADES : HEARTS;
  return p == HEARTS ? SPADES : CLUBS;
}

// Splits on the right-hand opponent's last call: a double, a bid, or a pass. After a bid nothing
// forces me to choose, so a suit bid needs four cards in either of partner's suits or five
// elsewhere.
CEngineCallInfo TwoSuitedWithSecond(const ConvrespContext& c, TCall call) {
  const int p = StrainOf(c.m_call2), q = SecondSuit(c, p);
  Desc d;
  if (c.m_call1 == DOUBLE) {
    if (call == PASS) {
      Desc three;
      // Sitting for p over a double needs longer p than q: four against at most three, or three
      // against at most two.
      return Record(call).Description(17).Add(d.LenMin(p, 4).LenMax(q, 3)).Add(three.LenIs(p, 3).LenMax(q, 2));
    }
    if (IsSuitBid(call) && StrainOf(call) == q) return Record(call).Description(17).Add(d.LenMax(p, 3).LenMin(q, 3));
    if (IsSuitBid(call)) return Record(call).Add(d.Show(StrainOf(call)).LenMin(StrainOf(call), 5));
    return Plain(call);
  }
  if (IsBid(c.m_call1)) {
    if (!IsSuitBid(call)) return Plain(call);
    const int s = StrainOf(call);
    return Record(call).Add(d.Show(s).LenMin(s, s == p || s == q ? 4 : 5));
  }
  if (call == PASS) {
    Desc four;
    // Undoubled, equal length is enough to pass, three against three or four against four.
    return Record(call).Description(17).Add(d.LenMin(p, 3).LenMax(q, 3)).Add(four.LenMin(p, 4).LenMax(q, 4));
  }
  if (!IsSuitBid(call)) return Plain(call);
  const int s = StrainOf(call);
  if (s == q) return Record(call).Description(17).Add(d.LenMax(p, 3).LenMin(q, 3));
  if (s == p) return Record(call).Add(d.Show(p).LenMin(p, 4));
  return Record(call).Add(d.Show(s).LenMin(s, 5));
}

CEngineCallInfo TwoSuitedPassOrCorrect(const ConvrespContext& c, TCall call) {
  const int p = StrainOf(c.m_call2);
  const bool doubled = c.m_call1 == DOUBLE;
  Desc d;
  // Offers every suit from the bid one up to spades, with three cards in each. 2D over 2C promises
  // three diamonds, three hearts and three spades.
  if (call == B(2, DIAMONDS) || (call == B(2, HEARTS) && c.m_call2 == B(2, DIAMONDS))) {
    d.LenMax(p, doubled ? 3 : 2);
    for (int s = StrainOf(call); s <= SPADES; ++s) d.LenMin(s, 3);
    return Record(call).Code(179).Description(214).Alert().Add(d);
  }
  // 2S over 2H is kept out because there it is a choice between the majors, read further down, and
  // not a five-card suit of my own.
  if (IsSuitBid(call) && StrainOf(call) != p && !(call == B(2, SPADES) && c.m_call2 == B(2, HEARTS)))
    return Record(call).Add(d.Show(StrainOf(call)).LenMin(StrainOf(call), 5));
  if (doubled) {
    if (call == PASS) {
      d.LenMin(p, 3);
      // Copied before spades are cut to two. With p as hearts, the second hand may hold three
      // spades because it has four hearts.
      Desc hearts = d;
      if (p == HEARTS) d.LenMax(SPADES, 2);
      return Record(call).Description(17).Add(d).Add(hearts.LenMin(HEARTS, 4).LenMax(SPADES, 3));
    }
    if (call == B(2, SPADES) && p == HEARTS) return Record(call).Description(17).Add(d.LenMax(HEARTS, 3).LenMax(SPADES, 3));
    return Plain(call);
  }
  if (call == PASS) {
    d.LenMin(p, 3);
    if (p == HEARTS) d.LenMax(SPADES, 3);
    return Record(call).Description(17).Add(d);
  }
  if (IsSuitBid(call) && StrainOf(call) == SPADES && p == HEARTS) {
    Desc four;
    return Record(call).Description(17).Add(d.LenMax(HEARTS, 2).LenMin(SPADES, 3)).Add(four.LenMax(HEARTS, 3).LenMin(SPADES, 4));
  }
  return Plain(call);
}

}  // namespace

CEngineCallInfo AnswerToRunout(const ConvrespContext& c, TCall call) {
  const int code = c.m_code2;
  if (code == 176 || code == 177) {
    // The two-suited readers take the strain of m_call2 as a suit without testing it, so anything
    // else must stop here.
    if (!IsSuitBid(c.m_call2)) return Record(call);
    return code == 176 ? TwoSuitedWithSecond(c, call) : TwoSuitedPassOrCorrect(c, call);
  }
  // These relay answers add an empty Desc: the reply is automatic and puts no limit on the hand.
  if (code == 130 && call == B(2, CLUBS)) return Record(call).Code(131).Description(159).Add(Desc());
  if (code == 171 && call == REDOUBLE) return Record(call).Description(212).Alert().Add(Desc());
  if (code == 172 && IsBid(call) && call > B(1, CLUBS)) return Record(call).Description(213).Add(Desc());
  if (code == 173 && call == B(2, CLUBS)) return Record(call).Description(212).Alert().Add(Desc());
  return Plain(call);
}

}  // namespace convresp
