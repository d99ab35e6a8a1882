/*
 * Turns the calls made so far, and what each of them showed, into the features that the
 * interpretation charts read. The constructor stores pointers and copies and derives nothing;
 * mAnalyseAuction then fills the derived fields in one pass from the calls, their meanings and the
 * shown hands. mInterpretCall sets the relative seats, runs that analysis and passes the finished
 * object to the chart registry.
 */
#include "bidding/AuctionSituation.h"

#include "bidding/EngineCallInfo.h"
#include "bidding/InterpChart.h"
#include "profile/PairProfile.h"

// Partnerships go by seat parity: seats 0 and 2 share profile 0, seats 1 and 3 profile 1. With me
// = 3 ours is entry 1 and theirs entry 0.
CAuctionSituation::CAuctionSituation(const int& me, const int& dealer, const TVulnerabilityVector* vulnerability,
                                     const TPartScoreVector* partScores, const CVectorTCallFacade* calls,
                                     const int& callCount, const TCall& lowestLegalBid, const TCall& lastBid,
                                     const int& lastBidder, const bool& doubleAllowed, const bool& redoubleAllowed,
                                     const int* doublingState, const int* scoreMethod,
                                     const TPairProfileVector* pairProfiles,
                                     const TPlayerAlternatives* playerAlternatives, const TShownHands* shownHands,
                                     const TEngineCallInfoFacade* engineCallInfos, const TMeaningFacade* meanings,
                                     sTsHelperArrays* thinking)
    : CSituation(me, dealer, vulnerability, partScores, calls, callCount, lastBidder, doublingState, scoreMethod,
                 pairProfiles, playerAlternatives, engineCallInfos, thinking),
      m_shownHands(shownHands),
      m_meanings(meanings),
      m_lowestLegalBid(lowestLegalBid),
      m_lastBid(lastBid),
      m_doubleAllowed(doubleAllowed),
      m_redoubleAllowed(redoubleAllowed),
      m_ourProfile(&(*pairProfiles)[me & 1]),
      m_theirProfile(&(*pairProfiles)[1 - (me & 1)]),
      m_ourConventions(&m_ourProfile->m_biddingConventions),
      m_theirConventions(&m_theirProfile->m_biddingConventions),
      m_constructed(true) {}

const CMeaning& CAuctionSituation::mGetShownHand(const int& seat) const { return (*m_shownHands)[seat]; }

void CAuctionSituation::mAnalyseAuction() {
  const int me = mGetMe();
  const int n = mGetCallCount();
  const int partner = (me + 2) % 4;

  m_weVulnerable = (*mGetVulnerability())[me & 1];
  m_theyVulnerable = (*mGetVulnerability())[1 - (me & 1)];

  // PASS and seat 4 stand for an auction that nobody has opened, so 4 must not be used as a seat
  // index.
  m_openingCall = PASS;
  m_opener = 4;
  for (int i = 0; i < n; ++i) {
    if (mGetCall(i) != PASS) {
      m_openingCall = mGetCall(i);
      m_opener = mSeatOfCall(i);
      break;
    }
  }

  for (int s = 0; s < 4; ++s) {
    m_unbidSuits[s] = true;
    m_opponentSuits[s] = false;
    m_partnerSuits[s] = false;
  }
  for (int i = 0; i < n; ++i) {
    const CMeaning& shown = (*m_meanings)[i];
    const int seat = mSeatOfCall(i);
    for (int s = 0; s < 4; ++s) {
      // What counts is the suit a call showed, not the strain it named. My own suits only leave
      // the unbid set, and one suit can end up as both partner's and the opponents'.
      if (!shown.m_Shown[s]) continue;
      m_unbidSuits[s] = false;
      if (seat == partner)
        m_partnerSuits[s] = true;
      else if (seat != me)
        m_opponentSuits[s] = true;
    }
  }

  const CMeaning& partnerHand = mGetShownHand(partner);
  m_partnerTp = partnerHand.m_TP;
  m_partnerHcp = partnerHand.m_HCP;
  const CMeaning& myHand = mGetShownHand(me);
  m_myTp = myHand.m_TP;
  m_myHcp = myHand.m_HCP;
  for (int s = 0; s < 4; ++s) {
    m_partnerLengths[s] = partnerHand.m_Length[s];
    m_myLengths[s] = myHand.m_Length[s];
    m_combinedShownLengths[s] = m_partnerLengths[s] + m_myLengths[s];
  }

  const int level = BID_LEVEL(m_lowestLegalBid);
  const int strain = BID_STRAIN(m_lowestLegalBid);
  for (int t = 0; t <= NOTRUMP; ++t) {
    // Strains below that of the lowest legal bid need one level more: if that is 2D, clubs cost 3C
    // and hearts 2H. Past 7NT the entry becomes PASS, meaning no bid is left.
    const TCall cheapest = t < strain ? BID(level + 1, t) : BID(level, t);
    m_cheapestBids[t] = cheapest > BID(7, NOTRUMP) ? PASS : cheapest;
  }

  for (int k = 1; k <= 6; ++k) m_codes[k - 1] = n >= k ? mGetEngineCallInfo(n - k).m_EngineCode : 0;
  for (int k = 1; k <= 10; ++k) m_lastCalls[k - 1] = n >= k ? mGetCall(n - k) : NO_CALL;

  m_ourSideBidLast = (me & 1) == (mGetLastBidder() & 1);
  m_partnerKeycardSuit = partnerHand.m_KeycardSuit;

  m_likelyDeclarer = 4;
  if (m_lastBid != PASS) {
    // Only calls of the side that bid last are scanned, and its first player to name the strain
    // declares. With dealer 0 and 1H P 4H, the last bidder is seat 2, parity 0, and call 0 makes
    // the opener declarer.
    const int parity = (mGetLastBidder() - mGetDealer() + 4) & 1;
    const int strainOfLast = BID_STRAIN(m_lastBid);
    for (int i = parity; i < n; i += 2) {
      const TCall c = mGetCall(i);
      if (c >= BID(1, CLUBS) && BID_STRAIN(c) == strainOfLast) {
        m_likelyDeclarer = mSeatOfCall(i);
        break;
      }
    }
  }
}

void CAuctionSituation::mInterpretCall(const TCall& call, std::vector<int>* codes, CEngineCallInfo& result) {
  mSetRelativeSeats();
  mAnalyseAuction();
  CInterpChart::mChooseAndInterpret(*this, call, codes, result);
}
