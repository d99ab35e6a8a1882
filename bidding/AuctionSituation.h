/*
 * Holds what one seat can know of the auction without looking at its own cards, and serves it to
 * bidding code through const getters. The inputs come from the table and its meaning records: the
 * larger ones are kept as pointers, the small ones as copies taken at construction. Derived fields
 * hold neutral defaults until the analysis has run. Most getters return references into the
 * object, so a second analysis changes what a kept reference reads.
 */
#pragma once
// The situation of a seat in the auction: the state of the bidding, both partnerships' pair
// profiles and the auction features that mAnalyseAuction derives from the calls and from what
// every call has shown. Construct, mSetRelativeSeats, mAnalyseAuction, then read.

#include <vector>

#include "bidding/Situation.h"

struct sBiddingConventions;

class CAuctionSituation : public CSituation {
 public:
  // The vectors, profiles and views passed by pointer must outlive this object. Both pair profiles
  // are looked up at once, so pairProfiles must not be null.
  CAuctionSituation(const int& me, const int& dealer, const TVulnerabilityVector* vulnerability,
                    const TPartScoreVector* partScores, const CVectorTCallFacade* calls, const int& callCount,
                    const TCall& lowestLegalBid, const TCall& lastBid, const int& lastBidder, const bool& doubleAllowed,
                    const bool& redoubleAllowed, const int* doublingState, const int* scoreMethod,
                    const TPairProfileVector* pairProfiles, const TPlayerAlternatives* playerAlternatives,
                    const TShownHands* shownHands, const TEngineCallInfoFacade* engineCallInfos,
                    const TMeaningFacade* meanings, sTsHelperArrays* thinking);

  // Resets each derived field before filling it, so it can run again on the same object. The bids
  // and the double flags copied at construction are not refreshed, though; after a further call a
  // new object is needed.
  void mAnalyseAuction();
  // Interprets a call about to be made by this seat: relative seats, analysis, then the
  // interpretation registry and its critic fill result.
  void mInterpretCall(const TCall& call, std::vector<int>* codes, CEngineCallInfo& result);

