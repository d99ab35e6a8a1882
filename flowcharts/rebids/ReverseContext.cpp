/*
 * Works out which strains a reverse auction is about and whether the chart takes that auction. The
 * engine codes on the last calls tell who reversed and who relayed, and so how far back the
 * reverse and the response lie. The tree and the interpretation both read the strains and the
 * relay bid from here, which keeps them in step.
 */
#include "flowcharts/rebids/ReverseContext.h"

#include "profile/BiddingConventions.h"

using namespace openrbd;

void ReverseContext::mInitChartContext() {
  openingStrain = StrainOf(m_openingCall);
  if (m_code2 == 226) {  // partner relayed; I reversed
    reverseSuit = StrainOf(m_call4);
    responseStrain = StrainOf(m_call6);
  }
  if (m_code4 == 226) {  // I relayed
    reverseSuit = StrainOf(m_call6);
    responseStrain = StrainOf(m_call8);
  }
  if (m_code2 == 233) {  // partner reversed over my answer
    reverseSuit = StrainOf(m_call2);
    responseStrain = StrainOf(m_call4);
  }
  fourthSuit = reverse::kNoSuit;
  for (int s = SPADES; s >= CLUBS; --s)
    if (s != reverseSuit && s != responseStrain && s != openingStrain) {
      fourthSuit = s;
      break;
    }
  // After 1NT two suits are left over and the loop has merely found the higher one, so no single
  // fourth suit exists.
  if (responseStrain == NOTRUMP) fourthSuit = reverse::kNoSuit;
}

TCall ReverseContext::mCheapestLongSuitBidBelow2NT() const {
  if (fourthSuit == reverse::kNoSuit) return m_lowestLegalBid;
  const TCall bid = m_cheapestBids[fourthSuit];
  return bid < B(2, NOTRUMP) ? bid : B(2, NOTRUMP);
}

bool ReverseContext::Lebensohl() const { return Conv().mReversesIsLebensohlAfterReverse(); }
bool ReverseContext::FourthSuitRelay() const { return Conv().mReversesIsFourthSuitAfterReverse(); }
bool ReverseContext::RelayAgreed() const { return Lebensohl() || FourthSuitRelay(); }

namespace reverse {

bool Applies(ReverseContext& c) {
  // Six calls are the shortest case: opening, pass, answer, pass, reverse, pass.
  if (c.m_callCount < 6 || c.m_call1 != PASS) return false;
  return (c.m_code2 == 233 && c.m_code4 != 29) || c.m_code2 == 226 || c.m_code4 == 226;
}

}  // namespace reverse
