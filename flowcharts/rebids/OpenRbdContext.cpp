/*
 * Compares the last four calls to tell whether partner's response counts as a jump or free bid,
 * and counts the hand's two-card suits.
 */
#include "flowcharts/rebids/OpenRbdContext.h"

bool OpenRbdContext::mResponseJumpTest() const {
  using namespace openrbd;
  // One level up in my strain is m_call4 + 16, so after 1H (18) a 2S (35) passes and 2D (33) does
  // not.
  if (m_call3 == PASS || m_call3 == DOUBLE) return m_call2 > m_call4 + 16;
  const int s3 = StrainOf(m_call3), s4 = StrainOf(m_call4);
  const int l3 = LevelOf(m_call3), l4 = LevelOf(m_call4);
  if (s3 > s4) {
    if (l3 > l4) return true;
    if (!IsBid(m_call2)) return true;
    const int s2 = StrainOf(m_call2);
    return s4 < s2 && s2 <= s3;
  }
  if (l3 > l4 + 1) return true;
  if (!IsBid(m_call2)) return true;
  const int s2 = StrainOf(m_call2);
  if (s2 > s4) return true;
  return s2 <= s3;
}

bool OpenRbdContext::mPartnerHasBidTest() const {
  if (m_call1 >= 16) return true;
  return mResponseJumpTest();
}

int OpenRbdCompute::Doubletons() const {
  int n = 0;
  for (int s = CLUBS; s <= SPADES; ++s)
    if (Len(s) == 2) ++n;
  return n;
}
