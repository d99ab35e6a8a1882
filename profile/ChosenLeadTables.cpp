/*
 * Turns a table number into one of nine separately named key tables, profile fields or finder
 * functions, so that callers can treat the chosen-lead tables uniformly. Two switch helpers pick
 * the object and hand it to a lambda, while field names and finders come from arrays indexed by
 * the same number, which must keep the order of eChosenLeadTable. An entry and its key pattern are
 * tied together only by having the same table number and index. A table number outside 0..8 ends
 * in std::out_of_range.
 */
#include "profile/ChosenLeadTables.h"

#include <array>
#include <stdexcept>
#include <string>
#include <vector>

#include "profile/PairProfile.h"

namespace {

// Being noreturn, it can close the switch helpers, which have no value to return for an unknown
// table number.
[[noreturn]] void badTable() { throw std::out_of_range("ChosenLeadTables"); }

// Calls f with the key table of that number. The return type is deduced from all nine returns, so
// f must give the same type for each table; decltype(auto) passes a reference through as a
// reference.
template <class F>
decltype(auto) withKeyTable(int table, F&& f) {
  switch (table) {
    case kChosenUnbidOpeningVsNT:
      return f(kUnbidOpeningLeadHoldingsAgainstNotrump);
    case kChosenPdSuitOpeningVsNT:
      return f(kPdSuitOpeningLeadHoldingsAgainstNotrump);
    case kChosenBothSuitOpeningVsNT:
      return f(kBothSuitOpeningLeadHoldingsAgainstNotrump);
    case kChosenOppSuitOpeningVsNT:
      return f(kOppSuitOpeningLeadHoldingsAgainstNotrump);
    case kChosenUnbidOpeningVsSuit:
      return f(kUnbidOpeningLeadHoldingsAgainstSuit);
    case kChosenPdSuitOpeningVsSuit:
      return f(kPdSuitOpeningLeadHoldingsAgainstSuit);
    case kChosenBothSuitOpeningVsSuit:
      return f(kBothSuitOpeningLeadHoldingsAgainstSuit);
    case kChosenUnbidLaterVsNT:
      return f(kUnbidLaterLeadHoldingsAgainstNotrump);
    case kChosenUnbidLaterVsSuit:
      return f(kUnbidLaterLeadHoldingsAgainstSuit);
  }
  badTable();
}

// P is deduced as sPairProfile or const sPairProfile, so one switch serves both overloads of
// ChosenLeadEntry and the constness of the profile carries over to the entry.
template <class P, class F>
decltype(auto) withEntries(P& p, int table, F&& f) {
  switch (table) {
    case kChosenUnbidOpeningVsNT:
      return f(p.m_aChosenUnbidOpeningLeadsAgainstNotrump);
    case kChosenPdSuitOpeningVsNT:
      return f(p.m_aChosenPdSuitOpeningLeadsAgainstNotrump);
    case kChosenBothSuitOpeningVsNT:
      return f(p.m_aChosenBothSuitOpeningLeadsAgainstNotrump);
    case kChosenOppSuitOpeningVsNT:
      return f(p.m_aChosenOppSuitOpeningLeadsAgainstNotrump);
    case kChosenUnbidOpeningVsSuit:
      return f(p.m_aChosenUnbidOpeningLeadsAgainstSuit);
    case kChosenPdSuitOpeningVsSuit:
      return f(p.m_aChosenPdSuitOpeningLeadsAgainstSuit);
    case kChosenBothSuitOpeningVsSuit:
      return f(p.m_aChosenBothSuitOpeningLeadsAgainstSuit);
    case kChosenUnbidLaterVsNT:
      return f(p.m_aChosenUnbidLaterLeadsAgainstNotrump);
    case kChosenUnbidLaterVsSuit:
      return f(p.m_aChosenUnbidLaterLeadsAgainstSuit);
  }
  badTable();
}

// The labels of every key table, made once: labels are unique within a table.
const std::vector<std::string>& labelsOf(int table) {
  // The first call builds the labels of all nine tables, whichever table was asked for. Later
  // calls only index the array, and initialisation of a function-local static is thread-safe.
  static const std::array<std::vector<std::string>, kChosenLeadTableCount> labels = [] {
    std::array<std::vector<std::string>, kChosenLeadTableCount> all;
    for (int t = 0; t < kChosenLeadTableCount; ++t) {
      withKeyTable(t, [&](const auto& keys) {
        for (int i = 0; i < keys.size(); ++i) {
          std::string label;
          keys[i].mGetLabel(label);
          all[t].push_back(label);
        }
      });
    }
    return all;
  }();
  // A negative number becomes a huge size_t in the cast, so at() rejects it just as it rejects 9
  // or more.
  return labels.at(static_cast<std::size_t>(table));
}

}  // namespace

int ChosenLeadTableSize(int table) {
  return withKeyTable(table, [](const auto& keys) { return keys.size(); });
}

