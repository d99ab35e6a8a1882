#pragma once
// The contexts that every flowchart's tests, leaves and interpretation read.
//
// ChartContext is the flat view of the auction situation, built when a chart is asked whether
// it applies, interprets a call or computes one. Fields that the situation owns are held as
// references (read live through the situation), the others are copies taken at build time.
// ComputeBlock is the view of the bidding situation's hand evaluation that compute trees read.
//
// A chart declares its own context by deriving from ChartContext (adding its fields and an
// mInitChartContext that hides the empty one here) and its compute context as
// TComputeContext<ItsContext> (or a struct derived from it that adds compute-only fields and an
// mInitComputeContext). Contexts live on the stack of the call that builds them, so owned
// members are ordinary members destroyed however the call ends.

#include <vector>

#include "bidding/AuctionSituation.h"
#include "bidding/BiddingSituation.h"

struct sBiddingConventions;

struct ChartContext {
  ChartContext(const CAuctionSituation& situation, std::vector<int>* codes);

  // Setup step of the chart's own fields; charts with fields hide it with their own.
  void mInitChartContext() {}
  // The trace flag of the acting partnership's pair profile.
  bool mTraceOn() const;

  // The call at auction index i and its engine record (bounds-tested by the facades).
  TCall mCallAt(int index) const;
  const CEngineCallInfo& mInfoAt(int index) const;
  const CMeaning& mShownHand(int seat) const { return (*m_shownHands)[seat]; }
  const sBiddingConventions& mOurCard() const { return *m_ourConventions; }
  const sBiddingConventions& mTheirCard() const { return *m_theirConventions; }
  // Hands the interpretation of the call to the registered chart with this id (see
  // InterpretWithChartId); the chart lists the id in its definition's handsOverTo.
  CEngineCallInfo mInterpretWithChart(const char* chartId, const TCall& call) const;

  const CAuctionSituation* m_situation;                                                             // 0
  const int& m_me;                                                                                  // 1
  const int& m_dealer;                                                                              // 2
  const TVulnerabilityVector* m_vulnerability;                                                      // 3
  const TPartScoreVector* m_partScores;                                                             // 4
  const CVectorTCallFacade* m_calls;                                                                // 5
  const int& m_callCount;                                                                           // 6
  const int& m_lastBidder;                                                                          // 7
  const int* m_doublingState;                                                                       // 8
  const int* m_scoreMethod;                                                                         // 9
  const TPairProfileVector* m_pairProfiles;                                                         // 10
  const TPlayerAlternatives* m_playerAlternatives;                                                  // 11
  const TEngineCallInfoFacade* m_engineCallInfos;                                                   // 12
  const int& m_lho;                                                                                 // 13
  const int& m_rho;                                                                                 // 14
  const int& m_partner;                                                                             // 15
  const TCall& m_lowestLegalBid;                                                                    // 16
  const TCall& m_lastBid;                                                                           // 17
  const bool& m_doubleAllowed;                                                                      // 18
  const bool& m_redoubleAllowed;                                                                    // 19
  const sPairProfile* m_ourProfile;                                                                 // 20
  const sPairProfile* m_theirProfile;                                                               // 21
  const sBiddingConventions* m_ourConventions;                                                      // 22
  const sBiddingConventions* m_theirConventions;                                                    // 23
  const bool& m_constructed;                                                                        // 24
  const bool& m_weVulnerable;                                                                       // 25
  const bool& m_theyVulnerable;                                                                     // 26
  const TCall& m_openingCall;                                                                       // 27
  const int& m_opener;                                                                              // 28
  const CFixedLenVecSuit4<bool>& m_unbidSuits;                                                      // 29
  const CFixedLenVecSuit4<bool>& m_partnerSuits;                                                    // 30
  const CFixedLenVecSuit4<bool>& m_opponentSuits;                                                   // 31
  const CFixedLenVecSuit5<TCall>& m_cheapestBids;                                                   // 32
  const TMeaningFacade* m_meanings;                                                                 // 33
  const TShownHands* m_shownHands;                                                                  // 34
  const sRange& m_partnerTp;                                                                        // 35
  const sRange& m_partnerHcp;                                                                       // 36
  const CFixedLenVecSuit4<sRange>& m_partnerLengths;                                                // 37
  const sRange& m_myShownTp;                                                                        // 38
  const sRange& m_myShownHcp;                                                                       // 39
  const CFixedLenVecSuit4<sRange>& m_myShownLengths;                                                // 40
  const CFixedLenVecSuit4<sRange>& m_combinedShownLengths;                                          // 41
  int m_code1, m_code2, m_code3, m_code4, m_code5, m_code6;                                         // 42-47
  TCall m_call1, m_call2, m_call3, m_call4, m_call5, m_call6, m_call7, m_call8, m_call9, m_call10;  // 48-57
  bool m_ourSideBidLast;                                                                            // 58
  int m_partnerKeycardSuit;                                                                         // 59
  int m_likelyDeclarer;                                                                             // 60

  // The special-code list of the decision (nodes may add codes with AddIfAbsent).
  std::vector<int>* m_specialCodes;
};

// The hand evaluation as the compute trees read it (all live references into the situation).
struct ComputeBlock {
  explicit ComputeBlock(CBiddingSituation& situation);

  void mInitComputeContext() {}
  CBiddingSituation& mBiddingSituation() const { return *m_biddingSituation; }

  CBiddingSituation* m_biddingSituation;
  const CFixedLenVecSuit4<int>& m_holdings;
  const CFixedLenVecSuit4<int>& m_lengths;
  const int& m_longestSuit;
  const int& m_shortestSuit;
  const int& m_longerMajor;
  const int& m_longestLength;
  const int& m_shortestLength;
  const int& m_longerMajorLength;
  const int& m_hcp;
  const CFixedLenVecSuit4<int>& m_suitHcp;
  const int& m_quality;
  const CFixedLenVecSuit4<int>& m_suitQuality;
  const int& m_ptX2;
  const CFixedLenVecSuit4<int>& m_suitPtX2;
  const int& m_distributionPoints;
  const CFixedLenVecSuit4<int>& m_suitDistributionPoints;
  const int& m_fitPoints;
  const CFixedLenVecSuit4<int>& m_suitFitPoints;
  const int& m_totalPoints;
  const CFixedLenVecSuit4<int>& m_stopperCodes;
  const CFixedLenVecSuit4<int>& m_honourCounts;
  const bool& m_balanced;
  const CFixedLenVecSuit4<sRange>& m_combinedLengths;
  const sRange& m_combinedTp;
  const sRange& m_combinedHcp;
};

// The compute context of a chart: its chart context, then the compute block.
template <class ChartCtx>
struct TComputeContext : ChartCtx, ComputeBlock {
  TComputeContext(CBiddingSituation& situation, std::vector<int>* codes)
      : ChartCtx(situation, codes), ComputeBlock(situation) {}
  using ComputeBlock::mInitComputeContext;
};

// Adds the code to the list unless it is already there (a null list is ignored).
void AddIfAbsent(std::vector<int>* codes, const int& code);
