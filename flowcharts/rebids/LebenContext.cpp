/*
 * Recovers from the calls made so far what the opponents' interference was and which suits it
 * showed, and from that the tests that both bidding and interpretation read. Engine codes on
 * earlier calls tell how far back the interference lies. The chart context must be filled first:
 * the cue-bid rank reads its long suits, and the penalty estimate reads its last call. The penalty
 * estimate then adds the player's own hand to this public information.
 */
#include "flowcharts/rebids/LebenContext.h"

namespace leben {

// Each code is paired with the fewest calls that can precede it. Codes 53 and 56 mark the first
// answer to our 1NT or double, 54 and 57 mark partner's rebid, which needs partner's earlier call
// as well, and 55 marks responder's slow cue bid, the third call of our side.
bool Applies(LebenContext& c) {
  const int n = c.m_callCount;
  return (n >= 2 && (c.m_code2 == 53 || c.m_code2 == 56)) || (n >= 4 && (c.m_code2 == 54 || c.m_code2 == 57)) ||
         (n >= 6 && c.m_code2 == 55);
}

}  // namespace leben

using namespace leben;

void LebenContext::mInitChartContext() {
  // These resets are the result when no interference is found, because the function returns early
  // in that case.
  interferingCall = PASS;
  interfererLongSuits = CFixedLenVecSuit4<bool>(false);
  interfererOneSuited = interfererTwoSuited = interfererFourCardSuit = false;
  interfererSuit = CLUBS;
  // The interference: the call over partner's 1NT, or the opponents' call before the last call
  // of our side that made a Lebensohl call (code 53). A later rule overwrites an earlier one.
  if (m_callCount >= 2) {
    rhoCall = m_call1;
    // Here the player is responder, so the call just made on the right is the overcall.
    if (m_call2 == B(1, NOTRUMP)) {
      interferingCall = m_call1;
      interfererHand = mShownHand(m_rho);
    }
    // Partner's last call answered the interference, so the interference came just before it, from
    // the left. After 1NT (2H) 3D (Pass), m_call1 is Pass, m_call2 is 3D and m_call3 is 2H.
    if (m_code2 == 53) {
      interferingCall = m_call3;
      interfererHand = mShownHand(m_lho);
    }
  }
  // Here the player's own last call was the answer. After 1NT (2S) 2NT (Pass) 3C (Pass), m_call4
  // is the 2NT and m_call5 is the 2S from the right.
  if (m_callCount >= 4 && m_code4 == 53) {
    interferingCall = m_call5;
    interfererHand = mShownHand(m_rho);
  }
  // Partner's call before last was the answer, so the interference is one call older still and
  // came from the left.
  if (m_callCount >= 6 && m_code6 == 53) {
    interferingCall = m_call7;
    interfererHand = mShownHand(m_lho);
  }
  // A pass, a double or a bid up to 1NT leaves the shape cleared, though interferingCall keeps the
  // call itself.
  if (!IsBid(interferingCall) || interferingCall <= B(1, NOTRUMP)) return;
  interfererSuit = StrainOf(interferingCall);
  int count = 0;
  for (int s = CLUBS; s <= SPADES; ++s) {
    interfererLongSuits[s] = IMin(s) >= 4;
    if (!interfererLongSuits[s]) continue;
    ++count;
    // The loop runs upwards, so the highest long suit wins: four clubs and five hearts shown give
    // HEARTS.
    interfererSuit = s;
  }
  if (count == 2) interfererTwoSuited = true;
  // Exactly one of the three shape flags is set for one or two long suits. With none, or with
  // three or more, all stay false.
  if (count == 1) {
    if (IMin(interfererSuit) < 5)
      interfererFourCardSuit = true;
    else
      interfererOneSuited = true;
  }
}

// False for a bid that shows another suit, such as 2C showing hearts, where the suit and the
// strain differ.
bool LebenContext::NaturalOneSuited() const {
  return interfererOneSuited && interfererSuit == StrainOf(interferingCall);
}

// Takes the shown suits in cue-bid order and looks for the one partner bid. If 2C showed both
// majors, the walk starts at diamonds, so 2H ranks 1 and 2S ranks 2. If 2NT showed both minors,
// the walk starts at clubs and no suit lies above notrump, so 3C ranks 1 and 3D ranks 2.
int LebenContext::PartnersCueRank() const {
  const int t = StrainOf(interferingCall);
  const int start = t < NOTRUMP ? t + 1 : CLUBS;
  int shown = 0;
  for (int k = 0; k < 4; ++k) {
    const int s = (start + k) % 4;
    if (!interfererLongSuits[s]) continue;
    ++shown;
    if (m_call2 == B(s > t ? 2 : 3, s)) return shown == 1 ? 1 : 2;
  }
  return 0;
}

// Estimates our tricks as one for each three points above 16, plus the cards held in the
// opponent's trump suit. With 22 combined points and four hearts against 3H that is 2 + 4 = 6,
// which leaves them 7 where they need 9, so the flag is set. Against notrump no length is added.
// When the last call is not a bid, clubs and level 0 stand in, so the flag needs more than 7
// tricks.
void LebenCompute::mInitComputeContext() {
  penaltyDouble = false;
  const int d = (CombinedHcpMin() - 16) / 3;  // truncated toward zero
  const bool bid = IsBid(rhoCall);
  const int tricks = bid && StrainOf(rhoCall) == NOTRUMP ? d : d + Len(bid ? StrainOf(rhoCall) : CLUBS);
  const int level = bid ? LevelOf(rhoCall) : 0;
  penaltyDouble = 13 - tricks < level + 6;
}