const char* ChosenLeadFieldName(int table) {
  // The order must be that of eChosenLeadTable: kNames[4] has to belong to
  // kChosenUnbidOpeningVsSuit.
  static const char* const kNames[kChosenLeadTableCount] = {
      "m_aChosenUnbidOpeningLeadsAgainstNotrump",    "m_aChosenPdSuitOpeningLeadsAgainstNotrump",
      "m_aChosenBothSuitOpeningLeadsAgainstNotrump", "m_aChosenOppSuitOpeningLeadsAgainstNotrump",
      "m_aChosenUnbidOpeningLeadsAgainstSuit",       "m_aChosenPdSuitOpeningLeadsAgainstSuit",
      "m_aChosenBothSuitOpeningLeadsAgainstSuit",    "m_aChosenUnbidLaterLeadsAgainstNotrump",
      "m_aChosenUnbidLaterLeadsAgainstSuit"};
  // A plain array has no range test of its own, so the number is checked before it is used.
  if (table < 0 || table >= kChosenLeadTableCount) badTable();
  return kNames[table];
}

const HoldingSpec& ChosenLeadKeyPattern(int table, int index) {
  // The lambda spells out its reference return type. Without it the pattern would be returned by
  // value, and the caller would get a reference to a dead temporary.
  return withKeyTable(table, [&](const auto& keys) -> const HoldingSpec& { return keys[index]; });
}

int FindChosenLeadPattern(int table, const HoldingSpec& s) {
  using Finder = int (*)(const int&, const int&, const int&, const int&, const int&, const int&);
  // One finder for each table, in enum order. A swapped pair would still compile, since all share
  // one signature, but would return indices that belong to another key table.
  static const Finder kFinders[kChosenLeadTableCount] = {
      FindLeadPatternVsNT92,   FindLeadPatternVsNT7,    FindLeadPatternVsNT4,
      FindLeadPatternVsNT28,   FindLeadPatternVsSuit66, FindLeadPatternVsSuit5A,
      FindLeadPatternVsSuit5B, FindLeadPatternVsNT10,   FindLeadPatternVsSuit3};
  if (table < 0 || table >= kChosenLeadTableCount) badTable();
  return kFinders[table](s.isHonourCount, s.heldMask, s.consideredMask, s.honourCount, s.minLength, s.maxLength);
}

// Scans the labels for an exact, case-sensitive match, then passes the key pattern at that
// position through the table's finder. The result is thus the finder's index, not the scan
// position. The label must not be null, because it is compared with std::string.
int FindChosenLeadPatternByLabel(int table, const char* label) {
  const std::vector<std::string>& labels = labelsOf(table);
  for (std::size_t i = 0; i < labels.size(); ++i)
    if (labels[i] == label) return FindChosenLeadPattern(table, ChosenLeadKeyPattern(table, static_cast<int>(i)));
  return -1;
}

int& ChosenLeadEntry(sPairProfile& profile, int table, int index) {
  // The int& return type lets the caller assign to the entry itself; a deduced type would yield a
  // copy, which cannot bind to the int& result.
  return withEntries(profile, table, [&](auto& v) -> int& { return v[index]; });
}

const int& ChosenLeadEntry(const sPairProfile& profile, int table, int index) {
  return withEntries(profile, table, [&](const auto& v) -> const int& { return v[index]; });
}

// The fields are listed by hand, so a new lead or signal table in the profile is not copied until
// it gets its own line here.
void CopyNewSignalChoices(sPairProfile& to, const sPairProfile& from) {
  to.m_aChosenUnbidOpeningLeadsAgainstNotrump = from.m_aChosenUnbidOpeningLeadsAgainstNotrump;
  to.m_aChosenPdSuitOpeningLeadsAgainstNotrump = from.m_aChosenPdSuitOpeningLeadsAgainstNotrump;
  to.m_aChosenBothSuitOpeningLeadsAgainstNotrump = from.m_aChosenBothSuitOpeningLeadsAgainstNotrump;
  to.m_aChosenOppSuitOpeningLeadsAgainstNotrump = from.m_aChosenOppSuitOpeningLeadsAgainstNotrump;
  to.m_aChosenUnbidOpeningLeadsAgainstSuit = from.m_aChosenUnbidOpeningLeadsAgainstSuit;
  to.m_aChosenPdSuitOpeningLeadsAgainstSuit = from.m_aChosenPdSuitOpeningLeadsAgainstSuit;
  to.m_aChosenBothSuitOpeningLeadsAgainstSuit = from.m_aChosenBothSuitOpeningLeadsAgainstSuit;
  to.m_aSpecialOpeningLeads = from.m_aSpecialOpeningLeads;
  to.m_aChosenUnbidLaterLeadsAgainstNotrump = from.m_aChosenUnbidLaterLeadsAgainstNotrump;
  to.m_aChosenUnbidLaterLeadsAgainstSuit = from.m_aChosenUnbidLaterLeadsAgainstSuit;
  to.m_aSpecialLaterLeads = from.m_aSpecialLaterLeads;
  to.m_aThirdHandPlay = from.m_aThirdHandPlay;
  to.m_aSuitPreference = from.m_aSuitPreference;
  to.m_aDiscarding = from.m_aDiscarding;
  to.m_aGeneralCase = from.m_aGeneralCase;
  to.m_signalParameters = from.m_signalParameters;
}
