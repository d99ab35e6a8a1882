// What the calls after Smolen and after minor-suit Stayman show.

#include "flowcharts/conventions/ConvrespMeanings.h"

namespace convresp {
namespace {

// Turns a call in these auctions into a record of the strength and shape it promises. The
// functions compare the call with the bids they know and return at the first match, so the order
// of the tests counts. Point limits are partnership totals less partner's shown minimum, and
// m_call2 (partner's last call) and m_call4 (the bidder's own earlier one) select the branch. The
// engine code put on a record decides which function reads the next call.
bool IsMinorBid(TCall call, int level) { return call == B(level, CLUBS) || call == B(level, DIAMONDS); }
bool IsMajorBid(TCall call, int level) { return call == B(level, HEARTS) || call == B(level, SPADES); }
int SuitOf(TCall call) { return StrainOf(call); }

// A splinter: the bid's suit short, both minors long.
CEngineCallInfo Splinter(TCall call, int minTp) {
  Desc d;
  d.LenMax(SuitOf(call), 1).LenMin(DIAMONDS, 5).LenMin(CLUBS, 5);
  // Zero stands for no floor, so the point minimum is left unset.
  if (minTp) d.TpMin(minTp);
  return Record(call).Code(50).Description(52).Add(d);
}

}  // namespace

CEngineCallInfo AnswerToSmolen(const ConvrespContext& c, TCall call) {
  // Code 59 is the opener answering; otherwise the Smolen bidder's next call is read.
  if (c.m_code2 == 59) {
    if (IsMajorBid(call, 4)) return Record(call).Code(3).Add(Desc().Show(SuitOf(call)).LenMin(SuitOf(call), 3));
    if (call == B(3, NOTRUMP)) {
      // Smolen bids the shorter major, so 3H shows long spades and 3S long hearts; 3NT denies
      // three cards in the long one.
      const int shown = c.m_call2 == B(3, HEARTS) ? SPADES : HEARTS;
      return Record(call).Code(60).Description(67).Add(Desc().Show(NOTRUMP).LenMax(shown, 2));
    }
    return Plain(call);
  }
  const int ph = c.m_partnerHcp.min;
  if (call == PASS) return Record(call).Add(Desc().LenMax(c.m_call4 == B(3, HEARTS) ? SPADES : HEARTS, 5));
  if (call == B(4, DIAMONDS) || call == B(4, HEARTS)) {
    // Both bids are transfers to the next strain up: 4D shows six hearts, 4H six spades.
    const int above = SuitOf(call) + 1;
    return Record(call).Code(61).Add(Desc().Show(above).LenMin(above, 6));
  }
  // The bands do not rise with the bids: 4NT is 31 to 32 together, 6NT 33 to 34, 5NT 35 to 36 and
  // 7NT 37 up. With 15 shown by partner, 4NT promises 16 to 17.
  if (call == B(4, NOTRUMP)) return Record(call).Code(8).Add(Desc().Hcp(31 - ph, 32 - ph));
  if (call == B(5, NOTRUMP)) return Record(call).Code(8).Add(Desc().Hcp(35 - ph, 36 - ph));
  if (call == B(6, NOTRUMP)) return Record(call).Code(8).Add(Desc().Hcp(33 - ph, 34 - ph));
  if (call == B(7, NOTRUMP)) return Record(call).Code(8).Add(Desc().HcpMin(37 - ph));
  if (IsBid(call) && SuitOf(call) == NOTRUMP) return Plain(call, 8);
  return Plain(call);
}

CEngineCallInfo AnswerToMinorStayman(const ConvrespContext& c, TCall call) {
  // With a 1NT minimum of 15, three of a minor is at most 16 total points and four of a minor at
  // least 17.
  const int n = c.Ours().mOneNTMinHCP(), pt = c.m_partnerTp.min;
  Record r(call);
  Desc d;
  if (c.m_call2 == B(2, SPADES)) {
    r.Code(63).Description(68);
    if (call == B(2, NOTRUMP)) return r.Add(d.Show(NOTRUMP));
    if (IsMinorBid(call, 3)) return r.Add(d.Show(SuitOf(call)).LenMin(SuitOf(call), 4).TpMax(n + 1));
    if (IsMajorBid(call, 3)) return r.GameForcing().Add(d.HcpMin(n + 1).Show(SuitOf(call)));
    if (call == B(3, NOTRUMP)) return r.Add(d.HcpMin(n + 1).Show(NOTRUMP));
    if (IsMinorBid(call, 4)) return r.Add(d.Show(SuitOf(call)).LenMin(SuitOf(call), 4).TpMin(n + 2));
    return Plain(call);
  }
  if (call == B(3, NOTRUMP)) return r.Code(8).Add(d.Show(NOTRUMP));
  // The asker's minimum is known here, so passing 3NT needs 32 points together.
  if (IsMinorBid(call, 4)) return r.Code(3).Add(d.Show(SuitOf(call)).LenMin(SuitOf(call), 4).TpMin(32 - pt));
  return Plain(call);
}

CEngineCallInfo RebidAfterMinorStayman(const ConvrespContext& c, TCall call) {
  const int pt = c.m_partnerTp.min, ph = c.m_partnerHcp.min;
  Record r(call);
  Desc d;
  // High notrump bids mean the same after any answer, so they are read before the answer is looked
  // at.
  if (call == B(5, NOTRUMP)) return r.Code(8).Add(d.Show(NOTRUMP).HcpMin(35 - ph));
  if (call == B(6, NOTRUMP)) return r.Code(8).Add(d.Show(NOTRUMP).HcpMin(33 - ph));
  if (call == B(7, NOTRUMP)) return r.Code(8).Add(d.Show(NOTRUMP).HcpMin(37 - ph));
  const TCall answer = c.m_call2;
  const auto suit = [&](int code, int length, int minTp) {
    d.Show(SuitOf(call)).LenMin(SuitOf(call), length);
    if (minTp) d.TpMin(minTp);
    return CEngineCallInfo(r.Code(code).Add(d));
  };
  const auto notrump = [&](int minHcp) {
    d.Show(NOTRUMP);
    if (minHcp) d.HcpMin(minHcp);
    return CEngineCallInfo(r.Code(8).Add(d));
  };
  bool listedAnswer = true;
  if (answer == B(2, NOTRUMP)) {
    // Code 64 sends the opener's next call to PreferenceAfterMinorStayman.
    if (call == B(3, CLUBS)) return r.Code(64).Description(65).Add(d.LenMin(DIAMONDS, 5).LenMin(CLUBS, 5));
    if (IsMajorBid(call, 3)) return Splinter(call, 32 - pt);
    if (call == B(3, NOTRUMP)) return notrump(25 - ph);
    if (IsMinorBid(call, 4)) return suit(2, 5, 32 - pt);
  } else if (answer == B(3, CLUBS) || answer == B(3, DIAMONDS)) {
    // The opener has already shown a minor, so shortness is enough without five cards in both, and
    // the floor is 31 rather than 32.
    if (IsMajorBid(call, 3)) return Record(call).Code(50).Description(52).Add(d.LenMax(SuitOf(call), 1).TpMin(31 - pt));
    if (call == B(3, NOTRUMP)) return notrump(25 - ph);
    // Adding 16 raises one level in the same strain: over 3C, 4C needs 27 points together and, by
    // the next test, 5C needs 28.
    if (call == answer + 16) return r.Code(3).Add(d.Show(SuitOf(call)).TpMin(27 - pt));
    if (call == answer + 32) return r.Code(3).Add(d.Show(SuitOf(call)).TpMin(28 - pt));
  } else if (answer == B(3, NOTRUMP)) {
    if (IsMinorBid(call, 4)) return suit(2, 5, 32 - pt);
    if (IsMajorBid(call, 4)) return Splinter(call, 32 - pt);
  } else if (IsMajorBid(answer, 3)) {
    if (call == B(3, SPADES) || IsMajorBid(call, 4)) return Splinter(call, 32 - pt);
    if (call == B(3, NOTRUMP)) return notrump(0);
    if (IsMinorBid(call, 4)) return suit(2, 5, 0);
  } else if (IsMinorBid(answer, 4)) {
    if (IsMinorBid(call, 5)) return r.Code(3).Add(d.Show(SuitOf(call)));
  } else {
    listedAnswer = false;
  }
  if (!listedAnswer) return Plain(call);
  // Any other call after a listed answer: a bid is the slam chart's to read.
  if (IsBid(call)) return c.mInterpretWithChart("Slam", call);
  return Record(call).Add(Desc());
}

CEngineCallInfo PreferenceAfterMinorStayman(const ConvrespContext&, TCall call) {
  // Passing leaves 3C as the contract, so a pass is itself the choice of clubs.
  if (call == PASS) return Record(call).Code(4).Add(Desc().Show(CLUBS).LenMin(CLUBS, 3));
  if (call == B(3, DIAMONDS)) return Record(call).Code(4).Add(Desc().Show(DIAMONDS).LenMin(DIAMONDS, 3));
  return Plain(call);
}

}  // namespace convresp
