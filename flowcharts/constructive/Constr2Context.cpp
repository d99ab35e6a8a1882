#include "flowcharts/constructive/Constr2Context.h"

using namespace constructive;

namespace constr2 {

bool Applies(Constr2Context&) { return false; }

CEngineCallInfo Interpret(Constr2Context&, const TCall& call) {
  CEngineCallInfo r;
  r.m_Call = call;
  return r;
}

}  // namespace constr2

void Constr2Compute::mInitComputeContext() {
  mPartnerSuits(m_partnerFirstSuit, m_partnerSecondSuit);
  m_fourthSuitBid = mFourthSuitForcingBid();
  m_fourthSuitAvailable = m_fourthSuitBid != 0;
}

TCall Constr2Compute::mPreferenceCall() const {
  // Partner's call with code 74 or 80 shows long suits: the one that suits my hand.
  if (m_code2 == 74 || m_code2 == 80) {
    const sTopSuits long5 = TopSuits([this](int s) { return mPartnerMin(s) >= 5; });
    const int top = long5.high;
    const int next = long5.next;
    if (top == kNoSuit) return B(3, NOTRUMP);
    if (next == kNoSuit) return mCheapest(top);
    return Len(top) > Len(next) ? mCheapest(top) : mCheapest(next);
  }
  const int first = m_partnerFirstSuit;
  const int second = m_partnerSecondSuit;
  if (second == kNoSuit || !IsBid(m_lastBid) || BID_STRAIN(m_lastBid) != second) return PASS;
  // A suit partner had shown before is rebid, not a second suit to choose from; nor is my own
  // suit, which partner has raised.
  for (int i : mPartnerCallIndexes())
    if (i < m_callCount - 2 && mShownStrainAt(i) == second) return PASS;
  if (ShownMin(second) > 0) return PASS;
  // Fewer than two cards are no preference, unless partner's first suit has six.
  if (Len(first) < 2 && mPartnerMin(first) < 6) return PASS;
  if (IsMajor(first) && IsMinor(second) && LevelOf(mCheapest(first)) >= 1 && LevelOf(mCheapest(first)) <= 4 &&
      m_combinedLengths[first].min >= m_combinedLengths[second].min)
    return mCheapest(first);
  const bool partnerBidSecond = IsBid(m_call2) && BID_STRAIN(m_call2) == second;
  if (Len(first) < Len(second) - 1 && Len(second) > 3) return PASS;
  if (IsBid(m_call1) || !partnerBidSecond) return PASS;
  if (m_lowestLegalBid <= B(1, NOTRUMP) && Len(first) < 3 && mPartnerMin(first) < 4) return B(1, NOTRUMP);
  return mCheapest(first);
}
