// What my rebid after partner's answer to Stayman shows: Smolen, the Extended Stayman rebids,
// notrump by the points partner's range leaves, the minor-suit game tries, the slam bids, and the
// natural rebids of each system. A La Majeure jump into a new suit is read constructively.

#include <optional>

#include "flowcharts/competitive/CompetitiveMeanings.h"
#include "flowcharts/conventions/StaymanContext.h"

namespace {

using namespace stayman_calls;

using Ctx = StaymanContext;


bool IsBid(TCall c) { return c >= 16 && c < NO_CALL; }
bool IsMajorBid(TCall c) { return IsBid(c) && (BID_STRAIN(c) == HEARTS || BID_STRAIN(c) == SPADES); }
int OtherMajor(int s) { return s == HEARTS ? SPADES : HEARTS; }
bool RepliedMajor(const Ctx& c) { return c.m_call2 == k2H || c.m_call2 == k2S; }

// The four-card major that 2NT or 3NT promises beside the notrump: spades opposite a redouble or a
// hearts answer, hearts opposite a spades answer.
void OtherFourCardMajor(const Ctx& c, Desc& d) {
  const TCall r = c.m_call2;
  if (r == REDOUBLE || (IsBid(r) && BID_STRAIN(r) == HEARTS)) d.LenMin(SPADES, 4);
  if (IsBid(r) && BID_STRAIN(r) == SPADES) d.LenMin(HEARTS, 4);
}

// The majors a natural game try denies after a major-suit answer (or a redouble).
void NoMajorFit(const Ctx& c, Desc& d) {
  if (c.m_call2 == REDOUBLE) d.LenMax(HEARTS, 3);
  if (IsMajorBid(c.m_call2)) d.LenMax(BID_STRAIN(c.m_call2), 3);
}

CEngineCallInfo TwoNotrump(const Ctx& c) {
  const int p = c.P();
  Desc d;
  d.Hcp(23 - p, 24 - p).TpMax(26 - p);
  if (RepliedMajor(c)) d.LenMax(BID_STRAIN(c.m_call2), 3);
  const sBiddingConventions& cv = c.Ours();
  const bool superAccept = cv.mOneNTMinorResponsesIsMinorSuitTransfersWithSuperacceptance() &&
                           (cv.mSystemsAfter1NTOvercallIsOn() || c.m_code6 == 1);
  if (!superAccept) OtherFourCardMajor(c, d);
  return Record(k2NT).Code(8).Add(d);
}

CEngineCallInfo SlamNotrump(const Ctx& c, TCall call, int total) {
  const int e = c.ExtendedThreeLevel() ? 1 : 0;
  return Record(call).Code(8).Add(Desc().HcpMin(total - (c.P() + e)));
}

CEngineCallInfo MinorTry(const Ctx& c, TCall call) {
  const int s = BID_STRAIN(call);
  const int p = c.P();
  Desc d;
  d.Show(s);
  if (c.Ours().BiddingSystemIsLaMajeure()) return Record(call).Code(2).Add(d.LenMin(s, 4).TpMin(32 - p));
  d.LenMin(s, 5).HcpMin(s == CLUBS ? 25 - c.m_partnerHcp.min : 10);
  NoMajorFit(c, d);
  return Record(call).Code(2).GameForcing().Add(d);
}

// Rows that Extended Stayman decides before the common ones (nothing returned: the common rows
// read the call).
std::optional<CEngineCallInfo> ExtendedRows(const Ctx& c, TCall call) {
  const int p = c.P();
  if (call == REDOUBLE) return Record(call).Add(Desc());
  if (call == PASS) {
    Desc d;
    if (!IsBid(c.m_call1) && RepliedMajor(c)) {
      const int s = BID_STRAIN(c.m_call2);
      d.Show(s).LenMin(s, 4).TpMax(23 - p);
    }
    return Record(call).Add(d);
  }
  if (call == k3H || call == k3S) {
    const int s = BID_STRAIN(call);
    return Record(call).Add(Desc().Show(s).LenMin(s, 5).HcpMin(26 - p));
  }
  if (!IsMajorBid(call)) return std::nullopt;
  const int s = BID_STRAIN(call);
  Desc d;
  d.Show(s).LenMin(s, 8 - c.PartnerMin(s));
  if (call < k2NT) d.TpMax(23 - p);
  if (call > k3NT) d.TpMin(24 - p);
  return Record(call).Add(d);
}

// A La Majeure jump from 3S to 4H into a suit nobody has shown.
bool LaMajeureNewSuitJump(const Ctx& c, TCall call) {
  if (!c.Ours().BiddingSystemIsLaMajeure() || !IsBid(call) || call < k3S || call > k4H) return false;
  const int s = BID_STRAIN(call);
  return s != NOTRUMP && call > c.Cheap(s) && c.m_unbidSuits[s];
}

CEngineCallInfo ForumDMajor(const Ctx& c, TCall call) {
  const int s = BID_STRAIN(call), p = c.P();
  if (call == c.Cheap(s)) return Record(call).Add(Desc().Tp(23 - p, 24 - p).HcpMin(23 - p).LenIs(s, 5));
  return Record(call).GameForcing().Add(Desc().TpMin(25 - p).HcpMin(25 - p).LenIs(s, 5).LenIs(OtherMajor(s), 4));
}

// Three or four of the major partner answered (of either, when he showed both): the fit found,
// raised to invite from 22 combined total points (the raise on 8 HCP opposite 15-17) and to game
// from 26 (or on playing tricks).
bool RaiseOfTheAnswer(const Ctx& c, TCall call) {
  if (!IsBid(call)) return false;
  if (RepliedMajor(c)) {
    const int s = BID_STRAIN(c.m_call2);
    return call == ChartBid(3, s) || call == ChartBid(4, s);
  }
  // An answer that showed both majors is raised in either.
  const int s = BID_STRAIN(call);
  if (!IsMajorBid(call) || c.PartnerMin(HEARTS) < 4 || c.PartnerMin(SPADES) < 4) return false;
  return call == ChartBid(3, s) || call == ChartBid(4, s);
}

CEngineCallInfo Raise(const Ctx& c, TCall call) {
  const int s = BID_STRAIN(call), p = c.P();
  Desc d;
  d.Show(s).LenMin(s, 8 - c.PartnerMin(s));
  // Up to one point short of game: 26 combined, 27 with La Majeure.
  if (BID_LEVEL(call) == 3)
    d.Tp(22 - p, (c.Ours().BiddingSystemIsLaMajeure() ? 26 : 25) - p);
  else
    d.TpMin(24 - p);
  return Record(call).Code(3).Add(d);
}

CEngineCallInfo OtherBid(const Ctx& c, TCall call) {
  const int s = BID_STRAIN(call), p = c.P();
  Desc d;
  if (c.m_call2 == k2D && (call == k2H || call == k2S)) {
    // The invitation with five cards in the major: a weak hand with it bids the major at once.
    // Not weak, not game: the high cards of the 2NT invitation, or their total by shape.
    d.Show(HEARTS).Show(SPADES).HcpMax(24 - p).Tp(23 - p, 26 - p);
    if (call == k2H)
      d.LenMin(HEARTS, 5).LenMin(SPADES, 4);
    else
      d.LenIs(HEARTS, 4).LenMin(SPADES, 5);
    return Record(call).Add(d);
  }
  d.Show(s);
  if (s != NOTRUMP) d.LenMin(s, 5);
  if (call <= k2S)
    d.HcpMax(25 - p).TpMax(26 - p);
  else
    d.HcpMin(26 - p);
  return Record(call).Code(2).Add(d);
}

}  // namespace

