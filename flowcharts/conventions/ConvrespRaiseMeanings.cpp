// What the calls after Reverse Drury and its help-suit game try, after a splinter rebid, and
// after a passed partner's two-suited 4NT show; and the answers in the Meckwell defence to the
// opponents' 1NT.

#include "flowcharts/conventions/ConvrespMeanings.h"

namespace convresp {
namespace {

// Turns one call after each of these conventions into a Record, which holds the limits on the
// hand, any alert or forcing flag and often a code. AfterRaiseConventions and AnswerToMeckwell
// pick the reader by c.m_code2, so the code set on one call decides how partner's next call is
// read: 215 leads to the help-suit answers, 237 to the relay answers, 239 to the major preference.
// In m_callN, N counts calls back, so m_call2 is partner's last call and m_call4 my own before it.
// Each Add puts in one more alternative hand.
constexpr TCall k4NT = B(4, NOTRUMP);

// The caller has checked that m_call4 is a suit bid, so o is a real suit here. Slower is stronger:
// three of o starts at 19 points, while the jump to four stops at 18.
CEngineCallInfo AnswerToReverseDrury(const ConvrespContext& c, TCall call) {
  const int o = StrainOf(c.m_call4);
  Desc d;
  // Tested ahead of the general suit branch, which would otherwise read 2D as a help-suit try.
  if (call == B(2, DIAMONDS)) return Record(call).Alert().Forcing().Description(30).Add(d.Tp(14, 15));
  if (call == B(2, o)) return Record(call).Description(31).Add(d.HcpMax(12).TpMax(13));
  if (call == B(3, o)) return Record(call).Code(225).Description(252).Add(d.HcpMin(17).TpMin(19));
  if (call == B(4, o)) return Record(call).Add(d.Tp(15, 18));
  if (call == k4NT) return Record(call).Code(14).Description(27).Add(d.TpMin(20));
  if (IsSuitBid(call)) {
    const int s = StrainOf(call);
    return Record(call).Forcing().Code(215).Description(184).Add(d.Tp(14, 15).LenMin(s, 3).Show(s).SHcpMax(s, 4));
  }
  return Plain(call);
}

// The limits are set against what my earlier calls have shown. With 10 to 12 points shown, three
// of o now means at most 11 and four of o at least 11.
CEngineCallInfo AnswerToHelpSuitTry(const ConvrespContext& c, TCall call) {
  if (!IsSuitBid(c.m_call6) || !IsSuitBid(c.m_call2)) return Plain(call);
  const int o = StrainOf(c.m_call6), g = StrainOf(c.m_call2);
  Desc d;
  if (call == B(3, o)) {
    // Refusing still promises three cards in the try suit, but neither its ace nor its king.
    d.TpMax(c.m_myShownTp.max - 1).HcpMax(c.m_myShownHcp.max - 1).LenMin(g, 3);
    d.m.m_King[g] = TRI_NO;
    d.m.m_Ace[g] = TRI_NO;
    return Record(call).Add(d);
  }
  if (call == B(4, o)) return Record(call).Add(d.TpMin(c.m_myShownTp.min + 1).HcpMin(c.m_myShownHcp.min + 1));
  return Plain(call);
}

// Serves two rounds. Under code 221 a suit bid shows three cards and is marked 222; under 222 the
// other partner judges that suit, passing with five or more and bidding on below the six level
// with three or fewer.
CEngineCallInfo AnswerToPreference(const ConvrespContext& c, TCall call) {
  Desc d;
  if (c.m_code2 == 221) {
    if (!IsSuitBid(call)) return Plain(call);
    return Record(call).Description(17).Code(222).Add(d.LenMin(StrainOf(call), 3).Show(StrainOf(call)));
  }
  if (call == PASS) return IsSuitBid(c.m_call2) ? Record(call).Add(d.LenMin(StrainOf(c.m_call2), 5)) : Plain(call);
  if (IsBid(call) && LevelOf(call) < 6) return IsSuitBid(c.m_call2) ? Record(call).Add(d.LenMax(StrainOf(c.m_call2), 3)) : Plain(call);
  // Only bids from the six level up get this far, as the line above returns for each lower one.
  if (IsSuitBid(call)) return Record(call).Add(d.TpMin(16).LenMin(StrainOf(call), 5));
  return Plain(call);
}

// After partner's splinter rebid: B is the least strength that looks for slam.
CEngineCallInfo AnswerToSplinterRebid(const ConvrespContext& c, TCall call) {
  if (!IsSuitBid(c.m_call2) || !IsSuitBid(c.m_call4)) return Plain(call);
  const int x = StrainOf(c.m_call2), r = StrainOf(c.m_call4);
  const int t = c.m_myShownTp.min, tMax = c.m_myShownTp.max;
  // Shown points of 11 to 17 give 14 here, and the range counts as wide; 11 to 14 give 13, because
  // 14 would be the very top of the range.
  const int least = t + 3 < tMax ? t + 3 : t + 2;
  const bool wide = tMax >= t + 6;
  // The hand that holds no wasted values in partner's short suit, and the stronger hand that may.
  const auto noWaste = [x](Desc d) {
    d.SHcpMax(x, 3).m.m_Ace[x] = TRI_NO;
    return d;
  };
  // A wide range proves the stronger hand by points alone, 16 or more when 11 to 17 was shown. A
  // narrow one has no room for that, so the ace of the short suit stands in for it.
  const auto extra = [&](Desc d) {
    if (wide) {
      d.TpMin(t + 5);
    } else {
      d.SHcpMax(x, 5).m.m_Ace[x] = TRI_YES;
    }
    return d;
  };
  Desc d;
  d.TpMin(least);
  if (call == k4NT) return Record(call).Code(14).Description(27).Add(noWaste(d)).Add(extra(d));
  if (call == B(4, r)) return Record(call).Code(224).Add(Desc().TpMax(t + 2));
  if (!IsBid(call)) return Record(call).Code(224).Add(Desc());
  if (StrainOf(call) == NOTRUMP || StrainOf(call) == r) return Record(call).Code(224).Add(d);
  const int s = StrainOf(call);
  // Both copies start from d and keep its least strength. Crossing the two kinds of control with
  // the two kinds of hand gives the four alternatives added below.
  Desc first = d, second = d;
  first.m.m_FRC[s] = TRI_YES;
  second.m.m_FRC[s] = TRI_NO;
  second.m.m_SRC[s] = TRI_YES;
  return Record(call).Code(224).Description(66).Add(noWaste(first)).Add(noWaste(second)).Add(extra(first)).Add(extra(second));
}

CEngineCallInfo AfterMySplinterRebid(const ConvrespContext& c, TCall call) {
  if (call == k4NT) return Record(call).Code(14).Description(27).Add(Desc());
  if (!IsBid(call)) return Plain(call);
  int fit = NO_SUIT;
  // Spades replace hearts if both majors have reached eight combined cards, since the loop keeps
  // the last match.
  for (int s = HEARTS; s <= SPADES; ++s)
    if (c.m_combinedShownLengths[s].min >= 8) fit = s;
  if (fit != NO_SUIT && (call == B(4, fit) || call == B(5, fit))) return Plain(call, 224);
  return Plain(call);
}

// The Meckwell defence to 1NT.
CEngineCallInfo AnswerToMeckwellDouble(TCall call) {
  Desc d;
  // Code 237 sends the doubler's next call to AnswerToMeckwellRelay.
  if (call == B(2, CLUBS)) return Record(call).Alert().Code(237).Description(275).Add(d);
  if (call == PASS) return Record(call).Description(8).Add(d.HcpMin(10));
  if (IsSuitBid(call)) {
    const int s = StrainOf(call);
    return Record(call).Add(d.Show(s).LenMin(s, 6).HonMin(s, 3).SHcpMin(s, 3));
  }
  return Record(call);
}

// Partner's 2C says nothing about clubs, so a pass has to show six of them. With both majors the
// doubler bids 2H, and code 239 then asks for a preference.
CEngineCallInfo AnswerToMeckwellRelay(TCall call) {
  Desc d;
  if (call == PASS) return Record(call).Alert().Description(276).Add(d.LenMin(CLUBS, 6).Show(CLUBS));
  if (call == B(2, DIAMONDS)) return Record(call).Description(277).Add(d.LenMin(DIAMONDS, 6).Show(DIAMONDS));
  if (call == B(2, HEARTS))
    return Record(call).Alert().Code(239).Description(76).Add(d.LenMin(HEARTS, 4).LenMin(SPADES, 4).Show(HEARTS).Show(SPADES));
  if (call == B(2, NOTRUMP)) return Record(call).Add(d.HcpMin(19));
  return Record(call);
}

// The preference between partner's majors: two or three cards, or four in a weak hand.
CEngineCallInfo MajorPreference(TCall call, int mine, int other) {
  Desc d;
  d.Show(mine);
  // The Desc calls change the object itself, so the later alternatives start from this untouched
  // copy and not from the limits put on d for the first.
  const Desc base = d;
  return Record(call).Add(d.LenIs(mine, 2).LenMax(other, 2)).Add(Desc(base).LenIs(mine, 3).LenMax(other, 3))
      .Add(Desc(base).LenMin(mine, 4).LenMax(other, 4).TpMax(9));
}

// Pass chooses hearts because code 239 sits on partner's 2H.
CEngineCallInfo AnswerToMeckwellMajors(TCall call) {
  if (call == PASS) return MajorPreference(call, HEARTS, SPADES);
  if (call == B(2, SPADES)) return MajorPreference(call, SPADES, HEARTS);
  Desc d;
  if (call == B(3, HEARTS) || call == B(3, SPADES)) return Record(call).Add(d.Show(StrainOf(call)).LenMin(StrainOf(call), 4).Tp(10, 12));
  if (call == B(4, HEARTS) || call == B(4, SPADES)) return Record(call).Add(d.Show(StrainOf(call)).LenMin(StrainOf(call), 4).TpMin(13));
  return Record(call);
}

CEngineCallInfo AnswerToMeckwellMinorAndMajor(const ConvrespContext& c, TCall call) {
  if (!IsSuitBid(c.m_call2)) return Plain(call);
  const int m = StrainOf(c.m_call2);
  Desc d;
  if (call == PASS) {
    Desc hearts, spades;
    // With only two cards in m, pass means there was nothing better to bid: no three hearts, and
    // not the six spades that 2S would show.
    hearts.Show(m).LenIs(m, 2).LenMax(HEARTS, 2).LenMax(SPADES, 5);
    spades.Show(m).LenIs(m, 2).LenMax(SPADES, 2);
    // Over clubs, 2D was also available with six diamonds, so a pass limits that suit to five.
    if (m == CLUBS) {
      hearts.LenMax(DIAMONDS, 5);
      spades.LenMax(DIAMONDS, 5);
    }
    return Record(call).Add(d.Show(m).LenMin(m, 3).TpMax(10)).Add(hearts).Add(spades);
  }
  // Three cards in each major let partner name the right one; code 238 takes the reply to
  // AnswerToMeckwellPassOrCorrect.
  if (call == B(2, HEARTS)) return Record(call).Alert().Code(238).Description(214).Add(d.LenMin(HEARTS, 3).LenMin(SPADES, 3).LenMax(m, 2));
  if (call == B(2, DIAMONDS) || call == B(2, SPADES)) {
    const int s = StrainOf(call);
    d.Show(s).LenMin(s, 6).LenMax(m, 2).TpMin(6);
    if (s == SPADES) d.LenMax(HEARTS, 2);
    return Record(call).Add(d);
  }
  if (IsBidIn(call, m)) return Record(call).Add(d.LenMin(m, 3).Show(m).TpMin(11));
  return Record(call);
}

CEngineCallInfo AnswerToMeckwellPassOrCorrect(TCall call) {
  Desc d;
  if (call == PASS) return Record(call).Add(d.LenMin(HEARTS, 4).Show(HEARTS));
  if (call == B(2, SPADES)) return Record(call).Add(d.LenMin(SPADES, 4).Show(SPADES));
  if (IsSuitBid(call)) return Record(call).Add(d.TpMin(15).LenMin(StrainOf(call), 5).Show(StrainOf(call)));
  return Record(call);
}

}  // namespace

// The default takes every code without a case, so a new convention needs its own case or it is
// read as a call after my splinter rebid.
CEngineCallInfo AfterRaiseConventions(const ConvrespContext& c, TCall call) {
  switch (c.m_code2) {
    case 214: return IsSuitBid(c.m_call4) ? AnswerToReverseDrury(c, call) : Plain(call);
    case 215: return AnswerToHelpSuitTry(c, call);
    case 221:
    case 222: return AnswerToPreference(c, call);
    case 223: return AnswerToSplinterRebid(c, call);
    default: return AfterMySplinterRebid(c, call);
  }
}

CEngineCallInfo AnswerToMeckwell(const ConvrespContext& c, TCall call) {
  switch (c.m_code2) {
    case 234: return AnswerToMeckwellDouble(call);
    case 237: return AnswerToMeckwellRelay(call);
    case 239: return AnswerToMeckwellMajors(call);
    case 240: return AnswerToMeckwellMinorAndMajor(c, call);
    case 238: return AnswerToMeckwellPassOrCorrect(call);
    default:
      if (IsBidIn(call, CLUBS)) return Record(call).Description(17).Add(Desc().LenMin(CLUBS, 3).Show(CLUBS));
      return Record(call);
  }
}

}  // namespace convresp
