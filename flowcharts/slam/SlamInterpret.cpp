// The slam chart's interpretation: the answers to partner's asks (read by the chart of
// conventional answers), the control ask, the voluntary five of a major, the grand slam force,
// the keycard queen ask, the cue bids with the controls they show and deny, Blackwood, Gerber
// and the king asks.

#include <algorithm>

#include "flowcharts/slam/SlamContext.h"

using namespace slam;

namespace {

// The record of the call with a code, a description and, unless `bare`, its meaning.
CEngineCallInfo Record(const TCall& call, int code, int description, const CMeaning& m, bool bare = false) {
  CEngineCallInfo r;
  r.m_Call = call;
  r.m_EngineCode = code;
  r.m_Description = description;
  if (!bare) r.mSetMeaning(m);
  return r;
}

// A control in suit u that the bidder has not shown: first-round control first.
void DenyControl(const SlamContext& c, CMeaning& m, int u) {
  if (c.MyFrc(u) == TRI_UNKNOWN && c.PartnerFrc(u) != TRI_YES)
    m.m_FRC[u] = TRI_NO;
  else if (c.MySrc(u) == TRI_UNKNOWN && c.PartnerSrc(u) != TRI_YES)
    m.m_SRC[u] = TRI_NO;
}

void ShowControl(const SlamContext& c, CMeaning& m, int u) {
  if (c.MyFrc(u) == TRI_UNKNOWN && c.PartnerFrc(u) != TRI_YES)
    m.m_FRC[u] = TRI_YES;
  else
    m.m_SRC[u] = TRI_YES;
}

bool ControlAsk(const SlamContext& c, const TCall& call) {
  if (!c.Ours().mCABConventionIsOn() || !c.m_opponentsSilent) return false;
  if (call < k5C || call > ChartBid(5, SPADES)) return false;
  const int s = BID_STRAIN(call);
  if (!c.m_unbidSuits[s] || c.m_myShownLengths[s].min >= 3 || s == c.K()) return false;
  return call > c.Cheap(s) || (c.m_code2 == 1 && (c.m_call2 == ChartBid(4, HEARTS) || c.m_call2 == ChartBid(4, SPADES)));
}

bool VoluntaryFiveMajor(const SlamContext& c, const TCall& call) {
  const int u = c.m_uncontrolledSuit, k = c.K();
  if (u == NO_SUIT || !c.Ours().mVoluntaryConventionIsOn()) return false;
  if (c.PartnerFrc(u) == TRI_YES || c.PartnerSrc(u) == TRI_YES) return false;
  if (c.PartnerFrc(u) == TRI_NO && c.PartnerSrc(u) == TRI_NO) return false;
  if (!IsMajor(k) || call != c.XK(5)) return false;
  if (!(c.Cheap(k) <= c.XK(4) || (c.m_lastBid == c.XK(4) && !c.m_cueBidMade))) return false;
  for (int s = CLUBS; s <= SPADES; ++s)
    if (s != u && c.MyFrc(s) == TRI_NO && c.PartnerFrc(s) == TRI_NO) return false;
  return true;
}

bool QueenAsk(const SlamContext& c, const TCall& call) {
  const int k = c.K();
  if (c.m_code4 != 14 || k == NO_SUIT) return false;
  if (!c.Ours().mBlackwoodTypeIsRKCBlackwood() && !c.Ours().mBlackwoodTypeIsRKC1430Blackwood()) return false;
  return c.m_call4 == k4NT && call == c.m_call2 + 1 && call > k4NT && call < c.XK(5);
}

// A bid after a cue bid: in the agreed suit a sign-off that denies the controls it skips, in
// another strain a further cue bid.
CEngineCallInfo AfterCuebid(const SlamContext& c, const TCall& call) {
  const int k = c.K(), strain = BID_STRAIN(call);
  CMeaning m;
  if (strain == k) {
    if (c.m_call2 == c.XK(5) && call == c.XK(6)) return Record(call, 0, 0, m);
    for (int t = CLUBS; t <= NOTRUMP; ++t)
      if (c.Cheap(t) < c.Cheap(k) && IsBid(c.Cheap(t)) && t != k) DenyControl(c, m, t == NOTRUMP ? k : t);
    if (call == c.XK(4)) DenyControl(c, m, k == SPADES ? k : k + 1);
    return Record(call, 0, 0, m);
  }
  ShowControl(c, m, strain == NOTRUMP ? k : strain);
  for (int t = CLUBS; t <= NOTRUMP; ++t) {
    if (c.Cheap(t) >= c.Cheap(strain) || c.Cheap(t) == 0 || t == k) continue;
    if (t != NOTRUMP)
      DenyControl(c, m, t);
    else if (!(c.Ours().mGSFConventionIsOn() && c.Cheap(NOTRUMP) == k5NT))
      DenyControl(c, m, k);
  }
  return Record(call, 52, 66, m);
}

// A suit the first cue bid may name: between three and five of the agreed suit, at the four
// level with a minor agreed, and a suit nobody or only the opponents have bid.
bool CuebidSuit(const SlamContext& c, TCall bid, int suit) {
  const int k = c.K();
  return bid > c.XK(3) && bid < c.XK(5) && (IsMajor(k) || bid > 51) && (c.m_unbidSuits[suit] || c.m_opponentSuits[suit]);
}

bool FirstCuebid(const SlamContext& c, const TCall& call) {
  const int k = c.K();
  if (!c.Ours().mCuebidsConventionIsOn() || (c.OursCarried(14) && c.TestSetting(28))) return false;
  if (k == NO_SUIT || !IsBid(call) || BID_STRAIN(call) == NOTRUMP) return false;
  const int s = BID_STRAIN(call);
  if (c.m_combinedShownLengths[k].min < 8 || s == k || call != c.Cheap(s)) return false;
  if (c.m_callCount >= 4 && c.m_code4 == 14) return false;
  return CuebidSuit(c, call, s);
}

CEngineCallInfo FirstCuebidRecord(const SlamContext& c, const TCall& call) {
  const int k = c.K();
  CMeaning m;
  if (c.m_code2 == 50) {
    m.m_TP.min = 16;
    m.m_HCP.min = 13;
  } else if (c.m_code2 != 225) {
    m.m_TP.min = 32 - c.m_partnerTp.min;
  }
  m.m_FRC[BID_STRAIN(call)] = TRI_YES;
  // The suits skipped on the way deny first-round control.
  int start = SuitOfStrain(BID_STRAIN(c.m_lowestLegalBid));
  if (start == k) start = (start + 1) % 4;
  for (int i = 0; i < 3; ++i) {
    const int t = (start + i) % 4;
    if (c.Cheap(t) < call && CuebidSuit(c, c.Cheap(t), t)) m.m_FRC[t] = TRI_NO;
  }
  return Record(call, 52, 66, m);
}

// A jump to six or seven of a new suit shows the length to play there.
CEngineCallInfo NewSuitSlam(const SlamContext& c, const TCall& call) {
  const int s = BID_STRAIN(call);
  CMeaning m;
  m.m_Shown[s] = true;
  m.m_Length[s].min = c.PartnerMin(s) == 0 ? 7 : 8 - c.PartnerMin(s);
  return Record(call, 0, 0, m);
}

// The suit of partner's opening when this 5NT jumps straight over it: the jump agrees the suit
// and asks for its top honours, with no suit agreed by the meanings yet.
int SuitAgreedByJumpTo5NT(const SlamContext& c, const TCall& call) {
  if (call != k5NT || c.Cheap(NOTRUMP) == k5NT || c.m_callCount < 2) return NO_SUIT;
  if (!IsBid(c.m_call2) || c.m_call2 != c.m_openingCall || BID_STRAIN(c.m_call2) == NOTRUMP) return NO_SUIT;
  return BID_STRAIN(c.m_call2);
}

// The grand slam force in a suit agreed only by the jump itself: the meaning carries the suit so
// that the answer knows the trumps.
CEngineCallInfo ForceInOpeningSuit(const SlamContext& c, const TCall& call, int suit) {
  CMeaning m;
  m.m_KeycardSuit = suit;
  m.m_Length[suit].min = std::max(3, 8 - c.PartnerMin(suit));
  return Record(call, 18, 89, m);
}

}  // namespace

