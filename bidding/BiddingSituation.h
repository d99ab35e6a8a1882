#pragma once
// The situation of a player about to make a call: the auction situation plus the player's own
// hand and its evaluation by the partnership's counting methods. Offers the call choice (the
// chart registries or the random-call test mode) and the declarer finding. Construct,
// mSetRelativeSeats, mAnalyseAuction, mEvaluateHand, then read (mChooseCall does all of it).

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "bidding/AuctionSituation.h"
#include "core/Hand.h"

class CJudgeSimulation;
class CDoubleDummyAnalyser;

// Restarts the process-wide random-call generator (tests only).
void ResetRandomCallGeneratorForTesting(uint32_t state);

class CBiddingSituation : public CAuctionSituation {
 public:
  CBiddingSituation(const int& me, const int& dealer, const TVulnerabilityVector* vulnerability,
                    const TPartScoreVector* partScores, const CVectorTCallFacade* calls, const int& callCount,
                    const TCall& lowestLegalBid, const TCall& lastBid, const int& lastBidder, const bool& doubleAllowed,
                    const bool& redoubleAllowed, const int* doublingState, const int* scoreMethod,
                    const TPairProfileVector* pairProfiles, const sHand* myHand,
                    const TPlayerAlternatives* playerAlternatives, const TShownHands* shownHands,
                    const TEngineCallInfoFacade* engineCallInfos, const TMeaningFacade* meanings,
                    sTsHelperArrays* thinking);

  void mEvaluateHand();
  // The playing-trick value of my holding in the suit, in half tricks.
  int mCalculatePtX2(const int& suit) const;

  // The call of this seat: random when the partnership's random-call flag is set, otherwise by
  // the compute registry (analysis and evaluation first).
  TCall mChooseCall(std::vector<int>* codes, bool* recordPath, std::string& chartId, std::string& path);
  // A random legal call from the process-wide random-call generator.
  TCall mChooseRandomCall();
  // The first player of the partnership who bid the strain; me when none did and it is my
  // partnership. Throws std::out_of_range("CBiddingSituation::mFindDeclarer") otherwise.
  int mFindDeclarer(const int& strain, const int& partnership) const;

  const sHand* mGetMyHandRecord() const { return m_myHand; }
  const CFixedLenVecSuit4<int>& mGetMyHoldings() const { return m_holdings; }
  const int& mGetMyHolding(const int& suit) const { return m_holdings[suit]; }
  const CFixedLenVecSuit4<int>& mGetMyLengths() const { return m_lengths; }
  const int& mGetMyLength(const int& suit) const { return m_lengths[suit]; }
  const int& mGetLongestSuit() const { return m_longestSuit; }
  const int& mGetShortestSuit() const { return m_shortestSuit; }
  const int& mGetLongerMajor() const { return m_longerMajor; }
  const int& mGetLongestLength() const { return m_longestLength; }
  const int& mGetShortestLength() const { return m_shortestLength; }
  const int& mGetLongerMajorLength() const { return m_longerMajorLength; }
  const int& mGetHcp() const { return m_hcp; }
  const CFixedLenVecSuit4<int>& mGetSuitHcps() const { return m_suitHcp; }
  const int& mGetSuitHcp(const int& suit) const { return m_suitHcp[suit]; }
  const int& mGetQuality() const { return m_quality; }
  const CFixedLenVecSuit4<int>& mGetSuitQualities() const { return m_suitQuality; }
  const int& mGetPtX2() const { return m_ptX2; }
  const CFixedLenVecSuit4<int>& mGetSuitPtX2s() const { return m_suitPtX2; }
  const int& mGetSuitPtX2(const int& suit) const { return m_suitPtX2[suit]; }
  const int& mGetDistributionPoints() const { return m_distributionPoints; }
  const CFixedLenVecSuit4<int>& mGetSuitDistributionPoints() const { return m_suitDistributionPoints; }
  const int& mGetFitPoints() const { return m_fitPoints; }
  const CFixedLenVecSuit4<int>& mGetSuitFitPoints() const { return m_suitFitPoints; }
  const int& mGetTotalPoints() const { return m_totalPoints; }
  const CFixedLenVecSuit4<int>& mGetStopperCodes() const { return m_stopperCodes; }
  const int& mGetStopperCode(const int& suit) const { return m_stopperCodes[suit]; }
  const CFixedLenVecSuit4<int>& mGetHonourCounts() const { return m_honourCounts; }
  const int& mGetHonourCount(const int& suit) const { return m_honourCounts[suit]; }
  const bool& mGetBalanced() const { return m_balanced; }
  const CFixedLenVecSuit4<sRange>& mGetCombinedLengthRanges() const { return m_combinedLengths; }
  const sRange& mGetTotalPointsRange() const { return m_combinedTp; }
  const sRange& mGetHcpRange() const { return m_combinedHcp; }

  // Working fields of call judging and opening-lead judging; nothing else reads or writes them.
  uint32_t m_judgeRandomState = 0;
  int m_unseenHonours[4] = {0, 0, 0, 0};  // aces, kings, queens, jacks
  int m_honourPatternCount = 0;           // 0: the auction is inconsistent with my hand
  double m_honourPatternWeight = 0.0;
  bool m_judgeStop = false;
  bool m_judgeSecondMode = false;
  long long m_judgeClockStart = 0;
  int m_judgeBudget = 0;
  bool m_profilesChanged = true;
  int m_tierIndex = 0;
  int m_leadContractCall = 0;
  int m_leadLevel = 0;
  int m_leadStrain = 0;
  int m_leadDoubling = 0;
  int m_leadDeclarer = 0;
  int m_leadScoringMode = 0;
  bool m_leadFlag = false;

