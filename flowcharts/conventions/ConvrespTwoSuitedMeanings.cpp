// What the answers and rebids in the defences to their 1NT (Hello, Robinson), after a Sandwich
// 1NT, after a two-suited call and in our defence to their Flannery 2D show.

#include "flowcharts/conventions/ConvrespMeanings.h"

namespace convresp {
namespace {

constexpr TCall k2NT = B(2, NOTRUMP), k3NT = B(3, NOTRUMP);

bool IsMajorBid(TCall call) { return IsBidIn(call, HEARTS) || IsBidIn(call, SPADES); }
bool IsMinorBid(TCall call) { return IsBidIn(call, CLUBS) || IsBidIn(call, DIAMONDS); }

// Pass, Double and Redouble stand for the suits below the cheapest bid where a suit is shown.
int SuitOfCall(TCall call) {
  if (call == PASS) return CLUBS;
  if (call == DOUBLE) return DIAMONDS;
  if (call == REDOUBLE) return HEARTS;
  return StrainOf(call);
}

// Branches on partner's call, and within a branch the calls with a meaning of their own come
// before the general rule. A call that no branch claims ends as Plain.
CEngineCallInfo AnswerToHello(const ConvrespContext& c, TCall call) {
  const TCall p = c.m_call2;
  Desc d;
  if (p == B(2, CLUBS)) {
    // The 2D answer is recorded with an empty description: it carries code 139 but promises
    // nothing about diamonds. Code 139 is what leads to RebidAfterHelloAnswer on the next round.
    if (call == B(2, DIAMONDS)) return Record(call).Code(139).Description(168).Alert().Add(d);
    if (!IsBid(call) || IsMajorBid(call)) {
      // Pass, Double and Redouble have no level, so the level is looked at for bids alone. A major
      // at the two level shows seven cards; 3H or 3S stays plain.
      if (IsBid(call) && LevelOf(call) != 2) return Plain(call);
      const int s = SuitOfCall(call);
      return Record(call).Add(d.Show(s).LenMin(s, 7));
    }
    return Plain(call);
  }
  if (p == B(2, DIAMONDS)) {
    // Support for hearts is graded by level: 2H has at most 12 points, 3H has 11 to 14 and 4H has
    // 15 or more. A hand with 11 or 12 points therefore fits both 2H and 3H.
    if (call == B(2, HEARTS)) return Record(call).Code(139).Description(168).Alert().Add(d.Show(HEARTS).TpMax(12));
    if (call == PASS) return Record(call).Add(d.Show(DIAMONDS).LenMin(DIAMONDS, 7).LenMax(HEARTS, 2));
    if (call == B(2, SPADES)) return Record(call).Add(d.Show(SPADES).LenMin(SPADES, 7).LenMax(HEARTS, 2));
    if (call == B(3, HEARTS)) return Record(call).Code(3).Add(d.Show(HEARTS).LenMin(HEARTS, 3).Tp(11, 14));
    if (call == B(4, HEARTS)) return Record(call).Code(3).Add(d.Show(HEARTS).LenMin(HEARTS, 3).TpMin(15));
    if (IsNotrumpBid(call)) return Record(call).Code(8).Add(d.Show(NOTRUMP).LenMax(HEARTS, 2).HcpMin(10));
    // Reached by whatever the tests above left over, such as 3C or 3S, with six cards and 10
    // points. Notrump has already returned, so s is a real suit here.
    const int s = SuitOfCall(call);
    return Record(call).Code(2).Add(d.Show(s).LenMin(s, 6).TpMin(10));
  }
  if (p == B(2, HEARTS)) {
    if (call == PASS) return Record(call).Add(d.LenMin(HEARTS, 2));
    if (call == B(2, SPADES)) return Record(call).Code(4).Add(d.LenMin(SPADES, 2));
    if (call == k2NT) return Record(call).Code(8).Add(d.Show(NOTRUMP).LenMax(HEARTS, 2).LenMax(SPADES, 2).HcpMin(10));
    // The same strength steps as over 2D, but for both majors, since partner's 2H leaves either
    // one open for a raise.
    if (call == B(3, HEARTS) || call == B(3, SPADES)) return Record(call).Code(3).Add(d.Show(StrainOf(call)).LenMin(StrainOf(call), 3).Tp(11, 14));
    if (call == B(4, HEARTS) || call == B(4, SPADES)) return Record(call).Code(3).Add(d.Show(StrainOf(call)).LenMin(StrainOf(call), 3).TpMin(15));
    return Plain(call);
  }
  // Over 2NT the 3C answer takes code 139 and sets no length. The clubs and diamonds choice below
  // is shared with partner's own 3C, where Pass or 3D needs just two cards.
  if (p == k2NT && call == B(3, CLUBS)) return Record(call).Code(139).Description(168).Alert().Add(d.Show(CLUBS));
  if (p == k2NT || p == B(3, CLUBS)) {
    if (call == PASS) return Record(call).Add(d.LenMin(CLUBS, 2));
    if (call == B(3, DIAMONDS)) return Record(call).Code(4).Add(d.Show(DIAMONDS).LenMin(DIAMONDS, 2));
  }
  return Plain(call);
}

CEngineCallInfo RebidAfterHelloAnswer(const ConvrespContext& c, TCall call) {
  Desc d;
  if (c.m_call4 == B(2, CLUBS)) {
    if (call == PASS) return Record(call).Add(d.Show(DIAMONDS).LenMin(DIAMONDS, 6));
    if (call == B(2, HEARTS) || call == B(2, SPADES))
      return Record(call).Code(140).Description(169).Alert().Add(d.Show(StrainOf(call)).LenMin(StrainOf(call), 5));
    if (call == B(3, DIAMONDS)) return Record(call).Add(d.Show(DIAMONDS).LenMin(DIAMONDS, 6).TpMin(17));
  }
  if (c.m_call4 == B(2, DIAMONDS) && call == B(3, HEARTS)) return Record(call).Code(5).Add(d.Show(HEARTS).LenMin(HEARTS, 6).TpMin(17));
  return Plain(call);
}

CEngineCallInfo AnswerToHelloMajorAndMinor(const ConvrespContext& c, TCall call) {
  // Keeps the strain and the raises below from being worked out from a call that is not a suit
  // bid.
  if (!IsSuitBid(c.m_call2)) return Plain(call);
  const int major = StrainOf(c.m_call2);
  Desc d;
  // Denies three cards in partner's major and takes code 141, which leads to AnswerToMinorAsk on
  // the next round.
  if (call == k2NT) return Record(call).Code(141).Description(170).Alert().Add(d.LenMax(major, 2));
  if (call == PASS) return Record(call).Add(d.LenMin(major, 2));
  // Adding 16 keeps the strain and goes up one level, so over 2S this is 3S, and adding 32 gives
  // 4S. The point ranges meet at 14, which fits both raises.
  if (call == c.m_call2 + 16) return Record(call).Code(3).Add(d.LenMin(major, 3).Tp(11, 14));
  if (call == c.m_call2 + 32) return Record(call).Code(3).Add(d.LenMin(major, 3).TpMin(14));
  return Plain(call);
}

CEngineCallInfo AnswerToMinorAsk(TCall call) {
  if (call == B(3, CLUBS) || call == B(3, DIAMONDS)) return Record(call).Add(Desc().Show(StrainOf(call)).LenMin(StrainOf(call), 4));
  return Plain(call);
}

// Each block belongs to one call of partner's and falls through to Plain when my call has no entry
// there. Code 175 marks several of the answers and leads to RebidAfterRobinsonAnswer.
CEngineCallInfo AnswerToRobinson(const ConvrespContext& c, TCall call) {
  const TCall p = c.m_call2;
  Desc d;
  if (p == DOUBLE) {
    if (call == B(2, CLUBS)) return Record(call).Code(175).Description(214).Alert().Add(d.LenMin(CLUBS, 2).LenMin(DIAMONDS, 2));
    if (call == B(2, DIAMONDS)) return Record(call).Code(175).Description(215).Add(d.LenMin(HEARTS, 3).LenMin(SPADES, 3));
    if (call == B(2, HEARTS) || call == B(2, SPADES)) {
      const int s = StrainOf(call), other = s == HEARTS ? SPADES : HEARTS;
      return Record(call).Add(d.Show(s).LenMin(s, 5).LenMax(other, 3));
    }
  }
  if (p == B(2, CLUBS)) {
    if (call == B(2, HEARTS) || call == B(2, SPADES)) return Record(call).Description(17).Add(d.LenMin(StrainOf(call), 2));
    if (call == PASS) return Record(call).Add(d.Show(CLUBS).LenMin(CLUBS, 6).LenMax(HEARTS, 2).LenMax(SPADES, 2));
    if (call == B(2, DIAMONDS)) return Record(call).Add(d.Show(DIAMONDS).LenMin(DIAMONDS, 6).LenMax(HEARTS, 2).LenMax(SPADES, 2));
    if (call == k2NT) return Record(call).Code(175).Add(d.TpMin(11));
  }
  if (p == B(2, DIAMONDS)) {
    // The empty description is deliberate in effect: 2H over 2D takes code 175 but promises no
    // heart length.
    if (call == B(2, HEARTS)) return Record(call).Code(175).Description(215).Alert().Add(d);
    if (call == k2NT) return Record(call).Code(175).Add(d.LenMin(HEARTS, 3).LenMin(SPADES, 3).TpMin(13));
  }
  if (p == B(2, HEARTS) || p == B(2, SPADES)) {
    const int major = StrainOf(p);
    if (call == PASS) return Record(call).Add(d.LenMin(major, 2).TpMax(11));
    // Over partner's 2S this bid is no longer available, so partner's major is hearts here and the
    // limit of one heart denies a fit.
    if (call == B(2, SPADES)) return Record(call).Add(d.Show(SPADES).LenMin(SPADES, 6).LenMax(HEARTS, 1));
    if (call == k2NT) {
      // The copy is taken while d is still empty, because 2NT has two alternatives that must not
      // share limits: at most two cards in the major with no strength given, or three or more with
      // at least 11 points.
      Desc fit = d;
      return Record(call).Code(175).Description(216).Alert().Add(d.LenMax(major, 2)).Add(fit.LenMin(major, 3).TpMin(11));
    }
    if (call == B(3, CLUBS) || call == B(3, DIAMONDS))
      return Record(call).Add(d.Show(StrainOf(call)).LenMin(StrainOf(call), 6).LenMax(major, 1));
  }
  // The level separates the answers to 2NT. At the three level a suit needs two cards and no
  // strength, so 3D may be a doubleton; higher up it needs four cards and 10 points. Notrump gets
  // the points but no length.
  if (p == k2NT && IsBid(call)) {
    const int s = StrainOf(call);
    d.Show(s);
    if (LevelOf(call) == 3) {
      if (s != NOTRUMP) d.LenMin(s, 2);
      return Record(call).Add(d);
    }
    if (s != NOTRUMP) d.LenMin(s, 4);
    return Record(call).Add(d.TpMin(10));
  }
  return Plain(call);
}

// Reads the pair of my earlier call and partner's answer, and a pair or call without an entry is
// Plain. No new code is set, so these rebids do not lead on within this file.
CEngineCallInfo RebidAfterRobinsonAnswer(const ConvrespContext& c, TCall call) {
  const TCall mine = c.m_call4, p = c.m_call2;
  Desc d;
  if (mine == DOUBLE && p == B(2, CLUBS)) {
    // Pass and 2D split the minors without overlap: five clubs with at most four diamonds passes,
    // and the reverse bids 2D.
    if (call == PASS) return Record(call).Add(d.Show(CLUBS).LenMin(CLUBS, 5).LenMax(DIAMONDS, 4));
    if (call == B(2, DIAMONDS)) return Record(call).Add(d.Show(DIAMONDS).LenMin(DIAMONDS, 5).LenMax(CLUBS, 4));
  }
  if (mine == DOUBLE && p == B(2, DIAMONDS) && (call == B(2, HEARTS) || call == B(2, SPADES))) {
    const int s = StrainOf(call), other = s == HEARTS ? SPADES : HEARTS;
    return Record(call).Add(d.Show(s).LenMin(s, 4).LenMax(other, 3));
  }
  // Six replies to 2NT combine three shapes with two strengths. Hearts means longer hearts,
  // diamonds means longer spades and clubs means at least 5-5; the three level stops at 12 points
  // and the four level starts at 13. Five spades, four hearts and 14 points is therefore 4D.
  if (mine == B(2, CLUBS) && p == k2NT) {
    if (call == B(3, HEARTS)) return Record(call).Add(d.LenMin(HEARTS, 5).LenMax(SPADES, 4).TpMax(12));
    if (call == B(4, HEARTS)) return Record(call).Add(d.LenMin(HEARTS, 5).LenMax(SPADES, 4).TpMin(13));
    if (call == B(3, CLUBS)) return Record(call).Add(d.LenMin(HEARTS, 5).LenMin(SPADES, 5).TpMax(12));
    if (call == B(4, CLUBS)) return Record(call).Add(d.LenMin(HEARTS, 5).LenMin(SPADES, 5).TpMin(13));
    if (call == B(3, DIAMONDS)) return Record(call).Add(d.LenMin(SPADES, 5).LenMax(HEARTS, 4).TpMax(12));
    if (call == B(4, DIAMONDS)) return Record(call).Add(d.LenMin(SPADES, 5).LenMax(HEARTS, 4).TpMin(13));
  }
  if (mine == B(2, DIAMONDS) && p == B(2, HEARTS)) {
    if (call == PASS) return Record(call).Add(d.Show(HEARTS).LenMin(HEARTS, 6).LenMax(SPADES, 4));
    if (call == B(2, SPADES)) return Record(call).Add(d.Show(SPADES).LenMin(SPADES, 6).LenMax(HEARTS, 4));
  }
  if (mine == B(2, DIAMONDS) && p == k2NT && IsMajorBid(call) && (LevelOf(call) == 3 || LevelOf(call) == 4)) {
    const int s = StrainOf(call), other = s == HEARTS ? SPADES : HEARTS;
    d.Show(s).LenMin(s, 6).LenMax(other, 4);
    // Both arms work on the d filled in above, so the level changes the point range and nothing
    // else.
    return Record(call).Add(LevelOf(call) == 3 ? d.TpMax(12) : d.TpMin(13));
  }
  if ((mine == B(2, HEARTS) || mine == B(2, SPADES)) && (p == B(3, CLUBS) || p == B(3, DIAMONDS))) {
    if (IsSuitBid(call)) return Record(call).Add(d.Show(StrainOf(call)).LenMin(StrainOf(call), 4));
    if (IsNotrumpBid(call)) return Record(call).Add(d.Show(NOTRUMP));
  }
  return Plain(call);
}

// Partner's two suits of a Sandwich 1NT: the first and the last suit of exactly four shown.
CEngineCallInfo AnswerToSandwich(const ConvrespContext& c, TCall call) {
  int a = NO_SUIT, b = NO_SUIT;
  for (int s = CLUBS; s <= SPADES; ++s) {
    if (c.m_partnerLengths[s].min != 4) continue;
    (a == NO_SUIT ? a : b) = s;
  }
  // Without two such suits there is no pair to choose from, so the call gets no special meaning.
  if (a == NO_SUIT || b == NO_SUIT) return Plain(call);
  Desc d;
  // Passing denies three cards in both suits, and the high-card minimum is 10 rather than 8 when
  // the call just before mine was a double.
  if (call == PASS) return Record(call).Add(d.LenMax(a, 2).LenMax(b, 2).HcpMin(c.m_call1 == DOUBLE ? 10 : 8));
  if (!IsBid(call)) return Plain(call);
  const int s = StrainOf(call);
  if (s == a || s == b) {
    // In one of partner's suits the two level needs three cards and stops at 14 points, while a
    // higher level needs four cards and starts at 15.
    if (LevelOf(call) == 2) return Record(call).Code(4).Description(17).Add(d.Show(s).LenMin(s, 3).TpMax(14));
    return Record(call).Add(d.Show(s).LenMin(s, 4).TpMin(15));
  }
  return Record(call).Add(d.Show(s));
}

CEngineCallInfo AnswerToTwoSuited(TCall call) {
  // Code 147 turns notrump into a question, which AnswerToUnknownSuitAsk describes from the other
  // side of the table. It sets no lengths or points.
  if (IsNotrumpBid(call)) return Record(call).Code(147).Description(180).Forcing().Alert().Add(Desc());
  if (call == PASS || IsSuitBid(call)) {
    // Of the calls without a strain, Pass alone gets here, and it counts as clubs with two cards.
    const int s = SuitOfCall(call);
    return Record(call).Code(4).Description(17).Add(Desc().Show(s).LenMin(s, 2));
  }
  return Plain(call);
}

CEngineCallInfo AnswerToUnknownSuitAsk(TCall call) {
  if (call == PASS) return Record(call).Add(Desc().Show(CLUBS).LenMin(CLUBS, 5));
  if (IsSuitBid(call)) return Record(call).Add(Desc().Show(StrainOf(call)).LenMin(StrainOf(call), 5));
  if (IsNotrumpBid(call)) return Record(call).Add(Desc().Show(NOTRUMP));
  return Plain(call);
}

// A notrump answer after our defence to their Flannery 2D: the lengths left beside partner's.
Desc NotrumpLengths(const ConvrespContext& c) {
  Desc d;
  for (int s = CLUBS; s <= SPADES; ++s) {
    const int pmin = c.m_partnerLengths[s].min;
    const bool major = s == HEARTS || s == SPADES;
    const int limit = major ? 2 : 3, total = major ? 8 : 9;
    // Two cards is the floor in each suit, and the ceiling depends on partner's minimum. With two
    // hearts from partner it is 8 - 2 = 6, with three it is 5; in a minor, three from partner
    // gives 9 - 3 = 6 and four gives 5.
    d.Len(s, 2, pmin <= limit ? total - pmin : 5);
  }
  return d;
}

CEngineCallInfo AnswerToFlanneryDefence(const ConvrespContext& c, TCall call) {
  const TCall p = c.m_call2;
  Desc d;
  // Redouble, heart bids and 4NT mean the same whatever partner did, so they are settled before
  // partner's call is looked at. 4NT must come before the notrump branch further down, which would
  // otherwise record it as a natural bid with code 8 instead of 14.
  if (call == REDOUBLE || IsBidIn(call, HEARTS)) return Record(call).GameForcing().Add(d.TpMin(13));
  if (call == B(4, NOTRUMP)) return Record(call).Code(14).Description(27).Add(d.TpMin(19));
  // This block returns for each call that reaches it, so the notrump rule below does not apply
  // over 3D: here 3NT asks for 17 points with 16 in high cards, not 13.
  if (p == B(3, DIAMONDS)) {
    // Double counts as a diamond raise here, with the same four-card support as a diamond bid.
    if (call == DOUBLE || IsBidIn(call, DIAMONDS)) return Record(call).Code(3).Add(d.Show(DIAMONDS).LenMin(DIAMONDS, 4));
    if (call == k3NT)
      return Record(call).Code(8).Add(
          d.Show(NOTRUMP).TpMin(17).HcpMin(16).Len(DIAMONDS, 2, 3).Len(CLUBS, 2, 5).Len(HEARTS, 2, 5).Len(SPADES, 2, 5));
    if (call == PASS) return Record(call).Add(d.Show(CLUBS).LenMax(DIAMONDS, 3));
    const int s = StrainOf(call);
    d.Show(s);
    if (s != NOTRUMP) d.LenMin(s, 5);
    return Record(call).Code(2).Forcing().Add(d.TpMin(17).LenMax(DIAMONDS, 3));
  }
  if (IsNotrumpBid(call)) {
    // Replaces d with the lengths worked out from partner's hand. 2NT then adds 10 to 12 points
    // and 3NT 13 or more, while a higher notrump bid that reaches this point gets no range.
    d = NotrumpLengths(c);
    d.Show(NOTRUMP);
    if (LevelOf(call) == 2) d.Hcp(10, 12).Tp(10, 12);
    if (LevelOf(call) == 3) d.HcpMin(13).TpMin(13);
    return Record(call).Code(8).Add(d);
  }
  if (p == DOUBLE) {
    if (call == PASS) return Record(call).Add(d.TpMax(10));
    if (call == B(3, DIAMONDS)) return Record(call).Code(3).Add(d.Show(DIAMONDS).LenMin(DIAMONDS, 3).Tp(10, 12));
    if (call == B(3, SPADES)) {
      // The jump to 3S is a splinter only if our side plays splinters. Otherwise it must return
      // here, or the general rule below would read it as five spades and 10 points.
      if (!c.Ours().mSplintersIsOn()) return Plain(call);
      return Record(call).Code(50).Description(52).GameForcing().Alert().Add(d.LenMin(DIAMONDS, 4).LenMax(SPADES, 1).TpMin(13));
    }
    if (call == B(5, DIAMONDS)) return Record(call).Code(3).Add(d.Show(DIAMONDS).LenMin(DIAMONDS, 4).TpMin(13));
    if (call == DOUBLE) return Record(call).Code(2).Add(d.Show(DIAMONDS).LenMin(DIAMONDS, 5).TpMin(10));
    // 3D, 3S and 5D returned above, so this covers bids such as 2S and 3C, and also 4D, with five
    // cards and 10 points.
    const int s = SuitOfCall(call);
    return Record(call).Code(2).Add(d.Show(s).LenMin(s, 5).TpMin(10));
  }
  if (p == B(2, HEARTS) && IsBidIn(call, SPADES)) {
    // Four spades are promised at each level and the level gives the strength: 2S up to 9 points,
    // 3S 10 to 12, 4S 13 or more.
    d.Show(SPADES).LenMin(SPADES, 4);
    if (LevelOf(call) == 2) d.TpMax(9);
    if (LevelOf(call) == 3) d.Tp(10, 12);
    if (LevelOf(call) == 4) d.TpMin(13);
    return Record(call).Add(d);
  }
  if (p == B(2, HEARTS) || p == B(2, SPADES)) {
    if (call == PASS) return Record(call).Add(d.Show(CLUBS).LenMin(CLUBS, 3));
    if (call == DOUBLE) return Record(call).Add(d.Show(DIAMONDS).LenMin(DIAMONDS, 3));
    if (IsMinorBid(call)) {
      const int s = StrainOf(call), level = LevelOf(call);
      // Length and points rise with the level: 3C has three cards and at most 9 points, 4C four
      // cards and 10 to 12, 5C four cards and 13 or more.
      d.Show(s).LenMin(s, level < 4 ? 3 : 4);
      if (level == 3) d.TpMax(9);
      if (level == 4) d.Tp(10, 12);
      if (level == 5) d.TpMin(13);
      return Record(call).Add(d);
    }
    if (p == B(2, SPADES) && IsBidIn(call, SPADES)) return Record(call).Add(d.Show(SPADES));
  }
  if (p == B(3, CLUBS)) {
    if (call == PASS) return Record(call).Add(d.TpMax(12));
    if (call == B(4, CLUBS)) return Record(call).Code(3).Add(d.Show(CLUBS).LenMin(CLUBS, 4).Tp(11, 12));
    if (call == B(5, CLUBS)) return Record(call).Code(3).Add(d.Show(CLUBS).LenMin(CLUBS, 3).TpMin(13));
    if (call == B(3, DIAMONDS)) return Record(call).Code(2).GameForcing().Add(d.Show(DIAMONDS).LenMin(DIAMONDS, 5).TpMin(13));
    if (call == B(3, SPADES)) return Record(call).GameForcing().Add(d.Show(SPADES).LenMin(SPADES, 4).TpMin(13));
    // The calls left over after 3C promise 13 points and no suit, which fits with Pass stopping at
    // 12.
    return Record(call).Add(d.TpMin(13));
  }
  return Plain(call);
}

}  // namespace

// The code of partner's last call picks the reader, and the codes set in this file link the
// rounds: 138 is answered with 139, the rebid takes 140, the 2NT question over that takes 141, and
// 146 leads to 147 in the same way. The default does no check of its own: a code without a case
// here is read as an answer in the Flannery defence, so a new convention needs its own case.
CEngineCallInfo AfterDefensiveTwoSuited(const ConvrespContext& c, TCall call) {
  switch (c.m_code2) {
    case 138: return AnswerToHello(c, call);
    case 139: return RebidAfterHelloAnswer(c, call);
    case 140: return AnswerToHelloMajorAndMinor(c, call);
    case 141: return AnswerToMinorAsk(call);
    case 174: return AnswerToRobinson(c, call);
    case 175: return RebidAfterRobinsonAnswer(c, call);
    case 129: return AnswerToSandwich(c, call);
    case 146: return AnswerToTwoSuited(call);
    case 147: return AnswerToUnknownSuitAsk(call);
    default: return AnswerToFlanneryDefence(c, call);
  }
}

}  // namespace convresp