namespace slam {

CEngineCallInfo Interpret(SlamContext& c, const TCall& call) {
  const CMeaning any;
  const int k = c.K();
  if (AnswersAnAsk(c)) return c.mInterpretWithChart("Convresp", call);
  if (ControlAsk(c, call)) {
    CEngineCallInfo r = Record(call, 97, 124, any);
    r.m_Forcing = true;
    return r;
  }
  if (VoluntaryFiveMajor(c, call)) return Record(call, 65, 87, any);
  if (k != NO_SUIT && c.Ours().mGSFConventionIsOn() && call == k5NT && !c.OursCarried(14))
    return Record(call, 18, 89, any);
  if (const int agreed = SuitAgreedByJumpTo5NT(c, call); agreed != NO_SUIT && c.Ours().mGSFConventionIsOn())
    return ForceInOpeningSuit(c, call, agreed);
  if (QueenAsk(c, call)) return Record(call, 104, 0, any);
  if (c.m_cueBidMade && IsBid(call) && k != NO_SUIT) return AfterCuebid(c, call);
  if (FirstCuebid(c, call)) return FirstCuebidRecord(c, call);
  const bool afterMyBlackwood = c.m_callCount >= 4 && c.m_code4 == 14;
  if (call == k5NT) {
    if (!afterMyBlackwood) return Record(call, 8, 0, any);
    return Record(call, 149, c.Ours().mKingAskIsSpecificKingAsk() ? 182 : 181, any);
  }
  if (call == k4NT) {
    CMeaning m;
    m.m_TP.min = 32 - c.m_partnerTp.min;
    if (c.m_callCount >= 4 && c.m_code4 == 16) return Record(call, 8, 0, m);
    return Record(call, 14, 27, m);
  }
  if (call == k4C || (call == k5C && c.m_code4 == 16)) return Record(call, 16, 16, any);
  if (call >= k6C && BID_STRAIN(call) != NOTRUMP && c.m_unbidSuits[BID_STRAIN(call)]) return NewSuitSlam(c, call);
  // The slam in the agreed suit, or in partner's suit, is a contract in that suit: it shows the
  // trumps, and so denies no fit with partner.
  if (call >= k6C && BID_STRAIN(call) != NOTRUMP && (BID_STRAIN(call) == k || c.PartnerMin(BID_STRAIN(call)) >= 3)) {
    CMeaning m;
    m.m_Shown[BID_STRAIN(call)] = true;
    return Record(call, 0, 0, m);
  }
  return Record(call, 0, 0, any, true);
}

}  // namespace slam