namespace stayman {

// Three calls ago I bid 2C, and the engine read it as Stayman.
bool Applies(StaymanContext& c) { return c.m_callCount >= 4 && c.m_code4 == 12 && c.m_call4 == ChartBid(2, CLUBS); }

CEngineCallInfo Interpret(StaymanContext& c, const TCall& call) {
  const int p = c.P();
  if (c.SmolenSituation() && (call == k3H || call == k3S)) {
    const int bid = BID_STRAIN(call), other = OtherMajor(bid);
    return Record(call).Code(59).Description(88).Alert().Add(
        Desc().Show(other).LenMin(other, 5).LenMin(bid, 4).TpMin(26 - p));
  }
  if (c.Extended())
    if (std::optional<CEngineCallInfo> r = ExtendedRows(c, call)) return *r;
  if (call == PASS) return Record(call).Add(Desc().HcpMax(22 - p));
  if (call == k2NT) return TwoNotrump(c);
  if (call == k3C || call == k3D) return MinorTry(c, call);
  if (call == k3NT) {
    Desc d;
    d.HcpMin(25 - p);
    if (RepliedMajor(c)) d.LenMax(BID_STRAIN(c.m_call2), 3);
    OtherFourCardMajor(c, d);
    return Record(call).Code(8).Add(d);
  }
  if (call == k4C) return Record(call).Code(16).Description(16).Add(Desc());
  if (call == k4NT) return SlamNotrump(c, call, 31);
  if (call == k5NT) return SlamNotrump(c, call, 35);
  if (call == k6NT) return SlamNotrump(c, call, 33);
  if (call == k7NT) return SlamNotrump(c, call, 37);
  if (LaMajeureNewSuitJump(c, call)) return c.mInterpretWithChart("Constr1", call);
  if (call == DOUBLE || call == REDOUBLE) {
    CEngineCallInfo r;
    r.m_Call = call;
    return r;
  }
  if (RaiseOfTheAnswer(c, call)) return Raise(c, call);
  if (c.Ours().BiddingSystemIsForumD() && IsMajorBid(call)) return ForumDMajor(c, call);
  return OtherBid(c, call);
}

}  // namespace stayman
