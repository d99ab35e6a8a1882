// What the calls after a limit-raise cue-bid, a Truscott 2NT, a game try after our raise and an
// Eastern or Western cue-bid show. A call the limit-raise case does not read itself is the slam
// chart's, for a hand of slam values.

#include "flowcharts/conventions/ConvrespMeanings.h"

namespace convresp {
namespace {

// Reads a call made after a raise or a cue-bid into point ranges and suit lengths, with the reader
// chosen by the code of partner's last call. AfterRaiseAndCueBidConventions picks that reader and
// passes on the trump suit taken from my own last call where one is needed. The code put on each
// record steers the next turn: an ask recorded as 166 is answered through AnswerToShortSuitAsk,
// whose 154 brings the following call back to AnswerToGameTry.
constexpr TCall k2NT = B(2, NOTRUMP), k3NT = B(3, NOTRUMP), k4NT = B(4, NOTRUMP);

CEngineCallInfo AfterLimitRaiseCueBid(const ConvrespContext& c, TCall call, int w) {
  Desc d;
  if (call == PASS) {
    d.TpMax(14);
    // Passing denies a sixth trump only if three of the suit could still have been bid; once it is
    // too low to be legal, the pass says nothing about length.
    if (B(3, w) >= c.m_lowestLegalBid) d.LenMax(w, 5);
    return Record(call).Add(d);
  }
  if (call == B(3, w)) {
    d.Show(w).TpMax(14);
    if (IsBid(c.m_call1)) d.LenMin(w, 6);
    return Record(call).Code(5).Add(d);
  }
  if (call == B(4, w)) return Record(call).Code(5).Add(d.TpMin(15));
  CEngineCallInfo r = c.mInterpretWithChart("Slam", call);
  // The slam chart's reading is narrowed rather than replaced: its own limits stay and at least 20
  // points are added.
  r.mAnd(Desc().TpMin(20));
  return r;
}

CEngineCallInfo AfterTruscott(TCall call, int w) {
  Desc d;
  if (call == B(3, w)) return Record(call).Add(d.Show(w).TpMax(13));
  if (call == B(4, w)) return Record(call).Add(d.Show(w).Tp(14, 20));
  if (call == k4NT) return Record(call).Code(14).Description(27).Forcing().Add(d.TpMin(21));
  if (!IsBid(call)) return Plain(call);
  const int s = StrainOf(call);
  // The suits between 3C and three of the trump suit leave room to stop there, so they show a
  // narrow 14 to 15; with hearts as trumps they are 3C and 3D.
  if (call >= B(3, CLUBS) && call < B(3, w)) return Record(call).Code(2).Add(d.Show(s).LenMin(s, 4).Tp(14, 15));
  return Record(call).Add(d.Show(s));
}

CEngineCallInfo AnswerToGameTry(const ConvrespContext& c, TCall call) {
  if (!IsSuitBid(c.m_openingCall)) return Plain(call);
  const int o = StrainOf(c.m_openingCall);
  const int t = c.m_partnerTp.min, h = c.m_myShownHcp.max;
  const bool bothTries = c.Ours().mLongSuitGameTriesAreOn() && c.Ours().mShortSuitGameTriesAreOn();
  Desc d;
  // With both kinds of try in use, partner's next step up does not name a suit, and my own next
  // step asks for it: 2NT over 2S in hearts, 3C over 2NT in spades. If the answer then comes back
  // in the trump suit, a pass declines game just as three of the suit would.
  if (c.m_code2 == 154 && bothTries && !IsBid(c.m_call1)) {
    if ((call == k2NT && c.m_call4 == B(2, HEARTS) && c.m_call2 == B(2, SPADES)) ||
        (call == B(3, CLUBS) && c.m_call4 == B(2, SPADES) && c.m_call2 == k2NT))
      return Record(call).Code(166).Description(202).Alert().Add(d);
    if (call == PASS && c.m_code4 == 166 && IsBidIn(c.m_call2, o)) return Record(call).Add(d.TpMax(24 - t).HcpMax(h - 2));
  }
  // Declining and accepting split at 25 combined points: if partner has shown at least 16, three
  // of the suit shows up to 8 and four shows 9 or more.
  if (call == B(3, o)) return Record(call).Code(5).Add(d.Show(o).TpMax(24 - t).HcpMax(h - 2));
  if (call == B(4, o)) return Record(call).Code(5).Add(d.Show(o).TpMin(25 - t).HcpMin(h - 2));
  return Plain(call);
}

// The answer to the short-suit ask; a bid in the trump suit is short in one of the others.
CEngineCallInfo AnswerToShortSuitAsk(const ConvrespContext& c, TCall call) {
  if (call == PASS) return Plain(call);
  if (!IsSuitBid(call)) return Record(call);
  const int s = StrainOf(call);
  const int o = IsSuitBid(c.m_openingCall) ? StrainOf(c.m_openingCall) : NO_SUIT;
  Record r(call);
  r.Code(154).Description(185);
  if (s != o) return r.Add(Desc().LenMax(s, 1));
  // Each suit is added as a description of its own, so they stand as alternatives and not as
  // shortness in all of them at once.
  for (int x = CLUBS; x <= SPADES; ++x)
    if (x != o) r.Add(Desc().LenMax(x, 1));
  return r;
}

// The notrump answers to a cue-bid name the lengths that go with stoppers in their suits.
Desc StopperLengths(const ConvrespContext& c) {
  Desc d;
  const int o = IsSuitBid(c.m_openingCall) ? StrainOf(c.m_openingCall) : NO_SUIT;
  for (int s = CLUBS; s <= SPADES; ++s) {
    if (c.m_unbidSuits[s])
      d.Len(s, 1, 4);
    else
      d.LenMin(s, 1);
  }
  if (o == HEARTS || o == SPADES) d.LenMax(o, 5);
  return d;
}

CEngineCallInfo AnswerToEasternOrWesternCueBid(const ConvrespContext& c, TCall call) {
  const bool twoNotrumpLegal = c.m_lowestLegalBid <= k2NT;
  Desc d;
  // If the bidding has gone past 2NT, 3NT takes over its weak meaning, so the 15 to 17 reading of
  // 3NT below holds only while 2NT was available.
  if (call == k2NT || (call == k3NT && !twoNotrumpLegal)) {
    d.Show(NOTRUMP).HcpMax(14);
    for (int s = CLUBS; s <= SPADES; ++s) d.LenMin(s, 2);
    return Record(call).Code(8).Add(d);
  }
  if (call == k3NT) return Record(call).Code(8).Add(StopperLengths(c).Show(NOTRUMP).Hcp(15, 17));
  if (IsBid(c.m_call2) && call == c.m_call2 + 16)
    return Record(call).Code(160).Description(195).Forcing().Alert().Add(StopperLengths(c).Hcp(15, 17));
  if (call == k4NT) return Record(call).Code(8).Add(StopperLengths(c).Show(NOTRUMP).Hcp(18, 19));
  if (call == B(6, NOTRUMP)) return Record(call).Code(8).Add(d.Show(NOTRUMP).HcpMin(20));
  if (IsNotrumpBid(call)) return Record(call).Code(8).Add(d);
  if (!IsBid(call)) return Record(call);
  const int s = StrainOf(call);
  if (IsBidIn(c.m_call4, s)) return Record(call).Code(5).Add(d.Show(s));
  return Record(call).Code(2).Add(d.Show(s).LenMin(s, 4));
}

}  // namespace

CEngineCallInfo AfterRaiseAndCueBidConventions(const ConvrespContext& c, TCall call) {
  const int w = IsSuitBid(c.m_call4) ? StrainOf(c.m_call4) : NO_SUIT;
  switch (c.m_code2) {
    case 121: return w == NO_SUIT ? Plain(call) : AfterLimitRaiseCueBid(c, call, w);
    case 128: return w == NO_SUIT ? Plain(call) : AfterTruscott(call, w);
    case 153:
    case 154: return AnswerToGameTry(c, call);
    case 166: return AnswerToShortSuitAsk(c, call);
    case 151:
    case 152: return AnswerToEasternOrWesternCueBid(c, call);
    // Of the codes Interpret sends here only 160, the raised cue-bid, lacks a case. 4NT is then
    // the limited answer and other calls show 16 or more.
    default:
      if (call == k4NT) return Record(call).Code(8).Add(Desc().Show(NOTRUMP).HcpMax(16));
      return Record(call).Code(8).Add(Desc().Show(NOTRUMP).HcpMin(16));
  }
}

}  // namespace convresp
