/*
 * Fills the flat views that chart tests, interpretation bodies and compute trees read, by binding
 * each field to what a getter of the situation returns. The header's declarations decide whether a
 * field is live: reference members follow later changes in the situation, while members held by
 * value keep what they got at construction. Neither view owns the situation or the code list, so
 * both must outlive it. TComputeContext passes one bidding situation to both constructors, so
 * auction view and hand evaluation describe the same decision.
 */
#include "bidding/ChartContext.h"

#include <algorithm>

#include "bidding/ChartRun.h"
#include "bidding/EngineCallInfo.h"
#include "profile/PairProfile.h"

// A getter behind a reference member must itself return a reference to a lasting object, since a
// returned value would be a temporary that the member cannot keep alive. Fields added by a derived
// chart context are not set here: mInterpret calls mInitChartContext afterwards, but the two
// mApplies methods do not.
ChartContext::ChartContext(const CAuctionSituation& s, std::vector<int>* codes)
    : m_situation(&s),
      m_me(s.mGetMe()),
      m_dealer(s.mGetDealer()),
      m_vulnerability(s.mGetVulnerability()),
      m_partScores(s.mGetPartScores()),
      m_calls(s.mGetCallsFacade()),
      m_callCount(s.mGetCallCount()),
      m_lastBidder(s.mGetLastBidder()),
      m_doublingState(s.mGetDoublingState()),
      m_scoreMethod(s.mGetTableOption()),
      m_pairProfiles(s.mGetPairProfiles()),
      m_playerAlternatives(s.mGetPlayerAlternatives()),
      m_engineCallInfos(s.mGetEngineCallInfoFacade()),
      m_lho(s.mGetLho()),
      m_rho(s.mGetRho()),
      m_partner(s.mGetPartner()),
      m_lowestLegalBid(s.mGetLowestLegalBid()),
      m_lastBid(s.mGetLastBid()),
      m_doubleAllowed(s.mGetDoubleAllowed()),
      m_redoubleAllowed(s.mGetRedoubleAllowed()),
      m_ourProfile(s.mGetOurPairProfile()),
      m_theirProfile(s.mGetTheirPairProfile()),
      m_ourConventions(s.mGetOurConventions()),
      m_theirConventions(s.mGetTheirConventions()),
      m_constructed(s.mGetConstructedFlag()),
      m_weVulnerable(s.mGetWeVulnerable()),
      m_theyVulnerable(s.mGetTheyVulnerable()),
      m_openingCall(s.mGetOpeningCall()),
      m_opener(s.mGetOpener()),
      m_unbidSuits(s.mGetUnbidSuits()),
      m_partnerSuits(s.mGetPartnerSuits()),
      m_opponentSuits(s.mGetOpponentSuits()),
      m_cheapestBids(s.mGetCheapestBids()),
      m_meanings(s.mGetMeaningsFacade()),
      m_shownHands(s.mGetShownHands()),
      m_partnerTp(s.mGetPartnerTpRange()),
      m_partnerHcp(s.mGetPartnerHcpRange()),
      m_partnerLengths(s.mGetPartnerLengthRanges()),
      m_myShownTp(s.mGetMyShownTpRange()),
      m_myShownHcp(s.mGetMyShownHcpRange()),
      m_myShownLengths(s.mGetMyShownLengthRanges()),
      m_combinedShownLengths(s.mGetCombinedShownLengthRanges()),
      m_code1(s.mGetCode1()),
      m_code2(s.mGetCode2()),
      m_code3(s.mGetCode3()),
      m_code4(s.mGetCode4()),
      m_code5(s.mGetCode5()),
      m_code6(s.mGetCode6()),
      m_call1(s.mGetCall1()),
      m_call2(s.mGetCall2()),
      m_call3(s.mGetCall3()),
      m_call4(s.mGetCall4()),
      m_call5(s.mGetCall5()),
      m_call6(s.mGetCall6()),
      m_call7(s.mGetCall7()),
      m_call8(s.mGetCall8()),
      m_call9(s.mGetCall9()),
      m_call10(s.mGetCall10()),
      m_ourSideBidLast(s.mGetOurSideBidLast()),
      m_partnerKeycardSuit(s.mGetPartnerKeycardSuit()),
      m_likelyDeclarer(s.mGetLikelyDeclarer()),
      m_specialCodes(codes) {}

// The low bit of the seat picks the partnership: seats 0 and 2 read entry 0, seats 1 and 3 entry
// 1.
bool ChartContext::mTraceOn() const { return (*m_pairProfiles)[m_me & 1].m_trace; }

TCall ChartContext::mCallAt(int index) const { return (*m_calls)[index]; }
const CEngineCallInfo& ChartContext::mInfoAt(int index) const { return (*m_engineCallInfos)[index]; }

// Passes the underlying situation, not this view, so fields of the calling chart's own context do
// not reach the target; the code list travels along.
CEngineCallInfo ChartContext::mInterpretWithChart(const char* chartId, const TCall& call) const {
  return InterpretWithChartId(chartId, *m_situation, call, m_specialCodes);
}

// Keeps a non-const pointer beside the read-only references, so that mBiddingSituation() can give
// compute code the situation itself.
ComputeBlock::ComputeBlock(CBiddingSituation& s)
    : m_biddingSituation(&s),
      m_holdings(s.mGetMyHoldings()),
      m_lengths(s.mGetMyLengths()),
      m_longestSuit(s.mGetLongestSuit()),
      m_shortestSuit(s.mGetShortestSuit()),
      m_longerMajor(s.mGetLongerMajor()),
      m_longestLength(s.mGetLongestLength()),
      m_shortestLength(s.mGetShortestLength()),
      m_longerMajorLength(s.mGetLongerMajorLength()),
      m_hcp(s.mGetHcp()),
      m_suitHcp(s.mGetSuitHcps()),
      m_quality(s.mGetQuality()),
      m_suitQuality(s.mGetSuitQualities()),
      m_ptX2(s.mGetPtX2()),
      m_suitPtX2(s.mGetSuitPtX2s()),
      m_distributionPoints(s.mGetDistributionPoints()),
      m_suitDistributionPoints(s.mGetSuitDistributionPoints()),
      m_fitPoints(s.mGetFitPoints()),
      m_suitFitPoints(s.mGetSuitFitPoints()),
      m_totalPoints(s.mGetTotalPoints()),
      m_stopperCodes(s.mGetStopperCodes()),
      m_honourCounts(s.mGetHonourCounts()),
      m_balanced(s.mGetBalanced()),
      m_combinedLengths(s.mGetCombinedLengthRanges()),
      m_combinedTp(s.mGetTotalPointsRange()),
      m_combinedHcp(s.mGetHcpRange()) {}

// Codes keep the order of first arrival: adding 9 to {4, 9} changes nothing, adding 2 gives {4, 9,
// 2}. The null test must stay first, as the search dereferences the list.
void AddIfAbsent(std::vector<int>* codes, const int& code) {
  if (codes && std::find(codes->begin(), codes->end(), code) == codes->end()) codes->push_back(code);
}
