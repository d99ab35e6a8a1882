#pragma once
// The hand description of the bidding engine: what one call shows about the caller's hand, or
// what the whole auction has shown about one player. A record is a conjunction of constraints
// (inclusive ranges, three-valued flags, shown strains). Narrowing never fails: contradictions
// leave a definite record and are counted in m_Conflicts, which the lists of alternatives use
// to drop contradicted descriptions.

#include "core/FixedLenVec.h"
#include "core/Types.h"

// An inclusive range of ints; min > max means empty.
struct sRange {
  int min = 0;
  int max = 99;

  constexpr sRange() = default;
  constexpr sRange(int lo, int hi) : min(lo), max(hi) {}

  sRange& operator+=(const sRange& o) {
    min += o.min;
    max += o.max;
    return *this;
  }
  sRange operator+(const sRange& o) const { return sRange(*this) += o; }
  bool operator==(const sRange& o) const = default;
  bool mIsEmpty() const { return min > max; }
  bool mContains(int v) const { return v >= min && v <= max; }
};

// Stopper codes: 0 none, 1 half, 2 full, 3 double stopper. A range of them is an sRange.
enum : int { STOPPER_NONE = 0, STOPPER_HALF = 1, STOPPER_FULL = 2, STOPPER_DOUBLE = 3 };

// Three-valued flags: 0 not shown either way, 1 shown to be so, -1 shown not to be so.
enum : int { TRI_NO = -1, TRI_UNKNOWN = 0, TRI_YES = 1 };

constexpr int NO_KEYCARD_SUIT = 5;

// Narrows a by b; an empty result collapses to the point of a nearest to b. Returns the width
// of the gap between the two ranges (0 when they overlap).
int IntersectRange(sRange& a, const sRange& b);
// The same narrowing for stopper ranges; false when the two ranges do not meet.
bool IntersectRangeChecked(sRange& a, const sRange& b);
// 0 takes b; false when both are non-zero and differ (a keeps its value).
bool MergeFlag(int& a, const int& b);
// 5 takes b; otherwise b wins when it is not 5.
bool MergeKeycardSuit(int& a, const int& b);
// a becomes the smallest range covering a and b.
void WidenRange(sRange& a, const sRange& b);
// a becomes 0 when it differs from b.
void WidenFlag(int& a, const int& b);
// a becomes 5 (none) when it differs from b.
void WidenKeycardSuit(int& a, const int& b);

class CMeaning {
 public:
  sRange m_TP{0, 37};
  sRange m_HCP{0, 37};
  sRange m_PTx2{0, 26};
  CFixedLenVecSuit4<sRange> m_Length;
  sRange m_Aces{0, 4};
  sRange m_Kings{0, 4};
  sRange m_Keycards{0, 6};
  CFixedLenVecSuit4<int> m_FRC;
  CFixedLenVecSuit4<int> m_SRC;
  CFixedLenVecSuit4<int> m_Ace;
  CFixedLenVecSuit4<int> m_King;
  CFixedLenVecSuit4<int> m_WantsLead;
  int m_Trump23 = 0;
  int m_Trump12 = 0;
  int m_TrumpQueen = 0;
  int m_Balanced = 0;
  CFixedLenVecSuit4<sRange> m_Stoppers;
  CFixedLenVecSuit4<sRange> m_SuitHCP;
  CFixedLenVecSuit5<bool> m_Shown;
  CFixedLenVecSuit4<sRange> m_Honours;
  int m_KeycardSuit = NO_KEYCARD_SUIT;
  int m_Conflicts = 0;

  CMeaning();
  CMeaning(const CMeaning&) = default;
  CMeaning& operator=(const CMeaning& o);
  ~CMeaning() = default;

  int mGetConflicts() const { return m_Conflicts; }
  CMeaning& mIntersect(const CMeaning& other);
  CMeaning& mWiden(const CMeaning& other);
  void mTiePointRanges();
  void mMarkShownSuitsByLength();
  int mCountShownSuits() const;
  int mGetOnlyShownStrain() const;

  // Field-by-field equality (conflict count included); for tests and change detection.
  bool operator==(const CMeaning& o) const;
};
