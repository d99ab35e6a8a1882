/*
 * Copies the situation into the flat view that the charts read: agreements, seat, vulnerability
 * and profile settings in one step, the hand evaluation in another. The numbers are snapshots, so
 * a later change shows only after copying again.
 */
#include "flowcharts/openings/OpeningContext.h"

#include "profile/PairProfile.h"

void OpeningContext::mInitChartContext() {
  conv = m_ourConventions;
  // The call count can serve as the seat only while all calls are passes.
  seat = m_callCount;
  weVul = m_weVulnerable;
  theyVul = m_theyVulnerable;
  openingRisk = m_ourProfile->m_openingRiskiness;
  preemptingRisk = m_ourProfile->m_preemptingRiskiness;
  styleA = m_ourProfile->m_nonTournamentPlay;
}

void OpeningCompute::mInitComputeContext() {
  for (int s = CLUBS; s <= SPADES; ++s) {
    h.len[s] = m_lengths[s];
    h.hold[s] = m_holdings[s];
    h.suitHcp[s] = m_suitHcp[s];
    h.suitPtX2[s] = m_suitPtX2[s];
    h.suitQuality[s] = m_suitQuality[s];
    h.honours[s] = m_honourCounts[s];
    h.suitDist[s] = m_suitDistributionPoints[s];
  }
  h.hcp = m_hcp;
  h.tp = m_totalPoints;
  h.ptX2 = m_ptX2;
  h.quality = m_quality;
  h.longest = m_longestSuit;
  h.longestLen = m_longestLength;
  h.shortest = m_shortestSuit;
  h.shortestLen = m_shortestLength;
  h.longerMajor = m_longerMajor;
  h.longerMajorLen = m_longerMajorLength;
}
