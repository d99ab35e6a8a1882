#include "flowcharts/constructive/Forc1NTContext.h"

#include "profile/BiddingConventions.h"

using namespace constructive;

namespace forc1nt {

bool Applies(Forc1NTContext& c) {
  if (c.m_callCount < 4) return false;
  // The opener's rebid over the 1NT.
  if (c.m_code2 == kForcingNotrumpCode && c.m_call1 == PASS) return true;
  // The responder's second call, unless the right-hand opponent has bid three of the opening suit
  // or higher. Pass, Double and Redouble sit below every bid.
  if (c.m_code4 == kForcingNotrumpCode && c.m_call3 == PASS && c.m_call1 < B(3, BID_STRAIN(c.m_openingCall)))
    return true;
  if (c.m_code2 == kBartRelayCode && c.m_call1 == PASS) return true;
  return c.m_code2 == kGazzilliRelayCode && c.m_call1 < 16;
}

bool SemiForcing(const Forc1NTContext& c) {
  return c.mOurCard().mOneMajorOneNotrumpIsSemiforcing1NT() || (c.m_callCount >= 6 && c.m_call6 == PASS);
}

}  // namespace forc1nt

void Forc1NTContext::mInitChartContext() {
  m_openingSuit = IsBid(m_openingCall) ? BID_STRAIN(m_openingCall) : kNoSuit;
  m_lastShownStrain = IsBid(m_call1) ? (*m_meanings)[m_callCount - 1].mGetOnlyShownStrain() : kNoSuit;
  m_secondLastStrain = IsBid(m_call2) ? BID_STRAIN(m_call2) : kNoSuit;
}
