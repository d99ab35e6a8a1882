// The inferences that hold whatever chart interpreted a call, added to every interpretation
// before it is recorded: normalisation, the agreed keycard suit, forcing implied by game
// forcing, denial of support for partner's major, a missing support double, controls implied
// by shown aces and kings, penalty doubles at the three level, and the limit of an early Pass
// (none once both opponents have bid).

#include <algorithm>
#include <initializer_list>

#include "bidding/AuctionSituation.h"
#include "bidding/InterpChart.h"
#include "profile/BiddingConventions.h"

namespace {

bool IsBid(TCall c) { return c >= 16 && c <= 132 && (c & 15) <= 4; }
bool OneOf(int v, std::initializer_list<int> list) { return std::find(list.begin(), list.end(), v) != list.end(); }

// Refines the interpretation with d and keeps the envelope in step.
void Restrict(CEngineCallInfo& r, CMeaning& e, const CMeaning& d) {
  r.mAnd(d);
  e.mIntersect(d);
}

int AgreedSuit(const CAuctionSituation& s, const TCall& call, const CEngineCallInfo& r, const int combined[4]) {
  if (combined[SPADES] >= 8 || combined[HEARTS] >= 8)
    return (combined[HEARTS] >= 8 && combined[HEARTS] > combined[SPADES]) ? HEARTS : SPADES;
  if (combined[DIAMONDS] >= 8 || combined[CLUBS] >= 8)
    return (combined[CLUBS] >= 8 && combined[CLUBS] > combined[DIAMONDS]) ? CLUBS : DIAMONDS;
  // A keycard ask by our side: the suit is the last natural suit bid by us before the ask.
  const int n = s.mGetCallCount();
  auto isAsk = [](TCall c, int code) { return c == 68 || code == 52 || code == 97; };
  int ask = -1;
  for (int i = n % 2; i < n; i += 2) {
    if (isAsk(s.mGetCall(i), s.mGetEngineCallInfo(i).m_EngineCode)) {
      ask = i;
      break;
    }
  }
  if (ask < 0 && isAsk(call, r.m_EngineCode)) ask = n;
  if (ask < 0) return NO_KEYCARD_SUIT;
  for (int i = ask - 2; i >= 0; i -= 2) {
    const TCall c = s.mGetCall(i);
    if (IsBid(c) && BID_STRAIN(c) != NOTRUMP) return BID_STRAIN(c);
  }
  return NO_KEYCARD_SUIT;
}

void DenySupport(const CAuctionSituation& s, const TCall& call, CEngineCallInfo& r, CMeaning& e,
                 const int combined[4]) {
  if (!IsBid(call) || r.m_Forcing) return;
  if (OneOf(r.m_EngineCode, {14, 18, 19, 33, 39, 42, 44, 45, 46, 47, 48, 49, 50, 52, 56, 226, 241, 242})) return;
  if (s.mGetCallCount() >= 4 && s.mGetOurConventions()->BiddingSystemIsLaMajeure() && s.mGetCode4() == 12 &&
      (call == 48 || call == 49))
    return;
  const int only = e.mGetOnlyShownStrain();
  if ((only == HEARTS || only == SPADES) && combined[only] >= 8) return;
  for (int m : {HEARTS, SPADES}) {
    if (m == only) continue;
    const int partnerMin = s.mGetPartnerLengthRange(m).min;
    const int combinedShown = s.mGetCombinedShownLengthRange(m).min;
    if (combinedShown >= 8) continue;
    if ((partnerMin == 4 && e.m_Length[m].min < 4) || (partnerMin == 5 && e.m_Length[m].min < 3)) {
      CMeaning d;
      d.m_Length[m].max = 3;
      Restrict(r, e, d);
    }
  }
}

void MissingSupportDouble(const CAuctionSituation& s, CEngineCallInfo& r, CMeaning& e) {
  const TCall last = s.mGetCall1();
  if (s.mGetCode4() != 1 || !s.mGetOurConventions()->mSupportDoublesIsOn()) return;
  if (!((last >= 16 && last <= 34) || last == DOUBLE)) return;
  for (int m : {HEARTS, SPADES}) {
    if (s.mGetCall2() == BID(1, m) && s.mGetPartnerLengthRange(m).min == 4 && e.m_Length[m].min <= 2) {
      CMeaning d;
      d.m_Length[m].max = 2;
      Restrict(r, e, d);
    }
  }
}

void Controls(CEngineCallInfo& r, CMeaning& e) {
  bool any = false;
  CMeaning d;
  for (int suit = 0; suit < 4; ++suit) {
    if (e.m_Ace[suit] == TRI_YES) {
      d.m_FRC[suit] = TRI_YES;
      any = true;
    }
    if (e.m_King[suit] == TRI_YES) {
      d.m_SRC[suit] = TRI_YES;
      any = true;
    }
  }
  if (any) Restrict(r, e, d);
}

void PenaltyDouble(const CAuctionSituation& s, const TCall& call, CEngineCallInfo& r) {
  if (call != DOUBLE || OneOf(r.m_EngineCode, {24, 26, 67, 94, 119, 122, 181}) || s.mGetLastBid() < 48) return;
  const int doubledCode = IsBid(s.mGetCall1()) ? s.mGetCode1() : s.mGetCode3();
  if (doubledCode != 1) r.m_EngineCode = kEngineCodePenaltyDouble;
}

void EarlyPass(const CAuctionSituation& s, const TCall& call, CEngineCallInfo& r, const CMeaning& e) {
  const int n = s.mGetCallCount();
  if (call != PASS || n > 3 || e.m_TP.min >= 14 || s.mGetLowestLegalBid() >= 48) return;
  const TCall opening = s.mGetOpeningCall();
  const bool partnerOpened = n >= 2 && IsBid(s.mGetCall2()) && s.mGetCall2() == opening && s.mGetCall2() <= 20;
  // RHO's opening at the two level too: over a weak two a strong hand without a good call passes.
  const bool rhoOpened = n >= 1 && IsBid(s.mGetCall1()) && s.mGetCall1() == opening;
  if (partnerOpened || rhoOpened) return;
  // Nor after LHO's opening and RHO's bid: with the opponents bidding on, a strong hand without a
  // good call passes as often as a weak one.
  const bool lhoOpenedRhoBid = n == 3 && IsBid(s.mGetCall3()) && s.mGetCall3() == opening && IsBid(s.mGetCall1());
  if (lhoOpenedRhoBid) return;
  CMeaning d;
  d.m_TP.max = 14;
  r.mAnd(d);
}

}  // namespace