  // Call and opening-lead judging by simulation (bidding/JudgeSimulation.cpp, CallJudging.cpp,
  // PlayOutScoring.cpp). A judging's sampler storage belongs to the situation that judges, so a
  // judging started inside another one's play-out never touches the outer one's deals or limits.
  int mNextRandom();
  void mPrepareSampling(std::vector<int>* codes, const bool& biddingMode);
  bool mDrawDeal(std::vector<int>* codes, const bool& mode);
  CJudgeSimulation& mGetJudgeSimulation();
  std::pair<TCall, int> mJudgeCall(std::vector<int>* codes, const std::vector<int>& calls,
                                   const std::vector<int>& declarers, const std::vector<int>& doubled,
                                   const std::vector<int>& redoubled, const TCall& defaultCall, const bool& sacrifice);
  TCall mJudgeCallList(std::vector<int>* codes, const std::vector<int>& calls, const std::vector<int>& declarers,
                       const std::vector<int>& doubled, const std::vector<int>& redoubled, const TCall& defaultCall,
                       const bool& sacrifice);
  std::pair<TCall, int> mJudgeCallListScored(std::vector<int>* codes, const std::vector<int>& calls,
                                             const std::vector<int>& declarers, const std::vector<int>& doubled,
                                             const std::vector<int>& redoubled, const TCall& defaultCall,
                                             const bool& sacrifice);
  TCall mJudgeTwoCalls(std::vector<int>* codes, const TCall& c1, const int& d1, const int& x1, const int& r1,
                       const TCall& c2, const int& d2, const int& x2, const int& r2, const TCall& defaultCall);
  TCall mJudgeThreeCalls(std::vector<int>* codes, const TCall& c1, const int& d1, const int& x1, const int& r1,
                         const TCall& c2, const int& d2, const int& x2, const int& r2, const TCall& c3, const int& d3,
                         const int& x3, const int& r3, const TCall& defaultCall);
  TCall mJudgeFourCalls(std::vector<int>* codes, const TCall& c1, const int& d1, const int& x1, const int& r1,
                        const TCall& c2, const int& d2, const int& x2, const int& r2, const TCall& c3, const int& d3,
                        const int& x3, const int& r3, const TCall& c4, const int& d4, const int& x4, const int& r4,
                        const TCall& defaultCall);
  TCall mJudgeFiveCalls(std::vector<int>* codes, const TCall& c1, const int& d1, const int& x1, const int& r1,
                        const TCall& c2, const int& d2, const int& x2, const int& r2, const TCall& c3, const int& d3,
                        const int& x3, const int& r3, const TCall& c4, const int& d4, const int& x4, const int& r4,
                        const TCall& c5, const int& d5, const int& x5, const int& r5, const TCall& defaultCall);
  TCall mJudgeSixCalls(std::vector<int>* codes, const TCall& c1, const int& d1, const int& x1, const int& r1,
                       const TCall& c2, const int& d2, const int& x2, const int& r2, const TCall& c3, const int& d3,
                       const int& x3, const int& r3, const TCall& c4, const int& d4, const int& x4, const int& r4,
                       const TCall& c5, const int& d5, const int& x5, const int& r5, const TCall& c6, const int& d6,
                       const int& x6, const int& r6, const TCall& defaultCall);
  int mPlayOut(std::vector<int>* codes, bool& computerLeads, int& call, int& declarer, bool& doubled, bool& redoubled,
               const sCard& lead);
  int mPlayOutContract(std::vector<int>* codes, int call, int declarer, bool doubled, bool redoubled);
  int mTricksAfterLead(std::vector<int>* codes, const sCard& lead, const int& samples, CDoubleDummyAnalyser* analyser,
                       const int& candidates, const long long& clockStart, const int& budget);
  sCard mJudgeLeadCards(std::vector<int>* codes, sCard& defaultLead, int& declarer, int& contractCall, int& doubling,
                        CDoubleDummyAnalyser* analyser);
  sCard mJudgeOpeningLead(std::vector<int>* codes, sCard& defaultLead, int& declarer, int& contractCall, int& doubling,
                          CDoubleDummyAnalyser* analyser);

 private:
  void mEvaluateShape();
  void mEvaluateHonours();
  void mEvaluateDistribution();
  void mEvaluateFit();
  void mEvaluateStoppers();

  // Built by the first judging of this situation (the sampler's tables and sampled deal).
  std::shared_ptr<CJudgeSimulation> m_judgeSimulation;
  const sHand* m_myHand;
  CFixedLenVecSuit4<int> m_holdings;
  CFixedLenVecSuit4<int> m_lengths;
  int m_longestSuit = SPADES;
  int m_shortestSuit = SPADES;
  int m_longerMajor = SPADES;
  int m_longestLength = 0;
  int m_shortestLength = 0;
  int m_longerMajorLength = 0;
  int m_hcp = 0;
  CFixedLenVecSuit4<int> m_suitHcp;
  int m_quality = 0;
  CFixedLenVecSuit4<int> m_suitQuality;
  int m_ptX2 = 0;
  CFixedLenVecSuit4<int> m_suitPtX2;
  int m_distributionPoints = 0;
  CFixedLenVecSuit4<int> m_suitDistributionPoints;
  int m_fitPoints = 0;
  CFixedLenVecSuit4<int> m_suitFitPoints;
  int m_totalPoints = 0;
  CFixedLenVecSuit4<int> m_stopperCodes;
  CFixedLenVecSuit4<int> m_honourCounts;
  bool m_balanced = false;
  CFixedLenVecSuit4<sRange> m_combinedLengths{sRange(0, 13)};
  sRange m_combinedTp{0, 52};
  sRange m_combinedHcp{0, 40};
};
