#pragma once
// The engine's view of one moment of a deal as seen by the seat about to act. CSituation holds
// the seat, the dealer and pointers into the records of the table (or of another caller) that
// stay alive for the situation's whole life; it never frees them. Built fresh for every decision.

#include "bidding/MeaningAlternatives.h"
#include "core/AuctionFacades.h"
#include "core/FixedLenVec.h"
#include "core/Types.h"

class CEngineCallInfo;
struct sPairProfile;
struct sTsHelperArrays;

using TVulnerabilityVector = CFixedLenVecPartnership2<bool>;
using TPartScoreVector = CFixedLenVecPartnership2<int>;
using TPairProfileVector = CFixedLenVecPartnership2<sPairProfile>;
using TPlayerAlternatives = CFixedLenVecPlayer4<CMeaningAlternatives>;
using TShownHands = CFixedLenVecPlayer4<CMeaning>;
// The engine's names for the table's read-only views of its per-call records.
using TEngineCallInfoFacade = CVectorCEngineCallInfoFacade<CEngineCallInfo>;
using TMeaningFacade = CVectorCMeaningFacade<CMeaning>;

class CSituation {
 public:
  CSituation(const int& me, const int& dealer, const TVulnerabilityVector* vulnerability,
             const TPartScoreVector* partScores, const CVectorTCallFacade* calls, const int& callCount,
             const int& lastBidder, const int* doublingState, const int* scoreMethod,
             const TPairProfileVector* pairProfiles, const TPlayerAlternatives* playerAlternatives,
             const TEngineCallInfoFacade* engineCallInfos, sTsHelperArrays* thinking);
  CSituation(const CSituation&) = delete;
  CSituation& operator=(const CSituation&) = delete;

  void mSetRelativeSeats();

  const int& mGetMe() const { return m_me; }
  const int& mGetDealer() const { return m_dealer; }
  const TVulnerabilityVector* mGetVulnerability() const { return m_vulnerability; }
  const TPartScoreVector* mGetPartScores() const { return m_partScores; }
  const int& mGetPartScore(const int& partnership) const;
  const CVectorTCallFacade* mGetCallsFacade() const { return m_calls; }
  const TCall& mGetCall(const int& index) const;
  const int& mGetCallCount() const { return m_callCount; }
  const int& mGetLastBidder() const { return m_lastBidder; }
  const int* mGetDoublingState() const { return m_doublingState; }
  const int* mGetTableOption() const { return m_scoreMethod; }
  const TPairProfileVector* mGetPairProfiles() const { return m_pairProfiles; }
  const sPairProfile& mGetPairProfile(const int& partnership) const;
  const TPlayerAlternatives* mGetPlayerAlternatives() const { return m_playerAlternatives; }
  const TEngineCallInfoFacade* mGetEngineCallInfoFacade() const { return m_engineCallInfos; }
  const CEngineCallInfo& mGetEngineCallInfo(const int& index) const;
  const int& mGetLho() const { return m_lho; }
  const int& mGetRho() const { return m_rho; }
  const int& mGetPartner() const { return m_partner; }
  sTsHelperArrays* mGetCallerArgument() const { return m_thinking; }

  // The seat that made call i: (dealer + i) mod 4.
  int mSeatOfCall(int index) const { return (m_dealer + index) % 4; }

 private:
  int m_me;
  int m_dealer;
  const TVulnerabilityVector* m_vulnerability;
  const TPartScoreVector* m_partScores;
  const CVectorTCallFacade* m_calls;
  int m_callCount;
  int m_lastBidder;
  const int* m_doublingState;
  const int* m_scoreMethod;
  const TPairProfileVector* m_pairProfiles;
  const TPlayerAlternatives* m_playerAlternatives;
  const TEngineCallInfoFacade* m_engineCallInfos;
  int m_lho = 0;
  int m_rho = 0;
  int m_partner = 0;
  sTsHelperArrays* m_thinking;
};