CEngineCallInfo CInterpChart::mApplyCritic(const CAuctionSituation& s, const TCall& call, CEngineCallInfo& r,
                                           std::vector<int>*) {
  r.mNormalize();
  CMeaning e = r.mGetEnvelope();

  int combined[4];
  const CMeaning& mine = s.mGetShownHand(s.mGetMe());
  const CMeaning& partners = s.mGetShownHand(s.mGetPartner());
  for (int suit = 0; suit < 4; ++suit) {
    const int lo = mine.m_Length[suit].min;
    const int hi = mine.m_Length[suit].max;
    const int shownNow = e.m_Length[suit].min;
    const int myMin = shownNow <= lo ? lo : (shownNow <= hi ? shownNow : hi);
    combined[suit] = myMin + partners.m_Length[suit].min;
  }

  const int agreed = AgreedSuit(s, call, r, combined);
  if (agreed != NO_KEYCARD_SUIT) {
    CMeaning d;
    d.m_KeycardSuit = agreed;
    Restrict(r, e, d);
  }
  if (r.m_GameForcing) r.m_Forcing = true;
  DenySupport(s, call, r, e, combined);
  MissingSupportDouble(s, r, e);
  Controls(r, e);
  PenaltyDouble(s, call, r);
  EarlyPass(s, call, r, e);
  return r;
}
