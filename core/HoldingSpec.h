#pragma once
// Holding patterns: a class of holdings in one suit, described either by which top cards are
// held and which are absent, or by the number of honours held, together with a range of lengths.
// The nine lead-pattern tables are ordered lists of such patterns, one per lead situation; a row's
// index is the index of the pair profile's chosen-lead entry for that pattern.

#include <string>

#include "core/FixedLenVec.h"

struct HoldingSpec {
  int isHonourCount = 0;   // 0 mask pattern, 1 honour-count pattern
  int heldMask = 0;        // cards that must be held (a subset of consideredMask)
  int consideredMask = 0;  // cards whose presence or absence the pattern fixes
  int honourCount = 0;     // exact number of A, K, Q, J, 10 held (honour-count patterns)
  int minLength = 0;       // least suit length, inclusive
  int maxLength = 0;       // greatest suit length, inclusive; 13 = no upper limit

  constexpr HoldingSpec() = default;
  constexpr HoldingSpec(int honour, int held, int considered, int honours, int minLen, int maxLen)
      : isHonourCount(honour),
        heldMask(held),
        consideredMask(considered),
        honourCount(honours),
        minLength(minLen),
        maxLength(maxLen) {}

  constexpr bool operator==(const HoldingSpec& o) const {
    return isHonourCount == o.isHonourCount && heldMask == o.heldMask && consideredMask == o.consideredMask &&
           honourCount == o.honourCount && minLength == o.minLength && maxLength == o.maxLength;
  }
  constexpr bool operator!=(const HoldingSpec& o) const { return !(*this == o); }

  // Replaces `label` with the pattern's label: the held cards (T for the ten) or one H per
  // honour, x up to the minimum length, and + when the length is open upwards (KQT9+, Hxx, AK).
  void mGetLabel(std::string& label) const;

  // Whether a holding of the given stored length belongs to the pattern.
  bool mMatches(const int& holding, const int& length) const;
};

// The label of a pattern, as mGetLabel writes it.
void HoldingPatternText(const HoldingSpec& pattern, std::string& label);

// The nine lead-pattern tables (core/LeadPatternTables.cpp). Tried in index order, the first
// matching row wins.
extern const CFixedLenVec92<HoldingSpec> kUnbidOpeningLeadHoldingsAgainstNotrump;
extern const CFixedLenVec7<HoldingSpec> kPdSuitOpeningLeadHoldingsAgainstNotrump;
extern const CFixedLenVec4<HoldingSpec> kBothSuitOpeningLeadHoldingsAgainstNotrump;
extern const CFixedLenVec28<HoldingSpec> kOppSuitOpeningLeadHoldingsAgainstNotrump;
extern const CFixedLenVec66<HoldingSpec> kUnbidOpeningLeadHoldingsAgainstSuit;
extern const CFixedLenVec5<HoldingSpec> kPdSuitOpeningLeadHoldingsAgainstSuit;
extern const CFixedLenVec5<HoldingSpec> kBothSuitOpeningLeadHoldingsAgainstSuit;
extern const CFixedLenVec10<HoldingSpec> kUnbidLaterLeadHoldingsAgainstNotrump;
extern const CFixedLenVec3<HoldingSpec> kUnbidLaterLeadHoldingsAgainstSuit;

// Finders: the index of the row equal to the six fields in all of them, or -1. They read
// constant data only, so they may be called at any time, also during static initialisation.
int FindLeadPatternVsNT92(const int& isHonourCount, const int& heldMask, const int& consideredMask,
                          const int& honourCount, const int& minLength, const int& maxLength);
int FindLeadPatternVsNT7(const int& isHonourCount, const int& heldMask, const int& consideredMask,
                         const int& honourCount, const int& minLength, const int& maxLength);
int FindLeadPatternVsNT4(const int& isHonourCount, const int& heldMask, const int& consideredMask,
                         const int& honourCount, const int& minLength, const int& maxLength);
int FindLeadPatternVsNT28(const int& isHonourCount, const int& heldMask, const int& consideredMask,
                          const int& honourCount, const int& minLength, const int& maxLength);
int FindLeadPatternVsSuit66(const int& isHonourCount, const int& heldMask, const int& consideredMask,
                            const int& honourCount, const int& minLength, const int& maxLength);
int FindLeadPatternVsSuit5A(const int& isHonourCount, const int& heldMask, const int& consideredMask,
                            const int& honourCount, const int& minLength, const int& maxLength);
int FindLeadPatternVsSuit5B(const int& isHonourCount, const int& heldMask, const int& consideredMask,
                            const int& honourCount, const int& minLength, const int& maxLength);
int FindLeadPatternVsNT10(const int& isHonourCount, const int& heldMask, const int& consideredMask,
                          const int& honourCount, const int& minLength, const int& maxLength);
int FindLeadPatternVsSuit3(const int& isHonourCount, const int& heldMask, const int& consideredMask,
                           const int& honourCount, const int& minLength, const int& maxLength);

// The index of the first row of `table` that the holding matches, or -1 when none does
// (singletons and voids never match).
template <class Table>
int FirstMatchingLeadPattern(const Table& table, const int& holding, const int& length) {
  for (int i = 0; i < Table::size(); ++i)
    if (table[i].mMatches(holding, length)) return i;
  return -1;
}
