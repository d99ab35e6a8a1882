/*
 * Copies the player alternatives and shown hands of a situation, changes partner's entry, and
 * builds a second situation that reads these copies, so the original keeps its view of partner.
 */
#include "bidding/PartnerViewSituation.h"

// Both records of s are dereferenced here, so neither may be null.
CPartnerViewSituation::CPartnerViewSituation(const CBiddingSituation& s, const CMeaning& partner)
    : m_alternatives(*s.mGetPlayerAlternatives()), m_shown(*s.mGetShownHands()) {
  m_alternatives[s.mGetPartner()].mRefine(partner);
  mBuild(s);
}

CPartnerViewSituation::CPartnerViewSituation(const CBiddingSituation& s, const CMeaningAlternatives& partner)
    : m_alternatives(*s.mGetPlayerAlternatives()), m_shown(*s.mGetShownHands()) {
  m_alternatives[s.mGetPartner()] = partner;
  mBuild(s);
}

void CPartnerViewSituation::mBuild(const CBiddingSituation& s) {
  const int p = s.mGetPartner();
  // Partner's shown hand is derived from his alternatives, so they must be changed before this
  // point or the two records would disagree.
  m_shown[p] = m_alternatives[p].mGetEnvelope();
  m_situation = std::make_unique<CBiddingSituation>(
      s.mGetMe(), s.mGetDealer(), s.mGetVulnerability(), s.mGetPartScores(), s.mGetCallsFacade(), s.mGetCallCount(),
      s.mGetLowestLegalBid(), s.mGetLastBid(), s.mGetLastBidder(), s.mGetDoubleAllowed(), s.mGetRedoubleAllowed(),
      s.mGetDoublingState(), s.mGetTableOption(), s.mGetPairProfiles(), s.mGetMyHandRecord(), &m_alternatives, &m_shown,
      s.mGetEngineCallInfoFacade(), s.mGetMeaningsFacade(), s.mGetCallerArgument());
  m_situation->mSetRelativeSeats();
  m_situation->mAnalyseAuction();
  m_situation->mEvaluateHand();
}
