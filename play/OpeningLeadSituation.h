#pragma once
// The opening leader's view before the first card: scores every suit it holds from the contract,
// its length and honours and what the auction showed, picks the card in the best suit by its
// honours, and lets the partnership's lead agreements move the card within that suit.

#include <vector>

#include "play/PlaySituationBase.h"

class COpeningLeadSituation : public CPlaySituationBase {
 public:
  COpeningLeadSituation(const int& me, const int& dealer, const TVulnerabilityVector* vulnerability,
                        const TPartScoreVector* partScores, const CVectorTCallFacade* calls, const int& callCount,
                        const int& lastBidder, const int* doublingState, const int* scoreMethod,
                        const TPairProfileVector* pairProfiles, const sHand* myHand,
                        const TPlayerAlternatives* playerAlternatives, const TShownHands* shownHands,
                        const TEngineCallInfoFacade* engineCallInfos, const TMeaningFacade* meanings,
                        sTsHelperArrays* thinking, const bool& tableFlag, const int& contract, const int& trump,
                        const int& declarer, const int& dummy);

  sCard mComputeOpeningLead(std::vector<int>* codes);

  // The steps, in the order mComputeOpeningLead runs them.
  sCard mRandomLead();
  void mPrepareLead(std::vector<int>* codes);
  sCard mChooseLeadSuitAndCard(std::vector<int>* codes);
  bool mDummyAnsweredAtTheTwoLevel(const int& suit) const;
  bool mOnlyTrumpsAgreed() const;
  bool mDummyPassedDeclarersSecondSuit() const;
  void mScoreTrumpLead(int& score) const;
  void mAdjustForLength(const int& suit, int& score) const;
  void mAdjustForHonours(const int& suit, int& score) const;
  int mChooseCardInSuit(const int& suit) const;

  const TMeaningFacade* m_meanings;

 private:
  bool mIsSlam() const { return m_level >= 6; }
  bool mIsNotrump() const { return m_trump == NOTRUMP; }
};
