#pragma once
// Narrowing steps on a hand description, as the constructive interpretation bodies write them:
// limits that depend on partner's shown points can fall below zero and are then held at zero.

#include <algorithm>

#include "bidding/Meaning.h"

namespace constructive {

inline int Clamp(int v, int hi) { return std::clamp(v, 0, hi); }
inline void AtLeast(CMeaning& m, int suit, int n) { m.m_Length[suit].min = Clamp(n, 13); }
inline void AtMost(CMeaning& m, int suit, int n) { m.m_Length[suit].max = Clamp(n, 13); }
inline void Length(CMeaning& m, int suit, int lo, int hi) { m.m_Length[suit] = sRange(Clamp(lo, 13), Clamp(hi, 13)); }
inline void TpAtLeast(CMeaning& m, int n) { m.m_TP.min = Clamp(n, 37); }
inline void TpAtMost(CMeaning& m, int n) { m.m_TP.max = Clamp(n, 37); }
inline void Tp(CMeaning& m, int lo, int hi) { m.m_TP = sRange(Clamp(lo, 37), Clamp(hi, 37)); }
inline void HcpAtLeast(CMeaning& m, int n) { m.m_HCP.min = Clamp(n, 37); }
inline void Hcp(CMeaning& m, int lo, int hi) { m.m_HCP = sRange(Clamp(lo, 37), Clamp(hi, 37)); }
inline void StopperAtLeast(CMeaning& m, int suit, int n) { m.m_Stoppers[suit].min = Clamp(n, 3); }
inline void Shows(CMeaning& m, int strain) { m.m_Shown[strain] = true; }

}  // namespace constructive
