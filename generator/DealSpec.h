#pragma once
// One wanted situation: the hands' constraints, the auction the computer players must bid from
// its dealer, and what a found deal is recorded as. Copies share the constraint objects, which
// belong to whoever holds the list of deal specs (the practice database, the generator).

#include <vector>

#include "core/Types.h"
#include "generator/HandConstraints.h"

inline constexpr TCall kAnyCall = 133;       // accepts any call at its position of the sequence
inline constexpr int kNoDealType = 116;      // a deal of no practised convention

struct DealSpec {
  int m_maxLeadingPasses = 0;  // the sequence is also tried after 1 .. this many passes
  int m_dealer = 4;            // seat of the sequence's first call; 4: no sequence, any dealer
  std::vector<TCall> m_calls;  // from m_dealer on; kAnyCall accepts any call
  std::vector<const CDealConstraint*> m_constraints;
  int m_dealType = kNoDealType;
  int m_dealSubType = 0;
  TCall m_nearMissCall = kAnyCall;  // a near miss is refused when the computer would make this call
  bool m_isNearMiss = false;
};

// A found deal. The deal is CDeal(m_dealNumber); its dealer is (number - 1) mod 4 and its
// vulnerability that of duplicate board number.
struct sFoundDeal {
  int m_dealNumber = 0;
  int m_spare = 0;
  int m_dealType = kNoDealType;
  int m_dealSubType = 0;
  TCall m_targetCall = kAnyCall;  // the near-miss call, or the sequence's last call
  bool m_isNearMiss = false;
  unsigned m_targetRound = 0;     // the target call's round (four calls a round)
};

// The dealer and vulnerability of deal number n (n >= 1): the 16-board duplicate cycle.
inline int DealerOfNumber(int n) { return (n - 1) % 4; }
inline bool VulnerableOfNumber(int n, int partnership) {
  const long long k = n - 1;
  const long long v = k + k / 4;
  return partnership == 0 ? (v & 1) != 0 : (v & 2) != 0;
}
