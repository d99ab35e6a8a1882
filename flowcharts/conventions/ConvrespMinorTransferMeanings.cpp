// What the calls after a minor-suit transfer over 1NT show: the completion or the
// super-acceptance, and the transferring responder's next call.

#include "flowcharts/conventions/ConvrespMeanings.h"

namespace convresp {
namespace {

// Forum D: the responder shows shape or the second suit, game forcing from 25 points together.
CEngineCallInfo ForumDRebid(const ConvrespContext& c, TCall call, int t) {
  // The transfer made earlier fixes the long minor: 2S means clubs, 2NT or 3C diamonds.
  const bool clubsTransfer = c.m_call4 == B(2, SPADES);
  const bool diamondsTransfer = c.m_call4 == B(2, NOTRUMP) || c.m_call4 == B(3, CLUBS);
  Desc d;
  if (call == B(3, HEARTS) || call == B(3, SPADES)) {
    const int s = StrainOf(call), other = s == HEARTS ? SPADES : HEARTS;
    return Record(call).Description(177).GameForcing().Alert().Add(d.LenIs(s, 3).LenMax(other, 1).TpMin(25 - t));
  }
  if (call == B(3, NOTRUMP))
    return Record(call).Description(177).Alert().Add(d.LenIs(HEARTS, 3).LenIs(SPADES, 3).TpMin(25 - t));
  // Tested before the four- and five-level raises below, so that 4D after a club transfer is read
  // as a second suit and not as a raise.
  if (clubsTransfer && (call == DOUBLE || IsBidIn(call, DIAMONDS)))
    return Record(call).Code(2).GameForcing().Add(d.Show(DIAMONDS).LenMin(DIAMONDS, 5).TpMin(25 - t));
  if (c.m_call4 == B(3, CLUBS) && call == PASS)
    return Record(call).Code(2).GameForcing().Add(d.Show(CLUBS).LenMin(CLUBS, 5).TpMin(25 - t));
  if (diamondsTransfer && IsBidIn(call, CLUBS))
    return Record(call).Code(2).GameForcing().Add(d.Show(CLUBS).LenMin(CLUBS, 5).TpMin(25 - t));
  if (call == B(4, CLUBS) || call == B(4, DIAMONDS))
    return Record(call).Add(d.Show(StrainOf(call)).LenMax(HEARTS, 2).LenMax(SPADES, 2).Tp(24 - t, 25 - t));
  // Dividing by 16 gives the level of the bid.
  if (IsBid(call) && call / 16 == 5)
    return Record(call).Add(d.Show(StrainOf(call)).LenMax(HEARTS, 2).LenMax(SPADES, 2).TpMin(26 - t));
  return Plain(call);
}

}  // namespace

CEngineCallInfo AnswerToMinorTransfer(const ConvrespContext& c, TCall call) {
  if (c.m_code2 == 145) {
    // Code 137 is also that of an ordinary completion, so the next call is read in the same way.
    if (call == B(2, DIAMONDS)) return Record(call).Code(137).Description(166).Alert().Add(Desc());
    return Plain(call);
  }
  const int n = c.Ours().mOneNTMinHCP();
  const bool super = c.Ours().mOneNTMinorResponsesIsMinorSuitTransfersWithSuperacceptance();
  const bool clubs = c.m_call2 == B(2, SPADES);
  const int suit = clubs ? CLUBS : DIAMONDS;
  // The super-acceptance is the step between transfer and completion: 2NT over 2S, 3C over 2NT.
  const TCall superAccept = clubs ? B(2, NOTRUMP) : B(3, CLUBS);
  const TCall completion = clubs ? B(3, CLUBS) : B(3, DIAMONDS);
  Desc d;
  if (call == superAccept)
    return Record(call).Code(136).Description(165).Alert().Add(d.HcpMin(n + 1).TpMin(n + 2).LenMin(suit, 3));
  if (call == completion) {
    // Where super-acceptances are played, completing the transfer limits the suit to four cards;
    // otherwise it says nothing about length.
    if (super) d.LenMax(suit, 4);
    return Record(call).Code(137).Description(166).Add(d);
  }
  return Plain(call);
}

CEngineCallInfo RebidAfterMinorTransfer(const ConvrespContext& c, TCall call) {
  // All limits below are partnership totals less this minimum. With 15 shown, passing is at most
  // 9, four of the minor 9 to 10, five of a minor 11 up and a slam try 16 up.
  const int t = c.m_partnerTp.min;
  if (c.Ours().BiddingSystemIsForumD()) return ForumDRebid(c, call, t);
  Desc d;
  if (call == PASS) return Record(call).Add(d.TpMax(24 - t));
  // After a super-acceptance the responder must still bid the long minor to sign off, so 3C over
  // 2NT, or 3D over 3C, is as weak as a pass.
  if (call == B(3, CLUBS) && c.m_code2 == 136) return Record(call).Add(d.TpMax(24 - t));
  if (call == B(3, DIAMONDS) && c.m_code2 == 136 && c.m_call2 == B(3, CLUBS)) return Record(call).Add(d.TpMax(24 - t));
  if (call == B(3, NOTRUMP)) {
    d.Show(NOTRUMP).HcpMin(25 - t).TpMax(32 - t);
    // Bidding 3NT rules out a void in any suit.
    for (int s = CLUBS; s <= SPADES; ++s) d.LenMin(s, 1);
    return Record(call).Add(d);
  }
  if (call == B(4, CLUBS) && c.m_call4 == B(2, SPADES)) return Record(call).Add(d.Tp(24 - t, 25 - t));
  if (call == B(4, DIAMONDS) && (c.m_call4 == B(3, CLUBS) || c.m_call4 == B(2, NOTRUMP)))
    return Record(call).Add(d.Tp(24 - t, 25 - t));
  // Must come before the suit bids at the end, which would read five of a minor as a slam try.
  if (call == B(5, CLUBS) || call == B(5, DIAMONDS)) return Record(call).Add(d.Show(StrainOf(call)).TpMin(26 - t));
  // Code 14 has partner's next call read as an answer to Blackwood.
  if (call == B(4, NOTRUMP)) return Record(call).Code(14).Description(27).Forcing().Add(d.TpMin(31 - t));
  // Leaves before the suit is marked, since a call without a suit has no entry to set there.
  if (!IsBid(call) || StrainOf(call) == NOTRUMP) return Record(call).Forcing().Add(d.TpMin(31 - t));
  d.m.m_SRC[StrainOf(call)] = TRI_YES;
  return Record(call).Code(52).Description(66).Forcing().Add(d.TpMin(31 - t));
}

}  // namespace convresp
