/*
 * Tests whether the lead and signal values of a pair profile fit the tables that give them
 * meaning. Old-style choices are positions in pattern names or columns of option texts, the chosen
 * leads go through the template in the header, and the settings are compared with the ranges of
 * their info table. A check changes nothing and stops at the first value that fails.
 */
#include "profile/SignalChecks.h"

#include <cstring>

#include "profile/LeadAndSignalTables.h"
#include "profile/PairProfile.h"

namespace {

// N is deduced from both arguments, so a choice list and a name table of different lengths do not
// compile.
template <int N>
bool checkOldLeads(const CFixedLenVec<int, N>& choices, const char* const (&names)[N]) {
  for (int i = 0; i < N; ++i) {
    const int v = choices[i];
    const char* name = names[i];
    // The range test has to stand before name[v]. With a name such as "K+xx" the choices 0, 2 and
    // 3 pass, 1 hits the "+" and 4 is past the end.
    if (v < 0 || v >= static_cast<int>(std::strlen(name)) || name[v] == '+') return false;
  }
  return true;
}

}  // namespace

bool CheckLeadChoices30(const CFixedLenVec<int, 30>& choices) { return checkOldLeads(choices, kOldLeadPatternNames30); }

bool CheckLeadChoices31(const CFixedLenVec<int, 31>& choices) { return checkOldLeads(choices, kOldLeadPatternNames31); }

bool CheckSignalChoices14(const CFixedLenVec<int, 14>& choices) {
  for (int i = 0; i < 14; ++i) {
    const int v = choices[i];
    // The bounds come first because v then indexes the row of option texts.
    if (v < 0 || v >= 9 || std::strcmp(kOldSignalOptionTexts[i][v], "?") == 0) return false;
  }
  return true;
}

bool CheckSignalSettings(const sSignalParameters& settings) {
  for (const sSignalParameterInfo& info : kSignalParameterInfo) {
    // A setting not marked as checked passes with any value, so its m_min and m_max play no part
    // here.
    if (!info.m_checked) continue;
    const int v = settings.*info.m_member;
    if (v < info.m_min || v > info.m_max) return false;
  }
  return true;
}

bool CheckLeadAndSignalChoices(const sPairProfile& p) {
  return CheckChosenLeads(p.m_aChosenUnbidOpeningLeadsAgainstNotrump, kUnbidOpeningLeadHoldingsAgainstNotrump) &&
         CheckChosenLeads(p.m_aChosenPdSuitOpeningLeadsAgainstNotrump, kPdSuitOpeningLeadHoldingsAgainstNotrump) &&
         CheckChosenLeads(p.m_aChosenBothSuitOpeningLeadsAgainstNotrump, kBothSuitOpeningLeadHoldingsAgainstNotrump) &&
         CheckChosenLeads(p.m_aChosenOppSuitOpeningLeadsAgainstNotrump, kOppSuitOpeningLeadHoldingsAgainstNotrump) &&
         CheckChosenLeads(p.m_aChosenUnbidOpeningLeadsAgainstSuit, kUnbidOpeningLeadHoldingsAgainstSuit) &&
         CheckChosenLeads(p.m_aChosenPdSuitOpeningLeadsAgainstSuit, kPdSuitOpeningLeadHoldingsAgainstSuit) &&
         CheckChosenLeads(p.m_aChosenBothSuitOpeningLeadsAgainstSuit, kBothSuitOpeningLeadHoldingsAgainstSuit) &&
         CheckChosenLeads(p.m_aChosenUnbidLaterLeadsAgainstNotrump, kUnbidLaterLeadHoldingsAgainstNotrump) &&
         CheckChosenLeads(p.m_aChosenUnbidLaterLeadsAgainstSuit, kUnbidLaterLeadHoldingsAgainstSuit) &&
         CheckSignalSettings(p.m_signalParameters);
}
