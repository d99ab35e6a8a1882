/*
 * Holds the contract and shown suit lengths for a seat about to play, and turns those lengths into
 * a correction of a suit's lead score. The constructor leaves the level and both tables at zero or
 * false, so mInitHoldings must run before mAdjustForSuitLength, which otherwise finds no shown
 * length and leaves every score as it is.
 */
#include "play/PlaySituationBase.h"

// The contract, trump, declarer and dummy are copied here, while the hands stay pointers whose
// records must outlive this object.
CPlaySituationBase::CPlaySituationBase(const int& me, const int& dealer, const TVulnerabilityVector* vulnerability,
                                       const TPartScoreVector* partScores, const CVectorTCallFacade* calls,
                                       const int& callCount, const int& lastBidder, const int* doublingState,
                                       const int* scoreMethod, const TPairProfileVector* pairProfiles,
                                       const sHand* myHand, const TPlayerAlternatives* playerAlternatives,
                                       const TShownHands* shownHands, const TEngineCallInfoFacade* engineCallInfos,
                                       sTsHelperArrays* thinking, const bool& tableFlag, const int& contract,
                                       const int& trump, const int& declarer, const int& dummy)
    : CSituation(me, dealer, vulnerability, partScores, calls, callCount, lastBidder, doublingState, scoreMethod,
                 pairProfiles, playerAlternatives, engineCallInfos, thinking),
      m_shownHands(shownHands),
      m_myHand(myHand),
      m_tableFlag(tableFlag),
      m_contract(contract),
      m_trump(trump),
      m_declarer(declarer),
      m_dummy(dummy),
      m_shownLengths(CFixedLenVecSuit4<int>(0)),
      m_shownThreePlus(CFixedLenVecSuit4<bool>(false)) {}

// Level and tables come across as they stand, so a copy of an initialised situation needs no
// mInitHoldings.
CPlaySituationBase::CPlaySituationBase(const CPlaySituationBase& o)
    : CSituation(o.mGetMe(), o.mGetDealer(), o.mGetVulnerability(), o.mGetPartScores(), o.mGetCallsFacade(),
                 o.mGetCallCount(), o.mGetLastBidder(), o.mGetDoublingState(), o.mGetTableOption(),
                 o.mGetPairProfiles(), o.mGetPlayerAlternatives(), o.mGetEngineCallInfoFacade(),
                 o.mGetCallerArgument()),
      m_shownHands(o.m_shownHands),
      m_myHand(o.m_myHand),
      m_tableFlag(o.m_tableFlag),
      m_contract(o.m_contract),
      m_trump(o.m_trump),
      m_declarer(o.m_declarer),
      m_dummy(o.m_dummy),
      m_level(o.m_level),
      m_shownLengths(o.m_shownLengths),
      m_shownThreePlus(o.m_shownThreePlus) {
  // The base was rebuilt through its ordinary constructor, which receives the seat to act but no
  // relative seats.
  mSetRelativeSeats();
}

// Overwrites every entry, so it can be repeated after the shown hands change.
void CPlaySituationBase::mInitHoldings() {
  m_level = BID_LEVEL(m_contract);
  for (int p = 0; p < 4; ++p)
    for (int s = 0; s < 4; ++s) {
      // Without shown hands every minimum counts as 0, meaning nothing is known.
      const int shown = m_shownHands ? (*m_shownHands)[p].m_Length[s].min : 0;
      m_shownLengths[p][s] = shown < 0 ? 0 : shown;
      m_shownThreePlus[p][s] = m_shownLengths[p][s] >= 3;
    }
}

void CPlaySituationBase::mAdjustForSuitLength(const int& suit, int& score) const {
  const int partner = mGetPartner();
  if (m_shownLengths[partner][suit] >= 3) {
    // Integer division: three cards add 1, five add 2. Partner's length settles the matter, so the
    // declaring side's is then ignored.
    score += m_shownLengths[partner][suit] / 2;
    return;
  }
  if (!m_shownThreePlus[m_declarer][suit] && !m_shownThreePlus[m_dummy][suit]) return;
  const int d = m_shownLengths[m_declarer][suit];
  const int m = m_shownLengths[m_dummy][suit];
  const int longer = d > m ? d : m;
  // Rounds up, unlike partner's bonus: four cards cost 2, five cost 3, and exactly three cost
  // nothing.
  if (longer > 3) score -= (longer + 1) / 2;
}
