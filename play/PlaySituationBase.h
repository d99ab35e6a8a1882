#pragma once
// What every situation of a seat that plays a card adds to the auction's situation: the seat's
// own hand, the contract with its trump, declarer and dummy, and the suit lengths each seat's
// calls have shown. The situation points into records of the table and owns only the two
// shown-length tables.

#include "bidding/Meaning.h"
#include "bidding/Situation.h"
#include "core/FixedLenVec.h"
#include "core/Hand.h"

class CPlaySituationBase : public CSituation {
 public:
  CPlaySituationBase(const int& me, const int& dealer, const TVulnerabilityVector* vulnerability,
                     const TPartScoreVector* partScores, const CVectorTCallFacade* calls, const int& callCount,
                     const int& lastBidder, const int* doublingState, const int* scoreMethod,
                     const TPairProfileVector* pairProfiles, const sHand* myHand,
                     const TPlayerAlternatives* playerAlternatives, const TShownHands* shownHands,
                     const TEngineCallInfoFacade* engineCallInfos, sTsHelperArrays* thinking, const bool& tableFlag,
                     const int& contract, const int& trump, const int& declarer, const int& dummy);
  // A copy shares the table's records and owns copies of the shown-length tables. The relative
  // seats are set again from the seat to act.
  CPlaySituationBase(const CPlaySituationBase& other);
  CPlaySituationBase& operator=(const CPlaySituationBase&) = delete;

  // The contract level and, per seat and suit, the least length the seat's calls have shown.
  void mInitHoldings();
  // A side suit's lead score: up by half partner's shown length from three cards, down when the
  // declaring side has shown four or more.
  void mAdjustForSuitLength(const int& suit, int& score) const;

  const TShownHands* m_shownHands;
  const sHand* m_myHand;
  bool m_tableFlag;
  int m_contract;
  int m_trump;
  int m_declarer;
  int m_dummy;
  int m_level = 0;
  CFixedLenVecPlayer4<CFixedLenVecSuit4<int>> m_shownLengths;
  CFixedLenVecPlayer4<CFixedLenVecSuit4<bool>> m_shownThreePlus;
};
