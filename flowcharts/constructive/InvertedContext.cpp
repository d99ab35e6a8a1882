/*
 * Decides whether an auction belongs to the chart and derives the facts that its tree and its
 * interpretation read. Applies works from the auction itself, while mInitChartContext stores the
 * opening's position, the raise and the rebid. mInitComputeContext walks our side's calls from
 * that stored position, so it needs the chart setup to have run first.
 */
#include "flowcharts/constructive/InvertedContext.h"

#include "profile/BiddingConventions.h"

using namespace constructive;

namespace inverted {
namespace {

// The first of the first four calls that carries the opening's engine code (0 when none does).
int OpeningIndex(const ConstructiveContext& c) {
  for (int i = 0; i < 4 && i < c.m_callCount; ++i)
    if (c.mInfoAt(i).m_EngineCode == 1) return i;
  return 0;
}

}  // namespace

// A lone king (1 << 11, length 1) is caught by the first test, while Kx falls through all four.
// Five small cards also count as stopped, since no test reaches that length.
bool Unstopped(int holding, int length) {
  if (holding < (1 << 12) && length <= 1) return true;
  if (holding < (1 << 11) && length <= 2) return true;
  if (holding < (1 << 10) && length <= 3) return true;
  return holding < (1 << 9) && length <= 4;
}

bool Applies(InvertedContext& c) {
  if (c.m_callCount < 2) return false;
  if (c.m_code2 == 14 || c.m_code2 == 16 || c.m_code2 == 18 || c.m_code2 == 19) return false;
  if (c.m_callCount < 6) return false;
  const int opening = OpeningIndex(c);
  if (c.m_openingCall > B(1, DIAMONDS)) return false;
  // Opening, raise and rebid sit at offsets 0, 2 and 4 with an opposing call after each, so offset
  // 6 is the responder's second turn.
  if (c.m_callCount - opening < 6) return false;
  const TCall raise = c.mCallAt(opening + 2);
  // One level is 16 apart in the call encoding, so these are two and three of the opened minor.
  if (raise != c.m_openingCall + 16 && raise != c.m_openingCall + 32) return false;
  // The opponents are silent or bid at the one level directly over the opening.
  if (c.mCallAt(opening + 1) > B(1, SPADES)) return false;
  // Partners' seats have equal parity, which leaves out the opponents.
  if (c.m_me % 2 != (c.m_dealer + opening) % 2) return false;
  return c.mOurCard().mOneMinorThreeMinorIsInvertedRaises();
}

}  // namespace inverted

bool InvertedContext::mIHavePassed() const {
  for (int i : mMyCallIndexes())
    if (mCallAt(i) == PASS) return true;
  return false;
}

void InvertedContext::mInitChartContext() {
  m_rebidStrain = kNoSuit;
  m_openingIndex = inverted::OpeningIndex(*this);
  // Set from the opening bid also when no call carries the opening's code.
  m_openingStrain = IsBid(m_openingCall) ? BID_STRAIN(m_openingCall) : kNoSuit;
  if (m_callCount - m_openingIndex >= 6) {
    m_raiseCall = mCallAt(m_openingIndex + 2);
    m_rebidCall = mCallAt(m_openingIndex + 4);
    if (IsBid(m_rebidCall)) m_rebidStrain = BID_STRAIN(m_rebidCall);
  }
  m_partnerLastStrain = m_callCount >= 2 && IsBid(m_call2) ? BID_STRAIN(m_call2) : kNoSuit;
}

void InvertedCompute::mInitComputeContext() {
  m_partnerShowedStoppers = false;
  m_unbidSuitsStopped = true;
  for (int s = CLUBS; s <= SPADES; ++s) m_ourSuits[s] = false;
  // Steps of two skip the opponents' calls, so a suit only they bid still needs a stopper.
  for (int i = m_openingIndex; i < m_callCount; i += 2) {
    const TCall c = mCallAt(i);
    const bool byPartner = (m_dealer + i) % 4 != m_me;
    if (IsBid(c) && IsSuit(BID_STRAIN(c)))
      m_ourSuits[BID_STRAIN(c)] = true;
    else if (c == B(2, NOTRUMP) && i - m_openingIndex >= 6 && byPartner)
      m_partnerShowedStoppers = true;
    else if (c == REDOUBLE && byPartner)
      m_partnerShowedStoppers = true;
  }
  for (int s = CLUBS; s <= SPADES; ++s)
    if (!m_ourSuits[s] && inverted::Unstopped(m_holdings[s], m_lengths[s])) m_unbidSuitsStopped = false;
  m_combinedMinTp = m_myShownTp.min + m_partnerTp.min;
}
