/*
 * Scans our side's earlier calls backwards or partner's calls forwards, stepping by seat parity
 * from the call count.
 */
#include "bidding/SpecialChartApplicability.h"

#include "bidding/EngineCallInfo.h"

bool SlamChartApplies(const CAuctionSituation& s) {
  if (s.mGetCode2() == 225) return true;
  const int n = s.mGetCallCount();
  for (int i = n - 2; i >= 0; i -= 2) {
    const int code = s.mGetEngineCallInfo(i).m_EngineCode;
    const bool mine = i % 4 == n % 4;
    if (mine && (code == 14 || code == 16)) return true;
    if (code == 52 || code == 97) return true;
  }
  return false;
}

bool SoloChartApplies(const CAuctionSituation& s) {
  const int n = s.mGetCallCount();
  // Partner's first call index: with n = 5 it is 3; with n = 1 the loop never runs.
  for (int i = (n + 2) % 4; i < n; i += 4)
    if (s.mGetCall(i) != PASS) return false;
  return true;
}
