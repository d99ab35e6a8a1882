/*
 * Builds a seat's view of the auction from copied seat and count values plus borrowed pointers,
 * then answers lookups by forwarding to the pointed-to records. The relative seats stay 0 until
 * mSetRelativeSeats runs, so call it before reading them.
 */
#include "bidding/Situation.h"

#include "bidding/EngineCallInfo.h"
#include "profile/PairProfile.h"

CSituation::CSituation(const int& me, const int& dealer, const TVulnerabilityVector* vulnerability,
                       const TPartScoreVector* partScores, const CVectorTCallFacade* calls, const int& callCount,
                       const int& lastBidder, const int* doublingState, const int* scoreMethod,
                       const TPairProfileVector* pairProfiles, const TPlayerAlternatives* playerAlternatives,
                       const TEngineCallInfoFacade* engineCallInfos, sTsHelperArrays* thinking)
    : m_me(me),
      m_dealer(dealer),
      m_vulnerability(vulnerability),
      m_partScores(partScores),
      m_calls(calls),
      m_callCount(callCount),
      m_lastBidder(lastBidder),
      m_doublingState(doublingState),
      m_scoreMethod(scoreMethod),
      m_pairProfiles(pairProfiles),
      m_playerAlternatives(playerAlternatives),
      m_engineCallInfos(engineCallInfos),
      m_thinking(thinking) {}

// Counts seats upward from m_me and wraps at 4: for seat 3, LHO is 0, partner 1 and RHO 2.
void CSituation::mSetRelativeSeats() {
  m_lho = (m_me + 1) % 4;
  m_partner = (m_me + 2) % 4;
  m_rho = (m_me + 3) % 4;
}

const int& CSituation::mGetPartScore(const int& partnership) const { return (*m_partScores)[partnership]; }
// The view throws std::out_of_range when index reaches the auction's current count, which may have
// grown past the copied m_callCount.
const TCall& CSituation::mGetCall(const int& index) const { return (*m_calls)[index]; }
const sPairProfile& CSituation::mGetPairProfile(const int& partnership) const { return (*m_pairProfiles)[partnership]; }
const CEngineCallInfo& CSituation::mGetEngineCallInfo(const int& index) const { return (*m_engineCallInfos)[index]; }