  const TShownHands* mGetShownHands() const { return m_shownHands; }
  const CMeaning& mGetShownHand(const int& seat) const;
  const TMeaningFacade* mGetMeaningsFacade() const { return m_meanings; }
  const TCall& mGetLowestLegalBid() const { return m_lowestLegalBid; }
  const TCall& mGetLastBid() const { return m_lastBid; }
  const bool& mGetDoubleAllowed() const { return m_doubleAllowed; }
  const bool& mGetRedoubleAllowed() const { return m_redoubleAllowed; }
  const sPairProfile* mGetOurPairProfile() const { return m_ourProfile; }
  const sPairProfile* mGetTheirPairProfile() const { return m_theirProfile; }
  const sBiddingConventions* mGetOurConventions() const { return m_ourConventions; }
  const sBiddingConventions* mGetTheirConventions() const { return m_theirConventions; }
  const bool& mGetConstructedFlag() const { return m_constructed; }
  const bool& mGetWeVulnerable() const { return m_weVulnerable; }
  const bool& mGetTheyVulnerable() const { return m_theyVulnerable; }
  const TCall& mGetOpeningCall() const { return m_openingCall; }
  // 4 when every call so far is a pass; compare with a seat before indexing with it.
  const int& mGetOpener() const { return m_opener; }
  const CFixedLenVecSuit4<bool>& mGetUnbidSuits() const { return m_unbidSuits; }
  const CFixedLenVecSuit4<bool>& mGetPartnerSuits() const { return m_partnerSuits; }
  const CFixedLenVecSuit4<bool>& mGetOpponentSuits() const { return m_opponentSuits; }
  const CFixedLenVecSuit5<TCall>& mGetCheapestBids() const { return m_cheapestBids; }
  // The strain runs from 0 for clubs to 4 for notrump. PASS as the answer means that the strain
  // can no longer be bid at any level.
  const TCall& mGetCheapestBid(const int& strain) const { return m_cheapestBids[strain]; }
  // These ranges are partner's envelope over all the alternatives still open, so a value inside
  // them need not fit any single alternative.
  const sRange& mGetPartnerTpRange() const { return m_partnerTp; }
  const sRange& mGetPartnerHcpRange() const { return m_partnerHcp; }
  const CFixedLenVecSuit4<sRange>& mGetPartnerLengthRanges() const { return m_partnerLengths; }
  const sRange& mGetPartnerLengthRange(const int& suit) const { return m_partnerLengths[suit]; }
  const sRange& mGetMyShownTpRange() const { return m_myTp; }
  const sRange& mGetMyShownHcpRange() const { return m_myHcp; }
  const CFixedLenVecSuit4<sRange>& mGetMyShownLengthRanges() const { return m_myLengths; }
  const CFixedLenVecSuit4<sRange>& mGetCombinedShownLengthRanges() const { return m_combinedShownLengths; }
  const sRange& mGetCombinedShownLengthRange(const int& suit) const { return m_combinedShownLengths[suit]; }
  // Codes count back from the newest call: 1 is the right-hand opponent's, 2 partner's, 3 the
  // left-hand opponent's, 4 my own previous one. 0 fills the places before the auction began.
  const int& mGetCode1() const { return m_codes[0]; }
  const int& mGetCode2() const { return m_codes[1]; }
  const int& mGetCode3() const { return m_codes[2]; }
  const int& mGetCode4() const { return m_codes[3]; }
  const int& mGetCode5() const { return m_codes[4]; }
  const int& mGetCode6() const { return m_codes[5]; }
  // Counts back like the codes but reaches ten calls. A place before the first call holds NO_CALL,
  // which keeps it apart from a real PASS.
  const TCall& mGetCall1() const { return m_lastCalls[0]; }
  const TCall& mGetCall2() const { return m_lastCalls[1]; }
  const TCall& mGetCall3() const { return m_lastCalls[2]; }
  const TCall& mGetCall4() const { return m_lastCalls[3]; }
  const TCall& mGetCall5() const { return m_lastCalls[4]; }
  const TCall& mGetCall6() const { return m_lastCalls[5]; }
  const TCall& mGetCall7() const { return m_lastCalls[6]; }
  const TCall& mGetCall8() const { return m_lastCalls[7]; }
  const TCall& mGetCall9() const { return m_lastCalls[8]; }
  const TCall& mGetCall10() const { return m_lastCalls[9]; }
  // Compares seat parity only, so a bid by partner counts as ours just as my own does.
  const bool& mGetOurSideBidLast() const { return m_ourSideBidLast; }
  const int& mGetPartnerKeycardSuit() const { return m_partnerKeycardSuit; }
  // The seat that would declare if the last bid became the contract, or 4 while nobody has bid.
  const int& mGetLikelyDeclarer() const { return m_likelyDeclarer; }

 private:
  const TShownHands* m_shownHands;
  const TMeaningFacade* m_meanings;
  TCall m_lowestLegalBid;
  TCall m_lastBid;
  bool m_doubleAllowed;
  bool m_redoubleAllowed;
  const sPairProfile* m_ourProfile;
  const sPairProfile* m_theirProfile;
  // Points into the pair profile above rather than to a copy, so a change to the profile's
  // conventions shows here at once.
  const sBiddingConventions* m_ourConventions;
  const sBiddingConventions* m_theirConventions;
  bool m_constructed = false;
  bool m_weVulnerable = false;
  bool m_theyVulnerable = false;
  TCall m_openingCall = PASS;
  int m_opener = 4;
  CFixedLenVecSuit4<bool> m_unbidSuits{true};
  CFixedLenVecSuit4<bool> m_partnerSuits{false};
  CFixedLenVecSuit4<bool> m_opponentSuits{false};
  CFixedLenVecSuit5<TCall> m_cheapestBids{PASS};
  // The widest ranges stand for a hand about which nothing has been shown.
  sRange m_partnerTp{0, 37};
  sRange m_partnerHcp{0, 37};
  CFixedLenVecSuit4<sRange> m_partnerLengths{sRange(0, 13)};
  sRange m_myTp{0, 37};
  sRange m_myHcp{0, 37};
  CFixedLenVecSuit4<sRange> m_myLengths{sRange(0, 13)};
  CFixedLenVecSuit4<sRange> m_combinedShownLengths{sRange(0, 13)};
  int m_codes[6] = {0, 0, 0, 0, 0, 0};
  TCall m_lastCalls[10] = {NO_CALL, NO_CALL, NO_CALL, NO_CALL, NO_CALL, NO_CALL, NO_CALL, NO_CALL, NO_CALL, NO_CALL};
  bool m_ourSideBidLast = false;
  int m_partnerKeycardSuit = NO_KEYCARD_SUIT;
  int m_likelyDeclarer = 4;
};
