#pragma once
// The nine chosen-lead tables of a pair profile addressed by number, each with its key table of
// holding patterns and that table's finder. The numbers follow the record and file order.

#include "core/HoldingSpec.h"

struct sPairProfile;

enum eChosenLeadTable : int {
  kChosenUnbidOpeningVsNT,   // m_aChosenUnbidOpeningLeadsAgainstNotrump, 92
  kChosenPdSuitOpeningVsNT,  // m_aChosenPdSuitOpeningLeadsAgainstNotrump, 7
  kChosenBothSuitOpeningVsNT,
  kChosenOppSuitOpeningVsNT,
  kChosenUnbidOpeningVsSuit,
  kChosenPdSuitOpeningVsSuit,
  kChosenBothSuitOpeningVsSuit,
  kChosenUnbidLaterVsNT,
  kChosenUnbidLaterVsSuit,
  kChosenLeadTableCount
};

// Number of entries (and of key patterns) of the table.
int ChosenLeadTableSize(int table);
// The table's field name as the profile file writes it.
const char* ChosenLeadFieldName(int table);
// Key pattern i of the table's key table (range-tested by the key table).
const HoldingSpec& ChosenLeadKeyPattern(int table, int index);
// The table's finder applied to the pattern: its index in the key table, or -1.
int FindChosenLeadPattern(int table, const HoldingSpec& pattern);
// The index of the key pattern with the given label, or -1.
int FindChosenLeadPatternByLabel(int table, const char* label);
// Entry i of the profile's chosen-lead table (range-tested by the table).
int& ChosenLeadEntry(sPairProfile& profile, int table, int index);
const int& ChosenLeadEntry(const sPairProfile& profile, int table, int index);
// Whether the table holds leads against notrump.
inline bool ChosenLeadTableIsNotrump(int table) {
  return table <= kChosenOppSuitOpeningVsNT || table == kChosenUnbidLaterVsNT;
}

// Copies the new signal choices (the fifteen lead and signal tables and the nineteen parameters)
// from one profile to another; nothing else changes.
void CopyNewSignalChoices(sPairProfile& to, const sPairProfile& from);
