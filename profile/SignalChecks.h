#pragma once
// Validity checks of a pair profile's lead and signal data. Each reports only by its result.

#include "core/FixedLenVec.h"
#include "core/HoldingSpec.h"
#include "profile/SignalParameters.h"

struct sPairProfile;

// Every old-style lead choice is >= 0, inside its old pattern's name and not on a "+".
bool CheckLeadChoices30(const CFixedLenVec<int, 30>& choices);
bool CheckLeadChoices31(const CFixedLenVec<int, 31>& choices);
// Every old-style signal choice v lies in 0..8 and column v of its row is not "?".
bool CheckSignalChoices14(const CFixedLenVec<int, 14>& choices);

// Every entry is below 8192 and names no card beyond the first m cards of its key pattern, m the
// pattern's minimum length. An entry of 0 passes.
template <class Entries, class Keys>
bool CheckChosenLeads(const Entries& entries, const Keys& keys) {
  static_assert(Entries::size() == Keys::size(), "a chosen-lead table has one entry per key pattern");
  for (int i = 0; i < Entries::size(); ++i) {
    const int v = entries[i];
    const int m = keys[i].minLength;
    if (v < 0 || v >= 8192) return false;
    if (m < 1 || m > 13) return false;
    if ((v & ((4096 >> (m - 1)) - 1)) != 0) return false;
  }
  return true;
}

// The checked settings of the block lie in their ranges.
bool CheckSignalSettings(const sSignalParameters& settings);

// The nine chosen-lead tables against their key tables (the flag arrays are always valid), then
// the signal settings; false at the first failure.
bool CheckLeadAndSignalChoices(const sPairProfile& profile);
